// The player's credits and bought upgrade tiers, priced per tier and saved as QUORECON1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor {

/// The four upgrades the shop sells.
enum class UpgradeKind : std::uint8_t {
    MaxShield = 0,
    MaxHealth = 1,
    LauncherVelocity = 2,
    VehicleTurbo = 3,
};

/// Highest tier of an upgrade.
inline constexpr std::uint8_t kMaxUpgradeTier = 5;

/// The upgrade's shop label; "Upgrade" for a value above 3.
const char* upgrade_kind_label(UpgradeKind kind, bool turkish);

/// Credits and one tier (0..5) per upgrade kind.
struct PlayerEconomy {
    std::uint32_t credits = 0;
    std::array<std::uint8_t, 4> tiers{};

    /// Zero credits and tiers.
    void reset();
    /// Adds credits, saturating at UINT32_MAX.
    void add_credits(std::uint32_t amount);
    /// The kind's tier; 0 for a kind above 3.
    std::uint8_t tier(UpgradeKind kind) const;
    /// 150 x (tier + 1); 0 at the top tier.
    std::uint32_t next_upgrade_cost(UpgradeKind kind) const;
    /// Buys the next tier; false (nothing changed) for an unknown kind, the top tier or too few credits.
    bool purchase_upgrade(UpgradeKind kind);
    /// The QUORECON1 document text; never fails.
    std::string to_json_pretty() const;
    /// Applies QUORECON1 keys in order; false for a bad document (values stored before it stay).
    bool apply_json(std::string_view text);

    friend bool operator==(const PlayerEconomy&, const PlayerEconomy&) = default;
};

}  // namespace quor
