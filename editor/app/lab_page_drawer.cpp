#include "editor/app/lab_page_drawer.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "editor/app/dock_picture.h"
#include "editor/app/font_text.h"
#include "editor/app/imgui_draw_sink.h"
#include "editor/app/item_ledger.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/draw_kit/row_flow.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "jov/rules/common/text_cut.h"

namespace quor::editor {
namespace {

using namespace lab;

ImVec4 vec(LabColour c) { return ImVec4(c.r, c.g, c.b, c.a); }

/// The least width of one column of a page's column group; a narrower region stacks them.
constexpr float kColumnMinWidth = 240.0f;
/// The least width of a table's stretching column before the table scrolls sideways.
constexpr float kStretchColumnMinWidth = 80.0f;

/// Draws one page and keeps what its widgets asked for until the page is drawn.
class PageDrawer {
public:
    void page(const LabPage& page);
    std::size_t run_pending() {
        // An action may add to the list (never in practice); index, so that nothing is lost if it does.
        for (std::size_t i = 0; i < pending_.size(); ++i) pending_[i]();
        return pending_.size();
    }

private:
    void later(std::function<void()> f) {
        if (f) pending_.push_back(std::move(f));
    }
    /// Around the control just drawn, whose changes were queued from `mark` on: the page's gesture begins before
    /// them the frame it becomes active and ends after them the frame it lets go.
    void gesture_around(std::size_t mark) {
        if (!gesture_) return;
        if (ImGui::IsItemActivated())
            pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(mark), [g = gesture_] { g(true); });
        if (ImGui::IsItemDeactivated()) later([g = gesture_] { g(false); });
    }
    std::function<void(bool)> gesture_;
    void items(const PageItems& list);
    void item(const PageItem& item);
    void line(const PageLine& line);
    void status_line(const LabStatus& status, StatusForm form, const std::string& note);
    void sections(const std::deque<PageSection>& sections);
    void section(const PageSection& section);
    void buttons(std::span<const PageButton> row, bool first_on_line);
    bool button(const PageButton& b);
    void group(const PageGroup& g);
    void table(const PageTable& t, const std::optional<NotReadBackMark>& rows_mark);
    void canvas(const PageCanvas& c, float width);
    /// The width an item takes on its line, for deciding whether it still fits beside the last one.
    float width_of(const PageItem& item) const;
    /// The label a field shows beside itself, or (hidden) when its label takes the line above it.
    std::string field_label(const std::string& label, const PageItem& item);

    std::vector<std::function<void()>> pending_;
};

void PageDrawer::line(const PageLine& l) {
    if (l.style == LineStyle::Coloured) ImGui::PushStyleColor(ImGuiCol_Text, vec(l.colour));
    if (l.style == LineStyle::Dim) ImGui::BeginDisabled();
    wrapped_text(l.text);  // at spaces only, so that a number is never split across lines
    if (l.style == LineStyle::Dim) ImGui::EndDisabled();
    if (l.style == LineStyle::Coloured) ImGui::PopStyleColor();
}

void PageDrawer::status_line(const LabStatus& status, StatusForm form, const std::string& note) {
    // The line's place is kept while there is no message, and a message takes that one line (shortened with "...",
    // the whole of it in a tooltip), so nothing below moves under the pointer when one appears or changes. What
    // became of the commands it may speak of takes a second line kept the same way.
    const std::optional<StatusLine> shown = page_status_line(status, form);
    if (shown) {
        std::string one_line = shown->text;
        std::replace(one_line.begin(), one_line.end(), '\n', ' ');
        ImGui::PushStyleColor(ImGuiCol_Text, vec(shown->colour));
        fitted_text_line(one_line);
        ImGui::PopStyleColor();
    } else {
        ImGui::Dummy(ImVec2(0.0f, ImGui::GetTextLineHeight()));
    }
    if (note.empty()) {
        ImGui::Dummy(ImVec2(0.0f, ImGui::GetTextLineHeight()));
        return;
    }
    ImGui::BeginDisabled();
    fitted_text_line(note);
    ImGui::EndDisabled();
}

bool PageDrawer::button(const PageButton& b) {
    if (b.highlight) ImGui::PushStyleColor(ImGuiCol_Button, vec(*b.highlight));
    const std::string shown = fit_button_label(b.label.c_str(), ImGui::GetContentRegionAvail().x);
    bool pressed = false;
    if (b.small)
        pressed = ImGui::SmallButton(shown.c_str());
    else
        pressed = ImGui::Button(shown.c_str(), ImVec2(b.full_width ? -FLT_MIN : 0.0f, 0.0f));
    ui::note_item(b.label);
    tooltip_when_shortened(shown, b.label.c_str());
    if (b.highlight) ImGui::PopStyleColor();
    if (pressed) later(b.press);
    return pressed;
}

void PageDrawer::buttons(std::span<const PageButton> row, bool first_on_line) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0 || !first_on_line) {
            ImGui::SameLine();
            wrap_if_past_edge(button_width(row[i].label.c_str()));
        }
        button(row[i]);
    }
}

