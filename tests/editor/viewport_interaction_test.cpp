// The viewport's mouse rules, drops and texts on a real editor state: gizmo hit test and drags, box selection,
// drop points, built-in mesh and texture drops, and the heads-up lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "engine/core/text_util.h"
#include "editor/rules/viewport_geometry.h"
#include "editor/rules/viewport_interaction.h"
#include "editor/operations/viewport_texts.h"
#include "engine/core/vec_ops.h"
#include "engine/render/camera.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Fixture for the rules that need a real EditorState. A test places cubes, turns 3D points into
// mouse positions with screen_of, and plays frames through input(). What a press does can depend
// on the frames before it, so a gesture is written as hover, press, hold and release frames in
// that order.
class ViewportRules : public ::testing::Test {
protected:
    // Fixes all that the expected numbers depend on. The camera stands 20 m from the world origin
    // on the +Z side, slightly above it, and the image is 1000 by 700 pixels, so (500, 350) is its
    // centre and looks at the camera target. Undo steps are forgotten last, after the scene was
    // replaced, so that tests can count steps from zero.
    void SetUp() override {
        (void)testing::test_home();
        s_ = std::make_unique<EditorState>();
        s_->document.scene = Scene{};
        s_->language = Language::English;
        s_->services.world_streamer.origin.origin = DVec3{};
        s_->viewport.camera.target = DVec3{0.0, 0.0, 0.0};
        s_->viewport.camera.distance = 20.0f;
        s_->viewport.camera.yaw = 0.0f;
        s_->viewport.camera.pitch = 0.3f;
        s_->viewport.camera.trauma = 0.0f;
        forget_undo_steps(s_->document);
        area_ = make_viewport_area(Vec2{0.0f, 0.0f}, Vec2{1000.0f, 700.0f});
    }
    // Spawns straight into the scene, which records no undo step. Tests can therefore add cubes
    // between two step counts without disturbing them.
    std::uint64_t cube_at(double x, double y, double z, const char* name = "Box") {
        Transform64 t;
        t.position = DVec3{x, y, z};
        return s_->document.scene.spawn_mesh(name, t, MeshRef{}, MaterialPbr{});
    }
    // Projects with the same camera, origin and area that the input code is given, so a test can
    // aim at a 3D point without pixel constants. A point that does not project fails the test but
    // does not stop it; the mouse then lands far outside the image.
    Vec2 screen_of(Vec3 p) const {
        const auto at = project_local_point(s_->viewport.camera, s_->services.world_streamer.origin.origin, area_, p);
        EXPECT_TRUE(at.has_value());
        return at.value_or(Vec2{-1000.0f, -1000.0f});
    }
    // The two flags spell out the phases of a gesture: at(p) hovers or releases, at(p, true, true)
    // is the press frame, and at(p, true) holds. Fields not set here keep the defaults of
    // ViewportInput; tests that need shift, the wheel or the right button set them on the result.
    ViewportInput at(Vec2 mouse, bool left_down = false, bool clicked = false) const {
        ViewportInput in;
        in.mouse = mouse;
        in.left_down = left_down;
        in.left_clicked = clicked;
        return in;
    }
    // Built anew for each call, so a language set by a test counts from the next call on.
    ViewportParts parts() { return ViewportParts{s_->document, s_->viewport, s_->services, s_->language}; }
    DVec3 origin() const { return s_->services.world_streamer.origin.origin; }
    /// One frame over the image as the viewport panel runs it, the level brush's stamp included.
    void input(const ViewportInput& in) {
        if (const auto stamp = run_viewport_input(parts(), area_, in, 1.0f / 60.0f, true, nullptr))
            s_->stamp_level_brush(*stamp);
    }

    std::unique_ptr<EditorState> s_;
    ViewportArea area_;
};

