/*
 * Draws the overlays and cards that lie over the scene image, one after another, each behind its
 * own switch or state test. The shorter overload works out the card layout for the image and hands
 * it to the longer one, which does the drawing. World-space overlays share one view built from the
 * camera, world origin and image rectangle, while most cards also take their rectangle from the
 * layout. Photo mode ends the pass before anything is drawn.
 */
#include "editor/overlays/viewport_overlay_pass.h"

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/overlays/debug_gizmo_overlays.h"
#include "editor/overlays/gameplay_overlay_cards.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/operations/viewport_texts.h"
#include "editor/overlays/viewport_hud_plan.h"

namespace quor::editor {

// The text measure is the sink's own, so the boxes are sized in the font this sink reports. It
// captures the sink by reference.
void draw_tactical_and_nav_overlays(const EditorState& s, DrawSink& sink, Vec2 origin, Vec2 size, float aspect) {
    draw_tactical_and_nav_overlays(s, sink, origin, size, aspect,
                                   viewport_hud_layout(s, origin, size, [&sink](std::string_view t) { return sink.text_size(t).x; }));
}

void draw_tactical_and_nav_overlays(const EditorState& s, DrawSink& sink, Vec2 origin, Vec2 size, float aspect,
                                    const HudLayout& layout) {
    if (s.viewport.photo_mode) return;
    const OverlayView view{s.viewport.camera, s.services.world_streamer.origin.origin, aspect, origin, size};
    const bool football = is_football_scene(s.document.current_template, s.document.scene);
    const PitchHalfSize pitch = pitch_half_size(s.document.current_template);
    // The football overlays and the motion trails.
    if (football && s.viewport.show_pitch_heatmap) draw_pitch_heat_map(sink, view, s.features.tactics_sim.analytics, pitch);
    // The flag passed after the simulation is true for template 3 and false for other football
    // scenes.
    if (football && s.viewport.show_tactical_overlay) draw_tactical_block(sink, view, s.features.tactics_sim, s.document.current_template == 3, pitch);
    // The live match state goes in as it is, possibly empty; the set-piece marker dereferences it
    // and so tests it first.
    if (football && s.viewport.show_player_numbers) draw_shirt_badges(sink, view, s.document.scene, s.features.live_match_state);
    if (football && s.features.live_match_state) draw_set_piece_marker(sink, view, *s.features.live_match_state, s.language);
    if (s.gameplay.motion_trails) draw_motion_trails(sink, view, s.gameplay.trail_points);
    // Gameplay labels and cards, the commentary ticker among them, each where the layout put it.
    draw_floating_texts(sink, view, s.gameplay.floating_texts.items());
    if (const auto& r = layout[HudBox::AchievementCard]) draw_achievement_banner(sink, view, s.gameplay.achievements, s.language, &*r);
    // A place in the layout is not enough here: the scene kind and the switch are tested as well,
    // so a layout made by the caller cannot bring up a ticker the state has turned off.
    if (const auto& r = layout[HudBox::CommentaryTicker]; r && football && s.viewport.show_commentary)
        draw_commentary_ticker(sink, view, s.features.commentary, s.language, &*r);
    draw_ai_state_badges(sink, view, s.document.scene);
    if (const auto& r = layout[HudBox::QuestTracker]; r && s.gameplay.show_quest_tracker)
        draw_quest_tracker(sink, view, s.gameplay.quests, s.language, &*r);
    if (const auto& r = layout[HudBox::GravityGrabBanner]; r && s.services.physics.grabbed_entity())
        draw_gravity_grab_banner(sink, view, s.language, &*r);
    // The launcher card belongs to any non-zero play state and the brush hint to state 0, so the
    // two are never drawn together. The launch arc further down is narrower and needs state 1
    // exactly.
    if (s.document.play_state != 0) {
        if (const auto& r = layout[HudBox::LauncherCard])
            draw_launcher_card(sink, view, s.gameplay.player_health, s.gameplay.launcher_mode, s.language, &*r);
    } else if (s.viewport.level_brush != 0) {
        if (const auto& r = layout[HudBox::LevelBrushHint]) draw_level_brush_hint(sink, view, s.viewport.level_brush, s.language, &*r);
    }
    if (const auto& r = layout[HudBox::ComboCard]) draw_combo_card(sink, view, s.gameplay.combo, &*r);
    // The debug gizmos.
    if (!s.viewport.show_debug_gizmos) return;
    // From here on everything depends on the gizmo switch, because of the return above. An overlay
    // that must show without it has to be drawn earlier.
    draw_entity_gizmos(sink, view, s.document.scene, s.services.editor_clock);
    if (s.document.play_state == 1 && s.viewport.show_projectile_arc) draw_launch_arc(sink, view, s.gameplay.projectile_speed);
    draw_spline_path(sink, view, s.gameplay.road_spline);
}

}  // namespace quor::editor
