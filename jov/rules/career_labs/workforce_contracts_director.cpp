/*
 * Turns the lab's settings into four summaries, then builds the scene preview and the audit text
 * from them. The summary methods read `config` without changing it and hold many raw values to
 * their limits, so both outputs work from the same normalised numbers. Nothing is cached: each
 * call computes again from the current settings. A few values, among them the player's position
 * and ratings, reach an output straight from the settings.
 */
#include "jov/rules/career_labs/workforce_contracts_director.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "jov/rules/career_labs/workforce_procgen_rules.h"
#include "jov/rules/common/audit_lines.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/presentation_labs/lab_preview_box.h"

namespace quor::jov {
namespace {

// Sets the staff and player settings only; the pay multiplier and all transfer and contract
// settings keep the record's defaults until the caller overrides them. Many neighbouring
// parameters share a type, so two swapped arguments would still compile.
WorkforceContractsConfig wf_preset(std::string_view id, std::string_view department, std::string_view domain,
                   std::string_view pay_period, double salary, std::int32_t experience, std::int32_t slots,
                   double effect, std::string_view nationality, std::string_view name, std::string_view player_id,
                   std::string_view position, std::string_view hint, std::int32_t age, std::int32_t overall,
                   std::int32_t potential) {
    WorkforceContractsConfig c;
    c.preset_id = id;
    c.department = department;
    c.domain = domain;
    c.pay_period = pay_period;
    c.salary_eur = salary;
    c.experience_years = experience;
    c.slot_limit = slots;
    c.effect_strength = effect;
    c.nationality = nationality;
    c.player_name = name;
    c.player_id = player_id;
    c.position = position;
    c.style_hint = hint;
    c.age = age;
    c.overall = overall;
    c.potential = potential;
    return c;
}

// Rows in button order; the first is the default (the record's own default values).
const std::array<WorkforceContractsConfig, 4>& wf_presets() {
    // Built once, on the first call, and kept until the program ends, so references and spans to
    // the rows stay valid.
    static const std::array<WorkforceContractsConfig, 4> rows = [] {
        // Row 0 is not touched below: the record's own member defaults make it the default preset.
        // The other rows have to follow the order of the preset id list.
        std::array<WorkforceContractsConfig, 4> r{};
        r[1] = wf_preset("youth-scout-procgen", "recruitment", "analysis", "weekly", 4200.0, 3, 3, 1.12, "tr",
                         "Alp Soyer", "scout-2027-wonderkid-01", "AMF", "technical", 18, 62, 90);
        r[1].transfer_status = "accepted";
        r[1].squad_role = "prospect";
        // The payment plan adds up to the fee: 1,600,000 upfront plus 2 instalments of 400,000 is
        // 2,400,000.
        r[1].transfer_fee_eur = 2400000;
        r[1].upfront_eur = 1600000;
        r[1].installment_count = 2;
        r[1].installment_eur = 400000;
        r[1].installment_interval_days = 60;
        r[1].agent_fee_eur = 120000;
        r[1].add_ons_eur = 600000;
        r[1].negotiation_round = 1;
        r[1].contract_years = 5;
        r[1].gross_receipts_eur = 480000;
        r[1].deductions_eur = 96000;
        r[1].agent_success_rate = 64.0;
        r[1].agent_reputation_delta = 2;
        r[1].injury_insurance_percent = 60;
        r[1].fitness_protection_bonus_pct = 10;
        r[1].injury_recovery_effect = 0.08;
        r[1].training_injury_risk = 0.0025;
        r[2] = wf_preset("workforce-medical-board", "medical", "medical", "monthly", 38000.0, 17, 2, 1.24, "de",
                         "Berk Atalay", "scout-2027-cb-09", "CB", "defending", 30, 76, 78);
        // The offer's status and payment direction are not set for this row, so it keeps "pending"
        // and "payable" from the record.
        r[2].squad_role = "important";
        r[2].medical_status = "conditional";
        r[2].transfer_fee_eur = 7500000;
        r[2].upfront_eur = 4500000;
        r[2].installment_count = 3;
        r[2].installment_eur = 1000000;
        r[2].installment_interval_days = 45;
        r[2].agent_fee_eur = 375000;
        r[2].add_ons_eur = 1200000;
        r[2].negotiation_round = 3;
        r[2].contract_years = 3;
        r[2].gross_receipts_eur = 6800000;
        r[2].deductions_eur = 2380000;
        r[2].agent_success_rate = 71.0;
        r[2].agent_reputation_delta = -1;
        r[2].injury_insurance_percent = 85;
        r[2].fitness_protection_bonus_pct = 20;
        r[2].injury_recovery_effect = 0.16;
        r[2].training_injury_risk = 0.0065;
        r[3] = wf_preset("agent-clause-audit", "board", "management", "annual", 780000.0, 26, 1, 1.3, "br",
                         "Levent Tuncel", "scout-2027-clause-77", "LWF", "pace", 24, 82, 86);
        r[3].transfer_status = "accepted";
        r[3].payment_direction = "sell_on_receivable";
        r[3].transfer_fee_eur = 25000000;
        // The whole fee is paid upfront, so the instalment count and amount are zero and the plan
        // still equals the fee of 25,000,000.
        r[3].upfront_eur = 25000000;
        r[3].installment_count = 0;
        r[3].installment_eur = 0;
        r[3].installment_interval_days = 30;
        r[3].agent_fee_eur = 1250000;
        r[3].add_ons_eur = 3000000;
        r[3].negotiation_round = 4;
        r[3].release_clause_triggered = true;
        r[3].contract_years = 5;
        r[3].gross_receipts_eur = 12500000;
        r[3].deductions_eur = 4375000;
        r[3].agent_success_rate = 86.5;
        r[3].agent_reputation_delta = 6;
        // This value and the bonus of 25 below sit exactly on the upper limits of the contract
        // summary, so raising either here would not change the summary.
        r[3].injury_insurance_percent = 90;
        r[3].fitness_protection_bonus_pct = 25;
        r[3].injury_recovery_effect = 0.14;
        r[3].training_injury_risk = 0.003;
        return r;
    }();
    return rows;
}

// The finite test has to come first: a NaN would pass through std::clamp unchanged, and an
// infinity would turn into a limit instead of 0.0.
double wf_held_or_zero(double v, double lo, double hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : 0.0; }

// Fixed notation with four decimals, independent of the locale; a non-finite value prints as 0.0000.
std::string wf_fixed4(double v) {
    if (!std::isfinite(v)) v = 0.0;
    // The largest double has 309 digits before the point; with a sign, the point and four decimals
    // it still fits, which is why the error code of the conversion is not examined.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 4);
    return std::string(buffer, result.ptr);
}

// Escaping comes before the outer quotes are added, so that those two quotes remain delimiters.
std::string wf_quoted(std::string_view text) { return "\"" + json_escape(text) + "\""; }

// One object of the document: its members as key and written value, in order.
using JsonMembers = std::vector<std::pair<std::string_view, std::string>>;

// Values are copied in as they are, so each must already be valid JSON: text goes through
// wf_quoted first, and a nested object is passed as finished text. The indent is the column of the
// closing brace, with members two columns deeper. It must not be negative, because the cast to an
// unsigned size would wrap.
std::string wf_object(const JsonMembers& members, int indent) {
    const std::string pad(static_cast<std::size_t>(indent) + 2, ' ');
    std::string out = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += pad + "\"" + std::string(members[i].first) + "\": " + members[i].second;
        // The last member gets no comma, since JSON does not allow a trailing one.
        out += i + 1 < members.size() ? ",\n" : "\n";
    }
    return out + std::string(static_cast<std::size_t>(indent), ' ') + "}";
}

}  // namespace

