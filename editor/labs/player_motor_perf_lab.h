// The player motor, ball carry and frame probe lab as a module: its place in the bar, the director it tunes, its tab
// state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_physics/player_motor_director.h"
#include "jov/rules/match_physics/player_motor_perf_fields.h"
#include "jov/rules/match_physics/player_motor_perf_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct PlayerMotorTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct PlayerMotorPerfModule {
    static constexpr LabPlace place{45, "PlayerMotor V1, BallCarry & 120 FPS (45)", "Oyuncu Motoru V1, Top Taşıma & 120 FPS (45)"};
    using Director = jov::PlayerMotorBallPerfDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::record_group(jov::kPlayerMotorPerfGroup, &jov::JovProjectWorkspace::player_motor_perf,
                          &jov::take_player_motor_perf_record, &jov::capture_player_motor_perf_record);
    PlayerMotorTabState tab;
    /// Builds the page (editor/lab_tabs/player_motor_perf_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::PlayerMotorBallPerfDirector> {
    using type = labs::PlayerMotorPerfModule;
};

}  // namespace quor::editor
