// The theme, the top toolbar and the inspector drawn in headless UI frames (display size and fonts, no back end),
// with the mouse and keys fed through the UI's input queue, in every play state and in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <iterator>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "editor/app/dynamic_components_section.h"
#include "editor/app/inspector_panel.h"
#include "editor/app/panel_items.h"
#include "editor/app/studio_theme.h"
#include "editor/app/top_toolbar.h"
#include "editor/editor_state.h"
#include "engine/assets/asset_registry.h"
#include "engine/components/builtin_catalog.h"
#include "editor/rules/inspector_rules.h"
#include "editor/shell/studio_shell.h"
#include "engine/render/particles.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "editor/shell/studio_files.h"
#include "editor/features/football_features.h"
#include "editor/document/studio_document.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/document_setup.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

// Draws the toolbar and the inspector over one editor state and checks that clicks, drags and
// typing reach the document, the viewport settings and the undo history. Each UI frame goes
// through draw(), which records the widgets' rectangles by label and checks the UI library's
// stacks. The click helpers look a label up in the last recorded frame and send the mouse to its
// centre. A test that changes the state directly therefore has to draw a frame before it clicks a
// label that depends on the change.
class ToolbarInspector : public HeadlessUiTest {
protected:
    ToolbarInspector() : HeadlessUiTest(ImVec2(1480.0f, 3200.0f)) {}  // tall enough for every section open at once

    // The base class goes first because the theme is written into the current UI style, which
    // belongs to the UI context. The state is English since most tests find widgets by their
    // English labels.
    void SetUp() override {
        HeadlessUiTest::SetUp();
        apply_deep_sea_glass_theme();
        state_ = english_state_with_empty_scene();
        state_->document.scene.name = "Test Scene";
    }
    // Mirrors SetUp: the state goes first, while the UI is still up.
    void TearDown() override {
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    /// The toolbar under a menu bar, and the inspector window at a fixed place.
    void draw() override {
        // EndMainMenuBar may be called only when BeginMainMenuBar returned true. The empty bar
        // takes its strip at the top, as a real menu would.
        if (ImGui::BeginMainMenuBar()) ImGui::EndMainMenuBar();
        // The null pointer stands where a renderer would go, which is why the PNG button can only
        // report an error in these tests.
        draw_top_toolbar(*state_, shell_, nullptr, 1.0f / 60.0f);
        // In photo mode the inspector is not drawn at all, so tests must not look for its widgets
        // in that mode.
        if (!state_->viewport.photo_mode) {
            // With the default width of 470 the window ends at x = 1470 and y = 3180, inside the
            // 1480 by 3200 display, so widgets anywhere in it can be reached by the mouse.
            ImGui::SetNextWindowPos(ImVec2(1000, 80));
            ImGui::SetNextWindowSize(ImVec2(inspector_width_, 3100));
            ImGui::Begin("Inspector");
            draw_inspector_panel_body(*state_, shell_);
            ImGui::End();
        }
        // Every push has its pop and every window, popup and combo is closed (the UI library's own checks are
        // compiled out of this build).
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        EXPECT_EQ(g.CurrentWindowStack.Size, 1);  // the implicit fallback window
        EXPECT_EQ(g.ColorStack.Size, 0);
        EXPECT_EQ(g.StyleVarStack.Size, 0);
        EXPECT_EQ(g.BeginPopupStack.Size, 0);
        // A window's id stack always holds the window's own id at the bottom, so one entry, not
        // zero, means that each PushID had its PopID.
        EXPECT_EQ(g.CurrentWindow->IDStack.Size, 1);
        // No two recorded widgets share an id.
        EXPECT_TRUE(inspector_items().shared_ids().empty()) << inspector_items().shared_ids().front();
        // The streamed part of a failed expectation is evaluated only on failure, so front() is
        // never called on an empty list, here or in the check above.
        EXPECT_TRUE(toolbar_items().shared_ids().empty()) << toolbar_items().shared_ids().front();
    }
    // A missing label fails the test and sends no click, but the fatal assertion leaves just this
    // helper: the calling test goes on. Button 0 is the left button, 1 the right.
    void click_toolbar(const char* label, int button = 0) {
        ASSERT_TRUE(toolbar_items().has(label)) << label;
        click(centre_of(toolbar_items().rect(label)), button);
    }
    // The label is the visible text of the widget, without any "##" suffix that belongs to its id.
    void click_inspector(const std::string& label) {
        ASSERT_TRUE(inspector_items().has(label)) << label;
        click(centre_of(inspector_items().rect(label)));
    }
    // Spawns at the origin with an identity transform and makes the entity the single selection.
    // It returns the id, by which the tests fetch the entity again after edits and undo steps.
    std::uint64_t select_new(const char* name) {
        const std::uint64_t id = state_->document.scene.spawn(name, Transform64{});
        state_->select_single(id);
        return id;
    }

    // Held by pointer so that a test can swap in a fresh state halfway, as the running player test
    // does for each width.
    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
    // Read by draw() in each frame, so a new width takes effect with the next frame.
    float inspector_width_ = 470.0f;
};

TEST_F(ToolbarInspector, ThemeValuesOnTopOfTheDarkStyle) {
    const ImGuiStyle& st = ImGui::GetStyle();
    struct Scalar {
        float value;
        float expected;
    };
    // Compared exactly: the theme's numbers must arrive in the style unscaled and unrounded.
    const Scalar scalars[] = {{st.WindowRounding, 8},   {st.WindowBorderSize, 1}, {st.ChildRounding, 6},
                              {st.PopupRounding, 7},    {st.FramePadding.x, 8},   {st.FramePadding.y, 4.5f},
                              {st.FrameRounding, 5},    {st.FrameBorderSize, 0.5f}, {st.ItemSpacing.x, 8},
                              {st.ItemSpacing.y, 6},    {st.GrabRounding, 5},     {st.TabRounding, 6}};
    for (const Scalar& s : scalars) EXPECT_EQ(s.value, s.expected);
    struct Colour {
        ImGuiCol slot;
        ImVec4 rgba;
    };
    // A sample of the slots, not the whole palette. The slot's number is added to a failure, since
    // the comparison itself shows only one channel's value.
    const Colour colours[] = {
        {ImGuiCol_Text, {0.91f, 0.945f, 0.985f, 1}},     {ImGuiCol_WindowBg, {0.045f, 0.068f, 0.115f, 0.98f}},
        {ImGuiCol_CheckMark, {0.22f, 0.82f, 1, 1}},       {ImGuiCol_Button, {0.11f, 0.185f, 0.31f, 0.92f}},
        {ImGuiCol_TabActive, {0.15f, 0.36f, 0.58f, 1}},   {ImGuiCol_TitleBgActive, {0.065f, 0.105f, 0.18f, 1}},
        {ImGuiCol_Border, {0.2f, 0.34f, 0.52f, 0.38f}},   {ImGuiCol_HeaderActive, {0.22f, 0.52f, 0.78f, 1}},
    };
    for (const Colour& c : colours) {
        const ImVec4& v = st.Colors[c.slot];
        EXPECT_EQ(v.x, c.rgba.x) << c.slot;
        EXPECT_EQ(v.y, c.rgba.y) << c.slot;
        EXPECT_EQ(v.z, c.rgba.z) << c.slot;
        EXPECT_EQ(v.w, c.rgba.w) << c.slot;
    }
    // A slot the theme leaves alone keeps the dark style's value.
    ImGuiStyle dark;
    // Fills a separate style object, so the style under test stays as the theme left it.
    ImGui::StyleColorsDark(&dark);
    EXPECT_EQ(st.Colors[ImGuiCol_MenuBarBg].x, dark.Colors[ImGuiCol_MenuBarBg].x);
    EXPECT_EQ(st.ScrollbarSize, dark.ScrollbarSize);
}

// The labels tell the states apart: 0 is stopped and offers Play, 1 is running and offers Pause,
// Step and Stop, 2 is paused and offers Resume, Step and Stop.
TEST_F(ToolbarInspector, ToolbarControlsByPlayStateAndLanguage) {
    struct Case {
        std::uint8_t play_state;
        bool turkish;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // The hidden lists matter as much as the shown ones: a toolbar that drew all buttons at once
    // would pass the shown lists alone.
    const Case cases[] = {
        {0, false, {"▶ Play", "Save", "+ New Project", "Open JOV", "PNG", "W Move", "World (X)"}, {"■ Stop", "▶ Resume"}},
        {0, true, {"▶ Oynat", "Kaydet", "+ Yeni Proje", "JOV Aç"}, {"■ Durdur"}},
        {1, false, {"❚❚ Pause", "⏭ Step", "■ Stop"}, {"▶ Play", "▶ Resume"}},
        {2, false, {"▶ Resume", "⏭ Step", "■ Stop"}, {"▶ Play", "❚❚ Pause"}},
        {2, true, {"▶ Devam", "⏭ +1 Kare", "■ Durdur"}, {"▶ Oynat"}},
    };
    // With an entity selected the inspector has widgets too, so the checks in draw() cover both
    // panels in each case.
    select_new("Box");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.play_state) + (c.turkish ? " tr" : " en"));
        // Sets the state directly instead of clicking Play, so each case stands alone and the
        // order of the cases does not matter.
        state_->document.play_state = c.play_state;
        state_->language = language_of(c.turkish);
        frame();
        for (const char* label : c.shown) EXPECT_TRUE(toolbar_items().has(label)) << label;
        for (const char* label : c.hidden) EXPECT_FALSE(toolbar_items().has(label)) << label;
    }
}

