// The fields of the New Project and New Scene modals.
#pragma once

#include <string>

namespace quor::editor {

struct ProjectModalsView {
    std::string new_project_name = "MyQuorGame";
    std::string new_project_bundle_id = "com.marlowind.myquorgame";
    std::string new_project_folder;
    int new_project_template = 0;
    std::string new_scene_name = "Level_02";
    bool new_scene_clean = true;
};

}  // namespace quor::editor
