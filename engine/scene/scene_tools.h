// Arrange tools that move a selection in one step, and the comparison of two versions of a scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quor {

class Scene;

/// Snaps each found entity's local position to multiples of the step (at least 0.05); returns the
/// number of found ids (an id listed twice counts twice).
std::size_t align_entities_to_grid(Scene& scene, const std::vector<std::uint64_t>& ids, float step);
/// Sets each found entity's height to the ground plus its physics half height, or half its scale for
/// a cube mesh; returns the number of found ids.
std::size_t drop_entities_to_ground(Scene& scene, const std::vector<std::uint64_t>& ids, double ground_y);
/// Spaces the found entities evenly between the first and the last; 0 (nothing moves) with fewer
/// than three, else their number.
std::size_t distribute_entities_linear(Scene& scene, const std::vector<std::uint64_t>& ids);
/// Places the found entities evenly on a circle (radius at least 1) in the ground plane, optionally
/// facing outward; returns their number.
std::size_t arrange_entities_circle(Scene& scene, const std::vector<std::uint64_t>& ids, const DVec3& centre,
                                    float radius, bool face_outward);

/// What changed between two versions of a scene.
struct SceneDiffReport {
    std::string before;
    std::string after;
    std::vector<std::uint64_t> added_ids;     ///< second scene's order
    std::vector<std::uint64_t> removed_ids;   ///< first scene's order
    std::vector<std::uint64_t> moved_ids;     ///< second scene's order
    std::vector<std::uint64_t> modified_ids;  ///< second scene's order
    bool environment_changed = false;

    /// The QUORDIFF1 document; cannot fail.
    std::string to_json_pretty() const;
};

/// Compares two scenes by entity id; the tolerance is in metres (its absolute value counts).
SceneDiffReport diff_scenes(const Scene& first, const Scene& second, double tolerance);

}  // namespace quor
