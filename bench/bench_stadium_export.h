// The game the player benchmarks run: the football stadium template exported for Linux into an archive.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/project/export.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"

namespace quor::bench {

/// Exports the stadium into `dir`/export and gives the archive's path; none, with the cause on stderr, when the
/// export fails.
inline std::optional<std::filesystem::path> export_bench_stadium(const std::filesystem::path& dir) {
    WorldStreamer streamer;
    const Scene scene = build_project_template(ProjectTemplate::FootballStadium, streamer);
    ExportRequest request;
    request.project_name = "Bench Stadium";
    request.version = "1.0.0";
    request.bundle_id = "com.quorgamestudio.bench";
    request.platform = TargetPlatform::LinuxX64;
    request.output_dir = dir / "export";
    std::string error;
    const auto report = export_project(request, scene, streamer.chunk_size_m, &error);
    if (!report) {
        std::fprintf(stderr, "export failed: %s\n", error.c_str());
        return std::nullopt;
    }
    return report->archive_path;
}

}  // namespace quor::bench
