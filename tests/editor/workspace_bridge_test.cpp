// The football workspace bridge: push and pull as studio operations, the revisions they count and the groups,
// line-up and clubs they carry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "editor/club_matchup.h"
#include "editor/features/football_features.h"
#include "editor/workspace_bridge.h"
#include "engine/core/text_util.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/club_catalog.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/workspace_bridge_fixture.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;
using testing::WorkspaceBridgeTest;

// The whole text is compared, so a change to a quote or to the event's name, here or in the
// bridge, fails the first test.
constexpr std::string_view kPageEvent = "window.dispatchEvent(new CustomEvent('quor-studio-workspace-updated'));";

// The numbers run 2, 3, 4: the first push writes 2, the failed one spends 3 without writing it,
// and the next writes 4.
TEST_F(WorkspaceBridgeTest, PushCountsRevisionsAndAFailedSaveUsesUpANumber) {
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(read_file().revision, 2u) << "a fresh studio pushes revision 2";
    EXPECT_EQ(read_file().source_app, "QuorGameStudio");
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0], kPageEvent);
    // The fixed length also catches an edit made to the constant and the bridge alike, unless it
    // keeps the same number of characters.
    EXPECT_EQ(scripts[0].size(), 71u);
    EXPECT_EQ(state.services.log.toast_text, "DUDUDER_IZIVOVEZO_V1 -> QuorJOV synced!");

    // A regular file has to go before a folder can take its path. The save then cannot rename its
    // finished file onto that path, and the child folder keeps a plain remove from clearing the
    // way.
    fs::remove(file);
    fs::create_directories(file / "blocker");
    EXPECT_FALSE(sync_push_jov_workspace(state));
    EXPECT_EQ(state.services.log.toast_text, "Workspace sync failed");
    // Before the toast's own line, the log keeps the one that names the file and the system's reason.
    ASSERT_GE(state.services.log.lines.size(), 2u);
    // The log keeps its newest line first: index 0 is the toast's and index 1 the one written just
    // before it. The size check above guards this index.
    EXPECT_EQ(state.services.log.lines[1], "Atomic rename failed: " + detail::echoed_path(file.string(), detail::kNoQuote) +
                                               ": Is a directory");
    EXPECT_EQ(scripts.size(), 1u) << "a failed save tells the page nothing";
    // The folder has a child, so remove would refuse it; remove_all clears the path for the next
    // save.
    fs::remove_all(file);
    ASSERT_TRUE(sync_push_jov_workspace(state));
    // No file was on disk before this push, so the 4 can come only from the studio's own counter,
    // which the failed save had moved to 3.
    EXPECT_EQ(read_file().revision, 4u);

    // The counter saturates instead of wrapping to 0 (which reads back as 1).
    state.features.workspace_revision = 4294967295u;
    // The file holds 4, so the studio's number is the larger one. It is already the highest a
    // 32-bit unsigned value can hold, and adding 1 would give 0.
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_EQ(read_file().revision, 4294967295u);
}

// The game may save the file between the studio's pull and its push: the push writes a revision above the
// file's, and the studio counts on from the one it wrote.
TEST_F(WorkspaceBridgeTest, PushGoesAboveTheRevisionOnDisk) {
    // Each row expects the larger of the two numbers plus 1, held at the 32-bit maximum: 50 on
    // disk against 1 in the studio gives 51, 3 against 9 gives 10, and the tie of 9 and 9 gives
    // 10.
    const struct {
        std::uint32_t on_disk;  // 0: no file
        std::uint32_t studio;
        std::uint32_t pushed;
    } rows[] = {
        {50, 1, 51}, {3, 9, 10}, {9, 9, 10}, {10, 9, 11}, {0, 4, 5}, {4294967295u, 1, 4294967295u},
    };
    for (const auto& row : rows) {
        // The file of the row before must not count. With the 11 of the fourth row still on disk,
        // the row without a file would push 12 and not 5.
        fs::remove_all(file);
        if (row.on_disk != 0) {
            jov::JovProjectWorkspace game;
            game.revision = row.on_disk;
            game.source_app = "QuorJOV";
            write_file(game);
        }
        // Setting the counter drops what the last push left in it: after the first row it stands
        // at 51, and the second row would otherwise push 52 instead of 10.
        state.features.workspace_revision = row.studio;
        ASSERT_TRUE(sync_push_jov_workspace(state)) << row.on_disk;
        EXPECT_EQ(read_file().revision, row.pushed) << row.on_disk << " " << row.studio;
        EXPECT_EQ(state.features.workspace_revision, row.pushed) << row.on_disk << " " << row.studio;
    }
}

