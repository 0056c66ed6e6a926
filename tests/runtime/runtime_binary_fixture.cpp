/*
 * Gives each test an empty folder of its own under the system's temporary directory, starts
 * programs whose captured output lands there, and reports an exit code of -1 as a test failure.
 */
#include "tests/runtime/runtime_binary_fixture.h"

#include <unistd.h>

namespace quor::runtime::test {

void RuntimeBinary::SetUp() {
    // The process id and the test name keep test processes that run at the same time apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("quor_runtime_binary_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an aborted run may exist.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

void RuntimeBinary::TearDown() { std::filesystem::remove_all(dir_); }

RunResult RuntimeBinary::run(const std::vector<std::string>& args) const {
    RunResult r = test::run_program(QUOR_RUNTIME_BINARY, args, dir_);
    if (r.exit_code == -1) ADD_FAILURE() << "cannot start " << QUOR_RUNTIME_BINARY;
    return r;
}

RunResult RuntimeBinary::run_program(const std::string& binary, const std::vector<std::string>& args) const {
    RunResult r = test::run_program(binary, args, dir_);
    if (r.exit_code == -1) ADD_FAILURE() << "cannot start " << binary;
    return r;
}

}  // namespace quor::runtime::test
