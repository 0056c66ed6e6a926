// The match loop, frame scheduler, lab runner and pause menu lab as a module: its place in the bar, the director it
// tunes, its tab state and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the lab's status line shows until the first action.
inline constexpr std::string_view kMatchLoopReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 64. Alt Sekme (Wave 109 \xC2\xB7 91/91 WASM \xC2\xB7 "
    "4.699L tick \xC2\xB7 120Hz \xC2\xB7 5 lab \xC2\xB7 duraklatma)";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct MatchLoopTabState {
    lab::LabStatus status{true, std::string(kMatchLoopReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MatchLoopLabPauseModule {
    static constexpr LabPlace place{64, "Match Loop, 120Hz Scheduler, 5 Labs & Pause (64)", "Maç Döngüsü, 120Hz Zamanlayıcı, 5 Lab & Duraklatma (64)"};
    using Director = jov::MatchLoopLabPauseDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kMatchLoopLabPauseGroup, &jov::JovProjectWorkspace::match_loop_lab_pause);
    MatchLoopTabState tab;
    /// Builds the page (editor/lab_tabs/match_loop_lab_pause_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MatchLoopLabPauseDirector> {
    using type = labs::MatchLoopLabPauseModule;
};

}  // namespace quor::editor
