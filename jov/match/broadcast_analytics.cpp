/*
 * Scores shots with an xG model, keeps both teams' totals and rates the players from them. A
 * recorded shot goes through the model, into the totals and the shot list, and then into the
 * shooter's line, after which all lines are rated and sorted again. That sort is what lets the MVP
 * be read from the front of the list. The sample derby is loaded through the same path as a live
 * shot. The stoppage tracker at the end shares no state with the engine.
 */
#include "jov/match/broadcast_analytics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

// Indexed by the outcome's number, so the order must match ShotOutcome.
constexpr std::string_view kShotOutcomeIds[5] = {"goal", "saved", "woodwork", "blocked", "offtarget"};

// The sample derby's rated players: team, shirt, position, minutes, saves, cautions, assists, name.
struct DerbyLineRow {
    std::int32_t team;
    std::uint32_t shirt;
    std::string_view position;
    std::int32_t minutes;
    std::int32_t saves;
    std::int32_t cautions;
    std::int32_t assists;
    std::string_view name;
};
// Goals and shots are not listed, because replaying kDerbyShots adds them. Saves are a starting
// count: the one saved shot, by team 0, raises the team 1 goalkeeper from 2 to 3.
constexpr DerbyLineRow kDerbyLines[6] = {
    {0, 1, "GK", 90, 2, 0, 0, "Emre Varol"},   {0, 4, "CB", 90, 0, 1, 0, "Sinan Kocer"},
    {0, 10, "CAM", 84, 0, 0, 2, "Tarik Enis"}, {0, 9, "ST", 90, 0, 0, 0, "Kerem Aydal"},
    {1, 1, "GK", 90, 2, 0, 0, "Oguz Timur"},   {1, 9, "ST", 90, 0, 0, 0, "Batu Selvi"},
};

struct DerbyShotRow {
    std::int32_t team, minute;
    std::uint32_t shirt;
    float x, y, z;
    ShotOutcome outcome;
};
// Each team and shirt here has a row in kDerbyLines, which supplies the shooter's name and the
// line to credit. Team 1 attacks the negative end, hence its negative x.
constexpr DerbyShotRow kDerbyShots[5] = {
    {0, 14, 9, 43.5f, 0.25f, 2.4f, ShotOutcome::Goal},      {0, 32, 10, 34.0f, 0.25f, -5.2f, ShotOutcome::Saved},
    {1, 49, 9, -44.2f, 1.85f, 1.6f, ShotOutcome::Goal},     {0, 68, 9, 46.0f, 0.25f, -1.8f, ShotOutcome::Goal},
    {1, 81, 9, -36.5f, 0.25f, 6.5f, ShotOutcome::Woodwork},
};

bool is_back_line_position(std::string_view p) { return p == "GK" || p == "LB" || p == "CB" || p == "RB"; }

// Stops at INT32_MAX, since signed overflow is undefined behaviour.
std::int32_t bump(std::int32_t v) { return v == INT32_MAX ? v : v + 1; }

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view sample_derby_player_name(std::int32_t team, std::uint32_t shirt) {
    for (const DerbyLineRow& row : kDerbyLines)
        if (row.team == team && row.shirt == shirt) return row.name;
    return {};
}

std::string_view shot_outcome_id(std::uint8_t outcome) { return kShotOutcomeIds[outcome > 3 ? 4 : outcome]; }

