// The whole document's comparison for the workspace tests, compiled once.
#include "tests/jov/workspace/workspace_test_kit.h"

namespace quor::jov::workspace_test {

bool same_workspace(const JovProjectWorkspace& a, const JovProjectWorkspace& b) { return a == b; }

}  // namespace quor::jov::workspace_test
