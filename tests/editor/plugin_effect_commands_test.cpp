// The arena builder's effect commands through the plugin manager: fixed replies, the whistle, the ball styles, the
// studio kits, the Mexican wave, the replay clip, the tele camera, the stinger and the stadium upgrades.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/features/football_stage.h"
#include "editor/features/shared_directors.h"
#include "editor/labs/lab_kit.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_lab_link.h"
#include "editor/workspace_bridge.h"
#include "editor/commands/plugin_commands.h"
#include "editor/shell/studio_shell.h"
#include "engine/assets/match_balls.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/render/camera.h"
#include "engine/world/facility_campus.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "jov/directors/director_registry.h"
#include "jov/match/broadcast_camera.h"
#include "engine/render/render_budget.h"
#include "engine/render/render_device.h"
#include "plugins/builtin_studio_plugins.h"
#include "tests/editor/plugin_commands_fixture.h"
#include "tests/editor/upload_recorder.h"

namespace quor::editor {
namespace {

using testing::PluginCommandsTest;
using testing::UploadRecorder;

// Whether the string starts with `head` and ends with `end`, with a decimal number between them.
bool is_count_reply(const std::string& text, std::string_view head, std::string_view end, std::string* number = nullptr) {
    // The length test rejects a text whose head and end would have to share characters, and one
    // with nothing between them. With head "ab" and end "bc", the text "abc" passes both affix
    // tests, but its size 3 is not above 4, so the reply is false. Without this test the length in
    // the substr below would wrap around, as the sizes are unsigned.
    if (!text.starts_with(head) || !text.ends_with(end) || text.size() <= head.size() + end.size()) return false;
    const std::string n = text.substr(head.size(), text.size() - head.size() - end.size());
    // Handed out before the digit check, so the caller can see the middle part even when the
    // result is false. When an affix doesn't match, the function has already returned and `number`
    // keeps its old value.
    if (number != nullptr) *number = n;
    return n.find_first_not_of("0123456789") == std::string::npos;
}

// Counts the entities that carry either tag. The second tag takes part only when it is not empty;
// without that guard a call with one tag would also count the entities whose own tag is empty.
std::size_t count_tagged(const Scene& scene, std::string_view a, std::string_view b = {}) {
    return static_cast<std::size_t>(std::count_if(scene.entities.begin(), scene.entities.end(),
                                                  [&](const Entity& e) { return e.tag == a || (!b.empty() && e.tag == b); }));
}

// Each row runs once per language from a freshly loaded template, so no run depends on the scene
// another one left. The rows cover both ways a command treats the venue: a city or a track gives
// way to the stadium, while a five-a-side cage stays loaded for the net shot.
TEST_F(PluginCommandsTest, EffectCommandsWithFixedRepliesInBothLanguages) {
    const struct {
        const char* command;
        ProjectTemplate before;
        ProjectTemplate after;
        const char* en;
        const char* tr;
    } rows[] = {
        {"load_facility_campus_3d", ProjectTemplate::FootballStadium, ProjectTemplate::ClubFacilityCampus,
         "Loaded 4-Story 33-Room 3D Club Facility Campus", "4-Katlı 33 Odalı 3B Kulüp Tesisi Kampüsü yüklendi"},
        {"test_goal_net_shot", ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium,
         "Fired test shot into 3D Spring-Mass goal net", "3B Spring-Mass kale ağına test şutu gönderildi"},
        {"test_goal_net_shot", ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage,
         "Fired test shot into 3D Spring-Mass goal net", "3B Spring-Mass kale ağına test şutu gönderildi"},
        {"snap_tele_broadcast_cam", ProjectTemplate::NeonDriftTrack, ProjectTemplate::FootballStadium,
         "Framed 3D stadium with 26° Tele Broadcast lens", "3B stadyum 26° Tele Yayın kamerasına kadrajlandı"},
    };
    for (const auto& row : rows) {
        for (const bool turkish : {false, true}) {
            SCOPED_TRACE(std::string(row.command) + (turkish ? " tr" : " en"));
            state.load_template(row.before);
            // Set after the load, so the check at the end of the round sees what the command does
            // to the flag and not what loading a template may do to it.
            state.session.live_view = true;
            state.language = language_of(turkish);
            const auto r = send(kArenaBuilderPluginId, row.command);
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.message, turkish ? row.tr : row.en);
            // The document keeps its template as a byte, hence the cast of the enum before
            // comparing.
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(row.after));
            EXPECT_FALSE(state.session.live_view);
        }
    }
}

