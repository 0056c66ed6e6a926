/*
 * Edits a node graph and runs it as depth-first walks that turn events into host commands. Edits
 * mark the shared index stale, and each entry into execution refreshes it before run_node and
 * run_outgoing call each other along the links. One step budget is passed by reference through a
 * whole call, so it bounds all its branches together. A delay node parks its walk in the pending
 * list, and step_timers resumes it later. Hosts therefore have to keep calling step_timers, or
 * cooldown gates stay closed and delayed walks never continue.
 */
#include "engine/gameplay/blueprint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/text_util.h"

namespace quor {

namespace {

struct NodeKindInfo {
    const char* label;
    const char* category;
    bool is_event;
    bool is_action;
    bool has_false_pin;
};

// Rows are found by the numeric value of the kind, so their order must match the enum: row 15 is
// Branch, the one row with a false pin. A row left out at the end would still compile, with a null
// label.
constexpr NodeKindInfo kNodeKinds[kBlueprintNodeKindCount] = {
    {"Event: On Tick", "Event", true, false, false},
    {"Event: On Goal Scored", "Event", true, false, false},
    {"Event: On Trigger Hit", "Event", true, false, false},
    {"Event: Manual Fire", "Event", true, false, false},
    {"Logic: Cooldown Gate", "Logic", false, false, false},
    {"Math: Sine Wave", "Var/Math", false, false, false},
    {"Logic: Value > Threshold", "Logic", false, false, false},
    {"Action: Emit Sparks VFX", "Action", false, true, false},
    {"Action: Play 3D SFX", "Action", false, true, false},
    {"Action: Pulse Scene Lights", "Action", false, true, false},
    {"Action: Bullet Shockwave", "Action", false, true, false},
    {"Action: Shift Sun Hour", "Action", false, true, false},
    {"Action: Broadcast Toast", "Action", false, true, false},
    {"Event: On Key Pressed", "Event", true, false, false},
    {"Event: On Collision", "Event", true, false, false},
    {"Flow: Branch (If / Else)", "Logic", false, false, true},
    {"Math: Arithmetic Op", "Var/Math", false, false, false},
    {"Var: Get Variable", "Var/Math", false, false, false},
    {"Var: Set / Add Variable", "Var/Math", false, false, false},
    {"Flow: Delay Timer", "Logic", false, false, false},
    {"Entity: Move Offset", "Action", false, true, false},
    {"Entity: Rotate Yaw", "Action", false, true, false},
    {"Entity: Spawn Prop", "Action", false, true, false},
    {"Entity: Toggle Visibility", "Action", false, true, false},
    {"Entity: Set Glow / Tint", "Action", false, true, false},
};

// Counts as an action because run_node also emits a command for a kind outside the table.
constexpr NodeKindInfo kUnknownKind = {"Node", "Action", false, true, false};

const NodeKindInfo& kind_info(BlueprintNodeKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < std::size(kNodeKinds) ? kNodeKinds[i] : kUnknownKind;
}

struct EventStart {
    BlueprintEventKind event;
    BlueprintNodeKind node;
};

constexpr EventStart kEventStarts[] = {
    {BlueprintEventKind::Tick, BlueprintNodeKind::OnTick},
    {BlueprintEventKind::GoalScored, BlueprintNodeKind::OnGoalScored},
    {BlueprintEventKind::TriggerHit, BlueprintNodeKind::OnTriggerHit},
    {BlueprintEventKind::ManualFire, BlueprintNodeKind::ManualFire},
    {BlueprintEventKind::KeyPressed, BlueprintNodeKind::OnKeyPressed},
    {BlueprintEventKind::Collision, BlueprintNodeKind::OnCollision},
};

BlueprintNodeKind start_kind(BlueprintEventKind event) {
    for (const auto& e : kEventStarts)
        if (e.event == event) return e.node;
    return BlueprintNodeKind::OnTick;
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    // Equal lengths are settled first, so the loop can index b with positions of a.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (detail::ascii_lower(a[i]) != detail::ascii_lower(b[i])) return false;
    return true;
}

float fade(float v, float dt) { return std::max(v - dt, 0.0f); }

// max(v, lo) that also maps NaN to lo.
float at_least(float v, float lo) { return v > lo ? v : lo; }

constexpr std::uint64_t kIdLimit = std::numeric_limits<std::uint32_t>::max();

// A counter set to 0 by hand restarts above the largest id in use, so 0 is never handed out
// and no id is given twice.
template <class T>
void repair_counter(std::uint64_t& counter, const std::vector<T>& items) {
    if (counter != 0) return;
    std::uint64_t largest = 0;
    // Ids 3 and 7 make the counter 8, and an empty list makes it 1. The sum is 64-bit, so a
    // largest id of 4294967295 gives 4294967296, which the callers refuse, instead of wrapping to
    // 0.
    for (const auto& item : items) largest = std::max<std::uint64_t>(largest, item.id);
    counter = largest + 1;
}

}  // namespace

const char* blueprint_node_label(BlueprintNodeKind kind) { return kind_info(kind).label; }
const char* blueprint_node_category(BlueprintNodeKind kind) { return kind_info(kind).category; }
bool blueprint_node_is_event(BlueprintNodeKind kind) { return kind_info(kind).is_event; }
bool blueprint_node_is_action(BlueprintNodeKind kind) { return kind_info(kind).is_action; }
bool blueprint_node_has_false_pin(BlueprintNodeKind kind) { return kind_info(kind).has_false_pin; }

// ---- Editing ----

std::uint32_t BlueprintGraph::add_node(BlueprintNodeKind kind, float x, float y, float param_a, float param_b,
                                       std::string_view text) {
    repair_counter(next_node_id, nodes);
    // The last id handed out is 4294967295; the counter then stands one above the limit and every
    // later call ends here with the graph unchanged.
    if (next_node_id > kIdLimit) return 0;
    BlueprintNode node;
    node.id = static_cast<std::uint32_t>(next_node_id++);
    node.kind = kind;
    node.title = blueprint_node_label(kind);
    node.x = x;
    node.y = y;
    node.param_a = param_a;
    node.param_b = param_b;
    node.text = std::string(text);
    nodes.push_back(std::move(node));
    index_.valid = false;
    return nodes.back().id;
}

bool BlueprintGraph::remove_node(std::uint32_t node_id) {
    const auto it = std::find_if(nodes.begin(), nodes.end(), [&](const auto& n) { return n.id == node_id; });
    if (it == nodes.end()) return false;
    // Erases every node with this id, not just the one found, because a loaded document may repeat
    // ids. Links and pending delays go in the same call so that no walk resumes from the removed
    // node.
    std::erase_if(nodes, [&](const BlueprintNode& n) { return n.id == node_id; });
    std::erase_if(links, [&](const BlueprintLink& l) { return l.from == node_id || l.to == node_id; });
    std::erase_if(pending, [&](const BlueprintPendingDelay& d) { return d.node_id == node_id; });
    index_.valid = false;
    return true;
}

std::uint32_t BlueprintGraph::connect(std::uint32_t from_id, std::uint32_t to_id, bool false_branch) {
    // Only a direct self-link is refused. Longer loops such as 1 to 2 to 1 can be built, and the
    // depth limit ends walks through them.
    if (from_id == to_id) return 0;
    const BlueprintNode* from = find_node(from_id);
    if (!from || !find_node(to_id)) return 0;
    // Only a Branch ever leaves by its false pin, so a false link from another kind would never be
    // followed by a walk; it is stored as a true link. This comes before the duplicate search so
    // that the search compares the value that would really be stored.
    const bool stored_false = false_branch && from->kind == BlueprintNodeKind::Branch;
    for (const auto& l : links)
        if (l.from == from_id && l.to == to_id && l.false_branch == stored_false) return l.id;
    repair_counter(next_link_id, links);
    if (next_link_id > kIdLimit) return 0;
    BlueprintLink link;
    link.id = static_cast<std::uint32_t>(next_link_id++);
    link.from = from_id;
    link.to = to_id;
    link.false_branch = stored_false;
    links.push_back(link);
    index_.valid = false;
    return link.id;
}

bool BlueprintGraph::disconnect(std::uint32_t link_id) {
    const auto it = std::find_if(links.begin(), links.end(), [&](const auto& l) { return l.id == link_id; });
    if (it == links.end()) return false;
    links.erase(it);
    index_.valid = false;
    return true;
}

BlueprintNode* BlueprintGraph::find_node(std::uint32_t node_id) {
    for (auto& n : nodes)
        if (n.id == node_id) return &n;
    return nullptr;
}

const BlueprintNode* BlueprintGraph::find_node(std::uint32_t node_id) const {
    for (const auto& n : nodes)
        if (n.id == node_id) return &n;
    return nullptr;
}

float BlueprintGraph::get_variable(std::string_view name, float fallback) const {
    // The map compares std::string keys only, so the view has to be copied for the lookup.
    const auto it = variables.find(std::string(name));
    return it == variables.end() ? fallback : it->second;
}

void BlueprintGraph::set_variable(std::string_view name, float value) {
    if (name.empty()) return;
    variables[std::string(name)] = value;
}

// ---- Execution ----

void BlueprintGraph::reindex() {
    // Node positions go by id and by kind, link positions into one flat array grouped by source.
    // Links from nodes 5, 9, 5 give groups 5 = 0 and 9 = 1, counts {2, 1}, link_begin {0, 2, 3}
    // and link_pos {0, 2, 1}: group 0 owns slots 0 and 1, group 1 owns slot 2.
    RunIndex& ix = index_;
    ix.node_pos.clear();
    ix.node_pos.reserve(nodes.size());
    for (auto& list : ix.by_kind) list.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        ix.node_pos.emplace(nodes[i].id, static_cast<std::uint32_t>(i));  // the first node of an id wins
        const auto kind = static_cast<std::size_t>(nodes[i].kind);
        // A kind above 24 has no list, so no event starts it, but links can still reach it through
        // node_pos.
        if (kind < std::size(ix.by_kind)) ix.by_kind[kind].push_back(static_cast<std::uint32_t>(i));
    }
    // Links grouped by source in two counting passes, each group in link order.
    ix.source.clear();
    ix.source.reserve(nodes.size());
    std::vector<std::uint32_t> group_of(links.size());
    std::vector<std::uint32_t> counts;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // The next free group number is offered; emplace ignores it when the source already has a
        // group, so groups are numbered by first appearance.
        const auto [it, added] = ix.source.emplace(links[i].from, static_cast<std::uint32_t>(counts.size()));
        if (added) counts.push_back(0);
        group_of[i] = it->second;
        ++counts[it->second];
    }
    ix.link_begin.assign(counts.size() + 1, 0);
    for (std::size_t g = 0; g < counts.size(); ++g) ix.link_begin[g + 1] = ix.link_begin[g] + counts[g];
    ix.link_pos.resize(links.size());
    // Next free slot of each group. It is a copy because link_begin must keep the group starts;
    // the final end mark is left out, and since that mark exists even without links, end() - 1 is
    // valid for an empty graph.
    std::vector<std::uint32_t> fill(ix.link_begin.begin(), ix.link_begin.end() - 1);
    for (std::size_t i = 0; i < links.size(); ++i) ix.link_pos[fill[group_of[i]]++] = static_cast<std::uint32_t>(i);
    // Remembers which arrays the positions belong to, for the comparison in ensure_index.
    ix.nodes_data = nodes.data();
    ix.links_data = links.data();
    ix.node_count = nodes.size();
    ix.link_count = links.size();
    ix.valid = true;
}

