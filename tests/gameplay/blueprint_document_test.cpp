/*
 * Pins down the JSON form of BlueprintGraph and the behaviour of its three built-in samples. The
 * document tests write graphs with to_json_pretty, read them or hand-written text back with
 * from_json, and check which roots are refused, which fields get defaults and how the id counters
 * are rebuilt. The sample tests fire events into a graph and compare the commands appended to a
 * vector, moving time on with step_timers to reopen gates and finish delays. Firing changes the
 * graph itself, so the order of calls within a sample test matters.
 */
#include "engine/gameplay/blueprint.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using K = BlueprintNodeKind;
using E = BlueprintEventKind;

// Leaves out the id counters and pending delays, which the document does not hold. Glow and
// cooldown have no key there either, so pass graphs that have not been fired.
void expect_same_saved_fields(const BlueprintGraph& a, const BlueprintGraph& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.enabled, b.enabled);
    EXPECT_EQ(a.nodes, b.nodes);
    EXPECT_EQ(a.links, b.links);
    EXPECT_EQ(a.variables, b.variables);
}

TEST(BlueprintDocument, SamplesRoundTripWithCountersAtLargestIdPlusOne) {
    for (const auto& g : {BlueprintGraph::jov_goal_pyrotechnics(), BlueprintGraph::city_trigger_surge(),
                          BlueprintGraph::interactive_door_and_score()}) {
        const auto back = BlueprintGraph::from_json(g.to_json_pretty());
        ASSERT_TRUE(back.has_value()) << g.name;
        expect_same_saved_fields(g, *back);
        // The samples number their nodes and links from 1 without gaps, so the count plus one
        // equals the largest id plus one.
        EXPECT_EQ(back->next_node_id, g.nodes.size() + 1);
        EXPECT_EQ(back->next_link_id, g.links.size() + 1);
        EXPECT_TRUE(back->pending.empty());
    }
}

TEST(BlueprintDocument, WriterSortsKeysAndWidensFloats) {
    BlueprintGraph g;
    g.name = "Tiny";
    g.set_variable("score", 0.45f);
    const auto a = g.add_node(K::DelayTimer, 24, 36, 0.45f, 0.8f, "ş");
    const auto b = g.add_node(K::EmitSparks);
    g.connect(a, b);
    // The whole text is compared, so key order, indentation and number format are all part of the
    // contract. Floats are widened to double before printing, which turns 0.45f into
    // 0.44999998807907104. Kinds are stored as integers, so renumbering the enum would change the
    // meaning of saved graphs. The second node shows the defaults of add_node: position 40, 40 and
    // parameters 1 and 18.
    const std::string expected = R"({
  "enabled": true,
  "format": "QUORBP1",
  "links": [
    {
      "false_branch": false,
      "from": 1,
      "id": 1,
      "to": 2
    }
  ],
  "name": "Tiny",
  "nodes": [
    {
      "id": 1,
      "kind": 19,
      "param_a": 0.44999998807907104,
      "param_b": 0.800000011920929,
      "text": "ş",
      "title": "Flow: Delay Timer",
      "x": 24.0,
      "y": 36.0
    },
    {
      "id": 2,
      "kind": 7,
      "param_a": 1.0,
      "param_b": 18.0,
      "text": "",
      "title": "Action: Emit Sparks VFX",
      "x": 40.0,
      "y": 40.0
    }
  ],
  "variables": {
    "score": 0.44999998807907104
  }
})";
    EXPECT_EQ(g.to_json_pretty(), expected);
}

TEST(BlueprintDocument, MinimalRootReadsAsEmptyDefaultGraph) {
    // "nodes" is the one key a root must have.
    const auto g = BlueprintGraph::from_json(R"({"nodes": []})");
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->name, "Loaded Blueprint");
    EXPECT_TRUE(g->enabled);
    EXPECT_TRUE(g->nodes.empty());
    EXPECT_EQ(g->next_node_id, 1u);
    EXPECT_EQ(g->next_link_id, 1u);
}

struct ReadCase {
    const char* text;
    bool ok;
};

