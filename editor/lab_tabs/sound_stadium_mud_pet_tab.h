// The sound, HD stadium, muddy pitch and facility pet lab tab: crowd intensity, post impact speed, announcer ducking
// and page mute, the pet's loyalty, morale bonus and wander radius, the director's four summaries, the preview staged
// in the stadium, the workspace group "soundStadiumMudPet" and the "apply_sound_stadium_mud_pet" command. Column
// layout of the lab kit.
#pragma once

#include <cstddef>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/sound_stadium_mud_pet_lab.h"

namespace quor::jov {
class SoundStadiumMudPetDirector;
struct SoundStadiumMudPetConfig;
struct SoundStadiumMudPetResults;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct SoundStadiumMudPetLab {
    jov::SoundStadiumMudPetDirector& director;
    jov::SoundStadiumMudPetConfig& record;    ///< the group's settings: the director's config
    jov::SoundStadiumMudPetResults& results;  ///< the group's results, computed from that config
};

/// What the loyalty slider shows of the 64-bit loyalty: the value truncated toward zero (held to ±1e9, 0 when not
/// finite); the slider stores the chosen whole number only when moved.
int ssmp_loyalty_shown(double loyalty);

/// "MUTED" when the page is muted, else "DUCK" when the announcer ducks the crowd, else "LIVE".
std::string_view ssmp_audio_state(bool muted, bool ducked);
/// The payload of "apply_sound_stadium_mud_pet" from the group: its settings and its results, as it writes them.
std::string ssmp_payload(const jov::SoundStadiumMudPetConfig& record, const jov::SoundStadiumMudPetResults& results);
/// The result line and the dim lines of the two columns.
std::string ssmp_summary(const jov::SoundStadiumMudPetDirector& director);
std::string ssmp_left_line(const jov::SoundStadiumMudPetDirector& director);
std::string ssmp_right_line(const jov::SoundStadiumMudPetDirector& director);

/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps ssmp_steps(const SoundStadiumMudPetLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the sound and stadium section (sliders, ducking and mute) and the mud and pet section
/// (the loyalty slider, then the pet sliders), each with its line.
lab::LabPage ssmp_page(const SoundStadiumMudPetLab& lab, SoundStadiumMudPetTabState& tab, const lab::LabLiveLink& link, const lab::LabStageTarget& target,
                     Language lang);

}  // namespace quor::editor
