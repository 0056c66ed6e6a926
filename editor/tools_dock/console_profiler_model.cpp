/*
 * Turns raw measurements into the figures, text lines and files of the two tabs, keeping no state
 * between calls. The caller passes in the sample rings, counters and audit reports, and
 * profiler_line prints the averages that frame_time_stats works out. write_studio_telemetry joins
 * the path and document functions and creates the folder before it writes. The mesh name found by
 * mesh_audit_name suits both the audit line and the export path. Operations that can fail say so
 * in their result and fill the error text only when given one.
 */
#include "editor/tools_dock/console_profiler_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/mesh_asset.h"
#include "engine/core/atomic_file.h"
#include "engine/core/json_util.h"
#include "engine/core/text_util.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_audit.h"

namespace quor::editor {

FrameTimeStats frame_time_stats(const std::array<float, 120>& frame_ms) {
    // Sorting a copy leaves the caller's time order alone. The samples must not be NaN, which
    // std::sort cannot order.
    std::array<float, 120> sorted = frame_ms;
    std::sort(sorted.begin(), sorted.end());
    float sum = 0.0f;
    for (float v : frame_ms) sum += v;
    // A single spike sorts to index 119 and leaves the percentile untouched; two spikes reach
    // index 118 and show.
    return FrameTimeStats{sum / 120.0f, sorted[118]};
}

bool profiler_readout_due(const ProfilerReadout& readout, double clock_s) {
    // Before the first take taken_at is still 0, so at clock 0.2 the time check alone would say
    // "not due".
    if (!readout.taken) return true;
    // NaN clocks count as gone back: a bad clock refreshes every frame rather than never.
    return !(clock_s >= readout.taken_at) || clock_s - readout.taken_at >= kProfilerReadoutSeconds;
}

std::array<float, 120> ring_in_order(const std::array<float, 120>& ring, std::uint64_t head) {
    std::array<float, 120> out{};
    // head may keep counting past the ring: 125 gives start 5, so out begins with ring[5] and ends
    // with ring[4], the newest sample.
    const std::size_t start = static_cast<std::size_t>(head % ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) out[i] = ring[(start + i) % ring.size()];
    return out;
}

float plot_ceiling_ms(std::span<const float> samples, float least) {
    float top = 0.0f;
    for (const float v : samples)
        if (std::isfinite(v)) top = std::max(top, v);
    // A top of 20 ms gives 24. When no sample is finite and positive, top stays 0 and a positive
    // least decides.
    return std::max(top * 1.2f, least);
}

float draw_budget_fraction(std::uint64_t draw_calls) {
    // 500 calls give 0.25, and 3000 are capped at 1 so a bar cannot overfill.
    return std::min(static_cast<float>(draw_calls) / 2000.0f, 1.0f);
}

std::string draw_budget_label(TargetPlatform platform) {
    return "Draw Budget (" + std::string(platform_slug(platform)) + " / " +
           std::to_string(platform_default_quality(platform).target_fps) + " FPS)";
}

std::string profiler_line(float fps, FrameTimeStats stats, float physics_ms, std::size_t workers,
                          std::uint64_t batches) {
    char buf[192];
    // The casts match each argument to its format: %llu needs unsigned long long, whatever type
    // the platform uses for 64-bit counts. snprintf cuts an overlong line at the buffer's end and
    // still terminates it.
    std::snprintf(buf, sizeof buf, "FPS: %.1f (Avg %.1f ms | P99 %.1f ms) | Bullet: %.2f ms | Jobs: %zu cores (%llu batches)",
                  static_cast<double>(fps), static_cast<double>(stats.average_ms), static_cast<double>(stats.p99_ms),
                  static_cast<double>(physics_ms), workers, static_cast<unsigned long long>(batches));
    return buf;
}

std::string draw_stats_line(std::uint64_t draws, std::uint64_t triangles, std::uint64_t instanced,
                            std::uint64_t skinned) {
    char buf[192];
    std::snprintf(buf, sizeof buf, "Draws: %llu | Tris: %llu | Instanced: %llu | Skinned: %llu | CSM 3x2048 | SSAO | HDR",
                  static_cast<unsigned long long>(draws), static_cast<unsigned long long>(triangles),
                  static_cast<unsigned long long>(instanced), static_cast<unsigned long long>(skinned));
    return buf;
}

std::string scene_health_line(const SceneAuditReport& audit) {
    char buf[128];
    // %d reads an int, so the score is cast whatever its own type is.
    std::snprintf(buf, sizeof buf, "Health: %d/100 | Lights: %llu | Bodies: %llu", static_cast<int>(audit.health_score),
                  static_cast<unsigned long long>(audit.dynamic_lights),
                  static_cast<unsigned long long>(audit.physics_bodies));
    return buf;
}

bool scene_health_good(const SceneAuditReport& audit) { return audit.health_score >= 85; }

std::string gameplay_counters_line(std::size_t unlocked, std::size_t achievements, float completion_pct,
                                   std::uint32_t items, std::uint32_t credits, std::uint64_t joints) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "Achievements: %zu/%zu (%.0f%%) | Inventory: %u items (%u cr) | Bullet Joints: %llu",
                  unlocked, achievements, static_cast<double>(completion_pct), items, credits,
                  static_cast<unsigned long long>(joints));
    return buf;
}

