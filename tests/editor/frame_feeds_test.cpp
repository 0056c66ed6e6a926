// Per-frame feeds: the weather schedule, motion trails, the combo, the goal celebration and the
// gameplay hooks that report through them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/club_matchup.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_projects.h"
#include "editor/shell/studio_shell.h"
#include "engine/audio/audio_cue_director.h"
#include "engine/render/particles.h"
#include "engine/render/render_settings.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

using testing::frame_of;

// Frames of `dt` until `seconds` have passed; the toasts seen on the way, with the clock of each.
std::vector<std::pair<double, std::string>> run_for(EditorState& state, float dt, double seconds) {
    // Each entry pairs the seconds since this call began with the toast's text, in the order
    // shown, so a caller can check both the count and the times.
    std::vector<std::pair<double, std::string>> seen;
    const double start = state.services.editor_clock;
    // Rounded, not cut off, because 0.05f is slightly more than 0.05: 25.5 / 0.05f comes to about
    // 509.99999, which a plain cast would turn into 509 frames instead of 510.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) {
        // The text is copied before the frame runs, since the frame may overwrite the string it is
        // compared with.
        const std::string before = state.services.log.toast_text;
        const float left = state.services.log.toast_time_left;
        state.run_frame(frame_of(dt));
        // A toast is new if its text changed or its time left went up. The second test is what
        // catches the same text shown twice, as in the weather test, where both toasts read alike.
        if (state.services.log.toast_time_left > left || state.services.log.toast_text != before) {
            // The clock is read after the frame, so a toast's time is the end of the frame that
            // raised it, up to one `dt` later than the moment it was due.
            seen.emplace_back(state.services.editor_clock - start, state.services.log.toast_text);
        }
    }
    return seen;
}

// A cold start: the first frame comes almost at once (its time is the start-up's, a thousandth of a second after the
// clamp), then frames take a second each. The status line shows no rate until one is measured, then 1 FPS as each
// slow frame ends (the editor clock, capped at 0.05 s a frame, would have held a guess for ten seconds); faster
// frames later show their own rate. The UI's own estimate stays what the frame rate readouts read.
TEST(EditorFrameRate, TheStatusLinesRateIsMeasuredOnTheFramesOwnTimes) {
    EditorState state;
    const struct {
        // All rows run on the same state, one after the other, so each expected rate depends on
        // the frames before it: the first 0.25 s frame still shows 1 FPS and the second shows 4.
        float frame_time;
        std::optional<float> shown;
    } frames[] = {{0.0001f, std::nullopt}, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.25f, 1.0f}, {0.25f, 4.0f}};
    for (const auto& f : frames) {
        state.run_frame(frame_of(f.frame_time));
        // An assert, because the next line reads through the optional, which must hold a value by
        // then.
        ASSERT_EQ(state.services.frame_rate.shown.has_value(), f.shown.has_value()) << f.frame_time;
        if (f.shown) { EXPECT_NEAR(*state.services.frame_rate.shown, *f.shown, 1e-3f) << f.frame_time; }
    }
    EditorFrameInput in = frame_of(1.0f / 60.0f);
    // 58 differs from the 60 that the frame's own time would give, so the check below can tell
    // which of the two numbers `fps` was taken from.
    in.ui_frame_rate = 58.0f;
    state.run_frame(in);
    EXPECT_EQ(state.services.fps, 58.0f);
}

// The expected times follow from the first step's lengths. The blend ends at 25.0 s and its middle
// is at 21.5 s, so the blend lasts 7 s and the hold before it 18 s. The run goes on for half a
// second past the end to show that no third toast follows.
TEST(EditorWeather, FirstChangeToastsAtTheBlendMidpointAndAtItsEnd) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    state.gameplay.dynamic_weather = true;
    state.services.log.toast_text.clear();
    // With no time left at the start, a toast of any length counts as a rise in `run_for`.
    state.services.log.toast_time_left = 0.0f;
    const auto seen = run_for(state, 0.05f, 25.5);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, "Dynamic Weather -> Golden Sunset");
    // The tolerance is one 50 ms frame plus a little for rounding, since a toast can only be seen
    // at the end of a frame.
    EXPECT_NEAR(seen[0].first, 21.5, 0.051);
    EXPECT_EQ(seen[1].second, "Dynamic Weather -> Golden Sunset");
    EXPECT_NEAR(seen[1].first, 25.0, 0.051);
    // The step moves on once the blend is over, and the environment then holds the new step's own
    // values, not something close to them from the last blended frame.
    EXPECT_EQ(state.gameplay.weather_step, 1u);
    EXPECT_EQ(state.document.scene.environment.weather, WeatherKind::GoldenSunset);
    EXPECT_FLOAT_EQ(state.document.scene.environment.time_of_day_hours, 18.2f);
    EXPECT_FLOAT_EQ(state.document.scene.environment.sun_intensity, 2.4f);
}

