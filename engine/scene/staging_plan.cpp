/*
 * Gathers scene edits in a plan and later writes them to a scene in one go. The builder methods
 * append to the plan's three lists and touch no scene. apply_staging_plan then walks the lists in
 * a fixed order, so a change never reaches an entity that the same plan adds.
 */
#include "engine/scene/staging_plan.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"

namespace quor {
namespace {

// With both lists empty nothing matches. An entity matched by name and by tag still counts once.
bool picks(const EntityPick& pick, const Entity& e) {
    return std::find(pick.names.begin(), pick.names.end(), e.name) != pick.names.end() ||
           std::find(pick.tags.begin(), pick.tags.end(), e.tag) != pick.tags.end();
}

// Writes run from broad to narrow, so a narrower member wins over a broader one. With transform
// and x = 5 set, rotation, scale, y and z come from transform and x ends as 5. Likewise base_color
// replaces the colour that material just wrote.
void write_change(const EntityChange& c, Entity& e) {
    if (c.transform) e.transform = *c.transform;
    if (c.position) e.transform.position = *c.position;
    if (c.x) e.transform.position.x = *c.x;
    if (c.z) e.transform.position.z = *c.z;
    if (c.material) e.material = *c.material;
    if (c.base_color) e.material.base_color = *c.base_color;
    if (c.emissive) e.material.emissive = *c.emissive;
    if (c.visible) e.visible = *c.visible;
}

Entity* first_named(Scene& scene, std::string_view name) {
    for (Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace

// An index past the last match reaches nothing, without an error.
EntityPick nth_tagged_pick(std::string_view tag, std::size_t index) {
    return EntityPick{{}, {std::string(tag)}, index, false};
}

EntityPick all_tagged_pick(std::string_view tag) { return EntityPick{{}, {std::string(tag)}, 0, true}; }

EntityPick named_pick(std::string_view name) { return EntityPick{{std::string(name)}, {}, 0, false}; }

StagingPlan& StagingPlan::clear_tag(std::string_view tag) {
    cleared_tags.emplace_back(tag);
    return *this;
}

StagingPlan& StagingPlan::add(std::string name, const Transform64& transform, const MeshRef& mesh,
                              const MaterialPbr& material, std::string_view tag) {
    entities.push_back(StagedEntity{std::move(name), std::string(tag), transform, mesh, material, false});
    return *this;
}

// The mesh and tag take effect only when no entity has this name yet.
StagingPlan& StagingPlan::place(std::string name, const Transform64& transform, const MeshRef& mesh,
                                const MaterialPbr& material, std::string_view tag) {
    entities.push_back(StagedEntity{std::move(name), std::string(tag), transform, mesh, material, true});
    return *this;
}

// The reference points into `changes`, so fill it before the next change() or append(), which may
// reallocate the vector.
EntityChange& StagingPlan::change(EntityPick pick, bool counted) {
    EntityChange& c = changes.emplace_back();
    c.pick = std::move(pick);
    c.counted = counted;
    return c;
}

// Lists are joined one by one, which differs from applying two plans in turn. If this plan adds an
// entity tagged "a" and the other clears "a", the entity survives, because all clearing comes
// first.
StagingPlan& StagingPlan::append(const StagingPlan& other) {
    cleared_tags.insert(cleared_tags.end(), other.cleared_tags.begin(), other.cleared_tags.end());
    changes.insert(changes.end(), other.changes.begin(), other.changes.end());
    entities.insert(entities.end(), other.entities.begin(), other.entities.end());
    return *this;
}

std::size_t apply_staging_plan(Scene& scene, const StagingPlan& plan) {
    // tagged_ids returns its own list of ids, so removing entities does not disturb the search
    // that found them.
    for (const std::string& tag : plan.cleared_tags)
        for (const std::uint64_t id : tagged_ids(scene, tag)) scene.remove(id);
    std::size_t count = 0;
    for (const EntityChange& c : plan.changes) {
        std::size_t seen = 0;
        for (Entity& e : scene.entities) {
            if (!picks(c.pick, e)) continue;
            // With index 2 and and_later false, matches 0 and 1 are skipped, match 2 is written
            // and the loop ends.
            const std::size_t k = seen++;
            if (k < c.pick.index) continue;
            write_change(c, e);
            // An entity reached by two counted changes adds two.
            if (c.counted) ++count;
            if (!c.pick.and_later) break;
        }
    }
    for (const StagedEntity& s : plan.entities) {
        ++count;
        // The scene is searched afresh for each staged entity, so entities spawned earlier in this
        // loop can be found too.
        if (s.place) {
            if (Entity* e = first_named(scene, s.name)) {
                e->transform = s.transform;
                e->material = s.material;
                continue;
            }
        }
        const std::uint64_t id = scene.spawn_mesh(s.name, s.transform, s.mesh, s.material);
        // spawn_mesh takes no tag, so it is set afterwards through the new id.
        if (Entity* e = scene.get(id)) e->tag = s.tag;
    }
    return count;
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

MeshRef builtin_mesh(MeshKind kind) {
    MeshRef mesh;
    mesh.kind = kind;
    return mesh;
}

std::vector<std::uint64_t> tagged_ids(const Scene& scene, std::string_view tag) {
    std::vector<std::uint64_t> ids;
    for (const Entity& e : scene.entities)
        if (e.tag == tag) ids.push_back(e.id);
    return ids;
}

const Entity* find_by_name(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace quor
