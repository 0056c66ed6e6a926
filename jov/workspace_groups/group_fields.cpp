/*
 * Gives write_groups the JSON object that each entry's writer fills, through put_group_object.
 */
#include "jov/workspace_groups/group_fields.h"

#include <nlohmann/json.hpp>

namespace quor::jov::detail {

nlohmann::json& new_group(nlohmann::json& document, std::string_view key) { return put_group_object(document, key); }

}  // namespace quor::jov::detail
