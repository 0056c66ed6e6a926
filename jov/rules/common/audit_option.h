// One row of the runtime's rule-model audit options: option, default argument, document builder.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// Builds a director's audit document (no final newline) for the preset, scenario or kind named.
using AuditDocumentFn = std::string (*)(std::string_view argument);

/// A command-line audit: the runtime prints `build(argument or default_argument)` plus "\n".
struct RuleAuditOption {
    std::string_view option;            ///< e.g. "--manager-audit"
    std::string_view default_argument;  ///< argument used when the option has none
    AuditDocumentFn build;              ///< document builder
};

}  // namespace quor::jov
