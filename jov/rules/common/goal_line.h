// The goal line as the match balls see it: where a ball that moved from one point to another during a
// step crossed one of the two goal lines, coming from the field. Goals and woodwork are judged at that
// crossing, so the same shot scores the same at any step length.
#pragma once

#include "engine/core/math.h"

namespace quor::jov {

/// Where a step crossed a goal line.
struct GoalLineCrossing {
    int end = 0;     ///< +1 the line at x = +half length, -1 the one at -half length, 0 no crossing
    float y = 0.0f;  ///< height of the ball centre on the line
    float z = 0.0f;  ///< across-pitch position of the ball centre on the line
};

/// The crossing of x = +half_length or x = -half_length by a ball that went from `from` (on the field
/// side, strictly inside the line) to `to` (on or past it) in a straight line; end 0 when the step did
/// not cross a line that way (a ball already on or behind the line, moving along it or coming back
/// from behind the goal crosses nothing).
inline GoalLineCrossing goal_line_crossing(Vec3 from, Vec3 to, float half_length) {
    GoalLineCrossing c;
    if (from.x < half_length && to.x >= half_length) c.end = 1;
    else if (from.x > -half_length && to.x <= -half_length) c.end = -1;
    else return c;
    const float line = c.end > 0 ? half_length : -half_length;
    const float t = (line - from.x) / (to.x - from.x);
    c.y = from.y + t * (to.y - from.y);
    c.z = from.z + t * (to.z - from.z);
    return c;
}

}  // namespace quor::jov
