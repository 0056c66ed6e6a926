// The studio's match sound profile and the web game's match camera rig, as workspace records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Seven volumes (0..1), announcer language, stadium reverb, crowd ducking and goal music.
struct StudioAudioProfileSnapshot {
    float master_volume = 1.0f;
    float effects_volume = 0.9f;
    float ball_sounds_volume = 0.9f;
    float announcer_volume = 0.9f;
    float crowd_volume = 0.75f;
    float referee_volume = 0.85f;
    float player_voices_volume = 0.7f;
    std::string announcer_language = "tr";  ///< "tr", "en", "es" or "tr-browser"
    float stadium_reverb_wet = 0.34f;       ///< 0..0.85
    float crowd_duck_strength = 0.85f;      ///< 0..1
    bool goal_music_enabled = true;

    /// The announcer languages ("tr-browser": the browser's Turkish voice).
    static constexpr std::string_view kAnnouncerLanguages[] = {"tr", "en", "es", "tr-browser"};

    /// One of kAnnouncerLanguages.
    static bool is_valid_announcer_language(std::string_view language);
    /// "silent", "commentary_focus" and "stadium_roar" change the base profile; any other name gives it.
    static StudioAudioProfileSnapshot preset_by_name(std::string_view name);

    friend bool operator==(const StudioAudioProfileSnapshot&, const StudioAudioProfileSnapshot&) = default;
};

/// The match camera rig: context, mode, preset, seven tuning steps, power-shot zoom and shot camera.
struct CameraRigWorkspaceSnapshot {
    std::string context = "standard";
    std::string mode = "broadcast";
    std::string preset = "default";
    std::int32_t height = 0;           ///< -10..10
    std::int32_t zoom = 0;             ///< -10..10
    std::int32_t tracking_speed = 10;  ///< 0..20
    std::int32_t ball_focus = 10;      ///< 0..20
    std::int32_t lateral_offset = 0;   ///< -10..10
    std::int32_t pitch_angle = 0;      ///< -10..10
    std::int32_t dynamic_zoom = 4;     ///< 0..10
    bool power_shot_zoom = true;
    std::string shot_camera_mode = "mine";  ///< "mine", "off" or "all"

    /// Where the rig is used.
    static constexpr std::string_view kContexts[] = {"standard", "career", "street", "multiplayer", "training"};
    /// The 13 camera modes.
    static constexpr std::string_view kModes[] = {"top",     "wide",    "tele",      "player",  "action",
                                                  "dugout",  "stands",  "tactics",   "endline", "manager",
                                                  "analyst", "broadcast", "manager-wide"};
    /// The tuning presets.
    static constexpr std::string_view kPresets[] = {"default",    "broadcast",   "immersive",
                                                    "managerial", "competitive", "custom"};
    /// Whose shots the shot camera follows.
    static constexpr std::string_view kShotCameraModes[] = {"mine", "off", "all"};

    /// One of kContexts.
    static bool is_valid_context(std::string_view context);
    /// One of kModes.
    static bool is_valid_mode(std::string_view mode);
    /// One of kPresets.
    static bool is_valid_preset(std::string_view preset);
    /// One of kShotCameraModes.
    static bool is_valid_shot_camera_mode(std::string_view mode);
    /// The preset's tuning on the given mode (unknown: "default" and "broadcast"), context "standard".
    static CameraRigWorkspaceSnapshot preset_by_name(std::string_view preset, std::string_view mode);

    friend bool operator==(const CameraRigWorkspaceSnapshot&, const CameraRigWorkspaceSnapshot&) = default;
};

}  // namespace quor::jov
