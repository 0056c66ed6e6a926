// The sound, HD stadium, muddy pitch and facility pet lab as a module: its place in the bar, the director it tunes,
// its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"
#include "jov/workspace/jov_workspace.h"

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
    /// The crowd intensity and the pet's loyalty, morale bonus and wander radius the group holds are the lab's
    /// (to hundredths, the loyalty whole); the pull takes them back as the config's.
    static constexpr auto group = lab::config_group(
        jov::kSoundStadiumMudPetGroup, &jov::JovProjectWorkspace::sound_stadium_mud_pet,
        lab::shown_back("crowdIntensity", &jov::SoundStadiumMudPetResults::crowd_intensity,
                       &jov::SoundStadiumMudPetConfig::crowd_intensity),
        lab::shown_back("petLoyalty", &jov::SoundStadiumMudPetResults::pet_loyalty,
                       &jov::SoundStadiumMudPetConfig::pet_loyalty),
        lab::shown_back("petMoraleBonus", &jov::SoundStadiumMudPetResults::pet_morale_bonus,
                       &jov::SoundStadiumMudPetConfig::pet_morale_bonus),
        lab::shown_back("petWanderRadiusM", &jov::SoundStadiumMudPetResults::pet_wander_radius_m,
                       &jov::SoundStadiumMudPetConfig::pet_wander_radius_m));
    SoundStadiumMudPetTabState tab;
    /// Builds the page (editor/lab_tabs/sound_stadium_mud_pet_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::SoundStadiumMudPetDirector> {
    using type = labs::SoundStadiumMudPetModule;
};

}  // namespace quor::editor
