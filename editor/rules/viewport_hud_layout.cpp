#include "editor/rules/viewport_hud_layout.h"

#include <algorithm>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/rules/viewport_geometry.h"
#include "editor/services/studio_gameplay.h"
#include "editor/views/viewport_view.h"

namespace quor::editor {
namespace {

bool overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

UiRect scoreboard_box(Vec2 origin, float text_width) {
    return UiRect{origin.x + 14.0f, origin.y + 12.0f, std::max(text_width + 24.0f, 470.0f), 30.0f};
}

UiRect player_line_box(Vec2 origin, Vec2 size) { return UiRect{origin.x + 14.0f, origin.y + size.y - 44.0f, 540.0f, 32.0f}; }

UiRect lower_third_box(Vec2 origin, Vec2 size) { return UiRect{origin.x + 14.0f, origin.y + size.y - 82.0f, 420.0f, 28.0f}; }

UiRect replay_badge_box(Vec2 origin, Vec2 size) { return UiRect{origin.x + size.x - 270.0f, origin.y + 12.0f, 256.0f, 28.0f}; }

UiRect photo_mode_box(Vec2 origin) { return UiRect{origin.x + 14.0f, origin.y + 12.0f, 330.0f, 28.0f}; }

UiRect achievement_card_box(Vec2 origin, Vec2 size) {
    return UiRect{origin.x + size.x - 276.0f - 16.0f, origin.y + 16.0f, 276.0f, 54.0f};
}

UiRect minimap_box(Vec2 origin, Vec2 size) {
    return UiRect{origin.x + size.x - 210.0f, origin.y + size.y - 142.0f, 196.0f, 128.0f};
}

UiRect radar_box(Vec2 origin, Vec2 size) {
    return UiRect{origin.x + size.x - 90.0f - 76.0f, origin.y + size.y - 90.0f - 76.0f, 152.0f, 152.0f};
}

UiRect give_way(UiRect box, std::span<const UiRect> taken, bool downward) {
    // Each pass moves past one box; a box moved past never overlaps again, so the passes end.
    for (std::size_t pass = 0; pass <= taken.size(); ++pass) {
        const UiRect* hit = nullptr;
        for (const UiRect& t : taken) {
            if (!overlap(box, t)) continue;
            // The nearest edge to clear first: the highest bottom going down, the lowest top going up.
            if (hit == nullptr || (downward ? t.y + t.height > hit->y + hit->height : t.y < hit->y)) hit = &t;
        }
        if (hit == nullptr) return box;
        box.y = downward ? hit->y + hit->height + kHudBoxGap : hit->y - kHudBoxGap - box.height;
    }
    return box;
}

UiRect toast_box(Vec2 origin, Vec2 size, float width, std::span<const UiRect> taken) {
    return give_way(UiRect{origin.x + size.x * 0.5f - width * 0.5f, origin.y + 14.0f, width, 30.0f}, taken, true);
}

UiRect commentary_ticker_box(Vec2 origin, Vec2 size, float text_width, std::span<const UiRect> taken) {
    const float w = std::min(text_width + 28.0f, size.x - 40.0f);
    return give_way(UiRect{origin.x + (size.x - w) / 2.0f, origin.y + size.y - 42.0f, w, 28.0f}, taken, false);
}

std::vector<UiRect> viewport_fixed_hud_boxes(const FootballFeatures& features, const StudioDocument& document,
                                             const ViewportView& viewport, const StudioGameplay& gameplay,
                                             bool football, Vec2 origin, Vec2 size, float scoreboard_width) {
    std::vector<UiRect> boxes;
    if (features.replay.playing) boxes.push_back(replay_badge_box(origin, size));
    if (viewport.photo_mode) {
        boxes.push_back(photo_mode_box(origin));
        return boxes;
    }
    // The cards of the overlay pass, which photo mode hides too.
    if (gameplay.achievements.banner) boxes.push_back(achievement_card_box(origin, size));
    if (document.play_state != 0 && features.broadcast_hud.show_vehicle) {
        if (document.scene.active_player_entity()) boxes.push_back(player_line_box(origin, size));
    } else if (football && features.broadcast_hud.show_scoreboard) {
        boxes.push_back(scoreboard_box(origin, scoreboard_width));
    }
    if (football && features.broadcast_hud.show_lower_third && !features.broadcast_hud.lower_third_text.empty())
        boxes.push_back(lower_third_box(origin, size));
    if (features.broadcast_hud.show_radar && minimap_visible(size)) {
        if (football)
            boxes.push_back(minimap_box(origin, size));
        else if (document.play_state != 0)
            boxes.push_back(radar_box(origin, size));
    }
    return boxes;
}

}  // namespace quor::editor
