/*
 * Maps broadcast ids to camera, sun and fog values, and condenses a lab match report into
 * telemetry that can be printed as a headline. The lookups accept unknown ids and give a fallback,
 * while the is_valid checks tell a caller whether an id is listed. Building telemetry bounds
 * possession and expected goals, but copies the counts as they are.
 */
#include "jov/workspace/broadcast_telemetry_snapshots.h"

#include <cmath>
#include <cstdio>

#include "jov/lab/lab_match.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/common/text_cut.h"

namespace quor::jov {

bool BroadcastAtmosphereSnapshot::is_valid_camera_preset(std::string_view id) {
    return detail::is_listed(kCameraPresets, id);
}

bool BroadcastAtmosphereSnapshot::is_valid_time_of_day(std::string_view id) {
    return detail::is_listed(kTimesOfDay, id);
}

bool BroadcastAtmosphereSnapshot::is_valid_weather(std::string_view id) { return detail::is_listed(kWeathers, id); }

BroadcastCameraRig BroadcastAtmosphereSnapshot::camera_rig_for_preset(std::string_view preset, float zoom) {
    // The "broadcast" preset has no branch: it and unknown names keep this distance with the rig's
    // default pitch and field of view.
    float base = 46.0f;
    BroadcastCameraRig rig;
    if (preset == "pro") base = 22.0f, rig.pitch_rad = 0.24f, rig.fov_deg = 60.0f;
    else if (preset == "tele") base = 56.0f, rig.pitch_rad = 0.56f, rig.fov_deg = 42.0f;
    else if (preset == "dynamic") base = 34.0f, rig.pitch_rad = 0.42f, rig.fov_deg = 54.0f;
    else if (preset == "end_to_end") base = 40.0f, rig.pitch_rad = 0.46f, rig.fov_deg = 52.0f;
    if (!std::isfinite(zoom)) zoom = 0.6f;
    zoom = zoom < 0.6f ? 0.6f : (zoom > 1.6f ? 1.6f : zoom);
    // Zoom is already at least 0.6, so this cannot divide by zero. "pro" at 1.6 gives 13.75,
    // raised to 14; "tele" at 0.6 gives about 93.3, lowered to 92.
    float d = base / zoom;
    if (!std::isfinite(d)) d = 14.0f;
    rig.distance_m = d < 14.0f ? 14.0f : (d > 92.0f ? 92.0f : d);
    return rig;
}

float BroadcastAtmosphereSnapshot::sun_hours_for_time_of_day(std::string_view id) {
    if (id == "night") return 22.4f;
    if (id == "sunset") return 18.2f;
    return 14.5f;
}

float BroadcastAtmosphereSnapshot::fog_density_for_weather(std::string_view id) {
    if (id == "rain") return 0.0026f;
    if (id == "snow") return 0.0032f;
    if (id == "fog") return 0.0046f;
    return 0.001f;
}

MatchTelemetrySnapshot MatchTelemetrySnapshot::from_lab_report(const ModularLabMatchReport& r) {
    MatchTelemetrySnapshot t;
    t.home_goals = r.home_goals;
    t.away_goals = r.away_goals;
    t.match_minute = 90;
    t.home_passes = r.home_passes;
    t.away_passes = r.away_passes;
    // Without passes the share would be 0 / 0, so possession is set even.
    if (r.home_passes == 0 && r.away_passes == 0) {
        t.home_possession_pct = 50.0f;
    } else {
        // Converting before adding avoids unsigned wraparound. 300 passes against 100 give 75; 400
        // against 0 give 100, held to 95.
        float p = static_cast<float>(r.home_passes) /
                  (static_cast<float>(r.home_passes) + static_cast<float>(r.away_passes)) * 100.0f;
        if (!std::isfinite(p)) p = 5.0f;
        t.home_possession_pct = p < 5.0f ? 5.0f : (p > 95.0f ? 95.0f : p);
    }
    t.home_shots = r.home_shots;
    t.away_shots = r.away_shots;
    t.home_fouls = r.home_fouls;
    t.away_fouls = r.away_fouls;
    t.offsides = r.offsides;
    const auto xg = [](float v) { return !std::isfinite(v) ? 0.0f : (v < 0.0f ? 0.0f : (v > 20.0f ? 20.0f : v)); };
    t.home_xg = xg(r.home_xg);
    t.away_xg = xg(r.away_xg);
    // Widening the first operand makes the addition 64-bit, so two large counts cannot wrap.
    const std::uint64_t shots = std::uint64_t{r.home_shots} + r.away_shots;
    const std::uint64_t goals = std::uint64_t{r.home_goals} + r.away_goals;
    // Shots that were not goals count as saves: 10 shots and 3 goals give 7. More goals than shots
    // gives 0, as the unsigned subtraction would wrap.
    t.saves = goals > shots ? 0u : static_cast<std::uint32_t>(shots - goals);
    t.replay_bookmark_sec = (r.home_goals > 0 || r.away_goals > 0) ? 12.5f : 0.0f;
    t.last_event_summary = utf8_cut_copy(r.last_ai_explanation, 120);
    return t;
}

std::string MatchTelemetrySnapshot::format_scoreboard_headline(std::string_view home, std::string_view away) const {
    char buf[160];
    // The precision arguments limit how far each name is read, since a string_view need not end in
    // a null. Long names are truncated to fit the buffer.
    std::snprintf(buf, sizeof buf, "%.*s %u - %u %.*s (%u' | xG %.2f-%.2f)", static_cast<int>(home.size()),
                  home.data(), home_goals, away_goals, static_cast<int>(away.size()), away.data(), match_minute,
                  static_cast<double>(home_xg), static_cast<double>(away_xg));
    return utf8_cut_copy(buf, 159);
}

}  // namespace quor::jov
