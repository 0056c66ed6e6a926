// The studio's one central state: the scene and its play copy, the engine services, the gameplay
// modules, the football directors, the selection, the history, the log, the camera bookmarks and the
// profiler rings, with the operations that act on them. Headless: no window, device or UI toolkit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/assets/pbr_textures.h"
#include "engine/assets/spline.h"
#include "engine/assets/terrain.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/sfx.h"
#include "engine/audio/stadium_sounds.h"
#include "engine/core/input_map.h"
#include "engine/core/math.h"
#include "engine/gameplay/achievements.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/dialogue.h"
#include "engine/gameplay/enemy_waves.h"
#include "engine/gameplay/feedback.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/inventory.h"
#include "engine/gameplay/loot_table.h"
#include "engine/gameplay/navigation.h"
#include "engine/gameplay/net_snapshot.h"
#include "engine/gameplay/net_sync_peer.h"
#include "engine/render/particles.h"
#include "engine/gameplay/player_economy.h"
#include "engine/gameplay/quests.h"
#include "engine/gameplay/save_slots.h"
#include "engine/gameplay/time_trial.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/physics/physics_simulation.h"
#include "engine/render/camera.h"
#include "engine/scene/documents.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_audit.h"
#include "engine/scene/spatial_hash.h"
#include "engine/session/gameplay_frame.h"
#include "engine/world/mission_tracker.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "engine/world/wanted_system.h"
#include "engine/world/world_streamer.h"
#include "editor/football_directors.h"
#include "editor/plugin_commands.h"
#include "jov/lab/choreo_catalog.h"
#include "jov/lab/club_catalog.h"
#include "jov/lab/lab_match.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/lab/zavoni_catalog.h"
#include "jov/live/live_game_server.h"
#include "jov/live/live_scene.h"
#include "jov/live/live_sim_launcher.h"
#include "jov/live/live_texts.h"
#include "jov/live/live_udp.h"
#include "jov/match/broadcast_analytics.h"
#include "jov/match/broadcast_camera.h"
#include "jov/match/broadcast_stinger.h"
#include "jov/match/camera_sequencer.h"
#include "jov/match/commentary_feed.h"
#include "jov/match/penalty_shootout.h"
#include "jov/match/replay_recorder.h"
#include "jov/match/tactics_simulator.h"
#include "jov/motion/choreography_player.h"
#include "jov/workspace/jov_workspace.h"

namespace quor {

class IRenderDevice;
struct RenderSettings;

/// One motion-trail point, kept oldest first.
struct TrailPoint {
    DVec3 position;
    float age = 0.0f;
    float lifetime = 0.6f;
    float width = 4.0f;
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
};

}  // namespace quor

