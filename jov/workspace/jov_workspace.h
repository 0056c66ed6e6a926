// The football workspace document: the one JSON document of football settings that the studio and the
// running web game share ("DUDUDER_IZIVOVEZO_V1").
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/lab/ball_physics.h"
#include "jov/lab/lab_referee.h"
#include "jov/lab/lab_squads.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/motion/anim_tuning_record.h"
#include "jov/motion/character_motion_record.h"
#include "jov/rules/career/calendar_replay_record.h"
#include "jov/rules/career_labs/career_dev_sim_staff_config.h"
#include "jov/rules/career_labs/career_tactics_fl_training_config.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_config.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_config.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_config.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_config.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_config.h"
#include "jov/rules/career_labs/workforce_contracts_config.h"
#include "jov/rules/club/career_ops_config.h"
#include "jov/rules/club/club_builder_record.h"
#include "jov/rules/club/facility_decor_config.h"
#include "jov/rules/club/facility_mind_config.h"
#include "jov/rules/club/media_press_record.h"
#include "jov/rules/club/stadium_architect_record.h"
#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_config.h"
#include "jov/rules/match_ai/match_labs_record.h"
#include "jov/rules/match_ai/mind_manager_tactical_config.h"
#include "jov/rules/match_ai/set_piece_probe_record.h"
#include "jov/rules/match_ai/street_match_config.h"
#include "jov/rules/match_ai/training_teamai_config.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_config.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_config.h"
#include "jov/rules/match_flow/live_match_runtime_config.h"
#include "jov/rules/match_flow/match_loop_lab_pause_config.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_config.h"
#include "jov/rules/match_physics/goal_net_physics_config.h"
#include "jov/rules/match_physics/pad_trace_realism_config.h"
#include "jov/rules/match_physics/player_motor_perf_record.h"
#include "jov/rules/match_physics/realism_replay_record.h"
#include "jov/rules/online/choreo_zavoni_menu_api_config.h"
#include "jov/rules/online/football_life_online_session_config.h"
#include "jov/rules/online/gamepad_settlement_config.h"
#include "jov/rules/online/master_host_orchestrator_config.h"
#include "jov/rules/online/match_handoff_auth_config.h"
#include "jov/rules/online/model_save_phone_config.h"
#include "jov/rules/presentation/camera_emblem_life_config.h"
#include "jov/rules/presentation/match_audio_control_palette_config.h"
#include "jov/rules/presentation/match_broadcast_config.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_config.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_config.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_config.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_config.h"
#include "jov/rules/tactics/coach_coverage_config.h"
#include "jov/rules/tactics/manager_discipline_record.h"
#include "jov/rules/tactics/morale_tutorial_clock_config.h"
#include "jov/rules/tactics/play_style_adapter_record.h"
#include "jov/rules/tactics/player_skill_set_piece_config.h"
#include "jov/rules/tactics/tactics_v3_record.h"
#include "jov/workspace/audio_replay_snapshots.h"
#include "jov/workspace/broadcast_telemetry_snapshots.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/gameplay_training_snapshots.h"
#include "jov/workspace/graphics_profile_snapshot.h"
#include "jov/workspace/match_tuning_snapshots.h"
#include "jov/workspace/set_piece_lineup_snapshots.h"
#include "jov/workspace/shootout_momentum_snapshots.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"
#include "jov/workspace/studio_club_snapshots.h"
#include "jov/workspace/venue_stadium_snapshots.h"
#include "jov/workspace_groups/broadcast_analytics_snapshot.h"
#include "jov/workspace_groups/career_sim_record.h"
#include "jov/workspace_groups/club_economy_record.h"
#include "jov/workspace_groups/competition_kit_record.h"
#include "jov/workspace_groups/development_budget_record.h"
#include "jov/workspace_groups/facility_record.h"
#include "jov/workspace_groups/football_life_record.h"
#include "jov/workspace_groups/online_netcode_snapshot.h"
#include "jov/workspace_groups/transfer_scout_record.h"