// The span refers to the shared static rows, so callers may keep it but cannot change the presets
// through it.
std::span<const WorkforceContractsConfig> WorkforceContractsProcgenDirector::preset_rows() { return wf_presets(); }

// The words are normalised before the numbers because the entry age and the weekly pay are worked
// out from the normalised domain and pay period, not from the raw settings.
WorkforceSummary WorkforceContractsProcgenDirector::active_workforce_summary() const {
    const WorkforceContractsConfig& c = config;
    WorkforceSummary s;
    s.department = normalize_staff_department(c.department);
    s.domain = normalize_staff_domain(c.domain);
    s.pay_period = normalize_staff_pay_period(c.pay_period);
    s.entry_age = workforce_domain_entry_age(s.domain);
    s.experience_years = std::clamp(c.experience_years, 0, 50);
    // Uses the clamped years, so a setting of -3 gives the stage for 0 and a setting of 70 the
    // stage for 50.
    s.career_stage = workforce_career_stage_for_experience(s.experience_years);
    // There is a lower limit only; a large slot limit passes through unchanged.
    s.slot_limit = std::max(c.slot_limit, 1);
    s.effect_strength = workforce_clamp_effect_strength(c.effect_strength);
    // Salary and multiplier are handed over raw; only the pay period has been normalised at this
    // point.
    s.weekly_equivalent_eur = workforce_weekly_equivalent(c.salary_eur, s.pay_period, c.pay_multiplier);
    return s;
}

