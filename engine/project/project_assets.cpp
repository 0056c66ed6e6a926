/*
 * Lists, classifies, creates and imports the files of a project folder. The functions keep no
 * state between calls; what they share is the kKinds table, which maps extensions to kinds and
 * kinds to badges and import folders. New scenes and imports follow one path: a slug is made from
 * the given name, a free numbered file name is found, and the content is written atomically.
 * Creating a scene also updates the manifest, when one can be loaded. Listings and new sub-folders
 * first resolve the caller's relative path against the project root and stop if that fails.
 */
#include "engine/project/project_assets.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "engine/core/atomic_file.h"
#include "engine/core/text_util.h"
#include "engine/project/project_manifest.h"
#include "engine/project/project_paths.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

// Extensions are lower-case without a dot. Unused slots of the fixed array stay empty, so a search
// has to skip empty entries.
struct KindRow {
    DiskAssetKind kind;
    std::string_view badge;
    std::string_view import_folder;
    std::array<std::string_view, 13> extensions;
};

// Rows must stay in the order of the enum values, because badges and import folders are looked up
// by index: Texture is 3 and has to be the fourth row. The Code row fills all 13 extension slots,
// so one more needs a larger array.
constexpr std::array<KindRow, 10> kKinds = {{
    {DiskAssetKind::Directory, "DIR", "", {}},
    {DiskAssetKind::Scene, "SCENE", "scenes", {"quorscene", "quorproj"}},
    {DiskAssetKind::Mesh, "3D", "assets/meshes", {"glb", "gltf", "obj"}},
    {DiskAssetKind::Texture, "TEX", "assets/textures", {"png", "jpg", "jpeg", "webp", "bmp", "tga"}},
    {DiskAssetKind::Audio, "AUDIO", "assets/audio", {"wav", "ogg", "mp3", "flac"}},
    {DiskAssetKind::Prefab, "PREFAB", "assets/prefabs", {"quorprefab"}},
    {DiskAssetKind::Shader, "SHADER", "shaders", {"wgsl", "glsl", "vert", "frag"}},
    {DiskAssetKind::Code, "CODE", "scripts",
     {"ts", "tsx", "js", "mjs", "cpp", "hpp", "h", "c", "lua", "json", "php", "html", "css"}},
    {DiskAssetKind::Material, "MAT", "assets/materials", {"quormat"}},
    {DiskAssetKind::Other, "FILE", "assets", {}},
}};

// Compared with exact case and applied to folders alone: "build" is left out of a listing, while a
// folder "Build" or a file named "build" is shown.
constexpr std::array<std::string_view, 6> kSkippedFolders = {"dist", "build", "vendor", "build-web", "third_party",
                                                             "node_modules"};

std::string to_lower_copy(std::string_view s) { return detail::ascii_lower(s); }

std::string generic_relative(const fs::path& p) { return p.generic_string(); }

// Only the last extension counts, so "project.quorproj.json" has the extension ".json" and is not
// taken for a scene.
bool is_scene_file_name(const fs::path& p) {
    const std::string ext = to_lower_copy(p.extension().string());
    return ext == ".quorscene" || ext == ".quorproj";
}

}  // namespace

std::vector<std::string> list_project_scenes(const fs::path& project_root) {
    std::error_code ec;
    if (project_root.empty() || !fs::is_directory(project_root, ec)) return {};
    // The set gives both the byte order and the removal of duplicates. Capitals sort before small
    // letters, so "Main.quorscene" in the root comes ahead of "scenes/A.quorscene".
    std::set<std::string> found;
    const std::pair<fs::path, std::string> passes[] = {{project_root / "scenes", "scenes/"}, {project_root, ""}};
    for (const auto& [folder, prefix] : passes) {
        std::error_code dir_ec;
        if (!fs::is_directory(folder, dir_ec)) continue;
        fs::directory_iterator it(folder, dir_ec), end;
        // The error_code form of increment does not throw; a read error ends this pass and keeps
        // the names found so far.
        for (; !dir_ec && it != end; it.increment(dir_ec)) {
            std::error_code st_ec;
            if (!it->is_regular_file(st_ec)) continue;
            if (!is_scene_file_name(it->path())) continue;
            found.insert(prefix + it->path().filename().string());
        }
    }
    return {found.begin(), found.end()};
}

