// The field rows of the ball training record (`gameplay_training_snapshots.h`) and its group in the workspace
// document: its group keys and read rules, every row also in the payload of the training lab's commands. Only what
// reads or writes the group or builds the payload includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/gameplay_training_snapshots.h"

namespace quor::jov {

/// The training page's words of the street venues and goal sizes, in the page's order.
inline constexpr WordLabel kStreetVenueLabels[] = {
    {"street-stadium", "Street Stadium", "Stadyum (72×46)"},
    {"turf-court", "Turf Court", "Halı Saha (48×28)"},
    {"small-field", "Small Field", "Küçük Saha (62×40)"},
};
inline constexpr WordLabel kStreetGoalSizeLabels[] = {
    {"mini", "Mini Goal", "Mini Kale"}, {"small", "Small Goal", "Küçük Kale"}, {"standard", "Standard Goal", "Büyük Kale"}};

/// The group's rows, fields in record order. The training page edits the street venue and goal size from their rows;
/// its ball styles are the ball catalogue's (each press rebuilds the match ball), its drills a list of the drill
/// catalogue, and its side size slider names the sides it sets ("3v3"), so those stay the page's own.
inline constexpr Field<BallTrainingWorkspaceSnapshot> kBallTrainingFields[] = {
    field<&BallTrainingWorkspaceSnapshot::ball_style>("ballStyle")
        .in_group(word(BallTrainingWorkspaceSnapshot::kBallStyles))
        .in_payload(),
    field<&BallTrainingWorkspaceSnapshot::training_scenario>("trainingScenario")
        .in_group(word(BallTrainingWorkspaceSnapshot::kTrainingScenarios))
        .in_payload(),
    field<&BallTrainingWorkspaceSnapshot::street_venue>("streetVenue")
        .in_group(word(BallTrainingWorkspaceSnapshot::kStreetVenues))
        .in_payload()
        .edited(buttons_hint("", "", kStreetVenueLabels)),
    field<&BallTrainingWorkspaceSnapshot::street_goal_size>("streetGoalSize")
        .in_group(word(BallTrainingWorkspaceSnapshot::kStreetGoalSizes))
        .in_payload()
        .edited(buttons_hint("", "", kStreetGoalSizeLabels)),
    field<&BallTrainingWorkspaceSnapshot::street_side_size>("streetSideSize")
        .in_group(step(1, 6))
        .in_payload(),
};

/// The group in the workspace document.
inline constexpr auto kBallTrainingGroup = document_group<kBallTrainingFields>("ballTraining");

}  // namespace quor::jov
