// The character motion lab as a module: its place in the bar, the director it tunes, its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/motion/character_motion_director.h"
#include "jov/motion/character_motion_fields.h"
#include "jov/motion/character_motion_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct CharacterMotionTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CharacterMotionModule {
    static constexpr LabPlace place{35, "Morph 122, Anim FSM & GK IK", "Morph 122, Anim FSM & GK IK"};
    using Director = jov::CharacterMotionMorphDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::record_group(jov::kCharacterMotionMorphGroup,
        &jov::JovProjectWorkspace::character_motion_morph,
        &jov::take_character_motion_record, &jov::capture_character_motion_record);
    CharacterMotionTabState tab;
    /// Builds the page (editor/lab_tabs/character_motion_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::CharacterMotionMorphDirector> {
    using type = labs::CharacterMotionModule;
};

}  // namespace quor::editor
