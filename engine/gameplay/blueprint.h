// Visual-script graph: event nodes start depth-first walks that carry one float signal through
// filter, math and variable nodes; action nodes append commands that the host carries out.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace quor {

/// The 25 node kinds; the number is what documents store.
enum class BlueprintNodeKind : std::uint8_t {
    OnTick = 0,
    OnGoalScored = 1,
    OnTriggerHit = 2,
    ManualFire = 3,
    CooldownGate = 4,
    SineWave = 5,
    ValueThreshold = 6,
    EmitSparks = 7,
    PlaySound3d = 8,
    PulseSceneLights = 9,
    Shockwave = 10,
    ShiftSunHour = 11,
    BroadcastToast = 12,
    OnKeyPressed = 13,
    OnCollision = 14,
    Branch = 15,
    ArithmeticOp = 16,
    GetVariable = 17,
    SetAddVariable = 18,
    DelayTimer = 19,
    MoveOffset = 20,
    RotateYaw = 21,
    SpawnProp = 22,
    ToggleVisibility = 23,
    SetGlowTint = 24,
};

/// Number of defined node kinds.
inline constexpr int kBlueprintNodeKindCount = 25;

/// What a host can fire; any other value starts the OnTick nodes.
enum class BlueprintEventKind : std::uint8_t {
    Tick = 0,
    GoalScored = 1,
    TriggerHit = 2,
    ManualFire = 3,
    KeyPressed = 4,
    Collision = 5,
};

/// Display label of a kind; "Node" for a number above 24.
const char* blueprint_node_label(BlueprintNodeKind kind);
/// "Event", "Action", "Var/Math" or "Logic"; "Action" for a number above 24.
const char* blueprint_node_category(BlueprintNodeKind kind);
/// True for the six event kinds; false for a number above 24.
bool blueprint_node_is_event(BlueprintNodeKind kind);
/// True for the action kinds and for any number above 24.
bool blueprint_node_is_action(BlueprintNodeKind kind);
/// True only for Branch.
bool blueprint_node_has_false_pin(BlueprintNodeKind kind);

/// One node of a graph; the last three fields exist only at run time.
struct BlueprintNode {
    std::uint32_t id = 0;
    BlueprintNodeKind kind = BlueprintNodeKind::OnTick;
    std::string title;
    float x = 40.0f;
    float y = 40.0f;
    float param_a = 1.0f;
    float param_b = 18.0f;
    std::string text;
    float cooldown_left = 0.0f;
    float last_signal = 0.0f;
    float glow = 0.0f;
    friend bool operator==(const BlueprintNode&, const BlueprintNode&) = default;
};

/// A directed link; false_branch links leave the false pin of a Branch node.
struct BlueprintLink {
    std::uint32_t id = 0;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    bool false_branch = false;
    float glow = 0.0f;
    friend bool operator==(const BlueprintLink&, const BlueprintLink&) = default;
};

/// A Delay Timer walk waiting to resume.
struct BlueprintPendingDelay {
    std::uint32_t node_id = 0;
    float remaining = 0.0f;
    float signal = 0.0f;
    DVec3 origin;
    friend bool operator==(const BlueprintPendingDelay&, const BlueprintPendingDelay&) = default;
};

/// What an action node asks the host to do.
struct BlueprintCommand {
    BlueprintNodeKind kind = BlueprintNodeKind::EmitSparks;
    float value = 0.0f;
    float param = 0.0f;
    DVec3 position;
    std::string text;
    friend bool operator==(const BlueprintCommand&, const BlueprintCommand&) = default;
};

/// Most delays that may wait at once.
inline constexpr std::size_t kBlueprintMaxPendingDelays = 64;
/// Deepest link depth a walk follows.
inline constexpr int kBlueprintMaxDepth = 20;
/// Steps allowed in one fire_event or step_timers call (or one direct propagate call): every event node
/// visited, node run and link followed counts one. Far above any hand-made graph, it bounds the work of
/// one firing of any document to a few milliseconds.
inline constexpr std::uint32_t kBlueprintRunBudget = 65536;

/// The graph: nodes, links, variables, pending delays; a plain value.
class BlueprintGraph {
public:
    std::string name = "Untitled Graph";
    bool enabled = true;
    std::vector<BlueprintNode> nodes;
    std::vector<BlueprintLink> links;
    std::map<std::string, float> variables;
    /// Id of the next node; above UINT32_MAX the ids are used up and add_node refuses.
    std::uint64_t next_node_id = 1;
    /// Id of the next link; above UINT32_MAX the ids are used up and connect refuses.
    std::uint64_t next_link_id = 1;
    std::vector<BlueprintPendingDelay> pending;

