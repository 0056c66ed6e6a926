// The studio's one state: a composition of parts with their own headers (the document, the engine services, the
// gameplay modules, the football features, the labs, the plugins, the project session and each panel's view state),
// and the operations that act across them. Headless: no window, device or UI toolkit. Light: it reaches no rule-model
// director or football feature (the labs, the football features and the shared directors are held behind pointers); a
// file includes the part, the labs (editor/labs/registered_labs.h), the football features
// (editor/features/football_features.h) or the shared directors (editor/features/shared_directors.h) it reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/services/studio_gameplay.h"
#include "editor/services/studio_plugins.h"
#include "editor/services/studio_services.h"
#include "editor/session/project_session.h"
#include "editor/studio_labs.h"
#include "editor/texts/ui_texts.h"
#include "editor/views/panel_views.h"
#include "engine/core/gameplay_input.h"

namespace quor {
enum class ProjectTemplate : std::uint8_t;
struct GameplayEvents;
struct GameplayFrame;
struct MeshRef;
struct RenderSettings;
}  // namespace quor

namespace quor::jov {
enum class JovSetPieceKind : std::uint8_t;
}

namespace quor::editor {

struct FootballFeatures;
struct EditorFrameSteps;
struct PlayFeedbackSteps;
struct FootballStage;
struct RendererLink;
class LabSet;

/// What the platform hands one frame: the time since the previous frame (unclamped), the input of
/// the play-mode frame and the UI's frame-rate estimate (0 when it has none).
struct EditorFrameInput {
    float raw_frame_time = 1.0f / 60.0f;
    GameplayInput input;
    float ui_frame_rate = 0.0f;
};

/// What one headless frame decided, for the platform steps that follow it.
struct EditorFrameReport {
    float frame_time = 0.0f;   ///< after the clamp to 0.001..0.05
    float measured_frame_time = 0.0f;  ///< the frame's own time (at least 0.001); what the profiler shows
    float game_step = 0.0f;    ///< simulation step of the frame
    std::uint8_t mode = 0;     ///< 1 play-mode frame, 2 edit branch, 3 replay playback
    bool shader_check_due = false;  ///< the platform should check the shader folder now
};

class EditorState {
public:
    // ================================================================================================
    // The parts
    StudioServices services;
    StudioDocument document;
    StudioGameplay gameplay;
    /// The football features, built with the state and held behind a pointer so that this header needs only their
    /// declaration: a file that reads them includes editor/features/football_features.h.
    std::unique_ptr<FootballFeatures> features_storage;
    FootballFeatures& features;
    /// The labs of the game manager, each module with its director (editor/labs/registered_labs.h); never null.
    StudioLabs labs;
    StudioPlugins plugins;
    ProjectSession session;
    // Each panel's own view state (their headers through editor/views/panel_views.h).
    ViewportView viewport;
    HierarchyView hierarchy;
    PaletteView palette;
    DockView dock;
    ProjectModalsView modals;
    /// The interface language: Turkish (the default) or English.
    Language language = Language::Turkish;

    /// Builds every member, starts audio (a missing device leaves it not ready), loads template 0
    /// without a renderer and logs the ready line. Reads no preferences.
    EditorState();
    /// The same with the first scene chosen: that template, or none (an empty scene with no history, for a caller
    /// that loads the scene it shows itself and would otherwise build one only to replace it).
    explicit EditorState(std::optional<ProjectTemplate> first_template);
    ~EditorState();
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;

    // --- log, toast, profiler ----------------------------------------------------------------------
    void log(std::string text);
    void toast(std::string text);
    void push_profiler_sample(float frame_ms, float physics_ms);

    // --- history -----------------------------------------------------------------------------------
    // Every change to the scene passes the document's door (`change_scene` and the gestures of
    // editor/document/studio_document.h); the state gives it what stands beside the scene.
    /// One step back (forward): the scene with its template and what the change moved beside it (file, game,
    /// match-up caption, view, selection), the scene unsaved; false when there was none.
    bool step_history(bool forward);
    void undo();
    void redo();

    // --- play mode ---------------------------------------------------------------------------------
    void enter_play();
    void pause_play();
    void stop_play();
    void request_play_step_frame();
    ViewportCamera active_render_camera() const;

    // --- selection, bookmarks, flights, view presets -----------------------------------------------
    void select_single(std::optional<std::uint64_t> id);
    /// The user's selection over a scene that changed under it (a quick load, a pull, the edit scene back at stop):
    /// the ids the scene still holds stay selected, in their order; a primary id gone gives its place to the first
    /// left.
    void keep_selection_in_scene();
    void toggle_multi_select(std::uint64_t id);
    bool is_entity_selected(std::uint64_t id) const;
    void save_camera_bookmark(unsigned slot);
    void fly_to_bookmark(unsigned slot);
    void step_camera_transition(float dt);
    void reset_template_bookmarks(ProjectTemplate tpl);
    void set_camera_view_preset(int preset);

