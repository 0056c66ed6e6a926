/*
 * Checks an exported game folder for its required files and a readable archive, tallies the
 * archive's contents by kind, and builds the text of a CI workflow. verify_export_bundle fills a
 * BundleVerification, which bundle_verification_passed judges and bundle_verification_notice turns
 * into one line of text. When the archive is missing or unreadable, the check returns early with
 * the cause in the summary and leaves the per-kind tallies untouched. The workflow generator is
 * independent of the checks and only returns a string.
 */
#include "engine/project/bundle_check.h"

#include <optional>
#include <system_error>

#include "engine/core/archive.h"
#include "engine/core/archive_file.h"
#include "engine/core/text_util.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

// Accepts any file type, directories included; a path that cannot be examined counts as missing.
bool exists_any(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

}  // namespace

BundleVerification verify_export_bundle(const fs::path& export_dir, TargetPlatform platform) {
    BundleVerification v;
    std::vector<std::string> required = {"manifest.json"};
    if (platform == TargetPlatform::WebWasm) required.emplace_back("index.html");
    if (platform_category(platform) == PlatformCategory::Console)
        required.emplace_back("CONSOLE_CERTIFICATION_GUIDE.md");
    // Collects every missing name instead of stopping at the first, so the notice can list them
    // together.
    for (const std::string& name : required)
        if (!exists_any(export_dir / name)) v.missing_files.push_back(name);

    const fs::path archive = export_dir / "assets" / "game.quorpak";
    if (!exists_any(archive)) {
        v.missing_files.emplace_back("assets/game.quorpak");
        v.summary = "Missing assets/game.quorpak";
        return v;
    }
    v.archive_found = true;
    // The archive rule of every reader: a regular file, its records walked against its size before anything is
    // allocated, and the bytes after its last record ignored.
    ArchiveFileRead file = read_archive_file(archive);
    v.archive_bytes = file.file_bytes;
    // Starts as the text for a file that could not be read; read_quorpak receives its address to
    // report a parse failure.
    std::string reason = file.error == ArchiveFileError::NotAnArchive ? file.reason : "Cannot read assets/game.quorpak";
    std::optional<QuorVfs> vfs;
    // Parsing is skipped when no bytes were loaded, so read and parse failures both end in the
    // empty `vfs` check below.
    if (file.bytes) vfs = QuorVfs::read_quorpak(*file.bytes, &reason);
    if (!vfs) {
        v.summary = "CRC32/Archive error: " + reason;
        return v;
    }
    v.archive_valid = true;
    v.entry_count = vfs->entry_count();
    v.total_bytes = v.archive_bytes;
    // Each entry adds to exactly one byte tally, chosen by its path prefix. These tallies add up
    // entry sizes, whereas total_bytes is the size of the archive file.
    for (const VfsEntryMeta& e : vfs->list_entries()) {
        const std::string_view p = e.path;
        if (p.starts_with("scenes/")) {
            v.scene_bytes += e.size;
        } else if (p.starts_with("audio/") || p.starts_with("assets/audio/")) {
            v.audio_bytes += e.size;
            ++v.audio_clips;
            // "assets/audio/a.ogg" counts as a clip and a custom asset; "audio/a.ogg" counts only
            // as a clip.
            if (p.starts_with("assets/audio/")) ++v.custom_assets;
        } else if (p.starts_with("assets/textures/")) {
            v.texture_bytes += e.size;
            ++v.custom_assets;
        } else if (p.starts_with("assets/materials/")) {
            v.material_bytes += e.size;
            ++v.custom_assets;
        } else if (p.starts_with("scripts/")) {
            v.script_bytes += e.size;
        } else if (p == "manifest.json") {
            v.manifest_bytes += e.size;
        } else {
            v.other_bytes += e.size;
            // Reached by assets outside the audio, texture and material folders:
            // "assets/fonts/a.ttf" adds to other_bytes and still counts as custom.
            if (p.starts_with("assets/")) ++v.custom_assets;
        }
    }
    // Describes the archive alone; missing loose files are kept in missing_files. The division
    // drops the remainder, so 1535 bytes show as 1 KB.
    v.summary = "OK (" + std::to_string(v.entry_count) + " entries, " + std::to_string(v.archive_bytes / 1024) +
                " KB, CRC32 verified)";
    return v;
}

// All three conditions are needed, because a valid archive can sit beside a missing manifest.json.
bool bundle_verification_passed(const BundleVerification& v) {
    return v.archive_found && v.archive_valid && v.missing_files.empty();
}

std::string bundle_verification_notice(const BundleVerification& v) {
    if (bundle_verification_passed(v)) return "Export OK: " + v.summary;
    std::string text = "Export check failed: " + v.summary;
    // With index.html and manifest.json absent this adds " (missing: manifest.json index.html)",
    // in the order they were checked.
    if (!v.missing_files.empty()) {
        text += " (missing:";
        for (const std::string& m : v.missing_files) text += " " + m;
        text += ")";
    }
    return text;
}

std::string generate_ci_workflow_yaml(std::string_view project_name, std::string_view version) {
    const std::string title =
        "QuorGameStudio C++20 Multi-Platform Build (" + detail::printable_text(project_name) + " v" +
        detail::printable_text(version) + ")";
    // A plain scalar cannot hold ": " or " #"; such titles are written double-quoted instead.
    const bool plain = title.find(": ") == std::string::npos && title.find(" #") == std::string::npos;
    // A project named "Cup: Final" contains ": " and takes the quoted form. The title's fixed
    // first word means the name cannot put a special YAML character at the start.
    std::string name_line = "name: ";
    if (plain) {
        name_line += title;
    } else {
        name_line += '"';
        for (char c : title) {
            // Quote and backslash are the characters that would end or alter a double-quoted
            // scalar, so each gets a backslash in front.
            if (c == '"' || c == '\\') name_line += '\\';
            name_line += c;
        }
        name_line += '"';
    }
    // The leading spaces in these strings carry the YAML nesting; changing them moves a key to
    // another level.
    std::string s;
    s += name_line + "\n";
    s += "on: [push, pull_request]\n";
    s += "jobs:\n";
    s += "  desktop-and-web:\n";
    s += "    strategy:\n";
    s += "      matrix:\n";
    s += "        include:\n";
    s += "          - { os: macos-15, preset: macos-arm64 }\n";
    s += "          - { os: windows-latest, preset: windows-x64 }\n";
    s += "          - { os: ubuntu-latest, preset: linux-x64 }\n";
    s += "          - { os: ubuntu-latest, preset: web-wasm-gpu }\n";
    // Written out literally; GitHub Actions fills in the os value of each matrix row, giving one
    // job per row.
    s += "    runs-on: ${{ matrix.os }}\n";
    s += "    steps:\n";
    s += "      - uses: actions/checkout@v4\n";
    s += "      - name: Configure & Build C++20\n";
    s += "        run: cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build --parallel\n";
    s += "      - name: Run CTest Suite\n";
    s += "        run: ctest --test-dir build --output-on-failure\n";
    return s;
}

}  // namespace quor
