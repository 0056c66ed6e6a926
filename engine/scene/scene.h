// The world being edited or played: entities in order with an id index, the environment, the HUD,
// the visual-script text, GPU instance batches and the data-defined components.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/components/component_store.h"
#include "engine/components/field.h"
#include "engine/core/entity.h"
#include "engine/scene/entity_list.h"
#include "engine/scene/environment.h"
#include "engine/core/math.h"
#include "engine/scene/hud_canvas.h"
#include "engine/scene/instance_batch.h"

namespace quor {

struct PrefabAsset;

/// A plain, copyable value; references from `get` stay valid until an entity is added or removed.
class Scene {
public:
    /// An empty scene named "QuorCity Open World".
    Scene();
    /// An empty scene with the given name.
    explicit Scene(std::string scene_name);

    std::string name;                         ///< scene title
    EnvironmentSettings environment;          ///< sky, sun, fog and weather
    std::vector<InstanceBatch> instance_batches;  ///< GPU-instanced props; not saved in the document
    HudCanvasLayout hud_canvas;               ///< the scene's HUD layout
    std::string blueprint;                    ///< visual-script document text; empty when none
    std::uint64_t next_id = 1;                ///< id of the next new entity; never 0
    EntityList entities;                      ///< scene order
    /// Id to position in entities. Brought up to date by the scene's own operations; a removal takes its
    /// id out at once and the other positions follow when the entity list settles.
    mutable std::unordered_map<std::uint64_t, std::size_t> id_index;
    ComponentStore component_store;           ///< data-defined components, over the process-wide registry

    // --- entities ---------------------------------------------------------------------------------
    /// Appends a default entity with that name and transform; returns its new id (never 0).
    std::uint64_t spawn(std::string entity_name, const Transform64& transform);
    /// spawn, then sets the mesh and the material; returns the new id.
    std::uint64_t spawn_mesh(std::string entity_name, const Transform64& transform, const MeshRef& mesh,
                             const MaterialPbr& material);
    /// The entity with that id, or null.
    Entity* get(std::uint64_t id);
    /// Read-only form of get; null when there is none.
    const Entity* get(std::uint64_t id) const;
    /// Copy named "<name> (Copy)", 2 m further along x, never player-controlled, with the data
    /// components; returns its id, or 0 for an unknown id.
    std::uint64_t duplicate(std::uint64_t id);
    /// Removes the entity and its data components; direct children keep their world pose as roots.
    /// False for an unknown id. Amortised constant time: the entity list closes its gaps once for a
    /// whole run of removals, on its next access.
    bool remove(std::uint64_t id);
    /// Local pose combined up the parent chain; the identity for an unknown id. Ends at a missing
    /// parent or at the first repeated id of a cycle.
    Transform64 world_transform(std::uint64_t id) const;
    /// Sets or clears the parent; false for an unknown id, an unknown or self parent, or a link that
    /// would close a cycle. The local transform is kept.
    bool set_parent(std::uint64_t id, std::optional<std::uint64_t> parent);
    /// First player vehicle, else first player character, else none.
    std::optional<std::uint64_t> active_player_entity() const;
    /// Among visible entities with an enabled camera: the first primary one, else the first; else none.
    std::optional<std::uint64_t> primary_camera_entity() const;
    /// Removes every non-persistent entity of that chunk; returns how many.
    std::size_t despawn_chunk(ChunkCoord coord);
    /// Removes entities, components, batches, HUD widgets and the blueprint; restarts ids at 1.
    /// The name and the environment stay.
    void clear();
    /// Every id in scene order.
    std::vector<std::uint64_t> entity_ids() const;
    /// Rebuilds id_index from entities (a later duplicate id wins).
    void rebuild_index();

    // --- components: built-in parts and data-defined components alike ------------------------------
    /// Whether the entity has the component; false for an unknown entity or type.
    bool has_component(std::uint64_t id, std::string_view type) const;
    /// Adds the component at its defaults; false for an unknown entity or type, or when already present.
    bool add_component(std::uint64_t id, std::string_view type);
    /// Removes the component; false when absent, for an unknown entity or a fixed built-in part.
    bool remove_component(std::uint64_t id, std::string_view type);
    /// The field's value; none for an unknown entity, type or field, or an absent component.
    std::optional<FieldValue> get_field(std::uint64_t id, std::string_view type, std::string_view field) const;
    /// Coerces and stores the value; false for an unknown entity, type or field, or an absent component.
    bool set_field(std::uint64_t id, std::string_view type, std::string_view field, const FieldValue& value);
    /// Built-in types the entity has (id order), then its data-defined types; empty for an unknown entity.
    std::vector<std::string> component_types(std::uint64_t id) const;
    /// Entities having every listed type; empty for an empty list.
    std::vector<std::uint64_t> query(const std::vector<std::string>& types) const;

    // --- documents --------------------------------------------------------------------------------
    /// The QUORSCENE2 document of the persistent entities, without a final line break; cannot fail.
    /// `expected_bytes` (the size of a document of this scene written before, say) is reserved at once, so the
    /// text is written without growing; 0 reserves a guess from the number of entities. A text of many megabytes
    /// is laid in huge pages where the system gives them, so writing it takes a few page faults.
    std::string to_json_pretty(std::size_t expected_bytes = 0) const;
    /// A new scene read from a QUORSCENE2 document; none with the library's message in *error.
    /// Registers the document's component types in the process-wide registry: those it lacks, or, with
    /// `DocumentTypes::TakeDocument` (a document the program wrote of a scene it brings back), every data-defined
    /// type as the document describes it, so that its entities' values of every field it describes are read.
    static std::optional<Scene> from_json(std::string_view text, std::string* error = nullptr,
                                          DocumentTypes types = DocumentTypes::KeepRegistered);
    /// A prefab of the entity with its data components; a default prefab for an unknown id.
    PrefabAsset make_prefab(std::uint64_t id) const;
    /// Places a copy of the prefab's entity as a persistent, non-player root at the position; returns its id.
    std::uint64_t stamp_prefab(const PrefabAsset& prefab, const DVec3& position);
    /// The QUORCLIP1 document of the listed entities (unknown and repeated ids skipped).
    std::string serialize_entities_clipboard(const std::vector<std::uint64_t>& ids) const;
    /// Pastes a QUORCLIP1 document under new ids, remapping parents and data entity references; roots
    /// move by the offset. Returns the new ids, empty (scene unchanged) for a wrong document.
    std::vector<std::uint64_t> paste_entities_clipboard(std::string_view text, const DVec3& offset);

private:
    /// Settles the entity list and brings id_index up to date with it.
    void sync_index() const;
    /// The indexed entity without settling, or null.
    const Entity* indexed(std::uint64_t id) const;
    void index_entities() const;
    std::uint64_t take_next_id();
    void append_entity(Entity entity);
    void copy_data_components(std::uint64_t from, std::uint64_t to);
    void remove_data_components(std::uint64_t id);
    void clear_data_components();

    mutable std::uint64_t indexed_generation_ = 0;  ///< the entity list's generation id_index was built for
};

}  // namespace quor
