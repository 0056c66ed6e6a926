// The field rows of the online netcode lab's workspace group (its record is online_netcode_snapshot.h): each group
// key, its read rule and the push's payload. Only the group's reader and writer and the lab's page include them.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace_groups/online_netcode_snapshot.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_online_netcode" payload.
inline constexpr Field<OnlineNetcodeWorkspaceSnapshot> kOnlineNetcodeFields[] = {
    field<&OnlineNetcodeWorkspaceSnapshot::impairment_preset>("impairmentPreset")
        .in_group(word(kOnlineImpairmentPresets))
        .in_payload(),
    field<&OnlineNetcodeWorkspaceSnapshot::base_rtt_ms>("baseRttMs")
        .in_group(fraction(0.0f, 450.0f))
        .in_payload(),
    field<&OnlineNetcodeWorkspaceSnapshot::jitter_ms>("jitterMs").in_group(fraction(0.0f, 120.0f)).in_payload(),
    field<&OnlineNetcodeWorkspaceSnapshot::packet_loss_pct>("packetLossPct")
        .in_group(fraction(0.0f, 25.0f))
        .in_payload(),
    field<&OnlineNetcodeWorkspaceSnapshot::input_delay_frames>("inputDelayFrames")
        .in_group(rounded(1, 6))
        .in_payload(),
    field<&OnlineNetcodeWorkspaceSnapshot::clock_sync_enabled>("clockSyncEnabled")
        .in_group(on_off())
        .in_payload(),
    field<&OnlineNetcodeWorkspaceSnapshot::network_scope>("networkScope")
        .in_group(word(kOnlineNetworkScopes))
        .in_payload(),
    field<&OnlineNetcodeWorkspaceSnapshot::control_mode>("controlMode")
        .in_group(word(kOnlineControlModes))
        .in_payload(),
    field<&OnlineNetcodeWorkspaceSnapshot::side>("side").in_group(word(kOnlineSides)).in_payload(),
    field<&OnlineNetcodeWorkspaceSnapshot::target_screen>("targetScreen")
        .in_group(word(kOnlineTargetScreens))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kOnlineNetcodeGroup = document_group<kOnlineNetcodeFields>("onlineNetcode");

}  // namespace quor::jov
