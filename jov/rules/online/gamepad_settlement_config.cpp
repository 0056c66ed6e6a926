/*
 * Names a friendly club, replacing only a zero-length name; spaces pass unchanged.
 */
#include "jov/rules/online/gamepad_settlement_config.h"

namespace quor::jov {

std::string normalize_friendly_club_name(std::string_view name) {
    return name.empty() ? std::string("Friendly FC") : std::string(name);
}

}  // namespace quor::jov