VenueShotXg evaluate_shot_xg_venue_aware(std::int32_t team, float x, float y, float z, std::uint8_t outcome,
                                         const PitchDimensionsSpec& pitch) {
    VenueShotXg out;
    // Minimum sizes keep the goal position and the divisor below sensible for a zero or tiny
    // pitch.
    const float L = std::max(pitch.half_length, 10.0f);
    const float G = std::max(pitch.goal_half_width, 1.5f);
    const float gx = team == 0 ? L : -L;
    const float dx = x - gx;
    const float d = std::sqrt(dx * dx + z * z);
    float xg = std::exp(-0.11f * d) / (1.0f + 1.6f * std::fabs(z) / std::max(3.9f * G, 3.5f));
    // A ball struck above 0.6 m loses 35% of its chance.
    if (y > 0.6f) xg *= 0.65f;
    xg = clamp_non_finite_low_f(xg, 0.01f, 0.95f);
    float xgot = 0.0f;
    // Only goals and saves get an xgot. It is capped at 0.99 and never drops below xg.
    if (outcome == static_cast<std::uint8_t>(ShotOutcome::Goal)) xgot = std::max(std::min(1.65f * xg, 0.99f), xg);
    else if (outcome == static_cast<std::uint8_t>(ShotOutcome::Saved)) xgot = std::max(std::min(1.45f * xg, 0.99f), xg);
    // The box shrinks with the pitch. The stadium gives a line at 52.5 - 16.5 = 36 and a half
    // width of 20.15; a 22 by 12 pitch with goal half width 2.5 gives 14.52 and 7.2.
    const float box_line = L - std::min(0.34f * L, 16.5f);
    const float box_half_width = std::min(std::max(G + 2.2f, 0.6f * std::max(pitch.half_width, 6.0f)), 20.15f);
    out.xg = xg;
    out.xgot = xgot;
    out.in_box = std::fabs(z) < box_half_width && std::fabs(x) > box_line;
    out.big_chance = xg >= 0.3f;
    out.distance_m = d;
    return out;
}

// Starts from a base for a win, loss or draw, then adds and subtracts per event. A striker with
// two goals from two shots in a 2-1 win gets 6.32 + 0.07 + 1.48 = 7.87, returned as 7.9.
double evaluate_player_match_rating(const PlayerMatchRatingInput& in) {
    const double F = std::max(in.team_goals, 0);
    const double A = std::max(in.team_conceded, 0);
    double v = in.team_goals > A ? 6.32 : (in.team_conceded > F ? 5.96 : 6.15);
    // The goal difference stops counting at four goals either way.
    v += std::clamp(0.07 * (F - A), -0.28, 0.28);
    v += 0.74 * in.goals + 0.43 * in.assists;
    // Goals are taken out of the shots on target, so a goal is not rewarded a second time here.
    // Shots that missed the target cost a little.
    v += 0.045 * std::max(in.shots_on_target - in.goals, 0) - 0.025 * std::max(in.shots - in.shots_on_target, 0);
    v += 0.085 * in.saves;
    v -= (0.12 * in.cautions + (in.sent_off ? 0.88 : 0.0));
    // A clean sheet rewards the goalkeeper and the three listed defender positions only.
    if (is_back_line_position(in.position) && in.team_conceded < 1) v += 0.26;
    if (in.position == "GK") v -= 0.055 * A;
    // Summed in 64 bits so that two large counts cannot overflow. The deduction is for a short
    // appearance without a goal or assist.
    if (static_cast<std::int64_t>(in.goals) + in.assists == 0 && in.minutes < 35) v -= 0.06;
    if (!(v >= 3.5)) return 3.5;
    return std::round(std::min(v, 10.0) * 10.0) / 10.0;
}

BroadcastAnalyticsEngine::BroadcastAnalyticsEngine() {
    clear();
    reset_sample_derby();
}

void BroadcastAnalyticsEngine::clear() {
    home = BroadcastTeamTotals{};
    away = BroadcastTeamTotals{};
    shots.clear();
    lines.clear();
    next_shot_id = 1;
}

