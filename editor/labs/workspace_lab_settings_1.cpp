// Part 1 of the labs' settings rows (workspace_lab_rows.h): the rows of the labs of that part of the bar.
#include "editor/labs/workspace_lab_rows.h"

namespace quor::editor::lab_rows {

void add_rows_1(std::vector<WorkspaceLabRow>& rows) {
    add_part_rows<0>(rows);
}

}  // namespace quor::editor::lab_rows