void BlueprintGraph::ensure_index() {
    const RunIndex& ix = index_;
    // The addresses expose a copied graph or a reallocated vector, the counts a direct push or
    // erase. Changes made inside an existing element alter neither.
    if (ix.valid && ix.nodes_data == nodes.data() && ix.links_data == links.data() &&
        ix.node_count == nodes.size() && ix.link_count == links.size())
        return;
    reindex();
}

std::size_t BlueprintGraph::node_position(std::uint32_t node_id) const {
    const auto it = index_.node_pos.find(node_id);
    // The position is checked against the live node, so a stale entry counts as missing. The value
    // returned then is the largest size_t, which fails the callers' "pos < nodes.size()" test.
    if (it == index_.node_pos.end() || it->second >= nodes.size() || nodes[it->second].id != node_id)
        return static_cast<std::size_t>(-1);
    return it->second;
}

std::size_t BlueprintGraph::fire_event(BlueprintEventKind event, const DVec3& origin, float signal, double time,
                                       std::vector<BlueprintCommand>& out, std::string_view key) {
    if (!enabled) return 0;
    ensure_index();
    // Commands already in out stay there and are not counted in the result.
    const std::size_t before = out.size();
    const BlueprintNodeKind kind = start_kind(event);
    // Without a key from the caller every key node starts. With one, a node starts if its text is
    // empty or matches in any case, so "j" starts a node set to "J".
    const bool filter_key = kind == BlueprintNodeKind::OnKeyPressed && !key.empty();
    RunBudget budget;
    // A walk never adds or removes nodes, so the positions stay valid; the node is re-read each time.
    for (const std::uint32_t pos : index_.by_kind[static_cast<std::size_t>(kind)]) {
        // Nodes skipped below cost a step too, so scanning a long list is also bounded. The budget
        // is shared by all start nodes: if one walk uses it up, the later ones do not start.
        if (!budget.take()) break;
        if (pos >= nodes.size() || nodes[pos].kind != kind) continue;
        if (filter_key && !nodes[pos].text.empty() && !equal_ignoring_ascii_case(nodes[pos].text, key)) continue;
        run_node(nodes[pos].id, origin, signal, time, 0, out, budget);
    }
    return out.size() - before;
}

