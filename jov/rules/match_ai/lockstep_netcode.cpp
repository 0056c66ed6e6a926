/*
 * Simulates a burst of lockstep frames from a seeded hash instead of a clock or a socket, so equal
 * settings give an equal report. For each frame the simulator draws a latency sample, counts loss,
 * stalls and clock corrections, and adds up traffic. After the loop the sample window is
 * summarised, and its median together with the configured loss picks the grade. The samples and
 * the last report stay in the simulator until the next burst or clear replaces them.
 */
#include "jov/rules/match_ai/lockstep_netcode.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

constexpr std::array<NetImpairmentPreset, 6> kNetPresets{{
    {"lan_zero", "Yerel LAN (2ms)", "Direct LAN (2ms)", 2.0f, 0.8f, 0.0f, 1},
    {"fiber_eu", "Fiber Avrupa (24ms)", "Fiber EU (24ms)", 24.0f, 4.0f, 0.1f, 2},
    {"wifi_home", "Ev Wi-Fi (52ms)", "Home Wi-Fi (52ms)", 52.0f, 12.0f, 0.8f, 3},
    {"mobile_4g", "4G Mobil (88ms)", "4G Mobile (88ms)", 88.0f, 22.0f, 1.8f, 4},
    {"intercontinental", "Kıtalararası (145ms)", "Intercontinental (145ms)", 145.0f, 28.0f, 2.5f, 5},
    {"congested_3g", "Yoğun 3G (235ms)", "Congested 3G (235ms)", 235.0f, 55.0f, 6.5f, 6},
}};

struct GradeRow {
    const char* id;
    const char* label_tr;
    const char* label_en;
};
// Rows follow the numeric order of NetworkQualityGrade, because grade_row indexes by the enum's
// value; a new grade needs its row at the same position.
constexpr std::array<GradeRow, 5> kGrades{{{"excellent", "Mükemmel", "Excellent"},
                                          {"good", "İyi", "Good"},
                                          {"fair", "Orta", "Fair"},
                                          {"poor", "Zayıf", "Poor"},
                                          {"critical", "Kritik", "Critical"}}};

const GradeRow& grade_row(NetworkQualityGrade grade) {
    const auto i = static_cast<std::size_t>(grade);
    return i < kGrades.size() ? kGrades[i] : kGrades[1];
}

constexpr std::uint32_t kDefaultSeed = 2027065u;
constexpr std::uint32_t kPhi = 0x9E3779B9u;
constexpr std::size_t kSampleWindow = 128;
constexpr float kFrameMs = 20.0f;
constexpr int kCheckpointEvery = 50;
constexpr std::int32_t kFrameBytes = 185;
constexpr std::int32_t kLostFrameBytes = 370;
constexpr std::int32_t kCheckpointBytes = 96;

// Mixes the bits so that neighbouring stream positions give unrelated values; each step is
// reversible, so distinct inputs never collide.
constexpr std::uint32_t fmix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}

// A float holds 24 bits exactly, so the result is in [0, 1) and never rounds up to 1.
float unit24(std::uint32_t x) { return static_cast<float>(fmix32(x) & 0xFFFFFFu) / 16777216.0f; }

}  // namespace

std::span<const NetImpairmentPreset> all_net_impairment_presets() { return kNetPresets; }

const NetImpairmentPreset* find_net_impairment_preset(std::string_view id) {
    for (const NetImpairmentPreset& p : kNetPresets)
        if (id == p.id) return &p;
    return nullptr;
}

const char* network_quality_grade_id(NetworkQualityGrade g) { return grade_row(g).id; }
const char* network_quality_grade_label_tr(NetworkQualityGrade g) { return grade_row(g).label_tr; }
const char* network_quality_grade_label_en(NetworkQualityGrade g) { return grade_row(g).label_en; }

// Tests run from worst to best, so the worse of the two measures decides: 50 ms with 6 % loss is
// Poor, although the latency alone would be Good.
NetworkQualityGrade grade_network_quality(float median_ms, float loss_pct) {
    if (median_ms >= 220.0f || loss_pct >= 8.0f) return NetworkQualityGrade::Critical;
    if (median_ms >= 160.0f || loss_pct >= 5.0f) return NetworkQualityGrade::Poor;
    if (median_ms >= 100.0f || loss_pct >= 2.0f) return NetworkQualityGrade::Fair;
    if (loss_pct >= 0.5f || median_ms >= 45.0f) return NetworkQualityGrade::Good;
    return NetworkQualityGrade::Excellent;
}

LatencySummary summarize_latency_samples(const std::vector<float>& samples) {
    std::vector<float> kept;
    kept.reserve(samples.size());
    for (const float v : samples)
        if (std::isfinite(v) && v >= 0.0f) kept.push_back(v);
    LatencySummary s;
    if (kept.empty()) return s;
    std::sort(kept.begin(), kept.end());
    const std::size_t n = kept.size();
    s.sample_count = static_cast<std::uint32_t>(n);
    s.median_ms = n % 2 == 1 ? kept[n / 2] : (kept[n / 2 - 1] + kept[n / 2]) * 0.5f;
    // Nearest-rank percentile, made zero-based: 128 samples give ceil(121.6) - 1 = 121.
    const double rank = std::ceil(static_cast<double>(n) * 0.95) - 1.0;
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(rank, 0.0)), n - 1);
    s.p95_ms = kept[index];
    s.max_ms = kept.back();
    return s;
}

