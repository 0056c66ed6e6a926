// What the graphics, animation, tactical and announcer lab shows: four records computed from its settings.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

/// Active graphics settings of the broadcast leaf.
struct GataGraphicsSummary {
    std::string profile_id;
    std::string render_style;
    std::string color_style;
    bool broadcast120_target = false;   ///< leaf on and the frame-rate snap gives 120
    std::int32_t aa_mode = 0;
    double effective_sharpening = 0.0;
    std::int32_t shadow_fit = 0;
    std::int32_t shadow_map_size = 512; ///< snapped to 512, 1024, 2048 or 4096
    double bloom = 0.0;
    double ambient_fill = 0.0;
    double color_grade = 0.0;
    double env_specular = 0.0;
    double grass_feel = 0.0;
    std::int32_t stadium_textures_hd = 0;
    std::int32_t field_materials_hd = 0;
    std::int32_t crowd_style_v2 = 0;
    double adj_exposure = 1.0;
    double adj_contrast = 1.0;
    double adj_saturation = 1.0;
    double adj_sepia = 0.0;
    double adj_hue_deg = 0.0;
    std::int32_t crowd_render_count = 0;
};

/// Active animation tuning profile (schema version 2: 15 scopes x 13 joints x 3 axes, 128 clips).
struct GataAnimTuningSummary {
    std::int32_t schema_version = 2;
    std::int32_t scope_count = 15;
    std::int32_t joint_count = 13;
    std::int32_t axis_count = 3;
    std::int32_t clip_max_count = 128;
    std::string clip_key;
    bool clip_key_valid = false;
    std::int32_t scope_id = 0;
    std::int32_t joint_id = 0;
    std::int32_t axis_id = 0;
    double clamped_degrees = 0.0;
    double window_start = 0.0;
    double window_end = 0.0;
    double window_feather = 0.0;
};

/// The tactical slot adapted to the player who fills it.
struct GataTacticalAdapterSummary {
    std::int32_t instruction_count = 23;
    std::int32_t set_piece_kinds = 10;
    std::int32_t player_instruction_count = 9;
    std::string target_role;
    std::string player_position;
    std::string playing_style;
    std::string role_id;
    double engine_x = 0.0;
    double engine_y = 0.0;
    double press_trigger_norm = 0.0;
    double familiarity = 1.0;
    double role_suitability = 1.0;
    double skill_intent_clamped = 0.0;
};

/// The announcer controller for the configured cue.
struct GataAnnouncerSummary {
    std::string language;
    std::string cue_key;
    std::int32_t priority = 1;          ///< held to 1..10
    double volume = 0.85;
    std::int32_t min_gap_ms = 6000;
    std::int32_t quiet_window_ms = 3200;
    double tts_rate = 1.0;
    double tts_pitch = 1.0;
    double tts_gain_scale = 1.0;
    bool preempts_player_speech = false;
    bool var_cancel_active = false;
    std::int32_t goal_serial = 1;
};

}  // namespace quor::jov
