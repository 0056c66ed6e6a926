// The dev-tools lab's scene preview: a deck and eleven boxes sized and lit by the tool summaries.
#include <algorithm>
#include <cmath>

#include "jov/rules/common/staging.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace quor::jov {
namespace {

// Turns the lab's current state into a list of named, coloured cubes. staging_plan computes the
// four summaries afresh from the config, reduces them to a few numbers and picks a Look for each
// box, which add_box converts to a transform and a material. Sizes carry amounts such as the joint
// offset, undo depth, shape error and envelope weight, while colours carry yes/no states and the
// save state. The method is const and changes nothing in the director.
struct Look {
    Rgb base;
    Rgb emissive;
    bool lit;
};

constexpr Look lit(Rgb base, Rgb emissive) { return {base, emissive, true}; }
// Black emissive and a cleared flag; add_box reads the flag, not the emissive colour, to choose
// between 0.25 and 0.55 for the material.
constexpr Look unlit(Rgb base) { return {base, {0.0f, 0.0f, 0.0f}, false}; }

// Save beacon looks by banner kind; any other kind shows the saved look.
struct BannerLook {
    std::string_view kind;
    Look look;
};
// The kinds must match the words returned by resolve_save_state_banner_kind. "saved" has no row
// because it is the fallback.
constexpr BannerLook kBannerLooks[] = {
    {"error", lit({0.96f, 0.22f, 0.22f}, {1.632f, 0.374f, 0.374f})},
    {"dirty", lit({0.98f, 0.68f, 0.18f}, {1.47f, 1.02f, 0.27f})},
    {"pending", lit({0.28f, 0.78f, 0.98f}, {0.392f, 1.092f, 1.372f})},
};
constexpr Look kSavedLook = lit({0.18f, 0.92f, 0.48f}, {0.252f, 1.288f, 0.672f});

void add_box(StagingPlan& plan, std::string_view name, const DVec3& position, const DVec3& scale,
               const Look& look) {
    const Vec3 scale_f{static_cast<float>(scale.x), static_cast<float>(scale.y), static_cast<float>(scale.z)};
    const MaterialPbr material = staging_material(Rgba{look.base[0], look.base[1], look.base[2], 1.0f}, 0.1f,
                                                       look.lit ? 0.25f : 0.55f, look.emissive);
    // Each box carries the scene tag that staging_plan clears, so a box added under another tag
    // would not be covered by that clear.
    plan.add(std::string(name), staging_transform(position, scale_f), builtin_mesh(MeshKind::Cube), material,
             DevtoolsDiagAnimEditorDirector::kSceneTag);
}

}  // namespace

StagingPlan DevtoolsDiagAnimEditorDirector::staging_plan() const {
    StagingPlan plan;
    // Comes before the boxes are added, since they carry this same tag.
    plan.clear_tag(kSceneTag);
    const TuningPanelSummary tuning = active_tuning_summary();
    const DebugPanelSummary debug = active_debug_summary();
    const DefenseAuditSummary defense = active_defense_audit_summary();
    const ClipEditorSummary clip = active_clip_editor_summary();

    // The absolute value makes the rig grow with the size of the offset, whichever sign the
    // mirrored view gives it. At 45 degrees its height is 1.6 + 1.8 = 3.4.
    const double v = std::fabs(tuning.visible_axis_deg);
    const double u = static_cast<double>(tuning.undo_depth);
    // Capped at 5 so that a large error cannot stretch the column past 0.8 + 4 = 4.8 in height.
    const double e = std::min(defense.shape_error, 5.0);
    const double w = clip.envelope_weight;
    Look beacon = kSavedLook;
    for (const BannerLook& row : kBannerLooks) {
        if (row.kind == debug.save_banner_kind) beacon = row.look;
    }

    add_box(plan, "DdaeStudioDeck", {0.0, 0.05, 0.0}, {15.0, 0.1, 9.5}, unlit({0.08f, 0.15f, 0.24f}));
    add_box(plan, "DdaeF8TuningRig", {-5.2, 1.0 + 0.03 * v, -2.2}, {1.1, 1.6 + 0.04 * v, 1.1},
              tuning.symmetry_write_count == 2 ? lit({0.2f, 0.92f, 0.72f}, {0.3f, 1.38f, 1.08f})
                                               : unlit({0.32f, 0.62f, 0.92f}));
    // The y position is half the height, so the tower's lower end stays put as it grows: 10 undo
    // steps give height 1.9 at y 0.95.
    add_box(plan, "DdaeUndoHistoryTower", {-5.2, 0.35 + 0.06 * u, 1.5}, {0.85, 0.7 + 0.12 * u, 0.85},
              tuning.quiet_pause_owned ? lit({0.95f, 0.78f, 0.22f}, {1.235f, 1.014f, 0.286f})
                                       : unlit({0.45f, 0.48f, 0.56f}));
    add_box(plan, "DdaeF9DebugHudBoard", {-1.6, 1.6, -2.2}, {2.2, 1.8, 0.3},
              debug.panel_open ? unlit({0.14f, 0.24f, 0.38f}) : unlit({0.22f, 0.22f, 0.26f}));
    add_box(plan, "DdaeSaveStateBeacon", {-1.6, 1.1, 1.4}, {0.8, 1.2, 0.8}, beacon);
    add_box(plan, "DdaeNaturalnessOrb", {-1.6, 1.3, 3.3}, {0.65, 0.65, 0.65},
              config.debug.naturalness_enabled ? lit({0.65f, 0.4f, 0.98f}, {0.91f, 0.56f, 1.372f})
                                               : unlit({0.38f, 0.38f, 0.42f}));
    add_box(plan, "DdaeDefenseAuditGate", {1.9, 1.2, -2.2}, {2.2, 1.4, 0.4},
              defense.sample_admitted ? lit({0.16f, 0.88f, 0.56f}, {0.24f, 1.32f, 0.84f})
                                      : unlit({0.55f, 0.32f, 0.32f}));
    // y minus half the height stays 0.1, which equals the deck's 0.05 + 0.05. Keep 0.4 at half of
    // 0.8 when changing the growth.
    add_box(plan, "DdaeShapeErrorColumn", {1.9, 0.5 + 0.4 * e, 1.4}, {0.9, 0.8 + 0.8 * e, 0.9},
              lit({0.95f, 0.55f, 0.18f}, {1.235f, 0.715f, 0.234f}));
    add_box(plan, "DdaeWorstDefenderPin", {1.9, 0.95, 3.3}, {0.65, 1.3, 0.65},
              lit({0.95f, 0.26f, 0.36f}, {1.33f, 0.364f, 0.504f}));
    add_box(plan, "Ddae14PartMannequinStage", {5.3, 0.35, -2.0}, {2.4, 0.7, 2.4},
              config.editor_mirrored_view ? lit({0.24f, 0.82f, 0.98f}, {0.312f, 1.066f, 1.274f})
                                          : unlit({0.16f, 0.3f, 0.44f}));
    // Weight 0 gives height 0.6 and weight 1 gives 2.6. The y position moves by half the growth,
    // which holds the lower end at 0.3.
    add_box(plan, "DdaeEnvelopeGauge", {5.3, w + 0.6, 1.4}, {0.8, 2.0 * w + 0.6, 0.8},
              lit({0.32f, 0.95f, 0.62f}, {0.48f, 1.425f, 0.93f}));
    add_box(plan, "DdaeTouchFocusRail", {5.3, 0.5, 3.3}, {2.4, 0.35, 0.5},
              lit({0.98f, 0.84f, 0.2f}, {1.274f, 1.092f, 0.26f}));
    return plan;
}

}  // namespace quor::jov
