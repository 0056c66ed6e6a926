// The Tactics & NavGrid tab's rules without a window: the heat panel's drawing, the match and grid lines, the
// navigation bake and agents, the formation and mentality choices, the exports, the stamp brush and the inventory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/rules/tactics_nav_rules.h"
#include "engine/gameplay/inventory.h"
#include "engine/gameplay/navigation.h"
#include "engine/gameplay/net_snapshot.h"
#include "jov/match/match_analytics.h"
#include "jov/match/tactics_simulator.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Drives the tab's rules directly and reads their results from returned text, recorded draw
// commands, the changed editor state and the last toast. The first two cases build their own small
// inputs; the rest share a fixture that gives each of them a cleared EditorState. The rule
// functions take just the parts of that state they work on, such as the document, services and
// viewport. Navigation has an order to keep: a grid must be baked before a route can be found, and
// adding an agent bakes when needed. Toasts overwrite each other, so a check must follow its
// action at once.
TEST(TacticsNavHeatPanel, DrawsOnlyWarmCellsInTheirColours) {
    struct ColourRow {
        float heat;
        std::uint8_t r, g, b;
    };
    // R = 255 clamp(2h), G = 235 clamp(1 - 2|h - 0.5|), B = 240 clamp(1 - 1.8h), each truncated.
    for (const ColourRow row : {ColourRow{0.08f, 40, 37, 205}, ColourRow{0.75f, 255, 117, 0}, ColourRow{0.5f, 255, 235, 24},
                                ColourRow{1.0f, 255, 0, 0}}) {
        // Truncation shows in the first row: at 0.08 red is 255 * 0.16 = 40.8, giving 40, green is
        // 235 * 0.16 = 37.6, giving 37, and blue is 240 * 0.856 = 205.44, giving 205. At 0.75 the
        // blue term is negative and clamps to 0. The alpha is the same for all heats.
        const HeatCellColour c = heat_panel_colour(row.heat);
        EXPECT_EQ(c.r, row.r) << row.heat;
        EXPECT_EQ(c.g, row.g) << row.heat;
        EXPECT_EQ(c.b, row.b) << row.heat;
        EXPECT_EQ(c.a, 195);
    }

    // An empty grid: the background, the outline and the halfway line only.
    jov::JovMatchAnalytics analytics;
    // The sink keeps the draw calls as a list, so the picture can be checked by order, shape and
    // colour without a window.
    RecordingDrawSink empty;
    draw_heat_panel(empty, Vec2{10.0f, 20.0f}, analytics);
    // The indexing below needs these three commands, so a wrong count ends the case here.
    ASSERT_EQ(empty.commands().size(), 3u);
    EXPECT_EQ(empty.commands()[0].op, DrawOp::RectFilled);
    EXPECT_EQ(empty.commands()[0].colour, (Rgba8{10, 32, 22, 240}));
    // The panel is 252 by 68: from the origin (10, 20) the far corner is (262, 88), and the
    // halfway line stands at 10 + 126 = 136. An origin other than zero shows that it is added to
    // each point.
    EXPECT_EQ(empty.commands()[0].points[1], (Vec2{262.0f, 88.0f}));
    EXPECT_EQ(empty.commands()[1].op, DrawOp::Rect);
    EXPECT_EQ(empty.commands()[1].colour, (Rgba8{90, 210, 145, 180}));
    EXPECT_EQ(empty.commands()[2].op, DrawOp::Line);
    EXPECT_EQ(empty.commands()[2].points[0], (Vec2{136.0f, 20.0f}));
    EXPECT_EQ(empty.commands()[2].points[1], (Vec2{136.0f, 88.0f}));

    // Three cells: the hottest one, one at the threshold, one just under it (skipped).
    analytics.max_heat = 100.0f;
    // Cells are stored row by row, 21 columns to a row and 14 rows. Column 20, row 13 is index 20
    // + 273 = 293, the last of 294, so the two warm cells sit in opposite corners.
    analytics.heat[0 + 21 * 0] = 100.0f;   // column 0, row 0
    analytics.heat[20 + 21 * 13] = 8.0f;   // column 20, row 13: 0.08
    // 7.9 of a maximum of 100 is 0.079. Heat is compared as a share of max_heat, not as a raw
    // value.
    analytics.heat[5 + 21 * 2] = 7.9f;     // under 0.08
    RecordingDrawSink warm;
    draw_heat_panel(warm, Vec2{0.0f, 0.0f}, analytics);
    // Three fixed commands plus two cells. The cells come right after the background, so the
    // outline and the halfway line are painted over them.
    ASSERT_EQ(warm.commands().size(), 5u);
    const DrawCommand& hot = warm.commands()[1];
    EXPECT_EQ(hot.colour, (Rgba8{255, 0, 0, 195}));
    EXPECT_EQ(hot.points[0], (Vec2{0.0f, 0.0f}));
    // A cell is 252 / 21 = 12 wide and 68 / 14, about 4.86, high. Both sizes get half a pixel
    // more, so a cell overlaps its neighbour a little.
    EXPECT_FLOAT_EQ(hot.points[1].x, 12.5f);
    EXPECT_FLOAT_EQ(hot.points[1].y, 68.0f / 14.0f + 0.5f);
    const DrawCommand& corner = warm.commands()[2];
    // The position uses the plain cell size without the extra half pixel: 20 * 12 = 240 across and
    // 13 * 68 / 14, about 63.1, down. Otherwise the error would grow with each column.
    EXPECT_FLOAT_EQ(corner.points[0].x, 240.0f);
    EXPECT_FLOAT_EQ(corner.points[0].y, 13.0f * 68.0f / 14.0f);
}

