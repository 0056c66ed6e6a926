// A fresh document's records: each group's defaults, but for the groups that have always started from other values
// than their record's own. Apart from the document's reader and writer: building every record (and the groups' forms
// of a few) is much code of its own.
#include "jov/workspace/jov_workspace.h"

#include "jov/rules/career_labs/trophies_finances_friendly_media_fields.h"
#include "jov/rules/career_labs/workforce_contracts_fields.h"
#include "jov/rules/club/facility_decor_fields.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"
#include "jov/rules/match_ai/training_teamai_fields.h"
#include "jov/rules/match_ai/wasm_ffi_gpf_telemetry_fields.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_fields.h"
#include "jov/rules/online/match_handoff_auth_fields.h"
#include "jov/rules/presentation/match_audio_control_palette_fields.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"

namespace quor::jov {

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

}  // namespace quor::jov
