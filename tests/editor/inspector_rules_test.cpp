// The inspector's rules: particle presets, text cuts, labels, parent choices, transform, collider and animator
// edits, part defaults, kind previews, the sound test's choice and the scene camera's add and remove.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/views/viewport_view.h"
#include "editor/rules/inspector_rules.h"
#include "engine/physics/physics_simulation.h"
#include "engine/physics/rigid_body_world.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

namespace fs = std::filesystem;

// Checks the inspector's rules by calling them on small components, entities and scenes, mostly
// from tables of inputs and expected results. Some rules only answer with a label, a list or a set
// of values; others change a component or entity in place, so those tests first set values that
// differ from the expected result. The camera rules take the whole document and the viewport's
// state, because they record undo steps and may end the pilot view. Enum values beyond the known
// rows are passed on purpose, since each lookup has to give a usable fallback for them.
TEST(InspectorRules, ParticlePresetLabelsAndValues) {
    struct Case {
        std::uint8_t preset;
        const char* label;
        ParticlePresetValues values;
    };
    // Numbers past the last preset, such as 6 and 255, get the values of preset 0 but the shorter
    // label "Fire", so the label shows that the fallback was used.
    const Case cases[] = {
        {0, "Fire / Torch", {30, 3.6f, 0.55f, 0.3f, 0.95f, {1.0f, 0.52f, 0.12f, 0.94f}}},
        {1, "Smoke Plume", {16, 2.0f, 0.85f, 0.48f, 1.85f, {0.58f, 0.62f, 0.68f, 0.52f}}},
        {2, "Electric Sparks", {36, 6.5f, 0.35f, 0.14f, 0.65f, {1.0f, 0.84f, 0.26f, 0.98f}}},
        {3, "Magic Aura Ring", {34, 2.4f, 1.85f, 0.22f, 1.25f, {0.26f, 0.88f, 1.0f, 0.92f}}},
        {4, "Snowfall Cloud", {28, 1.4f, 6.0f, 0.16f, 2.4f, {0.92f, 0.96f, 1.0f, 0.86f}}},
        {5, "Energy Fountain", {40, 7.8f, 0.45f, 0.22f, 1.3f, {0.22f, 0.96f, 0.72f, 0.9f}}},
        {6, "Fire", {30, 3.6f, 0.55f, 0.3f, 0.95f, {1.0f, 0.52f, 0.12f, 0.94f}}},
        {255, "Fire", {30, 3.6f, 0.55f, 0.3f, 0.95f, {1.0f, 0.52f, 0.12f, 0.94f}}},
    };
    for (const Case& c : cases) {
        const auto kind = static_cast<ParticlePresetKind>(c.preset);
        EXPECT_EQ(particle_preset_label(kind), c.label) << int(c.preset);
        EXPECT_EQ(particle_preset_values(kind), c.values) << int(c.preset);
    }
    // Choosing a preset replaces a custom colour, enables the emitter and empties its accumulator.
    ParticleEmitterComponent p;
    // Colour, enabled flag and accumulator all start away from what the preset leaves behind, so a
    // step that is skipped shows up below.
    p.color_start = {0.1f, 0.2f, 0.3f, 0.4f};
    p.enabled = false;
    p.emit_accum = 0.7f;
    apply_particle_preset(p, ParticlePresetKind::Smoke);
    EXPECT_EQ(p.preset, ParticlePresetKind::Smoke);
    EXPECT_EQ(p.color_start, (Rgba{0.58f, 0.62f, 0.68f, 0.52f}));
    EXPECT_EQ(p.emit_rate, 16.0f);
    EXPECT_TRUE(p.enabled);
    EXPECT_EQ(p.emit_accum, 0.0f);
    const ParticleEmitterComponent added = default_particle_emitter();
    EXPECT_EQ(added.preset, ParticlePresetKind::Fire);
    EXPECT_EQ(added.emit_rate, 30.0f);
    EXPECT_EQ(added.color_start, (Rgba{1.0f, 0.52f, 0.12f, 0.94f}));
}

