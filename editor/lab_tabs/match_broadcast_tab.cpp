#include "editor/lab_tabs/match_broadcast_tab.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/match_broadcast_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation/match_broadcast_director.h"
#include "jov/workspace_groups/match_control_facility_groups.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
using Snapshot = jov::MatchBroadcastOffsideWorkspaceSnapshot;
using Director = jov::MatchBroadcastOffsideTurfDirector;

constexpr std::string_view kPresets[] = {"goal-celebration-box-high", "var-marginal-offside", "w12-post-goal-silence",
                                         "halisaha-3g-turf-audit"};
constexpr std::string_view kStations[] = {"main",       "box-high", "reverse-high", "goal-high",
                                          "corner-low", "goal-low", "pitchside-low"};
constexpr std::string_view kReplayAngles[] = {"broadcast", "behindGoal", "reverse", "low", "corner", "trail"};

constexpr lab::PayloadKey<Snapshot> kPayload[] = {
    {"presetId", &Snapshot::preset_id},
    {"stationId", &Snapshot::station_id},
    {"replayAngle", &Snapshot::replay_angle},
    {"stationFovDeg", &Snapshot::station_fov_deg},
    {"offsideMarginCm", &Snapshot::offside_margin_cm},
    {"offsideBodyPart", &Snapshot::offside_body_part},
    {"offsideMarginal", &Snapshot::offside_marginal},
    {"commentaryCue", &Snapshot::commentary_cue},
    {"commentaryAllowed", &Snapshot::commentary_allowed},
    {"turfRollCount", &Snapshot::turf_roll_count},
    {"turfStagedBytes", &Snapshot::turf_staged_bytes},
};

constexpr struct {
    LabText header{"JOV 2027 Goal Broadcast Director, Offside v2 VAR, W12 Commentary & 3G/4G Turf (Sub-Tab 48 · Build #700)",
                   "JOV 2027 Gol Yayın Rejisi, Ofsayt v2 VAR, W12 Spiker & 3G/4G Halı Saha (Alt Sekme 48 · Build #700)"};
    const char* summary = "Cam:%s (FOV %.1f°) · Replay:%s (%.1f°) · %s · W12:%s (%s) · Turf:%u B";
    LabText stage{"Stage 3D Broadcast Rigs, VAR Line & 3G Turf", "3B Yayın Kameraları, VAR Çizgisi & 3G Halı Saha Kur"};
    LabText section1{"1) 7-Station Goal Director & Offside v2 VAR Judge", "1) 7 İstasyon Gol Rejisi & Ofsayt v2 VAR Yargıcı"};
    LabText station{"Broadcast Station (7)", "Yayın İstasyonu (7)"};
    LabText replay{"Replay Angle (6)", "Tekrar Açısı (6)"};
    LabText margin{"Offside Margin (cm)", "Ofsayt Marjı (cm)"};
    LabText body{"Legal Body Part (0..10)", "Yasal Gövde Parçası (0..10)"};
    const char* left_line = "Eye:(%.1f,%.1f,%.1f) · Driver:%s · Part:%s";
    LabText section2{"2) W12 Commentary Density Gate (19) & 3G/4G Turf", "2) W12 Spiker Yoğunluk Kapısı (19) & 3G/4G Halı Saha"};
    LabText cue{"W12 Cue (19)", "W12 İpucu (19)"};
    LabText roll{"Turf Roll Phase (U)", "Halı Rulo Fazı (U)"};
    const char* right_line = "Prio:%d · Gap:%dms · Cooldown:%dms · RollShade:%.3f%s";
    LabText open{"Open Match Broadcast", "Yayın/Maç Sahnesini Aç"};
} kText;

constexpr lab::ColumnReports kReports{
    {"Applied Broadcast/VAR/W12 preset: ", "Maç Yayın/VAR/Spiker profili yüklendi: "},
    {"Staged 3D broadcast stations, Offside v2 VAR lines, W12 booth & 4-roll 3G turf (",
     "3B sahneye yayın istasyonları, Ofsayt v2 çizgileri, W12 spiker kabini ve 4-rulo 3G çim kuruldu ("},
    {"Synced Goal Director, Offside v2 VAR, W12 Commentary & 3G Turf to live QuorJOV",
     "Gol Rejisi, Ofsayt v2 VAR, W12 Spiker & 3G Halı Saha canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Match Broadcast: ", "Maç yayını açıldı: "},
};

constexpr lab::LabColour kHeaderColour{0.30f, 0.88f, 1.0f, 1.0f};

const std::vector<std::string_view>& cue_ids() {
    static const std::vector<std::string_view> ids = [] {
        std::vector<std::string_view> v;
        for (const jov::CommentaryCueSpecCpp& cue : jov::all_commentary_w12_cues()) v.emplace_back(cue.id);
        return v;
    }();
    return ids;
}

}  // namespace

