// Live match in words (English, or Turkish with the flag set) and the bounded referee event log.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/live/live_datagrams.h"

namespace quor::jov {

std::string_view jov_action_label(JovAction action, bool turkish);
std::string_view jov_game_mode_label(JovGameMode mode, bool turkish);
std::string_view jov_phase_label(JovMatchPhase phase, bool turkish);
std::string_view jov_card_label(JovCard card, bool turkish);
std::string_view jov_team_stat_label(JovTeamStat stat, bool turkish);
/// "Home #1" .. "Away #11" for slots 0..21, else "unknown player".
std::string jov_player_label(int slot, bool turkish);
/// "23'", "45+2'"; minute 0 is written as 1.
std::string jov_minute_text(std::uint8_t minute, std::uint8_t added_minutes);
/// Minute text of a state's clock, with added time beyond 45 or 90.
std::string jov_clock_text(const JovMatchState& state);
/// One line describing a referee event.
std::string jov_event_text(const JovMatchEvent& event, bool turkish);

/// Referee events gathered across state datagrams by serial, oldest first, at most `capacity`.
class JovMatchEventLog {
public:
    /// A capacity of 0 is taken as 1.
    explicit JovMatchEventLog(std::uint64_t capacity = 256);
    void clear();
    /// Takes the state's events newer than the last one taken; returns how many were appended.
    std::uint64_t ingest(const JovMatchState& state);

    std::uint64_t capacity() const { return capacity_; }
    const std::vector<JovMatchEvent>& events() const { return events_; }
    std::uint32_t last_serial() const { return last_serial_; }
    std::uint32_t lost() const { return lost_; }
    std::uint32_t missed_before_join() const { return missed_before_join_; }
    bool primed() const { return primed_; }

private:
    std::uint64_t capacity_;
    std::vector<JovMatchEvent> events_;
    std::uint32_t last_serial_ = 0;
    std::uint32_t lost_ = 0;
    std::uint32_t missed_before_join_ = 0;
    bool primed_ = false;
};

}  // namespace quor::jov
