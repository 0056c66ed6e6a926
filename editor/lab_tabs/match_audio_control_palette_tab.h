// The audio control palette lab tab: the match audio director's procedural sound event and referee whistle (their
// synthesis kept until the tab asks again), the announcer voice, the local control plan and the broadcast colour
// palette; its workspace group and the "apply_audio_control_palette" command. Its page is the column frame of the page
// kit.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/match_audio_control_palette_lab.h"
#include "jov/rules/presentation/match_audio_control_palette_config.h"
#include "jov/rules/presentation/match_audio_synth.h"

namespace quor::jov {
class MatchAudioControlPaletteDirector;
struct BroadcastColorPaletteSpec;
struct CompetitionControlPlan;
struct PlayerVoiceEnvironmentSpec;
struct SpeechVoiceCandidate;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct AudioPaletteLab {
    jov::MatchAudioControlPaletteDirector& director;
    jov::AudioControlPaletteGroupRecord& record;  ///< its workspace group record
};

/// The preset buttons' ids and the sound events the combo offers, in order.
std::span<const std::string_view> audio_palette_presets();
std::span<const std::string_view> audio_palette_w12_events();

/// Fills an empty synthesis cache from the director; a filled one stays.
void fill_audio_palette_caches(const jov::MatchAudioControlPaletteDirector& director, AudioPaletteTabState& tab);
/// Copies the director's config and what it shows (its control plan's two flags, its active palette's accent and
/// background) into the group record.
void copy_audio_palette(const AudioPaletteLab& lab);
/// The payload of "apply_audio_control_palette" from the group record: the rows of both parts, as the group writes
/// them.
std::string audio_palette_payload(const jov::AudioControlPaletteGroupRecord& record);

/// The result line from the caches, the default voice, the palette and the control plan.
std::string audio_palette_result_line(const AudioPaletteTabState& tab, const std::optional<jov::SpeechVoiceCandidate>& voice,
                                      const jov::BroadcastColorPaletteSpec& palette, const jov::CompetitionControlPlan& plan);
/// "Voice DSP: HP … · LP … · Comp …:1 · EarlyRef …/…ms (tail …ms)".
std::string audio_palette_voice_line(const jov::PlayerVoiceEnvironmentSpec& voice);
/// "Accent … · Ink … · Kits H:… / A:… / GK:…".
std::string audio_palette_colours_line(const jov::BroadcastColorPaletteSpec& palette);

/// Preset button `row`: the director takes the preset, both caches are synthesised afresh, the group follows.
void press_audio_palette_preset(const AudioPaletteLab& lab, AudioPaletteTabState& tab, std::size_t row, Language lang);
/// Synth button: both caches afresh, the copy, the sample counts reported.
void synth_audio_palette(const AudioPaletteLab& lab, AudioPaletteTabState& tab, Language lang);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's stage, sync and open actions run lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with
/// them.
lab::ColumnLabSteps audio_palette_steps(const AudioPaletteLab& lab);
/// Sound event combo row: the event, its cache afresh, the copy; other rows change nothing.
void choose_audio_palette_w12(const AudioPaletteLab& lab, AudioPaletteTabState& tab, std::size_t row);
/// Whistle combo row: the profile, its cache afresh, the copy; other rows change nothing.
void choose_audio_palette_whistle(const AudioPaletteLab& lab, AudioPaletteTabState& tab, std::size_t row);
/// Palette combo row: one of the nine palettes, or "custom" just past them; the copy.
void choose_audio_palette_colours(const AudioPaletteLab& lab, std::size_t row);

/// The page, filling empty caches first: the column frame (presets of this lab, synth, stage, sync, open) around the
/// sound section (the event and whistle combos, the event's envelope as bars, the voice line) and the palette and
/// control section (the palette combo, its colours, the two human boxes and the pad count).
lab::LabPage audio_palette_page(const AudioPaletteLab& lab, AudioPaletteTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
