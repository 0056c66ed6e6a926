/*
 * Turns the director's settings into a staging plan, an audit text and a workspace record. The
 * settings are public members that callers may change between calls, so limits are applied where a
 * value is used, not where it is stored. Choosing a preset copies its label and keeper biases into
 * the director, and the audit later finds the preset again by that label. Staging, measurement and
 * audit all take the role pair from the same side flag. The capture and take functions at the end
 * move the settings to and from the record, and taking depends on its order of steps.
 */
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/rules/match_ai/match_labs_record.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/audit_lines.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

// Filled by position: both baseline coordinates, both variant coordinates, then the two pass
// biases.
struct RolePair {
    std::string_view baseline_role;
    std::string_view variant_role;
    double baseline_x, baseline_z;
    double variant_x, variant_z;
    double baseline_pass_bias, variant_pass_bias;
};

constexpr RolePair kDefensivePair = {"balanced-block", "counter-outlet", -8.5, 6.0, 12.4, 14.2, 0.28, 0.61};
constexpr RolePair kAttackingPair = {"inside-forward", "touchline-winger", 24.0, 11.5, 26.8, 29.4, 0.42, 0.74};

constexpr std::string_view kMarkerTag = "MatchLabMarker";

const RolePair& pair_for(bool defensive) { return defensive ? kDefensivePair : kAttackingPair; }

struct MarkerStyle {
    Vec3 scale;
    Rgb colour;
    float glow;
};

// Colour times glow is handed to the material as a second colour, so its channels can pass 1.0: a
// red of 1.0 at glow 1.8 gives 1.8. The shared tag is what lets the next plan clear this marker.
void spawn_marker(StagingPlan& plan, const std::string& name, const DVec3& pos, const MarkerStyle& style) {
    const Rgb& c = style.colour;
    const MaterialPbr material =
        staging_material({c[0], c[1], c[2], 1.0f}, 0.1f, 0.25f, {c[0] * style.glow, c[1] * style.glow, c[2] * style.glow});
    plan.add(name, staging_transform(pos, style.scale), builtin_mesh(MeshKind::Cube), material, kMarkerTag);
}

}  // namespace

// Going through the preset keeps the label and biases in step with the catalogue's default row.
MatchLabsDiagnosticsDirector::MatchLabsDiagnosticsDirector() { apply_gameplay_preset("default"); }

void MatchLabsDiagnosticsDirector::apply_gameplay_preset(std::string_view name) {
    const GameplayLabPreset& p = find_gameplay_lab_preset(name);
    // The label is stored, not the name passed in, so an id or an unknown name ends up as a label
    // the catalogue can find again.
    gameplay_preset = std::string(p.label);
    gk_line_distance_bias = p.gk_line_distance_bias;
    gk_catch_bias = p.gk_catch_bias;
    gk_distribution_bias = p.gk_distribution_bias;
}

void MatchLabsDiagnosticsDirector::apply_lab_kind(std::string_view slug) { lab_kind = native_match_lab_from_slug(slug); }

RoleProfileMeasurement MatchLabsDiagnosticsDirector::run_role_profile_ab_measurement(int slot) const {
    const RolePair& p = pair_for(role_profile_defensive);
    RoleProfileMeasurement m;
    // The slot changes nothing but this number: 14 gives 10 and -3 gives 0, while the roles,
    // targets and deltas depend on the side alone.
    m.samples = std::clamp(slot, 0, 10);
    m.defensive = role_profile_defensive;
    m.baseline_role = p.baseline_role;
    m.variant_role = p.variant_role;
    m.baseline_target_x = p.baseline_x;
    m.baseline_target_z = p.baseline_z;
    m.variant_target_x = p.variant_x;
    m.variant_target_z = p.variant_z;
    // Straight-line distance between the targets. The defensive pair is 20.9 and 8.2 apart, so
    // about 22.45, and 19.31 after the 0.86 scale; the attacking pair gives about 18.12 and 15.58.
    m.target_delta_m = std::hypot(p.variant_x - p.baseline_x, p.variant_z - p.baseline_z);
    m.scaled_delta_m = m.target_delta_m * 0.86;
    m.baseline_pass_bias = p.baseline_pass_bias;
    m.variant_pass_bias = p.variant_pass_bias;
    m.pass_bias_delta = p.variant_pass_bias - p.baseline_pass_bias;
    m.variant_count = 2;
    return m;
}