TEST(TacticsNavLines, ShowTheirNumbers) {
    NavGrid2D grid;
    EXPECT_EQ(nav_grid_line(grid, Language::English), "Not baked yet");
    grid.width = 96;
    // A width alone does not make a baked grid; the height must be above zero too.
    grid.height = 0;
    EXPECT_EQ(nav_grid_line(grid, Language::Turkish), "Not baked yet");
    grid.height = 96;
    grid.last_report.obstacles = 7;
    grid.last_report.blocked_cells = 123;
    EXPECT_EQ(nav_grid_line(grid, Language::English), "96x96 | Obstacles: 7 | Blocked: 123");

    struct NetRow {
        std::uint32_t sequence;
        std::uint64_t bytes, full;
        float pct;
    };
    // The saving is 100 * (1 - sent / full): 50 of 200 bytes saves 75 percent. Without a full size
    // there is nothing to divide by and the result is 0. A packet larger than the full one, 300
    // against 200, would give -50 and is held at 0.
    for (const NetRow row : {NetRow{3, 100, 0, 0.0f}, NetRow{3, 300, 200, 0.0f}, NetRow{3, 50, 200, 75.0f},
                             NetRow{3, 200, 200, 0.0f}}) {
        NetSnapshotPacker packer;
        packer.sequence = row.sequence;
        packer.last_bytes = row.bytes;
        packer.last_full_bytes = row.full;
        EXPECT_FLOAT_EQ(net_sync_saved_pct(packer), row.pct) << row.bytes << "/" << row.full;
    }

    EXPECT_EQ(inventory_title(3, 450, Language::English), "Inventory (3 items | 450 credits)");
    EXPECT_EQ(inventory_title(3, 450, Language::Turkish), "Envanter (3 adet | 450 kredi)");
    InventoryItem kit = InventoryStore::make_catalog_item("repair_kit", 2);
    const std::string en = inventory_button_label(kit, Language::English);
    // The tail from ## on is built from the catalog id, not the shown name, so it stays the same
    // when the language changes.
    EXPECT_EQ(en, kit.name_en + " x2##use_repair_kit");
    EXPECT_EQ(inventory_button_label(kit, Language::Turkish), kit.name_tr + " x2##use_repair_kit");
    // 200 characters already exceed the 95 that fit before the terminating zero, so the count and
    // the id tail are cut away with the rest of the name.
    kit.name_en = std::string(200, 'n');
    EXPECT_EQ(inventory_button_label(kit, Language::English).size(), 95u) << "cut to the 96-byte buffer";

    jov::JovTacticsSimulator sim;
    sim.overlay.home_passes = 12;
    sim.overlay.away_passes = 9;
    sim.overlay.home_shots = 3;
    sim.overlay.away_shots = 1;
    sim.analytics.home_xg = 0.456f;
    sim.analytics.away_xg = 0.1f;
    sim.analytics.home_possession_sec = 30.0f;
    sim.analytics.away_possession_sec = 10.0f;
    // Possession is each side's part of the summed seconds: 30 / (30 + 10) = 75%. The xG values
    // round to two decimals, so 0.456 shows as 0.46.
    EXPECT_EQ(match_stats_line(sim), "Passes: 12 - 9 | Shots: 3 - 1 | xG: 0.46 - 0.10 | Poss: 75% - 25%");
    // Nothing has touched the stamina here; a new simulator starts both teams at full strength.
    EXPECT_EQ(stamina_line(sim), "Stamina: Home 100% | Away 100%");
}

