// A plugin as data: who it is, what it offers (studio tabs, web-game routes, commands) and its settings,
// with the QUORPLUGIN1 reader and writer. Nothing in a manifest is ever loaded as code.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

enum class PluginCategory : std::uint8_t {
    GameModule = 0,
    Rendering = 1,
    Gameplay = 2,
    Audio = 3,
    WorldGen = 4,
    Tooling = 5,
    Integration = 6,
};

/// Stable text id of a category; "game_module" for any value outside 1..6.
std::string_view plugin_category_id(PluginCategory category);
/// Turkish label when `turkish`, else the English one; value 0's labels outside 1..6.
std::string_view plugin_category_label(PluginCategory category, bool turkish);
/// The category whose id equals `id` exactly; GameModule for anything else.
PluginCategory plugin_category_from_id(std::string_view id);

/// Names of the capability rows whose bit is set, in table order; unnamed bits are dropped.
std::vector<std::string> capability_mask_to_names(std::uint32_t mask);
/// OR of the rows whose name equals an element exactly; other names are ignored.
std::uint32_t capability_names_to_mask(const std::vector<std::string>& names);

/// The capability bit that makes the manager tick a plugin every frame.
inline constexpr std::uint32_t kPluginCapabilityRuntimeTick = 0x20;

/// A web-game page a plugin offers.
struct PluginRouteSpec {
    std::string id;
    std::string label_tr;
    std::string label_en;
    std::string route;
    std::string group = "modes";
};

/// A command a plugin answers.
struct PluginCommandSpec {
    std::string id;
    std::string title_tr;
    std::string title_en;
    std::string description_tr;
    std::string description_en;
    std::string category = "Plugin";
};

/// The keys a QUORPLUGIN1 document's object, a route object and a command object may hold, in byte order.
inline constexpr std::string_view kPluginManifestKeys[] = {
    "author", "builtin", "capabilities", "category", "commands", "dependencies", "descriptionEn", "descriptionTr",
    "format", "id", "name", "routes", "settings", "studioTabs", "version"};
inline constexpr std::string_view kPluginRouteKeys[] = {"group", "id", "labelEn", "labelTr", "route"};
inline constexpr std::string_view kPluginCommandKeys[] = {"category", "descriptionEn", "descriptionTr", "id", "titleEn",
                                                          "titleTr"};

/// The known key an unknown one most likely meant: the same letters without case, '_' or '-' ("studio_tabs" for
/// "studioTabs"), else at most two edits away, else one holding the other ("web_game_routes" for "routes"); empty
/// when none is that near.
std::string_view nearest_manifest_key(std::string_view unknown, std::span<const std::string_view> known);

struct PluginManifest {
    std::string format = "QUORPLUGIN1";
    std::string id;
    std::string name;
    std::string version = "1.0.0";
    std::string author = "Marlowind";
    std::string description_tr;
    std::string description_en;
    PluginCategory category = PluginCategory::GameModule;
    std::uint32_t capabilities = 0;
    std::vector<std::string> dependencies;
    std::vector<std::string> studio_tabs;
    std::vector<PluginRouteSpec> routes;
    std::vector<PluginCommandSpec> commands;
    std::map<std::string, std::string> settings;
    bool builtin = false;
    std::string source_path;  ///< the project file it was read from; never in JSON

    /// 3..64 bytes, first an ASCII letter or digit, no "..", only letters, digits, '-', '.', '_'.
    static bool is_valid_plugin_id(std::string_view id);
    /// The QUORPLUGIN1 document, keys in byte order, two-space indent, no trailing line break.
    std::string to_json_pretty() const;
    /// Reads a QUORPLUGIN1 document; empty with a one-line reason on failure. Never throws. A key the reader does
    /// not know (at the top, in a route or in a command) is left out of the manifest and, with `warnings`, named in
    /// one line there with the nearest known key: `unknown key "studio_tabs" ignored (did you mean "studioTabs"?)`.
    static std::optional<PluginManifest> from_json(std::string_view text, std::string* error = nullptr,
                                                   std::vector<std::string>* warnings = nullptr);
};

}  // namespace quor
