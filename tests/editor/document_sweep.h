// The document's sweep "every leaf round-trips" (tests/jov/workspace/every_leaf_cases.h) as the studio's tests walk
// it: its cases, its rounds and a group with every leaf changed. The sweep's functions are compiled once, in
// document_sweep.cpp and document_sweep_rounds.cpp, not in each test file that walks them.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/jov/workspace/every_leaf_cases.h"

namespace quor::editor::testing {

/// Every case of every leaf of every group of the document's table; `defaults` is the default document as written.
std::vector<jov::leaf_sweep::SweptCase> document_sweep_cases(const nlohmann::json& defaults);

/// The cases in rounds: round r holds the r-th case of each group.
std::vector<jov::leaf_sweep::Round> document_sweep_rounds(const std::vector<jov::leaf_sweep::SweptCase>& cases);

/// The default document with each case of the round set to its value.
nlohmann::json document_of_round(const nlohmann::json& defaults, const jov::leaf_sweep::Round& round);

/// What differs in `written` from the round's expectation (empty when nothing does); see round_fault.
std::string fault_of_round(const nlohmann::json& written, const nlohmann::json& base, const jov::leaf_sweep::Round& round,
                           const std::set<std::string>& exempt);

/// `doc` with every leaf of `group` at once at its first case's value other than its default, but the cases `skip`
/// names; the keys it changed go into `changed`.
nlohmann::json with_every_leaf_changed(nlohmann::json doc, const std::vector<jov::leaf_sweep::SweptCase>& cases,
                                       std::string_view group, std::set<std::string>& changed,
                                       const std::function<bool(const jov::leaf_sweep::SweptCase&)>& skip = {});

}  // namespace quor::editor::testing
