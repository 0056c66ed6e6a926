/*
 * Builds the match broadcast page and binds its buttons to one director and one workspace record.
 * The controls edit the director's config in place, and the copy action then carries the
 * director's state into the record. Payload and route are read from the record, while staging and
 * the text lines ask the director directly. A change made without the copy would therefore show on
 * the page and be absent from the payload. Page actions hold references to both parts, so both
 * must outlive them.
 */
#include "editor/lab_tabs/match_broadcast_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/match_broadcast_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation/match_broadcast_director.h"
#include "jov/rules/presentation/match_broadcast_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/match_broadcast_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;
using MatchBroadcastDirector = jov::MatchBroadcastOffsideTurfDirector;
// A reference to the shared table, not a second list: controls, payload and route all take their
// fields from it and cannot drift apart.
constexpr const auto& kMatchBroadcastFields = jov::kMatchBroadcastConfigFields;
constexpr const auto& kMatchBroadcastShownFields = jov::kMatchBroadcastShownFields;

// Each LabText holds the English text first and the Turkish second, and pick chooses by language.
// The plain strings are formats used unchanged in both languages.
constexpr struct {
    LabText header{"JOV 2027 Goal Broadcast Director, Offside v2 VAR, W12 Commentary & 3G/4G Turf (Sub-Tab 48 · Build #700)",
                   "JOV 2027 Gol Yayın Rejisi, Ofsayt v2 VAR, W12 Spiker & 3G/4G Halı Saha (Alt Sekme 48 · Build #700)"};
    // The conversions must match the argument list of match_broadcast_summary in order and type;
    // the closing %u is why the byte total is cast to unsigned there.
    const char* summary = "Cam:%s (FOV %.1f°) · Replay:%s (%.1f°) · %s · W12:%s (%s) · Turf:%u B";
    LabText stage{"Stage 3D Broadcast Rigs, VAR Line & 3G Turf", "3B Yayın Kameraları, VAR Çizgisi & 3G Halı Saha Kur"};
    LabText section1{"1) 7-Station Goal Director & Offside v2 VAR Judge", "1) 7 İstasyon Gol Rejisi & Ofsayt v2 VAR Yargıcı"};
    const char* left_line = "Eye:(%.1f,%.1f,%.1f) · Driver:%s · Part:%s";
    LabText section2{"2) W12 Commentary Density Gate (19) & 3G/4G Turf", "2) W12 Spiker Yoğunluk Kapısı (19) & 3G/4G Halı Saha"};
    const char* right_line = "Prio:%d · Gap:%dms · Cooldown:%dms · RollShade:%.3f%s";
    LabText open{"Open Match Broadcast", "Yayın/Maç Sahnesini Aç"};
} kMatchBroadcastText;

// Filled by position: preset applied, staged, synced, save failed, opened. Swapping two pairs
// would still compile and report the wrong event.
constexpr lab::ColumnReports kMatchBroadcastReports{
    {"Applied Broadcast/VAR/W12 preset: ", "Maç Yayın/VAR/Spiker profili yüklendi: "},
    {"Staged 3D broadcast stations, Offside v2 VAR lines, W12 booth & 4-roll 3G turf (",
     "3B sahneye yayın istasyonları, Ofsayt v2 çizgileri, W12 spiker kabini ve 4-rulo 3G çim kuruldu ("},
    {"Synced Goal Director, Offside v2 VAR, W12 Commentary & 3G Turf to live QuorJOV",
     "Gol Rejisi, Ofsayt v2 VAR, W12 Spiker & 3G Halı Saha canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Match Broadcast: ", "Maç yayını açıldı: "},
};

constexpr lab::LabColour kMatchBroadcastHeaderColour{0.30f, 0.88f, 1.0f, 1.0f};

}  // namespace

// Each step captures the lab by value. That copies two references, so the steps may outlive the
// argument but not the director and record behind it.
lab::ColumnLabSteps match_broadcast_steps(const MatchBroadcastLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    // Payload and route below read only the record, so this step has to run after a director
    // change and before either of them.
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return match_broadcast_payload(lab.record); };
    // Built from the record's config alone; the shown values go into the payload but not into the
    // route.
    s.route = [lab] {
        return jov::build_match_broadcast_route(jov::group_form(kMatchBroadcastFields, lab.record.config));
    };
    s.command = "apply_match_broadcast_offside";
    s.reports = &kMatchBroadcastReports;
    s.presets = MatchBroadcastDirector::kPresetIds;
    return s;
}

