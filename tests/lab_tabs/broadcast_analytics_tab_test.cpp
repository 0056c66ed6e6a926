// The broadcast analytics lab headless: the venue pitch and the click mapping, the drawn shot pitch, the totals and
// ratings texts, and its buttons' rules over the lab's parts (shots, minutes, HUD, stinger, status, payloads, routes).
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/lab_tabs/broadcast_analytics_tab.h"
#include "editor/labs/broadcast_analytics_lab.h"
#include "jov/match/broadcast_stinger.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Fixture for the lab's free functions. The accessors return references into the shared features
// object, so a test can set up state directly, call a function with parts(), and read the result
// back through the same accessor. The sample derby is already loaded when a test starts, which is
// why tests that need an empty match call engine().clear() first.
class BroadcastTab : public testing::LabPageTest {
public:
    jov::BroadcastAnalyticsEngine& engine() { return features->broadcast_analytics_engine; }
    jov::BroadcastAnalyticsWorkspaceSnapshot& group() { return features->jov_workspace.broadcast_analytics; }
    jov::BroadcastStingerDirector& stinger() { return features->broadcast_stinger_director; }
    BroadcastAnalyticsTabState& tab() { return lab<labs::BroadcastAnalyticsModule>().tab; }
    // Built afresh on every call, but it carries pointers to the fixture's viewport and live_view.
    // A lab function that switches live_view off is therefore visible to the test afterwards.
    BroadcastAnalyticsLab parts() { return BroadcastAnalyticsLab{*features, &viewport, &live_view}; }

    // Kept outside parts() and handed to the functions that report something. Functions without
    // this argument, such as the clear and the instant cut, leave its text alone.
    lab::LabStatus status_;
};

// Only the exact lower-case id "halisaha" selects the small pitch. A capital letter, an empty id
// and an unknown id all fall back to the stadium measures.
TEST_F(BroadcastTab, TheVenueChoosesThePitchAndEdgeClicksGiveItsEnds) {
    struct Row {
        const char* venue;
        float half_length, half_width, goal;
    };
    const Row rows[] = {{"halisaha", 22.0f, 12.0f, 2.5f}, {"stadium", 52.5f, 34.0f, 3.66f},
                        {"Halisaha", 52.5f, 34.0f, 3.66f}, {"", 52.5f, 34.0f, 3.66f}, {"moon", 52.5f, 34.0f, 3.66f}};
    // A non-zero origin makes a mapping that forgets to subtract it fail.
    const Vec2 o{10.0f, 20.0f};
    const float w = 400.0f;
    for (const Row& r : rows) {
        const jov::PitchDimensionsSpec p = broadcast_venue_pitch(r.venue);
        EXPECT_EQ(p.half_length, r.half_length) << r.venue;
        EXPECT_EQ(p.half_width, r.half_width) << r.venue;
        EXPECT_EQ(p.goal_half_width, r.goal) << r.venue;
        struct Click {
            Vec2 mouse;
            float x, z;
        };
        // The drawn pitch is 148 px high whatever its width or venue. For the last row on the
        // stadium, x is 300 px into 400, or 0.75, giving (0.75 - 0.5) * 105 = 26.25 m; y is 37 of
        // 148, or 0.25, giving (0.25 - 0.5) * 68 = -17 m.
        const Click clicks[] = {
            {{o.x, o.y}, -r.half_length, -r.half_width},                       // left and top edges
            {{o.x + w, o.y + 148.0f}, r.half_length, r.half_width},            // right and bottom edges
            {{o.x - 30.0f, o.y - 5.0f}, -r.half_length, -r.half_width},        // outside: held
            {{o.x + w + 50.0f, o.y + 400.0f}, r.half_length, r.half_width},
            {{o.x + w / 2.0f, o.y + 74.0f}, 0.0f, 0.0f},                       // the centre spot
            {{o.x + w * 0.75f, o.y + 37.0f}, r.half_length * 0.5f, -r.half_width * 0.5f},
        };
        for (const Click& c : clicks) {
            // The result is in metres from the centre spot: its x runs along the length and its y
            // holds the record's z, across the width.
            const Vec2 m = broadcast_pitch_point(c.mouse, o, w, p);
            EXPECT_FLOAT_EQ(m.x, c.x) << r.venue << " at " << c.mouse.x;
            EXPECT_FLOAT_EQ(m.y, c.z) << r.venue << " at " << c.mouse.y;
        }
    }
    // 600 px available leaves 592 for the pitch. With 200 the same margin would leave 192, so the
    // minimum of 260 takes over.
    EXPECT_EQ(broadcast_pitch_width(600.0f), 592.0f);
    EXPECT_EQ(broadcast_pitch_width(200.0f), 260.0f);
}