float PageDrawer::width_of(const PageItem& item) const {
    const ImGuiStyle& style = ImGui::GetStyle();
    const auto text_width = [](const std::string& text) { return ImGui::CalcTextSize(text.c_str(), nullptr, true).x; };
    const auto field = [&](const std::string& label) {
        const float body = item.width > 0.0f ? item.width : ImGui::CalcItemWidth();
        const float tag = text_width(label);
        return body + (tag > 0.0f ? style.ItemInnerSpacing.x + tag : 0.0f);
    };
    return std::visit(
        [&](const auto& w) -> float {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, PageLine>) return text_width(w.text);
            if constexpr (std::is_same_v<W, PageButton>) return button_width(w.label.c_str());
            if constexpr (std::is_same_v<W, PageCheck> || std::is_same_v<W, PageRadio>) return checkbox_width(w.label.c_str());
            if constexpr (std::is_same_v<W, PageSwatch>) return w.size;
            if constexpr (std::is_same_v<W, PageSelectable>) return item.width > 0.0f ? item.width : text_width(w.label);
            if constexpr (std::is_same_v<W, PageColour>) return checkbox_width(w.label.c_str());
            if constexpr (std::is_same_v<W, PageSlider> || std::is_same_v<W, PageNumber> ||
                          std::is_same_v<W, PageTextField> || std::is_same_v<W, PageCombo>)
                return field(w.label);
            if constexpr (std::is_same_v<W, PageProgress>) return item.width > 0.0f ? item.width : ImGui::CalcItemWidth();
            if constexpr (std::is_same_v<W, PageCanvas>) return w.width;
            return std::numeric_limits<float>::max();  // separators, spacing, tables and groups take a line of their own
        },
        item.what);
}

std::string PageDrawer::field_label(const std::string& label, const PageItem& item) {
    // A field asked wider than the room left takes the room: the dock may be narrower than the page was made for.
    if (item.width != 0.0f)
        ImGui::SetNextItemWidth(item.width < 0.0f ? -FLT_MIN : std::min(item.width, ImGui::GetContentRegionAvail().x));
    // Kept on the line of the item before it (it fits there), the label stays beside its field; a field that started a
    // line of its own takes the rule of every field.
    if (item.same_line && ImGui::GetCurrentWindow()->DC.IsSameLine) return label;
    return label_beside_or_above(label.c_str());
}

void PageDrawer::canvas(const PageCanvas& c, float room) {
    // A canvas wider than its region is scaled down to it, keeping its aspect.
    float width = c.width > 0.0f ? c.width : room;
    float height = c.height;
    if (width > room && room > 1.0f) {
        height *= room / width;
        width = room;
    }
    width = std::max(width, 1.0f);
    height = std::max(height, 1.0f);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton(c.id.c_str(), ImVec2(width, height));
    ui::note_item(c.id);
    // A canvas in its own units keeps the size asked for: the sink scales its drawing down about the origin and the
    // pointer comes back in those units.
    const float asked = c.width > 0.0f ? c.width : width;
    const float scale = c.own_units ? width / std::max(asked, 1.0f) : 1.0f;
    const CanvasPlace place{Vec2{at.x, at.y}, Vec2{width / scale, height / scale}};
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const Vec2 own{at.x + (mouse.x - at.x) / scale, at.y + (mouse.y - at.y) / scale};
    const CanvasInput input{own, ImGui::IsItemHovered(), ImGui::IsItemClicked(ImGuiMouseButton_Left),
                            ImGui::IsItemActive() && ImGui::IsMouseDown(ImGuiMouseButton_Left)};
    if (c.draw || c.draw_pointed) {
        ImDrawListSink sink(ImGui::GetWindowDrawList());
        sink.push_clip(place.origin, Vec2{place.origin.x + width, place.origin.y + height});
        if (scale < 1.0f) {
            ScaledDrawSink scaled(sink, place.origin, scale);
            if (c.draw_pointed)
                c.draw_pointed(scaled, place, input);
            else
                c.draw(scaled, place);
        } else if (c.draw_pointed) {
            c.draw_pointed(sink, place, input);
        } else {
            c.draw(sink, place);
        }
        sink.pop_clip();
    }
    if (c.tooltip && input.hovered)
        if (const std::string tip = c.tooltip(place, input); !tip.empty()) ImGui::SetTooltip("%s", tip.c_str());
    // Also on the frame the button is let go after a press on the canvas, wherever the pointer is then: a drag that
    // ends off the canvas is seen to end.
    const bool let_go = ImGui::IsItemDeactivated();
    const std::size_t mark = pending_.size();
    if (c.use && (input.hovered || input.clicked || input.down || let_go))
        later([use = c.use, place, input] { use(place, input); });
    gesture_around(mark);  // a drag on the canvas is one gesture
}

