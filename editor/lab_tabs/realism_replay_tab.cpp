/*
 * Builds one lab page from a director and carries the widgets' edits back into that director and a
 * group record. A build evaluates the director once, formats the results into text lines and
 * attaches callbacks to the widgets. An edit goes into the director first and is then copied to
 * the record, which is what the command payload and the match route are made from. A director
 * change without that copy leaves both on the old values. The callbacks hold references to the
 * director and the record, so both must outlive the page and its steps.
 */
#include "editor/lab_tabs/realism_replay_tab.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/realism_replay_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_physics/realism_replay_fields.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"
#include "jov/rules/match_physics/shot_pass_models.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/realism_replay_route.h"

namespace quor::editor {
namespace {

using jov::MatchRealismReplayHapticsDirector;
using lab::LabText;
using lab::pick;

// The one field table behind both the command payload and the match route, so the two write the
// record by the same definitions.
constexpr const auto& kRealismReplayFields = jov::kRealismReplayRecordFields;

using RealismReplaySlider = lab::LabSlider<MatchRealismReplayHapticsDirector>;
// X ends at 104, one metre short of kGoalLineX (105), so the range keeps the probe in front of the
// goal line that the distance and angle are measured to.
constexpr RealismReplaySlider kShotSliders[] = {
    {{"Shot X (0-105m)", "Şut X (0-105m)"}, &MatchRealismReplayHapticsDirector::probe_shot_x, 60.0f, 104.0f, "%.1f m"},
    {{"Shot Y (-30..30m)", "Şut Y (-30..30m)"},
     &MatchRealismReplayHapticsDirector::probe_shot_y,
     -30.0f,
     30.0f,
     "%.1f m"},
};
// Kept apart from kIntensitySlider because the page puts the plan line, the orbit line and the
// haptic event combo between the two groups.
constexpr RealismReplaySlider kReplaySliders[] = {
    {{"Auto Replay Loops", "Otomatik Tekrar Turu"}, &MatchRealismReplayHapticsDirector::replay_loops, 1.0f, 4.0f, "%d"},
    {{"VAR Offside Depth", "VAR Ofsayt Derinliği"},
     &MatchRealismReplayHapticsDirector::var_offside_depth_m,
     2.0f,
     45.0f,
     "%.1f m"},
};
constexpr RealismReplaySlider kIntensitySlider[] = {
    {{"Haptic Intensity", "Haptic Şiddeti"}, &MatchRealismReplayHapticsDirector::haptic_intensity, 0.1f, 1.0f, "%.2f"},
};
constexpr float kLeftWidth = 185.0f;
constexpr float kRightWidth = 175.0f;

// Bounds the combo's rows, the choice handler and the selected-row test alike; valid kinds are 0
// to 6. It is signed to match probe_pass_kind, hence the cast where it meets a row index.
constexpr std::int32_t kPassKinds = 7;
constexpr double kGoalLineX = 105.0;
// Only printed, by realism_orbit_line; changing it alters the text and no director setting.
constexpr double kVarHoldS = 2.2;
constexpr std::string_view kRealismReplayCommand = "apply_realism_replay";

constexpr lab::LabColour kGoodScore{0.35f, 0.95f, 0.62f, 1.0f};
constexpr lab::LabColour kFairScore{1.00f, 0.78f, 0.28f, 1.0f};
constexpr lab::LabColour kPoorScore{1.00f, 0.42f, 0.42f, 1.0f};

// Several of these texts are printf formats, so their conversions must keep the order and types of
// the arguments in the matching realism_*_line function. An empty second text marks a line that is
// formatted from the English text in either language, without going through pick.
constexpr struct {
    LabText header{"JOV 2027 Wyscout v1 Realism, Harrell RCS xG/Pass, 7-Angle Replay & Haptics (Sub-Tab 38)",
                   "JOV 2027 Wyscout v1 Gerçekçilik, Harrell RCS xG/Pas, 7-Açılı Tekrar & Haptics (Alt Sekme 38)"};
    // One argument list serves both languages, so the two texts need identical conversions in
    // identical order: five scores, then %d for the scored metrics, %zu for the row count and %.2f
    // for the dwell median.
    LabText summary{"Wyscout v1 Score: %.1f/100 (Dec:%.0f Shp:%.0f Prs:%.0f Sta:%.0f) · %d/%zu Metrics · Dwell p50: "
                    "%.2fs",
                    "Wyscout v1 Puan: %.1f/100 (Karar:%.0f Şekil:%.0f Pres:%.0f İstat:%.0f) · %d/%zu Metrik · Dwell "
                    "p50: %.2fs"};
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
} kRealismReplayText;

// The staged texts open a bracket that staged_suffix closes, so the three strings have to be
// edited together.
constexpr lab::ColumnReports kRealismReplayReports{
    .preset_applied = {"Applied Wyscout realism profile: ", "Wyscout gerçekçilik profili yüklendi: "},
    .staged = {"Staged 8 Wyscout xG pads, 3D replay orbit camera & VAR line (",
               "3B stadyuma 8 Wyscout xG noktası, tekrar kamera yörüngesi & VAR çizgisi kuruldu ("},
    .synced = {"Synced Wyscout realism & replay/haptics to live QuorJOV",
               "Wyscout gerçekçilik & tekrar/haptics ayarları canlı QuorJOV'ye gönderildi"},
    .opened = {"Opened realism match: ", "Realism maçı açıldı: "},
    .staged_suffix = " objs)",
};

}  // namespace

// Each lambda captures lab by value, which copies its two references and not the objects behind
// them. The steps may therefore outlive the caller's lab, but not the director or the record. The
// payload and route steps read the record while staging reads the director directly, so unsaved
// director changes would show up in staging only.
lab::ColumnLabSteps realism_replay_steps(const RealismReplayLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { copy_realism_replay(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return realism_replay_payload(lab.record); };
    s.route = [lab] { return jov::build_realism_match_route(jov::group_form(kRealismReplayFields, lab.record)); };
    s.command = kRealismReplayCommand;
    // A pointer to a constant with static storage, so it stays valid however long the steps are
    // kept.
    s.reports = &kRealismReplayReports;
    s.presets = jov::kRealismPresetIds;
    return s;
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

// The unrounded score is compared, while the summary prints one decimal: 79.96 reads as 80.0 in
// the text but still gets the amber colour.
lab::LabColour realism_score_colour(double overall) {
    if (overall >= 80.0) return kGoodScore;
    if (overall >= 55.0) return kFairScore;
    return kPoorScore;
}

std::string realism_summary(const jov::RealismScoreReport& r, Language lang) {
    return lab::format_text(std::string(pick(kRealismReplayText.summary, lang)).c_str(), r.overall, r.decision, r.shape,
                            r.press, r.stats, r.scored_metrics, r.rows.size(), r.release_dwell_median_s);
}

std::string realism_xg_line(double open_play_xg, double free_kick_xg) {
    return lab::format_text(kRealismReplayText.xg.en.data(), open_play_xg, free_kick_xg, jov::kPenaltyXg);
}

std::string realism_probe_line(const MatchRealismReplayHapticsDirector& d, double pass_probability) {
    // An owned string gives %s a terminated pointer that lives until the formatting is done. The
    // probability is scaled for display only, so 0.825 prints as 82.5%.
    const std::string kind(jov::real_pass_kind_name(d.probe_pass_kind));
    return lab::format_text(
        kRealismReplayText.probe.en.data(), jov::real_shot_distance_m(d.probe_shot_x, d.probe_shot_y, kGoalLineX),
        jov::real_goal_angle_rad(d.probe_shot_x, d.probe_shot_y, kGoalLineX), kind.c_str(), pass_probability * 100.0);
}

std::string realism_plan_line(std::span<const std::string> plan, std::string_view near_miss) {
    std::string joined;
    // The separator goes in front of an angle only once something has been joined, so one angle
    // prints without an arrow and an empty plan leaves the text after "Plan:" blank.
    for (const std::string& angle : plan) joined += (joined.empty() ? "" : " -> ") + angle;
    return lab::format_text(kRealismReplayText.plan.en.data(), joined.c_str(), std::string(near_miss).c_str());
}

std::string realism_orbit_line(const jov::ReplayOrbit& orbit) {
    return lab::format_text(kRealismReplayText.orbit.en.data(), orbit.yaw_rad, orbit.pitch_rad, orbit.distance_m,
                            kVarHoldS);
}

// The strong magnitude fills the L slot and the weak one the R slot. The stride is worked out here
// from the speed and is not part of the rumble.
std::string realism_rumble_line(const jov::HapticRumble& h, double stride_speed_mps) {
    return lab::format_text(kRealismReplayText.rumble.en.data(), h.channel.c_str(), h.duration_ms, h.strong_mag,
                            h.weak_mag, jov::stride_step_distance_m(stride_speed_mps));
}

void copy_realism_replay(const RealismReplayLab& lab) { jov::capture_realism_replay_record(lab.director, lab.record); }

std::string realism_replay_payload(const jov::RealismReplayRecord& record) {
    return lab::rows_payload(kRealismReplayFields, record);
}

void press_realism_preset(const RealismReplayLab& lab, RealismReplayTabState& tab, std::size_t row, Language lang) {
    lab::press_column_preset(realism_replay_steps(lab), tab.status, row, lang);
}

// The row is unsigned, so one upper check is enough: row 6 is stored and row 7 returns before the
// director or the record is touched.
void choose_realism_pass_kind(const RealismReplayLab& lab, std::size_t row) {
    if (row >= static_cast<std::size_t>(kPassKinds)) return;
    lab.director.probe_pass_kind = static_cast<std::int32_t>(row);
    copy_realism_replay(lab);
}

// The angle is stored by name, not by row. The row must index the same array that the page hands
// to the combo, or a click would select a different camera.
void choose_realism_replay_angle(const RealismReplayLab& lab, std::size_t row) {
    const auto& angles = jov::kReplayCameraAngles;
    if (row >= angles.size()) return;
    lab.director.replay_angle = std::string(angles[row]);
    copy_realism_replay(lab);
}

void choose_realism_haptic_event(const RealismReplayLab& lab, std::size_t row) {
    if (row >= jov::kRealismHapticEvents.size()) return;
    lab.director.haptic_event = std::string(jov::kRealismHapticEvents[row]);
    copy_realism_replay(lab);
}

lab::LabPage realism_replay_page(const RealismReplayLab& lab, RealismReplayTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language tr) {
    MatchRealismReplayHapticsDirector& d = lab.director;
    // Taken before any widget is added, so the lines on this page describe the settings as they
    // stood when the build began; a later edit shows in the next build.
    const RealismReplayEvaluation e = evaluate_realism_replay(d);
    const lab::ColumnLabSteps steps = realism_replay_steps(lab);
    // Handed to the checks and sliders, which edit the director's fields directly, so that their
    // changes reach the record as well.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kRealismReplayText.header, tr)), lab::kColumnHeaderColour,
                      realism_summary(e.report, tr), std::string(pick(kRealismReplayText.stage, tr)),
                      std::string(pick(kRealismReplayText.sync, tr)), std::string(pick(kRealismReplayText.open, tr))},
                     steps, tab.status, target, link, tr);
    // Has to follow column_page, which is given the summary text: front() needs an entry to exist
    // already.
    page.summary.front().colour = realism_score_colour(e.report.overall);

    lab::PageItems& left = page.section(std::string(pick(kRealismReplayText.section1, tr)), lab::kFirstHeadingColour);
    left.check(std::string(pick(kRealismReplayText.timebase, tr)), d.real_timebase, copy);
    left.sliders<MatchRealismReplayHapticsDirector>(kShotSliders, d, tr, kLeftWidth, copy);
    left.check(std::string(pick(kRealismReplayText.header_shot, tr)), d.probe_is_header, copy);
    std::vector<std::string> kinds;
    // Names are added in kind order, so a combo row equals the kind number that
    // choose_realism_pass_kind stores.
    for (std::int32_t k = 0; k < kPassKinds; ++k) kinds.emplace_back(jov::real_pass_kind_name(k));
    // A kind outside 0 to 6 gives no selected row instead of an index past the list; testing for
    // negatives before the cast keeps -1 from becoming a huge unsigned row. The combo's label
    // still comes from the stored kind.
    const std::optional<std::size_t> kind =
        d.probe_pass_kind >= 0 && d.probe_pass_kind < kPassKinds
            ? std::optional<std::size_t>(static_cast<std::size_t>(d.probe_pass_kind))
            : std::nullopt;
    left.width(kLeftWidth)
        .combo(std::string(pick(kRealismReplayText.pass_kind, tr)),
               std::string(jov::real_pass_kind_name(d.probe_pass_kind)), std::move(kinds), kind,
               [lab](std::size_t row) { choose_realism_pass_kind(lab, row); });
    left.line(realism_xg_line(e.open_play_xg, e.free_kick_xg));
    left.dim(realism_probe_line(d, e.pass_probability));

    lab::PageItems& right = page.section(std::string(pick(kRealismReplayText.section2, tr)), lab::kSecondHeadingColour);
    right.width(kRightWidth)
        .choice_combo(std::string(pick(kRealismReplayText.replay_angle, tr)), d.replay_angle, jov::kReplayCameraAngles,
                      [lab](std::size_t row) { choose_realism_replay_angle(lab, row); });
    right.sliders<MatchRealismReplayHapticsDirector>(kReplaySliders, d, tr, kRightWidth, copy);
    right.dim(realism_plan_line(e.plan, e.near_miss));
    right.dim(realism_orbit_line(e.orbit));
    right.width(kRightWidth)
        .choice_combo(std::string(pick(kRealismReplayText.haptic_event, tr)), d.haptic_event, jov::kRealismHapticEvents,
                      [lab](std::size_t row) { choose_realism_haptic_event(lab, row); });
    right.sliders<MatchRealismReplayHapticsDirector>(kIntensitySlider, d, tr, kRightWidth, copy);
    right.line(realism_rumble_line(e.haptic, d.stride_speed_mps));
    return page;
}

// The local lab may go out of scope when this returns, because the page's callbacks carry their
// own copies of it. Those copies refer to this module's director and the workspace's record. The
// assignment replaces whatever the page held before.
void labs::RealismReplayModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const RealismReplayLab lab{director, ctx.workspace.realism_replay};
    page = realism_replay_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