std::optional<fs::path> create_project_scene(const fs::path& project_root, std::string_view scene_name,
                                             std::string_view scene_text, std::string* out_relative_path,
                                             std::string* error) {
    if (project_root.empty()) {
        if (error) *error = "Project root is empty";
        return std::nullopt;
    }
    const std::string slug = sanitize_project_slug(scene_name, "NewScene");
    const fs::path scenes = project_root / "scenes";
    std::error_code ec;
    fs::create_directories(scenes, ec);
    if (ec) {
        if (error) *error = "Failed to create scenes/ directory: " + ec.message();
        return std::nullopt;
    }
    // The name is picked among those free on disk, so an earlier scene with the same slug is kept
    // and the new one gets a number.
    const std::optional<fs::path> candidate = detail::unique_numbered_path(scenes, slug, ".quorscene");
    if (!candidate) {
        if (error) *error = "No free file name for " + slug;
        return std::nullopt;
    }
    if (!atomic_write_text(*candidate, scene_text, error)) return std::nullopt;
    const std::string relative = "scenes/" + candidate->filename().string();
    // Without a loadable manifest the scene file is still created and returned; no manifest is
    // made for it.
    if (std::optional<StudioProjectManifest> m = load_studio_project_manifest(project_root)) {
        // The name can be listed already although it was free on disk, for instance when the scene
        // file was deleted but its entry stayed.
        if (std::find(m->scenes.begin(), m->scenes.end(), relative) == m->scenes.end()) m->scenes.push_back(relative);
        m->active_scene = relative;
        save_studio_project_manifest(project_root, *m);
    }
    if (out_relative_path) *out_relative_path = relative;
    return candidate;
}

DiskAssetKind classify_disk_asset_extension(std::string_view extension) {
    std::string ext = to_lower_copy(extension);
    // Only one dot is removed: ".PNG" becomes "png" and gives Texture, while "..png" becomes
    // ".png" and falls through to Other.
    if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    if (ext.empty()) return DiskAssetKind::Other;
    for (const KindRow& row : kKinds)
        for (std::string_view e : row.extensions)
            if (!e.empty() && e == ext) return row.kind;
    return DiskAssetKind::Other;
}

// The cast value is the row index, and the bounds check covers numbers outside the enum. The
// returned view points into the constant table and stays valid for the whole run.
std::string_view disk_asset_kind_badge(DiskAssetKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < kKinds.size() ? kKinds[i].badge : std::string_view("FILE");
}

std::string_view disk_asset_import_folder(DiskAssetKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < kKinds.size() ? kKinds[i].import_folder : std::string_view("assets");
}

std::vector<DiskAssetEntry> scan_project_assets_dir(const fs::path& project_root, std::string_view relative_dir,
                                                    std::string* error) {
    const std::optional<fs::path> folder = detail::resolve_contained_subpath(project_root, relative_dir);
    if (!folder) {
        if (error) *error = "Invalid or outside-project directory path";
        return {};
    }
    std::error_code ec;
    const fs::path canon_root = fs::weakly_canonical(project_root, ec);
    if (ec || !fs::is_directory(*folder, ec)) {
        if (error) *error = "Target directory does not exist";
        return {};
    }
    std::vector<DiskAssetEntry> entries;
    fs::directory_iterator it(*folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        DiskAssetEntry entry;
        entry.file_name = name;
        entry.absolute_path = *folder / name;
        std::error_code st_ec;
        // status follows links, so a link to a folder is listed as a folder. A broken link, a
        // socket or a FIFO is neither type and is skipped.
        const fs::file_status st = fs::status(it->path(), st_ec);
        if (st.type() == fs::file_type::directory) {
            if (name.empty() || name.front() == '.' ||
                std::find(kSkippedFolders.begin(), kSkippedFolders.end(), name) != kSkippedFolders.end())
                continue;
            entry.kind = DiskAssetKind::Directory;
            entry.size_bytes = 0;
        } else if (st.type() == fs::file_type::regular) {
            if (name.front() == '.') continue;
            entry.kind = classify_disk_asset_extension(it->path().extension().string());
            std::error_code size_ec;
            const std::uintmax_t size = fs::file_size(it->path(), size_ec);
            // The maximum value marks a size that could not be read, which keeps it apart from an
            // empty file with size 0.
            entry.size_bytes = size_ec ? UINT64_MAX : static_cast<std::uint64_t>(size);
        } else {
            continue;
        }
        std::error_code rel_ec;
        const fs::path rel = fs::relative(entry.absolute_path, canon_root, rel_ec);
        // An empty result means that no relative form exists, so the entry is dropped rather than
        // listed without a path.
        if (rel_ec || rel.empty()) continue;
        entry.relative_path = generic_relative(rel);
        entries.push_back(std::move(entry));
    }
    // Folders come first and case is ignored: folder "Zed" with files "b.png" and "A.png" gives
    // Zed, A.png, b.png. Names that differ only in case keep the order the directory returned them
    // in.
    std::stable_sort(entries.begin(), entries.end(), [](const DiskAssetEntry& a, const DiskAssetEntry& b) {
        const bool ad = a.kind == DiskAssetKind::Directory, bd = b.kind == DiskAssetKind::Directory;
        if (ad != bd) return ad;
        return to_lower_copy(a.file_name) < to_lower_copy(b.file_name);
    });
    return entries;
}

