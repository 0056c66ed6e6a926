// The two readers behind Scene::from_json: one pass over the text that builds the scene while the
// document streams past, and the tree reader (whole document parsed first) that the one-pass reader
// hands every unusual document to. Both give the same scene, or the same error, for any text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"

namespace quor::detail {

/// Reads the document without building its tree. Sets *handed_over (and leaves *error and the
/// process-wide registry untouched) for a document it leaves to read_scene_tree: a root that is not
/// an object, a repeated entity list, an entity element that is not an object or that the entity
/// reader refuses. Otherwise the scene, or none with the library's message in *error. `types` as for Scene::from_json.
std::optional<Scene> read_scene_one_pass(std::string_view text, std::string* error, bool* handed_over,
                                         DocumentTypes types = DocumentTypes::KeepRegistered);
/// Parses the whole document, then reads it; none with the library's message in *error.
std::optional<Scene> read_scene_tree(std::string_view text, std::string* error,
                                     DocumentTypes types = DocumentTypes::KeepRegistered);

}  // namespace quor::detail
