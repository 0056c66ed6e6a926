/*
 * Pins the exact English and Turkish wording of the live-game texts and the bookkeeping of
 * JovMatchEventLog. The text tests walk tables of inputs, and the bool argument picks Turkish when
 * true. ev and state_with build the records that the event and log tests feed in. In the log test
 * the order of ingest calls within a block matters, because each expected count depends on the
 * serials that log has already seen.
 */
#include <gtest/gtest.h>

#include <limits>

#include "jov/live/live_texts.h"

namespace quor::jov {
namespace {

TEST(LiveTexts, Labels) {
    // Values cast from outside the enum must still give a word. Action labels are lower case here,
    // while the phase, mode and stat fallbacks start with a capital.
    EXPECT_EQ(jov_action_label(static_cast<JovAction>(15), false), "unknown");
    EXPECT_EQ(jov_action_label(static_cast<JovAction>(15), true), "bilinmiyor");
    EXPECT_EQ(jov_action_label(JovAction::TripOrFall, false), "trip / fall");
    EXPECT_EQ(jov_action_label(JovAction::Shot, true), "şut");
    EXPECT_EQ(jov_phase_label(static_cast<JovMatchPhase>(5), false), "Unknown");
    EXPECT_EQ(jov_phase_label(JovMatchPhase::HalfTime, true), "Devre arası");
    EXPECT_EQ(jov_game_mode_label(JovGameMode::ThrowIn, false), "Throw-in");
    EXPECT_EQ(jov_game_mode_label(static_cast<JovGameMode>(7), true), "Bilinmiyor");
    EXPECT_EQ(jov_card_label(JovCard::RedAfterYellow, false), "Red card (was on a yellow)");
    EXPECT_EQ(jov_team_stat_label(JovTeamStat::ThrowIns, true), "Taç");
    EXPECT_EQ(jov_team_stat_label(static_cast<JovTeamStat>(8), false), "Unknown");
}

TEST(LiveTexts, PlayerMinuteAndClockTexts) {
    // Slots 0 to 10 are the home side and 11 to 21 the away side, with numbers starting at 1 on
    // each: slot 10 is Home #11 and slot 11 is Away #1. The rows for 22 and -1 sit just outside
    // the range.
    const struct {
        int slot;
        const char* en;
        const char* tr;
    } players[] = {{0, "Home #1", "Ev sahibi #1"}, {10, "Home #11", "Ev sahibi #11"}, {11, "Away #1", "Deplasman #1"},
                   {21, "Away #11", "Deplasman #11"}, {22, "unknown player", "bilinmeyen oyuncu"},
                   {-1, "unknown player", "bilinmeyen oyuncu"}};
    for (const auto& row : players) {
        EXPECT_EQ(jov_player_label(row.slot, false), row.en);
        EXPECT_EQ(jov_player_label(row.slot, true), row.tr);
    }
    // Minute 0 is shown as the first minute. The second argument is added time and is left out of
    // the text when it is 0.
    EXPECT_EQ(jov_minute_text(0, 0), "1'");
    EXPECT_EQ(jov_minute_text(23, 0), "23'");
    EXPECT_EQ(jov_minute_text(45, 2), "45+2'");
    EXPECT_EQ(jov_minute_text(90, 4), "90+4'");

    const float inf = std::numeric_limits<float>::infinity();
    // Clocks are seconds, and the rows fit rounding up to the minute begun: 2700.5 s in phase 1 is
    // half a second past 45 minutes, so it reads 45+1'. In phase 3, 5700 s is 95 minutes, so
    // 90+5'. Negative and non-finite clocks fall back to 1', and a huge clock stops at 90+160'.
    const struct {
        float clock;
        std::uint8_t phase;
        const char* text;
    } clocks[] = {{0.0f, 1, "1'"},       {-30.0f, 1, "1'"},  {inf, 1, "1'"},
                  {std::numeric_limits<float>::quiet_NaN(), 3, "1'"},
                  {2700.5f, 1, "45+1'"}, {2700.0f, 3, "45'"}, {5700.0f, 3, "90+5'"}, {5700.0f, 4, "90+5'"},
                  {30.0f, 0, "1'"},      {1e9f, 3, "90+160'"}};
    for (const auto& row : clocks) {
        JovMatchState s;
        s.clock = row.clock;
        s.phase = row.phase;
        EXPECT_EQ(jov_clock_text(s), row.text) << row.clock;
    }
}

// Fields not passed in keep their defaults. A player of 255 means that no player is named.
JovMatchEvent ev(std::uint8_t kind, std::uint8_t team, std::uint8_t player) {
    JovMatchEvent e;
    e.kind = kind;
    e.team = team;
    e.player = player;
    return e;
}

TEST(LiveTexts, EventTexts) {
    JovMatchEvent goal = ev(1, 1, 13);
    // For an own goal, team is the side that gains the goal and player belongs to the other one:
    // slot 15 is Away #5, yet the goal is Home's.
    JovMatchEvent own = ev(1, 0, 15);
    own.own_goal = true;
    JovMatchEvent foul = ev(2, 0, 4);
    foul.other_player = 17;
    foul.penalty = true;
    JovMatchEvent restart = ev(5, 0, 9);
    restart.game_mode = 3;
    // With neither team nor player known, the text puts a dash where the name would be.
    JovMatchEvent card = ev(4, 255, 255);
    card.card = 1;
    const struct {
        JovMatchEvent e;
        const char* en;
        const char* tr;
    } rows[] = {
        {goal, "GOAL — Away (Away #3)", "GOL — Deplasman (Deplasman #3)"},
        {ev(1, 0, 255), "GOAL — Home", "GOL — Ev sahibi"},
        {own, "GOAL — Home (own goal: Away #5)", "GOL — Ev sahibi (kendi kalesine: Deplasman #5)"},
        {foul, "Foul — Home #5 → Away #7 · PENALTY", "Faul — Ev sahibi #5 → Deplasman #7 · PENALTI"},
        {ev(2, 1, 255), "Foul — Away", "Faul — Deplasman"},
        {ev(3, 1, 20), "Offside — Away #10", "Ofsayt — Deplasman #10"},
        {card, "Yellow card — —", "Sarı kart — —"},
        {restart, "Free kick — Home (#10)", "Serbest vuruş — Ev sahibi (#10)"},
        {ev(6, 0, 0), "Half-time whistle", "Devre arası düdüğü"},
        {ev(7, 0, 0), "Second half under way", "İkinci yarı başladı"},
        {ev(8, 0, 0), "Full-time whistle", "Son düdük"},
        {ev(9, 0, 0), "Unknown event", "Bilinmeyen olay"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(jov_event_text(row.e, false), row.en);
        EXPECT_EQ(jov_event_text(row.e, true), row.tr);
    }
    // The dash, arrow and dot are U+2014, U+2192 and U+00B7 in UTF-8.
    EXPECT_NE(jov_event_text(foul, false).find("\xE2\x80\x94 Home #5 \xE2\x86\x92 Away #7 \xC2\xB7 "), std::string::npos);
}

// The latest serial is passed apart from the carried ones, so a state can report more events than
// it holds. The serials must fit in s.events.
JovMatchState state_with(std::uint32_t latest, std::initializer_list<std::uint32_t> serials) {
    JovMatchState s;
    s.latest_event_serial = latest;
    for (std::uint32_t serial : serials) {
        s.events[s.event_count].serial = serial;
        s.events[s.event_count].kind = 3;
        ++s.event_count;
    }
    return s;
}

TEST(LiveEventLog, JoinLossRestartAndCapacity) {
    JovMatchEventLog log(256);
    // The first state only sets the starting point: its 7 earlier events count as missed before
    // joining, not as lost.
    EXPECT_EQ(log.ingest(state_with(7, {})), 0u);
    EXPECT_EQ(log.missed_before_join(), 7u);
    EXPECT_TRUE(log.primed());
    EXPECT_EQ(log.ingest(state_with(8, {8})), 1u);
    EXPECT_EQ(log.lost(), 0u);
    // Serials 9 to 11 are new since 8, but just 10 and 11 are carried, so one is lost.
    EXPECT_EQ(log.ingest(state_with(11, {8, 10, 11})), 2u);  // 8 was taken before
    EXPECT_EQ(log.lost(), 1u);
    EXPECT_EQ(log.events().size(), 3u);

    JovMatchEventLog fresh(256);
    EXPECT_EQ(fresh.ingest(state_with(6, {5, 6})), 2u);
    EXPECT_EQ(fresh.missed_before_join(), 4u);
    EXPECT_EQ(fresh.lost(), 0u);

    JovMatchEventLog restart(256);
    restart.ingest(state_with(40, {39, 40}));
    // A latest serial that falls from 40 to 3 means the match began again. The old events go, and
    // serial 1 counts as missed before joining.
    EXPECT_EQ(restart.ingest(state_with(3, {2, 3})), 2u);
    EXPECT_EQ(restart.events().size(), 2u);
    EXPECT_EQ(restart.events()[0].serial, 2u);
    EXPECT_EQ(restart.missed_before_join(), 1u);
    EXPECT_EQ(restart.lost(), 0u);

    // A capacity of 0 is raised to 1, and a full log keeps the newest event.
    JovMatchEventLog one(0);
    EXPECT_EQ(one.capacity(), 1u);
    one.ingest(state_with(3, {1, 2, 3}));
    ASSERT_EQ(one.events().size(), 1u);
    EXPECT_EQ(one.events()[0].serial, 3u);

    // Serial gaps up to the 32-bit limit are counted exactly.
    JovMatchEventLog hostile(4);
    hostile.ingest(state_with(1, {1}));
    // From 1 to 0xFFFFFFFF there are 0xFFFFFFFE new serials. One is carried, which leaves
    // 0xFFFFFFFD lost.
    hostile.ingest(state_with(0xFFFFFFFFu, {0xFFFFFFFFu}));
    EXPECT_EQ(hostile.lost(), 0xFFFFFFFDu);
    // Clearing makes the next state a first one again, so the same gap moves from lost to missed
    // before joining. The capacity stays.
    hostile.clear();
    hostile.ingest(state_with(0xFFFFFFFFu, {0xFFFFFFFFu}));
    EXPECT_EQ(hostile.missed_before_join(), 0xFFFFFFFEu);
    EXPECT_EQ(hostile.capacity(), 4u);
    hostile.clear();
    EXPECT_TRUE(hostile.events().empty());
    EXPECT_FALSE(hostile.primed());
    EXPECT_EQ(hostile.last_serial(), 0u);
}

}  // namespace
}  // namespace quor::jov