void BlueprintGraph::propagate_from(std::uint32_t node_id, const DVec3& origin, float signal, double time,
                                    int depth, std::vector<BlueprintCommand>& out) {
    // Gets a fresh budget and, unlike fire_event, does not test enabled.
    ensure_index();
    RunBudget budget;
    run_node(node_id, origin, signal, time, depth, out, budget);
}

void BlueprintGraph::propagate_outgoing(std::uint32_t node_id, bool false_branch, const DVec3& origin,
                                        float signal, double time, int depth,
                                        std::vector<BlueprintCommand>& out) {
    // The node itself is not run: its cooldown, glow and last signal stay as they are, and only
    // its links are followed.
    ensure_index();
    RunBudget budget;
    run_outgoing(node_id, false_branch, origin, signal, time, depth, out, budget);
}

void BlueprintGraph::run_node(std::uint32_t node_id, const DVec3& origin, float signal, double time, int depth,
                              std::vector<BlueprintCommand>& out, RunBudget& budget) {
    // Depth 20 still runs and 21 does not, which is what ends a loop. Depth alone would not bound
    // the work: two links per node could reach 2^20 nodes, so the budget is needed as well.
    if (depth > kBlueprintMaxDepth) return;
    const std::size_t pos = node_position(node_id);
    if (pos >= nodes.size()) return;
    BlueprintNode* node = &nodes[pos];
    if (!budget.take()) return;

    const float a = node->param_a;
    const float b = node->param_b;
    const float s = signal;
    float out_signal = s;
    bool false_pin = false;

    switch (node->kind) {
        case BlueprintNodeKind::OnTick:
        case BlueprintNodeKind::OnGoalScored:
        case BlueprintNodeKind::OnTriggerHit:
        case BlueprintNodeKind::ManualFire:
        case BlueprintNodeKind::OnKeyPressed:
        case BlueprintNodeKind::OnCollision:
            break;
        case BlueprintNodeKind::CooldownGate:
            // A closed gate ends the walk without a glow. An open one passes the signal and closes
            // at once, so a second walk arriving before step_timers has counted it down is
            // stopped.
            if (node->cooldown_left > 0.0f) return;
            node->cooldown_left = at_least(a, 0.05f);
            break;
        case BlueprintNodeKind::SineWave: {
            const float freq = at_least(a, 0.1f);
            const float amp = at_least(b, 0.1f);
            // The incoming signal is replaced by a wave between 0 and amp. With freq 1 and amp 2,
            // time 0 gives 1, time 0.25 gives 2 and time 0.75 gives about 0.
            const float phase = freq * static_cast<float>(time) * 6.2831855f;
            out_signal = amp * (0.5f + 0.5f * std::sin(phase));
            break;
        }
        case BlueprintNodeKind::ValueThreshold:
            // Negated so that NaN stops here too. With a = 25, a signal of 25 stops and 25.5
            // passes unchanged.
            if (!(s > a)) return;
            break;
        case BlueprintNodeKind::Branch: {
            // A named variable replaces the signal, both for the test and for what is passed on; a
            // name that does not exist falls back to the signal. NaN leaves by the false pin.
            const float v = node->text.empty() ? s : get_variable(node->text, s);
            out_signal = v;
            false_pin = !(v > a);
            break;
        }
        case BlueprintNodeKind::ArithmeticOp: {
            const std::string op = detail::ascii_lower(node->text);
            if (op == "sub") {
                out_signal = s - a;
            } else if (op == "mul") {
                out_signal = s * a;
            } else if (op == "div") {
                // A divisor close to zero passes the signal through undivided, which avoids an
                // infinite result.
                out_signal = std::fabs(a) > 0.00001f ? s / a : s;
            } else if (op == "clamp") {
                out_signal = s < a ? a : (s > b ? b : s);
            } else {
                // Any other text, including none, adds.
                out_signal = s + a;
            }
            break;
        }
        case BlueprintNodeKind::GetVariable:
            // param_a is the value used when the variable does not exist.
            out_signal = get_variable(node->text, a);
            break;
        case BlueprintNodeKind::SetAddVariable: {
            // Without a name nothing is stored and the signal passes on unchanged.
            if (node->text.empty()) break;
            float stored;
            // param_b picks the mode: from 1.5 up the signal is stored, strictly between 0.5 and
            // 1.5 param_a is added, anything else stores param_a. A variable at 10 with a = 5 and
            // b = 1 becomes 15, and 15 travels on. The default param_b of 18 stores the signal.
            if (b >= 1.5f) {
                stored = s;
            } else if (b > 0.5f && b < 1.5f) {
                stored = get_variable(node->text, 0.0f) + a;
            } else {
                stored = a;
            }
            set_variable(node->text, stored);
            out_signal = stored;
            break;
        }
        case BlueprintNodeKind::DelayTimer:
            node->glow = 1.0f;
            node->last_signal = s;
            // With the list full the delay is dropped, though the node has already lit up.
            if (pending.size() >= kBlueprintMaxPendingDelays) return;
            // Signal and origin are saved because the walk ends here and step_timers has to
            // restart it from this entry alone. A node may have several entries waiting.
            pending.push_back({node->id, at_least(a, 0.02f), s, origin});
            return;
        default: {
            // Every other kind, including numbers above 24, is an action.
            BlueprintCommand cmd;
            cmd.kind = node->kind;
            // A signal above 1.01 overrides the light value: 3 sends 3, while 1 sends param_a.
            cmd.value = (node->kind == BlueprintNodeKind::PulseSceneLights && s > 1.01f) ? s : a;
            cmd.param = b;
            cmd.position = origin;
            cmd.text = node->text;
            out.push_back(std::move(cmd));
            break;
        }
    }

    // Reached only by nodes that let the walk through. Actions get here too, with the signal
    // unchanged, so further nodes can be chained after them.
    node->glow = 1.0f;
    node->last_signal = out_signal;
    run_outgoing(node_id, false_pin, origin, out_signal, time, depth, out, budget);
}

