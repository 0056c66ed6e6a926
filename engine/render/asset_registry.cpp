/*
 * Stores mesh assets under their own names and lists those names; inserting a name already present
 * replaces the stored asset.
 */
#include "engine/render/asset_registry.h"

#include <utility>

namespace quor {

std::string AssetRegistry::insert(MeshAsset asset) {
    // Copied first, since moving the asset may empty its name.
    std::string key = asset.name;
    const auto it = meshes.find(key);
    if (it != meshes.end()) {
        it->second = std::move(asset);
    } else {
        meshes.emplace(key, std::move(asset));
    }
    return key;
}

std::vector<std::string> AssetRegistry::keys() const {
    std::vector<std::string> out;
    out.reserve(meshes.size());
    for (const auto& entry : meshes) out.push_back(entry.first);
    return out;
}

}  // namespace quor
