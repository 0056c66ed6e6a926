// The command palette's fixed commands: templates, rendering, studio, audio, input, spawns, gameplay, football,
// project and build. Each row's action is one operation on the studio; where a menu item, a key or a plugin
// command does the same thing, the row calls the same operation.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/operations/blueprint_execution.h"
#include "editor/club_matchup.h"
#include "editor/editor_state.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/rules/palette_operations.h"
#include "editor/commands/palette_rows.h"
#include "editor/shell/project_listings.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_guard.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "editor/texts/palette_texts.h"
#include "editor/texts/shortcut_labels.h"
#include "editor/tools_dock/console_profiler_model.h"
#include "editor/rules/viewport_interaction.h"
#include "engine/assets/obj_io.h"
#include "engine/audio/sfx.h"
#include "engine/core/atomic_file.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_tools.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {
namespace {

const char* on_off(bool on) { return on ? "ON" : "OFF"; }

// Closes the bracket that the head leaves open: "Toggle Dynamic Weather Cycle (" with true becomes
// "Toggle Dynamic Weather Cycle (ON)". A head passed here must therefore end with the opening
// bracket.
std::string toggle_label(std::string_view head, bool on) { return std::string(head) + on_off(on) + ")"; }

// Folds two missing cases into one null: no renderer link at all, and a link that carries no
// settings. Callers test the one result before they read or flip a switch.
RenderSettings* settings_of(const PaletteServices& services) {
    return services.renderer != nullptr ? services.renderer->settings : nullptr;
}

// A template load throws the scene away, so it goes through the unsaved-changes guard where the studio has one.
void load_template_guarded(EditorState& s, const PaletteServices& services, ProjectTemplate tpl) {
    // With a shell the request is handed to the guard and this returns at once, so a caller can't
    // count on the template being loaded afterwards. Without a shell there is no guard to ask, and
    // the load runs directly on the state.
    if (services.shell != nullptr) {
        request_guarded_action(s, *services.shell, PendingDirtyAction::LoadTemplate, {}, tpl);
        return;
    }
    s.load_template(tpl, services.renderer);
}

// Flips a renderer switch and toasts its new state; nothing without a renderer.
void toggle_render_switch(StudioServices& studio, const PaletteServices& services, bool RenderSettings::*field,
                          std::string_view on_text, std::string_view off_text) {
    // The switch is named by a pointer to a RenderSettings member, so one function serves
    // whichever bool field the row passes. The toast reads the field after the flip and so tells
    // the new state: a switch that was false shows on_text.
    RenderSettings* settings = settings_of(services);
    if (settings == nullptr) return;
    settings->*field = !(settings->*field);
    studio.log.toast(std::string(settings->*field ? on_text : off_text));
}

// Reads a switch for a row's label. With no settings it answers false, so the label reads OFF, and
// the matching toggle then leaves everything as it is.
bool render_switch(const PaletteServices& services, bool RenderSettings::*field) {
    const RenderSettings* settings = settings_of(services);
    return settings != nullptr && settings->*field;
}

// Takes the flag by reference, so the caller's own state is flipped before the text is put
// together and the toast names the new value. The head brings its own separator: "3D Motion
// Trails: " and a flag that was false give "3D Motion Trails: ON".
void toggle_and_toast(StudioServices& services, bool& flag, std::string_view head) {
    flag = !flag;
    services.log.toast(std::string(head) + on_off(flag));
}

}  // namespace

// Rebuilds the grid from the scene before searching, since the search goes through the grid and
// entities may have moved, come or gone since it was last built. A hit becomes the single
// selection first, because the focus call that follows takes no id and works on the selection.
// With no hit, it returns before the selection or the camera is touched.
bool focus_nearest_entity(EditorState& s) {
    s.services.spatial_grid.rebuild(s.document.scene);
    const auto hit = s.services.spatial_grid.find_nearest(s.document.scene, s.viewport.camera.target, 80.0f, {});
    if (!hit) return false;
    s.select_single(hit->id);
    focus_selected_entity(s.document, s.viewport, s.services);
    return true;
}

