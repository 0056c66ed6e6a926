/*
 * Turns replay situations into camera angles, orbits and angle sequences, and play events into
 * rumble values, using pure functions over constant tables. The camera half relies on one list of
 * angle ids, which serves both as the validity test and as the order in which a plan looks for
 * substitutes. The rumble half maps a speed, severity or touch to a factor from 0 to 1 and derives
 * duration and motor strengths from it.
 */
#include "jov/rules/match_physics/replay_haptics.h"
#include "jov/rules/match_physics/realism_replay_record.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::jov {
namespace {

constexpr const std::array<std::string_view, 7>& kAngles = kReplayCameraAngles;

struct OrbitRow {
    std::string_view angle;
    ReplayOrbit orbit;
};
constexpr double kHapticsPi = std::numbers::pi;
constexpr std::array<OrbitRow, 6> kOrbits = {{
    {"low", {2.261946710584651, 0.12, 13.0}},
    {"trail", {kHapticsPi, 0.16, 17.0}},
    {"corner", {kHapticsPi / 4.0, 0.3, 23.0}},
    {"reverse", {-kHapticsPi / 2.0, 0.38, 24.0}},
    {"behindGoal", {0.0, 0.2, 20.0}},
    {"insideGoal", {0.0, 0.1, 8.0}},
}};
// Stands outside kOrbits because replay_orbit_preset returns it for any text the table lacks,
// "broadcast" included.
constexpr ReplayOrbit kBroadcastOrbit{kHapticsPi / 2.0, 0.42, 26.0};

struct PlanPair {
    std::string_view first;
    std::string_view second;
};
constexpr std::array<PlanPair, 8> kPlans = {{
    {"broadcast", "behindGoal"},
    {"trail", "low"},
    {"reverse", "corner"},
    {"corner", "behindGoal"},
    {"low", "broadcast"},
    {"broadcast", "corner"},
    {"reverse", "trail"},
    {"behindGoal", "broadcast"},
}};

HapticRumble rumble(double duration, double strong, double weak, std::string_view channel, bool triggered) {
    return {duration, strong, weak, std::string(channel), triggered};
}

}  // namespace

const std::array<std::string_view, 7>& all_replay_camera_angles() { return kAngles; }

bool is_valid_replay_camera_angle(std::string_view angle) {
    return std::find(kAngles.begin(), kAngles.end(), angle) != kAngles.end();
}

ReplayOrbit replay_orbit_preset(std::string_view angle) {
    for (const auto& row : kOrbits)
        if (row.angle == angle) return row.orbit;
    return kBroadcastOrbit;
}

ReplayOrbit resolve_offside_replay_orbit(double depth_m) {
    // Depth counts by magnitude and stops adding at 50 m, so -10 gives 44 and 80 gives 100.
    const double distance = std::isfinite(depth_m) ? 30.0 + 1.4 * std::min(std::abs(depth_m), 50.0) : 30.0;
    return {kHapticsPi / 2.0, 0.16, distance};
}

std::string resolve_near_miss_angle(double lateral_m, double height_m, double post_half_width_m,
                                    double bar_height_m) {
    const double over = std::max(height_m - bar_height_m, 0.0);
    const double wide = std::max(std::abs(lateral_m) - post_half_width_m, 0.0);
    // One miss must exceed 1.6 times the other to decide: 1.0 m over and 0.5 m wide picks by side
    // (1.0 > 0.8), while 1.0 and 0.8 falls through to "corner". A shot inside the frame has both
    // at 0 and also ends there.
    if (over > 1.6 * wide) return lateral_m >= 0.0 ? "broadcast" : "reverse";
    if (wide > 1.6 * over) return "trail";
    return "corner";
}

