/*
 * Turns the live match state and its event log into the strings and tones the referee view draws,
 * in the language asked for. The functions keep no state: each reads the record it is given and
 * returns a new value. Fixed wording goes through one two-language table, while mode names, player
 * labels, minutes and event texts come from the jov helpers, which take the language as a Turkish
 * yes or no. The event rows pair each line's text with the tone worked out from the same event.
 */
#include "editor/rules/referee_view_rules.h"

#include <cstdio>
#include <string>

#include "jov/live/live_texts.h"
#include "jov/match/match_records.h"

namespace quor::editor {
namespace {

using RefKey = RefereeText;
// The texts are UTF-8 written as byte escapes. A hex escape swallows every hex digit after it, so
// a literal is split where the next letter is one, as before "da" in LostEvents. Entries holding
// %zu or %u are printf formats: both languages must keep the same conversions, and the caller must
// pass arguments of those types.
constexpr auto kRefereeTexts = text_table<RefereeText>({
    {RefKey::FullTime, "Full time", "Ma\xC3\xA7 bitti"},
    {RefKey::HalfTime, "Half-time", "Devre aras\xC4\xB1"},
    {RefKey::Home, "Home", "Ev sahibi"},
    {RefKey::Away, "Away", "Deplasman"},
    {RefKey::TakenBy, " \xC2\xB7 taken by #", " \xC2\xB7 kullanan #"},
    {RefKey::BallInPlay, "Ball in play", "Oyun s\xC3\xBCr\xC3\xBCyor"},
    {RefKey::PlayStopped, "Play stopped", "Oyun durdu"},
    {RefKey::Added, "  (added +", "  (uzatma +"},
    {RefKey::Yellow, " (yellow)", " (sar\xC4\xB1)"},
    {RefKey::SentOff, " (sent off)", " (at\xC4\xB1ld\xC4\xB1)"},
    {RefKey::Cards, "Cards:", "Kartlar:"},
    {RefKey::Statistics, "Match statistics", "Ma\xC3\xA7 istatistikleri"},
    {RefKey::EventsNode, "Referee decisions and events (%zu)###jov_ref_events",
     "Hakem kararlar\xC4\xB1 ve olaylar (%zu)###jov_ref_events"},
    {RefKey::NothingYet, "Nothing has happened yet.", "Hen\xC3\xBCz olay yok."},
    {RefKey::EarlierEvents, "\xE2\x80\xA6 and %zu earlier events", "\xE2\x80\xA6 ve daha \xC3\xB6nce %zu olay"},
    {RefKey::LostEvents, "! %u events were lost on the way; the list is incomplete.",
     "! %u olay a\xC4\x9F" "da kayboldu; liste eksik."},
});

constexpr const char* kListSeparator = "  \xC2\xB7  ";

}  // namespace

std::string_view referee_text(RefereeText key, Language language) { return kRefereeTexts(key, language); }

// The order of the tests is the priority: a finished or paused match is reported as such even if a
// restart mode is still set, and the in-play flag counts only when game_mode is 0.
std::string describe_referee_decision(const jov::JovMatchState& state, Language language) {
    const bool tr = is_turkish(language);
    if (state.phase == static_cast<std::uint8_t>(jov::JovMatchPhase::FullTime)) return std::string(referee_text(RefKey::FullTime, language));
    if (state.phase == static_cast<std::uint8_t>(jov::JovMatchPhase::HalfTime)) return std::string(referee_text(RefKey::HalfTime, language));
    if (state.game_mode != 0) {
        std::string text(jov::jov_game_mode_label(static_cast<jov::JovGameMode>(state.game_mode), tr));
        // A side or taker the state does not know is sent as "none".
        if (state.set_piece_team != jov::kJovNone)
            text += " \xE2\x80\x94 " + std::string(referee_text(state.set_piece_team == 0 ? RefKey::Home : RefKey::Away, language));
        // The taker is a slot counted through both teams, eleven to a side, so the remainder gives
        // the place within the team: slot 13 becomes 13 % 11 + 1 = 3, shown as #3.
        if (state.set_piece_taker != jov::kJovNone)
            text += std::string(referee_text(RefKey::TakenBy, language)) + std::to_string(state.set_piece_taker % 11 + 1);
        return text;
    }
    return std::string(referee_text(state.in_play ? RefKey::BallInPlay : RefKey::PlayStopped, language));
}

std::string referee_clock_text(const jov::JovMatchState& state, Language language) {
    std::string text = jov::jov_clock_text(state);
    if (state.stoppage_time && state.added_minutes != 0)
        text += std::string(referee_text(RefKey::Added, language)) + std::to_string(state.added_minutes) + ")";
    return text;
}

std::string referee_cards_text(const jov::JovMatchState& state, Language language) {
    std::string list;
    for (std::size_t slot = 0; slot < state.cards.size(); ++slot) {
        const std::uint8_t card = state.cards[slot];
        // A slot with 0 has no card and leaves no separator behind, because the separator is added
        // only before a later carded player.
        if (card == 0) continue;
        if (!list.empty()) list += kListSeparator;
        list += jov::jov_player_label(static_cast<int>(slot), is_turkish(language));
        // Any value other than 0 and 1 counts as a sending-off, in step with referee_event_tone,
        // where a card above 1 is red.
        list += referee_text(card == 1 ? RefKey::Yellow : RefKey::SentOff, language);
    }
    return list;
}

RefereeEventTone referee_event_tone(const jov::JovMatchEvent& event) {
    if (event.kind == static_cast<std::uint8_t>(jov::JovRefereeEventKind::Goal)) return RefereeEventTone::Goal;
    if (event.kind == static_cast<std::uint8_t>(jov::JovRefereeEventKind::Card))
        return event.card > 1 ? RefereeEventTone::RedCard : RefereeEventTone::YellowCard;
    return RefereeEventTone::Other;
}

std::vector<RefereeEventRow> referee_event_rows(const jov::JovMatchEventLog& log, Language language) {
    std::vector<RefereeEventRow> rows;
    const auto& events = log.events();
    // Walks the log from its end, so the newest event becomes row 0 and the loop stops once
    // kRefereeEventRows rows are filled, leaving the older events out.
    for (auto it = events.rbegin(); it != events.rend() && rows.size() < kRefereeEventRows; ++it) {
        // Holds 255 bytes of text and the terminator; snprintf cuts a longer line there.
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, "%-7s %s", jov::jov_minute_text(it->minute, it->added_minute).c_str(),
                      jov::jov_event_text(*it, is_turkish(language)).c_str());
        rows.push_back(RefereeEventRow{buffer, referee_event_tone(*it)});
    }
    return rows;
}

}  // namespace quor::editor
