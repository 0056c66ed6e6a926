// The Content Browser: the project's files on disk one folder at a time, or the built-in views: the mesh registry, the procedural PBR texture presets with six full
// material presets, the sound-effect presets and the prefab library, each item a card in a grid.
#include <array>
#include <string>

#include "editor/app/dock_widgets.h"
#include "editor/app/font_text.h"
#include "editor/app/studio_dialogs.h"
#include "editor/shell/project_listings.h"
#include "editor/services/renderer_link.h"
#include "editor/operations/studio_assets.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_shell.h"
#include "editor/tools_dock/content_browser_model.h"
#include "editor/tools_dock/disk_browser_model.h"
#include "editor/tools_dock/file_reveal.h"
#include "engine/assets/pbr_textures.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/sfx.h"
#include "engine/render/render_device.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Keys for the browser's texts that change with the language; labels such as "Play" and "3D" are
// drawn as literals instead.
enum class BrowserText : std::uint16_t {
    Spawn,
    DropInto3DViewport,
    ApplySelected,
    DropOntoEntity,
    ApplyPreset,
    NoPrefabsYetSelectAnyEntity,
    Stamp,
    NewFolderName,
    Create,
    CreatedFolder,
    Import,
    Folder,
    Refresh,
    SearchAssets,
    OpenApply,
    AssignToSelectedAudioEmitter,
    RevealInFinder,
    OpenAProjectFolderOrClick,
    CreateNewProject,
    OpenFolder,
    ThisFolderIsEmptyClickImport,
    ProjectFilesDisk,
    BuiltInAssets,
};

// A "\x" escape swallows every hex digit after it, so a byte followed by a letter from a to f
// needs care: the literal is split, as in "\xA7" "e", or the letter is itself written as an
// escape, as in "\x63" for c. Joining the pieces would change the text or fail to compile.
constexpr auto kBrowserTexts = text_table<BrowserText>({
    {BrowserText::Spawn, "+ Spawn", "+ Sahneye Ekle"},
    {BrowserText::DropInto3DViewport, "Drop into 3D Viewport", "3B Sahneye B\xC4\xB1rak"},
    {BrowserText::ApplySelected, "Apply Selected", "Se\xC3\xA7iliye Uygula"},
    {BrowserText::DropOntoEntity, "Drop onto Entity", "Nesneye B\xC4\xB1rak"},
    {BrowserText::ApplyPreset, "Apply Preset", "Materyali Uygula"},
    {BrowserText::NoPrefabsYetSelectAnyEntity, "No prefabs yet. Select any entity and click 'Save Prefab' in Inspector.", "Hen\xC3\xBCz Prefab yok. Denetleyici'den 'Prefab Kaydet' ile olu\xC5\x9Fturun."},
    {BrowserText::Stamp, "+ Stamp", "+ Damgala"},
    {BrowserText::NewFolderName, "New Folder Name:", "Yeni Klas\xC3\xB6r Ad\xC4\xB1:"},
    {BrowserText::Create, "Create", "Olu\xC5\x9Ftur"},
    {BrowserText::CreatedFolder, "Created folder: ", "Klas\xC3\xB6r olu\xC5\x9Fturuldu: "},
    {BrowserText::Import, "+ Import...", "+ \xC4\xB0\xC3\xA7" "e Aktar..."},
    {BrowserText::Folder, "+ Folder", "+ Klas\xC3\xB6r"},
    {BrowserText::Refresh, "Refresh", "Yenile"},
    {BrowserText::SearchAssets, "Search assets...", "Varl\xC4\xB1k ara..."},
    {BrowserText::OpenApply, "Open / Apply", "A\xC3\xA7 / Uygula"},
    {BrowserText::AssignToSelectedAudioEmitter, "Assign to Selected AudioEmitter", "Se\xC3\xA7ili AudioEmitter'a Ata"},
    {BrowserText::RevealInFinder, "Reveal in Finder", "Finder'da G\xC3\xB6ster"},
    {BrowserText::OpenAProjectFolderOrClick, "Open a project folder or click '+ New Project' to browse project files on disk.", "Disk taray\xC4\xB1\x63\xC4\xB1s\xC4\xB1 i\xC3\xA7in bir proje a\xC3\xA7\xC4\xB1n veya '+ Yeni Proje' olu\xC5\x9Fturun."},
    {BrowserText::CreateNewProject, "+ Create New Project", "+ Yeni Proje Olu\xC5\x9Ftur"},
    {BrowserText::OpenFolder, "Open Folder...", "Proje Klas\xC3\xB6r\xC3\xBC A\xC3\xA7..."},
    {BrowserText::ThisFolderIsEmptyClickImport, "This folder is empty. Click '+ Import...' or drag-and-drop .glb/.png/.wav files here.", "Bu klas\xC3\xB6rde dosya yok. '+ \xC4\xB0\xC3\xA7" "e Aktar...' ile .glb/.png/.wav ekleyin veya pencereye s\xC3\xBCr\xC3\xBCkleyip b\xC4\xB1rak\xC4\xB1n."},
    {BrowserText::ProjectFilesDisk, "Project Files (Disk)", "Proje Dosyalar\xC4\xB1 (Disk)"},
    {BrowserText::BuiltInAssets, "Built-in Assets", "Yerle\xC5\x9Fik Varl\xC4\xB1klar (Built-in)"},
});

