/*
 * Computes the career lab's results from one mutable config record, inherited from the director
 * base. The static rules take plain values and touch no state; the four summary builders feed
 * config values through them, clamping or saturating numbers on the way out instead of correcting
 * the config. The audit, its JSON document and the scene preview are built from those summaries,
 * so bounds kept there hold in all three. Only the two actions here write single config fields,
 * and both test before they change anything. No results are cached, so each call reflects the
 * config as it stands.
 */
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"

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
const std::array<CareerTacticsFlTrainingConfig, 4>& ctft_presets() {
    // Built once on first use and kept for the life of the program, so spans and references to the
    // rows stay valid. Rows after the first are filled by position: the values must follow the
    // field order of the config struct. Many neighbouring fields share a type, so a field inserted
    // in the middle could shift values without a compile error.
    static const std::array<CareerTacticsFlTrainingConfig, 4> rows{{
        CareerTacticsFlTrainingConfig{},
        CareerTacticsFlTrainingConfig{std::string(kCareerTacticsPresetIds[1]), "#career-incoming-offers", 1, 4500000, 4500000, 0, 0, 0, 0, true,
                   "active", true, "none", "career-ambition", "tactics", "4-2-3-1", "4-3-3", false, true, 2, 0.012,
                   0x0C9246, 2, 2, true, true,
                   FootballLifeTrainingSessionConfig{"training", "dribbling", "free-practice", "target", true, "verification_pending", 120,
                               200, "", "", 512},
                   1, "knockout-cup", "appearances", "active", 50, 1800000, 18, false, 0, false},
        CareerTacticsFlTrainingConfig{std::string(kCareerTacticsPresetIds[2]), "#career-squad", 4, 2000000, 300000, 6, 20, 100000, 150000, false,
                   "premium-overdue", false, "formal_dispute", "broken-playing-time-promise", "lineup", "5-3-2",
                   "4-4-2", false, false, 1, 0.003, 0x1E293B, 3, 0, false, false,
                   FootballLifeTrainingSessionConfig{"first_1v1", "pace", "1v1", "1v1", true, "verification_rejected", 9000, 409,
                               "session_expired", "", 2400},
                   1, "continental-cup", "goals", "fulfilled", 80, 3200000, 62, true, 75, false},
        CareerTacticsFlTrainingConfig{std::string(kCareerTacticsPresetIds[3]), "#career-scouting", 3, 900000, 675000, 2, 25, 25000, 40000,
                   false, "lapsed", false, "independent_mediation", "unpaid-wages", "environment", "3-5-2", "4-3-3",
                   true, false, 2, 0.002, 0xF8FAFC, 0, 4, true, true,
                   FootballLifeTrainingSessionConfig{"weekly_objective", "stamina", "wing-right", "freekick", true,
                               "verification_unavailable", 2000, 429, "verification_daily_quota_exceeded", "offline",
                               128},
                   1, "invincible", "sell_on_profit", "due", 100, 0, 90, false, 0, true},
    }};
    return rows;
}

// Exact, case-sensitive match. An empty text matches nothing unless the list names it, so a blank
// error code falls through. The braced word list lives until the call ends, which is long enough
// because only a bool comes back.
bool ctft_one_of(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

}  // namespace

// The span views the static table, so callers may keep it.
std::span<const CareerTacticsFlTrainingConfig> CareerTacticsFlTrainingDirector::preset_rows() { return ctft_presets(); }

// Looks the default up by the id of row 0, so it takes the same path as choosing that preset.
bool CareerTacticsFlTrainingDirector::reset() { return apply_preset(ctft_presets()[0].preset_id); }

