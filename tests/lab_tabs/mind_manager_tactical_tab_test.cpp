// The mind signals, manager policy and tactical adapter tab's actions: presets with the derived values at once,
// the plan upgrade verdict, the summary and result lines, the stage, the payload, sync and the match route.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/mind_manager_tactical_tab.h"
#include "editor/labs/mind_manager_tactical_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/rules/match_ai/mind_manager_tactical_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;
using testing::contains;

// Checks that the config copy and the shown results in the workspace follow the director through
// presets, typed input, sync, staging and opening. An edit made straight on the director's config
// reaches the workspace when the change step, or one of the column actions, runs. The results hold
// what the director derives, such as the target schema and the revision to send, while the config
// keeps what was entered. The payload draws on both, so the tests compare it with the director's
// summaries as well as with the stored values.
class MindManagerTab : public testing::LabPageTest {
protected:
    // Ties the director to the same `shown` results that `results()` reads, so values derived
    // through this handle are visible there straight away.
    MindManagerLab mind_manager() {
        return MindManagerLab{labs->director<jov::MindManagerTacticalAdapterDirector>(),
                              features->jov_workspace.mind_manager_tactical.config,
                              features->jov_workspace.mind_manager_tactical.shown};
    }
    const jov::MindManagerTacticalResults& results() const { return features->jov_workspace.mind_manager_tactical.shown; }
    /// The config's row of that name (every row the page draws is one).
    static consteval const jov::Field<jov::MindManagerTacticalAdapterConfig>& row(std::string_view name) {
        return jov::row_named(jov::kMindManagerTacticalAdapterConfigFields, name);
    }
};

TEST_F(MindManagerTab, APresetFillsTheGroupWithItsDerivedValuesAtOnce) {
    struct Row {
        std::size_t row;
        bool turkish;
        const char* id;
        const char* signal;
        const char* formation;
        int stat;
        int source, target, revision;
        const char* tempo;  // the right line's tempo and pass bias
        const char* status;
    };
    // The order is 1, 2, 3, 0 on purpose of coverage: the first preset comes last and must undo
    // what the others set. After the third preset the source schema is 3 and the revision 9;
    // pressing the first has to bring back 5 and 4. It also leaves a known preset for the check
    // after the loop.
    const Row rows[] = {
        {1, false, "protect-tired-lead", "coverDiscipline", "5-3-2", 88, 5, 5, 4, "Tempo:0.20 · PassBias:-0.65",
         "[09:05:03] Applied Wave 100 preset: protect-tired-lead"},
        {2, true, "sweeper-keeper-mind", "keeperRushOut", "4-2-3-1", 91, 5, 5, 4, "Tempo:0.50 · PassBias:+0.00",
         "[09:05:03] Wave 100 profili uygulandı: sweeper-keeper-mind"},
        {3, false, "schema3-to-5-rebase", "tackleCommitment", "3-5-2", 88, 3, 5, 9, "Tempo:0.70 · PassBias:+1.00",
         "[09:05:03] Applied Wave 100 preset: schema3-to-5-rebase"},
        {0, false, "centennial-elite-chase", "firstTimeFinishBias", "4-3-3", 88, 5, 5, 4,
         "Tempo:0.80 · PassBias:+0.35", "[09:05:03] Applied Wave 100 preset: centennial-elite-chase"},
    };
    for (const Row& row : rows) {
        MindManagerTabState& tab = LabPageTest::lab<labs::MindManagerTacticalModule>().tab;
        // No change step follows the press, so the config copy and the results read below must
        // have been filled by the press itself.
        press_mind_manager_preset(mind_manager(), tab, row.row, language_of(row.turkish));
        const auto& s = features->jov_workspace.mind_manager_tactical.config;
        const auto& d = mind_manager().director;
        EXPECT_EQ(s.preset_id, row.id);
        EXPECT_EQ(s.signal_name, row.signal) << row.id;
        EXPECT_EQ(s.formation_id, row.formation) << row.id;
        EXPECT_EQ(s.player_stat, row.stat) << row.id;
        EXPECT_EQ(s.source_schema, row.source) << row.id;
        EXPECT_EQ(results().target_schema, row.target) << row.id;
        EXPECT_EQ(results().plan_revision, row.revision) << row.id;
        EXPECT_EQ(results().manager_action, d.active_manager_decision_summary().action) << row.id;
        // The result is stored as a float, so the director's figure is narrowed in the same way
        // before the two are compared for exact equality.
        EXPECT_EQ(results().signal_value, static_cast<float>(d.active_mind_signal_summary().value)) << row.id;
        EXPECT_TRUE(contains(mind_manager_right_line(d), row.tempo)) << mind_manager_right_line(d);
        // For the schema rebase preset this builds "V3 S3→S5 r9 (3-5-2)": source schema, target
        // schema, the revision that will be sent, and the formation.
        EXPECT_TRUE(contains(mind_manager_summary(d), "V3 S" + std::to_string(row.source) + "→S" +
                                                         std::to_string(row.target) + " r" +
                                                         std::to_string(row.revision) + " (" + row.formation + ")"))
            << mind_manager_summary(d);
        EXPECT_EQ(tab.status.text, row.status);
    }
    // A row past the buttons leaves everything as it was.
    press_mind_manager_preset(mind_manager(), LabPageTest::lab<labs::MindManagerTacticalModule>().tab, 4, Language::English);
    EXPECT_EQ(mind_manager().director.config.preset_id, "centennial-elite-chase");
}

