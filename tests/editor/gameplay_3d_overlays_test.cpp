// The play-mode modules' viewport marks through the recording draw sink against a fixed camera: decal rings and
// their fading, the wave banner, the shoot-out scoreboard and its dots, the time-trial gates and lap panel, the shot
// map and the passing network, with exact colours, sizes and the marks they skip.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/overlays/gameplay_3d_overlays.h"
#include "editor/overlays/viewport_hud_plan.h"
#include "engine/gameplay/enemy_waves.h"
#include "engine/gameplay/feedback.h"
#include "engine/gameplay/time_trial.h"
#include "engine/world/scene_templates.h"
#include "jov/match/match_analytics.h"
#include "jov/match/penalty_shootout.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/overlay_test_views.h"

namespace quor::editor {
namespace {

// The positions expected below fit a view that starts at (100, 50) and measures 1600 by 1000:
// centre x 900, right edge 1700, bottom 1050. Moving or resizing the shared view breaks them.
OverlayView overhead_view() { return testing::overhead_overlay_view(); }

std::size_t ops_of(const RecordingDrawSink& sink, DrawOp op) {
    std::size_t n = 0;
    for (const DrawCommand& c : sink.commands()) n += c.op == op ? 1 : 0;
    return n;
}

/// Where a gate's number sits against the top of its post.
Vec2 gate_label_at(Vec2 top) { return Vec2{top.x - 14.0f, top.y - 16.0f}; }

// Allows a hundredth of a pixel for float rounding in the projection; what names the point in a
// failure message.
void expect_screen_near(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01f) << what;
    EXPECT_NEAR(a.y, b.y, 0.01f) << what;
}

TEST(GameplayOverlays, DecalsFadeOverTheirLastQuarterAndDrawByKind) {
    const OverlayView v = overhead_view();
    struct Row {
        DecalKind kind;
        float age_share;  ///< of a 10 s life
        DrawOp op;
        float thickness;
        // Full until three quarters of the life have passed, then falling evenly to zero: at 0.9
        // it is (1 - 0.9) / 0.25 = 0.4, at 0.8 it is 0.8.
        float alpha_share;  ///< of the kind's alpha x 220
    };
    const Row rows[] = {{DecalKind::Scorch, 0.5f, DrawOp::ConvexPolyFilled, 0.0f, 1.0f},
                        {DecalKind::Scorch, 0.9f, DrawOp::ConvexPolyFilled, 0.0f, 0.4f},
                        {DecalKind::PalePaint, 0.0f, DrawOp::Polyline, 2.4f, 1.0f},
                        {DecalKind::CyanGlow, 0.8f, DrawOp::Polyline, 2.8f, 0.8f},
                        {DecalKind::MagentaGlow, 0.25f, DrawOp::ConvexPolyFilled, 0.0f, 1.0f}};
    for (const Row& row : rows) {
        DecalBuffer decals;
        // Size 2, a life of 10 s and no rotation, so a step of 10 x age_share brings the decal to
        // the wanted age.
        decals.emit(DVec3{3.0, 0.0, -2.0}, row.kind, 2.0f, 10.0f, 0.0f);
        decals.step(10.0f * row.age_share);
        RecordingDrawSink sink;
        draw_decal_marks(sink, v, decals);
        // One decal gives one command, filled or outlined by kind. The assert guards the index on
        // the next line.
        ASSERT_EQ(sink.commands().size(), 1u) << int(row.kind);
        const DrawCommand& c = sink.commands()[0];
        EXPECT_EQ(c.op, row.op) << int(row.kind);
        // Twelve points put the ring's corners 30 degrees apart, which the skid mark's indices
        // below rely on.
        EXPECT_EQ(c.points.size(), 12u);
        EXPECT_FLOAT_EQ(c.thickness, row.thickness);
        if (c.op == DrawOp::Polyline) { EXPECT_TRUE(c.closed); }
        const auto rgba = decal_kind_color(row.kind);
        // Alpha peaks at 220 times the kind's own alpha, while the red channel is scaled by 255
        // and does not fade. The check allows one step of rounding.
        const auto expected_alpha = static_cast<int>(rgba[3] * row.alpha_share * 220.0f);
        EXPECT_NEAR(c.colour.a, expected_alpha, 1) << int(row.kind) << " at " << row.age_share;
        EXPECT_EQ(c.colour.r, clamp_byte(rgba[0] * 255.0f));
    }

    // A skid mark of size 2 at 90 degrees: 4 m long along z, 1.4 m wide along x.
    DecalBuffer skid;
    const double quarter = 1.5707963267948966;
    skid.emit(DVec3{0.0, 0.0, 0.0}, DecalKind::SkidMark, 2.0f, 10.0f, static_cast<float>(quarter));
    RecordingDrawSink sink;
    draw_decal_marks(sink, v, skid);
    ASSERT_EQ(sink.commands().size(), 1u);
    const std::vector<Vec2>& ring = sink.commands()[0].points;
    const float phi = static_cast<float>(quarter);
    // At 30 degrees a corner, index 0 is the long end, 3 a quarter turn on and 6 the opposite end.
    // With phi at 90 degrees they fall near (0, 2), (-0.7, 0) and (0, -2) in x and z, lifted 0.04
    // above the decal's position.
    expect_screen_near(ring[0], *v.screen_point(DVec3{2.0 * std::cos(phi), 0.04, 2.0 * std::sin(phi)}), "long end");
    expect_screen_near(ring[3], *v.screen_point(DVec3{-0.7 * std::sin(phi), 0.04, 0.7 * std::cos(phi)}), "side");
    expect_screen_near(ring[6], *v.screen_point(DVec3{-2.0 * std::cos(phi), 0.04, -2.0 * std::sin(phi)}), "other end");

    // A ring that reaches behind the camera is left out whole, and a faded-out decal draws nothing.
    DecalBuffer behind;
    behind.emit(DVec3{0.0, 0.0, 67.0}, DecalKind::Scorch, 4.0f, 10.0f, 0.0f);
    behind.emit(DVec3{0.0, 0.0, 0.0}, DecalKind::Scorch, 4.0f, 10.0f, 0.0f);
    // At 9.999 s of 10 the fade leaves 0.0001 / 0.25 = 0.0004 of the alpha, far less than one step
    // of 220, so the byte comes to zero.
    behind.step(9.999f);
    RecordingDrawSink none;
    draw_decal_marks(none, v, behind);
    EXPECT_TRUE(none.commands().empty());
}

TEST(GameplayOverlays, WaveBannerAndLapPanelSitAtTheirCorners) {
    const OverlayView v = overhead_view();
    WaveDirector waves;
    // The fields are set directly, with no wave simulated. The enemy count in the text is the
    // length of the list, 5, and not any of the ids in it.
    waves.wave_number = 3;
    waves.enemies = {7, 8, 9, 10, 11};
    waves.best_wave = 6;
    RecordingDrawSink sink;
    draw_wave_banner(sink, v, waves);
    ASSERT_EQ(sink.commands().size(), 3u);
    const float cx = 100.0f + 800.0f;
    // The banner is 284 px wide about the view's centre and 32 px high, starting 12 px below the
    // view's top edge at 50.
    EXPECT_EQ(sink.commands()[0].points[0], (Vec2{cx - 142.0f, 62.0f}));
    EXPECT_EQ(sink.commands()[0].points[1], (Vec2{cx + 142.0f, 94.0f}));
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{28, 12, 18, 220}));
    EXPECT_FLOAT_EQ(sink.commands()[1].thickness, 1.6f);
    EXPECT_EQ(sink.commands()[2].text, "WAVE 3   ENEMIES: 5   BEST: 6");
    // The text starts 14 px inside the box's left edge: 142 - 128.
    EXPECT_EQ(sink.commands()[2].points[0], (Vec2{cx - 128.0f, 71.0f}));

    // A tracker without a circuit has nothing to show, so the panel draws no command at all.
    TimeTrialTracker trial;
    RecordingDrawSink idle;
    draw_time_trial_panel(idle, v, trial);
    EXPECT_TRUE(idle.commands().empty());
    trial.configure_circuit("Ring", {TimeTrialGate{}, TimeTrialGate{}}, 2);
    trial.start_run();
    // The times are written after start_run so that nothing it sets up can replace them.
    trial.lap_time_sec = 12.5f;
    trial.best_lap_sec = 40.0f;
    struct Row {
        // Zero or less is shown green and a slower split red. A delta of exactly zero takes the
        // green colour but prints with a plus sign.
        float delta;
        bool finished;
        Rgba8 colour;
        const char* line;
    };
    for (const Row row : {Row{-0.25f, false, Rgba8{82, 245, 165, 255}, "TIME 12.50s   BEST 40.00s   (-0.25s)"},
                          Row{0.0f, true, Rgba8{82, 245, 165, 255}, "TIME 12.50s   BEST 40.00s   (+0.00s)"},
                          Row{1.5f, true, Rgba8{255, 118, 108, 255}, "TIME 12.50s   BEST 40.00s   (+1.50s)"}}) {
        // The panel must appear both during a run and after its finish, so the rows cover both
        // states.
        trial.last_split_delta_sec = row.delta;
        trial.finished = row.finished;
        trial.running = !row.finished;
        RecordingDrawSink panel;
        draw_time_trial_panel(panel, v, trial);
        // The checks below depend on the draw order: the box comes first, the title is at 2 and
        // the times are at 3. The box starts at 1700 - 14 - 272 = 1414.
        ASSERT_EQ(panel.commands().size(), 4u);
        // As wide as its longer line needs (36 letters of 7 + 20): the whole delta shows inside the box.
        EXPECT_EQ(panel.commands()[0].points[0], (Vec2{1700.0f - 14.0f - (36 * 7.0f + 20.0f), 102.0f}));
        // Gates are counted from zero inside the tracker and from one on screen, so a run that has
        // just started shows gate 1 of 2.
        EXPECT_EQ(panel.commands()[2].text, "TIME-TRIAL  LAP 1/2  GATE 1/2");
        EXPECT_EQ(panel.commands()[3].text, row.line);
        EXPECT_EQ(panel.commands()[3].colour, row.colour);
    }
    // Clearing takes the circuit away, which returns the panel to drawing nothing.
    trial.clear();
    RecordingDrawSink cleared;
    draw_time_trial_panel(cleared, v, trial);
    EXPECT_TRUE(cleared.commands().empty());
}

