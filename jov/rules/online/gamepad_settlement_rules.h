// Rules of the gamepad and online-friendly lab: a bounded list of gameplay progress events, the gamepad
// action and preset catalogues with their button labels, action-map normalisation, pad identity among pads
// with equal ids, the slot storage keys, club colour texts, the projection of an online friendly club and the
// settlement of a played match.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "jov/rules/online/gamepad_settlement_config.h"

namespace quor::jov {

inline constexpr std::int32_t kGamepadMaxButtonIndex = 31;
inline constexpr std::int32_t kGamepadSlotCount = 12;

struct GameplayProgressEventSpec {
    std::string kind;
    std::int32_t serial = 0;
    std::string action;
    std::string result;
    std::int32_t detail_code = 0;
    std::string set_piece;
};

/// A list of events that drops the oldest ones beyond its capacity. Once full, each push overwrites the
/// oldest slot, so a push costs the same however many events went before.
class BoundedGameplayEventRing {
public:
    /// A capacity of 0 is stored as 1.
    explicit BoundedGameplayEventRing(std::size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}
    void push(GameplayProgressEventSpec event);
    /// The kept events, oldest first; the ring is left empty.
    std::vector<GameplayProgressEventSpec> drain();
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::vector<GameplayProgressEventSpec> events_;  ///< grows to the capacity, then wraps
    std::size_t oldest_ = 0;                         ///< slot of the oldest event once wrapped
};

/// One button index per action, in action catalogue order.
struct GamepadButtonMapping {
    std::array<std::int32_t, 11> buttons{};
    friend bool operator==(const GamepadButtonMapping&, const GamepadButtonMapping&) = default;
};

struct GamepadPresetSpec {
    std::string id;
    std::string label;
    std::string movement_mode;
    GamepadButtonMapping buttons;
    friend bool operator==(const GamepadPresetSpec&, const GamepadPresetSpec&) = default;
};

struct GamepadIdentitySpec {
    std::string id;
    std::int32_t occurrence = 0;
    friend bool operator==(const GamepadIdentitySpec&, const GamepadIdentitySpec&) = default;
};

struct ProjectedFriendlyClub {
    std::string club_id;
    std::string club_name;
    std::uint32_t shirt_color = 0;
    std::uint32_t shorts_color = 0;
    std::uint32_t socks_color = 0;
    std::uint32_t gk_shirt_color = 0;
    std::uint32_t gk_shorts_color = 0;
    double strength_1_to_5 = 3.0;
    std::int32_t final_roster_size = 18;
    std::int32_t filler_count = 0;
    std::string first_filler_id;
};

struct PlayedMatchSettlement {
    bool is_knockout = false;
    std::string outcome = "needs-shootout";
    bool reversed_for_fixture = false;
    std::int32_t fixture_home_goals = 0;
    std::int32_t fixture_away_goals = 0;
    std::int32_t winner_side = -1;  ///< −1 none, 0 home, 1 away
    bool notify_cup_ended = false;
    bool report_browser_match = false;
};

/// "pass", "through", "cross", "shoot", "sprint", "superSprint", "shield", "slide", "switch", "start", "select".
const std::vector<std::string>& all_gamepad_actions();
/// "fluid", "technical", "classic".
const std::vector<GamepadPresetSpec>& all_gamepad_presets();
/// The preset of that exact id; "technical" for any other name.
GamepadPresetSpec canonical_gamepad_preset(std::string_view name);
/// "A".."→" for 0..15, else "B" + the index.
std::string gamepad_button_label(std::int32_t index);
/// The technical defaults with the map's entries (synonyms rewritten, values held to 0..31) written over.
GamepadButtonMapping normalize_gamepad_mapping(const std::unordered_map<std::string, std::int32_t>& map);
/// The id at `index` and how many earlier pads share it; empty for a bad index or an empty id.
std::optional<GamepadIdentitySpec> gamepad_identity_of(const std::vector<std::string>& ids, std::int32_t index);
/// The index of the identity's occurrence of its id (the last one when beyond), −1 when none matches.
std::int32_t resolve_gamepad_identity_index(const std::vector<std::string>& ids, const GamepadIdentitySpec& identity);
std::string gamepad_selected_storage_key(std::int32_t slot);
std::string gamepad_identity_storage_key(std::int32_t slot);
/// "#RRGGBB", "0x…" or bare hex (at most 8 digits, capped at 0xFFFFFF); the fallback otherwise.
std::uint32_t parse_friendly_color_value(std::string_view text, std::uint32_t fallback);
ProjectedFriendlyClub project_friendly_team_snapshot(const FriendlyTeamSnapshotSpec& snapshot);
/// A cup, or a nations cup past its group stage.
bool is_knockout_match_configuration(std::string_view match_type, std::string_view nations_stage);
PlayedMatchSettlement evaluate_played_match_settlement(const MatchSettlementInput& input);

}  // namespace quor::jov
