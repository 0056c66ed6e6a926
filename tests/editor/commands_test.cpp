// Template loading, scene editing commands, quick spawns, instance scatter and the spline road.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// A sandbox with the camera target at `t` and no history.
void sandbox(EditorState& state, DVec3 t = DVec3{10.0, 2.0, -4.0}) {
    // The load runs first because it sets its own camera pose, language-dependent toast and
    // entities. Clearing the scene afterwards lets tests count from zero, as the six crates of the
    // wall test do.
    state.load_template(ProjectTemplate::BlankSandbox);
    state.document.scene.clear();
    // This has to follow the load, which leaves the target at (0, 1.5, 0) for this template. Most
    // spawn expectations below are offsets from this point, so changing the default `t` moves
    // their numbers too.
    state.viewport.camera.target = t;
    // The toasts compared in these tests are the English ones; a test that wants another language
    // sets it after this call.
    state.language = Language::English;
}

// One state goes through all seven templates and is made dirty again before each load, so a value
// left over from the row before shows up as a failure in the next row.
TEST(EditorTemplates, PosesFlagsAndCleanState) {
    struct Row {
        ProjectTemplate tpl;
        DVec3 target;
        float distance, yaw, pitch;
        // True for the two football templates. The same flag decides the expected live view, the
        // blueprint and whether the score is checked.
        bool demo;
    };
    const Row rows[] = {
        {ProjectTemplate::OpenWorldCity, {48.0, 2.0, 56.0}, 22.0f, 0.52f, 0.34f, false},
        {ProjectTemplate::NeonDriftTrack, {48.0, 2.0, 56.0}, 22.0f, 0.52f, 0.34f, false},
        {ProjectTemplate::FootballStadium, {0.0, 2.0, 0.0}, 68.0f, 0.0f, 0.56f, true},
        {ProjectTemplate::FiveVsFiveCage, {0.0, 1.5, 0.0}, 36.0f, 0.18f, 0.54f, true},
        {ProjectTemplate::ClubFacilityCampus, {-12.0, 4.0, 0.0}, 64.0f, 0.42f, 0.58f, false},
        {ProjectTemplate::CharacterShowcase, {0.0, 1.5, 0.0}, 12.0f, 0.6f, 0.32f, false},
        {ProjectTemplate::BlankSandbox, {0.0, 1.5, 0.0}, 12.0f, 0.6f, 0.32f, false},
    };
    EditorState state;
    state.language = Language::English;
    for (const Row& r : rows) {
        // Set for each row, because the football rows expect it to survive the load and the others
        // expect it to be cleared. Without this line a cleared flag would carry over from the row
        // before.
        state.session.live_view = true;
        state.viewport.camera_view_entity = 5;
        state.viewport.hud_selected_widget = 3;
        state.viewport.gizmo_drag.dragging = true;
        set_unsaved(state.document, true);
        state.gameplay.trail_points.push_back(TrailPoint{});
        state.features.celebration_time_left = 2.0f;
        // Unlike the other values set here, this one must come through the load unchanged, so it
        // differs in purpose from the leftovers around it.
        state.viewport.camera.fov_deg = 50.0f;
        state.hierarchy.rename_entity = 4;
        state.session.scene_path = "/tmp/old.quorscene";
        // Without a step on the redo side, the can_redo check after the load would hold even if
        // the load left the history alone.
        push_redo_step(state.document, {"{}"});
        state.gameplay.blueprint_commands.push_back(BlueprintCommand{});
        state.gameplay.floating_texts.emit(DVec3{}, "old", Vec3{1.0f, 1.0f, 1.0f}, 5.0f);
        state.load_template(r.tpl);
        // The document keeps the template as a plain integer. The same number is printed with a
        // failed check to tell which row it was.
        const auto n = static_cast<int>(r.tpl);
        EXPECT_EQ(state.document.current_template, n);
        EXPECT_EQ(state.viewport.camera.target, r.target) << n;
        EXPECT_EQ(state.viewport.camera.distance, r.distance) << n;
        EXPECT_EQ(state.viewport.camera.yaw, r.yaw) << n;
        EXPECT_EQ(state.viewport.camera.pitch, r.pitch) << n;
        // The pose rows hold no field of view, so the load is expected to replace target,
        // distance, yaw and pitch and to leave this alone.
        EXPECT_EQ(state.viewport.camera.fov_deg, 50.0f) << "field of view stays";
        EXPECT_EQ(state.features.match_demo_enabled, r.demo) << n;
        EXPECT_EQ(state.session.live_view, r.demo) << "only football templates keep the live view";
        EXPECT_FALSE(state.viewport.camera_view_entity);
        EXPECT_EQ(state.viewport.hud_selected_widget, 0u);
        EXPECT_FALSE(state.viewport.gizmo_drag.dragging);
        EXPECT_FALSE(unsaved(state.document));
        EXPECT_TRUE(state.gameplay.trail_points.empty());
        EXPECT_EQ(state.features.celebration_time_left, 0.0f);
        EXPECT_FALSE(can_undo(state.document));
        EXPECT_FALSE(can_redo(state.document));
        EXPECT_TRUE(state.session.scene_path.empty());
        EXPECT_FALSE(state.hierarchy.rename_entity);
        EXPECT_TRUE(state.gameplay.blueprint_commands.empty());
        EXPECT_TRUE(state.gameplay.floating_texts.items().empty());
        EXPECT_TRUE(state.services.nav_grid.baked());
        EXPECT_EQ(state.gameplay.blueprint.name, r.demo ? BlueprintGraph::jov_goal_pyrotechnics().name
                                               : BlueprintGraph::city_trigger_surge().name);
        // The first bookmark does not simply repeat the loaded pose. The three templates named
        // here store their own distance, and the rest store 22: BlankSandbox puts the camera at 12
        // but still expects 22 in the bookmark.
        EXPECT_EQ(state.viewport.bookmarks[0].distance, r.tpl == ProjectTemplate::FootballStadium ? 68.0f
                                               : r.tpl == ProjectTemplate::FiveVsFiveCage ? 36.0f
                                               : r.tpl == ProjectTemplate::ClubFacilityCampus ? 64.0f : 22.0f);
        EXPECT_EQ(state.document.selected_entity, state.document.scene.active_player_entity());
        EXPECT_EQ(state.services.log.toast_text, "Template loaded: " + std::string(template_label(r.tpl, false)));
        // The score is compared just for the football rows; the other templates make no promise
        // about it here.
        if (r.demo) {
            EXPECT_EQ(state.features.match_score.home, 0);
            EXPECT_EQ(state.features.match_score.away, 0);
        }
    }
}

