// QuorGameStudio: the studio program. It takes no options; the program path finds the shaders.
#include <iostream>

#include "editor/app/studio_app.h"

int main(int argc, char** argv) {
    (void)argc;
    return quor::editor::run_studio(argv[0] != nullptr ? argv[0] : "QuorGameStudio", std::cerr);
}