namespace quor::editor {

/// The renderer as the studio's operations use it, without the platform layer: the device (mesh
/// invalidation), its settings (flashes, blur, post switches, shader clock) and its particle system.
/// Every pointer may be null; the program fills all three from its one renderer.
struct RendererLink {
    IRenderDevice* device = nullptr;
    RenderSettings* settings = nullptr;
    ParticleSystem* particles = nullptr;
};

/// One step of the dynamic weather schedule.
struct WeatherStep {
    WeatherKind weather = WeatherKind::ClearDay;
    float time_of_day = 14.5f;
    float sun_intensity = 2.7f;
    float fog_density = 0.001f;
    float hold_sec = 18.0f;
    float blend_sec = 7.0f;
};

/// The four steps the studio starts with: clear day, golden sunset, neon rain, harbor fog.
std::vector<WeatherStep> default_weather_schedule();
/// Toast name of a weather kind; "Clear Day" outside 1..3.
std::string_view weather_step_name(WeatherKind kind);

/// The studio folder: $HOME/Documents/QuorGameStudio, the temporary folder standing in for an unset
/// HOME. Creates nothing.
std::filesystem::path default_projects_dir();
/// The studio folder under `home` (the temporary folder when null or empty). Creates nothing.
std::filesystem::path studio_folder_under(const char* home);

/// Gizmo drag state of the viewport.
struct GizmoDragState {
    std::uint8_t active_handle = 0;
    std::uint8_t hover_handle = 0;
    bool dragging = false;
    Vec3 pivot{};
    Vec3 start_point{};
    float start_t = 0.0f;
    float size = 4.0f;
    DVec3 start_position;
    Quat start_rotation{};
    Vec3 start_scale{1.0f, 1.0f, 1.0f};
    struct Member {
        std::uint64_t id = 0;
        DVec3 start_position;
    };
    std::vector<Member> group;
    float angle_deg = 0.0f;
};

/// Box selection of the viewport: armed by a left press on empty space, moved after 6 px, resolved on release.
struct BoxSelectState {
    bool active = false;
    bool moved = false;
    Vec2 start{};
    Vec2 end{};
};

/// Overlay switches and titles of the broadcast HUD.
struct BroadcastHudState {
    bool show_scoreboard = true;
    bool show_vehicle = true;
    bool show_radar = true;
    bool show_lower_third = false;
    std::string home_code = "IST";
    std::string away_code = "ANK";
    std::string lower_third_text = "JOV 2027 STADIUM";
    Vec3 accent_color{0.22f, 0.78f, 0.98f};
};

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
    /// A saved editor camera pose.
    struct CameraBookmark {
        std::string label;
        DVec3 target{0.0, 0.0, 0.0};
        float distance = 22.0f;
        float yaw = 0.5f;
        float pitch = 0.35f;
    };
    /// A running ease between two poses.
    struct CameraFlight {
        bool active = false;
        float t = 0.0f;
        CameraBookmark from;
        CameraBookmark to;
    };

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
    /// Turns one play frame's gameplay events into the studio's feedback: effects, sounds, texts,
    /// toasts, quests, inventory, credits, combo, time trial, waves and decals.
    void apply_play_feedback(const GameplayEvents& events, float frame_time, float game_step,
                             const GameplayInput& input, const RendererLink* renderer = nullptr);
    /// One frame's headless steps, from the frame-time clamp to the audio phase.
    EditorFrameReport run_frame(const EditorFrameInput& input, const RendererLink* renderer = nullptr);

    // ================================================================================================
    // Scene and engine objects
    Scene scene;
    std::optional<Scene> play_snapshot;
    AssetRegistry assets;
    WorldStreamer world_streamer;
    PhysicsSimulation physics;
    WantedSystem wanted;
    MissionTracker missions;
    AudioEngine audio;
    ViewportCamera camera;
    NavGrid2D nav_grid;
    GameplayScheduler scheduler;
    InputMap input_map;
    SpatialHashGrid spatial_grid;

    // Modes and view flags
    std::uint8_t play_state = 0;
    std::uint8_t play_camera_mode = 0;
    std::uint8_t shading_mode = 0;
    std::uint8_t workspace_mode = 0;
    bool photo_mode = false;
    std::uint8_t gizmo_operation = 0;
    std::uint8_t gizmo_space = 0;
    bool reset_dock_layout = false;
    float time_scale = 1.0f;
    float projectile_speed = 34.0f;
    std::uint8_t launcher_mode = 0;
    std::uint8_t level_brush = 0;
    bool show_debug_gizmos = true;
    bool show_tactical_overlay = true;
    bool show_player_numbers = true;
    bool show_pitch_heatmap = false;
    bool show_projectile_arc = true;
    bool show_commentary = true;
    bool show_xg_shot_map = false;
    bool show_passing_network = false;
    bool dynamic_weather = false;
    bool shader_hot_reload = true;
    bool turkish = true;
    bool show_shortcuts = false;
    bool snap_enabled = true;
    float snap_translate = 1.0f;
    float snap_rotate_deg = 15.0f;
    float fps = 60.0f;
    std::uint8_t current_template = 0;
    bool step_one_frame = false;

    // Viewport, hierarchy and palette interaction
    GizmoDragState gizmo_drag;
    BoxSelectState box_select;  // viewport panel: box selection
    std::uint32_t cage_rebounds = 0;  // viewport panel: cage rebounds of the demo match, for the scoreboard
    std::optional<std::uint64_t> rename_entity;
    std::string rename_buffer;
    bool rename_focus_pending = false;
    std::uint8_t hierarchy_filter = 0;
    bool palette_open = false;
    bool palette_focus_request = false;
    std::string palette_query;
    std::optional<std::uint64_t> camera_view_entity;
    std::uint32_t hud_selected_widget = 0;
    bool show_component_types = false;
    bool hud_snap = true;
    PbrTexParams pbr_tex_params;
    std::string pbr_texture_set_name = "asphalt_road";
    TerrainParams terrain_params;
    struct TerrainBrush {
        TerrainBrushMode mode = TerrainBrushMode::Off;
        float radius = 18.0f;
        float strength = 0.65f;
    } terrain_brush;
    std::vector<std::string> pbr_texture_ids;

