/*
 * Builds a lab tab as a list of plain items instead of drawing it: builders on PageItems append
 * controls, text and nested groups, and LabPage gathers sections, presets and actions around them.
 * Each control carries the value to show, taken when the page is built, and a callback that brings
 * an edit back, usually by writing a bound field and then running an optional follow-up. Placement
 * set by same_line or width waits in the list until the next item takes it. A page is filled
 * first; passing it through a scene door wraps the callbacks present at that moment, so that step
 * comes after the filling.
 */
#include "editor/lab_tabs/lab_page.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "editor/draw_kit/draw_sink.h"
#include "editor/texts/lab_page_texts.h"
#include "jov/rules/common/rounding.h"
#include "jov/workspace/studio_club_snapshots.h"

namespace quor::editor::lab {

// Groups hand out references to their parts while the list that holds them grows: the parts stay put only if the
// list moves its items on growing, never copies them.
static_assert(std::is_nothrow_move_constructible_v<PageItem>);

// --- lines -------------------------------------------------------------------------------------------------------

void PageItems::line(std::string text) { add(PageLine{std::move(text), LineStyle::Plain, {}}); }
void PageItems::dim(std::string text) { add(PageLine{std::move(text), LineStyle::Dim, {}}); }
void PageItems::coloured(std::string text, LabColour colour) {
    add(PageLine{std::move(text), LineStyle::Coloured, colour});
}
void PageItems::separator() { add(PageSeparator{}); }
void PageItems::spacing() { add(PageSpacing{}); }

// --- placement ---------------------------------------------------------------------------------------------------

PageItems& PageItems::same_line() {
    // This only leaves a request for the next item, which add() takes and clears. Returning the
    // list allows a chain such as same_line().width(80).button(...).
    next_same_line_ = true;
    return *this;
}

PageItems& PageItems::width(float pixels) {
    next_width_ = pixels;
    return *this;
}

// Turkish is used only when it is the asked language and the hint has a Turkish text; an empty one
// falls back to English, so a half-translated hint still gets its label.
std::string hint_label(const jov::EditorHint& hint, Language lang) {
    return std::string(is_turkish(lang) && !hint.tr.empty() ? hint.tr : hint.en);
}

// Unlike the line and width requests, this one is not read by add(). control_of takes it and gives
// it to the button whose word the field holds.
PageItems& PageItems::highlight(LabColour colour) {
    next_highlight_ = colour;
    return *this;
}

// Applies to the item added last, so it is called right after that item. On an empty list the text
// is dropped.
void PageItems::tooltip(std::string text) {
    if (!items_.empty()) items_.back().tooltip = std::move(text);
}

// The single way into the list: each builder ends here, which is what makes the pending placement
// reach exactly one item. The returned reference points into the list and is good only until the
// next item is added.
PageItem& PageItems::add(decltype(PageItem::what) what) {
    PageItem& item = items_.emplace_back(PageItem{std::move(what), next_same_line_, next_width_, {}, {}});
    // Reset at once, or the following items would also join this line and take this width.
    next_same_line_ = false;
    next_width_ = 0.0f;
    return item;
}

// The group itself moves when the list grows, so callers set its fields straight away and hand out
// only its parts, which live in the group's own storage.
PageGroup& PageItems::group(GroupKind kind, std::string id, std::size_t parts) {
    PageGroup g;
    g.kind = kind;
    g.id = std::move(id);
    // At least one part, since child, collapsing and tree take parts.front(), which is undefined
    // on an empty list.
    g.parts.resize(std::max<std::size_t>(parts, 1));
    return std::get<PageGroup>(add(std::move(g)).what);
}

// --- buttons -----------------------------------------------------------------------------------------------------

void PageItems::button(std::string label, PageAction press, std::optional<LabColour> highlight, bool full_width) {
    // The last two flags are small and full width; a small button is always added with full width
    // off.
    add(PageButton{std::move(label), std::move(press), highlight, false, full_width});
}

void PageItems::small_button(std::string label, PageAction press, std::optional<LabColour> highlight) {
    add(PageButton{std::move(label), std::move(press), highlight, true, false});
}

// Adds separate buttons, each after the first placed on the line of the one before. A same_line()
// or width() set before the call therefore reaches the first button only, and an empty label list
// leaves it pending for whatever is added next.
void PageItems::small_button_row(std::span<const std::string> labels, std::function<void(std::size_t)> press,
                                 std::optional<std::size_t> highlighted, LabColour highlight) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) same_line();
        // With `highlighted` 2 only the third button gets the colour; an index past the labels
        // colours none.
        const std::optional<LabColour> colour = highlighted && *highlighted == i ? std::optional(highlight) : std::nullopt;
        // Each button owns a copy of `press` together with its index. The wrapper is itself never
        // empty, so the test for an empty `press` has to sit inside it.
        small_button(labels[i], [press, i] { if (press) press(i); }, colour);
    }
}

