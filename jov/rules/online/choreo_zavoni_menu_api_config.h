// Settings of the choreography, Zavoni, menu and career API lab: a choreography preview, the Zavoni rig
// library, the main menu and one career REST API exchange. The default member values are the default preset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor::jov {

/// The main menu part of the scenario.
struct MenuOrchestratorConfig {
    std::string scene = "standard";
    std::string tactics_tab = "lineup";
    std::string club_id = "42";
    std::string club_name = "Castelmar";
    std::string draft_id = "match-01";
    bool badge_svg = false;
    bool badge_url = true;
    std::int32_t best_overall = 90;
    std::int32_t best_outfield_overall = 88;
    std::int32_t aux_count = 2;

    friend bool operator==(const MenuOrchestratorConfig&, const MenuOrchestratorConfig&) = default;
};

struct ChoreoZavoniMenuApiConfig {
    std::string preset_id = "choreo-freekick-zavoni-menu-ok";
    std::string choreo_key = "ball_place_freekick";
    std::int32_t choreo_variant_index = -1;  ///< −1: no variant
    std::vector<double> choreo_phase_durations{0.8, 1.2, 0.5};
    double choreo_seek_sec = 1.25;
    double choreo_scrub_normalized = 0.5;
    double choreo_aux_rate = 1.0;
    bool choreo_auto_loop = true;
    bool choreo_bone_mode = false;
    std::string choreo_subject = "player";
    bool choreo_raw_fbx_mode = true;
    std::string zavoni_library_mode = "zavoni";
    std::string zavoni_category = "locomotion";
    std::string zavoni_running_variant = "running-v3";
    std::int32_t zavoni_packed_point_values = 42;
    std::int32_t zavoni_rig_root_count = 1;
    bool zavoni_aux_flag_1 = true;
    bool zavoni_aux_flag_2 = true;
    bool zavoni_mirror = false;
    double zavoni_aux_value_1 = 1.0;
    double zavoni_aux_value_2 = 4.7;
    bool zavoni_celebration_pending = false;
    std::int32_t zavoni_aux_count = 1;
    MenuOrchestratorConfig menu;
    bool career_api_authenticated = true;
    std::int32_t career_api_page = 1;
    std::int32_t career_api_per_page = 25;
    bool career_api_aux_flag = false;
    std::int32_t career_api_http_status = 200;
    std::int32_t career_api_latency_ms = 420;
    std::string career_api_error_reason;
    std::string career_api_severity = "success";
    std::int32_t career_notif_total = 40;
    std::int32_t career_notif_loaded = 25;
    std::int32_t career_notif_aux_count = 3;

    friend bool operator==(const ChoreoZavoniMenuApiConfig&, const ChoreoZavoniMenuApiConfig&) = default;
};

}  // namespace quor::jov
