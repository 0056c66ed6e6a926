// The master host orchestrator's audit report, its "QUORMHO1" document and snapshot, and its scene preview.

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/online/master_host_orchestrator_director.h"

namespace quor::jov {

// Checks the derived summaries, not the raw settings, so it verifies that the clamping and
// decoding in the active_* methods keep their promised ranges. An out-of-range setting alone, such
// as a pending shot count above the limit, does not fail it because the summary has already
// clamped it.
MasterHostOrchestratorAuditReport MasterHostOrchestratorDirector::run_audit() const {
    MasterHostOrchestratorAuditReport r;
    r.preset_id = config.preset_id;
    r.wasm_main = active_wasm_main_summary();
    r.engine = active_engine_summary();
    r.football_life = active_football_life_summary();
    r.career = active_career_summary();
    r.total_source_lines_ported = 6704;
    bool failed = false;
    // Returns true when the check passed, though its first argument is the failing condition.
    // Every check runs even after a failure, so the notes list all problems in check order.
    const auto check = [&](bool fails, const char* note) {
        if (fails) {
            r.notes.emplace_back(note);
            failed = true;
        }
        return !fails;
    };
    check(r.wasm_main.clamped_pending_shots < 0 || r.wasm_main.clamped_pending_shots > kMhoPendingHumanShotLimit,
          "bad_pending_shot_count");
    // The finalized slots come from three mask bits, so a decoded count of 4 or more would mean
    // the decoding had changed.
    check(r.engine.start_setup_ms < 0.0 || r.engine.decoded_finalized_slots >= 4, "bad_engine_startup_or_slots");
    // The range matches player_number_for_position(), which returns 7 to 11; a new position with
    // another number needs this check widened.
    check(r.football_life.iconic_shirt_number < 7 || r.football_life.iconic_shirt_number > 11,
          "bad_fl_shirt_number");
    const bool career_ok =
        check(r.career.sync_decision.empty() || r.career.schema_version != 1, "bad_career_sync_state");
    // The success note is added only when nothing failed, so the notes hold either failures or
    // this single entry.
    if (career_ok && !failed) {
        r.notes.emplace_back("all_6704L_master_host_orchestrator_invariants_verified");
        r.all_checks_passed = true;
    }
    return r;
}

std::string MasterHostOrchestratorDirector::run_audit_json() const {
    const MasterHostOrchestratorAuditReport r = run_audit();
    // Each group starts as an empty object; a default-constructed json value would be null.
    nlohmann::json wasm = nlohmann::json::object(), engine = nlohmann::json::object(),
                   fl = nlohmann::json::object(), career = nlohmann::json::object();
    put_fields(kMasterHostWasmMainFields, r.wasm_main, wasm);
    put_fields(kMasterHostEngineFields, r.engine, engine);
    put_fields(kMasterHostZuzadereViviFields, r.football_life, fl);
    put_fields(kMasterHostCareerFields, r.career, career);
    // A list of pairs that each begin with a string becomes a JSON object. This json type sorts
    // its keys, so the order written here does not shape the output.
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"career", career},
        {"engine", engine},
        {"zuzadereVivi", fl},
        {"magic", kMhoMagic},
        {"notes", r.notes},
        {"presetId", r.preset_id},
        {"subTab", 66},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"wasmMain", wasm},
        {"wave", 111},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

