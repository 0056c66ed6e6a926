/*
 * Turns an export request and its scene into the manifest's JSON text, and finds the platform
 * again from such text. The two directions meet in the "engine" and "target_platform" keys: the
 * writer fills them, and the reader accepts a text just when both hold strings it recognises. The
 * other keys are written here and not read back.
 */
#include "engine/project/export_manifest.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/product_version.h"
#include "engine/project/export_request.h"
#include "engine/scene/scene.h"

namespace quor {

namespace {

// The reader tests how this text starts, so a new beginning here would leave manifests already on
// disk unrecognised.
constexpr std::string_view kEngineText = "QuorGameStudio C++20 v" QUOR_VERSION_TEXT;

}  // namespace

std::string make_export_manifest(const ExportRequest& request, const Scene& scene, double chunk_size_m,
                                 std::uint64_t custom_assets) {
    const PlatformQuality q = platform_default_quality(request.platform);
    nlohmann::json j = nlohmann::json::object();
    j["project_name"] = request.project_name;
    j["version"] = request.version;
    j["bundle_id"] = request.bundle_id;
    j["engine"] = kEngineText;
    j["target_platform"] = platform_slug(request.platform);
    j["cmake_triple"] = platform_cmake_triple(request.platform);
    j["entity_count"] = static_cast<std::uint64_t>(scene.entities.size());
    j["hud_widgets"] = static_cast<std::uint64_t>(scene.hud_canvas.widgets.size());
    j["custom_assets"] = custom_assets;
    // A graph from either source counts, the request's JSON or the scene's own.
    j["has_blueprint"] = !request.blueprint_json.empty() || !scene.blueprint.empty();
    j["chunk_size_m"] = chunk_size_m;
    j["streaming_radius"] = q.streaming_radius;
    j["target_fps"] = q.target_fps;
    j["shadow_resolution"] = q.shadow_resolution;
    j["memory_budget_mb"] = q.memory_budget_mb;
    j["lod_bias"] = static_cast<double>(q.lod_bias);
    j["touch_controls"] = q.touch_controls;
    return detail::json_dump_pretty(j);
}

std::optional<TargetPlatform> export_manifest_platform(std::string_view text) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and so ends at
    // the next test.
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto engine = doc.find("engine");
    const auto platform = doc.find("target_platform");
    if (engine == doc.end() || !engine->is_string() || platform == doc.end() || !platform->is_string())
        return std::nullopt;
    // Searching backwards from position 0 makes this a prefix test, so a manifest from any version
    // passes.
    if (engine->get_ref<const std::string&>().rfind("QuorGameStudio", 0) != 0) return std::nullopt;
    const std::string& slug = platform->get_ref<const std::string&>();
    for (const TargetPlatform p : kAllTargetPlatforms)
        if (platform_slug(p) == slug) return p;
    return std::nullopt;
}

}  // namespace quor
