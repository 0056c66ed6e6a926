// Where the viewport's screen-space boxes sit over the scene image: every card, line, banner and map the viewport
// may show has a home along one of the image's edges; one pass places the boxes that are up, in a fixed order,
// each at its home or, when something placed before it is there, moved along its edge's side just past it (a box
// at the top moves down, a box at the bottom moves up). A box never covers another or the scene's own HUD widgets
// and always lies inside the image: one that finds no room there is left out. Plain rectangles; no UI toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/rules/studio_layout.h"
#include "engine/core/math.h"

namespace quor::editor {

/// Gap kept between a box that gives way and the box it moved past.
inline constexpr float kHudBoxGap = 6.0f;

/// The viewport's boxes, in the order the layout places them: a box placed earlier keeps its home.
enum class HudBox : std::uint8_t {
    CameraPreviewBar,   ///< looking through a camera entity: its name and lens, and the exit button
    PhotoModeLine,      ///< photo mode's line
    ReplayBadge,        ///< the replay's speed and place
    Scoreboard,         ///< the football scoreboard line
    PlayerLine,         ///< play mode: the player's status line
    LowerThird,         ///< the broadcast lower third
    Minimap,            ///< the football minimap
    Radar,              ///< play mode away from football: the radar disc's square
    LauncherCard,       ///< play mode: shield, health and the launcher's name ("[Q] Kinetic Orb")
    QuestTracker,       ///< the active quest's objectives
    AchievementCard,    ///< the last achievement unlocked
    TimeTrialPanel,     ///< the time trial's lap and times
    ComboCard,          ///< the combo's rank, count and time left
    WaveBanner,         ///< the enemy wave's number
    GravityGrabBanner,  ///< an entity held by the gravity grab
    LevelBrushHint,     ///< edit mode with the level brush on
    ShootoutBoard,      ///< the penalty shootout's score and kicks
    Toast,              ///< the last status message
    CommentaryTicker,   ///< the match commentary's last line
};
inline constexpr std::size_t kHudBoxCount = 19;

/// The edge and side of the image a box starts from.
enum class HudAnchor : std::uint8_t { TopLeft, TopCentre, TopRight, BottomLeft, BottomCentre, BottomRight };

/// One row of the box table: where the box sits when nothing is in its way.
struct HudBoxHome {
    HudBox box;
    std::string_view name;  ///< for messages: "scoreboard"
    HudAnchor anchor;
    float side;    ///< from the image's left or right edge to the box (centred boxes: the least room on each side)
    float edge;    ///< from the image's top or bottom edge to the box
    float width;   ///< the width it has unless asked for another
    float height;
    bool fixed_width;  ///< a picture of a set size (the minimap, the radar): left out rather than narrowed
};

/// The table, in placing order (index = HudBox).
std::span<const HudBoxHome> hud_box_homes();
const HudBoxHome& hud_box_home(HudBox box);

/// A box that is up, with the size its content asks for (0 takes the table's).
struct HudBoxWanted {
    HudBox box;
    float width = 0.0f;
    float height = 0.0f;
};

/// The box at its home over an image at `origin` of `size`, `width` x `height` (0 takes the table's), no wider than
/// the image leaves between its two side margins; nothing else considered.
UiRect hud_box_at_home(HudBox box, Vec2 origin, Vec2 size, float width = 0.0f, float height = 0.0f);

/// Where each box of one layout went; empty for a box that is not up or found no room.
struct HudLayout {
    std::array<std::optional<UiRect>, kHudBoxCount> boxes{};
    const std::optional<UiRect>& operator[](HudBox box) const { return boxes[static_cast<std::size_t>(box)]; }
};

/// Places the `wanted` boxes over the image in table order: each at its home, moved along its side past what is
/// placed already and past `fixed` (the scene's HUD widgets, which never move) until it covers none of them,
/// kHudBoxGap apart; left out when it would then leave the image, or when the image is narrower than its margins
/// and 40 points (a fixed-width box: narrower than it). A box wanted twice counts once.
HudLayout layout_hud_boxes(Vec2 origin, Vec2 size, std::span<const HudBoxWanted> wanted, std::span<const UiRect> fixed);

/// `box` moved along y (down for `downward`, else up) just far enough to overlap none of `taken`, kHudBoxGap
/// apart from the box it moved past; unmoved when it overlaps none. Boxes that only touch do not overlap.
UiRect give_way(UiRect box, std::span<const UiRect> taken, bool downward);

/// Whether two boxes share more than an edge.
bool hud_boxes_overlap(const UiRect& a, const UiRect& b);

/// The text cut at a character's end and ended with "…" so that it measures at most `width` as `measure` sizes
/// texts; the whole text when it fits, and "…" alone (or nothing, when even that does not fit) for a tiny width.
std::string text_fitted_to_width(std::string_view text, float width, const std::function<float(std::string_view)>& measure);

/// Shorthands for the home of a box, as the boxes' drawers and tests name them.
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
/// The scoreboard's width for its text: the text + 24, at least 470.
float scoreboard_width_for(float text_width);
/// The commentary ticker's width for its text: the text + 28 (the image's width less 40 at most, by its margins).
float commentary_ticker_width_for(float text_width);
/// The toast's width for its text: the text + 24, at least 380.
float toast_width_for(float text_width);

}  // namespace quor::editor