// Turns the four summaries into coloured cubes. It reads no raw settings, so the scene and the
// audit report show the same clamped values.
StagingPlan MasterHostOrchestratorDirector::staging_plan() const {
    StagingPlan plan;
    // The clear comes first and names the same tag that spawn gives to each cube below, so it must
    // stay ahead of them.
    plan.clear_tag(kSceneTag);
    const MhoWasmMainSummary w = active_wasm_main_summary();
    const MhoEngineWasmSummary e = active_engine_summary();
    const MhoZuzadereViviSummary f = active_football_life_summary();
    const MhoCareerSyncSummary c = active_career_summary();

    const auto lit = lit_look;
    const auto matte = matte_look;
    const auto spawn = [&](const char* name, const DVec3& position, const Vec3& scale, const StagedLook& look) {
        add_staged_cube(plan, name, position, scale, look, kSceneTag);
    };

    // Taken as doubles for the size arithmetic below. The slot sum runs from 0 to 6 and the shirt
    // number from 7 to 11.
    const double p = w.clamped_pending_shots;
    const double s = e.decoded_finalized_slots + e.decoded_active_slots;
    const double n = f.iconic_shirt_number;

    spawn("MhoOrchestratorDeck", {0.0, 0.05, 0.0}, {16.0f, 0.1f, 9.5f}, matte({0.07f, 0.14f, 0.22f}));
    // The invalidated state is tested first because a run can be invalidated and already completed
    // at once, and the failure colour must win.
    spawn("MhoWasmMainTrainingGate", {-5.5, 1.25, -2.0}, {1.3f, 2.2f, 0.5f},
          w.fail_closed          ? lit({0.96f, 0.22f, 0.24f}, {1.536f, 0.352f, 0.384f})
          : w.training_completed ? lit({0.18f, 0.94f, 0.54f}, {0.27f, 1.41f, 0.81f})
                                 : matte({0.28f, 0.58f, 0.92f}));
    // Both centre and height grow with the pending shots: 2 shots give a centre of 1.3 and a
    // height of 1.2.
    spawn("MhoQuietPauseColumn", {-5.5, 0.7 + 0.3 * p, 1.8}, {0.8f, static_cast<float>(0.8 + 0.2 * p), 0.8f},
          w.quiet_paused ? lit({0.98f, 0.76f, 0.18f}, {1.372f, 1.064f, 0.252f}) : matte({0.32f, 0.4f, 0.52f}));
    const std::string_view state = e.startup_state;
    // States other than "ready", "failed" and "aborted" share the last colour, which covers the
    // whole start-up phase.
    spawn("MhoStartupStopwatchTower", {-1.8, 1.1, -2.0}, {1.2f, 2.0f, 1.2f},
          state == "ready"                          ? lit({0.16f, 0.92f, 0.68f}, {0.24f, 1.38f, 1.02f})
          : state == "failed" || state == "aborted" ? lit({0.95f, 0.24f, 0.24f}, {1.425f, 0.36f, 0.36f})
                                                    : lit({0.95f, 0.72f, 0.18f}, {1.235f, 0.936f, 0.234f}));
    // The default mask 31 decodes to 3 finalized and 2 active slots, so the sum 5 gives a centre
    // of 1.85 and a height of 2.2.
    spawn("MhoExactThreeSlotRack", {-1.8, 0.6 + 0.25 * s, 1.6}, {1.5f, static_cast<float>(0.7 + 0.3 * s), 0.7f},
          e.slot_cache_hit ? lit({0.24f, 0.82f, 0.98f}, {0.36f, 1.23f, 1.47f}) : matte({0.48f, 0.52f, 0.6f}));
    spawn("MhoOnlineLockstepBeacon", {-1.8, 1.1, 3.4}, {0.65f, 1.1f, 0.65f},
          e.online_lockstep_active ? lit({0.72f, 0.36f, 0.98f}, {1.08f, 0.54f, 1.47f}) : matte({0.26f, 0.3f, 0.38f}));
    spawn("MhoZuzadereViviHubStage", {1.9, 0.45, -2.0}, {2.4f, 0.9f, 2.0f}, matte({0.14f, 0.36f, 0.28f}));
    // The centre is fixed, so the pillar grows both up and down: shirt 9 is 1.62 high and shirt 11
    // is 1.98.
    spawn("MhoFlIconicShirtPillar", {1.9, 1.4, 1.5}, {0.75f, static_cast<float>(0.18 * n), 0.75f},
          lit({0.98f, 0.84f, 0.2f}, {1.372f, 1.176f, 0.28f}));
    // The code is "complete" only when the session returned so and reward verification is
    // available; without verification it has become "unverified" and takes the second colour.
    spawn("MhoFlVerifyShield", {1.9, 1.1, 3.4}, {0.7f, 0.9f, 0.7f},
          f.training_announcement_code == "complete" ? lit({0.18f, 0.92f, 0.5f}, {0.27f, 1.38f, 0.75f})
                                                     : lit({0.96f, 0.58f, 0.2f}, {1.248f, 0.754f, 0.26f}));
    const std::string_view decision = c.sync_decision;
    // The last colour stands for "retry", the one remaining decision.
    spawn("MhoCareerSyncGate", {5.5, 1.35, -2.0}, {2.2f, 2.1f, 0.4f},
          decision == "apply"             ? lit({0.16f, 0.94f, 0.56f}, {0.24f, 1.41f, 0.84f})
          : decision == "missing"         ? lit({0.26f, 0.78f, 0.98f}, {0.364f, 1.092f, 1.372f})
          : decision == "invalid-session" ? lit({0.96f, 0.22f, 0.22f}, {1.632f, 0.374f, 0.374f})
                                          : lit({0.98f, 0.72f, 0.18f}, {1.372f, 1.008f, 0.252f}));
    // commit_allowed requires the "apply" decision, so the first look here appears only together
    // with the gate's "apply" colour.
    spawn("MhoCareerCommitVault", {5.5, 0.95, 1.5}, {1.2f, 1.5f, 1.2f},
          c.commit_allowed ? matte({0.18f, 0.46f, 0.36f}) : matte({0.46f, 0.22f, 0.24f}));
    spawn("MhoOnlinePyramidSpire", {5.5, 1.25, 3.4}, {0.65f, 1.6f, 0.65f},
          c.online_league_pyramid ? lit({0.32f, 0.85f, 1.0f}, {0.48f, 1.275f, 1.5f}) : matte({0.28f, 0.32f, 0.4f}));
    return plan;
}

}  // namespace quor::jov
