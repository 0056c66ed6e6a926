// The calendar and replay tab (sub-tab 26). Left, the career season calendar: season, date, round and next match,
// the season's progress, day advances that also step player development, the stadium construction queue and the
// league's matchdays, and the upcoming events. Right, a five-angle replay studio on the studio scene: a scripted
// goal clip captured into the studio's replay recorder, played, paused, stopped, scrubbed and slowed, the broadcast
// camera angle, and bookmarks. Under both, the "calendarReplay" group's sync and the web game's calendar or moment
// screen. The lab has a status line of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/calendar_replay_lab.h"
#include "editor/labs/lab_kit.h"
#include "engine/core/math.h"

namespace quor {
class Scene;
class StadiumArchitectDirector;
struct ViewportCamera;
}  // namespace quor

namespace quor::jov {
class CareerCalendarDirector;
class CareerMatchSimDirector;
class PlayerDevelopmentDirector;
class ReplayRecorder;
struct CalendarReplayRecord;
struct ReplayMomentSnapshot;
struct PlayerDevelopmentWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

/// What the tab acts on: the calendar, the replay recorder and the workspace group's record (and the replay moment's,
/// which names the recorder's speed too), and the directors a day advance steps (development with its settings, the
/// stadium construction queue, the league).
struct CalendarReplayLab {
    jov::CareerCalendarDirector& calendar;
    jov::ReplayRecorder& recorder;
    jov::CalendarReplayRecord& record;
    jov::ReplayMomentSnapshot& replay_moment;
    jov::PlayerDevelopmentDirector& development;
    const jov::PlayerDevelopmentWorkspaceSnapshot& development_settings;
    StadiumArchitectDirector& stadium;
    jov::CareerMatchSimDirector& league;
};

/// Where the replay plays: the scene and the viewport camera that follows it.
struct ReplayView {
    Scene& scene;
    ViewportCamera& camera;
};

/// The copy: season, matchdays and elapsed days from the calendar (jov::capture_calendar_replay_record, as the
/// studio's push copies them too), angle and speed from the recorder.
void copy_calendar_replay(const CalendarReplayLab& lab);

// --- calendar ---------------------------------------------------------------------------------------------------

/// "1) Season Calendar — Season 1 (2026) · Date: 2026-01-05".
std::string calendar_title_text(const jov::CareerCalendarDirector& calendar, Language lang);
/// "Elapsed Day: 0 (Week 0.0) · Round: 1/38 · Next Match: … UTC (+nd)", the round at most the matchdays.
std::string calendar_day_text(const jov::CareerCalendarDirector& calendar, Language lang);
/// "Season Progress: 12% (44d)" in at most 47 bytes.
std::string calendar_progress_text(const jov::CareerCalendarDirector& calendar, Language lang);

/// One row of the upcoming events: date and time, kind, title, and how far ahead ("TODAY" or "+3d").
struct CalendarEventRow {
    std::string when;
    std::string kind;
    std::string title;
    std::string in;
    bool today = false;
};
/// The next eight events.
std::vector<CalendarEventRow> calendar_event_rows(const jov::CareerCalendarDirector& calendar, Language lang);

/// A day advance of n days: the calendar, then (when any day passed) player development, the stadium queue and one
/// league matchday per matchday crossed; the copy; "Calendar +7d -> date · e events · d dev+ · b builds" with
/// " · m league matches" when any were played.
void advance_calendar_days(const CalendarReplayLab& lab, int days, lab::LabStatus& status, Language lang);
/// "Advance to Next Match": the days to the next match, 7 on a match day.
void advance_to_next_match(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang);
/// The next season; the copy; "Started Season n (date, Gün d)".
void start_next_season(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang);
/// Season 1 with 38 matchdays; the copy; "Calendar reset to 2026-01-05 (Season 1).".
void reset_calendar(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang);

// --- replay -----------------------------------------------------------------------------------------------------

/// "Frames: n · Duration: 4.00s · Bookmarks: 3 · State: Playing".
std::string replay_state_text(const jov::ReplayRecorder& recorder, Language lang);
/// Points the camera at the replay: the orbit pose of the angle around the focus at the cursor.
void follow_replay_camera(ViewportCamera& camera, std::uint8_t angle, DVec3 focus, float cursor);
/// Capture: the stadium unless a football venue is loaded, the 3D view shown, a 4 s clip at 30 frames a second
/// synthesized on the scene, played from its start at 0.35x with the camera on it; the copy;
/// "Captured 3D highlight clip: n frames · 3 bookmarks.". Returns the frames.
std::size_t capture_replay_clip(const CalendarReplayLab& lab, lab::LabStageTarget& target, ViewportCamera& camera,
                                lab::LabStatus& status, Language lang);
/// Play / pause: "Capture a 3D highlight clip first." (failed) under two frames; else pause or resume a playing
/// replay, or start one from the first frame.
void toggle_replay_playback(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang);
/// Stop: "Replay stopped.".
void stop_replay(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang);
/// Timeline scrub: with two frames or more, the replay paused at the fraction (started first when idle), the scene
/// posed there and the camera on it. No status.
void scrub_replay(const CalendarReplayLab& lab, const ReplayView& view, float fraction);
/// Slow-motion speed: the recorder's, the group's and the replay moment's playback speed. Both groups name the
/// recorder's one speed and a pull sets it from each in turn (the replay moment's last), so an edit here writes both:
/// whichever the user edited last, here or through the replay moment, is the speed a pull gives back.
void set_replay_speed(const CalendarReplayLab& lab, float speed);
/// An angle button: the recorder's and the group's angle, the camera on the clip (or around (36, 1, 0) without one);
/// "3D Replay angle: <label>".
void choose_replay_angle(const CalendarReplayLab& lab, const ReplayView& view, std::uint8_t angle,
                         lab::LabStatus& status, Language lang);
/// "+ Add Bookmark": "Moment #k" at the cursor with the active angle; "Added bookmark (#n)".
void add_replay_bookmark(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang);
/// A bookmark button: jump, pause, pose, the camera at the bookmark's angle; "Jumped to bookmark: <label>". A jump
/// the recorder refuses changes nothing.
void jump_to_replay_bookmark(const CalendarReplayLab& lab, const ReplayView& view, std::size_t index,
                             lab::LabStatus& status, Language lang);
/// A bookmark button's label: its label, "##bm" and its index.
std::string replay_bookmark_button_label(const jov::ReplayRecorder& recorder, std::size_t index);

// --- sync and screens -------------------------------------------------------------------------------------------

inline constexpr std::string_view kCalendarReplayCommand = "apply_calendar_replay";
/// The group record's elapsed days, angle, speed, season, target screen and matchdays, as the group writes them.
std::string calendar_replay_payload(const jov::CalendarReplayRecord& record);
/// Sync: copy, save, queue whatever the save did; "Synced Calendar & Replay settings to live game." or
/// "Workspace sync failed." (failed). Returns the save's result.
bool sync_calendar_replay(const CalendarReplayLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                          Language lang);
/// The calendar ("calendar") or moment viewer ("moment") screen: copy, the group's target, the route shown, the
/// open command queued (never saved); "Opened live route: <route>". Returns the route.
std::string open_calendar_replay_screen(const CalendarReplayLab& lab, const lab::LabLiveLink& link,
                                        std::string_view screen, lab::LabStatus& status, Language lang);

}  // namespace quor::editor
