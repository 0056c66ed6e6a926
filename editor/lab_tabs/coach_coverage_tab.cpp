/*
 * Ties the coach coverage director and its workspace record to the shared column page kit.
 * Controls edit the director's config, the copy step brings the record up to date, and the payload
 * and route are then built from the record, so a config change that is not copied would not reach
 * the live game. The page's texts come from one evaluation of the director made while the page is
 * built. Staging is the exception to the record path, since it asks the director itself for its
 * plan.
 */
#include "editor/lab_tabs/coach_coverage_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/coach_coverage_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/coach_coverage_route.h"

namespace quor::editor {
namespace {

using jov::CoachCoverageConfig;
using jov::CoachCoverageExplainDirector;
using lab::LabText;
using lab::pick;
// Field tables that serve several ends: the config table builds the page's controls, the payload
// and the route, while the shown table goes to the payload alone. A field's name in the table must
// match the names coach_coverage_page asks for.
constexpr const auto& kCoachCoverageFields = jov::kCoachCoverageConfigFields;
constexpr const auto& kCoachCoverageShownFields = jov::kCoachCoverageShownFields;

constexpr float kCoachCoverageControlWidth = 185.0f;
constexpr float kUniformWidth = 160.0f;

constexpr lab::LabColour kCleanColour{0.35f, 0.95f, 0.62f, 1.0f};
constexpr lab::LabColour kViolatedColour{1.00f, 0.68f, 0.28f, 1.0f};

// The two ids the switch writes to the config. Comparisons are made with "engine" alone, so any
// other stored text is treated like the realistic model.
constexpr std::string_view kEngineFlight = "engine";
constexpr std::string_view kRealisticFlight = "realistic";

// The summary is a printf format whose arguments are passed once for both languages, so the
// Turkish text must keep the same conversions in the same order (%s %s %d %d %d %s %d) and write a
// literal percent sign as %%.
constexpr struct {
    LabText header{"JOV 2027 AI Coach DNA, 33×3×8 Tactical Coverage & V3 Explainability (Sub-Tab 37)",
                   "JOV 2027 Teknik Direktör DNA, 33×3×8 Taktik Kapsam & V3 Açıklanabilirlik (Alt Sekme 37)"};
    LabText summary{"Coach: %s [%s \xC2\xB7 Q:%d TI:%d] \xC2\xB7 Coverage Violations: %d \xC2\xB7 Dominant: %s (%d%%)",
                    "Koç: %s [%s \xC2\xB7 Q:%d TI:%d] \xC2\xB7 Kapsam İhlali: %d \xC2\xB7 Baskın Katkı: %s (%d%%)"};
    LabText stage{"Stage 3D Coverage Zones", "3B Sahada Kapsam Bölgeleri Kur"};
    LabText section1{"1) AI Coach DNA & 5-Axis Manager Mind", "1) Teknik Direktör DNA & 5-Eksen Zihin"};
    // Kept as const char* because it goes straight to the formatter, with one wording for both
    // languages; the counts text below follows the same pattern.
    const char* style = "Attack %.2f \xC2\xB7 Press %.2f \xC2\xB7 Risk %.2f \xC2\xB7 Line %+.2fm \xC2\xB7 Tempo %.2f";
    LabText section2{"2) 33×3×8 Coverage Audit, Flight ABI & Uniform Gate",
                     "2) 33×3×8 Kapsam Denetimi, Uçuş Modeli & Forma Atlası"};
    const char* counts = "W_L:%d  W_R:%d  PIN:%d  BOX:%d  HALF:%d  REST:%d  SCR:%d  ATT:%d/4";
    LabText moment{"V3 Moment", "V3 An"};
    std::string_view to_realistic = "BallFlight: engine (0) -> realistic (1)";
    std::string_view to_engine = "BallFlight: realistic (1) -> engine (0)";
    LabText open{"Open Tactics & Match", "Taktik & Maç Ekranını Aç"};
} kCoachCoverageText;

constexpr lab::ColumnReports kCoachCoverageReports{
    {"Applied coach & coverage preset: ", "Koç & kapsam şablonu yüklendi: "},
    {"Staged 6 tactical coverage zones in 3D (", "3B stadyuma 6 taktik kapsam bölgesi yerleştirildi ("},
    {"Synced Coach DNA & Coverage to live QuorJOV", "Koç DNA & Taktik Kapsam ayarları canlı QuorJOV'ye gönderildi"},
    lab::kSyncFailed,
    {"Opened tactics screen: ", "Taktik ekranı açıldı: "},
    " pads)",
};

}  // namespace

// Each lambda captures the lab by value, but a CoachCoverageLab is two references, so the copies
// still act on the original director and record. Those two must outlive the returned steps; the
// lab object itself need not.
lab::ColumnLabSteps coach_coverage_steps(const CoachCoverageLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Reads the record, not the director, so what is sent is the state at the last copy step.
    s.payload = [lab] { return coach_coverage_payload(lab.record); };
    s.route = [lab] {
        return jov::build_coach_coverage_route(jov::group_form(kCoachCoverageFields, lab.record.config));
    };
    s.command = "apply_coach_coverage";
    // A pointer to a namespace constant, which stays valid however long the steps are kept.
    s.reports = &kCoachCoverageReports;
    s.presets = kCoachCoveragePresetIds;
    return s;
}

CoachCoverageEvaluation evaluate_coach_coverage(const CoachCoverageExplainDirector& d) {
    CoachCoverageEvaluation e;
    e.coach = d.current_coach();
    e.coverage = d.evaluate_current_coverage();
    e.sample = d.evaluate_sample_explanation();
    return e;
}

// pick's text is copied into a string because the formatter needs a terminated format. That
// temporary lives until the full expression ends, which covers the call.
std::string coach_coverage_summary(const CoachCoverageEvaluation& e, Language lang) {
    return lab::format_text(std::string(pick(kCoachCoverageText.summary, lang)).c_str(), e.coach.name.c_str(),
                            jov::coach_personality_tr(e.coach.personality), e.coach.quality,
                            e.coach.tacticalIntelligence, e.coverage.violationCount, e.sample.dominant_source.c_str(),
                            e.sample.dominant_percent);
}

lab::LabColour coach_coverage_colour(const jov::TacticalCoverageReport& coverage) {
    return coverage.violationCount == 0 ? kCleanColour : kViolatedColour;
}

std::string coach_style_line(const jov::CoachProfile& c) {
    return lab::format_text(kCoachCoverageText.style, c.attackBias, c.pressing, c.riskTaking, c.defensiveLineM,
                            c.tempo);
}

std::string coverage_counts_line(const jov::TacticalCoverageReport& r) {
    return lab::format_text(kCoachCoverageText.counts, r.wlHolders, r.wrHolders, r.pinHolders, r.boxHolders,
                            r.halfHolders, r.restHolders, r.screenHolders, r.attackDutyCount);
}

std::string coach_moment_line(const CoachCoverageExplainDirector& d, const jov::ProjectedPlayerExplanationV3& sample,
                              Language lang) {
    return std::string(pick(kCoachCoverageText.moment, lang)) + ": " +
           jov::explain_moment_label_tr(d.config.explainMoment) + " \xC2\xB7 " + sample.task_label;
}

// Names the change a press would make, not the current state alone: with "engine" stored it reads
// "engine (0) -> realistic (1)". The test must stay the same as in switch_ball_flight, or label
// and effect would part.
std::string_view ball_flight_label(const CoachCoverageExplainDirector& d) {
    return d.config.ballFlightModel == kEngineFlight ? kCoachCoverageText.to_realistic : kCoachCoverageText.to_engine;
}

std::string coach_coverage_payload(const jov::CoachCoverageGroupRecord& record) {
    return lab::rows_payload(kCoachCoverageFields, kCoachCoverageShownFields, record);
}

void press_coach_coverage_preset(const CoachCoverageLab& lab, CoachCoverageTabState& tab, std::size_t row,
                                 Language lang) {
    lab::press_column_preset(coach_coverage_steps(lab), tab.status, row, lang);
}

void change_coach_coverage_input(const CoachCoverageLab& lab) { lab::copy_config(lab.director, lab.record); }

// Writes through a reference into the director's config, then copies to the record so payload and
// route see the new model. "engine" gives "realistic"; "realistic", an empty text or an unknown id
// gives "engine", so a second press always lands on a known id.
void switch_ball_flight(const CoachCoverageLab& lab) {
    std::string& model = lab.director.config.ballFlightModel;
    model = std::string(model == kEngineFlight ? kRealisticFlight : kEngineFlight);
    lab::copy_config(lab.director, lab.record);
}

std::size_t stage_coach_coverage(const CoachCoverageLab& lab, CoachCoverageTabState& tab, lab::LabStageTarget& target,
                                 Language lang) {
    return lab::stage_column_lab(coach_coverage_steps(lab), tab.status, target, lang);
}

// Builds the frame first and then adds the two sections. The evaluation is taken once at the top,
// so the summary, style line, counts and moment all describe the same config; a change made by a
// control shows in them when the page is next built.
lab::LabPage coach_coverage_page(const CoachCoverageLab& lab, CoachCoverageTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language tr) {
    CoachCoverageConfig& c = lab.director.config;
    const CoachCoverageEvaluation e = evaluate_coach_coverage(lab.director);
    const lab::PageAction copy = [lab] { change_coach_coverage_input(lab); };
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kCoachCoverageText.header, tr)), lab::kColumnHeaderColour,
                      coach_coverage_summary(e, tr), std::string(pick(kCoachCoverageText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kCoachCoverageText.open, tr))},
                     coach_coverage_steps(lab), tab.status, target, link, tr);
    // The summary line is created by column_page above, so the colour can only be set after that
    // call; front() on an empty list would be undefined.
    page.summary.front().colour = coach_coverage_colour(e.coverage);

    lab::PageItems& coach = page.section(std::string(pick(kCoachCoverageText.section1, tr)), lab::kFirstHeadingColour);
    // The width is set again before each control, and the names are looked up in the config table.
    // They are drawn in the order of this list, not in table order.
    for (const std::string_view name : {"defensiveStyle", "defensiveDepth", "buildUpPlay", "chanceCreation"})
        coach.width(kCoachCoverageControlWidth).controls(kCoachCoverageFields, c, tr, {name}, copy);
    coach.dim(coach_style_line(e.coach));

    lab::PageItems& coverage =
        page.section(std::string(pick(kCoachCoverageText.section2, tr)), lab::kSecondHeadingColour);
    coverage.controls(kCoachCoverageFields, c, tr, {"narrowAttackingWidth"}, copy);
    coverage.line(coverage_counts_line(e.coverage));
    coverage.dim(coach_moment_line(lab.director, e.sample, tr));
    // The label is copied into a string for the item, and the action holds its own copy of the
    // lab, so neither depends on locals of this function.
    coverage.small_button(std::string(ball_flight_label(lab.director)), [lab] { switch_ball_flight(lab); });
    coverage.width(kUniformWidth).controls(kCoachCoverageFields, c, tr, {"uniformPattern"}, copy);
    return page;
}

// The lab is bound afresh on each call from the module's own director and the context's workspace
// record, so nothing here keeps a reference to a workspace between calls.
void labs::CoachCoverageModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const CoachCoverageLab lab{director, ctx.workspace.coach_coverage};
    page = coach_coverage_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
