// The tabs' launches and status lines and the sends of the gameplay and club labs end to end: each send writes the
// workspace file and queues its command on a real loopback live-game server, which the test reads back over HTTP as the
// web game would.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/audio_tab.h"
#include "editor/lab_tabs/ball_training_tab.h"
#include "editor/lab_tabs/broadcast_analytics_tab.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "editor/lab_tabs/camera_assist_tab.h"
#include "editor/lab_tabs/camera_emblem_life_tab.h"
#include "editor/lab_tabs/career_dev_sim_staff_tab.h"
#include "editor/lab_tabs/career_ops_tab.h"
#include "editor/lab_tabs/career_sim_tab.h"
#include "editor/lab_tabs/career_tactics_fl_training_tab.h"
#include "editor/lab_tabs/character_motion_tab.h"
#include "editor/lab_tabs/choreo_tab.h"
#include "editor/lab_tabs/choreo_zavoni_menu_api_tab.h"
#include "editor/lab_tabs/club_builder_tab.h"
#include "editor/lab_tabs/club_catalog_tab.h"
#include "editor/lab_tabs/club_economy_tab.h"
#include "editor/lab_tabs/coach_coverage_tab.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/lab_tabs/contract_hair_launch_penalty_tab.h"
#include "editor/lab_tabs/crowd_char_net_globe_tab.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/lab_tabs/cup_replay_bridge_choreo_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/devtools_diag_anim_editor_tab.h"
#include "editor/lab_tabs/facility_decor_tab.h"
#include "editor/lab_tabs/facility_mind_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/figure_hub_builder_facilities_tab.h"
#include "editor/lab_tabs/football_life_online_session_tab.h"
#include "editor/lab_tabs/football_life_tab.h"
#include "editor/lab_tabs/game_manager_tab.h"
#include "editor/lab_tabs/gamepad_settlement_tab.h"
#include "editor/lab_tabs/goal_net_physics_tab.h"
#include "editor/lab_tabs/graphics_anim_tactical_audio_tab.h"
#include "editor/lab_tabs/live_match_runtime_tab.h"
#include "editor/lab_tabs/match_audio_control_palette_tab.h"
#include "editor/lab_tabs/match_broadcast_tab.h"
#include "editor/lab_tabs/match_handoff_auth_tab.h"
#include "editor/lab_tabs/match_labs_tab.h"
#include "editor/lab_tabs/match_loop_lab_pause_tab.h"
#include "editor/lab_tabs/media_press_tab.h"
#include "editor/lab_tabs/milestones_tactics_boot_probe_tab.h"
#include "editor/lab_tabs/model_save_phone_tab.h"
#include "editor/lab_tabs/morale_tutorial_clock_tab.h"
#include "editor/lab_tabs/online_netcode_tab.h"
#include "editor/lab_tabs/pad_trace_realism_tab.h"
#include "editor/lab_tabs/phone_squads_settings_locker_tab.h"
#include "editor/lab_tabs/play_style_adapter_tab.h"
#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "editor/lab_tabs/player_skill_set_piece_tab.h"
#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/lab_tabs/route_menu_pad_dialogue_tab.h"
#include "editor/lab_tabs/set_piece_probe_tab.h"
#include "editor/lab_tabs/sound_stadium_mud_pet_tab.h"
#include "editor/lab_tabs/street_match_tab.h"
#include "editor/lab_tabs/transfer_scout_tab.h"
#include "editor/lab_tabs/trophies_finances_friendly_media_tab.h"
#include "editor/lab_tabs/v3_flags_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_telemetry_tab.h"
#include "editor/lab_tabs/workforce_contracts_tab.h"
#include "editor/lab_tabs/zavoni_bank_tab.h"
#include "editor/labs/lab_set.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/services/studio_log.h"
#include "editor/session/web_view.h"
#include "editor/shell/cockpit_operations.h"
#include "editor/shell/studio_build.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/workspace_bridge.h"
#include "engine/project/build_runner.h"
#include "engine/project/football_workspace_path.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/ball_physics.h"
#include "jov/lab/club_catalog.h"
#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/lab/zavoni_catalog.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/rules/career_labs/career_dev_sim_staff_fields.h"
#include "jov/rules/career_labs/career_tactics_fl_training_fields.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/rules/career_labs/workforce_contracts_director.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/club_builder.h"
#include "jov/rules/club/club_media.h"
#include "jov/rules/club/facility_decor_fields.h"
#include "jov/rules/club/facility_mind_fields.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"
#include "jov/rules/match_ai/lockstep_netcode.h"
#include "jov/rules/match_ai/mind_manager_tactical_fields.h"
#include "jov/rules/match_ai/street_match_fields.h"
#include "jov/rules/match_ai/training_teamai_fields.h"
#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/rules/match_flow/match_loop_lab_pause_fields.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/rules/match_physics/goal_net_physics_fields.h"
#include "jov/rules/online/football_life_online_session_director.h"
#include "jov/rules/online/football_life_online_session_fields.h"
#include "jov/rules/online/gamepad_settlement_fields.h"
#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/rules/online/model_save_phone_director.h"
#include "jov/rules/presentation/match_broadcast_fields.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_fields.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"
#include "jov/rules/tactics/match_manager_director.h"
#include "jov/rules/tactics/morale_tutorial_director.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/graphics_profile_snapshot.h"
#include "jov/workspace/workspace_file.h"
#include "tests/editor/editor_test_home.h"
#include "tests/editor/loopback_http.h"
#include "tests/lab_tabs/lab_tabs_fixture.h"
#include "tests/lab_tabs/lab_tabs_live_fixture.h"