// The time of day is blended forward in time, even when the next step's hour is the smaller
// number. From 22.4 to 8.4 the clock goes 10 h on through midnight, so the middle is 27.4 - 24 =
// 3.4; blending the bare numbers would run backwards and give 15.4.
TEST(EditorWeather, ClockRunsForwardThroughMidnight) {
    struct Row {
        std::size_t from;
        float expected_mid;  // time of day at the middle of the blend (s = 0.5)
    };
    // harbor fog 8.4 -> clear day 14.5: +6.1 h; neon rain 22.4 -> harbor fog 8.4: +10 h.
    const Row rows[] = {{3, 8.4f + 3.05f}, {2, std::fmod(22.4f + 5.0f, 24.0f)}};
    for (const Row& r : rows) {
        EditorState state;
        state.load_template(ProjectTemplate::BlankSandbox);
        state.gameplay.dynamic_weather = true;
        // Starting at the step under test saves running through the holds and blends of the steps
        // before it.
        state.gameplay.weather_step = r.from;
        const WeatherStep& cur = state.gameplay.weather_schedule[r.from];
        // The timer is set 0.01 s short of the blend's middle, and the single 0.01 s frame that
        // follows brings it there, so exactly one blended value is checked.
        state.gameplay.weather_timer = cur.hold_sec + cur.blend_sec * 0.5f - 0.01f;
        state.run_frame(frame_of(0.01f));
        EXPECT_NEAR(state.document.scene.environment.time_of_day_hours, r.expected_mid, 1e-3f) << r.from;
    }
}

TEST(EditorWeather, DegenerateSchedules) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    state.gameplay.dynamic_weather = true;
    // One step never changes anything.
    state.gameplay.weather_schedule.resize(1);
    // A copy, not a reference, as the comparison after the run needs the values from before it.
    const EnvironmentSettings env = state.document.scene.environment;
    // 60 s is more than twice the 25 s that the first step's hold and blend take, so a change that
    // was going to come would have come.
    run_for(state, 0.05f, 60.0);
    EXPECT_EQ(state.document.scene.environment.weather, env.weather);
    EXPECT_EQ(state.gameplay.weather_step, 0u);
    // Hold and blend of 0 still last 0.5 s.
    state.gameplay.weather_schedule = {WeatherStep{WeatherKind::ClearDay, 12.0f, 2.0f, 0.001f, 0.0f, 0.0f},
                              WeatherStep{WeatherKind::NeonRain, 22.0f, 1.0f, 0.002f, 0.0f, 0.0f}};
    state.gameplay.weather_step = 0;
    // Step and timer both start again, because the minute that just ran may have left time on the
    // timer that would bring the change early.
    state.gameplay.weather_timer = 0.0f;
    // Nine frames, 0.45 s: one frame short of the shortest time a step may last.
    run_for(state, 0.05f, 0.45);
    EXPECT_EQ(state.gameplay.weather_step, 0u);
    // Two more frames make 0.55 s, just past the 0.5 s minimum. A longer run could reach the next
    // change, and with two steps that would bring the index back to 0.
    run_for(state, 0.05f, 0.1);
    EXPECT_EQ(state.gameplay.weather_step, 1u);
    EXPECT_EQ(state.document.scene.environment.weather, WeatherKind::NeonRain);
}

// The same trail is used all the way through, so each part starts from the points the one before
// it left. The order matters: the 20 m jump leaves the one point at x = 20 that the capacity check
// counts from.
TEST(EditorTrails, SpacingTeleportCapacityAndAgeing) {
    EditorState state;
    const Vec3 color{0.22f, 0.86f, 1.0f};
    state.append_trail_point(DVec3{0.0, 0.0, 0.0}, 0.45f, 1.0f, 4.0f, color);
    state.append_trail_point(DVec3{0.3, 0.0, 0.0}, 0.45f, 1.0f, 4.0f, color);
    EXPECT_EQ(state.gameplay.trail_points.size(), 1u) << "0.3 m from the previous ball point is dropped";
    state.append_trail_point(DVec3{20.0, 0.0, 0.0}, 0.45f, 1.0f, 4.0f, color);
    ASSERT_EQ(state.gameplay.trail_points.size(), 1u) << "a 20 m jump clears the trail and starts again";
    EXPECT_EQ(state.gameplay.trail_points[0].position.x, 20.0);
    // The points are 1 m apart, far enough to be kept and near enough not to count as a jump.
    for (int i = 1; i <= 70; ++i) state.append_trail_point(DVec3{20.0 + i, 0.0, 0.0}, 0.45f, 1.0f, 4.0f, color);
    ASSERT_EQ(state.gameplay.trail_points.size(), StudioGameplay::trail_capacity);
    // When the trail is full, the oldest point goes to make room. The last point is at x = 90 and
    // the first one left at 20 + 70 - 55 = 35, so 56 points remain.
    EXPECT_EQ(state.gameplay.trail_points.front().position.x, 20.0 + 70 - 55);
    // Ageing removes points whose age reached their lifetime, keeping the order.
    state.gameplay.trail_points[10].lifetime = 0.05f;
    // One 0.05 s frame brings the shortened point's age up to its lifetime exactly, which is
    // enough to remove it. The others, with a lifetime of 1 s, stay.
    state.run_frame(frame_of(0.05f));
    EXPECT_EQ(state.gameplay.trail_points.size(), StudioGameplay::trail_capacity - 1);
    EXPECT_FLOAT_EQ(state.gameplay.trail_points[0].age, 0.05f);
    // With the frame above this makes 20 frames of 0.05 s, the full 1 s lifetime of the points
    // that are left.
    for (int i = 0; i < 19; ++i) state.run_frame(frame_of(0.05f));
    EXPECT_TRUE(state.gameplay.trail_points.empty());
}

