// The Pro Tools tab drawn in headless UI frames over a real editor state: both languages, the scan that indexes the
// scene by itself in the first frame, a hit row that selects its entity, the preset buttons and the momentum chart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/rules/pro_tools_rules.h"
#include "engine/core/input_map.h"
#include "engine/scene/spatial_hash.h"
#include "imgui.h"
#include "jov/match/match_analytics.h"
#include "tests/studio_panels/dock_tab_fixture.h"

namespace quor::editor {
namespace {

// Draws the tab through the dock fixture's draw_tab hook, over a scene that each test fills with
// crates.
class ProToolsTab : public DockTabPanelTest {
protected:
    void SetUp() override {
        DockTabPanelTest::SetUp();
        // The grid starts empty, so whatever it holds later was indexed by the tab. With the
        // camera target at the origin, a crate spawned at x lies exactly x away from it.
        state_->services.spatial_grid = SpatialHashGrid{};
        state_->viewport.camera.target = DVec3{0.0, 0.0, 0.0};
    }
    void draw_tab(ToolsDockContext& ctx) override { draw_pro_tools_tab(ctx); }
    // Returns the entity's id, which names its hit row and is compared with the selection.
    std::uint64_t spawn_at(double x) {
        Transform64 at;
        at.position = DVec3{x, 0.0, 0.0};
        return state_->document.scene.spawn("Crate", at);
    }
};

TEST_F(ProToolsTab, DrawsInBothLanguagesAndWrapsInANarrowDock) {
    spawn_at(4.0);
    // The chart is drawn only when there are samples, so two are put in, one positive and one
    // negative.
    state_->features.tactics_sim.analytics.momentum = {{0.0, 0.5f}, {0.0, -0.3f}};
    for (const float width : {1400.0f, 720.0f}) {
        window_width_ = width;
        for (const Language language : {Language::English, Language::Turkish}) {
            state_->language = language;
            frame();
            // The checks read the second frame, after the new width or language has already been
            // drawn once.
            frame();
            SCOPED_TRACE(std::to_string(width) + (language == Language::Turkish ? " Turkish" : " English"));
            // These names are the same in both languages; the texts checked after them are looked
            // up for the language being drawn.
            for (const char* label : {"WASD Standard", "ESDF Pro", "Deadzone", "Invert Y", "Scan R (m)", "scan_tag",
                                      "momentum_chart", "upgrade:0", "upgrade:3"})
                EXPECT_TRUE(drawn(label)) << label;
            for (const ProToolsText key : {ProToolsText::ExportJson, ProToolsText::RebuildIndex, ProToolsText::RollLoot,
                                           ProToolsText::CaptureSnapshot, ProToolsText::DiffLive})
                EXPECT_TRUE(drawn(std::string(pro_tools_text(key, language))));
            EXPECT_TRUE(drawn(std::string(jov::jov_tactical_preset_label(3, is_turkish(language)))));
            EXPECT_TRUE(drawn(std::string(is_turkish(language) ? architecture_props()[2].turkish : architecture_props()[2].english)));
            // Run for both widths, so a row that fits at 1400 but doesn't wrap at 720 fails here.
            expect_items_inside_and_apart(tools_dock_items().all(), width);
        }
    }
}

TEST_F(ProToolsTab, TheFirstFrameIndexesTheSceneAndARowSelects) {
    // Only the id of the nearer crate is kept: the row pressed later has to select this one and
    // not the crate at 6.
    const std::uint64_t near = spawn_at(3.0);
    spawn_at(6.0);
    frame();
    // No test code fills the grid, so a count of 2 after a single frame can only come from the
    // tab's drawing.
    EXPECT_EQ(state_->services.spatial_grid.stats().indexed, 2u) << "indexed by the tab itself";
    frame();
    const std::string row = "hit:" + std::to_string(near);
    press(row);
    // Fatal on failure, because the next line dereferences the selection.
    ASSERT_TRUE(state_->document.selected_entity);
    EXPECT_EQ(*state_->document.selected_entity, near);

    press("ESDF Pro");
    EXPECT_EQ(state_->services.input_map.preset, InputPreset::EsdfPro);
    EXPECT_EQ(state_->services.log.toast_text, "InputMap -> ESDF Pro");
    // This test adds no momentum samples, the opposite case to the test above.
    EXPECT_FALSE(drawn("momentum_chart")) << "no samples, no chart";

    // The shop and the comparison act in the frame of the press.
    state_->gameplay.economy.credits = 150;
    press("upgrade:0");
    EXPECT_EQ(state_->gameplay.economy.tiers[0], 1);
    // The purchase must reach the player's health as well as the tier count.
    EXPECT_FLOAT_EQ(state_->gameplay.player_health.max_shield, 80.0f);
    // Pressed before any capture on purpose: without a baseline the comparison only answers with a
    // hint. The capture that follows then fills scene_diff.
    press(std::string(pro_tools_text(ProToolsText::DiffLive, Language::English)));
    EXPECT_EQ(state_->services.log.toast_text, "Capture a baseline snapshot first.");
    press(std::string(pro_tools_text(ProToolsText::CaptureSnapshot, Language::English)));
    EXPECT_TRUE(state_->document.scene_diff);
}

}  // namespace
}  // namespace quor::editor
