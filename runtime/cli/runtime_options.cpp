#include "runtime/cli/runtime_options.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/text_util.h"
#include "runtime/cli/cli_output.h"

namespace quor::runtime {
namespace {

/// Text options that take the next argument whatever it looks like.
struct TextOption {
    std::string_view name;
    std::string RuntimeOptions::*field;
};

constexpr TextOption kTextOptions[] = {
    {"--pak", &RuntimeOptions::archive_path},
    {"--audit-template", &RuntimeOptions::template_audit_slug},
    {"--audit-budget", &RuntimeOptions::budget_audit_slug},
    {"--inspect-project", &RuntimeOptions::project_folder},
    {"--atmosphere", &RuntimeOptions::atmosphere},
    {"--weather", &RuntimeOptions::weather},
    {"--camera", &RuntimeOptions::camera},
    {"--set-piece", &RuntimeOptions::set_piece},
    {"--formation", &RuntimeOptions::formation},
    {"--audio-preset", &RuntimeOptions::audio_preset},
    {"--replay-moment", &RuntimeOptions::replay_moment},
    {"--shootout", &RuntimeOptions::shootout},
    {"--momentum", &RuntimeOptions::momentum},
    {"--model", &RuntimeOptions::ball_model},
};

/// Options whose value is optional: taken only when the next argument exists and starts with neither "-"
/// nor is empty.
struct OptionalValueOption {
    std::string_view name;
    std::string RuntimeOptions::*field;
    std::string_view default_value;
};

constexpr OptionalValueOption kOptionalValueOptions[] = {
    {"--jov-lab", &RuntimeOptions::lab_preset, "power"},
    {"--jov-workspace-json", &RuntimeOptions::workspace_version, "v29"},
};

constexpr int kBenchmarkDefaultFrames = 300;
constexpr int kBenchmarkMinimumFrames = 30;

bool is_optional_value(const char* next) { return next != nullptr && next[0] != '\0' && next[0] != '-'; }

/// The runtime's own options besides the text and optional-value tables.
constexpr std::string_view kOtherOptions[] = {"--platform", "--smoke-frames", "--lod-bias", "--benchmark",
                                              "--diff-templates", "--inspect", "--run-match", "--info-json",
                                              "--help"};

/// Edits (insert, delete, replace) that turn `a` into `b`.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0u : 1u)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string quoted_argument(std::string_view text) { return echoed_value(text); }

std::string ignored_argument_warning(std::string_view arg) {
    if (arg.empty() || arg.front() != '-') return "Warning: unexpected argument " + quoted_argument(arg) + " ignored";
    std::string line = "Warning: unknown option " + quoted_argument(arg) + " ignored";
    const std::string_view near = closest_runtime_option(arg);
    if (!near.empty()) line += " (did you mean " + std::string(near) + "?)";
    return line;
}

std::string missing_value_warning(std::string_view option, std::string_view what) {
    return "Warning: option " + std::string(option) + " needs " + std::string(what) + "; ignored";
}

}  // namespace

std::string platform_slug_list() {
    std::string list;
    for (const TargetPlatform p : kAllTargetPlatforms) {
        if (!list.empty()) list += ", ";
        list += platform_slug(p);
    }
    return list;
}

std::string_view closest_runtime_option(std::string_view unknown) {
    std::string_view best;
    std::size_t best_distance = 3;
    const auto consider = [&](std::string_view name) {
        const std::size_t d = edit_distance(unknown, name);
        if (d < best_distance) {
            best_distance = d;
            best = name;
        }
    };
    for (const auto& t : kTextOptions) consider(t.name);
    for (const auto& t : kOptionalValueOptions) consider(t.name);
    for (const auto name : kOtherOptions) consider(name);
    for (const auto& row : runtime_cli::runtime_audit_rows()) consider(row.option);
    return best;
}

int parse_cli_int(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && detail::ascii_space(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && detail::ascii_digit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) return value > INT_MAX ? INT_MIN : -static_cast<int>(value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

float parse_cli_lod_bias(std::string_view text) {
    const auto value = detail::parse_double_c(text);
    if (!value || !std::isfinite(*value)) return 1.0f;
    const float narrowed = static_cast<float>(*value);
    return std::isfinite(narrowed) ? narrowed : 1.0f;
}

ParsedCommandLine parse_runtime_command_line(int argc, const char* const* argv) {
    ParsedCommandLine parsed;
    RuntimeOptions& o = parsed.options;
    if (argv == nullptr) return parsed;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        if (runtime_cli::parse_runtime_audit_arg(argc, argv, i, o.audits)) continue;
        const std::string_view arg = argv[i];
        const bool has_next = i + 1 < argc && argv[i + 1] != nullptr;
        const char* next = has_next ? argv[i + 1] : nullptr;

        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return parsed;
        }
        bool handled = false;
        for (const auto& t : kTextOptions) {
            if (arg != t.name) continue;
            handled = true;
            if (has_next) o.*(t.field) = argv[++i];
            else parsed.warnings.push_back(missing_value_warning(t.name, "a value"));
            break;
        }
        if (handled) continue;
        for (const auto& t : kOptionalValueOptions) {
            if (arg != t.name) continue;
            handled = true;
            o.*(t.field) = std::string(t.default_value);
            if (is_optional_value(next)) o.*(t.field) = argv[++i];
            break;
        }
        if (handled) continue;

        if (arg == "--platform") {
            if (!has_next) {
                parsed.warnings.push_back(missing_value_warning(arg, "a platform slug"));
            } else if (const auto p = platform_from_slug(argv[++i])) {
                o.platform = *p;
            } else {
                parsed.warnings.push_back("Warning: unknown platform " + quoted_argument(argv[i]) +
                                          " ignored (platforms: " + platform_slug_list() + ")");
            }
        } else if (arg == "--smoke-frames") {
            if (has_next) o.smoke_frames = std::max(1, parse_cli_int(argv[++i]));
            else parsed.warnings.push_back(missing_value_warning(arg, "a frame count"));
        } else if (arg == "--lod-bias") {
            if (has_next) o.lod_bias = parse_cli_lod_bias(argv[++i]);
            else parsed.warnings.push_back(missing_value_warning(arg, "a value"));
        } else if (arg == "--benchmark") {
            o.benchmark_frames = kBenchmarkDefaultFrames;
            if (is_optional_value(next))
                o.benchmark_frames = std::max(kBenchmarkMinimumFrames, parse_cli_int(argv[++i]));
        } else if (arg == "--diff-templates") {
            if (i + 2 < argc && argv[i + 1] != nullptr && argv[i + 2] != nullptr) {
                o.diff_template_a = argv[i + 1];
                o.diff_template_b = argv[i + 2];
                i += 2;
            } else {
                parsed.warnings.push_back(missing_value_warning(arg, "two template slugs"));
            }
        } else if (arg == "--inspect") {
            o.inspect_archive = true;
        } else if (arg == "--run-match") {
            o.run_match = true;
        } else if (arg == "--info-json") {
            o.info_json = true;
        } else {
            parsed.warnings.push_back(ignored_argument_warning(arg));
        }
    }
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
