/*
 * Draws the lab kit's frames, sections, tables and controls through the immediate-mode toolkit, so
 * a call both draws an item and reports what the user did to it in this frame. Controls pass their
 * label to a shared ledger right after drawing, which lets tests find items by label. The layout
 * in the frame style decides where the status line goes, how presets look and whether sections are
 * headers, table cells or columns. Calls that open a table, child or column set must be paired
 * with their closing call.
 */
#include "editor/lab_tabs/lab_frame_ui.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "editor/lab_tabs/imgui_draw_sink.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "jov/rules/common/text_cut.h"
#include "jov/workspace/studio_club_snapshots.h"

namespace quor::editor::lab::ui {
namespace {

ImVec4 vec(LabColour c) { return ImVec4(c.r, c.g, c.b, c.a); }

/// Labels reach the toolkit as NUL-terminated texts.
std::string z(std::string_view text) { return std::string(text); }

// The end pointer is passed, so a view without a closing NUL is fine, and percent signs are shown
// as they are because no formatting takes place.
void text_verbatim(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

}  // namespace

// One ledger for the whole program. It grows only while it is on, and nothing here empties it.
IdLedger& id_ledger() {
    static IdLedger ledger;
    return ledger;
}

// Must directly follow the item it names, because the toolkit answers only for the last item
// submitted. Items without an id, such as plain text, are skipped.
void note_item(std::string_view label) {
    IdLedger& ledger = id_ledger();
    if (!ledger.on || ImGui::GetItemID() == 0) return;
    ledger.ids.push_back(ImGui::GetItemID());
    const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
    ledger.items.push_back(LedgerItem{std::string(label), lo.x, lo.y, hi.x, hi.y});
}

void coloured_line(std::string_view text, LabColour colour) {
    ImGui::PushStyleColor(ImGuiCol_Text, vec(colour));
    text_verbatim(text);
    ImGui::PopStyleColor();
}

void dim_line(std::string_view text) {
    ImGui::BeginDisabled();
    text_verbatim(text);
    ImGui::EndDisabled();
}

void plain_line(std::string_view text) { text_verbatim(text); }

// The layout is passed on because it takes part in how the line is worded or coloured; when there
// is no line, nothing is drawn and no space is taken.
void status(const LabStatus& s, LabLayout layout) {
    if (const auto line = status_line(s, layout)) coloured_line(line->text, line->colour);
}

void separator() { ImGui::Separator(); }
void column_separator() { ImGui::SeparatorEx(ImGuiSeparatorFlags_Horizontal, 1.0f); }
void spacing() { ImGui::Spacing(); }
void same_line() { ImGui::SameLine(); }

bool small_button(std::string_view label, std::optional<LabColour> highlight) {
    // The push and the pop below hang on the same optional, so the style stack stays balanced.
    if (highlight) ImGui::PushStyleColor(ImGuiCol_Button, vec(*highlight));
    const bool pressed = ImGui::SmallButton(z(label).c_str());
    note_item(label);
    if (highlight) ImGui::PopStyleColor();
    return pressed;
}

bool button(std::string_view label, std::optional<LabColour> highlight, bool full_width) {
    if (highlight) ImGui::PushStyleColor(ImGuiCol_Button, vec(*highlight));
    // A width of -1 stretches the button to the right edge of the region, and 0 sizes it to its
    // label.
    const bool pressed = ImGui::Button(z(label).c_str(), ImVec2(full_width ? -1.0f : 0.0f, 0.0f));
    note_item(label);
    if (highlight) ImGui::PopStyleColor();
    return pressed;
}

bool selectable(std::string_view label, bool selected) {
    const bool clicked = ImGui::Selectable(z(label).c_str(), selected);
    note_item(label);
    return clicked;
}

// The matching end_child must be called even when this returns false, unlike the tables below,
// which are ended only after a true result.
bool begin_child(std::string_view id, float width, float height) {
    return ImGui::BeginChild(z(id).c_str(), ImVec2(width, height), ImGuiChildFlags_Border);
}

void end_child() { ImGui::EndChild(); }

std::optional<std::size_t> small_button_row(std::span<const std::string> labels, std::optional<std::size_t> highlighted,
                                            LabColour highlight) {
    // The loop does not stop at a pressed button, since the rest of the row must still be drawn in
    // this frame.
    std::optional<std::size_t> pressed;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        const std::optional<LabColour> colour =
            highlighted && *highlighted == i ? std::optional<LabColour>(highlight) : std::nullopt;
        if (small_button(labels[i], colour)) pressed = i;
    }
    return pressed;
}

void frame_top(const LabFrameStyle& style, std::string_view header, LabColour header_colour,
               std::span<const StatusLine> summary, const LabStatus& s) {
    coloured_line(header, header_colour);
    for (const StatusLine& line : summary) coloured_line(line.text, line.colour);
    // The column and collapsing layouts show the status here. The table layout shows it in
    // frame_bottom, and the self-drawn layout gets it from neither.
    if (style.layout == LabLayout::Columns || style.layout == LabLayout::Collapsing) status(s, style.layout);
    separator();
}

std::optional<std::size_t> preset_row(const LabFrameStyle& style, std::span<const std::string> labels,
                                      std::optional<std::size_t> current, LabColour highlight) {
    // These layouts use small buttons and ignore the current preset, so none of them is
    // highlighted.
    if (style.layout == LabLayout::Columns || style.layout == LabLayout::SelfDrawn)
        return small_button_row(labels);
    std::optional<std::size_t> pressed;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        if (button(labels[i], current && *current == i ? std::optional<LabColour>(highlight) : std::nullopt)) pressed = i;
    }
    return pressed;
}