// Updates the totals before the player lines, because the ratings read the team goals from those
// totals. Without lines, only the totals and the shot list change.
ShotEventRecord BroadcastAnalyticsEngine::record_shot(std::int32_t team, std::int32_t minute, std::uint32_t shirt,
                                                      std::string_view shooter, float x, float y, float z,
                                                      std::uint8_t outcome, const PitchDimensionsSpec& pitch) {
    const bool is_away = team == 1;
    BroadcastTeamTotals& side = is_away ? away : home;
    BroadcastTeamTotals& opponent = is_away ? home : away;
    const VenueShotXg model = evaluate_shot_xg_venue_aware(is_away ? 1 : 0, x, y, z, outcome, pitch);

    side.shots = bump(side.shots);
    if (model.in_box) side.shots_in_box = bump(side.shots_in_box);
    else side.shots_out_box = bump(side.shots_out_box);
    side.xg += model.xg;
    if (model.big_chance) side.big_chances = bump(side.big_chances);
    switch (static_cast<ShotOutcome>(outcome)) {
        case ShotOutcome::Goal:
            side.goals = bump(side.goals);
            side.shots_on_target = bump(side.shots_on_target);
            side.xgot += model.xgot;
            // The same xgot is booked for the shooting side and as faced by the other, so the two
            // fields mirror each other.
            opponent.xgot_faced += model.xgot;
            break;
        case ShotOutcome::Saved:
            side.shots_on_target = bump(side.shots_on_target);
            side.xgot += model.xgot;
            opponent.xgot_faced += model.xgot;
            opponent.saves = bump(opponent.saves);
            break;
        // Woodwork and blocked shots keep their own count and are also off target, so for the five
        // named outcomes shots equal on target plus off target.
        case ShotOutcome::Woodwork:
            side.woodwork = bump(side.woodwork);
            side.shots_off_target = bump(side.shots_off_target);
            break;
        case ShotOutcome::Blocked:
            side.blocked = bump(side.blocked);
            side.shots_off_target = bump(side.shots_off_target);
            break;
        case ShotOutcome::OffTarget: side.shots_off_target = bump(side.shots_off_target); break;
        // An unknown outcome still counts as a shot with its xG, but as neither on nor off target.
        default: break;
    }

    ShotEventRecord rec;
    rec.id = next_shot_id;
    next_shot_id = bump(next_shot_id);
    rec.team = is_away ? 1 : 0;
    rec.minute = std::clamp(minute, 1, 120);
    // Shirt 0 becomes 1 and 120 becomes 99. The search for the shooter's line below uses this
    // limited number, so lines need shirts from 1 to 99 to be found.
    rec.shirt = shirt == 0 ? 1u : std::min(shirt, 99u);
    // An unnamed shooter is shown by number, such as "#7".
    rec.shooter = shooter.empty() ? "#" + std::to_string(rec.shirt) : std::string(shooter);
    rec.x = clamp_non_finite_low_f(x, -pitch.half_length, pitch.half_length);
    rec.z = clamp_non_finite_low_f(z, -pitch.half_width, pitch.half_width);
    rec.height_m = std::max(y, 0.0f);
    rec.in_box = model.in_box;
    rec.big_chance = model.big_chance;
    rec.xg = model.xg;
    rec.xgot = model.xgot;
    rec.outcome = outcome;
    shots.push_back(rec);

    if (!lines.empty()) {
        for (auto& line : lines) {
            if (line.team != rec.team || line.shirt != rec.shirt) continue;
            PlayerMatchRatingInput& in = line.input;
            in.shots = bump(in.shots);
            if (outcome == static_cast<std::uint8_t>(ShotOutcome::Goal)) {
                in.goals = bump(in.goals);
                in.shots_on_target = bump(in.shots_on_target);
            } else if (outcome == static_cast<std::uint8_t>(ShotOutcome::Saved)) {
                in.shots_on_target = bump(in.shots_on_target);
            }
        }
        // The save goes to every goalkeeper line of the other team, as the shot does not say who
        // made it.
        if (outcome == static_cast<std::uint8_t>(ShotOutcome::Saved))
            for (auto& line : lines)
                if (line.team != rec.team && line.position == "GK") line.input.saves = bump(line.input.saves);
        // All lines are rated again, not just the shooter's, since a goal changes the result for
        // both teams.
        recompute_ratings();
    }
    return rec;
}

void BroadcastAnalyticsEngine::recompute_ratings() {
    for (auto& line : lines) {
        const bool is_away = line.team == 1;
        line.input.team_goals = is_away ? away.goals : home.goals;
        line.input.team_conceded = is_away ? home.goals : away.goals;
        line.rating = evaluate_player_match_rating(line.input);
    }
    // Ratings have one decimal, so the small tolerance only absorbs floating-point noise and never
    // merges two different ratings. Equal ratings go by more goals, then by the lower shirt.
    std::stable_sort(lines.begin(), lines.end(), [](const RatedPlayerLine& a, const RatedPlayerLine& b) {
        if (std::fabs(a.rating - b.rating) > 1e-6) return a.rating > b.rating;
        if (a.input.goals != b.input.goals) return a.input.goals > b.input.goals;
        return a.shirt < b.shirt;
    });
}

