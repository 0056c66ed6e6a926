// The live referee view drawn in headless UI frames: both languages with a full state and a long event log, with
// balanced stacks.
#include <gtest/gtest.h>

#include "editor/app/referee_view.h"
#include "imgui.h"
#include "jov/live/live_datagrams.h"
#include "jov/live/live_texts.h"
#include "tests/studio_panels/headless_ui.h"

namespace quor::editor {
namespace {

// The view is drawn from these three members alone, so a test changes them between frames and
// draws again.
class RefereeViewPanel : public HeadlessUiTest {
protected:
    void draw() override {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(900, 700));
        ImGui::Begin("Referee", nullptr, ImGuiWindowFlags_NoSavedSettings);
        draw_jov_referee_view(state_, log_, language_);
        ImGui::End();
        // Checked in each frame after the window ends, so a push left without its pop fails in the
        // frame that made it.
        expect_ui_stacks_balanced();
    }
    // Feeds the log a state holding a single event whose serial is also the latest. The log can
    // tell lost events only from a jump between the serials of successive calls.
    void add_event(std::uint32_t serial, std::uint8_t kind) {
        jov::JovMatchState feed;
        feed.latest_event_serial = serial;
        feed.event_count = 1;
        feed.events[0].serial = serial;
        feed.events[0].kind = kind;
        feed.events[0].card = 3;
        log_.ingest(feed);
    }

    jov::JovMatchState state_;
    jov::JovMatchEventLog log_;
    Language language_ = Language::English;
};

TEST_F(RefereeViewPanel, DrawsEveryPartInBothLanguages) {
    state_.phase = 3;
    state_.game_mode = 4;
    state_.set_piece_team = 1;
    state_.set_piece_taker = 13;
    state_.stoppage_time = true;
    state_.added_minutes = 2;
    state_.cards[4] = 1;
    state_.cards[15] = 3;
    state_.team_stats[0][0] = 7;
    for (const Language language : {Language::English, Language::Turkish}) {
        language_ = language;
        // Serials start again from 1 in the second language, and the same loss is expected, so the
        // log must forget both the old serials and the old count.
        log_.clear();
        frame();
        add_event(1, 1);
        add_event(5, 4);  // three serials lost on the way
        for (std::uint32_t i = 6; i < 20; ++i) add_event(i, 2);
        frame();
        frame();
        // Going from 1 to 5 skips 2, 3 and 4; the serials 6 to 19 follow without a gap and add
        // nothing.
        EXPECT_EQ(log_.lost(), 3u);
    }
}

}  // namespace
}  // namespace quor::editor