std::vector<std::string> resolve_replay_director_plan(std::int32_t plan_index, std::int32_t loops,
                                                      std::string_view forced_angle) {
    const std::size_t n = static_cast<std::size_t>(std::max(loops, 1));
    // The unsigned cast makes negative indices wrap: -1 selects row 7, and 9 selects row 1.
    const PlanPair& pair = kPlans[static_cast<std::uint32_t>(plan_index) & 7u];
    std::vector<std::string> plan;
    plan.reserve(n);
    for (std::size_t i = 0; i < n; ++i) plan.emplace_back(i % 2 == 0 ? pair.first : pair.second);
    const bool forced = !forced_angle.empty() && is_valid_replay_camera_angle(forced_angle);
    if (forced) plan.back() = std::string(forced_angle);
    // The two angles of a pair always differ, so a repeat can come only from the forced last
    // entry.
    for (std::size_t j = 1; j < n; ++j) {
        if (plan[j] != plan[j - 1]) continue;
        const std::string duplicated = plan[j];
        // The forced angle has to stay last, so its predecessor is replaced instead. Row 1 with
        // three loops and "low" forced gives trail, low, low; the middle entry becomes the first
        // id in kAngles that is neither low nor trail.
        const std::size_t replaced = (forced && j == n - 1) ? j - 1 : j;
        for (std::string_view candidate : kAngles) {
            if (candidate == duplicated) continue;
            if (forced && candidate == forced_angle) continue;
            if (replaced > 0 && candidate == plan[replaced - 1]) continue;
            plan[replaced] = std::string(candidate);
            break;
        }
    }
    return plan;
}

HapticRumble compute_kick_contact_haptic(bool kick, bool header, double contact_speed, std::string_view foot) {
    if (header) {
        const double x = std::clamp((contact_speed - 7.0) / 17.0, 0.0, 1.0);
        return rumble(86.0 + 38.0 * x, 0.24 + 0.22 * x, 0.36 + 0.28 * x, "duel", true);
    }
    if (!kick) return rumble(0.0, 0.0, 0.0, "", false);
    const double x = std::clamp((contact_speed - 10.0) / 25.0, 0.0, 1.0);
    const double duration = 48.0 + 22.0 * x;
    // The left foot is felt mainly on the strong motor, the right foot on the weak one. At speed
    // 22.5, x is 0.5 and a left kick gives 59 ms, 0.27 strong and 0.07 weak.
    if (foot == "left") return rumble(duration, 0.16 + 0.22 * x, 0.04 + 0.06 * x, "ball", true);
    if (foot == "right") return rumble(duration, 0.04 + 0.06 * x, 0.22 + 0.28 * x, "ball", true);
    return rumble(duration, 0.1 + 0.12 * x, 0.18 + 0.16 * x, "ball", true);
}

HapticRumble compute_foul_impact_haptic(double severity) {
    const double x = std::clamp(severity, 0.0, 1.0);
    return rumble(170.0 + 140.0 * x, x, 0.18 + 0.28 * x, "tackle", true);
}

HapticRumble compute_goalpost_impact_haptic(double impact_speed) {
    // The floor of 0.25 holds below speed 7.75, so even a slow touch of the frame gives 105 ms.
    const double x = std::max(std::clamp((impact_speed - 3.0) / 19.0, 0.0, 1.0), 0.25);
    return rumble(85.0 + 80.0 * x, 0.32 + 0.46 * x, 0.58 + 0.42 * x, "ball", true);
}

HapticRumble compute_dribble_touch_haptic(double touch, bool heavy) {
    if (heavy) return rumble(58.0, 0.26, 0.42, "ball", true);
    const double x = std::clamp(touch, 0.0, 1.0);
    return rumble(20.0 + 22.0 * x, 0.04 + 0.14 * x, 0.08 + 0.26 * x, "step", true);
}

HapticRumble compute_turf_stride_haptic(double speed_ratio, bool boost) {
    const double x = std::clamp((speed_ratio - 0.34) / 0.6, 0.0, 1.0);
    // Ratios up to about 0.352 stay silent; above that, boost raises the strengths but not the
    // duration.
    if (x <= 0.02) return rumble(0.0, 0.0, 0.0, "step", false);
    const double k = boost ? 1.25 : 1.0;
    return rumble(14.0 + 16.0 * x, (0.015 + 0.075 * x) * k, (0.03 + 0.11 * x) * k, "step", true);
}

double stride_step_distance_m(double speed_mps) {
    if (speed_mps < 3.7) return 0.82;
    if (speed_mps >= 6.4) return 1.48;
    return 1.12;
}

}  // namespace quor::jov
