/*
 * Draws the tab in which component types are browsed and defined: a list of the registered types
 * and, beside or below it, a draft to edit, a read-only table of fields or a hint. List and editor
 * share the state behind component_types_ui(), which holds the selection, the draft and the result
 * banners from one frame to the next. Typing changes only that draft; new, apply, delete and
 * reload are handed to the component_types_ functions. Widgets note their screen rectangles by
 * name as they are drawn, into a map emptied at the start of each visible frame.
 */
#include "editor/app/component_types_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/app/dynamic_components_section.h"
#include "editor/app/panel_items.h"
#include "editor/rules/dynamic_components_rules.h"
#include "editor/draw_kit/row_flow.h"
#include "editor/editor_state.h"
#include "editor/texts/keyed_label.h"
#include "engine/components/builtin_catalog.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Keys of the text table below, which has one row for each key, in the same order. A new key needs
// a row there with both languages.
enum class ComponentTypesText : std::uint16_t {
    DynamicTypes,
    Imported,
    NoneYetUseNewTypeTo,
    BuiltInEngineTypes,
    BuiltInEngineComponentItsFields,
    Field,
    Kind,
    RangeOptions,
    FieldName,
    RemoveField,
    DefaultValue,
    Min,
    Max,
    OptionsCommaSeparated,
    LabelTR,
    LabelEN,
    TransientNotSaved,
    TypeId,
    EGGameHealthLettersDigits,
    NameTR,
    NameEN,
    Category,
    Description,
    AddField,
    Apply,
    DeleteType,
    YesDelete,
    Cancel,
    DeletingTheDefinitionDoesNotDelete,
    ComponentTypesComponentTypes,
    NewType,
    ReloadFromFile,
    PickATypeOnTheLeft,
};