// Passes the player's settings to the generation rules without normalising them here, so any
// handling of an unlisted position or country is left to those rules.
ProcPlayerSummary WorkforceContractsProcgenDirector::active_proc_player_summary() const {
    const WorkforceContractsConfig& c = config;
    ProcPlayerSummary s;
    s.role = proc_player_role_for_position(c.position);
    s.playing_style = proc_player_resolve_playing_style(c.position, c.style_hint);
    // The id comes before the name here, while the portrait call below takes the name before the
    // id. Both are strings, so a mix-up would compile.
    s.fnv_hash = proc_player_portrait_fnv1a(c.player_id, c.player_name);
    s.template_count = proc_player_template_count(c.nationality);
    // A country without portrait templates is marked as a silhouette, which the preview shows with
    // a different orb colour and a lower factor.
    s.silhouette = s.template_count == 0;
    s.portrait_url = proc_player_assign_unique_portrait_url(c.nationality, c.player_name, c.player_id);
    // The order is overall, age, potential, unlike the record, which lists age first; all three
    // have the same type.
    s.market_value_eur = proc_player_market_value_eur(c.overall, c.age, c.potential);
    return s;
}

// With the default preset, the seller nets 18,000,000 - 900,000 = 17,100,000. The buyer's plan is
// 9,000,000 + 3 x 3,000,000 = 18,000,000, equal to the fee, and add-ons of 2,500,000 bring the
// maximum commitment to 20,500,000. Status, payment direction and release clause do not alter
// these amounts.
TransferOfferSummary WorkforceContractsProcgenDirector::active_transfer_offer_summary() const {
    const WorkforceContractsConfig& c = config;
    TransferOfferSummary s;
    s.status = normalize_transfer_offer_status(c.transfer_status);
    s.squad_role = normalize_transfer_squad_role(c.squad_role);
    s.medical_status = normalize_transfer_medical_status(c.medical_status);
    s.payment_direction = normalize_transfer_payment_direction(c.payment_direction);
    s.installment_interval_days = normalize_installment_interval_days(c.installment_interval_days);
    s.negotiation_round = std::max(c.negotiation_round, 1);
    // Every amount is raised to at least zero before the sums, so a negative agent fee, for
    // example, cannot increase the seller's net.
    const std::int64_t fee = std::max<std::int64_t>(c.transfer_fee_eur, 0);
    const std::int64_t agent = std::max<std::int64_t>(c.agent_fee_eur, 0);
    const std::int64_t upfront = std::max<std::int64_t>(c.upfront_eur, 0);
    const std::int64_t instalment = std::max<std::int64_t>(c.installment_eur, 0);
    const std::int64_t count = std::max(c.installment_count, 0);
    const std::int64_t add_ons = std::max<std::int64_t>(c.add_ons_eur, 0);
    // Both operands are non-negative, so the subtraction cannot overflow; an agent fee above the
    // transfer fee gives 0.
    s.seller_net_eur = std::max<std::int64_t>(fee - agent, 0);
    // The buyer's total is never below the fee: 5,000,000 upfront with 3 x 3,000,000 makes
    // 14,000,000, and a fee of 18,000,000 then wins. The saturating helpers keep huge settings
    // from overflowing the sum.
    s.buyer_total_eur = std::max(add_sat_i64(upfront, mul_sat_i64(instalment, count)), fee);
    s.maximum_commitment_eur = add_sat_i64(s.buyer_total_eur, add_ons);
    s.release_clause_triggered = c.release_clause_triggered;
    return s;
}

