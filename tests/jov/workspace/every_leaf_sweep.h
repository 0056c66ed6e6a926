// The every-leaf sweep's steps for the document's own tests, compiled once (every_leaf_sweep_*.cpp) from the shared
// case lists of every_leaf_cases.h rather than in each test file that walks them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/jov/workspace/every_leaf_cases.h"

namespace quor::jov::workspace_test {

// every_leaf_sweep_cases.cpp
/// leaf_sweep::sweep_cases: every swept leaf's cases, over the written default document.
std::vector<leaf_sweep::SweptCase> sweep_cases(const std::vector<GroupLeaves>& groups, const nlohmann::json& defaults);
/// leaf_sweep::hand_leaves: the leaves their groups' own steps read, with their cases.
std::vector<leaf_sweep::HandLeaf> hand_leaves();
/// leaf_sweep::hand_written_keys: the dotted keys of the object's leaves, appended to `keys`.
void hand_written_keys(const nlohmann::json& object, const std::string& prefix, std::vector<std::string>& keys);
/// leaf_sweep::is_unswept: whether the table names the leaf unswept.
bool is_unswept(std::string_view group, std::string_view key);

// every_leaf_sweep_rounds.cpp
/// leaf_sweep::rounds_of: the cases in rounds, round r holding the r-th case of each group.
std::vector<leaf_sweep::Round> rounds_of(const std::vector<leaf_sweep::SweptCase>& cases);
/// leaf_sweep::round_document: the default document with each case of the round's leaf set to its value.
nlohmann::json round_document(const nlohmann::json& defaults, const leaf_sweep::Round& round);
/// leaf_sweep::round_fault: what differs in `written` from the round's expectation (empty when nothing does).
std::string round_fault(const nlohmann::json& written, const nlohmann::json& base, const leaf_sweep::Round& round);

}  // namespace quor::jov::workspace_test
