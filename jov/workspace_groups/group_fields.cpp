#include "jov/workspace_groups/group_fields.h"

#include <nlohmann/json.hpp>

namespace quor::jov::detail {

nlohmann::json& new_group(nlohmann::json& document, std::string_view key) {
    nlohmann::json& group = document[std::string(key)];
    group = nlohmann::json::object();
    return group;
}

}  // namespace quor::jov::detail
