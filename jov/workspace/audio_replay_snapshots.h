// The web game's match sound mix and the replay it should show, as workspace records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Mute switch, master and bus gains (0..1), crowd excitement, commentary language and music theme.
struct AudioMixSnapshot {
    bool muted = false;
    float master_gain = 0.85f;
    float sfx_gain = 0.85f;
    float crowd_gain = 0.7f;
    float commentary_gain = 0.8f;
    float music_gain = 0.45f;
    float crowd_excitement = 0.4f;
    std::string commentary_lang = "tr";   ///< "tr" or "en"
    std::string music_theme = "stadium";  ///< "off", "stadium", "deep_sea" or "synthwave"

    /// The music themes, exactly as written.
    static constexpr std::string_view kMusicThemes[] = {"off", "stadium", "deep_sea", "synthwave"};
    /// The commentary languages.
    static constexpr std::string_view kCommentaryLangs[] = {"tr", "en"};

    /// One of kMusicThemes.
    static bool is_valid_music_theme(std::string_view theme);
    /// One of kCommentaryLangs.
    static bool is_valid_commentary_lang(std::string_view lang);
    /// "silent", "cinematic" and "stadium_roar" have rows of their own; any other name gives "broadcast".
    static AudioMixSnapshot preset_by_name(std::string_view name);
    /// 0 when muted, else the bus gain times the master gain, each held to 0..1 (not finite: 0).
    float effective_bus_gain(float bus_gain) const;

    friend bool operator==(const AudioMixSnapshot&, const AudioMixSnapshot&) = default;
};

/// One replay: kind, camera, minute, playhead, window, speed, switches, the player to follow and a title.
struct ReplayMomentSnapshot {
    std::string kind = "goal";
    std::string camera_angle = "inside_goal";
    std::uint32_t match_minute = 0;   ///< at most 120
    float playhead_sec = 0.0f;        ///< 0..7200
    float window_sec = 7.0f;          ///< 1.5..15
    float playback_speed = 0.35f;     ///< 0.1..2
    bool slow_motion = true;
    bool ball_cam = true;
    std::uint32_t focus_shirt_number = 9;  ///< 1..99
    std::string title = "Goal Replay";     ///< at most 64 bytes

    /// The replay kinds, exactly as written.
    static constexpr std::string_view kKinds[] = {"goal", "foul", "save", "custom", "offside", "near_miss"};
    /// The replay cameras, exactly as written.
    static constexpr std::string_view kCameraAngles[] = {"sideline", "broadcast", "behind_goal", "inside_goal",
                                                         "tactical_high"};

    /// One of kKinds.
    static bool is_valid_kind(std::string_view kind);
    /// One of kCameraAngles.
    static bool is_valid_camera_angle(std::string_view angle);
    /// The kind's row; a kind not accepted gives the "goal" row.
    static ReplayMomentSnapshot preset_for_kind(std::string_view kind);
    /// The window (1.5..15) divided by the speed (0.1..2); a value not finite counts as its lower bound.
    float effective_duration_sec() const;

    friend bool operator==(const ReplayMomentSnapshot&, const ReplayMomentSnapshot&) = default;
};

}  // namespace quor::jov
