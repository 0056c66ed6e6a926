// The sound, HD stadium, muddy pitch and facility pet lab as a module: its place in the bar, the director it tunes,
// its tab state and its page.
#pragma once

#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct SoundStadiumMudPetTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct SoundStadiumMudPetModule {
    static constexpr LabPlace place{59, "Sound DSP, HD Stadium BMP, Mud & Pet (59)", "Ses DSP, HD Stadyum BMP, Çamur & Evcil Dost (59)"};
    using Director = jov::SoundStadiumMudPetDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    SoundStadiumMudPetTabState tab;
    /// Builds the page (editor/lab_tabs/sound_stadium_mud_pet_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
