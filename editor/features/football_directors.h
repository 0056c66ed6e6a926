// The football rule-model directors the studio holds, each default constructed (a lab director applies its first
// preset): the registered labs' directors as one list, and the shared ones by name.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "editor/features/lab_modules.h"
#include "engine/world/stadium_architect.h"
#include "jov/motion/character_motion_director.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"
#include "jov/rules/match_ai/lockstep_netcode.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/rules/match_ai/online_tactical_pause.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "jov/rules/match_ai/training_teamai_director.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/pad_trace_realism_director.h"
#include "jov/rules/match_physics/player_motor_director.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"
#include "jov/rules/presentation/camera_emblem_life_director.h"
#include "jov/rules/presentation/match_audio_control_palette_director.h"
#include "jov/rules/presentation/match_broadcast_director.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"
#include "jov/rules/tactics/coach_coverage_director.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/morale_tutorial_director.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/rules/tactics/player_skill_director.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/rules/career/competition.h"
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/career/career_calendar.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/rules/career/career_match_sim.h"
#include "jov/rules/career/player_development.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/club_builder.h"
#include "jov/rules/club/club_media.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/club/facility_mind_director.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/rules/club/transfer_scouting.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/online/gamepad_settlement_director.h"
#include "jov/rules/online/master_host_orchestrator_director.h"
#include "jov/rules/online/match_handoff_auth_director.h"
#include "jov/rules/online/model_save_phone_director.h"

namespace quor::editor {

/// The directors a list of labs directs, in its order, as one tuple type.
template <class Lab>
struct LabDirectorOf {
    using type = std::tuple<>;
};
template <LabWithDirector Lab>
struct LabDirectorOf<Lab> {
    using type = std::tuple<typename Lab::Director>;
};
template <class List>
struct LabDirectors;
template <class... Labs>
struct LabDirectors<LabList<Labs...>> {
    using type = decltype(std::tuple_cat(std::declval<typename LabDirectorOf<Labs>::type>()...));
};

/// Every rule-model director of the studio, by value: the registered ones as one list, the shared ones by name.
struct FootballDirectors {
    /// The directors the registered labs direct, one per lab that has one, in bar order (the registry's order),
    /// reached by type through get<T>().
    LabDirectors<RegisteredLabs>::type registered;

    // The shared state no registry row names: read and written by several labs.
    quor::jov::LockstepNetcodeSimulator lockstep_netcode_simulator;
    quor::jov::OnlineTacticalPauseDirector online_tactical_pause_director;
    quor::StadiumArchitectDirector stadium_architect_director;
    quor::jov::TacticalPlanV3Director tactical_plan_v3_director;
    quor::jov::ClubBuilderDirector club_builder_director;
    quor::jov::ClubMediaPressDirector club_media_press_director;
    /// The studio competition (league, knockout cup or nations cup) the tournaments lab rebuilds and plays.
    quor::jov::CompetitionDirector competition_director;

    // The career division season, calendar, squad development and story, the club's hired staff (the one staff the
    // club economy lab hires into, the career labs read bonuses from and the stadium architect's maintenance asks
    // for its groundskeepers) and the transfer market's budget, squad and shortlist, shared by the career labs.
    quor::jov::CareerMatchSimDirector career_match_sim;
    quor::jov::CareerCalendarDirector career_calendar;
    quor::jov::PlayerDevelopmentDirector player_development;
    quor::jov::StoryCampaignDirector story_campaign;
    quor::jov::ClubManagementDirector club_management;
    quor::jov::TransferScoutDirector transfer_scout;

    /// The registered director of type T (each type once in the list).
    template <class T>
    T& get();
    template <class T>
    const T& get() const;
    /// Calls f(director) for every registered director, in registry order.
    template <class F>
    void for_each_registered(F&& f);
};

/// Whether T is one of the registered directors (held in the list, reached by get<T>()).
template <class T, class List>
inline constexpr bool kInDirectorList = false;
template <class T, class... Ts>
inline constexpr bool kInDirectorList<T, std::tuple<Ts...>> = (std::is_same_v<T, Ts> || ...);
template <class T>
inline constexpr bool kIsRegisteredDirector = kInDirectorList<T, decltype(FootballDirectors::registered)>;

/// Number of registered directors the studio holds.
inline constexpr std::size_t kRegisteredDirectorCount = std::tuple_size_v<decltype(FootballDirectors::registered)>;

template <class T>
T& FootballDirectors::get() {
    return std::get<T>(registered);
}

template <class T>
const T& FootballDirectors::get() const {
    return std::get<T>(registered);
}

template <class F>
void FootballDirectors::for_each_registered(F&& f) {
    std::apply([&](auto&... director) { (f(director), ...); }, registered);
}

}  // namespace quor::editor