    // --- preferences -------------------------------------------------------------------------------
    /// Writes "studio_prefs.json" in the studio folder; false, with the writer's reason in *error (when not null),
    /// when it could not be written.
    bool save_studio_prefs(const RenderSettings* renderer = nullptr, std::string* error = nullptr) const;
    /// Reads it; false when missing or when a value of the wrong type stops the read.
    bool load_studio_prefs(RenderSettings* renderer = nullptr);

    // --- templates ---------------------------------------------------------------------------------
    void load_template(ProjectTemplate tpl, const RendererLink* renderer = nullptr);
    /// load_template as one undo step back to the edit scene before it (play stopped first); the scene is then
    /// unsaved.
    void load_template_as_undo_step(ProjectTemplate tpl, const RendererLink* renderer = nullptr);
    /// A scene of its own takes the old one's place (every template load, scene file opened, new project and new
    /// scene passes here): play stopped, the scene in, what belonged to the old scene reset (the history and the
    /// unsaved mark, the venue's match, what editor/operations/forget_old_scene.h lists, the interactions under way)
    /// and `tpl` taken up as the scene's template, with its match.
    void begin_scene(Scene scene, ProjectTemplate tpl);
    /// The one way a scene arrives on its template (`document.current_template`), shared by `begin_scene`, a quick
    /// load, an undo or redo whose step brings back another template and the football project opened over the venue
    /// shown (`scene_kept`): what the old scene ran and showed forgotten (editor/operations/forget_old_scene.h, which
    /// nothing else reaches), the venue's match from kick-off (none off a pitch, the live view closed there), and no
    /// interaction under way on the old scene left going.
    void arrive_at_venue(bool scene_kept = false);
    /// The toast naming the template loaded, in both languages.
    void toast_template_loaded(ProjectTemplate tpl);

    // --- scene editing -----------------------------------------------------------------------------
    void duplicate_selected_entities();
    void copy_selected_entities();
    void paste_clipboard_entities();
    void select_all_entities();
    void delete_selected_entities();
    void focus_selected_entity();

    // --- quick spawns ------------------------------------------------------------------------------
    std::uint64_t spawn_quick_ramp();
    std::uint64_t spawn_quick_light();
    std::uint64_t spawn_spot_light();
    std::uint64_t spawn_empty_entity(std::optional<std::uint64_t> parent = std::nullopt);
    std::uint64_t spawn_primitive_entity(std::string name, const MeshRef& mesh,
                                         std::optional<std::uint64_t> parent = std::nullopt);
    std::uint64_t spawn_scene_camera();
    void align_camera_entity_to_viewport(std::uint64_t id);
    std::uint64_t spawn_particle_emitter(ParticlePresetKind preset);
    std::uint64_t spawn_quick_police();
    std::uint64_t spawn_quick_cube();
    std::uint64_t spawn_quick_trigger(TriggerVolumeKind kind);
    std::uint64_t spawn_destructible_wall();
    std::uint64_t spawn_prop_mesh(const std::string& mesh_id, bool with_light);
    std::uint64_t spawn_quick_pickup(const std::string& item_id);
    std::uint64_t spawn_ai_guard(bool hostile);
    std::uint64_t spawn_physics_pendulum();
    std::uint64_t spawn_hinge_gate();
    std::uint64_t spawn_audio_beacon();
    std::uint64_t fire_camera_projectile(const RendererLink* renderer = nullptr);
    // --- save slots -------------------------------------------------------------------------------
    /// Lists the slots of the default saves folder, newest first.
    void refresh_save_slots();
    /// Writes the game in progress (scene, progress, camera) to the named slot; false with a toast.
    bool quick_save_slot(std::string_view slot_name);
    /// Restores the named slot; false with a toast and nothing changed when it is missing or unreadable.
    bool quick_load_slot(std::string_view slot_name);
    /// Removes the named slot's file and lists the slots again either way; true, with a toast naming the slot as
    /// given, when a file was removed.
    bool delete_save_slot(std::string_view slot_name);
    /// Five lit gates around the player (the camera's target without one), timed over 2 laps from now.
    void spawn_time_trial_course();
    // --- play-mode keys ---------------------------------------------------------------------------
    /// Next launcher mode with a click and a toast naming it.
    void cycle_launcher_mode();
    /// Lets go of a held body, else grabs the dynamic body in the camera's line of sight (40 m).
    void toggle_gravity_grab();
    /// Throws the held body along the camera's view, tilted up, at 38 m/s; false when nothing is held.
    bool throw_grabbed_body();
    /// Pushes the bodies within 28 m of the player (the camera's target without one); bodies pushed.
    std::uint64_t fire_shockwave(const RendererLink* renderer = nullptr);
    std::uint64_t stamp_level_brush(const DVec3& point);

