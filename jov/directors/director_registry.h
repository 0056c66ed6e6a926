// The registry of directors: one row per director (its id, staging command and venue, audit option, default
// preset, usage line and audit function), in the order of the runtime's usage text and of precedence. The
// runtime's usage text and feature list and the studio's staging commands are read from these rows. A
// director not part of this build keeps its row with no audit function.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Builds a director's audit document (no final newline) for the preset, scenario or kind named.
using AuditDocumentFn = std::string (*)(std::string_view argument);

/// Where a director's staging goes: loaded unless a football venue shows already.
enum class StagingVenue : std::uint8_t { Stadium, ClubCampus };

/// One director.
struct DirectorEntry {
    std::string_view id;               ///< feature name in the runtime's information document, e.g. "WasmFfiGpfTelemetry"
    std::string_view staging_command;  ///< plugin command that stages the director in 3D; empty when it has none
    StagingVenue venue;                ///< venue the staging command loads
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

/// The row of that id (matched whole and case-sensitively), or null.
const DirectorEntry* find_director_by_id(std::string_view id);

/// The preset words the usage line lists between "[" and "]", split at "|", in order.
std::vector<std::string_view> listed_presets(const DirectorEntry& entry);

}  // namespace quor::jov
