// The calendar and replay tab's replay: the capture, playback, scrub, angles and bookmarks on the studio scene and
// camera, the sync and the two screens, and the group the lab's copy step writes and the day the pull gives back (the
// fixture is in calendar_replay_tab_fixture.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "editor/labs/calendar_replay_lab.h"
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

// With no frames the play toggle must fail and say why, yet choosing an angle still has to work,
// because the camera pose does not depend on a clip.
TEST_F(CalendarReplayTab, PlayNeedsAClipAndAnAngleWithoutOnePosesTheCameraAroundTheCentreSpot) {
    recorder().clear();
    toggle_replay_playback(lab(), status, Language::English);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.text, "[09:05:03] Capture a 3D highlight clip first.");
    // The rfind call with position 0 is a starts-with test: the page line puts "!" in front of a
    // failed status.
    EXPECT_EQ(lab::page_status_line(status)->text.rfind("!", 0), 0u);
    EXPECT_FALSE(recorder().playing);

    // The scrub on an empty recorder must not set playing, although on a stopped clip that has
    // frames the same call starts playback.
    scrub_replay(lab(), view(), 0.5f);  // nothing to scrub
    EXPECT_FALSE(recorder().playing);

    // One choice is written to three places that must agree: the viewport camera's pose, the
    // group's key "tactical_high" and the recorder's index 2.
    choose_replay_angle(lab(), view(), 2, status, Language::English);
    const ViewportCamera& cam = viewport.camera;
    EXPECT_EQ(cam.distance, 54.0f);
    EXPECT_EQ(cam.yaw, 0.0f);
    EXPECT_EQ(cam.pitch, 0.88f);
    EXPECT_EQ(cam.fov_deg, 38.0f);
    EXPECT_EQ(cam.target.x, 36.0);
    EXPECT_EQ(group().replay_angle, "tactical_high");
    EXPECT_EQ(recorder().angle, 2);
    EXPECT_EQ(status.text, "[09:05:03] 3D Replay angle: Tactical High");
}

