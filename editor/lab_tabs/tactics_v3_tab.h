// The tactics V3 lab tab: the schema-5 plan of the tactical plan director (eleven slots with archetype and
// duty, fourteen team instructions, four macro moments), its workspace group and the "apply_tactics_v3_schema5"
// command. Its page is built as data (editor/lab_tabs/lab_page.h); the actions below are what its buttons and
// controls call.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/tactics_v3_lab.h"
#include "jov/rules/tactics/tactical_plan_catalogue.h"

namespace quor::jov {
class TacticalPlanV3Director;
struct TacticsV3Record;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record.
struct TacticsV3Lab {
    jov::TacticalPlanV3Director& director;
    jov::TacticsV3Record& record;
};

/// One preset button: the director's preset id and its label.
struct TacticsV3Preset {
    std::string_view id;
    lab::LabText label;
};
std::span<const TacticsV3Preset> tactics_v3_presets();

/// Copies the plan into the group record (jov::capture_tactics_v3_record: schema 5, four instruction values and the
/// offside trap), then the lab's active moment and the selected slot's archetype; never the preset id.
void copy_tactics_v3(const TacticsV3Lab& lab, const TacticsV3TabState& tab);
/// The payload of "apply_tactics_v3_schema5" from the group record: its nine rows, as the group writes them.
std::string tactics_v3_payload(const jov::TacticsV3Record& record);

/// Preset button `row`: applies it, names it in the group, copies and reports its label.
void press_tactics_v3_preset(const TacticsV3Lab& lab, TacticsV3TabState& tab, std::size_t row, Language lang);
/// Stage button: the stadium unless a football venue is loaded, then the home players in the moment's shape.
void stage_tactics_v3(const TacticsV3Lab& lab, TacticsV3TabState& tab, lab::LabStageTarget& target,
                      jov::TacticalMacroMomentV3 moment, Language lang);
/// Moment button: the active moment becomes `moment`, morphing the players only on a football venue.
void choose_tactics_v3_moment(const TacticsV3Lab& lab, TacticsV3TabState& tab, lab::LabStageTarget& target,
                              jov::TacticalMacroMomentV3 moment, Language lang);
/// Archetype combo: the selected slot takes the archetype with its duty.
void choose_tactics_v3_archetype(const TacticsV3Lab& lab, TacticsV3TabState& tab, std::string_view archetype);
/// Duty combo: the selected slot keeps its archetype with the duty (no status).
void choose_tactics_v3_duty(const TacticsV3Lab& lab, TacticsV3TabState& tab, jov::TacticalDutyV3 duty);
/// Instruction value button.
void press_tactics_v3_instruction(const TacticsV3Lab& lab, TacticsV3TabState& tab, std::string_view key,
                                  std::string_view value);
/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps tactics_v3_steps(const TacticsV3Lab& lab, const TacticsV3TabState& tab);
/// Open button: copy, navigate to the squad screen at the preset, queue "open_tactics_v3_screen"; the route.
std::string open_tactics_v3(const TacticsV3Lab& lab, TacticsV3TabState& tab, const lab::LabLiveLink& link,
                            Language lang);

/// The archetype label shown for an id: the catalogue's label in the language, else the raw id.
std::string tactics_v3_archetype_label(std::string_view archetype, Language lang);
/// The plan line: the plan name and the validation summary, and whether the plan is valid.
struct TacticsV3PlanLine {
    std::string text;
    bool valid = true;
};
TacticsV3PlanLine tactics_v3_plan_line(const jov::TacticalPlanV3Director& director);

/// The page: the presets, the moment row and the slot table with its archetype and duty combos, the instruction rows
/// and the compiled principles of the moment, then the stage (in the moment the page was built with), sync and open
/// actions.
lab::LabPage tactics_v3_page(const TacticsV3Lab& lab, TacticsV3TabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
