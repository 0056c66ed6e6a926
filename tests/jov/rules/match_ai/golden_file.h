// Golden documents of the match AI audits: files under golden/, compared byte for byte. Setting
// QUOR_UPDATE_GOLDEN=1 rewrites them from the current output (review the diff before committing).
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace quor::jov::testing {

inline std::string golden_path(const std::string& name) {
    return std::string(QUOR_SOURCE_DIR) + "/tests/jov/rules/match_ai/golden/" + name;
}

inline void expect_matches_golden(const std::string& name, const std::string& document) {
    const std::string path = golden_path(name);
    if (const char* update = std::getenv("QUOR_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << document;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden document " << path;
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(document, text.str()) << "golden document " << name;
}

}  // namespace quor::jov::testing