TEST(GameplayOverlays, ShootoutRowsGrowInSuddenDeath) {
    const OverlayView v = overhead_view();
    const float cx = 900.0f;
    const float box_top = 1050.0f - 76.0f;
    struct Row {
        int kicks_each;
        // A row has at least five dots and grows with the kicks: four each still give five, six
        // each give six.
        std::size_t dots_each;
        const char* text;
    };
    for (const Row row : {Row{0, 5, "PENALTIES  IST 0 - 0 ANK"}, Row{4, 5, "PENALTIES  IST 4 - 4 ANK"},
                          Row{6, 6, "PENALTIES  IST 6 - 6 ANK  [SD]"}}) {
        jov::JovPenaltyShootout so;
        so.start();
        // Kicks alternate between home and away, so an even number of goals keeps the score level
        // and the shoot-out undecided at 4 - 4 and 6 - 6.
        for (int k = 0; k < 2 * row.kicks_each; ++k) so.record_kick(true);
        ASSERT_FALSE(so.decided);
        RecordingDrawSink sink;
        draw_shootout_scoreboard(sink, v, so, "IST", "ANK");
        // Three commands for the box and its text come before the dots, then the whole home row,
        // then the away row. That order gives the indices 3 and 3 + dots_each used below.
        ASSERT_EQ(sink.commands().size(), 3 + 2 * row.dots_each) << row.kicks_each;
        EXPECT_EQ(sink.commands()[0].points[0], (Vec2{cx - 185.0f, box_top}));
        EXPECT_EQ(sink.commands()[2].text, row.text);
        // A kick taken is a filled circle and one still to come an outline: at four each that is 8
        // filled and 2 open.
        EXPECT_EQ(ops_of(sink, DrawOp::CircleFilled), static_cast<std::size_t>(2 * row.kicks_each));
        EXPECT_EQ(ops_of(sink, DrawOp::Circle), 2 * row.dots_each - static_cast<std::size_t>(2 * row.kicks_each));
        // The home row starts 22 px into the box, the away row 22 px right of the centre, dots 18 px apart.
        EXPECT_EQ(sink.commands()[3].points[0], (Vec2{cx - 185.0f + 22.0f, box_top + 40.0f}));
        EXPECT_EQ(sink.commands()[4].points[0], (Vec2{cx - 185.0f + 40.0f, box_top + 40.0f}));
        EXPECT_EQ(sink.commands()[3 + row.dots_each].points[0], (Vec2{cx + 22.0f, box_top + 40.0f}));
    }
    // A miss is red; once decided there is no sudden-death mark.
    jov::JovPenaltyShootout so;
    so.start();
    // Home misses three and away scores three. At 0 - 3 home's two remaining kicks cannot catch
    // up, so the shoot-out ends here.
    for (const bool scored : {false, true, false, true, false, true}) so.record_kick(scored);
    RecordingDrawSink sink;
    draw_shootout_scoreboard(sink, v, so, "IST", "ANK");
    // Index 3 is home's first dot, a miss. Away's first follows the five home dots, at 3 + 5.
    EXPECT_EQ(sink.commands()[3].colour, (Rgba8{246, 76, 76, 255}));
    EXPECT_EQ(sink.commands()[3 + 5].colour, (Rgba8{62, 238, 138, 255}));
    EXPECT_EQ(sink.commands()[2].text.find("[SD]"), std::string::npos);
}