// Unlike the commands that need a venue, the whistle must work on an empty sandbox without loading
// anything. The template, the entity count and the live flag are therefore recorded or set once
// before the loop and checked once after both languages have run.
TEST_F(PluginCommandsTest, WhistleLeavesSceneTemplateAndLiveFlag) {
    state.load_template(ProjectTemplate::BlankSandbox);
    state.session.live_view = true;
    const std::size_t entities = state.document.scene.entities.size();
    for (const bool turkish : {false, true}) {
        state.language = language_of(turkish);
        // The preview and the cue history are emptied in each round, so the checks below can only
        // be met by this round's whistle and not by entries the first language left behind.
        state.features.stadium_sfx_preview.clear();
        state.features.audio_cue_director->clear_history();
        const auto r = send(kArenaBuilderPluginId, "blow_referee_whistle_pa");
        // A fatal check, because calling front() on an empty history is undefined behaviour.
        ASSERT_FALSE(state.features.audio_cue_director->history.empty());
        EXPECT_EQ(state.features.audio_cue_director->history.front().rule_id, "match_has_started");
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.message, turkish ? "Hakem düdüğü + Stadyum PA yankısı çalındı"
                                     : "Played Referee Whistle with Stadium PA Reverb");
        // The count is exact: the preview was emptied above, so a command that filled it only in
        // the first round, or appended in a different amount, would fail here.
        EXPECT_EQ(state.features.stadium_sfx_preview.size(), 96u);
    }
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::BlankSandbox));
    EXPECT_EQ(state.document.scene.entities.size(), entities);
    EXPECT_TRUE(state.session.live_view);
}

