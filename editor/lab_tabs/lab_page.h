// A lab page as data: what a lab shows this frame (header, summary, status, presets, sections of controls and
// lines, result lines, a row of actions, and drawings through the draw interface), built by the lab from its own
// parts and drawn by the one page drawer (editor/app/lab_page_drawer.h). Nothing here draws.
//
//   lab::LabPage page;
//   page.header = {"Cup & Replay Lab", lab::LineStyle::Coloured, kHeaderColour};
//   page.status = tab.status;
//   page.presets = {ids, current, [&director](std::size_t row) { director.apply_preset(ids[row]); }};
//   lab::PageItems& cup = page.section("1. Cup setup", kSectionColour);
//   cup.slider_int("Humans (1-4)", config.human_player_count, 1, 4);
//   cup.same_line().check("Foul replay", config.foul_replay_enabled);
//   page.results.line(summary_text);
//   page.action("Audit & save", [lab, &tab, link] { audit_and_save(lab, tab, link); });
//
// A control holds the value it shows and what to do with a new one; a button holds what to do when pressed.
// The drawer runs them only after the whole page is drawn, in the order the user triggered them, so an action
// may change anything the page shows or points at. Actions are kept past the builder's scope: capture values and
// references to what outlives the frame (the module, its director, the studio's parts), never the builder's locals
// by reference.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "editor/labs/lab_kit.h"
#include "engine/core/math.h"
#include "jov/rules/common/field_table.h"

namespace quor::editor {
class DrawSink;
}

