#include "editor/lab_tabs/calendar_replay_tab.h"

#include <algorithm>
#include <optional>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/calendar_replay_lab.h"
#include "editor/labs/lab_page_context.h"
#include "editor/views/viewport_view.h"
#include "engine/core/text_util.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "jov/match/replay_recorder.h"
#include "jov/rules/career/calendar_replay_fields.h"
#include "jov/rules/career/career_calendar.h"
#include "jov/rules/career/career_match_sim.h"
#include "jov/rules/career/player_development.h"
#include "jov/workspace/replay_moment_fields.h"
#include "jov/workspace_groups/calendar_replay_route.h"

namespace quor::editor {
namespace {

using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr const auto& kCalendarReplayFields = jov::kCalendarReplayRecordFields;

constexpr LabColour kCalendarReplayTitleColour{0.25f, 0.88f, 0.98f, 1.00f};
constexpr LabColour kCalendarColour{0.38f, 0.92f, 0.68f, 1.00f};
constexpr LabColour kTodayColour{0.35f, 0.96f, 0.55f, 1.00f};
constexpr LabColour kReplayColour{0.98f, 0.80f, 0.30f, 1.00f};
constexpr LabColour kAngleColour{0.18f, 0.56f, 0.85f, 1.00f};

/// The progress overlay's buffer, its terminating zero included.
constexpr std::size_t kProgressBytes = 48;
/// Where an angle looks without a clip.
constexpr DVec3 kNoClipFocus{36.0, 1.0, 0.0};

constexpr struct {
    LabText title{"Career Season Calendar & 5-Angle 3D WebGPU Replay Timeline (1:1 calendar.ts + moment.html)",
                  "Kariyer Sezon Takvimi & 5-Açılı 3B WebGPU Tekrar Zaman Çizelgesi (1:1 calendar.ts + moment.html)"};
    LabText intro{"Advancing career days synchronously steps Player Development, Stadium Construction Queue & League "
                  "Matchdays in one click.",
                  "Kariyer gününü ilerlettiğinizde Futbolcu Gelişimi, Stadyum İnşaat Kuyruğu ve Lig Haftası tek tıkla "
                  "eşzamanlı yürür."};
    LabText season{"1) Season Calendar — Season %d (%d) · Date: %s", "1) Sezon Takvimi — Sezon %d (%d) · Tarih: %s"};
    LabText day{"Elapsed Day: %d (Week %.1f) · Round: %d/%d · Next Match: %s %s UTC (+%dd)",
                "Mutlak Gün: %d (Hafta %.1f) · Tur: %d/%d · Sıradaki Maç: %s %s UTC (+%d gün)"};
    LabText progress{"Season Progress: %.0f%% (%dd)", "Sezon İlerlemesi: %.0f%% (%d gün)"};
    LabText plus_one{"+1 Day", "+1 Gün"};
    LabText plus_seven{"+7 Days (1 Round)", "+7 Gün (1 Tur)"};
    LabText next_match{"Advance to Next Match", "Sıradaki Maça İlerle"};
    LabText next_season{"Next Season", "Yeni Sezon"};
    LabText reset{"Reset", "Sıfırla"};
    LabText started{"Started Season ", "Yeni sezon başladı: Sezon "};
    LabText was_reset{"Calendar reset to 2026-01-05 (Season 1).", "Takvim 2026-01-05 (Sezon 1) başlangıcına sıfırlandı."};
    LabText upcoming{"Upcoming Events (Pending Offers: %d · Every %d days / %dh server cadence)",
                     "Yaklaşan Olaylar (Bekleyen Teklif: %d · Her %d günde 1 tur / %d saatlik sunucu ritmi)"};
    LabText date{"Date", "Tarih"};
    LabText kind{"Kind", "Tür"};
    LabText event_title{"Title", "Başlık"};
    LabText in{"In", "Kalan"};
    LabText today{"TODAY", "BUGÜN"};
    LabText days_short{"d", "g"};
    LabText advanced{"Calendar +", "Takvim +"};
    LabText advanced_days{"d -> ", "g -> "};
    LabText events{" events", " olay"};
    LabText dev{" dev+", " gelişim"};
    LabText builds{" builds", " inşaat"};
    LabText league{" league matches", " lig maçı"};
    LabText replay{"2) 5-Angle 3D WebGPU Replay & Bookmarks Studio", "2) 5-Açılı 3B WebGPU Tekrar & Yer İmi Stüdyosu"};
    LabText state{"Frames: %zu · Duration: %.2fs · Bookmarks: %zu · State: %s",
                  "Kayıtlı Kare: %zu · Süre: %.2f sn · Yer İmi: %zu · Durum: %s"};
    LabText playing{"Playing", "Oynuyor"};
    LabText paused{"Paused", "Duraklatıldı"};
    LabText idle{"Idle", "Hazır"};
    LabText capture{"Capture 4s 3D Goal Clip", "4sn 3B Gol Klibi Yakala"};
    LabText pause{"Pause", "Duraklat"};
    LabText play{"Play", "Oynat"};
    LabText stop{"Stop", "Durdur"};
    LabText scrub{"Timeline Scrub", "Zaman Çizelgesi"};
    LabText speed{"Slow-Mo Speed", "Ağır Çekim Hızı"};
    LabText angle{"Broadcast Replay Camera Angle:", "Yayın Kamera Açısı:"};
    LabText add_bookmark{"+ Add Bookmark", "+ Yer İmi Ekle"};
    LabText moment{"Moment #", "An #"};
    LabText captured{"Captured 3D highlight clip: ", "3B gol klibi yakalandı: "};
    LabText captured_end{" frames · 3 bookmarks.", " kare · 3 yer imi."};
    LabText no_clip{"Capture a 3D highlight clip first.", "Önce 3B gol klibi yakalayın."};
    LabText replay_paused{"Replay paused.", "Tekrar duraklatıldı."};
    LabText replay_resumed{"Replay resumed.", "Tekrar devam ediyor."};
    LabText replay_started{"3D replay playback started.", "3B tekrar oynatımı başlatıldı."};
    LabText stopped{"Replay stopped.", "Tekrar durduruldu."};
    LabText angle_set{"3D Replay angle: ", "3B Tekrar kamerası: "};
    LabText bookmark_added{"Added bookmark (#", "Yer imi eklendi (#"};
    LabText jumped{"Jumped to bookmark: ", "Yer imine atlandı: "};
    LabText synced{"Synced Calendar & Replay settings to live game.", "Takvim & Tekrar ayarları canlı oyuna eşitlendi."};
    LabText sync_failed{"Workspace sync failed.", "Çalışma alanı eşitlemesi başarısız."};
    LabText calendar_screen{"Calendar (#career-calendar)", "Takvim (#career-calendar)"};
    LabText moment_screen{"Moment Viewer (moment.html)", "An Görüntüleyici (moment.html)"};
    LabText opened{"Opened live route: ", "Canlı rota açıldı: "};
} kCalendarReplayText;

std::string calendar_replay_str(const LabText& text, Language lang) { return std::string(pick(text, lang)); }

/// Poses the scene at the cursor and points the camera there at the angle; nothing without a frame.
void pose_and_follow(jov::ReplayRecorder& recorder, const ReplayView& view, std::uint8_t angle) {
    if (const std::optional<DVec3> focus = recorder.step_and_apply(0.0f, view.scene))
        follow_replay_camera(view.camera, angle, *focus, recorder.cursor_normalized());
}

}  // namespace

void copy_calendar_replay(const CalendarReplayLab& lab) {
    jov::capture_calendar_replay_record(lab.calendar, lab.record);
    lab.record.replay_angle = std::string(jov::replay_camera_angle_id(lab.recorder.angle));
    lab.record.replay_speed = lab.recorder.speed;
}

std::string calendar_title_text(const jov::CareerCalendarDirector& calendar, Language lang) {
    const jov::CareerCalendarState& c = calendar.state;
    return lab::format_text(calendar_replay_str(kCalendarReplayText.season, lang).c_str(), c.season, c.season_year,
                            c.current_date.c_str());
}

std::string calendar_day_text(const jov::CareerCalendarDirector& calendar, Language lang) {
    const jov::CareerCalendarState& c = calendar.state;
    return lab::format_text(
        calendar_replay_str(kCalendarReplayText.day, lang).c_str(), c.elapsed_day, static_cast<double>(c.elapsed_week),
        std::min(c.current_matchday, c.matchday_count), c.matchday_count, calendar.next_match_date().c_str(),
        jov::career_match_kickoff_time(c.current_matchday).c_str(), calendar.days_until_next_match());
}

std::string calendar_progress_text(const jov::CareerCalendarDirector& calendar, Language lang) {
    const std::string text =
        lab::format_text(calendar_replay_str(kCalendarReplayText.progress, lang).c_str(),
                         static_cast<double>(calendar.season_progress_pct()), calendar.day_of_season());
    return std::string(quor::detail::utf8_truncate(text, kProgressBytes - 1));
}

std::vector<CalendarEventRow> calendar_event_rows(const jov::CareerCalendarDirector& calendar, Language lang) {
    std::vector<CalendarEventRow> rows;
    for (const jov::CalendarEvent& e : calendar.upcoming_events(8)) {
        const int d = jov::days_between_iso(calendar.state.current_date, e.date);
        CalendarEventRow row;
        row.when = e.date + " " + e.time;
        row.kind = jov::calendar_event_kind_label(e.kind, is_turkish(lang));
        row.title = e.title;
        row.today = d == 0;
        row.in = row.today ? calendar_replay_str(kCalendarReplayText.today, lang)
                           : "+" + std::to_string(d) + calendar_replay_str(kCalendarReplayText.days_short, lang);
        rows.push_back(std::move(row));
    }
    return rows;
}

void advance_calendar_days(const CalendarReplayLab& lab, int days, lab::LabStatus& status, Language lang) {
    const jov::CalendarAdvanceResult r = lab.calendar.advance_days(days);
    int dev = 0, builds = 0, league = 0;
    if (r.days_advanced >= 1) {
        jov::DevCoachProfile coach;
        coach.role_id = "head-coach";
        coach.rating = 74;
        coach.development_multiplier = 1.05;
        coach.temperament = lab.development_settings.coach_temperament;
        coach.psych_influence = 0.72;
        coach.loyalty_anchor = 76.0;
        dev = lab.development.advance_training_days(r.days_advanced, lab.development_settings.has_training_ground,
                                                    lab.development_settings.has_gym, coach, 0.1, 0.08);
        builds = lab.stadium.advance_career_days(r.days_advanced);
        for (int i = 0; i < r.matchdays_advanced; ++i) league += lab.league.simulate_division_matchday();
    }
    copy_calendar_replay(lab);
    const auto message = [&](Language l) {
        std::string text = calendar_replay_str(kCalendarReplayText.advanced, l) + std::to_string(r.days_advanced) +
                           calendar_replay_str(kCalendarReplayText.advanced_days, l) + r.current_date + " · " +
                           std::to_string(r.events_resolved) + calendar_replay_str(kCalendarReplayText.events, l) +
                           " · " + std::to_string(dev) + calendar_replay_str(kCalendarReplayText.dev, l) + " · " +
                           std::to_string(builds) + calendar_replay_str(kCalendarReplayText.builds, l);
        if (league >= 1) text += " · " + std::to_string(league) + calendar_replay_str(kCalendarReplayText.league, l);
        return text;
    };
    lab::set_status_in_both(status, lab::StampPlace::Front, true, message, lang);
}

void advance_to_next_match(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang) {
    const int days = lab.calendar.days_until_next_match();
    advance_calendar_days(lab, days < 1 ? 7 : days, status, lang);
}

void start_next_season(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang) {
    const jov::CareerCalendarState state = lab.calendar.begin_next_season();
    copy_calendar_replay(lab);
    lab::set_status_in_both(
        status, lab::StampPlace::Front, true, kCalendarReplayText.started,
        std::to_string(state.season) + " (" + state.current_date + ", Gün " + std::to_string(state.elapsed_day) + ")",
        lang);
}

void reset_calendar(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang) {
    lab.calendar.reset(1, 38);
    copy_calendar_replay(lab);
    lab::set_status_in_both(status, lab::StampPlace::Front, true, kCalendarReplayText.was_reset, "", lang);
}

std::string replay_state_text(const jov::ReplayRecorder& recorder, Language lang) {
    const LabText& state = !recorder.playing ? kCalendarReplayText.idle
                           : recorder.paused ? kCalendarReplayText.paused
                                             : kCalendarReplayText.playing;
    return lab::format_text(calendar_replay_str(kCalendarReplayText.state, lang).c_str(), recorder.frames.size(),
                            recorder.duration_sec(), recorder.bookmarks.size(),
                            calendar_replay_str(state, lang).c_str());
}

void follow_replay_camera(ViewportCamera& camera, std::uint8_t angle, DVec3 focus, float cursor) {
    const jov::ReplayCameraPose pose = jov::compute_replay_camera_pose(angle, focus, cursor);
    camera.target = pose.target;
    camera.distance = pose.distance;
    camera.yaw = pose.yaw;
    camera.pitch = pose.pitch;
    camera.fov_deg = pose.fov_deg;
}

std::size_t capture_replay_clip(const CalendarReplayLab& lab, lab::LabStageTarget& target, ViewportCamera& camera,
                                lab::LabStatus& status, Language lang) {
    std::size_t frames = 0;
    const auto stage = [&](Scene& scene) {
        frames = lab.recorder.synthesize_highlight_clip(scene, 4.0f, 30.0f);
        lab.recorder.start_replay(0.35f, 4.0f);
        pose_and_follow(lab.recorder, ReplayView{scene, camera}, lab.recorder.angle);
        return frames;
    };
    if (!lab::stage_or_hold(target, ProjectTemplate::FootballStadium, stage, status, lab::StampPlace::Front, lang))
        return 0;
    copy_calendar_replay(lab);
    lab::set_status_in_both(
        status, lab::StampPlace::Front, true,
        [&](Language l) {
            return calendar_replay_str(kCalendarReplayText.captured, l) + std::to_string(frames) +
                   calendar_replay_str(kCalendarReplayText.captured_end, l);
        },
        lang);
    return frames;
}

void toggle_replay_playback(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang) {
    jov::ReplayRecorder& recorder = lab.recorder;
    if (recorder.frames.size() < 2) {
        lab::set_status_in_both(status, lab::StampPlace::Front, false, kCalendarReplayText.no_clip, "", lang);
    } else if (recorder.playing) {
        recorder.paused = !recorder.paused;
        lab::set_status_in_both(
            status, lab::StampPlace::Front, true,
            recorder.paused ? kCalendarReplayText.replay_paused : kCalendarReplayText.replay_resumed, "", lang);
    } else {
        recorder.start_replay(recorder.speed, static_cast<float>(recorder.duration_sec()));
        lab::set_status_in_both(status, lab::StampPlace::Front, true, kCalendarReplayText.replay_started, "", lang);
    }
}

void stop_replay(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang) {
    lab.recorder.stop_replay();
    lab::set_status_in_both(status, lab::StampPlace::Front, true, kCalendarReplayText.stopped, "", lang);
}

void scrub_replay(const CalendarReplayLab& lab, const ReplayView& view, float fraction) {
    jov::ReplayRecorder& recorder = lab.recorder;
    if (recorder.frames.size() < 2) return;
    recorder.scrub_normalized(fraction);
    recorder.paused = true;
    if (!recorder.playing) {
        recorder.start_replay(recorder.speed, 4.0f);
        recorder.paused = true;
    }
    recorder.scrub_normalized(fraction);
    pose_and_follow(recorder, view, recorder.angle);
}

void set_replay_speed(const CalendarReplayLab& lab, float speed) {
    lab.recorder.set_speed(speed);
    lab.record.replay_speed = speed;
    lab.replay_moment.playback_speed = lab.recorder.speed;
}

void choose_replay_angle(const CalendarReplayLab& lab, const ReplayView& view, std::uint8_t angle,
                         lab::LabStatus& status, Language lang) {
    jov::ReplayRecorder& recorder = lab.recorder;
    recorder.angle = angle;
    lab.record.replay_angle = std::string(jov::replay_camera_angle_id(angle));
    if (recorder.frames.size() >= 2)
        pose_and_follow(recorder, view, angle);
    else
        follow_replay_camera(view.camera, angle, kNoClipFocus, recorder.cursor_normalized());
    lab::set_status_in_both(
        status, lab::StampPlace::Front, true,
        [&](Language l) {
            return calendar_replay_str(kCalendarReplayText.angle_set, l) +
                   std::string(jov::replay_camera_angle_label(angle, is_turkish(l)));
        },
        lang);
}

void add_replay_bookmark(const CalendarReplayLab& lab, lab::LabStatus& status, Language lang) {
    const std::size_t k = lab.recorder.bookmarks.size();
    const std::size_t n = lab.recorder.add_bookmark(
        "custom", calendar_replay_str(kCalendarReplayText.moment, lang) + std::to_string(k + 1), lab.recorder.angle);
    lab::set_status_in_both(status, lab::StampPlace::Front, true, kCalendarReplayText.bookmark_added,
                            std::to_string(n) + ")", lang);
}

void jump_to_replay_bookmark(const CalendarReplayLab& lab, const ReplayView& view, std::size_t index,
                             lab::LabStatus& status, Language lang) {
    jov::ReplayRecorder& recorder = lab.recorder;
    if (!recorder.jump_to_bookmark(index)) return;
    recorder.paused = true;
    const jov::ReplayBookmark bookmark = recorder.bookmarks[index];
    pose_and_follow(recorder, view, bookmark.angle);
    lab::set_status_in_both(status, lab::StampPlace::Front, true, kCalendarReplayText.jumped, bookmark.label, lang);
}

std::string replay_bookmark_button_label(const jov::ReplayRecorder& recorder, std::size_t index) {
    return recorder.bookmarks.at(index).label + "##bm" + std::to_string(index);
}

std::string calendar_replay_payload(const jov::CalendarReplayRecord& record) {
    return lab::rows_payload(kCalendarReplayFields, record);
}

bool sync_calendar_replay(const CalendarReplayLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                          Language lang) {
    const bool saved = lab::sync_lab(link, kCalendarReplayCommand, [&] { copy_calendar_replay(lab); },
                                     [&] { return calendar_replay_payload(lab.record); });
    lab::set_status_in_both(status, lab::StampPlace::Front, saved,
                            saved ? kCalendarReplayText.synced : kCalendarReplayText.sync_failed, "", lang);
    return saved;
}

std::string open_calendar_replay_screen(const CalendarReplayLab& lab, const lab::LabLiveLink& link,
                                        std::string_view screen, lab::LabStatus& status, Language lang) {
    copy_calendar_replay(lab);
    lab.record.target_screen = std::string(screen);
    const std::string route = jov::build_calendar_replay_route(jov::group_form(kCalendarReplayFields, lab.record));
    if (link.navigate) link.navigate(route);
    std::string payload;
    if (screen == "moment") {
        const lab::PayloadEntry entries[] = {
            {"replayAngle", lab.record.replay_angle},
            {"replaySpeed", lab::finite_or(static_cast<double>(lab.record.replay_speed), 0.35)},
            {"targetScreen", std::string(screen)},
        };
        payload = lab::build_payload(entries);
    } else {
        const lab::PayloadEntry entries[] = {{"targetScreen", std::string(screen)}};
        payload = lab::build_payload(entries);
    }
    if (link.queue_command) link.queue_command("open_calendar_replay_screen", std::move(payload));
    lab::set_status_in_both(status, lab::StampPlace::Front, true, kCalendarReplayText.opened, route, lang);
    return route;
}

namespace {

constexpr float kEventsHeight = 165.0f;

/// The scene and camera the replay plays on, while the context has both.
std::optional<ReplayView> replay_view(const LabPageContext& ctx) {
    if (ctx.document == nullptr || ctx.viewport == nullptr) return std::nullopt;
    return ReplayView{ctx.document->scene, ctx.viewport->camera};
}

void calendar_section(const CalendarReplayLab& lab, CalendarReplayTabState& tab, lab::LabPage& page, Language tr) {
    lab::PageItems& s = page.section(calendar_title_text(lab.calendar, tr), kCalendarColour);
    s.line(calendar_day_text(lab.calendar, tr));
    s.progress(std::clamp(lab.calendar.season_progress_pct() / 100.0f, 0.0f, 1.0f),
               calendar_progress_text(lab.calendar, tr));
    s.button(calendar_replay_str(kCalendarReplayText.plus_one, tr),
             [lab, &tab, tr] { advance_calendar_days(lab, 1, tab.status, tr); });
    s.same_line().button(calendar_replay_str(kCalendarReplayText.plus_seven, tr),
                         [lab, &tab, tr] { advance_calendar_days(lab, 7, tab.status, tr); });
    s.same_line().button(calendar_replay_str(kCalendarReplayText.next_match, tr),
                         [lab, &tab, tr] { advance_to_next_match(lab, tab.status, tr); });
    s.same_line().button(calendar_replay_str(kCalendarReplayText.next_season, tr),
                         [lab, &tab, tr] { start_next_season(lab, tab.status, tr); });
    s.same_line().button(calendar_replay_str(kCalendarReplayText.reset, tr),
                         [lab, &tab, tr] { reset_calendar(lab, tab.status, tr); });

    s.spacing();
    s.dim(lab::format_text(calendar_replay_str(kCalendarReplayText.upcoming, tr).c_str(),
                           lab.calendar.pending_offer_count(), 7, 12));
    lab::PageTable events{"CalendarEventsTbl",
                          {{calendar_replay_str(kCalendarReplayText.date, tr), 92.0f},
                           {calendar_replay_str(kCalendarReplayText.kind, tr), 88.0f},
                           {calendar_replay_str(kCalendarReplayText.event_title, tr), 0.0f, 1.0f},
                           {calendar_replay_str(kCalendarReplayText.in, tr), 54.0f}},
                          {}};
    events.height = kEventsHeight;
    for (const CalendarEventRow& row : calendar_event_rows(lab.calendar, tr)) {
        lab::PageTableRow cells;
        cells.cells = {row.when, row.kind, row.title, row.in};
        if (row.today) cells.colours = {std::nullopt, std::nullopt, std::nullopt, kTodayColour};
        events.rows.push_back(std::move(cells));
    }
    s.table(std::move(events));
}

void replay_section(LabPageContext& ctx, const CalendarReplayLab& lab, CalendarReplayTabState& tab, lab::LabPage& page,
                    Language tr) {
    jov::ReplayRecorder& recorder = lab.recorder;
    lab::PageItems& s = page.section(calendar_replay_str(kCalendarReplayText.replay, tr), kReplayColour);
    s.line(replay_state_text(recorder, tr));
    s.button(calendar_replay_str(kCalendarReplayText.capture, tr), [&ctx, lab, &tab, tr] {
        if (ctx.viewport != nullptr) capture_replay_clip(lab, ctx.stage, ctx.viewport->camera, tab.status, tr);
    });
    const bool running = recorder.playing && !recorder.paused;
    // One id for the button whatever it reads, so that a press that flips its text is not lost.
    s.same_line().button(
        calendar_replay_str(running ? kCalendarReplayText.pause : kCalendarReplayText.play, tr) + "###ReplayPlayPause",
        [lab, &tab, tr] { toggle_replay_playback(lab, tab.status, tr); });
    s.same_line().button(calendar_replay_str(kCalendarReplayText.stop, tr),
                         [lab, &tab, tr] { stop_replay(lab, tab.status, tr); });

    s.width(220.0f).slider(calendar_replay_str(kCalendarReplayText.scrub, tr), recorder.cursor_normalized(), 0.0f, 1.0f,
                           [&ctx, lab](float cursor) {
                               if (const auto view = replay_view(ctx)) scrub_replay(lab, *view, cursor);
                           });
    // The recorder's one speed, over the replay moment's range (the calendar's own row holds the same).
    const jov::FieldRule& speed = jov::kReplayPlaybackSpeedRow.group.read;
    s.width(160.0f).slider(
        calendar_replay_str(kCalendarReplayText.speed, tr), recorder.speed, static_cast<float>(speed.lo),
        static_cast<float>(speed.hi), [lab](float picked) { set_replay_speed(lab, picked); }, "%.2fx");

    s.dim(calendar_replay_str(kCalendarReplayText.angle, tr));
    for (std::uint8_t a = 0; a <= 4; ++a) {
        if (a == 1 || a == 2 || a == 4) s.same_line();
        s.small_button(
            std::string(jov::replay_camera_angle_label(a, is_turkish(tr))),
            [&ctx, lab, &tab, a, tr] {
                if (const auto view = replay_view(ctx)) choose_replay_angle(lab, *view, a, tab.status, tr);
            },
            recorder.angle == a ? std::optional(kAngleColour) : std::nullopt);
    }
    s.spacing();
    s.small_button(calendar_replay_str(kCalendarReplayText.add_bookmark, tr),
                   [lab, &tab, tr] { add_replay_bookmark(lab, tab.status, tr); });
    for (std::size_t i = 0; i < recorder.bookmarks.size(); ++i) {
        if (i % 3 != 0) s.same_line();
        s.small_button(replay_bookmark_button_label(recorder, i), [&ctx, lab, &tab, i, tr] {
            if (const auto view = replay_view(ctx)) jump_to_replay_bookmark(lab, *view, i, tab.status, tr);
        });
    }
}

}  // namespace

void labs::CalendarReplayModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    FootballFeatures& f = ctx.features;
    SharedDirectors& d = ctx.shared;
    const CalendarReplayLab lab{shared_career_calendar(d),     f.replay, ctx.workspace.calendar_replay,
                                ctx.workspace.replay_moment,   shared_player_development(d),
                                ctx.workspace.player_development,
                                shared_stadium_architect_director(d), shared_career_match_sim(d)};
    page.header = {calendar_replay_str(kCalendarReplayText.title, tr), lab::LineStyle::Coloured,
                   kCalendarReplayTitleColour};
    page.summary.push_back({calendar_replay_str(kCalendarReplayText.intro, tr), lab::LineStyle::Dim, {}});
    page.status = tab.status;
    calendar_section(lab, tab, page, tr);
    replay_section(ctx, lab, tab, page, tr);
    page.action(calendar_replay_str(lab::kSyncLabel, tr),
                [&ctx, lab, this, tr] { sync_calendar_replay(lab, ctx.link, tab.status, tr); });
    page.action(calendar_replay_str(kCalendarReplayText.calendar_screen, tr),
                [&ctx, lab, this, tr] { open_calendar_replay_screen(lab, ctx.link, "calendar", tab.status, tr); });
    page.action(calendar_replay_str(kCalendarReplayText.moment_screen, tr),
                [&ctx, lab, this, tr] { open_calendar_replay_screen(lab, ctx.link, "moment", tab.status, tr); });
}

}  // namespace quor::editor
