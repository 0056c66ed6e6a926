// The field rows of the gamepad settlement lab's settings record (`gamepad_settlement_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/online/gamepad_settlement_config.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order;
/// the group holds the friendly club's name as its projection names it.
inline constexpr Field<GamepadFriendlySettlementConfig> kGamepadSettlementConfigFields[] = {
    field<&GamepadFriendlySettlementConfig::preset_id>("presetId")
        .in_group(word(kGamepadSettlementPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&GamepadFriendlySettlementConfig::gamepad_preset>("gamepadPreset")
        .in_group(word(kGamepadSettlementPadPresets))
        .in_payload(),
    field<&GamepadFriendlySettlementConfig::movement_mode>("movementMode")
        .in_group(word(kGamepadMovementModes))
        .in_payload(),
    field<&GamepadFriendlySettlementConfig::active_slot>("activeSlot")
        .in_group(truncated(0, 11))
        .in_payload()
        .edited(slider_hint("Active Slot (0-11)", "Aktif Yuva (0–11)", 0, 11)),
    field<&GamepadFriendlySettlementConfig::connected_slots>("connectedSlots")
        .in_group(truncated(0, 12))
        .in_payload()
        .edited(slider_hint("Connected Pads (0-12)", "Bağlı Kollar (0–12)", 0, 12)),
    field<&GamepadFriendlySettlementConfig::friendly, &FriendlyTeamSnapshotSpec::club_name>("friendlyClubName")
        .in_group(whole_text(1, 48), written_through(&normalize_friendly_club_name))
        .in_payload(),
    field<&GamepadFriendlySettlementConfig::settlement, &MatchSettlementInput::match_type>("matchType")
        .in_group(word(kSettlementMatchTypes))
        .in_payload()
        .edited(combo_hint("Match Type", "Maç Türü")),
    field<&GamepadFriendlySettlementConfig::settlement, &MatchSettlementInput::nations_stage>("nationsStage")
        .in_group(word(kSettlementNationsStages))
        .in_payload(),
    field<&GamepadFriendlySettlementConfig::settlement, &MatchSettlementInput::online_match>("onlineFriendly")
        .in_group(on_off())
        .in_payload(),
};

/// The shown values' rows: written and read with the group, never taken back into the director.
inline constexpr Field<GamepadSettlementShown> kGamepadSettlementShownFields[] = {
    field<&GamepadSettlementShown::friendly_strength>("friendlyStrength")
        .in_group(fraction(1.0f, 5.0f))
        .computed()
        .in_payload(),
    field<&GamepadSettlementShown::friendly_roster_size>("friendlyRosterSize")
        .in_group(truncated(18, 40))
        .computed()
        .in_payload(),
    field<&GamepadSettlementShown::is_knockout>("isKnockout").in_group(on_off()).computed().in_payload(),
    field<&GamepadSettlementShown::settlement_outcome>("settlementOutcome")
        .in_group(word(kSettlementOutcomes))
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kGamepadFriendlySettlementGroup = document_group_with_shown<kGamepadSettlementConfigFields, kGamepadSettlementShownFields>("gamepadFriendlySettlement");

}  // namespace quor::jov
