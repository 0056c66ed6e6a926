/*
 * Builds the starter scenes in code and recognises which one a scene came from.
 * build_project_template resets the streamer, then picks a builder by enum value; the city and the
 * drift track share one builder, and the stadium, cage and campus come from other modules. The
 * builders here create a Scene, fill it through spawn_template_piece, attach components to the
 * returned entity if there is one, and return the scene by value. The scene names and the "Pitch"
 * tag are what scene_template_of later reads back.
 */
#include "engine/world/scene_templates.h"

#include <array>
#include <string>

#include "engine/world/facility_campus.h"
#include "engine/world/template_pieces.h"
#include "engine/world/venue_templates.h"
#include "engine/world/world_streamer.h"

namespace quor {
namespace {

// Rows sit in the order of the ProjectTemplate values, because template_label indexes the table by
// value; a new template needs its row at the matching place.
struct TemplateLabels {
    std::string_view english;
    std::string_view turkish;
};

// The genre tag is the same text in both languages.
constexpr std::array<TemplateLabels, kProjectTemplateCount> kTemplateLabels{{
    {"🏙 QuorCity Open World (Action Sandbox)", "🏙 QuorCity Açık Dünya (Action Sandbox)"},
    {"🏎 Neon Night Drift Track", "🏎 Neon Gece Yarış Pisti"},
    {"⚽ JOV 2027 3D Football Stadium", "⚽ JOV 2027 3B Futbol Stadyumu"},
    {"🏟 Pro 3G/4G Halı Saha (5v5 Cage)", "🏟 Pro 3G/4G Halı Saha (5v5 Kafes)"},
    {"🏢 JOV 4-Story Club Facility Campus", "🏢 JOV 4-Katlı Kulüp Tesisi & Kampüs"},
    {"🧍 3D Character Showcase", "🧍 3B Karakter Vitrini"},
    {"⬜ Blank Sandbox", "⬜ Boş Temiz Sahne"},
}};

constexpr std::string_view kUnknownTemplateLabel = "Scene";

// Street trees of the city avenues: 17 rows from z -180 to 204, four columns each.
constexpr std::array<double, 4> kFoliageColumnsX{-22.0, 22.0, 74.0, 118.0};
constexpr double kFoliageFirstZ = -180.0;
constexpr double kFoliageStepZ = 24.0;
constexpr int kFoliageRows = 17;

// Three of these names are also lookup keys in scene_template_of. Changing the text of one makes
// scenes already saved under the old name come back as the open-world city.
constexpr std::string_view kCitySceneName = "QuorCity Open World";
constexpr std::string_view kDriftSceneName = "Neon Night Drift Track";
constexpr std::string_view kShowcaseSceneName = "QuorMesh Character Showcase";
constexpr std::string_view kSandboxSceneName = "Blank Sandbox";

// Both variants get the same terrain, car, people, ramp and trees; night_drift changes just the
// scene name and the environment. Streaming comes last and adds chunks to the finished scene, so
// the streamer must already have been reset, as build_project_template does.
Scene build_open_world_city(bool night_drift, WorldStreamer& streamer) {
    Scene scene{std::string(night_drift ? kDriftSceneName : kCitySceneName)};
    EnvironmentSettings& env = scene.environment;
    if (night_drift) {
        env.time_of_day_hours = 22.4f;
        env.sun_intensity = 1.5f;
        env.fog_density = 0.0026f;
        env.weather = WeatherKind::NeonRain;
        env.cloud_coverage = 0.9f;
    } else {
        env.time_of_day_hours = 14.5f;
        env.sun_intensity = 2.7f;
        env.fog_density = 0.001f;
        env.weather = WeatherKind::ClearDay;
        env.cloud_coverage = 0.28f;
    }
    env.custom_atmosphere_override = false;

    spawn_template_piece(scene, "Coastal Mountain Basin", {48, 0, 48}, {1, 1, 1}, template_asset("terrain_basin"),
                         template_material({1, 1, 1, 1}), "Terrain");

    MaterialPbr ocean = template_material({0.06f, 0.34f, 0.52f, 0.96f}, 0.08f, 0.12f);
    ocean.is_water = true;
    spawn_template_piece(scene, "Vice Harbor Ocean Bay", {48, -1.35, 760}, {2600, 1, 1400},
                         template_mesh(MeshKind::Plane), ocean, "Ocean");

    // The id, not the Entity pointer, is carried on to the headlight, so nothing depends on the
    // pointer staying valid across later spawns. It stays kInvalidEntity if the car was not
    // spawned.
    std::uint64_t car_id = kInvalidEntity;
    if (Entity* car = spawn_template_piece(scene, "QuorGT Supercar", {48, 0.65, 56}, {1, 1, 1},
                                           template_mesh(MeshKind::VehicleBody),
                                           template_material({0.14f, 0.80f, 0.98f, 1}, 0.85f, 0.18f),
                                           "PlayerVehicle")) {
        car_id = car->id;
        PhysicsBodyComponent body;
        body.kind = RigidBodyKind::Dynamic;
        body.shape = ColliderKind::Box;
        body.half_extents = {1.0f, 0.55f, 2.25f};
        body.mass_kg = 1450.0f;
        body.friction = 0.72f;
        car->physics = body;
        VehicleComponent vehicle;
        // The car starts under player control and the runner below starts without it; changing
        // where play begins means changing both flags.
        vehicle.is_player_controlled = true;
        vehicle.max_speed_kmh = 220.0f;
        vehicle.acceleration = 32.0f;
        vehicle.brake_force = 44.0f;
        vehicle.steer_speed = 2.6f;
        vehicle.health = 100.0f;
        vehicle.max_health = 100.0f;
        car->vehicle = vehicle;
    }

    MaterialPbr glow = template_material({0.95f, 0.98f, 1.0f, 1}, 0.1f, 0.25f);
    glow.emissive = template_glow(glow.base_color, 2.5f);
    if (Entity* light = spawn_template_piece(scene, "Car Headlight Glow", {0, 0.35, -2.35}, {0.25f, 0.25f, 0.25f},
                                             template_mesh(MeshKind::Sphere), glow)) {
        PointLightComponent pl;
        pl.color = {0.95f, 0.98f, 1.0f};
        pl.intensity = 14.0f;
        pl.radius_m = 34.0f;
        pl.pulse_hz = 0.0f;
        pl.police_strobe = false;
        pl.is_spot = false;
        pl.spot_dir = {0.0f, -1.0f, 0.0f};
        pl.spot_cone_deg = 42.0f;
        light->point_light = pl;
        const std::uint64_t light_id = light->id;
        // Without a car the light is kept, but has no parent.
        if (car_id != kInvalidEntity) scene.set_parent(light_id, car_id);
    }

    if (Entity* runner = spawn_template_piece(scene, "Player Runner", {52, 0.05, 56}, {1, 1, 1},
                                              template_asset("humanoid_demo"),
                                              template_material({0.28f, 0.72f, 0.98f, 1}), "PlayerCharacter")) {
        PhysicsBodyComponent body;
        body.kind = RigidBodyKind::Dynamic;
        body.shape = ColliderKind::CapsuleY;
        body.radius = 0.35f;
        body.half_height = 0.55f;
        body.mass_kg = 75.0f;
        runner->physics = body;
        CharacterComponent c;
        c.is_player_controlled = false;
        c.walk_speed_mps = 6.2f;
        c.sprint_speed_mps = 11.5f;
        c.jump_velocity = 7.8f;
        runner->character = c;
        runner->animation = template_clip("Idle", 0.0f);
    }

    // The runner starts at (52, 56), about 17.2 m from here on the ground plane, and the car about
    // 15.2 m away, so both begin outside the 12 m dialogue radius.
    if (Entity* npc = spawn_template_piece(scene, "Fixer Vega [E]", {42, 0.05, 42}, {1, 1, 1},
                                           template_asset("humanoid_demo"),
                                           template_material({1.0f, 0.86f, 0.54f, 1}), "QuestNPC")) {
        DialogueTriggerComponent d;
        d.speaker_label = "Fixer Vega";
        d.start_node_id = "intro";
        d.radius_m = 12.0f;
        npc->dialogue_trigger = d;
        npc->animation = template_clip("Idle", 0.7f);
    }

    MaterialPbr ramp = template_material({0.85f, 0.90f, 0.96f, 1});
    ramp.emissive = {0.04f, 0.22f, 0.30f};
    ramp.texture_id = "cyber_concrete";
    ramp.uv_scale = 2.0f;
    // Tilted 16 degrees about x.
    const Quat tilt{0.139173f, 0.0f, 0.0f, 0.990268f};
    // A quaternion holds the sine and cosine of half the angle: sin 8° = 0.139173 and cos 8° =
    // 0.990268 give the 16 degrees. To change the slope, recompute both.
    if (Entity* e = spawn_template_piece(scene, "Downtown Stunt Ramp", {48, 1.35, 18}, {7, 0.6f, 12},
                                         template_mesh(MeshKind::Cube), ramp, "StuntRamp", tilt)) {
        // Half the mesh scale on each axis (7, 0.6, 12), so the collider matches the visible ramp;
        // change the two together.
        e->physics = template_static_box({3.5f, 0.3f, 6.0f});
    }

    InstanceBatch foliage;
    foliage.name = "City Avenue Foliage (GPU Instanced)";
    foliage.mesh_id = "sphere";
    // 17 rows of 4 make 68 trees, held as items of one batch rather than as 68 entities.
    foliage.items.reserve(kFoliageRows * kFoliageColumnsX.size());
    for (int row = 0; row < kFoliageRows; ++row) {
        const double z = kFoliageFirstZ + kFoliageStepZ * row;
        for (const double x : kFoliageColumnsX) {
            InstanceItem item;
            item.position = {x, 4.2, z};
            item.scale = 3.4f;
            item.tint = {0.16f, 0.52f, 0.24f};
            item.phase = 0.0f;
            foliage.items.push_back(item);
        }
    }
    scene.instance_batches.push_back(std::move(foliage));

    // The chunks around the car, where play starts.
    streamer.update(DVec3{48, 0, 56}, scene);
    return scene;
}

Scene build_character_showcase() {
    Scene scene{std::string(kShowcaseSceneName)};
    MaterialPbr floor = template_material({0.24f, 0.28f, 0.36f, 1});
    floor.texture_id = "neon_grid";
    floor.uv_scale = 8.0f;
    // The centre sits half the 0.5 thickness below zero, which puts the floor's top at y = 0.
    spawn_template_piece(scene, "Studio Floor", {0, -0.25, 0}, {40, 0.5f, 40}, template_mesh(MeshKind::Cube), floor);

    if (Entity* hero = spawn_template_piece(scene, "Hero Rig", {0, 0.05, 0}, {1, 1, 1}, template_asset("humanoid_demo"),
                                            template_material({0.26f, 0.72f, 0.98f, 1}))) {
        hero->animation = template_clip("Run", 0.0f);
    }

    MaterialPbr key = template_material({0.35f, 0.88f, 1.0f, 1}, 0.1f, 0.25f);
    key.emissive = template_glow(key.base_color, 2.5f);
    if (Entity* light = spawn_template_piece(scene, "Key Light", {4, 5, 4}, {0.4f, 0.4f, 0.4f},
                                             template_mesh(MeshKind::Sphere), key)) {
        PointLightComponent pl;
        pl.color = {0.35f, 0.88f, 1.0f};
        pl.intensity = 18.0f;
        pl.radius_m = 35.0f;
        pl.is_spot = false;
        pl.spot_dir = {0.0f, -1.0f, 0.0f};
        pl.spot_cone_deg = 42.0f;
        light->point_light = pl;
    }
    return scene;
}

Scene build_blank_sandbox() {
    Scene scene{std::string(kSandboxSceneName)};
    MaterialPbr ground = template_material({0.75f, 0.78f, 0.84f, 1});
    ground.texture_id = "neon_grid";
    ground.uv_scale = 12.0f;
    // One unit thick and centred at -0.5, so the top is at y = 0. The static box below uses half
    // of the scale, 60, 0.5 and 60, and has to follow it.
    if (Entity* e = spawn_template_piece(scene, "Ground Plane", {0, -0.5, 0}, {120, 1, 120},
                                         template_mesh(MeshKind::Cube), ground)) {
        e->physics = template_static_box({60.0f, 0.5f, 60.0f});
    }
    return scene;
}

// Fixed choices for the campus template; fields not set here keep the defaults of the spec.
FacilityCampusSpec template_campus_spec() {
    FacilityCampusSpec spec;
    spec.unlocked_floors = 4;
    spec.cutaway_floor = 4;
    spec.show_roof = false;
    spec.include_training_pitch = true;
    spec.president_office_tier = "normal";
    spec.primary_hex = 0x35E3A4;
    spec.secondary_hex = 0x14275C;
    return spec;
}

}  // namespace

std::string_view template_label(ProjectTemplate tmpl, bool turkish) {
    const auto index = static_cast<std::uint8_t>(tmpl);
    // Checked before indexing, since a stored value of 7 or more has no row.
    if (index >= kProjectTemplateCount) return kUnknownTemplateLabel;
    return turkish ? kTemplateLabels[index].turkish : kTemplateLabels[index].english;
}

Scene build_project_template(ProjectTemplate tmpl, WorldStreamer& streamer) {
    // Done for every template, also those that stream nothing, and before the city builder calls
    // update.
    streamer.reset_for_new_scene();
    switch (tmpl) {
        case ProjectTemplate::FootballStadium: return build_football_stadium_scene();
        case ProjectTemplate::FiveVsFiveCage: return build_five_vs_five_cage_scene();
        case ProjectTemplate::ClubFacilityCampus: return build_club_facility_campus_scene(template_campus_spec());
        case ProjectTemplate::CharacterShowcase: return build_character_showcase();
        case ProjectTemplate::BlankSandbox: return build_blank_sandbox();
        case ProjectTemplate::NeonDriftTrack: return build_open_world_city(true, streamer);
        // Takes OpenWorldCity as well as values outside the enum.
        default: return build_open_world_city(false, streamer);
    }
}

// The first entity tagged "Pitch" decides before the name is looked at, so a renamed stadium is
// still recognised. The 60 m limit lies between the two lengths, 44 and 105. Without a pitch the
// name must match exactly.
ProjectTemplate scene_template_of(const Scene& scene) {
    // A football pitch decides by its length: the stadium's is 105 m, the cage's 44 m.
    for (const Entity& e : scene.entities)
        if (e.tag == "Pitch") return e.transform.scale.x > 60.0f ? ProjectTemplate::FootballStadium : ProjectTemplate::FiveVsFiveCage;
    struct Named {
        std::string_view name;
        ProjectTemplate tpl;
    };
    // The city has no row because it is the fallback: its own name and an unknown name give the
    // same answer.
    static constexpr Named kNamed[] = {{kDriftSceneName, ProjectTemplate::NeonDriftTrack},
                                       {kCampusSceneName, ProjectTemplate::ClubFacilityCampus},
                                       {kShowcaseSceneName, ProjectTemplate::CharacterShowcase},
                                       {kSandboxSceneName, ProjectTemplate::BlankSandbox}};
    for (const Named& row : kNamed)
        if (scene.name == row.name) return row.tpl;
    return ProjectTemplate::OpenWorldCity;
}

}  // namespace quor