LabSections::LabSections(LabLayout layout, std::string_view id) : layout_(layout) {
    switch (layout_) {
        case LabLayout::Collapsing: open_ = true; break;
        case LabLayout::Table:
            // When the table is not opened, open_ stays false: sections then refuse their content
            // and end() skips the closing call.
            open_ = ImGui::BeginTable(z(id).c_str(), 2, ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_SizingStretchSame);
            if (open_) ImGui::TableNextRow();
            break;
        case LabLayout::Columns:
        case LabLayout::SelfDrawn:
            ImGui::Columns(2, z(id).c_str(), true);
            open_ = true;
            break;
    }
}

// The result tells the caller whether to draw the section's content; a folded header or an
// unopened table gives false.
bool LabSections::section(std::string_view heading, LabColour colour) {
    // Raised before use, so that index 0 stands for the first section, which already sits in the
    // first column.
    ++index_;
    switch (layout_) {
        case LabLayout::Collapsing: {
            ImGui::PushStyleColor(ImGuiCol_Text, vec(colour));
            const bool shown = ImGui::CollapsingHeader(z(heading).c_str(), ImGuiTreeNodeFlags_DefaultOpen);
            note_item(heading);
            ImGui::PopStyleColor();
            return shown;
        }
        case LabLayout::Table:
            if (!open_) return false;
            // The remainder keeps the index inside the two columns: section 0 goes left and
            // section 1 goes right.
            ImGui::TableSetColumnIndex(index_ % 2);
            break;
        case LabLayout::Columns:
        case LabLayout::SelfDrawn:
            // The column set starts in its first column, so moving on before the first section
            // would leave that one empty.
            if (index_ > 0) ImGui::NextColumn();
            break;
    }
    coloured_line(heading, colour);
    return true;
}

// Clearing the flag makes a second call harmless, and the closing call matches what the
// constructor opened. Collapsing sections have nothing to close.
void LabSections::end() {
    if (!open_) return;
    open_ = false;
    if (layout_ == LabLayout::Table) ImGui::EndTable();
    if (layout_ == LabLayout::Columns || layout_ == LabLayout::SelfDrawn) ImGui::Columns(1);
}

