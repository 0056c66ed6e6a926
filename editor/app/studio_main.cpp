// QuorGameStudio: the studio program. It takes no options but "--help" and "--version", both answered before any
// window or device starts; any other argument is refused. The program path finds the shaders.
#include <iostream>
#include <ostream>
#include <string>

#include "editor/app/studio_app.h"
#include "runtime/cli/cli_output.h"
#include "runtime/cli/descriptor_output.h"
#include "runtime/cli/program_args.h"

namespace {

constexpr std::string_view kProgram = "QuorGameStudio";

void print_studio_usage(std::ostream& out) {
    out << "Usage: QuorGameStudio\n"
        << "       QuorGameStudio --help | --version\n"
        << "The game-creation studio. It opens its window on the project folder it had open last time, else on the\n"
        << "football game's source folder when one is found, else on the stadium template; everything else goes\n"
        << "through its menus. It takes no other options.\n";
}

}  // namespace

int main(int argc, char** argv) {
    namespace rt = quor::runtime;
    const rt::ProgramArguments args = rt::split_program_arguments(argc, argv);
    const auto answers = [&args](int i) {
        return !args.operand(i) && (rt::is_help_option(args.texts[i]) || rt::is_version_option(args.texts[i]));
    };
    // "--help" and "--version" answer when nothing else is given, the first one deciding ("--help --help" is the
    // help, as in the other programs).
    int at = 1;
    while (at < args.count() && answers(at) && !args.attached(at + 1)) ++at;
    if (args.count() > 1 && at == args.count()) {
        rt::DescriptorOutputBuffer stdout_buffer(1);
        std::ostream out(&stdout_buffer);
        if (rt::is_help_option(args.texts[1])) print_studio_usage(out);
        else out << rt::version_line(kProgram) << '\n';
        return rt::finish_output(out, std::cerr) ? 0 : rt::kExitOutputFailed;
    }
    if (args.count() > 1) {
        // Any other argument is refused before a window opens: the first one the studio cannot take is named.
        if (answers(at)) ++at;  // "--help=x": the value after it is refused
        const std::string& arg = args.texts[at];
        std::string cause;
        constexpr std::string_view kOptions[] = {"--help", "--version"};
        if (args.attached(at)) {
            cause = args.texts[at - 1] + " takes no value, not " + rt::echoed_value(arg);
        } else if (!args.operand(at) && rt::looks_like_option(arg)) {
            cause = rt::unknown_option_cause(arg, rt::closest_name(arg, kOptions)) +
                    ": the studio takes no options but --help and --version";
        } else {
            cause = "unexpected argument " + rt::echoed_value(arg) + ": the studio takes no arguments";
        }
        std::cerr << rt::usage_error_line(kProgram, cause) << '\n';
        return quor::editor::kStudioExitUsage;
    }
    return quor::editor::run_studio(argv[0] != nullptr ? argv[0] : "QuorGameStudio", std::cerr);
}