// Holds each contract setting to its own range, so the preview and the audit document can use the
// results without further checks.
ContractSummary WorkforceContractsProcgenDirector::active_contract_summary() const {
    const WorkforceContractsConfig& c = config;
    ContractSummary s;
    s.duration_years = std::clamp(c.contract_years, 1, 5);
    const std::int64_t gross = std::max<std::int64_t>(c.gross_receipts_eur, 0);
    // Deductions are held between 0 and the gross, so the net stays within that range too. The
    // gross must be raised to zero first, since std::clamp needs its lower limit not to exceed the
    // upper. By default 4,200,000 - 1,260,000 leaves 2,940,000.
    s.lifetime_net_receipts = gross - std::clamp<std::int64_t>(c.deductions_eur, 0, gross);
    // A non-finite rate becomes the neutral 50.0, the summary's own default, whereas the two
    // injury values below become 0.0.
    s.agent_career_success_rate =
        std::isfinite(c.agent_success_rate) ? std::clamp(c.agent_success_rate, 0.0, 100.0) : 50.0;
    s.agent_reputation_delta = std::clamp(c.agent_reputation_delta, -6, 8);
    s.injury_insurance_percent = std::clamp(c.injury_insurance_percent, 0, 90);
    s.fitness_protection_bonus_pct = std::clamp(c.fitness_protection_bonus_pct, 0, 25);
    s.injury_recovery_effect = wf_held_or_zero(c.injury_recovery_effect, 0.0, 0.18);
    s.training_injury_risk = wf_held_or_zero(c.training_injury_risk, 0.0, 0.008);
    return s;
}

