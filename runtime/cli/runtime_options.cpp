#include "runtime/cli/runtime_options.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/text_util.h"
#include "runtime/cli/ci_scene_audits.h"
#include "runtime/cli/cli_output.h"
#include "runtime/cli/headless_benchmark.h"
#include "runtime/cli/program_args.h"

namespace quor::runtime {
namespace {

/// Text options: each needs its value, and an empty one is refused like a missing one: it would leave a mode
/// unasked for, an archive or folder unnamed, or a setting of the document or the lab unsaid.
struct TextOption {
    std::string_view name;
    std::string RuntimeOptions::*field;
    std::string_view what;  ///< what the value is, for the error that names a missing one
};

constexpr TextOption kTextOptions[] = {
    {"--pak", &RuntimeOptions::archive_path, "an archive path"},
    {"--audit-template", &RuntimeOptions::template_audit_slug, "a template slug"},
    {"--audit-budget", &RuntimeOptions::budget_audit_slug, "a template slug"},
    {"--inspect-project", &RuntimeOptions::project_folder, "a project folder"},
    {"--atmosphere", &RuntimeOptions::atmosphere, "a time of day"},
    {"--weather", &RuntimeOptions::weather, "a weather"},
    {"--camera", &RuntimeOptions::camera, "a camera preset"},
    {"--set-piece", &RuntimeOptions::set_piece, "a set piece"},
    {"--formation", &RuntimeOptions::formation, "a formation"},
    {"--audio-preset", &RuntimeOptions::audio_preset, "an audio preset"},
    {"--replay-moment", &RuntimeOptions::replay_moment, "a replay moment"},
    {"--shootout", &RuntimeOptions::shootout, "a shoot-out state"},
    {"--momentum", &RuntimeOptions::momentum, "a momentum curve"},
    {"--model", &RuntimeOptions::ball_model, "a ball model"},
};

/// Options whose value is optional: taken when attached ("--jov-lab=balanced") or when the next argument is no
/// option; an empty one is refused.
struct OptionalValueOption {
    std::string_view name;
    std::string RuntimeOptions::*field;
    std::string_view default_value;
    std::string_view what;
};

constexpr OptionalValueOption kOptionalValueOptions[] = {
    {"--jov-lab", &RuntimeOptions::lab_preset, "power", "a lab preset"},
    {"--jov-workspace-json", &RuntimeOptions::workspace_version, "v29", "a workspace version"},
};

constexpr int kBenchmarkDefaultFrames = 300;

/// An option that only one mode reads, with the mode's option and what that option takes.
struct ModeOption {
    std::string_view option;
    std::string_view mode;
    std::string_view mode_value;
};

constexpr ModeOption kModeOptions[] = {
    {"--platform", "--pak", "<archive>"},
    {"--inspect", "--pak", "<archive>"},
    {"--smoke-frames", "--pak", "<archive>"},
    {"--lod-bias", "--audit-budget", "<template>"},
    {"--model", "--jov-lab", ""},
    {"--atmosphere", "--jov-workspace-json", ""},
    {"--weather", "--jov-workspace-json", ""},
    {"--camera", "--jov-workspace-json", ""},
    {"--set-piece", "--jov-workspace-json", ""},
    {"--formation", "--jov-workspace-json", ""},
    {"--audio-preset", "--jov-workspace-json", ""},
    {"--replay-moment", "--jov-workspace-json", ""},
    {"--shootout", "--jov-workspace-json", ""},
    {"--momentum", "--jov-workspace-json", ""},
    {"--run-match", "--jov-workspace-json", ""},
};

/// The runtime's own options besides the text and optional-value tables, each read by a branch of its own.
constexpr RuntimeOptionName kOtherOptions[] = {
    {"--platform", OptionValueKind::Needed},     {"--smoke-frames", OptionValueKind::Needed},
    {"--lod-bias", OptionValueKind::Needed},     {"--benchmark", OptionValueKind::Optional},
    {"--diff-templates", OptionValueKind::Two},  {"--inspect", OptionValueKind::None},
    {"--run-match", OptionValueKind::None},      {"--info-json", OptionValueKind::None},
    {"--help", OptionValueKind::None},           {"-h", OptionValueKind::None},
    {"--version", OptionValueKind::None},
};

std::string quoted_argument(std::string_view text) { return echoed_value(text); }

}  // namespace

std::string platform_slug_list() {
    std::string list;
    for (const TargetPlatform p : kAllTargetPlatforms) {
        if (!list.empty()) list += ", ";
        list += platform_slug(p);
    }
    return list;
}

std::string platform_alias_list() {
    std::string list;
    for (const PlatformAlias& a : platform_aliases()) {
        if (!list.empty()) list += ", ";
        list += std::string(a.alias) + "=" + std::string(platform_slug(a.target));
    }
    return list;
}

std::vector<RuntimeOptionName> runtime_option_table() {
    std::vector<RuntimeOptionName> table;
    for (const auto& t : kTextOptions) table.push_back({t.name, OptionValueKind::Needed});
    for (const auto& t : kOptionalValueOptions) table.push_back({t.name, OptionValueKind::Optional});
    table.insert(table.end(), std::begin(kOtherOptions), std::end(kOtherOptions));
    for (const auto& row : runtime_cli::runtime_audit_rows()) table.push_back({row.option, OptionValueKind::Optional});
    return table;
}

std::string_view closest_runtime_option(std::string_view unknown) {
    std::vector<std::string_view> names;
    for (const RuntimeOptionName& option : runtime_option_table())
        if (option.name != "-h") names.push_back(option.name);
    return closest_name(unknown, names);
}

std::optional<int> parse_cli_int(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!detail::ascii_digit(text[i])) return std::nullopt;
        value = std::min(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative) return value > INT_MAX ? INT_MIN : -static_cast<int>(value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::optional<float> parse_cli_float(std::string_view text) {
    const auto value = detail::parse_double_c(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    const float narrowed = static_cast<float>(*value);
    if (!std::isfinite(narrowed)) return std::nullopt;
    return narrowed;
}

namespace {

/// What the run does with the modes and options given: one warning per mode that does not run and per
/// option of a mode that was not asked for; an error when options were given but no mode at all.
void check_modes_and_their_options(ParsedCommandLine& parsed, const std::vector<std::string_view>& given) {
    const RuntimeOptions& o = parsed.options;
    const auto was_given = [&given](std::string_view option) {
        return std::find(given.begin(), given.end(), option) != given.end();
    };
    // Every requested mode, in the order of precedence; the first one runs.
    std::vector<std::string_view> modes;
    if (o.info_json) modes.push_back("--info-json");
    if (!o.project_folder.empty()) modes.push_back("--inspect-project");
    if (!o.workspace_version.empty()) modes.push_back("--jov-workspace-json");
    if (!o.lab_preset.empty()) modes.push_back("--jov-lab");
    if (!o.diff_template_a.empty() && !o.diff_template_b.empty()) modes.push_back("--diff-templates");
    if (!o.template_audit_slug.empty()) modes.push_back("--audit-template");
    if (!o.budget_audit_slug.empty()) modes.push_back("--audit-budget");
    const auto& audit_rows = runtime_cli::runtime_audit_rows();
    for (std::size_t row = 0; row < audit_rows.size(); ++row)
        if (!o.audits.presets[row].empty()) modes.push_back(audit_rows[row].option);
    if (o.benchmark_frames >= 1) modes.push_back("--benchmark");
    if (!o.archive_path.empty()) modes.push_back("--pak");

    if (!modes.empty()) {
        const std::string runs(modes.front());
        for (std::size_t m = 1; m < modes.size(); ++m)
            parsed.warnings.push_back("Warning: " + std::string(modes[m]) + " ignored; " + runs +
                                      " runs (one mode per run)");
        if (runs == "--pak" && o.inspect_archive && o.smoke_frames >= 1)
            parsed.warnings.push_back("Warning: --smoke-frames ignored; --inspect runs (one mode per run)");
    }

    // Options whose mode is absent: with another mode running each is a warning; with no mode at all the
    // run ends with one line naming, per absent mode, the options that need it.
    std::vector<std::pair<std::string_view, std::vector<std::string_view>>> missing;  // mode, its options
    for (const ModeOption& m : kModeOptions) {
        if (!was_given(m.option) || std::find(modes.begin(), modes.end(), m.mode) != modes.end()) continue;
        if (!modes.empty()) {
            parsed.warnings.push_back("Warning: " + std::string(m.option) + " ignored; only " + std::string(m.mode) +
                                      " uses it and " + std::string(modes.front()) + " runs");
            continue;
        }
        const auto same_mode = std::find_if(missing.begin(), missing.end(), [&](const auto& e) { return e.first == m.mode; });
        if (same_mode == missing.end()) missing.push_back({m.mode, {m.option}});
        else same_mode->second.push_back(m.option);
    }
    std::string text;
    for (const auto& [mode, options] : missing) {
        if (!text.empty()) text += "; ";
        for (std::size_t k = 0; k < options.size(); ++k) {
            if (k > 0) text += k + 1 == options.size() ? " and " : ", ";
            text += options[k];
        }
        text += options.size() == 1 ? " needs " : " need ";
        text += mode;
        for (const ModeOption& m : kModeOptions)
            if (m.mode == mode && !m.mode_value.empty()) {
                text += " " + std::string(m.mode_value);
                break;
            }
    }
    if (!text.empty() && parsed.error.empty()) parsed.error = usage_error_line(kRuntimeProgram, text);
}

}  // namespace

ParsedCommandLine parse_runtime_command_line(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    RuntimeOptions& o = parsed.options;
    if (argv == nullptr) return parsed;
    const ProgramArguments args = split_program_arguments(argc, argv);
    const auto fail = [&parsed](const std::string& cause) {
        if (parsed.error.empty()) parsed.error = usage_error_line(kRuntimeProgram, cause);
    };
    // A value in the place of which the help or the version option stands runs that instead.
    const auto help_instead = [&parsed](const OptionValue& v) {
        parsed.help = v.help;
        parsed.version = v.version;
        return v.help || v.version;
    };
    std::vector<std::string_view> given;  // the options of a mode that were read, for the checks at the end
    for (int i = 1; i < args.count(); ++i) {
        const std::string_view arg = args.texts[i];
        if (args.operand(i)) {
            parsed.warnings.push_back(ignored_argument_line(arg, {}, true));
            continue;
        }
        if (args.attached(i)) {  // a value attached to an option that takes none (the option was read before it)
            fail(std::string(args.texts[i - 1]) + " takes no value, not " + echoed_value(arg));
            continue;
        }
        const int option_at = i;
        if (runtime_cli::parse_runtime_audit_arg(args.options_end, args.argv.data(), i, o.audits)) {
            // "--x-audit=<preset>" whatever the preset looks like, and an empty next argument: both are the
            // preset given, which the audit reader leaves for this one to take. Once the reader took a preset, an
            // argument after it is no longer the option's: it is read as any other argument.
            const bool preset_taken = i != option_at;
            if (!preset_taken && (args.attached(i + 1) || (i + 1 < args.options_end && args.texts[i + 1].empty()))) {
                ++i;
                const auto& rows = runtime_cli::runtime_audit_rows();
                for (std::size_t row = 0; row < rows.size(); ++row)
                    if (rows[row].option == args.texts[i - 1]) o.audits.presets[row] = args.texts[i];
                if (args.texts[i].empty()) fail(args.texts[i - 1] + " needs a preset, not an empty text");
            }
            continue;
        }
        const std::vector<RuntimeOptionName> known = runtime_option_table();
        const bool is_known = std::any_of(known.begin(), known.end(), [&](const RuntimeOptionName& k) { return k.name == arg; });
        if (!is_known) {
            // Nothing is dropped from a command line: a mistyped option or a stray word would leave the run to
            // what remains (a mistyped "--smoke-frames" beside "--pak" opens a window).
            if (looks_like_option(arg)) {
                fail(unknown_option_cause(arg, closest_runtime_option(arg)));
            } else {
                // A word that is an option without its dashes is named as that option.
                const std::string_view near = closest_runtime_option("--" + std::string(arg));
                fail("unexpected argument " + echoed_value(arg) + ": no option takes it" +
                     (near.empty() ? std::string() : " (did you mean " + std::string(near) + "?)"));
            }
            if (args.attached(i + 1)) ++i;
            continue;
        }
        if (is_help_option(arg) || is_version_option(arg)) {
            if (args.attached(i + 1)) {  // "--help=all": a value the option does not take
                fail(std::string(arg) + " takes no value, not " + echoed_value(args.texts[i + 1]));
                ++i;
                continue;
            }
            parsed.help = is_help_option(arg);
            parsed.version = !parsed.help;
            return parsed;
        }
        for (const ModeOption& m : kModeOptions)
            if (arg == m.option) given.push_back(m.option);
        bool handled = false;
        for (const auto& t : kTextOptions) {
            if (arg != t.name) continue;
            handled = true;
            const OptionValue v = take_option_value(args, i, t.name, t.what);
            if (help_instead(v)) return parsed;
            if (v.ok()) o.*(t.field) = v.value;
            else fail(v.error);
            break;
        }
        if (handled) continue;
        for (const auto& t : kOptionalValueOptions) {
            if (arg != t.name) continue;
            handled = true;
            bool taken = false;
            const std::string value = take_optional_value(args, i, taken);
            o.*(t.field) = taken ? value : std::string(t.default_value);
            if (taken && value.empty()) fail(std::string(t.name) + " needs " + std::string(t.what) + ", not an empty text");
            break;
        }
        if (handled) continue;

        if (arg == "--platform") {
            const OptionValue v = take_option_value(args, i, arg, "a platform slug");
            if (help_instead(v)) return parsed;
            if (!v.ok()) fail(v.error);
            else if (const auto p = platform_from_slug(v.value)) o.platform = *p;
            else
                parsed.warnings.push_back("Warning: unknown platform " + quoted_argument(v.value) + " ignored (platforms: " +
                                          platform_slug_list() + ")");
        } else if (arg == "--smoke-frames") {
            const OptionValue v = take_option_value(args, i, arg, "a frame count");
            if (help_instead(v)) return parsed;
            std::int64_t frames = 0;
            if (!v.ok()) fail(v.error);
            else if (!whole_number_fault(v.value, 1, kSmokeMostFrames).empty())
                fail(whole_number_error(arg, "frames", v.value, 1, kSmokeMostFrames));
            else if (parse_whole_number(v.value, frames)) o.smoke_frames = static_cast<int>(frames);
        } else if (arg == "--lod-bias") {
            const OptionValue v = take_option_value(args, i, arg, "a number");
            if (help_instead(v)) return parsed;
            if (!v.ok()) {
                fail(v.error);
                continue;
            }
            const auto bias = detail::parse_double_c(v.value);
            if (!bias || !std::isfinite(*bias)) {
                o.lod_bias = 1.0f;
                parsed.warnings.push_back("Warning: --lod-bias needs a number from 0.4 to 2.2, not " +
                                          quoted_argument(v.value) + "; using 1.0");
                continue;
            }
            // Held in double first: a value past the float range is far outside 0.4 to 2.2, not unreadable.
            const double held = std::clamp(*bias, 0.0, 1000.0);
            o.lod_bias = hold_budget_lod_bias(static_cast<float>(held));
            if (o.lod_bias != static_cast<float>(held))
                parsed.warnings.push_back("Warning: --lod-bias " + quoted_argument(v.value) +
                                          " is outside 0.4 to 2.2; using " + detail::format_c("%.1f", o.lod_bias));
        } else if (arg == "--benchmark") {
            o.benchmark_frames = kBenchmarkDefaultFrames;
            bool taken = false;
            const std::string value = take_optional_value(args, i, taken);
            if (!taken) continue;
            if (value.empty()) {
                fail("--benchmark needs a frame count, not an empty text");
                continue;
            }
            const auto frames = parse_cli_int(value);
            if (!frames) {
                parsed.warnings.push_back("Warning: --benchmark needs a whole number of frames from 30 to 5000, not " +
                                          quoted_argument(value) + "; running " +
                                          std::to_string(kBenchmarkDefaultFrames));
                continue;
            }
            o.benchmark_frames = benchmark_frame_count(*frames);
            if (o.benchmark_frames != *frames)
                parsed.warnings.push_back("Warning: --benchmark runs 30 to 5000 frames, not " + quoted_argument(value) +
                                          "; running " + std::to_string(o.benchmark_frames));
        } else if (arg == "--diff-templates") {
            const OptionValue a = take_option_value(args, i, arg, "two template slugs");
            if (help_instead(a)) return parsed;
            if (!a.ok()) {
                fail(a.error);
                continue;
            }
            const OptionValue b = take_option_value(args, i, arg, "two template slugs");
            if (help_instead(b)) return parsed;
            if (!b.ok()) {
                fail(b.error);
                continue;
            }
            o.diff_template_a = a.value;
            o.diff_template_b = b.value;
        } else if (arg == "--inspect") {
            o.inspect_archive = true;
        } else if (arg == "--run-match") {
            o.run_match = true;
        } else if (arg == "--info-json") {
            o.info_json = true;
        }
    }
    check_modes_and_their_options(parsed, given);
    return parsed;
}

RuntimeMode select_runtime_mode(const RuntimeOptions& o) {
    if (o.info_json) return RuntimeMode::Info;
    if (!o.project_folder.empty()) return RuntimeMode::InspectProject;
    if (!o.workspace_version.empty()) return RuntimeMode::WorkspaceDocument;
    if (!o.lab_preset.empty()) return RuntimeMode::LabMatch;
    if (!o.diff_template_a.empty() && !o.diff_template_b.empty()) return RuntimeMode::TemplateDiff;
    if (!o.template_audit_slug.empty()) return RuntimeMode::TemplateAudit;
    if (!o.budget_audit_slug.empty()) return RuntimeMode::BudgetAudit;
    if (runtime_cli::first_requested_audit(o.audits)) return RuntimeMode::DirectorAudit;
    if (o.benchmark_frames >= 1) return RuntimeMode::Benchmark;
    if (o.archive_path.empty()) return RuntimeMode::Usage;
    if (o.inspect_archive) return RuntimeMode::InspectArchive;
    if (o.smoke_frames >= 1) return RuntimeMode::SmokeRun;
    return RuntimeMode::WindowedPlayer;
}

}  // namespace quor::runtime
