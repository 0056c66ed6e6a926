// quor-export-template: builds one of the built-in scene templates and exports it as a game archive.
//   quor-export-template <template-slug> <output-folder> [--platform <slug>]
// Prints the archive's path on success; exit 1 with one line on standard error otherwise, 12 when standard
// output cannot be written. Options may stand anywhere; "--help" prints the usage and exits 0.
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/project/export.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"
#include "runtime/cli/ci_scene_audits.h"
#include "runtime/cli/descriptor_output.h"
#include "runtime/cli/runtime_options.h"
#include "runtime/cli/runtime_program.h"

namespace {

namespace fs = std::filesystem;

void print_export_usage(std::ostream& out) {
    out << "Usage: quor-export-template <template> <output-folder> [--platform <slug>]\n"
        << "Exports a built-in scene template as a game archive, <output-folder>/assets/game.quorpak, with the\n"
        << "six WGSL shaders in <output-folder>/shaders/ and the platform's start files, and prints the\n"
        << "archive's path.\n"
        << "Templates: " << quor::runtime::template_slug_list() << " (any other text exports openworld)\n"
        << "Platforms: " << quor::runtime::platform_slug_list() << " (default " << quor::platform_slug(quor::built_for_platform()) << ")\n"
        << "A desktop export starts with <output-folder>/run-game.sh, which runs quor-runtime from the search path.\n";
}

/// A folder holding the shared shaders: beside the program first, then the source tree it was built from.
fs::path find_shader_folder(const char* program) {
    const auto holds_shaders = [](const fs::path& folder) {
        std::error_code ec;
        return fs::is_regular_file(folder / "pbr.wgsl", ec);
    };
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && holds_shaders(self.parent_path() / "shaders")) return self.parent_path() / "shaders";
    if (program != nullptr && std::string_view(program).find('/') != std::string_view::npos) {
        const fs::path beside = fs::path(program).parent_path() / "shaders";
        if (holds_shaders(beside)) return beside;
    }
#ifdef QUOR_SOURCE_SHADER_DIR
    if (holds_shaders(QUOR_SOURCE_SHADER_DIR)) return fs::path(QUOR_SOURCE_SHADER_DIR);
#endif
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quor;
    using runtime::one_line;
    using runtime::echoed_value;
    using runtime::quote_path;
    runtime::DescriptorOutputBuffer stdout_buffer(1);
    std::ostream out(&stdout_buffer);

    ExportRequest request;
    request.platform = built_for_platform();
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            print_export_usage(out);
            return runtime::finish_output(out, std::cerr) ? 0 : runtime::kExitOutputFailed;
        }
        if (arg == "--platform") {
            if (i + 1 >= argc) {
                std::cerr << "Warning: option --platform needs a platform slug; ignored\n";
                continue;
            }
            const auto platform = platform_from_slug(argv[++i]);
            if (!platform) {
                std::cerr << "Error: unknown platform " << echoed_value(argv[i])
                          << " (known: " << runtime::platform_slug_list() << ")\n";
                return 1;
            }
            request.platform = *platform;
        } else if (!arg.empty() && arg.front() == '-') {
            std::cerr << "Warning: unknown option " << echoed_value(arg) << " ignored\n";
        } else if (positional.size() < 2) {
            positional.emplace_back(arg);
        } else {
            std::cerr << "Warning: unexpected argument " << echoed_value(arg) << " ignored\n";
        }
    }
    if (positional.size() < 2) {
        print_export_usage(std::cerr);
        return 1;
    }
    const std::string& slug = positional[0];
    if (!runtime::is_known_template_slug(slug))
        std::cerr << "Warning: unknown template " << echoed_value(slug)
                  << "; exporting the open-world city (templates: " << runtime::template_slug_list() << ")\n";

    request.shader_dir = find_shader_folder(argc > 0 ? argv[0] : nullptr);
    if (request.shader_dir.empty())
        std::cerr << "Warning: no shader folder found beside the program; the export's shaders/ stays empty\n";

    const auto tmpl = static_cast<ProjectTemplate>(runtime::template_index_from_slug(slug));
    WorldStreamer streamer;
    const Scene scene = build_project_template(tmpl, streamer);
    request.project_name = std::string(template_label(tmpl, false));
    request.version = std::string(runtime::kRuntimeVersion);
    request.bundle_id = "com.quorgamestudio.template";
    request.output_dir = positional[1];
    std::string error;
    const auto report = export_project(request, scene, streamer.chunk_size_m, &error);
    if (!report) {
        std::cerr << "Export to " << one_line(quote_path(positional[1])) << " failed: " << one_line(error) << '\n';
        return 1;
    }
    out << report->archive_path.string() << '\n';
    return runtime::finish_output(out, std::cerr) ? 0 : runtime::kExitOutputFailed;
}
