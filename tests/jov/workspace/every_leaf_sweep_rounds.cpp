#include "tests/jov/workspace/every_leaf_sweep.h"

namespace quor::jov::workspace_test {

std::vector<leaf_sweep::Round> rounds_of(const std::vector<leaf_sweep::SweptCase>& cases) {
    return leaf_sweep::rounds_of(cases);
}

nlohmann::json round_document(const nlohmann::json& defaults, const leaf_sweep::Round& round) {
    return leaf_sweep::round_document(defaults, round);
}

std::string round_fault(const nlohmann::json& written, const nlohmann::json& base, const leaf_sweep::Round& round) {
    return leaf_sweep::round_fault(written, base, round);
}

}  // namespace quor::jov::workspace_test