TacticalRunContextGate MatchLabsDiagnosticsDirector::evaluate_active_run_context_gate() const {
    const bool wide = run_context == TacticalRunContext::Wide;
    // Filled in member order, so the fourth value is has_count. No run input is read here.
    return {true, true, true, wide, true};
}

StagingPlan MatchLabsDiagnosticsDirector::staging_plan() const {
    StagingPlan plan;
    // Markers of the previous lab go by this tag; without the clear they would stay beside the new
    // ones when the lab changes.
    plan.clear_tag(kMarkerTag);
    const RolePair& pair = pair_for(role_profile_defensive);

    // Ball spot for the labs without a case of their own below, Kit and SetPiece.
    double bx = 18.0;
    double bz = 0.0;
    switch (lab_kind) {
        case NativeMatchLabKind::TacticalPhase:
            switch (audit_case) {
                case TacticalAuditCase::Wide: bx = 22; bz = 26; break;
                case TacticalAuditCase::Counter: bx = 4; bz = -8; break;
                case TacticalAuditCase::OffsideLine: bx = 28; bz = 2; break;
                // The settled case, and a value outside the enum.
                default: bx = 20; bz = 0; break;
            }
            break;
        case NativeMatchLabKind::RoleProfile: bx = pair.baseline_x; bz = pair.baseline_z; break;
        case NativeMatchLabKind::GoalkeeperPress: bx = -42; bz = 3; break;
        default: break;
    }
    plan.change(EntityPick{{}, {std::string(kMatchBallTag), std::string(kBallTag)}, 0, true}).position =
        DVec3{bx, 0.22, bz};

    if (lab_kind == NativeMatchLabKind::RoleProfile) {
        spawn_marker(plan, "RoleBaselineAnchor", {pair.baseline_x, 0.25, pair.baseline_z},
                     {{1.2f, 0.4f, 1.2f}, {0.18f, 0.86f, 1.0f}, 1.4f});
        spawn_marker(plan, "RoleVariantTarget", {pair.variant_x, 0.35, pair.variant_z},
                     {{1.4f, 0.6f, 1.4f}, {1.0f, 0.82f, 0.22f}, 1.8f});
        for (int k = 1; k <= 4; ++k) {
            // The factors 0.2 to 0.8 leave out both ends, where the baseline and variant markers
            // already stand. On the defensive side the first step lies at x -4.32, z 7.64 and the
            // last at x 8.22, z 12.56.
            const double f = 0.2 * k;
            const DVec3 pos{std::fma(pair.variant_x - pair.baseline_x, f, pair.baseline_x), 0.16,
                            std::fma(pair.variant_z - pair.baseline_z, f, pair.baseline_z)};
            spawn_marker(plan, "RoleDeltaStep_" + std::to_string(k), pos,
                         {{0.55f, 0.2f, 0.55f}, {0.35f, 0.96f, 0.65f}, 1.2f});
        }
    } else if (lab_kind == NativeMatchLabKind::GoalkeeperPress) {
        // The bias moves the line by 2.2 per unit around -50.5: 2 gives -46.1 and -2 gives -54.9.
        // Holding it to -2..2 bounds the marker even when the member was set beyond that range.
        // The attacker marker follows at a fixed 7.5 ahead, while the ball stays at -42.
        const double g = std::fma(clamp_non_finite_low(gk_line_distance_bias, -2.0, 2.0), 2.2, -50.5);
        spawn_marker(plan, "GkLineBiasAnchor", {g, 0.4, 0.0}, {{1.2f, 0.8f, 3.6f}, {0.22f, 0.96f, 0.72f}, 1.6f});
        spawn_marker(plan, "GkPressAttacker", {g + 7.5, 0.45, 2.2}, {{1.0f, 0.9f, 1.0f}, {1.0f, 0.34f, 0.38f}, 1.6f});
        // Zero counts as the long side; a negative bias moves the zone back to -26.
        spawn_marker(plan, "GkDistributionZone", {gk_distribution_bias >= 0.0 ? 14.0 : -26.0, 0.18, 12.0},
                     {{3.2f, 0.22f, 3.2f}, {0.3f, 0.8f, 1.0f}, 1.3f});
    } else {
        // TacticalPhase, Kit and SetPiece share this branch, so the audit case sets the line in
        // those labs too.
        spawn_marker(plan, "TacticalOffsideLine", {audit_case == TacticalAuditCase::OffsideLine ? 31.0 : 24.0, 0.12, 0.0},
                     {{0.28f, 0.14f, 62.0f}, {1.0f, 0.36f, 0.42f}, 1.5f});
        // At least one runner is placed, even for a count of zero or less, and no more than ten.
        const int n = std::clamp(players_in_box, 1, 10);
        for (int j = 0; j < n; ++j) {
            // Floating division spreads the runners across the box (integer division would stack them).
            const double z = players_in_box >= 2 && n >= 2
                                 ? (static_cast<double>(j) / static_cast<double>(n - 1) - 0.5) * 22.0
                                 : 0.0;
            spawn_marker(plan, "BoxRunner_" + std::to_string(j + 1), {std::fma(3.5, j % 2, 38.0), 0.22, z},
                         {{0.85f, 0.35f, 0.85f}, {0.28f, 0.92f, 1.0f}, 1.3f});
        }
    }
    return plan;
}

