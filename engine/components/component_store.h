// Column store of the data-defined components of one scene: one pool per type, one column per field,
// rebuilt lazily when the registered description of a type changes.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/components/component_registry.h"
#include "engine/components/field.h"

namespace quor {

/// Values of data-defined components by entity id (native types live in the entity's own parts).
/// Copyable; copies share the registry, which the store does not own.
class ComponentStore {
public:
    /// Name and kind of one column.
    struct FieldSlot {
        std::string name;
        FieldKind kind = FieldKind::Float;
        friend bool operator==(const FieldSlot&, const FieldSlot&) = default;
    };

    /// One vector per FieldValue alternative, index for index (flags are stored as bytes 0/1).
    using Column = std::variant<std::vector<std::uint8_t>, std::vector<std::int64_t>, std::vector<double>,
                                std::vector<std::string>, std::vector<FieldVec3>, std::vector<FieldColor>,
                                std::vector<EntityRef>>;

    /// The components of one type: rows of entities, one column per field.
    struct Pool {
        std::uint32_t schema_version = 0;  ///< version the columns were last built for; 0 never built
        std::vector<FieldSlot> slots;      ///< column names and kinds, parallel to columns
        std::vector<Column> columns;       ///< one element per row each
        std::vector<std::uint64_t> entities;                   ///< entity of each row
        std::unordered_map<std::uint64_t, std::uint32_t> rows;  ///< entity to row
    };

    /// Map from old entity id to new entity id, for remap_entity_refs.
    using IdMap = std::unordered_map<std::uint64_t, std::uint64_t>;

    /// Empty store over the process-wide registry.
    ComponentStore() : ComponentStore(nullptr) {}
    /// Empty store over the registry, or over the process-wide one when it is null.
    explicit ComponentStore(ComponentRegistry* registry);

    /// The registry consulted for descriptions; never null.
    ComponentRegistry* registry() const { return registry_; }
    /// Every pool by type id, in byte order of the id.
    const std::map<std::string, Pool, std::less<>>& pools() const { return pools_; }

    /// Gives the entity the component at its defaults; false for entity 0, an unknown or native type,
    /// or an entity that already has it (the pool may still have been migrated).
    bool add(std::uint64_t entity, std::string_view type);
    /// Removes the component (and the pool with its last row); false when the entity has none.
    bool remove(std::uint64_t entity, std::string_view type);
    /// Whether the type's pool has a row for the entity.
    bool has(std::uint64_t entity, std::string_view type) const;
    /// The stored value; empty without the pool, the row or the field. Never migrates.
    std::optional<FieldValue> get(std::uint64_t entity, std::string_view type, std::string_view field) const;
    /// Coerces and stores one value (migrating a stale pool first); false without pool, row or field.
    bool set(std::uint64_t entity, std::string_view type, std::string_view field, const FieldValue& value);
    /// Removes the entity from every pool and clears references to it; the count of removed components.
    std::size_t remove_entity(std::uint64_t entity);
    /// Gives the target a copy of each of the source's components it lacks; the count copied
    /// (0 when source equals target or the target is 0).
    std::size_t copy_entity(std::uint64_t source, std::uint64_t target);
    /// Drops every pool.
    void clear() { pools_.clear(); }
    /// True when there is no pool.
    bool empty() const { return pools_.empty(); }
    /// Types whose pools hold the entity, in ascending id order.
    std::vector<std::string> types_of(std::uint64_t entity) const;
    /// Types of all pools with at least one row, in ascending id order.
    std::vector<std::string> pool_types() const;
    /// Rows in the type's pool; 0 without a pool.
    std::size_t count(std::string_view type) const;
    /// The pool's entities in row order; empty without a pool. Valid until the store changes.
    std::span<const std::uint64_t> entities_with(std::string_view type) const;
    /// The pool's slots; empty without a pool. Valid until the store changes.
    std::span<const FieldSlot> layout_of(std::string_view type) const;
    /// Entities that have every listed type, in the row order of the smallest pool (first listed on
    /// a tie); empty for an empty list or when a type has no pool.
    std::vector<std::uint64_t> query(std::span<const std::string_view> types) const;
    /// As above, for owned texts.
    std::vector<std::uint64_t> query(const std::vector<std::string>& types) const;
    /// As above, for a braced list of ids.
    std::vector<std::uint64_t> query(std::initializer_list<std::string_view> types) const {
        return query(std::span<const std::string_view>(types.begin(), types.size()));
    }
    /// Migrates every stale pool of a registered non-native type; the count migrated.
    std::size_t sync_schemas();
    /// Rewrites the entity-reference fields held by the listed entities through the map; the count
    /// of rewritten references.
    std::size_t remap_entity_refs(std::span<const std::uint64_t> entities, const IdMap& map);

    /// The type's pool, or null.
    const Pool* find_pool(std::string_view type) const;
    /// The type's pool, or null.
    Pool* find_pool(std::string_view type);
    /// The column of the field in the type's pool; null without the pool or the slot.
    const Column* find_column(std::string_view type, std::string_view field) const;
    /// The column of the field in the type's pool; null without the pool or the slot.
    Column* find_column(std::string_view type, std::string_view field);

    /// Rebuilds the pool's columns for the description, converting kept fields' values.
    static void migrate(Pool& pool, const ComponentTypeDesc& desc);
    /// Deletes one row by moving the last row into it.
    static void erase_row(Pool& pool, std::uint32_t row);
    /// Removes every pool without rows.
    void drop_empty_pools();

    /// Empty column of a kind's representation.
    static Column make_column(FieldKind kind);
    /// Appends the value; another alternative appends the column's zero.
    static void column_push(Column& column, const FieldValue& value);
    /// The element as a value of the column's alternative.
    static FieldValue column_get(const Column& column, std::size_t row);
    /// Overwrites the element; another alternative writes the column's zero.
    static void column_set(Column& column, std::size_t row, const FieldValue& value);
    /// Moves the last element into the row and shortens the column by one.
    static void column_swap_remove(Column& column, std::size_t row);
    /// Appends a copy of the column's own element at the row.
    static void column_push_copy(Column& column, std::size_t row);
    /// Number of elements in the column.
    static std::size_t column_size(const Column& column);

private:
    ComponentRegistry* registry_;
    std::map<std::string, Pool, std::less<>> pools_;
};

}  // namespace quor
