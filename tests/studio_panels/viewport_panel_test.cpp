// The viewport window drawn in headless UI frames (display size and fonts, no back end) in edit, play, photo and
// live states, with the mouse fed through the UI's input queue: click and box selection, gizmo drag with undo and
// wheel zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/studio_ui.h"
#include "editor/app/viewport_panel.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/rules/studio_layout.h"
#include "editor/shell/studio_shell.h"
#include "editor/session/web_view.h"
#include "imgui.h"
#include "jov/match/broadcast_stinger.h"
#include "tests/document_setup.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

class ViewportPanel : public HeadlessUiTest {
protected:
    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        state_->services.world_streamer.origin.origin = DVec3{};
        state_->viewport.camera.target = DVec3{0.0, 0.0, 0.0};
        state_->viewport.camera.distance = 20.0f;
        state_->viewport.camera.yaw = 0.0f;
        state_->viewport.camera.pitch = 0.3f;
        state_->viewport.camera.trauma = 0.0f;
        forget_undo_steps(state_->document);
    }
    void TearDown() override {
        state_.reset();
        HeadlessUiTest::TearDown();
    }

    /// The viewport window at `rect_`.
    void draw() override {
        StudioUiContext ctx;
        ctx.state = state_.get();
        ctx.shell = &shell_;
        ctx.scene_width = &width_;
        ctx.scene_height = &height_;
        ctx.frame_time = 1.0f / 60.0f;
        state_->session.web_view = web_view_.get();
        shell_.web_view_visible = false;
        // A menu drawn before the viewport in the same frame, as the menu bar's is, while `menu_open_` holds (and
        // closed in the frame after).
        if (menu_open_ || menu_drawn_) {
            ImGui::SetNextWindowPos(ImVec2(1140.0f, 200.0f));
            ImGui::Begin("Menu host");
            if (menu_open_ && !ImGui::IsPopupOpen("Menu")) ImGui::OpenPopup("Menu");
            if (ImGui::BeginPopup("Menu")) {
                ImGui::TextUnformatted("Item");
                if (!menu_open_) ImGui::CloseCurrentPopup();
                ImGui::EndPopup();
            }
            ImGui::End();
            menu_drawn_ = menu_open_;
        }
        draw_viewport_panel(ctx, rect_);
        if (payload_id_ != nullptr) {
            // A small window whose button carries a drag payload, like the content browser's tiles.
            ImGui::SetNextWindowPos(ImVec2(1140.0f, 60.0f));
            ImGui::SetNextWindowSize(ImVec2(120.0f, 90.0f));
            ImGui::Begin("Source");
            ImGui::Button("Tile", ImVec2(80.0f, 30.0f));
            source_centre_ = Vec2{(ImGui::GetItemRectMin().x + ImGui::GetItemRectMax().x) * 0.5f,
                                  (ImGui::GetItemRectMin().y + ImGui::GetItemRectMax().y) * 0.5f};
            if (ImGui::BeginDragDropSource()) {
                ImGui::SetDragDropPayload(payload_id_, payload_.data(), payload_.size());
                ImGui::EndDragDropSource();
            }
            ImGui::End();
        }
    }
    using HeadlessUiTest::move_to;
    void move_to(Vec2 p) { move_to(ImVec2(p.x, p.y)); }
    /// Screen point of a point near the world origin with the editor camera, in the last frame's image.
    Vec2 screen_of(Vec3 p) {
        const auto at = project_local_point(state_->viewport.camera, state_->services.world_streamer.origin.origin,
                                            last_viewport_image_area(), p);
        EXPECT_TRUE(at.has_value());
        return at.value_or(Vec2{-100.0f, -100.0f});
    }
    std::uint64_t cube_at(double x, double y, double z, const char* name) {
        Transform64 t;
        t.position = DVec3{x, y, z};
        return state_->document.scene.spawn_mesh(name, t, MeshRef{}, MaterialPbr{});
    }
    int vertices_drawn() const {
        int n = 0;
        const ImDrawData* data = ImGui::GetDrawData();
        for (int k = 0; data != nullptr && k < data->CmdListsCount; ++k) n += data->CmdLists[k]->VtxBuffer.Size;
        return n;
    }

    /// Attaches a web view on the backend and starts a real loopback server over a project whose web game
    /// is built into dist/.
    bool attach_live_game(std::unique_ptr<WebViewBackend> backend, const std::string& project_name) {
        web_view_ = std::make_unique<EmbeddedGameViewport>(std::move(backend));
        if (!web_view_->attach(&native_window_)) return false;
        const std::filesystem::path project = panels_home() / project_name;
        std::filesystem::create_directories(project / "dist");
        std::ofstream(project / "dist" / "index.html") << "<html>live game</html>";
        return state_->features.live_server.start_for_project(project, 0);
    }

    /// Drags the source tile onto `to` and lets go.
    void drag_tile_to(Vec2 to) {
        move_to(source_centre_);
        drag(ImVec2(source_centre_.x, source_centre_.y), ImVec2(to.x, to.y));
    }

    std::unique_ptr<EditorState> state_;
    StudioShell shell_;
    const char* payload_id_ = nullptr;
    bool menu_open_ = false;
    bool menu_drawn_ = false;
    std::string payload_;
    Vec2 source_centre_{};
    std::vector<WebViewCall> calls_;
    std::unique_ptr<EmbeddedGameViewport> web_view_;
    int native_window_ = 0;
    std::uint32_t width_ = 0, height_ = 0;
    UiRect rect_{100.0f, 60.0f, 1000.0f, 700.0f};
};