TEST_F(BroadcastTab, ThePitchCanvasDrawsGrassStripesLinesBoxesAndPlacedShots) {
    RecordingDrawSink sink;
    const Vec2 o{10.0f, 20.0f};
    const float w = 420.0f;
    // Positions are metres from the centre spot. The three shots cover a goal on the right edge, a
    // home shot inside the field and an away shot on the top edge, so both colour rules and both
    // radius limits of interest show up in one drawing.
    std::vector<jov::ShotEventRecord> shots(3);
    shots[0].x = 52.5f, shots[0].z = 0.0f, shots[0].outcome = 0, shots[0].xg = 0.5f, shots[0].big_chance = true;
    shots[1].team = 0, shots[1].x = -26.25f, shots[1].z = 17.0f, shots[1].outcome = 1, shots[1].xg = 0.02f;
    shots[2].team = 1, shots[2].x = 0.0f, shots[2].z = -34.0f, shots[2].outcome = 4, shots[2].xg = 0.9f;
    draw_broadcast_shot_pitch(sink, o, w, broadcast_venue_pitch("stadium"), shots);

    const auto fills = sink.of(DrawOp::RectFilled);
    // One rounded grass rectangle comes first, then five lighter stripes. The checks below index
    // by this drawing order.
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_EQ(fills[0].colour, (Rgba8{20, 74, 46, 255}));
    EXPECT_EQ(fills[0].rounding, 6.0f);
    EXPECT_EQ(fills[0].points, (std::vector<Vec2>{{10, 20}, {430, 168}}));
    for (int k = 0; k < 5; ++k) {  // bands 0, 2, 4, 6, 8 of ten
        EXPECT_EQ(fills[1 + k].colour, (Rgba8{25, 86, 54, 255}));
        // Ten bands share 420 px, so each is 42 wide and every second one is painted, a step of
        // 84. For k = 1 the stripe runs from 94 to 136.
        EXPECT_FLOAT_EQ(fills[1 + k].points[0].x, 10.0f + 84.0f * k);
        EXPECT_FLOAT_EQ(fills[1 + k].points[1].x, 10.0f + 84.0f * k + 42.0f);
        EXPECT_EQ(fills[1 + k].rounding, 0.0f);
    }
    const Rgba8 ink{225, 244, 232, 200};
    const auto outlines = sink.of(DrawOp::Rect);
    // The order is the outer border, the left box, then the right box.
    ASSERT_EQ(outlines.size(), 3u);
    EXPECT_EQ(outlines[0].rounding, 4.0f);
    EXPECT_EQ(outlines[0].thickness, 1.5f);
    // Boxes: 16.5 of 105 m of the width, 42.92 px either side of the middle.
    const float b = 420.0f * 16.5f / 105.0f;
    EXPECT_FLOAT_EQ(broadcast_penalty_box_width(420.0f, broadcast_venue_pitch("stadium")), b);
    // The small pitch takes 0.34 of a half length instead of a fixed 16.5 m: 420 * 0.34 * 22 / 44
    // = 71.4 px, against 66 px on the stadium.
    EXPECT_FLOAT_EQ(broadcast_penalty_box_width(420.0f, broadcast_venue_pitch("halisaha")), 420.0f * 0.34f * 22.0f / 44.0f);
    EXPECT_FLOAT_EQ(outlines[1].points[0].x, 10.0f);
    EXPECT_FLOAT_EQ(outlines[1].points[1].x, 10.0f + b);
    EXPECT_FLOAT_EQ(outlines[2].points[0].x, 430.0f - b);
    EXPECT_FLOAT_EQ(outlines[1].points[0].y, 94.0f - 42.92f);
    EXPECT_FLOAT_EQ(outlines[1].points[1].y, 94.0f + 42.92f);
    for (const auto& r : outlines) EXPECT_EQ(r.colour, ink);
    const auto lines = sink.of(DrawOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The halfway line sits at 10 + 420 / 2 = 220 and spans the full height from 20 to 168.
    EXPECT_EQ(lines[0].points, (std::vector<Vec2>{{220, 20}, {220, 168}}));
    EXPECT_EQ(lines[0].thickness, 1.2f);

    const auto circles = sink.of(DrawOp::Circle);  // centre circle, then one ring per shot
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_EQ(circles[0].radius, 20.72f);
    EXPECT_EQ(circles[0].segments, 24);
    EXPECT_EQ(circles[0].points[0], (Vec2{220, 94}));
    const auto dots = sink.of(DrawOp::CircleFilled);
    ASSERT_EQ(dots.size(), 3u);
    struct Dot {
        Vec2 at;
        float radius;
        Rgba8 fill, ring;
    };
    // Traced for the second shot: x is 10 + 420 * (0.5 + 0.5 * -26.25 / 52.5) = 115, y is 20 + 148
    // * (0.5 + 0.5 * 17 / 34) = 131, and the radius is 4 + 11 * 0.02 = 4.22. The third would reach
    // 13.9 and is held. A goal takes its own gold fill rather than a team colour, and the big
    // chance gets the white ring.
    const Dot want[] = {
        {{430, 94}, 9.5f, {250, 204, 21, 240}, {255, 255, 255, 255}},   // a goal, a big chance
        {{115, 131}, 4.22f, {56, 189, 248, 215}, {10, 20, 32, 200}},    // a home shot saved
        {{220, 20}, 13.0f, {248, 113, 113, 215}, {10, 20, 32, 200}},    // an away shot, radius held to 13
    };
    // Rings are offset by one in circles because the centre circle is recorded first. Each ring
    // lies 1 px outside its dot.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(dots[i].points[0].x, want[i].at.x) << i;
        EXPECT_FLOAT_EQ(dots[i].points[0].y, want[i].at.y) << i;
        EXPECT_FLOAT_EQ(dots[i].radius, want[i].radius) << i;
        EXPECT_EQ(dots[i].segments, 18);
        EXPECT_EQ(dots[i].colour, want[i].fill) << i;
        EXPECT_FLOAT_EQ(circles[1 + i].radius, want[i].radius + 1.0f) << i;
        EXPECT_EQ(circles[1 + i].colour, want[i].ring) << i;
        EXPECT_EQ(circles[1 + i].thickness, 1.5f);
    }
    // The same shots on the small pitch: their metres stay, their dots move.
    sink.clear();
    // The sink accumulates operations, so without the clear above, index 0 would still be the
    // stadium's first dot. The shot at 52.5 m now lands near x = 721, well beyond the pitch's
    // right edge at 430, since dots are not clamped to the field.
    draw_broadcast_shot_pitch(sink, o, w, broadcast_venue_pitch("halisaha"), shots);
    EXPECT_FLOAT_EQ(sink.of(DrawOp::CircleFilled)[0].points[0].x, 10.0f + 420.0f * (0.5f + 0.5f * 52.5f / 22.0f));
    // The radius is 4 + 11 * xG held between 4 and 13: 0.3 gives 7.3, 0.82 gives 13.02 and is cut
    // to 13, and a negative xG stays at the minimum.
    for (const auto& [xg, radius] : {std::pair{-1.0f, 4.0f}, {0.0f, 4.0f}, {0.3f, 7.3f}, {0.82f, 13.0f}})
        EXPECT_FLOAT_EQ(broadcast_shot_radius(xg), radius) << xg;
}

