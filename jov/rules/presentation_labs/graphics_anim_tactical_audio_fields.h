// The field rows of the graphics anim tactical audio lab's settings record (`graphics_anim_tactical_audio_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull and the lab page need: the group holds the shadow map snapped,
/// the scope, joint and priority held to their ranges, the rest as entered.
inline constexpr Field<GfxAnimTacticalAudioConfig> kGfxAnimTacticalAudioConfigFields[] = {
    field<&GfxAnimTacticalAudioConfig::preset_id>("presetId")
        .in_group(word(kGfxAnimTacticalAudioPresetIds))
        .taken_by_preset()
        .in_payload(),
    // "profileId" is its key in the lab's audit document (graphicsSettings.profileId)
    field<&GfxAnimTacticalAudioConfig::profile_id>("profileId")
        .in_group("gfxProfile", word(kGfxProfileIds))
        .in_payload(),
    field<&GfxAnimTacticalAudioConfig::render_style>("renderStyle")
        .in_group(word(kGfxRenderStyles))
        .in_payload(),
    field<&GfxAnimTacticalAudioConfig::color_style>("colorStyle")
        .in_group(word(kGfxColorStyles))
        .in_payload(),
    field<&GfxAnimTacticalAudioConfig::upscale_ratio>("upscaleRatio")
        .edited(slider_hint("Upscale Ratio (0.5..2.5)", "Büyütme Oranı (0.5..2.5)", 0.5, 2.5, "%.2f")
                    .only_results_kept()),
    field<&GfxAnimTacticalAudioConfig::shadow_map_size>("shadowMapSize")
        .in_group(truncated_through(&snap_shadow_map_size), written_through(&snap_shadow_map_size))
        .in_payload(),
    // "clipKey" is its key in the lab's audit document (animTuningProfile.clipKey)
    field<&GfxAnimTacticalAudioConfig::clip_key>("clipKey")
        .in_group("animClipKey", word(&is_valid_gfx_clip_key))
        .in_payload(),
    // "scopeId" is its key in the lab's audit document (animTuningProfile.scopeId)
    field<&GfxAnimTacticalAudioConfig::scope_id>("scopeId")
        .in_group("animScopeId", truncated(0, 14), held_to_range())
        .in_payload(),
    // "jointId" is its key in the lab's audit document (animTuningProfile.jointId)
    field<&GfxAnimTacticalAudioConfig::joint_id>("jointId")
        .in_group("animJointId", truncated(0, 12), held_to_range())
        .in_payload(),
    field<&GfxAnimTacticalAudioConfig::joint_offset_deg>("jointOffsetDeg")
        .edited(slider_hint("Joint Offset (-18..+18°)", "Eklem Ofseti (-18..+18°)", -18.0, 18.0, "%+.1f°")),
    field<&GfxAnimTacticalAudioConfig::window_feather>("windowFeather")
        .edited(slider_hint("Window Feather (0..0.25)", "Geçiş Tüyü (0..0.25)", 0.0, 0.25, "%.3f")),
    // "targetRole" is its key in the lab's audit document (tacticalPlanAdapter.targetRole)
    field<&GfxAnimTacticalAudioConfig::target_role>("targetRole")
        .in_group("tacTargetRole", word(kTeamRoleCodes))
        .in_payload(),
    field<&GfxAnimTacticalAudioConfig::press_trigger_mask>("pressTriggerMask")
        .in_group("tacPressTriggerMask", truncated(0, 15))  // the page picks the row as "pressTriggerMask"
        .in_payload()
        .edited(slider_hint("Press Trigger Mask (0..15)", "Pres Tetik Maskesi (0..15)", 0, 15)),
    // "language" is its key in the lab's audit document (announcerController.language)
    field<&GfxAnimTacticalAudioConfig::language>("language")
        .in_group("announcerLang", word(kAnnouncerLanguages))
        .in_payload(),
    // the page picks the row as "priority", the lab's audit document has announcerController.priority
    field<&GfxAnimTacticalAudioConfig::priority>("priority")
        .in_group("announcerPriority", truncated(1, 10), held_to_range())
        .in_payload()
        .edited(slider_hint("Announcer Priority (1..10)", "Spiker Önceliği (1..10)", 1, 10)),
    field<&GfxAnimTacticalAudioConfig::var_cancel_active>("varCancelActive")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("VAR Offside Goal Chain Cancel", "VAR Ofsayt Gol Zinciri İptali")),
};

/// The results' rows in the group, each also in the lab's payload.
inline constexpr Field<GfxAnimTacticalAudioResults> kGfxAnimTacticalAudioResultFields[] = {
    field<&GfxAnimTacticalAudioResults::effective_sharpening>("effectiveSharpening")
        .in_group(fraction(0.0f, 1.0f)).computed().in_payload(),
    field<&GfxAnimTacticalAudioResults::crowd_render_count>("crowdRenderCount")
        .in_group(truncated(0, 120000)).computed().in_payload(),
    field<&GfxAnimTacticalAudioResults::anim_degrees>("animDegrees")
        .in_group(fraction(-18.0f, 18.0f)).taken_by_step("the lab's pull step").in_payload(),
    field<&GfxAnimTacticalAudioResults::tac_familiarity>("tacFamiliarity")
        .in_group(fraction(0.2f, 1.0f)).computed().in_payload(),
    field<&GfxAnimTacticalAudioResults::tac_role_suitability>("tacRoleSuitability")
        .in_group(fraction(0.88f, 1.0f)).computed().in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kGfxAnimTacticalAudioGroup = document_group_with_shown<kGfxAnimTacticalAudioConfigFields, kGfxAnimTacticalAudioResultFields>("gfxAnimTacticalAudio");

}  // namespace quor::jov
