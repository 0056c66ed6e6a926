// The studio in a window: the game manager's labs opened on their plugin commands (tactics, flags, telemetry,
// ball, choreography, career and media).
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <stb/stb_image_write.h>

#include "tests/studio/studio_window_kit.h"
#include "tests/document_setup.h"
#include "editor/app/studio_app.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/commands/command_palette.h"
#include "editor/commands/plugin_commands.h"
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/career_sim_tab.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/media_press_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.h"
#include "editor/labs/ball_training_lab.h"
#include "editor/labs/choreo_lab.h"
#include "editor/labs/media_press_lab.h"
#include "editor/labs/tactics_board_lab.h"
#include "editor/labs/tactics_v3_lab.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/workspace_bridge.h"
#include "engine/assets/match_balls.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "jov/rules/club/club_media.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
// Drives the studio in a real window, one lab per test, through a hook that runs before each
// frame. Early frames open the lab by its plugin command and work its controls; a later frame
// reads the state back, takes a picture, marks the document saved and asks to quit. The results
// reach the checks through locals captured by reference, so run_studio has to return before they
// are read. The requested subtab must end at -1, which shows that the tab was drawn, and it starts
// at 0 so that a run without a capture fails.
TEST_F(StudioWindow, TheTacticsLabOpensInTheGameManagerOnItsPluginCommand) {
    const auto home = fresh_home("game-manager");
    // Set before the studio starts in this same process, and overwriting any earlier value, so
    // that each test works from its own home directory.
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        // The hook is called on every frame, and the exact comparison makes the set-up happen
        // once. An ASSERT that fails in here ends this call only, and frame 30 still closes the
        // studio.
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_tactics_v3_lab").has_value());
            // Pressed in the same hook call as the command, so the preset is already loaded when
            // the frame goes on to draw. Index 1 is the preset whose name the last check looks
            // for.
            press_tactics_v3_preset({s.features.shared->tactical_plan_v3_director,
                                     s.features.jov_workspace.tactics_plan_v3},
                                    lab_module<labs::TacticsV3Module>(s).tab, 1, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            // The status is read from the tab 26 frames after the press, so it also has to survive
            // the drawing in between.
            status = lab_module<labs::TacticsV3Module>(s).tab.status.text;
            const Shot shot = grab_root();
            // A grab with no picture has zero width; the file is then left out and the checks go
            // on. The picture is written next to the studio's executable.
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_game_manager_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            // The document is marked saved before the quit is requested, so no unsaved edit is
            // pending when the studio handles the quit.
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab's content was drawn, which takes the request
    // Searches for the text instead of comparing the whole status, which leaves room for other
    // words around it.
    EXPECT_NE(status.find("Loaded Tactics V3 preset: Gegenpress"), std::string::npos) << status;
}

// The board opened by its plugin command over the stadium: the empty line-up rebuilt into eleven markers before the
// first draw, "4-4-2" pressed, and the window captured with the board in the game manager tab.
TEST_F(StudioWindow, TheTacticsBoardOpensOnItsPluginCommandWithTheStartingEleven) {
    const auto home = fresh_home("tactics-board");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t starters = 0;
    std::string formation;
    // Starts at -1, so the expected index cannot come from a capture that never ran.
    int selected = -1;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            // The line-up is emptied after the template is loaded and before the command is sent,
            // so nothing the load may put there can stand in for the rebuild that the test wants
            // to see.
            s.features.jov_workspace.squad_lineup.starters.clear();
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_tactics_board").has_value());
        } else if (probe.frame == 12) {
            // The formation is pressed eight frames after the command, so the empty line-up meets
            // the studio's own frames first and the rebuild is not owed to this press.
            static const jov::ClubSquad squad = jov::ClubSquad::castelmar_5star();
            // The lab is put together from the parts of the studio's state, so the press changes
            // the line-up that the open tab shows. Only the squad comes from the test.
            const TacticsBoardLab lab{s.features.jov_workspace.squad_lineup, s.features.jov_workspace.tactics_v3,
                                      squad, s.features.tactics_sim, s.features.workspace_revision};
            // This status is local and is dropped afterwards; the press is judged by the formation
            // found in the line-up at frame 30.
            lab::LabStatus status;
            press_tactics_board_formation(lab, "4-4-2", status, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            starters = s.features.jov_workspace.squad_lineup.starters.size();
            formation = s.features.jov_workspace.squad_lineup.formation;
            // No step of the test selects a marker, so the value is the one the tab holds by
            // itself after the opening and the change of formation.
            selected = lab_module<labs::TacticsBoardModule>(s).tab.selected;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_tactics_board_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the board was drawn, which takes the request
    // Eleven must still hold after the press as well: the new formation moves to other places but
    // neither adds nor loses a starter.
    EXPECT_EQ(starters, 11u);      // the empty line-up was rebuilt before the first draw
    EXPECT_EQ(formation, "4-4-2");
    EXPECT_EQ(selected, 9);
}

// The V3 flags tab opened by its plugin command with the goalkeeper preset, one flag forced off and one side switch,
// and the window captured with the flag table in the game manager tab.
TEST_F(StudioWindow, TheV3FlagsTabOpensOnItsPluginCommandWithItsTable) {
    const auto home = fresh_home("v3-flags");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t flags = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            // The catalog is filled only when it is empty. The check below expects exactly 15
            // entries, so a second load on top of a filled catalog must not be able to change the
            // count.
            if (s.features.v3_mechanism_catalog.entries.empty()) s.features.v3_mechanism_catalog.load_builtin_core();
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_v3_flag_lab").has_value());
            // A reference into the workspace, so the three changes below land in the overrides
            // that the tab draws from.
            jov::V3FlagOverridesSnapshot& overrides = s.features.jov_workspace.v3_flags;
            // The preset goes first and the single switches follow, so the preset cannot overwrite
            // them. The text is taken here, which means its count of 4 flags describes the preset
            // alone and not the changes made after it.
            status = apply_v3_flag_preset(overrides, v3_flag_presets()[2], Language::English).text;
            set_v3_flag_force(overrides, "v3-epv", V3FlagForce::Off);
            overrides.set_side_off(false, "v3-runs", true);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            // Counted at the capture and not right after the load, so opening and drawing the tab
            // must leave the catalog's size as it was.
            flags = s.features.v3_mechanism_catalog.entries.size();
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_v3_flags_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(flags, 15u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. The text after the dot is left open.
    EXPECT_EQ(status.rfind("✓ Applied V3 preset: GK Lab (4 flags · ", 0), 0u) << status;
}

// The WASM FFI, telemetry and GPF tab opened by its plugin command, the support preset taken and its preview staged
// in the stadium; the window captured with the tab in the game manager and the preview behind it.
TEST_F(StudioWindow, TheWasmTelemetryTabOpensOnItsPluginCommandAndStagesItsPreview) {
    const auto home = fresh_home("wasm-gpf");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t placed = 0;
    std::string role;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_wasm_ffi_gpf_lab").has_value());
            // Config and shown are handed over as separate parts of the same workspace group. The
            // role that the preset sets can therefore be read from the workspace at frame 30.
            const WasmFfiGpfLab lab{lab_director<jov::WasmFfiGpfTelemetryDirector>(s),
                                    s.features.jov_workspace.wasm_ffi_gpf.config, s.features.jov_workspace.wasm_ffi_gpf.shown};
            // The preset is taken before the staging, so the preview is built from the preset's
            // settings. Index 3 is the one that sets the role checked at the end.
            press_wasm_ffi_gpf_preset(lab, lab_module<labs::WasmFfiGpfTelemetryModule>(s).tab, 3, Language::English);
            // The target is made after the command has run, so it reflects whatever the command
            // did to the state. It lives for this hook call only.
            lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
            // The number of placed entities is the return value and is kept at once; the later
            // frame reads only what lasts in the state.
            placed = stage_wasm_ffi_gpf(lab, lab_module<labs::WasmFfiGpfTelemetryModule>(s).tab, target, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            role = s.features.jov_workspace.wasm_ffi_gpf.config.role;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_wasm_gpf_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    // An exact count, so a preview that is staged partly or twice over is caught, which a check
    // for more than zero would miss.
    EXPECT_EQ(placed, 12u);
    EXPECT_EQ(role, "AM");
}

// The ball, drills and venues tab opened by its plugin command over the stadium, the neon ball applied to the
// arena and a drill staged; the window captured with the tab in the game manager and the stadium behind it.
TEST_F(StudioWindow, TheBallTabOpensOverTheStadiumAndRestylesItsBall) {
    const auto home = fresh_home("ball-training");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::string status, ball_asset;
    float roughness = 0.0f;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            // The stadium comes before the command because the test needs an arena with a ball in
            // it: the style pressed at frame 12 is checked on the entity tagged "Ball".
            s.load_template(ProjectTemplate::FootballStadium);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_ball_training_lab").has_value());
        } else if (probe.frame == 12) {
            jov::BallTrainingWorkspaceSnapshot& group = s.features.jov_workspace.ball_training;
            // The third part is a callback that the lab can use to restyle the ball in the arena,
            // so the lab needs no knowledge of the stage. It builds the stage afresh when it is
            // called, and the state it captures by reference outlives the lab, which ends with
            // this hook call.
            const BallTrainingLab lab{group, s.features.workspace_revision, [&s] { apply_match_ball_style_3d(football_stage(s), nullptr); }};
            lab::LabStatus st;
            press_ball_style(lab, "neon", st, Language::English);
            // The drill is chosen before the staging because stage_drill takes no drill name; it
            // reads the choice from the group that the lab refers to.
            choose_drill(group, lab_module<labs::BallTrainingModule>(s).tab, "dribbling");
            lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
            // The returned text is kept for the check. The status object st is shared with the
            // ball press above, so it could not tell the two steps apart later.
            status = stage_drill(lab, target, st, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            for (const Entity& e : s.document.scene.entities) {
                // Entities with the tag but without a mesh are passed over, since the next line
                // reads through the mesh. If several match, the last one in the scene's order sets
                // both values; if none does, the asset name stays empty and the check fails.
                if (e.tag != "Ball" || !e.mesh) continue;
                ball_asset = e.mesh->asset_id;
                roughness = e.material.roughness;
            }
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_ball_training_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    // Ten props are expected for the dribbling drill. Only the start of the text is compared, so
    // what follows the dot may vary.
    EXPECT_EQ(status.rfind("✓ Staged 3D drill props: dribbling (10 props · ", 0), 0u) << status;
    EXPECT_EQ(ball_asset, "soccer_ball");
    // Compared with the style's own table and not with a number written here, so retuning the neon
    // style does not break the test. The comparison allows for float rounding.
    EXPECT_FLOAT_EQ(roughness, ball_style_spec("neon").roughness_b);
}

// The choreography lab opened by its plugin command and a preset launched on the stadium: the studio's own frames
// play it on the actor, captured mid-way with the lab under the viewport.
TEST_F(StudioWindow, TheChoreographyLabPlaysItsChoreographyInTheViewport) {
    const auto home = fresh_home("choreo-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    bool playing = false;
    float time_sec = 0.0f;
    // The two start values lie far apart on purpose. If neither were read, their difference would
    // be 1.0e9 against a tolerance of 1e-6, so the check could not pass by accident.
    double actor_x = 0.0, pose_x = 1.0e9;
    std::string id;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_choreo_lab").has_value());
            // The launch gets the stage as well as the tab, because the choreography is played by
            // an actor in the scene and not inside the lab's panel.
            launch_choreo_from_tab(football_stage(s), nullptr, "goal_celebration_knee_slide",
                                   lab_module<labs::ChoreoModule>(s).tab);
            // Set after the launch, so that starting the sequence cannot reset it. Looping keeps
            // the player running up to frame 40 even if the frames add up to more time than the
            // sequence lasts.
            s.features.choreo_player.loop = true;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            const jov::ChoreographyPlayer& player = s.features.choreo_player;
            playing = player.playing;
            time_sec = player.time_sec;
            id = player.sequence.id;
            // Both steps can come up empty: nothing may be selected, or the selected id may no
            // longer be in the scene. In either case actor_x stays 0 and the comparison with the
            // pose decides. The test relies on the selection being the actor.
            if (s.document.selected_entity)
                if (const Entity* actor = s.document.scene.get(*s.document.selected_entity))
                    actor_x = actor->transform.position.x;
            // The pose is worked out for the player's present time in the same hook call that
            // reads the actor, so no frame can step one of them without the other.
            pose_x = player.evaluate().position.x;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_choreo_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the lab was drawn, which takes the request
    EXPECT_EQ(id, "goal_celebration_knee_slide");
    EXPECT_TRUE(playing);
    EXPECT_GT(time_sec, 0.0f);  // the studio's frames stepped it
    // This ties the player to the scene: a running clock alone would pass the checks above even if
    // the pose never reached the actor.
    EXPECT_NEAR(actor_x, pose_x, 1e-6);
}

// The career league simulator opened by its plugin command, five matchdays and a derby played: the league table and
// the derby's report captured in the game manager tab.
TEST_F(StudioWindow, TheCareerSimulatorShowsItsTableAndDerbyReport) {
    const auto home = fresh_home("career-sim");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    int matchday = 0;
    std::size_t reports = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_career_sim_lab").has_value());
            FootballFeatures& f = s.features;
            // The lab works on the shared simulator and club directors and on the text of the
            // broadcast's lower third, so the results stay in the state after this local object is
            // gone.
            const CareerSimLab lab{f.shared->career_match_sim, f.shared->club_management, f.jov_workspace.career_sim,
                                   f.jov_workspace.venue_preset, f.broadcast_hud.lower_third_text};
            // The division is chosen first, so the matchdays are played in it, and the derby comes
            // last, on top of a league that has already moved on.
            press_career_division(lab, 2, Language::English);
            sim_career_five_matchdays(lab, Language::English);
            run_career_derby(lab, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            // Read from the shared simulator and not from the tab, so the number is the league's
            // own and not a drawn copy.
            matchday = s.features.shared->career_match_sim.matchday;
            reports = s.features.shared->career_match_sim.reports.size();
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_career_sim_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    // Five matchdays were simulated and a derby was played after them, so the derby must not move
    // the league's matchday on to 6.
    EXPECT_EQ(matchday, 5);
    // Only a lower bound: the derby has to leave a report, and how many the matchdays add is not
    // fixed here.
    EXPECT_GE(reports, 1u);
}

// The media lab opened by its plugin command, a post published, a press question answered and a deal signed: the
// feed, the inbox, the press room and the signed deal captured in the game manager tab.
TEST_F(StudioWindow, TheMediaLabShowsItsFeedPressRoomAndDeals) {
    const auto home = fresh_home("media-press");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::string banner;
    bool signed_deal = false;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_media_press_lab").has_value());
            FootballFeatures& f = s.features;
            // The lab joins parts owned by the shared directors, the workspace and the broadcast
            // overlay. The deal and the banner are read back from those owners at frame 30.
            const MediaPressLab lab{f.shared->club_media_press_director, f.shared->club_management,
                                    f.jov_workspace.media_press,           f.jov_workspace.football_life,
                                    f.shared->story_campaign,            f.jov_workspace.broadcast_analytics,
                                    f.broadcast_hud.lower_third_text};
            publish_media_post(lab, lab_module<labs::MediaPressModule>(s).tab, Language::English);
            // The question is named by its id and the tone is given outright, so the answer, and
            // with it the headline checked at the end, does not depend on what the tab has
            // selected.
            answer_media_press(lab, "q_title_race", jov::PressAnswerTone::Ambitious, Language::English);
            // Takes the first deal of the list, while the capture asks for a deal by its id. The
            // two agree only as long as that deal stands first.
            sign_media_sponsorship(lab, jov::all_sponsorship_deals()[0], Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            // Read 26 frames after the three actions, so neither the signing nor the drawing since
            // then may have replaced the headline.
            banner = s.features.broadcast_hud.lower_third_text;
            signed_deal = s.features.shared->club_media_press_director.is_sponsorship_signed("torvex_speed");
            save_root_shot("studio_media_press_test.png");
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    // The whole text is compared, so a change to the wording of this answer's headline has to be
    // made here too.
    EXPECT_EQ(banner, "Kaan PROMISES TROPHY: 'I AM HERE TO WRITE HISTORY!'");
    EXPECT_TRUE(signed_deal);
}
#endif

}  // namespace
}  // namespace quor::editor
