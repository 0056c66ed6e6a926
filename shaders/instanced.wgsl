// Instanced copies of one mesh: each instance places, scales and tints the mesh.

struct Camera {
  view_proj: mat4x4f,
  cascade_vp: array<mat4x4f, 3>,
  cascade_far: vec4f,
  eye_time: vec4f,
  light_dir: vec4f,
  sun_color: vec4f,
  fog_color: vec4f,
  ambient: vec4f,
  ground: vec4f,
  weather: vec4f,
};
@group(0) @binding(0) var<uniform> cam: Camera;
@group(0) @binding(1) var shadow_map: texture_depth_2d_array;
@group(0) @binding(2) var shadow_sampler: sampler_comparison;

struct VOut {
  @builtin(position) clip: vec4f,
  @location(0) world: vec3f,
  @location(1) normal: vec3f,
  @location(2) color: vec3f,
};

@vertex fn vs_instanced(@location(0) position: vec3f, @location(1) normal: vec3f, @location(3) color: vec4f,
                        @location(6) place: vec4f, @location(7) tint: vec4f) -> VOut {
  let angle = tint.w;
  let c = cos(angle);
  let s = sin(angle);
  let p = vec3f(position.x * c + position.z * s, position.y, -position.x * s + position.z * c) * place.w;
  let n = vec3f(normal.x * c + normal.z * s, normal.y, -normal.x * s + normal.z * c);
  var o: VOut;
  o.world = place.xyz + p;
  o.clip = cam.view_proj * vec4f(o.world, 1.0);
  o.normal = n;
  o.color = color.rgb * tint.rgb;
  return o;
}

@fragment fn fs_instanced(i: VOut) -> @location(0) vec4f {
  let n = normalize(i.normal + vec3f(0.0, 1e-6, 0.0));
  let l = normalize(cam.light_dir.xyz);
  var shadow = 1.0;
  if (cam.ground.w > 0.5) {
    let dist = distance(i.world, cam.eye_time.xyz);
    var k = 2u;
    if (dist < cam.cascade_far.x) { k = 0u; } else if (dist < cam.cascade_far.y) { k = 1u; }
    let lp = cam.cascade_vp[k] * vec4f(i.world + n * 0.04, 1.0);
    let ndc = lp.xyz / lp.w;
    let uv = vec2f(ndc.x * 0.5 + 0.5, 0.5 - ndc.y * 0.5);
    if (all(uv >= vec2f(0.0)) && all(uv <= vec2f(1.0)) && ndc.z <= 1.0) {
      shadow = textureSampleCompareLevel(shadow_map, shadow_sampler, uv, k, ndc.z - 0.0015);
    }
  }
  let diffuse = max(dot(n, l), 0.0) * cam.light_dir.w * shadow / 3.14159265;
  var color = i.color * (cam.sun_color.rgb * diffuse + cam.ambient.rgb * 0.35);
  let fog = 1.0 - exp(-cam.sun_color.w * distance(i.world, cam.eye_time.xyz));
  color = mix(color, cam.fog_color.rgb, clamp(fog, 0.0, 1.0));
  return vec4f(color, 1.0);
}
