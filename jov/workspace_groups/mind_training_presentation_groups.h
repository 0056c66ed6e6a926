// Snapshot records of the seven manager-mind, training and presentation labs and their workspace groups. Whole
// numbers are cut toward zero before their clamp or rule; a fraction that is not finite as a 32-bit float
// takes its lower bound. Each record carries static validators of its word fields and a route builder giving
// the web game's relative address of its lab.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/sample_club_codes.h"

namespace quor::jov {

/// Mind manager tactical lab: a player-mind signal, the manager's decision, squad readiness and the tactical
/// schema upgrade with its formation.
struct MindManagerTacticalWorkspaceSnapshot {
    std::string preset_id = "centennial-elite-chase";
    std::string signal_name = "firstTimeFinishBias";
    float signal_value = 0.86f;
    float signal_strength = 0.72f;
    float applied_delta = 0.13f;
    std::string manager_action = "chase";
    std::string workload_plan = "normal";
    float squad_readiness = 0.65f;
    float production_scale = 1.16f;
    int player_stat99 = 88;
    float match_form_scale = 1.07f;
    float manager_comm = 0.87f;
    int source_schema = 5;
    int target_schema = 5;
    int plan_revision = 4;
    std::string formation_id = "4-3-3";

    static bool is_valid_preset(std::string_view id);
    static bool is_valid_action(std::string_view action);
    static bool is_valid_workload(std::string_view plan);
    static bool is_valid_formation(std::string_view formation);
    /// The match page with the manager's action, the formation and the target schema.
    std::string build_mind_manager_tactical_route() const;

    bool operator==(const MindManagerTacticalWorkspaceSnapshot&) const = default;
};

/// Training and team-AI lab: a training station, the team-AI controller, the runtime authority and the
/// gameplay replay lab.
struct TrainingTeamAiFlWorkspaceSnapshot {
    std::string preset_id = "target-drill-fl-authority";
    std::string station_id = "target";
    std::string station_flow = "repeating-restart";
    std::string role = "CF";
    float offensiveness_bias = 0.5f;
    float trap_offset_xm = 25.0f;
    float marking_quality = 0.78f;
    std::string player_model = "jov";
    bool authority_locked = true;
    int effective_fixed_frame_ms = 0;  ///< always 0 after a read while authority is locked
    int shot_input_buffer_ms = 180;
    int zavoni_kicks_version = 2;
    float full_sprint_touch_scale = 1.075f;
    float defence_jockey_gap_m = 1.7f;
    int forced_shot_type = 0;
    bool tracking_replay_active = false;
    int saved_replay_slots = 4;
    int crowd_spectators = 28000;

    static bool is_valid_preset(std::string_view id);
    static bool is_valid_station(std::string_view station);
    static bool is_valid_flow(std::string_view flow);
    /// "GK", "CB", "LB", "RB", "DM", "CM", "LM", "RM", "AM" or "CF".
    static bool is_valid_role(std::string_view role);
    static bool is_valid_player_model(std::string_view model);
    /// The match page with the station, the role and the player model.
    std::string build_training_teamai_fl_route() const;

    bool operator==(const TrainingTeamAiFlWorkspaceSnapshot&) const = default;
};

/// Graphics, animation, tactics and announcer lab.
struct GfxAnimTacticalAudioWorkspaceSnapshot {
    std::string preset_id = "broadcast120-studio-live";
    std::string gfx_profile = "broadcast120";
    std::string render_style = "broadcast2027";
    std::string color_style = "broadcast";
    float effective_sharpening = 0.4f;
    int shadow_map_size = 1024;
    int crowd_render_count = 8100;
    std::string anim_clip_key = "authored:kick/shot_power_r";
    int anim_scope_id = 8;
    int anim_joint_id = 3;
    float anim_degrees = 12.5f;
    std::string tac_target_role = "CF";
    float tac_familiarity = 1.0f;
    float tac_role_suitability = 1.0f;
    int tac_press_trigger_mask = 7;
    std::string announcer_lang = "tr";
    int announcer_priority = 10;
    bool var_cancel_active = false;

