// The tactics v3 group's field rows and its group in the workspace document: the reader, the writer and the
// tactics board's payload take their keys, ranges and formations from these rows.
#pragma once

#include <cstdint>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/match_tuning_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order; the tactics board's payload carries the marked sliders beside the
/// line-up's formation and roster fingerprint.
inline constexpr Field<TacticsV3Snapshot> kTacticsV3Fields[] = {
    field<&TacticsV3Snapshot::formation>("formation").in_group(word(kKnownFormations)),
    field<&TacticsV3Snapshot::defensive_width>("defensiveWidth").in_group(wrapped(1, 100)),
    field<&TacticsV3Snapshot::defensive_depth>("defensiveDepth").in_group(wrapped(1, 100)).in_payload(),
    field<&TacticsV3Snapshot::offensive_width>("offensiveWidth").in_group(wrapped(1, 100)),
    field<&TacticsV3Snapshot::pressing_intensity>("pressingIntensity").in_group(wrapped(1, 100)).in_payload(),
    field<&TacticsV3Snapshot::build_up_tempo>("buildUpTempo").in_group(wrapped(1, 100)).in_payload(),
    field<&TacticsV3Snapshot::roster_fingerprint>("rosterFingerprint").in_group(unsigned_range(0, UINT32_MAX)),
};

/// The formation row (its words are the formations the board offers).
inline constexpr const Field<TacticsV3Snapshot>& kTacticsV3FormationRow = row_named(kTacticsV3Fields, "formation");
/// The roster fingerprint row (the board's payload sends the line-up's under its key).
inline constexpr const Field<TacticsV3Snapshot>& kTacticsV3FingerprintRow =
    row_named(kTacticsV3Fields, "rosterFingerprint");

/// The group in the workspace document.
inline constexpr auto kTacticsV3Group = document_group<kTacticsV3Fields>("tacticsV3");

}  // namespace quor::jov
