// The football side of the studio's frame and hooks: what construction and template loading set up
// (plugins, catalogues, camera track, kick-off, commentary, replay), the edit-mode live feed and its
// demo fallback, replay recording and playback, the camera track, and set pieces.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/shell/studio_live_game.h"
#include "engine/world/scene_templates.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

using testing::frame_of;

// Scene positions are doubles while match frames hold floats, so positions are compared within
// this tolerance.
constexpr float kTol = 1e-4f;

// The entity the live link treats as the ball ("MatchBall" or "Ball" tag).
const Entity* ball_of(const Scene& scene) {
    // The first match in entity order wins, and null means the scene has no ball. The pointer
    // leads into the scene's own entities, so the tests fetch it again after the frame or launch
    // they check.
    for (const Entity& e : scene.entities) {
        if (e.tag == "MatchBall" || e.tag == "Ball") return &e;
    }
    return nullptr;
}

// A listening receiver on a free loopback port; false when the machine gives no socket.
bool listen_on_free_port(EditorState& state) { return state.features.udp_receiver.start(0); }

// Sends a frame and waits until the kernel has it queued for the receiver.
void send_and_settle(jov::JovUdpSender& sender, std::uint16_t port, const jov::JovMatchFrame& frame,
                     std::uint32_t flags) {
    // A fatal assertion in a helper returns from the helper only, so the calling test still goes
    // on. The sleep is wall time and does not age the feed, because the editor's time comes from
    // the frame input passed to run_frame.
    ASSERT_TRUE(sender.send_frame(port, frame, flags));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// Fills only the clock, the score and the ball; everything else keeps the frame's defaults. The
// goal flags are not part of it and go separately to the sender.
jov::JovMatchFrame live_frame(double clock, std::uint8_t home, std::uint8_t away, Vec3 ball) {
    jov::JovMatchFrame f;
    f.clock = clock;
    f.home_score = home;
    f.away_score = away;
    f.ball_position = ball;
    return f;
}

// Pins what a fresh state holds before any template is loaded by hand. The counts are exact, so
// adding a plugin, a club or a catalogue entry means changing them here.
TEST(EditorMatchSetup, ConstructionRegistersPluginsAndLoadsCatalogues) {
    EditorState state;
    EXPECT_EQ(state.plugins.manager.plugins.size(), 3u);
    EXPECT_EQ(state.features.v3_mechanism_catalog.entries.size(), 15u);
    EXPECT_EQ(state.features.jov_club_catalog.clubs.size(), 8u);
    EXPECT_EQ(state.features.jov_zavoni_catalog.items.size(), 6u);
    EXPECT_EQ(state.features.jov_workspace.animation_bank.total_clips, 6u);
    EXPECT_EQ(state.features.jov_workspace.animation_bank.families_count, 4u);
    EXPECT_FALSE(state.features.jov_choreo_catalog.entries.empty());
    EXPECT_FALSE(state.features.lab_match_report.has_value());
    EXPECT_EQ(state.features.commentary.capacity, 48u);
    EXPECT_EQ(state.features.match_events.capacity(), 256u);
    // 900 frames sampled 1/60 s apart hold 15 s of replay.
    EXPECT_EQ(state.features.replay.capacity, 900u);
    EXPECT_FLOAT_EQ(state.features.replay.sample_interval_sec, 1.0f / 60.0f);
    EXPECT_TRUE(state.features.replay_ball_cam);
    EXPECT_FALSE(state.features.udp_receiver.is_listening());
    // Nothing has been sent yet, so the sender still stands at its first number.
    EXPECT_EQ(state.features.udp_sender.next_sequence(), 1u);
    // Template 0 keeps the sample score and the city's camera track.
    EXPECT_EQ(state.features.match_score.home, 2);
    EXPECT_EQ(state.features.match_score.away, 1);
    EXPECT_EQ(state.features.sequencer.track.name, "QuorCity Golden-Hour Drone (12s)");
    EXPECT_FALSE(state.features.sequencer.playing);
}

// A plugin that notes the time of every tick it gets.
class TickCounter : public IEnginePlugin {
public:
    // The id also serves as the plugin's name, and the capability bits are handed through
    // unchanged, so one class can play both a ticking plugin and one that asks for no tick.
    TickCounter(std::string id, std::uint32_t capabilities) : id_(std::move(id)), capabilities_(capabilities) {}
    PluginManifest manifest() const override {
        PluginManifest m;
        m.id = id_;
        m.name = id_;
        m.capabilities = capabilities_;
        return m;
    }
    void on_tick(float dt) override { ticks.push_back(dt); }
    std::vector<float> ticks;

private:
    std::string id_;
    std::uint32_t capabilities_;
};

TEST(EditorFramePlugins, EnabledTickingPluginsGetTheClampedFrameTime) {
    struct Row {
        const char* id;
        bool enabled;
        std::uint32_t capabilities;
        bool ticks;
    };
    // Each of the last two rows drops one of the two conditions for a tick: the plugin being
    // enabled, and its manifest carrying the runtime tick capability.
    const Row rows[] = {
        {"tick-on", true, kPluginCapabilityRuntimeTick, true},
        {"tick-off", false, kPluginCapabilityRuntimeTick, false},
        {"no-tick", true, 0, false},
    };
    EditorState state;
    std::vector<std::shared_ptr<TickCounter>> plugins;
    for (const Row& r : rows) {
        // The test keeps its own shared pointer to each plugin, so the recorded ticks can be read
        // after the manager has been given the plugin.
        plugins.push_back(std::make_shared<TickCounter>(r.id, r.capabilities));
        ASSERT_TRUE(state.plugins.manager.register_native(plugins.back(), r.enabled)) << r.id;
    }
    // One frame beyond each limit: 0.2 s is cut to 0.05 s, and 0 s is raised to 0.001 s. The
    // expected list also shows that a frame gives one tick, in order.
    state.run_frame(frame_of(0.2f));
    state.run_frame(frame_of(0.0f));
    for (std::size_t i = 0; i < plugins.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        if (rows[i].ticks) {
            EXPECT_EQ(plugins[i]->ticks, (std::vector<float>{0.05f, 0.001f}));
        } else {
            EXPECT_TRUE(plugins[i]->ticks.empty());
        }
    }
}

TEST(EditorMatchSetup, TemplateLoadSetsTrackKickoffCommentaryAndClearsReplay) {
    struct Row {
        ProjectTemplate tpl;
        const char* track;
        std::uint8_t arena_mode;
        std::size_t commentary_lines;
        bool demo;
    };
    const Row rows[] = {
        {ProjectTemplate::OpenWorldCity, "QuorCity Golden-Hour Drone (12s)", 0, 0, false},
        {ProjectTemplate::FootballStadium, "JOV 2027 Match Intro Flythrough (10s)", 0, 1, true},
        {ProjectTemplate::FiveVsFiveCage, "JOV 2027 Match Intro Flythrough (10s)", 1, 1, true},
        {ProjectTemplate::BlankSandbox, "QuorCity Golden-Hour Drone (12s)", 0, 0, false},
    };
    for (const Row& r : rows) {
        EditorState state;
        // Starts from the opposite of the expected mode, for example 1 where the stadium must end
        // at 0, so a load that leaves the mode alone fails. The rows without a demo do not check
        // it.
        state.features.tactics_sim.arena_mode = 1 - r.arena_mode;
        // Leftovers of an earlier match: one recorded frame, one commentary line and a count of
        // seven reported shots. The load has to remove all three, otherwise the new match would
        // start with the old one's replay and shot count.
        state.features.replay.force_record(1.0, state.document.scene);
        state.features.commentary.push_event(3.0, 2, 0, "eski", "old");
        state.features.demo_shots_seen = 7;
        state.load_template(r.tpl);
        SCOPED_TRACE(int(r.tpl));
        EXPECT_EQ(state.features.sequencer.track.name, r.track);
        EXPECT_TRUE(state.features.replay.frames.empty());
        EXPECT_EQ(state.features.demo_shots_seen, 0u);
        EXPECT_EQ(state.features.match_demo_enabled, r.demo);
        // An exact count, so the leftover line must be gone: no line for the city and the sandbox,
        // and just the kick-off line for the two football templates.
        ASSERT_EQ(state.features.commentary.entries.size(), r.commentary_lines);
        if (r.demo) {
            EXPECT_EQ(state.features.tactics_sim.arena_mode, r.arena_mode);
            EXPECT_EQ(state.features.commentary.entries[0].kind, 0);
            // Team 2 is neither side; goal lines use 0 for home and 1 for away.
            EXPECT_EQ(state.features.commentary.entries[0].team, 2);
            EXPECT_NE(state.features.commentary.entries[0].en.find(r.arena_mode == 1 ? "5v5" : "11v11"), std::string::npos)
                << state.features.commentary.entries[0].en;
            // The kick-off frame is on the scene: the ball at the centre spot.
            const Entity* ball = ball_of(state.document.scene);
            ASSERT_NE(ball, nullptr);
            EXPECT_NEAR(ball->transform.position.x, 0.0, kTol);
            EXPECT_NEAR(ball->transform.position.z, 0.0, kTol);
            // A football template starts at 0 - 0, unlike the 2 - 1 sample score that template 0
            // keeps.
            EXPECT_EQ(state.features.match_score.home, 0);
            EXPECT_EQ(state.features.match_score.away, 0);
        }
    }
}

TEST(EditorEditBranch, DemoMatchRunsOnlyWhereAndWhenItMay) {
    struct Row {
        ProjectTemplate tpl;
        bool demo_enabled;
        bool photo;
        bool steps;
        bool records;  // the replay follows the demo switch, even where the demo cannot run
    };
    // Photo mode stops both the demo and its recording. The city with the switch on is the odd
    // case: no match step, yet four recorded frames.
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, true, false, true, true},
        {ProjectTemplate::FiveVsFiveCage, true, false, true, true},
        {ProjectTemplate::FootballStadium, false, false, false, false},
        {ProjectTemplate::FootballStadium, true, true, false, false},
        {ProjectTemplate::OpenWorldCity, true, false, false, true},
        {ProjectTemplate::OpenWorldCity, false, false, false, false},
    };
    for (const Row& r : rows) {
        EditorState state;
        state.load_template(r.tpl);
        state.features.match_demo_enabled = r.demo_enabled;
        state.viewport.photo_mode = r.photo;
        // Taken after the load, so only the four frames below can move the clock.
        const double clock_before = state.features.tactics_sim.frame.clock;
        // 0.05 s is longer than the recorder's sample interval of 1/60 s, so a recording row
        // expects one entry for each of the four frames.
        for (int i = 0; i < 4; ++i) state.run_frame(frame_of(0.05f));
        SCOPED_TRACE(int(r.tpl));
        EXPECT_EQ(state.features.tactics_sim.frame.clock > clock_before, r.steps);
        if (r.steps) { EXPECT_DOUBLE_EQ(state.features.match_clock, state.features.tactics_sim.frame.clock); }
        // The demo records the replay on its match clock.
        ASSERT_EQ(state.features.replay.frames.size(), r.records ? 4u : 0u);
        if (r.records) { EXPECT_DOUBLE_EQ(state.features.replay.frames.back().time_sec, state.features.match_clock); }
    }
}

