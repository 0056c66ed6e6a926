// Every printer of text that comes from outside (archive entry and file names, paths, arguments, presets,
// plugin manifests and their refusals, window titles, the window system's errors, the driver's messages, the
// studio's log) over hostile texts: line breaks, a carriage return, terminal sequences, NUL, overlong UTF-8, C1
// controls, bytes of no UTF-8 and 100,000 bytes. Each prints exactly the lines of its own, none with a control character, the UTF-8 ones well-formed,
// and those that state a length for a repeated value keep to it. A printer missing from the table is a printer
// that can forge a line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/services/studio_log.h"
#include "engine/core/archive.h"
#include "engine/core/crc32.h"
#include "engine/core/text_util.h"
#include "engine/project/bundle_check.h"
#include "engine/project/export_request.h"
#include "engine/project/export_texts.h"
#include "engine/scene/scene.h"
#include "platform/sdl/window_title.h"
#include "platform/webgpu/gpu_errors.h"
#include "plugins/plugin_manager.h"
#include "plugins/plugin_manifest.h"
#include "runtime/cli/runtime_audit_cli.h"
#include "runtime/cli/runtime_options.h"
#include "runtime/cli/runtime_program.h"
#include "runtime/cli/smoke_run.h"
#include "tests/runtime/program_run.h"

