// Shared by the workspace document tests: the whole document's comparison and copy and the JSON text in and out,
// compiled once (workspace_test_*.cpp) rather than in every test file.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "jov/workspace/jov_workspace.h"

namespace quor::jov::workspace_test {

/// A document text holding the format tag and `groups` (a comma-separated list of root members).
std::string doc(const std::string& groups);

/// The text of tests/jov/workspace/golden/default_workspace.json (empty when it is missing).
std::string golden_text();

/// The document a JSON text holds (throws on text that is not JSON, as nlohmann::json::parse does).
nlohmann::json parse(std::string_view text);

/// The document a fresh workspace writes, parsed.
nlohmann::json written_default_document();

/// The document's one-line text (nlohmann::json::dump with no indentation; throws on invalid UTF-8).
std::string dumped(const nlohmann::json& document);

}  // namespace quor::jov::workspace_test
