// Times driven runs through an ordered circuit of gates over several laps, with best splits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quor {

/// One gate of a circuit.
struct TimeTrialGate {
    DVec3 pos;
    float radius_m = 6.5f;
    std::string label;
    friend bool operator==(const TimeTrialGate&, const TimeTrialGate&) = default;
};

/// What step reports for a gate passed.
struct TimeTrialGatePass {
    bool lap_completed = false;
    bool run_finished = false;
    std::uint64_t gate_index = 0;
    std::uint32_t lap = 0;
    float lap_time_sec = 0.0f;
    float split_delta_sec = 0.0f;
    DVec3 gate_pos;
    friend bool operator==(const TimeTrialGatePass&, const TimeTrialGatePass&) = default;
};

/// Largest frame time one step counts.
inline constexpr float kTimeTrialMaxStep = 0.1f;
/// Smallest capture radius of a gate.
inline constexpr float kTimeTrialMinGateRadius = 1.5f;

/// Circuit, run state and bests; saves the circuit and best lap as QUORTRIAL1.
class TimeTrialTracker {
public:
    std::string course_name;
    std::vector<TimeTrialGate> gates;
    std::vector<float> best_split_sec;
    std::uint64_t next_gate = 0;
    std::uint32_t lap = 1;
    std::uint32_t total_laps = 2;
    float lap_time_sec = 0.0f;
    float run_time_sec = 0.0f;
    float best_lap_sec = 0.0f;
    float last_split_delta_sec = 0.0f;
    bool running = false;
    bool finished = false;

    /// Forgets the circuit and all times.
    void clear();
    /// clear, then takes the circuit; 0 laps count as 1.
    void configure_circuit(std::string_view name, std::vector<TimeTrialGate> new_gates, std::uint32_t laps);
    /// Starts timing from the first gate; ignored without gates. Bests carry over.
    void start_run();
    /// Stops timing without finishing.
    void stop_run();
    /// Advances the clocks and checks the next gate; a record when it was passed, else nothing.
    std::optional<TimeTrialGatePass> step(float dt, const DVec3& player_pos);
    /// Straight distance to the next gate's centre; 0 without gates or past the end.
    float distance_to_next_gate(const DVec3& player_pos) const;
    /// The next gate's position while running and not finished.
    std::optional<DVec3> next_gate_world() const;
    /// The QUORTRIAL1 document text; never fails.
    std::string to_json_pretty() const;
    /// Reads a QUORTRIAL1 circuit; false (tracker unchanged) for a bad document.
    bool load_from_json(std::string_view text);
};

}  // namespace quor
