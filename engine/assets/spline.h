// Catmull-Rom paths through control points and the kerbed road mesh swept along them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/assets/mesh_asset.h"

namespace quor {

/// A named, open or closed uniform Catmull-Rom path in world metres.
struct SplinePath3D {
    std::string name = "Highway Spline";
    bool closed = false;
    std::vector<DVec3> points;

    /// Point at parameter t (0..1; clamped when open, wrapped when closed); origin without points.
    DVec3 sample_position(float t) const;
    /// Unit direction of travel at t; (0, 0, 1) where the path does not move.
    Vec3 sample_tangent(float t) const;
    /// Polyline length over 8..512 samples; 0 with fewer than two points.
    double approximate_length_m(int samples) const;
    /// The open S-curve highway layout around an origin.
    static SplinePath3D coastal_s_curve(DVec3 origin);
    /// The closed oval layout around an origin.
    static SplinePath3D neon_drift_oval(DVec3 origin);
};

/// Road "spline_road" with raised kerbs: 4 vertices per ring, 18 indices per segment; no geometry
/// for a path with fewer than two points (never fails).
MeshAsset build_spline_road_mesh(const SplinePath3D& path, float half_width, int segments, float repeats_per_m);

}  // namespace quor
