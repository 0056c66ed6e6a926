// Depth of shadow casters into one cascade layer. Every caster of one mesh range is one instance of a single
// draw: its list entry names its object record and skin palette.

struct Cascade { view_proj: mat4x4f };
struct Object {
  model: mat4x4f,
  base_color: vec4f,
  emissive_rough: vec4f,
  p0: vec4f,
  p1: vec4f,
};
// One 256-byte slot of the object buffer: the record, then unused bytes.
struct ObjectSlot { record: Object, unused: array<vec4f, 8> };

@group(0) @binding(0) var<uniform> cascade: Cascade;
@group(1) @binding(0) var<storage, read> objects: array<ObjectSlot>;
@group(1) @binding(1) var<storage, read> bones: array<mat4x4f>;     // 64 per skin slot
@group(1) @binding(2) var<storage, read> casters: array<u32>;       // object slot x 256 + skin slot

@vertex fn vs_shadow(@location(0) position: vec3f, @location(4) joints: vec4u, @location(5) weights: vec4f,
                     @builtin(instance_index) instance: u32) -> @builtin(position) vec4f {
  let entry = casters[instance];
  let model = objects[entry >> 8u].record.model;
  let base = (entry & 255u) * 64u;
  var s = bones[base + min(joints.x, 63u)] * weights.x + bones[base + min(joints.y, 63u)] * weights.y +
          bones[base + min(joints.z, 63u)] * weights.z + bones[base + min(joints.w, 63u)] * weights.w;
  let total = weights.x + weights.y + weights.z + weights.w;
  if (total < 0.0001) { s = bones[base]; } else { s = s * (1.0 / total); }
  return cascade.view_proj * (model * (s * vec4f(position, 1.0)));
}