void PageItems::radio(std::string label, bool active, PageAction press) {
    add(PageRadio{std::move(label), active, std::move(press)});
}

void PageItems::selectable(std::string label, bool selected, PageAction press) {
    add(PageSelectable{std::move(label), selected, std::move(press)});
}

void PageItems::swatch(std::string id, LabColour colour, float size, std::string tooltip, PageAction press) {
    add(PageSwatch{std::move(id), colour, size, std::move(tooltip), std::move(press)});
}

// --- controls over fields ------------------------------------------------------------------------------------------

namespace {

/// The field takes the value, then `after` runs.
template <class T>
auto store_then(T& field, PageAction after) {
    // The field is held by reference and must outlive the page and its callbacks. It is written
    // before `after` runs, so the follow-up already sees the new value.
    return [&field, after = std::move(after)](T value) {
        field = std::move(value);
        if (after) after();
    };
}

}  // namespace

void PageItems::check(std::string label, bool& field, PageAction after) {
    add(PageCheck{std::move(label), field, store_then(field, std::move(after))});
}

// For a value without a field to bind: `change` must do the storing, and the box shows `value`
// until the page is built again with another one.
void PageItems::check(std::string label, bool value, std::function<void(bool)> change) {
    add(PageCheck{std::move(label), value, std::move(change)});
}

void PageItems::slider_int(std::string label, int& field, int lo, int hi, std::string format, PageAction after) {
    // One slider item serves integers and floats by carrying doubles. A double holds each 32-bit
    // integer exactly, so the trip there and back loses nothing.
    add(PageSlider{std::move(label), true, double(field), double(lo), double(hi), std::move(format),
                   [set = store_then(field, std::move(after))](double v) { set(static_cast<int>(v)); }});
}

void PageItems::slider_int(std::string label, int value, int lo, int hi, std::function<void(int)> change,
                           std::string format) {
    // The wrapper turns the double back into an int and tolerates an empty `change`, in which case
    // moving the slider has no effect.
    add(PageSlider{std::move(label), true, double(value), double(lo), double(hi), std::move(format),
                   [change = std::move(change)](double v) { if (change) change(static_cast<int>(v)); }});
}

void PageItems::slider(std::string label, float& field, float lo, float hi, std::string format, PageAction after) {
    add(PageSlider{std::move(label), false, double(field), double(lo), double(hi), std::move(format),
                   [set = store_then(field, std::move(after))](double v) { set(static_cast<float>(v)); }});
}

void PageItems::slider(std::string label, double& field, float lo, float hi, std::string format, PageAction after) {
    // The slider shows and edits the field's 32-bit copy; the field keeps its own digits until the slider moves.
    add(PageSlider{std::move(label), false, double(static_cast<float>(field)), double(lo), double(hi), std::move(format),
                   [set = store_then(field, std::move(after))](double v) { set(double(static_cast<float>(v))); }});
}

void PageItems::slider(std::string label, float value, float lo, float hi, std::function<void(float)> change,
                       std::string format) {
    add(PageSlider{std::move(label), false, double(value), double(lo), double(hi), std::move(format),
                   [change = std::move(change)](double v) { if (change) change(static_cast<float>(v)); }});
}

void PageItems::int_input(std::string label, std::int32_t& field, PageAction after) {
    // Signed and unsigned inputs share this item through a 64-bit value, which holds both 32-bit
    // ranges, so 4294967295 arrives without turning negative. The flag marks the unsigned kind.
    add(PageNumber{std::move(label), false, field,
                   [set = store_then(field, std::move(after))](std::int64_t v) { set(static_cast<std::int32_t>(v)); }});
}

void PageItems::u32_input(std::string label, std::uint32_t& field, PageAction after) {
    add(PageNumber{std::move(label), true, field,
                   [set = store_then(field, std::move(after))](std::int64_t v) { set(static_cast<std::uint32_t>(v)); }});
}

void PageItems::text_input(std::string label, std::string hint, std::string& field, std::size_t capacity,
                           PageAction after) {
    add(PageTextField{std::move(label), std::move(hint), field, capacity, store_then(field, std::move(after))});
}

