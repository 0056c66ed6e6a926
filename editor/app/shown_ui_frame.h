// The UI frame the window shows: its draw lists kept after each drawn frame, so that a frame that would draw
// exactly the same picture is not drawn and presented again.
#pragma once

#include <cstdint>
#include <vector>

struct ImDrawData;

namespace quor::editor {

class ShownUiFrame {
public:
    /// True when `draw_data` draws exactly what the kept lists drew (the same vertices, indices, textures, clip
    /// rectangles, display rectangle and scale, and no callbacks); otherwise keeps `draw_data`'s lists and is false.
    bool same_as_shown(const ImDrawData& draw_data);
    /// Forgets the kept lists: the next frame is drawn whatever it holds (the window was resized or exposed, a
    /// texture the UI shows changed its pixels, or the frame could not be presented).
    void forget();
    /// Frames found the same as the one shown so far.
    std::uint64_t frames_kept() const { return kept_; }

private:
    /// One draw command, field by field (the UI library's own record has padding).
    struct Command {
        float clip[4];
        std::uint64_t texture;
        std::uint32_t vertex_offset;
        std::uint32_t index_offset;
        std::uint32_t elements;
        std::uint32_t list;
    };
    void keep(const ImDrawData& draw_data);

    bool valid_ = false;
    float display_[6] = {};  // position, size, framebuffer scale
    std::vector<std::uint8_t> geometry_;  // each list's vertices then indices
    std::vector<std::uint32_t> list_sizes_;  // vertex bytes, index bytes per list
    std::vector<Command> commands_;
    std::uint64_t kept_ = 0;
};

}  // namespace quor::editor
