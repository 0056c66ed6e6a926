#include "tests/jov/workspace/every_leaf_sweep.h"

namespace quor::jov::workspace_test {

std::vector<leaf_sweep::SweptCase> sweep_cases(const std::vector<GroupLeaves>& groups, const nlohmann::json& defaults) {
    return leaf_sweep::sweep_cases(groups, defaults);
}

std::vector<leaf_sweep::HandLeaf> hand_leaves() { return leaf_sweep::hand_leaves(); }

void hand_written_keys(const nlohmann::json& object, const std::string& prefix, std::vector<std::string>& keys) {
    leaf_sweep::hand_written_keys(object, prefix, keys);
}

bool is_unswept(std::string_view group, std::string_view key) { return leaf_sweep::is_unswept(group, key); }

}  // namespace quor::jov::workspace_test