TEST(InspectorRules, TextFieldsCutAtCharacterBoundariesAndNameCommits) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string cut;
    };
    const std::string long_ascii(200, 'a');
    // The limit counts bytes, not characters. 126 letters and a two-byte one need 128, so with a
    // limit of 127 the whole last letter goes; 61 and the same letter make exactly 63 and stay. In
    // "a€b" a limit of 3 would keep two of the sign's three bytes, so only "a" is left.
    const Case cases[] = {
        {"Goal", 127, "Goal"},
        {long_ascii, 127, std::string(127, 'a')},
        {std::string(126, 'a') + "ş", 127, std::string(126, 'a')},    // a two-byte letter across the end
        {std::string(62, 'a') + "ş", 63, std::string(62, 'a')},
        {std::string(61, 'a') + "ş", 63, std::string(61, 'a') + "ş"},  // fits exactly
        {"a€b", 3, "a"},                                               // three-byte sign
        {"", 63, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8_cut(c.text, c.max), c.cut) << c.text.size() << " / " << c.max;
    EXPECT_EQ(inspector_name_commit("Keeper"), std::optional<std::string>("Keeper"));
    // An empty field gives no value rather than an empty string, which lets the caller tell that
    // there is no name to commit.
    EXPECT_EQ(inspector_name_commit(""), std::nullopt);
}

TEST(InspectorRules, BatchAndDeleteLabels) {
    EXPECT_EQ(batch_line_text(3, Language::English), "3 entities selected (Batch)");
    EXPECT_EQ(batch_line_text(2, Language::Turkish), "2 varlık seçili (Toplu İşlem)");
    struct Case {
        std::size_t count;
        bool turkish;
        const char* label;
    };
    // The count appears from two entities upwards; none and one share the plain label.
    const Case cases[] = {{0, false, "Delete"}, {1, false, "Delete"}, {3, false, "Delete (3)"},
                          {0, true, "Sil"},     {2, true, "Sil (2)"}};
    for (const Case& c : cases) EXPECT_EQ(delete_button_label(c.count, language_of(c.turkish)), c.label);
}

TEST(InspectorRules, ToggleVisibilityFollowsTheInspectedEntitysOpposite) {
    Scene scene;
    const std::uint64_t a = scene.spawn("A", Transform64{});
    const std::uint64_t b = scene.spawn("B", Transform64{});
    // The selection starts mixed, one shown and one hidden, which is where flipping each entity
    // separately would differ from setting them all alike.
    scene.get(b)->visible = false;
    // Every entity gets the opposite of the inspected one's state, so B, already hidden, stays
    // hidden and is still counted. The unknown id 999 is skipped and not counted, which leaves 2.
    EXPECT_EQ(toggle_visibility_of(scene, {a, b, 999}, /*inspected_visible=*/true), 2u);
    EXPECT_FALSE(scene.get(a)->visible);
    EXPECT_FALSE(scene.get(b)->visible);
    toggle_visibility_of(scene, {a, b}, false);
    EXPECT_TRUE(scene.get(a)->visible);
    EXPECT_TRUE(scene.get(b)->visible);
}

TEST(InspectorRules, ParentCandidatesSkipSelfAndChunkEntities) {
    Scene scene;
    const std::uint64_t a = scene.spawn("A", Transform64{});
    const std::uint64_t streamed = scene.spawn("Streamed", Transform64{});
    // A chunk coordinate is all that sets this entity apart from the others, and it is enough to
    // keep it out of both lists below.
    scene.get(streamed)->chunk = ChunkCoord{1, 2};
    const std::uint64_t c = scene.spawn("C", Transform64{});
    EXPECT_EQ(parent_candidates(scene, a), (std::vector<std::uint64_t>{c}));
    EXPECT_EQ(parent_candidates(scene, c), (std::vector<std::uint64_t>{a}));
}

TEST(InspectorRules, TransformResetAndScaleClamp) {
    Transform64 t;
    // A float near 1e9 has steps of 64 and would lose the quarter metre, so the exact comparison
    // below also shows that the position stays in double precision.
    t.position = DVec3{1e9 + 0.25, -3.0, 7.5};
    t.rotation = Quat::from_euler_yxz_deg(Vec3{10.0f, 20.0f, 30.0f});
    t.scale = Vec3{3.0f, 4.0f, 5.0f};
    reset_transform_keep_position(t);
    EXPECT_EQ(t.position, (DVec3{1e9 + 0.25, -3.0, 7.5}));
    // x = 0 and w = 1 belong to the identity rotation.
    EXPECT_EQ(t.rotation.x, 0.0f);
    EXPECT_EQ(t.rotation.w, 1.0f);
    EXPECT_EQ(t.scale.x, 1.0f);
    EXPECT_EQ(t.scale.z, 1.0f);
    // Each axis is clamped separately to 0.05..500, so a scale of 0 cannot flatten the entity and
    // 2 passes unchanged.
    const Vec3 c = clamp_inspector_scale(Vec3{0.0f, 1000.0f, 2.0f});
    EXPECT_EQ(c.x, 0.05f);
    EXPECT_EQ(c.y, 500.0f);
    EXPECT_EQ(c.z, 2.0f);
}

