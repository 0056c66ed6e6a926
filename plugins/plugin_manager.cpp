/*
 * Keeps the list of plugin records and does the work around it: registering native plugins,
 * merging manifests found in a project folder, switching plugins on and off, running commands and
 * ticks, and saving settings and enabled flags as JSON. A record pairs a manifest with an optional
 * plugin object, so one that came from a project file alone has no hooks to call. Methods look
 * records up by manifest id. State import skips ids it does not find, so native registration and
 * project discovery have to come before load_state.
 */
#include "plugins/plugin_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/app_data_folder.h"
#include "engine/core/atomic_file.h"
#include "engine/core/home_folder.h"
#include "engine/core/json_util.h"
#include "engine/core/text_util.h"

namespace quor {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kManifestSuffix = ".quorplugin.json";

bool plugin_lists(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Up to `cap` + 1 bytes of the file, so that a file grown past the cap since its size was taken is
// still recognised; empty when it cannot be opened.
std::optional<std::string> plugin_read_capped(const fs::path& path, std::uintmax_t cap) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The buffer is one byte longer than the cap: a result of cap + 1 bytes tells the caller that
    // the file is too long, while exactly cap bytes is still accepted.
    std::string bytes(static_cast<std::size_t>(cap) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the eof and fail bits, which is the normal case here, so
    // bad() alone counts as an error and gcount() gives the real length.
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// True when `candidate` resolves (links followed as far as the path exists) to a path inside `root`.
bool plugin_inside_root(const fs::path& root, const fs::path& candidate) {
    std::error_code ec;
    const fs::path root_abs = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return false;
    const fs::path cand_abs = fs::weakly_canonical(fs::absolute(candidate, ec), ec);
    if (ec) return false;
    std::string prefix = root_abs.string();
    // The closing slash keeps sibling folders out: with root /a/proj the prefix is /a/proj/, so
    // /a/proj2/x does not match. The root itself is refused too, since the candidate must be
    // longer than the prefix.
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    const std::string cand = cand_abs.string();
    return cand.size() > prefix.size() && cand.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Default for plugins that handle no commands. The message is not empty, so after dispatch_command
// falls back to it, this text becomes the record's last_status.
PluginCommandResult IEnginePlugin::on_command(std::string_view command, std::string_view /*args*/) {
    return {false, "Command not handled: " + detail::echoed_value(command, detail::kNoQuote), 0.0};
}

bool PluginManager::register_native(std::shared_ptr<IEnginePlugin> plugin, bool enabled) {
    if (!plugin) return false;
    PluginManifest manifest = plugin->manifest();
    if (!PluginManifest::is_valid_plugin_id(manifest.id)) return false;
    // For a known id the object and manifest are swapped, settings included, but the enabled
    // argument is ignored, the record keeps its flag, call count and status, and on_enable is not
    // called.
    if (PluginRecord* existing = find_mut(manifest.id)) {
        existing->plugin = std::move(plugin);
        existing->manifest = std::move(manifest);
        return true;
    }
    PluginRecord record;
    record.manifest = std::move(manifest);
    record.plugin = std::move(plugin);
    record.enabled = enabled;
    record.last_status = enabled ? "Active" : "Disabled";
    plugins.push_back(std::move(record));
    // The hook runs after the record is in the list, so a lookup made from inside on_enable
    // already finds the plugin.
    if (enabled) plugins.back().plugin->on_enable();
    return true;
}

// Adds a record without a plugin object for a new id, otherwise folds m into the existing one. In
// a merge the enabled argument has no effect, and name, author, category, dependencies and the
// builtin flag keep their old values.
bool PluginManager::register_or_merge_manifest(PluginManifest m, bool enabled, std::string* error) {
    if (!PluginManifest::is_valid_plugin_id(m.id)) {
        if (error) *error = "Invalid plugin id";
        return false;
    }
    PluginRecord* r = find_mut(m.id);
    if (!r) {
        PluginRecord record;
        record.manifest = std::move(m);
        record.enabled = enabled;
        record.last_status = enabled ? "Loaded from project" : "Disabled";
        plugins.push_back(std::move(record));
        return true;
    }
    auto& rm = r->manifest;
    r->project_manifest_linked = true;
    rm.source_path = m.source_path;
    if (!m.version.empty()) rm.version = m.version;
    if (!m.description_tr.empty()) rm.description_tr = m.description_tr;
    if (!m.description_en.empty()) rm.description_en = m.description_en;
    // Bits are only added: 0x0C4 merged with 0x100 gives 0x1C4, and a manifest with mask 0 changes
    // nothing.
    rm.capabilities |= m.capabilities;
    for (const auto& tab : m.studio_tabs) {
        if (!plugin_lists(rm.studio_tabs, tab)) rm.studio_tabs.push_back(tab);
    }
    if (!m.routes.empty()) rm.routes = m.routes;
    for (const auto& command : m.commands) {
        // A command with a known id is overwritten at its place in the list, so the order stays
        // stable; a new one goes to the end.
        const auto it = std::find_if(rm.commands.begin(), rm.commands.end(),
                                     [&](const PluginCommandSpec& c) { return c.id == command.id; });
        if (it != rm.commands.end()) {
            *it = command;
        } else {
            rm.commands.push_back(command);
        }
    }
    // emplace leaves a key that is already there untouched, so values set earlier by the user or
    // the built-in defaults win over the project's, and only new keys are added.
    for (const auto& [key, value] : m.settings) rm.settings.emplace(key, value);
    r->last_status = "Synced project manifest (" + detail::echoed_value(m.version, detail::kNoQuote) + ")";
    return true;
}

// Looks in the project's plugins folder and one level of subfolders. A missing folder gives an
// empty report, not an error. Each file with the manifest suffix is counted as scanned and then as
// either loaded or rejected, so those two add up to scanned.
PluginDiscoveryReport PluginManager::discover_project_plugins(const fs::path& project_root) {
    PluginDiscoveryReport report;
    std::error_code ec;
    if (project_root.empty() || !fs::is_directory(project_root, ec)) return report;
    const fs::path folder = project_root / "plugins";
    if (!fs::is_directory(folder, ec)) return report;

    const auto handle = [&](const fs::path& path) {
        const std::string file_name = path.filename().string();
        if (file_name.size() < kManifestSuffix.size() || !file_name.ends_with(kManifestSuffix)) return;
        // The file's name as every message repeats it.
        const std::string name = detail::echoed_path(file_name, detail::kNoQuote);
        ++report.scanned;
        // This comes before the size check and the read because both follow links; a link that
        // leads out of the project is refused before its target is opened.
        if (!plugin_inside_root(project_root, path)) {
            ++report.rejected;
            report.messages.push_back("Rejected outside-root symlink/path: " + name);
            return;
        }
        std::error_code size_ec;
        const auto size = fs::file_size(path, size_ec);
        if (size_ec || size == 0 || size > kPluginManifestMaxBytes) {
            ++report.rejected;
            report.messages.push_back("Rejected oversized/empty manifest: " + name);
            return;
        }
        const auto bytes = plugin_read_capped(path, kPluginManifestMaxBytes);
        if (!bytes) {
            ++report.rejected;
            return;
        }
        // The file may have been emptied or have grown since file_size, so the length actually
        // read is tested again.
        if (bytes->empty() || bytes->size() > kPluginManifestMaxBytes) {
            ++report.rejected;
            report.messages.push_back("Rejected oversized/empty manifest: " + name);
            return;
        }
        std::string reason;
        std::vector<std::string> warnings;
        auto manifest = PluginManifest::from_json(*bytes, &reason, &warnings);
        if (!manifest) {
            ++report.rejected;
            report.messages.push_back("Invalid " + name + ": " + reason);
            return;
        }
        for (const std::string& warning : warnings) report.warnings.push_back(name + ": " + warning);
        // Set before the move below, because the merge copies source_path into the record.
        manifest->source_path = path.string();
        reason.clear();
        // The true applies to new ids only; a plugin that is already registered and switched off
        // stays off.
        if (register_or_merge_manifest(std::move(*manifest), true, &reason)) {
            ++report.loaded;
            report.messages.push_back("Loaded " + name);
        } else {
            ++report.rejected;
            report.messages.push_back("Merge error " + name + ": " + reason);
        }
    };

    // The error_code forms make a failing directory end the loop instead of throwing, and what was
    // loaded so far stays. Directory order is unspecified, so manifests should not rely on which
    // of two with the same id is merged first.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = folder / it->path().filename();
        std::error_code type_ec;
        // is_regular_file follows links, so a linked manifest reaches handle and its root check,
        // while a linked folder is not entered. plugins/a/x.quorplugin.json is found,
        // plugins/a/b/x.quorplugin.json is not.
        if (fs::is_regular_file(path, type_ec)) {
            handle(path);
        } else if (fs::is_directory(path, type_ec) && !fs::is_symlink(path, type_ec)) {
            std::error_code sub_ec;
            for (fs::directory_iterator sub(path, sub_ec), sub_end; !sub_ec && sub != sub_end; sub.increment(sub_ec)) {
                const fs::path inner = path / sub->path().filename();
                std::error_code inner_ec;
                if (fs::is_regular_file(inner, inner_ec)) handle(inner);
            }
        }
    }
    return report;
}

// Built-in records survive with whatever a project manifest merged into them; only the link flag
// and source path are reset. Pointers from find must not be kept across this call.
void PluginManager::clear_external_project_plugins() {
    std::erase_if(plugins, [](const PluginRecord& r) { return !r.manifest.builtin; });
    for (auto& r : plugins) {
        r.project_manifest_linked = false;
        r.manifest.source_path.clear();
    }
}

bool PluginManager::set_enabled(std::string_view id, bool enabled, std::string* error) {
    PluginRecord* r = find_mut(id);
    if (!r) {
        if (error) *error = "Plugin not found";
        return false;
    }
    // Asking for the current state succeeds without running hooks, checking dependencies or
    // touching last_status.
    if (r->enabled == enabled) return true;
    if (enabled) {
        for (const auto& dep : r->manifest.dependencies) {
            // An unknown id also counts as not enabled, so a dependency has to be registered and
            // switched on first; on refusal the record is unchanged.
            if (!is_enabled(dep)) {
                if (error) *error = "Missing/disabled dependency: " + detail::echoed_value(dep, detail::kNoQuote);
                return false;
            }
        }
        r->enabled = true;
        if (r->plugin) r->plugin->on_enable();
        r->last_status = "Enabled";
        return true;
    }
    r->enabled = false;
    if (r->plugin) r->plugin->on_disable();
    r->last_status = "Disabled";
    const std::string off(id);
    // Enabled plugins that list this id as a dependency are switched off as well. on_disable runs
    // while the list is being walked, so a hook must not add or remove records.
    for (auto& other : plugins) {
        if (!other.enabled || !plugin_lists(other.manifest.dependencies, off)) continue;
        other.enabled = false;
        if (other.plugin) other.plugin->on_disable();
        other.last_status = "Disabled (dependency turned off)";
    }
    return true;
}

const PluginRecord* PluginManager::find(std::string_view id) const {
    for (const auto& r : plugins) {
        if (r.manifest.id == id) return &r;
    }
    return nullptr;
}

// Casting const away is allowed because this object is not const here; it lets both lookups share
// one search.
PluginRecord* PluginManager::find_mut(std::string_view id) {
    return const_cast<PluginRecord*>(std::as_const(*this).find(id));
}

bool PluginManager::is_enabled(std::string_view id) const {
    const PluginRecord* r = find(id);
    return r && r->enabled;
}

bool PluginManager::is_tab_enabled(std::string_view tab_id) const {
    return std::any_of(plugins.begin(), plugins.end(), [&](const PluginRecord& r) {
        return r.enabled && plugin_lists(r.manifest.studio_tabs, tab_id);
    });
}

std::size_t PluginManager::enabled_count() const {
    return static_cast<std::size_t>(
        std::count_if(plugins.begin(), plugins.end(), [](const PluginRecord& r) { return r.enabled; }));
}

// Offers the command to the host's command_dispatcher first and to the plugin object second. An
// unknown or disabled plugin returns early and is not counted in command_calls.
PluginCommandResult PluginManager::dispatch_command(std::string_view plugin_id, std::string_view command,
                                                    std::string_view args) {
    PluginRecord* r = find_mut(plugin_id);
    if (!r) return {false, "Plugin not found: " + detail::echoed_value(plugin_id, detail::kNoQuote), 0.0};
    if (!r->enabled) return {false, "Plugin is disabled: " + detail::echoed_value(r->manifest.name, detail::kNoQuote), 0.0};
    const auto start = std::chrono::steady_clock::now();
    PluginCommandResult result;
    if (command_dispatcher) result = command_dispatcher(plugin_id, command, args);
    // A failure with an empty message means that the host did not handle the command. A failure
    // with a message is a final answer, and the plugin is not asked.
    if (!result.ok && result.message.empty()) {
        // The host's handler may have changed the records; look the plugin up again.
        r = find_mut(plugin_id);
        if (r && r->plugin) result = r->plugin->on_command(command, args);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Covers the host handler and the fallback together, and replaces any time they set
    // themselves: 1500000 ns becomes 1.5 ms.
    result.elapsed_ms =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) / 1000000.0;
    // on_command may have changed the records too, so the pointer is fetched once more, and a
    // plugin removed meanwhile is skipped.
    r = find_mut(plugin_id);
    if (r) {
        ++r->command_calls;
        r->last_status = !result.message.empty() ? result.message : (result.ok ? "OK" : "Failed");
    }
    return result;
}

void PluginManager::tick_enabled(float dt_seconds) {
    for (auto& r : plugins) {
        // The capability bit is needed besides the enabled flag: a plugin without it gets no
        // on_tick even if it overrides the hook. The bit may also come from a merged project
        // manifest.
        if (r.enabled && r.plugin && (r.manifest.capabilities & kPluginCapabilityRuntimeTick)) {
            r.plugin->on_tick(dt_seconds);
        }
    }
}

bool PluginManager::set_setting(std::string_view id, std::string_view key, std::string_view value) {
    PluginRecord* r = find_mut(id);
    if (!r || key.empty()) return false;
    // Key and value are cut to limits of 64 and 256 by a UTF-8 aware helper. The key need not be
    // declared in the manifest, and an empty value is stored like any other.
    r->manifest.settings[std::string(detail::utf8_truncate(key, 64))] = std::string(detail::utf8_truncate(value, 256));
    return true;
}

// The fallback serves an unknown plugin or a missing key; a stored empty value is returned as it
// is.
std::string PluginManager::get_setting(std::string_view id, std::string_view key, std::string_view fallback) const {
    if (const PluginRecord* r = find(id)) {
        const auto it = r->manifest.settings.find(std::string(key));
        if (it != r->manifest.settings.end()) return it->second;
    }
    return std::string(fallback);
}

// Writes an object keyed by plugin id, disabled plugins included, in the shape that
// import_state_json reads back.
std::string PluginManager::export_state_json() const {
    nlohmann::json doc = {{"format", "QUORPLUGINSTATE1"}, {"plugins", nlohmann::json::object()}};
    for (const auto& r : plugins) {
        doc["plugins"][r.manifest.id] = {{"enabled", r.enabled}, {"settings", r.manifest.settings}};
    }
    return detail::json_dump_pretty(doc);
}

// Applies what it can: false means the text or its format tag was not accepted and nothing
// changed, while true may still mean that some entries were skipped, such as those of unregistered
// plugins.
bool PluginManager::import_state_json(std::string_view text) {
    const nlohmann::json root = detail::json_parse_bounded_or_discarded(text);
    if (!root.is_object()) return false;
    const auto format = root.find("format");
    // The is_string test has to come before get_ref, which throws on a value of another type.
    if (format == root.end() || !format->is_string() || format->get_ref<const std::string&>() != "QUORPLUGINSTATE1") {
        return false;
    }
    const auto members = root.find("plugins");
    if (members == root.end() || !members->is_object()) return true;
    for (const auto& [id, entry] : members->items()) {
        if (!entry.is_object()) continue;
        PluginRecord* r = find_mut(id);
        if (!r) continue;
        if (const auto settings = entry.find("settings"); settings != entry.end() && settings->is_object()) {
            for (const auto& [key, value] : settings->items()) {
                // Non-string values are skipped, so a flag must be saved as "true" in quotes;
                // going through set_setting applies the same length limits.
                if (value.is_string()) set_setting(id, key, value.get_ref<const std::string&>());
            }
        }
        if (const auto enabled = entry.find("enabled"); enabled != entry.end() && enabled->is_boolean()) {
            // Runs after the settings are stored, and through set_enabled, so hooks and dependency
            // rules apply; a refused enable leaves the plugin off without failing the import.
            set_enabled(id, enabled->get<bool>());
        }
    }
    return true;
}

bool PluginManager::save_state_atomic(const fs::path& path, std::string* error) const {
    return atomic_write_text(path, export_state_json() + "\n", error);
}

bool PluginManager::load_state(const fs::path& path) {
    const auto bytes = plugin_read_capped(path, kPluginStateMaxBytes);
    // A file over the cap is refused before parsing, since its cut text would not be the whole
    // document.
    if (!bytes || bytes->size() > kPluginStateMaxBytes) return false;
    return import_state_json(*bytes);
}

namespace {

constexpr const char* kStateFileName = "plugins_state.json";

/// The home (HOME as it is, an empty one too; the passwd entry's home when unset) and XDG_DATA_HOME; none without a
/// home.
std::optional<DataFolderEnvironment> plugin_state_environment() {
    const std::optional<fs::path> home = user_home_folder(EmptyHome::Relative);
    if (!home) return std::nullopt;
    DataFolderEnvironment env;
    env.home = *home;
    env.xdg_data_home = std::getenv("XDG_DATA_HOME");
    return env;
}

}  // namespace

// Gives an empty path when no home folder is known, so callers have to check for that before using
// it.
fs::path PluginManager::default_state_file() {
    const std::optional<DataFolderEnvironment> env = plugin_state_environment();
    return env ? app_data_folder(*env) / kStateFileName : fs::path{};
}

// Starts from the same path as default_state_file but lets app_data_file_to_read choose the
// result, so the two may name different files.
fs::path PluginManager::state_file_to_read() {
    const std::optional<DataFolderEnvironment> env = plugin_state_environment();
    return env ? app_data_file_to_read(app_data_folder(*env) / kStateFileName, *env) : fs::path{};
}

}  // namespace quor
