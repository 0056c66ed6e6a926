#include "jov/workspace/jov_workspace.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/motion/anim_tuning_fields.h"
#include "jov/motion/character_motion_fields.h"
#include "jov/rules/career/calendar_replay_fields.h"
#include "jov/rules/career_labs/career_dev_sim_staff_fields.h"
#include "jov/rules/career_labs/career_tactics_fl_training_fields.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_fields.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_fields.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_fields.h"
#include "jov/rules/career_labs/workforce_contracts_fields.h"
#include "jov/rules/club/career_ops_fields.h"
#include "jov/rules/club/club_builder_fields.h"
#include "jov/rules/club/facility_decor_fields.h"
#include "jov/rules/club/facility_mind_fields.h"
#include "jov/rules/club/media_press_fields.h"
#include "jov/rules/club/stadium_architect_fields.h"
#include "jov/rules/common/text_cut.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"
#include "jov/rules/match_ai/match_labs_fields.h"
#include "jov/rules/match_ai/mind_manager_tactical_fields.h"
#include "jov/rules/match_ai/set_piece_probe_fields.h"
#include "jov/rules/match_ai/street_match_fields.h"
#include "jov/rules/match_ai/training_teamai_fields.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_fields.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_fields.h"
#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/rules/match_flow/match_loop_lab_pause_fields.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/rules/match_physics/goal_net_physics_fields.h"
#include "jov/rules/match_physics/pad_trace_realism_fields.h"
#include "jov/rules/match_physics/player_motor_perf_fields.h"
#include "jov/rules/match_physics/realism_replay_fields.h"
#include "jov/rules/online/choreo_zavoni_menu_api_fields.h"
#include "jov/rules/online/football_life_online_session_fields.h"
#include "jov/rules/online/gamepad_settlement_fields.h"
#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/rules/online/match_handoff_auth_fields.h"
#include "jov/rules/online/model_save_phone_fields.h"
#include "jov/rules/presentation/camera_emblem_life_fields.h"
#include "jov/rules/presentation/match_audio_control_palette_fields.h"
#include "jov/rules/presentation/match_broadcast_fields.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_fields.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_fields.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"
#include "jov/rules/tactics/coach_coverage_fields.h"
#include "jov/rules/tactics/manager_discipline_fields.h"
#include "jov/rules/tactics/morale_tutorial_clock_fields.h"
#include "jov/rules/tactics/play_style_adapter_fields.h"
#include "jov/rules/tactics/player_skill_set_piece_fields.h"
#include "jov/rules/tactics/tactics_v3_fields.h"
#include "jov/workspace/ai_fields.h"
#include "jov/workspace/animation_bank_fields.h"
#include "jov/workspace/audio_mix_fields.h"
#include "jov/workspace/ball_fields.h"
#include "jov/workspace/ball_training_fields.h"
#include "jov/workspace/broadcast_atmosphere_fields.h"
#include "jov/workspace/camera_rig_fields.h"
#include "jov/workspace/character_studio_fields.h"
#include "jov/workspace/choreography_fields.h"
#include "jov/workspace/club_override_fields.h"
#include "jov/workspace/crowd_tifo_fields.h"
#include "jov/workspace/dribbling_fields.h"
#include "jov/workspace/gameplay_control_fields.h"
#include "jov/workspace/graphics_profile_fields.h"
#include "jov/workspace/match_momentum_fields.h"
#include "jov/workspace/match_telemetry_fields.h"
#include "jov/workspace/penalty_shootout_fields.h"
#include "jov/workspace/referee_fields.h"
#include "jov/workspace/replay_moment_fields.h"
#include "jov/workspace/set_piece_scenario_fields.h"
#include "jov/workspace/squad_lineup_fields.h"
#include "jov/workspace/stadium_environment_fields.h"
#include "jov/workspace/studio_audio_fields.h"
#include "jov/workspace/studio_bridge_fields.h"
#include "jov/workspace/tactics_v3_fields.h"
#include "jov/workspace/v3_flags_group.h"
#include "jov/workspace/venue_preset_fields.h"
#include "jov/workspace_groups/broadcast_analytics_fields.h"
#include "jov/workspace_groups/career_sim_fields.h"
#include "jov/workspace_groups/club_economy_fields.h"
#include "jov/workspace_groups/competition_kit_fields.h"
#include "jov/workspace_groups/development_budget_fields.h"
#include "jov/workspace_groups/facility_fields.h"
#include "jov/workspace_groups/football_life_fields.h"
#include "jov/workspace_groups/group_fields.h"
#include "jov/workspace_groups/online_netcode_fields.h"
#include "jov/workspace_groups/transfer_scout_fields.h"


namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;

const json* member(const json& o, const char* key) {
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

const std::string* read_text(const json& o, const char* key) {
    const json* v = member(o, key);
    return v && v->is_string() ? &v->get_ref<const std::string&>() : nullptr;
}

// The document's groups, each with its pull rule (taken unless it says otherwise), the document's own first and
// then the labs'; JSON objects keep their keys sorted, so the order of the rows changes nothing in the text.
constexpr GroupEntry<JovProjectWorkspace> kWorkspaceGroups[] = {
    group<&JovProjectWorkspace::ball, kBallGroup>(),
    group<&JovProjectWorkspace::ai, kAiGroup>(),
    group<&JovProjectWorkspace::referee, kRefereeGroup>(),
    group<&JovProjectWorkspace::dribbling, kDribblingGroup>(),
    group<&JovProjectWorkspace::tactics_v3, kTacticsV3Group>(),
    group<&JovProjectWorkspace::studio_bridge, kStudioBridgeGroup>(),
    group<&JovProjectWorkspace::club_override, kClubOverrideGroup>(),
    group<&JovProjectWorkspace::animation_bank, kAnimationBankGroup>(),
    group<&JovProjectWorkspace::broadcast_atmosphere, kBroadcastAtmosphereGroup>(),
    group<&JovProjectWorkspace::match_telemetry, kMatchTelemetryGroup>(),
    group<&JovProjectWorkspace::set_piece_scenario, kSetPieceScenarioGroup>(),
    kept_when_empty<&JovProjectWorkspace::squad_lineup, &no_squad_starters>(
        group<&JovProjectWorkspace::squad_lineup, kSquadLineupGroup>()),
    group<&JovProjectWorkspace::audio_mix, kAudioMixGroup>(),
    group<&JovProjectWorkspace::replay_moment, kReplayMomentGroup>(),
    group<&JovProjectWorkspace::penalty_shootout, kPenaltyShootoutGroup>(),
    kept_when_empty<&JovProjectWorkspace::match_momentum, &no_momentum_samples>(
        group<&JovProjectWorkspace::match_momentum, kMatchMomentumGroup>()),
    group<&JovProjectWorkspace::graphics_profile, kGraphicsProfileGroup>(),
    group<&JovProjectWorkspace::venue_preset, kVenuePresetGroup>(),
    group<&JovProjectWorkspace::v3_flags, kV3FlagsGroup>(),
    group<&JovProjectWorkspace::stadium_environment, kStadiumEnvironmentGroup>(),
    group<&JovProjectWorkspace::choreography, kChoreographyGroup>(),
    group<&JovProjectWorkspace::crowd_tifo, kCrowdTifoGroup>(),
    group<&JovProjectWorkspace::character_studio, kCharacterStudioGroup>(),
    group<&JovProjectWorkspace::studio_audio, kStudioAudioGroup>(),
    group<&JovProjectWorkspace::camera_rig, kCameraRigGroup>(),
    group<&JovProjectWorkspace::gameplay_control, kGameplayControlGroup>(),
    group<&JovProjectWorkspace::ball_training, kBallTrainingGroup>(),
    // The labs' groups, each named by its lab beside the lab's field table.
    group<&JovProjectWorkspace::competition_kit, kCompetitionKitGroup>(),
    group<&JovProjectWorkspace::facility_campus, kFacilityGroup>(),
    group<&JovProjectWorkspace::football_life, kFootballLifeGroup>(),
    group<&JovProjectWorkspace::club_economy, kClubEconomyGroup>(),
    group<&JovProjectWorkspace::broadcast_analytics, kBroadcastAnalyticsGroup>(),
    group<&JovProjectWorkspace::online_netcode, kOnlineNetcodeGroup>(),
    group<&JovProjectWorkspace::transfer_scout, kTransferScoutGroup>(),
    group<&JovProjectWorkspace::stadium_architect, kStadiumArchitectGroup>(),
    group<&JovProjectWorkspace::media_press, kMediaPressGroup>(),
    group<&JovProjectWorkspace::player_development, kDevelopmentBudgetGroup>(),
    group<&JovProjectWorkspace::career_sim, kCareerSimGroup>(),
    group<&JovProjectWorkspace::calendar_replay, kCalendarReplayGroup>(),
    group<&JovProjectWorkspace::club_builder, kClubBuilderGroup>(),
    group<&JovProjectWorkspace::tactics_plan_v3, kTacticsPlanV3Group>(),
    group<&JovProjectWorkspace::manager_discipline, kManagerDisciplineGroup>(),
    group<&JovProjectWorkspace::anim_tuning, kAnimTuningGroup>(),
    group<&JovProjectWorkspace::set_piece_probe, kSetPieceProbeGroup>(),
    group<&JovProjectWorkspace::play_style_adapter, kPlayStyleAdapterGroup>(),
    group<&JovProjectWorkspace::match_labs, kMatchLabsGroup>(),
    group<&JovProjectWorkspace::street_match, kStreetMatchGroup>(),
    group<&JovProjectWorkspace::character_motion_morph, kCharacterMotionMorphGroup>(),
    group<&JovProjectWorkspace::morale_tutorial_clock, kMoraleTutorialClockGroup>(),
    group<&JovProjectWorkspace::coach_coverage, kCoachCoverageGroup>(),
    group<&JovProjectWorkspace::realism_replay, kRealismReplayGroup>(),
    group<&JovProjectWorkspace::player_skill_set_piece, kPlayerSkillSetPieceGroup>(),
    group<&JovProjectWorkspace::goal_net_physics, kGoalNetPhysicsGroup>(),
    group<&JovProjectWorkspace::audio_control_palette, kAudioControlPaletteGroup>(),
    group<&JovProjectWorkspace::camera_emblem_life, kCameraEmblemLifeGroup>(),
    group<&JovProjectWorkspace::gamepad_friendly_settlement, kGamepadFriendlySettlementGroup>(),
    group<&JovProjectWorkspace::model_save_phone, kModelSavePhoneGroup>(),
    group<&JovProjectWorkspace::player_motor_perf, kPlayerMotorPerfGroup>(),
    group<&JovProjectWorkspace::facility_mind_focus, kFacilityMindFocusGroup>(),
    group<&JovProjectWorkspace::facility_decor_lineup, kFacilityDecorLineupGroup>(),
    group<&JovProjectWorkspace::match_broadcast_offside, kMatchBroadcastOffsideGroup>(),
    group<&JovProjectWorkspace::career_ops_staff_ticket, kCareerOpsStaffTicketGroup>(),
    group<&JovProjectWorkspace::pad_trace_realism, kPadTraceRealismGroup>(),
    group<&JovProjectWorkspace::match_handoff_auth, kMatchHandoffAuthGroup>(),
    group<&JovProjectWorkspace::workforce_contracts, kWorkforceContractsGroup>(),
    group<&JovProjectWorkspace::ai_v3_decision_audit, kAiV3DecisionAuditGroup>(),
    group<&JovProjectWorkspace::wasm_ffi_gpf, kWasmFfiGpfGroup>(),
    group<&JovProjectWorkspace::mind_manager_tactical, kMindManagerTacticalGroup>(),
    group<&JovProjectWorkspace::training_team_ai_fl, kTrainingTeamAiFlGroup>(),
    group<&JovProjectWorkspace::gfx_anim_tactical_audio, kGfxAnimTacticalAudioGroup>(),
    group<&JovProjectWorkspace::career_dev_sim_staff, kCareerDevSimStaffGroup>(),
    group<&JovProjectWorkspace::sound_stadium_mud_pet, kSoundStadiumMudPetGroup>(),
    group<&JovProjectWorkspace::zuzadere_vivi_online_session, kZuzadereViviOnlineSessionGroup>(),
    group<&JovProjectWorkspace::crowd_char_net_globe, kCrowdCharNetGlobeGroup>(),
    group<&JovProjectWorkspace::route_menu_pad_dialogue, kRouteMenuPadDialogueGroup>(),
    group<&JovProjectWorkspace::live_match_runtime, kLiveMatchRuntimeGroup>(),
    group<&JovProjectWorkspace::match_loop_lab_pause, kMatchLoopLabPauseGroup>(),
    group<&JovProjectWorkspace::devtools_diag_anim_editor, kDevtoolsDiagAnimEditorGroup>(),
    group<&JovProjectWorkspace::master_host_orchestrator, kMasterHostOrchestratorGroup>(),
    group<&JovProjectWorkspace::career_tactics_fl_training, kCareerTacticsFlTrainingGroup>(),
    group<&JovProjectWorkspace::choreo_zavoni_menu_api, kChoreoZavoniMenuApiGroup>(),
    group<&JovProjectWorkspace::figure_hub_builder_facilities, kFigureHubBuilderFacilitiesGroup>(),
    group<&JovProjectWorkspace::milestones_tactics_boot_probe, kMilestonesTacticsBootProbeGroup>(),
    group<&JovProjectWorkspace::phone_squads_settings_locker, kPhoneSquadsSettingsLockerGroup>(),
    group<&JovProjectWorkspace::contract_hair_launch_penalty, kContractHairLaunchPenaltyGroup>(),
    group<&JovProjectWorkspace::trophies_finances_friendly_media, kTrophiesFinancesFriendlyMediaGroup>(),
    group<&JovProjectWorkspace::cup_replay_bridge_choreo, kCupReplayBridgeChoreoGroup>(),
};

}  // namespace