TEST_F(WorkspaceBridgeTest, PushRefreshesTheGroupsItSummarises) {
    // A reference to the studio's own document, so the edits between the pushes below are what the
    // next push writes.
    jov::JovProjectWorkspace& ws = state.features.jov_workspace;
    state.features.lab_home_squad.name = "Harbour FC";
    state.features.lab_home_squad.short_code = "HFC";
    // Each colour part from 0 to 1 becomes two hex digits, so this red is written as #ff0000. The
    // goalkeeper's blue goes to the accent colour as #0000ff.
    state.features.lab_home_squad.kit_color = Vec3{1.0f, 0.0f, 0.0f};
    state.features.lab_home_squad.gk_kit_color = Vec3{0.0f, 0.0f, 1.0f};
    // The push takes the primary and the accent from the squad's kits but leaves the secondary
    // alone, so this value has to come through unchanged.
    ws.club_override.secondary_hex = "#123456";
    ws.tactics_v3.formation = "4-4-2";
    // Set against the studio's Turkish on purpose: the "tr" read back can then come only from the
    // studio's language, not from the mix.
    ws.audio_mix.commentary_lang = "en";
    state.language = Language::Turkish;
    // Ten starters: the line-up is rebuilt from the home squad.
    ws.squad_lineup.starters.assign(10, jov::SquadStarterSlotSnapshot{});
    ASSERT_TRUE(sync_push_jov_workspace(state));
    jov::JovProjectWorkspace doc = read_file();
    EXPECT_EQ(doc.club_override.club_name, "Harbour FC");
    EXPECT_EQ(doc.club_override.short_code, "HFC");
    EXPECT_EQ(doc.club_override.primary_hex, "#ff0000");
    EXPECT_EQ(doc.club_override.accent_hex, "#0000ff");
    EXPECT_EQ(doc.club_override.secondary_hex, "#123456");
    EXPECT_EQ(doc.audio_mix.commentary_lang, "tr");
    // An assertion rather than an expectation, because the next line reads the first starter and
    // an empty list would be read out of range.
    ASSERT_EQ(doc.squad_lineup.starters.size(), 11u);
    EXPECT_EQ(doc.squad_lineup.starters[0].name, state.features.lab_home_squad.players[0].name);
    EXPECT_EQ(doc.squad_lineup.formation, "4-4-2");
    // The fingerprint is taken over the names in squad order, so the list is built in that order
    // and passed to the same function.
    std::vector<std::string> names;
    for (const auto& p : state.features.lab_home_squad.players) names.push_back(p.name);
    EXPECT_EQ(doc.tactics_v3.roster_fingerprint, jov::TacticsV3Snapshot::compute_roster_fingerprint(names));

    // Eleven starters keep their players and take only the formation and the team name.
    ws.squad_lineup.starters[3].name = "Kept";
    // The first push also left eleven starters in the studio's own document. With ten still there,
    // this push would rebuild the line-up and lose the changed name.
    ws.tactics_v3.formation = "3-5-2";
    ASSERT_TRUE(sync_push_jov_workspace(state));
    doc = read_file();
    EXPECT_EQ(doc.squad_lineup.starters[3].name, "Kept");
    EXPECT_EQ(doc.squad_lineup.formation, "3-5-2");
    EXPECT_EQ(doc.squad_lineup.team_name, "Harbour FC");

    // The replay speed follows the recorder only while a replay plays.
    ws.replay_moment.playback_speed = 0.5f;
    // The recorder's 2.0 differs from the group's 0.5, so the file shows which of them was
    // written: 0.5 while the replay stands still, 2.0 once it plays.
    state.features.replay.speed = 2.0f;
    state.features.replay.playing = false;
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_FLOAT_EQ(read_file().replay_moment.playback_speed, 0.5f);
    state.features.replay.playing = true;
    ASSERT_TRUE(sync_push_jov_workspace(state));
    EXPECT_FLOAT_EQ(read_file().replay_moment.playback_speed, 2.0f);
    state.features.replay.playing = false;
}