bool create_project_subfolder(const fs::path& project_root, std::string_view parent_relative,
                              std::string_view folder_name, std::string* error) {
    const std::optional<fs::path> parent = detail::resolve_contained_subpath(project_root, parent_relative);
    if (!parent) {
        if (error) *error = "Parent path outside project";
        return false;
    }
    // The empty fallback makes a name without usable characters, such as "...", an error instead
    // of a default folder. Separators are dropped by the slug, so "a/b" becomes "ab" and exactly
    // one level is added.
    const std::string name = sanitize_project_slug(folder_name, "");
    if (name.empty()) {
        if (error) *error = "Folder name is empty";
        return false;
    }
    const fs::path target = *parent / name;
    if (!detail::is_path_contained(project_root, target)) {
        if (error) *error = "Target path escapes project root";
        return false;
    }
    std::error_code ec;
    // A folder that already exists is not an error here, so repeating the call succeeds.
    fs::create_directories(target, ec);
    if (ec) {
        if (error) *error = ec.message();
        return false;
    }
    return true;
}

std::optional<fs::path> import_external_asset_into_project(const fs::path& project_root, const fs::path& source_file,
                                                           std::string* out_relative_path, std::string* error) {
    std::error_code ec;
    if (project_root.empty() || !fs::is_directory(project_root, ec)) {
        if (error) *error = "Project root does not exist";
        return std::nullopt;
    }
    if (source_file.empty() || !fs::is_regular_file(source_file, ec)) {
        if (error) *error = "Source asset file does not exist";
        return std::nullopt;
    }
    // The extension alone selects the destination; the content is not looked at, and an unknown
    // extension goes to "assets".
    const DiskAssetKind kind = classify_disk_asset_extension(source_file.extension().string());
    const fs::path dest_folder = project_root / disk_asset_import_folder(kind);
    fs::create_directories(dest_folder, ec);
    if (ec) {
        if (error) *error = "Failed to create destination folder: " + ec.message();
        return std::nullopt;
    }
    if (!detail::is_path_contained(project_root, dest_folder)) {
        if (error) *error = "Failed to create destination folder: outside the project";
        return std::nullopt;
    }
    // stem removes only the last extension: "rock.v2.PNG" gives the base "rock_v2" and the
    // extension ".png", so the copy starts from assets/textures/rock_v2.png.
    const std::string base = sanitize_project_slug(source_file.stem().string(), "asset");
    const std::string ext = to_lower_copy(source_file.extension().string());
    const std::optional<fs::path> candidate = detail::unique_numbered_path(dest_folder, base, ext);
    if (!candidate) {
        if (error) *error = "No free file name for " + base;
        return std::nullopt;
    }
    std::ifstream in(source_file, std::ios::binary);
    if (!in) {
        if (error) *error = "Cannot read source file";
        return std::nullopt;
    }
    // The whole file is held in memory before writing. The extra parentheses keep the line from
    // being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!atomic_write_file(*candidate, bytes, error)) return std::nullopt;
    // If no relative path can be computed, the caller's string is left unchanged and the import
    // still counts as successful.
    if (out_relative_path) {
        std::error_code rel_ec;
        const fs::path canon_root = fs::weakly_canonical(project_root, rel_ec);
        if (!rel_ec) {
            const fs::path rel = fs::relative(*candidate, canon_root, rel_ec);
            if (!rel_ec) *out_relative_path = rel.generic_string();
        }
    }
    return candidate;
}

}  // namespace quor
