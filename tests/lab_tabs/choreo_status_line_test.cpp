// The studio's status line that a choreography preset writes ("✓ Playing 3D choreography: …") tells of that
// choreography only while it is under way: on the cage, Freekick Setup pressed on the game manager's page, played to
// its end through the studio's frames, then undone, the line is gone; reset, another launch and a later report end or
// replace it as well.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "editor/commands/studio_keys.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/features/football_operations.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/choreo_lab.h"
#include "editor/labs/lab_page_context.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "engine/world/scene_templates.h"
#include "jov/motion/choreography_player.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/lab_tabs/lab_refs.h"
#include "tests/lab_tabs/lab_tabs_fixture.h"
#include "tests/lab_tabs/recorded_link.h"

namespace quor::editor {
namespace {

class ChoreoStatusLine : public testing::LabTabTest {
protected:
    void SetUp() override {
        connect_shell_to_live_game(state, shell);
        state.load_template(ProjectTemplate::FiveVsFiveCage, nullptr);
    }
    /// The choreography lab's page as the game manager builds it, over the studio's context.
    lab::LabPage page() {
        context_ = std::make_unique<LabPageContext>(studio_lab_context(state, shell, nullptr));
        context_->link = recorded.link();
        return testing::lab_ref<labs::ChoreoModule>().studio_page(*state.labs, *context_);
    }
    /// Presses the preset of that label, as a click on the page does.
    void press(const std::string& label) {
        lab::LabPage built = page();
        for (std::size_t row = 0; row < built.presets.labels.size(); ++row)
            if (built.presets.labels[row] == label) return built.presets.pick(row);
        ADD_FAILURE() << "no preset " << label;
    }
    std::string line() const { return lab::studio_status(shell).text; }
    /// Studio frames until the choreography has ended (bounded: a preset lasts seconds).
    void play_to_the_end() {
        for (int frame = 0; frame < 2000 && state.features.choreo_player.playing; ++frame)
            state.run_frame(testing::frame_of(0.05f));
        ASSERT_FALSE(state.features.choreo_player.playing);
    }

    StudioShell shell;
    testing::RecordedLink recorded;
    std::unique_ptr<LabPageContext> context_;
};

TEST_F(ChoreoStatusLine, ThePlayingLineEndsWhenTheChoreographyDoes) {
    press("Freekick Setup");
    ASSERT_TRUE(state.features.choreo_player.playing);
    EXPECT_EQ(line().rfind("\xE2\x9C\x93 Playing 3D choreography: ball_place_freekick (", 0), 0u) << line();
    state.run_frame(testing::frame_of(0.05f));
    EXPECT_NE(line(), "") << "the line stays while the choreography plays";
    play_to_the_end();
    EXPECT_EQ(line(), "") << "ended, the choreography is no longer playing";
    ASSERT_TRUE(lab::step_studio_history(state, shell, false));  // Ctrl+Z of the launch
    EXPECT_EQ(line(), "");
    for (int frame = 0; frame < 5; ++frame) state.run_frame(testing::frame_of(0.05f));
    EXPECT_EQ(line(), "") << "nothing brings it back";

    // Paused part-way it is still under way; the reset ends it.
    press("Corner Setup");
    state.run_frame(testing::frame_of(0.05f));
    state.features.choreo_player.pause();
    EXPECT_NE(line(), "");
    state.features.choreo_player.stop();
    EXPECT_EQ(line(), "");

    // Another launch (here the palette's, which writes no line of its own) ends the line of the one before.
    press("Penalty Ritual");
    ASSERT_NE(line(), "");
    launch_choreography_3d(football_stage(state), "corner_flag_setup", nullptr);
    EXPECT_TRUE(state.features.choreo_player.playing);
    EXPECT_EQ(line(), "");

    // A line written after the launch tells of something else and stays when the choreography ends.
    press("Knee Slide Goal");
    lab::set_studio_status(shell, true, "another message");
    play_to_the_end();
    EXPECT_EQ(line(), "another message");
}

}  // namespace
}  // namespace quor::editor
