// The animation tuning lab's workspace group record: the clip and its playback speed, the two view toggles, the AI
// motion settings, the tuning window and the count of active offsets, one member and one row each. The director
// keeps the AI motion settings and the window among its tuning state; the two steps below fill the record from it
// and give them back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

class SkeletalAnimTuningDirector;

/// The playback speeds the animation editor offers.
inline constexpr float kAnimPlaybackSpeeds[] = {0.25f, 0.5f, 1.0f, 1.5f};

/// Whether the speed is within 0.0001 of one of kAnimPlaybackSpeeds.
constexpr bool is_anim_playback_speed(float speed) {
    for (const float listed : kAnimPlaybackSpeeds)
        if (speed - listed < 1e-4f && listed - speed < 1e-4f) return true;
    return false;
}

/// A relative clip path: 1..140 bytes, not starting at the root, never stepping up a folder.
constexpr bool is_anim_clip_path(std::string_view path) {
    return !path.empty() && path.size() <= 140 && path[0] != '/' && path.find("..") == std::string_view::npos;
}

struct AnimTuningRecord {
    std::string clip_path = "shot/shot_right_power.anim";  ///< the lab's own: the clip as loaded
    float speed = 1.0f;                                    ///< the lab's own: the playback speed as loaded
    bool mirrored = false;                                 ///< the lab's own view toggle
    bool symmetry = true;                                  ///< the lab's own view toggle
    bool ai_motion_enabled = true;
    float ai_motion_amount = 0.65f;
    std::int32_t ai_motion_seed = 0;
    std::int32_t ai_motion_class = 2;
    float window_start = 0.0f;
    float window_end = 1.0f;
    float window_feather = 0.05f;
    std::int32_t active_offsets = 0;  ///< what the lab shows: offsets above 1e-6

    friend bool operator==(const AnimTuningRecord&, const AnimTuningRecord&) = default;
};

/// The record takes the director's AI motion settings, its window (narrowed to floats) and its active offset
/// count; the clip, the speed and the two toggles stay.
void capture_anim_tuning_record(const SkeletalAnimTuningDirector& director, AnimTuningRecord& record);
/// The director takes the record's window through its window operation (which holds it, no undo entry), then its
/// AI motion settings as they are.
void take_anim_tuning_record(const AnimTuningRecord& record, SkeletalAnimTuningDirector& director);

}  // namespace quor::jov
