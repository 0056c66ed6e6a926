// Open settings record of the sound, stadium, mud and pet lab; readers clamp what they read.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

struct SoundStadiumMudPetConfig {
    /// The defaults, equal to the preset "broadcast-derby-heavy-mud".
    SoundStadiumMudPetConfig();

    std::string preset_id;             ///< id of the preset last applied
    bool runtime_muted;                ///< the page's sound is muted
    bool announcer_ducked;             ///< the announcer ducks the crowd loop
    double crowd_loop_gain;            ///< 0..1
    double crowd_intensity;            ///< 0.5..1.6
    double dribble_intensity;          ///< 0..1
    double ball_roll_speed_mps;        ///< ball roll speed for the turf roll filter
    double post_impact_speed_mps;      ///< speed of the ball striking a post
    std::string target_zone;           ///< "bullseye", "mid", "outer", "miss"
    std::string club_code;             ///< fascia club code, sanitised when read
    std::uint32_t primary_color_rgb;   ///< packed 0xRRGGBB
    std::uint32_t secondary_color_rgb; ///< packed 0xRRGGBB
    std::string mud_intensity;         ///< "normal", "heavy", "extreme"
    double traffic_sample_x;           ///< sampled pitch point along the pitch, 0..1
    double traffic_sample_y;           ///< sampled pitch point across the pitch, 0..1
    std::string pet_species;           ///< species word in any supported language
    std::string pet_sex;               ///< sex word in any supported language
    bool pet_adopted;                  ///< the facility pet is adopted
    double pet_loyalty;                ///< 0..100
    double pet_morale_bonus;           ///< 0..15
    double pet_preferred_distance_m;   ///< distance kept to its player
    double pet_rejoin_distance_m;      ///< distance beyond which it runs back
    double pet_response_delay_s;       ///< delay before it reacts
    double pet_wander_radius_m;        ///< radius it wanders within
    std::string pet_idempotency_key;   ///< key of the last pet interaction request

    friend bool operator==(const SoundStadiumMudPetConfig&, const SoundStadiumMudPetConfig&) = default;
};

}  // namespace quor::jov