TEST(GameplayOverlays, GatesChainBackToTheFirstAndTheNextStandsOut) {
    const OverlayView v = overhead_view();
    TimeTrialTracker one;
    // With a single gate a closing link would join the gate to itself, so none is drawn. The run
    // has not been started, and the label carries no NEXT.
    one.configure_circuit("One", {TimeTrialGate{DVec3{0.0, 1.8, 0.0}, 7.2f, "A"}}, 1);
    RecordingDrawSink single;
    draw_time_trial_gates(single, v, one);
    ASSERT_EQ(single.commands().size(), 3u) << "post, ring and number, no chain";
    EXPECT_EQ(single.commands()[2].text, "#1");
    EXPECT_EQ(single.commands()[0].colour, (Rgba8{72, 224, 255, 165}));

    std::vector<TimeTrialGate> gates;
    // The gates run diagonally, from (-20, -10) to (20, 6) in x and z, so the third one stands at
    // (0, -2).
    for (int i = 0; i < 5; ++i) gates.push_back(TimeTrialGate{DVec3{-20.0 + 10.0 * i, 1.8, -10.0 + 4.0 * i}, 7.2f, ""});
    TimeTrialTracker five;
    five.configure_circuit("Five", gates, 2);
    five.start_run();
    // The index counts from zero, so 2 is the gate labelled #3.
    five.next_gate = 2;
    RecordingDrawSink sink;
    draw_time_trial_gates(sink, v, five);
    // A gate draws its post, ring, number and link in that order: 5 x 4 = 20. Gate 3 therefore
    // starts at index 8, and the closing link is the last command, 19.
    ASSERT_EQ(sink.commands().size(), 20u);
    // Gate 3 is next: gold, taller, thicker, with its mark.
    const DrawCommand& post = sink.commands()[8];
    EXPECT_EQ(post.colour, (Rgba8{255, 214, 64, 240}));
    EXPECT_FLOAT_EQ(post.thickness, 3.2f);
    // The second point of a post is its top; the number's position is measured from that same
    // point.
    expect_screen_near(post.points[1], *v.screen_point(DVec3{0.0, 12.8, -2.0}), "next post top");
    EXPECT_FLOAT_EQ(sink.commands()[9].radius, 11.0f);
    EXPECT_EQ(sink.commands()[10].text, "#3 NEXT");
    expect_screen_near(sink.commands()[10].points[0], gate_label_at(*v.screen_point(DVec3{0.0, 12.8, -2.0})), "label");
    // The last link goes from gate 5 back to gate 1.
    const DrawCommand& back = sink.commands()[19];
    EXPECT_EQ(back.colour, (Rgba8{90, 220, 255, 100}));
    // Links join the gates' own positions at height 1.8, not the tops of their posts.
    expect_screen_near(back.points[0], *v.screen_point(gates[4].pos), "from the fifth");
    expect_screen_near(back.points[1], *v.screen_point(gates[0].pos), "to the first");
}