// Holds one EditorState per test; googletest builds a new fixture object for each case, so nothing
// carries over between them.
class TacticsNav : public ::testing::Test {
protected:
    // Removes whatever a new EditorState may start with. The cases rely on this: an empty undo
    // list makes the step counts exact, an unbaked grid shows who bakes it, and gizmos turned off
    // make it visible when a rule turns them on.
    void SetUp() override {
        (void)testing::test_home();
        s.language = Language::English;
        s.document.scene.clear();
        s.document.selected_entity.reset();
        forget_undo_steps(s.document);
        s.services.nav_grid = NavGrid2D{};
        s.viewport.camera.target = DVec3{0.0, 0.0, 0.0};
        s.viewport.show_debug_gizmos = false;
    }
    // The entity gets a position but no navigation component. A case that needs an agent adds one
    // itself or lets the rule under test do it.
    std::uint64_t spawn_at(const DVec3& p) {
        Transform64 at;
        at.position = p;
        return s.document.scene.spawn("Agent", at);
    }
    EditorState s;
};

TEST_F(TacticsNav, AddingAnAgentBakesFirstAndRoutesTheSelection) {
    // No selection: the grid is baked all the same, then the hint.
    EXPECT_FALSE(add_nav_agent_and_route(s.document, s.services, s.viewport, s.language));
    // The call returned false, yet the grid is baked: baking comes before the selection is looked
    // at. It is not an edit of the document, so no undo step appears.
    EXPECT_TRUE(s.services.nav_grid.baked());
    EXPECT_EQ(s.services.log.toast_text, "Select an entity first!");
    EXPECT_FALSE(can_undo(s.document));
    s.language = Language::Turkish;
    EXPECT_FALSE(add_nav_agent_and_route(s.document, s.services, s.viewport, s.language));
    EXPECT_EQ(s.services.log.toast_text, "\xC3\x96nce bir entity se\xC3\xA7in!");
    s.language = Language::English;

    // A selection whose entity is gone: nothing at all.
    s.document.selected_entity = 999;
    // Clearing the old toast first lets the empty text below prove that no new message was shown.
    s.services.log.toast_text.clear();
    EXPECT_FALSE(add_nav_agent_and_route(s.document, s.services, s.viewport, s.language));
    EXPECT_TRUE(s.services.log.toast_text.empty());
    EXPECT_FALSE(can_undo(s.document));

    const std::uint64_t id = spawn_at(DVec3{4.0, 1.0, 6.0});
    s.document.selected_entity = id;
    ASSERT_TRUE(add_nav_agent_and_route(s.document, s.services, s.viewport, s.language));
    const NavAgentComponent& agent = *s.document.scene.get(id)->nav_agent;
    // The new agent's goal lies at the entity's own height of 1.0, and the start anchor is the
    // place where the entity stood when it was added.
    EXPECT_EQ(agent.goal, (DVec3{30.0, 1.0, -12.0}));
    EXPECT_EQ(agent.start_anchor, (DVec3{4.0, 1.0, 6.0}));
    EXPECT_FLOAT_EQ(agent.speed_mps, 7.5f);
    EXPECT_FLOAT_EQ(agent.arrival_radius_m, 1.35f);
    EXPECT_TRUE(agent.active);
    EXPECT_TRUE(agent.loop_patrol);
    // The agent heads for waypoint 1 at once, so a path with fewer than two points would leave
    // that index outside it.
    ASSERT_GE(agent.path.size(), 2u);
    EXPECT_EQ(agent.path_index, 1u);
    EXPECT_TRUE(s.viewport.show_debug_gizmos);
    EXPECT_EQ(s.services.log.toast_text, "A* Path: " + std::to_string(agent.path.size()) + " smoothed waypoints");
    // Adding the component and routing it count as one step, so a single undo takes back the whole
    // action. The two refused calls before it left none.
    EXPECT_EQ(undo_steps(s.document), 1u);

    // An existing agent keeps its goal and speed and is woken up.
    NavAgentComponent& own = *s.document.scene.get(id)->nav_agent;
    own.goal = DVec3{-20.0, 1.0, 6.0};
    own.speed_mps = 3.0f;
    own.active = false;
    ASSERT_TRUE(add_nav_agent_and_route(s.document, s.services, s.viewport, s.language));
    // The call must fill in default values just for an agent it creates. This reference was taken
    // before the call, so the check also counts on the component being changed in place and not
    // replaced.
    EXPECT_EQ(own.goal, (DVec3{-20.0, 1.0, 6.0}));
    EXPECT_FLOAT_EQ(own.speed_mps, 3.0f);
    EXPECT_TRUE(own.active);
}

