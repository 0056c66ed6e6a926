/*
 * Computes the numbers a frame sends to the shaders and packs them into the fixed-layout records.
 * compute_sun comes first; its SunState feeds compute_atmosphere, and both then feed the camera
 * and sky records, while compute_sun_screen supplies the sun position and ray strength for
 * make_post_record. The remaining functions work per light, per entity or per particle. Nothing is
 * kept between calls, so animation comes from the time passed in. Directions and colours share
 * four-float rows with an unrelated scalar in w, and switches travel as 0 or 1.
 */
#include "engine/render/frame_records.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vec_ops.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace quor {

namespace {

constexpr float kFramePi = 3.14159265358979323846f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec3 lerp(Vec3 a, Vec3 b, float t) { return Vec3{lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
Vec3 to_vec3(const Rgb& c) { return Vec3{c[0], c[1], c[2]}; }
std::array<float, 4> row(Vec3 v, float w) { return {v.x, v.y, v.z, w}; }
float flag(bool b) { return b ? 1.0f : 0.0f; }

// Grey-out amount of the sky and sun rays; kinds other than these two count as no overcast.
float overcast_amount(WeatherKind w) {
    return w == WeatherKind::NeonRain ? 0.85f : w == WeatherKind::HarborFog ? 0.45f : 0.0f;
}
float weather_strength(WeatherKind w) {
    return w == WeatherKind::NeonRain ? 0.92f : w == WeatherKind::HarborFog ? 0.35f : 0.0f;
}

/// Cloud coverage of the procedural sky per weather kind (clear, sunset, rain, fog).
constexpr std::array<float, 4> kProceduralClouds{0.28f, 0.52f, 0.9f, 0.72f};

}  // namespace

// A mode value outside the table falls back to the first label instead of reading past the end.
std::string_view shading_mode_label(ShadingMode mode) {
    static constexpr std::array<std::string_view, 5> kLabels{"PBR", "Normals", "UV", "Wire", "Chunks"};
    const auto i = static_cast<std::size_t>(mode);
    return i < kLabels.size() ? kLabels[i] : kLabels[0];
}

SunState compute_sun(const EnvironmentSettings& env) {
    SunState out;
    const float h = env.time_of_day_hours;
    // Maps the hour to an angle with 6:00 at 0, noon at a quarter turn and 18:00 at a half turn.
    // Adding 24 before fmod wraps slightly negative hours too: -1 becomes 23.
    const float e = (std::fmod(h + 24.0f, 24.0f) - 6.0f) / 12.0f * kFramePi;
    // Near noon and midnight the cosine reaches 0, which would put the sun exactly overhead or
    // underfoot and make the azimuth meaningless; the floor of 0.18 keeps some horizontal part.
    const float c = std::max(std::fabs(std::cos(e)), 0.18f);
    // The cosine's sign is kept apart because the floor above works on its magnitude. It flips the
    // horizontal part after noon, so the sun sets on the side opposite to where it rose.
    const float s = std::cos(e) >= 0.0f ? 1.0f : -1.0f;
    const float a = env.sun_azimuth_deg * kDegToRad;
    out.sun_dir = detail::normalize_or_up(Vec3{s * std::sin(a) * c, std::sin(e), s * std::cos(a) * c});
    const Vec3 sd = out.sun_dir;
    // Shadows need a light from above even when the sun is low or down, so at 0.15 or less the
    // height is replaced and the vector normalised again. A sun at (1, 0, 0) gives a light of
    // about (0.77, 0.63, 0).
    out.light_dir = sd.y > 0.15f ? sd : detail::normalize_or_up(Vec3{sd.x, 0.82f, sd.z});
    // Night starts at a sun height of 0.15 and is complete at about -0.30.
    out.night = clamp01((0.15f - sd.y) * 2.2f);
    // Peaks at a sun height of 0.12 and fades to 0 about 0.22 to either side. Night then reduces
    // it: at the peak, night is 0.066, which leaves about 0.95.
    out.golden = clamp01(1.0f - 4.5f * std::fabs(sd.y - 0.12f)) * (1.0f - 0.7f * out.night);
    return out;
}

// Overcast, weather strength and ambient intensity are set before the branch, so they follow the
// weather and settings even when the colours are overridden.
Atmosphere compute_atmosphere(const EnvironmentSettings& env, const SunState& sun) {
    Atmosphere out;
    out.overcast = overcast_amount(env.weather);
    out.weather_strength = weather_strength(env.weather);
    out.ambient_intensity = std::clamp(env.ambient_intensity, 0.0f, 3.0f);
    // Stored colours and sun intensity are taken as they are, without the night dimming used
    // below; only the cloud coverage is clamped.
    if (env.custom_atmosphere_override) {
        out.sun_color = env.sun_color;
        out.ambient_color = env.ambient_color;
        out.fog_color = env.fog_color;
        out.zenith = env.sky_zenith_color;
        out.horizon = env.sky_horizon_color;
        out.cloud_coverage = clamp01(env.cloud_coverage);
        out.sun_intensity = env.sun_intensity;
        return out;
    }
    const float n = sun.night;
    const float g = sun.golden;
    // Limits how far overcast can pull the sky towards grey: 0.85 in rain becomes a blend weight
    // of 0.51.
    const float w = out.overcast * 0.6f;
    // The weather value indexes the cloud table directly, so the table order must match the enum;
    // a value past the end uses the first entry.
    const auto kind = static_cast<std::size_t>(env.weather);
    out.cloud_coverage = kind < kProceduralClouds.size() ? kProceduralClouds[kind] : kProceduralClouds[0];
    out.sun_color = lerp(Vec3{1.0f, 0.96f - 0.4f * g, 0.9f - 0.6f * g}, Vec3{0.35f, 0.48f, 0.75f}, n);
    // Night darkens the clear zenith first, down to (0.02, 0.04, 0.10), and the overcast grey is
    // blended over the result.
    out.zenith = lerp(Vec3{0.14f - 0.12f * n, 0.42f - 0.38f * n, 0.82f - 0.72f * n}, Vec3{0.14f, 0.17f, 0.24f}, w);
    // kx is the green channel of the horizon, ky the blue and r the red. Each goes from day to
    // night first and then to the overcast grey, so clouds also tint the night. A clear noon gives
    // (0.58, 0.76, 0.94).
    const float kx = lerp(lerp(0.76f - 0.28f * g, 0.08f, n), 0.30f, w);
    const float ky = lerp(lerp(0.94f - 0.66f * g, 0.16f, n), 0.36f, w);
    const float r = lerp(lerp(0.58f + 0.38f * g, 0.05f, n), 0.26f, w);
    out.horizon = Vec3{r, kx, ky};
    // Fog takes the horizon colour so that distant geometry fades into the sky behind it.
    out.fog_color = out.horizon;
    // Not yet scaled by the ambient intensity; make_camera_record does that, and scaling here as
    // well would apply it twice.
    out.ambient_color = detail::add(detail::mul(out.zenith, 1.15f), Vec3{0.08f, 0.10f, 0.14f});
    out.sun_intensity = env.sun_intensity * (1.0f - 0.68f * n);
    return out;
}

// light_dir must have unit length, since the eye distance and the depth range are both measured
// along it.
std::array<Mat4, 3> fit_shadow_cascades(Vec3 eye, Vec3 target, Vec3 light_dir) {
    std::array<Mat4, 3> out;
    for (std::size_t k = 0; k < 3; ++k) {
        const CascadeShape shape = kCascadeShapes[k];
        // The nearest cascade sits 65% of the way from eye to target; the wider two are centred on
        // the target.
        Vec3 centre = k == 0 ? detail::add(eye, detail::mul(detail::sub(target, eye), 0.65f)) : target;
        // World size of one shadow texel, about 0.037 for the first cascade. Flooring x and z to
        // multiples of it holds the centre still on those axes until it has moved a whole texel,
        // which limits crawling shadow edges.
        const float texel = 2.0f * shape.half_width / static_cast<float>(kShadowMapSize);
        centre.x = std::floor(centre.x / texel) * texel;
        centre.z = std::floor(centre.z / texel) * texel;
        const Vec3 light_eye = detail::add(centre, detail::mul(light_dir, shape.light_distance));
        const Mat4 view = look_at_view(light_eye, centre);
        const float r = shape.half_width;
        // The far plane lies well beyond the centre: with a light distance of 120 the depth range
        // is 8 to 288, so casters and receivers up to 168 behind the centre still fit.
        const Mat4 proj = orthographic_rh(-r, r, -r, r, 8.0f, 2.4f * shape.light_distance);
        out[k] = proj * view;
    }
    return out;
}

CameraRecord make_camera_record(const Mat4& view_proj, const std::array<Mat4, 3>& cascades, Vec3 eye,
                                const RenderSettings& settings, const EnvironmentSettings& env, const SunState& sun,
                                const Atmosphere& atmo, ShadingMode mode) {
    CameraRecord r{};
    r.view_proj = view_proj;
    r.cascade_view_proj = cascades;
    r.cascade_far = {kCascadeFarDistances[0], kCascadeFarDistances[1], kCascadeFarDistances[2], flag(settings.csm_debug)};
    r.eye_time = row(eye, settings.time_seconds);
    r.light_dir_sun = row(sun.light_dir, atmo.sun_intensity);
    r.sun_color_fog = row(atmo.sun_color, env.fog_density);
    r.fog_color_mode = row(atmo.fog_color, static_cast<float>(static_cast<std::uint8_t>(mode)));
    // The ambient intensity is applied here to both the sky ambient and the ground colour, so one
    // setting scales the two together.
    r.ambient_night = row(detail::mul(atmo.ambient_color, atmo.ambient_intensity), sun.night);
    r.ground_shadows = row(detail::mul(Vec3{0.14f, 0.16f, 0.20f}, atmo.ambient_intensity), flag(settings.shadows_enabled));
    r.weather = {atmo.weather_strength, atmo.overcast, 0.0f, 0.0f};
    return r;
}

SkyRecord make_sky_record(const Mat4& inverse_view_proj, const SunState& sun, const Atmosphere& atmo, float time_seconds) {
    SkyRecord r{};
    r.inverse_view_proj = inverse_view_proj;
    // Uses the true sun direction rather than the raised light direction, so the sky's sun can go
    // below the horizon while shadows still come from above.
    r.sun_night = row(sun.sun_dir, sun.night);
    r.zenith_time = row(atmo.zenith, time_seconds);
    r.horizon_clouds = row(atmo.horizon, atmo.cloud_coverage);
    r.ground_overcast = row(Vec3{0.08f, 0.10f, 0.14f}, atmo.overcast);
    return r;
}

LightListRecord collect_lights(const Scene& scene, DVec3 origin, float time_seconds) {
    LightListRecord list{};
    for (const Entity& e : scene.entities) {
        // Later lights are dropped once the slots are full, whatever their distance or brightness,
        // so scene order decides which ones stay. Hidden entities use no slot.
        if (list.count >= kMaxFrameLights) break;
        if (!e.visible || !e.point_light) continue;
        const PointLightComponent& pl = *e.point_light;
        const Transform64 world = scene.world_transform(e.id);
        LightRecord& out = list.lights[list.count++];
        out.position_range = row(detail::to_local(world.position, origin), pl.radius_m);
        Vec3 color = to_vec3(pl.color);
        float intensity = pl.intensity;
        // The strobe takes precedence over the pulse and replaces the light's own colour while
        // keeping its intensity. It runs 6.5 red-blue cycles per second, with half of each cycle
        // per colour.
        if (pl.police_strobe) {
            const float t = time_seconds * 6.5f;
            color = t - std::floor(t) < 0.5f ? Vec3{1.0f, 0.12f, 0.18f} : Vec3{0.15f, 0.45f, 1.0f};
        } else if (pl.pulse_hz > 0.01f) {
            // Swings between 0.30 and 1.00 of the set intensity, so a pulsing light does not go
            // fully dark.
            intensity *= 0.65f + 0.35f * std::sin(2.0f * kFramePi * pl.pulse_hz * time_seconds);
        }
        out.color_intensity = row(color, intensity);
        if (pl.is_spot) {
            const Vec3 dir = detail::normalize_or_up(detail::quat_rotate(detail::normalize_quat(world.rotation), pl.spot_dir));
            // Stored as a cosine, so a wider cone gives a smaller number. The clamp keeps it
            // between about 0.99 and 0.14, clear of the -1 used for point lights.
            out.direction_cone = row(dir, std::cos(std::clamp(pl.spot_cone_deg, 8.0f, 82.0f) * kDegToRad));
        } else {
            // A cosine of -1 stands for a cone of 180 degrees, which no direction falls outside.
            out.direction_cone = {0.0f, -1.0f, 0.0f, -1.0f};
        }
    }
    return list;
}

SunScreen compute_sun_screen(const Mat4& view_proj, Vec3 eye, Vec3 target, Vec3 sun_dir, float overcast) {
    SunScreen out;
    // The sun has only a direction, so a point 800 units along it stands in for its position.
    const Vec3 q = detail::add(eye, detail::mul(sun_dir, 800.0f));
    const float alignment = clamp01(detail::dot(detail::normalize_or_up(detail::sub(target, eye)), sun_dir));
    float clip[4];
    mat4_transform(view_proj, q.x, q.y, q.z, 1.0f, clip);
    // Clip w must be positive before the division below, or a sun behind the camera would be
    // mirrored onto the screen. If a test fails, the default position stays and the ray factor is
    // 0.
    if (clip[3] > 0.05f && sun_dir.y >= -0.05f && alignment > 0.15f) {
        out.uv = Vec2{0.5f + 0.5f * clip[0] / clip[3], 0.5f - 0.5f * clip[1] / clip[3]};
        // Rays grow from 0 at a sun height of -0.05 to full at about 0.26. With height 0.2,
        // overcast 0.85 and alignment 0.9 this is 0.8 x 0.5325 x 0.81, about 0.35.
        out.ray_factor = clamp01(clamp01((sun_dir.y + 0.05f) * 3.2f) * (1.0f - 0.55f * overcast) * alignment * alignment);
    }
    return out;
}

PostRecord make_post_record(const RenderSettings& s, float camera_distance, const SunScreen& sun_screen, float golden) {
    const bool on = s.post_enabled;
    // Gates an effect on the master switch, so turning post off zeroes its strength without
    // changing the settings.
    const auto v = [on](float value) { return on ? value : 0.0f; };
    PostRecord r{};
    r.bloom = v(s.bloom_strength);
    r.chroma = v(s.chromatic_aberration);
    r.vignette = v(s.vignette);
    r.grade = v(static_cast<float>(s.color_grade));
    r.time = s.time_seconds;
    // Exposure and saturation fall back to 1, their neutral value, where 0 would remove the image
    // or its colour.
    r.exposure = on ? s.exposure : 1.0f;
    r.saturation = on ? s.saturation : 1.0f;
    r.fxaa = v(flag(s.fxaa_enabled));
    r.ssao_strength = v(s.ssao_strength);
    r.constant_radius = 0.25f;
    r.constant_far = 2200.0f;
    r.ssao = v(flag(s.ssao_enabled));
    r.aperture = v(s.dof_aperture);
    // Automatic focus follows the camera distance within 3 to 320; a manual distance is passed on
    // unclamped. Focus is not gated, as the dof flag and aperture already are.
    r.focus = s.dof_auto_focus ? std::clamp(camera_distance, 3.0f, 320.0f) : s.dof_focus_distance;
    r.shafts = v(s.god_rays_enabled ? s.sun_shafts : 0.0f);
    r.dof = v(flag(s.dof_enabled));
    r.sun_u = sun_screen.uv.x;
    r.sun_v = sun_screen.uv.y;
    r.ray_factor = sun_screen.ray_factor;
    r.golden = golden;
    r.sharpen = v(s.sharpen);
    r.grain = v(s.film_grain);
    r.radial = v(s.radial_blur);
    // 0 means no wipe, so an enabled wipe is held at 0.05 or more to stay distinct from it.
    r.wipe = v(s.split_wipe ? std::clamp(s.wipe_x, 0.05f, 0.95f) : 0.0f);
    r.bars = v(s.cinema_bars ? 0.115f : 0.0f);
    r.vision = v(static_cast<float>(s.vision_mode));
    r.flash1 = v(clamp01(s.damage_flash));
    r.flash2 = v(clamp01(s.boost_flash));
    return r;
}

bool entity_culled(const Frustum& frustum, Vec3 p, Vec3 scale, std::string_view tag) {
    if (tag == "Terrain" || tag == "Water") return false;
    // Bounding sphere taken from the largest scale axis plus a fixed margin of 4: scale 1 gives
    // 5.85 and scale 10 gives 22.5. Meshes reaching further than this from their position would
    // vanish at the screen edge.
    const float radius = std::max({scale.x, scale.y, scale.z}) * 1.85f + 4.0f;
    for (const auto& plane : frustum.planes) {
        // Plane normals must point inward and have unit length for this sum to be a distance. Only
        // a sphere wholly behind one plane is culled; one that straddles it is kept.
        if (plane[0] * p.x + plane[1] * p.y + plane[2] * p.z + plane[3] < -radius) return true;
    }
    return false;
}

float entity_variation(const Entity& entity) {
    float value = 0.0f;
    if (entity.chunk) {
        // 64-bit products so that far chunk coordinates cannot overflow.
        const std::int64_t x = entity.chunk->x;
        const std::int64_t z = entity.chunk->z;
        // The mask keeps the low eight bits, which gives 0 to 255 even for a negative product:
        // chunk (1, 1) gives 93 ^ -97, masked to 194.
        value = static_cast<float>(((x * 93) ^ (z * -97)) & 255);
    }
    // The sign marks buildings, and the added 1 keeps a building with hash 0 distinguishable, as
    // -1 rather than 0. Chunk (1, 1) gives -195.
    return entity.tag == "Building" ? -(value + 1.0f) : value;
}

// Scaling columns rather than rows applies the scale along the entity's own axes before the
// rotation, so a non-uniform scale does not shear a rotated model.
Mat4 entity_model_matrix(Quat rotation, Vec3 scale, Vec3 position) {
    Mat4 m = Mat4::rotation(detail::normalize_quat(rotation));
    const float s[3] = {scale.x, scale.y, scale.z};
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) m.at(r, c) *= s[c];
    }
    m.at(0, 3) = position.x;
    m.at(1, 3) = position.y;
    m.at(2, 3) = position.z;
    m.at(3, 3) = 1.0f;
    return m;
}

