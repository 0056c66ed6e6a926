// The field rows of the career tactics fl training lab's settings record (`career_tactics_fl_training_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/career_labs/career_tactics_fl_training_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// Every field in snapshot order, the session's in its place (the snapshot reader checks no ranges). The rows with a
/// group key are the workspace group's, each setting held as the config holds it; the page's controls come from the
/// rows' hints.
inline constexpr Field<CareerTacticsFlTrainingConfig> kCareerTacticsConfigFields[] = {
    field<&career_tactics_fields::C::preset_id>("presetId")
        .in_group(word(kCareerTacticsPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&career_tactics_fields::C::transfer_route>("transferRoute")
        .in_group(word(kCtftTransferRoutes))
        .in_payload(),
    field<&career_tactics_fields::C::negotiation_round>("negotiationRound")
        .in_group(truncated(1, kCtftMaxNegotiationRound))
        .in_payload()
        .edited(slider_hint("Negotiation Round (1-4)", "Pazarlik Turu (1-4)", 1, kCtftMaxNegotiationRound)),
    field<&career_tactics_fields::C::transfer_fee>("transferFee"),
    field<&career_tactics_fields::C::upfront_amount>("upfrontAmount"),
    field<&career_tactics_fields::C::installment_count>("installmentCount")
        .in_group(truncated_choice(kCtftInstallmentCounts)),
    field<&career_tactics_fields::C::sell_on_pct>("sellOnPct")
        .in_group("sellOnPercent", truncated(0, 25))  // the page picks the row as "sellOnPct"
        .edited(slider_hint("Sell-On Share (%)", "Sonraki Satistan Pay (%)", 0, 25)),
    field<&career_tactics_fields::C::extra_amount_a>("extraAmountA"),
    field<&career_tactics_fields::C::extra_amount_b>("extraAmountB"),
    field<&career_tactics_fields::C::release_clause_triggered>("releaseClauseTriggered")
        .in_group(on_off())
        .edited(check_box_hint("Release Clause Met (No Veto)", "Serbest Kalma Maddesi (Veto Yok)")),
    field<&career_tactics_fields::C::insurance_status>("insuranceStatus")
        .in_group(word(kCtftInsuranceStatuses)),
    field<&career_tactics_fields::C::insurance_covered>("insuranceCovered"),
    field<&career_tactics_fields::C::agent_mandate_status>("agentMandateStatus")
        .in_group(whole_text(0, 48)),
    field<&career_tactics_fields::C::intention_reason>("intentionReason"),
    field<&career_tactics_fields::C::tactics_tab>("tacticsTab")
        .in_group(word(kCtftTacticsTabs)),
    field<&career_tactics_fields::C::formation>("formation")
        .in_group(word(kCtftFormations))
        .in_payload()
        .edited(combo_hint("Formation", "Taktik Dizilisi", 0)),
    field<&career_tactics_fields::C::alternate_formation>("alternateFormation"),
    field<&career_tactics_fields::C::is_pre_game>("isPreGame")
        .in_group(on_off())
        .edited(check_box_hint("Pre-Game", "Mac Oncesi (Pre-Game)")),
    field<&career_tactics_fields::C::away_formation_lock>("awayFormationLock"),
    field<&career_tactics_fields::C::layout_version>("layoutVersion")
        .in_group(truncated_through(&one_or_two)),
    field<&career_tactics_fields::C::legacy_spot_delta>("legacySpotDelta"),
    field<&career_tactics_fields::C::shirt_rgb>("shirtRgb"),
    field<&career_tactics_fields::C::subs_used>("subsUsed")
        .in_group(truncated(0, 5))
        .edited(slider_hint("Substitutions Used", "Kullanilan Degisiklik", 0, 5)),
    field<&career_tactics_fields::C::subs_planned>("subsPlanned"),
    field<&career_tactics_fields::C::extra_tab_available>("extraTabAvailable"),
    field<&career_tactics_fields::C::extra_tab_enabled>("extraTabEnabled"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::purpose>("sessionPurpose")
        .in_group("flPurpose", word(kCtftSessionPurposes))  // the page picks the row as "sessionPurpose"
        .in_payload()
        .edited(combo_hint("Session Purpose", "FL Oturum Amaci", 3)),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::focus>("sessionFocus")
        .in_group("flFocus", word(kCtftSessionFocuses))  // the page picks the row as "sessionFocus"
        .in_payload()
        .edited(combo_hint("Training Focus", "FL Antrenman Odagi", 1)),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::activity>("flActivity")
        .in_group(word(kCtftSessionActivities)),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::route_activity>("sessionRouteActivity"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::route_open>("sessionRouteOpen"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::verify_status>("flVerifyStatus")
        .in_group(word(kCtftVerifyStatuses))
        .in_payload(),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::poll_after_ms>("sessionPollAfterMs")
        .edited(slider_hint("Verification Poll (ms)", "Dogrulama Poll (ms)", 50, 7000)),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::http_status>("flHttpStatus")
        .in_group(truncated_choice(kCtftHttpStatuses)),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::error_code>("sessionErrorCode"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::transport_error>("sessionTransportError"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::outbox_events>("sessionOutboxEvents"),
    field<&career_tactics_fields::C::manifest_version>("manifestVersion"),
    field<&career_tactics_fields::C::honour_kind>("honourKind")
        .in_group(word(kCtftHonourKinds)),
    field<&career_tactics_fields::C::clause_type>("clauseType")
        .in_group(word(kCtftClauseTypes))
        .in_payload(),
    field<&career_tactics_fields::C::clause_status>("clauseStatus")
        .in_group(word(kCtftClauseStatuses)),
    field<&career_tactics_fields::C::loan_wage_share_pct>("loanWageSharePct"),
    field<&career_tactics_fields::C::purchase_option_fee>("purchaseOptionFee"),
    field<&career_tactics_fields::C::loan_days_elapsed>("loanDaysElapsed")
        .in_group(truncated(0, 365))
        .edited(slider_hint("Loan Days Elapsed", "Kiralama Gecen Gun", 0, 180)),
    field<&career_tactics_fields::C::loan_active_injury>("loanActiveInjury")
        .in_group(on_off())
        .edited(check_box_hint("Loan Injury Active (>=60d Blocks)", "Kiralik Aktif Sakatlik (>=60g Bloke)")),
    field<&career_tactics_fields::C::injury_days>("injuryDays")
        .edited(slider_hint("Injury Length (Days)", "Sakatlik Suresi (Gun)", 0, 180)),
    field<&career_tactics_fields::C::binding_precontract>("bindingPrecontract")
        .edited(check_box_hint("Binding Pre-Contract", "Baglayici On-Sozlesme")),
};

/// The shown value's row: written and read with the group, never taken back into the director.
inline constexpr Field<CareerTacticsFlTrainingShown> kCareerTacticsShownFields[] = {
    field<&CareerTacticsFlTrainingShown::upfront_percent>("upfrontPercent")
        .in_group(truncated(25, 100))
        .computed(),
};

/// The lab's group in the workspace document.
inline constexpr auto kCareerTacticsFlTrainingGroup = document_group_with_shown<kCareerTacticsConfigFields, kCareerTacticsShownFields>("careerTacticsFlTraining");

}  // namespace quor::jov