const char* ui_text(const EditorState& s, BrowserText key) { return kBrowserTexts(key, s.language).data(); }

/// The view the built-in browser shows: 0 meshes, 1 textures and materials, 2 sound effects, 3 prefabs.
int builtin_view = 0;

/// Lays cards out in rows of `columns`.
class CardGrid {
public:
    // The column count must be at least 1, because begin() takes a remainder by it.
    explicit CardGrid(int columns) : columns_(columns) {}
    /// Opens the next card, a bordered child of `size` under `id`; call end() after its content.
    bool begin(const char* name, ImVec2 size) {
        // Keeps a card on the current row unless it is the first of one. With three columns, cards
        // 1 and 2 join card 0, and card 3 starts a new row because 3 % 3 is 0.
        if (count_ > 0 && count_ % columns_ != 0) ImGui::SameLine();
        ++count_;
        // The group makes the finished card a single item, so a drag source or context menu placed
        // after end() belongs to the whole card.
        ImGui::BeginGroup();
        // False only says that the content can be skipped; end() is due in either case, to close
        // the child and then the group.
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
std::size_t for_each_target(StudioDocument& document, Fn&& fn) {
    // Counts the entities actually changed: ids that no longer name an entity are skipped, so
    // three selected ids with one deleted give 2.
    std::size_t n = 0;
    if (!document.multi_selection.empty()) {
        for (const std::uint64_t id : document.multi_selection)
            if (Entity* e = document.scene.get(id)) fn(*e), ++n;
        // Returning here keeps the single selection out of it: a non-empty multi-selection is used
        // alone, even when none of its ids is found.
        return n;
    }
    if (document.selected_entity)
        if (Entity* e = document.scene.get(*document.selected_entity)) fn(*e), ++n;
    return n;
}

void draw_mesh_cards(ToolsDockContext& ctx, CardGrid& grid) {
    EditorState& s = *ctx.state;
    // The key and mesh are references into the registry being walked, so nothing in the loop body
    // may remove or move its entries.
    for (const auto& [key, mesh] : s.services.assets.meshes) {
        // Every card uses the same child and button names, so the pushed key is what tells their
        // ImGui ids apart.
        ImGui::PushID(key.c_str());
        if (grid.begin("##Card", ImVec2(185.0f, 68.0f))) {
            ImGui::TextColored(ImVec4(0.35f, 0.85f, 1.0f, 1.0f), "%s", mesh.name.c_str());
            // Three indices make a triangle, so 36 indices show as 12 tris.
            ImGui::TextDisabled("%zu tris | %zu bones", mesh.indices.size() / 3, mesh.skeleton.bones.size());
            if (dock_small_button(ui_text(s, BrowserText::Spawn))) {
                // The scope object is named so that it lives to the end of the block and spans
                // both the spawn and the selection; an unnamed temporary would end before the
                // spawn.
                const SceneChangeScope change(s.document);
                const std::uint64_t id = spawn_browser_mesh(s.document.scene, s.services.assets, key, s.viewport.camera.target);
                // An id of 0 means nothing was spawned, and the selection is then left as it was.
                if (id != 0) {
                    s.select_single(id);
                    s.toast("Spawned " + mesh.name);
                }
            }
        }
        grid.end();
        // The drag source attaches to the last item, the card's group. A group has no id of its
        // own, which ImGui accepts here only with SourceAllowNullID.
        if (ImGui::BeginDragDropSource(ImGuiDragDropFlags_SourceAllowNullID)) {
            // The size counts the terminating null, so a drop target can read the payload as a C
            // string; ImGui keeps its own copy of the bytes.
            ImGui::SetDragDropPayload("QUOR_BUILTIN_MESH", key.c_str(), key.size() + 1);
            ImGui::TextColored(ImVec4(0.35f, 0.85f, 1.0f, 1.0f), "%s -> %s", mesh.name.c_str(),
                               ui_text(s, BrowserText::DropInto3DViewport));
            ImGui::EndDragDropSource();
        }
        ImGui::PopID();
    }
}

void draw_texture_cards(ToolsDockContext& ctx, CardGrid& grid) {
    EditorState& s = *ctx.state;
    // The index is cast straight to the preset, so the bound must match the enum's values, 0 to 7;
    // a new preset shows up only when the bound is raised with it.
    for (std::uint8_t i = 0; i < 8; ++i) {
        const auto preset = static_cast<PbrMaterialPreset>(i);
        const std::string id(pbr_preset_id(preset));
        const std::string label(pbr_preset_label(preset));
        ImGui::PushID(id.c_str());
        if (grid.begin("##MatCard", ImVec2(185.0f, 68.0f))) {
            ImGui::ColorButton("##Sw", im(pbr_preset_swatch(i)), ImGuiColorEditFlags_NoTooltip, ImVec2(18.0f, 18.0f));
            ImGui::SameLine();
            // A long name ends in "..." at the card's edge (the card keeps its width in any dock), whole in a tooltip.
            fitted_text_line(label);
            if (dock_small_button(ui_text(s, BrowserText::ApplySelected))) {
                // The button has three outcomes: it retextures the multi-selection, or the
                // selected entity, or, with nothing selected, regenerates the preset's texture.
                // Only texture_id is written on an entity, so the rest of its material stays.
                if (!s.document.multi_selection.empty()) {
                    for_each_target(s.document, [&id](Entity& e) { e.material.texture_id = id; });
                    s.toast("Applied PBR texture to " + std::to_string(s.document.multi_selection.size()) +
                            " entity(s): " + id);
                } else if (s.document.selected_entity) {
                    // The selected id may no longer name an entity, so the message waits for a
                    // count above zero.
                    if (for_each_target(s.document, [&id](Entity& e) { e.material.texture_id = id; }) > 0)
                        s.toast("Applied PBR texture: " + id);
                } else {
                    // The preset is stored before the generator runs because the generator reads
                    // it from these parameters. The other parameters keep their current values,
                    // and the preset stays set afterwards.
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
                               ui_text(s, BrowserText::DropOntoEntity));
            ImGui::EndDragDropSource();
        }
        ImGui::PopID();
    }
    const auto& presets = browser_material_presets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const BrowserMaterialPreset& p = presets[i];
        // The lowest three bits of 1000 are clear, so indexes 0 to 7 give the ids 1000 to 1007.
        // Index 8 would give 1000 again because that bit is already set, so the ids are distinct
        // for at most eight presets.
        ImGui::PushID(static_cast<int>(i | 1000u));
        if (grid.begin("##AaaMat", ImVec2(185.0f, 68.0f))) {
            ImGui::ColorButton("##SwA", im(p.material.base_color), ImGuiColorEditFlags_NoTooltip, ImVec2(18.0f, 18.0f));
            ImGui::SameLine();
            fitted_text_line(std::string(p.label));
            if (dock_small_button(ui_text(s, BrowserText::ApplyPreset))) {
                // Replaces the entity's whole material, texture_id included, where the texture
                // cards above change that one field.
                for_each_target(s.document, [&p](Entity& e) { e.material = p.material; });
                s.toast("Material -> " + std::string(p.label));
            }
        }
        grid.end();
        ImGui::PopID();
    }
}

void draw_sound_cards(EditorState& s, CardGrid& grid) {
    // As with the textures, the index is cast to the preset, so the bound has to agree with the
    // enum.
    for (std::uint8_t i = 0; i < 10; ++i) {
        const auto preset = static_cast<SfxPreset>(i);
        ImGui::PushID(i);
        if (grid.begin("##SfxCard", ImVec2(185.0f, 62.0f))) {
            ImGui::TextUnformatted(std::string(sfx_preset_label(preset)).c_str());
            if (ImGui::SmallButton("Play")) s.services.audio.play_preset(preset, 0.85f);
            ImGui::SameLine();
            if (ImGui::SmallButton("3D")) {
                const DVec3 t = s.viewport.camera.target;
                // The sound is placed 10 units along +x from the camera's target, so that it comes
                // from one side: a target at (5, 0, 2) puts it at (15, 0, 2).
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
        // The hint wraps at the grid's edge: the dock can be narrower than one line of it.
        ImGui::PushTextWrapPos(0.0f);
        // The text goes through "%s" so that a percent sign in a translation could not be taken as
        // a format.
        ImGui::TextDisabled("%s", ui_text(s, BrowserText::NoPrefabsYetSelectAnyEntity));
        ImGui::PopTextWrapPos();
        return;
    }
    for (std::size_t i = 0; i < prefabs.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        if (grid.begin("##PfCard", ImVec2(185.0f, 62.0f))) {
            ImGui::TextColored(ImVec4(0.98f, 0.80f, 0.30f, 1.0f), "%s", prefabs[i].entity.name.c_str());
            if (dock_small_button(ui_text(s, BrowserText::Stamp))) {
                // Opened before the stamp and held to the end of the block, as for the spawned
                // meshes.
                const SceneChangeScope change(s.document);
                const DVec3 t = s.viewport.camera.target;
                // The copy is placed one unit above the camera's target, so a target at height 0
                // puts it at height 1.
                const std::uint64_t id = s.document.scene.stamp_prefab(s.document.prefabs[i], DVec3{t.x, t.y + 1.0, t.z});
                s.select_single(id);
            }
        }
        grid.end();
        ImGui::PopID();
    }
}

void open_native(ToolsDockContext& ctx, PendingDialogKind kind) {
    // Does nothing when the shell has no window to own the dialog. The shell itself is not tested,
    // so callers must have one.
    if (ctx.shell->window != nullptr) open_native_dialog(static_cast<SDL_Window*>(ctx.shell->window), *ctx.state, *ctx.shell, kind);
}

void draw_new_folder_popup(EditorState& s, StudioShell& shell, const std::filesystem::path& folder) {
    ProjectWorkspaceState& ws = shell.projects.workspace;
    // Returns false except while the popup is open, and EndPopup is due only after true. The name
    // must match the OpenPopup call in the toolbar and be used at the same id level, or the popup
    // never appears.
    if (!ImGui::BeginPopup("##NewAssetFolderPopup")) return;
    ImGui::TextUnformatted(ui_text(s, BrowserText::NewFolderName));
    // With this flag the field returns true when Enter is pressed, not on each edit, so Enter and
    // the Create button share one path.
    bool create = ImGui::InputText("##NewFolderInput", ws.browser_new_folder_name.data(), ws.browser_new_folder_name.size(),
                                   ImGuiInputTextFlags_EnterReturnsTrue);
    tools_dock_items().note("new folder name");
    if (dock_small_button(ui_text(s, BrowserText::Create))) create = true;
    if (create) {
        const std::string name(text_of(ws.browser_new_folder_name));
        std::string error;
        // The new folder goes inside the folder being browsed, not always the project's root. On
        // success the listing is read again so that the folder shows; on failure the reason is
        // shown instead.
        if (create_project_subfolder(folder, ws.browser_subfolder, name, &error)) {
            refresh_project_scenes_and_browser(s, shell);
            s.toast(ui_text(s, BrowserText::CreatedFolder) + name);
        } else {
            s.toast(error);
        }
        // Closes the popup after a failure too; the name is typed anew, since the toolbar clears
        // it on opening.
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

void draw_disk_toolbar(ToolsDockContext& ctx, const std::filesystem::path& folder) {
    EditorState& s = *ctx.state;
    StudioShell& shell = *ctx.shell;
    ProjectWorkspaceState& ws = shell.projects.workspace;
    // An empty subfolder stands for the project's root, which has no way up, so the button is left
    // out there.
    if (!ws.browser_subfolder.empty()) {
        if (dock_small_button("<- ..")) {
            // The folder must change before the refresh, so that the new listing is the parent's.
            ws.browser_subfolder = disk_browser_parent_folder(ws.browser_subfolder);
            refresh_project_scenes_and_browser(s, shell);
        }
        ImGui::SameLine();
    }
    ImGui::TextColored(ImVec4(0.98f, 0.84f, 0.38f, 1.0f), "%s/%s", s.session.game_name.c_str(), ws.browser_subfolder.c_str());
    tools_dock_items().note("path:" + s.session.game_name + "/" + ws.browser_subfolder);
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.10f, 0.56f, 0.36f, 1.0f));
    if (dock_small_button(ui_text(s, BrowserText::Import))) open_native(ctx, PendingDialogKind::ImportAsset);
    ImGui::PopStyleColor();
    ImGui::SameLine();
    if (dock_small_button(ui_text(s, BrowserText::Folder))) {
        // Clears the name left from the last time before the popup opens.
        set_text_buffer(ws.browser_new_folder_name, "");
        ImGui::OpenPopup("##NewAssetFolderPopup");
    }
    // Called every frame, not just on the click, because an open popup has to be submitted each
    // frame to stay open.
    draw_new_folder_popup(s, shell, folder);
    ImGui::SameLine();
    if (dock_small_button(ui_text(s, BrowserText::Refresh))) refresh_project_scenes_and_browser(s, shell);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(160.0f);
    ImGui::InputTextWithHint("##BrowserSearch", ui_text(s, BrowserText::SearchAssets), ws.browser_search.data(),
                             ws.browser_search.size());
    tools_dock_items().note("search");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(96.0f);
    // The stored filter runs one below the combo's index: -1 is item 0 and 2 is item 3. The
    // selection below subtracts the one again.
    const int current = ws.browser_kind_filter + 1;
    const std::string preview(disk_kind_filter_label(current, s.language));
    if (ImGui::BeginCombo("##BrowserKind", preview.c_str())) {
        for (int i = 0; i < kDiskKindFilterItems; ++i) {
            const std::string label(disk_kind_filter_label(i, s.language));
            if (ImGui::Selectable(label.c_str(), i == current)) ws.browser_kind_filter = i - 1;
            tools_dock_items().note("kind:" + label);
        }
        ImGui::EndCombo();
    }
    tools_dock_items().note("kind filter");
}

void draw_disk_card(ToolsDockContext& ctx, CardGrid& grid, const DiskAssetEntry& entry, int index) {
    EditorState& s = *ctx.state;
    StudioShell& shell = *ctx.shell;
    const ImVec4 colour = im(disk_kind_color(entry.kind));
    const std::string badge(disk_asset_kind_badge(entry.kind));
    // The actions run after the card is drawn: opening a folder replaces the list being walked.
    bool open = false, reveal = false, assign = false;
    // The index is the entry's place in the full listing, so two entries drawn together never
    // share an id.
    ImGui::PushID(index);
    if (grid.begin("##DiskCard", ImVec2(178.0f, 68.0f))) {
        // The whole card is the drag handle; the action button drawn over it still takes its own clicks.
        const ImVec2 top = ImGui::GetCursorPos();
        // Must come before the button it applies to; without it the card-wide button would take
        // the clicks meant for the small one.
        ImGui::SetNextItemAllowOverlap();
        ImGui::InvisibleButton("##DiskCardArea", ImGui::GetContentRegionAvail());
        if (disk_entry_draggable(entry.kind) && ImGui::BeginDragDropSource(ImGuiDragDropFlags_SourceAllowNullID)) {
            const std::string full = entry.absolute_path.string();
            // Carries the full path with its terminating null, so the receiver does not need to
            // know which folder is being browsed.
            ImGui::SetDragDropPayload("QUOR_DISK_ASSET", full.c_str(), full.size() + 1);
            ImGui::TextColored(colour, "[%s] %s -> %s", badge.c_str(), entry.file_name.c_str(),
                               ui_text(s, BrowserText::DropInto3DViewport));
            ImGui::EndDragDropSource();
        }
        // Pressing the mouse makes the card-wide button active, which would normally stop the
        // window from counting as hovered; the flag lets the double-click through.
        if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) open = true;
        // The invisible button moved the cursor past the card's content, so it is set back to draw
        // the badge and name over the button.
        ImGui::SetCursorPos(top);
        ImGui::TextColored(colour, "[%s]", badge.c_str());
        if (entry.kind != DiskAssetKind::Directory) {
            ImGui::SameLine();
            ImGui::TextDisabled("%s", format_bytes_short(entry.size_bytes).c_str());
        }
        ImGui::TextUnformatted(entry.file_name.c_str());
        const DiskEntryButton b = disk_entry_button(entry.kind);
        const std::string label = std::string(is_turkish(s.language) ? b.turkish : b.english);
        // The conditional picks which flag to set: a file of kind Other is revealed, every other
        // kind is opened.
        if (ImGui::SmallButton(label.c_str())) (entry.kind == DiskAssetKind::Other ? reveal : open) = true;
        tools_dock_items().note(label + "|" + entry.file_name);
    }
    grid.end();
    tools_dock_items().note("card|" + entry.file_name);
    // Attaches to the last item, so it has to follow grid.end() for a right-click anywhere on the
    // card to open it.
    if (ImGui::BeginPopupContextItem("##DiskCardCtx")) {
        if (ImGui::MenuItem(ui_text(s, BrowserText::OpenApply))) open = true;
        // The kind is tested first, so the menu item is not even drawn for entries that are not
        // audio.
        if (entry.kind == DiskAssetKind::Audio &&
            ImGui::MenuItem(ui_text(s, BrowserText::AssignToSelectedAudioEmitter)))
            assign = true;
        if (ImGui::MenuItem(ui_text(s, BrowserText::RevealInFinder))) reveal = true;
        ImGui::EndPopup();
    }
    ImGui::PopID();
    // The actions run once the id stack is back in balance. Opening comes last because it may
    // replace the listing; the entry stays valid since the caller walks a copy.
    if (assign) load_custom_audio_clip_file(s, entry.absolute_path, true, true);
    if (reveal) reveal_asset_in_finder(entry.absolute_path);
    if (open) open_disk_asset_entry(s, shell, ctx.link, entry);
}

}  // namespace

void draw_disk_assets_browser(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    StudioShell& shell = *ctx.shell;
    dock_divider();
    // Without a project folder there is nothing to list, so the tab offers to create or open one
    // and stops. The shell is dereferenced above without a test, so a context without one must not
    // get here.
    const auto folder = disk_browser_project_folder(s.session.project_root);
    if (!folder) {
        dock_hint(ui_text(s, BrowserText::OpenAProjectFolderOrClick));
        tools_dock_items().note("no project");
        if (dock_small_button(ui_text(s, BrowserText::CreateNewProject)))
            request_guarded_action(s, shell, PendingDirtyAction::NewProject, std::string(), ProjectTemplate::OpenWorldCity);
        ImGui::SameLine();
        if (dock_small_button(ui_text(s, BrowserText::OpenFolder)))
            open_native(ctx, PendingDialogKind::ProjectFolder);
        return;
    }
    draw_disk_toolbar(ctx, *folder);
    ImGui::Separator();
    const ProjectWorkspaceState& ws = shell.projects.workspace;
    if (ImGui::BeginChild("##DiskBrowserGrid")) {
        // The 188 pixels are the 178-pixel card plus 10 for the gap; the built-in grid likewise
        // uses 195 for its 185-pixel cards. Changing a card's width means changing this too.
        CardGrid grid(browser_grid_columns(ImGui::GetContentRegionAvail().x, 188.0f));
        // A copy: a card's action may refresh the listing.
        const std::vector<DiskAssetEntry> entries = ws.disk_assets;
        // Read after the toolbar has been drawn, so a change to the search or the kind filter
        // already applies in this frame.
        const std::string search(text_of(ws.browser_search));
        const int filter = ws.browser_kind_filter;
        // Counts cards drawn, not entries, so a filter that hides everything also leads to the
        // hint below.
        int shown = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!disk_entry_visible(entries[i], filter, search)) continue;
            ++shown;
            draw_disk_card(ctx, grid, entries[i], static_cast<int>(i));
        }
        if (shown == 0) {
            ImGui::TextDisabled("%s", ui_text(s, BrowserText::ThisFolderIsEmptyClickImport));
            tools_dock_items().note("empty folder");
        }
    }
    ImGui::EndChild();
}

