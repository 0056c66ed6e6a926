// Organisation chart of one staff department: a forest built from the roles' declared parent links, with
// links to other departments, unknown parents and cycles detected, counted and reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/club/staff_roles.h"

namespace quor::jov {

// Says why a node has no parent in the chart; None marks a node whose link was kept.
enum class StaffRootReason : std::uint8_t { None = 0, TopLevel = 1, ExternalParent = 2, MissingParent = 3, CycleBroken = 4 };

// Nodes are stored in pre-order, so a node's subtree is the run of subtree_size entries that
// starts at the node itself.
struct StaffHierarchyNode {
    std::string role_id;
    std::string label_tr;
    std::string label_en;
    std::string department_id;
    // Position in the role list given to the builder, not in the forest's nodes.
    std::size_t role_index = 0;
    int level = 0;
    // The parent as the role states it, kept even when the link was dropped; parent_id is filled
    // only for a link in use.
    std::string declared_parent_id;
    std::string parent_id;
    std::string external_parent_id;
    std::string external_parent_department;
    std::string missing_parent_id;
    StaffRootReason root_reason = StaffRootReason::None;
    int depth = 0;
    int direct_report_count = 0;
    // Counts all levels below the node and leaves out the node itself, so it is subtree_size minus
    // 1.
    int descendant_count = 0;
    int subtree_size = 1;
    bool is_leaf = true;
    int max_headcount = 0;
    StaffPayPeriod pay_period = StaffPayPeriod::Weekly;
    int units_per_week = 1;
};

struct StaffHierarchyCycleBreak {
    std::string role_id;
    std::string removed_parent_id;
};

struct StaffHierarchyForest {
    std::string department_id;
    std::vector<StaffHierarchyNode> nodes;
    // The depth of a root is 0, so max_depth is 0 for an empty forest as well as for one of roots
    // alone.
    int node_count = 0, root_count = 0, leaf_count = 0, link_count = 0, max_depth = 0, external_parent_count = 0,
        missing_parent_count = 0;
    std::vector<StaffHierarchyCycleBreak> cycle_breaks;
};

StaffHierarchyForest build_staff_hierarchy_forest(const std::vector<StaffRoleDef>& roles, std::string_view department_id);
StaffHierarchyForest build_builtin_staff_department_forest(std::string_view department_id);

}  // namespace quor::jov
