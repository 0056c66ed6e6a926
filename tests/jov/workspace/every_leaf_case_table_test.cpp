// The sweep "every leaf round-trips", its cases: every leaf of the table has cases, but for the leaves the table
// names unswept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/jov/workspace/workspace_test_kit.h"
#include "tests/jov/workspace/every_leaf_sweep.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace leaf_sweep;
using workspace_test::written_default_document;

// Holds in both directions, so a new leaf without cases fails, and so does a leaf listed as
// unswept that has gained some. The unswept list is empty, so at present every leaf needs a case.
TEST(EveryLeafRoundTrips, EveryLeafHasCasesButThoseTheTableNames) {
    const std::vector<GroupLeaves> groups = workspace_group_leaves();
    const std::vector<SweptCase> cases = workspace_test::sweep_cases(groups, written_default_document());
    // A set, because a leaf usually has several cases and one name is enough.
    std::set<std::string> with_cases;
    for (const SweptCase& s : cases) with_cases.insert(s.group + "." + s.key);
    for (const GroupLeaves& g : groups)
        for (const GroupLeaf& l : g.leaves) {
            const std::string name = std::string(g.key) + "." + l.path();
            const bool unswept = workspace_test::is_unswept(g.key, l.path());
            // Passes when exactly one of the two is true. A leaf with no case that isn't listed
            // compares false with false and fails.
            EXPECT_NE(with_cases.count(name) == 1, unswept)
                << name << (unswept ? " has cases but the table calls it unswept" : " has no case");
        }
}

}  // namespace
}  // namespace quor::jov
