/*
 * Fills one QuorVfs entry by entry in memory, then turns it into the archive image; nothing is
 * written to disk here. The project's asset files go in before the manifest, because the
 * manifest's text takes the number that was packed. A refused scene, script, sound or manifest
 * ends the packing with no archive, while an asset file that is unfit, unreadable or refused is
 * left out and not counted.
 */
#include "engine/project/export_archive.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/audio/sfx.h"
#include "engine/core/archive.h"
#include "engine/core/paths.h"
#include "engine/project/export_files.h"
#include "engine/project/export_manifest.h"
#include "engine/project/export_request.h"
#include "engine/project/project_paths.h"
#include "engine/scene/scene.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

// Searched in this order against one shared limit: 250 textures leave room for 6 files from the
// later folders.
constexpr const char* kAssetFolders[] = {"assets/textures", "assets/audio", "assets/materials", "assets/meshes",
                                         "assets/prefabs"};

/// Packs up to 256 project asset files that resolve inside the project root; returns the number packed.
std::uint64_t pack_project_assets(const fs::path& project_root, QuorVfs& vfs) {
    std::error_code ec;
    if (project_root.empty() || !fs::is_directory(project_root, ec)) return 0;
    // Links in the root are resolved once, so the paths walked below start with the same root that
    // the containment check and the relative names use.
    const fs::path root = fs::weakly_canonical(project_root, ec);
    if (ec) return 0;
    std::uint64_t packed = 0;
    for (const char* folder : kAssetFolders) {
        const fs::path dir = root / folder;
        std::error_code dir_ec;
        if (!fs::is_directory(dir, dir_ec)) continue;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, dir_ec), end;
        // An error while walking ends this folder only; the next one is still searched, and what
        // was packed stays.
        for (; !dir_ec && it != end; it.increment(dir_ec)) {
            if (packed >= kExportMaxAssetFiles) return packed;
            std::error_code st_ec;
            if (!it->is_regular_file(st_ec) || st_ec) continue;
            const std::uintmax_t size = it->file_size(st_ec);
            // An empty file is skipped; one of exactly 16777216 bytes is still packed.
            if (st_ec || size == 0 || size > kExportMaxAssetBytes) continue;
            // A link that leads out of the project is never packed.
            if (!detail::is_path_contained(root, it->path())) continue;
            std::error_code rel_ec;
            // Worked out from the path text alone, so a link inside the project is packed under
            // its own name, not its target's.
            const fs::path rel = it->path().lexically_relative(root);
            if (rel.empty()) continue;
            const std::optional<std::string> name = sanitize_vfs_path(rel.generic_string());
            if (!name) continue;
            // Bounded again as it is read: a file that grew since it was measured is skipped too.
            std::optional<std::vector<std::uint8_t>> bytes = read_file_bytes(it->path(), kExportMaxAssetBytes);
            if (!bytes) continue;
            if (vfs.insert(*name, std::move(*bytes))) ++packed;
        }
        if (packed >= kExportMaxAssetFiles) return packed;
    }
    return packed;
}

bool insert_or_fail(QuorVfs& vfs, std::string_view path, std::vector<std::uint8_t> bytes, std::string* error) {
    return vfs.insert(path, std::move(bytes), error);
}

// An iterator does not convert to a byte, so the braces pick the range constructor: "ab" gives two
// bytes, with no terminator.
std::vector<std::uint8_t> text_bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

std::optional<ExportArchive> pack_export_archive(const ExportRequest& request, const Scene& scene, double chunk_size_m,
                                                 std::string* error) {
    QuorVfs vfs;
    if (!insert_or_fail(vfs, "scenes/main.quorscene", text_bytes(scene.to_json_pretty()), error)) return std::nullopt;
    if (!request.blueprint_json.empty() &&
        !insert_or_fail(vfs, "scripts/main.quorbp", text_bytes(request.blueprint_json), error))
        return std::nullopt;
    ExportArchive archive;
    archive.custom_assets = pack_project_assets(request.project_root, vfs);
    for (auto& [path, bytes] : build_default_sfx_bank())
        if (!insert_or_fail(vfs, path, std::move(bytes), error)) return std::nullopt;
    archive.manifest = make_export_manifest(request, scene, chunk_size_m, archive.custom_assets);
    if (!insert_or_fail(vfs, "manifest.json", text_bytes(archive.manifest), error)) return std::nullopt;
    archive.image = vfs.write_quorpak();
    // Counted after the manifest went in, so it is included.
    archive.entries = vfs.entry_count();
    return archive;
}

}  // namespace quor
