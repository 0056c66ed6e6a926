// The user's adjustments on top of a camera mode as plain data (the camera rules apply them; a lab's settings hold
// them); the defaults are the neutral values.
#pragma once

namespace quor::jov {

/// The user's adjustments; the defaults are the neutral values.
struct CameraTuningSpec {
    double height = 0;            ///< raises the eye
    double zoom = 0;              ///< narrows the view by 0.95 degrees per unit
    double tracking_speed = 10;   ///< input of the tracking scale
    double ball_focus = 10;       ///< ball-versus-subject weight shift, 0.025 per unit above 10
    double lateral_offset = 0;    ///< moves the eye sideways by 0.42 m per unit
    double pitch_angle = 0;       ///< lifts the target by 0.12 m per unit
    double dynamic_zoom = 10;     ///< scales the speed-driven widening (10 means 1)

    bool operator==(const CameraTuningSpec&) const = default;
};

}  // namespace quor::jov
