// The field rows of the pad trace realism lab's settings record (`pad_trace_realism_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_physics/pad_trace_realism_config.h"

namespace quor::jov {

/// The settings' rows: group "padTraceRealism", the pull, the command payload and the page's controls.
inline constexpr Field<PadTraceRealismAuthorityConfig> kPadTraceRealismConfigFields[] = {
    field<&PadTraceRealismAuthorityConfig::preset_id>("presetId")
        .in_group(word(kPadTracePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&PadTraceRealismAuthorityConfig::second_seat_human>("secondSeatHuman")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Second Seat Human", "2. Koltuk İnsan")),
    field<&PadTraceRealismAuthorityConfig::seat0_has_pad>("seat0HasPad")
        .edited(check_box_hint("P1 Pad", "P1 Pad").only_results_kept()),
    field<&PadTraceRealismAuthorityConfig::seat1_has_pad>("seat1HasPad")
        .edited(check_box_hint("P2 Pad", "P2 Pad").only_results_kept()),
    field<&PadTraceRealismAuthorityConfig::frozen_time_ms>("frozenTimeMs")
        .edited(slider_hint("Frozen Time (ms)", "Donuk Süre (ms)", 0, 1200).only_results_kept()),
    field<&PadTraceRealismAuthorityConfig::trace_version>("traceVersion")
        .in_group(truncated_through(&one_or_two))
        .in_payload()
        .edited(slider_hint("Trace Version (v1/v2)", "İz Protokolü (v1/v2)", 1, 2)),
    field<&PadTraceRealismAuthorityConfig::trace_purpose>("tracePurpose")
        .in_group(word(kActionTracePurposes))
        .in_payload(),
    // the page picks the row as "shotMask", the lab's audit document has nativeActionTrace.shotMask
    field<&PadTraceRealismAuthorityConfig::shot_mask>("shotMask")
        .in_group("traceShotMask", truncated(0, 15))
        .in_payload()
        .edited(slider_hint("Shot Mask (0..15)", "Şut Maskesi (0..15)", 0, 15)),
    field<&PadTraceRealismAuthorityConfig::pass_completion>("passCompletion")
        .edited(slider_hint("Pass Completion", "Pas İsabeti", 0.5, 0.96, "%.3f").only_results_kept()),
    field<&PadTraceRealismAuthorityConfig::goals_per_match>("goalsPerMatch")
        .edited(slider_hint("Goals / Match", "Maç Başına Gol", 0.5, 6.0, "%.2f")),
    field<&PadTraceRealismAuthorityConfig::replay_schema_version>("replaySchemaVersion")
        .in_group(truncated_through(&one_or_two))
        .in_payload()
        .edited(slider_hint("Authority Schema (v1/v2)", "Otorite Şeması (v1/v2)", 1, 2)),
};

/// The shown values' rows in the same group: written and read with the settings, never taken back.
inline constexpr Field<PadTraceShown> kPadTraceShownFields[] = {
    field<&PadTraceShown::keyboard_mode>("keyboardMode")
        .in_group(word(kLocalKeyboardModes))
        .computed()
        .in_payload(),
    field<&PadTraceShown::pad_stalled>("padStalled").in_group(on_off()).computed().in_payload(),
    field<&PadTraceShown::aim_stick_valid>("aimStickValid").in_group(on_off()).computed().in_payload(),
    field<&PadTraceShown::realism_score>("realismScore")
        .in_group(fraction(0.0f, 100.0f))
        .computed()
        .in_payload(),
    field<&PadTraceShown::replay_player_model>("replayPlayerModel")
        .in_group(word(kReplayPlayerModels))
        .computed()
        .in_payload(),
    field<&PadTraceShown::authority_valid>("authorityValid").in_group(on_off()).computed().in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kPadTraceRealismGroup = document_group_with_shown<kPadTraceRealismConfigFields, kPadTraceShownFields>("padTraceRealism");

}  // namespace quor::jov
