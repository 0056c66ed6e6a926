// Vocabulary and small rules of the native match labs (the lab kinds, tactical audit cases and run contexts are in
// match_labs_record.h): their slugs, the ten gameplay lab presets, the regulation step count, the run-context
// gate, role-phase settlement, the Turkish save banner, custom profile names, animation catalogue paths and keeper
// bias texts.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/match_ai/match_labs_record.h"

namespace quor::jov {

/// One gameplay lab preset (Turkish label, id, input timings, assists and shot contract).
struct GameplayLabPreset {
    std::string_view label;
    std::string_view id;
    std::uint32_t input_buffer_ms;
    std::uint32_t shot_charge_ms;
    double aim_assist;
    double pace;
    double jockey_distance_m;
    double gk_line_distance_bias;
    double gk_catch_bias;
    double gk_distribution_bias;
    double ball_drag_scale;
    double ball_curve_scale;
    double human_shot_margin_k;
    double human_shot_sigma_scale;
};

/// Margin and spread of a preset's human shot model.
struct HumanShotContract {
    double margin_k = 0.35;
    double sigma_scale = 1.0;
};

/// What the run-context gate looks at.
struct TacticalRunContextInput {
    std::uint8_t phase = 0;
    std::int32_t shape = 0;
    std::int32_t lane = 0;
    double speed = 0.0;
    double lateral_m = 0.0;
    double duration = 0.0;
    bool primary_flag = false;
    bool secondary_flag = false;
    std::int32_t count = 0;
};

/// The gate's five answers.
struct TacticalRunContextGate {
    bool context_ok = false;
    bool context_engaged = false;
    bool hold_open = false;
    bool has_count = false;
    bool ready_to_freeze = false;
};

/// Whether a role profile has reached its settled phase.
struct RolePhaseSettlement {
    bool enabled = false;
    std::int32_t slot = 0;
    std::int32_t phase = 0;
    bool settled = false;
};

/// Save state of a custom gameplay profile with its Turkish message.
struct SaveStateBanner {
    std::string state;
    std::string message;
};

std::string_view native_match_lab_slug(NativeMatchLabKind kind);
/// Kind of a slug; any other text is "tactical-phase".
NativeMatchLabKind native_match_lab_from_slug(std::string_view slug);
std::string_view tactical_audit_case_slug(TacticalAuditCase c);
/// Case of a slug; any other text is "settled".
TacticalAuditCase tactical_audit_case_from_slug(std::string_view slug);
std::string_view tactical_run_context_slug(TacticalRunContext c);
/// Context of a slug; any other text is "wide".
TacticalRunContext tactical_run_context_from_slug(std::string_view slug);

/// The ten presets in catalogue order.
std::span<const GameplayLabPreset> all_gameplay_lab_presets();
/// The preset whose id or label equals the name exactly; "default" otherwise. Never null.
const GameplayLabPreset& find_gameplay_lab_preset(std::string_view name);
/// Shot margin and spread of the named preset.
HumanShotContract human_shot_contract_for_preset(std::string_view name);

/// Regulation steps of the tactical audit at a speed: 2400 at speeds 1..3, never below 300.
int compute_tactical_audit_regulation_steps(int speed);
/// The run-context gate of an input under a context.
TacticalRunContextGate evaluate_tactical_run_context_gate(const TacticalRunContextInput& input,
                                                          TacticalRunContext context);
/// The phase that counts (defending or attacking) and whether it is the settled one.
RolePhaseSettlement evaluate_role_profile_phase_settlement(bool enabled, int slot, int attacking_phase,
                                                           int defending_phase, bool defensive);
/// Banner of a custom profile: conflict, then unsaved edits, then saved or pending rename.
SaveStateBanner resolve_gameplay_save_state_banner(bool conflict, bool dirty, std::string_view edited_name,
                                                   std::string_view saved_name);
/// A custom name that never equals a preset label: a label gets " · özel" and, on a clash, a counter.
std::string deduplicate_custom_profile_name(std::string_view name, const std::vector<std::string>& existing);
/// Catalogue path of an animation file name, or the empty text when it is no catalogued clip.
std::string catalog_path_from_animation_name(std::string_view name);
/// "YUMRUK n%", "TUT n%" or "DENGELİ".
std::string format_keeper_catch_bias_tr(double bias);
/// "KISA n%", "UZUN n%" or "DENGELİ".
std::string format_keeper_distribution_bias_tr(double bias);

}  // namespace quor::jov
