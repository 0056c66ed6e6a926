// Open settings record of the graphics, animation, tactical and announcer lab; readers clamp what they
// read, so the record keeps no invariants.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

struct GfxAnimTacticalAudioConfig {
    /// The defaults, equal to the preset "broadcast120-studio-live".
    GfxAnimTacticalAudioConfig();

    std::string preset_id;        ///< id of the preset last applied
    std::string profile_id;       ///< graphics profile id, reported unchanged
    std::string render_style;     ///< "broadcast2027" switches the broadcast graphics leaf on
    std::string color_style;      ///< "broadcast", "cinematic", "vivid"; any other is neutral
    std::string crowd_style;      ///< "reduced", "off"; any other draws the full crowd
    double upscale_ratio;         ///< lab range 0.5..2.5
    double sharpening;            ///< base sharpening, 0..1
    double bloom;                 ///< bloom strength, 0..1
    double exposure;              ///< exposure before grading
    double contrast;              ///< contrast before grading
    double saturation;            ///< saturation before grading
    std::int32_t shadow_map_size; ///< texels per side
    std::int32_t target_fps;      ///< frames per second
    std::int32_t crowd_count;     ///< crowd figures before the crowd style applies
    std::string clip_key;         ///< animation clip key
    std::int32_t scope_id;        ///< tuning scope index, 0..14
    std::int32_t joint_id;        ///< joint index, 0..12
    std::int32_t axis_id;         ///< axis index, 0..2
    double joint_offset_deg;      ///< lab range -18..18
    double window_start;          ///< tuning window start, normalised clip time
    double window_end;            ///< tuning window end
    double window_feather;        ///< lab range 0..0.25
    std::string target_role;      ///< role code of the tactical slot
    std::string player_position;  ///< position code of the player in the slot
    std::int32_t familiarity_floor_index;  ///< negative for no floor
    std::string playing_style;    ///< the player's playing style
    std::string role_id;          ///< tactical role id asked of the player
    double pitch_x;               ///< slot along the pitch, 0..1
    double pitch_y;               ///< slot across the pitch, 0..1
    std::int32_t press_trigger_mask;  ///< lab range 0..15
    double skill_intent;          ///< held to 0..1.35 when read
    std::string language;         ///< announcer language ("tr", "en", "es", "tr-browser")
    std::string cue_key;          ///< announcer cue id
    std::int32_t priority;        ///< lab range 1..10
    bool var_cancel_active;       ///< VAR offside cancel of the goal chain is active
    std::int32_t goal_serial;     ///< at least 1 when read

    friend bool operator==(const GfxAnimTacticalAudioConfig&, const GfxAnimTacticalAudioConfig&) = default;
};

}  // namespace quor::jov
