// The goal-net physics lab and the match broadcast lab over their modules: the cached cloth impact and which actions refresh
// it, the sky pairs, the offside slider's centimetres, the payloads and the frame's reports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editor/lab_tabs/goal_net_physics_tab.h"
#include "editor/lab_tabs/match_broadcast_tab.h"
#include "editor/labs/goal_net_physics_lab.h"
#include "editor/labs/match_broadcast_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/goal_net_physics_fields.h"
#include "jov/rules/presentation/match_broadcast_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Two labs are driven here, each through a director, a workspace group and a tab state that live
// for the whole test. The goal-net tab also caches one simulated impact: it is filled on first
// need and renewed by a simulation run, a preset or a pick that changes the shot, while the
// group's copy simulates afresh from the director. Cache and group may therefore differ, and the
// tests check both sides. The broadcast lab has no cache; its slider, presets and sync copy the
// director into the group, and the offside margin is rounded to whole centimetres there.
class GoalNetBroadcastTabs : public testing::LabPageTest {
public:
    GoalNetPhysicsLab net() {
        return GoalNetPhysicsLab{lab<labs::GoalNetPhysicsModule>().director, features->jov_workspace.goal_net_physics};
    }
    MatchBroadcastLab broadcast() {
        return MatchBroadcastLab{lab<labs::MatchBroadcastModule>().director,
                                 features->jov_workspace.match_broadcast_offside};
    }
    GoalNetPhysicsTabState& net_tab() { return lab<labs::GoalNetPhysicsModule>().tab; }
    MatchBroadcastTabState& broadcast_tab() { return lab<labs::MatchBroadcastModule>().tab; }
    /// The offside margin as the group writes it (whole centimetres).
    std::int64_t margin_written() {
        // The row is looked up by its field name at compile time, and the value is read through
        // the same table the group is written with. std::get throws if the row stops being written
        // as an integer, so a change of form fails the test.
        constexpr const auto& margin = jov::row_named(jov::kMatchBroadcastConfigFields, "offsideMarginM");
        return std::get<std::int64_t>(jov::group_value(margin, broadcast().record.config));
    }
};