TEST_F(ViewportPanel, ClickSelectsTheEntityUnderTheMouse) {
    const std::uint64_t a = cube_at(-4, 0, 0, "A");
    const std::uint64_t b = cube_at(4, 0, 0, "B");
    frame();
    EXPECT_EQ(last_viewport_image_area().pos.x, rect_.x);
    EXPECT_GT(last_viewport_image_area().pos.y, rect_.y) << "below the title bar";
    for (std::uint64_t id : {b, a}) {
        const Vec3 at = id == a ? Vec3{-4, 0, 0} : Vec3{4, 0, 0};
        move_to(screen_of(at));
        button(0, true);
        button(0, false);
        EXPECT_EQ(state_->document.selected_entity, std::optional<std::uint64_t>(id));
        EXPECT_EQ(state_->document.multi_selection, std::vector<std::uint64_t>{id});
    }
    // A click on the empty sky clears the selection.
    const ViewportArea area = last_viewport_image_area();
    move_to(Vec2{area.pos.x + 30.0f, area.pos.y + 30.0f});
    button(0, true);
    button(0, false);
    EXPECT_FALSE(state_->document.selected_entity.has_value());
}

TEST_F(ViewportPanel, BoxSelectPastTheThresholdSelectsSeveral) {
    const std::uint64_t a = cube_at(-4, 0, 0, "A");
    const std::uint64_t b = cube_at(4, 0, 0, "B");
    frame();
    const ViewportArea area = last_viewport_image_area();
    const Vec2 start{area.pos.x + 20.0f, area.pos.y + 20.0f};
    // 5 px: a click only.
    move_to(start);
    button(0, true);
    move_to(Vec2{start.x + 5.0f, start.y});
    EXPECT_FALSE(state_->viewport.box_select.moved);
    button(0, false);
    EXPECT_TRUE(state_->document.multi_selection.empty());
    // Across the whole image: both cubes, the last one primary, and a toast.
    move_to(start);
    button(0, true);
    for (int k = 1; k <= 4; ++k)
        move_to(Vec2{start.x + (area.size.x - 60.0f) * float(k) / 4.0f, start.y + (area.size.y - 60.0f) * float(k) / 4.0f});
    EXPECT_TRUE(state_->viewport.box_select.moved);
    button(0, false);
    EXPECT_EQ(state_->document.multi_selection, (std::vector<std::uint64_t>{a, b}));
    EXPECT_EQ(state_->document.selected_entity, std::optional<std::uint64_t>(b));
    EXPECT_EQ(state_->services.log.toast_text, "2 entities box-selected");
}

