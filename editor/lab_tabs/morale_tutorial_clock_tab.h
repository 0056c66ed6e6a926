// The morale, tutorial and match clock lab tab: the season and week of the default eleven's pre-match morale, the
// 16-step first-run tutorial, the match length and clock, the stick's dead zone and response, the ten heavy-rain
// puddles; the morale list, the puddles and morale colours staged in the 3D scene, the workspace group, the
// "apply_morale_tutorial_clock" command and the tutorial match. A page on the kit's column steps.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/lab_kit.h"
#include "editor/labs/morale_tutorial_clock_lab.h"

namespace quor::jov {
class MoraleTutorialClockDirector;
struct MoraleTutorialClockConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct MoraleTutorialLab {
    jov::MoraleTutorialClockDirector& director;
    jov::MoraleTutorialClockConfig& record;
};

/// The preset ids and the match lengths of the minute buttons, in their order.
std::span<const std::string_view> morale_tutorial_presets();
std::span<const int> morale_tutorial_minutes();

/// The payload of "apply_morale_tutorial_clock": the eleven settings of the group record as the group writes them
/// (the engine time and the pause flag stay out).
std::string morale_tutorial_payload(const jov::MoraleTutorialClockConfig& record);
/// The summary line: the eleven's morale and multiplier, the clock ("RUN" or "HOLD"), tutorial and puddles.
std::string morale_tutorial_summary(const jov::MoraleTutorialClockDirector& director, Language lang);
/// The morale list: one row per player of the default eleven.
std::vector<std::string> morale_tutorial_rows(const jov::MoraleTutorialClockDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps morale_tutorial_steps(const MoraleTutorialLab& lab);
/// A minute button: the match length, then the config copied into the group record (lab::copy_config).
void choose_match_length(const MoraleTutorialLab& lab, int minutes);
/// A control moved: the group record follows the director (its config copied whole).
void change_morale_tutorial_input(const MoraleTutorialLab& lab);

}  // namespace quor::editor