TEST_F(MindManagerTab, ThePlanUpgradeIsShownAndSentAsTheAdapterDecides) {
    // `revision` is what the config holds and `sent_revision` is what the adapter makes of it.
    // Keeping them apart lets a row show a raised revision or a refused one.
    struct Row {
        int source, revision;  // typed past the sliders' ends where the verdict is a refusal
        int target, sent_revision;
        const char* verdict;
    };
    // An accepted plan gains one revision for each schema step up to 5: 3 with revision 7 gives 9,
    // 4 with 4 gives 5, and 5 with 99 stays at 99. Sources 2 and 6 and revision 0 are refused, and
    // then target 5 with revision 1 is what gets shown and sent.
    const Row rows[] = {{3, 7, 5, 9, "OK"},   {4, 4, 5, 5, "OK"},      {5, 99, 5, 99, "OK"},
                        {2, 4, 5, 1, "REJECT"}, {5, 0, 5, 1, "REJECT"}, {6, 4, 5, 1, "REJECT"}};
    for (const Row& row : rows) {
        auto& config = mind_manager().director.config;
        config.source_schema = row.source;
        config.plan_revision = row.revision;
        // The two fields above were written straight into the director's config, so this step is
        // what refreshes the workspace copy and the derived results before they are read.
        change_mind_manager_input(mind_manager());
        const auto& s = features->jov_workspace.mind_manager_tactical.config;
        EXPECT_EQ(s.source_schema, row.source);
        EXPECT_EQ(results().target_schema, row.target) << row.source << "/" << row.revision;
        EXPECT_EQ(results().plan_revision, row.sent_revision) << row.source << "/" << row.revision;
        const std::string line = mind_manager_right_line(mind_manager().director);
        // Cuts from the last "Upgrade:" to the end of the line, so the verdict must be the final
        // text; anything added after it would fail the comparison.
        EXPECT_EQ(line.substr(line.rfind("Upgrade:")), std::string("Upgrade:") + row.verdict);
        const auto doc = nlohmann::json::parse(mind_manager_payload(s, results()));
        EXPECT_EQ(doc["planRevision"], row.sent_revision);
        // The source goes out as entered even when the plan is refused. With 6 typed, the payload
        // says source 6 next to the fallback revision 1.
        EXPECT_EQ(doc["sourceSchema"], row.source);
    }
}

TEST_F(MindManagerTab, ProductionScaleIsTheValueTheLeftLineShows) {
    // Goes through all four presets so that the agreement does not rest on one policy's figure.
    for (std::size_t row = 0; row < 4; ++row) {
        press_mind_manager_preset(mind_manager(), LabPageTest::lab<labs::MindManagerTacticalModule>().tab, row, Language::English);
        const auto& d = mind_manager().director;
        const auto& s = features->jov_workspace.mind_manager_tactical.config;
        // Asked of the director again after the press, which gives the expected scale
        // independently of the stored result.
        const jov::ManagerDecisionPolicySummary m = d.active_manager_decision_summary();
        EXPECT_EQ(results().production_scale, static_cast<float>(m.production_expectation_scale));
        // The line shows two decimals of the director's own figure, while the stored result and
        // the payload carry it at float precision. Formatting the director's value here keeps the
        // rounding the same on both sides.
        EXPECT_TRUE(contains(mind_manager_left_line(d), lab::format_text("ProdScale:%.2f", m.production_expectation_scale)));
        // JSON numbers are read back as doubles, so the stored float is widened before the
        // comparison instead of using the director's wider figure.
        EXPECT_EQ(nlohmann::json::parse(mind_manager_payload(s, results()))["productionScale"],
                  static_cast<double>(results().production_scale));
    }
    // Position 0 means the line has to begin with this label, not merely contain it.
    EXPECT_EQ(mind_manager_left_line(mind_manager().director).rfind("Stretch:", 0), 0u);
    EXPECT_TRUE(contains(mind_manager_left_line(mind_manager().director), "x (max 2.4x) · Ability:"));
}

TEST_F(MindManagerTab, ThePlayerStatIsSentAsEnteredAndItsLabelIsOneText) {
    // Both languages carry the same text for this label, so switching language leaves it alone.
    // The fatigue label after it shows that other rows do have a Turkish text of their own.
    EXPECT_EQ(row("playerStat").hint.en, "PVX Stat (40..99)");
    EXPECT_EQ(row("playerStat").hint.tr, "PVX Stat (40..99)");
    EXPECT_EQ(row("squadFatigue").hint.tr, "İlk-11 Ortalama Yorgunluk");
    // 41 lies just above the low end of the labelled 40..99, and it must reach the config copy
    // unaltered. The summary puts the entered stat in front of the arrow, so it expects 41 there
    // too.
    mind_manager().director.config.player_stat = 41;
    change_mind_manager_input(mind_manager());
    EXPECT_EQ(features->jov_workspace.mind_manager_tactical.config.player_stat, 41);
    EXPECT_TRUE(contains(mind_manager_summary(mind_manager().director), " · Stat:41→"));
}

