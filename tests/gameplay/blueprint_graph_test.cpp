/*
 * Tests how BlueprintGraph is edited and how it runs. Nodes and links are added by id; fire_event
 * then starts at the event nodes that match and walks the links depth first, passing a signal
 * along and appending a command for each action it reaches. Depth and a run budget bound the walk,
 * so cycles end. Delays park the walk in pending until step_timers resumes it, and the same call
 * runs down cooldowns and fades glow. Most tests build a tiny graph, fire it through a helper and
 * inspect the commands or the last_signal of a node.
 */
#include "engine/gameplay/blueprint.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quor {
namespace {

using K = BlueprintNodeKind;
using E = BlueprintEventKind;

// Fires from the fixed origin {1, 2, 3} into a fresh vector, so the result holds this call's
// commands alone. The graph keeps the effects: glow, variables, cooldowns and pending delays.
// Commands behind a delay are not in the result.
std::vector<BlueprintCommand> fire(BlueprintGraph& g, E event, float signal = 1.0f, std::string_view key = {},
                                   double time = 0.0) {
    std::vector<BlueprintCommand> out;
    g.fire_event(event, {1, 2, 3}, signal, time, out, key);
    return out;
}

TEST(BlueprintGraphKinds, TableAnswersLabelsCategoriesAndFlags) {
    EXPECT_STREQ(blueprint_node_label(K::OnTick), "Event: On Tick");
    EXPECT_STREQ(blueprint_node_label(K::Branch), "Flow: Branch (If / Else)");
    EXPECT_STREQ(blueprint_node_label(K::SetGlowTint), "Entity: Set Glow / Tint");
    EXPECT_STREQ(blueprint_node_category(K::SineWave), "Var/Math");
    EXPECT_STREQ(blueprint_node_category(K::DelayTimer), "Logic");
    EXPECT_TRUE(blueprint_node_is_event(K::OnCollision));
    EXPECT_TRUE(blueprint_node_is_action(K::MoveOffset));
    EXPECT_FALSE(blueprint_node_is_action(K::OnKeyPressed));
    EXPECT_TRUE(blueprint_node_has_false_pin(K::Branch));
    EXPECT_FALSE(blueprint_node_has_false_pin(K::ValueThreshold));
    // A value outside the table counts as a plain action. The JSON reader differs here: it turns
    // an out-of-range kind into OnTick.
    const auto beyond = static_cast<K>(25);
    EXPECT_STREQ(blueprint_node_label(beyond), "Node");
    EXPECT_STREQ(blueprint_node_category(beyond), "Action");
    EXPECT_TRUE(blueprint_node_is_action(beyond));
    EXPECT_FALSE(blueprint_node_is_event(beyond));
    EXPECT_FALSE(blueprint_node_has_false_pin(beyond));
}

TEST(BlueprintGraphEditing, IdsStartAtOneAndAreNeverReused) {
    BlueprintGraph g;
    const auto a = g.add_node(K::OnTick);
    const auto b = g.add_node(K::EmitSparks);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(g.find_node(a)->title, "Event: On Tick");
    EXPECT_TRUE(g.remove_node(b));
    EXPECT_FALSE(g.remove_node(b));
    // Removing node 2 does not move the counter back, so an id kept from before cannot come to
    // mean another node.
    EXPECT_EQ(g.add_node(K::EmitSparks), 3u);
}

TEST(BlueprintGraphEditing, ConnectRefusesSelfAndMissingAndDeduplicates) {
    BlueprintGraph g;
    const auto a = g.add_node(K::OnTick);
    const auto b = g.add_node(K::EmitSparks);
    // Link ids start at 1, which leaves 0 free to mean refused.
    EXPECT_EQ(g.connect(a, a), 0u);
    EXPECT_EQ(g.connect(a, 99), 0u);
    const auto l = g.connect(a, b, true);  // not a Branch: stored as an ordinary link
    EXPECT_EQ(l, 1u);
    EXPECT_FALSE(g.links[0].false_branch);
    // The flag is cleared before the search for a duplicate, so both spellings find the same link.
    EXPECT_EQ(g.connect(a, b, true), l);
    EXPECT_EQ(g.connect(a, b, false), l);
    EXPECT_EQ(g.links.size(), 1u);
    EXPECT_TRUE(g.disconnect(l));
    EXPECT_FALSE(g.disconnect(l));
    EXPECT_EQ(g.connect(a, b), 2u);
}

TEST(BlueprintGraphEditing, RemovingANodeDropsItsLinksAndDelays) {
    BlueprintGraph g;
    const auto ev = g.add_node(K::ManualFire);
    const auto delay = g.add_node(K::DelayTimer, 0, 0, 5.0f);
    const auto act = g.add_node(K::EmitSparks);
    g.connect(ev, delay);
    g.connect(delay, act);
    fire(g, E::ManualFire);
    ASSERT_EQ(g.pending.size(), 1u);
    EXPECT_TRUE(g.remove_node(delay));
    // A delay left behind would later resume from a node that no longer exists.
    EXPECT_TRUE(g.pending.empty());
    EXPECT_TRUE(g.links.empty());
}

TEST(BlueprintGraphEditing, ExhaustedIdCountersRefuseInsteadOfWrapping) {
    BlueprintGraph g;
    // The counter is wider than an id, so the last 32-bit value can still be handed out. After
    // that it stands one past the range and add_node answers 0, the value that never names an
    // added node.
    g.next_node_id = 0xFFFFFFFFull;
    EXPECT_EQ(g.add_node(K::OnTick), 0xFFFFFFFFu);
    EXPECT_EQ(g.add_node(K::EmitSparks), 0u);
    EXPECT_EQ(g.nodes.size(), 1u);
    g.add_node(K::OnTick);
    // Moved by hand so a second node can exist; the refusal below then comes from the link counter
    // and not from a missing endpoint.
    g.next_node_id = 5;
    const auto b = g.add_node(K::EmitSparks);
    g.next_link_id = 0x100000000ull;
    EXPECT_EQ(g.connect(0xFFFFFFFFu, b), 0u);
    EXPECT_TRUE(g.links.empty());
}

TEST(BlueprintGraphEditing, CounterZeroedByHandRestartsAboveLargestId) {
    BlueprintGraph g;
    g.add_node(K::OnTick);
    g.add_node(K::OnTick);
    // Counting on from 0 would hand out the refusal value and then ids already in use. The counter
    // is rebuilt from the largest id instead: 2 + 1 gives 3, and for links 1 + 1 gives 2.
    g.next_node_id = 0;
    EXPECT_EQ(g.add_node(K::EmitSparks), 3u);
    g.connect(1, 2);
    g.next_link_id = 0;
    EXPECT_EQ(g.connect(1, 3), 2u);
}

TEST(BlueprintGraphVariables, ExactNamesAndEmptyNameIgnored) {
    BlueprintGraph g;
    g.set_variable("", 4.0f);
    EXPECT_TRUE(g.variables.empty());
    g.set_variable("Score", 2.0f);
    EXPECT_EQ(g.get_variable("Score", -1.0f), 2.0f);
    // Variable names are case-sensitive, unlike key names and operator names.
    EXPECT_EQ(g.get_variable("score", -1.0f), -1.0f);
}

TEST(BlueprintGraphFiring, EmptyOrUnmatchedGraphAppendsNothing) {
    BlueprintGraph g;
    EXPECT_TRUE(fire(g, E::Tick).empty());
    g.add_node(K::OnGoalScored);
    // Two commands already in the vector show that firing appends and never clears.
    std::vector<BlueprintCommand> out(2);
    EXPECT_EQ(g.fire_event(E::Tick, {}, 1.0f, 0.0, out), 0u);
    EXPECT_EQ(out.size(), 2u);
}

TEST(BlueprintGraphFiring, ActionCopiesParamsOriginAndText) {
    BlueprintGraph g;
    const auto ev = g.add_node(K::OnGoalScored);
    const auto act = g.add_node(K::PlaySound3d, 0, 0, 0.95f, 110.0f, "Siren");
    g.connect(ev, act);
    const auto out = fire(g, E::GoalScored);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], (BlueprintCommand{K::PlaySound3d, 0.95f, 110.0f, {1, 2, 3}, "Siren"}));
    EXPECT_EQ(g.find_node(act)->glow, 1.0f);
    EXPECT_EQ(g.links[0].glow, 1.0f);
}

