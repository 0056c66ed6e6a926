/*
 * Runs the demo match by changing one simulator object in place: 22 player slots, the ball, a few
 * timers and the overlay counters. Play goes forward through step(), which flies the ball, judges
 * goals and walls, finds who has the ball, moves the players towards fresh targets and lets the
 * owner shoot or pass. A goal or the pause after it ends the step early, so the later stages are
 * skipped then. Pitch sizes, speeds and ranges come from one of two constant tables picked by the
 * arena mode. Chance comes from rand01() alone, so adding, dropping or reordering a draw changes
 * the rest of a match played from the same seed.
 */
#include "jov/match/tactics_simulator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/vec_ops.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/goal_line.h"

namespace quor::jov {
namespace {

// Constants of one arena mode (cage 5v5 or stadium 11v11).
struct ArenaConstants {
    int per_side;
    float half_length, half_width;
    float goal_half_width, crossbar;
    // The end wall stands slightly inside the goal line (20.9 against 21.0 in the cage, 52.1
    // against 52.5 in the stadium), which is why step() has to exempt the goal mouth from the wall
    // bounce.
    float wall_x, wall_z, wall_restitution;
    // Reach on the ground at which a player takes the ball. step() also caps every reach at 1.65,
    // so the keeper values 1.85 and 2.15 both act as 1.65.
    float claim_keeper, claim_outfield;
    float block_x_factor, block_x_cap, block_z_factor, block_z_cap;
    // Shrinks the mentality and pressing shifts, which are written in stadium metres: a 7.5 m line
    // shift becomes 2.85 m in the cage at 0.38.
    float mentality_scale;
    float keeper_base_x, keeper_advance_cap, keeper_z_cap;
    float sway_x, sway_z;
    float shooting_range;
    // Full width of the random aim across the goal. The cage value aims up to 2.4675 m either
    // side, outside the 2.1 m posts, while the stadium value reaches 3.1476 m, inside 3.66 m.
    float aim_spread, aim_height_span;
    float shot_speed_base, shot_speed_span, shot_loft_base, shot_loft_span;
    float shot_cooldown_base;
    float pass_min, pass_max, pass_ideal, pass_lead;
    float pass_speed_k, pass_speed_b, pass_speed_lo, pass_speed_hi;
    float pass_lockout, pass_cooldown_base;
};

// Values are matched to the fields by position alone, and nearly all are floats, so a field added
// or moved in the struct must be added or moved at the same place in both tables or the later
// values shift without a compile error.
constexpr ArenaConstants kCageArena{5,     21.0f,  11.5f,  2.1f,  2.1f,  20.9f, 11.35f, 0.8f,  1.85f, 1.45f,
                                    0.42f, 8.5f,   0.34f,  4.0f,  0.38f, 19.0f, 2.5f,   2.4f,  1.1f,  1.0f,
                                    14.5f, 4.935f, 0.9f,   18.5f, 5.5f,  2.4f,  2.2f,   0.32f, 4.0f,  22.0f,
                                    10.0f, 0.28f,  0.55f,  10.5f, 11.5f, 20.5f, 0.32f,  0.28f};
constexpr ArenaConstants kStadiumArena{11,    52.5f,   34.0f, 3.66f, 2.55f, 52.1f, 33.4f, 0.65f, 2.15f, 1.55f,
                                       0.48f, 22.0f,   0.34f, 11.0f, 1.0f,  49.0f, 6.0f,  4.2f,  2.1f,  1.9f,
                                       27.0f, 6.2952f, 1.15f, 23.0f, 7.5f,  3.8f,  3.4f,  0.45f, 8.0f,  42.0f,
                                       20.0f, 0.35f,   0.45f, 12.5f, 14.0f, 26.0f, 0.40f, 0.38f};

// Other code here tests `arena_mode == 1` directly for the cage, so a new mode needs those tests
// changed along with this one.
const ArenaConstants& arena_of(std::uint8_t mode) { return mode == 1 ? kCageArena : kStadiumArena; }

// Written for the home side, which defends -x. The column is the player's slot: 0 is the
// goalkeeper, and slot 10 is also the stadium set piece taker, so reordering a row changes who
// takes the kick.
constexpr float kFormationSpots[4][11][2] = {
    {{-48.5f, 0}, {-31, -21}, {-33.5f, -7.5f}, {-33.5f, 7.5f}, {-31, 21}, {-14, 0}, {-6.5f, -12.5f}, {-6.5f, 12.5f},
     {14, -21}, {18, 0}, {14, 21}},
    {{-48.5f, 0}, {-32, -20.5f}, {-34, -7}, {-34, 7}, {-32, 20.5f}, {-10, -22}, {-12, -7.5f}, {-12, 7.5f}, {-10, 22},
     {15.5f, -7}, {15.5f, 7}},
    {{-48.5f, 0}, {-34, -14.5f}, {-35.5f, 0}, {-34, 14.5f}, {-9, -25}, {-15, -8}, {-15, 8}, {-2, 0}, {-9, 25},
     {17, -8.5f}, {17, 8.5f}},
    {{-48.5f, 0}, {-31.5f, -20.5f}, {-34, -7.5f}, {-34, 7.5f}, {-31.5f, 20.5f}, {-16.5f, -8.5f}, {-16.5f, 8.5f},
     {4, -19.5f}, {5.5f, 0}, {4, 19.5f}, {19.5f, 0}},
};

// Uses the same formation numbers as the stadium table, with five slots a side. Slot 4 is the cage
// set piece taker.
constexpr float kCageSpots[4][5][2] = {
    {{-18.6f, 0}, {-10.8f, 0}, {1.5f, -6.5f}, {1.5f, 6.5f}, {10.5f, 0}},
    {{-18.6f, 0}, {-10.5f, -5.8f}, {-10.5f, 5.8f}, {-1.5f, 0}, {9.5f, 0}},
    {{-18.6f, 0}, {-12, 0}, {-2, -7.2f}, {-2, 7.2f}, {9, 0}},
    {{-18.6f, 0}, {-11, -4.8f}, {-11, 4.8f}, {4.5f, -5.2f}, {4.5f, 5.2f}},
};

struct MentalityRow {
    std::string_view label;
    // Metres towards the opponent at stadium scale; step() multiplies by mentality_scale and by
    // the side's direction.
    float line_shift;
    float press_bonus;
    float fatigue_extra;  // a negative table value counts as 0
};
constexpr MentalityRow kMentalityRows[4] = {
    {"Park The Bus", -11.0f, -0.25f, 0.0f},
    {"Balanced", 0.0f, 0.0f, 0.0f},
    {"Gegenpress", 7.5f, 0.25f, 0.6f},
    {"All-Out Attack", 14.0f, 0.35f, 0.84f},
};

constexpr std::string_view kFormationLabels[4] = {"4-3-3 Attack", "4-4-2 Classic", "3-5-2 Wingbacks", "4-2-3-1 Pressing"};

struct PresetRow {
    std::uint8_t formation;
    std::uint8_t mentality;
    float tempo;
    float press;
    std::string_view en;
    std::string_view tr;
};
// Rows are indexed by preset number, and the first two columns index the formation and mentality
// tables, so both must stay within 0..3.
constexpr PresetRow kPresetRows[4] = {
    {0, 2, 1.20f, 0.88f, "High Press 4-3-3", "Yüksek Pres 4-3-3"},
    {1, 1, 1.12f, 0.48f, "Counter-Attack 4-4-2", "Kontra Atak 4-4-2"},
    {2, 3, 1.25f, 0.82f, "Total Football 3-5-2", "Total Futbol 3-5-2"},
    {3, 0, 0.88f, 0.30f, "Fortress Block 4-2-3-1", "Kale Savunması 4-2-3-1"},
};

constexpr std::string_view kSetPieceLabels[3] = {"Penalty Kick (11m)", "Free Kick (Magnus Curve)", "Corner Kick Cross"};

// Headings are measured as atan2(x, z), so 0 faces +z and plus a quarter turn faces +x, the way
// the home side attacks.
constexpr float kHalfPi = 1.5707964f;
// Spot for the slots that sit out cage mode, 20 m below the ground. step() skips those slots, so
// they stay here until players are placed again.
constexpr Vec3 kParkedSpot{0.0f, -20.0f, 0.0f};

// Ignores height, so a ball high above a player still counts as near; the claim test in step()
// checks the height separately.
float ground_dist(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The away side starts at 11 whatever the team size, so the active indices have a gap in cage
// mode: 0..4 and 11..15.
bool is_active_index(int i, int per_side) { return (i >= 0 && i < per_side) || (i >= 11 && i < 11 + per_side); }

}  // namespace

std::string_view jov_arena_mode_label(std::uint8_t mode, bool turkish) {
    if (mode == 1) return turkish ? "Halı Saha 5v5 (Kafes Rebound)" : "Halı Saha 5v5 (Cage Rebound)";
    return turkish ? "Stadyum 11v11 (FIFA)" : "Stadium 11v11 (FIFA)";
}
std::string_view jov_formation_label(std::uint8_t formation) { return kFormationLabels[formation > 3 ? 0 : formation]; }
// An unknown mentality reads as Balanced, in line with the line shift, press bonus and extra
// fatigue of 0 that it gets elsewhere.
std::string_view jov_mentality_label(std::uint8_t mentality) { return kMentalityRows[mentality > 3 ? 1 : mentality].label; }
std::string_view jov_tactical_preset_label(std::uint8_t preset, bool turkish) {
    if (preset > 3) return "High Press 4-3-3";
    return turkish ? kPresetRows[preset].tr : kPresetRows[preset].en;
}
// An unknown kind is named a penalty because trigger_set_piece() stages a penalty for it.
std::string_view jov_set_piece_label(std::uint8_t kind) { return kind > 2 ? "Penalty Kick" : kSetPieceLabels[kind]; }
float jov_mentality_line_shift_m(std::uint8_t mentality) { return mentality > 3 ? 0.0f : kMentalityRows[mentality].line_shift; }
float jov_mentality_press_bonus(std::uint8_t mentality) { return mentality > 3 ? 0.0f : kMentalityRows[mentality].press_bonus; }

// Away spots turn both x and z round, a half turn about the centre, so a left-sided player stays
// on his own side's left. Slot 1 of formation 0 is (-31, -21) for home and (31, 21) for away.
std::array<Vec3, 11> jov_formation_anchors(std::uint8_t formation, bool home) {
    const auto& spots = kFormationSpots[formation > 3 ? 3 : formation];
    const float s = home ? 1.0f : -1.0f;
    std::array<Vec3, 11> out{};
    for (std::size_t i = 0; i < 11; ++i) out[i] = Vec3{s * spots[i][0], 0.0f, s * spots[i][1]};
    return out;
}

std::array<Vec3, 5> jov_5v5_anchors(std::uint8_t formation, bool home) {
    const auto& spots = kCageSpots[formation > 3 ? 0 : formation];
    const float s = home ? 1.0f : -1.0f;
    std::array<Vec3, 5> out{};
    for (std::size_t i = 0; i < 5; ++i) out[i] = Vec3{s * spots[i][0], 0.0f, s * spots[i][1]};
    return out;
}

// The arena mode is still its default 0 here, so the match starts as a stadium one. After changing
// the mode, call place_formation_players() or reset_kickoff(): step() does not park or bring back
// players, nor update player_count.
JovTacticsSimulator::JovTacticsSimulator() {
    frame.ball_position = Vec3{0.0f, 0.22f, 0.0f};
    frame.ball_velocity = Vec3{5.5f, 0.0f, 1.8f};
    analytics.reset();
    stamina.fill(1.0f);
    place_formation_players();
}

// Changes the score alone: unlike a goal found in step(), it starts no pause and marks no shot in
// the analytics.
void JovTacticsSimulator::count_goal(bool home) {
    if (home) {
        frame.home_score = score_after_goal(frame.home_score);
    } else {
        frame.away_score = score_after_goal(frame.away_score);
    }
}

void JovTacticsSimulator::reset_kickoff(std::uint8_t home_score, std::uint8_t away_score) {
    frame.home_score = home_score;
    frame.away_score = away_score;
    frame.ball_position = Vec3{0.0f, 0.22f, 0.0f};
    frame.ball_velocity = Vec3{5.5f, 0.0f, 1.8f};
    ball_spin = Vec3{};
    // The first owner has to hold the ball this long, in match seconds, before he may shoot or
    // pass.
    action_cooldown = 0.25f;
    goal_pause = 0.0f;
    last_kicker = -1;
    // With no lockout running, the kick point left from before has no effect, so it needs no
    // reset.
    kick_lockout = 0.0f;
    overlay.carrier = -1;
    overlay.pass_target = -1;
    overlay.kick_line_visible = false;
    overlay.kick_is_shot = false;
    overlay.home_passes = overlay.away_passes = overlay.home_shots = overlay.away_shots = 0;
    overlay.cage_rebounds = 0;
    analytics.reset();
    stamina.fill(1.0f);
    place_formation_players();
}

float JovTacticsSimulator::rand01() {
    rng_state = xorshift32_step(rng_state);
    // Keeping 24 bits matters: a float holds every such integer exactly, so the largest result is
    // 16777215/16777216 and never rounds up to 1. Low bits of 0x800000 give 0.5.
    return static_cast<float>(rng_state & 0xFFFFFFu) / 16777216.0f;
}

void JovTacticsSimulator::set_custom_formation_from_norm(bool home, const std::vector<Vec2>& points) {
    if (points.empty()) return;
    auto& slots = home ? home_custom : away_custom;
    // Starts from the table formation so that slots without a point still get a sensible spot.
    // They are copied now, so a later change of formation does not move them while the painting is
    // active.
    slots = jov_formation_anchors(home ? home_formation : away_formation, home);
    const float s = home ? 1.0f : -1.0f;
    const std::size_t n = std::min<std::size_t>(points.size(), 11);
    for (std::size_t k = 0; k < n; ++k) {
        // The clamps keep painted spots within 45.08 m of the centre in x and 27.28 m in z. An x
        // of 0.25 becomes -24.5 for home and, after the turn by s, 24.5 for away.
        const float x = (clamp_non_finite_low_f(points[k].x, 0.04f, 0.96f) - 0.5f) * 98.0f;
        const float z = (clamp_non_finite_low_f(points[k].y, 0.06f, 0.94f) - 0.5f) * 62.0f;
        slots[k] = Vec3{s * x, 0.0f, s * z};
    }
    (home ? home_custom_active : away_custom_active) = true;
}

// The painted spots stay stored and are merely ignored; painting again rebuilds them from the
// table.
void JovTacticsSimulator::clear_custom_formation(bool home) { (home ? home_custom_active : away_custom_active) = false; }

namespace {
// Formation spot of a side's slot under the current mode, formation and custom painting.
Vec3 simulator_anchor(const JovTacticsSimulator& sim, bool home, std::size_t slot) {
    const bool custom = home ? sim.home_custom_active : sim.away_custom_active;
    const auto& painted = home ? sim.home_custom : sim.away_custom;
    const std::uint8_t formation = home ? sim.home_formation : sim.away_formation;
    if (sim.arena_mode == 1) {
        // Painted spots are held in stadium metres over a half box of 49 by 31 and are shrunk to
        // 20 by 10.5 for the cage: (24.5, 15.5) becomes (10, 5.25).
        if (custom) return Vec3{painted[slot].x * 20.0f / 49.0f, 0.0f, painted[slot].z * 10.5f / 31.0f};
        return jov_5v5_anchors(formation, home)[slot];
    }
    if (custom) return painted[slot];
    return jov_formation_anchors(formation, home)[slot];
}
}  // namespace

// Also stops the players and takes the ball from them, but leaves ball, stamina and score alone.
// Callers that want a special spot for someone must set it after this call.
void JovTacticsSimulator::place_formation_players() {
    const int n = arena_of(arena_mode).per_side;
    for (std::size_t s = 0; s < 11; ++s) {
        for (const bool home : {true, false}) {
            const std::size_t i = home ? s : 11 + s;
            JovPlayerPose& p = frame.players[i];
            p.team = home ? 0 : 1;
            p.shirt = static_cast<std::uint8_t>(s + 1);
            // The slot is checked before the anchor is asked for, because in cage mode the table
            // formation has five entries and a higher slot would read past its end.
            p.position = static_cast<int>(s) < n ? simulator_anchor(*this, home, s) : kParkedSpot;
            p.heading = home ? kHalfPi : -kHalfPi;
            p.speed = 0.0f;
            p.has_ball = false;
            velocities[i] = Vec3{};
        }
    }
    // This is the total over both sides, 10 or 22, not an upper bound for indices: in cage mode
    // the away players still sit at 11..15.
    frame.player_count = static_cast<std::uint8_t>(2 * n);
}

// Parked players are left out, as they never tire and would lift the mean.
float JovTacticsSimulator::team_avg_stamina_pct(bool home) const {
    const int n = arena_of(arena_mode).per_side;
    const int first = home ? 0 : 11;
    float sum = 0.0f;
    for (int i = first; i < first + n; ++i) sum += stamina[static_cast<std::size_t>(i)];
    return clamp_non_finite_low_f(sum / static_cast<float>(n) * 100.0f, 0.0f, 100.0f);
}

void JovTacticsSimulator::restore_fresh_subs() { stamina.fill(1.0f); }

// The lockout and kick point together keep players from claiming the ball until it has left the
// spot or 0.25 match seconds have run.
void JovTacticsSimulator::launch_ball(Vec3 position, Vec3 velocity, Vec3 spin) {
    frame.ball_position = position;
    frame.ball_velocity = velocity;
    ball_spin = spin;
    // Without this the running pause would hold the ball still and then put it back on the centre
    // spot.
    goal_pause = 0.0f;
    kick_lockout = 0.25f;
    kick_point = position;
    overlay.carrier = -1;
}

// Players are not moved at once; they run to the new spots over the next steps, since anchors are
// looked up afresh there. A painted formation keeps priority over the one set here until it is
// cleared.
void JovTacticsSimulator::apply_tactical_preset(bool home, std::uint8_t preset) {
    if (preset > 3) return;
    const PresetRow& row = kPresetRows[preset];
    (home ? home_formation : away_formation) = row.formation;
    (home ? home_mentality : away_mentality) = row.mentality;
    tempo = row.tempo;
    press_intensity = row.press;
}

// Places both sides first, then overrides the taker and, for shots, the defending keeper. No time
// passes: the ball is given its velocity here and starts to fly on the next step().
JovMatchFrame JovTacticsSimulator::trigger_set_piece(std::uint8_t kind, bool home) {
    const ArenaConstants& a = arena_of(arena_mode);
    const bool cage = arena_mode == 1;
    const float s = home ? 1.0f : -1.0f;
    const int taker = cage ? (home ? 4 : 15) : (home ? 10 : 21);
    // The goalkeeper of the side defending the kick.
    const int keeper = home ? 11 : 0;
    place_formation_players();
    goal_pause = 0.0f;
    last_kicker = taker;
    kick_lockout = 0.55f;
    JovPlayerPose& t = frame.players[static_cast<std::size_t>(taker)];
    JovPlayerPose& k = frame.players[static_cast<std::size_t>(keeper)];
    const float L = a.half_length, W = a.half_width;
    if (kind == static_cast<std::uint8_t>(JovSetPieceKind::FreeKick)) {
        const float F = cage ? 11.5f : 29.5f, Z = cage ? -3.2f : -6.5f;
        frame.ball_position = Vec3{s * F, 0.22f, Z};
        t.position = Vec3{s * (F - 1.8f), 0.0f, Z - 0.6f};
        k.position = Vec3{s * (L - 1.5f), 0.0f, cage ? 0.7f : 1.4f};
        frame.ball_velocity = Vec3{s * (cage ? 20.5f : 25.5f), cage ? 4.4f : 6.2f, cage ? 3.8f : 5.8f};
        // The spin's sign follows the side so that the bend, which goes with -spin.y * velocity.x,
        // is towards +z for both. In the stadium that is 0.065 * 9.5 * 25.5, about 15.7 m/s² at
        // the start.
        ball_spin = Vec3{0.0f, -9.5f * s, 0.0f};
        // Just the end of the drawn line; the flight follows from velocity and spin and is not
        // steered to this point.
        overlay.kick_to = Vec3{s * L, 1.5f, cage ? 1.0f : 1.8f};
        overlay.kick_is_shot = true;
        (home ? overlay.home_shots : overlay.away_shots) += 1;
        analytics.record_shot(home, frame.ball_position, frame.clock, L, a.goal_half_width);
    } else if (kind == static_cast<std::uint8_t>(JovSetPieceKind::Corner)) {
        // Starts inside both walls (51.7 and 33.0 in the stadium, against 52.1 and 33.4), so the
        // first step does not count a wall hit before the ball has travelled.
        frame.ball_position = Vec3{s * (L - 0.8f), 0.22f, W - 1.0f};
        t.position = Vec3{s * (L - 0.5f), 0.0f, W - 0.4f};
        frame.ball_velocity = Vec3{-s * (cage ? 4.2f : 6.4f), cage ? 6.2f : 9.8f, cage ? -13.5f : -19.5f};
        ball_spin = Vec3{0.0f, 6.5f * s, 0.0f};
        overlay.kick_to = Vec3{s * (cage ? 15.5f : 43.0f), 1.6f, 0.0f};
        overlay.kick_is_shot = false;
        (home ? overlay.home_passes : overlay.away_passes) += 1;
    } else {
        // Penalty (also any unknown kind).
        const float P = cage ? 15.0f : 41.5f;
        frame.ball_position = Vec3{s * P, 0.22f, 0.0f};
        t.position = Vec3{s * (P - 2.0f), 0.0f, 0.0f};
        k.position = Vec3{s * (L - 1.1f), 0.0f, 0.0f};
        // Two named draws keep their order fixed: the first picks the side of the goal, the second
        // how wide. With r1 = 0.3 and r2 = 0.5 in the stadium m is -2.65. The width stays within
        // 2.2..3.1 there and 1.1..1.75 in the cage, inside the posts.
        const float r1 = rand01();
        const float r2 = rand01();
        const float magnitude = cage ? 1.1f + 0.65f * r2 : 2.2f + 0.9f * r2;
        const float m = r1 <= 0.5f ? -magnitude : magnitude;
        frame.ball_velocity = Vec3{s * (cage ? 21.5f : 27.5f), cage ? 2.6f : 3.6f, 2.1f * m};
        ball_spin = Vec3{0.0f, -1.6f * m, 0.0f};
        overlay.kick_to = Vec3{s * L, 1.3f, m};
        overlay.kick_is_shot = true;
        (home ? overlay.home_shots : overlay.away_shots) += 1;
        analytics.record_shot(home, Vec3{frame.ball_position.x, frame.ball_position.y, 0.0f}, frame.clock, L,
                              a.goal_half_width);
    }
    // Shows the taker with the ball in the returned frame. The next step that reaches the
    // possession stage sets both has_ball and the carrier again, and the lockout keeps the taker
    // from claiming his own kick.
    t.has_ball = true;
    kick_point = frame.ball_position;
    overlay.kick_from = frame.ball_position;
    overlay.kick_line_visible = true;
    overlay.carrier = taker;
    return frame;
}

JovSimStepResult JovTacticsSimulator::step(float dt) {
    using quor::detail::cross;
    const ArenaConstants& a = arena_of(arena_mode);
    const int n = a.per_side;
    const float L = a.half_length, W = a.half_width;
    JovSimStepResult result;

    // The steps run in this order because each takes the ball and players as the one before left them: a goal
    // is judged on the flight just stepped, possession on the ball the walls sent back, and decisions on the
    // positions just moved.
    // Time.
    const float h = clamp_non_finite_low_f(dt, 0.001f, 0.05f) * clamp_non_finite_low_f(tempo, 0.25f, 2.5f);
    frame.clock += static_cast<double>(h);
    if (kick_lockout > 0.0f) kick_lockout = std::max(0.0f, kick_lockout - h);

    Vec3& ball = frame.ball_position;
    Vec3& bv = frame.ball_velocity;
    // Copies the state at the moment of leaving, so it must come after the last change. All
    // returns of step() go through it.
    auto finish = [&]() {
        result.frame = frame;
        result.overlay = overlay;
        return result;
    };

    // Pause after a goal.
    if (goal_pause > 0.0f) {
        // Held to exactly 0, which makes the equality test below reliable and lets the restart run
        // once.
        goal_pause = std::max(0.0f, goal_pause - h);
        if (goal_pause == 0.0f) {
            ball = Vec3{0.0f, 0.22f, 0.0f};
            bv.x = rand01() > 0.5f ? 6.5f : -6.5f;
            bv.y = 0.0f;
            bv.z = (rand01() - 0.5f) * 5.0f;
            ball_spin = Vec3{};
            overlay.kick_line_visible = false;
            overlay.kick_is_shot = false;
        }
        // Players, ball flight and analytics stand still during the pause, and also on the step
        // that ends it. Players are not put back on their spots; they run there from where they
        // stood.
        return finish();
    }

    // Ball flight or roll.
    if (ball.y > 0.23f || bv.y > 0.01f) {
        bv.y += -9.81f * h;
        // Sideways push from spin, at right angles to both spin and velocity. It uses the velocity
        // after gravity, and spin fades on the ground but not in the air.
        const Vec3 curl = cross(ball_spin, bv);
        const float keep = 1.0f - 0.16f * h;
        bv = Vec3{(bv.x + 0.065f * h * curl.x) * keep, (bv.y + 0.065f * h * curl.y) * keep,
                  (bv.z + 0.065f * h * curl.z) * keep};
    } else {
        const float roll = std::max(0.0f, 1.0f - 1.35f * h);
        bv.x *= roll;
        bv.z *= roll;
        const float spin_keep = std::max(0.0f, 1.0f - 2.2f * h);
        ball_spin = Vec3{ball_spin.x * spin_keep, ball_spin.y * spin_keep, ball_spin.z * spin_keep};
    }
    const Vec3 ball_before = ball;
    ball = Vec3{ball.x + bv.x * h, ball.y + bv.y * h, ball.z + bv.z * h};
    if (ball.y < 0.22f) {
        ball.y = 0.22f;
        // A landing faster than 1.1 m/s bounces back at 54 per cent, so -4 becomes 2.16. Slower
        // ones stop dead, or the ball would keep making ever smaller hops and never start to roll.
        bv.y = bv.y < -1.1f ? -0.54f * bv.y : 0.0f;
    }

    // Goal: the ball crossed a goal line from the field during this step, between the posts and
    // under the bar where it crossed (the same goals at any frame rate).
    const GoalLineCrossing line = goal_line_crossing(ball_before, ball, L);
    if (line.end != 0 && std::fabs(line.z) < a.goal_half_width && line.y < a.crossbar) {
        // Decided by the end alone, +x being the goal home attacks, so a ball put into one's own
        // goal counts for the other side.
        const bool home_scored = line.end > 0;
        if (home_scored) {
            frame.home_score = score_after_goal(frame.home_score);
            result.goal_team = 0;
        } else {
            frame.away_score = score_after_goal(frame.away_score);
            result.goal_team = 1;
        }
        analytics.mark_last_shot_goal(home_scored);
        // The pause holds the ball where this leaves it, at most 1.5 m behind the line.
        ball.x = clamp_non_finite_low_f(ball.x, -(L + 1.5f), L + 1.5f);
        bv = Vec3{bv.x * 0.18f, bv.y * 0.18f, bv.z * 0.18f};
        goal_pause = 1.6f;
        overlay.kick_is_shot = false;
        return finish();
    }

    // Walls. The end walls leave the goal mouth open: a ball between the wall and the goal line,
    // between the posts and under the bar, is on its way into the goal.
    bool wall_contact = false;
    // Without this a stadium shot would bounce at 52.1, 0.4 m short of the line, and never score.
    // A ball already past L is not in the mouth: it missed the goal and is sent back.
    const bool in_goal_mouth =
        std::fabs(ball.x) <= L && std::fabs(ball.z) < a.goal_half_width && ball.y < a.crossbar;
    if (std::fabs(ball.x) > a.wall_x && !in_goal_mouth) {
        const float side = ball.x > 0.0f ? 1.0f : -1.0f;
        ball.x = side * a.wall_x;
        // Forces the direction inwards instead of flipping the sign, so a ball already coming back
        // is not sent out again. An outward 20 m/s returns at 13 in the stadium.
        bv.x = -side * std::fabs(bv.x) * a.wall_restitution;
        overlay.kick_is_shot = false;
        wall_contact = true;
    }
    if (std::fabs(ball.z) > a.wall_z) {
        const float side = ball.z > 0.0f ? 1.0f : -1.0f;
        ball.z = side * a.wall_z;
        bv.z = -side * std::fabs(bv.z) * a.wall_restitution;
        wall_contact = true;
    }
    if (wall_contact && arena_mode == 1) {
        // Counts once a step, even when the ball hits an end wall and a side wall together in a
        // corner.
        overlay.cage_rebounds += 1;
        result.rebound_event = true;
        ball_spin.y += (rand01() - 0.5f) * 3.5f;
    }

    // Possession and chasers. While the kick lockout runs, a ball still near its kick point belongs to
    // nobody: the kicker is locked out and whoever pressed him cannot take it off his foot.
    const bool near_kick_point = ground_dist(ball, kick_point) < kKickClearanceM;
    int owner = -1;
    float owner_dist = 0.0f;
    int home_chaser = -1, away_chaser = -1;
    float home_chase_dist = 0.0f, away_chase_dist = 0.0f;
    for (int i = 0; i < 22; ++i) {
        if (!is_active_index(i, n)) continue;
        const Vec3 p = frame.players[static_cast<std::size_t>(i)].position;
        const float d = ground_dist(p, ball);
        const bool keeper = i == 0 || i == 11;
        const bool locked = kick_lockout > 0.0f && (i == last_kicker || near_kick_point);
        // Keepers reach higher than outfield players. During the lockout the last kicker is barred
        // wherever the ball is, the others just near the kick point.
        const bool claimant = d < (keeper ? a.claim_keeper : a.claim_outfield) && ball.y < (keeper ? 2.2f : 1.65f) && !locked;
        // The strict comparison gives a tie to the lower index.
        if (claimant && d < 1.65f && (owner < 0 || d < owner_dist)) {
            owner = i;
            owner_dist = d;
        }
        // The nearest outfield player of each side chases even if he may not claim the ball yet,
        // while keepers are left out so they stay by their goals.
        if (!keeper) {
            if (i < 11) {
                if (home_chaser < 0 || d < home_chase_dist) {
                    home_chaser = i;
                    home_chase_dist = d;
                }
            } else if (away_chaser < 0 || d < away_chase_dist) {
                away_chaser = i;
                away_chase_dist = d;
            }
        }
    }

    // Targets.
    const float shift_x = clamp_non_finite_low_f(ball.x * a.block_x_factor, -a.block_x_cap, a.block_x_cap);
    const float shift_z = clamp_non_finite_low_f(ball.z * a.block_z_factor, -a.block_z_cap, a.block_z_cap);
    std::array<Vec3, 22> targets{};
    for (int i = 0; i < 22; ++i) {
        if (!is_active_index(i, n)) continue;
        const bool home = i < 11;
        const std::size_t slot = static_cast<std::size_t>(home ? i : i - 11);
        Vec3 t;
        if (slot == 0) {
            // The keeper comes off his line as the ball moves away. For the stadium home keeper, a
            // ball on his goal line gives x = -49, one at the centre -43.75, and from x = 7.5
            // onwards the cap holds him at -43.
            const float x = home ? -a.keeper_base_x + clamp_non_finite_low_f((L + ball.x) * 0.1f, 0.0f, a.keeper_advance_cap)
                                 : a.keeper_base_x - clamp_non_finite_low_f((L - ball.x) * 0.1f, 0.0f, a.keeper_advance_cap);
            t = Vec3{x, 0.0f, clamp_non_finite_low_f(ball.z * 0.42f, -a.keeper_z_cap, a.keeper_z_cap)};
        } else if (i == home_chaser || i == away_chaser) {
            // Runs to where the ball will be in 0.18 s. This also drives the dribble: the owner's
            // ball was set ahead of him with forward speed, so his target lies in front of him.
            t = Vec3{ball.x + 0.18f * bv.x, 0.0f, ball.z + 0.18f * bv.z};
        } else {
            const std::uint8_t mentality = home ? home_mentality : away_mentality;
            const float side = home ? 1.0f : -1.0f;
            // Turns pressing into a push of -5 to 5 m. Gegenpress with an intensity of 0.65 sums
            // to 0.9 and gives 4 m, so the line moves 7.5 + 0.65 * 4 = 10.1 m in the stadium.
            const float press_push =
                (clamp_non_finite_low_f(jov_mentality_press_bonus(mentality) + press_intensity, 0.0f, 1.0f) - 0.5f) * 10.0f;
            const Vec3 anchor = simulator_anchor(*this, home, slot);
            float x = anchor.x + shift_x +
                      side * a.mentality_scale * (jov_mentality_line_shift_m(mentality) + 0.65f * press_push);
            float z = anchor.z + shift_z;
            x = clamp_non_finite_low_f(x, -(L - 2.5f), L - 2.5f);
            z = clamp_non_finite_low_f(z, -(W - 1.2f), W - 1.2f);
            // The sway comes from the clock and the index, not from rand01(), so it uses up no
            // random draws and players do not sway in step. It is added after the clamps; the
            // position clamp below still keeps players on the pitch.
            const float phase = static_cast<float>(i) * 1.13f + static_cast<float>(frame.clock) * 0.95f;
            x += a.sway_x * std::sin(phase);
            z += a.sway_z * std::cos(0.8f * phase);
            t = Vec3{x, 0.0f, z};
        }
        targets[static_cast<std::size_t>(i)] = t;
    }

    // Movement, stamina, heading.
    const float blend = clamp_non_finite_low_f(6.5f * h, 0.0f, 1.0f);
    for (int i = 0; i < 22; ++i) {
        if (!is_active_index(i, n)) continue;
        const auto idx = static_cast<std::size_t>(i);
        JovPlayerPose& pose = frame.players[idx];
        const bool keeper = i == 0 || i == 11;
        const float top = keeper ? 6.4f : ((i == home_chaser || i == away_chaser) ? 8.6f : 6.8f);
        const Vec3 target = targets[idx];
        const float dx = target.x - pose.position.x, dz = target.z - pose.position.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        Vec3 wanted{};
        // Close to the target the wanted velocity stays zero, which stops jitter and avoids
        // dividing by a zero distance.
        if (d > 0.25f) {
            // Tired players keep at least 68 per cent of their top speed; a chaser at stamina 0.15
            // reaches about 6.26 instead of 8.6. The 3.2 * d term slows the arrival.
            const float speed = std::min(top * (0.68f + 0.32f * clamp_non_finite_low_f(stamina[idx], 0.0f, 1.0f)), 3.2f * d);
            wanted = Vec3{dx / d * speed, 0.0f, dz / d * speed};
        }
        Vec3& v = velocities[idx];
        v.x += (wanted.x - v.x) * blend;
        v.z += (wanted.z - v.z) * blend;
        pose.position.x = clamp_non_finite_low_f(pose.position.x + v.x * h, -(L - 0.8f), L - 0.8f);
        pose.position.z = clamp_non_finite_low_f(pose.position.z + v.z * h, -(W - 0.6f), W - 0.6f);
        pose.position.y = 0.0f;
        const float vlen = std::sqrt(v.x * v.x + v.z * v.z);
        pose.speed = std::min(vlen / 8.5f, 1.0f);
        const std::uint8_t mentality = i < 11 ? home_mentality : away_mentality;
        const float fatigue = mentality > 3 ? 0.0f : kMentalityRows[mentality].fatigue_extra;
        // Below about 3.8 m/s a player recovers, above it he tires in proportion to speed. Flat
        // out under Gegenpress he loses 0.014 * 1.6 = 0.0224 a second.
        if (pose.speed <= 0.45f) stamina[idx] = std::min(1.0f, stamina[idx] + 0.005f * h);
        else stamina[idx] = std::max(0.15f, stamina[idx] - pose.speed * 0.014f * (1.0f + fatigue) * h);
        pose.has_ball = i == owner;
        float fx = v.x, fz = v.z;
        // A nearly still player faces the ball, as the direction of a tiny velocity would make him
        // spin.
        if (vlen <= 0.6f) {
            fx = ball.x - pose.position.x;
            fz = ball.z - pose.position.z;
        }
        if (fx * fx + fz * fz > 0.0001f) pose.heading = std::atan2(fx, fz);
    }

    // The owner dribbles and decides.
    overlay.carrier = owner;
    if (owner >= 0) {
        const bool home = owner < 11;
        const float sign = home ? 1.0f : -1.0f;
        analytics.possession_team = home ? 0 : 1;
        // Runs down while somebody has the ball, and what is left passes on to the next owner.
        action_cooldown -= h;
        const Vec3 op = frame.players[static_cast<std::size_t>(owner)].position;
        // Uses the position after the move and drops the ball to the ground in front of the owner,
        // which keeps it within his reach on the next step.
        ball = Vec3{clamp_non_finite_low_f(op.x + sign * 0.72f, -(L - 0.5f), L - 0.5f), 0.22f, op.z};
        bv = Vec3{sign * 4.0f, 0.0f, 0.0f};
        if (action_cooldown <= 0.0f) {
            const float goal_x = home ? L : -L;
            const bool keeper = owner == 0 || owner == 11;
            if (!keeper && ground_dist(ball, Vec3{goal_x, 0.0f, 0.0f}) < a.shooting_range) {
                // Shot.
                const float aim_z = (rand01() - 0.5f) * a.aim_spread;
                const float aim_h = 0.75f + rand01() * a.aim_height_span;
                Vec3 dir{goal_x - ball.x, aim_h - ball.y, aim_z - ball.z};
                const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
                if (len > 1e-6f) dir = Vec3{dir.x / len, dir.y / len, dir.z / len};
                const float speed = a.shot_speed_base + rand01() * a.shot_speed_span;
                const float loft = a.shot_loft_base + rand01() * a.shot_loft_span;
                // The upward speed is the drawn loft, not the aimed direction's own y part, so
                // aim_h mainly places the drawn target.
                bv = Vec3{speed * dir.x, loft, speed * dir.z};
                ball_spin = Vec3{0.0f, (rand01() - 0.5f) * 14.0f, 0.0f};
                overlay.kick_from = ball;
                overlay.kick_to = Vec3{goal_x, aim_h, aim_z};
                overlay.pass_target = -1;
                overlay.kick_line_visible = true;
                overlay.kick_is_shot = true;
                (home ? overlay.home_shots : overlay.away_shots) += 1;
                analytics.record_shot(home, ball, frame.clock, L, a.goal_half_width);
                last_kicker = owner;
                kick_lockout = 0.42f;
                kick_point = ball;
                action_cooldown = a.shot_cooldown_base + 0.4f * rand01();
                result.kick_event = true;
            } else {
                // Pass.
                const int first = home ? 1 : 12;
                const int opp_first = home ? 11 : 0;
                int receiver = -1;
                float best = 0.0f;
                for (int c = first; c < first + n - 1; ++c) {
                    if (c == owner) continue;
                    const Vec3 cp = frame.players[static_cast<std::size_t>(c)].position;
                    const float d = ground_dist(cp, op);
                    if (!(d >= a.pass_min && d <= a.pass_max)) continue;
                    float open = 100.0f;
                    for (int o = opp_first; o < opp_first + n; ++o)
                        open = std::min(open, ground_dist(cp, frame.players[static_cast<std::size_t>(o)].position));
                    const float forward = home ? cp.x - op.x : op.x - cp.x;
                    // Favours passes forward, to free players and near the ideal length. In the
                    // stadium 10 m forward, 5 m of space and a 16 m pass give 13.5 + 7 - 1.8 =
                    // 18.7, plus up to 6 by chance.
                    const float score =
                        1.35f * forward + 1.4f * open - 0.45f * std::fabs(d - a.pass_ideal) + 6.0f * rand01();
                    // The first candidate is taken whatever his score, since a score can be
                    // negative.
                    if (receiver < 0 || score > best) {
                        receiver = c;
                        best = score;
                    }
                }
                // With nobody in range the cooldown stays at or below 0, so the owner dribbles on
                // and tries again on the next step.
                if (receiver >= 0) {
                    const auto r = static_cast<std::size_t>(receiver);
                    const Vec3 rp = frame.players[r].position;
                    // Aims ahead of the runner: at 6 m/s in the stadium the lead is 0.35 * 6 = 2.1
                    // m, held inside the pitch.
                    const float aim_x = clamp_non_finite_low_f(rp.x + a.pass_lead * velocities[r].x, -(L - 1.5f), L - 1.5f);
                    const float aim_z = clamp_non_finite_low_f(rp.z + a.pass_lead * velocities[r].z, -(W - 1.0f), W - 1.0f);
                    const float vx = aim_x - ball.x, vz = aim_z - ball.z;
                    // At least 1, so a target at the ball itself does not divide by zero.
                    const float D = std::max(std::sqrt(vx * vx + vz * vz), 1.0f);
                    const float speed = clamp_non_finite_low_f(a.pass_speed_k * D + a.pass_speed_b, a.pass_speed_lo, a.pass_speed_hi);
                    // Long stadium passes go over the defence: 30 m gives 6 * 0.14 + 3.2 = 4.04.
                    // The low value still counts as a flight for a moment before the ball rolls.
                    const float loft = (arena_mode != 1 && D > 24.0f) ? (D - 24.0f) * 0.14f + 3.2f : 0.35f;
                    bv = Vec3{vx / D * speed, loft, vz / D * speed};
                    ball_spin = Vec3{0.0f, (rand01() - 0.5f) * 6.0f, 0.0f};
                    overlay.kick_from = ball;
                    overlay.kick_to = Vec3{aim_x, 0.22f, aim_z};
                    overlay.pass_target = receiver;
                    overlay.kick_line_visible = true;
                    overlay.kick_is_shot = false;
                    (home ? overlay.home_passes : overlay.away_passes) += 1;
                    analytics.record_pass(home, owner, receiver);
                    last_kicker = owner;
                    kick_lockout = a.pass_lockout;
                    kick_point = ball;
                    action_cooldown = a.pass_cooldown_base + 0.42f * rand01();
                    result.kick_event = true;
                }
            }
        }
    }

    // Offside lines and analytics.
    float home_line = std::min(0.0f, ball.x);
    float away_line = std::max(0.0f, ball.x);
    for (int s = 1; s < n; ++s) {
        home_line = std::min(home_line, frame.players[static_cast<std::size_t>(s)].position.x);
        away_line = std::max(away_line, frame.players[static_cast<std::size_t>(11 + s)].position.x);
    }
    overlay.home_line_x = home_line;
    overlay.away_line_x = away_line;
    // Reached on full steps alone, so the goal pause adds no samples.
    analytics.sample_ball(ball, h, frame.clock, L, W);
    analytics.sample_players(frame.players);
    return finish();
}

}  // namespace quor::jov
