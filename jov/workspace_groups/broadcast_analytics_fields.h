// The field rows of the broadcast analytics lab's workspace group (its record is broadcast_analytics_snapshot.h):
// each group key, its read rule and the push's payload. Only the group's reader and writer and the lab's page
// include them.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace_groups/broadcast_analytics_snapshot.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_broadcast_analytics" payload.
inline constexpr Field<BroadcastAnalyticsWorkspaceSnapshot> kBroadcastAnalyticsFields[] = {
    field<&BroadcastAnalyticsWorkspaceSnapshot::stinger_variant>("stingerVariant")
        .in_group(word(kBroadcastStingerVariants))
        .in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::stinger_auto_cycle>("stingerAutoCycle")
        .in_group(on_off())
        .in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::stinger_hold_ms>("stingerHoldMs")
        .in_group(rounded(0, 1000))
        .in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::show_shot_map>("showShotMap")
        .in_group(on_off())
        .in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::show_ratings_hud>("showRatingsHud")
        .in_group(on_off())
        .in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::show_lower_third>("showLowerThird")
        .in_group(on_off())
        .in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::lower_third_headline>("lowerThirdHeadline")
        .in_group(free_text(96))
        .in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::venue_mode>("venueMode")
        .in_group(word(kBroadcastVenueModes))
        .in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::home_xg>("homeXg").in_group(fraction(0.0f, 15.0f)).in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::away_xg>("awayXg").in_group(fraction(0.0f, 15.0f)).in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::mvp_name>("mvpName").in_group(free_text(40)).in_payload(),
    field<&BroadcastAnalyticsWorkspaceSnapshot::mvp_rating>("mvpRating")
        .in_group(fraction(3.5f, 10.0f))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kBroadcastAnalyticsGroup = document_group<kBroadcastAnalyticsFields>("broadcastAnalytics");

}  // namespace quor::jov
