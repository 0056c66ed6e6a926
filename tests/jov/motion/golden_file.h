// Reads a golden document stored under tests/jov/motion/golden.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace quor::jov::testing {

inline std::string read_golden(const std::string& name) {
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/tests/jov/motion/golden/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace quor::jov::testing
