// Match manager lab: matchday squad, manager decisions, substitutions, cards and toasts, scene colouring
// and the hand-written QUORMANAGER1 audit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/tactics/manager_decision.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Card colour.
enum class DisciplineCardKind : std::uint8_t { Yellow = 0, Red = 1 };

/// One player of the matchday squad.
struct MatchdayPlayerSlot {
    std::string player_id;          ///< id, "p01".."p18"
    std::string display_name;       ///< shown name
    std::string position;           ///< position text
    std::int32_t shirt_number = 0;  ///< shirt number
    std::int32_t overall = 0;       ///< rating
    double fatigue = 0.0;           ///< 0..1
    std::int32_t yellow_cards = 0;  ///< yellows this match
    bool sent_off = false;          ///< dismissed
    bool subbed_out = false;        ///< left the pitch by substitution
    std::int32_t roster_index = 0;  ///< place in the matchday squad, 0..17
};

/// A card toast as the web game shows it.
struct DisciplineToastPresentation {
    bool red = false;            ///< red styling
    bool sent_off = false;       ///< dismissal toast
    bool second_yellow = false;  ///< from a second yellow
    std::string title;           ///< Turkish title
    std::string player;          ///< player name
    std::string club_line;       ///< club line
    std::int32_t duration_ms = 0;  ///< display time
    std::string event_key;       ///< "lastSentOff" or "lastCard"
    std::string payload;         ///< event payload
};

/// Most toasts kept (newest).
inline constexpr std::size_t kMaxDisciplineToasts = 32;

/// The match manager and discipline director.
class MatchManagerDisciplineDirector {
public:
    std::string club_name = "Quor Athletic FC";  ///< home club
    std::string owner_locked_player_id;          ///< starter that cannot be substituted; empty for none
    std::int32_t substitutions_used = 0;         ///< substitutions made
    std::int32_t yellows = 0;                    ///< yellow cards shown
    std::int32_t reds = 0;                       ///< players sent off
    ManagerMemoryV3 memory;                      ///< decision memory
    ManagerDecisionV3 last_decision;             ///< last evaluated decision
    std::vector<MatchdayPlayerSlot> starters;    ///< active eleven in pitch order
    std::vector<MatchdayPlayerSlot> bench;       ///< bench
    std::vector<DisciplineToastPresentation> toasts;  ///< oldest first, newest 32 kept
    QuietPauseLeaseStack quiet_pause;            ///< quiet pause lease

    /// Sample matchday for "Quor Athletic FC".
    MatchManagerDisciplineDirector();
    /// New match for the club (empty → "Quor Athletic FC"); the lease token counter keeps counting.
    void reset_match(std::string_view club);
    /// Decides with the director's memory, keeps the decision and the new memory; returns a copy.
    ManagerDecisionV3 evaluate_manager(const ManagerEvidenceV3& evidence, const ManagerPolicyV3& policy);
    /// Swaps a starter and a bench player; false with the refusal code written to *refusal.
    bool perform_substitution(std::string_view outgoing_id, std::string_view incoming_id, std::string* refusal);
    /// Books a starter; returns the first toast ("Unknown" toast and nothing recorded for others).
    DisciplineToastPresentation issue_card(std::string_view player_id, DisciplineCardKind kind, int minute);
    /// Sets a starter's fatigue clamped to 0..1 (non-finite → 0); an index past the end is ignored.
    void set_starter_fatigue(std::size_t starter_index, double value);
    /// Starters not sent off.
    int active_on_pitch_count() const;
    /// Plan: colours (and moves sent-off) home players by card and fatigue.
    StagingPlan staging_plan() const;
    /// The hand-written QUORMANAGER1 document (texts escaped, no final newline).
    std::string to_manager_audit_json(std::string_view scenario) const;
};

/// Toast of a booking.
DisciplineToastPresentation resolve_discipline_toast(bool sent_off, DisciplineCardKind kind, bool second_yellow,
                                                     std::string_view player, std::string_view club,
                                                     std::string_view side, int number);
/// "MM:SS" of minutes × 60 + max(deciseconds, 0) / 10, at least 0 (64-bit, saturated).
std::string format_fl_clutch_match_clock(int deciseconds, int minutes);
/// QUORMANAGER1 of a fresh director after evaluating the scenario with (0.75, 30000, 0.42).
std::string manager_audit_document(std::string_view scenario);

}  // namespace quor::jov