// Each row holds the key, the English text and then the Turkish one.
constexpr auto kComponentTypesTexts = text_table<ComponentTypesText>({
    {ComponentTypesText::DynamicTypes, "Dynamic types", "Dinamik tipler"},
    {ComponentTypesText::Imported, "  · imported", "  · içe aktarıldı"},
    {ComponentTypesText::NoneYetUseNewTypeTo, "None yet. Use \"+ New Type\" to define your first component.", "Henüz yok. \"+ Yeni Tip\" ile ilk bileşeninizi tanımlayın."},
    {ComponentTypesText::BuiltInEngineTypes, "Built-in (engine) types", "Yerleşik (motor) tipler"},
    {ComponentTypesText::BuiltInEngineComponentItsFields, "Built-in engine component. Its fields are listed read-only; scripts and queries " "address them by these names.", "Motorun yerleşik bileşeni. Alanları salt okunur listelenir; betiklerde ve " "sorgularda aşağıdaki adlarla kullanılır."},
    {ComponentTypesText::Field, "Field", "Alan"},
    {ComponentTypesText::Kind, "Kind", "Tür"},
    {ComponentTypesText::RangeOptions, "Range / Options", "Aralık / Seçenekler"},
    {ComponentTypesText::FieldName, "Field Name", "Alan Adı"},
    {ComponentTypesText::RemoveField, "Remove Field", "Alanı Sil"},
    {ComponentTypesText::DefaultValue, "Default Value", "Varsayılan Değer"},
    {ComponentTypesText::Min, "Min", "En Az"},
    {ComponentTypesText::Max, "Max", "En Çok"},
    {ComponentTypesText::OptionsCommaSeparated, "Options (comma separated)", "Seçenekler (virgülle)"},
    {ComponentTypesText::LabelTR, "Label (TR)", "Etiket (TR)"},
    {ComponentTypesText::LabelEN, "Label (EN)", "Etiket (EN)"},
    {ComponentTypesText::TransientNotSaved, "Transient (not saved)", "Geçici (kaydedilmez)"},
    {ComponentTypesText::TypeId, "Type Id", "Tip Kimliği"},
    {ComponentTypesText::EGGameHealthLettersDigits, "E.g. game.Health — letters, digits, '_' and '.'; the 'quor.' prefix is reserved.", "Örn. game.Health — harf, rakam, '_' ve '.'; 'quor.' ön eki motora ayrılmıştır."},
    {ComponentTypesText::NameTR, "Name (TR)", "Ad (TR)"},
    {ComponentTypesText::NameEN, "Name (EN)", "Ad (EN)"},
    {ComponentTypesText::Category, "Category", "Kategori"},
    {ComponentTypesText::Description, "Description", "Açıklama"},
    {ComponentTypesText::AddField, "+ Add Field", "+ Alan Ekle"},
    {ComponentTypesText::Apply, "Apply", "Uygula"},
    {ComponentTypesText::DeleteType, "Delete Type", "Tipi Sil"},
    {ComponentTypesText::YesDelete, "Yes, Delete", "Evet, Sil"},
    {ComponentTypesText::Cancel, "Cancel", "Vazgeç"},
    {ComponentTypesText::DeletingTheDefinitionDoesNotDelete, "Deleting the definition does not delete scene data: values stay in the save, " "but range and option rules are gone.", "Tanımı silmek sahnedeki verileri silmez: değerler kayıtla birlikte korunur " "ama aralık ve seçenek kuralları kalkar."},
    {ComponentTypesText::ComponentTypesComponentTypes, "Component Types###component_types", "Bileşen Tipleri###component_types"},
    {ComponentTypesText::NewType, "+ New Type", "+ Yeni Tip"},
    {ComponentTypesText::ReloadFromFile, "Reload From File", "Dosyadan Yeniden Yükle"},
    {ComponentTypesText::PickATypeOnTheLeft, "Pick a type on the left or define a new component with \"+ New Type\". Applied " "types show up at once under \"+ Add Component\" in the Inspector; existing " "instances in the scene migrate to the new definition automatically.", "Soldan bir tip seçin ya da \"+ Yeni Tip\" ile yeni bir bileşen tanımlayın. " "Uygulanan tipler Inspector'daki \"+ Bileşen Ekle\" listesinde hemen görünür; " "sahnedeki mevcut örnekler yeni tanıma otomatik taşınır."},
});

// ImGui wants C strings and data() drops the length, so each text has to be a whole literal ending
// in its own NUL, not a slice of a longer one.
const char* ui_text(Language language, ComponentTypesText key) { return kComponentTypesTexts(key, language).data(); }

// Refilled only while the tab's body is drawn; when the tab is closed or behind another, the
// rectangles of its last visible frame remain.
std::unordered_map<std::string, UiRect> g_component_types_rects;

// Call it straight after the widget it names, before another item is submitted.
void record_types_item(const std::string& name) { record_last_item(g_component_types_rects, name); }

/// The type list's width beside the editor; the editor gets as much at least, else the list goes above it.
constexpr float kTypeListWidth = 260.0f;

