// The choreography and micro-pose lab (sub-tab 10): the studio's one choreography played in the 3D scene. Preset
// buttons launch the five built-in choreographies; the catalogue column lists the web game's choreography
// definitions; the timeline column plays, scrubs and retimes the loaded sequence and adds phases; the phase
// inspector edits the selected phase and pushes the choreography to the web game, opens it in the web game's
// choreography editor or saves it as a file next to the workspace. It reports on the studio's shared status line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "editor/labs/choreo_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class ChoreographyPlayer;
struct ChoreoPhase;
struct ChoreoSequence;
struct ChoreoSamplePose;
struct ChoreographyWorkspaceSnapshot;
struct JovChoreoCatalog;
struct JovChoreoCatalogEntry;
}  // namespace quor::jov

namespace quor::editor {

struct FootballFeatures;
struct FootballStage;
struct RendererLink;
struct StudioDocument;

/// Capacity of the search field's buffer, its terminating zero included.
inline constexpr std::size_t kChoreoSearchBytes = 64;
/// The most phases a sequence gets from the "+" button.
inline constexpr std::size_t kChoreoMaxPhases = 12;

/// One preset button: its label and the built-in choreography it launches.
struct ChoreoPreset {
    lab::LabText label;
    std::string_view id;
};
std::span<const ChoreoPreset> choreo_presets();

// --- every frame ------------------------------------------------------------------------------------------------

/// The frame's start: an empty sequence is replaced by the built-in free-kick one (time, playing and the other
/// player values stay; nothing is posed), then the selected phase is held to the sequence's phases.
void prepare_choreo_frame(jov::ChoreographyPlayer& player, ChoreoLabTabState& tab);

// --- catalogue ----------------------------------------------------------------------------------------------------

/// Whether the list shows the entry: its kind passes the filter ("scene" exactly for 1, "anim" exactly for 2) and
/// the search (ASCII letters without case) is in its id.
bool choreo_entry_shown(const jov::JovChoreoCatalogEntry& entry, const ChoreoLabTabState& tab);
/// The entry's dim line: "  3 phases · 2.95s" with " · 12 bone" when it has bone keys.
std::string choreo_entry_line(const jov::JovChoreoCatalogEntry& entry, Language lang);
/// Scan: the catalogue reloaded from the game's sources (the built-in entries when they hold none);
/// "✓ Scanned choreography catalog: n (time)".
lab::LabStatus scan_choreo_catalog(jov::JovChoreoCatalog& catalog, const std::filesystem::path& game_root,
                                   Language lang);
/// "Edit" and "Open in ChoreoEdit": the open command queued with {"choreoId": id}, the editor route shown;
/// "✓ Opened ChoreoEdit: route (time)".
lab::LabStatus open_choreo_editor(std::string_view id, const lab::LabLiveLink& link, Language lang);

/// A preset button or a catalogue row: the choreography launched in the scene and the first phase selected. With the
/// tab's stage target the stadium load away from a venue goes through the unsaved-changes guard (false, nothing
/// launched, when it holds the load back) and the pose is one undo step.
bool launch_choreo_from_tab(const FootballStage& stage, const RendererLink* renderer, std::string_view id,
                            ChoreoLabTabState& tab, lab::LabStageTarget* target = nullptr);
/// A preset button's report: "✓ Playing 3D choreography: id (time)", telling of the choreography of launch `launch`
/// (the studio's line ends when it does).
lab::LabStatus choreo_playing_status(std::string_view id, std::uint64_t launch, Language lang);

// --- timeline -----------------------------------------------------------------------------------------------------

/// The strip's height in pixels.
inline constexpr float kChoreoTimelineHeight = 86.0f;
/// The strip's width for the canvas's width: that width less 6, at least 1.
float choreo_timeline_width(float available);
/// The length the timeline spans: the sequence's total, at least 0.05 s.
float choreo_timeline_length(const jov::ChoreoSequence& seq);
/// The scrub position of a pointer over the strip, 0..1.
float choreo_scrub_fraction(float mouse_x, float origin_x, float width);
/// The height of the retime curve for a multiplier: 0.2 at the bottom `base`, 2.0 at `height` above it.
float choreo_retime_y(float multiplier, float base, float height);
/// The strip at `origin`, `width` wide: background, one bar per phase that has time (the selected one outlined,
/// names where they fit), the 1.0 reference line, the retime curve (flat at 1 while retime is off) and the play
/// head.
void draw_choreo_timeline(DrawSink& sink, Vec2 origin, float width, const jov::ChoreographyPlayer& player,
                          int selected_phase);
/// "Phase: name (2/4) · Clip: Kick · Retime: 1.00x · Ball: Foot (R)".
std::string choreo_info_line(const jov::ChoreoSamplePose& pose, const jov::ChoreoSequence& seq, Language lang);
/// A phase button's label "2:name###ChPh1" in at most 63 bytes: a long name is cut (never inside a UTF-8
/// character) and the id suffix is always whole.
std::string choreo_phase_button_label(std::size_t index, std::string_view name);

/// "▶ Play 3D": the stadium unless a football venue is loaded, the match simulation and the live view off, then
/// play (a finished choreography starts again). With a stage target, a stadium load over unsaved work goes to its
/// unsaved-changes guard instead and nothing plays (false); without one the stadium loads at once. A choreography
/// not cast on the scene shown (another scene arrived since its launch) is cast on it.
bool play_choreo_3d(const FootballStage& stage, const RendererLink* renderer, lab::LabStageTarget* target = nullptr);
/// "⏹ Reset": time 0, not playing, the cast's actor (and ball) posed there when there is one (cast on the scene
/// shown when it is not cast).
void reset_choreo(FootballFeatures& features, StudioDocument& document);
/// Scrub: the time moved to the fraction, the cast's actor posed when there is one (cast as for reset); the playing
/// flag stays.
void scrub_choreo(FootballFeatures& features, StudioDocument& document, float fraction);
/// "+": a new phase "phase_<n>" appended and selected; false (nothing added) when the sequence has 12 phases.
bool add_choreo_phase(jov::ChoreoSequence& seq, ChoreoLabTabState& tab);

// --- phase inspector ----------------------------------------------------------------------------------------------

/// The clip combo's items.
std::span<const std::string_view> choreo_clip_items();
/// The item the clip combo shows: "Run" 1, "Kick" 2, any other clip 0 ("Idle").
std::size_t choreo_clip_item(std::string_view anim);

/// The command a push sends.
inline constexpr std::string_view kChoreoPreviewCommand = "apply_choreo_preview";
/// Its payload: the snapshot's id, type, ball mode, speed, side and flags (phase count and length travel only in the
/// workspace file).
std::string choreo_preview_payload(const jov::ChoreographyWorkspaceSnapshot& snap);
/// Push: the snapshot copied from the player, the workspace saved, the command queued and the page script run
/// while the game shows, whatever the save did; "✓ Synced choreography to QuorJOV: id (rev n · time)" or
/// "✗ Failed to persist workspace". `revision` reads the workspace revision after the save.
lab::LabStatus push_choreo_live(const jov::ChoreographyPlayer& player, jov::ChoreographyWorkspaceSnapshot& snap,
                                const lab::LabLiveLink& link, const std::function<std::uint32_t()>& revision,
                                Language lang);
/// Save: the sequence as a QUORCHOREO1 document (and a line break) in `folder`, under its id as a safe file name;
/// "✓ Saved QUORCHOREO1: file (time)" or "✗ " and the writer's error.
lab::LabStatus save_choreo_json(const jov::ChoreoSequence& seq, const std::filesystem::path& folder, Language lang);

}  // namespace quor::editor
