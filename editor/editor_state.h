// The studio's one state: a composition of parts with their own headers (the document, the engine services, the
// gameplay modules, the football features, the plugins, the project session and each panel's view state), and
// the operations that act across them. Headless: no window, device or UI toolkit. Include a part's own header
// where only that part is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_folders.h"
#include "editor/services/studio_gameplay.h"
#include "editor/services/studio_plugins.h"
#include "editor/services/studio_services.h"
#include "editor/session/project_session.h"
#include "editor/texts/ui_texts.h"
#include "editor/views/dock_view.h"
#include "editor/views/hierarchy_view.h"
#include "editor/views/palette_view.h"
#include "editor/views/project_modals_view.h"
#include "editor/views/viewport_view.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/core/gameplay_input.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/session/gameplay_frame.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "engine/world/team_kit.h"

namespace quor {
struct PitchSurfaceParams;
struct CrowdTifoSpec;
}

namespace quor::editor {

struct EditorFrameSteps;
struct PlayFeedbackSteps;

/// The pitch surface settings of a stadium environment group and the graphics profile's grass feel: the group's
/// six pitch and sky texts as they are, 256 texels a side, seed 2027.
PitchSurfaceParams to_pitch_surface_params(const jov::StadiumEnvironmentSnapshot& env, float grass_feel);

/// Copies the stadium architect's build state and budget into its workspace group (the target route stays) and
/// its seats and live mascots into the club economy group; returns the live mascot count.
int sync_snapshot_from_architect(const StadiumArchitectDirector& director, jov::StadiumArchitectWorkspaceSnapshot& arch,
                                 jov::ClubEconomyWorkspaceSnapshot& economy);

/// The home or the away kit of the competition and kit group: its colour texts (a text that is not a "#" and six
/// hexadecimal digits gives the side's fallback colour), the number colour that reads on the shirt, the pattern
/// index held to the known patterns, strength 0.95 and 256 texels.
TeamKitDesign studio_kit_design(const jov::CompetitionKitWorkspaceSnapshot& group, bool away);

/// The competition id of a format: "studio-league", "studio-cup" or "studio-nations".
std::string_view studio_competition_id(jov::CompetitionFormat format);

/// The clubs of a league or knockout cup of `team_count` teams: the catalogue's clubs in order (an empty id
/// becomes "club-" and the position, an empty name the id, strength s rates 58 + 7·s up to 93 and 0 rates 62),
/// then the default clubs from the position reached. A club whose id is already in the list is passed over, and
/// further default clubs are drawn until the count is met, so the list always holds unique, named teams.
std::vector<jov::CompetitionTeam> studio_competition_teams(const jov::JovClubCatalog& catalog, int team_count);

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
    FootballFeatures features;
    StudioPlugins plugins;
    ProjectSession session;
    // Each panel's own view state.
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
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;

    // --- log, toast, profiler ----------------------------------------------------------------------
    void log(std::string text);
    void toast(std::string text);
    void push_profiler_sample(float frame_ms, float physics_ms);

    // --- history -----------------------------------------------------------------------------------
    void push_undo();
    void undo();
    void redo();
    void mark_scene_dirty();

    // --- play mode ---------------------------------------------------------------------------------
    void enter_play();
    void pause_play();
    void stop_play();
    void request_play_step_frame();
    ViewportCamera active_render_camera() const;

    // --- selection, bookmarks, flights, view presets -----------------------------------------------
    void select_single(std::optional<std::uint64_t> id);
    void toggle_multi_select(std::uint64_t id);
    bool is_entity_selected(std::uint64_t id) const;
    void save_camera_bookmark(unsigned slot);
    void fly_to_bookmark(unsigned slot);
    void step_camera_transition(float dt);
    void reset_template_bookmarks(ProjectTemplate tpl);
    void set_camera_view_preset(int preset);

