// How every program of the product reads its command line: "--name=value" and "--", an option's value (none, an
// empty one or another option in its place is an error naming the option), whole numbers against their range,
// the paths a program reads, "--help" and "--version" (a value attached to either is refused like one attached to
// any option that takes none), an unknown option (an error with the nearest known name: never dropped, since
// what remained could be another run), and the one-line error with its usage hint.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor::runtime {

/// How an argument came on the command line.
enum class ArgForm : std::uint8_t {
    Plain,     ///< as given
    Attached,  ///< the value of "--name=value", following its name
    Operand,   ///< after "--": never an option, never an option's value
};

/// A command line split once: "--name=value" becomes the name followed by an attached value (a name that does
/// not begin with "--", or has nothing before the "=", stays whole); the first "--" is dropped and every argument
/// after it is an operand. Index 0 is the program.
struct ProgramArguments {
    std::vector<std::string> texts;
    std::vector<ArgForm> forms;
    std::vector<const char*> argv;  ///< the texts as C strings, null after the last, for readers of argc/argv
    /// Arguments before the first operand (the end when there is none): readers of argc/argv stop there.
    int options_end = 0;

    int count() const { return static_cast<int>(texts.size()); }
    bool attached(int index) const { return index < count() && forms[index] == ArgForm::Attached; }
    bool operand(int index) const { return index < count() && forms[index] == ArgForm::Operand; }
};

ProgramArguments split_program_arguments(int argc, const char* const* argv);

/// True when a text stands where a value was expected but reads as an option: it begins with "-" and is not a
/// number ("-5" and "-0.5" are values).
bool looks_like_option(std::string_view text);

/// True for "--help" and "-h".
bool is_help_option(std::string_view text);
/// True for "--version".
bool is_version_option(std::string_view text);

/// The value an option reads, or why it has none.
struct OptionValue {
    std::string value;
    std::string error;     ///< the cause, without "Error: " and the usage hint; empty when the value was read
    bool help = false;     ///< the place of the value held "--help" or "-h": the help runs instead
    bool version = false;  ///< ... or "--version"
    bool ok() const { return error.empty() && !help && !version; }
};

/// The value of the option at `index`, named `option` in a message and described as `what` ("an archive path"):
/// its attached value, else the next plain argument, and `index` moves onto it. An error when there is none
/// (the end, or only operands follow), when the next argument is an option (a value that begins with "-" is
/// given as --name=<value>), when the value is empty unless `empty_allowed`, and when "--help" or "--version"
/// stands in its place with a value attached ("--pak --help=x"); without one, that option runs instead.
OptionValue take_option_value(const ProgramArguments& args, int& index, std::string_view option, std::string_view what,
                              bool empty_allowed = false);

/// The value of an option whose value may be left out: its attached value, else the next plain argument when
/// one follows that is no option (a negative number is a value); empty when none is taken. `taken` says
/// whether one was; an empty value, attached or given as the next argument, is taken (and is for the caller to
/// refuse).
std::string take_optional_value(const ProgramArguments& args, int& index, bool& taken);

/// A whole decimal number: an optional sign and digits, nothing else; values beyond 64 bits are held to them
/// (far past every range). None for anything else.
bool parse_whole_number(std::string_view text, std::int64_t& value);

/// Why `text` is no whole number from `least` to `most`: "not a whole number", "negative", "zero", "below
/// <least>", "past <most>"; empty when it is one.
std::string whole_number_fault(std::string_view text, std::int64_t least, std::int64_t most);

/// The error cause for a whole-number option: `<option> needs a whole number of <unit> from <least> to
/// <most>, not "<text>" (<fault>)`.
std::string whole_number_error(std::string_view option, std::string_view unit, std::string_view text,
                               std::int64_t least, std::int64_t most);

/// The system's words for a failed use of a path, a loop of symbolic links named as one: "Permission denied",
/// "a loop of symbolic links (Too many levels of symbolic links)".
std::string path_fault_text(int error);

/// Why `path` cannot be listed as a folder, in the system's words (path_fault_text: "No such file or directory",
/// "Permission denied", "Not a directory", a loop of symbolic links); empty when it can.
std::string folder_read_fault(const std::string& path);

/// Why `path` cannot be the folder a program writes into, to follow the path in a message: "is not a folder"
/// (a file, a device, a link to nothing), "is a loop of symbolic links (…)"; empty when it is a folder, when
/// nothing is there yet (it is made) and when the way there fails otherwise (making it names the cause).
std::string output_folder_fault(const std::string& path);

/// The name of `known` closest to `unknown`, at most two edits away (inserted, deleted or changed characters;
/// the first of equally close names); empty when none is that close.
std::string_view closest_name(std::string_view unknown, std::span<const std::string_view> known);

/// The error cause for an option a program does not take: `unknown option "<option>"`, followed by
/// ` (did you mean <near>?)` when a `near` name is given. An unknown option is never ignored: a word dropped
/// from a command line can change which run happens (a mistyped "--smoke-frames" beside "--pak" would open a
/// window).
std::string unknown_option_cause(std::string_view option, std::string_view near = {});

/// The one version line of a program: "<program> <product version>".
std::string version_line(std::string_view program);

/// The hint that ends an error line: "(run <program> --help for the usage)".
std::string usage_hint(std::string_view program);

/// A whole error line without its line break: "Error: <cause> (run <program> --help for the usage)".
std::string usage_error_line(std::string_view program, std::string_view cause);

/// The warning line for an argument a program ignores, echoed safely: "Warning: unknown option "x" ignored (did you
/// mean <near>?)" for an option (the "did you mean" only with a `near`), "Warning: unexpected argument "x"
/// ignored" for anything else and for every operand.
std::string ignored_argument_line(std::string_view argument, std::string_view near = {}, bool operand = false);

}  // namespace quor::runtime
