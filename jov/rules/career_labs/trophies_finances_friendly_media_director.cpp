/*
 * Derives the lab's figures, audit document and scene preview from the one settings record. The
 * static rules take plain values and guard their own input ranges; the four summaries feed them
 * from the record, and the audit, its JSON and part of the preview are built on those summaries.
 * Nothing derived is cached, so each call reflects the record as it stands. Three actions change
 * the record, and a summary taken before one of them is out of date afterwards.
 */
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/common/text_cut.h"
#include "jov/rules/presentation_labs/lab_preview_box.h"

namespace quor::jov {
namespace {


// Rows in button order; the first is the default (the record's own default values).
const std::array<TrophiesFinancesFriendlyMediaConfig, 4>& tffm_presets() {
    // The rows after the first are filled by position, so moving or inserting a member of the
    // record shifts their values. They keep synonyms such as "finished" and "away", which the
    // friendly summary normalises, and the 42.5 is an expense share already given as a percentage.
    static const std::array<TrophiesFinancesFriendlyMediaConfig, 4> rows{{
        TrophiesFinancesFriendlyMediaConfig{},
        TrophiesFinancesFriendlyMediaConfig{"finances-sim-lock-409-friendly-terminal-422", 2, 3, 7, 4, false, false, 5, 8, "none", 18000, 12500,
               20000, true, false, true, false, 800, false, 42.5, "finished", "away", 50, 0, 0.5, "loss", 422, true,
               true, "ch1_street", std::string(kSampleMatchdayDisplayNames[1]), 25, "post_focus", 1, false},
        TrophiesFinancesFriendlyMediaConfig{"friendly-retryable-429-draw-refund-academy", 4, 5, 11, 8, true, false, 3, 19, "pundit", 54000, 22000,
               18000, false, true, true, true, 1200, true, 0.35, "pending", "challenger", 100, 50, 0.5, "draw", 429,
               true, false, "ch3_academy", std::string(kSampleMatchdayDisplayNames[2]), 40, "post_night_training", 2,
               false},
        TrophiesFinancesFriendlyMediaConfig{"trophies-complete-hof-doc-premiere-national", 7, 8, 19, 25, true, true, 1, 38, "academy", 198000,
               42000, 28000, false, false, true, false, 1600, true, 0.19, "ready", "creator", 100, 160, 0.5, "win",
               200, true, true, "ch6_national", std::string(kSampleMatchdayDisplayNames[3]), 96, "post_celebration",
               6, true},
    }};
    return rows;
}

// Matches the space and the five control characters from tab to carriage return, whatever the
// locale. Bytes of multi-byte UTF-8 letters are above this range and count as text.
bool tffm_is_blank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::span<const TrophiesFinancesFriendlyMediaConfig> TrophiesFinancesFriendlyMediaDirector::preset_rows() {
    // The span views a function-local static, so it stays valid after the call and after any
    // change to a director's record.
    return tffm_presets();
}

std::int32_t TrophiesFinancesFriendlyMediaDirector::progress_percent(std::int32_t done, std::int32_t total) {
    if (total < 1) return 0;
    // Dividing as doubles keeps the fraction for the rounding: 5 of 7 is 71.43 and gives 71. More
    // done than the total, such as 9 of 8, comes to 112.5 and is clamped to 100.
    const double pct = static_cast<double>(std::max(done, 0)) / static_cast<double>(total) * 100.0;
    return std::clamp(round_to_i32(pct), 0, 100);
}

std::int32_t TrophiesFinancesFriendlyMediaDirector::ballon_dor_vote_bar_pct(std::int32_t votes) {
    if (votes < 0) return 0;
    // The votes are widened before tripling so that a huge count cannot overflow. 28 votes give
    // 84; 34 give 102, cut to 100.
    return static_cast<std::int32_t>(std::min<std::int64_t>(3 * static_cast<std::int64_t>(votes), 100));
}

std::int32_t TrophiesFinancesFriendlyMediaDirector::business_idle_expense(std::int32_t expense) {
    if (expense <= 0) return 0;
    // Dividing by 4.0 rather than 4 leaves a fraction to round: 800 gives 200 and 803 gives 201,
    // where integer division would give 200.
    return round_to_i32(static_cast<double>(expense) / 4.0);
}

double TrophiesFinancesFriendlyMediaDirector::normalize_expense_share_pct(double share) {
    if (!std::isfinite(share) || !(share > 0.0)) return 0.0;
    // The boundary value 1.0 is read as a fraction and gives 100, while 1.5 is taken as 1.5
    // percent. 0.28 becomes 28 and 42.5 stays as it is.
    const double pct = share <= 1.0 ? share * 100.0 : share;
    return std::min(pct, 100.0);
}

bool TrophiesFinancesFriendlyMediaDirector::is_definitive_friendly_settlement_error(std::int32_t status_code) {
    // The three exceptions can succeed when the same request is repeated, so they do not settle
    // the matter. 422 gives true, 429 gives false, and 503 gives false because it lies outside the
    // 4xx range.
    return status_code >= 400 && status_code <= 499 && status_code != 408 && status_code != 425 &&
           status_code != 429;
}

std::int32_t TrophiesFinancesFriendlyMediaDirector::compute_friendly_draw_refund(std::int32_t entry_fee,
                                                                                 double share) {
    // The finite test has to come first: NaN fails every comparison and would pass through
    // std::min into the rounding. Positive infinity also ends as 0, not as a full refund. A fee of
    // 50 with a share of 0.5 refunds 25.
    const double s = !std::isfinite(share) || share < 0.0 ? 0.0 : std::min(share, 1.0);
    return round_to_i32(s * static_cast<double>(std::max(entry_fee, 0)));
}

// The threshold is inclusive: 40 is verified, 39 is not.
bool TrophiesFinancesFriendlyMediaDirector::fan_profile_verified(std::int32_t reputation) { return reputation >= 40; }

std::int32_t TrophiesFinancesFriendlyMediaDirector::initial_fan_followers(std::int32_t reputation) {
    // The product is formed in 64 bits and narrowed only at the end, so a large reputation
    // saturates instead of wrapping. A reputation of 72 gives 72 × 450 + 1200 = 33600; zero or
    // less gives the base of 1200, the minimum run_audit checks for.
    return saturate_i32(static_cast<std::int64_t>(std::max(reputation, 0)) * 450 + 1200);
}

std::int32_t TrophiesFinancesFriendlyMediaDirector::fan_post_follower_gain(std::string_view post_id) {
    if (post_id == "post_night_training") return 600;
    if (post_id == "post_celebration") return 1200;
    // "post_focus" and every unknown id share this gain.
    return 350;
}

// Builds the handle in one pass over the bytes: "  Fan  Club " becomes "@fan_club". Only ASCII
// capitals are lowered; other non-blank bytes are copied, so UTF-8 letters stay intact.
std::string TrophiesFinancesFriendlyMediaDirector::format_fan_handle(std::string_view display_name) {
    std::string handle = "@";
    bool previous_blank = false;
    for (const char ch : display_name) {
        const auto c = static_cast<unsigned char>(ch);
        if (tffm_is_blank(c)) {
            // A size of 1 means only the "@" is there, which drops leading blanks; the flag lets
            // just the first blank of a run add an underscore.
            if (handle.size() > 1 && !previous_blank) handle += '_';
            previous_blank = true;
            continue;
        }
        previous_blank = false;
        handle += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : ch;
    }
    // A trailing run of blanks has added at most one underscore, so a single pop removes it. A
    // name of just "_" is also reduced to "@" here and takes the fallback below.
    if (handle.size() > 1 && handle.back() == '_') handle.pop_back();
    return handle == "@" ? std::string("@talvren") : handle;
}

std::string TrophiesFinancesFriendlyMediaDirector::media_chapter_tier(std::string_view chapter_id) {
    if (chapter_id == "ch1_street") return "street";
    if (chapter_id == "ch2_scout" || chapter_id == "ch3_academy") return "academy";
    if (chapter_id == "ch4_senior_debut") return "senior";
    if (chapter_id == "ch5_league_glory") return "title";
    // Serves "ch6_national" and also any unknown id, so the tier is never empty.
    return "national";
}

bool TrophiesFinancesFriendlyMediaDirector::unlock_next_trophy() {
    if (config.trophies_unlocked >= 7) return false;
    config.trophies_unlocked += 1;
    // Capping at 97 before adding keeps the result at 99 or below without a second check: 12
    // becomes 14, and 98 becomes 97 + 2 = 99.
    config.skill_points = std::min(config.skill_points, 97) + 2;
    return true;
}

std::int32_t TrophiesFinancesFriendlyMediaDirector::publish_fan_pulse_post() {
    if (config.fan_post_id == "post_celebration")
        config.fan_reputation = std::min(config.fan_reputation, 95) + 5;
    else
        config.fan_reputation = std::min(config.fan_reputation, 98) + 2;
    // The gain depends on the post id alone, so it is returned in full even when the reputation is
    // already at 100. It is not stored in the record; the caller has to use it.
    return fan_post_follower_gain(config.fan_post_id);
}

bool TrophiesFinancesFriendlyMediaDirector::toggle_finances_sim_lock() {
    config.server_tour_lock = !config.server_tour_lock;
    // A false result does not by itself free the ticket edits: a pending expense conflict keeps
    // them locked in the finances summary.
    return config.server_tour_lock;
}

TrophiesSummary TrophiesFinancesFriendlyMediaDirector::active_trophies_summary() const {
    TrophiesSummary s;
    s.trophy_progress_pct = progress_percent(config.trophies_unlocked, 7);
    s.milestone_progress_pct = progress_percent(config.milestone_badges, 8);
    s.ballon_dor_bar_pct = ballon_dor_vote_bar_pct(config.ballon_dor_votes);
    s.gala_awards_claimed = (config.gala_award_1_claimed ? 1 : 0) + (config.gala_award_2_claimed ? 1 : 0);
    // Tested on the raw counts with >=, because the record does not hold itself to its ranges and
    // may carry more than 7 or 8.
    s.cabinet_complete = config.trophies_unlocked >= 7 && config.milestone_badges >= 8;
    return s;
}

FinancesSummary TrophiesFinancesFriendlyMediaDirector::active_finances_summary() const {
    FinancesSummary s;
    // Negative expenses count as 0, so they cannot raise the net. The default record gives 31000 +
    // 19000 = 50000 and a net of 92000 - 50000 = 42000.
    s.season_total_expense = add_sat_i32(std::max(config.season_expense_1, 0), std::max(config.season_expense_2, 0));
    s.season_net = sub_sat_i32(config.season_gross, s.season_total_expense);
    s.ticket_edits_locked = config.expense_409_pending || config.server_tour_lock;
    s.mutation_gate_open = config.mutation_gate_enabled && !config.mutation_gate_blocked;
    s.effective_business_expense =
        config.business_active ? std::max(config.business_expense, 0) : business_idle_expense(config.business_expense);
    s.normalized_expense_share_pct = normalize_expense_share_pct(config.expense_share);
    return s;
}

OnlineFriendlySummary TrophiesFinancesFriendlyMediaDirector::active_friendly_summary() const {
    OnlineFriendlySummary s;
    // The raw words must be normalised before the comparison with "ready" below. The default
    // "started" becomes "in_progress", so that friendly cannot start although both sides are
    // ready.
    s.canonical_status = normalize_friendly_status(config.friendly_status);
    s.canonical_role = normalize_friendly_role(config.friendly_role);
    s.draw_refund = compute_friendly_draw_refund(config.friendly_entry_fee, config.draw_refund_share);
    s.net_change = sub_sat_i32(config.friendly_payout, config.friendly_entry_fee);
    s.definitive_settlement_error = is_definitive_friendly_settlement_error(config.friendly_status_code);
    s.can_start = s.canonical_status == "ready" && config.host_ready && config.guest_ready;
    return s;
}

MediaSummary TrophiesFinancesFriendlyMediaDirector::active_media_summary() const {
    MediaSummary s;
    s.chapter_tier = media_chapter_tier(config.media_chapter_id);
    s.fan_handle = format_fan_handle(config.fan_display_name);
    s.verified_profile = fan_profile_verified(config.fan_reputation);
    s.initial_followers = initial_fan_followers(config.fan_reputation);
    s.post_follower_gain = fan_post_follower_gain(config.fan_post_id);
    s.doc_reach_countries = config.doc_premiere ? 190 : 0;
    return s;
}

TrophiesFinancesFriendlyMediaAuditReport TrophiesFinancesFriendlyMediaDirector::run_audit() const {
    TrophiesFinancesFriendlyMediaAuditReport r;
    r.preset_id = config.preset_id;
    r.trophies = active_trophies_summary();
    r.finances = active_finances_summary();
    r.friendly = active_friendly_summary();
    r.media = active_media_summary();
    const double share = r.finances.normalized_expense_share_pct;
    // These conditions restate bounds the rules already keep, so they watch the rules rather than
    // the settings. A deficit, a lock or a failed settlement does not make the audit fail.
    r.all_checks_passed = r.trophies.trophy_progress_pct <= 100 && share >= 0.0 && share <= 100.0 &&
                          !r.friendly.canonical_status.empty() && !r.friendly.canonical_role.empty() &&
                          !r.media.chapter_tier.empty() && !r.media.fan_handle.empty() &&
                          r.media.fan_handle.front() == '@' && r.media.initial_followers >= 1200;
    return r;
}

std::string TrophiesFinancesFriendlyMediaDirector::run_audit_json() const {
    const TrophiesFinancesFriendlyMediaAuditReport r = run_audit();
    nlohmann::json trophies = nlohmann::json::object(), finances = nlohmann::json::object(),
                   friendly = nlohmann::json::object(), media = nlohmann::json::object();
    put_fields(kTrophiesFinancesFriendlyMediaTrophiesFields, r.trophies, trophies);
    // These two values are not part of the trophies summary, so they are taken straight from the
    // record.
    trophies["afterlifePath"] = config.afterlife_path;
    trophies["unlockedTrophies"] = config.trophies_unlocked;
    put_fields(kTrophiesFinancesFriendlyMediaFinancesFields, r.finances, finances);
    put_fields(kTrophiesFinancesFriendlyMediaFriendlyFields, r.friendly, friendly);
    put_fields(kTrophiesFinancesFriendlyMediaMediaFields, r.media, media);
    // The four objects are moved in here, so they must be complete by now. The default nlohmann
    // object sorts its keys, so the output order does not depend on this list.
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"finances", std::move(finances)},
        {"format", r.format},
        {"friendly", std::move(friendly)},
        {"media", std::move(media)},
        {"presetId", r.preset_id},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"trophies", std::move(trophies)},
        {"wave", r.wave},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

StagingPlan TrophiesFinancesFriendlyMediaDirector::staging_plan() const {
    StagingPlan plan;
    // The clear goes in ahead of the new boxes, so a repeated preview replaces the old one instead
    // of piling up.
    plan.clear_tag(kSceneTag);
    const TrophiesFinancesFriendlyMediaConfig& c = config;
    const std::int32_t p = progress_percent(c.trophies_unlocked, 7);
    const bool complete = c.trophies_unlocked >= 7 && c.milestone_badges >= 8;
    // Compared in 64 bits instead of through season_net, whose saturated expense total could hide
    // a deficit at the limits. Breaking even is not a deficit.
    const bool deficit = static_cast<std::int64_t>(c.season_gross) <
                         static_cast<std::int64_t>(std::max(c.season_expense_1, 0)) + std::max(c.season_expense_2, 0);
    const bool locked = c.expense_409_pending || c.server_tour_lock;
    const OnlineFriendlySummary f = active_friendly_summary();
    const MediaSummary m = active_media_summary();
    // At 71 percent the cabinet is 0.7 + 1.775 = 2.475 high, at 100 percent 3.2. Both variable
    // heights are halved for the y position below, so the boxes grow upward from y = 0.
    const float cabinet_h = 0.7f + 0.025f * static_cast<float>(p);
    const float column_h = 0.6f + 0.022f * static_cast<float>(c.fan_reputation);

    struct Box {
        LabPreviewBox box;
        float factor;
    };
    // Four columns along x hold the topics: trophies at -6.4, finances at -2.2, the friendly at
    // 2.2 and media at 6.4, with the plinth and the star at the centre. State shows through the
    // colour choices and flags.
    const Box boxes[] = {
        {{"TffmCentennialPlinth", {0.0, 0.05, 0.0}, {18.0f, 0.1f, 9.5f}, {0.08f, 0.12f, 0.18f}, false}, 0.0f},
        {{"TffmTrophyCabinet", {-6.4, cabinet_h / 2.0f, -2.0}, {1.8f, cabinet_h, 1.0f},
          complete ? Rgb{0.98f, 0.8f, 0.2f} : Rgb{0.76f, 0.62f, 0.24f}, complete},
         1.7f},
        {{"TffmBallonDorOrb", {-6.4, 1.4, 1.8}, {0.95f, 0.95f, 0.95f}, {0.98f, 0.74f, 0.14f}, true}, 1.6f},
        {{"TffmFinancesLedgerVault", {-2.2, 1.1, -2.0}, {2.0f, 1.8f, 1.2f},
          deficit ? Rgb{0.96f, 0.22f, 0.24f} : Rgb{0.18f, 0.92f, 0.56f}, true},
         deficit ? 1.5f : 1.4f},
        {{"TffmFinancesLockGate", {-2.2, 1.0, 1.8}, {1.6f, 1.4f, 0.4f},
          locked ? Rgb{0.98f, 0.36f, 0.18f} : Rgb{0.2f, 0.58f, 0.42f}, locked},
         1.6f},
        {{"TffmFriendlyLobbyArch", {2.2, 1.35, -2.0}, {2.2f, 2.2f, 0.45f},
          f.can_start ? Rgb{0.2f, 0.96f, 0.68f} : Rgb{0.28f, 0.44f, 0.62f}, f.can_start},
         1.5f},
        {{"TffmFriendlySettlementBeacon", {2.2, 1.1, 1.8}, {1.0f, 1.4f, 1.0f},
          f.definitive_settlement_error ? Rgb{0.98f, 0.2f, 0.22f} : Rgb{0.24f, 0.84f, 0.98f}, true},
         f.definitive_settlement_error ? 1.7f : 1.4f},
        {{"TffmFriendlyRefundChip", {2.2, 0.6, 3.6}, {1.2f, 0.6f, 1.2f}, {0.86f, 0.72f, 0.28f}, false}, 0.0f},
        {{"TffmMediaPressDesk", {6.4, 0.7, -2.0}, {2.2f, 1.0f, 1.1f}, {0.16f, 0.24f, 0.34f}, false}, 0.0f},
        {{"TffmRodOzoviColumn", {6.4, column_h / 2.0f, 1.6}, {1.2f, column_h, 1.2f},
          m.verified_profile ? Rgb{0.24f, 0.8f, 0.98f} : Rgb{0.36f, 0.42f, 0.5f}, m.verified_profile},
         1.5f},
        {{"TffmDocPremiereScreen", {6.4, 1.35, 3.6}, {2.4f, 1.5f, 0.25f},
          c.doc_premiere ? Rgb{0.94f, 0.52f, 0.98f} : Rgb{0.18f, 0.2f, 0.26f}, c.doc_premiere},
         1.6f},
        {{"TffmWasm100CentennialStar", {0.0, 2.6, 0.0}, {1.2f, 1.2f, 1.2f}, {0.28f, 0.98f, 0.78f}, true}, 1.8f},
    };
    for (const Box& b : boxes) {
        add_lab_preview_box(plan, kSceneTag, b.box, b.factor);
    }
    return plan;
}

}  // namespace quor::jov
