// Shared by the workspace file tests: a temporary HOME per test and the file helpers they read and write with.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace quor::jov::workspace_test {

/// The file's bytes (empty when it cannot be read).
std::string read_all(const std::filesystem::path& p);

/// Replaces the file's bytes.
void write_all_bytes(const std::filesystem::path& p, const std::string& bytes);

/// Whether the folder holds a temporary ".part" file.
bool has_part_file(const std::filesystem::path& folder);

/// A temporary HOME for one test, restored afterwards.
class WorkspaceFile : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path home_;
    std::string old_home_;
    bool had_home_ = false;
};

}  // namespace quor::jov::workspace_test
