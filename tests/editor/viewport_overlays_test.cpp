// The viewport's overlay pass through the recording draw sink against fixed cameras: projection and the line
// rules, the football overlays, the gameplay cards and the debug gizmos, with exact colours, thicknesses, point
// counts and the points they skip.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/overlays/debug_gizmo_overlays.h"
#include "editor/overlays/gameplay_overlay_cards.h"
#include "editor/overlays/hud_canvas_overlay.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/overlays/viewport_overlay_pass.h"
#include "engine/gameplay/achievements.h"
#include "engine/gameplay/feedback.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/quests.h"
#include "engine/scene/scene.h"
#include "engine/world/venue_templates.h"
#include "jov/match/commentary_feed.h"
#include "jov/match/tactics_simulator.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/overlay_test_views.h"

namespace quor::editor {
namespace {

/// Looks down on the pitch from 60 m: the whole pitch projects, points beyond z = 68 on the ground lie behind it.
OverlayView high_view() { return testing::overhead_overlay_view(); }

/// Close to the ground at (0, 1, 9.95) looking toward -z: ground points beyond z = 10 lie behind it.
OverlayView low_view() {
    // The existing figures follow from these two numbers: the camera stands 10 x cos 0.1 = 9.95 m
    // back and 10 x sin 0.1 = 1.0 m up. Its image plane tilts with the pitch, so it cuts the
    // ground at 10 / cos 0.1 = 10.05. The heat map test relies on that cut falling inside one row
    // of cells.
    OverlayView v = high_view();
    v.camera.distance = 10.0f;
    v.camera.pitch = 0.1f;
    return v;
}

// The shared point that must not project in high_view(). It lies on the ground at z = 100, past
// the z = 68 where the ground passes behind that camera; lowering it below 68 would make every
// skip test here pass or fail for another reason.
const DVec3 kBehind{0.0, 0.0, 100.0};

// Fixes the image rectangle that the pixel figures of the later tests build on: origin (100, 50),
// size 1600 x 1000. The camera's target lands at its middle, 100 + 800 = 900 and 50 + 500 = 550.
TEST(OverlayView, ProjectsOntoTheImageAndSkipsPointsBehindTheCamera) {
    const OverlayView v = high_view();
    const auto centre = v.screen_point(DVec3{0, 0, 0});
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x, 900.0f, 0.01f);
    EXPECT_NEAR(centre->y, 550.0f, 0.01f);
    EXPECT_FALSE(v.screen_point(kBehind).has_value());
    // Beside the image is kept.
    EXPECT_TRUE(v.screen_point(DVec3{400.0, 0.0, 0.0}).has_value());
    // The image's right edge is 100 + 1600 = 1700, so this point projects outside it. Only being
    // behind the camera empties the result; a line that leaves the image therefore still gets its
    // outer point.
    EXPECT_GT(v.screen_point(DVec3{400.0, 0.0, 0.0})->x, 1700.0f);
}

// A point that does not project ends the current run and the next projecting one starts a new run.
// Joining the neighbours across the gap would draw a straight segment the world line does not
// have.
TEST(OverlayView, PolylinesBreakAtPointsThatDoNotProject) {
    const OverlayView v = high_view();
    RecordingDrawSink sink;
    // Two projecting points, one behind the camera, then three: the runs must come out with 2 and
    // 3 points, in the input's order.
    const std::vector<DVec3> points = {{-10, 0, 0}, {-5, 0, 0}, kBehind, {5, 0, 0}, {10, 0, 0}, {15, 0, 0}};
    draw_world_polyline(sink, v, points, Rgba8{1, 2, 3, 4}, 2.0f);
    ASSERT_EQ(sink.count(DrawOp::Polyline), 2u);
    EXPECT_EQ(sink.commands()[0].points.size(), 2u);
    EXPECT_EQ(sink.commands()[1].points.size(), 3u);
    EXPECT_FALSE(sink.commands()[0].closed);
    sink.clear();
    const std::vector<DVec3> lonely = {{0, 0, 0}, kBehind, {1, 0, 0}};
    draw_world_polyline(sink, v, lonely, Rgba8{}, 1.0f);
    EXPECT_TRUE(sink.commands().empty());  // no two projecting points in a row

    // The count includes the closing point, so 19 points make 18 segments. The first point lies on
    // the +x side, 1 + 2 = 3, and each point keeps the centre's height. An open polyline through
    // these points therefore looks closed without the closed flag.
    const std::vector<DVec3> ring = ring_points(DVec3{1, 2, 3}, 2.0, 19);
    ASSERT_EQ(ring.size(), 19u);
    EXPECT_NEAR(ring.front().x, 3.0, 1e-6);
    EXPECT_NEAR(ring.back().x, ring.front().x, 1e-5);  // the last point closes the ring
    EXPECT_NEAR(ring.back().z, ring.front().z, 1e-5);
    EXPECT_EQ(ring[5].y, 2.0);
}

TEST(TacticalOverlays, HeatMapDrawsWholeCellsOnlyInTheHeatColour) {
    // Each channel runs linearly from blue at 0 to yellow at 0.5, and is cut to a whole number,
    // not rounded. At 0.25, halfway there, red is 127.5 and becomes 127, and blue is (240 + 24) /
    // 2 = 132. Alpha runs over the whole range as 35 + 140 x h, so 0.25 gives 70 and 1.0 gives
    // 175.
    struct Row { float h; Rgba8 colour; };
    const Row rows[] = {{0.0f, {0, 0, 240, 35}},       {0.25f, {127, 115, 132, 70}}, {0.5f, {255, 230, 24, 105}},
                        {1.0f, {255, 0, 0, 175}},      {0.1f, {51, 45, 196, 49}}};
    for (const Row& r : rows) EXPECT_EQ(pitch_heat_colour(r.h), r.colour) << r.h;

    jov::JovMatchAnalytics analytics;
    analytics.max_heat = 1.0f;
    // Heat is stored row by row with 21 columns, so cell (10, 7) is index 7 x 21 + 10 = 157. On
    // the 105 m x 68 m pitch with 14 rows a cell measures 5 m x 4.857 m.
    const auto set = [&](int column, int row, float h) { analytics.heat[static_cast<std::size_t>(row * 21 + column)] = h; };
    set(10, 7, 1.0f);
    set(3, 2, 0.09f);  // below the threshold
    set(0, 0, 0.5f);
    RecordingDrawSink sink;
    // Three cells hold heat but only two quads may appear, as 0.09 is left out. The cells were set
    // out of order on purpose of this check: the drawing order follows the rows, not the order of
    // the set calls. With max_heat at 1 the heat of 0.5 takes the same colour as 0.5 in the table
    // above.
    draw_pitch_heat_map(sink, high_view(), analytics, pitch_half_size(2));
    ASSERT_EQ(sink.count(DrawOp::QuadFilled), 2u);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{255, 230, 24, 105}));  // row 0 first
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{255, 0, 0, 175}));
    // Corner order (x0, z0), (x1, z0), (x1, z1), (x0, z1) of cell (10, 7): x from -2.5 to 2.5, z from 0 to 4.857.
    const OverlayView v = high_view();
    // Seven rows of 4.857 m from the edge at -34 reach z0 = 0, the halfway line. The corners are
    // compared exactly, so the arithmetic here has to stay in double like the world points.
    const double cz = 2.0 * 34.0 / 14, z0 = -34.0 + 7 * cz;
    EXPECT_EQ(sink.commands()[1].points[0], *v.screen_point(DVec3{-2.5, 0.12, z0}));
    EXPECT_EQ(sink.commands()[1].points[2], *v.screen_point(DVec3{2.5, 0.12, z0 + cz}));

    // The five-a-side cage spans 42 m x 23 m.
    sink.clear();
    // The heat from above is still set, so the first command is again cell (0, 0), now at the
    // corner of the smaller pitch: half of 42 is 21 and half of 23 is 11.5.
    draw_pitch_heat_map(sink, v, analytics, pitch_half_size(3));
    EXPECT_EQ(sink.commands()[0].points[0], *v.screen_point(DVec3{-21.0, 0.12, -11.5}));

    // Seen from low down, the row that straddles the camera's plane is left out whole.
    const OverlayView low = low_view();
    jov::JovMatchAnalytics rows8to10;
    rows8to10.max_heat = 1.0f;
    // Row 8 runs from z = 4.857 to 9.714 and lies in front of the camera, row 9 runs on to 14.571
    // and crosses its plane near 10, row 10 is wholly behind. One quad is left: a cell needs all
    // four corners, since a quad with a missing corner has no shape to fill.
    for (int row : {8, 9, 10}) rows8to10.heat[static_cast<std::size_t>(row * 21 + 10)] = 1.0f;
    const double z9 = -34.0 + 9 * cz, z10 = z9 + cz;
    ASSERT_TRUE(low.screen_point(DVec3{-2.5, 0.12, z9}).has_value());
    ASSERT_FALSE(low.screen_point(DVec3{-2.5, 0.12, z10}).has_value());
    sink.clear();
    draw_pitch_heat_map(sink, low, rows8to10, pitch_half_size(2));
    EXPECT_EQ(sink.count(DrawOp::QuadFilled), 1u);
}

