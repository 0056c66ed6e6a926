/*
 * Builds square albedo, normal and occlusion-roughness-metallic maps from a numbered recipe and
 * value noise, and translates recipe numbers to ids and labels. Generation makes two passes over
 * the rows on a job system: shade_row fills the albedo and ORM bytes plus one float height per
 * texel, then normal_rows turns height differences into normals. The height buffer links the
 * passes and is dropped at the end, so callers see relief only through the normal map. A recipe
 * number selects both a name table entry and a switch case, so the enum, the table and the switch
 * must keep the same order.
 */
#include "engine/assets/pbr_textures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/job_system.h"
#include "engine/assets/value_noise.h"

namespace quor {

namespace {

struct PresetName {
    std::string_view id;
    std::string_view label;
};

// The position in this table is the preset number: entry 3 is the brick id because case 3 in
// shade_row draws bricks. Inserting an entry in the middle would shift the names of all later
// recipes, and the lookups below also carry the last index, 7, as a literal.
constexpr std::array<PresetName, 8> kPresets{{
    {"asphalt_road", "Wet City Asphalt"},
    {"cyber_concrete", "Cyber Concrete"},
    {"brushed_titanium", "Brushed Titanium"},
    {"brick_facade", "Urban Brick"},
    {"scifi_hex", "Sci-Fi Hex Armor"},
    {"neon_grid", "Holo Dev Grid"},
    {"football_turf", "Stadium Football Turf"},
    {"pro_artificial_turf_3g", "Pro 3G/4G Hal\xC4\xB1 Saha Turf"},
}};

std::uint8_t to_byte(float x) {
    // NaN clamps to 0 like any value below the range.
    const float c = x >= 0.0f ? std::min(x, 1.0f) : 0.0f;
    // The cast truncates, so 0.5 becomes 127.5 and is stored as 127; 255 needs an input of 1.0 or
    // more.
    return static_cast<std::uint8_t>(255.0f * c);
}

// Keeps the sign of its input, so the result lies in 0..1 only for non-negative values, which is
// what shade_row passes.
float frac(float x) { return x - std::trunc(x); }

// Unquantised values of one texel. shade_row sets height, occlusion, roughness and metallic before
// its switch, so a recipe assigns just the ones it wants to differ.
struct Pixel {
    float r = 0.5f, g = 0.5f, b = 0.5f;
    float height = 0.0f;
    float occlusion = 0.0f;
    float roughness = 0.0f;
    float metallic = 0.0f;
};

// One row of the albedo, ORM and height maps.
void shade_row(const PbrTexParams& params, std::uint32_t s, std::uint32_t seed_term, std::uint32_t i,
               PbrTextureSet& set, std::vector<float>& heights) {
    const std::uint32_t S = seed_term;
    const float fs = static_cast<float>(s);
    const float v = static_cast<float>(i) / fs;
    for (std::uint32_t j = 0; j < s; ++j) {
        // Both coordinates start at 0 and stop one texel short of 1, so the last column does not
        // repeat the first when the texture is tiled.
        const float u = static_cast<float>(j) / fs;
        const auto N = [&](float fu, float fv, std::uint32_t k) { return value_noise_2d(u, v, fu, fv, k); };
        // The weights add up to 1, which keeps q within the range of the noise itself. The second
        // octave uses a shifted seed so that it does not follow the first.
        const float q = 0.65f * N(12.0f, 12.0f, S) + 0.35f * N(32.0f, 32.0f, S + 1773873311u);
        Pixel p;
        p.height = q;
        p.occlusion = 0.85f + 0.15f * q;
        p.roughness = params.roughness;
        p.metallic = params.metallic;
        switch (static_cast<std::uint8_t>(params.preset)) {
            case 0: {
                p.r = 0.14f + 0.1f * q;
                p.g = 1.02f * p.r;
                p.b = 1.08f * p.r;
                p.roughness = std::clamp(0.45f + 0.35f * q, 0.12f, 0.95f);
                // Dashed centre line. At size 256 it covers columns 122 to 134, and s / 8 is 32,
                // so rows 0 to 31 are painted, 32 to 63 are not, and so on. The division is sound
                // because the size is at least 32.
                if (std::fabs(u - 0.5f) < 0.025f && (i / (s / 8)) % 2 == 0) {
                    p.r = 0.95f;
                    p.g = 0.78f;
                    p.b = 0.18f;
                    p.height = 0.75f;
                }
                break;
            }
            case 1: {
                const std::uint32_t w = s / 4;
                // Grooves are two texels wide at any size: with s = 256 the slabs are 64 wide and
                // columns 0, 1, 64 and 65 fall in a groove. A larger map therefore shows thinner
                // joints.
                if (j % w < 2 || i % w < 2) {
                    p.r = 0.2304f;
                    p.g = 0.24f;
                    p.b = 0.2544f;
                    p.height = 0.15f;
                    p.occlusion = 0.45f;
                } else {
                    p.g = 0.48f + 0.14f * q;
                    p.r = 0.96f * p.g;
                    p.b = 1.06f * p.g;
                    p.height = 0.65f + 0.2f * q;
                    p.occlusion = 0.92f;
                }
                break;
            }
            case 2: {
                // The two axes get very different values, 4 and 48, where the other recipes pass
                // equal pairs. This single sample drives colour, height and roughness together,
                // and the caller's roughness and metallic are replaced.
                const float n = N(4.0f, 48.0f, S);
                p.b = 0.62f + 0.2f * n;
                p.g = 0.96f * p.b;
                p.r = 0.92f * p.b;
                p.height = n;
                p.metallic = 0.9f;
                p.roughness = 0.22f + 0.18f * n;
                break;
            }
            case 3: {
                const std::uint32_t L = s / 4;
                const std::uint32_t H = s / 8;
                const std::uint32_t course = i / H;
                // Odd courses shift by half a brick. At size 256 a brick is 64 by 32, so row 40 is
                // in course 1 and its vertical joints fall at columns 32, 33, 96 and 97 instead of
                // 0, 1, 64 and 65.
                const std::uint32_t x = course % 2 == 1 ? j + s / 8 : j;
                if (x % L > 1 && i - course * H > 1) {
                    p.r = 0.58f + 0.16f * q;
                    p.g = 0.24f + 0.08f * q;
                    p.b = 0.18f + 0.05f * q;
                    p.height = 0.72f + 0.15f * q;
                } else {
                    p.r = 0.58f;
                    p.g = 0.56f;
                    p.b = 0.52f;
                    p.height = 0.2f;
                    p.occlusion = 0.55f;
                }
                break;
            }
            case 4: {
                p.metallic = 0.65f;
                // Sum of the distances from the cell centre along both axes, on an 8 by 8 grid: 0
                // at the centre, 0.5 at the middle of an edge and 1 at a corner. The 0.76
                // threshold thus lights a diamond around each cell corner.
                const float a = std::fabs(frac(8.0f * v) - 0.5f) + std::fabs(frac(8.0f * u) - 0.5f);
                if (a > 0.76f) {
                    p.r = 0.14f;
                    p.g = 0.72f;
                    p.b = 0.92f;
                    p.height = 0.25f;
                } else {
                    p.r = 0.22f + 0.08f * q;
                    p.g = 0.28f + 0.1f * q;
                    p.b = 0.38f + 0.1f * q;
                    p.height = 0.8f;
                }
                break;
            }
            case 5: {
                const std::uint32_t c = s / 8;
                // Lines stay two texels wide while the cell shrinks with the size, so at size 32 a
                // cell is 4 texels and half its columns are line.
                if (j % c < 2 || i % c < 2) {
                    p.r = 0.2f;
                    p.g = 0.85f;
                    p.b = 0.98f;
                    p.height = 0.85f;
                } else {
                    p.r = 0.1f;
                    p.g = 0.13f;
                    p.b = 0.22f;
                    p.height = 0.4f;
                }
                break;
            }
            case 6: {
                const float n = N(42.0f, 42.0f, S + 99353481u);
                const std::uint32_t stripe = j / (s / 4);
                p.g = stripe % 2 == 1 ? 0.14f * n + 0.4f : 0.14f * n + 0.48f;
                p.r = 0.12f + 0.08f * n;
                p.b = 0.11f + 0.05f * n;
                p.height = 0.45f + 0.45f * n;
                p.metallic = 0.0f;
                p.roughness = 0.82f;
                break;
            }
            case 7: {
                p.metallic = 0.0f;
                const std::uint32_t w = s / 4;
                const auto band = static_cast<std::uint8_t>(j / w);
                const bool odd = band % 2 == 1;
                // Marks the first and last column of a band, so neighbouring bands form a joint
                // two texels wide, such as columns 63 and 64 at size 256. Columns 0 and 255 join
                // the same way across the tile edge.
                const bool seam = j % w == 0 || j % w == w - 1;
                if (N(96.0f, 96.0f, S + 146960655u) > 0.83f) {
                    p.r = 0.055f;
                    p.g = 0.075f;
                    p.b = 0.062f;
                    p.height = 0.24f;
                    p.occlusion = 0.62f;
                    p.roughness = 0.94f;
                } else {
                    const float f = 0.62f * N(56.0f, 56.0f, S + 1641402003u) + 0.38f * N(128.0f, 128.0f, S - 647867193u);
                    const float k = odd ? 0.93f : 1.07f;
                    p.r = (0.085f + 0.075f * f) * k;
                    p.g = (0.37f + 0.17f * f) * k;
                    p.b = (0.14f + 0.065f * f) * k;
                    p.height = 0.48f + 0.46f * f;
                    p.occlusion = 0.78f + 0.2f * f;
                    p.roughness = odd ? 0.8f : 0.74f;
                }
                // Runs after both branches so that a seam crosses specks and blades alike. It
                // darkens the colour already chosen but replaces height and occlusion outright;
                // roughness is left as it was.
                if (seam) {
                    p.r *= 0.8f;
                    p.g *= 0.82f;
                    p.b *= 0.8f;
                    p.height = 0.28f;
                    p.occlusion = 0.58f;
                }
                break;
            }
            default:
                // Only the colour is flat here: height and occlusion still follow q, so the normal
                // map keeps its noise relief.
                p.r = 0.5f;
                p.g = 0.5f;
                p.b = 0.5f;
                break;
        }
        // Widened before multiplying. A call writes nothing outside row i of the three buffers,
        // which lets rows run concurrently without locks.
        const std::size_t at = (static_cast<std::size_t>(i) * s + j) * 4;
        set.albedo[at] = to_byte(p.r);
        set.albedo[at + 1] = to_byte(p.g);
        set.albedo[at + 2] = to_byte(p.b);
        set.albedo[at + 3] = 255;
        set.orm[at] = to_byte(p.occlusion);
        set.orm[at + 1] = to_byte(p.roughness);
        set.orm[at + 2] = to_byte(p.metallic);
        set.orm[at + 3] = 255;
        heights[static_cast<std::size_t>(i) * s + j] = p.height;
    }
}

// Central differences over the height map, for rows begin up to but not including end. The
// differences are not divided by texel spacing, so the apparent depth depends on the map size as
// well as on strength. With strength 2.2 and dx 0.5, x is -1.1 and len about 1.487, giving a
// normal of (-0.74, 0, 0.67) and the bytes 33, 127, 213.
void normal_rows(std::uint32_t s, float strength, const std::vector<float>& h, std::vector<std::uint8_t>& out,
                 std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const std::size_t up = (i + 1) % s;
        // Neighbours wrap around so that the normals tile. Adding s before subtracting 1 keeps the
        // unsigned value from going below zero at row 0.
        const std::size_t down = (i + s - 1) % s;
        for (std::size_t j = 0; j < s; ++j) {
            const std::size_t right = (j + 1) % s;
            const std::size_t left = (j + s - 1) % s;
            const float dx = h[i * s + right] - h[i * s + left];
            const float dy = h[up * s + j] - h[down * s + j];
            const float x = -strength * dx;
            const float y = -strength * dy;
            const float len = std::sqrt(x * x + y * y + 1.0f);
            float nx = 0.0f, ny = 1.0f, nz = 0.0f;
            // The constant 1 under the root keeps len at 1 or more for ordinary input, so the
            // preset vector remains only when len is NaN, for example from an infinite strength
            // times a zero difference.
            if (len > 1e-6f) {
                nx = x / len;
                ny = y / len;
                nz = 1.0f / len;
            }
            const std::size_t at = (i * s + j) * 4;
            out[at] = to_byte(0.5f * nx + 0.5f);
            out[at + 1] = to_byte(0.5f * ny + 0.5f);
            out[at + 2] = to_byte(0.5f * nz + 0.5f);
            out[at + 3] = 255;
        }
    }
}

}  // namespace