TEST(BlueprintGraphFiring, UnknownEventValueStartsTickNodes) {
    BlueprintGraph g;
    g.connect(g.add_node(K::OnTick), g.add_node(K::EmitSparks));
    // An event value outside the enum is treated as Tick.
    EXPECT_EQ(fire(g, static_cast<E>(42)).size(), 1u);
}

TEST(BlueprintGraphFiring, DisabledGraphIgnoresEvents) {
    BlueprintGraph g;
    g.connect(g.add_node(K::OnTick), g.add_node(K::EmitSparks));
    g.enabled = false;
    EXPECT_TRUE(fire(g, E::Tick).empty());
    // The enabled check comes before the start node is lit.
    EXPECT_EQ(g.nodes[0].glow, 0.0f);
}

TEST(BlueprintGraphFiring, CycleRunsUntilDepthTwentyGivingTenCommands) {
    BlueprintGraph g;
    const auto ev = g.add_node(K::OnTick);
    const auto act = g.add_node(K::EmitSparks);
    g.connect(ev, act);
    g.connect(act, ev);
    // The event node sits at even depths and the action at odd ones, so depths 1, 3 and so on up
    // to 19 give ten commands.
    EXPECT_EQ(fire(g, E::Tick).size(), 10u);
}

TEST(BlueprintGraphFiring, FanOutIsCutByTheRunBudget) {
    // Two links on every level would visit about two million nodes without the budget.
    BlueprintGraph g;
    const auto ev = g.add_node(K::OnTick);
    const auto a = g.add_node(K::EmitSparks);
    const auto b = g.add_node(K::EmitSparks);
    g.connect(ev, a);
    g.connect(ev, b);
    g.connect(a, b);
    g.connect(a, ev);
    g.connect(b, a);
    g.connect(b, ev);
    std::vector<BlueprintCommand> out;
    g.fire_event(E::Tick, {}, 1.0f, 0.0, out);
    EXPECT_GT(out.size(), 1000u);
    // Stays strictly below the budget because returns to the event node use up visits without
    // adding a command.
    EXPECT_LT(out.size(), static_cast<std::size_t>(kBlueprintRunBudget));
}