lab::ColumnLabSteps match_broadcast_steps(const MatchBroadcastLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { copy_match_broadcast(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return match_broadcast_payload(lab.snapshot); };
    s.route = [lab] { return lab.snapshot.build_match_broadcast_route(); };
    s.command = "apply_match_broadcast_offside";
    s.reports = &kReports;
    s.presets = kPresets;
    return s;
}

std::span<const std::string_view> match_broadcast_stations() { return kStations; }
std::span<const std::string_view> match_broadcast_replay_angles() { return kReplayAngles; }

float offside_margin_slider_cm(double margin_m) { return static_cast<float>(margin_m * 100.0); }

double offside_margin_from_slider(float cm) {
    const float held = std::isfinite(cm) ? std::clamp(cm, -25.0f, 180.0f) : 0.0f;
    return static_cast<double>(held) / 100.0;
}

void copy_match_broadcast(const MatchBroadcastLab& lab) {
    const Director& d = lab.director;
    const jov::OffsideV2VerdictResult verdict = d.active_offside_verdict();
    Snapshot& s = lab.snapshot;
    s.preset_id = d.config.preset_id;
    s.station_id = d.config.station_id;
    s.replay_angle = d.config.replay_angle;
    s.station_fov_deg = static_cast<float>(d.active_station_pose().fov_deg);
    s.offside_margin_cm = verdict.margin_cm;
    s.offside_body_part = d.config.body_part;
    s.offside_marginal = verdict.is_marginal;
    s.commentary_cue = d.config.commentary_cue;
    s.commentary_allowed = d.active_commentary_gate().allowed;
    s.turf_roll_count = 4;
    s.turf_staged_bytes = static_cast<int>(d.active_turf_spec().total_staged_bytes);
}

std::string match_broadcast_payload(const Snapshot& snapshot) { return lab::snapshot_payload<Snapshot>(kPayload, snapshot); }

std::string match_broadcast_summary(const Director& d) {
    const jov::CommentaryW12GateResult gate = d.active_commentary_gate();
    return lab::format_text(kText.summary, d.config.station_id.c_str(), d.active_station_pose().fov_deg,
                            d.config.replay_angle.c_str(), d.active_replay_pose().fov_deg,
                            d.active_offside_verdict().verdict_title.c_str(), d.config.commentary_cue.c_str(),
                            gate.reason.c_str(), static_cast<unsigned>(d.active_turf_spec().total_staged_bytes));
}

std::string match_broadcast_left_line(const Director& d) {
    const jov::GoalBroadcastPose eye = d.active_station_pose();
    const jov::OffsideV2VerdictResult verdict = d.active_offside_verdict();
    return lab::format_text(kText.left_line, eye.eye_x, eye.eye_height, eye.eye_lateral, verdict.run_up_driver.c_str(),
                            verdict.body_part_tr.c_str());
}

std::string match_broadcast_right_line(const Director& d) {
    const jov::CommentaryW12GateResult gate = d.active_commentary_gate();
    const jov::ProArtificialTurfSpec turf = d.active_turf_spec();
    return lab::format_text(kText.right_line, gate.priority, gate.global_gap_ms, gate.cooldown_ms,
                            turf.roll_shade_at_probe, turf.on_roll_seam ? " [SEAM]" : "");
}

void labs::MatchBroadcastModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const MatchBroadcastLab lab{director, ctx.features.jov_workspace.match_broadcast_offside};
    jov::MatchBroadcastOffsideTurfConfig& c = director.config;
    const lab::PageAction copy = [lab] { copy_match_broadcast(lab); };
    // A combo over fixed ids whose pick stores the id in the config's text and copies.
    const auto id_combo = [&](lab::PageItems& items, const LabText& label, std::string& field,
                              std::span<const std::string_view> ids) {
        items.width(165.0f).choice_combo(std::string(pick(label, tr)), field, ids, [lab, &field, ids](std::size_t row) {
            if (row >= ids.size()) return;
            field = std::string(ids[row]);
            copy_match_broadcast(lab);
        });
    };
    lab::column_page(page,
                     {std::string(pick(kText.header, tr)), kHeaderColour,
                      match_broadcast_summary(director),
                      std::string(pick(kText.stage, tr)), std::string(pick(lab::kSyncLabel, tr)),
                      std::string(pick(kText.open, tr))},
                     match_broadcast_steps(lab), tab.status, ctx.stage, ctx.link, tr);

    lab::PageItems& left = page.section(std::string(pick(kText.section1, tr)), lab::kFirstHeadingColour);
    id_combo(left, kText.station, c.station_id, kStations);
    id_combo(left, kText.replay, c.replay_angle, kReplayAngles);
    left.width(165.0f).slider(
        std::string(pick(kText.margin, tr)), offside_margin_slider_cm(c.offside_margin_m), -25.0f, 180.0f,
        [lab](float cm) {
            lab.director.config.offside_margin_m = offside_margin_from_slider(cm);
            copy_match_broadcast(lab);
        },
        "%.0f cm");
    left.width(165.0f).slider_int(std::string(pick(kText.body, tr)), c.body_part, 0, 10, "%d", copy);
    left.dim(match_broadcast_left_line(director));

    lab::PageItems& right = page.section(std::string(pick(kText.section2, tr)), lab::kSecondHeadingColour);
    id_combo(right, kText.cue, c.commentary_cue, cue_ids());
    right.width(165.0f).slider(std::string(pick(kText.roll, tr)), c.turf_probe_u, 0.0f, 1.0f, "%.3f", copy);
    right.dim(match_broadcast_right_line(director));
}

}  // namespace quor::editor