void BlueprintGraph::run_outgoing(std::uint32_t node_id, bool false_branch, const DVec3& origin, float signal,
                                  double time, int depth, std::vector<BlueprintCommand>& out, RunBudget& budget) {
    const auto group = index_.source.find(node_id);
    if (group == index_.source.end()) return;
    const std::uint32_t first = index_.link_begin[group->second];
    const std::uint32_t last = index_.link_begin[group->second + 1];
    for (std::uint32_t k = first; k < last; ++k) {
        // Counted before the pin test, so links on the other pin cost a step as well.
        if (!budget.take()) return;
        const std::uint32_t i = index_.link_pos[k];
        if (i >= links.size() || links[i].from != node_id || links[i].false_branch != false_branch) continue;
        links[i].glow = 1.0f;
        run_node(links[i].to, origin, signal, time, depth + 1, out, budget);
    }
}

void BlueprintGraph::step_timers(float dt, std::vector<BlueprintCommand>* out, double now) {
    // Written this way to turn away NaN as well as zero and negative steps.
    if (!(dt > 0.0f)) return;
    // A full glow of 1 fades out in about 0.6 s.
    const float glow_step = 1.65f * dt;
    for (auto& n : nodes) {
        if (n.cooldown_left > 0.0f) n.cooldown_left = fade(n.cooldown_left, dt);
        if (n.glow > 0.0f) n.glow = fade(n.glow, glow_step);
    }
    for (auto& l : links)
        if (l.glow > 0.0f) l.glow = fade(l.glow, glow_step);

    // Due delays leave pending before any walk resumes, because a resumed walk can reach a delay
    // node and append to pending. Such a new delay is first counted down in the next call.
    std::vector<BlueprintPendingDelay> due;
    std::vector<BlueprintPendingDelay> waiting;
    waiting.reserve(pending.size());
    for (auto& d : pending) {
        d.remaining -= dt;
        (d.remaining <= 0.0f ? due : waiting).push_back(d);
    }
    pending = std::move(waiting);

    if (!out || !enabled) return;
    ensure_index();
    RunBudget budget;
    for (const auto& d : due) {
        if (const std::size_t pos = node_position(d.node_id); pos < nodes.size()) {
            nodes[pos].last_signal = d.signal;
            nodes[pos].glow = 1.0f;
        }
        // Resumes on the true pin at depth 2: the links of the delay node run at depth 2.
        run_outgoing(d.node_id, false, d.origin, d.signal, now, 1, *out, budget);
        // The remaining due delays have already left pending, so they end here too.
        if (budget.left == 0) return;
    }
}

}  // namespace quor
