/*
 * Checks words against the header's lists, fills audio and replay presets, and computes the gain
 * and duration that result from a record. The presets start from a default-built record, so an
 * unmatched name returns the member defaults. The two calculations hold stored values to range as
 * they read them and leave the record unchanged.
 */
#include "jov/workspace/audio_replay_snapshots.h"

#include <cmath>

#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

float held(float v, float lo, float hi) {
    // NaN fails both comparisons below and would pass through unchanged; infinity of either sign
    // also gives the lower bound here.
    if (!std::isfinite(v)) return lo;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

bool AudioMixSnapshot::is_valid_music_theme(std::string_view t) { return detail::is_listed(kMusicThemes, t); }

bool AudioMixSnapshot::is_valid_commentary_lang(std::string_view l) { return detail::is_listed(kCommentaryLangs, l); }

AudioMixSnapshot AudioMixSnapshot::preset_by_name(std::string_view name) {
    AudioMixSnapshot m;
    // Values are matched to members by position, so the rows in both preset functions must follow
    // the declaration order of their struct.
    if (name == "silent") m = {true, 0.0f, 0.85f, 0.7f, 0.8f, 0.45f, 0.0f, "tr", "off"};
    else if (name == "cinematic") m = {false, 0.9f, 0.78f, 0.55f, 0.85f, 0.75f, 0.5f, "tr", "synthwave"};
    else if (name == "stadium_roar") m = {false, 0.95f, 0.9f, 0.98f, 0.65f, 0.2f, 0.88f, "tr", "stadium"};
    return m;
}

float AudioMixSnapshot::effective_bus_gain(float bus_gain) const {
    if (muted) return 0.0f;
    return held(bus_gain, 0.0f, 1.0f) * held(master_gain, 0.0f, 1.0f);
}

bool ReplayMomentSnapshot::is_valid_kind(std::string_view k) { return detail::is_listed(kKinds, k); }

bool ReplayMomentSnapshot::is_valid_camera_angle(std::string_view a) { return detail::is_listed(kCameraAngles, a); }

ReplayMomentSnapshot ReplayMomentSnapshot::preset_for_kind(std::string_view kind) {
    ReplayMomentSnapshot r;
    if (kind == "offside") r = {"offside", "sideline", 0, 0.0f, 5.0f, 0.4f, true, false, 9, "VAR Offside Check"};
    else if (kind == "save") r = {"save", "inside_goal", 0, 0.0f, 5.5f, 0.45f, true, true, 1, "Goalkeeper Save"};
    else if (kind == "near_miss")
        r = {"near_miss", "behind_goal", 0, 0.0f, 4.2f, 0.85f, false, true, 9, "Woodwork / Near Miss"};
    else if (kind == "custom")
        r = {"custom", "tactical_high", 0, 0.0f, 8.0f, 0.5f, true, false, 9, "Custom Tactical Moment"};
    else if (kind == "foul") r = {"foul", "broadcast", 0, 0.0f, 6.2f, 0.55f, true, true, 9, "Foul & Impact Replay"};
    return r;
}

float ReplayMomentSnapshot::effective_duration_sec() const {
    // The lower speed bound keeps the divisor above zero; the defaults give 7 / 0.35 = 20 seconds.
    return held(window_sec, 1.5f, 15.0f) / held(playback_speed, 0.1f, 2.0f);
}

}  // namespace quor::jov