// The counterpart of the status choice in frame_top: only the table layout has its line below the
// content.
void frame_bottom(const LabFrameStyle& style, const LabStatus& s) {
    if (style.layout != LabLayout::Table) return;
    ImGui::Spacing();
    status(s, style.layout);
}

namespace {

/// A full-width scrolling table of the height with its header row frozen and drawn.
bool begin_scrolling_table(std::string_view id, std::span<const TableColumn> columns, Language lang, float height,
                           ImGuiTableFlags extra) {
    const ImGuiTableFlags flags = extra | ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY;
    // On false no table is open, so the caller must draw no rows and must not call end_table.
    if (!ImGui::BeginTable(z(id).c_str(), static_cast<int>(columns.size()), flags, ImVec2(-1.0f, height))) return false;
    // Zero columns and one row are frozen, which keeps the header in sight while the body scrolls.
    // This and the column setup have to come before the first row.
    ImGui::TableSetupScrollFreeze(0, 1);
    for (const TableColumn& c : columns) {
        const std::string header(pick(c.header, lang));
        // A positive width is fixed in pixels; a width of zero or less makes the column share the
        // remaining space by its weight.
        if (c.width > 0.0f)
            ImGui::TableSetupColumn(header.c_str(), ImGuiTableColumnFlags_WidthFixed, c.width);
        else
            ImGui::TableSetupColumn(header.c_str(), ImGuiTableColumnFlags_WidthStretch, c.weight);
    }
    ImGui::TableHeadersRow();
    return true;
}

}  // namespace

bool begin_table(std::string_view id, std::span<const TableColumn> columns, Language lang, float min_height) {
    // Fills the space left in the window but not below the minimum: with 120 left and a minimum of
    // 200 the table is 200 high, with 500 left it is 500.
    const float height = std::max(ImGui::GetContentRegionAvail().y, min_height);
    return begin_scrolling_table(id, columns, lang, height, ImGuiTableFlags_Resizable);
}

bool begin_fixed_table(std::string_view id, std::span<const TableColumn> columns, Language lang, float height) {
    return begin_scrolling_table(id, columns, lang, height, ImGuiTableFlags_None);
}

// Call only after begin_table or begin_fixed_table returned true.
void end_table() { ImGui::EndTable(); }

// Cells fill the columns from the left. A row with more cells than the table has columns runs on
// into a further row, so the count should match.
void text_row(std::span<const std::string> cells) {
    ImGui::TableNextRow();
    for (const std::string& cell : cells) {
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(cell.c_str());
    }
}

void begin_columns(std::string_view id, int count) { ImGui::Columns(count, z(id).c_str(), true); }
// The stage button shares the line of the presets, which works because the preset row is the last
// thing drawn before it.
ColumnTop column_top(std::string_view header, LabColour header_colour, std::span<const StatusLine> summary,
                     const LabStatus& status, std::span<const std::string> presets, std::string_view stage_label) {
    frame_top(kColumnFrame, header, header_colour, summary, status);
    ColumnTop top;
    top.preset = preset_row(kColumnFrame, presets);
    same_line();
    top.stage = small_button(stage_label);
    return top;
}

ColumnBottom column_bottom(std::string_view sync_label, std::string_view open_label) {
    separator();
    ColumnBottom bottom;
    bottom.sync = button(sync_label);
    same_line();
    bottom.open = button(open_label);
    return bottom;
}

