// The studio's labs as its state holds them: behind a pointer whose set is built and ended in editor_lab_set.cpp
// (every module itself in the labs' library, editor/labs/registered_labs.cpp), so that building and ending the state
// compiles without the labs and their directors.
#pragma once

#include <memory>

namespace quor::editor {

class LabSet;

/// Ends the studio's labs.
struct EndLabSet {
    void operator()(LabSet* labs) const;
};

/// The studio's labs, each module with its director.
using StudioLabs = std::unique_ptr<LabSet, EndLabSet>;

/// The registered labs, built once with the studio.
StudioLabs make_studio_labs();

}  // namespace quor::editor
