// The animated figure, career hub, squad builder and club facilities lab as a module: its place in the bar, the
// director it tunes, its tab state and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the lab's status line shows until the first action.
inline constexpr std::string_view kFhbfReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 69. Alt Sekme \xE2\x98\x85 (Wave 114 \xC2\xB7 96/96 WASM \xC2\xB7 307/307 CTest "
    "\xC2\xB7 3.927L Port!)";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct FigureHubBuilderFacilitiesTabState {
    lab::LabStatus status{true, std::string(kFhbfReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct FigureHubBuilderFacilitiesModule {
    static constexpr LabPlace place{69, "3D AnimatedFigure, Career Hub, Builder 32 & Facilities (69 ★)", "3B AnimatedFigure, Kariyer Hub, Takım Kurucu 32 & Tesis/Fesih (69 ★)"};
    using Director = jov::FigureHubBuilderFacilitiesDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(
            jov::kFigureHubBuilderFacilitiesGroup, &jov::JovProjectWorkspace::figure_hub_builder_facilities);
    FigureHubBuilderFacilitiesTabState tab;
    /// Builds the page (editor/lab_tabs/figure_hub_builder_facilities_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::FigureHubBuilderFacilitiesDirector> {
    using type = labs::FigureHubBuilderFacilitiesModule;
};

}  // namespace quor::editor