TEST(GameplayOverlays, ShotsAreSizedByXgAndLinksByPasses) {
    const OverlayView v = overhead_view();
    jov::JovMatchAnalytics analytics;
    // The first two numbers are world x and z, the third is the xG. The second flag selects the
    // gold disc with a white ring; without it the first flag decides between blue and red.
    analytics.shots = {jov::JovShotEvent{10.0f, 2.0f, 0.9f, true, false, 0.0},
                       jov::JovShotEvent{-10.0f, 2.0f, 0.0f, false, false, 0.0},
                       jov::JovShotEvent{20.0f, -3.0f, 0.5f, true, true, 0.0},
                       jov::JovShotEvent{0.0f, 90.0f, 0.5f, true, true, 0.0}};  // behind the camera
    RecordingDrawSink shots;
    draw_xg_shot_map(shots, v, analytics);
    // Three visible shots draw a disc and a ring each. The fourth cannot be projected and adds
    // neither, so the count is 6 and the discs sit at 0, 2 and 4.
    ASSERT_EQ(shots.commands().size(), 6u);
    struct Row {
        std::size_t index;
        // The radii fit 4.5 + 13 x xG with a ceiling of 15: 0 gives 4.5, 0.5 gives 11, and 0.9
        // would give 16.2 but is held to 15. A shot with no xG therefore stays visible.
        float radius;
        Rgba8 fill;
        Rgba8 ring;
        float thickness;
    };
    for (const Row row : {Row{0, 15.0f, {56, 214, 255, 170}, {20, 32, 46, 220}, 1.2f},
                          Row{2, 4.5f, {255, 102, 86, 170}, {20, 32, 46, 220}, 1.2f},
                          Row{4, 11.0f, {255, 218, 66, 225}, {255, 255, 255, 255}, 2.2f}}) {
        EXPECT_FLOAT_EQ(shots.commands()[row.index].radius, row.radius) << row.index;
        EXPECT_EQ(shots.commands()[row.index].colour, row.fill) << row.index;
        EXPECT_FLOAT_EQ(shots.commands()[row.index + 1].radius, row.radius + 1.0f);
        EXPECT_EQ(shots.commands()[row.index + 1].colour, row.ring);
        EXPECT_FLOAT_EQ(shots.commands()[row.index + 1].thickness, row.thickness);
        EXPECT_EQ(shots.commands()[row.index].segments, 18);
    }
    expect_screen_near(shots.commands()[0].points[0], *v.screen_point(DVec3{10.0, 0.45, 2.0}), "shot at 0.45 m");

    // No player sample yet: no network.
    analytics.home_pass_pairs[0 * 11 + 1] = 2;
    analytics.away_pass_pairs[3 * 11 + 9] = 12;
    RecordingDrawSink empty;
    draw_pass_network(empty, v, analytics);
    EXPECT_TRUE(empty.commands().empty());
    // Average positions have no meaning before a sample exists, so this count is what lets the
    // network draw even though the passes were already there.
    analytics.player_samples = 1;
    analytics.avg_positions[0] = Vec2{-10.0f, 0.0f};
    analytics.avg_positions[1] = Vec2{-5.0f, 4.0f};
    // Both teams share one array, home in slots 0 to 10 and away from 11 on. The vector's y is
    // world z.
    analytics.avg_positions[11 + 3] = Vec2{8.0f, -4.0f};
    analytics.avg_positions[11 + 9] = Vec2{12.0f, 6.0f};
    RecordingDrawSink net;
    draw_pass_network(net, v, analytics);
    // Two pairs have passes, and each draws its line followed by two player marks, so the away
    // line is at index 3. Pairs without passes draw nothing.
    ASSERT_EQ(net.commands().size(), 6u);
    // Two passes give a line of 2.7 px; the twelve of the away pair reach the ceiling checked
    // below.
    EXPECT_FLOAT_EQ(net.commands()[0].thickness, 2.7f);
    EXPECT_EQ(net.commands()[0].colour, (Rgba8{56, 218, 255, 190}));
    expect_screen_near(net.commands()[0].points[1], *v.screen_point(DVec3{-5.0, 0.55, 4.0}), "home player 2");
    EXPECT_EQ(net.commands()[1].colour, (Rgba8{90, 236, 255, 235}));
    EXPECT_FLOAT_EQ(net.commands()[3].thickness, 6.5f) << "held to 6.5";
    EXPECT_EQ(net.commands()[3].colour, (Rgba8{255, 110, 92, 190}));
    expect_screen_near(net.commands()[3].points[0], *v.screen_point(DVec3{8.0, 0.55, -4.0}), "away player 4 is slot 14");
}