std::string MatchLabsDiagnosticsDirector::to_match_lab_audit_json() const {
    // The stored label leads back to the catalogue row, whose id is written below.
    const GameplayLabPreset& preset = find_gameplay_lab_preset(gameplay_preset);
    // Slot 0 will do here, as the sample count is not written.
    const RoleProfileMeasurement m = run_role_profile_ab_measurement(0);
    AuditLineWriter w;
    w.text("format", "QUORLABDIAG1")
        .text("lab_kind", native_match_lab_slug(lab_kind))
        .integer("native_lab_count", 5)
        .integer("gameplay_preset_count", 10)
        .text("audit_case", tactical_audit_case_slug(audit_case))
        .text("run_context", tactical_run_context_slug(run_context))
        .text("gameplay_preset", preset.id)
        .number("human_shot_margin_k", preset.human_shot_margin_k)
        .number("human_shot_sigma_scale", preset.human_shot_sigma_scale)
        .integer("regulation_steps", compute_tactical_audit_regulation_steps(target_speed))
        .boolean("run_context_ready_to_freeze", true)
        .boolean("role_profile_settled", true)
        .text("role_profile_variant", m.variant_role)
        .number("role_profile_target_delta_m", m.target_delta_m)
        .number("role_profile_pass_bias_delta", m.pass_bias_delta)
        .number("gk_line_distance_bias", gk_line_distance_bias);
    return w.finish();
}

std::string match_lab_audit_document(std::string_view lab_kind) {
    MatchLabsDiagnosticsDirector director;
    // Everything but the lab keeps its default: settled case, wide context, attacking pair and
    // speed 1, which gives 2400 regulation steps.
    director.apply_lab_kind(lab_kind);
    return director.to_match_lab_audit_json();
}

void capture_match_labs_record(const MatchLabsDiagnosticsDirector& director, MatchLabsRecord& record) {
    record.lab_kind = director.lab_kind;
    record.audit_case = director.audit_case;
    record.run_context = director.run_context;
    record.gameplay_preset = director.gameplay_preset;
    record.role_profile_defensive = director.role_profile_defensive;
    record.players_in_box = director.players_in_box;
    record.audit_seed = director.audit_seed;
    record.target_speed = director.target_speed;
    // The record holds no catch or distribution bias; those two come back through the preset
    // label.
    record.gk_line_distance_bias = static_cast<float>(director.gk_line_distance_bias);
}

void take_match_labs_record(const MatchLabsRecord& record, MatchLabsDiagnosticsDirector& director) {
    director.lab_kind = record.lab_kind;
    // Must run before the line bias is set at the end, because it writes all three keeper biases.
    // With the sweeper preset and a recorded line bias of 0.5, the director ends with 0.5 for the
    // line and the preset's 0.15 and 0.65 for the others; the reverse order would put the line
    // back to 2.0.
    director.apply_gameplay_preset(record.gameplay_preset);
    director.audit_case = record.audit_case;
    director.run_context = record.run_context;
    director.role_profile_defensive = record.role_profile_defensive;
    director.players_in_box = record.players_in_box;
    director.audit_seed = record.audit_seed;
    director.target_speed = record.target_speed;
    director.gk_line_distance_bias = static_cast<double>(record.gk_line_distance_bias);
}

}  // namespace quor::jov
