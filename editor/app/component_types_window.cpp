#include "editor/app/component_types_window.h"

#include <string>
#include <vector>

#include "editor/app/dynamic_components_section.h"
#include "editor/app/panel_items.h"
#include "editor/dynamic_components_rules.h"
#include "editor/editor_state.h"
#include "engine/components/builtin_catalog.h"
#include "imgui.h"

namespace quor::editor {
namespace {

const char* pick(bool turkish, const char* en, const char* tr) { return turkish ? tr : en; }

std::unordered_map<std::string, UiRect> g_component_types_rects;

void record(const std::string& name) { record_last_item(g_component_types_rects, name); }

void draw_banner(const ResultBanner& banner) {
    if (!banner.visible) return;
    const ImVec4 colour = banner.ok ? ImVec4(0.36f, 0.92f, 0.62f, 1.0f) : ImVec4(1.0f, 0.46f, 0.42f, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextWrapped("%s", banner.text.c_str());
    ImGui::PopStyleColor();
}

template <std::size_t N>
void input_text(const char* label, TextBuffer<N>& buffer, float width, const std::string& record_as,
                bool disabled = false) {
    ImGui::SetNextItemWidth(width);
    ImGui::BeginDisabled(disabled);
    ImGui::InputText(label, buffer.data(), N);
    ImGui::EndDisabled();
    if (!record_as.empty()) record(record_as);
}

void draw_type_list(const ComponentPanelHost& host) {
    TypesUi& ui = component_types_ui();
    const bool tr = host.turkish;
    const std::string_view locale = component_locale(tr);
    const ComponentStore& store = host.state->document.scene.component_store;
    ImGui::TextDisabled("%s", pick(tr, "Dynamic types", "Dinamik tipler"));
    bool any = false;
    for (const ComponentTypeDesc* t : component_registry()->types()) {
        if (t->origin == ComponentOrigin::Native) continue;
        any = true;
        std::string text(localized_text(t->labels, locale, t->id));
        if (const std::size_t n = store.count(t->id); n > 0) text += "  (" + std::to_string(n) + ")";
        if (t->origin == ComponentOrigin::Inferred) text += pick(tr, "  · imported", "  · içe aktarıldı");
        if (ImGui::Selectable((text + "##" + t->id).c_str(), ui.selected_id == t->id)) component_types_select(t->id);
        record("type:" + t->id);
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", t->id.c_str());
    }
    if (!any)
        ImGui::TextWrapped("%s", pick(tr, "None yet. Use \"+ New Type\" to define your first component.",
                                      "Henüz yok. \"+ Yeni Tip\" ile ilk bileşeninizi tanımlayın."));
    ImGui::Spacing();
    ImGui::TextDisabled("%s", pick(tr, "Built-in (engine) types", "Yerleşik (motor) tipler"));
    for (const ComponentTypeDesc* t : component_registry()->types()) {
        if (t->origin != ComponentOrigin::Native) continue;
        const std::string label = std::string(localized_text(t->labels, locale, t->id)) + "##" + t->id;
        if (ImGui::Selectable(label.c_str(), ui.selected_id == t->id)) component_types_select(t->id);
        record("type:" + t->id);
    }
}

void draw_native_type(const ComponentTypeDesc& type, bool tr, std::string_view locale) {
    ImGui::TextUnformatted(std::string(localized_text(type.labels, locale, type.id)).c_str());
    ImGui::SameLine();
    ImGui::TextDisabled("%s", type.id.c_str());
    ImGui::TextWrapped("%s", pick(tr, "Built-in engine component. Its fields are listed read-only; scripts and queries "
                                      "address them by these names.",
                                  "Motorun yerleşik bileşeni. Alanları salt okunur listelenir; betiklerde ve "
                                  "sorgularda aşağıdaki adlarla kullanılır."));
    if (!ImGui::BeginTable("##native_fields", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerV)) return;
    ImGui::TableSetupColumn(pick(tr, "Field", "Alan"));
    ImGui::TableSetupColumn(pick(tr, "Kind", "Tür"));
    ImGui::TableSetupColumn(pick(tr, "Range / Options", "Aralık / Seçenekler"));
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

void draw_field_draft(FieldDraft& field, std::size_t index, const Scene& scene, bool tr, bool& remove) {
    ImGui::PushID(static_cast<int>(index));
    ImGui::Separator();
    const std::string i = std::to_string(index);
    input_text(pick(tr, "Field Name", "Alan Adı"), field.name, 170.0f, "field_name" + i);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(170.0f);
    if (ImGui::BeginCombo(pick(tr, "Kind", "Tür"), field_kind_label(field.kind, tr))) {
        for (std::size_t k = 0; k < kFieldKindCount; ++k) {
            const auto kind = static_cast<FieldKind>(k);
            if (ImGui::Selectable(field_kind_label(kind, tr), kind == field.kind) && kind != field.kind) {
                field.kind = kind;
                field.default_value = default_field_value(kind);
            }
            record("kind_item" + i + ":" + std::to_string(k));
        }
        ImGui::EndCombo();
    }
    record("field_kind" + i);
    ImGui::SameLine();
    if (ImGui::SmallButton(pick(tr, "Remove Field", "Alanı Sil"))) remove = true;
    record("remove_field" + i);
    const FieldDesc preview = field_from_draft(field);
    if (!field_value_matches(field.kind, field.default_value)) field.default_value = default_field_value(field.kind);
    ImGui::SetNextItemWidth(260.0f);
    edit_field_value(pick(tr, "Default Value", "Varsayılan Değer"), field.kind, &preview, field.default_value, scene, tr);
    record("field_default" + i);
    if (field.kind == FieldKind::Int || field.kind == FieldKind::Float) {
        ImGui::Checkbox(pick(tr, "Min", "En Az"), &field.has_min);
        if (field.has_min) {
            ImGui::SameLine();
            ImGui::SetNextItemWidth(110.0f);
            ImGui::InputDouble("##min", &field.min, 0.0, 0.0, "%.3f");
        }
        ImGui::SameLine();
        ImGui::Checkbox(pick(tr, "Max", "En Çok"), &field.has_max);
        if (field.has_max) {
            ImGui::SameLine();
            ImGui::SetNextItemWidth(110.0f);
            ImGui::InputDouble("##max", &field.max, 0.0, 0.0, "%.3f");
        }
    } else if (field.kind == FieldKind::Enum) {
        input_text(pick(tr, "Options (comma separated)", "Seçenekler (virgülle)"), field.options, 360.0f,
                   "field_options" + i);
    }
    input_text(pick(tr, "Label (TR)", "Etiket (TR)"), field.label_tr, 170.0f, "");
    ImGui::SameLine();
    input_text(pick(tr, "Label (EN)", "Etiket (EN)"), field.label_en, 170.0f, "");
    ImGui::SameLine();
    ImGui::Checkbox(pick(tr, "Transient (not saved)", "Geçici (kaydedilmez)"), &field.transient);
    ImGui::PopID();
}

void draw_draft(const ComponentPanelHost& host) {
    TypesUi& ui = component_types_ui();
    const bool tr = host.turkish;
    TypeDraft& d = ui.draft;
    input_text(pick(tr, "Type Id", "Tip Kimliği"), d.id, 280.0f, "id", !d.is_new);
    if (d.is_new && ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", pick(tr, "E.g. game.Health — letters, digits, '_' and '.'; the 'quor.' prefix is reserved.",
                                     "Örn. game.Health — harf, rakam, '_' ve '.'; 'quor.' ön eki motora ayrılmıştır."));
    input_text(pick(tr, "Name (TR)", "Ad (TR)"), d.name_tr, 200.0f, "name_tr");
    ImGui::SameLine();
    input_text(pick(tr, "Name (EN)", "Ad (EN)"), d.name_en, 200.0f, "name_en");
    input_text(pick(tr, "Category", "Kategori"), d.category, 200.0f, "category");
    input_text(pick(tr, "Description", "Açıklama"), d.description, 460.0f, "description");
    int remove_index = -1;
    for (std::size_t i = 0; i < d.fields.size(); ++i) {
        bool remove = false;
        draw_field_draft(d.fields[i], i, host.state->document.scene, tr, remove);
        if (remove) remove_index = static_cast<int>(i);
    }
    if (remove_index >= 0) d.fields.erase(d.fields.begin() + remove_index);
    ImGui::Separator();
    if (ImGui::Button(pick(tr, "+ Add Field", "+ Alan Ekle"))) {
        FieldDraft f;
        set_text_buffer(f.name, next_field_name(d));
        d.fields.push_back(f);
    }
    record("add_field");
    ImGui::Spacing();
    const std::size_t carried = host.state->document.scene.component_store.count(text_of(d.id));
    if (ImGui::Button(pick(tr, "Apply", "Uygula"))) component_types_apply(host);
    record("apply");
    if (!d.is_new) {
        ImGui::SameLine();
        if (!ui.confirm_delete) {
            if (ImGui::Button(pick(tr, "Delete Type", "Tipi Sil"))) ui.confirm_delete = true;
            record("delete");
        } else {
            if (ImGui::Button(pick(tr, "Yes, Delete", "Evet, Sil"))) component_types_delete_selected(host);
            record("delete_confirm");
            ImGui::SameLine();
            if (ImGui::Button(pick(tr, "Cancel", "Vazgeç"))) ui.confirm_delete = false;
            record("delete_cancel");
        }
    }
    if (carried > 0) {
        ImGui::SameLine();
        ImGui::TextDisabled(tr ? "Sahnede bu tipi kullanan varlık: %zu" : "Entities in the scene using this type: %zu",
                            carried);
        if (ui.confirm_delete)
            ImGui::TextWrapped("%s", pick(tr,
                                          "Deleting the definition does not delete scene data: values stay in the save, "
                                          "but range and option rules are gone.",
                                          "Tanımı silmek sahnedeki verileri silmez: değerler kayıtla birlikte korunur "
                                          "ama aralık ve seçenek kuralları kalkar."));
    }
    draw_banner(ui.last_result);
}

}  // namespace

const std::unordered_map<std::string, UiRect>& last_component_types_layout() { return g_component_types_rects; }

void draw_component_types_window(EditorState& state, bool select) {
    const ComponentPanelHost host = host_for(state);
    draw_component_types_window(host, select);
}

void draw_component_types_window(const ComponentPanelHost& host, bool select) {
    if (host.state == nullptr || host.window_open == nullptr) return;
    auto_load_definitions(host);
    // The tab comes to the front on the frame it opens (the inspector's button, a request).
    static bool was_open = false;
    const bool opened = *host.window_open && !was_open;
    was_open = *host.window_open;
    if (!*host.window_open) return;
    const bool tr = host.turkish;
    const ImGuiTabItemFlags flags = select || opened ? ImGuiTabItemFlags_SetSelected : 0;
    if (!ImGui::BeginTabItem(pick(tr, "Component Types###component_types", "Bileşen Tipleri###component_types"),
                             host.window_open, flags))
        return;
    g_component_types_rects.clear();
    TypesUi& ui = component_types_ui();
    if (ImGui::Button(pick(tr, "+ New Type", "+ Yeni Tip"))) component_types_new_draft();
    record("new_type");
    ImGui::SameLine();
    if (ImGui::Button(pick(tr, "Reload From File", "Dosyadan Yeniden Yükle"))) component_types_reload(host);
    record("reload");
    ImGui::SameLine();
    ImGui::TextDisabled("%s", ui.definitions_path.string().c_str());
    draw_banner(ui.file_result);
    ImGui::Separator();
    ImGui::BeginChild("##type_list", ImVec2(260.0f, 0.0f), ImGuiChildFlags_Border);
    draw_type_list(host);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("##type_editor", ImVec2(0.0f, 0.0f), ImGuiChildFlags_Border);
    const ComponentTypeDesc* native = ui.selected_id.empty() ? nullptr : component_registry()->find(ui.selected_id);
    if (ui.selected_editable) {
        draw_draft(host);
    } else if (native != nullptr && native->origin == ComponentOrigin::Native) {
        draw_native_type(*native, tr, component_locale(tr));
    } else {
        ImGui::TextWrapped("%s", pick(tr,
                                      "Pick a type on the left or define a new component with \"+ New Type\". Applied "
                                      "types show up at once under \"+ Add Component\" in the Inspector; existing "
                                      "instances in the scene migrate to the new definition automatically.",
                                      "Soldan bir tip seçin ya da \"+ Yeni Tip\" ile yeni bir bileşen tanımlayın. "
                                      "Uygulanan tipler Inspector'daki \"+ Bileşen Ekle\" listesinde hemen görünür; "
                                      "sahnedeki mevcut örnekler yeni tanıma otomatik taşınır."));
        draw_banner(ui.last_result);
    }
    ImGui::EndChild();
    ImGui::EndTabItem();
}

}  // namespace quor::editor
