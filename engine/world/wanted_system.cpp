/*
 * Turns speeding into heat, heat into stars and stars into police cruisers that chase the player.
 * An update first adds heat or counts time within the limit, then raises stars and tops up
 * cruisers, then gives the cruisers still in the scene a new target. Stars, heat, the evade timer
 * and the list of cruiser ids form one state: clear resets them together, and force_add_star sets
 * heat from the star count it reaches.
 */
#include "engine/world/wanted_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/world/road_nav_grid.h"

namespace quor {
namespace {

// A remembered id may name an unrelated entity once the scene was replaced: only a cruiser is removed.
void remove_cruisers(std::vector<std::uint64_t>& ids, Scene& scene) {
    for (std::uint64_t id : ids) {
        const Entity* e = scene.get(id);
        if (e && e->tag == WantedSystem::kCruiserTag && e->police_pursuit) scene.remove(id);
    }
    ids.clear();
}

std::uint8_t stars_for_heat(float heat) {
    const float q = heat * 0.25f;
    // A star costs 4 heat, so 7.9 gives 1. The negated test also sends NaN to 0, and the cap comes
    // before the cast because converting an out-of-range float is undefined.
    if (!(q > 0.0f)) return 0;
    if (q >= static_cast<float>(WantedSystem::kMaxStars)) return WantedSystem::kMaxStars;
    return static_cast<std::uint8_t>(q);
}

}  // namespace

std::uint64_t spawn_police_cruiser(DVec3 player, std::uint64_t index, Scene& scene) {
    // Steps of 1.45 rad, about 83 degrees, spread successive cruisers around a 42 m circle instead
    // of stacking them.
    const double angle = static_cast<double>(index) * 1.45;
    Transform64 pose;
    pose.position = DVec3{player.x + 42.0 * std::cos(angle), player.y + 0.55, player.z + 42.0 * std::sin(angle)};
    MaterialPbr paint;
    paint.base_color = {0.10f, 0.14f, 0.28f, 1.0f};
    paint.metallic = 0.85f;
    paint.roughness = 0.18f;
    const std::uint64_t id = scene.spawn_mesh("Police Interceptor #" + std::to_string(index + 1), pose,
                                              MeshRef{MeshKind::VehicleBody, {}}, paint);
    Entity* e = scene.get(id);
    if (!e) return id;
    e->tag = WantedSystem::kCruiserTag;
    PhysicsBodyComponent body;
    body.kind = RigidBodyKind::Dynamic;
    body.shape = ColliderKind::Box;
    body.half_extents = Vec3{1.0f, 0.55f, 2.25f};
    body.radius = 0.5f;
    body.half_height = 0.5f;
    body.mass_kg = 1550.0f;
    body.friction = 0.72f;
    body.restitution = 0.08f;
    e->physics = body;
    PolicePursuitComponent pursuit;
    pursuit.max_speed_mps = 34.0f;
    pursuit.active = true;
    e->police_pursuit = pursuit;
    PointLightComponent strobe;
    strobe.color = {1.0f, 0.12f, 0.18f};
    strobe.intensity = 16.0f;
    strobe.radius_m = 36.0f;
    strobe.pulse_hz = 4.5f;
    strobe.police_strobe = true;
    strobe.is_spot = false;
    strobe.spot_dir = Vec3{0.0f, -1.0f, 0.0f};
    strobe.spot_cone_deg = 42.0f;
    e->point_light = strobe;
    return id;
}

std::optional<std::string> WantedSystem::update(float dt, DVec3 player, float speed_kmh, Scene& scene) {
    if (speed_kmh > kSpeedLimitKmh) {
        heat = std::fma(dt, kHeatPerSecond, heat);
        evade_timer = 0.0f;
    } else if (stars > 0) {
        // Time at or below the limit adds up until speeding resets it. Heat does not decay
        // meanwhile; it drops to zero when clear runs.
        evade_timer += dt;
        if (evade_timer > kEvadeSeconds) {
            clear(scene);
            return std::string("Police evaded \xE2\x80\x94 Wanted cleared.");
        }
    }

    std::optional<std::string> notice;
    const std::uint8_t target = stars_for_heat(heat);
    // Stars only go up here, and one large jump in heat can add several stars and cruisers at
    // once.
    if (target > stars) {
        stars = target;
        const std::size_t wanted_cruisers = std::min<std::size_t>(stars, kMaxCruisers);
        while (cruisers.size() < wanted_cruisers)
            cruisers.push_back(spawn_police_cruiser(player, cruisers.size(), scene));
        notice = "WANTED LEVEL " + std::to_string(stars) + " STAR(S)!";
    }

    for (std::uint64_t id : cruisers) {
        Entity* e = scene.get(id);
        if (!e || !e->police_pursuit) continue;
        const std::vector<DVec3> route = RoadNavGrid::find_route(e->transform.position, player);
        e = scene.get(id);
        // Heads for the first point of the route, or straight for the player when the route is
        // empty.
        if (e && e->police_pursuit) e->police_pursuit->route_target = route.empty() ? player : route.front();
    }
    return notice;
}

void WantedSystem::clear(Scene& scene) {
    remove_cruisers(cruisers, scene);
    stars = 0;
    heat = 0.0f;
    evade_timer = 0.0f;
}

void WantedSystem::force_add_star(DVec3 player, Scene& scene) {
    // Capping at one below the maximum before adding keeps a full count where it is.
    stars = static_cast<std::uint8_t>(std::min<std::uint8_t>(stars, kMaxStars - 1) + 1);
    // Replaces the accumulated heat instead of adding to it.
    heat = static_cast<float>(stars) * kForcedStarHeat;
    evade_timer = 0.0f;
    if (cruisers.size() < kMaxCruisers) cruisers.push_back(spawn_police_cruiser(player, cruisers.size(), scene));
}

}  // namespace quor
