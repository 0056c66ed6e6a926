/*
 * Runs one pause through a fixed cycle of four phases: request, safe stoppage, tactics window,
 * resume. Each call acts only in the phase it belongs to and otherwise changes nothing, so callers
 * may try it at any time. The window ends when both sides have committed or its time runs out, and
 * a later tick returns the machine to idle.
 */
#include "jov/rules/match_ai/online_tactical_pause.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quor::jov {
namespace {

constexpr std::array<const char*, 4> kPhaseIds{"idle", "queued", "paused", "resuming"};

constexpr int side_index(int side) { return side == 1 ? 1 : 0; }

}  // namespace

const char* tactical_pause_phase_id(TacticalPausePhase phase) {
    const auto i = static_cast<std::size_t>(phase);
    return i < kPhaseIds.size() ? kPhaseIds[i] : kPhaseIds[0];
}

bool OnlineTacticalPauseDirector::request_pause(int side) {
    if (phase != TacticalPausePhase::Idle) return false;
    const int s = side_index(side);
    if (pauses_used[s] >= kPausesPerSide) return false;
    // Nothing is charged yet; the pause counts against the side only once the stoppage begins.
    requested[s] = true;
    phase = TacticalPausePhase::Queued;
    return true;
}

bool OnlineTacticalPauseDirector::enter_safe_stoppage(int tick) {
    if (phase != TacticalPausePhase::Queued) return false;
    for (int s = 0; s < 2; ++s) {
        if (!requested[s]) continue;
        if (pauses_used[s] < INT32_MAX) ++pauses_used[s];
        requested[s] = false;
    }
    phase = TacticalPausePhase::Paused;
    // Negative ticks become 0, so a tick of -1 cannot turn into the kNoStoppage value.
    stoppage_tick = static_cast<std::uint32_t>(std::max(tick, 0));
    remaining_ms = kWindowMs;
    committed[0] = committed[1] = false;
    return true;
}

bool OnlineTacticalPauseDirector::commit_tactics(int side, int payload_bytes) {
    // The unsigned cast turns a negative size into a huge one, so this single comparison rejects
    // it too.
    if (static_cast<std::uint32_t>(payload_bytes) > kTacticsPayloadLimit || phase != TacticalPausePhase::Paused)
        return false;
    const int s = side_index(side);
    if (committed[s]) return false;
    committed[s] = true;
    if (committed[0] && committed[1]) phase = TacticalPausePhase::Resuming;
    return true;
}

void OnlineTacticalPauseDirector::tick_ms(int dt) {
    if (dt < 1) return;
    // Tested before Paused, so an expiring window stays visible as Resuming until the next call.
    // With 10 ms left, a step of 16 stores 0 and resumes; the following step goes idle.
    if (phase == TacticalPausePhase::Resuming) {
        phase = TacticalPausePhase::Idle;
        stoppage_tick = kNoStoppage;
        remaining_ms = 0;
        committed[0] = committed[1] = false;
    } else if (phase == TacticalPausePhase::Paused) {
        // 64-bit so a huge step cannot overflow the window.
        const std::int64_t left = std::int64_t{remaining_ms} - dt;
        remaining_ms = static_cast<std::int32_t>(std::max<std::int64_t>(left, 0));
        if (left <= 0) phase = TacticalPausePhase::Resuming;
    }
}

void OnlineTacticalPauseDirector::reset() { *this = OnlineTacticalPauseDirector{}; }

}  // namespace quor::jov
