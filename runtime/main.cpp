// Entry of the quor-runtime program.
#include <iostream>

#include "runtime/cli/runtime_program.h"
#include "runtime/player/windowed_player.h"

int main(int argc, char** argv) {
    return quor::runtime::run_runtime(argc, argv, std::cout, std::cerr, &quor::runtime::run_windowed_player);
}
