/*
 * Brings asset files from disk into the scene and writes materials and prefabs back out. A dropped
 * file is sorted by its extension to a mesh, prefab, texture, sound, material or scene path, and
 * project imports and the disk browser reuse those same loaders on their own paths. Loaders read
 * and check the file before they touch the document, so a file that fails to load leaves the scene
 * as it was and ends in a toast. Mesh, material, emitter and prefab edits run inside a
 * SceneChangeScope. Folders and scene files go through the guarded opening instead, since they
 * replace the scene.
 */
#include "editor/operations/studio_assets.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_folders.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "editor/texts/ui_texts.h"
#include "editor/tools_dock/disk_browser_model.h"
#include "engine/assets/gltf/gltf_import.h"
#include "engine/assets/image_import.h"
#include "engine/assets/obj_io.h"
#include "engine/core/atomic_file.h"
#include "engine/project/football_project_index.h"
#include "engine/project/project_assets.h"
#include "engine/project/project_manifest.h"
#include "engine/scene/documents.h"
#include "engine/render/render_device.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {
namespace {

enum class AssetText : std::uint8_t {
    TextureLoadFailed, PbrTextureLoadedS, AudioLoadError, LoadedWavClip, AssignedToAudioemitter, CannotOpenMaterial,
    InvalidQuormat, AppliedMaterial, Entity, ImportError, ImportedIntoProject, MaterialSaveFailed, SavedMaterial,
    PrefabSaveFailed, PrefabSaved
};
// Each row holds the English text, then the Turkish one in UTF-8 bytes. Some literals are split,
// as in "\xA7" "ersiz", because a hex escape takes every hex digit that follows it: the e would
// otherwise join the escape. The texture row is a printf format, so both languages must keep the
// same conversions in the same order.
constexpr auto kAssetTexts = text_table<AssetText>({
    {AssetText::TextureLoadFailed, "Texture load failed: ", "Doku y\xC3\xBCklenemedi: "},
    {AssetText::PbrTextureLoadedS, "PBR Texture loaded: %s (%ux%u, applied to %zu entity)",
     "PBR Doku y\xC3\xBCklendi: %s (%ux%u, %zu nesneye uyguland\xC4\xB1)"},
    {AssetText::AudioLoadError, "Audio load error: ", "Ses dosyas\xC4\xB1 okunamad\xC4\xB1: "},
    {AssetText::LoadedWavClip, "Loaded WAV clip: ", "WAV Ses y\xC3\xBCklendi: "},
    {AssetText::AssignedToAudioemitter, " (assigned to AudioEmitter)", " (AudioEmitter'a atand\xC4\xB1)"},
    {AssetText::CannotOpenMaterial, "Cannot open material: ", "Materyal dosyas\xC4\xB1 okunamad\xC4\xB1: "},
    {AssetText::InvalidQuormat, "Invalid .quormat: ", "Ge\xC3\xA7" "ersiz .quormat: "},
    {AssetText::AppliedMaterial, "Applied material: ", "Materyal uyguland\xC4\xB1: "},
    {AssetText::Entity, " entity)", " nesne)"},
    {AssetText::ImportError, "Import error: ", "\xC4\xB0\xC3\xA7" "e aktarma hatas\xC4\xB1: "},
    {AssetText::ImportedIntoProject, "Imported into project: ", "Projeye i\xC3\xA7" "e aktar\xC4\xB1ld\xC4\xB1: "},
    {AssetText::MaterialSaveFailed, "Material save failed: ", "Materyal kaydedilemedi: "},
    {AssetText::SavedMaterial, "Saved Material: ", "Materyal kaydedildi: "},
    {AssetText::PrefabSaveFailed, "Prefab save failed: ", "Prefab kaydedilemedi: "},
    {AssetText::PrefabSaved, "Prefab saved: ", "Prefab kaydedildi: "},
});

// Gives the extension in lower case with its dot, so "Ball.GLB" compares as ".glb". The characters
// pass as unsigned char because tolower is undefined for negative values.
std::string dropped_extension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Shared end of the glTF and OBJ imports: takes the loader's result as it is, empty with an error
// text or filled. It stores the asset, spawns an entity that refers to it by name, gives it a
// static box collider and selects it.
bool place_mesh(EditorState& state, std::optional<MeshAsset> mesh, const std::string& error, const RendererLink* renderer,
                const DVec3& base) {
    if (!mesh) {
        state.toast("3D import error: " + error);
        return false;
    }
    const SceneChangeScope change(state.document);
    // All that is needed later is read out here, because the insert below moves the mesh away and
    // leaves nothing to rely on in it.
    const bool textured = mesh->albedo_image || mesh->normal_image || mesh->orm_image || !mesh->texture_sets.empty();
    const std::size_t submeshes = mesh->submeshes.size();
    const std::string display = mesh->source_name.empty() ? mesh->name : mesh->source_name;
    const Aabb64 box = mesh->bounds;
    const MaterialPbr material = mesh->material;
    // The name that insert returns is the key for the device and for the entity's mesh reference;
    // the display name is just what the user sees. Using the display name as the key could point
    // the entity at another asset or at none.
    const std::string name = state.services.assets.insert(std::move(*mesh));
    // Drops what the device may hold under this name, so an asset imported again is not drawn from
    // old data.
    if (renderer != nullptr && renderer->device != nullptr) renderer->device->invalidate_mesh(name);
    const double height = box.max.y - box.min.y;
    Transform64 at;
    // Lifted by half its height, a mesh whose bounds are centred on its origin rests on the base
    // point: 3 units high at base 0 gives 1.5. Low meshes get at least 0.5, so one 0.2 high is
    // placed at 0.5, not 0.1.
    at.position = DVec3{base.x, base.y + std::max(height * 0.5, 0.5), base.z};
    MeshRef ref;
    ref.kind = MeshKind::Imported;
    ref.asset_id = name;
    const std::uint64_t id = state.document.scene.spawn_mesh(display, at, ref, material);
    if (Entity* e = state.document.scene.get(id)) {
        e->tag = "Imported";
        PhysicsBodyComponent body;
        body.kind = RigidBodyKind::Static;
        body.shape = ColliderKind::Box;
        // Half of the bounds on each axis, but at least 0.25, so a flat mesh still has a collider
        // with volume: a plane 4 by 0 by 4 gets 2, 0.25, 2.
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

/// The targets of a material change: the primary selection while nothing else is selected, else every
/// entity of the multi-selection that exists; the change is one change of the scene. The number of entities changed.
template <typename Change>
std::size_t change_selected_materials(EditorState& state, Change change) {
    // Counts entities really changed, not ids selected: with ids 4 and 9 selected and 9 no longer
    // in the scene, the result is 1. While the multi-selection holds anything, the primary
    // selection is not added to it, so no entity is changed twice on its account.
    std::size_t changed = 0;
    const SceneChangeScope scene_change(state.document);
    if (state.document.multi_selection.empty()) {
        if (state.document.selected_entity && state.document.scene.get(*state.document.selected_entity) != nullptr) {
            change(state.document.scene.get(*state.document.selected_entity)->material);
            changed = 1;
        }
    } else {
        for (std::uint64_t sel : state.document.multi_selection)
            if (Entity* e = state.document.scene.get(sel)) {
                change(e->material);
                ++changed;
            }
    }
    return changed;
}

/// The folder of the project root (its parent when the root is a file); empty without a project.
std::filesystem::path asset_project_folder(const EditorState& state) {
    // The error-code form does not throw. A root that cannot be examined counts as no regular file
    // and is returned as it stands, so callers that need a real folder must test for one.
    if (state.session.project_root.empty()) return {};
    std::error_code ec;
    return std::filesystem::is_regular_file(state.session.project_root, ec) ? state.session.project_root.parent_path()
                                                                      : state.session.project_root;
}

/// Where saved materials and prefabs go: the writable project's assets/<kind>, else the studio's folder.
std::filesystem::path saved_asset_folder(const EditorState& state, const StudioShell& shell, const char* project_kind,
                                         const char* studio_kind) {
    // A read-only source project is never written into; its saved assets go to the studio's
    // folder.
    if (!state.session.project_root.empty() && !shell.projects.index.summary.read_only_source) {
        const std::filesystem::path root = asset_project_folder(state);
        std::error_code ec;
        // The root itself must exist before a folder below it is named. Otherwise the caller's
        // create_directories would bring a vanished project folder back to life.
        if (std::filesystem::is_directory(root, ec)) return root / "assets" / project_kind;
    }
    return default_projects_dir() / studio_kind;
}

/// Largest material or prefab document read (far beyond any real one).
constexpr std::uintmax_t kMaxAssetDocumentBytes = 64ull << 20;

/// How a material or prefab document was read.
enum class DocumentRead : std::uint8_t { Read, CannotOpen, NotARegularFile, TooLarge };

/// The whole text of a document. A FIFO or device is never opened (it could block the studio or never
/// end), nor a file larger than the cap.
std::string read_document_text(const std::filesystem::path& path, DocumentRead* how) {
    // status follows symbolic links, so a link to a FIFO or device is judged by its target and
    // refused as well.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    *how = DocumentRead::CannotOpen;
    if (ec || !std::filesystem::exists(status)) return {};
    // A folder is reported like a file that cannot be opened; FIFOs, sockets and devices get their
    // own reason, which document_refusal puts into words.
    if (!std::filesystem::is_regular_file(status)) {
        *how = std::filesystem::is_directory(status) ? DocumentRead::CannotOpen : DocumentRead::NotARegularFile;
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Exactly 64 MiB (67,108,864 bytes) is still read; one byte more is refused. When the size
    // cannot be asked, the read goes on and opening the file decides.
    if (!ec && size > kMaxAssetDocumentBytes) {
        *how = DocumentRead::TooLarge;
        return {};
    }
    // Binary mode keeps the bytes as stored, with no line-ending translation before the parser
    // sees them.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return {};
    std::ostringstream text;
    text << in.rdbuf();
    *how = DocumentRead::Read;
    return text.str();
}

/// The reason a document was refused before it was parsed; empty when it was read or could not be opened.
std::string document_refusal(DocumentRead how, const std::filesystem::path& path) {
    if (how == DocumentRead::NotARegularFile) return "not a regular file: " + path.filename().string();
    if (how == DocumentRead::TooLarge) return "larger than 64 MiB: " + path.filename().string();
    return {};
}

// Reads and parses the prefab, stamps one instance, selects it and adds the prefab to the
// document's list. The list is touched after the parse has succeeded, so a bad file adds no entry.
bool stamp_prefab(EditorState& state, const std::filesystem::path& path, const DVec3& base) {
    // A file that cannot be opened reads as empty text, which the parser refuses.
    DocumentRead how = DocumentRead::Read;
    const std::string text = read_document_text(path, &how);
    std::string error = document_refusal(how, path);
    std::optional<PrefabAsset> prefab;
    // Parsing is skipped after a refusal, so the toast gives the refusal's reason and not a
    // parser's complaint about empty text.
    if (error.empty()) prefab = PrefabAsset::from_json(text, &error);
    if (!prefab) {
        state.toast("Prefab error: " + error);
        return false;
    }
    const SceneChangeScope change(state.document);
    // Placed one unit above the base point: a drop at height 0 stamps the prefab at 1.
    const std::uint64_t id = state.document.scene.stamp_prefab(*prefab, DVec3{base.x, base.y + 1.0, base.z});
    state.select_single(id);
    const Entity* e = state.document.scene.get(id);
    // Must follow the stamping, which reads the prefab that is moved away here.
    state.document.prefabs.push_back(std::move(*prefab));
    state.toast("Prefab stamped: " + (e != nullptr ? e->name : std::string()));
    return true;
}

}  // namespace

// Loads an image as a PBR texture set, registers it under a "custom:" id and makes it the current
// set. With apply it also becomes the texture of the selected entities' materials; without it the
// toast reports 0 entities.
bool load_custom_pbr_texture_file(EditorState& state, const std::filesystem::path& path, const RendererLink* renderer,
                                  bool apply) {
    std::string error;
    std::optional<PbrTextureSet> set = load_pbr_texture_image_file(path, 1.6f, 0.55f, 0.05f, &error);
    if (!set) {
        state.toast(std::string(kAssetTexts(AssetText::TextureLoadFailed, state.language)) + error);
        return false;
    }
    // The id comes from the file's stem alone, so brick.png and brick.jpg share one id and one
    // list entry, and materials that name the id follow whichever was uploaded last.
    const std::string id = "custom:" + sanitize_project_slug(path.stem().string(), "texture");
    // Without a device the upload is skipped, yet the id is still listed and applied to materials.
    if (renderer != nullptr && renderer->device != nullptr) renderer->device->upload_pbr_texture(id, *set);
    if (std::find(state.services.pbr_texture_ids.begin(), state.services.pbr_texture_ids.end(), id) == state.services.pbr_texture_ids.end())
        state.services.pbr_texture_ids.push_back(id);
    state.services.pbr_texture_set_name = id;
    std::size_t changed = 0;
    // Only the texture id is replaced; the material's other values stay as the user set them.
    if (apply) changed = change_selected_materials(state, [&](MaterialPbr& m) { m.texture_id = id; });
    char text[192];
    // The arguments must match the row's conversions: id, width, height, count. Text longer than
    // 191 characters is cut, never written past the buffer, which matters because the id grows
    // with the file name.
    std::snprintf(text, sizeof text,
                  kAssetTexts(AssetText::PbrTextureLoadedS, state.language).data(),
                  id.c_str(), set->width, set->height, changed);
    state.toast(text);
    return true;
}

// Routes one dropped path by what it is. The folder test comes before the extension test, so a
// folder named "pack.glb" opens as a workspace and is not handed to the mesh loader. True means
// the path was taken up; an unknown extension ends in a toast and false.
bool handle_dropped_file(EditorState& state, StudioShell& shell, const std::filesystem::path& path,
                         const RendererLink* renderer, std::optional<DVec3> drop_position) {
    std::error_code ec;
    // A folder or a scene replaces the scene being edited: behind the unsaved-changes guard.
    if (std::filesystem::is_directory(path, ec))
        return open_workspace_guarded(state, shell, path, true) != WorkspaceOpenResult::Failed;
    // Without a drop point, meshes and prefabs land at the point the camera looks at.
    const DVec3 base = drop_position ? *drop_position : state.viewport.camera.target;
    const std::string ext = dropped_extension(path);
    std::string error;
    if (ext == ".glb" || ext == ".gltf") {
        std::vector<std::string> warnings;
        auto mesh = load_gltf_file(path, &error, &warnings);
        // Warnings are logged before the result is tested, so they appear for a failed import too,
        // where they may help to explain it.
        for (const std::string& warning : warnings) state.log("3D import warning: " + warning);
        return place_mesh(state, std::move(mesh), error, renderer, base);
    }
    if (ext == ".obj") {
        auto mesh = load_obj_file(path, &error);
        return place_mesh(state, std::move(mesh), error, renderer, base);
    }
    if (ext == ".quorprefab") return stamp_prefab(state, path, base);
    if (ext == ".quorscene" || ext == ".quorproj")
        return open_scene_file_guarded(state, shell, path) != WorkspaceOpenResult::Failed;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp" || ext == ".tga")
        return load_custom_pbr_texture_file(state, path, renderer, true);
    if (ext == ".wav") {
        // A dropped sound is assigned when the selected entity already has an emitter. The test
        // stays here because the loader, once told to assign, adds an emitter where there is none.
        const bool assign = state.document.selected_entity && state.document.scene.get(*state.document.selected_entity) != nullptr &&
                            state.document.scene.get(*state.document.selected_entity)->audio_emitter.has_value();
        return load_custom_audio_clip_file(state, path, true, assign);
    }
    if (ext == ".quormat") return apply_material_asset_file(state, path);
    state.toast("Unsupported dropped file: " + path.filename().string());
    return false;
}

// Loads the clip under a "wav:" id built from the file's stem, then plays it and assigns it as the
// caller asks. The two wishes are independent, and a clip that fails to load does neither.
bool load_custom_audio_clip_file(EditorState& state, const std::filesystem::path& path, bool play, bool assign) {
    const auto texts = kAssetTexts.in(state.language);
    const std::string id = "wav:" + sanitize_project_slug(path.stem().string(), "clip");
    std::string error;
    if (!state.services.audio.load_audio_clip_file(id, path, &error)) {
        state.toast(std::string(texts(AssetText::AudioLoadError)) + error);
        return false;
    }
    // An audio service that is not ready skips the preview alone; the clip can still be assigned
    // below.
    if (play && state.services.audio.is_ready()) state.services.audio.play_clip(id, 0.85f);
    bool assigned = false;
    if (assign && state.document.selected_entity && state.document.scene.get(*state.document.selected_entity) != nullptr) {
        // Opened once a target is known to exist, so loading a clip without assigning it makes no
        // scene change.
        const SceneChangeScope change(state.document);
        Entity* e = state.document.scene.get(*state.document.selected_entity);
        // An existing emitter keeps its other settings and gets just a new clip.
        if (!e->audio_emitter) e->audio_emitter = AudioEmitterComponent{};
        e->audio_emitter->clip_id = id;
        assigned = true;
    }
    std::string text = std::string(texts(AssetText::LoadedWavClip)) + id;
    if (assigned) text += std::string(texts(AssetText::AssignedToAudioemitter));
    state.toast(std::move(text));
    return true;
}

// Replaces the materials of the selection with the one in the file. A file that cannot be opened
// has its own message; refused and unparsable files share the invalid one, followed by their
// reason.
bool apply_material_asset_file(EditorState& state, const std::filesystem::path& path) {
    const auto texts = kAssetTexts.in(state.language);
    DocumentRead how = DocumentRead::Read;
    const std::string text = read_document_text(path, &how);
    if (how == DocumentRead::CannotOpen) {
        state.toast(std::string(texts(AssetText::CannotOpenMaterial)) +
                    path.filename().string());
        return false;
    }
    std::string error = document_refusal(how, path);
    std::optional<MaterialAsset> asset;
    if (error.empty()) asset = MaterialAsset::from_json(text, &error);
    if (!asset) {
        state.toast(std::string(texts(AssetText::InvalidQuormat)) + error);
        return false;
    }
    // The whole material is copied, texture id included, unlike a texture load, which changes the
    // id alone.
    const std::size_t changed = change_selected_materials(state, [&](MaterialPbr& m) { m = asset->material; });
    state.toast(std::string(texts(AssetText::AppliedMaterial)) + asset->name + " (" +
                std::to_string(changed) + std::string(texts(AssetText::Entity)));
    return true;
}

// Copies a file into the project and then uses the copy, so the scene does not depend on the
// file's first place. Without a project there is nowhere to copy to, and the file is handled as a
// plain drop.
bool import_asset_file_to_project(EditorState& state, StudioShell& shell, const std::filesystem::path& path,
                                  const RendererLink* renderer) {
    const auto texts = kAssetTexts.in(state.language);
    const std::filesystem::path root = asset_project_folder(state);
    if (root.empty()) return handle_dropped_file(state, shell, path, renderer, std::nullopt);
    std::string relative, error;
    const std::optional<std::filesystem::path> copy = import_external_asset_into_project(root, path, &relative, &error);
    if (!copy) {
        state.toast(std::string(texts(AssetText::ImportError)) + error);
        return false;
    }
    // Inspected after the copy, so that the project index can take in the new file.
    shell.projects.index = jov::inspect_project_directory(state.session.project_root, 3000);
    // From here on the result is true whatever the loader answers, since the import itself, the
    // copy, has succeeded.
    switch (classify_disk_asset_extension(copy->extension().string())) {
        case DiskAssetKind::Scene:
        case DiskAssetKind::Mesh:
        case DiskAssetKind::Prefab: handle_dropped_file(state, shell, *copy, renderer, std::nullopt); break;
        case DiskAssetKind::Texture: load_custom_pbr_texture_file(state, *copy, renderer, true); break;
        case DiskAssetKind::Material: apply_material_asset_file(state, *copy); break;
        case DiskAssetKind::Audio:
            if (copy->extension() == ".wav") {
                const bool assign = state.document.selected_entity && state.document.scene.get(*state.document.selected_entity) != nullptr &&
                                    state.document.scene.get(*state.document.selected_entity)->audio_emitter.has_value();
                load_custom_audio_clip_file(state, *copy, true, assign);
                break;
            }
            // Audio that did not take the branch above is copied but not loaded, and gets the same
            // toast as other kinds without a loader here.
            [[fallthrough]];
        default:
            state.toast(std::string(texts(AssetText::ImportedIntoProject)) +
                        relative);
            break;
    }
    return true;
}

// Writes the primary selection's material to a file; a multi-selection is not looked at. False
// with no toast means nothing is selected, false with a toast that the write failed.
bool save_selected_material_asset(EditorState& state, const StudioShell& shell) {
    const Entity* e = state.document.selected_entity ? state.document.scene.get(*state.document.selected_entity) : nullptr;
    if (e == nullptr) return false;
    const auto texts = kAssetTexts.in(state.language);
    MaterialAsset asset;
    // The name inside the file has a suffix that the file name lacks: an entity "Crate" stores
    // "Crate Mat", while its file is named from "Crate" alone.
    asset.name = e->name + " Mat";
    asset.material = e->material;
    const std::filesystem::path folder = saved_asset_folder(state, shell, "materials", "Materials");
    std::error_code ec;
    // The error is not tested here: if the folder could not be made, the write below fails and its
    // toast tells the user.
    std::filesystem::create_directories(folder, ec);
    const std::string file_name = sanitize_project_slug(e->name, "material") + ".quormat";
    std::string error;
    if (!atomic_write_text(folder / file_name, asset.to_json_pretty(), &error)) {
        state.toast(std::string(texts(AssetText::MaterialSaveFailed)) + error);
        return false;
    }
    state.toast(std::string(texts(AssetText::SavedMaterial)) + file_name);
    return true;
}

bool save_selected_as_prefab(EditorState& state, const StudioShell& shell) {
    const Entity* e = state.document.selected_entity ? state.document.scene.get(*state.document.selected_entity) : nullptr;
    if (e == nullptr) return false;
    const auto texts = kAssetTexts.in(state.language);
    const std::string file_name = sanitize_project_slug(e->name, "prefab") + ".quorprefab";
    // The write below takes its text from the list's last entry, so nothing may be pushed between
    // the two or another prefab would be saved.
    state.document.prefabs.push_back(state.document.scene.make_prefab(e->id));
    const std::filesystem::path folder = saved_asset_folder(state, shell, "prefabs", "Prefabs");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    // A failed write is reported like a failed material save; the prefab stays in the list either way.
    if (!atomic_write_text(folder / file_name, state.document.prefabs.back().to_json_pretty(), &error)) {
        state.toast(std::string(texts(AssetText::PrefabSaveFailed)) + error);
        return false;
    }
    state.toast(std::string(texts(AssetText::PrefabSaved)) + file_name);
    return true;
}

// Acts on an entry chosen in the disk browser, using the file where it lies without copying it.
// Folders are entered, scenes go behind the unsaved-changes guard, and assets go to the loaders
// used for drops.
void open_disk_asset_entry(EditorState& state, StudioShell& shell, const RendererLink* renderer,
                           const DiskAssetEntry& entry) {
    switch (entry.kind) {
        case DiskAssetKind::Directory:
            // Set before the refresh, which has to list the folder just entered.
            shell.projects.workspace.browser_subfolder = entry.relative_path;
            refresh_project_scenes_and_browser(state, shell);
            return;
        case DiskAssetKind::Scene:
            request_guarded_action(state, shell, PendingDirtyAction::OpenProjectFile, entry.absolute_path.string(),
                                   ProjectTemplate::OpenWorldCity);
            return;
        case DiskAssetKind::Mesh:
        case DiskAssetKind::Prefab: handle_dropped_file(state, shell, entry.absolute_path, renderer, std::nullopt); return;
        case DiskAssetKind::Texture: load_custom_pbr_texture_file(state, entry.absolute_path, renderer, true); return;
        // Opening a sound here just loads and plays it; the selected entity's emitter is left
        // alone, unlike with a drop.
        case DiskAssetKind::Audio: load_custom_audio_clip_file(state, entry.absolute_path, true, false); return;
        case DiskAssetKind::Shader:
        case DiskAssetKind::Code:
            // The code tab is asked for once the file has really been selected; otherwise the user
            // stays where they are.
            if (select_project_file(state, shell, entry.relative_path)) state.dock.requested_tool_tab = "project_code";
            return;
        case DiskAssetKind::Material: apply_material_asset_file(state, entry.absolute_path); return;
        // A kind with no action of its own reports its project path and size.
        default: state.toast(entry.relative_path + " (" + format_bytes_short(entry.size_bytes) + ")"); return;
    }
}

}  // namespace quor::editor
