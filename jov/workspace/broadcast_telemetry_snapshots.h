// The broadcast look of the web game's match and the figures of the latest match, as workspace records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

struct ModularLabMatchReport;

/// Orbit distance, pitch and field of view of the broadcast camera.
struct BroadcastCameraRig {
    float distance_m = 46.0f;
    float pitch_rad = 0.49f;
    float fov_deg = 48.0f;
};

/// Camera preset, height and zoom, time of day, weather, pitch wetness and floodlights.
struct BroadcastAtmosphereSnapshot {
    std::string camera_preset = "broadcast";
    float camera_height_m = 18.0f;   ///< 8..38
    float camera_zoom = 1.0f;        ///< 0.6..1.6
    std::string time_of_day = "day";
    std::string weather = "clear";
    float pitch_wetness = 0.12f;        ///< 0..1
    float floodlight_intensity = 1.0f;  ///< 0.2..2.5

    /// The camera presets, exactly as written.
    static constexpr std::string_view kCameraPresets[] = {"broadcast", "tele", "dynamic", "end_to_end", "pro"};
    /// The times of day.
    static constexpr std::string_view kTimesOfDay[] = {"day", "night", "sunset"};
    /// The weathers.
    static constexpr std::string_view kWeathers[] = {"clear", "rain", "snow", "fog"};

    /// One of kCameraPresets (exact case).
    static bool is_valid_camera_preset(std::string_view id);
    /// One of kTimesOfDay.
    static bool is_valid_time_of_day(std::string_view id);
    /// One of kWeathers.
    static bool is_valid_weather(std::string_view id);
    /// The preset's rig with its distance divided by the zoom (held to 0.6..1.6) and held to 14..92.
    static BroadcastCameraRig camera_rig_for_preset(std::string_view preset, float zoom);
    /// 22.4 at night, 18.2 at sunset, else 14.5.
    static float sun_hours_for_time_of_day(std::string_view id);
    /// 0.0026 rain, 0.0032 snow, 0.0046 fog, else 0.001.
    static float fog_density_for_weather(std::string_view id);

    friend bool operator==(const BroadcastAtmosphereSnapshot&, const BroadcastAtmosphereSnapshot&) = default;
};

/// Figures of the latest match.
struct MatchTelemetrySnapshot {
    std::uint32_t home_goals = 0;   ///< at most 99
    std::uint32_t away_goals = 0;   ///< at most 99
    std::uint32_t match_minute = 0; ///< at most 120
    float home_possession_pct = 50.0f;
    std::uint32_t home_shots = 0;   ///< at most 999
    std::uint32_t away_shots = 0;
    float home_xg = 0.0f;           ///< 0..20
    float away_xg = 0.0f;
    std::uint32_t home_passes = 0;  ///< at most 9999
    std::uint32_t away_passes = 0;
    std::uint32_t home_fouls = 0;   ///< at most 999
    std::uint32_t away_fouls = 0;
    std::uint32_t offsides = 0;
    std::uint32_t saves = 0;
    float replay_bookmark_sec = 0.0f;  ///< 0..7200
    std::string last_event_summary;    ///< at most 120 bytes, cut at a character boundary

    /// The figures of a finished lab match (minute 90).
    static MatchTelemetrySnapshot from_lab_report(const ModularLabMatchReport& report);
    /// "Home 2 - 1 Away (90' | xG 1.50-0.80)", at most 159 bytes.
    std::string format_scoreboard_headline(std::string_view home, std::string_view away) const;

    friend bool operator==(const MatchTelemetrySnapshot&, const MatchTelemetrySnapshot&) = default;
};

}  // namespace quor::jov