TEST_F(WorkspaceBridgeTest, PullOfNoFileOrAHostileFileChangesNothingAndSaysWhy) {
    // A copy, not a reference: it has to keep the state from before the pulls for the comparisons
    // below.
    const jov::JovProjectWorkspace before = state.features.jov_workspace;
    const std::uint32_t revision = state.features.workspace_revision;
    // Emptied first, so that an empty toast after the quiet pull proves that the pull itself said
    // nothing.
    state.services.log.toast_text.clear();

    state.language = Language::English;
    EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, true));
    EXPECT_EQ(state.services.log.toast_text, "") << "quiet: a missing file is not reported";
    EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(state.services.log.toast_text, "No saved QuorJOV workspace yet.");
    state.language = Language::Turkish;
    EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(state.services.log.toast_text, "Henüz kayıtlı QuorJOV çalışma alanı yok.");
    state.language = Language::English;

    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    std::string valid = jov::JovProjectWorkspace{}.to_json_pretty();
    std::string oversized = valid;
    // The pad goes in before the last character, the closing brace, so the text stays valid JSON
    // and only its size can be refused. The pad alone is one byte over the limit of 131072,
    // whatever the document's own length.
    oversized.insert(oversized.size() - 1, ",\"pad\":\"" + std::string(131073, 'x') + "\"");
    // The wrong-format text carries revision 9, so a pull that took the revision before checking
    // the format would fail the revision check in the loop.
    const Case cases[] = {
        {"not JSON", "{\"format\":", "not JSON or its format is not DUDUDER_IZIVOVEZO_V1"},
        {"wrong format", "{\"format\":\"OTHER\",\"revision\":9}", "not JSON or its format is not DUDUDER_IZIVOVEZO_V1"},
        {"an array", "[1,2,3]", "not JSON or its format is not DUDUDER_IZIVOVEZO_V1"},
        {"131073 bytes", oversized, "the file is larger than 131072 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the pull reads it. The folder is made first because opening a stream does not create
        // one.
        std::ofstream(file, std::ios::binary) << c.text;
        EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, true)) << "a refused file is reported even when quiet";
        EXPECT_EQ(state.services.log.toast_text, std::string("QuorJOV workspace not loaded: ") + c.reason);
        EXPECT_EQ(state.features.workspace_pull_problem, state.services.log.toast_text);
        EXPECT_TRUE(testing::same_document(state.features.jov_workspace, before));
        EXPECT_EQ(state.features.workspace_revision, revision);
    }
    fs::remove_all(file);
    fs::create_directories(file);
    EXPECT_FALSE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(state.services.log.toast_text, "QuorJOV workspace not loaded: not a regular file (folder or device)");
    EXPECT_TRUE(testing::same_document(state.features.jov_workspace, before));
}