void draw_content_browser_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    // Without a shell there is no workspace to browse, so the two source buttons are left out and
    // only the built-in views are drawn.
    ProjectWorkspaceState* ws = ctx.shell != nullptr ? &ctx.shell->projects.workspace : nullptr;
    // Taken once, before the buttons, because a click changes the flag between a style push and
    // its pop. Testing the flag itself would leave the style stack unbalanced; with the copy, the
    // new source shows from the next frame.
    const bool disk = ws != nullptr && ws->browser_shows_project_files;
    const ImVec4 active(0.14f, 0.50f, 0.72f, 1.0f);
    if (ws != nullptr) {
        if (disk) ImGui::PushStyleColor(ImGuiCol_Button, active);
        if (dock_small_button(ui_text(s, BrowserText::ProjectFilesDisk))) {
            ws->browser_shows_project_files = true;
            // Reads the folder again on the way in, since files may have changed while the
            // built-in views were showing.
            refresh_project_scenes_and_browser(s, *ctx.shell);
        }
        if (disk) ImGui::PopStyleColor();
        ImGui::SameLine();
        if (!disk) ImGui::PushStyleColor(ImGuiCol_Button, active);
        if (dock_small_button(ui_text(s, BrowserText::BuiltInAssets)))
            ws->browser_shows_project_files = false;
        if (!disk) ImGui::PopStyleColor();
        if (disk) {
            draw_disk_assets_browser(ctx);
            return;
        }
    }
    // The order is the meaning of builtin_view, so it must stay in step with the switch below.
    static constexpr std::array<const char*, 4> kViews = {"3D Meshes", "QuorTex PBR (7)", "QuorSFX Audio (10)", "Prefabs"};
    for (int v = 0; v < 4; ++v) {
        if (v > 0) ImGui::SameLine();
        // Kept in a local for the same reason as above: the click changes builtin_view before the
        // pop. The switch runs after this loop, so a new view is drawn in the same frame.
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
            // Prefabs are view 3; the default also takes any other value, so the grid always has
            // something to draw.
            default: draw_prefab_cards(s, grid); break;
        }
    }
    ImGui::EndChild();
}

}  // namespace quor::editor
