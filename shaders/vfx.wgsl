// Particles as soft camera-facing quads, six vertices per instance.

struct VfxCamera { view_proj: mat4x4f, right: vec4f, up: vec4f };
@group(0) @binding(0) var<uniform> vfx: VfxCamera;

struct VOut { @builtin(position) clip: vec4f, @location(0) color: vec4f, @location(1) corner: vec2f };

@vertex fn vs_vfx(@builtin(vertex_index) vi: u32, @location(0) pos_size: vec4f, @location(1) color: vec4f,
                  @location(2) stretch: vec4f) -> VOut {
  var corners = array<vec2f, 6>(vec2f(-1.0, -1.0), vec2f(1.0, -1.0), vec2f(1.0, 1.0),
                                vec2f(-1.0, -1.0), vec2f(1.0, 1.0), vec2f(-1.0, 1.0));
  let c = corners[vi % 6u];
  let world = pos_size.xyz + vfx.right.xyz * (c.x * pos_size.w) + vfx.up.xyz * (c.y * pos_size.w * stretch.x);
  var o: VOut;
  o.clip = vfx.view_proj * vec4f(world, 1.0);
  o.color = color;
  o.corner = c;
  return o;
}

@fragment fn fs_vfx(i: VOut) -> @location(0) vec4f {
  let r = length(i.corner);
  let a = i.color.a * (1.0 - smoothstep(0.55, 1.0, r));
  return vec4f(i.color.rgb * 2.0, a);
}
