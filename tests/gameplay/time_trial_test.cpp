/*
 * Steps a lap timer along circuits of gates and checks what a captured gate reports. A circuit is
 * configured first, then start_run arms it, and step adds the frame time and returns a pass when
 * the next gate is reached. The last gate closes a lap, and the last lap ends the run. Best times
 * stay in the tracker across runs until it is configured again.
 */
#include "engine/gameplay/time_trial.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

std::vector<TimeTrialGate> three_gates() {
    return {{{0, 0, 0}, 6.5f, "Start"}, {{100, 0, 0}, 6.5f, "Mid"}, {{100, 0, 100}, 6.5f, "End"}};
}

// This is about 566 units from the nearest of the three gates, far beyond their 6.5 radius.
const DVec3 kFar{500, 0, 500};

// Drives seconds of 0.1 s frames away from every gate, then one frame at the position.
std::optional<TimeTrialGatePass> drive(TimeTrialTracker& t, float seconds, const DVec3& at) {
    // Adding 0.5 rounds to the nearest frame count, so 2.0 / 0.1 gives 20 even if the float
    // quotient falls just short. The last of these frames is the one at the given position.
    const int frames = static_cast<int>(seconds / 0.1f + 0.5f);
    for (int i = 0; i < frames - 1; ++i) EXPECT_FALSE(t.step(0.1f, kFar).has_value());
    return t.step(0.1f, at);
}

TEST(TimeTrialTracker, FrameTimeIsClampedToATenthAndNegativeAddsNothing) {
    TimeTrialTracker t;
    t.configure_circuit("C", three_gates(), 1);
    t.start_run();
    t.step(0.5f, kFar);
    EXPECT_EQ(t.lap_time_sec, 0.1f);
    t.step(-1.0f, kFar);
    EXPECT_EQ(t.lap_time_sec, 0.1f);
    EXPECT_EQ(t.run_time_sec, 0.1f);
}

struct GateCase {
    float radius;
    DVec3 player;
    bool passes;
};

// Distance is measured with the height offset halved and the radius raised to at least 1.5. With
// radius 1.5, a height of 3 counts as 1.5 and passes, while 3.2 counts as 1.6 and misses.
// Sideways, radius 0.5 still reaches 1.5 but not 1.6.
TEST(TimeTrialTracker, GateCaptureUsesHalvedHeightAndMinimumRadius) {
    const GateCase cases[] = {
        {0.5f, {1.5, 0, 0}, true},  {0.5f, {1.6, 0, 0}, false}, {1.5f, {0, 2, 0}, true},
        {1.5f, {2, 0, 0}, false},   {1.5f, {0, 3, 0}, true},    {1.5f, {0, 3.2, 0}, false},
    };
    for (const auto& c : cases) {
        TimeTrialTracker t;
        t.configure_circuit("C", {{{0, 0, 0}, c.radius, ""}, {{50, 0, 0}, c.radius, ""}}, 1);
        t.start_run();
        EXPECT_EQ(t.step(0.016f, c.player).has_value(), c.passes) << c.radius << " " << c.player.x << " " << c.player.y;
    }
}

// The first lap reaches the gates at 2, 5 and 8 s and the second at 1, 4 and 7 s. Splits count
// from the start of the lap, so the second gained at the first gate still shows as -1 at the next
// one, although that leg took 3 s both times.
TEST(TimeTrialTracker, SecondLapReportsDeltasAgainstFirstAndLowersBests) {
    TimeTrialTracker t;
    const auto gates = three_gates();
    t.configure_circuit("Harbor", gates, 2);
    t.start_run();
    auto p = drive(t, 2.0f, gates[0].pos);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->split_delta_sec, 0.0f);
    EXPECT_EQ(p->lap, 1u);
    p = drive(t, 3.0f, gates[1].pos);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->split_delta_sec, 0.0f);
    p = drive(t, 3.0f, gates[2].pos);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->lap_completed);
    EXPECT_FALSE(p->run_finished);
    const float first_lap = p->lap_time_sec;
    EXPECT_EQ(t.best_lap_sec, first_lap);
    EXPECT_EQ(t.lap, 2u);
    EXPECT_EQ(t.lap_time_sec, 0.0f);
    EXPECT_EQ(t.next_gate, 0u);

    const float first_split = t.best_split_sec[1];
    p = drive(t, 1.0f, gates[0].pos);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->split_delta_sec, -1.0f, 1e-4f);
    EXPECT_EQ(p->lap, 2u);
    p = drive(t, 3.0f, gates[1].pos);
    EXPECT_NEAR(p->split_delta_sec, -1.0f, 1e-4f);
    EXPECT_LT(t.best_split_sec[1], first_split);
    EXPECT_EQ(t.last_split_delta_sec, p->split_delta_sec);
    p = drive(t, 3.0f, gates[2].pos);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->run_finished);
    EXPECT_NEAR(t.best_lap_sec, first_lap - 1.0f, 1e-4f);
    EXPECT_FALSE(t.running);
    EXPECT_TRUE(t.finished);
    // The laps take 8 s and 7 s; the tolerance allows for adding 0.1 as a float 150 times.
    EXPECT_NEAR(t.run_time_sec, 15.0f, 1e-3f);
    EXPECT_FALSE(t.step(0.1f, gates[0].pos));
    EXPECT_FALSE(t.next_gate_world());
}

