// The field rows of the ball training record (`gameplay_training_snapshots.h`) and its group in the workspace
// document: its group keys and read rules, every row also in the payload of the training lab's commands. Only what
// reads or writes the group or builds the payload includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/lab_group.h"
#include "jov/workspace/gameplay_training_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<BallTrainingWorkspaceSnapshot> kBallTrainingFields[] = {
    field<&BallTrainingWorkspaceSnapshot::ball_style>("ballStyle")
        .in_group(word(BallTrainingWorkspaceSnapshot::kBallStyles))
        .in_payload(),
    field<&BallTrainingWorkspaceSnapshot::training_scenario>("trainingScenario")
        .in_group(word(BallTrainingWorkspaceSnapshot::kTrainingScenarios))
        .in_payload(),
    field<&BallTrainingWorkspaceSnapshot::street_venue>("streetVenue")
        .in_group(word(BallTrainingWorkspaceSnapshot::kStreetVenues))
        .in_payload(),
    field<&BallTrainingWorkspaceSnapshot::street_goal_size>("streetGoalSize")
        .in_group(word(BallTrainingWorkspaceSnapshot::kStreetGoalSizes))
        .in_payload(),
    field<&BallTrainingWorkspaceSnapshot::street_side_size>("streetSideSize")
        .in_group(step(1, 6))
        .in_payload(),
};

/// The group in the workspace document.
inline constexpr auto kBallTrainingGroup = lab_group<kBallTrainingFields>("ballTraining");

}  // namespace quor::jov
