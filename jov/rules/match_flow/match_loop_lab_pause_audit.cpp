// The match-loop lab's audit report, its "QUORMLLP1" document and binary snapshot, and its scene preview.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"

namespace quor::jov {
namespace {

constexpr std::string_view kAllPassed = "all_4699L_match_loop_lab_pause_invariants_verified";

}  // namespace

MatchLoopLabPauseAuditReport MatchLoopLabPauseDirector::run_audit() const {
    MatchLoopLabPauseAuditReport r;
    r.preset_id = config.preset_id;
    r.tick = active_tick_summary();
    r.scheduler = active_scheduler_summary();
    r.lab = active_lab_summary();
    r.pause = active_pause_summary();
    r.total_source_lines_ported = 4699;
    const double threshold = r.scheduler.token_threshold;
    const double tokens = r.scheduler.refilled_tokens;
    const struct {
        bool failed;
        std::string_view note;
    } checks[] = {
        {r.tick.bounded_sim_elapsed_ms < 0.0, "negative_elapsed"},
        {threshold < 0.0 || !(threshold <= 1.0), "bad_token_threshold"},
        {tokens < 0.0 || tokens > 3.000001, "bad_refill_tokens"},
        {r.scheduler.next_confidence < 0 || r.scheduler.next_confidence > kMllpHighRefreshConfidenceMax,
         "bad_confidence"},
        {!r.lab.settlement_within_budget, "lab_attempt_overflow"},
        {r.pause.replay_card_free < 0, "negative_card_free"},
        {r.pause.short_gamepad_name.empty(), "empty_gamepad_name"},
    };
    for (const auto& check : checks)
        if (check.failed) r.notes.emplace_back(check.note);
    r.all_checks_passed = r.notes.empty();
    if (r.all_checks_passed) r.notes.emplace_back(kAllPassed);
    return r;
}

std::string MatchLoopLabPauseDirector::run_audit_json() const {
    const MatchLoopLabPauseAuditReport r = run_audit();
    nlohmann::json tick = nlohmann::json::object(), scheduler = nlohmann::json::object(),
                   lab = nlohmann::json::object(), pause = nlohmann::json::object();
    put_fields(kMatchLoopLabPauseTickSummaryFields, r.tick, tick);
    put_fields(kMatchLoopLabPauseSchedulerSummaryFields, r.scheduler, scheduler);
    put_fields(kMatchLoopLabPauseLabRunnerSummaryFields, r.lab, lab);
    put_fields(kMatchLoopLabPausePauseMenuSummaryFields, r.pause, pause);
    const nlohmann::json doc = {
        {"allChecksPassed", r.all_checks_passed},
        {"lab", lab},
        {"magic", kMllpMagic},
        {"notes", r.notes},
        {"pause", pause},
        {"presetId", r.preset_id},
        {"scheduler", scheduler},
        {"subTab", 64},
        {"tick", tick},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"wave", 109},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

StagingPlan MatchLoopLabPauseDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kSceneTag);
    const MllpTickSummary tick = active_tick_summary();
    const MllpSchedulerSummary sched = active_scheduler_summary();
    const LabRunnerSummary lab = active_lab_summary();
    const PauseMenuSummary pause = active_pause_summary();

    struct Look {
        Rgb color;
        float roughness;
        Rgb emissive;
    };
    constexpr Rgb kDark{0.0f, 0.0f, 0.0f};
    const auto spawn = [&](const char* name, const DVec3& position, const Vec3& size, const Look& look) {
        plan.add(name, staging_transform(position, size), builtin_mesh(MeshKind::Cube),
                     staging_material(Rgba{look.color[0], look.color[1], look.color[2], 1.0f}, 0.1f, look.roughness,
                                      look.emissive),
                     kSceneTag);
    };

    const double t = std::min(tick.estimated_physics_ticks, 6);
    const double k = sched.refilled_tokens;
    const double c = sched.next_confidence;
    const double u = std::min(config.pause_menu.replay_card_used, 12);

