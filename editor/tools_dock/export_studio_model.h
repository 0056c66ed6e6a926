// The Export Studio tab's rules: the export request it fills from the studio, the export and bundle check it runs,
// the lines it shows about a platform and a checked bundle, and where the CI workflow file goes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/target_platform.h"
#include "engine/project/bundle_check.h"
#include "engine/project/export.h"

namespace quor {
class Scene;
}

namespace quor::editor {

/// The version every export and workflow file of the tab carries.
inline constexpr std::string_view kStudioExportVersion = "4.29.0";

/// What the tab takes from the studio to fill an export request.
struct ExportRequestSource {
    std::string game_name;
    std::string bundle_id;
    TargetPlatform platform = TargetPlatform::MacosArm64;
    std::filesystem::path export_dir;
    std::filesystem::path shader_dir;
    std::filesystem::path project_root;
    bool project_read_only = false;  ///< the reference project: its assets are not copied
    std::string blueprint_json;
    std::filesystem::path runtime_binary;
};
/// The request: the export goes to export_dir/<platform slug>; project assets are packed only from a project that
/// is open and not read-only.
ExportRequest make_export_request(const ExportRequestSource& source);

/// The last successful export and its check (both absent before the first one).
struct ExportResults {
    std::optional<ExportReport> report;
    std::optional<BundleVerification> verification;
};
/// Runs the export and, when it succeeded, checks the written bundle; the results replace `last` only then. Returns
/// the toast: "Export OK: " + the check's summary when the bundle passed, "Export check failed: " + summary and the
/// missing files when it did not, "Export error: " + the reason when the export failed.
std::string export_and_verify(const ExportRequest& request, const Scene& scene, double chunk_size_m,
                              ExportResults& last);

/// "Triple: x86_64-linux-gnu | Target 60 FPS | Shadow 2048px | Budget 4096 MB".
std::string platform_quality_line(TargetPlatform platform);
/// The three size-map bars as shares of the archive (a total of 0 counts as 1): the scene, audio, the
/// project's own assets (textures, materials and the rest).
struct SizeMapShares {
    float scene = 0.0f;
    float audio = 0.0f;
    float custom = 0.0f;
};
SizeMapShares size_map_shares(const BundleVerification& v);
/// "Custom Assets: 3 | Audio Clips: 2 | Blueprint: 812 B".
std::string size_map_counts_line(const BundleVerification& v);

/// "quor-ci.yml" in the export folder.
std::filesystem::path ci_workflow_path(const std::filesystem::path& export_dir);
/// Writes the workflow text of the project through the atomic writer; the toast: "CI YAML written: quor-ci.yml",
/// or "CI YAML error: " + the reason.
std::string write_ci_workflow(const std::filesystem::path& export_dir, std::string_view game_name);

}  // namespace quor::editor
