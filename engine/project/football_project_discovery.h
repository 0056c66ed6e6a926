// Finding the football game's source folder and the local scene projects on this machine.
#pragma once

#include "engine/project/football_project_index.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace quor::jov {

/// Canonical path of the game's source folder: the first "QuorJOV" folder carrying the game's
/// signature beside the hint or up to six of its ancestors, beside the working folder or up to three
/// of its ancestors, or in the usual development folders under HOME; none when nothing matches.
std::optional<std::filesystem::path> resolve_default_quorjov_project_dir(const std::filesystem::path& hint);

/// Summaries of the game's source folder (first, when found), of the ".quorproj" and ".quorscene" files in
/// HOME/Documents/QuorGameStudio, then of the folders holding a "project.quorproj.json" there and in its
/// "Projects" folder (name order); a project reached by two paths is listed once.
std::vector<StudioProjectSummary> discover_local_projects(const std::filesystem::path& hint);

}  // namespace quor::jov
