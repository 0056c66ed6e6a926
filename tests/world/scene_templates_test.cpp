/*
 * Builds project templates through build_project_template and checks the scene and the
 * WorldStreamer it leaves behind. The city and the drift track stream chunks around a fixed set of
 * entities, while the other templates must leave the streamer with nothing loaded. A table covers
 * what the templates share; later tests look at the campus, the city layout, the labels and the
 * saved text. The streamer is passed in and changed by the build, so the last tests reuse one
 * across builds to show that nothing carries over except its seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/world/crowd_tifo.h"
#include "engine/world/facility_campus.h"
#include "engine/world/scene_templates.h"
#include "engine/world/venue_templates.h"
#include "engine/world/world_streamer.h"

namespace quor {
namespace {

// An entity that came from streaming carries its chunk; the template's own entities have none.
// Splitting the scene this way lets the fixed count be exact without tying the tests to what a
// chunk contains.
std::size_t count_streamed(const Scene& scene) {
    return static_cast<std::size_t>(
        std::count_if(scene.entities.begin(), scene.entities.end(), [](const Entity& e) { return e.chunk.has_value(); }));
}

// One row of expectations per template. Empty names and zero counts do double duty as "must be
// absent", except in the campus row, where just the chunk count is compared.
struct TemplateCase {
    ProjectTemplate tmpl;
    std::string_view scene_name;   ///< empty: checked elsewhere
    std::size_t fixed_entities;    ///< entities that belong to no chunk
    // The city's 49 chunks are a square of 7 by 7.
    std::size_t loaded_chunks;
    std::string_view batch_name;   ///< empty: no batch
    // The city's 68 trees come from 17 rows of 4, as the foliage test further down works out.
    std::size_t batch_items;       ///< exact count, or the ceiling for the crowd
    std::string_view player_name;  ///< empty: no active player
};

TEST(ProjectTemplates, EachTemplateBuildsItsEntitiesBatchesAndActivePlayer) {
    const TemplateCase cases[] = {
        {ProjectTemplate::OpenWorldCity, "QuorCity Open World", 7, 49, "City Avenue Foliage (GPU Instanced)", 68,
         "QuorGT Supercar"},
        {ProjectTemplate::NeonDriftTrack, "Neon Night Drift Track", 7, 49, "City Avenue Foliage (GPU Instanced)", 68,
         "QuorGT Supercar"},
        {ProjectTemplate::FootballStadium, kStadiumVenueSceneName, 80, 0, kStadiumCrowdBatchName,
         kStadiumCrowdSeatCount, "Castelmar #10"},
        {ProjectTemplate::FiveVsFiveCage, kCageVenueSceneName, 73, 0, "", 0, "Home 5v5 #5"},
        {ProjectTemplate::ClubFacilityCampus, "", 0, 0, "", 0, ""},
        {ProjectTemplate::CharacterShowcase, "QuorMesh Character Showcase", 3, 0, "", 0, ""},
        {ProjectTemplate::BlankSandbox, "Blank Sandbox", 1, 0, "", 0, ""},
    };
    for (const TemplateCase& c : cases) {
        // Puts the template's label into failure messages, since the checks below run on the same
        // lines for different rows.
        SCOPED_TRACE(std::string(template_label(c.tmpl, false)));
        WorldStreamer streamer;
        const Scene scene = build_project_template(c.tmpl, streamer);
        // Stands before the campus skip, so the campus too is checked to load no chunks.
        EXPECT_EQ(streamer.loaded.size(), c.loaded_chunks);
        if (c.tmpl == ProjectTemplate::ClubFacilityCampus) continue;  // its own test below
        EXPECT_EQ(scene.name, c.scene_name);
        const std::size_t streamed = count_streamed(scene);
        EXPECT_EQ(scene.entities.size() - streamed, c.fixed_entities);
        // Compares two yes-or-no answers: streamed entities must exist exactly when the row
        // expects loaded chunks. Their number is left open.
        EXPECT_EQ(streamed > 0, c.loaded_chunks > 0);
        if (c.batch_name.empty()) {
            EXPECT_TRUE(scene.instance_batches.empty());
        } else {
            ASSERT_EQ(scene.instance_batches.size(), 1u);
            EXPECT_EQ(scene.instance_batches[0].name, c.batch_name);
            // The crowd need not fill the stand, so its batch may hold from one item up to the
            // seat count, whereas the foliage count is exact.
            if (c.tmpl == ProjectTemplate::FootballStadium) {
                EXPECT_GT(scene.instance_batches[0].items.size(), 0u);
                EXPECT_LE(scene.instance_batches[0].items.size(), c.batch_items);
            } else {
                EXPECT_EQ(scene.instance_batches[0].items.size(), c.batch_items);
            }
        }
        const std::optional<std::uint64_t> player = scene.active_player_entity();
        if (c.player_name.empty()) {
            EXPECT_FALSE(player.has_value());
        } else {
            // ASSERT is needed because the next line dereferences the optional.
            ASSERT_TRUE(player.has_value());
            EXPECT_EQ(scene.get(*player)->name, c.player_name);
        }
        // Ids follow the table order from the new scene's first id.
        EXPECT_EQ(scene.entities.front().id, 1u);
    }
}

TEST(ProjectTemplates, EveryTemplateSceneTextReadsBackWithItsPersistentEntities) {
    // Runs over the numeric values, so a template added to the catalogue is covered here once
    // kProjectTemplateCount grows.
    for (std::uint8_t v = 0; v < kProjectTemplateCount; ++v) {
        const auto tmpl = static_cast<ProjectTemplate>(v);
        SCOPED_TRACE(std::string(template_label(tmpl, false)));
        WorldStreamer streamer;
        const Scene scene = build_project_template(tmpl, streamer);
        std::string error;
        const std::optional<Scene> back = Scene::from_json(scene.to_json_pretty(), &error);
        ASSERT_TRUE(back.has_value()) << error;
        EXPECT_EQ(back->name, scene.name);
        // Entities not marked persistent are left out of the text, so the count to expect is of
        // the persistent ones and not the size of the scene.
        const std::size_t persistent = static_cast<std::size_t>(std::count_if(
            scene.entities.begin(), scene.entities.end(), [](const Entity& e) { return e.persistent; }));
        ASSERT_EQ(back->entities.size(), persistent);
        for (const Entity& e : back->entities) {
            // Looked up by id and not by index, because left-out entities shift the positions.
            // This also shows that ids survive the text, which the parent links depend on.
            const Entity* original = scene.get(e.id);
            ASSERT_NE(original, nullptr);
            EXPECT_EQ(e.name, original->name);
            EXPECT_EQ(e.tag, original->tag);
            EXPECT_EQ(e.mesh, original->mesh);
            EXPECT_EQ(e.parent, original->parent);
        }
    }
}

TEST(ProjectTemplates, CampusIsTheFacilityBuilderSceneWithItsRoofHidden) {
    WorldStreamer streamer;
    const Scene scene = build_project_template(ProjectTemplate::ClubFacilityCampus, streamer);
    // Repeats the settings the template is expected to use; fields not set here keep the spec's
    // defaults. A change to the template's campus settings has to be made here as well.
    FacilityCampusSpec spec;
    spec.unlocked_floors = 4;
    spec.cutaway_floor = 4;
    spec.show_roof = false;
    spec.include_training_pitch = true;
    spec.president_office_tier = "normal";
    spec.primary_hex = 0x35E3A4;
    spec.secondary_hex = 0x14275C;
    const Scene direct = build_club_facility_campus_scene(spec);
    EXPECT_EQ(scene.name, direct.name);
    EXPECT_TRUE(scene.entities == direct.entities);
    std::size_t roof = 0;
    // With show_roof off the roof parts are still in the scene but invisible, so they can be found
    // by tag and shown later.
    for (const Entity& e : scene.entities) {
        if (e.tag == "FacilityRoof") {
            ++roof;
            EXPECT_FALSE(e.visible) << e.name;
        }
    }
    // Without this the loop would pass on a scene that has no roof parts at all.
    EXPECT_GT(roof, 0u);
}

TEST(ProjectTemplates, LabelsFallBackToSceneOutsideTheCatalogue) {
    // The seven templates take the values 0 to 6, so 7 is the first one outside and 255 the
    // largest a byte can hold.
    for (const int v : {7, 255}) {
        EXPECT_EQ(template_label(static_cast<ProjectTemplate>(v), false), "Scene");
        EXPECT_EQ(template_label(static_cast<ProjectTemplate>(v), true), "Scene");
    }
    EXPECT_EQ(template_label(ProjectTemplate::ClubFacilityCampus, true), "🏢 JOV 4-Katlı Kulüp Tesisi & Kampüs");
    EXPECT_EQ(template_label(ProjectTemplate::FootballStadium, false), "⚽ JOV 2027 3D Football Stadium");
    // The city's genre tag is the same text in both languages.
    const std::string_view en = template_label(ProjectTemplate::OpenWorldCity, false);
    const std::string_view tr = template_label(ProjectTemplate::OpenWorldCity, true);
    // substr throws when its start is npos, so both searches are checked before the text is cut.
    ASSERT_NE(en.find(" ("), std::string_view::npos);
    ASSERT_NE(tr.find(" ("), std::string_view::npos);
    // Compares from the space before the bracket to the end; the two checks below take the part in
    // front of it, which is translated.
    EXPECT_EQ(en.substr(en.find(" (")), tr.substr(tr.find(" (")));
    EXPECT_EQ(en.substr(0, en.find(" (")), "🏙 QuorCity Open World");
    EXPECT_EQ(tr.substr(0, tr.find(" (")), "🏙 QuorCity Açık Dünya");
}

TEST(ProjectTemplates, UnknownValueBuildsTheDaytimeCity) {
    WorldStreamer streamer;
    // A number with no template behind it, such as 9, still yields a full scene. The hour of 14.5
    // and the clear sky tell the plain city from the drift track, which shares its entities but is
    // set at 22.4 in neon rain.
    const Scene scene = build_project_template(static_cast<ProjectTemplate>(9), streamer);
    EXPECT_EQ(scene.name, "QuorCity Open World");
    EXPECT_EQ(streamer.loaded.size(), 49u);
    EXPECT_FLOAT_EQ(scene.environment.time_of_day_hours, 14.5f);
    EXPECT_EQ(scene.environment.weather, WeatherKind::ClearDay);
}

TEST(ProjectTemplates, CityLayoutHeadlightParentAndFoliageGrid) {
    WorldStreamer streamer;
    const Scene scene = build_project_template(ProjectTemplate::OpenWorldCity, streamer);
    const char* order[] = {"Coastal Mountain Basin", "Vice Harbor Ocean Bay", "QuorGT Supercar", "Car Headlight Glow",
                           "Player Runner",          "Fixer Vega [E]",        "Downtown Stunt Ramp"};
    // The seven fixed entities come before the streamed ones and in this order, which the indexes
    // used below rely on.
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(scene.entities[i].name, order[i]);
        EXPECT_FALSE(scene.entities[i].chunk.has_value());
    }
    const Entity& car = scene.entities[2];
    const Entity& light = scene.entities[3];
    ASSERT_TRUE(light.parent.has_value());
    EXPECT_EQ(*light.parent, car.id);
    // The light's position is relative to the car. With the car at z = 56 the world position is 56
    // - 2.35 = 53.65, so the glow moves along when the car does.
    EXPECT_EQ(light.transform.position, (DVec3{0, 0.35, -2.35}));
    EXPECT_NEAR(scene.world_transform(light.id).position.z, 56 - 2.35, 1e-5);
    ASSERT_TRUE(light.point_light.has_value());
    EXPECT_FLOAT_EQ(light.point_light->radius_m, 34.0f);
    EXPECT_FLOAT_EQ(light.material.emissive[0], 2.375f);

    const Entity& runner = scene.entities[4];
    ASSERT_TRUE(runner.character.has_value());
    // The runner has a character but does not start under the player's control; the active player
    // in this template is the car.
    EXPECT_FALSE(runner.character->is_player_controlled);
    ASSERT_TRUE(runner.physics.has_value());
    EXPECT_EQ(runner.physics->shape, ColliderKind::CapsuleY);
    EXPECT_FLOAT_EQ(scene.entities[5].animation->time_sec, 0.7f);
    EXPECT_FLOAT_EQ(scene.entities[5].dialogue_trigger->radius_m, 12.0f);
    EXPECT_TRUE(scene.entities[1].material.is_water);

    // Trees are laid out row by row: items 0 to 3 run from x = -22 to 118 at z = -180, and item 4
    // starts the next row 24 further on. From -180 to 204 there are 384 / 24 = 16 steps, so 17
    // rows of 4 make the 68 trees.
    const InstanceBatch& trees = scene.instance_batches.at(0);
    EXPECT_EQ(trees.mesh_id, "sphere");
    EXPECT_EQ(trees.items.front().position, (DVec3{-22, 4.2, -180}));
    EXPECT_EQ(trees.items[3].position, (DVec3{118, 4.2, -180}));
    EXPECT_EQ(trees.items[4].position, (DVec3{-22, 4.2, -156}));
    EXPECT_EQ(trees.items.back().position, (DVec3{118, 4.2, 204}));
    EXPECT_FLOAT_EQ(trees.items.back().scale, 3.4f);
}

TEST(ProjectTemplates, DriftTrackIsTheCityAtNight) {
    // Separate streamers keep the two builds independent, so equal entities cannot come from one
    // build reusing the other's chunks.
    WorldStreamer a;
    WorldStreamer b;
    const Scene city = build_project_template(ProjectTemplate::OpenWorldCity, a);
    const Scene drift = build_project_template(ProjectTemplate::NeonDriftTrack, b);
    EXPECT_TRUE(city.entities == drift.entities);
    EXPECT_EQ(drift.environment.weather, WeatherKind::NeonRain);
    EXPECT_FLOAT_EQ(drift.environment.time_of_day_hours, 22.4f);
    EXPECT_FLOAT_EQ(drift.environment.sun_intensity, 1.5f);
    EXPECT_FLOAT_EQ(drift.environment.fog_density, 0.0026f);
    EXPECT_FLOAT_EQ(drift.environment.cloud_coverage, 0.9f);
    EXPECT_FALSE(drift.environment.custom_atmosphere_override);
}

TEST(ProjectTemplates, SandboxAfterTheCityLeavesTheStreamerEmptyAtTheOrigin) {
    WorldStreamer streamer;
    streamer.seed = 77;
    (void)build_project_template(ProjectTemplate::OpenWorldCity, streamer);
    ASSERT_EQ(streamer.loaded.size(), 49u);
    // Imitates a session that has travelled away from the start, so the next build has something
    // to reset.
    streamer.origin.rebase_count = 3;
    streamer.origin.origin = DVec3{512, 0, 0};
    const Scene sandbox = build_project_template(ProjectTemplate::BlankSandbox, streamer);
    // Chunks still marked as loaded would belong to a scene that is gone. The origin and its count
    // go back to zero for the same reason, while the seed of 77 is the caller's setting and must
    // survive.
    EXPECT_TRUE(streamer.loaded.empty());
    EXPECT_EQ(streamer.origin.origin, (DVec3{0, 0, 0}));
    EXPECT_EQ(streamer.origin.rebase_count, 0u);
    EXPECT_DOUBLE_EQ(streamer.origin.rebase_distance_m, 256.0);
    EXPECT_EQ(streamer.seed, 77u);
    ASSERT_EQ(sandbox.entities.size(), 1u);
    const Entity& ground = sandbox.entities[0];
    EXPECT_EQ(ground.name, "Ground Plane");
    ASSERT_TRUE(ground.physics.has_value());
    // Half extents are measured from the centre, so the ground box is 120 by 1 by 120.
    EXPECT_EQ(ground.physics->half_extents, (Vec3{60, 0.5f, 60}));
}

TEST(ProjectTemplates, RebuildingTheCityWithTheSameStreamerStreamsAFreshSquare) {
    WorldStreamer streamer;
    const Scene first = build_project_template(ProjectTemplate::OpenWorldCity, streamer);
    // The streamer still lists the first scene's 49 chunks when this call begins. Unless the build
    // clears them, the second scene could miss its streamed entities, as they would count as
    // already loaded.
    const Scene second = build_project_template(ProjectTemplate::OpenWorldCity, streamer);
    EXPECT_EQ(streamer.loaded.size(), 49u);
    EXPECT_EQ(count_streamed(second), count_streamed(first));
    // Guards the comparison above, which would also hold if both scenes had streamed nothing.
    EXPECT_GT(count_streamed(second), 0u);
    EXPECT_TRUE(first.entities == second.entities);
}

}  // namespace
}  // namespace quor
