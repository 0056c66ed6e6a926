// Lit meshes into the linear HDR target: physically based sun and point/spot lights, cascaded shadows, fog.

struct Camera {
  view_proj: mat4x4f,
  cascade_vp: array<mat4x4f, 3>,
  cascade_far: vec4f,     // far distances of the cascades, csm debug flag
  eye_time: vec4f,        // eye, time
  light_dir: vec4f,       // toward the light, sun intensity
  sun_color: vec4f,       // sun colour, fog density
  fog_color: vec4f,       // fog colour, shading mode
  ambient: vec4f,         // ambient colour, night factor
  ground: vec4f,          // ground bounce colour, shadows flag
  weather: vec4f,         // weather strength, overcast
};
struct Light { pos_range: vec4f, color_int: vec4f, dir_cone: vec4f };
struct Lights { count: u32, pad0: u32, pad1: u32, pad2: u32, items: array<Light, 16> };
struct Object {
  model: mat4x4f,
  base_color: vec4f,
  emissive_rough: vec4f,
  p0: vec4f,  // metallic, selected, skinned, variation
  p1: vec4f,  // uv scale, has texture, water, time
};
struct Skin { bones: array<mat4x4f, 64> };

@group(0) @binding(0) var<uniform> cam: Camera;
@group(0) @binding(1) var shadow_map: texture_depth_2d_array;
@group(0) @binding(2) var shadow_sampler: sampler_comparison;
@group(0) @binding(3) var<uniform> lights: Lights;
@group(1) @binding(0) var<uniform> obj: Object;
@group(2) @binding(0) var<uniform> skin: Skin;
@group(3) @binding(0) var albedo_map: texture_2d<f32>;
@group(3) @binding(1) var material_sampler: sampler;
@group(3) @binding(2) var normal_map: texture_2d<f32>;
@group(3) @binding(3) var orm_map: texture_2d<f32>;

struct VIn {
  @location(0) position: vec3f,
  @location(1) normal: vec3f,
  @location(2) uv: vec2f,
  @location(3) color: vec4f,
  @location(4) joints: vec4u,
  @location(5) weights: vec4f,
  @builtin(instance_index) reach: u32,  // bit i: light i of the list can reach this draw
};
struct VOut {
  @builtin(position) clip: vec4f,
  @location(0) world: vec3f,
  @location(1) normal: vec3f,
  @location(2) uv: vec2f,
  @location(3) color: vec4f,
  @location(4) @interpolate(flat) reach: u32,
};

fn skin_matrix(j: vec4u, w: vec4f) -> mat4x4f {
  let m = skin.bones[min(j.x, 63u)] * w.x + skin.bones[min(j.y, 63u)] * w.y +
          skin.bones[min(j.z, 63u)] * w.z + skin.bones[min(j.w, 63u)] * w.w;
  let total = w.x + w.y + w.z + w.w;
  if (total < 0.0001) { return skin.bones[0]; }
  return m * (1.0 / total);
}

@vertex fn vs_main(v: VIn) -> VOut {
  let s = skin_matrix(v.joints, v.weights);
  let world = obj.model * (s * vec4f(v.position, 1.0));
  var o: VOut;
  o.clip = cam.view_proj * world;
  o.world = world.xyz;
  o.normal = normalize((obj.model * (s * vec4f(v.normal, 0.0))).xyz + vec3f(0.0, 1e-6, 0.0));
  o.uv = v.uv * obj.p1.x;
  o.color = v.color;
  o.reach = v.reach;
  return o;
}

fn shadow_factor(world: vec3f, n: vec3f) -> f32 {
  if (cam.ground.w < 0.5) { return 1.0; }
  let dist = distance(world, cam.eye_time.xyz);
  var k = 2u;
  if (dist < cam.cascade_far.x) { k = 0u; } else if (dist < cam.cascade_far.y) { k = 1u; }
  let lp = cam.cascade_vp[k] * vec4f(world + n * 0.04, 1.0);
  let ndc = lp.xyz / lp.w;
  let uv = vec2f(ndc.x * 0.5 + 0.5, 0.5 - ndc.y * 0.5);
  if (any(uv < vec2f(0.0)) || any(uv > vec2f(1.0)) || ndc.z > 1.0) { return 1.0; }
  // Four filtered compares (each already blends 2 x 2 texels) half a texel apart.
  let t = 0.5 / 2048.0;
  let z = ndc.z - 0.0015;
  let lit = textureSampleCompareLevel(shadow_map, shadow_sampler, uv + vec2f(-t, -t), k, z) +
            textureSampleCompareLevel(shadow_map, shadow_sampler, uv + vec2f(t, -t), k, z) +
            textureSampleCompareLevel(shadow_map, shadow_sampler, uv + vec2f(-t, t), k, z) +
            textureSampleCompareLevel(shadow_map, shadow_sampler, uv + vec2f(t, t), k, z);
  return lit * 0.25;
}

fn ggx(n_dot_h: f32, rough: f32) -> f32 {
  let a = rough * rough;
  let a2 = a * a;
  let d = n_dot_h * n_dot_h * (a2 - 1.0) + 1.0;
  return a2 / (3.14159265 * d * d + 1e-5);
}

fn brdf(n: vec3f, v: vec3f, l: vec3f, albedo: vec3f, rough: f32, metal: f32) -> vec3f {
  let h = normalize(l + v);
  let n_dot_l = max(dot(n, l), 0.0);
  let n_dot_v = max(dot(n, v), 0.001);
  let f0 = mix(vec3f(0.04), albedo, metal);
  let f = f0 + (vec3f(1.0) - f0) * pow(1.0 - max(dot(h, v), 0.0), 5.0);
  let k = (rough + 1.0) * (rough + 1.0) / 8.0;
  let g = (n_dot_l / (n_dot_l * (1.0 - k) + k)) * (n_dot_v / (n_dot_v * (1.0 - k) + k));
  let spec = ggx(max(dot(n, h), 0.0), rough) * g * f / (4.0 * n_dot_l * n_dot_v + 0.001);
  let diffuse = (vec3f(1.0) - f) * (1.0 - metal) * albedo / 3.14159265;
  return (diffuse + spec) * n_dot_l;
}

