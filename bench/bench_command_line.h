// What the benchmarks' command lines share with the project's programs: --help and --version answered on standard
// output, an unknown option or a word too many refused in one line, and a run whose figures could not be written
// ending as a failure.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_util.h"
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
        return runtime::kExitUsage;
    }
    runtime::DescriptorOutputBuffer stdout_buffer(1);
    std::ostream out(&stdout_buffer);
    if (runtime::is_help_option(arg)) print_usage(out);
    else out << runtime::version_line(program) << '\n';
    return runtime::finish_output(out, std::cerr) ? 0 : runtime::kExitOutputFailed;
}

/// One error line naming the cause, with the usage hint; the exit code of a command line refused.
inline int refuse_usage(std::string_view program, std::string_view cause) {
    std::cerr << runtime::usage_error_line(program, cause) << '\n';
    return runtime::kExitUsage;
}

/// The command line of a benchmark with no option but --help and --version: its words in order, or the exit code
/// when the program ends at once.
struct BenchArguments {
    std::vector<std::string> words;
    std::optional<int> exit_code;

    /// Word `index` as a whole number from `least` to `most`, `fallback` when there is none; none, after one error
    /// line naming it as `name` counted in `unit`, when it is no such number.
    std::optional<std::int64_t> whole_number(std::size_t index, std::string_view program, std::string_view name,
                                             std::string_view unit, std::int64_t least, std::int64_t most,
                                             std::int64_t fallback) const {
        if (index >= words.size()) return fallback;
        std::int64_t value = 0;
        if (!runtime::whole_number_fault(words[index], least, most).empty() ||
            !runtime::parse_whole_number(words[index], value)) {
            refuse_usage(program, runtime::whole_number_error(name, unit, words[index], least, most));
            return std::nullopt;
        }
        return value;
    }

    /// Word `index` as "[seconds]", a number from `least` to `most`, `fallback` when there is none; none, after one
    /// error line, when it is no such number.
    std::optional<double> seconds(std::size_t index, std::string_view program, double least, double most,
                                  double fallback) const {
        if (index >= words.size()) return fallback;
        const std::optional<double> value = detail::parse_double_c(words[index]);
        if (value && *value >= least && *value <= most) return value;
        char range[64];
        std::snprintf(range, sizeof range, "%g to %g", least, most);
        refuse_usage(program, "[seconds] needs a number of seconds from " + std::string(range) + ", not " +
                                  runtime::echoed_value(words[index]));
        return std::nullopt;
    }
};

/// A program named on a benchmark's command line as NAME=PROGRAM (a live-game server probe to measure beside the
/// build's own).
struct NamedProgram {
    std::string name;
    std::string program;
};

/// The words from `first` on, each NAME=PROGRAM with neither part empty; none, after one error line naming the
/// first word that is not, when one is not.
inline std::optional<std::vector<NamedProgram>> named_programs(const BenchArguments& args, std::size_t first,
                                                               std::string_view program) {
    std::vector<NamedProgram> named;
    for (std::size_t a = first; a < args.words.size(); ++a) {
        const std::string& word = args.words[a];
        const std::size_t eq = word.find('=');
        if (eq == 0 || eq == std::string::npos || eq + 1 == word.size()) {
            refuse_usage(program, "a probe is given as NAME=PROGRAM, not " + runtime::echoed_value(word));
            return std::nullopt;
        }
        named.push_back({word.substr(0, eq), word.substr(eq + 1)});
    }
    return named;
}

/// Reads a benchmark's command line: --help and --version answered (answer_help_or_version), any other option
/// refused with its nearest name, and at most `most_words` other words taken (after "--" a word that begins with
/// "-" is one too); more is refused, naming the first word too many.
inline BenchArguments read_bench_arguments(int argc, const char* const* argv, std::string_view program,
                                           void (*print_usage)(std::ostream&), std::size_t most_words) {
    const runtime::ProgramArguments args = runtime::split_program_arguments(argc, argv);
    BenchArguments read;
    for (int i = 1; i < args.count(); ++i) {
        if (const std::optional<int> answered = answer_help_or_version(args, i, program, print_usage)) {
            read.exit_code = answered;
            return read;
        }
        const std::string& arg = args.texts[i];
        if (!args.operand(i) && runtime::looks_like_option(arg)) {
            constexpr std::string_view kNames[] = {"--help", "--version"};
            read.exit_code = refuse_usage(program, runtime::unknown_option_cause(arg, runtime::closest_name(arg, kNames)));
            return read;
        }
        if (read.words.size() == most_words) {
            read.exit_code = refuse_usage(program, "unexpected argument " + runtime::echoed_value(arg) +
                                                       (most_words == 0 ? std::string(" (it takes none)") : std::string()));
            return read;
        }
        read.words.push_back(arg);
    }
    return read;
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
