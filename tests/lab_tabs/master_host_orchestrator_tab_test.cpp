// The master host orchestrator tab's presets and the current one, the training steps past the slider's range, the
// ready announcement taken once and the written group's 21 values (its sends and the rest are in
// master_host_orchestrator_sends_tab_test.cpp).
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

}  // namespace
}  // namespace quor::editor
