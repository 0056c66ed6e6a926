/*
 * Turns an entity's stored component fields into ImGui widgets and carries the user's changes back
 * into the scene. For each slot the section copies the stored value, edit_field_value picks a
 * widget by hint or kind and changes just that copy, and tracked_copy_edit receives the write as a
 * callback. The editors leave the scene alone and report through two flags, changed and activated.
 * A removal is noted inside the loop and carried out after it. Widget rectangles collect in one
 * file-level map that a draw clears first and then fills, each entry straight after its widget.
 */
#include "editor/app/dynamic_components_section.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "editor/app/font_text.h"
#include "editor/app/panel_items.h"
#include "editor/app/tracked_edit.h"
#include "editor/rules/dynamic_components_rules.h"
#include "editor/editor_state.h"
#include "editor/rules/inspector_rules.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

enum class DynamicSectionText : std::uint16_t {
    None,
    DynamicComponents,
    Remove,
    AddComponent,
    ThisEntityAlreadyHasEveryType,
    NoDynamicComponentTypesAreDefined,
    ComponentTypes,
};

constexpr auto kDynamicSectionTexts = text_table<DynamicSectionText>({
    {DynamicSectionText::None, "(none)", "(yok)"},
    {DynamicSectionText::DynamicComponents, "Dynamic Components", "Dinamik Bileşenler"},
    {DynamicSectionText::Remove, "Remove", "Kaldır"},
    {DynamicSectionText::AddComponent, "+ Add Component", "+ Bileşen Ekle"},
    {DynamicSectionText::ThisEntityAlreadyHasEveryType, "This entity already has every type", "Tüm tipler bu varlıkta zaten var"},
    {DynamicSectionText::NoDynamicComponentTypesAreDefined, "No dynamic component types are defined yet. Open the type editor to define one " "without recompiling.", "Henüz tanımlı bir dinamik bileşen tipi yok. Kod derlemeden yeni bir bileşen " "tanımlamak için tip düzenleyiciyi açın."},
    {DynamicSectionText::ComponentTypes, "Component Types…", "Bileşen Tipleri…"},
});

const char* ui_text(Language language, DynamicSectionText key) { return kDynamicSectionTexts(key, language).data(); }

// Shared by the section and the combo editors: edit_entity and edit_enum add their items here
// whoever called edit_field_value, and those entries stay until the section is drawn again.
std::unordered_map<std::string, UiRect> g_dynamic_section_rects;

void record_section_item(const std::string& name) { record_last_item(g_dynamic_section_rects, name); }

// Reads the value as a T without converting: a value that holds another type yields the fallback.
// The editors write back just on a change, so a field holding a string but drawn as an Int shows 0
// and keeps its string until the user edits it.
template <typename T>
T current_or(const FieldValue& value, T fallback) {
    if (const T* v = std::get_if<T>(&value)) return *v;
    return fallback;
}

/// Limits held where the slider widgets accept them.
double safe_limit(double v) { return std::clamp(v, -1e300, 1e300); }

// Two limits give a slider, which needs both ends; one or none gives a drag that is open on the
// side without a limit.
bool edit_int(const char* label, const FieldDesc* field, FieldValue& value, bool* activated) {
    std::int64_t v = current_or<std::int64_t>(value, 0);
    bool changed = false;
    const bool has_min = field != nullptr && field->min.has_value();
    const bool has_max = field != nullptr && field->max.has_value();
    if (has_min && has_max) {
        const IntSliderBounds b = int_slider_bounds(*field->min, *field->max);
        const std::int64_t lo = b.min, hi = b.max;
        changed = ImGui::SliderScalar(label, ImGuiDataType_S64, &v, &lo, &hi);
    } else {
        // The 0 passed to int_slider_bounds fills the place of the limit the field lacks. The 0
        // after the colon is not applied as a limit: DragScalar then gets a null pointer, which
        // means none.
        const std::int64_t lo = has_min ? int_slider_bounds(*field->min, 0).min : 0;
        const std::int64_t hi = has_max ? int_slider_bounds(0, *field->max).max : 0;
        changed = ImGui::DragScalar(label, ImGuiDataType_S64, &v, 0.25f, has_min ? &lo : nullptr, has_max ? &hi : nullptr);
    }
    // Asks about the last item drawn, so it has to follow the widget directly. The flag is just
    // raised, never lowered: the caller sets it to false first.
    if (activated != nullptr && ImGui::IsItemActivated()) *activated = true;
    if (changed) value = v;
    return changed;
}

