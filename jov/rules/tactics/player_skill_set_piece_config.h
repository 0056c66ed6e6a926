// Settings of the player skill and set-piece lab: the archetype, role, position, canonical stats and PlayStyles of
// one player, the active set-piece routine and the club's takers. The record is also the config half of the lab's
// workspace group record; the other half holds what the lab shows beside it (the overall rating, the touch-length
// scale, the routine's first taker and the "+" PlayStyle), never taken back. The field tables name each group key
// (the web game's names), its read rule, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/canonical_player_stats.h"
#include "jov/rules/common/config_and_shown.h"

namespace quor::jov {

/// The archetype presets in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kPlayerSkillPresetIds{"elite-striker", "tiki-taka-mid", "stopper-cb",
                                                                       "sweeper-gk"};
/// The set-piece routines in the routine combo's order.
inline constexpr std::array<std::string_view, 6> kPlayerSetPieceRoutines{
    "corner-left-attack", "corner-right-attack", "free-kick-near", "free-kick-long", "penalty", "throw-in"};
inline constexpr std::string_view kPlayerSkillRoles[] = {"GK", "DF", "MF", "FW"};
inline constexpr std::string_view kPlayerPositionCodes[] = {"LWF", "SS", "CF", "RWF", "LMF", "DMF", "CMF",
                                                            "AMF", "RMF", "LB", "CB", "RB", "GK"};
/// The routine's first taker the group holds while the routine has none.
inline constexpr std::string_view kPlayerSkillNoTaker = "p_9";

/// The club's preferred takers as typed person names; an empty name names nobody.
struct TeamSetPieceTakersConfig {
    std::string fallback_taker;
    std::string penalty_taker;
    std::string free_kick_near_taker;
    std::string free_kick_long_taker;
    std::string corner_left_taker;
    std::string corner_right_taker;
    std::string throw_in_taker;

    bool operator==(const TeamSetPieceTakersConfig&) const = default;
};

struct PlayerSkillSetPieceConfig {
    std::string preset = "elite-striker";
    std::string role = "FW";  ///< "FW", "MF", "DF" or "GK"
    std::string primary_position = "CF";
    CanonicalPlayerStats stats = default_stats();
    std::vector<std::string> playstyles{"Finesse Shot+", "Quick Step", "Technical"};
    std::string routine = "free-kick-near";
    TeamSetPieceTakersConfig takers = default_takers();

    /// The record's own default stats (not a preset's).
    static CanonicalPlayerStats default_stats();
    static TeamSetPieceTakersConfig default_takers();

    bool operator==(const PlayerSkillSetPieceConfig&) const = default;
};

/// What the player skill lab shows beside its settings, as its workspace group holds it.
struct PlayerSkillSetPieceShown {
    std::int32_t overall = 87;            ///< the overall rating for the role
    float touch_length_scale = 0.88f;     ///< of the dribble profile
    std::string primary_taker_id = "p_20";  ///< the routine's first taker
    bool has_playstyle_plus = true;       ///< the first PlayStyle is a "+" one

    bool operator==(const PlayerSkillSetPieceShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using PlayerSkillSetPieceGroupRecord = ConfigAndShown<PlayerSkillSetPieceConfig, PlayerSkillSetPieceShown>;


}  // namespace quor::jov
