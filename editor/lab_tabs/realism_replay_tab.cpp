#include "editor/lab_tabs/realism_replay_tab.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/realism_replay_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"
#include "jov/rules/match_physics/shot_pass_models.h"
#include "jov/workspace_groups/match_control_facility_groups.h"

namespace quor::editor {
namespace {

using jov::MatchRealismReplayHapticsDirector;
using jov::RealismReplayWorkspaceSnapshot;
using lab::LabText;
using lab::pick;

constexpr lab::PayloadKey<RealismReplayWorkspaceSnapshot> kPayload[] = {
    {"profileId", &RealismReplayWorkspaceSnapshot::profile_id},
    {"realTimebase", &RealismReplayWorkspaceSnapshot::real_timebase},
    {"overallScore", &RealismReplayWorkspaceSnapshot::overall_score},
    {"probeShotX", &RealismReplayWorkspaceSnapshot::probe_shot_x},
    {"probeShotY", &RealismReplayWorkspaceSnapshot::probe_shot_y},
    {"probeIsHeader", &RealismReplayWorkspaceSnapshot::probe_is_header},
    {"probePassKind", &RealismReplayWorkspaceSnapshot::probe_pass_kind},
    {"replayAngle", &RealismReplayWorkspaceSnapshot::replay_angle},
    {"replayLoops", &RealismReplayWorkspaceSnapshot::replay_loops},
    {"varOffsideDepthM", &RealismReplayWorkspaceSnapshot::var_offside_depth_m},
    {"hapticEvent", &RealismReplayWorkspaceSnapshot::haptic_event},
    {"hapticIntensity", &RealismReplayWorkspaceSnapshot::haptic_intensity},
};

using Slider = lab::LabSlider<MatchRealismReplayHapticsDirector>;
constexpr Slider kShotSliders[] = {
    {{"Shot X (0-105m)", "Şut X (0-105m)"}, &MatchRealismReplayHapticsDirector::probe_shot_x, 60.0f, 104.0f, "%.1f m"},
    {{"Shot Y (-30..30m)", "Şut Y (-30..30m)"}, &MatchRealismReplayHapticsDirector::probe_shot_y, -30.0f, 30.0f, "%.1f m"},
};
constexpr Slider kReplaySliders[] = {
    {{"Auto Replay Loops", "Otomatik Tekrar Turu"}, &MatchRealismReplayHapticsDirector::replay_loops, 1.0f, 4.0f, "%d"},
    {{"VAR Offside Depth", "VAR Ofsayt Derinliği"}, &MatchRealismReplayHapticsDirector::var_offside_depth_m, 2.0f,
     45.0f, "%.1f m"},
};
constexpr Slider kIntensitySlider[] = {
    {{"Haptic Intensity", "Haptic Şiddeti"}, &MatchRealismReplayHapticsDirector::haptic_intensity, 0.1f, 1.0f, "%.2f"},
};
constexpr float kLeftWidth = 185.0f;
constexpr float kRightWidth = 175.0f;

constexpr std::int32_t kPassKinds = 7;
constexpr double kGoalLineX = 105.0;
constexpr double kVarHoldS = 2.2;
constexpr std::string_view kCommand = "apply_realism_replay";

constexpr lab::LabColour kGoodScore{0.35f, 0.95f, 0.62f, 1.0f};
constexpr lab::LabColour kFairScore{1.00f, 0.78f, 0.28f, 1.0f};
constexpr lab::LabColour kPoorScore{1.00f, 0.42f, 0.42f, 1.0f};

constexpr struct {
    LabText header{"JOV 2027 Wyscout v1 Realism, Harrell RCS xG/Pass, 7-Angle Replay & Haptics (Sub-Tab 38)",
                   "JOV 2027 Wyscout v1 Gerçekçilik, Harrell RCS xG/Pas, 7-Açılı Tekrar & Haptics (Alt Sekme 38)"};
    LabText summary{"Wyscout v1 Score: %.1f/100 (Dec:%.0f Shp:%.0f Prs:%.0f Sta:%.0f) · %d/%zu Metrics · Dwell p50: "
                    "%.2fs",
                    "Wyscout v1 Puan: %.1f/100 (Karar:%.0f Şekil:%.0f Pres:%.0f İstat:%.0f) · %d/%zu Metrik · Dwell "
                    "p50: %.2fs"};
    LabText applied{"Applied Wyscout realism profile: ", "Wyscout gerçekçilik profili yüklendi: "};
    LabText stage{"Stage 3D xG Heatmap & Replay Orbit", "3B Sahada xG Isı Haritası & Yörünge Kur"};
    LabText section1{"1) Wyscout 5-League Harrell RCS xG & Pass Models", "1) Wyscout 5-Lig Harrell RCS xG & Pas Modelleri"};
    LabText timebase{"Real 90m Timebase (kappa=1)", "Gerçek 90dk Zaman Tabanı (kappa=1)"};
    LabText header_shot{"Header Shot", "Kafa Vuruşu (Header)"};
    LabText pass_kind{"Wyscout Pass Kind (0-6)", "Wyscout Pas Tipi (0-6)"};
    LabText xg{"Open-Play xG: %.3f | FK xG: %.3f | Pen: %.3f", ""};
    LabText probe{"Dist: %.1fm · Angle: %.2f rad · Pass P(%s): %.1f%%", ""};
    LabText section2{"2) 7-Angle Replay Director, VAR & Dual-Motor Haptics",
                     "2) 7-Açılı Tekrar Rejisi, VAR & Çift Motor Haptics"};
    LabText replay_angle{"Replay Camera (7 Angles)", "Tekrar Kamerası (7 Açı)"};
    LabText plan{"Plan: %s | NearMiss: %s", ""};
    LabText orbit{"Orbit: yaw=%.2f pitch=%.2f dist=%.1fm · VAR %.1fs", ""};
    LabText haptic_event{"Haptic Event", "Haptic Olayı"};
    LabText rumble{"Rumble [%s]: %.0fms · L=%.2f R=%.2f · Stride=%.2fm", ""};
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Realism Match", "Realism Panel Maçını Aç"};
} kText;

void report(RealismReplayTabState& tab, bool ok, const std::string& message) {
    lab::set_status(tab.status, lab::kColumnFrame.stamp, ok, message);
}

constexpr lab::ColumnReports kReports{
    .staged = {"Staged 8 Wyscout xG pads, 3D replay orbit camera & VAR line (",
               "3B stadyuma 8 Wyscout xG noktası, tekrar kamera yörüngesi & VAR çizgisi kuruldu ("},
    .synced = {"Synced Wyscout realism & replay/haptics to live QuorJOV",
               "Wyscout gerçekçilik & tekrar/haptics ayarları canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened realism match: ", "Realism maçı açıldı: "},
    .staged_suffix = " objs)",
};

/// Draws sliders at their column's width; a change is copied into the group.
void draw_sliders(const RealismReplayLab& lab, std::span<const Slider> rows, float width, Language lang) {
    if (lab::ui::sliders<MatchRealismReplayHapticsDirector>(rows, lab.director, lang, width)) copy_realism_replay(lab);
}

}  // namespace

lab::ColumnLabSteps realism_replay_steps(const RealismReplayLab& lab) {
    lab::ColumnLabSteps s;
    s.copy = [&lab] { copy_realism_replay(lab); };
    s.stage = [&lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [&lab] { return realism_replay_payload(lab.snapshot); };
    s.route = [&lab] { return lab.snapshot.build_realism_match_route(); };
    s.command = kCommand;
    s.reports = &kReports;
    return s;
}

RealismReplayTabState& realism_replay_tab_state() {
    static RealismReplayTabState state;
    return state;
}

RealismReplayEvaluation evaluate_realism_replay(const MatchRealismReplayHapticsDirector& d) {
    RealismReplayEvaluation e;
    e.report = d.evaluate_realism();
    e.open_play_xg = d.evaluate_probe_xg();
    e.free_kick_xg = d.evaluate_probe_free_kick_xg();
    e.pass_probability = d.evaluate_probe_pass_prob();
    e.plan = d.resolve_active_replay_plan();
    e.orbit = d.active_replay_orbit();
    e.near_miss = d.active_near_miss_angle();
    e.haptic = d.evaluate_active_haptic();
    return e;
}

lab::LabColour realism_score_colour(double overall) {
    if (overall >= 80.0) return kGoodScore;
    if (overall >= 55.0) return kFairScore;
    return kPoorScore;
}

std::string realism_summary(const jov::RealismScoreReport& r, Language lang) {
    return lab::format_text(std::string(pick(kText.summary, lang)).c_str(), r.overall, r.decision, r.shape, r.press,
                            r.stats, r.scored_metrics, r.rows.size(), r.release_dwell_median_s);
}

std::string realism_xg_line(double open_play_xg, double free_kick_xg) {
    return lab::format_text(kText.xg.en.data(), open_play_xg, free_kick_xg, jov::kPenaltyXg);
}

std::string realism_probe_line(const MatchRealismReplayHapticsDirector& d, double pass_probability) {
    const std::string kind(jov::real_pass_kind_name(d.probe_pass_kind));
    return lab::format_text(kText.probe.en.data(), jov::real_shot_distance_m(d.probe_shot_x, d.probe_shot_y, kGoalLineX),
                            jov::real_goal_angle_rad(d.probe_shot_x, d.probe_shot_y, kGoalLineX), kind.c_str(),
                            pass_probability * 100.0);
}

std::string realism_plan_line(std::span<const std::string> plan, std::string_view near_miss) {
    std::string joined;
    for (const std::string& angle : plan) joined += (joined.empty() ? "" : " -> ") + angle;
    return lab::format_text(kText.plan.en.data(), joined.c_str(), std::string(near_miss).c_str());
}

std::string realism_orbit_line(const jov::ReplayOrbit& orbit) {
    return lab::format_text(kText.orbit.en.data(), orbit.yaw_rad, orbit.pitch_rad, orbit.distance_m, kVarHoldS);
}

std::string realism_rumble_line(const jov::HapticRumble& h, double stride_speed_mps) {
    return lab::format_text(kText.rumble.en.data(), h.channel.c_str(), h.duration_ms, h.strong_mag, h.weak_mag,
                            jov::stride_step_distance_m(stride_speed_mps));
}

void copy_realism_replay(const RealismReplayLab& lab) {
    const MatchRealismReplayHapticsDirector& d = lab.director;
    RealismReplayWorkspaceSnapshot& s = lab.snapshot;
    s.profile_id = d.profile_id;
    s.real_timebase = d.real_timebase;
    s.overall_score = static_cast<float>(d.evaluate_realism().overall);
    s.probe_shot_x = static_cast<float>(d.probe_shot_x);
    s.probe_shot_y = static_cast<float>(d.probe_shot_y);
    s.probe_is_header = d.probe_is_header;
    s.probe_pass_kind = d.probe_pass_kind;
    s.replay_angle = d.replay_angle;
    s.replay_loops = d.replay_loops;
    s.var_offside_depth_m = static_cast<float>(d.var_offside_depth_m);
    s.haptic_event = d.haptic_event;
    s.haptic_intensity = static_cast<float>(d.haptic_intensity);
}

std::string realism_replay_payload(const RealismReplayWorkspaceSnapshot& snapshot) {
    return lab::snapshot_payload<RealismReplayWorkspaceSnapshot>(kPayload, snapshot);
}

void press_realism_preset(const RealismReplayLab& lab, RealismReplayTabState& tab, std::size_t row, Language lang) {
    if (row >= jov::kRealismPresetIds.size()) return;
    const std::string_view id = jov::kRealismPresetIds[row];
    lab.director.apply_preset(id);
    copy_realism_replay(lab);
    report(tab, true, std::string(pick(kText.applied, lang)) + std::string(id));
}

void choose_realism_pass_kind(const RealismReplayLab& lab, std::size_t row) {
    if (row >= static_cast<std::size_t>(kPassKinds)) return;
    lab.director.probe_pass_kind = static_cast<std::int32_t>(row);
    copy_realism_replay(lab);
}

void choose_realism_replay_angle(const RealismReplayLab& lab, std::size_t row) {
    const auto& angles = jov::all_replay_camera_angles();
    if (row >= angles.size()) return;
    lab.director.replay_angle = std::string(angles[row]);
    copy_realism_replay(lab);
}

void choose_realism_haptic_event(const RealismReplayLab& lab, std::size_t row) {
    if (row >= jov::kRealismHapticEvents.size()) return;
    lab.director.haptic_event = std::string(jov::kRealismHapticEvents[row]);
    copy_realism_replay(lab);
}

void labs::RealismReplayModule::page(LabTabContext& ctx) {
    EditorState& s = ctx.state;
    const Language tr = s.language;
    RealismReplayTabState& tab = realism_replay_tab_state();
    const RealismReplayLab lab{director, s.features.jov_workspace.realism_replay};
    MatchRealismReplayHapticsDirector& d = lab.director;

    const RealismReplayEvaluation e = evaluate_realism_replay(d);
    const lab::StatusLine summary[] = {{realism_summary(e.report, tr), realism_score_colour(e.report.overall)}};
    const std::vector<std::string> presets(jov::kRealismPresetIds.begin(), jov::kRealismPresetIds.end());
    const lab::ui::ColumnTop top = lab::ui::column_top(pick(kText.header, tr), lab::kColumnHeaderColour, summary,
                                                       tab.status, presets, pick(kText.stage, tr));
    if (top.preset) press_realism_preset(lab, tab, *top.preset, tr);
    if (top.stage) {
        lab::LabStageTarget target = lab::studio_stage_target(ctx);
        lab::stage_column_lab(realism_replay_steps(lab), tab.status, target, tr);
    }

    lab::ui::LabSections sections(lab::kColumnFrame.layout, "JovRealismReplayCols");
    sections.section(pick(kText.section1, tr), lab::kFirstHeadingColour);
    if (lab::ui::check_box(pick(kText.timebase, tr), d.real_timebase)) copy_realism_replay(lab);
    draw_sliders(lab, kShotSliders, kLeftWidth, tr);
    if (lab::ui::check_box(pick(kText.header_shot, tr), d.probe_is_header)) copy_realism_replay(lab);
    std::vector<std::string> kinds;
    for (std::int32_t k = 0; k < kPassKinds; ++k) kinds.emplace_back(jov::real_pass_kind_name(k));
    std::size_t kind = d.probe_pass_kind >= 0 && d.probe_pass_kind < kPassKinds
                           ? static_cast<std::size_t>(d.probe_pass_kind)
                           : kinds.size();
    lab::ui::item_width(kLeftWidth);
    if (lab::ui::combo(pick(kText.pass_kind, tr), jov::real_pass_kind_name(d.probe_pass_kind), kinds, kind))
        choose_realism_pass_kind(lab, kind);
    lab::ui::plain_line(realism_xg_line(e.open_play_xg, e.free_kick_xg));
    lab::ui::dim_line(realism_probe_line(d, e.pass_probability));

    sections.section(pick(kText.section2, tr), lab::kSecondHeadingColour);
    lab::ui::item_width(kRightWidth);
    if (const auto row = lab::ui::choice_combo(pick(kText.replay_angle, tr), d.replay_angle,
                                               jov::all_replay_camera_angles()))
        choose_realism_replay_angle(lab, *row);
    draw_sliders(lab, kReplaySliders, kRightWidth, tr);
    lab::ui::dim_line(realism_plan_line(e.plan, e.near_miss));
    lab::ui::dim_line(realism_orbit_line(e.orbit));
    lab::ui::item_width(kRightWidth);
    if (const auto row = lab::ui::choice_combo(pick(kText.haptic_event, tr), d.haptic_event, jov::kRealismHapticEvents))
        choose_realism_haptic_event(lab, *row);
    draw_sliders(lab, kIntensitySlider, kRightWidth, tr);
    lab::ui::plain_line(realism_rumble_line(e.haptic, d.stride_speed_mps));
    const lab::ui::ColumnBottom bottom = lab::ui::column_bottom(pick(kText.sync, tr), pick(kText.open, tr));
    if (bottom.sync) lab::sync_column_lab(realism_replay_steps(lab), tab.status, lab::studio_live_link(s), tr);
    if (bottom.open) lab::open_column_lab(realism_replay_steps(lab), tab.status, lab::studio_live_link(s), tr);
    sections.end();
}

}  // namespace quor::editor