std::string studio_telemetry_json(const StudioTelemetry& t) {
    std::string scene;
    // The writer supplies the quotes as well as the escapes, which is why the name is added below
    // without any.
    detail::JsonTextWriter(scene, -1).string(t.scene);
    // JSON has no number form for NaN or infinity, so one bad frame rate would make the whole
    // document unreadable.
    const double fps = std::isfinite(t.fps) ? static_cast<double>(t.fps) : 0.0;
    std::string out = "{\n";
    out += "  \"format\": \"QUORTEL1\",\n";
    out += "  \"scene\": " + scene + ",\n";
    out += "  \"health_score\": " + std::to_string(t.health_score) + ",\n";
    out += "  \"entities\": " + std::to_string(t.entities) + ",\n";
    out += "  \"draw_calls\": " + std::to_string(t.draw_calls) + ",\n";
    out += "  \"triangles\": " + std::to_string(t.triangles) + ",\n";
    out += "  \"instanced\": " + std::to_string(t.instanced) + ",\n";
    out += "  \"jolt_joints\": " + std::to_string(t.joints) + ",\n";
    // As the last key this one has no comma; a key added after it needs one here.
    out += "  \"fps\": " + detail::format_c("%.1f", fps) + "\n";
    out += "}\n";
    return out;
}

std::filesystem::path studio_telemetry_path(const std::filesystem::path& export_dir) {
    // Only the last path component is dropped: "out/Exports" gives
    // "out/Analytics/studio_telemetry.json". The folder must come without a trailing separator, or
    // only that separator goes.
    return export_dir.parent_path() / "Analytics" / "studio_telemetry.json";
}

bool write_studio_telemetry(const std::filesystem::path& export_dir, const StudioTelemetry& telemetry,
                            std::string* error) {
    const std::filesystem::path path = studio_telemetry_path(export_dir);
    std::error_code ec;
    // A folder that already exists is no error, so repeated exports pass. With ec given,
    // filesystem failures are reported there instead of thrown.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        if (error != nullptr)
            *error = "cannot create " + detail::echoed_path(path.parent_path().string(), detail::kNoQuote) + ": " +
                     ec.message();
        return false;
    }
    return atomic_write_text(path, studio_telemetry_json(telemetry), error);
}

std::string mesh_audit_name(const Scene& scene, std::optional<std::uint64_t> selected) {
    if (!selected) return "cube";
    const Entity* e = scene.get(*selected);
    // The selected id may no longer be in the scene, or its entity may have no mesh; both fall
    // back like an empty selection.
    if (e == nullptr || !e->mesh) return "cube";
    return e->mesh->key();
}

std::string mesh_audit_line(std::string_view mesh_name, const MeshAuditReport& r) {
    using std::to_string;
    return "Mesh: " + std::string(mesh_name) + " | Health: " + to_string(r.health) + "/100 | Verts: " +
           to_string(r.vertex_count) + " | Tris: " + to_string(r.triangle_count) + " | Submeshes: " +
           to_string(r.submesh_count) + " | Materials: " + to_string(r.material_count) + " | Bones: " +
           to_string(r.bone_count) + " (" + to_string(r.clip_count) + " clips)";
}

std::optional<std::filesystem::path> obj_export_path(const std::filesystem::path& export_dir,
                                                     std::string_view mesh_name, std::string* error) {
    // Without this check an empty name would produce a file called just ".obj".
    if (mesh_name.empty()) {
        if (error != nullptr) *error = "Mesh name is empty";
        return std::nullopt;
    }
    std::string file(mesh_name);
    // Stays true across replaced characters, so dots after a leading separator are replaced too:
    // "../rock.v2" becomes "___rock.v2", while the later dot is kept.
    bool leading = true;
    for (char& c : file) {
        if (c == '/' || c == '\\' || c == '\0' || (leading && c == '.')) c = '_';
        else leading = false;
    }
    return export_dir / (file + ".obj");
}

}  // namespace quor::editor
