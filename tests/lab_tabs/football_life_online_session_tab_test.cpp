// The Zuzadere Vivi storage and online session tab's actions: the copy of evaluated results (not the raw inputs),
// the euro balance held to the group's range, the summary and result lines, presets, the stage template rule,
// sync with a failed save or a refused command, and the route.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/football_life_online_session_tab.h"
#include "editor/labs/football_life_online_session_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/online/football_life_online_session_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// The lab handle has three parts: the director, whose config holds the raw inputs, the workspace's
// config record, and the evaluated results. Tests change the director's config, run an action,
// then look at what arrived in the other two.
class FootballLifeSessionTab : public testing::LabPageTest {
protected:
    // A new handle is made on each call over the same director and workspace, so inputs set
    // through one call are still there in the next.
    FootballLifeSessionLab lab() {
        return FootballLifeSessionLab{labs->director<jov::ZuzadereViviStorageOnlineSessionDirector>(),
                                      features->jov_workspace.zuzadere_vivi_online_session.config,
                                      features->jov_workspace.zuzadere_vivi_online_session.shown};
    }
    /// The copy step of every action (the open button copies, then shows the route).
    void copy() {
        // The link and the status are local and dropped at the end. The recorded route does not
        // mix with a test's own link, and the tab's status line keeps its text.
        RecordedLink rec;
        lab::LabStatus status;
        (void)lab::open_column_lab(fl_session_steps(lab()), status, rec.link(), Language::English);
    }
    /// The group as the workspace writes it: the config's group rows and the results.
    nlohmann::json written() {
        // Both field tables write into one object, so comparing two of these catches a change in
        // the config rows as well as in the results.
        nlohmann::json group = nlohmann::json::object();
        jov::write_group_fields(jov::kZuzadereViviOnlineSessionConfigFields, lab().record, group);
        jov::write_group_fields(jov::kZuzadereViviOnlineSessionResultFields, lab().results, group);
        return group;
    }
};

TEST_F(FootballLifeSessionTab, AFreshGroupMatchesTheFirstPresetsCopyAndTheSummarySaysSo) {
    EXPECT_TRUE(LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status.text.empty());  // no status line before the first action
    // Taken before the copy, so the comparison below shows that opening an untouched lab changes
    // nothing in the workspace.
    const nlohmann::json before = written();
    copy();
    EXPECT_EQ(written(), before);
    EXPECT_EQ(fl_session_summary(lab().director),
              "Store:v7-backup(CF/studio EUR:2500) · API:training(verified AUTH) · Repo:ready(rev 12) · "
              "Online:live/connecting(BARRIER_OPEN RTT:28ms)");
}

TEST_F(FootballLifeSessionTab, TheEuroBalanceIsHeldToTheGroupsRange) {
    jov::ZuzadereViviStorageOnlineSessionConfig& c = lab().director.config;
    struct Row {
        const char* source;
        // The raw balance is 64 bits wide while the copied one is an int, so the value has to be
        // held to the range before it is narrowed. Narrowed first, 3000000000 would come out as a
        // different number altogether.
        std::int64_t raw;
        int copied;
    };
    // A v7 balance is taken as it is, then held between 0 and INT_MAX. A v6 balance is divided by
    // 100 with halves rounded up: 250050 gives 2500.5 and so 2501, and 50 gives 0.5 and so 1.
    const Row rows[] = {{"v7-backup", 2500, 2500},
                        {"v7-backup", 3000000000LL, INT_MAX},
                        {"v7-backup", LLONG_MAX, INT_MAX},
                        {"v7-backup", -5, 0},
                        {"v6-converted-backup", 250050, 2501},
                        {"v6-converted-backup", 50, 1}};
    for (const Row& row : rows) {
        c.migration_source = row.source;
        c.raw_balance = row.raw;
        copy();
        EXPECT_EQ(lab().results.canonical_eur_balance, row.copied) << row.raw;
    }
    // The last row left the v6 source in place. Under it 3000000000 would be divided down to
    // 30000000, which fits the range and would show nothing about the limit.
    c.migration_source = "v7-backup";
    c.raw_balance = 3000000000LL;
    copy();
    EXPECT_NE(fl_session_summary(lab().director).find("EUR:3000000000)"), std::string::npos);  // shown whole
    // The payload is built from the record and the results, so it carries the held value
    // 2147483647, while the summary reads the director and prints the full amount.
    EXPECT_NE(fl_session_payload(lab().record, lab().results).find(R"("canonicalEurBalance":2147483647,)"),
              std::string::npos);
}

