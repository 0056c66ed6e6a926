/*
 * Assembles two football venues, each in a new Scene returned by value. Constant tables describe
 * one end of the pitch and one team; the helpers mirror the end pieces in x and the team through
 * the centre, so both halves come from the same numbers. Pieces go through the shared spawn
 * helper, and colliders, lights and animation are attached afterwards through the returned
 * pointer, skipped when it is null. Positions are centres and cube scales are full sizes, so a
 * piece stands on y = 0 when its y is half its height, and a box collider takes half the scale.
 */
#include "engine/world/venue_templates.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/world/crowd_tifo.h"
#include "engine/world/template_pieces.h"

namespace quor {
namespace {

// One end's piece, laid out for the away end (s = +1); x is mirrored for the home end.
struct EndPiece {
    std::string_view name;
    MeshKind mesh;
    double x, y, z;
    float sx, sy, sz;
    std::string_view tag;
};

struct PlanarXZ {
    double x, z;
};

struct TeamLayout {
    std::string_view home_prefix;
    std::string_view away_prefix;
    Rgba home_color;
    Rgba away_color;
    float home_clip_step;  ///< seconds between neighbouring home figures' clip times
    float away_clip_step;
    // Compared with the running number, so a value outside 1..N leaves no home figure controlled.
    int player_index;      ///< 1-based home figure the player controls
    float walk, sprint, jump;
};

// Radius runs to the segment centres, width is measured across the ring and length along it.
struct CircleLayout {
    double radius, y;
    float width, length;
};

Vec3 normalized(Vec3 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A vector too short to divide by becomes straight down, which still works as a light
    // direction.
    if (len <= kLengthEpsilon) return {0.0f, -1.0f, 0.0f};
    return {v.x / len, v.y / len, v.z / len};
}

Entity* spawn_line(Scene& scene, std::string name, double x, double y, double z, float size_x, float size_z,
                   const MaterialPbr& line) {
    return spawn_template_piece(scene, std::move(name), {x, y, z}, {size_x, 0.02f, size_z},
                                template_mesh(MeshKind::Cube), line, "PitchLine");
}

// Sixteen straight pieces around the centre circle, each turned to follow the ring.
void spawn_centre_circle(Scene& scene, const CircleLayout& c, const MaterialPbr& line) {
    for (int i = 0; i < 16; ++i) {
        // The half step puts the segment centres at 11.25, 33.75 and so on degrees. For the centre
        // lines of sixteen straight pieces to meet, the length must be at least 2 * radius *
        // tan(11.25 degrees): 3.64 for radius 9.15 and 1.79 for 4.5, just under the 3.65 and 1.82
        // passed in.
        const double theta = (i + 0.5) * std::numbers::pi / 8.0;
        // At angle theta the ring runs along (-sin, 0, cos), which is the z axis yawed by minus
        // theta, so the length goes on z.
        const Quat turn = Quat::from_euler_yxz_deg({0.0f, static_cast<float>(-theta * 180.0 / std::numbers::pi), 0.0f});
        spawn_template_piece(scene, "Center Circle Seg", {c.radius * std::cos(theta), c.y, c.radius * std::sin(theta)},
                             {c.width, 0.02f, c.length}, template_mesh(MeshKind::Cube), line, {}, turn);
    }
}

// The end pieces at the home end (s = -1), then at the away end, each followed by its cloth net.
template <std::size_t N>
void spawn_ends(Scene& scene, const std::array<EndPiece, N>& pieces, double net_x, std::string_view home_net_name,
                std::string_view away_net_name, const MaterialPbr& line) {
    MaterialPbr net = template_material({0.95f, 0.98f, 1.0f, 0.56f}, 0.1f, 0.78f);
    for (const int s : {-1, 1}) {
        for (const EndPiece& p : pieces) {
            // Only x changes sign: a front line at 36 lands at -36 for home, while post L stays at
            // negative z at both ends.
            spawn_template_piece(scene, std::string(p.name), {s * p.x, p.y, p.z}, {p.sx, p.sy, p.sz},
                                 template_mesh(p.mesh), line, std::string(p.tag));
        }
        const bool home = s < 0;
        // Unit scale at ground level leaves the size of the net to the mesh asset. The asset ids
        // and tags differ per end, so the two nets can be told apart.
        spawn_template_piece(scene, std::string(home ? home_net_name : away_net_name),
                             {s * net_x, 0, 0}, {1, 1, 1}, template_asset(home ? "goal_net_home" : "goal_net_away"), net,
                             home ? "GoalNetHome" : "GoalNetAway");
    }
}

Entity* spawn_figure(Scene& scene, std::string name, const DVec3& at, const Rgba& color, std::string_view tag, int i,
                     float clip_step) {
    Entity* e = spawn_template_piece(scene, std::move(name), at, {1, 1, 1}, template_asset("humanoid_demo"),
                                     template_material(color), std::string(tag));
    // Numbers start at 1, so figure 1 idles from time 0 and the rest run. The step staggers their
    // clips: with 0.17, figure 4 starts at 0.51 s, which keeps the team from moving in unison.
    if (e) e->animation = template_clip(i == 1 ? "Idle" : "Run", static_cast<float>(i - 1) * clip_step);
    return e;
}

// Home figure i, then away figure i (mirrored through the centre spot), for every i.
template <std::size_t N>
void spawn_teams(Scene& scene, const std::array<PlanarXZ, N>& home, const TeamLayout& t) {
    for (std::size_t k = 0; k < N; ++k) {
        const int i = static_cast<int>(k) + 1;
        const std::string number = std::to_string(i);
        Entity* player = spawn_figure(scene, std::string(t.home_prefix) + number, {home[k].x, 0.05, home[k].z},
                                      t.home_color, "HomePlayer", i, t.home_clip_step);
        // A single home figure gets a dynamic body and a character; the others stay animated
        // meshes without a physics part from here.
        if (player && i == t.player_index) {
            Entity& e = *player;
            PhysicsBodyComponent body;
            body.kind = RigidBodyKind::Dynamic;
            body.shape = ColliderKind::CapsuleY;
            body.radius = 0.35f;
            body.half_height = 0.55f;
            body.mass_kg = 75.0f;
            e.physics = body;
            CharacterComponent c;
            c.is_player_controlled = true;
            c.walk_speed_mps = t.walk;
            c.sprint_speed_mps = t.sprint;
            c.jump_velocity = t.jump;
            e.character = c;
        }
        // Both axes flip, giving the formation half a turn instead of a reflection: (-30, -18)
        // becomes (30, 18), so a figure on its team's left stays on that team's left.
        spawn_figure(scene, std::string(t.away_prefix) + number, {-home[k].x, 0.05, -home[k].z}, t.away_color,
                     "AwayPlayer", i, t.away_clip_step);
    }
}

// Size scales the mesh and radius shapes the collider, so they must be changed together; the
// callers pass about half the size, 0.22 for 0.45 and 0.21 for 0.42.
Entity* spawn_ball(Scene& scene, double y, float size, float radius, float restitution) {
    Entity* e = spawn_template_piece(scene, "Match Ball", {0, y, 0}, {size, size, size}, template_asset("soccer_ball"),
                                     template_material({1, 1, 1, 1}), "Ball");
    if (e) {
        PhysicsBodyComponent body;
        body.kind = RigidBodyKind::Dynamic;
        body.shape = ColliderKind::Sphere;
        body.radius = radius;
        body.mass_kg = 0.43f;
        body.friction = 0.8f;
        body.restitution = restitution;
        e->physics = body;
    }
    return e;
}

// --- stadium -----------------------------------------------------------------------------------------

constexpr std::array<EndPiece, 10> kStadiumEnd{{
    {"Penalty Front", MeshKind::Cube, 36, 0.025, 0, 0.15f, 0.02f, 40.32f, "PitchLine"},
    {"Penalty North", MeshKind::Cube, 44.25, 0.025, -20.16, 16.5f, 0.02f, 0.15f, "PitchLine"},
    {"Penalty South", MeshKind::Cube, 44.25, 0.025, 20.16, 16.5f, 0.02f, 0.15f, "PitchLine"},
    {"GoalBox Front", MeshKind::Cube, 47, 0.025, 0, 0.14f, 0.02f, 18.32f, "PitchLine"},
    {"GoalBox North", MeshKind::Cube, 49.75, 0.025, -9.16, 5.5f, 0.02f, 0.14f, "PitchLine"},
    {"GoalBox South", MeshKind::Cube, 49.75, 0.025, 9.16, 5.5f, 0.02f, 0.14f, "PitchLine"},
    {"Penalty Spot", MeshKind::Cylinder, 41.5, 0.03, 0, 0.45f, 0.02f, 0.45f, ""},
    {"Goal Post L", MeshKind::Cylinder, 52.5, 1.22, -3.66, 0.14f, 2.44f, 0.14f, "GoalFrame"},
    {"Goal Post R", MeshKind::Cylinder, 52.5, 1.22, 3.66, 0.14f, 2.44f, 0.14f, "GoalFrame"},
    {"Goal Crossbar", MeshKind::Cube, 52.5, 2.44, 0, 0.14f, 0.14f, 7.46f, "GoalFrame"},
}};

// Row order is the figure number. Row 1 stands nearest its goal and row 10, at (-3, 0), is the one
// the stadium makes controllable. x stays negative so that the mirrored team starts in the other
// half.
constexpr std::array<PlanarXZ, 11> kStadiumHomeXZ{{
    {-44, 0}, {-30, -18}, {-30, 18}, {-28, -7}, {-28, 7}, {-14, -14}, {-14, 14}, {-10, 0}, {-4, -16}, {-3, 0}, {-4, 16},
}};

constexpr std::array<PlanarXZ, 4> kFloodlightXZ{{{-56, -38}, {56, -38}, {-56, 38}, {56, 38}}};
constexpr std::array<PlanarXZ, 4> kCornerFlagXZ{{{-52.5, -34}, {-52.5, 34}, {52.5, -34}, {52.5, 34}}};

}  // namespace

Scene build_football_stadium_scene() {
    Scene scene{std::string(kStadiumVenueSceneName)};
    EnvironmentSettings& env = scene.environment;
    env.time_of_day_hours = 19.6f;
    env.sun_intensity = 2.4f;
    env.fog_density = 0.0018f;
    env.weather = WeatherKind::GoldenSunset;
    env.cloud_coverage = 0.52f;
    env.custom_atmosphere_override = false;

    MaterialPbr turf = template_material({0.95f, 1.0f, 0.95f, 1}, 0.1f, 0.85f);
    turf.texture_id = "football_turf";
    turf.uv_scale = 12.0f;
    // One metre thick and centred at -0.5, the slab has its top at y = 0, the level the other
    // stadium heights count from.
    if (Entity* e = spawn_template_piece(scene, "Football Pitch (105x68m)", {0, -0.5, 0}, {105, 1, 68},
                                         template_mesh(MeshKind::Cube), turf, "Pitch")) {
        // Half of the 105 x 1 x 68 scale; resizing the pitch means changing both, or the collider
        // no longer matches what is drawn.
        e->physics = template_static_box({52.5f, 0.5f, 34.0f});
    }

    MaterialPbr stand = template_material({0.35f, 0.38f, 0.46f, 1});
    stand.texture_id = "cyber_concrete";
    stand.uv_scale = 6.0f;
    // The inner faces lie just outside the pitch: 42 - 7 = 35 against the touchline at 34, and 61
    // - 7 = 54 against the goal line at 52.5.
    spawn_template_piece(scene, "North Stand", {0, 8, -42}, {112, 16, 14}, template_mesh(MeshKind::Cube), stand);
    spawn_template_piece(scene, "South Stand", {0, 8, 42}, {112, 16, 14}, template_mesh(MeshKind::Cube), stand);
    spawn_template_piece(scene, "West Stand", {-61, 8, 0}, {14, 16, 76}, template_mesh(MeshKind::Cube), stand);
    spawn_template_piece(scene, "East Stand", {61, 8, 0}, {14, 16, 76}, template_mesh(MeshKind::Cube), stand);

    MaterialPbr lamp = template_material({1.0f, 0.96f, 0.88f, 1}, 0.1f, 0.25f);
    lamp.emissive = template_glow(lamp.base_color, 3.2f);
    for (std::size_t n = 0; n < kFloodlightXZ.size(); ++n) {
        const PlanarXZ p = kFloodlightXZ[n];
        Entity* e = spawn_template_piece(scene, "Floodlight Tower " + std::to_string(n + 1), {p.x, 26, p.z},
                                         {1.6f, 2.2f, 1.6f}, template_mesh(MeshKind::Sphere), lamp);
        if (!e) continue;
        PointLightComponent pl;
        pl.color = {1.0f, 0.96f, 0.88f};
        pl.intensity = 30.0f;
        pl.radius_m = 98.0f;
        pl.pulse_hz = 0.0f;
        pl.police_strobe = false;
        pl.is_spot = true;
        // Points from the lamp at height 26 to the centre spot. For the tower at (-56, -38) the
        // vector (56, -26, 38) is about 72.5 long, within the 98 m radius, and normalises to about
        // (0.77, -0.36, 0.52).
        pl.spot_dir = normalized({static_cast<float>(-p.x), -26.0f, static_cast<float>(-p.z)});
        pl.spot_cone_deg = 56.0f;
        e->point_light = pl;
    }

    const MaterialPbr line = template_material({0.98f, 0.99f, 1.0f, 1}, 0.1f, 0.35f);
    // Strips 0.02 thick centred here span 0.015 to 0.035, clear of the turf at 0. The circle at
    // 0.026 and the centre spot at 0.03 sit a little higher, so their top faces do not share a
    // plane with the halfway line and flicker against it.
    constexpr double kLineY = 0.025;
    spawn_line(scene, "North Touchline", 0, kLineY, -34, 105, 0.16f, line);
    spawn_line(scene, "South Touchline", 0, kLineY, 34, 105, 0.16f, line);
    spawn_line(scene, "West Goal Line", -52.5, kLineY, 0, 0.16f, 68, line);
    spawn_line(scene, "East Goal Line", 52.5, kLineY, 0, 0.16f, 68, line);
    spawn_line(scene, "Halfway Line", 0, kLineY, 0, 0.16f, 68, line);
    spawn_template_piece(scene, "Center Spot", {0, 0.03, 0}, {0.75f, 0.02f, 0.75f}, template_mesh(MeshKind::Cylinder),
                         line);

    // The table follows from the goal line at 52.5: the penalty front is 16.5 in front of it at
    // 36, and its side lines are centred between the two at 44.25. The posts stand 7.32 apart
    // between centres, and the 7.46 crossbar adds one post thickness to cover both.
    spawn_ends(scene, kStadiumEnd, 52.5, "Home Goal Net (Cloth)", "Away Goal Net (Cloth)", line);
    spawn_centre_circle(scene, {9.15, 0.026, 0.15f, 3.65f}, line);

    MaterialPbr flag = template_material({1.0f, 0.52f, 0.12f, 1}, 0.1f, 0.25f);
    flag.emissive = template_glow(flag.base_color, 0.35f);
    for (const PlanarXZ p : kCornerFlagXZ)
        spawn_template_piece(scene, "Corner Flag", {p.x, 0.8, p.z}, {0.1f, 1.6f, 0.1f}, template_mesh(MeshKind::Cylinder),
                             flag);

    // The collider starts 0.35 - 0.22 = 0.13 m above the turf, so the ball does not overlap the
    // pitch body at the start.
    spawn_ball(scene, 0.35, 0.45f, 0.22f, 0.65f);

    spawn_teams(scene, kStadiumHomeXZ,
                TeamLayout{"Castelmar #", "Lowmere #", {0.96f, 0.97f, 1.0f, 1}, {0.86f, 0.14f, 0.18f, 1}, 0.17f, 0.23f,
                           10, 7.5f, 10.2f, 6.0f});

    scene.instance_batches.push_back(build_stadium_crowd_tifo(CrowdTifoSpec{}));
    return scene;
}

namespace {

// Same scheme with the goal line at 21 and no goal box: the front line is at 21 - 6.5 = 14.5 and
// its sides are centred at 17.75. The row count may differ from the stadium's because spawn_ends
// takes it from the array type.
constexpr std::array<EndPiece, 7> kCageEnd{{
    {"Penalty Front", MeshKind::Cube, 14.5, 0.024, 0, 0.11f, 0.02f, 11.4f, "PitchLine"},
    {"Penalty North", MeshKind::Cube, 17.75, 0.024, -5.7, 6.5f, 0.02f, 0.11f, "PitchLine"},
    {"Penalty South", MeshKind::Cube, 17.75, 0.024, 5.7, 6.5f, 0.02f, 0.11f, "PitchLine"},
    {"Penalty Spot", MeshKind::Cylinder, 15.5, 0.028, 0, 0.32f, 0.02f, 0.32f, ""},
    {"5v5 Goal Post L", MeshKind::Cylinder, 21, 1.025, -2.1, 0.1f, 2.05f, 0.1f, "GoalFrame"},
    {"5v5 Goal Post R", MeshKind::Cylinder, 21, 1.025, 2.1, 0.1f, 2.05f, 0.1f, "GoalFrame"},
    {"5v5 Goal Crossbar", MeshKind::Cube, 21, 2.05, 0, 0.1f, 0.1f, 4.3f, "GoalFrame"},
}};

constexpr std::array<PlanarXZ, 5> kCageHomeXZ{{{-18.5, 0}, {-10, 0}, {-6.5, -5.8}, {-6.5, 5.8}, {-2.5, 0}}};
constexpr std::array<PlanarXZ, 6> kCageMastXZ{{{-22.6, -12.4}, {0, -12.4}, {22.6, -12.4}, {-22.6, 12.4}, {0, 12.4}, {22.6, 12.4}}};

void spawn_kickboard(Scene& scene, std::string name, double x, double z, float size_x, float size_z,
                     const MaterialPbr& board) {
    if (Entity* e = spawn_template_piece(scene, std::move(name), {x, 0.55, z}, {size_x, 1.1f, size_z},
                                         template_mesh(MeshKind::Cube), board, "Kickboard")) {
        // Half extents are taken from the drawn size, so the collider follows when a caller
        // changes a length.
        e->physics = template_static_box({size_x / 2.0f, 0.55f, size_z / 2.0f});
    }
}

}  // namespace

Scene build_five_vs_five_cage_scene() {
    Scene scene{std::string(kCageVenueSceneName)};
    EnvironmentSettings& env = scene.environment;
    env.time_of_day_hours = 21.6f;
    env.sun_intensity = 0.95f;
    env.fog_density = 0.001f;
    env.weather = WeatherKind::ClearDay;
    env.ambient_intensity = 0.65f;
    env.cloud_coverage = 0.28f;
    env.custom_atmosphere_override = false;

    MaterialPbr asphalt = template_material({0.32f, 0.35f, 0.40f, 1}, 0.1f, 0.84f);
    asphalt.texture_id = "asphalt_road";
    asphalt.uv_scale = 14.0f;
    // Its top is at -0.58 + 0.5 = -0.08, below the turf top at -0.49 + 0.5 = 0.01, so the
    // courtyard does not show through the pitch it runs under.
    if (Entity* e = spawn_template_piece(scene, "Exterior Asphalt Courtyard", {0, -0.58, 0}, {76, 1, 52},
                                         template_mesh(MeshKind::Cube), asphalt, "Courtyard")) {
        e->physics = template_static_box({38.0f, 0.5f, 26.0f});
    }
    MaterialPbr turf = template_material({0.96f, 1.0f, 0.96f, 1}, 0.1f, 0.78f);
    turf.texture_id = "pro_artificial_turf_3g";
    turf.uv_scale = 8.0f;
    if (Entity* e = spawn_template_piece(scene, "Pro 3G/4G Artificial Turf (44x24m)", {0, -0.49, 0}, {44, 1, 24},
                                         template_mesh(MeshKind::Cube), turf, "Pitch")) {
        e->physics = template_static_box({22.0f, 0.5f, 12.0f});
    }

    const MaterialPbr line = template_material({0.98f, 0.99f, 1.0f, 1}, 0.1f, 0.32f);
    // Lines span 0.014 to 0.034, still above this turf, whose top is at 0.01 rather than 0.
    constexpr double kLineY = 0.024;
    spawn_line(scene, "North Touchline", 0, kLineY, -11.5, 42, 0.12f, line);
    spawn_line(scene, "South Touchline", 0, kLineY, 11.5, 42, 0.12f, line);
    spawn_line(scene, "West Goal Line", -21, kLineY, 0, 0.12f, 23, line);
    spawn_line(scene, "East Goal Line", 21, kLineY, 0, 0.12f, 23, line);
    spawn_line(scene, "Halfway Line", 0, kLineY, 0, 0.12f, 23, line);
    spawn_template_piece(scene, "Center Spot", {0, 0.028, 0}, {0.42f, 0.02f, 0.42f}, template_mesh(MeshKind::Cylinder),
                         line);
    spawn_centre_circle(scene, {4.5, 0.025, 0.11f, 1.82f}, line);
    spawn_ends(scene, kCageEnd, 21, "5v5 Home Goal Net (Cloth)", "5v5 Away Goal Net (Cloth)", line);

    const MaterialPbr board = template_material({0.10f, 0.13f, 0.16f, 1}, 0.1f, 0.72f);
    spawn_kickboard(scene, "North Kickboard", 0, -12.35, 45.2f, 0.24f, board);
    spawn_kickboard(scene, "South Kickboard", 0, 12.35, 45.2f, 0.24f, board);
    spawn_kickboard(scene, "West Kickboard", -22.55, 0, 0.24f, 24.9f, board);
    spawn_kickboard(scene, "East Kickboard", 22.55, 0, 0.24f, 24.9f, board);

    const MaterialPbr fence = template_material({0.52f, 0.62f, 0.68f, 0.24f});
    const MeshRef cube = template_mesh(MeshKind::Cube);
    // Five metres high and centred at 3.6, the panels run from 1.1 to 6.1 and so start where the
    // 1.1 m kickboards end. They get no collider here.
    spawn_template_piece(scene, "North Cage Fence", {0, 3.6, -12.4}, {45.2f, 5, 0.06f}, cube, fence);
    spawn_template_piece(scene, "South Cage Fence", {0, 3.6, 12.4}, {45.2f, 5, 0.06f}, cube, fence);
    spawn_template_piece(scene, "West Cage Fence", {-22.6, 3.6, 0}, {0.06f, 5, 24.9f}, cube, fence);
    spawn_template_piece(scene, "East Cage Fence", {22.6, 3.6, 0}, {0.06f, 5, 24.9f}, cube, fence);

    const MaterialPbr mast = template_material({0.58f, 0.64f, 0.70f, 1}, 0.85f, 0.34f);
    MaterialPbr led = template_material({0.95f, 0.98f, 1.0f, 1}, 0.1f, 0.25f);
    led.emissive = template_glow(led.base_color, 3.6f);
    for (std::size_t k = 0; k < kCageMastXZ.size(); ++k) {
        const PlanarXZ p = kCageMastXZ[k];
        const std::string n = std::to_string(k + 1);
        spawn_template_piece(scene, "Cage Mast " + n, {p.x, 4.6, p.z}, {0.24f, 9.2f, 0.24f},
                             template_mesh(MeshKind::Cylinder), mast);
        Entity* e = spawn_template_piece(scene, "Halı Saha LED " + n, {p.x, 9.3, p.z}, {1.15f, 0.45f, 0.45f}, cube, led);
        if (!e) continue;
        PointLightComponent pl;
        pl.color = {0.94f, 0.97f, 1.0f};
        pl.intensity = 24.0f;
        pl.radius_m = 56.0f;
        pl.is_spot = true;
        // Aims short of the centre, so the six beams land on different spots: x closes 45 percent
        // and z 72 percent of the way. From (-22.6, -12.4) the beam comes down near (-12.4, -3.5),
        // and the middle masts, with x = 0, shine straight across.
        pl.spot_dir = normalized({static_cast<float>(-0.45 * p.x), -9.2f, static_cast<float>(-0.72 * p.z)});
        pl.spot_cone_deg = 64.0f;
        e->point_light = pl;
    }

    const MaterialPbr dugout = template_material({0.18f, 0.24f, 0.32f, 1});
    spawn_template_piece(scene, "Home Team Dugout", {-8.5, 1.1, 14.3}, {4.4f, 2.2f, 1.4f}, cube, dugout);
    spawn_template_piece(scene, "Away Team Dugout", {8.5, 1.1, 14.3}, {4.4f, 2.2f, 1.4f}, cube, dugout);

    // The bottom of the ball collider is at 0.3 - 0.21 = 0.09, again clear of the turf at 0.01.
    spawn_ball(scene, 0.3, 0.42f, 0.21f, 0.62f);

    spawn_teams(scene, kCageHomeXZ,
                TeamLayout{"Home 5v5 #", "Away 5v5 #", {0.18f, 0.84f, 0.98f, 1}, {0.98f, 0.56f, 0.14f, 1}, 0.21f, 0.27f, 5,
                           7.6f, 10.6f, 6.0f});
    return scene;
}

}  // namespace quor
