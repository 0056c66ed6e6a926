#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "engine/core/text_util.h"

#include <array>

#include "jov/workspace/gameplay_training_snapshots.h"

namespace quor::jov {
namespace {

template <std::size_t N>
bool listed(std::string_view text, const std::array<std::string_view, N>& ids) {
    for (const auto id : ids)
        if (id == text) return true;
    return false;
}

}  // namespace

bool ChoreographyWorkspaceSnapshot::is_valid_ball_mode(std::string_view m) {
    static constexpr std::array<std::string_view, 9> kModes{"free",   "ground", "hand_r", "hand_l", "both_hands",
                                                            "foot_r", "foot_l", "head",   "chest"};
    return listed(m, kModes);
}

bool CrowdTifoSnapshot::is_valid_pattern(std::string_view p) {
    static constexpr std::array<std::string_view, 6> kPatterns{"club_lettering", "vertical_stripes", "horizontal_bands",
                                                               "checker_mosaic", "center_crest",     "mexican_wave"};
    return listed(p, kPatterns);
}

bool CrowdTifoSnapshot::is_valid_wave_mode(std::string_view m) {
    return m == "cheer_random" || m == "mexican_wave" || m == "synchronized" || m == "calm";
}

std::string sanitize_banner_code(std::string_view text) {
    std::string code;
    for (const char c : text) {
        if (code.size() == 6) break;
        if (c >= 'a' && c <= 'z') code += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) code += c;
    }
    return code;
}

bool CharacterAppearanceSnapshot::is_valid_hair_style(std::string_view s) {
    // One more seven-letter cut of the web game is left out until its id is known (see the README).
    static constexpr std::array<std::string_view, 20> kHair{
        "bun",   "long",   "bald",   "buzz",   "fade",    "afro",    "short", "crest",    "spiky",    "curly",
        "braid", "mohawk", "dreads", "mullet", "custom",  "topknot", "ponytail", "receding", "curtains", "horseshoe"};
    return listed(s, kHair);
}

bool CharacterAppearanceSnapshot::is_valid_beard_style(std::string_view s) {
    return s == "none" || s == "full" || s == "heavy" || s == "goatee" || s == "stubble" || s == "mustache";
}

std::string CharacterAppearanceSnapshot::build_character_studio_route() const {
    const std::uint32_t shirt = shirt_number == 0 ? 1 : (shirt_number >= 99 ? 99 : shirt_number);
    return "character-studio.html?hair=" + quor::detail::percent_encode(hair_style) +
           "&beard=" + quor::detail::percent_encode(beard_style) + "&shirt=" + std::to_string(shirt);
}

}  // namespace quor::jov