TEST_F(TacticsNav, BakingRoutesEveryAgentAndGoalEditsRouteOnlyOnABakedGrid) {
    const std::uint64_t a = spawn_at(DVec3{0.0, 0.0, 0.0});
    const std::uint64_t b = spawn_at(DVec3{10.0, 0.0, 10.0});
    const std::uint64_t here = spawn_at(DVec3{-5.0, 0.0, -5.0});
    for (const std::uint64_t id : {a, b, here}) {
        NavAgentComponent agent;
        // The third agent's goal is its own position, so it has no way to go. It is left out of
        // the path checks after the bake and serves below for the failed route.
        agent.goal = id == here ? DVec3{-5.0, 0.0, -5.0} : DVec3{30.0, 0.0, -20.0};
        agent.active = id != b;  // inactive and hidden agents are routed too
        s.document.scene.get(id)->nav_agent = agent;
    }
    s.document.scene.get(b)->visible = false;

    // Before any bake a goal edit writes both values and routes nothing.
    Entity& first = *s.document.scene.get(a);
    // The two values become the goal's x and z. Both are exact in a float, so they can be compared
    // with double constants directly.
    set_nav_agent_goal(s.services.nav_grid, first, 12.25f, -3.5f);
    EXPECT_EQ(first.nav_agent->goal, (DVec3{12.25, 0.0, -3.5}));
    EXPECT_TRUE(first.nav_agent->path.empty());

    bake_nav_grid_and_reroute(s.document, s.services, s.viewport);
    const NavGrid2D& grid = s.services.nav_grid;
    ASSERT_TRUE(grid.baked());
    // The expected text is put together from the grid's own report, so the case does not depend on
    // the size or obstacle count that a bake gives.
    EXPECT_EQ(s.services.log.toast_text, "NavGrid2D baked: " + std::to_string(grid.width) + "x" + std::to_string(grid.height) +
                                             " (" + std::to_string(grid.last_report.obstacles) + " obstacles)");
    for (const std::uint64_t id : {a, b}) {
        const NavAgentComponent& agent = *s.document.scene.get(id)->nav_agent;
        EXPECT_GE(agent.path.size(), 2u) << id;
        EXPECT_EQ(agent.path_index, 1u) << id;
    }
    // A route that cannot be found leaves an empty path at waypoint 0 (here: asked of a grid never baked).
    Entity& stay = *s.document.scene.get(here);
    // A leftover index from an older route; without a reset it would point past the end of the
    // emptied path.
    stay.nav_agent->path_index = 5;
    reroute_nav_agent(NavGrid2D{}, stay);
    EXPECT_TRUE(stay.nav_agent->path.empty());
    EXPECT_EQ(stay.nav_agent->path_index, 0u);

    // On the baked grid a goal edit routes again, toward the new goal; the goal's height stays.
    first.nav_agent->goal.y = 2.0;
    // 24.1 has no exact float form, so the expected z is the widened float, not the double 24.1.
    // The goal's y was set to 2.0 beforehand to show that an edit of x and z leaves it alone.
    set_nav_agent_goal(grid, first, -30.0f, 24.1f);
    EXPECT_EQ(first.nav_agent->goal, (DVec3{-30.0, 2.0, static_cast<double>(24.1f)}));
    ASSERT_FALSE(first.nav_agent->path.empty());
    // The path may end a little off the exact goal, hence the tolerance of 2. The old goal at x =
    // 12.25 lies far outside it, so a route that was not renewed fails here.
    EXPECT_NEAR(first.nav_agent->path.back().x, -30.0, 2.0);
}

