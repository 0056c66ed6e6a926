// The route, menu, gamepad and staff dialogue lab as a module: its place in the bar, the director it tunes and its
// page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct RouteMenuPadTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct RouteMenuPadDialogueModule {
    static constexpr LabPlace place{62, "SPA Route, 3-Sec Menu, Gamepad Swap & Staff FSM (62)", "SPA Rota, 3-Bölüm Menü, Gamepad Swap & Personel FSM (62)"};
    using Director = jov::RouteMenuPadDialogueDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The life-mode view the group holds is the one the route resolves; the pull takes it back as the route's
    /// view. The soundtrack widget and the swap count are results, not settings.
    static constexpr auto group = lab::config_group(
        jov::kRouteMenuPadDialogueGroup, &jov::JovProjectWorkspace::route_menu_pad_dialogue,
        lab::shown_back("zuzadereViviView", &jov::RouteMenuPadDialogueShown::football_life_view,
                       &jov::RouteMenuPadDialogueConfig::route, &jov::RouteConfig::football_life_view));
    RouteMenuPadTabState tab;
    /// Builds the page (editor/lab_tabs/route_menu_pad_dialogue_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::RouteMenuPadDialogueDirector> {
    using type = labs::RouteMenuPadDialogueModule;
};

}  // namespace quor::editor
