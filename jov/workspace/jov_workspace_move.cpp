// A document moved member by member (every record's members), compiled here once.
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {

JovProjectWorkspace::JovProjectWorkspace(JovProjectWorkspace&&) noexcept = default;

}  // namespace quor::jov