TEST(BlueprintDocument, ReaderAcceptsAndRefusesRoots) {
    // The format tag is not checked, and "nodes" may be null or an object whose values are read as
    // nodes. A known key with a value of the wrong type refuses the whole document instead of
    // falling back to a default.
    const ReadCase cases[] = {
        {R"({"format": "QUORHUD1", "nodes": []})", true},
        {R"({"nodes": null})", true},
        {R"({"nodes": {"a": {"kind": 3}, "b": {"kind": 7}}})", true},
        {R"({"name": "x"})", false},
        {R"({"nodes": 4})", false},
        {R"({"nodes": [4]})", false},
        {R"([{"nodes": []}])", false},
        {R"({"nodes": [], "name": 5})", false},
        {R"({"nodes": [], "enabled": "yes"})", false},
        {R"({"nodes": [{"x": "left"}]})", false},
        {R"({"nodes": [{"text": 3}]})", false},
        {R"({"nodes": [], "links": [7]})", false},
        {R"({"nodes": [], "links": [{"false_branch": 1}]})", false},
        {R"({"nodes": [] /* c */})", false},
        {"not json", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(BlueprintGraph::from_json(c.text).has_value(), c.ok) << c.text;
}

TEST(BlueprintDocument, KindsOutOfRangeReadAsOnTick) {
    // The kind is settled before the title: 99 becomes OnTick and then borrows that kind's label,
    // while a title in the document is kept.
    const auto g = BlueprintGraph::from_json(R"({"nodes": [{"kind": 99}, {"kind": -1, "title": "Mine"}]})");
    ASSERT_TRUE(g.has_value());
    ASSERT_EQ(g->nodes.size(), 2u);
    EXPECT_EQ(g->nodes[0].kind, K::OnTick);
    EXPECT_EQ(g->nodes[0].title, "Event: On Tick");
    EXPECT_EQ(g->nodes[1].kind, K::OnTick);
    EXPECT_EQ(g->nodes[1].title, "Mine");
}

TEST(BlueprintDocument, MissingNodeFieldsTakeDefaultsAndCounterFollowsLargestId) {
    auto g = BlueprintGraph::from_json(R"({"nodes": [{"id": 7}, {"id": 3}, {}]})");
    ASSERT_TRUE(g.has_value());
    // A missing id reads as 0 and is not replaced by a fresh one. The counter follows the largest
    // id, 7, so the next node gets 8 and not 4, as a count of nodes would give.
    EXPECT_EQ(g->nodes[2].id, 0u);
    EXPECT_EQ(g->nodes[2].x, 40.0f);
    EXPECT_EQ(g->nodes[2].param_a, 1.0f);
    EXPECT_EQ(g->nodes[2].param_b, 18.0f);
    EXPECT_EQ(g->add_node(K::EmitSparks), 8u);
}

TEST(BlueprintDocument, LargestIdDoesNotWrapTheCounter) {
    auto g = BlueprintGraph::from_json(
        R"({"nodes": [{"id": 4294967295}, {"id": -5}], "links": [{"id": 4294967295, "from": 1, "to": 2}]})");
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->nodes[1].id, 0u);  // negative ids read 0
    // The counter is wider than 32 bits and now stands at 4294967296, which no id can hold. The
    // answer 0 means that no node was added.
    EXPECT_EQ(g->add_node(K::EmitSparks), 0u);
    EXPECT_EQ(g->nodes.size(), 2u);
}

TEST(BlueprintDocument, VariablesKeepOnlyNumbersAndObjectLinksAreIgnored) {
    // A variable that is not a number is skipped without refusing the document. 3000000000 is too
    // large for a signed 32-bit integer but exact as a float. Unlike "nodes", an object under
    // "links" is passed over, so its id 9 does not move the link counter.
    const auto g = BlueprintGraph::from_json(
        R"({"nodes": [], "variables": {"n": 2, "s": "x", "f": 1.5, "u": 3000000000}, "links": {"a": {"id": 9}}})");
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->variables.size(), 3u);
    EXPECT_EQ(g->get_variable("n", 0), 2.0f);
    EXPECT_EQ(g->get_variable("f", 0), 1.5f);
    EXPECT_EQ(g->get_variable("u", 0), 3e9f);
    EXPECT_TRUE(g->links.empty());
    EXPECT_EQ(g->next_link_id, 1u);
}

TEST(BlueprintDocument, VariableWithEmptyNameSurvivesReadAndRoundTrip) {
    BlueprintGraph written;
    // Written straight into the map because set_variable ignores an empty name.
    written.variables[""] = 4.0f;
    written.variables["score"] = 1.0f;
    const auto g = BlueprintGraph::from_json(written.to_json_pretty());
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->variables, written.variables);
    EXPECT_EQ(g->get_variable("", 0.0f), 4.0f);
}

TEST(BlueprintDocument, LinksAreTakenUncheckedInDocumentOrder) {
    const auto g = BlueprintGraph::from_json(
        R"({"nodes": [{"id": 1}], "links": [{"id": 5, "from": 1, "to": 9, "false_branch": true}, {"id": 2}]})");
    ASSERT_TRUE(g.has_value());
    ASSERT_EQ(g->links.size(), 2u);
    // Node 9 does not exist and node 1 is no Branch, yet the link is kept as written; connect
    // would have refused the first and cleared the flag for the second.
    EXPECT_EQ(g->links[0], (BlueprintLink{5, 1, 9, true, 0}));
    EXPECT_EQ(g->links[1], (BlueprintLink{2, 0, 0, false, 0}));
    EXPECT_EQ(g->next_link_id, 6u);
}

