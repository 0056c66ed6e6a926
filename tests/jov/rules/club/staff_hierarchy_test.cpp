/*
 * Builds department forests from role lists and checks their shape: which roles become roots and
 * why, how deep the others sit, and which parent links had to go. A root is listed ahead of the
 * roles under it, so the tests read positions directly. The first test uses the built-in roles and
 * the second a small list with broken links.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/club/staff_hierarchy.h"

namespace quor::jov {
namespace {

StaffRoleDef test_role(const char* id, const char* department, const char* parent) {
    return {id, "", "", department, "x", 1, parent, 1, StaffPayPeriod::Weekly, 1, 1, {"morale", "", ""}};
}

TEST(StaffHierarchy, BuiltinDepartments) {
    const struct {
        const char* department;
        int nodes, external;
    } rows[] = {{"technical", 14, 1}, {"recruitment", 9, 1},  {"medical", 9, 1},
                {"operations", 17, 3}, {"communications", 5, 1}, {"board", 6, 0}};
    for (const auto& r : rows) {
        const StaffHierarchyForest f = build_builtin_staff_department_forest(r.department);
        EXPECT_EQ(f.node_count, r.nodes) << r.department;
        EXPECT_EQ(f.external_parent_count, r.external) << r.department;
        EXPECT_EQ(f.missing_parent_count, 0);
        EXPECT_TRUE(f.cycle_breaks.empty());
        // Each node is either a root or hangs on one parent by one link, so the two counts must
        // add up to all nodes.
        EXPECT_EQ(f.link_count + f.root_count, f.node_count) << r.department;
    }
    const StaffHierarchyForest technical = build_builtin_staff_department_forest("technical");
    EXPECT_EQ(technical.nodes.front().role_id, "head-coach");
    EXPECT_EQ(technical.nodes.front().root_reason, StaffRootReason::TopLevel);
    EXPECT_EQ(technical.root_count, 2);
    const auto youth = std::find_if(technical.nodes.begin(), technical.nodes.end(),
                                    [](const StaffHierarchyNode& n) { return n.role_id == "youth-team-coach"; });
    ASSERT_NE(youth, technical.nodes.end());
    // The parent is in the board department, outside this forest, so the role becomes a second
    // root and remembers where its parent is.
    EXPECT_EQ(youth->root_reason, StaffRootReason::ExternalParent);
    EXPECT_EQ(youth->external_parent_department, "board");
    const StaffHierarchyForest board = build_builtin_staff_department_forest("board");
    EXPECT_EQ(board.nodes.front().role_id, "club-president");
    EXPECT_EQ(board.nodes.front().subtree_size, 6);
    const StaffHierarchyForest none = build_builtin_staff_department_forest("nowhere");
    EXPECT_EQ(none.node_count, 0);
    EXPECT_EQ(none.max_depth, 0);
}

TEST(StaffHierarchy, CyclesMissingParentsAndRepeatedIds) {
    // A, B and C point at each other in a ring. Cutting A from B makes A a root; C, whose parent
    // is A, comes next at depth 1, and B under C at depth 2. S is its own parent, a ring of one.
    // The second A is ignored, so six rows give five nodes.
    const std::vector<StaffRoleDef> roles = {test_role("A", "d", "B"), test_role("B", "d", "C"),
                                             test_role("C", "d", "A"), test_role("M", "d", "ghost"),
                                             test_role("A", "d", ""),  test_role("S", "d", "S")};
    const StaffHierarchyForest f = build_staff_hierarchy_forest(roles, "d");
    ASSERT_EQ(f.cycle_breaks.size(), 2u);
    EXPECT_EQ(f.cycle_breaks[0].role_id, "A");
    EXPECT_EQ(f.cycle_breaks[0].removed_parent_id, "B");
    EXPECT_EQ(f.cycle_breaks[1].role_id, "S");
    EXPECT_EQ(f.missing_parent_count, 1);
    EXPECT_EQ(f.node_count, 5);
    ASSERT_GE(f.nodes.size(), 3u);
    EXPECT_EQ(f.nodes[0].role_id, "A");
    EXPECT_EQ(f.nodes[0].root_reason, StaffRootReason::CycleBroken);
    EXPECT_EQ(f.nodes[1].role_id, "C");
    EXPECT_EQ(f.nodes[1].depth, 1);
    EXPECT_EQ(f.nodes[2].role_id, "B");
    EXPECT_EQ(f.nodes[2].depth, 2);
    EXPECT_EQ(f.max_depth, 2);
    EXPECT_EQ(f.nodes[3].missing_parent_id, "ghost");
}

}  // namespace
}  // namespace quor::jov