JovProjectWorkspace::JovProjectWorkspace() {
    // The street match holds the "turf-court" preset's 4 outfield players on a firm pitch, as the default
    // workspace document does; a plain config keeps 3 and "pristine".
    street_match.side_size_outfield = 4;
    street_match.pitch_condition = "firm";

    // The skill lab holds the "elite-striker" player's four edited stats (the config's own are 80, 79, 80 and 79).
    player_skill_set_piece.config.stats.dribbling = 85;
    player_skill_set_piece.config.stats.tight_possession = 84;
    player_skill_set_piece.config.stats.finishing = 92;
    player_skill_set_piece.config.stats.low_pass = 78;
    // These hold their configs as their groups write them, so a fresh document reads back equal.
    match_handoff_auth.config = group_form(kMatchHandoffAuthConfigFields, match_handoff_auth.config);
    workforce_contracts = group_form(kWorkforceContractsConfigFields, workforce_contracts);
    audio_control_palette.config = group_form(kAudioControlPaletteConfigFields, audio_control_palette.config);
    // The telemetry scenario's own defaults are blank (the director starts on its first preset): a fresh workspace
    // holds that preset, as the group holds it.
    const WasmFfiGpfTelemetryConfig preset{"v3-telemetry-full-ffi", 5, 2, true, true, 0.2, 0.75, 8.0, 3.0, true, 3.0, 2.6,
                                           "CM", 18.0, 19.2, 0.85, 0.35};
    wasm_ffi_gpf.config = group_form(kWasmFfiGpfConfigFields, preset);
    // The decor group has always started at the default preset's floor (7.76) and morale (88), held as it writes
    // them; the config's own are 3.2 and 84.
    facility_decor_lineup.config.probe_world_y = 7.76;
    facility_decor_lineup.config.morale_value = 88;
    facility_decor_lineup.config = group_form(kFacilityDecorConfigFields, facility_decor_lineup.config);
    // The audit scenario's own defaults are blank (the director starts on its first preset): a fresh workspace holds
    // that preset, as the group holds it.
    const AiV3TacticalDecisionAuditConfig ai_preset{"v3-box-threat-override", 3, 2, "match-history", "shooter", 1, 0,
                                                    0.5, 1.0, 0, 0, "run", 'B', 6, 0.3, 0.7, 0.86, "cross_claimer",
                                                    "near", "corner_attack_near_runner_0", "runner", 0, 0.14, 0.72, 3,
                                                    0.25};
    ai_v3_decision_audit.config = group_form(kAiV3DecisionAuditConfigFields, ai_preset);

    // These hold their configs as their groups write them, so a fresh document reads back equal: the training
    // knobs as 32-bit floats, the sound lab's species normalised ("köpek" as "dog").
    training_team_ai_fl.config = group_form(kTrainingTeamAiFlConfigFields, training_team_ai_fl.config);
    sound_stadium_mud_pet.config = group_form(kSoundStadiumMudPetConfigFields, sound_stadium_mud_pet.config);
    crowd_char_net_globe.config = group_form(kCrowdCharNetGlobeConfigFields, crowd_char_net_globe.config);

    // The plan revision has always started at 5, the next revision of the default plan.
    live_match_runtime.plan_revision = 5;
    // The match loop group has always started from the default preset's native lab ("tactical-phase").
    match_loop_lab_pause.lab_runner.active_lab = "tactical-phase";

    // The figure lab's termination due has always started at 12500 (the default preset's is 200000, the
    // facilities summary's figure).
    figure_hub_builder_facilities.facilities_termination_due = 12500;
    // The trophies and cup records start as their groups hold the default config (the friendly's "started" and
    // "home" as "in_progress" and "host"), so a fresh document reads back equal.
    trophies_finances_friendly_media = group_form(kTrophiesFinancesFriendlyMediaConfigFields, trophies_finances_friendly_media);
    cup_replay_bridge_choreo = group_form(kCupReplayBridgeChoreoConfigFields, cup_replay_bridge_choreo);
}

