#include "engine/project/export.h"

#include <algorithm>
#include <cerrno>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/sfx.h"
#include "engine/core/archive.h"
#include "engine/core/atomic_file.h"
#include "engine/core/crc32.h"
#include "engine/core/failure.h"
#include "engine/core/paths.h"
#include "engine/core/text_util.h"
#include "engine/project/export_manifest.h"
#include "engine/project/export_texts.h"
#include "engine/project/project_paths.h"
#include "engine/scene/scene.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAssetFolders[] = {"assets/textures", "assets/audio", "assets/materials", "assets/meshes",
                                         "assets/prefabs"};

/// The whole of the regular file at `path` into `bytes`; 0, else the system's error (EISDIR for a folder, ENOENT
/// for nothing there or a link that leads nowhere). A device or a pipe is never read (ENODEV): it may never end.
int read_whole_file(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return errno;
    int err = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0) err = errno;
    else if (S_ISDIR(st.st_mode)) err = EISDIR;
    else if (!S_ISREG(st.st_mode)) err = ENODEV;
    if (err == 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[65536];
    while (err == 0) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return err;
}

std::optional<std::vector<std::uint8_t>> read_file_bytes(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    if (read_whole_file(path, bytes) != 0) return std::nullopt;
    return bytes;
}

/// What an export changes in its folder, so that a failed export leaves the folder as it was: the folders it made,
/// the files it wrote where there were none, and the entries it replaced, each kept under a name of its own beside
/// it ("<name>.kept-<n>", a hard link, else a copy) until the export ends. Dropped unfinished (the export failed),
/// it puts everything back and leaves no kept name behind.
class ExportJournal {
public:
    ExportJournal() = default;
    ExportJournal(const ExportJournal&) = delete;
    ExportJournal& operator=(const ExportJournal&) = delete;
    ~ExportJournal() {
        if (!finished_) roll_back();
    }