// Hit number n pays base x (1 + 0.5 x (n - 1)), and at most 10 x base. With a base of 100 the 1st
// pays 100, the 2nd 150, the 11th 600 and the 19th 1000, where the limit is reached; the 20th pays
// 1000 again.
TEST(EditorCombo, BonusGrowsByHalfTheBaseUpToTenTimes) {
    EditorState state;
    // The score starts from zero so that it can be compared with the sum of the bonuses below.
    state.services.missions.score = 0;
    std::vector<std::uint32_t> bonus;
    for (int i = 0; i < 20; ++i) bonus.push_back(state.bump_combo(100, "HIT"));
    EXPECT_EQ(bonus[0], 100u);
    EXPECT_EQ(bonus[1], 150u);
    EXPECT_EQ(bonus[10], 600u);
    EXPECT_EQ(bonus[18], 1000u);
    EXPECT_EQ(bonus[19], 1000u);
    std::uint32_t sum = 0;
    for (const std::uint32_t b : bonus) sum += b;
    // `bump_combo` adds the bonus to the score itself as well as returning it, so a caller must
    // not add the returned value a second time.
    EXPECT_EQ(state.services.missions.score, sum);

    // Two gates within the window: the second pays 187.
    EditorState gates;
    EXPECT_EQ(gates.bump_combo(125, "GATE"), 125u);
    // 125 x 1.5 is 187.5, and the half point is dropped.
    EXPECT_EQ(gates.bump_combo(125, "GATE"), 187u);
    // The combo timer ends the chain after the 5 s window, in any mode.
    for (int i = 0; i < 99; ++i) gates.run_frame(frame_of(0.05f));
    // 99 frames are 4.95 s, still inside the window; the 100th frame reaches 5 s and ends the
    // chain.
    EXPECT_EQ(gates.gameplay.combo.count, 2u);
    gates.run_frame(frame_of(0.05f));
    EXPECT_EQ(gates.gameplay.combo.count, 0u);
    EXPECT_TRUE(gates.gameplay.combo.last_label.empty());
    // The longest chain is kept when the current one ends.
    EXPECT_EQ(gates.gameplay.combo.best, 2u);
}

TEST(EditorGoalCelebration, StepsOnTheStadiumAndTheCage) {
    struct Row {
        ProjectTemplate tpl;
        bool home;
        // Where the goal text is expected along x. The sign tells the ends apart: a goal by the
        // home side is celebrated at positive x, one by the away side at negative x.
        double sparks_x;
    };
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, true, 48.0},
        {ProjectTemplate::FootballStadium, false, -48.0},
        {ProjectTemplate::FiveVsFiveCage, true, 20.5},
        {ProjectTemplate::FiveVsFiveCage, false, -20.5},
    };
    for (const Row& r : rows) {
        EditorState state;
        state.load_template(r.tpl);
        ASSERT_EQ(state.features.match_score.home, 0);
        ParticleSystem particles;
        RenderSettings settings;
        // The link has no renderer, only settings and a particle system, which is enough to see
        // the sparks arrive. It holds pointers to the two locals above, so they must live as long
        // as frames are run with it.
        RendererLink link{nullptr, &settings, &particles};
        // Read before the goal, so that the check looks at what the goal adds and not at the
        // total.
        const std::uint32_t score = state.services.missions.score;
        state.trigger_goal_celebration(r.home, &link, true);
        EXPECT_EQ(state.features.match_score.home, r.home ? 1 : 0);
        EXPECT_EQ(state.features.match_score.away, r.home ? 0 : 1);
        EXPECT_FLOAT_EQ(state.features.celebration_time_left, 4.5f);
        EXPECT_TRUE(state.features.broadcast_hud.show_lower_third);
        // The title carries the score after the goal, home side first: " 1 - 0 " for a home goal
        // and " 0 - 1 " for an away one. The lower third and the toast must show the same text.
        const std::string title = "GOAL!!  " + state.features.broadcast_hud.home_code + (r.home ? " 1 - 0 " : " 0 - 1 ") +
                                  state.features.broadcast_hud.away_code + "  |  STADIUM EXPLODES!";
        EXPECT_EQ(state.features.broadcast_hud.lower_third_text, title);
        EXPECT_EQ(state.services.log.toast_text, title);
        // Checked before any frame runs, while the value is still the one the goal set.
        EXPECT_FLOAT_EQ(state.viewport.camera.trauma, 0.55f);
        ASSERT_FALSE(state.gameplay.floating_texts.items().empty());
        EXPECT_EQ(state.gameplay.floating_texts.items().back().text, "GOAL!!");
        EXPECT_EQ(state.gameplay.floating_texts.items().back().position.x, r.sparks_x);
        EXPECT_FALSE(particles.particles.empty());
        EXPECT_EQ(state.services.missions.score, score + 300u) << "the combo's first hit pays its base";
        EXPECT_EQ(state.gameplay.combo.last_label, "GOAL");

        // Floodlights strobe during the celebration and get back what they had when it ends.
        std::size_t strobing = 0;
        // A second, untouched copy of the template to compare with after the celebration. Its
        // entities are looked up by the ids of the loaded scene, so both builds must number them
        // alike.
        const Scene template_scene = build_project_template(r.tpl, state.services.world_streamer);
        for (const Entity& e : state.document.scene.entities) {
            if (e.name.find("Floodlight") == std::string::npos) continue;
            ASSERT_TRUE(e.behavior.has_value());
            EXPECT_EQ(e.behavior->kind, BehaviorKind::StadiumFloodStrobe);
            EXPECT_EQ(e.behavior->trigger_radius_m, 100.0f);
            ++strobing;
        }
        int frames = 0;
        // The limit of 200 frames, or 10 s, ends the test with a failure instead of a hang if the
        // timer does not run down.
        while (state.features.celebration_time_left > 0.0f && frames < 200) {
            state.run_frame(frame_of(0.05f), &link);
            ++frames;
        }
        // 4.5 / 0.05 is 90 frames. One more is allowed, as rounding in the repeated subtraction
        // can leave a sliver of time for another frame.
        EXPECT_GE(frames, 90) << "4.5 s at 50 ms a frame";
        EXPECT_LE(frames, 91);
        EXPECT_EQ(state.features.celebration_time_left, 0.0f);
        for (const Entity& e : state.document.scene.entities) {
            if (e.name.find("Floodlight") == std::string::npos) continue;
            const Entity* own = template_scene.get(e.id);
            ASSERT_NE(own, nullptr);
            // The strobe is taken away altogether, not just stopped, since the template's towers
            // carry no behaviour.
            EXPECT_FALSE(e.behavior.has_value());
            EXPECT_EQ(e.material.emissive, own->material.emissive) << e.name;
            // Both lights must be there before their levels are read.
            ASSERT_TRUE(e.point_light && own->point_light);
            EXPECT_EQ(e.point_light->intensity, 30.0f) << e.name << ": the stadium's own level, not a fixed one";
            EXPECT_EQ(e.point_light->intensity, own->point_light->intensity);
        }
        EXPECT_EQ(strobing, r.tpl == ProjectTemplate::FootballStadium ? 4u : 0u);
    }
}

