// The tactics board lab as a module: its place in the bar, the board's selection and drag, the squad it stands on
// and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/lab/lab_squads.h"

namespace quor::editor {

/// The board's own values for the life of the process (never saved).
struct TacticsBoardTabState {
    int selected = 9;  ///< the tenth starter
    int dragged = -1;  ///< none
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct TacticsBoardModule {
    static constexpr LabPlace place{7, "Tactics Board (2D)", "Taktik Tahtası (2B)"};
    TacticsBoardTabState tab;
    /// The studio holds no home squad of its own yet: the board's squad is the home sample club's.
    jov::ClubSquad home_squad = jov::ClubSquad::castelmar_5star();
    /// Builds the page (editor/lab_tabs/tactics_board_tab.cpp) over the line-up, the tactics and the demo match.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