// Divides as double, so large amounts cannot overflow when scaled by 100. 600000 of 1200000 gives
// 50; 300000 of 2000000 gives 15 and is raised to 25. A negative payment also ends at 25.
std::int32_t CareerTacticsFlTrainingDirector::compute_upfront_percent(std::int32_t upfront, std::int32_t fee) {
    // Keeps the division from meeting zero and treats a missing or negative fee as fully paid up
    // front.
    if (fee <= 0) return 100;
    const double p = std::round(static_cast<double>(upfront) / static_cast<double>(fee) * 100.0);
    // The clamp comes before the cast because a tiny fee can give a percentage beyond the int32
    // range, and converting that would be undefined.
    return static_cast<std::int32_t>(std::clamp(p, 25.0, 100.0));
}

// Takes the round as given. The transfer summary applies the same test to its clamped round, and
// advance_negotiation_round tests the opposite, so the three must change together.
bool CareerTacticsFlTrainingDirector::can_counter_offer(std::int32_t round, bool release_clause_triggered) {
    return round < kCtftMaxNegotiationRound && !release_clause_triggered;
}

// Weighs red, green and blue by 299, 587 and 114 thousandths and picks dark ink above 154.
// 0xF5D020 gives 198.999 and gets dark ink; 0x0C9246 gives 97.27 and gets white. Exactly 154 still
// gets white.
std::string CareerTacticsFlTrainingDirector::resolve_shirt_text_hex(std::uint32_t rgb) {
    // Without this, the masks below would drop the high bits and read 0x1000000 as black instead
    // of white.
    const std::uint32_t c = std::min<std::uint32_t>(rgb, 0xFFFFFFu);
    const double r = static_cast<double>((c >> 16) & 0xFFu) * 299.0;
    const double g = static_cast<double>(((c >> 8) & 0xFFu) * 587u);
    const double b = static_cast<double>(c & 0xFFu) * 114.0;
    return (r + g + b) / 1000.0 > 154.0 ? "#07110b" : "#ffffff";
}

// The cap of three applies during the match only; before it, any plan is accepted.
bool CareerTacticsFlTrainingDirector::exceeds_match_sub_limit(bool is_pre_game, std::int32_t subs_used,
                                                              std::int32_t subs_planned) {
    if (is_pre_game) return false;
    // Negative counts are taken as zero, and the sum is made in 64 bits so two large counts cannot
    // wrap to a small total. 2 used and 2 planned give 4 and exceed the cap; 3 and 0 do not.
    return static_cast<std::int64_t>(std::max(subs_used, 0)) + std::max(subs_planned, 0) > 3;
}

// During the match the formation is locked whatever the flag says; the flag matters only before
// the game.
bool CareerTacticsFlTrainingDirector::is_away_formation_locked(bool is_pre_game, bool away_formation_lock) {
    return !is_pre_game || away_formation_lock;
}

// Both limits must hold: version 1 with a delta of 0.003 migrates, version 1 with 0.012 does not,
// and version 2 never does. The delta is compared with its sign, so a negative one passes.
bool CareerTacticsFlTrainingDirector::should_migrate_legacy_spot(std::int32_t layout_version,
                                                                 double legacy_spot_delta) {
    return legacy_spot_delta <= 0.006 && layout_version < 2;
}

// Keeps the server's wish between a quarter of a second and five seconds: 120 becomes 250 and 9000
// becomes 5000.
std::int32_t CareerTacticsFlTrainingDirector::bounded_verification_poll_after_ms(std::int32_t ms) {
    return std::clamp(ms, 250, 5000);
}

// Three error codes close the session under any HTTP status. "session_validation" does so only
// together with 422, so the same code under another status leaves it open.
bool CareerTacticsFlTrainingDirector::is_authoritative_session_closed(std::int32_t http_status,
                                                                      std::string_view error_code) {
    return ctft_one_of(error_code, {"terminal_receipt_conflict", "session_not_active", "session_expired"}) ||
           (http_status == 422 && error_code == "session_validation");
}