    // --- scatter and road --------------------------------------------------------------------------
    void scatter_gpu_instances(std::size_t count, float radius, const std::string& mesh_id);
    void clear_scattered_instances();
    std::uint64_t spawn_spline_road(bool neon, const RendererLink* renderer = nullptr);

    // --- gameplay hooks ----------------------------------------------------------------------------
    void start_template_quest();
    void notify_quest_event(QuestObjectiveKind kind, unsigned amount);
    bool use_inventory_item(const std::string& item_id, const RendererLink* renderer = nullptr);
    void open_active_dialogue();
    void run_loopback_net_sync_test();
    void run_scene_health_audit();
    void trigger_goal_celebration(bool home, const RendererLink* renderer, bool count_goal);
    /// Puts the lower third back as it was before the last goal's banner (`quor::editor::take_down_goal_banner`);
    /// every scene change calls it, so that a banner stays with the match it belongs to.
    void take_down_goal_banner();
    /// Starts the demo match afresh for a new scene or match-up: the goal banner down and the celebration over,
    /// the clock at 0:00 and the score 0 - 0 from kick-off, no cage rebounds or shots counted, and the club match-up
    /// taken off the broadcast HUD (its codes back to the HUD's own, its lower third to the venue's). Every scene change
    /// calls it.
    void start_scene_match();
    /// Stages a penalty, free kick or corner on the stadium (only template 2) and announces it.
    void launch_jov_set_piece(jov::JovSetPieceKind kind, bool home);
    /// One step of the built-in demo match while it is enabled on a football template.
    void step_jov_match_demo(float dt, const RendererLink* renderer = nullptr);
    /// The demo match over `real_seconds`: steps of at most 0.05 s, at most `kDemoStepsPerFrame` of them, so
    /// that its clock follows real time down to 2.5 frames a second; `features.demo_slowed` tells whether the
    /// frame was longer than that and the match fell behind.
    void step_jov_match_demo_in_real_time(float real_seconds, const RendererLink* renderer = nullptr);
    static constexpr int kDemoStepsPerFrame = 8;

    // --- frame feeds -------------------------------------------------------------------------------
    /// Adds a chain hit to the combo and its bonus to the mission score; returns the bonus.
    std::uint32_t bump_combo(std::uint32_t base, std::string label);
    /// Appends a trail point: a jump above 18 m clears the trail, closer than min_spacing is dropped.
    void append_trail_point(const DVec3& position, float min_spacing, float lifetime, float width, Vec3 color);
    /// One frame's headless steps, from the frame-time clamp to the audio phase.
    EditorFrameReport run_frame(const EditorFrameInput& input, const RendererLink* renderer = nullptr);


private:
    /// What stands beside the scene for the document's steps: the file, the game, the match-up caption, the view.
    BesideScene read_beside() const;
    /// Puts back the parts a step kept.
    void put_beside(const BesideScene& beside);
    friend struct EditorFrameSteps;
    friend struct PlayFeedbackSteps;
    void play_frame(float frame_time, float game_step, const GameplayInput& input, const RendererLink* renderer);
    /// `real_step` is the frame's measured time times the time scale, which the demo match follows.
    void edit_frame(float frame_time, float game_step, float real_step, const RendererLink* renderer);
    void replay_frame(float frame_time);
    GameplayFrame make_frame(float step, float game_step) const;
    void emit_sparks(const RendererLink* renderer, const DVec3& at, float strength);
    void play_sound(SfxPreset preset, float gain);
    void play_sound_3d(SfxPreset preset, const DVec3& at, float gain, float range);
    void step_weather_schedule(float dt);
    void end_celebration_if_done(float dt);
    DVec3 camera_eye_world() const;
    /// Turns one play frame's gameplay events into the studio's feedback: effects, sounds, texts,
    /// toasts, quests, inventory, credits, combo, time trial, waves and decals.
    void apply_play_feedback(const GameplayEvents& events, float frame_time, float game_step,
                             const GameplayInput& input, const RendererLink* renderer);
    std::uint64_t finish_spawn(std::uint64_t id, bool select_whole, bool debug_gizmos, std::string toast_text);
};

/// The parts the football operations act on, with the state's template load and bookmark reset.
FootballStage football_stage(EditorState& state);

/// Applies the newest pose and referee state the live receiver holds to the scene (the state's events
/// join `match_events`); each is taken off the scene again 0.5 s of editor time after its last frame.
void apply_live_match_companions(EditorState& state);

}  // namespace quor::editor
