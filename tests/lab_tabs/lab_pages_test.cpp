// Every lab's page as its users meet it, without a studio: each page built as data in both languages has its
// header and no two controls under one label in one place, and every preset and action on it runs and leaves a page
// that builds again; then one case table over the pages, each case a lab, what the user does on its page and what
// must follow.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/manager_brain_tab.h"
#include "editor/labs/manager_brain_lab.h"
#include "jov/workspace_groups/career_club_groups.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using lab::testing::find_control;
using lab::testing::page_lines;
using lab::testing::press;
using testing::contains;

template <class M>
concept BuildsItsPage = requires(M& m, LabPageContext& c, lab::LabPage& p) { m.page(c, p); };

/// Labels that stand twice in one list of items (one id scope of the drawer), with the list's name.
void collect_repeats(const lab::PageItems& list, const std::string& where, std::vector<std::string>& repeats) {
    std::set<std::string> seen;
    for (const lab::PageItem& item : list.items()) {
        const std::string label = lab::testing::label_of(item);
        if (!label.empty() && !std::holds_alternative<lab::PageGroup>(item.what) && !seen.insert(label).second)
            repeats.push_back(where + ": " + label);
        if (const auto* g = std::get_if<lab::PageGroup>(&item.what))
            for (const lab::PageItems& part : g->parts) collect_repeats(part, where + " > " + g->id, repeats);
    }
}

class LabPages : public testing::LabPageTest {};

TEST_F(LabPages, EveryPageIsBuiltInBothLanguagesAndEveryPresetAndActionRuns) {
    std::size_t built = 0;
    labs->for_each([&]<class M>(M&) {
        if constexpr (BuildsItsPage<M>) {
            ++built;
            for (const Language lang : {Language::English, Language::Turkish}) {
                language = lang;
                const std::string name = std::string(M::place.en) + (is_turkish(lang) ? " (tr)" : " (en)");
                const lab::LabPage first = page<M>();
                EXPECT_FALSE(first.header.text.empty()) << name;
                std::vector<std::string> repeats;
                for (const lab::PageSection& s : first.sections) collect_repeats(s.items, name + " > " + s.heading, repeats);
                collect_repeats(first.results, name + " > results", repeats);
                EXPECT_TRUE(repeats.empty()) << repeats.front();
                std::set<std::string> actions;
                for (const lab::PageButton& b : first.actions)
                    EXPECT_TRUE(actions.insert(b.label).second) << name << ": action " << b.label << " twice";
                // Every preset and every action, each on a page built afresh as the studio builds one each frame.
                for (std::size_t i = 0; i < first.presets.labels.size(); ++i) {
                    const lab::LabPage p = page<M>();
                    ASSERT_LT(i, p.presets.labels.size()) << name;
                    press(p, p.presets.labels[i]);
                }
                for (std::size_t i = 0; i < first.actions.size(); ++i) {
                    const lab::LabPage p = page<M>();
                    ASSERT_LT(i, p.actions.size()) << name;
                    press(p, p.actions[i].label);
                }
                EXPECT_FALSE(page<M>().header.text.empty()) << name << " after its actions";
            }
        }
    });
    EXPECT_GT(built, 0u);
}

// --- one case per lab: what the user does on its page and what must follow ------------------------------------------

struct PageCase {
    const char* name;
    std::function<void(LabPages&)> run;
};

void manager_brain_cases(LabPages& t);

TEST_F(LabPages, EachCaseDoesWhatItsUserAsksOnThePage) {
    const PageCase cases[] = {
        {"manager brain: scenario, cards and the owner lock", manager_brain_cases},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(*this);
    }
}

void manager_brain_cases(LabPages& t) {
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
    EXPECT_EQ(page_lines(t.page<Module>()).front(),
              "JOV 2027 Manager Brain V3, 3-Sub Lineup & Referee Discipline Lab (Live 3D Pitch)");
}

}  // namespace
}  // namespace quor::editor