namespace quor::jov {

/// Format tag of the document.
inline constexpr std::string_view kJovWorkspaceFormat = "DUDUDER_IZIVOVEZO_V1";

/// The header, the groups and their records, all by value. A new document holds every default and reads
/// nothing from disk. Each group's record is one member; the document's table of groups (its parts, jov_workspace_groups_*.cpp)
/// names each member beside its group's entry, which a lab's group names in its lab's field header.
class JovProjectWorkspace {
public:
    /// A fresh document's records: each group's defaults, but for the groups that have always started from other
    /// values than their record's own (set in the constructor, each with why).
    JovProjectWorkspace();
    /// Copied, moved, ended and compared member by member, compiled once in the document's library (every record's
    /// members are much code) rather than in each file that copies or compares a document.
    JovProjectWorkspace(const JovProjectWorkspace&);
    JovProjectWorkspace(JovProjectWorkspace&&) noexcept;
    JovProjectWorkspace& operator=(const JovProjectWorkspace&);
    JovProjectWorkspace& operator=(JovProjectWorkspace&&) noexcept;
    ~JovProjectWorkspace();

    std::string project_name = "JOV 2027 Live Workspace";  ///< at most 80 bytes when read
    std::string source_app = "QuorGameStudio";            ///< at most 40 bytes when read
    std::uint32_t revision = 1;  ///< the studio's push counter; 0 reads as 1, above 4294967295 as 4294967295

    BallPhysicsConfig ball;
    AiDecisionWeights ai;
    RefereeConfig referee;
    DribblingTuningSnapshot dribbling;
    TacticsV3Snapshot tactics_v3;
    StudioBridgeSnapshot studio_bridge;
    ClubOverrideSnapshot club_override;
    AnimationBankSnapshot animation_bank;
    BroadcastAtmosphereSnapshot broadcast_atmosphere;
    MatchTelemetrySnapshot match_telemetry;
    SetPieceScenarioSnapshot set_piece_scenario;
    SquadLineupSnapshot squad_lineup;
    AudioMixSnapshot audio_mix;
    ReplayMomentSnapshot replay_moment;
    PenaltyShootoutSnapshot penalty_shootout;
    MatchMomentumSnapshot match_momentum;
    GraphicsProfileSnapshot graphics_profile;
    VenueMatchPresetSnapshot venue_preset;
    V3FlagOverridesSnapshot v3_flags;  ///< at most 128 overrides and 24 names per side when read
    StadiumEnvironmentSnapshot stadium_environment;
    ChoreographyWorkspaceSnapshot choreography;
    CrowdTifoSnapshot crowd_tifo;
    CharacterAppearanceSnapshot character_studio;
    StudioAudioProfileSnapshot studio_audio;
    CameraRigWorkspaceSnapshot camera_rig;
    GameplayControlSnapshot gameplay_control;
    BallTrainingWorkspaceSnapshot ball_training;

    // The labs' groups: a lab's own record, its director's config, or a config with what the lab shows beside it.
    CompetitionKitWorkspaceSnapshot competition_kit;
    FacilityCampusWorkspaceSnapshot facility_campus;
    ZuzadereViviWorkspaceSnapshot football_life;
    ClubEconomyWorkspaceSnapshot club_economy;
    BroadcastAnalyticsWorkspaceSnapshot broadcast_analytics;
    OnlineNetcodeWorkspaceSnapshot online_netcode;
    TransferScoutWorkspaceSnapshot transfer_scout;
    StadiumArchitectRecord stadium_architect;  ///< the stadium architect's build and the lab's own screen
    MediaPressRecord media_press;  ///< the media director's values and the lab's own choices
    PlayerDevelopmentWorkspaceSnapshot player_development;
    CareerSimWorkspaceSnapshot career_sim;
    CalendarReplayRecord calendar_replay;  ///< the career calendar's day, the studio replay's angle and speed
    ClubBuilderRecord club_builder;
    TacticsV3Record tactics_plan_v3;
    ManagerDisciplineRecord manager_discipline;
    AnimTuningRecord anim_tuning;
    SetPieceProbeRecord set_piece_probe;
    PlayStyleAdapterRecord play_style_adapter;
    MatchLabsRecord match_labs;
    StreetMatchConfigState street_match;  ///< the street match director's config
    CharacterMotionMorphRecord character_motion_morph;