// Covers the text helpers, first on a hand-made line and then on the loaded derby. Pass shares are
// rounded to whole percents: 412 / 468 is 88.03 and prints 88, 294 / 352 is 83.52 and prints 84.
TEST_F(BroadcastTab, RatingsColoursMvpSuffixAndTotalsLines) {
    struct Colour {
        double rating;
        Rgba8 colour;
    };
    // The lower bound of each band belongs to it: 8, 7 and 6 take the better colour, while values
    // just below fall to the next one.
    const Colour colours[] = {{8.0, {250, 204, 21, 255}},  {10.0, {250, 204, 21, 255}}, {7.99, {52, 211, 153, 255}},
                              {7.0, {52, 211, 153, 255}},  {6.99, {56, 189, 248, 255}}, {6.0, {56, 189, 248, 255}},
                              {5.99, {248, 113, 113, 255}}, {3.5, {248, 113, 113, 255}}};
    for (const Colour& c : colours) EXPECT_EQ(broadcast_rating_colour(c.rating), c.colour) << c.rating;

    jov::RatedPlayerLine line;
    line.name = "Tarik Enis";
    line.rating = 7.4125;
    EXPECT_EQ(broadcast_mvp_suffix(line), "· MVP: Tarik Enis (7.4)");
    line.rating = 10.0;
    EXPECT_EQ(broadcast_mvp_suffix(line), "· MVP: Tarik Enis (10.)");
    // Without a most valuable player the suffix is empty, so a caller can append it
    // unconditionally.
    EXPECT_EQ(broadcast_mvp_suffix(std::nullopt), "");

    line.team = 1;
    line.shirt = 9;
    line.position = "ST";
    line.input.goals = 1;
    line.input.shots = 3;
    line.input.saves = 0;
    // The flag chooses the star over the dot. The team picks the tag, DP for 1 and EV for 0, and
    // the position is padded to three characters so that the names line up. A:0 comes from the
    // assists field, which this test leaves at its start value.
    const BroadcastRatingRow away = broadcast_rating_row(line, false);
    EXPECT_EQ(away.rating, "● 10.0");
    EXPECT_EQ(away.details, "[DP #9 ST ] Tarik Enis  G:1 A:0 Ş:3 Krt:0");
    line.team = 0;
    line.rating = 6.1;
    EXPECT_EQ(broadcast_rating_row(line, true).rating, "★ 6.1");
    EXPECT_EQ(broadcast_rating_row(line, true).details.substr(0, 4), "[EV ");

    // The sample derby: 2-1, 412 of 468 and 294 of 352 passes.
    EXPECT_EQ(broadcast_detail_line(engine()).substr(broadcast_detail_line(engine()).find("Pas %")),
              "Pas %: 88-84");
    // rfind with position 0 is a prefix test: the counts are pinned while the xGOT figures after
    // them stay free.
    EXPECT_EQ(broadcast_totals_line(engine()).rfind("Şut: 3-2 (İsabet 3-1) · xGOT: ", 0), 0u)
        << broadcast_totals_line(engine());
    EXPECT_EQ(broadcast_pitch_header(engine(), Language::English).rfind("1. Interactive 2D Pitch Shot & xG Map (2-1 · xG ", 0), 0u);
    engine().clear();
    // Zero attempts must give 0 rather than the result of a division by zero, which would
    // otherwise reach the detail line below.
    EXPECT_EQ(broadcast_pass_percent(engine().home), 0.0f);  // no pass attempted
    EXPECT_EQ(broadcast_detail_line(engine()),
              "Ceza İçi: 0-0 · Dışı: 0-0 · Direk: 0-0 · Kurtarış: 0-0 · Pas %: 0-0");
    EXPECT_EQ(broadcast_pitch_header(engine(), Language::Turkish), "1. Etkileşimli 2B Saha Şut & xG Haritası (0-0 · xG 0.00 - 0.00)");
}

