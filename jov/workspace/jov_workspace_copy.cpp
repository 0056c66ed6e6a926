// A document copied and ended member by member (every record's members), compiled here once.
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {

JovProjectWorkspace::JovProjectWorkspace(const JovProjectWorkspace&) = default;
JovProjectWorkspace::~JovProjectWorkspace() = default;

}  // namespace quor::jov