void PageDrawer::table(const PageTable& t, const std::optional<NotReadBackMark>& rows_mark) {
    ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollY;
    if (t.resizable) flags |= ImGuiTableFlags_Resizable;
    if (t.scroll_sideways) flags |= ImGuiTableFlags_ScrollX;
    const float height = t.height > 0.0f ? t.height : std::max(ImGui::GetContentRegionAvail().y, t.min_height);
    const int count = std::max<int>(1, static_cast<int>(t.columns.size()));
    // A table whose fixed columns (and the least width of its stretching ones) are wider than its region scrolls
    // sideways at that width instead of squeezing its columns past their texts.
    const float cell = 2.0f * ImGui::GetStyle().CellPadding.x + 1.0f;
    float inner = 0.0f;
    for (const PageColumn& c : t.columns) inner += (c.width > 0.0f ? c.width : kStretchColumnMinWidth) + cell;
    if (inner > ImGui::GetContentRegionAvail().x) flags |= ImGuiTableFlags_ScrollX;
    else inner = 0.0f;
    if (!ImGui::BeginTable(t.id.c_str(), count, flags, ImVec2(-FLT_MIN, height), inner)) return;
    ImGui::TableSetupScrollFreeze(0, 1);
    for (const PageColumn& c : t.columns) {
        if (c.width > 0.0f)
            ImGui::TableSetupColumn(c.header.c_str(), ImGuiTableColumnFlags_WidthFixed, c.width);
        else
            ImGui::TableSetupColumn(c.header.c_str(), ImGuiTableColumnFlags_WidthStretch, c.weight);
    }
    ImGui::TableHeadersRow();
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const PageTableRow& row = t.rows[r];
        ImGui::TableNextRow();
        ImGui::PushID(static_cast<int>(r));
        if (!row.item_cells.empty()) {
            for (std::size_t i = 0; i < row.item_cells.size(); ++i) {
                if (!ImGui::TableNextColumn()) continue;
                ImGui::PushID(static_cast<int>(i));
                items(row.item_cells[i]);
                ImGui::PopID();
            }
            ImGui::PopID();
            continue;
        }
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (!ImGui::TableNextColumn()) continue;
            const std::optional<LabColour> colour = i < row.colours.size() ? row.colours[i] : std::nullopt;
            if (colour) ImGui::PushStyleColor(ImGuiCol_Text, vec(*colour));
            if (i == 0 && row.press) {
                if (ImGui::Selectable(row.cells[0].c_str(), row.selected, ImGuiSelectableFlags_SpanAllColumns))
                    later(row.press);
                ui::note_item(row.cells[0]);
                if (rows_mark && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip))
                    ImGui::SetTooltip("%s", rows_mark->text.c_str());
            } else {
                ImGui::TextUnformatted(row.cells[i].c_str());
            }
            if (colour) ImGui::PopStyleColor();
        }
        if (!row.button.empty() && ImGui::TableNextColumn()) {
            if (ImGui::SmallButton(row.button.c_str())) later(row.button_press);
            ui::note_item(row.button);
        }
        ImGui::PopID();
    }
    ImGui::EndTable();
}