TEST_F(GoalNetBroadcastTabs, TheImpactIsSimulatedOnceAndKeptUntilAnActionThatChangesTheShot) {
    // Nothing is simulated before a frame asks for it, so the cache starts empty.
    EXPECT_FALSE(net_tab().impact.has_value());
    ensure_goal_net_impact(net(), net_tab());
    ASSERT_TRUE(net_tab().impact.has_value());
    // Taken by value, so that it still holds the first result after the cache has been replaced.
    const jov::GoalNetImpactTelemetry first = *net_tab().impact;
    // The simulation must give equal telemetry for equal config. The comparisons in this test rely
    // on that, since they run it again to learn what the cache should hold.
    EXPECT_EQ(first, net().director.simulate_current_net_impact());

    // A change made outside the tab's picks (a workspace pull, a plugin command) leaves the cache as it is, and so
    // does a pitch condition pick, which only changes the surface line at once. The cache is the page's alone: the
    // group holds the bulge of the director's config as it is (simulated afresh by the copy).
    net().director.config.shot_kind = "chip";
    const jov::GoalNetImpactTelemetry fresh = net().director.simulate_current_net_impact();
    // The test stops here if the chip shot gives the same telemetry, because a stale cache could
    // then not be told from a renewed one.
    ASSERT_NE(fresh, first);
    // Saved before the pick, since the surface line is made from the director on each call and is
    // expected to change without a new simulation.
    const std::string surface = goal_net_surface_line(net().director);
    pick_goal_net_field(net(), net_tab(), GoalNetPick::PitchCondition, "muddy-extreme");
    EXPECT_EQ(net().director.config.pitch_condition, "muddy-extreme");
    EXPECT_NE(goal_net_surface_line(net().director), surface);
    const jov::GoalNetPhysicsGroupRecord held =
        jov::group_form(jov::kGoalNetPhysicsConfigFields, jov::kGoalNetPhysicsShownFields, net().record);
    // The group's condition is compared with the one from the surface evaluation and not with the
    // raw config, so what is written is the condition the physics used.
    EXPECT_EQ(held.config.pitch_condition, net().director.evaluate_surface_physics().pitch_condition);
    // The director works in double precision and the group keeps a float, so the expected value is
    // narrowed before the exact comparison.
    EXPECT_EQ(net().record.shown.shot_speed_mps, static_cast<float>(net().director.current_shot_speed_mps()));
    EXPECT_EQ(*net_tab().impact, first);
    // The pitch pick copied the whole director, including the chip written directly before it. The
    // group therefore already shows the fresh bulge while the tab's cache still holds the first.
    EXPECT_EQ(net().record.shown.peak_pocket_bulge_m, static_cast<float>(fresh.peak_pocket_bulge_m));
    // The summary takes the impact as an argument, so it prints the cached bulge, not the one the
    // director would give now.
    EXPECT_TRUE(contains(goal_net_physics_summary(net().director, *net_tab().impact),
                         lab::format_text("Net Bulge %.2fm", first.peak_pocket_bulge_m)));
    ensure_goal_net_impact(net(), net_tab());  // a later frame: nothing new
    EXPECT_EQ(*net_tab().impact, first);

    // An explicit run replaces the cache even though no pick has changed since. From here on cache
    // and group agree again.
    run_goal_net_simulation(net(), net_tab(), Language::English);
    EXPECT_EQ(*net_tab().impact, fresh);
    EXPECT_EQ(net().record.shown.peak_pocket_bulge_m, static_cast<float>(fresh.peak_pocket_bulge_m));
    EXPECT_EQ(net_tab().status.text,
              lab::format_text("[09:05:03] Solved 5 panels (%d verts): peak bulge %.2fm · sway %.2fm · settle %.2fs",
                               fresh.total_vertices, fresh.peak_pocket_bulge_m, fresh.peak_sway_m,
                               fresh.settle_time_s));

    // Picks that change the shot re-simulate.
    struct Pick {
        GoalNetPick field;
        const char* value;
    };
    // The shot kind is already chip from the direct write above, so that pick repeats a value. The
    // cache must match the director after it just as after the picks that bring a new one.
    const Pick picks[] = {{GoalNetPick::GoalStyle, "street"},
                          {GoalNetPick::NetSystem, "heavy"},
                          {GoalNetPick::ShotKind, "chip"},
                          {GoalNetPick::BallPhysics, "futsal"}};
    for (const Pick& p : picks) {
        pick_goal_net_field(net(), net_tab(), p.field, p.value);
        EXPECT_EQ(*net_tab().impact, net().director.simulate_current_net_impact()) << p.value;
    }
    EXPECT_EQ(net().record.config.goal_style, "street");
    EXPECT_EQ(net().record.config.ball_physics_id, "futsal");
    // Presets go through the shared column steps, not through the pick function, so the steps need
    // the tab state in order to renew the cache as well.
    lab::press_column_preset(goal_net_physics_steps(net(), net_tab()), net_tab().status, 3, Language::English);
    EXPECT_EQ(net().director.config.preset_id, "snow-retro-chip");
    EXPECT_EQ(*net_tab().impact, net().director.simulate_current_net_impact());
    EXPECT_EQ(net_tab().status.text, "[09:05:03] Applied goal-net & atmosphere preset: snow-retro-chip");
}

TEST_F(GoalNetBroadcastTabs, TheSkyComboPairsTwelveTimesAndWeathers) {
    // The weather runs fastest, with four under each of three times. Row 9 is 2 * 4 + 1, the third
    // time with the second weather, which is night / rain.
    const std::vector<std::string> items = goal_net_sky_items();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items.front(), "day / sunny");
    EXPECT_EQ(items[1], "day / rain");
    EXPECT_EQ(items.back(), "night / snow-heavy");
    ensure_goal_net_impact(net(), net_tab());
    // The cache is filled first, so that the comparison after the pick shows a kept result and not
    // an empty one.
    const jov::GoalNetImpactTelemetry before = *net_tab().impact;
    pick_goal_net_sky(net(), 9);  // night / rain
    EXPECT_EQ(net().director.config.time_of_day, "night");
    EXPECT_EQ(net().director.config.weather, "rain");
    EXPECT_EQ(net().record.config.time_of_day, "night");
    // A sky pick is copied into the group but does not touch the shot, so the cached impact stays.
    EXPECT_EQ(*net_tab().impact, before);
    // Twelve is the size of the list, so this is the first row that must be ignored.
    pick_goal_net_sky(net(), 12);  // past the list: nothing
    EXPECT_EQ(net().director.config.weather, "rain");
}