    // --- preferences -------------------------------------------------------------------------------
    /// Writes "studio_prefs.json" in the studio folder; false when it could not be written.
    bool save_studio_prefs(const RenderSettings* renderer = nullptr) const;
    /// Reads it; false when missing or when a value of the wrong type stops the read.
    bool load_studio_prefs(RenderSettings* renderer = nullptr);

    // --- templates ---------------------------------------------------------------------------------
    void load_template(ProjectTemplate tpl, const RendererLink* renderer = nullptr);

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
    /// Stages a penalty, free kick or corner on the stadium (only template 2) and announces it.
    void launch_jov_set_piece(jov::JovSetPieceKind kind, bool home);
    /// One step of the built-in demo match while it is enabled on a football template.
    void step_jov_match_demo(float dt, const RendererLink* renderer = nullptr);

    // --- frame feeds -------------------------------------------------------------------------------
    /// Adds a chain hit to the combo and its bonus to the mission score; returns the bonus.
    std::uint32_t bump_combo(std::uint32_t base, std::string label);
    /// Appends a trail point: a jump above 18 m clears the trail, closer than min_spacing is dropped.
    void append_trail_point(const DVec3& position, float min_spacing, float lifetime, float width, Vec3 color);
    /// One frame's headless steps, from the frame-time clamp to the audio phase.
    EditorFrameReport run_frame(const EditorFrameInput& input, const RendererLink* renderer = nullptr);


