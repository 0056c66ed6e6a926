// The set-piece and kick probe lab tab: the ballistic flight of a dead-ball kick over the 9.15 m wall with its
// spin, the 13-frame support-sole probe of the kick clip, the arc and wall staged in the stadium (and following the
// sliders live there), its workspace group and the "apply_setpiece_probe" command. Its page is built as data
// (editor/lab_tabs/lab_page.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/set_piece_probe_lab.h"

namespace quor::jov {
class SetPieceKickProbeDirector;
struct SetPieceArcSolution;
struct KickProbeSupportWindow;
struct SetPieceProbeRecord;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct SetPieceProbeLab {
    jov::SetPieceKickProbeDirector& director;
    jov::SetPieceProbeRecord& record;  ///< its workspace group record
};

/// Highest contact frame the tab takes; a typed value is held to 0..this.
inline constexpr std::int32_t kMaxSetPieceContactFrame = 100000;

/// The preset buttons' labels, in the order of the director's preset names (`jov::kSetPiecePresetNames`).
std::span<const lab::LabText> setpiece_probe_preset_labels();

/// Copies the director's kick and the band of its arc into the group record (jov::capture_set_piece_probe_record),
/// then the contact frame; the hold is cleared.
void copy_setpiece_probe(const SetPieceProbeLab& lab, std::int32_t contact_frame);
/// The payload of "apply_setpiece_probe" from the group record: its nine rows, as the group writes them.
std::string setpiece_probe_payload(const jov::SetPieceProbeRecord& record);

/// The summary line: distance, band, height at the wall, clears or blocked, the bend and the verdict; green when
/// the ball is on target, else amber.
lab::StatusLine setpiece_probe_summary(const jov::SetPieceArcSolution& arc, Language lang);
/// "Goal Plane: Y=… · Z=… · Flight: …".
std::string setpiece_goal_plane_line(const jov::SetPieceArcSolution& arc, Language lang);
/// "Peak Height: … · Native Mode: … · Wall Band: …" for the director's kind.
std::string setpiece_peak_line(const jov::SetPieceArcSolution& arc, const jov::SetPieceKickProbeDirector& director,
                               Language lang);
/// The last probe's result line: green "VERIFIED …" or red "FAILED …".
lab::StatusLine setpiece_probe_result_line(const jov::KickProbeSupportWindow& probe);

/// Preset button `row`: the director takes the preset, the group follows, the arc and wall are staged again when
/// a football venue is loaded (nothing is loaded), the id is reported.
void press_setpiece_preset(const SetPieceProbeLab& lab, SetPieceProbeTabState& tab, lab::LabStageTarget& target,
                           std::size_t row, Language lang);
/// A slider moved: the copy, and the arc and wall staged again when a venue is loaded.
void change_setpiece_config(const SetPieceProbeLab& lab, const SetPieceProbeTabState& tab,
                            lab::LabStageTarget& target);
/// The contact frame field changed to `value`: held to 0..kMaxSetPieceContactFrame (no copy).
void set_setpiece_contact_frame(SetPieceProbeTabState& tab, std::int32_t value);
/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps setpiece_probe_steps(const SetPieceProbeLab& lab, const SetPieceProbeTabState& tab);
/// Verify button: the support-sole probe at the tab's contact frame and foot, the copy, the probe's report.
void verify_setpiece_support(const SetPieceProbeLab& lab, SetPieceProbeTabState& tab, Language lang);

/// The page: the presets, the ballistics section (the eight sliders of jov::kSetPieceBallisticFields), the probe section (the arc's lines, the contact
/// frame, the foot, the verify button and its result), then the stage, sync and open actions.
lab::LabPage setpiece_probe_page(const SetPieceProbeLab& lab, SetPieceProbeTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
