// The hierarchy window's own state: the inline rename and the filter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quor::editor {

struct HierarchyView {
    /// The entity being renamed inline, its text and whether the field takes the keyboard next frame.
    std::optional<std::uint64_t> rename_entity;
    std::string rename_buffer;
    bool rename_focus_pending = false;
    std::uint8_t filter = 0;
};

}  // namespace quor::editor
