// A document assigned member by member (every record's members), compiled here once.
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {

JovProjectWorkspace& JovProjectWorkspace::operator=(const JovProjectWorkspace&) = default;
JovProjectWorkspace& JovProjectWorkspace::operator=(JovProjectWorkspace&&) noexcept = default;

}  // namespace quor::jov
