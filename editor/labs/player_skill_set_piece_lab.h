// The skill profile and set-piece takers lab as a module: its place in the bar, the director it tunes, its tab state
// and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/tactics/player_skill_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct SkillSetPieceTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct PlayerSkillSetPieceModule {
    static constexpr LabPlace place{39, "25-Stat Skill & Set-Piece Takers", "25-Stat Beceri & Duran Top Vurucuları"};
    using Director = jov::PlayerSkillSetPieceDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kPlayerSkillSetPieceGroup, &jov::JovProjectWorkspace::player_skill_set_piece);
    SkillSetPieceTabState tab;
    /// Builds the page (editor/lab_tabs/player_skill_set_piece_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::PlayerSkillSetPieceDirector> {
    using type = labs::PlayerSkillSetPieceModule;
};

}  // namespace quor::editor