// One long chain in which each click relies on the label the previous one left behind. The click
// helpers draw frames themselves, so the toolbar already shows the new label when the next line
// looks for it.
TEST_F(ToolbarInspector, ToolbarClicksDriveTheEditorState) {
    frame();
    click_toolbar("E Rot");
    EXPECT_EQ(state_->viewport.gizmo_operation, 1);
    click_toolbar("World (X)");
    EXPECT_EQ(state_->viewport.gizmo_space, 1);
    EXPECT_TRUE(toolbar_items().has("Local (X)"));

    state_->viewport.snap_enabled = true;
    state_->viewport.snap_translate = 0.5f;
    // The snap settings were changed directly, so the toolbar must be drawn once before "Snap
    // 0.5m" can be found.
    frame();
    click_toolbar("Snap 0.5m", 1);  // right click: the step
    EXPECT_EQ(state_->viewport.snap_translate, 1.0f);
    EXPECT_TRUE(state_->viewport.snap_enabled);
    // The label carries the step, so the button is now found under its new text: 0.5 became 1.0,
    // and this right click makes it 2.0.
    click_toolbar("Snap 1.0m", 1);
    EXPECT_EQ(state_->viewport.snap_translate, 2.0f);
    click_toolbar("Snap 2.0m");  // left click: off
    EXPECT_FALSE(state_->viewport.snap_enabled);
    EXPECT_TRUE(toolbar_items().has("Snap OFF"));

    // Walks the play state through 0, 1, 2, 1 and back to 0. Stop comes last because it is offered
    // only while the scene runs or is paused.
    click_toolbar("▶ Play");
    EXPECT_EQ(state_->document.play_state, 1);
    click_toolbar("❚❚ Pause");
    EXPECT_EQ(state_->document.play_state, 2);
    click_toolbar("▶ Resume");
    EXPECT_EQ(state_->document.play_state, 1);
    click_toolbar("■ Stop");
    EXPECT_EQ(state_->document.play_state, 0);

    // The capture without a renderer reports the error by toast.
    click_toolbar("PNG");
    EXPECT_EQ(state_->services.log.toast_text, "PNG error: no renderer");
}

