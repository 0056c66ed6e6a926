#include "jov/rules/common/staging.h"

#include "engine/scene/scene.h"

namespace quor::jov {

std::vector<std::uint64_t> tagged_ids(const Scene& scene, std::string_view tag) {
    std::vector<std::uint64_t> ids;
    for (const Entity& e : scene.entities)
        if (e.tag == tag) ids.push_back(e.id);
    return ids;
}

std::size_t remove_all_tagged(Scene& scene, std::string_view tag) {
    std::size_t removed = 0;
    for (const std::uint64_t id : tagged_ids(scene, tag))
        if (scene.remove(id)) ++removed;
    return removed;
}

Transform64 staging_transform(const DVec3& position, const Vec3& scale, const Quat& rotation) {
    Transform64 t;
    t.position = position;
    t.rotation = rotation;
    t.scale = scale;
    return t;
}

MaterialPbr staging_material(const Rgba& base_color, float metallic, float roughness, const Rgb& emissive) {
    MaterialPbr m;
    m.base_color = base_color;
    m.metallic = metallic;
    m.roughness = roughness;
    m.emissive = emissive;
    m.texture_id.clear();
    m.uv_scale = 1.0f;
    m.is_water = false;
    return m;
}

std::uint64_t spawn_staged_cube(Scene& scene, std::string name, const DVec3& position, const Vec3& scale,
                                const StagedLook& look, std::string_view tag) {
    return spawn_tagged(scene, std::move(name), staging_transform(position, scale), builtin_mesh(MeshKind::Cube),
                        staging_material(Rgba{look.color[0], look.color[1], look.color[2], 1.0f}, 0.1f,
                                         look.lit ? 0.25f : 0.55f, look.emissive),
                        tag);
}

MeshRef builtin_mesh(MeshKind kind) {
    MeshRef mesh;
    mesh.kind = kind;
    return mesh;
}

std::uint64_t spawn_tagged(Scene& scene, std::string name, const Transform64& transform, const MeshRef& mesh,
                           const MaterialPbr& material, std::string_view tag) {
    const std::uint64_t id = scene.spawn_mesh(std::move(name), transform, mesh, material);
    if (Entity* e = scene.get(id)) e->tag = std::string(tag);
    return id;
}

Entity* find_by_name(Scene& scene, std::string_view name) {
    for (Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

std::uint64_t place_or_spawn_named(Scene& scene, const std::string& name, const Transform64& transform,
                                   const MeshRef& mesh, const MaterialPbr& material, std::string_view tag) {
    if (Entity* e = find_by_name(scene, name)) {
        e->transform = transform;
        e->material = material;
        return e->id;
    }
    return spawn_tagged(scene, name, transform, mesh, material, tag);
}

Entity* nth_tagged(Scene& scene, std::string_view tag, std::size_t index) {
    for (Entity& e : scene.entities) {
        if (e.tag != tag) continue;
        if (index == 0) return &e;
        --index;
    }
    return nullptr;
}

std::vector<Entity*> tagged_entities(Scene& scene, std::string_view tag) {
    std::vector<Entity*> out;
    for (Entity& e : scene.entities)
        if (e.tag == tag) out.push_back(&e);
    return out;
}

Entity* home_player(Scene& scene, std::size_t index) { return nth_tagged(scene, kHomePlayerTag, index); }

Entity* away_player(Scene& scene, std::size_t index) { return nth_tagged(scene, kAwayPlayerTag, index); }

Entity* first_ball(Scene& scene) {
    for (Entity& e : scene.entities)
        if (e.tag == kMatchBallTag || e.tag == kBallTag) return &e;
    return nullptr;
}

}  // namespace quor::jov
