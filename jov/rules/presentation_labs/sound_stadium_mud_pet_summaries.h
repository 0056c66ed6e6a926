// What the sound, stadium, mud and pet lab shows: four records computed from its settings.
#pragma once

#include <cstdint>
#include <string>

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

}  // namespace quor::jov