/// The stadium's floodlights as a user left them before a goal: Tower 1 at their own level, glow and behaviour;
/// Tower 2 without its light (one comes only during the celebration); Towers 3 and 4 as the template has them.
struct UsersFloodlights {
    std::uint64_t own = 0, unlit = 0;
    // The whole component is kept, so that the comparison after the celebration covers all of it
    // and not only the three fields set here.
    BehaviorComponent bob;
    static constexpr Rgb kGlow{1.5f, 1.25f, 0.75f};
};

// Changes the scene in place and returns what the checks need to find the two towers again. It has
// to run before the goal, because the celebration notes the lights as it finds them.
UsersFloodlights dress_the_floodlights(Scene& scene) {
    UsersFloodlights users;
    for (Entity& e : scene.entities) {
        if (e.name == "Floodlight Tower 1") {
            users.own = e.id;
            e.point_light->intensity = 60.0f;
            e.material.emissive = UsersFloodlights::kGlow;
            users.bob.kind = BehaviorKind::BobFloat;
            users.bob.speed = 1.1f;
            users.bob.amplitude = 0.3f;
            e.behavior = users.bob;
        }
        if (e.name == "Floodlight Tower 2") {
            users.unlit = e.id;
            // With no light on this tower the celebration has no level to remember for it, which
            // sets up the case of a light added while the strobe runs.
            e.point_light.reset();
        }
    }
    return users;
}