// Aims at points given as fractions of the gizmo size and compares the handle found there. The
// second half repeats a point that is known to hit and takes away one condition at a time.
TEST_F(ViewportRules, HitTestFindsEachHandleAndNothingOutsideEditMode) {
    const std::uint64_t id = cube_at(0, 0, 0);
    s_->select_single(id);
    // The handles scale with the camera distance, so the points below are written as fractions of
    // this size. At distance 20 it is 3.2, which puts the X axis sample at 0.8 * 3.2 = 2.56 m;
    // other tests press at 2.5 m and so grab the same arrow.
    const float size = gizmo_size(s_->viewport.camera.distance);
    ASSERT_FLOAT_EQ(size, 3.2f);
    struct Row {
        std::uint8_t operation;
        Vec3 point;
        GizmoHandleKind expected;
    };
    // The first column selects the handle set: 0 gives arrows and plane squares, 1 gives rings, 2
    // gives scale handles with a uniform one in the centre. The rings have a radius of 0.88 * 3.2
    // = 2.816 m, and 0.7071 puts a point at 45 degrees on the Z ring, about (1.99, 1.99, 0), away
    // from the other two rings.
    const Row rows[] = {
        {0, Vec3{size * 0.8f, 0.0f, 0.0f}, GizmoHandleKind::AxisX},
        {0, Vec3{0.0f, size * 0.8f, 0.0f}, GizmoHandleKind::AxisY},
        {0, Vec3{size * 0.34f, size * 0.34f, 0.0f}, GizmoHandleKind::PlaneXY},
        {0, Vec3{size * 0.34f, 0.0f, size * 0.34f}, GizmoHandleKind::PlaneXZ},
        {0, Vec3{-size * 0.9f, size * -0.9f, 0.0f}, GizmoHandleKind::None},
        {2, Vec3{0.0f, 0.0f, 0.0f}, GizmoHandleKind::UniformScale},
        {2, Vec3{size * 0.8f, 0.0f, 0.0f}, GizmoHandleKind::AxisX},
        // Seen from +Z the ring around X stands edge on: a vertical line through the centre, which the ring
        // around Z crosses at its top, where the tie goes to X.
        {1, Vec3{0.0f, size * 0.88f, 0.0f}, GizmoHandleKind::RingX},
        {1, Vec3{0.0f, 0.0f, 0.0f}, GizmoHandleKind::RingX},
        {1, Vec3{size * 0.88f * 0.7071f, size * 0.88f * 0.7071f, 0.0f}, GizmoHandleKind::RingZ},
        {1, Vec3{size * 0.88f, 0.0f, 0.0f}, GizmoHandleKind::RingY},  // where the Y ring meets the Z ring: Y first
        {1, Vec3{size * 1.5f, size * 1.5f, 0.0f}, GizmoHandleKind::None},
    };
    for (const Row& r : rows) {
        s_->viewport.gizmo_operation = r.operation;
        EXPECT_EQ(viewport_gizmo_hit_test(s_->document, s_->viewport, origin(), area_, screen_of(r.point)), r.expected)
            << int(r.operation) << " at " << r.point.x << "," << r.point.y << "," << r.point.z;
    }
    s_->viewport.gizmo_operation = 0;
    // The same point gave AxisX in the table. A None below can thus only come from the play state
    // or from the missing selection, not from a bad aim.
    const Vec2 on_x = screen_of(Vec3{size * 0.8f, 0.0f, 0.0f});
    s_->document.play_state = 1;
    EXPECT_EQ(viewport_gizmo_hit_test(s_->document, s_->viewport, origin(), area_, on_x), GizmoHandleKind::None);
    s_->document.play_state = 0;
    s_->select_single(std::nullopt);
    EXPECT_EQ(viewport_gizmo_hit_test(s_->document, s_->viewport, origin(), area_, on_x), GizmoHandleKind::None);
}

// Plays one long drag with a deletion in the middle, then a second drag that ends where it began.
// Together they pin down that offsets are taken from the start values, that a drag is one undo
// step however many frames it lasts, and that a drag without a net change is no step at all.
TEST_F(ViewportRules, MoveDragOffsetsTheWholeSelectionFromStartValuesAndSkipsDeletedOnes) {
    const std::uint64_t a = cube_at(0, 0, 0, "A");
    const std::uint64_t b = cube_at(-6, 0, -4, "B");
    const std::uint64_t c = cube_at(5, 1, -8, "C");
    s_->select_single(b);
    s_->toggle_multi_select(c);
    // The entity toggled last becomes the primary one and carries the gizmo. Since a stands at the
    // world origin, the handle positions can be given without an offset.
    s_->toggle_multi_select(a);  // a is primary
    const Vec2 press = screen_of(Vec3{2.5f, 0.0f, 0.0f});
    // A hover frame without the button comes first, so that the handle under the mouse can be
    // checked before the press grabs it.
    input(at(press));
    ASSERT_EQ(s_->viewport.gizmo_drag.hover_handle, std::uint8_t(GizmoHandleKind::AxisX));
    input(at(press, true, true));
    ASSERT_TRUE(s_->viewport.gizmo_drag.dragging);
    EXPECT_TRUE(gesture_under_way(s_->document)) << "the drag is one gesture of the scene's door";
    EXPECT_FALSE(can_undo(s_->document)) << "its step comes when it lets go";
    // Removing a selected entity while the drag runs leaves an id that no longer resolves. The
    // following frames must pass over it and still move a and b.
    s_->document.scene.remove(c);
    const Vec2 far{press.x + 95.0f, press.y};
    input(at(far, true));
    // The distance is read from a instead of being computed from the 95 pixels, because it depends
    // on the projection. What counts is that it is a whole number of metres and that b moved by
    // exactly the same amount.
    const double dx = s_->document.scene.get(a)->transform.position.x;
    EXPECT_GE(dx, 2.0);
    EXPECT_EQ(dx, std::round(dx)) << "snapped to whole metres";
    EXPECT_EQ(s_->document.scene.get(a)->transform.position, (DVec3{dx, 0, 0}));
    EXPECT_EQ(s_->document.scene.get(b)->transform.position, (DVec3{-6 + dx, 0, -4}));
    // Back where the drag began: exactly the start values again, whatever happened in between.
    input(at(Vec2{press.x + 40.0f, press.y + 3.0f}, true));
    // The comparison with the start positions is exact, without a tolerance. Adding up small steps
    // per frame could leave a rounding error or a leftover snap step here; start value plus total
    // offset cannot.
    input(at(press, true));
    EXPECT_EQ(s_->document.scene.get(a)->transform.position, (DVec3{0, 0, 0}));
    EXPECT_EQ(s_->document.scene.get(b)->transform.position, (DVec3{-6, 0, -4}));
    input(at(far, true));
    // The button is up in this frame, which ends the drag. Only now is the step recorded, and it
    // is a single one although the mouse went out, back and out again.
    input(at(far));
    EXPECT_FALSE(s_->viewport.gizmo_drag.dragging);
    EXPECT_EQ(undo_steps(s_->document), 1u);
    s_->undo();
    EXPECT_EQ(s_->document.scene.get(a)->transform.position, (DVec3{0, 0, 0}));
    EXPECT_NE(s_->document.scene.get(c), nullptr) << "the step holds the scene as the drag found it";
    // A drag let go where it began changes nothing and records nothing.
    const std::size_t steps = undo_steps(s_->document);
    // Clearing the flag makes the check at the end meaningful, since the first drag and the undo
    // have already touched the document.
    set_unsaved(s_->document, false);
    input(at(press));
    input(at(press, true, true));
    ASSERT_TRUE(s_->viewport.gizmo_drag.dragging);
    // The entities really move in this frame and return in the next one. The drag therefore has to
    // compare its end with its start, and not merely note that something moved on the way.
    input(at(far, true));
    input(at(press, true));
    input(at(press));
    EXPECT_EQ(undo_steps(s_->document), steps);
    EXPECT_FALSE(unsaved(s_->document));
}