    /// Creates `dir` with its parents, noting the folders that were missing.
    void create_folders(const fs::path& dir, std::error_code& ec) {
        std::vector<fs::path> missing;
        for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
            std::error_code st_ec;
            if (fs::exists(fs::symlink_status(p, st_ec)) || p == p.parent_path()) break;
            missing.push_back(p);
        }
        fs::create_directories(dir, ec);
        // Outermost first, so that rolling back in reverse removes the innermost first.
        for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
            std::error_code st_ec;
            if (fs::is_directory(fs::symlink_status(*it, st_ec))) changes_.push_back({*it, {}, true});
        }
    }

    /// `atomic_write_file` of `bytes` to `target`, kept first.
    bool write(const fs::path& target, std::span<const std::uint8_t> bytes, std::string* error) {
        if (const int err = before_write(target); err != 0) {
            if (error)
                *error = "Failed to keep " + detail::echoed_value(target.string(), detail::kNoQuote) +
                         " to put back should the export fail: " + std::error_code(err, std::generic_category()).message();
            return false;
        }
        if (!atomic_write_file(target, bytes, error)) return false;
        for (Change& c : changes_)
            if (c.target == target) c.replaced = true;
        return true;
    }
    bool write_text(const fs::path& target, std::string_view text, std::string* error) {
        return write(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
    }

    /// The export succeeded: what was kept goes, with the kept names an export that ended before it could put
    /// them back left beside the same files.
    void finish() {
        finished_ = true;
        std::vector<fs::path> folders;
        for (const Change& c : changes_) {
            std::error_code ec;
            if (!c.kept.empty()) fs::remove(c.kept, ec);
            if (!c.folder && std::find(folders.begin(), folders.end(), c.target.parent_path()) == folders.end())
                folders.push_back(c.target.parent_path());
        }
        for (const fs::path& folder : folders) remove_left_kept_names(folder);
        changes_.clear();
    }

private:
    /// Called before `target` is written: keeps what is there, or notes that nothing was. The system's error when
    /// what is there cannot be kept (it is then left alone and not written), else 0.
    int before_write(const fs::path& target) {
        if (finished_) return 0;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(target, ec);
        if (!fs::exists(st)) {
            changes_.push_back({target, {}, false});
            return 0;
        }
        // A folder is never replaced by a file: the write fails and the folder stays.
        if (fs::is_directory(st)) return 0;
        int err = EEXIST;
        for (int n = 0; n < kKeptNames && err == EEXIST; ++n) {
            fs::path kept = kept_name(target, n);
            std::error_code keep_ec;
            fs::create_hard_link(target, kept, keep_ec);
            // Where the file system has no hard links (or refuses one to this file), a copy keeps the bytes
            // and the permissions.
            if (keep_ec && keep_ec != std::errc::file_exists) {
                keep_ec.clear();
                if (fs::is_symlink(st)) fs::copy_symlink(target, kept, keep_ec);
                else if (fs::is_regular_file(st)) fs::copy_file(target, kept, fs::copy_options::none, keep_ec);
                else keep_ec = std::make_error_code(std::errc::operation_not_permitted);
                // A copy cut short goes again; a name already taken is someone else's.
                std::error_code rm_ec;
                if (keep_ec && keep_ec != std::errc::file_exists) fs::remove(kept, rm_ec);
            }
            err = keep_ec ? keep_ec.value() : 0;
            if (!keep_ec) changes_.push_back({target, std::move(kept), false});
        }
        return err;
    }

    static constexpr int kKeptNames = 100;
    static fs::path kept_name(const fs::path& target, int n) {
        fs::path kept = target;
        kept += ".kept-" + std::to_string(n);
        return kept;
    }
    /// Removes, in `folder`, the kept names of the files this export wrote there that are still left.
    void remove_left_kept_names(const fs::path& folder) const {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            const std::size_t mark = name.rfind(".kept-");
            if (mark == std::string::npos || mark + 6 == name.size() ||
                name.find_first_not_of("0123456789", mark + 6) != std::string::npos)
                continue;
            const fs::path target = folder / name.substr(0, mark);
            const bool ours = std::any_of(changes_.begin(), changes_.end(),
                                          [&](const Change& c) { return !c.folder && c.target == target; });
            std::error_code st_ec;
            if (ours && !fs::is_directory(it->symlink_status(st_ec))) fs::remove(it->path(), st_ec);
        }
    }

    struct Change {
        fs::path target;
        fs::path kept;  // empty: nothing was there
        bool folder = false;
        bool replaced = false;  // the export's own file now stands at `target`
    };

    void roll_back() {
        for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) {
            std::error_code ec;
            if (!it->kept.empty()) {
                // Replaced, the kept entry goes back in one rename. Never replaced, the earlier entry still
                // stands and its kept name (a second link of one file, which a rename would leave, or a copy) goes.
                if (it->replaced) fs::rename(it->kept, it->target, ec);
                else fs::remove(it->kept, ec);
            } else if (it->folder) {
                fs::remove(it->target, ec);  // only while empty: what another writer put there stays
            } else if (!fs::is_directory(fs::symlink_status(it->target, ec))) {
                fs::remove(it->target, ec);
            }
        }
        changes_.clear();
    }

    std::vector<Change> changes_;
    bool finished_ = false;
};

/// Copies a file through the atomic writer (never writing through a link at the target); true on success.
bool copy_file_safely(const fs::path& from, const fs::path& to) {
    std::optional<std::vector<std::uint8_t>> bytes = read_file_bytes(from);
    return bytes && atomic_write_file(to, *bytes);
}

/// Copies a file of the package (a shader, a web core file) through `journal`, appending the copy to the report's
/// files. Nothing is copied when nothing is at `from` (or a link there leads nowhere); false, with the line in
/// `error`, when what is there cannot be read or written.
bool copy_into_package(ExportJournal& journal, const fs::path& from, const fs::path& to, ExportReport& report,
                       std::string* error) {
    std::vector<std::uint8_t> bytes;
    if (const int err = read_whole_file(from, bytes); err != 0) {
        if (err == ENOENT || err == ENOTDIR) return true;
        return fail_false(error, "Failed to read " + detail::echoed_value(from.string(), detail::kNoQuote) + ": " +
                                     std::error_code(err, std::generic_category()).message());
    }
    if (!journal.write(to, bytes, error)) return false;
    report.written_files.push_back(to);
    return true;
}

