// The JSON object form of one entity, shared by the scene, prefab and clipboard documents.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace quor {
namespace detail {
class JsonScratchTree;
class JsonTextWriter;
}  // namespace detail

/// Array of three numbers x, y, z.
nlohmann::json dvec3_to_json(const DVec3& v);
/// Array of three numbers, each 32-bit value widened to 64 bits.
nlohmann::json vec3_to_json(const Vec3& v);
/// Elements 0..2 of an array of at least three elements, else the fallback; a non-number element among
/// the first three raises the JSON library's type error.
DVec3 dvec3_from_json(const nlohmann::json& j, const DVec3& fallback);
/// As dvec3_from_json, each element narrowed to 32 bits.
Vec3 vec3_from_json(const nlohmann::json& j, const Vec3& fallback);

/// The entity object: head, transform, material, mesh and the stored parts; runtime members, the chunk
/// and the traffic, pedestrian and pose-override parts are not written. Cannot fail.
nlohmann::json entity_to_json(const Entity& entity);
/// Writes the entity object (with the data components' object under "components" when given and not
/// null) straight to text: the same text as printing entity_to_json, without building the tree.
void write_entity_json(detail::JsonTextWriter& writer, const Entity& entity, const nlohmann::json* components);
/// Rebuilds an entity with read defaults and holds; a wrongly typed or too short value raises a
/// nlohmann::json::exception (callers catch the base class). An "id" that is not an unsigned integer
/// below 2^53 reads as 0 (no id).
Entity entity_from_json(const nlohmann::json& j);
/// entity_from_json into a default-constructed entity in place (saves a copy when filling a list).
void entity_from_json_into(const nlohmann::json& j, Entity& entity);
/// entity_from_json_into over the root value of a scratch tree: the same entity, the same errors.
void entity_from_tree_into(const detail::JsonScratchTree& tree, Entity& entity);

/// Largest id a document may carry; larger or non-integer ids count as absent.
inline constexpr std::uint64_t kMaxDocumentEntityId = 1ull << 53;

}  // namespace quor
