// The registry of the studio's plugins: registration, project discovery and merging, enabling under the
// dependency rule, per-frame ticks, settings, command dispatch through the host's dispatcher, and the
// QUORPLUGINSTATE1 state file of enabled flags and settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/plugin_manifest.h"

namespace quor {

struct PluginCommandResult {
    bool ok = false;
    std::string message;
    double elapsed_ms = 0.0;
};

/// A native plugin object. Every hook but manifest() has a default.
class IEnginePlugin {
public:
    virtual ~IEnginePlugin() = default;
    virtual PluginManifest manifest() const = 0;
    virtual void on_enable() {}
    virtual void on_disable() {}
    virtual void on_tick(float /*dt_seconds*/) {}
    /// Answers a command the host dispatcher left unanswered: "Command not handled: " by default.
    virtual PluginCommandResult on_command(std::string_view command, std::string_view args);
};

struct PluginRecord {
    PluginManifest manifest;  ///< its settings hold the current values
    std::shared_ptr<IEnginePlugin> plugin;  ///< empty for project manifests
    bool enabled = false;
    bool project_manifest_linked = false;
    std::uint64_t command_calls = 0;
    std::string last_status;
};

struct PluginDiscoveryReport {
    std::uint64_t scanned = 0;
    std::uint64_t loaded = 0;
    std::uint64_t rejected = 0;
    std::vector<std::string> messages;
    /// One line per key a loaded manifest holds that the reader does not know: "<file>: unknown key …".
    std::vector<std::string> warnings;
};

/// The host's answer to (plugin id, command, arguments): ok with an optional message when carried out,
/// not ok with a message when refused, not ok without a message when it does not handle the command.
using PluginCommandDispatcher =
    std::function<PluginCommandResult(std::string_view plugin_id, std::string_view command, std::string_view args)>;

/// Largest project manifest the discovery reads, and largest state file the loader reads.
inline constexpr std::uintmax_t kPluginManifestMaxBytes = 65536;
inline constexpr std::uintmax_t kPluginStateMaxBytes = 131072;

class PluginManager {
public:
    bool register_native(std::shared_ptr<IEnginePlugin> plugin, bool enabled);
    bool register_or_merge_manifest(PluginManifest manifest, bool enabled, std::string* error = nullptr);
    /// Manifests ending ".quorplugin.json" in root/plugins and its direct sub-folders, each confined
    /// to the root after resolving links and at most 64 KiB.
    PluginDiscoveryReport discover_project_plugins(const std::filesystem::path& project_root);
    /// Removes every record that is not built in; unlinks the rest.
    void clear_external_project_plugins();
    bool set_enabled(std::string_view id, bool enabled, std::string* error = nullptr);

    const PluginRecord* find(std::string_view id) const;
    PluginRecord* find_mut(std::string_view id);
    bool is_enabled(std::string_view id) const;
    bool is_tab_enabled(std::string_view tab_id) const;
    std::size_t enabled_count() const;

    PluginCommandResult dispatch_command(std::string_view plugin_id, std::string_view command, std::string_view args);
    void tick_enabled(float dt_seconds);

    bool set_setting(std::string_view id, std::string_view key, std::string_view value);
    std::string get_setting(std::string_view id, std::string_view key, std::string_view fallback) const;

    // State file.
    std::string export_state_json() const;
    bool import_state_json(std::string_view text);
    bool save_state_atomic(const std::filesystem::path& path, std::string* error = nullptr) const;
    bool load_state(const std::filesystem::path& path);
    /// plugins_state.json in the app data folder (`app_data_folder`: ~/.local/share/QuorGameStudio on Linux,
    /// ~/Library/Application Support/QuorGameStudio on macOS), under the home user_home_folder finds (the passwd
    /// entry's for an unset HOME); empty when there is none.
    static std::filesystem::path default_state_file();
    /// The state file to read: the default one, or the older data folder's when only that one exists.
    static std::filesystem::path state_file_to_read();

    std::vector<PluginRecord> plugins;
    PluginCommandDispatcher command_dispatcher;
    std::string status_line;
};

}  // namespace quor
