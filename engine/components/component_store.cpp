/*
 * Stores component values in per-type pools where entities, the row map and each column must agree
 * on row numbers; appends and swap-removals therefore touch all of them together. Values enter
 * through add, which writes registered defaults, or set, which coerces first, and get reads the
 * columns as they stand. When a pool's schema version differs from the registry's, add, set and
 * sync_schemas rebuild it through migrate, while plain reads keep seeing the old layout. Removing
 * an entity also zeroes references to it across all pools.
 */
#include "engine/components/component_store.h"

#include "engine/components/builtin_catalog.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace quor {

namespace {

// FieldValue alternative stored by a column element type (flags are kept as bytes).
template <class E>
struct ValueOf {
    using type = E;
};
// A byte element stands for a bool in FieldValue, so the lookup in element_of must ask for bool
// rather than for the element type.
template <>
struct ValueOf<std::uint8_t> {
    using type = bool;
};

template <class E, class V>
E to_element(const V& v) {
    if constexpr (std::is_same_v<E, std::uint8_t>) return v ? 1 : 0;
    else return v;
}

// The element of a value, or the column's zero when the value holds another alternative.
template <class E>
E element_of(const FieldValue& value) {
    using V = typename ValueOf<E>::type;
    // No numeric conversion happens here: an integer 3 offered to a column of doubles is stored as
    // 0.0. Callers therefore coerce a value to the column's kind before passing it on.
    if (const auto* v = std::get_if<V>(&value)) return to_element<E>(*v);
    return E{};
}

bool is_native(const ComponentTypeDesc& desc) { return desc.origin == ComponentOrigin::Native; }

// A row index must fit the 32-bit row map.
bool has_room(const ComponentStore::Pool& pool) {
    // The limit is 4294967295 rows, which makes 4294967294 the highest row index.
    return pool.entities.size() < std::numeric_limits<std::uint32_t>::max();
}

std::optional<std::uint32_t> row_of(const ComponentStore::Pool& pool, std::uint64_t entity) {
    const auto it = pool.rows.find(entity);
    if (it == pool.rows.end()) return std::nullopt;
    return it->second;
}

std::optional<std::size_t> slot_of(const ComponentStore::Pool& pool, std::string_view field) {
    // The index found also selects the column, since slots and columns are parallel.
    for (std::size_t i = 0; i < pool.slots.size(); ++i)
        if (pool.slots[i].name == field) return i;
    return std::nullopt;
}

void append_row(ComponentStore::Pool& pool, std::uint64_t entity) {
    // The row number is the size before the push. The caller must have checked that the entity has
    // no row, because emplace would keep the old mapping while entities still grew, and must then
    // append one element to each column.
    pool.rows.emplace(entity, static_cast<std::uint32_t>(pool.entities.size()));
    pool.entities.push_back(entity);
}

}  // namespace

ComponentStore::ComponentStore(ComponentRegistry* registry)
    : registry_(registry ? registry : component_registry()) {}

// ---- columns ----

ComponentStore::Column ComponentStore::make_column(FieldKind kind) {
    // Columns follow the value alternative rather than the kind, so kinds sharing an alternative
    // share a column type; an alternative not listed here gets doubles.
    switch (field_kind_alternative(kind)) {
        case kValueBool: return std::vector<std::uint8_t>();
        case kValueInt: return std::vector<std::int64_t>();
        case kValueText: return std::vector<std::string>();
        case kValueVec3: return std::vector<FieldVec3>();
        case kValueColor: return std::vector<FieldColor>();
        case kValueEntity: return std::vector<EntityRef>();
        default: return std::vector<double>();
    }
}

void ComponentStore::column_push(Column& column, const FieldValue& value) {
    std::visit(
        [&value](auto& vec) {
            using E = typename std::decay_t<decltype(vec)>::value_type;
            vec.push_back(element_of<E>(value));
        },
        column);
}

FieldValue ComponentStore::column_get(const Column& column, std::size_t row) {
    return std::visit(
        [row](const auto& vec) -> FieldValue {
            using E = typename std::decay_t<decltype(vec)>::value_type;
            // The comparison yields a real bool, so the value comes back under the flag
            // alternative instead of as a byte. The row is not range-checked and must exist.
            if constexpr (std::is_same_v<E, std::uint8_t>) return vec[row] != 0;
            else return vec[row];
        },
        column);
}

void ComponentStore::column_set(Column& column, std::size_t row, const FieldValue& value) {
    std::visit(
        [row, &value](auto& vec) {
            using E = typename std::decay_t<decltype(vec)>::value_type;
            vec[row] = element_of<E>(value);
        },
        column);
}

