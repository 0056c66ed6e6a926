/*
 * Holds one mutable config and derives everything else from it on demand. The static helpers carry
 * the decision rules and take plain values; the active_* methods feed them from the config and
 * clamp or decode what is left. No summary is cached, so a changed setting shows in the next call.
 * Only reset(), advance_training_steps() and consume_ready_announcement() write to the config
 * here. Presets are whole records, built once and shared.
 */
#include "jov/rules/online/master_host_orchestrator_director.h"

#include <algorithm>
#include <bit>
#include <cmath>


namespace quor::jov {
namespace {

// Starts from the record's default values and sets only what differs, as do the two presets below.
// Changing a default in the record therefore changes these scenarios as well.
MasterHostOrchestratorConfig first_shot_preset() {
    MasterHostOrchestratorConfig c;
    c.preset_id = std::string(kMasterHostPresetIds[1]);
    c.fl_training_purpose = "first_1v1";
    c.native_step = 340;
    c.pending_human_shots = 1;
    c.shot_outcome_matched = true;
    c.quiet_pause_leases = 1;
    c.goal_celebration_pick = 4;
    c.start_total_ms = 98.0;
    c.start_deduct_first_ms = 35.0;
    c.start_deduct_second_ms = 22.0;
    c.ready_announcement_consumed = true;
    c.engine_finalized_episodes = 2;
    // One cached episode against two finalized ones makes slot_cache_hit false in this scenario.
    c.engine_slot_cache_episodes = 1;
    // 11 is binary 001011: bits 0 and 1 give two finalized slots, bit 3 gives one active slot.
    c.engine_valid_slot_mask = 11;
    // Filled by position in the order of the record's members. The first five are all strings, so
    // reordering them in the record would still compile but put values in the wrong settings. Here
    // "complete" with verification off is announced as "unverified".
    c.football_life = {"development", "skills", "AMF", "en", "complete", false, "free_kick_goals", false};
    c.career_season = 2;
    c.career_week = 1;
    c.career_exists_on_server = false;
    c.career_apply_ready = false;
    return c;
}

MasterHostOrchestratorConfig lockstep_401_preset() {
    MasterHostOrchestratorConfig c;
    c.preset_id = std::string(kMasterHostPresetIds[2]);
    // With the session invalidated the completion reason stays "none", even though 1400 steps
    // exceed the weekly budget.
    c.reload_invalidated = true;
    c.native_step = 1400;
    c.pending_human_shots = 0;
    c.wasm_main_aux_flag = true;
    c.engine_startup_state = "starting";
    c.engine_local_celebrations = "skipped";
    c.engine_online_lockstep = true;
    c.engine_aux_flag = true;
    c.engine_finalized_episodes = 1;
    c.engine_slot_cache_episodes = 1;
    // 57 is binary 111001: one finalized slot from bit 0 and three active slots from bits 3 to 5.
    c.engine_valid_slot_mask = 57;
    c.football_life = {"phone", "phone", "RWF", "es", "cancelled", true, "successful_crosses", false};
    c.career_season = 3;
    c.career_week = 24;
    c.career_sync_http_status = 401;
    c.career_sync_response_ok = false;
    c.career_exists_on_server = false;
    c.career_apply_ready = false;
    c.career_local_fallback_quarantined = true;
    c.career_commit_requirement_2 = false;
    c.career_online_pyramid = true;
    return c;
}

MasterHostOrchestratorConfig aborted_retry_preset() {
    MasterHostOrchestratorConfig c;
    c.preset_id = std::string(kMasterHostPresetIds[3]);
    // This purpose has no completion rule, so the matched shot below does not complete the
    // session.
    c.fl_training_purpose = "training";
    c.native_step = 1500;
    c.pending_human_shots = 5;
    c.shot_outcome_matched = true;
    c.engine_startup_state = "aborted";
    c.engine_local_celebrations = "pending";
    // The two counts are equal but negative, which active_engine_summary() does not count as a
    // cache hit.
    c.engine_finalized_episodes = -1;
    c.engine_slot_cache_episodes = -1;
    c.engine_valid_slot_mask = 0;
    c.football_life = {"story_dialog", "chapters", "LWF", "zh", "pending", false, "sprint_runs", false};
    c.career_week = 6;
    c.career_sync_http_status = 503;
    c.career_sync_response_ok = false;
    c.career_apply_ready = false;
    c.career_commit_blocked = true;
    c.career_commit_requirement_1 = false;
    return c;
}

// Rows in button order; the first is the default (the record's own default values).
const std::array<MasterHostOrchestratorConfig, 4>& mho_presets() {
    // Built on the first call and kept for the rest of the program, which is what lets
    // preset_rows() hand out a span. The row order must match kMasterHostPresetIds, since the
    // builders take their ids from it by index.
    static const std::array<MasterHostOrchestratorConfig, 4> rows{MasterHostOrchestratorConfig{}, first_shot_preset(), lockstep_401_preset(),
                                               aborted_retry_preset()};
    return rows;
}

bool is_lower_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

void MasterHostOrchestratorDirector::reset() { config = mho_presets()[0]; }

std::span<const MasterHostOrchestratorConfig> MasterHostOrchestratorDirector::preset_rows() { return mho_presets(); }

double MasterHostOrchestratorDirector::compute_start_setup_ms(double total_ms, double first_ms, double second_ms) {
    const double d = total_ms - first_ms - second_ms;
    // NaN is handled apart because std::max(d, 0.0) would return it unchanged. Negative remainders
    // become 0.
    const double kept = std::isnan(d) ? 0.0 : std::max(d, 0.0);
    // Rounds to hundredths; the default timings give 112.5 − 42 − 28 = 42.5.
    return std::round(kept * 100.0) / 100.0;
}

// An exact allow-list: the whole path must match, so a query string or an extra segment is
// refused. The lengths are those of the literals, so a renamed file needs its length changed too.
bool MasterHostOrchestratorDirector::is_public_startup_resource_path(std::string_view path) {
    if (path.size() == 22) return path == "/engine/pitchcore.wasm" || path == "/engine/pitchcore.data";
    if (path.size() == 33) return path == "/models/animations/player/uv4.png";
    // 47 is the 20-character prefix, 12 digits and a 15-character file part, as in
    // "/engine-checkpoints/a1b2c3d4e5f6/pitchcore.wasm". This test also keeps both substr calls in
    // range.
    if (path.size() != 47 || !path.starts_with("/engine-checkpoints/")) return false;
    const std::string_view digits = path.substr(20, 12);
    // Upper-case hex digits are refused, so one checkpoint has one accepted spelling.
    if (!std::all_of(digits.begin(), digits.end(), is_lower_hex)) return false;
    const std::string_view file = path.substr(32);
    return file == "/pitchcore.wasm" || file == "/pitchcore.data";
}

std::string MasterHostOrchestratorDirector::evaluate_fl_training_completion(bool training_active,
                                                                            bool reload_invalidated,
                                                                            bool already_completed,
                                                                            std::string_view purpose,
                                                                            std::int32_t native_step,
                                                                            bool shot_outcome_matched) {
    // An invalidated, inactive or already completed session yields no new reason, whatever its
    // purpose.
    if (reload_invalidated || !training_active || already_completed) return "none";
    if (purpose == "first_1v1" || purpose == "practice_1v1")
        return shot_outcome_matched ? "first-human-shot-outcome" : "none";
    // The budget is met from step 1200 on, which is 120 seconds at 10 steps a second.
    if (purpose == "weekly_objective") return native_step > 1199 ? "weekly-step-budget" : "none";
    return "none";
}

std::int32_t MasterHostOrchestratorDirector::player_number_for_position(std::string_view position) {
    if (position == "RWF") return 7;
    if (position == "LWF") return 11;
    if (position == "AMF") return 10;
    if (position == "CF") return 9;
    // Covers "CMF" and also any unknown position, so the result stays within 7 to 11.
    return 8;
}

std::string MasterHostOrchestratorDirector::weekly_activity_for_objective(std::string_view objective) {
    if (objective == "sprint_runs" || objective == "distance_runs") return "free-practice";
    if (objective == "free_kick_goals") return "freekick";
    if (objective == "successful_crosses") return "wing-right";
    // Objectives without a drill of their own, such as "shots_on_target", end here.
    return "1v1";
}

std::string MasterHostOrchestratorDirector::resolve_training_announcement_code(std::string_view status,
                                                                               bool verification_available) {
    // Only these two statuses depend on verification; the three below pass through unchanged, and
    // anything else becomes "none".
    if (status == "pending" || status == "complete")
        return verification_available ? std::string(status) : std::string("unverified");
    if (status == "practice" || status == "cancelled" || status == "unverified") return std::string(status);
    return "none";
}

std::string MasterHostOrchestratorDirector::decide_career_sync_response(std::int32_t http_status, bool response_ok,
                                                                        bool career_exists, bool apply_ready) {
    // Tested before response_ok, because a 401 normally comes with a failed response and would
    // otherwise end as "retry". The order of the remaining tests matters too: a missing career is
    // reported even when apply_ready is set.
    if (http_status == 401) return "invalid-session";
    if (!response_ok) return "retry";
    if (!career_exists) return "missing";
    if (apply_ready) return "apply";
    return "retry";
}

void MasterHostOrchestratorDirector::advance_training_steps(std::int32_t delta) {
    // Added in 64 bits so that the sum cannot overflow before it is clamped. From 2147483000,
    // adding 1000 stops at 2147483647; a large negative delta stops at 0.
    const std::int64_t sum = static_cast<std::int64_t>(config.native_step) + delta;
    config.native_step = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, 2147483647));
}

