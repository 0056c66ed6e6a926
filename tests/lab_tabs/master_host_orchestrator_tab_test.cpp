// The master host orchestrator tab's actions: presets and the current one, the training steps past the slider's
// range, the ready announcement taken once, the written group's 21 values, the payload, send with a failed save or
// a refused command, the route after an edit, staging that copies nothing, the combos from the config's rows and the
// audit line.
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
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

class MasterHostTab : public testing::LabPageTest {
protected:
    MasterHostLab master_host() {
        return MasterHostLab{labs->director<jov::MasterHostOrchestratorDirector>(),
                             features->jov_workspace.master_host_orchestrator};
    }
    /// A link whose saves succeed and whose commands go to the features' own live-game queue, as the studio's do.
    lab::LabLiveLink queue_link() {
        lab::LabLiveLink link = recorded.link();
        link.offer_command = [this](std::string_view command, std::string payload) {
            return features->live_server.enqueue_command(std::string(command), std::move(payload)) != 0;
        };
        return link;
    }
    /// The group as the lab's copy step leaves it (the step its buttons run before they push).
    nlohmann::json written_group() {
        jov::JovProjectWorkspace written = features->jov_workspace;
        capture_workspace_labs(*labs, *features->shared, written);
        return nlohmann::json::parse(written.to_json_pretty())["masterHostOrchestrator"];
    }
};

TEST_F(MasterHostTab, StartsOnTheReadyNoteAndTheDefaultPresetsButton) {
    const MasterHostTabState& tab = LabPageTest::lab<labs::MasterHostOrchestratorModule>().tab;
    EXPECT_EQ(tab.status.text, kMasterHostReadyNote);
    EXPECT_EQ(tab.status.text.rfind("✓ Hazir — 66. Alt Sekme ★ (Wave 111 · 93/93 WASM · 110K+ ", 0), 0u);
    EXPECT_TRUE(tab.status.text.ends_with(" Sub-1K · 6.704L Rekor Port!)"));
    EXPECT_EQ(master_host_current_preset(master_host().director), 0u);
}

TEST_F(MasterHostTab, APresetIsAppliedCopiedAndOnlyItsButtonIsCurrent) {
    MasterHostTabState& tab = LabPageTest::lab<labs::MasterHostOrchestratorModule>().tab;
    const auto& ids = jov::MasterHostOrchestratorDirector::available_presets();
    for (std::size_t row = 0; row < ids.size(); ++row) {
        press_master_host_preset(master_host(), tab, row);
        EXPECT_EQ(tab.status.text, "✓ Profil uygulandi [09:05:03] -> " + std::string(ids[row]));
        EXPECT_EQ(master_host_current_preset(master_host().director), row);
        EXPECT_EQ(master_host().record.preset_id, ids[row]);
    }
    EXPECT_EQ(master_host().record.career_sync_http_status, 503);  // the last preset's answer reached the group
    master_host().director.config.preset_id = "edited-by-hand";
    EXPECT_FALSE(master_host_current_preset(master_host().director).has_value());
}

TEST_F(MasterHostTab, TrainingStepsGoPastTheSlidersRangeAndReportTheReason) {
    MasterHostTabState& tab = LabPageTest::lab<labs::MasterHostOrchestratorModule>().tab;
    jov::MasterHostOrchestratorConfig& c = master_host().director.config;
    struct Row {
        int start;
        const char* purpose;
        int after;
        const char* reason;
    };
    const Row rows[] = {{2300, "weekly_objective", 2500, "weekly-step-budget"},
                        {800, "weekly_objective", 1000, "none"},
                        {999, "weekly_objective", 1199, "none"},
                        {1000, "weekly_objective", 1200, "weekly-step-budget"},
                        {2400, "training", 2600, "none"}};
    for (const Row& row : rows) {
        c.native_step = row.start;
        c.fl_training_purpose = row.purpose;
        advance_master_host_steps(master_host(), tab);
        EXPECT_EQ(c.native_step, row.after);
        EXPECT_EQ(master_host().record.native_step, row.after);
        EXPECT_EQ(tab.status.text,
                  "✓ Adim ilerletildi [09:05:03] step=" + std::to_string(row.after) + " reason=" + row.reason);
    }
}

