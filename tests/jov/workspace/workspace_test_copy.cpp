// The whole document's copy for the workspace tests, compiled once.
#include "tests/jov/workspace/workspace_test_kit.h"

namespace quor::jov::workspace_test {

JovProjectWorkspace copy_of(const JovProjectWorkspace& w) { return w; }

}  // namespace quor::jov::workspace_test
