// The broadcast HUD carried into the viewport (banner, scoreboard, shot-map switch, the group's xG and MVP) and the
// stinger drawn over the viewport image into a recording sink: exact shapes and colours at a fixed time, the
// cover-hold-reveal timeline frame by frame, and when the stinger must not move.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/overlays/broadcast_stinger_overlay.h"
#include "jov/match/broadcast_stinger.h"

namespace quor::editor {
namespace {

// Checks two parts of the broadcast presentation: the stinger overlay's drawing, and the copying
// of match analytics into the viewport's HUD. The stinger tests draw into a recording sink and
// compare the recorded commands; each draw call also advances the stinger by the dt it is given,
// so the number and size of the calls decide where in the timeline a test looks. The HUD tests
// fill the analytics engine and the workspace group, apply them once, and read the group, the
// banner, the score and the viewport switches.
constexpr Vec2 kStingerOrigin{100.0f, 50.0f};
// The image runs from (100, 50) to (900, 500) with its centre at (500, 275); the expected points
// below are worked out from these corners.
constexpr Vec2 kStingerSize{800.0f, 450.0f};

// The size check comes first because the loop indexes both lists. A failed ASSERT leaves only this
// helper, so the calling test goes on.
void expect_points(const DrawCommand& c, const std::vector<Vec2>& points, const std::string& what) {
    ASSERT_EQ(c.points.size(), points.size()) << what;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(c.points[i].x, points[i].x, 2e-3f) << what << " point " << i;
        EXPECT_NEAR(c.points[i].y, points[i].y, 2e-3f) << what << " point " << i;
    }
}

TEST(BroadcastStingerOverlay, ColoursTakeTheirAlphaFromTheOpacityTruncated) {
    struct Row {
        float opacity;
        std::uint8_t edge;
        std::uint8_t fill;
    };
    // The edge alpha is opacity * 255 and the fill alpha opacity * 238, both cut to whole numbers:
    // 0.7 gives 178.5, so 178, and 166.6, so 166. Opacities outside 0..1 are held to that range
    // before the product, so 1.5 cannot overflow a byte.
    const Row rows[] = {{0.7f, 178, 166}, {1.0f, 255, 238}, {0.9f, 229, 214}, {0.003f, 0, 0}, {0.0f, 0, 0},
                        {1.5f, 255, 238}, {-1.0f, 0, 0}};
    for (const Row& r : rows) {
        const StingerColours c = stinger_colours(r.opacity);
        EXPECT_EQ(c.cover, (Rgba8{8, 18, 34, r.fill})) << r.opacity;
        EXPECT_EQ(c.cyan, (Rgba8{34, 211, 238, r.edge})) << r.opacity;
        EXPECT_EQ(c.amber, (Rgba8{250, 204, 21, r.edge})) << r.opacity;
        EXPECT_EQ(c.caption, (Rgba8{236, 250, 255, r.edge})) << r.opacity;
    }
}

TEST(BroadcastStingerOverlay, EachVariantDrawsItsExactShapesClippedToTheImage) {
    // These are the alphas for opacity 0.7, which is where the steps below leave the stinger.
    const Rgba8 cover{8, 18, 34, 166}, cyan{34, 211, 238, 178}, amber{250, 204, 21, 178};
    const Rgba8 caption{236, 250, 255, 178};
    struct Shape {
        DrawOp op;
        Rgba8 colour;
        std::vector<Vec2> points;
        float thickness;
    };
    struct Row {
        std::uint8_t variant;
        std::vector<Shape> shapes;
    };
    std::vector<Shape> shutter;
    // Six bands 75 apart share the height of 450. Each is filled to 0.7 of its pitch, 52.5, with a
    // line along its lower edge; the first runs from 50 to 102.5 and the next starts at 125.
    for (int k = 0; k < 6; ++k) {
        const float t = 50.0f + 75.0f * static_cast<float>(k);
        shutter.push_back({DrawOp::RectFilled, cover, {{100, t}, {900, t + 52.5f}}, 0.0f});
        shutter.push_back({DrawOp::Line, cyan, {{100, t + 52.5f}, {900, t + 52.5f}}, 2.0f});
    }
    // The shapes grow with the opacity. At 0.7 the first wipe reaches 0.7 * 800 = 560 along the
    // bottom and 81 further along the top, the two doors are 0.7 * 400 = 280 wide each, and the
    // diamond reaches 476 sideways and 267.75 up and down from the centre.
    const std::vector<Row> rows = {
        {0, {{DrawOp::QuadFilled, cover, {{100, 50}, {741, 50}, {660, 500}, {100, 500}}, 0.0f},
             {DrawOp::Line, cyan, {{741, 50}, {660, 500}}, 4.0f}}},
        {1, {{DrawOp::RectFilled, cover, {{100, 50}, {380, 500}}, 0.0f},
             {DrawOp::RectFilled, cover, {{620, 50}, {900, 500}}, 0.0f},
             {DrawOp::Line, cyan, {{380, 50}, {380, 500}}, 3.0f},
             {DrawOp::Line, amber, {{620, 50}, {620, 500}}, 3.0f}}},
        {2, shutter},
        {3, {{DrawOp::QuadFilled, cover, {{500, 7.25f}, {976, 275}, {500, 542.75f}, {24, 275}}, 0.0f},
             {DrawOp::Polyline, amber, {{500, 7.25f}, {976, 275}, {500, 542.75f}, {24, 275}}, 3.0f}}},
        {7, {}},  // an unknown variant: no shape, the caption still
    };
    for (const Row& row : rows) {
        RecordingDrawSink sink;
        jov::BroadcastStingerDirector stinger;
        stinger.active_variant = row.variant;  // the director itself takes only 0..3
        stinger.trigger_cover_then_reveal(0.0f, 0);
        // Three steps of 0.05 and the 0.06 below make 0.21 s of a 0.3 s cover, so opacity 0.7. The
        // sink keeps everything it is sent, so it is cleared before the frame that is examined.
        for (const float dt : {0.05f, 0.05f, 0.05f}) draw_broadcast_stinger_overlay(stinger, &sink, kStingerOrigin, kStingerSize, dt);
        sink.clear();
        draw_broadcast_stinger_overlay(stinger, &sink, kStingerOrigin, kStingerSize, 0.06f);
        const std::string what = "variant " + std::to_string(row.variant);
        const auto& calls = sink.commands();
        // An ASSERT, because the loop and the caption lookup below index by this count.
        ASSERT_EQ(calls.size(), row.shapes.size() + 3) << what;  // clip, shapes, caption, end of clip
        EXPECT_EQ(calls.front().op, DrawOp::PushClip);
        expect_points(calls.front(), {{100, 50}, {900, 500}}, what + " clip");
        for (std::size_t i = 0; i < row.shapes.size(); ++i) {
            // Offset by one, because the clip is recorded ahead of the shapes.
            const DrawCommand& c = calls[i + 1];
            const Shape& s = row.shapes[i];
            EXPECT_EQ(c.op, s.op) << what << " shape " << i << ": " << draw_op_name(c.op);
            EXPECT_EQ(c.colour, s.colour) << what << " shape " << i;
            EXPECT_EQ(c.thickness, s.thickness) << what << " shape " << i;
            if (c.op == DrawOp::RectFilled) { EXPECT_EQ(c.rounding, 0.0f); }  // square corners
            // The outline lists four points without repeating the first, so the closed flag is
            // what draws its last side.
            if (c.op == DrawOp::Polyline) { EXPECT_TRUE(c.closed); }
            expect_points(c, s.points, what + " shape " + std::to_string(i));
        }
        const DrawCommand& text = calls[calls.size() - 2];
        ASSERT_EQ(text.op, DrawOp::Text) << what;
        // The middle dot takes two bytes in UTF-8, so the text has 36 characters but 37 bytes. The
        // width must count characters: 36 * 7 = 252 puts the left edge at 374, while bytes would
        // shift it by 3.5 pixels.
        EXPECT_EQ(text.text, "QUOR BROADCAST 2027 · REPLAY STINGER");
        EXPECT_EQ(text.colour, caption);
        // Centred: 36 characters of 7 pixels by a 13-pixel line.
        expect_points(text, {{100.0f + (800.0f - 252.0f) / 2.0f, 50.0f + (450.0f - 13.0f) / 2.0f}}, what + " caption");
        // The clip must be taken off again, or it would go on cutting whatever is drawn next into
        // the same sink.
        EXPECT_EQ(calls.back().op, DrawOp::PopClip);
    }
}

// Takes the cross product of each side with the point and rejects it at the first negative one.
// The quad needs four corners in clockwise order as seen on screen, with y pointing down; the
// other way round, inner points would be rejected. A point on a side counts as inside.
bool inside_convex_quad(const std::vector<Vec2>& q, Vec2 p) {
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = q[i], b = q[(i + 1) % 4];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) return false;
    }
    return true;
}

