// quor-export-template: builds one of the built-in scene templates and exports it as a game archive.
//   quor-export-template <template-slug> <output-folder> [--platform <slug>]
// Prints the archive's path on success; exit 1 with one line on standard error otherwise.
#include <iostream>
#include <string>
#include <string_view>

#include "engine/project/export.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"
#include "runtime/cli/ci_scene_audits.h"
#include "runtime/cli/runtime_program.h"

int main(int argc, char** argv) {
    using namespace quor;
    if (argc < 3) {
        std::cerr << "Usage: quor-export-template <template-slug> <output-folder> [--platform <slug>]\n";
        return 1;
    }
    ExportRequest request;
    request.platform = TargetPlatform::LinuxX64;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::string_view(argv[i]) != "--platform") continue;
        const auto platform = platform_from_slug(argv[i + 1]);
        if (!platform) {
            std::cerr << "Unknown platform: " << runtime::one_line(argv[i + 1]) << '\n';
            return 1;
        }
        request.platform = *platform;
    }
    const auto tmpl = static_cast<ProjectTemplate>(runtime::template_index_from_slug(argv[1]));
    WorldStreamer streamer;
    const Scene scene = build_project_template(tmpl, streamer);
    request.project_name = std::string(template_label(tmpl, false));
    request.version = std::string(runtime::kRuntimeVersion);
    request.bundle_id = "com.quorgamestudio.template";
    request.output_dir = argv[2];
    std::string error;
    const auto report = export_project(request, scene, streamer.chunk_size_m, &error);
    if (!report) {
        std::cerr << "Export failed: " << runtime::one_line(error) << '\n';
        return 1;
    }
    std::cout << report->archive_path.string() << '\n';
    return 0;
}
