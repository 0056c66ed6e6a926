// The page cases of the career labs of the match and squad (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <string>

#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/character_motion_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/anim_tuning_lab.h"
#include "editor/labs/character_motion_lab.h"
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

// A keeper archetype pick and an aerial kind button set their modes in the group; the chosen kind is highlighted.
void character_motion_kinds_and_archetype_set_the_mode(LabPageTest& t) {
    using Module = labs::CharacterMotionModule;
    const auto& group = t.features->jov_workspace.character_motion_morph;
    lab::testing::pick(t.page<Module>(), "GK Archetype (8)", 7);  // high_parry
    EXPECT_EQ(group.mode, "gk_dive_ik");
    EXPECT_EQ(group.gk_archetype, "high_parry");
    press(t.page<Module>(), "scissor");
    EXPECT_EQ(group.mode, "aerial_strike");
    EXPECT_EQ(group.aerial_kind, "scissor");
    const lab::LabPage p = t.page<Module>();
    EXPECT_TRUE(lab::testing::find_control<lab::PageButton>(p, "scissor")->highlight.has_value());
    EXPECT_FALSE(lab::testing::find_control<lab::PageButton>(p, "volley")->highlight.has_value());
    // A facial slider goes through the rig (held to -1..1) into the group.
    lab::testing::set_slider(p, "smile (#106)", 0.75);
    EXPECT_FLOAT_EQ(group.smile_weight, 0.75f);
    // The target state combo stores the id picked and the group follows.
    lab::testing::pick(t.page<Module>(), "Target State", 4);
    EXPECT_EQ(t.lab<Module>().director.config.state, "jump_header");
    EXPECT_EQ(group.anim_state, "jump_header");
}

constexpr PageCase kCareerMatchCases[] = {
    {"anim tuning: the mirror toggle, the joint combo, a pose, an axis, a window bound and the AI class",
     anim_tuning_toggles_joint_and_pose},
    {"character motion: an archetype, an aerial kind, a facial weight and the target state",
     character_motion_kinds_and_archetype_set_the_mode},
};

}  // namespace

std::span<const PageCase> career_match_page_cases() { return kCareerMatchCases; }

}  // namespace quor::editor::testing
