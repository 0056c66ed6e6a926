// A throw-away web game source tree for the catalogue tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

namespace quor::jov::catalog_test {

struct SourceTree {
    std::filesystem::path root;
    SourceTree() {
        std::random_device rd;
        root = std::filesystem::temp_directory_path() /
               ("quor_webgame_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(root);
    }
    ~SourceTree() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    SourceTree(const SourceTree&) = delete;
    SourceTree& operator=(const SourceTree&) = delete;

    std::filesystem::path write(const std::filesystem::path& relative, std::string_view bytes) const {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

inline constexpr std::string_view kV3Folder = "client/src/match/cpp/jov/v3Flags";
inline constexpr std::string_view kZavoniFolder = "client/src/devtools";
inline constexpr std::string_view kChoreoFile = "client/src/choreoEditor/definitions.ts";
inline constexpr std::string_view kClubFile = "assets/public/data/fictional-catalog.json";

}  // namespace quor::jov::catalog_test
