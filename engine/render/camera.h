// Orbit viewport camera, projection maths, frustum planes, play-camera rigs and LOD bands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/mat4.h"
#include "engine/core/ray3.h"

namespace quor {

class Scene;
struct CameraComponent;

/// Six planes (a, b, c, d), inside where a x + b y + c z + d >= 0: left, right, bottom, top, near, far.
struct Frustum {
    std::array<std::array<float, 4>, 6> planes{};

    /// Planes of a projection x view matrix, normalised when their normal is not degenerate.
    static Frustum from_view_proj(const Mat4& m);
};

/// Play-camera rig; the editor cycles 0..4.
enum class CameraRigMode : std::uint8_t {
    Chase = 0,
    Hood = 1,
    Cockpit = 2,
    Cinematic = 3,
    TopDown = 4,
};

/// Editor label of a rig ("Chase" … "Top-Down"); "Chase" for an unknown value.
std::string_view camera_rig_label(CameraRigMode mode);
/// The next rig in the editor's cycle (4 wraps to 0).
CameraRigMode next_camera_rig(CameraRigMode mode);

/// Orbit camera around a double-precision target; matrices are relative to the floating origin.
struct ViewportCamera {
    DVec3 target{48.0, 2.0, 56.0};
    float distance = 18.0f;
    float yaw = 0.55f;
    float pitch = 0.36f;
    float fov_deg = 58.0f;
    float near_clip = 0.25f;
    float far_clip = 2200.0f;
    float trauma = 0.0f;
    float shake_time = 0.0f;

    /// Eye relative to the origin without shake (never fails).
    Vec3 eye_local(DVec3 origin) const;
    /// View and projection matrices and the shaken eye (never fails).
    void view_proj(float aspect, DVec3 origin, Mat4& out_view, Mat4& out_proj, Vec3& out_eye) const;
    /// Pick ray through normalised viewport coordinates (0..1, y downward) (never fails).
    Ray3 screen_ray(float x, float y, float aspect, DVec3 origin) const;
    /// Eases toward the pose of a play rig; unknown modes change nothing.
    void update_play_camera(CameraRigMode mode, DVec3 player_pos, Vec3 player_forward, float speed_kmh,
                            bool in_vehicle, double time, float dt);
    /// Orbit camera whose eye sits at the transform's position looking along its forward.
    static ViewportCamera from_scene_camera(const Transform64& world, float fov_y_deg, float near_clip,
                                            float far_clip);
    /// The same from an entity's camera part.
    static ViewportCamera from_scene_camera(const Transform64& world, const CameraComponent& camera);
};

/// Editor perspective preset: yaw 0.58, pitch 0.38, field of view 58.
void apply_perspective_view_preset(ViewportCamera& camera);

/// LOD band for a distance: 0 below 95 m, 1 below 220 m, else 2, after dividing by the clamped bias.
int select_lod_level(float distance, float lod_bias);

/// Normalised viewport position (0..1, y downward) of a world point; empty behind or beyond the clip range.
std::optional<Vec2> project_to_viewport(DVec3 world_point, const ViewportCamera& camera, float aspect, DVec3 origin);

/// Ids, in scene order, of visible unstreamed entities whose projected position lies in the rectangle
/// between the two corners (any order, borders included); ground-like slabs are skipped when asked.
std::vector<std::uint64_t> select_entities_in_screen_rect(const Scene& scene, const ViewportCamera& camera,
                                                          float aspect, DVec3 origin, Vec2 corner_a, Vec2 corner_b,
                                                          bool skip_ground);

}  // namespace quor
