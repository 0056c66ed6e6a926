// Simulated lockstep netcode: a burst of 20 ms frames under latency, jitter, loss and an input buffer
// on a seeded hash stream, graded into a network quality; six impairment presets and the validator
// of one lockstep action frame.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quor::jov {

struct NetImpairmentConfig {
    float latency_ms = 0.0f;
    float jitter_ms = 0.0f;
    float loss_pct = 0.0f;
    std::int32_t input_delay_frames = 1;
    bool clock_sync_pacing = false;
    std::uint32_t seed = 0;  ///< 0 means 2027065
};

struct NetImpairmentPreset {
    const char* id;
    const char* label_tr;
    const char* label_en;
    float latency_ms;
    float jitter_ms;
    float loss_pct;
    std::int32_t input_delay_frames;
};

enum class NetworkQualityGrade : std::uint8_t { Excellent = 0, Good = 1, Fair = 2, Poor = 3, Critical = 4 };

struct LatencySummary {
    std::uint32_t sample_count = 0;
    float median_ms = 0.0f;
    float p95_ms = 0.0f;
    float max_ms = 0.0f;
};

struct LockstepBurstReport {
    std::int32_t frames = 0;
    std::int32_t stall_frames = 0;
    std::int32_t lost_packets = 0;
    std::int32_t checkpoints = 0;
    std::int32_t clock_corrections = 0;
    float bandwidth_kbps = 0.0f;
    LatencySummary latency;
    NetworkQualityGrade grade = NetworkQualityGrade::Good;
};

/// One player's input for one lockstep frame.
struct LockstepActionFrame {
    std::uint32_t slot = 0;
    std::int32_t action = 0;
    std::uint32_t modifiers = 0;
    std::uint32_t aux = 0;  ///< not examined
    std::uint32_t direction = 0;
    float params[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float axis_x = 0.0f;
    float axis_y = 0.0f;
};

std::span<const NetImpairmentPreset> all_net_impairment_presets();
/// The preset with exactly that id, or null.
const NetImpairmentPreset* find_net_impairment_preset(std::string_view id);
/// "excellent" .. "critical"; "good" above 4.
const char* network_quality_grade_id(NetworkQualityGrade grade);
const char* network_quality_grade_label_tr(NetworkQualityGrade grade);
const char* network_quality_grade_label_en(NetworkQualityGrade grade);
/// Grade of a median latency and a loss percentage (first matching at-or-above rule wins).
NetworkQualityGrade grade_network_quality(float median_ms, float loss_pct);
/// Median, 95th percentile and maximum of the finite, non-negative samples.
LatencySummary summarize_latency_samples(const std::vector<float>& samples);
/// True for a frame within the protocol's ranges (slot, action, modifiers, direction, finite axes).
bool validate_lockstep_action_frame(const LockstepActionFrame& frame);

class LockstepNetcodeSimulator {
public:
    /// Runs one 128-frame burst (34 ms, 6 ms jitter, 0.5 % loss, 3 frames delay, pacing on).
    LockstepNetcodeSimulator();
    /// Simulates 10..2000 frames under the (clamped) impairment; keeps and returns the report.
    LockstepBurstReport run_burst(const NetImpairmentConfig& config, int frames);
    /// Empties the samples (keeping their storage) and zeroes the report (grade Good).
    void clear();

    std::vector<float> samples;  ///< latency samples of the last burst, the newest 128
    LockstepBurstReport last;
};

}  // namespace quor::jov