// The text is owned by the item here, so it may come from a temporary; an edit reaches the caller
// only through `change`.
void PageItems::text_input(std::string label, std::string hint, std::string value, std::size_t capacity,
                           std::function<void(std::string)> change) {
    add(PageTextField{std::move(label), std::move(hint), std::move(value), capacity, std::move(change)});
}

void PageItems::colour(std::string label, std::array<float, 3> rgb, std::function<void(std::array<float, 3>)> change) {
    add(PageColour{std::move(label), rgb, std::move(change)});
}

void PageItems::colour(std::string label, std::array<float, 3>& rgb, PageAction after) {
    add(PageColour{std::move(label), rgb, store_then(rgb, std::move(after))});
}

// A C array cannot be assigned as a whole, so store_then does not fit and the three channels are
// copied one by one. The array is held by reference and must outlive the callback.
void PageItems::colour(std::string label, float (&rgb)[3], PageAction after) {
    add(PageColour{std::move(label), {rgb[0], rgb[1], rgb[2]},
                   [&rgb, after = std::move(after)](std::array<float, 3> v) {
                       std::copy(v.begin(), v.end(), rgb);
                       if (after) after();
                   }});
}

// The text is converted only for showing and is rewritten only on an edit, so a text in another
// form stays as it is until a colour is picked.
void PageItems::colour_hex(std::string label, std::string& hex, PageAction after) {
    add(PageColour{std::move(label), jov::ClubOverrideSnapshot::hex_to_rgb01(hex),
                   [&hex, after = std::move(after)](std::array<float, 3> v) {
                       hex = jov::ClubOverrideSnapshot::rgb01_to_hex(v);
                       if (after) after();
                   }});
}

// --- combos ------------------------------------------------------------------------------------------------------

void PageItems::combo(std::string label, std::string preview, std::vector<std::string> items,
                      std::optional<std::size_t> selected, std::function<void(std::size_t)> pick) {
    add(PageCombo{std::move(label), std::move(preview), std::move(items), selected, std::move(pick)});
}

void PageItems::combo(std::string label, std::size_t& selected, std::vector<std::string> items, PageAction after) {
    // Read before `items` is moved into the item below. An index past the list gives an empty
    // preview instead of an access out of bounds.
    std::string preview = selected < items.size() ? items[selected] : std::string();
    add(PageCombo{std::move(label), std::move(preview), std::move(items), selected, store_then(selected, std::move(after))});
}

// Shows labels but stores ids, with both lists filled in step so that a row number means the same
// option in each. The ids are copied into the callback, which therefore does not need `options`
// later; `bound` must still be alive.
void PageItems::option_combo(std::string label, std::string& bound, std::span<const LabOption> options, Language lang,
                             PageAction after) {
    std::vector<std::string> items;
    std::optional<std::size_t> selected;
    std::vector<std::string> ids;
    for (const LabOption& option : options) {
        // The size before the push is the index this option is about to get: for the third option
        // it is 2. If two options share the id the later one is marked, and with no match none is.
        if (option.id == bound) selected = items.size();
        items.emplace_back(pick(option.label, lang));
        ids.emplace_back(option.id);
    }
    add(PageCombo{std::move(label), std::string(option_label(options, bound, lang)), std::move(items), selected,
                  [&bound, ids = std::move(ids), after = std::move(after)](std::size_t row) {
                      // A row past the ids leaves the text alone and skips the follow-up.
                      if (row >= ids.size()) return;
                      bound = ids[row];
                      if (after) after();
                  }});
}

// The current text is the preview even when it is none of the items; then no row is marked. The
// callback receives the row and does its own storing.
void PageItems::choice_combo(std::string label, std::string_view current, std::span<const std::string_view> items,
                             std::function<void(std::size_t)> pick) {
    std::optional<std::size_t> selected;
    std::vector<std::string> texts;
    for (const std::string_view item : items) {
        if (item == current) selected = texts.size();
        texts.emplace_back(item);
    }
    add(PageCombo{std::move(label), std::string(current), std::move(texts), selected, std::move(pick)});
}

// The callback keeps the span, not the texts, so the array behind `items` must outlive the page as
// the field must. Constant tables fit; a list built for the call does not.
void PageItems::choice_combo(std::string label, std::string& field, std::span<const std::string_view> items,
                             PageAction after) {
    choice_combo(std::move(label), field, items, [&field, items, after = std::move(after)](std::size_t row) {
        if (row >= items.size()) return;
        field = std::string(items[row]);
        if (after) after();
    });
}