bool edit_float(const char* label, const FieldDesc* field, FieldValue& value, bool* activated) {
    double v = current_or<double>(value, 0.0);
    bool changed = false;
    const bool has_min = field != nullptr && field->min.has_value();
    const bool has_max = field != nullptr && field->max.has_value();
    if (has_min && has_max) {
        // ImGui asserts that a double slider's limits lie within half of the double range, about
        // 9e307; a limit of 1e308 is passed as 1e300.
        const double lo = safe_limit(*field->min), hi = safe_limit(*field->max);
        changed = ImGui::SliderScalar(label, ImGuiDataType_Double, &v, &lo, &hi, "%.3f");
    } else {
        const double lo = has_min ? safe_limit(*field->min) : 0.0;
        const double hi = has_max ? safe_limit(*field->max) : 0.0;
        changed = ImGui::DragScalar(label, ImGuiDataType_Double, &v, 0.05f, has_min ? &lo : nullptr,
                                    has_max ? &hi : nullptr, "%.3f");
    }
    if (activated != nullptr && ImGui::IsItemActivated()) *activated = true;
    if (changed) value = v;
    return changed;
}

bool edit_text(const char* label, FieldValue& value, bool* activated) {
    std::array<char, 512> buffer{};
    // std::copy does not check the buffer, so text_field_start must return at most 511 bytes,
    // leaving one for the closing zero.
    const std::string start = text_field_start(current_or<std::string>(value, std::string()));
    std::copy(start.begin(), start.end(), buffer.begin());
    const bool changed = ImGui::InputText(label, buffer.data(), buffer.size());
    if (activated != nullptr && ImGui::IsItemActivated()) *activated = true;
    if (changed) value = std::string(buffer.data());
    return changed;
}

bool edit_entity(const char* label, FieldValue& value, const Scene& scene, Language language, bool* activated) {
    const std::uint64_t current = current_or<EntityRef>(value, EntityRef{}).id;
    const std::string preview = entity_ref_preview(scene, current, language);
    bool changed = false;
    if (ImGui::BeginCombo(label, preview.c_str())) {
        // Optional because 0 is itself a choice: an empty optional means nothing was clicked this
        // frame, 0 means the reference was cleared.
        std::optional<std::uint64_t> chosen;
        if (ImGui::Selectable(ui_text(language, DynamicSectionText::None), current == 0)) chosen = 0;
        record_section_item(std::string("item:") + ui_text(language, DynamicSectionText::None));
        for (const Entity& e : scene.entities) {
            // PushID takes an int, so the 64-bit entity id is pushed in two parts. Ids 5 and
            // 2147483653 share the low part 5 but differ in the second, 0 and 1, which keeps
            // entities with equal item texts apart.
            ImGui::PushID(static_cast<int>(e.id & 0x7fffffff));
            ImGui::PushID(static_cast<int>(e.id >> 31));
            const std::string item = entity_ref_item(e.name, e.id);
            if (ImGui::Selectable(item.c_str(), e.id == current)) chosen = e.id;
            record_section_item("item:" + item);
            ImGui::PopID();
            ImGui::PopID();
        }
        ImGui::EndCombo();
        if (chosen) {
            value = EntityRef{*chosen};
            changed = true;
        }
    }
    // A pick starts and ends the edit within one frame, so both flags rise together.
    if (changed && activated != nullptr) *activated = true;
    return changed;
}