// The football overlays follow the scene shown: a football template's pitch, not a new scene made after it.
TEST(TacticalOverlays, FootballSceneNeedsAFootballTemplateAndItsPitch) {
    // A scene with an entity but no pitch, so the false rows for templates 2 and 3 test the
    // missing pitch and not an empty entity list.
    Scene empty("NewScene");
    empty.spawn("Ground", Transform64{});
    struct Row {
        std::uint8_t tpl;
        const Scene* scene;
        bool football;
    };
    const Scene stadium = build_football_stadium_scene();
    const Scene cage = build_five_vs_five_cage_scene();
    // Both conditions are needed. The template number alone fails with the pitchless scene, and a
    // football scene alone fails under templates 0 and 5.
    const Row rows[] = {
        {2, &stadium, true}, {3, &cage, true}, {2, &empty, false}, {3, &empty, false}, {0, &stadium, false}, {5, &cage, false},
    };
    // The template number is a std::uint8_t, which a stream would print as a character; the cast
    // makes a failure show the digit.
    for (const Row& r : rows) EXPECT_EQ(is_football_scene(r.tpl, *r.scene), r.football) << int(r.tpl) << " " << r.scene->name;
}

// Checks the drawing order as well as the looks, since the sink records commands by position: two
// offside lines, their two labels, then the kick's line, dot and word, and the carrier's ring.
TEST(TacticalOverlays, TacticalBlockLinesArrowAndFocusRing) {
    jov::JovTacticsSimulator sim;
    sim.overlay.home_line_x = -20.0f;
    sim.overlay.away_line_x = 25.0f;
    sim.overlay.kick_line_visible = true;
    sim.overlay.kick_is_shot = true;
    sim.overlay.kick_from = Vec3{0.0f, 0.2f, 0.0f};
    sim.overlay.kick_to = Vec3{40.0f, 0.2f, 4.0f};
    // Players are numbered across both sides, the first eleven being home, so index 13 belongs to
    // the away side and its ring takes the away colour.
    sim.overlay.carrier = 13;
    sim.frame.players[13].position = Vec3{8.0f, 0.0f, -3.0f};
    RecordingDrawSink sink;
    const OverlayView v = high_view();
    draw_tactical_block(sink, v, sim, false, pitch_half_size(2));
    const auto& c = sink.commands();
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].colour, (Rgba8{64, 196, 255, 190}));
    EXPECT_EQ(c[0].points.size(), 11u);
    EXPECT_EQ(c[0].thickness, 2.2f);
    EXPECT_EQ(c[0].points[0], *v.screen_point(DVec3{-20.0, 0.14, -34.0}));
    EXPECT_EQ(c[1].colour, (Rgba8{255, 78, 96, 190}));
    EXPECT_EQ(c[2].text, "VAR LINE");  // both lines first, then both labels
    // The label stands 0.8 m in from the touchline at z = -34 and at a height of 0.4, above the
    // line's own 0.14.
    EXPECT_EQ(c[2].points[0], *v.screen_point(DVec3{-20.0, 0.4, 0.8 - 34.0}));
    EXPECT_EQ(c[3].colour, (Rgba8{255, 120, 130, 240}));
    EXPECT_EQ(c[4].points.size(), 9u);
    EXPECT_EQ(c[4].colour, (Rgba8{255, 215, 64, 235}));
    EXPECT_EQ(c[4].thickness, 3.2f);
    EXPECT_EQ(c[5].radius, 6.5f);
    EXPECT_EQ(c[6].op, DrawOp::Text);
    EXPECT_EQ(c[6].text, "SHOT");
    EXPECT_EQ(c[6].points[0].x, c[5].points[0].x + 8.0f);
    EXPECT_EQ(c[7].points.size(), 19u);  // the focus ring last
    // The focus ring sits around player 13 in the away colour: 19 points.
    sink.clear();
    sim.overlay.kick_line_visible = false;
    // With the kick hidden and the cage's arguments passed, the carrier's ring is all that
    // remains, which isolates its colour and radius.
    draw_tactical_block(sink, v, sim, true, pitch_half_size(3));  // the cage: no offside lines
    ASSERT_EQ(sink.commands().size(), 1u);
    EXPECT_EQ(sink.commands()[0].points.size(), 19u);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{255, 110, 130, 230}));
    // The ring's first point is one radius along +x from the player. The radius is a float widened
    // to double, and the double literal 1.45 is a slightly different number, so the cast keeps the
    // exact comparison fair.
    EXPECT_EQ(sink.commands()[0].points[0], *v.screen_point(DVec3{8.0 + static_cast<double>(1.45f), 0.16, -3.0}));
    sink.clear();
    // A carrier of -1 stands for nobody, so no ring is drawn and no player is looked up. The three
    // commands left belong to the kick, now in the colour, thickness and dot size of a pass.
    sim.overlay.carrier = -1;
    sim.overlay.kick_line_visible = true;
    sim.overlay.kick_is_shot = false;
    draw_tactical_block(sink, v, sim, true, pitch_half_size(3));
    ASSERT_EQ(sink.commands().size(), 3u);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{56, 242, 200, 225}));
    EXPECT_EQ(sink.commands()[0].thickness, 2.4f);
    EXPECT_EQ(sink.commands()[1].radius, 5.0f);
    EXPECT_EQ(sink.commands()[2].text, "PASS");
}