std::string JovProjectWorkspace::to_json_pretty() const {
    json root = json::object();
    root["format"] = std::string(kJovWorkspaceFormat);
    root["schemaVersion"] = 1;
    root["projectName"] = project_name;
    root["sourceApp"] = source_app;
    root["revision"] = revision;
    write_groups(kWorkspaceGroups, *this, root);
    return quor::detail::json_dump_pretty(root);
}

void JovProjectWorkspace::take_groups(const JovProjectWorkspace& document) {
    pull_groups(kWorkspaceGroups, document, *this);
}

namespace detail {

void write_workspace_groups(json& document, const JovProjectWorkspace& workspace) {
    write_groups(kWorkspaceGroups, workspace, document);
}

void read_workspace_groups(const json& document, JovProjectWorkspace& workspace) {
    read_groups(kWorkspaceGroups, document, workspace);
}

}  // namespace detail

std::vector<GroupLeaves> workspace_group_leaves() {
    std::vector<GroupLeaves> groups;
    list_groups(kWorkspaceGroups, groups);
    return groups;
}

bool JovProjectWorkspace::apply_json(std::string_view text) {
    try {
        const std::optional<json> parsed = quor::detail::json_parse(std::string(text));
        if (!parsed || !parsed->is_object()) return false;
        const json& root = *parsed;
        const std::string* format = read_text(root, "format");
        if (!format || *format != kJovWorkspaceFormat) return false;

        if (const std::string* name = read_text(root, "projectName"); name && !name->empty())
            project_name = utf8_cut_copy(*name, 80);
        if (const std::string* app = read_text(root, "sourceApp")) source_app = utf8_cut_copy(*app, 40);
        if (const json* r = member(root, "revision"); r && r->is_number_unsigned()) {
            // Saturating: a larger number reads as the largest revision, never as its low 32 bits.
            const std::uint64_t n = r->get<std::uint64_t>();
            revision = n == 0 ? 1 : static_cast<std::uint32_t>(std::min<std::uint64_t>(n, UINT32_MAX));
        }
        read_groups(kWorkspaceGroups, root, *this);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quor::jov
