// Depth of shadow casters into one cascade layer.

struct Cascade { view_proj: mat4x4f };
struct Object {
  model: mat4x4f,
  base_color: vec4f,
  emissive_rough: vec4f,
  p0: vec4f,
  p1: vec4f,
};
struct Skin { bones: array<mat4x4f, 64> };

@group(0) @binding(0) var<uniform> cascade: Cascade;
@group(1) @binding(0) var<uniform> obj: Object;
@group(2) @binding(0) var<uniform> skin: Skin;

@vertex fn vs_shadow(@location(0) position: vec3f, @location(4) joints: vec4u, @location(5) weights: vec4f) -> @builtin(position) vec4f {
  var s = skin.bones[min(joints.x, 63u)] * weights.x + skin.bones[min(joints.y, 63u)] * weights.y +
          skin.bones[min(joints.z, 63u)] * weights.z + skin.bones[min(joints.w, 63u)] * weights.w;
  let total = weights.x + weights.y + weights.z + weights.w;
  if (total < 0.0001) { s = skin.bones[0]; } else { s = s * (1.0 / total); }
  return cascade.view_proj * (obj.model * (s * vec4f(position, 1.0)));
}
