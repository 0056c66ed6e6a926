/*
 * Aliases state reached through the features, so a page's edits land there directly.
 */
#include "editor/labs/lab_page_context.h"

#include "editor/features/football_features.h"

namespace quor::editor {

// `football.shared` must be non-null here; repointing it later does not rebind `shared`.
LabPageContext::LabPageContext(FootballFeatures& football)
    : features(football),
      workspace(football.jov_workspace),
      workspace_revision(football.workspace_revision),
      shared(*football.shared) {}

}  // namespace quor::editor
