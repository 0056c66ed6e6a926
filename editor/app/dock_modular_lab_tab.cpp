// The JOV Modular Lab tab: three bordered columns, the club match-ups, tuners and workspace groups on the left, the
// shown player's mind in the middle, the explained carrier decision and the quick lab match on the right.
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "editor/app/dock_widgets.h"
#include "editor/features/football_features.h"
#include "editor/operations/modular_lab_operations.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/workspace_bridge.h"
#include "imgui.h"
#include "jov/lab/lab_match.h"
#include "jov/lab/player_mind.h"
#include "jov/workspace/dribbling_fields.h"

namespace quor::editor {
namespace {

using LabText = ModularLabText;

const ImVec4 kLabGrey(0.6f, 0.64f, 0.7f, 1.0f);

std::string lab_label(const EditorState& s, LabText key) { return std::string(modular_lab_text(key, s.language)); }

/// A small button that stays on the row when it fits (every button but a row's first).
bool lab_button(const std::string& label, bool same_row) {
    if (same_row) dock_flow(dock_button_width(label.c_str()));
    return dock_small_button(label.c_str());
}

/// A lab_button that would set keys a pull works out again from another group: shown, never pressed, its tooltip
/// naming where the keys come from (the audio mix's presets, which the studio audio profile sets on every pull).
void derived_lab_button(const std::string& label, bool same_row, const std::string& source) {
    ImGui::BeginDisabled();
    (void)lab_button(label, same_row);
    ImGui::EndDisabled();
    ImGui::SetItemTooltip("%s", source.c_str());
}

// The lab's readouts wrap at the column's edge: every figure in them stays readable in a narrow dock.
void lab_grey(const std::string& text) { dock_heading(kLabGrey, text); }

// The sliders fill the column and name their value in their format, so their label is not drawn: beside a
// full-width frame it would only run into the next column. A caption too wide for the frame goes above it.
bool lab_slider(const char* label, float* value, float lo, float hi, const char* format) {
    const std::string shown = caption_above_when_wide(format, static_cast<double>(*value));
    ImGui::SetNextItemWidth(-1.0f);
    const bool changed = ImGui::SliderFloat(("##" + std::string(label)).c_str(), value, lo, hi, shown.c_str());
    tools_dock_items().note(label);
    return changed;
}

bool lab_int_slider(const char* label, std::int32_t* value, int lo, int hi, const char* format) {
    const std::string shown = caption_above_when_wide(format, static_cast<int>(*value));
    ImGui::SetNextItemWidth(-1.0f);
    const bool changed = ImGui::SliderInt(("##" + std::string(label)).c_str(), value, lo, hi, shown.c_str());
    tools_dock_items().note(label);
    return changed;
}

void draw_tuners(EditorState& s, const RendererLink* renderer) {
    FootballFeatures& f = s.features;
    dock_heading(ImVec4(0.28f, 0.9f, 1.0f, 1.0f), lab_label(s, LabText::MatchupsTitle));
    for (std::size_t i = 0; i < kLabMatchupLabels.size(); ++i) {
        if (lab_button(std::string(kLabMatchupLabels[i]), false)) apply_lab_matchup(s, i, renderer);
    }
    lab_grey(lab_matchup_line(f.lab_home_squad, f.lab_away_squad));
    ImGui::Separator();
    if (lab_button(std::string(lab_ball_button_label(f.lab_ball_config.model != 0)), false))
        toggle_modular_lab_ball_model(s.features, s.services);
    lab_slider("Drag Cd##JovBall", &f.lab_ball_config.drag_coeff_base, 0.05f, 0.55f, "Drag Cd: %.2f");
    lab_slider("Magnus##JovBall", &f.lab_ball_config.magnus_scale, 0.0f, 0.18f, "Magnus Curve: %.3f");
    lab_slider("Restitution##JovBall", &f.lab_ball_config.turf_restitution, 0.2f, 0.85f, "Turf Bounce: %.2f");
    ImGui::Separator();
    lab_slider("MindScale##JovAi", &f.lab_ai_weights.mind_influence_scale, 0.0f, 2.0f, "MindSignal Scale: %.2fx (0=OFF)");
    lab_slider("ShotDist##JovAi", &f.lab_ai_weights.shot_max_dist_m, 16.0f, 36.0f, "Max Shot Dist: %.0fm");
    lab_slider("RefStrict##JovRef", &f.lab_referee.config.strictness, 0.1f, 1.0f, "Referee Strictness: %.2f");
    if (lab_button(lab_label(s, LabText::ExportConfigs), false)) export_lab_configs(s.features, s.services);
}

void draw_workspace_groups(EditorState& s, const RendererLink* renderer) {
    FootballFeatures& f = s.features;
    jov::JovProjectWorkspace& ws = f.jov_workspace;
    ImGui::Separator();
    dock_heading(ImVec4(0.98f, 0.78f, 0.32f, 1.0f), lab_sync_header(f, s.language));
    for (std::size_t i = 0; i < kLabDribblingProfiles.size(); ++i) {
        if (lab_button(std::string(kLabDribblingProfiles[i]), i != 0)) apply_lab_dribbling_profile(f, kLabDribblingProfiles[i]);
    }
    lab_slider("SprintOff##JovDrb", &ws.dribbling.sprint_ball_offset, 0.8f, 2.2f, "Sprint Ball Offset: %.2fm");
    // The autonomy slides over its row's whole range; the sprint offset keeps the lab's narrower one.
    const jov::FieldRule& autonomy = jov::kDribblingAutonomyRow.group.read;
    lab_slider("Autonomy##JovDrb", &ws.dribbling.ball_autonomy, static_cast<float>(autonomy.lo),
               static_cast<float>(autonomy.hi), "Ball Autonomy: %.2f");
    lab_int_slider("DefDepth##JovTac", &ws.tactics_v3.defensive_depth, 10, 95, "Tactics V3 Def Depth: %d");
    lab_int_slider("Press##JovTac", &ws.tactics_v3.pressing_intensity, 10, 95, "Tactics V3 Press: %d");
    if (lab_button("Sync -> QuorJOV", false)) sync_push_jov_workspace(s);
    if (lab_button("Sync <- QuorJOV", true)) sync_pull_jov_workspace(s, renderer, false);
    const std::string bank = lab_bank_line(f);
    if (!bank.empty()) lab_grey(bank);

    lab_grey(lab_atmosphere_line(f, s.language) + " " + lab_label(s, LabText::SkyFromStadium));
    for (std::size_t i = 0; i < kLabCameraPresets.size(); ++i) {
        if (lab_button(std::string(kLabCameraPresets[i].label), i != 0)) set_lab_camera_preset(s.features, s.document, s.viewport, kLabCameraPresets[i].id);
    }
    // The sky's time, weather and wetness come from the stadium environment on every pull: its buttons set them there.
    const LabText skies[] = {LabText::Day, LabText::Sunset, LabText::Night, LabText::Rain};
    static_assert(std::size(skies) == std::size(kLabSkies));
    for (std::size_t i = 0; i < std::size(skies); ++i) {
        if (lab_button(lab_label(s, skies[i]), i != 0)) set_lab_sky(s, i, renderer);
    }

    lab_grey(lab_set_piece_line(f, s.language));
    const LabText set_pieces[] = {LabText::FreeKick, LabText::Corner, LabText::Penalty};
    for (int i = 0; i < 3; ++i) {
        if (lab_button(lab_label(s, set_pieces[i]), i != 0)) stage_lab_set_piece(s, i);
    }

    lab_grey(lab_starting_xi_line(f, s.language));
    for (std::size_t i = 0; i < kLabFormations.size(); ++i) {
        if (lab_button(std::string(kLabFormations[i]) + "##JovFm", i != 0)) choose_lab_formation(f, kLabFormations[i]);
    }

    lab_grey(lab_audio_line(f, s.language) + " " + lab_label(s, LabText::MixFromStudioAudio));
    // The mix's mute and gains come from the studio audio profile on every pull: as the sky's buttons.
    const std::string mix_source = lab_label(s, LabText::MixFromStudioAudioTip);
    const LabText mixes[] = {LabText::AudioBroadcast, LabText::AudioStadium, LabText::AudioCinematic, LabText::AudioSilent};
    for (std::size_t i = 0; i < kLabAudioPresets.size(); ++i) derived_lab_button(lab_label(s, mixes[i]), i != 0, mix_source);

    lab_grey(lab_replay_line(f, s.language));
    const LabText replays[] = {LabText::ReplayGoal, LabText::ReplayOffside, LabText::ReplayFoul, LabText::ReplayNearMiss};
    for (std::size_t i = 0; i < kLabReplayKinds.size(); ++i) {
        if (lab_button(lab_label(s, replays[i]), i != 0)) apply_lab_replay_preset(s.features, kLabReplayKinds[i]);
    }

    lab_grey(lab_shootout_line(f, s.language));
    if (lab_button(lab_label(s, LabText::ShootoutStart), false)) apply_lab_shootout_preset(s.features, "ready");
    if (lab_button(lab_label(s, LabText::ShootoutKick), true)) kick_lab_shootout(s.features);
    if (lab_button(lab_label(s, LabText::Shootout44), true)) apply_lab_shootout_preset(s.features, "dramatic_4_4");

    lab_grey(lab_momentum_line(f, s.language));
    const std::vector<jov::MatchMomentumSampleSnapshot>& samples = ws.match_momentum.samples;
    if (!samples.empty()) {
        std::vector<float> bars;
        bars.reserve(samples.size());
        for (const jov::MatchMomentumSampleSnapshot& m : samples) bars.push_back(m.balance);
        ImGui::PlotHistogram("##JovMomentumBars", bars.data(), static_cast<int>(bars.size()), 0, nullptr, -1.0f, 1.0f,
                             ImVec2(ImGui::GetContentRegionAvail().x, 26.0f));
        tools_dock_items().note("momentum_bars");
    }
    const LabText momenta[] = {LabText::HomeSurge, LabText::Comeback, LabText::Derby};
    for (std::size_t i = 0; i < kLabMomentumPresets.size(); ++i) {
        if (lab_button(lab_label(s, momenta[i]), i != 0)) apply_lab_momentum_preset(f, kLabMomentumPresets[i]);
    }

    Vec3& kit = f.lab_home_squad.kit_color;
    float rgb[3] = {kit.x, kit.y, kit.z};
    const std::string kit_label = lab_label(s, LabText::HomeKit);
    const bool recoloured = ImGui::ColorEdit3(label_beside_or_above(kit_label.c_str(), colour_edit_width(3)).c_str(), rgb, 0);
    tools_dock_items().note(kit_label);
    if (recoloured) {
        kit = Vec3{rgb[0], rgb[1], rgb[2]};
        recolour_lab_home_kit(s.features, s.document);
    }
}

void draw_mind_column(EditorState& s) {
    FootballFeatures& f = s.features;
    dock_heading(ImVec4(0.84f, 0.56f, 1.0f, 1.0f), lab_label(s, LabText::MindTitle));
    const int index = held_lab_mind_player(f);
    // The player is read before the arrows act: a step shows from the next frame on.
    const jov::PlayerProfile& p = f.lab_home_squad.players[static_cast<std::size_t>(index)];
    const std::string line = lab_mind_player_line(p);
    const jov::PlayerMindState mind = p.mind;
    if (lab_button("<##PrevPl", false)) f.lab_mind_player = stepped_lab_mind_player(index, -1);
    same_line_text_if_fits(line);
    if (lab_button(">##NextPl", true)) f.lab_mind_player = stepped_lab_mind_player(index, +1);

    int bar_index = 0;
    for (const LabMindBar& bar : lab_mind_bars(mind, s.language)) {
        ImGui::PushID(bar_index++);
        ImGui::PushStyleColor(ImGuiCol_PlotHistogram, ImVec4(bar.colour[0], bar.colour[1], bar.colour[2], bar.colour[3]));
        dock_progress_bar(bar.fraction, 15.0f, bar.text);
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
    const bool tr = is_turkish(s.language);
    if (lab_button(std::string(jov::team_talk_label(0, tr)), false)) lab_team_talk(s.features, s.services, 0);
    if (lab_button(std::string(jov::team_talk_label(2, tr)), true)) lab_team_talk(s.features, s.services, 2);
    if (lab_button(lab_label(s, LabText::EventGoal), false)) lab_mind_event(s.features, 0);
    if (lab_button(lab_label(s, LabText::EventFouled), true)) lab_mind_event(s.features, 11);
}

void draw_ai_column(EditorState& s) {
    FootballFeatures& f = s.features;
    dock_heading(ImVec4(0.32f, 0.98f, 0.66f, 1.0f), lab_label(s, LabText::AiTitle));
    if (lab_button(lab_label(s, LabText::InspectDecision), false)) inspect_lab_carrier_decision(s.features, s.services);
    if (lab_button(lab_label(s, LabText::RunMatch), true)) run_lab_tab_match(s.features, s.services);
    if (f.lab_last_decision) ImGui::TextWrapped("AI: %s", f.lab_last_decision->explanation.c_str());
    if (f.lab_match_report) {
        const jov::ModularLabMatchReport& r = *f.lab_match_report;
        const std::array<std::string, 3> lines = lab_report_lines(r);
        ImGui::Separator();
        dock_heading(ImVec4(1.0f, 0.88f, 0.36f, 1.0f), lines[0]);
        wrapped_text(lines[1]);
        lab_grey(lines[2]);
        if (!r.last_ai_explanation.empty()) ImGui::TextWrapped("Trace: %s", r.last_ai_explanation.c_str());
    } else {
        lab_grey(lab_phase_line(f.lab_referee, s.language));
    }
}

}  // namespace

void draw_jov_modular_lab_tab(EditorState& s, const RendererLink* renderer) {
    if (begin_dock_columns("JovModularLabCols", 3, ImGuiTableFlags_Borders | ImGuiTableFlags_Resizable) == 0) return;
    ImGui::TableNextColumn();
    draw_tuners(s, renderer);
    draw_workspace_groups(s, renderer);
    ImGui::TableNextColumn();
    draw_mind_column(s);
    ImGui::TableNextColumn();
    draw_ai_column(s);
    ImGui::EndTable();
}

}  // namespace quor::editor