// Draws a whole two-column tab in one call and gathers the presses and edits of this frame. The
// caller acts on them afterwards, so the lines drawn here still show the values from before a
// preset or stage press.
ColumnTabInput column_tab(const ColumnTabView& view, const LabStatus& status) {
    ColumnTabInput input;
    const StatusLine summary[] = {{view.summary, kSummaryColour}};
    // The preset row takes a span of strings, so the labels are copied into strings that live
    // through the call.
    const std::vector<std::string> presets(view.presets.begin(), view.presets.end());
    input.top = column_top(view.header, view.header_colour, summary, status, presets, view.stage);
    LabSections sections(kColumnFrame.layout, view.columns_id);
    sections.section(view.left_heading, kFirstHeadingColour);
    // The callback may be empty. Its result is or-ed in, so an edit on the left is not lost when
    // the right side reports none.
    if (view.left_controls) input.changed |= view.left_controls();
    dim_line(view.left_line);
    sections.section(view.right_heading, kSecondHeadingColour);
    if (view.right_controls) input.changed |= view.right_controls();
    dim_line(view.right_line);
    // Drawn before the sections end, so the separator and the two buttons stand in the right
    // column below its line.
    input.bottom = column_bottom(view.sync, view.open);
    sections.end();
    return input;
}

void next_column() { ImGui::NextColumn(); }
void end_columns() { ImGui::Columns(1); }

// Applies to the next item only, so it has to be repeated for each control.
void item_width(float width) { ImGui::SetNextItemWidth(width); }

// The toolkit edits a float copy, which is written back only on a change. An untouched double
// therefore keeps its precision: 0.1 would otherwise turn into about 0.10000000149 just by being
// drawn. The clamp flag also holds typed numbers to the range.
bool slider(std::string_view label, double& value, float lo, float hi, const char* format) {
    float copy = static_cast<float>(value);
    const bool changed = ImGui::SliderFloat(z(label).c_str(), &copy, lo, hi, format, ImGuiSliderFlags_AlwaysClamp);
    note_item(label);
    if (changed) value = copy;
    return changed;
}

bool slider(std::string_view label, float& value, float lo, float hi, const char* format) {
    const bool changed = ImGui::SliderFloat(z(label).c_str(), &value, lo, hi, format, ImGuiSliderFlags_AlwaysClamp);
    note_item(label);
    return changed;
}

bool slider_int(std::string_view label, int& value, int lo, int hi, const char* format) {
    const bool changed = ImGui::SliderInt(z(label).c_str(), &value, lo, hi, format, ImGuiSliderFlags_AlwaysClamp);
    note_item(label);
    return changed;
}

// Leaves out the clamp flag, so dragging stays between lo and hi but a typed number may lie
// outside them; the caller has to cope with that.
bool slider_int_typed_free(std::string_view label, int& value, int lo, int hi, const char* format) {
    const bool changed = ImGui::SliderInt(z(label).c_str(), &value, lo, hi, format);
    note_item(label);
    return changed;
}

Vec2 cursor_screen_pos() {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    return Vec2{p.x, p.y};
}

// An invisible button reserves the area, so that it takes part in layout and hovering. Width and
// height must not be zero. The position is in screen coordinates, as in cursor_screen_pos.
CanvasInput canvas_item(std::string_view id, float width, float height) {
    ImGui::InvisibleButton(z(id).c_str(), ImVec2(width, height));
    note_item(id);
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    // The two button states are those of the mouse anywhere, not of this item, so a click on the
    // canvas is a click together with the hovered flag.
    return CanvasInput{Vec2{mouse.x, mouse.y}, ImGui::IsItemHovered(), ImGui::IsMouseClicked(ImGuiMouseButton_Left),
                       ImGui::IsMouseDown(ImGuiMouseButton_Left)};
}

// The sink lives only for this call, so the callback must not keep a reference to it.
void draw_on_window(const std::function<void(DrawSink&)>& draw) {
    ImDrawListSink sink(ImGui::GetWindowDrawList());
    draw(sink);
}

bool int_input(std::string_view label, std::int32_t& value) {
    const std::string text = z(label);
    IdLedger& ledger = id_ledger();
    // The id is computed from the label under the current id stack, so this has to run in the same
    // scope as the input.
    if (ledger.on) ledger.ids.push_back(ImGui::GetID(text.c_str()));  // the input is a group: its item has no id
    // The step buttons change the value by 1, or by 100 with Ctrl held.
    const bool changed = ImGui::InputInt(text.c_str(), &value, 1, 100);
    if (ledger.on) {  // the group's rectangle, so that tests find the field by its label
        const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
        ledger.items.push_back(LedgerItem{text, lo.x, lo.y, hi.x, hi.y});
    }
    return changed;
}

