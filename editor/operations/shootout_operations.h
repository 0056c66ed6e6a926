// The shoot-out buttons of the Save & Time-Trial tab as operations on the studio: each makes sure the football
// stadium is the scene (a template load, behind the unsaved-changes guard), then starts the shoot-out or plays a kick.
#pragma once

#include <cstdint>

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;

/// Makes sure the football stadium is the scene before a shoot-out action: loads it when another template shows.
/// Refuses, with a toast, while the scene (or a code file) is unsaved: with a shell the load then waits behind
/// the unsaved-changes guard, and the action is pressed again once the stadium shows.
bool prepare_shootout_stadium(EditorState& state, StudioShell* shell, const RendererLink* renderer);
/// "Start Shootout": the stadium, then a fresh running shoot-out and its toast; false when refused.
bool start_penalty_shootout(EditorState& state, StudioShell* shell, const RendererLink* renderer);

enum class PenaltyKickOutcome : std::uint8_t { Refused, Scored, Saved, AlreadyDecided };
/// "Take Kick!": the stadium and the demo match on, the next kick played on the demo simulator and its frame put on
/// the scene, a mark where the ball lies, the goal or save feedback (flash, sound, floating text) and the winner's
/// toast once decided. A shoot-out that was already decided plays nothing and only repeats the winner's toast.
PenaltyKickOutcome take_penalty_kick(EditorState& state, StudioShell* shell, const RendererLink* renderer);

}  // namespace quor::editor
