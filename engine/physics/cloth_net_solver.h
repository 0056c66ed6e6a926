// A football goal net as a mass-spring cloth: four pinned panels pulled back towards their rest shape.
#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

/// Shape and tuning of one goal net; `ClothNetSolver::rebuild` clamps the shape fields to their ranges.
struct ClothNetParams {
    float width = 7.32f;              ///< goal width, m (2..12)
    float height = 2.44f;             ///< crossbar height, m (1.2..4)
    float top_depth = 1.08f;          ///< net depth at crossbar height, m (0.35..3.5)
    float bottom_depth = 2.38f;       ///< net depth on the ground, m (0.8..4)
    float facing = 1.0f;              ///< side of the goal line the net hangs on: -1 or +1
    std::uint32_t columns = 16;       ///< cells across the width (6..32)
    std::uint32_t rows = 8;           ///< cells up the height (4..16)
    std::uint32_t depth_segments = 6; ///< cells along the depth (3..12)
    float stiffness = 31.0f;          ///< spring stiffness
    float damping = 2.55f;            ///< velocity damping
    float anchor_stiffness = 11.2f;   ///< pull of each particle back to its rest position
    float impact_strength = 0.94f;    ///< ball impact response
    float impact_radius = 1.45f;      ///< added to the ball radius for the impact reach, m
    float max_displacement = 1.16f;   ///< basis of the largest distance a particle may leave its rest, m
    float tension = 1.0f;             ///< scales stiffness, anchor stiffness and the displacement limit
    float damping_scale = 1.0f;       ///< scales damping
};

/// One net vertex with unit mass.
struct ClothParticle {
    Vec3 rest;
    Vec3 position;
    Vec3 velocity;
    float u = 0.0f;  ///< texture coordinate across its panel, 0..1
    float v = 0.0f;  ///< texture coordinate up its panel, 0..1
    bool pinned = false;
};

/// A spring between two particles.
struct ClothSpring {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    float rest_length = 0.0f;
};

/// Counters of a solver for tools and tests.
struct ClothNetStats {
    std::uint32_t particle_count = 0;
    std::uint32_t spring_count = 0;
    std::uint32_t triangle_count = 0;  ///< both faces
    float max_displacement_now = 0.0f;
    float kinetic_energy = 0.0f;
    bool at_rest = true;
    std::uint32_t impact_count = 0;
};

/// Net depths and goal-frame finish of a goal style.
struct GoalNetStyleProfile {
    std::string style_id;
    float top_depth = 1.08f;
    float bottom_depth = 2.38f;
    float frame_roughness = 0.26f;
    float frame_metallic = 0.76f;
};

/// True for one of the eleven goal style ids (case-sensitive).
bool is_valid_goal_style_id(std::string_view id);
/// True for one of the six net system ids (case-sensitive).
bool is_valid_goal_net_system_id(std::string_view id);
/// Profile of a style; every unknown id gets the "broadcast" profile, id included.
GoalNetStyleProfile goal_net_profile_by_style(std::string_view id);
/// Writes the five spring-tuning fields of a net system; unknown ids get "balanced".
void apply_goal_net_system_preset(ClothNetParams& params, std::string_view id);

/// Simulates one goal net in its own frame: x into the goal (sign = facing), y up, z across the mouth.
class ClothNetSolver {
public:
    /// A solver at rest with zero impacts.
    explicit ClothNetSolver(const ClothNetParams& params = {});

    /// Replaces the parameters (clamped) and the geometry; the impact count is kept.
    void rebuild(const ClothNetParams& params);
    /// Appends one panel of (columns+1) x (rows+1) particles spanning corners A (0,0), B (1,0), C (0,1), D (1,1).
    void add_panel(std::uint32_t columns, std::uint32_t rows, Vec3 a, Vec3 b, Vec3 c, Vec3 d, bool pin_first_column,
                   bool pin_last_column, bool pin_first_row, bool pin_last_row);
    /// Puts every particle back at rest with zero velocity.
    void reset_to_rest();
    /// Pushes the free particles near a ball; false (nothing changed) for a slow ball or nothing in reach.
    bool apply_ball_impact(Vec3 point, Vec3 ball_velocity, float ball_radius);
    /// Advances the net by dt seconds in fixed substeps; false when it is at rest or empty.
    bool step(float dt);
    /// Unit normal per particle from the front-facing triangles; (0, 1, 0) where it is degenerate.
    std::vector<Vec3> compute_normals() const;
    /// Current counters.
    ClothNetStats stats() const;

    /// The clamped parameters in use.
    const ClothNetParams& params() const { return params_; }
    /// The particles, panel by panel, row by row.
    const std::vector<ClothParticle>& particles() const { return particles_; }
    /// The springs.
    const std::vector<ClothSpring>& springs() const { return springs_; }
    /// Triangle indices, 12 per grid cell: two front-facing then two back-facing triangles.
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    /// True while the net is not moving.
    bool at_rest() const { return at_rest_; }

private:
    ClothNetParams params_;
    std::vector<ClothParticle> particles_;
    std::vector<ClothSpring> springs_;
    std::vector<std::uint32_t> indices_;
    std::vector<Vec3> forces_;
    bool at_rest_ = true;
    float max_displacement_now_ = 0.0f;
    float kinetic_energy_ = 0.0f;
    std::uint32_t impact_count_ = 0;
};

}  // namespace quor
