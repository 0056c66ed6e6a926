// The runtime's command line: its option values, how they are read and which mode they select.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/target_platform.h"
#include "runtime/cli/runtime_audit_cli.h"

namespace quor::runtime {

/// Every option value of one run, with the defaults of an empty command line.
struct RuntimeOptions {
    std::string archive_path;
    TargetPlatform platform = TargetPlatform::MacosArm64;
    bool inspect_archive = false;
    int smoke_frames = 0;  ///< 0 = off, else at least 1
    std::string template_audit_slug;
    int benchmark_frames = 0;  ///< 0 = off, else at least 30
    std::string budget_audit_slug;
    float lod_bias = 1.0f;  ///< always finite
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
    bool help = false;  ///< "--help" or "-h" was read; the arguments after it were not
    /// One "Warning: ..." line (without its line break) per argument that was ignored: an unknown option or
    /// argument, a value option without its value, an unknown platform slug.
    std::vector<std::string> warnings;
};

/// Reads arguments 1 to argc-1. Never fails: unknown arguments are ignored (each with a warning), bad values
/// fall back.
ParsedCommandLine parse_runtime_command_line(int argc, const char* const* argv);

/// A decimal integer as the command line gives it: leading blanks, an optional sign, then digits up to
/// the first other character; 0 without digits; held to the int range instead of overflowing.
int parse_cli_int(std::string_view text);

/// A LOD bias value: a whole decimal real number in the "C" locale; 1.0 for anything else, including
/// values that are not finite as a 32-bit float.
float parse_cli_lod_bias(std::string_view text);

/// Every platform slug in table order, comma-separated.
std::string platform_slug_list();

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
