// The audio lab tab: the workspace's studio audio profile edited in place (presets, seven volumes, announcer
// language, PA reverb, crowd ducking, goal music) and carried into the studio's audio engine, the four stadium sounds
// auditioned through the PA reverb with their waveform, the announcer cues browsed, filtered and fired, and the
// profile pushed to the web game ("apply_audio_settings"). It reports on the studio's status line; the football
// operations it plays sounds and applies the profile through take the studio's parts as a FootballStage.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/draw_kit/draw_sink.h"
#include "editor/labs/audio_lab.h"
#include "editor/labs/lab_kit.h"
#include "engine/audio/stadium_sounds.h"

namespace quor {
struct AudioCueRule;
struct FiredAudioCue;
class AudioCueDirector;
}  // namespace quor

namespace quor::jov {
struct StudioAudioProfileSnapshot;
}

namespace quor::editor {

struct FootballStage;

/// One preset button: its label and the profile preset it loads.
struct AudioPreset {
    lab::LabText label;
    std::string_view name;
};
std::span<const AudioPreset> audio_presets();

// --- the cue browser ------------------------------------------------------------------------------------------------

/// The rule's caption in the announcer language: English for exactly "en", Spanish for exactly "es", else Turkish.
const std::string& audio_cue_caption(const AudioCueRule& rule, std::string_view language);
/// The rules the browser lists, in catalogue order: of the filter's category ("all": every one) and, with a search
/// text, whose id or caption holds it (ASCII letters without case).
std::vector<std::size_t> audio_cue_rows(const AudioCueDirector& cues, std::string_view filter, std::string_view search,
                                        std::string_view language);
/// The stadium sound a fired rule plays: the horn for "goal", the clang for "hit_the_goalpost", the whistle for
/// referee rules and the two named match-clock lines, else the ball strike.
StadiumSfxKind audio_cue_sound(const AudioCueRule& rule);
/// The newest fired cues the browser lists (three at most, newest first), as "• <id> #<take> → <clip>".
std::vector<std::string> audio_recent_cue_lines(const AudioCueDirector& cues);

// --- the waveform ---------------------------------------------------------------------------------------------------

/// The box's width for the canvas's width: that width less 8 pixels, at least 1.
float audio_waveform_width(float available);
/// The waveform box at `origin`, `width` wide and 46 high: background, outline, one bar per preview value.
void draw_audio_waveform(DrawSink& sink, Vec2 origin, float width, std::span<const float> preview);

// --- actions (audio_tab_actions.cpp) --------------------------------------------------------------------------------

inline constexpr std::string_view kAudioSettingsCommand = "apply_audio_settings";
/// The push's payload: the profile's eleven values under their workspace keys, floats widened.
std::string audio_settings_payload(const jov::StudioAudioProfileSnapshot& audio);
/// The profile (the workspace's studio audio group) carried into the studio's audio engine: what every mixer control
/// does once it changed.
void apply_audio_profile(const FootballStage& stage);

/// Preset button: the profile (the studio audio group) replaced by the preset and applied to the engine; status, no
/// toast.
void press_audio_preset(const FootballStage& stage, jov::StudioAudioProfileSnapshot& audio, std::size_t index,
                        lab::LabStatus& status, Language lang);
/// An audition button: the sound played through the PA reverb; status, no toast.
void audition_stadium_sound(const FootballStage& stage, const jov::StudioAudioProfileSnapshot& audio,
                            StadiumSfxKind kind, lab::LabStatus& status, Language lang);
/// A cue's "▶": the director takes the profile's language and ducking, then the rule fires forced at the services'
/// clock; when it fires its stadium sound plays, with status (the page toasts it). Returns the fired cue.
std::optional<FiredAudioCue> fire_audio_cue(const FootballStage& stage, const jov::StudioAudioProfileSnapshot& audio,
                                            std::size_t rule, lab::LabStatus& status);
/// Push button: the profile applied, the workspace saved, the command queued whatever the save did, the page script
/// while the game shows; status (the save's result; the page toasts it). Returns the save's result.
bool sync_audio_live(const FootballStage& stage, const jov::StudioAudioProfileSnapshot& audio,
                     const lab::LabLiveLink& link, lab::LabStatus& status, Language lang);

}  // namespace quor::editor
