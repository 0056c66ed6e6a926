// The field rows of the realism, replay and haptics lab's settings record (`realism_replay_record.h`): each group
// key, its read rule and the payload's keys. Only what reads or writes the group or the payload includes them; the
// record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_physics/realism_replay_record.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_realism_replay" payload. The pull gives the director every setting;
/// the overall score is what the lab shows.
inline constexpr Field<RealismReplayRecord> kRealismReplayRecordFields[] = {
    field<&RealismReplayRecord::profile_id>("profileId").in_group(word(kRealismPresetIds)).in_payload(),
    field<&RealismReplayRecord::real_timebase>("realTimebase").in_group(on_off()).in_payload(),
    field<&RealismReplayRecord::overall_score>("overallScore")
        .in_group(fraction(0.0f, 100.0f))
        .computed()
        .in_payload(),
    field<&RealismReplayRecord::probe_shot_x>("probeShotX").in_group(fraction(50.0f, 105.0f)).in_payload(),
    field<&RealismReplayRecord::probe_shot_y>("probeShotY").in_group(fraction(-34.0f, 34.0f)).in_payload(),
    field<&RealismReplayRecord::probe_is_header>("probeIsHeader").in_group(on_off()).in_payload(),
    field<&RealismReplayRecord::probe_pass_kind>("probePassKind").in_group(truncated(0, 6)).in_payload(),
    field<&RealismReplayRecord::replay_angle>("replayAngle").in_group(word(kReplayCameraAngles)).in_payload(),
    field<&RealismReplayRecord::replay_loops>("replayLoops").in_group(truncated(1, 4)).in_payload(),
    field<&RealismReplayRecord::var_offside_depth_m>("varOffsideDepthM")
        .in_group(fraction(0.0f, 50.0f))
        .in_payload(),
    field<&RealismReplayRecord::haptic_event>("hapticEvent").in_group(word(kRealismHapticEvents)).in_payload(),
    field<&RealismReplayRecord::haptic_intensity>("hapticIntensity")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kRealismReplayGroup = document_group<kRealismReplayRecordFields>("realismReplay");

}  // namespace quor::jov
