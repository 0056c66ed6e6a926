// The parts the labs' settings rows are built in (workspace_lab_rows.h), each defined in a unit of its own
// (workspace_lab_settings_<n>.cpp): each appends the rows of its part of the bar, in bar order.
#pragma once

#include <vector>

namespace quor::editor {
struct WorkspaceLabRow;
}

namespace quor::editor::lab_rows {

void add_rows_1(std::vector<WorkspaceLabRow>& rows);
void add_rows_2(std::vector<WorkspaceLabRow>& rows);
void add_rows_3(std::vector<WorkspaceLabRow>& rows);
void add_rows_4(std::vector<WorkspaceLabRow>& rows);
void add_rows_5(std::vector<WorkspaceLabRow>& rows);
void add_rows_6(std::vector<WorkspaceLabRow>& rows);

}  // namespace quor::editor::lab_rows