// Recording a shot fills in what the click does not supply: the shooter and shirt from the chosen
// side, the ball height from the header choice, and the minute from the shots already recorded.
TEST_F(BroadcastTab, ClickedShotsTakeTheSidesStrikerTheChoicesAndMinutesUpTo90) {
    engine().clear();
    tab().click_side = 1;
    tab().click_header = true;
    tab().click_outcome = 0;
    // The point is already in pitch metres, as broadcast_pitch_point returns it, not in pixels.
    const jov::ShotEventRecord first =
        record_broadcast_shot(parts(), tab(), Vec2{-40.0f, 3.0f}, status_, Language::English);
    EXPECT_EQ(first.shooter, "Batu Selvi");
    EXPECT_EQ(first.team, 1);
    EXPECT_EQ(first.shirt, 9u);
    EXPECT_EQ(first.height_m, 1.85f);
    EXPECT_EQ(first.minute, 74);
    EXPECT_EQ(engine().away.goals, 1);
    EXPECT_TRUE(status_.ok);
    EXPECT_EQ(status_.text, lab::format_text("✓ Shot recorded (Batu Selvi): xG %.2f · xGOT %.2f · goal (09:05:03)",
                                             static_cast<double>(first.xg), static_cast<double>(first.xgot)));
    // The HUD followed: group xG and the scoreboard.
    EXPECT_EQ(group().away_xg, engine().away.xg);
    // Recording refreshes the HUD by itself; no separate apply call is made here.
    EXPECT_EQ(features->match_score.away, 1);

    tab().click_side = 0;
    tab().click_header = false;
    tab().click_outcome = 4;
    std::vector<int> minutes{first.minute};
    for (int i = 0; i < 7; ++i)
        minutes.push_back(record_broadcast_shot(parts(), tab(), Vec2{30.0f, 0.0f}, status_, Language::Turkish).minute);
    // The first shot after a clear gets minute 74 and later ones follow three minutes apart. After
    // 89 the next would be 92, so it is held to 90, and the one after stays there too.
    EXPECT_EQ(minutes, (std::vector<int>{74, 77, 80, 83, 86, 89, 90, 90}));
    EXPECT_EQ(engine().shots.back().shooter, "Kerem Aydal");
    EXPECT_EQ(engine().shots.back().height_m, 0.25f);
    EXPECT_EQ(status_.text.rfind("✓ Şut kaydedildi (Kerem Aydal): xG ", 0), 0u);
    EXPECT_NE(status_.text.find("offtarget (09:05:03)"), std::string::npos);
}