// Converts the summaries into box sizes and colours. The limits on the sizes keep extreme settings
// from producing boxes that vanish or tower over the scene.
StagingPlan WorkforceContractsProcgenDirector::staging_plan() const {
    StagingPlan plan;
    // Clearing is planned before the new boxes are added because they carry the same tag.
    plan.clear_tag(kSceneTag);
    const WorkforceSummary w = active_workforce_summary();
    const ProcPlayerSummary p = active_proc_player_summary();
    const TransferOfferSummary t = active_transfer_offer_summary();
    const ContractSummary k = active_contract_summary();
    // No limit is applied here, because the summary has already passed the strength through its
    // clamp. The default 1.18 gives a height of about 3.3.
    const float effect_h = 2.8f * static_cast<float>(w.effect_strength);
    // The logarithm keeps small and large pay visible on one scale, and the added 10 keeps it
    // defined at zero pay, where 0.65 is raised to the minimum of 0.8. A weekly 10,000 gives about
    // 2.6.
    const float pay_h = std::clamp(0.65f * std::log10(static_cast<float>(w.weekly_equivalent_eur) + 10.0f), 0.8f, 3.8f);
    // The two ratings come raw from the settings, so the clamps are their only limits. The
    // defaults 64 and 88 give about 2.29 and 3.67; both upper limits are reached just above a
    // rating of 100.
    const float ovr_h = std::clamp(static_cast<float>(config.overall) / 28.0f, 1.2f, 3.6f);
    const float pot_h = std::clamp(static_cast<float>(config.potential) / 24.0f, 1.6f, 4.2f);
    // The default commitment of 20,500,000 gives about 4.02. Beyond roughly 43 million the bar
    // stays at 4.2, so larger offers look alike.
    const float vault_h =
        std::clamp(0.55f * std::log10(static_cast<float>(t.maximum_commitment_eur) + 10.0f), 1.0f, 4.2f);
    const float duration_h = 0.65f * static_cast<float>(k.duration_years);
    // The default 75 percent gives a width of 9.0. Below 20 percent the width stays at 2.4, so the
    // rail remains visible even without insurance.
    const float rail_w = 3.0f * std::clamp(static_cast<float>(k.injury_insurance_percent) / 25.0f, 0.8f, 3.8f);
    // Boxes are placed by their centre and the base slab's top is at 0.3, so adding half the
    // height makes a bar stand on the slab whatever its size.
    const auto on_bar = [](float h) { return 0.3 + static_cast<double>(h) / 2.0; };
    struct Box {
        LabPreviewBox box;
        float factor;
    };
    // Compares the normalised word, so an unlisted status is shown as passed.
    const bool passed = t.medical_status == "passed", conditional = t.medical_status == "conditional";
    // The base slab spans x from -42 to -26 and z from 23 to 33, and the other boxes stand within
    // it; a moved or widened box should stay inside these bounds.
    const Box boxes[] = {
        {{"WC_ExecutiveBoardBase", {-34.0, 0.15, 28.0}, {16.0f, 0.3f, 10.0f}, {0.08f, 0.14f, 0.22f}, false}, 0.0f},
        {{"WC_WorkforceEffectPillar", {-39.5, on_bar(effect_h), 26.0}, {1.3f, effect_h, 1.3f}, {0.18f, 0.85f, 0.95f},
          true},
         1.3f},
        {{"WC_WeeklyPayBar", {-37.2, on_bar(pay_h), 26.0}, {0.75f, pay_h, 0.75f}, {0.28f, 0.92f, 0.55f}, true}, 1.2f},
        {{"WC_CareerStageBeacon", {-38.3, 3.6, 26.0}, {0.65f, 0.65f, 0.65f}, {0.95f, 0.78f, 0.22f}, true}, 1.4f},
        {{"WC_ProcPlayerPillar", {-34.5, on_bar(ovr_h), 29.8}, {0.9f, ovr_h, 0.9f}, {0.55f, 0.68f, 1.0f}, true}, 1.35f},
        {{"WC_ProcPotentialSpire", {-32.5, on_bar(pot_h), 29.8}, {0.7f, pot_h, 0.7f}, {0.88f, 0.42f, 0.98f}, true},
         1.35f},
        {{"WC_PortraitFnvOrb", {-33.5, 4.0, 29.8}, {0.6f, 0.6f, 0.6f},
          p.silhouette ? Rgb{0.95f, 0.55f, 0.2f} : Rgb{0.2f, 0.95f, 0.65f}, true},
         p.silhouette ? 1.2f : 1.5f},
        {{"WC_TransferVaultBar", {-30.0, on_bar(vault_h), 26.5}, {1.4f, vault_h, 1.4f},
          t.release_clause_triggered ? Rgb{1.0f, 0.35f, 0.35f} : Rgb{0.25f, 0.8f, 1.0f}, true},
         t.release_clause_triggered ? 1.6f : 1.25f},
        {{"WC_MedicalClearanceNode", {-28.0, 2.2, 26.5}, {0.72f, 0.72f, 0.72f},
          passed ? Rgb{0.2f, 0.95f, 0.45f} : conditional ? Rgb{1.0f, 0.78f, 0.2f} : Rgb{1.0f, 0.25f, 0.28f}, true},
         passed || conditional ? 1.5f : 1.6f},
        {{"WC_ContractDurationBar", {-30.0, on_bar(duration_h), 30.2}, {1.0f, duration_h, 1.0f},
          {0.35f, 0.72f, 0.98f}, true},
         1.2f},
        {{"WC_AgentReputationOrb", {-28.0, 2.4, 30.2}, {0.68f, 0.68f, 0.68f},
          k.agent_reputation_delta >= 0 ? Rgb{0.3f, 0.96f, 0.72f} : Rgb{0.98f, 0.42f, 0.32f}, true},
         1.4f},
        {{"WC_InsuranceShieldRail", {-34.0, 0.65, 24.0}, {rail_w, 0.45f, 0.55f}, {0.18f, 0.88f, 0.92f}, true}, 1.35f},
    };
    // Every box gets the scene tag, which lets the next plan's clear step find it.
    for (const Box& b : boxes) add_lab_preview_box(plan, kSceneTag, b.box, b.factor);
    return plan;
}

