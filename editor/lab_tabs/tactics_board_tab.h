// The tactics board tab: the squad line-up's eleven starters as markers on a 2D pitch that the user drags into a
// custom shape, eight formation presets, the selected starter's rating and role, four team tactics values, and
// the three actions: the shape into the demo match, the tactics to the web game ("apply_tactics_plan"), reset.
// It reports on the studio's status line. The pitch draws through the drawing kit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/tactics_board_lab.h"

namespace quor::jov {
struct SquadLineupSnapshot;
struct SquadStarterSlotSnapshot;
struct TacticsV3Snapshot;
struct ClubSquad;
struct JovTacticsSimulator;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct TacticsBoardLab {
    jov::SquadLineupSnapshot& lineup;
    jov::TacticsV3Snapshot& tactics;
    const jov::ClubSquad& home_squad;
    jov::JovTacticsSimulator& simulator;
    const std::uint32_t& workspace_revision;
};

// --- the board ------------------------------------------------------------------------------------------------

inline constexpr float kBoardWidth = 386.0f;
inline constexpr float kBoardHeight = 232.0f;
/// A click picks the nearest marker closer than this (squared pixels).
inline constexpr float kPickRadiusSquared = 484.0f;

/// Where a starter's marker sits on a board whose top-left corner is `origin`.
Vec2 board_marker_point(Vec2 origin, const jov::SquadStarterSlotSnapshot& starter);
/// The starter whose marker is nearest to `mouse` within the pick radius, the earlier one on a tie; none when
/// no marker is that close.
std::optional<int> pick_board_starter(const jov::SquadLineupSnapshot& lineup, Vec2 origin, Vec2 mouse);
/// One frame of the pointer over the board: a click on the board picks a starter (selected and dragged); while
/// the button is held the dragged starter follows the mouse, held inside the pitch (x 0.04..0.96, y 0.06..0.94),
/// even off the board; letting go ends the drag.
void board_pointer(const TacticsBoardLab& lab, TacticsBoardTabState& tab, Vec2 origin, Vec2 mouse, bool hovered,
                   bool clicked, bool down);

/// The marker colour of a role.
Rgba8 board_role_colour(std::string_view role);
/// The pitch: grass stripes, lines, penalty and goal areas, the two labels.
void draw_tactics_board_pitch(DrawSink& sink, Vec2 origin, Language lang);
/// Every starter's marker in the role colour with its shirt number, the selected one larger and outlined white.
void draw_tactics_board_markers(DrawSink& sink, Vec2 origin, const jov::SquadLineupSnapshot& lineup, int selected);

/// The tactical role a starter plays where it stands ("goalkeeper", "wide-defender", ... "striker").
std::string_view tactics_board_v3_role(const jov::SquadStarterSlotSnapshot& starter);

// --- actions ---------------------------------------------------------------------------------------------------

/// The eight formation ids, in button order.
std::span<const std::string_view> tactics_board_formations();
/// Before every draw: a line-up of ten starters or fewer is rebuilt from the home squad in the tactics'
/// formation, then the selection is held to the starters.
void guard_tactics_board_lineup(const TacticsBoardLab& lab, TacticsBoardTabState& tab);
/// Formation button: the formation of the tactics and of the line-up, the starters onto its anchors.
void press_tactics_board_formation(const TacticsBoardLab& lab, std::string_view formation, lab::LabStatus& status,
                                   Language lang);
/// The demo match's tempo and pressing from the tactics values.
float tactics_board_sim_tempo(int build_up_tempo);
float tactics_board_sim_pressing(int pressing_intensity);
/// Apply button: the starters' places as the home side's custom shape, tempo and pressing into the demo match,
/// the stadium unless a football venue is loaded, the 3D view shown. Returns the status text (also toasted).
std::string apply_tactics_board_shape(const TacticsBoardLab& lab, lab::LabStageTarget& target,
                                      lab::LabStatus& status, Language lang);
/// The payload of "apply_tactics_plan".
std::string tactics_board_payload(const TacticsBoardLab& lab);
/// The fixed page script of the push: the values travel through the command and the workspace only.
inline constexpr std::string_view kTacticsPlanScript =
    "window.QuorJOV && window.QuorJOV.studioControl && window.QuorJOV.studioControl.execute('apply_tactics_plan', {});";
/// Push button: save, queue "apply_tactics_plan" whatever the save did, the page script while the game shows.
bool push_tactics_board(const TacticsBoardLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                        Language lang);
/// Reset button: the demo match's home side back to its table formation, the line-up rebuilt from the squad.
void reset_tactics_board(const TacticsBoardLab& lab, lab::LabStatus& status, Language lang);

}  // namespace quor::editor