TEST(EditorEditBranch, DemoGoalIsCelebratedButNotCountedAgain) {
    struct Row {
        ProjectTemplate tpl;
        float x;  // where the ball crosses the line
        bool home;
        const char* lower_third;
    };
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, 52.4f, true, "GOAL!!  IST 1 - 0 ANK  |  STADIUM EXPLODES!"},
        {ProjectTemplate::FootballStadium, -52.4f, false, "GOAL!!  IST 0 - 1 ANK  |  STADIUM EXPLODES!"},
    };
    for (const Row& r : rows) {
        EditorState state;
        state.load_template(r.tpl);
        // Puts the ball just short of the line, moving outwards. At 10 m/s a step of 0.05 s
        // carries it about 0.5 m, from 52.4 to roughly 52.9, so the goal falls within the single
        // frame run below.
        state.features.tactics_sim.launch_ball(Vec3{r.x, 1.0f, 0.0f}, Vec3{r.x > 0 ? 10.0f : -10.0f, 0.0f, 0.0f}, Vec3{});
        const std::size_t lines = state.features.commentary.entries.size();
        state.run_frame(frame_of(0.05f));
        SCOPED_TRACE(r.x);
        // The simulation has already counted the goal when the frame celebrates it. A celebration
        // that added its own goal would show 2 - 0 here.
        EXPECT_EQ(state.features.match_score.home, r.home ? 1 : 0);
        EXPECT_EQ(state.features.match_score.away, r.home ? 0 : 1);
        // Still the full 4.5 s, so the frame that scores does not also run the time down.
        EXPECT_FLOAT_EQ(state.features.celebration_time_left, 4.5f);
        EXPECT_EQ(state.features.broadcast_hud.lower_third_text, r.lower_third);
        // Only growth is asked for, since the same frame may add other lines; the goal line must
        // be the last of them.
        ASSERT_GT(state.features.commentary.entries.size(), lines);
        const jov::JovCommentaryEntry& goal = state.features.commentary.entries.back();
        EXPECT_EQ(goal.kind, 3);
        EXPECT_EQ(goal.team, r.home ? 0 : 1);
        EXPECT_DOUBLE_EQ(goal.clock_sec, state.features.match_clock);
    }
}

