// Reads a golden document stored under tests/jov/rules/tactics/golden.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace quor::jov::testing {

inline std::string read_tactics_golden(const std::string& name) {
    std::string path(QUOR_SOURCE_DIR);
    path.append("/tests/jov/rules/tactics/golden/").append(name);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace quor::jov::testing
