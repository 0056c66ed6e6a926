/*
 * Looks up a fire mode's row by using the enum value as an array index, and steps through the
 * modes in that same order.
 */
#include "engine/gameplay/launcher.h"

namespace quor {

namespace {

// Keep rows in enum order: launcher_spec indexes by value and never reads the mode field.
constexpr LauncherSpec kLauncherSpecs[] = {
    {LauncherMode::KineticOrb, "Kinetic Orb", "Kinetik Küre", 34.0f, 0.48f, 16.0f, 1, 0.0f},
    {LauncherMode::PlasmaBurst, "Plasma Burst (3x)", "Plazma Serisi (3x)", 48.0f, 0.3f, 7.0f, 3, 0.07f},
    {LauncherMode::ClusterShock, "Cluster Shock (5x)", "Salkım Şoku (5x)", 28.0f, 0.36f, 12.0f, 5, 0.14f},
};

}  // namespace

const LauncherSpec& launcher_spec(LauncherMode mode) {
    const auto i = static_cast<std::size_t>(mode);
    return i < std::size(kLauncherSpecs) ? kLauncherSpecs[i] : kLauncherSpecs[0];
}

LauncherMode next_launcher_mode(LauncherMode mode) {
    return static_cast<LauncherMode>((static_cast<unsigned>(mode) + 1u) % 3u);
}

}  // namespace quor
