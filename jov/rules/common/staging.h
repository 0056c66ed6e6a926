// Staging preview entities into a scene: tagged spawns, tagged removal, lookups by name and by tag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace quor {
class Scene;
}

namespace quor::jov {

/// Tag of the home side's players: the i-th such entity stands for home slot i.
inline constexpr std::string_view kHomePlayerTag = "HomePlayer";
/// Tag of the away side's players.
inline constexpr std::string_view kAwayPlayerTag = "AwayPlayer";
/// Tags that mark a match ball.
inline constexpr std::string_view kMatchBallTag = "MatchBall";
inline constexpr std::string_view kBallTag = "Ball";

/// Ids of every entity whose tag equals `tag`, in scene order.
std::vector<std::uint64_t> tagged_ids(const Scene& scene, std::string_view tag);
/// Collects the tagged ids, then removes them one by one; returns how many were removed.
std::size_t remove_all_tagged(Scene& scene, std::string_view tag);
/// Transform with that position, scale and rotation (identity by default).
Transform64 staging_transform(const DVec3& position, const Vec3& scale, const Quat& rotation = Quat{});
/// Material with that base colour, metallic, roughness and emissive; no texture, UV scale 1, not water.
MaterialPbr staging_material(const Rgba& base_color, float metallic, float roughness, const Rgb& emissive);
/// Built-in mesh reference of that kind (empty asset id).
MeshRef builtin_mesh(MeshKind kind);
/// spawn_mesh, then sets the tag when get finds the new entity; returns the new id (callers count it
/// whether or not the lookup found it).
std::uint64_t spawn_tagged(Scene& scene, std::string name, const Transform64& transform, const MeshRef& mesh,
                           const MaterialPbr& material, std::string_view tag);

/// How a staged lab cube looks: base colour, emission, and whether it glows (a glowing cube is smoother).
struct StagedLook {
    Rgb color{0.0f, 0.0f, 0.0f};
    Rgb emissive{0.0f, 0.0f, 0.0f};
    bool lit = false;
};
/// A glowing look with its own emission.
constexpr StagedLook lit_look(Rgb color, Rgb emissive) { return StagedLook{color, emissive, true}; }
/// A matte look without emission.
constexpr StagedLook matte_look(Rgb color) { return StagedLook{color, {0.0f, 0.0f, 0.0f}, false}; }
/// spawn_tagged of an opaque cube: metallic 0.1, roughness 0.25 when the look glows, else 0.55.
std::uint64_t spawn_staged_cube(Scene& scene, std::string name, const DVec3& position, const Vec3& scale,
                                const StagedLook& look, std::string_view tag);
/// The first entity whose name equals `name`, or null. Valid until an entity is added or removed.
Entity* find_by_name(Scene& scene, std::string_view name);
/// When an entity named `name` exists: replaces its transform and material (name, tag, mesh stay);
/// otherwise spawn_tagged with the mesh and tag. Returns the entity's id.
std::uint64_t place_or_spawn_named(Scene& scene, const std::string& name, const Transform64& transform,
                                   const MeshRef& mesh, const MaterialPbr& material, std::string_view tag);
/// The `index`-th entity (from 0, scene order) whose tag equals `tag`, or null.
Entity* nth_tagged(Scene& scene, std::string_view tag, std::size_t index);
/// Every entity whose tag equals `tag`, in scene order. Valid until an entity is added or removed.
std::vector<Entity*> tagged_entities(Scene& scene, std::string_view tag);
/// nth_tagged(scene, "HomePlayer", index).
Entity* home_player(Scene& scene, std::size_t index);
/// nth_tagged(scene, "AwayPlayer", index).
Entity* away_player(Scene& scene, std::size_t index);
/// The first entity tagged "MatchBall" or "Ball" in scene order, or null.
Entity* first_ball(Scene& scene);

}  // namespace quor::jov
