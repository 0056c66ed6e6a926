// Which of the project modals are open (the unsaved-changes guard, New Project, New Scene, the hub) and the fields
// of the New Project and New Scene modals.
#pragma once

#include <string>

namespace quor::editor {

struct ProjectModalsView {
    bool show_unsaved_guard = false;
    bool show_new_project_modal = false;
    bool show_new_scene_modal = false;
    bool show_project_hub = false;
    /// Escape was pressed while a modal window lay on top: that modal closes in the next frame as its close button
    /// does (the frame drops a press no modal took).
    bool escape_pending = false;
    std::string new_project_name = "MyQuorGame";
    std::string new_project_bundle_id = "com.marlowind.myquorgame";
    std::string new_project_folder;
    int new_project_template = 0;
    std::string new_scene_name = "Level_02";
    bool new_scene_clean = true;
};

}  // namespace quor::editor