// Runs up to 1200 frames of 0.05 s, or 60 s of frame time, and checks after each one that the
// reported count has caught up with the shots of both sides. A shot reported late, twice or not at
// all breaks the equality.
TEST(EditorEditBranch, DemoReportsEveryShotOnce) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    for (int i = 0; i < 1200; ++i) {
        state.run_frame(frame_of(0.05f));
        if (state.features.match_score.home + state.features.match_score.away != 0) break;  // a kick-off zeroes the counters
        const std::uint32_t shots = state.features.tactics_sim.overlay.home_shots + state.features.tactics_sim.overlay.away_shots;
        ASSERT_EQ(state.features.demo_shots_seen, shots) << "frame " << i;
    }
    std::size_t shot_lines = 0;
    // Kind 2 marks a shot here. Set pieces can use the same kind, but none is launched in this
    // test, so the lines can be counted against the shots.
    for (const jov::JovCommentaryEntry& e : state.features.commentary.entries) shot_lines += e.kind == 2 ? 1 : 0;
    EXPECT_EQ(shot_lines, state.features.demo_shots_seen);
    EXPECT_GT(shot_lines, 0u);
}

// The demo splits a long frame into steps of 0.05 s, at most eight of them. A 0.4 s frame
// therefore still keeps real time, while four frames of 1 s gain 4 x 0.4 = 1.6 s before the tempo
// and set the slowed flag.
TEST(EditorEditBranch, SlowFramesShowTheirTimeAndTheDemoClockFollowsRealTime) {
    struct Row {
        float frame_seconds;
        int frames;
        double clock_gain;  ///< match seconds per frame, before the tempo
        bool slowed;
    };
    const Row rows[] = {
        {1.0f / 60.0f, 30, 1.0 / 60.0, false},
        {0.204f, 10, 0.204, false},  // 4.9 frames a second
        {0.4f, 5, 0.4, false},       // eight steps of 0.05 s: still real time
        {1.0f, 4, 0.4, true},        // longer frames: eight steps, the rest is lost and said
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frame_seconds);
        EditorState state;
        state.load_template(ProjectTemplate::FootballStadium);
        ASSERT_TRUE(state.features.match_demo_enabled);
        // Read from the simulation and multiplied in below, so the table stays right if the
        // default tempo changes.
        const double tempo = state.features.tactics_sim.tempo;
        const double start = state.features.match_clock;
        for (int i = 0; i < r.frames; ++i) {
            const EditorFrameReport report = state.run_frame(frame_of(r.frame_seconds));
            EXPECT_FLOAT_EQ(report.measured_frame_time, r.frame_seconds);
            const StudioProfiler& p = state.services.profiler;
            // The newest sample sits just before head in a ring of 120. Adding 119 and taking the
            // remainder steps back one slot without going below zero: head 0 gives 119, head 5
            // gives 4.
            EXPECT_FLOAT_EQ(p.frame_ms[(p.head + 119) % 120], r.frame_seconds * 1000.0f) << "the profiler shows the measured time";
        }
        EXPECT_NEAR(state.features.match_clock - start, r.clock_gain * tempo * r.frames, 1e-3);
        EXPECT_EQ(state.features.demo_slowed, r.slowed);
    }
}

