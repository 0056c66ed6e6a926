// The football rule-model directors the studio holds, each default constructed (a lab director applies its first
// preset) and named after its type.
#pragma once

#include <cstddef>
#include <tuple>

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

/// Every rule-model director of the studio, by value.
struct FootballDirectors {
    quor::jov::AiV3TacticalDecisionAuditDirector ai_v3_tactical_decision_audit_director;
    quor::jov::CameraGeometryEmblemLifeDirector camera_geometry_emblem_life_director;
    quor::jov::CharacterMotionMorphDirector character_motion_morph_director;
    quor::jov::CoachCoverageExplainDirector coach_coverage_explain_director;
    quor::jov::CrowdCharNetGlobeDirector crowd_char_net_globe_director;
    quor::jov::DevtoolsDiagAnimEditorDirector devtools_diag_anim_editor_director;
    quor::jov::GoalNetPhysicsAtmosphereDirector goal_net_physics_atmosphere_director;
    quor::jov::GraphicsAnimTacticalAudioDirector graphics_anim_tactical_audio_director;
    quor::jov::LockstepNetcodeSimulator lockstep_netcode_simulator;
    quor::jov::MatchAudioControlPaletteDirector match_audio_control_palette_director;
    quor::jov::MatchBroadcastOffsideTurfDirector match_broadcast_offside_turf_director;
    quor::jov::MatchLabsDiagnosticsDirector match_labs_diagnostics_director;
    quor::jov::MatchManagerDisciplineDirector match_manager_discipline_director;
    quor::jov::MatchRealismReplayHapticsDirector match_realism_replay_haptics_director;
    quor::jov::MindManagerTacticalAdapterDirector mind_manager_tactical_adapter_director;
    quor::jov::MoraleTutorialClockDirector morale_tutorial_clock_director;
    quor::jov::OnlineTacticalPauseDirector online_tactical_pause_director;
    quor::jov::PadTraceRealismAuthorityDirector pad_trace_realism_authority_director;
    quor::jov::PlayerMotorBallPerfDirector player_motor_ball_perf_director;
    quor::jov::PlayerPlayStyleAdapterDirector player_play_style_adapter_director;
    quor::jov::PlayerSkillSetPieceDirector player_skill_set_piece_director;
    quor::jov::SetPieceKickProbeDirector set_piece_kick_probe_director;
    quor::jov::SkeletalAnimTuningDirector skeletal_anim_tuning_director;
    quor::jov::SoundStadiumMudPetDirector sound_stadium_mud_pet_director;
    quor::StadiumArchitectDirector stadium_architect_director;
    quor::jov::StreetMatchSurfaceDirector street_match_surface_director;
    quor::jov::TacticalPlanV3Director tactical_plan_v3_director;
    quor::jov::TrainingTeamAiFlReplayDirector training_team_ai_fl_replay_director;
    quor::jov::WasmFfiGpfTelemetryDirector wasm_ffi_gpf_telemetry_director;
    // Lab directors of the club, career, match-flow and online labs, staged by the arena builder.
    quor::jov::CareerDevSimStaffDirector career_dev_sim_staff_director;
    quor::jov::CareerOpsStaffTicketSessionDirector career_ops_staff_ticket_session_director;
    quor::jov::ClubBuilderDirector club_builder_director;
    quor::jov::ClubMediaPressDirector club_media_press_director;
    quor::jov::CareerTacticsFlTrainingDirector career_tactics_fl_training_director;
    /// The studio competition (league, knockout cup or nations cup) the tournaments lab rebuilds and plays.
    quor::jov::CompetitionDirector competition_director;
    quor::jov::ChoreoZavoniMenuApiDirector choreo_zavoni_menu_api_director;
    quor::jov::ContractHairLaunchPenaltyDirector contract_hair_launch_penalty_director;
    quor::jov::CupReplayBridgeChoreoDirector cup_replay_bridge_choreo_director;
    quor::jov::FacilityDecorLineupGuardDirector facility_decor_lineup_guard_director;
    quor::jov::FacilityMindBusinessFocusDirector facility_mind_business_focus_director;
    quor::jov::FigureHubBuilderFacilitiesDirector figure_hub_builder_facilities_director;
    quor::jov::GamepadFriendlySettlementDirector gamepad_friendly_settlement_director;
    quor::jov::LiveMatchRuntimeDirector live_match_runtime_director;
    quor::jov::MasterHostOrchestratorDirector master_host_orchestrator_director;
    quor::jov::MatchLoopLabPauseDirector match_loop_lab_pause_director;
    quor::jov::MatchResultHandoffGenAuthDirector match_result_handoff_gen_auth_director;
    quor::jov::MilestonesTacticsBootProbeDirector milestones_tactics_boot_probe_director;
    quor::jov::ModelViewerSavePhoneDirector model_viewer_save_phone_director;
    quor::jov::PhoneSquadsSettingsLockerDirector phone_squads_settings_locker_director;
    quor::jov::RouteMenuPadDialogueDirector route_menu_pad_dialogue_director;
    quor::jov::TrophiesFinancesFriendlyMediaDirector trophies_finances_friendly_media_director;
    quor::jov::WorkforceContractsProcgenDirector workforce_contracts_procgen_director;
    quor::jov::ZuzadereViviStorageOnlineSessionDirector zuzadere_vivi_storage_online_session_director;

