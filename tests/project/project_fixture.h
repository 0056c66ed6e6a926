// Temporary folders and small file trees for the project tool tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include <unistd.h>

#include "tests/project/temp_dir.h"

namespace quor::test {

/// A fresh folder named after a tag (several per test), removed afterwards.
struct TaggedTempDir {
    std::filesystem::path path;
    explicit TaggedTempDir(const std::string& tag = "proj") {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("quor_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(path);
        path = std::filesystem::canonical(path);
    }
    ~TaggedTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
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

}  // namespace quor::test