namespace quor::editor {
namespace {

using testing::LabTabsLive;
using testing::same_group;
using testing::written_group;

// One fixture is carried through a chain of states: shown, workspace blocked, view detached, no
// view, then no project and no server. The last three are not undone inside the test, so a step
// added in the middle inherits the states before it, and one that needs a working view has to go
// near the top.
TEST_F(LabTabsLive, AVenueLaunchReportsSuccessOnlyWhenSavedAndShown) {
    // With mind signals off, the launch is expected to put mindSignals=off in the route, which
    // shows that the route was built from this preset.
    state.features.jov_workspace.venue_preset.v3_mind_signals = false;
    launch_jov_venue_live(state, shell, nullptr);
    // A copy, not a reference, so the checks after the second launch compare against the route of
    // the first one. The preset is not touched in between, so the failed launch has to report the
    // same route.
    const std::string route = state.session.live_route;
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the route begins with this text. A match further in would give npos.
    EXPECT_EQ(route.rfind("index.html#game?", 0), 0u) << route;
    EXPECT_NE(route.find("mindSignals=off"), std::string::npos) << route;
    EXPECT_EQ(view.current_url(), state.features.live_server.base_url() + "/" + route);
    EXPECT_TRUE(shell.build_status_ok);
    // The time is a literal, so this passes only while the clock read by the launch stands at
    // 09:05:03.
    EXPECT_EQ(shell.build_status, "✓ Launched live route: " + route + " (09:05:03)");

    // Not shown: the status line says why and keeps the route; the toast says only why (it fits its box).
    block_workspace(true);
    launch_jov_venue_live(state, shell, nullptr);
    EXPECT_FALSE(shell.build_status_ok);
    EXPECT_EQ(shell.build_status, "✗ Live route not shown: workspace not saved — " + route + " (09:05:03)");
    EXPECT_EQ(state.services.log.toast_text, "✗ Live route not shown: workspace not saved");
    // Unblocked before the view is detached, so that the next launch has the detached view as its
    // only arranged cause of failure.
    block_workspace(false);
    state.language = Language::Turkish;
    view.detach();
    launch_jov_venue_live(state, shell, nullptr);
    EXPECT_EQ(state.services.log.toast_text, "✗ Canlı rota gösterilemedi: web görünümü hazır değil");
    // The rows below expect English status lines, so the language has to be back before they run.
    state.language = Language::English;

    // A plugin route that is not shown gives the reason before the route.
    struct Row {
        const char* why;
        std::function<void()> arrange;
        const char* status;
    };
    // The rows build on one another and depend on their order. The first arranges nothing because
    // the view was already detached above. The third still has the null view of the second, yet
    // expects "no project open", so that reason takes precedence over the missing view.
    const Row rows[] = {
        {"detached view", [] {}, "✗ Route not shown: web view unavailable — index.html#career (09:05:03)"},
        {"no view", [this] { state.session.web_view = nullptr; },
         "✗ Route not shown: no web view here — index.html#career (09:05:03)"},
        {"no project, no server",
         [this] {
             state.features.live_server.stop();
             state.session.project_root.clear();
         },
         "✗ Route not shown: no project open — index.html#career (09:05:03)"},
    };
    for (const Row& row : rows) {
        row.arrange();
        open_plugin_route(state, shell, "index.html#career");
        EXPECT_FALSE(shell.build_status_ok) << row.why;
        EXPECT_EQ(shell.build_status, row.status) << row.why;
    }
}

// Every studio writer of the shared status line, written in each language: the line keeps its message in English and
// in Turkish and shows the one in the language switched to, and so does the toast it shows (a writer with no toast
// leaves the one before it). The texts name the route and the time the writer put in.
TEST_F(LabTabsLive, EveryStudioStatusWriterLeavesItsLineAndToastInBothLanguages) {
    using Texts = std::pair<std::string, std::string>;  // English, Turkish
    // The arrange and act steps run twice, once per language, so they must be repeatable. The
    // expected texts are functions because building them up front would capture the route and
    // revision of an earlier row.
    struct Row {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> act;
        std::function<Texts()> line;   ///< after the act (the route and the revision are known then)
        std::function<Texts()> toast;  ///< none: the writer shows no toast
    };
    // Reads the session each time it is called and returns a copy. Called after the act, it gives
    // the route which that act left behind.
    const auto route = [this] { return state.session.live_route; };
    const auto launch = [this] { launch_jov_venue_live(state, shell, nullptr); };
    const auto career = [this] { open_plugin_route(state, shell, "index.html#career"); };
    const auto apply = [this] { apply_jov_graphics_live(state, shell, nullptr); };
    // The helpers that capture by reference use other local lambdas such as the route reader. That
    // works because the rows holding them live and are called only inside this test.
    const auto launched = [&] {
        return Texts{"✓ Launched live route: " + route() + " (09:05:03)",
                     "✓ Canlı oyun başlatıldı: " + route() + " (09:05:03)"};
    };
    // Gives the short form, which is what the toast shows. The status line uses the same pair
    // after the route and time have been appended, so the reason is worded once for both.
    const auto not_launched = [&](std::string_view en, std::string_view tr) {
        return Texts{"✗ Live route not shown: " + std::string(en), "✗ Canlı rota gösterilemedi: " + std::string(tr)};
    };
    // Turns the toast text into the status line. For example "✗ Live route not shown: workspace
    // not saved" gains " — ", the current route and " (09:05:03)", in both languages alike.
    const auto with_route = [&](Texts t) {
        return Texts{t.first + " — " + route() + " (09:05:03)", t.second + " — " + route() + " (09:05:03)"};
    };
    // Profile, style, revision and time form one tail shared by both languages; only the words
    // before it are translated. The revision is read on the call, so this must run after the apply
    // to match the number in the message.
    const auto applied = [this] {
        const jov::GraphicsProfileSnapshot& g = state.features.jov_workspace.graphics_profile;
        const std::string tail = g.profile + " / " + g.render_style + " (rev " +
                                 std::to_string(state.features.workspace_revision) + " · 09:05:03)";
        return Texts{"✓ Graphics profile applied: " + tail, "✓ Grafik profili uygulandı: " + tail};
    };
    const auto venue_launched = [&] {  // the plugin's venue launch stamps the wall clock: its time is read back
        const std::string& en = shell.build_status_en;
        // Cuts from the last " (" to the end, so a line ending in " (09:05:03)" gives exactly
        // that, with its leading space. On an empty line rfind would return npos and substr would
        // throw; the length check yields an empty time instead, and the mismatch then shows up as
        // an ordinary failed expectation.
        const std::string time = en.size() > route().size() ? en.substr(en.rfind(" (")) : std::string();
        // The time taken from the English line is expected in the Turkish line too, and in both
        // toast texts, so all of them have to carry the same stamp.
        return Texts{"✓ Launched live route: " + route() + time, "✓ Canlı oyun başlatıldı: " + route() + time};
    };
    // A blocked workspace or a detached view is undone at the end of each pass, so those rows can
    // stand anywhere before the last. A null toast function marks a writer that must leave the
    // earlier toast alone.
    const Row rows[] = {
        {"venue launch shown", [] {}, launch, launched, launched},
        {"venue launch, workspace not saved", [this] { block_workspace(true); }, launch,
         [&] { return with_route(not_launched("workspace not saved", "çalışma alanı yazılamadı")); },
         [&] { return not_launched("workspace not saved", "çalışma alanı yazılamadı"); }},
        {"venue launch, view detached", [this] { view.detach(); }, launch,
         [&] { return with_route(not_launched("web view unavailable", "web görünümü hazır değil")); },
         [&] { return not_launched("web view unavailable", "web görünümü hazır değil"); }},
        {"plugin route shown", [] {}, career,
         [] { return Texts{"✓ Opened route: index.html#career (09:05:03)", "✓ Rota açıldı: index.html#career (09:05:03)"}; },
         nullptr},
        {"plugin route, view detached", [this] { view.detach(); }, career,
         [] {
             return Texts{"✗ Route not shown: web view unavailable — index.html#career (09:05:03)",
                          "✗ Rota gösterilemedi: web görünümü hazır değil — index.html#career (09:05:03)"};
         },
         nullptr},
        {"graphics profile applied", [] {}, apply, applied, applied},
        {"graphics profile not saved", [this] { block_workspace(true); }, apply,
         [] { return Texts{"✗ Failed to persist workspace", "✗ Çalışma alanı diske yazılamadı"}; },
         [] { return Texts{"✗ Failed to persist workspace", "✗ Çalışma alanı diske yazılamadı"}; }},
        {"plugin venue launch", [] {}, [this] { launch_venue_live_game(state, shell, nullptr); }, venue_launched,
         venue_launched},
        // last: the server stays stopped
        {"plugin route, no project and no server",
         [this] {
             // The clean-up after each pass does not restart the server or restore the project
             // root. The Turkish pass therefore repeats both steps on a stopped server and an
             // empty root, and a row placed after this one would start without either.
             state.features.live_server.stop();
             state.session.project_root.clear();
         },
         career,
         [] {
             return Texts{"✗ Route not shown: no project open — index.html#career (09:05:03)",
                          "✗ Rota gösterilemedi: açık proje yok — index.html#career (09:05:03)"};
         },
         nullptr},
    };
    const StudioLog& log = state.services.log;
    for (const Row& row : rows) {
        for (const Language written : {Language::English, Language::Turkish}) {
            SCOPED_TRACE(std::string(row.what) + (is_turkish(written) ? ", written in tr" : ", written in en"));
            // Arranging comes before the marker toast, so a toast raised while setting up would be
            // overwritten and could not be mistaken for one from the act.
            row.arrange();
            state.language = written;
            // A known marker. After a writer without a toast it must still be there, and after one
            // with a toast it must have been replaced.
            state.toast("before");
            row.act();
            const Texts line = row.line();
            // The status is taken once, after the act, and then asked for both languages. Its
            // plain text has to follow the language it was written in, while the two lookups must
            // not depend on it.
            const lab::LabStatus status = lab::studio_status(shell);
            EXPECT_EQ(status.text, is_turkish(written) ? line.second : line.first);
            EXPECT_EQ(lab::status_text_in(status, Language::English), line.first);
            EXPECT_EQ(lab::status_text_in(status, Language::Turkish), line.second);
            // An empty std::function converts to false, so rows with nullptr take the other
            // branch. Calling it without this test would throw std::bad_function_call.
            if (row.toast) {
                const Texts toast = row.toast();
                EXPECT_EQ(log.toast_text, is_turkish(written) ? toast.second : toast.first);
                // The flag selects Turkish: false has to give the English text and true the
                // Turkish one, whichever language the toast was written in.
                EXPECT_EQ(log.toast_in(false), toast.first);
                EXPECT_EQ(log.toast_in(true), toast.second);
            } else {
                EXPECT_EQ(log.toast_text, "before");
            }
            // Runs after each pass, including those that never blocked the workspace, so that a
            // blocked one cannot make the next row fail for the wrong reason.
            block_workspace(false);
            if (!view.is_attached()) {
                // An assertion rather than an expectation: with the view still detached, the later
                // rows would report a missing view instead of their own result, so the test stops
                // here.
                ASSERT_TRUE(view.attach(&window_));
            }
        }
    }
}

TEST_F(LabTabsLive, AVenueLaunchWithAeroBallAndNoMindSignalsSavesTheRealisticBallAndNoMindScale) {
    // A reference into the shared state, so the checks after the launch see the changes the launch
    // made to the workspace itself.
    auto& ws = state.features.jov_workspace;
    ws.venue_preset.v3_aero_ball = true;
    ws.venue_preset.v3_mind_signals = false;
    ws.ball.model = 1;
    // Starts well away from zero, so the 0 found after the launch can only come from the launch
    // reacting to the switched-off mind signals.
    ws.ai.mind_influence_scale = 1.4f;
    launch_jov_venue_live(state, shell, nullptr);
    EXPECT_EQ(jov::ball_flight_model_id(ws.ball.model), "realistic");
    EXPECT_EQ(ws.ai.mind_influence_scale, 0.0f);
    const std::string route = state.session.live_route;
    // The leading ampersand ties the match to the start of a parameter, so a longer name that
    // merely ends in "physics" would not pass.
    EXPECT_NE(route.find("&physics=realistic"), std::string::npos) << route;
    EXPECT_NE(route.find("&mindSignals=off"), std::string::npos) << route;
    // Reading the file back shows that the launch adjusted the ball and the scale before it saved.
    // Had it saved first, memory would be right and the file would still hold the old scale of
    // 1.4.
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    // Compared with the value in memory, which was already checked to be the realistic model, so
    // the two checks together cover the file.
    EXPECT_EQ(saved->ball.model, ws.ball.model);
    EXPECT_EQ(saved->ai.mind_influence_scale, 0.0f);
}

TEST_F(LabTabsLive, TheGameplayPushSavesTheTabsEditsAndAsksTheGameToPull) {
    // The push below is not handed this object, only the link and the revision. Edits made through
    // it reach the saved file because it works on the data inside the features, not on a copy.
    GameplayLab g = gameplay_lab(state.features);
    choose_dribbling_profile(g, "v12");
    choose_formation(g, "3-5-2");
    g.tactics.pressing_intensity = 91;
    g.ball.magnus_scale = 0.15f;
    state.session.live_view = true;
    // The revision is read again from the features after the push, so the number in the message
    // and the one in the saved file must both match what the push left there.
    const lab::LabStatus status = push_gameplay_live(lab::studio_live_link(state), state.features.workspace_revision, Language::English);
    EXPECT_EQ(status.text, "✓ Gameplay/Tactics pushed live (rev " + std::to_string(state.features.workspace_revision) +
                               " · 09:05:03)");
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->dribbling.profile_id, "v12");
    EXPECT_EQ(saved->tactics_v3.pressing_intensity, 91);
    EXPECT_EQ(saved->squad_lineup.formation, "3-5-2");
    // Compared with a small tolerance, since 0.15 has no exact binary form. The whole numbers and
    // names around it are compared exactly.
    EXPECT_FLOAT_EQ(saved->ball.magnus_scale, 0.15f);
    EXPECT_EQ(saved->revision, state.features.workspace_revision);
    const auto commands = fetched_commands();
    // Stops the test if the count is wrong, because indexing an empty list on the next line would
    // be undefined behaviour.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], (std::pair<std::string, std::string>{"pull_workspace", "{}"}));
    ASSERT_FALSE(scripts().empty());
    // The same command and empty arguments as in the queue, this time as a script for the page.
    // The && chain checks each object before using the next, so on a page where QuorJOV is not
    // defined yet it does nothing instead of throwing.
    EXPECT_EQ(scripts().back(),
              "window.QuorJOV && window.QuorJOV.studioControl && window.QuorJOV.studioControl.execute('pull_workspace', {});");