TEST_F(WorkspaceBridgeTest, PullAppliesTheLineUpRevisionIdentityAndHeadline) {
    jov::JovProjectWorkspace doc;
    doc.revision = 7;
    doc.source_app = "QuorGameStudio";
    doc.club_override.club_name = "Harbour FC";
    doc.club_override.short_code = "HFC";
    doc.club_override.primary_hex = "#ff0000";
    doc.club_override.accent_hex = "#0000ff";
    doc.squad_lineup.formation = "4-4-2";
    // Three more starters than the squad's eleven places: P10 must land in the last place and the
    // rest must be left out.
    for (int i = 0; i < 14; ++i) {
        jov::SquadStarterSlotSnapshot s;
        s.name = "P" + std::to_string(i);
        s.shirt_number = 5;
        s.overall = 70;
        doc.squad_lineup.starters.push_back(s);
    }
    doc.squad_lineup.starters[0].shirt_number = 0;
    // Ratings are held to the range 40 to 99, so 25 comes out as 40 and the next line's 120 as 99.
    doc.squad_lineup.starters[1].overall = 25;
    doc.squad_lineup.starters[2].overall = 120;
    doc.match_telemetry.match_minute = 0;
    write_file(doc);
    // On the stadium already, so the match-up loads no scene (a new scene drops the old one's headline).
    state.load_template(ProjectTemplate::FootballStadium);
    // The loaded document has no momentum samples, so the studio's three samples and its swing
    // count must both outlive the pull.
    state.features.jov_workspace.match_momentum.samples.resize(3);
    state.features.jov_workspace.match_momentum.swing_count = 5;
    state.features.broadcast_hud.scoreboard_headline = "before";
    state.language = Language::Turkish;

    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(state.services.log.toast_text, "Loaded DUDUDER_IZIVOVEZO_V1 from QuorGameStudio (rev 7)");
    // A reference, so the checks after the second pull read the squad as that pull left it.
    const jov::ClubSquad& home = state.features.lab_home_squad;
    EXPECT_EQ(home.players[0].shirt, 1) << "shirt 0 becomes 1";
    EXPECT_EQ(home.players[1].overall, 40);
    EXPECT_EQ(home.players[2].overall, 99);
    EXPECT_EQ(home.players[10].name, "P10");
    EXPECT_EQ(home.name, "Harbour FC");
    EXPECT_EQ(home.short_code, "HFC");
    EXPECT_FLOAT_EQ(home.kit_color.x, 1.0f);
    EXPECT_FLOAT_EQ(home.gk_kit_color.z, 1.0f);
    EXPECT_EQ(state.features.jov_workspace.tactics_v3.formation, "4-4-2");
    EXPECT_EQ(state.features.jov_workspace.match_momentum.samples.size(), 3u) << "empty samples keep the studio's";
    EXPECT_EQ(state.features.jov_workspace.match_momentum.swing_count, 5u);
    EXPECT_EQ(state.features.broadcast_hud.scoreboard_headline, "before") << "minute 0 without shots";
    ASSERT_TRUE(sync_push_jov_workspace(state));
    // The pull set the studio's counter to the file's 7, and the push counts on from there.
    EXPECT_EQ(read_file().revision, 8u);

    // No starters: the squad and the tactics formation stay; telemetry with shots writes the headline.
    doc.squad_lineup.starters.clear();
    doc.squad_lineup.formation = "5-3-2";
    doc.tactics_v3.formation = "3-4-3";
    doc.match_telemetry.home_shots = 4;
    // The document still says revision 7 while the studio has just pushed 8; the pull accepts the
    // lower number all the same.
    write_file(doc);
    // Copied by value before the pull, since the squad is held by reference and would otherwise be
    // compared with itself.
    const std::string kept = home.players[4].name;
    ASSERT_TRUE(sync_pull_jov_workspace(state, nullptr, false));
    EXPECT_EQ(home.players[4].name, kept);
    EXPECT_EQ(state.features.jov_workspace.tactics_v3.formation, "3-4-3") << "the tactics group's, not the line-up's";
    EXPECT_EQ(state.features.broadcast_hud.scoreboard_headline,
              doc.match_telemetry.format_scoreboard_headline("HFC", state.features.lab_away_squad.short_code));
}

/// The scene's players of a side, in scene order.
std::vector<std::string> player_names(const EditorState& state, std::string_view tag) {
    std::vector<std::string> names;
    for (const Entity& e : state.document.scene.entities)
        if (e.tag == tag) names.push_back(e.name);
    return names;
}

