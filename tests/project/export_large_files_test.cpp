// Files of the package larger than a copy's piece: copied whole and byte for byte, a piece at a time; a copy that fails
// midway leaves the folder as it was; and under a limit on the memory the program may use, a shader far larger than
// what is left is still copied, while an archive that does not fit fails the export with its one line.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_util.h"
#include "engine/project/export.h"
#include "engine/project/export_archive.h"
#include "engine/project/export_files.h"
#include "engine/scene/scene.h"
#include "temp_dir.h"
#include "tests/fault_inject/fault_steps.h"
#include "tests/project/export_fixture.h"

namespace fs = std::filesystem;
using quor::ExportRequest;
using quor::kCopyPieceBytes;
using quor::TargetPlatform;
using quor::test::request_for;
using quor::test::small_scene;
using quor::test::TempDir;
using quor::test::write_file;

namespace {

/// `size` bytes that differ from piece to piece and within one, so that a piece lost, repeated or out of place shows.
std::string patterned(std::size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    std::uint32_t x = seed * 2654435761u + 1;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return bytes;
}

/// How many counted steps of `log` wrote into a temporary of `file`.
int writes_into(const std::vector<std::string>& log, const fs::path& file) {
    const std::string temporary = "write " + file.string() + "." + std::to_string(::getpid()) + ".";
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& step) {
        return step.starts_with(temporary) && step.ends_with(".part");
    }));
}

std::string shown(const fs::path& p) { return quor::detail::echoed_path(p.string(), quor::detail::kNoQuote); }

/// The shaders and the web core of a request, each the fixture's few bytes.
void small_package_files(const fs::path& shaders) {
    for (const std::string_view name : quor::kExportShaderNames)
        write_file(shaders / std::string(name), "new " + std::string(name));
    for (const char* name : {"quor_web_core.wasm", "quor_web_core.js"})
        write_file(shaders.parent_path() / "build-web" / name, std::string("new ") + name);
}

/// The memory this process has taken (its address space), in bytes.
std::uint64_t address_space_in_use() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