    // Editing
    /// Appends a node titled with its kind's label; returns its id, 0 only when the ids are used up.
    std::uint32_t add_node(BlueprintNodeKind kind, float x = 40.0f, float y = 40.0f, float param_a = 1.0f,
                           float param_b = 18.0f, std::string_view text = {});
    /// Removes the node, its links and its pending delays; false when no node has the id.
    bool remove_node(std::uint32_t node_id);
    /// Links two nodes (false pin only from a Branch); returns the existing id for a duplicate,
    /// 0 when the ids are equal, a node is missing or the link ids are used up.
    std::uint32_t connect(std::uint32_t from_id, std::uint32_t to_id, bool false_branch = false);
    /// Removes the link; false when no link has the id.
    bool disconnect(std::uint32_t link_id);
    /// First node with the id, or null; valid until the node list changes.
    BlueprintNode* find_node(std::uint32_t node_id);
    /// Read-only form of find_node; null when no node has the id.
    const BlueprintNode* find_node(std::uint32_t node_id) const;
    /// The variable's value, or fallback when no variable has exactly that name.
    float get_variable(std::string_view name, float fallback) const;
    /// Creates or overwrites a variable; an empty name is ignored.
    void set_variable(std::string_view name, float value);

    // Execution
    /// Walks from every event node of the kind; returns the commands appended to out (0 when disabled).
    std::size_t fire_event(BlueprintEventKind event, const DVec3& origin, float signal, double time,
                           std::vector<BlueprintCommand>& out, std::string_view key = {});
    /// Runs one node and what follows it; a missing node, the depth limit or the run budget end the walk.
    void propagate_from(std::uint32_t node_id, const DVec3& origin, float signal, double time, int depth,
                        std::vector<BlueprintCommand>& out);
    /// Follows every link from node_id on the given pin, in link order, at depth + 1.
    void propagate_outgoing(std::uint32_t node_id, bool false_branch, const DVec3& origin, float signal,
                            double time, int depth, std::vector<BlueprintCommand>& out);
    /// Rebuilds the lookup of nodes by id and links by source node. Firing rebuilds it by itself when
    /// the editing calls or a load changed the graph or the node or link count changed; call it after
    /// changing a node id or a link end in place.
    void reindex();
    /// Counts down cooldowns, glows and delays by dt; resumes due delays into out when it is given
    /// and the graph is enabled, else drops them. Nothing happens for dt <= 0.
    void step_timers(float dt, std::vector<BlueprintCommand>* out, double now);

    // Document (QUORBP1)
    /// The QUORBP1 document text; never fails.
    std::string to_json_pretty() const;
    /// A new graph from a QUORBP1 document; empty when the text is not a usable document.
    static std::optional<BlueprintGraph> from_json(std::string_view text);

    // Samples
    /// Goal or manual fire through an 0.8 s gate into sparks, light pulse and toast.
    static BlueprintGraph jov_goal_pyrotechnics();
    /// Trigger hit or manual fire through a 1 s gate into shockwave, explosion sound and toast.
    static BlueprintGraph city_trigger_surge();
    /// Key J or manual fire adds to "score"; above 25 spawns a prop, toasts and glows after a delay.
    static BlueprintGraph interactive_door_and_score();

private:
    struct RunBudget {
        std::uint32_t left = kBlueprintRunBudget;
        /// Takes one step; false when none is left.
        bool take() {
            if (left == 0) return false;
            --left;
            return true;
        }
    };
    /// Positions of nodes by id and of links by source node, for the graph it was built from. Copies
    /// carry it along (a copy's vectors live elsewhere, so it is rebuilt there); it never takes part
    /// in comparing graphs.
    struct RunIndex {
        const void* nodes_data = nullptr;
        const void* links_data = nullptr;
        std::size_t node_count = 0;
        std::size_t link_count = 0;
        bool valid = false;
        std::unordered_map<std::uint32_t, std::uint32_t> node_pos;  ///< first position of each node id
        std::unordered_map<std::uint32_t, std::uint32_t> source;    ///< link source id to its group
        std::vector<std::uint32_t> link_begin;   ///< links of group g: link_pos[link_begin[g]..link_begin[g+1])
        std::vector<std::uint32_t> link_pos;     ///< link positions grouped by source, in link order
        std::vector<std::uint32_t> by_kind[kBlueprintNodeKindCount];  ///< node positions per kind, in order
    };
    RunIndex index_;

    void ensure_index();
    /// Node position of the id, or npos.
    std::size_t node_position(std::uint32_t node_id) const;
    void run_node(std::uint32_t node_id, const DVec3& origin, float signal, double time, int depth,
                  std::vector<BlueprintCommand>& out, RunBudget& budget);
    void run_outgoing(std::uint32_t node_id, bool false_branch, const DVec3& origin, float signal, double time,
                      int depth, std::vector<BlueprintCommand>& out, RunBudget& budget);
};

}  // namespace quor
