// The command palette: every fixed command run once against a real studio state does what its row says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "editor/commands/studio_keys.h"
#include "editor/features/football_features.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/command_palette_fixture.h"

namespace quor::editor {
namespace {

using testing::CommandPaletteTest;

// Runs the whole table on one state that is not reset between cases, so a row sees what the rows
// above it left behind. A few cases count on that: the quick-load row reads the slot that the
// quick-save row wrote. Moving a case can therefore change the result of another.
TEST_F(CommandPaletteTest, EveryFixedRowDoesWhatItSays) {
    using Step = std::function<void()>;
    // One palette row with what comes before and after it. The loop at the end calls setup, resets
    // the toast, runs the row and then calls check.
    struct Case {
        const char* label;  ///< the row's label, or its start for the rows that end in their state
        Step setup;
        Step check;
    };
    // Builds a check for the exact toast text. The text is copied into the returned step because
    // that step runs long after this call has ended.
    auto toast_is = [this](std::string text) { return [this, text] { EXPECT_EQ(s.services.log.toast_text, text); }; };
    // For rows whose toast text is not pinned down: anything other than the "-" that the loop
    // writes before each run will do.
    auto toasted = [this] { EXPECT_NE(s.services.log.toast_text, "-"); };
    // Shared by reference between count_now and the growth checks, so it has to live as long as
    // the table does.
    std::size_t entities_before = 0;
    auto count_now = [this, &entities_before] { entities_before = s.document.scene.entities.size(); };
    // Builds a check for an exact number of new entities. The count is read when the check runs,
    // not when the table is built and it is still 0. With 12 entities before the row, grew(1)
    // expects 13.
    auto grew = [this, &entities_before](std::size_t by) {
        return [this, &entities_before, by] { EXPECT_EQ(s.document.scene.entities.size(), entities_before + by); };
    };
    // Builds a check that some entity in the scene uses the given mesh asset. An entity may have
    // no mesh, so e.mesh is tested before its asset is read.
    auto has_mesh = [this](std::string asset) {
        return [this, asset] {
            EXPECT_TRUE(std::any_of(s.document.scene.entities.begin(), s.document.scene.entities.end(), [&](const Entity& e) {
                return e.mesh && e.mesh->asset_id == asset;
            })) << asset;
        };
    };
    // For rows that build something out of several bodies: the scene must grow, but the number of
    // parts stays open.
    auto grew_some = [this, &entities_before] { EXPECT_GT(s.document.scene.entities.size(), entities_before); };
    // Makes the setup and check for a row that inverts a flag, whatever value the flag has by
    // then. If it is false when the setup runs, the check passes only when the row has made it
    // true. The flag is held by reference, so it must be a member that outlives the table.
    auto flips = [](bool& flag) {
        // Both steps need the same stored value, and std::function copies its callable, so the
        // value sits behind a shared pointer that every copy points to.
        auto before = std::make_shared<bool>();
        return std::pair<Step, Step>{[&flag, before] { *before = flag; }, [&flag, before] { EXPECT_NE(flag, *before); }};
    };
    // Builds a check that the row has not loaded the template but left the request waiting in the
    // guard, with the right template named.
    auto parked_template = [this](ProjectTemplate tpl) {
        return [this, tpl] {
            EXPECT_EQ(shell.guard.pending_action, PendingDirtyAction::LoadTemplate);
            EXPECT_EQ(shell.guard.pending_template, tpl);
            // Drops the waiting request, so that the next template row has to park its own.
            shell.guard.pending_action = PendingDirtyAction::None;
        };
    };
    // The set pieces and matchups are run on the football stadium, so their setup loads it
    // whatever template the earlier rows left behind.
    auto stadium = [this] { s.load_template(ProjectTemplate::FootballStadium); };
    // Setup for the four arranging rows: three selected boxes that stand where each operation has
    // something to move. The x positions come out as 0.3, 7.3 and 28.3, with gaps of 7 and 21, and
    // all three boxes hang at height 4.
    auto three_selected = [this] {
        s.document.scene.clear();
        s.document.multi_selection.clear();
        for (int i = 0; i < 3; ++i) {
            Transform64 at;
            at.position = DVec3{0.3 + i * i * 7.0, 4.0, 0.6 * i};  // off the grid, unevenly apart
            s.document.multi_selection.push_back(s.document.scene.spawn("Box", at));
        }
        // Clears the steps left by earlier rows, so that one_undo counts just what the row adds.
        forget_undo_steps(s.document);
    };
    // Moving three entities has to be a single undo step, not one for each entity.
    auto one_undo = [this] { EXPECT_EQ(undo_steps(s.document), 1u); };
    // Builds a check that a written file contains a marker text. A file that cannot be opened
    // reads as an empty body, in which the marker is not found, so a missing export fails here too
    // and the message shows its path.
    auto file_holds = [](std::filesystem::path path, std::string text) {
        return [path, text] {
            std::ifstream in(path);
            const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_NE(body.find(text), std::string::npos) << path;
        };
    };
    // The exports and captures go into folders next to the export folder, not inside it: with
    // "palette/Exports" set in the fixture, the reports land in "palette/Analytics".
    const std::filesystem::path beside = s.session.export_dir.parent_path();
    auto route_is = [this](std::string route) { return [this, route] { EXPECT_EQ(s.session.live_route, route); }; };
    // The first half of each pair only notes the flag's value before the row runs; despite the
    // names ending in "on", it switches nothing on. Both halves refer to the live flag in the
    // state.
    auto [demo_on, demo_check] = flips(s.features.match_demo_enabled);
    auto [var_on, var_check] = flips(s.viewport.show_tactical_overlay);
    auto [heat_on, heat_check] = flips(s.viewport.show_pitch_heatmap);
    auto [quest_on, quest_check] = flips(s.gameplay.show_quest_tracker);
    auto [xg_on, xg_check] = flips(s.viewport.show_xg_shot_map);
    auto [pass_on, pass_check] = flips(s.viewport.show_passing_network);
    auto [seq_on, seq_check] = flips(s.features.sequencer.playing);
    auto [amb_on, amb_check] = flips(s.gameplay.ambience_enabled);
    auto [giz_on, giz_check] = flips(s.viewport.show_debug_gizmos);
    auto [photo_on, photo_check] = flips(s.viewport.photo_mode);
    // Stands in where a case needs no preparation. The loop calls every setup without testing it,
    // and calling an empty std::function would throw.
    const Step nothing = [] {};

    // One case for each fixed row, in the palette's order, since the labels are compared index by
    // index below. A label that ends in an open bracket stops before the part that shows the row's
    // state, so it still matches after the state has changed. The campus row is checked by the
    // template it loads, while the other template rows are checked by the request they leave at
    // the guard.
    const std::vector<Case> cases = {
        {"Load: Open World City (QuorCity)", nothing, parked_template(ProjectTemplate::OpenWorldCity)},
        {"Load: JOV 2027 3D Football Stadium", nothing, parked_template(ProjectTemplate::FootballStadium)},
        {"Load: Pro 3G/4G Hal\xC4\xB1 Saha (5v5 Cage Arena)", nothing, parked_template(ProjectTemplate::FiveVsFiveCage)},
        {"Load: 4-Story 33-Room Club Facility Campus", nothing,
         [this] { EXPECT_EQ(s.document.current_template, static_cast<int>(ProjectTemplate::ClubFacilityCampus)); }},
        {"Load: Neon Drift Track", nothing, parked_template(ProjectTemplate::NeonDriftTrack)},
        {"Load: Character & Rig Showcase", nothing, parked_template(ProjectTemplate::CharacterShowcase)},
        {"Load: Blank Sandbox", nothing, parked_template(ProjectTemplate::BlankSandbox)},
        {"Open Plugin Manager", [this] { s.dock.requested_tool_tab = "console"; },
         [this] { EXPECT_EQ(s.dock.requested_tool_tab, "plugins"); }},
        {"Toggle Cinematic Bokeh DoF (", nothing, toast_is("Cinematic Bokeh DoF: ON")},
        {"Toggle Volumetric God-Rays (", nothing, toast_is("Volumetric Sun Shafts: OFF")},
        {"Toggle Shader A/B Split-Screen Wipe (", nothing, toast_is("Shader A/B Split Wipe: ON (Raw HDR vs PostFX)")},
        {"Toggle Anamorphic 2.39:1 Cinema Bars (", nothing, toast_is("Anamorphic 2.39:1 Cinema Bars: ON")},
        {"Cycle Tactical Vision Mode", [this] { settings.vision_mode = 2; }, [&] {
             // The setup starts at mode 2, so that a single run shows the wrap back to 0.
             EXPECT_EQ(settings.vision_mode, 0);
             toast_is("Vision -> Standard Optics")();
         }},
        {"Cycle Bullet Projectile Launcher Mode", nothing, [this] {
             // There is no setup: the launcher is still at mode 0 here, and one run takes it to 1.
             EXPECT_EQ(s.gameplay.launcher_mode, 1);
             EXPECT_EQ(s.services.log.toast_text, "Launcher -> Plasma Burst (3x)");
         }},
        {"Toggle Level Stamp Brush", [this] { s.viewport.level_brush = 7; }, [&] {
             // From brush 7 one run goes back to 0, the value for which the toast says Off.
             EXPECT_EQ(s.viewport.level_brush, 0);
             toast_is("Level Brush -> Off (Select)")();
         }},
        {"Hot-Reload All 6 WGSL Shaders (F6)", nothing, toast_is("Shader error: line 3: bad token")},
        {"Capture High-Res Viewport PNG", nothing, [&] {
             // An assertion, because the next line reads the first element. It also shows that the
             // row captures once, not several times.
             ASSERT_EQ(device.captures.size(), 1u);
             // The recorder writes no picture, so the path it was given is what can be checked.
             // The size in the toast is the fixed 640 by 360 that it answers with.
             EXPECT_EQ(device.captures[0], beside / "Screenshots" / "QuorCapture.png");
             toast_is("Saved PNG 640x360")();
         }},
        {"Weather: Clear Day", nothing, [this] { EXPECT_EQ(s.document.scene.environment.time_of_day_hours, 14.5f); }},
        {"Weather: Golden Sunset (Best for God-Rays)", nothing,
         [this] { EXPECT_EQ(s.document.scene.environment.cloud_coverage, 0.52f); }},
        {"Weather: Neon Rain (Wet Puddles)", nothing, [this] { EXPECT_EQ(s.document.scene.environment.fog_density, 0.0026f); }},
        {"Weather: Harbor Fog", [this] { s.document.scene.environment.custom_atmosphere_override = true; }, [this] {
             // The setup turned the custom atmosphere on, so the cleared flag below is the row's
             // work and not a default. The numbers are compared exactly, so a change to this
             // preset's values must be made here as well.
             const EnvironmentSettings& e = s.document.scene.environment;
             EXPECT_EQ(static_cast<int>(e.weather), 3);
             EXPECT_EQ(e.time_of_day_hours, 8.4f);
             EXPECT_EQ(e.sun_intensity, 1.9f);
             EXPECT_FALSE(e.custom_atmosphere_override);
             // Choosing a weather is an edit to the document, so it has to count as unsaved.
             EXPECT_TRUE(unsaved(s.document));
         }},
        {"Toggle Dynamic Weather Cycle (", nothing, toast_is("Dynamic Weather Director: ON")},
        {"Spawn 3D Spatial Audio Beacon", count_now, grew(1)},
        {"Set Piece: Launch Penalty Kick (11m)", stadium, [this] {
             // A set piece also has to start the live match, which the corner row below checks as
             // well.
             EXPECT_TRUE(s.features.match_demo_enabled);
             // Searching backwards from position 0 can only match at the very start, so a result
             // of 0 means that the newest commentary line begins with this text. The rest of the
             // line is left open.
             EXPECT_EQ(s.features.commentary.entries.back().en.rfind("PENALTY KICK!!", 0), 0u);
         }},
        {"Set Piece: Launch Free Kick (Magnus Curve)", stadium,
         [this] { EXPECT_EQ(s.features.commentary.entries.back().en.rfind("FREE KICK!", 0), 0u); }},
        {"Set Piece: Launch Corner Kick Cross", stadium, [this] { EXPECT_TRUE(s.features.match_demo_enabled); }},
        {"Toggle Live 11v11 Tactical Match", demo_on, demo_check},
        {"Toggle 3D VAR Offside & Pass Overlay", var_on, var_check},
        {"Toggle 3D JOV Player Numbers (#1-11)", nothing, toast_is("3D JOV Player Numbers: OFF")},
        {"Toggle 3D Pitch Thermal Heatmap", heat_on, heat_check},
        {"Export JOV Match Analytics JSON (xG + Heatmap)", nothing, [&] {
             // The helper returns a check, and the second pair of brackets runs it at once, so
             // that one case can combine several checks.
             file_holds(beside / "Analytics" / "jov2027_match_report.json", "QUORJOV_ANALYTICS1")();
             toast_is("Saved JOV Analytics JSON")();
         }},
        {"Trigger Home Goal Celebration (+1)", [this] { s.features.match_score.home = 4; },
         [this] { EXPECT_EQ(s.features.match_score.home, 5); }},
        {"Fire QuorBlueprint Test Event", [this] { s.gameplay.blueprint = BlueprintGraph{}; },
         [this] { EXPECT_EQ(s.services.log.toast_text, "-"); }},
        {"Scatter 100 3D Stylized Trees", [this] { s.document.scene.instance_batches.clear(); }, [this] {
             // The setup emptied the batches, so the trees have to arrive as one new instance
             // batch. The assertion guards the index on the next line.
             ASSERT_EQ(s.document.scene.instance_batches.size(), 1u);
             EXPECT_EQ(s.document.scene.instance_batches[0].mesh_id, "stylized_tree");
         }},
        {"Spawn Lit Street Lamp", count_now, has_mesh("street_lamp")},
        {"Spawn Stadium Triumph Arch (18m Steel Arch)", count_now,
         has_mesh("stadium_arch")},
        {"Spawn Cyber Neon Billboard (8m Glowing Sign)", count_now,
         has_mesh("cyber_billboard")},
        {"Spawn Jersey Concrete Barrier", count_now,
         has_mesh("concrete_barrier")},
        {"Spawn Bullet 3D Swinging Pendulum", count_now, grew_some},
        {"Spawn Bullet 3D Swinging Hinge Gate", count_now, grew_some},
        {"Bring On Fresh Subs", [this] { s.features.tactics_sim.stamina.fill(0.2f); }, [this] {
             // Every player was set to 0.2, and one of them, index 3, is looked at to see the
             // refill to full.
             EXPECT_EQ(s.features.tactics_sim.stamina[3], 1.0f);
             EXPECT_EQ(s.services.log.toast_text, "Squad Stamina Restored to 100%");
         }},
        {"Spawn AI Guard", count_now, grew(1)},
        {"Spawn 3D Floating Loot Pickup (Nano Repair Kit)", count_now, grew(1)},
        {"Spawn 3D Floating Loot Pickup (Hyper Nitro Cell)", count_now, grew(1)},
        {"Toggle Live Broadcast Commentary Ticker", nothing, toast_is("JOV Commentary Ticker: OFF")},
        {"Export JOV Broadcast Commentary Log JSON", nothing, [&] {
             file_holds(beside / "Analytics" / "jov2027_commentary_log.json", "QUORJOVLOG1")();
             toast_is("Saved JOV Commentary JSON")();
         }},
        {"Toggle 3D Motion Ribbon Trails", nothing, toast_is("3D Motion Trails: OFF")},
        {"Cycle Adaptive Procedural Music Theme", nothing, [&] {
             // The first run takes the theme from 0 to 1. The full round back to off is covered by
             // CyclesComeBackRound.
             EXPECT_EQ(s.gameplay.music_theme, 1);
             toast_is("Music -> Synthwave Drive (116 BPM)")();
         }},
        {"Use Nano Repair Kit (H)", [this] { s.gameplay.inventory.grant_catalog_item("repair_kit", 2); },
         [this] { EXPECT_EQ(s.gameplay.inventory.count_of("repair_kit"), 1u); }},
        {"Use Hyper Nitro Cell (N)", [this] { s.gameplay.inventory.grant_catalog_item("nitro_cell", 1); },
         [this] { EXPECT_EQ(s.gameplay.inventory.count_of("nitro_cell"), 0u); }},
        {"Launch Bullet Physics Projectile Orb (V)", count_now, grew_some},
        {"Spawn 6-Crate Destructible Barrier Wall", count_now, grew_some},
        {"Open Branching Cinematic Dialogue", nothing, [this] { EXPECT_TRUE(s.gameplay.dialogue.active); }},
        {"Start Active Template Quest", nothing, toasted},
        {"Toggle Quest Tracker HUD Card", quest_on, quest_check},
        {"Toggle 0.25x Bullet-Time Slow-Motion (Tab)", [this] { s.gameplay.time_scale = 0.4f; }, [&] {
             // The toggle goes by the current speed, not by a stored flag: 0.4 counts as already
             // slowed and goes back to 1.0, while the 0.5 in CyclesComeBackRound counts as normal
             // and drops to 0.25.
             EXPECT_EQ(s.gameplay.time_scale, 1.0f);
             toast_is("Normal Speed 1.0x")();
         }},
        {"Test Trauma Camera Shake Impact", [this] { s.viewport.camera.trauma = 0.5f; },
         [this] { EXPECT_EQ(s.viewport.camera.trauma, 1.0f); }},
        {"Save Studio Preferences (studio_prefs.json)", nothing, toast_is("Studio preferences saved!")},
        {"Spawn 3D Spline Coastal S-Curve Road", count_now, grew(1)},
        {"Spawn 3D Spline Neon Drift Oval", count_now, grew(1)},
        {"Run QUORNET1 Delta Replication Loopback Test", nothing, toasted},
        {"Run Scene Health Auditor (0-100 Score)", [this] { s.document.scene_audit.reset(); },
         [this] { EXPECT_TRUE(s.document.scene_audit.has_value()); }},
        {"Duplicate Selected Entity (", [&] {
             // The original is spawned and selected before the count is taken, so the one extra
             // entity expected afterwards is the copy.
             s.select_single(s.document.scene.spawn("Original", Transform64{}));
             count_now();
         }, grew(1)},
        {"Focus Camera on Selected Entity (F)", [this] { s.select_single(s.document.scene.spawn("Seen", Transform64{})); },
         [this] { EXPECT_TRUE(s.viewport.camera_flight.active); }},
        {"Export Selected Mesh to Wavefront .OBJ", [this] { s.select_single(std::nullopt); }, [&] {
             // The setup cleared the selection: with nothing selected, the row still exports a
             // mesh, and that mesh is the cube.
             EXPECT_TRUE(std::filesystem::is_regular_file(s.session.export_dir / "cube.obj"));
             toast_is("Exported OBJ: cube.obj")();
         }},
        {"Bake NavGrid2D Obstacle Map", nothing,
         [this] { EXPECT_EQ(s.services.log.toast_text.rfind("NavGrid2D baked (", 0), 0u); }},
        {"Spawn Kinetic Jump & Boost Pad", count_now, grew(1)},
        {"Spawn Quantum Teleport Portal", count_now, grew(1)},
        {"Spawn Physics Shockwave Trap", count_now, grew(1)},
        {"Spawn 5-Gate 3D Time-Trial Circuit", [this] {
             // With an empty scene the first gate is entity 0, which the check relies on.
             s.document.scene.clear();
             // The circuit is laid out from the camera target, so a known target gives known gate
             // positions.
             s.viewport.camera.target = DVec3{100.0, 0.0, 200.0};
         }, [this] {
             // Five gates must exist before the first one is read.
             ASSERT_EQ(s.gameplay.time_trial.gates.size(), 5u);
             // The first gate stands 28 before the target along z: 200 - 28 = 172. The gate's own
             // point lies 1.8 above the ground, while the entity that shows it stands at height 0.
             EXPECT_EQ(s.gameplay.time_trial.gates[0].pos, (DVec3{100.0, 1.8, 172.0}));
             ASSERT_EQ(tagged("TimeTrialGate"), 5u);
             EXPECT_EQ(s.document.scene.entities[0].transform.position, (DVec3{100.0, 0.0, 172.0}));
             EXPECT_EQ(s.document.scene.entities[0].name, "Time-Trial Gate #1");
         }},
        {"Start 3D Arena Wave Survival Director", nothing, [&] {
             EXPECT_TRUE(s.gameplay.waves.active);
             toast_is("Arena Wave Director Started!")();
         }},
        {"Clear All 3D Surface Decals",
         [this] { s.gameplay.decals.emit(DVec3{}, DecalKind::PalePaint, 1.0f, 10.0f, 0.0f); }, [&] {
             // The setup left one decal, so an empty list here means that the row removed it.
             EXPECT_TRUE(s.gameplay.decals.marks().empty());
             toast_is("Cleared 3D decals")();
         }},
        {"Spawn Stadium Floodlight Tower", count_now,
         has_mesh("floodlight_tower")},
        {"Spawn Cyber Racing Finish Gantry", count_now,
         has_mesh("neon_archway")},
        {"Roll Weighted Arena Loot Drop", [this] {
             // An empty table takes the chance out of the roll: the row then pays a fixed 50
             // credits, so 10 becomes 60.
             s.gameplay.loot_table.entries.clear();
             s.gameplay.economy.credits = 10;
         }, [&] {
             EXPECT_EQ(s.gameplay.economy.credits, 60u);
             toast_is("[COMMON] +50 CR")();
         }},
        {"Capture Scene Diff Baseline Snapshot", [this] { s.document.diff_snapshot.reset(); }, [&] {
             // The setup removed any earlier snapshot, so this one was taken by the row.
             EXPECT_TRUE(s.document.diff_snapshot.has_value());
             toast_is("Captured diff snapshot")();
         }},
        {"Spawn Broadcast & Tactical Watchtower", count_now,
         has_mesh("watchtower")},
        {"Spawn VTOL Drone Landing Pad", count_now,
         has_mesh("drone_pad")},
        {"InputMap Preset: WASD Standard", [this] { s.services.input_map.apply_preset(InputPreset::EsdfPro); }, [&] {
             // The setup chose another preset first, so finding the standard one here shows a real
             // change.
             EXPECT_EQ(s.services.input_map.preset, InputPreset::WasdStandard);
             toast_is("InputMap -> WASD Standard")();
         }},
        {"InputMap Preset: Arrows (Left-Handed)", nothing, [&] {
             // Needs no setup, because the row above has just left the standard preset in place.
             EXPECT_EQ(s.services.input_map.preset, InputPreset::ArrowsLeftHanded);
             toast_is("InputMap -> Arrows")();
         }},
        {"InputMap Preset: ESDF Pro", nothing, toast_is("InputMap -> ESDF Pro")},
        {"SpatialHashGrid: Focus Nearest Entity", [this] {
             // Leaves a single entity, 5 units from the camera target, so there is no doubt about
             // which one is nearest. The selection is cleared too, so that whatever is selected
             // afterwards was chosen by the row.
             s.document.scene.clear();
             s.select_single(std::nullopt);
             Transform64 at;
             at.position = s.viewport.camera.target;
             at.position.x += 5.0;
             s.document.scene.spawn("Near", at);
         }, [this] {
             // Must hold before the optional is read on the next line.
             ASSERT_TRUE(s.document.selected_entity.has_value());
             EXPECT_EQ(s.document.scene.get(*s.document.selected_entity)->name, "Near");
         }},
        {"Matchup: Castelmar (5*) vs Lowmere (1*)", stadium, [this] {
             // Compared with the squad's own data instead of a copied text, so renaming a club
             // does not break the case.
             EXPECT_EQ(s.features.broadcast_hud.home_code, jov::ClubSquad::castelmar_5star().short_code);
             EXPECT_EQ(s.features.lab_away_squad.name, jov::ClubSquad::lowmere_1star().name);
         }},
        {"Matchup: Castelmar (5*) vs FC Corvana (5*)", stadium,
         [this] { EXPECT_EQ(s.features.lab_away_squad.name, jov::ClubSquad::fc_corvana_5star().name); }},
        {"Run 900-Tick Modular JOV Lab Match", [this] { s.features.lab_match_report.reset(); }, [this] {
             // The setup cleared the report, so a value here comes from this match. It must exist
             // before its goals are read.
             ASSERT_TRUE(s.features.lab_match_report.has_value());
             // The expected toast is put together from the report, so the case does not depend on
             // the score: a 2-1 result has to read "Modular JOV Match -> 2-1".
             EXPECT_EQ(s.services.log.toast_text,
                       "Modular JOV Match -> " + std::to_string(s.features.lab_match_report->home_goals) + "-" +
                           std::to_string(s.features.lab_match_report->away_goals));
         }},
        {"Toggle Ball Physics: Realistic Aero / Classic Arcade", nothing, [&] {
             // Model 0 is in use until now, so the toggle lands on 1, the arcade model named in
             // the toast.
             EXPECT_EQ(s.features.lab_ball_config.model, 1);
             toast_is("Ball Model -> Classic Arcade")();
         }},
        {"Gameplan: Home High Press 4-3-3", nothing, toast_is("JOV -> High Press 4-3-3")},
        {"Start FIFA Penalty Shootout (Best-of-5)", nothing, [&] {
             EXPECT_TRUE(s.features.shootout.active);
             toast_is("Penalty Shootout Started!")();
         }},
        {"Align Selected Entities to Grid", three_selected, [&] {
             // The three boxes move together in one undo step.
             one_undo();
             // The first box stood at x 0.3 and has to snap to 0.0.
             EXPECT_EQ(s.document.scene.get(s.document.multi_selection[0])->transform.position.x, 0.0);
             toast_is("Aligned to grid")();
         }},
        {"Drop Selected Entities to Ground", three_selected, [&] {
             one_undo();
             toast_is("Dropped to ground")();
         }},
        {"Distribute Selected Entities Linearly", three_selected, [&] {
             // The uneven gaps of 7 and 21 give the operation something to even out, so an undo
             // step has to appear.
             one_undo();
             toast_is("Distributed evenly")();
         }},
        {"Arrange Selected Entities in Circle", three_selected, [&] {
             one_undo();
             toast_is("Arranged in circle")();
         }},
        {"Quick-Save Full Game Slot (F5", [this] { s.document.scene.name = "Saved Scene"; },
         [this] {
             // Looks the slot up by name in the saves folder, where other slots may exist too. The
             // scene name set before this save is what the next row expects to get back.
             const auto slots = SaveSlotManager::list_slots(SaveSlotManager::default_saves_dir());
             EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](const SaveSlotSummary& x) { return x.slot_name == "quicksave"; }));
         }},
        {"Quick-Load Full Game Slot (F9", [this] {
             // Renaming the scene after the save makes the load visible: the name only returns to
             // "Saved Scene" if the slot written by the row above is read.
             s.document.scene.name = "Edited Since";
         }, [this] { EXPECT_EQ(s.document.scene.name, "Saved Scene"); }},
        {"Toggle 3D xG Shot Map Overlay", xg_on, xg_check},
        {"Toggle 3D Passing Network Graph", pass_on, pass_check},
        {"Spawn Stunt Ramp", count_now, grew(1)},
        {"Spawn Neon Point Light", count_now, grew(1)},
        {"Open Project Hub / Proje Y\xC3\xB6neticisi (", nothing, [this] { EXPECT_TRUE(s.modals.show_project_hub); }},
        {"Open QuorJOV (JOV 2027) Project Workspace", [this] { s.modals.show_project_hub = false; }, toasted},
        {"Men\xC3\xBC / UI (TS) Derle", nothing, toasted},
        {"Oyun \xC4\xB0\xC3\xA7i C++ Motoru Derle (CMake)", nothing, toasted},
        {"Oyun \xC4\xB0\xC3\xA7i C++ Ma\xC3\xA7 WASM Derle & Yenile", nothing, toasted},
        {"Proje Alan\xC4\xB1 -> Yaln\xC4\xB1zca Men\xC3\xBC", nothing, [this] { EXPECT_EQ(shell.projects.workspace.layer_filter, 0); }},
        {"Proje Alan\xC4\xB1 -> Yaln\xC4\xB1zca Oyun", nothing, [this] { EXPECT_EQ(shell.projects.workspace.layer_filter, 1); }},
        {"Live Viewport -> JOV 2027 Main Menu", [this] { s.session.live_route = "x"; }, route_is("index.html#menu")},
        {"Live Viewport -> JOV 2027 Career Mode", nothing, route_is("index.html#career")},
        {"Live Viewport -> JOV 2027 Live 3D Match", nothing,
         route_is("cppmatch.html#game?home=Castelmar&away=Lowmere&skip=1&watch=1")},
        {"Live Viewport -> Character Studio", nothing, route_is("character-studio.html")},
        {"Switch Viewport -> WebGPU 3D Sandbox", [this] { s.session.live_view = true; },
         [this] { EXPECT_FALSE(s.session.live_view); }},
        {"Choose Project Folder (Finder)...", nothing, [this] { EXPECT_EQ(folder_dialogs, 1); }},
        {"Launch QuorJOV.app", nothing, toasted},
        {"Toggle Play / Stop Simulation", [this] { s.document.play_state = 0; },
         [this] { EXPECT_EQ(s.document.play_state, 1); }},
        {"Toggle Cinematic Sequencer Playback", seq_on, seq_check},
        {"Toggle Live Procedural Ambience Audio", amb_on, amb_check},
        {"Toggle 3D Debug Gizmos (F3)", giz_on, giz_check},
        {"Toggle Clean Photo Mode (P)", photo_on, photo_check},
    };

    // The table covers every fixed row once, in palette order.
    for (PluginRecord& r : s.plugins.manager.plugins) r.enabled = false;
    // Taken after the plugins were switched off, so that no plugin's rows are mixed in with the
    // fixed ones.
    const std::vector<PaletteEntry> all = rows();
    // An assertion, because the loop below uses the same index for both lists and would read past
    // the end of a shorter one. Adding a palette row without a case here stops the test at this
    // point.
    ASSERT_EQ(cases.size(), all.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(all[i].label.rfind(cases[i].label, 0), 0u) << i << ": " << all[i].label << " vs " << cases[i].label;

    // Setup, reset, run and check must stay in this order. An assertion that fails inside run or a
    // check leaves only that function, so the remaining rows are still tried.
    for (const Case& c : cases) {
        // Adds the row's label to each failure reported during this round, since the shared checks
        // do not know which row they serve.
        SCOPED_TRACE(c.label);
        c.setup();
        // Reset after the setup, so that a toast raised by the setup cannot pass for the row's
        // own. The blueprint row relies on the mark staying: with an empty graph it must show no
        // toast.
        s.services.log.toast_text = "-";
        // Builds the rows again instead of using the list above, whose labels and actions belong
        // to the state before the first case.
        run(c.label);
        c.check();
    }
}

}  // namespace
}  // namespace quor::editor