// Shirt numbers are counted per side in scene order, not read from the entities. The test mixes
// the sides, hides one player and adds a twelfth to fix how the count moves on.
TEST(TacticalOverlays, BadgesNumberPlayersPerSideWithCardsFromTheLiveState) {
    Scene scene;
    std::vector<std::uint64_t> home;
    for (int i = 0; i < 12; ++i) {
        Transform64 t;
        t.position = DVec3{-30.0 + 5.0 * i, 0.0, -10.0};
        const std::uint64_t id = scene.spawn("H", t);
        scene.get(id)->tag = "HomePlayer";
        home.push_back(id);
        // Spawned straight after the fourth home player, so the away badge falls between home
        // ones. The texts run #1, #3, #4, #1, #5 and on to #11, which shows that each side keeps
        // its own count.
        if (i == 3) {
            const std::uint64_t away = scene.spawn("A", Transform64{});
            scene.get(away)->tag = "AwayPlayer";
        }
    }
    scene.get(home[1])->visible = false;  // takes #2 without a badge
    // The sink measures text with fixed letters, 7 px wide and 13 px high. The badge and chip
    // sizes below are worked out from these two numbers.
    RecordingDrawSink sink(7.0f, 13.0f);
    const OverlayView v = high_view();
    draw_shirt_badges(sink, v, scene, std::nullopt);
    std::vector<std::string> texts = sink.texts();
    ASSERT_EQ(texts.size(), 11u);  // 10 visible home players of the first eleven and one away player
    EXPECT_EQ(texts[0], "#1");
    EXPECT_EQ(texts[1], "#3");
    EXPECT_EQ(texts[3], "#1");  // the away player after home #3
    EXPECT_EQ(texts.back(), "#11");
    // The twelfth home player is visible and still gets no badge: numbering stops at eleven, the
    // size of one side's block in the card list.
    EXPECT_EQ(sink.find_text("#12"), nullptr);
    const auto p = *v.screen_point(DVec3{-30.0, 2.35, -10.0});
    const DrawCommand& first = sink.commands()[0];
    EXPECT_EQ(first.colour, (Rgba8{8, 28, 48, 205}));
    EXPECT_EQ(first.rounding, 4.0f);
    // The text "#1" is 2 x 7 = 14 px wide, so it reaches 7 px to either side of the projected
    // point, and the box adds 4 px. Vertically the box spans 13 + 3 px above the point and 1 px
    // below, 17 px in all.
    EXPECT_EQ(first.points[0], (Vec2{p.x - 7.0f - 4.0f, p.y - 13.0f - 3.0f}));
    EXPECT_EQ(first.points[1], (Vec2{p.x + 7.0f + 4.0f, p.y + 1.0f}));
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{72, 220, 255, 225}));
    EXPECT_EQ(sink.commands()[1].thickness, 1.2f);
    EXPECT_EQ(sink.count(DrawOp::RectFilled), 11u);  // no card chips without a live state

    jov::JovMatchState live;
    // Cards use the players' shared numbering, home at 0 to 10 and away from 11. A hidden home
    // player keeps their number, so the cards of those after them do not shift.
    live.cards[0] = 1;       // home #1 yellow
    live.cards[11] = 3;      // away #1 red
    live.cards[2] = 0;
    sink.clear();
    draw_shirt_badges(sink, v, scene, live);
    const auto chips = sink.in_colour(Rgba8{255, 214, 10, 255});
    ASSERT_EQ(chips.size(), 1u);
    // The chip starts 3 px right of the badge, whose right edge is p.x + 7 + 4. Its width is 0.62
    // of the badge's 17 px height, about 10.5 px.
    EXPECT_EQ(chips[0].points[0].x, p.x + 11.0f + 3.0f);
    EXPECT_NEAR(chips[0].points[1].x - chips[0].points[0].x, 0.62f * 17.0f, 1e-4f);
    EXPECT_EQ(sink.in_colour(Rgba8{235, 45, 55, 255}).size(), 1u);
    // This dark colour turns up once for each chip, so two of them confirm that the players with
    // no card got no chip at all.
    EXPECT_EQ(sink.in_colour(Rgba8{10, 14, 22, 230}).size(), 2u);
}