    // --- arena builder (editor/arena_operations.cpp) --------------------------------------------------
    /// Sets the renderer's secondary articulation from the toggle while the rig plugin is enabled.
    void sync_articulation_to_renderer(const RendererLink* renderer);
    /// Builds the football workspace document from the studio (raising the revision), saves it atomically,
    /// tells the shown live game and toasts; false when the save failed.
    bool sync_push_jov_workspace();
    /// Loads the football workspace file into the studio: every group, the labs' directors, the home squad,
    /// the revision and the studio views. False, with nothing changed, when there is no loadable file: a
    /// missing one is reported unless `quiet`, a refused one always (its reason also stays in
    /// `features.workspace_pull_problem`).
    bool sync_pull_jov_workspace(const RendererLink* renderer, bool quiet);
    /// Rebuilds the 32-panel ball in the selected style and puts it on the scene's balls.
    void apply_match_ball_style_3d(const RendererLink* renderer);
    /// Synthesises one stadium sound through the PA reverb, keeps its preview and plays it.
    void play_stadium_sfx_pa(StadiumSfxKind kind);
    /// Carries the studio audio profile into the audio engine (mute at master 0.001 or less; master, effects,
    /// ambience and music buses), the announcer cue director (language, ducking) and the audio mix group.
    void apply_studio_audio_to_engine();
    /// Rebuilds the stadium crowd from the crowd tifo group on the football stadium (loaded first unless it is the
    /// scene, the cage included), the 3D view shown, the group's banner code sanitised; returns the crowd members
    /// placed. The crowd batch is replaced, never stacked.
    std::size_t apply_crowd_tifo_3d(const RendererLink* renderer);
    /// Fills the stadium crowd to the club economy's home attendance: the fill of a simulated home 2-1 win, held
    /// to 0.35..1, becomes the crowd tifo group's density, then `apply_crowd_tifo_3d`; returns the figures placed.
    std::size_t apply_club_economy_attendance_3d(const RendererLink* renderer);
    /// Scales one player to the character group's height and build: the player it last scaled while that one is
    /// still a player, else the tenth home player, else the first one. False, with nothing changed, without one.
    bool apply_character_appearance_3d();
    /// Makes the two squads the lab's sides: club codes and caption on the HUD, a football venue loaded unless
    /// one shows, the tagged players renamed and dressed in the kits, the lab referee restarted, and a toast.
    void apply_jov_club_matchup(const jov::ClubSquad& home, const jov::ClubSquad& away, const RendererLink* renderer);
    /// Replaces the scene with the club facility campus built from the facility group; the club manager is the
    /// only selection.
    void load_club_facility_campus_3d(const RendererLink* renderer);
    /// Focuses the facility group on the room (its floor cut away, roof off; the campus scene follows when it is
    /// loaded) and starts the camera's flight to it. False, with nothing changed, for an unknown room id.
    bool fly_to_facility_room_3d(std::string_view room_id);
    /// Builds the stadium architect's upgrades into the football stadium.
    StadiumSceneUpgradeResult apply_stadium_architect_3d(const RendererLink* renderer);
    /// Carries the broadcast analytics into the viewport: team xG and the match MVP (kept when there is none) into
    /// the broadcast group, then the lower-third switch and banner, the scoreboard (goals held to 0..99) and the
    /// 3D shot-map switch from it.
    void apply_broadcast_hud_to_viewport();
    /// Dresses the scene's players in the kits of the competition and kit group (textures uploaded only with a
    /// renderer) and gives the two lab squads the kits' shirt colours; returns the players dressed.
    std::size_t apply_studio_kits_3d(const RendererLink* renderer);
    /// Rebuilds the studio competition from the competition and kit group: its format, its team count
    /// (normalised and written back), label and seed, with the catalogue's clubs (or the eight default nations).
    /// False when the competition director refused it; the previous competition then stays.
    bool rebuild_competition_from_workspace();
    /// The play as the broadcast camera sees it: the venue's pitch size (the cage's, or a street context's) and,
    /// on a football venue, the demo match's ball and the player on it.
    jov::BroadcastCameraSnapshot build_broadcast_camera_snapshot() const;
    /// Moves the viewport camera to the broadcast camera director's shot (at once when `snap`).
    void apply_broadcast_camera_rig_3d(bool snap);
    /// Carries the stadium environment group into the scene (sky, sun, pitch, lines, floodlights, nets),
    /// the ball physics and the broadcast texts; with `bake` and a renderer also bakes the turf textures.
    void apply_stadium_environment_3d(const RendererLink* renderer, bool bake);
    /// Builds both goal nets afresh from the stadium environment group and the current template.
    void rebuild_goal_nets(const RendererLink* renderer);
    /// Shoots a ball into the away (true) or home net; true when the net took the impact.
    bool trigger_goal_net_impact(bool away, Vec3 point, Vec3 velocity, const RendererLink* renderer);
    /// Loads and starts a choreography on the scene's actor; always true.
    bool launch_choreography_3d(std::string_view id, const RendererLink* renderer);
    /// Frame steps: the nets on a football venue (meshes rewritten only while they move), a playing
    /// choreography, and the broadcast camera while it follows live in the edit view of a football venue.
    void step_goal_nets(float dt, const RendererLink* renderer);
    void step_choreography_3d(float dt);
    void step_broadcast_camera_director_3d(float dt);

private:
    friend struct EditorFrameSteps;
    friend struct PlayFeedbackSteps;
    void play_frame(float frame_time, float game_step, const GameplayInput& input, const RendererLink* renderer);
    void edit_frame(float frame_time, float game_step, const RendererLink* renderer);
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

/// The crowd request of the crowd tifo group: the banner code sanitised, unknown pattern and wave ids as the first
/// ones, the occupancy held to 0.35..1, colours that are not "#RRGGBB" as a very light grey, the fixed layout seed.
CrowdTifoSpec snapshot_to_tifo_spec(const jov::CrowdTifoSnapshot& tifo);

/// The lower-third banner of the broadcast group: "<headline>  |  xG <home> - <away>  |  MVP: <name> (<rating>)",
/// cut back to at most 127 bytes, never inside a UTF-8 character.
std::string broadcast_hud_banner(const jov::BroadcastAnalyticsWorkspaceSnapshot& broadcast);

/// The rig's eight tuning values as the broadcast camera takes them.
jov::BroadcastCameraTuning broadcast_camera_tuning(const jov::CameraRigWorkspaceSnapshot& rig);

/// Applies the newest pose and referee state the live receiver holds to the scene (the state's events
/// join `match_events`); each is taken off the scene again 0.5 s of editor time after its last frame.
void apply_live_match_companions(EditorState& state);

}  // namespace quor::editor
