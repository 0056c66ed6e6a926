// The page cases of the career labs of the club (see page_cases.h); a lab's case names the lab, presses and sets its
// page's controls through the probe and checks what follows.
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/manager_brain_tab.h"
#include "editor/labs/manager_brain_lab.h"
#include "jov/workspace_groups/career_club_groups.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::press;

void manager_brain_scenario_cards_and_lock(LabPageTest& t) {
    using Module = labs::ManagerBrainModule;
    Module& m = t.lab<Module>();
    // A scenario preset evaluates at once and reports the decision.
    press(t.page<Module>(), "0-2 Chase Game");
    EXPECT_TRUE(contains(m.tab.status.text, "Evaluated Manager V3 scenario -> ")) << m.tab.status.text;
    // The yellow card lands on the selected starter and reaches the group.
    press(t.page<Module>(), "Yellow Card");
    EXPECT_EQ(m.director.yellows, 1);
    EXPECT_EQ(t.features->jov_workspace.manager_discipline.yellow_cards, 1);
    // The owner lock's check box carries the striker's name and takes the lock.
    const lab::LabPage p = t.page<Module>();
    std::string lock_label;
    lab::testing::walk_page(p, [&](const lab::PageItem& item) {
        if (const auto* c = std::get_if<lab::PageCheck>(&item.what); c && contains(c->label, "Owner Sub Lock"))
            lock_label = c->label;
    });
    ASSERT_FALSE(lock_label.empty());
    lab::testing::set_check(p, lock_label, true);
    EXPECT_TRUE(m.tab.owner_lock);
    EXPECT_EQ(m.director.owner_locked_player_id, "p10");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Owner substitution lock enabled: p10");
    // The mean-fatigue slider moves the peak with it.
    lab::testing::set_slider(t.page<Module>(), "Mean Fatigue", 0.5);
    EXPECT_NEAR(m.tab.evidence.peak_fatigue, 0.62, 1e-6);
    // Sync sends the group's payload.
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    ASSERT_EQ(t.recorded.commands.size(), 1u);
    EXPECT_EQ(t.recorded.commands[0].first, "apply_manager_discipline");
    // The stage loads the stadium (no football venue yet) as one undo step and colours the home players.
    press(t.page<Module>(), "Apply Cards/Fatigue to 3D");
    EXPECT_EQ(t.template_loads, 1);
    EXPECT_EQ(t.undo_steps, 1);
    EXPECT_TRUE(contains(m.tab.status.text, "Applied discipline & fatigue to 3D pitch (")) << m.tab.status.text;
    EXPECT_EQ(lab::testing::page_lines(t.page<Module>()).front(),
              "JOV 2027 Manager Brain V3, 3-Sub Lineup & Referee Discipline Lab (Live 3D Pitch)");
}

constexpr PageCase kCareerClubCases[] = {
    {"manager brain: scenario, cards, the owner lock, fatigue, sync and stage", manager_brain_scenario_cards_and_lock},
};

}  // namespace

std::span<const PageCase> career_club_page_cases() { return kCareerClubCases; }

}  // namespace quor::editor::testing
