// Tone mapping of the linear HDR image to the display: edge smoothing, sharpening, ambient occlusion, depth of field, radial blur, exposure, bloom, god rays,
// filmic curve, grading, vignette, grain, vision modes, flashes and cinema bars.

struct Post {
  a: vec4f,  // bloom, chromatic aberration, vignette, colour grade
  b: vec4f,  // time, exposure, saturation, fxaa
  c: vec4f,  // ssao strength, near plane (also the ssao radius), far plane, ssao
  d: vec4f,  // dof aperture, focus distance, sun shafts, dof
  e: vec4f,  // sun uv, god-ray factor, golden factor
  f: vec4f,  // sharpen, grain, radial blur, wipe
  g: vec4f,  // bars, vision mode, flash 1, flash 2
};
@group(0) @binding(0) var<uniform> post: Post;
@group(0) @binding(1) var hdr: texture_2d<f32>;
@group(0) @binding(2) var hdr_sampler: sampler;
@group(0) @binding(3) var depth: texture_depth_2d;

struct VOut { @builtin(position) clip: vec4f, @location(0) uv: vec2f };

@vertex fn vs_post(@builtin(vertex_index) vi: u32) -> VOut {
  let p = vec2f(f32((vi << 1u) & 2u), f32(vi & 2u)) * 2.0 - 1.0;
  var o: VOut;
  o.clip = vec4f(p, 0.0, 1.0);
  o.uv = vec2f(p.x * 0.5 + 0.5, 0.5 - p.y * 0.5);
  return o;
}

// Filmic curve scaled so that its shoulder approaches white without reaching it.
fn aces(x: vec3f) -> vec3f {
  let y = (x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14);
  return clamp(y / 1.0329, vec3f(0.0), vec3f(1.0));
}

fn luma(c: vec3f) -> f32 { return dot(c, vec3f(0.2126, 0.7152, 0.0722)); }

// Luma squeezed into 0..1, so that edges between bright HDR values weigh like edges on the display.
fn edge_luma(c: vec3f) -> f32 {
  let l = luma(c);
  return l / (1.0 + l);
}

fn linear_depth(d: f32) -> f32 {
  let near = post.c.y;
  let far = post.c.z;
  return near * far / max(far - d * (far - near), 1e-6);
}

// Edge smoothing: where the luma of the pixel's diagonal neighbours differs enough, two blends along the edge
// replace the pixel; flat areas are left exactly as they are.
fn fxaa(texel: vec2i, dims: vec2i, center: vec3f) -> vec3f {
  let last = dims - vec2i(1);
  let px = 1.0 / vec2f(dims);
  let uv = (vec2f(texel) + vec2f(0.5)) * px;
  let l_nw = edge_luma(textureLoad(hdr, clamp(texel + vec2i(-1, -1), vec2i(0), last), 0).rgb);
  let l_ne = edge_luma(textureLoad(hdr, clamp(texel + vec2i(1, -1), vec2i(0), last), 0).rgb);
  let l_sw = edge_luma(textureLoad(hdr, clamp(texel + vec2i(-1, 1), vec2i(0), last), 0).rgb);
  let l_se = edge_luma(textureLoad(hdr, clamp(texel + vec2i(1, 1), vec2i(0), last), 0).rgb);
  let l_m = edge_luma(center);
  let l_min = min(l_m, min(min(l_nw, l_ne), min(l_sw, l_se)));
  let l_max = max(l_m, max(max(l_nw, l_ne), max(l_sw, l_se)));
  if (l_max - l_min < max(0.0312, l_max * 0.125)) { return center; }
  var dir = vec2f(-((l_nw + l_ne) - (l_sw + l_se)), (l_nw + l_sw) - (l_ne + l_se));
  let reduce = max((l_nw + l_ne + l_sw + l_se) * 0.03125, 1.0 / 128.0);
  let scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2f(-8.0), vec2f(8.0)) * px;
  let a = 0.5 * (textureSampleLevel(hdr, hdr_sampler, uv + dir * (1.0 / 3.0 - 0.5), 0.0).rgb +
                 textureSampleLevel(hdr, hdr_sampler, uv + dir * (2.0 / 3.0 - 0.5), 0.0).rgb);
  let b = a * 0.5 + 0.25 * (textureSampleLevel(hdr, hdr_sampler, uv - dir * 0.5, 0.0).rgb +
                            textureSampleLevel(hdr, hdr_sampler, uv + dir * 0.5, 0.0).rgb);
  let l_b = edge_luma(b);
  if (l_b < l_min || l_b > l_max) { return a; }
  return b;
}

