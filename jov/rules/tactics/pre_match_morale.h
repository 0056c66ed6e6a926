// Pre-match morale: hash-seeded values, levels, arrows, trends, gameplay multiplier and carry-over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "jov/rules/common/fnv1a.h"

namespace quor::jov {

/// Morale band.
enum class MoraleLevel : std::uint8_t { VeryLow = 0, Low = 1, Balanced = 2, Good = 3, Excellent = 4 };
/// Arrow shown for a morale band.
enum class MoraleArrow : std::uint8_t { StrongDown = 0, Down = 1, Steady = 2, Up = 3, StrongUp = 4 };
/// Change against the previous value.
enum class MoraleTrend : std::uint8_t { Down = 0, Stable = 1, Up = 2 };

/// One player's morale inputs.
struct MoralePlayerInput {
    std::string player_id;                   ///< id; empty hashes as "anonymous-player"
    std::int32_t form = 4;                   ///< 1..8 (clamped)
    char condition_grade = 'C';              ///< 'A'..'E', any case
    std::optional<std::int32_t> player_morale;  ///< stored morale, when present
};

/// The match the morale is for.
struct MoraleMatchContext {
    std::optional<std::int32_t> season;  ///< season, when known
    std::optional<std::int32_t> week;    ///< week, when known
    std::string fixture_id;              ///< fixture id
};

/// One evaluated morale.
struct PreMatchMoraleSnapshot {
    std::string player_id;               ///< key used
    std::int32_t morale = 50;            ///< 0..100
    MoraleLevel level = MoraleLevel::Balanced;  ///< band
    MoraleArrow arrow = MoraleArrow::Steady;    ///< arrow of the band
    MoraleTrend trend = MoraleTrend::Stable;    ///< against the previous value
    double gameplay_multiplier = 1.0;    ///< 0.9..1.05
    std::string source;                  ///< "player", "deterministic", "persisted" or "carried"
};

/// Id of a level ("balanced" above 4).
std::string_view morale_level_id(MoraleLevel level);
/// Id of an arrow ("steady" above 4).
std::string_view morale_arrow_id(MoraleArrow arrow);
/// Id of a trend ("stable" for anything but 0 and 2).
std::string_view morale_trend_id(MoraleTrend trend);
/// Finite value clamped to 0..100 and rounded half away; otherwise the fallback clamped.
std::int32_t normalize_morale_value(double value, int fallback);
/// Band of a morale value.
MoraleLevel morale_level_of(int morale);
/// Arrow of a morale value (same index as the level).
MoraleArrow morale_arrow_of(int morale);
/// Up at +3 or more, Down at −3 or less, else Stable.
MoraleTrend morale_trend_of(int current, int previous);
/// 0.9..1.05 by smoothstep around 50 (fused multiply-adds).
double morale_gameplay_multiplier(int morale);
/// Hash-seeded morale 18..92 of a player in a context.
std::int32_t deterministic_morale_value(const MoralePlayerInput& input, const MoraleMatchContext& context);
/// round(clamp(0.7 × previous + 0.3 × fresh)), one fused multiply-add.
std::int32_t carry_morale_between_matches(int previous, int fresh);
/// The snapshot from a stored, deterministic, kept or carried value.
PreMatchMoraleSnapshot evaluate_pre_match_morale(const MoralePlayerInput& input, const MoraleMatchContext& context,
                                                 std::optional<int> previous, bool keep_previous);

}  // namespace quor::jov