// What a goal's celebration lends of the floodlights it gives back as it found them, however it ends: its timer
// running out, a match-up on the venue shown cutting it short, or its end while play runs on a copy of the edit
// scene made during it. The user's level, glow and behaviour come back exactly; the stadium's own towers go back to
// its 30, not to a fixed level; a light the celebration found none of (one added while it ran) keeps the level it
// was added with.
TEST(EditorGoalCelebration, WhatTheCelebrationLentComesBackAsTheUserLeftIt) {
    struct Row {
        // Names the row in a failure's trace.
        const char* end;
        std::function<void(EditorState&)> finish;
    };
    // Stops as soon as the celebration is over, or after 200 frames, which is 10 s against the 4.5
    // s it should take.
    const auto run_out = [](EditorState& s) {
        for (int i = 0; i < 200 && s.features.celebration_time_left > 0.0f; ++i) s.run_frame(frame_of(0.05f));
    };
    const Row rows[] = {
        {"its timer runs out", run_out},
        {"a match-up on the venue cuts it short",
         [](EditorState& s) { apply_jov_club_matchup(s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::lowmere_1star(), nullptr); }},
        {"it ends in play, which then stops",
         [run_out](EditorState& s) {
             // The order makes the case: play starts while the lights still strobe, the
             // celebration ends on play's copy, and stopping then returns to the edit scene, whose
             // lights must have been given back as well.
             s.enter_play();
             run_out(s);
             s.stop_play();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.end);
        EditorState s;
        s.load_template(ProjectTemplate::FootballStadium);
        const Scene own = build_project_template(ProjectTemplate::FootballStadium, s.services.world_streamer);
        // The towers are changed after the reference copy is built, so `own` keeps the template's
        // values while the loaded scene has the user's.
        const UsersFloodlights users = dress_the_floodlights(s.document.scene);
        s.trigger_goal_celebration(true, nullptr, false);
        // Eight frames are 0.4 s, enough for the strobe to move the levels and well short of the
        // end at 4.5 s.
        for (int i = 0; i < 8; ++i) s.run_frame(frame_of(0.05f));
        Entity* unlit = s.document.scene.get(users.unlit);
        ASSERT_TRUE(unlit && unlit->behavior);
        EXPECT_EQ(unlit->behavior->kind, BehaviorKind::StadiumFloodStrobe);
        // The light is added in the middle of the celebration, as a user could do it. Its level of
        // 50 differs from both the user's 60 and the stadium's 30, so the final check shows which
        // rule was applied.
        unlit->point_light = PointLightComponent{};
        unlit->point_light->intensity = 50.0f;
        const Entity* mine = s.document.scene.get(users.own);
        // If the strobe had left this level alone, finding 60 again at the end would prove
        // nothing.
        ASSERT_NE(mine->point_light->intensity, 60.0f) << "the strobe runs";

        row.finish(s);
        EXPECT_EQ(s.features.celebration_time_left, 0.0f);
        for (const Entity& e : s.document.scene.entities) {
            if (e.name.find("Floodlight") == std::string::npos) continue;
            SCOPED_TRACE(e.name);
            if (e.id == users.own) {
                // Compared as a whole optional, so a missing behaviour fails the check instead of
                // being read through.
                EXPECT_EQ(e.behavior, std::optional<BehaviorComponent>(users.bob));
                EXPECT_EQ(e.point_light->intensity, 60.0f);
                EXPECT_EQ(e.material.emissive, UsersFloodlights::kGlow);
                continue;
            }
            const Entity* template_entity = own.get(e.id);
            ASSERT_NE(template_entity, nullptr);
            EXPECT_FALSE(e.behavior.has_value());
            EXPECT_EQ(e.material.emissive, template_entity->material.emissive);
            // This tower had no level to go back to. The light must neither be removed, though the
            // tower began without one, nor be set to the stadium's 30.
            if (e.id == users.unlit) {
                ASSERT_TRUE(e.point_light.has_value()) << "the light added during it stays";
                EXPECT_EQ(e.point_light->intensity, 50.0f) << "the level it was added with is the user's";
            } else {
                EXPECT_EQ(e.point_light->intensity, 30.0f);
            }
        }
    }
}

// A goal the bridge adds ("GOAL! Home (+1)", "GOAL! Away (+1)") counts in the match the demo plays: the scoreboard the
// demo's next steps show keeps it, and the banner said the same score.
TEST(EditorGoalCelebration, AGoalTheBridgeAddsStaysOnTheDemosScoreboard) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "away");
        EditorState s;
        s.load_template(ProjectTemplate::FootballStadium);
        // One second of the demo, so that the goal falls in a match already under way.
        for (int i = 0; i < 20; ++i) s.step_jov_match_demo(0.05f);
        // A copy taken just before the goal, since the demo may have scored by itself in that
        // second.
        const MatchScore before = s.features.match_score;
        s.trigger_goal_celebration(home, nullptr, true);
        // The sums are ints and braces do not allow narrowing, hence the casts back to the score's
        // 8-bit type.
        const MatchScore given{static_cast<std::uint8_t>(before.home + (home ? 1 : 0)),
                               static_cast<std::uint8_t>(before.away + (home ? 0 : 1))};
        EXPECT_EQ(s.features.match_score.home, given.home);
        EXPECT_EQ(s.features.match_score.away, given.away);
        // The spaces at both ends keep the search exact: " 1 - 0 " is not found in " 11 - 0 ".
        const std::string banner = " " + std::to_string(given.home) + " - " + std::to_string(given.away) + " ";
        EXPECT_NE(s.features.broadcast_hud.lower_third_text.find(banner), std::string::npos);
        for (int i = 0; i < 40; ++i) {
            s.step_jov_match_demo(0.05f);
            // At least, not equal, because the demo may add goals of its own during these two
            // seconds. What must not happen is a step that puts back a score without the added
            // goal.
            ASSERT_GE(s.features.match_score.home, given.home) << "step " << i;
            ASSERT_GE(s.features.match_score.away, given.away) << "step " << i;
        }
    }
}

