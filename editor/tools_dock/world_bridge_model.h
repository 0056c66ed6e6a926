// The live bridge and World & Map tabs' rules: where an entity sits on the 280 x 170 map and how its dot looks,
// where a click on the map sends the camera, the four weather buttons and the live bridge's test pulse frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "engine/core/math.h"
#include "engine/scene/environment.h"
#include "jov/match/match_records.h"

namespace quor {
struct Entity;
class Scene;
}

namespace quor::editor {

/// The map's size in pixels and the half extent of the world it shows in metres.
inline constexpr Vec2 kWorldMapSize{280.0f, 170.0f};
inline constexpr double kWorldMapHalfExtentM = 600.0;
/// The map's fill and outline, corner radius 6, outline 1 px.
inline constexpr Rgba8 kWorldMapFill{8, 16, 28, 255};
inline constexpr Rgba8 kWorldMapOutline{56, 189, 248, 160};

/// Place of a world point on the map (0..1 each way): 0.5 + 0.5 x / 600 and 0.5 + 0.5 z / 600, held to 0.02..0.98.
Vec2 world_map_uv(double x, double z);

/// Colour and radius of an entity's dot: the player's vehicle, police, the ball, home and away players, the rest.
struct WorldMapDot {
    Rgba8 colour;
    float radius = 2.0f;
};
WorldMapDot world_map_dot(const Entity& entity);

/// Draws the map with its top-left corner at `origin`: the filled, outlined rectangle, then one dot per entity in
/// scene order.
void draw_world_map(DrawSink& sink, Vec2 origin, const Scene& scene);

/// The world point under a click `offset` pixels from the map's top-left corner: x and z from -600 to 600.
struct WorldMapTarget {
    double x = 0.0;
    double z = 0.0;
};
WorldMapTarget world_map_click_target(Vec2 offset);
/// "Camera teleported to (12, -40)": both numbers truncated to integers.
std::string world_map_teleport_toast(WorldMapTarget target);

/// The four weather buttons of the World & Map tab, in order, each applied with the environment's weather preset.
struct WeatherButton {
    std::string_view label;
    WeatherKind weather;
};
const std::array<WeatherButton, 4>& weather_buttons();

/// The match frame "Send Test Pulse" sends: clock one second ahead of `match_clock`, the score, the ball at
/// (15, 1.2, -4) at rest, 22 players lined up by shirt (x = (shirt - 1) x 4 - 20, z = -8 home and +8 away, speed
/// 0.9), only home shirt 10 on the ball.
jov::JovMatchFrame live_bridge_test_pulse(double match_clock, std::uint8_t home_goals, std::uint8_t away_goals);

}  // namespace quor::editor
