/*
 * Holds one settings record and derives the lab's results from it through the rule functions.
 * Nothing derived is stored: each active_ method computes afresh from config, so a changed setting
 * shows in the next call. Three outputs draw on these methods: the shown record, the preview plan
 * and the audit document, the last by way of four summaries. The presets are full settings records
 * in a fixed table built on first use.
 */
#include "jov/rules/club/career_ops_director.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {

namespace {

// Starts from the member defaults, so a preset lists only what differs. Changing a default in the
// settings record therefore also changes the presets that don't set that value.
CareerOpsStaffTicketSessionConfig career_ops_row(std::string_view id) {
    CareerOpsStaffTicketSessionConfig c;
    c.preset_id = std::string(id);
    return c;
}

const std::array<CareerOpsStaffTicketSessionConfig, 4>& career_ops_presets() {
    // Row 0 is never assigned: its member defaults already are the first preset. The rows follow
    // the order of kCareerOpsPresetIds, so a new preset needs its place in both.
    static const std::array<CareerOpsStaffTicketSessionConfig, 4> rows = [] {
        std::array<CareerOpsStaffTicketSessionConfig, 4> r{};
        r[1] = career_ops_row("staff-specialist-attack");
        r[1].attack_effect = 0.18;
        r[1].tactics_effect = 0.15;
        r[1].negotiation_effect = 0.18;
        r[1].medical_effect = 0.16;
        r[1].team_ovr = 80;
        r[1].opponent_strength = 3;
        r[1].capacity = 32000;
        r[1].ticket_price = 8;
        // At 20000 ms or more the refresh mode is "background" even with no refresh due.
        r[1].hydration_age_ms = 24000;

        r[2] = career_ops_row("transfer-round3-clause");
        r[2].dev_focus = "defense";
        // The coach has to suit the focus: this role fits "defense" with 1.12, but the default
        // "attack" would give 0.
        r[2].coach_role_id = "defensive-coach";
        r[2].temperament = "mentor";
        r[2].negotiation_round = 3;
        r[2].transfer_fee_eur = 6000000;
        // Half of the fee, so the upfront share comes out as 50.
        r[2].upfront_eur = 3000000;
        r[2].sell_on_pct = 15;
        r[2].clause_type = "appearances";
        r[2].clause_status = "due";
        r[2].intention_reason = "unpaid-wages";
        r[2].training_focus = "passing";

        r[3] = career_ops_row("fl-session-verify-retry");
        r[3].dev_focus = "physical";
        r[3].coach_role_id = "fitness-coach";
        r[3].temperament = "balanced";
        r[3].training_focus = "finishing";
        r[3].poll_after_ms = 1200;
        r[3].http_status = 429;
        // Below the 20000 ms limit, so it is the due flag on the next line that makes this preset
        // refresh in the "background"; without it the mode would be "reuse".
        r[3].hydration_age_ms = 7500;
        r[3].refresh_due = true;
        return r;
    }();
    return rows;
}

}  // namespace

CareerOpsStaffTicketSessionDirector::CareerOpsStaffTicketSessionDirector() { apply_preset("champions-ticket-peak"); }

// The span points into a static table, so it stays valid after the director is gone.
std::span<const CareerOpsStaffTicketSessionConfig> CareerOpsStaffTicketSessionDirector::preset_rows() {
    return career_ops_presets();
}

CareerOpsShown CareerOpsStaffTicketSessionDirector::shown() const {
    const CareerOpsStaffTicketSessionConfig& c = config;
    const HomeTicketEstimate ticket = active_ticket_estimate();
    // Filled by position, so the order must follow the members of CareerOpsShown. The four
    // integers in the middle could be swapped without a compile error.
    return {static_cast<float>(active_role_fit()),
            static_cast<float>(active_attack_strength_mult()),
            ticket.recommended_price,
            ticket.attendance,
            ticket.revenue,
            clamp_transfer_upfront_pct(c.upfront_eur, c.transfer_fee_eur),
            active_refresh_mode()};
}

HomeTicketEstimate CareerOpsStaffTicketSessionDirector::active_ticket_estimate() const {
    // The maximum price goes before the minimum. Swapped, 25 and 2 would give a lower bound of 25
    // and an upper bound raised to 25, fixing the recommendation there.
    return compute_home_ticket_pricing_estimate(config.team_ovr, config.opponent_strength, config.capacity,
                                                config.ticket_price, config.max_ticket_price, config.min_ticket_price);
}

double CareerOpsStaffTicketSessionDirector::active_attack_strength_mult() const {
    // Tactics adds a fifth of its effect: 0.2 × 0.12 + 0.14 = 0.164, which becomes a multiplier of
    // 1.02952. The ATT bar of the preview repeats these weights, so change both together.
    return compute_staff_match_strength_multiplier(0.2 * config.tactics_effect + config.attack_effect);
}

double CareerOpsStaffTicketSessionDirector::active_defense_strength_mult() const {
    // Tactics weighs more here than in attack: 0.35 × 0.12 + 0.11 = 0.152, giving 1.02736. The DEF
    // bar repeats this sum.
    return compute_staff_match_strength_multiplier(0.35 * config.tactics_effect + config.defense_effect);
}