// Answers true once: the flag it sets blocks later calls, and a later change of start-up state
// does not clear it. A call made before "ready" does not use the announcement up.
bool MasterHostOrchestratorDirector::consume_ready_announcement() {
    if (config.engine_startup_state != "ready" || config.ready_announcement_consumed) return false;
    config.ready_announcement_consumed = true;
    return true;
}

MhoWasmMainSummary MasterHostOrchestratorDirector::active_wasm_main_summary() const {
    const MasterHostOrchestratorConfig& c = config;
    MhoWasmMainSummary s;
    s.fl_training_purpose = c.fl_training_purpose;
    s.completion_reason = evaluate_fl_training_completion(c.fl_training_active, c.reload_invalidated,
                                                          c.fl_training_completed, c.fl_training_purpose,
                                                          c.native_step, c.shot_outcome_matched);
    // An earlier completion suppresses the reason, so the stored flag has to be included;
    // completed with reason "none" is a normal result.
    s.training_completed = c.fl_training_completed || s.completion_reason != "none";
    s.fail_closed = c.reload_invalidated;
    // Clamped in the summary only; the config keeps the number as entered.
    s.clamped_pending_shots = std::clamp(c.pending_human_shots, 0, kMhoPendingHumanShotLimit);
    s.quiet_paused = c.quiet_pause_leases > 0;
    s.goal_celebration_pick = std::clamp(c.goal_celebration_pick, -1, 15);
    return s;
}

