/*
 * Gathers match statistics as play runs and reduces them to percentages, rankings and a JSON
 * report. `sample_ball` and `sample_players` take regular samples, while the `record_` methods
 * take single events. `sample_ball` credits its time by `possession_team`, which must be up to
 * date before the call. The momentum accumulator is shared: ball samples feed it over time, shots
 * add a jolt, and only `sample_ball` closes a window and clears it. The report reads these totals
 * but takes its pass and shot counts from the overlay passed in.
 */
#include "jov/match/match_analytics.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

constexpr std::size_t kAnalyticsShotCap = 256;
constexpr std::size_t kAnalyticsMomentumCap = 48;
constexpr float kAnalyticsMomentumWindowSec = 2.0f;
constexpr std::uint16_t kAnalyticsPairCap = 65000;

// Maps a 0..1 fraction to a cell. The cap at 0.999 keeps the far edge inside the grid: with 10
// cells, 1.0 gives floor(9.99) = 9.
int heat_index(float u, int cells) {
    if (!(u >= 0.0f)) return 0;  // negative or not a number
    return static_cast<int>(std::floor(std::min(u, 0.999f) * static_cast<float>(cells)));
}

}  // namespace

// Assigning a fresh object clears every field, including the possession team.
void JovMatchAnalytics::reset() { *this = JovMatchAnalytics{}; }

void JovMatchAnalytics::sample_ball(Vec3 ball, float dt, double clock, float half_length, float half_width) {
    // The 5 m floors keep the divisions below away from zero.
    const float hl = std::max(half_length, 5.0f);
    const float hw = std::max(half_width, 5.0f);
    // Shifts -hl..hl to 0..1, so the centre spot gives 0.5; a ball off the pitch counts in the
    // nearest edge cell.
    const int column = heat_index((ball.x + hl) / (2.0f * hl), kJovHeatColumns);
    const int row = heat_index((ball.z + hw) / (2.0f * hw), kJovHeatRows);
    // Cells are stored row by row; `normalized_heat` uses the same index formula and must change
    // with it.
    float& cell = heat[static_cast<std::size_t>(column + kJovHeatColumns * row)];
    cell += dt;
    // Kept as a running maximum so that reading a normalized cell needs no scan of the grid.
    max_heat = std::max(max_heat, cell);

    float term = 0.0f;
    // Any value other than 0 counts as away possession.
    if (possession_team == 0) {
        home_possession_sec += dt;
        term = 0.35f;
    } else {
        away_possession_sec += dt;
        term = -0.35f;
    }
    // Positive favours home. Possession gives 0.35 and ball position up to 0.65: home on the ball
    // at the centre scores 0.35, at the far end 1.0, and on its own goal line -0.30.
    term = clamp_non_finite_low_f(term + 0.65f * clamp_non_finite_low_f(ball.x / hl, -1.0f, 1.0f), -1.0f, 1.0f);
    momentum_accum += dt * term;
    momentum_window += dt;
    if (momentum_window >= kAnalyticsMomentumWindowSec) {
        // Divides by the time really gathered, since the last frame usually overshoots 2 s. The
        // clamp matters because shots add weight without adding time.
        momentum.push_back(JovMomentumSample{clock, clamp_non_finite_low_f(momentum_accum / momentum_window, -1.0f, 1.0f)});
        // Each sample covers at least 2 s, so the 48 kept span about the last 96 s.
        if (momentum.size() > kAnalyticsMomentumCap) momentum.erase(momentum.begin());
        momentum_accum = 0.0f;
        momentum_window = 0.0f;
    }
}