// The multi-selection and the single selection disagree on purpose: `other` is selected but is not
// in the list. Three new entities, not one or four, show that the list decides what is copied.
TEST(EditorEditing, DuplicateUsesTheMultiSelection) {
    EditorState state;
    sandbox(state);
    const std::uint64_t a = state.spawn_quick_light();
    const std::uint64_t b = state.spawn_quick_light();
    const std::uint64_t c = state.spawn_quick_light();
    const std::uint64_t other = state.spawn_quick_light();
    state.document.multi_selection = {a, b, c};
    state.document.selected_entity = other;
    const std::size_t before = state.document.scene.entities.size();
    // The four spawns above record undo steps of their own. Dropping them makes the later count of
    // 1 mean that three copies share a single step.
    forget_undo_steps(state.document);
    state.duplicate_selected_entities();
    EXPECT_EQ(state.document.scene.entities.size(), before + 3);
    ASSERT_EQ(state.document.multi_selection.size(), 3u);
    // The copies replace the old multi-selection, and the last of them becomes the single
    // selection.
    EXPECT_EQ(state.document.selected_entity, state.document.multi_selection.back());
    EXPECT_EQ(state.services.log.toast_text, "Duplicated 3 entity(s) (Ctrl+D)");
    EXPECT_EQ(undo_steps(state.document), 1u);
    // The copy sits 2 m further along x and z than the scene's own duplicate puts it.
    const Entity* src = state.document.scene.get(a);
    // Both pointers are fetched after the duplicate has run, since adding entities can move the
    // ones already stored.
    const Entity* copy = state.document.scene.get(state.document.multi_selection[0]);
    // The light stands at the target's z of -4, so its copy is expected at -2, with the height
    // unchanged.
    EXPECT_DOUBLE_EQ(copy->transform.position.z, src->transform.position.z + 2.0);
    EXPECT_DOUBLE_EQ(copy->transform.position.y, src->transform.position.y);
}

TEST(EditorEditing, CopyDeletePasteUndo) {
    EditorState state;
    sandbox(state);
    // Loading the template left a toast. It is emptied so that the check below can tell that the
    // copy command added none.
    state.services.log.toast_text.clear();
    state.copy_selected_entities();
    EXPECT_TRUE(state.services.log.toast_text.empty()) << "nothing selected: nothing shown";
    const std::uint64_t id = state.spawn_quick_light();
    // The position is copied by value because the entity is deleted before the paste is compared
    // with it.
    const DVec3 at = state.document.scene.get(id)->transform.position;
    state.copy_selected_entities();
    EXPECT_EQ(state.services.log.toast_text, "Copied to clipboard: 1 entity(s) (Ctrl+C)");
    state.delete_selected_entities();
    EXPECT_EQ(state.services.log.toast_text, "Deleted 1 entity(s)");
    EXPECT_EQ(state.document.scene.get(id), nullptr);
    EXPECT_FALSE(state.document.selected_entity);
    // Taken after the delete and before the paste, so the undo below must take back the paste
    // alone. If it also took back the delete, the light would reappear in the text.
    const std::string before_paste = state.document.scene.to_json_pretty();
    state.paste_clipboard_entities();
    EXPECT_EQ(state.services.log.toast_text, "Pasted: 1 entity(s) (Ctrl+V)");
    ASSERT_TRUE(state.document.selected_entity);
    // The pasted entity gets a fresh id even though the copied one has been deleted and its id is
    // no longer in the scene.
    EXPECT_NE(*state.document.selected_entity, id);
    const Entity* pasted = state.document.scene.get(*state.document.selected_entity);
    // The paste is shifted by 2 m along x, so the light copied at x = 10 comes back at x = 12.
    EXPECT_DOUBLE_EQ(pasted->transform.position.x, at.x + 2.0);
    state.undo();
    EXPECT_EQ(state.document.scene.to_json_pretty(), before_paste);
    // A clipboard that is not a clipboard document pastes nothing and so records nothing.
    state.document.clipboard = "not a clipboard";
    // Compared as a count before and after, because earlier steps may still be in the history.
    const std::size_t undo = undo_steps(state.document);
    state.paste_clipboard_entities();
    EXPECT_EQ(undo_steps(state.document), undo);
}

