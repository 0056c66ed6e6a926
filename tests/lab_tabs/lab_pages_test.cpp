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
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_cases.h"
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

// Each case on a fresh fixture, so that no case sees what another did.
TEST(LabPageCases, EachCaseDoesWhatItsUserAsksOnThePage) {
    using Part = std::span<const testing::PageCase> (*)();
    const Part parts[] = {testing::presentation_runtime_page_cases, testing::menu_hub_page_cases,
                          testing::match_control_page_cases,        testing::career_match_page_cases,
                          testing::career_club_page_cases,          testing::venue_studio_page_cases};
    std::size_t ran = 0;
    for (const Part part : parts)
        for (const testing::PageCase& c : part()) {
            SCOPED_TRACE(c.name);
            struct Fresh : testing::LabPageTest {
                void TestBody() override {}
            } fixture;
            c.run(fixture);
            ++ran;
        }
    EXPECT_GT(ran, 0u);
}

}  // namespace
}  // namespace quor::editor
