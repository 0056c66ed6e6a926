/*
 * Moves a free rolling ball step by step and answers the matching closed-form questions of how
 * hard to launch it and how far it gets. The stepper and the player clamp take their field limits
 * from the same BallSolverSpec, but a ball bounces at the limit while a body is just held there.
 * The launch and travel functions share one distance formula, so a change to one needs the same
 * change in the other. The frame-time summary and the run id check are independent of the ball
 * code, and the only state kept here is constant tables.
 */
#include "jov/rules/match_physics/ball_roll_frame_budget.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quor::jov {
namespace {

// The extent 32 is repeated in the return type of all_frame_performance_counters, so adding a name
// means changing both. Too few names would still compile and leave empty entries at the end.
constexpr std::array<std::string_view, 32> kCounters = {
    "renderFrames",          "nativeFrames",          "physicsTicks",           "physicsCpuMs",
    "nativeRenderCpuMs",     "nativeFrameCpuMs",      "skinCandidates",         "skinUpdates",
    "skinCpuMs",             "uploadCpuMs",           "prepareRenderMs",        "gpuSkinPalettes",
    "gpuSkinFallbacks",      "gpuBindUploads",        "gpuPaletteCpuMs",        "streamedPlayerUploads",
    "streamedPlayerUploadFloats", "crowdShadowQueueSkips", "rafCandidates",     "timerCandidates",
    "frameCapSkips",         "hostFrameSamples",      "hostFrameElapsedMs",     "refreshProbeCallbacks",
    "refreshProbeFastGaps",  "refreshProbeSlowGaps",  "refreshProbeStaleResets", "skinReasonUpdateAll",
    "skinReasonExternal",    "skinReasonPreview",     "skinReasonStagger",      "skinReasonSkipped",
};

struct PocketRow {
    std::string_view mode;
    double distance_m;
};
constexpr std::array<PocketRow, 3> kPockets = {{{"close", 0.44}, {"normal", 0.62}, {"shield", 0.34}}};

bool is_lower_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

// Velocity is updated before position, so the ball moves at its already slowed speed. With the
// default spec, 10 m/s and dt 0.1 give 10 * exp(-0.062) - 0.028, about 9.37 m/s, and a move of
// about 0.94 m. elapsed_sec advances even for a ball at rest.
void step_ball_solver(BallRollState& s, double dt, const BallSolverSpec& spec) {
    s.elapsed_sec += dt;
    const double speed = std::sqrt(s.vx * s.vx + s.vz * s.vz);
    // Keeps the division by speed below away from zero.
    if (speed > 0.00001) {
        double next = speed * std::exp(-spec.roll_damping * dt) - dt * spec.fibre_resistance_mps2;
        // Written as a negated test so that a negative or NaN result also stops the ball, not just
        // a slow one.
        if (!(next > spec.rest_speed_mps)) next = 0.0;
        s.vx *= next / speed;
        s.vz *= next / speed;
    }
    s.x += s.vx * dt;
    s.z += s.vz * dt;
    // Cleared once before both axis checks, so a hit on either side, or on both in a corner,
    // leaves it true.
    s.bounced = false;
    const double limit_x = spec.half_length_m + spec.boundary_margin_m;
    // The default limit is 52.5 + 2.5 = 55. A ball at x 55.2 with vx 4 is put back to 55 and
    // leaves with vx -1.8, its vz untouched. The comparison is strict, so a ball resting exactly
    // on the limit does not bounce again.
    if (s.x > limit_x || s.x < -limit_x) {
        s.x = s.x > limit_x ? limit_x : -limit_x;
        s.vx = -s.vx * spec.boundary_restitution;
        s.bounced = true;
    }
    const double limit_z = spec.half_width_m + spec.boundary_margin_m;
    if (s.z > limit_z || s.z < -limit_z) {
        s.z = s.z > limit_z ? limit_z : -limit_z;
        s.vz = -s.vz * spec.boundary_restitution;
        s.bounced = true;
    }
}

// Solves distance = v * f - 0.5 * resistance * t² for v, where f is the damped time. With the
// default spec, 10 m in 1 s gives f of about 0.745 and a launch of about 13.6 m/s.
double ball_launch_speed_for_distance(double distance_m, double time_sec, const BallSolverSpec& spec) {
    if (time_sec <= 0.0001) return 0.0;
    if (spec.roll_damping <= 0.0001) return distance_m / time_sec;
    const double f = (1.0 - std::exp(-spec.roll_damping * time_sec)) / spec.roll_damping;
    // Given the earlier checks, f gets this small only when damping is around a million or more;
    // the plain average speed then avoids dividing by almost nothing.
    if (f <= 0.000001) return distance_m / time_sec;
    return (distance_m + 0.5 * spec.fibre_resistance_mps2 * time_sec * time_sec) / f;
}

double ball_travel_distance(double launch_speed_mps, double time_sec, const BallSolverSpec& spec) {
    const double f = spec.roll_damping <= 0.0001 ? time_sec
                                                 : (1.0 - std::exp(-spec.roll_damping * time_sec)) / spec.roll_damping;
    // The damped term levels off while the resistance term grows with t², so long times would go
    // negative: 1 m/s over 10 s gives about 1.61 - 14, returned as 0.
    return std::max(launch_speed_mps * f - 0.5 * spec.fibre_resistance_mps2 * time_sec * time_sec, 0.0);
}

double ball_pocket_distance_for_mode(std::string_view mode) {
    for (const PocketRow& row : kPockets)
        if (row.mode == mode) return row.distance_m;
    // Matching is exact, so an empty or differently cased mode also gets this distance, which is
    // longer than any in the table.
    return 0.95;
}

// std::clamp needs its lower bound not above the upper, so the capsule radius must not exceed
// either half size plus margin.
void clamp_player_to_field_boundary(PlayerMotorBodyState& body, const BallSolverSpec& spec) {
    const double limit_x = spec.boundary_margin_m + spec.half_length_m - body.capsule_radius_m;
    const double limit_z = spec.boundary_margin_m + spec.half_width_m - body.capsule_radius_m;
    body.x = std::clamp(body.x, -limit_x, limit_x);
    body.z = std::clamp(body.z, -limit_z, limit_z);
}

const std::array<std::string_view, 32>& all_frame_performance_counters() { return kCounters; }

// Rejected samples count nowhere, neither in the totals nor in the percentile. A 20 ms frame
// raises both over-limit counters.
FramePerformanceSummary summarize_frame_performance_ms(std::span<const double> samples) {
    FramePerformanceSummary out;
    std::vector<double> kept;
    kept.reserve(samples.size());
    for (const double v : samples) {
        if (!std::isfinite(v) || v < 0.0) continue;
        kept.push_back(v);
        if (v > 16.666666666666668) ++out.frames_over_16_67_ms;
        if (v > 8.333333333333334) ++out.frames_over_8_33_ms;
    }
    // Must come before the median and n - 1, which need at least one sample. An empty series
    // therefore reports the budget as not met.
    if (kept.empty()) return out;
    std::sort(kept.begin(), kept.end());
    const std::size_t n = kept.size();
    out.sample_count = static_cast<std::uint32_t>(std::min<std::size_t>(n, UINT32_MAX));
    out.median_ms = n % 2 == 1 ? kept[n / 2] : (kept[n / 2 - 1] + kept[n / 2]) / 2.0;
    // Nearest-rank percentile without interpolation: 20 samples give index 18, the second largest,
    // and 10 samples give index 9, the largest.
    const double rank = std::ceil(0.95 * static_cast<double>(n)) - 1.0;
    const std::size_t index = static_cast<std::size_t>(std::clamp(rank, 0.0, static_cast<double>(n - 1)));
    out.p95_ms = kept[index];
    out.maximum_ms = kept.back();
    // A p95 of 8.4 ms passes even though such frames count as over 8.33 ms.
    out.meets_120fps_budget = out.p95_ms <= 8.5;
    return out;
}

// The length check comes first so that every index below is valid. Index 14 holds the version and
// 19 the variant: "00000000-0000-4000-8000-000000000000" passes, and fails with a 7 at index 19 or
// any upper-case digit.
bool is_valid_career_acceptance_run_id(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < 36; ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (i == 14) {
            if (c != '4') return false;
        } else if (i == 19) {
            if (c != '8' && c != '9' && c != 'a' && c != 'b') return false;
        } else if (!is_lower_hex(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace quor::jov
