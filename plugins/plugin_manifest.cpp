/*
 * Converts QUORPLUGIN1 JSON text to a PluginManifest and back, and translates categories and
 * capability bits to their text names through two constant tables. Reading goes from parsing to
 * the format and id checks, then fills the struct, and only after that gathers warnings about
 * unknown keys. A text field of the wrong JSON type throws inside the reader and is turned into an
 * error reason at the outer entry point, whereas a list or settings value of the wrong type is
 * passed over. Lists and texts are capped while they are read, so a loaded manifest can hold less
 * than its document.
 */
#include "plugins/plugin_manifest.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/text_util.h"

namespace quor {
namespace {

struct CategoryRow {
    std::string_view id;
    std::string_view label_tr;
    std::string_view label_en;
};

// Row order must follow the numeric values of PluginCategory, because lookups index this table by
// the enumerator and cast the index back. Row 0 also serves as the fallback for unknown values and
// ids.
constexpr std::array<CategoryRow, 7> kCategoryRows{{
    {"game_module", "Oyun Modülü", "Game Module"},
    {"rendering", "Render & PBR", "Rendering & PBR"},
    {"gameplay", "Oynanış & Rig", "Gameplay & Rig"},
    {"audio", "Ses & Yayın", "Audio & Broadcast"},
    {"world_gen", "Dünya & Saha", "World & Arena"},
    {"tooling", "Stüdyo Aracı", "Studio Tooling"},
    {"integration", "Canlı Köprü", "Live Integration"},
}};

struct CapabilityRow {
    std::uint32_t mask;
    std::string_view name;
};

// Table order is the order in which names are written out. The bit of "runtime_tick" must stay
// equal to kPluginCapabilityRuntimeTick (0x20), or manifests naming it would no longer carry the
// bit that constant tests.
constexpr std::array<CapabilityRow, 9> kCapabilityRows{{
    {0x001, "studio_tab"},
    {0x002, "live_viewport"},
    {0x004, "scene_template"},
    {0x008, "workspace_sync"},
    {0x010, "build_pipeline"},
    {0x020, "runtime_tick"},
    {0x040, "command_action"},
    {0x080, "procedural_asset"},
    {0x100, "diagnostics"},
}};

// The range check matters because a cast can give an enum value without a row; 7 and above land on
// row 0.
const CategoryRow& plugin_category_row(PluginCategory category) {
    const auto index = static_cast<std::size_t>(category);
    return index < kCategoryRows.size() ? kCategoryRows[index] : kCategoryRows[0];
}

bool plugin_id_byte(char c) { return detail::ascii_alpha(c) || detail::ascii_digit(c) || c == '-' || c == '.' || c == '_'; }

// The text under `key` cut to `limit` bytes at a whole character; `fallback` when absent. A value of
// another JSON type throws the library's type error, which ends the read.
std::string manifest_text(const nlohmann::json& object, const char* key, std::string fallback,
                          std::size_t limit = std::string::npos) {
    const auto it = object.find(key);
    // The fallback serves only an absent key and is returned uncut. A present empty string stays
    // empty, and a present null throws like any other non-text value.
    if (it == object.end()) return fallback;
    const auto value = it->get<std::string>();
    return std::string(detail::utf8_truncate(value, limit));
}

bool plugin_route_acceptable(std::string_view route) {
    if (route.empty() || route.size() > 256) return false;
    if (route.find("..") != std::string_view::npos) return false;
    if (route.find("://") != std::string_view::npos) return false;
    for (const char c : route) {
        if (c == '\0' || c == '\n' || c == '\r') return false;
    }
    return true;
}

// Lower case without '_', '-' and blanks: the form in which "studio_tabs" and "studioTabs" are one word.
std::string folded_key(std::string_view key) {
    std::string out;
    for (const char c : key) {
        if (c != '_' && c != '-' && c != ' ') out.push_back(detail::ascii_lower(c));
    }
    return out;
}

// One line per key of `object` outside `known`, `where` naming the object ("" for the document itself).
void warn_unknown_keys(const nlohmann::json& object, std::span<const std::string_view> known, const std::string& where,
                       std::vector<std::string>* warnings) {
    // items() also walks arrays, giving indices as keys, so values that are not objects are turned
    // away here.
    if (warnings == nullptr || !object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        std::string line = "unknown key \"" + detail::printable_text(key, 64) + "\"";
        if (!where.empty()) line += " in " + where;
        line += " ignored";
        if (const std::string_view near = nearest_manifest_key(key, known); !near.empty())
            line += " (did you mean \"" + std::string(near) + "\"?)";
        warnings->push_back(std::move(line));
    }
}

// Expects an object whose id from_json has already checked; the id is copied here without a second
// check or a cut.
PluginManifest read_plugin_manifest(const nlohmann::json& root) {
    PluginManifest m;
    m.id = manifest_text(root, "id", "");
    // The id must be read before this line, since it stands in for a missing name.
    m.name = manifest_text(root, "name", m.id, 80);
    m.version = manifest_text(root, "version", "1.0.0", 32);
    m.author = manifest_text(root, "author", "Marlowind", 64);
    m.description_tr = manifest_text(root, "descriptionTr", "", 280);
    m.description_en = manifest_text(root, "descriptionEn", "", 280);
    // Each description fills in for the other when empty. If only the English text is given, this
    // line copies it to Turkish; if only the Turkish is given, the next line does the reverse.
    if (m.description_tr.empty()) m.description_tr = m.description_en;
    if (m.description_en.empty()) m.description_en = m.description_tr;
    m.category = plugin_category_from_id(manifest_text(root, "category", "game_module"));

    if (const auto it = root.find("capabilities"); it != root.end() && it->is_array()) {
        std::vector<std::string> names;
        for (const auto& element : *it) {
            // The cap counts strings, known or not, so a valid name after sixteen unknown ones is
            // not seen.
            if (names.size() >= 16) break;
            if (element.is_string()) names.push_back(element.get<std::string>());
        }
        m.capabilities = capability_names_to_mask(names);
    }
    if (const auto it = root.find("dependencies"); it != root.end() && it->is_array()) {
        for (const auto& element : *it) {
            // Only accepted ids count toward the cap; malformed ones take no slot. Duplicates are
            // kept.
            if (m.dependencies.size() >= 16) break;
            if (!element.is_string()) continue;
            const auto& dep = element.get_ref<const std::string&>();
            if (PluginManifest::is_valid_plugin_id(dep)) m.dependencies.push_back(dep);
        }
    }
    if (const auto it = root.find("studioTabs"); it != root.end() && it->is_array()) {
        for (const auto& element : *it) {
            if (m.studio_tabs.size() >= 16) break;
            if (!element.is_string()) continue;
            const std::string tab(detail::utf8_truncate(element.get_ref<const std::string&>(), 48));
            if (!tab.empty()) m.studio_tabs.push_back(tab);
        }
    }
    if (const auto it = root.find("routes"); it != root.end() && it->is_array()) {
        for (const auto& element : *it) {
            // Unlike the string lists above, an element that is not an object ends the loop, so
            // routes after it are not read.
            if (!element.is_object() || m.routes.size() >= 64) break;
            PluginRouteSpec route;
            route.id = manifest_text(element, "id", "", 48);
            route.label_tr = manifest_text(element, "labelTr", route.id, 48);
            // Labels fall back in a chain, English to Turkish to id: an entry with only id "arena"
            // and route "/arena" gets "arena" for both labels and "modes" as its group.
            route.label_en = manifest_text(element, "labelEn", route.label_tr, 48);
            route.route = manifest_text(element, "route", "");
            route.group = manifest_text(element, "group", "modes", 24);
            // An entry without an id or with a refused route is dropped without failing the
            // manifest, and takes no slot.
            if (!route.id.empty() && plugin_route_acceptable(route.route)) m.routes.push_back(std::move(route));
        }
    }
    if (const auto it = root.find("commands"); it != root.end() && it->is_array()) {
        for (const auto& element : *it) {
            if (!element.is_object() || m.commands.size() >= 64) break;
            PluginCommandSpec command;
            command.id = manifest_text(element, "id", "", 64);
            command.title_tr = manifest_text(element, "titleTr", command.id, 72);
            command.title_en = manifest_text(element, "titleEn", command.title_tr, 72);
            // The two command descriptions stay independent; an absent one remains empty instead
            // of borrowing the other language.
            command.description_tr = manifest_text(element, "descriptionTr", "", 180);
            command.description_en = manifest_text(element, "descriptionEn", "", 180);
            command.category = manifest_text(element, "category", "Plugin", 32);
            if (!command.id.empty()) m.commands.push_back(std::move(command));
        }
    }
    if (const auto it = root.find("settings"); it != root.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            if (m.settings.size() >= 128) break;
            std::string text;
            // Settings are held as text whatever their JSON type: true becomes "true" and 5
            // becomes "5". Null, arrays and objects are skipped.
            if (value.is_string()) {
                text = detail::utf8_truncate(value.get_ref<const std::string&>(), 256);
            } else if (value.is_boolean()) {
                text = value.get<bool>() ? "true" : "false";
            } else if (value.is_number()) {
                text = detail::utf8_truncate(detail::json_dump_compact(value), 64);
            } else {
                continue;
            }
            // Keys that agree in their first 64 bytes can become one after the cut; the later one
            // then overwrites the earlier and the map does not grow.
            m.settings[std::string(detail::utf8_truncate(key, 64))] = std::move(text);
        }
    }
    // The document's "builtin" value is never taken over, so a built-in manifest written out and
    // read back counts as external. This flag decides which records the manager removes when it
    // clears project plugins.
    m.builtin = false;
    m.source_path.clear();
    return m;
}

}  // namespace

