// Two documents compared member by member (every record's members), compiled here once.
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {

bool JovProjectWorkspace::operator==(const JovProjectWorkspace&) const = default;

}  // namespace quor::jov
