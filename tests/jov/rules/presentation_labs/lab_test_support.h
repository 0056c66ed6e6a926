// Helpers of the presentation lab tests: the preview entities of one tag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace quor::lab_test {

/// The scene's entities carrying the tag, in scene order.
inline std::vector<const Entity*> tagged(const Scene& scene, std::string_view tag) {
    std::vector<const Entity*> out;
    for (const Entity& e : scene.entities) {
        if (e.tag == tag) out.push_back(&e);
    }
    return out;
}

/// The first entity with that name, or null.
inline const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace quor::lab_test
