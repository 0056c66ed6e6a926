// The coach DNA and coverage lab tab: the AI coach's tactics of the coach coverage director, the coach profile they
// give, the tactical coverage audit of the plan, one sample player decision explained, the ball flight model switch
// and the uniform pattern gate; coverage pads staged in the stadium, its workspace group and the
// "apply_coach_coverage" command. Its page is the column frame of the page kit.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/lab_kit.h"
#include "jov/rules/tactics/coach_coverage_director.h"

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (its config and what it shows).
struct CoachCoverageLab {
    jov::CoachCoverageExplainDirector& director;
    jov::CoachCoverageGroupRecord& record;
};

/// The preset buttons' ids, in button order.
inline constexpr std::array<std::string_view, 4> kCoachCoveragePresetIds = {"balanced-433", "gegenpress",
                                                                            "narrow-overlap", "broken-width"};

/// What one page shows, evaluated once as it is built, in this order.
struct CoachCoverageEvaluation {
    jov::CoachProfile coach;
    jov::TacticalCoverageReport coverage;
    jov::ProjectedPlayerExplanationV3 sample;
};
CoachCoverageEvaluation evaluate_coach_coverage(const jov::CoachCoverageExplainDirector& director);

/// The summary: coach, personality (Turkish in both languages), mind, violations and the dominant source.
std::string coach_coverage_summary(const CoachCoverageEvaluation& e, Language lang);
/// Green without coverage violations, orange with any.
lab::LabColour coach_coverage_colour(const jov::TacticalCoverageReport& coverage);
/// The first column's line: attack, press, risk, line offset and tempo of the coach.
std::string coach_style_line(const jov::CoachProfile& coach);
/// The coverage counts (one text in both languages).
std::string coverage_counts_line(const jov::TacticalCoverageReport& coverage);
/// "V3 Moment: <moment> · <task>", the moment label Turkish in both languages.
std::string coach_moment_line(const jov::CoachCoverageExplainDirector& director,
                              const jov::ProjectedPlayerExplanationV3& sample, Language lang);
/// The ball flight button's label: the switch it offers from the director's model.
std::string_view ball_flight_label(const jov::CoachCoverageExplainDirector& director);

/// The payload of "apply_coach_coverage": the group record's eleven values as the group writes them.
std::string coach_coverage_payload(const jov::CoachCoverageGroupRecord& record);

/// Preset button of the row; a row past the buttons does nothing.
void press_coach_coverage_preset(const CoachCoverageLab& lab, CoachCoverageTabState& tab, std::size_t row,
                                 Language lang);
/// A control moved (combo, slider, check box): the group record follows the director (lab::copy_config: the
/// config whole, the coach's personality and the violations evaluated afresh).
void change_coach_coverage_input(const CoachCoverageLab& lab);
/// The ball flight button: "engine" becomes "realistic", anything else becomes "engine"; no status.
void switch_ball_flight(const CoachCoverageLab& lab);
/// Stage button; returns how many pads were placed.
std::size_t stage_coach_coverage(const CoachCoverageLab& lab, CoachCoverageTabState& tab, lab::LabStageTarget& target,
                                 Language lang);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps coach_coverage_steps(const CoachCoverageLab& lab);

/// The page: the column frame (presets, stage, sync, open; the summary green or orange by the violations) around the
/// coach section (three style combos and the depth slider, the style line) and the coverage section (the narrow
/// width box, the counts, the moment, the ball flight switch and the uniform gate).
lab::LabPage coach_coverage_page(const CoachCoverageLab& lab, CoachCoverageTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
