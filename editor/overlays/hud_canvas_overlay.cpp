/*
 * Gives the canvas pointers into the editor's live state to draw from, then turns the key of each
 * clicked button into a blueprint event and a click sound.
 */
#include "editor/overlays/hud_canvas_overlay.h"

#include "editor/editor_state.h"
#include "editor/tools_dock/hud_canvas_model.h"

namespace quor::editor {

std::size_t draw_scene_hud_canvas_overlay(EditorState& s, DrawSink& sink, Vec2 origin, Vec2 size,
                                          std::optional<Vec2> click) {
    if (s.photo_mode) return 0;
    const HudBindingSources sources{s.fps, s.missions.score, &s.player_health, &s.scene, &s.blueprint};
    const std::vector<std::string> fired = draw_hud_canvas_overlay(sink, s.scene.hud_canvas, sources, origin, size, click);
    if (fired.empty()) return 0;
    DVec3 at = s.camera.target;
    // A player id that no longer resolves to an entity leaves the camera's target as the position,
    // which all keys of one click share.
    if (const auto player = s.scene.active_player_entity(); player && s.scene.get(*player) != nullptr)
        at = s.scene.world_transform(*player).position;
    for (const std::string& key : fired) {
        s.blueprint.fire_event(BlueprintEventKind::KeyPressed, at, 1.0f, s.editor_clock, s.blueprint_commands, key);
        s.audio.play_preset(SfxPreset::GlassUiClick, 0.7f);
    }
    return fired.size();
}

}  // namespace quor::editor