namespace quor::editor::lab {

/// What a button or a picked item does; run after the page is drawn.
using PageAction = std::function<void()>;

/// How a line of text is shown.
enum class LineStyle : std::uint8_t {
    Plain,     ///< the text colour
    Dim,       ///< the disabled text colour
    Coloured,  ///< the line's own colour
};

/// One line of text, taken verbatim (never read as a format). Lines wrap at the edge of the region they are in.
struct PageLine {
    std::string text;
    LineStyle style = LineStyle::Plain;
    LabColour colour{};
};

struct PageButton {
    std::string label;
    PageAction press;
    std::optional<LabColour> highlight;  ///< the button's colour when set (the chosen one of a row of choices)
    bool small = false;
    bool full_width = false;  ///< as wide as the region
};

/// A check box; `change` receives the new value.
struct PageCheck {
    std::string label;
    bool value = false;
    std::function<void(bool)> change;
};

/// A radio button shown on or off.
struct PageRadio {
    std::string label;
    bool active = false;
    PageAction press;
};

/// A slider over an integer, or over a 32-bit float copy of a float or double field. A value typed into it (a
/// click with Ctrl) is held to the range.
struct PageSlider {
    std::string label;
    bool integer = false;
    double value = 0.0;  ///< the integer, or the float copy, as shown
    double lo = 0.0;
    double hi = 1.0;
    std::string format;
    std::function<void(double)> change;  ///< receives the integer or the float the user set
};

/// A number field: a signed 32-bit one with step buttons (1, fast 100), or an unsigned 32-bit one without (a typed
/// minus sign gives 0, a value past the top the top).
struct PageNumber {
    std::string label;
    bool is_unsigned = false;
    std::int64_t value = 0;
    std::function<void(std::int64_t)> change;
};

/// A one-line text field with a hint shown while it is empty, editing at most `capacity` − 1 bytes (a longer text
/// is cut before a whole UTF-8 character on its first edit).
struct PageTextField {
    std::string label;
    std::string hint;
    std::string value;
    std::size_t capacity = 64;
    std::function<void(std::string)> change;
};

/// A combo: `preview` shown closed; open, its items with the selected one marked (and focused).
struct PageCombo {
    std::string label;
    std::string preview;
    std::vector<std::string> items;
    std::optional<std::size_t> selected;
    std::function<void(std::size_t)> pick;  ///< the item picked, also when it was the selected one
};

/// A colour editor over three 0..1 channels shown as its swatch (a click opens the picker).
struct PageColour {
    std::string label;
    std::array<float, 3> rgb{};
    std::function<void(std::array<float, 3>)> change;
};

/// A square colour button with a tooltip instead of the swatch's own.
struct PageSwatch {
    std::string id;
    LabColour colour;
    float size = 16.0f;
    std::string tooltip;
    PageAction press;
};

/// A row of a list that can be picked: as wide as its region unless its item has a width.
struct PageSelectable {
    std::string label;
    bool selected = false;
    PageAction press;
};

/// A bar filled to `fraction` (0..1) with a text over it, in the toolkit's bar colour unless `colour` is set.
struct PageProgress {
    float fraction = 0.0f;
    std::string overlay;
    std::optional<LabColour> colour{};
};

/// One column of a table: its header, a fixed width, or (width 0) a stretch weight.
struct PageColumn {
    std::string header;
    float width = 0.0f;
    float weight = 0.0f;
};

class PageItems;

/// One row of a table: its cells as texts; a row with `press` is picked by a click on its first cell, which spans the
/// row. A cell with a colour in `colours` (same index) is drawn in it; a row with a `button` label ends with that small
/// button in the next column, running `button_press`. A row may instead hold its cells as lists of items
/// (`item_cells`, one per column: coloured lines, buttons, check boxes ...), each row one id scope, so that every row
/// may use the same labels.
struct PageTableRow {
    std::vector<std::string> cells;
    bool selected = false;
    PageAction press;
    std::vector<std::optional<LabColour>> colours{};
    std::string button{};
    PageAction button_press{};
    std::vector<PageItems> item_cells{};  ///< used instead of `cells` when not empty
};

/// A table of texts with row stripes and borders, its header row frozen at the top: `height` high and scrolling
/// (0: the room left in its region, at least `min_height`).
struct PageTable {
    std::string id;
    std::vector<PageColumn> columns;
    std::vector<PageTableRow> rows;
    float height = 0.0f;
    float min_height = 120.0f;
    bool resizable = false;
    /// Scrolls sideways when its fixed columns are wider than its region (a narrow dock) instead of running past it.
    bool scroll_sideways = false;
};

/// The pointer over a canvas this frame, in screen pixels.
struct CanvasInput {
    Vec2 mouse;
    bool hovered = false;
    bool clicked = false;  ///< the left button went down this frame
    bool down = false;     ///< the left button is held
};

/// Where a canvas was laid out this frame: its top-left corner and its size in screen pixels (in its own units for a
/// canvas drawn in them).
struct CanvasPlace {
    Vec2 origin;
    Vec2 size;
};

/// A drawing through the draw interface, `width` × `height` pixels (width 0: the width of its region; a wider
/// canvas is scaled down to it, keeping its aspect, so a drawing is never cut). `draw` only draws; `use`, when set,
/// is run after the page is drawn whenever the pointer is over the canvas, its button went down on it or is held or
/// let go after going down on it. `draw_pointed`, when set, draws instead of `draw` and also sees this frame's pointer
/// (for what lies under it); `tooltip`, when set, gives the text shown while the pointer is over the canvas (none
/// while it gives an empty one).
struct PageCanvas {
    std::string id;
    float width = 0.0f;
    float height = 100.0f;
    std::function<void(DrawSink&, const CanvasPlace&)> draw;
    std::function<void(const CanvasPlace&, const CanvasInput&)> use;
    std::function<void(DrawSink&, const CanvasPlace&, const CanvasInput&)> draw_pointed{};
    std::function<std::string(const CanvasPlace&, const CanvasInput&)> tooltip{};
    /// Drawn and used in the size asked for: `place.size` is that size, a canvas scaled down is drawn through a sink
    /// that scales about its origin (texts keep their size at their scaled place) and the pointer reaches `use` scaled
    /// back, so that a drawing of fixed measures needs no scaling of its own.
    bool own_units = false;
};

/// A horizontal rule across the region, and a little vertical space.
struct PageSeparator {};
struct PageSpacing {};

struct PageItem;

/// How a group holds its items.
enum class GroupKind : std::uint8_t {
    Child,       ///< a bordered region of its own that scrolls (`height` high; 0 the room left)
    Columns,     ///< side by side, each part a column; stacked when the region is too narrow for them
    Collapsing,  ///< under a header that opens and closes it (`open` at first)
    Tree,        ///< under a tree node, closed at first
};

/// Items held together: in a region of their own, in columns, or under a header.
struct PageGroup {
    GroupKind kind = GroupKind::Child;
    std::string id;  ///< the region's id, or the header's label
    float height = 0.0f;
    bool open = true;
    bool follow_end = false;  ///< a child region scrolled to its end each frame
    std::vector<PageItems> parts;  ///< one per column; one for the other kinds
};

/// The mark of a control whose value the workspace does not give back on a pull: why, and the text its tooltip shows
/// (after the control's own tooltip, when it has one). Made by `not_read_back_mark`.
struct NotReadBackMark {
    NotReadBack why = NotReadBack::NotTaken;
    std::string text;
};

/// The mark's text for `why` in `lang`: "Not read back from the workspace", and why where a reason is known.
NotReadBackMark not_read_back_mark(NotReadBack why, Language lang);

/// One item of a list: what it is, whether it goes on the line of the item before it (when it still fits there,
/// else it starts the next line), the width of a control (0: the toolkit's default, negative: the whole region), a
/// tooltip, and the mark of a control the pull does not give back (on a table: every row that can be picked).
struct PageItem {
    std::variant<PageLine, PageButton, PageCheck, PageRadio, PageSlider, PageNumber, PageTextField, PageCombo,
                 PageColour, PageSwatch, PageSelectable, PageProgress, PageTable, PageCanvas, PageSeparator,
                 PageSpacing, PageGroup>
        what;
    bool same_line = false;
    float width = 0.0f;
    std::string tooltip;
    std::optional<NotReadBackMark> not_read_back{};
    /// The field row the control was built from (its address in its table; see PageItems::control), for the checks
    /// that walk a group's rows; null for a control built by hand.
    const void* row = nullptr;
};

/// A field row's hint label in `lang` (its English one where it has no Turkish), for a page's text beside the control.
std::string hint_label(const jov::EditorHint& hint, Language lang);

/// What the item's tooltip shows: its own tooltip, then its mark's text on a line of its own.
std::string shown_tooltip(const PageItem& item);

/// A list of items, filled in the order they are shown. Each control comes in two forms: bound to a field (the
/// field takes the new value, then `after` runs) or over a value (the `change` function takes the new one).
class PageItems {
public:
    // --- lines -----------------------------------------------------------------------------------------------
    void line(std::string text);
    void dim(std::string text);
    void coloured(std::string text, LabColour colour);
    void separator();
    void spacing();