TEST_F(ViewportPanel, GizmoDragMovesFromStartValuesAndOneUndoRestores) {
    const std::uint64_t a = cube_at(0, 0, 0, "A");
    state_->select_single(a);
    state_->viewport.snap_enabled = true;
    state_->viewport.snap_translate = 0.5f;
    frame();
    const Vec2 press = screen_of(Vec3{2.5f, 0.0f, 0.0f});
    move_to(press);
    frame();  // the image counts as hovered from the frame after the mouse came over it
    EXPECT_EQ(state_->viewport.gizmo_drag.hover_handle, std::uint8_t(GizmoHandleKind::AxisX));
    button(0, true);
    ASSERT_TRUE(state_->viewport.gizmo_drag.dragging);
    for (int k = 1; k <= 5; ++k) move_to(Vec2{press.x + 24.0f * float(k), press.y});
    const DVec3 moved = state_->document.scene.get(a)->transform.position;
    EXPECT_GT(moved.x, 2.0);
    EXPECT_EQ(moved.x * 2.0, std::round(moved.x * 2.0)) << "half-metre snapping";
    EXPECT_EQ(moved.y, 0.0);
    EXPECT_EQ(moved.z, 0.0);
    EXPECT_TRUE(unsaved(state_->document));
    button(0, false);
    EXPECT_FALSE(state_->viewport.gizmo_drag.dragging);
    EXPECT_EQ(undo_steps(state_->document), 1u);
    state_->undo();
    EXPECT_EQ(state_->document.scene.get(a)->transform.position, (DVec3{0, 0, 0}));
    frame();
}

TEST_F(ViewportPanel, DropsSpawnMeshesAndApplyTextures) {
    frame();
    const ViewportArea area = last_viewport_image_area();
    const Vec2 centre{area.pos.x + area.size.x * 0.5f, area.pos.y + area.size.y * 0.5f};
    struct Row {
        const char* id;
        std::string data;
        std::size_t entities_after;
        std::string toast;
    };
    const Row rows[] = {
        {"QUOR_BUILTIN_MESH", std::string("c"), 0, ""},                      // one byte: ignored
        {"QUOR_BUILTIN_MESH", std::string("nothing\0", 8), 0, ""},           // unknown mesh: nothing
        {"QUOR_BUILTIN_TEX", std::string("grass\0", 6), 0, ""},              // no target
        {"QUOR_BUILTIN_MESH", std::string("cube\0", 5), 1, "Placed in 3D Scene: Unit Cube"},
        {"QUOR_BUILTIN_TEX", std::string("grass\0", 6), 1, "Applied texture: grass -> Unit Cube"},
    };
    for (const Row& r : rows) {
        payload_id_ = r.id;
        payload_ = r.data;
        state_->services.log.toast_text.clear();
        frame();
        drag_tile_to(centre);
        EXPECT_EQ(state_->document.scene.entities.size(), r.entities_after) << r.id << " " << r.data;
        EXPECT_EQ(state_->services.log.toast_text, r.toast) << r.id << " " << r.data;
    }
    const Entity& cube = state_->document.scene.entities.front();
    EXPECT_EQ(cube.transform.position.y, 0.5) << "standing on the ground";
    EXPECT_EQ(cube.material.texture_id, "grass");
    EXPECT_EQ(state_->document.selected_entity, std::optional<std::uint64_t>(cube.id));
    EXPECT_EQ(undo_steps(state_->document), 2u);
    // An image file (extension in capitals) dropped on the cube selects it before the file is handled.
    state_->select_single(std::nullopt);
    payload_id_ = "QUOR_DISK_ASSET";
    payload_ = std::string("/nonexistent-folder/WALL.PNG") + '\0';
    frame();
    drag_tile_to(centre);
    EXPECT_EQ(state_->document.selected_entity, std::optional<std::uint64_t>(cube.id));
    EXPECT_FALSE(state_->services.log.toast_text.empty()) << "the file's handler answered";
}