TEST(BroadcastStingerOverlay, AtFullCoverTheDiamondLeavesTheImagesCornersOpen) {
    RecordingDrawSink sink;
    jov::BroadcastStingerDirector stinger;
    stinger.use_variant(3);
    stinger.trigger_instant_cut(2);  // covered at once
    draw_broadcast_stinger_overlay(stinger, &sink, kStingerOrigin, kStingerSize, 0.01f);
    const auto quads = sink.of(DrawOp::QuadFilled);
    ASSERT_EQ(quads.size(), 1u);
    // Even at full opacity the cover's alpha stops at 238, so the picture behind still shows
    // through a little.
    EXPECT_EQ(quads[0].colour, (Rgba8{8, 18, 34, 238}));  // never fully opaque
    const Vec2 x0y0 = kStingerOrigin, x1y1{kStingerOrigin.x + kStingerSize.x, kStingerOrigin.y + kStingerSize.y};
    // The reach of 476 by 267.75 at opacity 0.7 is 0.7 of 680 by 382.5. A corner lies 400 and 225
    // from the centre, and 400 / 680 + 225 / 382.5 = 1.18, above the 1 that marks the diamond's
    // edge.
    for (const Vec2 corner : {x0y0, Vec2{x1y1.x, x0y0.y}, x1y1, Vec2{x0y0.x, x1y1.y}})
        EXPECT_FALSE(inside_convex_quad(quads[0].points, corner)) << corner.x << "," << corner.y;
    // Guards the corner checks: with points in the wrong order the helper would reject everything,
    // and those checks would pass without proving anything.
    EXPECT_TRUE(inside_convex_quad(quads[0].points, Vec2{500.0f, 275.0f}));
}