// A banner that is not visible takes no room. The text goes through "%s", so a percent sign in a
// message is printed and not read as a format.
void draw_banner(const ResultBanner& banner) {
    if (!banner.visible) return;
    const ImVec4 colour = banner.ok ? ImVec4(0.36f, 0.92f, 0.62f, 1.0f) : ImVec4(1.0f, 0.46f, 0.42f, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextWrapped("%s", banner.text.c_str());
    ImGui::PopStyleColor();
}

// N is deduced from the buffer, so ImGui is given its true capacity and cannot write past it. An
// empty `record_as` records no rectangle. The field is still the last item on return, so the
// caller can go on with SameLine or a hover test.
template <std::size_t N>
void input_text(const char* label, TextBuffer<N>& buffer, float width, const std::string& record_as,
                bool disabled = false) {
    ImGui::SetNextItemWidth(width);
    ImGui::BeginDisabled(disabled);
    ImGui::InputText(label, buffer.data(), N);
    ImGui::EndDisabled();
    if (!record_as.empty()) record_types_item(record_as);
}

// Goes through the registry twice, so that the types that are not native come first under their
// own heading, whatever the registry's order.
void draw_type_list(const ComponentPanelHost& host) {
    TypesUi& ui = component_types_ui();
    const Language tr = host.language;
    const std::string_view locale = component_locale(tr);
    const ComponentStore& store = host.state->document.scene.component_store;
    ImGui::TextDisabled("%s", ui_text(tr, ComponentTypesText::DynamicTypes));
    bool any = false;
    for (const ComponentTypeDesc* t : component_registry()->types()) {
        if (t->origin == ComponentOrigin::Native) continue;
        any = true;
        std::string text(localized_text(t->labels, locale, t->id));
        // The count is of this type's entries in the scene's component store, and zero is left
        // out. A type game.Health labelled "Health" with 3 entries becomes "Health
        // (3)##game.Health"; ImGui shows only what stands before "##", while the id keeps two
        // types with equal labels apart.
        if (const std::size_t n = store.count(t->id); n > 0) text += "  (" + std::to_string(n) + ")";
        if (t->origin == ComponentOrigin::Inferred) text += ui_text(tr, ComponentTypesText::Imported);
        if (ImGui::Selectable((text + "##" + t->id).c_str(), ui.selected_id == t->id)) component_types_select(t->id);
        record_types_item("type:" + t->id);
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", t->id.c_str());
    }
    // Native types do not count here, so the hint shows even though the list below it has rows.
    if (!any)
        ImGui::TextWrapped("%s", ui_text(tr, ComponentTypesText::NoneYetUseNewTypeTo));
    ImGui::Spacing();
    ImGui::TextDisabled("%s", ui_text(tr, ComponentTypesText::BuiltInEngineTypes));
    for (const ComponentTypeDesc* t : component_registry()->types()) {
        if (t->origin != ComponentOrigin::Native) continue;
        const std::string label = std::string(localized_text(t->labels, locale, t->id)) + "##" + t->id;
        if (ImGui::Selectable(label.c_str(), ui.selected_id == t->id)) component_types_select(t->id);
        record_types_item("type:" + t->id);
    }
}

void draw_native_type(const ComponentTypeDesc& type, Language tr, std::string_view locale) {
    ImGui::TextUnformatted(std::string(localized_text(type.labels, locale, type.id)).c_str());
    ImGui::SameLine();
    ImGui::TextDisabled("%s", type.id.c_str());
    ImGui::TextWrapped("%s", ui_text(tr, ComponentTypesText::BuiltInEngineComponentItsFields));
    // EndTable may only follow a BeginTable that returned true, so a table that is clipped away
    // has to leave here.
    if (!ImGui::BeginTable("##native_fields", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerV)) return;
    ImGui::TableSetupColumn(ui_text(tr, ComponentTypesText::Field));
    ImGui::TableSetupColumn(ui_text(tr, ComponentTypesText::Kind));
    ImGui::TableSetupColumn(ui_text(tr, ComponentTypesText::RangeOptions));
    ImGui::TableHeadersRow();
    for (const FieldDesc& f : type.fields) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(f.name.c_str());
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(field_kind_label(f.kind, tr));
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(native_field_range_text(f, tr).c_str());
    }
    ImGui::EndTable();
}