// Trusts the order left by recompute_ratings, so lines edited by hand need that call first.
std::optional<RatedPlayerLine> BroadcastAnalyticsEngine::match_mvp() const {
    if (lines.empty()) return std::nullopt;
    return lines.front();
}

void BroadcastAnalyticsEngine::reset_sample_derby() {
    clear();
    home.possession_pct = 56.4f;
    away.possession_pct = 43.6f;
    home.passes_attempted = 468;
    home.passes_completed = 412;
    home.misc_counts = {11, 6, 9, 0, 0};
    away.passes_attempted = 352;
    away.passes_completed = 294;
    away.misc_counts = {6, 3, 13, 0, 0};
    // The lines must exist before the shots are replayed, or record_shot would find nobody to
    // credit.
    for (const auto& row : kDerbyLines) {
        RatedPlayerLine line;
        line.team = row.team;
        line.shirt = row.shirt;
        line.name = std::string(row.name);
        line.position = std::string(row.position);
        line.input.position = line.position;
        line.input.minutes = row.minutes;
        line.input.saves = row.saves;
        line.input.cautions = row.cautions;
        line.input.assists = row.assists;
        // A placeholder, replaced as soon as the first shot triggers a rating pass.
        line.rating = 6.1;
        lines.push_back(std::move(line));
    }
    const PitchDimensionsSpec stadium{52.5f, 34.0f, 3.66f};
    for (const auto& shot : kDerbyShots) {
        record_shot(shot.team, shot.minute, shot.shirt, sample_derby_player_name(shot.team, shot.shirt), shot.x, shot.y, shot.z,
                    static_cast<std::uint8_t>(shot.outcome), stadium);
    }
    recompute_ratings();
}

void PositionShotTracker::reset() {
    // A negative total means that nothing has been observed yet.
    last_shot_total = -1;
    // Far enough in the past that a clock starting at 0 does not look like it is just after a
    // shot.
    last_shot_ms = -1000000;
}

void PositionShotTracker::observe(std::int32_t home_shots, std::int32_t away_shots, std::int32_t now_ms) {
    // Added in 64 bits and then capped, so two huge counts cannot overflow. Negative counts are
    // taken as 0.
    const std::int64_t total = static_cast<std::int64_t>(std::max(home_shots, 0)) + std::max(away_shots, 0);
    const std::int32_t clamped = total > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(total);
    // The first call only sets the baseline: starting at 5 shots stamps nothing, and a later 6
    // does. A falling total, as after a restart, lowers the baseline without a stamp.
    if (last_shot_total >= 0 && clamped > last_shot_total) last_shot_ms = now_ms;
    last_shot_total = clamped;
}

bool PositionShotTracker::is_position_stoppage(const PositionStoppageInput& in) const {
    if (in.game_mode == 4 || in.game_mode == 6) return true;
    // The wide subtraction avoids overflow. 1100 ms after a shot still counts, 1101 ms does not.
    if (static_cast<std::int64_t>(in.now_ms) - last_shot_ms < 1101) return true;
    if (in.game_mode == 3 && (in.set_piece_team == 0 || in.set_piece_team == 1)) {
        const bool first = in.set_piece_team == 0;
        const bool second = in.sides_swapped == 0;
        // Team 0 attacks the positive goal until the sides are swapped, and team 1 the opposite
        // one. Team 0 unswapped gives true and true, hence +52.5; swapping either the team or the
        // sides flips the sign.
        const float gx = first != second ? -52.5f : 52.5f;
        const float dx = in.restart_x - gx;
        // A restart at x 30, z 20 towards +52.5 is about 30.1 m away, so it counts.
        return std::sqrt(dx * dx + in.restart_z * in.restart_z) <= 32.0f;
    }
    return false;
}

}  // namespace quor::jov
