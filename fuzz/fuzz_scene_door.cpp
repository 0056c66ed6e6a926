// libFuzzer entry for the scene's door: the input is a run of moves on a small scene (fuzz/scene_door_steps.h), and
// a move after which a step, the unsaved mark or the scene an undo or a redo brings back is not what the full
// serialisation of the scene says aborts with what broke. Seeds in corpus/scene_door.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/scene_door_steps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = quor::fuzz::scene_door_fault(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "scene_door: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
