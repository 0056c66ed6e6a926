/*
 * Writes both times into the same slot, so equal indices in the two rings belong to one sample.
 */
#include "editor/services/studio_profiler.h"

#include <cstddef>

namespace quor::editor {

void StudioProfiler::push(float frame_time_ms, float physics_time_ms) {
    const std::size_t at = static_cast<std::size_t>(head % frame_ms.size());
    frame_ms[at] = frame_time_ms;
    physics_ms[at] = physics_time_ms;
    head = (at + 1) % frame_ms.size();
}

}  // namespace quor::editor