@fragment fn fs_main(i: VOut) -> @location(0) vec4f {
  // Draws without a texture of their own skip the maps (the flag is the same on every pixel of a draw).
  let has_tex = obj.p1.y > 0.5;
  var tex = vec4f(1.0);
  var orm = vec4f(1.0);
  var nrm = vec3f(0.0);
  if (has_tex) {
    tex = textureSample(albedo_map, material_sampler, i.uv);
    orm = textureSample(orm_map, material_sampler, i.uv);
    nrm = textureSample(normal_map, material_sampler, i.uv).xyz * 2.0 - 1.0;
  }
  var albedo = obj.base_color.rgb * i.color.rgb;
  var rough = clamp(obj.emissive_rough.w, 0.04, 1.0);
  var metal = clamp(obj.p0.x, 0.0, 1.0);
  var ao = 1.0;
  var n = normalize(i.normal);
  if (has_tex) {
    albedo = albedo * tex.rgb;
    ao = orm.r;
    rough = clamp(rough * orm.g * 1.6, 0.04, 1.0);
    metal = clamp(metal + orm.b * 0.5, 0.0, 1.0);
    n = normalize(n + vec3f(nrm.x, 0.0, nrm.y) * 0.25);
  }
  let v = normalize(cam.eye_time.xyz - i.world);
  let l = normalize(cam.light_dir.xyz);
  let shadow = shadow_factor(i.world, n);
  var color = brdf(n, v, l, albedo, rough, metal) * cam.sun_color.rgb * cam.light_dir.w * shadow;
  let sky_up = clamp(n.y * 0.5 + 0.5, 0.0, 1.0);
  let ambient = mix(cam.ground.rgb, cam.ambient.rgb, sky_up);
  color = color + albedo * ambient * ao * (0.35 + 0.25 * shadow);
  // Only the lights whose range reaches the draw, in list order: the others add nothing to any of its pixels.
  // The loop counter is the same on every pixel, so each light record is read once for a whole block of pixels.
  let count = min(lights.count, 16u);
  let shininess = 2.0 / max(rough * rough * rough * rough, 0.002) - 2.0;
  let spec_scale = (shininess + 8.0) / 25.13 * mix(0.04, 1.0, metal);
  for (var li = 0u; li < count; li = li + 1u) {
    if (((i.reach >> li) & 1u) == 0u) { continue; }
    let light = lights.items[li];
    let to_light = light.pos_range.xyz - i.world;
    let d = length(to_light);
    if (d >= light.pos_range.w) { continue; }
    let ld = to_light / max(d, 0.0001);
    let near = clamp(1.0 - d / max(light.pos_range.w, 0.01), 0.0, 1.0);
    let falloff = near * near;
    var cone = 1.0;
    if (light.dir_cone.w > -0.5) {
      cone = smoothstep(light.dir_cone.w, light.dir_cone.w + 0.08, dot(-ld, light.dir_cone.xyz));
    }
    // Point and spot lights: Lambert plus a normalised Blinn-Phong lobe (cheaper than the sun's full BRDF).
    let h = normalize(ld + v);
    let spec = pow(max(dot(n, h), 0.0), shininess) * spec_scale;
    let lambert = max(dot(n, ld), 0.0);
    let lit = (albedo * (1.0 - metal) / 3.14159265 + vec3f(spec)) * lambert;
    color = color + lit * light.color_int.rgb * light.color_int.w * falloff * cone * 0.25;
  }
  color = color + obj.emissive_rough.rgb;
  if (obj.p0.y > 0.5) { color = color + vec3f(0.25, 0.18, 0.02); }
  if (obj.p1.z > 0.5) {
    let ripple = sin(i.world.x * 0.7 + obj.p1.w * 1.3) * sin(i.world.z * 0.6 - obj.p1.w);
    color = color * (0.9 + 0.1 * ripple);
  }
  let fog = 1.0 - exp(-cam.sun_color.w * distance(i.world, cam.eye_time.xyz));
  color = mix(color, cam.fog_color.rgb, clamp(fog, 0.0, 1.0));
  let mode = u32(cam.fog_color.w + 0.5);
  if (mode == 1u) { color = n * 0.5 + 0.5; }
  if (mode == 2u) { color = vec3f(fract(i.uv), 0.0); }
  // Wire view: the mesh is drawn as its triangle edges (lines), in one bright colour shaded by the sun.
  if (mode == 3u) { color = vec3f(0.35, 0.95, 1.0) * (0.55 + 0.45 * max(dot(n, l), 0.0)); }
  if (mode == 4u) {
    let h = abs(obj.p0.w);
    color = vec3f(fract(h * 0.137), fract(h * 0.291), fract(h * 0.453));
  }
  if (cam.cascade_far.w > 0.5) {
    let dist = distance(i.world, cam.eye_time.xyz);
    if (dist < cam.cascade_far.x) { color = color * vec3f(1.3, 0.8, 0.8); }
    else if (dist < cam.cascade_far.y) { color = color * vec3f(0.8, 1.3, 0.8); }
    else { color = color * vec3f(0.8, 0.8, 1.3); }
  }
  return vec4f(color, obj.base_color.a * select(1.0, tex.a, has_tex));
}
