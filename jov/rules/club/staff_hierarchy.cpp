/*
 * Builds a department's reporting tree from a flat role list in which each role names at most one
 * parent. Parent links are first sorted into usable, external and missing, then loops are cut,
 * then nodes are linked and written out parent first. Roles that end up without a usable link
 * become roots and keep the reason, so no member is lost. The built-in variant feeds the standard
 * role list through the same builder.
 */
#include "jov/rules/club/staff_hierarchy.h"

#include <algorithm>
#include <functional>
#include <map>

namespace quor::jov {

namespace {

// A null text counts as empty, so a role with a null id is skipped and one with a null parent is
// top level.
std::string text_of(const char* s) { return s ? std::string(s) : std::string(); }

}  // namespace

StaffHierarchyForest build_staff_hierarchy_forest(const std::vector<StaffRoleDef>& roles, std::string_view department_id) {
    StaffHierarchyForest forest;
    forest.department_id = std::string(department_id);
    // Each step builds on the one before: parents are classified among the kept members, cycles broken before the
    // nodes link up, and the walk counts subtrees of the finished forest.
    // Kept roles by id (the first of a repeated id wins) and the department's roles in list order.
    std::map<std::string, std::size_t, std::less<>> kept;
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const std::string id = text_of(roles[i].id);
        if (id.empty() || kept.count(id)) continue;
        kept.emplace(id, i);
        // Two kinds of index are in use from here on: members[k] is a position in roles, while k
        // itself indexes parent, reason, built and children.
        if (department_id == text_of(roles[i].department_id)) members.push_back(i);
    }
    // Classify the declared parents. parent[k] is the member position of the in-department parent, or -1.
    const std::size_t n = members.size();
    std::vector<long> parent(n, -1);
    std::vector<StaffRootReason> reason(n, StaffRootReason::None);
    std::vector<std::string> external_department(n);
    auto member_position = [&](std::size_t role_index) -> long {
        for (std::size_t k = 0; k < n; ++k)
            if (members[k] == role_index) return static_cast<long>(k);
        return -1;
    };
    for (std::size_t k = 0; k < n; ++k) {
        const std::string declared = text_of(roles[members[k]].parent_role_id);
        if (declared.empty()) {
            reason[k] = StaffRootReason::TopLevel;
            continue;
        }
        const auto it = kept.find(declared);
        if (it == kept.end()) {
            reason[k] = StaffRootReason::MissingParent;
            ++forest.missing_parent_count;
        } else if (text_of(roles[it->second].department_id) != department_id) {
            reason[k] = StaffRootReason::ExternalParent;
            external_department[k] = text_of(roles[it->second].department_id);
            ++forest.external_parent_count;
        } else {
            // The parent is kept and in this department, so it is in members and the search finds
            // it.
            parent[k] = member_position(it->second);
        }
    }
    // Break cycles: depth-first walks along the parent links in list order.
    std::vector<int> state(n, 0);  // 0 unvisited, 1 on the path, 2 finished
    for (std::size_t start = 0; start < n; ++start) {
        if (state[start] != 0) continue;
        std::vector<std::size_t> path;
        long current = static_cast<long>(start);
        // With one parent per member the walk is a single chain. It ends at a root, at a member
        // finished by an earlier walk, or on meeting its own path, which means a loop.
        while (current >= 0 && state[static_cast<std::size_t>(current)] == 0) {
            state[static_cast<std::size_t>(current)] = 1;
            path.push_back(static_cast<std::size_t>(current));
            const long next = parent[static_cast<std::size_t>(current)];
            if (next >= 0 && state[static_cast<std::size_t>(next)] == 1) {
                // Members before this point only lead into the loop and must keep their links.
                // With A under B, B under C and C under B, the path is A, B, C and the loop starts
                // at B.
                const auto from = std::find(path.begin(), path.end(), static_cast<std::size_t>(next));
                std::size_t chosen = *from;
                // Cutting at the loop member listed first makes the result independent of where
                // the walk entered. In the example B loses its parent C and becomes the root of A
                // and C.
                for (auto it = from; it != path.end(); ++it)
                    if (members[*it] < members[chosen]) chosen = *it;
                // Must be recorded before the link is cleared, because the removed parent is read
                // through it. A role that names itself is reported with its own id on both sides.
                forest.cycle_breaks.push_back({text_of(roles[members[chosen]].id),
                                               text_of(roles[members[static_cast<std::size_t>(parent[chosen])]].id)});
                parent[chosen] = -1;
                reason[chosen] = StaffRootReason::CycleBroken;
                break;
            }
            current = next;
        }
        // Finished members are not walked again, and a later chain that runs into them stops
        // without reporting a loop.
        for (const std::size_t k : path) state[k] = 2;
    }
    // Nodes, children lists and roots.
    std::vector<StaffHierarchyNode> built(n);
    std::vector<std::vector<std::size_t>> children(n);
    std::vector<std::size_t> roots;
    for (std::size_t k = 0; k < n; ++k) {
        const StaffRoleDef& role = roles[members[k]];
        StaffHierarchyNode& node = built[k];
        node.role_id = text_of(role.id);
        node.label_tr = text_of(role.label_tr);
        node.label_en = text_of(role.label_en);
        node.department_id = forest.department_id;
        node.role_index = members[k];
        node.level = role.level;
        node.declared_parent_id = text_of(role.parent_role_id);
        node.max_headcount = role.max_headcount;
        node.pay_period = role.pay_period;
        node.units_per_week = role.units_per_week;
        // Each member adds either a link or a root, so link_count plus root_count equals the
        // number of members. Children are added in list order, which the walk preserves among
        // siblings.
        if (parent[k] >= 0) {
            node.parent_id = text_of(roles[members[static_cast<std::size_t>(parent[k])]].id);
            children[static_cast<std::size_t>(parent[k])].push_back(k);
            ++forest.link_count;
        } else {
            node.root_reason = reason[k];
            if (reason[k] == StaffRootReason::ExternalParent) {
                node.external_parent_id = node.declared_parent_id;
                node.external_parent_department = external_department[k];
            } else if (reason[k] == StaffRootReason::MissingParent) {
                node.missing_parent_id = node.declared_parent_id;
            }
            roots.push_back(k);
        }
    }
    // Pre-order walk with subtree counts.
    std::function<int(std::size_t, int)> walk = [&](std::size_t k, int depth) -> int {
        // An index is kept because the recursive calls append to forest.nodes and may move its
        // storage, which would leave a reference dangling.
        const std::size_t at = forest.nodes.size();
        built[k].depth = depth;
        forest.nodes.push_back(built[k]);
        forest.max_depth = std::max(forest.max_depth, depth);
        int below = 0;
        for (const std::size_t child : children[k]) below += walk(child, depth + 1);
        // Counts are known only after the children return, so they are written into the copy
        // already stored in the forest.
        StaffHierarchyNode& node = forest.nodes[at];
        node.direct_report_count = static_cast<int>(children[k].size());
        node.descendant_count = below;
        node.subtree_size = below + 1;
        node.is_leaf = children[k].empty();
        if (node.is_leaf) ++forest.leaf_count;
        return below + 1;
    };
    for (const std::size_t root : roots) walk(root, 0);
    forest.node_count = static_cast<int>(forest.nodes.size());
    forest.root_count = static_cast<int>(roots.size());
    return forest;
}

// Nodes hold their own strings, so the forest does not depend on the temporary vector. Their
// role_index refers to the order of all_staff_roles().
StaffHierarchyForest build_builtin_staff_department_forest(std::string_view department_id) {
    const auto roles = all_staff_roles();
    return build_staff_hierarchy_forest(std::vector<StaffRoleDef>(roles.begin(), roles.end()), department_id);
}

}  // namespace quor::jov
