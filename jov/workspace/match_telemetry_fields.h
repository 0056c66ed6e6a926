// The match telemetry group's field rows and its group in the workspace document: the reader and the writer take
// their keys and limits from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/broadcast_telemetry_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<MatchTelemetrySnapshot> kMatchTelemetryFields[] = {
    field<&MatchTelemetrySnapshot::home_goals>("homeGoals").in_group(unsigned_range(0, 99)),
    field<&MatchTelemetrySnapshot::away_goals>("awayGoals").in_group(unsigned_range(0, 99)),
    field<&MatchTelemetrySnapshot::match_minute>("matchMinute").in_group(unsigned_range(0, 120)),
    field<&MatchTelemetrySnapshot::home_possession_pct>("homePossessionPct").in_group(fraction(0.0f, 100.0f)),
    field<&MatchTelemetrySnapshot::home_shots>("homeShots").in_group(unsigned_range(0, 999)),
    field<&MatchTelemetrySnapshot::away_shots>("awayShots").in_group(unsigned_range(0, 999)),
    field<&MatchTelemetrySnapshot::home_xg>("homeXg").in_group(fraction(0.0f, 20.0f)),
    field<&MatchTelemetrySnapshot::away_xg>("awayXg").in_group(fraction(0.0f, 20.0f)),
    field<&MatchTelemetrySnapshot::home_passes>("homePasses").in_group(unsigned_range(0, 9999)),
    field<&MatchTelemetrySnapshot::away_passes>("awayPasses").in_group(unsigned_range(0, 9999)),
    field<&MatchTelemetrySnapshot::home_fouls>("homeFouls").in_group(unsigned_range(0, 999)),
    field<&MatchTelemetrySnapshot::away_fouls>("awayFouls").in_group(unsigned_range(0, 999)),
    field<&MatchTelemetrySnapshot::offsides>("offsides").in_group(unsigned_range(0, 999)),
    field<&MatchTelemetrySnapshot::saves>("saves").in_group(unsigned_range(0, 999)),
    field<&MatchTelemetrySnapshot::replay_bookmark_sec>("replayBookmarkSec")
        .in_group(fraction(0.0f, 7200.0f))
        .derived_from("replayMoment.playheadSec"),
    field<&MatchTelemetrySnapshot::last_event_summary>("lastEventSummary").in_group(free_text_or_empty(120)),
};

/// The group in the workspace document.
inline constexpr auto kMatchTelemetryGroup = document_group<kMatchTelemetryFields>("matchTelemetry");

}  // namespace quor::jov