TEST_F(ToolbarInspector, SceneSwitcherTemplateRowGoesThroughTheGuard) {
    // The unsaved mark is what makes the guard step in, so it has to be set before the row is
    // clicked.
    set_unsaved(state_->document, true);
    frame();
    click_toolbar("SceneSwitch");
    // The switcher was opened by the click before; a further frame lets its rows be drawn and
    // recorded.
    frame();
    // Built from the same label function as the template's name elsewhere, so a renamed template
    // does not break the test.
    const std::string row = "Template: " + std::string(template_label(ProjectTemplate::FootballStadium, false));
    click_toolbar(row.c_str());
    // The request is only parked in the guard: the action and its template wait there until the
    // user has answered.
    EXPECT_EQ(shell_.guard.pending_action, PendingDirtyAction::LoadTemplate);
    EXPECT_EQ(shell_.guard.pending_template, ProjectTemplate::FootballStadium);
    EXPECT_TRUE(state_->modals.show_unsaved_guard);  // the scene is modified: the guard asks first
}

TEST_F(ToolbarInspector, NoSelectionAndAVanishedSelection) {
    frame();
    EXPECT_TRUE(inspector_items().all().empty());
    // The scene is empty here, so no id can match. The frame must survive the stale selection and
    // clear it.
    state_->document.selected_entity = 4242;  // names no entity
    frame();
    EXPECT_FALSE(state_->document.selected_entity.has_value());
}

TEST_F(ToolbarInspector, PositionDragMovesTheEntityAndOneUndoRestoresIt) {
    const std::uint64_t id = select_new("Mover");
    // Three different values, so that a mix-up of the axes would show.
    state_->document.scene.get(id)->transform.position = DVec3{1.0, 2.0, 3.0};
    // Drawn twice so that the rectangle read below comes from a layout that has settled.
    frame();
    frame();
    const UiRect field = inspector_items().rect("Position");
    ASSERT_GT(field.width, 0.0f);
    // The recorded rectangle spans the whole row of x, y and z; a tenth of the way across lies in
    // the x field.
    const ImVec2 x_part(field.x + field.width * 0.1f, field.y + field.height * 0.5f);
    // Taken before the drag and compared as a difference, so steps left by the setup do not count.
    const std::size_t undo_before = undo_steps(state_->document);
    // Moves 40 pixels to the right over 8 steps. The value changes along the way, yet the undo
    // history may grow by one step only.
    drag(x_part, ImVec2(x_part.x + 40.0f, x_part.y), 8);
    const DVec3 moved = state_->document.scene.get(id)->transform.position;
    // Asks only for a larger x, so the test does not depend on the drag speed of the field.
    EXPECT_GT(moved.x, 1.0);
    EXPECT_EQ(moved.y, 2.0);
    EXPECT_EQ(moved.z, 3.0);
    EXPECT_TRUE(unsaved(state_->document));
    EXPECT_EQ(undo_steps(state_->document), undo_before + 1) << "one snapshot for the whole drag";
    state_->undo();
    EXPECT_EQ(state_->document.scene.get(id)->transform.position, (DVec3{1.0, 2.0, 3.0}));
}

TEST_F(ToolbarInspector, RenameThroughTheNameFieldAndAnEmptiedNameKeepsTheOld) {
    const std::uint64_t id = select_new("Alpha");
    frame();
    click_inspector("EntName");
    // Confirms that the click gave the field the keyboard; without it the keys below would go
    // nowhere.
    EXPECT_TRUE(ImGui::GetIO().WantTextInput);
    keys({ImGuiMod_Ctrl, ImGuiKey_A});
    keys({ImGuiKey_Backspace});
    EXPECT_EQ(state_->document.scene.get(id)->name, "Alpha") << "an emptied field changes nothing";
    // The field still has the focus and is empty, so the typed text becomes the whole name. It
    // reaches the entity without Enter.
    type("Keeper");
    EXPECT_EQ(state_->document.scene.get(id)->name, "Keeper");
    EXPECT_TRUE(unsaved(state_->document));
    // Six letters were typed, and a single undo takes all of them back.
    state_->undo();
    EXPECT_EQ(state_->document.scene.get(id)->name, "Alpha");

    // The tag field clears the tag when emptied.
    frame();
    click_inspector("Tag");
    keys({ImGuiMod_Ctrl, ImGuiKey_A});
    keys({ImGuiKey_Backspace});
    EXPECT_EQ(state_->document.scene.get(id)->tag, "");
}

TEST_F(ToolbarInspector, BatchLineDeleteLabelAndToggleVisibility) {
    Scene& scene = state_->document.scene;
    const std::uint64_t a = scene.spawn("A", Transform64{});
    const std::uint64_t b = scene.spawn("B", Transform64{});
    const std::uint64_t c = scene.spawn("C", Transform64{});
    state_->select_single(a);
    frame();
    EXPECT_TRUE(inspector_items().has("Delete"));
    state_->toggle_multi_select(b);
    state_->toggle_multi_select(c);
    // Three, because select_single already put the first entity into the multi-selection and the
    // two toggles added the others.
    ASSERT_EQ(state_->document.multi_selection.size(), 3u);
    frame();
    EXPECT_TRUE(inspector_items().has("Delete (3)"));
    // One click acts on the whole selection, not just on the entity shown in the panel.
    click_inspector("Toggle Vis");
    EXPECT_FALSE(scene.get(a)->visible);
    EXPECT_FALSE(scene.get(b)->visible);
    EXPECT_FALSE(scene.get(c)->visible);
    click_inspector("Toggle Vis");
    EXPECT_TRUE(scene.get(b)->visible);
}