TEST(EditorEditing, SelectAllSkipsHiddenAndStreamedEntities) {
    EditorState state;
    sandbox(state);
    const std::uint64_t hidden = state.spawn_quick_light();
    const std::uint64_t streamed = state.spawn_quick_light();
    state.document.scene.get(hidden)->visible = false;
    // Having a chunk coordinate is what marks an entity as streamed here; the entity itself stays
    // visible, so this case is separate from the hidden one.
    state.document.scene.get(streamed)->chunk = ChunkCoord{1, 2};
    state.services.log.toast_text.clear();
    state.select_all_entities();
    // The last spawn left the streamed light selected. An empty selection therefore shows that
    // selecting all with nothing eligible clears what was selected, and it does so without a
    // toast.
    EXPECT_FALSE(state.document.selected_entity);
    EXPECT_TRUE(state.services.log.toast_text.empty());
    const std::uint64_t shown = state.spawn_quick_light();
    state.select_all_entities();
    // Three lights exist by now, and the list holds the one that is both visible and not streamed.
    EXPECT_EQ(state.document.multi_selection, (std::vector<std::uint64_t>{shown}));
    EXPECT_EQ(state.services.log.toast_text, "1 entities selected (Ctrl+A)");
}

TEST(EditorEditing, DeleteKeepsChildrenInWorldSpace) {
    EditorState state;
    sandbox(state);
    const std::uint64_t parent = state.spawn_empty_entity();
    // The parent is moved away from the origin before the child is added. With a parent at the
    // origin, local and world positions would agree and the test could not tell them apart.
    state.document.scene.get(parent)->transform.position = DVec3{5.0, 0.0, 0.0};
    const std::uint64_t child = state.spawn_primitive_entity("Child", MeshRef{MeshKind::Cube, {}}, parent);
    // Read while the parent still exists. After the delete the child has no parent to add its
    // offset, so its own transform must have taken that over to give the same world position.
    const DVec3 world = state.document.scene.world_transform(child).position;
    // Selects the parent alone, so the child's survival is not mixed up with its being part of the
    // deleted selection.
    state.select_single(parent);
    state.delete_selected_entities();
    ASSERT_NE(state.document.scene.get(child), nullptr);
    EXPECT_EQ(state.document.scene.world_transform(child).position, world);
}

TEST(EditorEditing, FocusHoldsTheDistance) {
    struct Row {
        float from, to;
    };
    // The distances fit a clamp to the range 10 to 26: 40 comes down to 26, 5 goes up to 10, and
    // 18 lies inside and stays.
    const Row rows[] = {{40.0f, 26.0f}, {5.0f, 10.0f}, {18.0f, 18.0f}};
    EditorState state;
    sandbox(state);
    state.language = Language::Turkish;
    const std::uint64_t id = state.spawn_quick_light();
    for (const Row& r : rows) {
        state.viewport.camera.distance = r.from;
        state.focus_selected_entity();
        // The result is read from the flight's end pose and not from the camera, because focusing
        // starts a flight and the camera has not arrived yet when the call returns.
        EXPECT_EQ(state.viewport.camera_flight.to.distance, r.to);
        EXPECT_EQ(state.viewport.camera_flight.to.label, "Focus");
        EXPECT_EQ(state.services.log.toast_text, "Focused Entity #" + std::to_string(id)) << "English in both languages";
    }
}

