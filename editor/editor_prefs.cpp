// The studio preferences file: "studio_prefs.json" in the studio folder, one JSON object whose keys
// come out in byte order. Reading applies the keys one by one and stops at the first value of a type
// that does not convert; what was applied before stays.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "editor/editor_state.h"
#include "engine/core/atomic_file.h"
#include "engine/render/render_settings.h"

namespace quor::editor {

namespace {

using nlohmann::json;

std::filesystem::path prefs_path() { return default_projects_dir() / "studio_prefs.json"; }

struct BusKey {
    const char* key;
    AudioBus bus;
    float fallback;
};
constexpr BusKey kBusKeys[5] = {
    {"bus_master", AudioBus::Master, 1.0f}, {"bus_sfx", AudioBus::Sfx, 0.9f},
    {"bus_ambience", AudioBus::Ambience, 0.8f}, {"bus_engine", AudioBus::Engine, 0.75f},
    {"bus_music", AudioBus::Music, 0.55f},
};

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
    out = it->is_boolean() ? (it->get<bool>() ? 1.0 : 0.0) : it->get<double>();
    return true;
}

// An integer key; applied through `apply` only when it lies in lo..hi (fractions truncated).
template <class Apply>
bool read_ranged_int(const json& doc, const char* key, long long lo, long long hi, Apply apply) {
    const auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_number() && !it->is_boolean()) return false;
    long long value = 0;
    if (it->is_boolean()) {
        value = it->get<bool>() ? 1 : 0;
    } else if (it->is_number_float()) {
        const double d = it->get<double>();
        if (!(d > -1e18 && d < 1e18)) return true;  // out of every range, not a type error
        value = static_cast<long long>(d);
    } else if (it->is_number_unsigned()) {
        const auto u = it->get<unsigned long long>();
        value = u > 1000000ull ? 1000000ll : static_cast<long long>(u);
    } else {
        value = it->get<long long>();
    }
    if (value >= lo && value <= hi) apply(value);
    return true;
}

}  // namespace

bool EditorState::save_studio_prefs(const RenderSettings* renderer) const {
    json doc = json::object();
    doc["format"] = "QUORPREFS1";
    doc["turkish"] = is_turkish(language);
    doc["workspace_mode"] = dock.workspace_mode;
    doc["gizmo_space"] = viewport.gizmo_space;
    doc["snap_enabled"] = viewport.snap_enabled;
    doc["show_debug_gizmos"] = viewport.show_debug_gizmos;
    doc["show_tactical_overlay"] = viewport.show_tactical_overlay;
    if (!session.project_root.empty()) doc["last_project_root"] = session.project_root.string();
    for (const BusKey& b : kBusKeys) doc[b.key] = services.audio.bus_gain(b.bus);
    if (renderer != nullptr) {
        doc["ssao_enabled"] = renderer->ssao_enabled;
        doc["dof_enabled"] = renderer->dof_enabled;
        doc["god_rays_enabled"] = renderer->god_rays_enabled;
        doc["bloom_strength"] = renderer->bloom_strength;
        doc["color_grade"] = renderer->color_grade;
    }
    const std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace);
    const std::filesystem::path path = prefs_path();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return atomic_write_text(path, text);
}

bool EditorState::load_studio_prefs(RenderSettings* renderer) {
    std::ifstream in(prefs_path(), std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const json doc = json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;

    bool turkish = is_turkish(language);
    if (!read_bool(doc, "turkish", turkish)) return false;
    language = language_of(turkish);
    if (!read_ranged_int(doc, "workspace_mode", 0, 2, [&](long long v) { dock.workspace_mode = static_cast<std::uint8_t>(v); })) {
        return false;
    }
    if (!read_ranged_int(doc, "gizmo_space", 0, 1, [&](long long v) { viewport.gizmo_space = static_cast<std::uint8_t>(v); })) {
        return false;
    }
    if (!read_bool(doc, "snap_enabled", viewport.snap_enabled)) return false;
    if (!read_bool(doc, "show_debug_gizmos", viewport.show_debug_gizmos)) return false;
    if (!read_bool(doc, "show_tactical_overlay", viewport.show_tactical_overlay)) return false;
    if (const auto it = doc.find("last_project_root"); it != doc.end() && it->is_string()) {
        session.last_project_root = std::filesystem::path(it->get<std::string>());
    }
    for (const BusKey& b : kBusKeys) {
        double gain = b.fallback;
        if (!read_number(doc, b.key, gain)) return false;
        services.audio.set_bus_gain(b.bus, static_cast<float>(gain));
    }
    if (renderer != nullptr) {
        if (!read_bool(doc, "ssao_enabled", renderer->ssao_enabled)) return false;
        if (!read_bool(doc, "dof_enabled", renderer->dof_enabled)) return false;
        if (!read_bool(doc, "god_rays_enabled", renderer->god_rays_enabled)) return false;
        double bloom = renderer->bloom_strength;
        if (!read_number(doc, "bloom_strength", bloom)) return false;
        renderer->bloom_strength = static_cast<float>(bloom);
        if (!read_ranged_int(doc, "color_grade", 0, 4,
                             [&](long long v) { renderer->color_grade = static_cast<std::uint8_t>(v); })) {
            return false;
        }
    }
    return true;
}

}  // namespace quor::editor
