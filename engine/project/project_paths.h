// Containment of paths inside a project folder, shared by the project operations.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quor::detail {

/// True when the candidate, with links resolved as far as it exists, is the project root or lies under it.
bool is_path_contained(const std::filesystem::path& project_root, const std::filesystem::path& candidate);

/// The folder named by a project-relative text ("", "." and "/" give the canonical root); none for an
/// empty or missing root, a refused text or a folder that resolves outside the root.
std::optional<std::filesystem::path> resolve_contained_subpath(const std::filesystem::path& project_root,
                                                               std::string_view relative);

/// First free name among <stem><ext>, <stem>_2<ext> .. <stem>_999<ext> in `folder` (a dangling link
/// counts as taken); none when all are taken.
std::optional<std::filesystem::path> unique_numbered_path(const std::filesystem::path& folder,
                                                          const std::string& stem, const std::string& ext);

}  // namespace quor::detail