bool edit_enum(const char* label, const FieldDesc* field, FieldValue& value, bool* activated) {
    std::int64_t v = current_or<std::int64_t>(value, 0);
    if (field == nullptr || field->options.empty()) {
        const bool changed = ImGui::DragScalar(label, ImGuiDataType_S64, &v, 0.1f);
        if (activated != nullptr && ImGui::IsItemActivated()) *activated = true;
        if (changed) value = v;
        return changed;
    }
    // Indexes the options directly, so it must lie between 0 and size - 1. It affects the display
    // alone: with three options a stored 7 is shown as one of them and stays 7 until the user
    // picks.
    const std::int64_t index = clamp_enum_index(v, field->options.size());
    bool changed = false;
    if (ImGui::BeginCombo(label, field->options[static_cast<std::size_t>(index)].c_str())) {
        for (std::size_t i = 0; i < field->options.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::Selectable(field->options[i].c_str(), static_cast<std::int64_t>(i) == index)) {
                value = static_cast<std::int64_t>(i);
                changed = true;
            }
            record_section_item("item:" + field->options[i]);
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    if (changed && activated != nullptr) *activated = true;
    return changed;
}

/// Editors of a hinted field: 32-bit widgets over the hint's range, as the inspector drew them by hand.
bool edit_hinted(const char* label, FieldKind kind, const FieldDesc* field, const FieldEditorHint& hint, FieldValue& value,
                 bool* activated) {
    // Equal limits mean no range, which ImGui's drags take as unbounded. With a range, AlwaysClamp
    // also holds numbers typed after Ctrl+click inside it.
    const ImGuiSliderFlags clamp = hint.lo == hint.hi ? ImGuiSliderFlags_None : ImGuiSliderFlags_AlwaysClamp;
    const auto lo = static_cast<float>(hint.lo), hi = static_cast<float>(hint.hi);
    bool changed = false;
    switch (hint.widget) {
        case FieldWidget::Choice: return edit_enum(label, field, value, activated);
        case FieldWidget::Colour: {
            FieldColor v = current_or<FieldColor>(value, FieldColor{1.0f, 1.0f, 1.0f, 1.0f});
            // ColorEdit3 touches just the first three floats, so a three-channel edit keeps the
            // stored fourth one.
            changed = hint.channels == 3 ? ImGui::ColorEdit3(label, v.data()) : ImGui::ColorEdit4(label, v.data());
            if (changed) value = v;
            break;
        }
        case FieldWidget::Text: {
            // text_bytes counts the closing zero: 32 leaves 31 bytes of text. The minimum of 2
            // keeps room for one byte and the zero even when the hint gives 0.
            std::vector<char> buffer(std::max<std::size_t>(hint.text_bytes, 2), '\0');
            const std::string start = utf8_cut(current_or<std::string>(value, std::string()), buffer.size() - 1);
            std::copy(start.begin(), start.end(), buffer.begin());
            changed = ImGui::InputText(label, buffer.data(), buffer.size());
            if (changed) value = utf8_cut(buffer.data(), buffer.size() - 1);
            break;
        }
        case FieldWidget::Slider:
        case FieldWidget::Drag:
            if (kind == FieldKind::Int) {
                // Clamped before the cast because an int64 may not fit an int: 5000000000 is shown
                // as 1000000, and the stored number stays as it is until the user moves the
                // slider. An Int gets a slider under the Drag hint as well.
                int v = static_cast<int>(std::clamp<std::int64_t>(current_or<std::int64_t>(value, 0), -1000000, 1000000));
                changed = ImGui::SliderInt(label, &v, static_cast<int>(hint.lo), static_cast<int>(hint.hi), hint.format, clamp);
                if (changed) value = static_cast<std::int64_t>(v);
            } else if (kind == FieldKind::Vec3) {
                const FieldVec3 d = current_or<FieldVec3>(value, FieldVec3{0.0, 0.0, 0.0});
                float v[3] = {static_cast<float>(d[0]), static_cast<float>(d[1]), static_cast<float>(d[2])};
                fit_next_to_label(label);  // three numbers need the room
                changed = ImGui::DragFloat3(label, v, hint.speed, lo, hi, hint.format, clamp);
                // Changing one axis writes back all three through float, so an untouched 0.1
                // becomes about 0.1000000015. Without a change the stored doubles stay exact.
                if (changed) value = FieldVec3{v[0], v[1], v[2]};
            } else {
                auto v = static_cast<float>(current_or<double>(value, 0.0));
                changed = hint.widget == FieldWidget::Slider ? ImGui::SliderFloat(label, &v, lo, hi, hint.format, clamp)
                                                             : ImGui::DragFloat(label, &v, hint.speed, lo, hi, hint.format, clamp);
                if (changed) value = static_cast<double>(v);
            }
            break;
        case FieldWidget::Checkbox:
        case FieldWidget::None: break;
    }
    if (activated != nullptr && ImGui::IsItemActivated()) *activated = true;
    return changed;
}

}  // namespace