TEST_F(ViewportPanel, WheelZoomClampsAndTheTargetSizeFollowsTheWindow) {
    frame();
    const ViewportArea area = last_viewport_image_area();
    move_to(Vec2{area.pos.x + area.size.x * 0.5f, area.pos.y + area.size.y * 0.5f});
    for (int k = 0; k < 40; ++k) frame([](ImGuiIO& io) { io.AddMouseWheelEvent(0.0f, 3.0f); });
    EXPECT_FLOAT_EQ(state_->viewport.camera.distance, 1.5f);
    for (int k = 0; k < 60; ++k) frame([](ImGuiIO& io) { io.AddMouseWheelEvent(0.0f, -5.0f); });
    EXPECT_FLOAT_EQ(state_->viewport.camera.distance, 380.0f);
    EXPECT_EQ(width_, 1000u);
    EXPECT_EQ(height_, static_cast<std::uint32_t>(area.size.y));
    // A window 40 px tall still asks for 64; a 2x display doubles the pixels.
    rect_ = UiRect{100.0f, 60.0f, 500.0f, 40.0f};
    frame();
    EXPECT_EQ(height_, 64u);
    ImGui::GetIO().DisplayFramebufferScale = ImVec2(2.0f, 2.0f);
    rect_ = UiRect{100.0f, 60.0f, 500.0f, 340.0f};
    frame();
    EXPECT_EQ(width_, 1000u);
}

TEST_F(ViewportPanel, DrawsEveryStateInBothLanguages) {
    const std::uint64_t a = cube_at(0, 0, 0, "A");
    Transform64 cam_at;
    cam_at.position = DVec3{0, 3, 12};
    const std::uint64_t cam = state_->document.scene.spawn("Camera", cam_at);
    state_->document.scene.get(cam)->camera = CameraComponent{};
    Transform64 light_at;
    light_at.position = DVec3{3, 6, 0};
    const std::uint64_t spot = state_->document.scene.spawn("Spot", light_at);
    state_->document.scene.get(spot)->point_light = PointLightComponent{};
    state_->document.scene.get(spot)->point_light->is_spot = true;
    state_->document.scene.get(a)->physics = PhysicsBodyComponent{};
    const std::uint64_t player = state_->document.scene.spawn("Car", Transform64{});
    state_->document.scene.get(player)->vehicle = VehicleComponent{};
    const std::uint64_t pursuer = state_->document.scene.spawn("Police", Transform64{});
    state_->document.scene.get(pursuer)->police_pursuit = PolicePursuitComponent{};
    state_->document.scene.get(pursuer)->tag = "QuestNPC";
    state_->features.broadcast_hud.show_lower_third = true;
    state_->toast("Hello");

    for (bool turkish : {false, true}) {
        state_->language = language_of(turkish);
        state_->select_single(a);
        // Edit mode, each gizmo tool, on a football template and elsewhere.
        for (std::uint8_t tpl : {std::uint8_t(0), std::uint8_t(2), std::uint8_t(3)}) {
            state_->document.current_template = tpl;
            for (std::uint8_t op = 0; op < 3; ++op) {
                state_->viewport.gizmo_operation = op;
                frame();
                EXPECT_GT(vertices_drawn(), 200);
            }
        }
        state_->viewport.gizmo_operation = 0;
        state_->document.current_template = 0;
        // Looking through a camera, then that camera losing its camera part.
        state_->viewport.camera_view_entity = cam;
        frame();
        EXPECT_EQ(state_->viewport.camera_view_entity, std::optional<std::uint64_t>(cam));
        // Play mode with the radar, paused, and photo mode.
        state_->document.play_state = 1;
        frame();
        state_->document.play_state = 2;
        frame();
        state_->viewport.photo_mode = true;
        frame();
        state_->viewport.photo_mode = false;
        state_->document.play_state = 0;
        state_->viewport.camera_view_entity.reset();
    }
    state_->viewport.camera_view_entity = a;  // no camera part: the preview ends
    frame();
    EXPECT_FALSE(state_->viewport.camera_view_entity.has_value());
}

