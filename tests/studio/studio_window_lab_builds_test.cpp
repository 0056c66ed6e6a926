// The studio in a window: the labs that build in the venue behind their tab (set-piece probe, stadium, architect,
// facility).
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

#include "editor/app/studio_app.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/app/top_toolbar.h"
#include "editor/commands/command_palette.h"
#include "editor/commands/plugin_commands.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/features/football_stage.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/set_piece_probe_tab.h"
#include "editor/lab_tabs/stadium_architect_tab.h"
#include "editor/lab_tabs/stadium_tab.h"
#include "editor/labs/club_economy_lab.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/set_piece_probe_lab.h"
#include "editor/shell/code_editor_view.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_shell.h"
#include "editor/workspace_bridge.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "tests/document_setup.h"
#include "tests/studio/studio_window_kit.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
// The set-piece probe opened by its plugin command over the stadium and the corner preset pressed: the arc and
// ball are staged again in the stadium behind the tab without a template load, captured.
TEST_F(StudioWindow, TheSetPieceProbeStagesItsArcInTheStadiumBehindTheTab) {
    // The folder must be made and HOME set before run_studio, because the studio's preferences
    // file lies under HOME: fresh_home empties a folder left by an earlier run, so its saved
    // settings can't shape this one.
    const auto home = fresh_home("setpiece-probe");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    // The results live outside the hook because the studio's state is reachable through the probe
    // during the run, while the checks come after it. The start value 0 differs from the -1
    // expected later, so a run that ends before the capturing frame fails the check instead of
    // passing on an untouched value.
    std::int32_t request_after = 0;
    std::size_t arc_markers = 0;
    std::uint8_t template_after = 0;
    // The hook is a small script keyed on the frame number. Equality tests make each step run on
    // one frame, and the gaps between them leave the studio frames in which to open the tab, stage
    // the arc and draw it. The lambda holds the locals by reference, which is sound as run_studio
    // returns before they go out of scope.
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            // ASSERT_TRUE returns from the hook's current call, not from the test. After a failure
            // here the later frames still come, so the branch that asks for the quit is reached
            // and the run ends.
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_setpiece_probe_lab").has_value());
        } else if (probe.frame == 12) {
            const SetPieceProbeLab lab{lab_director<jov::SetPieceKickProbeDirector>(s),
                                       s.features.jov_workspace.set_piece_probe};
            // The local named lab doesn't hide the namespace here: a name before :: is looked up
            // among namespaces, types and templates, so the variable is passed over.
            lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
            press_setpiece_preset(lab, lab_module<labs::SetPieceProbeModule>(s).tab, target, 1, Language::English);  // "corner"
        } else if (probe.frame == 30) {
            // All that the checks need is copied out before the quit is requested below.
            request_after = s.plugins.requested_game_manager_subtab;
            template_after = s.document.current_template;
            // The comparison gives a bool that adds 1 or 0, so this counts the entities tagged as
            // arc markers. The exact count checked at the end also catches an arc staged on top of
            // an old one: two arcs of 24 would give 48.
            for (const Entity& e : s.document.scene.entities) arc_markers += e.tag == "SetPieceArc";
            const Shot shot = grab_root();
            // Without a picture the width is 0 and the file is skipped. The PNG is there for a
            // person to look at: the result of the write isn't checked, so it can't fail the test.
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_setpiece_probe_test.png";
                // The last argument is the length of a row in bytes. Shot packs its rows without
                // padding at three bytes a pixel, so a picture 1480 pixels wide has rows of 4440
                // bytes.
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            // The scene counts as saved before the quit is asked for; otherwise the guard for
            // unsaved changes could hold the program open and run_studio would not return.
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    // An ASSERT, since the captured values mean nothing when the run failed; the studio's error
    // text is printed with it.
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(template_after, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(arc_markers, 24u);
}

// The stadium lab opened by its plugin command, the night preset pressed and applied from the city: the stadium
// built in the viewport under the tab, captured.
TEST_F(StudioWindow, TheStadiumLabBuildsItsStadiumInTheViewport) {
    const auto home = fresh_home("stadium-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::uint8_t template_after = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        // The hook loads no template itself here, unlike the probe's test, so the venue checked at
        // the end is not one it set by hand.
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_stadium_lab").has_value());
            lab::LabStatus lab_status;
            // The preset has to come before the apply, which builds from the chosen settings. Both
            // calls name the same workspace entry and share one lab_status, so the text kept
            // afterwards is that of the last call to write it, and the check expects the apply's.
            press_stadium_preset(
                StadiumLab{football_stage(s), s.features.jov_workspace.stadium_environment, nullptr, nullptr, {}}, 1,
                lab_status, Language::English);
            apply_stadium_to_scene(
                StadiumLab{football_stage(s), s.features.jov_workspace.stadium_environment, nullptr, nullptr, {}},
                lab_status, Language::English);
            // The lab functions are called directly, so the hook hands their result to the shell
            // itself. It is read back 36 frames later, which also shows that nothing drawn in
            // between replaced it.
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            template_after = s.document.current_template;
            status = probe.shell->build_status;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_stadium_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the stadium tab was drawn, which takes the request
    EXPECT_EQ(template_after, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    // rfind with position 0 can match at the very start alone, so a result of 0 means "begins
    // with" and anything else gives npos. The text after the bracket is left unchecked.
    EXPECT_EQ(status.rfind("✓ Applied stadium atmosphere, PBR pitch & net to 3D scene (", 0), 0u) << status;
}

// The stadium architect lab opened by its plugin command, the elite preset bought and built from the city: the
// upgraded stadium in the viewport under the tab with its blueprint, captured.
TEST_F(StudioWindow, TheStadiumArchitectLabBuildsItsEliteStadiumInTheViewport) {
    const auto home = fresh_home("stadium-architect-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::uint8_t template_after = 0;
    std::string status;
    int seats = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_stadium_architect_lab").has_value());
            lab::LabStatus lab_status;
            // One call both buys and builds, which is why this lab is given the club's economy
            // beside the architect's own state.
            apply_stadium_elite_preset(
                StadiumArchitectLab{football_stage(s), s.features.jov_workspace.stadium_architect,
                                    s.features.jov_workspace.club_economy, nullptr},
                lab_status, Language::English);
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            template_after = s.document.current_template;
            status = probe.shell->build_status;
            // The capacity is read from the architect's state rather than from the message, so the
            // number and the text are checked apart: 2000 here, "2,000-seat" in the status.
            seats = s.features.jov_workspace.stadium_architect.seat_capacity;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_stadium_architect_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the architect tab was drawn, which takes the request
    EXPECT_EQ(template_after, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(seats, 2000);
    EXPECT_EQ(status.rfind("✓ Built 2,000-seat Elite 3D stadium (", 0), 0u) << status;
}

// The facility lab opened by its plugin command, the lounge floor shown and flown to: the campus cut away in the
// viewport under the tab with its floor plan, captured.
TEST_F(StudioWindow, TheFacilityLabFliesToTheLoungeOverItsFloorPlan) {
    const auto home = fresh_home("facility-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::uint8_t template_after = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_facility_campus_lab").has_value());
            lab::LabStatus lab_status;
            // The stage is kept in a local because the lab takes both it and the campus state
            // reached through its features; the two calls below then work on one lab.
            const FootballStage stage = football_stage(s);
            const FacilityLab facility{stage, stage.features.jov_workspace.facility_campus};
            press_facility_floor(facility, 1);
            // The room is named by its id, while the status is expected to show its title, "Player
            // Games Lounge", so the check covers finding the room as well as the flight. The floor
            // press takes no status, so the text comes from this call.
            click_facility_room(facility, "lower-player-lounge", lab_status, Language::English);
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            template_after = s.document.current_template;
            status = probe.shell->build_status;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_facility_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the facility tab was drawn, which takes the request
    // The document holds its template as a small number, hence the cast. The campus is expected
    // here, not the stadium of the other three tests.
    EXPECT_EQ(template_after, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_EQ(status.rfind("✓ Flew 3D camera to room: Player Games Lounge (", 0), 0u) << status;
}
#endif

}  // namespace
}  // namespace quor::editor
