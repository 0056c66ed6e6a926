// The outside match engine controls drawn in headless UI frames: the start controls in both languages, a refused
// start that only writes the status line, and the referee view once the event log holds events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/app/real_match_controls.h"
#include "editor/app/referee_view.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/rules/real_match_rules.h"
#include "imgui.h"
#include "tests/studio_panels/dock_tab_fixture.h"

namespace quor::editor {
namespace {

class RealMatchControls : public DockTabPanelTest {
protected:
    void draw_tab(ToolsDockContext& ctx) override {
        const float top = ImGui::GetCursorPosY();
        draw_jov_real_match_controls(*ctx.state);
        drawn_height_ = ImGui::GetCursorPosY() - top;
        // The referee view of the same state, drawn alone in a window of the same width.
        ImGui::End();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(window_width_, 700));
        // It takes no input, so clicks meant for the controls beneath reach them.
        ImGui::Begin("Referee Alone", nullptr, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoInputs);
        const float alone_top = ImGui::GetCursorPosY();
        static const jov::JovMatchState kNoState{};
        const EditorState& s = *ctx.state;
        draw_jov_referee_view(s.features.live_match_state ? *s.features.live_match_state : kNoState,
                              s.features.match_events, s.language);
        view_alone_height_ = ImGui::GetCursorPosY() - alone_top;
        ImGui::End();
        ImGui::Begin("Studio Tools", nullptr, ImGuiWindowFlags_NoSavedSettings);
    }

    float drawn_height_ = 0.0f;      ///< what the controls took in the tools window
    float view_alone_height_ = 0.0f; ///< what the referee view takes drawn alone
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
    // The controls with nothing held, then with an event in the log, then with a live state besides: the view
    // adds exactly the height it takes drawn alone, and only once there is something to show.
    frame();
    frame();
    const float without_view = drawn_height_;
    jov::JovMatchState feed;
    feed.latest_event_serial = 1;
    feed.event_count = 1;
    feed.events[0].serial = 1;
    feed.events[0].kind = 1;
    state_->features.match_events.ingest(feed);
    for (const bool live : {false, true}) {
        if (live) state_->features.live_match_state = feed;
        frame();
        frame();
        ASSERT_GT(view_alone_height_, 0.0f);
        EXPECT_FLOAT_EQ(drawn_height_ - without_view, view_alone_height_) << "live state " << live;
    }
}

}  // namespace
}  // namespace quor::editor
