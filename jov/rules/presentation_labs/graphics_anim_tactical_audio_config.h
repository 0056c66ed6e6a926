// Open settings record of the graphics, animation, tactical and announcer lab; readers clamp what they
// read, so the record keeps no invariants. The default member values are the preset "broadcast120-studio-live".
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

struct GfxAnimTacticalAudioConfig {
    std::string preset_id = "broadcast120-studio-live";  ///< id of the preset last applied
    std::string profile_id = "broadcast120";             ///< graphics profile id, reported unchanged
    std::string render_style = "broadcast2027"; ///< "broadcast2027" switches the broadcast graphics leaf on
    std::string color_style = "broadcast"; ///< "broadcast", "cinematic", "vivid"; any other is neutral
    std::string crowd_style = "reduced";                 ///< "reduced", "off"; any other draws the full crowd
    double upscale_ratio = 1.0;                          ///< lab range 0.5..2.5
    double sharpening = 0.4;                             ///< base sharpening, 0..1
    double bloom = 0.0;                                  ///< bloom strength, 0..1
    double exposure = 1.0;                               ///< exposure before grading
    double contrast = 1.02;                              ///< contrast before grading
    double saturation = 1.02;                            ///< saturation before grading
    std::int32_t shadow_map_size = 1024;                 ///< texels per side
    std::int32_t target_fps = 120;                       ///< frames per second
    std::int32_t crowd_count = 9000;                     ///< crowd figures before the crowd style applies
    std::string clip_key = "authored:kick/shot_power_r"; ///< animation clip key
    std::int32_t scope_id = 8;                           ///< tuning scope index, 0..14
    std::int32_t joint_id = 3;                           ///< joint index, 0..12
    std::int32_t axis_id = 0;                            ///< axis index, 0..2
    double joint_offset_deg = 12.5;                      ///< lab range -18..18
    double window_start = 0.1;                           ///< tuning window start, normalised clip time
    double window_end = 0.85;                            ///< tuning window end
    double window_feather = 0.05;                        ///< lab range 0..0.25
    std::string target_role = "CF";                      ///< role code of the tactical slot
    std::string player_position = "CF";                  ///< position code of the player in the slot
    std::int32_t familiarity_floor_index = -1;           ///< negative for no floor
    std::string playing_style = "Goal Poacher";          ///< the player's playing style
    std::string role_id = "box-striker";                 ///< tactical role id asked of the player
    double pitch_x = 0.75;                               ///< slot along the pitch, 0..1
    double pitch_y = 0.5;                                ///< slot across the pitch, 0..1
    std::int32_t press_trigger_mask = 7;                 ///< lab range 0..15
    double skill_intent = 1.15;                          ///< held to 0..1.35 when read
    std::string language = "tr";                         ///< announcer language ("tr", "en", "es", "tr-browser")
    std::string cue_key = "goal";                        ///< announcer cue id
    std::int32_t priority = 10;                          ///< lab range 1..10
    bool var_cancel_active = false;                      ///< VAR offside cancel of the goal chain is active
    std::int32_t goal_serial = 1;                        ///< at least 1 when read

    friend bool operator==(const GfxAnimTacticalAudioConfig&, const GfxAnimTacticalAudioConfig&) = default;
};

}  // namespace quor::jov
