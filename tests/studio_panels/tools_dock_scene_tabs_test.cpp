// The Studio Tools dock's scene tabs in headless UI frames: the world map, lighting and the HUD stage.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "imgui.h"
#include "tests/studio_panels/tools_dock_fixture.h"

namespace quor::editor {
namespace {

// Clicks and drags on the world map, the lighting presets and the HUD stage, then checks the scene
// values they change. Each of these edits is also measured by the number of undo steps it adds,
// except the map's camera moves, which are checked only on the viewport. Positions for the mouse
// are computed from item rectangles of an already drawn frame.
TEST_F(ToolsDock, WorldMapClickMovesTheCameraTarget) {
    open_tab(ToolTab::WorldMap);
    const UiRect map = tools_dock_items().rect("world_map");
    struct Case {
        float u, v;
        double x, z;
        const char* toast;
    };
    // The map's centre is the world's origin and its top left corner is (-600, -600). Both cases
    // fit (u - 0.5) * 1200: 0.5 gives 0 and 0.0 gives -600.
    for (const Case c : {Case{0.5f, 0.5f, 0.0, 0.0, "Camera teleported to (0, 0)"},
                         Case{0.0f, 0.0f, -600.0, -600.0, "Camera teleported to (-600, -600)"}}) {
        click(ImVec2(map.x + map.width * c.u, map.y + map.height * c.v));
        EXPECT_NEAR(state_->viewport.camera.target.x, c.x, 1e-6);
        // The map sets only x and z; the target's height is 2 wherever the click lands.
        EXPECT_DOUBLE_EQ(state_->viewport.camera.target.y, 2.0);
        EXPECT_NEAR(state_->viewport.camera.target.z, c.z, 1e-6);
        EXPECT_EQ(state_->services.log.toast_text, c.toast);
    }
    // A weather button applies its preset, which the scene's file holds: one undo step, the scene unsaved.
    const std::size_t undo = undo_steps(state_->document);
    press("Neon Rain");
    EXPECT_EQ(state_->document.scene.environment.weather, WeatherKind::NeonRain);
    // The preset brings its own hour along with the weather, and both changes share the single
    // undo step.
    EXPECT_FLOAT_EQ(state_->document.scene.environment.time_of_day_hours, 22.4f);
    EXPECT_EQ(undo_steps(state_->document), undo + 1);
    EXPECT_TRUE(unsaved(state_->document));
}

TEST_F(ToolsDock, LightingPresetsAndTheResetPushUndoSteps) {
    open_tab(ToolTab::LightingSky);
    EnvironmentSettings& env = state_->document.scene.environment;
    // A copy, while env refers to the live settings. It is what the undo is compared with.
    const EnvironmentSettings before = env;
    const std::size_t undo = undo_steps(state_->document);
    press("Studio Neutral Clay");
    EXPECT_EQ(env.weather, WeatherKind::ClearDay);
    EXPECT_TRUE(env.custom_atmosphere_override);
    EXPECT_FLOAT_EQ(env.time_of_day_hours, 11.5f);
    EXPECT_EQ(state_->services.log.toast_text, "Applied lighting preset: Studio Neutral Clay");
    press("Studio Neutral Clay");
    // The second press changed nothing and records nothing: one undo brings back the start.
    EXPECT_EQ(undo_steps(state_->document), undo + 1);
    state_->undo();
    EXPECT_EQ(state_->document.scene.environment, before);
    frame();
    env.auto_day_night_cycle = true;
    press("Reset Procedural Sky");
    // Compares the whole struct with a default one, so a single field left over from the preset or
    // the cycle switch would show.
    EXPECT_EQ(state_->document.scene.environment, EnvironmentSettings{});
    EXPECT_EQ(state_->services.log.toast_text, "Reset atmosphere to default procedural sky");
}

TEST_F(ToolsDock, HudStageMovesWithFivePercentSnapAndResizes) {
    open_tab(ToolTab::HudCanvas);
    press("+ Bar");
    frame();
    HudCanvasLayout& canvas = state_->document.scene.hud_canvas;
    ASSERT_EQ(canvas.widgets.size(), 1u);
    // The widget is followed by its id and looked up again after each drag, so no pointer into the
    // vector has to outlive an edit.
    const std::uint32_t id = canvas.widgets[0].id;
    EXPECT_EQ(state_->viewport.hud_selected_widget, id);
    EXPECT_FLOAT_EQ(canvas.widgets[0].norm_x, 0.08f);
    EXPECT_FLOAT_EQ(canvas.widgets[0].norm_y, 0.12f);
    const std::size_t undo = undo_steps(state_->document);
    ASSERT_TRUE(tools_dock_items().has("move:Health Bar"));
    const UiRect move = tools_dock_items().rect("move:Health Bar");
    // The drag starts a little inside the corner, so it takes hold of the widget's body.
    const ImVec2 from(move.x + 6.0f, move.y + 6.0f);
    drag(from, ImVec2(from.x + 97.0f, from.y + 41.0f), 5);
    frame();
    const HudWidget* w = canvas.find_widget(id);
    ASSERT_NE(w, nullptr);
    // Snapped to multiples of 0.05 per axis after the release.
    EXPECT_NEAR(w->norm_x * 20.0f, std::round(w->norm_x * 20.0f), 1e-4);
    // The start position would fail this check: 0.12 * 20 is 2.4, not a whole number. Passing it
    // means the widget was snapped, and the checks below that it moved forward.
    EXPECT_NEAR(w->norm_y * 20.0f, std::round(w->norm_y * 20.0f), 1e-4);
    EXPECT_GT(w->norm_x, 0.08f);
    EXPECT_GT(w->norm_y, 0.12f);
    // However many frames the drag lasts, it counts as one undo step.
    EXPECT_EQ(undo_steps(state_->document), undo + 1);
    EXPECT_TRUE(unsaved(state_->document));
    // The grip grows the widget by the movement over the stage scale, never past its limits.
    const UiRect grip = tools_dock_items().rect("resize:Health Bar");
    const float width_before = w->width_px;
    // The vertical pull of 4000 pixels is far more than the limit allows, so the height must stop
    // at exactly 540, while the width just grows.
    drag(centre_of(grip), ImVec2(centre_of(grip).x + 40.0f, centre_of(grip).y + 4000.0f), 4);
    w = canvas.find_widget(id);
    ASSERT_NE(w, nullptr);
    EXPECT_GT(w->width_px, width_before);
    EXPECT_FLOAT_EQ(w->height_px, 540.0f);
    EXPECT_EQ(undo_steps(state_->document), undo + 2);
    // Delete in the inspector clears the selection.
    frame();
    press("Delete Widget");
    EXPECT_TRUE(canvas.widgets.empty());
    // Widget id 0 stands for no selection.
    EXPECT_EQ(state_->viewport.hud_selected_widget, 0u);
}

}  // namespace
}  // namespace quor::editor
