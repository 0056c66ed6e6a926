// Every director on the shared config base: its preset ids name its rows in order, each id applies, and an
// unknown id is refused or gives the default row as the director declares.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/rules/career_labs/career_tactics_fl_training_director.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_director.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/club/facility_mind_director.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "jov/rules/match_ai/training_teamai_director.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/pad_trace_realism_director.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/online/gamepad_settlement_director.h"
#include "jov/rules/online/master_host_orchestrator_director.h"
#include "jov/rules/online/match_handoff_auth_director.h"
#include "jov/rules/online/model_save_phone_director.h"
#include "jov/rules/presentation/match_broadcast_director.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"

namespace quor::jov {
namespace {

template <class D>
void expect_ids_name_rows() {
    const auto rows = D::preset_rows();
    const auto& ids = D::available_presets();
    // The sizes must agree first, since the loop indexes both lists with one counter.
    ASSERT_EQ(ids.size(), rows.size());
    // With a single row the first and last preset would be the same, and the unknown-id check
    // below could not tell a refusal from a fallback.
    ASSERT_GE(rows.size(), 2u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Adds the preset id to failures within this pass of the loop.
        SCOPED_TRACE(std::string(ids[i]));
        // A director may keep its ids in a separate kPresetNames array; the ids are then compared
        // with that array, and the config is not inspected. The branch not taken is discarded at
        // compile time, so members a director lacks are not looked up.
        if constexpr (requires { D::kPresetNames; }) {
            EXPECT_EQ(std::string_view(ids[i]), D::kPresetNames[i]);
        } else {
            EXPECT_EQ(std::string_view(ids[i]), rows[i].preset_id);
        }
        // A new director for each id, so a preset left from the pass before cannot hide one that
        // had no effect.
        D director;
        EXPECT_TRUE(director.apply_preset(ids[i]));
        if constexpr (!requires { D::kPresetNames; }) {
            EXPECT_EQ(director.config.preset_id, rows[i].preset_id);
        }
    }
    // An unknown id after the last preset: the last stays (refused) or the first comes back (default).
    D director;
    director.apply_preset(ids[rows.size() - 1]);
    // False is expected in both modes: falling back to the default row still reports the id as
    // unknown.
    EXPECT_FALSE(director.apply_preset("no-such-preset"));
    if constexpr (!requires { D::kPresetNames; }) {
        bool to_default = false;
        // The inner check covers directors without kUnknownPreset, which are then expected to
        // refuse and keep their preset.
        if constexpr (requires { D::kUnknownPreset; }) to_default = D::kUnknownPreset == UnknownPreset::kDefault;
        EXPECT_EQ(director.config.preset_id, to_default ? rows[0].preset_id : rows[rows.size() - 1].preset_id);
    }
}

// The comma fold runs the check for the types one after another, in the order given.
template <class... Ds>
void expect_all() {
    (expect_ids_name_rows<Ds>(), ...);
}

TEST(PortedDirectors, PresetIdsNameTheRowsAndEveryIdApplies) {
    // A director is covered only if it is listed here and its header is included above; a type
    // lacking the needed members fails to compile.
    expect_all<AiV3TacticalDecisionAuditDirector, CareerDevSimStaffDirector, CareerOpsStaffTicketSessionDirector,
               CareerTacticsFlTrainingDirector, ChoreoZavoniMenuApiDirector, ContractHairLaunchPenaltyDirector,
               CrowdCharNetGlobeDirector, CupReplayBridgeChoreoDirector, DevtoolsDiagAnimEditorDirector,
               FacilityDecorLineupGuardDirector, FacilityMindBusinessFocusDirector, FigureHubBuilderFacilitiesDirector,
               GamepadFriendlySettlementDirector, GoalNetPhysicsAtmosphereDirector, GraphicsAnimTacticalAudioDirector,
               LiveMatchRuntimeDirector, MasterHostOrchestratorDirector, MatchBroadcastOffsideTurfDirector,
               MatchLoopLabPauseDirector, MatchResultHandoffGenAuthDirector, MilestonesTacticsBootProbeDirector,
               MindManagerTacticalAdapterDirector, ModelViewerSavePhoneDirector, PadTraceRealismAuthorityDirector,
               PhoneSquadsSettingsLockerDirector, RouteMenuPadDialogueDirector, SoundStadiumMudPetDirector,
               StreetMatchSurfaceDirector, TrainingTeamAiFlReplayDirector, TrophiesFinancesFriendlyMediaDirector,
               WasmFfiGpfTelemetryDirector, WorkforceContractsProcgenDirector,
               ZuzadereViviStorageOnlineSessionDirector>();
}

}  // namespace
}  // namespace quor::jov
