/*
 * Holds the mode table and the formulas that turn a mode, a tuning and a ball speed into field of
 * view, tracking scale and radar clearance. The rows are expanded once, on first use, into a
 * shared list; lookups copy from it, and the formulas keep no state.
 */
#include "jov/rules/presentation/camera_modes.h"

#include <cmath>

#include "jov/rules/presentation/ordered_clamp.h"

namespace quor::jov {
namespace {

struct CameraModeRow {
    const char* id;
    const char* rig;
    double v[14];
};

// fov, eye height, eye distance, distance follow, min distance, max distance, target follow, reach,
// target height, track limit x, follow rate, standoff, top height, radar weight.
constexpr CameraModeRow kModeRows[] = {
    {"broadcast", "broadcast", {26, 22.58, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.2, 43, 3.6, 13, 58.06, 2.6}},
    {"wide", "broadcast", {44, 31.45, 46.77, 0.3, 33.87, 53.23, 0.42, 21, 0, 48, 3.2, 13, 58.06, 0.8}},
    {"player", "player", {54, 3.95, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.97, 43, 6.4, 7.1, 58.06, 0}},
    {"top", "top", {48, 22.58, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0, 43, 5, 13, 58.06, 0}},
    {"tactics", "broadcast", {50, 37.9, 21.77, 0.2, 14.52, 32.26, 0.46, 24, 0, 47, 3.1, 13, 58.06, 1.6}},
    {"endline", "endline", {32, 5.24, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.8, 43, 4.5, 10.48, 58.06, 0}},
    {"action", "action", {28, 4.03, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.6, 43, 5.5, 12.1, 58.06, 0}},
    {"dugout", "dugout", {26, 2.2, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.7, 43, 4, 6.5, 58.06, 0}},
    {"manager", "manager", {39, 3.06, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.82, 43, 3.3, 4.03, 58.06, 0}},
    {"manager-wide", "manager-wide", {48, 22.58, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.5, 43, 2.35, 16.94, 58.06, 0}},
    {"analyst", "analyst", {51, 46.77, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.25, 43, 2.55, 21.77, 58.06, 0}},
    {"stands", "stands", {46, 10.08, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.62, 43, 2.15, 14.11, 58.06, 0}},
    {"tele", "tele", {26, 22.58, 33.06, 0.34, 21.77, 39.52, 0.48, 22, 0.2, 43, 3.6, 13, 58.06, 2.6}},
};

}  // namespace

const std::vector<CameraModeSpec>& all_canonical_camera_modes() {
    static const std::vector<CameraModeSpec> kModes = [] {
        std::vector<CameraModeSpec> out;
        for (const auto& r : kModeRows) {
            const double* v = r.v;
            // Filled by position, so row values must stay in the order of CameraModeSpec's
            // members; a swap would still compile.
            out.push_back({r.id, r.rig, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                           v[12], v[13]});
        }
        return out;
    }();
    return kModes;
}

CameraModeSpec canonical_camera_mode(std::string_view id) {
    const auto& all = all_canonical_camera_modes();
    for (const auto& m : all)
        if (m.id == id) return m;
    // Relies on "broadcast" being the first row; reordering the table would change the fallback.
    return all.front();
}

double camera_tracking_scale(double tracking_speed) { return 0.45 + 1.1 * (tracking_speed / 20.0); }

double resolve_camera_fov(const CameraModeSpec& mode, const CameraTuningSpec& tuning, double ball_speed_mps) {
    // At 18 m/s with dynamic zoom 10 the boost is 2.34, so a 26 degree mode with zoom 0 gives
    // 28.34. The boost stops at 5.
    const double boost = hold_upper_first(ball_speed_mps * 0.13 * (tuning.dynamic_zoom / 10.0), 0.0, 5.0);
    const double fov = mode.fov_deg - 0.95 * tuning.zoom + boost;
    return hold_upper_first(fov, 20.0, 68.0);
}

double near_wing_radar_clearance(double offset, double reach, double power_gain, double smooth_gain, double scale) {
    // Only the positive wing gets clearance. Leaving early also keeps a negative base out of
    // std::pow.
    if (offset <= 0.0) return 0.0;
    const double r = hold_upper_first(offset / std::fmax(reach, 1.0), 0.0, 1.0);
    double s = 0.0;
    if (r >= 1.0) {
        s = 1.0;
    } else if (r > 0.42) {
        // Smoothstep from 0 at r 0.42 to 1 at r 1, so the second term joins without a jump.
        const double f = (r - 0.42) / (1.0 - 0.42);
        s = f * f * (3.0 - 2.0 * f);
    }
    // With offset 14.5, reach 29, gains 8.6 and 2.6 and scale 1, r is 0.5, s about 0.052 and the
    // result about 3.18.
    return scale * (power_gain * std::pow(r, 1.5) + smooth_gain * s);
}

}  // namespace quor::jov
