// The studio's club match-up: two lab squads become the home and away sides and the football scene is dressed for
// them.
#pragma once

namespace quor::jov {
struct ClubSquad;
}

namespace quor::editor {

class EditorState;
struct RendererLink;

/// Stores both squads as the lab's home and away sides (either may be the stored squad itself), starts the demo
/// match afresh (loading the football stadium unless a football venue is loaded), puts their short codes and
/// "<home> vs <away> — JOV MODULAR LAB" on the broadcast HUD, names and colours the first eleven "HomePlayer" and "AwayPlayer" entities after the squads'
/// players (goalkeepers in the keeper kit), restarts the lab referee in open play and toasts
/// "<home> (<stars>*) vs <away> (<stars>*)". Away from a football venue with the scene unsaved it changes nothing
/// and toasts why (the stadium would replace the scene).
void apply_jov_club_matchup(EditorState& state, const jov::ClubSquad& home, const jov::ClubSquad& away,
                            const RendererLink* renderer);

}  // namespace quor::editor
