/*
 * Collects the settings rows of the labs from six part functions into one table and runs that
 * table in either direction. Applying hands workspace records to the labs and shared directors;
 * capturing copies their settings back into the records. Both walk the same cached list in the
 * same order.
 */
#include "editor/labs/workspace_lab_settings.h"

#include <initializer_list>
#include <vector>

#include "editor/labs/workspace_lab_row_parts.h"

namespace quor::editor {

namespace {

/// Every registered lab that names a group, in bar order (which is the document's group order), part by part.
std::vector<WorkspaceLabRow> build_rows() {
    std::vector<WorkspaceLabRow> rows;
    // The list order here is the row order, since each part receives the same vector in turn.
    for (void (*add)(std::vector<WorkspaceLabRow>&) :
         {&lab_rows::add_rows_1, &lab_rows::add_rows_2, &lab_rows::add_rows_3, &lab_rows::add_rows_4,
          &lab_rows::add_rows_5, &lab_rows::add_rows_6})
        add(rows);
    return rows;
}

}  // namespace

std::span<const WorkspaceLabRow> workspace_lab_rows() {
    // Built on the first call and not changed afterwards, so the returned span stays valid.
    static const std::vector<WorkspaceLabRow> rows = build_rows();
    return rows;
}

void apply_workspace_labs(const jov::JovProjectWorkspace& records, LabSet& labs, SharedDirectors& shared) {
    for (const WorkspaceLabRow& row : workspace_lab_rows()) row.apply(records, labs, shared);
}

void capture_workspace_labs(const LabSet& labs, const SharedDirectors& shared, jov::JovProjectWorkspace& records) {
    for (const WorkspaceLabRow& row : workspace_lab_rows())
        if (row.capture) row.capture(labs, shared, records);
}

}  // namespace quor::editor
