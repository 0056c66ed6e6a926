// The dev-tools, diagnostics and clip editor lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the lab's status line shows until the first action.
inline constexpr std::string_view kDevtoolsDiagReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 TARIHI 65. Alt Sekme \xE2\x98\x85 (Wave 110 \xC2\xB7 92/92 "
    "WASM \xC2\xB7 6.529L Rekor Port!)";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct DevtoolsDiagTabState {
    lab::LabStatus status{true, std::string(kDevtoolsDiagReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct DevtoolsDiagAnimEditorModule {
    static constexpr LabPlace place{65, "F8 Anim Tuning, F9 Debug, Defense Audit & 14-Part Editor (65 ★)", "F8 Anim Tuning, F9 Debug, Savunma Denetimi & 14-Parça Editör (65 ★)"};
    using Director = jov::DevtoolsDiagAnimEditorDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kDevtoolsDiagAnimEditorGroup, &jov::JovProjectWorkspace::devtools_diag_anim_editor);
    DevtoolsDiagTabState tab;
    /// Builds the page (editor/lab_tabs/devtools_diag_anim_editor_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::DevtoolsDiagAnimEditorDirector> {
    using type = labs::DevtoolsDiagAnimEditorModule;
};

}  // namespace quor::editor
