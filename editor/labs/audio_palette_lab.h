// The audio control palette lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/presentation/match_audio_control_palette_director.h"

namespace quor::editor::labs {

struct AudioPaletteModule {
    static constexpr LabPlace place{41, "Audio DSP, Control & 9-Palettes", "Ses DSP, Kontrol & 9-Palet Tema"};
    using Director = jov::MatchAudioControlPaletteDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/audio_palette_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
