/*
 * Keeps a player's credits and upgrade tiers, sells the tiers at rising prices, and saves and
 * restores both as JSON. One table ties the upgrades together: an upgrade's numeric value picks
 * its row for the labels and its slot in the tier array, while the row's key names that slot in
 * the saved text. Out-of-range kinds are tolerated: they read as tier 0 and cannot be bought.
 */
#include "engine/gameplay/player_economy.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/document_fields.h"

namespace quor {

namespace doc = detail::doc;
using nlohmann::json;

namespace {

struct UpgradeRow {
    const char* label_en;
    const char* label_tr;
    const char* key;
};

// Row order must follow the values of UpgradeKind, as rows are found by index.
constexpr UpgradeRow kUpgrades[] = {
    {"Max Shield (+20)", "Kalkan Kapasitesi (+20)", "max_shield"},
    {"Max Health (+25)", "Zırh / Can (+25)", "max_health"},
    {"Launcher Velocity (+15%)", "Fırlatıcı Gücü (+%15)", "projectile_power"},
    {"Vehicle Turbo (+12%)", "Araç Turbo (+%12)", "vehicle_turbo"},
};

constexpr std::uint32_t kTierPrice = 150;

std::size_t index_of(UpgradeKind kind) { return static_cast<std::size_t>(kind); }

}  // namespace

const char* upgrade_kind_label(UpgradeKind kind, bool turkish) {
    if (index_of(kind) >= std::size(kUpgrades)) return "Upgrade";
    const auto& row = kUpgrades[index_of(kind)];
    return turkish ? row.label_tr : row.label_en;
}

void PlayerEconomy::reset() { *this = PlayerEconomy{}; }

void PlayerEconomy::add_credits(std::uint32_t amount) {
    // Summed in 64 bits so that the total stops at the limit instead of wrapping: 4294967290 + 10
    // is held at 4294967295.
    const std::uint64_t sum = std::uint64_t{credits} + amount;
    credits = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

std::uint8_t PlayerEconomy::tier(UpgradeKind kind) const {
    return index_of(kind) < tiers.size() ? tiers[index_of(kind)] : 0;
}

std::uint32_t PlayerEconomy::next_upgrade_cost(UpgradeKind kind) const {
    const std::uint8_t t = tier(kind);
    // Price grows with the tier already owned: 150 from tier 0, 300 from tier 1. At the cap it is
    // 0, meaning nothing is left to buy.
    return t < kMaxUpgradeTier ? kTierPrice * (t + 1u) : 0;
}

bool PlayerEconomy::purchase_upgrade(UpgradeKind kind) {
    // The cap must be tested before the price, because a capped upgrade costs 0 and would pass the
    // credit check.
    if (index_of(kind) >= tiers.size() || tier(kind) >= kMaxUpgradeTier) return false;
    const std::uint32_t cost = next_upgrade_cost(kind);
    if (credits < cost) return false;
    credits -= cost;
    ++tiers[index_of(kind)];
    return true;
}

std::string PlayerEconomy::to_json_pretty() const {
    json tier_obj = json::object();
    for (std::size_t i = 0; i < std::size(kUpgrades); ++i) tier_obj[kUpgrades[i].key] = tiers[i];
    return detail::json_dump_pretty(json{{"credits", credits}, {"format", "QUORECON1"}, {"tiers", std::move(tier_obj)}});
}

bool PlayerEconomy::apply_json(std::string_view text) {
    try {
        const json root = detail::json_parse_bounded(text);
        if (!root.is_object() || doc::text(root, "format", "") != "QUORECON1") return false;
        credits = doc::u32(root, "credits", 0);
        // Without a "tiers" object the current tiers stay as they are; within one, an absent key
        // falls back to 0 and a value such as -3 is clamped to 0.
        if (const auto it = root.find("tiers"); it != root.end() && it->is_object()) {
            for (std::size_t i = 0; i < std::size(kUpgrades); ++i)
                tiers[i] = static_cast<std::uint8_t>(
                    std::clamp<std::int64_t>(doc::i64(*it, kUpgrades[i].key, 0), 0, kMaxUpgradeTier));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quor