void add_execute_permission(const fs::path& path) {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
}

bool regular_file_exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

/// Packs up to 256 project asset files that resolve inside the project root; returns the number packed.
std::uint64_t pack_project_assets(const fs::path& project_root, QuorVfs& vfs) {
    std::error_code ec;
    if (project_root.empty() || !fs::is_directory(project_root, ec)) return 0;
    const fs::path root = fs::weakly_canonical(project_root, ec);
    if (ec) return 0;
    std::uint64_t packed = 0;
    for (const char* folder : kAssetFolders) {
        const fs::path dir = root / folder;
        std::error_code dir_ec;
        if (!fs::is_directory(dir, dir_ec)) continue;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, dir_ec), end;
        for (; !dir_ec && it != end; it.increment(dir_ec)) {
            if (packed >= kExportMaxAssetFiles) return packed;
            std::error_code st_ec;
            if (!it->is_regular_file(st_ec) || st_ec) continue;
            const std::uintmax_t size = it->file_size(st_ec);
            if (st_ec || size == 0 || size > kExportMaxAssetBytes) continue;
            // A link that leads out of the project is never packed.
            if (!detail::is_path_contained(root, it->path())) continue;
            std::error_code rel_ec;
            const fs::path rel = it->path().lexically_relative(root);
            if (rel.empty()) continue;
            const std::optional<std::string> name = sanitize_vfs_path(rel.generic_string());
            if (!name) continue;
            std::optional<std::vector<std::uint8_t>> bytes = read_file_bytes(it->path());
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

std::vector<std::uint8_t> text_bytes(std::string_view text) { return {text.begin(), text.end()}; }

void build_app_bundle(const ExportRequest& request, const std::string& slug, ExportReport& report) {
    std::string bundle_name = request.project_name.empty() ? slug : request.project_name;
    for (char& c : bundle_name)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    const fs::path bundle = request.output_dir / (bundle_name + ".app");
    const fs::path contents = bundle / "Contents";
    std::error_code ec;
    fs::create_directories(contents / "MacOS", ec);
    if (!ec) fs::create_directories(contents / "Resources" / "assets", ec);
    if (!ec) fs::create_directories(contents / "Resources" / "shaders", ec);
    if (ec) return;
    if (copy_file_safely(request.runtime_binary, contents / "MacOS" / "quor-runtime"))
        add_execute_permission(contents / "MacOS" / "quor-runtime");
    copy_file_safely(report.archive_path, contents / "Resources" / "assets" / "game.quorpak");
    std::error_code shader_ec;
    if (!request.shader_dir.empty() && fs::exists(request.shader_dir, shader_ec)) {
        for (std::string_view name : kExportShaderNames)
            if (regular_file_exists(request.shader_dir / name))
                copy_file_safely(request.shader_dir / name, contents / "Resources" / "shaders" / name);
    }
    if (atomic_write_text(contents / "MacOS" / slug, make_app_bundle_launcher()))
        add_execute_permission(contents / "MacOS" / slug);
    atomic_write_text(contents / "Info.plist",
                      make_app_bundle_plist(bundle_name, request.bundle_id, request.version, slug));
    report.app_bundle_path = bundle;
    report.written_files.push_back(bundle);
}

}  // namespace

std::optional<TargetPlatform> earlier_export_platform(const fs::path& output_dir) {
    const fs::path manifest = output_dir / "manifest.json";
    if (!regular_file_exists(manifest)) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> bytes = read_file_bytes(manifest);
    if (!bytes) return std::nullopt;
    return export_manifest_platform({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

std::vector<std::string_view> export_platform_files(TargetPlatform p) {
    if (p == TargetPlatform::WebWasm) return {"index.html", "quor_web_core.wasm", "quor_web_core.js"};
    if (platform_category(p) == PlatformCategory::Console) return {"CONSOLE_CERTIFICATION_GUIDE.md", "include"};
    if (p == TargetPlatform::AndroidArm64) return {"build.gradle.kts"};
    if (p == TargetPlatform::IosArm64) return {"Info.plist"};
    return {"run-game.sh"};
}

std::vector<std::string> remove_stale_export_files(TargetPlatform earlier, const ExportReport& report) {
    std::vector<std::string> removed;
    const std::vector<std::string_view> current = export_platform_files(report.platform);
    for (const std::string_view name : export_platform_files(earlier)) {
        const fs::path path = report.output_dir / name;
        bool written = false;
        for (const fs::path& w : report.written_files) written = written || w == path;
        // A folder this export makes too (a console's include folder) is its own again.
        for (const std::string_view own : current) written = written || (own == name && name == "include");
        if (written) continue;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(path, ec);
        if (ec || !fs::exists(st)) continue;
        // The console's include folder is the export's only while it is empty.
        if (fs::is_directory(st) ? fs::is_empty(path, ec) && !ec && fs::remove(path, ec)
                                 : fs::is_regular_file(st) && fs::remove(path, ec))
            removed.emplace_back(name);
    }
    return removed;
}

std::string export_slugify(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (detail::ascii_alpha(c) || detail::ascii_digit(c)) out.push_back(detail::ascii_lower(c));
        else if (c == ' ' || c == '-' || c == '_') out.push_back('-');
    }
    return out.empty() ? std::string("quorgame") : out;
}

bool is_valid_bundle_identifier(std::string_view id) {
    std::size_t parts = 0;
    std::size_t i = 0;
    while (true) {
        if (i >= id.size() || !detail::ascii_alpha(id[i])) return false;
        ++i;
        while (i < id.size() && (detail::ascii_alpha(id[i]) || detail::ascii_digit(id[i]) || id[i] == '_')) ++i;
        ++parts;
        if (i == id.size()) return parts >= 2;
        if (id[i] != '.') return false;
        ++i;
    }
}

std::optional<ExportReport> export_project(const ExportRequest& request, const Scene& scene, double chunk_size_m,
                                           std::string* error) {
    // The identifier goes into build scripts and property lists: refuse anything but the plain form.
    if (!is_valid_bundle_identifier(request.bundle_id)) return fail(error, "Invalid bundle identifier");

    // Until the export succeeds, everything it writes can be taken back: a failed export leaves the folder as it was.
    ExportJournal journal;

    std::error_code ec;
    journal.create_folders(request.output_dir / "assets", ec);
    if (!ec) journal.create_folders(request.output_dir / "shaders", ec);
    if (ec) return fail(error, "Failed to create export directory: " + ec.message());

    QuorVfs vfs;
    if (!insert_or_fail(vfs, "scenes/main.quorscene", text_bytes(scene.to_json_pretty()), error)) return std::nullopt;
    if (!request.blueprint_json.empty() &&
        !insert_or_fail(vfs, "scripts/main.quorbp", text_bytes(request.blueprint_json), error))
        return std::nullopt;
    const std::uint64_t custom_assets = pack_project_assets(request.project_root, vfs);
    for (auto& [path, bytes] : build_default_sfx_bank())
        if (!insert_or_fail(vfs, path, std::move(bytes), error)) return std::nullopt;
    const std::string manifest = make_export_manifest(request, scene, chunk_size_m, custom_assets);
    if (!insert_or_fail(vfs, "manifest.json", text_bytes(manifest), error)) return std::nullopt;

    ExportReport report;
    report.platform = request.platform;
    report.output_dir = request.output_dir;
    report.archive_path = request.output_dir / "assets" / "game.quorpak";
    {
        const std::vector<std::uint8_t> image = vfs.write_quorpak();
        if (!journal.write(report.archive_path, image, error)) return std::nullopt;
        report.archive_bytes = image.size();
        report.archive_crc32 = crc32_ieee(image);
    }
    report.archive_entries = vfs.entry_count();
    report.custom_assets = custom_assets;
    report.requires_vendor_sdk = platform_requires_vendor_sdk(request.platform);
    report.written_files.push_back(report.archive_path);

    const fs::path manifest_path = request.output_dir / "manifest.json";
    if (!journal.write_text(manifest_path, manifest, error)) return std::nullopt;
    report.written_files.push_back(manifest_path);

    // A shader that is there and cannot be copied fails the export: the package would start without it.
    std::error_code shader_ec;
    if (!request.shader_dir.empty() && fs::exists(request.shader_dir, shader_ec)) {
        for (std::string_view name : kExportShaderNames) {
            if (!copy_into_package(journal, request.shader_dir / name, request.output_dir / "shaders" / name, report,
                                   error))
                return std::nullopt;
        }
    }

    const std::string slug = export_slugify(request.project_name);
    const TargetPlatform p = request.platform;
    auto write_main = [&](const std::string& file_name, const std::string& text, std::string command,
                          bool executable = false) -> bool {
        const fs::path target = request.output_dir / file_name;
        if (!journal.write_text(target, text, error)) return false;
        // A launcher that cannot be made executable fails the export like one that cannot be written.
        if (executable) {
            std::error_code exec_ec;
            fs::permissions(target, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                            fs::perm_options::add, exec_ec);
            if (exec_ec) {
                if (error)
                    *error = "Failed to make " + detail::echoed_value(target.string(), detail::kNoQuote) +
                             " executable: " + exec_ec.message();
                return false;
            }
        }
        report.written_files.push_back(target);
        report.build_command = std::move(command);
        return true;
    };
    if (p == TargetPlatform::WebWasm) {
        if (!write_main("index.html", make_web_html(request, report),
                        "./scripts/build-web.sh && node build-web/quor_web_core.js"))
            return std::nullopt;
        if (!request.shader_dir.empty()) {
            for (const char* name : {"quor_web_core.wasm", "quor_web_core.js"}) {
                if (!copy_into_package(journal, request.shader_dir.parent_path() / "build-web" / name,
                                       request.output_dir / name, report, error))
                    return std::nullopt;
            }
        }
    } else if (platform_category(p) == PlatformCategory::Console) {
        std::error_code include_ec;
        journal.create_folders(request.output_dir / "include", include_ec);
        if (!write_main("CONSOLE_CERTIFICATION_GUIDE.md", make_console_guide(request),
                        "Link libquor_runtime.a + include/quor_console_pal.h with vendor SDK toolchain"))
            return std::nullopt;
    } else if (p == TargetPlatform::AndroidArm64) {
        if (!write_main("build.gradle.kts", make_android_gradle(request.bundle_id), "./gradlew assembleRelease"))
            return std::nullopt;
    } else if (p == TargetPlatform::IosArm64) {
        if (!write_main("Info.plist", make_ios_plist(request.bundle_id, request.version),
                        "cmake -S . -B build-ios -G Xcode -DCMAKE_SYSTEM_NAME=iOS && xcodebuild -project build-ios/" +
                            slug + ".xcodeproj"))
            return std::nullopt;
    } else if (!write_main("run-game.sh", make_run_game_script(p),
                           "quor-runtime --pak \"" + report.archive_path.string() + "\" --platform " +
                               std::string(platform_slug(p)),
                           true)) {
        return std::nullopt;
    }
    // The package is whole: what follows (the macOS app bundle) is written or not, and the export stands either way.
    journal.finish();
    if (p == TargetPlatform::MacosArm64 && !request.runtime_binary.empty() && regular_file_exists(request.runtime_binary))
        build_app_bundle(request, slug, report);
    return report;
}

}  // namespace quor
