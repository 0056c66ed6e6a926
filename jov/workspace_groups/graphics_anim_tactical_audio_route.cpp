/*
 * Builds a match page address from the graphics profile, role and language through route_word.
 */
#include "jov/workspace_groups/graphics_anim_tactical_audio_route.h"

#include <string>

#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_gfx_anim_tactical_audio_route(const GfxAnimTacticalAudioConfig& group) {
    // An unlisted language gives lang=tr; from=studio and gata=1 are there whatever the config
    // holds.
    return "index.html#game?from=studio&gata=1&gfx=" + route_word(group.profile_id, kGfxProfileIds, "broadcast120") +
           "&role=" + route_word(group.target_role, kTeamRoleCodes, "CF") +
           "&lang=" + route_word(group.language, kAnnouncerLanguages, "tr");
}

}  // namespace quor::jov
