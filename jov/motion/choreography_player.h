// Plays one choreography in the scene: clock, phase walk, tweens, keyed channels and ball placement.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "jov/motion/choreography.h"

namespace quor {
class Scene;
}

namespace quor::jov {

/// What evaluation returns; the defaults are the empty pose.
struct ChoreoSamplePose {
    bool valid = false;           ///< the sequence has a positive total duration
    bool finished = false;        ///< copy of the player's finished flag
    std::uint64_t phase_index = 0;  ///< index of the current phase
    std::string phase_name;       ///< current phase name
    std::string anim = "Idle";    ///< current phase clip
    float phase_t = 0.0f;         ///< position inside the phase, 0..1
    float progress = 0.0f;        ///< position in the sequence, 0..1
    float retime_mul = 1.0f;      ///< retime multiplier at progress
    DVec3 position;               ///< player world position
    float yaw = 0.0f;             ///< radians about up; 0 facing +z
    float tilt = 0.0f;            ///< radians about the player's x axis
    float roll = 0.0f;            ///< radians about the player's z axis
    bool ball_visible = false;    ///< the ball is shown
    bool ball_attached = false;   ///< carried at a body offset
    ChoreoBallMode ball_mode = ChoreoBallMode::Free;  ///< the current phase's ball mode
    DVec3 ball_position;          ///< meaningful when ball_visible
    std::map<std::string, DVec3> element_positions;  ///< further channel elements by name
    std::map<std::string, ChoreoBoneOffsetDeg> bones;  ///< bone offsets of the "player" channel
};

/// Plays a sequence relative to an anchor, a ground facing and a mirror sign; all members public.
class ChoreographyPlayer {
public:
    float speed_scale = 1.0f;      ///< playback rate; step clamps it to 0.1..4
    bool loop = false;             ///< wrap at the end instead of finishing
    bool retime_enabled = true;    ///< apply the retime curve
    float side_sign = 1.0f;        ///< +1, or −1 to mirror sideways offsets
    DVec3 origin;                  ///< anchor point, world metres
    Vec3 forward{1.0f, 0.0f, 0.0f};  ///< ground facing
    ChoreoSequence sequence;       ///< what is played
    float time_sec = 0.0f;         ///< current time, seconds
    bool playing = false;          ///< the clock runs
    bool finished = false;         ///< reached the end without loop

    /// Replaces the sequence; time 0, idle. Anchor, facing and settings stay.
    void load(ChoreoSequence seq);
    /// Sets anchor, flat unit facing ((1,0,0) when degenerate) and side sign; time 0, playing.
    void start(const DVec3& at, const Vec3& facing, float side);
    /// Rewinds when finished, then plays.
    void play();
    /// Stops the clock; time and finished stay.
    void pause();
    /// Idle at time 0.
    void stop();
    /// Time = fraction (0..1) of the total; clears finished, keeps playing as it is.
    void scrub_to_norm(float fraction);
    /// Advances the clock; true when playing with a sequence that has time.
    bool step(float dt);
    /// The pose at the current time.
    ChoreoSamplePose evaluate() const;
    /// Writes the pose into the actor (position, rotation, clip) and a visible ball; false when the pose
    /// is not valid or the actor is missing (nothing is written then).
    bool apply_to_scene(Scene& scene, std::uint64_t actor_id, std::optional<std::uint64_t> ball_id) const;
};

}  // namespace quor::jov
