// Helpers of the presentation lab tests: golden documents and the preview entities of one tag.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace quor::lab_test {

/// The bytes of a golden document under tests/jov/rules/presentation_labs/golden/; empty when missing.
inline std::string read_golden(std::string_view file_name) {
    std::string path(QUOR_SOURCE_DIR);
    path.append("/tests/jov/rules/presentation_labs/golden/").append(file_name);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
