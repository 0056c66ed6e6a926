// The player's inventory: ordered item stacks from a small catalogue, saved as QUORINV1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

/// One stack; inside a store the id is never empty and the quantity never 0.
struct InventoryItem {
    std::string id;
    std::string name_en;
    std::string name_tr;
    std::uint8_t kind = 0;  ///< 0 healing, 1 boost, 2 and 3 valuables
    std::uint32_t quantity = 1;
    std::uint32_t max_stack = 1;
    std::uint32_t value_credits = 0;
    float heal_amount = 0.0f;
    float boost_amount = 0.0f;
    friend bool operator==(const InventoryItem&, const InventoryItem&) = default;
};

/// What using one unit gave the caller.
struct InventoryUseResult {
    bool used = false;
    float heal_amount = 0.0f;
    float boost_amount = 0.0f;
    std::uint32_t credits = 0;
    std::string name_en;
    friend bool operator==(const InventoryUseResult&, const InventoryUseResult&) = default;
};

/// Ordered list of stacks; lookups by id take the first stack.
class InventoryStore {
public:
    std::vector<InventoryItem> items;

    /// A catalogue item (a generic one for an unknown id); quantity 0 is raised to 1.
    static InventoryItem make_catalog_item(std::string_view id, std::uint32_t quantity);
    /// Adds with stacking, dropping surplus over the limit; false for an empty id, quantity 0 or a full stack.
    bool add_item(const InventoryItem& item);
    /// add_item of make_catalog_item.
    bool grant_catalog_item(std::string_view id, std::uint32_t quantity);
    /// Uses one unit; used is false when no stack of the id holds any.
    InventoryUseResult consume_item(std::string_view id);
    /// Takes count units off the first stack; false for count 0, no stack or too few units.
    bool remove_item(std::string_view id, std::uint32_t count);
    /// Quantity of the first stack with the id; 0 when none.
    std::uint32_t count_of(std::string_view id) const;
    /// Sum of all quantities (saturating).
    std::uint32_t total_units() const;
    /// Sum of quantity x value over stacks (32-bit wrap-around, display only).
    std::uint32_t total_value_credits() const;
    /// The QUORINV1 document text; never fails.
    std::string to_json_pretty() const;
    /// Replaces the whole list from QUORINV1; false (store unchanged) for a bad document.
    bool apply_json(std::string_view text);
};

}  // namespace quor
