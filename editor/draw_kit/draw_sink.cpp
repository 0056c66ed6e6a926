/*
 * Turns float colour channels into bytes by clamping first and casting last, so the cast never
 * meets NaN or an out-of-range value; 0.5 gives 127.
 */
#include "editor/draw_kit/draw_sink.h"

namespace quor::editor {

std::uint8_t unit_to_byte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f);
}

Rgba8 rgba8_from_unit(float r, float g, float b, float a) {
    return Rgba8{unit_to_byte(r), unit_to_byte(g), unit_to_byte(b), unit_to_byte(a)};
}

std::uint8_t clamp_byte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<std::uint8_t>(v);
}

}  // namespace quor::editor
