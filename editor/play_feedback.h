// The play feedback of one play frame, for callers that hand the studio gameplay events of their own (the frame's
// play branch hands it the events its physics and gameplay phases reported).
#pragma once

namespace quor {
struct GameplayEvents;
struct GameplayInput;
}  // namespace quor

namespace quor::editor {

class EditorState;
struct RendererLink;

/// Turns one play frame's gameplay events into the studio's feedback: effects, sounds, texts, toasts, quests,
/// inventory, credits, combo, time trial, waves and decals.
void apply_play_feedback(EditorState& state, const GameplayEvents& events, float frame_time, float game_step,
                         const GameplayInput& input, const RendererLink* renderer = nullptr);

}  // namespace quor::editor
