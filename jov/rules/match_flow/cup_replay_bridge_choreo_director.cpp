/*
 * Turns one settings record, `config`, into derived cup, replay, bridge and choreography results.
 * The static helpers hold the rules and depend only on their arguments, and the const summary
 * methods feed them raw config fields and gather the answers. Summaries are computed afresh on
 * every call, so a change to `config` shows in the next one without a refresh step. The three
 * non-const actions write normalised values back into `config`, while the summaries leave
 * out-of-range settings as stored. A static preset table supplies complete records, the first
 * being the record's own defaults.
 */
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>


namespace quor::jov {
namespace {


// Rows in button order, every field written; the first is the default (the
// record's own default values).
const std::array<CupReplayBridgeChoreoConfig, 4>& crbc_presets() {
    // The table is built once, on first call, and lives until the program ends, which lets callers
    // hold references and spans into it. Rows carry raw settings, some outside the ranges the
    // helpers enforce: the second has a possession of 112.0 and a speed scale of -2.0. Code that
    // reads a row directly must therefore normalise it or go through a summary. Designated
    // initialisers must follow the record's declaration order, so a new field has to be inserted
    // at its matching place in each written-out row.
    static const std::array<CupReplayBridgeChoreoConfig, 4> rows{{
        CupReplayBridgeChoreoConfig{},
        CupReplayBridgeChoreoConfig{.preset_id = "cup-32-pad-limit-online-lockstep-blocked",
                   .cup_team_count = 32,
                   .human_player_count = 4,
                   .max_gamepad_count = 2,
                   .available_team_count = 32,
                   .selected_team_count = 28,
                   .competition_format = "bracket",
                   .p1_team_rating = 95,
                   .stinger_mode = "curtain",
                   .restart_transition_enabled = true,
                   .position_stop_curtain = false,
                   .foul_replay_enabled = true,
                   .foul_replay_requested = false,
                   .foul_event_code = 6,
                   .halftime_card_enabled = true,
                   .halftime_overridable_suppress = false,
                   .halftime_qa_override = false,
                   .halftime_suppress_flag_1 = false,
                   .halftime_suppress_flag_2 = true,
                   .halftime_suppress_flag_3 = false,
                   .halftime_suppress_count = 0,
                   .restart_cut_style = 2,
                   .banner_duration_ms = 250,
                   .online_lockstep_lock = true,
                   .fl_authority_lock = false,
                   .online_career_requested = true,
                   .online_career_authorised = true,
                   .online_career_blocked = false,
                   .joint_tuning_active = true,
                   .tuning_preview_bypass = true,
                   .sliding_tackle_version = 9,
                   .engine_speed_scale = -2.0,
                   .fixed_frame_ms = -1.0,
                   .local_seat_hud_enabled = true,
                   .local_multi_seat = false,
                   .possession_percent = 112.0,
                   .rng_draw_count = 0,
                   .rng_seed = 1234,
                   .choreo_phase_disabled = false,
                   .choreo_explicit_duration = false,
                   .choreo_duration_sec = 0.0,
                   .choreo_start_frame = 10,
                   .choreo_end_frame = 40,
                   .choreo_fps = 30,
                   .choreo_playback_speed = -2.0,
                   .choreo_ease = "out",
                   .choreo_progress = 0.5,
                   .choreo_ball_mode = "free",
                   .choreo_element_id = "ball",
                   .choreo_element_kind = "",
                   .choreo_player_y = -2.5,
                   .choreo_move_side = 0.8,
                   .choreo_left_foot_mirror = true,
                   .choreo_def_local_storage = true,
                   .choreo_def_server = true,
                   .choreo_def_builtin = true},
        CupReplayBridgeChoreoConfig{.preset_id = "cup-groups-fl-authority-stinger-off-choreo-disabled",
                   .cup_team_count = 8,
                   .human_player_count = 1,
                   .max_gamepad_count = 4,
                   .available_team_count = 12,
                   .selected_team_count = 8,
                   .competition_format = "groups",
                   .p1_team_rating = 75,
                   .stinger_mode = "off",
                   .restart_transition_enabled = true,
                   .position_stop_curtain = true,
                   .foul_replay_enabled = false,
                   .foul_replay_requested = true,
                   .foul_event_code = 6,
                   .halftime_card_enabled = true,
                   .halftime_overridable_suppress = true,
                   .halftime_qa_override = false,
                   .halftime_suppress_flag_1 = false,
                   .halftime_suppress_flag_2 = false,
                   .halftime_suppress_flag_3 = false,
                   .halftime_suppress_count = 30,
                   .restart_cut_style = 0,
                   .banner_duration_ms = 900,
                   .online_lockstep_lock = false,
                   .fl_authority_lock = true,
                   .online_career_requested = false,
                   .online_career_authorised = false,
                   .online_career_blocked = true,
                   .joint_tuning_active = true,
                   .tuning_preview_bypass = false,
                   .sliding_tackle_version = 2,
                   .engine_speed_scale = 1.0,
                   .fixed_frame_ms = 0.0,
                   .local_seat_hud_enabled = true,
                   .local_multi_seat = false,
                   .possession_percent = 46.0,
                   .rng_draw_count = -1,
                   .rng_seed = -1,
                   .choreo_phase_disabled = true,
                   .choreo_explicit_duration = false,
                   .choreo_duration_sec = 0.0,
                   .choreo_start_frame = 0,
                   .choreo_end_frame = 60,
                   .choreo_fps = 30,
                   .choreo_playback_speed = 1.0,
                   .choreo_ease = "linear",
                   .choreo_progress = 0.25,
                   .choreo_ball_mode = "ground",
                   .choreo_element_id = "cone_1",
                   .choreo_element_kind = "",
                   .choreo_player_y = 0.0,
                   .choreo_move_side = 0.0,
                   .choreo_left_foot_mirror = false,
                   .choreo_def_local_storage = false,
                   .choreo_def_server = false,
                   .choreo_def_builtin = true},
        CupReplayBridgeChoreoConfig{.preset_id = "cup-league-14w-qa-halftime-override-choreo-explicit",
                   .cup_team_count = 8,
                   .human_player_count = 2,
                   .max_gamepad_count = 2,
                   .available_team_count = 8,
                   .selected_team_count = 8,
                   .competition_format = "league",
                   .p1_team_rating = 55,
                   .stinger_mode = "auto",
                   .restart_transition_enabled = true,
                   .position_stop_curtain = false,
                   .foul_replay_enabled = true,
                   .foul_replay_requested = false,
                   .foul_event_code = 0,
                   .halftime_card_enabled = true,
                   .halftime_overridable_suppress = true,
                   .halftime_qa_override = true,
                   .halftime_suppress_flag_1 = false,
                   .halftime_suppress_flag_2 = false,
                   .halftime_suppress_flag_3 = false,
                   .halftime_suppress_count = 0,
                   .restart_cut_style = 0,
                   .banner_duration_ms = 1200,
                   .online_lockstep_lock = false,
                   .fl_authority_lock = false,
                   .online_career_requested = false,
                   .online_career_authorised = false,
                   .online_career_blocked = false,
                   .joint_tuning_active = false,
                   .tuning_preview_bypass = false,
                   .sliding_tackle_version = 1,
                   .engine_speed_scale = 2.0,
                   .fixed_frame_ms = 8.3333,
                   .local_seat_hud_enabled = false,
                   .local_multi_seat = false,
                   .possession_percent = 50.0,
                   .rng_draw_count = 128,
                   .rng_seed = 5555,
                   .choreo_phase_disabled = false,
                   .choreo_explicit_duration = true,
                   .choreo_duration_sec = 2.4,
                   .choreo_start_frame = 0,
                   .choreo_end_frame = 10,
                   .choreo_fps = 30,
                   .choreo_playback_speed = 1.0,
                   .choreo_ease = "smooth",
                   .choreo_progress = 0.25,
                   .choreo_ball_mode = "both_hands",
                   .choreo_element_id = "prop_trophy",
                   .choreo_element_kind = "prop",
                   .choreo_player_y = 0.9,
                   .choreo_move_side = -0.4,
                   .choreo_left_foot_mirror = true,
                   .choreo_def_local_storage = false,
                   .choreo_def_server = false,
                   .choreo_def_builtin = false},
    }};
    return rows;
}

/// The place of a cup size among kCupTeamCounts (0 for the smallest).
std::size_t cup_size_index(std::int32_t n) {
    // The loop stops one short of the end, so the last size is returned without being compared. A
    // count that is not in the table also yields the last index, which is why callers normalise
    // the count first.
    std::size_t i = 0;
    while (i + 1 < std::size(kCupTeamCounts) && kCupTeamCounts[i] != n) ++i;
    return i;
}

}  // namespace

// The span views the static table and owns nothing; it stays valid because the table is not a
// local temporary.
std::span<const CupReplayBridgeChoreoConfig> CupReplayBridgeChoreoDirector::preset_rows() { return crbc_presets(); }

std::int32_t CupReplayBridgeChoreoDirector::clamp_cup_rating(double rating) {
    // This test has to come before the cast below, since converting NaN or infinity to an integer
    // is undefined behaviour.
    if (!std::isfinite(rating)) return 75;
    const double r = std::round(rating);
    // The range is applied while the value is still a double, so a huge finite rating such as
    // 1e300 becomes 100 instead of overflowing the integer conversion.
    return static_cast<std::int32_t>(r < 1.0 ? 1.0 : (r > 100.0 ? 100.0 : r));
}

double CupReplayBridgeChoreoDirector::compute_cup_star_rating(std::int32_t rating) {
    // Eight rating points above 55 are worth one star; doubling before rounding and halving after
    // gives the half steps. For 75: 20 / 8 * 2 = 5, giving 2.5 stars. For 72: 17 / 8 * 2 = 4.25,
    // rounded to 4, giving 2.0.
    const double s = std::round((static_cast<double>(rating) - 55.0) / 8.0 * 2.0) * 0.5;
    // Ratings near or below 55 would come out at zero or less, so the floor lifts them to one
    // star; 95 reaches exactly 5.0 and higher ratings stay there.
    return s > 5.0 ? 5.0 : (s < 1.0 ? 1.0 : s);
}

// The argument is the number of matches in the round, not the number of teams, so 16 matches means
// 32 teams and "roundOf32". Counts that are not listed, zero and negatives included, get the plain
// "round".
std::string CupReplayBridgeChoreoDirector::cup_round_label(std::int32_t matches) {
    switch (matches) {
        case 1: return "final";
        case 2: return "semifinal";
        case 4: return "quarterfinal";
        case 8: return "roundOf16";
        case 16: return "roundOf32";
        default: return "round";
    }
}

std::int32_t CupReplayBridgeChoreoDirector::league_double_round_weeks(std::int32_t teams) {
    // Each team meets every other twice, which takes 2 * (teams - 1) weeks: 8 teams need 14. A
    // count that is not a cup size gets the eight-team answer, 14.
    return is_cup_team_count(teams) ? 2 * teams - 2 : 14;
}

bool CupReplayBridgeChoreoDirector::restart_stinger_enabled(std::string_view mode) { return mode != "off"; }

bool CupReplayBridgeChoreoDirector::restart_wants_curtain(std::string_view mode, bool transition, bool position_stop) {
    // Derived from the transition kind so that the flag and the name cannot disagree; a new kind
    // other than "restartCut" would count as a curtain here automatically.
    return restart_transition_kind(mode, transition, position_stop) != "restartCut";
}

std::string CupReplayBridgeChoreoDirector::restart_transition_kind(std::string_view mode, bool transition,
                                                                   bool position_stop) {
    // The order of these tests is the priority. A disabled transition or the "off" mode wins over
    // everything, so mode "off" with a position stop still gives "restartCut".
    if (!transition || mode == "off") return "restartCut";
    // A position stop brings its curtain in any mode but "off", and is tested before the "curtain"
    // mode, so when both apply the result is "positionCurtain".
    if (position_stop) return "positionCurtain";
    if (mode == "curtain") return "forcedCurtain";
    // Reached by "auto" and by unrecognised modes when there is no position stop.
    return "restartCut";
}

bool CupReplayBridgeChoreoDirector::halftime_card_suppressed(bool overridable, bool qa_override, bool flag_1,
                                                             bool flag_2, bool flag_3, std::int32_t count) {
    // The QA override cancels only the overridable reason; a positive count or any of the three
    // flags still suppresses the card. With overridable and override both true and the rest clear,
    // the result is false, but a count of 30 makes it true again. Zero and negative counts do not
    // suppress.
    return count > 0 || (overridable && !qa_override) || flag_1 || flag_2 || flag_3;
}

// There is a floor but no ceiling: 250 becomes 400, while 1200 passes unchanged.
std::int32_t CupReplayBridgeChoreoDirector::clamp_banner_duration_ms(std::int32_t ms) { return std::max(ms, 400); }

std::int32_t CupReplayBridgeChoreoDirector::next_restart_cut_style(std::int32_t style) {
    // In C++ the remainder keeps the sign of the dividend, so adding 3 and reducing again brings
    // negatives into 0..2: -1 gives -1, then 2, and the next style is 0. Reducing before the step
    // below also keeps the addition from overflowing for the largest integer.
    const std::int32_t reduced = ((style % 3) + 3) % 3;
    return (reduced + 1) % 3;
}

// Zero, negative and non-finite scales fall back to normal speed, 1.0, so -2.0 does not mean
// reverse play.
double CupReplayBridgeChoreoDirector::normalize_speed_scale(double x) { return std::isfinite(x) && x > 0.0 ? x : 1.0; }

double CupReplayBridgeChoreoDirector::normalize_fixed_frame_ms(double x) {
    // Here the fallback is 0.0, unlike the speed scale's 1.0; a positive step such as 8.3333 is
    // kept as it is.
    return std::isfinite(x) && x > 0.0 ? x : 0.0;
}

double CupReplayBridgeChoreoDirector::clamp_possession_percent(double x) {
    // Infinity is caught here too, so it yields an even 50 and not the 100 that the upper limit
    // would give.
    if (!std::isfinite(x)) return 50.0;
    return x < 0.0 ? 0.0 : (x > 100.0 ? 100.0 : x);
}

double CupReplayBridgeChoreoDirector::apply_choreo_ease(double t, std::string_view ease) {
    // Progress is limited to 0..1 before any curve is applied. Positive infinity takes this first
    // branch and becomes 0, not 1.
    if (!std::isfinite(t) || t < 0.0)
        t = 0.0;
    else if (t > 1.0)
        t = 1.0;
    // Starts fast and slows towards the end: 0.5 gives 1 - 0.5 * 0.5 = 0.75.
    if (ease == "out") return 1.0 - (1.0 - t) * (1.0 - t);
    // Slow at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625.
    if (ease == "smooth") return t * t * (3.0 - 2.0 * t);
    // "linear" and unrecognised ease names both leave the limited progress unchanged.
    return t;
}

double CupReplayBridgeChoreoDirector::compute_choreo_phase_duration(bool disabled, bool explicit_duration,
                                                                    double explicit_sec, std::int32_t start_frame,
                                                                    std::int32_t end_frame, std::int32_t fps,
                                                                    double speed) {
    // Disabling takes priority over an explicit duration and the frame range; the phase keeps a
    // tiny length above zero.
    if (disabled) return 0.0001;
    // An explicit duration ignores frames, fps and speed, so 2.4 stays 2.4 at any playback speed.
    // NaN is tested separately because `std::max(NaN, 0.0)` would return the NaN.
    if (explicit_duration) return std::isnan(explicit_sec) ? 0.0 : std::max(explicit_sec, 0.0);
    const double f = fps > 0 ? static_cast<double>(fps) : 30.0;
    // Both frames are widened before the subtraction, so distant values cannot overflow the 32-bit
    // range.
    double d = (static_cast<double>(end_frame) - static_cast<double>(start_frame)) / f;
    // An empty or reversed frame range gets the minimum of 0.05 seconds. The floor comes before
    // the speed division, so a fast phase can end up shorter: 0.05 at speed 2 gives 0.025.
    if (!(d >= 0.05)) d = 0.05;
    const double magnitude = std::fabs(speed);
    // Only the size of the speed matters, not its sign. Frames 10 to 40 at 30 fps last 1 second,
    // and a speed of -2.0 makes that 0.5. A speed too close to zero, or a non-finite one, leaves
    // the duration undivided.
    return std::isfinite(magnitude) && magnitude > 0.0001 ? d / magnitude : d;
}

bool CupReplayBridgeChoreoDirector::is_choreo_ball_attached(std::string_view mode) {
    // The loose modes are listed, not the attached ones, so any other word, even an unknown one,
    // counts as attached.
    return !(mode.empty() || mode == "free" || mode == "ground");
}

std::string CupReplayBridgeChoreoDirector::resolve_choreo_element_kind(std::string_view kind,
                                                                       std::string_view element_id) {
    // A recognised kind wins over whatever the id says; an empty or unknown kind falls through to
    // the id's prefix.
    if (kind == "ball" || kind == "prop" || kind == "player") return std::string(kind);
    if (element_id.starts_with("player")) return "player";
    if (element_id.starts_with("ball")) return "ball";
    // Ids with neither prefix are props: "cone_1" with an empty kind ends here. The prefix match
    // is case-sensitive, so "Ball" does too.
    return "prop";
}

double CupReplayBridgeChoreoDirector::clamp_choreo_player_y(double y) {
    // Only the lower side is limited: -2.5 becomes -1.2, while 0.9 is kept. Non-finite heights
    // become 0.0, not the lower limit.
    return std::isfinite(y) ? std::max(y, -1.2) : 0.0;
}

// The first source present wins, in the order local storage, server, builtin, so having all three
// gives "localStorage".
std::string CupReplayBridgeChoreoDirector::resolve_choreo_def_source(bool local_storage, bool server, bool builtin) {
    if (local_storage) return "localStorage";
    if (server) return "server";
    if (builtin) return "builtin";
    return "none";
}

std::int32_t CupReplayBridgeChoreoDirector::cycle_cup_team_count() {
    // Normalising first guarantees that the lookup gets a listed size.
    const std::size_t i = cup_size_index(normalize_cup_team_count(config.cup_team_count));
    const std::int32_t next = kCupTeamCounts[(i + 1) % std::size(kCupTeamCounts)];
    config.cup_team_count = next;
    // The selection is lowered but not raised. Going from 32 to 4 cuts 28 selected teams to 4;
    // going from 8 to 16 leaves 8 selected, and the cup summary then reports the setup as not
    // ready.
    config.selected_team_count = std::min(config.selected_team_count, next);
    return next;
}

std::int32_t CupReplayBridgeChoreoDirector::advance_restart_cut_style() {
    // The stored style ends up in 0..2 even if it was outside before: 7 reduces to 1 and becomes
    // 2.
    config.restart_cut_style = next_restart_cut_style(config.restart_cut_style);
    return config.restart_cut_style;
}

bool CupReplayBridgeChoreoDirector::toggle_choreo_left_foot_mirror() {
    // Only the flag changes; the stored move side keeps its sign, and the mirror is applied when
    // the choreography summary is built.
    config.choreo_left_foot_mirror = !config.choreo_left_foot_mirror;
    return config.choreo_left_foot_mirror;
}

CrbcCupSetupSummary CupReplayBridgeChoreoDirector::active_cup_summary() const {
    const CupReplayBridgeChoreoConfig& c = config;
    CrbcCupSetupSummary s;
    const std::int32_t n = normalize_cup_team_count(c.cup_team_count);
    const std::int32_t h = normalize_cup_human_count(c.human_player_count);
    const std::int32_t g = normalize_cup_human_count(c.max_gamepad_count);
    s.normalized_team_count = n;
    // Each human needs a gamepad, so the smaller count decides. Four humans with two gamepads
    // gives 2 and raises the notice below.
    s.effective_human_count = std::min(g, h);
    s.controller_limit_notice = g < h;
    // This relies on the sizes doubling along the table: 32 is at index 3, giving 5 rounds of 16,
    // 8, 4, 2 and 1 matches.
    s.round_count = static_cast<std::int32_t>(cup_size_index(n)) + 2;  // 4 teams play two rounds
    s.first_round_matches = n / 2;
    s.opening_round_label = cup_round_label(n / 2);
    // Zero marks a format without league weeks. The count is already normalised, so the formula
    // needs no fallback.
    s.league_weeks = c.competition_format == "league" ? 2 * n - 2 : 0;
    s.star_rating = compute_cup_star_rating(clamp_cup_rating(c.p1_team_rating));
    // The selection must match the cup size exactly, while the available pool may be larger: 8
    // selected of 12 available is ready for an 8-team cup, but 28 selected is not for 32.
    s.setup_ready = c.selected_team_count == n && c.available_team_count >= n;
    return s;
}

CrbcReplaySummary CupReplayBridgeChoreoDirector::active_replay_summary() const {
    const CupReplayBridgeChoreoConfig& c = config;
    CrbcReplaySummary s;
    s.stinger_enabled = restart_stinger_enabled(c.stinger_mode);
    s.wants_curtain = restart_wants_curtain(c.stinger_mode, c.restart_transition_enabled, c.position_stop_curtain);
    s.transition_kind = restart_transition_kind(c.stinger_mode, c.restart_transition_enabled, c.position_stop_curtain);
    // The enable setting gates both triggers; with it off, neither a request nor event code 6
    // starts a replay.
    s.foul_replay_triggered = c.foul_replay_enabled && (c.foul_replay_requested || c.foul_event_code == 6);
    s.halftime_suppressed =
        halftime_card_suppressed(c.halftime_overridable_suppress, c.halftime_qa_override, c.halftime_suppress_flag_1,
                                 c.halftime_suppress_flag_2, c.halftime_suppress_flag_3, c.halftime_suppress_count);
    // Uses the suppression result computed just above, so this line must stay after it.
    s.halftime_active = c.halftime_card_enabled && !s.halftime_suppressed;
    s.next_cut_style = next_restart_cut_style(c.restart_cut_style);
    s.clamped_banner_ms = clamp_banner_duration_ms(c.banner_duration_ms);
    return s;
}

CrbcBridgeSummary CupReplayBridgeChoreoDirector::active_bridge_summary() const {
    const CupReplayBridgeChoreoConfig& c = config;
    CrbcBridgeSummary s;
    // Needs the lockstep lock on as well as a request and an authorisation, and a block overrides
    // all three.
    s.can_activate_online_career =
        c.online_lockstep_lock && c.online_career_requested && c.online_career_authorised && !c.online_career_blocked;
    // Either lock stops gameplay changes, but only the lockstep lock stops lab profile changes.
    // With just the FL authority lock set, this is false and the next flag is true.
    s.gameplay_mutations_allowed = !c.online_lockstep_lock && !c.fl_authority_lock;
    s.lab_profile_mutations_allowed = !c.online_lockstep_lock;
    // The preview bypass switches tuning off in the result without clearing the stored active
    // flag.
    s.effective_joint_tuning = c.joint_tuning_active && !c.tuning_preview_bypass;
    s.normalized_sliding_version = normalize_sliding_tackle_version(c.sliding_tackle_version);
    s.normalized_speed_scale = normalize_speed_scale(c.engine_speed_scale);
    s.normalized_fixed_frame_ms = normalize_fixed_frame_ms(c.fixed_frame_ms);
    s.local_seat_hud_active = c.local_seat_hud_enabled && c.local_multi_seat;
    s.pitch_cursor_single_seat = !c.local_multi_seat;
    s.clamped_possession_pct = clamp_possession_percent(c.possession_percent);
    // Zero is valid for both values; a negative draw count or seed, such as the third preset's -1,
    // makes the audit invalid.
    s.rng_audit_valid = c.rng_draw_count >= 0 && c.rng_seed >= 0;
    return s;
}

ChoreoRunnerSummary CupReplayBridgeChoreoDirector::active_choreo_summary() const {
    const CupReplayBridgeChoreoConfig& c = config;
    ChoreoRunnerSummary s;
    s.phase_duration_sec =
        compute_choreo_phase_duration(c.choreo_phase_disabled, c.choreo_explicit_duration, c.choreo_duration_sec,
                                      c.choreo_start_frame, c.choreo_end_frame, c.choreo_fps, c.choreo_playback_speed);
    s.eased_progress = apply_choreo_ease(c.choreo_progress, c.choreo_ease);
    s.ball_attached = is_choreo_ball_attached(c.choreo_ball_mode);
    s.resolved_element_kind = resolve_choreo_element_kind(c.choreo_element_kind, c.choreo_element_id);
    s.clamped_player_y = clamp_choreo_player_y(c.choreo_player_y);
    // The mirror flips the sideways sign: 0.8 becomes -0.8 and -0.4 becomes 0.4. `config` keeps
    // the unmirrored value, so repeated calls do not flip it back.
    s.mirrored_move_side = c.choreo_left_foot_mirror ? -c.choreo_move_side : c.choreo_move_side;
    s.def_source = resolve_choreo_def_source(c.choreo_def_local_storage, c.choreo_def_server, c.choreo_def_builtin);
    return s;
}

}  // namespace quor::jov
