// The manager and discipline lab's workspace group record: the manager's last action, the policy the lab decides
// with, the match's discipline counts and the owner's substitution lock, one member and one row each. The director
// keeps the action, counts and lock among its own state; the two steps below fill the record from it and give the
// lock back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

class MatchManagerDisciplineDirector;

/// The manager's action ids.
inline constexpr std::string_view kManagerActionIds[] = {"hold",
                                                         "chase-game",
                                                         "protect-lead",
                                                         "threat-response",
                                                         "conserve-energy",
                                                         "request-formation-review",
                                                         "request-substitution-review"};
/// The starter the owner's lock keeps on the pitch.
inline constexpr std::string_view kOwnerLockedPlayerId = "p10";

struct ManagerDisciplineRecord {
    std::string last_action = "hold";
    float evidence_quality = 0.75f;     ///< the lab's policy
    std::int32_t cooldown_ms = 30000;   ///< the lab's policy
    std::int32_t substitutions_used = 0;
    std::int32_t yellow_cards = 0;
    std::int32_t red_cards = 0;
    bool owner_sub_locked = false;

    friend bool operator==(const ManagerDisciplineRecord&, const ManagerDisciplineRecord&) = default;
};

/// The group's rows, every one in the "apply_manager_discipline" payload. The pull gives the director the owner's
/// lock; the action and the counts are what the match shows, the policy the lab's own.
inline constexpr Field<ManagerDisciplineRecord> kManagerDisciplineRecordFields[] = {
    field<&ManagerDisciplineRecord::last_action>("lastAction")
        .in_group("lastAction", word(kManagerActionIds))
        .not_taken()
        .in_payload(),
    field<&ManagerDisciplineRecord::evidence_quality>("evidenceQuality")
        .in_group("evidenceQuality", fraction(0.0f, 1.0f))
        .not_taken()
        .in_payload(),
    field<&ManagerDisciplineRecord::cooldown_ms>("cooldownMs")
        .in_group("cooldownMs", truncated(30000, 180000))
        .not_taken()
        .in_payload(),
    field<&ManagerDisciplineRecord::substitutions_used>("substitutionsUsed")
        .in_group("substitutionsUsed", truncated(0, 3))
        .not_taken()
        .in_payload(),
    field<&ManagerDisciplineRecord::yellow_cards>("yellowCards").in_group("yellowCards", truncated(0, 11)).not_taken().in_payload(),
    field<&ManagerDisciplineRecord::red_cards>("redCards").in_group("redCards", truncated(0, 5)).not_taken().in_payload(),
    field<&ManagerDisciplineRecord::owner_sub_locked>("ownerSubLocked").in_group("ownerSubLocked", on_off()).in_payload(),
};

/// The record takes the director's last decided action, its substitutions, yellow and red cards and whether a
/// starter is locked; its policy stays.
void capture_manager_discipline_record(const MatchManagerDisciplineDirector& director, ManagerDisciplineRecord& record);
/// The director locks the owner's starter (kOwnerLockedPlayerId) when the record says so, else none.
void take_manager_discipline_record(const ManagerDisciplineRecord& record, MatchManagerDisciplineDirector& director);

}  // namespace quor::jov
