/*
 * Builds the menu address from a nested settlement value and the gamepad preset, each replaced by
 * a fallback word when its list lacks it.
 */
#include "jov/workspace_groups/gamepad_settlement_route.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/online/gamepad_settlement_fields.h"

namespace quor::jov {

std::string build_gamepad_settlement_route(const GamepadFriendlySettlementConfig& group) {
    // Returns a view of the stored word or the fallback; percent_encode reads it within the same
    // expression, so the view does not outlive its text.
    const auto listed_or = [](std::span<const std::string_view> words, const std::string& value,
                              std::string_view fallback) {
        return std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback;
    };
    return "index.html#menu?scene=" +
           detail::percent_encode(listed_or(kSettlementMatchTypes, group.settlement.match_type, "cup")) + "&gamepad=" +
           detail::percent_encode(listed_or(kGamepadSettlementPadPresets, group.gamepad_preset, "technical"));
}

}  // namespace quor::jov
