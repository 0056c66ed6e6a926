#include "engine/project/export.h"

#include <cerrno>
#include <cstdint>
#include <new>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/atomic_file.h"
#include "engine/core/crc32.h"
#include "engine/core/failure.h"
#include "engine/core/text_util.h"
#include "engine/project/export_archive.h"
#include "engine/project/export_files.h"
#include "engine/project/export_manifest.h"
#include "engine/project/export_texts.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

/// An export's manifest is a few hundred bytes: a larger file in its place is not one, and is never held.
constexpr std::uint64_t kEarlierManifestMaxBytes = 1 << 20;

/// Copies a file through the atomic writer (never writing through a link at the target), in pieces; true on success.
bool copy_file_safely(const fs::path& from, const fs::path& to) {
    int read_error = 0;
    return copy_file_in_pieces(from, to, read_error, nullptr);
}

/// Copies a file of the package (a shader, a web core file) through `journal`, appending the copy to the report's
/// files. Nothing is copied when nothing is at `from` (or a link there leads nowhere); false, with the line in
/// `error`, when what is there cannot be read or written.
bool copy_into_package(ExportJournal& journal, const fs::path& from, const fs::path& to, ExportReport& report,
                       std::string* error) {
    // In pieces: a file of any size is copied, never held whole.
    if (int err = 0; !journal.copy(from, to, err, error)) {
        if (err == 0) return false;  // the write's or the keep's line is said
        if (err == ENOENT || err == ENOTDIR) return true;
        return fail_false(error, "Failed to read " + detail::echoed_path(from.string(), detail::kNoQuote) + ": " +
                                     std::error_code(err, std::generic_category()).message());
    }
    report.written_files.push_back(to);
    return true;
}

void add_execute_permission(const fs::path& path) {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
}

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
    const std::optional<std::vector<std::uint8_t>> bytes = read_file_bytes(manifest, kEarlierManifestMaxBytes);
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

    // The archive is built in memory (up to 256 asset files of up to 16 MiB each): where the memory the program may
    // use runs out first, the export fails with its line and the folder is put back.
    std::optional<ExportArchive> archive;
    try {
        archive = pack_export_archive(request, scene, chunk_size_m, error);
    } catch (const std::bad_alloc&) {
        return fail(error, "Failed to build the archive in memory: " +
                               std::error_code(ENOMEM, std::generic_category()).message());
    }
    if (!archive) return std::nullopt;
    const std::string& manifest = archive->manifest;

    ExportReport report;
    report.platform = request.platform;
    report.output_dir = request.output_dir;
    report.archive_path = request.output_dir / "assets" / "game.quorpak";
    if (!journal.write(report.archive_path, archive->image, error)) return std::nullopt;
    report.archive_bytes = archive->image.size();
    report.archive_crc32 = crc32_ieee(archive->image);
    report.archive_entries = archive->entries;
    report.custom_assets = archive->custom_assets;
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
                    *error = "Failed to make " + detail::echoed_path(target.string(), detail::kNoQuote) +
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
