// The V3 mechanism flags tab (sub-tab 5): the web game's V3 tactical mechanism flags in a filtered table, each
// forced on or off for the match or switched off for one side, override presets, a catalogue rescan, a live
// match launched with the overrides and their save with the workspace. It reports on the studio's shared status
// line and with toasts, and reaches the game only through the venue launch's route and the workspace push.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/lab_kit.h"
#include "editor/labs/v3_flags_lab.h"

namespace quor::jov {
struct V3FlagEntry;
struct V3FlagOverridesSnapshot;
struct V3MechanismCatalog;
}  // namespace quor::jov

namespace quor::editor {

/// Capacity of the search field's buffer, its terminating zero included.
inline constexpr std::size_t kV3FlagSearchBytes = 96;

/// What the tab edits: the flag catalogue and the match's overrides.
struct V3FlagsLab {
    jov::V3MechanismCatalog& catalog;
    jov::V3FlagOverridesSnapshot& overrides;
};

/// How a flag is set for the whole match.
enum class V3FlagForce : std::uint8_t { Auto, On, Off };
V3FlagForce v3_flag_force(const jov::V3FlagOverridesSnapshot& overrides, std::string_view flag);
/// Auto removes the flag's override; On and Off set it.
void set_v3_flag_force(jov::V3FlagOverridesSnapshot& overrides, std::string_view flag, V3FlagForce force);

/// Whether the table shows the flag: its domain passes the domain filter, it is active when only active flags
/// are shown, and the search text is in its name or one of its engine keys.
bool v3_flag_row_shown(const jov::V3FlagEntry& flag, const jov::V3FlagOverridesSnapshot& overrides,
                       const V3FlagsTabState& filters);

/// "V3 AI Mechanism Flags (n flags · m active overrides · Loaded from disk)" (or " · Built-in core").
std::string v3_flags_header(const jov::V3MechanismCatalog& catalog, const jov::V3FlagOverridesSnapshot& overrides,
                            Language lang);
/// "Query: <fragment>", or "Query: (default — no overrides)" without overrides.
std::string v3_flags_query_line(const jov::V3FlagOverridesSnapshot& overrides, Language lang);

/// One override preset button: its label and the preset id it applies.
struct V3FlagPreset {
    lab::LabText label;
    std::string_view id;
};
std::span<const V3FlagPreset> v3_flag_presets();

/// Replaces every override with the preset's ("default" clears them); "✓ Applied V3 preset: <label> (n flags · time)".
lab::LabStatus apply_v3_flag_preset(jov::V3FlagOverridesSnapshot& overrides, const V3FlagPreset& preset, Language lang);
/// Reloads the catalogue from the game's source folder (the built-in core list when it holds none);
/// "✓ Rescanned V3 Flag Catalog: n flags (time)".
lab::LabStatus rescan_v3_flag_catalog(jov::V3MechanismCatalog& catalog, const std::filesystem::path& game_root,
                                      Language lang);
/// Saves the workspace (which carries the overrides); "✓ V3 flags synced to workspace (m · rev n · time)" with the
/// revision read after the save, or "✗ Workspace sync failed".
lab::LabStatus sync_v3_flags(const lab::LabLiveLink& link, const jov::V3FlagOverridesSnapshot& overrides,
                             const std::uint32_t& revision, Language lang);

}  // namespace quor::editor
