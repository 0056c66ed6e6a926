// The registry of directors: one row per director (its id, staging command and venue, audit option, default
// preset, usage line, audit function, lab sub-tab and the texts of its plugin commands), in the order of the
// runtime's usage text and of precedence. The runtime's usage text and feature list, the built-in plugins'
// lab-opening and staging commands with their replies and the studio's staging commands are read from these
// rows. A director not part of this build keeps its row with no audit function.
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

/// What a plugin palette shows for a command, in Turkish and English.
struct PaletteTexts {
    std::string_view title_tr;
    std::string_view title_en;
    std::string_view description_tr;
    std::string_view description_en;
};

/// A command's reply, in English and Turkish.
struct ReplyTexts {
    std::string_view en;
    std::string_view tr;
};

/// The director's lab in the game manager and the plugin command that brings it to the front.
struct DirectorLab {
    int sub_tab;                 ///< numbered from 1
    std::string_view command;    ///< e.g. "open_wasm_ffi_gpf_lab"
    std::string_view window_id;  ///< ImGui id of the sub-tab, e.g. "###JovWasmFfiGpfTab"
    PaletteTexts palette;
    ReplyTexts opened;
};

/// The palette texts of the staging command and its reply prefix (the object count and " objs)" follow).
struct DirectorStagingTexts {
    PaletteTexts palette;
    ReplyTexts staged;
};

/// One director.
struct DirectorEntry {
    std::string_view id;               ///< feature name in the runtime's information document, e.g. "WasmFfiGpfTelemetry"
    std::string_view staging_command;  ///< plugin command that stages the director in 3D; empty when it has none
    StagingVenue venue;                ///< venue the staging command loads
    std::string_view option;          ///< e.g. "--manager-audit"
    std::string_view default_preset;  ///< argument used when the option has none
    AuditDocumentFn audit;            ///< document builder; null when the director is not in this build
    std::string_view usage;           ///< usage line: "  quor-runtime <option> [<preset>|…] (<what it runs>)"
    DirectorLab lab;
    DirectorStagingTexts staging;     ///< empty when there is no staging command
    /// What the director audits for an argument it does not know, when that is not the default preset.
    std::string_view unknown_audits = {};
};

/// Number of directors in the registry.
inline constexpr std::size_t kDirectorCount = 46;

/// Every director, in usage order.
const std::array<DirectorEntry, kDirectorCount>& director_registry();

/// The first row whose text `field` (e.g. &DirectorEntry::staging_command) equals `value` whole and
/// case-sensitively, or null; an empty value names no row.
const DirectorEntry* find_director_by(std::string_view DirectorEntry::*field, std::string_view value);

/// The row of that option, or null.
inline const DirectorEntry* find_director(std::string_view option) {
    return find_director_by(&DirectorEntry::option, option);
}

/// The row of that id, or null.
inline const DirectorEntry* find_director_by_id(std::string_view id) { return find_director_by(&DirectorEntry::id, id); }

/// The preset words the usage line lists between "[" and "]", split at "|", in order.
std::vector<std::string_view> listed_presets(const DirectorEntry& entry);

}  // namespace quor::jov
