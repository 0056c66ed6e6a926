/*
 * Advances the replay wipe by one frame and paints it over the viewport image. The director
 * supplies a variant and a cover opacity, and that one opacity drives both how far the shape has
 * closed and how solid its colours are. The drawing function keeps no state, so any opacity can be
 * drawn by itself.
 */
#include "editor/overlays/broadcast_stinger_overlay.h"

#include <algorithm>
#include <array>

#include "jov/match/broadcast_stinger.h"

namespace quor::editor {

StingerColours stinger_colours(float opacity) {
    const std::uint8_t edge = clamp_byte(opacity * 255.0f);
    // The second limit matters above full opacity: at 1.2 the byte clamp alone would allow 255,
    // and this holds the cover at 238.
    const std::uint8_t fill = std::min<std::uint8_t>(clamp_byte(opacity * 238.0f), 238);
    return StingerColours{Rgba8{8, 18, 34, fill}, Rgba8{34, 211, 238, edge}, Rgba8{250, 204, 21, edge},
                          Rgba8{236, 250, 255, edge}};
}

void draw_stinger_frame(DrawSink& sink, Vec2 origin, Vec2 size, std::uint8_t variant, float a) {
    const StingerColours c = stinger_colours(a);
    const float x0 = origin.x, y0 = origin.y, w = size.x, h = size.y, x1 = x0 + w, y1 = y0 + h;
    sink.push_clip(Vec2{x0, y0}, Vec2{x1, y1});
    switch (static_cast<jov::StingerVariant>(variant)) {
        case jov::StingerVariant::Slash: {
            // The leading edge leans: its top runs 0.18 of the height ahead of its bottom. On a
            // 200 by 100 image at 0.5 the bottom is at 100 and the top at 118. At 1 the top passes
            // the right side and the clip trims it.
            const Vec2 top{x0 + w * a + 0.18f * h, y0}, bottom{x0 + w * a, y1};
            sink.quad_filled(Vec2{x0, y0}, top, bottom, Vec2{x0, y1}, c.cover);
            sink.line(top, bottom, c.cyan, 4.0f);
            break;
        }
        case jov::StingerVariant::Split: {
            // Each half grows from its own side and they meet in the middle at 1.
            const float d = 0.5f * w * a;
            sink.rect_filled(Vec2{x0, y0}, Vec2{x0 + d, y1}, c.cover, 0.0f);
            sink.rect_filled(Vec2{x1 - d, y0}, Vec2{x1, y1}, c.cover, 0.0f);
            sink.line(Vec2{x0 + d, y0}, Vec2{x0 + d, y1}, c.cyan, 3.0f);
            sink.line(Vec2{x1 - d, y0}, Vec2{x1 - d, y1}, c.amber, 3.0f);
            break;
        }
        case jov::StingerVariant::Shutter: {
            // Six equal slats each close downward from their own top: on a 600 pixel height at
            // 0.5, each covers 50 of its 100 pixels.
            const float s = h / 6.0f;
            for (int k = 0; k < 6; ++k) {
                const float t = y0 + static_cast<float>(k) * s;
                sink.rect_filled(Vec2{x0, t}, Vec2{x1, t + s * a}, c.cover, 0.0f);
                sink.line(Vec2{x0, t + s * a}, Vec2{x1, t + s * a}, c.cyan, 2.0f);
            }
            break;
        }
        case jov::StingerVariant::Diamond: {
            // The tips pass the image's sides once the opacity exceeds about 0.59, which is 0.5 /
            // 0.85, and are clipped there.
            const float cx = x0 + w / 2.0f, cy = y0 + h / 2.0f, p = 0.85f * w * a, q = 0.85f * h * a;
            const std::array<Vec2, 4> corners{Vec2{cx, cy - q}, Vec2{cx + p, cy}, Vec2{cx, cy + q}, Vec2{cx - p, cy}};
            sink.quad_filled(corners[0], corners[1], corners[2], corners[3], c.cover);
            sink.polyline(corners, c.amber, true, 3.0f);
            break;
        }
        default: break;
    }
    if (a > 0.55f) {
        const Vec2 t = sink.text_size(kStingerCaption);
        sink.text(Vec2{x0 + (w - t.x) / 2.0f, y0 + (h - t.y) / 2.0f}, c.caption, kStingerCaption);
    }
    // Balances the push above, which is why the cases break instead of returning.
    sink.pop_clip();
}

void draw_broadcast_stinger_overlay(jov::BroadcastStingerDirector& stinger, DrawSink* sink, Vec2 origin, Vec2 size,
                                    float frame_time) {
    // The negated comparisons also turn away NaN sizes. Returning before the step leaves the
    // stinger where it was.
    if (sink == nullptr || !(size.x > 4.0f) || !(size.y > 4.0f)) return;
    stinger.step(frame_time);
    const float a = stinger.cover_alpha();
    if (!(a > 0.002f)) return;
    draw_stinger_frame(*sink, origin, size, stinger.active_variant, a);
}

}  // namespace quor::editor
