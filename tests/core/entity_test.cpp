/*
 * Pins the contract of the plain data types behind an Entity: the values they hold when freshly
 * made, the size and numbering of the enumerations, the text a mesh reference resolves to, and
 * copying and moving. A second group drives the animation player through clip changes and checks
 * which of its members a change touches. Each test builds its own objects in memory, so nothing is
 * shared and the tests can run in any order. Floats are compared exactly, so even a slight change
 * to a default in the header fails here.
 */
#include "engine/core/entity.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

TEST(EntityRecord, DefaultEntityHasOnlyTheHeadDefaults) {
    const quor::Entity e;
    EXPECT_EQ(e.id, quor::kInvalidEntity);
    // Pins the constant itself to zero; the check above would still pass if the constant and the
    // default changed together.
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.name, "");
    EXPECT_EQ(e.tag, "Prop");
    EXPECT_TRUE(e.visible);
    EXPECT_TRUE(e.persistent);
    EXPECT_FALSE(e.parent.has_value());
    EXPECT_FALSE(e.chunk.has_value());
    EXPECT_FALSE(e.mesh.has_value());
    EXPECT_EQ(e.transform, quor::Transform64{});
    // The comparison with a default Transform64 would hold for whatever scale the type starts
    // with, so the unit scale is checked by itself. The parentheses around the braced value keep
    // the preprocessor from splitting it at its commas.
    EXPECT_EQ(e.transform.scale, (quor::Vec3{1.0f, 1.0f, 1.0f}));

    // One present part makes the whole expression true, so a failure doesn't say which part it
    // was. An optional part added to Entity has to be added to this list by hand to be covered.
    EXPECT_FALSE(e.physics || e.vehicle || e.character || e.npc_traffic || e.npc_pedestrian ||
                 e.police_pursuit || e.dialogue_trigger || e.point_light || e.animation ||
                 e.pose_override || e.behavior || e.nav_agent || e.trigger_volume || e.destructible ||
                 e.pickup || e.ai_brain || e.joint || e.audio_emitter || e.camera || e.particle_emitter ||
                 e.animator);

    const quor::MaterialPbr& m = e.material;
    EXPECT_EQ(m.base_color, (quor::Rgba{0.82f, 0.85f, 0.9f, 1.0f}));
    // The f suffix is needed: a float holding 0.1f is not equal to the double 0.1.
    EXPECT_EQ(m.metallic, 0.1f);
    EXPECT_EQ(m.roughness, 0.55f);
    EXPECT_EQ(m.emissive, (quor::Rgb{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(m.texture_id, "");
    EXPECT_EQ(m.uv_scale, 1.0f);
    EXPECT_FALSE(m.is_water);
}

TEST(EntityRecord, MeshKeyNamesEachKindAndFallsBackToCube) {
    struct Row {
        // A raw byte rather than a MeshKind, so that rows can hold numbers such as 9 and 255 that
        // fall back to the cube.
        std::uint8_t kind;
        const char* asset;
        const char* key;
    };
    // Only kind 7 takes its key from the asset, and it does so even when the asset is empty: {7,
    // ""} gives "", not "cube". The other kinds ignore the asset, so {0, "ignored"} and {9, "x"}
    // both give "cube".
    const Row rows[] = {
        {0, "", "cube"},         {1, "", "sphere"},  {2, "", "cylinder"},       {3, "", "capsule"},
        {4, "", "plane"},        {5, "", "vehicle_body"}, {6, "", "wheel"},     {7, "props/crate", "props/crate"},
        {7, "", ""},             {9, "x", "cube"},   {255, "", "cube"},         {0, "ignored", "cube"},
    };
    for (const Row& r : rows) {
        quor::MeshRef ref{static_cast<quor::MeshKind>(r.kind), r.asset};
        // Compares characters, not pointers. The kind is printed through int because a
        // std::uint8_t would be streamed as a character.
        EXPECT_STREQ(ref.key(), r.key) << "kind " << int(r.kind);
    }
    const quor::MeshRef def;
    EXPECT_EQ(def.kind, quor::MeshKind::Cube);
    EXPECT_EQ(def.asset_id, "");
}

TEST(EntityRecord, EnumerationsAreOneByteWithTheListedValues) {
    // Checked while compiling, so a wider enumeration stops the build before a test runs.
    static_assert(sizeof(quor::MeshKind) == 1 && sizeof(quor::RigidBodyKind) == 1 &&
                  sizeof(quor::ColliderKind) == 1 && sizeof(quor::JointKind) == 1 &&
                  sizeof(quor::BehaviorKind) == 1 && sizeof(quor::TriggerVolumeKind) == 1 &&
                  sizeof(quor::ParticlePresetKind) == 1 && sizeof(quor::AiBrainState) == 1);
    EXPECT_EQ(static_cast<int>(quor::MeshKind::Imported), 7);
    EXPECT_EQ(static_cast<int>(quor::ColliderKind::CapsuleY), 2);
    EXPECT_EQ(static_cast<int>(quor::JointKind::DistanceSpring), 1);
    EXPECT_EQ(static_cast<int>(quor::BehaviorKind::StadiumFloodStrobe), 4);
    EXPECT_EQ(static_cast<int>(quor::TriggerVolumeKind::ShockwaveTrap), 4);
    EXPECT_EQ(static_cast<int>(quor::ParticlePresetKind::Fountain), 5);
    EXPECT_EQ(static_cast<int>(quor::AiBrainState::Flee), 4);
}

TEST(EntityRecord, FreshPartsCarryTheirDefaults) {
    const quor::PhysicsBodyComponent body;
    EXPECT_EQ(body.kind, quor::RigidBodyKind::Static);
    EXPECT_EQ(body.shape, quor::ColliderKind::Box);
    EXPECT_EQ(body.half_extents, (quor::Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(body.restitution, 0.08f);

    const quor::PhysicsJointComponent joint;
    EXPECT_EQ(joint.kind, quor::JointKind::DistanceSpring);
    // Zero is also kInvalidEntity, so a fresh joint is enabled but names no valid target yet.
    EXPECT_EQ(joint.target_entity, 0u);
    EXPECT_EQ(joint.max_dist_m, 6.0f);
    EXPECT_TRUE(joint.enabled);

    EXPECT_EQ(quor::DestructibleComponent{}.shard_count, 6);

    const quor::VehicleComponent car;
    // A vehicle starts out under player control while a character doesn't, so code that adds a
    // vehicle for anyone else has to clear the flag.
    EXPECT_TRUE(car.is_player_controlled);
    EXPECT_EQ(car.max_speed_kmh, 220.0f);
    EXPECT_EQ(car.steer_speed, 2.6f);
    EXPECT_FALSE(quor::CharacterComponent{}.is_player_controlled);

    const quor::TriggerVolumeComponent trig;
    EXPECT_EQ(trig.kind, quor::TriggerVolumeKind::SpeedBoost);
    EXPECT_EQ(trig.half_extents, (quor::Vec3{3.5f, 2.2f, 3.5f}));
    EXPECT_EQ(trig.label, "Boost Pad");

    const quor::PickupComponent pickup;
    EXPECT_EQ(pickup.item_id, "repair_kit");
    EXPECT_EQ(pickup.quantity, 1u);
    EXPECT_EQ(quor::DialogueTriggerComponent{}.speaker_label, "Fixer Vega");
    EXPECT_EQ(quor::DialogueTriggerComponent{}.start_node_id, "intro");

    EXPECT_EQ(quor::PointLightComponent{}.color, (quor::Rgb{0.35f, 0.88f, 1.0f}));
    EXPECT_EQ(quor::PointLightComponent{}.spot_dir, (quor::Vec3{0.0f, -1.0f, 0.0f}));
    EXPECT_EQ(quor::CameraComponent{}.follow_offset, (quor::Vec3{0.0f, 4.5f, 11.0f}));
    EXPECT_EQ(quor::ParticleEmitterComponent{}.color_start, (quor::Rgba{1.0f, 0.56f, 0.14f, 0.92f}));
    EXPECT_EQ(quor::ParticleEmitterComponent{}.emit_accum, 0.0f);
    EXPECT_EQ(quor::AudioEmitterComponent{}.preset_index, 3);

    const quor::AiBrainComponent brain;
    EXPECT_EQ(brain.state, quor::AiBrainState::Patrol);
    EXPECT_EQ(brain.patrol_target, (quor::DVec3{20.0, 0.0, 12.0}));
    EXPECT_EQ(quor::NavAgentComponent{}.goal, (quor::DVec3{24.0, 0.0, 12.0}));
    EXPECT_FALSE(quor::NavAgentComponent{}.active);
    EXPECT_FALSE(quor::PolicePursuitComponent{}.route_target.has_value());
    EXPECT_EQ(quor::NpcTrafficComponent{}.direction, 1.0f);
    EXPECT_EQ(quor::NpcPedestrianComponent{}.patrol_radius_m, 14.0f);
}

TEST(EntityRecord, CopyingAnEntityCopiesPresentPartsWithRuntimeMembers) {
    quor::Entity a;
    a.id = 4;
    a.parent = 2;
    a.chunk = quor::ChunkCoord{-3, 7};
    a.mesh = quor::MeshRef{quor::MeshKind::Imported, "rock"};
    // emplace() returns the new part, so a member can be set away from its default in the same
    // statement.
    a.vehicle.emplace().current_speed_kmh = 88.0f;
    a.pickup.emplace().cooldown_remaining = 4.5f;
    a.nav_agent.emplace().path = {{1, 2, 3}, {4, 5, 6}};
    a.nav_agent->path_index = 1;
    a.pose_override.emplace().bone_rotations.resize(3);

    quor::Entity b = a;
    EXPECT_EQ(b, a);
    // Read one by one because an operator== that skipped a member would hide its loss in the copy.
    EXPECT_EQ(b.vehicle->current_speed_kmh, 88.0f);
    EXPECT_EQ(b.pickup->cooldown_remaining, 4.5f);
    EXPECT_EQ(b.nav_agent->path.size(), 2u);
    EXPECT_EQ(b.chunk, (quor::ChunkCoord{-3, 7}));
    EXPECT_STREQ(b.mesh->key(), "rock");

    quor::Entity c = std::move(b);
    // Compared with a, since b has been moved from and its contents can no longer be relied on.
    EXPECT_EQ(c, a);
    // A growing std::vector moves its elements only if the move cannot throw; otherwise it copies
    // those that can be copied, here with their strings and paths.
    static_assert(std::is_copy_assignable_v<quor::Entity> && std::is_nothrow_move_constructible_v<quor::Entity>);
}

TEST(EntityAnimationPlayer, FreshPlayerLoopsIdleWithoutCrossFade) {
    const quor::AnimationPlayerComponent p;
    EXPECT_EQ(p.active_clip, "Idle");
    EXPECT_TRUE(p.looping);
    EXPECT_TRUE(p.playing);
    EXPECT_EQ(p.speed, 1.0f);
    EXPECT_EQ(p.previous_clip, "");
    EXPECT_EQ(p.blend_weight, 0.0f);
    EXPECT_EQ(p.blend_duration, 0.18f);
}

TEST(EntityAnimationPlayer, TransitionToTheActiveClipChangesNothingEvenMidFade) {
    quor::AnimationPlayerComponent p;
    p.transition_to("Walk", 0.3f);
    // Puts the fade partway. If the repeated call were treated as a new transition, the weight
    // would return to 1.0, the duration would become 1.0 and the previous clip would become
    // "Walk".
    p.blend_weight = 0.4f;
    const quor::AnimationPlayerComponent before = p;
    p.transition_to("Walk", 1.0f);
    EXPECT_EQ(p, before);
}

TEST(EntityAnimationPlayer, TransitionStartsAFadeAndKeepsPlaybackTime) {
    quor::AnimationPlayerComponent p;
    // The two times differ so that copying one into the other would show: after the transition
    // they are still 1.25 and 1.2.
    p.time_sec = 1.25f;
    p.previous_time_sec = 1.2f;
    p.speed = 0.5f;
    p.transition_to("Walk", 0.3f);
    EXPECT_EQ(p.active_clip, "Walk");
    EXPECT_EQ(p.previous_clip, "Idle");
    EXPECT_EQ(p.blend_duration, 0.3f);
    EXPECT_EQ(p.blend_weight, 1.0f);
    EXPECT_EQ(p.time_sec, 1.25f);
    EXPECT_EQ(p.previous_time_sec, 1.2f);
    EXPECT_EQ(p.speed, 0.5f);

    // Interrupts a running fade: the clip being faded from becomes "Walk", the "Idle" before it is
    // dropped, and the weight restarts at 1.0 instead of going on from 0.3.
    p.blend_weight = 0.3f;
    p.transition_to("Run", 0.0f);
    EXPECT_EQ(p.previous_clip, "Walk");
    EXPECT_EQ(p.active_clip, "Run");
    EXPECT_EQ(p.blend_weight, 1.0f);
    // The requested 0.0 is raised to 0.02, so the stored duration stays above zero; the -5.0 below
    // ends at the same floor.
    EXPECT_EQ(p.blend_duration, 0.02f);

    p.transition_to("Idle", -5.0f);
    EXPECT_EQ(p.blend_duration, 0.02f);
    EXPECT_EQ(p.previous_clip, "Run");
}

}  // namespace
