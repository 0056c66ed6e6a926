// Every row of the workspace document says what a pull and a push give back of it, and the rows are read against the
// one table of the keys the pull copies into the labs' directors (tests/editor/keys_the_pull_copies.h): a copied
// key's row comes back as the file gave it (its row is taken, or it names the step that takes it), never marked as
// computed or not kept but where the table of departures says why; a step a row names is one the pull runs; a row
// not kept says why; and the table names only groups and keys of the document.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/workspace_lab_settings.h"
#include "editor/workspace_bridge.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/editor/keys_the_pull_copies.h"

namespace quor::editor {
namespace {

using jov::ComesBack;

/// Every leaf of the document by "group.key".
std::map<std::string, jov::GroupLeaf> leaves_by_name() {
    std::map<std::string, jov::GroupLeaf> leaves;
    for (const jov::GroupLeaves& g : jov::workspace_group_leaves())
        for (const jov::GroupLeaf& l : g.leaves) leaves[std::string(g.key) + "." + std::string(l.key)] = l;
    return leaves;
}

/// Whether the studio's pull has a step of that name that reads `group`.
bool a_pull_step_reads(std::string_view step, std::string_view group) {
    for (const WorkspacePullStep& s : workspace_pull_steps()) {
        if (s.name != step) continue;
        const std::string reads = " " + std::string(s.reads) + " ";
        return reads.find(" " + std::string(group) + " ") != std::string::npos;
    }
    return false;
}

/// Whether the lab's pull of `group` has a step of its own that takes `key` back (a probe of that key).
bool a_lab_step_takes(std::string_view group, std::string_view key) {
    for (const WorkspaceLabRow& row : workspace_lab_rows())
        if (row.group == group)
            for (const WorkspaceLabFieldProbe& probe : row.fields)
                if (probe.record_field == key) return true;
    return false;
}

TEST(RowReturns, TheTableOfCopiedKeysNamesGroupsAndKeysOfTheDocument) {
    const std::map<std::string, jov::GroupLeaf> leaves = leaves_by_name();
    std::set<std::string> groups;
    for (const jov::GroupLeaves& g : jov::workspace_group_leaves()) groups.insert(std::string(g.key));
    std::set<std::string> seen;
    for (const testing::CopiedGroup& g : testing::keys_the_pull_copies()) {
        SCOPED_TRACE(std::string(g.group));
        EXPECT_EQ(groups.count(std::string(g.group)), 1u) << "no such group";
        EXPECT_TRUE(seen.insert(std::string(g.group)).second) << "listed twice";
        for (const std::string_view key : g.keys)
            EXPECT_EQ(leaves.count(std::string(g.group) + "." + std::string(key)), 1u) << key << " is no key of it";
        EXPECT_TRUE(g.every_field || !g.keys.empty());
    }
    for (const testing::CopiedButComputed& c : testing::copied_but_computed())
        EXPECT_TRUE(testing::the_pull_copies(c.group, c.key)) << c.group << "." << c.key;
}

TEST(RowReturns, EveryRowSaysHowItComesBackAndACopiedKeyIsNeverLost) {
    std::size_t copied = 0, by_step = 0;
    for (const jov::GroupLeaves& g : jov::workspace_group_leaves()) {
        for (const jov::GroupLeaf& l : g.leaves) {
            const std::string name = std::string(g.key) + "." + std::string(l.key);
            SCOPED_TRACE(name);
            const jov::RowReturn& back = l.back;
            // A row the pull does not take itself says what does, or that the director computes it, or why not.
            if (l.result) { EXPECT_EQ(back.how, ComesBack::kComputed); }
            if (l.pull == jov::GroupPull::kNotTaken && back.how == ComesBack::kTaken) {
                ++by_step;
                EXPECT_TRUE(a_pull_step_reads(back.from, g.key) || a_lab_step_takes(g.key, l.key))
                    << "\"" << back.from << "\" is no step of the pull that takes it";
            }
            if (back.how == ComesBack::kNotKept || back.how == ComesBack::kDerived) { EXPECT_FALSE(back.from.empty()); }

            if (!testing::the_pull_copies(g.key, l.key)) continue;
            ++copied;
            bool departure = false;
            for (const testing::CopiedButComputed& c : testing::copied_but_computed())
                departure = departure || (c.group == g.key && c.key == l.key);
            if (departure) {
                EXPECT_EQ(back.how, ComesBack::kComputed) << "a departure the table names";
                continue;
            }
            EXPECT_EQ(back.how, ComesBack::kTaken) << "the pull copies it: it comes back as the file gave it";
            EXPECT_FALSE(l.result);
        }
    }
    EXPECT_GT(copied, 400u);
    EXPECT_GT(by_step, 0u);
}

}  // namespace
}  // namespace quor::editor
