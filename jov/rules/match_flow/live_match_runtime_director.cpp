/*
 * Turns one settings record into the manager, camera, tactics and tutorial summaries, and supplies
 * the four presets that can fill that record. Each summary is computed afresh from config, so a
 * change shows at the next call and no call order is needed. Out-of-range settings are clamped or
 * replaced in the summary while config keeps the raw value. Only resetting, stepping the match and
 * triggering a substitution write to config here. Tutorial targets come from a single step table.
 */
#include "jov/rules/match_flow/live_match_runtime_director.h"

#include <algorithm>
#include <cmath>


namespace quor::jov {
namespace {

// Starts from the defaults and sets only what differs, so changing a default in the config record
// also changes this preset. Half time with V3 inactive makes the talk due.
LiveMatchRuntimeConfig inside_goal_preset() {
    LiveMatchRuntimeConfig c;
    c.preset_id = std::string(kLiveMatchRuntimePresetIds[1]);
    c.ai_v3_mode = 0;
    c.manager_brain_version = 2;
    c.match_step = 1500;
    c.last_evaluation_step = 1400;
    c.match_phase = 2;
    c.manager_aux = 1;
    c.kickoff_intro_enabled = false;
    c.camera_phase = 0;
    c.set_piece_mode = -1;
    c.goal_celebration_active = true;
    c.celebration_elapsed_s = 4.2;
    c.celebration_seed_a = 50.2;
    c.celebration_seed_b = 1.4;
    c.inside_goal_replay_active = true;
    c.goal_ball_lateral = 1.4;
    c.net_shake_active = true;
    c.net_shake_elapsed_s = 0.18;
    c.formation = "3-5-2";
    c.plan_revision = 2;
    c.acknowledged_plan_revision = 2;
    c.substitutions_used = 2;
    c.board_off_number = 10;
    c.board_on_number = 21;
    c.tutorial_step_id = "one_on_one_goal";
    c.tutorial_completed_steps = 11;
    c.tutorial_action_successes = 0;
    c.goal_scored = true;
    return c;
}

// Chosen values sit just past their thresholds: 1.35 s on a real broadcast gives "tele-hard-cut",
// and a defender at 4.5 m qualifies for this step (limit 6.0) but would not for beat_defender
// (limit 4.2).
LiveMatchRuntimeConfig owner_locked_preset() {
    LiveMatchRuntimeConfig c;
    c.preset_id = std::string(kLiveMatchRuntimePresetIds[2]);
    c.match_step = 2100;
    c.last_evaluation_step = 2000;
    c.match_phase = 3;
    c.football_life_session = true;
    c.committed_plan_changes = 3;
    c.kickoff_intro_enabled = false;
    c.camera_phase = 3;
    c.restart_cut_active = true;
    c.restart_kind = 2;
    c.restart_elapsed_s = 1.35;
    c.real_broadcast_live = true;
    c.far_free_kick = true;
    c.formation = "4-2-3-1";
    c.plan_revision = 6;
    c.acknowledged_plan_revision = 5;
    c.board_queue_length = 1;
    c.board_off_number = 7;
    c.board_on_number = 11;
    c.fl_owner_sub_blocked = true;
    c.tutorial_step_id = "pressured_through_pass";
    c.tutorial_completed_steps = 10;
    c.defender_distance_m = 4.5;
    return c;
}

// Online career outranks the shadow mode, so the label is "online-locked". Only 20 steps have
// passed since the last evaluation, which keeps the window closed, and the off number 0 shows as
// "--".
LiveMatchRuntimeConfig online_tutorial_preset() {
    LiveMatchRuntimeConfig c;
    c.preset_id = std::string(kLiveMatchRuntimePresetIds[3]);
    c.ai_v3_mode = 1;
    c.match_step = 2400;
    c.last_evaluation_step = 2380;
    c.match_phase = 3;
    c.online_career_live = true;
    c.camera_phase = 4;
    c.kickoff_elapsed_s = 2.5;
    c.set_piece_mode = 4;
    c.formation = "4-4-2";
    c.substitutions_used = 3;
    c.board_queue_length = 0;
    c.board_off_number = 0;
    c.board_on_number = 23;
    c.online_tactics_session = true;
    c.tutorial_step_id = "sprint";
    c.tutorial_completed_steps = 16;
    c.movement_distance_m = 24.5;
    c.sprint_value = 6.4;
    c.stick_magnitude = 0.95;
    c.parried_rebound_window = true;
    return c;
}

// Built once on first use and alive until the program ends, which is why preset_rows can return a
// span over it. Rows must keep the order of kLiveMatchRuntimePresetIds, since each builder takes
// its id from there by index.
const std::array<LiveMatchRuntimeConfig, 4>& lmrt_presets() {
    static const std::array<LiveMatchRuntimeConfig, 4> rows{LiveMatchRuntimeConfig{}, inside_goal_preset(),
                                                            owner_locked_preset(), online_tutorial_preset()};
    return rows;
}

// Exactly one target is non-zero in each row: a distance marks a movement step, a count an action
// step. The tutorial summary tells them apart by distance alone.
struct StepTarget {
    std::string_view id;
    double distance_m;
    std::int32_t count;
};
constexpr StepTarget kSteps[] = {
    {"move", 16.0, 0},          {"sprint", 24.0, 0},          {"dribble", 20.0, 0},
    {"shot", 0.0, 3},           {"short_pass", 0.0, 3},       {"cross", 0.0, 2},
    {"through_pass", 0.0, 2},   {"corner_cross", 0.0, 2},     {"penalty_goal", 0.0, 2},
    {"beat_defender", 0.0, 2},  {"shot_on_target", 0.0, 2},   {"pressured_through_pass", 0.0, 2},
    {"goal", 0.0, 1},           {"cross_goal", 0.0, 1},       {"free_kick_goal", 0.0, 1},
    {"one_on_one_goal", 0.0, 1},
};
// Catches a missing or extra row, but not a misspelt or repeated id.
static_assert(std::size(kSteps) == kLmrtTutorialStepCount);

// Null means the id is unknown; otherwise the pointer stays valid, as the table is static.
const StepTarget* find_step(std::string_view id) {
    for (const StepTarget& s : kSteps)
        if (s.id == id) return &s;
    return nullptr;
}

// A NaN fails both comparisons and is returned unchanged.
double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

}  // namespace

void LiveMatchRuntimeDirector::reset() { config = lmrt_presets()[0]; }

std::span<const LiveMatchRuntimeConfig> LiveMatchRuntimeDirector::preset_rows() { return lmrt_presets(); }

// Shirt numbers outside 1 to 99, such as the 0 of an empty board, become "--".
std::string LiveMatchRuntimeDirector::format_sub_board_number(std::int32_t number) {
    return number >= 1 && number <= 99 ? std::to_string(number) : std::string("--");
}

// Zero means either an unknown id or a movement step; use find_step where the difference matters.
std::int32_t LiveMatchRuntimeDirector::tutorial_action_target(std::string_view step_id) {
    const StepTarget* s = find_step(step_id);
    return s ? s->count : 0;
}

double LiveMatchRuntimeDirector::tutorial_movement_target_m(std::string_view step_id) {
    const StepTarget* s = find_step(step_id);
    return s ? s->distance_m : 0.0;
}

// Gives 0, 1 or 2. With 48.0 and 1.5 the sum is 350.4 + 19.65 = 370.05, rounded to 370, which
// leaves 1. fma rounds once, so a plain multiply and add could differ near a half.
std::int32_t LiveMatchRuntimeDirector::celebration_seed_for(double a, double b) {
    const double x = std::fma(a, 7.3, b * 13.1);
    if (!std::isfinite(x)) return 0;
    const double r = std::fabs(std::round(x));
    // Beyond this size the cast to a 64-bit integer could overflow, which is undefined, so the
    // remainder is taken in floating point instead.
    if (r >= 9.2e18) return static_cast<std::int32_t>(std::fmod(r, 3.0));
    return static_cast<std::int32_t>(static_cast<std::int64_t>(r) % 3);
}

// Adding in 64 bits lets the clamp see the true sum: step 10 with delta -50 stops at 0, and a huge
// delta stops at the 32-bit maximum.
void LiveMatchRuntimeDirector::advance_manager_step(std::int32_t delta) {
    const std::int64_t next = static_cast<std::int64_t>(config.match_step) + delta;
    config.match_step = static_cast<std::int32_t>(std::clamp<std::int64_t>(next, 0, 2147483647));
}

// The owner lock is tested before anything is written, so a refusal changes nothing.
bool LiveMatchRuntimeDirector::trigger_w12_substitution(std::int32_t off_number, std::int32_t on_number) {
    if (config.fl_owner_sub_blocked) return false;
    config.board_off_number = off_number;
    config.board_on_number = on_number;
    // Saturates at 5; testing before adding also avoids overflow from a very large stored count.
    config.substitutions_used = config.substitutions_used >= 4 ? 5 : config.substitutions_used + 1;
    config.board_queue_length = config.board_queue_length >= 4 ? 5 : config.board_queue_length + 1;
    return true;
}

LmrtManagerSummary LiveMatchRuntimeDirector::active_manager_summary() const {
    const LiveMatchRuntimeConfig& c = config;
    LmrtManagerSummary s;
    s.active_v3 = c.ai_v3_mode == 2 && c.manager_brain_version == 3;
    // An online career takes control away even when control is forced.
    if (c.online_career_live) {
        s.manager_controls_side = false;
    } else {
        s.manager_controls_side = c.manager_control_forced || !c.manager_control_suppressed;
        // The block applies only to active V3, and there it beats the forced flag too.
        if (s.active_v3 && c.v3_control_blocked) s.manager_controls_side = false;
    }
    // A negative last step means no evaluation yet, so the window is open. Otherwise 50 steps must
    // have passed: 1800 - 1720 = 80 opens it. Subtracting in 64 bits avoids overflow.
    s.evaluation_window_open = c.last_evaluation_step < 0 ||
                               static_cast<std::int64_t>(c.match_step) - c.last_evaluation_step >= 50;
    // Control of the side matters only under active V3; with V3 inactive the talk is due
    // regardless.
    s.half_time_talk_due = c.match_phase == 2 && !c.half_time_talk_done && (!s.active_v3 || s.manager_controls_side);
    s.fl_journal_permitted = !c.football_life_session || (s.active_v3 && c.fl_journal_v3_permitted);
    // At least one unit keeps the divisor non-zero. Five units make 3000 steps, so step 1800 is
    // progress 0.6.
    const std::int32_t units = std::clamp(c.match_length_units, 1, 20);
    s.match_progress = clamp01(static_cast<double>(c.match_step) / (600.0 * units));
    s.committed_plan_changes = std::max(0, c.committed_plan_changes);
    if (c.online_career_live)
        s.mode_label = "online-locked";
    else if (s.active_v3)
        s.mode_label = "active-v3";
    else if (c.ai_v3_mode == 1 && c.manager_brain_version == 3)
        s.mode_label = "shadow-v3";
    else
        s.mode_label = "v2-legacy";
    return s;
}

CameraSummary LiveMatchRuntimeDirector::active_camera_summary() const {
    const LiveMatchRuntimeConfig& c = config;
    CameraSummary s;
    // Outside the intro the easing is 1.0, its finished value. A negative elapsed time counts as
    // no intro.
    if (c.camera_phase == 1 && c.kickoff_intro_enabled && c.kickoff_elapsed_s >= 0.0) {
        s.kickoff_intro_active = c.kickoff_elapsed_s < 2.4;
        if (s.kickoff_intro_active) {
            const double t = c.kickoff_elapsed_s / 2.4;
            // Cubic ease-out: at 1.2 s t is 0.5, and 1 - 0.125 gives 0.875.
            s.kickoff_eased = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
        } else {
            s.kickoff_eased = 1.0;
        }
    } else {
        s.kickoff_intro_active = false;
        s.kickoff_eased = 1.0;
    }
    if (!c.restart_cut_active)
        s.restart_cut_state = "off";
    else if (c.real_broadcast_live)
        s.restart_cut_state = c.restart_elapsed_s >= 1.3 ? "tele-hard-cut" : "holding";
    else if (c.restart_elapsed_s >= 2.1)
        s.restart_cut_state = "off";
    else
        s.restart_cut_state = c.restart_elapsed_s < 0.55 ? "holding" : "releasing";

    const bool far = c.set_piece_mode == 3 && c.far_free_kick;
    // The override switches the set-piece camera off, except for a far free kick, which keeps its
    // own label.
    if (c.set_piece_broadcast_override || far)
        s.set_piece_camera_label = far ? "far-fk-broadcast" : "off";
    else
        s.set_piece_camera_label = c.set_piece_mode == 3   ? "free-kick-behind"
                                   : c.set_piece_mode == 4 ? "corner-behind"
                                   : c.set_piece_mode == 6 ? "penalty-behind"
                                                           : "off";

    s.goal_celebration_active = c.goal_celebration_active;
    s.celebration_seed = celebration_seed_for(c.celebration_seed_a, c.celebration_seed_b);
    s.celebration_stage = -1;
    // The stage stays -1 for the first 3.5 s. After that seed 1 gives stage 1, then 2 from 6.5 s
    // and 0 from 10 s.
    if (c.goal_celebration_active && c.celebration_elapsed_s >= 3.5) {
        const double d = c.celebration_elapsed_s - 3.5;
        const std::int32_t phase = d < 3.0 ? 0 : (d < 6.5 ? 1 : 2);
        s.celebration_stage = (s.celebration_seed + phase) % 3;
    }
    s.inside_goal_active = c.inside_goal_replay_active;
    // Speed 12 gives 0.94 m; the cap of 1.55 is reached at speed 42.5, and negative speeds count
    // as zero.
    s.inside_goal_behind_line_m = std::min(0.7 + 0.02 * std::max(c.goal_ball_speed, 0.0), 1.55);
    // The sign is opposite to the ball's lateral direction, and a centred ball gives -1.
    s.inside_goal_post_sign = c.goal_ball_lateral >= 0.0 ? -1 : 1;
    s.inside_goal_shake_amplitude_m = 0.0;
    if (c.inside_goal_replay_active && c.net_shake_active && c.net_shake_elapsed_s >= 0.0 &&
        c.net_shake_elapsed_s < 0.75) {
        // u falls from 1 to 0 over 0.75 s and is squared, so the shake starts at 0.16 m and dies
        // away smoothly.
        const double u = (0.75 - c.net_shake_elapsed_s) / 0.75;
        s.inside_goal_shake_amplitude_m = 0.16 * u * u;
    }
    return s;
}

TacticsSubsSummary LiveMatchRuntimeDirector::active_tactics_summary() const {
    const LiveMatchRuntimeConfig& c = config;
    TacticsSubsSummary s;
    s.formation = normalize_live_match_formation(c.formation);
    const std::int64_t r = std::max(c.plan_revision, 1);
    const std::int64_t a = std::max(c.acknowledged_plan_revision, 1);
    // The next revision must exceed the acknowledged one without falling below the current plan: 4
    // and 4 give 5, 6 and 5 give 6. The 64-bit sum keeps a + 1 from overflowing.
    s.next_plan_revision = static_cast<std::int32_t>(std::min<std::int64_t>(std::max(r, a + 1), 2147483647));
    s.substitutions_used = std::clamp(c.substitutions_used, 0, 5);
    s.fl_owner_sub_blocked = c.fl_owner_sub_blocked;
    s.w12_sub_board_active = c.w12_sub_board_enabled && c.board_queue_length > 0;
    s.formatted_off_number = format_sub_board_number(c.board_off_number);
    s.formatted_on_number = format_sub_board_number(c.board_on_number);
    const std::int32_t q = c.board_queue_length;
    // Two boards take 2 * 4450 - 250 = 8650 ms. Capping the queue at 5 before multiplying limits
    // the result to 22000.
    s.total_board_cycle_ms = q <= 0 ? 0 : 4450 * std::min(q, 5) - 250;
    if (!c.online_tactics_session)
        s.online_tactics_verdict = "offline";
    else if (c.tactics_request_expired)
        s.online_tactics_verdict = "expired";
    else if (c.tactics_player_present)
        s.online_tactics_verdict = "accepted";
    else
        s.online_tactics_verdict = "inactive-or-missing-player";
    return s;
}

LmrtTutorialSummary LiveMatchRuntimeDirector::active_tutorial_summary() const {
    const LiveMatchRuntimeConfig& c = config;
    LmrtTutorialSummary s;
    // After this fallback the id is certain to be in the table, so the target lookups below always
    // find a row.
    s.step_id = find_step(c.tutorial_step_id) ? c.tutorial_step_id : std::string("beat_defender");
    s.target_distance_m = tutorial_movement_target_m(s.step_id);
    s.is_movement_step = s.target_distance_m > 0.0;
    s.target_count = tutorial_action_target(s.step_id);
    s.completed_steps = std::clamp(c.tutorial_completed_steps, 0, kLmrtTutorialStepCount);
    // Skipped steps count towards completion, so 9 done and 7 skipped finish the tutorial. The sum
    // is 64-bit because the skipped count is not clamped first.
    const std::int64_t counted = static_cast<std::int64_t>(s.completed_steps) + c.tutorial_skipped_steps;
    s.tutorial_complete = std::clamp<std::int64_t>(counted, 0, kLmrtTutorialStepCount) > 15;
    s.rearm_window_sec = c.parried_rebound_window ? 1.4 : 0.9;
    if (s.is_movement_step) {
        s.step_progress = clamp01(c.movement_distance_m / s.target_distance_m);
        // A movement step needs the stick held as well as the distance covered; sprint also needs
        // a sprint value of at least 2.2.
        s.step_qualified_now = c.movement_distance_m >= s.target_distance_m && c.stick_magnitude >= 0.12 &&
                               (s.step_id != "sprint" || c.sprint_value >= 2.2);
    } else {
        // Progress comes from recorded successes, while qualification below judges only the
        // current attempt. One success out of two gives 0.5 whether or not the attempt qualifies.
        s.step_progress =
            clamp01(static_cast<double>(c.tutorial_action_successes) / static_cast<double>(std::max(s.target_count, 1)));
        if (s.step_id == "beat_defender")
            s.step_qualified_now = c.defender_distance_m <= 4.2 && c.separation_gained_m >= 2.8;
        else if (s.step_id == "one_on_one_goal")
            s.step_qualified_now = c.goal_scored && c.shot_distance_m >= 7.5;
        else if (s.step_id == "pressured_through_pass")
            s.step_qualified_now = c.action_succeeded && c.defender_distance_m <= 6.0;
        else
            s.step_qualified_now = c.goal_scored || c.action_succeeded;
    }
    return s;
}

}  // namespace quor::jov