TEST(BlueprintGraphFiring, KeyEventsMatchCaseInsensitivelyOrListenToAll) {
    BlueprintGraph g;
    const auto lower = g.add_node(K::OnKeyPressed, 0, 0, 1, 0, "j");
    const auto any = g.add_node(K::OnKeyPressed, 0, 0, 1, 0, "");
    // Two letters show that the whole name has to match, not just its start. An event without a
    // key name starts all three nodes.
    const auto longer = g.add_node(K::OnKeyPressed, 0, 0, 1, 0, "JJ");
    g.connect(lower, g.add_node(K::BroadcastToast, 0, 0, 1, 0, "lower"));
    g.connect(any, g.add_node(K::BroadcastToast, 0, 0, 1, 0, "any"));
    g.connect(longer, g.add_node(K::BroadcastToast, 0, 0, 1, 0, "longer"));
    auto out = fire(g, E::KeyPressed, 1.0f, "J");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].text, "lower");
    EXPECT_EQ(out[1].text, "any");
    EXPECT_EQ(fire(g, E::KeyPressed, 1.0f, "").size(), 3u);
}

TEST(BlueprintGraphNodes, CooldownGateClosesAndReopens) {
    BlueprintGraph g;
    const auto ev = g.add_node(K::ManualFire);
    const auto gate = g.add_node(K::CooldownGate, 0, 0, 0.0f);  // 0 still closes for 0.05 s
    g.connect(ev, gate);
    g.connect(gate, g.add_node(K::EmitSparks));
    EXPECT_EQ(fire(g, E::ManualFire).size(), 1u);
    EXPECT_EQ(g.find_node(gate)->cooldown_left, 0.05f);
    EXPECT_TRUE(fire(g, E::ManualFire).empty());
    // 0.05 s minus 0.03 s leaves the gate shut; the second step would go below zero and is clamped
    // to exactly 0. No delay is pending, so no output vector is needed.
    g.step_timers(0.03f, nullptr, 0.0);
    EXPECT_TRUE(fire(g, E::ManualFire).empty());
    g.step_timers(0.03f, nullptr, 0.0);
    EXPECT_EQ(g.find_node(gate)->cooldown_left, 0.0f);
    EXPECT_EQ(fire(g, E::ManualFire).size(), 1u);
}