// Draws one field of the draft and edits it in place. `remove` is only ever set to true, never
// cleared, and the field itself stays: the caller erases it once all fields are drawn.
void draw_field_draft(FieldDraft& field, std::size_t index, const Scene& scene, Language tr, bool& remove) {
    // The fields share their labels, so the index is what keeps their widget ids apart. The same
    // index ends the recorded names, as in "field_name0".
    ImGui::PushID(static_cast<int>(index));
    ImGui::Separator();
    const std::string i = std::to_string(index);
    input_text(ui_text(tr, ComponentTypesText::FieldName), field.name, 170.0f, "field_name" + i);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(170.0f);
    if (ImGui::BeginCombo(ui_text(tr, ComponentTypesText::Kind), field_kind_label(field.kind, tr))) {
        // Relies on the kinds being numbered from 0 to kFieldKindCount - 1 without gaps.
        for (std::size_t k = 0; k < kFieldKindCount; ++k) {
            const auto kind = static_cast<FieldKind>(k);
            // Picking the current kind again changes nothing, so a typed default survives. A
            // different kind replaces the default with that kind's own, since the old value has
            // the wrong type.
            if (ImGui::Selectable(field_kind_label(kind, tr), kind == field.kind) && kind != field.kind) {
                field.kind = kind;
                field.default_value = default_field_value(kind);
            }
            record_types_item("kind_item" + i + ":" + std::to_string(k));
        }
        ImGui::EndCombo();
    }
    record_types_item("field_kind" + i);
    ImGui::SameLine();
    if (ImGui::SmallButton(ui_text(tr, ComponentTypesText::RemoveField))) remove = true;
    record_types_item("remove_field" + i);
    // Rebuilt from the draft each frame, so the default is edited against what is being typed and
    // not against the applied definition. It is made before the limits and options below are
    // drawn, so a change to those reaches it in the next frame.
    const FieldDesc preview = field_from_draft(field);
    // Catches a default that does not fit the kind however it came into the draft, before the
    // value editor is given both.
    if (!field_value_matches(field.kind, field.default_value)) field.default_value = default_field_value(field.kind);
    ImGui::SetNextItemWidth(260.0f);
    edit_field_value(ui_text(tr, ComponentTypesText::DefaultValue), field.kind, &preview, field.default_value, scene, tr);
    record_types_item("field_default" + i);
    // Only numbers have limits and only enums have options; the other kinds show neither.
    // Unticking a limit hides its input but leaves the number in the draft, so ticking it again
    // brings the number back.
    if (field.kind == FieldKind::Int || field.kind == FieldKind::Float) {
        ImGui::Checkbox(ui_text(tr, ComponentTypesText::Min), &field.has_min);
        if (field.has_min) {
            ImGui::SameLine();
            ImGui::SetNextItemWidth(110.0f);
            // Zero steps leave out the plus and minus buttons.
            ImGui::InputDouble("##min", &field.min, 0.0, 0.0, "%.3f");
        }
        ImGui::SameLine();
        ImGui::Checkbox(ui_text(tr, ComponentTypesText::Max), &field.has_max);
        if (field.has_max) {
            ImGui::SameLine();
            ImGui::SetNextItemWidth(110.0f);
            ImGui::InputDouble("##max", &field.max, 0.0, 0.0, "%.3f");
        }
    } else if (field.kind == FieldKind::Enum) {
        input_text(ui_text(tr, ComponentTypesText::OptionsCommaSeparated), field.options, 360.0f,
                   "field_options" + i);
    }
    input_text(ui_text(tr, ComponentTypesText::LabelTR), field.label_tr, 170.0f, "");
    ImGui::SameLine();
    input_text(ui_text(tr, ComponentTypesText::LabelEN), field.label_en, 170.0f, "");
    ImGui::SameLine();
    ImGui::Checkbox(ui_text(tr, ComponentTypesText::TransientNotSaved), &field.transient);
    ImGui::PopID();
}

