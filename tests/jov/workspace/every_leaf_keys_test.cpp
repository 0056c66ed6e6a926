// The sweep "every leaf round-trips", its table against the document: every key the writer writes and every key of
// the golden default document is a leaf of the sweep (a group's row, a nested row or a key its steps read), so a
// row table or an entry that lost a key fails here, naming it.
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

TEST(EveryLeafRoundTrips, EveryKeyTheWriterWritesIsALeafOfTheSweep) {
    const std::vector<GroupLeaves> groups = workspace_group_leaves();
    const json defaults = written_default_document();
    const std::vector<HandLeaf> by_hand = workspace_test::hand_leaves();
    std::set<std::string> group_keys;
    std::size_t leaves = 0;
    for (const GroupLeaves& g : groups) {
        ASSERT_TRUE(group_keys.insert(std::string(g.key)).second) << "two groups under " << g.key;
        ASSERT_TRUE(defaults.contains(std::string(g.key)) && defaults[std::string(g.key)].is_object()) << g.key;
        std::set<std::string> swept, read_by_group;
        for (const GroupLeaf& l : g.leaves) {
            EXPECT_TRUE(swept.insert(l.path()).second) << g.key << "." << l.path();
            if (l.read.kind == ReadRule::kByGroup) read_by_group.insert(l.path());
        }
        // A case by hand is one of a row its group's own steps read.
        for (const HandLeaf& h : by_hand) {
            if (h.group != g.key) continue;
            EXPECT_EQ(read_by_group.count(std::string(h.key)), 1u)
                << g.key << "." << h.key << " has cases by hand but no row its group's steps read";
        }
        std::vector<std::string> written;
        workspace_test::hand_written_keys(defaults[std::string(g.key)], "", written);
        for (const std::string& key : written)
            EXPECT_EQ(swept.count(key), 1u) << g.key << "." << key << " is written but neither a row nor a case of the sweep";
        for (const std::string& key : swept)
            EXPECT_NE(std::find(written.begin(), written.end(), key), written.end())
                << g.key << "." << key << " is swept but not written";
        leaves += swept.size();
    }
    // Every group of the document is in the table, and every group the cases name by hand is one of them.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (it->is_object()) {
            EXPECT_EQ(group_keys.count(it.key()), 1u) << it.key() << " is written but not in the table";
        }
    }
    for (const HandLeaf& h : by_hand) EXPECT_EQ(group_keys.count(std::string(h.group)), 1u) << h.group;
    EXPECT_GT(leaves, 900u);
}

// The golden default document holds every leaf the writer must write: a key of it that no leaf and no case names is
// one an entry lost (its write step, its nested row or a step row), and one the writer no longer writes is one the
// writer lost.
TEST(EveryLeafRoundTrips, EveryKeyOfTheGoldenDocumentIsALeafTheWriterWrites) {
    const json golden = workspace_test::parse(workspace_test::golden_text());
    const json written = written_default_document();
    std::set<std::string> swept;
    for (const GroupLeaves& g : workspace_group_leaves())
        for (const GroupLeaf& l : g.leaves) swept.insert(std::string(g.key) + "." + l.path());
    for (const HandLeaf& h : workspace_test::hand_leaves()) swept.insert(std::string(h.group) + "." + std::string(h.key));
    std::size_t keys = 0;
    for (auto it = golden.begin(); it != golden.end(); ++it) {
        if (!it->is_object()) continue;
        std::vector<std::string> golden_keys, written_keys;
        workspace_test::hand_written_keys(*it, "", golden_keys);
        if (written.contains(it.key())) workspace_test::hand_written_keys(written[it.key()], "", written_keys);
        for (const std::string& key : golden_keys) {
            ++keys;
            EXPECT_EQ(swept.count(it.key() + "." + key), 1u) << it.key() << "." << key << " is in the golden document but no leaf";
            EXPECT_NE(std::find(written_keys.begin(), written_keys.end(), key), written_keys.end())
                << it.key() << "." << key << " is in the golden document but not written";
        }
    }
    EXPECT_GT(keys, 900u);
}

}  // namespace
}  // namespace quor::jov