    // The career division season, calendar, squad development and story, the club's hired staff (the one staff the
    // club economy lab hires into, the career labs read bonuses from and the stadium architect's maintenance asks
    // for its groundskeepers) and the transfer market's budget, squad and shortlist, shared by the career labs.
    quor::jov::CareerMatchSimDirector career_match_sim;
    quor::jov::CareerCalendarDirector career_calendar;
    quor::jov::PlayerDevelopmentDirector player_development;
    quor::jov::StoryCampaignDirector story_campaign;
    quor::jov::ClubManagementDirector club_management;
    quor::jov::TransferScoutDirector transfer_scout;

    /// The registered director of type T (one member per registered director type).
    template <class T>
    T& get();
    template <class T>
    const T& get() const;
    /// Calls f(director) for every registered director, in registry order.
    template <class F>
    void for_each_registered(F&& f);
};

/// The registered directors as one list, in the registry's order: the members the studio reaches by type.
inline constexpr auto kRegisteredDirectors = std::make_tuple(
    &FootballDirectors::match_manager_discipline_director, &FootballDirectors::skeletal_anim_tuning_director,
    &FootballDirectors::set_piece_kick_probe_director, &FootballDirectors::player_play_style_adapter_director,
    &FootballDirectors::match_labs_diagnostics_director, &FootballDirectors::street_match_surface_director,
    &FootballDirectors::character_motion_morph_director, &FootballDirectors::morale_tutorial_clock_director,
    &FootballDirectors::coach_coverage_explain_director, &FootballDirectors::match_realism_replay_haptics_director,
    &FootballDirectors::player_skill_set_piece_director, &FootballDirectors::goal_net_physics_atmosphere_director,
    &FootballDirectors::match_audio_control_palette_director, &FootballDirectors::camera_geometry_emblem_life_director,
    &FootballDirectors::gamepad_friendly_settlement_director, &FootballDirectors::model_viewer_save_phone_director,
    &FootballDirectors::player_motor_ball_perf_director, &FootballDirectors::facility_mind_business_focus_director,
    &FootballDirectors::facility_decor_lineup_guard_director, &FootballDirectors::match_broadcast_offside_turf_director,
    &FootballDirectors::career_ops_staff_ticket_session_director, &FootballDirectors::pad_trace_realism_authority_director,
    &FootballDirectors::match_result_handoff_gen_auth_director, &FootballDirectors::workforce_contracts_procgen_director,
    &FootballDirectors::ai_v3_tactical_decision_audit_director, &FootballDirectors::wasm_ffi_gpf_telemetry_director,
    &FootballDirectors::mind_manager_tactical_adapter_director, &FootballDirectors::training_team_ai_fl_replay_director,
    &FootballDirectors::graphics_anim_tactical_audio_director, &FootballDirectors::career_dev_sim_staff_director,
    &FootballDirectors::sound_stadium_mud_pet_director, &FootballDirectors::zuzadere_vivi_storage_online_session_director,
    &FootballDirectors::crowd_char_net_globe_director, &FootballDirectors::route_menu_pad_dialogue_director,
    &FootballDirectors::live_match_runtime_director, &FootballDirectors::match_loop_lab_pause_director,
    &FootballDirectors::devtools_diag_anim_editor_director, &FootballDirectors::master_host_orchestrator_director,
    &FootballDirectors::career_tactics_fl_training_director, &FootballDirectors::choreo_zavoni_menu_api_director,
    &FootballDirectors::figure_hub_builder_facilities_director, &FootballDirectors::milestones_tactics_boot_probe_director,
    &FootballDirectors::phone_squads_settings_locker_director, &FootballDirectors::contract_hair_launch_penalty_director,
    &FootballDirectors::trophies_finances_friendly_media_director, &FootballDirectors::cup_replay_bridge_choreo_director);

/// Number of registered directors the studio holds.
inline constexpr std::size_t kRegisteredDirectorCount = std::tuple_size_v<decltype(kRegisteredDirectors)>;

template <class T>
T& FootballDirectors::get() {
    return this->*std::get<T FootballDirectors::*>(kRegisteredDirectors);
}

template <class T>
const T& FootballDirectors::get() const {
    return this->*std::get<T FootballDirectors::*>(kRegisteredDirectors);
}

template <class F>
void FootballDirectors::for_each_registered(F&& f) {
    std::apply([&](auto... member) { (f(this->*member), ...); }, kRegisteredDirectors);
}

}  // namespace quor::editor
