// The runtime's audit options for the match presentation directors: option, default preset and
// document builder. The runtime prints the builder's text followed by a line break.
#pragma once

#include "jov/rules/common/audit_option.h"
#include "jov/rules/presentation/camera_emblem_life_director.h"
#include "jov/rules/presentation/match_audio_control_palette_director.h"
#include "jov/rules/presentation/match_broadcast_director.h"

namespace quor::jov {

/// Preset ids the options accept (the first is the default):
///   --audio-palette-audit    derby-broadcast | penalty-drama | local-2p-cup | neon-cyber-custom
///   --camera-emblem-audit    tele-derby | player-cam-street | analyst-tactics | life-rpg-cap
///   --match-broadcast-audit  goal-celebration-box-high | var-marginal-offside | w12-post-goal-silence |
///                            halisaha-3g-turf-audit
inline constexpr RuleAuditOption kPresentationAuditOptions[] = {
    {"--audio-palette-audit", "derby-broadcast", &audio_palette_audit_document},
    {"--camera-emblem-audit", "tele-derby", &camera_emblem_audit_document},
    {"--match-broadcast-audit", "goal-celebration-box-high", &match_broadcast_audit_document},
};

}  // namespace quor::jov