void PageItems::text_combo(std::string label, std::string& value, std::span<const std::string_view> items,
                           std::size_t fallback, PageAction after) {
    // Only what is shown falls back: the value keeps its own text until a row is picked. The index
    // is still checked below, because an empty list has no row to show.
    const std::size_t shown = shown_item(value, items, fallback);
    std::vector<std::string> texts(items.begin(), items.end());
    std::string preview = shown < texts.size() ? texts[shown] : std::string();
    // `texts` is copied, not moved: the size test later in the same braces, evaluated left to
    // right, and the callback both still read it.
    add(PageCombo{std::move(label), std::move(preview), texts, shown < texts.size() ? std::optional(shown) : std::nullopt,
                  [&value, texts, after = std::move(after)](std::size_t row) {
                      if (row >= texts.size()) return;
                      value = texts[row];
                      if (after) after();
                  }});
}

// --- controls from a field's row ----------------------------------------------------------------------------------

NotReadBackMark not_read_back_mark(NotReadBack why, Language lang) {
    const LabPageText text = why == NotReadBack::Computed ? LabPageText::NotReadBackComputed : LabPageText::NotReadBack;
    return {why, std::string(lab_page_text(text, lang))};
}

// Joins the two notes without losing either: a tooltip "Speed" with a mark "Not read back" gives
// two lines, and an empty tooltip gives the mark alone, with no blank line above it.
std::string shown_tooltip(const PageItem& item) {
    if (!item.not_read_back) return item.tooltip;
    if (item.tooltip.empty()) return item.not_read_back->text;
    return item.tooltip + "\n" + item.not_read_back->text;
}

// Marks the item added last and nothing when the list is empty, so it is called directly after the
// control it concerns.
void PageItems::mark_not_read_back(Language lang, NotReadBack why) {
    if (!items_.empty()) items_.back().not_read_back = not_read_back_mark(why, lang);
}

void PagePresets::mark_not_read_back(Language lang, NotReadBack why) { not_read_back = not_read_back_mark(why, lang); }

