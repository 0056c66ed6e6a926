/*
 * Turns preset names into complete audio profiles and camera rigs, and checks words against the
 * lists declared beside the records. A preset starts from a default-built record and overwrites
 * chosen fields, so changing a default in the header also changes the presets that leave that
 * field alone. Unknown names raise no error; they end in a fallback record.
 */
#include "jov/workspace/studio_audio_camera_snapshots.h"

#include "jov/rules/common/group_read.h"

namespace quor::jov {

bool StudioAudioProfileSnapshot::is_valid_announcer_language(std::string_view l) {
    return detail::is_listed(kAnnouncerLanguages, l);
}

StudioAudioProfileSnapshot StudioAudioProfileSnapshot::preset_by_name(std::string_view name) {
    StudioAudioProfileSnapshot a;
    // Only the master fader drops to zero; the other faders keep their base values.
    if (name == "silent") {
        a.master_volume = 0.0f;
        a.goal_music_enabled = false;
    } else if (name == "commentary_focus") {
        a.announcer_volume = 1.0f;
        a.crowd_volume = 0.48f;
        a.referee_volume = 0.9f;
        a.stadium_reverb_wet = 0.22f;
        a.crowd_duck_strength = 1.0f;
    } else if (name == "stadium_roar") {
        a.ball_sounds_volume = 0.95f;
        a.announcer_volume = 0.72f;
        a.crowd_volume = 1.0f;
        a.stadium_reverb_wet = 0.48f;
        a.crowd_duck_strength = 0.55f;
    }
    return a;
}

bool CameraRigWorkspaceSnapshot::is_valid_context(std::string_view c) { return detail::is_listed(kContexts, c); }

bool CameraRigWorkspaceSnapshot::is_valid_mode(std::string_view m) { return detail::is_listed(kModes, m); }

bool CameraRigWorkspaceSnapshot::is_valid_preset(std::string_view p) { return detail::is_listed(kPresets, p); }

bool CameraRigWorkspaceSnapshot::is_valid_shot_camera_mode(std::string_view m) {
    return detail::is_listed(kShotCameraModes, m);
}

CameraRigWorkspaceSnapshot CameraRigWorkspaceSnapshot::preset_by_name(std::string_view preset, std::string_view mode) {
    CameraRigWorkspaceSnapshot r;
    // Mode and preset fall back separately: "immersive" with an unknown mode still gets the
    // immersive tuning, on "broadcast".
    r.mode = is_valid_mode(mode) ? std::string(mode) : std::string("broadcast");
    r.preset = is_valid_preset(preset) ? std::string(preset) : std::string("default");
    // Sets all eight tuning fields by position, so the argument order must match these
    // assignments.
    const auto tune = [&r](int h, int z, int t, int b, int l, int p, int d, bool power) {
        r.height = h, r.zoom = z, r.tracking_speed = t, r.ball_focus = b;
        r.lateral_offset = l, r.pitch_angle = p, r.dynamic_zoom = d, r.power_shot_zoom = power;
    };
    // "default" and "custom" match no branch: they keep the record's initial tuning, and r.preset
    // still holds the name.
    if (r.preset == "broadcast") tune(2, -1, 8, 12, 0, 1, 3, true);
    else if (r.preset == "managerial") tune(2, -3, 6, 12, 0, 1, 1, false);
    else if (r.preset == "competitive") tune(4, -3, 13, 14, 0, 2, 1, false);
    else if (r.preset == "immersive") tune(-3, 4, 15, 9, 1, -2, 7, true);
    return r;
}

}  // namespace quor::jov
