// The choreography, Zavoni library, menu and career API lab as a module: its place in the bar, the director it tunes,
// its tab state and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the status line shows until the first action.
inline constexpr std::string_view kChoreoMenuApiReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 68. Alt Sekme \xE2\x98\x85 (Wave 113 \xC2\xB7 Build #720 \xC2\xB7 95/95 WASM "
    "\xE2\x98\x85 \xC2\xB7 304 CTest \xC2\xB7 4.494L Port!)";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct ChoreoMenuApiTabState {
    lab::LabStatus status{true, std::string(kChoreoMenuApiReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct ChoreoZavoniMenuApiModule {
    static constexpr LabPlace place{68, "Choreo Editor, Zavoni Rig Lab, Main Menu & Career API (68 ★)", "Koreografi Editörü, Zavoni Rig Labı, Ana Menü & Kariyer API (68 ★)"};
    using Director = jov::ChoreoZavoniMenuApiDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kChoreoZavoniMenuApiGroup, &jov::JovProjectWorkspace::choreo_zavoni_menu_api);
    ChoreoMenuApiTabState tab;
    /// Builds the page (editor/lab_tabs/choreo_zavoni_menu_api_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::ChoreoZavoniMenuApiDirector> {
    using type = labs::ChoreoZavoniMenuApiModule;
};

}  // namespace quor::editor
