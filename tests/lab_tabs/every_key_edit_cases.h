// The leaf cases the sweep of every key of a lab's group edits the file with (tests/lab_tabs/every_key_edit.cpp),
// compiled here once, apart from the studio's pulls and pushes.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace quor::editor::testing::sweep {

/// One value of a key the file is given, the value it must be written back as and the rule that says so.
struct KeyCase {
    nlohmann::json input;
    nlohmann::json expected;
    std::string rule;
};

/// The first of the leaf cases of every group's leaves (from the default document) for `key` of `group` whose value
/// given and value written back both differ from `was`, the key's value in the file; none when no case does.
std::optional<KeyCase> other_key_case(const std::string& group, const std::string& key, const nlohmann::json& was);

}  // namespace quor::editor::testing::sweep
