// Every lab of the game manager once, in bar order (`RegisteredLabs`), and the set of them the studio holds
// (`LabSet`): the modules by value, each lab with its director. The game manager's bar, the plugins' staging
// commands, the workspace pull (each lab's `group`) and the studio's registered directors all follow from the one
// list. A new lab is its module header, its include and its line here, and its page.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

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
#include "editor/labs/lab_module.h"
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

namespace quor::editor {

/// Every lab once, in bar order.
using RegisteredLabs = LabList<
    labs::V3FlagsModule,
    labs::ClubCatalogModule,
    labs::TacticsBoardModule,
    labs::ZavoniBankModule,
    labs::StadiumModule,
    labs::ChoreoModule,
    labs::CrowdCharModule,
    labs::AudioModule,
    labs::CameraAssistModule,
    labs::BallTrainingModule,
    labs::CompetitionKitModule,
    labs::FacilityModule,
    labs::FootballLifeModule,
    labs::ClubEconomyModule,
    labs::BroadcastAnalyticsModule,
    labs::OnlineNetcodeModule,
    labs::TransferScoutModule,
    labs::StadiumArchitectModule,
    labs::MediaPressModule,
    labs::DevelopmentBudgetModule,
    labs::CareerSimModule,
    labs::CalendarReplayModule,
    labs::ClubBuilderModule,
    labs::TacticsV3Module,
    labs::ManagerDisciplineModule,
    labs::AnimTuningModule,
    labs::SetPieceProbeModule,
    labs::PlayStyleAdapterModule,
    labs::MatchLabsModule,
    labs::StreetMatchModule,
    labs::CharacterMotionModule,
    labs::MoraleTutorialClockModule,
    labs::CoachCoverageModule,
    labs::RealismReplayModule,
    labs::PlayerSkillSetPieceModule,
    labs::GoalNetPhysicsModule,
    labs::MatchAudioControlPaletteModule,
    labs::CameraEmblemLifeModule,
    labs::GamepadSettlementModule,
    labs::ModelSavePhoneModule,
    labs::PlayerMotorPerfModule,
    labs::FacilityMindModule,
    labs::FacilityDecorModule,
    labs::MatchBroadcastModule,
    labs::CareerOpsModule,
    labs::PadTraceRealismModule,
    labs::MatchHandoffAuthModule,
    labs::WorkforceContractsModule,
    labs::AiV3DecisionAuditModule,
    labs::WasmFfiGpfTelemetryModule,
    labs::MindManagerTacticalModule,
    labs::TrainingTeamaiModule,
    labs::GraphicsAnimTacticalAudioModule,
    labs::CareerDevSimStaffModule,
    labs::SoundStadiumMudPetModule,
    labs::FootballLifeOnlineSessionModule,
    labs::CrowdCharNetGlobeModule,
    labs::RouteMenuPadDialogueModule,
    labs::LiveMatchRuntimeModule,
    labs::MatchLoopLabPauseModule,
    labs::DevtoolsDiagAnimEditorModule,
    labs::MasterHostOrchestratorModule,
    labs::CareerTacticsFlTrainingModule,
    labs::ChoreoZavoniMenuApiModule,
    labs::FigureHubBuilderFacilitiesModule,
    labs::MilestonesTacticsBootProbeModule,
    labs::PhoneSquadsSettingsLockerModule,
    labs::ContractHairLaunchPenaltyModule,
    labs::TrophiesFinancesFriendlyMediaModule,
    labs::CupReplayBridgeChoreoModule>;

/// Calls `visit.template operator()<Lab>()` for every registered lab, in bar order.
template <class Visit>
constexpr void for_each_lab(Visit&& visit) {
    visit_lab_list(RegisteredLabs{}, visit);
}

/// Number of registered labs.
inline constexpr std::size_t kLabCount = [] {
    std::size_t count = 0;
    for_each_lab([&]<class>() { ++count; });
    return count;
}();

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

/// The first lab of the list that directs D (void when none does).
template <class D, class List>
struct LabDirecting {
    using type = void;
};
template <class D, class Lab, class... Labs>
struct LabDirecting<D, LabList<Lab, Labs...>> {
    using type = std::conditional_t<kLabDirects<Lab, D>, Lab, typename LabDirecting<D, LabList<Labs...>>::type>;
};

/// One module of a set, by value.
template <class M>
struct LabSlot {
    M module;
};

/// The modules of a list of labs, each in its own slot. A flat set of slots rather than a tuple: a tuple of every lab
/// instantiates its constraints and its nested bases once per lab, on every file that holds the set.
template <class List>
struct LabSlots;
template <class... Labs>
struct LabSlots<LabList<Labs...>> : LabSlot<Labs>... {
    /// Calls f(module) for every module, in the list's order.
    template <class F>
    void each(F& f) {
        (f(static_cast<LabSlot<Labs>&>(*this).module), ...);
    }
    template <class F>
    void each(F& f) const {
        (f(static_cast<const LabSlot<Labs>&>(*this).module), ...);
    }
};

/// The registered labs, each module by value in bar order, built once with the studio (a lab director applies its
/// first preset). A module is reached by type, a registered director by its type through the one lab that directs
/// it.
class LabSet {
public:
    /// Built and ended in the labs' library: every module's construction and destruction is compiled there once,
    /// not in each file that holds the set.
    LabSet();
    ~LabSet();
    LabSet(const LabSet&) = delete;
    LabSet& operator=(const LabSet&) = delete;

    /// The module of type M (each registered lab once).
    template <class M>
    M& get() {
        return static_cast<LabSlot<M>&>(modules_).module;
    }
    template <class M>
    const M& get() const {
        return static_cast<const LabSlot<M>&>(modules_).module;
    }

    /// The director of type D, held by the one registered lab that directs it; for any other D (a shared director,
    /// one no lab or two labs direct) the call does not compile.
    template <class D>
        requires kIsRegisteredDirector<D>
    D& director() {
        return get<typename LabDirecting<D, RegisteredLabs>::type>().director;
    }
    template <class D>
        requires kIsRegisteredDirector<D>
    const D& director() const {
        return get<typename LabDirecting<D, RegisteredLabs>::type>().director;
    }

    /// Calls f(module) for every module, in bar order.
    template <class F>
    void for_each(F&& f) {
        modules_.each(f);
    }
    template <class F>
    void for_each(F&& f) const {
        modules_.each(f);
    }

    /// Calls f(director) for every registered director, in bar order (the registry's order).
    template <class F>
    void for_each_director(F&& f) {
        for_each([&]<class M>(M& module) {
            if constexpr (LabWithDirector<M>) f(module.director);
        });
    }
    template <class F>
    void for_each_director(F&& f) const {
        for_each([&]<class M>(const M& module) {
            if constexpr (LabWithDirector<M>) f(module.director);
        });
    }

private:
    LabSlots<RegisteredLabs> modules_;
};

}  // namespace quor::editor
