/*
 * Maps a probe position to a roll and shades it, alternating light and dark with darker seams.
 */
#include "jov/rules/presentation/artificial_turf.h"

#include <algorithm>
#include <cmath>

namespace quor::jov {

ProArtificialTurfSpec evaluate_pro_artificial_turf_spec(double probe_u) {
    ProArtificialTurfSpec spec;
    const double u = std::isfinite(probe_u) ? probe_u : 0.0;
    double f = u - std::trunc(u);
    if (f < 0.0) f += 1.0;
    const double q = 4.0 * f;
    const double roll = std::floor(q);
    const double p = q - roll;
    const double e = std::min(p, 1.0 - p);
    spec.on_roll_seam = e < 0.014;
    const double base = std::fmod(roll, 2.0) == 0.0 ? 1.058 : 0.942;
    // The darkening fades linearly from 0.145 at the seam: probe 0.25 starts roll 1, giving 0.942
    // - 0.145 = 0.797.
    const double d = spec.on_roll_seam ? (1.0 - e / 0.014) * 0.145 : 0.0;
    spec.roll_shade_at_probe = base - d;
    return spec;
}

}  // namespace quor::jov
