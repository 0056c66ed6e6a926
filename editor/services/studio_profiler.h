// The profiler's rings: the last 120 frame and physics times.
#pragma once

#include <array>
#include <cstdint>

namespace quor::editor {

/// Two rings of 120 samples (milliseconds) and the slot the next sample takes.
struct StudioProfiler {
    std::array<float, 120> frame_ms{};
    std::array<float, 120> physics_ms{};
    std::uint64_t head = 0;

    /// Writes one sample into both rings and moves the head on (wrapping at 120).
    void push(float frame_time_ms, float physics_time_ms);
};

}  // namespace quor::editor
