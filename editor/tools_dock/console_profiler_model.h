// The Console & Profiler and QuorMesh tabs' rules: frame-time statistics, the draw budget, the lines the tabs
// show, the studio telemetry document and its file, the mesh the auditor looks at and where its OBJ export goes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/services/frame_phases.h"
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

/// What the Console & Profiler tab shows of the frame's cost, taken afresh at most twice a second of the studio's
/// clock: between two takes the tab draws the same picture, so an idle studio is not drawn again only because the
/// tab's numbers moved, and the tab builds its lines and plots once per take rather than every frame.
struct ProfilerReadout {
    std::string profiler_line;
    std::string draw_line;
    float draw_budget = 0.0f;  ///< `draw_budget_fraction` of the draws
    std::array<float, 120> frame_ms{};    ///< the frame ring as it stood, oldest first
    std::array<float, 120> physics_ms{};  ///< the physics ring, in the same order
    FramePhaseTimes phase_ms{};           ///< each frame phase's mean over the last frames
    double mean_frame_ms = 0.0;
    std::uint64_t phase_frames = 0;  ///< frames the means are taken over
    double taken_at = 0.0;
    bool taken = false;
};
/// Seconds between two takes of the readout.
inline constexpr double kProfilerReadoutSeconds = 0.5;
/// Whether the readout is due at `clock_s`: never taken, `kProfilerReadoutSeconds` passed since its take, or the clock
/// went back.
bool profiler_readout_due(const ProfilerReadout& readout, double clock_s);
/// A ring of 120 samples in time order from its next slot `head` (the oldest first).
std::array<float, 120> ring_in_order(const std::array<float, 120>& ring, std::uint64_t head);

/// The top of a plot of `samples` in milliseconds: the largest finite sample plus a fifth, so the line keeps its
/// shape at any frame time instead of lying flat along a fixed scale; at least `least` (a plot of zeros or of no
/// samples stays readable).
float plot_ceiling_ms(std::span<const float> samples, float least);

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
