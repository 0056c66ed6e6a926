/*
 * Holds item stacks in a plain vector and changes them by id, filling new items from a fixed
 * table. Granting builds a complete item first and then goes through add_item, so stack limits are
 * enforced in one place. Using or removing the last unit erases the stack, which keeps empty ones
 * out of the list. Loading builds a separate list and replaces the old one only on success.
 */
#include "engine/gameplay/inventory.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/document_fields.h"

namespace quor {

namespace doc = detail::doc;
using nlohmann::json;

namespace {

struct CatalogRow {
    const char* id;
    const char* name_en;
    const char* name_tr;
    std::uint8_t kind;
    std::uint32_t max_stack;
    std::uint32_t value_credits;
    float heal_amount;
    float boost_amount;
};

constexpr CatalogRow kCatalog[] = {
    {"repair_kit", "Nano Repair Kit", "Nano Tamir Kiti", 0, 12, 150, 45.0f, 0.0f},
    {"nitro_cell", "Hyper Nitro Cell", "Hiper Nitro Hücresi", 1, 12, 200, 0.0f, 75.0f},
    {"syndicate_chip", "Syndicate Cipher Chip", "Sendika Şifre Çipi", 2, 10, 500, 0.0f, 0.0f},
    {"golden_trophy", "JOV Golden Cup", "JOV Altın Kupa", 3, 5, 1000, 0.0f, 0.0f},
};

// Paid by consume_item for kinds other than 2 and 3, in place of the item's own value: using a
// repair_kit, valued at 150, gives 50.
constexpr std::uint32_t kCreditsForConsumable = 50;

}  // namespace

InventoryItem InventoryStore::make_catalog_item(std::string_view id, std::uint32_t quantity) {
    InventoryItem item;
    item.id = std::string(id);
    // Not capped at max_stack here; add_item does that when the item is stored.
    item.quantity = quantity == 0 ? 1 : quantity;
    for (const auto& r : kCatalog) {
        if (id != r.id) continue;
        item.name_en = r.name_en;
        item.name_tr = r.name_tr;
        item.kind = r.kind;
        item.max_stack = r.max_stack;
        item.value_credits = r.value_credits;
        item.heal_amount = r.heal_amount;
        item.boost_amount = r.boost_amount;
        return item;
    }
    // An unknown id still yields a usable item: it shows its id as its name, heals 15 and stacks
    // to 25.
    item.name_en = item.id;
    item.name_tr = item.id;
    item.kind = 0;
    item.max_stack = 25;
    item.value_credits = 50;
    item.heal_amount = 15.0f;
    item.boost_amount = 0.0f;
    return item;
}

bool InventoryStore::add_item(const InventoryItem& item) {
    if (item.id.empty() || item.quantity == 0) return false;
    for (auto& stack : items) {
        // Only the quantity is taken from the incoming item; an existing stack keeps its own
        // names, limit and values.
        if (stack.id != item.id) continue;
        if (stack.quantity >= stack.max_stack) return false;
        // Added in 64 bits so that two large quantities cannot wrap. With 10 of 12 held, adding 5
        // gives 15, stored as 12; the other 3 are lost and the call still returns true.
        const std::uint64_t sum = std::uint64_t{stack.quantity} + item.quantity;
        stack.quantity = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, stack.max_stack));
        return true;
    }
    InventoryItem copy = item;
    // A limit of 0 would cut the quantity to 0 and store an empty stack.
    if (copy.max_stack == 0) copy.max_stack = 1;
    copy.quantity = std::min(copy.quantity, copy.max_stack);
    items.push_back(std::move(copy));
    return true;
}

bool InventoryStore::grant_catalog_item(std::string_view id, std::uint32_t quantity) {
    return add_item(make_catalog_item(id, quantity));
}

