// Part 4 of the labs' settings rows (workspace_lab_rows.h): the rows of the labs of that part of the bar.
#include "editor/labs/workspace_lab_rows.h"

namespace quor::editor::lab_rows {

void add_rows_4(std::vector<WorkspaceLabRow>& rows) {
    add_part_rows<3>(rows);
}

}  // namespace quor::editor::lab_rows
