// The ball, drills and venues tab: the nine match-ball styles with a preview of the chosen ball, the street venue
// and goal sizer, the fifteen training drills run by hand with their head-up line, the drill props staged in the 3D
// scene, the drill launched in the web game, and the ball, drill and venue choice pushed to it ("apply_ball_style").
// It edits the ball-training group directly and reports on the studio's status line.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/draw_kit/draw_sink.h"
#include "editor/labs/ball_training_lab.h"
#include "editor/labs/lab_kit.h"
#include "jov/rules/match_ai/training_drills.h"

namespace quor {
struct BallStyleSpec;
}

namespace quor::jov {
struct BallTrainingWorkspaceSnapshot;
}

namespace quor::editor {

/// The parts the tab acts on.
struct BallTrainingLab {
    jov::BallTrainingWorkspaceSnapshot& group;
    const std::uint32_t& workspace_revision;
    /// Rebuilds the scene's match ball in the selected style (and its drag and bounce).
    std::function<void()> apply_ball_style;
};

/// One drill category button: the id it stands for and its label.
struct BallTrainingChoice {
    std::string_view id;
    lab::LabText label;
};
std::span<const BallTrainingChoice> drill_category_choices();

// --- ball ------------------------------------------------------------------------------------------------------

/// A style's label in the studio language.
std::string_view ball_style_label(const BallStyleSpec& style, Language lang);
/// Style button: the selection, the 3D ball rebuilt, the status ("✓ Updated 32-panel 3D match ball: <label>
/// (HH:MM:SS)"). Returns the status text.
std::string press_ball_style(const BallTrainingLab& lab, std::string_view id, lab::LabStatus& status, Language lang);
/// "Apply to 3D Arena": the stadium unless a football venue is loaded, the 3D view shown, the ball rebuilt; the
/// status names the style id. Returns the status text (also toasted).
std::string apply_ball_to_arena(const BallTrainingLab& lab, lab::LabStageTarget& target, lab::LabStatus& status,
                                Language lang);
/// The two info lines beside the preview: roughness and seam inset, then drag, bounce and mass.
std::vector<std::string> ball_style_info_lines(const BallStyleSpec& style);

/// The preview's size on the window (the space reserved after it).
inline constexpr float kBallPreviewWidth = 74.0f;
inline constexpr float kBallPreviewHeight = 70.0f;
/// The ball preview with its corner at `corner`: the ball in the style's hexagon colour, its seam outline and six
/// pentagon panels, each with one corner straight up.
void draw_ball_preview(DrawSink& sink, Vec2 corner, const BallStyleSpec& style);

// --- venue -----------------------------------------------------------------------------------------------------

/// The side-size slider's text for a value: the value twice joined by "v" ("3v3").
std::string side_size_text(int side_size);
/// The venue profile line: court, goal, box and surface.
std::string street_venue_line(const jov::BallTrainingWorkspaceSnapshot& group, Language lang);

// --- drills ----------------------------------------------------------------------------------------------------

/// The drills a category filter lists, in table order ("all" lists the fifteen).
std::vector<const jov::TrainingScenarioSpec*> listed_drills(std::string_view category);
/// A drill picked from the list: the selection and the session reset to it.
void choose_drill(jov::BallTrainingWorkspaceSnapshot& group, BallTrainingTabState& tab, std::string_view id);
/// Before every draw: a session on another drill than the selected one is reset to it.
void follow_selected_drill(const jov::BallTrainingWorkspaceSnapshot& group, BallTrainingTabState& tab);
/// "+ Attempt / Shot": dribbling opens an attempt when none was made yet and passes a gate; the goalkeeper, long-shot
/// and ground-shot drills see a fresh shot on target; the others open an attempt.
void press_drill_attempt(const jov::BallTrainingWorkspaceSnapshot& group, BallTrainingTabState& tab);
/// "+ Success!": credits the session with its last qualifying shot, then plays the goal horn whether it counted
/// or not. Returns whether it counted.
bool press_drill_success(BallTrainingTabState& tab, const std::function<void()>& goal_horn);
/// The head-up line: "<main label>: <score>  |  <detail>".
std::string drill_hud_line(const jov::TrainingDrillSession& session, Language lang);
/// "Stage Drill in 3D Scene": the stage step, the ball rebuilt, the drill's props placed. Returns the status text
/// (also toasted).
std::string stage_drill(const BallTrainingLab& lab, lab::LabStageTarget& target, lab::LabStatus& status, Language lang);

// --- web game --------------------------------------------------------------------------------------------------

/// The payload of "launch_training_scenario" and "apply_ball_style".
std::string ball_training_payload(const jov::BallTrainingWorkspaceSnapshot& group);
/// "Launch Drill": save (its result unused), queue "launch_training_scenario", open the drill's route. Returns the
/// status text (also toasted).
std::string launch_drill(const BallTrainingLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                         Language lang);
/// Sync: the ball rebuilt, save, queue "apply_ball_style" whatever the save did, the page call while the game
/// shows. Returns the status text (also toasted); the status is ok only when the save succeeded.
std::string sync_ball_training(const BallTrainingLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                               Language lang);

}  // namespace quor::editor
