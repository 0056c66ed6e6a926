// Every panel's own view state, each in its header beside this one: the one include through which the studio state
// holds them. A new panel's view struct gets its header here, and its member in EditorState.
#pragma once

#include "editor/views/dock_view.h"
#include "editor/views/hierarchy_view.h"
#include "editor/views/palette_view.h"
#include "editor/views/project_modals_view.h"
#include "editor/views/viewport_view.h"
