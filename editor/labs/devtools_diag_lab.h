// The dev-tools, diagnostics and clip editor lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace quor::editor::labs {

struct DevtoolsDiagAnimEditorModule {
    static constexpr LabPlace place{65, "F8 Anim Tuning, F9 Debug, Defense Audit & 14-Part Editor (65 ★)", "F8 Anim Tuning, F9 Debug, Savunma Denetimi & 14-Parça Editör (65 ★)"};
    using Director = jov::DevtoolsDiagAnimEditorDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/devtools_diag_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
