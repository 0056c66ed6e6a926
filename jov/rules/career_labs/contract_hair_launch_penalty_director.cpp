/*
 * Turns one open settings record into four computed summaries (contract, hair, launch and
 * penalty), then into an audit document and a preview scene. The static helpers hold the single
 * rules and limits, and the const summary methods combine them afresh from the config on each
 * call, so nothing is cached and an edit shows at the next call. Three methods here change the
 * config: the wage bump, the added hair part and the recorded kick. The settings may hold
 * out-of-range numbers, so clamping and saturation happen where a value is used.
 */
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/presentation_labs/lab_preview_box.h"

namespace quor::jov {
namespace {


// Rows in button order; the first is the default (the record's own default values).
const std::array<ContractHairLaunchPenaltyConfig, 4>& chlp_presets() {
    // The rows are filled by position, so their values must follow the member order of the three
    // config structs. Inserting or swapping members of like type would shift values without a
    // compile error. In the second row 27, 81 and 420000 are age, overall and market value. The
    // row order also matches the preset id list in the config header.
    static const std::array<ContractHairLaunchPenaltyConfig, 4> rows{{
        ContractHairLaunchPenaltyConfig{},
        ContractHairLaunchPenaltyConfig{"contract-rejected-hair-strip-versus-blocked", 27, 81, 420000, false, 1.04, 0.75, 0.52, 1.02,
                   300000, 350000, 6200, 20000, 2, "rotation",
                   HairEditorConfig{"short", "strip", 36, 1.76, 160.0, 0.65, 8},
                   LaunchRouteConfig{"#game?mode=versus", true, "none", false, false, "versus", "keyboard-left",
                                         "none", false},
                   "en", "kick", 4, 1, 3, 3, false, 0.1, 0.05, 0.15, 0.1, 0.75, false},
        ContractHairLaunchPenaltyConfig{"contract-review-online-live-sudden-death", 21, 78, 320000, false, 1.02, 0.6, 0.58, 0.96, 650000,
                   320000, 7400, 42000, 3, "important",
                   HairEditorConfig{"short", "sphere", 48, 1.35, 40.0, 1.8, 12},
                   LaunchRouteConfig{"#game?online=1", true, "none", true, false, "free", "keyboard-left",
                                         "keyboard-right", false},
                   "es", "save", 5, 5, 5, 5, true, -0.68, -0.32, -0.58, -0.22, 0.65, false},
        ContractHairLaunchPenaltyConfig{"free-agent-hair-clear-route-recover-watch-only", 34, 70, 180000, true, 0.96, 0.4, 0.48, 0.0,
                   250000, 0, 3600, 22000, 1, "rotation",
                   HairEditorConfig{"bald", "erase", 6, 1.88, 18.0, -0.8, 0},
                   LaunchRouteConfig{"#game?draft=match-42", false, "none", false, false, "free", "none", "none",
                                         false},
                   "zh", "save", 3, 3, 4, 3, false, 1.12, -0.15, 0.0, 0.5, 0.4, true},
    }};
    // The array is a function-local static, built on the first call, so the reference and the span
    // taken from it stay valid afterwards.
    return rows;
}

// Ranks the roles so that a promise can be compared with an expectation by subtraction. An unknown
// or empty role ranks 0, the same as "prospect".
int chlp_role_level(std::string_view role) {
    if (role == "star") return 3;
    if (role == "important") return 2;
    if (role == "rotation") return 1;
    return 0;
}

// An empty string and "none" both mean that nobody sits there; any other text counts as a player.
bool chlp_seat_occupied(std::string_view input) { return !input.empty() && input != "none"; }

// substr shortens the count when the text is shorter than the prefix, so a short or empty text
// compares unequal instead of reading past its end.
bool chlp_starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Limits before adding, so the result never exceeds 20 and the largest int32 cannot overflow: 19
// gives 20, and 20 or 500 also give 20. There is no lower limit.
std::int32_t chlp_count_up(std::int32_t count) { return std::min(count, 19) + 1; }

}  // namespace

std::span<const ContractHairLaunchPenaltyConfig> ContractHairLaunchPenaltyDirector::preset_rows() {
    return chlp_presets();
}

std::int32_t ContractHairLaunchPenaltyDirector::round_money_10(double amount) {
    // NaN, infinities, zero and negative amounts all become 0, so callers that divide by the
    // result must guard against zero.
    if (!std::isfinite(amount) || !(amount > 0.0)) return 0;
    // std::round takes halves away from zero, so 125 becomes 130 and 11822.3 becomes 11820.
    const double tens = std::round(amount / 10.0) * 10.0;
    // Tested before the cast, because converting a double outside the int32 range is undefined
    // behaviour.
    if (tens >= 2147483640.0) return 2147483640;  // the largest multiple of ten in int32
    return static_cast<std::int32_t>(tens);
}

// Any role outside the first three, including an unknown one, gets the lowest share, in line with
// the level 0 of the role ranking.
std::int32_t ContractHairLaunchPenaltyDirector::role_minutes_percent(std::string_view role) {
    if (role == "star") return 86;
    if (role == "important") return 72;
    if (role == "rotation") return 48;
    return 24;
}

// Each limit belongs to the higher role: 85 is already "star", 84 is "important", and 66 is
// "prospect".
std::string ContractHairLaunchPenaltyDirector::expected_role_for_overall(std::int32_t overall) {
    if (overall >= 85) return "star";
    if (overall >= 76) return "important";
    if (overall >= 67) return "rotation";
    return "prospect";
}

// The steps are 4 years up to age 22, 3 for 23 to 29, 2 for 30 to 33 and 1 from 34. These cut-offs
// differ from those of the wage's age factor, so they cannot be merged.
std::int32_t ContractHairLaunchPenaltyDirector::preferred_duration_for_age(std::int32_t age) {
    if (age < 23) return 4;
    if (age <= 29) return 3;
    if (age <= 33) return 2;
    return 1;
}

double ContractHairLaunchPenaltyDirector::hair_brush_to_meters(std::int32_t pixels) {
    // The clamp bounds the result to 0.0108..0.0864 m, which lies inside the 0.01..0.09 band the
    // audit tests. Widening it must go together with that test. A brush of 18 gives 0.0324 m.
    return static_cast<double>(std::clamp(pixels, 6, 48)) * 0.0018;
}

bool ContractHairLaunchPenaltyDirector::hair_uv_stroke_continuous(double jump) {
    // Zero is continuous and the upper limit itself is not. The second preset's jump of 160
    // therefore breaks the stroke, while 40 keeps it.
    return std::isfinite(jump) && jump >= 0.0 && jump < 122.88;
}

bool ContractHairLaunchPenaltyDirector::hair_head_hit_valid(double height) {
    // The limit is exclusive: 1.5 is already invalid, as is the third preset's 1.35.
    return std::isfinite(height) && height > 1.5;
}

double ContractHairLaunchPenaltyDirector::hair_clamp_cam_pitch(double pitch) {
    // Clamping would let a NaN through, so non-finite input goes to the record's default pitch
    // first. An infinity also becomes 0.04 and not the nearest limit, while a finite 1.8 becomes
    // 1.3.
    if (!std::isfinite(pitch)) return 0.04;
    return std::clamp(pitch, -0.5, 1.3);
}

bool ContractHairLaunchPenaltyDirector::hair_tool_is_shape(std::string_view tool) {
    // The remaining tools of the page's list, "paint", "erase", "strip" and "removePart", give
    // false, and so does an unknown name.
    return tool == "box" || tool == "cone" || tool == "disc" || tool == "sphere" || tool == "cylinder";
}

bool ContractHairLaunchPenaltyDirector::is_jov_match_route(std::string_view route) {
    // The route must end after the name or go on with a question mark. A bare prefix test would
    // also accept "#gameover".
    return route == "#game" || chlp_starts_with(route, "#game?") || route == "#training" ||
           chlp_starts_with(route, "#training?");
}

std::string ContractHairLaunchPenaltyDirector::resolve_keyboard_share(std::string_view home_input,
                                                                      std::string_view away_input) {
    // Only the "keyboard-" prefix counts, not the part after it, so two seats with the same
    // keyboard half still give "split".
    const int keyboards = (chlp_starts_with(home_input, "keyboard-") ? 1 : 0) +
                          (chlp_starts_with(away_input, "keyboard-") ? 1 : 0);
    return keyboards == 2 ? "split" : (keyboards == 1 ? "full" : "none");
}

// The edge at exactly 1.0 is still on target, and one coordinate outside is enough: the fourth
// preset's x of 1.12 misses although its y is -0.15.
bool ContractHairLaunchPenaltyDirector::penalty_shot_missed(double shot_x, double shot_y) {
    // std::fmax ignores a NaN argument, so the other coordinate decides.
    return std::fmax(std::fabs(shot_x), std::fabs(shot_y)) > 1.0;
}

double ContractHairLaunchPenaltyDirector::penalty_keeper_distance(double shot_x, double shot_y, double keeper_x,
                                                                  double keeper_y) {
    // Vertical distance weighs 0.88 of horizontal. For the default preset dx is 1.5 and dy is
    // -0.55 * 0.88 = -0.484, which gives about 1.576.
    return std::hypot(shot_x - keeper_x, (shot_y - keeper_y) * 0.88);
}

double ContractHairLaunchPenaltyDirector::penalty_player_kick_save_threshold(double shot_x, double shot_y,
                                                                             double keeper_skill) {
    // The bonus needs both conditions, a y above -0.2 and an x within 0.27 of the centre. The
    // second preset's shot at (0.1, 0.05) gets it, so with skill 0.75 the threshold is 0.13 + 0.31
    // + 0.135 = 0.575.
    const double central = shot_y > -0.2 && std::fabs(shot_x) < 0.27 ? 0.13 : 0.0;
    // Skill counts only within 0..1, so this part stays between 0.31 and 0.49 for any numeric
    // skill.
    const double skill = keeper_skill < 0.0 ? 0.31 : 0.31 + 0.18 * std::min(keeper_skill, 1.0);
    return central + skill;
}

bool ContractHairLaunchPenaltyDirector::penalty_enters_sudden_death(std::int32_t player_score,
                                                                    std::int32_t opponent_score,
                                                                    std::int32_t player_kicks,
                                                                    std::int32_t opponent_kicks) {
    // Both sides need at least five kicks and level scores; five against four is still regular
    // play.
    return player_kicks > 4 && opponent_kicks > 4 && player_score == opponent_score;
}

bool ContractHairLaunchPenaltyDirector::penalty_should_finish(std::int32_t ps, std::int32_t os, std::int32_t pk,
                                                              std::int32_t ok, bool sudden_death) {
    // In sudden death a lead only counts once both sides have kicked equally often, so the second
    // kicker can always answer.
    if (sudden_death) return ps != os && pk == ok;
    // Widened to 64 bits because the scores and kicks are raw settings, and adding the kicks left
    // could overflow int32.
    const std::int64_t p = ps, o = os;
    // A side wins early when its lead exceeds the kicks the other has left of five; max keeps that
    // number from going below zero. At 3 to 0 with the opponent on three kicks, 3 > 0 + 2 ends it,
    // while the default 2 to 1 with two opponent kicks goes on. After five each, any difference
    // decides.
    return p > o + std::max<std::int64_t>(5 - static_cast<std::int64_t>(ok), 0) ||
           o > p + std::max<std::int64_t>(5 - static_cast<std::int64_t>(pk), 0) || (pk > 4 && ok > 4 && ps != os);
}

std::int32_t ContractHairLaunchPenaltyDirector::penalty_sudden_death_round(std::int32_t kicks, std::string_view role) {
    // Computed in 64 bits so that the largest kick count cannot overflow, then floored at 1, so
    // the regular phase also reports round 1. Seven kicks with the role "kick" give 7 + 1 - 5 = 3.
    const std::int64_t round = static_cast<std::int64_t>(kicks) + (role == "kick" ? 1 : 0) - 5;
    return saturate_i32(std::max<std::int64_t>(round, 1));
}

std::int32_t ContractHairLaunchPenaltyDirector::bump_contract_wage_10pct() {
    // The floor of 100 comes before the increase, so a zero or negative wage becomes 110 instead
    // of sticking at zero. A wage of 14000 becomes 15400.
    const std::int32_t bumped = round_money_10(static_cast<double>(std::max(config.weekly_wage, 100)) * 1.1);
    // The upper limit holds the stored wage: 500000 would rise to 550000 and is put back to
    // 500000.
    config.weekly_wage = std::clamp(bumped, 100, 500000);
    return config.weekly_wage;
}

std::int32_t ContractHairLaunchPenaltyDirector::add_hair_part_at_crown() {
    // Limited before the increment, so the count tops out at 64 and cannot overflow.
    config.hair.part_count = std::min(config.hair.part_count, 63) + 1;
    return config.hair.part_count;
}

bool ContractHairLaunchPenaltyDirector::record_penalty_kick(bool scored) {
    // The role decides whose kick this is and is then flipped, so successive calls alternate
    // between the sides. Any text other than "kick" is treated as "save".
    if (config.penalty_role == "kick") {
        config.player_kicks = chlp_count_up(config.player_kicks);
        if (scored) config.player_score = chlp_count_up(config.player_score);
        config.penalty_role = "save";
    } else {
        config.opponent_kicks = chlp_count_up(config.opponent_kicks);
        if (scored) config.opponent_score = chlp_count_up(config.opponent_score);
        config.penalty_role = "kick";
    }
    // Checked after the counters have moved, and only ever set here. The latch has to outlast the
    // tie: when the first kicker then scores for 6 to 5, the regular rule would end the shoot-out
    // at once, while the latched rule waits for the reply.
    if (!config.sudden_death && config.player_score == config.opponent_score && config.player_kicks >= 5 &&
        config.opponent_kicks >= 5)
        config.sudden_death = true;
    return true;
}

ContractHairLaunchPenaltyContractSummary ContractHairLaunchPenaltyDirector::active_contract_summary() const {
    const ContractHairLaunchPenaltyConfig& c = config;
    ContractHairLaunchPenaltyContractSummary s;
    s.preferred_duration = preferred_duration_for_age(c.age);
    s.expected_role = expected_role_for_overall(c.overall);
    // Factor 1.08 up to age 23, 1.0 from 24 to 32 and 0.82 from 33.
    const double age_factor = c.age < 24 ? 1.08 : (c.age <= 32 ? 1.0 : 0.82);
    // The yearly market value spread over 52 weeks, with a floor of 90 so that a player valued at
    // zero or less still asks for a wage.
    const double base = std::max(static_cast<double>(c.market_value) / 52.0, 90.0);
    // For the default preset the base is 9615.38 and the overall factor 86 / 210 + 0.82 = 1.2295,
    // so the request is 11822.3, rounded to 11820.
    s.requested_wage =
        round_money_10(((base * (static_cast<double>(c.overall) / 210.0 + 0.82)) * age_factor) * c.demand_factor);
    // Built on the rounded wage, so the wage must be set first. With a money priority of 0.55 it
    // is 6.2 * 11820 = 73284, rounded to 73280.
    s.requested_signing_bonus = round_money_10((c.money_priority * 4.0 + 4.0) * s.requested_wage);
    // The sums saturate at the int32 limits, so a huge offer stays huge and fails the budget test
    // below instead of wrapping to a negative cost.
    s.immediate_cost = add_sat_i32(c.signing_bonus_offer, c.transfer_fee_offer);
    s.first_year_commitment = add_sat_i32(mul_sat_i32(c.weekly_wage, 52), s.immediate_cost);
    s.promised_minutes_pct = role_minutes_percent(c.squad_role);
    // Each level above or below the expected role moves the fit by 0.12. One level short gives
    // 0.88, two give 0.76 and three give 0.64; only the last falls under the 0.7 rejection limit
    // below.
    const double role_fit = std::clamp(
        1.0 + 0.12 * static_cast<double>(chlp_role_level(c.squad_role) - chlp_role_level(s.expected_role)), 0.62,
        1.18);
    // The request can be 0 after rounding, so the divisor is at least 1. The cap of 1.35 keeps an
    // extreme wage from outweighing every other term of the score.
    const double wage_ratio =
        std::clamp(static_cast<double>(c.weekly_wage) / static_cast<double>(std::max(s.requested_wage, 1)), 0.0, 1.35);
    const double bonus_ratio = std::clamp(
        static_cast<double>(c.signing_bonus_offer) / static_cast<double>(std::max(s.requested_signing_bonus, 1)), 0.0,
        1.35);
    // Each year away from the preferred length costs 0.055, whether the offer is longer or
    // shorter, down to 0.72.
    const double duration_fit =
        std::clamp(1.0 - 0.055 * std::fabs(static_cast<double>(c.duration_years) - s.preferred_duration), 0.72, 1.04);
    const double fee_ratio =
        static_cast<double>(c.transfer_fee_offer) / static_cast<double>(std::max(c.market_value, 1));
    // The priorities raise the weight of their own terms. The default preset adds up to about
    // 0.1415 + 0.6076 + 0.26 + 0.08 + 0.06 = 1.149.
    double score = (0.1 + 0.04 * c.money_priority) * bonus_ratio;
    score += (0.48 + 0.06 * c.money_priority) * wage_ratio;
    score += (0.23 + 0.05 * c.role_priority) * role_fit;
    score += 0.08 * duration_fit;
    score += 0.06 * c.demand_factor;
    s.acceptance_score = score;
    // A demand factor of 1.0 leaves the threshold at 0.99; the third preset's 1.02 lifts it to
    // 1.001.
    s.acceptance_threshold = 0.99 + 0.55 * (c.demand_factor - 1.0);
    // The first match wins, so the rejections must precede the milder "review". A fee up to 0.08
    // under the minimum ratio is only reviewed, and a free agent skips both fee tests. The second
    // preset fails at once, as 370000 exceeds its budget of 300000. The third scores about 0.969
    // against 1.001, within the 0.12 margin, and ends in "review".
    if (s.immediate_cost > c.budget)
        s.decision = "rejected";
    else if (!c.free_agent && fee_ratio < c.min_fee_ratio - 0.08)
        s.decision = "rejected";
    else if (wage_ratio < 0.76 || role_fit < 0.7)
        s.decision = "rejected";
    else if (score < s.acceptance_threshold - 0.12)
        s.decision = "rejected";
    else if (!c.free_agent && fee_ratio < c.min_fee_ratio)
        s.decision = "review";
    else
        s.decision = score >= s.acceptance_threshold ? "accepted" : "review";
    return s;
}

HairSummary ContractHairLaunchPenaltyDirector::active_hair_summary() const {
    HairSummary s;
    // Works on limited copies: an oversized brush or pitch is corrected in the summary, while the
    // config keeps what it was given.
    s.part_size_m = hair_brush_to_meters(config.hair.brush_px);
    s.is_shape_tool = hair_tool_is_shape(config.hair.active_tool);
    s.head_hit_valid = hair_head_hit_valid(config.hair.head_hit_height);
    s.uv_stroke_continuous = hair_uv_stroke_continuous(config.hair.uv_stroke_jump);
    s.clamped_cam_pitch = hair_clamp_cam_pitch(config.hair.cam_pitch);
    return s;
}

LaunchRouteSummary ContractHairLaunchPenaltyDirector::active_launch_summary() const {
    const LaunchRouteConfig& l = config.launch;
    LaunchRouteSummary s;
    s.jov_match_route = is_jov_match_route(l.route);
    // A match that was not handed off is recovered from its route first, and only then falls to a
    // native lab or the menu. After a hand-off the order is native lab, online career, FL
    // authority, plain match. The fourth preset has a "#game?" route without a hand-off and gives
    // "recover-route".
    if (!l.match_handed_off)
        s.launch_branch = s.jov_match_route ? "recover-route" : (l.native_lab == "none" ? "fallback-menu" : "native-lab");
    else if (l.native_lab != "none")
        s.launch_branch = "native-lab";
    else if (l.online_career_live)
        s.launch_branch = "online-career-live";
    else if (l.fl_authority)
        s.launch_branch = "fl-authority";
    else
        s.launch_branch = "handed-off-match";
    const bool home = chlp_seat_occupied(l.home_seat_input), away = chlp_seat_occupied(l.away_seat_input);
    s.side_select_allowed = (l.side_select_mode == "free" || l.side_select_mode == "versus") &&
                            !l.online_career_live && !l.fl_authority && !l.side_select_locked;
    // Only "versus" insists on two occupied seats. The second preset leaves the away seat at
    // "none" and is blocked; "free" with both seats empty becomes watch-only instead.
    s.seat_plan_blocked = l.side_select_mode == "versus" && !(home && away);
    s.watch_only = l.side_select_mode == "free" && !home && !away;
    s.local_multiplayer = home && away;
    s.keyboard_share = resolve_keyboard_share(l.home_seat_input, l.away_seat_input);
    s.hair_editor_hidden = l.online_career_live || l.fl_authority;
    return s;
}

PenaltySummary ContractHairLaunchPenaltyDirector::active_penalty_summary() const {
    const ContractHairLaunchPenaltyConfig& c = config;
    PenaltySummary s;
    s.shot_missed = penalty_shot_missed(c.shot_x, c.shot_y);
    s.keeper_distance = penalty_keeper_distance(c.shot_x, c.shot_y, c.keeper_x, c.keeper_y);
    // When the player saves, the reach is one of two fixed values and the keeper skill plays no
    // part; the skill formula serves only the player's own kicks.
    s.save_reach = c.penalty_role == "save" ? (c.short_save_reach ? 0.2 : 0.43)
                                            : penalty_player_kick_save_threshold(c.shot_x, c.shot_y, c.keeper_skill);
    // Joins the stored latch with the live rule, so a config edited straight to five kicks each at
    // level scores shows sudden death before any kick has been recorded.
    s.sudden_death_active =
        c.sudden_death || penalty_enters_sudden_death(c.player_score, c.opponent_score, c.player_kicks, c.opponent_kicks);
    s.sudden_death_round = penalty_sudden_death_round(c.opponent_kicks, c.penalty_role);
    // Takes the latch, not the joined flag above. The two can differ only at level scores, where
    // neither finishing rule ends the shoot-out.
    s.shootout_finished =
        penalty_should_finish(c.player_score, c.opponent_score, c.player_kicks, c.opponent_kicks, c.sudden_death);
    return s;
}

ContractHairLaunchPenaltyAuditReport ContractHairLaunchPenaltyDirector::run_audit() const {
    ContractHairLaunchPenaltyAuditReport r;
    r.preset_id = config.preset_id;
    r.contract = active_contract_summary();
    r.hair = active_hair_summary();
    r.launch = active_launch_summary();
    r.penalty = active_penalty_summary();
    // Tests that results are present and in range, not that they are favourable: a rejected
    // contract or a blocked seat plan still passes.
    r.all_checks_passed = !r.contract.decision.empty() && !r.contract.expected_role.empty() &&
                          r.hair.part_size_m >= 0.01 && r.hair.part_size_m <= 0.09 && !r.launch.launch_branch.empty() &&
                          !r.launch.keyboard_share.empty() && r.penalty.save_reach > 0.0 &&
                          r.penalty.sudden_death_round > 0;
    return r;
}

std::string ContractHairLaunchPenaltyDirector::run_audit_json() const {
    // One audit run feeds all the sections, so they describe the same state of the config.
    const ContractHairLaunchPenaltyAuditReport r = run_audit();
    nlohmann::json contract = nlohmann::json::object(), hair = nlohmann::json::object(),
                   launch = nlohmann::json::object(), penalty = nlohmann::json::object();
    put_fields(kContractHairLaunchPenaltyContractFields, r.contract, contract);
    put_fields(kContractHairLaunchPenaltyHairFields, r.hair, hair);
    // These four are echoed raw from the config, so "brushPx" may lie outside 6..48 although the
    // part size beside it was computed from the clamped value.
    hair["activeTool"] = config.hair.active_tool;
    hair["baseMode"] = config.hair.base_mode;
    hair["brushPx"] = config.hair.brush_px;
    hair["partCount"] = config.hair.part_count;
    put_fields(kContractHairLaunchPenaltyLaunchFields, r.launch, launch);
    put_fields(kContractHairLaunchPenaltyPenaltyFields, r.penalty, penalty);
    penalty["locale"] = config.locale;
    penalty["opponentScore"] = config.opponent_score;
    penalty["playerScore"] = config.player_score;
    penalty["role"] = config.penalty_role;
    // A non-finite score or distance (from edited doubles) is written as 0.0.
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"contract", std::move(contract)},
        {"format", r.format},
        {"hair", std::move(hair)},
        {"launch", std::move(launch)},
        {"penalty", std::move(penalty)},
        {"presetId", r.preset_id},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"wave", r.wave},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

