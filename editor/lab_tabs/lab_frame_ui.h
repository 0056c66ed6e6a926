// The lab tab frame drawn with the UI toolkit: thin widgets that lay out what lab_kit.h decides (header,
// summary, status line, preset row, sections, controls bound to 64-bit fields through 32-bit copies). Call
// only between a UI frame's begin and end. The toolkit's header stays in the .cpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "editor/draw_kit/draw_sink.h"
#include "editor/labs/lab_kit.h"

namespace quor::editor::lab::ui {

/// One coloured text line, the text taken verbatim (never as a format).
void coloured_line(std::string_view text, LabColour colour);
/// One dim text line, verbatim.
void dim_line(std::string_view text);
/// One plain text line, verbatim.
void plain_line(std::string_view text);
/// The layout's status line, nothing while the status is empty.
void status(const LabStatus& status, LabLayout layout);
void separator();
/// A separator across the current column only; the next column still starts at the top of the columns.
void column_separator();
/// A little vertical space.
void spacing();
/// Next widget on the same line.
void same_line();

/// A small button, drawn in `highlight` when given (that one button only).
bool small_button(std::string_view label, std::optional<LabColour> highlight = std::nullopt);
/// A normal button, drawn in `highlight` when given: of default size, or as wide as the column for `full_width`.
bool button(std::string_view label, std::optional<LabColour> highlight = std::nullopt, bool full_width = false);
/// A selectable row shown selected or not; true when clicked.
bool selectable(std::string_view label, bool selected);
/// A bordered child region under the id (0 width: the whole width); always closed by `end_child`. False while
/// the region is not visible (its content may be skipped).
bool begin_child(std::string_view id, float width, float height);
void end_child();

/// A row of small buttons on one line; the index of the one pressed, or none.
std::optional<std::size_t> small_button_row(std::span<const std::string> labels,
                                            std::optional<std::size_t> highlighted = std::nullopt,
                                            LabColour highlight = {});

/// One column of a scrolling table: its header in both languages, a fixed width, or (width 0) a stretch weight.
struct TableColumn {
    LabText header;
    float width = 0.0f;
    float weight = 0.0f;
};
/// A full-width scrolling table with resizable columns, row stripes, all borders and its header row frozen, as high
/// as the room left and at least `min_height`, its header row drawn. False when it is not visible; else end it
/// with `end_table`.
bool begin_table(std::string_view id, std::span<const TableColumn> columns, Language lang, float min_height);
/// A full-width table of exactly `height` with row stripes, all borders, vertical scrolling and its header row
/// drawn (columns not resizable). False when it is not visible; else end it with `end_table`.
bool begin_fixed_table(std::string_view id, std::span<const TableColumn> columns, Language lang, float height);
void end_table();
/// One table row of texts, one per column, each taken verbatim.
void text_row(std::span<const std::string> cells);

/// Bordered columns under the id (two unless told); `next_column` moves to the next one, `end_columns` returns
/// to one.
void begin_columns(std::string_view id, int count = 2);
void next_column();
void end_columns();

// --- the frame by layout ---------------------------------------------------------------------------------------

/// The frame's top: the header, the summary lines, the status where the layout shows it (columns and collapsing
/// layouts; the table layout shows it at the bottom, self-drawn tabs on the studio's line) and a separator.
void frame_top(const LabFrameStyle& style, std::string_view header, LabColour header_colour,
               std::span<const StatusLine> summary, const LabStatus& status);
/// The preset row: small buttons without a highlight in the column layout, normal buttons with the current one
/// highlighted in the collapsing and table layouts. The index pressed, if any.
std::optional<std::size_t> preset_row(const LabFrameStyle& style, std::span<const std::string> labels,
                                      std::optional<std::size_t> current = std::nullopt,
                                      LabColour highlight = {0.16f, 0.56f, 0.44f, 1.0f});

/// What the column frame's top asked for this frame.
struct ColumnTop {
    std::optional<std::size_t> preset;  ///< the preset button pressed, if any
    bool stage = false;                 ///< the stage button on the preset row was pressed
};
/// The column frame down to its sections: `frame_top`, then the preset row with the stage button on its line.
ColumnTop column_top(std::string_view header, LabColour header_colour, std::span<const StatusLine> summary,
                     const LabStatus& status, std::span<const std::string> presets, std::string_view stage_label);

/// What the column frame's bottom row asked for this frame.
struct ColumnBottom {
    bool sync = false;
    bool open = false;
};
/// The column frame's last row, inside the right column: a separator, then the sync and open buttons on one line.
ColumnBottom column_bottom(std::string_view sync_label, std::string_view open_label);

/// A whole column tab whose sections hold controls and one result line each.
struct ColumnTabView {
    std::string_view header;
    LabColour header_colour;
    std::string summary;  ///< one line in the summary colour
    std::span<const std::string_view> presets;
    std::string_view stage;
    std::string_view columns_id;
    std::string_view left_heading;
    std::function<bool()> left_controls;  ///< draws the left column's controls; true when an input changed
    std::string left_line;                ///< dim, under the left controls
    std::string_view right_heading;
    std::function<bool()> right_controls;
    std::string right_line;
    std::string_view sync;
    std::string_view open;
};
/// What the column tab's widgets asked for this frame.
struct ColumnTabInput {
    ColumnTop top;
    bool changed = false;  ///< a control moved an input
    ColumnBottom bottom;
};
/// Draws the column tab: the top, both sections with their controls and lines, the sync and open row.
ColumnTabInput column_tab(const ColumnTabView& view, const LabStatus& status);

/// The two sections of a tab: two bordered columns (column and self-drawn layouts), collapsing headers
/// that start open (collapsing layout) or the two columns of a table with inner vertical borders (table layout).
class LabSections {
public:
    LabSections(LabLayout layout, std::string_view id);
    /// Opens the next section with its coloured heading; false when its content is hidden (a closed header).
    bool section(std::string_view heading, LabColour colour);
    /// Back to one column; called once after the last section.
    void end();

private:
    LabLayout layout_;
    int index_ = -1;
    bool open_ = false;
};

/// The frame's bottom: the table layout's status line after a spacing; nothing in the other layouts.
void frame_bottom(const LabFrameStyle& style, const LabStatus& status);

/// The table layout's top: the coloured header, the dim source line, a separator, the preset row (the current one
/// highlighted) and a spacing. The index pressed, if any.
std::optional<std::size_t> table_top(std::string_view header, LabColour header_colour, std::string_view sources,
                                     std::span<const std::string> presets, std::optional<std::size_t> current,
                                     LabColour highlight);
/// What the table layout's row of actions asked for this frame.
struct TableActions {
    bool stage = false;
    bool send = false;
    bool open = false;
    bool audit = false;
};
/// The table layout's action row after a spacing: "3B Sahneye Kur (12 Nesne)", "Canli Oyuna Gonder (Workspace +
/// Komut)", "Canli JOV Rotasini Ac" and the audit button, on one line.
TableActions table_actions(std::string_view audit_label);

/// Fixed width of the next control (none for the default).
void item_width(float width);
// The sliders hold a value typed into them (a click with Ctrl) to their range as well.
/// A float slider over a double field: edits a 32-bit copy and writes back only on a change.
bool slider(std::string_view label, double& value, float lo, float hi, const char* format);
/// A float slider over a 32-bit field.
bool slider(std::string_view label, float& value, float lo, float hi, const char* format);
/// An integer slider.
bool slider_int(std::string_view label, int& value, int lo, int hi, const char* format = "%d");
/// `slider_int` whose Ctrl+click typed value is stored as typed, for a field whose user holds it later (a
/// frame cap the route limits).
bool slider_int_typed_free(std::string_view label, int& value, int lo, int hi, const char* format = "%d");
/// A table of sliders over a director's inputs, each at the width (0: the toolkit's default width), labelled in the
/// language; true when any moved.
template <class Inputs>
bool sliders(std::span<const LabSlider<Inputs>> rows, Inputs& inputs, Language lang, float width) {
    bool changed = false;
    for (const LabSlider<Inputs>& row : rows) {
        if (width > 0.0f) item_width(width);
        std::visit(
            [&](auto member) {
                auto& value = inputs.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>)
                    changed |= slider(pick(row.label, lang), value, row.lo, row.hi, row.format);
                else
                    changed |= slider_int(pick(row.label, lang), value, static_cast<int>(row.lo),
                                          static_cast<int>(row.hi), row.format);
            },
            row.field);
    }
    return changed;
}
/// An integer input with step 1 and fast step 100.
bool int_input(std::string_view label, std::int32_t& value);
/// A text field with a hint shown while it is empty, editing at most `capacity` − 1 bytes of `text` (a longer text
/// is cut to that, before a whole UTF-8 character, on its first edit).
bool text_input(std::string_view label, std::string_view hint, std::string& text, std::size_t capacity);
/// A check box.
bool check_box(std::string_view label, bool& value);
/// A colour editor over three 0..1 channels shown as its swatch alone (a click opens the picker); true when edited.
bool colour_swatch_edit(std::string_view label, std::array<float, 3>& rgb);
/// A radio button shown on or off; true when clicked.
bool radio(std::string_view label, bool active);
/// An unsigned 32-bit field without step buttons; true when edited.
bool u32_input(std::string_view label, std::uint32_t& value);
/// A colour editor of three channels (0..1) shown as its swatch and label only; true when the colour changed.
bool colour_edit(std::string_view label, float (&rgb)[3]);
/// A square colour swatch button under the id (kept in the ledger under `tooltip`), the tooltip shown while
/// hovered instead of the swatch's own; true when clicked.
bool colour_swatch(std::string_view id, LabColour colour, float size, std::string_view tooltip);
/// A combo of texts; `selected` moves to the chosen item. `preview` is shown closed.
bool combo(std::string_view label, std::string_view preview, std::span<const std::string> items, std::size_t& selected);
/// A combo as wide as the column (or `width` pixels) over options bound to a text: closed it shows `option_label`; open, the option
/// whose id equals the text is shown selected (and focused), and a click stores the option's id, true also when
/// it was already the stored one.
bool option_combo(std::string_view label, std::string& bound, std::span<const LabOption> options, Language lang,
                  float width = -1.0f);
