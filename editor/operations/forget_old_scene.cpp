#include "editor/operations/forget_old_scene.h"

#include <array>

#include "editor/features/football_features.h"
#include "editor/labs/registered_labs.h"
#include "editor/services/studio_gameplay.h"
#include "editor/session/project_session.h"

namespace quor::editor {
namespace {

void forget_goal_replay(const OldSceneHolders& s) { s.features.replay.clear(); }

void forget_combo_card(const OldSceneHolders& s) {
    // The count and the line of the last hit go; the best and the total are the player's.
    ComboTracker& combo = s.gameplay.combo;
    combo.count = 0;
    combo.timer = 0.0f;
    combo.last_label.clear();
}

void forget_time_trial(const OldSceneHolders& s) { s.gameplay.time_trial.clear(); }

void forget_enemy_wave(const OldSceneHolders& s) { s.gameplay.waves.stop(nullptr); }  // its enemies left with the old scene

void forget_floating_texts(const OldSceneHolders& s) { s.gameplay.floating_texts = FloatingTextSystem{}; }

void forget_motion_trail(const OldSceneHolders& s) { s.gameplay.trail_points.clear(); }

void forget_decals(const OldSceneHolders& s) { s.gameplay.decals.clear(); }

void forget_graph_commands(const OldSceneHolders& s) { s.gameplay.blueprint_commands.clear(); }

void forget_lower_third(const OldSceneHolders& s) {
    FootballFeatures& f = s.features;
    BroadcastHudState& hud = f.broadcast_hud;
    if (f.typed_lower_third.empty() || hud.lower_third_text != f.typed_lower_third)
        hud.lower_third_text = std::string(venue_lower_third(s.scene_template));
}

void forget_headline(const OldSceneHolders& s) { s.features.broadcast_hud.scoreboard_headline.clear(); }

void forget_lab_lines(const OldSceneHolders& s) { forget_lab_statuses(s.labs); }

void forget_studio_line(const OldSceneHolders& s) { ++s.session.scene_serial; }

constexpr std::array<OldScenePart, 12> kOldSceneParts = {{
    {"goal replay", &forget_goal_replay},
    {"combo card", &forget_combo_card},
    {"time trial panel", &forget_time_trial},
    {"enemy wave banner", &forget_enemy_wave},
    {"floating texts", &forget_floating_texts},
    {"motion trail", &forget_motion_trail},
    {"decals", &forget_decals},
    {"queued graph commands", &forget_graph_commands},
    {"lower third", &forget_lower_third},
    {"scoreboard headline", &forget_headline},
    {"lab status lines", &forget_lab_lines},
    {"studio status line", &forget_studio_line},
}};

}  // namespace

std::span<const OldScenePart> old_scene_parts() { return kOldSceneParts; }

void forget_old_scene(const OldSceneHolders& holders) {
    for (const OldScenePart& part : kOldSceneParts) part.forget(holders);
}

void forget_lab_statuses(LabSet* labs) {
    if (labs == nullptr) return;
    labs->for_each([]<class Module>(Module& module) {
        if constexpr (requires { module.tab.status; }) module.tab.status = decltype(module.tab){}.status;
    });
}

}  // namespace quor::editor
