#include "runtime/cli/runtime_audit_cli.h"

#include <ostream>

namespace quor::runtime_cli {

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
    out << build(request.presets[*row]) << '\n';
    out.flush();
    return 0;
}

void print_runtime_audit_usage(std::ostream& out) {
    for (const auto& row : runtime_audit_rows()) out << row.usage << '\n';
}

}  // namespace quor::runtime_cli
