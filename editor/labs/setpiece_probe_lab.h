// The set-piece and kick probe lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"

namespace quor::editor::labs {

struct SetpieceProbeModule {
    static constexpr LabPlace place{31, "Set-Piece & Kick Probe", "Duran Top & Vuruş Probu"};
    using Director = jov::SetPieceKickProbeDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Before staging: its preset "free-kick".
    void prepare_staging() { director.apply_preset("free-kick"); }
    /// Draws the page (editor/lab_tabs/setpiece_probe_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
