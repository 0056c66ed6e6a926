// The match result events, hand-off guard and generation authority lab as a module: its place in the bar, the director
// it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/online/match_handoff_auth_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct MatchHandoffTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MatchHandoffAuthModule {
    static constexpr LabPlace place{51, "Result Events, Handoff & Gen Authority (51)", "Sonuç Olayları, Devir & Nesil Otoritesi (51)"};
    using Director = jov::MatchResultHandoffGenAuthDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The file keeps whether a career exists but not its id or creation intent: the pull sets the flag as the check
    /// box does where the preset's id and intent do not agree with it.
    static constexpr auto group = lab::config_group(
        jov::kMatchHandoffAuthGroup, &jov::JovProjectWorkspace::match_handoff_auth,
        lab::after_pull(&jov::keep_pulled_career_id));
    MatchHandoffTabState tab;
    /// Builds the page (editor/lab_tabs/match_handoff_auth_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MatchResultHandoffGenAuthDirector> {
    using type = labs::MatchHandoffAuthModule;
};

}  // namespace quor::editor
