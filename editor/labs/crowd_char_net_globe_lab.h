// The crowd atlas, character texture, goal net and globe lab as a module: its place in the bar, the director it tunes,
// its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct CrowdCharNetGlobeTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CrowdCharNetGlobeModule {
    static constexpr LabPlace place{61, "Crowd v2, UV4 Char, 11-Arch Net & 3D Globe (61)", "Seyirci v2, UV4 Karakter, 11-Şase Kale & 3B Küre (61)"};
    using Director = jov::CrowdCharNetGlobeDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The longitude the group holds is the globe's (wrapped into -180..180); the pull takes it back as the
    /// config's longitude.
    static constexpr auto group = lab::config_group(
        jov::kCrowdCharNetGlobeGroup, &jov::JovProjectWorkspace::crowd_char_net_globe,
        lab::shown_back("targetLonDeg", &jov::CrowdCharNetGlobeResults::target_lon_deg,
                       &jov::CrowdCharNetGlobeConfig::target_lon_deg));
    CrowdCharNetGlobeTabState tab;
    /// Builds the page (editor/lab_tabs/crowd_char_net_globe_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::CrowdCharNetGlobeDirector> {
    using type = labs::CrowdCharNetGlobeModule;
};

}  // namespace quor::editor
