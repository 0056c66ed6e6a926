// Shared by the group tests: the hand-written golden texts and the document print they are compared with.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>
#include "quor_source_dir.h"

namespace quor::jov::group_test {

/// The text of a file under tests/jov/workspace_groups/golden/ (empty when it is missing).
inline std::string golden(const std::string& name) {
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/tests/jov/workspace_groups/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Two-space pretty print with a final newline, as the golden files are written.
inline std::string print(const nlohmann::json& document) {
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace quor::jov::group_test