// Works in two steps: the event first collects its commands in a local list, then one change_scene
// call runs the whole list. However many commands the graph emits, they therefore count as a
// single change of the scene; running them one by one would split it up.
void fire_blueprint_test_event(EditorState& s, const RendererLink* renderer) {
    std::vector<BlueprintCommand> commands;
    s.gameplay.blueprint.fire_event(BlueprintEventKind::ManualFire, s.viewport.camera.target, 1.0f,
                                    s.services.editor_clock, commands);
    change_scene(s.document, [&] { execute_blueprint_commands(s, renderer, commands); });
}

// --- the rows ------------------------------------------------------------------------------------------

std::vector<PaletteEntry> palette_fixed_rows(EditorState& s, const PaletteServices& sv) {
    // The actions run after this function has returned. They hold references to s and sv, so both
    // must live as long as the rows, while the renderer pointer is copied here and stays the one
    // seen now. The shell, the build runner and the hooks are read through sv when a row runs, so
    // one that is set later is still picked up. Any ON or OFF in a label is fixed now, and the
    // rows have to be built again to show a changed state.
    const RendererLink* renderer = sv.renderer;
    std::vector<PaletteEntry> rows;
    // Asks for 117 + 8 = 125 places in one allocation, which leaves a little room for rows put in
    // later. It is no limit: more rows still fit, at the cost of a reallocation.
    rows.reserve(kPaletteFixedRows + 8);
    // Labels name the command modifier as the platform does ("Cmd+D" is "Ctrl+D" on Linux).
    auto add = [&rows](std::string category, std::string_view label, std::function<void()> action) {
        // The label arrives as a view and becomes the entry's own string here, so a caller may
        // pass a temporary, as tpl does. The view has to stay valid just until this call returns.
        rows.push_back(PaletteEntry{std::move(category), platform_shortcut_text(label), std::move(action)});
    };
    // The outer lambda may capture locals by reference because it is called here and now. The
    // action may not: t is copied into it, since the parameter is gone by the time the row is
    // chosen.
    auto tpl = [&](std::string label, ProjectTemplate t) {
        add("Template", std::move(label), [&s, &sv, t] { load_template_guarded(s, sv, t); });
    };

    // Row order matters here. The seven template rows take indexes 0 to 6 and the plugin manager
    // row takes 7, which is why kPalettePluginRowsAt is 8. Adding or removing a row above the
    // plugin manager means changing that constant too, or the plugin rows land in the wrong place;
    // kPaletteFixedRows must follow any change in the number of rows.
    tpl("Load: Open World City (QuorCity)", ProjectTemplate::OpenWorldCity);
    tpl("Load: JOV 2027 3D Football Stadium", ProjectTemplate::FootballStadium);
    tpl("Load: Pro 3G/4G Hal\xC4\xB1 Saha (5v5 Cage Arena)", ProjectTemplate::FiveVsFiveCage);
    add("Template", "Load: 4-Story 33-Room Club Facility Campus",
        [&s, &sv, renderer] {
            // Built from the workspace's facility settings; over unsaved work the guard asks first.
            lab::LabStageTarget target = lab::studio_stage_target(s, sv.shell, renderer);
            // Replaces the target's loader with one that ignores the template it is given and
            // builds the campus. It has to be set before load_for_stage, which is handed the
            // target and the template id and nothing about the facility settings.
            target.load_template = [&s, renderer](ProjectTemplate) { load_club_facility_campus_3d(football_stage(s), renderer); };
            lab::load_for_stage(target, ProjectTemplate::ClubFacilityCampus);
        });
    tpl("Load: Neon Drift Track", ProjectTemplate::NeonDriftTrack);
    tpl("Load: Character & Rig Showcase", ProjectTemplate::CharacterShowcase);
    tpl("Load: Blank Sandbox", ProjectTemplate::BlankSandbox);
    add("Plugins", std::string(palette_text(PaletteText::OpenPluginManager, s.language)),
        [&s] { s.dock.requested_tool_tab = "plugins"; });

    // The label shows the switch as it stands while the rows are built; the action flips whatever
    // value it finds when it runs. The four rows that go through toggle_render_switch work alike,
    // and the label and the action of a row must name the same field, or the row would show one
    // switch and flip another.
    add("Render", toggle_label("Toggle Cinematic Bokeh DoF (", render_switch(sv, &RenderSettings::dof_enabled)),
        [&s, &sv] {
            toggle_render_switch(s.services, sv, &RenderSettings::dof_enabled, "Cinematic Bokeh DoF: ON", "Cinematic Bokeh DoF: OFF");
        });
    add("Render", toggle_label("Toggle Volumetric God-Rays (", render_switch(sv, &RenderSettings::god_rays_enabled)),
        [&s, &sv] {
            toggle_render_switch(s.services, sv, &RenderSettings::god_rays_enabled, "Volumetric Sun Shafts: ON",
                                 "Volumetric Sun Shafts: OFF");
        });
    add("Render", toggle_label("Toggle Shader A/B Split-Screen Wipe (", render_switch(sv, &RenderSettings::split_wipe)),
        [&s, &sv] {
            toggle_render_switch(s.services, sv, &RenderSettings::split_wipe, "Shader A/B Split Wipe: ON (Raw HDR vs PostFX)",
                                 "Shader A/B Split Wipe: OFF");
        });
    add("Render", toggle_label("Toggle Anamorphic 2.39:1 Cinema Bars (", render_switch(sv, &RenderSettings::cinema_bars)),
        [&s, &sv] {
            toggle_render_switch(s.services, sv, &RenderSettings::cinema_bars, "Anamorphic 2.39:1 Cinema Bars: ON",
                                 "Cinema Bars: OFF");
        });
    // The settings are looked up when the row runs, and a null ends the action there, because
    // cycle_vision_mode takes a reference and can't be called without an object.
    add("Render", "Cycle Tactical Vision Mode (Standard / NVG / Thermal FLIR)", [&s, &sv] {
        if (RenderSettings* settings = settings_of(sv)) cycle_vision_mode(s.services, *settings);
    });
    add("Combat", "Cycle Bullet Projectile Launcher Mode (Q: Kinetic / Plasma 3x / Cluster 5x)",
        [&s] { s.cycle_launcher_mode(); });
    add("Edit", "Toggle Level Stamp Brush (Click Ground to Plant 3D Trees)", [&s] { toggle_level_brush(s.services, s.viewport); });
    // The hook is tested before it is called, since calling an empty std::function throws. The
    // error string belongs to the action and is filled through the pointer, which is how the
    // reason for a failed reload reaches the toast.
    add("Render", "Hot-Reload All 6 WGSL Shaders (F6)", [&s, &sv] {
        std::string error;
        if (sv.reload_shaders && sv.reload_shaders(&error)) {
            s.toast("WGSL Shaders Reloaded");
        } else {
            s.toast("Shader error: " + error);
        }
    });
    // With no renderer the action still runs and passes a null device, so the missing case is
    // handed on to capture_viewport_png instead of being dropped here.
    add("Render", "Capture High-Res Viewport PNG",
        [&s, renderer] { capture_viewport_png(s.services, s.session, renderer != nullptr ? renderer->device : nullptr); });
    add("Weather", "Weather: Clear Day", [&s] { apply_weather_row(s.document, WeatherKind::ClearDay); });
    add("Weather", "Weather: Golden Sunset (Best for God-Rays)", [&s] { apply_weather_row(s.document, WeatherKind::GoldenSunset); });
    add("Weather", "Weather: Neon Rain (Wet Puddles)", [&s] { apply_weather_row(s.document, WeatherKind::NeonRain); });
    add("Weather", "Weather: Harbor Fog", [&s] { apply_weather_row(s.document, WeatherKind::HarborFog); });
    add("Weather", toggle_label("Toggle Dynamic Weather Cycle (", s.gameplay.dynamic_weather),
        [&s] { toggle_and_toast(s.services, s.gameplay.dynamic_weather, "Dynamic Weather Director: "); });
    add("Audio", "Spawn 3D Spatial Audio Beacon (Wave Ring + SFX)", [&s] { s.spawn_audio_beacon(); });
    add("JOV 2027", "Set Piece: Launch Penalty Kick (11m)",
        [&s] { s.launch_jov_set_piece(jov::JovSetPieceKind::Penalty, true); });
    add("JOV 2027", "Set Piece: Launch Free Kick (Magnus Curve)",
        [&s] { s.launch_jov_set_piece(jov::JovSetPieceKind::FreeKick, true); });
    add("JOV 2027", "Set Piece: Launch Corner Kick Cross",
        [&s] { s.launch_jov_set_piece(jov::JovSetPieceKind::Corner, true); });
    // Writes the flag directly and shows no toast. A row that should report its new state goes
    // through toggle_and_toast instead, as the commentary ticker does.
    add("JOV 2027", "Toggle Live 11v11 Tactical Match",
        [&s] { s.features.match_demo_enabled = !s.features.match_demo_enabled; });
    add("JOV 2027", "Toggle 3D VAR Offside & Pass Overlay",
        [&s] { s.viewport.show_tactical_overlay = !s.viewport.show_tactical_overlay; });
    // Puts its toast together by hand because the two texts differ by more than the last word: the
    // ON text names the range #1-11 and the OFF text leaves it out, which toggle_and_toast with
    // its single head can't express.
    add("JOV 2027", "Toggle 3D JOV Player Numbers (#1-11)", [&s] {
        s.viewport.show_player_numbers = !s.viewport.show_player_numbers;
        s.toast(s.viewport.show_player_numbers ? "3D JOV Player Numbers (#1-11): ON" : "3D JOV Player Numbers: OFF");
    });
    add("JOV 2027", "Toggle 3D Pitch Thermal Heatmap",
        [&s] { s.viewport.show_pitch_heatmap = !s.viewport.show_pitch_heatmap; });
    add("JOV 2027", "Export JOV Match Analytics JSON (xG + Heatmap)", [&s] { export_match_analytics_json(s.features, s.services, s.session); });
    add("JOV 2027", "Trigger Home Goal Celebration (+1)", [&s, renderer] { s.trigger_goal_celebration(true, renderer, true); });
    add("Blueprint", "Fire QuorBlueprint Test Event", [&s, renderer] { fire_blueprint_test_event(s, renderer); });
    // The count stands twice, in the label and in the call, so a change to 100 has to be made in
    // both.
    add("Spawn", "Scatter 100 3D Stylized Trees (1 Draw Call, GPU Wind)",
        [&s] { s.scatter_gpu_instances(100, 42.0f, "stylized_tree"); });
    // The flag is true for this lamp and for the floodlight tower further down, and false for the
    // other props in the list.
    add("Spawn", "Spawn Lit Street Lamp (3D Prop + Warm PointLight)", [&s] { s.spawn_prop_mesh("street_lamp", true); });
    add("Spawn", "Spawn Stadium Triumph Arch (18m Steel Arch)", [&s] { s.spawn_prop_mesh("stadium_arch", false); });
    add("Spawn", "Spawn Cyber Neon Billboard (8m Glowing Sign)", [&s] { s.spawn_prop_mesh("cyber_billboard", false); });
    add("Spawn", "Spawn Jersey Concrete Barrier (Striped Road Block)",
        [&s] { s.spawn_prop_mesh("concrete_barrier", false); });
    add("Physics", "Spawn Bullet 3D Swinging Pendulum (DistanceSpring Joint)", [&s] { s.spawn_physics_pendulum(); });
    add("Physics", "Spawn Bullet 3D Swinging Hinge Gate (HingeY Joint)", [&s] { s.spawn_hinge_gate(); });
    add("JOV 2027", "Bring On Fresh Subs (Restore 100% Squad Stamina)", [&s] {
        s.features.tactics_sim.restore_fresh_subs();
        s.toast("Squad Stamina Restored to 100%");
    });
    add("AI / Nav", "Spawn AI Guard (Stealth FSM + Vision Cone + NavA*)", [&s] { s.spawn_ai_guard(true); });
    // The ids "repair_kit" and "nitro_cell" return in the Inventory rows, which use the item by
    // the same text. An id renamed here has to be renamed there too, or the pickup and the command
    // that uses it no longer match.
    add("Spawn", "Spawn 3D Floating Loot Pickup (Nano Repair Kit)", [&s] { s.spawn_quick_pickup("repair_kit"); });
    add("Spawn", "Spawn 3D Floating Loot Pickup (Hyper Nitro Cell)", [&s] { s.spawn_quick_pickup("nitro_cell"); });
    add("JOV 2027", "Toggle Live Broadcast Commentary Ticker",
        [&s] { toggle_and_toast(s.services, s.viewport.show_commentary, "JOV Commentary Ticker: "); });
    add("JOV 2027", "Export JOV Broadcast Commentary Log JSON", [&s] { export_commentary_json(s.features, s.services, s.session); });
    add("Render", "Toggle 3D Motion Ribbon Trails (JOV Ball & Vehicle Nitro)",
        [&s] { toggle_and_toast(s.services, s.gameplay.motion_trails, "3D Motion Trails: "); });
    add("Audio", "Cycle Adaptive Procedural Music Theme (Synthwave / Stadium / DeepSea)", [&s] { cycle_music_theme(s.services, s.gameplay); });
    add("Inventory", "Use Nano Repair Kit (H)", [&s, renderer] { s.use_inventory_item("repair_kit", renderer); });
    add("Inventory", "Use Hyper Nitro Cell (N)", [&s, renderer] { s.use_inventory_item("nitro_cell", renderer); });
    add("Physics", "Launch Bullet Physics Projectile Orb (V)", [&s, renderer] { s.fire_camera_projectile(renderer); });
    add("Physics", "Spawn 6-Crate Destructible Barrier Wall", [&s] { s.spawn_destructible_wall(); });
    add("Narrative", "Open Branching Cinematic Dialogue (Fixer Vega / Coach)", [&s] { s.open_active_dialogue(); });
    add("Narrative", "Start Active Template Quest (3D Waypoints & Rewards)", [&s] { s.start_template_quest(); });
    add("Narrative", "Toggle Quest Tracker HUD Card",
        [&s] { s.gameplay.show_quest_tracker = !s.gameplay.show_quest_tracker; });
    add("Studio", "Toggle 0.25x Bullet-Time Slow-Motion (Tab)", [&s] { toggle_bullet_time(s.services, s.gameplay); });
    add("Studio", "Test Trauma Camera Shake Impact", [&s] { add_camera_trauma(s.viewport); });
    // Without a renderer the save still runs and gets null settings. The bool it returns picks the
    // toast, so a write that fails is reported and not passed over in silence.
    add("Studio", "Save Studio Preferences (studio_prefs.json)", [&s, renderer] {
        if (s.save_studio_prefs(renderer != nullptr ? renderer->settings : nullptr)) {
            s.toast("Studio preferences saved!");
        } else {
            s.toast("Preferences error: studio_prefs.json could not be written");
        }
    });
    // The flag picks the course, as the two labels tell: false for the S-curve road, true for the
    // drift oval.
    add("World", "Spawn 3D Spline Coastal S-Curve Road", [&s, renderer] { s.spawn_spline_road(false, renderer); });
    add("World", "Spawn 3D Spline Neon Drift Oval", [&s, renderer] { s.spawn_spline_road(true, renderer); });
    add("NetSync", "Run QUORNET1 Delta Replication Loopback Test", [&s] { s.run_loopback_net_sync_test(); });
    add("Studio", "Run Scene Health Auditor (0-100 Score)", [&s] { s.run_scene_health_audit(); });
    add("Edit", "Duplicate Selected Entity (Cmd+D)", [&s] { s.duplicate_selected_entities(); });
    add("Edit", "Focus Camera on Selected Entity (F)", [&s] { focus_selected_entity(s.document, s.viewport, s.services); });
    add("Export", "Export Selected Mesh to Wavefront .OBJ", [&s] { export_selected_mesh_obj(s.document, s.services, s.session); });
    add("AI / Nav", "Bake NavGrid2D Obstacle Map", [&s] { bake_nav_grid(s.document, s.services, s.viewport); });
    add("Spawn", "Spawn Kinetic Jump & Boost Pad", [&s] { s.spawn_quick_trigger(TriggerVolumeKind::SpeedBoost); });
    add("Spawn", "Spawn Quantum Teleport Portal", [&s] { s.spawn_quick_trigger(TriggerVolumeKind::Teleport); });
    add("Spawn", "Spawn Physics Shockwave Trap", [&s] { s.spawn_quick_trigger(TriggerVolumeKind::ShockwaveTrap); });
    add("Gameplay", "Spawn 5-Gate 3D Time-Trial Circuit", [&s] { s.spawn_time_trial_course(); });
    // The camera target is read when the row runs, so the waves are started from where the user is
    // looking at that moment and not from where the camera stood when the rows were built.
    add("Gameplay", "Start 3D Arena Wave Survival Director", [&s] {
        s.gameplay.waves.start(s.viewport.camera.target, 28.0f);
        s.toast("Arena Wave Director Started!");
    });
    add("Gameplay", "Clear All 3D Surface Decals", [&s] {
        s.gameplay.decals.clear();
        s.toast("Cleared 3D decals");
    });
    add("Spawn", "Spawn Stadium Floodlight Tower", [&s] { s.spawn_prop_mesh("floodlight_tower", true); });
    add("Spawn", "Spawn Cyber Racing Finish Gantry", [&s] { s.spawn_prop_mesh("neon_archway", false); });
    add("Economy", "Roll Weighted Arena Loot Drop", [&s] { roll_palette_loot(s.services, s.gameplay); });
    add("Scene", "Capture Scene Diff Baseline Snapshot", [&s] { capture_diff_baseline(s.document, s.services); });
    add("Spawn", "Spawn Broadcast & Tactical Watchtower", [&s] { s.spawn_prop_mesh("watchtower", false); });
    add("Spawn", "Spawn VTOL Drone Landing Pad", [&s] { s.spawn_prop_mesh("drone_pad", false); });
    add("Input", "InputMap Preset: WASD Standard", [&s] {
        s.services.input_map.apply_preset(InputPreset::WasdStandard);
        s.toast("InputMap -> WASD Standard");
    });
    add("Input", "InputMap Preset: Arrows (Left-Handed)", [&s] {
        s.services.input_map.apply_preset(InputPreset::ArrowsLeftHanded);
        s.toast("InputMap -> Arrows");
    });
    add("Input", "InputMap Preset: ESDF Pro", [&s] {
        s.services.input_map.apply_preset(InputPreset::EsdfPro);
        s.toast("InputMap -> ESDF Pro");
    });
    add("World", "SpatialHashGrid: Focus Nearest Entity", [&s] { focus_nearest_entity(s); });
    add("JOV Lab", "Matchup: Castelmar (5*) vs Lowmere (1*)", [&s, renderer] {
        apply_jov_club_matchup(s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::lowmere_1star(), renderer);
    });
    add("JOV Lab", "Matchup: Castelmar (5*) vs FC Corvana (5*)", [&s, renderer] {
        apply_jov_club_matchup(s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::fc_corvana_5star(), renderer);
    });
    add("JOV Lab", "Run 900-Tick Modular JOV Lab Match", [&s] { run_palette_lab_match(s.features, s.services); });
    add("JOV Lab", "Toggle Ball Physics: Realistic Aero / Classic Arcade", [&s] { toggle_modular_lab_ball_model(s.features, s.services, "Ball Model -> "); });
    add("JOV 2027", "Gameplan: Home High Press 4-3-3", [&s] {
        s.features.tactics_sim.apply_tactical_preset(true, 0);
        s.toast("JOV -> High Press 4-3-3");
    });
    add("JOV 2027", "Start FIFA Penalty Shootout (Best-of-5)", [&s] {
        s.features.shootout.start();
        s.toast("Penalty Shootout Started!");
    });
    add("SceneOps", "Align Selected Entities to Grid", [&s] { run_scene_operation(s.document, s.services, s.viewport, SceneOperation::AlignToGrid); });
    add("SceneOps", "Drop Selected Entities to Ground", [&s] { run_scene_operation(s.document, s.services, s.viewport, SceneOperation::DropToGround); });
    add("SceneOps", "Distribute Selected Entities Linearly",
        [&s] { run_scene_operation(s.document, s.services, s.viewport, SceneOperation::DistributeLinear); });
    add("SceneOps", "Arrange Selected Entities in Circle", [&s] { run_scene_operation(s.document, s.services, s.viewport, SceneOperation::ArrangeCircle); });
    // Saving and loading must name the same slot, here "quicksave". With a different name in one
    // of the two rows, the load would look for a slot that the save never wrote.
    add("Save", "Quick-Save Full Game Slot (F5 \xE2\x80\x94 QUORSAVE1)", [&s] { s.quick_save_slot("quicksave"); });
    add("Save", "Quick-Load Full Game Slot (F9 \xE2\x80\x94 QUORSAVE1)", [&s] { s.quick_load_slot("quicksave"); });
    add("JOV 2027", "Toggle 3D xG Shot Map Overlay", [&s] { s.viewport.show_xg_shot_map = !s.viewport.show_xg_shot_map; });
    add("JOV 2027", "Toggle 3D Passing Network Graph",
        [&s] { s.viewport.show_passing_network = !s.viewport.show_passing_network; });
    add("Spawn", "Spawn Stunt Ramp", [&s] { s.spawn_quick_ramp(); });
    add("Spawn", "Spawn Neon Point Light", [&s] { s.spawn_quick_light(); });
    // Projects are looked up again before the hub is shown, so that its list is up to date when it
    // opens. Without a shell there is no list to refresh, and the action leaves before it raises
    // the hub's flag.
    add("Project", "Open Project Hub / Proje Y\xC3\xB6neticisi (Cmd+O)", [&s, &sv] {
        if (sv.shell == nullptr) return;
        refresh_discovered_projects(*sv.shell);
        s.modals.show_project_hub = true;
    });
    add("Project", "Open QuorJOV (JOV 2027) Project Workspace", [&s, &sv] {
        if (sv.shell != nullptr) open_quorjov_guarded(s, *sv.shell);
    });
    // Needs both the shell and the build runner; with either one missing the row is still listed
    // but choosing it does nothing. The kind is copied into the action, as t is in tpl, while the
    // shell and the runner are looked up through sv at the time of the build.
    auto build = [&](std::string category, std::string label, ProjectBuildKind kind) {
        add(std::move(category), std::move(label), [&s, &sv, kind] {
            if (sv.shell != nullptr && sv.build_runner != nullptr) trigger_project_build(s, *sv.shell, *sv.build_runner, kind);
        });
    };
    // Take care when editing these escapes: a \x escape swallows every hex digit that follows it,
    // so a letter from a to f or a digit straight after one changes the byte. Here a space or a
    // letter such as i or z follows, which ends the escape.
    build("Build TS", "Men\xC3\xBC / UI (TS) Derle & Canl\xC4\xB1 Oyunu Yenile (Vite)", ProjectBuildKind::TsMenuVite);
    build("Build C++", "Oyun \xC4\xB0\xC3\xA7i C++ Motoru Derle (CMake)", ProjectBuildKind::NativeCmake);
    build("Build WASM", "Oyun \xC4\xB0\xC3\xA7i C++ Ma\xC3\xA7 WASM Derle & Yenile", ProjectBuildKind::WasmMatchEngine);
    // The two Layer rows differ in the number they store: 0 for the menu and interface side in TS,
    // 1 for the match side in C++. The numbers are bare, so they must agree with whatever reads
    // layer_filter.
    add("Layer", "Proje Alan\xC4\xB1 -> Yaln\xC4\xB1zca Men\xC3\xBC / Aray\xC3\xBCz (TS)", [&sv] {
        if (sv.shell != nullptr) sv.shell->projects.workspace.layer_filter = 0;
    });
    add("Layer", "Proje Alan\xC4\xB1 -> Yaln\xC4\xB1zca Oyun \xC4\xB0\xC3\xA7i / Ma\xC3\xA7 (C++)", [&sv] {
        if (sv.shell != nullptr) sv.shell->projects.workspace.layer_filter = 1;
    });
    // The target is kept in the action as a view, without a copy of the text. That holds because
    // the calls below pass string literals, which live as long as the program; a route put
    // together at run time would need a std::string capture instead.
    auto route = [&](std::string label, std::string_view target) {
        add("JOV Live", std::move(label), [&s, target] { navigate_embedded_live_game(s, target); });
    };
    route("Live Viewport -> JOV 2027 Main Menu", "index.html#menu");
    route("Live Viewport -> JOV 2027 Career Mode", "index.html#career");
    // The clubs are plain text in the query, apart from the ClubSquad presets of the matchup rows,
    // so choosing a matchup above does not change what this route opens.
    route("Live Viewport -> JOV 2027 Live 3D Match", "cppmatch.html#game?home=Castelmar&away=Lowmere&skip=1&watch=1");
    route("Live Viewport -> Character Studio", "character-studio.html");
    add("JOV Live", "Switch Viewport -> WebGPU 3D Sandbox", [&s] { s.session.live_view = false; });
    // An empty hook is skipped, since calling it would throw. The action ends once the chooser has
    // been asked for; it gets no folder back to work with.
    add("Project", "Choose Project Folder (Finder)...", [&sv] {
        if (sv.choose_project_folder) sv.choose_project_folder();
    });
    add("Project", "Launch QuorJOV.app", [&s] { launch_quorjov_app_safely(s); });
    // Anything but 0 counts as running, so a state other than plain play also leads to stop_play,
    // and play is entered from 0 alone.
    add("Studio", "Toggle Play / Stop Simulation", [&s] {
        if (s.document.play_state != 0) {
            s.stop_play();
        } else {
            s.enter_play();
        }
    });
    add("Studio", "Toggle Cinematic Sequencer Playback",
        [&s] { s.features.sequencer.playing = !s.features.sequencer.playing; });
    add("Studio", "Toggle Live Procedural Ambience Audio",
        [&s] { s.gameplay.ambience_enabled = !s.gameplay.ambience_enabled; });
    add("Studio", "Toggle 3D Debug Gizmos (F3)", [&s] { s.viewport.show_debug_gizmos = !s.viewport.show_debug_gizmos; });
    add("Studio", "Toggle Clean Photo Mode (P)", [&s] { s.viewport.photo_mode = !s.viewport.photo_mode; });
    return rows;
}

}  // namespace quor::editor