void PageDrawer::group(const PageGroup& g) {
    switch (g.kind) {
        case GroupKind::Child:
            if (ImGui::BeginChild(g.id.c_str(), ImVec2(0.0f, g.height), ImGuiChildFlags_Border)) {
                items(g.parts.front());
                if (g.follow_end) ImGui::SetScrollHereY(1.0f);
            }
            ImGui::EndChild();
            return;
        case GroupKind::Collapsing: {
            const bool open = ImGui::CollapsingHeader(g.id.c_str(), g.open ? ImGuiTreeNodeFlags_DefaultOpen : 0);
            ui::note_item(g.id);
            if (open) {
                ImGui::PushID(g.id.c_str());
                items(g.parts.front());
                ImGui::PopID();
            }
            return;
        }
        case GroupKind::Tree:
            if (ImGui::TreeNode(g.id.c_str())) {
                items(g.parts.front());
                ImGui::TreePop();
            }
            return;
        case GroupKind::Columns: {
            const int wanted = static_cast<int>(g.parts.size());
            const int fit = columns_that_fit(ImGui::GetContentRegionAvail().x, wanted, kColumnMinWidth);
            if (!ImGui::BeginTable(g.id.c_str(), fit, ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_SizingStretchSame))
                return;
            for (std::size_t i = 0; i < g.parts.size(); ++i) {
                ImGui::TableNextColumn();
                ImGui::PushID(static_cast<int>(i));
                items(g.parts[i]);
                ImGui::PopID();
            }
            ImGui::EndTable();
            return;
        }
    }
}

