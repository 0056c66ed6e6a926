/*
 * Decides from the editor state which HUD boxes are up and how large the variable ones must be,
 * then has them arranged together with the canvas widgets. viewport_hud_layout runs the steps: it
 * lists the boxes, collects the widgets' rectangles and passes both to the layout rules. Nothing
 * is drawn and the state is not changed. Text widths come from the caller's measure function, so
 * it must use the font the boxes are drawn with.
 */
#include "editor/overlays/viewport_hud_plan.h"

#include <algorithm>
#include <array>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/operations/viewport_texts.h"
#include "editor/overlays/gameplay_3d_overlays.h"
#include "editor/overlays/gameplay_overlay_cards.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/rules/viewport_geometry.h"
#include "editor/tools_dock/hud_canvas_model.h"
#include "engine/render/camera.h"
#include "jov/match/commentary_feed.h"

namespace quor::editor {

std::string viewport_toast_text(const EditorState& s) { return std::string(s.services.log.toast_in(is_turkish(s.language))); }

// Uses the same text function as draw_commentary_ticker, so the width planned here matches the
// line drawn there.
std::string viewport_ticker_text(const EditorState& s) { return commentary_ticker_text(s.features.commentary, s.language); }

std::vector<HudBoxWanted> viewport_hud_boxes_up(const EditorState& s, Vec2 size, const HudTextMeasure& measure) {
    std::vector<HudBoxWanted> up;
    // Boxes whose size follows their text or their number of objectives pass it here; the others
    // leave it at 0.
    const auto add = [&up](HudBox box, float width = 0.0f, float height = 0.0f) { up.push_back({box, width, height}); };
    const bool football = is_football_scene(s.document.current_template, s.document.scene);
    const bool playing = s.document.play_state != 0;
    if (s.viewport.camera_view_entity) {
        // The stored id can outlive the entity or its camera component, so both are checked before
        // the bar is claimed.
        const Entity* e = s.document.scene.get(*s.viewport.camera_view_entity);
        if (e != nullptr && e->camera) add(HudBox::CameraPreviewBar);
    }
    if (s.features.replay.playing) add(HudBox::ReplayBadge);
    if (s.viewport.photo_mode) {
        add(HudBox::PhotoModeLine);
    } else {
        // The vehicle display wins over the scoreboard while playing. Without an active player
        // neither is added, because the else belongs to the outer test.
        if (playing && s.features.broadcast_hud.show_vehicle) {
            if (s.document.scene.active_player_entity()) add(HudBox::PlayerLine);
        } else if (football && s.features.broadcast_hud.show_scoreboard) {
            add(HudBox::Scoreboard, scoreboard_width_for(measure(scoreboard_text(s))));
        }
        if (football && s.features.broadcast_hud.show_lower_third && !s.features.broadcast_hud.lower_third_text.empty())
            add(HudBox::LowerThird);
        if (s.features.broadcast_hud.show_radar && minimap_visible(size)) {
            // One switch governs both maps: a football scene gets the minimap even in edit mode,
            // other scenes get the radar only in play.
            if (football) add(HudBox::Minimap);
            else if (playing) add(HudBox::Radar);
        }
        // Paused play counts as playing here, so the brush hint waits for edit mode even when a
        // brush is selected.
        if (playing) add(HudBox::LauncherCard);
        else if (s.viewport.level_brush != 0)
            add(HudBox::LevelBrushHint, measure(level_brush_hint_text(s.viewport.level_brush, s.language)) + 24.0f);
        if (s.gameplay.show_quest_tracker) {
            // The height grows with the quest: three objectives need 34 + 3 x 18 = 88 pixels.
            if (const QuestDef* quest = s.gameplay.quests.active_quest())
                add(HudBox::QuestTracker, 0.0f, quest_tracker_height(quest->objectives.size()));
        }
        if (s.gameplay.achievements.banner) add(HudBox::AchievementCard);
        if (s.gameplay.combo.count != 0) add(HudBox::ComboCard);
        if (s.services.physics.grabbed_entity()) add(HudBox::GravityGrabBanner, measure(gravity_grab_text(s.language)) + 24.0f);
        if (football && s.viewport.show_commentary && !s.features.commentary.entries.empty())
            add(HudBox::CommentaryTicker, commentary_ticker_width_for(measure(viewport_ticker_text(s))));
    }
    // Drawn in photo mode too.
    if (s.gameplay.waves.active) add(HudBox::WaveBanner);
    if (s.features.shootout.active) add(HudBox::ShootoutBoard);
    // The panel stays up after the run has finished, and the wider of its two lines sets the
    // width.
    if (s.gameplay.time_trial.running || s.gameplay.time_trial.finished) {
        const std::array<std::string, 2> lines = time_trial_panel_lines(s.gameplay.time_trial);
        add(HudBox::TimeTrialPanel, time_trial_panel_width(std::max(measure(lines[0]), measure(lines[1]))));
    }
    if (s.services.log.toast_time_left > 0.0f && !s.services.log.toast_text.empty())
        add(HudBox::Toast, toast_width_for(measure(viewport_toast_text(s))));
    return up;
}

std::vector<UiRect> viewport_hud_widget_rects(const EditorState& s, Vec2 origin, Vec2 size) {
    std::vector<UiRect> rects;
    const HudCanvasLayout& canvas = s.document.scene.hud_canvas;
    // Photo mode and a hidden canvas reserve no space, so boxes are not pushed away from widgets
    // that are not on screen.
    if (s.viewport.photo_mode || !canvas.visible) return rects;
    for (const HudWidget& w : canvas.widgets) {
        if (!w.visible) continue;
        const HudStageRect r = hud_image_widget_rect(origin, size, w);
        // Corners become a position and a size: x from 10 to 110 gives a width of 100.
        rects.push_back(UiRect{r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y});
    }
    return rects;
}

HudLayout viewport_hud_layout(const EditorState& s, Vec2 origin, Vec2 size, const HudTextMeasure& measure) {
    const std::vector<HudBoxWanted> up = viewport_hud_boxes_up(s, size, measure);
    const std::vector<UiRect> widgets = viewport_hud_widget_rects(s, origin, size);
    return layout_hud_boxes(origin, size, up, widgets);
}

}  // namespace quor::editor
