#include "editor/overlays/viewport_overlay_pass.h"

#include "editor/editor_state.h"
#include "editor/overlays/debug_gizmo_overlays.h"
#include "editor/overlays/gameplay_overlay_cards.h"
#include "editor/overlays/tactical_overlays.h"

namespace quor::editor {

void draw_tactical_and_nav_overlays(const EditorState& s, DrawSink& sink, Vec2 origin, Vec2 size, float aspect) {
    if (s.photo_mode) return;
    const OverlayView view{s.camera, s.world_streamer.origin.origin, aspect, origin, size};
    const bool football = is_football_template(s.current_template);
    const PitchHalfSize pitch = pitch_half_size(s.current_template);
    // 1-5: the football overlays and the motion trails.
    if (football && s.show_pitch_heatmap) draw_pitch_heat_map(sink, view, s.tactics_sim.analytics, pitch);
    if (football && s.show_tactical_overlay) draw_tactical_block(sink, view, s.tactics_sim, s.current_template == 3, pitch);
    if (football && s.show_player_numbers) draw_shirt_badges(sink, view, s.scene, s.live_match_state);
    if (football && s.live_match_state) draw_set_piece_marker(sink, view, *s.live_match_state, s.turkish);
    if (s.motion_trails) draw_motion_trails(sink, view, s.trail_points);
    // 6-13: gameplay labels and cards, the commentary ticker among them.
    draw_floating_texts(sink, view, s.floating_texts.items());
    draw_achievement_banner(sink, view, s.achievements, s.turkish);
    if (football && s.show_commentary) draw_commentary_ticker(sink, view, s.commentary, s.turkish);
    draw_ai_state_badges(sink, view, s.scene);
    if (s.show_quest_tracker) draw_quest_tracker(sink, view, s.quests, s.turkish);
    if (s.physics.grabbed_entity()) draw_gravity_grab_banner(sink, view, s.turkish);
    if (s.play_state != 0)
        draw_launcher_card(sink, view, s.player_health, s.launcher_mode, s.turkish);
    else if (s.level_brush != 0)
        draw_level_brush_hint(sink, view, s.level_brush, s.turkish);
    draw_combo_card(sink, view, s.combo);
    // 14: the debug gizmos.
    if (!s.show_debug_gizmos) return;
    draw_entity_gizmos(sink, view, s.scene, s.editor_clock);
    if (s.play_state == 1 && s.show_projectile_arc) draw_launch_arc(sink, view, s.projectile_speed);
    draw_spline_path(sink, view, s.road_spline);
}

}  // namespace quor::editor
