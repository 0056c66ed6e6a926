// The studio in a window: the labs that fill the venue behind their tab (development, club economy, the player
// and coach labs).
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

#include "editor/app/item_ledger.h"
#include "editor/app/studio_app.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/commands/command_palette.h"
#include "editor/commands/plugin_commands.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/club_economy_tab.h"
#include "editor/lab_tabs/coach_coverage_tab.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/pad_trace_realism_tab.h"
#include "editor/lab_tabs/play_style_adapter_tab.h"
#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "editor/lab_tabs/player_skill_set_piece_tab.h"
#include "editor/labs/club_economy_lab.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "editor/labs/player_skill_set_piece_lab.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/workspace_bridge.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "jov/rules/club/club_finances.h"
#include "tests/document_setup.h"
#include "tests/studio/studio_window_kit.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
// The development lab opened by its plugin command, a camp run and the stadium's render budget audited: the squad,
// the rate bar and the audit's lines captured in the game manager tab.
TEST_F(StudioWindow, TheDevelopmentLabShowsItsSquadAndTheStadiumsRenderBudget) {
    // The studio runs inside this process, so HOME has to point at the test's own directory before
    // run_studio starts. The last argument of setenv replaces a HOME that is already set,
    // including one left by an earlier test.
    const auto home = fresh_home("development");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    // Starts at 0 and not at the expected -1, so a run that ends before the capture frame fails
    // the check instead of passing on an untouched value.
    std::int32_t request_after = 0;
    int days = 0;
    std::uint64_t meshes = 0;
    // The hook holds the locals above by reference, which works because run_studio returns before
    // they go out of scope. A failed ASSERT in here leaves only the current hook call; later
    // frames still run, so the quit at frame 30 is still reached.
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_development_lab").has_value());
            FootballFeatures& f = s.features;
            RenderSettings render;
            // The camp runs on the shared directors of the studio's state, not on a set made for
            // the test, which is why days_simulated can be read back from the state at frame 30.
            const DevelopmentLab lab{f.shared->player_development, f.shared->club_management,
                                     f.jov_workspace.player_development, render};
            run_development_camp(lab, Language::English);
            const RenderBudgetTarget target{s.document.scene, s.services.assets, s.viewport.camera,
                                            s.services.world_streamer.origin.origin, s.plugins.last_render_budget};
            // The audit leaves its result in last_render_budget through the target, and the
            // capture step reads it from there.
            audit_render_budget_3d(target, render, Language::English);
        } else if (probe.frame == 30) {
            request_after = s.plugins.requested_game_manager_subtab;
            days = s.features.shared->player_development.days_simulated;
            // An audit that left no result counts as zero meshes, so the check after the run fails
            // cleanly instead of reading an empty value.
            meshes = s.plugins.last_render_budget ? s.plugins.last_render_budget->total_mesh_entities : 0;
            save_root_shot("studio_development_test.png");
            // The unsaved mark is dropped before the quit is requested, so the quit meets a
            // document with nothing left to save.
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    // The exit code is asserted before the captured values are checked, since they mean something
    // only after a run that ended normally; the studio's error text is printed on failure.
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    // The single camp run at frame 4 has to account for the whole count, hence an exact number.
    EXPECT_EQ(days, 14);
    EXPECT_GT(meshes, 0u);  // the stadium's meshes were measured
}