    // --- placement of the next item ---------------------------------------------------------------------------
    /// The next item goes on this line when it still fits, else it starts the next one.
    PageItems& same_line();
    /// The next control's width (negative: the whole region).
    PageItems& width(float pixels);
    /// The colour the next row of buttons built from a field's row draws its chosen button in.
    PageItems& highlight(LabColour colour);
    /// A tooltip on the last item.
    void tooltip(std::string text);

    // --- buttons ---------------------------------------------------------------------------------------------
    void button(std::string label, PageAction press, std::optional<LabColour> highlight = std::nullopt,
                bool full_width = false);
    void small_button(std::string label, PageAction press, std::optional<LabColour> highlight = std::nullopt);
    /// A row of small buttons on one line (wrapping when narrow), the highlighted one drawn in `highlight`; `press`
    /// receives the index.
    void small_button_row(std::span<const std::string> labels, std::function<void(std::size_t)> press,
                          std::optional<std::size_t> highlighted = std::nullopt, LabColour highlight = {});
    void radio(std::string label, bool active, PageAction press);
    void selectable(std::string label, bool selected, PageAction press);
    void swatch(std::string id, LabColour colour, float size, std::string tooltip, PageAction press = {});

    // --- controls over fields ----------------------------------------------------------------------------------
    void check(std::string label, bool& field, PageAction after = {});
    void check(std::string label, bool value, std::function<void(bool)> change);
    void slider_int(std::string label, int& field, int lo, int hi, std::string format = "%d", PageAction after = {});
    void slider_int(std::string label, int value, int lo, int hi, std::function<void(int)> change,
                    std::string format = "%d");
    void slider(std::string label, float& field, float lo, float hi, std::string format = "%.2f", PageAction after = {});
    /// A double field edited through a 32-bit float copy, written back only when the slider moved.
    void slider(std::string label, double& field, float lo, float hi, std::string format = "%.2f", PageAction after = {});
    void slider(std::string label, float value, float lo, float hi, std::function<void(float)> change,
                std::string format = "%.2f");
    void int_input(std::string label, std::int32_t& field, PageAction after = {});
    void u32_input(std::string label, std::uint32_t& field, PageAction after = {});
    void text_input(std::string label, std::string hint, std::string& field, std::size_t capacity, PageAction after = {});
    /// A text field over a value: `change` receives each edit (the owner decides what to keep).
    void text_input(std::string label, std::string hint, std::string value, std::size_t capacity,
                    std::function<void(std::string)> change);
    void colour(std::string label, std::array<float, 3>& rgb, PageAction after = {});
    /// A colour editor over a value: `change` receives the colour picked.
    void colour(std::string label, std::array<float, 3> rgb, std::function<void(std::array<float, 3>)> change);
    void colour(std::string label, float (&rgb)[3], PageAction after = {});
    /// A colour swatch with its picker over a "#RRGGBB" text: a text that is not one shows a very light grey; the
    /// picked colour is written back as "#rrggbb".
    void colour_hex(std::string label, std::string& hex, PageAction after = {});

