// The model viewer, save vault and phone lab as a module: its place in the bar, the director it tunes, its tab state
// and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/online/model_save_phone_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct ModelSavePhoneTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct ModelSavePhoneModule {
    static constexpr LabPlace place{44, "24-Model Viewer, Save Vault & Phone", "24-Model Vitrini, Kayıt & Başkan Telefonu"};
    using Director = jov::ModelViewerSavePhoneDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::config_group(
        jov::kModelSavePhoneGroup, &jov::JovProjectWorkspace::model_save_phone);
    ModelSavePhoneTabState tab;
    /// Builds the page (editor/lab_tabs/model_save_phone_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::ModelViewerSavePhoneDirector> {
    using type = labs::ModelSavePhoneModule;
};

}  // namespace quor::editor