bool edit_field_value(const char* label, FieldKind kind, const FieldDesc* field, FieldValue& value, const Scene& scene,
                      Language language, bool* activated, const FieldEditorHint* hint) {
    // A Checkbox hint goes on to the switch by kind, where a Bool draws its checkbox anyway;
    // edit_hinted has no widget for it.
    if (hint != nullptr && hint->widget != FieldWidget::None && hint->widget != FieldWidget::Checkbox)
        return edit_hinted(label, kind, field, *hint, value, activated);
    switch (kind) {
        case FieldKind::Bool: {
            bool v = current_or<bool>(value, false);
            // ImGui activates the box when the mouse goes down and flips it on release, so
            // IsItemActivated would report an earlier frame than the change. Raising the flag here
            // keeps the two together.
            if (!ImGui::Checkbox(label, &v)) return false;
            value = v;
            if (activated != nullptr) *activated = true;
            return true;
        }
        case FieldKind::Int: return edit_int(label, field, value, activated);
        case FieldKind::Float: return edit_float(label, field, value, activated);
        case FieldKind::String:
        case FieldKind::Asset: return edit_text(label, value, activated);
        case FieldKind::Vec3: {
            FieldVec3 v = current_or<FieldVec3>(value, FieldVec3{0.0, 0.0, 0.0});
            const bool changed = ImGui::DragScalarN(label, ImGuiDataType_Double, v.data(), 3, 0.05f, nullptr, nullptr, "%.3f");
            if (activated != nullptr && ImGui::IsItemActivated()) *activated = true;
            if (changed) value = v;
            return changed;
        }
        case FieldKind::Color: {
            FieldColor v = current_or<FieldColor>(value, FieldColor{1.0f, 1.0f, 1.0f, 1.0f});
            const bool changed = ImGui::ColorEdit4(label, v.data());
            if (activated != nullptr && ImGui::IsItemActivated()) *activated = true;
            if (changed) value = v;
            return changed;
        }
        case FieldKind::Entity: return edit_entity(label, value, scene, language, activated);
        case FieldKind::Enum: return edit_enum(label, field, value, activated);
    }
    return false;
}

// Hands out the live map, not a copy, so the contents change with the next draw; it is empty after
// a draw with the header collapsed.
const std::unordered_map<std::string, UiRect>& last_dynamic_components_layout() { return g_dynamic_section_rects; }

void draw_dynamic_components_section(EditorState& state, std::uint64_t entity) {
    const ComponentPanelHost host = host_for(state);
    draw_dynamic_components_section(host, entity);
}

