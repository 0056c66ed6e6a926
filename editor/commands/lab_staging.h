// The registered labs' directors as the arena builder's and the rig's commands stage them: each lab whose director
// stages, found by its bar position, and the plans of the two directors the rig's commands place. Compiled apart
// from the commands, in the one source that walks the registered labs.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/staging_plan.h"

namespace quor::editor {

class LabSet;

/// Whether the registered lab at the bar position directs a director that stages.
bool lab_director_stages(int position);

/// The staging plan of the director of the lab at the bar position, after the state the lab sets first (when it has
/// one); an empty plan for a position `lab_director_stages` refuses.
StagingPlan lab_director_staging_plan(LabSet& labs, int position);

/// The animation tuning lab's mannequin at the phase, mirrored or not, standing at the origin.
StagingPlan anim_tuning_mannequin_plan(const LabSet& labs, double phase, bool mirrored, const DVec3& origin);

/// The character motion lab's staged pose.
StagingPlan character_motion_staging_plan(const LabSet& labs);

}  // namespace quor::editor
