// Every lab of the game manager whole: the module header of each registered lab (editor/labs/lab_set.h names them
// in bar order), for the files that build every lab: the set's construction, the game manager's bar, the plugins'
// staging commands, the workspace pull (each lab's `group`) and the walks over every module or director. A file
// that reads one lab includes lab_set.h and that lab's module header instead.
#pragma once

#include <cstddef>
#include <type_traits>

#include "editor/labs/ai_v3_decision_audit_lab.h"
#include "editor/labs/anim_tuning_lab.h"
#include "editor/labs/audio_lab.h"
#include "editor/labs/ball_training_lab.h"
#include "editor/labs/broadcast_analytics_lab.h"
#include "editor/labs/calendar_replay_lab.h"
#include "editor/labs/camera_assist_lab.h"
#include "editor/labs/camera_emblem_life_lab.h"
#include "editor/labs/career_dev_sim_staff_lab.h"
#include "editor/labs/career_ops_lab.h"
#include "editor/labs/career_sim_lab.h"
#include "editor/labs/career_tactics_fl_training_lab.h"
#include "editor/labs/character_motion_lab.h"
#include "editor/labs/choreo_lab.h"
#include "editor/labs/choreo_zavoni_menu_api_lab.h"
#include "editor/labs/club_builder_lab.h"
#include "editor/labs/club_catalog_lab.h"
#include "editor/labs/club_economy_lab.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/competition_kit_lab.h"
#include "editor/labs/contract_hair_launch_penalty_lab.h"
#include "editor/labs/crowd_char_lab.h"
#include "editor/labs/crowd_char_net_globe_lab.h"
#include "editor/labs/cup_replay_bridge_choreo_lab.h"
#include "editor/labs/development_budget_lab.h"
#include "editor/labs/devtools_diag_anim_editor_lab.h"
#include "editor/labs/facility_decor_lab.h"
#include "editor/labs/facility_lab.h"
#include "editor/labs/facility_mind_lab.h"
#include "editor/labs/figure_hub_builder_facilities_lab.h"
#include "editor/labs/football_life_lab.h"
#include "editor/labs/football_life_online_session_lab.h"
#include "editor/labs/gamepad_settlement_lab.h"
#include "editor/labs/goal_net_physics_lab.h"
#include "editor/labs/graphics_anim_tactical_audio_lab.h"
#include "editor/labs/live_match_runtime_lab.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/master_host_orchestrator_lab.h"
#include "editor/labs/match_audio_control_palette_lab.h"
#include "editor/labs/match_broadcast_lab.h"
#include "editor/labs/match_handoff_auth_lab.h"
#include "editor/labs/match_labs_lab.h"
#include "editor/labs/match_loop_lab_pause_lab.h"
#include "editor/labs/media_press_lab.h"
#include "editor/labs/milestones_tactics_boot_probe_lab.h"
#include "editor/labs/mind_manager_tactical_lab.h"
#include "editor/labs/model_save_phone_lab.h"
#include "editor/labs/morale_tutorial_clock_lab.h"
#include "editor/labs/online_netcode_lab.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "editor/labs/phone_squads_settings_locker_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "editor/labs/player_skill_set_piece_lab.h"
#include "editor/labs/realism_replay_lab.h"
#include "editor/labs/route_menu_pad_dialogue_lab.h"
#include "editor/labs/set_piece_probe_lab.h"
#include "editor/labs/sound_stadium_mud_pet_lab.h"
#include "editor/labs/stadium_architect_lab.h"
#include "editor/labs/stadium_lab.h"
#include "editor/labs/street_match_lab.h"
#include "editor/labs/tactics_board_lab.h"
#include "editor/labs/tactics_v3_lab.h"
#include "editor/labs/training_teamai_lab.h"
#include "editor/labs/transfer_scout_lab.h"
#include "editor/labs/trophies_finances_friendly_media_lab.h"
#include "editor/labs/v3_flags_lab.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"
#include "editor/labs/workforce_contracts_lab.h"
#include "editor/labs/zavoni_bank_lab.h"
#include "editor/labs/lab_set.h"

namespace quor::editor {

/// Calls `visit.template operator()<Lab>()` for every registered lab, in bar order, each lab whole.
template <class Visit>
constexpr void for_each_lab(Visit&& visit) {
    auto whole = [&]<class Lab>() {
        static_assert(sizeof(Lab) > 0, "a walk over every lab reads each lab whole");
        visit.template operator()<Lab>();
    };
    visit_lab_list(RegisteredLabs{}, whole);
}

/// Whether the lab directs a director of type D.
template <class Lab, class D>
inline constexpr bool kLabDirects = false;
template <LabWithDirector Lab, class D>
inline constexpr bool kLabDirects<Lab, D> = std::is_same_v<typename Lab::Director, D>;

/// How many labs of the list direct a director of type D.
template <class D, class List>
inline constexpr std::size_t kLabsDirecting = 0;
template <class D, class... Labs>
inline constexpr std::size_t kLabsDirecting<D, LabList<Labs...>> =
    ((kLabDirects<Labs, D> ? std::size_t{1} : std::size_t{0}) + ... + std::size_t{0});

/// Whether D is a registered director: one registered lab directs it.
template <class D>
inline constexpr bool kIsRegisteredDirector = kLabsDirecting<D, RegisteredLabs> == 1;

/// Number of registered directors (the labs that direct one).
inline constexpr std::size_t kRegisteredDirectorCount = [] {
    std::size_t count = 0;
    for_each_lab([&]<class Lab>() { count += LabWithDirector<Lab> ? 1 : 0; });
    return count;
}();

/// Calls f(module) for every module of the set, in bar order.
template <class F>
void LabSet::for_each(F&& f) {
    for_each_lab([&]<class Lab>() { f(get<Lab>()); });
}
template <class F>
void LabSet::for_each(F&& f) const {
    for_each_lab([&]<class Lab>() { f(get<Lab>()); });
}

/// Calls f(director) for every registered director, in bar order (the registry's order).
template <class F>
void LabSet::for_each_director(F&& f) {
    for_each([&]<class M>(M& module) {
        if constexpr (LabWithDirector<M>) f(module.director);
    });
}
template <class F>
void LabSet::for_each_director(F&& f) const {
    for_each([&]<class M>(const M& module) {
        if constexpr (LabWithDirector<M>) f(module.director);
    });
}

}  // namespace quor::editor