TEST_F(TacticsNav, FormationsAreCommentedAndMentalitiesAreNot) {
    s.features.match_clock = 754.0;
    // The log may already hold entries, so the checks count from here instead of from zero.
    const std::size_t before = s.features.commentary.entries.size();
    // The flag picks the side: false is away, true is home. The formation is stored, announced in
    // a toast and logged at the current match clock.
    choose_formation(s.features, s.services, false, 2);
    EXPECT_EQ(s.features.tactics_sim.away_formation, 2);
    EXPECT_EQ(s.services.log.toast_text, "Away -> " + std::string(jov::jov_formation_label(2)));
    ASSERT_EQ(s.features.commentary.entries.size(), before + 1);
    EXPECT_DOUBLE_EQ(s.features.commentary.entries.back().clock_sec, 754.0);
    choose_formation(s.features, s.services, true, 1);
    EXPECT_EQ(s.services.log.toast_text, "Home -> " + std::string(jov::jov_formation_label(1)));
    choose_mentality(s.features, s.services, true, 3);
    EXPECT_EQ(s.features.tactics_sim.home_mentality, 3);
    EXPECT_EQ(s.services.log.toast_text, "Home Mentality -> " + std::string(jov::jov_mentality_label(3)));
    choose_mentality(s.features, s.services, false, 0);
    EXPECT_EQ(s.services.log.toast_text, "Away Mentality -> " + std::string(jov::jov_mentality_label(0)));
    // Four choices were made but the log grew by two: the formations are in it and the mentalities
    // are not.
    EXPECT_EQ(s.features.commentary.entries.size(), before + 2);

    // The score and the clock, still at 754, are both away from zero, so the reset has something
    // to clear.
    s.features.match_score = MatchScore{3, 2};
    kickoff_reset(s.features, s.services);
    EXPECT_EQ(s.features.match_clock, 0.0);
    EXPECT_EQ(s.features.match_score.home, 0);
    EXPECT_EQ(s.features.match_score.away, 0);
    EXPECT_EQ(s.services.log.toast_text, "Match reset to Kickoff 0 - 0");

    // All players start tired, so the 100% for both teams below can come only from the
    // substitution.
    s.features.tactics_sim.stamina.fill(0.4f);
    s.language = Language::Turkish;
    fresh_subs(s.features, s.services, s.language);
    EXPECT_EQ(stamina_line(s.features.tactics_sim), "Stamina: Home 100% | Away 100%");
    EXPECT_EQ(s.services.log.toast_text, "5 Taze Oyuncu De\xC4\x9Fi\xC5\x9Fikli\xC4\x9Fi -> %100 Dayan\xC4\xB1kl\xC4\xB1l\xC4\xB1k!");
}