// Pulls the Z ring through eight mouse positions with a 15 degree snap. The reported angle must be
// a multiple of 15 in each frame, not just at the end.
TEST_F(ViewportRules, RotateDragWithSnapReportsMultiplesOfTheStep) {
    const std::uint64_t id = cube_at(0, 0, 0);
    s_->select_single(id);
    s_->viewport.gizmo_operation = 1;
    s_->viewport.snap_enabled = true;
    s_->viewport.snap_rotate_deg = 15.0f;
    const float size = gizmo_size(s_->viewport.camera.distance);
    const Vec2 press = screen_of(Vec3{size * 0.88f * 0.7071f, size * 0.88f * 0.7071f, 0.0f});
    input(at(press));
    ASSERT_EQ(s_->viewport.gizmo_drag.hover_handle, std::uint8_t(GizmoHandleKind::RingZ));
    input(at(press, true, true));
    bool turned = false;
    for (int k = 1; k <= 8; ++k) {
        // Each frame goes another 12 pixels left and 6 up from the press point, ending 96 left and
        // 48 up.
        input(at(Vec2{press.x - 12.0f * float(k), press.y - 6.0f * float(k)}, true));
        const float angle = s_->viewport.gizmo_drag.angle_deg;
        // The sign is dropped first, so both directions of turning pass. The remainder must be
        // practically zero: 30 leaves 0, while 29.9 would leave 14.9 and fail.
        EXPECT_FLOAT_EQ(std::fmod(std::fabs(angle), 15.0f), 0.0f) << angle;
        turned = turned || angle != 0.0f;
    }
    // Zero is also a multiple of 15, so the loop alone would pass with a ring that never turns.
    EXPECT_TRUE(turned);
}

// The wheel works in edit mode and, during play, only with photo mode on. After that, long runs in
// both directions drive distance and pitch into their limits.
TEST_F(ViewportRules, NavigationClampsAndFollowsThePlayState) {
    struct Row {
        std::uint8_t play_state;
        bool photo;
        bool moves;
    };
    for (const Row r : {Row{0, false, true}, Row{1, false, false}, Row{1, true, true}, Row{2, false, false}}) {
        s_->document.play_state = r.play_state;
        s_->viewport.photo_mode = r.photo;
        // Distance and pitch are reset for each row, so that one wheel step always starts from 20
        // and gives 18 if the camera may move.
        s_->viewport.camera.distance = 20.0f;
        s_->viewport.camera.pitch = 0.3f;
        ViewportInput in = at(Vec2{500, 350});
        in.wheel = 1.0f;
        input(in);
        EXPECT_FLOAT_EQ(s_->viewport.camera.distance, r.moves ? 18.0f : 20.0f) << int(r.play_state) << r.photo;
    }
    s_->document.play_state = 0;
    s_->viewport.photo_mode = false;
    // The number of frames only has to be large enough to reach the limits. The mouse position
    // stays the same; mouse_delta with the right button held does the turning, and a downward
    // delta raises the pitch.
    for (int k = 0; k < 60; ++k) {
        ViewportInput in = at(Vec2{500, 350});
        in.wheel = 3.0f;
        in.right_down = true;
        in.mouse_delta = Vec2{0.0f, 40.0f};
        input(in);
    }
    EXPECT_FLOAT_EQ(s_->viewport.camera.distance, 1.5f);
    EXPECT_FLOAT_EQ(s_->viewport.camera.pitch, 1.45f);
    for (int k = 0; k < 80; ++k) {
        ViewportInput in = at(Vec2{500, 350});
        in.wheel = -4.0f;
        in.right_down = true;
        in.mouse_delta = Vec2{0.0f, -40.0f};
        input(in);
    }
    // The limits are not symmetric: pitch stops at 1.45 one way and at -1.35 the other, and
    // distance stays between 1.5 and 380.
    EXPECT_FLOAT_EQ(s_->viewport.camera.distance, 380.0f);
    EXPECT_FLOAT_EQ(s_->viewport.camera.pitch, -1.35f);
}

