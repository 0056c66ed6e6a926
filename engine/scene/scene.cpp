/*
 * Owns the entities of a world and answers lookups, hierarchy questions and component access by
 * id. Entities sit in an ordered list, and id_index maps each id to a position in it; a generation
 * number tells when the map has to be rebuilt. Removals leave gaps that are closed later, so most
 * operations first call sync_index, and code that reads positions directly relies on that call.
 * Component calls are split by type: built-in ones act on the Entity through a binding, others go
 * to component_store under the entity's id.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "engine/components/builtin_catalog.h"
#include "engine/components/native_binding.h"
#include "engine/scene/entity_json.h"

namespace quor {

Scene::Scene() : Scene(std::string("QuorCity Open World")) {}

Scene::Scene(std::string scene_name) : name(std::move(scene_name)) { id_index.max_load_factor(1.0f); }

void Scene::copy_data_components(std::uint64_t from, std::uint64_t to) { component_store.copy_entity(from, to); }
void Scene::remove_data_components(std::uint64_t id) { component_store.remove_entity(id); }
void Scene::clear_data_components() { component_store.clear(); }

// The index must be current here because it decides which ids are taken. With next_id at 3 and ids
// 3 and 4 in use, the result is 5 and the counter moves to 6.
std::uint64_t Scene::take_next_id() {
    sync_index();
    // Ids stay below the first one a document no longer reads back: past it the counter restarts at 1
    // and the lowest id not in use is taken, so a saved scene always keeps its ids and parent links.
    if (next_id == kInvalidEntity || next_id >= kMaxDocumentEntityId) next_id = 1;
    while (id_index.count(next_id) != 0) {
        ++next_id;
        if (next_id >= kMaxDocumentEntityId) next_id = 1;
    }
    return next_id++;
}

// Settling comes first so that size() is the position the new entity will really occupy.
void Scene::append_entity(Entity entity) {
    sync_index();
    id_index[entity.id] = entities.size();
    entities.push_back(std::move(entity));
}

std::uint64_t Scene::spawn(std::string entity_name, const Transform64& transform) {
    Entity e;
    e.id = take_next_id();
    e.name = std::move(entity_name);
    e.transform = transform;
    const std::uint64_t id = e.id;
    append_entity(std::move(e));
    return id;
}

std::uint64_t Scene::spawn_mesh(std::string entity_name, const Transform64& transform, const MeshRef& mesh,
                                const MaterialPbr& material) {
    const std::uint64_t id = spawn(std::move(entity_name), transform);
    // spawn has just appended the entity, so it is the last one and needs no lookup.
    Entity& e = entities.back();
    e.mesh = mesh;
    e.material = material;
    return id;
}

// The list is settled before the comparison, so the generation checked belongs to the settled
// positions.
void Scene::sync_index() const {
    entities.settle();
    if (indexed_generation_ != entities.generation()) index_entities();
}

// Callers must have synced the index already. A position past the end of the list gives null
// rather than a read outside it.
const Entity* Scene::indexed(std::uint64_t id) const {
    const auto it = id_index.find(id);
    return it == id_index.end() || it->second >= entities.size() ? nullptr : &entities.stored(it->second);
}

Entity* Scene::get(std::uint64_t id) {
    sync_index();
    // Casting away const is valid because this overload runs on a non-const scene, whose entities
    // are not const either.
    return const_cast<Entity*>(indexed(id));
}

const Entity* Scene::get(std::uint64_t id) const {
    sync_index();
    return indexed(id);
}

// The source is copied by value before anything is appended, since growing the list may invalidate
// `src`. The copy keeps the parent, so for a child the shift along x is in the parent's space.
std::uint64_t Scene::duplicate(std::uint64_t id) {
    const Entity* src = get(id);
    if (!src) return kInvalidEntity;
    Entity copy = *src;
    copy.id = take_next_id();
    copy.name += " (Copy)";
    copy.transform.position.x += 2.0;
    // Control stays with the original; otherwise active_player_entity would have two candidates
    // and choose by list order.
    if (copy.vehicle) copy.vehicle->is_player_controlled = false;
    if (copy.character) copy.character->is_player_controlled = false;
    const std::uint64_t new_id = copy.id;
    copy_data_components(id, new_id);
    append_entity(std::move(copy));
    return new_id;
}

// The entity is only marked as removed, which leaves the stored positions of the others valid, so
// a run of removals needs no rebuild after each one.
bool Scene::remove(std::uint64_t id) {
    // No settling here: the index stays true for the storage positions until the list settles.
    if (indexed_generation_ != entities.generation()) sync_index();
    const auto it = id_index.find(id);
    if (it == id_index.end()) return false;
    entities.mark_removed(it->second);
    id_index.erase(it);
    // Data components are keyed by id alone. Left behind, they would attach to a later entity that
    // receives the same id once the counter has restarted.
    remove_data_components(id);
    // Another entity holding the same id (only a hand-built list has those) is indexed again only by a
    // rebuild, so such a list settles at once.
    if (id_index.size() != entities.size()) sync_index();
    return true;
}

Transform64 Scene::world_transform(std::uint64_t id) const {
    // One sync up front lets each step up the parent chain use the plain index lookup.
    sync_index();
    return world_pose_through(id, [this](std::uint64_t i) { return indexed(i); });
}

// A link is refused when `id` already lies above the new parent. If 3 is a child of 2 and 2 a
// child of 1, set_parent(1, 3) walks 3, 2, 1, meets `id` and returns false.
bool Scene::set_parent(std::uint64_t id, std::optional<std::uint64_t> parent) {
    Entity* e = get(id);
    if (!e) return false;
    if (!parent) {
        e->parent.reset();
        return true;
    }
    if (*parent == id || !get(*parent)) return false;
    // Walk the whole chain above the new parent; an existing cycle that does not hold `id` ends the walk.
    std::unordered_set<std::uint64_t> visited;
    std::optional<std::uint64_t> cur = parent;
    while (cur) {
        if (*cur == id) return false;
        if (!visited.insert(*cur).second) break;
        const Entity* node = get(*cur);
        if (!node) break;
        cur = node->parent;
    }
    e->parent = parent;
    return true;
}

// Two passes are needed so that a player vehicle late in the list still wins over a player
// character early in it.
std::optional<std::uint64_t> Scene::active_player_entity() const {
    for (const auto& e : entities)
        if (e.vehicle && e.vehicle->is_player_controlled) return e.id;
    for (const auto& e : entities)
        if (e.character && e.character->is_player_controlled) return e.id;
    return std::nullopt;
}

// The first usable camera is remembered while the search for a primary one goes on.
std::optional<std::uint64_t> Scene::primary_camera_entity() const {
    std::optional<std::uint64_t> first;
    for (const auto& e : entities) {
        if (!e.camera || !e.camera->enabled || !e.visible) continue;
        if (e.camera->is_primary) return e.id;
        if (!first) first = e.id;
    }
    return first;
}

// Compacts the list in one pass and keeps the order: `keep` is the next slot to fill, and
// survivors move down to it. If A and C of A, B, C, D are dropped, B moves to slot 0 and D to slot
// 1, and the tail is then erased.
std::size_t Scene::despawn_chunk(ChunkCoord coord) {
    std::size_t removed = 0;
    auto keep = entities.begin();
    for (auto it = entities.begin(); it != entities.end(); ++it) {
        if (!it->persistent && it->chunk && *it->chunk == coord) {
            remove_data_components(it->id);
            ++removed;
            continue;
        }
        // Until the first removal both iterators are equal, and the test avoids moving an entity
        // onto itself.
        if (keep != it) *keep = std::move(*it);
        ++keep;
    }
    if (removed == 0) return 0;
    entities.erase_from(keep);
    // Survivors have changed position, so the old index entries no longer match.
    rebuild_index();
    return removed;
}

void Scene::clear() {
    entities.clear();
    id_index.clear();
    // Recorded after the list is cleared, so that the emptied index counts as up to date.
    indexed_generation_ = entities.generation();
    clear_data_components();
    instance_batches.clear();
    hud_canvas.clear();
    blueprint.clear();
    next_id = 1;
}

std::vector<std::uint64_t> Scene::entity_ids() const {
    std::vector<std::uint64_t> ids;
    ids.reserve(entities.size());
    for (const auto& e : entities) ids.push_back(e.id);
    return ids;
}

// Unlike sync_index, this rebuilds even when the generation has not changed.
void Scene::rebuild_index() {
    entities.settle();
    index_entities();
}

void Scene::index_entities() const {
    id_index.clear();
    id_index.max_load_factor(1.0f);
    id_index.reserve(entities.size());
    // Assignment through [] lets a later duplicate overwrite an earlier one. The index then has
    // fewer entries than the list, which is the difference remove tests for.
    for (std::size_t i = 0; i < entities.size(); ++i) id_index[entities.stored(i).id] = i;
    indexed_generation_ = entities.generation();
}

namespace {

// The registered description when it is a built-in type with a binding, else null.
const ComponentTypeDesc* native_type(const ComponentStore& store, std::string_view type) {
    const ComponentTypeDesc* desc = store.registry()->find(type);
    return desc && desc->origin == ComponentOrigin::Native && desc->binding ? desc : nullptr;
}

}  // namespace

bool Scene::has_component(std::uint64_t id, std::string_view type) const {
    const Entity* e = get(id);
    if (!e) return false;
    if (const auto* desc = native_type(component_store, type)) return desc->binding->has(*e);
    return component_store.has(id, type);
}

bool Scene::add_component(std::uint64_t id, std::string_view type) {
    Entity* e = get(id);
    if (!e) return false;
    // The type is looked up directly rather than through native_type, so that a built-in type
    // without a binding is refused here instead of being passed to the store.
    const ComponentTypeDesc* desc = component_store.registry()->find(type);
    if (!desc) return false;
    if (desc->origin == ComponentOrigin::Native) {
        if (!desc->binding || desc->binding->has(*e)) return false;
        desc->binding->add(*e);
        return true;
    }
    return component_store.add(id, type);
}

bool Scene::remove_component(std::uint64_t id, std::string_view type) {
    Entity* e = get(id);
    if (!e) return false;
    if (const auto* desc = native_type(component_store, type)) {
        // Parts whose binding is not removable stay on the entity, and the call reports false.
        if (!desc->binding->removable || !desc->binding->has(*e)) return false;
        desc->binding->remove(*e);
        return true;
    }
    return component_store.remove(id, type);
}

std::optional<FieldValue> Scene::get_field(std::uint64_t id, std::string_view type, std::string_view field) const {
    const Entity* e = get(id);
    if (!e) return std::nullopt;
    if (const auto* desc = native_type(component_store, type)) {
        const auto idx = desc->find_field(field);
        // A negative index means the field is unknown and must be rejected before the cast to an
        // unsigned type, where it would become a huge number.
        if (idx < 0 || !desc->binding->has(*e)) return std::nullopt;
        const auto i = static_cast<std::size_t>(idx);
        // Getters are matched to fields by position; a missing or empty one makes the field
        // unreadable.
        if (i >= desc->binding->getters.size() || !desc->binding->getters[i]) return std::nullopt;
        return desc->binding->getters[i](*e);
    }
    return component_store.get(id, type, field);
}

bool Scene::set_field(std::uint64_t id, std::string_view type, std::string_view field, const FieldValue& value) {
    Entity* e = get(id);
    if (!e) return false;
    if (const auto* desc = native_type(component_store, type)) {
        const auto idx = desc->find_field(field);
        if (idx < 0 || !desc->binding->has(*e)) return false;
        const auto i = static_cast<std::size_t>(idx);
        if (i >= desc->binding->setters.size() || !desc->binding->setters[i]) return false;
        // The value is coerced to the field's description first, so the setter receives the
        // coerced form and not the caller's.
        desc->binding->setters[i](*e, coerce_field_value(desc->fields[i], value));
        return true;
    }
    return component_store.set(id, type, field, value);
}

std::vector<std::string> Scene::component_types(std::uint64_t id) const {
    std::vector<std::string> out;
    const Entity* e = get(id);
    if (!e) return out;
    for (const ComponentTypeDesc* desc : component_store.registry()->types())
        if (desc->origin == ComponentOrigin::Native && desc->binding && desc->binding->has(*e)) out.push_back(desc->id);
    for (auto& t : component_store.types_of(id)) out.push_back(std::move(t));
    return out;
}

// Types are split into built-in and data-defined ones. With built-in types alone the entities are
// scanned in scene order; otherwise the store supplies the candidates, in its own order, and the
// built-in types filter them.
std::vector<std::uint64_t> Scene::query(const std::vector<std::string>& types) const {
    std::vector<std::uint64_t> out;
    // Without this return an empty list would match every entity, because `passes` has nothing to
    // reject.
    if (types.empty()) return out;
    std::vector<const NativeBinding*> natives;
    std::vector<std::string> others;
    for (const auto& t : types) {
        if (const auto* desc = native_type(component_store, t))
            natives.push_back(desc->binding.get());
        else
            others.push_back(t);
    }
    auto passes = [&](const Entity& e) {
        for (const NativeBinding* b : natives)
            if (!b->has(e)) return false;
        return true;
    };
    if (others.empty()) {
        for (const auto& e : entities)
            if (passes(e)) out.push_back(e.id);
        return out;
    }
    for (const auto id : component_store.query(others)) {
        const Entity* e = get(id);
        // Ids the store knows but the scene has no entity for are dropped.
        if (e && passes(*e)) out.push_back(id);
    }
    return out;
}

}  // namespace quor
