// Collision layers of the rigid-body world: which kinds of bodies test against which.
#pragma once

#include <array>
#include <cstdint>

namespace quor {

/// Object layer of a body: 0 for static bodies, 1 for dynamic and kinematic ones.
enum class ObjectLayer : std::uint8_t { NonMoving = 0, Moving = 1 };

/// Number of object layers and of broad-phase layers.
inline constexpr std::uint32_t kPhysicsLayerCount = 2;

/// Maps an object layer to its broad-phase layer (numbered alike).
class BPLayerInterfaceImpl {
public:
    std::uint32_t num_broad_phase_layers() const { return kPhysicsLayerCount; }
    /// The table entry of the object layer; layers beyond the table map to the moving layer.
    std::uint8_t broad_phase_layer(std::uint8_t object_layer) const {
        return object_layer < kPhysicsLayerCount ? table_[object_layer] : std::uint8_t{1};
    }
    /// "MOVING" for any non-zero broad-phase layer, else "NON_MOVING".
    const char* broad_phase_layer_name(std::uint8_t layer) const { return layer != 0 ? "MOVING" : "NON_MOVING"; }

private:
    std::array<std::uint8_t, kPhysicsLayerCount> table_{0, 1};
};

/// Whether an object layer may meet a broad-phase layer: moving objects meet everything, static
/// objects only moving ones.
class ObjectVsBroadPhaseLayerFilterImpl {
public:
    bool should_collide(std::uint8_t object_layer, std::uint8_t broad_phase_layer) const {
        return object_layer != 0 || broad_phase_layer == 1;
    }
};

/// Whether two object layers may meet: static bodies never test against each other.
class ObjectLayerPairFilterImpl {
public:
    bool should_collide(std::uint8_t a, std::uint8_t b) const {
        if (a == 1) return true;
        if (a == 0) return b == 1;
        return false;
    }
};

/// Worker threads of the physics update for a machine with `hardware_threads` threads:
/// max(threads, 2) − 1, at most 4.
constexpr std::uint32_t physics_worker_count(std::uint32_t hardware_threads) {
    const std::uint32_t t = hardware_threads < 2 ? 2 : hardware_threads;
    const std::uint32_t w = t - 1;
    return w > 4 ? 4 : w;
}

}  // namespace quor
