// Where the viewport's screen-space boxes sit over the scene image: the cards and lines at fixed places along
// its top and bottom edges, and the two boxes that give way to them (the toast moves down below the top cards it
// would cover, the commentary ticker up above the bottom lines). Plain rectangles; no UI toolkit.
#pragma once

#include <span>
#include <vector>

#include "editor/rules/studio_layout.h"
#include "engine/core/math.h"

namespace quor::editor {

struct FootballFeatures;
struct StudioDocument;
struct StudioGameplay;
struct ViewportView;

/// Gap kept between a box that gives way and the box it moved past.
inline constexpr float kHudBoxGap = 6.0f;

/// The scoreboard line: (14, 12) from the image's corner, as wide as its text + 24 but at least 470, 30 high.
UiRect scoreboard_box(Vec2 origin, float text_width);
/// The play-mode player line: (14, height - 44), 540 x 32.
UiRect player_line_box(Vec2 origin, Vec2 size);
/// The broadcast lower third: (14, height - 82), 420 x 28.
UiRect lower_third_box(Vec2 origin, Vec2 size);
/// The replay badge: (width - 270, 12), 256 x 28.
UiRect replay_badge_box(Vec2 origin, Vec2 size);
/// The photo-mode line: (14, 12), 330 x 28.
UiRect photo_mode_box(Vec2 origin);
/// The achievement card: (width - 292, 16), 276 x 54.
UiRect achievement_card_box(Vec2 origin, Vec2 size);

/// The football minimap: (width - 210, height - 142), 196 x 128.
UiRect minimap_box(Vec2 origin, Vec2 size);
/// The play-mode radar, a disc of radius 76 about (width - 90, height - 90): its bounding square.
UiRect radar_box(Vec2 origin, Vec2 size);

/// `box` moved along y (down for `downward`, else up) just far enough to overlap none of `taken`, kHudBoxGap
/// apart from the box it moved past; unmoved when it overlaps none. Boxes that only touch do not overlap.
UiRect give_way(UiRect box, std::span<const UiRect> taken, bool downward);

/// The toast: `width` x 30 centred across the image 14 below its top edge, moved down below the top cards of
/// `taken` it would cover.
UiRect toast_box(Vec2 origin, Vec2 size, float width, std::span<const UiRect> taken);
/// The commentary ticker: min(text + 28, width - 40) x 28 centred across the image 42 above its bottom edge,
/// moved up above the bottom lines of `taken` it would lie under.
UiRect commentary_ticker_box(Vec2 origin, Vec2 size, float text_width, std::span<const UiRect> taken);

/// The fixed boxes the viewport shows over its image, top cards and bottom lines alike, as the parts say they are
/// up; the scoreboard and the broadcast lower third only on a football scene, `scoreboard_width` wide for its text;
/// the minimap (on a football scene) or the play-mode radar while the image is large enough to show it.
std::vector<UiRect> viewport_fixed_hud_boxes(const FootballFeatures& features, const StudioDocument& document,
                                             const ViewportView& viewport, const StudioGameplay& gameplay,
                                             bool football_scene, Vec2 origin, Vec2 size, float scoreboard_width);

}  // namespace quor::editor