    // Selection
    std::optional<std::uint64_t> selected_entity;
    std::vector<std::uint64_t> multi_selection;
    std::string clipboard;
    std::vector<PrefabAsset> prefabs;

    // Gameplay modules
    BlueprintGraph blueprint;
    std::vector<BlueprintCommand> blueprint_commands;
    SplinePath3D road_spline;
    NetSnapshotPacker net_packer;
    NetSyncPeer net_peer;
    DialogueRunner dialogue;
    FloatingTextSystem floating_texts;
    AchievementTracker achievements;
    InventoryStore inventory;
    QuestLog quests;
    HealthShieldPool player_health;
    bool show_quest_tracker = true;
    ComboTracker combo;
    TimeTrialTracker time_trial;
    DecalBuffer decals;
    WaveDirector waves;
    PlayerEconomy economy;
    LootTable loot_table;
    std::uint32_t loot_seed = 0x04202027u;
    std::vector<SaveSlotSummary> save_slots;
    std::string save_slot_name = "slot1";
    bool match_demo_enabled = false;
    std::uint32_t demo_shots_seen = 0;
    double match_clock = 0.0;
    struct MatchScore {
        std::uint8_t home = 2;
        std::uint8_t away = 1;
    } match_score;
    float celebration_time_left = 0.0f;
    std::uint64_t anim_events_fired = 0;
    std::string gamepad_name;
    static constexpr std::size_t trail_capacity = 56;
    std::vector<TrailPoint> trail_points;
    bool motion_trails = true;
    bool ambience_enabled = false;
    float ambience_intensity = 0.35f;
    std::uint8_t music_theme = 0;
    std::vector<WeatherStep> weather_schedule;
    std::size_t weather_step = 0;
    float weather_timer = 0.0f;
    double last_live_frame_time = -1e9;
    std::optional<Scene> diff_snapshot;
    std::optional<SceneAuditReport> scene_audit;
    SfxParams sfx_params;
    std::vector<float> sfx_preview_samples;
    std::vector<float> sfx_waveform;
    BroadcastHudState broadcast_hud;

