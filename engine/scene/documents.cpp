/*
 * Converts material and prefab documents between their structs and JSON text. Writers build a
 * library tree and print it; readers parse the text, check for the one block they cannot do
 * without, and fill a fresh struct that is returned when all of it has been read. Library
 * exceptions raised on the way, including those from the nested entity reader, end in one catch
 * per reader that turns them into a message and an empty result.
 */
#include "engine/scene/documents.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/components/component_json.h"
#include "engine/scene/entity_json.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "engine/core/math.h"

namespace quor {
namespace {

using json = nlohmann::json;

// NaN goes to the lower bound here because std::max and std::min, called in this order, would let
// it through; infinities end at the nearer bound.
float hold(float v, float lo, float hi) {
    if (std::isnan(v)) return lo;
    return std::min(std::max(v, lo), hi);
}

// Numbers are written as a reader stores them: a non-finite one as the field's default.
double num(float v, float def) { return finite_or(v, def); }

template <std::size_t N>
json floats_json(const std::array<float, N>& a, const std::array<float, N>& def) {
    json out = json::array();
    for (std::size_t i = 0; i < N; ++i) out.push_back(num(a[i], def[i]));
    return out;
}

// Throws the library's type error for a non-number.
float read_float(const json& j) { return narrow_to_float(j.get<double>()); }

template <std::size_t N>
void read_exact(const json& obj, const char* key, std::array<float, N>& out) {
    if (!obj.contains(key)) return;
    const auto& v = obj.at(key);
    // A wrong type or length quietly keeps the value already in out, while a non-number inside a
    // right-sized array throws.
    if (!v.is_array() || v.size() != N) return;
    // Filled aside first, so that such a throw leaves out untouched.
    std::array<float, N> tmp{};
    for (std::size_t i = 0; i < N; ++i) tmp[i] = read_float(v.at(i));
    out = tmp;
}

}  // namespace

std::string MaterialAsset::to_json_pretty() const {
    const auto& m = material;
    // A default material supplies the replacements for non-finite numbers.
    const MaterialPbr d;
    json doc = json::object();
    doc["format"] = "QUORMAT1";
    doc["material"] = {{"base_color", floats_json(m.base_color, d.base_color)},
                       {"emissive", floats_json(m.emissive, d.emissive)},
                       {"is_water", m.is_water},
                       {"metallic", num(m.metallic, d.metallic)},
                       {"roughness", num(m.roughness, d.roughness)},
                       {"texture_id", m.texture_id},
                       {"uv_scale", num(m.uv_scale, d.uv_scale)}};
    doc["name"] = name;
    return detail::json_dump_pretty(doc) + "\n";
}

std::optional<MaterialAsset> MaterialAsset::from_json(std::string_view text, std::string* error) {
    try {
        const json doc = detail::json_parse_bounded(text);
        if (!doc.is_object() || !doc.contains("material") || !doc.at("material").is_object()) {
            if (error) *error = "Missing material block in .quormat";
            return std::nullopt;
        }
        MaterialAsset asset;
        asset.name = doc.contains("name") ? doc.at("name").get<std::string>() : std::string("Material");
        const json& m = doc.at("material");
        MaterialPbr mat;
        read_exact(m, "base_color", mat.base_color);
        // The default for an absent key is chosen before holding: no metallic gives 0.1, while 3
        // gives 1.
        mat.metallic = hold(m.contains("metallic") ? read_float(m.at("metallic")) : 0.1f, 0.0f, 1.0f);
        mat.roughness = hold(m.contains("roughness") ? read_float(m.at("roughness")) : 0.55f, 0.04f, 1.0f);
        read_exact(m, "emissive", mat.emissive);
        mat.texture_id = m.contains("texture_id") ? m.at("texture_id").get<std::string>() : std::string();
        mat.uv_scale = hold(m.contains("uv_scale") ? read_float(m.at("uv_scale")) : 1.0f, 0.05f, 64.0f);
        mat.is_water = m.contains("is_water") ? m.at("is_water").get<bool>() : false;
        asset.material = std::move(mat);
        return asset;
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string PrefabAsset::to_json_pretty() const {
    json doc = json::object();
    doc["entity"] = entity_to_json(entity);
    doc["format"] = "QUORPREFAB2";
    detail::attach_prefab_components(doc, components);
    return detail::json_dump_pretty(doc);
}

std::optional<PrefabAsset> PrefabAsset::from_json(std::string_view text, std::string* error) {
    try {
        const json doc = detail::json_parse_bounded(text);
        // Whether entity is an object is left to entity_from_json, whose type error lands in the
        // catch below.
        if (!doc.is_object() || !doc.contains("entity")) {
            if (error) *error = "Missing entity block in prefab";
            return std::nullopt;
        }
        PrefabAsset prefab;
        prefab.entity = entity_from_json(doc.at("entity"));
        // A prefab is a root without a chunk, so a parent or chunk found in the text is dropped.
        prefab.entity.parent.reset();
        prefab.entity.chunk.reset();
        prefab.components = detail::read_prefab_components(doc);
        return prefab;
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace quor
