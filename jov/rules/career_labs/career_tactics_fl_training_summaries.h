// What the career tactics lab shows: four records computed from its settings, and their field tables as the
// "QUORCTFT1" document writes them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The transfer negotiation.
struct CtftTransferSummary {
    // The text members of these four records start empty, while several numbers start above zero,
    // so a default-constructed record is not an all-zero one.
    std::string active_route;
    std::int32_t negotiation_round = 1;  ///< held to 1..4
    // A whole percentage. The settings' shown row with the same key holds its own value to
    // 25..100; this member carries no limit of its own.
    std::int32_t upfront_percent = 100;
    bool counter_offer_allowed = false;
    bool seller_veto_blocked = false;
    bool insurance_active = false;
    bool insurance_overdue_or_lapsed = false;
    bool agent_dispute_escalated = false;
    std::int32_t owned_route_count = 8;
};

/// The tactics lineup overlay.
struct TacticsOverlaySummary {
    std::string active_tab;
    std::string formation;
    std::string shirt_text_hex;
    // Written as "awayFormationLocked", while the setting is keyed "awayFormationLock". The two
    // keys differ by two letters and belong to different tables.
    bool away_formation_locked = false;
    bool legacy_v1_migration_triggered = false;
    std::int32_t planned_subs_total = 0;
    bool exceeds_sub_limit = false;
    std::int32_t visible_tab_count = 1;
};

/// The training session's verification.
struct FootballLifeTrainingSessionSummary {
    std::int32_t session_version = 2;
    std::string purpose;
    std::string focus;
    std::string verification_state;
    // Milliseconds. The start value of 250 lies inside the 50..7000 span that the page's slider
    // offers for the "sessionPollAfterMs" setting.
    std::int32_t bounded_poll_after_ms = 250;
    bool route_compatible = false;
    bool authoritative_session_closed = false;
    bool retryable_transport_failure = false;
    std::int32_t clamped_outbox_events = 0;
};

/// Contracts and the loan.
struct ContractsLoanSummary {
    // Shares the key "manifestVersion" with a settings row, as the honour kind, clause and
    // pre-contract members here do with theirs. The record type in the Field template keeps the
    // tables apart.
    std::int32_t manifest_version = 1;
    std::string honour_kind;
    std::string clause_type;
    std::string clause_status;
    std::int32_t parent_wage_percent = 100;
    bool can_exercise_purchase_option = false;
    bool injury_option_hold = false;
    bool binding_precontract = false;
    std::int32_t honour_kind_count = 7;
};

// Each row ties a member pointer to its document key, so renaming a member breaks the build here,
// whereas changing the quoted key compiles and silently changes the document. All nine members
// have a row; a new member needs its own.
inline constexpr Field<CtftTransferSummary> kCareerTacticsTransferFields[] = {
    field<&CtftTransferSummary::active_route>("activeRoute"),
    field<&CtftTransferSummary::negotiation_round>("negotiationRound"),
    field<&CtftTransferSummary::upfront_percent>("upfrontPercent"),
    field<&CtftTransferSummary::counter_offer_allowed>("counterOfferAllowed"),
    field<&CtftTransferSummary::seller_veto_blocked>("sellerVetoBlocked"),
    field<&CtftTransferSummary::insurance_active>("insuranceActive"),
    field<&CtftTransferSummary::insurance_overdue_or_lapsed>("insuranceOverdueOrLapsed"),
    field<&CtftTransferSummary::agent_dispute_escalated>("agentDisputeEscalated"),
    field<&CtftTransferSummary::owned_route_count>("ownedRouteCount"),
};

// These rows carry a key only, with no range, group or editor rule as in the settings table, so a
// value has to be held to its limits before it is stored in the record.
inline constexpr Field<TacticsOverlaySummary> kCareerTacticsTacticsFields[] = {
    field<&TacticsOverlaySummary::active_tab>("activeTab"),
    field<&TacticsOverlaySummary::formation>("formation"),
    field<&TacticsOverlaySummary::shirt_text_hex>("shirtTextHex"),
    field<&TacticsOverlaySummary::away_formation_locked>("awayFormationLocked"),
    field<&TacticsOverlaySummary::legacy_v1_migration_triggered>("legacyV1MigrationTriggered"),
    field<&TacticsOverlaySummary::planned_subs_total>("plannedSubsTotal"),
    field<&TacticsOverlaySummary::exceeds_sub_limit>("exceedsSubLimit"),
    field<&TacticsOverlaySummary::visible_tab_count>("visibleTabCount"),
};

// The purpose and focus keys are shorter here than elsewhere: the settings rows call them
// "sessionPurpose" and "sessionFocus", and the workspace group "flPurpose" and "flFocus". A reader
// of one document cannot reuse the keys of another.
inline constexpr Field<FootballLifeTrainingSessionSummary> kCareerTacticsSessionFields[] = {
    field<&FootballLifeTrainingSessionSummary::session_version>("sessionVersion"),
    field<&FootballLifeTrainingSessionSummary::purpose>("purpose"),
    field<&FootballLifeTrainingSessionSummary::focus>("focus"),
    field<&FootballLifeTrainingSessionSummary::verification_state>("verificationState"),
    field<&FootballLifeTrainingSessionSummary::bounded_poll_after_ms>("boundedPollAfterMs"),
    field<&FootballLifeTrainingSessionSummary::route_compatible>("routeCompatible"),
    field<&FootballLifeTrainingSessionSummary::authoritative_session_closed>("authoritativeSessionClosed"),
    field<&FootballLifeTrainingSessionSummary::retryable_transport_failure>("retryableTransportFailure"),
    field<&FootballLifeTrainingSessionSummary::clamped_outbox_events>("clampedOutboxEvents"),
};

// Written from the computed record, not from the settings, even where a key such as "clauseStatus"
// is spelled the same in both tables.
inline constexpr Field<ContractsLoanSummary> kCareerTacticsContractsFields[] = {
    field<&ContractsLoanSummary::manifest_version>("manifestVersion"),
    field<&ContractsLoanSummary::honour_kind>("honourKind"),
    field<&ContractsLoanSummary::clause_type>("clauseType"),
    field<&ContractsLoanSummary::clause_status>("clauseStatus"),
    field<&ContractsLoanSummary::parent_wage_percent>("parentWagePercent"),
    field<&ContractsLoanSummary::can_exercise_purchase_option>("canExercisePurchaseOption"),
    field<&ContractsLoanSummary::injury_option_hold>("injuryOptionHold"),
    field<&ContractsLoanSummary::binding_precontract>("bindingPrecontract"),
    field<&ContractsLoanSummary::honour_kind_count>("honourKindCount"),
};

}  // namespace quor::jov
