/*
 * Builds a lab page around the motor director and keeps a workspace group record in step with it.
 * player_motor_steps binds the two into callbacks for the kit's preset, stage, sync and open
 * actions, while player_motor_page evaluates the director once and formats its lines from that
 * result. Sliders and the combo change the director and then copy. The payload and the route are
 * built from the record, so they see a change only after copy_player_motor has run.
 */
#include "editor/lab_tabs/player_motor_perf_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_physics/ball_roll_frame_budget.h"
#include "jov/rules/match_physics/player_motor_perf_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/player_motor_perf_route.h"

namespace quor::editor {
namespace {

using jov::PlayerMotorBallPerfDirector;
using lab::LabText;
using lab::pick;

// A reference to the group's own field table, not a copy. Both the payload and the route form read
// it, so a row changed there changes both.
constexpr const auto& kPlayerMotorPerfFields = jov::kPlayerMotorPerfRecordFields;

// The duel's distance, the carry's distance and the frame target are inputs of the director's probes: the group keeps
// what the probes compute from them (the final distance, the launch speed, the measured P95), never the inputs.
using PlayerMotorPerfSlider = lab::LabSlider<PlayerMotorBallPerfDirector>;
// Rows hold pointers to members, not addresses, so one constexpr table serves whichever director
// the page is given. Each format sets the shown precision: 92.6 on the turn row prints as "93°".
constexpr PlayerMotorPerfSlider kLeftSliders[] = {
    {{"Target Speed (m/s)", "Hedef Hız (m/s)"}, &PlayerMotorBallPerfDirector::target_speed_mps, 0.0f, 7.6f, "%.2f"},
    {{"Turn Angle (°)", "Dönüş Açısı (°)"}, &PlayerMotorBallPerfDirector::turn_angle_deg, 0.0f, 180.0f, "%.0f°"},
    {{"Opponent Capsule Dist (m)", "Rakip Kapsül Mesafesi (m)"},
     &PlayerMotorBallPerfDirector::opponent_distance_m,
     0.0f,
     1.2f,
     "%.2f m",
     lab::NotReadBack::Computed},
};
// The frame target's range takes in the frame times of 120 FPS (1000 / 120, about 8.33 ms) and of
// 60 FPS (about 16.67 ms).
constexpr PlayerMotorPerfSlider kRightSliders[] = {
    {{"Rendezvous Dist (m)", "Randevu Mesafesi (m)"},
     &PlayerMotorBallPerfDirector::rendezvous_distance_m,
     0.4f,
     8.0f,
     "%.2f m",
     lab::NotReadBack::Computed},
    {{"Target P95 Frame (ms)", "Hedef P95 Kare (ms)"},
     &PlayerMotorBallPerfDirector::target_p95_frame_ms,
     4.0f,
     18.0f,
     "%.2f ms",
     lab::NotReadBack::Computed},
};
constexpr float kPlayerMotorPerfSliderWidth = 175.0f;
constexpr float kPlayerMotorPerfComboWidth = 160.0f;
/// Frames the probe's trace holds.
constexpr int kTraceCapacity = 512;

// The const char* members are printf formats matched by position with the argument lists further
// down, so a conversion added or moved here has to be changed there too. The \xC2\xB7 and \xC2\xB0
// pairs are the UTF-8 bytes of the middle dot and the degree sign. A hex escape swallows any hex
// digit right after it, so text starting with 0-9 or a-f would need a literal break first.
constexpr struct {
    LabText header{"JOV 2027 PlayerMotor V1, Capsule Collision, BallCarry & 120 FPS Probe (Sub-Tab 45)",
                   "JOV 2027 Oyuncu Motoru V1, Kapsül Çarpışma, Top Taşıma & 120 FPS Probe (Alt Sekme 45)"};
    const char* summary = "Gait:%s (%.2f m/s \xC2\xB7 Stride:%.2fm \xC2\xB7 Turn:%.0f\xC2\xB0/s \xC2\xB7 Foot:%s) "
                          "\xC2\xB7 Duel:%.2fm->%.2fm \xC2\xB7 Pocket:%.2fm (Launch:%.2f m/s) \xC2\xB7 P95:%.2fms (%s)";
    LabText stage{"Stage 3D Capsules, Carry Arc & 120 FPS Beacon", "3B Kapsül, Top Yayı & 120 FPS Fenerini Kur"};
    LabText section1{"1) PlayerMotor V1 Kinematics & Two-Layer Collision",
                     "1) PlayerMotor V1 Biyomekanik & İki Katmanlı Çarpışma"};
    const char* duel = "Pivot:%s \xC2\xB7 Lean:%.3f \xC2\xB7 Soft:%s \xC2\xB7 Hard:%s \xC2\xB7 TieBreak:%.2frad";
    LabText section2{"2) Non-Magnetic BallCarry & 32-Counter Frame Probe",
                     "2) Manyetiksiz BallCarry & 32-Sayaçlı 120 FPS Probe"};
    LabText pocket{"Dribble Pocket (4)", "Top Sürme Cebi (4)"};
    const char* probe = "Counters:%zu \xC2\xB7 TraceCap:%d \xC2\xB7 UUIDv4:%s \xC2\xB7 Travel:%.2fm";
    LabText open{"Open PlayerMotor Lab", "PlayerMotor Test Sahasını Aç"};
} kPlayerMotorPerfText;

// Entries go by position, so each has to keep its place. The staged text ends with an open bracket
// that whatever is appended to it must close.
constexpr lab::ColumnReports kPlayerMotorPerfReports{
    {"Applied PlayerMotor/Perf preset: ", "Oyuncu motoru & performans profili yüklendi: "},
    {"Staged 3D capsule duel, 4-pt BallCarry arc & 120 FPS probe beacon (",
     "3B sahaya kapsül ikilisi, 4 noktalı top yayı ve 120 FPS feneri kuruldu ("},
    {"Synced PlayerMotor V1, BallCarry & 120 FPS probe to live QuorJOV",
     "PlayerMotor V1, BallCarry & 120 FPS probe ayarları canlı QuorJOV'ye gönderildi"},
    lab::kSyncFailed,
    {"Opened PlayerMotor Lab: ", "PlayerMotor sahası açıldı: "},
};

}  // namespace

// Each callback captures lab by value, but PlayerMotorLab is two references, so the copies still
// act on the same director and record. The steps may outlive the argument, not those two objects.
lab::ColumnLabSteps player_motor_steps(const PlayerMotorLab& lab) {
    lab::ColumnLabSteps s;
    // Only the director is told of the preset; the record keeps its former values until the copy
    // step runs.
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { copy_player_motor(lab); };
    // The plan is asked of the director when the step runs, so it shows the settings of that
    // moment and does not depend on the record.
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return player_motor_payload(lab.record); };
    s.route = [lab] { return jov::build_player_motor_route(jov::group_form(kPlayerMotorPerfFields, lab.record)); };
    s.command = "apply_player_motor_perf";
    // A pointer is enough, as the constexpr table has static storage and outlasts any steps.
    s.reports = &kPlayerMotorPerfReports;
    s.presets = jov::kPlayerMotorPresetIds;
    return s;
}

