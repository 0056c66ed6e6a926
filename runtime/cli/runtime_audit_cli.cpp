#include "runtime/cli/runtime_audit_cli.h"

#include <algorithm>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/core/text_util.h"
#include "runtime/cli/cli_output.h"

namespace quor::runtime_cli {
namespace {

// A name no director knows: it audits whatever the director falls back to.
constexpr std::string_view kNoSuchPreset = "\x01no such preset\x01";

// Sets every string member equal to `name` to null, at any depth. The name is well-formed UTF-8 (any other is
// unknown without a document), so every document writes it back as it is.
void blank_name(nlohmann::json& value, std::string_view name) {
    if (value.is_string() && value.get_ref<const std::string&>() == name) value = nullptr;
    if (value.is_structured())
        for (auto& child : value) blank_name(child, name);
}

// True when the two documents are equal once the strings repeating their own arguments are set aside.
bool same_audit(const std::string& a, std::string_view a_name, const std::string& b, std::string_view b_name) {
    nlohmann::json x = nlohmann::json::parse(a, nullptr, false);
    nlohmann::json y = nlohmann::json::parse(b, nullptr, false);
    if (x.is_discarded() || y.is_discarded()) return a == b;
    blank_name(x, a_name);
    blank_name(y, b_name);
    return x == y;
}

}  // namespace

const std::array<RuntimeAuditRow, kRuntimeAuditCount>& runtime_audit_rows() { return jov::director_registry(); }

bool parse_runtime_audit_arg(int argc, const char* const* argv, int& index, RuntimeCliAuditRequest& request) {
    if (argv == nullptr || index < 0 || index >= argc || argv[index] == nullptr) return false;
    const std::string_view arg = argv[index];
    const auto& rows = runtime_audit_rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (arg != rows[row].option) continue;
        request.presets[row] = std::string(rows[row].default_preset);
        // An empty next argument would clear the request; it is not taken as a preset.
        if (index + 1 < argc && argv[index + 1] != nullptr && argv[index + 1][0] != '\0' && argv[index + 1][0] != '-') {
            request.presets[row] = argv[index + 1];
            ++index;
        }
        return true;
    }
    return false;
}

jov::AuditDocumentFn runtime_audit_builder(std::size_t row) {
    return row < kRuntimeAuditCount ? runtime_audit_rows()[row].audit : nullptr;
}

std::optional<std::size_t> first_requested_audit(const RuntimeCliAuditRequest& request) {
    for (std::size_t row = 0; row < kRuntimeAuditCount; ++row)
        if (!request.presets[row].empty()) return row;
    return std::nullopt;
}

std::string_view fallback_preset(std::size_t row) {
    if (row >= kRuntimeAuditCount) return {};
    const RuntimeAuditRow& entry = runtime_audit_rows()[row];
    return entry.unknown_audits.empty() ? entry.default_preset : entry.unknown_audits;
}

std::string unknown_preset_warning(std::size_t row, std::string_view argument, const std::string& document) {
    const jov::AuditDocumentFn build = runtime_audit_builder(row);
    if (build == nullptr) return {};
    const RuntimeAuditRow& entry = runtime_audit_rows()[row];
    // Every name a director knows is UTF-8: a name that is not is unknown whatever its document holds.
    if (detail::utf8_well_formed(argument)) {
        const auto listed = jov::listed_presets(entry);
        if (std::find(listed.begin(), listed.end(), argument) != listed.end() || argument == entry.unknown_audits)
            return {};
        if (!same_audit(document, argument, build(kNoSuchPreset), kNoSuchPreset)) return {};
    }
    const std::string_view used = fallback_preset(row);
    return "Warning: unknown preset " + runtime::echoed_value(argument, '\'') + " for " + std::string(entry.option) +
           "; using '" + std::string(used) + "'";
}

std::optional<int> try_run_runtime_audit_cli(const RuntimeCliAuditRequest& request, std::ostream& out,
                                             std::ostream& err) {
    const auto row = first_requested_audit(request);
    if (!row) return std::nullopt;
    const jov::AuditDocumentFn build = runtime_audit_builder(*row);
    if (build == nullptr) {
        err << "Error: " << runtime_audit_rows()[*row].option << " is not available in this build\n";
        err.flush();
        return kExitNotInThisBuild;
    }
    // A name that is no UTF-8 is never handed to a director: its writer would not write it back as given.
    const std::string& preset = request.presets[*row];
    std::string document = detail::utf8_well_formed(preset) ? build(preset) : std::string();
    if (const std::string warning = unknown_preset_warning(*row, preset, document); !warning.empty()) {
        err << warning << '\n';
        err.flush();
        // The preset audited instead is the one the document names.
        document = build(fallback_preset(*row));
    }
    out << document << '\n';
    out.flush();
    return 0;
}

void print_runtime_audit_usage(std::ostream& out) {
    for (const auto& row : runtime_audit_rows()) out << row.usage << '\n';
}

}  // namespace quor::runtime_cli
