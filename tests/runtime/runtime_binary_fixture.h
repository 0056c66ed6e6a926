// A scratch folder per test and the quor-runtime program of this build run in it, for the program's own tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/runtime/program_run.h"

namespace quor::runtime::test {

class RuntimeBinary : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs quor-runtime with the arguments.
    RunResult run(const std::vector<std::string>& args) const;

    /// Runs another program (searched in PATH when it has no slash) with the arguments.
    RunResult run_program(const std::string& binary, const std::vector<std::string>& args) const;

    std::filesystem::path dir_;
};

}  // namespace quor::runtime::test