TEST(BlueprintGraphNodes, PulseLightsTakesTheSignalAboveOnePointZeroOne) {
    BlueprintGraph g;
    g.connect(g.add_node(K::ManualFire), g.add_node(K::PulseSceneLights, 0, 0, 44, 1));
    EXPECT_EQ(fire(g, E::ManualFire, 1.0f)[0].value, 44.0f);
    // A signal above 1.01 replaces the parameter outright; it does not scale 44.
    EXPECT_EQ(fire(g, E::ManualFire, 1.5f)[0].value, 1.5f);
}

TEST(BlueprintGraphNodes, ThresholdPassesOnlyAbove) {
    BlueprintGraph g;
    const auto th = g.add_node(K::ValueThreshold, 0, 0, 2.0f);
    g.connect(g.add_node(K::OnTick), th);
    g.connect(th, g.add_node(K::EmitSparks));
    EXPECT_TRUE(fire(g, E::Tick, 2.0f).empty());
    // Comparisons with NaN are false, so the signal is stopped rather than let through.
    EXPECT_TRUE(fire(g, E::Tick, std::nanf("")).empty());
    EXPECT_EQ(fire(g, E::Tick, 2.5f).size(), 1u);
}

TEST(BlueprintGraphNodes, SineWaveInSinglePrecision) {
    BlueprintGraph g;
    const auto sine = g.add_node(K::SineWave, 0, 0, 0.25f, 4.0f);
    g.connect(g.add_node(K::OnTick), sine);
    fire(g, E::Tick, 1.0f, {}, 1.0);
    // A frequency of 0.25 at time 1 is a quarter turn, where the sine is 1 and the result about 4.
    // The wave runs from 0 to param_b. The float operations have to match the node's own for the
    // exact comparison to hold.
    const float expected = 4.0f * (0.5f + 0.5f * std::sin(0.25f * 1.0f * 6.2831855f));
    EXPECT_EQ(g.find_node(sine)->last_signal, expected);
}

struct BranchCase {
    const char* text;
    float signal;
    bool takes_true;
};

TEST(BlueprintGraphNodes, BranchComparesVariableOrSignalAgainstParamA) {
    // The signal is compared when the text is empty or names no variable. An existing variable
    // wins over it: score is 25, so a signal of 100 still leaves by the false pin. NaN is not
    // greater than anything and goes the same way.
    const BranchCase cases[] = {
        {"", 26.0f, true},      {"", 25.0f, false},       {"missing", 30.0f, true},
        {"missing", 1.0f, false}, {"score", 100.0f, false}, {"", std::nanf(""), false},
    };
    for (const auto& c : cases) {
        BlueprintGraph g;
        g.set_variable("score", 25.0f);  // equal to param_a: false pin
        const auto br = g.add_node(K::Branch, 0, 0, 25.0f, 0, c.text);
        g.connect(g.add_node(K::OnTick), br);
        g.connect(br, g.add_node(K::BroadcastToast, 0, 0, 1, 0, "true"));
        g.connect(br, g.add_node(K::BroadcastToast, 0, 0, 1, 0, "false"), true);
        const auto out = fire(g, E::Tick, c.signal);
        // Exactly one pin may fire; two commands would mean that both sides ran.
        ASSERT_EQ(out.size(), 1u) << c.text << " " << c.signal;
        EXPECT_EQ(out[0].text, c.takes_true ? "true" : "false") << c.text << " " << c.signal;
    }
}

// a and b are the node's param_a and param_b; the signal is the left operand, so "sub" gives 5 - 2
// = 3.
struct ArithCase {
    const char* op;
    float a;
    float b;
    float signal;
    float expected;
};