TEST(TacticalOverlays, SetPieceMarkerTrailsAndTicker) {
    const OverlayView v = high_view();
    jov::JovMatchState state;
    // A restart marker depends on the mode and on the team: team 1 gives the ring the away colour,
    // the mode gives the label. The first ring comes before the pale thin one, and the label is
    // the third command.
    state.game_mode = 3;  // free kick
    state.set_piece_team = 1;
    state.restart_position = Vec3{20.0f, 0.0f, 5.0f};
    RecordingDrawSink sink;
    draw_set_piece_marker(sink, v, state, Language::English);
    ASSERT_EQ(sink.count(DrawOp::Polyline), 2u);
    EXPECT_EQ(sink.commands()[0].points.size(), 29u);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{255, 110, 130, 235}));
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{245, 250, 255, 120}));
    EXPECT_EQ(sink.commands()[1].thickness, 1.2f);
    EXPECT_EQ(sink.commands()[2].text, "Free kick");
    sink.clear();
    state.game_mode = 4;
    // Team 7 is neither side, so the ring falls back to a neutral yellow instead of a team colour.
    state.set_piece_team = 7;
    draw_set_piece_marker(sink, v, state, Language::Turkish);
    EXPECT_EQ(sink.count(DrawOp::Polyline), 1u);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{255, 214, 10, 235}));
    sink.clear();
    // Mode 0 means play is running. The restart position is still filled in, so the marker must go
    // by the mode and not by the position.
    state.game_mode = 0;
    draw_set_piece_marker(sink, v, state, Language::English);
    EXPECT_TRUE(sink.commands().empty());

    // Four points make three pairs, and each drawn pair takes two lines, a wide faint one and a
    // thin bright one over it. The strength v of a pair is the mean of what is left of its points'
    // lives.
    std::vector<TrailPoint> trail(4);
    for (std::size_t i = 0; i < trail.size(); ++i) {
        trail[i].position = DVec3{static_cast<double>(i), 0.5, 0.0};
        trail[i].lifetime = 1.0f;
        trail[i].width = 4.0f;
        trail[i].r = 2.0f;  // above 1: 255
        trail[i].g = 0.5f;
        trail[i].b = -1.0f;
    }
    trail[0].age = 1.0f;   // faded out
    trail[1].age = 0.0f;
    trail[2].age = 0.5f;
    trail[3].position = kBehind;
    sink.clear();
    draw_motion_trails(sink, v, trail);
    ASSERT_EQ(sink.count(DrawOp::Line), 4u);  // pairs (0, 1) and (1, 2); (2, 3) has a point behind the camera
    // Point 0 has nothing left and point 1 everything, so v = (0 + 1) / 2 = 0.5. The channels are
    // held to 0..1 first: 2.0 gives 255, -1.0 gives 0 and 0.5 gives 127.
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{255, 127, 0, 42}));       // v = 0.5
    EXPECT_FLOAT_EQ(sink.commands()[0].thickness, (0.9f + 1.1f * 0.5f) * 4.0f);
    // The bright line adds 55 to each channel and stops at 255: 127 becomes 182 and 0 becomes 55.
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{255, 182, 55, 112}));
    EXPECT_FLOAT_EQ(sink.commands()[1].thickness, 1.5f);                  // max(0.5 x 0.45 x 4, 1.5)
    EXPECT_EQ(sink.commands()[2].colour.a, 63);                           // v = 0.75
    // Ages far past the lifetime must count as nothing left, not as a negative life, so no pair
    // reaches the strength needed to be drawn.
    trail[1].age = 5.0f;
    trail[2].age = 5.0f;
    sink.clear();
    draw_motion_trails(sink, v, trail);
    EXPECT_TRUE(sink.commands().empty());  // v below 0.03

    jov::JovCommentaryFeed feed;
    sink.clear();
    draw_commentary_ticker(sink, v, feed, Language::English);
    EXPECT_TRUE(sink.commands().empty());
    feed.push_event(10.0, 2, 0, "eski", "old");
    // Only the newest event is shown, so "old" must not appear. Its time is cut to whole seconds:
    // 125.9 s is 2 min 5 s, never 02:06. The last two arguments are the Turkish and the English
    // wording.
    feed.push_event(125.9, 3, 0, "GOL!", "GOAL!");
    draw_commentary_ticker(sink, v, feed, Language::English);
    ASSERT_EQ(sink.commands().size(), 3u);
    EXPECT_EQ(sink.commands()[2].text, "[02:05] GOAL!");
    // The text "[02:05] GOAL!" has 13 letters of 7 px, and 28 px of padding make the box 119 px
    // wide. Centred in the image it starts at 100 + 740.5 and sits 42 px above the bottom edge.
    const float w = 13 * 7.0f + 28.0f;
    EXPECT_EQ(sink.commands()[0].points[0], (Vec2{100.0f + (1600.0f - w) / 2.0f, 50.0f + 1000.0f - 42.0f}));
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{255, 212, 68, 240}));
    // A text wider than the image minus 40 px keeps its box at that width.
    feed.push_event(130.0, 0, 0, std::string(400, 'x'), std::string(400, 'y'));
    sink.clear();
    // The box is held to 1600 - 40 = 1560 px. Inside the padding there is room for 218 whole
    // letters, of which the time takes 8 and the ellipsis one, so 209 of the 400 remain. The
    // ellipsis is three bytes long but counts as one letter.
    draw_commentary_ticker(sink, v, feed, Language::Turkish);
    EXPECT_EQ(sink.commands()[0].points[1].x - sink.commands()[0].points[0].x, 1560.0f);
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{64, 216, 255, 215}));
    // Its text ends in "…" where the box ends: (1560 - 28) / 7 letters, the ellipsis the last.
    EXPECT_EQ(sink.commands()[2].text, "[02:10] " + std::string(218 - 8 - 1, 'x') + "\xE2\x80\xA6");
}

// Each projecting text is recorded twice, a black shadow and then the coloured letters, so item n
// owns commands 2n and 2n + 1. Three of the four items project, which makes six.
TEST(GameplayOverlayCards, FloatingTextsFadeAndStayDrawn) {
    const OverlayView v = high_view();
    std::vector<FloatingTextItem> items(3);
    items[0] = FloatingTextItem{DVec3{0, 0, 0}, "+500", Vec3{1.0f, 0.5f, 2.0f}, 0.5f, 1.0f};
    items[1] = FloatingTextItem{DVec3{0, 0, 0}, "gone", Vec3{1, 1, 1}, 3.0f, 1.0f};   // past its lifetime
    // A lifetime of zero would divide by zero. With 0.05 s in its place, an age of 0.025 is half
    // gone and leaves alpha 127.
    items[2] = FloatingTextItem{DVec3{0, 0, 0}, "zero", Vec3{1, 1, 1}, 0.025f, 0.0f}; // fades as if 0.05 s
    items.push_back(FloatingTextItem{kBehind, "behind", Vec3{1, 1, 1}, 0.0f, 1.0f});
    RecordingDrawSink sink;
    draw_floating_texts(sink, v, items);
    ASSERT_EQ(sink.count(DrawOp::Text), 6u);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{0, 0, 0, 127}));
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{255, 127, 255, 127}));
    EXPECT_EQ(sink.commands()[0].points[0].x, sink.commands()[1].points[0].x + 1.5f);
    const Vec2 p = *v.screen_point(DVec3{0, 0, 0});
    // The text is centred on its point: "+500" is 4 x 7 = 28 px wide and 13 px high, so it starts
    // 14 px to the left and 6.5 px up.
    EXPECT_EQ(sink.commands()[1].points[0], (Vec2{p.x - 14.0f, p.y - 6.5f}));
    EXPECT_EQ(sink.commands()[3].colour.a, 0);  // drawn fully transparent
    EXPECT_EQ(sink.commands()[5].colour.a, 127);
}

