// The studio's operations that take the renderer, against the real WebGPU renderer drawing offscreen
// on the software driver.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/services/renderer_link.h"
#include "engine/world/scene_templates.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"
#include "platform/webgpu/webgpu.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"
#include "quor_source_dir.h"

namespace quor::editor {
namespace {

// Draws small offscreen frames and compares the pixels read back, byte for byte. All tests share
// one GPU context, while each makes its own renderers and editor state. The recurring pattern is
// to draw once so the renderer holds the old data, change the state through a RendererLink and
// draw again. A second renderer that has seen only the final state then gives the picture to
// match, so stale data in the first one shows as a difference.
class EditorWithRenderer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        context_ = new gpu::Context();
        std::string error;
        // The error is only stored here; SetUp asserts on the context and prints it for each test.
        if (!context_->create(gpu::ContextSettings{}, &error)) setup_error_ = error;
    }
    static void TearDownTestSuite() {
        // Renderers are built on this context's device and queue, so they must be gone by now; the
        // tests hold them in local pointers.
        delete context_;
        context_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(context_->valid()) << "no WebGPU device: " << setup_error_; }

    static std::unique_ptr<WgpuRenderer> make_renderer() {
        auto r = std::make_unique<WgpuRenderer>(context_->device(), context_->queue(),
                                                static_cast<std::uint32_t>(WGPUTextureFormat_BGRA8Unorm),
                                                std::filesystem::path(QUOR_SOURCE_DIR) / "shaders", 96, 96);
        // EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_TRUE(r->is_valid());
        // A read-back on a loaded machine may wait far past the studio's deadline; that deadline is not checked here.
        r->set_readback_timeout(std::chrono::minutes(10));
        return r;
    }
    // The link holds plain pointers into the renderer, so it must not be used after the renderer
    // is destroyed.
    static RendererLink link_of(WgpuRenderer& r) { return RendererLink{&r, &r, &r.particle_system}; }

    static std::vector<std::uint8_t> draw(WgpuRenderer& r, const EditorState& state) {
        r.render_scene(state.document.scene, state.services.assets, state.active_render_camera(), state.services.world_streamer.origin.origin,
                       std::nullopt, ShadingMode::Pbr, nullptr);
        std::vector<std::uint8_t> rgba;
        std::uint32_t w = 0;
        std::uint32_t h = 0;
        std::string error;
        EXPECT_TRUE(r.read_viewport_rgba(rgba, w, h, &error)) << error;
        return rgba;
    }

    static inline gpu::Context* context_ = nullptr;
    static inline std::string setup_error_;
};

// A blank scene looked at from high above, so the road fills the view.
void road_view(EditorState& state) {
    // The order matters: clearing before the load would leave the template's entities in the
    // scene, and the camera is set last so that the load cannot change it.
    state.load_template(ProjectTemplate::BlankSandbox);
    state.document.scene.clear();
    state.viewport.camera.target = DVec3{0.0, 0.0, 0.0};
    state.viewport.camera.distance = 260.0f;
    state.viewport.camera.pitch = 1.4f;
    state.viewport.camera.yaw = 0.0f;
}

TEST_F(EditorWithRenderer, NewRoadReplacesTheDrawnMesh) {
    EditorState state;
    road_view(state);
    auto renderer = make_renderer();
    const RendererLink link = link_of(*renderer);
    state.spawn_spline_road(false, &link);
    // This draw is needed even apart from its pixels: it makes the renderer take in the first
    // road, without which there would be no old mesh to replace.
    const std::vector<std::uint8_t> coastal = draw(*renderer, state);
    state.spawn_spline_road(true, &link);
    const std::vector<std::uint8_t> oval = draw(*renderer, state);
    EXPECT_NE(coastal, oval) << "the road entities show the new geometry at once";
    // What a renderer that never saw the old road draws.
    auto fresh = make_renderer();
    // The inequality above would also hold for a mix of old and new geometry; equality with a
    // fresh renderer rules that out.
    EXPECT_EQ(draw(*fresh, state), oval);
}

