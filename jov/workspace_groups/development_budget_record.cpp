/*
 * Chooses between two fixed addresses; an empty or unknown target screen opens the training page.
 */
#include "jov/workspace_groups/development_budget_record.h"

#include <string>
#include <string_view>

namespace quor::jov {

std::string PlayerDevelopmentWorkspaceSnapshot::build_training_route() const {
    return target_screen == "development" ? "index.html#career-development" : "index.html#career-training";
}

}  // namespace quor::jov