// Takes the director as const and returns the reports by value, so lines formatted from one result
// describe the same settings.
PlayerMotorEvaluation evaluate_player_motor(const PlayerMotorBallPerfDirector& d) {
    PlayerMotorEvaluation e;
    e.motor = d.evaluate_motor_kinematics();
    e.duel = d.evaluate_collision_duel();
    e.carry = d.evaluate_ball_rendezvous();
    e.frames = d.evaluate_frame_budget();
    return e;
}

// Eleven arguments for the eleven conversions of the format, in the same order. The verdict comes
// from meets_120fps_budget alone; moving the P95 target slider does not change the "8.5ms" in the
// text.
std::string player_motor_summary(const PlayerMotorEvaluation& e) {
    return lab::format_text(kPlayerMotorPerfText.summary, e.motor.gait.c_str(), e.motor.speed_mps,
                            e.motor.stride_length_m, e.motor.max_turn_rate_deg, e.motor.planted_foot.c_str(),
                            e.duel.initial_distance_m, e.duel.final_distance_m, e.carry.pocket_distance_m,
                            e.carry.required_launch_speed_mps, e.frames.p95_ms,
                            e.frames.meets_120fps_budget ? "120 FPS OK" : "Over 8.5ms");
}

// "(1.9x)" is fixed text, not a factor read from the report.
std::string player_motor_duel_line(const PlayerMotorEvaluation& e) {
    return lab::format_text(kPlayerMotorPerfText.duel, e.motor.pivot_active ? "YES (1.9x)" : "NO", e.motor.body_lean,
                            e.duel.soft_avoidance_applied ? "ON" : "OFF",
                            e.duel.hard_capsule_separated ? "SEP" : "CLEAR", e.duel.tie_break_angle_rad);
}