// Runs several cards through one sink. It is cleared before each new drawing, because the checks
// address commands by position.
TEST(GameplayOverlayCards, BannerBadgesQuestAndGrab) {
    const OverlayView v = high_view();
    RecordingDrawSink sink;
    AchievementTracker achievements;
    draw_achievement_banner(sink, v, achievements, Language::English);
    EXPECT_TRUE(sink.commands().empty());
    achievements.record_progress(achievements.defs[0].id, 1000000);
    // Set after the unlock so that the banner is caught while it fades. The factor scales every
    // alpha: 255 x 0.45 = 114.75 gives 114 for the text.
    achievements.banner_seconds = 0.25f;  // fading: 0.45
    draw_achievement_banner(sink, v, achievements, Language::Turkish);
    ASSERT_EQ(sink.commands().size(), 4u);
    EXPECT_EQ(sink.commands()[0].points[0], (Vec2{100.0f + 1600.0f - 292.0f, 66.0f}));
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{10, 22, 40, 104}));
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{255, 212, 72, 114}));
    EXPECT_EQ(sink.commands()[2].text, "BA\xC5\x9E" "ARIM A\xC3\x87ILDI  (1/" + std::to_string(achievements.defs.size()) + ")");
    EXPECT_EQ(sink.commands()[3].text, achievements.defs[0].title_tr);
    EXPECT_EQ(sink.commands()[3].colour.a, 114);

    Scene scene;
    const std::uint64_t guard = scene.spawn("Guard", Transform64{});
    scene.get(guard)->ai_brain = AiBrainComponent{};
    scene.get(guard)->ai_brain->state = AiBrainState::Chase;
    const std::uint64_t odd = scene.spawn("Odd", Transform64{});
    scene.get(odd)->ai_brain = AiBrainComponent{};
    // A state outside the enum's named values, as a damaged scene could hold. It must show the
    // idle label rather than read past a table or show nothing.
    scene.get(odd)->ai_brain->state = static_cast<AiBrainState>(9);
    const std::uint64_t off = scene.spawn("Off", Transform64{});
    scene.get(off)->ai_brain = AiBrainComponent{};
    // A disabled brain gets no badge, so two texts come out of three entities. Each badge records
    // its dark box first and its text second.
    scene.get(off)->ai_brain->enabled = false;
    sink.clear();
    draw_ai_state_badges(sink, v, scene);
    EXPECT_EQ(sink.texts(), (std::vector<std::string>{"CHASE!", "IDLE"}));
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{255, 76, 92, 245}));
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{10, 18, 30, 210}));

    QuestLog quests;
    QuestDef q;
    q.id = "q";
    q.title_en = "Heist";
    q.objectives.resize(3);
    q.objectives[0].label_en = "Done";
    q.objectives[0].progress = 1;
    q.objectives[0].has_waypoint = true;
    q.objectives[0].waypoint = DVec3{1, 0, 0};
    q.objectives[1].label_en = "Far";
    q.objectives[1].has_waypoint = true;
    q.objectives[1].waypoint = kBehind;  // the first open one: tried, off screen
    q.objectives[2].label_en = "Near";
    q.objectives[2].has_waypoint = true;
    q.objectives[2].waypoint = DVec3{3, 0, 4};
    // The first objective is already met and the second is the first open one. Only that one may
    // own the marker: with its waypoint behind the camera no marker appears, though the third
    // would project.
    ASSERT_TRUE(quests.start_quest(q));
    sink.clear();
    draw_quest_tracker(sink, v, quests, Language::English);
    EXPECT_EQ(sink.texts(), (std::vector<std::string>{"Heist", "[OK] Done", "[ ] Far", "[ ] Near"}));
    EXPECT_EQ(sink.count(DrawOp::ConvexPolyFilled), 0u);  // no other objective gets the marker
    // The card starts at (114, 102) and is 278 px wide. Its height is 34 px plus 54 px for the
    // three objectives, 18 px each.
    EXPECT_EQ(sink.commands()[0].points[1], (Vec2{114.0f + 278.0f, 102.0f + 34.0f + 54.0f}));
    // Meeting the second objective passes the marker on to the third, whose distance is sqrt(3 x 3
    // + 4 x 4) = 5 m.
    quests.quests[0].objectives[1].progress = 1;
    sink.clear();
    draw_quest_tracker(sink, v, quests, Language::English);
    ASSERT_EQ(sink.count(DrawOp::ConvexPolyFilled), 1u);
    EXPECT_NE(sink.find_text("<> 5m"), nullptr);  // from the camera's target (0, 0, 0) to the waypoint (3, 0, 4)
    sink.clear();
    draw_gravity_grab_banner(sink, v, Language::English);
    EXPECT_EQ(sink.commands()[2].text, "GRAVITY GRAB ACTIVE \xE2\x80\x94 [G] Drop | [V] Throw 38 m/s");
    EXPECT_EQ(sink.commands()[0].points[0].y, 68.0f);
}

