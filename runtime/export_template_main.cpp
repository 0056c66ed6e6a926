// quor-export-template: builds one of the built-in scene templates and exports it as a game archive.
//   quor-export-template <template-slug> <output-folder> [--platform <slug>]
// Prints the archive's path on success; exit 1 with one line on standard error otherwise, 12 when standard
// output cannot be written. Options may stand anywhere (and take "--name=value"; "--" ends them); "--help"
// prints the usage and "--version" the version, each with exit 0 (with a value attached, as "--help=x", they are
// refused). An unknown option or a third argument before "--" is refused; one after "--" is warned about.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/project/export.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"
#include "runtime/cli/ci_scene_audits.h"
#include "runtime/cli/descriptor_output.h"
#include "runtime/cli/program_args.h"
#include "runtime/cli/runtime_options.h"
#include "runtime/cli/runtime_program.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgram = "quor-export-template";

// Takes the stream as a parameter because help can be asked for in two places, as an argument of
// its own or in place of the platform's value. The slug lists come from the shared helpers, so the
// text follows the platforms and templates they know.
void print_export_usage(std::ostream& out) {
    out << "Usage: quor-export-template <template> <output-folder> [--platform <slug>]\n"
        << "       quor-export-template --help | --version\n"
        << "Exports a built-in scene template as a game archive, <output-folder>/assets/game.quorpak, with the\n"
        << "six WGSL shaders in <output-folder>/shaders/ and the platform's start files, and prints the\n"
        << "archive's path.\n"
        << "Templates: " << quor::runtime::template_slug_list() << " (any other slug exports openworld)\n"
        << "Platforms: " << quor::runtime::platform_slug_list() << " (default " << quor::platform_slug(quor::built_for_platform()) << ")\n"
        << "Platform aliases: " << quor::runtime::platform_alias_list() << "\n"
        << "A desktop export starts with <output-folder>/run-game.sh, which runs quor-runtime from the search path.\n"
        << "An earlier export in <output-folder> is replaced: its archive, manifest and shaders are written again, and\n"
        << "the start files of its platform that this export does not write (another platform's) are removed.\n"
        << "A value follows its option or is attached to it (--platform=<slug>); \"--\" ends the options.\n";
}

