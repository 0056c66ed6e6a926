/*
 * Drives the system scheduler through registration, ordering, running and timing, using a frame
 * that logs which systems ran. A registration marks the order stale, and the next run_phase works
 * out the order for all phases at once before it calls the systems of its own phase. Disabled
 * systems and those whose condition refuses are counted as skips. Pointers from find must not be
 * kept across a registration, since that may move the entries.
 */
#include "engine/gameplay/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor {
namespace {

struct TinyFrame {
    std::vector<std::string> log;
    bool allow = true;
};

using Scheduler = SystemScheduler<TinyFrame>;

Scheduler::System make_system(std::string name, SystemPhase phase = SystemPhase::Gameplay,
                              std::vector<std::string> after = {}, std::vector<std::string> before = {}) {
    Scheduler::System s;
    s.name = name;
    s.phase = phase;
    // The lambda holds its own copy of the name, which is why name is copied and not moved into
    // the system above.
    s.run = [name](TinyFrame& f) { f.log.push_back(name); };
    s.after = std::move(after);
    s.before = std::move(before);
    return s;
}

std::vector<std::string> run(Scheduler& scheduler, SystemPhase phase) {
    // Each call starts with an empty frame, so the result covers this one pass.
    TinyFrame frame;
    scheduler.run_phase(phase, frame);
    return frame.log;
}

TEST(SystemScheduler, RegistrationFailuresReportTheirReasonAndChangeNothing) {
    Scheduler scheduler;
    std::string error = "untouched";
    Scheduler::System nameless;  // no name and no run function: the name is checked first
    EXPECT_FALSE(scheduler.add(nameless, &error));
    EXPECT_EQ(error, "A system needs a name");

    Scheduler::System no_run;
    no_run.name = "idle";
    EXPECT_FALSE(scheduler.add(no_run, &error));
    EXPECT_EQ(error, "System 'idle' has no run function");

    // The cast gives a value outside the accepted phases; name and run function are present, so
    // the phase check is the one that answers.
    EXPECT_FALSE(scheduler.add(make_system("bad", static_cast<SystemPhase>(6)), &error));
    EXPECT_EQ(error, "System 'bad' has an invalid phase");
    EXPECT_TRUE(scheduler.entries().empty());

    // A success leaves the reason text as it was, so callers must go by the return value.
    error = "kept";
    EXPECT_TRUE(scheduler.add(make_system("physics.step", SystemPhase::Physics), &error));
    EXPECT_EQ(error, "kept");
    // Names are unique across phases, not per phase, and the first registration stays in place.
    EXPECT_FALSE(scheduler.add(make_system("physics.step", SystemPhase::Late), &error));
    EXPECT_EQ(error, "System 'physics.step' is already registered");
    ASSERT_EQ(scheduler.entries().size(), 1u);
    EXPECT_EQ(scheduler.entries()[0].phase, SystemPhase::Physics);
    EXPECT_FALSE(scheduler.add(make_system("physics.step"), nullptr));  // null reason pointer is fine
    EXPECT_EQ(scheduler.entries().size(), 1u);
}

TEST(SystemScheduler, DefaultSystemIsInGameplayPhaseAndEnabled) {
    Scheduler::System s;
    EXPECT_EQ(s.phase, SystemPhase::Gameplay);
    EXPECT_TRUE(s.enabled);
    Scheduler scheduler;
    // An empty scheduler already counts as stale, so the first run resolves the order.
    EXPECT_TRUE(scheduler.order_dirty());
}

TEST(SystemScheduler, OrdersByConstraintsWithTiesBrokenByRegistration) {
    struct Case {
        const char* label;
        std::vector<Scheduler::System> systems;
        std::vector<std::string> expected;
    };
    std::vector<Case> cases;
    cases.push_back({"no constraints", {make_system("a"), make_system("b"), make_system("c")}, {"a", "b", "c"}});
    // a waits for c, so b, the earliest registered system that is free, goes first, then c, then
    // a. The next case states the same edge from the other side.
    cases.push_back({"c before a", {make_system("a"), make_system("b"), make_system("c", SystemPhase::Gameplay, {}, {"a"})},
                     {"b", "c", "a"}});
    cases.push_back({"a after c", {make_system("a", SystemPhase::Gameplay, {"c"}), make_system("b"), make_system("c")},
                     {"b", "c", "a"}});
    // env exists, but in another phase, and ghost is not registered; neither may hold a system
    // back, or a would never become free.
    cases.push_back({"unknown and other-phase names ignored",
                     {make_system("a", SystemPhase::Gameplay, {"ghost", "env"}), make_system("b", SystemPhase::Gameplay, {}, {"env"}),
                      make_system("env", SystemPhase::Environment)},
                     {"a", "b"}});
    cases.push_back({"self reference ignored", {make_system("a", SystemPhase::Gameplay, {"a"}, {"a"}), make_system("b")}, {"a", "b"}});
    // Both edges from c to a have to be released once c is placed; counting them unevenly would
    // leave a stuck and report a cycle.
    cases.push_back({"duplicate names add the edge twice",
                     {make_system("a", SystemPhase::Gameplay, {"c", "c"}), make_system("b"), make_system("c")}, {"b", "c", "a"}});
    for (auto& c : cases) {
        Scheduler scheduler;
        for (auto& s : c.systems) ASSERT_TRUE(scheduler.add(std::move(s))) << c.label;
        EXPECT_EQ(run(scheduler, SystemPhase::Gameplay), c.expected) << c.label;
        EXPECT_EQ(scheduler.phase_order(SystemPhase::Gameplay), c.expected) << c.label;
        EXPECT_EQ(scheduler.order_error(), "") << c.label;
    }
}

TEST(SystemScheduler, CycleMembersRunLastAndAreNamedInTheError) {
    Scheduler scheduler;
    ASSERT_TRUE(scheduler.add(make_system("a", SystemPhase::Gameplay, {"b"})));
    ASSERT_TRUE(scheduler.add(make_system("b", SystemPhase::Gameplay, {"a"})));
    ASSERT_TRUE(scheduler.add(make_system("c")));
    ASSERT_TRUE(scheduler.add(make_system("d", SystemPhase::Gameplay, {"a"})));  // waits on a cycle member
    ASSERT_TRUE(scheduler.add(make_system("x", SystemPhase::Audio, {"y"})));
    ASSERT_TRUE(scheduler.add(make_system("y", SystemPhase::Audio, {"x"})));
    // c is the one system without an unmet dependency. The other three follow in registration
    // order, so none is dropped.
    EXPECT_EQ(run(scheduler, SystemPhase::Gameplay), (std::vector<std::string>{"c", "a", "b", "d"}));
    // x and y are named although only Gameplay has run, because the order is resolved for all
    // phases together.
    EXPECT_EQ(scheduler.order_error(), "Ordering cycle among systems: a, b, d, x, y");
    EXPECT_EQ(run(scheduler, SystemPhase::Audio), (std::vector<std::string>{"x", "y"}));
}

TEST(SystemScheduler, ResolvesOnlyWhenARegistrationMadeTheOrderStale) {
    Scheduler scheduler;
    ASSERT_TRUE(scheduler.add(make_system("a")));
    EXPECT_TRUE(scheduler.order_dirty());
    run(scheduler, SystemPhase::Gameplay);
    EXPECT_FALSE(scheduler.order_dirty());
    std::string error;
    EXPECT_FALSE(scheduler.add(make_system("a"), &error));
    EXPECT_FALSE(scheduler.order_dirty());  // a refused registration leaves the order alone
    ASSERT_TRUE(scheduler.add(make_system("b", SystemPhase::Gameplay, {}, {"a"})));
    EXPECT_TRUE(scheduler.order_dirty());
    // The new edge puts b ahead of a, although a registered first and had already run alone.
    EXPECT_EQ(run(scheduler, SystemPhase::Gameplay), (std::vector<std::string>{"b", "a"}));
}

TEST(SystemScheduler, DisabledOrRefusedSystemsAreSkippedAndNotTimed) {
    Scheduler scheduler;
    auto off = make_system("off");
    off.enabled = false;
    ASSERT_TRUE(scheduler.add(std::move(off)));
    auto gated = make_system("gated");
    gated.condition = [](const TinyFrame& f) { return f.allow; };
    ASSERT_TRUE(scheduler.add(std::move(gated)));

    TinyFrame frame;
    frame.allow = false;
    scheduler.run_phase(SystemPhase::Gameplay, frame);
    scheduler.run_phase(SystemPhase::Gameplay, frame);
    EXPECT_TRUE(frame.log.empty());
    for (const char* name : {"off", "gated"}) {
        const auto* e = scheduler.find(name);
        ASSERT_NE(e, nullptr);
        // Both passes count as skips, one system for its flag and the other for its condition, and
        // no times are recorded.
        EXPECT_EQ(e->skips, 2u) << name;
        EXPECT_EQ(e->runs, 0u) << name;
        EXPECT_EQ(e->last_ms, 0.0);
        EXPECT_EQ(e->avg_ms, 0.0);
        EXPECT_EQ(e->max_ms, 0.0);
    }
    frame.allow = true;
    scheduler.run_phase(SystemPhase::Gameplay, frame);
    EXPECT_EQ(frame.log, (std::vector<std::string>{"gated"}));
    EXPECT_EQ(scheduler.find("gated")->runs, 1u);
    EXPECT_EQ(scheduler.find("gated")->skips, 2u);

    EXPECT_TRUE(scheduler.set_enabled("off", true));
    // False means that no system has this name.
    EXPECT_FALSE(scheduler.set_enabled("nobody", true));
    frame.log.clear();
    scheduler.run_phase(SystemPhase::Gameplay, frame);
    EXPECT_EQ(frame.log, (std::vector<std::string>{"off", "gated"}));
}

// A fake clock that advances by a scripted duration across each run.
std::int64_t g_fake_now = 0;
// Counts nanoseconds. The time lives in a global since a plain function cannot capture it.
std::int64_t fake_clock() { return g_fake_now; }

TEST(SystemScheduler, TimingKeepsLastMovingAverageAndMaximum) {
    Scheduler scheduler;
    Scheduler::System s;
    s.name = "work";
    // These are 20, 10 and 30 ms; each run moves the clock on by the next entry, so there must be
    // one for each pass.
    std::vector<std::int64_t> durations_ns{20'000'000, 10'000'000, 30'000'000};
    std::size_t call = 0;
    s.run = [&](TinyFrame&) { g_fake_now += durations_ns[call++]; };
    ASSERT_TRUE(scheduler.add(std::move(s)));
    scheduler.set_clock(&fake_clock);
    TinyFrame frame;

    scheduler.run_phase(SystemPhase::Gameplay, frame);
    // The pointer is kept over the later passes, which holds because nothing registers in between.
    const auto* e = scheduler.find("work");
    EXPECT_DOUBLE_EQ(e->last_ms, 20.0);
    EXPECT_DOUBLE_EQ(e->avg_ms, 20.0);  // the first run sets the average
    EXPECT_DOUBLE_EQ(e->max_ms, 20.0);

    scheduler.run_phase(SystemPhase::Gameplay, frame);
    EXPECT_DOUBLE_EQ(e->last_ms, 10.0);
    // Nine tenths of the old average plus one tenth of the new time: 20 * 0.9 + 10 * 0.1 = 19. The
    // third run gives 17.1 + 3 = 20.1.
    EXPECT_DOUBLE_EQ(e->avg_ms, 19.0);
    EXPECT_DOUBLE_EQ(e->max_ms, 20.0);

    scheduler.run_phase(SystemPhase::Gameplay, frame);
    EXPECT_DOUBLE_EQ(e->avg_ms, 19.0 * 0.9 + 30.0 * 0.1);
    EXPECT_DOUBLE_EQ(e->max_ms, 30.0);
    EXPECT_EQ(e->runs, 3u);
    scheduler.set_clock(nullptr);
}

TEST(SystemScheduler, SystemRegisteredDuringARunStartsOnTheNextPass) {
    Scheduler scheduler;
    Scheduler::System spawner;
    spawner.name = "spawner";
    spawner.run = [&scheduler](TinyFrame& f) {
        f.log.push_back("spawner");
        // Registering moves the entries; the scheduler must not touch stale references.
        for (int i = 0; i < 40; ++i) scheduler.add(make_system("late" + std::to_string(i)));
    };
    ASSERT_TRUE(scheduler.add(std::move(spawner)));
    ASSERT_TRUE(scheduler.add(make_system("z")));

    EXPECT_EQ(run(scheduler, SystemPhase::Gameplay), (std::vector<std::string>{"spawner", "z"}));
    // The count must land on the spawner's entry even though entries moved while it was running.
    EXPECT_EQ(scheduler.find("spawner")->runs, 1u);
    EXPECT_EQ(scheduler.find("late0")->runs, 0u);

    const auto second = run(scheduler, SystemPhase::Gameplay);
    // These are spawner, z and the 40 late systems. The spawner tries to register them again in
    // this pass, but the names are taken, so the number does not grow.
    ASSERT_EQ(second.size(), 42u);
    EXPECT_EQ(second[2], "late0");
    EXPECT_EQ(scheduler.find("late0")->runs, 1u);
}

TEST(SystemScheduler, PhasesRunOnlyTheirOwnSystems) {
    Scheduler scheduler;
    ASSERT_TRUE(scheduler.add(make_system("sky", SystemPhase::Environment)));
    ASSERT_TRUE(scheduler.add(make_system("step", SystemPhase::Physics)));
    ASSERT_TRUE(scheduler.add(make_system("late", SystemPhase::Late)));
    EXPECT_EQ(run(scheduler, SystemPhase::Environment), (std::vector<std::string>{"sky"}));
    EXPECT_EQ(run(scheduler, SystemPhase::Physics), (std::vector<std::string>{"step"}));
    EXPECT_TRUE(run(scheduler, SystemPhase::Gameplay).empty());
    EXPECT_EQ(run(scheduler, SystemPhase::Late), (std::vector<std::string>{"late"}));
    // A phase value outside the range runs nothing and does not fail.
    EXPECT_TRUE(run(scheduler, static_cast<SystemPhase>(9)).empty());
}

TEST(SystemScheduler, ThrowingSystemLeavesItsStatisticsUntouched) {
    Scheduler scheduler;
    Scheduler::System s;
    s.name = "boom";
    s.run = [](TinyFrame&) { throw 7; };
    ASSERT_TRUE(scheduler.add(std::move(s)));
    TinyFrame frame;
    // The exception passes through run_phase, and a run is counted only after the system returns.
    EXPECT_THROW(scheduler.run_phase(SystemPhase::Gameplay, frame), int);
    EXPECT_EQ(scheduler.find("boom")->runs, 0u);
}

}  // namespace
}  // namespace quor
