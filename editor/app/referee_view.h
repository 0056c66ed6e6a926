// The live referee view: the clock, the period and the decision, the cards, the team statistics and the newest
// referee events of a live match.
#pragma once

#include "editor/texts/ui_texts.h"

namespace quor::jov {
struct JovMatchState;
class JovMatchEventLog;
}  // namespace quor::jov

namespace quor::editor {

/// Draws the panel into the current window; reads only what it is given.
void draw_jov_referee_view(const jov::JovMatchState& state, const jov::JovMatchEventLog& log, Language language);

}  // namespace quor::editor