// A style that is not in the table, or an empty one, falls back to classic, just as the last style
// wraps round to it. The physics values follow the style: against classic's drag 0.22 and
// restitution 0.54, training-light has 1.12 times both (0.2464 and 0.6048), and power-heavy has
// 0.9 times the drag (0.198) and 0.92 times the restitution (0.4968).
TEST_F(PluginCommandsTest, BallStyleCyclesThroughTheTable) {
    const struct {
        const char* current;
        const char* next;
        const char* en;
        const char* tr;
        float drag;
        float restitution;
    } rows[] = {
        {"classic", "orange", "Switched 32-panel ball style: Winter Orange", "32-panelli top stili değiştirildi: Turuncu", 0.22f, 0.54f},
        {"futsal", "training-light", "Switched 32-panel ball style: Training Light",
         "32-panelli top stili değiştirildi: Hafif Antrenman", 0.2464f, 0.6048f},
        {"training-light", "power-heavy", "Switched 32-panel ball style: Power Heavy",
         "32-panelli top stili değiştirildi: Ağır Güç Topu", 0.198f, 0.4968f},
        {"power-heavy", "classic", "Switched 32-panel ball style: Classic", "32-panelli top stili değiştirildi: Klasik", 0.22f, 0.54f},
        {"no-such-ball", "classic", "Switched 32-panel ball style: Classic", "32-panelli top stili değiştirildi: Klasik", 0.22f, 0.54f},
        {"", "classic", "Switched 32-panel ball style: Classic", "32-panelli top stili değiştirildi: Klasik", 0.22f, 0.54f},
    };
    // The link holds a plain pointer to this recorder, so the recorder has to be declared first
    // and stay alive for all the sends below. Setting up the dispatcher again is what puts the
    // link in front of the commands.
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    // Loaded once, outside the loops, so all twelve sends (six rows, two languages) work on the
    // same scene and the entity checks after the loops see the result of the last one.
    state.load_template(ProjectTemplate::FootballStadium);
    for (const auto& row : rows) {
        for (const bool turkish : {false, true}) {
            SCOPED_TRACE(row.current);
            state.language = language_of(turkish);
            // The current style is written before each send. The Turkish run therefore starts from
            // the row's own style again, not from the one the English run has just switched to,
            // and the rows can stand in any order.
            state.features.jov_workspace.ball_training.ball_style = row.current;
            device.invalidated.clear();
            const auto r = send(kArenaBuilderPluginId, "cycle_match_ball_style");
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(r.message, turkish ? row.tr : row.en);
            EXPECT_EQ(state.features.jov_workspace.ball_training.ball_style, row.next);
            // The factors are applied in floating point, so the values are compared within 1e-5
            // instead of exactly.
            EXPECT_NEAR(state.features.jov_workspace.ball.drag_coeff_base, row.drag, 1e-5f);
            EXPECT_NEAR(state.features.jov_workspace.ball.turf_restitution, row.restitution, 1e-5f);
            // The lab match's ball plays with the same values.
            EXPECT_NEAR(state.features.lab_ball_config.drag_coeff_base, row.drag, 1e-5f);
            EXPECT_NEAR(state.features.lab_ball_config.turf_restitution, row.restitution, 1e-5f);
            // Exactly one invalidation per switch: the asset id stays "soccer_ball" for every
            // style, so the renderer has to be told that the data behind a known id has changed.
            EXPECT_EQ(device.invalidated, (std::vector<std::string>{"soccer_ball"}));
        }
    }
    ASSERT_NE(state.services.assets.get("soccer_ball"), nullptr);
    const auto ball = std::find_if(state.document.scene.entities.begin(), state.document.scene.entities.end(),
                                   [](const Entity& e) { return e.tag == "Ball"; });
    // Both fatal checks guard the lines below them: the first against dereferencing the end
    // iterator, the second against reading an entity that has no mesh.
    ASSERT_NE(ball, state.document.scene.entities.end());
    ASSERT_TRUE(ball->mesh);
    EXPECT_EQ(ball->mesh->kind, MeshKind::Imported);
    EXPECT_EQ(ball->mesh->asset_id, "soccer_ball");
    // The base colour is plain white, which leaves a texture's own colours as they are when the
    // two are multiplied.
    EXPECT_EQ(ball->material.base_color, (Rgba{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(ball->material.metallic, 0.02f);
    // The last row of the table ends on classic, so that is the style whose roughness the ball
    // must carry here. A new last row with another `next` would need this name changed too.
    EXPECT_FLOAT_EQ(ball->material.roughness, ball_style_spec("classic").roughness_b);
}

// The kit command is checked on a template it has to replace and on one it keeps. The player count
// in the reply is compared with a count taken from the scene itself, so the test doesn't depend on
// how many players a venue has.
TEST_F(PluginCommandsTest, StudioKitsDressEveryPlayer) {
    UploadRecorder device;
    RendererLink link{&device, nullptr, nullptr};
    setup_plugin_command_dispatcher(state, plugins, &link);
    for (const auto& [before, after] : {std::pair{ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium},
                                        std::pair{ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage}}) {
        for (const bool turkish : {false, true}) {
            state.load_template(before);
            state.session.live_view = true;
            state.language = language_of(turkish);
            // Emptied after the template load, so the lists checked below hold the command's
            // uploads alone.
            device.uploads.clear();
            device.sizes.clear();
            const auto r = send(kArenaBuilderPluginId, "apply_studio_kits_3d");
            EXPECT_TRUE(r.ok);
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(after));
            EXPECT_FALSE(state.session.live_view);
            // Counted after the command, because coming from the city the command loads the
            // stadium and the scene from before the send is gone.
            const std::size_t players = count_tagged(state.document.scene, "HomePlayer", "AwayPlayer");
            EXPECT_GT(players, 0u);
            EXPECT_EQ(r.message, turkish ? "14-desen PBR formalar 3B sahaya giydirildi: " + std::to_string(players) + " oyuncu"
                                         : "Applied 14-pattern PBR kits in 3D: " + std::to_string(players) + " players");
            // The comparison covers order and number as well: one home texture, then one away
            // texture, however many players share them. The sizes list runs in step with it, one
            // 256 for each upload.
            EXPECT_EQ(device.uploads, (std::vector<std::string>{"jov_kit_home", "jov_kit_away"}));
            EXPECT_EQ(device.sizes, (std::vector<std::uint32_t>{256, 256}));
            for (const Entity& e : state.document.scene.entities) {
                // Entities with other tags are passed over: the kit material is expected on the
                // two teams only, and this loop says nothing about the rest of the scene.
                if (e.tag != "HomePlayer" && e.tag != "AwayPlayer") continue;
                EXPECT_EQ(e.material.texture_id, e.tag == "HomePlayer" ? "jov_kit_home" : "jov_kit_away");
                EXPECT_FLOAT_EQ(e.material.metallic, 0.04f);
                EXPECT_FLOAT_EQ(e.material.roughness, 0.68f);
            }
        }
    }
    // Without a renderer the players are dressed all the same, and nothing is uploaded.
    setup_plugin_command_dispatcher(state, plugins, nullptr);
    // The recorder still exists but is no longer linked. Emptying it here drops the uploads of the
    // last round, so anything found afterwards would have come from the send below. The scene is
    // still the cage that round loaded, so the command has players to dress.
    device.uploads.clear();
    state.language = Language::English;
    EXPECT_TRUE(send(kArenaBuilderPluginId, "apply_studio_kits_3d").ok);
    EXPECT_TRUE(device.uploads.empty());
}

// Starts from a cage, which the wave replaces by the stadium, and from the stadium itself. The
// command is sent twice in each round to show that a repeat rebuilds the crowd instead of adding a
// second one.
TEST_F(PluginCommandsTest, MexicanWaveRebuildsOneCrowdOnTheStadium) {
    for (const ProjectTemplate before : {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FootballStadium}) {
        for (const bool turkish : {false, true}) {
            state.load_template(before);
            state.session.live_view = true;
            state.language = language_of(turkish);
            // Put back in each round, as the round before left "mexican_wave" here and the check
            // below would otherwise pass without the command doing anything.
            state.features.jov_workspace.crowd_tifo.wave_mode = "calm";
            // A code with lower case letters and punctuation. The expected result "ABCD" shows the
            // cleaning: the hyphen and the exclamation mark are dropped and the letters are raised
            // to upper case.
            state.features.jov_workspace.crowd_tifo.banner_code = "ab-c!d";
            const auto first = send(kArenaBuilderPluginId, "trigger_mexican_wave");
            // Both sends come before the crowd is counted, so a single batch below means that the
            // second send removed or reused the first one's crowd.
            const auto again = send(kArenaBuilderPluginId, "trigger_mexican_wave");
            EXPECT_TRUE(first.ok);
            EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
            EXPECT_FALSE(state.session.live_view);
            EXPECT_EQ(state.features.jov_workspace.crowd_tifo.wave_mode, "mexican_wave");
            EXPECT_EQ(state.features.jov_workspace.crowd_tifo.banner_code, "ABCD");
            std::size_t batches = 0;
            std::size_t members = 0;
            for (const InstanceBatch& b : state.document.scene.instance_batches) {
                if (b.name.find("Stadium Crowd") == std::string::npos) continue;
                ++batches;
                // Assigned, not added up: the number stands for the whole crowd only because
                // exactly one batch is required right after the loop.
                members = b.items.size();
            }
            EXPECT_EQ(batches, 1u);
            EXPECT_GT(members, 0u);
            const std::string n = std::to_string(members);
            EXPECT_EQ(first.message, turkish ? "360° Meksika Dalgası başlatıldı: " + n + " GPU fans"
                                             : "Started 360° Mexican Wave: " + n + " GPU fans");
            EXPECT_EQ(again.message, first.message);
        }
    }
}

// The frame count is left open, so the reply is split around it, while the three bookmarks are
// part of the fixed ending. The same command also starts the playback in slow motion, at 0.35 of
// normal speed.
TEST_F(PluginCommandsTest, ReplayClipCapturesAndPlaysBack) {
    for (const bool turkish : {false, true}) {
        state.load_template(ProjectTemplate::OpenWorldCity);
        state.language = language_of(turkish);
        const auto r = send(kArenaBuilderPluginId, "capture_3d_replay_clip");
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
        std::string frames;
        EXPECT_TRUE(turkish ? is_count_reply(r.message, "3B gol tekrarı yakalandı: ", " kare · 3 yer imi", &frames)
                            : is_count_reply(r.message, "Captured 3D goal highlight reel: ", " frames · 3 bookmarks", &frames))
            << r.message;
        EXPECT_GE(std::stoul(frames), 120u);  // 4 s at 30 per second
        EXPECT_TRUE(state.features.replay.playing);
        EXPECT_FLOAT_EQ(state.features.replay.speed, 0.35f);
    }
}

// The expected camera is worked out from the director's current shot with the same conversion
// function, so the test holds for any framing the director picks. It checks that the shot reaches
// the viewport, not where the lens points.
TEST_F(PluginCommandsTest, TeleCameraSnapsTheViewportToTheDirectorsShot) {
    state.load_template(ProjectTemplate::OpenWorldCity);
    // Starts from another mode, so finding "tele" afterwards proves that the command changed it.
    state.features.jov_workspace.camera_rig.mode = "broadcast";
    ASSERT_TRUE(send(kArenaBuilderPluginId, "snap_tele_broadcast_cam").ok);
    EXPECT_EQ(state.features.jov_workspace.camera_rig.mode, "tele");
    EXPECT_EQ(state.features.broadcast_camera_director.mode, jov::broadcast_camera_mode_from_key("tele"));
    EXPECT_TRUE(state.features.broadcast_camera_director.has_shot);
    // A copy of the viewport camera, whose orbit fields are then overwritten through the reference
    // parameters of the conversion. The same function with the same input gives the same floats,
    // which is why the comparisons below can be exact.
    ViewportCamera expected = state.viewport.camera;
    jov::broadcast_shot_to_orbit(state.features.broadcast_camera_director.current, expected.target, expected.distance,
                                 expected.yaw, expected.pitch, expected.fov_deg);
    EXPECT_EQ(state.viewport.camera.target.x, expected.target.x);
    EXPECT_EQ(state.viewport.camera.target.z, expected.target.z);
    EXPECT_EQ(state.viewport.camera.distance, expected.distance);
    EXPECT_EQ(state.viewport.camera.yaw, expected.yaw);
    EXPECT_EQ(state.viewport.camera.pitch, expected.pitch);
    EXPECT_EQ(state.viewport.camera.fov_deg, expected.fov_deg);
}

// Neither the names nor the order of the variants is fixed here: a variant only has to be valid
// and differ from the one before. The rounds build on each other, each starting from the variant
// the previous one stored in the workspace.
TEST_F(PluginCommandsTest, StingerTakesTheNextVariantAndRemembersIt) {
    std::set<std::string> seen;
    for (const bool turkish : {false, true, false, true}) {
        state.language = language_of(turkish);
        state.session.live_view = true;
        // This has to be a copy. `now` below is a reference into the workspace, and a reference
        // here would follow the change and always compare equal to it.
        const std::string before = state.features.jov_workspace.broadcast_analytics.stinger_variant;
        const auto r = send(kArenaBuilderPluginId, "trigger_broadcast_stinger");
        const std::string& now = state.features.jov_workspace.broadcast_analytics.stinger_variant;
        EXPECT_TRUE(r.ok);
        EXPECT_NE(now, before);
        EXPECT_TRUE(jov::BroadcastAnalyticsWorkspaceSnapshot::is_valid_stinger_variant(now)) << now;
        EXPECT_EQ(r.message, (turkish ? "3B Yayın Stinger perdesi oynatıldı: " : "Triggered 3D Broadcast Stinger: ") + now);
        EXPECT_FALSE(state.session.live_view);
        // A phase other than zero means that the cover was really started, which the reply text
        // alone would not show.
        EXPECT_NE(state.features.broadcast_stinger_director.phase, 0) << "the cover runs";
        seen.insert(now);
    }
    // Guards against a command that always gives the same variant. Two are enough, since the test
    // doesn't fix how many variants there are.
    EXPECT_GE(seen.size(), 2u);
}

// Runs in two halves on one state: first the upgrade of an untouched build, then one with more
// seats and a mascot. The number of structures is left out of the comparison, so only the tier
// before it and the mascot count after it are fixed.
TEST_F(PluginCommandsTest, StadiumUpgradesReportTierStructuresAndMascots) {
    state.load_template(ProjectTemplate::FiveVsFiveCage);
    state.session.live_view = true;
    auto r = send(kArenaBuilderPluginId, "upgrade_stadium_3d");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(state.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(state.session.live_view);
    EXPECT_TRUE(r.message.starts_with("Applied 3D Stadium upgrades (Tier 1 · ")) << r.message;
    EXPECT_TRUE(r.message.ends_with(" structs · 0 mascots)")) << r.message;
    // A reference, so it shows the workspace as the command left it. These values belong to the
    // lowest tier, with the 600 seats checked below.
    const auto& env = state.features.jov_workspace.stadium_environment;
    EXPECT_EQ(env.pitch_condition, "worn");
    EXPECT_EQ(env.grass_style, "community");
    EXPECT_EQ(env.pitch_style, "classic");
    EXPECT_EQ(env.goal_style, "classic");
    EXPECT_EQ(env.goal_net_system, "loose");
    EXPECT_EQ(state.features.jov_workspace.stadium_architect.seat_capacity, 600);

    // The build state is changed in the director, not in the workspace. The command reads it from
    // there and copies it out, which the workspace checks at the end of the test rely on.
    StadiumBuildState& build = state.features.shared->stadium_architect_director.state;
    // The seat count decides the tier: 600 seats gave tier 1 above, and 2000 must give tier 4.
    build.seat_capacity = 2000;
    // The first slot of the array is the one the workspace calls `mascot_nw`. Its flag makes the
    // mascot count as live, which turns the 0 in the reply into 1.
    build.mascots[0] = StadiumMascotSlot{"live-lion", true};
    state.language = Language::Turkish;
    r = send(kArenaBuilderPluginId, "upgrade_stadium_3d");
    // Taken between the two sends: the first has already built the larger stadium, so the second
    // must leave the count exactly as it is.
    const std::size_t entities = state.document.scene.entities.size();
    const auto again = send(kArenaBuilderPluginId, "upgrade_stadium_3d");
    EXPECT_TRUE(r.message.starts_with("3B Stadyum yükseltmesi uygulandı (Kat 4 · ")) << r.message;
    EXPECT_TRUE(r.message.ends_with(" yapı · 1 maskot)")) << r.message;
    EXPECT_EQ(again.message, r.message);
    EXPECT_EQ(state.document.scene.entities.size(), entities) << "a second build replaces the first";
    EXPECT_EQ(state.features.jov_workspace.stadium_architect.seat_capacity, 2000);
    EXPECT_EQ(state.features.jov_workspace.stadium_architect.mascot_nw, "live-lion");
    // The club economy keeps its own copies of the capacity and of the number of live mascots, and
    // an upgrade has to refresh both.
    EXPECT_EQ(state.features.jov_workspace.club_economy.stadium_capacity, 2000);
    EXPECT_EQ(state.features.jov_workspace.club_economy.live_mascot_count, 1);
}

}  // namespace
}  // namespace quor::editor