std::span<const std::string_view> match_broadcast_stations() { return jov::kBroadcastStationIds; }
std::span<const std::string_view> match_broadcast_replay_angles() { return jov::kBroadcastReplayAngleIds; }

std::string match_broadcast_payload(const jov::MatchBroadcastGroupRecord& record) {
    return lab::rows_payload(kMatchBroadcastFields, kMatchBroadcastShownFields, record);
}

// Nothing is cached: every active_ call works from the director as it stands, so the line also
// reflects edits not yet copied to the record.
std::string match_broadcast_summary(const MatchBroadcastDirector& d) {
    const jov::CommentaryW12GateResult gate = d.active_commentary_gate();
    return lab::format_text(kMatchBroadcastText.summary, d.config.station_id.c_str(), d.active_station_pose().fov_deg,
                            d.config.replay_angle.c_str(), d.active_replay_pose().fov_deg,
                            d.active_offside_verdict().verdict_title.c_str(), d.config.commentary_cue.c_str(),
                            gate.reason.c_str(), static_cast<unsigned>(d.active_turf_spec().total_staged_bytes));
}

std::string match_broadcast_left_line(const MatchBroadcastDirector& d) {
    const jov::GoalBroadcastPose eye = d.active_station_pose();
    const jov::OffsideV2VerdictResult verdict = d.active_offside_verdict();
    // The eye is printed as x, height, lateral, so the middle number in the brackets is the
    // height.
    return lab::format_text(kMatchBroadcastText.left_line, eye.eye_x, eye.eye_height, eye.eye_lateral,
                            verdict.run_up_driver.c_str(), verdict.body_part_tr.c_str());
}

std::string match_broadcast_right_line(const MatchBroadcastDirector& d) {
    const jov::CommentaryW12GateResult gate = d.active_commentary_gate();
    const jov::ProArtificialTurfSpec turf = d.active_turf_spec();
    // The last conversion prints directly after the shade: a probe on a seam gives
    // "RollShade:0.950 [SEAM]", any other gives "RollShade:0.950".
    return lab::format_text(kMatchBroadcastText.right_line, gate.priority, gate.global_gap_ms, gate.cooldown_ms,
                            turf.roll_shade_at_probe, turf.on_roll_seam ? " [SEAM]" : "");
}

void labs::MatchBroadcastModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    const MatchBroadcastLab lab{director, ctx.workspace.match_broadcast_offside};
    // A reference, so the controls below write into the director's own config and not into a copy
    // that ends with this call.
    jov::MatchBroadcastOffsideTurfConfig& c = director.config;
    const lab::PageAction copy = [lab] { lab::copy_config(lab.director, lab.record); };
    lab::column_page(page,
                     {std::string(pick(kMatchBroadcastText.header, tr)), kMatchBroadcastHeaderColour,
                      match_broadcast_summary(director), std::string(pick(kMatchBroadcastText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kMatchBroadcastText.open, tr))},
                     match_broadcast_steps(lab), tab.status, ctx.stage, ctx.link, tr);

    lab::PageItems& left = page.section(std::string(pick(kMatchBroadcastText.section1, tr)), lab::kFirstHeadingColour);
    // Names are passed one at a time so that each control gets its own width call.
    for (const std::string_view name : {"stationId", "replayAngle"})
        left.width(165.0f).controls(kMatchBroadcastFields, c, tr, {name}, copy);
    for (const std::string_view name : {"offsideMarginM", "bodyPart"})
        left.width(165.0f).controls(kMatchBroadcastFields, c, tr, {name}, copy);
    // The text is fixed when the page is built; a later edit appears in it once the page is built
    // again.
    left.dim(match_broadcast_left_line(director));

    lab::PageItems& right =
        page.section(std::string(pick(kMatchBroadcastText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"commentaryCue", "turfProbeU"})
        right.width(165.0f).controls(kMatchBroadcastFields, c, tr, {name}, copy);
    right.dim(match_broadcast_right_line(director));
}

}  // namespace quor::editor
