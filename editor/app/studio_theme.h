// The studio's look: Dear ImGui's dark style with the studio's rounding, spacing and colours on top.
#pragma once

struct ImGuiStyle;

namespace quor::editor {

/// Applies the dark style and then the studio's values to the current UI style; returns that style.
ImGuiStyle& apply_deep_sea_glass_theme();

}  // namespace quor::editor