// Draws the open draft with its fields, then the buttons that act on it. `d` refers into the
// shared state, so what is drawn after Apply already sees whatever that call left in the draft.
void draw_draft(const ComponentPanelHost& host) {
    TypesUi& ui = component_types_ui();
    const Language tr = host.language;
    TypeDraft& d = ui.draft;
    // The id can be typed only while the type is new. The scene's component store is looked up by
    // id, so another id would no longer find the values held under the old one.
    input_text(ui_text(tr, ComponentTypesText::TypeId), d.id, 280.0f, "id", !d.is_new);
    if (d.is_new && ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", ui_text(tr, ComponentTypesText::EGGameHealthLettersDigits));
    input_text(ui_text(tr, ComponentTypesText::NameTR), d.name_tr, 200.0f, "name_tr");
    ImGui::SameLine();
    input_text(ui_text(tr, ComponentTypesText::NameEN), d.name_en, 200.0f, "name_en");
    input_text(ui_text(tr, ComponentTypesText::Category), d.category, 200.0f, "category");
    input_text(ui_text(tr, ComponentTypesText::Description), d.description, 460.0f, "description");
    // Erasing waits until the loop is done, as it would shift the fields still to be drawn. With
    // fields a, b and c and the button of b pressed, all three are drawn, then index 1 goes; in
    // the next frame c has index 1, along with its widget ids and recorded names.
    int remove_index = -1;
    for (std::size_t i = 0; i < d.fields.size(); ++i) {
        bool remove = false;
        draw_field_draft(d.fields[i], i, host.state->document.scene, tr, remove);
        if (remove) remove_index = static_cast<int>(i);
    }
    if (remove_index >= 0) d.fields.erase(d.fields.begin() + remove_index);
    ImGui::Separator();
    if (ImGui::Button(ui_text(tr, ComponentTypesText::AddField))) {
        // Added after the fields were drawn, so it first appears in the next frame.
        FieldDraft f;
        set_text_buffer(f.name, next_field_name(d));
        d.fields.push_back(f);
    }
    record_types_item("add_field");
    ImGui::Spacing();
    // Counted by the id as it stands in the buffer, so a new draft also shows a count once its
    // typed id matches one the scene already holds. Taken before the buttons, so the number is the
    // one from before an Apply or a delete in this frame.
    const std::size_t carried = host.state->document.scene.component_store.count(text_of(d.id));
    if (ImGui::Button(ui_text(tr, ComponentTypesText::Apply))) component_types_apply(host);
    record_types_item("apply");
    if (!d.is_new) {
        ImGui::SameLine();
        // Deleting takes two presses: the first only sets the flag, and from the next frame the
        // confirm and cancel buttons stand in place of the delete button.
        if (!ui.confirm_delete) {
            if (ImGui::Button(ui_text(tr, ComponentTypesText::DeleteType))) ui.confirm_delete = true;
            record_types_item("delete");
        } else {
            if (ImGui::Button(ui_text(tr, ComponentTypesText::YesDelete))) component_types_delete_selected(host);
            record_types_item("delete_confirm");
            ImGui::SameLine();
            if (ImGui::Button(ui_text(tr, ComponentTypesText::Cancel))) ui.confirm_delete = false;
            record_types_item("delete_cancel");
        }
    }
    // The count shows for any draft whose id is in use. The note about kept values joins it only
    // during a confirmation, already in the frame of the first press, because the flag is read
    // again after the buttons.
    if (carried > 0) {
        ImGui::SameLine();
        // Both literals are format strings and must each keep exactly one %zu for the count.
        ImGui::TextDisabled(is_turkish(tr) ? "Sahnede bu tipi kullanan varlık: %zu" : "Entities in the scene using this type: %zu",
                            carried);
        if (ui.confirm_delete)
            ImGui::TextWrapped("%s", ui_text(tr, ComponentTypesText::DeletingTheDefinitionDoesNotDelete));
    }
    draw_banner(ui.last_result);
}

}  // namespace

// Hands out the live map, not a copy, so its contents change with the next visible frame.
const std::unordered_map<std::string, UiRect>& last_component_types_layout() { return g_component_types_rects; }

void draw_component_types_window(EditorState& state, bool select) {
    const ComponentPanelHost host = host_for(state);
    draw_component_types_window(host, select);
}