TEST(EditorSpawns, PlacementSelectionAndToasts) {
    struct Row {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. It lets calls
        // with different arguments, such as the pickup's id or the guard's flag, share one table.
        std::uint64_t (*spawn)(EditorState&);
        const char* name;
        const char* tag;
        DVec3 offset;     // from T = (10, 2, -4); absolute y when abs_y
        // When set, offset.y is the height itself. The ramp adds to the target, 2 + 1.35 = 3.35,
        // while the pickup stands at 1.35 whatever the target's height is.
        bool abs_y;
        // True when the spawn makes the new entity the entire multi-selection. When false, the
        // earlier list stays as it was and just the single selection moves to the new entity.
        bool whole_selection;
        const char* toast;
    };
    const Row rows[] = {
        {"ramp", [](EditorState& s) { return s.spawn_quick_ramp(); }, "Stunt Launch Ramp", "Ramp", {0, 1.35, -14}, false,
         false, "Spawned 16° Stunt Launch Ramp"},
        {"light", [](EditorState& s) { return s.spawn_quick_light(); }, "Point Light", "Light", {0, 5.5, 0}, false, true,
         "Spawned Dynamic Point Light"},
        {"spot", [](EditorState& s) { return s.spawn_spot_light(); }, "Spot Light", "Light", {0, 6.5, 0}, false, true,
         "Spawned Directional Spot Light"},
        {"empty", [](EditorState& s) { return s.spawn_empty_entity(); }, "Empty", "Group", {0, 0, 0}, false, true,
         "Created Empty Entity"},
        {"police", [](EditorState& s) { return s.spawn_quick_police(); }, "Police Interceptor", "Police", {12, 1.05, -18},
         false, false, "Spawned Police Interceptor"},
        {"crate", [](EditorState& s) { return s.spawn_quick_cube(); }, "Dynamic Crate", "Prop", {0, 1.5, 0}, false, false,
         "Spawned Dynamic Crate"},
        {"pickup", [](EditorState& s) { return s.spawn_quick_pickup("nitro_cell"); }, nullptr, "Pickup", {4, 1.35, -6},
         true, true, nullptr},
        {"pendulum", [](EditorState& s) { return s.spawn_physics_pendulum(); }, "Bullet Pendulum Orb", "JointProp",
         {2.6, 3.8, -10}, true, true, "Spawned Bullet 3D Pendulum (Hit with V/X in Play!)"},
        {"gate", [](EditorState& s) { return s.spawn_hinge_gate(); }, "Bullet Hinge Barrier", "JointProp", {-0.2, 1.4, -12},
         true, true, "Spawned Bullet Hinge Gate (Swings on impact!)"},
        {"beacon", [](EditorState& s) { return s.spawn_audio_beacon(); }, "3D Spatial Audio Beacon", "AudioBeacon",
         {0, 1.5, -8}, true, true, "Spawned 3D Spatial Audio Beacon (Wave ring under F3)"},
        {"guard", [](EditorState& s) { return s.spawn_ai_guard(true); }, "AI Syndicate Guard", "AiAgent", {-6, 0, -12},
         true, true, "Spawned AI Guard (FSM + Vision Cone + NavA*)!"},
    };
    const DVec3 t{10.0, 2.0, -4.0};
    for (const Row& r : rows) {
        // A fresh state for each row keeps selections, history and toasts of one spawn out of the
        // next.
        EditorState state;
        sandbox(state, t);
        const std::uint64_t a = state.spawn_empty_entity();
        const std::uint64_t b = state.spawn_empty_entity();
        // A known list of two older entities, so that a spawn replacing the multi-selection can be
        // told from one leaving it alone. The history is dropped after these spawns for the same
        // reason: the count below must belong to the row's spawn.
        state.document.multi_selection = {a, b};
        forget_undo_steps(state.document);
        const std::uint64_t id = r.spawn(state);
        const Entity* e = state.document.scene.get(id);
        ASSERT_NE(e, nullptr) << r.what;
        // A null name or toast in the table means that the row leaves it unchecked, as the pickup
        // does; it does not mean that the text must be empty.
        if (r.name != nullptr) { EXPECT_EQ(e->name, r.name) << r.what; }
        EXPECT_EQ(e->tag, r.tag) << r.what;
        const DVec3 expect{t.x + r.offset.x, r.abs_y ? r.offset.y : t.y + r.offset.y, t.z + r.offset.z};
        EXPECT_NEAR(e->transform.position.x, expect.x, 1e-9) << r.what;
        EXPECT_NEAR(e->transform.position.y, expect.y, 1e-9) << r.what;
        EXPECT_NEAR(e->transform.position.z, expect.z, 1e-9) << r.what;
        EXPECT_EQ(state.document.selected_entity, id) << r.what;
        if (r.whole_selection) {
            EXPECT_EQ(state.document.multi_selection, (std::vector<std::uint64_t>{id})) << r.what;
        } else {
            EXPECT_EQ(state.document.multi_selection, (std::vector<std::uint64_t>{a, b})) << r.what;
        }
        if (r.toast != nullptr) { EXPECT_EQ(state.services.log.toast_text, r.toast) << r.what; }
        // Exactly one step for each row, so a single undo takes back the whole spawn.
        EXPECT_EQ(undo_steps(state.document), 1u) << r.what;
        EXPECT_TRUE(unsaved(state.document));
    }
}

TEST(EditorSpawns, PartsOfThePhysicsAndLightRows) {
    EditorState state;
    sandbox(state);
    // Each pointer is read before the next spawn, because a growing entity list may move its
    // entities. Keep that order when adding checks.
    const Entity* ramp = state.document.scene.get(state.spawn_quick_ramp());
    EXPECT_EQ(ramp->physics->half_extents.z, 7.5f);
    // This is the quaternion's x part for a pitch of 16 degrees: -sin(16 / 2) = -sin(8 degrees) =
    // -0.139173.
    EXPECT_EQ(ramp->transform.rotation.x, -0.139173f);
    EXPECT_EQ(ramp->material.texture_id, "neon_grid_tile");
    const Entity* police = state.document.scene.get(state.spawn_quick_police());
    EXPECT_EQ(police->physics->mass_kg, 1650.0f);
    EXPECT_TRUE(police->point_light->police_strobe);
    EXPECT_EQ(police->police_pursuit->max_speed_mps, 35.0f);
    EXPECT_EQ(police->material.metallic, 0.85f);
    const Entity* spot = state.document.scene.get(state.spawn_spot_light());
    EXPECT_TRUE(spot->point_light->is_spot);
    EXPECT_EQ(spot->point_light->intensity, 34.0f);
    const Entity* orb = state.document.scene.get(state.spawn_physics_pendulum());
    EXPECT_EQ(orb->joint->kind, JointKind::DistanceSpring);
    // The anchor is straight ahead of the target at height 9.5, while the orb starts at (12.6,
    // 3.8, -14). The 2.6 m between them along x puts the orb off the vertical, so it has room to
    // swing.
    EXPECT_EQ(orb->joint->world_anchor, (DVec3{10.0, 9.5, -14.0}));
    EXPECT_EQ(orb->physics->restitution, 0.55f);
    const Entity* gate = state.document.scene.get(state.spawn_hinge_gate());
    EXPECT_EQ(gate->joint->kind, JointKind::HingeY);
    // The gate's centre is at x = 9.8 and shares the anchor's y and z, so it turns about a
    // vertical axis 2.8 m to its side and not about its own middle.
    EXPECT_EQ(gate->joint->world_anchor, (DVec3{7.0, 1.4, -16.0}));
    const Entity* beacon = state.document.scene.get(state.spawn_audio_beacon());
    EXPECT_EQ(beacon->audio_emitter->preset_index, 9);
    EXPECT_EQ(beacon->audio_emitter->interval_sec, 2.8f);
    const Entity* guard = state.document.scene.get(state.spawn_ai_guard(false));
    EXPECT_EQ(guard->name, "AI Scout Drone");
    EXPECT_FALSE(guard->ai_brain->hostile);
    // The sum is the target, then the guard's spawn offset, then the walk: the guard starts at (4,
    // 0, -16) and heads for (26, 0, -6).
    EXPECT_EQ(guard->nav_agent->goal, (DVec3{10.0 - 6.0 + 22.0, 0.0, -4.0 - 12.0 + 10.0}));
    EXPECT_EQ(guard->animation->active_clip, "Run");
    EXPECT_TRUE(state.services.nav_grid.baked());
}