TEST_F(MasterHostTab, TheReadyAnnouncementIsTakenOnceAndOnlyWhenReady) {
    MasterHostTabState& tab = LabPageTest::lab<labs::MasterHostOrchestratorModule>().tab;
    EXPECT_TRUE(take_master_host_ready(master_host(), tab));
    EXPECT_EQ(tab.status.text, "✓ Ready anonsu tuketildi [09:05:03]");
    EXPECT_FALSE(take_master_host_ready(master_host(), tab));
    EXPECT_EQ(tab.status.text, "i Ready anonsu zaten alindi/hazir degil [09:05:03]");

    press_master_host_preset(master_host(), tab, 2);  // start-up "starting"
    const jov::MasterHostOrchestratorConfig before = master_host().director.config;
    EXPECT_FALSE(take_master_host_ready(master_host(), tab));
    EXPECT_EQ(master_host().director.config, before);
    EXPECT_EQ(tab.status.text, "i Ready anonsu zaten alindi/hazir degil [09:05:03]");
}

// The written group holds the 21 values as the config holds them (the slot mask as its unsigned self), without an
// action; an action copies the config into the record whole.
TEST_F(MasterHostTab, TheWrittenGroupHoldsTheTwentyOneValuesAsTheConfigHoldsThem) {
    jov::MasterHostOrchestratorConfig& c = master_host().director.config;
    c.preset_id = "p";
    c.fl_training_purpose = "first_1v1";
    c.native_step = 77;
    c.reload_invalidated = true;
    c.shot_outcome_matched = true;
    c.quiet_pause_leases = 4;
    c.engine_startup_state = "failed";
    c.engine_local_celebrations = "skipped";
    c.engine_online_lockstep = true;
    c.engine_finalized_episodes = 2;
    c.engine_valid_slot_mask = 0xFFFFFFFFu;
    c.football_life = {"phone", "skills", "LWF", "en", "pending", false, "sprint_runs", true};
    c.career_season = 9;
    c.career_week = 39;
    c.career_sync_http_status = 401;
    c.career_online_pyramid = true;
    c.career_sync_response_ok = false;   // not written: no key
    c.career_exists_on_server = false;   // not written: no key
    c.ready_announcement_consumed = true;  // not written

    const nlohmann::json expected = {
        {"presetId", "p"},
        {"flTrainingPurpose", "first_1v1"},
        {"nativeStep", 77},
        {"reloadInvalidated", true},
        {"shotOutcomeMatched", true},
        {"quietPauseLeases", 4},
        {"engineStartupState", "failed"},
        {"engineLocalCelebrations", "skipped"},
        {"engineOnlineLockstep", true},
        {"engineFinalizedEpisodes", 2},
        {"engineValidSlotMask", 0xFFFFFFFFu},
        {"flActiveView", "phone"},
        {"flActiveHubTab", "skills"},
        {"flPosition", "LWF"},
        {"flLocale", "en"},
        {"flTrainingReturnStatus", "pending"},
        {"flRewardVerificationAvailable", false},
        {"careerSeason", 9},
        {"careerWeek", 39},
        {"careerSyncHttpStatus", 401},
        {"careerOnlinePyramid", true},
    };
    EXPECT_EQ(written_group(), expected);
    EXPECT_NE(master_host().record, c);  // no action yet

    c.engine_valid_slot_mask = 57;
    EXPECT_EQ(written_group()["engineValidSlotMask"], 57);
    advance_master_host_steps(master_host(), LabPageTest::lab<labs::MasterHostOrchestratorModule>().tab);
    EXPECT_EQ(master_host().record, c);  // the action copies the config whole
}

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
