// The runtime's audit options of the presentation and dev-tool labs: each prints its director's document
// for the preset id that follows the option (the first preset when none does) plus a line break.
#pragma once

#include <array>

#include "jov/rules/common/audit_option.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"

namespace quor {

/// Usage order of the runtime; an unknown preset id prints the default preset's document.
inline constexpr std::array<jov::RuleAuditOption, 4> kPresentationLabAuditOptions{{
    {"--gfx-anim-tactical-audio-audit", "broadcast120-studio-live", &gfx_anim_tactical_audio_audit_document},
    {"--sound-stadium-mud-pet-audit", "broadcast-derby-heavy-mud", &sound_stadium_mud_pet_audit_document},
    {"--crowd-char-net-globe-audit", "broadcast-v2-derby-globe", &crowd_char_net_globe_audit_document},
    {"--devtools-diag-anim-editor-audit", "f8-f9-live-tuning-debug", &devtools_diag_anim_editor_audit_document},
}};

}  // namespace quor
