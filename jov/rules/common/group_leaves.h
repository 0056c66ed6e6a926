// A group's leaves as its field rows give them (key, read rule, write rule, whether the pull takes it, whether it
// is a result, what a pull and a push give back of it), without the members: what a check that walks every leaf of
// a document reads.
#pragma once

#include <string_view>
#include <vector>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// A row's side in its group without its member: what a check that walks every leaf of the document reads.
struct GroupLeaf {
    std::string_view key;
    FieldRule read{};
    FieldWrite write{};
    GroupPull pull = GroupPull::kTaken;
    bool result = false;  ///< a result row: written from the record, never read
    RowReturn back{};     ///< what a pull and a push give back of it
};

/// Appends the group side of every group row of the table.
template <class Table>
void add_group_leaves(const Table& table, std::vector<GroupLeaf>& leaves) {
    for (const auto& row : table)
        if (is_group_row(row))
            leaves.push_back(GroupLeaf{row.group.key, row.group.read, row.group.write, row.group.pull,
                                       row.group.result != nullptr, row.group.back});
}

/// One group of the document: its key and its leaves; `by_hand` for a group with no rows at all (written and read
/// by hand).
struct GroupLeaves {
    std::string_view key;
    bool by_hand = false;
    std::vector<GroupLeaf> leaves;
};

}  // namespace quor::jov
