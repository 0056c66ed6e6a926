// The camera geometry, club emblem and training-session lab as a module: its place in the bar, the director it tunes,
// its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/presentation/camera_emblem_life_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct CameraEmblemTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CameraEmblemLifeModule {
    static constexpr LabPlace place{42, "Camera Geometry, 40x40 Crest & Life RPG", "Kamera Geometrisi, 40×40 Arma & Life RPG"};
    using Director = jov::CameraGeometryEmblemLifeDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kCameraEmblemLifeGroup, &jov::JovProjectWorkspace::camera_emblem_life);
    CameraEmblemTabState tab;
    /// Builds the page (editor/lab_tabs/camera_emblem_life_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::CameraGeometryEmblemLifeDirector> {
    using type = labs::CameraEmblemLifeModule;
};

}  // namespace quor::editor