InventoryUseResult InventoryStore::consume_item(std::string_view id) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const auto& s) { return s.id == id && s.quantity > 0; });
    if (it == items.end()) return {};
    // Everything is copied out before the erase below, which invalidates the iterator.
    InventoryUseResult r;
    r.used = true;
    r.heal_amount = it->heal_amount;
    r.boost_amount = it->boost_amount;
    r.credits = (it->kind == 2 || it->kind == 3) ? it->value_credits : kCreditsForConsumable;
    r.name_en = it->name_en;
    if (--it->quantity == 0) items.erase(it);
    return r;
}

bool InventoryStore::remove_item(std::string_view id, std::uint32_t count) {
    if (count == 0) return false;
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& s) { return s.id == id; });
    // All or nothing: with too few units none are taken, and the unsigned subtraction below cannot
    // wrap.
    if (it == items.end() || it->quantity < count) return false;
    it->quantity -= count;
    if (it->quantity == 0) items.erase(it);
    return true;
}

std::uint32_t InventoryStore::count_of(std::string_view id) const {
    for (const auto& s : items)
        if (s.id == id) return s.quantity;
    return 0;
}

std::uint32_t InventoryStore::total_units() const {
    std::uint64_t sum = 0;
    for (const auto& s : items) sum += s.quantity;
    // Summed in 64 bits and capped, so a huge total reads as the largest 32-bit value instead of
    // wrapping to a small one.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

std::uint32_t InventoryStore::total_value_credits() const {
    std::uint32_t sum = 0;
    for (const auto& s : items) sum += s.quantity * s.value_credits;
    return sum;
}

std::string InventoryStore::to_json_pretty() const {
    json list = json::array();
    for (const auto& s : items) {
        list.push_back({
            {"boost_amount", doc::num(s.boost_amount)},
            {"heal_amount", doc::num(s.heal_amount)},
            {"id", s.id},
            {"kind", static_cast<int>(s.kind)},
            {"max_stack", s.max_stack},
            {"name_en", s.name_en},
            {"name_tr", s.name_tr},
            {"quantity", s.quantity},
            {"value_credits", s.value_credits},
        });
    }
    return detail::json_dump_pretty(json{{"format", "QUORINV1"}, {"items", std::move(list)}});
}

bool InventoryStore::apply_json(std::string_view text) {
    // Filled apart from items, so a failure at the tenth entry discards the first nine and leaves
    // the store as it was.
    std::vector<InventoryItem> read;
    try {
        const json root = detail::json_parse_bounded(text);
        if (!root.is_object() || doc::text(root, "format", "") != "QUORINV1") return false;
        const auto list = root.find("items");
        if (list == root.end() || !list->is_array()) return false;
        for (const auto& e : *list) {
            if (!e.is_object()) return false;
            InventoryItem item;
            item.id = doc::text(e, "id", "");
            // The names fall back in a chain: name_tr to name_en, and name_en to the id.
            item.name_en = doc::text(e, "name_en", item.id);
            item.name_tr = doc::text(e, "name_tr", item.name_en);
            // Clamped before narrowing: 256 becomes 3, where a bare cast to 8 bits would give 0.
            item.kind = static_cast<std::uint8_t>(std::clamp<std::int64_t>(doc::i64(e, "kind", 0), 0, 3));
            // Read before the quantity, which is capped by it; at least 1, so the cap alone never
            // empties a stack.
            item.max_stack = std::max<std::uint32_t>(doc::u32(e, "max_stack", 99), 1);
            item.quantity = std::min(doc::u32(e, "quantity", 1), item.max_stack);
            item.value_credits = doc::u32(e, "value_credits", 100);
            item.heal_amount = doc::f32(e, "heal_amount", 0.0f);
            item.boost_amount = doc::f32(e, "boost_amount", 0.0f);
            // Skipped only after every key converted: a bad key anywhere fails the read.
            if (item.id.empty() || item.quantity == 0) continue;
            // Entries with the same id are not merged; later ones stay in the list as separate
            // stacks.
            read.push_back(std::move(item));
        }
    } catch (const std::exception&) {
        return false;
    }
    items = std::move(read);
    return true;
}

}  // namespace quor
