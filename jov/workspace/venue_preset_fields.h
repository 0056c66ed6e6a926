// The venue preset group's field rows and its group in the workspace document: the reader and the writer take its
// keys, words and team sizes from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/venue_stadium_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<VenueMatchPresetSnapshot> kVenuePresetFields[] = {
    field<&VenueMatchPresetSnapshot::venue>("venue").in_group(word(VenueMatchPresetSnapshot::kVenues)),
    field<&VenueMatchPresetSnapshot::team_size>("teamSize")
        .in_group(unsigned_choice(VenueMatchPresetSnapshot::kSmallTeamSizes, 11)),
    field<&VenueMatchPresetSnapshot::home_club>("homeClub").in_group(free_text(48)),
    field<&VenueMatchPresetSnapshot::away_club>("awayClub").in_group(free_text(48)),
    field<&VenueMatchPresetSnapshot::night_floodlights>("nightFloodlights")
        .in_group(on_off())
        .derived_from("stadiumEnvironment"),
    field<&VenueMatchPresetSnapshot::v3_tactical_routes>("v3TacticalRoutes").in_group(on_off()),
    field<&VenueMatchPresetSnapshot::v3_mind_signals>("v3MindSignals").in_group(on_off()),
    field<&VenueMatchPresetSnapshot::v3_aero_ball>("v3AeroBall").in_group(on_off()),
};

/// The group in the workspace document.
inline constexpr auto kVenuePresetGroup = document_group<kVenuePresetFields>("venuePreset");

}  // namespace quor::jov
