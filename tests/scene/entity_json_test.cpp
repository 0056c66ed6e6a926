#include "engine/scene/entity_json.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"

namespace quor {
namespace {

Entity read_entity(const char* text) { return entity_from_json(nlohmann::json::parse(text)); }

TEST(EntityJson, EmptyObjectIsADefaultEntity) {
    const Entity e = read_entity("{}");
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.name, "Entity");
    EXPECT_EQ(e.tag, "Prop");
    EXPECT_TRUE(e.visible);
    EXPECT_TRUE(e.persistent);
    EXPECT_EQ(e.transform, Transform64{});
    EXPECT_FALSE(e.mesh);
    EXPECT_FALSE(e.physics);
    EXPECT_FALSE(e.camera);
    EXPECT_FALSE(e.parent);
}

TEST(EntityJson, IdAndParentTakeOnlyUnsignedIntegers) {
    EXPECT_EQ(read_entity(R"({"id":7})").id, 7u);
    for (const char* text : {R"({"id":-1})", R"({"id":7.0})", R"({"id":1e30})", R"({"id":"7"})",
                             R"({"id":9007199254740992})", R"({"id":18446744073709551615})"})
        EXPECT_EQ(read_entity(text).id, 0u) << text;
    EXPECT_EQ(read_entity(R"({"parent":7})").parent, std::optional<std::uint64_t>(7));
    for (const char* text : {R"({"parent":-7})", R"({"parent":7.0})", R"({"parent":"7"})", R"({"parent":null})"})
        EXPECT_FALSE(read_entity(text).parent) << text;
}

TEST(EntityJson, RotationIsNormalisedOrIdentity) {
    EXPECT_EQ(read_entity(R"({"transform":{"rotation":[0,0,0,0]}})").transform.rotation, Quat{});
    EXPECT_EQ(read_entity(R"({"transform":{"rotation":[0,0,0,2]}})").transform.rotation, (Quat{0, 0, 0, 1}));
    EXPECT_EQ(read_entity(R"({"transform":{"rotation":[0,1,0]}})").transform.rotation, Quat{});
    const Entity e = read_entity(R"({"transform":{"position":[1,2,3,4],"scale":[2,2]}})");
    EXPECT_EQ(e.transform.position, (DVec3{1, 2, 3}));
    EXPECT_EQ(e.transform.scale, (Vec3{1, 1, 1}));
}

TEST(EntityJson, PartMembersAreHeldToTheirRanges) {
    const Entity cam = read_entity(R"({"camera":{"fov_y_deg":5,"near_clip":0}})");
    ASSERT_TRUE(cam.camera);
    EXPECT_FLOAT_EQ(cam.camera->fov_y_deg, 20.0f);
    EXPECT_FLOAT_EQ(cam.camera->near_clip, 0.02f);
    EXPECT_FLOAT_EQ(cam.camera->far_clip, 1500.0f);
    EXPECT_EQ(read_entity(R"({"destructible":{"shard_count":0}})").destructible->shard_count, 2);
    EXPECT_EQ(read_entity(R"({"destructible":{"shard_count":40}})").destructible->shard_count, 12);
    EXPECT_EQ(read_entity(R"({"destructible":{"shard_count":1e9}})").destructible->shard_count, 12);
    EXPECT_EQ(read_entity(R"({"pickup":{"quantity":0}})").pickup->quantity, 1u);
    EXPECT_EQ(read_entity(R"({"pickup":{"quantity":1e20}})").pickup->quantity, 4294967295u);
    EXPECT_EQ(read_entity(R"({"ai_brain":{"state":9}})").ai_brain->state, AiBrainState::Flee);
    EXPECT_EQ(read_entity(R"({"joint":{"kind":-3}})").joint->kind, JointKind::HingeY);
    EXPECT_EQ(static_cast<int>(read_entity(R"({"mesh":{"kind":263}})").mesh->kind), 7);
    EXPECT_EQ(static_cast<int>(read_entity(R"({"behavior":{"kind":9}})").behavior->kind), 9);
    EXPECT_EQ(read_entity(R"({"particle_emitter":{"color_start":[1,0,0]}})").particle_emitter->color_start,
              (Rgba{1.0f, 0.56f, 0.14f, 0.92f}));
    EXPECT_FALSE(read_entity(R"({"vehicle":{}})").vehicle->is_player_controlled);
    EXPECT_FALSE(read_entity(R"({"physics":null})").physics);
    EXPECT_FALSE(read_entity(R"({"physics":3})").physics);
}

TEST(EntityJson, WrongTypesAndShortArraysRaiseLibraryErrors) {
    const char* bad[] = {
        R"({"point_light":{"color":[1,0]}})", R"({"visible":"yes"})",
        R"({"material":{"base_color":[1,1,1]}})", R"({"material":{"base_color":null}})",
        R"({"transform":{"position":[1,"a",3]}})", R"({"name":5})", R"([])",
        R"({"transform":{"position":[true,0,0]}})", R"({"nav_agent":{"goal":[0,false,0]}})",
    };
    for (const char* text : bad) EXPECT_THROW(read_entity(text), nlohmann::json::exception) << text;
}

TEST(EntityJson, VectorConversions) {
    const DVec3 fb{9, 9, 9};
    EXPECT_EQ(dvec3_from_json(nlohmann::json::parse("[1,2,3,4]"), fb), (DVec3{1, 2, 3}));
    EXPECT_EQ(dvec3_from_json(nlohmann::json::parse("[1,2]"), fb), fb);
    EXPECT_EQ(dvec3_from_json(nlohmann::json::parse("{}"), fb), fb);
    EXPECT_EQ(dvec3_from_json(nlohmann::json(), fb), fb);
    EXPECT_EQ(detail::json_dump_compact(vec3_to_json(Vec3{0.1f, 0, 1})), "[0.10000000149011612,0.0,1.0]");
}

Entity full_entity() {
    Entity e;
    e.id = 42;
    e.name = "Crate";
    e.tag = "Loot";
    e.visible = false;
    e.parent = 3;
    e.transform.position = {1.5, -2.25, 1e6 + 0.001};
    e.transform.rotation = Quat{0, 0.70710677f, 0, 0.70710677f};
    e.transform.scale = {2, 0.1f, 3};
    e.mesh = MeshRef{MeshKind::Imported, "rock"};
    e.material.metallic = 0.3f;
    e.material.emissive = {0.5f, 0.25f, 1.0f};
    e.material.texture_id = "bark";
    e.physics.emplace();
    e.physics->kind = RigidBodyKind::Dynamic;
    e.vehicle.emplace();
    e.vehicle->max_speed_kmh = 180;
    e.character.emplace();
    e.character->is_player_controlled = true;
    e.point_light.emplace();
    e.point_light->is_spot = true;
    e.dialogue_trigger.emplace();
    e.police_pursuit.emplace();
    e.animation.emplace();
    e.animation->active_clip = "Wave";
    e.behavior.emplace();
    e.behavior->kind = BehaviorKind::StadiumFloodStrobe;
    e.nav_agent.emplace();
    e.nav_agent->goal = {1, 2, 3};
    e.trigger_volume.emplace();
    e.trigger_volume->label = "Pad";
    e.destructible.emplace();
    e.pickup.emplace();
    e.pickup->quantity = 5;
    e.ai_brain.emplace();
    e.ai_brain->state = AiBrainState::Chase;
    e.joint.emplace();
    e.joint->target_entity = 7;
    e.audio_emitter.emplace();
    e.audio_emitter->clip_id = "horn";
    e.camera.emplace();
    e.camera->fov_y_deg = 75;
    e.particle_emitter.emplace();
    e.particle_emitter->preset = ParticlePresetKind::Snow;
    e.animator.emplace();
    e.animator->run_clip = "Sprint";
    return e;
}

TEST(EntityJson, WriteThenReadReproducesStoredMembers) {
    const Entity e = full_entity();
    const nlohmann::json j = entity_to_json(e);
    const Entity back = entity_from_json(nlohmann::json::parse(detail::json_dump_pretty(j)));
    EXPECT_EQ(back, e);  // a unit rotation comes back bit for bit
    // Keys of every object come out in byte order.
    const std::string text = detail::json_dump_pretty(j);
    EXPECT_LT(text.find("\"ai_brain\""), text.find("\"animation\""));
    EXPECT_NE(text.find("\"player\": true"), std::string::npos);
}

TEST(EntityJson, RuntimeMembersAndUnsavedPartsAreNotWritten) {
    Entity e;
    e.vehicle.emplace();
    e.vehicle->current_speed_kmh = 50;
    e.chunk = ChunkCoord{1, 2};
    e.npc_traffic.emplace();
    e.npc_pedestrian.emplace();
    e.pose_override.emplace();
    e.nav_agent.emplace();
    e.nav_agent->path = {{1, 2, 3}};
    const Entity back = entity_from_json(entity_to_json(e));
    EXPECT_FLOAT_EQ(back.vehicle->current_speed_kmh, 0.0f);
    EXPECT_FALSE(back.chunk);
    EXPECT_FALSE(back.npc_traffic);
    EXPECT_FALSE(back.npc_pedestrian);
    EXPECT_FALSE(back.pose_override);
    EXPECT_TRUE(back.nav_agent->path.empty());
}

TEST(EntityJson, NonFiniteAndInvalidTextStillWriteAReadableDocument) {
    Entity e;
    e.name = std::string("bad\xff\xfe name");
    e.transform.position.x = std::numeric_limits<double>::quiet_NaN();
    e.camera.emplace();
    e.camera->fov_y_deg = std::numeric_limits<float>::infinity();
    const std::string text = detail::json_dump_pretty(entity_to_json(e));
    const Entity back = entity_from_json(nlohmann::json::parse(text));
    EXPECT_EQ(back.transform.position.x, 0.0);
    EXPECT_FLOAT_EQ(back.camera->fov_y_deg, 60.0f);  // the field's default
    EXPECT_EQ(back.name, "bad\xEF\xBF\xBD\xEF\xBF\xBD name");
}

TEST(EntityJson, TrafficAndPedestrianPartsAreNotKeptByTheEntityDocument) {
    Entity e;
    e.id = 7;
    e.name = "Walker";
    e.npc_traffic.emplace();
    e.npc_pedestrian.emplace();
    e.ai_brain.emplace();
    e.ai_brain->sight_range_m = 40.0f;
    e.nav_agent.emplace();
    e.police_pursuit.emplace();
    const Entity back = entity_from_json(entity_to_json(e));
    EXPECT_FALSE(back.npc_traffic);
    EXPECT_FALSE(back.npc_pedestrian);
    ASSERT_TRUE(back.ai_brain);
    EXPECT_EQ(back.ai_brain->sight_range_m, 40.0f);
    EXPECT_TRUE(back.nav_agent);
    EXPECT_TRUE(back.police_pursuit);
}

}  // namespace
}  // namespace quor
