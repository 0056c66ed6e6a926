// The Console & Profiler and QuorMesh tabs' rules: frame-time statistics, the draw budget, the lines the tabs
// show, the studio telemetry document and its file, the mesh the auditor looks at and where its OBJ export goes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/target_platform.h"

namespace quor {
class Scene;
struct MeshAuditReport;
struct SceneAuditReport;
}  // namespace quor

namespace quor::editor {

/// Average and 99th percentile of the 120 frame times: the mean, and the second largest value (index 118 of the
/// sorted copy).
struct FrameTimeStats {
    float average_ms = 0.0f;
    float p99_ms = 0.0f;
};
FrameTimeStats frame_time_stats(const std::array<float, 120>& frame_ms);

/// Share of the draw budget: draw calls / 2000, at most 1.
float draw_budget_fraction(std::uint64_t draw_calls);
/// "Draw Budget (linux-x64 / 60 FPS)": the platform's slug and default target frame rate.
std::string draw_budget_label(TargetPlatform platform);

/// "FPS: 60.0 (Avg 16.0 ms | P99 16.0 ms) | Bullet: 0.00 ms | Jobs: 8 cores (0 batches)".
std::string profiler_line(float fps, FrameTimeStats stats, float physics_ms, std::size_t workers,
                          std::uint64_t batches);
/// "Draws: 1 | Tris: 2 | Instanced: 3 | Skinned: 4 | CSM 3x2048 | SSAO | HDR".
std::string draw_stats_line(std::uint64_t draws, std::uint64_t triangles, std::uint64_t instanced,
                            std::uint64_t skinned);
/// "Health: 92/100 | Lights: 3 | Bodies: 12" and whether the score (85 or more) counts as healthy.
std::string scene_health_line(const SceneAuditReport& audit);
bool scene_health_good(const SceneAuditReport& audit);
/// "Achievements: 1/12 (8%) | Inventory: 3 items (40 cr) | Bullet Joints: 2".
std::string gameplay_counters_line(std::size_t unlocked, std::size_t achievements, float completion_pct,
                                   std::uint32_t items, std::uint32_t credits, std::uint64_t joints);

/// What the studio telemetry file records.
struct StudioTelemetry {
    std::string scene;
    std::int64_t health_score = 0;
    std::uint64_t entities = 0;
    std::uint64_t draw_calls = 0;
    std::uint64_t triangles = 0;
    std::uint64_t instanced = 0;
    std::uint64_t joints = 0;
    float fps = 0.0f;
};
/// The "QUORTEL1" document: nine keys in a fixed order, one per line, two-space indented, the scene name
/// escaped as a JSON string, the frame rate with one decimal (0.0 when not finite), ended by a line feed.
std::string studio_telemetry_json(const StudioTelemetry& telemetry);
/// "Analytics/studio_telemetry.json" inside the parent folder of the export folder.
std::filesystem::path studio_telemetry_path(const std::filesystem::path& export_dir);
/// Writes the document to studio_telemetry_path atomically, creating the folder; false with the reason (the earlier
/// file, if any, then stays as it was).
bool write_studio_telemetry(const std::filesystem::path& export_dir, const StudioTelemetry& telemetry,
                            std::string* error = nullptr);

/// The mesh the auditor looks at: the selected entity's mesh (its registry name), else "cube".
std::string mesh_audit_name(const Scene& scene, std::optional<std::uint64_t> selected);
/// "Mesh: cube | Health: 100/100 | Verts: 24 | Tris: 12 | Submeshes: 1 | Materials: 1 | Bones: 0 (0 clips)".
std::string mesh_audit_line(std::string_view mesh_name, const MeshAuditReport& report);
/// The OBJ file of a mesh in the export folder: the name with "/", "\" and NUL bytes and its leading dots made
/// "_", plus ".obj"; none with a reason for an empty name (mesh names come from imported files, so a name can
/// never leave the folder).
std::optional<std::filesystem::path> obj_export_path(const std::filesystem::path& export_dir,
                                                     std::string_view mesh_name, std::string* error = nullptr);

}  // namespace quor::editor
