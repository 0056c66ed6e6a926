/*
 * Resets leftover display text by copying it from freshly default-constructed state.
 */
#include "editor/labs/forget_old_scene.h"

#include "editor/features/football_features.h"
#include "editor/labs/registered_labs.h"

namespace quor::editor {

void forget_old_scene(FootballFeatures& features, LabSet* labs) {
    BroadcastHudState& hud = features.broadcast_hud;
    const BroadcastHudState own;
    // A typed line stays only while the HUD still shows exactly that text.
    if (features.typed_lower_third.empty() || hud.lower_third_text != features.typed_lower_third)
        hud.lower_third_text = own.lower_third_text;
    hud.scoreboard_headline = own.scoreboard_headline;
    forget_lab_statuses(labs);
}

void forget_lab_statuses(LabSet* labs) {
    if (labs == nullptr) return;
    labs->for_each([]<class Module>(Module& module) {
        // A fresh tab, not a bare LabStatus, supplies any ready note the lab starts with; modules
        // without tab.status are skipped.
        if constexpr (requires { module.tab.status; }) module.tab.status = decltype(module.tab){}.status;
    });
}

}  // namespace quor::editor
