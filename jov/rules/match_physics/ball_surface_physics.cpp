/*
 * Turns ids for a ball, a pitch, a weather and a shot kind into numbers by looking them up in
 * small constant tables and multiplying or adding the rows found. Unknown ids never fail: each
 * lookup starts from or ends at a default row. combine_ball_surface_physics_v2 settles the ids
 * first and takes its factors from the settled ones, so the ids it returns always match its
 * numbers. The shot, drag and bounce functions are pure formulas that do not call it; a caller
 * passes a bounce scale in itself.
 */
#include "jov/rules/match_physics/ball_surface_physics.h"

#include <algorithm>

#include "jov/rules/match_physics/match_environment.h"

namespace quor::jov {
namespace {

struct BallRow {
    std::string_view id;
    std::int32_t mass_grams;
    double kick_speed, air_drag, curve, bounce, roll_resistance;
};
// The first row is the fallback for unknown ids and has every scale at 1.0, so keep it first when
// adding balls.
constexpr std::array<BallRow, 5> kBalls = {{
    {"modern-match", 430, 1.0, 1.0, 1.0, 1.0, 1.0},
    {"retro-leather", 470, 0.96, 0.92, 0.82, 0.90, 1.08},
    {"futsal", 430, 0.94, 1.18, 0.86, 0.58, 1.22},
    {"training-light", 390, 1.05, 1.18, 1.18, 1.12, 0.94},
    {"power-heavy", 500, 0.93, 0.86, 0.76, 0.96, 1.06},
}};

struct PitchRow {
    std::string_view id;
    double bounce, roll_resistance, grip;
};
// The first row is the neutral starting point in the combine step, so its place matters as well.
constexpr std::array<PitchRow, 7> kPitches = {{
    {"pristine", 1.0, 1.0, 1.0},
    {"firm", 1.04, 0.94, 1.0},
    {"dry", 1.06, 0.96, 0.98},
    {"worn", 0.98, 1.04, 0.97},
    {"muddy", 0.92, 1.10, 0.95},
    {"muddy-heavy", 0.84, 1.20, 0.91},
    {"muddy-extreme", 0.72, 1.34, 0.86},
}};

struct ShotKindRow {
    std::string_view kind;
    double multiplier, gain;
};
constexpr std::array<ShotKindRow, 4> kShotKinds = {{
    {"chip", 0.42, 0.30}, {"power", 1.10, 0.45}, {"driven", 0.98, 0.45}, {"finesse", 0.76, 0.34}}};
// Kept outside the table because it is the starting row of the search: "normal", an empty kind and
// an unknown kind all end here.
constexpr ShotKindRow kNormalShot{"normal", 0.82, 0.48};

constexpr std::array<std::string_view, 3> kKeptModels = {"realistic", "legacy", "engine"};

const BallRow& ball_row(std::string_view id) {
    for (const BallRow& b : kBalls)
        if (b.id == id) return b;
    return kBalls[0];
}

}  // namespace

std::string normalize_ball_physics_id_v2(std::string_view id) { return std::string(ball_row(id).id); }

BallSurfaceCombinedPhysics combine_ball_surface_physics_v2(std::string_view ball_physics_id,
                                                           std::string_view pitch_condition,
                                                           std::string_view weather,
                                                           std::string_view physics_model) {
    BallSurfaceCombinedPhysics out;
    const BallRow& ball = ball_row(ball_physics_id);
    out.ball_physics_id = std::string(ball.id);
    out.pitch_condition = normalize_pitch_condition_env(pitch_condition);
    out.weather = normalize_weather_env(weather);
    // Any other model, including an empty one, leaves the record's default "v3-aero" in place. The
    // model is only recorded and changes none of the factors.
    if (std::find(kKeptModels.begin(), kKeptModels.end(), physics_model) != kKeptModels.end())
        out.physics_model = std::string(physics_model);
    out.mass_grams = ball.mass_grams;
    out.kick_speed_scale = ball.kick_speed;
    out.air_drag_scale = ball.air_drag;
    out.curve_scale = ball.curve;

    PitchRow pitch = kPitches[0];
    for (const PitchRow& p : kPitches)
        if (p.id == out.pitch_condition) pitch = p;
    // Only heavy rain alters the factors; every other weather multiplies by 1.0.
    const bool heavy_rain = out.weather == "rain-heavy";
    const double w_bounce = heavy_rain ? 0.96 : 1.0;
    const double w_roll = heavy_rain ? 1.06 : 1.0;
    const double w_grip = heavy_rain ? 0.985 : 1.0;
    // Ball, pitch and weather multiply, so their effects compound. "futsal" on "muddy" in
    // "rain-heavy" gives bounce 0.58 * 0.92 * 0.96, about 0.512, and roll resistance 1.22 * 1.10 *
    // 1.06, about 1.423. Grip has no ball factor: 0.95 * 0.985, about 0.936.
    out.bounce_scale = ball.bounce * pitch.bounce * w_bounce;
    out.roll_resistance_scale = ball.roll_resistance * pitch.roll_resistance * w_roll;
    out.grip_scale = pitch.grip * w_grip;
    return out;
}

double football_shot_speed_mps(double power01, double quality01, std::string_view shot_kind, bool power_boost) {
    ShotKindRow row = kNormalShot;
    for (const ShotKindRow& r : kShotKinds)
        if (r.kind == shot_kind) row = r;
    // The boost joins the base before the kind's factor, so it is scaled too. At power and quality
    // 0.5 a normal shot is 22 * (0.82 + 0.24) = 23.32 m/s, and 23.8 * 1.06, about 25.23, with the
    // boost.
    const double base = (power_boost ? 1.8 : 0.0) + 17.0 + 10.0 * std::clamp(power01, 0.0, 1.0);
    return base * (row.multiplier + row.gain * std::clamp(quality01, 0.0, 1.0));
}

// The floor of 0.15 prevents division by zero. The 0.9 cap holds up to about 7.67 m/s; at 20 m/s
// the result is 0.32 + 0.066 = 0.386.
double football_ground_roll_drag(double speed_mps) {
    return std::min(6.4 / std::max(speed_mps, 0.15) + 0.066, 0.9);
}

// The speed lost is the smaller of 2/7 of the planar speed and a friction loss that grows with the
// impact. At planar 10 and bounce scale 1, a normal speed of 2 loses 1.302 and keeps about 0.87,
// while 5 would lose 3.255, is capped at 2.857 and keeps 5/7. A zero or negative normal speed
// keeps everything.
double football_ground_bounce_planar_damping(double normal_speed_mps, double planar_speed_mps, double bounce_scale) {
    const double p = std::max(planar_speed_mps, 0.0001);
    const double friction_loss = std::max(normal_speed_mps, 0.0) * 0.42 * (1.0 + 0.55 * bounce_scale);
    return 1.0 - std::min(p * 2.0 / 7.0, friction_loss) / p;
}

// The static is built on the first call and lives until the program ends, so callers may hold the
// reference. The values have no names, so their positions must not shift.
const CanonicalFootballPhysics& canonical_football_physics() {
    static const CanonicalFootballPhysics record{{13.5, 0.12, 0.01, 0.15, 0.15, 0.55, 0.5, 0.5, 0.42, 6.4, 1.02,
                                                  6.35, 3.65, 0.3, 1.025, 1.07, 11.45, 24.5, 26.5, 25.0}};
    return record;
}

}  // namespace quor::jov
