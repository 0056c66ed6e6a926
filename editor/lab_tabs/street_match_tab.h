// The street match and surface physics lab tab: the small-sided format, venue and cage rules, the ball × pitch ×
// weather physics, the street formation staged on the venue it needs (the stadium for "street-stadium", else the
// 5v5 cage), its workspace group and the "apply_street_match" command. Its page is built as data
// (editor/lab_tabs/lab_page.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/street_match_lab.h"

namespace quor::jov {
class StreetMatchSurfaceDirector;
struct StreetMatchConfigState;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct StreetMatchLab {
    jov::StreetMatchSurfaceDirector& director;
    jov::StreetMatchConfigState& record;
};

/// The goal sizes of the button row, in order.
std::span<const std::string_view> street_goal_sizes();
/// The three physics combos.
enum class StreetPhysics : std::uint8_t { Ball, Pitch, Weather };
/// The items of a physics combo in the profile table's order: ids, and for the ball in Turkish its Turkish labels.
std::vector<std::string> street_physics_items(StreetPhysics which, Language lang);

/// The payload of "apply_street_match": the eleven group rows of the record as the group writes them.
std::string street_match_payload(const jov::StreetMatchConfigState& record);

/// The summary line: format (players per side twice), venue, offside and throw-ins, pass roll and 4 m bounce.
std::string street_match_summary(const jov::StreetMatchSurfaceDirector& director, Language lang);
/// "Control Mode: … · Classic Pitch" with throw-ins on, "… · Walled Cage" without.
std::string street_control_line(const jov::StreetMatchSurfaceDirector& director, Language lang);
/// "Mass …g · Bounce …x · RollRes …x · Grip …x · Curve …x".
std::string street_physics_line(const jov::StreetMatchSurfaceDirector& director);

/// The template the formation is staged on: the stadium for "street-stadium", else the 5v5 cage pitch.
ProjectTemplate street_stage_template(const jov::StreetMatchSurfaceDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps street_match_steps(const StreetMatchLab& lab);
// Each action below copies the config into the group record (lab::copy_config) after it acted.

/// The outfield slider moved to `value`: held to 1..6 by the director, then the copy.
void set_street_side_size(const StreetMatchLab& lab, int value);
/// A check box or combo changed its director field: the copy.
void change_street_input(const StreetMatchLab& lab);
/// Goal size button `row`; other rows change nothing.
void choose_street_goal_size(const StreetMatchLab& lab, std::size_t row);
/// Physics combo item `row` (profile table order); other rows change nothing.
void choose_street_physics(const StreetMatchLab& lab, StreetPhysics which, std::size_t row);
/// Stage button: the wanted template unless exactly it is loaded, the live view off, the formation (on the cage
/// when that is the wanted template), the copy; how many entities were placed.
std::size_t stage_street_match(const StreetMatchLab& lab, StreetMatchTabState& tab, lab::LabStageTarget& target,
                               Language lang);

/// The page: the presets, the format and rules section, the physics section, then the stage, sync and open actions.
lab::LabPage street_match_page(const StreetMatchLab& lab, StreetMatchTabState& tab, const lab::LabLiveLink& link,
                               const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
