/*
 * Places the viewport's boxes from one constant table whose order is both the index and the
 * priority. layout_hud_boxes files the requests by box, walks the table, takes each box's home
 * from hud_box_at_home, lets give_way push it past what is already placed, and keeps it only if it
 * still fits. Each kept box joins the obstacles for the later ones, so moving a row changes who
 * yields to whom. The shorthands at the end give homes only and know nothing of other boxes. Text
 * fitting stands apart and relies on the caller's measure function.
 */
#include "editor/rules/viewport_hud_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quor::editor {
namespace {

using A = HudAnchor;

// Columns are box, name, anchor, side, edge, width, height and fixed_width. A new box needs its
// enumerator, a higher kHudBoxCount and a row at the same position. A forgotten last row would be
// zero-filled, carry the first enumerator and fail the check below.
constexpr std::array<HudBoxHome, kHudBoxCount> kHudBoxHomes = {{
    {HudBox::CameraPreviewBar, "camera preview bar", A::TopLeft, 18, 18, 540, 28, false},
    {HudBox::PhotoModeLine, "photo mode line", A::TopLeft, 14, 12, 330, 28, false},
    {HudBox::ReplayBadge, "replay badge", A::TopRight, 14, 12, 256, 28, false},
    {HudBox::Scoreboard, "scoreboard", A::TopLeft, 14, 12, 470, 30, false},
    {HudBox::PlayerLine, "player line", A::BottomLeft, 14, 12, 540, 32, false},
    {HudBox::LowerThird, "lower third", A::BottomLeft, 14, 54, 420, 28, false},
    {HudBox::Minimap, "minimap", A::BottomRight, 14, 14, 196, 128, true},
    {HudBox::Radar, "radar", A::BottomRight, 14, 14, 152, 152, true},
    {HudBox::LauncherCard, "launcher card", A::TopLeft, 14, 12, 286, 34, false},
    {HudBox::QuestTracker, "quest tracker", A::TopLeft, 14, 52, 278, 34, false},
    {HudBox::AchievementCard, "achievement card", A::TopRight, 16, 16, 276, 54, false},
    {HudBox::TimeTrialPanel, "time trial panel", A::TopRight, 14, 52, 232, 62, false},
    {HudBox::ComboCard, "combo card", A::TopRight, 16, 84, 186, 56, false},
    {HudBox::WaveBanner, "wave banner", A::TopCentre, 14, 12, 284, 32, false},
    {HudBox::GravityGrabBanner, "gravity grab banner", A::TopCentre, 14, 18, 300, 26, false},
    {HudBox::LevelBrushHint, "level brush hint", A::TopCentre, 14, 14, 300, 26, false},
    {HudBox::ShootoutBoard, "shootout board", A::BottomCentre, 14, 18, 370, 58, false},
    {HudBox::Toast, "toast", A::TopCentre, 14, 14, 380, 30, false},
    {HudBox::CommentaryTicker, "commentary ticker", A::BottomCentre, 20, 14, 300, 28, false},
}};

constexpr bool homes_in_enum_order() {
    for (std::size_t i = 0; i < kHudBoxHomes.size(); ++i)
        if (static_cast<std::size_t>(kHudBoxHomes[i].box) != i) return false;
    return true;
}
// hud_box_home indexes the table without searching, so a row out of place would hand out another
// box's home.
static_assert(homes_in_enum_order(), "the box table is indexed by HudBox");

/// The least room between a box's side margins the layout still narrows it into.
constexpr float kLeastBoxRoom = 40.0f;

// Decides both which edge y is measured from and which way a box gives way, so a box always moves
// inward from its own edge.
bool from_top(HudAnchor a) { return a == A::TopLeft || a == A::TopCentre || a == A::TopRight; }

}  // namespace

std::span<const HudBoxHome> hud_box_homes() { return kHudBoxHomes; }

const HudBoxHome& hud_box_home(HudBox box) { return kHudBoxHomes[static_cast<std::size_t>(box)]; }