/// A colour swatch with its picker (no input fields) over a "#RRGGBB" text: shows the text's colour (a text that is
/// not one shows as a very light grey) and writes the picked colour back as "#rrggbb"; true when picked.
bool colour_swatch(std::string_view label, std::string& hex);
/// A combo of fixed ids shown as themselves: the current value is the preview and marks the item equal to it (none
/// when it is none of them). The row chosen this frame, if any.
std::optional<std::size_t> choice_combo(std::string_view label, std::string_view current,
                                        std::span<const std::string_view> items);
/// A combo over fixed texts bound to a text value: it shows `shown_item` (the fallback for a value outside the
/// items) and writes the value only when the user picks an item.
bool text_combo(std::string_view label, std::string& value, std::span<const std::string_view> items,
                std::size_t fallback);

// --- canvases ---------------------------------------------------------------------------------------------

/// The pointer over a canvas item this frame.
struct CanvasInput {
    Vec2 mouse;
    bool hovered = false;
    bool clicked = false;  ///< the left button went down this frame
    bool down = false;     ///< the left button is held
};
/// Where the next item goes, in screen pixels.
Vec2 cursor_screen_pos();
/// One invisible item of the size at the cursor (the cursor moves below it) and the pointer over it.
CanvasInput canvas_item(std::string_view id, float width, float height);
/// The current window's draw list as a drawing sink, for one call.
void draw_on_window(const std::function<void(DrawSink&)>& draw);

/// One widget met while the ledger is on: its label (as given to the kit) and its screen rectangle.
struct LedgerItem {
    std::string label;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
/// Widget ids met in the frames while the ledger is on (tests use it to find two widgets with one id, and to
/// find a widget by its label to click it).
struct IdLedger {
    bool on = false;
    std::vector<std::uint32_t> ids;
    std::vector<LedgerItem> items;
};
IdLedger& id_ledger();
/// Notes the last widget's id and place in the ledger while it is on (items without an id, such as text, are
/// left out).
void note_item(std::string_view label = {});

}  // namespace quor::editor::lab::ui
