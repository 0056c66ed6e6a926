// Every group of the workspace document with its leaves as the groups' rows give them, in the order the writer
// walks them: what a check that walks every leaf of the document reads, so a leaf added to a row table is in the
// check at once.
#pragma once

#include <vector>

#include "jov/rules/common/group_leaves.h"

namespace quor::jov {

/// Every group of the document, in the writer's order.
std::vector<GroupLeaves> workspace_group_leaves();

}  // namespace quor::jov