// Lower scores win and ties keep the earlier key. Up to two edits score 0 to 2; containment scores
// 3 plus the length difference, so it always ranks behind a close spelling. "web_game_routes"
// folds to 13 letters holding the 6 of "routes" and scores 3 + 7 = 10. The result views the text
// behind `known`, which must outlive it.
std::string_view nearest_manifest_key(std::string_view unknown, std::span<const std::string_view> known) {
    const std::string folded = folded_key(unknown);
    // A key made only of separators, such as "_-", folds to nothing and gets no suggestion.
    if (folded.empty()) return {};
    std::string_view best;
    std::size_t best_score = std::numeric_limits<std::size_t>::max();
    for (const std::string_view key : known) {
        const std::string candidate = folded_key(key);
        std::size_t score = detail::edit_distance(folded, candidate);
        if (score > 2) {
            // The contained word needs at least four letters; otherwise "id" would be suggested
            // for "provider".
            const bool holds = (candidate.size() >= 4 && folded.find(candidate) != std::string::npos) ||
                               (folded.size() >= 4 && candidate.find(folded) != std::string::npos);
            if (!holds) continue;
            score = 3 + (folded.size() > candidate.size() ? folded.size() - candidate.size() : candidate.size() - folded.size());
        }
        if (score < best_score) {
            best_score = score;
            best = key;
        }
    }
    return best;
}