void JovMatchAnalytics::sample_players(const std::array<JovPlayerPose, 22>& players) {
    if (player_samples < UINT32_MAX) ++player_samples;
    // A true mean for the first 360 samples: the second weighs 1/2, the third 1/3. After that the
    // weight stays at 1/360, so old positions fade and the average follows later changes of shape.
    const float weight = player_samples == 1 ? 1.0f : 1.0f / static_cast<float>(std::min<std::uint32_t>(player_samples, 360));
    for (std::size_t i = 0; i < 22; ++i) {
        Vec2& mean = avg_positions[i];
        mean.x += (players[i].position.x - mean.x) * weight;
        // The flat mean keeps the pitch's z in its `y`.
        mean.y += (players[i].position.z - mean.y) * weight;
    }
}

float JovMatchAnalytics::shot_xg(float x, float z, float goal_x, float goal_half_width) {
    const float hw = std::max(goal_half_width, 1.2f);
    // The floor avoids a zero depth on the goal line; the absolute value treats a ball behind the
    // line like one in front.
    const float d = std::max(std::fabs(goal_x - x), 0.5f);
    const float angle = std::fabs(std::atan2(z + hw, d) - std::atan2(z - hw, d));
    const float dist = std::sqrt(z * z + d * d);
    const float xg = 1.0f / (1.0f + std::exp(1.65f + 0.115f * dist - 4.4f * angle));
    return clamp_non_finite_low_f(xg, 0.02f, 0.88f);
}

void JovMatchAnalytics::record_shot(bool home, Vec3 ball, double clock, float goal_line_distance, float goal_half_width) {
    // Home shoots towards positive x, away towards negative x.
    const float gx = home ? goal_line_distance : -goal_line_distance;
    const float xg = shot_xg(ball.x, ball.z, gx, goal_half_width);
    last_shot_xg = xg;
    if (home) home_xg += xg;
    else away_xg += xg;
    // Beyond 256 shots the expected-goal totals still grow, but the shot is no longer listed.
    if (shots.size() < kAnalyticsShotCap) shots.push_back(JovShotEvent{ball.x, ball.z, xg, home, false, clock});
    // Added without any window time: over a 2 s window one shot shifts the average by about 0.275.
    momentum_accum += home ? 0.55f : -0.55f;
}

// Searches from the newest shot and skips those already marked, so a second call marks an earlier
// shot. Nothing happens if no shot of that side is left.
void JovMatchAnalytics::mark_last_shot_goal(bool home) {
    for (auto it = shots.rbegin(); it != shots.rend(); ++it) {
        if (it->home == home && !it->goal) {
            it->goal = true;
            return;
        }
    }
}

// Away players arrive as 11..21 and are moved to 0..10. Direction is dropped by ordering the pair:
// an away pass from 14 to 12 becomes 3 and 1, then slot 1 x 11 + 3 = 14, the same as the return
// pass.
void JovMatchAnalytics::record_pass(bool home, std::int32_t from, std::int32_t to) {
    if (!home) {
        from -= 11;
        to -= 11;
    }
    // Checked after the shift, so a home index in an away pass turns negative and is ignored.
    if (from < 0 || from > 10 || to < 0 || to > 10 || from == to) return;
    const int lo = std::min(from, to), hi = std::max(from, to);
    std::uint16_t& count = (home ? home_pass_pairs : away_pass_pairs)[static_cast<std::size_t>(lo * 11 + hi)];
    if (count < kAnalyticsPairCap) ++count;
}

std::vector<JovPassLink> JovMatchAnalytics::top_pass_links(bool home, std::uint16_t min_count, std::size_t max_links) const {
    const auto& table = home ? home_pass_pairs : away_pass_pairs;
    std::vector<JovPassLink> links;
    // Only pairs with a < b are visited, because `record_pass` fills just that half of the table.
    for (int a = 0; a < 11; ++a)
        for (int b = a + 1; b < 11; ++b) {
            const std::uint16_t count = table[static_cast<std::size_t>(a * 11 + b)];
            // The second test keeps unused pairs out when `min_count` is 0.
            if (count >= min_count && count > 0)
                links.push_back(JovPassLink{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), count, home});
        }
    // The stable sort leaves equal counts in pair order, so the same data always gives the same
    // list.
    std::stable_sort(links.begin(), links.end(), [](const JovPassLink& l, const JovPassLink& r) { return l.count > r.count; });
    // Without the size check, `resize` would pad a short list with blank links.
    if (links.size() > max_links) links.resize(max_links);
    return links;
}

