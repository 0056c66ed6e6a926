/*
 * Stateless helpers for colours packed as 0xRRGGBB, hair masks, a torn net and a globe. Colours
 * are split into 0..1 channels, blended or weighted, and rounded back to bytes when a colour is
 * returned. The net count walks a constant panel table once and is then cached. Globe depth takes
 * its longitude difference through the wrapping function, so it works across the date line. The
 * functions can be called in any order.
 */
#include "jov/rules/presentation_labs/crowd_char_net_globe_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "jov/rules/common/fnv1a.h"
#include "jov/rules/presentation_labs/club_code.h"

namespace quor::jov {
namespace {

double channel(std::uint32_t rgb, int shift) { return static_cast<double>((rgb >> shift) & 0xFFu) / 255.0; }

// 0..1 channel to a byte: 255 from 255 up, 0 at or below 0 (and for NaN), else rounded half away.
std::uint32_t to_byte(double c) {
    const double v = c * 255.0;
    // Both range tests come before the cast, because converting NaN or an out-of-range double to
    // an integer is undefined.
    if (v >= 255.0) return 255;
    if (!(v > 0.0)) return 0;
    return static_cast<std::uint32_t>(std::round(v));
}

// Standard sRGB decoding, linear near black and a power curve above; 0.5 becomes about 0.214.
double srgb_to_linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// A hole torn into one net panel: centre and half-size in the panel's 0..1 cell space.
struct NetHole {
    double u;
    double v;
    double ru;
    double rv;
};

// One panel of the net: cells in columns x rows, and its holes in the order they are tested.
struct NetPanel {
    int columns;
    int rows;
    NetHole holes[2];
    // Only this many entries of holes are read; an unused entry has zero half-sizes, which must
    // not become divisors.
    int hole_count;
};

constexpr NetPanel kTornNetPanels[] = {
    {56, 10, {{0.76, 0.66, 0.11, 0.26}, {}}, 1},                       // roof
    {56, 24, {{0.24, 0.40, 0.12, 0.18}, {0.69, 0.66, 0.14, 0.17}}, 2},  // back
    {18, 24, {{0.66, 0.50, 0.22, 0.15}, {}}, 1},                       // first side
    {18, 24, {{0.70, 0.29, 0.18, 0.12}, {}}, 1},                       // second side
};

std::int32_t count_surviving_triangles() {
    std::int32_t surviving_cells = 0;
    for (const NetPanel& panel : kTornNetPanels) {
        for (int r = 0; r < panel.rows; ++r) {
            for (int c = 0; c < panel.columns; ++c) {
                const double u = (c + 0.5) / panel.columns;
                const double v = (r + 0.5) / panel.rows;
                // The sine varies the tear limit between 0.63 and 1.09 per cell, giving a ragged
                // but repeatable edge.
                const double threshold = 0.86 + 0.23 * std::sin(12.9898 * (c + 3) + 78.233 * (r + 7));
                bool torn = false;
                for (int h = 0; h < panel.hole_count && !torn; ++h) {
                    const NetHole& hole = panel.holes[h];
                    const double du = (u - hole.u) / hole.ru;
                    const double dv = (v - hole.v) / hole.rv;
                    // Elliptical distance test: 0 at the hole's centre, 1 on its nominal rim.
                    torn = du * du + dv * dv < threshold;
                }
                if (!torn) ++surviving_cells;
            }
        }
    }
    return 2 * surviving_cells;
}

constexpr double kDegToRad = std::numbers::pi / 180.0;

}  // namespace

std::uint32_t ccng_crowd_stable_hash(std::string_view text) { return jov::fnv1a_u32(text); }

std::uint32_t ccng_crowd_slogan_accent(std::uint32_t rgb) {
    double r = channel(rgb, 16);
    double g = channel(rgb, 8);
    double b = channel(rgb, 0);
    const double lightness = (std::max({r, g, b}) + std::min({r, g, b})) / 2.0;
    // Lightness is captured before any channel changes, so all three take the same branch: black
    // becomes 0x6B6B6B and white 0x999999.
    const auto shift = [lightness](double c) { return lightness < 0.48 ? c + (1.0 - c) * 0.42 : c * 0.6; };
    r = shift(r);
    g = shift(g);
    b = shift(b);
    return to_byte(r) * 65536u + to_byte(g) * 256u + to_byte(b);
}

std::string ccng_sanitize_club_code(std::string_view text) { return sanitize_club_code(text); }

double ccng_srgb_hex_luminance(std::uint32_t rgb) {
    const auto lift = [](double c) { return c + (1.0 - c) * 0.05; };
    return 0.2126 * lift(channel(rgb, 16)) + 0.7152 * lift(channel(rgb, 8)) + 0.0722 * lift(channel(rgb, 0));
}

double ccng_body_skin_soften(std::uint32_t rgb) {
    const double r = srgb_to_linear(channel(rgb, 16));
    const double g = srgb_to_linear(channel(rgb, 8));
    const double b = srgb_to_linear(channel(rgb, 0));
    return 0.1 + 0.35 * (std::max({r, g, b}) + std::min({r, g, b})) / 2.0;
}

bool ccng_is_scalp_face_excluded(double x, double y, double z) { return y < 0.62 && z > 0.28 && std::fabs(x) < 0.8; }

double ccng_scalp_hair_mix(double sample_luma, bool forced) {
    if (forced) return 1.0;
    // Luma 140 and above gives 0, 115 gives 0.5, and 90 and below gives 1.
    const double mix = (140.0 - sample_luma) / 50.0;
    return mix < 0.0 ? 0.0 : (mix > 1.0 ? 1.0 : mix);
}

std::int32_t ccng_count_torn_net_surviving_triangles() {
    static const std::int32_t kCount = count_surviving_triangles();
    return kCount;
}

double ccng_wrap_longitude(double longitude_deg) {
    double a = std::fmod(longitude_deg + 180.0, 360.0);
    // fmod keeps the dividend's sign, so negative remainders need a full turn added: -190 gives
    // -10, then 350, and returns 170.
    if (a < 0.0) a += 360.0;
    return a - 180.0;
}

// From 170 to -170 the raw difference is -340, which wraps to 20.
double ccng_shortest_longitude_delta(double from_deg, double to_deg) { return ccng_wrap_longitude(to_deg - from_deg); }

double ccng_globe_project_depth(double center_lat_deg, double center_lon_deg, double point_lat_deg,
                                double point_lon_deg) {
    const double c_lat = center_lat_deg < -kCcngGlobeMaxLatDeg  ? -kCcngGlobeMaxLatDeg
                         : center_lat_deg > kCcngGlobeMaxLatDeg ? kCcngGlobeMaxLatDeg
                                                                : center_lat_deg;
    const double d_lon = ccng_shortest_longitude_delta(center_lon_deg, point_lon_deg);
    const double phi0 = c_lat * kDegToRad;
    const double phi = point_lat_deg * kDegToRad;
    const double lambda = d_lon * kDegToRad;
    // Spherical law of cosines: 1 at the view centre, 0 on the horizon, negative on the far side.
    return std::sin(phi) * std::sin(phi0) + std::cos(phi0) * std::cos(phi) * std::cos(lambda);
}

double ccng_globe_sphere_shade(double nx, double ny, double nz) {
    // The negated test also sends NaN to 0 and keeps the square root below on positive input.
    if (!(nz > 0.0)) return 0.0;
    const double diffuse = std::max(0.0, -0.4 * nx + 0.53 * ny + 0.76 * nz);
    return (0.38 + 0.74 * diffuse) * (0.74 + 0.26 * std::sqrt(nz));
}

double ccng_globe_atmosphere_rim(double facing) {
    // Normals facing away count as the limb and get the full 28; a facing of 0.5 gives 28 x 0.125
    // = 3.5.
    const double t = facing < 0.0 ? 1.0 : 1.0 - std::min(facing, 1.0);
    return 28.0 * (t * t * t);
}

bool ccng_globe_is_ocean_photo_pixel(int red, int green, int blue) {
    const double r = red;
    const double g = green;
    const double b = blue;
    // The red cap rejects pale blue: (150, 170, 220) passes both ratio tests but fails here, while
    // (30, 80, 120) is ocean.
    return 1.22 * r < b && 1.1 * g < b && r < 100.0;
}

}  // namespace quor::jov