    // Football block: the announcer and the rule-model directors, each default constructed (a lab
    // director applies its first preset) and named after its type
    AudioCueDirector audio_cue_director;
    quor::jov::AiV3TacticalDecisionAuditDirector ai_v3_tactical_decision_audit_director;
    quor::jov::CameraGeometryEmblemLifeDirector camera_geometry_emblem_life_director;
    quor::jov::CharacterMotionMorphDirector character_motion_morph_director;
    quor::jov::CoachCoverageExplainDirector coach_coverage_explain_director;
    quor::jov::CrowdCharNetGlobeDirector crowd_char_net_globe_director;
    quor::jov::DevtoolsDiagAnimEditorDirector devtools_diag_anim_editor_director;
    quor::jov::GoalNetPhysicsAtmosphereDirector goal_net_physics_atmosphere_director;
    quor::jov::GraphicsAnimTacticalAudioDirector graphics_anim_tactical_audio_director;
    quor::jov::LockstepNetcodeSimulator lockstep_netcode_simulator;
    quor::jov::MatchAudioControlPaletteDirector match_audio_control_palette_director;
    quor::jov::MatchBroadcastOffsideTurfDirector match_broadcast_offside_turf_director;
    quor::jov::MatchLabsDiagnosticsDirector match_labs_diagnostics_director;
    quor::jov::MatchManagerDisciplineDirector match_manager_discipline_director;
    quor::jov::MatchRealismReplayHapticsDirector match_realism_replay_haptics_director;
    quor::jov::MindManagerTacticalAdapterDirector mind_manager_tactical_adapter_director;
    quor::jov::MoraleTutorialClockDirector morale_tutorial_clock_director;
    quor::jov::OnlineTacticalPauseDirector online_tactical_pause_director;
    quor::jov::PadTraceRealismAuthorityDirector pad_trace_realism_authority_director;
    quor::jov::PlayerMotorBallPerfDirector player_motor_ball_perf_director;
    quor::jov::PlayerPlayStyleAdapterDirector player_play_style_adapter_director;
    quor::jov::PlayerSkillSetPieceDirector player_skill_set_piece_director;
    quor::jov::SetPieceKickProbeDirector set_piece_kick_probe_director;
    quor::jov::SkeletalAnimTuningDirector skeletal_anim_tuning_director;
    quor::jov::SoundStadiumMudPetDirector sound_stadium_mud_pet_director;
    quor::StadiumArchitectDirector stadium_architect_director;
    quor::jov::StreetMatchSurfaceDirector street_match_surface_director;
    quor::jov::TacticalPlanV3Director tactical_plan_v3_director;
    quor::jov::TrainingTeamAiFlReplayDirector training_team_ai_fl_replay_director;
    quor::jov::WasmFfiGpfTelemetryDirector wasm_ffi_gpf_telemetry_director;
    // Lab directors of the club, career, match-flow and online labs, staged by the arena builder.
    quor::jov::CareerDevSimStaffDirector career_dev_sim_staff_director;
    quor::jov::CareerOpsStaffTicketSessionDirector career_ops_staff_ticket_session_director;
    quor::jov::CareerTacticsFlTrainingDirector career_tactics_fl_training_director;
    quor::jov::ChoreoZavoniMenuApiDirector choreo_zavoni_menu_api_director;
    quor::jov::ContractHairLaunchPenaltyDirector contract_hair_launch_penalty_director;
    quor::jov::CupReplayBridgeChoreoDirector cup_replay_bridge_choreo_director;
    quor::jov::FacilityDecorLineupGuardDirector facility_decor_lineup_guard_director;
    quor::jov::FacilityMindBusinessFocusDirector facility_mind_business_focus_director;
    quor::jov::FigureHubBuilderFacilitiesDirector figure_hub_builder_facilities_director;
    quor::jov::GamepadFriendlySettlementDirector gamepad_friendly_settlement_director;
    quor::jov::LiveMatchRuntimeDirector live_match_runtime_director;
    quor::jov::MasterHostOrchestratorDirector master_host_orchestrator_director;
    quor::jov::MatchLoopLabPauseDirector match_loop_lab_pause_director;
    quor::jov::MatchResultHandoffGenAuthDirector match_result_handoff_gen_auth_director;
    quor::jov::MilestonesTacticsBootProbeDirector milestones_tactics_boot_probe_director;
    quor::jov::ModelViewerSavePhoneDirector model_viewer_save_phone_director;
    quor::jov::PhoneSquadsSettingsLockerDirector phone_squads_settings_locker_director;
    quor::jov::RouteMenuPadDialogueDirector route_menu_pad_dialogue_director;
    quor::jov::TrophiesFinancesFriendlyMediaDirector trophies_finances_friendly_media_director;
    quor::jov::WorkforceContractsProcgenDirector workforce_contracts_procgen_director;
    quor::jov::ZuzadereViviStorageOnlineSessionDirector zuzadere_vivi_storage_online_session_director;

    // Demo match, set pieces, replay and camera track
    jov::JovTacticsSimulator tactics_sim;
    jov::JovPenaltyShootout shootout;
    jov::JovCommentaryFeed commentary{48};
    jov::JovMatchEventLog match_events{256};
    jov::SequencerPlayer sequencer;
    jov::ReplayRecorder replay{900, 60.0f};
    bool replay_ball_cam = true;

    // Broadcast presentation: the camera director, the stinger director and the analytics engine
    jov::BroadcastCameraDirector broadcast_camera_director;
    jov::BroadcastStingerDirector broadcast_stinger_director;
    jov::BroadcastAnalyticsEngine broadcast_analytics_engine;

    // Catalogues (loaded at the end of construction) and the last lab match
    jov::V3MechanismCatalog v3_mechanism_catalog;
    jov::V3FlagOverridesSnapshot v3_flag_overrides_snapshot;
    jov::JovClubCatalog jov_club_catalog;
    jov::JovZavoniCatalog jov_zavoni_catalog;
    jov::ZavoniBankCounts animation_bank_summary;
    jov::JovChoreoCatalog jov_choreo_catalog;
    std::optional<jov::ModularLabMatchReport> lab_match_report;