// Looks at up to three shots within 2400 frames (120 s of frame time) and compares each line with
// the xG of the newest shot. The loop ends early at a goal.
TEST(EditorEditBranch, EachShotLineGivesThatShotsXgNotTheSidesTotal) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    std::size_t checked = 0;
    for (int i = 0; i < 2400 && checked < 3; ++i) {
        const std::uint32_t seen = state.features.demo_shots_seen;
        state.run_frame(frame_of(0.05f));
        if (state.features.match_score.home + state.features.match_score.away != 0) break;
        // No new shot in this frame, so the last commentary line need not be about one.
        if (state.features.demo_shots_seen == seen) continue;
        const jov::JovMatchAnalytics& a = state.features.tactics_sim.analytics;
        ASSERT_FALSE(a.shots.empty());
        char expected[32];
        // Built with two decimals and the label as the line prints them: an xg of 0.08 gives "(xG:
        // 0.08)". Both languages must contain this same text.
        std::snprintf(expected, sizeof expected, "(xG: %.2f)", static_cast<double>(a.shots.back().xg));
        const jov::JovCommentaryEntry& line = state.features.commentary.entries.back();
        ASSERT_EQ(line.kind, 2);
        EXPECT_NE(line.en.find(expected), std::string::npos) << line.en;
        EXPECT_NE(line.tr.find(expected), std::string::npos) << line.tr;
        ++checked;
    }
    // After one shot the total equals that shot, and a line printing the total would pass. From
    // the second on they differ, so at least two checks are needed.
    ASSERT_GE(checked, 2u) << "the demo took too few shots to tell one shot from a total";
    const jov::JovMatchAnalytics& a = state.features.tactics_sim.analytics;
    EXPECT_GT(a.home_xg + a.away_xg, a.shots.back().xg) << "the totals by now exceed one shot";
}

