// Temporary folders, a scoped HOME and file writers for the plugin system tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/project/project_fixture.h"

namespace quor::plugin_test {

/// A fresh folder (canonical path) named after a tag, removed afterwards.
struct TempDir : test::TaggedTempDir {
    explicit TempDir(const std::string& tag = "plugins") : test::TaggedTempDir(tag) {}
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

using test::ScopedHome;

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A minimal valid manifest document with the given id and extra members (text after the id member).
inline std::string manifest_doc(std::string_view id, std::string_view extra = "") {
    std::string doc = "{\"format\":\"QUORPLUGIN1\",\"id\":\"" + std::string(id) + "\"";
    if (!extra.empty()) doc += "," + std::string(extra);
    return doc + "}";
}

}  // namespace quor::plugin_test