// The club economy lab opened by its plugin command, a role hired from the medical department and the home
// attendance carried into the stadium crowd: the tab and the filled stands captured.
TEST_F(StudioWindow, TheClubEconomyLabHiresAndFillsTheStadiumCrowd) {
    const auto home = fresh_home("club-economy");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t fans = 0;
    int physios = 0;
    std::uint8_t loaded = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_club_economy_lab").has_value());
            const ClubEconomyLab lab{s.features.shared->club_management, s.features.jov_workspace.club_economy};
            // The department is pressed before the focus role is set, so the role written on the
            // next line is the one in force when hire_focus_role runs. The hire takes no role
            // argument; it finds the role through the lab.
            press_staff_department(lab.group, "medical");
            lab.group.focus_role_id = "physiotherapist";
            lab::LabStatus status;
            hire_focus_role(lab, status, Language::English);
            // The tab gets the same 2 that club_matchday is given below, which keeps the captured
            // tab and the crowd's occupancy on one matchday case.
            lab_module<labs::ClubEconomyModule>(s).tab.sim_result_mode = 2;
            // The returned count is kept from frame 4, while the template and the hire are read
            // again at frame 40, after the studio has drawn with them.
            fans = sync_attendance_to_crowd(football_stage(s), nullptr, club_matchday(lab, 2).occupancy, status,
                                            Language::English);
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            physios = s.features.shared->club_management.assigned_count("physiotherapist");
            // The test itself never loads a template, so this value shows what the studio had in
            // place by the time of the capture.
            loaded = s.document.current_template;
            save_root_shot("studio_club_economy_test.png");
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(physios, 1);
    EXPECT_GT(fans, 0u);
    // The document keeps its template as a byte, so the enum value is cast to the same type for
    // the comparison.
    EXPECT_EQ(loaded, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
}

// The skill, motor, adapter, coach and pad tabs opened one after another by their plugin commands over the stadium,
// each staged into the viewport and captured.
TEST_F(StudioWindow, ThePlayerAndCoachLabsOpenOnTheirPluginCommandsAndStage) {
    const auto home = fresh_home("player-coach-labs");
    setenv("HOME", home.c_str(), 1);
    // One row per lab: the command that opens it, the picture's file name and the staging call,
    // followed by two results that the hook fills in. The results have default values, so the
    // table below needs to give only the first three.
    struct Lab {
        const char* command;
        const char* png;
        // Stages the lab and returns the status text its tab then shows, so labs with different
        // directors and settings can be checked by one rule at the end.
        std::function<std::string(EditorState&, lab::LabStageTarget&)> stage;
        std::int32_t request_after = 0;
        std::string status{};
    };
    // The order sets when each lab runs, and the last check reads the adapter lab by its index 2,
    // so a row put in before it shifts that check to another lab.
    std::vector<Lab> labs = {
        {"open_skill_setpiece_lab", "studio_skill_setpiece_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             stage_skill_setpiece({lab_director<jov::PlayerSkillSetPieceDirector>(s),
                                   s.features.jov_workspace.player_skill_set_piece},
                                  lab_module<labs::PlayerSkillSetPieceModule>(s).tab, t, Language::English);
             return lab_module<labs::PlayerSkillSetPieceModule>(s).tab.status.text;
         }},
        {"open_player_motor_lab", "studio_player_motor_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             stage_player_motor({lab_director<jov::PlayerMotorBallPerfDirector>(s),
                                 s.features.jov_workspace.player_motor_perf},
                                lab_module<labs::PlayerMotorPerfModule>(s).tab, t, Language::English);
             return lab_module<labs::PlayerMotorPerfModule>(s).tab.status.text;
         }},
        {"open_playstyle_adapter_lab", "studio_playstyle_adapter_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             apply_adapter_squad({lab_director<jov::PlayerPlayStyleAdapterDirector>(s),
                                  s.features.jov_workspace.play_style_adapter},
                                 lab_module<labs::PlayStyleAdapterModule>(s).tab, t, Language::English);
             return lab_module<labs::PlayStyleAdapterModule>(s).tab.status.text;
         }},
        {"open_coach_coverage_lab", "studio_coach_coverage_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             stage_coach_coverage({lab_director<jov::CoachCoverageExplainDirector>(s),
                                   s.features.jov_workspace.coach_coverage},
                                  lab_module<labs::CoachCoverageModule>(s).tab, t, Language::English);
             return lab_module<labs::CoachCoverageModule>(s).tab.status.text;
         }},
        {"open_pad_trace_realism_lab", "studio_pad_trace_test.png",
         [](EditorState& s, lab::LabStageTarget& t) {
             stage_pad_trace({lab_director<jov::PadTraceRealismAuthorityDirector>(s),
                              s.features.jov_workspace.pad_trace_realism.config, s.features.jov_workspace.pad_trace_realism.shown},
                             lab_module<labs::PadTraceRealismModule>(s).tab, t, Language::English);
             return lab_module<labs::PadTraceRealismModule>(s).tab.status.text;
         }},
    };
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        // Each lab gets 16 frames, counted from frame 4. Frame 40 gives 36 / 16 = 2 and 36 % 16 =
        // 4, so the third lab is staged then. Before frame 4 the remainder is negative, but the
        // next line returns before either number is used.
        const int step = (probe.frame - 4) / 16, at = (probe.frame - 4) % 16;
        if (probe.frame < 4) return;
        // With five labs, step reaches 5 at frame 84 and the run ends there. The limit of 400
        // frames bounds the run if the table grows long.
        if (step >= static_cast<int>(labs.size()) || probe.frame > 400) {
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
            return;
        }
        Lab& lab = labs[static_cast<std::size_t>(step)];
        if (at == 0) {
            s.language = Language::English;
            // The stadium is loaded once, ahead of the first command. The other labs open in the
            // same session and on the same document.
            if (step == 0) s.load_template(ProjectTemplate::FootballStadium);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, lab.command).has_value()) << lab.command;
        } else if (at == 4) {
            // The target is built from the state as it is now, four frames after the command, and
            // serves this one staging. The local variable named lab does not get in the way,
            // because a name before :: is looked up only among namespaces and types.
            lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
            lab.status = lab.stage(s, target);
        } else if (at == 14) {
            // Ten frames after the staging and two before the next lab's command, so the value
            // still belongs to this lab.
            lab.request_after = s.plugins.requested_game_manager_subtab;
            const Shot shot = grab_root();
            // A grab without a picture has zero width and is skipped, so the picture is an extra
            // and the test doesn't depend on it. The rows are packed at three bytes a pixel, hence
            // the stride of width * 3.
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / lab.png;
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    for (const Lab& lab : labs) {
        EXPECT_EQ(lab.request_after, -1) << lab.command;  // the tab was drawn, which takes the request
        // The status must end in a count in brackets: "(11 HomePlayer)" passes and "(0
        // HomePlayer)" does not. "(10 " is no false match, since the bracket has to stand right
        // before the zero. A lab that was never staged has an empty status and fails on the first
        // half.
        EXPECT_TRUE(lab.status.ends_with(")") && lab.status.find("(0 ") == std::string::npos)
            << lab.command << ": " << lab.status;  // something was placed
    }
    EXPECT_NE(labs[2].status.find("(11 HomePlayer)"), std::string::npos) << labs[2].status;
}
#endif

}  // namespace
}  // namespace quor::editor
