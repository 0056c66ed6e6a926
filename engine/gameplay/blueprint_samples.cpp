// The built-in sample graphs, built through the editing operations so their ids run from 1.
#include "engine/gameplay/blueprint.h"

namespace quor {

using K = BlueprintNodeKind;

// Both event nodes feed the one gate, so a goal and a manual fire pass through the same cooldown
// node before the three effects. With ids handed out in call order, goal is 1, manual 2, gate 3
// and the toast 6; moving an add_node call renumbers the nodes after it.
BlueprintGraph BlueprintGraph::jov_goal_pyrotechnics() {
    BlueprintGraph g;
    g.name = "JOV 2027 Goal Pyrotechnics & Strobe";
    const auto goal = g.add_node(K::OnGoalScored, 24, 36, 1, 0);
    const auto manual = g.add_node(K::ManualFire, 24, 148, 1, 0);
    const auto gate = g.add_node(K::CooldownGate, 250, 82, 0.8f, 0);
    const auto sparks = g.add_node(K::EmitSparks, 480, 20, 2.2f, 10);
    const auto lights = g.add_node(K::PulseSceneLights, 480, 104, 44, 1);
    const auto toast = g.add_node(K::BroadcastToast, 480, 188, 1, 0, "Blueprint: STADIUM PYRO FIRED!");
    // Edges refer to nodes by the ids returned above, so every node has to be added before the
    // edges that use it.
    g.connect(goal, gate);
    g.connect(manual, gate);
    g.connect(gate, sparks);
    g.connect(gate, lights);
    g.connect(gate, toast);
    return g;
}

// The same shape as the goal graph: two entry nodes, one shared gate, three effects fanned out
// from it. The edges out of the gate are added in the order shock, sound, toast.
BlueprintGraph BlueprintGraph::city_trigger_surge() {
    BlueprintGraph g;
    g.name = "QuorCity Trigger Shockwave & Neon Surge";
    const auto trigger = g.add_node(K::OnTriggerHit, 24, 36, 1, 0);
    const auto manual = g.add_node(K::ManualFire, 24, 148, 1, 0);
    const auto gate = g.add_node(K::CooldownGate, 245, 82, 1, 0);
    const auto shock = g.add_node(K::Shockwave, 480, 22, 24, 26);
    const auto sound = g.add_node(K::PlaySound3d, 480, 108, 0.95f, 110, "Explosion");
    const auto toast = g.add_node(K::BroadcastToast, 480, 192, 1, 0, "Blueprint: TRIGGER SURGE!");
    g.connect(trigger, gate);
    g.connect(manual, gate);
    g.connect(gate, shock);
    g.connect(gate, sound);
    g.connect(gate, toast);
    return g;
}

BlueprintGraph BlueprintGraph::interactive_door_and_score() {
    BlueprintGraph g;
    g.name = "Interactive Score & Branch Logic";
    // The add node and the branch both refer to this variable by name, so a rename has to reach
    // all three places.
    g.set_variable("score", 0.0f);
    const auto key = g.add_node(K::OnKeyPressed, 24, 32, 1, 0, "J");
    const auto manual = g.add_node(K::ManualFire, 24, 128, 1, 0);
    const auto add = g.add_node(K::SetAddVariable, 248, 76, 10, 1, "score");
    // The toast text below spells out the 25 held here; change the two together.
    const auto branch = g.add_node(K::Branch, 474, 76, 25, 0, "score");
    const auto spawn = g.add_node(K::SpawnProp, 710, 18, 3, 0, "Cube");
    const auto toast = g.add_node(K::BroadcastToast, 710, 100, 1, 0, "Blueprint: Score > 25! Reward Spawned!");
    const auto delay = g.add_node(K::DelayTimer, 710, 182, 0.45f, 0);
    const auto glow = g.add_node(K::SetGlowTint, 936, 182, 2, 0);
    const auto yaw = g.add_node(K::RotateYaw, 710, 266, 30, 0);
    g.connect(key, add);
    g.connect(manual, add);
    g.connect(add, branch);
    g.connect(branch, spawn);
    g.connect(branch, toast);
    g.connect(branch, delay);
    // The glow hangs off the delay alone, so the branch reaches it only through that node.
    g.connect(delay, glow);
    // This is the one edge that passes true; the other three edges out of the branch leave that
    // argument at its default.
    g.connect(branch, yaw, true);
    return g;
}

}  // namespace quor
