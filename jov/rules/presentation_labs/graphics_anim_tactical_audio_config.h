// Open settings record of the graphics, animation, tactical and announcer lab; readers clamp what they
// read, so the record keeps no invariants. The default member values are the preset "broadcast120-studio-live".
// The config's field table names the settings' group keys (the web game's names), read and write rules, payload
// keys and the page's editor hints; the results record holds what the director computes from the config and the
// workspace group shows beside the settings (sharpening, crowd count, tactical fit, the joint offset as applied).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/team_roles.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kGfxAnimTacticalAudioPresetIds{
    "broadcast120-studio-live", "ultra-cinematic-4k-grade", "classic-low-fallback", "tactical-v2-var-cancel"};
/// The graphics profiles.
inline constexpr std::string_view kGfxProfileIds[] = {"low", "high", "ultra", "normal", "custom", "broadcast120"};
inline constexpr std::string_view kGfxRenderStyles[] = {"broadcast2027", "classic"};
inline constexpr std::string_view kGfxColorStyles[] = {"vivid", "broadcast", "cinematic", "neutral"};
/// The announcer's languages.
inline constexpr std::string_view kAnnouncerLanguages[] = {"tr-browser", "tr", "en", "es"};
/// The shadow map sizes, smallest first.
inline constexpr std::int32_t kShadowMapSizes[] = {512, 1024, 2048, 4096};

/// The shadow map size nearest to `size`; a tie goes to the smaller (distances in 64 bits: any int is accepted).
constexpr std::int32_t snap_shadow_map_size(std::int32_t size) {
    const auto distance = [size](std::int32_t to) {
        const long long d = static_cast<long long>(to) - size;
        return d < 0 ? -d : d;
    };
    std::int32_t choice = kShadowMapSizes[0];
    for (const std::int32_t candidate : kShadowMapSizes)
        if (distance(candidate) < distance(choice)) choice = candidate;
    return choice;
}

/// An "authored:" or "autogen:" clip key of 1..256 bytes, without control bytes, backslashes, outer blanks or a
/// "_mirror" end; an authored key also stays below the animation folder (no leading "/", no "media/animations"
/// root, no ".." part).
bool is_valid_gfx_clip_key(std::string_view key);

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

/// What the lab computes from its config and the group shows: the sharpening and the crowd the graphics leaf
/// draws, the joint offset as the tuning applies it (the studio's pull takes it back as the config's offset) and
/// the tactical slot's familiarity and role suitability. The defaults are those of the default preset.
struct GfxAnimTacticalAudioResults {
    float effective_sharpening = 0.4f;
    std::int32_t crowd_render_count = 8100;
    float anim_degrees = 12.5f;
    float tac_familiarity = 1.0f;
    float tac_role_suitability = 1.0f;

    bool operator==(const GfxAnimTacticalAudioResults&) const = default;
};

}  // namespace quor::jov