TEST_F(GoalNetBroadcastTabs, TheGoalNetPayloadAndStage) {
    // A default record is used, so the text depends on no director. The two measured values are
    // floats widened to double, which is why 0.65 goes out as 0.6499999761581421 and 43.1 as
    // 43.099998474121094.
    EXPECT_EQ(goal_net_physics_payload(jov::GoalNetPhysicsGroupRecord{}),
              R"({"ballPhysicsId":"modern-match","contactPanel":"back","floodlightsActive":true,"goalStyle":"broadcast",)"
              R"("grassStyle":"stadium","netSystem":"balanced","peakPocketBulgeM":0.6499999761581421,)"
              R"("pitchCondition":"pristine","pitchLineColor":"white","pitchStyle":"broadcast","presetId":"power-top-bins",)"
              R"("shotKind":"power","shotSpeedMps":43.099998474121094,"timeOfDay":"afternoon","weather":"sunny"})");
    // Starting from a sandbox forces the stage to load the stadium; the live view set next must be
    // switched off by it.
    load(ProjectTemplate::BlankSandbox);
    live_view = true;
    lab::LabStageTarget target = stage_target();
    // The object count is taken from the return value and put into the expected status, so the
    // test does not fix how many objects the stage builds.
    const std::size_t n = lab::stage_column_lab(goal_net_physics_steps(net(), net_tab()),
                                                net_tab().status, target, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    ASSERT_TRUE(net_tab().impact.has_value());  // the stage simulates too
    EXPECT_EQ(net_tab().status.text,
              "[09:05:03] Staged 3D goal architecture, net bulge markers & 4 floodlight towers (" + std::to_string(n) +
                  " objs)");
    RecordedLink rec;
    ASSERT_TRUE(lab::sync_column_lab(goal_net_physics_steps(net(), net_tab()),
                                     net_tab().status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_goal_net_physics_atmosphere");
    // The group is read after the sync, so the match shows that the command carries the copied
    // record.
    EXPECT_EQ(rec.commands[0].second, goal_net_physics_payload(net().record));
    const std::string route = lab::open_column_lab(goal_net_physics_steps(net(), net_tab()),
                                                   net_tab().status, rec.link(), Language::English);
    EXPECT_EQ(net_tab().status.text, "[09:05:03] Opened stadium & goal-net match: " + route);
}

// The offside slider runs over the whole centimetres the group keeps, within -25..180, and stores metres: a value
// it sets comes back from the group as set.
TEST_F(GoalNetBroadcastTabs, TheOffsideSliderRunsOverTheGroupsWholeCentimetresWithinItsRange) {
    using Module = labs::MatchBroadcastModule;
    constexpr const char* kSlider = "Offside Margin (cm)";
    struct Row {
        double cm;
        double stored;
    };
    // Each row gives the centimetres set and the metres stored. Inside the range 51 becomes 0.51;
    // outside it -90 is held to -25 and stored as -0.25, and 500 is held to 180 and stored as 1.8.
    const Row rows[] = {{40.0, 0.4}, {51.0, 0.51}, {-25.0, -0.25}, {-90.0, -0.25}, {180.0, 1.8}, {500.0, 1.8}, {0.0, 0.0}};
    for (const Row& row : rows) {
        // The page is built anew for every row, so the slider starts from the value the previous
        // row stored.
        lab::testing::set_slider(page<Module>(), kSlider, row.cm);
        EXPECT_DOUBLE_EQ(broadcast().director.config.offside_margin_m, row.stored) << row.cm;
        // Metres times 100 may land a hair off a whole number in binary, so the expected
        // centimetres are rounded, not cut.
        EXPECT_EQ(margin_written(), std::lround(row.stored * 100.0)) << row.cm;  // copied at once
    }
    // Written past the slider to get a margin between two centimetres: 0.124 m is 12.4 cm, and the
    // slider must show 12.
    broadcast().director.config.offside_margin_m = 0.124;
    // The page is kept in a local because the control found in it is read through a pointer on the
    // lines below.
    const lab::LabPage built = page<Module>();
    const auto* slider = lab::testing::find_control<lab::PageSlider>(built, kSlider);
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->integer);
    EXPECT_EQ(slider->value, 12.0);
    EXPECT_EQ(slider->lo, -25.0);
    EXPECT_EQ(slider->hi, 180.0);
}

TEST_F(GoalNetBroadcastTabs, TheBroadcastCopyAlwaysSendsFourTurfRolls) {
    for (std::size_t row = 0; row < 4; ++row) {
        lab::press_column_preset(match_broadcast_steps(broadcast()), broadcast_tab().status, row, Language::English);
        EXPECT_EQ(broadcast().record.shown.turf_roll_count, 4);
        EXPECT_EQ(broadcast().record.config.preset_id, broadcast().director.config.preset_id);
        // The number written must agree with the director's own verdict, so the group and the
        // offside decision cannot round the margin differently.
        EXPECT_EQ(margin_written(), broadcast().director.active_offside_verdict().margin_cm);
        EXPECT_EQ(broadcast().record.shown.commentary_allowed, broadcast().director.active_commentary_gate().allowed);
    }
    EXPECT_EQ(broadcast_tab().status.text,
              "[09:05:03] Applied Broadcast/VAR/W12 preset: halisaha-3g-turf-audit");
    broadcast().director.config.turf_probe_u = 0.9;
    // The probe position was set directly, so the copy is made by hand. The roll count must stay
    // at four for a probe near the far end as well.
    lab::copy_config(broadcast().director, broadcast().record);
    EXPECT_EQ(broadcast().record.shown.turf_roll_count, 4);
    // The margin goes out as the integer 23, while the field of view is a float widened to double,
    // so 8.4 reads 8.399999618530273.
    EXPECT_EQ(match_broadcast_payload(jov::MatchBroadcastGroupRecord{}),
              R"({"commentaryAllowed":true,"commentaryCue":"save","offsideBodyPart":8,"offsideMarginCm":23,)"
              R"("offsideMarginal":true,"presetId":"goal-celebration-box-high","replayAngle":"behindGoal",)"
              R"("stationFovDeg":8.399999618530273,"stationId":"box-high","turfRollCount":4,"turfStagedBytes":1409408})");
    const std::string line = match_broadcast_summary(broadcast().director);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the line.
    EXPECT_EQ(line.rfind("Cam:" + broadcast().director.config.station_id + " (FOV ", 0), 0u);
    EXPECT_TRUE(contains(match_broadcast_right_line(broadcast().director), "RollShade:"));

    RecordedLink rec;
    rec.save_ok = false;
    // A failed save gives false and an error status, yet the command is still expected in the
    // link.
    EXPECT_FALSE(lab::sync_column_lab(match_broadcast_steps(broadcast()),
                                      broadcast_tab().status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_match_broadcast_offside");
    EXPECT_EQ(broadcast_tab().status.text, "[09:05:03] Failed to save workspace");
    EXPECT_FALSE(broadcast_tab().status.ok);
    // The cage is already a venue, so the stage must build in it and keep the template, unlike the
    // sandbox in the goal-net test, which is replaced by the stadium.
    load(ProjectTemplate::FiveVsFiveCage);
    lab::LabStageTarget target = stage_target();
    const std::size_t n = lab::stage_column_lab(match_broadcast_steps(broadcast()),
                                                broadcast_tab().status, target, Language::Turkish);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_EQ(broadcast_tab().status.text,
              "[09:05:03] 3B sahneye yayın istasyonları, Ofsayt v2 çizgileri, W12 spiker kabini ve 4-rulo 3G çim "
              "kuruldu (" + std::to_string(n) + " objs)");
}

}  // namespace
}  // namespace quor::editor
