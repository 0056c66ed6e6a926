/*
 * Checks words against the broadcast lists and builds the moment viewer's address from the stinger
 * and the ratings switch.
 */
#include "jov/workspace_groups/broadcast_analytics_snapshot.h"

#include <algorithm>
#include <span>

#include "engine/core/text_util.h"

namespace quor::jov {
namespace {

// The match is exact and case-sensitive, so "Slash" and an empty text are both refused.
bool is_broadcast_word(std::string_view text, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

}  // namespace

bool BroadcastAnalyticsWorkspaceSnapshot::is_valid_stinger_variant(std::string_view variant) {
    return is_broadcast_word(variant, kBroadcastStingerVariants);
}

bool BroadcastAnalyticsWorkspaceSnapshot::is_valid_venue_mode(std::string_view mode) {
    return is_broadcast_word(mode, kBroadcastVenueModes);
}

std::string BroadcastAnalyticsWorkspaceSnapshot::build_moment_viewer_route() const {
    // stinger_variant is a plain public string that can hold any text, so it is checked again here
    // before it enters the address.
    const std::string_view variant =
        is_valid_stinger_variant(stinger_variant) ? std::string_view(stinger_variant) : "slash";
    return "moment.html?stinger=" + quor::detail::percent_encode(variant) + "&ratings=" + (show_ratings_hud ? "1" : "0");
}

}  // namespace quor::jov