TEST(EditorEditBranch, LiveFrameDrivesTheSceneAndSilencesTheDemo) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    if (!listen_on_free_port(state)) GTEST_SKIP() << "no loopback socket";
    jov::JovUdpSender sender;
    // The receiver was started on port 0, which lets the system choose, so the real number has to
    // be asked for.
    const std::uint16_t port = state.features.udp_receiver.bound_port();

    // Both goal flags in one poll: two celebrations, home first; the frame's score stands.
    send_and_settle(sender, port, live_frame(10.0, 0, 0, Vec3{1.0f, 0.2f, 2.0f}), 0);
    // Flags 3 sets the two low bits, one for each side's goal. Both packets are waiting before the
    // frame runs, so a single poll has to read the two and keep the newer: clock 61.5, not 10.
    send_and_settle(sender, port, live_frame(61.5, 3, 2, Vec3{-7.0f, 0.3f, 4.5f}), 3);
    // Nothing is polled until run_frame, so this count is still the one from before the goals.
    const std::size_t lines_before = state.features.commentary.entries.size();
    state.run_frame(frame_of(0.05f));
    EXPECT_DOUBLE_EQ(state.features.match_clock, 61.5);
    EXPECT_EQ(state.features.match_score.home, 3);
    EXPECT_EQ(state.features.match_score.away, 2);
    // The arrival is stamped on the editor clock, not the match clock; the half second of silence
    // checked further down is counted on frame time as well.
    EXPECT_DOUBLE_EQ(state.features.last_live_frame_time, state.services.editor_clock);
    const Entity* ball = ball_of(state.document.scene);
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->transform.position.x, -7.0, kTol);
    EXPECT_NEAR(ball->transform.position.z, 4.5, kTol);
    // Exactly two more lines: one celebration per flag, and nothing from the demo in this frame.
    ASSERT_EQ(state.features.commentary.entries.size(), lines_before + 2);
    EXPECT_EQ(state.features.commentary.entries[lines_before].kind, 3);
    EXPECT_EQ(state.features.commentary.entries[lines_before].team, 0);
    EXPECT_EQ(state.features.commentary.entries[lines_before + 1].team, 1);
    // The second celebration starts the time again instead of adding to it, otherwise 9 s would be
    // left.
    EXPECT_FLOAT_EQ(state.features.celebration_time_left, 4.5f);
    EXPECT_EQ(state.features.broadcast_hud.lower_third_text, "GOAL!!  IST 3 - 2 ANK  |  STADIUM EXPLODES!");
    // The replay is stamped with the frame's match clock, not the editor clock.
    ASSERT_EQ(state.features.replay.frames.size(), 1u);
    // Two packets in one poll still make one recorded frame.
    EXPECT_DOUBLE_EQ(state.features.replay.frames.back().time_sec, 61.5);

    // No demo step while the feed has been silent for at most half a second; then the demo resumes.
    const double sim_clock = state.features.tactics_sim.frame.clock;
    // Eleven frames follow in two groups. The tenth would land at about 0.5 s, on the limit
    // itself, where rounding could decide either way, so the checks stand at 0.45 s and 0.55 s.
    for (int i = 0; i < 9; ++i) state.run_frame(frame_of(0.05f));  // 0.45 s after the live frame
    EXPECT_DOUBLE_EQ(state.features.tactics_sim.frame.clock, sim_clock);
    EXPECT_DOUBLE_EQ(state.features.match_clock, 61.5);
    for (int i = 0; i < 2; ++i) state.run_frame(frame_of(0.05f));  // 0.55 s
    EXPECT_GT(state.features.tactics_sim.frame.clock, sim_clock);
    // Once the demo resumes, the match clock is the simulation's again and the live 61.5 is
    // dropped.
    EXPECT_DOUBLE_EQ(state.features.match_clock, state.features.tactics_sim.frame.clock);
}

TEST(EditorEditBranch, TheBridgeMeasuresTheFramesItReceives) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    // The feed text is translated, so the language is fixed before it is compared.
    state.language = Language::English;
    if (!listen_on_free_port(state)) GTEST_SKIP() << "no loopback socket";
    EXPECT_EQ(live_feed_rate_text(state), "Now: nothing fed, no match simulation connected");
    for (int i = 0; i < 30; ++i) state.run_frame(frame_of(0.05f));
    EXPECT_EQ(live_feed_rate_text(state), "Now: nothing fed, no match simulation connected") << "listening alone receives nothing";
    // One frame per editor frame of 0.05 s: 20 a second.
    jov::JovUdpSender sender;
    const std::uint16_t port = state.features.udp_receiver.bound_port();
    // 50 frames make 2.5 s of editor time. The sleeps take 20 ms of wall time each, which bears no
    // relation to the 0.05 s frames, so the expected 20 a second comes from 1 / 0.05, the frame
    // time handed in.
    for (int i = 0; i < 50; ++i) {
        send_and_settle(sender, port, live_frame(10.0 + i * 0.05, 0, 0, Vec3{}), 0);
        state.run_frame(frame_of(0.05f));
    }
    EXPECT_NEAR(state.features.live_feed_rate.frames_per_second, 20.0f, 0.5f);
    EXPECT_EQ(live_feed_rate_text(state), "Now: 20 frames/s");
}

