// The workspace's one comparison for the group tests (the whole document's members, compiled once).
#include "tests/jov/workspace_groups/group_test_files.h"

namespace quor::jov::group_test {

bool same_workspace(const JovProjectWorkspace& a, const JovProjectWorkspace& b) { return a == b; }

}  // namespace quor::jov::group_test