bool validate_lockstep_action_frame(const LockstepActionFrame& f) {
    if (f.slot > 31) return false;
    // Action 0 is not accepted, so a default-constructed frame fails validation until an action is
    // set.
    if (!(f.action == -1 || f.action == 20 || (f.action >= 1 && f.action <= 8))) return false;
    if (f.modifiers > 15) return false;
    if (f.direction > 8) return false;
    for (const float p : f.params)
        if (!std::isfinite(p)) return false;
    // Must precede the range test: std::max(0.5, NaN) returns 0.5, so a NaN in axis_y would pass
    // it.
    if (!std::isfinite(f.axis_x) || !std::isfinite(f.axis_y)) return false;
    // Each axis is bounded by itself, so a full diagonal (1, 1) passes; the margin above 1 absorbs
    // rounding.
    return std::max(std::fabs(f.axis_x), std::fabs(f.axis_y)) <= 1.0001f;
}

LockstepNetcodeSimulator::LockstepNetcodeSimulator() {
    clear();
    NetImpairmentConfig config;
    config.latency_ms = 34.0f;
    config.jitter_ms = 6.0f;
    config.loss_pct = 0.5f;
    config.input_delay_frames = 3;
    config.clock_sync_pacing = true;
    config.seed = kDefaultSeed;
    run_burst(config, 128);
}

void LockstepNetcodeSimulator::clear() {
    samples.clear();
    last = LockstepBurstReport{};
    last.grade = NetworkQualityGrade::Good;
}

LockstepBurstReport LockstepNetcodeSimulator::run_burst(const NetImpairmentConfig& config, int frames) {
    const int n = std::clamp(frames, 10, 2000);
    const float latency = clamp_non_finite_low_f(config.latency_ms, 0.0f, 450.0f);
    const float jitter = clamp_non_finite_low_f(config.jitter_ms, 0.0f, 120.0f);
    const float loss = clamp_non_finite_low_f(config.loss_pct, 0.0f, 25.0f) * 0.01f;
    // The input delay as time: 3 frames give 60 ms.
    const float buffer_ms = static_cast<float>(std::clamp(config.input_delay_frames, 1, 6)) * kFrameMs;
    const std::uint32_t seed = config.seed == 0 ? kDefaultSeed : config.seed;

    samples.clear();
    if (samples.capacity() < kSampleWindow) samples.reserve(kSampleWindow);

    LockstepBurstReport r;
    float drift = 0.0f;
    std::int32_t bytes = 0;
    for (int k = 1; k <= n; ++k) {
        // Each frame owns three consecutive stream positions, so frame 2 uses 4, 5 and 6. The
        // draws depend only on seed and frame number, and the unsigned arithmetic may wrap.
        const std::uint32_t base = seed + 3u * static_cast<std::uint32_t>(k - 1) * kPhi;
        const float u0 = unit24(base + kPhi);
        const float u1 = unit24(base + 2u * kPhi);
        const float g = unit24(base + 3u * kPhi);

        const bool lost = g < loss;
        if (lost) ++r.lost_packets;
        // A lost frame pays the latency twice: at 34 ms with 6 ms jitter and u0 - u1 = 0.5 the
        // sample is 37 ms, or 71 ms when lost. The floor matters when jitter exceeds latency.
        const float sample = std::max((lost ? latency : 0.0f) + std::fma(jitter, u0 - u1, latency), 0.5f);
        if (samples.size() >= kSampleWindow) samples.erase(samples.begin());
        samples.push_back(sample);
        // Half the sample is held against the buffer, so a 60 ms buffer stalls only above 120 ms.
        if (sample * 0.5f > buffer_ms) ++r.stall_frames;

        // Random walk of at most 0.175 per frame either way, reusing the draw that also shapes the
        // jitter.
        drift = std::fma(u0 - 0.5f, 0.35f, drift);
        if (config.clock_sync_pacing && std::fabs(drift) > 0.5f) {
            ++r.clock_corrections;
            // Pulls the drift back partly, not to zero: 0.6 becomes 0.39.
            drift = drift * 0.65f;
        }

        bytes += lost ? kLostFrameBytes : kFrameBytes;
        // Counting from 1 puts the first checkpoint at frame 50, so 128 frames hold two.
        if (k % kCheckpointEvery == 0) {
            bytes += kCheckpointBytes;
            ++r.checkpoints;
        }
    }

    r.frames = n;
    // Covers at most the newest 128 samples, while the counters above cover the whole burst.
    r.latency = summarize_latency_samples(samples);
    const float duration_s = (static_cast<float>(n) * kFrameMs) * 0.001f;
    // Bytes to kilobits per second: 128 frames without loss send 23872 bytes in 2.56 s, or 74.6
    // kbps.
    r.bandwidth_kbps = duration_s > 0.0f ? static_cast<float>(bytes) * 8.0f / 1000.0f / duration_s : 0.0f;
    r.grade = grade_network_quality(r.latency.median_ms, config.loss_pct);
    last = r;
    return r;
}

}  // namespace quor::jov
