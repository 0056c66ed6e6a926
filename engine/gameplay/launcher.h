// Fire modes of the player's projectile launcher and the values the host fires them with.
#pragma once

#include <cstdint>

namespace quor {

/// The three fire modes.
enum class LauncherMode : std::uint8_t {
    KineticOrb = 0,
    PlasmaBurst = 1,
    ClusterShock = 2,
};

/// One row of the launcher table; projectile i is fanned by (i - (count - 1) / 2) x spread.
struct LauncherSpec {
    LauncherMode mode;
    const char* label_en;
    const char* label_tr;
    float speed;
    float radius;
    float mass;
    std::uint8_t projectile_count;
    float spread;
};

/// The mode's row; any value other than 1 or 2 gives the Kinetic Orb row.
const LauncherSpec& launcher_spec(LauncherMode mode);
/// (mode + 1) mod 3.
LauncherMode next_launcher_mode(LauncherMode mode);

}  // namespace quor
