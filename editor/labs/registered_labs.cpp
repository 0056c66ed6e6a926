#include "editor/labs/registered_labs.h"

namespace quor::editor {

LabSet::LabSet() = default;
LabSet::~LabSet() = default;

}  // namespace quor::editor
