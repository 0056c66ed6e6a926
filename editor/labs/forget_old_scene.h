// What the studio shows over a scene that goes with it when another scene or a template replaces it.
#pragma once

namespace quor::editor {

struct FootballFeatures;
class LabSet;

/// Forgets what was shown over the scene that is being replaced: the broadcast lower third goes back to the
/// studio's own line (a line the user typed stays), the scoreboard's headline goes, and every lab's status line
/// starts over as the lab's was at the start. `labs` may be null (a studio built without them).
void forget_old_scene(FootballFeatures& features, LabSet* labs);
/// Every lab's own status line as it stood before the lab's first press (what they tell of is a scene no longer
/// shown: a step back or forward onto another venue). `labs` may be null.
void forget_lab_statuses(LabSet* labs);

}  // namespace quor::editor
