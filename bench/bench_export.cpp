// Export throughput: a project of 200 asset files (about 200 MB) exported for linux-x64 and checked.
// Anchor: reading the same files and writing one file of their total size, without any packing.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_command_line.h"
#include "engine/core/atomic_file.h"
#include "engine/project/bundle_check.h"
#include "engine/project/export.h"
#include "engine/scene/scene.h"

namespace fs = std::filesystem;

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr std::string_view kProgram = "bench_export";

void print_usage(std::ostream& out) {
    out << "Usage: bench_export [file-bytes]\n"
        << "       bench_export --help | --version\n"
        << "[file-bytes]: bytes of each of the 200 asset files, 1 to 10000000 (default 1000000).\n"
        << "Export throughput: a project of 200 asset files (about 200 MB) exported for linux-x64 and checked.\n"
        << "Anchor: reading the same files and writing one file of their total size, without any packing.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args =
        quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 1);
    if (args.exit_code) return *args.exit_code;
    const std::optional<std::int64_t> file_bytes_read = args.whole_number(0, kProgram, "[file-bytes]", "bytes", 1, 10000000, 1000000);
    if (!file_bytes_read) return quor::runtime::kExitUsage;
    const int files = 200;
    const std::size_t file_bytes = static_cast<std::size_t>(*file_bytes_read);
    const fs::path dir = fs::temp_directory_path() / ("quor_bench_export_" + std::to_string(::getpid()));
    const fs::path project = dir / "project";
    const char* folders[] = {"assets/textures", "assets/audio", "assets/materials", "assets/meshes", "assets/prefabs"};
    std::uint64_t total = 0;
    std::vector<std::uint8_t> bytes(file_bytes);
    std::uint32_t s = 12345;
    for (int i = 0; i < files; ++i) {
        for (auto& b : bytes) {
            s = s * 1664525u + 1013904223u;
            b = static_cast<std::uint8_t>(s >> 24);
        }
        const fs::path f = project / folders[i % 5] / ("asset_" + std::to_string(i) + ".bin");
        fs::create_directories(f.parent_path());
        std::ofstream(f, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        total += bytes.size();
    }
    const double mb = static_cast<double>(total) / 1e6;

    // Anchor: plain read of every file and one atomic write of the concatenation.
    auto t0 = std::chrono::steady_clock::now();
    {
        std::vector<std::uint8_t> all;
        all.reserve(total);
        for (const auto& e : fs::recursive_directory_iterator(project / "assets")) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            const std::size_t at = all.size();
            all.resize(at + static_cast<std::size_t>(e.file_size()));
            in.read(reinterpret_cast<char*>(all.data() + at), static_cast<std::streamsize>(all.size() - at));
        }
        quor::atomic_write_file(dir / "anchor.bin", all);
    }
    const double anchor_s = seconds_since(t0);

    quor::ExportRequest req;
    req.project_name = "Bench Project";
    req.version = "1.0.0";
    req.bundle_id = "com.marlowind.bench";
    req.platform = quor::TargetPlatform::LinuxX64;
    req.output_dir = dir / "out";
    req.project_root = project;
    quor::Scene scene("Bench");
    for (int i = 0; i < 100; ++i) scene.spawn("Prop " + std::to_string(i), quor::Transform64{});

    t0 = std::chrono::steady_clock::now();
    std::string error;
    const auto report = quor::export_project(req, scene, 96.0, &error);
    const double export_s = seconds_since(t0);
    if (!report) {
        std::fprintf(stderr, "export failed: %s\n", error.c_str());
        return 1;
    }
    t0 = std::chrono::steady_clock::now();
    const quor::BundleVerification v = quor::verify_export_bundle(req.output_dir, req.platform);
    const double verify_s = seconds_since(t0);

    std::printf("assets: %d files, %.1f MB; archive %.1f MB, %llu entries, %llu packed\n", files, mb,
                static_cast<double>(report->archive_bytes) / 1e6,
                static_cast<unsigned long long>(report->archive_entries),
                static_cast<unsigned long long>(report->custom_assets));
    std::printf("anchor (read + one atomic write): %.3f s, %.1f MB/s\n", anchor_s, mb / anchor_s);
    std::printf("export_project:                   %.3f s, %.1f MB/s, %.2fx anchor\n", export_s, mb / export_s,
                export_s / anchor_s);
    std::printf("verify_export_bundle:             %.3f s, %.1f MB/s (%s)\n", verify_s, mb / verify_s,
                v.summary.c_str());
    std::error_code ec;
    fs::remove_all(dir, ec);
    return quor::bundle_verification_passed(v) ? 0 : 1;
}
