// The eleven decorative prop meshes built from boxes and open cones.
#pragma once

#include "engine/assets/mesh_asset.h"

namespace quor {

/// Pine tree of four cones (never fails).
MeshAsset make_stylized_tree();
/// Street lamp: footing, pole, arm and head (never fails).
MeshAsset make_street_lamp();
/// Two legs and a fourteen-block arch (never fails).
MeshAsset make_stadium_arch();
/// Billboard on two posts with a screen and light strips (never fails).
MeshAsset make_cyber_billboard();
/// Jersey barrier with reflector blocks (never fails).
MeshAsset make_concrete_barrier();
/// Teleport portal with a twelve-block ring (never fails).
MeshAsset make_portal_gate();
/// Jump pad with corner blocks (never fails).
MeshAsset make_jump_pad();
/// Watchtower with legs, deck, railings, roof and antenna (never fails).
MeshAsset make_watchtower();
/// Drone pad with an H marking and corner lights (never fails).
MeshAsset make_drone_pad();
/// Floodlight mast with two lamp bars of four lamps (never fails).
MeshAsset make_floodlight_tower();
/// Finish gantry with a checker beam (never fails).
MeshAsset make_neon_archway();

namespace detail {
/// Open cone wall around y from (y0, r0) to (y1, r1): 2 (n + 1) vertices, 6 n indices.
void append_frustum_cone(MeshAsset& mesh, float y0, float y1, float r0, float r1, int segments,
                         std::array<float, 4> color);
/// Axis-aligned box: 24 vertices, 36 indices, faces +x, -x, +y, -y, +z, -z.
void append_box(MeshAsset& mesh, Vec3 centre, Vec3 half, std::array<float, 4> color);
}  // namespace detail

}  // namespace quor
