// The facility decor, line-up and name guard lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct FacilityDecorTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct FacilityDecorModule {
    static constexpr LabPlace place{47, "4-Floor Levels, 13 Desk Items & Name Guard", "4-Kat Kotu, 13 Masa Dekoru & İsim Kalkanı"};
    using Director = jov::FacilityDecorLineupGuardDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The group holds the active accessory and surface (an unknown id shows as the catalogue's first) among
    /// the shown values; the pull takes them back as the config's ids.
    static constexpr auto group = lab::config_group(
        jov::kFacilityDecorLineupGroup, &jov::JovProjectWorkspace::facility_decor_lineup,
        lab::shown_back("accessoryId", &jov::FacilityDecorShown::accessory_id,
                       &jov::FacilityDecorLineupConfig::accessory_id),
        lab::shown_back("surfaceId", &jov::FacilityDecorShown::surface_id,
                       &jov::FacilityDecorLineupConfig::surface_id));
    FacilityDecorTabState tab;
    /// Builds the page (editor/lab_tabs/facility_decor_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::FacilityDecorLineupGuardDirector> {
    using type = labs::FacilityDecorModule;
};

}  // namespace quor::editor
