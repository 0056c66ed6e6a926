// The manager and discipline lab's workspace group record: the manager's last action, the policy the lab decides
// with, the match's discipline counts and the owner's substitution lock, one member and one row each. The director
// keeps the action, counts and lock among its own state; the two steps below fill the record from it and give the
// lock back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

/// The record takes the director's last decided action, its substitutions, yellow and red cards and whether a
/// starter is locked; its policy stays.
void capture_manager_discipline_record(const MatchManagerDisciplineDirector& director, ManagerDisciplineRecord& record);
/// The director locks the owner's starter (kOwnerLockedPlayerId) when the record says so, else none.
void take_manager_discipline_record(const ManagerDisciplineRecord& record, MatchManagerDisciplineDirector& director);

}  // namespace quor::jov