// Drags a box from an empty corner with and without shift, over different earlier selections.
// Without shift the press already clears the selection; with shift the boxed entities are added
// behind the ones already chosen.
TEST_F(ViewportRules, BoxSelectionNeedsSixPixelsAndHonoursShift) {
    const std::uint64_t a = cube_at(-3, 0, 0, "A");
    const std::uint64_t b = cube_at(3, 0, 0, "B");
    const std::uint64_t far = cube_at(0, 0, 60, "Far");  // behind the camera: never in a box
    // The start must lie beside the cubes, because a press on an entity picks it instead of
    // starting a box. From (40, 40) to (960, 660) the box covers nearly the whole image and so
    // holds both A and B.
    const Vec2 empty{40.0f, 40.0f};
    struct Row {
        Vec2 to;
        bool shift;
        std::vector<std::uint64_t> before;
        std::vector<std::uint64_t> after;
        std::optional<std::uint64_t> primary;
        std::string toast;
    };
    // The first two rows end 5 and 6 pixels from the start and leave nothing selected and no
    // toast. In the last row the toast still says 2 although three entities are selected then: it
    // counts what the box caught, not the whole selection.
    const Row rows[] = {
        {Vec2{45.0f, 40.0f}, false, {a}, {}, std::nullopt, ""},                  // 5 px: the click cleared it
        {Vec2{46.0f, 40.0f}, false, {far}, {}, std::nullopt, ""},                // 6 px, empty box: cleared silently
        {Vec2{960.0f, 660.0f}, false, {far}, {a, b}, b, "2 entities box-selected"},
        {Vec2{960.0f, 660.0f}, true, {far}, {far, a, b}, b, "2 entities box-selected"},
    };
    // (The Turkish toast is checked after the table.)
    for (const Row& r : rows) {
        s_->select_single(std::nullopt);
        for (std::uint64_t id : r.before) s_->toggle_multi_select(id);
        // The toast text stays until something replaces it. Without clearing, a row that expects
        // no toast would see the one from an earlier row.
        s_->services.log.toast_text.clear();
        ViewportInput press = at(empty, true, true);
        press.shift = r.shift;
        input(press);
        if (!r.shift) {
            EXPECT_FALSE(s_->document.selected_entity.has_value()) << "a click on empty space clears";
        }
        ViewportInput move = at(r.to, true);
        move.shift = r.shift;
        input(move);
        ViewportInput release = at(r.to);
        release.shift = r.shift;
        input(release);
        // The order counts too: entities selected before come first, then the boxed ones as they
        // were spawned. The last one, B, becomes the primary selection.
        EXPECT_EQ(s_->document.multi_selection, r.after) << r.to.x;
        EXPECT_EQ(s_->document.selected_entity, r.primary) << r.to.x;
        EXPECT_EQ(s_->services.log.toast_text, r.toast) << r.to.x;
        EXPECT_FALSE(s_->viewport.box_select.active);
    }
    s_->language = Language::Turkish;
    input(at(empty, true, true));
    input(at(Vec2{960.0f, 660.0f}, true));
    input(at(Vec2{960.0f, 660.0f}));
    EXPECT_EQ(s_->services.log.toast_text, "2 varl\xC4\xB1k kutu ile se\xC3\xA7ildi");
    s_->language = Language::English;
    // Play mode with photo mode on picks but starts no box.
    s_->document.play_state = 1;
    s_->viewport.photo_mode = true;
    input(at(screen_of(Vec3{3, 0, 0})));
    input(at(screen_of(Vec3{3, 0, 0}), true, true));
    EXPECT_EQ(s_->document.selected_entity, std::optional<std::uint64_t>(b));
    EXPECT_FALSE(s_->viewport.box_select.active);
}

