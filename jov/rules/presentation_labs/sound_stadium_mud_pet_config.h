// Open settings record of the sound, stadium, mud and pet lab; readers clamp what they read. The default
// member values are the preset "broadcast-derby-heavy-mud". The config's field table names the settings' group
// keys (the web game's names), read and write rules (the club code sanitised, the mud intensity and the species
// normalised, as the summaries see them), payload keys and the page's editor hints; the results record holds what
// the director computes from the config and the workspace group shows beside the settings (the sound levels, the
// stadium atlas, the mud and the pet as the facility holds it).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/sample_club_codes.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kSoundStadiumMudPetPresetIds{
    "broadcast-derby-heavy-mud", "extreme-mud-ducked-var", "clean-training-bullseye", "muted-acceptance-shelter"};
inline constexpr std::string_view kMudIntensities[] = {"normal", "heavy", "extreme"};
/// The species a pet is normalised to.
inline constexpr std::string_view kPetSpecies[] = {"dog", "cat", "other"};

/// The first three ASCII letters upper-cased, or "JOV" when there is none.
std::string ssmp_sanitize_club_code(std::string_view text);
/// "dog", "cat" or "other" from a species word in one of the supported languages.
std::string ssmp_normalize_pet_species(std::string_view species);
/// "heavy" and "extreme" stay; anything else is "normal".
inline std::string normalize_mud_intensity(std::string_view intensity) {
    return intensity == "heavy" || intensity == "extreme" ? std::string(intensity) : std::string("normal");
}

/// The decimals the sound and the facility keep the crowd intensity, the pet's morale bonus and its distances to
/// (so the group holds them, and the page's sliders offer no finer value).
inline constexpr int kSoundStadiumMudPetKeptDecimals = 2;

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

/// What the lab computes from its config and the group shows: the crowd intensity as the sound holds it (to
/// hundredths), the crowd loop and post clang volumes, the stadium atlas, the mud's pockets and clusters, and the
/// pet's loyalty (whole), morale bonus and wander radius as the facility holds them. The studio's pull takes the
/// crowd intensity and the pet's three figures back as the config's. The defaults are those of the default preset.
struct SoundStadiumMudPetResults {
    float crowd_intensity = 1.45f;
    float crowd_loop_volume = 0.2784f;
    float post_clang_volume = 0.7f;
    std::int32_t stadium_texture_count = 10;
    std::int32_t stadium_total_texels = 1441792;
    std::int32_t seat_variants = 8;
    std::int32_t mud_water_pockets = 16;
    std::int32_t mud_stud_clusters = 115;
    std::int32_t pet_loyalty = 78;
    float pet_morale_bonus = 6.5f;
    float pet_wander_radius_m = 3.2f;

    bool operator==(const SoundStadiumMudPetResults&) const = default;
};

}  // namespace quor::jov
