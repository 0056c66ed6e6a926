// The leaf cases the sweep of every key of a lab's group edits the file with (tests/lab_tabs/every_key_edit_cases.h).
#include "tests/lab_tabs/every_key_edit_cases.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/jov/workspace/every_leaf_cases.h"

namespace quor::editor::testing::sweep {

using nlohmann::json;
using quor::detail::json_parse_bounded;  // the reader compiled once in the engine, not a parser of this file's own

std::optional<KeyCase> other_key_case(const std::string& group, const std::string& key, const json& was) {
    // The cases are made once, for every lab: every group's leaves and their cases from the default document.
    static const std::vector<jov::GroupLeaves> groups = jov::workspace_group_leaves();
    static const std::vector<jov::leaf_sweep::SweptCase> cases =
        jov::leaf_sweep::sweep_cases(groups, json_parse_bounded(jov::JovProjectWorkspace{}.to_json_pretty()));
    const auto edit = std::find_if(cases.begin(), cases.end(), [&](const jov::leaf_sweep::SweptCase& s) {
        return s.group == group && s.key == key && s.c.expected != was && s.c.input != was;
    });
    if (edit == cases.end()) return std::nullopt;
    return KeyCase{edit->c.input, edit->c.expected, edit->c.rule};
}

}  // namespace quor::editor::testing::sweep