TEST(EditorSpawns, WallHasSixCratesInTwoRows) {
    EditorState state;
    sandbox(state);
    const std::uint64_t last = state.spawn_destructible_wall();
    ASSERT_EQ(state.document.scene.entities.size(), 6u);
    // The columns are the target's x of 10 and 2.25 m to each side of it. Index i % 3 picks the
    // column, and the first three entities form the lower row.
    const double xs[3] = {7.75, 10.0, 12.25};
    for (std::size_t i = 0; i < 6; ++i) {
        const Entity& e = state.document.scene.entities[i];
        EXPECT_EQ(e.name, "Destructible Crate");
        EXPECT_EQ(e.transform.position.x, xs[i % 3]);
        // The heights do not include the target's height of 2. The rows are 2.15 m apart.
        EXPECT_EQ(e.transform.position.y, i < 3 ? 1.1 : 3.25);
        EXPECT_EQ(e.transform.position.z, -18.0);
        EXPECT_EQ(e.destructible->max_health, 30.0f);
    }
    // Six crates are made, but the selection holds the last one alone, which is also the id the
    // call returns.
    EXPECT_EQ(state.document.multi_selection, (std::vector<std::uint64_t>{last}));
}

TEST(EditorSpawns, PrimitivesAndCameras) {
    EditorState state;
    // A height of 9 keeps the two placement rules apart: the plane goes to the ground at y = 0,
    // while the ball follows the target to 9 + 1 = 10.
    sandbox(state, DVec3{3.0, 9.0, 3.0});
    const Entity* plane = state.document.scene.get(state.spawn_primitive_entity("Floor", MeshRef{MeshKind::Plane, {}}));
    EXPECT_EQ(plane->transform.position.y, 0.0);
    EXPECT_EQ(plane->transform.scale.x, 24.0f);
    // The half extents follow from the scale, 24 / 2 = 12, so the collider is as wide as the drawn
    // plane.
    EXPECT_EQ(plane->physics->half_extents.x, 12.0f);
    EXPECT_EQ(plane->physics->half_extents.y, 0.25f);
    const Entity* ball = state.document.scene.get(state.spawn_primitive_entity("Ball", MeshRef{MeshKind::Sphere, {}}));
    EXPECT_EQ(ball->physics->kind, RigidBodyKind::Dynamic);
    EXPECT_EQ(ball->transform.position.y, 10.0);
    EXPECT_EQ(state.services.log.toast_text, "Created: Ball");

    const Entity* first = state.document.scene.get(state.spawn_scene_camera());
    EXPECT_TRUE(first->camera->is_primary);
    EXPECT_TRUE(state.viewport.show_debug_gizmos);
    const Entity* second = state.document.scene.get(state.spawn_scene_camera());
    // The first camera in the scene becomes the primary one, and a later camera must not take that
    // over.
    EXPECT_FALSE(second->camera->is_primary);
    EXPECT_GE(second->transform.position.y, 1.5);
    // A camera target at the eye keeps the identity rotation.
    state.viewport.camera.distance = 0.0f;
    const Entity* still = state.document.scene.get(state.spawn_scene_camera());
    EXPECT_EQ(still->transform.rotation.w, 1.0f);
    EXPECT_EQ(still->transform.rotation.y, 0.0f);
}

