// The calendar and replay tab's calendar: the calendar lines and events, the day advance with the directors it
// steps and the season buttons (the replay's capture, playback and the rest are in calendar_replay_playback_tab_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "jov/match/replay_recorder.h"
#include "jov/rules/career/calendar_replay_record.h"
#include "jov/rules/career/career_calendar.h"
#include "jov/rules/career/career_match_sim.h"
#include "jov/rules/career/player_development.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/replay_moment_fields.h"
#include "tests/lab_tabs/calendar_replay_tab_fixture.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::CalendarReplayTab;

TEST_F(CalendarReplayTab, ResetShowsTheFirstSeasonAndTheRoundNeverPassesTheMatchdays) {
    // Moving 40 days on first gives the reset something to undo; on a fresh calendar a reset that
    // did nothing could pass.
    calendar().advance_days(40);
    reset_calendar(lab(), status, Language::English);
    EXPECT_EQ(status.text, "[09:05:03] Calendar reset to 2026-01-05 (Season 1).");
    EXPECT_EQ(calendar_title_text(calendar(), Language::English), "1) Season Calendar — Season 1 (2026) · Date: 2026-01-05");
    // Only the start of the line is compared, up to the next match, whose text is left open.
    EXPECT_EQ(calendar_day_text(calendar(), Language::English).rfind("Elapsed Day: 0 (Week 0.0) · Round: 1/38 · Next Match: ", 0), 0u);
    // The reset also writes the calendar's new state into the workspace group, so no separate copy
    // step is needed here.
    EXPECT_EQ(group().season, 1);
    EXPECT_EQ(group().total_matchdays, 38);
    EXPECT_EQ(group().elapsed_days, 0);
    // The round is set past the season's 38 directly in the state. The text has to hold it to
    // 38/38 and must not show 51/38.
    calendar().state.current_matchday = 51;
    EXPECT_NE(calendar_day_text(calendar(), Language::Turkish).find(" · Tur: 38/38 · "), std::string::npos);
    reset_calendar(lab(), status, Language::Turkish);
    EXPECT_EQ(status.text, "[09:05:03] Takvim 2026-01-05 (Sezon 1) başlangıcına sıfırlandı.");
    const std::string progress = calendar_progress_text(calendar(), Language::Turkish);
    // size() counts bytes, not characters: in UTF-8 a letter such as "İ" takes two, so the Turkish
    // text reaches the limit of 47 with fewer letters.
    EXPECT_LE(progress.size(), 47u);
    EXPECT_EQ(progress.rfind("Sezon İlerlemesi: ", 0), 0u);
}

TEST_F(CalendarReplayTab, ADayAdvanceStepsDevelopmentBuildsAndOneLeagueMatchdayPerMatchdayCrossed) {
    reset_calendar(lab(), status, Language::English);
    struct Row {
        int days;
    };
    // The rows share one calendar with no reset between them, so each advance starts where the
    // last one ended. The 0 row covers a request for no days.
    for (const Row row : {Row{1}, Row{14}, Row{0}, Row{7}}) {
        SCOPED_TRACE(row.days);
        // The twin is a copy of the calendar as it stands, advanced by the same days. It supplies
        // the expected result without touching the shared calendar, and has to be taken before the
        // real advance.
        jov::CareerCalendarDirector twin = calendar();
        const jov::CalendarAdvanceResult expected = twin.advance_days(row.days);
        // The league and development counters add up over the rows, so their values before the
        // step are kept and only the differences are compared.
        const int league_before = features->shared->career_match_sim.matchday;
        const int dev_days_before = features->shared->player_development.days_simulated;
        advance_calendar_days(lab(), row.days, status, Language::English);
        EXPECT_EQ(calendar().state.current_date, expected.current_date);
        EXPECT_EQ(features->shared->career_match_sim.matchday - league_before, expected.matchdays_advanced);
        // Development is measured against the days the calendar reports as advanced, not against
        // the number asked for.
        EXPECT_EQ(features->shared->player_development.days_simulated - dev_days_before, expected.days_advanced);
        EXPECT_EQ(group().elapsed_days, calendar().state.elapsed_day);
        const std::string head = "[09:05:03] Calendar +" + std::to_string(expected.days_advanced) + "d -> " +
                                 expected.current_date + " · " + std::to_string(expected.events_resolved) + " events · ";
        EXPECT_EQ(status.text.rfind(head, 0), 0u) << status.text;
        const bool league_part = status.text.find(" league matches") != std::string::npos;
        // The league part appears in the status only when the advance crossed at least one
        // matchday.
        EXPECT_EQ(league_part, expected.matchdays_advanced >= 1) << status.text;
        if (league_part) {
            // Each matchday adds four league matches, so crossing two reads "8 league matches".
            // The leading separator keeps a number such as 14 from passing as 4.
            EXPECT_NE(status.text.find(" · " + std::to_string(4 * expected.matchdays_advanced) + " league matches"),
                      std::string::npos)
                << status.text;
        }
    }
}