TEST(EditorEditBranch, LiveRefereeStateAppliesAndExpires) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    if (!listen_on_free_port(state)) GTEST_SKIP() << "no loopback socket";
    jov::JovUdpSender sender;
    const std::uint16_t port = state.features.udp_receiver.bound_port();
    jov::JovMatchState referee;
    referee.clock = 1234.0f;
    referee.home_score = 1;
    // The state names its newest event by serial and says how many slots of events are filled; the
    // one event in slot 0 carries that same serial 1.
    referee.latest_event_serial = 1;
    referee.event_count = 1;
    referee.events[0].serial = 1;
    referee.events[0].kind = static_cast<std::uint8_t>(jov::JovRefereeEventKind::Goal);
    referee.events[0].team = 0;
    ASSERT_TRUE(sender.send_state(port, referee));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    state.run_frame(frame_of(0.05f));
    ASSERT_TRUE(state.features.live_match_state.has_value());
    EXPECT_FLOAT_EQ(state.features.live_match_state->clock, 1234.0f);
    ASSERT_EQ(state.features.match_events.events().size(), 1u);
    EXPECT_EQ(state.features.match_events.events()[0].kind, static_cast<std::uint8_t>(jov::JovRefereeEventKind::Goal));

    // Up to 0.5 s of silence keeps it, more takes it off the scene; the event log keeps its events.
    for (int i = 0; i < 9; ++i) state.run_frame(frame_of(0.05f));
    EXPECT_TRUE(state.features.live_match_state.has_value());
    for (int i = 0; i < 2; ++i) state.run_frame(frame_of(0.05f));
    EXPECT_FALSE(state.features.live_match_state.has_value());
    // The state stayed applied for many frames after its one packet, yet its goal is logged once.
    EXPECT_EQ(state.features.match_events.events().size(), 1u);
}

// In play mode the replay is stamped with the editor clock, unlike the demo and the live feed,
// which use the match clock. Twelve frames of 0.05 s give twelve entries.
TEST(EditorReplay, PlayModeRecordsOnTheEditorClock) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    state.enter_play();
    for (int i = 0; i < 12; ++i) state.run_frame(frame_of(0.05f));
    ASSERT_EQ(state.features.replay.frames.size(), 12u);
    EXPECT_DOUBLE_EQ(state.features.replay.frames.back().time_sec, state.services.editor_clock);
    EXPECT_GT(state.features.replay.frames.back().time_sec, state.features.replay.frames.front().time_sec);
    // Paused without a pending step: the edit branch, which records nothing outside a match.
    state.pause_play();
    // The size must stay at 12, since pausing neither records nor clears.
    state.run_frame(frame_of(0.05f));
    EXPECT_EQ(state.features.replay.frames.size(), 12u);
}