TEST(BlueprintGraphNodes, ArithmeticOperators) {
    // An empty or unknown operator adds, and case does not matter. Division by zero or by
    // something as small as 0.00001 passes the signal on unchanged. Clamp tests the lower bound
    // first, which settles crossed bounds of 10 and 2: 5 is below 10 and gives 10, while 12 is
    // not, but exceeds 2 and gives 2. std::clamp leaves that case undefined.
    const ArithCase cases[] = {
        {"add", 2, 0, 5, 7},      {"", 2, 0, 5, 7},         {"bogus", 2, 0, 5, 7},  {"SUB", 2, 0, 5, 3},
        {"mul", 2, 0, 5, 10},     {"div", 2, 0, 5, 2.5f},   {"DIV", 0, 0, 5, 5},    {"div", 0.00001f, 0, 5, 5},
        {"Clamp", 10, 2, 5, 10},  {"clamp", 10, 2, 12, 2},  {"clamp", 0, 8, 5, 5},  {"clamp", 0, 8, 9, 8},
    };
    for (const auto& c : cases) {
        BlueprintGraph g;
        const auto op = g.add_node(K::ArithmeticOp, 0, 0, c.a, c.b, c.op);
        g.connect(g.add_node(K::OnTick), op);
        fire(g, E::Tick, c.signal);
        EXPECT_EQ(g.find_node(op)->last_signal, c.expected) << c.op << " " << c.signal;
    }
}

TEST(BlueprintGraphNodes, SetAddVariableModes) {
    BlueprintGraph g;
    const auto ev = g.add_node(K::OnTick);
    // param_b picks the mode: 1 adds param_a, 2 stores the signal, and 0 stores param_a.
    const auto add = g.add_node(K::SetAddVariable, 0, 0, 10.0f, 1.0f, "count");
    const auto store = g.add_node(K::SetAddVariable, 0, 0, 10.0f, 2.0f, "last");
    const auto fixed = g.add_node(K::SetAddVariable, 0, 0, 7.0f, 0.0f, "fixed");
    const auto none = g.add_node(K::SetAddVariable, 0, 0, 7.0f, 0.0f, "");
    for (auto n : {add, store, fixed, none}) g.connect(ev, n);
    fire(g, E::Tick, 3.0f);
    fire(g, E::Tick, 4.0f);
    // The variable did not exist and counts as 0, so two runs give 10 + 10. The signals 3 and 4
    // play no part.
    EXPECT_EQ(g.get_variable("count", -1), 20.0f);
    EXPECT_EQ(g.get_variable("last", -1), 4.0f);
    EXPECT_EQ(g.get_variable("fixed", -1), 7.0f);
    // Without a name nothing is stored, but the signal still arrives, and only three variables
    // exist afterwards.
    EXPECT_EQ(g.find_node(none)->last_signal, 4.0f);
    EXPECT_EQ(g.variables.size(), 3u);
}

TEST(BlueprintGraphNodes, GetVariableFallsBackToParamA) {
    BlueprintGraph g;
    const auto get = g.add_node(K::GetVariable, 0, 0, 9.0f, 0, "hp");
    g.connect(g.add_node(K::OnTick), get);
    fire(g, E::Tick);
    // The fallback 9 replaces the incoming signal of 1; it is not written back as a variable.
    EXPECT_EQ(g.find_node(get)->last_signal, 9.0f);
    g.set_variable("hp", 3.0f);
    fire(g, E::Tick);
    EXPECT_EQ(g.find_node(get)->last_signal, 3.0f);
}

TEST(BlueprintGraphDelays, DelayResumesSuccessorsAtDepthTwoWithItsSignalAndOrigin) {
    BlueprintGraph g;
    const auto ev = g.add_node(K::ManualFire);
    const auto delay = g.add_node(K::DelayTimer, 0, 0, 0.45f);
    const auto act = g.add_node(K::SetGlowTint, 0, 0, 2.0f);
    g.connect(ev, delay);
    g.connect(delay, act);
    std::vector<BlueprintCommand> out;
    g.fire_event(E::ManualFire, {5, 6, 7}, 3.0f, 0.0, out);
    EXPECT_TRUE(out.empty());
    ASSERT_EQ(g.pending.size(), 1u);
    EXPECT_EQ(g.pending[0].remaining, 0.45f);
    // 0.15 s remains after this step, and the next one goes past zero. The waiting entry keeps the
    // signal and origin of the firing, which is how 3 and {5, 6, 7} come out at the end.
    g.step_timers(0.3f, &out, 1.0);
    EXPECT_TRUE(out.empty());
    g.step_timers(0.3f, &out, 1.0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].position, (DVec3{5, 6, 7}));
    EXPECT_EQ(g.find_node(act)->last_signal, 3.0f);
    EXPECT_TRUE(g.pending.empty());
}