    // --- combos ----------------------------------------------------------------------------------------------
    /// A combo of texts; `pick` receives the index picked.
    void combo(std::string label, std::string preview, std::vector<std::string> items, std::optional<std::size_t> selected,
               std::function<void(std::size_t)> pick);
    /// A combo of texts bound to an index, which moves to the item picked (the preview is the item shown).
    void combo(std::string label, std::size_t& selected, std::vector<std::string> items, PageAction after = {});
    /// A combo over options bound to a text: closed it shows `option_label`; a pick stores the option's id.
    void option_combo(std::string label, std::string& bound, std::span<const LabOption> options, Language lang,
                      PageAction after = {});
    /// A combo of fixed ids shown as themselves, the current value as the preview; `pick` receives the row.
    void choice_combo(std::string label, std::string_view current, std::span<const std::string_view> items,
                      std::function<void(std::size_t)> pick);
    /// A combo of fixed ids shown as themselves, bound to a text (the preview, also when it is none of them): a pick
    /// stores the item, then `after` runs.
    void choice_combo(std::string label, std::string& field, std::span<const std::string_view> items,
                      PageAction after = {});
    /// A combo over fixed texts bound to a text: it shows `shown_item` (the fallback for a value outside the items) and
    /// writes the text only when the user picks an item.
    void text_combo(std::string label, std::string& value, std::span<const std::string_view> items, std::size_t fallback,
                    PageAction after = {});

    // --- controls from a field's row ------------------------------------------------------------------------------
    /// The control the row's editor hint asks for, over the row's member of `record`, labelled in `lang`: a slider over
    /// the hint's range (whole numbers for an integer member) in the hint's format, a check box, or a combo over the
    /// row's read-rule words (an integer member: the read rule's choices, shown as numbers), so that it offers only
    /// what the group keeps: a double the group holds in whole 1/scale units runs over those units, a slider whose
    /// hint keeps decimals sets only values of that many decimals; nothing for a row without a hint. A row of the
    /// group that the pull does not take back, and a row whose hint says the group keeps only what is computed from
    /// it, are marked as not read back. `after` runs once the member took a new value.
    template <class C>
    void control(const jov::Field<C>& row, C& record, Language lang, PageAction after = {}) {
        if (row.hint.widget == jov::EditorWidget::kNone) return;
        const std::size_t first = items_.size();
        control_of(row.hint, jov::field_value(row, record), row.group.read, lang, std::move(after));
        for (std::size_t i = first; i < items_.size(); ++i) items_[i].row = &row;
        if (row.hint.results_only) mark_not_read_back(lang, NotReadBack::Computed);
        else if (!row.group.key.empty() && row.group.pull == jov::GroupPull::kNotTaken &&
                 row.group.back.how != jov::ComesBack::kTaken)
            mark_not_read_back(lang);
    }
    /// The controls of the rows named `names` (each a row's name in `table`), in the order named.
    template <class Table, class C>
    void controls(const Table& table, C& record, Language lang, std::initializer_list<std::string_view> names,
                  PageAction after = {}) {
        for (const std::string_view name : names)
            for (const jov::Field<C>& row : table)
                if (row.name == name) control(row, record, lang, after);
    }
    /// The sliders of a lab's slider table over `record`, in the table's order, each `width` wide (0: the toolkit's
    /// default), labelled in `lang`: whole numbers for an integer field, a double edited through its 32-bit copy; a
    /// row the pull does not give back is marked so. `after` runs once a field took a new value.
    template <class C>
    void sliders(std::span<const LabSlider<C>> rows, C& record, Language lang, float width = 0.0f, PageAction after = {}) {
        for (const LabSlider<C>& row : rows) {
            if (width > 0.0f) this->width(width);
            std::visit(
                [&](auto member) {
                    auto& value = record.*member;
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>)
                        slider(std::string(pick(row.label, lang)), value, row.lo, row.hi, row.format, after);
                    else
                        slider_int(std::string(pick(row.label, lang)), value, static_cast<int>(row.lo),
                                   static_cast<int>(row.hi), row.format, after);
                },
                row.field);
            if (row.not_read_back) mark_not_read_back(lang, *row.not_read_back);
        }
    }
    /// The worker behind `control`, over the member seen through its type.
    void control_of(const jov::EditorHint& hint, jov::FieldValue value, const jov::FieldRule& read, Language lang,
                    PageAction after);
    /// Marks the last control (on a table: its rows that can be picked) as one whose value the workspace does not
    /// give back on a pull, and why; its tooltip says so in `lang`.
    void mark_not_read_back(Language lang, NotReadBack why = NotReadBack::NotTaken);