// The two buttons follow different rules at this size: for a scale of 0.1 the added box gets a
// half extent of 0.05, half the scale, and Fit Bounds then sets 0.1.
TEST_F(ToolbarInspector, StaticBoxThenFitBounds) {
    const std::uint64_t id = select_new("Small");
    state_->document.scene.get(id)->transform.scale = Vec3{0.1f, 0.1f, 0.1f};
    frame();
    click_inspector("+ Add Static Box");
    ASSERT_TRUE(state_->document.scene.get(id)->physics.has_value());
    // 0.05 is the result of a calculation, so it is compared with the small tolerance of
    // EXPECT_FLOAT_EQ.
    EXPECT_FLOAT_EQ(state_->document.scene.get(id)->physics->half_extents.x, 0.05f);
    EXPECT_TRUE(unsaved(state_->document));
    click_inspector("Fit Bounds");
    EXPECT_EQ(state_->document.scene.get(id)->physics->half_extents.x, 0.1f);
    EXPECT_EQ(state_->document.scene.get(id)->physics->half_extents.z, 0.1f);
}

TEST_F(ToolbarInspector, ParticlePresetChoiceIsOneUndoStep) {
    const std::uint64_t id = select_new("Torch");
    frame();
    click_inspector("3D Particle VFX Emitter");  // opens the closed section
    click_inspector("+ Add 3D Particle Emitter");
    ASSERT_TRUE(state_->document.scene.get(id)->particle_emitter.has_value());
    // A colour set by hand, so the undo has to bring back exactly this value and not the
    // component's default.
    state_->document.scene.get(id)->particle_emitter->color_start = {0.1f, 0.2f, 0.3f, 0.4f};
    frame();
    // Counted before the list is opened, so the one step allowed covers both opening the list and
    // picking a row.
    const std::size_t undo_before = undo_steps(state_->document);
    click_inspector("VFX Preset");
    // The rows of the opened list have to be drawn once before one of them can be clicked.
    frame();
    click_inspector("Smoke Plume");
    EXPECT_EQ(state_->document.scene.get(id)->particle_emitter->color_start, (Rgba{0.58f, 0.62f, 0.68f, 0.52f}));
    EXPECT_EQ(undo_steps(state_->document), undo_before + 1);
    state_->undo();
    EXPECT_EQ(state_->document.scene.get(id)->particle_emitter->color_start, (Rgba{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(ToolbarInspector, RemovingAPilotedCameraEndsThePilotView) {
    const std::uint64_t id = select_new("Cam");
    frame();
    click_inspector("Scene Camera");
    click_inspector("+ Add Scene Camera");
    ASSERT_TRUE(state_->document.scene.get(id)->camera.has_value());
    frame();
    click_inspector("Pilot Camera");
    // The pilot view is stored as the entity's id, apart from the camera component itself.
    EXPECT_EQ(state_->viewport.camera_view_entity, id);
    EXPECT_TRUE(inspector_items().has("Exit Pilot View"));
    click_inspector("Remove Camera");
    EXPECT_FALSE(state_->document.scene.get(id)->camera.has_value());
    // Removing the component does not touch the viewport by itself, so the id must be cleared as
    // well, or the view would go on following an entity without a camera.
    EXPECT_FALSE(state_->viewport.camera_view_entity.has_value());
}

// Fifteen entities, five modes and two languages make 150 combinations of two frames each. Most of
// the checking happens in draw(), which tests the stacks and the widget ids in all 300 frames.
TEST_F(ToolbarInspector, EveryKindOfEntityInEveryStateAndLanguage) {
    Scene& scene = state_->document.scene;
    std::vector<std::uint64_t> ids;
    // Fills the spawned entity in place and keeps its id. The order of the calls matters, because
    // ids[1] and ids[9] are used below as the mesh and the gate.
    const auto add = [&](const char* name, const std::function<void(Entity&)>& fill) {
        const std::uint64_t id = scene.spawn(name, Transform64{});
        fill(*scene.get(id));
        ids.push_back(id);
    };
    add("Empty", [](Entity&) {});
    add("Mesh", [](Entity& e) { e.mesh = MeshRef{}; e.physics = PhysicsBodyComponent{}; });
    add("Sphere body", [](Entity& e) { e.physics = PhysicsBodyComponent{}; e.physics->shape = ColliderKind::Sphere; });
    add("Capsule body", [](Entity& e) { e.physics = PhysicsBodyComponent{}; e.physics->shape = ColliderKind::CapsuleY; });
    add("Light", [](Entity& e) { e.point_light = PointLightComponent{}; e.point_light->is_spot = true; });
    add("Camera", [](Entity& e) { e.camera = CameraComponent{}; e.camera->follow_player = true; });
    add("VFX", [](Entity& e) { e.particle_emitter = ParticleEmitterComponent{}; });
    add("Trigger", [](Entity& e) { e.trigger_volume = TriggerVolumeComponent{}; e.trigger_volume->kind = TriggerVolumeKind(9); });
    add("Guard", [](Entity& e) { e.ai_brain = AiBrainComponent{}; e.behavior = BehaviorComponent{}; });
    add("Gate", [](Entity& e) { e.joint = PhysicsJointComponent{}; e.destructible = DestructibleComponent{}; e.destructible->fractured = true; });
    add("Beacon", [](Entity& e) { e.audio_emitter = AudioEmitterComponent{}; e.audio_emitter->preset_index = 200; });
    add("Loot", [](Entity& e) { e.pickup = PickupComponent{}; e.pickup->item_id = "unknown"; });
    add("Player", [](Entity& e) { e.animation = AnimationPlayerComponent{}; e.animator = AnimatorStateMachineComponent{}; });
    // insert returns the key under which the registry keeps the mesh, and the mesh reference below
    // needs that key to find the rig.
    const std::string rig = state_->services.assets.insert(make_humanoid_demo());
    add("Everything", [&](Entity& e) {  // every part at once: no two widgets of the window may share an id
        e.mesh = MeshRef{MeshKind::Imported, rig};
        e.physics = PhysicsBodyComponent{};
        e.animation = AnimationPlayerComponent{};
        e.animator = AnimatorStateMachineComponent{};
        e.behavior = BehaviorComponent{};
        e.point_light = PointLightComponent{};
        e.trigger_volume = TriggerVolumeComponent{};
        e.destructible = DestructibleComponent{};
        e.pickup = PickupComponent{};
        e.ai_brain = AiBrainComponent{};
        e.joint = PhysicsJointComponent{};
        e.camera = CameraComponent{};
        e.audio_emitter = AudioEmitterComponent{};
        e.particle_emitter = ParticleEmitterComponent{};
    });
    const std::uint64_t child = scene.spawn("Child", Transform64{});
    // The parent is the "Mesh" entity, so the panel is also drawn for an entity that has a parent.
    scene.set_parent(child, ids[1]);
    ids.push_back(child);

    struct Mode {
        std::uint8_t play_state;
        bool photo;
        bool live;
    };
    // The last two modes are photo mode while stopped and the live view while running; the first
    // three are the plain play states.
    const Mode modes[] = {{0, false, false}, {1, false, false}, {2, false, false}, {0, true, false}, {1, false, true}};
    // Open the sections that start closed once (they stay open for every entity), so that each one's widgets are
    // drawn below.
    state_->select_single(ids[0]);
    frame();
    for (std::size_t i = 0; i < inspector_section_headers().size(); ++i) {
        // Sections that start open are left alone, since a click would close them.
        if (inspector_section_headers()[i].open != SectionOpen::No) continue;
        const std::string title = inspector_section_title(i, Language::English);
        // Cuts the title at "##", where the UI library starts the hidden id: "Title##id" is
        // clicked as "Title". Without "##", find returns npos and the whole title is kept.
        click_inspector(title.substr(0, title.find("##")));
    }
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        for (const std::uint64_t id : ids) {
            state_->select_single(id);
            for (const Mode& m : modes) {
                SCOPED_TRACE(scene.get(id)->name + " state " + std::to_string(m.play_state) + (m.photo ? " photo" : "") +
                             (m.live ? " live" : "") + (turkish ? " tr" : " en"));
                state_->document.play_state = m.play_state;
                state_->viewport.photo_mode = m.photo;
                state_->session.live_view = m.live;
                // The first frame meets the new mode or entity with the layout of the one before;
                // the second has settled. Both must keep the stacks balanced.
                frame();
                frame();
                // Checked in all modes: the capture button stays on the toolbar even in photo
                // mode.
                EXPECT_TRUE(toolbar_items().has("PNG"));
                if (!m.photo) {
                    EXPECT_TRUE(inspector_items().has("EntName"));
                    EXPECT_TRUE(inspector_items().has(turkish ? "Sil" : "Delete"));
                }
            }
        }
    }
    // Back to the plain editing mode, since the loop ended with the live view on and the scene
    // running.
    state_->document.play_state = 0;
    state_->viewport.photo_mode = false;
    state_->session.live_view = false;
    // A fractured prop offers the restore button, which shows a hidden prop again.
    const std::uint64_t gate = ids[9];
    // Hidden first, so that the restore has a visible effect; the gate was already marked as
    // fractured when it was added.
    scene.get(gate)->visible = false;
    state_->select_single(gate);
    state_->language = Language::English;
    frame();
    click_inspector("Restore Fractured Prop");
    EXPECT_TRUE(scene.get(gate)->visible);
    EXPECT_FALSE(scene.get(gate)->destructible->fractured);
    // Redraws the panel so that the button's absence is judged by the restored state.
    frame();
    EXPECT_FALSE(inspector_items().has("Restore Fractured Prop"));
}

// Walks the component table rather than a list of labels, so a field added to the table is checked
// without a change to the loop.
TEST_F(ToolbarInspector, EveryRowTheFieldTableDescribesIsDrawnUnderItsLabelInBothLanguages) {
    Scene& scene = state_->document.scene;
    const std::string rig = state_->services.assets.insert(make_humanoid_demo());
    const std::uint64_t id = select_new("Everything");
    Entity& e = *scene.get(id);
    e.mesh = MeshRef{MeshKind::Imported, rig};
    e.physics = PhysicsBodyComponent{};  // a box: the sphere and capsule rows stay hidden
    e.animation = AnimationPlayerComponent{};
    e.animator = AnimatorStateMachineComponent{};
    e.behavior = BehaviorComponent{};
    e.point_light = PointLightComponent{};
    e.point_light->is_spot = true;
    e.trigger_volume = TriggerVolumeComponent{};
    e.destructible = DestructibleComponent{};
    e.pickup = PickupComponent{};
    e.ai_brain = AiBrainComponent{};
    e.joint = PhysicsJointComponent{};  // a spring: its three rows show
    e.camera = CameraComponent{};
    e.camera->follow_player = true;
    e.audio_emitter = AudioEmitterComponent{};
    e.particle_emitter = ParticleEmitterComponent{};
    frame();
    for (std::size_t i = 0; i < inspector_section_headers().size(); ++i) {
        // As in the test above, only sections that start closed are clicked, as a click on an open
        // one would hide its rows.
        if (inspector_section_headers()[i].open != SectionOpen::No) continue;
        const std::string title = inspector_section_title(i, Language::English);
        click_inspector(title.substr(0, title.find("##")));
    }
    // Entries are the component id, a slash and the field name. Any other described row must be
    // drawn, which is why the spot light and the camera's follow flag are switched on above.
    const std::set<std::string> hidden = {"quor.Physics/radius", "quor.Physics/half_height"};
    for (const bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        frame();
        frame();
        std::size_t drawn = 0;
        for (const BuiltinComponentInfo& info : kBuiltinComponents) {
            const ComponentTypeDesc* type = component_registry()->find(info.id);
            // Skips component types the entity does not have, as they have no section with rows to
            // find.
            if (!type->binding->has(*scene.get(id))) continue;
            for (std::size_t i = 0; i < type->fields.size(); ++i) {
                // The editor hints run parallel to the fields: entry i describes field i, so both
                // lists must keep the same order and length.
                const FieldEditorHint& hint = type->binding->editors[i];
                if (hint.widget == FieldWidget::None || hidden.count(std::string(info.id) + "/" + type->fields[i].name)) continue;
                // A hint without a Turkish label falls back to the English one, and the panel is
                // expected to do the same.
                const char* label = turkish && hint.label_tr ? hint.label_tr : hint.label_en;
                EXPECT_TRUE(inspector_items().has(label)) << info.id << "." << type->fields[i].name << " " << label;
                // Counts the rows the table describes, whether or not the label was found, so a
                // missing label does not also upset the total.
                ++drawn;
            }
        }
        // Guards against a silent loss: a field whose hint became None would simply be skipped by
        // the loop, and only this total would notice. It has to be updated when a described row is
        // added or removed.
        EXPECT_EQ(drawn, 75u);
    }
}

}  // namespace
}  // namespace quor::editor

namespace quor::editor {
namespace {

TEST_F(ToolbarInspector, APositionBeyondSinglePrecisionKeepsItsFractionUntilThePositionChanges) {
    const std::uint64_t id = select_new("Far");
    // Near 1e9 neighbouring floats are 64 apart, and near 2e9 they are 128 apart, so a trip
    // through single precision would lose the .25 and the .75. A double holds both exactly.
    const DVec3 far{1e9 + 0.25, 0.5, -2e9 - 0.75};
    state_->document.scene.get(id)->transform.position = far;
    frame();
    frame();
    // A scale drag leaves the position alone.
    const UiRect scale = inspector_items().rect("Scale");
    const ImVec2 at(scale.x + scale.width * 0.1f, scale.y + scale.height * 0.5f);
    // 36 pixels to the right over 6 steps, starting in the x part of the row as in the position
    // test.
    drag(at, ImVec2(at.x + 36.0f, at.y), 6);
    EXPECT_GT(state_->document.scene.get(id)->transform.scale.x, 1.0f);
    // Exact equality on purpose: a panel that wrote its float copy of the position back during
    // another field's edit would fail here.
    EXPECT_EQ(state_->document.scene.get(id)->transform.position, far);
    // "Reset Transform" restores rotation and scale and keeps the position, fraction and all.
    click_inspector("Reset Transform");
    EXPECT_EQ(state_->document.scene.get(id)->transform.scale.x, 1.0f);
    EXPECT_EQ(state_->document.scene.get(id)->transform.position, far);
}

TEST_F(ToolbarInspector, MaterialAndPartEditsMarkTheSceneModifiedInOneUndoStep) {
    const std::uint64_t id = select_new("Lamp");
    // Starts low, so that a click in the middle of the slider is sure to raise it.
    state_->document.scene.get(id)->material.metallic = 0.1f;
    state_->document.scene.get(id)->point_light = PointLightComponent{};
    frame();
    click_inspector("Dynamic Point Light");
    struct Case {
        const char* slider;
        // Reads the value through the id each time, so it also holds after an undo.
        std::function<float()> value;
        float before;
    };
    const Case cases[] = {
        {"Metallic", [&] { return state_->document.scene.get(id)->material.metallic; }, 0.1f},
        {"Intensity", [&] { return state_->document.scene.get(id)->point_light->intensity; }, 14.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        // Cleared for each case, so the mark seen afterwards comes from this edit and not from the
        // one before.
        set_unsaved(state_->document, false);
        const std::size_t undo_before = undo_steps(state_->document);
        const UiRect r = inspector_items().rect(c.slider);
        click(ImVec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f));  // the slider jumps to the click
        EXPECT_GT(c.value(), c.before);
        EXPECT_TRUE(unsaved(state_->document));
        EXPECT_EQ(undo_steps(state_->document), undo_before + 1);
        state_->undo();
        EXPECT_EQ(c.value(), c.before) << "the snapshot holds the value before the click";
        // Shows the undone value in the panel before the next slider is clicked.
        frame();
    }
}

TEST_F(ToolbarInspector, FlagAndCountRowsAreOneUndoStepEach) {
    const std::uint64_t id = select_new("Crate");
    Scene& scene = state_->document.scene;
    scene.get(id)->point_light = PointLightComponent{};
    scene.get(id)->destructible = DestructibleComponent{};
    frame();
    for (const char* section : {"Dynamic Point Light", "Destructible"}) {
        const auto& all = inspector_items().all();
        // Matches the start of the label, so a header whose recorded text goes on after the
        // section's name is found too. The list is fetched anew in each pass because the click
        // draws further frames.
        const auto it = std::find_if(all.begin(), all.end(), [&](const auto& item) { return item.first.find(section) == 0; });
        ASSERT_NE(it, all.end()) << section;
        click(centre_of(it->second));
    }
    struct Case {
        const char* label;
        // 0.05 hits the check box at the left end of the item, and 0.5 the middle of the slider.
        float at;  // where across the item (widget and label) the click lands
        // Flags and counts share one type this way: a set flag reads as 1.0.
        std::function<double()> value;
        double before;
    };
    const Case cases[] = {
        {"Police Strobe", 0.05f, [&] { return double(scene.get(id)->point_light->police_strobe); }, 0.0},
        {"Directional SpotLight", 0.05f, [&] { return double(scene.get(id)->point_light->is_spot); }, 0.0},
        {"Shard Count", 0.5f, [&] { return double(scene.get(id)->destructible->shard_count); }, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        set_unsaved(state_->document, false);
        const std::size_t undo_before = undo_steps(state_->document);
        ASSERT_TRUE(inspector_items().has(c.label));
        const UiRect r = inspector_items().rect(c.label);
        click(ImVec2(r.x + r.width * c.at, r.y + r.height * 0.5f));
        EXPECT_NE(c.value(), c.before);  // the flag flips; the slider jumps to the click
        EXPECT_TRUE(unsaved(state_->document));
        EXPECT_EQ(undo_steps(state_->document), undo_before + 1);
        state_->undo();
        EXPECT_EQ(c.value(), c.before) << "the snapshot holds the value before the click";
        frame();
    }
}

TEST_F(ToolbarInspector, SkeletalSectionOnlyForARiggedMeshAndItsPlayer) {
    const std::string key = state_->services.assets.insert(make_humanoid_demo());
    const MeshAsset* rig = state_->services.assets.get(key);
    ASSERT_NE(rig, nullptr);
    // A precondition for the rest: without bones the mesh would not count as rigged and the
    // section would rightly be missing.
    ASSERT_FALSE(rig->skeleton.bones.empty());
    const std::uint64_t plain = select_new("Crate");
    state_->document.scene.get(plain)->mesh = MeshRef{};  // the built-in cube: no bones
    frame();
    // For an entity without bones the whole section is missing, header included, not just its
    // button.
    EXPECT_FALSE(inspector_items().has("GPU Skeletal Animation"));

    const std::uint64_t id = select_new("Striker");
    state_->document.scene.get(id)->mesh = MeshRef{MeshKind::Imported, key};
    frame();
    ASSERT_TRUE(inspector_items().has("GPU Skeletal Animation"));
    click_inspector("+ Enable Animation Player");
    ASSERT_TRUE(state_->document.scene.get(id)->animation.has_value());
    // Compares the whole component, so the button must add the same player that
    // default_animation_player() gives.
    EXPECT_EQ(*state_->document.scene.get(id)->animation, default_animation_player());

    // The animator section adds its part and keeps the player that exists.
    state_->document.scene.get(id)->animation->speed = 2.0f;
    frame();
    click_inspector("Animator State Machine");
    click_inspector("+ Add Animator State Machine");
    ASSERT_TRUE(state_->document.scene.get(id)->animator.has_value());
    // The speed set by hand marks the existing player: had the button put a new default one in its
    // place, the mark would be gone.
    EXPECT_EQ(state_->document.scene.get(id)->animation->speed, 2.0f);
}

// A player the demo match runs and animates, in inspectors as wide as the studio's window sizes give: its values
// change every frame, and the rows stay where they are (no label moves above its field and back as a number grows
// a digit or the animator switches clips), so a press and release on "Component Types…" across frames of the
// running match opens the type editor.
TEST_F(ToolbarInspector, ThePanelStandsStillUnderARunningPlayerAndAClickLandsOnWhatWasUnderThePointer) {
    for (const float width : {270.0f, 310.0f, 350.0f, 390.0f, 430.0f}) {
        SCOPED_TRACE(width);
        inspector_width_ = width;
        // A fresh state for each width, so each run starts the match from the beginning. The
        // reference s is taken afterwards, as the old state is destroyed here.
        state_ = english_state_with_empty_scene();
        EditorState& s = *state_;
        s.load_template(ProjectTemplate::FootballStadium);
        std::uint64_t player = 0;
        for (const Entity& e : s.document.scene.entities)
            if (e.tag == "HomePlayer" && e.animation) {
                // Takes the first animated home player. Zero stands for "none found" and is ruled
                // out below.
                player = e.id;
                break;
            }
        ASSERT_NE(player, 0u);
        s.select_single(player);
        frame();
        ASSERT_TRUE(last_dynamic_components_layout().count("types_button"));
        // The button's height on the screen before the match has run is the place it must keep. It
        // lies below the changing rows, so a row that wrapped above it would push it down.
        const float rest = last_dynamic_components_layout().at("types_button").y;
        // Frames of the studio's edit loop: the demo match moves the player and its animator switches its clip.
        std::set<float> places;
        std::set<std::string> clips;
        const Vec3 first_rotation = s.document.scene.get(player)->transform.euler_degrees();
        bool moved = false;
        for (int i = 0; i < 240; ++i) {
            // The editor moves on first and the panel is drawn afterwards, so each recorded place
            // belongs to the values just computed.
            s.run_frame(EditorFrameInput{});
            frame();
            places.insert(last_dynamic_components_layout().at("types_button").y);
            const Entity& e = *s.document.scene.get(player);
            moved = moved || e.transform.euler_degrees().y != first_rotation.y;
            clips.insert(e.animation->active_clip);
        }
        // Without movement the panel would stand still for a trivial reason and the check below
        // would prove nothing.
        ASSERT_TRUE(moved) << "the match did not move the player";
        EXPECT_EQ(places, std::set<float>{rest}) << clips.size() << " clips played";

        // The button under the pointer at the press is the one under it at the release, the match running between.
        ASSERT_FALSE(s.dock.show_component_types);
        // The centre is taken once and used for the press and the release; the pointer does not
        // follow the button.
        const ImVec2 at_button = centre_of(last_dynamic_components_layout().at("types_button"));
        move_to(at_button);
        s.run_frame(EditorFrameInput{});
        button(0, true);
        // The match goes on between press and release. The UI library counts a click only if the
        // release lands on the widget that was pressed, so a button that shifted away would not
        // open the editor.
        s.run_frame(EditorFrameInput{});
        button(0, false);
        frame();
        EXPECT_TRUE(s.dock.show_component_types);
    }
}

// A value typed into a floodlight's Intensity (Ctrl+click, type, Enter) while a goal's celebration strobes the light
// is the user's: one undo step and the unsaved mark, in the file a save writes, and on the light once the
// celebration has ended.
TEST_F(ToolbarInspector, AnIntensityTypedWhileAGoalsCelebrationStrobesTheLightIsTheUsers) {
    EditorState& s = *state_;
    s.load_template(ProjectTemplate::FootballStadium);
    // With the demo match off, the celebration started below is the one the test waits for.
    s.features.match_demo_enabled = false;
    // Finds the light by name for the setup; afterwards the test goes by id and fetches the entity
    // anew each time.
    const auto tower = [&s]() -> Entity* {
        for (Entity& e : s.document.scene.entities)
            if (e.name == "Floodlight Tower 1") return &e;
        return nullptr;
    };
    ASSERT_NE(tower(), nullptr);
    ASSERT_TRUE(tower()->point_light.has_value());
    const std::uint64_t id = tower()->id;
    s.select_single(id);
    frame();
    click_inspector("Dynamic Point Light");
    // Advances the editor by a thirtieth of a second without drawing the UI, so the test decides
    // where the strobe falls between the user's actions.
    const auto studio_frame = [&s] { s.run_frame(testing::frame_of(1.0f / 30.0f)); };
    s.trigger_goal_celebration(true, nullptr, true);  // the bridge's "GOAL! Home (+1)"
    // Three frames are a tenth of a second, enough for the celebration to be under way; the
    // assertion below checks that it has not ended.
    for (int i = 0; i < 3; ++i) studio_frame();
    ASSERT_GT(s.features.celebration_time_left, 0.0f);
    // Cleared after the celebration has begun, so the mark and the undo step seen later can only
    // come from the typed value.
    set_unsaved(s.document, false);
    const std::size_t steps_before = undo_steps(s.document);

    ASSERT_TRUE(inspector_items().has("Intensity"));
    const ImVec2 at_field = centre_of(inspector_items().rect("Intensity"));
    // Ctrl is held when the button goes down, because Ctrl+click turns a slider or drag field into
    // a text field. The pointer arrives a frame before the press, so the field is already hovered.
    frame([&](ImGuiIO& io) {
        io.AddKeyEvent(ImGuiMod_Ctrl, true);
        io.AddMousePosEvent(at_field.x, at_field.y);
    });
    frame([](ImGuiIO& io) { io.AddMouseButtonEvent(0, true); });
    // The celebration keeps writing to the light between press and release, which must not take
    // the field away from the user.
    studio_frame();
    frame([](ImGuiIO& io) {
        io.AddMouseButtonEvent(0, false);
        io.AddKeyEvent(ImGuiMod_Ctrl, false);
    });
    studio_frame();  // the strobe runs while the user types
    type("55");
    studio_frame();
    // Enter commits the text. The editor has moved on once more since the typing, so the value has
    // to win over a strobe that is still fresh.
    keys({ImGuiKey_Enter});
    frame();
    EXPECT_EQ(s.document.scene.get(id)->point_light->intensity, 55.0f);
    EXPECT_TRUE(unsaved(s.document));
    // The strobe's own changes must leave no steps in the history: the typed value accounts for
    // the single new one.
    EXPECT_EQ(undo_steps(s.document), steps_before + 1);

    const std::filesystem::path folder = fresh_temp_folder("quor-typed-during-goal");
    ASSERT_FALSE(folder.empty());
    // Saved before the loop below runs the celebration out, so the file must get the typed value
    // and not one the strobe is using or has set aside.
    ASSERT_TRUE(save_project_file(s, folder / "stadium.quorscene", &shell_));
    // The cap keeps a celebration that never ends from hanging the test: 400 frames of a thirtieth
    // are a little over 13 seconds.
    for (int i = 0; i < 400 && s.features.celebration_time_left > 0.0f; ++i) studio_frame();
    ASSERT_EQ(s.features.celebration_time_left, 0.0f);
    // Ten more frames, so that a value put back shortly after the end would still be caught.
    for (int i = 0; i < 10; ++i) studio_frame();
    EXPECT_EQ(s.document.scene.get(id)->point_light->intensity, 55.0f) << "the celebration's end put its value back";

    std::ifstream in(folder / "stadium.quorscene", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads the file back through the scene's own parser instead of searching the text, so the
    // check does not depend on how numbers are written.
    const std::optional<Scene> saved = Scene::from_json(text);
    ASSERT_TRUE(saved.has_value());
    const Entity* kept = saved->get(id);
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(kept->point_light.has_value());
    EXPECT_EQ(kept->point_light->intensity, 55.0f) << "the save wrote the value the celebration found";
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quor::editor