ObjectRecord make_object_record(const Mat4& model, const MaterialPbr& material, bool selected, bool skinned,
                                float variation, bool has_texture, float time_seconds) {
    ObjectRecord r{};
    r.model = model;
    r.base_color = material.base_color;
    r.emissive_roughness = {material.emissive[0], material.emissive[1], material.emissive[2], material.roughness};
    r.metallic = material.metallic;
    r.selected = flag(selected);
    r.skinned = flag(skinned);
    r.variation = variation;
    r.uv_scale = material.uv_scale;
    r.has_texture = flag(has_texture);
    r.water = flag(material.is_water);
    r.time = time_seconds;
    return r;
}

ParticleInstance make_particle_instance(Vec3 position, float size, const std::array<float, 4>& color, float age,
                                        float lifetime, float velocity_y) {
    ParticleInstance p{};
    p.position_size = row(position, size);
    // The floor on lifetime avoids dividing by zero, and the clamp holds the fade at 0 once age
    // passes lifetime.
    const float fade = clamp01(1.0f - age / std::max(lifetime, 0.01f));
    p.color_alpha = {color[0], color[1], color[2], color[3] * fade};
    // Rain starts at -26 vertically and so is drawn as long streaks; slower particles keep a
    // stretch of 1.
    p.stretch = {velocity_y < -15.0f ? 7.5f : 1.0f, 0.0f, 0.0f, 0.0f};
    return p;
}

}  // namespace quor