void draw_component_types_window(const ComponentPanelHost& host, bool select) {
    // The functions that draw the list and the draft use host.state without a check of their own,
    // so it is settled here.
    if (host.state == nullptr || host.window_open == nullptr) return;
    // Stands before the test for an open tab, so it runs in each frame even while the tab is
    // closed.
    auto_load_definitions(host);
    // The tab comes to the front on the frame it opens (the inspector's button, a request).
    static bool was_open = false;
    // True only in the frame in which the flag turns on: closed, open, open gives false, true,
    // false. Selecting the tab in every frame would keep the user from switching to another.
    // `was_open` must be updated before the return below, or a later reopening would go unnoticed.
    const bool opened = *host.window_open && !was_open;
    was_open = *host.window_open;
    if (!*host.window_open) return;
    const Language tr = host.language;
    const ImGuiTabItemFlags flags = select || opened ? ImGuiTabItemFlags_SetSelected : 0;
    // Kept by its id, so a language switch keeps it the open tab.
    const std::string label = keyed_label(ui_text(tr, ComponentTypesText::ComponentTypesComponentTypes), "ComponentTypes");
    // Needs a tab bar begun by the caller. ImGui clears *window_open when the tab's close button
    // is pressed, which the next frame picks up above. It returns false while another tab is in
    // front, and then EndTabItem must not be called.
    if (!ImGui::BeginTabItem(label.c_str(), host.window_open, flags))
        return;
    g_component_types_rects.clear();
    TypesUi& ui = component_types_ui();
    if (ImGui::Button(ui_text(tr, ComponentTypesText::NewType))) component_types_new_draft();
    record_types_item("new_type");
    ImGui::SameLine();
    if (ImGui::Button(ui_text(tr, ComponentTypesText::ReloadFromFile))) component_types_reload(host);
    record_types_item("reload");
    ImGui::SameLine();
    ImGui::TextDisabled("%s", ui.definitions_path.string().c_str());
    // The outcome concerning the definitions file shows whatever is selected; last_result belongs
    // to the editor pane below.
    draw_banner(ui.file_result);
    ImGui::Separator();
    // The type list beside the editor where both get their width, else the list above it: a narrow dock never
    // squeezes the editor (and its wrapped help) to a few letters a line.
    const ImVec2 room = ImGui::GetContentRegionAvail();
    const bool side_by_side = columns_that_fit(room.x, 2, kTypeListWidth) == 2;
    // A size of 0 takes the room that is left. Stacked, the list gets 40% of the height but at
    // least 120: with 600 available it is 240, with 250 it is 120 instead of 100.
    const ImVec2 list_size = side_by_side ? ImVec2(kTypeListWidth, 0.0f) : ImVec2(0.0f, std::max(room.y * 0.4f, 120.0f));
    ImGui::BeginChild("##type_list", list_size, ImGuiChildFlags_Border);
    draw_type_list(host);
    ImGui::EndChild();
    if (side_by_side) ImGui::SameLine();
    ImGui::BeginChild("##type_editor", ImVec2(0.0f, 0.0f), ImGuiChildFlags_Border);
    // Looked up only after the list is drawn, so a row clicked there can decide what the editor
    // shows in this same frame. With nothing selected, or an id the registry does not know, it is
    // null.
    const ComponentTypeDesc* native = ui.selected_id.empty() ? nullptr : component_registry()->find(ui.selected_id);
    // The draft is tested first and needs no registered type, as a new one may not have any yet.
    if (ui.selected_editable) {
        draw_draft(host);
    } else if (native != nullptr && native->origin == ComponentOrigin::Native) {
        draw_native_type(*native, tr, component_locale(tr));
    } else {
        ImGui::TextWrapped("%s", ui_text(tr, ComponentTypesText::PickATypeOnTheLeft));
        // The last outcome is repeated here so that it can still be read when no draft is open.
        draw_banner(ui.last_result);
    }
    ImGui::EndChild();
    ImGui::EndTabItem();
}

}  // namespace quor::editor
