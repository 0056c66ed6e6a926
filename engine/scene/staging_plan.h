// Staging plans: what a rule model wants shown in a scene, as plain data (tags whose entities go, changes to
// entities already there, entities to add), and the one function that applies a plan to a scene. Whoever
// computes a plan needs no scene; whoever holds the scene applies it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace quor {

class Scene;

/// Which entities a change reaches: those whose name is one of `names` or whose tag is one of `tags`,
/// counted in scene order from 0; the `index`-th of them, or with `and_later` every one from the `index`-th on.
struct EntityPick {
    std::vector<std::string> names;
    std::vector<std::string> tags;
    std::size_t index = 0;
    bool and_later = false;

    friend bool operator==(const EntityPick&, const EntityPick&) = default;
};

/// The `index`-th entity tagged `tag`.
EntityPick nth_tagged_pick(std::string_view tag, std::size_t index);
/// Every entity tagged `tag`.
EntityPick all_tagged_pick(std::string_view tag);
/// The first entity named `name`.
EntityPick named_pick(std::string_view name);

/// A change to entities already in the scene: only the members that hold a value are written, in the
/// order transform, position, x, z, material, base colour, emissive, visible.
struct EntityChange {
    EntityPick pick;
    std::optional<Transform64> transform;
    std::optional<DVec3> position;
    std::optional<double> x;  ///< position.x alone
    std::optional<double> z;  ///< position.z alone
    std::optional<MaterialPbr> material;
    std::optional<Rgba> base_color;
    std::optional<Rgb> emissive;
    std::optional<bool> visible;
    bool counted = true;  ///< each entity it reaches counts in apply_staging_plan's answer

    friend bool operator==(const EntityChange&, const EntityChange&) = default;
};

/// An entity the plan adds. A placed one (`place`) instead gives its transform and material to the first
/// entity already named so, when there is one (name, tag and mesh of that entity stay).
struct StagedEntity {
    std::string name;
    std::string tag;
    Transform64 transform;
    MeshRef mesh;
    MaterialPbr material;
    bool place = false;

    friend bool operator==(const StagedEntity&, const StagedEntity&) = default;
};

/// The plan: first every entity tagged with one of `cleared_tags` goes, then `changes` are made in order,
/// then `entities` are added (or placed) in order.
struct StagingPlan {
    std::vector<std::string> cleared_tags;
    std::vector<EntityChange> changes;
    std::vector<StagedEntity> entities;

    /// Clears the tag's entities first.
    StagingPlan& clear_tag(std::string_view tag);
    /// Adds an entity.
    StagingPlan& add(std::string name, const Transform64& transform, const MeshRef& mesh, const MaterialPbr& material,
                     std::string_view tag);
    /// Places an entity by name (moves and repaints the one already there, else adds it).
    StagingPlan& place(std::string name, const Transform64& transform, const MeshRef& mesh,
                       const MaterialPbr& material, std::string_view tag);
    /// Appends a change and returns it for the caller to fill.
    EntityChange& change(EntityPick pick, bool counted = true);
    /// Appends the other plan's tags, changes and entities after this one's.
    StagingPlan& append(const StagingPlan& other);

    friend bool operator==(const StagingPlan&, const StagingPlan&) = default;
};

/// Applies the plan to the scene (see StagingPlan for the order). Returns how many entities were added or
/// placed plus how many entities counted changes reached.
std::size_t apply_staging_plan(Scene& scene, const StagingPlan& plan);

/// Transform with that position, scale and rotation (identity by default).
Transform64 staging_transform(const DVec3& position, const Vec3& scale, const Quat& rotation = Quat{});
/// Material with that base colour, metallic, roughness and emissive; no texture, UV scale 1, not water.
MaterialPbr staging_material(const Rgba& base_color, float metallic, float roughness, const Rgb& emissive);
/// Built-in mesh reference of that kind (empty asset id).
MeshRef builtin_mesh(MeshKind kind);

/// Ids of every entity whose tag equals `tag`, in scene order.
std::vector<std::uint64_t> tagged_ids(const Scene& scene, std::string_view tag);
/// The first entity whose name equals `name`, or null. Valid until an entity is added or removed.
const Entity* find_by_name(const Scene& scene, std::string_view name);

}  // namespace quor
