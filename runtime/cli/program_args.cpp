/*
 * Splits a command line into texts with a parallel list of forms, reads option values and whole
 * numbers from it, and words the messages for what does not fit. The split comes first, because
 * the value readers rely on the forms to tell an attached value or an operand from a plain
 * argument. They move the caller's index only onto a value they take, so the caller's loop carries
 * on from there. Faults come back as text for the caller to print; nothing here writes to a stream
 * or exits.
 */
#include "runtime/cli/program_args.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/product_version.h"
#include "engine/core/text_util.h"
#include "runtime/cli/cli_output.h"

namespace quor::runtime {

// For example, "prog --pak=a -- b" gives the texts prog, --pak, a, b with the forms Plain, Plain,
// Attached, Operand, and options_end is 3. Only the first "=" splits, so "--x=a=b" has the value
// "a=b".
ProgramArguments split_program_arguments(int argc, const char* const* argv) {
    ProgramArguments args;
    const auto add = [&args](std::string text, ArgForm form) {
        args.texts.push_back(std::move(text));
        args.forms.push_back(form);
    };
    // Added even when argv holds no program name, as an empty text, so that arguments start at
    // index 1 in every case.
    add(argc > 0 && argv != nullptr && argv[0] != nullptr ? argv[0] : "", ArgForm::Plain);
    bool operands = false;
    for (int i = 1; argv != nullptr && i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        const std::string_view arg = argv[i];
        if (operands) {
            add(std::string(arg), ArgForm::Operand);
        } else if (arg == "--") {
            operands = true;
            args.options_end = args.count();
        } else if (const auto eq = arg.find('='); arg.size() > 2 && arg.substr(0, 2) == "--" && eq != std::string_view::npos && eq > 2) {
            add(std::string(arg.substr(0, eq)), ArgForm::Plain);
            add(std::string(arg.substr(eq + 1)), ArgForm::Attached);
        } else {
            add(std::string(arg), ArgForm::Plain);
        }
    }
    if (!operands) args.options_end = args.count();
    // Taken only once texts is complete, since a growing vector moves its strings and would leave
    // these pointers dangling. They point into this object's own texts: moving the struct keeps
    // them valid, but in a copy they still refer to the source.
    for (const std::string& text : args.texts) args.argv.push_back(text.c_str());
    args.argv.push_back(nullptr);
    return args;
}

bool looks_like_option(std::string_view text) {
    // A lone "-" is too short to be an option and counts as a value.
    if (text.size() < 2 || text.front() != '-') return false;
    return !detail::parse_double_c(text).has_value();
}

bool is_help_option(std::string_view text) { return text == "--help" || text == "-h"; }
bool is_version_option(std::string_view text) { return text == "--version"; }

OptionValue take_option_value(const ProgramArguments& args, int& index, std::string_view option, std::string_view what,
                              bool empty_allowed) {
    OptionValue v;
    const int next = index + 1;
    // Tested before anything else, so an attached text is taken whatever it looks like:
    // "--pak=--help" reads "--help" as the value.
    if (args.attached(next)) {
        index = next;
        v.value = args.texts[next];
    } else if (next >= args.count() || args.operand(next)) {
        v.error = std::string(option) + " needs " + std::string(what) + ", and none follows it";
        return v;
    } else if (is_help_option(args.texts[next]) || is_version_option(args.texts[next])) {
        // The help or the version in the place of the value runs instead, unless it carries a value itself.
        if (args.attached(next + 1)) {
            v.error = args.texts[next] + " takes no value, not " + echoed_value(args.texts[next + 1]);
            return v;
        }
        // The index stays on the option here, as it does in the error returns above and below.
        v.help = is_help_option(args.texts[next]);
        v.version = !v.help;
        return v;
    } else if (looks_like_option(args.texts[next])) {
        v.error = std::string(option) + " needs " + std::string(what) + ", not the option " +
                  echoed_value(args.texts[next]) + " (a value that begins with \"-\" goes as " + std::string(option) +
                  "=<value>)";
        return v;
    } else {
        index = next;
        v.value = args.texts[next];
    }
    if (v.value.empty() && !empty_allowed) v.error = std::string(option) + " needs " + std::string(what) + ", not an empty text";
    return v;
}

std::string take_optional_value(const ProgramArguments& args, int& index, bool& taken) {
    const int next = index + 1;
    taken = false;
    // An empty next argument is taken too: it was given as the value, and is for the caller to refuse.
    if (args.attached(next) || (next < args.options_end && !looks_like_option(args.texts[next]))) {
        taken = true;
        index = next;
        return args.texts[next];
    }
    return {};
}

bool parse_whole_number(std::string_view text, std::int64_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!detail::ascii_digit(text[i])) return false;
        const int digit = text[i] - '0';
        // Tests for overflow before multiplying: 922337203685477580 followed by an 8 would pass
        // the 64-bit maximum by one, so it is held there. Once held it stays held, while the loop
        // goes on checking that the rest are digits. As the magnitude never exceeds the maximum,
        // negating it cannot overflow.
        magnitude = magnitude > (kMost - digit) / 10 ? kMost : magnitude * 10 + digit;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

std::string whole_number_fault(std::string_view text, std::int64_t least, std::int64_t most) {
    std::int64_t value = 0;
    if (!parse_whole_number(text, value)) return "not a whole number";
    if (value >= least && value <= most) return {};
    // "negative" is used only where the range itself has no negative numbers. From 1 to 10, -3 is
    // "negative" and 0 is "zero"; from -5 to 5, -9 is "below -5".
    if (value < least && value < 0 && least >= 0) return "negative";
    if (value < least && value == 0) return "zero";
    if (value < least) return "below " + std::to_string(least);
    return "past " + std::to_string(most);
}

std::string whole_number_error(std::string_view option, std::string_view unit, std::string_view text,
                               std::int64_t least, std::int64_t most) {
    return std::string(option) + " needs a whole number of " + std::string(unit) + " from " + std::to_string(least) +
           " to " + std::to_string(most) + ", not " + echoed_value(text) + " (" + whole_number_fault(text, least, most) +
           ")";
}

std::string path_fault_text(int error) {
    const std::string system = one_line(std::generic_category().message(error));
    return error == ELOOP ? "a loop of symbolic links (" + system + ")" : system;
}

std::string folder_read_fault(const std::string& path) {
    // Opening the folder also tests the permission to list it, which a stat would not show.
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return path_fault_text(errno);
    ::closedir(dir);
    return {};
}

std::string output_folder_fault(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to a folder counts as a folder.
    if (::stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? "" : "is not a folder";
    // Saved at once, because the lstat below may overwrite errno.
    const int cause = errno;
    if (cause == ELOOP) return "is " + path_fault_text(cause);
    // A link to nothing is no folder to write into.
    if (cause == ENOENT && ::lstat(path.c_str(), &info) == 0) return "is not a folder";
    // Nothing there yet, or a way there the writer's own failure names: the folder is made, or its maker says why.
    return {};
}

std::string_view closest_name(std::string_view unknown, std::span<const std::string_view> known) {
    std::string_view best;
    // One more than the largest distance accepted; the strict comparison below also keeps the
    // first of equally close names.
    std::size_t best_distance = 3;
    for (const std::string_view name : known) {
        const std::size_t d = detail::edit_distance(unknown, name);
        if (d < best_distance) {
            best_distance = d;
            best = name;
        }
    }
    return best;
}

std::string unknown_option_cause(std::string_view option, std::string_view near) {
    std::string cause = "unknown option " + echoed_value(option);
    if (!near.empty()) cause += " (did you mean " + std::string(near) + "?)";
    return cause;
}

std::string version_line(std::string_view program) { return std::string(program) + " " + std::string(kQuorVersion); }

std::string usage_hint(std::string_view program) { return "(run " + std::string(program) + " --help for the usage)"; }

std::string usage_error_line(std::string_view program, std::string_view cause) {
    return "Error: " + one_line(cause) + " " + usage_hint(program);
}

std::string ignored_argument_line(std::string_view argument, std::string_view near, bool operand) {
    // The empty test has to stand before front(), which is undefined on an empty view.
    if (operand || argument.empty() || argument.front() != '-')
        return "Warning: unexpected argument " + echoed_value(argument) + " ignored";
    std::string line = "Warning: unknown option " + echoed_value(argument) + " ignored";
    if (!near.empty()) line += " (did you mean " + std::string(near) + "?)";
    return line;
}

}  // namespace quor::runtime
