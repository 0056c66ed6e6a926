// CPU-side byte layouts of the renderer's uniform and vertex records, and the per-frame maths that fills them
// (sun and atmosphere, shadow cascades, lights, culling, object records, post values).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/entity.h"
#include "engine/core/mat4.h"
#include "engine/core/math.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "engine/scene/environment.h"

namespace quor {

class Scene;
struct Frustum;

/// Most lights one frame uploads.
inline constexpr std::size_t kMaxFrameLights = 16;
/// Most object records (and so object draws) one frame issues.
inline constexpr std::size_t kMaxObjectRecords = 4096;
/// Skin slots in the skin buffer (slot 0 holds the identity palette).
inline constexpr std::size_t kSkinSlots = 128;
/// Most mesh instances and particle quads one frame uploads.
inline constexpr std::size_t kMaxMeshInstances = 16384;
inline constexpr std::size_t kMaxParticleQuads = 1600;
/// Stride of the object and cascade slots (the uniform offset alignment).
inline constexpr std::size_t kUniformSlotBytes = 256;
/// Far distances of the three shadow cascades as the shaders read them.
inline constexpr std::array<float, 3> kCascadeFarDistances{36.0f, 115.0f, 320.0f};

/// One cascade: half-width of its square and distance of the light eye from its centre.
struct CascadeShape {
    float half_width;
    float light_distance;
};
/// The three cascades, nearest first.
inline constexpr std::array<CascadeShape, 3> kCascadeShapes{{{38.0f, 120.0f}, {120.0f, 220.0f}, {340.0f, 420.0f}}};
/// Texels along one side of a cascade layer.
inline constexpr std::uint32_t kShadowMapSize = 2048;

/// Camera record of the frame bind group (384 bytes).
struct CameraRecord {
    Mat4 view_proj;
    std::array<Mat4, 3> cascade_view_proj;
    std::array<float, 4> cascade_far;       ///< 36, 115, 320, csm debug flag
    std::array<float, 4> eye_time;          ///< eye, time_seconds
    std::array<float, 4> light_dir_sun;     ///< shadow light direction, sun intensity
    std::array<float, 4> sun_color_fog;     ///< sun colour, fog density
    std::array<float, 4> fog_color_mode;    ///< fog colour, shading mode
    std::array<float, 4> ambient_night;     ///< ambient colour x intensity, night factor
    std::array<float, 4> ground_shadows;    ///< (0.14, 0.16, 0.20) x ambient intensity, shadows flag
    std::array<float, 4> weather;           ///< weather strength, overcast amount, 0, 0
};
static_assert(sizeof(CameraRecord) == 384);

/// One light of the light list (48 bytes).
struct LightRecord {
    std::array<float, 4> position_range;
    std::array<float, 4> color_intensity;
    std::array<float, 4> direction_cone;  ///< point lights: (0, -1, 0), -1
};
/// Light list (784 bytes): the count, padding, then 16 slots.
struct LightListRecord {
    std::uint32_t count = 0;
    std::array<std::uint32_t, 3> padding{};
    std::array<LightRecord, kMaxFrameLights> lights{};
};
static_assert(sizeof(LightRecord) == 48 && sizeof(LightListRecord) == 784);

/// Object record (first 128 bytes of a 256-byte object slot).
struct ObjectRecord {
    Mat4 model;
    std::array<float, 4> base_color;
    std::array<float, 4> emissive_roughness;
    float metallic = 0.0f;
    float selected = 0.0f;
    float skinned = 0.0f;
    float variation = 0.0f;
    float uv_scale = 1.0f;
    float has_texture = 0.0f;
    float water = 0.0f;
    float time = 0.0f;
};
static_assert(sizeof(ObjectRecord) == 128);

/// Sky record (128 bytes).
struct SkyRecord {
    Mat4 inverse_view_proj;
    std::array<float, 4> sun_night;         ///< true sun direction, night factor
    std::array<float, 4> zenith_time;       ///< zenith colour, time_seconds
    std::array<float, 4> horizon_clouds;    ///< horizon colour, cloud coverage
    std::array<float, 4> ground_overcast;   ///< (0.08, 0.10, 0.14), overcast amount
};
static_assert(sizeof(SkyRecord) == 128);

/// Particle camera record (96 bytes).
struct ParticleCameraRecord {
    Mat4 view_proj;
    std::array<float, 4> right;  ///< first row of the view matrix, w 0
    std::array<float, 4> up;     ///< second row of the view matrix, w 0
};
static_assert(sizeof(ParticleCameraRecord) == 96);

/// One particle quad (48 bytes).
struct ParticleInstance {
    std::array<float, 4> position_size;
    std::array<float, 4> color_alpha;
    std::array<float, 4> stretch;  ///< stretch, 0, 0, 0
};
static_assert(sizeof(ParticleInstance) == 48);

/// One mesh instance (32 bytes): position and the item's five floats in stored order.
struct MeshInstance {
    std::array<float, 8> values;
};
static_assert(sizeof(MeshInstance) == 32);

/// Post record (112 bytes), in the order the post shader reads it.
struct PostRecord {
    float bloom, chroma, vignette, grade;
    float time, exposure, saturation, fxaa;
    float ssao_strength, constant_radius, constant_far, ssao;
    float aperture, focus, shafts, dof;
    float sun_u, sun_v, ray_factor, golden;
    float sharpen, grain, radial, wipe;
    float bars, vision, flash1, flash2;
};
static_assert(sizeof(PostRecord) == 112);

/// Sun of the frame: direction toward the sun, the raised shadow-light direction, night and golden factors.
struct SunState {
    Vec3 sun_dir;
    Vec3 light_dir;
    float night = 0.0f;
    float golden = 0.0f;
};

/// Colours and amounts of the frame's sky and air.
struct Atmosphere {
    Vec3 sun_color;
    Vec3 ambient_color;  ///< before the ambient intensity
    Vec3 fog_color;
    Vec3 zenith;
    Vec3 horizon;
    float cloud_coverage = 0.0f;
    float ambient_intensity = 1.0f;  ///< clamped to 0..3
    float sun_intensity = 0.0f;      ///< as sent to the shaders
    float overcast = 0.0f;
    float weather_strength = 0.0f;
};

/// Sun direction and factors for the environment's hour and azimuth (never fails).
SunState compute_sun(const EnvironmentSettings& env);
/// Stored or procedural atmosphere for the environment and sun (never fails).
Atmosphere compute_atmosphere(const EnvironmentSettings& env, const SunState& sun);
/// Light view-projection of the three cascades around eye and target (origin-relative), texel-snapped on x and z.
std::array<Mat4, 3> fit_shadow_cascades(Vec3 eye, Vec3 target, Vec3 light_dir);

/// The camera record of a frame.
CameraRecord make_camera_record(const Mat4& view_proj, const std::array<Mat4, 3>& cascades, Vec3 eye,
                                const RenderSettings& settings, const EnvironmentSettings& env, const SunState& sun,
                                const Atmosphere& atmo, ShadingMode mode);
/// The sky record of a frame.
SkyRecord make_sky_record(const Mat4& inverse_view_proj, const SunState& sun, const Atmosphere& atmo, float time_seconds);

/// The first 16 visible lights of the scene in scene order (positions relative to the origin).
LightListRecord collect_lights(const Scene& scene, DVec3 origin, float time_seconds);

/// Sun screen position (y downward) and god-ray factor.
struct SunScreen {
    Vec2 uv{0.5f, 0.25f};
    float ray_factor = 0.0f;
};
/// Where the sun sits on screen and how strongly its rays show (never fails).
SunScreen compute_sun_screen(const Mat4& view_proj, Vec3 eye, Vec3 target, Vec3 sun_dir, float overcast);
/// The post record; with post off only exposure and saturation (1) and the frame values are non-zero.
PostRecord make_post_record(const RenderSettings& settings, float camera_distance, const SunScreen& sun_screen,
                            float golden);

/// Whether an entity at p with that scale lies outside the frustum ("Terrain" and "Water" never do).
bool entity_culled(const Frustum& frustum, Vec3 position, Vec3 scale, std::string_view tag);
/// Variation value of an entity: chunk hash 0..255 (0 without a chunk), negative -(v + 1) for buildings.
float entity_variation(const Entity& entity);
/// Model matrix: normalised rotation with columns scaled, position in column 3.
Mat4 entity_model_matrix(Quat rotation, Vec3 scale, Vec3 position);
/// The object record of one draw.
ObjectRecord make_object_record(const Mat4& model, const MaterialPbr& material, bool selected, bool skinned,
                                float variation, bool has_texture, float time_seconds);
/// A particle quad: colour alpha faded by remaining life, stretched when falling faster than 15 m/s.
ParticleInstance make_particle_instance(Vec3 position, float size, const std::array<float, 4>& color, float age,
                                        float lifetime, float velocity_y);

}  // namespace quor
