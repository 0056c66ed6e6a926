/*
 * Looks a key name up by scanning the binding table; the first match wins.
 */
#include "runtime/player/player_keys.h"

namespace quor::runtime {

std::optional<PlayerKeyAction> player_key_action(std::string_view key_name) {
    for (const auto& binding : kPlayerKeyBindings)
        if (binding.key_name == key_name) return binding.action;
    return std::nullopt;
}

}  // namespace quor::runtime