TEST(EditorReplay, PlaybackDrivesTheSceneAndTheCameraAndLeavesTheReceiverUnread) {
    struct Row {
        bool ball_cam;
        bool photo;
        bool camera_follows;
    };
    const Row rows[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Row& r : rows) {
        EditorState state;
        state.load_template(ProjectTemplate::BlankSandbox);
        Transform64 at;
        at.position = DVec3{0.0, 0.5, 0.0};
        // Named Runner but tagged MatchBall: the ball is recognised by its tag, not its name.
        const std::uint64_t id = state.document.scene.spawn("Runner", at);
        state.document.scene.get(id)->tag = "MatchBall";
        // Ten samples 0.1 s apart, with x running from 0 to 18 and z from 0 to -9.
        for (int i = 0; i < 10; ++i) {
            state.document.scene.get(id)->transform.position = DVec3{2.0 * i, 0.5, -1.0 * i};
            state.features.replay.force_record(0.1 * i, state.document.scene);
        }
        // Moved far off the recorded path after the last sample. If playback left the scene alone,
        // x would still be 100 and fail the bound of 20 below.
        state.document.scene.get(id)->transform.position = DVec3{100.0, 0.5, 100.0};
        // Without a socket the playback checks still run; only the packet checks are left out.
        const bool socket = listen_on_free_port(state);
        if (socket) {
            jov::JovUdpSender sender;
            send_and_settle(sender, state.features.udp_receiver.bound_port(), live_frame(5.0, 1, 0, Vec3{}), 0);
        }
        state.features.replay.start_replay(1.0f, 0.9f);
        ASSERT_TRUE(state.features.replay.playing);
        state.features.replay_ball_cam = r.ball_cam;
        state.viewport.photo_mode = r.photo;
        state.document.play_state = 1;  // playback overrides play mode too

        // What the recording says for this frame, from a copy of the recorder on a copy of the scene.
        jov::ReplayRecorder twin = state.features.replay;
        // Both recorder and scene are copies, so stepping the twin does not use up the frame that
        // run_frame is about to play. Both are stepped by the same 0.05 s, which lets the
        // positions be compared exactly.
        Scene scratch = state.document.scene;
        const std::optional<DVec3> focus = twin.step_and_apply(0.05f, scratch);
        const DVec3 target = state.viewport.camera.target;
        const EditorFrameReport report = state.run_frame(frame_of(0.05f));

        SCOPED_TRACE(r.ball_cam);
        EXPECT_EQ(report.mode, 3);
        const DVec3 played = state.document.scene.get(id)->transform.position;
        EXPECT_EQ(played, scratch.get(id)->transform.position);
        EXPECT_LT(played.x, 20.0);
        ASSERT_TRUE(focus.has_value());
        if (r.camera_follows) {
            // The camera covers 0.4 of the way to the focus in a frame: from 0 towards 10 it
            // reaches 4. The factor is the float 0.4 widened to double, which is about 6e-9 off
            // the double 0.4, enough over a few metres to exceed the 1e-9 tolerance.
            EXPECT_NEAR(state.viewport.camera.target.x, target.x + (focus->x - target.x) * double(0.4f), 1e-9);
            EXPECT_NEAR(state.viewport.camera.target.z, target.z + (focus->z - target.z) * double(0.4f), 1e-9);
        } else {
            EXPECT_EQ(state.viewport.camera.target, target);
        }
        if (socket) {
            // The packet sent before playback must still be waiting. After playback stops and the
            // state returns to edit mode, one frame reads it, which proves that the zero was not
            // just a lost packet.
            EXPECT_EQ(state.features.udp_receiver.packets_received(), 0u);
            state.features.replay.stop_replay();
            state.document.play_state = 0;
            state.viewport.photo_mode = false;
            state.run_frame(frame_of(0.05f));
            EXPECT_EQ(state.features.udp_receiver.packets_received(), 1u);
        }
    }
}

TEST(EditorSequencer, PlayingTrackDrivesTheCameraAndTheSunHour) {
    for (ProjectTemplate tpl : {ProjectTemplate::FootballStadium, ProjectTemplate::OpenWorldCity}) {
        EditorState state;
        state.load_template(tpl);
        state.features.sequencer.playing = true;
        // Seven frames of 0.05 s bring the track to 0.35 s.
        for (int i = 0; i < 7; ++i) state.run_frame(frame_of(0.05f));
        // Evaluated at the sequencer's own time after the last frame, so a camera that lagged one
        // frame behind the track would differ.
        const jov::CameraKeyframe key = state.features.sequencer.track.evaluate(state.features.sequencer.time_sec);
        SCOPED_TRACE(int(tpl));
        EXPECT_NEAR(state.features.sequencer.time_sec, 0.35f, 1e-5f);
        EXPECT_EQ(state.viewport.camera.target, key.target);
        EXPECT_FLOAT_EQ(state.viewport.camera.distance, key.distance);
        EXPECT_FLOAT_EQ(state.viewport.camera.yaw, key.yaw);
        EXPECT_FLOAT_EQ(state.viewport.camera.pitch, key.pitch);
        EXPECT_FLOAT_EQ(state.viewport.camera.fov_deg, key.fov_deg);
        // A key with a negative sun_hour is left out of the comparison; the scene's hour is tied
        // to the track only where the key gives one.
        if (key.sun_hour >= 0.0f) { EXPECT_FLOAT_EQ(state.document.scene.environment.time_of_day_hours, key.sun_hour); }
    }
    // Stopped: the camera stays where it is.
    EditorState idle;
    // Loading a football template sets a track but does not start it, so both the target and the
    // track time must stay put.
    idle.load_template(ProjectTemplate::FootballStadium);
    const DVec3 target = idle.viewport.camera.target;
    idle.run_frame(frame_of(0.05f));
    EXPECT_EQ(idle.viewport.camera.target, target);
    EXPECT_FLOAT_EQ(idle.features.sequencer.time_sec, 0.0f);
}