void draw_dynamic_components_section(const ComponentPanelHost& host, std::uint64_t entity) {
    if (host.state == nullptr) return;
    g_dynamic_section_rects.clear();
    auto_load_definitions(host);
    const Language tr = host.language;
    StudioDocument& document = host.state->document;
    Scene& scene = document.scene;
    ComponentStore& store = scene.component_store;
    if (!ImGui::CollapsingHeader(ui_text(tr, DynamicSectionText::DynamicComponents), ImGuiTreeNodeFlags_DefaultOpen))
        return;
    ImGui::PushID("dynamic_components");
    // Removing a component inside the loop would take it away while its fields are still to be
    // drawn, so the id is copied here and used afterwards.
    std::optional<std::string> pending_removal;
    for (const std::string& type_id : store.types_of(entity)) {
        const ComponentTypeDesc* type = store.registry()->find(type_id);
        const std::string title = dynamic_component_title(type, type_id, tr);
        ImGui::PushID(type_id.c_str());
        // The visible title is not part of the id: "##component" under the pushed type id keeps a
        // node open when its title changes with the language. AllowOverlap lets the Remove button
        // on the same row take clicks.
        const bool open = ImGui::TreeNodeEx("##component", ImGuiTreeNodeFlags_DefaultOpen | ImGuiTreeNodeFlags_AllowOverlap,
                                            "%s", title.c_str());
        ImGui::SameLine();
        if (ImGui::SmallButton(ui_text(tr, DynamicSectionText::Remove))) pending_removal = type_id;
        record_section_item("remove:" + type_id);
        if (open) {
            // The layout is copied: writing a value may migrate the pool and move its slots.
            const std::vector<ComponentStore::FieldSlot> slots(store.layout_of(type_id).begin(),
                                                               store.layout_of(type_id).end());
            for (const ComponentStore::FieldSlot& slot : slots) {
                const FieldDesc* field = field_desc_for_slot(type, slot);
                std::optional<FieldValue> value = store.get(entity, type_id, slot.name);
                if (!value) continue;
                const std::string label = dynamic_field_label(field, slot.name, tr);
                bool activated = false;
                const bool changed = edit_field_value(label.c_str(), slot.kind, field, *value, scene, tr, &activated);
                record_section_item("field:" + type_id + "/" + slot.name);
                if (field != nullptr && !field->tooltips.empty() && ImGui::IsItemHovered()) {
                    const std::string tip(localized_text(field->tooltips, component_locale(tr), ""));
                    ImGui::SetTooltip("%s", tip.c_str());
                }
                // The store holds the old value until the write: a drag starts its gesture from it.
                tracked_copy_edit(document, activated, changed,
                                  [&] { scene.set_field(entity, type_id, slot.name, *value); });
            }
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
    // Done before the candidates are collected, so the add combo works from the store as it is
    // after the removal.
    if (pending_removal) change_scene(document, [&] { scene.remove_component(entity, *pending_removal); });
    if (has_data_defined_types(*store.registry())) {
        const std::vector<AddComponentCandidate> candidates = add_component_candidates(store, entity, tr);
        ImGui::SetNextItemWidth(220.0f);
        if (ImGui::BeginCombo("##add_component", ui_text(tr, DynamicSectionText::AddComponent))) {
            if (candidates.empty()) {
                ImGui::TextDisabled("%s", ui_text(tr, DynamicSectionText::ThisEntityAlreadyHasEveryType));
            }
            // Points into the local candidates list, which adding a component does not touch. A
            // heading appears when the category differs from the previous row's: A, A, B gives two
            // headings, while A, B, A would repeat the first.
            const std::string* previous_category = nullptr;
            for (const AddComponentCandidate& c : candidates) {
                if (previous_category == nullptr || *previous_category != c.category)
                    ImGui::TextDisabled("%s", c.category.c_str());
                previous_category = &c.category;
                if (ImGui::Selectable(c.item.c_str()))
                    change_scene(document, [&] { scene.add_component(entity, c.id); });
                record_section_item("item:" + c.item);
            }
            ImGui::EndCombo();
        }
        // After EndCombo ImGui's last item is the combo box again, so this records the box and not
        // an entry of its list.
        record_section_item("add");
        ImGui::SameLine();
    } else {
        ImGui::TextWrapped("%s", ui_text(tr, DynamicSectionText::NoDynamicComponentTypesAreDefined));
    }
    // Button has to stand first in the condition: with a null window_open tested on the left the
    // button would not be drawn.
    if (ImGui::Button(ui_text(tr, DynamicSectionText::ComponentTypes)) && host.window_open != nullptr)
        *host.window_open = true;
    record_section_item("types_button");
    ImGui::PopID();
}

}  // namespace quor::editor
