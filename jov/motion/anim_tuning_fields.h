// The field rows of the animation tuning lab's group record (`anim_tuning_record.h`): each group key, its read rule
// and the payload's keys. Only what reads or writes the group or the payload includes them; the record itself stays
// plain data.
#pragma once

#include <cmath>

#include <nlohmann/json_fwd.hpp>

#include "jov/motion/anim_tuning_record.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows, every one in the "apply_anim_tuning" payload. The pull gives the director the window and the
/// AI motion settings; the clip and speed are the lab's own, which the record keeps as read, the toggles its view,
/// which its push writes as it shows them, and the offset count what it shows. The window's end is read by the
/// group's finish step, which holds it past the start (written 1 when it is not finite).
inline constexpr Field<AnimTuningRecord> kAnimTuningRecordFields[] = {
    field<&AnimTuningRecord::clip_path>("clipPath").in_group(word(&is_anim_clip_path)).in_payload(),
    field<&AnimTuningRecord::speed>("speed")
        .in_group(float_if(&is_anim_playback_speed, 1.0f))
        .in_payload(),
    field<&AnimTuningRecord::mirrored>("mirrored")
        .in_group(on_off())
        .not_kept("the lab's own view: its push writes the one it shows")
        .in_payload(),
    field<&AnimTuningRecord::symmetry>("symmetry")
        .in_group(on_off())
        .not_kept("the lab's own view: its push writes the one it shows")
        .in_payload(),
    field<&AnimTuningRecord::ai_motion_enabled>("aiMotionEnabled").in_group(on_off()).in_payload(),
    field<&AnimTuningRecord::ai_motion_amount>("aiMotionAmount")
        .in_group(fraction(0.0f, 1.0f))
        .in_payload(),
    field<&AnimTuningRecord::ai_motion_seed>("aiMotionSeed").in_group(truncated(0, 5)).in_payload(),
    field<&AnimTuningRecord::ai_motion_class>("aiMotionClass").in_group(truncated(1, 13)).in_payload(),
    field<&AnimTuningRecord::window_start>("windowStart").in_group(fraction(0.0f, 0.99f)).in_payload(),
    field<&AnimTuningRecord::window_end>("windowEnd").in_group(read_by_group<float>(1.0f)).in_payload(),
    field<&AnimTuningRecord::window_feather>("windowFeather")
        .in_group(fraction(0.0f, 0.5f))
        .in_payload(),
    field<&AnimTuningRecord::active_offsets>("activeOffsets")
        .in_group(truncated(0, 39))
        .computed()
        .in_payload(),
};

/// The group's finishing step: the end is held above the start as it stands now (read from the group, or kept).
inline void finish_anim_tuning(const nlohmann::json& group, AnimTuningRecord& r) {
    if (float end = 0.0f; detail::read_float_number(group, "windowEnd", end)) {
        const float lo = r.window_start + 0.01f;
        r.window_end = !std::isfinite(end) || end < lo ? lo : (end > 1.0f ? 1.0f : end);
    }
}

/// The lab's group in the workspace document.
inline constexpr auto kAnimTuningGroup = document_group<kAnimTuningRecordFields, &finish_anim_tuning>("animTuning");

}  // namespace quor::jov
