// Helpers of the career and club lab tests: tagged preview entities and snapshot cut checks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace quor::career_labs_test {

/// The scene's entities carrying the tag, in scene order.
inline std::vector<const Entity*> tagged(const Scene& scene, std::string_view tag) {
    std::vector<const Entity*> out;
    for (const Entity& e : scene.entities)
        if (e.tag == tag) out.push_back(&e);
    return out;
}

/// The first entity with that name, or null.
inline const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

/// Little-endian i32 at `pos` of the bytes.
inline std::int32_t i32_at(const std::vector<std::uint8_t>& bytes, std::size_t pos) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[pos]) | (std::uint32_t{bytes[pos + 1]} << 8) |
                                     (std::uint32_t{bytes[pos + 2]} << 16) | (std::uint32_t{bytes[pos + 3]} << 24));
}

}  // namespace quor::career_labs_test
