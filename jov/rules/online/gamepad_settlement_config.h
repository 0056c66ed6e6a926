// Settings of the gamepad and friendly-settlement lab: the local pad preset and slots, the online friendly's team
// snapshot and the played match to settle. The record is also the config half of the lab's workspace group
// record; the other half holds what the lab shows beside it (the friendly's strength on the 1..5 scale, its roster
// after fillers, the knockout flag and the settlement's outcome), never taken back. The field tables name each
// group key (the web game's names), its read rule, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/sample_names.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kGamepadSettlementPresetIds{
    "cup-shootout-tech", "friendly-online-fluid", "career-away-classic", "nations-group-draw"};
/// The gamepad presets the workspace group accepts.
inline constexpr std::string_view kGamepadSettlementPadPresets[] = {"technical", "classic", "fluid", "custom"};
/// The movement modes.
inline constexpr std::string_view kGamepadMovementModes[] = {"analog", "dpad"};
/// The match types, in the page's order.
inline constexpr std::string_view kSettlementMatchTypes[] = {"exhibition", "league", "cup", "nations-cup"};
/// The nations cup's stages.
inline constexpr std::string_view kSettlementNationsStages[] = {"group", "quarter", "semi", "final"};
/// A settlement's outcomes.
inline constexpr std::string_view kSettlementOutcomes[] = {"needs-shootout", "recorded", "reported"};

/// The friendly club's name as its projection names it: an empty name is "Friendly FC", any other as it is.
std::string normalize_friendly_club_name(std::string_view name);

/// The online friendly's team as its snapshot gives it.
struct FriendlyTeamSnapshotSpec {
    std::string club_id;
    std::string club_name;
    std::unordered_map<std::string, std::string> colors;
    double strength = 3.0;  ///< stars up to 10, an overall rating above
    std::int32_t roster_size = 18;
    friend bool operator==(const FriendlyTeamSnapshotSpec&, const FriendlyTeamSnapshotSpec&) = default;
};

/// A played match to settle.
struct MatchSettlementInput {
    std::string match_type;
    std::string nations_stage;
    bool career_fixture = false;
    bool home_as_scheduled = true;
    bool online_match = false;
    std::int32_t home_goals = 0;
    std::int32_t away_goals = 0;
    bool has_shootout = false;
    std::int32_t shootout_home_goals = 0;
    std::int32_t shootout_away_goals = 0;
    friend bool operator==(const MatchSettlementInput&, const MatchSettlementInput&) = default;
};

/// The lab's settings; the default member values are the default preset. Readers clamp what they need.
struct GamepadFriendlySettlementConfig {
    std::string preset_id = "cup-shootout-tech";
    std::string gamepad_preset = "technical";
    std::string movement_mode = "analog";
    std::int32_t active_slot = 0;
    std::int32_t connected_slots = 2;
    FriendlyTeamSnapshotSpec friendly{
        "club_anka", std::string(kSampleClubName), {{"shirt", "#167447"}, {"shorts", "#f5f7f5"}, {"gk_shirt", "#ffb000"}}, 78.0, 13};
    MatchSettlementInput settlement{"cup", "final", false, true, false, 2, 2, false, 0, 0};
    std::int32_t progress_event_count = 40;

    friend bool operator==(const GamepadFriendlySettlementConfig&, const GamepadFriendlySettlementConfig&) = default;
};

/// What the gamepad and settlement lab shows beside its settings, as its workspace group holds it.
struct GamepadSettlementShown {
    float friendly_strength = 3.57f;       ///< the friendly's strength on the 1..5 scale (a rating above 10 mapped)
    std::int32_t friendly_roster_size = 18;  ///< its roster after the fillers
    bool is_knockout = true;                 ///< the match type and stage make a knockout
    std::string settlement_outcome = "needs-shootout";

    bool operator==(const GamepadSettlementShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using GamepadSettlementGroupRecord = ConfigAndShown<GamepadFriendlySettlementConfig, GamepadSettlementShown>;

}  // namespace quor::jov
