// Online tactical pause: a request waits for the next safe stoppage, then both sides get a 30 s window
// to commit their tactics before play resumes; three pauses per side and match.
#pragma once

#include <cstdint>

namespace quor::jov {

enum class TacticalPausePhase : std::uint8_t { Idle = 0, Queued = 1, Paused = 2, Resuming = 3 };

/// "idle", "queued", "paused" or "resuming"; "idle" outside 0..3.
const char* tactical_pause_phase_id(TacticalPausePhase phase);

/// The pause state machine, advanced by the caller in milliseconds. Side 1 is away, any other home.
class OnlineTacticalPauseDirector {
public:
    static constexpr std::int32_t kPausesPerSide = 3;
    static constexpr std::int32_t kWindowMs = 30000;
    static constexpr std::uint32_t kTacticsPayloadLimit = 60000;
    static constexpr std::uint32_t kNoStoppage = 0xFFFFFFFFu;

    /// Queues a pause for the side; false unless idle and the side has pauses left.
    bool request_pause(int side);
    /// Starts the queued pause at the stoppage (charging the requesting side); false unless queued.
    bool enter_safe_stoppage(int tick);
    /// Records the side's tactics (at most 60000 bytes, once per pause); false unless paused.
    bool commit_tactics(int side, int payload_bytes);
    /// Advances the window by dt milliseconds (dt below 1 does nothing).
    void tick_ms(int dt);
    /// Back to the initial idle state.
    void reset();

    TacticalPausePhase phase = TacticalPausePhase::Idle;
    std::int32_t pauses_used[2] = {0, 0};  ///< home, away
    bool requested[2] = {false, false};
    bool committed[2] = {false, false};
    std::uint32_t stoppage_tick = kNoStoppage;
    std::int32_t remaining_ms = 0;
};

}  // namespace quor::jov
