// Rules of the crowd, character, goal net and globe lab: crowd banners and club codes, character
// texture tints and scalp masks, the torn goal net and the globe's longitude, depth and shading maths.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/presentation_labs/crowd_char_net_globe_config.h"

namespace quor::jov {

// --- crowd and character textures -----------------------------------------------------------------

/// 32-bit FNV-1a of the text's bytes (the empty text gives 0x811C9DC5).
std::uint32_t ccng_crowd_stable_hash(std::string_view text);
/// Banner accent of a packed colour: dark colours move 42 % towards white, light ones darken by 40 %.
std::uint32_t ccng_crowd_slogan_accent(std::uint32_t rgb);
/// Rec. 709 weighting of the channels lifted 5 % towards white, 0.05..1 (no gamma decoding).
double ccng_srgb_hex_luminance(std::uint32_t rgb);
/// 0.1 + 0.35 x the linear-light lightness of the colour, 0.1..0.45.
double ccng_body_skin_soften(std::uint32_t rgb);
/// Whether a scalp point lies on the lower front of the head, where no hair is painted.
bool ccng_is_scalp_face_excluded(double x, double y, double z);
/// Hair mix of a scalp texel: 1 when forced, else (140 - luma) / 50 held to 0..1.
double ccng_scalp_hair_mix(double sample_luma, bool forced);

// --- torn goal net and globe ----------------------------------------------------------------------

/// Largest latitude the globe's view centre may take, in degrees.
inline constexpr double kCcngGlobeMaxLatDeg = 75.0;

/// Triangles of the damaged five-hole net that survive its tears (always 4974).
std::int32_t ccng_count_torn_net_surviving_triangles();
/// Longitude wrapped into -180..180 (180 excluded); NaN stays NaN.
double ccng_wrap_longitude(double longitude_deg);
/// Wrapped difference to - from; exactly 180 degrees comes out as -180.
double ccng_shortest_longitude_delta(double from_deg, double to_deg);
/// Cosine between the view centre (latitude held to +-75) and the point on the unit sphere.
double ccng_globe_project_depth(double center_lat_deg, double center_lon_deg, double point_lat_deg,
                                double point_lon_deg);
/// Lit shade of a sphere point with unit normal (z towards the viewer); 0 when not facing the viewer.
double ccng_globe_sphere_shade(double nx, double ny, double nz);
/// Atmosphere glow 0..28 for the cosine between the normal and the view direction.
double ccng_globe_atmosphere_rim(double facing);
/// Whether a photo texture pixel (0..255 channels) is ocean: clearly blue and not red.
bool ccng_globe_is_ocean_photo_pixel(int red, int green, int blue);

}  // namespace quor::jov
