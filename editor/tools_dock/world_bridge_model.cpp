/*
 * Converts between world positions and pixels of the small map, draws the entities on it, and
 * builds the weather button list and a fixed test match frame. Drawing sends each entity through
 * world_map_uv for its place and world_map_dot for its look, while a click goes back through
 * world_map_click_target. World x runs to the right and world z down the map in both directions.
 */
#include "editor/tools_dock/world_bridge_model.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/scene/scene.h"

namespace quor::editor {

// x = 300 gives 0.75, while x = -600 gives 0 and is held at 0.02, so entities at or beyond the
// edge stay visible just inside the border. NaN passes through std::clamp unchanged, hence the
// separate test that centres it.
Vec2 world_map_uv(double x, double z) {
    const auto axis = [](double v) {
        const double u = 0.5 + 0.5 * v / kWorldMapHalfExtentM;
        return static_cast<float>(std::isnan(u) ? 0.5 : std::clamp(u, 0.02, 0.98));
    };
    return Vec2{axis(x), axis(z)};
}

// The first match wins: a player-controlled vehicle that also has a police pursuit keeps the
// player's colour.
WorldMapDot world_map_dot(const Entity& e) {
    if (e.vehicle && e.vehicle->is_player_controlled) return {Rgba8{56, 235, 165, 255}, 4.5f};
    if (e.police_pursuit) return {Rgba8{255, 70, 90, 255}, 3.5f};
    if (e.tag == "Ball" || e.tag == "MatchBall") return {Rgba8{255, 230, 80, 255}, 4.0f};
    if (e.tag == "HomePlayer") return {Rgba8{250, 250, 255, 240}, 3.0f};
    if (e.tag == "AwayPlayer") return {Rgba8{235, 65, 85, 240}, 3.0f};
    return {Rgba8{120, 150, 190, 120}, 2.0f};
}

void draw_world_map(DrawSink& sink, Vec2 origin, const Scene& scene) {
    const Vec2 max{origin.x + kWorldMapSize.x, origin.y + kWorldMapSize.y};
    sink.rect_filled(origin, max, kWorldMapFill, 6.0f);
    sink.rect(origin, max, kWorldMapOutline, 6.0f, 1.0f);
    // Later entities are painted over earlier ones where dots overlap.
    for (const Entity& e : scene.entities) {
        const Vec2 uv = world_map_uv(e.transform.position.x, e.transform.position.z);
        const WorldMapDot dot = world_map_dot(e);
        sink.circle_filled(Vec2{origin.x + uv.x * kWorldMapSize.x, origin.y + uv.y * kWorldMapSize.y}, dot.radius,
                           dot.colour, 0);
    }
}

// Inverts world_map_uv without its clamp: offset (210, 85) gives u = 0.75 and v = 0.5, hence (300,
// 0). A click on a dot held at the border therefore gives the border position, not the entity's
// own.
WorldMapTarget world_map_click_target(Vec2 offset) {
    const double x = (static_cast<double>(offset.x) / kWorldMapSize.x - 0.5) * 2.0 * kWorldMapHalfExtentM;
    const double z = (static_cast<double>(offset.y) / kWorldMapSize.y - 0.5) * 2.0 * kWorldMapHalfExtentM;
    return WorldMapTarget{x, z};
}

// The casts drop the fraction toward zero, so -40.7 prints as -40 and -0.9 as 0.
std::string world_map_teleport_toast(WorldMapTarget t) {
    return "Camera teleported to (" + std::to_string(static_cast<long long>(t.x)) + ", " +
           std::to_string(static_cast<long long>(t.z)) + ")";
}

const std::array<WeatherButton, 4>& weather_buttons() {
    // Static storage keeps the returned reference valid after the call.
    static constexpr std::array<WeatherButton, 4> kButtons = {{{"Clear Day", WeatherKind::ClearDay},
                                                              {"Golden Sunset", WeatherKind::GoldenSunset},
                                                              {"Neon Rain", WeatherKind::NeonRain},
                                                              {"Harbor Fog", WeatherKind::HarborFog}}};
    return kButtons;
}

jov::JovMatchFrame live_bridge_test_pulse(double match_clock, std::uint8_t home_goals, std::uint8_t away_goals) {
    jov::JovMatchFrame f;
    f.clock = match_clock + 1.0;
    f.home_score = home_goals;
    f.away_score = away_goals;
    f.ball_position = Vec3{15.0f, 1.2f, -4.0f};
    f.ball_velocity = Vec3{};
    for (std::size_t i = 0; i < jov::kJovSlots; ++i) {
        jov::JovPlayerPose& p = f.players[i];
        const bool home = i < jov::kJovSlotsPerSide;
        p.team = home ? 0 : 1;
        // Shirts restart at 1 for the second side, so both teams share the same x positions: shirt
        // 1 stands at -20 and shirt 10 at 16.
        p.shirt = static_cast<std::uint8_t>(i % jov::kJovSlotsPerSide + 1);
        p.position = Vec3{static_cast<float>((p.shirt - 1) * 4 - 20), 0.0f, home ? -8.0f : 8.0f};
        p.heading = 0.0f;
        p.speed = 0.9f;
        // Slot 9 is shirt 10, as shirts count from 1.
        p.has_ball = i == 9;
    }
    f.player_count = static_cast<std::uint8_t>(jov::kJovSlots);
    return f;
}

}  // namespace quor::editor