TEST(BlueprintGraphDelays, ResumedWalkStartsAtDepthTwo) {
    // A chain of 20 actions after the delay: depth 2 .. 21, so the last two never run.
    BlueprintGraph g;
    const auto ev = g.add_node(K::ManualFire);
    const auto delay = g.add_node(K::DelayTimer, 0, 0, 0.1f);
    g.connect(ev, delay);
    auto prev = delay;
    for (int i = 0; i < 20; ++i) {
        const auto n = g.add_node(K::EmitSparks);
        g.connect(prev, n);
        prev = n;
    }
    fire(g, E::ManualFire);
    std::vector<BlueprintCommand> out;
    g.step_timers(0.2f, &out, 0.0);
    // Depth 20 still runs, so depths 2 to 20 give 19 commands. Restarting at depth 0 would let the
    // whole chain through.
    EXPECT_EQ(out.size(), 19u);
}

TEST(BlueprintGraphDelays, SixtyFifthDelayIsDroppedUntilOneExpires) {
    BlueprintGraph g;
    const auto ev = g.add_node(K::ManualFire);
    const auto delay = g.add_node(K::DelayTimer, 0, 0, 1.0f);
    g.connect(ev, delay);
    for (int i = 0; i < 65; ++i) fire(g, E::ManualFire);
    // At most 64 delays wait at once; a further one is dropped and does not push out an older one.
    EXPECT_EQ(g.pending.size(), 64u);
    std::vector<BlueprintCommand> out;
    // Shortened by hand so that the small step expires this entry alone and frees one place; the
    // others still have about 0.98 s.
    g.pending[0].remaining = 0.01f;
    g.step_timers(0.02f, &out, 0.0);
    EXPECT_EQ(g.pending.size(), 63u);
    fire(g, E::ManualFire);
    EXPECT_EQ(g.pending.size(), 64u);
}

TEST(BlueprintGraphDelays, DelayDueWhileDisabledVanishes) {
    BlueprintGraph g;
    const auto delay = g.add_node(K::DelayTimer, 0, 0, 0.1f);
    g.connect(g.add_node(K::ManualFire), delay);
    g.connect(delay, g.add_node(K::EmitSparks));
    fire(g, E::ManualFire);
    ASSERT_EQ(g.pending.size(), 1u);
    g.enabled = false;
    std::vector<BlueprintCommand> out;
    // Time runs on while the graph is disabled. The entry is taken out when it falls due, but its
    // successors do not run, and enabling the graph later does not bring them back.
    g.step_timers(0.2f, &out, 0.0);
    EXPECT_TRUE(g.pending.empty());
    g.enabled = true;
    g.step_timers(0.2f, &out, 0.0);
    EXPECT_TRUE(out.empty());
}

TEST(BlueprintGraphTimers, ZeroStepChangesNothingAndGlowFades) {
    BlueprintGraph g;
    g.connect(g.add_node(K::OnTick), g.add_node(K::EmitSparks));
    fire(g, E::Tick);
    // A full copy, since the steps below work on the graph in place.
    const BlueprintGraph before = g;
    g.step_timers(0.0f, nullptr, 0.0);
    g.step_timers(-1.0f, nullptr, 0.0);
    EXPECT_EQ(g.nodes, before.nodes);
    EXPECT_EQ(g.links, before.links);
    g.step_timers(0.5f, nullptr, 0.0);
    // Glow fades by 1.65 per second, so half a second leaves 0.175. The next half second would
    // reach a negative value and is clamped to 0.
    EXPECT_FLOAT_EQ(g.nodes[0].glow, 1.0f - 1.65f * 0.5f);
    g.step_timers(0.5f, nullptr, 0.0);
    EXPECT_EQ(g.nodes[0].glow, 0.0f);
    EXPECT_EQ(g.links[0].glow, 0.0f);
}

TEST(BlueprintGraphFiring, LoadedLinksToMissingNodesOrFalsePinsOfPlainNodesLeadNowhere) {
    BlueprintGraph g;
    const auto ev = g.add_node(K::OnTick);
    const auto act = g.add_node(K::EmitSparks);
    // Pushed directly because connect would refuse node 77 and clear the false flag. The walk has
    // to cope with such links, since the JSON reader takes them unchecked.
    g.links.push_back({1, ev, 77, false, 0});
    g.links.push_back({2, ev, act, true, 0});
    EXPECT_TRUE(fire(g, E::Tick).empty());
}

}  // namespace
}  // namespace quor
