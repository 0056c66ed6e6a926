// The set-piece scenario group's field rows and its group in the workspace document: the reader and the writer take
// its keys, ranges and words from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<SetPieceScenarioSnapshot> kSetPieceScenarioFields[] = {
    field<&SetPieceScenarioSnapshot::kind>("kind").in_group(word(SetPieceScenarioSnapshot::kKinds)),
    field<&SetPieceScenarioSnapshot::attacking_side>("attackingSide")
        .in_group(text_through(&SetPieceScenarioSnapshot::side_or_home)),
    field<&SetPieceScenarioSnapshot::taker_shirt_number>("takerShirtNumber").in_group(unsigned_range(1, 99)),
    field<&SetPieceScenarioSnapshot::ball_spot_x_m>("ballSpotXM").in_group(fraction(-52.5f, 52.5f)),
    field<&SetPieceScenarioSnapshot::ball_spot_y_m>("ballSpotYM").in_group(fraction(-34.0f, 34.0f)),
    field<&SetPieceScenarioSnapshot::wall_count>("wallCount").in_group(unsigned_range(0, 6)),
    field<&SetPieceScenarioSnapshot::target_power_pct>("targetPowerPct").in_group(fraction(10.0f, 100.0f)),
    field<&SetPieceScenarioSnapshot::target_curve_pct>("targetCurvePct").in_group(fraction(-100.0f, 100.0f)),
};

/// The group in the workspace document.
inline constexpr auto kSetPieceScenarioGroup = document_group<kSetPieceScenarioFields>("setPieceScenario");

}  // namespace quor::jov