void ComponentStore::column_swap_remove(Column& column, std::size_t row) {
    std::visit(
        [row](auto& vec) {
            // Removing row 0 of a, b, c leaves c, b. The test skips moving the last element onto
            // itself, and the column must not be empty when pop_back runs.
            if (row + 1 < vec.size()) vec[row] = std::move(vec.back());
            vec.pop_back();
        },
        column);
}

void ComponentStore::column_push_copy(Column& column, std::size_t row) {
    std::visit(
        [row](auto& vec) {
            auto copy = vec[row];  // copied first: the push may reallocate
            vec.push_back(std::move(copy));
        },
        column);
}

std::size_t ComponentStore::column_size(const Column& column) {
    return std::visit([](const auto& vec) { return vec.size(); }, column);
}

// ---- pool maintenance ----

void ComponentStore::migrate(Pool& pool, const ComponentTypeDesc& desc) {
    // Rows are counted from entities, so a newly created pool yields empty columns of the right
    // types.
    const std::size_t row_count = pool.entities.size();
    std::vector<FieldSlot> slots;
    std::vector<Column> columns;
    slots.reserve(desc.fields.size());
    columns.reserve(desc.fields.size());
    for (const FieldDesc& field : desc.fields) {
        Column column = make_column(field.kind);
        std::visit([row_count](auto& vec) { vec.reserve(row_count); }, column);
        // Fields are matched by name alone. A renamed field is treated as new and filled with its
        // default, the values of a dropped field are lost, and a field whose kind changed has its
        // old values coerced.
        if (const auto old = slot_of(pool, field.name)) {
            const Column& source = pool.columns[*old];
            for (std::size_t row = 0; row < row_count; ++row)
                column_push(column, coerce_field_value(field, column_get(source, row)));
        } else {
            for (std::size_t row = 0; row < row_count; ++row) column_push(column, field.default_value);
        }
        // Slots are laid out in description order, which add relies on when it pairs column i with
        // field i.
        slots.push_back(FieldSlot{field.name, field.kind});
        columns.push_back(std::move(column));
    }
    // The old slots and columns are read throughout the loop, so they are replaced only once every
    // new column is complete. Row order does not change, so row indexes obtained earlier remain
    // usable, but pointers into the old columns do not.
    pool.slots = std::move(slots);
    pool.columns = std::move(columns);
    // Recording the version stops the next add, set or sync_schemas from rebuilding the pool
    // again.
    pool.schema_version = desc.schema_version;
}

void ComponentStore::erase_row(Pool& pool, std::uint32_t row) {
    if (row >= pool.entities.size()) return;
    // Saved now because the slot may be overwritten by the last entity before the row map entry is
    // erased.
    const std::uint64_t removed = pool.entities[row];
    const std::size_t last = pool.entities.size() - 1;
    if (row != last) {
        // With entities 7, 8, 9 and row 0 erased, 9 moves into row 0 and its map entry changes
        // from 2 to 0, leaving 9, 8. Row order is therefore not stable across removals.
        pool.entities[row] = pool.entities[last];
        pool.rows[pool.entities[row]] = row;
    }
    pool.entities.pop_back();
    pool.rows.erase(removed);
    // Each column repeats the same last-into-gap move, which keeps values aligned with their
    // entities.
    for (Column& column : pool.columns) column_swap_remove(column, row);
}

void ComponentStore::drop_empty_pools() {
    std::erase_if(pools_, [](const auto& entry) { return entry.second.entities.empty(); });
}

// ---- lookups ----

const ComponentStore::Pool* ComponentStore::find_pool(std::string_view type) const {
    const auto it = pools_.find(type);
    return it == pools_.end() ? nullptr : &it->second;
}

ComponentStore::Pool* ComponentStore::find_pool(std::string_view type) {
    const auto it = pools_.find(type);
    return it == pools_.end() ? nullptr : &it->second;
}

const ComponentStore::Column* ComponentStore::find_column(std::string_view type, std::string_view field) const {
    const Pool* pool = find_pool(type);
    if (!pool) return nullptr;
    const auto slot = slot_of(*pool, field);
    return slot ? &pool->columns[*slot] : nullptr;
}

ComponentStore::Column* ComponentStore::find_column(std::string_view type, std::string_view field) {
    Pool* pool = find_pool(type);
    if (!pool) return nullptr;
    const auto slot = slot_of(*pool, field);
    return slot ? &pool->columns[*slot] : nullptr;
}

// ---- components ----