void PageDrawer::item(const PageItem& it) {
    if (it.same_line) {
        ImGui::SameLine();
        wrap_if_past_edge(width_of(it));
    }
    std::visit(
        [&](const auto& w) {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, PageLine>) {
                line(w);
            } else if constexpr (std::is_same_v<W, PageButton>) {
                button(w);
            } else if constexpr (std::is_same_v<W, PageCheck>) {
                bool value = w.value;
                const std::string shown = fit_checkbox_label(w.label.c_str(), ImGui::GetContentRegionAvail().x);
                if (ImGui::Checkbox(shown.c_str(), &value) && w.change) later([f = w.change, value] { f(value); });
                ui::note_item(w.label);
                tooltip_when_shortened(shown, w.label.c_str());
            } else if constexpr (std::is_same_v<W, PageRadio>) {
                if (ImGui::RadioButton(w.label.c_str(), w.active)) later(w.press);
                ui::note_item(w.label);
            } else if constexpr (std::is_same_v<W, PageSlider>) {
                const std::size_t mark = pending_.size();
                const std::string label = field_label(w.label, it);
                const ImGuiSliderFlags flags = ImGuiSliderFlags_AlwaysClamp;
                if (w.integer) {
                    int value = static_cast<int>(w.value);
                    if (ImGui::SliderInt(label.c_str(), &value, static_cast<int>(w.lo), static_cast<int>(w.hi),
                                         w.format.c_str(), flags) && w.change)
                        later([f = w.change, value] { f(value); });
                } else {
                    float value = static_cast<float>(w.value);
                    if (ImGui::SliderFloat(label.c_str(), &value, static_cast<float>(w.lo), static_cast<float>(w.hi),
                                           w.format.c_str(), flags) && w.change)
                        later([f = w.change, value] { f(value); });
                }
                gesture_around(mark);
                ui::note_item(w.label);
            } else if constexpr (std::is_same_v<W, PageNumber>) {
                const std::size_t mark = pending_.size();
                const std::string label = field_label(w.label, it);
                ImGui::PushID(w.label.c_str());  // the signed field is a group: its own id keeps it apart
                if (w.is_unsigned) {
                    // Edited as a signed 64-bit number and held to the unsigned range: a typed minus sign gives the
                    // lowest value (0), never one that wraps round to the top.
                    std::int64_t typed = w.value;
                    if (ImGui::InputScalar(label.c_str(), ImGuiDataType_S64, &typed, nullptr, nullptr, "%lld") && w.change)
                        later([f = w.change, v = std::clamp<std::int64_t>(typed, 0, std::numeric_limits<std::uint32_t>::max())] {
                            f(v);
                        });
                } else {
                    int value = static_cast<int>(w.value);
                    if (ImGui::InputInt(label.c_str(), &value, 1, 100) && w.change) later([f = w.change, value] { f(value); });
                }
                gesture_around(mark);
                ImGui::PopID();
                // The field's rectangle, so that tests find it by its label.
                ui::IdLedger& ledger = ui::id_ledger();
                if (ledger.on) {
                    ledger.ids.push_back(ImGui::GetID(w.label.c_str()));
                    const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
                    ledger.items.push_back(ui::LedgerItem{w.label, lo.x, lo.y, hi.x, hi.y});
                }
            } else if constexpr (std::is_same_v<W, PageTextField>) {
                const std::size_t mark = pending_.size();
                const std::string label = field_label(w.label, it);
                std::vector<char> buffer(std::max<std::size_t>(w.capacity, 1), '\0');
                // A longer text is cut before a whole character, never inside one.
                const std::string_view kept = jov::utf8_cut(w.value, buffer.size() - 1);
                kept.copy(buffer.data(), kept.size());
                // A value wider than its frame is shown shortened with "..." (its whole text in a tooltip) until the
                // field is edited, when it scrolls as the user types.
                const ImGuiStyle& style = ImGui::GetStyle();
                const float room = ImGui::CalcItemWidth() - 2.0f * style.FramePadding.x;
                const bool editing = ImGui::GetActiveID() == ImGui::GetID(label.c_str());
                const std::string shown = editing ? std::string(kept) : fit_text(kept, room);
                const bool shortened = shown != kept;
                if (shortened) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.0f, 0.0f, 0.0f, 0.0f));
                // A hint wider than its field is shortened to it, so that it is never cut inside a character.
                const std::string hint = fit_text(w.hint, room);
                if (ImGui::InputTextWithHint(label.c_str(), hint.c_str(), buffer.data(), buffer.size()) && w.change)
                    later([f = w.change, text = std::string(buffer.data())] { f(text); });
                gesture_around(mark);
                if (shortened) {
                    ImGui::PopStyleColor();
                    const ImVec2 at = ImGui::GetItemRectMin();
                    ImGui::GetWindowDrawList()->AddText(ImVec2(at.x + style.FramePadding.x, at.y + style.FramePadding.y),
                                                        ImGui::GetColorU32(ImGuiCol_Text), shown.c_str());
                    if (ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) ImGui::SetTooltip("%s", w.value.c_str());
                }
                ui::note_item(w.label);
            } else if constexpr (std::is_same_v<W, PageCombo>) {
                const std::string label = field_label(w.label, it);
                // A preview wider than the combo's box is shortened to it.
                const ImGuiStyle& style = ImGui::GetStyle();
                const std::string preview =
                    fit_text(w.preview, ImGui::CalcItemWidth() - ImGui::GetFrameHeight() - 2.0f * style.FramePadding.x);
                const bool open = ImGui::BeginCombo(label.c_str(), preview.c_str());
                ui::note_item(w.label);
                if (open) {
                    for (std::size_t i = 0; i < w.items.size(); ++i) {
                        const bool selected = w.selected && *w.selected == i;
                        ImGui::PushID(static_cast<int>(i));
                        if (ImGui::Selectable(w.items[i].c_str(), selected) && w.pick) later([f = w.pick, i] { f(i); });
                        ui::note_item(w.items[i]);
                        if (selected) ImGui::SetItemDefaultFocus();
                        ImGui::PopID();
                    }
                    ImGui::EndCombo();
                }
            } else if constexpr (std::is_same_v<W, PageColour>) {
                const std::size_t mark = pending_.size();
                std::array<float, 3> rgb = w.rgb;
                if (ImGui::ColorEdit3(w.label.c_str(), rgb.data(), ImGuiColorEditFlags_NoInputs) && w.change)
                    later([f = w.change, rgb] { f(rgb); });
                gesture_around(mark);
                ui::note_item(w.label);
            } else if constexpr (std::is_same_v<W, PageSwatch>) {
                if (ImGui::ColorButton(w.id.c_str(), vec(w.colour), ImGuiColorEditFlags_NoTooltip, ImVec2(w.size, w.size)))
                    later(w.press);
                ui::note_item(w.tooltip);
                if (!w.tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", w.tooltip.c_str());
            } else if constexpr (std::is_same_v<W, PageSelectable>) {
                // A width set for it keeps the row's next items beside it; else it spans the region. A label wider than
                // that is shortened (the whole one in its tooltip), the row's id staying the label's.
                const float room = std::min(it.width > 0.0f ? it.width : FLT_MAX, ImGui::GetContentRegionAvail().x);
                const std::string shown = fit_selectable_label(w.label.c_str(), room);
                if (ImGui::Selectable(shown.c_str(), w.selected, 0, ImVec2(it.width > 0.0f ? room : 0.0f, 0.0f)))
                    later(w.press);
                ui::note_item(w.label);
                tooltip_when_shortened(shown, w.label.c_str());
            } else if constexpr (std::is_same_v<W, PageProgress>) {
                if (w.colour) ImGui::PushStyleColor(ImGuiCol_PlotHistogram, vec(*w.colour));
                const float bar = it.width > 0.0f ? std::min(it.width, ImGui::GetContentRegionAvail().x)
                                                  : ImGui::GetContentRegionAvail().x;
                // The text over the bar is shortened with "..." to the bar, its whole text in a tooltip then.
                const std::string shown = fit_text(w.overlay, bar - 2.0f * ImGui::GetStyle().ItemInnerSpacing.x);
                ImGui::ProgressBar(std::clamp(w.fraction, 0.0f, 1.0f),
                                   ImVec2(it.width > 0.0f ? bar : -FLT_MIN, 0.0f), w.overlay.empty() ? nullptr : shown.c_str());
                if (shown != w.overlay && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip))
                    ImGui::SetTooltip("%s", w.overlay.c_str());
                if (w.colour) ImGui::PopStyleColor();
            } else if constexpr (std::is_same_v<W, PageTable>) {
                table(w, it.not_read_back);
            } else if constexpr (std::is_same_v<W, PageCanvas>) {
                canvas(w, ImGui::GetContentRegionAvail().x);
            } else if constexpr (std::is_same_v<W, PageSeparator>) {
                ImGui::Separator();
            } else if constexpr (std::is_same_v<W, PageSpacing>) {
                ImGui::Spacing();
            } else if constexpr (std::is_same_v<W, PageGroup>) {
                group(w);
            }
        },
        it.what);
    // A table's mark is shown on its rows that can be picked (above), not over the whole table.
    const std::string tip = std::holds_alternative<PageTable>(it.what) ? it.tooltip : shown_tooltip(it);
    if (!tip.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) ImGui::SetTooltip("%s", tip.c_str());
}

