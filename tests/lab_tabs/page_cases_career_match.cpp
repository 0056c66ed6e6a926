// The page cases of the career labs of the match and squad (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <string>

#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/anim_tuning_lab.h"
#include "jov/workspace_groups/career_club_groups.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::press;

// The mirror toggle and a pick of the joint combo reach the tab state (the group takes the toggle at the next copy),
// a pose the director and the group.
void anim_tuning_toggles_joint_and_pose(LabPageTest& t) {
    using Module = labs::AnimTuningModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.anim_tuning;
    lab::testing::set_check(t.page<Module>(), "Mirror (Left Foot)", true);
    EXPECT_TRUE(m.tab.mirrored);
    EXPECT_FALSE(group.mirrored);  // taken at the next copy
    lab::testing::pick(t.page<Module>(), "Active Joint", 4);
    EXPECT_EQ(m.tab.joint, 4);
    EXPECT_EQ(lab::testing::find_control<lab::PageCombo>(t.page<Module>(), "Active Joint")->items[4],
              anim_joint_item(4, Language::English));
    press(t.page<Module>(), "GK Full Dive");
    EXPECT_TRUE(group.mirrored);
    EXPECT_GT(m.director.active_offset_count(), 0);
    EXPECT_TRUE(contains(m.tab.status.text, "Applied 3D Skeleton pose: GK Full Dive")) << m.tab.status.text;
    // An axis slider edits the joint through the director: one undo entry, the group follows.
    lab::testing::set_slider(t.page<Module>(), "Roll (Y rad)", 0.25);
    EXPECT_EQ(m.director.undo_history.size(), 2u);
    EXPECT_EQ(group.active_offsets, m.director.active_offset_count());
    // The window sliders move one bound each, the others stay.
    const jov::TuningWindowRange before = m.director.state.window;
    lab::testing::set_slider(t.page<Module>(), "Feather", 0.125);
    EXPECT_DOUBLE_EQ(m.director.state.window.fade, 0.125);
    EXPECT_DOUBLE_EQ(m.director.state.window.start, before.start);
    EXPECT_EQ(group.window_feather, 0.125f);
    // The AI class combo stores the class one above the row.
    lab::testing::pick(t.page<Module>(), "AI Motion Class (13)", 8);
    EXPECT_EQ(m.director.state.ai_motion_class, 9);
    EXPECT_EQ(group.ai_motion_class, 9);
}

constexpr PageCase kCareerMatchCases[] = {
    {"anim tuning: the mirror toggle, the joint combo, a pose, an axis, a window bound and the AI class",
     anim_tuning_toggles_joint_and_pose},
};

}  // namespace

std::span<const PageCase> career_match_page_cases() { return kCareerMatchCases; }

}  // namespace quor::editor::testing
