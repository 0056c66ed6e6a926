// The Modular Lab tab's buttons that act on the whole studio: a club match-up dressed on the stadium and a set
// piece staged on the demo match.
#pragma once

#include <cstddef>

namespace quor::editor {

class EditorState;
struct RendererLink;

/// Dresses the stadium for match-up `index` (held to 0..1) through the club match-up.
void apply_lab_matchup(EditorState& state, std::size_t index, const RendererLink* renderer);
/// Set piece 0 free kick, 1 left corner, 2 penalty for the home side: the scenario group takes the kind's preset
/// and the demo match stages it.
void stage_lab_set_piece(EditorState& state, int choice);

}  // namespace quor::editor
