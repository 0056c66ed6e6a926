/*
 * Supplies the browser's cards with plain data and puts a chosen mesh into the scene. The grid,
 * swatch and preset functions keep no state beyond constant tables, so they may be called in
 * whatever order suits the caller. Spawning finds the asset in the registry, turns the same name
 * into a mesh reference through browser_mesh_ref, hands both to the scene and then gives the new
 * entity an animation if the mesh has bones.
 */
#include "editor/tools_dock/content_browser_model.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset_registry.h"
#include "engine/scene/scene.h"

namespace quor::editor {

int browser_grid_columns(float available_width, float pitch) {
    // The negated test also catches a NaN pitch, which a plain "pitch <= 0" would let through to
    // the division.
    if (!(pitch > 0.0f)) return 1;
    // std::max would return a NaN first argument unchanged, so NaN is replaced beforehand. With a
    // pitch of 96, a width of 500 gives 5 columns, while a width of 100 is raised to 220 and gives
    // 2.
    const float width = std::isnan(available_width) ? 220.0f : std::max(available_width, 220.0f);
    return std::max(1, static_cast<int>(std::floor(width / pitch)));
}

Rgba pbr_preset_swatch(std::uint8_t preset) {
    static constexpr std::array<Rgba, 7> kSwatches = {{{0.18f, 0.2f, 0.24f, 1.0f},
                                                       {0.42f, 0.46f, 0.52f, 1.0f},
                                                       {0.65f, 0.72f, 0.8f, 1.0f},
                                                       {0.62f, 0.28f, 0.2f, 1.0f},
                                                       {0.16f, 0.26f, 0.36f, 1.0f},
                                                       {0.12f, 0.75f, 0.95f, 1.0f},
                                                       {0.18f, 0.62f, 0.22f, 1.0f}}};
    // The bound check keeps presets from 7 upwards inside the seven-entry table.
    return preset < kSwatches.size() ? kSwatches[preset] : kSwatches[0];
}

const std::array<BrowserMaterialPreset, 6>& browser_material_presets() {
    static const std::array<BrowserMaterialPreset, 6> kPresets = {{
        // Base colour, metallic, roughness, emissive, texture, UV scale 1, no water.
        {"Clearcoat Supercar Red", {{0.88f, 0.08f, 0.12f, 1.0f}, 0.88f, 0.16f, {0, 0, 0}, "", 1.0f, false}},
        {"Brushed Titanium", {{0.72f, 0.76f, 0.82f, 1.0f}, 0.85f, 0.24f, {0, 0, 0}, "", 1.0f, false}},
        {"Cyber Neon Cyan", {{0.14f, 0.9f, 1.0f, 1.0f}, 0.1f, 0.25f, {0.308f, 1.98f, 2.2f}, "", 1.0f, false}},
        {"Tactical Carbon", {{0.14f, 0.15f, 0.18f, 1.0f}, 0.35f, 0.32f, {0, 0, 0}, "", 1.0f, false}},
        {"Polished Gold Trophy", {{0.96f, 0.78f, 0.24f, 1.0f}, 0.85f, 0.14f, {0, 0, 0}, "", 1.0f, false}},
        {"FIFA Emerald Turf", {{0.16f, 0.56f, 0.22f, 1.0f}, 0.1f, 0.78f, {0, 0, 0}, "football_turf", 1.0f, false}},
    }};
    return kPresets;
}

MeshRef browser_mesh_ref(std::string_view name) {
    if (name == "cube") return MeshRef{MeshKind::Cube, ""};
    if (name == "sphere") return MeshRef{MeshKind::Sphere, ""};
    if (name == "cylinder") return MeshRef{MeshKind::Cylinder, ""};
    if (name == "plane") return MeshRef{MeshKind::Plane, ""};
    if (name == "vehicle_body") return MeshRef{MeshKind::VehicleBody, ""};
    return MeshRef{MeshKind::Imported, std::string(name)};
}

std::uint64_t spawn_browser_mesh(Scene& scene, const AssetRegistry& assets, std::string_view registry_name,
                                 const DVec3& target) {
    const MeshAsset* mesh = assets.get(registry_name);
    if (mesh == nullptr) return 0;
    Transform64 at;
    at.position = DVec3{target.x, target.y + 1.0, target.z};
    // The scene gets the asset's own name, but the mesh reference is built from the registry name
    // that found the asset.
    const std::uint64_t id = scene.spawn_mesh(mesh->name, at, browser_mesh_ref(registry_name), mesh->material);
    if (mesh->skeleton.bones.empty()) return id;
    // The animation is set on the stored entity, so it is fetched by its new id; if that finds
    // nothing, the id is still returned.
    if (Entity* e = scene.get(id)) {
        AnimationPlayerComponent anim;
        anim.active_clip = "Run";
        anim.time_sec = 0.0f;
        anim.speed = 1.0f;
        anim.playing = true;
        anim.looping = true;
        anim.previous_clip.clear();
        anim.blend_weight = 0.0f;
        anim.blend_duration = 0.18f;
        e->animation = anim;
    }
    return id;
}

}  // namespace quor::editor
