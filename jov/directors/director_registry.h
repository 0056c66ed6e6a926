// The registry of directors: one row per director audit the runtime offers (its option, default preset,
// usage line and audit function), in the order of the runtime's usage text and of precedence. A director
// not part of this build keeps its row with no audit function.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Builds a director's audit document (no final newline) for the preset, scenario or kind named.
using AuditDocumentFn = std::string (*)(std::string_view argument);

/// One director.
struct DirectorEntry {
    std::string_view option;          ///< e.g. "--manager-audit"
    std::string_view default_preset;  ///< argument used when the option has none
    AuditDocumentFn audit;            ///< document builder; null when the director is not in this build
    std::string_view usage;           ///< usage line: "  quor-runtime <option> [<preset>|…] (<what it runs>)"
    /// What the director audits for an argument it does not know, when that is not the default preset.
    std::string_view unknown_audits = {};
};

/// Number of directors in the registry.
inline constexpr std::size_t kDirectorCount = 46;

/// Every director, in usage order.
const std::array<DirectorEntry, kDirectorCount>& director_registry();

/// The row of that option (matched whole and case-sensitively), or null.
const DirectorEntry* find_director(std::string_view option);

/// The preset words the usage line lists between "[" and "]", split at "|", in order.
std::vector<std::string_view> listed_presets(const DirectorEntry& entry);

}  // namespace quor::jov