TEST(GameplayOverlayCards, LauncherBrushAndCombo) {
    const OverlayView v = high_view();
    RecordingDrawSink sink;
    HealthShieldPool pool;
    pool.shield = 120.0f;
    pool.max_shield = 60.0f;  // not held: the fill runs past the bar
    pool.hp = 50.0f;
    pool.max_hp = 0.005f;     // a maximum of 0.01 or less: no fill
    draw_launcher_card(sink, v, pool, 0, Language::English);
    const auto shield = sink.in_colour(Rgba8{64, 226, 255, 245});
    ASSERT_EQ(shield.size(), 1u);
    // The fill's width is the ratio times a 112 px bar: 120 / 60 = 2 gives 224 px from the bar's
    // left edge at 114 + 8.
    EXPECT_EQ(shield[0].points[1].x, 114.0f + 8.0f + 224.0f);
    EXPECT_TRUE(sink.in_colour(Rgba8{72, 242, 148, 245}).empty());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with "[Q] ".
    EXPECT_EQ(sink.texts().back().rfind("[Q] ", 0), 0u);

    sink.clear();
    draw_level_brush_hint(sink, v, 1, Language::English);
    EXPECT_EQ(sink.texts().back(), "Stamp: 3D Pine Tree \xE2\x80\x94 LMB Ground to Place");
    // Brush 0 and an unknown number have different labels. Number 13 is the last one with a name,
    // and 14 falls through to the plain "Off".
    EXPECT_EQ(level_brush_label(0), "Off (Select)");
    EXPECT_EQ(level_brush_label(13), "Stamp: Racing Finish Gantry");
    EXPECT_EQ(level_brush_label(14), "Off");

    // The multiplier is 1 + 0.5 x (count - 1), held to 10: a count of 4 gives 2.5, 19 reaches 10
    // exactly and 40 stays there. The rows sit at the counts where rank or cap changes. Steps of a
    // half are exact in float, so plain equality holds.
    struct Row { std::uint32_t count; const char* rank; float multiplier; };
    const Row rows[] = {{1, "D", 1.0f},  {2, "C", 1.5f},  {3, "B", 2.0f},  {4, "B", 2.5f},  {5, "A", 3.0f},
                        {7, "S", 4.0f},  {9, "S", 5.0f},  {10, "SS", 5.5f}, {19, "SS", 10.0f}, {40, "SS", 10.0f}};
    for (const Row& r : rows) {
        EXPECT_EQ(combo_rank(r.count), r.rank) << r.count;
        EXPECT_EQ(combo_multiplier(r.count), r.multiplier) << r.count;
    }
    ComboTracker combo;
    sink.clear();
    draw_combo_card(sink, v, combo);
    EXPECT_TRUE(sink.commands().empty());
    combo.count = 1;
    combo.last_label = "Drift";
    combo.timer = 2.5f;
    combo.window = 5.0f;
    draw_combo_card(sink, v, combo);
    EXPECT_EQ(sink.find_text("RANK D | 1x (1.0x)")->colour, (Rgba8{64, 224, 255, 235}));
    // The timer fill is drawn last, hence back(). Half of the window is left, 2.5 / 5, so the fill
    // takes 83 px of a 166 px bar that starts 10 px inside the card. The reference is read before
    // the sink is cleared.
    const DrawCommand& fill = sink.commands().back();
    EXPECT_EQ(fill.points[1].x, 100.0f + 1600.0f - 202.0f + 10.0f + 83.0f);
    combo.count = 7;
    // A window of zero leaves no ratio to compute, so the fill is skipped while the card, its
    // texts and the bar behind the fill stay.
    combo.window = 0.0f;
    sink.clear();
    draw_combo_card(sink, v, combo);
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{255, 212, 64, 245}));
    EXPECT_EQ(sink.count(DrawOp::RectFilled), 2u);  // no timer fill without a window
}