TEST_F(BroadcastTab, ResetAndClearReapplyTheHudAndClearKeepsTheLastMvpInTheBanner) {
    reset_broadcast_derby(parts(), status_, Language::English);
    EXPECT_EQ(status_.text, "✓ Reset derby analytics sample (09:05:03)");
    ASSERT_TRUE(engine().match_mvp().has_value());
    // Copied before the clear, because afterwards the engine has no rated lines left to name a
    // player from.
    const std::string mvp = engine().match_mvp()->name;
    EXPECT_EQ(group().mvp_name, mvp);
    EXPECT_EQ(features->match_score.home, 2);

    status_.text = "earlier";
    clear_broadcast_analytics(parts());
    EXPECT_EQ(status_.text, "earlier");  // the clear reports nothing
    EXPECT_TRUE(engine().lines.empty());
    EXPECT_EQ(broadcast_mvp_suffix(engine().match_mvp()), "");
    // With no player to report, reapplying the HUD leaves the group's earlier name in place, and
    // the lower third is still written from it. The score and xG do follow the empty engine down
    // to zero.
    EXPECT_EQ(group().mvp_name, mvp);
    EXPECT_NE(features->broadcast_hud.lower_third_text.find("MVP: " + mvp + " ("), std::string::npos);
    EXPECT_EQ(features->match_score.home, 0);
    EXPECT_EQ(features->match_score.away, 0);
    EXPECT_EQ(group().home_xg, 0.0f);
}