double CareerOpsStaffTicketSessionDirector::active_role_fit() const {
    return compute_development_role_fit(config.coach_role_id, config.dev_focus);
}

std::string CareerOpsStaffTicketSessionDirector::active_refresh_mode() const {
    return resolve_career_server_refresh_mode(config.session_present, config.hydrated, config.hydration_age_ms,
                                              config.refresh_due);
}

StagingPlan CareerOpsStaffTicketSessionDirector::staging_plan() const {
    StagingPlan plan;
    // The old blocks have to go first. Some names carry the round, the training focus or the
    // refresh mode, so a new plan cannot count on meeting the old names again.
    plan.clear_tag(kSceneTag);
    const CareerOpsStaffTicketSessionConfig& c = config;
    const HomeTicketEstimate ticket = active_ticket_estimate();
    const std::string refresh = active_refresh_mode();
    // Gives each block the scene tag, by which the next plan's clear_tag finds it.
    auto block = [&](std::string name, const DVec3& position, const Vec3& scale, const Rgba& base, const Rgb& emissive) {
        plan.add(std::move(name), staging_transform(position, scale), builtin_mesh(MeshKind::Cube),
                     staging_material(base, 0.1f, 0.42f, emissive), kSceneTag);
    };
    const Rgb none{0.0f, 0.0f, 0.0f};
    block("JovCareerOps_CommandDeck", {0.0, 0.08, 0.0}, {14.0f, 0.16f, 8.5f}, {0.1f, 0.15f, 0.22f, 1.0f}, none);
    // In the order of kLabels, since the loop below pairs the two by index.
    const double pillars[5] = {0.15 * c.tactics_effect + c.goalkeeping_effect, 0.35 * c.tactics_effect + c.defense_effect,
                               0.65 * c.tactics_effect + 0.15 * c.attack_effect,
                               0.2 * c.tactics_effect + c.attack_effect, c.fitness_effect};
    static constexpr std::string_view kLabels[5] = {"GK", "DEF", "BUILD", "ATT", "FIT"};
    for (int i = 0; i < 5; ++i) {
        // The multiplier strays from 1 by at most 0.032, too little to see, so the difference is
        // stretched 65 times. An effect of 0.164 gives a height of about 2.92, and the tallest bar
        // is 3.08.
        const float h = static_cast<float>(1.0 + (compute_staff_match_strength_multiplier(pillars[i]) - 1.0) * 65.0);
        // Half the height is added to 0.16, the top of the deck, so bars of different heights
        // share one base line.
        block("JovCareerOps_Staff_" + std::string(kLabels[i]), {-4.8 + 1.4 * i, 0.16 + h / 2.0, -2.0},
              {0.75f, h, 0.75f}, {0.18f, 0.82f, 0.96f, 1.0f}, {0.04f, 0.24f, 0.34f});
    }
    block("JovCareerOps_TicketCapacity", {2.2, 1.5, -2.0}, {0.9f, 2.8f, 0.9f}, {0.28f, 0.34f, 0.44f, 1.0f}, none);
    // Scaled to the 2.8 height of the capacity block beside it: 24000 of 48000 seats gives 1.4.
    // The lower bound keeps a thin bar of 0.14 for an empty ground. A capacity below 1 cannot be
    // divided by and shows half height.
    const double a = c.capacity < 1
                         ? 1.4
                         : std::clamp(static_cast<double>(ticket.attendance) / c.capacity, 0.05, 1.0) * 2.8;
    block("JovCareerOps_TicketAttendance", {3.4, 0.16 + a / 2.0, -2.0}, {0.9f, static_cast<float>(a), 0.9f},
          {0.22f, 0.9f, 0.58f, 1.0f}, {0.05f, 0.3f, 0.16f});
    // Uses the unrounded optimum: 9.32 gives about 1.68. Prices under about 2.2 or over about 16.7
    // stop at the limits.
    const double p = std::clamp(ticket.optimal_price * 0.18, 0.4, 3.0);
    block("JovCareerOps_TicketPriceOpt", {4.6, 0.16 + p / 2.0, -2.0}, {0.7f, static_cast<float>(p), 0.7f},
          {0.98f, 0.8f, 0.26f, 1.0f}, none);
    // The round is part of the name, and the colour changes from round 3 on.
    block("JovCareerOps_TransferRound_" + std::to_string(c.negotiation_round), {-3.2, 1.0, 2.2}, {1.4f, 1.6f, 1.0f},
          c.negotiation_round >= 3 ? Rgba{0.96f, 0.58f, 0.2f, 1.0f} : Rgba{0.36f, 0.78f, 0.98f, 1.0f}, none);
    block("JovCareerOps_FLTraining_" + c.training_focus, {0.0, 0.9, 2.2}, {1.6f, 1.4f, 1.1f},
          {0.62f, 0.46f, 0.98f, 1.0f}, {0.18f, 0.1f, 0.36f});
    // The last colour stands for "blocking", the one other mode the rule returns.
    const Rgba refresh_colour = refresh == "reuse"        ? Rgba{0.24f, 0.92f, 0.56f, 1.0f}
                                : refresh == "background" ? Rgba{0.96f, 0.76f, 0.22f, 1.0f}
                                                          : Rgba{0.96f, 0.3f, 0.32f, 1.0f};
    block("JovCareerOps_ServerRefresh_" + refresh, {3.2, 0.9, 2.2}, {1.3f, 1.4f, 1.0f}, refresh_colour, none);
    return plan;
}