// Chooses the control from the hint's widget and the type behind the field pointer together. A
// pair without a branch, such as a check box over a string, adds nothing, and so does a value that
// is not a pointer. The field, and the hint's words where buttons use them, must outlive the page.
void PageItems::control_of(const jov::EditorHint& hint, jov::FieldValue value, const jov::FieldRule& read, Language lang,
                           PageAction after) {
    if (hint.widget == jov::EditorWidget::kNone) return;
    const std::span<const std::string_view> words = read.words;
    const std::span<const int> choices = read.choices;
    std::string label = hint_label(hint, lang);
    const std::string format = hint.format.empty() ? std::string() : std::string(hint.format);
    // Taken out here whatever the widget is, so that a colour meant for this row cannot reach a
    // later row of buttons.
    const std::optional<LabColour> chosen_colour = std::exchange(next_highlight_, std::nullopt);
    const auto word_label = [lang](const jov::WordLabel& w) {
        return std::string(is_turkish(lang) && !w.tr.empty() ? w.tr : w.en);
    };
    // The body is compiled for each alternative of the variant. The `if constexpr` tests keep out
    // assignments that would not compile for a type, such as a string into a bool.
    std::visit(
        [&](auto field) {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_pointer_v<decltype(field)>) {
                if (hint.widget == jov::EditorWidget::kCheckBox) {
                    if constexpr (std::is_same_v<T, bool>) check(std::move(label), *field, std::move(after));
                } else if (hint.widget == jov::EditorWidget::kButtons) {
                    // One button per labelled word, named after the row so that rows of the same words keep apart.
                    if constexpr (std::is_same_v<T, std::string>) {
                        // Label "Mode" and word "On" give the button "On##Mode"; without a row
                        // label the word's own label stands alone.
                        const std::string id = label.empty() ? std::string() : "##" + label;
                        for (std::size_t i = 0; i < hint.labels.size(); ++i) {
                            if (i > 0) same_line();
                            // This is a view into the hint, and the button's callback keeps it, so
                            // the hint's text has to stay in place as long as the button can be
                            // pressed.
                            const std::string_view word = hint.labels[i].word;
                            // `after` is copied, not moved, since each button in the loop needs
                            // its own.
                            small_button(word_label(hint.labels[i]) + id,
                                         [field, word, after] {
                                             *field = std::string(word);
                                             if (after) after();
                                         },
                                         *field == word ? chosen_colour : std::nullopt);
                        }
                    }
                } else if (hint.widget == jov::EditorWidget::kColour) {
                    if constexpr (std::is_same_v<T, std::string>) colour_hex(std::move(label), *field, std::move(after));
                } else if (hint.widget == jov::EditorWidget::kSlider && hint.shown_scale != 1.0) {
                    // Shown times the scale, set divided by it and held to the hint's range (NaN to its low end).
                    if constexpr (std::is_same_v<T, float>) {
                        // With scale 100 and a range of 0 to 1, a field of 0.25 shows as 25 on a
                        // slider from 0 to 100, and moving it to 40 stores about 0.4. A field that
                        // is not finite is shown as 0 but is not rewritten until the slider moves.
                        const float scale = static_cast<float>(hint.shown_scale);
                        const float inverse = static_cast<float>(1.0 / hint.shown_scale);
                        const float lo = static_cast<float>(hint.lo), hi = static_cast<float>(hint.hi);
                        slider(
                            std::move(label), (std::isfinite(*field) ? *field : 0.0f) * scale, lo * scale, hi * scale,
                            [field, inverse, lo, hi, after = std::move(after)](float v) {
                                // With that same range a typed 250 becomes 2.5 and is stored as 1,
                                // and -10 is stored as 0. The test is written as "greater than lo"
                                // because a comparison with NaN is false and so picks `lo`.
                                const float set = v * inverse;
                                *field = set > lo ? std::min(set, hi) : lo;
                                if (after) after();
                            },
                            format.empty() ? "%.0f" : format);
                    }
                } else if (hint.widget == jov::EditorWidget::kSlider) {
                    // The casts cut toward zero, so a fractional limit loses its fraction on the
                    // integer sliders. The float branches below read the hint's limits themselves.
                    const int lo = static_cast<int>(hint.lo), hi = static_cast<int>(hint.hi);
                    if constexpr (std::is_same_v<T, std::int32_t>) {
                        slider_int(std::move(label), *field, lo, hi, format.empty() ? "%d" : format, std::move(after));
                    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                        // The slider works in int, so a field of 3000000000 is shown as 2147483647
                        // and stays unchanged until moved. On the way back the floor at 0 matters
                        // when `lo` is negative: without it -5 would be stored as 4294967291.
                        slider_int(
                            std::move(label), static_cast<int>(std::min<std::uint32_t>(*field, 0x7fffffffu)), lo, hi,
                            [field, lo, hi, after = std::move(after)](int v) {
                                // Held to the slider's range, as a typed-in value may run past it.
                                *field = static_cast<std::uint32_t>(std::max(std::clamp(v, lo, hi), 0));
                                if (after) after();
                            },
                            format.empty() ? "%d" : format);
                    } else if constexpr (std::is_same_v<T, double>) {
                        if (read.kind == jov::ReadRule::kWholeScaled) {
                            // The group's whole units: the slider offers those and no finer value.
                            const double scale = read.scale;
                            // With scale 10 and a range of 0 to 50, a field of 2.34 becomes 23.4
                            // and shows as 23; moving to 24 stores 2.4. Clamping comes before
                            // rounding so that the result fits an int, and the finite test comes
                            // first because clamp lets NaN through.
                            const int units = std::isfinite(*field) ? static_cast<int>(std::lround(std::clamp(
                                                                          *field * scale, double(lo), double(hi))))
                                                                    : lo;
                            slider_int(
                                std::move(label), units, lo, hi,
                                [field, scale, lo, hi, after = std::move(after)](int v) {
                                    *field = static_cast<double>(std::clamp(v, lo, hi)) / scale;
                                    if (after) after();
                                },
                                format.empty() ? "%d" : format);
                        } else if (hint.decimals >= 0) {
                            // The slider delivers a float, so 0.35 arrives as about 0.349999994;
                            // rounding it to two places as a double stores 0.35 without that tail.
                            // The field is rounded only on a change, never for showing.
                            slider(
                                std::move(label), static_cast<float>(*field), static_cast<float>(hint.lo),
                                static_cast<float>(hint.hi),
                                [field, places = hint.decimals, after = std::move(after)](float v) {
                                    *field = jov::round_half_away_to(static_cast<double>(v), places);
                                    if (after) after();
                                },
                                format.empty() ? "%.2f" : format);
                        } else {
                            // With no number of decimals given, the field keeps the slider's float
                            // precision.
                            slider(std::move(label), *field, static_cast<float>(hint.lo), static_cast<float>(hint.hi),
                                   format.empty() ? "%.2f" : format, std::move(after));
                        }
                    } else if constexpr (std::is_same_v<T, float>) {
                        if (hint.decimals >= 0) {
                            slider(
                                std::move(label), *field, static_cast<float>(hint.lo), static_cast<float>(hint.hi),
                                [field, places = hint.decimals, after = std::move(after)](float v) {
                                    *field = static_cast<float>(jov::round_half_away_to(static_cast<double>(v), places));
                                    if (after) after();
                                },
                                format.empty() ? "%.2f" : format);
                        } else {
                            slider(std::move(label), *field, static_cast<float>(hint.lo), static_cast<float>(hint.hi),
                                   format.empty() ? "%.2f" : format, std::move(after));
                        }
                    }
                } else if (hint.widget == jov::EditorWidget::kCombo && !hint.labels.empty()) {
                    // The labelled words in their order, shown by their labels.
                    if constexpr (std::is_same_v<T, std::string>) {
                        // `items` holds the labels in the chosen language and `ids` the words that
                        // are stored, row for row, so switching the language never changes what
                        // the field receives.
                        std::vector<std::string> items, ids;
                        std::optional<std::size_t> selected;
                        for (std::size_t i = 0; i < hint.labels.size(); ++i) {
                            items.push_back(word_label(hint.labels[i]));
                            ids.emplace_back(hint.labels[i].word);
                            if (ids.back() == *field) selected = i;
                        }
                        // An unknown word is shown as the fallback row while the field keeps it.
                        // If the fallback is out of range too, no row is marked and the preview is
                        // the field's raw text.
                        if (!selected && hint.fallback < items.size()) selected = hint.fallback;
                        // `items` is passed as a copy because the preview argument reads it in the
                        // same call, and the order in which arguments are evaluated is not fixed.
                        combo(std::move(label), selected ? items[*selected] : *field, items, selected,
                              [field, ids, after = std::move(after)](std::size_t row) {
                                  if (row >= ids.size()) return;
                                  *field = ids[row];
                                  if (after) after();
                              });
                    }
                } else if (hint.widget == jov::EditorWidget::kCombo) {
                    if constexpr (std::is_same_v<T, std::string>) {
                        // Here the words are both shown and stored, so a single list serves the
                        // combo and its callback.
                        std::vector<std::string> items(words.begin(), words.end());
                        std::optional<std::size_t> selected;
                        for (std::size_t i = 0; i < items.size(); ++i)
                            if (items[i] == *field) selected = i;
                        if (!selected && hint.fallback < items.size()) selected = hint.fallback;
                        combo(std::move(label), selected ? items[*selected] : *field, items, selected,
                              [field, items, after = std::move(after)](std::size_t row) {
                                  if (row >= items.size()) return;
                                  *field = items[row];
                                  if (after) after();
                              });
                    } else if constexpr (std::is_same_v<T, std::int32_t>) {
                        std::vector<std::string> items;
                        std::optional<std::size_t> selected;
                        // With choices 2, 4 and 8, a field of 4 marks row 1. A field of 5 matches
                        // none and shows the fallback row or, when that is out of range, "5".
                        for (std::size_t i = 0; i < choices.size(); ++i) {
                            items.push_back(std::to_string(choices[i]));
                            if (choices[i] == *field) selected = i;
                        }
                        if (!selected && hint.fallback < items.size()) selected = hint.fallback;
                        // The callback owns a copy of the numbers, so a pick stores the number
                        // directly and no text has to be parsed back.
                        combo(std::move(label), selected ? items[*selected] : std::to_string(*field), items, selected,
                              [field, values = std::vector<int>(choices.begin(), choices.end()),
                               after = std::move(after)](std::size_t row) {
                                  if (row >= values.size()) return;
                                  *field = values[row];
                                  if (after) after();
                              });
                    }
                }
            }
        },
        value);
}

