// The career development, simulation and staff tab headless: the effect cap and headroom through the copy, the
// clamped staff quality, payload order with 32-bit values, the lines, presets, staging twice, sync whatever the
// save did and the club route.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "editor/lab_tabs/career_dev_sim_staff_tab.h"
#include "editor/labs/career_dev_sim_staff_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/rules/career_labs/career_dev_sim_staff_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Works on the module's director and the workspace group's config and results. The tests write to
// config(), run the copy with change_career_dev_sim_staff_input or let an action do it, then read
// group(), results() and payload(). The summary lines are built from the director, whereas the
// payload comes from the workspace side, so an edit that has not been copied shows in the lines
// but not in the payload.
class CareerDevSimStaffTab : public testing::LabPageTest {
public:
    // Named through the base class because the lab() below hides the base's lab template.
    labs::CareerDevSimStaffModule& module() { return LabPageTest::lab<labs::CareerDevSimStaffModule>(); }
    CareerDevSimStaffLab lab() {
        return CareerDevSimStaffLab{module().director, features->jov_workspace.career_dev_sim_staff.config,
                                    features->jov_workspace.career_dev_sim_staff.shown};
    }
    // The director's settings, not the group's. The reference outlives the temporary bundle
    // because the bundle refers to the module's director instead of owning one.
    jov::CareerDevSimStaffConfig& config() { return lab().director.config; }
    /// The group's settings as it writes them.
    jov::CareerDevSimStaffConfig group() {
        // Returned by value: it is for reading, and writing to the result changes nothing in the
        // workspace.
        return jov::group_form(jov::kCareerDevSimStaffConfigFields, features->jov_workspace.career_dev_sim_staff.config);
    }
    jov::CareerDevSimStaffResults& results() { return features->jov_workspace.career_dev_sim_staff.shown; }
    std::string payload() {
        // Built from the stored config itself, not from the form that group() returns.
        return career_dev_sim_staff_payload(features->jov_workspace.career_dev_sim_staff.config, results());
    }
    // One status shared by the tab's actions, so it holds the message of the latest one and has to
    // be read before the next.
    lab::LabStatus& status() { return module().tab.status; }
};

TEST_F(CareerDevSimStaffTab, TheCapLeavesNoDeltaAndTheCopyKeeps32BitValues) {
    struct Row {
        double total, raw;
        float delta;
        // What is left after the contribution has been added, not before.
        double headroom;
        const char* impact;  // in the summary line
    };
    // The figures fit a cap of 0.18 on the total. From 0.12 a raw 0.10 is cut to 0.06 and leaves
    // nothing; from 0.06 a raw 0.05 passes whole and leaves 0.18 - 0.11 = 0.07; at 0.18 nothing
    // gets through, whatever the raw value.
    const Row rows[] = {{0.18, 0.10, 0.0f, 0.0, "Impact:+0.000("},
                        {0.18, 0.0, 0.0f, 0.0, "Impact:+0.000("},
                        {0.12, 0.10, 0.06f, 0.0, "Impact:+0.060("},
                        {0.06, 0.05, 0.05f, 0.07, "Impact:+0.050("}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.total);
        config().current_effect_total = row.total;
        config().raw_contribution = row.raw;
        // The edits above touch the director alone; this copy recomputes the results read next.
        change_career_dev_sim_staff_input(lab());
        EXPECT_FLOAT_EQ(results().effective_impact_delta, row.delta);
        // Compared with a tolerance, since sums and differences of such decimals are not exact in
        // binary.
        EXPECT_NEAR(lab().director.active_impact_report_summary().remaining_headroom, row.headroom, 1e-9);
        // The opening bracket in the expected text ends the number, so a longer figure such as
        // 0.0601 would not match.
        EXPECT_NE(career_dev_sim_staff_summary(lab().director).find(row.impact), std::string::npos);
    }
    // Sent with 32-bit precision, not as the shortest decimal.
    config().current_effect_total = 0.12;
    config().raw_contribution = 0.10;
    change_career_dev_sim_staff_input(lab());
    // The delta is 0.06 again; held as a float and widened to double it prints as
    // 0.05999999865889549.
    EXPECT_NE(payload().find("\"effectiveImpactDelta\":0.05999999865889549,"), std::string::npos) << payload();

    // 120 lies above the allowed range and must come out as 94, while the 37 days below must pass
    // unchanged.
    config().staff_quality = 120;
    config().uncoached_days = 37;
    change_career_dev_sim_staff_input(lab());
    EXPECT_EQ(group().staff_quality, 94);
    EXPECT_EQ(group().uncoached_days, 37);
    const jov::SimulationSummary sim = lab().director.active_simulation_summary();
    EXPECT_EQ(results().home_possession_pct, static_cast<float>(sim.home_possession_pct));
    EXPECT_EQ(group().tactical_identity, sim.tactical_identity);
}