    static bool is_valid_preset(std::string_view id);
    static bool is_valid_profile(std::string_view profile);
    static bool is_valid_render_style(std::string_view style);
    static bool is_valid_color_style(std::string_view style);
    /// The training lab's role set.
    static bool is_valid_role(std::string_view role);
    static bool is_valid_lang(std::string_view lang);
    /// An "authored:" or "autogen:" clip key of 1..256 bytes, without control bytes, backslashes, outer
    /// blanks or a "_mirror" end; an authored key also stays below the animation folder (no leading "/",
    /// no "media/animations" root, no ".." part).
    static bool is_valid_clip_key(std::string_view key);
    /// 512, 1024, 2048 or 4096, whichever is nearest to `size`; a tie goes to the smaller.
    static int snap_shadow_map_size(int size);
    /// The match page with the graphics profile, the tactical role and the announcer language.
    std::string build_gfx_anim_tactical_audio_route() const;

    bool operator==(const GfxAnimTacticalAudioWorkspaceSnapshot&) const = default;
};

/// Career development, match simulation and staff lab.
struct CareerDevSimStaffWorkspaceSnapshot {
    std::string preset_id = "u21-specialist-dev-surge";
    std::string dev_focus = "attack";
    std::string dev_intensity = "intense";
    int player_age = 19;
    float daily_dev_rate = 1.85f;
    int uncoached_days = 0;
    std::string tactical_identity = "pressing";
    float home_possession_pct = 53.6f;
    float expected_shots = 12.1f;
    float injury_risk_pct = 10.2f;
    float player_match_rating = 7.9f;
    std::string staff_role_id = "attacking-coach";
    std::string staff_pay_period = "monthly";
    int staff_quality = 90;
    int staff_role_capacity = 5;
    float staff_work_influence = 1.18f;
    float severance_weeks = 2.15f;
    float effective_impact_delta = 0.05f;
    int projected_cycle_days = 62;

    static bool is_valid_preset(std::string_view id);
    static bool is_valid_focus(std::string_view focus);
    static bool is_valid_intensity(std::string_view intensity);
    static bool is_valid_tactical_identity(std::string_view identity);
    static bool is_valid_pay_period(std::string_view period);
    /// The career club page with the development focus, the tactical style and the pay period.
    std::string build_career_dev_sim_staff_route() const;

    bool operator==(const CareerDevSimStaffWorkspaceSnapshot&) const = default;
};

/// Match sound, stadium textures, muddy pitch and club pet lab.
struct SoundStadiumMudPetWorkspaceSnapshot {
    std::string preset_id = "broadcast-derby-heavy-mud";
    bool runtime_muted = false;
    bool announcer_ducked = false;
    float crowd_intensity = 1.45f;
    float crowd_loop_volume = 0.2784f;
    float post_clang_volume = 0.7f;
    std::string club_code{kSampleClubCode};
    int stadium_texture_count = 10;
    int stadium_total_texels = 1441792;
    int seat_variants = 8;
    std::string mud_intensity = "heavy";
    int mud_water_pockets = 16;
    int mud_stud_clusters = 115;
    std::string pet_species = "dog";
    bool pet_adopted = true;
    int pet_loyalty = 78;
    float pet_morale_bonus = 6.5f;
    float pet_wander_radius_m = 3.2f;

    static bool is_valid_preset(std::string_view id);
    static bool is_valid_mud_intensity(std::string_view intensity);
    static bool is_valid_pet_species(std::string_view species);
    /// The first three ASCII letters of the text, upper-cased; "JOV" when it holds none.
    static std::string sanitize_club_code(std::string_view text);
    /// The match page with the mud intensity, the club code and the pet species.
    std::string build_sound_stadium_mud_pet_route() const;

