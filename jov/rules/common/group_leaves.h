// A group's leaves as its field rows give them (key, read rule, write rule, whether the pull takes it, whether it
// is a result, what a pull and a push give back of it), without the members: what a check that walks every leaf of
// a document reads.
#pragma once

#include <string>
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
    /// The key of the nested object the leaf sits in ("assist" for "assist.defence"); empty for a leaf of the group.
    std::string_view object;
    EditorHint hint{};           ///< how a lab page edits the leaf
    const void* row = nullptr;   ///< the leaf's row (its address in its table): what a page's control names

    /// "key", or "object.key" for a leaf of a nested object.
    std::string path() const { return object.empty() ? std::string(key) : std::string(object) + "." + std::string(key); }
};

/// Appends the group side of every group row of the table, a nested row's as the leaves of its object.
template <class Table>
void add_group_leaves(const Table& table, std::vector<GroupLeaf>& leaves) {
    for (const auto& row : table) {
        if (!is_group_row(row)) continue;
        if (row.nested.leaves) {
            const std::size_t first = leaves.size();
            row.nested.leaves(leaves);
            for (std::size_t i = first; i < leaves.size(); ++i)
                if (leaves[i].object.empty()) leaves[i].object = row.group.key;
            continue;
        }
        leaves.push_back(GroupLeaf{row.group.key, row.group.read, row.group.write, row.group.pull,
                                   row.group.result != nullptr, row.group.back, {}, row.hint, &row});
    }
}

/// One group of the document: its key and its leaves.
struct GroupLeaves {
    std::string_view key;
    std::vector<GroupLeaf> leaves;
};

}  // namespace quor::jov
