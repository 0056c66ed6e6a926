// The field rows of the player motor lab's settings record (`player_motor_perf_record.h`): each group key, its read
// rule and the payload's keys. Only what reads or writes the group or the payload includes them; the record itself
// stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_physics/player_motor_perf_record.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_player_motor_perf" payload. The pull gives the director the preset, the
/// pocket, the speed and the turn; the rest is what the lab shows, worked out by the director (the frame budget's P95
/// is measured from the director's P95 target, which the group does not hold).
inline constexpr Field<PlayerMotorPerfRecord> kPlayerMotorPerfRecordFields[] = {
    field<&PlayerMotorPerfRecord::preset_id>("presetId").in_group(word(kPlayerMotorPresetIds)).in_payload(),
    field<&PlayerMotorPerfRecord::dribble_mode>("dribbleMode")
        .in_group(word(kPlayerDribbleModes))
        .in_payload(),
    field<&PlayerMotorPerfRecord::target_speed_mps>("targetSpeedMps")
        .in_group(fraction(0.0f, 7.6f))
        .in_payload(),
    field<&PlayerMotorPerfRecord::turn_angle_deg>("turnAngleDeg")
        .in_group(fraction(0.0f, 180.0f))
        .in_payload(),
    field<&PlayerMotorPerfRecord::gait>("gait").in_group(word(kPlayerGaits)).computed().in_payload(),
    field<&PlayerMotorPerfRecord::pivot_active>("pivotActive").in_group(on_off()).computed().in_payload(),
    field<&PlayerMotorPerfRecord::capsule_separated>("capsuleSeparated")
        .in_group(on_off())
        .computed()
        .in_payload(),
    field<&PlayerMotorPerfRecord::final_duel_distance_m>("finalDuelDistanceM")
        .in_group(fraction(0.0f, 5.0f))
        .computed()
        .in_payload(),
    field<&PlayerMotorPerfRecord::pocket_distance_m>("pocketDistanceM")
        .in_group(fraction(0.34f, 0.95f))
        .computed()
        .in_payload(),
    field<&PlayerMotorPerfRecord::ball_launch_speed_mps>("ballLaunchSpeedMps")
        .in_group(fraction(0.0f, 40.0f))
        .computed()
        .in_payload(),
    field<&PlayerMotorPerfRecord::frame_p95_ms>("frameP95Ms")
        .in_group(fraction(1.0f, 50.0f))
        .computed()
        .in_payload(),
    field<&PlayerMotorPerfRecord::meets120_fps_budget>("meets120FpsBudget")
        .in_group(on_off())
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kPlayerMotorPerfGroup = document_group<kPlayerMotorPerfRecordFields>("playerMotorPerf");

}  // namespace quor::jov