namespace quor::programs_test {
namespace {

namespace fs = std::filesystem;

struct Hostile {
    const char* what;
    std::string text;
};

std::vector<Hostile> hostile_texts() {
    std::string big;
    while (big.size() < 100000) big += std::string("line\n\x1b[K\0\xC0\x8A\xC2\x9B\xFF", 14);
    big.resize(100000);
    return {
        {"a forged listing line", "scene.json\n  scripts/evil.lua                     666 bytes  CRC32=0x00000000"},
        {"a carriage return", "ok\rEVIL"},
        {"terminal sequences", "\x1b]0;owned\x07\x1b[2J\x1b[31mred"},
        {"NUL", std::string("nul\0after", 9)},
        {"overlong UTF-8", "\xC0\x80 \xC1\x81 \xE0\x80\x8A"},
        {"C1 controls", "\xC2\x85next\xC2\x9B" "2J"},
        {"bytes of no UTF-8", "\xFF\xFE"},
        {"100,000 bytes", big},
    };
}

/// What a printer printed for one text: its lines, each ending in '\n', and how many it means to print.
struct Printed {
    std::string text;
    std::size_t lines = 1;
};

/// One printer: how it is reached, whether it prints Latin-1 (else UTF-8) and the longest line it may print
/// (0: no cut is stated, the line holds the whole text).
struct Printer {
    const char* name;
    std::function<Printed(const std::string& outside, const fs::path& dir)> print;
    bool latin1 = false;
    std::size_t longest_line = 0;
};

/// One record of an archive image: its name as given and its payload.
struct Record {
    std::string name;
    std::string payload;
};

/// A QUORPAK1 image of the records as given (the archive writer would refuse some names).
std::vector<std::uint8_t> archive_of(const std::vector<Record>& records) {
    std::vector<std::uint8_t> image{'Q', 'U', 'O', 'R', 'P', 'A', 'K', '1'};
    const auto le = [&image](std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) image.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    le(records.size(), 4);
    for (const Record& r : records) {
        le(r.name.size(), 4);
        image.insert(image.end(), r.name.begin(), r.name.end());
        le(r.payload.size(), 8);
        le(crc32_ieee({reinterpret_cast<const std::uint8_t*>(r.payload.data()), r.payload.size()}), 4);
        image.insert(image.end(), r.payload.begin(), r.payload.end());
    }
    return image;
}

/// A QUORPAK1 image of one empty entry whose name is `name` as given.
std::vector<std::uint8_t> archive_with_entry(std::string_view name) { return archive_of({{std::string(name), {}}}); }

fs::path write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

/// A file name made of the text: what a file system takes ('/' and NUL left out, at most 200 bytes).
std::string file_name_of(const std::string& text) {
    std::string name = "pak_";
    for (const char c : text)
        if (c != '/' && c != '\0' && name.size() < 200) name += c;
    return name;
}

std::size_t exit_lines(int exit_code, std::size_t on_success) { return exit_code == 0 ? on_success : 1; }

/// An archive the player boots: one empty scene.
fs::path playable_archive(const fs::path& dir) {
    const fs::path path = dir / "playable.quorpak";
    if (fs::exists(path)) return path;
    const std::string scene = Scene("Outside Text Yard").to_json_pretty();
    QuorVfs vfs;
    vfs.insert("scenes/main.quorscene", std::vector<std::uint8_t>(scene.begin(), scene.end()));
    return write_file(path, vfs.write_quorpak());
}

/// A windowing program run without a display, the video driver named by the text (its NUL bytes left out, as an
/// environment variable cannot hold them) and its files kept in `dir`: its standard output and error, the line of
/// a machine without a sound device set aside.
Printed windowing_error_of(const char* binary, const std::vector<std::string>& args, const std::string& text,
                           const fs::path& dir) {
    std::string driver = text;
    driver.erase(std::remove(driver.begin(), driver.end(), '\0'), driver.end());
    const std::vector<std::string> env = runtime::test::environment_with(
        {"DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"},
        {"SDL_VIDEO_DRIVER=" + driver, "HOME=" + dir.string()});
    const runtime::test::RunResult r = runtime::test::run_program(binary, args, dir, &env);
    std::string err;
    for (std::size_t start = 0; start < r.err.size();) {
        const std::size_t end = std::min(r.err.find('\n', start), r.err.size() - 1);
        const std::string line = r.err.substr(start, end + 1 - start);
        if (line.rfind("Warning: no sound device", 0) != 0) err += line;
        start = end + 1;
    }
    return Printed{r.out + err, 1};
}

const std::vector<Printer>& printers() {
    static const std::vector<Printer> table = {
        {"--inspect listing of an entry name",
         [](const std::string& s, const fs::path& dir) {
             // An entry name holds at most 2048 bytes; a NUL in it is refused by the reader, in one line.
             const fs::path pak = write_file(dir / "entry.quorpak", archive_with_entry(std::string_view(s).substr(0, 2048)));
             std::ostringstream out, err;
             const int code = runtime::run_archive_inspection(pak.string(), out, err);
             return Printed{out.str() + err.str(), exit_lines(code, 2)};
         }},
        {"--inspect listing of the archive's file name",
         [](const std::string& s, const fs::path& dir) {
             const fs::path pak = write_file(dir / file_name_of(s), archive_with_entry("scene.json"));
             std::ostringstream out, err;
             const int code = runtime::run_archive_inspection(pak.string(), out, err);
             return Printed{out.str() + err.str(), exit_lines(code, 2)};
         }},
        {"--inspect error line of a path",
         [](const std::string& s, const fs::path& dir) {
             std::ostringstream out, err;
             runtime::run_archive_inspection((dir / "missing" / s).string(), out, err);
             return Printed{out.str() + err.str(), 1};
         },
         false, 200},
        {"smoke run boot error of a path",
         [](const std::string& s, const fs::path& dir) {
             std::ostringstream out, err;
             runtime::run_smoke((dir / "missing" / s).string(), TargetPlatform::LinuxX64, 1, out, err);
             return Printed{out.str() + err.str(), 1};
         },
         false, 200},
        {"windowed player boot error of a path",
         [](const std::string& s, const fs::path& dir) {
             const runtime::test::RunResult r =
                 runtime::test::run_program(QUOR_RUNTIME_BINARY, {"--pak", (dir / "missing" / s).string()}, dir);
             return Printed{r.out + r.err, 1};
         },
         false, 200},
        {"studio window system error",
         [](const std::string& s, const fs::path& dir) { return windowing_error_of(QUOR_STUDIO_BINARY, {}, s, dir); },
         false, 200},
        {"windowed player window system error",
         [](const std::string& s, const fs::path& dir) {
             return windowing_error_of(QUOR_RUNTIME_BINARY, {"--pak", playable_archive(dir).string()}, s, dir);
         },
         false, 200},
        {"smoke run warning of an archive mesh it leaves out",
         [](const std::string& s, const fs::path& dir) {
             // 12 bytes that are no GLB under the name; a name the reader refuses (a NUL) ends the boot instead.
             const std::string scene = Scene("Outside Text Yard").to_json_pretty();
             const fs::path pak = write_file(dir / "asset.quorpak", archive_of({{"scenes/main.quorscene", scene},
                                                                               {"assets/meshes/" + s + ".glb", "no glb bytes"}}));
             std::ostringstream out, err;
             const int code = runtime::run_smoke(pak.string(), TargetPlatform::LinuxX64, 1, out, err);
             return Printed{out.str() + err.str(), exit_lines(code, 2)};
         },
         false, 200},
        {"console guide heading",
         [](const std::string& s, const fs::path&) {
             ExportRequest request;
             request.project_name = s;
             const std::string guide = make_console_guide(request);
             return Printed{guide.substr(0, guide.find('\n') + 1), 1};
         }},
        {"CI workflow name line",
         [](const std::string& s, const fs::path&) {
             const std::string yaml = generate_ci_workflow_yaml(s, s);
             return Printed{yaml.substr(0, yaml.find('\n') + 1), 1};
         }},
        {"quor-runtime argument error",
         [](const std::string& s, const fs::path&) {
             const char* argv[] = {"quor-runtime", "--pak", "game.quorpak", s.c_str()};
             return Printed{runtime::parse_runtime_command_line(4, argv).error + "\n", 1};
         },
         false, 200},
        {"quor-runtime value error",
         [](const std::string& s, const fs::path&) {
             const char* argv[] = {"quor-runtime", "--pak", "game.quorpak", "--smoke-frames", s.c_str()};
             return Printed{runtime::parse_runtime_command_line(5, argv).error + "\n", 1};
         },
         false, 300},
        {"quor-runtime preset followed by a stray argument",
         [](const std::string& s, const fs::path&) {
             const char* argv[] = {"quor-runtime", "--route-menu-pad-dialogue-audit", s.c_str(), ""};
             return Printed{runtime::parse_runtime_command_line(4, argv).error + "\n", 1};
         },
         false, 300},
        {"quor-runtime warning for an argument after --",
         [](const std::string& s, const fs::path&) {
             const char* argv[] = {"quor-runtime", "--info-json", "--", s.c_str()};
             const runtime::ParsedCommandLine parsed = runtime::parse_runtime_command_line(4, argv);
             std::string text;
             for (const std::string& w : parsed.warnings) text += w + "\n";
             return Printed{text, 1};
         },
         false, 200},
        {"unknown audit preset warning",
         [](const std::string& s, const fs::path&) {
             runtime_cli::RuntimeCliAuditRequest request;
             for (std::size_t row = 0; row < runtime_cli::kRuntimeAuditCount; ++row)
                 if (runtime_cli::runtime_audit_rows()[row].option == "--setpiece-audit") request.presets[row] = s;
             std::ostringstream out, err;
             runtime_cli::try_run_runtime_audit_cli(request, out, err);
             return Printed{err.str(), 1};
         },
         false, 200},
        {"quor-export-template refusal",
         [](const std::string& s, const fs::path& dir) {
             const runtime::test::RunResult r =
                 runtime::test::run_program(QUOR_EXPORT_TEMPLATE_BINARY, {"stadium", (dir / "out").string(), "--platform", s}, dir);
             return Printed{r.out + r.err, 1};
         },
         false, 300},
        {"quor-export-template line of the archive it wrote",
         [](const std::string& s, const fs::path& dir) {
             // A folder of its own: the archive listing's printer leaves a file under the text's name.
             const fs::path out = dir / "exports" / file_name_of(s);
             const runtime::test::RunResult r = runtime::test::run_program(QUOR_EXPORT_TEMPLATE_BINARY, {"sandbox", out.string()}, dir);
             const bool written = r.exit_code == 0 && fs::exists(out / "assets" / "game.quorpak");
             return Printed{r.out + r.err + (written ? "" : "not written\n"), 1};
         }},
        {"QuorGameStudio refusal",
         [](const std::string& s, const fs::path& dir) {
             const runtime::test::RunResult r = runtime::test::run_program(QUOR_STUDIO_BINARY, {s}, dir);
             return Printed{r.out + r.err, 1};
         },
         false, 300},
        {"plugin manifest warning for an unknown key",
         [](const std::string& s, const fs::path&) {
             // As a manifest file can carry the key: a JSON text (controls escaped, bytes of no UTF-8 replaced).
             nlohmann::json doc = {{"format", "QUORPLUGIN1"}, {"id", "com.example.tool"}};
             doc[s] = 1;
             std::vector<std::string> warnings;
             std::string error;
             PluginManifest::from_json(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), &error, &warnings);
             std::string text;
             for (const std::string& w : warnings) text += w + "\n";
             return Printed{text, 1};
         },
         false, 200},
        {"plugin manifest refusal of its id",
         [](const std::string& s, const fs::path&) {
             const nlohmann::json doc = {{"format", "QUORPLUGIN1"}, {"id", s}};
             std::string error;
             PluginManifest::from_json(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), &error);
             return Printed{error + "\n", 1};
         },
         false, 200},
        {"plugin manifest refusal of its JSON",
         [](const std::string& s, const fs::path&) {
             std::string error;
             PluginManifest::from_json("{\"format\": \"QUORPLUGIN1\", \"id\": " + s, &error);
             return Printed{error + "\n", 1};
         },
         false, 1200},
        {"command refused by a disabled project plugin",
         [](const std::string& s, const fs::path&) {
             PluginManager plugins;
             PluginManifest manifest;
             manifest.id = "com.example.hostile";
             manifest.name = s;
             plugins.register_or_merge_manifest(manifest, false);
             return Printed{plugins.dispatch_command(manifest.id, "run", "").message + "\n", 1};
         },
         false, 200},
        {"command sent to a plugin that is not there",
         [](const std::string& s, const fs::path&) {
             PluginManager plugins;
             return Printed{plugins.dispatch_command(s, "run", "").message + "\n", 1};
         },
         false, 200},
        {"dependency refusal of a plugin",
         [](const std::string& s, const fs::path&) {
             PluginManager plugins;
             PluginManifest manifest;
             manifest.id = "com.example.needs";
             manifest.dependencies = {s};
             plugins.register_or_merge_manifest(manifest, false);
             std::string error;
             plugins.set_enabled(manifest.id, true, &error);
             return Printed{error + "\n", 1};
         },
         false, 200},
        {"status of a merged project manifest",
         [](const std::string& s, const fs::path&) {
             PluginManager plugins;
             PluginManifest manifest;
             manifest.id = "com.example.merged";
             plugins.register_or_merge_manifest(manifest, true);
             manifest.version = s;
             plugins.register_or_merge_manifest(manifest, true);
             return Printed{plugins.find(manifest.id)->last_status + "\n", 1};
         },
         false, 200},
        {"plugin discovery messages of a manifest file name",
         [](const std::string& s, const fs::path& dir) {
             const fs::path project = dir / "plugin_project";
             fs::remove_all(project);
             fs::create_directories(project / "plugins");
             std::ofstream(project / "plugins" / (file_name_of(s) + ".quorplugin.json")) << "{\"format\": \"QUORPLUGIN1\"}";
             PluginManager plugins;
             const PluginDiscoveryReport report = plugins.discover_project_plugins(project);
             std::string text;
             for (const std::string& m : report.messages) text += m + "\n";
             return Printed{text, 1};
         },
         false, 200},
        {"the driver's first line of a message",
         [](const std::string& s, const fs::path&) { return Printed{gpu::first_line(s) + "\n", 1}; },
         false, 1100},
        {"the driver's text in a line of ours",
         [](const std::string& s, const fs::path&) { return Printed{"[webgpu] " + gpu::driver_text_line(s) + "\n", 1}; },
         false, 1100},
        {"window title",
         [](const std::string& s, const fs::path&) { return Printed{window_title_text("scene " + s) + "\n", 1}; }},
        {"window title as WM_NAME (Latin-1)",
         [](const std::string& s, const fs::path&) {
             return Printed{latin1_window_name(window_title_text("scene " + s)) + "\n", 1};
         },
         true},
        {"studio log line",
         [](const std::string& s, const fs::path&) {
             editor::StudioLog log;
             log.add("Loaded " + s);
             return Printed{log.lines.front() + "\n", 1};
         }},
        {"studio toast",
         [](const std::string& s, const fs::path&) {
             editor::StudioLog log;
             log.toast_in_both("Saved " + s, "Kaydedildi " + s, false);
             return Printed{std::string(log.toast_in(true)) + "\n" + std::string(log.toast_in(false)) + "\n", 2};
         }},
    };
    return table;
}