bool hud_boxes_overlap(const UiRect& a, const UiRect& b) {
    // The strict comparisons let boxes touch: one ending at y 40 and one starting at 40 do not
    // overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

UiRect hud_box_at_home(HudBox box, Vec2 origin, Vec2 size, float width, float height) {
    const HudBoxHome& home = hud_box_home(box);
    const float asked = width > 0.0f ? width : home.width;
    // A fixed-width box keeps its width even when the image is too narrow; layout_hud_boxes leaves
    // it out in that case. Others shrink: a toast of 380 with side 14 on an image 400 wide becomes
    // 372.
    const float w = home.fixed_width ? asked : std::max(std::min(asked, size.x - 2.0f * home.side), 0.0f);
    const float h = height > 0.0f ? height : home.height;
    UiRect r{0.0f, 0.0f, w, h};
    switch (home.anchor) {
        case A::TopLeft:
        case A::BottomLeft: r.x = origin.x + home.side; break;
        case A::TopCentre:
        // A centred box uses its side value only for the width limit above, not for its position.
        case A::BottomCentre: r.x = origin.x + (size.x - w) / 2.0f; break;
        case A::TopRight:
        case A::BottomRight: r.x = origin.x + size.x - home.side - w; break;
    }
    // At the bottom, edge is the room under the box, so its height is subtracted too: the minimap
    // on an image 600 high starts at 600 - 14 - 128 = 458.
    r.y = from_top(home.anchor) ? origin.y + home.edge : origin.y + size.y - home.edge - h;
    return r;
}

UiRect give_way(UiRect box, std::span<const UiRect> taken, bool downward) {
    // Each pass moves past one box; a box moved past never overlaps again, so the passes end.
    for (std::size_t pass = 0; pass <= taken.size(); ++pass) {
        // Ends as the overlapped box that reaches furthest in the direction of travel, so one move
        // clears all those overlapped now. With bottoms at 40 and 70, a box going down lands at
        // 76.
        const UiRect* hit = nullptr;
        for (const UiRect& t : taken) {
            if (!hud_boxes_overlap(box, t)) continue;
            // The nearest edge to clear first: the highest bottom going down, the lowest top going up.
            if (hit == nullptr || (downward ? t.y + t.height > hit->y + hit->height : t.y < hit->y)) hit = &t;
        }
        if (hit == nullptr) return box;
        // The new place may overlap a box that was clear before, so the next pass tests them all
        // again. Going up, the box's own height is subtracted because y is its top.
        box.y = downward ? hit->y + hit->height + kHudBoxGap : hit->y - kHudBoxGap - box.height;
    }
    return box;
}

HudLayout layout_hud_boxes(Vec2 origin, Vec2 size, std::span<const HudBoxWanted> wanted, std::span<const UiRect> fixed) {
    HudLayout out;
    const bool finite = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(size.x) && std::isfinite(size.y);
    if (!finite || !(size.x > 0.0f) || !(size.y > 0.0f)) return out;
    // Holds pointers into wanted, used only during this call. The first request for a box wins,
    // and the index test below skips a value outside the table.
    std::array<const HudBoxWanted*, kHudBoxCount> asked{};
    for (const HudBoxWanted& w : wanted) {
        const auto i = static_cast<std::size_t>(w.box);
        if (i < asked.size() && asked[i] == nullptr) asked[i] = &w;
    }
    // The scene's widgets go in first, so every box yields to them.
    std::vector<UiRect> taken(fixed.begin(), fixed.end());
    for (const HudBoxHome& home : kHudBoxHomes) {
        const HudBoxWanted* w = asked[static_cast<std::size_t>(home.box)];
        if (w == nullptr) continue;
        const float room = size.x - 2.0f * home.side;
        // A width that is zero, negative, infinite or NaN falls back to the table's, so no such
        // size reaches the placing below.
        const float width = w->width > 0.0f && std::isfinite(w->width) ? w->width : home.width;
        const float height = w->height > 0.0f && std::isfinite(w->height) ? w->height : home.height;
        // The minimap needs 196 + 28 = 224 of image width and is dropped below that. A box that
        // may narrow is dropped only when under 40 remain: side 14 on a width of 60 leaves 32.
        if (home.fixed_width ? width > room : room < kLeastBoxRoom) continue;
        // With the scoreboard at y 12 to 42, the launcher card moves from 12 to 48 and ends at 82;
        // the quest tracker's home at 52 is then covered, so it moves to 88.
        const UiRect r = give_way(hud_box_at_home(home.box, origin, size, width, height), taken, from_top(home.anchor));
        // Only the height needs testing, since the width limits already keep the box between its
        // side margins.
        if (r.y < origin.y || r.y + r.height > origin.y + size.y) continue;
        // give_way does not test again after its last move, so the result is checked here before
        // it is accepted.
        if (std::any_of(taken.begin(), taken.end(), [&](const UiRect& t) { return hud_boxes_overlap(r, t); })) continue;
        out.boxes[static_cast<std::size_t>(home.box)] = r;
        taken.push_back(r);
    }
    return out;
}

std::string text_fitted_to_width(std::string_view text, float width,
                                 const std::function<float(std::string_view)>& measure) {
    if (measure(text) <= width) return std::string(text);
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    // When not even the ellipsis fits, the result is empty.
    if (!(measure(kEllipsis) <= width)) return {};
    // The ends of whole characters (a UTF-8 continuation byte never starts one).
    std::vector<std::size_t> ends;
    // Each byte that starts a character marks the end of the one before: "a\xC5\x9Fk" gives 1 and
    // 3. The full length is not listed, because the whole text has already failed to fit.
    for (std::size_t i = 1; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
    // The longest prefix that still fits with the ellipsis after it.
    std::size_t lo = 0, hi = ends.size();  // ends[0..lo) fit
    // The halving relies on a longer prefix never measuring less than a shorter one. It ends with
    // lo as the number of prefixes that fit.
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (measure(std::string(text.substr(0, ends[mid])) + std::string(kEllipsis)) <= width) lo = mid + 1;
        else hi = mid;
    }
    // lo = 0 means no character fits beside the ellipsis, which then stands alone. Spaces at the
    // cut are dropped, so "Goal by " ends as "Goal by" and the ellipsis.
    std::string out = lo == 0 ? std::string() : std::string(text.substr(0, ends[lo - 1]));
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out + std::string(kEllipsis);
}

// 470 here and 380 for the toast repeat the widths in the table, so change both places together. A
// text of 500 gives 524, one of 400 stays at 470.
float scoreboard_width_for(float text_width) { return std::max(text_width + 24.0f, 470.0f); }
float commentary_ticker_width_for(float text_width) { return text_width + 28.0f; }
float toast_width_for(float text_width) { return std::max(text_width + 24.0f, 380.0f); }

UiRect scoreboard_box(Vec2 origin, float text_width) {
    // Its home, unbounded by the image's width (a text wider than any image keeps its length here).
    const HudBoxHome& h = hud_box_home(HudBox::Scoreboard);
    return UiRect{origin.x + h.side, origin.y + h.edge, scoreboard_width_for(text_width), h.height};
}

UiRect player_line_box(Vec2 origin, Vec2 size) { return hud_box_at_home(HudBox::PlayerLine, origin, size); }
UiRect lower_third_box(Vec2 origin, Vec2 size) { return hud_box_at_home(HudBox::LowerThird, origin, size); }
UiRect replay_badge_box(Vec2 origin, Vec2 size) { return hud_box_at_home(HudBox::ReplayBadge, origin, size); }
// Takes no image size, so it cannot narrow; it matches the laid-out home only on images at least
// 330 + 28 = 358 wide.
UiRect photo_mode_box(Vec2 origin) {
    const HudBoxHome& h = hud_box_home(HudBox::PhotoModeLine);
    return UiRect{origin.x + h.side, origin.y + h.edge, h.width, h.height};
}
UiRect achievement_card_box(Vec2 origin, Vec2 size) { return hud_box_at_home(HudBox::AchievementCard, origin, size); }
UiRect minimap_box(Vec2 origin, Vec2 size) { return hud_box_at_home(HudBox::Minimap, origin, size); }
// On an image of 800 x 600 at origin 0 the square starts at (634, 434), which puts the disc's
// centre at (710, 510).
UiRect radar_box(Vec2 origin, Vec2 size) { return hud_box_at_home(HudBox::Radar, origin, size); }

}  // namespace quor::editor