TEST_F(CalendarReplayTab, CaptureBuildsTheClipOnTheStadiumAndPlaybackPausesResumesScrubsAndStops) {
    // Starting on the blank sandbox with the live view on makes the capture do its own
    // preparation: it has to load the stadium and switch to the 3D scene. Starting on the stadium
    // would let a capture that skipped this pass.
    load_template(ProjectTemplate::BlankSandbox);
    live_view = true;
    lab::LabStageTarget target = stage_target();
    const std::size_t frames = capture_replay_clip(lab(), target, viewport.camera, status, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    // The count includes both ends of the clip: 121 frames have 120 gaps, and over the 4.00 s
    // shown below that is 1/30 s a gap if they are even.
    EXPECT_EQ(frames, 121u);
    EXPECT_EQ(recorder().frames.size(), 121u);
    EXPECT_EQ(recorder().bookmarks.size(), 3u);
    EXPECT_TRUE(recorder().playing);
    EXPECT_FLOAT_EQ(recorder().speed, 0.35f);
    EXPECT_EQ(status.text, "[09:05:03] Captured 3D highlight clip: 121 frames · 3 bookmarks.");
    EXPECT_EQ(replay_state_text(recorder(), Language::English).rfind("Frames: 121 · Duration: 4.00s · Bookmarks: 3 · State: Playing", 0), 0u)
        << replay_state_text(recorder(), Language::English);

    // The toggle chooses by the recorder's state: playing becomes paused, paused resumes, and
    // stopped with frames starts again. The steps below go through all three, so their order
    // matters.
    toggle_replay_playback(lab(), status, Language::English);
    EXPECT_TRUE(recorder().paused);
    EXPECT_EQ(status.text, "[09:05:03] Replay paused.");
    // Only the state word is compared: the text after the last ": ", where the 2 skips the colon
    // and the space.
    EXPECT_EQ(replay_state_text(recorder(), Language::Turkish).substr(replay_state_text(recorder(), Language::Turkish).rfind(": ") + 2),
              "Duraklatıldı");
    toggle_replay_playback(lab(), status, Language::English);
    EXPECT_FALSE(recorder().paused);
    EXPECT_EQ(status.text, "[09:05:03] Replay resumed.");

    // Stopping clears playing but keeps the frames, which is why the scrub that follows still has
    // a clip to work on.
    stop_replay(lab(), status, Language::English);
    EXPECT_FALSE(recorder().playing);
    EXPECT_EQ(status.text, "[09:05:03] Replay stopped.");
    // A scrub on a stopped clip starts it again, paused, at the fraction.
    scrub_replay(lab(), view(), 0.5f);
    EXPECT_TRUE(recorder().playing);
    EXPECT_TRUE(recorder().paused);
    EXPECT_NEAR(recorder().cursor_normalized(), 0.5f, 1e-3);
    // The scrub left the clip playing and paused, so a toggle now would only resume it. The stop
    // puts it back where the toggle takes the start branch and reports the start message.
    stop_replay(lab(), status, Language::English);
    toggle_replay_playback(lab(), status, Language::Turkish);
    EXPECT_TRUE(recorder().playing);
    EXPECT_EQ(status.text, "[09:05:03] 3B tekrar oynatımı başlatıldı.");

    // One call has to update the recorder and both workspace groups, or the copies of the speed
    // would drift apart. 1.25 is exact in binary, so plain equality holds.
    set_replay_speed(lab(), 1.25f);
    EXPECT_EQ(recorder().speed, 1.25f);
    EXPECT_EQ(group().replay_speed, 1.25f);
    EXPECT_EQ(features->jov_workspace.replay_moment.playback_speed, 1.25f);  // the other group naming the speed
}

TEST_F(CalendarReplayTab, BookmarksKeepTheNewest24UnderDistinctIdsAndARefusedJumpChangesNothing) {
    load_template(ProjectTemplate::FootballStadium);
    lab::LabStageTarget target = stage_target();
    capture_replay_clip(lab(), target, viewport.camera, status, Language::English);
    // The capture leaves 3 bookmarks, so 22 more make 25, one over the limit of 24. The first has
    // already been dropped when the loop ends, and the status number is the count kept, 24.
    for (int i = 0; i < 22; ++i) add_replay_bookmark(lab(), status, Language::English);
    EXPECT_EQ(recorder().bookmarks.size(), 24u);
    EXPECT_EQ(status.text, "[09:05:03] Added bookmark (#24)");
    const std::string oldest = recorder().bookmarks.front().label;
    add_replay_bookmark(lab(), status, Language::Turkish);
    EXPECT_EQ(recorder().bookmarks.size(), 24u);
    // At the limit an add drops the front entry and appends at the back, so the list stays in
    // order of age.
    EXPECT_NE(recorder().bookmarks.front().label, oldest);
    // This is the 26th bookmark made (3 + 23), yet its label reads 25. The number in a label is
    // therefore not a unique id, and code must not look a bookmark up by it.
    EXPECT_EQ(recorder().bookmarks.back().label, "An #25");
    // Two equal labels are forced here, so that only the index in the button label can tell the
    // two buttons apart.
    recorder().bookmarks[1].label = recorder().bookmarks[2].label;
    EXPECT_NE(replay_bookmark_button_label(recorder(), 1), replay_bookmark_button_label(recorder(), 2));
    EXPECT_EQ(replay_bookmark_button_label(recorder(), 2), recorder().bookmarks[2].label + "##bm2");

    const std::string before = status.text;
    // Index 99 is past the end of the 24 entries. The unchanged status text shows that the jump
    // returned without reporting or moving anything.
    jump_to_replay_bookmark(lab(), view(), 99, status, Language::English);
    EXPECT_EQ(status.text, before);
    // The bookmark gets an angle of its own, so the field of view checked below can show that the
    // jump applies the bookmark's angle and not just its time.
    recorder().bookmarks[5].angle = 4;
    jump_to_replay_bookmark(lab(), view(), 5, status, Language::English);
    EXPECT_TRUE(recorder().paused);
    EXPECT_EQ(status.text, "[09:05:03] Jumped to bookmark: " + recorder().bookmarks[5].label);
    EXPECT_EQ(viewport.camera.fov_deg, 50.0f);  // the spider cam of that bookmark
}

// The slow-motion slider runs over the replay moment's speed row: the recorder's one speed, which the pull sets from
// that group last.
TEST_F(CalendarReplayTab, TheSpeedSliderRunsOverTheReplayMomentsRow) {
    const lab::LabPage built = page<labs::CalendarReplayModule>();
    const auto* slider = lab::testing::find_control<lab::PageSlider>(built, "Slow-Mo Speed");
    // The assert ends the test if the label is not found, since the next lines dereference the
    // pointer.
    ASSERT_NE(slider, nullptr);
    // The bounds are compared with the row's own and not with literals, so changing the row's
    // range needs no edit here, while a slider with its own numbers fails.
    EXPECT_EQ(slider->lo, jov::kReplayPlaybackSpeedRow.group.read.lo);
    EXPECT_EQ(slider->hi, jov::kReplayPlaybackSpeedRow.group.read.hi);
}

TEST_F(CalendarReplayTab, SyncQueuesWhateverTheSaveAndTheScreensNeverSave) {
    // The values are set on the recorder and the calendar, not on the group, so the payload below
    // can only match if the sync copies them over first. Angle 3 becomes "goal_line".
    recorder().angle = 3;
    recorder().speed = 0.5f;
    calendar().advance_days(3);
    for (const bool save_ok : {true, false}) {
        // A fresh link for each pass keeps the command count at 1. The command must be queued even
        // when the save fails; only the return value and the status tell the two cases apart.
        testing::RecordedLink rec;
        rec.save_ok = save_ok;
        EXPECT_EQ(sync_calendar_replay(lab(), rec.link(), status, Language::English), save_ok);
        EXPECT_EQ(status.ok, save_ok);
        EXPECT_EQ(status.text, save_ok ? "[09:05:03] Synced Calendar & Replay settings to live game."
                                       : "[09:05:03] Workspace sync failed.");
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_calendar_replay");
        // The whole text is compared, which works because nlohmann::json sorts object keys by
        // default. 0.5 is exact as a float, so it prints without extra digits.
        EXPECT_EQ(rec.commands[0].second,
                  R"({"elapsedDays":3,"replayAngle":"goal_line","replaySpeed":0.5,"season":1,"targetScreen":"calendar","totalMatchdays":38})");
    }
    testing::RecordedLink rec;
    // The route writes the speed with two decimals, "0.50", while the JSON payload below carries
    // the number 0.5.
    EXPECT_EQ(open_calendar_replay_screen(lab(), rec.link(), "moment", status, Language::English), "moment.html?angle=goal_line&speed=0.50");
    EXPECT_EQ(open_calendar_replay_screen(lab(), rec.link(), "calendar", status, Language::Turkish), "index.html#career-calendar");
    EXPECT_EQ(status.text, "[09:05:03] Canlı rota açıldı: index.html#career-calendar");
    EXPECT_EQ(rec.saves, 0);
    ASSERT_EQ(rec.commands.size(), 2u);
    EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{
                                   "open_calendar_replay_screen",
                                   R"({"replayAngle":"goal_line","replaySpeed":0.5,"targetScreen":"moment"})"}));
    // The calendar screen has no use for the replay's settings, so neither its route nor its
    // payload carries the angle or the speed.
    EXPECT_EQ(rec.commands[1].second, R"({"targetScreen":"calendar"})");
    EXPECT_EQ(group().target_screen, "calendar");
}