TEST(BlueprintSamples, GoalPyrotechnicsFiresSparksLightsToastThenGates) {
    auto g = BlueprintGraph::jov_goal_pyrotechnics();
    EXPECT_EQ(g.name, "JOV 2027 Goal Pyrotechnics & Strobe");
    ASSERT_EQ(g.nodes.size(), 6u);
    EXPECT_EQ(g.nodes[2].param_a, 0.8f);
    std::vector<BlueprintCommand> out;
    // The return value counts the commands of this call alone, which is why out can keep filling
    // up below without being cleared.
    EXPECT_EQ(g.fire_event(E::GoalScored, {1, 0, 2}, 1.0f, 0.0, out), 3u);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], (BlueprintCommand{K::EmitSparks, 2.2f, 10.0f, {1, 0, 2}, ""}));
    EXPECT_EQ(out[1], (BlueprintCommand{K::PulseSceneLights, 44.0f, 1.0f, {1, 0, 2}, ""}));
    EXPECT_EQ(out[2], (BlueprintCommand{K::BroadcastToast, 1.0f, 0.0f, {1, 0, 2}, "Blueprint: STADIUM PYRO FIRED!"}));
    EXPECT_EQ(g.fire_event(E::ManualFire, {}, 1.0f, 0.0, out), 0u);  // gate shut for 0.8 s
    // 0.01 s of the 0.8 s is still left after this step, so the gate stays shut; the next 0.02 s
    // opens it.
    g.step_timers(0.79f, &out, 0.0);
    EXPECT_EQ(g.fire_event(E::ManualFire, {}, 1.0f, 0.0, out), 0u);
    g.step_timers(0.02f, &out, 0.0);
    EXPECT_EQ(g.fire_event(E::ManualFire, {}, 1.0f, 0.0, out), 3u);
}

TEST(BlueprintSamples, TriggerSurgeGivesShockwaveSoundAndToastOncePerSecond) {
    auto g = BlueprintGraph::city_trigger_surge();
    EXPECT_EQ(g.name, "QuorCity Trigger Shockwave & Neon Surge");
    std::vector<BlueprintCommand> out;
    // The signal of 7 does not show up in the commands: these kinds take their values from the
    // node parameters.
    g.fire_event(E::TriggerHit, {3, 4, 5}, 7.0f, 0.0, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], (BlueprintCommand{K::Shockwave, 24.0f, 26.0f, {3, 4, 5}, ""}));
    EXPECT_EQ(out[1], (BlueprintCommand{K::PlaySound3d, 0.95f, 110.0f, {3, 4, 5}, "Explosion"}));
    EXPECT_EQ(out[2], (BlueprintCommand{K::BroadcastToast, 1.0f, 0.0f, {3, 4, 5}, "Blueprint: TRIGGER SURGE!"}));
    EXPECT_EQ(g.fire_event(E::TriggerHit, {}, 1.0f, 0.0, out), 0u);
    // A step of exactly the remaining time is enough to reopen the gate.
    g.step_timers(1.0f, &out, 0.0);
    EXPECT_EQ(g.fire_event(E::ManualFire, {}, 1.0f, 0.0, out), 3u);
}

TEST(BlueprintSamples, ScoreGraphRotatesUntilThirdPressThenRewardsAndGlowsAfterDelay) {
    auto g = BlueprintGraph::interactive_door_and_score();
    EXPECT_EQ(g.name, "Interactive Score & Branch Logic");
    EXPECT_EQ(g.variables, (std::map<std::string, float>{{"score", 0.0f}}));
    ASSERT_EQ(g.links.size(), 8u);
    EXPECT_TRUE(g.links[7].false_branch);
    std::vector<BlueprintCommand> out;
    // Each press adds 10 to the score and the branch asks for more than 25. Totals of 10 and 20
    // leave by the false pin and rotate; 30 leaves by the true pin. The key matches in either
    // case.
    g.fire_event(E::KeyPressed, {}, 1.0f, 0.0, out, "j");
    g.fire_event(E::ManualFire, {}, 1.0f, 0.0, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], (BlueprintCommand{K::RotateYaw, 30.0f, 0.0f, {}, ""}));
    EXPECT_EQ(out[1], out[0]);
    out.clear();
    g.fire_event(E::KeyPressed, {0, 1, 0}, 1.0f, 0.0, out, "J");
    EXPECT_EQ(g.get_variable("score", 0), 30.0f);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], (BlueprintCommand{K::SpawnProp, 3.0f, 0.0f, {0, 1, 0}, "Cube"}));
    EXPECT_EQ(out[1].text, "Blueprint: Score > 25! Reward Spawned!");
    ASSERT_EQ(g.pending.size(), 1u);
    out.clear();
    // The steps bracket the delay: nothing at 0.44 s, the glow at 0.46 s. The command carries the
    // origin of the press that started the delay.
    g.step_timers(0.44f, &out, 0.0);
    EXPECT_TRUE(out.empty());
    g.step_timers(0.02f, &out, 0.0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], (BlueprintCommand{K::SetGlowTint, 2.0f, 0.0f, {0, 1, 0}, ""}));
}

TEST(BlueprintSamples, LoadedSampleRunsLikeTheOriginal) {
    auto loaded = BlueprintGraph::from_json(BlueprintGraph::interactive_door_and_score().to_json_pretty());
    ASSERT_TRUE(loaded.has_value());
    std::vector<BlueprintCommand> out;
    for (int i = 0; i < 3; ++i) loaded->fire_event(E::ManualFire, {}, 1.0f, 0.0, out);
    // Two rotations, then the prop and the toast; the glow is still waiting in its delay.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[2].kind, K::SpawnProp);
}

}  // namespace
}  // namespace quor
