// Small sources compiled with the project's compiler against the source tree, for tests that show what must not
// compile. The including test defines QUOR_CXX_COMPILER and includes quor_source_dir.h.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace quor::testing {

/// What the compiler made of one source: whether it compiled, and what it said.
struct CompileOutcome {
    bool compiles = false;
    std::string said;
};

/// Checks the syntax of every source at once, each in a file of its own under a fresh folder named by `name`.
inline std::vector<CompileOutcome> compile_sources(const std::string& name, const std::vector<std::string>& sources) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto file = [&dir](std::size_t i, const char* ending) { return dir / ("source_" + std::to_string(i) + ending); };
    std::ostringstream command;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        std::ofstream(file(i, ".cpp")) << sources[i];
        command << "(" << QUOR_CXX_COMPILER << " -std=c++20 -fsyntax-only -I'" << QUOR_SOURCE_DIR << "' '"
                << file(i, ".cpp").string() << "' >'" << file(i, ".log").string() << "' 2>&1; echo $? >'"
                << file(i, ".status").string() << "') & ";
    }
    command << "wait";
    std::vector<CompileOutcome> outcomes(sources.size());
    if (std::system(command.str().c_str()) == 0) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            int status = -1;
            std::ifstream(file(i, ".status")) >> status;
            std::stringstream said;
            said << std::ifstream(file(i, ".log")).rdbuf();
            outcomes[i] = CompileOutcome{status == 0, said.str()};
        }
    }
    fs::remove_all(dir);
    return outcomes;
}

}  // namespace quor::testing
