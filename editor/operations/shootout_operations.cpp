/*
 * Runs the penalty shoot-out on the studio's demo match. Starting it and taking a kick both pass
 * through the same stadium check, which finds the stadium shown, loads it, or refuses and leaves
 * the shoot-out untouched. A kick then goes from the simulator to its frame, from the frame to the
 * scene, and from the ball's place to the decal and the floating text.
 */
#include "editor/operations/shootout_operations.h"

#include <string>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/field_edits.h"
#include "editor/rules/gameplay_saves_rules.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_shell.h"
#include "engine/audio/sfx.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/live/live_scene.h"

namespace quor::editor {
namespace {

void announce_shootout_winner(StudioServices& services, std::int32_t winner) {
    services.log.toast(winner == 0 ? "SHOOTOUT WINNER: HOME!" : "SHOOTOUT WINNER: AWAY!");
}

}  // namespace

bool prepare_shootout_stadium(EditorState& s, StudioShell* shell, const RendererLink* renderer) {
    if (s.document.current_template == static_cast<std::uint8_t>(ProjectTemplate::FootballStadium)) return true;
    // Without a shell the scene's own unsaved work is what counts, and no guarded load is
    // requested: the toast is the whole answer.
    const bool work_unsaved = shell != nullptr ? has_unsaved_work(s, *shell) : scene_work_unsaved(s);
    if (work_unsaved) {
        if (shell != nullptr)
            request_guarded_action(s, *shell, PendingDirtyAction::LoadTemplate, {}, ProjectTemplate::FootballStadium);
        s.toast(std::string(gameplay_tab_text(GameplayTabText::UnsavedBeforeStadium, s.language)));
        return false;
    }
    s.load_template(ProjectTemplate::FootballStadium, renderer);
    return true;
}

bool start_penalty_shootout(EditorState& s, StudioShell* shell, const RendererLink* renderer) {
    // The check comes before the start, so a refused press does not reset a shoot-out in progress.
    if (!prepare_shootout_stadium(s, shell, renderer)) return false;
    s.features.shootout.start();
    s.toast(std::string(gameplay_tab_text(GameplayTabText::ShootoutStarted, s.language)));
    return true;
}

PenaltyKickOutcome take_penalty_kick(EditorState& s, StudioShell* shell, const RendererLink* renderer) {
    jov::JovPenaltyShootout& shootout = s.features.shootout;
    // A decided shoot-out plays no kick: there is nothing to show but who won.
    if (shootout.decided) {
        announce_shootout_winner(s.services, shootout.winner);
        return PenaltyKickOutcome::AlreadyDecided;
    }
    if (!prepare_shootout_stadium(s, shell, renderer)) return PenaltyKickOutcome::Refused;
    s.features.match_demo_enabled = true;
    // The kick must be launched before the frame is read, since the scene, the decal and the text
    // all take their places from that frame.
    const jov::JovShootoutKickResult result = shootout.launch_next_kick(s.features.tactics_sim);
    const jov::JovMatchFrame& frame = s.features.tactics_sim.frame;
    jov::apply_jov_frame_to_scene(frame, s.document.scene);
    const double bx = frame.ball_position.x;
    const double bz = frame.ball_position.z;
    s.gameplay.decals.emit(DVec3{bx, 0.04, bz}, DecalKind::PalePaint, 1.4f, 12.0f, 0.0f);
    // A missing renderer or settings block drops the screen flash; the sound and the floating text
    // still come.
    RenderSettings* settings = renderer != nullptr ? renderer->settings : nullptr;
    if (result.scored) {
        if (settings != nullptr) settings->boost_flash = 0.85f;
        s.services.audio.play_preset(SfxPreset::MissionPassed, 0.9f);
        s.gameplay.floating_texts.emit(DVec3{bx, 2.6, bz}, "PENALTY GOAL!!", Vec3{0.32f, 1.0f, 0.58f}, 1.9f);
    } else {
        if (settings != nullptr) settings->damage_flash = 0.55f;
        s.services.audio.play_preset(SfxPreset::ImpactCrash, 0.8f);
        s.gameplay.floating_texts.emit(DVec3{bx, 2.6, bz}, "SAVED!!", Vec3{1.0f, 0.36f, 0.34f}, 1.9f);
    }
    // The deciding kick shows its own goal or save first, then names the winner; later presses end
    // at the early return above.
    if (result.decided) announce_shootout_winner(s.services, result.winner);
    return result.scored ? PenaltyKickOutcome::Scored : PenaltyKickOutcome::Saved;
}

}  // namespace quor::editor
