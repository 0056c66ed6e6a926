// Exports over an earlier export while the file system refuses a step: the folder is left as it was and the one
// line says what failed, where and why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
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

}  // namespace

// A refusal of the file system at any step of an export over an earlier one (a full disk, a read-only or immutable
// entry, no write bits): a failed export leaves the folder's listing and bytes exactly as they were and says in one
// line what failed, where and the system's reason; an export that stands despite the fault (a shader copy that failed
// is not reported) leaves each file old or new and no other name. Once the fault is gone, the same export succeeds.
TEST(ExportFaults, AFaultAtAnyStepLeavesTheFolderAsItWas) {
    const quor::Scene scene = small_scene();
    TempDir dir;
    const EarlierExport earlier(dir.path(), scene);
    const ExportRequest request = earlier.request(TargetPlatform::LinuxX64);
    earlier.put_back();
    const auto before = quor::test::folder_listing(earlier.out);
    int steps = 0;
    {
        const quor::test::FaultSteps count(earlier.out);
        ASSERT_TRUE(quor::export_project(request, scene, 256.0));
        steps = count.steps();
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
            SCOPED_TRACE(std::string(row.name) + " at step " + std::to_string(step) + " of " + std::to_string(steps) +
                         ": " + call);
            const auto now = quor::test::folder_listing(earlier.out);
            if (report) {
                ASSERT_EQ(now.size(), after.size());
                for (const auto& [name, what] : now) {
                    ASSERT_TRUE(after.count(name)) << name;
                    EXPECT_TRUE(what == after.at(name) || (before.count(name) && what == before.at(name))) << name;
                }
            } else {
                EXPECT_EQ(now, before);
                EXPECT_TRUE(quor::test::names_file_and_reason(error, earlier.out, row.error));
            }
        }
    }
    earlier.put_back();
    ASSERT_TRUE(quor::export_project(request, scene, 256.0));
    EXPECT_EQ(quor::test::folder_listing(earlier.out), after);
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
    };
    const Row rows[] = {
        {"a full disk at the archive's write", quor::test::kFaultRows[0], "write", ".part", "Write failed for: "},
        {"an immutable earlier manifest", {"immutable", EPERM, false}, "rename", "/manifest.json",
         "Atomic rename failed: "},
        {"an earlier archive that cannot be kept", {"no write bits", EACCES, true}, "link",
         "/assets/game.quorpak.kept-0", "Failed to keep "},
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
            EXPECT_TRUE(quor::test::names_file_and_reason(error, earlier.out, row.fault.error));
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
            ASSERT_EQ(error, "Atomic rename failed: " + quor::detail::echoed_value(manifest.string(), quor::detail::kNoQuote) +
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
    EXPECT_EQ(error, "Failed to keep " + quor::detail::echoed_value(archive.string(), quor::detail::kNoQuote) +
                         " to put back should the export fail: Permission denied");
    EXPECT_LT(error.size(), 160u);
    EXPECT_EQ(quor::test::folder_listing(out), before);
}