// --- larger items ------------------------------------------------------------------------------------------------

void PageItems::progress(float fraction, std::string overlay, std::optional<LabColour> colour) {
    add(PageProgress{fraction, std::move(overlay), colour});
}
// Drawing happens after this call returns, so the values are copied into the canvas and the
// caller's span may go away. The width comes from the place given at drawing time; only the height
// is fixed here.
void PageItems::histogram(std::string id, std::span<const float> shown, float lo, float hi, std::string overlay,
                          float height) {
    PageCanvas c;
    c.id = std::move(id);
    c.height = height;
    c.draw = [values = std::vector<float>(shown.begin(), shown.end()), lo, hi,
              overlay = std::move(overlay)](DrawSink& sink, const CanvasPlace& at) {
        constexpr Rgba8 kFrame{23, 34, 56, 242};  // the studio's frame background
        constexpr Rgba8 kBar{229, 178, 0, 255};
        constexpr Rgba8 kText{232, 240, 251, 255};
        constexpr Vec2 kPadding{8.0f, 4.5f};
        const Vec2 max{at.origin.x + at.size.x, at.origin.y + at.size.y};
        sink.rect_filled(at.origin, max, kFrame, 5.0f);
        const Vec2 inner{at.origin.x + kPadding.x, at.origin.y + kPadding.y};
        const float width = at.size.x - 2.0f * kPadding.x, high = at.size.y - 2.0f * kPadding.y;
        // Keeps the divisions below meaningful: an empty list would divide the width by zero, and
        // equal limits the value. A NaN limit also fails the test. The frame and overlay are still
        // drawn.
        if (!values.empty() && width > 0.0f && high > 0.0f && hi > lo) {
            const float step = width / static_cast<float>(values.size());
            for (std::size_t i = 0; i < values.size(); ++i) {
                // With limits 0 and 4 a value of 1 gives 0.25, so its bar fills the lowest
                // quarter; values outside the limits are cut to an empty or a full bar.
                const float t = std::clamp((values[i] - lo) / (hi - lo), 0.0f, 1.0f);  // NaN draws no bar
                if (!(t > 0.0f)) continue;
                const float x0 = inner.x + step * static_cast<float>(i);
                // Leaves a pixel between bars but keeps each at least one pixel wide: a step of 5
                // gives a bar of 4, a step of 1.5 a bar of 1.
                const float x1 = std::max(x0 + 1.0f, x0 + step - 1.0f);
                sink.rect_filled({x0, inner.y + high * (1.0f - t)}, {x1, inner.y + high}, kBar, 0.0f);
            }
        }
        // Drawn last so that the bars do not cover it, and centred across the whole item: a text
        // 60 wide in a place 200 wide starts 70 from the left.
        if (!overlay.empty()) {
            const Vec2 size = sink.text_size(overlay);
            sink.text({at.origin.x + (at.size.x - size.x) * 0.5f, inner.y}, kText, overlay);
        }
    };
    add(std::move(c));
}

