// Mesh assets by name, with the built-in meshes.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/mesh_asset.h"

namespace quor {

/// Catalogue of mesh assets keyed by name in byte-wise order.
struct AssetRegistry {
    std::map<std::string, MeshAsset, std::less<>> meshes;

    /// Asset stored under exactly that key, or null.
    const MeshAsset* get(std::string_view name) const {
        const auto it = meshes.find(name);
        return it == meshes.end() ? nullptr : &it->second;
    }
    /// Mutable asset under that key, or null; changing it means invalidating its GPU copy.
    MeshAsset* get_mut(std::string_view name) {
        const auto it = meshes.find(name);
        return it == meshes.end() ? nullptr : &it->second;
    }
    /// Stores the asset under its name, replacing a namesake in place; returns the key (never fails).
    std::string insert(MeshAsset asset);
    /// All keys in map order (never fails).
    std::vector<std::string> keys() const;
    /// A registry holding the 24 built-in meshes (never fails).
    static AssetRegistry with_builtin_primitives();
};

/// Open tube of n segments (name "cylinder"), radius 0.5, height 1 (never fails).
MeshAsset make_cylinder(int segments);
/// The seven-bone demonstration humanoid with its Idle, Run and Kick clips (never fails).
MeshAsset make_humanoid_demo();
/// Four-quad, double-sided goal net behind a goal line at x = 0; side < 0 is the home goal.
MeshAsset make_default_goal_net(const std::string& name, float side);

}  // namespace quor