    bool operator==(const SoundStadiumMudPetWorkspaceSnapshot&) const = default;
};

/// Storage migration, API authority, profile repository and online session lab of the life mode.
struct ZuzadereViviOnlineSessionWorkspaceSnapshot {
    std::string preset_id = "v7-training-live-lockstep";
    std::string migration_source = "v7-backup";
    std::string position = "CF";
    std::string home_tier = "studio";
    int canonical_eur_balance = 2500;
    bool fail_closed_blocked = false;
    std::string session_purpose = "training";
    int reserved_physics_ticks = 180000;
    bool browser_authority_bound = true;
    std::string verification_status = "verified";
    std::string repo_status = "ready";
    int profile_revision = 12;
    bool supersede_active_session = false;
    bool resolved_import_race = false;
    std::string online_mode = "live";
    std::string online_phase = "connecting";
    std::string online_end_reason;
    bool dual_engine_barrier_open = true;
    bool live_route_valid = true;
    int heartbeat_silence_ms = 0;
    int peer_rtt_ms = 28;

    static bool is_valid_preset(std::string_view id);
    static bool is_valid_position(std::string_view position);
    static bool is_valid_home_tier(std::string_view tier);
    static bool is_valid_session_purpose(std::string_view purpose);
    static bool is_valid_verification_status(std::string_view status);
    static bool is_valid_repo_status(std::string_view status);
    static bool is_valid_online_mode(std::string_view mode);
    static bool is_valid_online_phase(std::string_view phase);
    /// One of the end reasons, or the empty text (no end yet).
    static bool is_valid_online_end_reason(std::string_view reason);
    /// The life mode page with the position, the session purpose and the online phase.
    std::string build_football_life_online_session_route() const;

    bool operator==(const ZuzadereViviOnlineSessionWorkspaceSnapshot&) const = default;
};

/// Crowd textures, character texture, goal net and globe lab.
struct CrowdCharNetGlobeWorkspaceSnapshot {
    std::string preset_id = "broadcast-v2-derby-globe";
    std::string crowd_style = "v2";
    bool ad_boards_hd = true;
    std::string club_code{kSampleClubCode};
    int slogan_variant = 0;
    int shirt_number = 10;
    bool dark_ink_on_shirt = false;
    int custom_hair_mask_version = 0;
    std::string goal_architecture = "broadcast-tower";
    std::string net_weave = "square";
    bool damaged_net = false;
    int surviving_triangles = 5536;
    std::string country_key = "TR";
    bool using_photo_texture = true;
    float target_lat_deg = 41.01f;
    float target_lon_deg = 28.98f;
    bool pin_visible = true;

    static bool is_valid_preset(std::string_view id);
    static bool is_valid_crowd_style(std::string_view style);
    static bool is_valid_goal_architecture(std::string_view architecture);
    static bool is_valid_net_weave(std::string_view weave);
    /// The first eight ASCII letters, digits, "_" and "-" of the text, letters upper-cased; "TR" when fewer
    /// than two remain.
    static std::string sanitize_country_key(std::string_view text);
    /// The menu page with the crowd style, the goal architecture and the country key.
    std::string build_crowd_char_net_globe_route() const;

    bool operator==(const CrowdCharNetGlobeWorkspaceSnapshot&) const = default;
};

/// The seven records, as the workspace document holds them.
struct MindTrainingPresentationLabWorkspaces {
    MindManagerTacticalWorkspaceSnapshot mind_manager_tactical;
    TrainingTeamAiFlWorkspaceSnapshot training_team_ai_fl;
    GfxAnimTacticalAudioWorkspaceSnapshot gfx_anim_tactical_audio;
    CareerDevSimStaffWorkspaceSnapshot career_dev_sim_staff;
    SoundStadiumMudPetWorkspaceSnapshot sound_stadium_mud_pet;
    ZuzadereViviOnlineSessionWorkspaceSnapshot zuzadere_vivi_online_session;
    CrowdCharNetGlobeWorkspaceSnapshot crowd_char_net_globe;

    bool operator==(const MindTrainingPresentationLabWorkspaces&) const = default;
};

namespace detail {

/// Stores every one of these groups under its key in the document object, replacing what was there.
void write_mind_training_presentation_groups(nlohmann::json& document, const MindTrainingPresentationLabWorkspaces& records);
/// Applies every one of these groups that is present and an object onto its record; anything else is left alone.
void read_mind_training_presentation_groups(const nlohmann::json& document, MindTrainingPresentationLabWorkspaces& records);

}  // namespace detail
}  // namespace quor::jov
