// The replay moment group's field rows and its group in the workspace document: the reader and the writer take its
// keys, ranges and words from these rows.
#pragma once

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace/audio_replay_snapshots.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<ReplayMomentSnapshot> kReplayMomentFields[] = {
    field<&ReplayMomentSnapshot::kind>("kind").in_group(word(ReplayMomentSnapshot::kKinds)),
    field<&ReplayMomentSnapshot::camera_angle>("cameraAngle").in_group(word(ReplayMomentSnapshot::kCameraAngles)),
    field<&ReplayMomentSnapshot::match_minute>("matchMinute").in_group(unsigned_range(0, 120)),
    field<&ReplayMomentSnapshot::playhead_sec>("playheadSec").in_group(fraction(0.0f, 7200.0f)),
    field<&ReplayMomentSnapshot::window_sec>("windowSec").in_group(fraction(1.5f, 15.0f)),
    field<&ReplayMomentSnapshot::playback_speed>("playbackSpeed").in_group(fraction(0.1f, 2.0f)),
    field<&ReplayMomentSnapshot::slow_motion>("slowMotion").in_group(on_off()),
    field<&ReplayMomentSnapshot::ball_cam>("ballCam").in_group(on_off()),
    field<&ReplayMomentSnapshot::focus_shirt_number>("focusShirtNumber").in_group(unsigned_range(1, 99)),
    field<&ReplayMomentSnapshot::title>("title").in_group(free_text(64)),
};

/// The playback speed row (the recorder's one speed).
inline constexpr const Field<ReplayMomentSnapshot>& kReplayPlaybackSpeedRow =
    row_named(kReplayMomentFields, "playbackSpeed");

/// The group in the workspace document.
inline constexpr auto kReplayMomentGroup = document_group<kReplayMomentFields>("replayMoment");

}  // namespace quor::jov