TEST(EditorSetPiece, StagesAnnouncesAndMarksTheBall) {
    struct Row {
        jov::JovSetPieceKind kind;
        bool home;
        std::uint8_t commentary_kind;
        float decal_size;  // 0: no decal
        const char* text;
        const char* english;
    };
    const Row rows[] = {
        {jov::JovSetPieceKind::Penalty, false, 2, 1.35f, "PENALTY!!",
         "PENALTY KICK!! Ball on the 11m spot — roaring stadium tension!"},
        {jov::JovSetPieceKind::FreeKick, true, 2, 2.1f, "FREE KICK!",
         "FREE KICK! Whipping Magnus banana strike from 23 meters!"},
        {jov::JovSetPieceKind::Corner, true, 1, 0.0f, "CORNER!",
         "CORNER KICK! Whipped aerial delivery into the six-yard box!"},
    };
    for (const Row& r : rows) {
        EditorState state;
        state.load_template(ProjectTemplate::FootballStadium);
        // The load switched the demo on; it is turned off here so that the check below shows the
        // launch itself turning it back on.
        state.features.match_demo_enabled = false;
        // Neither this clock nor the trail point comes from the launch: the line must be stamped
        // with 77, and the old trail must be cleared.
        state.features.match_clock = 77.0;
        state.gameplay.trail_points.push_back(TrailPoint{});
        const std::size_t lines = state.features.commentary.entries.size();
        state.launch_jov_set_piece(r.kind, r.home);
        SCOPED_TRACE(r.text);
        EXPECT_TRUE(state.features.match_demo_enabled);
        EXPECT_TRUE(state.gameplay.trail_points.empty());
        // The expected places come from the simulation's ball after the launch, so the test ties
        // entity, decal and floating text to one position without repeating the spot for each set
        // piece.
        const Vec3 b = state.features.tactics_sim.frame.ball_position;
        const Entity* ball = ball_of(state.document.scene);
        ASSERT_NE(ball, nullptr);
        EXPECT_NEAR(ball->transform.position.x, b.x, kTol);
        EXPECT_NEAR(ball->transform.position.z, b.z, kTol);
        ASSERT_EQ(state.features.commentary.entries.size(), lines + 1);
        const jov::JovCommentaryEntry& line = state.features.commentary.entries.back();
        EXPECT_EQ(line.kind, r.commentary_kind);
        EXPECT_EQ(line.team, r.home ? 0 : 1);
        EXPECT_DOUBLE_EQ(line.clock_sec, 77.0);
        EXPECT_EQ(line.en, r.english);
        if (r.decal_size > 0.0f) {
            ASSERT_EQ(state.gameplay.decals.marks().size(), 1u);
            EXPECT_FLOAT_EQ(state.gameplay.decals.marks()[0].size, r.decal_size);
            EXPECT_NEAR(state.gameplay.decals.marks()[0].position.x, b.x, kTol);
            EXPECT_NEAR(state.gameplay.decals.marks()[0].position.z, b.z, kTol);
            // The mark lies at a fixed 0.04 above the ground, whatever the ball's height, while
            // the floating text below rises 2.2 above the ball.
            EXPECT_NEAR(state.gameplay.decals.marks()[0].position.y, 0.04, kTol);
        } else {
            EXPECT_TRUE(state.gameplay.decals.marks().empty());
        }
        ASSERT_EQ(state.gameplay.floating_texts.items().size(), 1u);
        EXPECT_EQ(state.gameplay.floating_texts.items()[0].text, r.text);
        EXPECT_NEAR(state.gameplay.floating_texts.items()[0].position.y, b.y + 2.2, kTol);
        EXPECT_EQ(state.services.log.toast_text,
                  "JOV Set Piece -> " + std::string(jov::jov_set_piece_label(static_cast<std::uint8_t>(r.kind))));
    }
}

TEST(EditorSetPiece, OutsideTheStadiumOnlyTheHint) {
    struct Row {
        ProjectTemplate tpl;
        bool turkish;
        const char* toast;
    };
    // The cage is a football template too, yet set pieces are refused there as in the city. The
    // second row also covers the Turkish hint.
    const Row rows[] = {
        {ProjectTemplate::OpenWorldCity, false, "Load JOV 2027 Stadium template first!"},
        {ProjectTemplate::FiveVsFiveCage, true, "Önce JOV 2027 Stadyumu şablonunu yükleyin!"},
    };
    for (const Row& r : rows) {
        EditorState state;
        state.load_template(r.tpl);
        state.language = language_of(r.turkish);
        // The cage starts with its demo on, so it is switched off first; a refused launch that
        // touched the switch would then show.
        state.features.match_demo_enabled = false;
        const std::size_t lines = state.features.commentary.entries.size();
        // A copy of the whole match frame, compared as a whole at the end: a refusal must not move
        // the ball or anything else in it.
        const jov::JovMatchFrame frame = state.features.tactics_sim.frame;
        state.launch_jov_set_piece(jov::JovSetPieceKind::FreeKick, true);
        EXPECT_EQ(state.services.log.toast_text, r.toast);
        EXPECT_FALSE(state.features.match_demo_enabled);
        EXPECT_EQ(state.features.commentary.entries.size(), lines);
        EXPECT_TRUE(state.gameplay.decals.marks().empty());
        EXPECT_EQ(state.features.tactics_sim.frame, frame);
    }
}

}  // namespace
}  // namespace quor::editor