bool CareerTacticsFlTrainingDirector::is_retryable_transport_failure(std::int32_t http_status,
                                                                     std::string_view transport_error) {
    // The transport words are tested first and win over the status, so "offline" makes even a 409
    // retryable.
    if (ctft_one_of(transport_error, {"offline", "authentication-required", "session-changed"})) return true;
    // Status 0 means no answer yet and counts as retryable. So does every 429, even with the daily
    // quota code that classify_permanent_verify_state calls "unavailable"; the two results are
    // independent and can both hold.
    return http_status == 401 || http_status == 408 || http_status == 429 || http_status >= 500 || http_status == 0;
}

// An empty result tells the training summary to fall back to the stored verify status. That covers
// 0, 200, 401, 408, every 5xx and a 429 without the quota code.
std::string CareerTacticsFlTrainingDirector::classify_permanent_verify_state(std::int32_t http_status,
                                                                             std::string_view error_code) {
    const bool quota = error_code == "verification_daily_quota_exceeded";
    if (http_status == 404) return "unavailable";
    if (http_status == 429) return quota ? "unavailable" : "";
    // For the remaining 4xx answers the quota code turns a rejection into "unavailable": a 409
    // with "session_expired" gives "rejected", a 409 with the quota code "unavailable".
    if (http_status >= 400 && http_status <= 499 && http_status != 401 && http_status != 408)
        return quota ? "unavailable" : "rejected";
    return "";
}

// The purpose decides which route fits. For the two 1v1 purposes and for training, the activity
// asked for is ignored and only the route's activity counts.
bool CareerTacticsFlTrainingDirector::is_training_route_compatible(std::string_view purpose,
                                                                   std::string_view activity, bool route_open,
                                                                   std::string_view route_activity) {
    if (!route_open) return false;
    if (purpose == "practice_1v1" || purpose == "first_1v1") return route_activity == "1v1";
    // "target" is not among the listed session activities, so this branch is the only one that
    // accepts it.
    if (purpose == "training") return route_activity == "target";
    // Other purposes, such as "weekly_objective", need the route to match the activity and the
    // activity to be listed. "1v1" on a "1v1" route fits; "wing-right" on a "freekick" route does
    // not, and neither do two equal but unlisted words.
    const auto* const listed =
        std::find(std::begin(kCtftSessionActivities), std::end(kCtftSessionActivities), route_activity);
    return activity == route_activity && listed != std::end(kCtftSessionActivities);
}

// Needs at least 30 loan days and a positive fee. An injury blocks the option only when it is
// still active and has reached 60 days: 45 days into the loan with a 59-day injury it is open, at
// 60 days it is held.
bool CareerTacticsFlTrainingDirector::can_exercise_loan_purchase_option(std::int32_t purchase_option_fee,
                                                                        std::int32_t loan_days_elapsed,
                                                                        bool loan_active_injury,
                                                                        std::int32_t injury_days) {
    if (loan_days_elapsed < 30 || purchase_option_fee <= 0) return false;
    if (injury_days < 60) return true;
    return !loan_active_injury;
}

// The test also bounds the increment: a round below 4 cannot overflow. From round 2 two calls
// succeed, reaching 4, and the third returns false.
bool CareerTacticsFlTrainingDirector::advance_negotiation_round() {
    if (config.release_clause_triggered || config.negotiation_round >= kCtftMaxNegotiationRound) return false;
    config.negotiation_round += 1;
    return true;
}

// Only substitutions made count here; planned ones do not block another.
bool CareerTacticsFlTrainingDirector::record_match_substitution() {
    if (!(config.subs_used < 3 || config.is_pre_game)) return false;
    // Capping at 4 before adding holds the result to 5 and avoids overflow on huge values. Before
    // the game a call at 5 therefore returns true and leaves the count at 5.
    config.subs_used = std::min(config.subs_used, 4) + 1;
    return true;
}

