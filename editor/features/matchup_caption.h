// The club match-up as the scene's history keeps it: the scoreboard's codes and the match-up's lower-third line.
#pragma once

#include <cstdint>

#include "editor/document/studio_document.h"

namespace quor::editor {

struct FootballFeatures;

/// The match-up named over the scene: the scoreboard's codes and the match-up's lower-third line.
SceneCaption matchup_caption(const FootballFeatures& features);
/// Names `caption` over the scene again (an undo or redo brought it back): its codes on the scoreboard and its line
/// on the lower third, or, without a line, the venue's own (of `scene_template`) in place of a match-up line shown (a
/// line of the user's stays).
void show_matchup_caption(FootballFeatures& features, const SceneCaption& caption, std::uint8_t scene_template);

}  // namespace quor::editor
