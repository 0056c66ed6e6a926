/*
 * Checks and converts the values of the choreography, crowd tifo and character records. The list
 * checks search the record's own array, so a word added there is accepted here too. The field rows
 * take several of these functions as converters that run on document text. Only the route builder
 * reads a record's state.
 */
#include "jov/workspace/choreo_crowd_character_snapshots.h"

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/workspace/gameplay_training_snapshots.h"

namespace quor::jov {

bool ChoreographyWorkspaceSnapshot::is_valid_ball_mode(std::string_view m) {
    return detail::is_listed(kBallModes, m);
}

bool ChoreographyWorkspaceSnapshot::is_valid_id(std::string_view id) { return detail::is_identifier(id, 64); }

std::string ChoreographyWorkspaceSnapshot::anim_or_scene(std::string_view type) {
    return type == "anim" ? "anim" : "scene";
}

int ChoreographyWorkspaceSnapshot::side_of(int sign) { return sign < 0 ? -1 : 1; }

std::string ChoreographyWorkspaceSnapshot::listed_ball_mode(std::string_view mode) {
    if (is_valid_ball_mode(mode)) return std::string(mode);
    // "hands" is not in kBallModes, so the check above rejects it and it must be mapped here.
    return mode == "hands" ? "hand_r" : "";
}

bool CrowdTifoSnapshot::is_valid_pattern(std::string_view p) { return detail::is_listed(kPatterns, p); }

bool CrowdTifoSnapshot::is_valid_wave_mode(std::string_view m) { return detail::is_listed(kWaveModes, m); }

std::string sanitize_banner_code(std::string_view text) {
    std::string code;
    for (const char c : text) {
        // The limit counts kept characters, not input: "a-b c1234" gives "ABC123".
        if (code.size() == 6) break;
        // Plain ASCII ranges, so the bytes of a letter such as "Ş" are dropped.
        if (c >= 'a' && c <= 'z') code += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) code += c;
    }
    return code;
}

bool CharacterAppearanceSnapshot::is_valid_hair_style(std::string_view s) {
    return detail::is_listed(kHairStyles, s);
}

bool CharacterAppearanceSnapshot::is_valid_beard_style(std::string_view s) {
    return detail::is_listed(kBeardStyles, s);
}

std::string CharacterAppearanceSnapshot::build_character_studio_route() const {
    // Clamps for the link only, 0 to 1 and 120 to 99; the record keeps its number.
    const std::uint32_t shirt = shirt_number == 0 ? 1 : (shirt_number >= 99 ? 99 : shirt_number);
    return "character-studio.html?hair=" + quor::detail::percent_encode(hair_style) +
           "&beard=" + quor::detail::percent_encode(beard_style) + "&shirt=" + std::to_string(shirt);
}

}  // namespace quor::jov
