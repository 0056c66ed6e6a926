// The camera geometry, club emblem and training-session lab tab: the camera mode with the ball's wing position and
// the street field scale, the emblem's shape and symbol, the shot, development award and session the director
// evaluates from them, the preview staged in the stadium, the workspace group "cameraEmblemLife" and the
// "apply_camera_emblem_life" command. Its page is the column frame of the page kit.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/camera_emblem_life_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (its config and what it shows).
struct CameraEmblemLab {
    jov::CameraGeometryEmblemLifeDirector& director;
    jov::CameraEmblemLifeGroupRecord& record;
};

/// The preset buttons' ids, in their order.
std::span<const std::string_view> camera_emblem_presets();

/// The payload of "apply_camera_emblem_life": the group record's thirteen values as the group writes them.
std::string camera_emblem_payload(const jov::CameraEmblemLifeGroupRecord& record);
/// The result line: mode, field of view, eye, radar clearance, crest, the stat's step and the monthly cap.
std::string camera_emblem_summary(const jov::CameraGeometryEmblemLifeDirector& director);
/// The left column's dim line: the shot's target, distance and tracking scale.
std::string camera_emblem_target_line(const jov::CameraGeometryEmblemLifeDirector& director);
/// The right column's lines: the development figures, and the tracker receipts with the mood (dim).
std::string camera_emblem_development_line(const jov::CameraGeometryEmblemLifeDirector& director);
std::string camera_emblem_receipts_line(const jov::CameraGeometryEmblemLifeDirector& director);

/// Controls: a camera mode, shape or symbol picked (the group record follows: lab::copy_config).
void pick_camera_mode(const CameraEmblemLab& lab, std::string_view mode);
void pick_emblem_shape(const CameraEmblemLab& lab, std::string_view shape);
void pick_emblem_symbol(const CameraEmblemLab& lab, std::string_view symbol);

/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps camera_emblem_steps(const CameraEmblemLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the camera section (the mode combo, the wing and
/// scale sliders, the target line) and the emblem section (shape and symbol combos, the development and receipt lines).
lab::LabPage camera_emblem_page(const CameraEmblemLab& lab, CameraEmblemTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