// Two catalogue clubs applied to the stadium: every player is named once by his label, and a studio started again
// that pulls the pushed workspace shows the same names and the venue's away club, not the studio's default one;
// a workspace that already holds the doubled names shows them once.
TEST_F(WorkspaceBridgeTest, CatalogueClubsAreNamedOnceAndComeBackAfterARestart) {
    const jov::JovClubCatalog& catalog = state.features.jov_club_catalog;
    // Both lookups are asserted because their pointers are dereferenced below without another
    // check.
    ASSERT_NE(catalog.find_by_name("Karatepe Yildizlari"), nullptr);
    ASSERT_NE(catalog.find_by_name("Northgate Harriers"), nullptr);
    state.load_template(ProjectTemplate::FootballStadium);
    jov::VenueMatchPresetSnapshot& venue = state.features.jov_workspace.venue_preset;
    // The club names go into the venue group so that the push carries them; a restarted studio
    // finds its away club by the name stored there.
    venue.home_club = "Karatepe Yildizlari";
    venue.away_club = "Northgate Harriers";
    const jov::ClubSquad home = catalog.find_by_name(venue.home_club)->to_club_squad();
    const jov::ClubSquad away = catalog.find_by_name(venue.away_club)->to_club_squad();
    apply_jov_club_matchup(state, home, away, nullptr);
    std::vector<std::string> want_home, want_away;
    // A label is the club's short code and the shirt number, so shirt 9 would read "KRT #9".
    for (const jov::PlayerProfile& p : home.players) want_home.push_back("KRT #" + std::to_string(p.shirt));
    for (const jov::PlayerProfile& p : away.players) want_away.push_back("NGH #" + std::to_string(p.shirt));
    // Cuts the list to eleven names at most. The min keeps resize from padding a shorter list with
    // empty names, so a missing player shows up as a shorter list.
    const auto first_eleven = [](const EditorState& s, std::string_view tag) {
        std::vector<std::string> names = player_names(s, tag);
        names.resize(std::min<std::size_t>(names.size(), 11));
        return names;
    };
    EXPECT_EQ(first_eleven(state, "HomePlayer"), want_home);
    EXPECT_EQ(first_eleven(state, "AwayPlayer"), want_away);
    ASSERT_TRUE(sync_push_jov_workspace(state));

    {
        // A new state shares nothing with the first one but the file, so the clubs it shows must
        // come from the pull.
        EditorState restarted;
        restarted.load_template(ProjectTemplate::FootballStadium);
        ASSERT_TRUE(sync_pull_jov_workspace(restarted, nullptr, true));
        EXPECT_EQ(first_eleven(restarted, "HomePlayer"), want_home);
        EXPECT_EQ(first_eleven(restarted, "AwayPlayer"), want_away);
        EXPECT_EQ(restarted.features.broadcast_hud.home_code, "KRT");
        EXPECT_EQ(restarted.features.broadcast_hud.away_code, "NGH");
        EXPECT_EQ(restarted.features.lab_away_squad.name, "Northgate Harriers");
    }

    // A workspace written before the names were mended holds each label twice: it is shown once.
    jov::JovProjectWorkspace doubled = read_file();
    ASSERT_EQ(doubled.squad_lineup.starters.size(), 11u);
    for (jov::SquadStarterSlotSnapshot& s : doubled.squad_lineup.starters) {
        const std::string label = "KRT #" + std::to_string(s.shirt_number);
        // Confirms that the push saved the label once, so the doubling below is the test's own:
        // "KRT #9" becomes "KRT #9 KRT #9".
        ASSERT_EQ(s.name, label);
        s.name = label + " " + label;
    }
    write_file(doubled);
    // Another fresh studio, so that names mended by an earlier pull cannot hide a doubled one.
    EditorState restarted;
    restarted.load_template(ProjectTemplate::FootballStadium);
    ASSERT_TRUE(sync_pull_jov_workspace(restarted, nullptr, true));
    // Only the home side is checked, as the line-up that was doubled holds the home squad's
    // starters.
    EXPECT_EQ(first_eleven(restarted, "HomePlayer"), want_home);
}

}  // namespace
}  // namespace quor::editor