CareerOpsTicketSummary CareerOpsStaffTicketSessionDirector::active_ticket_summary() const {
    const HomeTicketEstimate t = active_ticket_estimate();
    CareerOpsTicketSummary s;
    s.attendance = t.attendance;
    s.capacity = config.capacity;
    s.opponent_strength = config.opponent_strength;
    s.optimal_price = t.optimal_price;
    s.recommended_price = t.recommended_price;
    s.revenue = t.revenue;
    s.team_ovr = config.team_ovr;
    // The price as set. The estimate counts a price below 1 as 1, so revenue can rest on a higher
    // price than this one.
    s.ticket_price = config.ticket_price;
    return s;
}

CareerOpsSessionSummary CareerOpsStaffTicketSessionDirector::active_session_summary() const {
    CareerOpsSessionSummary s;
    s.http_retryable = is_fl_retryable_http_status(config.http_status);
    // Only the summary is bounded; the setting keeps its own value.
    s.poll_after_ms = bounded_verification_poll_after_ms(config.poll_after_ms);
    s.refresh_mode = active_refresh_mode();
    s.training_focus = config.training_focus;
    return s;
}

CareerOpsStaffSummary CareerOpsStaffTicketSessionDirector::active_staff_summary() const {
    const CareerOpsStaffTicketSessionConfig& c = config;
    // With a base effect of 0 the percentages show the whole staff effect. Below the effect cap,
    // 0.14 gives 3.08 off the fee and 1.54 off the wage.
    const TransferNegotiationSavings savings = compute_transfer_negotiation_savings(0.0, c.negotiation_effect);
    CareerOpsStaffSummary s;
    s.attack_strength_mult = active_attack_strength_mult();
    // The business effect serves as both primary and secondary: below the effect cap, 0.12 gives
    // 0.5 × 0.12 + 0.1 × 0.12 = 0.072.
    s.business_revenue_bonus = compute_staff_business_revenue_bonus(c.business_effect, 0.5, c.business_effect);
    s.coach_role_id = c.coach_role_id;
    s.defense_strength_mult = active_defense_strength_mult();
    s.dev_focus = c.dev_focus;
    s.effect_cap = kStaffEffectCap;
    s.fee_reduction_pct = savings.fee_reduction_pct;
    s.injury_risk_reduction_pct = compute_injury_prevention_risk_reduction_pct(0.0, c.medical_effect);
    s.inventory_cost_reduction = compute_staff_inventory_cost_reduction(c.operations_effect);
    s.operating_cost_reduction = compute_staff_operating_cost_reduction(c.operations_effect, c.business_effect);
    s.role_fit = active_role_fit();
    s.temperament_mult = compute_temperament_dev_multiplier(c.temperament);
    s.wage_reduction_pct = savings.wage_reduction_pct;
    return s;
}

CareerOpsTransferSummary CareerOpsStaffTicketSessionDirector::active_transfer_summary() const {
    CareerOpsTransferSummary s;
    s.clause_status_tr = transfer_clause_status_label_tr(config.clause_status);
    s.clause_type_tr = transfer_clause_type_label_tr(config.clause_type);
    s.intention_reason_tr = transfer_intention_reason_label_tr(config.intention_reason);
    s.negotiation_round = config.negotiation_round;
    s.sell_on_pct = config.sell_on_pct;
    // The same call as in shown(), so the audit and the lab agree on the share.
    s.upfront_pct = clamp_transfer_upfront_pct(config.upfront_eur, config.transfer_fee_eur);
    return s;
}

std::string CareerOpsStaffTicketSessionDirector::to_career_ops_audit_json() const {
    // Created as objects because a default json value is null; a section that received no fields
    // would otherwise be written as null instead of {}.
    nlohmann::json ticket = nlohmann::json::object(), session = nlohmann::json::object(),
                   staff = nlohmann::json::object(), transfer = nlohmann::json::object();
    put_fields(kCareerOpsTicketFields, active_ticket_summary(), ticket);
    put_fields(kCareerOpsSessionFields, active_session_summary(), session);
    put_fields(kCareerOpsStaffFields, active_staff_summary(), staff);
    put_fields(kCareerOpsTransferFields, active_transfer_summary(), transfer);
    // nlohmann::json reads the braces as an object because each entry is a pair that starts with a
    // string. An entry of another shape would turn the whole document into an array.
    nlohmann::json doc = {
        {"format", "QUORCAREEROPS1"},
        {"homeTicketPricing", std::move(ticket)},
        {"presetId", config.preset_id},
        {"sessionAndBootstrap", std::move(session)},
        {"staffImpact", std::move(staff)},
        {"transferPresentation", std::move(transfer)},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
