// Every lab of the game manager by name, in bar order (`RegisteredLabs`), and the set of them the studio holds
// (`LabSet`), light: a module is reached by its type and a registered director by its type, each through the one
// lab's module header the caller reads, never through all of them. The modules are held whole only where every lab
// is built (editor/labs/registered_labs.h: the set's construction and the walks over every lab). A new lab is its
// module header, its name here and its include there, and its page.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "editor/labs/lab_module.h"

namespace quor::editor {

namespace labs {
struct V3FlagsModule;
struct ClubCatalogModule;
struct TacticsBoardModule;
struct ZavoniBankModule;
struct StadiumModule;
struct ChoreoModule;
struct CrowdCharModule;
struct AudioModule;
struct CameraAssistModule;
struct BallTrainingModule;
struct CompetitionKitModule;
struct FacilityModule;
struct FootballLifeModule;
struct ClubEconomyModule;
struct BroadcastAnalyticsModule;
struct OnlineNetcodeModule;
struct TransferScoutModule;
struct StadiumArchitectModule;
struct MediaPressModule;
struct DevelopmentBudgetModule;
struct CareerSimModule;
struct CalendarReplayModule;
struct ClubBuilderModule;
struct TacticsV3Module;
struct ManagerDisciplineModule;
struct AnimTuningModule;
struct SetPieceProbeModule;
struct PlayStyleAdapterModule;
struct MatchLabsModule;
struct StreetMatchModule;
struct CharacterMotionModule;
struct MoraleTutorialClockModule;
struct CoachCoverageModule;
struct RealismReplayModule;
struct PlayerSkillSetPieceModule;
struct GoalNetPhysicsModule;
struct MatchAudioControlPaletteModule;
struct CameraEmblemLifeModule;
struct GamepadSettlementModule;
struct ModelSavePhoneModule;
struct PlayerMotorPerfModule;
struct FacilityMindModule;
struct FacilityDecorModule;
struct MatchBroadcastModule;
struct CareerOpsModule;
struct PadTraceRealismModule;
struct MatchHandoffAuthModule;
struct WorkforceContractsModule;
struct AiV3DecisionAuditModule;
struct WasmFfiGpfTelemetryModule;
struct MindManagerTacticalModule;
struct TrainingTeamaiModule;
struct GraphicsAnimTacticalAudioModule;
struct CareerDevSimStaffModule;
struct SoundStadiumMudPetModule;
struct FootballLifeOnlineSessionModule;
struct CrowdCharNetGlobeModule;
struct RouteMenuPadDialogueModule;
struct LiveMatchRuntimeModule;
struct MatchLoopLabPauseModule;
struct DevtoolsDiagAnimEditorModule;
struct MasterHostOrchestratorModule;
struct CareerTacticsFlTrainingModule;
struct ChoreoZavoniMenuApiModule;
struct FigureHubBuilderFacilitiesModule;
struct MilestonesTacticsBootProbeModule;
struct PhoneSquadsSettingsLockerModule;
struct ContractHairLaunchPenaltyModule;
struct TrophiesFinancesFriendlyMediaModule;
struct CupReplayBridgeChoreoModule;
}  // namespace labs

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

/// Number of registered labs.
inline constexpr std::size_t kLabCount = [] {
    std::size_t count = 0;
    auto visit = [&]<class>() { ++count; };
    visit_lab_list(RegisteredLabs{}, visit);
    return count;
}();

/// The slot of lab M in bar order; kLabCount when M is no registered lab.
template <class M>
inline constexpr std::size_t kLabSlot = [] {
    std::size_t slot = 0, found = kLabCount;
    auto visit = [&]<class Lab>() {
        if (std::is_same_v<Lab, M>) found = slot;
        ++slot;
    };
    visit_lab_list(RegisteredLabs{}, visit);
    return found;
}();

/// Whether M is a registered lab's module.
template <class M>
concept RegisteredLab = kLabSlot<M> < kLabCount;

/// Whether one registered lab directs D (its module header, read, names D: `LabOfDirector`).
template <class D>
concept RegisteredDirector = requires { typename LabOfDirector<D>::type; };

/// The registered labs, each module by value in bar order, built once with the studio (a lab director applies its
/// first preset). A module is reached by type, a registered director by its type through the one lab that directs
/// it (the lab's module header names it: `LabOfDirector`).
class LabSet {
public:
    /// Built and ended in the labs' library: every module's construction and destruction is compiled there once,
    /// not in each file that holds the set.
    LabSet();
    ~LabSet();
    LabSet(const LabSet&) = delete;
    LabSet& operator=(const LabSet&) = delete;

    /// The module of type M (each registered lab once).
    template <RegisteredLab M>
    M& get() {
        return *static_cast<M*>(modules_[kLabSlot<M>]);
    }
    template <RegisteredLab M>
    const M& get() const {
        return *static_cast<const M*>(modules_[kLabSlot<M>]);
    }

    /// The director of type D, held by the one registered lab that directs it; for any other D (a shared director,
    /// one no lab directs) the call does not compile, nor do two labs that name one director.
    template <RegisteredDirector D>
    D& director() {
        return get<typename LabOfDirector<D>::type>().director;
    }
    template <RegisteredDirector D>
    const D& director() const {
        return get<typename LabOfDirector<D>::type>().director;
    }

    /// Calls f(module) for every module, in bar order (defined in editor/labs/registered_labs.h).
    template <class F>
    void for_each(F&& f);
    template <class F>
    void for_each(F&& f) const;

    /// Calls f(director) for every registered director, in bar order, the registry's order (defined in
    /// editor/labs/registered_labs.h).
    template <class F>
    void for_each_director(F&& f);
    template <class F>
    void for_each_director(F&& f) const;

    /// Puts every lab's own status line back as it stood before the lab's first press.
    void reset_status_lines();

private:
    struct Modules;
    Modules* held_;                            ///< every module, by value
    std::array<void*, kLabCount> modules_{};  ///< each module in held_, by slot
};

}  // namespace quor::editor
