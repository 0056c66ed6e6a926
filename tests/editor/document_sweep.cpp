// The sweep's cases, compiled once for the studio's tests.
#include "tests/editor/document_sweep.h"

#include "jov/workspace/workspace_group_leaves.h"

namespace quor::editor::testing {

std::vector<jov::leaf_sweep::SweptCase> document_sweep_cases(const nlohmann::json& defaults) {
    return jov::leaf_sweep::sweep_cases(jov::workspace_group_leaves(), defaults);
}

}  // namespace quor::editor::testing