// The capacity counts the closing NUL: 8 leaves room for at most 7 bytes of text, and 0 is raised
// to 1, which leaves room for none.
bool text_input(std::string_view label, std::string_view hint, std::string& text, std::size_t capacity) {
    std::vector<char> buffer(std::max<std::size_t>(capacity, 1), '\0');
    // A longer text is cut before a whole character, never inside one.
    const std::string_view kept = jov::utf8_cut(text, buffer.size() - 1);
    kept.copy(buffer.data(), kept.size());
    const bool changed = ImGui::InputTextWithHint(z(label).c_str(), z(hint).c_str(), buffer.data(), buffer.size());
    note_item(label);
    // Written back only on an edit, so a text longer than the capacity stays whole while it is
    // merely shown and is shortened by the first edit.
    if (changed) text = buffer.data();
    return changed;
}

bool check_box(std::string_view label, bool& value) {
    const bool changed = ImGui::Checkbox(z(label).c_str(), &value);
    note_item(label);
    return changed;
}

// Shows only the swatch, without number fields; the colour is changed in the picker it opens.
bool colour_swatch_edit(std::string_view label, std::array<float, 3>& rgb) {
    const bool changed = ImGui::ColorEdit3(z(label).c_str(), rgb.data(), ImGuiColorEditFlags_NoInputs);
    note_item(label);
    return changed;
}

// Does not change any value: the caller passes whether this choice is active and sets it when the
// press is reported.
bool radio(std::string_view label, bool active) {
    const bool pressed = ImGui::RadioButton(z(label).c_str(), active);
    note_item(label);
    return pressed;
}

bool u32_input(std::string_view label, std::uint32_t& value) {
    // Edited as a signed 64-bit number and held to the unsigned range, so that a typed minus sign gives the
    // lowest value (0) rather than one that wraps round to the top of the range.
    std::int64_t typed = value;
    const bool edited = ImGui::InputScalar(z(label).c_str(), ImGuiDataType_S64, &typed, nullptr, nullptr, "%lld");
    note_item(label);
    if (!edited) return false;
    // Typed -5 becomes 0 and typed 5000000000 becomes 4294967295. Clamping comes before the cast,
    // which would otherwise wrap.
    value = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(typed, 0, std::numeric_limits<std::uint32_t>::max()));
    return true;
}

bool colour_edit(std::string_view label, float (&rgb)[3]) {
    const bool changed = ImGui::ColorEdit3(z(label).c_str(), rgb, ImGuiColorEditFlags_NoInputs);
    note_item(label);
    return changed;
}

// The ledger gets the tooltip and not the id, so a test looks for the swatch by its tooltip text.
bool colour_swatch(std::string_view id, LabColour colour, float size, std::string_view tooltip) {
    const bool pressed =
        ImGui::ColorButton(z(id).c_str(), vec(colour), ImGuiColorEditFlags_NoTooltip, ImVec2(size, size));
    note_item(tooltip);
    // Asks about the swatch, so no other item may be drawn in between. The text goes through "%s"
    // so that percent signs in it are not read as a format.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", z(tooltip).c_str());
    return pressed;
}

std::optional<std::size_t> choice_combo(std::string_view label, std::string_view current,
                                        std::span<const std::string_view> items) {
    std::vector<std::string> texts(items.begin(), items.end());
    // A current text that is not in the list gives the index one past the end: no row is marked,
    // yet the text still shows as the preview. A pick then supplies a valid index.
    std::size_t selected = static_cast<std::size_t>(std::find(items.begin(), items.end(), current) - items.begin());
    if (!combo(label, current, texts, selected)) return std::nullopt;
    return selected;
}

