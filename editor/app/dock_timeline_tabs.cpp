// The dock's timeline tabs: the instant replay of the recorded match and the cinematic camera sequencer.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "editor/app/dock_widgets.h"
#include "editor/features/football_features.h"
#include "engine/render/camera.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Keys into `kTimelineTexts`; a new key needs a row there with its text in both languages.
enum class TimelineText : std::uint16_t {
    ReturnLive,
    StartInstantReplay035xSlow,
    RunPlayModeOrJOVMatch,
    SlowMotionInstantReplayActive,
    AutoTrackFocusBallCam,
};

// Letters outside ASCII are written as UTF-8 bytes in hex escapes. One literal is closed and
// reopened between "\xA7" and "al" because a hex escape swallows any hex digits that follow, and
// the "a" would become part of the byte. Keep such splits when editing the texts.
constexpr auto kTimelineTexts = text_table<TimelineText>({
    {TimelineText::ReturnLive, "Return Live", "Canl\xC4\xB1ya D\xC3\xB6n"},
    {TimelineText::StartInstantReplay035xSlow, "Start Instant Replay (0.35x Slow-Mo)", "Anl\xC4\xB1k Tekrar Ba\xC5\x9Flat (0.35x Slow-Mo)"},
    {TimelineText::RunPlayModeOrJOVMatch, "Run Play Mode or JOV Match Demo for a moment to fill replay buffer.", "\xC3\x96nce ma\xC3\xA7 demosunu veya Oynat modunu birka\xC3\xA7 saniye \xC3\xA7" "al\xC4\xB1\xC5\x9Ft\xC4\xB1r\xC4\xB1n."},
    {TimelineText::SlowMotionInstantReplayActive, "Slow-Motion Instant Replay Active!", "Slow-Motion Gol/Aksiyon Tekrar\xC4\xB1 Ba\xC5\x9Flad\xC4\xB1!"},
    {TimelineText::AutoTrackFocusBallCam, "Auto Track Focus (Ball-Cam)", "Top/Aksiyon Takip Kameras\xC4\xB1 (Ball-Cam)"},
});

// The result is used as a C string, so the texts must end in a null, as the literals above do. The
// table has static storage, so the pointer stays valid after the call.
const char* ui_text(const EditorState& s, TimelineText key) { return kTimelineTexts(key, s.language).data(); }

struct SpeedButton {
    const char* label;
    float speed;
};
// The values lie at least 0.15 apart, well beyond the 0.02 tolerance used for highlighting, so two
// buttons can't light up together.
constexpr std::array<SpeedButton, 5> kReplaySpeeds = {{{"0.10x", 0.1f}, {"0.25x", 0.25f}, {"0.50x", 0.5f},
                                                        {"1.0x", 1.0f}, {"2.0x", 2.0f}}};

/// "2.50" for 2.5 and "12.2" for 12.25: the first four characters of the time with six decimals.
std::string keyframe_time_text(float t) {
    // Room for any finite float: the largest takes 39 digits, a point and six decimals.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(t));
    // Cuts and does not round, so 9.999 gives "9.99".
    return std::string(buf).substr(0, 4);
}

}  // namespace

void draw_replay_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    jov::ReplayRecorder& r = s.features.replay;
    dock_heading(ImVec4(1.0f, 0.36f, 0.4f, 1.0f), "15s Ring-Buffer Instant Replay & Slow-Motion Timeline (60Hz SLERP)");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "| Buffer: %zu frames (%.1fs)", r.frames.size(), static_cast<double>(r.duration_sec()));
    dock_disabled_line_beside(buffer);
    if (r.playing) {
        // The caption shows the action a click will take, and the click flips the flag after the
        // caption was chosen.
        if (dock_button(r.paused ? "Resume" : "Pause")) r.paused = !r.paused;
        ImGui::SameLine();
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.16f, 0.5f, 0.78f, 1.0f));
        if (dock_button(ui_text(s, TimelineText::ReturnLive))) r.stop_replay();
        ImGui::PopStyleColor();
    } else {
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.72f, 0.16f, 0.22f, 1.0f));
        if (dock_button(ui_text(s, TimelineText::StartInstantReplay035xSlow))) {
            // Playback needs at least two recorded frames; with fewer, the click only shows the
            // hint on how to fill the buffer.
            if (r.frames.size() < 2) {
                s.toast(ui_text(s, TimelineText::RunPlayModeOrJOVMatch));
            } else {
                r.start_replay(0.35f, 10.0f);
                s.toast(ui_text(s, TimelineText::SlowMotionInstantReplayActive));
            }
        }
        ImGui::PopStyleColor();
    }
    ImGui::SameLine();
    dock_checkbox(ui_text(s, TimelineText::AutoTrackFocusBallCam), &s.features.replay_ball_cam);
    ImGui::TextDisabled("Speed:");
    for (const SpeedButton& b : kReplaySpeeds) {
        ImGui::SameLine();
        // Stored before the button is drawn because `set_speed` may change `r.speed`. Testing
        // again afterwards could leave the colour push and pop unbalanced. At a speed of 0.35 no
        // button is lit.
        const bool current = std::fabs(b.speed - r.speed) <= 0.02f;
        if (current) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.16f, 0.56f, 0.82f, 1.0f));
        if (dock_small_button(b.label)) r.set_speed(b.speed);
        if (current) ImGui::PopStyleColor();
    }
    float percent = 100.0f * r.cursor_normalized();
    ImGui::SetNextItemWidth(-1.0f);
    // True only when the user moves the slider, so the cursor advancing during playback doesn't
    // trigger the pause below.
    if (ImGui::SliderFloat("##ReplayScrub", &percent, 0.0f, 100.0f, "Timeline %.0f%%")) {
        // Scrubbing while live first enters the replay, if there are two frames or more. The pause
        // and the position are set after the start so that they have the last word; a slider at 25
        // becomes a cursor of 0.25.
        if (!r.playing && r.frames.size() >= 2) r.start_replay(0.35f, 15.0f);
        r.paused = true;
        r.scrub_normalized(percent / 100.0f);
    }
    tools_dock_items().note("replay_scrub");
}