StagingPlan ContractHairLaunchPenaltyDirector::staging_plan() const {
    StagingPlan plan;
    // Queued ahead of the boxes, which are added below under the same tag.
    plan.clear_tag(kSceneTag);
    const ContractHairLaunchPenaltyConfig& c = config;
    const ContractHairLaunchPenaltyContractSummary contract = active_contract_summary();
    const LaunchRouteSummary launch = active_launch_summary();
    const PenaltySummary penalty = active_penalty_summary();
    const bool head_ok = hair_head_hit_valid(c.hair.head_hit_height);
    const bool stroke_ok = hair_uv_stroke_continuous(c.hair.uv_stroke_jump);
    // The clamped brush size keeps the orb between about 0.65 and 1.71; the default brush of 18
    // gives 0.9536.
    const float orb = static_cast<float>(0.5 + 14.0 * hair_brush_to_meters(c.hair.brush_px));
    const bool home_lit = c.launch.home_seat_input != "none";
    const bool away_lit = c.launch.away_seat_input != "none";
    struct Box {
        LabPreviewBox box;
        float factor;
    };
    // Any decision other than "accepted" or "review" falls to the red colour, so a new decision
    // word would look like a rejection until it gets a case here and in the factor below.
    const Rgb verdict = contract.decision == "accepted" ? Rgb{0.18f, 0.94f, 0.56f}
                        : contract.decision == "review" ? Rgb{0.96f, 0.72f, 0.18f}
                                                        : Rgb{0.98f, 0.22f, 0.24f};
    const float verdict_factor = contract.decision == "accepted" || contract.decision == "review" ? 1.5f : 1.6f;
    // Positions that follow settings use them unclamped, so a missed shot is drawn outside the
    // frame. The target's height subtracts shot_y, so a negative y lies higher: the default (0.72,
    // -0.45) lands at x 6.992 and height 1.52. The keeper box follows only keeper_x, at a fixed
    // height.
    const Box boxes[] = {
        {{"ChlpShowcasePlinth", {0.0, 0.05, 0.0}, {17.5f, 0.1f, 9.5f}, {0.08f, 0.12f, 0.18f}, false}, 0.0f},
        {{"ChlpContractDesk", {-6.2, 0.55, -2.0}, {2.2f, 0.9f, 1.3f}, {0.18f, 0.24f, 0.32f}, false}, 0.0f},
        {{"ChlpContractVerdictBeacon", {-6.2, 1.55, 1.8}, {1.1f, 1.5f, 1.1f}, verdict, true}, verdict_factor},
        {{"ChlpHairSculptHead", {-2.1, 1.35, -2.0}, {1.1f, 1.3f, 1.1f},
          head_ok ? Rgb{0.86f, 0.72f, 0.58f} : Rgb{0.95f, 0.3f, 0.25f}, !head_ok},
         1.4f},
        {{"ChlpHairPartOrb", {-2.1, 1.4, 1.8}, {orb, orb, orb},
          stroke_ok ? Rgb{0.42f, 0.92f, 0.58f} : Rgb{0.96f, 0.55f, 0.18f}, true},
         stroke_ok ? 1.4f : 1.5f},
        {{"ChlpLaunchRouteGate", {2.1, 1.3, -2.0}, {2.1f, 2.2f, 0.4f},
          launch.seat_plan_blocked ? Rgb{0.96f, 0.24f, 0.26f} : Rgb{0.22f, 0.84f, 0.96f}, true},
         launch.seat_plan_blocked ? 1.6f : 1.5f},
        {{"ChlpSeatHomePod", {1.2, 0.65, 1.8}, {0.9f, 1.0f, 0.9f},
          home_lit ? Rgb{0.2f, 0.92f, 0.62f} : Rgb{0.3f, 0.36f, 0.44f}, home_lit},
         1.4f},
        {{"ChlpSeatAwayPod", {3.0, 0.65, 1.8}, {0.9f, 1.0f, 0.9f},
          away_lit ? Rgb{0.94f, 0.72f, 0.22f} : Rgb{0.3f, 0.36f, 0.44f}, away_lit},
         1.4f},
        {{"ChlpPenaltyGoalFrame", {6.2, 1.3, -2.2}, {3.0f, 2.2f, 0.35f}, {0.92f, 0.96f, 0.94f}, false}, 0.0f},
        {{"ChlpPenaltyBallTarget", {6.2 + 1.1 * c.shot_x, 1.25 - 0.6 * c.shot_y, -1.6}, {0.55f, 0.55f, 0.55f},
          penalty.shot_missed ? Rgb{0.96f, 0.26f, 0.26f} : Rgb{0.24f, 0.96f, 0.64f}, true},
         penalty.shot_missed ? 1.6f : 1.5f},
        {{"ChlpPenaltyKeeperDive", {6.2 + 1.1 * c.keeper_x, 1.0, -1.2}, {0.8f, 1.4f, 0.4f}, {0.92f, 0.68f, 0.22f},
          false},
         0.0f},
        {{"ChlpPenaltySuddenDeathTotem", {6.2, 1.1, 2.4}, {1.3f, 1.6f, 0.8f},
          penalty.sudden_death_active ? Rgb{0.98f, 0.42f, 0.16f} : Rgb{0.22f, 0.36f, 0.48f},
          penalty.sudden_death_active},
         1.6f},
    };
    for (const Box& b : boxes) {
        add_lab_preview_box(plan, kSceneTag, b.box, b.factor);
    }
    return plan;
}

}  // namespace quor::jov