TEST_F(ViewportPanel, LiveGameModeReservesTheAreaForTheWebView) {
    ASSERT_TRUE(attach_live_game(std::make_unique<RecordingWebViewBackend>(&calls_), "live-project"));
    frame();
    EXPECT_FALSE(shell_.web_view_visible) << "available but not chosen: the scene stays";
    state_->session.live_view = true;
    struct Row {
        bool turkish;
        bool palette;
        bool menu;
        float width;
        bool visible;
    };
    for (const Row& r : {Row{false, false, false, 1000.0f, true}, Row{true, false, false, 1000.0f, true},
                         Row{false, true, false, 1000.0f, false}, Row{false, false, true, 1000.0f, false},
                         Row{false, false, false, 47.0f, false}}) {
        state_->language = language_of(r.turkish);
        state_->palette.open = r.palette;
        menu_open_ = r.menu;
        rect_.width = r.width;
        frame();
        EXPECT_EQ(shell_.web_view_visible, r.visible) << r.turkish << r.palette << r.menu << r.width;
        EXPECT_EQ(last_viewport_image_area().size.x, 0.0f) << "no scene image in live mode";
    }
    // Photo mode hides the bar but keeps the live game.
    state_->palette.open = false;
    menu_open_ = false;
    rect_.width = 1000.0f;
    state_->viewport.photo_mode = true;
    frame();
    EXPECT_TRUE(shell_.web_view_visible);
    EXPECT_EQ(shell_.web_view_rect.width, 1000.0f);
    state_->features.live_server.stop();
}

TEST_F(ViewportPanel, TheStingerMovesOnlyWhileTheSceneImageShowsAndContinuesWhereItStood) {
    ASSERT_TRUE(attach_live_game(std::make_unique<RecordingWebViewBackend>(&calls_), "stinger-project"));
    jov::BroadcastStingerDirector& stinger = state_->features.broadcast_stinger_director;
    stinger.trigger_cover_then_reveal(0.0f, 0);
    frame();
    frame();
    const float elapsed = stinger.phase_elapsed_sec;
    EXPECT_NEAR(elapsed, 2.0f / 60.0f, 1e-5f);  // one frame time per drawn frame
    // The live game shows: no image, so the stinger keeps its phase and time.
    state_->session.live_view = true;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(stinger.phase_elapsed_sec, elapsed);
    EXPECT_EQ(stinger.phase, static_cast<std::uint8_t>(jov::StingerPhase::Cover));
    // The scene image returns: on from the same time.
    state_->session.live_view = false;
    frame();
    EXPECT_NEAR(stinger.phase_elapsed_sec, elapsed + 1.0f / 60.0f, 1e-5f);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(stinger.phase, static_cast<std::uint8_t>(jov::StingerPhase::Idle));
    state_->features.live_server.stop();
}