void draw_sequencer_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    jov::SequencerPlayer& p = s.features.sequencer;
    dock_heading(ImVec4(0.98f, 0.78f, 0.3f, 1.0f), "Cinematic Camera & Sun Timeline Sequencer (Catmull-Rom Spline)");
    dock_disabled_line_beside("| Track: " + p.track.name + " (" + std::to_string(p.track.keys.size()) + " keys)");
    if (!p.playing) {
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.14f, 0.58f, 0.36f, 1.0f));
        if (dock_button("Play Sequence")) p.playing = true;
        ImGui::PopStyleColor();
    } else if (dock_button("Pause")) {
        // Pause keeps `time_sec`, so Play goes on from there; Stop also returns it to 0.
        p.playing = false;
    }
    ImGui::SameLine();
    if (dock_button("Stop")) {
        p.playing = false;
        p.time_sec = 0.0f;
    }
    ImGui::SameLine();
    if (dock_button("+ Keyframe from Camera")) {
        const ViewportCamera& cam = s.viewport.camera;
        // Records the viewport camera and the scene's time of day at the sequencer's current time,
        // so move the cursor first to choose where the key goes.
        jov::CameraKeyframe key;
        key.time_sec = p.time_sec;
        key.target = cam.target;
        key.distance = cam.distance;
        key.yaw = cam.yaw;
        key.pitch = cam.pitch;
        key.fov_deg = cam.fov_deg;
        key.sun_hour = s.document.scene.environment.time_of_day_hours;
        p.track.keys.push_back(key);
        // Restores time order after the append. The sort is stable, so a key added at an occupied
        // time follows the older one and replaces nothing: times 0, 2, 5 plus a new 2 become 0, 2,
        // new 2, 5.
        std::stable_sort(p.track.keys.begin(), p.track.keys.end(),
                         [](const jov::CameraKeyframe& a, const jov::CameraKeyframe& b) { return a.time_sec < b.time_sec; });
        s.toast("Added Sequencer Keyframe @ " + keyframe_time_text(key.time_sec) + "s");
    }
    ImGui::SameLine();
    if (dock_small_button("Load JOV Intro")) p.load(jov::SequencerTrack::jov_stadium_intro());
    ImGui::SameLine();
    if (dock_small_button("Load City Drone")) p.load(jov::SequencerTrack::quorcity_golden_drone());
    ImGui::SameLine();
    dock_checkbox("Loop", &p.track.loop);
    ImGui::SetNextItemWidth(160.0f);
    dock_slider("Speed", &p.speed, 0.25f, 3.0f, "%.2fx");
    // The time slider fills the rest of the line, or the next line when less than its value's width is left.
    same_line_if_fits(value_field_width("Time 00.00s"));
    ImGui::SetNextItemWidth(-1.0f);
    // The upper limit is at least 0.5, so a track of zero length still gives the slider a usable
    // range. Moving it writes `time_sec` directly and poses the viewport camera from the track at
    // once, without changing `playing`.
    if (ImGui::SliderFloat("##SeqCursor", &p.time_sec, 0.0f, std::max(p.track.duration_sec, 0.5f), "Time %.2fs")) {
        const jov::CameraKeyframe k = p.track.evaluate(p.time_sec);
        ViewportCamera& cam = s.viewport.camera;
        cam.target = k.target;
        cam.distance = k.distance;
        cam.yaw = k.yaw;
        cam.pitch = k.pitch;
        cam.fov_deg = k.fov_deg;
        // A negative hour leaves the scene's time of day as it is; 0 is a valid hour and is
        // applied.
        if (k.sun_hour >= 0.0f) s.document.scene.environment.time_of_day_hours = k.sun_hour;
    }
    tools_dock_items().note("sequencer_cursor");
}

}  // namespace quor::editor
