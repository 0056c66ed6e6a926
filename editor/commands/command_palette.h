// The command palette's rules, without the UI toolkit: every row it offers (the fixed studio commands, the
// enabled plugins' commands and the scene's entities), the filter over typed text, the line a row is drawn
// as, and what choosing a row does. The palette window builds, filters and drops the rows every frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/commands/palette_rows.h"
#include "editor/texts/palette_texts.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;

/// The query holds at most this many bytes.
inline constexpr std::size_t kPaletteQueryMaxBytes = 127;
/// Entity rows shown at most.
inline constexpr std::size_t kPaletteEntityRowsMax = 14;
/// A focused entity's camera comes no farther than this.
inline constexpr float kPaletteFocusDistance = 24.0f;
/// A drawn row line is cut to this many bytes.
inline constexpr std::size_t kPaletteLineMaxBytes = 255;

/// True when the query is empty or occurs in the text as a run of bytes, only the ASCII letters compared
/// without case.
bool palette_text_matches(std::string_view text, std::string_view query);

/// Every row in order: the fixed commands with the enabled plugins' commands at index 8. The actions hold
/// references to the state and the services, so the rows live no longer than the frame that built them.
std::vector<PaletteEntry> build_palette_rows(EditorState& state, const PaletteServices& services);

/// Moves the rows whose label, else category, matches the query out of `rows` into the result, in order
/// (the moved-from rows are left behind in `rows`).
std::vector<PaletteEntry> palette_filter(std::vector<PaletteEntry>& rows, std::string_view query);

/// Appends a "Focus Entity" row for each entity whose name, else tag, matches, in scene order, at most 14.
void append_palette_entity_rows(EditorState& state, std::string_view query, std::vector<PaletteEntry>& shown);

/// Selects the entity alone, aims the camera at it (no farther than 24) and toasts "Focused -> #<id>".
void focus_palette_entity(EditorState& state, std::uint64_t id);

/// The row picked after an arrow key: `step` rows down (up when negative) from `picked`, held to the `shown` rows
/// (0 when none is shown).
std::size_t palette_pick(std::size_t picked, int step, std::size_t shown);

/// "[category]  label" with the category padded to 8 characters, cut at 255 bytes.
std::string palette_row_line(std::string_view category, std::string_view label);

/// Opens the palette with an empty query and the keyboard in its search field.
void open_command_palette(EditorState& state);

}  // namespace quor::editor