CtftTransferSummary CareerTacticsFlTrainingDirector::active_transfer_summary() const {
    const CareerTacticsFlTrainingConfig& c = config;
    CtftTransferSummary s;
    s.active_route = c.transfer_route;
    // Clamped first, so the counter-offer test below and the height of the preview tower see a
    // round within 1..4 even if the config holds 0 or 9.
    s.negotiation_round = std::clamp(c.negotiation_round, 1, kCtftMaxNegotiationRound);
    s.upfront_percent = compute_upfront_percent(c.upfront_amount, c.transfer_fee);
    s.counter_offer_allowed = s.negotiation_round < kCtftMaxNegotiationRound && !c.release_clause_triggered;
    s.seller_veto_blocked = c.release_clause_triggered;
    // Status and cover must both agree. A "pending" insurance sets neither this flag nor the
    // overdue one below.
    s.insurance_active = c.insurance_status == "active" && c.insurance_covered;
    s.insurance_overdue_or_lapsed = c.insurance_status == "premium-overdue" || c.insurance_status == "lapsed";
    // Only these statuses count as escalated; others, such as "formal_offer_received" or "none",
    // do not.
    s.agent_dispute_escalated =
        ctft_one_of(c.agent_mandate_status, {"formal_dispute", "claim_contested", "club_standing_firm",
                                             "independent_mediation", "hearing_partial_relief",
                                             "hearing_order_breached", "hearing_player_claim_upheld"});
    return s;
}

TacticsOverlaySummary CareerTacticsFlTrainingDirector::active_tactics_summary() const {
    const CareerTacticsFlTrainingConfig& c = config;
    TacticsOverlaySummary s;
    s.active_tab = c.tactics_tab;
    s.formation = c.formation;
    s.shirt_text_hex = resolve_shirt_text_hex(c.shirt_rgb);
    s.away_formation_locked = is_away_formation_locked(c.is_pre_game, c.away_formation_lock);
    s.legacy_v1_migration_triggered = should_migrate_legacy_spot(c.layout_version, c.legacy_spot_delta);
    // Saturates because the summary reports the total as an int32. The limit is then tested on
    // this total and must stay in step with exceeds_match_sub_limit.
    s.planned_subs_total = add_sat_i32(std::max(c.subs_used, 0), std::max(c.subs_planned, 0));
    s.exceeds_sub_limit = s.planned_subs_total > 3 && !c.is_pre_game;
    // The extra tab counts only when it is both available and enabled, so the count is 1 or 2.
    s.visible_tab_count = c.extra_tab_available && c.extra_tab_enabled ? 2 : 1;
    return s;
}

FootballLifeTrainingSessionSummary CareerTacticsFlTrainingDirector::active_training_session_summary() const {
    const FootballLifeTrainingSessionConfig& ss = config.session;
    FootballLifeTrainingSessionSummary s;
    s.purpose = ss.purpose;
    s.focus = ss.focus;
    // A permanent answer to the last call outranks the stored status: "verified" with a 404 is
    // reported as "unavailable". Without one, the stored status is translated, and an unknown word
    // ends as "unavailable".
    const std::string permanent = classify_permanent_verify_state(ss.http_status, ss.error_code);
    if (!permanent.empty())
        s.verification_state = permanent;
    else if (ss.verify_status == "verification_pending")
        s.verification_state = "server_pending";
    else if (ss.verify_status == "verified")
        s.verification_state = "verified";
    else if (ss.verify_status == "verification_rejected")
        s.verification_state = "rejected";
    else
        s.verification_state = "unavailable";
    s.bounded_poll_after_ms = bounded_verification_poll_after_ms(ss.poll_after_ms);
    s.route_compatible = is_training_route_compatible(ss.purpose, ss.activity, ss.route_open, ss.route_activity);
    s.authoritative_session_closed = is_authoritative_session_closed(ss.http_status, ss.error_code);
    s.retryable_transport_failure = is_retryable_transport_failure(ss.http_status, ss.transport_error);
    // A preset with 2400 waiting events is reported as 2048; the config keeps its 2400.
    s.clamped_outbox_events = std::clamp(ss.outbox_events, 0, kCtftFlMaxOutboxEvents);
    return s;
}

