// The live referee view's rules: the referee's current decision in words, the clock with its added time, the cards
// shown so far and the newest events with the tone they are drawn in. No UI toolkit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/texts/ui_texts.h"

namespace quor::jov {
struct JovMatchState;
struct JovMatchEvent;
class JovMatchEventLog;
}  // namespace quor::jov

namespace quor::editor {

enum class RefereeText : std::uint8_t {
    FullTime, HalfTime, Home, Away, TakenBy, BallInPlay, PlayStopped, Added, Yellow, SentOff, Cards, Statistics,
    EventsNode, NothingYet, EarlierEvents, LostEvents,
};
std::string_view referee_text(RefereeText key, Language language);

/// Full time, half-time, the restart with its side and taker ("Corner — Away · taken by #3"), else whether the
/// ball is in play.
std::string describe_referee_decision(const jov::JovMatchState& state, Language language);
/// The match clock, with "  (added +n)" while added time is shown and not 0.
std::string referee_clock_text(const jov::JovMatchState& state, Language language);
/// Every carded player in slot order, "<side> #<n> (yellow)" or "(sent off)", joined by "  ·  "; empty for none.
std::string referee_cards_text(const jov::JovMatchState& state, Language language);

/// The tone an event line is drawn in.
enum class RefereeEventTone : std::uint8_t { Goal, RedCard, YellowCard, Other };
RefereeEventTone referee_event_tone(const jov::JovMatchEvent& event);
/// Most event lines shown, newest first.
inline constexpr std::size_t kRefereeEventRows = 12;
struct RefereeEventRow {
    std::string text;  ///< the minute padded to 7 columns, a space and the event's text
    RefereeEventTone tone = RefereeEventTone::Other;
};
/// The newest events first, at most kRefereeEventRows.
std::vector<RefereeEventRow> referee_event_rows(const jov::JovMatchEventLog& log, Language language);

}  // namespace quor::editor
