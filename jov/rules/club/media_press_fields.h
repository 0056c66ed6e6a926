// The field rows of the media and press lab's group record (`media_press_record.h`): each group key, its read
// rule and the payload's keys. Only what reads or writes the group or builds the payload includes them; the
// record itself stays plain data.
#pragma once

#include "jov/rules/club/media_press_record.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_media_press" payload. The pull gives the director the handle, the
/// verified mark and the followers; the headline, unread count and income are what the director shows, the post
/// type, tone, filter and screen the lab's own, which the record keeps as read.
inline constexpr Field<MediaPressRecord> kMediaPressRecordFields[] = {
    field<&MediaPressRecord::club_handle>("clubHandle").in_group(cut_checked(32, &is_club_handle)).in_payload(),
    field<&MediaPressRecord::verified>("verified").in_group(on_off()).in_payload(),
    field<&MediaPressRecord::followers>("followers").in_group(rounded(0, 50000000)).in_payload(),
    field<&MediaPressRecord::post_type>("postType").in_group(word(kMediaPostTypes)).in_payload(),
    field<&MediaPressRecord::press_tone>("pressTone")
        .in_group(word(kMediaPressTones))
        .in_payload(),
    field<&MediaPressRecord::notif_category>("notifCategory")
        .in_group(word(kMediaNotifCategories))
        .in_payload(),
    field<&MediaPressRecord::unread_notifications>("unreadNotifications")
        .in_group(rounded(0, 999))
        .computed()
        .in_payload(),
    field<&MediaPressRecord::weekly_sponsorship_income>("weeklySponsorshipIncome")
        .in_group(rounded(0, 1000000))
        .computed()
        .in_payload(),
    field<&MediaPressRecord::latest_headline>("latestHeadline")
        .in_group(free_text(120))
        .computed()
        .in_payload(),
    field<&MediaPressRecord::target_screen>("targetScreen")
        .in_group(word(kMediaScreens))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kMediaPressGroup = document_group<kMediaPressRecordFields>("mediaPress");

}  // namespace quor::jov
