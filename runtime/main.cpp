// Entry of the quor-runtime program.
#include <iostream>

#include "runtime/cli/descriptor_output.h"
#include "runtime/cli/runtime_program.h"
#include "runtime/player/windowed_player.h"

int main(int argc, char** argv) {
    // Standard output through a buffer that keeps the cause of a failed write for the one-line error.
    quor::runtime::DescriptorOutputBuffer stdout_buffer(1);
    std::ostream out(&stdout_buffer);
    return quor::runtime::run_runtime(argc, argv, out, std::cerr, &quor::runtime::run_windowed_player);
}