TEST_F(CareerDevSimStaffTab, ThePayloadListsItsNineteenKeysInByteOrder) {
    // Fills the group first, because the payload reads the group and its results, not the
    // director.
    change_career_dev_sim_staff_input(lab());
    const std::string payload = this->payload();
    const char* keys[] = {"dailyDevRate",    "devFocus",          "devIntensity",      "effectiveImpactDelta",
                          "expectedShots",   "homePossessionPct", "injuryRiskPct",     "playerAge",
                          "playerMatchRating", "presetId",        "projectedCycleDays", "severanceWeeks",
                          "staffPayPeriod",  "staffQuality",      "staffRoleCapacity", "staffRoleId",
                          "staffWorkInfluence", "tacticalIdentity", "uncoachedDays"};
    // Zero works as the start because the opening brace takes index 0, which puts the first key at
    // 1.
    std::size_t previous = 0;
    for (const char* key : keys) {
        // The quotes and the colon make this match a key, not the same word inside a value.
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    const auto doc = nlohmann::json::parse(payload);
    // The loop shows that the listed keys are there and in order; the count shows that there are
    // no others.
    EXPECT_EQ(doc.size(), 19u);
    // The parser tells the two kinds apart by how they are written, so whole settings must go out
    // without a decimal point and rates with one.
    EXPECT_TRUE(doc["staffQuality"].is_number_integer());
    EXPECT_TRUE(doc["dailyDevRate"].is_number_float());
}

TEST_F(CareerDevSimStaffTab, LinesQuoteTheSummaries) {
    const jov::CareerDevSimStaffDirector& d = lab().director;
    const jov::DevelopmentSummary dev = d.active_development_summary();
    const jov::SimulationSummary sim = d.active_simulation_summary();
    const std::string left = career_dev_sim_staff_left_line(d);
    // %+.2f prints the sign for positive values too, and the expected text needs the same format
    // to match.
    EXPECT_EQ(left.rfind(lab::format_text("AgeMult:%.2f RoleFit:%.2f Reg:%+.2f", dev.age_multiplier, dev.coach_role_fit,
                                          dev.regression_delta),
                         0),
              0u);
    EXPECT_NE(left.find(lab::format_text("InjRisk:%.2f%% (%s %dd)", sim.injury_risk_pct, sim.injury_severity.c_str(),
                                         sim.injury_days)),
              std::string::npos)
        << left;
    const std::string summary = career_dev_sim_staff_summary(d);
    EXPECT_EQ(summary.rfind("Dev:" + dev.focus + "/" + dev.stage + "(", 0), 0u) << summary;
    EXPECT_NE(summary.find(" · Staff:attacking-coach(Q90 "), std::string::npos) << summary;
    EXPECT_EQ(career_dev_sim_staff_right_line(d).rfind("Inf:", 0), 0u);
    EXPECT_NE(career_dev_sim_staff_right_line(d).find("% InjRet:-"), std::string::npos);
}

TEST_F(CareerDevSimStaffTab, PresetsStagingTwiceSyncAndRoute) {
    for (std::size_t row = 0; row < 4; ++row) {
        // The last row is pressed in Turkish, so one loop covers both message forms.
        lab::press_column_preset(career_dev_sim_staff_steps(lab()), status(), row, language_of(row == 3));
        const std::string id(jov::CareerDevSimStaffDirector::kPresetIds[row]);
        EXPECT_EQ(group().preset_id, id);
        EXPECT_EQ(status().text,
                  (row == 3 ? "[09:05:03] Wave 103 profili uygulandı: " : "[09:05:03] Applied Wave 103 preset: ") + id);
    }
    // Leaves the stadium first, so the first staging pass has to load it again.
    stage_target().load_template(ProjectTemplate::OpenWorldCity);
    live_view = true;
    std::size_t entities = 0;
    for (int pass = 0; pass < 2; ++pass) {
        lab::LabStageTarget target = stage_target();
        EXPECT_EQ(lab::stage_column_lab(career_dev_sim_staff_steps(lab()),
                                        status(), target, language_of(pass == 1)), 12u);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        EXPECT_FALSE(live_view);
        // Compared from the second pass on, when there is an earlier size: staging again must
        // replace the preview instead of adding 12 more objects.
        if (pass == 1) { EXPECT_EQ(document.scene.entities.size(), entities); }
        entities = document.scene.entities.size();
    }
    // The message is from the second pass, which ran in Turkish.
    EXPECT_EQ(status().text, "[09:05:03] 3B sahaya gelişim hız kulesi, simülasyon şut/reyting obeliski, personel/fesih "
                             "kasası & etki tavanı kuruldu (12 objs)");

    for (const bool save_ok : {true, false}) {
        // Made anew for each outcome, so the single command counted below belongs to this sync.
        RecordedLink rec;
        rec.save_ok = save_ok;
        config().player_age = 33;
        EXPECT_EQ(lab::sync_column_lab(career_dev_sim_staff_steps(lab()),
                                       status(), rec.link(), Language::English), save_ok);
        // No copy was called after the age was edited, so the group can have 33 only if the sync
        // copies before it sends.
        EXPECT_EQ(group().player_age, 33);
        ASSERT_EQ(rec.commands.size(), 1u);
        // Expected for both outcomes: a failed save changes the return value and the status, but
        // not what is queued.
        EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{"apply_career_dev_sim_staff",
                                                                         payload()}));
        EXPECT_EQ(status().text, save_ok ? "[09:05:03] Synced Wave 103 (Sub-Tab 58) to live QuorJOV"
                                         : "[09:05:03] Failed to save workspace");
        EXPECT_EQ(status().ok, save_ok);
    }
    RecordedLink rec;
    const std::string route = lab::open_column_lab(career_dev_sim_staff_steps(lab()),
                                                   status(), rec.link(), Language::English);
    // Only the start is fixed here; the focus value and what follows depend on the settings.
    EXPECT_EQ(route.rfind("index.html#career-club?from=studio&cdss=1&focus=", 0), 0u) << route;
    EXPECT_EQ(rec.routes, (std::vector<std::string>{route}));
    EXPECT_EQ(status().text, "[09:05:03] Opened route: " + route);
}

}  // namespace
}  // namespace quor::editor
