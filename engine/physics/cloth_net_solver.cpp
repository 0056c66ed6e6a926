/*
 * Builds a goal net from four grids of particles joined by springs and moves it after ball hits.
 * rebuild clamps the shape and lays out the panels; the net then sleeps until apply_ball_impact
 * adds velocity to nearby free particles and clears at_rest_. From then on step integrates spring,
 * anchor and damping forces in short substeps, until the motion is small enough to snap back to
 * rest and sleep again. compute_normals and stats read the current state without changing it. The
 * style and net system tables supply depths and tuning values to put in the parameters before a
 * rebuild.
 */
#include "engine/physics/cloth_net_solver.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quor {
namespace {

Vec3 add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 scale(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float length(Vec3 a) { return std::sqrt(dot(a, a)); }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 lerp(Vec3 a, Vec3 b, float t) { return add(a, scale(sub(b, a), t)); }

constexpr float kGroundY = 0.02f;
// Longest substep; step splits a frame into equal parts no longer than this, give or take
// rounding.
constexpr float kSubstep = 1.0f / 120.0f;
// Caps particle speed, so one substep of 1/120 s moves a particle by at most about 0.23 m.
constexpr float kMaxSpeed = 28.0f;

struct GoalStyleRow {
    std::string_view id;
    float top_depth;
    float bottom_depth;
    float frame_roughness;
    float frame_metallic;
};

// The last row also serves every unknown id.
constexpr std::array<GoalStyleRow, 11> kGoalStyles{{
    {"jov", 0.54f, 2.46f, 0.26f, 0.76f},
    {"box", 2.16f, 2.16f, 0.26f, 0.76f},
    {"slim", 0.66f, 2.18f, 0.26f, 0.76f},
    {"night", 0.86f, 2.16f, 0.24f, 0.80f},
    {"retro", 0.94f, 2.34f, 0.30f, 0.70f},
    {"street", 0.70f, 2.30f, 0.94f, 0.16f},
    {"classic", 0.88f, 2.25f, 0.26f, 0.76f},
    {"training", 0.76f, 2.02f, 0.28f, 0.72f},
    {"continental", 0.72f, 2.42f, 0.26f, 0.76f},
    {"championship", 1.18f, 2.48f, 0.24f, 0.80f},
    {"broadcast", 1.08f, 2.38f, 0.26f, 0.76f},
}};

struct NetSystemRow {
    std::string_view id;
    float stiffness;
    float damping;
    float anchor_stiffness;
    float impact_strength;
    float max_displacement;
};

// The first row also serves every unknown id.
constexpr std::array<NetSystemRow, 6> kNetSystems{{
    {"balanced", 31.0f, 2.55f, 11.2f, 0.94f, 1.16f},
    {"hex", 34.0f, 2.7f, 12.2f, 0.94f, 1.08f},
    {"diamond", 29.0f, 2.45f, 10.6f, 0.94f, 1.22f},
    {"loose", 24.0f, 2.15f, 8.4f, 0.94f, 1.38f},
    {"tight", 42.0f, 3.05f, 15.6f, 0.94f, 0.86f},
    {"heavy", 36.0f, 3.35f, 13.4f, 0.82f, 0.95f},
}};

float clamp_or_low(float value, float low, float high) {
    // A NaN shape value falls to the low end rather than poisoning the geometry.
    if (!(value >= low)) return low;
    return std::min(value, high);
}

}  // namespace

bool is_valid_goal_style_id(std::string_view id) {
    return std::any_of(kGoalStyles.begin(), kGoalStyles.end(), [&](const GoalStyleRow& r) { return r.id == id; });
}

bool is_valid_goal_net_system_id(std::string_view id) {
    return std::any_of(kNetSystems.begin(), kNetSystems.end(), [&](const NetSystemRow& r) { return r.id == id; });
}

// The search starts from the fallback row, so an unknown id needs no separate branch and the
// returned style_id names the row really used.
GoalNetStyleProfile goal_net_profile_by_style(std::string_view id) {
    const GoalStyleRow* row = &kGoalStyles.back();
    for (const GoalStyleRow& r : kGoalStyles) {
        if (r.id == id) {
            row = &r;
            break;
        }
    }
    return {std::string(row->id), row->top_depth, row->bottom_depth, row->frame_roughness, row->frame_metallic};
}

// Changes only the caller's struct. A solver holds its own copy of the parameters, so the preset
// takes effect when they are passed to rebuild.
void apply_goal_net_system_preset(ClothNetParams& params, std::string_view id) {
    const NetSystemRow* row = &kNetSystems.front();
    for (const NetSystemRow& r : kNetSystems) {
        if (r.id == id) {
            row = &r;
            break;
        }
    }
    params.stiffness = row->stiffness;
    params.damping = row->damping;
    params.anchor_stiffness = row->anchor_stiffness;
    params.impact_strength = row->impact_strength;
    params.max_displacement = row->max_displacement;
}

ClothNetSolver::ClothNetSolver(const ClothNetParams& params) { rebuild(params); }

void ClothNetSolver::rebuild(const ClothNetParams& params) {
    params_ = params;
    params_.width = clamp_or_low(params.width, 2.0f, 12.0f);
    params_.height = clamp_or_low(params.height, 1.2f, 4.0f);
    params_.top_depth = clamp_or_low(params.top_depth, 0.35f, 3.5f);
    params_.bottom_depth = clamp_or_low(params.bottom_depth, 0.8f, 4.0f);
    // Reduced to a pure sign because it multiplies the depths below; zero and NaN become +1.
    params_.facing = params.facing < 0.0f ? -1.0f : 1.0f;
    params_.columns = std::clamp<std::uint32_t>(params.columns, 6, 32);
    params_.rows = std::clamp<std::uint32_t>(params.rows, 4, 16);
    params_.depth_segments = std::clamp<std::uint32_t>(params.depth_segments, 3, 12);

    // add_panel appends, so the old geometry must go first. The default shape then gives 398
    // particles and 1280 triangles, counting both faces.
    particles_.clear();
    springs_.clear();
    indices_.clear();

    const float w = params_.width / 2.0f;
    const float h = params_.height;
    // Both depths carry the sign of facing, so the same corner lists build a net on either side of
    // the goal line.
    const float t = params_.top_depth * params_.facing;
    const float g = params_.bottom_depth * params_.facing;
    const std::uint32_t cols = params_.columns;
    const std::uint32_t rows = params_.rows;
    const std::uint32_t depth = params_.depth_segments;
    // Back, roof, left side, right side; the frame edges are pinned.
    add_panel(cols, rows, {g, kGroundY, -w}, {g, kGroundY, w}, {t, h, -w}, {t, h, w}, false, false, true, true);
    add_panel(cols, depth, {0, h, -w}, {0, h, w}, {t, h, -w}, {t, h, w}, true, true, true, true);
    add_panel(depth, rows, {0, kGroundY, -w}, {g, kGroundY, -w}, {0, h, -w}, {t, h, -w}, true, false, true, true);
    // Runs from the back to the post, the mirror of the left side, so with facing +1 the front
    // triangles of both sides look into the goal. Only the post column is pinned here, not the
    // back one.
    add_panel(depth, rows, {g, kGroundY, w}, {0, kGroundY, w}, {t, h, w}, {0, h, w}, false, true, true, true);

    at_rest_ = true;
    max_displacement_now_ = 0.0f;
    kinetic_energy_ = 0.0f;
}

void ClothNetSolver::add_panel(std::uint32_t columns, std::uint32_t rows, Vec3 a, Vec3 b, Vec3 c, Vec3 d,
                               bool pin_first_column, bool pin_last_column, bool pin_first_row, bool pin_last_row) {
    // Avoids dividing by zero when u and v are worked out.
    if (columns == 0 || rows == 0) return;
    // Springs and triangles index the whole particle list, so this panel's grid numbers are offset
    // by what is already there. Panels share no particles: where two meet, each has its own.
    const auto first = static_cast<std::uint32_t>(particles_.size());
    particles_.reserve(particles_.size() + static_cast<std::size_t>(rows + 1) * (columns + 1));
    for (std::uint32_t i = 0; i <= rows; ++i) {
        const float v = static_cast<float>(i) / static_cast<float>(rows);
        // Bilinear placement: the row's end points slide up the two side edges by v, then u picks
        // the point between them.
        const Vec3 left = lerp(a, c, v);
        const Vec3 right = lerp(b, d, v);
        for (std::uint32_t j = 0; j <= columns; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(columns);
            ClothParticle p;
            p.rest = lerp(left, right, u);
            p.position = p.rest;
            p.u = u;
            p.v = v;
            p.pinned = (pin_first_column && j == 0) || (pin_last_column && j == columns) ||
                       (pin_first_row && i == 0) || (pin_last_row && i == rows);
            particles_.push_back(p);
        }
    }
    const auto spring = [&](std::uint32_t x, std::uint32_t y) {
        const float len = length(sub(particles_[y].rest, particles_[x].rest));
        // Particles that coincide at rest get no spring.
        if (len >= 0.0001f) springs_.push_back({x, y, len});
    };
    const std::uint32_t stride = columns + 1;
    for (std::uint32_t i = 0; i <= rows; ++i) {
        for (std::uint32_t j = 0; j <= columns; ++j) {
            const std::uint32_t k = first + i * stride + j;
            // Each particle links only to its right and upper neighbours, so no edge is added
            // twice. A panel of one cell gets 4 edges and 2 diagonals; the diagonals resist shear.
            if (j < columns) spring(k, k + 1);
            if (i < rows) spring(k, k + stride);
            if (i < rows && j < columns) {
                spring(k, k + stride + 1);
                spring(k + 1, k + stride);
                const std::uint32_t k1 = k + 1;
                const std::uint32_t k2 = k + stride + 1;
                const std::uint32_t k3 = k + stride;
                // The last two triangles repeat the first two with reversed winding, and
                // compute_normals relies on this order. With 16 columns the first cell of the
                // first panel starts 0, 1, 18, 0, 18, 17.
                indices_.insert(indices_.end(), {k, k1, k2, k, k2, k3, k, k2, k1, k, k3, k2});
            }
        }
    }
}

void ClothNetSolver::reset_to_rest() {
    for (ClothParticle& p : particles_) {
        p.position = p.rest;
        p.velocity = {};
    }
    at_rest_ = true;
    max_displacement_now_ = 0.0f;
    kinetic_energy_ = 0.0f;
}

bool ClothNetSolver::apply_ball_impact(Vec3 point, Vec3 ball_velocity, float ball_radius) {
    const float s = length(ball_velocity);
    // The negated test also refuses a non-finite speed.
    if (!(s >= 0.25f) || !std::isfinite(s) || particles_.empty()) return false;
    // A ball of radius 0.11 m with the default impact radius reaches 1.56 m.
    const float reach = std::max(ball_radius + params_.impact_radius, 0.45f);
    // Dividing by s makes ball_velocity times gain act as the clamped speed times the strength. At
    // 40 m/s and strength 0.94 the gain is 0.846, the push of a 36 m/s ball; a ball at 1 m/s
    // pushes like one at 2 m/s.
    const float gain = std::clamp(s, 2.0f, 36.0f) * params_.impact_strength / s;
    const Vec3 push_along = scale(ball_velocity, 0.78f);
    bool pushed = false;
    for (ClothParticle& p : particles_) {
        if (p.pinned) continue;
        const Vec3 offset = sub(p.position, point);
        const float d2 = dot(offset, offset);
        const float d = std::sqrt(d2);
        if (!(d < reach)) continue;
        // At the hit point itself the offset has no usable direction, so the push goes away from
        // the goal mouth along facing.
        const Vec3 n = d2 > 1e-5f ? scale(offset, 1.0f / d) : Vec3{params_.facing, 0.0f, 0.0f};
        const float t = 1.0f - d / reach;
        // Smoothstep falloff: full weight at the hit point, half at half the reach and zero at its
        // edge, so the dent has no sharp rim.
        const float weight = gain * (t * t * (3.0f - 2.0f * t)) * 0.62f;
        // Adds to the present velocity, so hits on a moving net build up. Most of the push follows
        // the ball and a smaller part spreads outwards from the hit point.
        p.velocity = add(p.velocity, scale(add(push_along, scale(n, s * 0.22f)), weight));
        pushed = true;
    }
    if (!pushed) return false;
    // Wakes the net; without this step would return at once and the new velocities would have no
    // effect.
    at_rest_ = false;
    ++impact_count_;
    return true;
}

bool ClothNetSolver::step(float dt) {
    if (at_rest_ || particles_.empty()) return false;
    // A NaN or tiny dt becomes 0.0005 s, and a long frame is cut to 0.05 s, which bounds the
    // number of substeps.
    dt = clamp_or_low(dt, 0.0005f, 0.05f);
    // Rounding up keeps each part short enough: 0.02 s gives 2.4, so 3 substeps of about 6.7 ms.
    const int substeps = std::max(1, static_cast<int>(std::ceil(dt / kSubstep)));
    const float h = dt / static_cast<float>(substeps);

    const float m = std::clamp(params_.tension, 0.35f, 2.2f);
    const float c = std::clamp(params_.damping_scale, 0.35f, 2.2f);
    // A tauter net may stray less: a max_displacement of 1.16 m allows 1.16 m at tension 1 but
    // about 0.78 m at tension 2.2.
    const float limit = std::clamp(params_.max_displacement / std::sqrt(m), 0.35f, 2.0f);
    const float k_s = m * params_.stiffness;
    const float k_a = m * params_.anchor_stiffness;
    const float k_d = c * params_.damping;

    forces_.assign(particles_.size(), Vec3{});
    for (int sub_i = 0; sub_i < substeps; ++sub_i) {
        for (std::size_t i = 0; i < particles_.size(); ++i) {
            const ClothParticle& p = particles_[i];
            // Assigns rather than adds, which clears the previous substep's forces before the
            // springs add theirs. The anchor pulls towards rest and damping opposes velocity.
            forces_[i] = p.pinned ? Vec3{}
                                  : sub(scale(sub(p.position, p.rest), -k_a), scale(p.velocity, k_d));
        }
        // All spring forces are gathered before any particle moves, so the result does not depend
        // on the order of the springs.
        for (const ClothSpring& s : springs_) {
            const Vec3 delta = sub(particles_[s.b].position, particles_[s.a].position);
            const float len = length(delta);
            if (len < 1e-5f) continue;
            // Positive when stretched: stiffness 31, length 0.6 and rest length 0.5 give 3.1,
            // drawing both ends together. A compressed spring gives a negative value and pushes
            // them apart.
            const float f = k_s * (len - s.rest_length);
            const Vec3 pull = scale(scale(delta, 1.0f / len), f);
            if (!particles_[s.a].pinned) forces_[s.a] = add(forces_[s.a], pull);
            if (!particles_[s.b].pinned) forces_[s.b] = sub(forces_[s.b], pull);
        }
        for (std::size_t i = 0; i < particles_.size(); ++i) {
            ClothParticle& p = particles_[i];
            if (p.pinned) {
                p.position = p.rest;
                p.velocity = {};
                continue;
            }
            // Unit mass makes force equal acceleration. Velocity is updated before position, and
            // position uses the new velocity (semi-implicit Euler), which holds up better on
            // springs than using the old one.
            p.velocity = add(p.velocity, scale(forces_[i], h));
            const float speed = length(p.velocity);
            if (speed > kMaxSpeed) p.velocity = scale(p.velocity, kMaxSpeed / speed);
            p.position = add(p.position, scale(p.velocity, h));
            if (p.position.y < kGroundY) {
                p.position.y = kGroundY;
                // A falling particle bounces with a quarter of its speed: -4 m/s becomes +1 m/s.
                if (p.velocity.y < 0.0f) p.velocity.y *= -0.25f;
            }
            const Vec3 away = sub(p.position, p.rest);
            const float dist = length(away);
            if (dist > limit) {
                // Pulls the particle back along its offset onto the sphere of allowed travel.
                // Coming after the ground test, this cannot push it below ground as long as its
                // rest point is not below ground.
                p.position = add(p.rest, scale(away, limit / dist));
                p.velocity = scale(p.velocity, 0.55f);
            }
        }
    }

    float max_disp = 0.0f;
    float energy = 0.0f;
    for (const ClothParticle& p : particles_) {
        if (p.pinned) continue;
        max_disp = std::max(max_disp, length(sub(p.position, p.rest)));
        energy += 0.5f * dot(p.velocity, p.velocity);
    }
    max_displacement_now_ = max_disp;
    kinetic_energy_ = energy;
    // Both tests are needed: a net swinging through its rest shape has little displacement but
    // much energy, and at the end of a swing the reverse. The snap ends the motion exactly, and
    // this call still returns true.
    if (max_disp < 0.0025f && energy < 0.004f) reset_to_rest();
    return true;
}

std::vector<Vec3> ClothNetSolver::compute_normals() const {
    std::vector<Vec3> normals(particles_.size());
    const auto count = static_cast<std::uint32_t>(particles_.size());
    // Reads only the front half of each cell's 12 indices; the back faces have opposite normals
    // and would cancel the sum to zero.
    for (std::size_t cell = 0; cell + 12 <= indices_.size(); cell += 12) {
        for (std::size_t tri = cell; tri < cell + 6; tri += 3) {
            const std::uint32_t i0 = indices_[tri];
            const std::uint32_t i1 = indices_[tri + 1];
            const std::uint32_t i2 = indices_[tri + 2];
            if (i0 >= count || i1 >= count || i2 >= count) continue;
            const Vec3 p0 = particles_[i0].position;
            const Vec3 n = cross(sub(particles_[i1].position, p0), sub(particles_[i2].position, p0));
            // The cross product is left unnormalised, so larger triangles weigh more in the
            // average at each shared particle.
            normals[i0] = add(normals[i0], n);
            normals[i1] = add(normals[i1], n);
            normals[i2] = add(normals[i2], n);
        }
    }
    for (Vec3& n : normals) {
        const float len = length(n);
        n = len > 1e-5f ? scale(n, 1.0f / len) : Vec3{0.0f, 1.0f, 0.0f};
    }
    return normals;
}

ClothNetStats ClothNetSolver::stats() const {
    ClothNetStats s;
    s.particle_count = static_cast<std::uint32_t>(particles_.size());
    s.spring_count = static_cast<std::uint32_t>(springs_.size());
    s.triangle_count = static_cast<std::uint32_t>(indices_.size() / 3);
    s.max_displacement_now = max_displacement_now_;
    s.kinetic_energy = kinetic_energy_;
    s.at_rest = at_rest_;
    s.impact_count = impact_count_;
    return s;
}

}  // namespace quor
