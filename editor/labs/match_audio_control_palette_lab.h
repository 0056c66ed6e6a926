// The audio control palette lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include <optional>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/presentation/match_audio_control_palette_director.h"
#include "jov/rules/presentation/match_audio_synth.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status and the synthesis caches.
struct AudioPaletteTabState {
    lab::LabStatus status;
    /// The last synthesis of the sound event and of the whistle (empty until the page is first built).
    std::optional<jov::MatchAudioSynthTelemetry> w12;
    std::optional<jov::MatchAudioSynthTelemetry> whistle;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MatchAudioControlPaletteModule {
    static constexpr LabPlace place{41, "Audio DSP, Control & 9-Palettes", "Ses DSP, Kontrol & 9-Palet Tema"};
    using Director = jov::MatchAudioControlPaletteDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The accent and background the group shows are those of the palette in use; the pull gives them to
    /// the director as its custom palette's colours.
    static constexpr auto group = lab::config_group(
        jov::kAudioControlPaletteGroup, &jov::JovProjectWorkspace::audio_control_palette,
        lab::shown_back("accentHex", &jov::AudioControlPaletteShown::accent_hex,
                       &jov::MatchAudioControlPaletteConfig::custom_accent),
        lab::shown_back("bgHex", &jov::AudioControlPaletteShown::bg_hex,
                       &jov::MatchAudioControlPaletteConfig::custom_bg));
    AudioPaletteTabState tab;
    /// Builds the page (editor/lab_tabs/match_audio_control_palette_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MatchAudioControlPaletteDirector> {
    using type = labs::MatchAudioControlPaletteModule;
};

}  // namespace quor::editor