    // --- larger items ----------------------------------------------------------------------------------------
    /// A bar filled to `fraction`, in `colour` when set.
    void progress(float fraction, std::string overlay, std::optional<LabColour> colour = std::nullopt);
    /// A histogram of `values` over lo..hi (each bar held to that range), `height` pixels high and as wide as its
    /// region, with the overlay centred at its top: a canvas in the studio's frame and bar colours.
    void histogram(std::string id, std::span<const float> values, float lo, float hi, std::string overlay,
                   float height);
    void table(PageTable table);
    void canvas(PageCanvas canvas);
    /// A bordered region of its own, `height` high (0: the room left), that scrolls; fill the returned items. With
    /// `follow_end` it keeps its end in view (a log that grows).
    PageItems& child(std::string id, float height, bool follow_end = false);
    /// `count` columns side by side (stacked when the region is too narrow); fill each of the returned parts.
    std::span<PageItems> columns(std::string id, int count);
    /// Items under a header that opens and closes them (open at first unless told).
    PageItems& collapsing(std::string label, bool open = true);
    /// Items under a tree node, closed at first.
    PageItems& tree(std::string label);

    // --- what was built ---------------------------------------------------------------------------------------
    std::span<const PageItem> items() const { return items_; }
    std::span<PageItem> items() { return items_; }
    bool empty() const { return items_.empty(); }

private:
    PageItem& add(decltype(PageItem::what) what);
    PageGroup& group(GroupKind kind, std::string id, std::size_t parts);

    std::vector<PageItem> items_;
    bool next_same_line_ = false;
    float next_width_ = 0.0f;
    std::optional<LabColour> next_highlight_;
};

/// One section of a page: a coloured heading over its items. Sections stand side by side, two to a row, when the
/// page is wide enough for them, else one under the other.
struct PageSection {
    std::string heading;
    LabColour colour;
    PageItems items;
};

/// The preset buttons under the header: their labels, the current one (drawn highlighted), what a press does, and the
/// mark of presets whose choice the pull does not give back (each button's tooltip).
struct PagePresets {
    std::vector<std::string> labels;
    std::optional<std::size_t> current;
    std::function<void(std::size_t)> pick;
    std::optional<NotReadBackMark> not_read_back{};

    /// Marks the presets' choice as not given back by the pull, and why, in `lang`.
    void mark_not_read_back(Language lang, NotReadBack why = NotReadBack::NotTaken);
};

/// How a page's status line shows its text.
enum class StatusForm : std::uint8_t {
    /// The verdict's mark ("✓ " or "! ") before a text that begins with none (a message that is the time stamp
    /// and its words); a text that begins with a mark of its own is shown as it is.
    MarkUnlessMarked,
    /// The text alone, whatever it begins with: the lab's messages carry their own marks, after the time stamp.
    TextAlone,
};