/// A folder holding the shared shaders: beside the program first, then the source tree it was built from.
fs::path find_shader_folder(const char* program) {
    // One file, pbr.wgsl, stands for the whole set; the other shaders are not looked for. The
    // error_code form makes an unreadable or missing folder count as "no" instead of throwing.
    const auto holds_shaders = [](const fs::path& folder) {
        std::error_code ec;
        return fs::is_regular_file(folder / "pbr.wgsl", ec);
    };
    std::error_code ec;
    // The link names the running binary whatever the current folder is: for /opt/q/bin/tool the
    // folder tried is /opt/q/bin/shaders. Where there is no /proc, ec is set and the search goes
    // on with the program's own name.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && holds_shaders(self.parent_path() / "shaders")) return self.parent_path() / "shaders";
    // A bare name without a slash was found through the search path and says nothing about the
    // folder; its parent would be empty and "shaders" would be taken from the current folder.
    if (program != nullptr && std::string_view(program).find('/') != std::string_view::npos) {
        const fs::path beside = fs::path(program).parent_path() / "shaders";
        if (holds_shaders(beside)) return beside;
    }
#ifdef QUOR_SOURCE_SHADER_DIR
    if (holds_shaders(QUOR_SOURCE_SHADER_DIR)) return fs::path(QUOR_SOURCE_SHADER_DIR);
#endif
    // An empty path means that no folder was found; main turns it into a warning and still
    // exports.
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quor;
    using runtime::one_line;
    using runtime::echoed_path;
    using runtime::echoed_value;
    // The 1 is the descriptor of standard output. The buffer is declared before the stream that
    // writes through it, so it also outlives it.
    runtime::DescriptorOutputBuffer stdout_buffer(1);
    std::ostream out(&stdout_buffer);
    // Each refusal goes through here, so a bad command line gives one error line and exit code 1
    // before anything is exported.
    const auto refuse = [](const std::string& cause) {
        std::cerr << runtime::usage_error_line(kProgram, cause) << '\n';
        return 1;
    };

    ExportRequest request;
    // Set before the arguments are read, so --platform only overrides it; when the option is
    // repeated, the last one counts.
    request.platform = built_for_platform();
    std::vector<std::string> positional;
    const runtime::ProgramArguments args = runtime::split_program_arguments(argc, argv);
    std::vector<std::string> warnings;
    // The options it takes, for the nearest name of a typo.
    constexpr std::string_view kOptions[] = {"--platform", "--help", "--version"};
    // Arguments are handled strictly from left to right, and the first one that ends the run
    // decides: "--help --bogus" prints the usage, while "--bogus --help" is refused.
    for (int i = 1; i < args.count(); ++i) {
        const std::string& arg = args.texts[i];
        // A text counts as an option only when it stands before "--" and is not the value part of
        // "--name=value"; a folder named "--out" can therefore be given after "--".
        const bool option = !args.operand(i) && !args.attached(i) && runtime::looks_like_option(arg);
        if (option && (runtime::is_help_option(arg) || runtime::is_version_option(arg))) {
            // The value of "--help=x" is the next entry of the split list, so it is looked up at i
            // + 1 before the usage is printed.
            if (args.attached(i + 1)) return refuse(arg + " takes no value, not " + echoed_value(args.texts[i + 1]));
            if (runtime::is_help_option(arg)) print_export_usage(out);
            else out << runtime::version_line(kProgram) << '\n';
            // Success depends on the output really being written, so a closed or full standard
            // output gives kExitOutputFailed even for the help text.
            return runtime::finish_output(out, std::cerr) ? 0 : runtime::kExitOutputFailed;
        }
        // An attached value reached here was not taken by the entry before it, which is why the
        // message names texts[i - 1]. Without this test it would slip in as the template or the
        // folder.
        if (args.attached(i)) return refuse(args.texts[i - 1] + " takes no value, not " + echoed_value(arg));
        if (option && arg == "--platform") {
            const runtime::OptionValue v = runtime::take_option_value(args, i, arg, "a platform slug");
            // The place of the value may hold a help or version request instead; it is answered
            // like the option on its own, and before the test for a missing value.
            if (v.help || v.version) {
                if (v.help) print_export_usage(out);
                else out << runtime::version_line(kProgram) << '\n';
                return runtime::finish_output(out, std::cerr) ? 0 : runtime::kExitOutputFailed;
            }
            if (!v.ok()) return refuse(v.error);
            const auto platform = platform_from_slug(v.value);
            if (!platform)
                return refuse("unknown platform " + echoed_value(v.value) + " (known: " + runtime::platform_slug_list() + ")");
            request.platform = *platform;
        } else if (option) {
            // Never dropped: a mistyped "--platform" would export for another platform than asked.
            return refuse(runtime::unknown_option_cause(arg, runtime::closest_name(arg, kOptions)));
        } else if (positional.size() < 2) {
            // Order gives the meaning: the first text is the template, the second the output
            // folder.
            positional.emplace_back(arg);
        } else if (!args.operand(i)) {
            // A third word may be a platform without its option: refused, not exported for the default.
            return refuse("unexpected argument " + echoed_value(arg) +
                          " after the template and the output folder (a platform goes as --platform <slug>)");
        } else {
            // Collected instead of printed, since a later argument may still be refused.
            warnings.push_back(runtime::ignored_argument_line(arg, {}, true));
        }
    }
    // Nothing given and only a template given get different messages; past this point both entries
    // can be indexed.
    if (positional.size() < 2)
        return refuse(positional.empty() ? "a template and an output folder are needed"
                                         : "an output folder is needed after the template");
    const std::string& slug = positional[0];
    const std::string& folder = positional[1];
    if (slug.empty()) return refuse("the template is an empty text (templates: " + runtime::template_slug_list() + ")");
    if (folder.empty()) return refuse("the output folder is an empty text");
    // An empty fault text means that the folder can be used; otherwise the text completes the
    // sentence of the error line.
    if (const std::string fault = runtime::output_folder_fault(folder); !fault.empty())
        return refuse("the output folder " + echoed_path(folder) + " " + fault);
    // Printed only after the last refusal, so a refused command line shows its single error line
    // without warnings before it.
    for (const std::string& w : warnings) std::cerr << w << '\n';
    if (!runtime::is_known_template_slug(slug))
        std::cerr << "Warning: unknown template " << echoed_value(slug)
                  << "; exporting the open-world city (templates: " << runtime::template_slug_list() << ")\n";

    // A program may be started with no arguments at all, not even its name; the search then gets
    // null and skips that step.
    request.shader_dir = find_shader_folder(argc > 0 ? argv[0] : nullptr);
    if (request.shader_dir.empty())
        std::cerr << "Warning: no shader folder found beside the program; the export's shaders/ stays empty\n";

    // Read before the export, which writes a new manifest over the earlier one; afterwards the
    // earlier platform could no longer be told.
    const std::optional<TargetPlatform> earlier = earlier_export_platform(folder);
    const auto tmpl = static_cast<ProjectTemplate>(runtime::template_index_from_slug(slug));
    // The template builder receives the streamer along with the slot to build, and the export
    // reads its chunk size afterwards, so the scene has to be built first.
    WorldStreamer streamer;
    const Scene scene = build_project_template(tmpl, streamer);
    request.project_name = std::string(template_label(tmpl, false));
    request.version = std::string(runtime::kRuntimeVersion);
    request.bundle_id = "com.quorgamestudio.template";
    request.output_dir = folder;
    std::string error;
    const auto report = export_project(request, scene, streamer.chunk_size_m, &error);
    if (!report) {
        std::cerr << "Export to " << echoed_path(folder) << " failed: " << one_line(error) << '\n';
        return 1;
    }
    // Runs only after a successful export, because it needs the report to tell the new files from
    // the old; a failed export returns before this clean-up.
    if (earlier) remove_stale_export_files(*earlier, *report);
    // Standard output carries this one line and nothing else, so a script can take it as the path.
    out << one_line(report->archive_path.string()) << '\n';
    return runtime::finish_output(out, std::cerr) ? 0 : runtime::kExitOutputFailed;
}