bool ComponentStore::add(std::uint64_t entity, std::string_view type) {
    // Zero is the value a cleared reference holds, so it may not name an entity with components.
    if (entity == 0) return false;
    const ComponentTypeDesc* desc = registry_->find(type);
    if (!desc || is_native(*desc)) return false;
    auto it = pools_.find(type);
    const bool created = it == pools_.end();
    if (created) it = pools_.emplace(std::string(type), Pool{}).first;
    Pool& pool = it->second;
    // A created pool has no columns yet and must be built. The column count is compared as well as
    // the version, so the loop below can index one column for each field.
    if (created || pool.schema_version != desc->schema_version || pool.columns.size() != desc->fields.size())
        migrate(pool, *desc);
    // An existing component keeps its values. A pool created just above has no rows, so neither
    // test can fail for it and no empty pool is left behind.
    if (pool.rows.contains(entity) || !has_room(pool)) return false;
    append_row(pool, entity);
    // Defaults are pushed without coercion because register_type has already normalised them.
    for (std::size_t i = 0; i < desc->fields.size(); ++i) column_push(pool.columns[i], desc->fields[i].default_value);
    return true;
}

bool ComponentStore::remove(std::uint64_t entity, std::string_view type) {
    const auto it = pools_.find(type);
    if (it == pools_.end()) return false;
    const auto row = row_of(it->second, entity);
    if (!row) return false;
    erase_row(it->second, *row);
    // The pool goes with its last row, so empty() turns true once the last component is removed
    // this way.
    if (it->second.entities.empty()) pools_.erase(it);
    return true;
}

bool ComponentStore::has(std::uint64_t entity, std::string_view type) const {
    const Pool* pool = find_pool(type);
    return pool && pool->rows.contains(entity);
}

std::optional<FieldValue> ComponentStore::get(std::uint64_t entity, std::string_view type,
                                              std::string_view field) const {
    const Pool* pool = find_pool(type);
    if (!pool) return std::nullopt;
    const auto row = row_of(*pool, entity);
    // The slot comes from the layout last built, so a field added by a newer description reads as
    // absent until the pool is migrated.
    const auto slot = slot_of(*pool, field);
    if (!row || !slot) return std::nullopt;
    return column_get(pool->columns[*slot], *row);
}

bool ComponentStore::set(std::uint64_t entity, std::string_view type, std::string_view field,
                         const FieldValue& value) {
    Pool* pool = find_pool(type);
    if (!pool) return false;
    // Looked up before migrating, so a call for an entity without the component returns early and
    // leaves the pool alone; migrate preserves rows, so the index still holds afterwards.
    const auto row = row_of(*pool, entity);
    if (!row) return false;
    const ComponentTypeDesc* desc = registry_->find(type);
    if (desc && !is_native(*desc) && pool->schema_version != desc->schema_version) migrate(*pool, *desc);
    // Must follow the migration, which replaces the slots and may reorder, add or drop fields.
    const auto slot = slot_of(*pool, field);
    if (!slot) return false;
    const FieldSlot& target = pool->slots[*slot];

    // The registered field only when it still describes this column; otherwise a bare description
    // of the column's kind.
    const FieldDesc* registered = nullptr;
    // The description is null when the type was unregistered while its pool still has rows; such
    // values can still be written, using the column's own kind.
    if (desc) {
        const std::int32_t index = desc->find_field(field);
        if (index >= 0 && desc->fields[static_cast<std::size_t>(index)].kind == target.kind)
            registered = &desc->fields[static_cast<std::size_t>(index)];
    }
    FieldValue coerced;
    if (registered) {
        coerced = coerce_field_value(*registered, value);
    } else {
        // Built from the column alone, so the result fits the column's storage even though no
        // matching registered field is available.
        FieldDesc bare;
        bare.name = target.name;
        bare.kind = target.kind;
        bare.default_value = default_field_value(target.kind);
        coerced = coerce_field_value(bare, value);
    }
    // Storing the raw value instead would write the column's zero whenever its alternative
    // differed.
    column_set(pool->columns[*slot], *row, coerced);
    return true;
}

std::size_t ComponentStore::remove_entity(std::uint64_t entity) {
    std::size_t removed = 0;
    for (auto& [type, pool] : pools_) {
        if (const auto row = row_of(pool, entity)) {
            erase_row(pool, *row);
            ++removed;
        }
    }
    // References to the entity from other components are cleared, not left dangling.
    for (auto& [type, pool] : pools_) {
        for (Column& column : pool.columns) {
            if (auto* refs = std::get_if<std::vector<EntityRef>>(&column)) {
                for (EntityRef& ref : *refs)
                    if (ref.id == entity) ref.id = 0;
            }
        }
    }
    // Pools are dropped after both loops because erasing a map entry while the range loop stands
    // on it would invalidate the iterator.
    drop_empty_pools();
    return removed;
}

