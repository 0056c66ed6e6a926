/*
 * Times a run from player positions: configure_circuit or load_from_json sets the gates, start_run
 * arms the clocks, and each step adds time and tests a single gate, the one at next_gate. Passing
 * it moves next_gate on; the last gate of a lap wraps it to 0 and either opens the next lap or
 * ends the run. Split and lap bests survive a restart but are wiped when a circuit is set. The
 * JSON text carries the best lap with the circuit, not the splits.
 */
#include "engine/gameplay/time_trial.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/document_fields.h"

namespace quor {

namespace doc = detail::doc;
using nlohmann::json;

namespace {
constexpr float kNoTime = 0.001f;  // a best at or below this means none yet
}

void TimeTrialTracker::clear() { *this = TimeTrialTracker{}; }

void TimeTrialTracker::configure_circuit(std::string_view name, std::vector<TimeTrialGate> new_gates,
                                         std::uint32_t laps) {
    // Old splits and the old best lap belong to the previous gates, so they go before the new
    // circuit is stored.
    clear();
    course_name = std::string(name);
    gates = std::move(new_gates);
    total_laps = laps == 0 ? 1 : laps;
    best_split_sec.assign(gates.size(), 0.0f);
}

void TimeTrialTracker::start_run() {
    if (gates.empty()) return;
    next_gate = 0;
    lap = 1;
    lap_time_sec = 0.0f;
    run_time_sec = 0.0f;
    last_split_delta_sec = 0.0f;
    running = true;
    finished = false;
}

void TimeTrialTracker::stop_run() { running = false; }

std::optional<TimeTrialGatePass> TimeTrialTracker::step(float dt, const DVec3& p) {
    if (!running || finished || gates.empty()) return std::nullopt;
    // A long frame is cut (0.5 s counts as 0.1 s), and a zero, negative or NaN dt adds nothing,
    // though the gate is still tested.
    const float counted = dt > 0.0f ? std::min(dt, kTimeTrialMaxStep) : 0.0f;
    lap_time_sec += counted;
    run_time_sec += counted;
    if (next_gate >= gates.size()) next_gate = 0;  // a circuit changed under a run

    const TimeTrialGate& gate = gates[next_gate];
    const double dx = p.x - gate.pos.x;
    // Halving the height difference doubles the vertical reach: a 6.5 m gate still catches a
    // player 13 m straight above its centre.
    const double dy = (p.y - gate.pos.y) * 0.5;
    const double dz = p.z - gate.pos.z;
    const double reach = std::max(gate.radius_m, kTimeTrialMinGateRadius);
    // Written as a negated test so that a NaN distance counts as not reached.
    if (!(std::sqrt(dx * dx + dy * dy + dz * dz) <= reach)) return std::nullopt;

    TimeTrialGatePass pass;
    pass.gate_index = next_gate;
    pass.lap = lap;
    pass.gate_pos = gate.pos;
    const float t = lap_time_sec;
    pass.lap_time_sec = t;
    // Must come before the reference below is taken, since a resize may move the storage. Added
    // entries are 0, which reads as no time yet.
    if (best_split_sec.size() != gates.size()) best_split_sec.resize(gates.size(), 0.0f);
    float& best = best_split_sec[next_gate];
    if (best > kNoTime) {
        // The delta needs the old best, so it is taken first: best 12.0 and t 11.5 give -0.5, then
        // best becomes 11.5. Splits count from the lap start and are shared by all laps.
        last_split_delta_sec = t - best;
        pass.split_delta_sec = last_split_delta_sec;
        if (t < best) best = t;
    } else {
        best = t;
        last_split_delta_sec = 0.0f;
        pass.split_delta_sec = 0.0f;
    }

    ++next_gate;
    if (next_gate >= gates.size()) {
        pass.lap_completed = true;
        if (best_lap_sec <= kNoTime || t < best_lap_sec) best_lap_sec = t;
        // With total_laps 2, lap 1 resets the lap clock and goes on, and lap 2 ends the run.
        // run_time_sec keeps counting across laps.
        if (lap < total_laps) {
            ++lap;
            next_gate = 0;
            lap_time_sec = 0.0f;
        } else {
            running = false;
            finished = true;
            next_gate = 0;
            pass.run_finished = true;
        }
    }
    return pass;
}

// Uses the true height difference, unlike step, so a gate can be passed while this still reads
// more than its radius. It also answers when no run is active.
float TimeTrialTracker::distance_to_next_gate(const DVec3& p) const {
    if (gates.empty() || next_gate >= gates.size()) return 0.0f;
    const DVec3& g = gates[next_gate].pos;
    const double dx = p.x - g.x;
    const double dy = p.y - g.y;
    const double dz = p.z - g.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

std::optional<DVec3> TimeTrialTracker::next_gate_world() const {
    if (!running || finished || next_gate >= gates.size()) return std::nullopt;
    return gates[next_gate].pos;
}

std::string TimeTrialTracker::to_json_pretty() const {
    json gate_list = json::array();
    for (const auto& g : gates)
        gate_list.push_back({{"label", g.label}, {"pos", doc::vec3(g.pos)}, {"radius_m", doc::num(g.radius_m, 6.5f)}});
    const json root = {
        {"best_lap_sec", doc::num(best_lap_sec)},
        {"course_name", course_name},
        {"format", "QUORTRIAL1"},
        {"gates", std::move(gate_list)},
        {"total_laps", total_laps},
    };
    return detail::json_dump_pretty(root);
}

bool TimeTrialTracker::load_from_json(std::string_view text) {
    // Everything is read before anything is replaced, so a bad document leaves the tracker whole.
    std::vector<TimeTrialGate> read_gates;
    std::string name;
    std::uint32_t laps = 2;
    float best_lap = 0.0f;
    try {
        const json root = detail::json_parse_bounded(text);
        if (!root.is_object() || doc::text(root, "format", "") != "QUORTRIAL1") return false;
        if (const auto it = root.find("gates"); it != root.end() && it->is_array()) {
            for (const auto& e : *it) {
                // One entry that is not an object rejects the whole document, while a missing
                // gates array just gives an empty circuit.
                if (!e.is_object()) return false;
                TimeTrialGate g;
                if (const auto pos = e.find("pos"); pos != e.end()) g.pos = doc::vec3_or_zero(*pos);
                g.radius_m = doc::f32(e, "radius_m", 6.5f);
                g.label = doc::text(e, "label", "");
                read_gates.push_back(std::move(g));
            }
        }
        name = doc::text(root, "course_name", "Circuit");
        laps = doc::u32(root, "total_laps", 2);
        best_lap = doc::f32(root, "best_lap_sec", 0.0f);
    } catch (const std::exception&) {
        return false;
    }
    configure_circuit(name, std::move(read_gates), laps);
    // Has to follow configure_circuit, which resets the best lap to 0.
    best_lap_sec = best_lap;
    return true;
}

}  // namespace quor