TEST(EditorSpawns, ParticleAndTriggerTables) {
    EditorState state;
    sandbox(state);
    // 7 stands for a kind without a preset of its own; the result is expected to be the Fire
    // emitter, not a null entity.
    const Entity* fallback = state.document.scene.get(state.spawn_particle_emitter(static_cast<ParticlePresetKind>(7)));
    EXPECT_EQ(fallback->name, "VFX: Fire");
    EXPECT_EQ(fallback->particle_emitter->emit_rate, 24.0f);
    EXPECT_FALSE(fallback->point_light.has_value());
    const Entity* ring = state.document.scene.get(state.spawn_particle_emitter(ParticlePresetKind::MagicRing));
    ASSERT_TRUE(ring->point_light.has_value());
    EXPECT_EQ(ring->point_light->color, (Rgb{0.26f, 0.88f, 1.0f}));
    // The glow is the light's colour times 1.6. The expected value is written as the same float
    // product so that it can be compared exactly.
    EXPECT_EQ(ring->material.emissive[0], 0.26f * 1.6f);

    struct Row {
        TriggerVolumeKind kind;
        const char* name;
        double dy;
        bool light;
        const char* toast;
    };
    // The last row casts a value without a kind of its own. It takes the boost pad's name and
    // toast, but not its light or its height: it sits 0.35 higher and stays dark. Name, toast,
    // light and height thus have separate rules for unlisted kinds.
    const Row rows[] = {
        {TriggerVolumeKind::SpeedBoost, "Kinetic Jump & Boost Pad", 0.0, true, "Spawned Trigger: Speed Boost Pad"},
        {TriggerVolumeKind::GoalZone, "Kinetic Jump & Boost Pad", 0.35, false, "Spawned Trigger: Goal / Checkpoint Zone"},
        {TriggerVolumeKind::Teleport, "Quantum Teleport Portal", 0.0, true, "Spawned Trigger: Teleport Portal"},
        {TriggerVolumeKind::AudioCue, "Kinetic Jump & Boost Pad", 0.35, false, "Spawned Trigger: 3D Audio Cue Zone"},
        {TriggerVolumeKind::ShockwaveTrap, "Shockwave Trap Trigger", 0.35, false, "Spawned Trigger: Physics Shockwave Trap"},
        {static_cast<TriggerVolumeKind>(9), "Kinetic Jump & Boost Pad", 0.35, false, "Spawned Trigger: Speed Boost Pad"},
    };
    for (const Row& r : rows) {
        const Entity* e = state.document.scene.get(state.spawn_quick_trigger(r.kind));
        EXPECT_EQ(e->name, r.name);
        EXPECT_DOUBLE_EQ(e->transform.position.y, 2.0 + r.dy);
        EXPECT_EQ(e->point_light.has_value(), r.light);
        // The destination is filled in for each kind in the table and not just for the portal: x
        // stays at 10 and z goes 48 m ahead, from -4 to -52.
        EXPECT_EQ(e->trigger_volume->target_pos, (DVec3{10.0, 3.2, -52.0}));
        EXPECT_EQ(state.services.log.toast_text, r.toast);
    }
}

TEST(EditorSpawns, LevelBrushRestoresTheCameraTarget) {
    EditorState state;
    sandbox(state);
    state.viewport.level_brush = 0;
    // Returning 0 means that nothing was stamped, so callers must not look that id up as an
    // entity.
    EXPECT_EQ(state.stamp_level_brush(DVec3{30.0, 0.0, 30.0}), 0u);
    state.viewport.level_brush = 8;
    const std::uint64_t portal = state.stamp_level_brush(DVec3{30.0, 0.0, 30.0});
    const Entity* e = state.document.scene.get(portal);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->transform.position, (DVec3{30.0, 0.0, 30.0}));
    // Still the sandbox's own target, although the portal was placed at (30, 0, 30). A stamp that
    // left the target there would shift the spawns that follow.
    EXPECT_EQ(state.viewport.camera.target, (DVec3{10.0, 2.0, -4.0}));
    state.viewport.level_brush = 3;
    const Entity* crate = state.document.scene.get(state.stamp_level_brush(DVec3{1.0, 0.0, 2.0}));
    // The brush raises the crate 1.05 m above the stamped point, and x and z are taken over
    // unchanged.
    EXPECT_EQ(crate->transform.position, (DVec3{1.0, 1.05, 2.0}));
    EXPECT_EQ(crate->physics->mass_kg, 42.0f);
    state.viewport.level_brush = 14;
    // A brush number past the usable ones is answered like brush 0, with no entity.
    EXPECT_EQ(state.stamp_level_brush(DVec3{}), 0u);
}

