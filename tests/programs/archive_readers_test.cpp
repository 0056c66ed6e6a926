// Every reader of a game archive on the same files: one padded past its last record, one whose records repeat
// paths (the earlier record of the scene is no scene at all), and one that is both. Each reader takes them as it
// takes the plain archive: the bytes after the last record are ignored and a later record of a path replaces the
// earlier one; only "--inspect" says so, one warning line each, and still passes. The readers are one table, and
// every source file of the product that reads an archive must be driven by one of its rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/core/archive_file.h"
#include "engine/core/crc32.h"
#include "engine/project/bundle_check.h"
#include "engine/scene/scene.h"
#include "engine/session/game_session.h"
#include "quor_source_dir.h"
#include "runtime/host/quor_runtime_host.h"
#include "tests/runtime/program_run.h"

namespace quor::programs_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(std::string_view s) { return Bytes(s.begin(), s.end()); }

/// A scene with a ground slab and a crate, as the scene document's text.
std::string yard_scene() {
    Scene scene("Reader Yard");
    Transform64 t;
    t.position = {0, -0.5, 0};
    t.scale = {40, 1, 40};
    scene.spawn_mesh("Ground", t, MeshRef{MeshKind::Cube, {}}, MaterialPbr{});
    t.position = {3, 0.5, 2};
    t.scale = {1, 1, 1};
    scene.spawn_mesh("Crate", t, MeshRef{MeshKind::Cube, {}}, MaterialPbr{});
    return scene.to_json_pretty();
}

/// Records written one by one, so that a path may come twice (the writer of a file system never repeats one).
struct Records {
    Bytes image;
    std::uint32_t count = 0;
    Records() { image = bytes_of(std::string("QUORPAK1") + std::string(4, '\0')); }
    Records& add(std::string_view path, std::string_view payload) {
        const auto u32 = [this](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) image.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        u32(static_cast<std::uint32_t>(path.size()));
        image.insert(image.end(), path.begin(), path.end());
        for (int i = 0; i < 8; ++i) image.push_back(static_cast<std::uint8_t>(std::uint64_t{payload.size()} >> (8 * i)));
        u32(crc32_ieee(bytes_of(payload)));
        image.insert(image.end(), payload.begin(), payload.end());
        ++count;
        for (int i = 0; i < 4; ++i) image[8 + i] = static_cast<std::uint8_t>(count >> (8 * i));
        return *this;
    }
};

/// One file every reader is given, and what "--inspect" says it passed over.
struct ArchiveCase {
    std::string leaf;
    Bytes bytes;
    std::vector<std::string> warnings;  ///< the inspection's lines on standard error
};

/// A reader's answer: whether it took the archive, what it found there (the same for every file that holds
/// the same entries), and what it said on standard error.
struct ReaderAnswer {
    bool took = false;
    std::string found;
    std::string said;
};

class ArchiveReaders : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_archive_readers_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scratch");
    }
    void TearDown() override { fs::remove_all(dir_); }

