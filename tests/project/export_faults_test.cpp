// Exports over an earlier export while the file system refuses a step: the folder is left as it was and the one
// line says what failed, where and why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/project/export.h"
#include "engine/scene/scene.h"
#include "temp_dir.h"
#include "tests/fault_inject/writer_faults.h"
#include "tests/project/export_fixture.h"

namespace fs = std::filesystem;
using quor::ExportRequest;
using quor::TargetPlatform;
using quor::test::request_for;
using quor::test::small_scene;
using quor::test::TempDir;
using quor::test::write_file;

namespace {

/// An export folder holding an earlier export of every platform (shaders of its own, and a file of the user's), kept
/// aside once so that each run starts from the same folder.
struct EarlierExport {
    fs::path pristine, out, old_shaders, new_shaders;

    explicit EarlierExport(const fs::path& dir, const quor::Scene& scene)
        : pristine(dir / "pristine"), out(dir / "out"), old_shaders(dir / "old" / "shaders"),
          new_shaders(dir / "new" / "shaders") {
        for (const std::string_view name : quor::kExportShaderNames) {
            write_file(old_shaders / std::string(name), "old " + std::string(name));
            write_file(new_shaders / std::string(name), "new " + std::string(name));
        }
        // The web core beside each shader folder, which a web export copies too.
        for (const char* name : {"quor_web_core.wasm", "quor_web_core.js"}) {
            write_file(old_shaders.parent_path() / "build-web" / name, std::string("old ") + name);
            write_file(new_shaders.parent_path() / "build-web" / name, std::string("new ") + name);
        }
        for (const TargetPlatform p : quor::kAllTargetPlatforms) {
            ExportRequest earlier = request_for(pristine, p);
            earlier.shader_dir = old_shaders;
            earlier.version = "0.9";
            EXPECT_TRUE(quor::export_project(earlier, scene, 128.0));
        }
        write_file(pristine / "notes.txt", "mine");
    }
    void put_back() const {
        fs::remove_all(out);
        fs::copy(pristine, out, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    ExportRequest request(TargetPlatform p) const {
        ExportRequest r = request_for(out, p);
        r.shader_dir = new_shaders;
        return r;
    }
};

/// A folder of a short name, so that a line's cut of a path (its first 64 bytes) still shows the file it names.
class ShortDir {
public:
    ShortDir() : path_(fs::temp_directory_path() / ("quor_ef_" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ShortDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// The file of the package a step touched: the step's path without a kept name's ending (".kept-<n>") or a
/// temporary's (".<pid>.<n>.part").
std::string package_file_of(const std::string& call) {
    std::string path = call.substr(call.find(' ') + 1);
    if (const std::size_t kept = path.rfind(".kept-"); kept != std::string::npos) return path.substr(0, kept);
    // A writer's temporary: "<file>.<pid>.<count>.part". The count is cut first, so a count that happens to equal
    // the process number is never taken for it.
    if (!path.ends_with(".part")) return path;
    const std::string numbered = path.substr(0, path.size() - 5);
    const std::size_t count = numbered.rfind('.');
    if (count == std::string::npos) return path;
    const std::string temporary = "." + std::to_string(::getpid());
    const std::string before = numbered.substr(0, count);
    if (!before.ends_with(temporary)) return path;
    return before.substr(0, before.size() - temporary.size());
}

}  // namespace

// A refusal of the file system at any step of an export over an earlier one (a full disk, a read-only or immutable
// entry, no write bits), for a desktop export (its launcher made executable), a web export (the web core copied after
// the page) and a console's (its include folder): a failed export leaves the folder's listing and bytes exactly as
// they were and says in one line what failed, where and the system's reason; an export that stands despite the fault
// (a kept name whose removal failed, removed again) leaves the folder as a whole export does: no file of the package
// missing or old. Once the fault is gone, the same export succeeds.
TEST(ExportFaults, AFaultAtAnyStepLeavesTheFolderAsItWas) {
    const quor::Scene scene = small_scene();
    const ShortDir dir;
    const EarlierExport earlier(dir.path(), scene);
    for (const TargetPlatform platform : {TargetPlatform::LinuxX64, TargetPlatform::WebWasm, TargetPlatform::Ps5Pal}) {
        SCOPED_TRACE(quor::platform_slug(platform));
        const ExportRequest request = earlier.request(platform);
        earlier.put_back();
        const auto before = quor::test::folder_listing(earlier.out);
        int steps = 0;
        {
            const quor::test::FaultSteps count(earlier.out);
            ASSERT_TRUE(quor::export_project(request, scene, 256.0));
            steps = count.steps();
            ASSERT_TRUE(quor::test::saw_every_byte_written(count, before, earlier.out));
        }
        const auto after = quor::test::folder_listing(earlier.out);
        ASSERT_GT(steps, 20);
        for (const quor::test::FaultRow& row : quor::test::kFaultRows) {
            for (int step = 1; step <= steps; ++step) {
                earlier.put_back();
                std::string error;
                std::optional<quor::ExportReport> report;
                std::string call;
                {
                    const quor::test::FaultSteps fault(earlier.out, step, row);
                    report = quor::export_project(request, scene, 256.0, &error);
                    call = fault.log().at(static_cast<std::size_t>(step) - 1);
                }
                SCOPED_TRACE(std::string(row.name) + " at step " + std::to_string(step) + " of " +
                             std::to_string(steps) + ": " + call);
                const auto now = quor::test::folder_listing(earlier.out);
                if (report) {
                    // Only a kept name may fail and the export stand: its link (the entry is kept by a copy) or its
                    // removal at the end (removed again); a step that writes the package fails the export.
                    EXPECT_TRUE((call.starts_with("link ") || call.starts_with("remove ")) &&
                                call.find(".kept-") != std::string::npos);
                    EXPECT_EQ(now, after);
                } else {
                    EXPECT_EQ(now, before);
                    // The file of the step that failed: a shader's fault names the shader, not a later file.
                    EXPECT_TRUE(quor::test::names_file_and_reason(error, package_file_of(call), row.error));
                }
            }
        }
        earlier.put_back();
        ASSERT_TRUE(quor::export_project(request, scene, 256.0));
        EXPECT_EQ(quor::test::folder_listing(earlier.out), after);
    }
}

namespace {

/// The number of the first step whose log line starts with `call` and ends with `ending`, or 0.
int step_of(const std::vector<std::string>& log, std::string_view call, std::string_view ending) {
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].starts_with(call) && log[i].ends_with(ending)) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

// The same failure over and over, past the hundred names a kept file may take: each failed export leaves the folder as
// it was, says the same line, and once the fault is gone the export goes through.
TEST(ExportFaults, AFailedExportRepeatedPastAHundredTimesLeavesNothing) {
    struct Row {
        const char* what;
        quor::test::FaultRow fault;
        const char* call;    // the step that fails: its call
        const char* ending;  // and how its path ends
        const char* line;    // how the export's line begins
        const char* file;    // the file it names, in the export's folder
    };
    const Row rows[] = {
        {"a full disk at the archive's write", quor::test::kFaultRows[0], "write", ".part", "Write failed for: ",
         "assets/game.quorpak"},
        {"an immutable earlier manifest", {"immutable", EPERM, false}, "rename", "/manifest.json",
         "Atomic rename failed: ", "manifest.json"},
        {"an earlier archive that cannot be kept", {"no write bits", EACCES, true}, "link",
         "/assets/game.quorpak.kept-0", "Failed to keep ", "assets/game.quorpak"},
    };
    constexpr int kRuns = 101;
    const quor::Scene scene = small_scene();
    TempDir dir;
    const EarlierExport earlier(dir.path(), scene);
    const ExportRequest request = earlier.request(TargetPlatform::LinuxX64);
    earlier.put_back();
    const auto before = quor::test::folder_listing(earlier.out);
    std::vector<std::string> log;
    {
        const quor::test::FaultSteps count(earlier.out);
        ASSERT_TRUE(quor::export_project(request, scene, 256.0));
        log = count.log();
    }
    const auto after = quor::test::folder_listing(earlier.out);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int step = step_of(log, row.call, row.ending);
        ASSERT_GT(step, 0);
        earlier.put_back();
        std::string first;
        for (int run = 1; run <= kRuns; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            std::string error;
            {
                const quor::test::FaultSteps fault(earlier.out, step, row.fault);
                ASSERT_FALSE(quor::export_project(request, scene, 256.0, &error));
            }
            ASSERT_EQ(quor::test::folder_listing(earlier.out), before);
            EXPECT_EQ(error.rfind(row.line, 0), 0u) << error;
            EXPECT_TRUE(quor::test::names_file_and_reason(error, earlier.out / row.file, row.fault.error));
            if (run == 1) first = error;
            EXPECT_EQ(error, first);
        }
        ASSERT_TRUE(quor::export_project(request, scene, 256.0));
        EXPECT_EQ(quor::test::folder_listing(earlier.out), after);
    }
}

namespace {

/// Sets the file system's immutable flag on a file for its lifetime, where the file system and the user allow it.
class Immutable {
public:
    explicit Immutable(const fs::path& file) : file_(file) { on_ = set(true); }
    ~Immutable() {
        if (on_) set(false);
    }
    bool on() const { return on_; }

private:
    bool set(bool immutable) const {
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }
    fs::path file_;
    bool on_ = false;
};

}  // namespace

// An earlier manifest made immutable for real: every export fails at the manifest, takes back the archive it wrote,
// leaves no kept name and says which file and why, however often it is tried; once the flag is gone it goes through.
TEST(ExportFaults, AnImmutableEarlierManifestFailsEveryTimeAndLeavesNothing) {
    const quor::Scene scene = small_scene();
    TempDir dir;
    const EarlierExport earlier(dir.path(), scene);
    const ExportRequest request = earlier.request(TargetPlatform::LinuxX64);
    earlier.put_back();
    const fs::path manifest = earlier.out / "manifest.json";
    {
        const Immutable flag(manifest);
        if (!flag.on()) GTEST_SKIP() << "this file system or user cannot make a file immutable";
        const auto before = quor::test::folder_listing(earlier.out);
        for (int run = 1; run <= 101; ++run) {
            SCOPED_TRACE("run " + std::to_string(run));
            std::string error;
            ASSERT_FALSE(quor::export_project(request, scene, 256.0, &error));
            ASSERT_EQ(quor::test::folder_listing(earlier.out), before);
            ASSERT_EQ(error, "Atomic rename failed: " + quor::detail::echoed_path(manifest.string(), quor::detail::kNoQuote) +
                                 ": Operation not permitted");
        }
    }
    ASSERT_TRUE(quor::export_project(request, scene, 256.0));
    EXPECT_FALSE(fs::exists(earlier.out / "manifest.json.kept-0"));
    EXPECT_FALSE(fs::exists(earlier.out / "assets" / "game.quorpak.kept-0"));
}

// An earlier archive that can be neither linked nor copied (no write bits in its folder, as another user): the line
// says which file, cut as outside text is in a line, and the system's reason.
TEST(ExportFaults, AKeepThatFailsNamesTheFileCutAndTheSystemsReason) {
    const quor::Scene scene = small_scene();
    TempDir dir;
    const fs::path out = dir.path() / std::string(229, 'd');
    ASSERT_TRUE(quor::export_project(request_for(out, TargetPlatform::LinuxX64), scene, 128.0));
    const fs::path archive = out / "assets" / "game.quorpak";
    std::vector<std::string> log;
    {
        const quor::test::FaultSteps count(out);
        ASSERT_TRUE(quor::export_project(request_for(out, TargetPlatform::LinuxX64), scene, 128.0));
        log = count.log();
    }
    const int link = step_of(log, "link", "/assets/game.quorpak.kept-0");
    ASSERT_GT(link, 0);
    const auto before = quor::test::folder_listing(out);
    std::string error;
    {
        const quor::test::FaultSteps fault(out, link, {"no write bits", EACCES, true});
        ASSERT_FALSE(quor::export_project(request_for(out, TargetPlatform::LinuxX64), scene, 128.0, &error));
    }
    EXPECT_EQ(error, "Failed to keep " + quor::detail::echoed_path(archive.string(), quor::detail::kNoQuote) +
                         " to put back should the export fail: Permission denied");
    EXPECT_LT(error.size(), 160u);
    EXPECT_EQ(quor::test::folder_listing(out), before);
}

// A file of the package that is there to copy and cannot be copied, for real: the export fails with the one line that
// names it and the system's reason, and the folder is as it was, the shaders already copied put back. One that is not
// there (absent, or a link that leads nowhere) is skipped and the export stands.
TEST(ExportFaults, AShaderOrWebCoreThatCannotBeCopiedFailsTheExportAndNamesIt) {
    const quor::Scene scene = small_scene();
    const ShortDir dir;
    // Once in a short folder, once in one whose every path is about 200 bytes: each line keeps its file's name.
    for (const std::size_t deep : {std::size_t{0}, std::size_t{140}}) {
    SCOPED_TRACE(deep == 0 ? "a short folder" : "a folder of about 200 bytes");
    const fs::path base = deep == 0 ? dir.path() : dir.path() / std::string(deep, 'd');
    const EarlierExport earlier(base, scene);
    const fs::path out_shaders = earlier.out / "shaders";
    const fs::path web_core = earlier.new_shaders.parent_path() / "build-web";
    const auto shown = [](const fs::path& p) { return quor::detail::echoed_path(p.string(), quor::detail::kNoQuote); };
    const auto folder_at = [](const fs::path& p) {
        fs::remove_all(p);
        write_file(p / "inside", "the user's");
    };
    struct Row {
        const char* what;
        TargetPlatform platform;
        std::function<void()> make;  // makes the condition in the folders as put back
        std::string line;            // the export's line; empty: the export stands
        const char* skipped;         // a package file the standing export did not write
    };
    const Row rows[] = {
        {"a folder at the export's first shader", TargetPlatform::LinuxX64, [&] { folder_at(out_shaders / "pbr.wgsl"); },
         "Atomic rename failed: " + shown(out_shaders / "pbr.wgsl") + ": Is a directory", nullptr},
        {"a folder at the export's last shader", TargetPlatform::LinuxX64,
         [&] { folder_at(out_shaders / "instanced.wgsl"); },
         "Atomic rename failed: " + shown(out_shaders / "instanced.wgsl") + ": Is a directory", nullptr},
        {"a folder at the web core's script", TargetPlatform::WebWasm,
         [&] { folder_at(earlier.out / "quor_web_core.js"); },
         "Atomic rename failed: " + shown(earlier.out / "quor_web_core.js") + ": Is a directory", nullptr},
        {"a folder in the shader folder in a shader's place", TargetPlatform::LinuxX64,
         [&] { folder_at(earlier.new_shaders / "post.wgsl"); },
         "Failed to read " + shown(earlier.new_shaders / "post.wgsl") + ": Is a directory", nullptr},
        {"a pipe in the shader folder in a shader's place", TargetPlatform::LinuxX64,
         [&] {
             fs::remove(earlier.new_shaders / "sky.wgsl");
             ASSERT_EQ(::mkfifo((earlier.new_shaders / "sky.wgsl").c_str(), 0644), 0);
         },
         "Failed to read " + shown(earlier.new_shaders / "sky.wgsl") + ": No such device", nullptr},
        {"a folder beside the shader folder in the web core's place", TargetPlatform::WebWasm,
         [&] { folder_at(web_core / "quor_web_core.wasm"); },
         "Failed to read " + shown(web_core / "quor_web_core.wasm") + ": Is a directory", nullptr},
        {"a shader absent from the shader folder", TargetPlatform::LinuxX64,
         [&] { fs::remove(earlier.new_shaders / "post.wgsl"); }, "", "shaders/post.wgsl"},
        {"a link in the shader folder that leads nowhere", TargetPlatform::LinuxX64,
         [&] {
             fs::remove(earlier.new_shaders / "vfx.wgsl");
             fs::create_symlink(dir.path() / "nowhere", earlier.new_shaders / "vfx.wgsl");
         },
         "", "shaders/vfx.wgsl"},
        {"a web core absent beside the shader folder", TargetPlatform::WebWasm,
         [&] { fs::remove(web_core / "quor_web_core.js"); }, "", "quor_web_core.js"},
        // Only a file or a link at a path of the export is replaced: a pipe or a socket there stays.
        {"a pipe at the export's manifest", TargetPlatform::LinuxX64,
         [&] {
             fs::remove(earlier.out / "manifest.json");
             ASSERT_EQ(::mkfifo((earlier.out / "manifest.json").c_str(), 0644), 0);
         },
         "Atomic rename failed: " + shown(earlier.out / "manifest.json") + ": not a regular file", nullptr},
        {"a socket at the export's last shader", TargetPlatform::LinuxX64,
         [&] {
             fs::remove(out_shaders / "instanced.wgsl");
             ASSERT_TRUE(quor::test::make_socket_file(out_shaders / "instanced.wgsl"));
         },
         "Atomic rename failed: " + shown(out_shaders / "instanced.wgsl") + ": not a regular file", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The shader folder and the web core as the fixture made them.
        for (const std::string_view name : quor::kExportShaderNames) {
            fs::remove_all(earlier.new_shaders / std::string(name));
            write_file(earlier.new_shaders / std::string(name), "new " + std::string(name));
        }
        for (const char* name : {"quor_web_core.wasm", "quor_web_core.js"}) {
            fs::remove_all(web_core / name);
            write_file(web_core / name, std::string("new ") + name);
        }
        earlier.put_back();
        row.make();
        const auto before = quor::test::folder_listing(earlier.out);
        std::string error;
        const auto report = quor::export_project(earlier.request(row.platform), scene, 256.0, &error);
        if (row.line.empty()) {
            ASSERT_TRUE(report) << error;
            const fs::path skipped = earlier.out / row.skipped;
            EXPECT_EQ(std::count(report->written_files.begin(), report->written_files.end(), skipped), 0);
            for (const std::string_view name : quor::kExportShaderNames) {
                const fs::path copy = out_shaders / std::string(name);
                if (copy != skipped) {
                    EXPECT_EQ(quor::test::read_file(copy), "new " + std::string(name)) << name;
                }
            }
        } else {
            EXPECT_FALSE(report);
            EXPECT_EQ(error, row.line);
            EXPECT_EQ(quor::test::folder_listing(earlier.out), before);
            // The line ends the path with one of the package's own file names, whole.
            std::vector<std::string> names(std::begin(quor::kExportShaderNames), std::end(quor::kExportShaderNames));
            names.insert(names.end(), {"quor_web_core.wasm", "quor_web_core.js", "manifest.json"});
            const std::string marker = deep == 0 ? ": " : " (";
            EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) {
                return error.find("/" + n + marker) != std::string::npos || error.find("..." + n + marker) != std::string::npos;
            })) << error;
            if (deep != 0) {
                EXPECT_NE(error.find("..."), std::string::npos) << "a path of about 200 bytes is cut: " << error;
            }
        }
    }
    }
}

// An immutable shader of an earlier export, or an immutable shaders/ folder, for real: the export fails naming the
// shader and leaves the folder as it was.
TEST(ExportFaults, AnImmutableShaderOrShaderFolderFailsTheExport) {
    const quor::Scene scene = small_scene();
    const ShortDir dir;
    const EarlierExport earlier(dir.path(), scene);
    const ExportRequest request = earlier.request(TargetPlatform::LinuxX64);
    const fs::path shaders = earlier.out / "shaders";
    const fs::path pbr = shaders / "pbr.wgsl";
    const auto shown = [](const fs::path& p) { return quor::detail::echoed_path(p.string(), quor::detail::kNoQuote); };
    struct Row {
        const char* what;
        fs::path immutable;
        std::string line;
    };
    const Row rows[] = {
        {"an immutable shader", pbr, "Atomic rename failed: " + shown(pbr) + ": Operation not permitted"},
        {"an immutable shaders/ folder", shaders,
         "Failed to keep " + shown(pbr) + " to put back should the export fail: Operation not permitted"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        earlier.put_back();
        std::string error;
        {
            const Immutable flag(row.immutable);
            if (!flag.on()) GTEST_SKIP() << "this file system or user cannot make a file immutable";
            const auto before = quor::test::folder_listing(earlier.out);
            EXPECT_FALSE(quor::export_project(request, scene, 256.0, &error));
            EXPECT_EQ(error, row.line);
            EXPECT_EQ(quor::test::folder_listing(earlier.out), before);
        }
    }
}
