// The graphics leaf, animation tuning, tactical adapter and announcer lab tab: upscale ratio, joint offset and window
// feather, the press trigger mask, the announcer priority and the VAR goal-chain cancel, the director's four
// summaries, the preview staged in the stadium, the workspace group "gfxAnimTacticalAudio" and the
// "apply_gfx_anim_tactical_audio" command. Column layout of the lab kit.
#pragma once

#include <cstddef>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/graphics_anim_tactical_audio_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class GraphicsAnimTacticalAudioDirector;
struct GfxAnimTacticalAudioConfig;
struct GfxAnimTacticalAudioResults;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct GraphicsAnimTacticalAudioLab {
    jov::GraphicsAnimTacticalAudioDirector& director;
    jov::GfxAnimTacticalAudioConfig& record;    ///< the group's settings: the director's config
    jov::GfxAnimTacticalAudioResults& results;  ///< the group's results, computed from that config
};

/// The payload of "apply_gfx_anim_tactical_audio" from the group: its settings and its results, as it writes them.
std::string gata_payload(const jov::GfxAnimTacticalAudioConfig& record, const jov::GfxAnimTacticalAudioResults& results);
/// The result line and the dim lines of the two columns.
std::string gata_summary(const jov::GraphicsAnimTacticalAudioDirector& director);
std::string gata_left_line(const jov::GraphicsAnimTacticalAudioDirector& director);
std::string gata_right_line(const jov::GraphicsAnimTacticalAudioDirector& director);

/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps gata_steps(const GraphicsAnimTacticalAudioLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the graphics and animation section and the tactical and announcer section, each with its sliders and its line
/// (the second with the VAR cancel check box).
lab::LabPage gata_page(const GraphicsAnimTacticalAudioLab& lab, GraphicsAnimTacticalAudioTabState& tab, const lab::LabLiveLink& link, const lab::LabStageTarget& target,
                     Language lang);

}  // namespace quor::editor