MhoEngineWasmSummary MasterHostOrchestratorDirector::active_engine_summary() const {
    const MasterHostOrchestratorConfig& c = config;
    MhoEngineWasmSummary s;
    s.schema = "jov-startup/1";
    s.startup_state = c.engine_startup_state;
    s.start_setup_ms = compute_start_setup_ms(c.start_total_ms, c.start_deduct_first_ms, c.start_deduct_second_ms);
    const std::string_view state = c.engine_startup_state;
    // Defined by exclusion, so an unknown state text also counts as still starting.
    s.startup_active = state != "ready" && state != "failed" && state != "aborted";
    s.ready_announcement_available = state == "ready" && !c.ready_announcement_consumed;
    // Negative counts mean no hit even when both are equal, as in the aborted preset.
    s.slot_cache_hit = c.engine_finalized_episodes >= 0 && c.engine_slot_cache_episodes == c.engine_finalized_episodes;
    // Each group is three bits wide, so bits above 5 are ignored. The default mask 31 has bits 0
    // to 4 set and gives 3 finalized and 2 active slots.
    s.decoded_finalized_slots = std::popcount(c.engine_valid_slot_mask & 0x7u);
    s.decoded_active_slots = std::popcount((c.engine_valid_slot_mask >> 3) & 0x7u);
    s.online_lockstep_active = c.engine_online_lockstep;
    return s;
}

MhoZuzadereViviSummary MasterHostOrchestratorDirector::active_football_life_summary() const {
    const MhoZuzadereViviConfig& f = config.football_life;
    MhoZuzadereViviSummary s;
    s.active_view = f.active_view;
    s.active_hub_tab = f.active_hub_tab;
    s.iconic_shirt_number = player_number_for_position(f.position);
    // Unknown locales fall back to "tr-TR", like "tr" itself.
    s.locale_tag = f.locale == "en" ? "en-US" : f.locale == "es" ? "es-ES" : f.locale == "zh" ? "zh-CN" : "tr-TR";
    s.training_announcement_code =
        resolve_training_announcement_code(f.training_return_status, f.reward_verification_available);
    s.weekly_activity = weekly_activity_for_objective(f.weekly_objective);
    s.local_command_count = 9;
    return s;
}

MhoCareerSyncSummary MasterHostOrchestratorDirector::active_career_summary() const {
    const MasterHostOrchestratorConfig& c = config;
    MhoCareerSyncSummary s;
    s.schema_version = 1;
    s.season = std::clamp(c.career_season, 1, 99);
    s.week = std::clamp(c.career_week, 1, 60);
    s.sync_decision = decide_career_sync_response(c.career_sync_http_status, c.career_sync_response_ok,
                                                  c.career_exists_on_server, c.career_apply_ready);
    // Needs the "apply" decision, both requirements and no block; one missing condition is enough
    // to refuse the commit.
    s.commit_allowed = s.sync_decision == "apply" && c.career_commit_requirement_1 && c.career_commit_requirement_2 &&
                       !c.career_commit_blocked;
    s.local_fallback_quarantined = c.career_local_fallback_quarantined;
    s.online_league_pyramid = c.career_online_pyramid;
    return s;
}

}  // namespace quor::jov