TEST_F(CalendarReplayTab, NextMatchGoesToTheMatchOrSevenDaysOnAMatchDayAndNextSeasonStartsAnew) {
    reset_calendar(lab(), status, Language::English);
    // The guard allows at most three advances, so a calendar that never reaches a match day fails
    // the assert below instead of looping for ever.
    int guard = 0;
    while (calendar().days_until_next_match() >= 1 && guard++ < 3) advance_to_next_match(lab(), status, Language::English);
    ASSERT_EQ(calendar().days_until_next_match(), 0);  // on a match day
    const int day = calendar().state.elapsed_day;
    // With 0 days to the next match, going to it would not move the calendar, so the action takes
    // seven days instead.
    advance_to_next_match(lab(), status, Language::Turkish);
    EXPECT_EQ(calendar().state.elapsed_day, day + 7);
    EXPECT_EQ(status.text.rfind("[09:05:03] Takvim +7g -> ", 0), 0u) << status.text;

    start_next_season(lab(), status, Language::English);
    const jov::CareerCalendarState& c = calendar().state;
    EXPECT_EQ(c.season, 2);
    EXPECT_EQ(status.text, "[09:05:03] Started Season 2 (" + c.current_date + ", Gün " + std::to_string(c.elapsed_day) + ")");
    EXPECT_EQ(group().season, 2);
}

TEST_F(CalendarReplayTab, EventsTodayReadTodayAndLaterOnesCountTheDays) {
    reset_calendar(lab(), status, Language::English);
    // The events the reset scheduled are removed, so the rows below are exactly the two added
    // here.
    calendar().events.clear();
    // The date equals the one the reset leaves the calendar on, which makes this event today's.
    calendar().schedule_event({"today", "2026-01-05", "18:00", jov::CalendarEventKind::Staff, "Board call", "", false});
    calendar().schedule_event({"later", "2026-01-08", "09:30", jov::CalendarEventKind::Match, "Derby", "", false});
    std::vector<CalendarEventRow> rows = calendar_event_rows(calendar(), Language::English);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].when, "2026-01-05 18:00");
    EXPECT_EQ(rows[0].kind, "Staff Decision");
    EXPECT_EQ(rows[0].in, "TODAY");
    EXPECT_TRUE(rows[0].today);
    // The count is the event's date less the current date: 8 January less 5 January gives "+3d".
    EXPECT_EQ(rows[1].in, "+3d");
    EXPECT_FALSE(rows[1].today);
    rows = calendar_event_rows(calendar(), Language::Turkish);
    EXPECT_EQ(rows[0].in, "BUGÜN");
    EXPECT_EQ(rows[1].in, "+3g");
    EXPECT_EQ(rows[1].kind, "Maç");
}

}  // namespace
}  // namespace quor::editor