void PageItems::table(PageTable table) { add(std::move(table)); }
void PageItems::canvas(PageCanvas canvas) { add(std::move(canvas)); }

// Returns the list inside the region, to be filled by the caller. It stays valid while more items
// are added to the outer list, as the region's part does not move with its item.
PageItems& PageItems::child(std::string id, float height, bool follow_end) {
    PageGroup& g = group(GroupKind::Child, std::move(id), 1);
    g.height = height;
    g.follow_end = follow_end;
    return g.parts.front();
}

// A count below 1 gives one column. The limit is applied before the cast, since a negative count
// would turn into a huge unsigned one.
std::span<PageItems> PageItems::columns(std::string id, int count) {
    return group(GroupKind::Columns, std::move(id), static_cast<std::size_t>(std::max(count, 1))).parts;
}

PageItems& PageItems::collapsing(std::string label, bool open) {
    PageGroup& g = group(GroupKind::Collapsing, std::move(label), 1);
    g.open = open;
    return g.parts.front();
}

PageItems& PageItems::tree(std::string label) {
    PageGroup& g = group(GroupKind::Tree, std::move(label), 1);
    g.open = false;
    return g.parts.front();
}

// --- the page ----------------------------------------------------------------------------------------------------

PageItems& LabPage::section(std::string heading, LabColour colour) {
    return sections.emplace_back(PageSection{std::move(heading), colour, {}}).items;
}

// Actions are kept apart from the item lists, so a pending same_line or width does not touch them.
void LabPage::action(std::string label, PageAction press, std::optional<LabColour> highlight) {
    actions.push_back(PageButton{std::move(label), std::move(press), highlight, false, false});
}


// Gives no line at all for an empty status, so the caller can leave out the row. The colour
// follows the verdict, even when the text brings a mark of its own.
std::optional<StatusLine> page_status_line(const LabStatus& status, StatusForm form) {
    if (status.text.empty()) return std::nullopt;
    const LabColour verdict = status.ok ? kStatusOkColour : kStatusFailColour;
    // The last mark includes its space, so that a text such as "items sent" is not taken for a
    // marked one.
    constexpr std::string_view kMarks[] = {"\xE2\x9C\x93", "\xE2\x9C\x97", "\xE2\x9A\xA0", "!", "i "};
    const bool marked = std::any_of(std::begin(kMarks), std::end(kMarks),
                                    [&](std::string_view mark) { return status.text.starts_with(mark); });
    // A marked text is kept as it is to avoid a second mark: "! No link" stays, while a failed "No
    // link" becomes "! No link" unless the form asks for the text alone.
    if (marked || form == StatusForm::TextAlone) return StatusLine{status.text, verdict};
    return StatusLine{std::string(status.ok ? "\xE2\x9C\x93 " : "! ") + status.text, verdict};
}

