// The master host orchestrator tab's payload, send with a failed save or a refused command, the route after an edit,
// staging that copies nothing, the combos from the config's rows and the audit line (the fixture is in
// master_host_orchestrator_tab_fixture.h).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/master_host_orchestrator_tab.h"
#include "editor/labs/master_host_orchestrator_lab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/scene/scene.h"
#include "jov/rules/online/master_host_orchestrator_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/master_host_orchestrator_tab_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::MasterHostTab;
using testing::RecordedLink;

TEST_F(MasterHostTab, SendQueuesTheCommandWhateverTheSaveDidAndSaysWhatFailed) {
    struct Row {
        bool save_ok;
        bool queue_ok;
        const char* status;
    };
    const Row rows[] = {
        {true, true,
         "✓ DUDUDER_IZIVOVEZO_V1.masterHostOrchestrator + apply_master_host_orchestrator gonderildi [09:05:03]"},
        {false, true,
         "! DUDUDER_IZIVOVEZO_V1.masterHostOrchestrator + apply_master_host_orchestrator gonderildi [09:05:03]"
         " · workspace yazilamadi"},
        {true, false,
         "! DUDUDER_IZIVOVEZO_V1.masterHostOrchestrator + apply_master_host_orchestrator gonderildi [09:05:03]"
         " · komut kuyruga alinmadi"},
        {false, false,
         "! DUDUDER_IZIVOVEZO_V1.masterHostOrchestrator + apply_master_host_orchestrator gonderildi [09:05:03]"
         " · workspace yazilamadi · komut kuyruga alinmadi"},
    };
    for (const Row& row : rows) {
        MasterHostTabState& tab = LabPageTest::lab<labs::MasterHostOrchestratorModule>().tab;
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.queue_ok = row.queue_ok;
        const lab::LabSendOutcome sent = send_master_host(master_host(), tab, rec.link());
        EXPECT_EQ(sent.saved, row.save_ok);
        EXPECT_EQ(sent.queued, row.queue_ok);
        EXPECT_EQ(rec.saves, 1);
        EXPECT_EQ(tab.status.text, row.status);
        if (row.queue_ok) {
            ASSERT_EQ(rec.commands.size(), 1u);
            EXPECT_EQ(rec.commands[0].first, "apply_master_host_orchestrator");
            EXPECT_EQ(rec.commands[0].second,
                      R"({"careerSeason":1,"careerSyncHttpStatus":200,"careerWeek":12,"engineStartupState":"ready",)"
                      R"("flActiveView":"hub","flPosition":"CF","flTrainingPurpose":"weekly_objective",)"
                      R"("presetId":"live-match-ready-career-apply"})");
        }
    }
}

TEST_F(MasterHostTab, ACommandTheQueueRefusesIsReportedOnTheStatusLine) {
    // A text too long for the queue (4096 bytes at most), as a pulled workspace file could hold.
    master_host().director.config.fl_training_purpose = std::string(5000, 'x');
    MasterHostTabState& tab = LabPageTest::lab<labs::MasterHostOrchestratorModule>().tab;
    const lab::LabSendOutcome sent = send_master_host(master_host(), tab, queue_link());
    EXPECT_TRUE(sent.saved);
    EXPECT_FALSE(sent.queued);
    EXPECT_EQ(features->live_server.pending_command_count(), 0u);
    EXPECT_TRUE(tab.status.text.ends_with("gonderildi [09:05:03] · komut kuyruga alinmadi")) << tab.status.text;
    EXPECT_EQ(tab.status.text.rfind("! ", 0), 0u);
}

TEST_F(MasterHostTab, AWeekEditReachesTheRouteButNotTheGroupWhenOnlyStaged) {
    MasterHostTabState& tab = LabPageTest::lab<labs::MasterHostOrchestratorModule>().tab;
    press_master_host_preset(master_host(), tab, 2);  // "online-lockstep-career-401", week 24
    master_host().director.config.career_week = 33;

    live_view = true;
    const std::uint8_t template_before = document.current_template;
    EXPECT_EQ(stage_master_host(master_host(), tab, document.scene), 12u);
    EXPECT_EQ(tab.status.text, "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovMasterHostOrchestrator3D (12 nesne)");
    EXPECT_EQ(master_host().record.career_week, 24);
    EXPECT_EQ(document.current_template, template_before);  // whatever is loaded stays
    EXPECT_TRUE(live_view);
    EXPECT_EQ(stage_master_host(master_host(), tab, document.scene), 12u);  // the preview is replaced

    RecordedLink rec;
    const std::string route = open_master_host(master_host(), tab, rec.link());
    EXPECT_EQ(route, "index.html#career?from=studio&mho=1&season=3&week=33&online=1");
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(master_host().record.career_week, 33);
    EXPECT_EQ(tab.status.text, "✓ Canli rota acildi [09:05:03] -> " + route);
    EXPECT_TRUE(rec.commands.empty());
}

