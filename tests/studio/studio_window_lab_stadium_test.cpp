// The studio in a window: the labs that draw over the stadium (broadcast stinger, crowd lettering, the
// tournaments' kits, the club builder), and an undo or redo across the venue the street lab staged.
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
#include "editor/app/studio_dialogs.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/app/top_toolbar.h"
#include "editor/commands/command_palette.h"
#include "editor/commands/plugin_commands.h"
#include "editor/editor_state.h"
#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/broadcast_analytics_tab.h"
#include "editor/lab_tabs/club_builder_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/media_press_tab.h"
#include "editor/lab_tabs/street_match_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/labs/club_builder_lab.h"
#include "editor/labs/street_match_lab.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/operations/shootout_operations.h"
#include "editor/shell/code_editor_view.h"
#include "editor/operations/studio_lab_context.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
// The broadcast lab opened by its plugin command over the stadium, the HUD applied and a diamond stinger held over the
// viewport: the banner, the scoreboard and the stinger's cover and caption over the scene, captured.
TEST_F(StudioWindow, TheBroadcastLabsStingerCoversTheViewportImage) {
    const auto home = fresh_home("broadcast-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    float cover = 0.0f;
    std::string banner;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium, nullptr);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_broadcast_analytics_lab").has_value());
            lab::LabStatus lab_status;
            const BroadcastAnalyticsLab broadcast{s.features, &s.viewport, &s.session.live_view};
            apply_broadcast_hud(broadcast, lab_status, Language::English);
            pick_broadcast_stinger_variant(broadcast, 3);
            s.features.jov_workspace.broadcast_analytics.stinger_auto_cycle = false;
            s.features.jov_workspace.broadcast_analytics.stinger_hold_ms = 600;
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 30) {
            lab::LabStatus lab_status;
            play_broadcast_stinger(BroadcastAnalyticsLab{s.features, &s.viewport, &s.session.live_view}, lab_status,
                                   Language::English);
            s.features.broadcast_stinger_director.hold_sec = 2.0f;  // held long enough to be captured
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            cover = s.features.broadcast_stinger_director.cover_alpha();
            banner = s.features.broadcast_hud.lower_third_text;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_broadcast_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the broadcast tab was drawn, which takes the request
    EXPECT_GT(cover, 0.0f);        // the viewport stepped the stinger in
    EXPECT_EQ(banner.rfind("JOV 2027 LIVE \xE2\x80\x94 MATCH ANALYTICS & xG  |  xG ", 0), 0u) << banner;
}

// The crowd lab opened by its plugin command, the club lettering rebuilt into the stadium's crowd: the tab's seat
// preview and the crowd in the viewport, captured.
TEST_F(StudioWindow, TheCrowdLabLettersTheStadiumCrowd) {
    const auto home = fresh_home("crowd-lab");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t crowd = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_crowd_char_lab").has_value());
            s.features.jov_workspace.crowd_tifo.banner_code = "JOV";
            lab::LabStatus lab_status;
            const CrowdCharLab lab{football_stage(s),
                                   s.features.jov_workspace.crowd_tifo,
                                   s.features.jov_workspace.character_studio,
                                   nullptr,
                                   nullptr,
                                   {}};
            crowd = apply_tifo_to_stadium(lab, lab_status, Language::English);
            probe.shell->build_status = lab_status.text;
            probe.shell->build_status_ok = lab_status.ok;
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_crowd_lab_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the crowd tab was drawn, which takes the request
    EXPECT_GT(crowd, 0u);
}

// The tournaments and kits tab opened by its plugin command over the stadium: the league drawn by the tab's first
// frame, one round simulated, and the window captured with the kit cards and the standings in the game manager tab.
TEST_F(StudioWindow, TheTournamentsTabDrawsItsKitsAndLeagueOverTheStadium) {
    const auto home = fresh_home("competition-kit");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::size_t teams = 0, played = 0;
    std::string status;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_competition_kit_lab").has_value());
        } else if (probe.frame == 12) {
            lab::LabStatus st;
            simulate_competition_round(s.features.shared->competition_director, st, Language::English);
            lab::set_studio_status(*probe.shell, st.ok, st.text);
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            teams = s.features.shared->competition_director.teams.size();
            played = s.features.shared->competition_director.completed_fixture_count();
            status = probe.shell->build_status;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_competition_kit_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(teams, 8u);          // the tab's first frame drew the league
    EXPECT_EQ(played, 4u);         // one round of eight teams
    EXPECT_EQ(status.rfind("✓ Simulated round (4 matches · ", 0), 0u) << status;
}

