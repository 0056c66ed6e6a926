// The broadcast stinger over the viewport image: the wipe of a replay cut drawn on top of everything else in the
// viewport. Drawing it is what moves the stinger on, so it stands still while the viewport shows the live game.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "engine/core/math.h"

namespace quor::jov {
struct BroadcastStingerDirector;
}

namespace quor::editor {

/// The caption drawn centred while the cover is mostly closed.
inline constexpr std::string_view kStingerCaption = "QUOR BROADCAST 2027 \xC2\xB7 REPLAY STINGER";

/// The overlay's four colours for a cover opacity: the dark cover fill (alpha at most 238, never opaque), the cyan
/// and amber edges and the caption (alpha 255 x opacity), each alpha held to its range and truncated.
struct StingerColours {
    Rgba8 cover;
    Rgba8 cyan;
    Rgba8 amber;
    Rgba8 caption;
};
StingerColours stinger_colours(float opacity);

/// One frame of the wipe at a cover opacity over the image at `origin` of `size` pixels, clipped to the image:
/// the variant's shape (0 slash, 1 split, 2 shutter, 3 diamond, nothing for others), then the caption while the
/// opacity is above 0.55.
void draw_stinger_frame(DrawSink& sink, Vec2 origin, Vec2 size, std::uint8_t variant, float opacity);

/// The viewport's last overlay: unless there is no sink or the image is 4 pixels or less either way, steps the
/// stinger by the frame time and draws its frame when its opacity is above 0.002.
void draw_broadcast_stinger_overlay(jov::BroadcastStingerDirector& stinger, DrawSink* sink, Vec2 origin, Vec2 size,
                                    float frame_time);

}  // namespace quor::editor
