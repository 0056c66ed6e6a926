// The match-tuning records of the football workspace: the dribbling feel with its profile presets and the
// tactics sliders with the fingerprint of the roster they were set for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// How the ball stays with a dribbler; one profile of the catalogue "v4" to "v34".
struct DribblingTuningSnapshot {
    std::string profile_id = "v29";
    float low_speed_ball_offset = 0.32f;
    float run_ball_offset = 0.7f;
    float sprint_ball_offset = 1.4f;
    float tether_spring = 3.6f;  ///< the "v29" row has 5.2; a new record keeps 3.6 until a preset is applied
    float ball_autonomy = 0.48f;
    float foot_rhythm_weight = 0.62f;
    float ballistic_touch_model = 0.0f;
    float knock_chase_gain = 0.0f;

    /// "v" followed by one or two digits forming 4..34 (leading zeros allowed: "v04" is its own id).
    static bool is_valid_profile_id(std::string_view id);
    /// The whole record of a profile; an invalid id gives "v29". Rows match on the exact text.
    static DribblingTuningSnapshot preset_by_id(std::string_view id);

    friend bool operator==(const DribblingTuningSnapshot&, const DribblingTuningSnapshot&) = default;
};

/// Between `a` (t = 0) and `b` (t = 1); t is held to 0..1 (not finite: 0); the profile id is b's from t = 0.5.
DribblingTuningSnapshot blend_dribbling_tuning(const DribblingTuningSnapshot& a, const DribblingTuningSnapshot& b,
                                               float t);

/// The team's formation and tactical sliders (1..100).
struct TacticsV3Snapshot {
    std::string formation = "4-3-3";
    std::int32_t defensive_width = 50;
    std::int32_t defensive_depth = 55;
    std::int32_t offensive_width = 55;
    std::int32_t pressing_intensity = 60;
    std::int32_t build_up_tempo = 55;
    std::uint32_t roster_fingerprint = 0;

    /// FNV-1a 32-bit of the names joined with "|" (an empty list gives the offset basis).
    static std::uint32_t compute_roster_fingerprint(const std::vector<std::string>& names);

    friend bool operator==(const TacticsV3Snapshot&, const TacticsV3Snapshot&) = default;
};

/// The eight formations the tactics group accepts, exactly as written, in the order the tactics board offers
/// them.
inline constexpr std::string_view kKnownFormations[] = {"4-3-3", "4-4-2", "4-2-3-1", "3-5-2",
                                                        "3-4-3", "5-3-2", "4-1-4-1", "4-4-1-1"};

/// One of kKnownFormations.
bool is_known_formation(std::string_view formation);

}  // namespace quor::jov
