// The character motion lab tab: the animation state change (cross-fade, time scale, hold, one-shot lock, clip
// range), the five aerial strike kinds, the goalkeeper archetypes and dive phases with the lead-arm IK readout and
// three facial morph channels of the character motion director; the pose and IK target staged in the 3D scene, the
// workspace group, the "apply_character_motion_morph" command and the character studio page. Its page is built as
// data (editor/lab_tabs/lab_page.h).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/character_motion_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class CharacterMotionMorphDirector;
struct CharacterMotionMorphRecord;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct CharacterMotionLab {
    jov::CharacterMotionMorphDirector& director;
    jov::CharacterMotionMorphRecord& record;  ///< its workspace group record
};

/// The fixed lists the tab draws: presets, from states, target states, aerial kinds, keeper archetypes and phases.
std::span<const std::string_view> character_motion_presets();
std::span<const std::string_view> character_motion_from_states();
std::span<const std::string_view> character_motion_target_states();
std::span<const std::string_view> character_motion_aerial_kinds();
std::span<const std::string_view> character_motion_gk_archetypes();
std::span<const std::string_view> character_motion_gk_phases();

/// Copies the thirteen values (the rig's preset name and its "smile" and "mouthOpen" weights among them) into the
/// group record as they are (jov::capture_character_motion_record).
void copy_character_motion(const CharacterMotionLab& lab);
/// The payload of "apply_character_motion_morph": the record's rows as the group writes them.
std::string character_motion_payload(const jov::CharacterMotionMorphRecord& record);
/// The state change's cross-fade (target, from state, once) and time scale (against the first fallback state).
float character_motion_fade(const jov::CharacterMotionMorphDirector& director);
float character_motion_time_scale(const jov::CharacterMotionMorphDirector& director);
/// The summary line: morph basis, active channels (|w| ≥ 0.005), fade, scale, hip lift and the arm's IK error.
std::string character_motion_summary(const jov::CharacterMotionMorphDirector& director, Language lang);
/// The state line under the state controls: the given fade, then hold, lock and clip range of the target now.
std::string character_motion_state_line(const jov::CharacterMotionMorphDirector& director, float fade);
/// The aerial line: contact, neck, torso and thigh angles and bone count of the strike.
std::string character_motion_aerial_line(const jov::CharacterMotionMorphDirector& director);
/// The keeper line: palm gap, hands, hand height and the lead arm's IK error.
std::string character_motion_keeper_line(const jov::CharacterMotionMorphDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps character_motion_steps(const CharacterMotionLab& lab);
/// An aerial kind button: the kind, the aerial mode, the copy.
void choose_aerial_kind(const CharacterMotionLab& lab, std::string_view kind);
/// A keeper archetype picked: the archetype, the keeper mode, the copy.
void choose_gk_archetype(const CharacterMotionLab& lab, std::string_view archetype);
/// A keeper phase picked: the phase (the mode stays), the copy.
void choose_gk_phase(const CharacterMotionLab& lab, std::string_view phase);
/// A facial slider moved: the rig holds the weight to -1..1, then the copy.
void set_facial_channel(const CharacterMotionLab& lab, std::string_view channel, float weight);

/// The page: the presets, the state and aerial section, the keeper and morph section, then the stage, sync and open
/// actions. The lines under the controls show the director as it was when the page was built.
lab::LabPage character_motion_page(const CharacterMotionLab& lab, CharacterMotionTabState& tab,
                                   const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