TEST(EditorSpawns, PlasmaBurstFansThreeOrbs) {
    EditorState state;
    sandbox(state, DVec3{0.0, 2.0, 0.0});
    state.gameplay.launcher_mode = 1;
    // The index of the first new orb, used below to find the three orbs in the order they were
    // added.
    const std::size_t before = state.document.scene.entities.size();
    const std::uint64_t last = state.fire_camera_projectile();
    EXPECT_EQ(state.document.scene.entities.size(), before + 3);
    EXPECT_EQ(state.gameplay.projectile_speed, 48.0f);
    EXPECT_EQ(state.services.log.toast_text, "Fired Plasma Burst (3x) (#" + std::to_string(last) + ")");
    EXPECT_FLOAT_EQ(state.viewport.camera.trauma, 0.4f);
    // Start points step 4 x 0.07 = 0.28 m across the view: (cos yaw, 0, -sin yaw) per step.
    const double c = std::cos(state.viewport.camera.yaw);
    const double s = std::sin(state.viewport.camera.yaw);
    const Entity& a = state.document.scene.entities[before];
    const Entity& b = state.document.scene.entities[before + 1];
    const Entity& d = state.document.scene.entities[before + 2];
    // Comparing neighbours checks the spacing without having to know where the fan starts. With a
    // yaw of 0, each orb would lie 0.28 m further along x at the same z.
    for (const auto& [p, q] : {std::pair{&a, &b}, std::pair{&b, &d}}) {
        EXPECT_NEAR(q->transform.position.x - p->transform.position.x, 0.28 * c, 1e-5);
        EXPECT_NEAR(q->transform.position.y - p->transform.position.y, 0.0, 1e-9);
        EXPECT_NEAR(q->transform.position.z - p->transform.position.z, -0.28 * s, 1e-5);
    }

    // The Kinetic Orb: one orb 3.2 m along the view from the eye.
    state.gameplay.launcher_mode = 0;
    const std::size_t count = state.document.scene.entities.size();
    state.fire_camera_projectile();
    ASSERT_EQ(state.document.scene.entities.size(), count + 1);
    EXPECT_EQ(state.gameplay.projectile_speed, 34.0f);
    // The trauma builds on what the burst left: 0.4 before this shot and 0.66 after it, so the orb
    // adds 0.26. Firing in another order, or resetting the camera between the shots, would change
    // this number.
    EXPECT_FLOAT_EQ(state.viewport.camera.trauma, 0.66f);
    // With a zero origin, the local eye position can be compared directly with the orb's world
    // position.
    const Vec3 eye = state.viewport.camera.eye_local(DVec3{});
    const DVec3& orb = state.document.scene.entities.back().transform.position;
    EXPECT_NEAR(std::hypot(orb.x - eye.x, orb.y - eye.y, orb.z - eye.z), 3.2, 1e-4);
}

TEST(EditorScatter, SeedRuleAndPlacement) {
    EditorState state;
    // A target height of 10 separates the two height rules checked below: trees go to y = 0, while
    // other meshes start from the target's height.
    sandbox(state, DVec3{0.0, 10.0, 0.0});
    state.scatter_gpu_instances(100, 2.0f, "stylized_tree");
    ASSERT_EQ(state.document.scene.instance_batches.size(), 1u);
    const InstanceBatch& trees = state.document.scene.instance_batches[0];
    EXPECT_EQ(trees.name, "StudioScatterBatch");
    ASSERT_EQ(trees.items.size(), 100u);
    for (const InstanceItem& i : trees.items) {
        EXPECT_EQ(i.position.y, 0.0);
        // The scale is 0.75 + 0.95 * u with u in [0, 1), which gives 0.75 as the lowest value and
        // keeps it below 1.7.
        EXPECT_GE(i.scale, 0.75f);
        EXPECT_LT(i.scale, 1.7f);
        // The sign of the phase tells trees from other props: it is negative for this mesh and
        // positive for the street lamps further down.
        EXPECT_LT(i.phase, 0.0f);
        EXPECT_LE(std::hypot(i.position.x, i.position.z), 6.0 + 1e-4) << "radius 2 is scattered as 6";
    }
    EXPECT_EQ(state.services.log.toast_text, "GPU Instanced Scatter: +100 props (Total: 100 in 1 draw call!)");
    // First draws for m = 0: x = (0 * 0x9E3779B1 + 17) ^ 0x9E3779B9, then xorshift (13, 17, 5).
    std::uint32_t x = (0u * 0x9E3779B1u + 17u) ^ 0x9E3779B9u;
    // Seven values are drawn for each instance, and their order is part of the layout: the third
    // gives the scale and the seventh the phase. An extra draw in between would move every prop
    // after it.
    float u[7];
    for (float& v : u) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Keeping 24 bits and dividing by 2^24 makes each value exact in a float and keeps it
        // below 1. The checks below can therefore compare with == as long as they repeat the same
        // float formula.
        v = static_cast<float>(x & 0xFFFFFFu) / 16777216.0f;
    }
    EXPECT_EQ(trees.items[0].scale, 0.75f + 0.95f * u[2]);
    EXPECT_EQ(trees.items[0].phase, -0.5f - 6.0f * u[6]);

    // A second scatter of the same mesh continues in the same batch with the seed of m = 100.
    state.scatter_gpu_instances(10, 500.0f, "stylized_tree");
    ASSERT_EQ(state.document.scene.instance_batches.size(), 1u);
    EXPECT_EQ(state.document.scene.instance_batches[0].items.size(), 110u);
    EXPECT_NE(state.document.scene.instance_batches[0].items[100], state.document.scene.instance_batches[0].items[0]);

    // Two equal empty batches get the same layout.
    EditorState other;
    sandbox(other, DVec3{0.0, 10.0, 0.0});
    other.scatter_gpu_instances(100, 2.0f, "stylized_tree");
    // The first batch holds 110 items by now, so its first 100 are compared. The reference `trees`
    // is last used here, before another batch is added, since that may move the batches.
    EXPECT_EQ(other.document.scene.instance_batches[0].items, std::vector<InstanceItem>(trees.items.begin(), trees.items.begin() + 100));

    // Another mesh: y is the target's height plus half the scale, positive seventh value.
    state.scatter_gpu_instances(100, 42.0f, "street_lamp");
    ASSERT_EQ(state.document.scene.instance_batches.size(), 2u);
    for (const InstanceItem& i : state.document.scene.instance_batches[1].items) {
        // Half the scale is computed in float and then widened, as in the expected value: a scale
        // of 1.0 gives y = 10.5.
        EXPECT_DOUBLE_EQ(i.position.y, 10.0 + static_cast<double>(i.scale * 0.5f));
        EXPECT_GT(i.phase, 0.0f);
    }
    // Count 0 into a new mesh still makes the batch.
    state.scatter_gpu_instances(0, 42.0f, "rock");
    EXPECT_EQ(state.document.scene.instance_batches.size(), 3u);
    // The total counts the batch of this mesh alone, so the 210 props already scattered do not
    // appear in it.
    EXPECT_EQ(state.services.log.toast_text, "GPU Instanced Scatter: +0 props (Total: 0 in 1 draw call!)");
    // Clear removes every scatter batch and keeps the others in order.
    state.document.scene.instance_batches.insert(state.document.scene.instance_batches.begin() + 1, InstanceBatch{"Crowd", "fan", {}});
    // The batches now run trees, Crowd, lamps, rocks. Crowd stands between scatter batches and the
    // last two are neighbours, so a removal that stops early or steps over the batch after a
    // removed one would fail here.
    state.clear_scattered_instances();
    ASSERT_EQ(state.document.scene.instance_batches.size(), 1u);
    EXPECT_EQ(state.document.scene.instance_batches[0].name, "Crowd");
    EXPECT_EQ(state.services.log.toast_text, "Cleared GPU Scattered Props");
    EXPECT_FALSE(can_undo(state.document)) << "scatter takes no undo snapshot";
}

