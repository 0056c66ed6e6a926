// The field rows of the match broadcast lab's settings record (`match_broadcast_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/presentation/match_broadcast_config.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order;
/// the group holds the offside margin in whole centimetres (rounded half away from zero, as the verdict counts it).
inline constexpr Field<MatchBroadcastOffsideTurfConfig> kMatchBroadcastConfigFields[] = {
    field<&MatchBroadcastOffsideTurfConfig::preset_id>("presetId")
        .in_group(word(kMatchBroadcastPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&MatchBroadcastOffsideTurfConfig::station_id>("stationId")
        .in_group(word(kBroadcastStationIds))
        .in_payload()
        .edited(combo_hint("Broadcast Station (7)", "Yayın İstasyonu (7)")),
    field<&MatchBroadcastOffsideTurfConfig::replay_angle>("replayAngle")
        .in_group(word(kBroadcastReplayAngleIds))
        .in_payload()
        .edited(combo_hint("Replay Angle (6)", "Tekrar Açısı (6)")),
    // the config holds metres, the group (and so the page's slider) whole centimetres
    field<&MatchBroadcastOffsideTurfConfig::offside_margin_m>("offsideMarginM")
        .in_group("offsideMarginCm", whole_scaled(-200, 500, 100.0))
        .in_payload()
        .edited(slider_hint("Offside Margin (cm)", "Ofsayt Marjı (cm)", -25, 180, "%d cm")),
    field<&MatchBroadcastOffsideTurfConfig::body_part>("bodyPart")
        .in_group("offsideBodyPart", truncated(0, 10))  // the page picks the row as "bodyPart"
        .in_payload()
        .edited(slider_hint("Legal Body Part (0..10)", "Yasal Gövde Parçası (0..10)", 0, 10)),
    field<&MatchBroadcastOffsideTurfConfig::commentary_cue>("commentaryCue")
        .in_group(word(kCommentaryCueIds))
        .in_payload()
        .edited(combo_hint("W12 Cue (19)", "W12 İpucu (19)")),
    field<&MatchBroadcastOffsideTurfConfig::turf_probe_u>("turfProbeU")
        .edited(slider_hint("Turf Roll Phase (U)", "Halı Rulo Fazı (U)", 0.0, 1.0, "%.3f")),
};

/// The shown values' rows: written and read with the group, never taken back into the director.
inline constexpr Field<MatchBroadcastShown> kMatchBroadcastShownFields[] = {
    field<&MatchBroadcastShown::station_fov_deg>("stationFovDeg")
        .in_group(fraction(2.4f, 30.0f))
        .computed()
        .in_payload(),
    field<&MatchBroadcastShown::offside_marginal>("offsideMarginal")
        .in_group(on_off())
        .computed()
        .in_payload(),
    field<&MatchBroadcastShown::commentary_allowed>("commentaryAllowed")
        .in_group(on_off())
        .computed()
        .in_payload(),
    field<&MatchBroadcastShown::turf_roll_count>("turfRollCount")
        .in_group(truncated(2, 8))
        .computed()
        .in_payload(),
    field<&MatchBroadcastShown::turf_staged_bytes>("turfStagedBytes")
        .in_group(truncated(65536, 4194304))
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kMatchBroadcastOffsideGroup = document_group_with_shown<kMatchBroadcastConfigFields, kMatchBroadcastShownFields>("matchBroadcastOffside");

}  // namespace quor::jov