std::string_view plugin_category_id(PluginCategory category) { return plugin_category_row(category).id; }

std::string_view plugin_category_label(PluginCategory category, bool turkish) {
    const auto& row = plugin_category_row(category);
    return turkish ? row.label_tr : row.label_en;
}

PluginCategory plugin_category_from_id(std::string_view id) {
    for (std::size_t i = 0; i < kCategoryRows.size(); ++i) {
        // The index is the enumerator's value: "audio" is found at 3, which is
        // PluginCategory::Audio. The match is case-sensitive, so "Audio" gives GameModule.
        if (kCategoryRows[i].id == id) return static_cast<PluginCategory>(i);
    }
    return PluginCategory::GameModule;
}

std::vector<std::string> capability_mask_to_names(std::uint32_t mask) {
    std::vector<std::string> names;
    for (const auto& row : kCapabilityRows) {
        // For example 0x230 gives "build_pipeline" and "runtime_tick"; bit 0x200 has no row and
        // disappears.
        if (mask & row.mask) names.emplace_back(row.name);
    }
    return names;
}

std::uint32_t capability_names_to_mask(const std::vector<std::string>& names) {
    std::uint32_t mask = 0;
    for (const auto& name : names) {
        for (const auto& row : kCapabilityRows) {
            // Repeated names are harmless under OR: "runtime_tick" twice and "diagnostics" once
            // give 0x120.
            if (row.name == name) mask |= row.mask;
        }
    }
    return mask;
}

