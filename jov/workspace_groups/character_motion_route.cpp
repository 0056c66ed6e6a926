/*
 * Builds the character studio's address from four record fields. The morph preset and animation
 * state pass through as stored, while the aerial kind and keeper archetype are first checked
 * against their lists. All four are percent-encoded, so a stray & cannot split the query.
 */
#include "jov/workspace_groups/character_motion_route.h"

#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/motion/character_motion_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {

std::string build_character_motion_route(const CharacterMotionMorphRecord& group) {
    const CharacterMotionMorphRecord& g = group;
    // The explicit string_view keeps both branches views; mixing std::string with a literal would
    // make a temporary string and leave `aerial` dangling.
    const std::string_view aerial =
        detail::is_listed(kCharacterAerialKinds, g.aerial_kind) ? std::string_view(g.aerial_kind) : "bicycle";
    const std::string_view keeper =
        detail::is_listed(kCharacterGkArchetypes, g.gk_archetype) ? std::string_view(g.gk_archetype) : "dive";
    return "character-studio.html?morphPreset=" + detail::percent_encode(g.morph_preset) +
           "&animState=" + detail::percent_encode(g.anim_state) + "&aerial=" + detail::percent_encode(aerial) +
           "&gkArchetype=" + detail::percent_encode(keeper);
}

}  // namespace quor::jov
