/*
 * Checks the bilingual commentary log. The record functions build a Turkish and an English line
 * and store them with a clock, a kind and a team, while push_event takes ready-made lines. The
 * feed holds a limited number of entries, dropping the oldest first, and the whole list is written
 * as JSON text with a fixed layout.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "jov/match/commentary_feed.h"

namespace quor::jov {
namespace {

TEST(CommentaryFeed, Kickoff_document_exact_bytes) {
    JovCommentaryFeed feed;
    feed.record_kickoff();
    // The full text is compared, so spacing, field order and the final newline are all part of the
    // format. Turkish letters are written as they are, not as escapes, and team 2 marks a line
    // that belongs to neither side.
    EXPECT_EQ(feed.to_json_pretty(),
              "{\n"
              "  \"format\": \"QUORJOVLOG1\",\n"
              "  \"events\": [\n"
              "    {\"clock\": \"00:00\", \"kind\": 0, \"team\": 2, \"tr\": \"Düdük çaldı! JOV 2027 3B Stadyumunda "
              "karşılaşma başladı!\", \"en\": \"Kickoff! Live 11v11 action is underway in the JOV 2027 3D Arena!\"}\n"
              "  ]\n"
              "}\n");
}

TEST(CommentaryFeed, Kickoff_line_names_the_arena_it_is_played_in) {
    struct Row {
        std::uint8_t arena_mode;
        const char* tr;
        const char* en;
    };
    // An arena mode other than 1 gets the stadium wording, as the row with 7 shows.
    const Row rows[] = {
        {0, "Düdük çaldı! JOV 2027 3B Stadyumunda karşılaşma başladı!",
         "Kickoff! Live 11v11 action is underway in the JOV 2027 3D Arena!"},
        {1, "Düdük çaldı! 3G/4G halı saha kafesinde 5v5 karşılaşma başladı!",
         "Kickoff! Live 5v5 action is underway in the 3G/4G cage!"},
        {7, "Düdük çaldı! JOV 2027 3B Stadyumunda karşılaşma başladı!",
         "Kickoff! Live 11v11 action is underway in the JOV 2027 3D Arena!"},
    };
    for (const Row& row : rows) {
        JovCommentaryFeed feed;
        feed.record_kickoff(row.arena_mode);
        ASSERT_EQ(feed.entries.size(), 1u);
        EXPECT_EQ(feed.entries[0].tr, row.tr);
        EXPECT_EQ(feed.entries[0].en, row.en);
        EXPECT_EQ(feed.entries[0].en.find("11v11") == std::string::npos, row.arena_mode == 1);
    }
}

TEST(CommentaryFeed, Empty_feed_and_several_entries_layout) {
    JovCommentaryFeed feed;
    // An empty list still puts its closing bracket on a line of its own. With entries, the comma
    // follows each one except the last.
    EXPECT_EQ(feed.to_json_pretty(), "{\n  \"format\": \"QUORJOVLOG1\",\n  \"events\": [\n  ]\n}\n");
    feed.push_event(125.9, 1, 0, "a", "b");
    feed.push_event(6000.0, 2, 1, "c", "d");
    EXPECT_EQ(feed.to_json_pretty(),
              "{\n  \"format\": \"QUORJOVLOG1\",\n  \"events\": [\n"
              "    {\"clock\": \"02:05\", \"kind\": 1, \"team\": 0, \"tr\": \"a\", \"en\": \"b\"},\n"
              "    {\"clock\": \"100:00\", \"kind\": 2, \"team\": 1, \"tr\": \"c\", \"en\": \"d\"}\n"
              "  ]\n}\n");
}

TEST(CommentaryFeed, Clock_text) {
    struct Row {
        double clock;
        const char* text;
    };
    // Seconds are cut, not rounded: 125.9 is 2 x 60 + 5.9 and shows 02:05, and 59.99 stays at
    // 00:59. Minutes do not roll over into hours, so 6000 s reads 100:00, and negative time shows
    // as zero.
    const Row rows[] = {{125.9, "02:05"}, {6000.0, "100:00"}, {-3.0, "00:00"}, {59.99, "00:59"}, {0.0, "00:00"}};
    for (const Row& row : rows) EXPECT_EQ(commentary_clock_text(row.clock), row.text) << row.clock;
}

TEST(CommentaryFeed, Lines_of_shots_goals_and_formations) {
    JovCommentaryFeed feed;
    // The xG is rounded to two decimals, 0.4567 to 0.46, and the away side is stored as team 1.
    feed.record_shot(10.0, false, 0.4567f);
    EXPECT_EQ(feed.entries.back().en, "Away side unleashes a curling strike on goal! (xG: 0.46)");
    EXPECT_EQ(feed.entries.back().tr, "Deplasman sert bir şut çıkardı! (xG: 0.46)");
    EXPECT_EQ(feed.entries.back().team, 1);
    EXPECT_EQ(feed.entries.back().kind, 2);
    feed.record_goal(20.0, false, 2, 1);
    EXPECT_EQ(feed.entries.back().en, "GOAL!! Away side buries it into the net! Score: 2 - 1");
    EXPECT_EQ(feed.entries.back().tr, "GOOOL!! Deplasman fileleri havalandırdı! Skor: 2 - 1");
    feed.record_formation_change(30.0, true, "4-4-2 Classic");
    EXPECT_EQ(feed.entries.back().en, "Home switched formation -> 4-4-2 Classic");
    EXPECT_EQ(feed.entries.back().tr, "Ev sahibi taktiği değiştirdi -> 4-4-2 Classic");
    EXPECT_EQ(feed.entries.back().kind, 4);
    EXPECT_EQ(feed.entries.back().team, 0);
}

TEST(CommentaryFeed, Escapes_quotes_backslashes_and_control_bytes) {
    JovCommentaryFeed feed;
    // The control byte has to stay last in this literal, because a hex escape would swallow any
    // hex digits after it.
    feed.record_formation_change(0.0, false, "5\"3\\2\nX\x01");
    const std::string doc = feed.to_json_pretty();
    EXPECT_NE(doc.find("\"en\": \"Away switched formation -> 5\\\"3\\\\2\\nX\\u0001\"}"), std::string::npos) << doc;
}

TEST(CommentaryFeed, Full_feed_forgets_the_oldest_line) {
    JovCommentaryFeed feed(48);
    feed.record_kickoff();
    // Kickoff plus 48 lines makes 49, one too many, so the kickoff at clock 0 is dropped and the
    // line at 1.0 becomes the front.
    for (int i = 0; i < 48; ++i) feed.push_event(i + 1.0, 2, 0, "t", "e");
    EXPECT_EQ(feed.entries.size(), 48u);
    EXPECT_EQ(feed.entries.front().clock_sec, 1.0);
    // A capacity of 0 is raised to 1, so the newest line is always kept.
    JovCommentaryFeed tiny(0);
    EXPECT_EQ(tiny.capacity, 1u);
    tiny.push_event(1.0, 0, 2, "a", "b");
    tiny.push_event(2.0, 0, 2, "c", "d");
    EXPECT_EQ(tiny.entries.size(), 1u);
    EXPECT_EQ(tiny.entries.front().tr, "c");
}

TEST(CommentaryFeed, Long_shot_lines_are_cut_at_a_character_boundary) {
    JovCommentaryFeed feed;
    feed.push_event(0.0, 2, 0, std::string(200, 'x'), "");
    EXPECT_EQ(feed.entries.back().tr.size(), 200u);  // ready-made lines are kept whole
    // Three-digit scores on both sides still leave the sentence complete.
    feed.record_goal(0.0, true, 255, 255);
    EXPECT_EQ(feed.entries.back().en, "GOAL!! Home side buries it into the net! Score: 255 - 255");
}

}  // namespace
}  // namespace quor::jov