/// A whole lab page, drawn top to bottom: header, summary lines, status, presets, sections, results, actions.
struct LabPage {
    PageLine header;
    std::vector<PageLine> summary;
    /// The lab's own status line (none for a lab that reports on the studio's shared status line).
    std::optional<LabStatus> status;
    /// How the status line shows `status`.
    StatusForm status_form = StatusForm::MarkUnlessMarked;
    /// A dim line under the status line telling what became of the commands sent (empty: none); see `finish_lab_page`.
    std::string status_note;
    PagePresets presets;
    /// Kept in a deque, so the items `section` returns stay where they are while later sections are added.
    std::deque<PageSection> sections;
    /// Lines and items under the sections (summaries of results, notes).
    PageItems results;
    /// The row of action buttons at the bottom (stage, send, open, audit ...).
    std::vector<PageButton> actions;
    /// Begins (true) or ends (false) one gesture of the scene's door around a dragged or typed control, so that its
    /// changes are one undo step (none: each change is one of its own); set by `pass_page_through_door`.
    std::function<void(bool)> gesture{};

    /// A new section; fill the returned items.
    PageItems& section(std::string heading, LabColour colour);
    /// A button of the action row.
    void action(std::string label, PageAction press, std::optional<LabColour> highlight = std::nullopt);
};

// --- the frames the labs share ------------------------------------------------------------------------------------

/// The texts of a column lab's page around its sections.
struct ColumnPageTexts {
    std::string header;
    LabColour header_colour;
    std::string summary;  ///< one line in the summary colour
    std::string stage;
    std::string sync;
    std::string open;
};
/// A column lab's page around its sections (the labs whose director takes a preset by id): the header, the summary
/// line, the lab's status, a button for each of `steps.presets` (pressed through press_column_preset) and the stage,
/// sync and open actions through the kit's column steps over `target` and `link`. The actions keep copies of the
/// steps, the target and the link and a reference to `status`: the steps must not refer to the builder's locals.
void column_page(LabPage& page, const ColumnPageTexts& texts, const ColumnLabSteps& steps, LabStatus& status,
                 const LabStageTarget& target, const LabLiveLink& link, Language lang);

/// The action row of the table labs, in its order (each lab's audit button follows them).
inline constexpr std::string_view kTableStageLabel = "3B Sahneye Kur (12 Nesne)";
inline constexpr std::string_view kTableSendLabel = "Canli Oyuna Gonder (Workspace + Komut)";
inline constexpr std::string_view kTableOpenLabel = "Canli JOV Rotasini Ac";

/// A table lab's page above its sections: the header in `header_colour`, the lab's sources as one dim line, the
/// lab's status and a button for each of `preset_ids`, the `current` one marked, a press running `pick`.
template <class Ids>
void table_page_top(LabPage& page, std::string_view header, LabColour header_colour, std::string_view sources,
                    const LabStatus& status, const Ids& preset_ids, std::optional<std::size_t> current,
                    std::function<void(std::size_t)> pick) {
    page.header = {std::string(header), LineStyle::Coloured, header_colour};
    page.summary.push_back({std::string(sources), LineStyle::Dim});
    page.status = status;
    for (const auto& id : preset_ids) page.presets.labels.emplace_back(id);
    page.presets.current = current;
    page.presets.pick = std::move(pick);
}

/// What draws a page in the current window and runs what it asked for (the studio's page drawer); how many ran.
using DrawPage = std::size_t (*)(const LabPage& page);

/// The status line every page draws, none while the text is empty: the text in green when ok and red when not; in
/// the first form after the verdict's mark ("✓ " or "! ") unless the text already begins with one of the marks "✓",
/// "✗", "⚠", "!" or "i", in the second alone.
std::optional<StatusLine> page_status_line(const LabStatus& status, StatusForm form = StatusForm::MarkUnlessMarked);

/// How a page's controls reach the studio's scene: the door every change to it passes (editor/document).
using SceneDoor = std::function<void(const std::function<void()>&)>;
/// Every press, pick and change of the page (presets, section and result controls, table rows, canvases, actions)
/// passes the door as one change, and `gesture` goes to the page for its dragged controls: whatever a control does
/// to the scene is one undo step back to the scene before it. Nothing happens without a door.
void pass_page_through_door(LabPage& page, SceneDoor door, std::function<void(bool)> gesture);

/// What the studio does to a page a lab built before it is drawn: the status is shown in the studio's language where
/// its writer gave both (`status_text_in`), and the link's delivery note (`delivery_note`) goes under a shown status,
/// so that a status saying a command was sent stands beside what became of it.
void finish_lab_page(LabPage& page, const LabLiveLink& link, Language lang);

}  // namespace quor::editor::lab