// One scene serves all the gizmo kinds. Each block removes or hides its entity before the next one
// counts commands; an entity left behind would add its own lines to those counts.
TEST(DebugGizmoOverlays, EntityGizmos) {
    const OverlayView v = high_view();
    Scene scene;
    RecordingDrawSink sink;
    // A route of one waypoint shows nothing; of three: two three-point lines and three dots, the last one larger.
    const std::uint64_t agent = scene.spawn("Agent", Transform64{});
    scene.get(agent)->nav_agent = NavAgentComponent{};
    scene.get(agent)->nav_agent->path = {DVec3{0, 0, 0}};
    draw_entity_gizmos(sink, v, scene, 0.0);
    EXPECT_TRUE(sink.commands().empty());
    scene.get(agent)->nav_agent->path = {DVec3{0, 0, 0}, DVec3{10, 0, 0}, DVec3{10, 0, 10}};
    draw_entity_gizmos(sink, v, scene, 0.0);
    ASSERT_EQ(sink.count(DrawOp::Polyline), 2u);
    EXPECT_EQ(sink.commands()[0].points.size(), 3u);
    EXPECT_EQ(sink.commands()[0].thickness, 2.5f);
    const auto dots = sink.of(DrawOp::CircleFilled);
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0].radius, 3.5f);
    EXPECT_EQ(dots[2].radius, 6.0f);
    EXPECT_EQ(dots[2].colour, (Rgba8{255, 215, 70, 245}));
    // The agent is not removed afterwards. It stays in the scene and invisible, which is what
    // keeps its route out of the later counts.
    scene.get(agent)->visible = false;  // invisible entities show nothing
    sink.clear();
    draw_entity_gizmos(sink, v, scene, 0.0);
    EXPECT_TRUE(sink.commands().empty());

    // A trigger box ignores the entity's scale: 12 edges of its half extents.
    Transform64 scaled;
    scaled.scale = Vec3{5.0f, 5.0f, 5.0f};
    const std::uint64_t trigger = scene.spawn("Goal", scaled);
    scene.get(trigger)->trigger_volume = TriggerVolumeComponent{};
    scene.get(trigger)->trigger_volume->kind = TriggerVolumeKind::GoalZone;
    scene.get(trigger)->trigger_volume->half_extents = Vec3{1.0f, 2.0f, 3.0f};
    scene.get(trigger)->trigger_volume->label = "Finish";
    sink.clear();
    draw_entity_gizmos(sink, v, scene, 0.0);
    ASSERT_EQ(sink.count(DrawOp::Line), 12u);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{80, 245, 145, 215}));
    // The corner is at minus the half extents; with the scale of 5 applied it would lie at (-5,
    // -10, -15). The label floats half a metre above the box's top at y = 2.
    EXPECT_EQ(sink.commands()[0].points[0], *v.screen_point(DVec3{-1, -2, -3}));
    EXPECT_EQ(sink.commands()[0].points[1], *v.screen_point(DVec3{1, -2, -3}));
    EXPECT_EQ(sink.find_text("Finish")->points[0], *v.screen_point(DVec3{0, 2.5, 0}));
    scene.remove(trigger);

    // Vision cones: 10 degrees show a 15 degree cone, 400 a full circle.
    const std::uint64_t guard = scene.spawn("Guard", Transform64{});
    scene.get(guard)->ai_brain = AiBrainComponent{};
    scene.get(guard)->ai_brain->fov_deg = 10.0f;
    scene.get(guard)->ai_brain->sight_range_m = 200.0f;  // held to 80
    sink.clear();
    draw_entity_gizmos(sink, v, scene, 0.0);
    const auto cone = sink.of(DrawOp::Polyline);
    // There are eleven steps along the arc. Step 0 gives a side edge, steps 1 to 9 an arc segment
    // each, and step 10 the other side edge and then the last segment: 1 + 9 + 2 = 12. That puts
    // the second edge at index 10.
    ASSERT_EQ(cone.size(), 12u);  // two side edges of 4 points and 10 arc segments
    EXPECT_EQ(cone[0].points.size(), 4u);
    EXPECT_EQ(cone[1].points.size(), 2u);
    EXPECT_EQ(cone[10].points.size(), 4u);  // at the last step the side edge comes first
    EXPECT_EQ(cone[0].colour, (Rgba8{64, 224, 255, 195}));
    // Half of the 15 degree minimum is 7.5 degrees, or 0.1309 rad. The sum stays in float and is
    // widened only for the point, because the comparison is exact.
    const float a0 = 3.1415927f - 0.1308997f;  // heading pi (facing -z) minus the half angle
    EXPECT_EQ(cone[0].points[3], *v.screen_point(DVec3{static_cast<double>(80.0f * std::sin(a0)), 0.35,
                                                       static_cast<double>(80.0f * std::cos(a0))}));
    scene.get(guard)->ai_brain->fov_deg = 400.0f;
    // At 80 m the circle would reach z = 80, behind the camera, and lose points there. At 20 m all
    // of it projects and the count stays at 12.
    scene.get(guard)->ai_brain->sight_range_m = 20.0f;  // the whole circle in front of the camera
    scene.get(guard)->ai_brain->state = AiBrainState::Alert;
    sink.clear();
    draw_entity_gizmos(sink, v, scene, 0.0);
    const auto circle = sink.of(DrawOp::Polyline);
    ASSERT_EQ(circle.size(), 12u);
    EXPECT_EQ(circle[0].colour, (Rgba8{255, 214, 68, 210}));
    // Held to 360 degrees, the two side edges lie half a turn to either side of the heading and
    // meet. They are worked out from two different angles, so the check allows a small difference.
    EXPECT_NEAR(circle[0].points.back().x, circle[10].points.back().x, 0.01f);  // both sides end at the back
    scene.remove(guard);

    // Loot marker only while the pickup waits for nothing; joints; sound pulses out of step by id.
    const std::uint64_t loot = scene.spawn("Loot", Transform64{});
    scene.get(loot)->pickup = PickupComponent{};
    sink.clear();
    draw_entity_gizmos(sink, v, scene, 0.0);
    EXPECT_NE(sink.find_text("[LOOT]"), nullptr);
    // Nothing but the cooldown changes between the two drawings, so the missing label can come
    // only from it.
    scene.get(loot)->pickup->cooldown_remaining = 3.0f;
    sink.clear();
    draw_entity_gizmos(sink, v, scene, 0.0);
    EXPECT_EQ(sink.find_text("[LOOT]"), nullptr);
    scene.remove(loot);

    const std::uint64_t anchor = scene.spawn("Anchor", Transform64{});
    scene.get(anchor)->transform.position = DVec3{5, 0, 0};
    const std::uint64_t swing = scene.spawn("Swing", Transform64{});
    scene.get(swing)->joint = PhysicsJointComponent{};
    scene.get(swing)->joint->kind = JointKind::Fixed;
    scene.get(swing)->joint->target_entity = anchor;
    // The anchor entity and the fixed point lie on opposite sides of the origin, at x = 5 and x =
    // -5, so the line's start tells which of them was used. A living target wins over the stored
    // point.
    scene.get(swing)->joint->world_anchor = DVec3{-5, 0, 0};
    sink.clear();
    draw_entity_gizmos(sink, v, scene, 0.0);
    ASSERT_EQ(sink.count(DrawOp::Line), 1u);
    EXPECT_EQ(sink.commands()[0].points[0], *v.screen_point(DVec3{5, 0, 0}));
    EXPECT_EQ(sink.commands()[0].thickness, 2.4f);
    EXPECT_NE(sink.find_text("WELD"), nullptr);
    // The joint still holds the removed entity's id. The lookup then finds nothing, and the
    // drawing has to cope with that on every frame.
    scene.remove(anchor);  // a target that no longer exists: back to the world anchor
    sink.clear();
    draw_entity_gizmos(sink, v, scene, 0.0);
    EXPECT_EQ(sink.commands()[0].points[0], *v.screen_point(DVec3{-5, 0, 0}));
    scene.remove(swing);

    const std::uint64_t a = scene.spawn("A", Transform64{});
    const std::uint64_t b = scene.spawn("B", Transform64{});
    for (std::uint64_t id : {a, b}) scene.get(id)->audio_emitter = AudioEmitterComponent{};
    sink.clear();
    draw_entity_gizmos(sink, v, scene, 1.0);
    const auto rings = sink.of(DrawOp::Polyline);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].points.size(), 15u);
    // The ring grows with time and starts again: at 1 s the phase is 2.2 plus the id, wrapped at
    // 3.6, and 1.6 m is the smallest radius. Both emitters stand at the origin, so only their ids
    // can set the rings apart.
    const float ra = std::fmod(2.2f + static_cast<float>(a), 3.6f) + 1.6f;
    EXPECT_EQ(rings[0].points[0], *v.screen_point(DVec3{static_cast<double>(ra), 0.3, 0.0}));
    EXPECT_NE(rings[0].points[0], rings[1].points[0]);  // out of step
    EXPECT_EQ(sink.texts(), (std::vector<std::string>{"[SFX 65m]", "[SFX 65m]"}));
}