TEST(TimeTrialTracker, SingleLapFinishesOnLastGate) {
    TimeTrialTracker t;
    t.configure_circuit("One", {{{0, 0, 0}, 2.0f, "Only"}}, 1);
    t.start_run();
    const auto p = t.step(0.05f, {0, 0, 0});
    ASSERT_TRUE(p);
    // The one gate is both first and last, so a single step completes the lap and the run.
    EXPECT_EQ(*p, (TimeTrialGatePass{true, true, 0, 1, 0.05f, 0.0f, {0, 0, 0}}));
    EXPECT_FALSE(t.running);
}

TEST(TimeTrialTracker, NoGatesStaysIdleAndZeroLapsIsOne) {
    TimeTrialTracker t;
    t.start_run();
    EXPECT_FALSE(t.running);
    EXPECT_FALSE(t.step(0.1f, {}));
    EXPECT_EQ(t.distance_to_next_gate({3, 4, 0}), 0.0f);
    t.configure_circuit("C", three_gates(), 0);
    EXPECT_EQ(t.total_laps, 1u);
    EXPECT_EQ(t.best_split_sec.size(), 3u);
    // This is the plain distance, sqrt(9 + 16) = 5, without the halved height used for capture. It
    // is available before a run starts, while next_gate_world is not.
    EXPECT_EQ(t.distance_to_next_gate({3, 4, 0}), 5.0f);
    EXPECT_FALSE(t.next_gate_world());
    t.start_run();
    EXPECT_EQ(t.next_gate_world(), (DVec3{0, 0, 0}));
    t.stop_run();
    EXPECT_FALSE(t.running);
    EXPECT_FALSE(t.finished);
}

TEST(TimeTrialTracker, BestsCarryOverBetweenRunsButNotReconfiguring) {
    TimeTrialTracker t;
    t.configure_circuit("C", {{{0, 0, 0}, 2.0f, ""}}, 1);
    t.start_run();
    drive(t, 1.0f, {0, 0, 0});
    const float best = t.best_lap_sec;
    t.start_run();
    EXPECT_EQ(t.best_lap_sec, best);
    // Configuring clears the bests even when the circuit is the same.
    t.configure_circuit("C", {{{0, 0, 0}, 2.0f, ""}}, 1);
    EXPECT_EQ(t.best_lap_sec, 0.0f);
}

TEST(TimeTrialTracker, DocumentRoundTrip) {
    TimeTrialTracker t;
    t.configure_circuit("Neon Loop", three_gates(), 3);
    t.best_lap_sec = 42.5f;
    const std::string text = t.to_json_pretty();
    EXPECT_NE(text.find("\"format\": \"QUORTRIAL1\""), std::string::npos);
    TimeTrialTracker back;
    ASSERT_TRUE(back.load_from_json(text));
    EXPECT_EQ(back.course_name, "Neon Loop");
    EXPECT_EQ(back.gates, t.gates);
    EXPECT_EQ(back.total_laps, 3u);
    EXPECT_EQ(back.best_lap_sec, 42.5f);
    EXPECT_EQ(back.best_split_sec, std::vector<float>(3, 0.0f));
}

TEST(TimeTrialTracker, ReaderDefaults) {
    TimeTrialTracker t;
    ASSERT_TRUE(t.load_from_json(R"({"format": "QUORTRIAL1"})"));
    EXPECT_EQ(t.course_name, "Circuit");
    EXPECT_TRUE(t.gates.empty());
    EXPECT_EQ(t.total_laps, 2u);
    ASSERT_TRUE(t.load_from_json(
        R"({"format": "QUORTRIAL1", "total_laps": -3, "gates": [{"pos": [1, 2]}, {"radius_m": 0.1, "pos": [1, 2, 3]}]})"));
    EXPECT_EQ(t.total_laps, 1u);
    ASSERT_EQ(t.gates.size(), 2u);
    // A position without three numbers becomes the origin, and a missing radius becomes 6.5.
    EXPECT_EQ(t.gates[0], (TimeTrialGate{{0, 0, 0}, 6.5f, ""}));
    // The small radius is kept as read; the 1.5 minimum applies at capture.
    EXPECT_EQ(t.gates[1], (TimeTrialGate{{1, 2, 3}, 0.1f, ""}));
}

TEST(TimeTrialTracker, BadDocumentsLeaveTheTrackerWhole) {
    const char* bad[] = {
        R"({"format": "QUORTRIAL2"})",
        R"({"gates": []})",
        R"({"format": "QUORTRIAL1", "gates": [1]})",
        R"({"format": "QUORTRIAL1", "gates": [{"label": 5}]})",
        R"({"format": "QUORTRIAL1", "course_name": 5})",
        R"({"format": "QUORTRIAL1", "best_lap_sec": "fast"})",
        "nope",
    };
    for (const char* text : bad) {
        // A fresh tracker for each text shows that a failure, even one found after the format was
        // accepted, leaves the earlier values in place.
        TimeTrialTracker t;
        t.configure_circuit("Keep", three_gates(), 4);
        t.best_lap_sec = 9.0f;
        EXPECT_FALSE(t.load_from_json(text)) << text;
        EXPECT_EQ(t.course_name, "Keep") << text;
        EXPECT_EQ(t.gates.size(), 3u) << text;
        EXPECT_EQ(t.best_lap_sec, 9.0f) << text;
    }
}

}  // namespace
}  // namespace quor
