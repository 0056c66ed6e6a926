// Temporary folders, a scoped HOME and file writers for the plugin system tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

namespace quor::plugin_test {

/// A fresh folder (canonical path), removed afterwards.
struct TempDir {
    std::filesystem::path path;
    explicit TempDir(const std::string& tag = "plugins") {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("quor_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(path);
        path = std::filesystem::canonical(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

/// Sets HOME for the lifetime of the object (unsets it for a null value) and restores it afterwards.
class ScopedHome {
public:
    explicit ScopedHome(const char* value) {
        if (const char* old = std::getenv("HOME")) old_ = old;
        if (value)
            ::setenv("HOME", value, 1);
        else
            ::unsetenv("HOME");
    }
    ~ScopedHome() {
        if (old_)
            ::setenv("HOME", old_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    std::optional<std::string> old_;
};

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
