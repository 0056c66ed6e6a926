// The runtime's director audit options: the request they fill and the runner, over the registry of directors.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "jov/directors/director_registry.h"

namespace quor::runtime_cli {

/// Number of director audit options: one per row of the registry of directors.
inline constexpr std::size_t kRuntimeAuditCount = jov::kDirectorCount;

/// One director audit option: the option text, the preset stored when no value follows it, its usage line.
using RuntimeAuditRow = jov::DirectorEntry;

/// The audit options in registry order (the order of precedence and of the usage text).
const std::array<RuntimeAuditRow, kRuntimeAuditCount>& runtime_audit_rows();

/// One preset text per audit option, in table order; an empty text means the option was not given.
struct RuntimeCliAuditRequest {
    std::array<std::string, kRuntimeAuditCount> presets;
};

/// True when `argv[index]` is an audit option: its preset becomes the table default, or the next argument
/// when one exists and begins with neither "-" nor is empty (then `index` moves past it). False otherwise,
/// changing nothing. Options are matched whole and case-sensitively.
bool parse_runtime_audit_arg(int argc, const char* const* argv, int& index, RuntimeCliAuditRequest& request);

/// The document builder of table row `row`; null when that director is not part of this build.
jov::AuditDocumentFn runtime_audit_builder(std::size_t row);

/// Table row of the first requested audit; none when no audit option was given.
std::optional<std::size_t> first_requested_audit(const RuntimeCliAuditRequest& request);

/// Exit code of a mode or audit option whose subsystem is not part of this build.
inline constexpr int kExitNotInThisBuild = 8;

/// The preset the director of table row `row` audits for a name it does not know.
std::string_view fallback_preset(std::size_t row);

/// The warning for an argument the director of table row `row` does not know ("Warning: unknown preset 'x'
/// for --y-audit; using 'z'", z the preset it audits instead), or empty. An argument is unknown when it is
/// none of the listed presets and `document`, its audit, is the one a name no director knows gives (string
/// members that repeat the name set aside): aliases a director accepts are therefore known. A name that is no
/// well-formed UTF-8 is unknown to every director, whatever `document` holds (the name is echoed escaped).
std::string unknown_preset_warning(std::size_t row, std::string_view argument, const std::string& document);

/// Runs the first requested audit in table order: writes its document and "\n" to `out` and returns 0. For a
/// preset the director does not know it writes the unknown-preset warning on `err` and the document of the
/// preset audited instead, which names that preset; a name that is no UTF-8 is such a preset and never reaches
/// the director. For a director not part of this build writes one line to `err` and returns kExitNotInThisBuild.
/// None when no audit was requested.
std::optional<int> try_run_runtime_audit_cli(const RuntimeCliAuditRequest& request, std::ostream& out,
                                             std::ostream& err);

/// Writes the 46 usage lines, each followed by "\n".
void print_runtime_audit_usage(std::ostream& out);

}  // namespace quor::runtime_cli