// Ambient occlusion from the depth buffer: each of four pairs of opposite neighbours predicts the pixel's depth
// if the surface were flat between them (the reciprocal of the distance is linear on screen for a plane), and a
// pixel lying behind that prediction sits in a crease. Flat surfaces at any slant give exactly no occlusion;
// neighbours further than two metres in front are other objects and count for nothing.
fn ssao(texel: vec2i, dims: vec2i) -> f32 {
  let d = textureLoad(depth, texel, 0);
  if (d >= 1.0) { return 1.0; }
  let last = dims - vec2i(1);
  let z = linear_depth(d);
  let reach = i32(clamp(f32(dims.y) * 0.6 / z, 2.0, 12.0));
  var occlusion = 0.0;
  var offsets = array<vec2i, 4>(vec2i(1, 0), vec2i(0, 1), vec2i(1, 1), vec2i(1, -1));
  for (var k = 0; k < 4; k = k + 1) {
    let o = offsets[k] * reach;
    let za = linear_depth(textureLoad(depth, clamp(texel + o, vec2i(0), last), 0));
    let zb = linear_depth(textureLoad(depth, clamp(texel - o, vec2i(0), last), 0));
    let flat_z = 2.0 / (1.0 / za + 1.0 / zb);
    let gap = z - flat_z;
    let near_enough = step(z - min(za, zb), 2.0);
    occlusion = occlusion + smoothstep(0.002 * z, 0.03 * z, gap) * near_enough;
  }
  return 1.0 - clamp(occlusion * 0.25, 0.0, 1.0) * clamp(post.c.x, 0.0, 1.0) * 0.9;
}

fn hash(p: vec2f) -> f32 { return fract(sin(dot(p, vec2f(12.9898, 78.233))) * 43758.5453); }