std::size_t ComponentStore::copy_entity(std::uint64_t source, std::uint64_t target) {
    if (source == target || target == 0) return 0;
    std::size_t copied = 0;
    for (auto& [type, pool] : pools_) {
        const auto row = row_of(pool, source);
        // A component the target already has is skipped with its values intact, and the remaining
        // types are still copied.
        if (!row || pool.rows.contains(target) || !has_room(pool)) continue;
        append_row(pool, target);
        // Values are copied unchanged, references included. If entity 5 refers to itself and is
        // copied to 9, the copy still refers to 5 until remap_entity_refs runs for 9 with a map
        // from 5 to 9.
        for (Column& column : pool.columns) column_push_copy(column, *row);
        ++copied;
    }
    return copied;
}

std::vector<std::string> ComponentStore::types_of(std::uint64_t entity) const {
    std::vector<std::string> out;
    for (const auto& [type, pool] : pools_)
        if (pool.rows.contains(entity)) out.push_back(type);
    return out;
}

std::vector<std::string> ComponentStore::pool_types() const {
    std::vector<std::string> out;
    for (const auto& [type, pool] : pools_)
        if (!pool.entities.empty()) out.push_back(type);
    return out;
}

std::size_t ComponentStore::count(std::string_view type) const {
    const Pool* pool = find_pool(type);
    return pool ? pool->entities.size() : 0;
}

std::span<const std::uint64_t> ComponentStore::entities_with(std::string_view type) const {
    const Pool* pool = find_pool(type);
    if (!pool) return {};
    return pool->entities;
}

std::span<const ComponentStore::FieldSlot> ComponentStore::layout_of(std::string_view type) const {
    const Pool* pool = find_pool(type);
    if (!pool) return {};
    return pool->slots;
}

std::vector<std::uint64_t> ComponentStore::query(std::span<const std::string_view> types) const {
    if (types.empty()) return {};
    std::vector<const Pool*> listed;
    listed.reserve(types.size());
    for (const std::string_view type : types) {
        const Pool* pool = find_pool(type);
        if (!pool) return {};
        listed.push_back(pool);
    }
    // Starting from the smallest pool keeps the number of lookups low. With pools 1, 2, 3 and 3, 1
    // the second drives, and the result is 3, 1 in that pool's order.
    const Pool* driving = listed.front();
    for (const Pool* pool : listed)
        if (pool->entities.size() < driving->entities.size()) driving = pool;

    std::vector<std::uint64_t> out;
    out.reserve(driving->entities.size());
    for (const std::uint64_t entity : driving->entities) {
        bool everywhere = true;
        for (const Pool* pool : listed) {
            // Comparing pool pointers also makes a type listed twice harmless, since both entries
            // are the same pool.
            if (pool != driving && !pool->rows.contains(entity)) {
                everywhere = false;
                break;
            }
        }
        if (everywhere) out.push_back(entity);
    }
    return out;
}

std::vector<std::uint64_t> ComponentStore::query(const std::vector<std::string>& types) const {
    // The views borrow the caller's strings, which outlive this call.
    std::vector<std::string_view> views(types.begin(), types.end());
    return query(std::span<const std::string_view>(views));
}

std::size_t ComponentStore::sync_schemas() {
    std::size_t migrated = 0;
    for (auto& [type, pool] : pools_) {
        const ComponentTypeDesc* desc = registry_->find(type);
        // Pools of unregistered types keep their last layout and values. Any difference in version
        // counts as stale, not just an older number.
        if (!desc || is_native(*desc) || pool.schema_version == desc->schema_version) continue;
        migrate(pool, *desc);
        ++migrated;
    }
    return migrated;
}

std::size_t ComponentStore::remap_entity_refs(std::span<const std::uint64_t> entities, const IdMap& map) {
    if (map.empty() || pools_.empty() || entities.empty()) return 0;
    std::size_t rewritten = 0;
    std::vector<std::uint32_t> listed_rows;
    for (auto& [type, pool] : pools_) {
        // Each listed row once, so a repeated id cannot chain two mappings.
        listed_rows.clear();
        for (const std::uint64_t entity : entities)
            if (const auto row = row_of(pool, entity)) listed_rows.push_back(*row);
        // Sorting is required because unique removes only adjacent duplicates. With a map of 5 to
        // 6 and 6 to 7, a reference to 5 must end at 6; visiting its row twice would carry it on
        // to 7.
        std::sort(listed_rows.begin(), listed_rows.end());
        listed_rows.erase(std::unique(listed_rows.begin(), listed_rows.end()), listed_rows.end());
        for (Column& column : pool.columns) {
            auto* refs = std::get_if<std::vector<EntityRef>>(&column);
            if (!refs) continue;
            for (const std::uint32_t row : listed_rows) {
                EntityRef& ref = (*refs)[row];
                const auto mapped = map.find(ref.id);
                // A reference whose id is not in the map is left as it is and not counted.
                if (mapped == map.end()) continue;
                ref.id = mapped->second;
                ++rewritten;
            }
        }
    }
    return rewritten;
}

}  // namespace quor
