// What the sound, stadium, mud and pet lab shows: four records computed from its settings.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The match sound manager's mix and filters.
struct SoundSummary {
    // The struct is a plain aggregate, so this count and the asset count below are independent
    // numbers that both start at 7; changing one leaves the other as it is.
    std::int32_t channel_count = 7;
    std::int32_t one_shot_assets = 7;
    bool runtime_muted = false;
    bool announcer_ducked = false;
    // The range is a promise of whoever fills the record. The member itself accepts 2.0 or a NaN,
    // so a new writer has to apply the limits and the rounding before it assigns.
    double crowd_intensity = 0.5;  ///< held to 0.5..1.6, 2 decimals; non-finite reports 0.5
    // Not tied to crowd_intensity by the struct: code that changes the intensity has to set this
    // volume as well, or the record reports a pair that does not belong together.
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
struct StadiumTexturesSummary {
    std::int32_t texture_count = 10;
    std::int32_t total_texels = 1441792;
    std::int32_t seat_variants = 8;
    std::string club_code;
    // Zero is both the starting value and black, so a reader cannot tell an unset colour from a
    // black one by this member alone.
    std::uint32_t primary_rgb = 0;
    std::uint32_t secondary_rgb = 0;
    // The luma before and after lifting are stored side by side, so both reach the document and
    // the effect of the lift can be read as their difference.
    double raw_primary_luma = 0.0;
    double lifted_primary_luma = 0.0;
    bool dark_ink_on_secondary = false;
    std::int32_t fascia_dot_columns = 0;
    double fascia_loop_metres = 132.5;
};

/// The muddy pitch at the normalised level.
struct MuddyPitchSummary {
    // Starts empty, which is none of the three words, so a default-built record does not yet
    // describe a valid level.
    std::string intensity;  ///< "heavy", "extreme" or "normal"
    // Opacity and scale start at 1.0, which as factors change nothing, while the counts below
    // start at 0.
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
struct FacilityPetSummary {
    // Like sex below, this starts empty rather than at "other" or "unknown"; the fallback word has
    // to be assigned by the code that fills the record.
    std::string species;  ///< "dog", "cat" or "other"
    std::string sex;      ///< "male", "female" or "unknown"
    bool adopted = false;
    std::int32_t loyalty = 0;
    // Stored separately from the integer loyalty above and not derived from it here, so the two
    // have to be set together.
    double loyalty_normalized = 0.0;
    double morale_bonus = 0.0;
    double preferred_distance_m = 0.3;
    // At the defaults this lies 0.2 m beyond the preferred distance (0.5 against 0.3). Keep the
    // order of the two in mind when changing either one.
    double rejoin_distance_m = 0.5;
    double response_delay_s = 0.1;
    double wander_radius_m = 0.5;
    bool idempotency_key_valid = false;
    bool authoritative_snapshot = true;
};

/// The records as the "QUORSSMP1" document writes them (keys of its four groups).
inline constexpr Field<SoundSummary> kSoundStadiumMudPetSoundFields[] = {
    field<&SoundSummary::channel_count>("channelCount"),
    field<&SoundSummary::one_shot_assets>("oneShotAssets"),
    field<&SoundSummary::runtime_muted>("runtimeMuted"),
    field<&SoundSummary::announcer_ducked>("announcerDucked"),
    field<&SoundSummary::crowd_intensity>("crowdIntensity"),
    field<&SoundSummary::crowd_loop_volume>("crowdLoopVolume"),
    field<&SoundSummary::dribble_lowpass_hz>("dribbleLowpassHz"),
    field<&SoundSummary::dribble_body_hz>("dribbleBodyHz"),
    field<&SoundSummary::turf_roll_bandpass_hz>("turfRollBandpassHz"),
    field<&SoundSummary::post_clang_volume>("postClangVolume"),
    field<&SoundSummary::post_clang_rate>("postClangRate"),
    field<&SoundSummary::target_hit_hz>("targetHitHz"),
    field<&SoundSummary::whistle_vibrato_hz>("whistleVibratoHz"),
};

// Each row binds a document key to a member by a pointer to member, so renaming a member without
// its row fails to compile, while changing the quoted text silently changes the document. The two
// colour rows pass empty braces for the second and third arguments so that kHidden reaches the
// fourth.
inline constexpr Field<StadiumTexturesSummary> kSoundStadiumMudPetStadiumTexturesFields[] = {
    field<&StadiumTexturesSummary::texture_count>("textureCount"),
    field<&StadiumTexturesSummary::total_texels>("totalTexels"),
    field<&StadiumTexturesSummary::seat_variants>("seatVariants"),
    field<&StadiumTexturesSummary::club_code>("clubCode"),
    field<&StadiumTexturesSummary::primary_rgb>("primaryRgb", {}, {}, FieldPrint::kHidden),
    field<&StadiumTexturesSummary::secondary_rgb>("secondaryRgb", {}, {}, FieldPrint::kHidden),
    field<&StadiumTexturesSummary::raw_primary_luma>("rawPrimaryLuma"),
    field<&StadiumTexturesSummary::lifted_primary_luma>("liftedPrimaryLuma"),
    field<&StadiumTexturesSummary::dark_ink_on_secondary>("darkInkOnSecondary"),
    field<&StadiumTexturesSummary::fascia_dot_columns>("fasciaDotColumns"),
    field<&StadiumTexturesSummary::fascia_loop_metres>("fasciaLoopMetres"),
};

// All ten members of the record have a row. A member added to the struct without one still
// compiles but is absent from this table, so extend both together.
inline constexpr Field<MuddyPitchSummary> kSoundStadiumMudPetMuddyPitchFields[] = {
    field<&MuddyPitchSummary::intensity>("intensity"),
    field<&MuddyPitchSummary::goal_opacity>("goalOpacity"),
    field<&MuddyPitchSummary::goal_scale>("goalScale"),
    field<&MuddyPitchSummary::water_pockets_per_end>("waterPocketsPerEnd"),
    field<&MuddyPitchSummary::stud_clusters_per_end>("studClustersPerEnd"),
    field<&MuddyPitchSummary::slide_scars_per_end>("slideScarsPerEnd"),
    field<&MuddyPitchSummary::grass_tufts_per_end>("grassTuftsPerEnd"),
    field<&MuddyPitchSummary::scattered_patches>("scatteredPatches"),
    field<&MuddyPitchSummary::extreme_strokes>("extremeStrokes"),
    field<&MuddyPitchSummary::sample_traffic_weight>("sampleTrafficWeight"),
};

// The element type is tied to FacilityPetSummary, so a row for a member of another record does not
// belong here. The unit suffixes survive in the keys, as in "responseDelayS"; a change of unit
// therefore means a change of key too.
inline constexpr Field<FacilityPetSummary> kSoundStadiumMudPetFacilityPetFields[] = {
    field<&FacilityPetSummary::species>("species"),
    field<&FacilityPetSummary::sex>("sex"),
    field<&FacilityPetSummary::adopted>("adopted"),
    field<&FacilityPetSummary::loyalty>("loyalty"),
    field<&FacilityPetSummary::loyalty_normalized>("loyaltyNormalized"),
    field<&FacilityPetSummary::morale_bonus>("moraleBonus"),
    field<&FacilityPetSummary::preferred_distance_m>("preferredDistanceM"),
    field<&FacilityPetSummary::rejoin_distance_m>("rejoinDistanceM"),
    field<&FacilityPetSummary::response_delay_s>("responseDelayS"),
    field<&FacilityPetSummary::wander_radius_m>("wanderRadiusM"),
    field<&FacilityPetSummary::idempotency_key_valid>("idempotencyKeyValid"),
    field<&FacilityPetSummary::authoritative_snapshot>("authoritativeSnapshot"),
};

}  // namespace quor::jov