TEST(BroadcastStingerOverlay, HoldZeroCoversRevealsAndShowsTheCaptionAboveFiftyFivePercent) {
    jov::BroadcastStingerDirector stinger;
    stinger.trigger_cover_then_reveal(0.0f, 0);
    const float dt = 1.0f / 64.0f;  // exact in binary: the phase edges fall on known frames
    std::vector<int> drawn, captioned;
    std::vector<std::uint8_t> edge_alpha;
    // 60 frames run past the end of the reveal, so a stinger that kept drawing or started again
    // would show up in the list of drawn frames.
    for (int frame = 1; frame <= 60; ++frame) {
        RecordingDrawSink sink;
        draw_broadcast_stinger_overlay(stinger, &sink, kStingerOrigin, kStingerSize, dt);
        // A frame that draws nothing records no clip either, so an empty sink is the sign of an
        // idle stinger.
        if (sink.commands().empty()) continue;
        drawn.push_back(frame);
        if (!sink.texts().empty()) captioned.push_back(frame);
        // The line's alpha is the opacity times 255, which makes this list a record of the
        // opacity. Entry i belongs to frame i + 1, as long as the drawn frames run on from frame 1
        // without a gap.
        edge_alpha.push_back(sink.of(DrawOp::Line).front().colour.a);
    }
    // Cover: 0.3 s reached on frame 20 (0.3125 s, fully covered); the hold of 0 ends on frame 21, which starts the
    // reveal still covered; the reveal's 0.38 s end on frame 46 (0.390625 s), which draws nothing.
    ASSERT_EQ(drawn.size(), 45u);
    EXPECT_EQ(drawn.front(), 1);
    EXPECT_EQ(drawn.back(), 45);
    // Frame 19, the last before full cover: 0.296875 / 0.3 * 255 = 252.3, cut to 252.
    EXPECT_EQ(edge_alpha[18], static_cast<std::uint8_t>(19.0f / 64.0f / 0.3f * 255.0f));
    EXPECT_EQ(edge_alpha[19], 255);
    EXPECT_EQ(edge_alpha[20], 255);
    EXPECT_LT(edge_alpha[21], 255);
    EXPECT_EQ(stinger.phase, static_cast<std::uint8_t>(jov::StingerPhase::Idle));
    // Caption above 0.55: from 11/64 s into the cover (0.165 s) to 10/64 s into the reveal (0.171 s).
    ASSERT_FALSE(captioned.empty());
    // Frame 10 is still below the limit, at 0.156 / 0.3 = 0.52, and frame 11 is above it at 0.57.
    EXPECT_EQ(captioned.front(), 11);
    // Ten frames into the reveal the opacity is 1 - 0.156 / 0.38 = 0.59; one frame later it is
    // 0.548 and the caption goes.
    EXPECT_EQ(captioned.back(), 31);
    // 31 - 11 + 1 = 21, so the caption stays on without a break between the two ends.
    EXPECT_EQ(captioned.size(), 21u);
}

