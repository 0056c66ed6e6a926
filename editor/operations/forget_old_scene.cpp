#include "editor/operations/forget_old_scene.h"

#include "editor/features/choreo_cast.h"
#include "editor/features/football_features.h"
#include "editor/labs/lab_set.h"
#include "editor/services/studio_gameplay.h"
#include "editor/session/project_session.h"

namespace quor::editor {
namespace {

void forget_goal_replay(const OldSceneHolders& s) { s.features.replay.clear(); }

void forget_choreography(const OldSceneHolders& s) {
    // It poses the entities it was launched with, which left with the old scene.
    s.features.choreo_player.stop();
    s.features.choreo_cast = ChoreoCast{};
}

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

void forget_floodlight_strobe(const OldSceneHolders& s) {
    // A celebration still running on the scene kept (the football project opened over the venue shown) ends there as
    // its timer's end would: the floodlights get back what they had, and the scene's file keeps no strobe of it. Over
    // a scene of its own it just ends: what it lent went with the old scene's floodlights, and nothing of it is given
    // to the new scene's.
    if (s.features.celebration_time_left <= 0.0f && s.features.celebration_loans.empty()) return;
    if (s.scene_kept) {
        end_goal_celebration(s.features, s.scene);
    } else {
        s.features.celebration_time_left = 0.0f;
        s.features.celebration_loans.clear();
    }
}

void forget_lower_third(const OldSceneHolders& s) {
    FootballFeatures& f = s.features;
    // A goal's banner is its match's: the lower third it raised goes down with it.
    take_down_goal_banner(f);
    BroadcastHudState& hud = f.broadcast_hud;
    if (f.typed_lower_third.empty() || hud.lower_third_text != f.typed_lower_third)
        hud.lower_third_text = std::string(venue_lower_third(s.scene_template));
}

void forget_headline(const OldSceneHolders& s) { s.features.broadcast_hud.scoreboard_headline.clear(); }

void forget_lab_lines(const OldSceneHolders& s) {
    // Every lab's own status line as it stood before the lab's first press: what they tell of is a scene no longer
    // shown.
    if (s.labs == nullptr) return;
    s.labs->reset_status_lines();
}

void forget_studio_line(const OldSceneHolders& s) { ++s.session.scene_serial; }

constexpr auto kOldSceneParts = old_scene_table({
    {OldSceneKind::GoalReplay, "goal replay", &forget_goal_replay},
    {OldSceneKind::Choreography, "choreography", &forget_choreography},
    {OldSceneKind::ComboCard, "combo card", &forget_combo_card},
    {OldSceneKind::TimeTrial, "time trial panel", &forget_time_trial},
    {OldSceneKind::EnemyWave, "enemy wave banner", &forget_enemy_wave},
    {OldSceneKind::FloatingTexts, "floating texts", &forget_floating_texts},
    {OldSceneKind::MotionTrail, "motion trail", &forget_motion_trail},
    {OldSceneKind::Decals, "decals", &forget_decals},
    {OldSceneKind::GraphCommands, "queued graph commands", &forget_graph_commands},
    {OldSceneKind::FloodlightStrobe, "goal's floodlight strobe", &forget_floodlight_strobe},
    {OldSceneKind::LowerThird, "lower third", &forget_lower_third},
    {OldSceneKind::Headline, "scoreboard headline", &forget_headline},
    {OldSceneKind::LabLines, "lab status lines", &forget_lab_lines},
    {OldSceneKind::StudioLine, "studio status line", &forget_studio_line},
});

}  // namespace

std::span<const OldScenePart> old_scene_parts() { return kOldSceneParts; }

void forget_old_scene(const OldSceneHolders& holders) {
    for (const OldScenePart& part : kOldSceneParts) part.forget(holders);
}

}  // namespace quor::editor