// A side's score stops at 99 however its goals come, with the demo match playing or not: four goals from 97, each
// followed by a frame of the studio, leave 99 on the scoreboard and in the banner, and the other side's score as it was.
TEST(EditorGoalCelebration, AScoreStopsAt99WithTheDemoOnAndOff) {
    for (const bool demo : {true, false}) {
        for (const bool home : {true, false}) {
            SCOPED_TRACE(std::string(demo ? "demo on, " : "demo off, ") + (home ? "home" : "away"));
            EditorState s;
            s.load_template(ProjectTemplate::FootballStadium);
            s.features.match_demo_enabled = demo;
            s.features.match_score = MatchScore{97, 97};
            // The demo's match keeps a score of its own, so it is started from 97 too; otherwise
            // the two would disagree before the first goal.
            s.features.tactics_sim.reset_kickoff(97, 97);
            // The scoring side goes 97, 98, 99 and then stays at 99 for the last two goals.
            for (int goal = 0; goal < 4; ++goal) {
                s.trigger_goal_celebration(home, nullptr, true);
                // A frame after each goal gives the demo, when it is on, the chance to write its
                // score over the one shown.
                s.run_frame(frame_of(0.05f));
            }
            const MatchScore score = s.features.match_score;
            // The score is an 8-bit type, which the test's output would print as a character; as
            // an int a failure shows the number.
            EXPECT_EQ(int{home ? score.home : score.away}, 99);
            EXPECT_LE(int{home ? score.away : score.home}, 97) << "the other side scored";
            // The home score stands left of the dash and the away score right of it, so the text
            // searched for also shows that 99 is on the correct side.
            const std::string banner = home ? " 99 - " : " - 99 ";
            EXPECT_NE(s.features.broadcast_hud.lower_third_text.find(banner), std::string::npos)
                << s.features.broadcast_hud.lower_third_text;
        }
    }
}

// The last argument decides whether a goal counts. The first call celebrates without touching the
// score, the second adds one for the away side.
TEST(EditorGoalCelebration, OnlyCountedGoalsChangeTheScore) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    state.trigger_goal_celebration(true, nullptr, false);
    EXPECT_EQ(state.features.match_score.home, 0);
    state.trigger_goal_celebration(false, nullptr, true);
    EXPECT_EQ(state.features.match_score.away, 1);
}

