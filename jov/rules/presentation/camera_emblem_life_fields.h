// The field rows of the camera emblem life lab's settings record (`camera_emblem_life_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/presentation/camera_emblem_life_config.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order;
/// the group holds the field scale as a 32-bit float.
inline constexpr Field<CameraEmblemLifeConfig> kCameraEmblemLifeConfigFields[] = {
    field<&CameraEmblemLifeConfig::preset_id>("presetId")
        .in_group(word(kCameraEmblemPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&CameraEmblemLifeConfig::camera_mode_id>("cameraModeId")
        .in_group(word(kCameraEmblemModeIds))
        .in_payload()
        .edited(combo_hint("Camera Mode (13)", "Kamera Modu (13)")),
    field<&CameraEmblemLifeConfig::ball_wing_z_m>("ballWingZM")
        .edited(slider_hint("Ball Wing Z (m)", "Top Kanat Z (m)", -32.0, 32.0, "%.3f").only_results_kept()),
    field<&CameraEmblemLifeConfig::field_scale>("fieldScale")
        .in_group(fraction(0.4f, 1.0f))
        .in_payload()
        .edited(slider_hint("Field Scale (Street)", "Saha Ölçeği (Street)", 0.45, 1.0, "%.3f")),
    field<&CameraEmblemLifeConfig::emblem, &TeamLogoSpec::shape>("emblemShape")
        .in_group(word(&is_camera_emblem_word))
        .in_payload(),
    field<&CameraEmblemLifeConfig::emblem, &TeamLogoSpec::symbol>("emblemSymbol")
        .in_group(word(&is_camera_emblem_word))
        .in_payload(),
    field<&CameraEmblemLifeConfig::emblem, &TeamLogoSpec::primary>("emblemPrimary")
        .in_group(word(&is_camera_emblem_colour))
        .in_payload(),
    field<&CameraEmblemLifeConfig::emblem, &TeamLogoSpec::secondary>("emblemSecondary")
        .in_group(word(&is_camera_emblem_colour))
        .in_payload(),
    field<&CameraEmblemLifeConfig::coach_hired>("coachHired").in_group(on_off()).in_payload(),
    field<&CameraEmblemLifeConfig::doctor_hired>("doctorHired").in_group(on_off()).in_payload(),
};

/// The shown values' rows: written and read with the group, never taken back. The month's points are the award's
/// after the session, which the director computes from the points before it (its preset's): taking them back as
/// those moved the month on by a session on every pull and push.
inline constexpr Field<CameraEmblemLifeShown> kCameraEmblemLifeShownFields[] = {
    field<&CameraEmblemLifeShown::resolved_fov_deg>("resolvedFovDeg")
        .in_group(fraction(20.0f, 68.0f))
        .computed()
        .in_payload(),
    field<&CameraEmblemLifeShown::radar_clearance_m>("radarClearanceM")
        .in_group(fraction(0.0f, 20.0f))
        .computed()
        .in_payload(),
    field<&CameraEmblemLifeShown::monthly_stat_points>("monthlyStatPoints")
        .in_group(truncated(0, 2))
        .computed()
        .in_payload(),
    field<&CameraEmblemLifeShown::monthly_cap_reached>("monthlyCapReached")
        .in_group(on_off())
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kCameraEmblemLifeGroup = document_group_with_shown<kCameraEmblemLifeConfigFields, kCameraEmblemLifeShownFields>("cameraEmblemLife");

}  // namespace quor::jov
