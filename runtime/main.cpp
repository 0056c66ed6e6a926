// Entry of the quor-runtime program.
#include <iostream>

#include "runtime/cli/runtime_program.h"

int main(int argc, char** argv) { return quor::runtime::run_runtime(argc, argv, std::cout, std::cerr); }
