/*
 * Checks the translation between an entity and its JSON object in both directions. Literal
 * documents show how the reader treats absent, short, out-of-range and wrongly typed values, and
 * filled entities show what the writer keeps and leaves out. A table of sample parts is then read
 * and written back as exact text, and compared with the built-in catalogue so that a kept part
 * without a sample is noticed. The recurring distinction is between input that is quietly replaced
 * by a default and input that raises a library exception.
 */
#include "engine/scene/entity_json.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/components/builtin_catalog.h"
#include "engine/core/json_util.h"

namespace quor {
namespace {

// Reads through the same bounded parser used for documents; parse and type errors leave as
// exceptions, which the tests of bad input rely on.
Entity read_entity(const char* text) { return entity_from_json(detail::json_parse_bounded(text)); }

TEST(EntityJson, EmptyObjectIsADefaultEntity) {
    // The optional parts stay unset when their key is absent, while the transform is always there
    // with default values.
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
    // Each of these falls back to 0 without an error. A whole number written as 7.0 is still a
    // float to the parser, and 9007199254740992 is 2^53, already one past the largest id accepted.
    for (const char* text : {R"({"id":-1})", R"({"id":7.0})", R"({"id":1e30})", R"({"id":"7"})",
                             R"({"id":9007199254740992})", R"({"id":18446744073709551615})"})
        EXPECT_EQ(read_entity(text).id, 0u) << text;
    EXPECT_EQ(read_entity(R"({"parent":7})").parent, std::optional<std::uint64_t>(7));
    // A parent that is not an unsigned integer means no parent, where a bad id means 0.
    for (const char* text : {R"({"parent":-7})", R"({"parent":7.0})", R"({"parent":"7"})", R"({"parent":null})"})
        EXPECT_FALSE(read_entity(text).parent) << text;
}

TEST(EntityJson, RotationIsNormalisedOrIdentity) {
    // A zero rotation has no direction to scale to length one, so it becomes the identity.
    EXPECT_EQ(read_entity(R"({"transform":{"rotation":[0,0,0,0]}})").transform.rotation, Quat{});
    // A length of 2 is divided out, which here lands on the identity's components.
    EXPECT_EQ(read_entity(R"({"transform":{"rotation":[0,0,0,2]}})").transform.rotation, (Quat{0, 0, 0, 1}));
    // Three elements are too few for a rotation, so the array is ignored as a whole.
    EXPECT_EQ(read_entity(R"({"transform":{"rotation":[0,1,0]}})").transform.rotation, Quat{});
    // Extra elements are ignored, so the position uses the first three of four; a scale with only
    // two keeps its default entirely.
    const Entity e = read_entity(R"({"transform":{"position":[1,2,3,4],"scale":[2,2]}})");
    EXPECT_EQ(e.transform.position, (DVec3{1, 2, 3}));
    EXPECT_EQ(e.transform.scale, (Vec3{1, 1, 1}));
}

TEST(EntityJson, PartMembersAreHeldToTheirRanges) {
    // The presence of the object creates the part. Its given members are clamped, and far_clip,
    // which is absent, takes its default of 1500.
    const Entity cam = read_entity(R"({"camera":{"fov_y_deg":5,"near_clip":0}})");
    ASSERT_TRUE(cam.camera);
    EXPECT_FLOAT_EQ(cam.camera->fov_y_deg, 20.0f);
    EXPECT_FLOAT_EQ(cam.camera->near_clip, 0.02f);
    EXPECT_FLOAT_EQ(cam.camera->far_clip, 1500.0f);
    EXPECT_EQ(read_entity(R"({"destructible":{"shard_count":0}})").destructible->shard_count, 2);
    EXPECT_EQ(read_entity(R"({"destructible":{"shard_count":40}})").destructible->shard_count, 12);
    // 1e9 reaches the upper bound like 40 does.
    EXPECT_EQ(read_entity(R"({"destructible":{"shard_count":1e9}})").destructible->shard_count, 12);
    EXPECT_EQ(read_entity(R"({"pickup":{"quantity":0}})").pickup->quantity, 1u);
    // 1e20 does not fit 32 unsigned bits and stops at the largest value that does, 4294967295,
    // instead of wrapping.
    EXPECT_EQ(read_entity(R"({"pickup":{"quantity":1e20}})").pickup->quantity, 4294967295u);
    // The state and joint kinds are clamped: 9 gives Flee and -3 gives HingeY.
    EXPECT_EQ(read_entity(R"({"ai_brain":{"state":9}})").ai_brain->state, AiBrainState::Flee);
    EXPECT_EQ(read_entity(R"({"joint":{"kind":-3}})").joint->kind, JointKind::HingeY);
    // The mesh kind is not clamped but cut to its low eight bits: 263 - 256 = 7.
    EXPECT_EQ(static_cast<int>(read_entity(R"({"mesh":{"kind":263}})").mesh->kind), 7);
    EXPECT_EQ(static_cast<int>(read_entity(R"({"behavior":{"kind":9}})").behavior->kind), 9);
    // A particle colour of three elements falls back to its default, unlike the material and light
    // colours, where a short array is an error.
    EXPECT_EQ(read_entity(R"({"particle_emitter":{"color_start":[1,0,0]}})").particle_emitter->color_start,
              (Rgba{1.0f, 0.56f, 0.14f, 0.92f}));
    EXPECT_FALSE(read_entity(R"({"vehicle":{}})").vehicle->is_player_controlled);
    // A part that is null or a number is taken as absent and does not raise an error.
    EXPECT_FALSE(read_entity(R"({"physics":null})").physics);
    EXPECT_FALSE(read_entity(R"({"physics":3})").physics);
}

TEST(EntityJson, WrongTypesAndShortArraysRaiseLibraryErrors) {
    // These are the cases the reader does not smooth over: short or null colours, text where a
    // number or flag belongs, a top-level array, and booleans inside vectors, which do not count
    // as 0 or 1.
    const char* bad[] = {
        R"({"point_light":{"color":[1,0]}})", R"({"visible":"yes"})",
        R"({"material":{"base_color":[1,1,1]}})", R"({"material":{"base_color":null}})",
        R"({"transform":{"position":[1,"a",3]}})", R"({"name":5})", R"([])",
        R"({"transform":{"position":[true,0,0]}})", R"({"nav_agent":{"goal":[0,false,0]}})",
    };
    // The check uses the library's base exception, so callers can catch that one type for every
    // failure listed here.
    for (const char* text : bad) EXPECT_THROW(read_entity(text), nlohmann::json::exception) << text;
}

TEST(EntityJson, VectorConversions) {
    const DVec3 fb{9, 9, 9};
    // Each conversion uses the first three elements or the whole fallback; a short array is not
    // filled up component by component.
    EXPECT_EQ(dvec3_from_json(detail::json_parse_bounded("[1,2,3,4]"), fb), (DVec3{1, 2, 3}));
    EXPECT_EQ(dvec3_from_json(detail::json_parse_bounded("[1,2]"), fb), fb);
    EXPECT_EQ(dvec3_from_json(detail::json_parse_bounded("{}"), fb), fb);
    // A null value is accepted as input and gives the fallback.
    EXPECT_EQ(dvec3_from_json(nlohmann::json(), fb), fb);
    // Zero and one still print as 0.0 and 1.0, so they are read back as floating-point numbers.
    EXPECT_EQ(detail::json_dump_compact(vec3_to_json(Vec3{0.1f, 0, 1})), "[0.10000000149011612,0.0,1.0]");
}

// Builds the entity for the round-trip test. Members that are not saved must stay out of it,
// because the whole entity is compared after reading. Parts emplaced without further changes check
// that their defaults survive too.
Entity full_entity() {
    Entity e;
    e.id = 42;
    e.name = "Crate";
    e.tag = "Loot";
    e.visible = false;
    e.parent = 3;
    // The small fraction on top of a million is lost in a 32-bit float, so this value shows
    // whether positions stay in double precision.
    e.transform.position = {1.5, -2.25, 1e6 + 0.001};
    // The rotation must already have unit length, as reading normalises it and a longer one would
    // not compare equal.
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
    // Goes through printed text, not just the JSON value, so number formatting is part of the
    // check.
    const Entity back = entity_from_json(detail::json_parse_bounded(detail::json_dump_pretty(j)));
    EXPECT_EQ(back, e);  // a unit rotation comes back bit for bit
    // Keys of every object come out in byte order.
    const std::string text = detail::json_dump_pretty(j);
    EXPECT_LT(text.find("\"ai_brain\""), text.find("\"animation\""));
    // The member is_player_controlled is stored under the shorter key "player".
    EXPECT_NE(text.find("\"player\": true"), std::string::npos);
}

TEST(EntityJson, RuntimeMembersAndUnsavedPartsAreNotWritten) {
    Entity e;
    e.vehicle.emplace();
    // The speed is state of the running simulation; it comes back as 0 while the vehicle itself is
    // kept.
    e.vehicle->current_speed_kmh = 50;
    e.chunk = ChunkCoord{1, 2};
    e.npc_traffic.emplace();
    e.npc_pedestrian.emplace();
    e.pose_override.emplace();
    e.nav_agent.emplace();
    // The computed path is left out, but the agent that owns it is still written.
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
    // Neither byte is valid UTF-8. Each one is replaced by its own U+FFFD, so two replacement
    // characters come back and the rest of the name is intact.
    e.name = std::string("bad\xff\xfe name");
    e.transform.position.x = std::numeric_limits<double>::quiet_NaN();
    e.camera.emplace();
    // Infinity is handled as no value at all: the field returns as its default 60, not as the
    // upper clamp of 120.
    e.camera->fov_y_deg = std::numeric_limits<float>::infinity();
    const std::string text = detail::json_dump_pretty(entity_to_json(e));
    const Entity back = entity_from_json(detail::json_parse_bounded(text));
    EXPECT_EQ(back.transform.position.x, 0.0);
    EXPECT_FLOAT_EQ(back.camera->fov_y_deg, 60.0f);  // the field's default
    EXPECT_EQ(back.name, "bad\xEF\xBF\xBD\xEF\xBF\xBD name");
}

TEST(EntityJson, TrafficAndPedestrianPartsAreNotKeptByTheEntityDocument) {
    Entity e;
    e.id = 7;
    e.name = "Walker";
    // These two parts are dropped by the writer, so whoever relies on them has to add them again
    // after loading. The brain, agent and pursuit on the same entity are there to show that their
    // neighbours are unaffected.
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

// One row per part the entity document keeps: its object with every saved member away from its default,
// keys in byte order, numbers exact in 32 bits.
struct PartCase {
    const char* key;
    const char* text;
};

// Exact numbers matter because the comparison is on text: 0.1 would come back as
// 0.10000000149011612 and fail. The sample rotation has unit length already, so normalising leaves
// it alone, and every number lies inside its range, so no clamp changes it.
constexpr PartCase kPartCases[] = {
    {"ai_brain", R"({"chase_speed_mps":9.5,"enabled":false,"fov_deg":120.0,"home_pos":[1.0,2.0,3.0],"hostile":false,)"
                 R"("patrol_speed_mps":4.5,"patrol_target":[-4.0,0.0,8.5],"sight_range_m":40.0,"state":3})"},
    {"animation", R"({"active_clip":"Run","looping":false,"playing":false,"speed":1.5})"},
    {"animator", R"({"action_clip":"Wave","blend_duration_sec":0.25,"enabled":false,"idle_clip":"Stand",)"
                 R"("run_clip":"Sprint","run_speed_threshold":6.5,"walk_clip":"Stroll","walk_speed_threshold":1.25})"},
    {"audio_emitter", R"({"clip_id":"horn.wav","enabled":false,"gain":1.25,"interval_sec":2.5,"max_dist_m":80.0,)"
                      R"("preset_index":7})"},
    {"behavior", R"({"amplitude":1.5,"enabled":false,"kind":3,"speed":2.5,"trigger_radius_m":12.0})"},
    {"camera", R"({"enabled":false,"far_clip":800.0,"follow_offset":[0.0,3.0,-6.5],"follow_player":true,)"
               R"("fov_y_deg":75.0,"is_primary":false,"near_clip":0.5})"},
    {"character", R"({"jump_velocity":9.0,"player":true,"sprint_speed_mps":12.5,"walk_speed_mps":5.0})"},
    {"destructible", R"({"fractured":true,"health":12.5,"max_health":50.0,"shard_count":9})"},
    {"dialogue_trigger", R"({"radius_m":6.5,"speaker_label":"Coach","start_node_id":"start"})"},
    {"joint", R"({"damping":0.5,"enabled":false,"kind":0,"max_dist_m":8.0,"min_dist_m":1.5,"spring_hz":3.5,)"
              R"("target_entity":42,"world_anchor":[1.5,0.0,-2.0]})"},
    {"material", R"({"base_color":[0.5,0.25,1.0,0.75],"emissive":[0.0,0.5,2.0],"is_water":true,"metallic":0.75,)"
                 R"("roughness":0.25,"texture_id":"grass.png","uv_scale":4.0})"},
    {"mesh", R"({"asset_id":"goal.glb","kind":7})"},
    {"nav_agent", R"({"active":true,"arrival_radius_m":2.5,"goal":[5.0,0.0,-5.0],"loop_patrol":false,"speed_mps":3.5,)"
                  R"("start_anchor":[1.0,0.0,1.0]})"},
    {"particle_emitter", R"({"color_start":[0.5,0.5,1.0,0.25],"emit_rate":40.0,"enabled":false,"lifetime_sec":2.5,)"
                         R"("particle_size":0.5,"preset":4,"speed_mps":6.5,"spread_radius":1.5})"},
    {"physics", R"({"friction":0.5,"half_extents":[1.0,0.5,2.0],"half_height":1.25,"kind":1,"mass_kg":80.0,)"
                R"("radius":0.75,"restitution":0.5,"shape":2})"},
    {"pickup", R"({"enabled":false,"item_id":"ball","pickup_radius_m":2.5,"quantity":3,"respawn_sec":30.0})"},
    {"point_light", R"({"color":[1.0,0.5,0.25],"intensity":20.0,"is_spot":true,"police_strobe":true,"pulse_hz":2.0,)"
                    R"("radius_m":16.0,"spot_cone_deg":30.0,"spot_dir":[0.0,-0.5,1.0]})"},
    {"police_pursuit", R"({"active":false,"max_speed_mps":40.0})"},
    {"transform", R"({"position":[1.5,-2.0,3.25],"rotation":[0.0,1.0,0.0,0.0],"scale":[2.0,2.0,0.5]})"},
    {"trigger_volume", R"({"cooldown_sec":2.5,"enabled":false,"half_extents":[1.0,2.0,3.0],"kind":2,"label":"Portal",)"
                       R"("magnitude":10.0,"target_pos":[4.0,5.0,6.0]})"},
    {"vehicle", R"({"acceleration":30.0,"brake_force":40.0,"health":75.0,"max_health":150.0,"max_speed_kmh":180.0,)"
                R"("player":true,"steer_speed":2.5})"},
};

TEST(EntityJson, EveryKeptPartWritesBackTheObjectItWasReadFrom) {
    for (const PartCase& c : kPartCases) {
        // Only this one key is put in the document, so a difference found below belongs to this
        // part.
        const nlohmann::json part = detail::json_parse_bounded(c.text);
        const Entity e = entity_from_json(nlohmann::json{{c.key, part}});
        const nlohmann::json written = entity_to_json(e);
        ASSERT_TRUE(written.contains(c.key)) << c.key;
        // The dump is compact with sorted keys, the same shape as the table's text. A member that
        // the writer forgot, added or renamed therefore changes the string.
        EXPECT_EQ(written.at(c.key).dump(), c.text) << c.key;
        EXPECT_EQ(entity_from_json(written), e) << c.key;
        // Every member above differs from its default, so a member the reader skipped shows.
        const nlohmann::json fresh = entity_to_json(entity_from_json(nlohmann::json{{c.key, nlohmann::json::object()}}));
        // A sample value equal to the default would prove nothing, since a reader that ignored the
        // member would still give the right text.
        for (const auto& [member, value] : part.items())
            EXPECT_NE(fresh.at(c.key).at(member), value) << c.key << "." << member;
    }
}

// Ties the table to the catalogue: a new built-in part with a document key fails here until a
// sample row is added for it.
TEST(EntityJson, PartTableCoversEveryPartTheCatalogueKeeps) {
    for (const BuiltinComponentInfo& row : kBuiltinComponents) {
        // Rows with no key, either null or empty, have no object in the document. The null test
        // must come first, before the pointer is followed.
        if (row.document_key == nullptr || *row.document_key == '\0') continue;
        const bool listed = std::any_of(std::begin(kPartCases), std::end(kPartCases),
                                        [&](const PartCase& c) { return std::string_view(c.key) == row.document_key; });
        EXPECT_TRUE(listed) << row.id;
    }
}

TEST(EntityJson, RecordMembersSitInTheEntityObjectInKeyOrder) {
    const char* text = R"({"id":5,"name":"Ball","parent":2,"persistent":false,"tag":"Goal","visible":false})";
    const Entity e = entity_from_json(detail::json_parse_bounded(text));
    nlohmann::json written = entity_to_json(e);
    // Material and transform are written for every entity, even an unchanged one, so they are
    // removed to leave just the record's own members.
    written.erase("material");
    written.erase("transform");
    EXPECT_EQ(written.dump(), text);
    std::string direct;
    // The writer appends straight to the string, and the indent of -1 gives compact text without
    // line breaks.
    detail::JsonTextWriter w(direct, -1);
    const nlohmann::json components = {{"game.score", {{"points", 3}}}};
    // Components are not stored in the entity, so they are handed over separately and written
    // inside its object.
    write_entity_json(w, e, &components);
    // The components come first because keys are in byte order, ahead of "id" and "material".
    EXPECT_TRUE(direct.starts_with(R"({"components":{"game.score":{"points":3}},"id":5,"material":{)")) << direct;
}

}  // namespace
}  // namespace quor