TEST_F(BroadcastTab, TheStingerButtonsPickVariantsPlayCutAndShowTheScene) {
    struct Row {
        const char* variant;
        bool auto_cycle;
        const char* played;  // the group's variant afterwards
        std::uint8_t shown;  // the stinger's variant afterwards
    };
    // The numbers are the director's variant indices: slash 0, split 1, shutter 2, diamond 3. For
    // the unknown id the group keeps its text while the stinger falls back to index 0.
    const Row rows[] = {
        {"split", false, "split", 1},
        {"diamond", false, "diamond", 3},
        {"wobble", false, "wobble", 0},  // unknown: played as slash
        {"split", true, "shutter", 2},   // auto-cycle: the next one other than the current id
    };
    for (const Row& r : rows) {
        // A fresh director for each row starts the counters at zero, so the count of one below
        // holds for every row.
        stinger() = jov::BroadcastStingerDirector{};
        if (r.auto_cycle) stinger().selected_variant = 0;  // the next after slash would be split: skipped
        group().stinger_variant = r.variant;
        group().stinger_auto_cycle = r.auto_cycle;
        group().stinger_hold_ms = 250;
        live_view = true;
        play_broadcast_stinger(parts(), status_, Language::English);
        EXPECT_EQ(group().stinger_variant, r.played) << r.variant;
        EXPECT_EQ(stinger().active_variant, r.shown) << r.variant;
        EXPECT_EQ(stinger().phase, static_cast<std::uint8_t>(jov::StingerPhase::Cover));
        // The group stores the hold in milliseconds and the director in seconds: 250 becomes 0.25.
        EXPECT_FLOAT_EQ(stinger().hold_sec, 0.25f);
        EXPECT_EQ(stinger().transition_counts[0], 1);
        EXPECT_FALSE(live_view);
        EXPECT_EQ(status_.text, std::string("✓ Triggered broadcast stinger: ") + r.played + " (09:05:03)");
    }
    // A variant picked while the stinger runs changes the group only; idle, the stinger too.
    pick_broadcast_stinger_variant(parts(), 3);
    EXPECT_EQ(group().stinger_variant, "diamond");
    EXPECT_EQ(stinger().active_variant, 2);
    stinger().reset_idle();
    pick_broadcast_stinger_variant(parts(), 1);
    EXPECT_EQ(stinger().active_variant, 1);

    // The instant cut starts covered, counts kind 2 and writes no status.
    status_.text = "earlier";
    // Playing has already switched this off, so it is raised again to show that the cut lowers it
    // too.
    live_view = true;
    group().stinger_variant = "shutter";
    cut_broadcast_stinger(parts());
    // Full cover is there at once, with no time advanced between the call and the check.
    EXPECT_EQ(stinger().cover_alpha(), 1.0f);
    EXPECT_EQ(stinger().active_variant, 2);
    EXPECT_EQ(stinger().transition_counts[2], 1);
    EXPECT_FALSE(live_view);
    EXPECT_EQ(status_.text, "earlier");
    // The total adds both kinds: one played stinger from the last row and one instant cut.
    // Returning to idle did not reset the counters.
    EXPECT_EQ(broadcast_stinger_header(stinger(), Language::English), "3. Broadcast Stinger Director (cover · 2 cuts)");
    EXPECT_EQ(broadcast_stinger_header(stinger(), Language::Turkish),
              "3. Yayın Stinger Perde Yönetmeni (cover · 2 geçiş)");
}

TEST_F(BroadcastTab, PayloadsHoldTheGroupsKeysInOrderWithWidenedFloats) {
    // Compared as raw text, so key order and number format count as well. The keys come out
    // alphabetically, and a float is widened to double before printing, which turns 0.78f into
    // 0.7799999713897705.
    EXPECT_EQ(broadcast_analytics_payload(group()),
              R"({"awayXg":0.7799999713897705,"homeXg":1.4199999570846558,)"
              R"("lowerThirdHeadline":"JOV 2027 LIVE — MATCH ANALYTICS & xG","mvpName":"Kaynar","mvpRating":8.0,)"
              R"("showLowerThird":true,"showRatingsHud":true,"showShotMap":true,"stingerAutoCycle":true,)"
              R"("stingerHoldMs":120,"stingerVariant":"slash","venueMode":"stadium"})");
    group().show_ratings_hud = false;
    group().stinger_variant = "diamond";
    // The viewer's payload carries just these two fields, and both follow the group's current
    // values.
    EXPECT_EQ(moment_viewer_payload(group()), R"({"showRatingsHud":false,"stingerVariant":"diamond"})");
}

