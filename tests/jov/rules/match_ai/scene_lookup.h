// Finds what a director staged in a scene: entities by tag or by name.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/scene/scene.h"

namespace quor::jov::testing {

/// How many entities carry the tag.
inline std::size_t count_tag(const Scene& scene, std::string_view tag) {
    return static_cast<std::size_t>(
        std::count_if(scene.entities.begin(), scene.entities.end(), [&](const Entity& e) { return e.tag == tag; }));
}

/// The first entity of that name, or null.
inline const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace quor::jov::testing
