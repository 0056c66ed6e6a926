/*
 * Turns one config record into camera poses, an offside verdict, a commentary gate answer and turf
 * figures, and presents them in three ways: the lab's shown values, a staged 3D preview and an
 * audit JSON document. The active_* methods pass config fields to the rule functions, and the
 * three outputs are built on those methods. Nothing is cached here, so a change to the config
 * takes effect at the next call, and outputs agree with one another only if the config is not
 * changed between them.
 */
#include "jov/rules/presentation/match_broadcast_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/presentation/ordered_clamp.h"

namespace quor::jov {
namespace {

// Rows in button order; the first is the default (the record's own default values).
const std::array<MatchBroadcastOffsideTurfConfig, 4>& broadcast_presets() {
    // The rows are filled by position, so they depend on the field order of the config record.
    // Adding or moving a field there shifts the values here, often without a compile error because
    // many neighbours share a type.
    static const std::array<MatchBroadcastOffsideTurfConfig, 4> rows{{
        MatchBroadcastOffsideTurfConfig{},
        MatchBroadcastOffsideTurfConfig{"var-marginal-offside", "corner-low", "low", 1, false, 52.5, 34.0, 34.43,
            8.2, 1, 1, 0.23, 0.02, 0.34, -0.05, 8, 1, 2, 34.2, "nearPost", 52000, 44000, 20000, 10000, 1, true,
            0.375},
        MatchBroadcastOffsideTurfConfig{"w12-post-goal-silence", "goal-high", "trail", 2, false, 52.5, 34.0, 46.0,
            -4.0, 1, 1, 0.62, 0.0, 0.52, -0.1, 0, 3, 2, 38.0, "backPass", 63500, 60000, 10000, 60000, 1, true,
            0.25},
        MatchBroadcastOffsideTurfConfig{"halisaha-3g-turf-audit", "pitchside-low", "corner", 0, false, 26.0, 16.0,
            18.0, 5.5, 1, 1, 0.48, 0.14, 0.12, -0.35, 10, 4, 1, 17.52, "longShot", 75000, 68000, 40000, 20000, 0,
            true, 0.625},
    }};
    return rows;
}

// Scene marker of a camera pose: a 0.24 horizontal and 0.35 vertical miniature.
DVec3 camera_marker(const GoalBroadcastPose& p, double max_height) {
    // The pose's height becomes the scene's y and its lateral position the scene's z. An eye at x
    // = 50 lands at 12, while one at x = 60 would reach 14.4 and is held to 14.
    return {hold_upper_first(0.24 * p.eye_x, -14.0, 14.0), hold_upper_first(0.35 * p.eye_height, 0.9, max_height),
            hold_upper_first(0.24 * p.eye_lateral, -10.5, 10.5)};
}

}  // namespace

MatchBroadcastOffsideTurfDirector::MatchBroadcastOffsideTurfDirector() = default;

// The span views a static array, so it stays valid after the call.
std::span<const MatchBroadcastOffsideTurfConfig> MatchBroadcastOffsideTurfDirector::preset_rows() {
    return broadcast_presets();
}

// Evaluates the station, verdict, gate and turf afresh and narrows the results to the record's
// float and 32-bit fields. The roll count is a literal 4, as in the staging loop, whereas the
// audit document takes its count from kTurfRollCount.
MatchBroadcastShown MatchBroadcastOffsideTurfDirector::shown() const {
    return MatchBroadcastShown{static_cast<float>(active_station_pose().fov_deg), active_offside_verdict().is_marginal,
                               active_commentary_gate().allowed, 4,
                               static_cast<std::int32_t>(active_turf_spec().total_staged_bytes)};
}

GoalBroadcastPose MatchBroadcastOffsideTurfDirector::active_station_pose() const {
    return compute_goal_director_station_eye(config.station_id, config.half_length_m, config.half_width_m,
                                             config.broadcast_side, config.attack_direction, config.focus_x,
                                             config.focus_lateral);
}

GoalBroadcastPose MatchBroadcastOffsideTurfDirector::active_replay_pose() const {
    // The lateral focus is passed twice, with a fixed 0.35 between; the remaining inputs are the
    // ones the station pose uses, with the replay angle in place of the station id.
    return compute_goal_replay_station_shot(config.replay_angle, config.half_length_m, config.half_width_m,
                                            config.broadcast_side, config.attack_direction, config.focus_x,
                                            config.focus_lateral, 0.35, config.focus_lateral);
}

OffsideV2VerdictResult MatchBroadcastOffsideTurfDirector::active_offside_verdict() const {
    // Four distances in metres are followed by three integer codes. Swapping two of the same type
    // would still compile, so keep the order in step with the rule function.
    return evaluate_offside_v2_verdict(config.offside_margin_m, config.start_offside_m, config.receiver_advance_m,
                                       config.line_shift_m, config.body_part, config.interference,
                                       config.line_reference);
}

CommentaryW12GateResult MatchBroadcastOffsideTurfDirector::active_commentary_gate() const {
    // All times are milliseconds on one clock. The default config has the clock at 45000, the last
    // comment at 38000 and the last goal at 10000, so 7000 ms and 35000 ms have passed.
    return evaluate_commentary_w12_gate(config.commentary_cue, config.now_ms, config.last_any_ms,
                                        config.last_same_kind_ms, config.last_goal_ms, config.window_count,
                                        config.commentary_enabled);
}

ProArtificialTurfSpec MatchBroadcastOffsideTurfDirector::active_turf_spec() const {
    return evaluate_pro_artificial_turf_spec(config.turf_probe_u);
}

StagingPlan MatchBroadcastOffsideTurfDirector::staging_plan() const {
    StagingPlan plan;
    // Clearing the tag comes first, so that applying the plan replaces the earlier preview instead
    // of adding to it.
    plan.clear_tag(kBroadcastOffsideSceneTag);
    const GoalBroadcastPose station = active_station_pose();
    const GoalBroadcastPose replay = active_replay_pose();
    const OffsideV2VerdictResult verdict = active_offside_verdict();
    const CommentaryW12GateResult gate = active_commentary_gate();

    // Scales pitch metres to a preview whose half length is 11 units: 34.2 of 52.5 m gives about
    // 7.17. The floor of 20 m prevents a division by zero, and std::fmax also picks it when the
    // half length is NaN.
    const double yellow = hold_upper_first(config.offside_line_x / std::fmax(config.half_length_m, 20.0) * 11.0, -11.0, 11.0);
    const double red = hold_upper_first(yellow + 1.4 * config.offside_margin_m, -12.0, 12.0);
    const Rgb none{0.0f, 0.0f, 0.0f};

    // Every piece is added through this helper and so carries the scene tag; a piece without it
    // would be missed by the next clear.
    const auto spawn = [&](std::string name, DVec3 pos, Vec3 scale, const Rgb& base, float roughness,
                           const Rgb& emissive) {
        plan.add(std::move(name), staging_transform(pos, scale), builtin_mesh(MeshKind::Cube),
                     staging_material({base[0], base[1], base[2], 1.0f}, 0.1f, roughness, emissive),
                     kBroadcastOffsideSceneTag);
    };
    spawn("JovBroadcast_3GTurfDeck", {0, -0.05, 0}, {26.0f, 0.08f, 16.0f}, {0.15f, 0.36f, 0.13f}, 0.78f, none);
    // The centres fall at -9.75, -3.25, 3.25 and 9.75. Four steps of 6.5 fill the deck's 26 units,
    // and the 6.35 width leaves a narrow strip between rolls.
    for (int i = 0; i < 4; ++i) {
        const bool light = i % 2 == 0;
        spawn("JovBroadcast_TurfRoll_" + std::to_string(i), {-9.75 + 6.5 * i, 0.02, 0}, {6.35f, 0.04f, 15.6f},
              light ? Rgb{0.21f, 0.48f, 0.17f} : Rgb{0.17f, 0.41f, 0.14f}, 0.72f, none);
    }
    spawn("JovBroadcast_VarYellowLine", {yellow, 0.08, 0}, {0.16f, 0.06f, 15.4f}, {0.98f, 0.84f, 0.18f}, 0.25f,
          {0.42f, 0.34f, 0.04f});
    // Set 0.01 higher than the yellow line, so the two top faces do not coincide when the margin
    // is zero.
    spawn("JovBroadcast_VarRedAttackerLine", {red, 0.09, 0}, {0.16f, 0.06f, 15.4f}, {0.96f, 0.24f, 0.26f}, 0.25f,
          {0.48f, 0.08f, 0.08f});
    // The name contains the margin in centimetres and therefore changes with the verdict, as the
    // camera names change with their ids. Look these pieces up by tag rather than by a fixed name.
    spawn("JovBroadcast_VarBodyMarker_" + std::to_string(verdict.margin_cm), {red, 0.95, 2.0}, {0.55f, 1.85f, 0.55f},
          verdict.is_marginal ? Rgb{0.98f, 0.62f, 0.2f} : Rgb{0.94f, 0.24f, 0.28f}, 0.35f, none);
    spawn("JovBroadcast_Cam_" + config.station_id, camera_marker(station, 6.0), {1.1f, 0.75f, 1.4f},
          {0.16f, 0.78f, 0.98f}, 0.22f, {0.06f, 0.28f, 0.42f});
    spawn("JovBroadcast_Replay_" + config.replay_angle, camera_marker(replay, 6.5), {0.95f, 0.65f, 1.25f},
          {0.62f, 0.45f, 0.98f}, 0.24f, {0.22f, 0.12f, 0.4f});
    spawn("JovBroadcast_W12CommentaryBooth", {0, 3.4, -10.8}, {3.6f, 1.6f, 1.4f},
          gate.allowed ? Rgb{0.24f, 0.92f, 0.56f} : Rgb{0.88f, 0.34f, 0.32f}, 0.3f,
          gate.allowed ? Rgb{0.06f, 0.34f, 0.16f} : Rgb{0.36f, 0.08f, 0.08f});
    spawn("JovBroadcast_ProKickboardRail", {0, 0.55, 8.2}, {26.0f, 1.05f, 0.32f}, {0.1f, 0.56f, 0.34f}, 0.42f, none);
    return plan;
}

std::string MatchBroadcastOffsideTurfDirector::to_match_broadcast_audit_json() const {
    using nlohmann::json;
    const GoalBroadcastPose station = active_station_pose();
    const GoalBroadcastPose replay = active_replay_pose();
    const OffsideV2VerdictResult verdict = active_offside_verdict();
    const CommentaryW12GateResult gate = active_commentary_gate();
    const ProArtificialTurfSpec turf = active_turf_spec();

    // nlohmann::json objects keep their keys sorted, so the order of the assignments below does
    // not affect the document.
    json doc = json::object();
    doc["format"] = "QUORMATCHBROADCAST1";
    doc["presetId"] = config.preset_id;
    // Eye positions are written as x, lateral, height, unlike the scene markers, which put height
    // second. The plan variant and short plan flag affect the plan length here and nothing in the
    // staged preview.
    doc["goalDirector"] = {
        {"crowdHoldSec", 1.6},
        {"liveHoldSec", 1.4},
        {"minShotSec", 2.0},
        {"planLength", resolve_goal_director_plan_length(config.plan_variant, config.short_plan)},
        {"replayAngle", config.replay_angle},
        {"replayAngleCount", kGoalReplayAngleCount},
        {"replayEye", json::array({replay.eye_x, replay.eye_lateral, replay.eye_height})},
        {"replayFovDeg", replay.fov_deg},
        {"stationCount", kGoalStationCount},
        {"stationEye", json::array({station.eye_x, station.eye_lateral, station.eye_height})},
        {"stationFovDeg", station.fov_deg},
        {"stationId", config.station_id},
    };
    // JSON has no NaN or infinity, so a margin that is not finite is written as 0.23. The
    // centimetre figure comes from the verdict instead of being derived from this field.
    doc["offsideV2"] = {
        {"bodyPartCount", kOffsideBodyPartCount},
        {"bodyPartTr", verdict.body_part_tr},
        {"isMarginal", verdict.is_marginal},
        {"judgeVersion", 2},
        {"marginCm", verdict.margin_cm},
        {"marginM", finite_or(config.offside_margin_m, 0.23)},
        {"runUpDriver", verdict.run_up_driver},
        {"verdictTitle", verdict.verdict_title},
    };
    // The cue kind is the configured text as it stands, while the priority, cooldown and reason
    // come from the gate's answer.
    doc["commentaryW12"] = {
        {"allowed", gate.allowed},
        {"cooldownMs", gate.cooldown_ms},
        {"cueCount", static_cast<std::int64_t>(all_commentary_w12_cues().size())},
        {"cueKind", config.commentary_cue},
        {"globalGapMs", gate.global_gap_ms},
        {"postGoalSilenceMs", kCommentaryPostGoalSilenceMs},
        {"priority", gate.priority},
        {"reason", gate.reason},
        {"windowMax", kCommentaryWindowMax},
        {"windowMs", kCommentaryWindowMs},
    };
    doc["artificialTurf"] = {
        {"baseTurfBmpBytes", turf.base_turf_bmp_bytes},
        {"baseTurfSize", kTurfBaseSize},
        {"fenceBmp32Bytes", turf.fence_bmp32_bytes},
        {"fenceSize", kTurfFenceSize},
        {"kickboardBmpBytes", turf.kickboard_bmp_bytes},
        {"kickboardHeight", kTurfKickboardHeight},
        {"kickboardWidth", kTurfKickboardWidth},
        {"microTurfBmp32Bytes", turf.micro_turf_bmp32_bytes},
        {"microTurfSize", kTurfMicroSize},
        {"onRollSeam", turf.on_roll_seam},
        {"rollCount", kTurfRollCount},
        {"rollShadeAtProbe", turf.roll_shade_at_probe},
        {"totalStagedBytes", turf.total_staged_bytes},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
