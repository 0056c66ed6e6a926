/*
 * Turns one of four presets into a clock configuration and derives from it the eleven's morale,
 * the football clock, a staging plan and a JSON audit. None of these results is stored: each
 * method computes them again from the public configuration and player list, so an edit to either
 * shows in the next call. The constructor fills the player list once, and presets change only the
 * configuration. The plan and the audit share the same morale evaluation, so they agree for the
 * same state.
 */
#include "jov/rules/tactics/morale_tutorial_director.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/preset_table.h"
#include "jov/rules/common/saturating.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/tactics/tutorial_clock_input.h"

namespace quor::jov {

namespace {

struct XiRow {
    const char* id;
    std::int32_t form;
    char grade;
};
// Order matters here: it carries through the player list and the morale snapshots to the staging
// plan, where entry i tints the i-th entity with the home player tag.
constexpr XiRow kDefaultXi[11] = {{"p01_gk", 6, 'B'}, {"p02_rb", 5, 'C'},  {"p03_cb1", 6, 'A'}, {"p04_cb2", 5, 'C'},
                                  {"p05_lb", 4, 'D'}, {"p06_dm", 7, 'A'},  {"p07_cm1", 6, 'B'}, {"p08_cm2", 5, 'C'},
                                  {"p09_rw", 7, 'A'}, {"p10_st", 8, 'A'},  {"p11_lw", 5, 'B'}};

using MoraleTutorial = MoraleTutorialClockDirector;

// A preset writes its clock fields and the puddle switch, and runs the clock. The fixture (season, week,
// fixture id) and the tutorial progress are written only when the row says so; otherwise they, like the
// stick filters, stay as they were.
struct MoraleTutorialPreset {
    std::string_view preset_id;
    MoraleTutorialClockConfig config;
    bool sets_fixture;
    bool sets_tutorial;
};

// In button order; the first (the record default) is the default preset and the fallback for unknown ids.
const std::array<MoraleTutorialPreset, 4>& morale_tutorial_presets() {
    // A field that a row leaves out holds the configuration type's own default, not the live
    // value. The last row, for example, names only the elapsed time and the match state, so the
    // match length goes back to its default, while apply_preset restores the live fixture and
    // tutorial progress because both flags are false.
    static const std::array<MoraleTutorialPreset, 4> rows{{
        {MoraleTutorial::kPresetIds[0], {}, true, true},
        {MoraleTutorial::kPresetIds[1],
         {.match_length_minutes = 6, .engine_elapsed_sec = 42.0f, .tutorial_completed = 9,
          .active_tutorial_step = "beat_defender", .show_heavy_rain_puddles = false},
         false, true},
        {MoraleTutorial::kPresetIds[2],
         {.season = 2, .week = 31, .fixture_id = "lg-w31-storm-final", .match_length_minutes = 12,
          .engine_elapsed_sec = 690.0f, .second_half = true, .tutorial_completed = 16,
          .active_tutorial_step = "penalty_goal"},
         true, true},
        {MoraleTutorial::kPresetIds[3], {.engine_elapsed_sec = 240.0f, .match_state = "replay"}, false, false},
    }};
    return rows;
}

// Levels without a case of their own share the default's faint tint, so the caller gets a colour
// for whatever level the evaluation returns.
Rgb level_emissive(MoraleLevel level) {
    switch (level) {
        case MoraleLevel::VeryLow: return {0.42f, 0.08f, 0.08f};
        case MoraleLevel::Low: return {0.32f, 0.18f, 0.04f};
        case MoraleLevel::Good: return {0.06f, 0.26f, 0.36f};
        case MoraleLevel::Excellent: return {0.10f, 0.42f, 0.24f};
        default: return {0.02f, 0.04f, 0.06f};
    }
}

float length_f(const PlanarStickInput& p) { return std::hypot(p.x, p.y); }

}  // namespace

MoraleTutorialClockDirector::MoraleTutorialClockDirector() {
    for (const XiRow& r : kDefaultXi) default_xi.push_back(MoralePlayerInput{r.id, r.form, r.grade, std::nullopt});
}

// The result is built in a local value that starts as the preset row and then takes back the live
// fields the row doesn't own. With season 2, week 31 live, "tutorial" keeps both but sets the
// completed steps to 9.
void MoraleTutorialClockDirector::apply_preset(std::string_view id) {
    using C = MoraleTutorialClockConfig;
    const MoraleTutorialPreset& row = preset_or_first(morale_tutorial_presets(), id);
    C next = overlay_preset(row.config, config, &C::input_deadzone, &C::input_response_rate);
    // These overlays read the live configuration, so it must stay unchanged until the final
    // assignment.
    if (!row.sets_fixture) next = overlay_preset(next, config, &C::season, &C::week, &C::fixture_id);
    if (!row.sets_tutorial) next = overlay_preset(next, config, &C::tutorial_completed, &C::active_tutorial_step);
    config = std::move(next);
}

// Snapshots come out in list order, so snapshot i belongs to player i; staging_plan relies on
// this.
std::vector<PreMatchMoraleSnapshot> MoraleTutorialClockDirector::evaluate_default_xi_morale() const {
    const MoraleMatchContext context{config.season, config.week, config.fixture_id};
    std::vector<PreMatchMoraleSnapshot> out;
    out.reserve(default_xi.size());
    for (const MoralePlayerInput& p : default_xi) out.push_back(evaluate_pre_match_morale(p, context, std::nullopt, false));
    return out;
}

double MoraleTutorialClockDirector::average_xi_morale() const {
    const auto xi = evaluate_default_xi_morale();
    // Without this return an empty list would divide zero by zero and hand NaN to the callers.
    if (xi.empty()) return 50.0;
    double sum = 0.0;
    for (const auto& s : xi) sum += s.morale;
    return sum / static_cast<double>(xi.size());
}

double MoraleTutorialClockDirector::average_xi_multiplier() const {
    const auto xi = evaluate_default_xi_morale();
    // A neutral factor for an empty list, which also avoids dividing zero by zero.
    if (xi.empty()) return 1.0;
    double sum = 0.0;
    for (const auto& s : xi) sum += s.gameplay_multiplier;
    return sum / static_cast<double>(xi.size());
}

double MoraleTutorialClockDirector::current_football_clock_seconds() const {
    return football_clock_seconds(config.engine_elapsed_sec, config.match_length_minutes, std::nullopt,
                                  config.second_half);
}

std::string MoraleTutorialClockDirector::format_football_clock_mmss() const {
    const double floored = std::floor(current_football_clock_seconds());
    // Flooring drops the part second, and a negative clock is shown as zero. A value of 2712.8
    // becomes 2712 and prints as "45:12".
    const std::int64_t secs = std::max<std::int64_t>(double_to_i64(floored), 0);
    char buf[48];
    // Minutes are not wrapped into hours, so 5400 seconds print as "90:00". The width of two is
    // only a minimum; even the largest 64-bit value fits the buffer.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(secs / 60), static_cast<long long>(secs % 60));
    return buf;
}

StagingPlan MoraleTutorialClockDirector::staging_plan() const {
    StagingPlan plan;
    // Requested outside the switch, so a plan built with puddles turned off still asks for the
    // earlier ones to be cleared.
    plan.clear_tag(kHeavyRainPuddleTag);
    if (config.show_heavy_rain_puddles) {
        int n = 1;
        for (const HeavyRainPuddleSpot& p : all_heavy_rain_puddles()) {
            // A turn about the vertical axis as a quaternion, which needs the sine and cosine of
            // half the angle. A yaw of 90 degrees gives about 0.707 for both. Dividing by the
            // length removes rounding error, and the threshold prevents a division by almost zero.
            const float s = std::sin(p.yaw / 2.0f), c = std::cos(p.yaw / 2.0f);
            const float l = std::sqrt(s * s + c * c);
            const Quat rot = l <= 0.000001f ? Quat{} : Quat{0.0f, s / l, 0.0f, c / l};
            // The numbering starts at 1 and gives each puddle its own entity name. Extents are
            // doubled for the scale, so an extent of 1.5 gives 3.
            plan.add("HeavyRainPuddle_" + std::to_string(n++),
                         staging_transform({p.x, 0.02, p.z}, {2.0f * p.extent_x, 0.03f, 2.0f * p.extent_z}, rot),
                         builtin_mesh(MeshKind::Cube),
                         staging_material({0.16f, 0.42f, 0.62f, 0.85f}, 0.85f, 0.08f, {0.04f, 0.14f, 0.24f}),
                         kHeavyRainPuddleTag);
        }
    }
    // Tinting doesn't depend on the puddle switch, and an empty list simply adds no changes.
    const auto xi = evaluate_default_xi_morale();
    for (std::size_t i = 0; i < xi.size(); ++i)
        plan.change(nth_tagged_pick(kHomePlayerTag, i)).emissive = level_emissive(xi[i].level);
    return plan;
}

std::string MoraleTutorialClockDirector::to_morale_tutorial_audit_json() const {
    using json = nlohmann::json;
    const MoraleTutorialClockConfig& c = config;
    // The clamped copy is used only for the sample below; the document's deadzone entry is written
    // from the configuration field itself.
    const float dz = clamp_non_finite_low_f(c.input_deadzone, 0.0f, 0.95f);
    // The sample stick position has a length of about 0.79 before the deadzone is applied.
    const float remapped = length_f(remap_radial_deadzone(0.65f, 0.45f, dz));
    const float diag = length_f(normalize_digital_diagonal(1.0f, 1.0f));
    const int minutes = normalize_match_length_minutes(c.match_length_minutes);
    // Limits the reported progress to 0 through 16 without changing the configuration: -3 is
    // written as 0 and 20 as 16.
    const std::int32_t completed = c.tutorial_completed < 0 ? 0 : (c.tutorial_completed > 16 ? 16 : c.tutorial_completed);
    json doc;
    // Half a match of m minutes lasts 30 * m seconds, so 12 minutes give 360. The normalized
    // length is used for both duration entries, which keeps them consistent.
    doc["clock"] = json{{"advancing", should_advance_match_clock(c.match_state, c.clock_paused)},
                        {"engineElapsedSec", widened_or(c.engine_elapsed_sec, 185.0)},
                        {"footballClockMmSs", format_football_clock_mmss()},
                        {"footballClockSeconds", finite_or(current_football_clock_seconds())},
                        {"halfDurationSeconds", 30.0 * minutes},
                        {"matchLengthMinutes", minutes},
                        {"matchState", c.match_state},
                        {"secondHalf", c.second_half}};
    doc["format"] = "QUORMORALETUT1";
    doc["heavyRainPuddles"] = json{{"count", 10}, {"enabled", c.show_heavy_rain_puddles}};
    // The long deadzone fallback is the float 0.18 widened to double, so it prints the same digits
    // as a configured 0.18f.
    doc["inputFilter"] = json{{"deadzone", widened_or(c.input_deadzone, 0.18000000715255737)},
                              {"digitalDiagMag", widened_or(diag)},
                              {"responseRate", widened_or(c.input_response_rate, 12.0)},
                              {"sampleRemappedMag", widened_or(remapped)}};
    // The fallbacks repeat what the averages return for an empty list.
    doc["morale"] = json{{"averageGameplayMultiplier", finite_or(average_xi_multiplier(), 1.0)},
                         {"averageMorale", finite_or(average_xi_morale(), 50.0)},
                         {"fixtureId", c.fixture_id},
                         {"season", c.season},
                         {"squadCount", static_cast<std::uint64_t>(default_xi.size())},
                         {"week", c.week}};
    doc["tutorial"] = json{{"activeStep", c.active_tutorial_step},
                           {"activeStepIndex", game_tutorial_step_index(c.active_tutorial_step)},
                           {"bootstrapRouteValid", is_native_tutorial_bootstrap_route(tutorial_audit_route())},
                           {"completedSteps", completed},
                           {"totalSteps", kTutorialStepCount}};
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