    // The save fails: reported, the command still goes out.
    block_workspace(true);
    const lab::LabStatus failed = push_gameplay_live(lab::studio_live_link(state), state.features.workspace_revision, Language::English);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.text, "✗ Push failed");
    // The count goes from 1 after the first push to 2 here, so the failed save did not hold back
    // the second command.
    EXPECT_EQ(fetched_commands().size(), 2u);
    block_workspace(false);
}

TEST_F(LabTabsLive, TheClubPicksReachTheLiveMatchThroughTheLaunch) {
    jov::JovClubCatalog& catalog = state.features.jov_club_catalog;
    // The defaults must be loaded before the picks below, which dereference the lookup results
    // directly and so rely on both club names being in the catalog.
    catalog.load_featured_defaults();
    auto& venue = state.features.jov_workspace.venue_preset;
    ClubCatalogLab lab{catalog, venue, state.features.lab_home_squad, state.features.lab_away_squad};
    // The flag chooses the side: true fills the home club and false the away club, as the saved
    // preset shows further down.
    pick_club(lab, *catalog.find_by_name("Northgate Harriers"), true, Language::English);
    pick_club(lab, *catalog.find_by_name("Alazlar FK"), false, Language::English);
    // A venue and team size that a club launch does not keep. The preparation has to turn
    // "turf-court" and 7 into "stadium" and 11, while leaving the two picked clubs as they are.
    venue.venue = "turf-court";
    venue.team_size = 7;
    // Belongs between the picks and the launch: the launch saves the preset as it finds it, so a
    // later change would miss both the file and the route.
    prepare_club_launch(venue);
    launch_jov_venue_live(state, shell, nullptr);
    EXPECT_TRUE(shell.build_status_ok) << shell.build_status;
    const auto saved = jov::load_jov_workspace(jov::default_jov_workspace_file());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->venue_preset.home_club, "Northgate Harriers");
    EXPECT_EQ(saved->venue_preset.away_club, "Alazlar FK");
    EXPECT_EQ(saved->venue_preset.venue, "stadium");
    EXPECT_EQ(saved->venue_preset.team_size, 11u);
    const std::string route = state.session.live_route;
    EXPECT_EQ(view.current_url(), state.features.live_server.base_url() + "/" + route);
    // The route's page is served by the live-game server.
    const std::string page = testing::loopback_http_get(state.features.live_server.port(), "/index.html");
    EXPECT_NE(page.find("live game"), std::string::npos);
}

}  // namespace
}  // namespace quor::editor