float JovMatchAnalytics::normalized_heat(int column, int row) const {
    if (column < 0 || column >= kJovHeatColumns || row < 0 || row >= kJovHeatRows) return 0.0f;
    // The floor avoids 0 / 0 before the first sample.
    return clamp_non_finite_low_f(heat[static_cast<std::size_t>(column + kJovHeatColumns * row)] / std::max(max_heat, 0.001f),
                          0.0f, 1.0f);
}

float JovMatchAnalytics::home_possession_pct() const {
    const float total = home_possession_sec + away_possession_sec;
    // With no time gathered, or a NaN total, both sides report 50.
    if (!(total > 0.0001f)) return 50.0f;
    return clamp_non_finite_low_f(100.0f * home_possession_sec / total, 0.0f, 100.0f);
}

float JovMatchAnalytics::away_possession_pct() const {
    const float total = home_possession_sec + away_possession_sec;
    if (!(total > 0.0001f)) return 50.0f;
    // Taken as the remainder so that the two shares add up to 100.
    return 100.0f - home_possession_pct();
}

std::string JovMatchAnalytics::to_json_pretty(std::uint8_t home_score, std::uint8_t away_score,
                                              const JovTacticalOverlay& overlay, double match_clock) const {
    using nlohmann::json;
    json doc = json::object();
    doc["format"] = "QUORJOV_ANALYTICS1";
    // JSON has no notation for NaN or infinity, hence the helpers around the floating-point
    // values.
    doc["match_clock_sec"] = finite_or(match_clock);
    doc["score"] = json{{"home", home_score}, {"away", away_score}};
    doc["possession_pct"] = json{{"home", widened_or(home_possession_pct(), 50.0)}, {"away", widened_or(away_possession_pct(), 50.0)}};
    doc["expected_goals_xg"] = json{{"home", widened_or(home_xg)}, {"away", widened_or(away_xg)}};
    doc["passes"] = json{{"home", overlay.home_passes}, {"away", overlay.away_passes}};
    // A full match count, so it can exceed the entries of `shot_map`, which stop at 256.
    doc["shots"] = json{{"home", overlay.home_shots}, {"away", overlay.away_shots}};
    doc["var_offside_x"] = json{{"home", widened_or(overlay.home_line_x)}, {"away", widened_or(overlay.away_line_x)}};
    json cells = json::array();
    for (const float c : heat) cells.push_back(widened_or(c));
    doc["heatmap"] = json{{"grid_x", kJovHeatColumns}, {"grid_z", kJovHeatRows}, {"max_sec", widened_or(max_heat, 0.001)},
                          {"cells", std::move(cells)}};
    json shot_map = json::array();
    for (const auto& s : shots)
        shot_map.push_back(json{{"x", widened_or(s.x)}, {"z", widened_or(s.z)}, {"xg", widened_or(s.xg)},
                                {"home", s.home}, {"goal", s.goal}, {"clock_sec", finite_or(s.clock)}});
    doc["shot_map"] = std::move(shot_map);
    json network = json::array();
    for (const bool home : {true, false})
        for (const auto& link : top_pass_links(home, 1, 12))
            network.push_back(json{{"team", home ? "home" : "away"}, {"from", link.from + 1}, {"to", link.to + 1},
                                   {"count", link.count}});
    doc["pass_network"] = std::move(network);
    json series = json::array();
    for (const auto& m : momentum) series.push_back(json{{"clock_sec", finite_or(m.clock)}, {"balance", widened_or(m.balance)}});
    doc["momentum"] = std::move(series);
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