    // Plugins: the manager with the built-in plugins and their saved state, and what plugin commands
    // ask of the studio
    StudioPlugins plugins;

    // Arena builder operations (editor/arena_operations.cpp): the football workspace's groups as the
    // studio edits them, the two cloth goal nets, the choreography player and the stadium sound preview
    jov::JovProjectWorkspace jov_workspace;
    std::uint32_t workspace_revision = 0;
    ClothNetSolver home_goal_net;
    ClothNetSolver away_goal_net;
    jov::ChoreographyPlayer choreo_player;
    std::vector<float> stadium_sfx_preview;
    bool broadcast_camera_live_follow = false;  ///< the broadcast camera drives the viewport every frame
    /// Sets the renderer's secondary articulation from the toggle while the rig plugin is enabled.
    void sync_articulation_to_renderer(const RendererLink* renderer);
    /// Saves the workspace groups as the football workspace file; false (with a toast) when it failed.
    bool sync_push_jov_workspace();
    /// Rebuilds the 32-panel ball in the selected style and puts it on the scene's balls.
    void apply_match_ball_style_3d(const RendererLink* renderer);
    /// Synthesises one stadium sound through the PA reverb, keeps its preview and plays it.
    void play_stadium_sfx_pa(StadiumSfxKind kind);
    /// Rebuilds the stadium crowd from the crowd tifo group; returns the crowd members placed.
    std::size_t apply_crowd_tifo_3d(const RendererLink* renderer);
    /// Replaces the scene with the club facility campus built from the facility group.
    void load_club_facility_campus_3d(const RendererLink* renderer);
    /// Builds the stadium architect's upgrades into the football stadium.
    StadiumSceneUpgradeResult apply_stadium_architect_3d(const RendererLink* renderer);
    /// Dresses the scene's players in the kits of the competition and kit group; returns the count.
    std::size_t apply_studio_kits_3d(const RendererLink* renderer);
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

    // Live match link: the loopback receiver and sender, the outside simulator process, the web game
    // server, and the pose and referee state last applied to the scene (editor clock stamps)
    jov::JovLiveGameServer live_server;
    jov::JovUdpReceiver udp_receiver;
    jov::JovUdpSender udp_sender;
    jov::JovRealMatchProcess real_match;
    jov::JovPoseApplyStats live_pose_stats;
    double live_pose_time = -10.0;
    std::optional<jov::JovMatchState> live_match_state;
    double live_match_state_time = -10.0;

    // Export, project and scene file fields
    std::string game_name = "QuorCity";
    std::string bundle_id = "com.marlowind.quorcity";
    std::filesystem::path export_dir;
    std::string shader_dir;
    std::filesystem::path project_root;
    std::filesystem::path last_project_root;
    std::filesystem::path scene_path;
    bool scene_dirty = false;
    bool live_view = false;
    std::string live_route = "index.html#menu";
    std::string requested_tool_tab;
    std::string new_project_name = "MyQuorGame";
    std::string new_project_bundle_id = "com.marlowind.myquorgame";
    std::string new_project_folder;
    int new_project_template = 0;
    std::string new_scene_name = "Level_02";
    bool new_scene_clean = true;
    bool quit_requested = false;

    // History, camera, log and profiler
    std::deque<std::string> undo_stack;
    std::deque<std::string> redo_stack;
    std::array<CameraBookmark, 5> bookmarks{};
    CameraFlight camera_flight;
    std::array<float, 120> profiler_frame_ms{};
    std::array<float, 120> profiler_physics_ms{};
    float physics_step_ms = 0.0f;
    double editor_clock = 0.0;
    std::uint64_t profiler_head = 0;
    std::string toast_text;
    float toast_time_left = 0.0f;
    std::deque<std::string> log_lines;

    // Frame-loop values kept between frames
    float shader_reload_accum = 0.0f;

private:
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
    std::uint64_t finish_spawn(std::uint64_t id, bool select_whole, bool debug_gizmos, std::string toast_text);
};

/// Applies the newest pose and referee state the live receiver holds to the scene (the state's events
/// join `match_events`); each is taken off the scene again 0.5 s of editor time after its last frame.
void apply_live_match_companions(EditorState& state);

}  // namespace quor::editor