TEST(BroadcastStingerOverlay, NoSinkOrATinyImageKeepsTheStingerStillAndAFaintOneDrawsNothing) {
    struct Row {
        bool sink;
        Vec2 size;
        const char* what;
    };
    // Either side at 4 pixels or less stops the overlay, and so does a side that is not a number.
    // Each row spoils one condition and leaves the others good.
    const Row still[] = {{false, kStingerSize, "no sink"},
                         {true, Vec2{4.0f, 450.0f}, "4 px wide"},
                         {true, Vec2{800.0f, 4.0f}, "4 px high"},
                         {true, Vec2{800.0f, std::nanf("")}, "no height"}};
    for (const Row& r : still) {
        jov::BroadcastStingerDirector stinger;
        stinger.trigger_cover_then_reveal(0.5f, 0);
        RecordingDrawSink sink;
        draw_broadcast_stinger_overlay(stinger, r.sink ? &sink : nullptr, kStingerOrigin, r.size, 0.05f);
        EXPECT_TRUE(sink.commands().empty()) << r.what;
        // The clock must not run while nothing can be shown; otherwise the stinger would pass
        // unseen and the image would come back in the middle of it or after it.
        EXPECT_EQ(stinger.phase_elapsed_sec, 0.0f) << r.what << ": the stinger moved";
    }
    // 4.5 pixels is enough.
    jov::BroadcastStingerDirector stinger;
    stinger.trigger_cover_then_reveal(0.5f, 0);
    RecordingDrawSink sink;
    draw_broadcast_stinger_overlay(stinger, &sink, kStingerOrigin, Vec2{4.5f, 4.5f}, 0.05f);
    EXPECT_FALSE(sink.commands().empty());

    // Idle (opacity 0) and an opacity of exactly 0.002 draw nothing; just above it draws.
    jov::BroadcastStingerDirector idle;
    sink.clear();
    draw_broadcast_stinger_overlay(idle, &sink, kStingerOrigin, kStingerSize, 0.05f);
    EXPECT_TRUE(sink.commands().empty());
    for (const float progress : {0.002f, 0.0021f}) {
        jov::BroadcastStingerDirector faint;
        // Phase and progress are set by hand because the opacity has to sit exactly on the limit,
        // which stepping by time would not hit.
        faint.phase = static_cast<std::uint8_t>(jov::StingerPhase::Cover);
        faint.progress = progress;
        sink.clear();
        draw_broadcast_stinger_overlay(faint, &sink, kStingerOrigin, kStingerSize, 0.0f);  // no time passes
        // The limit itself does not draw. At 0.0021 the calls are made even though the alpha,
        // 0.0021 * 255 = 0.54, is cut to 0.
        EXPECT_EQ(sink.commands().empty(), progress == 0.002f) << progress;
    }
}

class BroadcastHud : public ::testing::Test {
protected:
    // The engine is cleared first, so the single line added here is the only candidate for MVP.
    // The xG and the rating carry more digits than the banner prints, which lets the tests tell
    // the copied value from the rounded text.
    BroadcastHud() {
        engine().clear();
        engine().home.xg = 1.234f;
        engine().away.xg = 0.5f;
        engine().home.goals = 2;
        engine().away.goals = 1;
        jov::RatedPlayerLine mvp;
        mvp.name = "Kerem Aydal";
        mvp.rating = 7.4125;
        engine().lines.push_back(mvp);
    }
    jov::BroadcastAnalyticsEngine& engine() { return state.features.broadcast_analytics_engine; }
    jov::BroadcastAnalyticsWorkspaceSnapshot& group() { return state.features.jov_workspace.broadcast_analytics; }

    EditorState state;
};

