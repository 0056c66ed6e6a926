#include "editor/app/component_types_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/app/dynamic_components_section.h"
#include "editor/dynamic_components_rules.h"
#include "editor/editor_state.h"
#include "engine/components/builtin_catalog.h"
#include "imgui.h"

namespace quor::editor {
namespace {

const char* pick(bool turkish, const char* en, const char* tr) { return turkish ? tr : en; }

std::unordered_map<std::string, UiRect>& layout() {
    static std::unordered_map<std::string, UiRect> rects;
    return rects;
}

void record(const std::string& name) {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    layout()[name] = UiRect{a.x, a.y, b.x - a.x, b.y - a.y};
}

void draw_banner(const ResultBanner& banner) {
    if (!banner.visible) return;
    const ImVec4 colour = banner.ok ? ImVec4(0.3f, 0.92f, 0.55f, 1.0f) : ImVec4(1.0f, 0.45f, 0.4f, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    ImGui::TextWrapped("%s", banner.text.c_str());
    ImGui::PopStyleColor();
}

template <std::size_t N>
bool input_text(const char* label, TextBuffer<N>& buffer, const std::string& record_as, bool read_only = false) {
    const bool changed = ImGui::InputText(label, buffer.data(), N, read_only ? ImGuiInputTextFlags_ReadOnly : 0);
    if (!record_as.empty()) record(record_as);
    return changed;
}

void draw_type_list(bool tr) {
    TypesUi& ui = component_types_ui();
    if (ImGui::Button(pick(tr, "+ New Type", "+ Yeni Tip"))) component_types_new_draft();
    record("new_type");
    ImGui::Separator();
    std::string category;
    bool first = true;
    std::vector<const ComponentTypeDesc*> types = component_registry()->types();
    // Data-defined types first, each group by category; the built-in ones after them.
    std::stable_sort(types.begin(), types.end(), [](const ComponentTypeDesc* a, const ComponentTypeDesc* b) {
        const bool an = a->origin == ComponentOrigin::Native, bn = b->origin == ComponentOrigin::Native;
        if (an != bn) return bn;
        return a->category < b->category;
    });
    for (const ComponentTypeDesc* t : types) {
        if (first || t->category != category) {
            ImGui::TextDisabled("%s", t->category.c_str());
            category = t->category;
            first = false;
        }
        const std::string label = std::string(localized_text(t->labels, component_locale(tr), t->id)) +
                                  (t->origin == ComponentOrigin::Native ? pick(tr, "  (built-in)", "  (yerleşik)") : "") +
                                  "##" + t->id;
        if (ImGui::Selectable(label.c_str(), ui.selected_id == t->id)) component_types_select(t->id);
        record("type:" + t->id);
    }
}

void draw_field_draft(FieldDraft& field, std::size_t index, const Scene& scene, bool tr, bool& remove) {
    ImGui::PushID(static_cast<int>(index));
    ImGui::Separator();
    const std::string i = std::to_string(index);
    ImGui::SetNextItemWidth(160.0f);
    input_text(pick(tr, "Field name", "Alan adı"), field.name, "field_name" + i);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(110.0f);
    if (ImGui::BeginCombo(pick(tr, "Kind", "Tür"), field_kind_key(field.kind))) {
        for (std::size_t k = 0; k < kFieldKindCount; ++k) {
            const auto kind = static_cast<FieldKind>(k);
            if (ImGui::Selectable(field_kind_key(kind), kind == field.kind) && kind != field.kind) {
                field.kind = kind;
                field.default_value = default_field_value(kind);
            }
        }
        ImGui::EndCombo();
    }
    record("field_kind" + i);
    ImGui::SameLine();
    if (ImGui::SmallButton(pick(tr, "Remove field", "Alanı kaldır"))) remove = true;
    const FieldDesc preview = field_from_draft(field);
    ImGui::SetNextItemWidth(220.0f);
    edit_field_value(pick(tr, "Default", "Varsayılan"), field.kind, &preview, field.default_value, scene, tr);
    record("field_default" + i);
    if (field.kind == FieldKind::Int || field.kind == FieldKind::Float) {
        ImGui::Checkbox(pick(tr, "Min", "En az"), &field.has_min);
        if (field.has_min) {
            ImGui::SameLine();
            ImGui::SetNextItemWidth(90.0f);
            ImGui::InputDouble("##min", &field.min);
        }
        ImGui::SameLine();
        ImGui::Checkbox(pick(tr, "Max", "En çok"), &field.has_max);
        if (field.has_max) {
            ImGui::SameLine();
            ImGui::SetNextItemWidth(90.0f);
            ImGui::InputDouble("##max", &field.max);
        }
    }
    if (field.kind == FieldKind::Enum) {
        ImGui::SetNextItemWidth(260.0f);
        input_text(pick(tr, "Options (comma separated)", "Seçenekler (virgülle)"), field.options, "field_options" + i);
    }
    ImGui::SetNextItemWidth(160.0f);
    input_text(pick(tr, "Label (EN)", "Etiket (EN)"), field.label_en, "");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(160.0f);
    input_text(pick(tr, "Label (TR)", "Etiket (TR)"), field.label_tr, "");
    ImGui::SameLine();
    ImGui::Checkbox(pick(tr, "Transient", "Geçici"), &field.transient);
    ImGui::PopID();
}

void draw_draft(const ComponentPanelHost& host) {
    TypesUi& ui = component_types_ui();
    const bool tr = host.turkish;
    if (!ui.selected_editable) {
        const ComponentTypeDesc* t = ui.selected_id.empty() ? nullptr : component_registry()->find(ui.selected_id);
        if (t == nullptr) {
            ImGui::TextWrapped("%s", pick(tr, "Select a type on the left or create a new one.",
                                          "Soldan bir tip seçin ya da yeni bir tip oluşturun."));
            return;
        }
        ImGui::Text("%s", t->id.c_str());
        ImGui::TextDisabled("%s", pick(tr, "Built-in type: read only.", "Yerleşik tip: salt okunur."));
        for (const FieldDesc& f : t->fields)
            ImGui::BulletText("%s  (%s)", f.name.c_str(), field_kind_key(f.kind));
        return;
    }
    TypeDraft& d = ui.draft;
    ImGui::SetNextItemWidth(260.0f);
    input_text(pick(tr, "Id", "Kimlik"), d.id, "id", !d.is_new);
    ImGui::SetNextItemWidth(260.0f);
    input_text(pick(tr, "Name (EN)", "Ad (EN)"), d.name_en, "name_en");
    ImGui::SetNextItemWidth(260.0f);
    input_text(pick(tr, "Name (TR)", "Ad (TR)"), d.name_tr, "name_tr");
    ImGui::SetNextItemWidth(260.0f);
    input_text(pick(tr, "Category", "Kategori"), d.category, "category");
    ImGui::SetNextItemWidth(420.0f);
    input_text(pick(tr, "Description", "Açıklama"), d.description, "description");
    ImGui::TextDisabled("%s", pick(tr, "Fields", "Alanlar"));
    int remove_index = -1;
    for (std::size_t i = 0; i < d.fields.size(); ++i) {
        bool remove = false;
        draw_field_draft(d.fields[i], i, host.state->scene, tr, remove);
        if (remove) remove_index = static_cast<int>(i);
    }
    if (remove_index >= 0) d.fields.erase(d.fields.begin() + remove_index);
    if (ImGui::Button(pick(tr, "+ Add Field", "+ Alan Ekle")) && d.fields.size() < kMaxComponentFields) {
        FieldDraft f;
        set_text_buffer(f.name, next_field_name(d));
        d.fields.push_back(f);
    }
    record("add_field");
    ImGui::Separator();
    if (ImGui::Button(pick(tr, "Apply", "Uygula"))) component_types_apply(host);
    record("apply");
    if (!d.is_new) {
        ImGui::SameLine();
        if (!ui.confirm_delete) {
            if (ImGui::Button(pick(tr, "Delete Type", "Tipi Sil"))) ui.confirm_delete = true;
            record("delete");
        } else {
            ImGui::TextColored(ImVec4(1.0f, 0.6f, 0.4f, 1.0f), "%s",
                               pick(tr, "Delete this type? Its components stay without a definition.",
                                    "Bu tip silinsin mi? Bileşenleri tanımsız kalır."));
            ImGui::SameLine();
            if (ImGui::Button(pick(tr, "Delete", "Sil"))) component_types_delete_selected(host);
            record("delete_confirm");
            ImGui::SameLine();
            if (ImGui::Button(pick(tr, "Cancel", "İptal"))) ui.confirm_delete = false;
        }
    }
    draw_banner(ui.last_result);
}

}  // namespace

const std::unordered_map<std::string, UiRect>& last_component_types_layout() { return layout(); }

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
    layout().clear();
    TypesUi& ui = component_types_ui();
    ImGui::TextDisabled("%s %s", pick(tr, "Definitions file:", "Tanım dosyası:"), ui.definitions_path.string().c_str());
    ImGui::SameLine();
    if (ImGui::SmallButton(pick(tr, "Reload from File", "Dosyadan Yeniden Yükle"))) component_types_reload(host);
    record("reload");
    draw_banner(ui.file_result);
    ImGui::BeginChild("##ComponentTypeList", ImVec2(240.0f, 0.0f), ImGuiChildFlags_Border);
    draw_type_list(tr);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("##ComponentTypeDraft", ImVec2(0.0f, 0.0f), ImGuiChildFlags_Border);
    draw_draft(host);
    ImGui::EndChild();
    ImGui::EndTabItem();
}

}  // namespace quor::editor