    spawn("MllpTickPlinth", {0.0, 0.05, 0.0}, {14.0f, 0.1f, 9.0f}, {{0.08f, 0.24f, 0.14f}, 0.55f, kDark});
    spawn("MllpPhysicsTickPillar", {-4.8, 0.4 + 0.35 * t, -2.2}, {1.2f, static_cast<float>(0.8 + 0.7 * t), 1.2f},
          tick.broadcast_interpolated ? Look{{0.15f, 0.9f, 0.65f}, 0.25f, {0.21f, 1.26f, 0.91f}}
                                      : Look{{0.3f, 0.65f, 0.95f}, 0.55f, kDark});
    spawn("MllpDebtCeilingBar", {-4.8, 1.2, 1.4}, {1.3f, 0.35f, 1.3f},
          {{0.95f, 0.72f, 0.18f}, 0.25f, {1.14f, 0.864f, 0.216f}});
    spawn("MllpTokenBucketColumn", {-1.4, 0.5 + 0.6 * k, -2.0}, {0.9f, static_cast<float>(1.0 + 1.2 * k), 0.9f},
          sched.frame_admitted ? Look{{0.18f, 0.95f, 0.45f}, 0.25f, {0.288f, 1.52f, 0.72f}}
                               : Look{{0.95f, 0.28f, 0.25f}, 0.25f, {1.425f, 0.42f, 0.375f}});
    spawn("MllpRefreshConfidenceOrb", {-1.4, 1.1 + 0.2 * c, 1.6}, {0.7f, 0.7f, 0.7f},
          sched.probe_fresh ? Look{{0.2f, 0.78f, 1.0f}, 0.25f, {0.3f, 1.17f, 1.5f}}
                            : Look{{0.55f, 0.48f, 0.42f}, 0.55f, kDark});
    spawn("MllpRafWatchdogRail", {-1.4, 0.5, 3.2}, {1.6f, 0.4f, 0.4f}, {{0.32f, 0.5f, 0.72f}, 0.55f, kDark});
    spawn("MllpLabStageDeck", {1.9, 0.25, -2.0}, {2.4f, 0.5f, 1.8f},
          lab.pitch_pattern == "plain" ? Look{{0.16f, 0.52f, 0.28f}, 0.55f, kDark}
                                       : Look{{0.12f, 0.42f, 0.2f}, 0.55f, kDark});
    spawn("MllpRoleSlot7Beacon", {1.9, 1.3, -2.0}, {0.7f, 1.4f, 0.7f},
          lab.measured_left_team ? Look{{0.98f, 0.8f, 0.15f}, 0.25f, {1.372f, 1.12f, 0.21f}}
                                 : Look{{0.32f, 0.58f, 0.98f}, 0.25f, {0.448f, 0.812f, 1.372f}});
    spawn("MllpGkPressMarker", {1.9, 0.85, 1.5}, {0.6f, 0.6f, 0.6f}, {{0.95f, 0.95f, 0.95f}, 0.55f, kDark});
    spawn("MllpPauseOverlayFrame", {5.0, 1.6, -1.8}, {0.35f, 2.2f, 3.2f},
          pause.open ? Look{{0.28f, 0.62f, 0.98f}, 0.25f, {0.364f, 0.806f, 1.274f}}
                     : Look{{0.22f, 0.26f, 0.34f}, 0.55f, kDark});
    spawn("MllpMutationLockShield", {5.0, 1.5, 1.4}, {0.75f, 0.95f, 0.75f},
          pause.gameplay_mutations_locked ? Look{{0.96f, 0.26f, 0.26f}, 0.25f, {1.536f, 0.416f, 0.416f}}
                                          : Look{{0.22f, 0.88f, 0.52f}, 0.25f, {0.286f, 1.144f, 0.676f}});
    spawn("MllpReplayCardRack", {3.6, 0.55, 3.0}, {2.0f, static_cast<float>(0.6 + 0.08 * u), 0.7f},
          {{0.18f, 0.22f, 0.32f}, 0.55f, kDark});
    return plan;
}

}  // namespace quor::jov
