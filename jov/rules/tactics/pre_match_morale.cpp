/*
 * Picks one player's morale for a match and derives the band, arrow, trend and gameplay multiplier
 * from it. evaluate_pre_match_morale is the entry point: it settles on a source first, then feeds
 * the resulting integer to the helpers, so the derived fields agree with each other. Without a
 * stored or previous value, morale is computed from form, condition grade and hashed text, which
 * makes it repeatable for equal inputs. Nothing is kept between calls; a caller wanting continuity
 * passes the previous value in.
 */
#include "jov/rules/tactics/pre_match_morale.h"

#include <cmath>

#include "engine/core/numeric.h"
#include "jov/rules/common/rounding.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

constexpr std::string_view kLevels[] = {"very_low", "low", "balanced", "good", "excellent"};
constexpr std::string_view kArrows[] = {"strong_down", "down", "steady", "up", "strong_up"};

int rounded_clamp(double v) { return round_to_i32(clamp_non_finite_low(v, 0.0, 100.0)); }

// The result is cast straight to both MoraleLevel and MoraleArrow, so the numbers must follow the
// order of those enums. Edges: 24 gives 0, 25 and 41 give 1, 42 and 62 give 2, 63 and 81 give 3,
// 82 gives 4.
int band_index(int morale) {
    const int m = rounded_clamp(morale);
    if (m < 25) return 0;
    if (m <= 41) return 1;
    if (m <= 62) return 2;
    if (m <= 81) return 3;
    return 4;
}

int grade_bonus(char grade) {
    switch (grade) {
        case 'A': case 'a': return 7;
        case 'B': case 'b': return 3;
        case 'D': case 'd': return -4;
        case 'E': case 'e': return -8;
        default: return 0;
    }
}

// (2 × h / 4294967295 − 1) as one fused multiply-add.
double unit_noise(std::uint32_t h) { return std::fma(static_cast<double>(h) / 4294967295.0, 2.0, -1.0); }

}  // namespace

std::string_view morale_level_id(MoraleLevel level) {
    const auto v = static_cast<std::uint8_t>(level);
    return v <= 4 ? kLevels[v] : "balanced";
}

std::string_view morale_arrow_id(MoraleArrow arrow) {
    const auto v = static_cast<std::uint8_t>(arrow);
    return v <= 4 ? kArrows[v] : "steady";
}

std::string_view morale_trend_id(MoraleTrend trend) {
    if (trend == MoraleTrend::Down) return "down";
    if (trend == MoraleTrend::Up) return "up";
    return "stable";
}

std::int32_t normalize_morale_value(double value, int fallback) {
    if (!std::isfinite(value)) return rounded_clamp(fallback);
    return rounded_clamp(value);
}

MoraleLevel morale_level_of(int morale) { return static_cast<MoraleLevel>(band_index(morale)); }

MoraleArrow morale_arrow_of(int morale) { return static_cast<MoraleArrow>(band_index(morale)); }

MoraleTrend morale_trend_of(int current, int previous) {
    const int d = rounded_clamp(current) - rounded_clamp(previous);
    if (d >= 3) return MoraleTrend::Up;
    if (d <= -3) return MoraleTrend::Down;
    return MoraleTrend::Stable;
}

// The distance from 50 is scaled to 0..1 and eased, so values near 50 barely move the result. The
// gain is half the loss: 75 gives b = 0.5, s = 0.5 and 1.025, while 25 gives 0.95.
double morale_gameplay_multiplier(int morale) {
    const int m = rounded_clamp(morale);
    if (m == 50) return 1.0;
    const bool above = m > 50;
    const double b = above ? (m - 50) / 50.0 : m / 50.0;
    const double s = b * b * std::fma(b, -2.0, 3.0);
    return above ? std::fma(s, 0.05, 1.0) : std::fma(s, 0.1, 0.9);
}

std::int32_t deterministic_morale_value(const MoralePlayerInput& input, const MoraleMatchContext& context) {
    const std::string key = input.player_id.empty() ? std::string("anonymous-player") : input.player_id;
    const int bonus = grade_bonus(input.condition_grade);
    const int form = input.form < 1 ? 1 : (input.form > 8 ? 8 : input.form);
    const double base_noise = unit_noise(morale_fnv1a_u32(key + "|morale-base")) * 30.0;
    double context_noise = 0.0;
    // With no context at all the second noise stays zero. Once one part is known, a missing season
    // or week enters the key as 0 and so hashes like a real 0.
    if (context.season || context.week || !context.fixture_id.empty()) {
        const std::string ctx = key + "|" + std::to_string(context.season.value_or(0)) + "|" +
                                std::to_string(context.week.value_or(0)) + "|" + context.fixture_id;
        context_noise = unit_noise(morale_fnv1a_u32(ctx)) * 10.0;
    }
    // Form contributes -7 to +7 around 4.5. Form 8 with grade A gives 7 + 52 + 7 = 66 before noise
    // of up to 40 either way.
    const double r = (form - 4.5) * 2.0 + 52.0 + bonus + base_noise + context_noise;
    if (!std::isfinite(r)) return 50;
    return round_to_i32(clamp_non_finite_low(r, 18.0, 92.0));
}

std::int32_t carry_morale_between_matches(int previous, int fresh) {
    // Previous 80 and fresh 50 give 56 + 15 = 71.
    const double v = std::fma(0.3, static_cast<double>(fresh), 0.7 * static_cast<double>(previous));
    if (!std::isfinite(v)) return 50;
    return rounded_clamp(v);
}

PreMatchMoraleSnapshot evaluate_pre_match_morale(const MoralePlayerInput& input, const MoraleMatchContext& context,
                                                 std::optional<int> previous, bool keep_previous) {
    PreMatchMoraleSnapshot s;
    s.player_id = input.player_id.empty() ? std::string("anonymous-player") : input.player_id;
    s.trend = MoraleTrend::Stable;
    if (input.player_morale) {
        s.morale = rounded_clamp(*input.player_morale);
        s.source = "player";
    } else if (!previous) {
        s.morale = deterministic_morale_value(input, context);
        s.source = "deterministic";
    } else if (keep_previous) {
        s.morale = rounded_clamp(*previous);
        s.source = "persisted";
    } else {
        // The previous value is clamped once so that the blend and the trend use the same starting
        // point.
        const int p = rounded_clamp(*previous);
        s.morale = carry_morale_between_matches(p, deterministic_morale_value(input, context));
        s.source = "carried";
        s.trend = morale_trend_of(s.morale, p);
    }
    s.level = morale_level_of(s.morale);
    s.arrow = morale_arrow_of(s.morale);
    s.gameplay_multiplier = morale_gameplay_multiplier(s.morale);
    return s;
}

}  // namespace quor::jov