// Covers where a drop lands and what it creates or changes. Successful drops each cost one undo
// step, and failed ones cost none.
TEST_F(ViewportRules, DropPointsMeshesAndTextures) {
    // Looking down at the ground: the point under the mouse, snapped; looking up at the sky: the orbit target.
    s_->viewport.camera.pitch = 0.6f;
    s_->viewport.snap_enabled = true;
    s_->viewport.snap_translate = 1.0f;
    // The image centre looks at the camera target, which is the world origin here, so the snapped
    // ground point may lie at most one 1 m step away from it.
    const DVec3 ground = viewport_drop_point(s_->active_render_camera(), s_->viewport, origin(), area_, Vec2{500.0f, 350.0f});
    EXPECT_EQ(ground.y, 0.0);
    EXPECT_EQ(ground.x, std::round(ground.x));
    EXPECT_EQ(ground.z, std::round(ground.z));
    EXPECT_NEAR(ground.z, 0.0, 1.0);
    // The target is moved off the ground, to y = 3, so that the fallback cannot be mistaken for a
    // ground hit. With the lower pitch, the top edge of the image looks above the horizon.
    s_->viewport.camera.target = DVec3{7.0, 3.0, 9.0};
    s_->viewport.camera.pitch = 0.3f;
    EXPECT_EQ(viewport_drop_point(s_->active_render_camera(), s_->viewport, origin(), area_, Vec2{500.0f, 0.0f}), (DVec3{7.0, 3.0, 9.0}));

    struct MeshRow {
        const char* name;
        MeshKind kind;
        std::string asset;
    };
    // The first two names have a mesh kind of their own and leave the asset id empty. The capsule
    // comes in as Imported and needs its name as asset id to be found again.
    for (const MeshRow& r : {MeshRow{"cube", MeshKind::Cube, ""}, MeshRow{"vehicle_body", MeshKind::VehicleBody, ""},
                             MeshRow{"capsule", MeshKind::Imported, "capsule"}}) {
        const MeshAsset* mesh = s_->services.assets.get(r.name);
        ASSERT_NE(mesh, nullptr) << r.name;
        // The drop lifts the entity by half the mesh height, but by no less than 0.5 m. A mesh 3 m
        // tall would sit at y = 1.5, and one 0.4 m tall at 0.5 instead of 0.2.
        const double half = (mesh->bounds.max.y - mesh->bounds.min.y) * 0.5;
        const std::size_t undo_before = undo_steps(s_->document);
        const std::uint64_t id = drop_builtin_mesh(parts(), r.name, DVec3{100.0, 0.0, 4.0});
        const Entity* e = s_->document.scene.get(id);
        ASSERT_NE(e, nullptr) << r.name;
        EXPECT_EQ(e->transform.position, (DVec3{100.0, std::max(half, 0.5), 4.0})) << r.name;
        EXPECT_EQ(e->mesh->kind, r.kind) << r.name;
        EXPECT_EQ(e->mesh->asset_id, r.asset) << r.name;
        EXPECT_EQ(s_->document.selected_entity, std::optional<std::uint64_t>(id));
        EXPECT_EQ(undo_steps(s_->document), undo_before + 1);
        EXPECT_EQ(s_->services.log.toast_text, "Placed in 3D Scene: " + e->name);
    }
    // Taken before the failing calls, so the later check covers the unknown mesh name, which
    // returns id 0, as well as both texture drops that find no entity.
    const std::size_t undo_before = undo_steps(s_->document);
    EXPECT_EQ(drop_builtin_mesh(parts(), "no such mesh", DVec3{}), 0u);

    s_->select_single(std::nullopt);
    EXPECT_FALSE(drop_builtin_texture(parts(), "grass", std::nullopt));
    EXPECT_FALSE(drop_builtin_texture(parts(), "grass", std::optional<std::uint64_t>(999)));
    EXPECT_EQ(undo_steps(s_->document), undo_before) << "nothing to do leaves no undo entry";
    const std::uint64_t under = cube_at(0, 0, 0, "Under");
    const std::uint64_t chosen = cube_at(5, 0, 0, "Chosen");
    // Another entity is selected on purpose: the one under the mouse must win over the selection,
    // and it becomes the selection itself.
    s_->select_single(chosen);
    s_->language = Language::Turkish;
    EXPECT_TRUE(drop_builtin_texture(parts(), "grass", under));
    EXPECT_EQ(s_->document.scene.get(under)->material.texture_id, "grass");
    EXPECT_EQ(s_->document.selected_entity, std::optional<std::uint64_t>(under));
    EXPECT_EQ(s_->services.log.toast_text, "Doku uyguland\xC4\xB1: grass -> Under");
    // Without an entity under the mouse the texture goes to the selected one. That is Under by
    // now, not Chosen, because the drop before changed the selection.
    EXPECT_TRUE(drop_builtin_texture(parts(), "brick", std::nullopt));
    EXPECT_EQ(s_->document.scene.get(under)->material.texture_id, "brick") << "falls back to the selection";
    EXPECT_EQ(undo_steps(s_->document), undo_before + 2);
}