TEST_F(MasterHostTab, TheAuditLineCarriesTheLineTotalTheSyncDecisionAndTheStartUpState) {
    MasterHostTabState& tab = LabPageTest::lab<labs::MasterHostOrchestratorModule>().tab;
    const jov::MasterHostOrchestratorConfig group = master_host().record;
    struct Row {
        std::size_t preset;
        const char* status;
    };
    const Row rows[] = {{0, "✓ QUORMHO1 GECTI [09:05:03] 6704 satir · sync=apply · state=ready"},
                        {2, "✓ QUORMHO1 GECTI [09:05:03] 6704 satir · sync=invalid-session · state=starting"},
                        {3, "✓ QUORMHO1 GECTI [09:05:03] 6704 satir · sync=retry · state=aborted"}};
    for (const Row& row : rows) {
        master_host().director.apply_preset(jov::MasterHostOrchestratorDirector::available_presets()[row.preset]);
        EXPECT_TRUE(audit_master_host(master_host(), tab));
        EXPECT_EQ(tab.status.text, row.status);
    }
    EXPECT_EQ(master_host().record, group);  // the audit copies nothing
}

TEST_F(MasterHostTab, TheSummariesFollowTheDirectorsEdits) {
    jov::MasterHostOrchestratorDirector& d = master_host().director;
    auto lines = master_host_summary_lines(d);
    EXPECT_EQ(lines[0], "WASM-Main: purpose=weekly_objective | completion=weekly-step-budget | failClosed=NO | "
                        "quietPause=OFF");
    EXPECT_EQ(lines[1].rfind("Engine: jov-startup/1 (ready) | startSetup=42.50ms | slots=", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("FL: view=hub (#9, tr-TR) | banner=complete | drill=1v1 | Career: S1W12 sync=apply (commit=",
                             0),
              0u)
        << lines[2];
    d.config.football_life.position = "RWF";
    d.config.career_week = 40;
    d.config.reload_invalidated = true;
    lines = master_host_summary_lines(d);
    EXPECT_NE(lines[0].find("completion=none | failClosed=YES"), std::string::npos) << lines[0];
    EXPECT_NE(lines[2].find("(#7, "), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("Career: S1W40 "), std::string::npos) << lines[2];
}

TEST_F(MasterHostTab, ACombosValueOutsideItsItemsShowsTheDefaultAndStays) {
    jov::MasterHostOrchestratorConfig& c = master_host().director.config;
    struct Row {
        const char* label;
        std::string* value;
        const char* given;
        std::string_view shown;
    };
    const Row rows[] = {{"FL Training Purpose", &c.fl_training_purpose, "sprint", "weekly_objective"},
                        {"FL Training Purpose", &c.fl_training_purpose, "first_1v1", "first_1v1"},
                        {"Engine Startup State", &c.engine_startup_state, "", "ready"},
                        {"Engine Startup State", &c.engine_startup_state, "aborted", "aborted"},
                        {"FL Active View", &c.football_life.active_view, "lobby", "hub"},
                        {"FL Active View", &c.football_life.active_view, "phone", "phone"},
                        {"FL Position", &c.football_life.position, "GK", "CF"},
                        {"FL Position", &c.football_life.position, "cmf", "CF"},
                        {"FL Position", &c.football_life.position, "CMF", "CMF"}};
    for (const Row& row : rows) {
        *row.value = row.given;
        const lab::LabPage page = LabPageTest::page<labs::MasterHostOrchestratorModule>();
        const lab::PageCombo* combo = lab::testing::find_control<lab::PageCombo>(page, row.label);
        ASSERT_NE(combo, nullptr) << row.label;
        EXPECT_EQ(combo->preview, row.shown) << row.given;
        EXPECT_EQ(*row.value, row.given);
    }
}

}  // namespace
}  // namespace quor::editor