TEST(EditorRoad, LaterRoadReplacesTheSharedMesh) {
    EditorState state;
    sandbox(state);
    const std::uint64_t coastal = state.spawn_spline_road(false);
    // Both roads name the same asset id, so the second one overwrites the mesh of the first. The
    // coastal entity keeps its own name and id but from now on refers to the neon road's mesh.
    const std::uint64_t neon = state.spawn_spline_road(true);
    EXPECT_EQ(state.document.scene.get(coastal)->name, "Coastal S-Curve Highway");
    EXPECT_EQ(state.document.scene.get(neon)->name, "Neon Drift Speedway Oval");
    EXPECT_EQ(state.document.scene.get(coastal)->mesh->asset_id, "spline_road");
    EXPECT_EQ(state.gameplay.road_spline.name, "Neon Drift Speedway Oval");
    ASSERT_NE(state.services.assets.get("spline_road"), nullptr);
    EXPECT_EQ(state.services.assets.get("spline_road")->source_name, "Neon Drift Speedway Oval");
    // The length is cut and not rounded, so 812.9 would read "812m". The sample count of 64 must
    // match the one behind the toast, because the approximate length depends on it.
    const long long length = static_cast<long long>(std::trunc(state.gameplay.road_spline.approximate_length_m(64)));
    EXPECT_EQ(state.services.log.toast_text, "Spawned 3D Spline Road (" + std::to_string(length) + "m)");
    EXPECT_EQ(state.document.scene.get(neon)->tag, "Road");
    EXPECT_EQ(undo_steps(state.document), 2u);
}


TEST(EditorSpawns, PropsFromTheRegistryAndUnknownIds) {
    EditorState state;
    sandbox(state);
    const std::uint64_t lamp = state.spawn_prop_mesh("street_lamp", true);
    const Entity* e = state.document.scene.get(lamp);
    EXPECT_EQ(e->name, "Modern Street Lamp");
    EXPECT_EQ(e->transform.position, (DVec3{10.0, 0.0, -12.0}));
    ASSERT_TRUE(e->physics.has_value());
    // Lower bounds for the collider: a thin pole still gets a box of at least 0.6 m by 1 m, so
    // that it can be hit.
    EXPECT_GE(e->physics->half_extents.x, 0.3f);
    EXPECT_GE(e->physics->half_extents.y, 0.5f);
    EXPECT_EQ(state.services.log.toast_text, "Spawned 3D Prop: Modern Street Lamp");
    EXPECT_EQ(state.document.multi_selection, (std::vector<std::uint64_t>{lamp}));
    // Its luminaire hangs under it, at its local offset.
    const Entity& light = state.document.scene.entities.back();
    EXPECT_EQ(light.name, "Modern Street Lamp Luminaire");
    EXPECT_EQ(light.parent, lamp);
    // The position is relative to the lamp. With the lamp at (10, 0, -12), unturned and unscaled,
    // the light hangs at (11.65, 6.72, -12) in the world.
    EXPECT_EQ(light.transform.position, (DVec3{1.65, 6.72, 0.0}));
    EXPECT_TRUE(light.point_light->is_spot);
    EXPECT_EQ(light.point_light->spot_cone_deg, 54.0f);

    // An id that the registry does not know is not refused: it serves as both the entity's name
    // and the asset id of an imported mesh. The false flag leaves the physics body out.
    const Entity* unknown = state.document.scene.get(state.spawn_prop_mesh("no_such_mesh", false));
    EXPECT_EQ(unknown->name, "no_such_mesh");
    EXPECT_EQ(unknown->mesh->kind, MeshKind::Imported);
    EXPECT_EQ(unknown->mesh->asset_id, "no_such_mesh");
    EXPECT_FALSE(unknown->physics.has_value());
    EXPECT_EQ(unknown->material.base_color, (Rgba{0.85f, 0.9f, 0.95f, 1.0f}));
}

}  // namespace
}  // namespace quor::editor