// The page the studio draws takes the mouse over its area (in page pixels, a press giving it the keyboard),
// the wheel and, while it holds the keyboard, keys and typed text; its trouble line comes with a reload, and
// its script's alerts and confirms are answered in a box over it.
TEST_F(ViewportPanel, LiveGamePageTakesTheMouseWheelAndKeys) {
    auto backend = std::make_unique<RecordingWebViewBackend>(&calls_, 920.0, true);
    RecordingWebViewBackend* page = backend.get();
    int image = 0;
    page->set_image(&image);
    ASSERT_TRUE(attach_live_game(std::move(backend), "live-page-project"));
    state_->session.live_view = true;
    // The program places the view after each frame.
    const auto placed_frame = [&](const std::function<void(ImGuiIO&)>& input = {}) {
        frame(input);
        const UiRect& r = shell_.web_view_rect;
        web_view_->set_rect_and_visible(r.x, r.y, r.width, r.height, shell_.web_view_visible);
    };
    placed_frame();
    placed_frame();
    ASSERT_TRUE(web_view_->is_visible());
    const UiRect area = shell_.web_view_rect;
    const auto inputs = [&] {
        std::vector<WebViewInput> out;
        for (const WebViewCall& c : calls_)
            if (c.name == "input") out.push_back(c.input);
        return out;
    };

    placed_frame([&](ImGuiIO& io) { io.AddMousePosEvent(area.x + 10.0f, area.y + 10.0f); });
    calls_.clear();
    placed_frame([&](ImGuiIO& io) { io.AddMousePosEvent(area.x + 50.5f, area.y + 40.25f); });
    placed_frame([&](ImGuiIO& io) { io.AddMouseButtonEvent(0, true); });
    placed_frame([&](ImGuiIO& io) { io.AddMouseButtonEvent(0, false); });
    placed_frame([&](ImGuiIO& io) { io.AddMouseWheelEvent(0.0f, 1.0f); });
    std::vector<WebViewInput> got = inputs();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].kind, WebViewInput::Kind::Motion);
    EXPECT_EQ(got[0].x, 50);
    EXPECT_EQ(got[0].y, 40);
    EXPECT_EQ(got[1].kind, WebViewInput::Kind::Button);
    EXPECT_TRUE(got[1].pressed);
    EXPECT_EQ(got[1].button, 1u);
    EXPECT_EQ(got[2].kind, WebViewInput::Kind::Button);
    EXPECT_FALSE(got[2].pressed);
    EXPECT_EQ(got[3].kind, WebViewInput::Kind::Wheel);
    EXPECT_DOUBLE_EQ(got[3].dy, -40.0) << "one notch up scrolls the page up";
    EXPECT_TRUE(web_view_->has_keyboard());

    calls_.clear();
    type("q");
    keys({ImGuiKey_Enter});
    got = inputs();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].keysym, 0x71u);
    EXPECT_TRUE(got[0].pressed);
    EXPECT_FALSE(got[1].pressed);
    EXPECT_EQ(got[2].keysym, 0xFF0Du);
    EXPECT_TRUE(got[2].pressed);
    EXPECT_EQ(got[3].keysym, 0xFF0Du);
    EXPECT_FALSE(got[3].pressed);

    // Outside the page: nothing moves it; after the studio takes the keyboard back, keys stay with it.
    calls_.clear();
    placed_frame([&](ImGuiIO& io) { io.AddMousePosEvent(area.x - 20.0f, area.y + 40.0f); });
    web_view_->return_keyboard_focus_to_host();
    type("x");
    EXPECT_TRUE(inputs().empty());

    // A crashed page: one line and a reload button over the view.
    page->set_trouble(WebViewTrouble::Crashed);
    placed_frame();
    const ImGuiStyle& style = ImGui::GetStyle();
    const float line_width = ImGui::CalcTextSize("The game page's web process crashed.").x;
    const ImVec2 reload(area.x + 10.0f + line_width + style.ItemSpacing.x + style.FramePadding.x + 4.0f,
                        area.y + 6.0f + ImGui::GetFrameHeight() * 0.5f);
    calls_.clear();
    click(reload);
    EXPECT_EQ(std::count_if(calls_.begin(), calls_.end(), [](const WebViewCall& c) { return c.name == "reload"; }), 1);
    page->set_trouble(WebViewTrouble::None);

    // A confirm the page's script waits on: a box in the middle of the view whose second button declines it,
    // then an alert whose one button answers it.
    const auto dialog_button = [&](const std::string& message, const char* first, const char* second) {
        const float width = std::min(420.0f, std::max(area.width - 40.0f, 120.0f));
        const ImVec2 text = ImGui::CalcTextSize(message.c_str(), nullptr, false, width - 24.0f);
        const float height = text.y + ImGui::GetFrameHeight() + 36.0f;
        const ImVec2 box(area.x + (area.width - width) * 0.5f, area.y + (area.height - height) * 0.5f);
        float x = box.x + 12.0f + style.FramePadding.x;
        if (second != nullptr) x += ImGui::CalcTextSize(first).x + 2.0f * style.FramePadding.x + style.ItemSpacing.x;
        return ImVec2(x + 2.0f, box.y + text.y + 24.0f + ImGui::GetFrameHeight() * 0.5f);
    };
    page->set_dialog(WebViewDialog{true, "Leave the match?"});
    placed_frame();
    calls_.clear();
    click(dialog_button("Leave the match?", "Evet", "\xC4\xB0ptal"));
    ASSERT_FALSE(calls_.empty());
    EXPECT_EQ(calls_.back().name, "answer_dialog");
    EXPECT_EQ(calls_.back().text, "Leave the match?");
    EXPECT_FALSE(calls_.back().flag) << "declined";
    page->set_dialog(WebViewDialog{false, "Goal!"});
    placed_frame();
    calls_.clear();
    click(dialog_button("Goal!", "Tamam", nullptr));
    ASSERT_FALSE(calls_.empty());
    EXPECT_EQ(calls_.back().name, "answer_dialog");
    EXPECT_TRUE(calls_.back().flag);
    WebViewDialog left;
    EXPECT_FALSE(web_view_->pending_dialog(&left));
    state_->features.live_server.stop();
}