// Both payloads carry their fields as the workspace group writes them: an xG or a rating that is not a number goes
// out as its lower bound, never as null and never as the record's start value.
TEST_F(BroadcastTab, PayloadsAreTheGroupAsWrittenEvenForNumbersThatAreNot) {
    group().home_xg = std::numeric_limits<float>::quiet_NaN();
    // Even positive infinity goes to the lower bound, 3.5, and not to the top of the rating range.
    group().mvp_rating = std::numeric_limits<float>::infinity();
    const nlohmann::json payload = nlohmann::json::parse(broadcast_analytics_payload(group()));
    EXPECT_EQ(payload["homeXg"], 0.0);
    EXPECT_EQ(payload["mvpRating"], 3.5);
    // The same group is sent through the workspace writer, and the two results must match. This
    // ties the live payload to the saved form, so a field added to one but not the other fails
    // here.
    jov::JovProjectWorkspace records;
    records.broadcast_analytics = group();
    nlohmann::json document = nlohmann::json::object();
    jov::detail::write_workspace_groups(document, records);
    EXPECT_EQ(payload, document["broadcastAnalytics"]);
    const nlohmann::json moment = nlohmann::json::parse(moment_viewer_payload(group()));
    EXPECT_EQ(moment, (nlohmann::json{{"showRatingsHud", true}, {"stingerVariant", "slash"}}));
}

// The save result and the queued command are independent: a failed save changes the push's return
// value and status, yet the command still goes out.
TEST_F(BroadcastTab, PushReportsTheSaveAndAlwaysQueuesTheOpenAlwaysReportsTheRoute) {
    for (const bool save_ok : {true, false}) {
        RecordedLink rec;
        rec.save_ok = save_ok;
        const bool saved = push_broadcast_live(parts(), rec.link(), status_, Language::English);
        EXPECT_EQ(saved, save_ok);
        EXPECT_EQ(status_.ok, save_ok);
        // The revision is read after the push, so the text must show the value the push left
        // behind.
        EXPECT_EQ(status_.text, save_ok ? "✓ Pushed broadcast analytics live (slash · rev " +
                                              std::to_string(features->workspace_revision) + " · 09:05:03)"
                                        : std::string("✗ Workspace write failed"));
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_broadcast_analytics");
        // The push applied the HUD first: the payload carries the engine's xG.
        EXPECT_EQ(group().home_xg, engine().home.xg);
        EXPECT_EQ(rec.commands[0].second, broadcast_analytics_payload(group()));
    }
    // The temporary recorder lives until the end of this full expression, which is long enough for
    // a link used only during the call.
    push_broadcast_live(parts(), RecordedLink{}.link(), status_, Language::Turkish);
    EXPECT_EQ(status_.text.rfind("✓ Yayın analitiği canlı oyuna gönderildi (slash · rev ", 0), 0u);

    RecordedLink rec;
    rec.save_ok = false;
    group().stinger_variant = "shutter";
    // The save fails here on purpose. The route is still opened and queued, and the status reports
    // success with the route, unlike the push above.
    const std::string route = open_broadcast_moment_viewer(parts(), rec.link(), status_, Language::English);
    // The query mirrors the group: the variant id as it stands, and 1 for the ratings flag being
    // on.
    EXPECT_EQ(route, "moment.html?stinger=shutter&ratings=1");
    EXPECT_EQ(rec.saves, 1);
    EXPECT_EQ(rec.routes, (std::vector<std::string>{route}));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{
                                   "open_moment_viewer", R"({"showRatingsHud":true,"stingerVariant":"shutter"})"}));
    EXPECT_TRUE(status_.ok);
    EXPECT_EQ(status_.text, "✓ Opened Moment Viewer: moment.html?stinger=shutter&ratings=1 (09:05:03)");

    apply_broadcast_hud(parts(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ 3B Yayın HUD ve Skor Tabelası güncellendi (09:05:03)");
}

}  // namespace
}  // namespace quor::editor
