// Open settings record of the sound, stadium, mud and pet lab; readers clamp what they read. The default
// member values are the preset "broadcast-derby-heavy-mud".
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/sample_club_codes.h"

namespace quor::jov {

struct SoundStadiumMudPetConfig {
    std::string preset_id = "broadcast-derby-heavy-mud";  ///< id of the preset last applied
    bool runtime_muted = false;                           ///< the page's sound is muted
    bool announcer_ducked = false;                        ///< the announcer ducks the crowd loop
    double crowd_loop_gain = 0.8;                         ///< 0..1
    double crowd_intensity = 1.45;                        ///< 0.5..1.6
    double dribble_intensity = 0.7;                       ///< 0..1
    double ball_roll_speed_mps = 7.1;                     ///< ball roll speed for the turf roll filter
    double post_impact_speed_mps = 24.0;                  ///< speed of the ball striking a post
    std::string target_zone = "bullseye";                 ///< "bullseye", "mid", "outer", "miss"
    std::string club_code = std::string(kSampleClubCode); ///< fascia club code, sanitised when read
    std::uint32_t primary_color_rgb = 0xA90432;           ///< packed 0xRRGGBB
    std::uint32_t secondary_color_rgb = 0xFDB912;         ///< packed 0xRRGGBB
    std::string mud_intensity = "heavy";                  ///< "normal", "heavy", "extreme"
    double traffic_sample_x = 0.06;                       ///< sampled pitch point along the pitch, 0..1
    double traffic_sample_y = 0.5;                        ///< sampled pitch point across the pitch, 0..1
    std::string pet_species = "k\xC3\xB6pek";             ///< species word in any supported language
    std::string pet_sex = "erkek";                        ///< sex word in any supported language
    bool pet_adopted = true;                              ///< the facility pet is adopted
    double pet_loyalty = 78.0;                            ///< 0..100
    double pet_morale_bonus = 6.5;                        ///< 0..15
    double pet_preferred_distance_m = 2.4;                ///< distance kept to its player
    double pet_rejoin_distance_m = 5.0;                   ///< distance beyond which it runs back
    double pet_response_delay_s = 1.0;                    ///< delay before it reacts
    double pet_wander_radius_m = 3.2;                     ///< radius it wanders within
    /// key of the last pet interaction request
    std::string pet_idempotency_key = "petting-550e8400-e29b-41d4-a716-446655440000";

    friend bool operator==(const SoundStadiumMudPetConfig&, const SoundStadiumMudPetConfig&) = default;
};

}  // namespace quor::jov
