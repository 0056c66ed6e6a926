/*
 * Works out what the hierarchy panel lists and which input it accepts, without changing the scene.
 * The nested view comes from hierarchy_rows, which first groups children by parent and then walks
 * those groups from the roots down. The filtered view comes from hierarchy_flat_rows, which
 * ignores nesting and keeps entities that pass both the kind and the text test. Labels, rename and
 * payload helpers work on single values.
 */
#include "editor/rules/hierarchy_rules.h"

#include <cstring>
#include <unordered_set>

#include "engine/core/text_util.h"

namespace quor::editor {

namespace {

bool contains_folded(std::string_view text, std::string_view needle) {
    if (needle.size() > text.size()) return false;
    // Tries each start where the needle still fits: for "abc" and "bc" these are 0 and 1. Bytes
    // beyond ASCII must match exactly, so an accented capital does not find its small form.
    for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < needle.size() && detail::ascii_lower(text[i + k]) == detail::ascii_lower(needle[k])) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

}  // namespace

bool hierarchy_kind_matches(const Entity& e, std::uint8_t kind) {
    switch (kind) {
        case 0: return true;
        case 1: return e.mesh.has_value();
        case 2: return e.point_light.has_value();
        case 3: return e.camera.has_value();
        case 4: return e.physics.has_value();
        case 5: return e.particle_emitter.has_value();
        case 6: return e.audio_emitter.has_value();
        // An unknown kind keeps every entity instead of emptying the list.
        default: return true;
    }
}

bool hierarchy_text_matches(const Entity& e, std::string_view filter) {
    return filter.empty() || contains_folded(e.name, filter) || contains_folded(e.tag, filter);
}

HierarchyTree build_hierarchy_tree(const Scene& scene) {
    HierarchyTree tree;
    for (const Entity& e : scene.entities) {
        // A child of a missing parent, or of itself, would never be reached from a root, so it
        // becomes one. Longer cycles pass this test and are handled in hierarchy_rows.
        if (e.parent && *e.parent != e.id && scene.get(*e.parent) != nullptr) {
            tree.children[*e.parent].push_back(e.id);
        } else {
            tree.roots.push_back(e.id);
        }
    }
    return tree;
}

std::vector<HierarchyRow> hierarchy_rows(const Scene& scene, const std::function<bool(std::uint64_t)>& open) {
    const HierarchyTree tree = build_hierarchy_tree(scene);
    std::vector<HierarchyRow> rows;
    std::unordered_set<std::uint64_t> drawn;
    // Depth-first with an explicit stack, children in list order.
    const auto draw = [&](std::uint64_t top) {
        std::vector<HierarchyRow> stack{{top, 0}};
        while (!stack.empty()) {
            const HierarchyRow row = stack.back();
            stack.pop_back();
            // insert reports false for an id already drawn, which is what ends a walk around a
            // parent cycle.
            if (!drawn.insert(row.id).second || scene.get(row.id) == nullptr) continue;
            rows.push_back(row);
            const auto kids = tree.children.find(row.id);
            // A null open function counts as every row open; calling an empty std::function would
            // throw.
            if (kids == tree.children.end() || (open && !open(row.id))) continue;
            // The stack pops the last entry first, so children 1, 2, 3 are pushed as 3, 2, 1.
            for (auto it = kids->second.rbegin(); it != kids->second.rend(); ++it) stack.push_back({*it, row.depth + 1});
        }
    };
    for (std::uint64_t id : tree.roots) draw(id);
    // If A and B are each other's parent, neither is a root. This pass starts at A with depth 0,
    // puts B at depth 1 and stops on meeting A again.
    for (const Entity& e : scene.entities) {
        if (!drawn.count(e.id)) draw(e.id);
    }
    return rows;
}

std::vector<std::uint64_t> hierarchy_flat_rows(const Scene& scene, std::string_view filter, std::uint8_t kind) {
    std::vector<std::uint64_t> ids;
    for (const Entity& e : scene.entities) {
        if (hierarchy_kind_matches(e, kind) && hierarchy_text_matches(e, filter)) ids.push_back(e.id);
    }
    return ids;
}

std::string hierarchy_row_label(const Entity& e) {
    std::string label = e.name;
    if (e.camera) label += " [CAM]";
    if (e.point_light) label += " [L]";
    if (e.particle_emitter) label += " [VFX]";
    if (e.animator) label += " [ANIM]";
    if (e.physics) label += " [P]";
    if (e.ai_brain) label += " [AI]";
    if (e.trigger_volume) label += " [TRG]";
    if (e.audio_emitter) label += " [SFX]";
    // Only these four parts count, so an entity with just physics reads " [P] [Empty]".
    if (!e.mesh && !e.point_light && !e.camera && !e.particle_emitter) label += " [Empty]";
    return label;
}

std::string hierarchy_flat_label(const Entity& e) {
    // The id keeps rows with the same name and tag distinct.
    return e.name + " [" + e.tag + "]##" + std::to_string(e.id);
}

std::string hierarchy_header_text(const std::filesystem::path& scene_path, std::string_view scene_name, bool dirty,
                                  std::size_t entities) {
    std::string text = scene_path.empty() ? std::string(scene_name) : scene_path.filename().string();
    if (dirty) text += " *";
    return text + " (" + std::to_string(entities) + ")";
}

std::optional<std::string> rename_commit_name(std::string_view current_name, std::string_view buffer) {
    if (buffer.empty() || buffer == current_name) return std::nullopt;
    return std::string(buffer);
}

std::optional<std::uint64_t> hierarchy_payload_id(const void* data, std::size_t size) {
    // The size must match exactly before the copy, which would otherwise read past a shorter
    // payload.
    if (data == nullptr || size != sizeof(std::uint64_t)) return std::nullopt;
    std::uint64_t id = 0;
    // Copied bytewise because the payload need not be aligned for a 64-bit read.
    std::memcpy(&id, data, sizeof id);
    return id;
}

}  // namespace quor::editor
