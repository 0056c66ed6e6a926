// The runtime's command line: its option values, how they are read and which mode they select.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/target_platform.h"
#include "runtime/cli/runtime_audit_cli.h"

namespace quor::runtime {

/// Every option value of one run, with the defaults of an empty command line.
struct RuntimeOptions {
    std::string archive_path;
    TargetPlatform platform = built_for_platform();
    bool inspect_archive = false;
    int smoke_frames = 0;  ///< 0 = off, else at least 1
    std::string template_audit_slug;
    int benchmark_frames = 0;  ///< 0 = off, else 30..5000
    std::string budget_audit_slug;
    float lod_bias = 1.0f;  ///< always 0.4..2.2
    std::string diff_template_a;
    std::string diff_template_b;
    std::string lab_preset;
    std::string workspace_version;
    std::string project_folder;
    std::string atmosphere = "day";
    std::string weather = "clear";
    std::string camera = "broadcast";
    std::string set_piece = "free_kick";
    std::string formation = "4-3-3";
    std::string audio_preset = "broadcast";
    std::string replay_moment = "goal";
    std::string shootout = "off";
    std::string momentum = "balanced";
    std::string ball_model = "realistic";
    bool run_match = false;
    bool info_json = false;
    runtime_cli::RuntimeCliAuditRequest audits;
};

/// The options read from a command line, or the request for the usage text.
struct ParsedCommandLine {
    RuntimeOptions options;
    bool help = false;     ///< "--help" or "-h" was read; the arguments after it were not
    bool version = false;  ///< "--version" was read; the arguments after it were not
    /// One "Warning: ..." line (without its line break) per argument that was ignored or changed: an argument
    /// after "--" (never an option, so it cannot ask for a mode), an unknown platform slug, a benchmark count or LOD bias that does not read or lies
    /// outside its range, a second mode, an option of a mode that does not run.
    std::vector<std::string> warnings;
    /// The first "Error: ..." line (without its line break) of a command line that would run something else
    /// than was asked: an unknown option (with the nearest known name) or an argument before "--" that no option
    /// takes, a value option without its value or with another option in its place, an empty value of any
    /// option, a value attached to an option that takes none ("--help" and "--version" too), a smoke frame
    /// count that is no whole number from 1 to kSmokeMostFrames, options of the archive modes or of a document
    /// without the mode itself. Empty otherwise. The run then ends with kExitUsage and prints no usage text.
    std::string error;
};

/// The program's name in its messages.
inline constexpr std::string_view kRuntimeProgram = "quor-runtime";

/// Most frames one smoke run plays.
inline constexpr std::int64_t kSmokeMostFrames = 2147483647;

/// Reads arguments 1 to argc-1 ("--name=value" and "--" as every program of the product reads them).
/// Unknown options and stray arguments fill `error`; arguments after "--" are ignored with a warning; bad
/// numbers keep their default with a warning, or fill `error` where no default makes sense.
ParsedCommandLine parse_runtime_command_line(int argc, const char* const* argv);

/// A whole decimal number: an optional sign and digits, nothing else; none for anything else. Values
/// beyond the int range are held to it (a count that large is out of every option's range anyway).
std::optional<int> parse_cli_int(std::string_view text);

/// A whole decimal real number in the "C" locale that stays finite as a 32-bit float; none otherwise.
std::optional<float> parse_cli_float(std::string_view text);

/// Every platform slug in table order, comma-separated.
std::string platform_slug_list();
/// Every platform alias with the slug it stands for, in table order: "mac=macos-arm64, macos=macos-arm64, ...".
std::string platform_alias_list();

/// What an option of the runtime takes after it.
enum class OptionValueKind : std::uint8_t {
    None,      ///< nothing: a flag, "--help", "--version"
    Needed,    ///< one value, always
    Optional,  ///< one value when the next argument is no option
    Two,       ///< two values ("--diff-templates")
};

/// One option the runtime reads.
struct RuntimeOptionName {
    std::string_view name;
    OptionValueKind value;
};

/// Every option the runtime reads, the director audits included: the reader takes an argument as an option
/// only when it stands here (anything else that looks like an option is refused as unknown), and the nearest
/// name of a typo is one of these.
std::vector<RuntimeOptionName> runtime_option_table();

/// The known option closest to an unknown one (at most two edits away: inserted, deleted or changed characters);
/// empty when none is that close.
std::string_view closest_runtime_option(std::string_view unknown);

/// The one mode a run answers, in the order of precedence.
enum class RuntimeMode : std::uint8_t {
    Info,
    InspectProject,
    WorkspaceDocument,
    LabMatch,
    TemplateDiff,
    TemplateAudit,
    BudgetAudit,
    DirectorAudit,
    Benchmark,
    Usage,
    InspectArchive,
    SmokeRun,
    WindowedPlayer,
};

/// The first mode, in order of precedence, that the options request.
RuntimeMode select_runtime_mode(const RuntimeOptions& options);

}  // namespace quor::runtime