TEST_F(TacticsNav, ExportsWriteBesideTheExportFolder) {
    const std::filesystem::path root = testing::test_home() / "tactics_exports" / "Exports";
    std::filesystem::create_directories(root);
    s.session.export_dir = root;
    // Puts at least one entry into the commentary before it is exported.
    choose_formation(s.features, s.services, true, 1);
    ASSERT_TRUE(export_tab_match_analytics(s.features, s.services, s.session));
    EXPECT_EQ(s.services.log.toast_text, "JOV Analytics JSON saved: jov2027_match_report.json");
    ASSERT_TRUE(export_tab_commentary_log(s.features, s.services, s.session));
    EXPECT_EQ(s.services.log.toast_text,
              "JOV Commentary Log JSON saved (" + std::to_string(s.features.commentary.entries.size()) + " events)");
    for (const char* file : {"jov2027_match_report.json", "jov2027_commentary_log.json"}) {
        // The reports go to an Analytics folder beside Exports, not inside it, so the path starts
        // from the parent.
        std::ifstream in(root.parent_path() / "Analytics" / file);
        std::stringstream text;
        text << in.rdbuf();
        // An empty text is not valid JSON, so this also fails when the file is missing or nothing
        // was written to it.
        EXPECT_TRUE(nlohmann::json::accept(text.str())) << file;
    }
    // A folder that cannot be made: the failure is told, not hidden.
    const std::filesystem::path blocked = testing::test_home() / "tactics_blocked";
    // The temporary stream closes at the end of this statement, so a plain file already stands at
    // this path when the export runs. No folder can be made below it.
    std::ofstream(blocked) << "a file where the folder would go";
    s.session.export_dir = blocked / "Exports";
    s.services.log.toast_text.clear();
    EXPECT_FALSE(export_tab_commentary_log(s.features, s.services, s.session));
    EXPECT_EQ(s.services.log.toast_text.rfind("Commentary export error: ", 0), 0u) << s.services.log.toast_text;
}

TEST_F(TacticsNav, StampKindsTurnTheSculptBrushOffAndCratesStack) {
    struct Row {
        std::uint8_t kind;
        bool sculpt_stays;
    };
    // Kinds 1 to 13 switch the sculpt brush off; 0 and 14 are the values just outside that range
    // and leave it as it was. The chosen kind is stored in all four rows.
    for (const Row row : {Row{0, true}, Row{1, false}, Row{13, false}, Row{14, true}}) {
        // Set again for each row, because an earlier one may have switched it off and a later
        // check would then pass or fail for the wrong reason.
        s.viewport.terrain_brush.mode = TerrainBrushMode::Raise;
        choose_level_stamp(s.viewport, row.kind);
        EXPECT_EQ(s.viewport.level_brush, row.kind);
        EXPECT_EQ(s.viewport.terrain_brush.mode == TerrainBrushMode::Raise, row.sculpt_stays) << int(row.kind);
    }
    s.gameplay.inventory.items.clear();
    grant_supply_crate(s.services, s.gameplay, s.language);
    grant_supply_crate(s.services, s.gameplay, s.language);
    // Each crate holds one unit of two kinds. The second crate adds to the existing entries, so
    // there are 2 * 2 = 4 units but still just two entries.
    EXPECT_EQ(s.gameplay.inventory.total_units(), 4u);
    EXPECT_EQ(s.gameplay.inventory.items.size(), 2u);
    EXPECT_EQ(s.services.log.toast_text, "Added +1 Repair Kit & +1 Nitro Cell");
}

}  // namespace
}  // namespace quor::editor
