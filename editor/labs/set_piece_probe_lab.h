// The set-piece and kick probe lab as a module: its place in the bar, the director it tunes, its tab state and its
// page.
#pragma once

#include <cstdint>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/match_ai/set_piece_probe_fields.h"
#include "jov/rules/match_ai/set_piece_probe_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line, the contact frame and the
/// supporting foot of the probe.
struct SetPieceProbeTabState {
    lab::LabStatus status;
    std::int32_t contact_frame = 24;  ///< frame of the kick clip where the foot meets the ball
    bool mirrored = false;            ///< the right foot supports
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct SetPieceProbeModule {
    static constexpr LabPlace place{31, "Set-Piece & Kick Probe", "Duran Top & Vuruş Probu"};
    using Director = jov::SetPieceKickProbeDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::record_group(
        jov::kSetPieceProbeGroup, &jov::JovProjectWorkspace::set_piece_probe,
        &jov::take_set_piece_probe_record, &jov::capture_set_piece_probe_record);
    SetPieceProbeTabState tab;
    /// Before staging: its preset "free-kick".
    void prepare_staging() { director.apply_preset("free-kick"); }
    /// Builds the page (editor/lab_tabs/set_piece_probe_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::SetPieceKickProbeDirector> {
    using type = labs::SetPieceProbeModule;
};

}  // namespace quor::editor
