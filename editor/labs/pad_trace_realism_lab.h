// The pad roster, action trace and replay authority lab as a module: its place in the bar, the director it tunes, its
// tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_physics/pad_trace_realism_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct PadTraceTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct PadTraceRealismModule {
    static constexpr LabPlace place{50, "Pad Roster, Action Trace v2 & Authority (50)", "Kol Sahipliği, Aksiyon İzi v2 & Otorite (50)"};
    using Director = jov::PadTraceRealismAuthorityDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::config_group(
        jov::kPadTraceRealismGroup, &jov::JovProjectWorkspace::pad_trace_realism);
    PadTraceTabState tab;
    /// Builds the page (editor/lab_tabs/pad_trace_realism_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::PadTraceRealismAuthorityDirector> {
    using type = labs::PadTraceRealismModule;
};

}  // namespace quor::editor
