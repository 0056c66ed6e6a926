/*
 * Paints a kit atlas in two parallel passes over its rows. The first pass picks the garment from
 * the row's height in the atlas, mixes in the shirt pattern from evaluate_kit_pattern_mask, and
 * writes colour, occlusion and roughness plus a float height for each texel. The second pass turns
 * differences between neighbouring heights into normals, so it needs the complete height buffer.
 * Each texel depends only on its position and the kit, which keeps the result independent of how
 * rows are shared among workers.
 */
#include "engine/world/kit_textures.h"

#include "engine/core/job_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quor {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Eases from 0 at e0 to 1 at e1 with zero slope at both ends. The edges must differ, since their
// difference is the divisor.
float smooth(float e0, float e1, float d) {
    const float t = std::clamp((d - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Full coverage up to e0 and none from e1 on, so the visible edge lies halfway: a distance of 25
// with edges 23.5 and 26.5 gives 0.5.
float band(float d, float e0, float e1) { return 1.0f - smooth(e0, e1, d); }

// Distances to the two sash lines through (72, 25) and (56, 35) along (138, 210).
float sash_a(float x, float y) { return std::fabs(210.0f * (x - 72.0f) - 138.0f * (y - 25.0f)) / 251.2847f; }
// The divisor is the length of the direction (138, 210), which turns the cross product into a
// perpendicular distance. It must change along with the direction.
float sash_b(float x, float y) { return std::fabs(210.0f * (x - 56.0f) - 138.0f * (y - 35.0f)) / 251.2847f; }

// Several parallel bands at the given centres; the largest coverage wins.
template <std::size_t N>
float bands(float d, const float (&centres)[N], float e0, float e1) {
    // Taking the maximum and not the sum keeps coverage within 0..1 even where bands overlap.
    float best = 0.0f;
    for (float c : centres) best = std::max(best, band(std::fabs(d - c), e0, e1));
    return best;
}

std::uint8_t byte_rounded(float x) {
    // The comparison is written so that NaN fails it and becomes 0. Adding 0.5 before the cast
    // rounds to nearest: 0.5 becomes 128.
    const float held = x >= 0.0f ? std::min(x, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(held * 255.0f + 0.5f);
}

KitRgb01 blend(KitRgb01 a, KitRgb01 b, float t) {
    return {a.r * (1.0f - t) + b.r * t, a.g * (1.0f - t) + b.g * t, a.b * (1.0f - t) + b.b * t};
}

}  // namespace

// Maps the shirt to a drawing space with x from 60 to 220 and y from 20 to 235, in which all
// centres and widths below are given; x = 140 is the middle. Index 0 falls through to the default
// and has no pattern.
float evaluate_kit_pattern_mask(std::int32_t pattern_index, float u, float v) {
    const float x = 60.0f + 160.0f * u;
    const float y = 20.0f + 215.0f * v;
    switch (clamp_kit_pattern_index(pattern_index)) {
    case 1: return band(std::fabs(x - 140.0f), 23.5f, 26.5f);
    case 2: return band(sash_a(x, y), 14.5f, 17.5f);
    case 3: return band(std::fabs(y - 136.0f), 20.5f, 23.5f);
    case 4: {
        const float c[] = {106.0f, 174.0f};
        return bands(x, c, 6.8f, 9.2f);
    }
    case 5: {
        const float c[] = {100.0f, 140.0f, 180.0f};
        return bands(x, c, 7.8f, 10.2f);
    }
    case 6: {
        const float c[] = {80.0f, 120.0f, 160.0f, 200.0f};
        return bands(y, c, 5.8f, 8.2f);
    }
    // A wide sash with a thin parallel one beside it. Their centre lines are about 18.9 apart, so
    // a plain gap remains between the edges at 12 and 4.
    case 7: return std::max(band(sash_a(x, y), 9.5f, 12.0f), band(sash_b(x, y), 2.2f, 4.0f));
    case 8: return std::max(band(std::fabs(y - 124.0f), 5.8f, 8.2f), band(std::fabs(x - 140.0f), 5.8f, 8.2f));
    case 9: {
        const float c[] = {86.0f, 113.0f, 140.0f, 167.0f, 194.0f};
        return bands(x, c, 2.1f, 3.9f);
    }
    case 10: {
        const float c[] = {102.0f, 162.0f};
        return bands(y, c, 12.6f, 15.4f);
    }
    case 11: return band(sash_a(x, y), 21.5f, 24.5f);
    // Splits the shirt in halves with a soft edge 2.4 units wide, centred on x = 140.
    case 12: return smooth(138.8f, 141.2f, x);
    case 13: {
        // Shifts each band down by 40 at the middle and by 0 at the sides, which bends it into a
        // V: the first band runs from y = 65 at the sides to 105 at the centre.
        const float k = 40.0f * (1.0f - std::min(std::fabs(x - 140.0f) / 80.0f, 1.0f));
        const float c[] = {65.0f + k, 105.0f + k, 145.0f + k};
        return bands(y, c, 5.7f, 8.3f);
    }
    default: return 0.0f;
    }
}

PbrTextureSet generate_procedural_kit_pbr(const TeamKitDesign& kit) {
    return generate_procedural_kit_pbr(kit, JobSystem::global());
}

PbrTextureSet generate_procedural_kit_pbr(const TeamKitDesign& kit, JobSystem& jobs) {
    const std::uint32_t n = std::clamp<std::uint32_t>(kit.texture_size, 64, 512);
    const float nf = static_cast<float>(n);
    const std::size_t texels = static_cast<std::size_t>(n) * n;
    PbrTextureSet set;
    set.width = n;
    set.height = n;
    set.albedo.resize(texels * 4);
    set.normal.resize(texels * 4);
    set.orm.resize(texels * 4);
    std::vector<float> height(texels);

    const KitRgb01 shirt = kit_hex_to_rgb01(kit.shirt_hex);
    const KitRgb01 shorts = kit_hex_to_rgb01(kit.shorts_hex);
    const KitRgb01 socks = kit_hex_to_rgb01(kit.socks_hex);
    const KitRgb01 trim = kit_hex_to_rgb01(resolve_contrast_pattern_hex(kit.shirt_hex, kit.pattern_hex));
    // A NaN strength counts as 0.
    const float strength = kit.pattern_strength > 0.0f ? std::min(kit.pattern_strength, 1.0f) : 0.0f;
    const std::int32_t pattern = kit.pattern_index;

    // A worker writes only the texels of its own rows, so the shared buffers need no lock.
    jobs.parallel_for(n, 16, [&](std::size_t begin, std::size_t end) {
        for (std::size_t row = begin; row < end; ++row) {
            const float v = (static_cast<float>(row) + 0.5f) / nf;
            // At texel centres this is about +0.707 or -0.707, repeating every four rows.
            // Multiplied by the matching column wave it makes m_weave either 0.25 or 0.75. It
            // follows texel indices and not v, so the weave keeps its size in texels at any atlas
            // size.
            const float d = std::cos((static_cast<float>(row) + 0.5f) * kPi / 2.0f);
            const float e = std::sin(2.0f * kPi * v);
            for (std::uint32_t col = 0; col < n; ++col) {
                const float u = (static_cast<float>(col) + 0.5f) / nf;
                const float m_weave = 0.5f + 0.5f * std::sin((static_cast<float>(col) + 0.5f) * kPi / 2.0f) * d;
                const float fold = 0.035f * std::sin(6.0f * kPi * u + 0.6f * e);
                float ao = 0.94f + fold;
                KitRgb01 colour;
                float roughness = 0.0f;
                float h = 0.0f;
                // Shirt, shorts and socks are stacked from the top; at N = 256 they take 174, 51
                // and 31 rows. Dividing by 0.68 stretches the shirt part back to 0..1 for the
                // pattern mask.
                if (v < 0.68f) {
                    const float w = v / 0.68f;
                    const float m = evaluate_kit_pattern_mask(pattern, u, w) * strength;
                    colour = blend(shirt, trim, m);
                    const float du = std::fabs(u - 0.5f);
                    // The collar line sits at 0.108 in the middle and rises to 0.045 at 0.14 to
                    // either side, forming a V neck.
                    const float collar_w = 0.045f + 0.45f * std::max(0.14f - du, 0.0f);
                    if (du < 0.16f && std::fabs(w - collar_w) < 0.018f) {
                        colour = blend(colour, trim, 0.75f);
                        roughness = 0.52f;
                    } else {
                        roughness = 0.68f - 0.06f * m_weave;
                    }
                    h = 0.5f + 0.18f * m_weave + 0.12f * fold + 0.06f * m;
                    if (w > 0.94f) ao *= 0.86f;
                } else if (v < 0.88f) {
                    colour = shorts;
                    roughness = 0.72f - 0.05f * m_weave;
                    h = 0.48f + 0.16f * m_weave + 0.08f * fold;
                    if (v < 0.70f) ao *= 0.84f;
                } else {
                    colour = (v - 0.88f) / 0.12f < 0.18f ? blend(socks, trim, 0.65f) : socks;
                    roughness = 0.78f;
                    // Ribs that run down the sock, one about every 5.7 columns.
                    h = 0.46f + 0.22f * std::sin((static_cast<float>(col) + 0.5f) * kPi * 0.35f);
                }
                // Brightness from folds and weave, about 0.90 to 1.00 with the present amplitudes.
                const float k = std::clamp(fold + 0.95f + 0.07f * (m_weave - 0.5f), 0.82f, 1.06f);
                const std::size_t i = row * n + col;
                std::uint8_t* albedo = &set.albedo[i * 4];
                albedo[0] = byte_rounded(k * colour.r);
                albedo[1] = byte_rounded(k * colour.g);
                albedo[2] = byte_rounded(k * colour.b);
                albedo[3] = 255;
                std::uint8_t* orm = &set.orm[i * 4];
                orm[0] = byte_rounded(ao);
                orm[1] = byte_rounded(roughness);
                orm[2] = 8;
                orm[3] = 255;
                height[i] = h;
            }
        }
    });

    jobs.parallel_for(n, 16, [&](std::size_t begin, std::size_t end) {
        for (std::size_t row = begin; row < end; ++row) {
            // Neighbours wrap around the atlas edges; adding n first keeps the unsigned
            // subtraction from underflowing at row 0.
            const std::size_t up = (row + n - 1) % n;
            const std::size_t down = (row + 1) % n;
            for (std::size_t col = 0; col < n; ++col) {
                const std::size_t left = (col + n - 1) % n;
                const std::size_t right = (col + 1) % n;
                const float dx = 1.8f * (height[row * n + right] - height[row * n + left]);
                const float dy = 1.8f * (height[down * n + col] - height[up * n + col]);
                // Normalises (-dx, -dy, 1). The constant 1 keeps the root at 1 or more, so even
                // flat areas divide cleanly and encode as 128, 128, 255.
                const float e = 1.0f / std::sqrt(dx * dx + dy * dy + 1.0f);
                std::uint8_t* normal = &set.normal[(row * n + col) * 4];
                normal[0] = byte_rounded(0.5f - 0.5f * dx * e);
                normal[1] = byte_rounded(0.5f - 0.5f * dy * e);
                normal[2] = byte_rounded(0.5f + 0.5f * e);
                normal[3] = 255;
            }
        }
    });
    return set;
}

}  // namespace quor
