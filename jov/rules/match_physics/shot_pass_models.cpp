/*
 * Estimates shot and pass outcomes with logistic models: each one sums weighted terms into
 * log-odds and turns the sum into a probability. Shot geometry (distance and goal angle) feeds the
 * open-play model, and the same distance function measures how far a pass moves the ball towards
 * goal. Inputs are clamped before they enter a curve, which keeps the logarithms and splines
 * within a bounded range. The functions keep no state, so they can be called in any order.
 */
#include "jov/rules/match_physics/shot_pass_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quor::jov {
namespace {

// Indexed by pass kind. Kind 0 is the baseline of the pass model, so only the other six have
// coefficients.
constexpr std::array<std::string_view, 7> kPassKindNames = {"simple", "high",  "launch", "smart",
                                                            "head",   "cross", "hand"};

double cube_pos(double u) {
    const double p = std::max(u, 0.0);
    return p * p * p;
}

/// The j-th (1-based) nonlinear restricted cubic spline term of v over k knots.
template <std::size_t K>
double rcs_term(double v, const std::array<double, K>& t, std::size_t j) {
    // Knots must ascend, and j runs from 1 to K - 2. The term is 0 up to knot j and becomes linear
    // past the last knot, because the two later cubes cancel the cubic growth.
    const double tj = t[j - 1];
    const double tk1 = t[K - 2];
    const double tk = t[K - 1];
    const double span = tk - t[0];
    return (cube_pos(v - tj) - cube_pos(v - tk1) * (tk - tj) / (tk - tk1) +
            cube_pos(v - tk) * (tk1 - tj) / (tk - tk1)) /
           (span * span);
}

double logistic(double l) { return 1.0 / (1.0 + std::exp(-l)); }

constexpr std::array<double, 4> kAngleKnots = {0.192, 0.275, 0.421, 0.895};
constexpr std::array<double, 5> kLengthKnots = {5.203, 11.663, 17.157, 24.65, 46.285};
constexpr std::array<double, 4> kSourceKnots = {0.12, 0.37, 0.58, 0.84};
constexpr std::array<double, 4> kTargetKnots = {0.17, 0.43, 0.65, 0.9};

/// Coefficients of the pass model, in the order of its terms.
struct PassCoefficients {
    double intercept, lc, rl1, rl2, rl3;
    std::array<double, 6> kind;
    std::array<double, 6> kind_lc;
    double lateral, backward, lateral_lc, backward_lc;
    double sx, rs1, rs2, tx, rt1, rt2;
    double target_in_box, progressive, cross_path, source_wide, target_wide, wide_in_box;
};

// Values are bound by position to the members of PassCoefficients. Nearly all are plain doubles,
// so a swapped pair would still compile and silently change every prediction.
constexpr PassCoefficients kPass{
    0.42531690574825337,
    0.17677377377177886,
    -1.1282346679062725,
    2.590073273738533,
    -1.75641277146409,
    {-3.228366810930065, -3.646467461866198, -3.0494677843824416, -1.1487425175634767,
     -2.6282231256518274, 1.7571573881956244},
    {0.05125054683055533, 0.060060245196051826, 0.04480872472747901, -0.036143042084216835,
     0.0062417440212840245, -0.019546202767147542},
    0.270694530964717,
    0.7937106168001927,
    -0.006743286366710413,
    -0.047738570068350465,
    2.8681155243964276,
    2.680406950930391,
    -12.13758304765368,
    -1.2999712307668363,
    -6.391475345066803,
    16.912707730246737,
    -0.20138402286157153,
    -0.1982582745091204,
    0.1468965871943653,
    -0.29715346139039694,
    -0.0035562811349166184,
    0.27502635238722234,
};

}  // namespace

double real_shot_distance_m(double x, double y, double goal_x) {
    const double dx = goal_x - x;
    return std::sqrt(dx * dx + y * y);
}

double real_goal_angle_rad(double x, double y, double goal_x) {
    // Difference between the bearings of the two posts. From 11 m straight in front it is 2 *
    // atan(3.66 / 11), about 0.642 rad. Using atan2 avoids a division by zero on the goal line.
    return std::abs(std::atan2(y + 3.66, goal_x - x) - std::atan2(y - 3.66, goal_x - x));
}

double real_xg_open_play(double distance_m, double angle_rad, bool header) {
    // Below 1 m the logarithm is set to 0, the value it has at 1 m, so it never turns negative or
    // infinite.
    const double ln_d = distance_m < 1.0 ? 0.0 : std::log(std::min(distance_m, 60.0));
    const double a = std::clamp(angle_rad, 0.0, std::numbers::pi);
    const double h = header ? 1.0 : 0.0;
    // A header costs a fixed amount plus one that grows with distance: at 10 m it lowers the
    // log-odds by 0.492 + 0.248 * 2.303, about 1.063.
    const double l = 1.1595494665305295 - 1.6531787215836944 * ln_d + 3.1961443047031817 * a -
                     1.2000061029102629 * rcs_term(a, kAngleKnots, 1) -
                     3.5038561149164966 * rcs_term(a, kAngleKnots, 2) - 0.49187704546476235 * h -
                     0.24809663545513563 * h * ln_d;
    return logistic(l);
}