TEST_F(MindManagerTab, SyncSendsTheGroupAndReportsTheSave) {
    RecordedLink rec;
    // Nothing is pressed or edited first, so what goes out is the starting config, already equal
    // to the first preset's id, signal and formation.
    ASSERT_TRUE(lab::sync_column_lab(mind_manager_steps(mind_manager()),
                                     LabPageTest::lab<labs::MindManagerTacticalModule>().tab.status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_mind_manager_tactical");
    const auto doc = nlohmann::json::parse(rec.commands[0].second);
    // Counts the members, so a field added to or dropped from the payload has to be matched here.
    EXPECT_EQ(doc.size(), 16u);
    EXPECT_EQ(doc.begin().key(), "appliedDelta");  // byte order
    EXPECT_EQ(doc["presetId"], "centennial-elite-chase");
    EXPECT_EQ(doc["signalName"], "firstTimeFinishBias");
    EXPECT_EQ(doc["formationId"], "4-3-3");
    EXPECT_EQ(doc["playerStat99"], 88);
    // The kind of number matters as well as its value: JSON text such as 1 parses as an integer
    // and 1.0 as a float. A readiness written without a fraction or exponent would fail the second
    // check.
    EXPECT_TRUE(doc["sourceSchema"].is_number_integer());
    EXPECT_TRUE(doc["squadReadiness"].is_number_float());
    // Compares the raw text, which also covers details that parsing drops, such as spacing and the
    // way numbers are written.
    EXPECT_EQ(rec.commands[0].second, mind_manager_payload(features->jov_workspace.mind_manager_tactical.config, results()));
    EXPECT_EQ(LabPageTest::lab<labs::MindManagerTacticalModule>().tab.status.text, "[09:05:03] Synced Wave 100 (Sub-Tab 55) to live QuorJOV");
    rec.save_ok = false;
    // A failed save makes the sync return false and marks the status as not ok, but the command is
    // still sent, so the count rises to two. Asking in Turkish checks the other language's failure
    // text on the same path.
    EXPECT_FALSE(lab::sync_column_lab(mind_manager_steps(mind_manager()),
                                      LabPageTest::lab<labs::MindManagerTacticalModule>().tab.status, rec.link(), Language::Turkish));
    EXPECT_EQ(rec.commands.size(), 2u);
    EXPECT_EQ(LabPageTest::lab<labs::MindManagerTacticalModule>().tab.status.text, "[09:05:03] Workspace diske yazılamadı");
    EXPECT_FALSE(LabPageTest::lab<labs::MindManagerTacticalModule>().tab.status.ok);
}

TEST_F(MindManagerTab, StagingPlacesTheTwelvePropsAndOpenShowsTheMatchRoute) {
    // The second pass stages again into the same document and must report the same 12 objects.
    for (const bool tr : {false, true}) {
        lab::LabStageTarget target = stage_target();
        EXPECT_EQ(lab::stage_column_lab(mind_manager_steps(mind_manager()),
                                        LabPageTest::lab<labs::MindManagerTacticalModule>().tab.status, target, language_of(tr)), 12u);
        EXPECT_EQ(LabPageTest::lab<labs::MindManagerTacticalModule>().tab.status.text,
                  tr ? "[09:05:03] 3B sahaya 33-sinyal zihin sütunları, menajer savunma hattı & Şema-5 göç kapısı "
                       "kuruldu (12 objs)"
                     : "[09:05:03] Staged 3D 33-signal mind pillars, manager line & Schema-5 migration gate (12 objs)");
    }
    // This lab's staging leaves the document on the football stadium template.
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));

    // Applied on the director itself, past the tab's press action. Opening must therefore pick up
    // the new preset on its own: the route has to name 5-3-2, where the starting formation is
    // 4-3-3.
    mind_manager().director.apply_preset("protect-tired-lead");  // the group follows on open
    RecordedLink rec;
    const std::string route = lab::open_column_lab(mind_manager_steps(mind_manager()),
                                                   LabPageTest::lab<labs::MindManagerTacticalModule>().tab.status, rec.link(), Language::English);
    // The action is derived from the match situation, so it is read from the director rather than
    // spelled out in the expected route.
    const std::string action = mind_manager().director.active_manager_decision_summary().action;
    EXPECT_EQ(route, "index.html#game?from=studio&centennial=1&action=" + action + "&formation=5-3-2&schema=5");
    // The link must have been given exactly one route, the same text the call returned and the
    // status line repeats.
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(LabPageTest::lab<labs::MindManagerTacticalModule>().tab.status.text, "[09:05:03] Opened route: " + route);
}

}  // namespace
}  // namespace quor::editor
