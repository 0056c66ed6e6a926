// The cockpit core tabs' rules: the graphics payload and its page script, the frame-cap items, the layer health
// checks, the last build line, the venue rule and the articulation rule, the venue launch's match settings, and the
// gameplay tab's profile, formation, push and pull.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "editor/rules/cockpit_rules.h"
#include "editor/shell/cockpit_operations.h"
#include "engine/project/build_runner.h"
#include "engine/render/render_settings.h"
#include "jov/lab/ball_physics.h"
#include "jov/lab/lab_squads.h"
#include "jov/workspace/graphics_profile_snapshot.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/editor_test_home.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

/// What the page does with a studio script's argument: undo the single-quote escaping, then parse.
std::string page_unescape(std::string_view escaped) {
    std::string out;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // A backslash with nothing after it is kept as it is; without the size check the next read
        // would go past the end of the text.
        if (escaped[i] != '\\' || i + 1 == escaped.size()) {
            out += escaped[i];
            continue;
        }
        // Stepping past the escaped character matters for pairs: a doubled backslash followed by n
        // becomes one backslash and the letter n, not a line break.
        const char next = escaped[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

TEST(CockpitTabs, TheGraphicsPayloadIsCompactSortedAndWidened) {
    jov::GraphicsProfileSnapshot g = jov::GraphicsProfileSnapshot::preset_by_name("broadcast120");
    // 0.35 has no exact float. The nearest one, widened to double, prints as 0.3499999940395355,
    // which is the text expected below; printing 0.35 would mean a different conversion.
    g.sharpening = 0.35f;
    const std::string payload = graphics_profile_payload(g);
    const auto doc = nlohmann::json::parse(payload);
    std::vector<std::string> keys;
    for (const auto& [k, v] : doc.items()) keys.push_back(k);
    // The parsed object hands its keys back sorted whatever their order in the text, so this
    // compares the set of names. The full literal in the next test fixes the order in the text
    // itself.
    EXPECT_EQ(keys, (std::vector<std::string>{"crowdV2", "fxaaEnabled", "grassFeel", "maxFps", "profile",
                                               "renderStyle", "secondaryArticulation", "shadowMapSize",
                                               "shadowQuality", "sharpening", "stadiumHdTextures"}));
    EXPECT_NE(payload.find("\"sharpening\":0.3499999940395355"), std::string::npos) << payload;
    // Holds for this preset because none of its text values contains a space; a profile name with
    // one would put a space in a compact payload too.
    EXPECT_EQ(payload.find(' '), std::string::npos);
    // The JSON types matter to a reader of the payload: the cap must be a whole number and not
    // 120.0, and a switch must be true or false and not 1 or 0.
    EXPECT_TRUE(doc["maxFps"].is_number_integer());
    EXPECT_TRUE(doc["crowdV2"].is_boolean());
}

TEST(CockpitTabs, TheGraphicsPayloadCarriesEveryValueAsHeldAndNoNonFiniteNumber) {
    jov::GraphicsProfileSnapshot g;
    g.profile = "custom";
    g.render_style = "classic";
    g.max_fps = 144;           // not a frame cap the group reads back: sent as held
    g.shadow_quality = "basic";
    g.shadow_map_size = 333;
    g.crowd_v2 = false;
    // JSON has no form for NaN or infinity, and the JSON library would write null in their place.
    // Both are expected as 0.0, so the fields stay numbers.
    g.sharpening = std::numeric_limits<float>::quiet_NaN();
    g.grass_feel = std::numeric_limits<float>::infinity();
    // The switches not set above, such as fxaaEnabled, appear with the snapshot's own default of
    // true, so changing a default changes this literal.
    EXPECT_EQ(graphics_profile_payload(g),
              R"({"crowdV2":false,"fxaaEnabled":true,"grassFeel":0.0,"maxFps":144,"profile":"custom",)"
              R"("renderStyle":"classic","secondaryArticulation":true,"shadowMapSize":333,"shadowQuality":"basic",)"
              R"("sharpening":0.0,"stadiumHdTextures":true})");
    g.sharpening = 1.5f;  // beyond the group's range: sent as held
    g.grass_feel = -0.25f;
    const auto doc = nlohmann::json::parse(graphics_profile_payload(g));
    // 1.5 and -0.25 are exact in binary, so widening the float loses nothing and the comparison
    // can be exact.
    EXPECT_EQ(doc["sharpening"], 1.5);
    EXPECT_EQ(doc["grassFeel"], -0.25);
}

TEST(CockpitTabs, AProfileTextWithQuotesReachesThePageIntact) {
    jov::GraphicsProfileSnapshot g;
    // Mixes the characters that either layer of escaping treats specially: quotes of both kinds, a
    // backslash, a line feed and a carriage return, plus a letter outside ASCII.
    g.profile = "it's \"high\"\\ \n\r é";
    const std::string payload = graphics_profile_payload(g);
    const std::string script = lab::studio_control_script("apply_graphics_profile", payload);
    const std::string head =
        "window.QuorJOV && window.QuorJOV.studioControl && window.QuorJOV.studioControl.execute("
        "'apply_graphics_profile', JSON.parse('";
    // A search limited to position 0 is a starts-with test. It has to stop the test on failure,
    // because the cut below subtracts the length of this head and the four characters of the tail.
    ASSERT_EQ(script.rfind(head, 0), 0u);
    ASSERT_EQ(script.substr(script.size() - 4), "'));");
    // What remains is the script's string literal between its two single quotes, still escaped.
    const std::string inside = script.substr(head.size(), script.size() - head.size() - 4);
    // No unescaped single quote can end the script's string early.
    for (std::size_t i = 0; i < inside.size(); ++i)
        if (inside[i] == '\'') { EXPECT_EQ(inside[i - 1], '\\') << i; }
    // Undoes one layer at a time. The profile's line feed is two characters in the JSON text, and
    // the script's escaping doubles the backslash to make three. The page's unescape gives two
    // back, and only the JSON parser turns them into a line feed again.
    EXPECT_EQ(page_unescape(inside), payload);
    EXPECT_EQ(nlohmann::json::parse(page_unescape(inside))["profile"], g.profile);

    // The backslash itself must be escaped as well, otherwise the page would join it with the
    // following character. Letters outside ASCII pass through unchanged.
    const std::pair<std::string, std::string> rows[] = {
        {"", ""}, {"a'b", "a\\'b"}, {"a\"b", "a\\\"b"}, {"a\\b", "a\\\\b"}, {"a\nb\rc", "a\\nb\\rc"}, {"é€", "é€"}};
    for (const auto& [in, out] : rows) EXPECT_EQ(lab::escape_single_quoted(in), out);
}

TEST(CockpitTabs, FrameCapItems) {
    // The caps 0, 30, 60, 90 and 120 have items 0 to 4. A value that is not in the list takes the
    // last item and not the nearest one: 45 gives 4, although 30 is item 1 and 60 is item 2.
    const std::pair<std::uint32_t, std::size_t> rows[] = {{0, 0}, {30, 1}, {60, 2}, {90, 3}, {120, 4}, {144, 4}, {45, 4}};
    for (const auto& [fps, item] : rows) EXPECT_EQ(fps_cap_item(fps), item) << fps;
}

TEST(CockpitTabs, LayerHealthChecksNeverThrow) {
    // An empty root has nothing to look in, so all four checks are false.
    const LayerHealth none = layer_health("");
    EXPECT_FALSE(none.client_page || none.engine_module || none.plugin_manifest || none.native_build);

    const fs::path root = testing::test_home() / "cockpit-health";
    // Clears what an interrupted run may have left behind, so the checks see the files made here.
    // Removing a folder that does not exist is not an error.
    fs::remove_all(root);
    fs::create_directories(root / "client" / "dist");
    fs::create_directories(root / "assets" / "public" / "engine");
    fs::create_directories(root / "plugins");
    // The build folder stays empty, and the native build check is still true below: the folder
    // being there is enough.
    fs::create_directories(root / "build");
    std::ofstream(root / "client" / "dist" / "index.html") << "<html></html>";
    std::ofstream(root / "plugins" / "quor-jov.quorplugin.json") << "{}";
    {
        // The stream lives in its own block so that it is closed, and its bytes written out,
        // before the health check reads the file size.
        std::ofstream wasm(root / "assets" / "public" / "engine" / std::string(kEngineModuleFile), std::ios::binary);
        // 2 x 1048576 + 524288 is 2621440 bytes, or exactly 2.5 MiB, so the size below can be
        // compared without a tolerance.
        wasm << std::string(2 * 1048576 + 524288, '\0');
    }
    const LayerHealth all = layer_health(root.string());
    EXPECT_TRUE(all.client_page && all.engine_module && all.plugin_manifest && all.native_build);
    EXPECT_DOUBLE_EQ(all.engine_module_mib, 2.5);

    // A root that is a file: every check meets a file-system error and counts as false.
    const fs::path file = root / "client" / "dist" / "index.html";
    // Paths below a plain file cannot be opened as folders. The call must turn that error into
    // false, since an exception would fail the test before the next line.
    const LayerHealth broken = layer_health(file.string());
    EXPECT_FALSE(broken.client_page || broken.engine_module || broken.plugin_manifest || broken.native_build);
    fs::remove_all(root);
}

TEST(CockpitTabs, TheLastBuildLineShowsItsOutcome) {
    ProjectBuildCompletion build;
    build.kind = ProjectBuildKind::NativeCmake;
    build.exit_code = 2;
    // The time is shown with one decimal, here as 3.4s.
    build.elapsed_sec = 3.4;
    // The label comes from the same function the line uses, so renaming a build kind does not
    // break the test; the mark, exit code, time and colour are what it checks.
    const std::string label = project_build_kind_label(ProjectBuildKind::NativeCmake, false);
    EXPECT_EQ(last_build_line(build, Language::English),
              (lab::StatusLine{"✗ " + label + " (exit 2 · 3.4s)", {1.0f, 0.42f, 0.42f, 1.0f}}));
    // The exit code is the one thing that changes, and it alone switches the mark from cross to
    // tick and the colour from red to green.
    build.exit_code = 0;
    EXPECT_EQ(last_build_line(build, Language::English),
              (lab::StatusLine{"✓ " + label + " (exit 0 · 3.4s)", {0.34f, 0.96f, 0.66f, 1.0f}}));
}

TEST(CockpitTabs, OnlyTheTurfCourtCountsAsTurf) {
    // The comparison is exact: different capitals or an empty venue do not count as turf.
    const std::pair<const char*, bool> rows[] = {{"turf-court", true}, {"stadium", false}, {"Turf-Court", false}, {"", false}};
    for (const auto& [venue, turf] : rows) {
        jov::VenueMatchPresetSnapshot v;
        v.venue = venue;
        EXPECT_EQ(venue_is_turf(v), turf) << venue;
    }
}

TEST(CockpitTabs, TheArticulationRuleOverwritesTheIntensity) {
    EditorState state;
    struct Row {
        bool plugin;
        bool profile_switch;
        bool enabled;
        float intensity;
    };
    // Articulation is enabled when both the plugin and the profile switch are on. The intensity
    // follows the plugin alone, so in the second row it is 1.0 while articulation is off.
    const Row rows[] = {{true, true, true, 1.0f}, {true, false, false, 1.0f}, {false, true, false, 0.0f}};
    for (const Row& row : rows) {
        // The row means nothing if the manager refuses the change, for example for an unknown
        // plugin id, so a refusal stops the test.
        ASSERT_TRUE(state.plugins.manager.set_enabled(kArticulationPluginId, row.plugin));
        state.features.jov_workspace.graphics_profile.secondary_articulation = row.profile_switch;
        RenderSettings settings;
        settings.articulation_intensity = 1.4f;  // the rig slider's value lasts until the next call
        apply_articulation_rule(state, &settings);
        EXPECT_EQ(settings.articulation_enabled, row.enabled);
        EXPECT_EQ(settings.articulation_intensity, row.intensity);
    }
    apply_articulation_rule(state, nullptr);  // nothing to change
}

TEST(CockpitTabs, TheVenueLaunchSetsTheBallModelAndTheMindScale) {
    struct Row {
        bool aero;
        bool mind;
        std::string_view model;
        float scale;
    };
    // All four combinations, so a link between the two switches would show: the aero switch picks
    // the ball model and the mind switch picks the scale.
    const Row rows[] = {{true, false, "realistic", 0.0f}, {false, true, "classic", 1.0f},
                        {true, true, "realistic", 1.0f}, {false, false, "classic", 0.0f}};
    for (const Row& row : rows) {
        jov::VenueMatchPresetSnapshot venue;
        venue.v3_aero_ball = row.aero;
        venue.v3_mind_signals = row.mind;
        jov::BallPhysicsConfig ball;
        ball.model = row.aero ? 1 : 0;  // the opposite of what the venue asks for
        jov::AiDecisionWeights ai;
        ai.mind_influence_scale = 1.4f;  // a value set with the gameplay tab's slider
        // Copied before the call. Afterwards the new model is written into this copy, so comparing
        // the whole record proves that the other fields kept their values.
        jov::BallPhysicsConfig before = ball;
        apply_venue_match_settings(venue, ball, ai);
        EXPECT_EQ(jov::ball_flight_model_id(ball.model), row.model) << row.aero;
        EXPECT_EQ(ai.mind_influence_scale, row.scale) << row.mind;
        before.model = ball.model;
        EXPECT_EQ(ball, before);  // nothing but the switch changes
        // Checks one of the other weights against a fresh default, so the launch may not swap in a
        // different set of weights along with the scale.
        EXPECT_EQ(ai.shot_base_bias, jov::AiDecisionWeights{}.shot_base_bias);
    }
}

class GameplayTab : public testing::LabPageTest {
protected:
    // The lab is built over the fixture's features, so an action on it can be checked directly in
    // features->jov_workspace.
    GameplayLab gameplay() { return gameplay_lab(*features); }
};

TEST_F(GameplayTab, AProfileButtonReplacesTheWholeDribblingRecord) {
    // The fixed count keeps the loop from passing on an empty list and makes an added profile show
    // up here.
    ASSERT_EQ(gameplay_dribbling_profiles().size(), 5u);
    for (const std::string_view id : gameplay_dribbling_profiles()) {
        GameplayLab g = gameplay();
        // Two hand-set values stand for the user's own tuning. If a profile wrote only some of its
        // fields, one of these could survive and the comparison of the whole record would fail.
        g.dribbling.sprint_ball_offset = 2.2f;
        g.dribbling.tether_spring = 9.0f;
        choose_dribbling_profile(g, id);
        EXPECT_EQ(features->jov_workspace.dribbling, jov::DribblingTuningSnapshot::preset_by_id(id)) << id;
        EXPECT_EQ(features->jov_workspace.dribbling.profile_id, id);
    }
}

TEST_F(GameplayTab, AFormationRebuildsTheLineupFromTheHomeSquadEvenWhenUnchanged) {
    // The home squad gets a club name and a player name of its own, so finding both in the lineup
    // later proves that it was read from this squad.
    features->lab_home_squad.name = "Harbour FC";
    features->lab_home_squad.players[3].name = "Deniz Kaya";
    const std::vector<std::string_view> formations(gameplay_formations().begin(), gameplay_formations().end());
    EXPECT_EQ(formations, (std::vector<std::string_view>{"4-3-3", "4-4-2", "4-2-3-1", "3-5-2", "3-4-3"}));
    auto& ws = features->jov_workspace;
    // 4-4-2 is chosen twice in a row. The second press finds the formation already set and must
    // still rebuild, since the loop has moved a starter and renamed the team in between.
    for (const std::string_view formation : {"4-4-2", "4-4-2", "3-4-3", "4-2-3-1"}) {
        // A hand-moved starter and a foreign team name are replaced whatever the formation was.
        if (!ws.squad_lineup.starters.empty()) ws.squad_lineup.starters[3].x_norm = 0.99f;
        ws.squad_lineup.team_name = "Other";
        GameplayLab g = gameplay();
        choose_formation(g, formation);
        EXPECT_EQ(ws.tactics_v3.formation, formation);
        EXPECT_EQ(ws.squad_lineup, jov::SquadLineupSnapshot::from_club_squad(features->lab_home_squad, formation))
            << formation;
        // Stops the test unless there are eleven starters, because the checks below read index 3.
        ASSERT_EQ(ws.squad_lineup.starters.size(), 11u);
        EXPECT_EQ(ws.squad_lineup.team_name, "Harbour FC");
        EXPECT_EQ(ws.squad_lineup.starters[3].name, "Deniz Kaya");
        // Starter 3 was moved to 0.99 whenever a lineup was already there; the value must return
        // to the formation's own position for that slot.
        EXPECT_EQ(ws.squad_lineup.starters[3].x_norm, jov::SquadLineupSnapshot::formation_slots_norm(formation)[3].first);
    }
}

TEST_F(GameplayTab, ThePushQueuesThePullCommandWhateverTheSaveDidAndReportsTheRevisionAfterIt) {
    struct Row {
        bool save_ok;
        bool shown;
        bool turkish;
        std::string_view text;
    };
    // A failed push shows no revision and no time. The game being shown or hidden does not affect
    // the text, only whether a script runs.
    const Row rows[] = {
        {true, true, false, "✓ Gameplay/Tactics pushed live (rev 7 · 09:05:03)"},
        {true, false, true, "✓ Oynanış/Taktik canlı oyuna gönderildi (rev 7 · 09:05:03)"},
        {false, true, false, "✗ Push failed"},
        {false, false, true, "✗ Gönderim başarısız"},
    };
    for (const Row& row : rows) {
        testing::RecordedLink recorded;
        recorded.save_ok = row.save_ok;
        recorded.game_shown = row.shown;
        // Starts at 6 and becomes 7 inside a successful save. The expected "rev 7" shows that the
        // status reads the number after the save; a value taken before it would print 6.
        std::uint32_t revision = 6;
        lab::LabLiveLink link = recorded.link();
        // Replaces the recorder's own save so that this one can raise the revision. It has to
        // count the save itself, or the check on recorded.saves would fail.
        link.push_workspace = [&] {
            ++recorded.saves;
            if (row.save_ok) ++revision;
            return row.save_ok;
        };
        const lab::LabStatus status = push_gameplay_live(link, revision, language_of(row.turkish));
        EXPECT_EQ(status.ok, row.save_ok);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(recorded.saves, 1);
        // One command is queued in all four rows, including the two where the save failed.
        ASSERT_EQ(recorded.commands.size(), 1u);
        EXPECT_EQ(recorded.commands[0], (std::pair<std::string, std::string>{"pull_workspace", "{}"}));
        // The queued command is there in either case; the page script is an addition that runs
        // when the game is on screen.
        if (row.shown) {
            ASSERT_EQ(recorded.scripts.size(), 1u);
            EXPECT_EQ(recorded.scripts[0], "window.QuorJOV && window.QuorJOV.studioControl && "
                                           "window.QuorJOV.studioControl.execute('pull_workspace', {});");
        } else {
            EXPECT_TRUE(recorded.scripts.empty());
        }
    }
}

TEST_F(GameplayTab, ThePullStatusSaysWhatCameBackOrWhyNothingDid) {
    struct Row {
        bool pulled;
        // An empty refusal means that no reason was given, and the status falls back to its
        // general message that no saved workspace was found.
        lab::LabText refusal;
        bool turkish;
        std::string_view text;
        bool ok;
    };
    const lab::LabText too_large{"QuorJOV workspace not loaded: the file is larger than 131072 bytes",
                                 "QuorJOV çalışma alanı okunmadı: dosya 131072 bayttan büyük"};
    const Row rows[] = {
        {true, {}, false, "✓ Pulled QuorJOV settings (rev 41 · 09:05:03)", true},
        {true, {}, true, "✓ QuorJOV ayarları çekildi (rev 41 · 09:05:03)", true},
        {false, {}, false, "✗ No saved workspace found", false},
        {false, {}, true, "✗ Kayıtlı çalışma alanı bulunamadı", false},
        {false, too_large, false, "✗ QuorJOV workspace not loaded: the file is larger than 131072 bytes", false},
        {false, too_large, true, "✗ QuorJOV çalışma alanı okunmadı: dosya 131072 bayttan büyük", false},
    };
    for (const Row& row : rows) {
        // Revision 41 is passed in all rows, but the text shows it only for a successful pull.
        const lab::LabStatus status = gameplay_pull_status(row.pulled, 41, row.refusal, language_of(row.turkish));
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(status.ok, row.ok);
        // Either way the status holds the message in both languages, the refusal's reason in each.
        EXPECT_EQ(row.turkish ? status.text_tr : status.text_en, row.text);
        // The two texts must differ, so one language cannot simply be copied into both.
        EXPECT_NE(status.text_en, status.text_tr);
    }
}

}  // namespace
}  // namespace quor::editor
