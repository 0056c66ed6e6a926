// The live referee view's texts without a window: the decision's precedence and its side and taker, the clock's
// added time, the card list, and the newest events with their tones.
#include <gtest/gtest.h>

#include <string>

#include "editor/rules/referee_view_rules.h"
#include "jov/live/live_datagrams.h"
#include "jov/live/live_texts.h"

namespace quor::editor {
namespace {

// Passes hand-made match states and events to the referee view's functions and compares the
// complete texts. Where the expected words come from the jov label functions, only their choice
// and assembly are under test. Players are numbered in one run, 0 to 10 for home and 11 to 21 for
// away, and the shirt number is the place within the team plus one. The event rows are read from a
// log that has to be filled through ingest first.
jov::JovMatchState state_of(std::uint8_t phase, std::uint8_t mode, std::uint8_t team, std::uint8_t taker, bool in_play) {
    jov::JovMatchState s;
    s.phase = phase;
    s.game_mode = mode;
    s.set_piece_team = team;
    s.set_piece_taker = taker;
    s.in_play = in_play;
    return s;
}

TEST(RefereeView, DecisionsFollowTheirPrecedence) {
    // This value stands for "no team" or "no taker" in the rows below.
    constexpr std::uint8_t none = jov::kJovNone;
    const std::string corner(jov::jov_game_mode_label(jov::JovGameMode::Corner, false));
    const std::string free_kick(jov::jov_game_mode_label(jov::JovGameMode::FreeKick, false));
    const std::string free_kick_tr(jov::jov_game_mode_label(jov::JovGameMode::FreeKick, true));
    struct Row {
        jov::JovMatchState state;
        Language language;
        std::string text;
    };
    // The phase decides first: phase 4 reads full time even with a set piece and the ball in play.
    // Next a mode other than 0 names the set piece, and only then does in_play count. Taker 13 is
    // 13 - 11 + 1 = #3; takers 4 and 15 both give #5. A missing team drops the side and a missing
    // taker drops the last part, each without touching the other.
    const Row rows[] = {
        {state_of(4, 4, 1, 13, true), Language::English, "Full time"},
        {state_of(2, 3, 0, 2, false), Language::Turkish, "Devre aras\xC4\xB1"},
        {state_of(1, 4, 1, 13, false), Language::English, corner + " \xE2\x80\x94 Away \xC2\xB7 taken by #3"},
        {state_of(3, 3, none, 4, false), Language::English, free_kick + " \xC2\xB7 taken by #5"},
        {state_of(3, 3, none, 15, false), Language::English, free_kick + " \xC2\xB7 taken by #5"},
        {state_of(3, 3, 0, none, false), Language::Turkish, free_kick_tr + " \xE2\x80\x94 Ev sahibi"},
        {state_of(1, 0, 0, 3, true), Language::English, "Ball in play"},
        {state_of(1, 0, none, none, false), Language::Turkish, "Oyun durdu"},
    };
    for (const Row& row : rows) EXPECT_EQ(describe_referee_decision(row.state, row.language), row.text) << row.text;
}

TEST(RefereeView, ClockCardsAndEvents) {
    jov::JovMatchState s;
    s.phase = 1;
    // 2730 seconds, half a minute past the 45th.
    s.clock = 45.0f * 60.0f + 30.0f;
    s.added_minutes = 3;
    s.stoppage_time = false;
    const std::string clock = jov::jov_clock_text(s);
    EXPECT_EQ(referee_clock_text(s, Language::English), clock) << "added time not shown yet";
    // The suffix needs both this flag and a minute count above 0; the zero case below keeps the
    // flag set.
    s.stoppage_time = true;
    EXPECT_EQ(referee_clock_text(s, Language::English), clock + "  (added +3)");
    EXPECT_EQ(referee_clock_text(s, Language::Turkish), clock + "  (uzatma +3)");
    s.added_minutes = 0;
    EXPECT_EQ(referee_clock_text(s, Language::English), clock);

    EXPECT_EQ(referee_cards_text(s, Language::English), "");
    // The list follows the index, and the card values 2, 3 and 4 all read as sent off. Index 11 is
    // the first away player, so it becomes Away #1, and 21 becomes Away #11.
    s.cards[2] = 1;
    s.cards[11] = 2;
    s.cards[20] = 3;
    s.cards[21] = 4;
    EXPECT_EQ(referee_cards_text(s, Language::English),
              "Home #3 (yellow)  \xC2\xB7  Away #1 (sent off)  \xC2\xB7  Away #10 (sent off)  \xC2\xB7  Away #11 (sent off)");

    struct ToneRow {
        std::uint8_t kind, card;
        RefereeEventTone tone;
    };
    // The card matters only for kind 4: kind 2 with card 3 stays Other.
    for (const ToneRow row : {ToneRow{1, 0, RefereeEventTone::Goal}, ToneRow{4, 1, RefereeEventTone::YellowCard},
                              ToneRow{4, 2, RefereeEventTone::RedCard}, ToneRow{4, 4, RefereeEventTone::RedCard},
                              ToneRow{2, 3, RefereeEventTone::Other}, ToneRow{8, 0, RefereeEventTone::Other}}) {
        jov::JovMatchEvent e;
        e.kind = row.kind;
        e.card = row.card;
        EXPECT_EQ(referee_event_tone(e), row.tone) << int(row.kind) << "/" << int(row.card);
    }

    // Thirteen events: the twelve newest, newest first.
    jov::JovMatchState feed;
    jov::JovMatchEventLog log;
    for (std::uint32_t i = 1; i <= 13; ++i) {
        feed.latest_event_serial = i;
        feed.event_count = 1;
        feed.events[0] = jov::JovMatchEvent{};
        feed.events[0].serial = i;
        feed.events[0].kind = 2;
        // The minute equals the serial, so each row's text tells which event it came from.
        feed.events[0].minute = static_cast<std::uint8_t>(i);
        log.ingest(feed);
    }
    // The log itself keeps all thirteen, so the cut to twelve is made by referee_event_rows.
    ASSERT_EQ(log.events().size(), 13u);
    const auto rows = referee_event_rows(log, Language::English);
    ASSERT_EQ(rows.size(), 12u);
    const jov::JovMatchEvent& newest = log.events().back();
    char expected[256];
    // The minute is padded to seven columns and followed by a space, so event texts line up from
    // the ninth character.
    std::snprintf(expected, sizeof expected, "%-7s %s", jov::jov_minute_text(13, 0).c_str(),
                  jov::jov_event_text(newest, false).c_str());
    EXPECT_EQ(rows.front().text, expected);
    EXPECT_EQ(rows.front().text.substr(0, 8), jov::jov_minute_text(13, 0) + std::string(8 - jov::jov_minute_text(13, 0).size(), ' '));
    // Index 1 holds serial 2, the oldest event that still gets a row.
    std::snprintf(expected, sizeof expected, "%-7s %s", jov::jov_minute_text(2, 0).c_str(),
                  jov::jov_event_text(log.events()[1], false).c_str());
    EXPECT_EQ(rows.back().text, expected) << "the oldest event is left out";
}

}  // namespace
}  // namespace quor::editor