// Leaving the image with the button up does not end a drag, because input is not processed there.
// The drag ends with the first frame back over the image in which the button is up.
TEST_F(ViewportRules, ReleaseOutsideTheImageKeepsTheDragUntilTheMouseIsBack) {
    const std::uint64_t a = cube_at(0, 0, 0);
    s_->select_single(a);
    const Vec2 press = screen_of(Vec3{2.5f, 0.0f, 0.0f});
    input(at(press));
    input(at(press, true, true));
    ASSERT_TRUE(s_->viewport.gizmo_drag.dragging);
    // Away from the image with the button up: nothing runs, the drag stays and nothing moves.
    run_viewport_input(parts(), area_, at(Vec2{press.x + 200.0f, press.y}), 1.0f / 60.0f, false, nullptr);
    EXPECT_TRUE(s_->viewport.gizmo_drag.dragging);
    EXPECT_EQ(s_->document.scene.get(a)->transform.position, (DVec3{0, 0, 0}));
    input(at(press));
    EXPECT_FALSE(s_->viewport.gizmo_drag.dragging);
    EXPECT_EQ(s_->viewport.gizmo_drag.active_handle, 0);
}

// Checks both brushes on the ground and where they must do nothing. The level brush adds entities
// to the scene, while the terrain brush edits the vertices of a mesh asset in place.
TEST_F(ViewportRules, BrushesStampAndSculptOnlyWhereTheyHit) {
    // Level brush: a click on the ground stamps (snapped); with the right button held, or looking at the sky, not.
    s_->viewport.level_brush = 6;
    s_->viewport.camera.pitch = 0.6f;
    struct Row {
        Vec2 mouse;
        bool right;
        std::size_t added;
    };
    for (const Row& r : {Row{Vec2{500, 400}, false, 1}, Row{Vec2{500, 400}, true, 0}, Row{Vec2{500, 2}, false, 0}}) {
        // The pitch goes with the row: at 0.6 the mouse at y = 400 points to the ground, and at
        // 0.1 the mouse at y = 2, near the top edge, points to the sky.
        s_->viewport.camera.pitch = r.mouse.y < 10.0f ? 0.1f : 0.6f;
        const std::size_t before = s_->document.scene.entities.size();
        ViewportInput in = at(r.mouse, true, true);
        in.right_down = r.right;
        input(in);
        // Lets go of the button, so that the next row starts with a fresh press.
        input(at(r.mouse));
        EXPECT_EQ(s_->document.scene.entities.size(), before + r.added) << r.mouse.y << r.right;
    }
    EXPECT_EQ(s_->viewport.camera.target, (DVec3{0, 0, 0})) << "the brush leaves the camera where it was";
    s_->viewport.level_brush = 0;

    // Terrain: the basin sits at (48, 0, 48); a raise under the mouse changes it. The basin is an asset beside the
    // scene, not part of its file: the scene stays as saved.
    ASSERT_NE(s_->services.assets.get("terrain_basin"), nullptr);
    s_->viewport.terrain_brush.mode = TerrainBrushMode::Raise;
    // The camera aims at the middle of the basin from a steep angle, so the image centre used
    // below is sure to lie over it.
    s_->viewport.camera.target = DVec3{48.0, 0.0, 48.0};
    s_->viewport.camera.pitch = 1.2f;
    set_unsaved(s_->document, false);
    const auto before = s_->services.assets.get("terrain_basin")->vertices.size();
    // A full copy by value, since the brush changes the asset itself and a pointer would show the
    // new heights on both sides.
    const MeshAsset copy = *s_->services.assets.get("terrain_basin");
    input(at(Vec2{500, 350}, true, true));
    EXPECT_FALSE(unsaved(s_->document));
    // Sculpting moves vertices but adds and removes none. The loop below depends on this, as it
    // indexes both meshes with the one count.
    EXPECT_EQ(s_->services.assets.get("terrain_basin")->vertices.size(), before);
    bool changed = false;
    for (std::size_t k = 0; k < before; ++k)
        changed = changed || s_->services.assets.get("terrain_basin")->vertices[k].position.y != copy.vertices[k].position.y;
    EXPECT_TRUE(changed);
    input(at(Vec2{500, 350}));
    // Without the basin nothing changes and the scene stays clean; the brush also starts no selection.
    s_->services.assets.meshes.erase("terrain_basin");
    set_unsaved(s_->document, false);
    input(at(Vec2{500, 350}, true, true));
    EXPECT_FALSE(unsaved(s_->document));
    EXPECT_FALSE(s_->viewport.box_select.active);
}

// Two small helpers for drag and drop that need no editor state: reading text from raw payload
// bytes, and judging a file by its extension.
TEST(ViewportDrops, PayloadTextAndFileKinds) {
    struct PayloadRow {
        const char* data;
        int size;
        std::string expected;
    };
    // The text ends at the first zero byte or at the given size, whichever comes first: five bytes
    // of "ab", zero, "zz" give "ab", and "abc" with size 3 is taken whole without a zero. A null
    // pointer, a negative size or a single byte gives an empty text, even if that byte is a
    // letter.
    for (const PayloadRow& r : {PayloadRow{nullptr, 8, ""}, PayloadRow{"a", 1, ""}, PayloadRow{"", 1, ""},
                                PayloadRow{"ab\0zz", 5, "ab"}, PayloadRow{"abc", 3, "abc"},
                                PayloadRow{"cube\0", 5, "cube"}, PayloadRow{"x", -4, ""}}) {
        EXPECT_EQ(drop_payload_text(r.data, r.size), r.expected) << r.size;
    }
    struct KindRow {
        const char* path;
        bool image;
    };
    // Only the last extension of the file name counts, in upper or lower case. A dot in a folder
    // name does not count, nor does a name that is nothing but an extension, such as ".png".
    for (const KindRow& r : {KindRow{"/a/b/PIC.PNG", true}, KindRow{"wall.quormat", true}, KindRow{"x.JpEg", true},
                             KindRow{"x.bmp", true}, KindRow{"x.tga", true}, KindRow{"x.jpg", true},
                             KindRow{"car.glb", false}, KindRow{"/a/.png", false}, KindRow{"dir.png/file", false},
                             KindRow{"noext", false}, KindRow{"x.png.txt", false}}) {
        EXPECT_EQ(is_material_or_image_drop(r.path), r.image) << r.path;
    }
}