TEST_F(FootballLifeSessionTab, TheCopyTakesResultsSoAnInputThatChangesNoneLeavesTheGroup) {
    jov::ZuzadereViviStorageOnlineSessionConfig& c = lab().director.config;
    // This is a raw input. The group does not get the flag itself but what follows from it, so the
    // copy is what turns live_route_valid to false.
    c.live_route_forbidden = true;
    copy();
    EXPECT_FALSE(lab().results.live_route_valid);
    // The online line is built from the director, and it has to agree with the copied result that
    // the route is closed.
    EXPECT_NE(fl_session_online_line(lab().director).find("Route:BLOCKED"), std::string::npos);
    c.live_route_forbidden = false;
    copy();
    EXPECT_TRUE(lab().results.live_route_valid);

    // The group is captured only after the route is valid again, so the poll interval is the one
    // thing that differs between the two copies.
    const nlohmann::json before = written();
    c.poll_after_ms += 1;  // an input the group neither holds nor reads for a result
    copy();
    EXPECT_EQ(written(), before);
}

TEST_F(FootballLifeSessionTab, TheOnlineLineEndsWithNoneWhileThereIsNoEndReason) {
    const std::string line = fl_session_online_line(lab().director);
    // The opening is compared without the heartbeat figure that follows it, and the ending is
    // checked on its own below.
    EXPECT_EQ(line.rfind("Route:VALID · NextHB:", 0), 0u) << line;
    EXPECT_TRUE(line.ends_with(" · End:none")) << line;
    press_fl_session_preset(lab(), LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab, 3, Language::English);  // "corrupt-v7-failclosed-ended"
    // This makes sure the preset really gives a reason. With an empty one the next check would
    // look for a line ending in "End:" and nothing more.
    EXPECT_FALSE(lab().record.online_end_reason.empty());
    EXPECT_TRUE(fl_session_online_line(lab().director).ends_with(" · End:" + lab().record.online_end_reason));
    EXPECT_EQ(fl_session_storage_line(lab().director).rfind("Stats(", 0), 0u);
}

TEST_F(FootballLifeSessionTab, PresetsReportTheirIdInBothLanguages) {
    const auto& ids = jov::ZuzadereViviStorageOnlineSessionDirector::kPresetIds;
    // Odd rows run in Turkish and even rows in English, so each preset is pressed once and both
    // wordings are covered.
    for (std::size_t row = 0; row < ids.size(); ++row) {
        press_fl_session_preset(lab(), LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab, row, language_of(row % 2 == 1));
        // The id is read from the workspace record, which shows that pressing a preset also runs
        // the copy and does not stop at the director.
        EXPECT_EQ(lab().record.preset_id, ids[row]);
        EXPECT_EQ(LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status.text,
                  std::string("[09:05:03] ") + (row % 2 == 1 ? "Wave 105 profili uygulandı: " : "Applied Wave 105 preset: ") +
                      std::string(ids[row]));
    }
}

TEST_F(FootballLifeSessionTab, StagingKeepsTheCageAndLeavesTheCityForTheStadium) {
    struct Row {
        ProjectTemplate loaded;
        ProjectTemplate staged_in;
    };
    // Staging keeps the cage and the stadium as they are. From the open city it moves to the
    // stadium before placing its objects.
    const Row rows[] = {{ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage},
                        {ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium},
                        {ProjectTemplate::FootballStadium, ProjectTemplate::FootballStadium}};
    for (const Row& row : rows) {
        stage_target().load_template(row.loaded);
        // Set again on each turn, because staging switches the live view off and the next row
        // would otherwise start with it already false.
        live_view = true;
        lab::LabStageTarget target = stage_target();
        const std::size_t placed = lab::stage_column_lab(fl_session_steps(lab()),
                                                         LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status, target, Language::English);
        EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(row.staged_in));
        EXPECT_FALSE(live_view);
        // The returned count has to match the number printed in the status, 12 in both.
        EXPECT_EQ(placed, 12u);
        EXPECT_EQ(LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status.text,
                  "[09:05:03] Staged 3D FL v7 vault, EUR pillar, SHA-256 authority gate, CAS tower & dual-engine "
                  "barrier (12 objs)");
    }
}

