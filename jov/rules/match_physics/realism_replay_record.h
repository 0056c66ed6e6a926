// The realism, replay and haptics lab's workspace group record: the realism profile, the probe shot and pass, the
// replay angle and loops, the VAR line's depth and the haptic event, one member and one row each, beside the
// overall score the lab shows. The director keeps these settings among its own members; the two steps below fill
// the record from it and give them back. The profile, angle and haptic word lists stand here once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

class MatchRealismReplayHapticsDirector;

/// Preset ids (the realism profiles); the first is the default.
inline constexpr std::array<std::string_view, 4> kRealismPresetIds = {"wyscout-pro", "arcade-chaos", "park-the-bus",
                                                                      "long-ball-direct"};
/// Haptic event ids in the lab's order.
inline constexpr std::array<std::string_view, 7> kRealismHapticEvents = {
    "shot_right", "shot_left", "header", "foul", "goalpost", "dribble_heavy", "sprint_stride"};
/// The seven replay camera angles, in the replay director's order.
inline constexpr std::array<std::string_view, 7> kReplayCameraAngles = {"broadcast", "behindGoal", "insideGoal", "low",
                                                                        "reverse",   "corner",     "trail"};

struct RealismReplayRecord {
    std::string profile_id = "wyscout-pro";
    bool real_timebase = false;
    float overall_score = 96.0f;  ///< the realism score the lab showed; never given back
    float probe_shot_x = 93.0f;
    float probe_shot_y = 4.2f;
    bool probe_is_header = false;
    std::int32_t probe_pass_kind = 0;
    std::string replay_angle = "broadcast";
    std::int32_t replay_loops = 2;
    float var_offside_depth_m = 14.0f;
    std::string haptic_event = "shot_right";
    float haptic_intensity = 0.78f;

    friend bool operator==(const RealismReplayRecord&, const RealismReplayRecord&) = default;
};

/// The record takes the director's eleven settings (its numbers narrowed to 32-bit floats) and a fresh overall
/// realism score.
void capture_realism_replay_record(const MatchRealismReplayHapticsDirector& director, RealismReplayRecord& record);
/// The director takes the record's eleven settings as they are (no preset is applied); the score stays the
/// director's to work out.
void take_realism_replay_record(const RealismReplayRecord& record, MatchRealismReplayHapticsDirector& director);

}  // namespace quor::jov