// Compares the overlay lines letter by letter, so a change in wording, rounding or separators
// shows up here.
TEST_F(ViewportRules, HeadsUpTexts) {
    auto& s = *s_;
    s.features.broadcast_hud.home_code = "IST";
    s.features.broadcast_hud.away_code = "ANK";
    s.features.match_score = {2, 1};
    // The clock drops the fraction: 754.9 seconds are 12 * 60 + 34 whole seconds and show as
    // 12:34, not 12:35.
    s.features.match_clock = 754.9;
    s.features.cage_rebounds = 7;
    struct Row {
        std::uint8_t tpl;
        bool turkish;
        std::string expected;
    };
    // The template picks the layout. Templates 3 and 2 have a line of their own, and 0 gives an
    // empty text.
    for (const Row& r : {Row{3, false, "HALI SAHA 5v5 | IST 2 - 1 ANK | 12:34 | Cage Rebounds: 7"},
                         Row{2, false, "JOV 2027 | IST 2 - 1 ANK | 12:34 | CSM + 3K Crowd"},
                         Row{0, false, ""}}) {
        s.document.current_template = r.tpl;
        s.language = language_of(r.turkish);
        EXPECT_EQ(scoreboard_text(s), r.expected);
    }
    // A demo match that fell behind slow frames says so after its clock.
    s.features.demo_slowed = true;
    for (const Row& r : {Row{3, false, "HALI SAHA 5v5 | IST 2 - 1 ANK | 12:34 (slowed) | Cage Rebounds: 7"},
                         Row{2, false, "JOV 2027 | IST 2 - 1 ANK | 12:34 (slowed) | CSM + 3K Crowd"},
                         Row{2, true, "JOV 2027 | IST 2 - 1 ANK | 12:34 (yavaş) | CSM + 3K Crowd"}}) {
        s.document.current_template = r.tpl;
        s.language = language_of(r.turkish);
        EXPECT_EQ(scoreboard_text(s), r.expected);
    }
    s.features.demo_slowed = false;
    s.language = Language::English;
    s.document.current_template = 2;
    // From here on a live match state exists. Only the beginning of the line is compared, and the
    // clock part is left open.
    s.features.live_match_state = jov::JovMatchState{};
    s.features.live_match_state->clock = 23.0f * 60.0f;
    s.features.live_match_state->phase = static_cast<std::uint8_t>(jov::JovMatchPhase::FirstHalf);
    const std::string open_play = scoreboard_text(s);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the line begins with this text.
    EXPECT_EQ(open_play.rfind("JOV 2027 | IST 2 - 1 ANK | ", 0), 0u) << open_play;
    EXPECT_EQ(open_play.find(" - IST"), std::string::npos);
    // A set piece adds its label and the team that takes it behind the unchanged open play line.
    // Team 1 is the away side, hence ANK.
    s.features.live_match_state->game_mode = static_cast<std::uint8_t>(jov::JovGameMode::Corner);
    s.features.live_match_state->set_piece_team = 1;
    const std::string corner = scoreboard_text(s);
    EXPECT_EQ(corner.substr(0, open_play.size()), open_play);
    EXPECT_EQ(corner.substr(open_play.size()),
              " | " + std::string(jov::jov_game_mode_label(jov::JovGameMode::Corner, false)) + " - ANK");

    struct CamRow {
        std::uint8_t mode;
        const char* name;
    };
    // Mode 9 has no camera of its own and falls back to Chase, the name of mode 0.
    for (const CamRow& r : {CamRow{0, "Chase"}, CamRow{1, "Hood"}, CamRow{2, "Cockpit"}, CamRow{3, "Cinematic"},
                            CamRow{4, "Top-Down"}, CamRow{9, "Chase"}}) {
        EXPECT_EQ(play_camera_name(r.mode), r.name);
    }
    Transform64 t;
    const std::uint64_t car = s.document.scene.spawn("Car", t);
    s.document.scene.get(car)->vehicle = VehicleComponent{};
    // The speed is rounded, unlike the match clock: 87.6 shows as 88.
    s.document.scene.get(car)->vehicle->current_speed_kmh = 87.6f;
    s.document.scene.get(car)->vehicle->health = 64.0f;
    s.services.wanted.stars = 3;
    s.services.missions.score = 1250;
    s.gameplay.play_camera_mode = 3;
    EXPECT_EQ(player_status_text(s), "88 km/h | HP 64% | Stars: 3 | Score: 1250 | Cam: Cinematic (C)");

    EXPECT_EQ(replay_hud_text(0.35f, 0.5f), "INSTANT REPLAY  0.35x  |  50%");
    EXPECT_EQ(gizmo_angle_text(15.0f), "+15.0 deg");
    EXPECT_EQ(gizmo_angle_text(-30.0f), "-30.0 deg");
    EXPECT_EQ(camera_preview_text("Cam A", 60.0f, 0.25f, 1500.0f),
              "CAM PREVIEW: Cam A  |  FOV 60\xC2\xB0  |  Near 0.25m / Far 1500m");
    const std::string long_name(200, 'n');
    // The whole line is cut to 127 bytes, prefix included, so a 200 letter name loses its end and
    // all the camera numbers with it.
    EXPECT_EQ(camera_preview_text(long_name, 60.0f, 0.25f, 1500.0f).size(), 127u);
    // A cut never splits a two-byte letter.
    std::string turkish_name;
    // 80 letters of two bytes make 160 bytes, more than fits. Behind the 13 byte prefix there is
    // room for 57 whole letters, as 13 + 57 * 2 = 127.
    for (int k = 0; k < 80; ++k) turkish_name += "\xC4\x9F";
    const std::string cut = camera_preview_text(turkish_name, 60.0f, 0.25f, 1500.0f);
    EXPECT_LE(cut.size(), 127u);
    EXPECT_EQ(cut.size() % 2, 1u) << "\"CAM PREVIEW: \" is 13 bytes, then whole two-byte letters";
}

