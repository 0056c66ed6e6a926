// The command palette drawn in headless UI frames over a real editor state: typing narrows the rows, Enter runs
// the first, a click runs its row, Escape and the close button close it, each with the query kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/app/command_palette_panel.h"
#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

class CommandPalettePanel : public HeadlessUiTest {
protected:
    void SetUp() override {
        HeadlessUiTest::SetUp();
        state_ = english_state_with_empty_scene();
        for (PluginRecord& r : state_->plugins.manager.plugins) r.enabled = false;
    }
    void TearDown() override {
        state_.reset();
        HeadlessUiTest::TearDown();
    }
    void draw() override {
        draw_command_palette(*state_, services_);
        draw_modal_over_panels(modal_);
        expect_ui_stacks_balanced();
    }

    void open() {
        open_command_palette(*state_);
        frame();  // the search field takes the keyboard
        frame();
    }
    std::size_t entities() const { return state_->document.scene.entities.size(); }

    std::unique_ptr<EditorState> state_;
    PaletteServices services_;
    bool modal_ = false;  ///< a modal window lies over the palette
};

TEST_F(CommandPalettePanel, DrawsNothingWhileClosed) {
    frame();
    EXPECT_TRUE(command_palette_item_rects().empty() || !state_->palette.open);
    EXPECT_EQ(ImGui::FindWindowByName("##QuorCommandPalette"), nullptr);
}

TEST_F(CommandPalettePanel, TypedTextNarrowsAndEnterRunsTheFirstShownRow) {
    open();
    EXPECT_FALSE(state_->palette.focus_request);
    type("stunt ramp");
    EXPECT_EQ(state_->palette.query, "stunt ramp");
    EXPECT_TRUE(command_palette_item_rects().count("row:0"));
    EXPECT_FALSE(command_palette_item_rects().count("row:1"));
    const std::size_t before = entities();
    keys({ImGuiKey_Enter});
    EXPECT_FALSE(state_->palette.open);
    EXPECT_EQ(entities(), before + 1);  // "Spawn Stunt Ramp"
    EXPECT_EQ(state_->palette.query, "stunt ramp");
}

TEST_F(CommandPalettePanel, EnterWithNothingShownKeepsItOpen) {
    open();
    type("no such thing at all");
    EXPECT_FALSE(command_palette_item_rects().count("row:0"));
    keys({ImGuiKey_Enter});
    EXPECT_TRUE(state_->palette.open);
}

TEST_F(CommandPalettePanel, AClickRunsTheClickedRow) {
    const std::uint64_t id = state_->document.scene.spawn("Goalpost", Transform64{});
    open();
    type("oalpos");  // no command: the entity's row alone
    const auto& rects = command_palette_item_rects();
    ASSERT_TRUE(rects.count("row:0"));
    EXPECT_FALSE(rects.count("row:1"));
    click(at(rects, "row:0"));
    EXPECT_FALSE(state_->palette.open);
    EXPECT_EQ(state_->document.selected_entity, id);
    EXPECT_EQ(state_->services.log.toast_text, "Focused -> #" + std::to_string(id));

    // With several rows, a click on the second runs the second.
    open();
    type("Weather: ");
    ASSERT_TRUE(rects.count("row:3"));
    click(at(rects, "row:3"));
    EXPECT_FALSE(state_->palette.open);
    EXPECT_EQ(static_cast<int>(state_->document.scene.environment.weather), 3);  // Harbor Fog
}

TEST_F(CommandPalettePanel, EscapeAndTheCloseButtonCloseItAndKeepTheQuery) {
    open();
    type("weather");
    // An Escape for a modal over the palette leaves the palette open.
    modal_ = true;
    frame();
    keys({ImGuiKey_Escape});
    EXPECT_TRUE(state_->palette.open);
    modal_ = false;
    frame();
    frame();
    keys({ImGuiKey_Escape});
    EXPECT_FALSE(state_->palette.open);
    EXPECT_EQ(state_->palette.query, "weather");

    state_->palette.open = true;
    frame();
    click(at(command_palette_item_rects(), "close"));
    EXPECT_FALSE(state_->palette.open);
    EXPECT_EQ(state_->palette.query, "weather");
    // Opening again empties it.
    open();
    EXPECT_TRUE(state_->palette.query.empty());
}

// An Escape after a key of the same batch of events asked for a modal (Ctrl+Q asking the unsaved-changes guard) is
// that modal's, though no frame has drawn it yet: the palette stays open.
TEST_F(CommandPalettePanel, EscapeWaitsBehindAModalAskedInTheSameBatchOfEvents) {
    open();
    frame([&](ImGuiIO& io) {
        state_->modals.show_unsaved_guard = true;
        io.AddKeyEvent(ImGuiKey_Escape, true);
    });
    frame([](ImGuiIO& io) { io.AddKeyEvent(ImGuiKey_Escape, false); });
    EXPECT_TRUE(state_->palette.open);
    state_->modals.show_unsaved_guard = false;
    frame();
    keys({ImGuiKey_Escape});
    EXPECT_FALSE(state_->palette.open);
}

// With the studio's keyboard navigation on, the arrow keys pick a row from the search field (the picked row is drawn
// selected) and the first Enter runs it; typing again starts from the first row.
TEST_F(CommandPalettePanel, ArrowsPickTheRowTheFirstEnterRuns) {
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    open();
    type("Weather: ");
    ASSERT_TRUE(command_palette_item_rects().count("row:3"));
    keys({ImGuiKey_DownArrow});
    keys({ImGuiKey_DownArrow});
    EXPECT_EQ(state_->palette.picked, 2u);
    EXPECT_TRUE(ImGui::GetIO().WantTextInput) << "the search field keeps the keyboard";
    keys({ImGuiKey_Enter});
    EXPECT_FALSE(state_->palette.open);
    EXPECT_EQ(state_->document.scene.environment.weather, WeatherKind::NeonRain);

    open();
    type("Weather: ");
    for (int k = 0; k < 6; ++k) keys({ImGuiKey_DownArrow});
    EXPECT_EQ(state_->palette.picked, 3u) << "held at the last row";
    type("Harbor");  // another query: from the first shown row again
    EXPECT_EQ(state_->palette.picked, 0u);
    keys({ImGuiKey_UpArrow});
    EXPECT_EQ(state_->palette.picked, 0u);
    keys({ImGuiKey_Enter});
    EXPECT_FALSE(state_->palette.open);
    EXPECT_EQ(state_->document.scene.environment.weather, WeatherKind::HarborFog);
}

TEST(CommandPalettePick, StepsAreHeldToTheShownRows) {
    struct Row {
        std::size_t picked;
        int step;
        std::size_t shown;
        std::size_t want;
    };
    const Row rows[] = {{0, 1, 4, 1}, {3, 1, 4, 3}, {0, -1, 4, 0}, {2, -1, 4, 1}, {9, 0, 4, 3},
                        {9, -1, 4, 2}, {0, 1, 0, 0}, {5, -1, 1, 0}, {1, 5, 3, 2}};
    for (const Row& r : rows)
        EXPECT_EQ(palette_pick(r.picked, r.step, r.shown), r.want) << r.picked << " " << r.step << " " << r.shown;
}

}  // namespace
}  // namespace quor::editor
