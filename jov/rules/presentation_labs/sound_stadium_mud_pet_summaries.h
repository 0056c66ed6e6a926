// What the sound, stadium, mud and pet lab shows: four records computed from its settings.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The match sound manager's mix and filters.
struct SsmpSoundSummary {
    std::int32_t channel_count = 7;
    std::int32_t one_shot_assets = 7;
    bool runtime_muted = false;
    bool announcer_ducked = false;
    double crowd_intensity = 0.5;  ///< held to 0.5..1.6, 2 decimals; non-finite reports 0.5
    double crowd_loop_volume = 0.0;
    double dribble_lowpass_hz = 115.0;
    double dribble_body_hz = 102.0;
    double turf_roll_bandpass_hz = 0.0;
    double post_clang_volume = 0.34;
    double post_clang_rate = 0.93;
    double target_hit_hz = 220.0;
    double whistle_vibrato_hz = 38.0;
};

/// The HD stadium texture set and its LED fascia.
struct SsmpStadiumTexturesSummary {
    std::int32_t texture_count = 10;
    std::int32_t total_texels = 1441792;
    std::int32_t seat_variants = 8;
    std::string club_code;
    std::uint32_t primary_rgb = 0;
    std::uint32_t secondary_rgb = 0;
    double raw_primary_luma = 0.0;
    double lifted_primary_luma = 0.0;
    bool dark_ink_on_secondary = false;
    std::int32_t fascia_dot_columns = 0;
    double fascia_loop_metres = 132.5;
};

/// The muddy pitch at the normalised level.
struct SsmpMuddyPitchSummary {
    std::string intensity;  ///< "heavy", "extreme" or "normal"
    double goal_opacity = 1.0;
    double goal_scale = 1.0;
    std::int32_t water_pockets_per_end = 0;
    std::int32_t stud_clusters_per_end = 0;
    std::int32_t slide_scars_per_end = 0;
    std::int32_t grass_tufts_per_end = 0;
    std::int32_t scattered_patches = 0;
    std::int32_t extreme_strokes = 0;
    double sample_traffic_weight = 0.0;
};

/// The facility pet's normalised state.
struct SsmpFacilityPetSummary {
    std::string species;  ///< "dog", "cat" or "other"
    std::string sex;      ///< "male", "female" or "unknown"
    bool adopted = false;
    std::int32_t loyalty = 0;
    double loyalty_normalized = 0.0;
    double morale_bonus = 0.0;
    double preferred_distance_m = 0.3;
    double rejoin_distance_m = 0.5;
    double response_delay_s = 0.1;
    double wander_radius_m = 0.5;
    bool idempotency_key_valid = false;
    bool authoritative_snapshot = true;
};

/// The records as the "QUORSSMP1" document writes them (keys of its four groups).
inline constexpr Field<SsmpSoundSummary> kSsmpSoundFields[] = {
    field<&SsmpSoundSummary::channel_count>("channelCount"),
    field<&SsmpSoundSummary::one_shot_assets>("oneShotAssets"),
    field<&SsmpSoundSummary::runtime_muted>("runtimeMuted"),
    field<&SsmpSoundSummary::announcer_ducked>("announcerDucked"),
    field<&SsmpSoundSummary::crowd_intensity>("crowdIntensity"),
    field<&SsmpSoundSummary::crowd_loop_volume>("crowdLoopVolume"),
    field<&SsmpSoundSummary::dribble_lowpass_hz>("dribbleLowpassHz"),
    field<&SsmpSoundSummary::dribble_body_hz>("dribbleBodyHz"),
    field<&SsmpSoundSummary::turf_roll_bandpass_hz>("turfRollBandpassHz"),
    field<&SsmpSoundSummary::post_clang_volume>("postClangVolume"),
    field<&SsmpSoundSummary::post_clang_rate>("postClangRate"),
    field<&SsmpSoundSummary::target_hit_hz>("targetHitHz"),
    field<&SsmpSoundSummary::whistle_vibrato_hz>("whistleVibratoHz"),
};

inline constexpr Field<SsmpStadiumTexturesSummary> kSsmpStadiumTexturesFields[] = {
    field<&SsmpStadiumTexturesSummary::texture_count>("textureCount"),
    field<&SsmpStadiumTexturesSummary::total_texels>("totalTexels"),
    field<&SsmpStadiumTexturesSummary::seat_variants>("seatVariants"),
    field<&SsmpStadiumTexturesSummary::club_code>("clubCode"),
    field<&SsmpStadiumTexturesSummary::primary_rgb>("primaryRgb", {}, {}, FieldPrint::kHidden),
    field<&SsmpStadiumTexturesSummary::secondary_rgb>("secondaryRgb", {}, {}, FieldPrint::kHidden),
    field<&SsmpStadiumTexturesSummary::raw_primary_luma>("rawPrimaryLuma"),
    field<&SsmpStadiumTexturesSummary::lifted_primary_luma>("liftedPrimaryLuma"),
    field<&SsmpStadiumTexturesSummary::dark_ink_on_secondary>("darkInkOnSecondary"),
    field<&SsmpStadiumTexturesSummary::fascia_dot_columns>("fasciaDotColumns"),
    field<&SsmpStadiumTexturesSummary::fascia_loop_metres>("fasciaLoopMetres"),
};

inline constexpr Field<SsmpMuddyPitchSummary> kSsmpMuddyPitchFields[] = {
    field<&SsmpMuddyPitchSummary::intensity>("intensity"),
    field<&SsmpMuddyPitchSummary::goal_opacity>("goalOpacity"),
    field<&SsmpMuddyPitchSummary::goal_scale>("goalScale"),
    field<&SsmpMuddyPitchSummary::water_pockets_per_end>("waterPocketsPerEnd"),
    field<&SsmpMuddyPitchSummary::stud_clusters_per_end>("studClustersPerEnd"),
    field<&SsmpMuddyPitchSummary::slide_scars_per_end>("slideScarsPerEnd"),
    field<&SsmpMuddyPitchSummary::grass_tufts_per_end>("grassTuftsPerEnd"),
    field<&SsmpMuddyPitchSummary::scattered_patches>("scatteredPatches"),
    field<&SsmpMuddyPitchSummary::extreme_strokes>("extremeStrokes"),
    field<&SsmpMuddyPitchSummary::sample_traffic_weight>("sampleTrafficWeight"),
};

inline constexpr Field<SsmpFacilityPetSummary> kSsmpFacilityPetFields[] = {
    field<&SsmpFacilityPetSummary::species>("species"),
    field<&SsmpFacilityPetSummary::sex>("sex"),
    field<&SsmpFacilityPetSummary::adopted>("adopted"),
    field<&SsmpFacilityPetSummary::loyalty>("loyalty"),
    field<&SsmpFacilityPetSummary::loyalty_normalized>("loyaltyNormalized"),
    field<&SsmpFacilityPetSummary::morale_bonus>("moraleBonus"),
    field<&SsmpFacilityPetSummary::preferred_distance_m>("preferredDistanceM"),
    field<&SsmpFacilityPetSummary::rejoin_distance_m>("rejoinDistanceM"),
    field<&SsmpFacilityPetSummary::response_delay_s>("responseDelayS"),
    field<&SsmpFacilityPetSummary::wander_radius_m>("wanderRadiusM"),
    field<&SsmpFacilityPetSummary::idempotency_key_valid>("idempotencyKeyValid"),
    field<&SsmpFacilityPetSummary::authoritative_snapshot>("authoritativeSnapshot"),
};

}  // namespace quor::jov
