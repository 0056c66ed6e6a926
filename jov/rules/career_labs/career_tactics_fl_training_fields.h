// The field rows of the career tactics fl training lab's settings record (`career_tactics_fl_training_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/career_labs/career_tactics_fl_training_config.h"

namespace quor::jov {

/// Every field in snapshot order, the session's in its place (the reader checks no ranges).
inline constexpr Field<CareerTacticsFlTrainingConfig> kCareerTacticsConfigFields[] = {
    field<&career_tactics_fields::C::preset_id>("presetId"),
    field<&career_tactics_fields::C::transfer_route>("transferRoute"),
    field<&career_tactics_fields::C::negotiation_round>("negotiationRound"),
    field<&career_tactics_fields::C::transfer_fee>("transferFee"),
    field<&career_tactics_fields::C::upfront_amount>("upfrontAmount"),
    field<&career_tactics_fields::C::installment_count>("installmentCount"),
    field<&career_tactics_fields::C::sell_on_pct>("sellOnPct"),
    field<&career_tactics_fields::C::extra_amount_a>("extraAmountA"),
    field<&career_tactics_fields::C::extra_amount_b>("extraAmountB"),
    field<&career_tactics_fields::C::release_clause_triggered>("releaseClauseTriggered"),
    field<&career_tactics_fields::C::insurance_status>("insuranceStatus"),
    field<&career_tactics_fields::C::insurance_covered>("insuranceCovered"),
    field<&career_tactics_fields::C::agent_mandate_status>("agentMandateStatus"),
    field<&career_tactics_fields::C::intention_reason>("intentionReason"),
    field<&career_tactics_fields::C::tactics_tab>("tacticsTab"),
    field<&career_tactics_fields::C::formation>("formation"),
    field<&career_tactics_fields::C::alternate_formation>("alternateFormation"),
    field<&career_tactics_fields::C::is_pre_game>("isPreGame"),
    field<&career_tactics_fields::C::away_formation_lock>("awayFormationLock"),
    field<&career_tactics_fields::C::layout_version>("layoutVersion"),
    field<&career_tactics_fields::C::legacy_spot_delta>("legacySpotDelta"),
    field<&career_tactics_fields::C::shirt_rgb>("shirtRgb"),
    field<&career_tactics_fields::C::subs_used>("subsUsed"),
    field<&career_tactics_fields::C::subs_planned>("subsPlanned"),
    field<&career_tactics_fields::C::extra_tab_available>("extraTabAvailable"),
    field<&career_tactics_fields::C::extra_tab_enabled>("extraTabEnabled"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::purpose>("sessionPurpose"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::focus>("sessionFocus"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::activity>("sessionActivity"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::route_activity>("sessionRouteActivity"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::route_open>("sessionRouteOpen"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::verify_status>("sessionVerifyStatus"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::poll_after_ms>("sessionPollAfterMs"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::http_status>("sessionHttpStatus"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::error_code>("sessionErrorCode"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::transport_error>("sessionTransportError"),
    field<&career_tactics_fields::C::session, &career_tactics_fields::S::outbox_events>("sessionOutboxEvents"),
    field<&career_tactics_fields::C::manifest_version>("manifestVersion"),
    field<&career_tactics_fields::C::honour_kind>("honourKind"),
    field<&career_tactics_fields::C::clause_type>("clauseType"),
    field<&career_tactics_fields::C::clause_status>("clauseStatus"),
    field<&career_tactics_fields::C::loan_wage_share_pct>("loanWageSharePct"),
    field<&career_tactics_fields::C::purchase_option_fee>("purchaseOptionFee"),
    field<&career_tactics_fields::C::loan_days_elapsed>("loanDaysElapsed"),
    field<&career_tactics_fields::C::loan_active_injury>("loanActiveInjury"),
    field<&career_tactics_fields::C::injury_days>("injuryDays"),
    field<&career_tactics_fields::C::binding_precontract>("bindingPrecontract"),
};

}  // namespace quor::jov
