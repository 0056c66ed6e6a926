/*
 * Sorts a dropped or picked path, folders first and then by lower-cased extension, and hands it to
 * the helper for that kind. The helpers for meshes, prefabs and textures load the file before they
 * touch the state, so a failed load leaves a toast and no undo step. Meshes and prefabs then push
 * an undo step, spawn at the base point and select the new entity. Folders and scene files go on
 * to the project functions instead.
 */
#include "editor/studio_assets.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/editor_state.h"
#include "editor/studio_files.h"
#include "editor/studio_shell.h"
#include "engine/assets/gltf_import.h"
#include "engine/assets/image_import.h"
#include "engine/assets/obj_io.h"
#include "engine/project/project_manifest.h"
#include "engine/render/render_device.h"

namespace quor::editor {
namespace {

// "Car.GLB" gives ".glb", so the caller can compare with lower-case names. The lambda takes an
// unsigned char because std::tolower is undefined for the negative values a plain char can hold.
std::string dropped_extension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Takes the loader's result as it came: an empty mesh means the load failed and error holds the
// reason. Returns true once the entity is spawned and selected.
bool place_mesh(EditorState& state, std::optional<MeshAsset> mesh, const std::string& error, const RendererLink* renderer,
                const DVec3& base) {
    if (!mesh) {
        state.toast("3D import error: " + error);
        return false;
    }
    state.push_undo();
    // What the spawn and the toast need is copied out first, because the insert below moves the
    // mesh away.
    const bool textured = mesh->albedo_image || mesh->normal_image || mesh->orm_image || !mesh->texture_sets.empty();
    const std::size_t submeshes = mesh->submeshes.size();
    const std::string display = mesh->source_name.empty() ? mesh->name : mesh->source_name;
    const Aabb64 box = mesh->bounds;
    const MaterialPbr material = mesh->material;
    // The name insert returns is the key from here on, for the renderer and for the entity's mesh
    // reference.
    const std::string name = state.assets.insert(std::move(*mesh));
    if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh(name);
    const double height = box.max.y - box.min.y;
    Transform64 at;
    // Raises the entity by half the mesh height, and by at least 0.5: a height of 4 lifts it by 2,
    // a height of 0.2 by 0.5.
    at.position = DVec3{base.x, base.y + std::max(height * 0.5, 0.5), base.z};
    MeshRef ref;
    ref.kind = MeshKind::Imported;
    ref.asset_id = name;
    const std::uint64_t id = state.scene.spawn_mesh(display, at, ref, material);
    if (Entity* e = state.scene.get(id)) {
        e->tag = "Imported";
        PhysicsBodyComponent body;
        body.kind = RigidBodyKind::Static;
        body.shape = ColliderKind::Box;
        // Half extents have a floor of 0.25, so a flat or thin mesh still gets a box with volume:
        // a width of 3 gives 1.5, a width of 0.1 gives 0.25 instead of 0.05.
        body.half_extents = Vec3{std::max(float(box.max.x - box.min.x) * 0.5f, 0.25f),
                                 std::max(float(height) * 0.5f, 0.25f),
                                 std::max(float(box.max.z - box.min.z) * 0.5f, 0.25f)};
        body.mass_kg = 0.0f;
        body.friction = 0.8f;
        body.restitution = 0.08f;
        e->physics = body;
    }
    state.select_single(id);
    state.toast("3D Asset Placed: " + display + " (" + std::to_string(submeshes) + " submesh" + (textured ? ", PBR)" : ")"));
    return true;
}

// A file that cannot be opened leaves the text empty, and that goes to the parser like any other
// text.
bool stamp_prefab(EditorState& state, const std::filesystem::path& path, const DVec3& base) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    std::string error;
    std::optional<PrefabAsset> prefab = PrefabAsset::from_json(text.str(), &error);
    if (!prefab) {
        state.toast("Prefab error: " + error);
        return false;
    }
    state.push_undo();
    const std::uint64_t id = state.scene.stamp_prefab(*prefab, DVec3{base.x, base.y + 1.0, base.z});
    state.select_single(id);
    const Entity* e = state.scene.get(id);
    // Moved into the prefab list only now, since the stamp above still reads it.
    state.prefabs.push_back(std::move(*prefab));
    state.toast("Prefab stamped: " + (e != nullptr ? e->name : std::string()));
    return true;
}

bool apply_texture(EditorState& state, const std::filesystem::path& path, const RendererLink* renderer) {
    std::string error;
    std::optional<PbrTextureSet> set = load_pbr_texture_image_file(path, 1.6f, 0.55f, 0.05f, &error);
    if (!set) {
        state.toast(std::string(state.turkish ? "Doku y\xC3\xBCklenemedi: " : "Texture load failed: ") + error);
        return false;
    }
    // The id comes from the file name without its extension, so brick.png and brick.jpg share one
    // id and the later upload goes under the same name.
    const std::string id = "custom:" + sanitize_project_slug(path.stem().string(), "texture");
    if (renderer != nullptr && renderer->device != nullptr) renderer->device->upload_pbr_texture(id, *set);
    // Loading the same id again must not list it twice.
    if (std::find(state.pbr_texture_ids.begin(), state.pbr_texture_ids.end(), id) == state.pbr_texture_ids.end())
        state.pbr_texture_ids.push_back(id);
    state.pbr_texture_set_name = id;
    std::size_t changed = 0;
    // A multi-selection takes precedence over the single selected entity. With neither, the
    // texture is still loaded and made the current set, but no undo step is pushed and the toast
    // reports 0.
    if (state.multi_selection.empty()) {
        if (state.selected_entity && state.scene.get(*state.selected_entity) != nullptr) {
            state.push_undo();
            state.scene.get(*state.selected_entity)->material.texture_id = id;
            changed = 1;
        }
    } else {
        state.push_undo();
        // Ids that are no longer in the scene are skipped and not counted.
        for (std::uint64_t sel : state.multi_selection)
            if (Entity* e = state.scene.get(sel)) {
                e->material.texture_id = id;
                ++changed;
            }
    }
    // A long id is cut to fit: snprintf stays within the buffer and ends the text with a null.
    char text[192];
    std::snprintf(text, sizeof text,
                  state.turkish ? "PBR Doku y\xC3\xBCklendi: %s (%ux%u, %zu nesneye uyguland\xC4\xB1)"
                                : "PBR Texture loaded: %s (%ux%u, applied to %zu entity)",
                  id.c_str(), set->width, set->height, changed);
    state.toast(text);
    return true;
}

}  // namespace

bool handle_dropped_file(EditorState& state, StudioShell& shell, const std::filesystem::path& path,
                         const RendererLink* renderer, std::optional<DVec3> drop_position) {
    std::error_code ec;
    // Checked before the extension, so a folder named "set.obj" opens as a project. The error_code
    // form does not throw; on an error the path is treated as a file.
    if (std::filesystem::is_directory(path, ec)) return open_project_workspace(state, shell, path, true, renderer);
    const DVec3 base = drop_position ? *drop_position : state.camera.target;
    const std::string ext = dropped_extension(path);
    std::string error;
    if (ext == ".glb" || ext == ".gltf") {
        auto mesh = load_gltf_file(path, &error);
        return place_mesh(state, std::move(mesh), error, renderer, base);
    }
    if (ext == ".obj") {
        auto mesh = load_obj_file(path, &error);
        return place_mesh(state, std::move(mesh), error, renderer, base);
    }
    if (ext == ".quorprefab") return stamp_prefab(state, path, base);
    if (ext == ".quorscene" || ext == ".quorproj") return load_project_file(state, path, &shell);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".tga")
        return apply_texture(state, path, renderer);
    state.toast("Unsupported dropped file: " + path.filename().string());
    return false;
}

}  // namespace quor::editor