@fragment fn fs_post(i: VOut) -> @location(0) vec4f {
  let dims = vec2i(textureDimensions(hdr));
  let size = vec2f(dims);
  let px = 1.0 / size;
  // The pixel's own texel and whole-texel neighbours are read without filtering (a sample at a texel centre
  // returns that texel).
  let texel = min(vec2i(i.clip.xy), dims - vec2i(1));
  var color = textureLoad(hdr, texel, 0).rgb;
  let raw = color;
  if (post.b.w > 0.5) { color = fxaa(texel, dims, color); }
  // Unsharp mask against the four direct neighbours (no change on flat areas).
  if (post.f.x > 0.001) {
    let last = dims - vec2i(1);
    let around = textureLoad(hdr, clamp(texel + vec2i(1, 0), vec2i(0), last), 0).rgb +
                 textureLoad(hdr, clamp(texel - vec2i(1, 0), vec2i(0), last), 0).rgb +
                 textureLoad(hdr, clamp(texel + vec2i(0, 1), vec2i(0), last), 0).rgb +
                 textureLoad(hdr, clamp(texel - vec2i(0, 1), vec2i(0), last), 0).rgb;
    color = max(color + (color - around * 0.25) * post.f.x * 1.5, vec3f(0.0));
  }
  if (post.c.w > 0.5) { color = color * ssao(texel, dims); }
  // Chromatic aberration toward the edges.
  let ca = post.a.y;
  let dir = i.uv - vec2f(0.5);
  if (ca > 0.00001) {
    color.r = textureSample(hdr, hdr_sampler, i.uv + dir * ca).r;
    color.b = textureSample(hdr, hdr_sampler, i.uv - dir * ca).b;
  }
  // Depth of field: pixels away from the focus distance blur over a disc that grows with the aperture.
  if (post.d.w > 0.5) {
    let d = textureLoad(depth, texel, 0);
    let near = post.c.y;
    let far = post.c.z;
    let dist = near * far / max(far - d * (far - near), 1e-6);
    let coc = clamp(abs(dist - post.d.y) / max(post.d.y, 0.1) * post.d.x, 0.0, 1.0);
    if (coc > 0.01) {
      // The blur moves the pixel by what blurring does to the unfiltered image, so what the filters above
      // added stays where the blur is slight.
      var acc = raw;
      for (var k = 0; k < 8; k = k + 1) {
        let angle = f32(k) * 2.39996;
        let radius = sqrt((f32(k) + 0.5) / 8.0) * coc * 7.0;
        acc = acc + textureSampleLevel(hdr, hdr_sampler, i.uv + vec2f(cos(angle), sin(angle)) * radius * px, 0.0).rgb;
      }
      color = max(color + acc / 9.0 - raw, vec3f(0.0));
    }
  }
  // Radial speed blur: the image smeared toward the screen centre, more toward the edges.
  if (post.f.z > 0.001) {
    var acc = vec3f(0.0);
    for (var k = 0; k < 8; k = k + 1) {
      acc = acc + textureSampleLevel(hdr, hdr_sampler, i.uv - dir * (f32(k) / 8.0 * post.f.z * 0.12), 0.0).rgb;
    }
    color = max(color + acc / 8.0 - raw, vec3f(0.0));
  }
  // Cheap bloom from the bright parts around the pixel.
  if (post.a.x > 0.001) {
    var glow = vec3f(0.0);
    let last = dims - vec2i(1);
    glow = glow + max(textureLoad(hdr, clamp(texel + vec2i(6, 2), vec2i(0), last), 0).rgb - vec3f(1.0), vec3f(0.0));
    glow = glow + max(textureLoad(hdr, clamp(texel + vec2i(-2, 6), vec2i(0), last), 0).rgb - vec3f(1.0), vec3f(0.0));
    glow = glow + max(textureLoad(hdr, clamp(texel + vec2i(-6, -2), vec2i(0), last), 0).rgb - vec3f(1.0), vec3f(0.0));
    glow = glow + max(textureLoad(hdr, clamp(texel + vec2i(2, -6), vec2i(0), last), 0).rgb - vec3f(1.0), vec3f(0.0));
    color = color + glow * 0.25 * post.a.x;
  }
  // Sun shafts along the direction to the sun's screen position.
  let shafts = post.d.z * post.e.z;
  if (shafts > 0.001) {
    var rays = 0.0;
    let to_sun = post.e.xy - i.uv;
    for (var k = 1; k <= 4; k = k + 1) {
      let s = textureSample(hdr, hdr_sampler, i.uv + to_sun * (f32(k) / 4.0) * 0.6).rgb;
      rays = rays + step(1.2, luma(s));
    }
    color = color + vec3f(1.0, 0.85, 0.6) * rays / 4.0 * shafts * 0.35;
  }
  // Exposure, then the filmic curve.
  color = aces(color * post.b.y);
  // Saturation and grades.
  color = mix(vec3f(luma(color)), color, post.b.z);
  let grade = u32(post.a.w + 0.5);
  if (grade == 1u) { color = color * vec3f(1.05, 0.92, 1.1); }
  if (grade == 2u) { color = color * vec3f(1.08, 1.0, 0.86) * (1.0 + 0.1 * post.e.w); }
  if (grade == 3u) { color = vec3f(luma(color)) * vec3f(0.95, 0.98, 1.05); }
  if (grade == 4u) { color = color * (0.9 + 0.1 * sin(i.uv.y * size.y * 3.14159)); }
  let vision = u32(post.g.y + 0.5);
  if (vision == 1u) { color = vec3f(0.1, 1.0, 0.2) * luma(color) * 1.4; }
  if (vision == 2u) {
    let t = luma(color);
    color = mix(vec3f(0.05, 0.0, 0.3), mix(vec3f(1.0, 0.2, 0.0), vec3f(1.0, 1.0, 0.6), t), t);
  }
  // Vignette and grain.
  let r = length(dir) * 1.4142;
  color = color * (1.0 - post.a.z * r * r);
  color = color + (hash(i.uv * size + vec2f(post.b.x * 61.0, 0.0)) - 0.5) * post.f.y;
  // Flashes.
  color = mix(color, vec3f(1.0, 0.1, 0.08), clamp(post.g.z, 0.0, 1.0) * 0.45 * r);
  color = mix(color, vec3f(0.3, 0.8, 1.0), clamp(post.g.w, 0.0, 1.0) * 0.35 * r);
  // Split wipe: the raw image left of the line.
  if (post.f.w > 0.0 && i.uv.x < post.f.w) { color = clamp(raw, vec3f(0.0), vec3f(1.0)); }
  // Cinema bars.
  if (i.uv.y < post.g.x || i.uv.y > 1.0 - post.g.x) { color = vec3f(0.0); }
  color = pow(clamp(color, vec3f(0.0), vec3f(1.0)), vec3f(1.0 / 2.2));
  return vec4f(color, 1.0);
}
