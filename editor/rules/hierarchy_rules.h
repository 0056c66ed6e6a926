// Rules of the hierarchy panel as plain functions: the tree and its draw order (safe against parent cycles),
// the flat filtered list, row labels with their badges, the inline rename commit and the drag payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"

namespace quor::editor {

/// Kind chips of the hierarchy: 0 All, 1 Mesh, 2 Light, 3 Cam, 4 Phys, 5 VFX, 6 SFX.
bool hierarchy_kind_matches(const Entity& e, std::uint8_t kind);
/// The filter text occurs in the name, or else in the tag, comparing with ASCII letters lower-cased; an empty
/// filter keeps everything.
bool hierarchy_text_matches(const Entity& e, std::string_view filter);

/// Parent-child tree in scene order: an entity is its parent's child when the parent exists and is not the
/// entity itself; every other entity is a root.
struct HierarchyTree {
    std::vector<std::uint64_t> roots;
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> children;
};
HierarchyTree build_hierarchy_tree(const Scene& scene);

/// One row of the tree as drawn: entity and nesting depth.
struct HierarchyRow {
    std::uint64_t id = 0;
    int depth = 0;
    friend bool operator==(const HierarchyRow&, const HierarchyRow&) = default;
};
/// Rows in draw order: every root with its subtree (a row's children only while `open` says so), then, in scene
/// order, every entity not drawn yet as a further top-level row with its own subtree. Each entity appears once,
/// so parent cycles cannot hang the tree.
std::vector<HierarchyRow> hierarchy_rows(const Scene& scene, const std::function<bool(std::uint64_t)>& open);

/// Entities of the flat list (a filter text or kind chip is active), in scene order.
std::vector<std::uint64_t> hierarchy_flat_rows(const Scene& scene, std::string_view filter, std::uint8_t kind);

/// Tree row label: the name and its part badges (" [CAM]", " [L]", " [VFX]", " [ANIM]", " [P]", " [AI]",
/// " [TRG]", " [SFX]", then " [Empty]" without mesh, light, camera or particle emitter).
std::string hierarchy_row_label(const Entity& e);
/// Flat list label: name, " [", tag, "]##" and the id in decimal.
std::string hierarchy_flat_label(const Entity& e);

/// The header line above the tree: the open scene file's name, else the scene's own name, then " *" while it has
/// unsaved changes, then the number of entities in parentheses.
std::string hierarchy_header_text(const std::filesystem::path& scene_path, std::string_view scene_name, bool dirty,
                                  std::size_t entities);

/// The new name an inline rename commits: the buffer when it is not empty and differs from the name.
std::optional<std::string> rename_commit_name(std::string_view current_name, std::string_view buffer);

/// Drag payload of a hierarchy row: exactly 8 bytes, the entity id in native byte order.
std::optional<std::uint64_t> hierarchy_payload_id(const void* data, std::size_t size);

}  // namespace quor::editor
