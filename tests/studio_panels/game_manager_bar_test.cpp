// The game manager tab's bar in headless UI frames: status lines move nothing below them, and the tabs keep their
// place across languages and requests for no slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "editor/app/game_manager_panel.h"
#include "editor/shell/studio_lab_link.h"
#include "imgui.h"
#include "tests/document_setup.h"
#include "tests/studio_panels/headless_ui.h"
#include "tests/studio_panels/game_manager_tab_frames.h"

namespace quor::editor {
namespace {

// The status lines above the sub-tabs keep their place whatever they say: a message that comes, grows past the
// dock's width or goes moves neither the tabs nor the page, so Launch Match and then a second click at the same
// place reaches Launch Match again (not the filter that came to lie there).
TEST_F(GameManagerTabFrames, AStatusMessageAboveTheTabsMovesNothingBelowIt) {
    const std::string launch = "\xE2\x96\xB6 Launch Match With These V3 Flags";
    const std::string messages[] = {
        "\xE2\x9C\x93 Saved",
        "\xE2\x9C\x93 V3 flags synced to the workspace: 4 forced on, 2 forced off, 1 side override, revision 12, "
        "the web game reads them on its next match",
        "",
    };
    for (const float width : {1460.0f, 420.0f}) {
        SCOPED_TRACE(std::to_string(int(width)) + " px");
        window_width_ = width;
        lab::set_studio_status(shell_, true, "");
        state_->plugins.requested_game_manager_subtab = 4;
        frames_until_taken();
        frame();
        const std::vector<lab::ui::LedgerItem> quiet = items_;
        ASSERT_FALSE(quiet.empty());
        for (const std::string& message : messages) {
            lab::set_studio_status(shell_, false, message);
            frame();
            ASSERT_EQ(items_.size(), quiet.size()) << message;
            for (std::size_t i = 0; i < quiet.size(); ++i) {
                EXPECT_EQ(items_[i].label, quiet[i].label) << message;
                EXPECT_EQ(items_[i].y0, quiet[i].y0) << message << ": " << quiet[i].label;
                EXPECT_EQ(items_[i].x0, quiet[i].x0) << message << ": " << quiet[i].label;
            }
        }
        lab::set_studio_status(shell_, true, "");
        frame();
        const ImVec2 at = widget(launch);
        click(at);
        EXPECT_EQ(widget(launch).y, at.y) << "the launch's own message moved its button";
        const std::string route = state_->session.live_route;
        state_->session.live_route.clear();
        click(at);
        EXPECT_EQ(state_->session.live_route, route) << "the second click reached another control";
    }
}

TEST_F(GameManagerTabFrames, TheLanguageSwitchKeepsTheSelectedLabTab) {
    state_->plugins.requested_game_manager_subtab = 28;
    frames_until_taken();
    ASSERT_EQ(selected_, tab_id("###JovManagerBrainTab"));
    state_->language = Language::Turkish;
    frame();
    frame();
    EXPECT_EQ(selected_, tab_id("###JovManagerBrainTab"));
    EXPECT_TRUE(balanced_);
}

TEST_F(GameManagerTabFrames, RequestsForCoreTabsOrNoSlotSelectNothingAndStay) {
    frame();
    frame();
    const ImGuiID first = selected_;
    // A core tab and one past the end (every lab's slot is built).
    const std::vector<std::int32_t> requests{2, 80};
    for (const std::int32_t request : requests) {
        state_->plugins.requested_game_manager_subtab = request;
        frame();
        frame();
        EXPECT_EQ(state_->plugins.requested_game_manager_subtab, request);
        EXPECT_EQ(selected_, first);
    }
}

}  // namespace
}  // namespace quor::editor
