// The dialogue box of a running conversation: where it stands over the main viewport, how a choice is labelled, and
// what choosing an answer does to the game (score, wanted level, vehicle repair, items, sounds and the toast).
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/math.h"
#include "engine/gameplay/dialogue.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {

class EditorState;

/// The box's bottom-centre point (its pivot is (0.5, 1)) and width, for a main viewport at `pos` of `size`: 38 px
/// above the bottom edge, min(width - 60, 680) wide (never negative).
struct DialogueBoxPlacement {
    Vec2 anchor;
    float width = 0.0f;
};
DialogueBoxPlacement dialogue_box_placement(Vec2 pos, Vec2 size);

/// "2. Pay the fine": the 1-based number and the label in the interface language.
std::string dialogue_choice_label(std::size_t index, const DialogueChoice& choice, Language language);

/// Takes the answer `index` of the current node: advances the dialogue, clicks, steps the "diplomat" achievement
/// and the talk objective, then applies the answer's rewards; a reward (a positive score, a cleared wanted level or
/// a vehicle repair) plays the mission sound and toasts the answer's English label.
void apply_dialogue_choice(EditorState& state, std::size_t index);

}  // namespace quor::editor