TEST(EditorGoalCelebration, TheBannerStaysWithItsMatch) {
    const std::filesystem::path scene_file = testing::test_home() / "banner-free.quorscene";
    {
        // The file is saved from a studio that has had no goal, so a banner seen after loading it
        // could only be left over from the match before.
        EditorState blank;
        ASSERT_TRUE(save_project_file(blank, scene_file));
    }
    struct Row {
        const char* change;
        // Returns nothing, as the fatal asserts inside the rows require. Such an assert leaves
        // only the lambda, and the checks after the call still run.
        std::function<void(EditorState&, StudioShell&)> run;
    };
    const Row rows[] = {
        {"new empty scene", [](EditorState& s, StudioShell& sh) { ASSERT_TRUE(create_and_open_new_scene(s, sh, "Empty", true, nullptr)); }},
        {"cloned scene", [](EditorState& s, StudioShell& sh) { ASSERT_TRUE(create_and_open_new_scene(s, sh, "Copy", false, nullptr)); }},
        {"template", [](EditorState& s, StudioShell&) { s.load_template(ProjectTemplate::BlankSandbox); }},
        {"stadium again", [](EditorState& s, StudioShell&) { s.load_template(ProjectTemplate::FootballStadium); }},
        {"scene file", [&](EditorState& s, StudioShell& sh) { ASSERT_TRUE(load_project_file(s, scene_file, &sh)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        EditorState state;
        StudioShell shell;
        state.load_template(ProjectTemplate::FootballStadium);
        // The whole banner state is copied before the first goal; this is what each change of
        // scene must bring back.
        const BroadcastHudState before = state.features.broadcast_hud;
        state.trigger_goal_celebration(true, nullptr, true);
        state.trigger_goal_celebration(false, nullptr, true);  // a second goal keeps what the first one hid
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix. It makes sure a goal banner really is up before the scene changes.
        ASSERT_EQ(state.features.broadcast_hud.lower_third_text.rfind("GOAL!!", 0), 0u);
        row.run(state, shell);
        EXPECT_EQ(state.features.broadcast_hud.show_lower_third, before.show_lower_third);
        EXPECT_EQ(state.features.broadcast_hud.lower_third_text, before.lower_third_text);
        EXPECT_EQ(state.features.celebration_time_left, 0.0f);
    }
    // A caption written over the banner is the user's and stays.
    EditorState state;
    StudioShell shell;
    state.load_template(ProjectTemplate::FootballStadium);
    state.trigger_goal_celebration(true, nullptr, true);
    state.features.broadcast_hud.lower_third_text = "Derby Day";
    state.features.typed_lower_third = "Derby Day";  // as the HUD tab's Banner field keeps what the user typed
    ASSERT_TRUE(create_and_open_new_scene(state, shell, "Empty", true, nullptr));
    EXPECT_TRUE(state.features.broadcast_hud.show_lower_third);
    EXPECT_EQ(state.features.broadcast_hud.lower_third_text, "Derby Day");
}

TEST(EditorHooks, QuestStartsOnceAndInventoryUse) {
    EditorState state;
    // The texts checked below are the English ones.
    state.language = Language::English;
    state.start_template_quest();
    EXPECT_EQ(state.services.log.toast_text.rfind("Quest Started: ", 0), 0u);
    state.start_template_quest();
    EXPECT_EQ(state.services.log.toast_text, "Quest is already in your Quest Log!");

    EXPECT_FALSE(state.use_inventory_item("nitro_cell"));
    EXPECT_EQ(state.services.log.toast_text, "Item not available in inventory!");
    ASSERT_TRUE(state.gameplay.inventory.grant_catalog_item("nitro_cell", 1));
    // The player vehicle at top speed rises to at most 1.35 x its top speed.
    const auto player = state.document.scene.active_player_entity();
    ASSERT_TRUE(player.has_value());
    Entity* e = state.document.scene.get(*player);
    // The speed checks apply only if the player entity is a vehicle; otherwise the test covers the
    // text and the toast alone.
    if (e->vehicle) e->vehicle->current_speed_kmh = e->vehicle->max_speed_kmh;
    ASSERT_TRUE(state.use_inventory_item("nitro_cell"));
    if (e->vehicle) { EXPECT_LE(e->vehicle->current_speed_kmh, 1.35f * e->vehicle->max_speed_kmh + 1e-3f); }
    EXPECT_EQ(state.gameplay.floating_texts.items().back().text, "NITRO CELL!!");
    // The expected name comes from the catalog, so renaming the item there does not break the
    // test.
    const InventoryItem item = InventoryStore::make_catalog_item("nitro_cell", 1);
    EXPECT_EQ(state.services.log.toast_text, "Used: " + item.name_en);
}

TEST(EditorHooks, LoopbackNetTestAndAudit) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    // An empty scene shows the smallest message: full and delta are both 16 B, which saves 0.0%.
    state.document.scene.clear();
    state.run_loopback_net_sync_test();
    EXPECT_EQ(state.services.log.toast_text, "QUORNET1 PASS | Full: 16 B -> Delta: 16 B (0.0% saved, CRC OK)");
    state.viewport.camera.target = DVec3{0.0, 1.0, 0.0};
    state.spawn_quick_light();
    state.spawn_quick_light();
    state.run_loopback_net_sync_test();
    // Two lights bring the full message to 128 B, 56 B more for each. Nothing changes between the
    // two states sent, so the delta stays at 16 B, and 1 - 16 / 128 is 87.5% saved.
    EXPECT_EQ(state.services.log.toast_text, "QUORNET1 PASS | Full: 128 B -> Delta: 16 B (87.5% saved, CRC OK)");
    state.run_scene_health_audit();
    ASSERT_TRUE(state.document.scene_audit.has_value());
    // The score is read from the stored audit, so this fixes the wording and the entity count but
    // not how healthy the scene is rated.
    EXPECT_EQ(state.services.log.toast_text, "Scene Health Audit: " + std::to_string(state.document.scene_audit->health_score) +
                                    "/100 (2 entities, 0 instanced)");
}


TEST(EditorEditBranch, BallTrailOnlyForTheExactName) {
    struct Row {
        ProjectTemplate tpl;
        const char* name;
        bool photo;
        std::size_t points;
    };
    // Each row with 0 points changes one condition: the name, photo mode or the template. The
    // "MatchBall2" row also shows that the stadium by itself leaves no trail point in this frame,
    // so the single point in the first row comes from the ball spawned here.
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, "MatchBall", false, 1},
        {ProjectTemplate::FiveVsFiveCage, "MatchBall", false, 1},
        {ProjectTemplate::FootballStadium, "MatchBall2", false, 0},
        {ProjectTemplate::FootballStadium, "MatchBall", true, 0},
        {ProjectTemplate::BlankSandbox, "MatchBall", false, 0},
    };
    for (const Row& r : rows) {
        EditorState state;
        state.load_template(r.tpl);
        Transform64 at;
        at.position = DVec3{3.0, 0.2, 4.0};
        state.document.scene.spawn(r.name, at);
        state.viewport.photo_mode = r.photo;
        // One frame adds one point at most, which lets the count be checked exactly.
        state.run_frame(frame_of(0.02f));
        ASSERT_EQ(state.gameplay.trail_points.size(), r.points) << r.name << " on template " << int(r.tpl);
        if (r.points == 1) {
            EXPECT_EQ(state.gameplay.trail_points[0].position, at.position);
            EXPECT_FLOAT_EQ(state.gameplay.trail_points[0].width, 4.2f);
            EXPECT_FLOAT_EQ(state.gameplay.trail_points[0].lifetime, 0.65f);
        }
    }
}

TEST(EditorEditBranch, PickupsRespawnButCannotBeCollected) {
    EditorState state;
    state.load_template(ProjectTemplate::BlankSandbox);
    state.viewport.camera.target = DVec3{0.0, 1.0, 0.0};
    const std::uint64_t id = state.spawn_quick_pickup("repair_kit");
    // The pickup is looked up by its id each time, so no pointer into the scene is held while
    // frames run.
    state.document.scene.get(id)->pickup->cooldown_remaining = 1.0f;
    for (int i = 0; i < 10; ++i) state.run_frame(frame_of(0.05f));
    // Ten frames of 0.05 s take 0.5 s off the 1 s cooldown, so it does run down while editing.
    EXPECT_NEAR(state.document.scene.get(id)->pickup->cooldown_remaining, 0.5f, 1e-4f);
    EXPECT_EQ(state.gameplay.inventory.count_of("repair_kit"), 0u);
}