TEST(DebugGizmoOverlays, LaunchArcAndSplinePath) {
    const OverlayView v = high_view();
    RecordingDrawSink sink;
    draw_launch_arc(sink, v, 34.0f);
    // The arc may break into several polylines where it does not project, so the test asks for at
    // least one. The ring is likewise checked only if it was drawn.
    ASSERT_GE(sink.count(DrawOp::Polyline), 1u);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{255, 210, 68, 175}));
    const auto ring = sink.of(DrawOp::Circle);
    if (!ring.empty()) {
        EXPECT_EQ(ring[0].radius, 8.0f);
        EXPECT_EQ(ring[0].segments, 16);
    }
    SplinePath3D path;
    sink.clear();
    path.points = {DVec3{0, 0, 0}};
    draw_spline_path(sink, v, path);
    EXPECT_TRUE(sink.commands().empty());
    // Three control points give one smooth line of 49 points, 48 segments, and then a dot for each
    // control point. The line is command 0, so the first dot is command 1, raised 0.5 m above its
    // control point.
    path.points = {DVec3{-20, 0, 0}, DVec3{0, 0, 10}, DVec3{20, 0, 0}};
    draw_spline_path(sink, v, path);
    ASSERT_EQ(sink.count(DrawOp::Polyline), 1u);
    EXPECT_EQ(sink.commands()[0].points.size(), 49u);
    EXPECT_EQ(sink.commands()[0].thickness, 2.4f);
    EXPECT_EQ(sink.count(DrawOp::CircleFilled), 3u);
    EXPECT_EQ(sink.commands()[1].points[0], *v.screen_point(DVec3{-20, 0.5, 0}));
}

// Runs the whole pass on an editor state with one thing to show from several steps, then repeats
// it in photo mode with nothing else changed.
TEST(ViewportOverlayPass, DrawsItsStepsInOrderAndNothingInPhotoMode) {
    auto state = std::make_unique<EditorState>();
    EditorState& s = *state;
    s.document.scene = Scene{};
    // The tag makes this a scene with a pitch. Together with template 2 below it meets both
    // conditions of is_football_scene.
    s.document.scene.get(s.document.scene.spawn("Pitch", Transform64{}))->tag = "Pitch";  // a football scene
    s.language = Language::English;
    s.document.current_template = 2;
    s.viewport.show_pitch_heatmap = true;
    s.features.tactics_sim.analytics.max_heat = 1.0f;
    // Index 150 is 7 x 21 + 3, so the heat lies in row 7, column 3.
    s.features.tactics_sim.analytics.heat[150] = 1.0f;
    s.viewport.show_debug_gizmos = true;
    // The spline starts at the camera's own target, so its first dot projects whatever the default
    // camera is.
    s.gameplay.road_spline.points = {DVec3{s.viewport.camera.target.x, 0, s.viewport.camera.target.z}, DVec3{s.viewport.camera.target.x + 5, 0, s.viewport.camera.target.z}};
    s.gameplay.combo.count = 3;
    s.features.commentary.push_event(3.0, 0, 2, "Başlama", "Kick-off");
    RecordingDrawSink sink;
    draw_tactical_and_nav_overlays(s, sink, Vec2{0, 0}, Vec2{1280, 720}, 1280.0f / 720.0f);
    std::vector<DrawOp> ops;
    for (const DrawCommand& c : sink.commands()) ops.push_back(c.op);
    ASSERT_FALSE(ops.empty());
    // The spline's dots come last, the combo card before them, the ticker before the combo card.
    EXPECT_EQ(ops.back(), DrawOp::CircleFilled);
    EXPECT_NE(sink.find_text("RANK B | 3x (2.0x)"), nullptr);
    EXPECT_NE(sink.find_text("[00:03] Kick-off"), nullptr);
    s.viewport.photo_mode = true;
    sink.clear();
    draw_tactical_and_nav_overlays(s, sink, Vec2{0, 0}, Vec2{1280, 720}, 1280.0f / 720.0f);
    EXPECT_TRUE(sink.commands().empty());
}

}  // namespace
}  // namespace quor::editor

namespace quor::editor {
namespace {

// Follows a click from the HUD button through its key event to the blueprint graph, where the node
// linked to that key queues a command. The function's result tells how many events were fired.
TEST(HudCanvasOverlay, AClickedButtonFiresItsKeyEventIntoTheBlueprintCommands) {
    auto state = std::make_unique<EditorState>();
    EditorState& s = *state;
    s.document.scene = Scene{};
    s.gameplay.blueprint = BlueprintGraph{};
    // The graph and the queue both start empty, so the single command counted below can come only
    // from this button.
    s.gameplay.blueprint_commands.clear();
    const std::uint32_t on_key = s.gameplay.blueprint.add_node(BlueprintNodeKind::OnKeyPressed, 0, 0, 1, 18, "J");
    const std::uint32_t toast = s.gameplay.blueprint.add_node(BlueprintNodeKind::BroadcastToast, 0, 0, 1, 18, "pressed");
    ASSERT_NE(s.gameplay.blueprint.connect(on_key, toast), 0u);
    const std::uint32_t button =
        s.document.scene.hud_canvas.add_widget(HudWidgetKind::Button, "Action", "ACTION (J)", 0.0f, 0.0f, 148.0f, 34.0f);
    // The event text has to match the key of the OnKeyPressed node above; the button's label plays
    // no part in it.
    s.document.scene.hud_canvas.find_widget(button)->blueprint_event = "J";
    RecordingDrawSink sink;
    // Without a click position the button is still drawn, but nothing fires.
    EXPECT_EQ(draw_scene_hud_canvas_overlay(s, sink, Vec2{10, 10}, Vec2{800, 600}, std::nullopt), 0u);
    EXPECT_TRUE(s.gameplay.blueprint_commands.empty());
    EXPECT_NE(sink.find_text("ACTION (J)"), nullptr);
    // The image starts at (10, 10), so the click at (50, 20) falls 40 px across and 10 px down,
    // inside the 148 x 34 button.
    EXPECT_EQ(draw_scene_hud_canvas_overlay(s, sink, Vec2{10, 10}, Vec2{800, 600}, Vec2{50, 20}), 1u);
    ASSERT_EQ(s.gameplay.blueprint_commands.size(), 1u);
    EXPECT_EQ(s.gameplay.blueprint_commands[0].kind, BlueprintNodeKind::BroadcastToast);
    EXPECT_EQ(s.gameplay.blueprint_commands[0].position, s.viewport.camera.target);  // no player: at the camera's target
    // The same click now hits nothing: photo mode turns off the input of the HUD as well as its
    // drawing, so a hidden button cannot fire.
    s.viewport.photo_mode = true;
    sink.clear();
    EXPECT_EQ(draw_scene_hud_canvas_overlay(s, sink, Vec2{10, 10}, Vec2{800, 600}, Vec2{50, 20}), 0u);
    EXPECT_TRUE(sink.commands().empty());
}

}  // namespace
}  // namespace quor::editor