/// Runs `body` in a child process whose address space may grow by `headroom` bytes at most: its exit status, or -1
/// for a child ended by a signal (an uncaught std::bad_alloc aborts).
template <class Body>
int run_with_memory_limit(std::uint64_t headroom, Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{address_space_in_use() + headroom, RLIM_INFINITY};
        if (address_space_in_use() == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Every file the export copies (a shader, the web core, the runtime program and the archive into the macOS bundle), of
// sizes around the piece: each copy holds the source's bytes exactly, and was written a piece at a time, never more.
TEST(ExportLargeFiles, EveryCopyIsWholeAndWrittenAPieceAtATime) {
    const std::size_t sizes[] = {1, kCopyPieceBytes - 1, kCopyPieceBytes, kCopyPieceBytes + 1,
                                 2 * kCopyPieceBytes + 12345};
    const quor::Scene scene = small_scene();
    TempDir dir;
    const fs::path shaders = dir.path() / "src" / "shaders";
    const fs::path runtime = dir.path() / "src" / "quor-runtime";
    std::uint32_t seed = 1;
    for (const std::size_t size : sizes) {
        SCOPED_TRACE("a file of " + std::to_string(size) + " bytes");
        small_package_files(shaders);
        const std::string shader = patterned(size, seed++), wasm = patterned(size, seed++),
                          program = patterned(size, seed++);
        write_file(shaders / "instanced.wgsl", shader);
        write_file(shaders.parent_path() / "build-web" / "quor_web_core.wasm", wasm);
        write_file(runtime, program);
        const std::size_t pieces = (size + kCopyPieceBytes - 1) / kCopyPieceBytes;
        for (const TargetPlatform platform : {TargetPlatform::WebWasm, TargetPlatform::MacosArm64}) {
            SCOPED_TRACE(quor::platform_slug(platform));
            const fs::path out = dir.path() / "out" / std::string(quor::platform_slug(platform));
            fs::create_directories(out);
            ExportRequest request = request_for(out, platform);
            request.shader_dir = shaders;
            request.runtime_binary = runtime;
            std::vector<std::string> log;
            std::optional<quor::ExportReport> report;
            {
                const quor::test::FaultSteps count(out);
                report = quor::export_project(request, scene, 128.0);
                log = count.log();
            }
            ASSERT_TRUE(report);
            EXPECT_EQ(quor::test::read_file(out / "shaders" / "instanced.wgsl"), shader);
            EXPECT_EQ(writes_into(log, out / "shaders" / "instanced.wgsl"), static_cast<int>(pieces));
            if (platform == TargetPlatform::WebWasm) {
                EXPECT_EQ(quor::test::read_file(out / "quor_web_core.wasm"), wasm);
                EXPECT_EQ(writes_into(log, out / "quor_web_core.wasm"), static_cast<int>(pieces));
            } else {
                const fs::path contents = out / "Demo Game.app" / "Contents";
                EXPECT_EQ(quor::test::read_file(contents / "MacOS" / "quor-runtime"), program);
                EXPECT_EQ(writes_into(log, contents / "MacOS" / "quor-runtime"), static_cast<int>(pieces));
                EXPECT_EQ(quor::test::read_file(contents / "Resources" / "shaders" / "instanced.wgsl"), shader);
                EXPECT_EQ(quor::test::read_file(contents / "Resources" / "assets" / "game.quorpak"),
                          quor::test::read_file(out / "assets" / "game.quorpak"));
            }
        }
    }
}

// A copy of a shader of three pieces and more that fails after its first pieces are written, over an earlier export:
// by the fault kit at each of its writes (a disk that fills, a file system made read-only), and for real, past the
// size a process may write (the system's own limit on file size): the export fails naming the shader and the system's
// reason, and the folder is exactly as it was, the earlier shader in its place.
TEST(ExportLargeFiles, ACopyThatFailsMidwayLeavesTheFolderAsItWas) {
    const quor::Scene scene = small_scene();
    TempDir dir;
    const fs::path out = dir.path() / "out";
    const fs::path old_shaders = dir.path() / "old" / "shaders";
    const fs::path new_shaders = dir.path() / "new" / "shaders";
    small_package_files(old_shaders);
    small_package_files(new_shaders);
    write_file(new_shaders / "instanced.wgsl", patterned(3 * kCopyPieceBytes + 17, 7));
    ExportRequest earlier = request_for(out, TargetPlatform::LinuxX64);
    earlier.shader_dir = old_shaders;
    ASSERT_TRUE(quor::export_project(earlier, scene, 128.0));
    write_file(out / "notes.txt", "mine");
    const auto before = quor::test::folder_listing(out);
    ExportRequest request = earlier;
    request.shader_dir = new_shaders;
    const fs::path copy = out / "shaders" / "instanced.wgsl";

    std::vector<std::string> log;
    {
        const quor::test::FaultSteps count(out);
        ASSERT_TRUE(quor::export_project(request, scene, 128.0));
        log = count.log();
    }
    ASSERT_EQ(writes_into(log, copy), 4);
    const auto new_export = quor::test::folder_listing(out);
    for (const quor::test::FaultRow& row : {quor::test::kFaultRows[0], quor::test::kFaultRows[1]}) {
        int write = 0;
        for (std::size_t step = 1; step <= log.size(); ++step) {
            if (writes_into({log[step - 1]}, copy) == 0) continue;
            ++write;
            SCOPED_TRACE(std::string(row.name) + " at the copy's write " + std::to_string(write));
            fs::remove_all(out);
            earlier.shader_dir = old_shaders;
            ASSERT_TRUE(quor::export_project(earlier, scene, 128.0));
            write_file(out / "notes.txt", "mine");
            ASSERT_EQ(quor::test::folder_listing(out), before);
            std::string error;
            {
                const quor::test::FaultSteps fault(out, static_cast<int>(step), row);
                EXPECT_FALSE(quor::export_project(request, scene, 128.0, &error));
            }
            EXPECT_EQ(error, "Write failed for: " + shown(copy) + ": " + std::strerror(row.error));
            EXPECT_EQ(quor::test::folder_listing(out), before);
        }
        EXPECT_EQ(write, 4);
    }

    // For real: no file of this process may grow past two pieces and a half (the archive and the texts stay below).
    ASSERT_LT(fs::file_size(out / "assets" / "game.quorpak"), 5 * kCopyPieceBytes / 2);
    std::string error;
    {
        rlimit was{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
        if (was.rlim_max != RLIM_INFINITY && was.rlim_max < 5 * kCopyPieceBytes / 2)
            GTEST_SKIP() << "this process may not write files of two pieces and a half";
        const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{5 * kCopyPieceBytes / 2, was.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool exported = quor::export_project(request, scene, 128.0, &error).has_value();
        ::setrlimit(RLIMIT_FSIZE, &was);
        ::signal(SIGXFSZ, old_handler);
        EXPECT_FALSE(exported);
    }
    EXPECT_EQ(error, "Write failed for: " + shown(copy) + ": " + std::strerror(EFBIG));
    EXPECT_EQ(quor::test::folder_listing(out), before);
    ASSERT_TRUE(quor::export_project(request, scene, 128.0));
    EXPECT_EQ(quor::test::folder_listing(out), new_export);
}

// Under a limit on the address space, 32 MiB above what the program holds: a shader three times that large is copied
// whole (a copy holds one piece of it); project assets that together pass the limit fail the export with its one line,
// no signal, and the earlier export is left as it was.
TEST(ExportLargeFiles, UnderAMemoryLimitABigShaderIsCopiedAndAnArchiveTooBigFailsWithItsLine) {
    constexpr std::uint64_t kHeadroom = 32u << 20;
    const quor::Scene scene = small_scene();
    TempDir dir;
    const fs::path out = dir.path() / "out";
    const fs::path shaders = dir.path() / "src" / "shaders";
    small_package_files(shaders);
    // Holes, so that nothing but the copy takes room on the disk.
    const fs::path big = shaders / "instanced.wgsl";
    write_file(big, "");
    fs::resize_file(big, 3 * kHeadroom);
    ExportRequest request = request_for(out, TargetPlatform::LinuxX64);
    request.shader_dir = shaders;

    ASSERT_EQ(run_with_memory_limit(kHeadroom, [&] { return quor::export_project(request, scene, 128.0) ? 0 : 1; }),
              0);
    EXPECT_EQ(fs::file_size(out / "shaders" / "instanced.wgsl"), 3 * kHeadroom);
    {
        std::ifstream copy(out / "shaders" / "instanced.wgsl", std::ios::binary);
        std::vector<char> piece(kCopyPieceBytes);
        bool zeros = true;
        while (copy.read(piece.data(), static_cast<std::streamsize>(piece.size())) || copy.gcount() > 0)
            zeros = zeros && std::all_of(piece.begin(), piece.begin() + copy.gcount(), [](char c) { return c == 0; });
        EXPECT_TRUE(zeros);
    }

    // Four assets of 16 MiB each (the most one may be), of holes: the archive would hold twice the headroom.
    fs::remove(big);
    write_file(big, "new instanced.wgsl");
    ASSERT_TRUE(quor::export_project(request, scene, 128.0));
    const auto before = quor::test::folder_listing(out);
    request.project_root = dir.path() / "project";
    for (int i = 0; i < 4; ++i) {
        const fs::path asset = request.project_root / "assets" / "textures" / ("wide_" + std::to_string(i) + ".png");
        write_file(asset, "");
        fs::resize_file(asset, quor::kExportMaxAssetBytes);
    }
    const std::string line =
        std::string("Failed to build the archive in memory: ") + std::strerror(ENOMEM);
    EXPECT_EQ(run_with_memory_limit(kHeadroom,
                                    [&] {
                                        std::string error;
                                        if (quor::export_project(request, scene, 128.0, &error)) return 1;
                                        return error == line ? 0 : 2;
                                    }),
              0);
    EXPECT_EQ(quor::test::folder_listing(out), before);
}