// The club builder lab opened by its plugin command over the stadium: a pack claimed, a player drafted, the club's
// identity dressed on the home side, and the window captured with the tab in the game manager.
TEST_F(StudioWindow, TheClubBuilderLabDressesTheHomeSideOverTheStadium) {
    const auto home = fresh_home("club-builder");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    std::int32_t request_after = 0;
    std::string status;
    std::string home_name;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const ClubBuilderLab lab{s.features.shared->club_builder_director, s.features.jov_workspace.club_builder};
        if (probe.frame == 4) {
            s.language = Language::English;
            s.load_template(ProjectTemplate::FootballStadium);
            ASSERT_TRUE(dispatch_jov_plugin_command(s, s.plugins, nullptr, "open_builder_store_lab").has_value());
        } else if (probe.frame == 10) {
            claim_club_builder_pack(lab, lab_module<labs::ClubBuilderModule>(s).tab, "pro-pack", Language::English);
            draft_club_builder_player(lab, lab_module<labs::ClubBuilderModule>(s).tab, "bld-mid-1", Language::English);
            edit_club_builder_text(lab.director.identity.club_name, "Kuzey Yildizi SK");
            edit_club_builder_text(lab.director.identity.club_code, "KYS");
            edit_club_builder_colour(lab, 0, {0.05f, 0.25f, 0.75f});
            LabPageContext ctx = studio_lab_context(s, *probe.shell, nullptr);
            ClubIdentityStage stage = club_identity_stage(ctx);
            apply_club_identity_3d(lab, lab_module<labs::ClubBuilderModule>(s).tab, stage, Language::English);
        } else if (probe.frame == 40) {
            request_after = s.plugins.requested_game_manager_subtab;
            status = lab_module<labs::ClubBuilderModule>(s).tab.status.text;
            home_name = s.features.lab_home_squad.name;
            const Shot shot = grab_root();
            if (shot.width > 0) {
                const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_club_builder_test.png";
                stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
            }
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(request_after, -1);  // the tab was drawn, which takes the request
    EXPECT_EQ(home_name, "Kuzey Yildizi SK");
    EXPECT_NE(status.find("Applied club identity in 3D: Kuzey Yildizi SK (#0d40bf / 3rd "), std::string::npos) << status;
}

// Through the X server, as a user: the street lab staged on the cage (one undo step from the stadium), a choreography
// launched there, a goal and the palette's goal replay clip playing; Ctrl+Z brings the stadium back and what the cage
// ran goes with it (the replay, the choreography, the combo card, the goal's lower third) while the stadium's own
// match runs on; Ctrl+Shift+Z brings the cage back the same way.
TEST_F(StudioWindow, AnUndoOrRedoOntoAnotherVenueLeavesWhatTheOldOneRanBehind) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("undo-venue");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    int step = 0;
    std::uint64_t step_frame = 0;
    /// What shows over a venue: the replay, the choreography, the combo card and the lower third.
    struct Over {
        std::uint8_t venue = 0;
        bool replay = false, choreography = false, combo = false, lower_third = false;
        double clock = 0.0;
    };
    Over staged, undone, undone_later, redone, redone_later;
    const auto over = [](const EditorState& s) {
        return Over{s.document.current_template, s.features.replay.playing, s.features.choreo_player.playing,
                    s.gameplay.combo.count != 0, s.features.broadcast_hud.show_lower_third, s.features.match_clock};
    };
    constexpr auto kStadium = static_cast<std::uint8_t>(ProjectTemplate::FootballStadium);
    constexpr auto kCage = static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        const auto settled = [&] { return probe.frame > step_frame + 6; };
        const auto next = [&] {
            ++step;
            step_frame = probe.frame;
        };
        switch (step) {
            case 0:
                if (probe.frame < 8) return;
                s.language = Language::English;
                s.load_template(ProjectTemplate::FootballStadium);
                set_unsaved(s.document, false);
                next();
                break;
            case 1: {
                if (probe.frame < step_frame + 20) break;
                labs::StreetMatchModule& street = lab_module<labs::StreetMatchModule>(s);
                lab::LabStageTarget target = lab::studio_stage_target(s, nullptr);
                stage_street_match(StreetMatchLab{street.director, s.features.jov_workspace.street_match}, street.tab,
                                   target, Language::English);
                launch_choreography_3d(football_stage(s), "ball_place_freekick", nullptr);
                s.features.choreo_player.loop = true;
                s.trigger_goal_celebration(true, nullptr, false);
                EXPECT_TRUE(dispatch_arena_plugin_command(s, s.plugins, nullptr, "capture_3d_replay_clip").has_value());
                next();
                break;
            }
            case 2:
                if (!settled()) break;
                staged = over(s);
                save_root_shot("studio_undo_venue_cage_staged.png");
                EXPECT_TRUE(xdotool({"key", "ctrl+z"}));
                next();
                break;
            case 3:
                if (s.document.current_template != kStadium) break;
                undone = over(s);
                next();
                break;
            case 4:
                if (probe.frame < step_frame + 60) break;
                undone_later = over(s);
                save_root_shot("studio_undo_venue_stadium_back.png");
                EXPECT_TRUE(xdotool({"key", "ctrl+shift+z"}));
                next();
                break;
            case 5:
                if (s.document.current_template != kCage) break;
                redone = over(s);
                next();
                break;
            case 6:
                if (probe.frame < step_frame + 60) break;
                redone_later = over(s);
                save_root_shot("studio_undo_venue_cage_redone.png");
                quit_without_guard(s);
                next();
                break;
        }
        end_if_stuck(probe, step_frame, "step " + std::to_string(step));
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    ASSERT_EQ(staged.venue, kCage) << "the street lab stages on the cage";
    EXPECT_TRUE(staged.replay && staged.choreography && staged.combo && staged.lower_third);
    for (const Over* after : {&undone, &redone}) {
        const char* way = after == &undone ? "Ctrl+Z" : "Ctrl+Shift+Z";
        EXPECT_FALSE(after->replay) << way << ": the old venue's replay stopped";
        EXPECT_FALSE(after->choreography) << way << ": its choreography stopped";
        EXPECT_FALSE(after->combo) << way << ": its combo card went";
        EXPECT_FALSE(after->lower_third) << way << ": its goal's lower third went down";
        EXPECT_LT(after->clock, 1.0) << way << ": the venue's match from kick-off";
    }
    EXPECT_EQ(redone.venue, kCage);
    EXPECT_FALSE(undone_later.replay || undone_later.choreography);
    EXPECT_FALSE(redone_later.replay || redone_later.choreography);
    EXPECT_GT(undone_later.clock, undone.clock + 0.5) << "the stadium's match runs";
    EXPECT_GT(redone_later.clock, redone.clock + 0.5) << "the cage's match runs";
}
#endif

}  // namespace
}  // namespace quor::editor
