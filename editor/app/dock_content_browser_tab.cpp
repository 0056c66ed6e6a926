// The Content Browser's built-in views: the mesh registry, the procedural PBR texture presets with six full
// material presets, the sound-effect presets and the prefab library, each item a card in a grid.
#include <array>
#include <string>

#include "editor/app/dock_widgets.h"
#include "editor/services/renderer_link.h"
#include "editor/tools_dock/content_browser_model.h"
#include "engine/assets/pbr_textures.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/sfx.h"
#include "engine/render/render_device.h"
#include "imgui.h"

namespace quor::editor {
namespace {

/// The view the built-in browser shows: 0 meshes, 1 textures and materials, 2 sound effects, 3 prefabs.
int builtin_view = 0;

/// Lays cards out in rows of `columns`.
class CardGrid {
public:
    explicit CardGrid(int columns) : columns_(columns) {}
    /// Opens the next card, a bordered child of `size` under `id`; call end() after its content.
    bool begin(const char* name, ImVec2 size) {
        if (count_ > 0 && count_ % columns_ != 0) ImGui::SameLine();
        ++count_;
        ImGui::BeginGroup();
        return ImGui::BeginChild(name, size, ImGuiChildFlags_Border);
    }
    void end() {
        ImGui::EndChild();
        ImGui::EndGroup();
    }

private:
    int columns_;
    int count_ = 0;
};

ImVec4 im(const Rgba& c) { return ImVec4(c[0], c[1], c[2], c[3]); }

/// The entities an apply button changes: the multi-selection when there is one, else the selected entity.
template <typename Fn>
std::size_t for_each_target(EditorState& s, Fn&& fn) {
    std::size_t n = 0;
    if (!s.document.multi_selection.empty()) {
        for (const std::uint64_t id : s.document.multi_selection)
            if (Entity* e = s.document.scene.get(id)) fn(*e), ++n;
        return n;
    }
    if (s.document.selected_entity)
        if (Entity* e = s.document.scene.get(*s.document.selected_entity)) fn(*e), ++n;
    return n;
}

void draw_mesh_cards(ToolsDockContext& ctx, CardGrid& grid) {
    EditorState& s = *ctx.state;
    for (const auto& [key, mesh] : s.services.assets.meshes) {
        ImGui::PushID(key.c_str());
        if (grid.begin("##Card", ImVec2(185.0f, 68.0f))) {
            ImGui::TextColored(ImVec4(0.35f, 0.85f, 1.0f, 1.0f), "%s", mesh.name.c_str());
            ImGui::TextDisabled("%zu tris | %zu bones", mesh.indices.size() / 3, mesh.skeleton.bones.size());
            if (dock_small_button(dock_tr(s, "+ Spawn", "+ Sahneye Ekle"))) {
                s.push_undo();
                const std::uint64_t id = spawn_browser_mesh(s.document.scene, s.services.assets, key, s.viewport.camera.target);
                if (id != 0) {
                    s.select_single(id);
                    s.toast("Spawned " + mesh.name);
                }
            }
        }
        grid.end();
        if (ImGui::BeginDragDropSource(ImGuiDragDropFlags_SourceAllowNullID)) {
            ImGui::SetDragDropPayload("QUOR_BUILTIN_MESH", key.c_str(), key.size() + 1);
            ImGui::TextColored(ImVec4(0.35f, 0.85f, 1.0f, 1.0f), "%s -> %s", mesh.name.c_str(),
                               dock_tr(s, "Drop into 3D Viewport", "3B Sahneye B\xC4\xB1rak"));
            ImGui::EndDragDropSource();
        }
        ImGui::PopID();
    }
}

void draw_texture_cards(ToolsDockContext& ctx, CardGrid& grid) {
    EditorState& s = *ctx.state;
    for (std::uint8_t i = 0; i < 8; ++i) {
        const auto preset = static_cast<PbrMaterialPreset>(i);
        const std::string id(pbr_preset_id(preset));
        const std::string label(pbr_preset_label(preset));
        ImGui::PushID(id.c_str());
        if (grid.begin("##MatCard", ImVec2(185.0f, 68.0f))) {
            ImGui::ColorButton("##Sw", im(pbr_preset_swatch(i)), ImGuiColorEditFlags_NoTooltip, ImVec2(18.0f, 18.0f));
            ImGui::SameLine();
            ImGui::TextUnformatted(label.c_str());
            if (dock_small_button(dock_tr(s, "Apply Selected", "Se\xC3\xA7iliye Uygula"))) {
                if (!s.document.multi_selection.empty()) {
                    for_each_target(s, [&id](Entity& e) { e.material.texture_id = id; });
                    s.toast("Applied PBR texture to " + std::to_string(s.document.multi_selection.size()) +
                            " entity(s): " + id);
                } else if (s.document.selected_entity) {
                    if (for_each_target(s, [&id](Entity& e) { e.material.texture_id = id; }) > 0)
                        s.toast("Applied PBR texture: " + id);
                } else {
                    s.services.pbr_tex_params.preset = preset;
                    if (ctx.link != nullptr && ctx.link->device != nullptr)
                        ctx.link->device->upload_pbr_texture(id, generate_pbr_texture_set(s.services.pbr_tex_params));
                    s.toast("Refreshed GPU PBR: " + id);
                }
            }
        }
        grid.end();
        if (ImGui::BeginDragDropSource(ImGuiDragDropFlags_SourceAllowNullID)) {
            ImGui::SetDragDropPayload("QUOR_BUILTIN_TEX", id.c_str(), id.size() + 1);
            ImGui::TextColored(ImVec4(0.86f, 0.56f, 1.0f, 1.0f), "PBR: %s -> %s", label.c_str(),
                               dock_tr(s, "Drop onto Entity", "Nesneye B\xC4\xB1rak"));
            ImGui::EndDragDropSource();
        }
        ImGui::PopID();
    }
    const auto& presets = browser_material_presets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const BrowserMaterialPreset& p = presets[i];
        ImGui::PushID(static_cast<int>(i | 1000u));
        if (grid.begin("##AaaMat", ImVec2(185.0f, 68.0f))) {
            ImGui::ColorButton("##SwA", im(p.material.base_color), ImGuiColorEditFlags_NoTooltip, ImVec2(18.0f, 18.0f));
            ImGui::SameLine();
            ImGui::TextUnformatted(std::string(p.label).c_str());
            if (dock_small_button(dock_tr(s, "Apply Preset", "Materyali Uygula"))) {
                for_each_target(s, [&p](Entity& e) { e.material = p.material; });
                s.toast("Material -> " + std::string(p.label));
            }
        }
        grid.end();
        ImGui::PopID();
    }
}

void draw_sound_cards(EditorState& s, CardGrid& grid) {
    for (std::uint8_t i = 0; i < 10; ++i) {
        const auto preset = static_cast<SfxPreset>(i);
        ImGui::PushID(i);
        if (grid.begin("##SfxCard", ImVec2(185.0f, 62.0f))) {
            ImGui::TextUnformatted(std::string(sfx_preset_label(preset)).c_str());
            if (ImGui::SmallButton("Play")) s.services.audio.play_preset(preset, 0.85f);
            ImGui::SameLine();
            if (ImGui::SmallButton("3D")) {
                const DVec3 t = s.viewport.camera.target;
                s.services.audio.play_preset_3d(preset, DVec3{t.x + 10.0, t.y, t.z}, 0.9f, 80.0f);
            }
        }
        grid.end();
        ImGui::PopID();
    }
}

void draw_prefab_cards(EditorState& s, CardGrid& grid) {
    const auto& prefabs = s.document.prefabs;
    if (prefabs.empty()) {
        ImGui::TextDisabled("%s", dock_tr(s, "No prefabs yet. Select any entity and click 'Save Prefab' in Inspector.",
                                          "Hen\xC3\xBCz Prefab yok. Denetleyici'den 'Prefab Kaydet' ile olu\xC5\x9Fturun."));
        return;
    }
    for (std::size_t i = 0; i < prefabs.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        if (grid.begin("##PfCard", ImVec2(185.0f, 62.0f))) {
            ImGui::TextColored(ImVec4(0.98f, 0.80f, 0.30f, 1.0f), "%s", prefabs[i].entity.name.c_str());
            if (dock_small_button(dock_tr(s, "+ Stamp", "+ Damgala"))) {
                s.push_undo();
                const DVec3 t = s.viewport.camera.target;
                const std::uint64_t id = s.document.scene.stamp_prefab(s.document.prefabs[i], DVec3{t.x, t.y + 1.0, t.z});
                s.select_single(id);
            }
        }
        grid.end();
        ImGui::PopID();
    }
}

}  // namespace

void draw_content_browser_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    static constexpr std::array<const char*, 4> kViews = {"3D Meshes", "QuorTex PBR (7)", "QuorSFX Audio (10)", "Prefabs"};
    for (int v = 0; v < 4; ++v) {
        if (v > 0) ImGui::SameLine();
        const bool current = v == builtin_view;
        if (current) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.16f, 0.52f, 0.80f, 1.0f));
        if (dock_small_button(kViews[v])) builtin_view = v;
        if (current) ImGui::PopStyleColor();
    }
    ImGui::Separator();
    if (ImGui::BeginChild("##BrowserGrid")) {
        CardGrid grid(browser_grid_columns(ImGui::GetContentRegionAvail().x, 195.0f));
        switch (builtin_view) {
            case 0: draw_mesh_cards(ctx, grid); break;
            case 1: draw_texture_cards(ctx, grid); break;
            case 2: draw_sound_cards(s, grid); break;
            default: draw_prefab_cards(s, grid); break;
        }
    }
    ImGui::EndChild();
}

}  // namespace quor::editor
