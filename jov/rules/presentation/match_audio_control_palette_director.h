// Lab director of procedural match audio, local controls and the broadcast palette.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/presentation/broadcast_palette.h"
#include "jov/rules/presentation/competition_control_plan.h"
#include "jov/rules/presentation/match_audio_control_palette_config.h"
#include "jov/rules/presentation/match_audio_control_palette_fields.h"
#include "jov/rules/presentation/match_audio_synth.h"
#include "jov/rules/presentation/player_voice.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Scene tag of the staged preview entities.
inline constexpr std::string_view kAudioPaletteSceneTag = "JovAudioPalette3D";

/// The six built-in announcer voices: Turkish female and male, US-English female, British-English male,
/// Spanish female and male.
const std::vector<SpeechVoiceCandidate>& builtin_announcer_voice_candidates();

class MatchAudioControlPaletteDirector {
public:
    using ConfigType = MatchAudioControlPaletteConfig;
    using ShownType = AudioControlPaletteShown;
    /// The config's rows and the shown values' rows: the workspace group, the pull, the payload and the page.
    static constexpr const auto& kConfigFields = kAudioControlPaletteConfigFields;
    static constexpr const auto& kShownFields = kAudioControlPaletteShownFields;

    /// The "derby-broadcast" preset.
    MatchAudioControlPaletteDirector();

    /// Sets the preset's fields; an unknown id sets "derby-broadcast" and returns false. Only
    /// "neon-cyber-custom" touches the custom colours.
    bool apply_preset(std::string_view id);

    /// Telemetry of the configured W12 cue (samples dropped).
    MatchAudioSynthTelemetry evaluate_w12_cue() const;
    /// Telemetry of the configured whistle (samples dropped).
    MatchAudioSynthTelemetry evaluate_whistle_cue() const;
    /// Seating and controller bindings of the configured sides.
    CompetitionControlPlan evaluate_control_plan() const;
    /// The palette in use (built-in or custom).
    BroadcastColorPaletteSpec evaluate_active_palette() const;
    /// The announcer voice for the configured language and gender; none when no voice speaks it.
    std::optional<SpeechVoiceCandidate> evaluate_default_voice() const;
    /// What the lab shows beside its config now: the control plan's reversed sides and completeness, the active
    /// palette's accent and background, each evaluated afresh.
    AudioControlPaletteShown shown() const;

    /// Plan: replaces the tagged preview (kits, voice taps, whistle, spectrum bars).
    StagingPlan staging_plan() const;
    /// The QUORAUDIOPAL1 document (no final line break).
    std::string to_audio_palette_audit_json() const;

    MatchAudioControlPaletteConfig config;  ///< open configuration record
};

/// The QUORAUDIOPAL1 document of a fresh director after applying `preset_id`.
inline std::string audio_palette_audit_document(std::string_view preset_id) {
    using D = MatchAudioControlPaletteDirector;
    return audit_document<D, &D::to_audio_palette_audit_json>(preset_id);
}

}  // namespace quor::jov
