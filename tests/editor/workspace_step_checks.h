// The checks the pull's and the push's step tables share (editor/workspace_bridge.h's WorkspaceStep): the steps'
// order, the group keys they name, and that each step does its work, so that the table without it loses its case.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "editor/workspace_bridge.h"

namespace quor::editor::testing {

/// The group keys of a step's list (parted by spaces).
inline std::vector<std::string> step_words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

/// The steps' names are `want`, in that order: a step left out, added or moved fails.
template <class Run>
void expect_step_order(std::span<const WorkspaceStep<Run>> steps, const std::vector<std::string>& want) {
    std::vector<std::string> got;
    for (const WorkspaceStep<Run>& step : steps) got.emplace_back(step.name);
    EXPECT_EQ(got, want);
}

/// Each step has its case (`case_names`, in the steps' order), the whole table gives every case, and the table
/// without a step loses that step's case: `cases_after` says which cases hold after a fresh run of the given steps.
/// A step removed from the table, or one that stops doing its work, fails here.
template <class Run>
void expect_each_step_does_its_work(std::span<const WorkspaceStep<Run>> steps,
                                    const std::vector<std::string_view>& case_names,
                                    const std::function<std::vector<bool>(std::span<const WorkspaceStep<Run>>)>& cases_after) {
    ASSERT_EQ(case_names.size(), steps.size()) << "each step has one case";
    for (std::size_t i = 0; i < steps.size(); ++i) ASSERT_EQ(case_names[i], steps[i].name) << i;

    const std::vector<bool> all = cases_after(steps);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_TRUE(all[i]) << steps[i].name << " did not show its case";

    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::vector<WorkspaceStep<Run>> without(steps.begin(), steps.end());
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_FALSE(cases_after(without)[i]) << "the table without " << steps[i].name << " still shows its case";
    }
}

}  // namespace quor::editor::testing