TEST(InspectorRules, BoxCollidersAndFitBounds) {
    struct Case {
        bool dynamic;
        RigidBodyKind kind;
        float mass;
        float friction;
    };
    const Case cases[] = {{false, RigidBodyKind::Static, 0.0f, 0.8f}, {true, RigidBodyKind::Dynamic, 120.0f, 0.72f}};
    for (const Case& c : cases) {
        // The argument is the full size, and the collider stores half of it: 0.1 becomes 0.05.
        // Radius and half height are filled in as well, although a box is described by its half
        // extents.
        const PhysicsBodyComponent b = make_box_collider(Vec3{0.1f, 0.1f, 0.1f}, c.dynamic);
        EXPECT_EQ(b.kind, c.kind);
        EXPECT_EQ(b.shape, ColliderKind::Box);
        EXPECT_FLOAT_EQ(b.half_extents.x, 0.05f);
        EXPECT_FLOAT_EQ(b.half_extents.y, 0.05f);
        EXPECT_FLOAT_EQ(b.half_extents.z, 0.05f);
        EXPECT_EQ(b.radius, 0.5f);
        EXPECT_EQ(b.half_height, 0.5f);
        EXPECT_EQ(b.restitution, 0.08f);
        EXPECT_EQ(b.mass_kg, c.mass);
        EXPECT_EQ(b.friction, c.friction);
    }
    PhysicsBodyComponent b = make_box_collider(Vec3{0.1f, 0.1f, 0.1f}, false);
    // Fitting also halves the size but holds each half extent at 0.1 or more: 0.1 / 2 = 0.05 is
    // raised to 0.1, while 4 / 2 = 2 is kept. The collider made above with 0.05 therefore grows
    // here.
    fit_collider_bounds(b, Vec3{0.1f, 4.0f, 0.1f});
    EXPECT_EQ(b.half_extents.x, 0.1f);
    EXPECT_EQ(b.half_extents.y, 2.0f);
    EXPECT_EQ(b.half_extents.z, 0.1f);
}

TEST(InspectorRules, AnimatorAddsAPlayerOnlyWhenMissing) {
    Entity bare;
    // The state machine names clips to play, so an entity without an animation player is given the
    // default one. Both use a blend of 0.18 s.
    add_animator_state_machine(bare);
    ASSERT_TRUE(bare.animator.has_value());
    EXPECT_EQ(bare.animator->idle_clip, "Idle");
    EXPECT_EQ(bare.animator->walk_clip, "Walk");
    EXPECT_EQ(bare.animator->run_clip, "Run");
    EXPECT_EQ(bare.animator->action_clip, "Kick");
    EXPECT_EQ(bare.animator->walk_speed_threshold, 0.75f);
    EXPECT_EQ(bare.animator->run_speed_threshold, 4.5f);
    EXPECT_EQ(bare.animator->blend_duration_sec, 0.18f);
    EXPECT_TRUE(bare.animator->enabled);
    ASSERT_TRUE(bare.animation.has_value());
    EXPECT_EQ(*bare.animation, default_animation_player());
    EXPECT_EQ(bare.animation->active_clip, "Idle");
    EXPECT_EQ(bare.animation->blend_duration, 0.18f);

    Entity with_player;
    with_player.animation = default_animation_player();
    with_player.animation->active_clip = "Dribble";
    with_player.animation->speed = 2.5f;
    // A full copy is compared afterwards, so a change to any compared field of the existing player
    // would be noticed, not just to its clip or speed.
    const AnimationPlayerComponent before = *with_player.animation;
    add_animator_state_machine(with_player);
    EXPECT_EQ(*with_player.animation, before);

    AnimatorStateMachineComponent a;
    struct Step {
        float timer;
        float after;
    };
    // The trigger raises the timer to at least 0.65 s and never shortens it: 0.3 becomes 0.65, but
    // 1.2 stays.
    for (const Step st : {Step{0.0f, 0.65f}, Step{0.3f, 0.65f}, Step{1.2f, 1.2f}}) {
        a.action_timer_sec = st.timer;
        trigger_animator_action(a);
        EXPECT_EQ(a.action_timer_sec, st.after);
    }
}

