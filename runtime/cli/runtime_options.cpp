#include "runtime/cli/runtime_options.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/text_util.h"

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

}  // namespace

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
            if (has_next)
                if (const auto p = platform_from_slug(argv[++i])) o.platform = *p;
        } else if (arg == "--smoke-frames") {
            if (has_next) o.smoke_frames = std::max(1, parse_cli_int(argv[++i]));
        } else if (arg == "--lod-bias") {
            if (has_next) o.lod_bias = parse_cli_lod_bias(argv[++i]);
        } else if (arg == "--benchmark") {
            o.benchmark_frames = kBenchmarkDefaultFrames;
            if (is_optional_value(next))
                o.benchmark_frames = std::max(kBenchmarkMinimumFrames, parse_cli_int(argv[++i]));
        } else if (arg == "--diff-templates") {
            if (i + 2 < argc && argv[i + 2] != nullptr) {
                o.diff_template_a = argv[i + 1];
                o.diff_template_b = argv[i + 2];
                i += 2;
            }
        } else if (arg == "--inspect") {
            o.inspect_archive = true;
        } else if (arg == "--run-match") {
            o.run_match = true;
        } else if (arg == "--info-json") {
            o.info_json = true;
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