// The live area names the web engine that shows the game on the platform: WPE WebKit on Linux.
TEST(ViewportTexts, TheLiveAreaNamesThePlatformsWebEngine) {
    const struct {
        LiveWebEngine engine;
        Language language;
        std::string_view expected;
    } rows[] = {
        {LiveWebEngine::WpeWebKit, Language::English, "WPE WebKit active"},
        {LiveWebEngine::WpeWebKit, Language::Turkish, "WPE WebKit aktif"},
        {LiveWebEngine::MetalWkWebView, Language::English, "Metal WKWebView active"},
        {LiveWebEngine::MetalWkWebView, Language::Turkish, "Metal WKWebView aktif"},
    };
    for (const auto& row : rows) EXPECT_EQ(live_web_engine_status(row.language, row.engine), row.expected);
#if defined(__linux__)
    // The form without an engine argument uses the engine of the host, so its text can be fixed
    // only where the platform is known.
    EXPECT_EQ(host_live_web_engine(), LiveWebEngine::WpeWebKit);
    EXPECT_EQ(live_web_engine_status(Language::English), "WPE WebKit active");
#endif
}

// The routes are checked by index, so their order is part of what the test fixes. Reordering the
// list means changing these lines too.
TEST(ViewportTexts, LiveRoutes) {
    const auto routes = live_routes();
    EXPECT_EQ(routes[0].route, "index.html#menu");
    EXPECT_EQ(routes[1].route, "index.html#career");
    // The team names are left open. The checks hold the fixed start, the away parameter and the
    // last seven characters, "&skip=1", and the absence of spaces shows that the names were
    // encoded.
    EXPECT_EQ(routes[2].route.rfind("index.html#game?home=", 0), 0u);
    EXPECT_NE(routes[2].route.find("&away="), std::string::npos);
    EXPECT_EQ(routes[2].route.substr(routes[2].route.size() - 7), "&skip=1");
    EXPECT_EQ(routes[2].route.find(' '), std::string::npos);
    EXPECT_EQ(routes[3].route, "index.html#game?street=1&venue=turf-court&size=5");
    EXPECT_EQ(routes[4].route, "character-studio.html");
    EXPECT_EQ(routes[5].route, "cppanimedit.html");
    EXPECT_EQ(routes[6].route, "choreoedit.html");
    EXPECT_EQ(routes[7].route, "moment.html");
    EXPECT_EQ(routes[3].turkish, "Hal\xC4\xB1 Saha");
    struct EncRow {
        const char* in;
        const char* out;
    };
    // Letters, digits and the signs - . _ ~ stay as they are, and other bytes become a percent
    // sign with two hex digits. The work is done per byte, so one Turkish letter of two bytes
    // turns into two groups, %C4%9F.
    for (const EncRow& r : {EncRow{"abc-._~Z9", "abc-._~Z9"}, EncRow{"A B", "A%20B"}, EncRow{"\xC4\x9F", "%C4%9F"},
                            EncRow{"a&b=c#", "a%26b%3Dc%23"}, EncRow{"", ""}}) {
        EXPECT_EQ(quor::detail::percent_encode(r.in), r.out);
    }
}

}  // namespace
}  // namespace quor::editor