std::string_view pbr_preset_id(PbrMaterialPreset preset) {
    const auto v = static_cast<std::uint8_t>(preset);
    // Unknown values share the id of preset 0, so saving one by id and reading it back yields
    // AsphaltRoad.
    return v >= 1 && v <= 7 ? kPresets[v].id : kPresets[0].id;
}

std::string_view pbr_preset_label(PbrMaterialPreset preset) {
    const auto v = static_cast<std::uint8_t>(preset);
    return v <= 7 ? kPresets[v].label : std::string_view("Asphalt");
}

std::optional<PbrMaterialPreset> pbr_preset_from_id(std::string_view id) {
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        // The exact, case-sensitive match returns the table index as the enum value.
        if (kPresets[i].id == id) return static_cast<PbrMaterialPreset>(i);
    }
    return std::nullopt;
}

PbrTextureSet generate_pbr_texture_set(const PbrTexParams& params) {
    return generate_pbr_texture_set(params, JobSystem::global());
}

PbrTextureSet generate_pbr_texture_set(const PbrTexParams& params, JobSystem& jobs) {
    // Sizes are clamped but not rounded: 0 becomes 32, 1000 becomes 512 and 100 stays 100. The
    // lower bound also keeps the s / 8 and s / 4 divisors in shade_row above zero.
    const std::uint32_t s = std::clamp<std::uint32_t>(params.size, 32, 512);
    PbrTextureSet set;
    set.width = s;
    set.height = s;
    const std::size_t bytes = static_cast<std::size_t>(s) * s * 4;
    // All buffers get their full size before the jobs start, because the workers write by index
    // and a later resize would move the storage under them.
    set.albedo.assign(bytes, 0);
    set.normal.assign(bytes, 0);
    set.orm.assign(bytes, 0);
    std::vector<float> heights(static_cast<std::size_t>(s) * s, 0.0f);
    // Wraps modulo 2^32 by design of unsigned arithmetic; the multiplier is odd, so different
    // seeds always give different terms.
    const std::uint32_t seed_term = params.seed * 1442695041u;
    // Every row depends only on its own index, so rows shade in any order on any thread; the normal
    // pass reads the finished height map.
    jobs.parallel_for(s, 16, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            shade_row(params, s, seed_term, static_cast<std::uint32_t>(i), set, heights);
        }
    });
    const float strength = params.normal_strength;
    // Kept as a separate pass because a texel needs the rows above and below it, which may belong
    // to another chunk of the shading pass.
    jobs.parallel_for(s, 16, [&](std::size_t begin, std::size_t end) {
        normal_rows(s, strength, heights, set.normal, begin, end);
    });
    return set;
}

}  // namespace quor
