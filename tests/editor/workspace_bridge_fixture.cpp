/*
 * Compares two workspace documents by their own equality and, only when that fails, serialises
 * both to JSON to name the top-level groups that differ.
 */
#include "tests/editor/workspace_bridge_fixture.h"

#include <string>

#include <nlohmann/json.hpp>

namespace quor::editor::testing {

::testing::AssertionResult same_document(const jov::JovProjectWorkspace& got, const jov::JovProjectWorkspace& want) {
    if (got == want) return ::testing::AssertionSuccess();
    const nlohmann::json a = nlohmann::json::parse(got.to_json_pretty());
    const nlohmann::json b = nlohmann::json::parse(want.to_json_pretty());
    std::string groups;
    // Follows want's keys; contains must come before at, which throws on a missing key.
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!a.contains(it.key()) || a.at(it.key()) != *it) groups += " " + it.key();
    return ::testing::AssertionFailure() << "the documents differ"
                                         << (groups.empty() ? std::string(" in what they do not write") : " in" + groups);
}

}  // namespace quor::editor::testing