/// Why `p` is not `lines` lines of our own, or empty.
std::string fault(const Printed& p, const Printer& printer) {
    if (p.text.empty() || p.text.back() != '\n') return "does not end in a line break";
    const auto count = static_cast<std::size_t>(std::count(p.text.begin(), p.text.end(), '\n'));
    if (count != p.lines) return std::to_string(count) + " lines, not " + std::to_string(p.lines);
    std::size_t start = 0;
    while (start < p.text.size()) {
        const std::size_t end = p.text.find('\n', start);
        const std::string_view line = std::string_view(p.text).substr(start, end - start);
        for (const char ch : line) {
            const auto b = static_cast<unsigned char>(ch);
            if (b < 0x20 || b == 0x7F || (printer.latin1 && b >= 0x80 && b < 0xA0))
                return "a control byte " + std::to_string(b) + " in a line";
        }
        if (!printer.latin1) {
            if (!detail::utf8_well_formed(line)) return "a line of ill-formed UTF-8";
            if (detail::printable_text(line) != line) return "a C1 control character in a line";
        }
        if (printer.longest_line != 0 && line.size() > printer.longest_line)
            return "a line of " + std::to_string(line.size()) + " bytes, past " + std::to_string(printer.longest_line);
        start = end + 1;
    }
    return {};
}

