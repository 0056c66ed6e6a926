// The page cases of the career labs of the match and squad (see page_cases.h); a lab's case names the lab, presses
// and sets its page's controls through the probe and checks what follows.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/transfer_scout_tab.h"
#include "editor/labs/transfer_scout_lab.h"
#include "jov/rules/club/transfer_scouting.h"
#include "jov/workspace_groups/career_club_groups.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::page_lines;
using lab::testing::press;
using lab::testing::set_slider;

void transfer_scout_roles_search_selection_sign_and_wages(LabPageTest& t) {
    using Module = labs::TransferScoutModule;
    Module& m = t.lab<Module>();
    auto& market = t.features->shared->transfer_scout;
    auto& group = t.features->jov_workspace.transfer_scout;
    // Two sections, the contracts beside the scouting; no status line of its own.
    {
        const lab::LabPage page = t.page<Module>();
        EXPECT_EQ(page.header.text, "Transfers, Contracts & Scout");
        ASSERT_EQ(page.sections.size(), 2u);
        EXPECT_EQ(page.sections[0].heading.rfind("1. Scouting Network & Shortlist Reports (", 0), 0u);
        EXPECT_EQ(page.sections[1].heading, contracts_header(market, Language::English));
        EXPECT_FALSE(page.status.has_value());
    }
    press(t.page<Module>(), "Intl");
    EXPECT_EQ(group.scout_role_id, "international-scout");
    press(t.page<Module>(), "🔍 Run Scouting Search");
    EXPECT_EQ(m.tab.scout_seed, 2027067u);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Generated scouting report: ", 0), 0u) << t.studio_status.text;
    ASSERT_GE(market.candidates.size(), 2u);
    press(t.page<Module>(), shortlist_row(market.candidates[1], false));
    EXPECT_EQ(m.tab.selected_cand_idx, 1);
    // The selected candidate's gate line is shown above the sign button.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    EXPECT_NE(std::find(lines.begin(), lines.end(), candidate_gate_line(market.candidates[1], Language::English).text),
              lines.end());
    const std::size_t squad = market.squad.size();
    press(t.page<Module>(), "✍️ Sign / Transfer Candidate");
    EXPECT_EQ(market.owns_player(market.candidates[1].id), market.squad.size() == squad + 1);
    EXPECT_EQ(group.transfer_budget, market.transfer_budget);
    const int budget = group.transfer_budget, wages = market.total_weekly_wages();
    press(t.page<Module>(), "💶 Pay Weekly Wages");
    EXPECT_EQ(group.transfer_budget, budget - wages);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Paid weekly player wages: -" + std::to_string(wages) + "€ (", 0), 0u)
        << t.studio_status.text;
    press(t.page<Module>(), "Reset Starter Squad");
    EXPECT_EQ(group.transfer_budget, 85000);
    set_slider(t.page<Module>(), "Transfer Budget (€)", 120000);
    EXPECT_EQ(group.transfer_budget, 120000);
    EXPECT_EQ(market.transfer_budget, 120000);
    // The push and a screen reach the live game and report.
    press(t.page<Module>(), "⚡ Push Transfer/Scout Live");
    EXPECT_EQ(t.recorded.only_command(),
              (std::pair<std::string, std::string>{"apply_transfer_scout", transfer_scout_payload(group)}));
    EXPECT_EQ(t.studio_status.text.rfind("✓ Pushed transfer/scout live (international-scout · rev ", 0), 0u)
        << t.studio_status.text;
    press(t.page<Module>(), "Offers");
    EXPECT_EQ(group.market_screen, "incoming-offers");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#career-incoming-offers"});
    EXPECT_TRUE(t.studio_status.ok);
}

constexpr PageCase kCareerMatchCases[] = {
    {"transfers & scout: a role, the search, a row, the signing, wages, the budget, the push and a screen",
     transfer_scout_roles_search_selection_sign_and_wages},
};

}  // namespace

std::span<const PageCase> career_match_page_cases() { return kCareerMatchCases; }

}  // namespace quor::editor::testing
