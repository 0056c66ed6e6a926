// Golden documents of the rule models: tests/jov/golden/<folder>/<name>.json, where the folder of a director's
// audit is its option without the leading "--" and the name is the preset (other documents of that director
// use other names: "fresh", "unknown", …). Compared byte for byte; QUOR_UPDATE_GOLDEN=1 rewrites them from
// the current output (review the diff before committing).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include "quor_source_dir.h"

namespace quor::jov::testing {

/// Folder of the golden documents.
inline std::string golden_root() { return std::string(QUOR_SOURCE_DIR) + "/tests/jov/golden"; }

/// Path of the golden document `name` in `folder`.
inline std::string golden_path(std::string_view folder, std::string_view name) {
    return golden_root() + "/" + std::string(folder) + "/" + std::string(name) + ".json";
}

/// The stored bytes; empty when the file is missing.
inline std::string read_golden(std::string_view folder, std::string_view name) {
    std::ifstream in(golden_path(folder, name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Expects `document` to equal the stored bytes (rewriting them first when QUOR_UPDATE_GOLDEN=1).
inline void expect_matches_golden(std::string_view folder, std::string_view name, const std::string& document) {
    const std::string path = golden_path(folder, name);
    if (const char* update = std::getenv("QUOR_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << document;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden document " << path;
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(document, text.str()) << "golden document " << path;
}

}  // namespace quor::jov::testing
