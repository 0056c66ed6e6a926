// The outside match engine controls drawn in headless UI frames: the start controls in both languages, a refused
// start that only writes the status line, and the referee view once the event log holds events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/app/real_match_controls.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/real_match_rules.h"
#include "imgui.h"
#include "tests/studio_panels/dock_tab_fixture.h"

namespace quor::editor {
namespace {

class RealMatchControls : public DockTabPanelTest {
protected:
    void draw_tab(ToolsDockContext& ctx) override { draw_jov_real_match_controls(*ctx.state); }
};

TEST_F(RealMatchControls, ARefusedStartOnlyWritesTheStatusLine) {
    for (const Language language : {Language::English, Language::Turkish}) {
        state_->language = language;
        state_->features.real_match_run.status.clear();
        frame();
        frame();
        const std::string start(real_match_text(RealMatchText::Start, language));
        ASSERT_TRUE(tools_dock_items().has(start)) << start;
        EXPECT_TRUE(tools_dock_items().has("real_match_seed"));
        const std::string toast = state_->services.log.toast_text;
        click(centre_of(tools_dock_items().rect(start)));
        EXPECT_FALSE(state_->features.real_match_run.status_ok);
        EXPECT_EQ(state_->features.real_match_run.status.rfind("\xE2\x9C\x97 ", 0), 0u) << state_->features.real_match_run.status;
        EXPECT_EQ(state_->services.log.toast_text, toast) << "never a toast";
        EXPECT_FALSE(state_->features.real_match_run.launched);
    }
}

TEST_F(RealMatchControls, TheRefereeViewShowsWhileEventsAreHeld) {
    jov::JovMatchState feed;
    feed.latest_event_serial = 1;
    feed.event_count = 1;
    feed.events[0].serial = 1;
    feed.events[0].kind = 1;
    state_->features.match_events.ingest(feed);
    frame();
    frame();
    state_->features.live_match_state = feed;
    frame();
}

}  // namespace
}  // namespace quor::editor
