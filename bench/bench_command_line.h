// What the benchmarks' command lines share with the project's programs: --help and --version answered on standard
// output, and a run whose figures could not be written ending as a failure.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/cli/cli_output.h"
#include "runtime/cli/descriptor_output.h"
#include "runtime/cli/program_args.h"

namespace quor::bench {

/// Answers argument `i` when it is a plain --help or --version: the usage or the version line on standard output,
/// or one error line when a value is given to it; the exit code, none for any other argument.
inline std::optional<int> answer_help_or_version(const runtime::ProgramArguments& args, int i, std::string_view program,
                                                 void (*print_usage)(std::ostream&)) {
    const std::string& arg = args.texts[i];
    if (args.operand(i) || args.attached(i) || !(runtime::is_help_option(arg) || runtime::is_version_option(arg)))
        return std::nullopt;
    if (args.attached(i + 1)) {
        std::cerr << runtime::usage_error_line(program, arg + " takes no value, not " +
                                                            runtime::echoed_value(args.texts[i + 1]))
                  << '\n';
        return 1;
    }
    runtime::DescriptorOutputBuffer stdout_buffer(1);
    std::ostream out(&stdout_buffer);
    if (runtime::is_help_option(arg)) print_usage(out);
    else out << runtime::version_line(program) << '\n';
    return runtime::finish_output(out, std::cerr) ? 0 : runtime::kExitOutputFailed;
}

/// `code` once the figures printed on standard output are flushed; runtime::kExitOutputFailed, with one line on
/// standard error naming the cause, when they could not be written.
inline int finish_printed_figures(int code) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int cause = errno;
        std::fprintf(stderr, "Error: cannot write to standard output%s%s\n", cause != 0 ? ": " : "",
                     cause != 0 ? std::strerror(cause) : "");
        return runtime::kExitOutputFailed;
    }
    return code;
}

}  // namespace quor::bench