bool PluginManifest::is_valid_plugin_id(std::string_view id) {
    // The length test comes first because front() on an empty view is undefined.
    if (id.size() < 3 || id.size() > 64) return false;
    if (!detail::ascii_alpha(id.front()) && !detail::ascii_digit(id.front())) return false;
    if (id.find("..") != std::string_view::npos) return false;
    for (const char c : id) {
        if (!plugin_id_byte(c)) return false;
    }
    return true;
}

// The order of assignments does not shape the output, as the library's default object sorts its
// keys. The format is written as a literal, not from the member, and source_path is left out.
std::string PluginManifest::to_json_pretty() const {
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORPLUGIN1";
    doc["id"] = id;
    doc["name"] = name;
    doc["version"] = version;
    doc["author"] = author;
    doc["descriptionTr"] = description_tr;
    doc["descriptionEn"] = description_en;
    doc["category"] = std::string(plugin_category_id(category));
    doc["capabilities"] = capability_mask_to_names(capabilities);
    doc["dependencies"] = dependencies;
    doc["studioTabs"] = studio_tabs;
    auto routes_json = nlohmann::json::array();
    for (const auto& r : routes) {
        // Each inner pair starts with a string, which makes the library build an object from the
        // braces instead of nested arrays.
        routes_json.push_back(
            {{"id", r.id}, {"labelTr", r.label_tr}, {"labelEn", r.label_en}, {"route", r.route}, {"group", r.group}});
    }
    doc["routes"] = std::move(routes_json);
    auto commands_json = nlohmann::json::array();
    for (const auto& c : commands) {
        commands_json.push_back({{"id", c.id},
                                 {"titleTr", c.title_tr},
                                 {"titleEn", c.title_en},
                                 {"descriptionTr", c.description_tr},
                                 {"descriptionEn", c.description_en},
                                 {"category", c.category}});
    }
    doc["commands"] = std::move(commands_json);
    // Values are written as JSON strings, so a setting read as the number 5 comes back out as "5".
    doc["settings"] = settings;
    doc["builtin"] = builtin;
    return detail::json_dump_pretty(doc);
}

std::optional<PluginManifest> PluginManifest::from_json(std::string_view text, std::string* error,
                                                       std::vector<std::string>* warnings) {
    const auto fail = [&](std::string reason) -> std::optional<PluginManifest> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    try {
        const nlohmann::json root = detail::json_parse_bounded(text);
        if (!root.is_object()) return fail("Manifest JSON root must be an object");
        // A missing format reads as empty text and fails here too, before any other field is
        // looked at.
        if (manifest_text(root, "format", "") != "QUORPLUGIN1") {
            return fail("Unsupported plugin manifest format (expected QUORPLUGIN1)");
        }
        const std::string id = manifest_text(root, "id", "");
        if (!is_valid_plugin_id(id)) return fail("Invalid plugin id: " + detail::echoed_value(id, detail::kNoQuote));
        PluginManifest manifest = read_plugin_manifest(root);
        // Warnings are added only once the manifest has been read, so a failed read leaves the
        // caller's list as it was. Lines are appended; earlier ones stay.
        warn_unknown_keys(root, kPluginManifestKeys, "", warnings);
        const auto warn_elements = [&](const char* list, std::span<const std::string_view> known) {
            const auto it = root.find(list);
            if (it == root.end() || !it->is_array()) return;
            // The index is the position in the document, not in the manifest: if routes[0] was
            // dropped, a stray key in the next entry is still reported under "routes[1]".
            for (std::size_t i = 0; i < it->size(); ++i)
                warn_unknown_keys((*it)[i], known, std::string(list) + "[" + std::to_string(i) + "]", warnings);
        };
        warn_elements("routes", kPluginRouteKeys);
        warn_elements("commands", kPluginCommandKeys);
        return manifest;
    } catch (const nlohmann::json::exception& e) {
        return fail(detail::echoed_value(e.what(), detail::kNoQuote, detail::kEchoedDiagnosisBytes));
    }
}

}  // namespace quor
