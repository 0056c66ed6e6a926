/*
 * Finds the event markers playback passes between two times by wrapping both into the clip and
 * comparing them as fractions of its duration.
 */
#include "engine/assets/anim_events.h"

#include <algorithm>
#include <cmath>

namespace quor {

std::vector<AnimEventMarker> collect_crossed_anim_events(const AnimationClip& clip, float t0, float t1) {
    std::vector<AnimEventMarker> out;
    const float d = clip.duration;
    if (clip.events.empty() || !(t1 > t0) || !(d > 1e-4f)) return out;
    if (t1 - t0 >= d) return clip.events;
    float u0 = std::fmod(t0, d);
    float u1 = std::fmod(t1, d);
    if (u0 < 0.0f) u0 += d;
    if (u1 < 0.0f) u1 += d;
    u0 /= d;
    u1 /= d;
    for (const AnimEventMarker& m : clip.events) {
        const float e = std::clamp(m.time, 0.0f, 1.0f);
        // The start is excluded and the end included, so adjoining steps do not report a marker
        // twice; a step wrapping from 0.9 to 0.1 takes e > 0.9 or e <= 0.1.
        const bool crossed = u0 <= u1 ? (u0 < e && e <= u1) : (e > u0 || e <= u1);
        if (crossed) out.push_back(m);
    }
    return out;
}

}  // namespace quor
