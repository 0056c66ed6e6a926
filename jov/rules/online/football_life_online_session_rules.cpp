/*
 * Stateless rules over plain values: unlisted words fall to a default, -1 or false, and numbers
 * are clamped where a range matters. The phase check builds on the phase rank; the other rules
 * stand alone.
 */
#include "jov/rules/online/football_life_online_session_rules.h"

#include <algorithm>
#include <cmath>

namespace quor::jov {

// Values fill InitialStats by position: dribbling, finishing, passing, pace, stamina. An unlisted
// or empty position gets the last row.
InitialStats flos_position_initial_stats(std::string_view position) {
    if (position == "CF") return {52, 57, 49, 53, 51};
    if (position == "RWF" || position == "LWF") return {56, 52, 51, 57, 50};
    if (position == "AMF") return {55, 51, 57, 51, 52};
    return {51, 48, 56, 50, 57};
}

// For example 49 gives 0, 50 gives 1 and 149 gives 1.
std::int64_t flos_redenominate_v6_balance(std::int64_t balance) {
    if (balance < 1) return 0;
    return static_cast<std::int64_t>(std::round(static_cast<double>(balance) / 100.0));
}

// Holds when b2 and b3 are both the opposite of b1, b4, b7 and b8 agree with b5 their opposite,
// and b6 equals b9, which may be true only if b8 is.
bool flos_progress_consistent(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7, bool b8, bool b9) {
    return b1 != b2 && b1 != b3 && b6 == b9 && b4 == b7 && b4 != b5 && b4 == b8 && (b8 || !b9);
}

std::string flos_scenario_for_purpose(std::string_view purpose) {
    if (purpose == "first_1v1" || purpose == "practice_1v1") return "goalkeeper-one-on-one";
    if (purpose == "weekly_objective") return "career-match";
    return "target-training";
}

bool flos_is_valid_verification_reason(std::string_view reason) {
    // Tested first because front() needs a non-empty view.
    if (reason.size() < 3 || reason.size() > 160) return false;
    const auto lower_or_digit = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    if (!lower_or_digit(reason.front())) return false;
    return std::all_of(reason.begin() + 1, reason.end(), [&](char c) {
        return lower_or_digit(c) || c == '-' || c == '.' || c == ':' || c == '_';
    });
}

bool flos_is_valid_online_end_reason(std::string_view reason) {
    constexpr std::string_view kReasons[] = {
        "live_disabled",          "session_timeout",          "participant_left",           "completion_timeout",
        "completion_mismatch",    "participant_timeout",      "participants_completed",     "replaced_by_new_practice",
        "native_preparation_required", "participant_authority_changed"};
    return std::find(std::begin(kReasons), std::end(kReasons), reason) != std::end(kReasons);
}

std::int32_t flos_online_phase_rank(std::string_view phase) {
    if (phase == "loading") return 0;
    if (phase == "connecting") return 1;
    if (phase == "live") return 2;
    if (phase == "finishing") return 3;
    return -1;
}

// Staying or skipping ahead passes (loading to live is 0 to 2), going back does not. g1 demands g3
// and g2 demands g4.
bool flos_can_advance_online_phase(std::string_view from, std::string_view to, bool g1, bool g2, bool g3, bool g4) {
    const std::int32_t a = flos_online_phase_rank(from), b = flos_online_phase_rank(to);
    return a >= 0 && b >= 0 && b >= a && (!g1 || g3) && (!g2 || g4);
}

// The longer wait wins: index 1 with a retry-after of 3 s gives 4000, with 5 s gives 5000.
std::int32_t flos_heartbeat_retry_delay_ms(std::int32_t retry_index, std::int32_t retry_after_s) {
    const std::int32_t base = kFlosHeartbeatRetryMs[std::clamp(retry_index, 0, 2)];
    // Saturating: a retry-after beyond the 32-bit range of milliseconds waits the longest delay it can hold.
    const std::int64_t after = static_cast<std::int64_t>(std::max(retry_after_s, 0)) * 1000;
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>(base, after), 2147483647));
}

bool flos_heartbeat_within_grace(std::int32_t silence_ms, std::int32_t next_delay_ms, std::int32_t wall_ms) {
    // Two non-negative 32-bit values cannot wrap an unsigned sum. Silence 40000 plus delay 5000 is
    // 45000 and still passes.
    const std::uint32_t sum = static_cast<std::uint32_t>(std::max(silence_ms, 0)) +
                              static_cast<std::uint32_t>(std::max(next_delay_ms, 0));
    return wall_ms < 75000 && sum <= 45000u;
}

bool flos_is_valid_live_route(bool route_flag_1, bool route_flag_2, bool forbidden) {
    return route_flag_1 && route_flag_2 && !forbidden;
}

}  // namespace quor::jov
