/*
 * Carries the Export Studio tab from its settings to a checked bundle and the text shown about it.
 * make_export_request fills the request, export_and_verify runs the export and examines what was
 * written, and the size-map functions turn that check into bars and a line of counts. The results
 * live in the ExportResults the caller passes in; nothing is kept here between calls.
 */
#include "editor/tools_dock/export_studio_model.h"

#include <cstdio>

#include "engine/core/atomic_file.h"

namespace quor::editor {

ExportRequest make_export_request(const ExportRequestSource& s) {
    ExportRequest r;
    r.project_name = s.game_name;
    r.version = std::string(kStudioExportVersion);
    r.bundle_id = s.bundle_id;
    r.platform = s.platform;
    r.output_dir = s.export_dir / std::string(platform_slug(s.platform));
    r.shader_dir = s.shader_dir;
    // Leaving project_root at its default is how the request says that there are no project assets
    // to pack.
    if (!s.project_root.empty() && !s.project_read_only) r.project_root = s.project_root;
    r.blueprint_json = s.blueprint_json;
    r.runtime_binary = s.runtime_binary;
    return r;
}

std::string export_and_verify(const ExportRequest& request, const Scene& scene, double chunk_size_m,
                              ExportResults& last) {
    std::string error;
    std::optional<ExportReport> report = export_project(request, scene, chunk_size_m, &error);
    // An early return leaves `last` untouched, so the tab keeps the previous good export.
    if (!report) return "Export error: " + error;
    // The check reads the folder the report names, not the one in the request. A bundle that fails
    // it still replaces `last`.
    BundleVerification check = verify_export_bundle(report->output_dir, request.platform);
    // The notice has to be built before the check is moved into `last`.
    std::string notice = bundle_verification_notice(check);
    last.report = std::move(report);
    last.verification = std::move(check);
    return notice;
}

std::string platform_quality_line(TargetPlatform platform) {
    const PlatformQuality q = platform_default_quality(platform);
    // The string copy gives %s a terminated text to read.
    const std::string triple(platform_cmake_triple(platform));
    char buf[192];
    std::snprintf(buf, sizeof buf, "Triple: %s | Target %u FPS | Shadow %upx | Budget %u MB", triple.c_str(),
                  q.target_fps, q.shadow_resolution, q.memory_budget_mb);
    return buf;
}

SizeMapShares size_map_shares(const BundleVerification& v) {
    // Dividing by 1 for an empty bundle avoids 0/0, which would make the shares NaN. A scene of 50
    // bytes in a total of 200 gives 0.25.
    const double total = v.total_bytes == 0 ? 1.0 : static_cast<double>(v.total_bytes);
    const auto share = [total](double bytes) { return static_cast<float>(bytes / total); };
    return SizeMapShares{share(static_cast<double>(v.scene_bytes)), share(static_cast<double>(v.audio_bytes)),
                         share(static_cast<double>(v.texture_bytes) + static_cast<double>(v.material_bytes) +
                               static_cast<double>(v.other_bytes))};
}

std::string size_map_counts_line(const BundleVerification& v) {
    return "Custom Assets: " + std::to_string(v.custom_assets) + " | Audio Clips: " + std::to_string(v.audio_clips) +
           " | Blueprint: " + std::to_string(v.script_bytes) + " B";
}

std::filesystem::path ci_workflow_path(const std::filesystem::path& export_dir) { return export_dir / "quor-ci.yml"; }

std::string write_ci_workflow(const std::filesystem::path& export_dir, std::string_view game_name) {
    std::string error;
    if (!atomic_write_text(ci_workflow_path(export_dir), generate_ci_workflow_yaml(game_name, kStudioExportVersion), &error))
        return "CI YAML error: " + error;
    // The file name is repeated here as text, so it must change together with ci_workflow_path.
    return "CI YAML written: quor-ci.yml";
}

}  // namespace quor::editor
