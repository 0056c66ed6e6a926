// Sky gradient, sun disc and soft clouds behind everything (drawn at the far plane).

struct Sky {
  inv_view_proj: mat4x4f,
  sun_night: vec4f,       // true sun direction, night factor
  zenith_time: vec4f,     // zenith colour, time
  horizon_clouds: vec4f,  // horizon colour, cloud coverage
  ground_overcast: vec4f, // ground colour, overcast
};
@group(0) @binding(0) var<uniform> sky: Sky;

struct VOut { @builtin(position) clip: vec4f, @location(0) ndc: vec2f };

@vertex fn vs_sky(@builtin(vertex_index) vi: u32) -> VOut {
  let p = vec2f(f32((vi << 1u) & 2u), f32(vi & 2u)) * 2.0 - 1.0;
  var o: VOut;
  o.clip = vec4f(p, 1.0, 1.0);
  o.ndc = p;
  return o;
}

fn hash2(p: vec2f) -> f32 { return fract(sin(dot(p, vec2f(127.1, 311.7))) * 43758.5453); }
fn noise2(p: vec2f) -> f32 {
  let i = floor(p);
  let f = fract(p);
  let u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash2(i), hash2(i + vec2f(1.0, 0.0)), u.x), mix(hash2(i + vec2f(0.0, 1.0)), hash2(i + vec2f(1.0, 1.0)), u.x), u.y);
}

@fragment fn fs_sky(i: VOut) -> @location(0) vec4f {
  let near = sky.inv_view_proj * vec4f(i.ndc, 0.0, 1.0);
  let far = sky.inv_view_proj * vec4f(i.ndc, 1.0, 1.0);
  let dir = normalize(far.xyz / far.w - near.xyz / near.w);
  let up = clamp(dir.y, -1.0, 1.0);
  var color = mix(sky.horizon_clouds.rgb, sky.zenith_time.rgb, pow(clamp(up, 0.0, 1.0), 0.55));
  if (up < 0.0) { color = mix(sky.horizon_clouds.rgb, sky.ground_overcast.rgb, clamp(-up * 3.0, 0.0, 1.0)); }
  let sun = normalize(sky.sun_night.xyz);
  let s = max(dot(dir, sun), 0.0);
  color = color + vec3f(1.0, 0.9, 0.7) * (pow(s, 900.0) * 24.0 + pow(s, 12.0) * 0.25) * (1.0 - sky.sun_night.w);
  if (up > 0.02) {
    let uv = dir.xz / (up + 0.15) * 1.6 + vec2f(sky.zenith_time.w * 0.01, 0.0);
    let n = noise2(uv) * 0.6 + noise2(uv * 2.7) * 0.4;
    let cover = smoothstep(1.0 - sky.horizon_clouds.w, 1.0, n) * clamp(up * 4.0, 0.0, 1.0);
    let cloud = mix(vec3f(1.0), vec3f(0.55), sky.ground_overcast.w) * (1.0 - 0.8 * sky.sun_night.w);
    color = mix(color, cloud, cover * 0.8);
  }
  let stars = step(0.9985, hash2(floor(dir.xz / (abs(up) + 0.2) * 400.0))) * sky.sun_night.w * clamp(up, 0.0, 1.0);
  color = color + vec3f(stars);
  return vec4f(color, 1.0);
}