ContractsLoanSummary CareerTacticsFlTrainingDirector::active_contracts_summary() const {
    const CareerTacticsFlTrainingConfig& c = config;
    ContractsLoanSummary s;
    s.manifest_version = std::max(c.manifest_version, 1);
    s.honour_kind = c.honour_kind;
    s.clause_type = c.clause_type;
    s.clause_status = c.clause_status;
    // The parent club pays what the loan club does not: a share of 70 leaves 30. The range is
    // tested before subtracting, so a negative share gives 100, one above 100 gives 0, and extreme
    // values cannot overflow.
    s.parent_wage_percent =
        c.loan_wage_share_pct < 0 ? 100 : (c.loan_wage_share_pct <= 100 ? 100 - c.loan_wage_share_pct : 0);
    s.can_exercise_purchase_option = can_exercise_loan_purchase_option(c.purchase_option_fee, c.loan_days_elapsed,
                                                                       c.loan_active_injury, c.injury_days);
    // The exact counterpart of the injury block in the purchase rule, so a hold and an exercisable
    // option never occur together. Loan days are not looked at: an option can be on hold before
    // day 30.
    s.injury_option_hold = c.purchase_option_fee >= 1 && c.loan_active_injury && c.injury_days > 59;
    s.binding_precontract = c.binding_precontract;
    return s;
}

// Reads the config without changing it. The notes are built from the finished summaries, so they
// show clamped values, not raw ones.
CareerTacticsFlTrainingAuditReport CareerTacticsFlTrainingDirector::run_audit() const {
    CareerTacticsFlTrainingAuditReport r;
    r.preset_id = config.preset_id;
    r.transfer = active_transfer_summary();
    r.tactics = active_tactics_summary();
    r.training_session = active_training_session_summary();
    r.contracts = active_contracts_summary();
    // These checks test the bounds the rules promise, not whether the settings are sensible:
    // exceeding the substitution cap does not fail them. The route and honour counts are not set
    // by the summary builders, so they come from the summary structs' own defaults; 8 and 7 match
    // the lengths of the config header's two lists and must change with them.
    r.all_checks_passed = r.transfer.upfront_percent >= 25 && r.transfer.upfront_percent <= 100 &&
                          r.transfer.owned_route_count == 8 &&
                          (r.tactics.shirt_text_hex == "#07110b" || r.tactics.shirt_text_hex == "#ffffff") &&
                          r.tactics.visible_tab_count > 0 && r.training_session.bounded_poll_after_ms >= 250 &&
                          r.training_session.bounded_poll_after_ms <= 5000 &&
                          r.training_session.clamped_outbox_events <= kCtftFlMaxOutboxEvents &&
                          r.contracts.parent_wage_percent >= 0 && r.contracts.parent_wage_percent <= 100 &&
                          r.contracts.honour_kind_count == 7;
    r.notes.push_back("Transfers: route=" + r.transfer.active_route +
                      " round=" + std::to_string(r.transfer.negotiation_round) +
                      " upfront=" + std::to_string(r.transfer.upfront_percent) + "%" +
                      (r.transfer.seller_veto_blocked ? " RELEASE_CLAUSE" : ""));
    r.notes.push_back("Tactics: " + r.tactics.formation + " ink=" + r.tactics.shirt_text_hex +
                      " subs=" + std::to_string(r.tactics.planned_subs_total) +
                      (r.tactics.exceeds_sub_limit ? " EXCEEDS_CAP" : " OK"));
    r.notes.push_back("FLSession: state=" + r.training_session.verification_state +
                      " pollMs=" + std::to_string(r.training_session.bounded_poll_after_ms) +
                      " routeOk=" + (r.training_session.route_compatible ? "true" : "false"));
    r.notes.push_back("Contracts: clause=" + r.contracts.clause_type + "/" + r.contracts.clause_status +
                      " loanOption=" + (r.contracts.can_exercise_purchase_option ? "EXERCISABLE" : "LOCKED"));
    return r;
}