TEST(GameplayOverlays, ShotMapAndNetworkOnlyOnTheStadium) {
    (void)testing::test_home();
    EditorState s;
    s.viewport.camera = overhead_view().camera;
    s.viewport.show_xg_shot_map = true;
    s.viewport.show_passing_network = true;
    s.features.tactics_sim.analytics.shots = {jov::JovShotEvent{0.0f, 0.0f, 0.3f, true, false, 0.0}};
    // Without samples the network stays empty although its switch is on, so it cannot add discs to
    // the count.
    s.features.tactics_sim.analytics.player_samples = 0;
    // The other overlays are emptied too: scorch marks, shoot-out dots and gates must not disturb
    // a count meant for the shot map alone.
    s.gameplay.decals.clear();
    s.gameplay.waves.active = false;
    s.features.shootout.reset();
    s.gameplay.time_trial.clear();
    struct Row {
        ProjectTemplate tpl;
        std::size_t discs;
    };
    // Both switches stay on for every row, so the template alone decides. The cage is a football
    // scene as well and still shows no shot map.
    for (const Row row : {Row{ProjectTemplate::OpenWorldCity, 0}, Row{ProjectTemplate::FiveVsFiveCage, 0},
                          Row{ProjectTemplate::FootballStadium, 1}}) {
        s.document.current_template = static_cast<std::uint8_t>(row.tpl);
        RecordingDrawSink sink;
        const Vec2 origin{100.0f, 50.0f}, size{1600.0f, 1000.0f};
        // The layout is planned after the template is set and measures text with the same sink
        // that will draw it, so planned and drawn widths agree. Origin and size must match those
        // passed to the draw call.
        const HudLayout layout = viewport_hud_layout(s, origin, size, [&sink](std::string_view t) { return sink.text_size(t).x; });
        // 1.6 is the view's aspect ratio, 1600 / 1000.
        draw_gameplay_3d_overlays(s, sink, origin, size, 1.6f, layout);
        // The single shot gives one filled disc on the stadium; its ring is an outline and is not
        // counted.
        EXPECT_EQ(ops_of(sink, DrawOp::CircleFilled), row.discs) << int(row.tpl);
    }
}

}  // namespace
}  // namespace quor::editor
