// Director of the gamepad and friendly-settlement lab: 12 local gamepad slots, an online friendly club
// projection and the settlement of a played match; four presets, the evaluations, a progress ring
// simulation, the "QUORGAMEPADSETTLE1" audit document and a scene preview.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/directors/base/config_director.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/online/gamepad_settlement_rules.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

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

class GamepadFriendlySettlementDirector
    : public ConfigDirector<GamepadFriendlySettlementDirector, GamepadFriendlySettlementConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovGamepadSettle3D";
    /// Preset ids in button order; the first is the default.
    static constexpr std::array<std::string_view, 4> kPresetIds{"cup-shootout-tech", "friendly-online-fluid",
                                                                "career-away-classic", "nations-group-draw"};

    /// On the default preset.
    GamepadFriendlySettlementDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const GamepadFriendlySettlementConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    /// The canonical preset of `gamepad_preset` with the configured movement mode ("dpad" or "analog").
    GamepadPresetSpec evaluate_gamepad_preset() const;
    ProjectedFriendlyClub evaluate_friendly_projection() const;
    PlayedMatchSettlement evaluate_settlement() const;
    /// Pushes clamp(progress_event_count, 1, 128) events into a ring of 32; returns how many it kept and the
    /// first and last kept serials.
    std::uint64_t simulate_progress_ring_overflow(std::int32_t& first_serial, std::int32_t& last_serial) const;

    /// The "QUORGAMEPADSETTLE1" document (no final line break).
    std::string to_gamepad_settlement_audit_json() const;
    /// Plan: replaces the lab's tagged preview entities with eleven new ones.
    StagingPlan staging_plan() const;


    friend bool operator==(const GamepadFriendlySettlementDirector&, const GamepadFriendlySettlementDirector&) =
        default;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string gamepad_settlement_audit_document(std::string_view preset_id) {
    using D = GamepadFriendlySettlementDirector;
    return audit_document<D, &D::to_gamepad_settlement_audit_json>(preset_id);
}

}  // namespace quor::jov
