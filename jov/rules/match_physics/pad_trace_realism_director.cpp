/*
 * Turns one lab configuration into verdicts, a composite score, a 3D preview plan and an audit
 * document. The const methods read config afresh and hand its fields to the rule functions for
 * pads, traces, realism and replay authority, so nothing is cached and an edit to config shows on
 * the next call. The shown values, the preview and the audit document build on the same active_
 * methods, which keeps them in agreement. Settings go through unclamped, and the verdicts report
 * on them.
 */
#include "jov/rules/match_physics/pad_trace_realism_director.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_physics/literature_realism.h"
#include "jov/rules/match_physics/preview_values.h"

namespace quor::jov {
namespace {

// Rows in button order; the first is the default (the record's own default values), the others name
// what they change.
const std::array<PadTraceRealismAuthorityConfig, 4>& pad_presets() {
    // A member that a row leaves out keeps the record's default, so changing a default in the
    // record also changes the presets that don't name it. For example, the second row still has
    // seat0_has_pad true and trace_version 2. Designators must follow the record's declaration
    // order.
    static const std::array<PadTraceRealismAuthorityConfig, 4> rows{{
        PadTraceRealismAuthorityConfig{},
        PadTraceRealismAuthorityConfig{.preset_id = "fl-trace-v2-aimstick", .second_seat_human = false,
            .heartbeat_advances = 32, .frozen_time_ms = 80, .stall_check_active = false,
            .trace_purpose = "training"},
        PadTraceRealismAuthorityConfig{.preset_id = "realism-v0-derby-benchmark", .seat0_has_pad = false,
            .frozen_time_ms = 0, .stall_check_active = false, .trace_purpose = "practice_1v1",
            .pass_completion = 0.805, .goals_per_match = 2.511, .ppda = 10.5, .passes_per_inplay_min = 21.0},
        PadTraceRealismAuthorityConfig{.preset_id = "replay-authority-v1-legacy", .second_seat_human = false,
            .seat0_has_pad = false, .frozen_time_ms = 0, .stall_check_active = false, .trace_version = 1,
            .trace_purpose = "weekly_objective", .human_action = 14, .shot_mask = 4, .aim_stick_x_q = 256,
            .aim_stick_y_q = 0, .replay_schema_version = 1, .controlled_player_slot = 7},
    }};
    return rows;
}

// The group ends up in the name of a preview entity, the weight in its height.
struct Pillar {
    std::string_view group;
    double weight;
};
// The weights add up to 1.0. They shape the preview bars; the composite score has its own literal
// weights, so a change here does not reach the score.
constexpr std::array<Pillar, 4> kPillars = {{{"Decision", 0.30}, {"Shape", 0.25}, {"Press", 0.20}, {"Stats", 0.25}}};

// Stick settings are whole steps of 1/512. Dividing by a double keeps the fraction: 384 becomes
// 0.75 and 256 becomes 0.5, where an integer division would give 0 for both.
constexpr double kAimQuantum = 512.0;


}  // namespace

PadTraceRealismAuthorityDirector::PadTraceRealismAuthorityDirector() = default;

// The values are filled in by position, so their order must match the members of PadTraceShown;
// two swapped flags would still compile. The score needs its cast because a braced list does not
// accept a narrowing from double to float.
PadTraceShown PadTraceRealismAuthorityDirector::shown() const {
    const FlReplayAuthorityBoundsReportCpp authority = active_authority_report();
    return {std::string(active_keyboard_mode()),
            active_pad_watchdog().stalled,
            active_aim_stick_valid(),
            static_cast<float>(active_realism_composite_score()),
            authority.player_model,
            authority.bounds_valid};
}

// The span points into a static array, so it stays valid after the call.
std::span<const PadTraceRealismAuthorityConfig> PadTraceRealismAuthorityDirector::preset_rows() {
    return pad_presets();
}

std::string_view PadTraceRealismAuthorityDirector::active_keyboard_mode() const {
    return derive_local_keyboard_mode(config.second_seat_human, config.seat0_has_pad, config.seat1_has_pad);
}

// With the default preset, four intervals of 120 ms make a limit of 480 ms. The pad has been
// frozen for 560 ms, which is why the shown record starts out as stalled.
LocalPadWatchdogStatus PadTraceRealismAuthorityDirector::active_pad_watchdog() const {
    return evaluate_local_pad_watchdog(config.heartbeat_advances, config.frozen_time_ms, config.heartbeat_interval_ms,
                                       config.watchdog_strike_count, config.stall_check_active);
}

bool PadTraceRealismAuthorityDirector::active_aim_stick_valid() const {
    return is_valid_fl_aim_stick_for_version(config.trace_version, config.aim_stick_x_q / kAimQuantum,
                                             config.aim_stick_y_q / kAimQuantum);
}

// Goals and tempo share one weight of 0.25 through their average, so each adds 0.125 of its own
// score. With all four scores at 100 the sum is 24 + 30 + 20 + 25 = 99, the top of the range.
double PadTraceRealismAuthorityDirector::active_realism_composite_score() const {
    const double pass = score_realism_z_metric(config.pass_completion, 0.8, 0.045, 0.0);
    const double press = score_realism_z_metric(config.ppda, 10.5, 2.2, 0.0);
    // The audit document repeats this target call with the same 2.7, so the two must change
    // together for the document to name the target that was scored.
    const double goals =
        score_realism_z_metric(config.goals_per_match, compute_realism_compressed_target(2.7, "goals"), 0.5, 0.0);
    const double tempo = score_realism_rate_band(config.passes_per_inplay_min, 17.3, 2.0);
    return 24.0 + 0.30 * pass + 0.20 * press + 0.25 * (goals + tempo) / 2.0;
}

// The arguments are all plain integers in small units (1820 mm, 78000 g, 40000 micros for 0.04),
// so the compiler would not notice two of them trading places.
FlReplayAuthorityBoundsReportCpp PadTraceRealismAuthorityDirector::active_authority_report() const {
    return validate_fl_replay_authority_bounds(config.replay_schema_version, config.controlled_player_slot,
                                               config.max_physics_ticks, config.height_mm, config.weight_grams,
                                               config.pre_match_fatigue_micros);
}

StagingPlan PadTraceRealismAuthorityDirector::staging_plan() const {
    StagingPlan plan;
    // Each entity below carries this same tag, so a new plan replaces the previous preview instead
    // of adding a second one.
    plan.clear_tag(kPadTraceRealismTag);
    const LocalPadWatchdogStatus watchdog = active_pad_watchdog();
    const FlReplayAuthorityBoundsReportCpp authority = active_authority_report();
    const double composite = active_realism_composite_score();

    // A strength above 0 adds an emissive colour of base times strength and lowers the third
    // material value to 0.25. The product is not capped: 0.98 at strength 1.15 gives 1.127. The
    // deck passes 0 and stays unlit.
    const auto spawn = [&](std::string name, const DVec3& pos, const Vec3& scale, const Rgba& base, double strength) {
        const bool glows = strength > 0.0;
        const Rgb emissive = glows ? Rgb{static_cast<float>(base[0] * strength), static_cast<float>(base[1] * strength),
                                         static_cast<float>(base[2] * strength)}
                                   : Rgb{0.0f, 0.0f, 0.0f};
        plan.add(std::move(name), staging_transform(pos, scale), builtin_mesh(MeshKind::Cube),
                     staging_material(base, 0.1f, glows ? 0.25f : 0.55f, emissive), kPadTraceRealismTag);
    };
    const Rgba with_pad = preview_rgba(0.22, 0.92, 0.58);
    const Rgba without_pad = preview_rgba(0.45, 0.48, 0.58);

    spawn("JovPadRealism_Deck", {0.0, 0.08, 0.0}, preview_vec3(15, 0.16, 9), preview_rgba(0.11, 0.16, 0.24), 0.0);
    spawn("JovPadRealism_Seat0Dock", {-5.2, 0.55, -2.2}, preview_vec3(1.3, 0.9, 1.1),
          config.seat0_has_pad ? with_pad : without_pad, 0.65);
    spawn("JovPadRealism_Seat1Dock", {-3.4, 0.55, -2.2}, preview_vec3(1.3, 0.9, 1.1),
          config.seat1_has_pad ? with_pad : without_pad, 0.65);
    // The state is part of the entity's name as well as its colour, so a lookup by name has to
    // allow for both spellings.
    spawn(watchdog.stalled ? "JovPadRealism_Watchdog_STALLED" : "JovPadRealism_Watchdog_LIVE", {-4.3, 1.35, -0.2},
          preview_vec3(0.85, 2.2, 0.85),
          watchdog.stalled ? preview_rgba(0.98, 0.28, 0.28) : preview_rgba(0.22, 0.94, 0.72), 1.15);
    // Stick y is laid out along world z. The default steps give 0.75 and 0.5, which puts the
    // reticle at x 0.25 and z -1.1. A centred stick lands on the middle of the trail plate, at
    // -0.8 and -1.8.
    const double x = config.aim_stick_x_q / kAimQuantum;
    const double y = config.aim_stick_y_q / kAimQuantum;
    spawn("JovPadRealism_AimStickReticle", {x * 1.4 - 0.8, 1.1, y * 1.4 - 1.8}, preview_vec3(0.75, 0.75, 0.75),
          active_aim_stick_valid() ? preview_rgba(0.26, 0.88, 1.0) : preview_rgba(0.96, 0.34, 0.34), 1.1);
    spawn("JovPadRealism_ActionTraceTrail", {-0.8, 0.45, -1.8}, preview_vec3(3.2, 0.14, 3.2),
          preview_rgba(0.24, 0.64, 0.96), 0.45);
    for (std::size_t i = 0; i < kPillars.size(); ++i) {
        // The bars share the one composite, so their heights differ by weight alone and do not
        // show a score per group. At 97.5 Decision gets 1.0 * 0.975 * 2.6 + 1.2 = 3.735 and Press,
        // with 0.9, about 3.48. For composites from 0 to 99 the result stays between 1.2 and 3.78,
        // inside the clamp.
        const double h = std::clamp((kPillars[i].weight + 0.7) * composite / 100.0 * 2.6 + 1.2, 0.8, 4.2);
        const double fi = static_cast<double>(i);
        // The deck's top is at 0.16, so adding half the height stands the bar on it whatever its
        // size. The fourth bar is centred at x 6.25; a fifth would be at 7.6, beyond the deck's
        // edge at 7.5.
        spawn("JovPadRealism_Group_" + std::string(kPillars[i].group), {2.2 + 1.35 * fi, 0.16 + h / 2, -2.0},
              preview_vec3(0.85, h, 0.85), preview_rgba(0.22 + 0.18 * fi, 0.88 - 0.10 * fi, 0.62 + 0.08 * fi), 0.75);
    }
    spawn("JovPadRealism_ReplayModel_" + authority.player_model, {3.2, 1.35, 1.9}, preview_vec3(1.4, 2.3, 1.1),
          authority.bounds_valid ? preview_rgba(0.32, 0.92, 0.74) : preview_rgba(0.96, 0.28, 0.74), 0.95);
    spawn("JovPadRealism_StartupGate6", {5.2, 1.15, 1.9}, preview_vec3(1.8, 1.9, 0.8), preview_rgba(0.96, 0.78, 0.28),
          0.85);
    return plan;
}

std::string PadTraceRealismAuthorityDirector::to_pad_trace_realism_audit_json() const {
    const LocalPadWatchdogStatus watchdog = active_pad_watchdog();
    const FlReplayAuthorityBoundsReportCpp authority = active_authority_report();
    const PadTraceRealismAuthorityConfig& c = config;

    // Holds both the fixed stall constant and the limit the watchdog reports for this
    // configuration, so a reader can tell which one the verdict rests on.
    nlohmann::json roster = {
        {"effectiveLimitMs", watchdog.effective_limit_ms},
        {"heartbeatKnown", watchdog.heartbeat_known},
        {"heartbeatQuietAdvances", kLocalPadHeartbeatQuietAdvances},
        {"keyboardMode", std::string(active_keyboard_mode())},
        {"seat0HasPad", c.seat0_has_pad},
        {"seat1HasPad", c.seat1_has_pad},
        {"secondSeatHuman", c.second_seat_human},
        {"stallAfterMs", kLocalPadStallAfterMs},
        {"stalled", watchdog.stalled},
        {"watchdogEnabled", watchdog.watchdog_enabled},
    };
    // The stick is written as fractions, with the step count beside it. The action, mask and
    // version go out as configured, even when a verdict next to them is false.
    nlohmann::json trace = {
        {"aimStickQuantumSteps", kFootballLifeAimStickQuantumSteps},
        {"aimStickReleaseTrailTicks", kFootballLifeAimStickReleaseTrailTicks},
        {"aimStickValidForVersion", active_aim_stick_valid()},
        {"aimStickX", c.aim_stick_x_q / kAimQuantum},
        {"aimStickY", c.aim_stick_y_q / kAimQuantum},
        {"aimWindowOpen", is_aim_stick_record_window_open(c.aim_stick_engaged, c.aim_window_open_tick, c.trace_tick)},
        {"engineFamily", std::string(kFlNativeEngineFamily)},
        {"humanAction", c.human_action},
        {"humanActionValid", is_valid_fl_human_action(c.human_action)},
        {"maxBytes", kFootballLifeTraceMaxBytes},
        {"maxPhysicsTick", kFootballLifeTraceMaxPhysicsTick},
        {"maxRecords", kFootballLifeTraceMaxRecords},
        {"protocol", std::string(kFlActionTraceProtocol)},
        {"purpose", c.trace_purpose},
        {"shotMask", c.shot_mask},
        {"version", c.trace_version},
    };
    std::int64_t report_only = 0;
    // Counted as a signed number because it is subtracted from the table size below, which is cast
    // to signed for the same reason.
    for (const auto& m : all_realism_literature_v0_metrics()) report_only += m.report_only ? 1 : 0;
    // The inner pair of tempoBand becomes a JSON array because its first element is a number; a
    // pair that starts with a string can be read as a key and its value.
    nlohmann::json literature = {
        {"compositeScore", active_realism_composite_score()},
        {"goalsCompressedTarget", compute_realism_compressed_target(2.7, "goals")},
        {"id", std::string(kRealismRefLitId)},
        {"metricCount", static_cast<std::int64_t>(all_realism_literature_v0_metrics().size())},
        {"reportOnlyCount", report_only},
        {"schema", std::string(kRealismRefLitSchema)},
        {"scoredMetricCount", static_cast<std::int64_t>(all_realism_literature_v0_metrics().size()) - report_only},
        {"tempoBand", {1.0, 1.4}},
    };
    nlohmann::json authority_doc = {
        {"boundsValid", authority.bounds_valid},
        {"compatibilityId", std::string(kFlReplayCompatibilityId)},
        {"firstError", authority.first_error},
        {"playerModel", authority.player_model},
        {"playerSkeleton", authority.player_skeleton},
        {"protocol", std::string(kFlBrowserAuthorityProtocol)},
        {"roleCount", static_cast<std::int64_t>(all_fl_replay_roles().size())},
        {"schemaVersion", c.replay_schema_version},
        {"specProtocol", std::string(kFlReplaySpecProtocol)},
        {"startupOrderCount", static_cast<std::int64_t>(all_fl_replay_startup_order().size())},
        {"statKeyCount", kFootballLifeReplayStatKeyCount},
    };
    // The four sections are moved into the document and must not be read after this.
    nlohmann::json doc = {
        {"format", "QUORPADREALISM1"},
        {"localPadRoster", std::move(roster)},
        {"nativeActionTrace", std::move(trace)},
        {"presetId", c.preset_id},
        {"realismReferenceLitV0", std::move(literature)},
        {"replayAuthoritySchema", std::move(authority_doc)},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