TEST(InspectorRules, KindPreviewsFallBackOutsideTheirRows) {
    struct Case {
        std::uint8_t value;
        const char* behavior;
        const char* trigger;
        const char* joint;
        const char* ai;
    };
    // One number is cast to four different enums, and their rows do not end at the same place: 3
    // is still a behaviour, a trigger and an AI state, but already past the last joint. The
    // fallback can be a shorter text than row 0, as with "Rotate Y" and "Hinge Y".
    const Case cases[] = {
        {0, "Rotate Y (Turntable)", "Speed Boost Pad", "Hinge Y (Swinging Gate)", "IDLE"},
        {1, "Bob Float (Hover)", "Goal / Checkpoint Zone", "Distance Spring (Pendulum/Tether)", "PATROL"},
        {2, "Proximity Neon Beacon", "Teleport Portal", "Fixed Weld", "ALERT?"},
        {3, "Patrol Ping-Pong", "3D Audio Cue Zone", "Hinge Y", "CHASE!"},
        {4, "Stadium Celebration Strobe", "Physics Shockwave Trap", "Hinge Y", "FLEE!"},
        {9, "Rotate Y", "Speed Boost Pad", "Hinge Y", "IDLE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(behavior_kind_preview(static_cast<BehaviorKind>(c.value)), c.behavior) << int(c.value);
        EXPECT_EQ(trigger_kind_preview(static_cast<TriggerVolumeKind>(c.value)), c.trigger) << int(c.value);
        EXPECT_EQ(joint_kind_preview(static_cast<JointKind>(c.value)), c.joint) << int(c.value);
        EXPECT_EQ(ai_state_label(static_cast<AiBrainState>(c.value)), c.ai) << int(c.value);
    }
}

TEST(InspectorRules, PartDefaultsOfTheAddButtons) {
    // The empty braces leave each field at its member default, so these checks pin the defaults
    // themselves, and changing one in its component means changing it here.
    const BehaviorComponent b{};
    EXPECT_EQ(b.kind, BehaviorKind::RotateY);
    EXPECT_EQ(b.speed, 1.6f);
    EXPECT_EQ(b.amplitude, 0.65f);
    EXPECT_EQ(b.trigger_radius_m, 28.0f);
    const PointLightComponent l{};
    EXPECT_EQ(l.color, (Rgb{0.35f, 0.88f, 1.0f}));
    EXPECT_EQ(l.intensity, 14.0f);
    EXPECT_EQ(l.radius_m, 32.0f);
    EXPECT_EQ(l.spot_cone_deg, 42.0f);
    const TriggerVolumeComponent t{};
    EXPECT_EQ(t.half_extents.x, 3.5f);
    EXPECT_EQ(t.half_extents.y, 2.2f);
    EXPECT_EQ(t.magnitude, 22.0f);
    EXPECT_EQ(t.cooldown_sec, 1.5f);
    EXPECT_EQ(t.label, "Boost Pad");
    const PickupComponent p{};
    EXPECT_EQ(p.item_id, "repair_kit");
    EXPECT_EQ(p.pickup_radius_m, 3.2f);
    EXPECT_EQ(p.respawn_sec, 16.0f);
    const AiBrainComponent ai{};
    EXPECT_EQ(ai.state, AiBrainState::Patrol);
    EXPECT_EQ(ai.fov_deg, 95.0f);
    EXPECT_EQ(ai.patrol_target, (DVec3{20.0, 0.0, 12.0}));
    const AudioEmitterComponent a{};
    EXPECT_EQ(a.preset_index, 3);
    EXPECT_EQ(a.gain, 0.6f);
    EXPECT_EQ(a.max_dist_m, 65.0f);
    EXPECT_EQ(a.interval_sec, 3.5f);

    Transform64 at;
    at.position = DVec3{2.0, 1.0, -4.0};
    const PhysicsJointComponent j = default_joint(at);
    EXPECT_EQ(j.kind, JointKind::DistanceSpring);
    EXPECT_EQ(j.target_entity, 0u);
    // The anchor hangs 5 m above the entity, at y = 1 + 5 = 6, with x and z unchanged. That lies
    // within the 6 m maximum distance checked next.
    EXPECT_EQ(j.world_anchor, (DVec3{2.0, 6.0, -4.0}));
    EXPECT_EQ(j.max_dist_m, 6.0f);
    EXPECT_EQ(j.spring_hz, 2.5f);
    EXPECT_EQ(j.damping, 0.25f);
}

TEST(InspectorRules, SoundTestPlaysTheClipOnlyWhenKnown) {
    struct Case {
        const char* clip;
        bool known;
        std::uint8_t preset;
        AudioTestChoice choice;
    };
    // The caller says whether the clip is known. The clip is chosen only then; an empty or unknown
    // one falls back to the preset, which is filled in either way. A preset number of 200 is held
    // at 9.
    const Case cases[] = {
        {"", false, 3, {false, SfxPreset(3)}},
        {"horn", true, 3, {true, SfxPreset(3)}},
        {"missing", false, 4, {false, SfxPreset(4)}},
        {"", false, 200, {false, SfxPreset(9)}},
    };
    for (const Case& c : cases) {
        AudioEmitterComponent a;
        a.clip_id = c.clip;
        a.preset_index = c.preset;
        EXPECT_EQ(audio_test_choice(a, c.known), c.choice) << c.clip;
    }
}

TEST(InspectorRules, SceneCameraAddAndRemoveEndsThePilotView) {
    StudioDocument doc;
    ViewportView view;
    const std::uint64_t id = doc.scene.spawn("Cam", Transform64{});
    // Gizmos start switched off so that the check below can show that adding a camera turns them
    // on.
    view.show_debug_gizmos = false;
    // Counted after the spawn, so the differences below belong to the camera calls alone: one step
    // for adding and one for removing.
    const std::size_t undo_before = undo_steps(doc);
    ASSERT_TRUE(add_scene_camera(doc, view, id));
    EXPECT_EQ(undo_steps(doc), undo_before + 1);
    EXPECT_TRUE(view.show_debug_gizmos);
    // This reference points into the entity's camera and must not be used once the camera is
    // removed below.
    const CameraComponent& c = *doc.scene.get(id)->camera;
    EXPECT_EQ(c.fov_y_deg, 60.0f);
    EXPECT_EQ(c.near_clip, 0.25f);
    EXPECT_EQ(c.far_clip, 1500.0f);
    EXPECT_TRUE(c.is_primary);
    EXPECT_FALSE(c.follow_player);
    EXPECT_EQ(c.follow_offset.y, 4.5f);
    EXPECT_EQ(c.follow_offset.z, 11.0f);

    view.camera_view_entity = id;
    ASSERT_TRUE(remove_scene_camera(doc, view, id));
    // The view was looking through this camera, so removing it has to clear the id as well, or the
    // view would keep pointing at an entity that has no camera.
    EXPECT_FALSE(view.camera_view_entity.has_value());
    EXPECT_FALSE(doc.scene.get(id)->camera.has_value());
    EXPECT_EQ(undo_steps(doc), undo_before + 2);
    ASSERT_TRUE(undo_step(doc));
    EXPECT_TRUE(doc.scene.get(id)->camera.has_value());

    // Another camera removed: the pilot view stays.
    const std::uint64_t other = doc.scene.spawn("Other", Transform64{});
    add_scene_camera(doc, view, other);
    // Removing the first camera ended the pilot view, so it is set again before the other camera
    // is removed.
    view.camera_view_entity = id;
    remove_scene_camera(doc, view, other);
    EXPECT_EQ(view.camera_view_entity, id);
    // An id that is not in the scene makes the call return false instead of adding anything.
    EXPECT_FALSE(add_scene_camera(doc, view, 424242));
}

TEST(InspectorRules, SectionHeadersInOrder) {
    // A section's number is its index in this list and also appears in the title's ### suffix, so
    // reordering the list changes both.
    const auto& h = inspector_section_headers();
    EXPECT_STREQ(h[0].english, "Parent-Child Hierarchy");
    EXPECT_STREQ(h[0].turkish, "Ebeveyn Hiyerarşisi (Parent-Child)");
    EXPECT_EQ(h[5].open, SectionOpen::WhilePresent);
    EXPECT_EQ(h[6].open, SectionOpen::No);
    EXPECT_STREQ(h[13].turkish, "Sahne Kamerası (Camera)");
    EXPECT_STREQ(h[15].turkish, "3B Parçacık VFX Yayıcı (Particles)");
    EXPECT_EQ(inspector_section_title(1, Language::English), "Transform (64-bit World)###InspSection1");
    // An index past the end gives an empty title rather than reading outside the list.
    EXPECT_EQ(inspector_section_title(99, Language::English), "");
    // The physics sections name the library this build links, in both languages.
    const std::string library = physics_library_name();
    // rfind with position 0 can only match at the very start, so this is a prefix test. The rest
    // of the name is left open, and the titles below are built from the same string.
    EXPECT_EQ(library.rfind("Bullet Physics ", 0), 0u) << library;
    for (const Language language : {Language::English, Language::Turkish}) {
        EXPECT_EQ(inspector_section_title(3, language), library + " Collider###InspSection3");
        EXPECT_EQ(inspector_section_title(12, language), library + " 3D Joint / Constraint###InspSection12");
        // Every section is searched in both languages, so a title that still names another physics
        // library fails wherever it stands.
        for (std::size_t i = 0; i < h.size(); ++i)
            EXPECT_EQ(inspector_section_title(i, language).find("Jolt"), std::string::npos);
    }
}

}  // namespace
}  // namespace quor::editor
