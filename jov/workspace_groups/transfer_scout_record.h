// The transfer scout lab's record as the workspace document holds it, the words its group accepts and the
// lab's route builder, which gives the web game's relative address of the lab.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// The words the group accepts as the scout role.
inline constexpr std::string_view kTransferScoutRoles[] = {"chief-scout", "youth-scout", "regional-scout", "international-scout"};

/// The words the group accepts as the region focus.
inline constexpr std::string_view kTransferScoutRegionFocuses[] = {"global", "turkey", "europe", "africa", "south-america"};

/// The words the group accepts as the market screen.
inline constexpr std::string_view kTransferScoutMarketScreens[] = {"squad", "scouting", "transfers", "incoming-offers"};

/// Transfer scout lab: the scout, the market screen and the transfer budget.
struct TransferScoutWorkspaceSnapshot {
    std::string scout_role_id = "chief-scout";
    int scout_quality = 74;
    int base_accuracy_pct = 78;
    int base_candidate_capacity = 6;
    std::string region_focus = "global";
    int transfer_budget = 85000;
    std::string market_screen = "transfers";

    /// The career screen of the market screen; "index.html#career-transfers" for anything not listed.
    std::string build_transfer_route() const;

    bool operator==(const TransferScoutWorkspaceSnapshot&) const = default;
};

}  // namespace quor::jov
