// Words the clubs of the career labs share: a side's tactical identity and a staff contract's pay period, each list once.
#pragma once

#include <string_view>

namespace quor::jov {

/// The tactical identities a side plays with, in the pages' order.
inline constexpr std::string_view kTacticalIdentities[] = {"balanced", "possession", "pressing", "counter", "direct"};
/// The periods a staff contract is paid by.
inline constexpr std::string_view kStaffPayPeriods[] = {"hourly", "daily", "weekly", "monthly", "annual"};

}  // namespace quor::jov
