// The registered labs' groups of the workspace document: each named once, by the lab, in the document's order, and
// taken by the lab's pull, whose steps touch no other group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/features/shared_directors.h"
#include "editor/labs/lab_group.h"
#include "editor/labs/registered_labs.h"
#include "editor/labs/workspace_lab_settings.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/document_sweep.h"

namespace quor::editor {
namespace {

/// The group keys the registered labs name, in bar order.
std::vector<std::string> lab_group_keys() {
    std::vector<std::string> keys;
    for_each_lab([&]<class Lab>() {
        if constexpr (LabWithGroup<Lab>) keys.emplace_back(Lab::group.key);
    });
    return keys;
}

// A lab's group is one of the document's groups, no other lab names it, and the labs name their groups in the
// document's order, which is the order the pull applies them in. A lab that directs a director names its group (else
// a pull would never give the director the document's settings), and the workspace lab settings walk exactly the
// labs' groups.
TEST(LabModules, EachLabNamesOneGroupOfTheDocumentInTheDocumentsOrder) {
    std::vector<std::string> document;
    for (const jov::GroupLeaves& g : jov::workspace_group_leaves()) document.emplace_back(g.key);
    const std::vector<std::string> named = lab_group_keys();
    std::set<std::string> seen;
    std::ptrdiff_t last = -1;
    for (const std::string& key : named) {
        EXPECT_TRUE(seen.insert(key).second) << key << " is named by two labs";
        const auto at = std::find(document.begin(), document.end(), key);
        if (at == document.end()) {
            ADD_FAILURE() << key << " is no group of the document";
            continue;
        }
        EXPECT_GT(at - document.begin(), last) << key << " comes before a group the bar names ahead of it";
        last = at - document.begin();
    }
    for_each_lab([&]<class Lab>() {
        if constexpr (LabWithDirector<Lab>) {
            EXPECT_TRUE(LabWithGroup<Lab>) << Lab::place.position << " directs a director and names no group";
        }
    });
    std::vector<std::string> rows;
    for (const WorkspaceLabRow& row : workspace_lab_rows()) rows.emplace_back(row.group);
    EXPECT_EQ(rows, named);
}

// Each lab's group is taken once, by the document's table, as the document's reader read it, and every other group
// stays; the lab's own pull then only sets its director, and its copy step writes its own group and no other: a
// module that names the key of one group and the record of another fails.
TEST(LabModules, EachLabsGroupIsTakenOnceAndItsStepsTouchNoOtherGroup) {
    using nlohmann::json;
    const json defaults = json::parse(jov::JovProjectWorkspace{}.to_json_pretty());
    const std::vector<jov::leaf_sweep::SweptCase> cases = testing::document_sweep_cases(defaults);
    for (const WorkspaceLabRow& row : workspace_lab_rows()) {
        const std::string key(row.group);
        // Every leaf of the group at once, to its first value other than its default.
        std::set<std::string> changed;
        const json doc = testing::with_every_leaf_changed(defaults, cases, key, changed);
        ASSERT_FALSE(changed.empty()) << key << " has no leaf the sweep can change";
        jov::JovProjectWorkspace read;
        ASSERT_TRUE(read.apply_json(doc.dump()));
        const json want = json::parse(read.to_json_pretty());
        ASSERT_NE(want[key], defaults[key]) << key;

        jov::JovProjectWorkspace records;
        records.take_groups(read);
        const json taken = json::parse(records.to_json_pretty());
        EXPECT_EQ(taken[key], want[key]) << key << " was not taken";
        const auto labs = std::make_unique<LabSet>();
        const auto shared = std::make_unique<SharedDirectors>();
        row.apply(records, *labs, *shared);
        if (row.capture) row.capture(*labs, *shared, records);
        const json got = json::parse(records.to_json_pretty());
        for (auto it = got.begin(); it != got.end(); ++it) {
            if (it.key() == key) continue;
            EXPECT_EQ(*it, defaults[it.key()]) << key << "'s pull or copy step changed " << it.key();
        }
    }
}

}  // namespace
}  // namespace quor::editor