    MoraleTutorialClockConfig morale_tutorial_clock;
    CoachCoverageGroupRecord coach_coverage;
    RealismReplayRecord realism_replay;
    PlayerSkillSetPieceGroupRecord player_skill_set_piece;
    GoalNetPhysicsGroupRecord goal_net_physics;  ///< the goal-net director's config and what it shows
    AudioControlPaletteGroupRecord audio_control_palette;
    CameraEmblemLifeGroupRecord camera_emblem_life;
    GamepadSettlementGroupRecord gamepad_friendly_settlement;
    ModelViewerSavePhoneConfig model_save_phone;
    PlayerMotorPerfRecord player_motor_perf;
    FacilityMindFocusGroupRecord facility_mind_focus;
    FacilityDecorGroupRecord facility_decor_lineup;
    MatchBroadcastGroupRecord match_broadcast_offside;
    ConfigAndShown<CareerOpsStaffTicketSessionConfig, CareerOpsShown> career_ops_staff_ticket;
    ConfigAndShown<PadTraceRealismAuthorityConfig, PadTraceShown> pad_trace_realism;
    ConfigAndShown<MatchHandoffAuthDirectorConfig, MatchHandoffAuthShown> match_handoff_auth;
    WorkforceContractsConfig workforce_contracts;
    AiV3DecisionAuditGroupRecord ai_v3_decision_audit;
    ConfigAndShown<WasmFfiGpfTelemetryConfig, WasmFfiGpfShown> wasm_ffi_gpf;

    // The mind lab's group holds its config's settings and, beside them, the results the lab computed.
    ConfigAndShown<MindManagerTacticalAdapterConfig, MindManagerTacticalResults> mind_manager_tactical;
    ConfigAndShown<TrainingTeamAiFlConfig, TrainingTeamAiFlResults> training_team_ai_fl;
    ConfigAndShown<GfxAnimTacticalAudioConfig, GfxAnimTacticalAudioResults> gfx_anim_tactical_audio;
    ConfigAndShown<CareerDevSimStaffConfig, CareerDevSimStaffResults> career_dev_sim_staff;
    ConfigAndShown<SoundStadiumMudPetConfig, SoundStadiumMudPetResults> sound_stadium_mud_pet;
    ConfigAndShown<ZuzadereViviStorageOnlineSessionConfig, ZuzadereViviOnlineSessionResults> zuzadere_vivi_online_session;
    ConfigAndShown<CrowdCharNetGlobeConfig, CrowdCharNetGlobeResults> crowd_char_net_globe;

    /// The route, menu, pad and dialogue lab's config and what it shows beside it, read and written by their rows.
    RouteMenuPadDialogueGroupRecord route_menu_pad_dialogue;
    // The live match runtime record is its director's config, read and written through the config's rows.
    LiveMatchRuntimeConfig live_match_runtime;
    MatchLoopLabPauseConfig match_loop_lab_pause;
    DevtoolsDiagAnimEditorConfig devtools_diag_anim_editor;
    MasterHostOrchestratorConfig master_host_orchestrator;  ///< its director's config, read and written by its rows
    /// The career tactics lab's config and the up-front share it shows beside it, read and written by their rows.
    CareerTacticsFlTrainingGroupRecord career_tactics_fl_training;

    ChoreoZavoniMenuApiConfig choreo_zavoni_menu_api;
    FigureHubBuilderFacilitiesConfig figure_hub_builder_facilities;
    MilestonesTacticsBootProbeConfig milestones_tactics_boot_probe;
    PhoneSquadsSettingsLockerConfig phone_squads_settings_locker;
    ContractHairLaunchPenaltyConfig contract_hair_launch_penalty;
    TrophiesFinancesFriendlyMediaConfig trophies_finances_friendly_media;
    CupReplayBridgeChoreoConfig cup_replay_bridge_choreo;

    /// The document's text: sorted keys at every level, two-space indentation, 32-bit floats widened to
    /// double (a non-finite one written as its field's lower bound), no final line break. Groups whose
    /// records this build does not hold yet are written as empty objects.
    std::string to_json_pretty() const;

    /// Reads a document's text over the current values: false, with nothing changed, for text that is not
    /// one JSON object or whose "format" is not exactly the tag; otherwise true, each group and field
    /// taken only when present with an accepted kind (held to its range), everything else kept.
    bool apply_json(std::string_view text);

    /// The studio's pull: every group takes the loaded document's by its group's pull rule (the document's record,
    /// but a line-up without starters and a momentum without samples, which leave this one's); the header stays.
    void take_groups(const JovProjectWorkspace& document);

    bool operator==(const JovProjectWorkspace&) const;
};

namespace detail {

/// Stores every group of the workspace under its key in the document object, replacing what was there.
void write_workspace_groups(nlohmann::json& document, const JovProjectWorkspace& workspace);
/// Applies every group that is present and an object onto its record; anything else is left alone.
void read_workspace_groups(const nlohmann::json& document, JovProjectWorkspace& workspace);

}  // namespace detail
}  // namespace quor::jov