// Needs the director beside the evaluation because the acceptance run id is a setting, not a
// result. The counter total is a size and goes with %zu, the trace capacity an int with %d.
std::string player_motor_probe_line(const PlayerMotorBallPerfDirector& d, const PlayerMotorEvaluation& e) {
    return lab::format_text(kPlayerMotorPerfText.probe, jov::all_frame_performance_counters().size(), kTraceCapacity,
                            jov::is_valid_career_acceptance_run_id(d.acceptance_run_id) ? "VALID" : "INVALID",
                            e.carry.predicted_travel_m);
}

// Two captures fill one record: settings, then results. Code that changes the director has to call
// this afterwards, or the payload and the route go on carrying the former values.
void copy_player_motor(const PlayerMotorLab& lab) {
    jov::capture_player_motor_perf_record(lab.director, lab.record);
    jov::capture_player_motor_perf_results(lab.director, lab.record);
}

std::string player_motor_payload(const jov::PlayerMotorPerfRecord& record) {
    return lab::rows_payload(kPlayerMotorPerfFields, record);
}

// The spans view static arrays, so they stay valid after the call, and their lengths follow the
// tables when a row is added.
std::span<const PlayerMotorPerfSlider> player_motor_left_sliders() { return kLeftSliders; }
std::span<const PlayerMotorPerfSlider> player_motor_right_sliders() { return kRightSliders; }

void press_player_motor_preset(const PlayerMotorLab& lab, PlayerMotorTabState& tab, std::size_t row, Language lang) {
    lab::press_column_preset(player_motor_steps(lab), tab.status, row, lang);
}

void choose_dribble_mode(const PlayerMotorLab& lab, std::size_t row) {
    // Guards the index below: with four modes, row 4 returns before the director or the record is
    // touched.
    if (row >= kDribbleModes.size()) return;
    lab.director.dribble_mode = std::string(kDribbleModes[row]);
    copy_player_motor(lab);
}

std::size_t stage_player_motor(const PlayerMotorLab& lab, PlayerMotorTabState& tab, lab::LabStageTarget& target,
                               Language lang) {
    return lab::stage_column_lab(player_motor_steps(lab), tab.status, target, lang);
}

lab::LabPage player_motor_page(const PlayerMotorLab& lab, PlayerMotorTabState& tab, const lab::LabLiveLink& link,
                               const lab::LabStageTarget& target, Language tr) {
    PlayerMotorBallPerfDirector& d = lab.director;
    const PlayerMotorEvaluation e = evaluate_player_motor(d);
    const lab::ColumnLabSteps steps = player_motor_steps(lab);
    // A moved slider has to bring the record along, so both slider groups get the same copy
    // callback that the column's steps use.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kPlayerMotorPerfText.header, tr)), lab::kColumnHeaderColour,
                      player_motor_summary(e), std::string(pick(kPlayerMotorPerfText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kPlayerMotorPerfText.open, tr))},
                     steps, tab.status, target, link, tr);
    lab::PageItems& left = page.section(std::string(pick(kPlayerMotorPerfText.section1, tr)), lab::kFirstHeadingColour);
    left.sliders<PlayerMotorBallPerfDirector>(kLeftSliders, d, tr, kPlayerMotorPerfSliderWidth, copy);
    left.dim(player_motor_duel_line(e));
    lab::PageItems& right =
        page.section(std::string(pick(kPlayerMotorPerfText.section2, tr)), lab::kSecondHeadingColour);
    // The combo's callback captures lab by value because the page is returned and can run it
    // later, when the caller's PlayerMotorLab, a local in the module's page method, is gone.
    right.width(kPlayerMotorPerfComboWidth)
        .choice_combo(std::string(pick(kPlayerMotorPerfText.pocket, tr)), d.dribble_mode, kDribbleModes,
                      [lab](std::size_t row) { choose_dribble_mode(lab, row); });
    right.sliders<PlayerMotorBallPerfDirector>(kRightSliders, d, tr, kPlayerMotorPerfSliderWidth, copy);
    right.dim(player_motor_probe_line(d, e));
    return page;
}

void labs::PlayerMotorPerfModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Only this bundle of references is local. The page's callbacks keep copies of it, so the
    // module's director and the workspace record have to outlive the page.
    const PlayerMotorLab lab{director, ctx.workspace.player_motor_perf};
    page = player_motor_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