// Writes the summaries as nested JSON objects in a fixed member order. Inner objects are finished
// as text first and then placed in the outer one.
std::string WorkforceContractsProcgenDirector::to_workforce_contracts_audit_json() const {
    const WorkforceSummary w = active_workforce_summary();
    const ProcPlayerSummary p = active_proc_player_summary();
    const TransferOfferSummary t = active_transfer_offer_summary();
    const ContractSummary k = active_contract_summary();
    const auto integer = [](std::int64_t v) { return std::to_string(v); };
    const auto boolean = [](bool v) { return std::string(v ? "true" : "false"); };
    // The counts here are literals, not taken from the word lists: 6 departments and 5 domains
    // match the lists now, and must be edited by hand when a list changes.
    const JsonMembers workforce = {
        {"effect_key_count", "22"},
        {"department_count", "6"},
        {"domain_count", "5"},
        {"department", wf_quoted(w.department)},
        {"domain", wf_quoted(w.domain)},
        {"pay_period", wf_quoted(w.pay_period)},
        {"entry_age", integer(w.entry_age)},
        {"career_stage", wf_quoted(w.career_stage)},
        {"slot_limit", integer(w.slot_limit)},
        {"effect_strength", wf_fixed4(w.effect_strength)},
        {"weekly_equivalent_eur", wf_fixed4(w.weekly_equivalent_eur)},
    };
    // The position is the raw setting rather than a normalised word, so the document shows what
    // was entered. The position count of 13 is again a literal matching its list.
    const JsonMembers player = {
        {"name_pool_count", "16"},
        {"pvx_position_count", "13"},
        {"position", wf_quoted(config.position)},
        {"role", wf_quoted(p.role)},
        {"playing_style", wf_quoted(p.playing_style)},
        {"fnv_hash", std::to_string(p.fnv_hash)},
        {"portrait_url", wf_quoted(p.portrait_url)},
        {"market_value_eur", integer(p.market_value_eur)},
    };
    const JsonMembers transfer = {
        {"schema_version", "6"},
        {"status", wf_quoted(t.status)},
        {"squad_role", wf_quoted(t.squad_role)},
        {"medical_status", wf_quoted(t.medical_status)},
        {"payment_direction", wf_quoted(t.payment_direction)},
        {"installment_interval_days", integer(t.installment_interval_days)},
        {"negotiation_round", integer(t.negotiation_round)},
        {"seller_net_eur", integer(t.seller_net_eur)},
        {"buyer_total_eur", integer(t.buyer_total_eur)},
        {"maximum_commitment_eur", integer(t.maximum_commitment_eur)},
        {"release_clause_triggered", boolean(t.release_clause_triggered)},
    };
    // Whole numbers are written without decimals and rates with four, so a risk of 0.004 appears
    // as 0.0040.
    const JsonMembers contract = {
        {"duration_years", integer(k.duration_years)},
        {"lifetime_net_receipts", integer(k.lifetime_net_receipts)},
        {"ledger_balanced", boolean(k.ledger_balanced)},
        {"agent_career_success_rate", wf_fixed4(k.agent_career_success_rate)},
        {"agent_reputation_delta", integer(k.agent_reputation_delta)},
        {"injury_insurance_percent", integer(k.injury_insurance_percent)},
        {"fitness_protection_bonus_pct", integer(k.fitness_protection_bonus_pct)},
        {"injury_recovery_effect", wf_fixed4(k.injury_recovery_effect)},
        {"training_injury_risk", wf_fixed4(k.training_injury_risk)},
    };
    // The format value carries its own quotes because wf_object adds none. The indent of 2 given
    // to the inner objects matches the member column of an outer object written at 0.
    const JsonMembers top = {
        {"format", "\"QUORWORKFORCE1\""},
        {"preset_id", wf_quoted(config.preset_id)},
        {"workforce", wf_object(workforce, 2)},
        {"procedural_player", wf_object(player, 2)},
        {"transfer_market", wf_object(transfer, 2)},
        {"player_contract", wf_object(contract, 2)},
    };
    return wf_object(top, 0);
}

}  // namespace quor::jov
