// Rules of the Zuzadere Vivi storage and online session lab: the move of a saved state from storage version
// 6 to 7, the training session API's scenario and verification reasons, and the online career session's
// phases, end reasons, heartbeat back-off and grace and live-route guard.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

inline constexpr std::array<std::int32_t, 3> kFlosHeartbeatRetryMs{2000, 4000, 8000};
inline constexpr std::int32_t kFlosReplayMaxPhysicsTicks = 360000;
inline constexpr std::int32_t kFlosMinPollAfterMs = 250;
inline constexpr std::int32_t kFlosMaxPollAfterMs = 60000;

/// Starting attributes of a Zuzadere Vivi player.
struct InitialStats {
    std::int32_t dribbling = 0;
    std::int32_t finishing = 0;
    std::int32_t passing = 0;
    std::int32_t pace = 0;
    std::int32_t stamina = 0;
    friend bool operator==(const InitialStats&, const InitialStats&) = default;
};

InitialStats flos_position_initial_stats(std::string_view position);
/// balance / 100 rounded half away from zero; 0 below 1.
std::int64_t flos_redenominate_v6_balance(std::int64_t balance);
bool flos_progress_consistent(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7, bool b8, bool b9);
std::string flos_scenario_for_purpose(std::string_view purpose);
bool flos_is_valid_verification_reason(std::string_view reason);
bool flos_is_valid_online_end_reason(std::string_view reason);
/// "loading" 0, "connecting" 1, "live" 2, "finishing" 3, else −1.
std::int32_t flos_online_phase_rank(std::string_view phase);
bool flos_can_advance_online_phase(std::string_view from, std::string_view to, bool g1, bool g2, bool g3, bool g4);
std::int32_t flos_heartbeat_retry_delay_ms(std::int32_t retry_index, std::int32_t retry_after_s);
bool flos_heartbeat_within_grace(std::int32_t silence_ms, std::int32_t next_delay_ms, std::int32_t wall_ms);
bool flos_is_valid_live_route(bool route_flag_1, bool route_flag_2, bool forbidden);

}  // namespace quor::jov