// The lab's copy step (run by its buttons before they push) writes the calendar's day into the group; the angle and speed are
// the record's as the lab last copied them, the screen the lab's own. The pull starts the record's season again.
TEST_F(CalendarReplayTab, TheCopyStepWritesTheCalendarsDayAndThePullStartsTheRecordsSeason) {
    // The group says "spider_cam" while the recorder is put on angle 1 below. The two disagree on
    // purpose, so the result shows which one the copy step reads.
    group().replay_angle = "spider_cam";
    group().target_screen = "moment";
    calendar().reset(3, 30);
    calendar().advance_days(9);
    recorder().angle = 1;  // the studio replay's own; the lab copies it with its actions
    const nlohmann::json w = copied_group("calendarReplay");
    EXPECT_EQ(w["season"], 3);
    EXPECT_EQ(w["totalMatchdays"], 30);
    EXPECT_EQ(w["elapsedDays"], calendar().state.elapsed_day);
    EXPECT_EQ(w["replayAngle"], "spider_cam");
    // Widening 0.35f to double does not give the double 0.35, so the expected value takes the same
    // path through float; a plain 0.35 would not compare equal.
    EXPECT_EQ(w["replaySpeed"], static_cast<double>(0.35f));
    EXPECT_EQ(w["targetScreen"], "moment");

    jov::CalendarReplayRecord pulled;
    pulled.season = 2;
    pulled.total_matchdays = 12;
    // The day count runs on across seasons: 365 days lead from 2026-01-05 to 2027-01-05, the start
    // of season 2, and the remaining 5 give 2027-01-10.
    pulled.elapsed_days = 370;
    jov::CareerCalendarDirector fresh;
    jov::take_calendar_replay_record(pulled, fresh);
    EXPECT_EQ(fresh.state.season, 2);
    EXPECT_EQ(fresh.state.matchday_count, 12);
    EXPECT_EQ(fresh.state.current_date, "2027-01-10");  // the season's first day, 2027-01-05, and five days on
    EXPECT_EQ(fresh.state.elapsed_day, 370);
}

}  // namespace
}  // namespace quor::editor
