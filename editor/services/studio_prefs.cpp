/*
 * Turns the preferences into a JSON text and back. The typed readers share one contract: a missing
 * key leaves the target as it was and counts as success, and only a value of the wrong type
 * returns false, which stops `apply_studio_prefs_json` at that key. Values go straight into the
 * caller's struct, so a failed read can leave it partly updated.
 */
#include "editor/services/studio_prefs.h"

#include <algorithm>
#include <cfloat>

#include <nlohmann/json.hpp>

namespace quor::editor {
namespace {

using nlohmann::json;

// Readers of one key: false when the value is present but of a type that does not convert.
bool read_bool(const json& doc, const char* key, bool& out) {
    const auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool read_number(const json& doc, const char* key, double& out) {
    const auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_number() && !it->is_boolean()) return false;
    // Booleans count as numbers here: true gives 1.0 and false 0.0.
    out = it->is_boolean() ? (it->get<bool>() ? 1.0 : 0.0) : it->get<double>();
    return true;
}

// An integer key; stored only when it lies in lo..hi (fractions truncated).
bool read_ranged_int(const json& doc, const char* key, long long lo, long long hi, std::uint8_t& out) {
    const auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_number() && !it->is_boolean()) return false;
    long long value = 0;
    if (it->is_boolean()) {
        value = it->get<bool>() ? 1 : 0;
    } else if (it->is_number_float()) {
        const double d = it->get<double>();
        // Checked before the cast, since converting a double that a long long cannot hold is
        // undefined. The negated form also turns NaN away.
        if (!(d > -1e18 && d < 1e18)) return true;  // out of every range, not a type error
        value = static_cast<long long>(d);
    } else if (it->is_number_unsigned()) {
        const auto u = it->get<unsigned long long>();
        // Capped before the conversion, as a huge unsigned value could turn negative. The cap
        // still lies far above the upper bounds passed in this code, so such a value is skipped
        // below.
        value = u > 1000000ull ? 1000000ll : static_cast<long long>(u);
    } else {
        value = it->get<long long>();
    }
    // For `workspace_mode` with 0..2, 2.9 is truncated to 2 and stored, while 3 leaves the old
    // value in place and still returns true.
    if (value >= lo && value <= hi) out = static_cast<std::uint8_t>(value);
    return true;
}

}  // namespace

std::string studio_prefs_json(const StudioPrefs& prefs) {
    json doc = json::object();
    doc["format"] = "QUORPREFS1";
    doc["turkish"] = prefs.turkish;
    doc["workspace_mode"] = prefs.workspace_mode;
    doc["gizmo_space"] = prefs.gizmo_space;
    doc["snap_enabled"] = prefs.snap_enabled;
    doc["show_debug_gizmos"] = prefs.show_debug_gizmos;
    doc["show_tactical_overlay"] = prefs.show_tactical_overlay;
    if (!prefs.last_project_root.empty()) doc["last_project_root"] = prefs.last_project_root;
    for (std::size_t i = 0; i < kStudioPrefsBusKeys.size(); ++i) doc[std::string(kStudioPrefsBusKeys[i])] = prefs.bus_gains[i];
    if (prefs.has_renderer) {
        doc["ssao_enabled"] = prefs.ssao_enabled;
        doc["dof_enabled"] = prefs.dof_enabled;
        doc["god_rays_enabled"] = prefs.god_rays_enabled;
        doc["bloom_strength"] = prefs.bloom_strength;
        doc["color_grade"] = prefs.color_grade;
    }
    // The replace handler puts a replacement character where a string, such as the project root,
    // holds invalid UTF-8; the default handler would throw.
    return doc.dump(2, ' ', false, json::error_handler_t::replace);
}

bool apply_studio_prefs_json(std::string_view text, StudioPrefs& prefs) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;

    if (!read_bool(doc, "turkish", prefs.turkish)) return false;
    if (!read_ranged_int(doc, "workspace_mode", 0, 2, prefs.workspace_mode)) return false;
    if (!read_ranged_int(doc, "gizmo_space", 0, 1, prefs.gizmo_space)) return false;
    if (!read_bool(doc, "snap_enabled", prefs.snap_enabled)) return false;
    if (!read_bool(doc, "show_debug_gizmos", prefs.show_debug_gizmos)) return false;
    if (!read_bool(doc, "show_tactical_overlay", prefs.show_tactical_overlay)) return false;
    // Unlike the other keys, a value of the wrong type is passed over here and does not end the
    // read.
    if (const auto it = doc.find("last_project_root"); it != doc.end() && it->is_string()) {
        prefs.last_project_root = it->get<std::string>();
    }
    for (std::size_t i = 0; i < kStudioPrefsBusKeys.size(); ++i) {
        // Starts from the fallback, not from the gain in `prefs`, so a document without the key
        // resets that bus. A stored 2.0 is held to 1.5.
        double gain = kStudioPrefsBusFallbacks[i];
        if (!read_number(doc, std::string(kStudioPrefsBusKeys[i]).c_str(), gain)) return false;
        prefs.bus_gains[i] = static_cast<float>(std::clamp(gain, 0.0, static_cast<double>(kStudioPrefsMaxBusGain)));
    }
    // `has_renderer` comes from the caller and is never read from the document. Without it, these
    // keys are not even checked for their type.
    if (prefs.has_renderer) {
        if (!read_bool(doc, "ssao_enabled", prefs.ssao_enabled)) return false;
        if (!read_bool(doc, "dof_enabled", prefs.dof_enabled)) return false;
        if (!read_bool(doc, "god_rays_enabled", prefs.god_rays_enabled)) return false;
        double bloom = prefs.bloom_strength;
        if (!read_number(doc, "bloom_strength", bloom)) return false;
        // Held to the float range: a larger number is no strength a float can carry.
        prefs.bloom_strength = static_cast<float>(std::clamp(bloom, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
        if (!read_ranged_int(doc, "color_grade", 0, 4, prefs.color_grade)) return false;
    }
    return true;
}

}  // namespace quor::editor