TEST(EditorHooks, HealTextTruncatesTheAmount) {
    struct Row {
        float heal;
        const char* text;
    };
    // 12.9 is the telling row: rounding would show 13, while dropping the fraction shows 12.
    const Row rows[] = {{45.0f, "HEALED +45%"}, {12.9f, "HEALED +12%"}};
    for (const Row& r : rows) {
        EditorState state;
        state.language = Language::English;
        InventoryItem item;
        item.id = "test_medkit";
        item.name_en = "Test Medkit";
        item.heal_amount = r.heal;
        ASSERT_TRUE(state.gameplay.inventory.add_item(item));
        state.gameplay.player_health.hp = 10.0f;
        // No shield at the start means that the 30 read below comes wholly from using the item.
        state.gameplay.player_health.shield = 0.0f;
        ASSERT_TRUE(state.use_inventory_item("test_medkit"));
        EXPECT_EQ(state.gameplay.floating_texts.items().back().text, r.text);
        EXPECT_EQ(state.services.log.toast_text, "Used: Test Medkit");
        // The shield gained is 30 in both rows, so it does not depend on the amount healed.
        EXPECT_FLOAT_EQ(state.gameplay.player_health.shield, 30.0f);
        EXPECT_GT(state.gameplay.player_health.hp, 10.0f);
    }
}

TEST(EditorHooks, QuestEventsCompleteTheQuestOnce) {
    EditorState state;
    state.load_template(ProjectTemplate::FootballStadium);
    state.language = Language::English;
    state.start_template_quest();
    // Set to zero after the quest has started, so the total at the end holds just what completing
    // it pays.
    state.services.missions.score = 0;
    // Places first (they only complete through the player's location), then every other objective.
    ASSERT_TRUE(state.gameplay.quests.check_player_location(DVec3{}, 1e6f).empty());
    int completions = 0;
    // The second round sends the same events to a quest that is already complete, where a repeated
    // reward would show.
    for (int round = 0; round < 2; ++round) {
        for (int kind = 1; kind <= 5; ++kind) {
            state.notify_quest_event(static_cast<QuestObjectiveKind>(kind), 1000);
            if (state.services.log.toast_text.rfind("QUEST COMPLETE: ", 0) == 0) {
                ++completions;
                EXPECT_EQ(state.services.log.toast_text, "QUEST COMPLETE: JOV 2027 Championship Night (+1000)");
                // The toast outlasts the event that raised it, so without this the next kind in
                // the loop would count the same completion again.
                state.services.log.toast_text.clear();
            }
        }
    }
    EXPECT_EQ(completions, 1);
    // Paid once: a second reward would make it 2000, and the trophy count below would be 2.
    EXPECT_EQ(state.services.missions.score, 1000u);
    EXPECT_EQ(state.gameplay.inventory.count_of("golden_trophy"), 1u);
    EXPECT_EQ(state.gameplay.floating_texts.items().back().text, "QUEST COMPLETE!");
}


TEST(EditorAmbience, KindByWeatherAndTemplate) {
    struct Row {
        ProjectTemplate tpl;
        WeatherKind weather;
        bool enabled;
        AmbienceKind kind;
    };
    // Rain wins over the stadium's own sound, the cage sounds like the city despite being a
    // football venue, and switching ambience off wins over both the template and the weather.
    const Row rows[] = {
        {ProjectTemplate::FootballStadium, WeatherKind::ClearDay, true, AmbienceKind::Stadium},
        {ProjectTemplate::FootballStadium, WeatherKind::NeonRain, true, AmbienceKind::Rain},
        {ProjectTemplate::BlankSandbox, WeatherKind::GoldenSunset, true, AmbienceKind::City},
        {ProjectTemplate::FiveVsFiveCage, WeatherKind::ClearDay, true, AmbienceKind::City},
        {ProjectTemplate::FootballStadium, WeatherKind::ClearDay, false, AmbienceKind::Off},
    };
    for (const Row& r : rows) {
        EditorState state;
        state.load_template(r.tpl);
        // Set after loading, because the template brings its own environment and would overwrite
        // it.
        state.document.scene.environment.weather = r.weather;
        state.gameplay.ambience_enabled = r.enabled;
        state.run_frame(frame_of(0.02f));
        EXPECT_EQ(state.services.audio.ambience_kind(), r.kind) << int(r.tpl) << " " << int(r.weather);
        // The gain is read after the frame, so it is the one the level was worked out with. At a
        // gain of 1 the level is 0.16, far below the 0.6 limit applied on the next line.
        const float level = r.enabled ? state.features.audio_cue_director->current_duck_gain() * 0.16f : 0.0f;
        EXPECT_FLOAT_EQ(state.services.audio.ambience_level(), std::min(level, 0.6f));
    }
}

TEST(EditorAmbience, EngineSoundOffOutsidePlay) {
    EditorState state;
    // The engine is set running by hand, so the zero below shows that a frame outside play
    // silences it and not merely that it was silent from the start.
    state.services.audio.set_engine_rpm(0.8f, 1.0f, true);
    state.run_frame(frame_of(0.02f));
    EXPECT_EQ(state.services.audio.engine_rpm(), 0.0f);
    EXPECT_EQ(state.services.audio.music_theme(), MusicTheme::Off);
    // The theme is stored as a plain 8-bit number, hence the cast. It takes effect when the next
    // frame passes it to the audio, not when it is set.
    state.gameplay.music_theme = static_cast<std::uint8_t>(MusicTheme::Stadium);
    state.run_frame(frame_of(0.02f));
    EXPECT_EQ(state.services.audio.music_theme(), MusicTheme::Stadium);
}

}  // namespace
}  // namespace quor::editor