// Each summary goes through its own field table, so the keys inside the four sections are decided
// by those tables and not here.
std::string CareerTacticsFlTrainingDirector::run_audit_json() const {
    const CareerTacticsFlTrainingAuditReport r = run_audit();
    nlohmann::json transfer = nlohmann::json::object(), tactics = nlohmann::json::object(),
                   session = nlohmann::json::object(), contracts = nlohmann::json::object();
    put_fields(kCareerTacticsTransferFields, r.transfer, transfer);
    put_fields(kCareerTacticsTacticsFields, r.tactics, tactics);
    put_fields(kCareerTacticsSessionFields, r.training_session, session);
    put_fields(kCareerTacticsContractsFields, r.contracts, contracts);
    // The JSON library's default object sorts its keys, so the order written here does not affect
    // the output.
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"contracts", std::move(contracts)},
        {"format", kCtftMagic},
        {"notes", r.notes},
        {"presetId", r.preset_id},
        {"tactics", std::move(tactics)},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"trainingSession", std::move(session)},
        {"transfer", std::move(transfer)},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

StagingPlan CareerTacticsFlTrainingDirector::staging_plan() const {
    StagingPlan plan;
    // Must come before the boxes are added, so that staging again replaces the earlier preview
    // instead of piling up copies.
    plan.clear_tag(kSceneTag);
    const CtftTransferSummary t = active_transfer_summary();
    const TacticsOverlaySummary ta = active_tactics_summary();
    const FootballLifeTrainingSessionSummary s = active_training_session_summary();
    const ContractsLoanSummary k = active_contracts_summary();
    // Round and poll delay are taken from the summaries, so their clamps also bound the geometry:
    // the tower is 1.5 to 3.0 high and the poll spire 0.9 to 2.8. Round 2 gives 2.0, and 1500 ms
    // gives 1.4.
    const double r = static_cast<double>(t.negotiation_round);
    const double m = static_cast<double>(s.bounded_poll_after_ms);
    // The shield needs working insurance and no escalated dispute; either problem alone turns it
    // red.
    const bool shield_ok = t.insurance_active && !t.agent_dispute_escalated;
    struct Box {
        LabPreviewBox box;
        float factor;
    };
    // The release clause is tested first, then the counter-offer. The amber case is therefore the
    // last round without a clause. The factor below repeats this order and must match it.
    const Rgb tower = t.seller_veto_blocked     ? Rgb{0.98f, 0.24f, 0.22f}
                      : t.counter_offer_allowed ? Rgb{0.2f, 0.92f, 0.56f}
                                                : Rgb{0.95f, 0.7f, 0.18f};
    const float tower_factor = t.seller_veto_blocked ? 1.6f : (t.counter_offer_allowed ? 1.5f : 1.4f);
    const Rgb gate = s.verification_state == "verified"         ? Rgb{0.18f, 0.94f, 0.58f}
                     : s.verification_state == "server_pending" ? Rgb{0.98f, 0.76f, 0.18f}
                                                                : Rgb{0.96f, 0.24f, 0.24f};
    const float gate_factor =
        s.verification_state == "verified" ? 1.5f : (s.verification_state == "server_pending" ? 1.4f : 1.6f);
    // A pedestal that is neither exercisable nor on hold stays grey and unlit, for example with no
    // purchase fee.
    const bool pedestal_lit = k.can_exercise_purchase_option || k.injury_option_hold;
    const Rgb pedestal = k.can_exercise_purchase_option ? Rgb{0.2f, 0.94f, 0.6f}
                         : k.injury_option_hold         ? Rgb{0.96f, 0.24f, 0.28f}
                                                        : Rgb{0.4f, 0.44f, 0.5f};
    // Pairs each box with the factor handed over beside it. Boxes that are never lit carry 0;
    // those lit only in some states keep their factor throughout.
    const Box boxes[] = {
        {{"CtftBoardroomPlinth", {0.0, 0.05, 0.0}, {16.5f, 0.1f, 9.5f}, {0.08f, 0.14f, 0.2f}, false}, 0.0f},
        {{"CtftTransferNegotiationTower", {-5.6, 0.8 + 0.35 * r, -2.0}, {1.4f, static_cast<float>(1.0 + 0.5 * r), 1.0f},
          tower, true},
         tower_factor},
        {{"CtftInsuranceDisputeShield", {-5.6, 1.15, 1.9}, {1.1f, 1.8f, 0.5f},
          shield_ok ? Rgb{0.22f, 0.88f, 0.96f} : Rgb{0.96f, 0.3f, 0.26f}, true},
         shield_ok ? 1.5f : 1.6f},
        {{"CtftTacticsLineupBoard", {-1.8, 0.55, -2.0}, {2.5f, 0.25f, 1.8f},
          ta.legacy_v1_migration_triggered ? Rgb{0.96f, 0.78f, 0.22f} : Rgb{0.1f, 0.44f, 0.24f},
          ta.legacy_v1_migration_triggered},
         1.4f},
        {{"CtftShirtContrastTotem", {-1.8, 1.25, 1.6}, {0.9f, 1.7f, 0.9f}, rgb_from_packed(config.shirt_rgb), false},
         0.0f},
        {{"CtftSubstitutionCapSign", {-1.8, 1.1, 3.5}, {1.4f, 0.9f, 0.3f},
          ta.exceeds_sub_limit ? Rgb{0.98f, 0.22f, 0.2f} : Rgb{0.18f, 0.94f, 0.52f}, true},
         ta.exceeds_sub_limit ? 1.6f : 1.4f},
        {{"CtftFlVerifyCryptoGate", {1.9, 1.3, -2.0}, {2.0f, 2.2f, 0.45f}, gate, true}, gate_factor},
        {{"CtftVerifyPollSpire", {1.9, 0.6 + 0.0003 * m, 1.6}, {0.75f, static_cast<float>(0.8 + 0.0004 * m), 0.75f},
          s.route_compatible ? Rgb{0.28f, 0.84f, 0.98f} : Rgb{0.96f, 0.44f, 0.2f}, true},
         s.route_compatible ? 1.4f : 1.5f},
        {{"CtftReceiptOutboxRack", {1.9, 0.95, 3.5}, {1.2f, 1.2f, 0.8f},
          s.retryable_transport_failure ? Rgb{0.96f, 0.68f, 0.2f} : Rgb{0.26f, 0.36f, 0.48f},
          s.retryable_transport_failure},
         1.4f},
        {{"CtftContractsClauseVault", {5.6, 1.15, -2.0}, {1.8f, 1.9f, 1.2f},
          k.binding_precontract ? Rgb{0.76f, 0.38f, 0.98f} : Rgb{0.18f, 0.36f, 0.52f}, k.binding_precontract},
         1.5f},
        {{"CtftLoanPurchasePedestal", {5.6, 1.05, 1.6}, {1.1f, 1.5f, 1.1f}, pedestal, pedestal_lit},
         k.can_exercise_purchase_option ? 1.5f : 1.6f},
        {{"CtftHonoursTrophyPillar", {5.6, 1.35, 3.5}, {0.75f, 1.8f, 0.75f}, {0.98f, 0.84f, 0.22f}, true}, 1.5f},
    };
    for (const Box& b : boxes) {
        add_lab_preview_box(plan, kSceneTag, b.box, b.factor);
    }
    return plan;
}

// Uses the same rule as the transfer summary, so the share shown beside the settings agrees with
// the audit.
CareerTacticsFlTrainingShown CareerTacticsFlTrainingDirector::shown() const {
    return CareerTacticsFlTrainingShown{compute_upfront_percent(config.upfront_amount, config.transfer_fee)};
}

}  // namespace quor::jov
