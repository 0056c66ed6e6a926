/*
 * Computes the albedo, normal and occlusion/roughness maps of a pitch from layered value noise and
 * a mowing pattern. A first parallel pass colours the grass texel by texel, lays mud, puddles and
 * snow over it in that order, and records a height per texel. A second pass turns that shared
 * height buffer into normals; it reads neighbouring rows, so it may start only once the first pass
 * has finished. The results depend on texel coordinates and the parameters alone, not on how the
 * rows are split among workers.
 */
#include "engine/world/turf_textures.h"

#include "engine/core/job_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace quor {
namespace {

// Octave constants of the turf noise, as signed values added with wrap-around.
constexpr std::uint32_t kOctave64 = static_cast<std::uint32_t>(1575166349);
constexpr std::uint32_t kOctave10 = static_cast<std::uint32_t>(-534024365);
constexpr std::uint32_t kOctave140 = static_cast<std::uint32_t>(-1792501791);
constexpr std::uint32_t kOctave14 = static_cast<std::uint32_t>(-1299873519);

constexpr std::size_t kRowsPerBatch = 16;

struct GrassFactors {
    std::string_view id;
    // Multipliers on blue, green and red, in that order, while the colour arrays below run red,
    // green, blue.
    float kb, kg, kr;
};

// The first row is also the fallback for an id that matches none.
constexpr std::array<GrassFactors, 6> kGrass{{
    {"stadium", 1.0f, 1.0f, 1.0f},
    {"fresh", 0.92f, 1.12f, 0.94f},
    {"worn", 0.86f, 0.92f, 1.08f},
    {"mediterranean", 0.84f, 1.02f, 1.04f},
    {"hybrid", 1.04f, 1.06f, 0.92f},
    {"community", 0.88f, 0.96f, 1.02f},
}};

// Hashes a lattice corner to 0..1 inclusive. Unsigned wrap-around is well defined here; xoring the
// two 16-bit halves gives 0..65535, hence the divisor.
float lattice(std::uint32_t s, std::uint32_t i, std::uint32_t j, std::uint32_t k) {
    const std::uint32_t a = s + i * 374761393u + j * 668265263u + k;
    const std::uint32_t m = (a ^ (a >> 13)) * 1274126177u;
    return static_cast<float>((m >> 16) ^ (m & 0xFFFFu)) / 65535.0f;
}

// Flat at both ends, so neighbouring noise cells join without a crease; 0.25 maps to 0.15625.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise of lattice frequency f at (x, y) in 0..1.
float turf_noise(std::uint32_t s, float f, std::uint32_t k, float x, float y) {
    const float fx = f * x;
    const float fy = f * y;
    const float cx = std::floor(fx);
    const float cy = std::floor(fy);
    // The detour through int64 keeps a negative cell defined: -1 wraps to 0xFFFFFFFF and its
    // right-hand neighbour to 0.
    const auto i = static_cast<std::uint32_t>(static_cast<std::int64_t>(cx));
    const auto j = static_cast<std::uint32_t>(static_cast<std::int64_t>(cy));
    const float sx = smooth(fx - cx);
    const float sy = smooth(fy - cy);
    const float a = lattice(s, i, j, k);
    const float b = lattice(s, i + 1, j, k);
    const float c = lattice(s, i, j + 1, k);
    const float d = lattice(s, i + 1, j + 1, k);
    const float top = a + (b - a) * sx;
    const float bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

std::uint8_t byte_floor(float x) {
    // The comparison is false for NaN, so NaN becomes 0 just as negatives do. The cast truncates:
    // 0.5 gives 127, and 255 needs a full 1.0.
    const float held = x > 0.0f ? std::min(x, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(held * 255.0f);
}

float towards(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

PbrTextureSet generate_pitch_surface_pbr(const PitchSurfaceParams& params) {
    return generate_pitch_surface_pbr(params, JobSystem::global());
}

PbrTextureSet generate_pitch_surface_pbr(const PitchSurfaceParams& params, JobSystem& jobs) {
    // The lower bound also keeps n from being zero, which the divisions by nf and the modulo by n
    // below rely on.
    const std::uint32_t n = std::clamp<std::uint32_t>(params.texture_size, 64, 512);
    const float nf = static_cast<float>(n);
    const std::string style = normalize_pitch_style_id(params.mowing_style);
    const std::string grass = normalize_grass_style_id(params.grass_style);
    const std::string condition = normalize_pitch_condition_id(params.condition);
    const PitchPhysicsModifiers mods = compute_pitch_physics_modifiers(params);
    const float g = params.grass_feel > 0.0f ? std::min(params.grass_feel, 1.0f) : 0.0f;
    const float w = mods.wetness;
    const std::uint32_t s = params.seed * 1442695041u;

    GrassFactors k = kGrass.front();
    for (const GrassFactors& row : kGrass)
        if (row.id == grass) k = row;
    if (condition == "dry") {
        k.kb *= 0.78f;
        k.kg *= 0.94f;
        k.kr *= 1.14f;
    } else if (condition == "firm") {
        k.kb *= 0.96f;
        k.kg *= 1.03f;
        k.kr *= 0.96f;
    }
    // The two stripe colours that the mowing pattern blends; wetness darkens both. With factor 1,
    // dark green falls from 0.518 when dry to 0.408 at wetness 1.
    const float dark[3] = {(0.165f - 0.024f * w) * k.kr, (0.518f - 0.110f * w) * k.kg, (0.212f - 0.024f * w) * k.kb};
    const float light[3] = {(0.224f - 0.063f * w) * k.kr, (0.584f - 0.129f * w) * k.kg, (0.247f - 0.039f * w) * k.kb};
    const float amplitude[3] = {0.075f * g, 0.145f * g, 0.055f * g};

    const std::size_t texels = static_cast<std::size_t>(n) * n;
    PbrTextureSet set;
    set.width = n;
    set.height = n;
    set.albedo.resize(texels * 4);
    set.normal.resize(texels * 4);
    set.orm.resize(texels * 4);
    std::vector<float> height(texels);

    // Batches cover disjoint rows and a texel writes only its own slots, so the shared buffers
    // need no locking.
    jobs.parallel_for(n, kRowsPerBatch, [&](std::size_t begin, std::size_t end) {
        for (std::size_t r = begin; r < end; ++r) {
            const float v = static_cast<float>(r) / nf;
            for (std::size_t c = 0; c < n; ++c) {
                const float u = static_cast<float>(c) / nf;
                const float p = sample_pitch_mowing_pattern(style, u, v);
                const float n64 = turf_noise(s, 64.0f, kOctave64, u, v);
                // The weights add up to 1, so detail stays in 0..1 and the grain added to the
                // colour is centred on zero.
                const float detail = 0.62f * n64 + 0.38f * turf_noise(s, 140.0f, kOctave140, u, v);
                const float coarse = turf_noise(s, 10.0f, kOctave10, u, v);
                float rgb[3];
                for (int ch = 0; ch < 3; ++ch)
                    rgb[ch] = dark[ch] + (light[ch] - dark[ch]) * p + (detail - 0.5f) * amplitude[ch];
                float roughness = 0.84f - 0.40f * w - 0.06f * p * g;
                float occlusion = 0.80f + 0.18f * detail;
                float h = 0.45f + (0.42f * detail + 0.08f * (p - 0.5f)) * (0.45f + 0.55f * g);

                if (mods.mud_amount > 0.01f) {
                    // Mud gathers in the outer 18 percent at both ends of u and along the middle
                    // of v, broken up by the coarse noise. At u = 0.5, v = 0.5 with coarse 0.5 and
                    // mud amount 1 the blend is (0.36 + 0.25) * 1.45 - 0.22, about 0.66.
                    const float ends = (u > 0.82f || u < 0.18f) ? 0.35f : 0.0f;
                    const float middle = 0.25f * (1.0f - std::min(2.1f * std::fabs(v - 0.5f), 1.0f));
                    const float m =
                        std::clamp((ends + 0.72f * coarse + middle) * mods.mud_amount * 1.45f - 0.22f, 0.0f, 1.0f);
                    if (m > 0.01f) {
                        const float mud[3] = {0.28f - 0.09f * w, 0.22f - 0.07f * w, 0.14f - 0.04f * w};
                        for (int ch = 0; ch < 3; ++ch) rgb[ch] = towards(rgb[ch], mud[ch], m);
                        roughness = towards(roughness, 0.90f - 0.64f * w, m);
                        occlusion = towards(occlusion, 0.65f, m);
                        h = towards(h, 0.24f + 0.16f * n64, m);
                    }
                }
                if (w > 0.75f && coarse > 0.66f) {
                    // Strength grows with wetness and with coarse from 0.66 to 0.88, capped at
                    // 0.75 so some of the ground still shows. Wetness 1 with coarse 0.77 gives
                    // 0.35 * 0.5 * 2.5 = 0.4375.
                    const float q = std::clamp(
                        (w - 0.65f) * std::clamp((coarse - 0.66f) / 0.22f, 0.0f, 1.0f) * 2.5f, 0.0f, 0.75f);
                    rgb[0] = towards(rgb[0], 0.78f * rgb[0] + 0.03f, q);
                    rgb[1] = towards(rgb[1], 0.82f * rgb[1] + 0.05f, q);
                    rgb[2] = towards(rgb[2], 0.90f * rgb[2] + 0.09f, q);
                    roughness = towards(roughness, 0.14f, q);
                    h = towards(h, 0.2f, q);
                }
                // Snow comes last, so it also covers mud and puddles; cover 1 with n14 at 0.5
                // gives a blend of 0.925.
                if (mods.snow_cover > 0.01f) {
                    const float n14 = turf_noise(s, 14.0f, kOctave14, u, v);
                    const float snow = std::clamp(0.55f * n14 + 0.95f * mods.snow_cover - 0.3f, 0.0f, 1.0f);
                    const float white[3] = {0.89f + 0.07f * n64, 0.92f + 0.06f * n64, 0.96f + 0.04f * n64};
                    for (int ch = 0; ch < 3; ++ch) rgb[ch] = towards(rgb[ch], white[ch], snow);
                    roughness = towards(roughness, 0.68f, snow);
                    occlusion = towards(occlusion, 0.92f, snow);
                    h = towards(h, 0.62f + 0.22f * n14, snow);
                }

                const std::size_t i = r * n + c;
                height[i] = std::clamp(h, 0.0f, 1.0f);
                std::uint8_t* albedo = &set.albedo[i * 4];
                albedo[0] = byte_floor(rgb[0]);
                albedo[1] = byte_floor(rgb[1]);
                albedo[2] = byte_floor(rgb[2]);
                albedo[3] = 255;
                std::uint8_t* orm = &set.orm[i * 4];
                orm[0] = byte_floor(occlusion);
                orm[1] = byte_floor(std::clamp(roughness, 0.10f, 0.98f));
                orm[2] = 0;
                orm[3] = 255;
            }
        }
    });

    const float slope = 1.6f + 1.8f * g;
    jobs.parallel_for(n, kRowsPerBatch, [&](std::size_t begin, std::size_t end) {
        for (std::size_t r = begin; r < end; ++r) {
            // Neighbours wrap around the edges; n is added first because r - 1 would underflow at
            // row 0. With n = 64, row 0 looks up at row 63.
            const std::size_t up = (r + n - 1) % n;
            const std::size_t down = (r + 1) % n;
            for (std::size_t c = 0; c < n; ++c) {
                const std::size_t left = (c + n - 1) % n;
                const std::size_t right = (c + 1) % n;
                // Central difference over two texels, negated so the normal leans away from rising
                // ground.
                const float dx = -slope * (height[r * n + right] - height[r * n + left]);
                const float dy = -slope * (height[down * n + c] - height[up * n + c]);
                const float e = std::sqrt(dx * dx + dy * dy + 1.0f);
                std::uint8_t* normal = &set.normal[(r * n + c) * 4];
                // Packs the unit vector from -1..1 into bytes; flat ground becomes 127, 127, 255.
                normal[0] = byte_floor(0.5f + 0.5f * dx / e);
                normal[1] = byte_floor(0.5f + 0.5f * dy / e);
                normal[2] = byte_floor(0.5f + 0.5f / e);
                normal[3] = 255;
            }
        }
    });
    return set;
}

}  // namespace quor