TEST(OutsideTextLines, EveryPrinterPrintsOnlyItsOwnLinesWhateverTheTextHolds) {
    const fs::path dir = fs::temp_directory_path() / ("quor_outside_text_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const Printer& printer : printers()) {
        for (const Hostile& h : hostile_texts()) {
            const Printed printed = printer.print(h.text, dir);
            const std::string why = fault(printed, printer);
            EXPECT_TRUE(why.empty()) << printer.name << ", " << h.what << ": " << why << "\n"
                                     << detail::printable_text(printed.text.substr(0, 400));
        }
    }
    fs::remove_all(dir);
}

// The forged line of the listing stays inside the entry's own line, shown with '?' where the line break was,
// and a long path in an error line keeps its last 64 bytes, its file's name, and is followed by its length.
TEST(OutsideTextLines, TheListingShowsAForgedLineInsideItsEntryAndErrorLinesCutPaths) {
    const fs::path dir = fs::temp_directory_path() / ("quor_outside_text_exact_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path pak = write_file(dir / "game.quorpak", archive_with_entry("scene.json\n  scripts/evil.lua\x1b[2J"));
    std::ostringstream out, err;
    ASSERT_EQ(runtime::run_archive_inspection(pak.string(), out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "QUORPAK1 Verified OK | game.quorpak | 61 bytes | 1 entries\n"
                         "  scene.json?  scripts/evil.lua?[2J           0 bytes  CRC32=0x00000000\n");
    const std::string missing = "/nowhere/" + std::string(100, 'a') + ".quorpak";
    std::ostringstream out2, err2;
    EXPECT_EQ(runtime::run_archive_inspection(missing, out2, err2), 2);
    EXPECT_EQ(err2.str(), "Error: cannot open ...\"" + std::string(56, 'a') + ".quorpak\" (117 bytes): No such file or directory\n");
    // The boot errors of the smoke run and the windowed player cut the path the same way.
    const std::string cut = "..." + std::string(56, 'a') + ".quorpak (117 bytes): No such file or directory\n";
    std::ostringstream out3, err3;
    EXPECT_EQ(runtime::run_smoke(missing, TargetPlatform::LinuxX64, 1, out3, err3), runtime::kExitBootError);
    EXPECT_EQ(err3.str(), "Boot error: Cannot open .quorpak file: " + cut);
    const runtime::test::RunResult player = runtime::test::run_program(QUOR_RUNTIME_BINARY, {"--pak", missing}, dir);
    EXPECT_EQ(player.exit_code, 5);
    EXPECT_EQ(player.err, "Failed to boot game archive: Cannot open .quorpak file: " + cut);
    // The warning for a record that replaces an earlier one repeats its name cut the same way.
    const std::string name = "notes/\x1b[2J" + std::string(100, 'n');  // 110 bytes
    const fs::path twice = write_file(dir / "twice.quorpak", archive_of({{name, "1"}, {name, "2"}}));
    std::ostringstream out4, err4;
    EXPECT_EQ(runtime::run_archive_inspection(twice.string(), out4, err4), 0) << err4.str();
    EXPECT_EQ(err4.str(), "Warning: record 2 of 2 replaces an earlier record of ..." + std::string(64, 'n') +
                              " (110 bytes) (the later bytes are kept)\n");
    fs::remove_all(dir);
}

// The window system's error repeats the video driver asked for as every line repeats an outside value: its first
// 64 bytes, then its length, in the studio and the player alike.
TEST(OutsideTextLines, TheWindowSystemsErrorLineCutsTheDriverName) {
    const fs::path dir = fs::temp_directory_path() / ("quor_outside_text_window_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string driver(100000, 'a');
    const std::string line = "SDL_Init failed: " + std::string(64, 'a') + "... (100014 bytes)\n";
    EXPECT_EQ(windowing_error_of(QUOR_STUDIO_BINARY, {}, driver, dir).text, line);
    EXPECT_EQ(windowing_error_of(QUOR_RUNTIME_BINARY, {"--pak", playable_archive(dir).string()}, driver, dir).text, line);
    fs::remove_all(dir);
}

// The export's texts print a project's name and version as the printer of outside text does, whatever they hold:
// the console guide's heading and the CI workflow's name line.
TEST(OutsideTextLines, TheExportTextsPrintTheNameAsThePrinterDoes) {
    for (const Hostile& h : hostile_texts()) {
        ExportRequest request;
        request.project_name = h.text;
        const std::string guide = make_console_guide(request);
        EXPECT_EQ(guide.substr(0, guide.find('\n')),
                  "# " + detail::printable_text(h.text) + " \xE2\x80\x94 Console Certification & PAL v2 Integration Guide")
            << h.what;
        const std::string title = "QuorGameStudio C++20 Multi-Platform Build (" + detail::printable_text(h.text) +
                                  " v" + detail::printable_text(h.text) + ")";
        std::string quoted = "\"";
        for (const char c : title) quoted += c == '"' || c == '\\' ? std::string{'\\', c} : std::string(1, c);
        quoted += '"';
        const std::string yaml = generate_ci_workflow_yaml(h.text, h.text);
        const std::string name_line = yaml.substr(0, yaml.find('\n'));
        EXPECT_TRUE(name_line == "name: " + title || name_line == "name: " + quoted) << h.what;
    }
    // The name the escaping once let through: a C1 control, a stray byte and a terminal sequence.
    ExportRequest request;
    request.project_name = "Club\xC2\x85Name\xFF\x1b[31m";
    EXPECT_EQ(make_console_guide(request).rfind("# Club??Name??[31m \xE2\x80\x94", 0), 0u);
    EXPECT_EQ(generate_ci_workflow_yaml(request.project_name, "1.0").rfind(
                  "name: QuorGameStudio C++20 Multi-Platform Build (Club??Name??[31m v1.0)\n", 0),
              0u);
}

}  // namespace
}  // namespace quor::programs_test