TEST_F(FootballLifeSessionTab, SyncQueuesAllTwentyOneKeysWhateverTheSaveDid) {
    struct Row {
        bool save_ok;
        bool queue_ok;
        bool turkish;
        bool ok;
        const char* status;
    };
    // A failed save replaces the sentence, whereas a refused command adds a tail to whatever
    // sentence is there. The fifth row therefore still begins with "Synced" although its ok flag
    // is false, and the last row shows both at once.
    const Row rows[] = {
        {true, true, false, true, "[09:05:03] Synced Wave 105 (Historic Sub-Tab 60) to live QuorJOV"},
        {true, true, true, true, "[09:05:03] Wave 105 (Tarihi 60. Alt Sekme) canlı QuorJOV'ye gönderildi"},
        {false, true, false, false, "[09:05:03] Failed to save workspace"},
        {false, true, true, false, "[09:05:03] Workspace diske yazılamadı"},
        {true, false, false, false, "[09:05:03] Synced Wave 105 (Historic Sub-Tab 60) to live QuorJOV · command not queued"},
        {false, false, true, false, "[09:05:03] Workspace diske yazılamadı · komut kuyruğa alınmadı"},
    };
    for (const Row& row : rows) {
        // Each row gets its own link, so the command count below belongs to that row alone.
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.queue_ok = row.queue_ok;
        lab::send_column_lab(fl_session_steps(lab()),
                             LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status, rec.link(), language_of(row.turkish));
        EXPECT_EQ(LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status.ok, row.ok);
        EXPECT_EQ(LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status.text, row.status);
        // The command count follows the queue and not the save: the rows with a failed save and a
        // working queue still record one command.
        EXPECT_EQ(rec.commands.size(), row.queue_ok ? 1u : 0u);
    }
    RecordedLink rec;
    lab::send_column_lab(fl_session_steps(lab()), LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status, rec.link(), Language::English);
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_football_life_online_session");
    // The keys come in alphabetical order, config rows and results mixed. The missing end reason
    // is sent as an empty string here, while the online line writes "none" for it.
    EXPECT_EQ(rec.commands[0].second,
              R"({"browserAuthorityBound":true,"canonicalEurBalance":2500,"dualEngineBarrierOpen":true,)"
              R"("failClosedBlocked":false,"heartbeatSilenceMs":0,"homeTier":"studio","liveRouteValid":true,)"
              R"("migrationSource":"v7-backup","onlineEndReason":"","onlineMode":"live","onlinePhase":"connecting",)"
              R"("peerRttMs":28,"position":"CF","presetId":"v7-training-live-lockstep","profileRevision":12,)"
              R"("repoStatus":"ready","reservedPhysicsTicks":180000,"resolvedImportRace":false,)"
              R"("sessionPurpose":"training","supersedeActiveSession":false,"verificationStatus":"verified"})");
}

TEST_F(FootballLifeSessionTab, OpenCopiesThenShowsTheGroupsRoute) {
    // The position is changed in the director only. Finding pos=AMF in the route therefore proves
    // that the copy ran before the route was built from the group.
    lab().director.config.position = "AMF";
    RecordedLink rec;
    const std::string route = lab::open_column_lab(fl_session_steps(lab()),
                                                   LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status, rec.link(), Language::Turkish);
    EXPECT_EQ(route, "index.html#football-life?from=studio&flos=1&pos=AMF&purpose=training&phase=connecting");
    // Comparing the whole vector checks two things at once: the link received the very route that
    // was returned, and it received it once.
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
    EXPECT_EQ(LabPageTest::lab<labs::FootballLifeOnlineSessionModule>().tab.status.text, "[09:05:03] Rota açıldı: " + route);
}

}  // namespace
}  // namespace quor::editor
