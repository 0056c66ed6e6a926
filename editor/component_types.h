// Applying, saving and loading the user's own component types: where the definitions file lives, what applying
// a type does to the scene's live instances and what the user is told.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/components/component_registry.h"
#include "engine/components/component_store.h"

namespace quor::editor {

/// Outcome shown in the component types window.
struct ComponentTypesBanner {
    bool visible = false;
    bool ok = true;
    std::string text;
};

/// The definitions file: <root>/Components/components.quorcomponents.json for a writable project whose root is an
/// existing folder (a root naming a regular file counts as its parent folder); otherwise
/// <home>/Documents/QuorGameStudio/Components/components.quorcomponents.json, home being `home` or the system's
/// temporary folder when it is empty.
std::filesystem::path component_definitions_path(const std::filesystem::path& project_root, bool read_only_project,
                                                 std::string_view home);

/// Banner text: the message, "  ·  " and the local time as hours:minutes:seconds (24-hour).
std::string component_banner_text(std::string_view message, std::time_t when);

/// Writes every data-defined type of the registry to the definitions file atomically, creating its folders; an
/// empty path fails with "no definition file location".
bool save_component_definitions(const ComponentRegistry& registry, const std::filesystem::path& path,
                                std::string* error);

/// Result of applying a type.
struct ComponentApplyResult {
    bool registered = false;   ///< the registry accepted the description
    bool saved = false;        ///< the definitions file was written
    bool mark_dirty = false;   ///< live instances migrated: the scene changed
    std::size_t migrated = 0;  ///< instances of the type in the scene before applying
    bool ok = false;           ///< the banner's state: registered and saved
    std::string message;       ///< the banner's message (without the time)
};

/// Registers `desc` as a data-defined type, migrates the store's live instances to it and saves the definitions
/// file. A new type (`is_new`) whose id is taken fails before validation; a refusal leaves the registry as it was.
ComponentApplyResult apply_component_type(ComponentStore& store, ComponentTypeDesc desc, bool is_new,
                                          const std::filesystem::path& definitions_path, bool turkish);

/// Reads the definitions file into the registry as data-defined types and migrates the store; empty when the file
/// cannot be read. `log_line` receives "Component types loaded: " and the count of added or changed types when
/// that count is above 0 (empty otherwise).
std::optional<ComponentRegistry::LoadReport> load_component_definitions(ComponentStore& store,
                                                                        const std::filesystem::path& path,
                                                                        bool turkish, std::string* log_line);

}  // namespace quor::editor
