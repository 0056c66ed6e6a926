// The gameplay labels and cards of the viewport's overlay pass: rising texts, the achievement banner, the AI state
// badges, the quest tracker with its waypoint, the gravity grab banner, the launcher card or the level brush hint,
// and the combo card. Each draws through the drawing interface from the values it reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/texts/ui_texts.h"
#include "editor/draw_kit/draw_sink.h"
#include "editor/overlays/overlay_view.h"
#include "editor/rules/studio_layout.h"

namespace quor {
class AchievementTracker;
class QuestLog;
class Scene;
struct ComboTracker;
struct FloatingTextItem;
struct HealthShieldPool;
}  // namespace quor

namespace quor::editor {

/// The level brush's name for a kind: "Off (Select)" for 0, "Stamp: 3D Pine Tree" ... "Stamp: Racing Finish
/// Gantry" for 1..13, "Off" above.
std::string_view level_brush_label(std::uint8_t kind);

/// The combo card's rank for a hit count ("D" for 1 ... "SS" from 10) and its multiplier 1 + 0.5 x min(count - 1, 18).
std::string_view combo_rank(std::uint32_t count);
float combo_multiplier(std::uint32_t count);

/// The quest tracker's height for its objectives: 34 + 18 per objective.
float quest_tracker_height(std::size_t objectives);
/// The gravity grab banner's text.
std::string gravity_grab_text(Language language);
/// The level brush hint's text: the brush's name and how to place it.
std::string level_brush_hint_text(std::uint8_t level_brush, Language language);

// The cards below draw at `at` when given (where the viewport's layout put them; a text too long for the box ends
// in "…"), else at their home along the image's edge.

/// Step 6: each rising text whose point projects, centred on it with a black shadow, fading with its age.
void draw_floating_texts(DrawSink& sink, const OverlayView& view, std::span<const FloatingTextItem> texts);
/// Step 7: the banner of the last achievement unlocked, top right, fading out over its last 0.56 s.
void draw_achievement_banner(DrawSink& sink, const OverlayView& view, const AchievementTracker& achievements,
                             Language language, const UiRect* at = nullptr);
/// Step 9: the state word over every visible entity with an enabled AI brain.
void draw_ai_state_badges(DrawSink& sink, const OverlayView& view, const Scene& scene);
/// Step 10: the active quest's objectives, top left, and a diamond over the first open objective's waypoint.
void draw_quest_tracker(DrawSink& sink, const OverlayView& view, const QuestLog& quests, Language language,
                        const UiRect* at = nullptr);
/// Step 11: the gravity grab banner, top centre.
void draw_gravity_grab_banner(DrawSink& sink, const OverlayView& view, Language language, const UiRect* at = nullptr);
/// Step 12 in play mode (playing or paused): shield and health bars and the launcher's name, top left.
void draw_launcher_card(DrawSink& sink, const OverlayView& view, const HealthShieldPool& health,
                        std::uint8_t launcher_mode, Language language, const UiRect* at = nullptr);
/// Step 12 in edit mode while the level brush is on: its name and how to place, top centre.
void draw_level_brush_hint(DrawSink& sink, const OverlayView& view, std::uint8_t level_brush, Language language,
                           const UiRect* at = nullptr);
/// Step 13: the combo card while a combo runs: rank, count, multiplier, last hit and the time left.
void draw_combo_card(DrawSink& sink, const OverlayView& view, const ComboTracker& combo, const UiRect* at = nullptr);

}  // namespace quor::editor
