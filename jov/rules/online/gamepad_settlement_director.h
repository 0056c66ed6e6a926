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

#include "jov/rules/common/config_director.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/online/gamepad_settlement_config.h"
#include "jov/rules/online/gamepad_settlement_fields.h"
#include "jov/rules/online/gamepad_settlement_rules.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class GamepadFriendlySettlementDirector
    : public ConfigDirector<GamepadFriendlySettlementDirector, GamepadFriendlySettlementConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovGamepadSettle3D";
    /// Preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kGamepadSettlementPresetIds;
    using ShownType = GamepadSettlementShown;
    /// The config's rows and the shown values' rows: the workspace group, the pull, the payload and the page.
    static constexpr const auto& kConfigFields = kGamepadSettlementConfigFields;
    static constexpr const auto& kShownFields = kGamepadSettlementShownFields;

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
    /// What the lab shows beside its config now: the friendly's strength (1..5, as a 32-bit float) and roster, the
    /// knockout flag and the outcome, each evaluated afresh.
    GamepadSettlementShown shown() const;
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
