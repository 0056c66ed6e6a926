/*
 * Creates and deletes LabSet here, where the included header makes its type complete.
 */
#include "editor/studio_labs.h"

#include "editor/labs/lab_set.h"

namespace quor::editor {

void EndLabSet::operator()(LabSet* labs) const { delete labs; }

StudioLabs make_studio_labs() { return StudioLabs(new LabSet()); }

}  // namespace quor::editor