TEST_F(BroadcastHud, TheApplyCarriesXgAndTheMvpIntoTheGroupAndTheViewport) {
    group().show_lower_third = true;
    group().show_shot_map = true;
    group().show_ratings_hud = false;
    // Both targets start opposite to the group's switches, so the checks below can pass only if
    // the apply writes them.
    state.features.broadcast_hud.show_lower_third = false;
    state.viewport.show_xg_shot_map = false;
    apply_broadcast_hud_to_viewport(state.features, state.viewport);
    EXPECT_EQ(group().home_xg, 1.234f);
    EXPECT_EQ(group().away_xg, 0.5f);
    EXPECT_EQ(group().mvp_name, "Kerem Aydal");
    EXPECT_EQ(group().mvp_rating, 7.4125f);  // narrowed
    EXPECT_TRUE(state.features.broadcast_hud.show_lower_third);
    // The headline is the group's own default, and the figures after it are the engine's, rounded
    // for display: 1.234 to 1.23 and 7.4125 to 7.4.
    EXPECT_EQ(state.features.broadcast_hud.lower_third_text,
              "JOV 2027 LIVE — MATCH ANALYTICS & xG  |  xG 1.23 - 0.50  |  MVP: Kerem Aydal (7.4)");
    EXPECT_EQ(state.features.match_score.home, 2);
    EXPECT_EQ(state.features.match_score.away, 1);
    EXPECT_TRUE(state.viewport.show_xg_shot_map);

    // The switches follow the group both ways; the ratings switch is not the viewport's.
    group().show_lower_third = false;
    group().show_shot_map = false;
    apply_broadcast_hud_to_viewport(state.features, state.viewport);
    EXPECT_FALSE(state.features.broadcast_hud.show_lower_third);
    EXPECT_FALSE(state.viewport.show_xg_shot_map);
}

TEST_F(BroadcastHud, ScoresAreHeldTo0Through99AndNoPlayersKeepTheLastMvp) {
    struct Row {
        int home, away;
        std::uint8_t shown_home, shown_away;
    };
    // The limit has to be applied before the goals are narrowed to a byte. 120 would fit one and
    // be shown as it is, and -4 would wrap round to 252.
    for (const Row& r : {Row{120, 3, 99, 3}, Row{99, 100, 99, 99}, Row{-4, 0, 0, 0}}) {
        engine().home.goals = r.home;
        engine().away.goals = r.away;
        apply_broadcast_hud_to_viewport(state.features, state.viewport);
        EXPECT_EQ(state.features.match_score.home, r.shown_home) << r.home;
        EXPECT_EQ(state.features.match_score.away, r.shown_away) << r.away;
    }
    engine().clear();
    // Set after the engine is emptied, so these values can come only from the group. With no
    // player lines the apply leaves them and the banner repeats them, while xG and goals are still
    // overwritten with zeros.
    group().mvp_name = "Batu Selvi";
    group().mvp_rating = 6.6f;
    apply_broadcast_hud_to_viewport(state.features, state.viewport);
    EXPECT_EQ(group().mvp_name, "Batu Selvi");
    EXPECT_EQ(group().mvp_rating, 6.6f);
    EXPECT_EQ(group().home_xg, 0.0f);
    EXPECT_EQ(state.features.broadcast_hud.lower_third_text,
              "JOV 2027 LIVE — MATCH ANALYTICS & xG  |  xG 0.00 - 0.00  |  MVP: Batu Selvi (6.6)");
    EXPECT_EQ(state.features.match_score.home, 0);
}

TEST(BroadcastHudBanner, ALongBannerIsCutTo127BytesNeverInsideACharacter) {
    jov::BroadcastAnalyticsWorkspaceSnapshot b;
    b.home_xg = 0.0f;
    b.away_xg = 0.0f;
    std::string s_cedilla;
    // Each character takes two bytes in UTF-8, so the 70 make 140 bytes, enough to pass the limit
    // of 127.
    for (int i = 0; i < 70; ++i) s_cedilla += "ş";
    struct Row {
        std::string headline;
        std::size_t bytes;
    };
    // One leading byte plus 63 characters is exactly 127. With two leading bytes 62 characters
    // reach 126 and the next would end at 128, so the cut falls at 126. An empty headline leaves
    // only the xG and MVP part, with the snapshot's default MVP.
    const Row rows[] = {
        {"a" + s_cedilla, 127},   // the 127th byte ends a character
        {"ab" + s_cedilla, 126},  // it would split one: cut back before it
        {std::string(200, 'x'), 127},
        {"", std::string("  |  xG 0.00 - 0.00  |  MVP: Kaynar (8.0)").size()},
    };
    for (const Row& r : rows) {
        b.lower_third_headline = r.headline;
        const std::string banner = broadcast_hud_banner(b);
        EXPECT_EQ(banner.size(), r.bytes) << r.headline.size();
        // Only the shared length is compared, since the banner can be shorter or longer than the
        // headline. A headline over the limit takes up the whole banner and pushes out the xG and
        // MVP part.
        EXPECT_EQ(banner.substr(0, std::min<std::size_t>(banner.size(), r.headline.size())),
                  r.headline.substr(0, std::min<std::size_t>(banner.size(), r.headline.size())));
    }
}

}  // namespace
}  // namespace quor::editor