double real_xg_open_play_at(double x, double y, bool header, double goal_x) {
    const double d = real_shot_distance_m(x, y, goal_x);
    const double a = std::min(real_goal_angle_rad(x, y, goal_x), std::numbers::pi);
    return real_xg_open_play(d, a, header);
}

double real_xg_free_kick(double distance_m) {
    // This constant is the curve's own value at 16 m, so there is no jump at the boundary.
    // Changing the coefficients below means recomputing it.
    if (distance_m < 16.0) return 0.14353748950214587;
    return 1.0 / (1.0 + std::exp(1.7306550954711846 * std::log(std::min(distance_m, 45.0)) -
                                 3.0121805055300817));
}

double real_pass_success(double from_x, double from_y, double to_x, double to_y, std::int32_t kind,
                         double pitch_length) {
    const double lp = pitch_length;
    const double dx = to_x - from_x;
    const double dy = to_y - from_y;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double lc = std::clamp(len, 0.5, 100.0);
    const double sx = std::clamp(from_x / lp, 0.0, 1.0);
    const double tx = std::clamp(to_x / lp, 0.0, 1.0);

    const double ady = std::abs(dy);
    // Backward means within 45 degrees of straight back, lateral covers what lies between that and
    // forward. The two exclude each other, and a zero-length pass is neither.
    const bool backward = dx < ady && ady <= -dx;
    const bool lateral = dx < ady && ady > -dx;
    const bool target_in_box = to_x >= lp - 16.5 && std::abs(to_y) <= 20.16;
    const bool source_wide = std::abs(from_y) > 20.16;
    const bool target_wide = std::abs(to_y) > 20.16;

    const double from_goal = real_shot_distance_m(from_x, from_y, lp);
    const double to_goal = real_shot_distance_m(to_x, to_y, lp);
    const int below_half = (from_x < lp / 2.0 ? 1 : 0) + (to_x < lp / 2.0 ? 1 : 0);
    // The gain needed depends on the halves touched. On a 105 m pitch, (40, 0) to (60, 0) gains 20
    // m against 15 and counts as progressive; (20, 0) to (40, 0) gains the same 20 m against 30
    // and does not.
    const double threshold = below_half == 2 ? 30.0 : below_half == 1 ? 15.0 : 10.0;
    const bool progressive = from_goal - to_goal >= threshold;

    bool cross_path = false;
    // The minimum length guards the division by len below.
    if (std::abs(from_y) > 18.16 && from_x >= lp - 25.0 && len >= 0.001) {
        const double ux = dx / len;
        const double uy = dy / len;
        // Walks the pass direction in 1 m steps for up to 45 m, regardless of where the pass ends.
        // With lp 105, a pass from (95, 30) to (95, 25) still counts, since step 10 reaches y =
        // 20.
        for (int i = 1; i <= 45; ++i) {
            const double px = from_x + ux * i;
            const double py = from_y + uy * i;
            if (px > lp) break;
            if (px >= lp - 16.5 && std::abs(py) <= 20.16) {
                cross_path = true;
                break;
            }
        }
    }

    std::array<double, 6> k{};
    // Kind 0 or less leaves all six at 0, the baseline; kinds above 6 share the last slot.
    if (kind >= 1) k[static_cast<std::size_t>(std::min(kind, 6) - 1)] = 1.0;
    const auto b = [](bool v) { return v ? 1.0 : 0.0; };

    double l = kPass.intercept;
    l += kPass.lc * lc;
    l += kPass.rl1 * rcs_term(lc, kLengthKnots, 1);
    l += kPass.rl2 * rcs_term(lc, kLengthKnots, 2);
    l += kPass.rl3 * rcs_term(lc, kLengthKnots, 3);
    for (std::size_t i = 0; i < 6; ++i) l += kPass.kind[i] * k[i];
    // Each kind also has its own length slope. For kind 1 at 40 m the shift against kind 0 is
    // -3.228 + 0.05125 * 40, about -1.18 log-odds.
    for (std::size_t i = 0; i < 6; ++i) l += kPass.kind_lc[i] * k[i] * lc;
    l += kPass.lateral * b(lateral);
    l += kPass.backward * b(backward);
    l += kPass.lateral_lc * b(lateral) * lc;
    l += kPass.backward_lc * b(backward) * lc;
    l += kPass.sx * sx;
    l += kPass.rs1 * rcs_term(sx, kSourceKnots, 1);
    l += kPass.rs2 * rcs_term(sx, kSourceKnots, 2);
    l += kPass.tx * tx;
    l += kPass.rt1 * rcs_term(tx, kTargetKnots, 1);
    l += kPass.rt2 * rcs_term(tx, kTargetKnots, 2);
    l += kPass.target_in_box * b(target_in_box);
    l += kPass.progressive * b(progressive);
    l += kPass.cross_path * b(cross_path);
    l += kPass.source_wide * b(source_wide);
    l += kPass.target_wide * b(target_wide);
    l += kPass.wide_in_box * b(source_wide) * b(target_in_box);
    return logistic(l);
}

std::string_view real_pass_kind_name(std::int32_t kind) {
    return kPassKindNames[static_cast<std::size_t>(std::clamp<std::int32_t>(kind, 0, 6))];
}

}  // namespace quor::jov