namespace {

// The function, run through the door.
template <class... Args>
void through_door(std::function<void(Args...)>& f, const SceneDoor& door) {
    // An empty function stays empty; wrapping it would make it look set to code that tests for a
    // callback.
    if (!f) return;
    // The old function is moved into the wrapper before `f` is replaced, so the wrapper calls the
    // original and not itself. The door has to run what it is given before returning, because that
    // closure refers to arguments that end with this call.
    f = [inner = std::move(f), door](Args... args) { door([&] { inner(args...); }); };
}

// Walks the list and the lists nested in table cells and groups, so a control is reached at
// whatever depth it sits.
void items_through_door(PageItems& items, const SceneDoor& door) {
    for (PageItem& item : items.items()) {
        std::visit(
            [&door](auto& what) {
                using W = std::decay_t<decltype(what)>;
                // Callbacks are found by member name at compile time: an item type with a `press`,
                // `change` or `pick` is covered without a new case, while a callback under another
                // name needs its own line, as the canvas's `use` does. The canvas's `draw` is left
                // unwrapped.
                if constexpr (requires { what.press; }) through_door(what.press, door);
                if constexpr (requires { what.change; }) through_door(what.change, door);
                if constexpr (requires { what.pick; }) through_door(what.pick, door);
                if constexpr (std::is_same_v<W, PageCanvas>) through_door(what.use, door);
                if constexpr (std::is_same_v<W, PageTable>) {
                    for (PageTableRow& row : what.rows) {
                        through_door(row.press, door);
                        through_door(row.button_press, door);
                        for (PageItems& cell : row.item_cells) items_through_door(cell, door);
                    }
                }
                if constexpr (std::is_same_v<W, PageGroup>)
                    for (PageItems& part : what.parts) items_through_door(part, door);
            },
            item.what);
    }
}

}  // namespace

// Call once, on a filled page: callbacks added later are not wrapped, and a second call would wrap
// them twice. Without a door the page is left as it is and `gesture` is not stored either.
void pass_page_through_door(LabPage& page, SceneDoor door, std::function<void(bool)> gesture) {
    if (!door) return;
    through_door(page.presets.pick, door);
    for (PageSection& section : page.sections) items_through_door(section.items, door);
    items_through_door(page.results, door);
    for (PageButton& button : page.actions) through_door(button.press, door);
    page.gesture = std::move(gesture);
}

// The note is cleared before the early returns, so one from an earlier call cannot remain beside a
// missing or empty status.
void finish_lab_page(LabPage& page, const LabLiveLink& link, Language lang) {
    page.status_note.clear();
    if (!page.status) return;
    page.status->text = std::string(status_text_in(*page.status, lang));
    // A delivery note only accompanies a status text, and a link may come without a delivery
    // function, which could not be called.
    if (page.status->text.empty() || !link.delivery) return;
    if (const auto note = delivery_note(link.delivery(), lang)) page.status_note = *note;
}

// --- the frames the labs share ----------------------------------------------------------------------------------

void column_page(LabPage& page, const ColumnPageTexts& texts, const ColumnLabSteps& steps, LabStatus& status,
                 const LabStageTarget& target, const LabLiveLink& link, Language lang) {
    page.header = {texts.header, LineStyle::Coloured, texts.header_colour};
    page.summary.push_back({texts.summary, LineStyle::Coloured, kSummaryColour});
    // The page gets its own copy, so finish_lab_page can put the text into the language without
    // touching the lab's status. A press changes the lab's status, which shows once a page is
    // built from it again.
    page.status = status;
    page.presets.labels.assign(steps.presets.begin(), steps.presets.end());
    // The steps are copied into each callback but `status` is held by reference, so it must
    // outlive the page.
    page.presets.pick = [steps, &status, lang](std::size_t row) { press_column_preset(steps, status, row, lang); };
    // The init-capture makes a copy that is not const, which a plain capture of this const
    // reference would not, and `mutable` lets the call use it as such. The caller's target is
    // never altered.
    page.action(texts.stage, [steps, &status, target = target, lang]() mutable { stage_column_lab(steps, status, target, lang); });
    // Sync and open also carry a copy of the link, so the caller's link object need not outlive
    // the page; whatever its functions refer to still must.
    page.action(texts.sync, [steps, &status, link, lang] { sync_column_lab(steps, status, link, lang); });
    page.action(texts.open, [steps, &status, link, lang] { open_column_lab(steps, status, link, lang); });
}

}  // namespace quor::editor::lab
