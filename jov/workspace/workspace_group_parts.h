// The document's table of groups, in parts: each group with its pull rule (taken unless it says otherwise), the
// document's own groups first and then the labs', each lab's named by its lab beside the lab's field table. Each
// part's rows (their writers and readers, many instantiations) compile in a unit of their own; the document walks the
// parts in this order as one table. JSON objects keep their keys sorted, so the order of the rows changes nothing in
// the text, only the order the leaves are listed in.
#pragma once

#include <array>
#include <span>

#include "jov/workspace_groups/group_fields.h"

namespace quor::jov {
class JovProjectWorkspace;
}

namespace quor::jov::detail {

using WorkspaceGroupEntry = GroupEntry<JovProjectWorkspace>;

/// The parts of the table, each defined in jov_workspace_groups_<n>.cpp.
std::span<const WorkspaceGroupEntry> workspace_groups_part_1();
std::span<const WorkspaceGroupEntry> workspace_groups_part_2();
std::span<const WorkspaceGroupEntry> workspace_groups_part_3();
std::span<const WorkspaceGroupEntry> workspace_groups_part_4();
std::span<const WorkspaceGroupEntry> workspace_groups_part_5();
std::span<const WorkspaceGroupEntry> workspace_groups_part_6();
std::span<const WorkspaceGroupEntry> workspace_groups_part_7();
std::span<const WorkspaceGroupEntry> workspace_groups_part_8();

/// Every part, in the table's order.
inline constexpr std::array kWorkspaceGroupParts = {
    &workspace_groups_part_1, &workspace_groups_part_2, &workspace_groups_part_3, &workspace_groups_part_4,
    &workspace_groups_part_5, &workspace_groups_part_6, &workspace_groups_part_7, &workspace_groups_part_8,
};

}  // namespace quor::jov::detail
