/*
 * Draws the controls of a real match and carries out their buttons in the same pass. Each frame it
 * samples whether the match runs and how many frames came, hands that to report_real_match_end,
 * then shows either the running block with Stop or the seed, length and Start. Below come the
 * referee view or a hint that no state arrives, then the status line. The run's data lives in
 * s.features.
 */
#include "editor/app/real_match_controls.h"

#include <string>

#include "editor/app/dock_widgets.h"
#include "editor/app/referee_view.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/rules/real_match_rules.h"
#include "imgui.h"

namespace quor::editor {
namespace {

std::string match_text(const EditorState& s, RealMatchText key) { return std::string(real_match_text(key, s.language)); }

// Picks one diagnostic from the frame count, the pose count and the live pose stats. `frames` is
// the caller's sample, so the running line and the diagnostic rest on the same number.
void draw_running_block(EditorState& s, std::uint64_t frames) {
    dock_line(ImVec4(0.35f, 0.95f, 0.65f, 1.0f), real_match_running_line(s.features, s.language, frames));
    ImGui::SameLine();
    if (dock_small_button(match_text(s, RealMatchText::Stop).c_str())) stop_real_match(s.features);
    const std::uint64_t poses = real_match_poses(s.features);
    const jov::JovPoseApplyStats& pose = s.features.live_pose_stats;
    switch (real_match_diagnostic(frames, poses, pose)) {
        case RealMatchDiagnostic::WaitingForFirstFrame:
            dock_hint(match_text(s, RealMatchText::Starting));
            break;
        case RealMatchDiagnostic::RigMismatch:
            dock_heading(ImVec4(1.0f, 0.72f, 0.3f, 1.0f), match_text(s, RealMatchText::RigMismatch));
            dock_hint(match_text(s, RealMatchText::RigFix));
            break;
        case RealMatchDiagnostic::Posed: {
            char line[160];
            // The translated text is itself the format, so in each language it must take a size_t
            // first and an unsigned long long second; the result is cut at 159 bytes.
            std::snprintf(line, sizeof line, match_text(s, RealMatchText::Posed).c_str(), static_cast<std::size_t>(pose.applied),
                          static_cast<unsigned long long>(poses));
            dock_heading(ImVec4(0.55f, 0.85f, 1.0f, 1.0f), line);
            const std::string summary = real_match_action_summary(pose.action_counts, s.language);
            if (!summary.empty()) dock_hint(summary);
            break;
        }
        case RealMatchDiagnostic::NoPoses:
            dock_hint(match_text(s, RealMatchText::NoPoses));
            break;
        case RealMatchDiagnostic::None: break;
    }
}

void draw_start_controls(EditorState& s) {
    RealMatchRun& run = s.features.real_match_run;
    // The fields stay on one row while they and their labels fit, else the next starts a line (its label above it
    // when it still does not fit beside it).
    const std::string seed = match_text(s, RealMatchText::Seed);
    ImGui::SetNextItemWidth(110.0f);
    ImGui::InputInt(label_beside_or_above(seed.c_str()).c_str(), &run.seed, 0, 100);
    tools_dock_items().note("real_match_seed");
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", match_text(s, RealMatchText::SeedTip).c_str());
    const std::string length = match_text(s, RealMatchText::Length);
    // The room asked for is the 120-pixel slider, the gap and the label: a 50-pixel label with a
    // gap of 4 needs 174.
    same_line_if_fits(120.0f + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize(length.c_str()).x);
    ImGui::SetNextItemWidth(120.0f);
    ImGui::SliderInt(label_beside_or_above(length.c_str()).c_str(), &run.minutes, 1, 20, "%d");
    tools_dock_items().note("real_match_minutes");
    ImGui::SameLine();
    if (dock_button(match_text(s, RealMatchText::Start).c_str())) start_real_match(s.features, s.document, s.session, s.language, local_time_of_day());
}

}  // namespace

void draw_jov_real_match_controls(EditorState& s) {
    ImGui::PushID("real_match");
    wrapped_text(match_text(s, RealMatchText::Title));
    dock_hint_beside(match_text(s, RealMatchText::Subtitle));

    // Both are read once, before the buttons: a press of Start or Stop below switches the block
    // only from the next frame.
    const bool running = s.features.real_match.is_running();
    const std::uint64_t frames = real_match_frames(s.features);
    report_real_match_end(s.features, s.language, running, local_time_of_day());
    if (running) {
        draw_running_block(s, frames);
    } else {
        draw_start_controls(s);
    }

    const RealMatchRun& run = s.features.real_match_run;
    if (s.features.live_match_state || !s.features.match_events.events().empty()) {
        // Stands in when events are logged but no state is held, so the view can still list them.
        static const jov::JovMatchState kNoState{};
        draw_jov_referee_view(s.features.live_match_state ? *s.features.live_match_state : kNoState, s.features.match_events,
                              s.language);
    } else if (running && frames > kRealMatchHintFrames &&
               s.features.udp_receiver.state_packets_received() == run.base_states) {
        // Shown only past kRealMatchHintFrames frames with the state-packet count still at
        // run.base_states: from a base of 40, a count of 41 already hides it.
        dock_hint(match_text(s, RealMatchText::NoState));
        dock_hint(match_text(s, RealMatchText::NoStateFix));
    }
    // Drawn last, so a status set by the end report or a button above shows in this same frame.
    if (!run.status.empty()) {
        ImGui::PushStyleColor(ImGuiCol_Text, run.status_ok ? ImVec4(0.36f, 0.92f, 0.62f, 1.0f) : ImVec4(1.0f, 0.46f, 0.42f, 1.0f));
        ImGui::TextWrapped("%s", run.status.c_str());
        ImGui::PopStyleColor();
    }
    ImGui::PopID();
}

}  // namespace quor::editor