TEST_F(EditorWithRenderer, TemplateLoadRebuildsTheTerrainOnTheDevice) {
    EditorState state;
    auto renderer = make_renderer();
    const RendererLink link = link_of(*renderer);
    draw(*renderer, state);  // uploads the basin of the first load
    // Other parameters than those of the first load, so terrain kept from the earlier upload would
    // differ from what the fresh renderer draws.
    state.services.terrain_params.height = 10.0f;
    state.services.terrain_params.seed = 7;
    state.load_template(ProjectTemplate::OpenWorldCity, &link);
    const std::vector<std::uint8_t> shown = draw(*renderer, state);
    auto fresh = make_renderer();
    EXPECT_EQ(draw(*fresh, state), shown);
}

TEST_F(EditorWithRenderer, GoalSparksAreDrawnAndFlashesDecay) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    auto renderer = make_renderer();
    const RendererLink link = link_of(*renderer);
    state.trigger_goal_celebration(true, &link, true);
    // The sparks are in the renderer's own particle system right after the call, before any frame
    // is run or drawn.
    EXPECT_FALSE(renderer->particle_system.particles.empty());
    draw(*renderer, state);
    // The statistic is read after a draw, so it shows that particles reached the picture and were
    // not merely stored.
    EXPECT_GT(renderer->stats.vfx_quads, 0u);

    renderer->damage_flash = 1.0f;
    renderer->boost_flash = 0.1f;
    state.run_frame(testing::frame_of(0.05f), &link);
    // One frame of 0.05 s takes off 0.125, a rate of 2.5 per second.
    EXPECT_FLOAT_EQ(renderer->damage_flash, 0.875f);
    // Starting from only 0.1, the value has to stop at exactly 0 and not run below it.
    EXPECT_EQ(renderer->boost_flash, 0.0f);
    // The cast matches the precision of the renderer's field, so an exact comparison works.
    EXPECT_EQ(renderer->time_seconds, static_cast<float>(state.services.editor_clock));
}

TEST_F(EditorWithRenderer, PreferencesCarryTheRendererSwitches) {
    const std::filesystem::path file = testing::test_home() / "Documents" / "QuorGameStudio" / "studio_prefs.json";
    // A file left in the shared test home could otherwise be loaded in place of the one saved
    // here.
    std::filesystem::remove(file);
    auto first = make_renderer();
    first->ssao_enabled = false;
    first->dof_enabled = true;
    first->god_rays_enabled = false;
    first->bloom_strength = 0.9f;
    first->color_grade = 2;
    {
        // The saving state ends with this block, so the file is all that links the two halves of
        // the test.
        EditorState state;
        ASSERT_TRUE(state.save_studio_prefs(first.get()));
    }
    // A new renderer, so the values set on the first can reach it only through the load.
    auto second = make_renderer();
    EditorState state;
    ASSERT_TRUE(state.load_studio_prefs(second.get()));
    EXPECT_FALSE(second->ssao_enabled);
    EXPECT_TRUE(second->dof_enabled);
    EXPECT_FALSE(second->god_rays_enabled);
    EXPECT_FLOAT_EQ(second->bloom_strength, 0.9f);
    EXPECT_EQ(second->color_grade, 2);
    std::filesystem::remove(file);
}

TEST_F(EditorWithRenderer, PinnedCameraIsWhatGetsDrawn) {
    EditorState state;
    road_view(state);
    // No link is passed, as no renderer exists yet; the one made below first meets the finished
    // road.
    state.spawn_spline_road(true);
    // A scene camera low over the road, then the editor camera back up high.
    state.viewport.camera.distance = 30.0f;
    state.viewport.camera.pitch = 0.3f;
    // The new camera takes its pose from the editor camera of this moment, so the low view has to
    // be set before the call and the high one restored after it.
    const std::uint64_t pinned = state.spawn_scene_camera();
    state.viewport.camera.distance = 260.0f;
    state.viewport.camera.pitch = 1.4f;
    auto renderer = make_renderer();
    const std::vector<std::uint8_t> editor_view = draw(*renderer, state);
    // Only the pinned id changes between the two draws, so any difference in the pixels comes from
    // the choice of camera.
    state.viewport.camera_view_entity = pinned;
    const std::vector<std::uint8_t> pinned_view = draw(*renderer, state);
    EXPECT_NE(editor_view, pinned_view);
    // The id stays pinned and only the component is switched off, so the fallback must be decided
    // when the camera is looked up for a draw.
    state.document.scene.get(pinned)->camera->enabled = false;
    EXPECT_EQ(draw(*renderer, state), editor_view) << "a disabled pinned camera falls back to the editor camera";
}

}  // namespace
}  // namespace quor::editor