// The studio's toasts show over the live game's page as over the scene image: drawn after the page, inside its area,
// below the page's trouble line while that shows, and gone once their time is up.
TEST_F(ViewportPanel, ToastsShowOverTheLiveGamePage) {
    auto backend = std::make_unique<RecordingWebViewBackend>(&calls_, 920.0, true);
    RecordingWebViewBackend* page = backend.get();
    int image = 0;
    page->set_image(&image);
    ASSERT_TRUE(attach_live_game(std::move(backend), "toast-project"));
    state_->session.live_view = true;
    const auto placed_frame = [&] {
        frame();
        const UiRect& r = shell_.web_view_rect;
        web_view_->set_rect_and_visible(r.x, r.y, r.width, r.height, shell_.web_view_visible);
    };
    placed_frame();
    ASSERT_TRUE(shell_.web_view_visible);
    // Where the toast's fill lies in the last frame, and whether it was drawn after the page's image.
    struct Found {
        bool drawn = false;
        bool after_page = false;
        float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
    };
    const auto toast_fill = [] {
        Found f;
        for (const ImDrawList* list : ImGui::GetDrawData()->CmdLists) {
            bool page_seen = false;
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                if (cmd.TextureId != nullptr && cmd.TextureId != ImGui::GetIO().Fonts->TexID) page_seen = true;
                for (unsigned k = 0; k < cmd.ElemCount; ++k) {
                    const ImDrawVert& v = list->VtxBuffer[list->IdxBuffer[cmd.IdxOffset + k] + cmd.VtxOffset];
                    if (v.col != IM_COL32(14, 42, 68, 235)) continue;
                    f.drawn = true;
                    f.after_page = page_seen;
                    f.top = std::min(f.top, v.pos.y);
                    f.bottom = std::max(f.bottom, v.pos.y);
                    f.left = std::min(f.left, v.pos.x);
                    f.right = std::max(f.right, v.pos.x);
                }
            }
        }
        return f;
    };
    state_->services.log.toast_time_left = 0.0f;
    placed_frame();
    EXPECT_FALSE(toast_fill().drawn) << "no toast, none drawn";

    state_->toast("Verify: OK");
    placed_frame();
    const UiRect area = shell_.web_view_rect;
    const Found shown = toast_fill();
    ASSERT_TRUE(shown.drawn) << "the toast is not drawn over the live game";
    EXPECT_TRUE(shown.after_page) << "drawn under the page's image";
    EXPECT_GE(shown.left, area.x);
    EXPECT_LE(shown.right, area.x + area.width);
    EXPECT_GE(shown.top, area.y);
    EXPECT_LE(shown.top, area.y + 20.0f) << "along the top edge";

    page->set_trouble(WebViewTrouble::Crashed);
    placed_frame();
    const Found below = toast_fill();
    ASSERT_TRUE(below.drawn);
    EXPECT_GE(below.top, area.y + ImGui::GetFrameHeight() + 12.0f) << "the trouble line stays readable";
    page->set_trouble(WebViewTrouble::None);

    state_->services.log.toast_time_left = 0.0f;
    placed_frame();
    EXPECT_FALSE(toast_fill().drawn) << "its time is up";
    state_->features.live_server.stop();
}

