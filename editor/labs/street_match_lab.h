// The street match and surface physics lab as a module: its place in the bar, the director it tunes, its tab state
// and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct StreetMatchTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct StreetMatchModule {
    static constexpr LabPlace place{34, "Street & Surface Physics", "Halı Saha & Zemin Fiziği"};
    using Director = jov::StreetMatchSurfaceDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::config_group(jov::kStreetMatchGroup, &jov::JovProjectWorkspace::street_match);
    StreetMatchTabState tab;
    /// Builds the page (editor/lab_tabs/street_match_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::StreetMatchSurfaceDirector> {
    using type = labs::StreetMatchModule;
};

}  // namespace quor::editor