public:
    runtime::test::RunResult runtime(const std::vector<std::string>& args) const {
        // Without a display: the windowed player boots its archive, then the windowing layer cannot start (6).
        const std::vector<std::string> env =
            runtime::test::environment_with({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEO_DRIVER"});
        auto r = runtime::test::run_program(QUOR_RUNTIME_BINARY, args, dir_ / "scratch", &env);
        EXPECT_NE(r.exit_code, -1) << "quor-runtime did not start or crashed";
        return r;
    }

    fs::path write(const std::string& leaf, const Bytes& bytes) const {
        const fs::path p = dir_ / leaf;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p;
    }

private:
    fs::path dir_;
};

Bytes file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string listing(const QuorVfs& vfs) {
    std::ostringstream s;
    for (const VfsEntryMeta& e : vfs.list_entries()) s << e.path << ' ' << e.size << ' ' << e.crc32 << '\n';
    return s.str();
}

/// Every reader of an archive, with the source file whose reading it drives.
struct ArchiveReader {
    const char* name;
    const char* source;
    std::function<ReaderAnswer(const ArchiveReaders&, const fs::path&)> read;
};

std::vector<ArchiveReader> archive_readers() {
    return {
        {"quor-runtime --inspect", "runtime/cli/runtime_program.cpp",
         [](const ArchiveReaders& t, const fs::path& file) {
             const auto r = t.runtime({"--pak", file.string(), "--inspect"});
             // The head names the file and its size; the entry lines are what was found.
             const std::string head = "QUORPAK1 Verified OK | " + file.filename().string() + " | " +
                                      std::to_string(fs::file_size(file)) + " bytes | ";
             const bool headed = r.out.rfind(head, 0) == 0;
             return ReaderAnswer{r.exit_code == 0 && headed, headed ? r.out.substr(head.size()) : r.out, r.err};
         }},
        {"quor-runtime --smoke-frames", "runtime/cli/smoke_run.cpp",
         [](const ArchiveReaders& t, const fs::path& file) {
             const auto r = t.runtime({"--pak", file.string(), "--smoke-frames", "3"});
             return ReaderAnswer{r.exit_code == 0, r.out, r.err};
         }},
        {"quor-runtime's windowed player", "runtime/player/windowed_player.cpp",
         [](const ArchiveReaders& t, const fs::path& file) {
             const auto r = t.runtime({"--pak", file.string()});
             // Booted: the windowing layer's failure is the last line; before it at most our line about sound.
             const std::string last = runtime::test::last_line(r.err);
             std::string before = r.err.substr(0, r.err.size() - std::min(r.err.size(), last.size() + 1));
             if (before == "Warning: no sound device could be opened; playing without sound\n") before.clear();
             const bool booted = r.exit_code == 6 && last.rfind("SDL_Init failed: ", 0) == 0 && r.out.empty();
             return ReaderAnswer{booted, booted ? "booted" : r.out, before};
         }},
        {"quor_runtime_create_from_pak", "runtime/host/runtime_host.cpp",
         [](const ArchiveReaders&, const fs::path& file) {
             const Bytes image = file_bytes(file);
             RuntimeHandle h = quor_runtime_create_from_pak(image.data(), image.size(), "linux-x64");
             if (h == nullptr) return ReaderAnswer{};
             RuntimeHostTelemetry telemetry{};
             const bool told = quor_runtime_get_telemetry(h, &telemetry) == 0;
             quor_runtime_destroy(h);
             return ReaderAnswer{told, "entities=" + std::to_string(telemetry.entity_count), ""};
         }},
        {"GameSession::from_quorpak_file", "engine/session/game_session.cpp",
         [](const ArchiveReaders&, const fs::path& file) {
             std::string error;
             const auto session = GameSession::from_quorpak_file(file, TargetPlatform::LinuxX64, false, &error);
             if (!session) return ReaderAnswer{false, error, ""};
             return ReaderAnswer{true, session->scene.name + " entities=" + std::to_string(session->telemetry().entity_count),
                                 ""};
         }},
        {"read_archive_file", "engine/core/archive_file.cpp",
         [](const ArchiveReaders&, const fs::path& file) {
             const ArchiveFileRead r = read_archive_file(file);
             const auto vfs = r.bytes ? QuorVfs::read_quorpak(*r.bytes) : std::nullopt;
             const bool sized = r.file_bytes == fs::file_size(file);
             return ReaderAnswer{vfs.has_value() && sized, vfs ? listing(*vfs) : r.reason, ""};
         }},
        {"QuorVfs::read_quorpak (an image in memory)", "engine/core/archive.cpp",
         [](const ArchiveReaders&, const fs::path& file) {
             std::string error;
             const auto vfs = QuorVfs::read_quorpak(file_bytes(file), &error);
             return ReaderAnswer{vfs.has_value(), vfs ? listing(*vfs) : error, ""};
         }},
        {"the export check", "engine/project/bundle_check.cpp",
         [](const ArchiveReaders& t, const fs::path& file) {
             const fs::path folder = t.write("export-" + file.filename().string() + "/assets/game.quorpak",
                                             file_bytes(file)).parent_path().parent_path();
             std::ofstream(folder / "manifest.json") << "{}\n";
             const BundleVerification v = verify_export_bundle(folder, TargetPlatform::LinuxX64);
             const bool sized = v.archive_bytes == fs::file_size(file) && v.total_bytes == v.archive_bytes;
             return ReaderAnswer{bundle_verification_passed(v) && sized,
                                 std::to_string(v.entry_count) + " entries, scenes " + std::to_string(v.scene_bytes) +
                                     " bytes, others " + std::to_string(v.other_bytes) + " bytes",
                                 v.archive_valid ? "" : v.summary};
         }},
    };
}

/// The product's source files that read an archive image or file: every caller of the readers, and the
/// readers themselves.
std::set<std::string> archive_reading_sources() {
    const fs::path root = QUOR_SOURCE_DIR;
    std::set<std::string> found;
    for (const char* top : {"engine", "runtime", "editor", "jov", "platform", "plugins"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            for (const char* call : {"read_quorpak(", "read_archive_file(", "from_quorpak_bytes(", "from_quorpak_file("})
                if (text.find(call) != std::string::npos) found.insert(fs::relative(entry.path(), root).string());
        }
    }
    return found;
}

TEST_F(ArchiveReaders, EveryReaderTakesPaddedAndRepeatedRecordsAsThePlainArchive) {
    const std::string scene = yard_scene();
    const std::string notes[] = {"one", "two", "three", "four", "five", "six", "seven"};
    Records plain;
    plain.add("scenes/main.quorscene", scene);
    for (std::size_t i = 0; i < std::size(notes); ++i) plain.add("notes/" + std::to_string(i + 1) + ".txt", notes[i]);
    // Ten records of the plain archive's eight entries: the scene's first record is no scene, and the first
    // note comes twice; the later records hold what the plain archive holds.
    Records repeated;
    repeated.add("scenes/main.quorscene", "not a scene").add("notes/1.txt", "an earlier note");
    for (std::size_t i = 0; i < std::size(notes); ++i) repeated.add("notes/" + std::to_string(i + 1) + ".txt", notes[i]);
    repeated.add("scenes//main.quorscene", scene);
    ASSERT_EQ(repeated.count, 10u);
    Bytes padding;
    std::uint32_t noise = 12345;
    for (int k = 0; k < 1 << 20; ++k) {
        noise = noise * 1664525u + 1013904223u;
        padding.push_back(static_cast<std::uint8_t>(noise >> 24));
    }
    const auto padded = [&padding](Bytes image) {
        image.insert(image.end(), padding.begin(), padding.end());
        return image;
    };
    const auto past = [&padding](const Bytes& image) {
        return "Warning: 1048576 bytes after the archive's last record ignored (its records end at byte " +
               std::to_string(image.size()) + " of " + std::to_string(image.size() + padding.size()) + ")";
    };
    const std::vector<std::string> replaced = {
        "Warning: record 3 of 10 replaces an earlier record of notes/1.txt (the later bytes are kept)",
        "Warning: record 10 of 10 replaces an earlier record of scenes/main.quorscene (the later bytes are kept)"};
    std::vector<std::string> both = {past(repeated.image)};
    both.insert(both.end(), replaced.begin(), replaced.end());
    const ArchiveCase cases[] = {
        {"plain.quorpak", plain.image, {}},
        {"padded.quorpak", padded(plain.image), {past(plain.image)}},
        {"repeated.quorpak", repeated.image, replaced},
        {"padded-repeated.quorpak", padded(repeated.image), both},
    };

    const std::vector<ArchiveReader> readers = archive_readers();
    for (const ArchiveReader& reader : readers) {
        std::string plain_found;
        for (const ArchiveCase& c : cases) {
            const ReaderAnswer a = reader.read(*this, write(c.leaf, c.bytes));
            const std::string what = std::string(reader.name) + " on " + c.leaf;
            EXPECT_TRUE(a.took) << what << ": " << a.found << a.said;
            if (&c == &cases[0]) plain_found = a.found;
            EXPECT_EQ(a.found, plain_found) << what;
            std::string said;
            if (std::string_view(reader.source) == "runtime/cli/runtime_program.cpp")
                for (const std::string& line : c.warnings) said += line + "\n";
            EXPECT_EQ(a.said, said) << what;
        }
        EXPECT_NE(plain_found, "") << reader.name;
    }
    // The plain archive's eight entries, as the in-memory reader lists them.
    EXPECT_EQ(QuorVfs::read_quorpak(plain.image)->entry_count(), 8u);
    EXPECT_EQ(archive_readers()[0].read(*this, write("again.quorpak", repeated.image)).found.rfind("8 entries\n", 0), 0u);

    // A reader of archives added to the product and left out of this table fails here.
    std::set<std::string> driven;
    for (const ArchiveReader& reader : readers) driven.insert(reader.source);
    EXPECT_EQ(archive_reading_sources(), driven);
}

}  // namespace
}  // namespace quor::programs_test