// What is drawn over the scene image stays on it: with the live game's bar above the image, a player's shirt badge
// whose head stands just below the image's top edge is cut at that edge, not drawn over the bar.
TEST_F(ViewportPanel, OverlaysAreClippedToTheImage) {
    ASSERT_TRUE(attach_live_game(std::make_unique<RecordingWebViewBackend>(&calls_), "clip-project"));
    state_->document.current_template = 2;
    const std::uint64_t pitch = cube_at(0, 0, 0, "Pitch");
    state_->document.scene.get(pitch)->tag = "Pitch";
    const std::uint64_t player = cube_at(0, 0, 0, "Player");
    state_->document.scene.get(player)->tag = "HomePlayer";
    state_->viewport.show_player_numbers = true;
    frame();
    const ViewportArea area = last_viewport_image_area();
    ASSERT_GT(area.pos.y, rect_.y + ImGui::GetFrameHeight() + 2.0f) << "the live bar stands above the image";
    // How high above the target the badge's anchor (2.35 above the player's feet) comes 3 px below the image's top.
    double best_y = 0.0;
    float best = 1e9f;
    for (double y = -20.0; y <= 60.0; y += 0.005) {
        const auto at = project_local_point(state_->viewport.camera, DVec3{}, area, Vec3{0.0f, float(y), 0.0f});
        if (at && std::abs(at->y - (area.pos.y + 3.0f)) < best) {
            best = std::abs(at->y - (area.pos.y + 3.0f));
            best_y = y;
        }
    }
    ASSERT_LT(best, 1.0f);
    state_->document.scene.get(player)->transform.position = DVec3{0.0, best_y - 2.35, 0.0};
    frame();
    // The badge's fill (home side) is in commands clipped at the image's top edge.
    int badge_commands = 0;
    for (const ImDrawList* list : ImGui::GetDrawData()->CmdLists) {
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            bool badge = false;
            for (unsigned k = 0; k < cmd.ElemCount && !badge; ++k)
                badge = list->VtxBuffer[list->IdxBuffer[cmd.IdxOffset + k] + cmd.VtxOffset].col == IM_COL32(8, 28, 48, 205);
            if (!badge) continue;
            ++badge_commands;
            EXPECT_GE(cmd.ClipRect.y, area.pos.y - 0.5f) << "the badge is drawn over the bar above the image";
            EXPECT_LE(cmd.ClipRect.w, area.pos.y + area.size.y + 0.5f);
        }
    }
    EXPECT_GT(badge_commands, 0) << "no badge drawn";
    state_->features.live_server.stop();
}

}  // namespace
}  // namespace quor::editor