void PageDrawer::items(const PageItems& list) {
    for (const PageItem& it : list.items()) item(it);
}

void PageDrawer::section(const PageSection& s) {
    line(PageLine{s.heading, LineStyle::Coloured, s.colour});
    items(s.items);
}

void PageDrawer::sections(const std::deque<PageSection>& all) {
    if (all.empty()) return;
    const int fit = all.size() >= 2 ? columns_that_fit(ImGui::GetContentRegionAvail().x, 2, kLabSectionMinWidth) : 1;
    if (fit < 2) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (i > 0) ImGui::Spacing();
            ImGui::PushID(static_cast<int>(i));
            section(all[i]);
            ImGui::PopID();
        }
        return;
    }
    // Two to a row, each in its own column: the next pair starts below the taller of the two.
    if (!ImGui::BeginTable("##LabPageSections", 2, ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_SizingStretchSame))
        return;
    for (std::size_t i = 0; i < all.size(); ++i) {
        ImGui::TableNextColumn();
        ImGui::PushID(static_cast<int>(i));
        section(all[i]);
        ImGui::PopID();
    }
    ImGui::EndTable();
}

void PageDrawer::page(const LabPage& p) {
    gesture_ = p.gesture;
    if (!p.header.text.empty()) line(p.header);
    for (const PageLine& l : p.summary) line(l);
    bool top = !p.header.text.empty() || !p.summary.empty();
    if (p.status) {
        status_line(*p.status, p.status_form, p.status_note);
        top = true;
    }
    if (top) ImGui::Separator();
    if (!p.presets.labels.empty()) {
        ImGui::PushID("##presets");
        for (std::size_t i = 0; i < p.presets.labels.size(); ++i) {
            const std::optional<LabColour> highlight =
                p.presets.current && *p.presets.current == i ? std::optional(LabColour{0.16f, 0.56f, 0.44f, 1.0f}) : std::nullopt;
            PageButton b{p.presets.labels[i], {}, highlight, false, false};
            if (i > 0) {
                ImGui::SameLine();
                wrap_if_past_edge(button_width(b.label.c_str()));
            }
            if (button(b) && p.presets.pick) later([f = p.presets.pick, i] { f(i); });
            if (p.presets.not_read_back && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip))
                ImGui::SetTooltip("%s", p.presets.not_read_back->text.c_str());
        }
        ImGui::PopID();
        ImGui::Spacing();
    }
    sections(p.sections);
    if (!p.results.empty()) {
        ImGui::Separator();
        ImGui::PushID("##results");
        items(p.results);
        ImGui::PopID();
    }
    if (!p.actions.empty()) {
        ImGui::Spacing();
        ImGui::PushID("##actions");
        buttons(p.actions, true);
        ImGui::PopID();
    }
}

}  // namespace

std::size_t draw_lab_page(const lab::LabPage& page) {
    PageDrawer drawer;
    drawer.page(page);
    return drawer.run_pending();
}

}  // namespace quor::editor
