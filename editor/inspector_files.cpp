/*
 * Writes the selected entity's material or prefab as a JSON text file and tells the user the
 * outcome by toast. Both save functions look up the selection, build the asset, pick the folder by
 * project state and share one writer that names the file. The prefab path also adds to the
 * editor's prefab list.
 */
#include "editor/inspector_files.h"

#include <string>

#include "editor/editor_state.h"
#include "engine/core/atomic_file.h"
#include "engine/project/project_manifest.h"

namespace quor::editor {
namespace {

/// Writes the text into the folder under the slug of the name; the file's name, or none with the reason.
bool write_asset(const std::filesystem::path& folder, const std::string& name,
                 const char* fallback, const char* extension, const std::string& text, std::string* file_name,
                 std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a failure shows up as the write's error
    *file_name = sanitize_project_slug(name, fallback) + extension;
    return atomic_write_text(folder / *file_name, text, error);
}

}  // namespace

// With the root "/work/game/a.json" as a file, or "/work/game" as a folder, materials go to
// "/work/game/assets/materials". The error_code overloads return false instead of throwing, so a
// root that no longer exists falls through to the studio folder.
std::filesystem::path inspector_asset_folder(const std::filesystem::path& project_root, bool prefab) {
    std::error_code ec;
    if (!project_root.empty()) {
        const std::filesystem::path folder =
            std::filesystem::is_regular_file(project_root, ec) ? project_root.parent_path() : project_root;
        if (std::filesystem::is_directory(folder, ec)) return folder / "assets" / (prefab ? "prefabs" : "materials");
    }
    return default_projects_dir() / (prefab ? "Prefabs" : "Materials");
}

bool save_selected_material_asset(EditorState& state) {
    const Entity* e = state.selected_entity ? state.scene.get(*state.selected_entity) : nullptr;
    if (e == nullptr) return false;
    MaterialAsset asset;
    // The suffix goes only into the asset's name inside the file: "Crate" is stored as "Crate
    // Mat", while the file name comes from "Crate".
    asset.name = e->name + " Mat";
    asset.material = e->material;
    std::string file_name, error;
    const bool ok = write_asset(inspector_asset_folder(state.project_root, false), e->name, "material",
                                ".quormat", asset.to_json_pretty(), &file_name, &error);
    if (ok) {
        state.toast((state.turkish ? "Materyal kaydedildi: " : "Saved Material: ") + file_name);
    } else {
        state.toast((state.turkish ? "Materyal kaydedilemedi: " : "Material save failed: ") + error);
    }
    return ok;
}

bool save_selected_as_prefab(EditorState& state) {
    const Entity* e = state.selected_entity ? state.scene.get(*state.selected_entity) : nullptr;
    if (e == nullptr) return false;
    PrefabAsset prefab = state.scene.make_prefab(e->id);
    const std::string name = e->name;
    // Added before the write, so the prefab is in the editor's list even when this function
    // returns false.
    state.prefabs.push_back(prefab);
    std::string file_name, error;
    const bool ok = write_asset(inspector_asset_folder(state.project_root, true), name, "prefab", ".quorprefab",
                                prefab.to_json_pretty(), &file_name, &error);
    if (ok) {
        state.toast((state.turkish ? "Prefab kaydedildi: " : "Prefab saved: ") + file_name);
    } else {
        state.toast((state.turkish ? "Prefab kaydedilemedi: " : "Prefab save failed: ") + error);
    }
    return ok;
}

}  // namespace quor::editor
