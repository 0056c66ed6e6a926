// The Tactics & NavGrid tab drawn in headless UI frames over a real editor state: both languages, the agent editor
// that appears for a selected agent and its goal drag, the bake, the supply crate and the item buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/renderer_link.h"
#include "editor/rules/tactics_nav_rules.h"
#include "engine/gameplay/inventory.h"
#include "engine/render/render_settings.h"
#include "imgui.h"
#include "tests/studio_panels/dock_tab_fixture.h"

namespace quor::editor {
namespace {

// Draws the tactics and navigation tab in UI frames over an editor state and checks what is drawn
// and what each control changes. A test prepares state_, draws frames, and then finds controls by
// their labels in the items the tab recorded while drawing. Presses and drags act on those
// recorded places, so a control must have been drawn before it can be used. Texts that depend on
// the language are looked up through the same table and key for the language the state holds at
// that moment.
class TacticsNavTab : public DockTabPanelTest {
protected:
    TacticsNavTab() : DockTabPanelTest(2400.0f) {}

    void draw_tab(ToolsDockContext& ctx) override { draw_tactics_and_nav_tab(ctx); }
    std::string text(TacticsNavText key) const { return std::string(tactics_nav_text(key, state_->language)); }
    // Writes the selection straight into the document and returns the id, so a test can look the
    // entity up again after the tab has changed it.
    std::uint64_t select_new_entity() {
        Transform64 at;
        at.position = DVec3{2.0, 0.0, 3.0};
        const std::uint64_t id = state_->document.scene.spawn("Runner", at);
        state_->document.selected_entity = id;
        return id;
    }
};

TEST_F(TacticsNavTab, DrawsInBothLanguagesWithTheAgentEditorOnlyForAnAgent) {
    const std::uint64_t id = select_new_entity();
    // The crate is granted before the first frame because the "use:" buttons checked below come
    // from the inventory's items.
    grant_supply_crate(state_->services, state_->gameplay, state_->language);
    for (const Language language : {Language::English, Language::Turkish}) {
        state_->language = language;
        // The press at the end of the English pass adds an agent. Without this reset the Turkish
        // pass would start with "Goal X" already drawn and fail.
        state_->document.scene.get(id)->nav_agent.reset();
        frame();
        frame();
        for (const TacticsNavText key : {TacticsNavText::LiveMatch, TacticsNavText::VarOverlay, TacticsNavText::FreshSubs,
                                         TacticsNavText::Heatmap, TacticsNavText::PlayerNumbers, TacticsNavText::MotionTrails,
                                         TacticsNavText::Commentary, TacticsNavText::Bake, TacticsNavText::DynamicWeather,
                                         TacticsNavText::StartQuest, TacticsNavText::AddAgent, TacticsNavText::SupplyCrate})
            EXPECT_TRUE(drawn(text(key))) << text(key);
        // These labels are plain literals checked in both passes, so they must read the same in
        // English and Turkish.
        for (const char* label : {"Home Formation", "Away Mentality", "Kickoff Reset", "Penalty (11m)", "Corner Cross",
                                  "Export Match Log JSON", "heat_panel", "+ Scatter 100 3D Trees", "+ Stadium Arch",
                                  "Level Stamp Brush", "QUORNET1 Delta Test", "use:repair_kit", "use:nitro_cell"})
            EXPECT_TRUE(drawn(label)) << label;
        EXPECT_FALSE(drawn("Goal X"));
        press(text(TacticsNavText::AddAgent));
        frame();
        EXPECT_TRUE(drawn("Goal X"));
        EXPECT_TRUE(drawn("Speed"));
    }
}

// In a narrow dock the long rows wrap, so every control stays inside the window.
TEST_F(TacticsNavTab, LongRowsWrapInsideANarrowDock) {
    window_width_ = 900.0f;
    select_new_entity();
    grant_supply_crate(state_->services, state_->gameplay, state_->language);
    // Adds the agent by a direct call, so its rows are part of the very first narrow frame.
    add_nav_agent_and_route(state_->document, state_->services, state_->viewport, state_->language);
    for (const Language language : {Language::English, Language::Turkish}) {
        state_->language = language;
        frame();
        frame();
        // Makes sure the agent's rows are there; otherwise the layout check below could pass
        // without having looked at them.
        ASSERT_TRUE(drawn("Goal X"));
        SCOPED_TRACE(language == Language::Turkish ? "Turkish" : "English");
        expect_items_inside_and_apart(tools_dock_items().all(), window_width_);
    }
}

TEST_F(TacticsNavTab, DraggingTheGoalRoutesTheAgentAgain) {
    const std::uint64_t id = select_new_entity();
    frame();
    frame();
    press(text(TacticsNavText::Bake));
    ASSERT_TRUE(state_->services.nav_grid.baked());
    press(text(TacticsNavText::AddAgent));
    frame();
    // The agent is held by reference and changes with the drag, so the old goal and the old end of
    // the path are copied first.
    const NavAgentComponent& agent = *state_->document.scene.get(id)->nav_agent;
    const DVec3 goal = agent.goal;
    const DVec3 end = agent.path.back();
    const ImVec2 from = centre_of(tools_dock_items().rect("Goal X"));
    drag(from, ImVec2(from.x - 40.0f, from.y), 4);  // 0.5 m a pixel: 20 m back along x
    EXPECT_NEAR(agent.goal.x, goal.x - 20.0, 1.0);
    // The height of z in the table is not touched by the drag, yet the expected value is the old z
    // rounded to single precision: the goal passes through floats when x is edited.
    EXPECT_EQ(agent.goal.z, static_cast<double>(static_cast<float>(goal.z)));
    ASSERT_FALSE(agent.path.empty());
    // Half of the 20 m drag is enough here, so the path need not end exactly on the goal.
    EXPECT_LT(agent.path.back().x, end.x - 10.0) << "the route follows the new goal";
}

TEST_F(TacticsNavTab, ButtonsActOnTheState) {
    state_->gameplay.inventory.items.clear();
    frame();
    frame();
    EXPECT_FALSE(drawn("use:repair_kit"));
    press(text(TacticsNavText::SupplyCrate));
    frame();
    EXPECT_EQ(state_->gameplay.inventory.total_units(), 2u);
    EXPECT_TRUE(drawn("use:nitro_cell"));

    // Values other than zero, so that the reset has something to clear.
    state_->features.match_score.home = 4;
    state_->features.match_clock = 80.0;
    press("Kickoff Reset");
    EXPECT_EQ(state_->features.match_score.home, 0);
    EXPECT_EQ(state_->features.match_clock, 0.0);

    state_->document.selected_entity.reset();
    press(text(TacticsNavText::AddAgent));
    // Compared with the English text, so this relies on the state being in English.
    EXPECT_EQ(state_->services.log.toast_text, "Select an entity first!");
    // Nothing earlier in this test presses Bake, so a baked grid can only come from the Add Agent
    // press that found no selection.
    EXPECT_TRUE(state_->services.nav_grid.baked()) << "baked before looking for the selection";

    // The old value is kept and compared, so the test does not depend on whether the overlay
    // starts on or off.
    const bool overlay = state_->viewport.show_tactical_overlay;
    press(text(TacticsNavText::VarOverlay));
    EXPECT_NE(state_->viewport.show_tactical_overlay, overlay);
}

}  // namespace
}  // namespace quor::editor
