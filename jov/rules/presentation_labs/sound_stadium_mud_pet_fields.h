// The field rows of the sound stadium mud pet lab's settings record (`sound_stadium_mud_pet_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_config.h"

namespace quor::jov {

/// The rows the workspace group, the studio's pull and the lab page need.
inline constexpr Field<SoundStadiumMudPetConfig> kSoundStadiumMudPetConfigFields[] = {
    field<&SoundStadiumMudPetConfig::preset_id>("presetId")
        .in_group(word(kSoundStadiumMudPetPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&SoundStadiumMudPetConfig::runtime_muted>("runtimeMuted")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Runtime Muted", "Sayfa Susturma")),
    field<&SoundStadiumMudPetConfig::announcer_ducked>("announcerDucked")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Announcer Ducking (0.12 Base)", "Spiker Ducking (0.12 Taban)")),
    field<&SoundStadiumMudPetConfig::crowd_intensity>("crowdIntensity")
        .edited(slider_hint("Crowd Intensity (0.5..1.6)", "Tribün Yoğunluğu (0.5..1.6)", 0.5, 1.6, "%.2f")
                    .kept_to(kSoundStadiumMudPetKeptDecimals)),
    field<&SoundStadiumMudPetConfig::post_impact_speed_mps>("postImpactSpeedMps")
        .edited(slider_hint("Post Impact Speed (m/s)", "Direk Darbe Hızı (m/s)", 1.0, 32.0, "%.1f")
                    .only_results_kept()),
    field<&SoundStadiumMudPetConfig::club_code>("clubCode")
        .in_group(text_through(&ssmp_sanitize_club_code), written_through(&ssmp_sanitize_club_code))
        .in_payload(),
    field<&SoundStadiumMudPetConfig::mud_intensity>("mudIntensity")
        .in_group(word(kMudIntensities), written_through(&normalize_mud_intensity))
        .in_payload(),
    field<&SoundStadiumMudPetConfig::pet_species>("petSpecies")
        .in_group(word(kPetSpecies), written_through(&ssmp_normalize_pet_species))
        .in_payload(),
    field<&SoundStadiumMudPetConfig::pet_adopted>("petAdopted")
        .in_group(on_off())
        .in_payload(),
    field<&SoundStadiumMudPetConfig::pet_morale_bonus>("petMoraleBonus")
        .edited(slider_hint("Morale Bonus (0..15)", "Moral Bonusu (0..15)", 0.0, 15.0, "%.1f")
                    .kept_to(kSoundStadiumMudPetKeptDecimals)),
    field<&SoundStadiumMudPetConfig::pet_wander_radius_m>("petWanderRadiusM")
        .edited(slider_hint("Wander Radius (m)", "Gezinme Yarıçapı (m)", 0.5, 20.0, "%.1f")
                    .kept_to(kSoundStadiumMudPetKeptDecimals)),
};

/// The results' rows in the group, each also in the lab's payload.
inline constexpr Field<SoundStadiumMudPetResults> kSoundStadiumMudPetResultFields[] = {
    field<&SoundStadiumMudPetResults::crowd_intensity>("crowdIntensity")
        .in_group(fraction(0.5f, 1.6f)).taken_by_step("the lab's pull step").in_payload(),
    field<&SoundStadiumMudPetResults::crowd_loop_volume>("crowdLoopVolume")
        .in_group(fraction(0.0f, 1.0f)).computed().in_payload(),
    field<&SoundStadiumMudPetResults::post_clang_volume>("postClangVolume")
        .in_group(fraction(0.34f, 0.74f)).computed().in_payload(),
    field<&SoundStadiumMudPetResults::stadium_texture_count>("stadiumTextureCount")
        .in_group(truncated(1, 32)).computed().in_payload(),
    field<&SoundStadiumMudPetResults::stadium_total_texels>("stadiumTotalTexels")
        .in_group(truncated(1024, 16777216)).computed().in_payload(),
    field<&SoundStadiumMudPetResults::seat_variants>("seatVariants")
        .in_group(truncated(1, 16)).computed().in_payload(),
    field<&SoundStadiumMudPetResults::mud_water_pockets>("mudWaterPockets")
        .in_group(truncated(0, 64)).computed().in_payload(),
    field<&SoundStadiumMudPetResults::mud_stud_clusters>("mudStudClusters")
        .in_group(truncated(0, 512)).computed().in_payload(),
    field<&SoundStadiumMudPetResults::pet_loyalty>("petLoyalty")
        .in_group(truncated(0, 100)).taken_by_step("the lab's pull step").in_payload(),
    field<&SoundStadiumMudPetResults::pet_morale_bonus>("petMoraleBonus")
        .in_group(fraction(0.0f, 15.0f)).taken_by_step("the lab's pull step").in_payload(),
    field<&SoundStadiumMudPetResults::pet_wander_radius_m>("petWanderRadiusM")
        .in_group(fraction(0.5f, 20.0f)).taken_by_step("the lab's pull step").in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kSoundStadiumMudPetGroup = document_group_with_shown<kSoundStadiumMudPetConfigFields, kSoundStadiumMudPetResultFields>("soundStadiumMudPet");

}  // namespace quor::jov