// Returns true for a click on any row, including the one already selected, so a caller can run its
// action again. The preview is separate from the selection and may be a text outside the list.
bool combo(std::string_view label, std::string_view preview, std::span<const std::string> items, std::size_t& selected) {
    bool changed = false;
    const bool open = ImGui::BeginCombo(z(label).c_str(), z(preview).c_str());
    note_item(label);
    if (open) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            // The row number goes into the id, so two rows with the same text remain separate
            // items.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(items[i].c_str(), i == selected)) {
                selected = i;
                changed = true;
            }
            note_item(items[i]);
            ImGui::PopID();
        }
        // Allowed only when the combo was open, hence inside the branch.
        ImGui::EndCombo();
    }
    return changed;
}

// The bound string holds the option's id while the labels follow the language, so switching the
// language does not alter the stored value.
bool option_combo(std::string_view label, std::string& bound, std::span<const LabOption> options, Language lang,
                  float width) {
    bool changed = false;
    ImGui::SetNextItemWidth(width);
    const bool open = ImGui::BeginCombo(z(label).c_str(), z(option_label(options, bound, lang)).c_str());
    note_item(label);
    if (open) {
        for (std::size_t i = 0; i < options.size(); ++i) {
            const bool selected = options[i].id == bound;
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(z(pick(options[i].label, lang)).c_str(), selected)) {
                bound = std::string(options[i].id);
                changed = true;
            }
            note_item(pick(options[i].label, lang));
            // Gives the current row the focus when the list opens, so keyboard use starts from it.
            if (selected) ImGui::SetItemDefaultFocus();
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    return changed;
}

// The hex text is rewritten only after an edit, so drawing alone does not change its spelling or
// round its value.
bool colour_swatch(std::string_view label, std::string& hex) {
    std::array<float, 3> rgb = jov::ClubOverrideSnapshot::hex_to_rgb01(hex);
    const bool changed = ImGui::ColorEdit3(z(label).c_str(), rgb.data(), ImGuiColorEditFlags_NoInputs);
    note_item(label);
    if (changed) hex = jov::ClubOverrideSnapshot::rgb01_to_hex(rgb);
    return changed;
}

bool text_combo(std::string_view label, std::string& value, std::span<const std::string_view> items,
                std::size_t fallback) {
    // Only the shown row is settled here. The value itself is left alone until the user picks,
    // even when the fallback row is displayed for it.
    std::size_t selected = shown_item(value, items, fallback);
    const std::vector<std::string> texts(items.begin(), items.end());
    // An index past the end, as with an empty list, gives an empty preview instead of reading
    // outside the items.
    const std::string_view preview = selected < items.size() ? items[selected] : std::string_view();
    if (!combo(label, preview, texts, selected) || selected >= items.size()) return false;
    value = std::string(items[selected]);
    return true;
}

// Draws the top of a table-layout lab. Unlike in the column layout, the presets are full buttons
// and the current one takes the highlight colour.
std::optional<std::size_t> table_top(std::string_view header, LabColour header_colour, std::string_view sources,
                                     std::span<const std::string> presets, std::optional<std::size_t> current,
                                     LabColour highlight) {
    coloured_line(header, header_colour);
    dim_line(sources);
    separator();
    const std::optional<std::size_t> pressed = preset_row(kTableFrame, presets, current, highlight);
    spacing();
    return pressed;
}

// The four flags are true only in the frame of the press, so the caller must act on them at once.
// The first three labels are fixed here in one language, and only the audit label comes from the
// caller.
TableActions table_actions(std::string_view audit_label) {
    TableActions a;
    spacing();
    a.stage = button("3B Sahneye Kur (12 Nesne)");
    same_line();
    a.send = button("Canli Oyuna Gonder (Workspace + Komut)");
    same_line();
    a.open = button("Canli JOV Rotasini Ac");
    same_line();
    a.audit = button(audit_label);
    return a;
}

}  // namespace quor::editor::lab::ui
