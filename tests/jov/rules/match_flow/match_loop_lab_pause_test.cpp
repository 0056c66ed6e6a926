// The match-loop lab: presets, scheduler and tick rules, actions, audit, snapshot and scene preview.
#include <cmath>
#include <cstring>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"

namespace quor::jov::mllp_test {
namespace {

using Director = MatchLoopLabPauseDirector;

// Returns a director by value, so a test can edit its copy without affecting another. A wrong id
// is reported but does not stop the test.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

// Joins four little-endian bytes into one word. The caller must make sure that pos + 3 is inside
// the buffer.
std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t pos) {
    return static_cast<std::uint32_t>(b[pos]) | static_cast<std::uint32_t>(b[pos + 1]) << 8 |
           static_cast<std::uint32_t>(b[pos + 2]) << 16 | static_cast<std::uint32_t>(b[pos + 3]) << 24;
}

TEST(MatchLoopLabPausePresets, KnownIdsStartFromTheRecordDefaultUnknownIdsChangeNothing) {
    Director d;
    EXPECT_EQ(d.config.preset_id, "broadcast120-144hz-live");
    EXPECT_EQ(d.config.tick_loop.compositor_delta_ms, 6.94);
    EXPECT_EQ(d.config.lab_runner.active_lab, "tactical-phase");
    // The odd year marks the record as edited. It must survive the refused ids, and it must be
    // gone after the known one: a preset starts from the default record, not from whatever the
    // config holds at that moment.
    d.config.lab_runner.lab_year = 1999;
    for (const std::string_view bad : {"Broadcast120-144hz-live", "", "kit-lab"}) {
        Director copy = d;
        EXPECT_FALSE(copy.apply_preset(bad)) << bad;
        EXPECT_EQ(copy, d) << bad;
    }
    EXPECT_TRUE(d.apply_preset("kit-lab-split-keyboard-replay"));
    EXPECT_EQ(d.config.lab_runner.lab_year, 2027);
    EXPECT_EQ(d.config.tick_loop.tick_count, 100);
    EXPECT_EQ(d.config.pause_menu.replay_card_capacity, 12);
    d.reset();
    EXPECT_EQ(d, Director{});
    const auto& ids = Director::available_presets();
    // The count is fatal on failure, and the loop after it then checks that each listed id can be
    // applied and is stored under its own name.
    ASSERT_EQ(ids.size(), 4u);
    for (const std::string_view id : ids) EXPECT_EQ(on_preset(id).config.preset_id, id);
}

TEST(MatchLoopLabPauseRules, TokenThresholdAndRefill) {
    // The threshold is 1 − 0.002 · fps, so 120 gives 0.76 and 144 gives 0.712. It reaches zero at
    // 500 and stays there. A rate of zero or less also gives 0, although the formula alone would
    // give 1 or more.
    const struct {
        std::int32_t fps;
        double threshold;
    } thresholds[] = {{60, 0.88}, {90, 0.82}, {120, 0.76}, {144, 0.712}, {500, 0.0}, {900, 0.0}, {0, 0.0}, {-5, 0.0}};
    for (const auto& row : thresholds)
        EXPECT_DOUBLE_EQ(Director::presentation_frame_token_threshold(row.fps), row.threshold) << row.fps;

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A refill adds elapsed · fps/1000 and stops at 3 tokens: 8 ms at 125 gives 1, and 33.3 ms at
    // 120 would give 4 but is held at 3. A clock that runs backwards, a gap of 40 ms, a rate of
    // zero or a NaN in the last time or the tokens restarts the bucket at 1. A NaN in the current
    // time gives 0, so no frame is paid for by a broken clock.
    const struct {
        double now, last, tokens;
        std::int32_t fps;
        double result;
    } refills[] = {
        {nan, 0.0, 0.5, 120, 0.0},          {10.0, 0.0, 0.5, 0, 1.0},       {10.0, nan, 0.5, 120, 1.0},
        {10.0, 20.0, 0.5, 120, 1.0},        {10.0, 0.0, nan, 120, 1.0},     {40.0, 0.0, 0.5, 120, 1.0},
        {1000.0 / 30.0, 0.0, 0.0, 120, 3.0}, {10.0, 9.0, 3.0, 120, 3.0},    {8.0, 0.0, 0.0, 125, 1.0},
    };
    for (const auto& row : refills)
        EXPECT_DOUBLE_EQ(Director::refill_presentation_frame_tokens(row.now, row.last, row.tokens, row.fps),
                         row.result)
            << row.now << " " << row.last << " " << row.tokens << " " << row.fps;
}

TEST(MatchLoopLabPauseRules, PhasePreservingDeadline) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double interval = 1000.0 / 60.0;
    // A frame may come up to 2 ms early: with a deadline of 110, 107.99 is refused and 108 is
    // admitted. The next deadline counts from the old one, not from now, so small delays do not
    // add up. At 130 one deadline, 126.67, has already passed, so two intervals are added: 143.33.
    // A last time or deadline that is no use, or a gap of 100 ms, starts a new phase from now.
    const struct {
        double now, last, previous;
        std::int32_t fps;
        bool admitted;
        double out;
    } rows[] = {
        {nan, 0.0, 10.0, 60, false, -1.0},
        {100.0, 90.0, 110.0, 0, true, 100.0},
        {100.0, nan, 110.0, 60, true, 100.0 + interval},
        {100.0, 110.0, 110.0, 60, true, 100.0 + interval},
        {100.0, 90.0, nan, 60, true, 100.0 + interval},
        {200.0, 100.0, 110.0, 60, true, 200.0 + interval},
        {107.99, 100.0, 110.0, 60, false, -1.0},
        {108.0, 100.0, 110.0, 60, true, 110.0 + interval},
        {2016.67, 2000.0, 2016.67, 60, true, 2016.67 + interval},
        {130.0, 100.0, 110.0, 60, true, 110.0 + interval * 2.0},
    };
    for (const auto& row : rows) {
        // −1 marks the output as untouched: a refused frame must leave the caller's deadline
        // alone.
        double out = -1.0;
        EXPECT_EQ(Director::phase_preserving_frame_deadline(row.now, row.last, row.previous, row.fps, out),
                  row.admitted)
            << row.now;
        EXPECT_DOUBLE_EQ(out, row.out) << row.now;
    }
}

TEST(MatchLoopLabPauseRules, ConfidenceGamepadNameAndReplaySeconds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A probed interval above 0 and up to 8.0 ms adds 3, a slower one takes 1 away, and so does
    // not probing. An interval of zero, below zero or NaN says nothing and leaves the value as it
    // was. The result is always held between 0 and 8, which is why 12 comes back as 8 even for an
    // empty interval.
    const struct {
        std::int32_t c;
        bool probing;
        double interval;
        std::int32_t result;
    } confidences[] = {
        {12, true, 6.94, 8}, {12, true, 0.0, 8}, {3, true, 8.0, 6}, {3, true, 8.01, 2}, {3, true, nan, 3},
        {3, false, 6.94, 2}, {0, false, 6.94, 0}, {-4, true, 20.0, 0}, {7, true, -1.0, 7},
    };
    for (const auto& row : confidences)
        EXPECT_EQ(Director::next_high_refresh_raf_confidence(row.c, row.probing, row.interval), row.result)
            << row.c << " " << row.interval;

    // Closed brackets that mention vendor or product, in either case, are dropped, then the outer
    // blanks are trimmed; blanks between two dropped groups remain. If nothing would be left, the
    // full id is kept. Names of up to 28 characters stay whole; a longer one keeps 27 and gains
    // three dots, so 29 characters become 30.
    const struct {
        std::string_view id, name;
    } names[] = {
        {"DualSense Wireless Controller (STANDARD GAMEPAD Vendor: 054c Product: 0ce6)",
         "DualSense Wireless Controll..."},
        {"Xbox Series X Controller (STANDARD GAMEPAD Vendor: 045e Product: 0b12)", "Xbox Series X Controller"},
        {"Pad (Vendor: 1234", "Pad (Vendor: 1234"},
        {"(Vendor: 054c)", "(Vendor: 054c)"},
        {"", ""},
        {"  Pad (vendor: x) (Product: y) (mini)\t", "Pad   (mini)"},
        {"Pad (vendo)", "Pad (vendo)"},
        {"1234567890123456789012345678", "1234567890123456789012345678"},
        {"12345678901234567890123456789", "123456789012345678901234567..."},
    };
    for (const auto& row : names) EXPECT_EQ(Director::short_gamepad_device_name(row.id), row.name) << row.id;
    EXPECT_EQ(Director::short_gamepad_device_name(names[0].id).size(), 30u);

    // A hundred frames make one second, and the result is rounded to tenths with halves going up:
    // 5 frames are 0.05 s and show 0.1, 15 show 0.2, 4 show 0.0. A negative count shows 0.
    const struct {
        std::int32_t frames;
        double seconds;
    } replays[] = {{640, 6.4}, {1200, 12.0}, {5, 0.1}, {0, 0.0}, {-3, 0.0}, {850, 8.5}, {4, 0.0}, {15, 0.2}};
    for (const auto& row : replays) EXPECT_EQ(Director::format_saved_replay_seconds(row.frames), row.seconds);
}

TEST(MatchLoopLabPauseSummaries, DefaultPreset) {
    const Director d;
    const MllpTickSummary tick = d.active_tick_summary();
    EXPECT_TRUE(tick.broadcast_interpolated);
    EXPECT_EQ(tick.effective_elapsed_ms, 6.94);
    EXPECT_EQ(tick.bounded_sim_elapsed_ms, 6.94);
    // One tick stands for 10 ms of simulated time, as the 120 ms case further down shows with 12
    // ticks. A frame of 6.94 ms still counts as one tick and not as none.
    EXPECT_EQ(tick.estimated_physics_ticks, 1);
    EXPECT_EQ(tick.execution_branch, "live-sim");
    EXPECT_TRUE(tick.status_dispatch_throttled);
    EXPECT_DOUBLE_EQ(tick.status_dispatch_interval_ms, 100.0 / 3.0);
    EXPECT_TRUE(tick.dispatch_tick);
    const MllpSchedulerSummary s = d.active_scheduler_summary();
    EXPECT_TRUE(s.broadcast120_target);
    EXPECT_DOUBLE_EQ(s.token_threshold, 0.76);
    // At 120 frames per second, 6.94 ms add 0.8328 tokens. The total of 1.0828 is above the
    // threshold of 0.76, so the frame is admitted.
    EXPECT_NEAR(s.refilled_tokens, 1.0828, 1e-4);
    EXPECT_TRUE(s.frame_admitted);
    // The deadline is the clock of 1006.94 ms plus one interval of 1000/120 = 8.3333 ms.
    EXPECT_NEAR(s.next_deadline_ms, 1015.2733, 1e-4);
    EXPECT_EQ(s.next_confidence, 6);
    EXPECT_TRUE(s.probe_fresh);
    EXPECT_EQ(s.watchdog_ms, 48);
    EXPECT_EQ(s.verdict, "render");
    const LabRunnerSummary lab = d.active_lab_summary();
    EXPECT_EQ(lab.active_lab, "tactical-phase");
    EXPECT_EQ(lab.fixture_id, "match:1:2");
    EXPECT_TRUE(lab.measured_left_team);
    EXPECT_EQ(lab.measured_slot_index, 7);
    EXPECT_TRUE(lab.settlement_within_budget);
    EXPECT_EQ(lab.pitch_pattern, "stripes");
    const PauseMenuSummary p = d.active_pause_summary();
    EXPECT_FALSE(p.open);
    EXPECT_EQ(p.short_gamepad_name, "DualSense Wireless Controll...");
    // With a healthy pad the status line is just the short name; the other presets add a dash and
    // a message after it.
    EXPECT_EQ(p.gamepad_status_line, p.short_gamepad_name);
    EXPECT_EQ(p.saved_replay_seconds, 6.4);
    EXPECT_EQ(p.replay_card_free, 8);
}

TEST(MatchLoopLabPauseSummaries, OtherPresets) {
    {
        const Director d = on_preset("fl-authority-lockstep-pause");
        const auto tick = d.active_tick_summary();
        EXPECT_EQ(tick.execution_branch, "online-lockstep");
        EXPECT_EQ(tick.estimated_physics_ticks, 4);
        EXPECT_FALSE(tick.status_dispatch_throttled);
        const auto s = d.active_scheduler_summary();
        EXPECT_FALSE(s.broadcast120_target);
        EXPECT_TRUE(s.frame_admitted);
        // This preset runs at 60 frames per second, so the deadline is 2016.67 + 16.6667. The
        // deadline table above has a row with the same clock.
        EXPECT_NEAR(s.next_deadline_ms, 2033.3367, 1e-4);
        EXPECT_EQ(s.next_confidence, 3);
        const auto p = d.active_pause_summary();
        // The escapes spell the three UTF-8 bytes of a long dash, so the check does not depend on
        // the encoding of the source. The blank after \x94 is needed: a hex escape runs on through
        // hex digits, and the word that follows starts with b.
        EXPECT_TRUE(p.gamepad_status_line.ends_with(" \xE2\x80\x94 baglanti koptu"));
        EXPECT_EQ(p.saved_replay_seconds, 8.5);
        EXPECT_EQ(p.replay_card_free, 2);
    }
    {
        const Director d = on_preset("native-role-profile-ab-lab");
        const auto tick = d.active_tick_summary();
        EXPECT_DOUBLE_EQ(tick.effective_elapsed_ms, 21.1);
        // The bounded time is the effective time after scaling: 21.1 · 1.5 = 31.65. It stays under
        // the 50 ms limit for variable steps, so nothing is cut here.
        EXPECT_DOUBLE_EQ(tick.bounded_sim_elapsed_ms, 31.65);
        EXPECT_EQ(tick.execution_branch, "paused-present");
        const auto s = d.active_scheduler_summary();
        EXPECT_EQ(s.verdict, "cap-skip");
        EXPECT_EQ(s.watchdog_ms, 16);
        EXPECT_EQ(s.next_confidence, 1);
        EXPECT_FALSE(d.active_lab_summary().measured_left_team);
        EXPECT_TRUE(d.active_pause_summary().gamepad_status_line.ends_with(" \xE2\x80\x94 yanit vermiyor"));
    }
    {
        const Director d = on_preset("kit-lab-split-keyboard-replay");
        const auto tick = d.active_tick_summary();
        // The step is a fixed 10 ms here, so the length of the displayed frame does not drive the
        // simulation.
        EXPECT_EQ(tick.effective_fixed_frame_ms, 10.0);
        EXPECT_EQ(tick.execution_branch, "instant-replay");
        EXPECT_EQ(d.active_scheduler_summary().next_confidence, 8);
        const auto p = d.active_pause_summary();
        EXPECT_EQ(p.split_side, "right");
        EXPECT_EQ(p.split_action, "shoot");
        EXPECT_TRUE(p.split_binding_active);
        EXPECT_EQ(p.short_gamepad_name, "Xbox Series X Controller");
        EXPECT_EQ(p.saved_replay_seconds, 12.0);
        EXPECT_EQ(p.replay_card_free, 0);
        EXPECT_EQ(d.active_lab_summary().pitch_pattern, "plain");
    }
    // The fixed step is not capped at 50 ms; the variable step is.
    Director fixed;
    // 40 ms at a time scale of 3 gives 120 ms, or 12 ticks, with no limit applied.
    fixed.config.tick_loop.fixed_frame_ms = 40.0;
    fixed.config.tick_loop.time_scale = 3.0;
    EXPECT_EQ(fixed.active_tick_summary().bounded_sim_elapsed_ms, 120.0);
    EXPECT_EQ(fixed.active_tick_summary().estimated_physics_ticks, 12);
    // A fixed step of 0 switches to the variable step. The product is again 40 · 3 = 120 ms, but
    // now it is held at 50, so one slow frame cannot demand a long run of ticks.
    fixed.config.tick_loop.fixed_frame_ms = 0.0;
    fixed.config.tick_loop.compositor_delta_ms = 40.0;
    EXPECT_EQ(fixed.active_tick_summary().bounded_sim_elapsed_ms, 50.0);
    fixed.config.tick_loop.scheduler_running = false;
    const auto stopped = fixed.active_scheduler_summary();
    EXPECT_EQ(stopped.verdict, "stopped");
    EXPECT_FALSE(stopped.frame_admitted);
    // A stopped scheduler hands back the stored deadline instead of a new one, so looking at the
    // summary does not shift the phase. The token threshold depends on the frame rate alone and is
    // still reported.
    EXPECT_EQ(stopped.next_deadline_ms, fixed.config.tick_loop.next_deadline_ms);
    EXPECT_DOUBLE_EQ(stopped.token_threshold, 0.76);
}

TEST(MatchLoopLabPauseSummaries, SplitBindingsAndReplayCards) {
    // A binding is active only if the text starts with lower-case "split:" and has a second colon
    // after the side. What follows that colon is the action, and it may be empty, as in
    // "split:left:". Side and action stay empty for an inactive binding.
    const struct {
        std::string_view binding;
        bool active;
        std::string_view side, action;
    } bindings[] = {
        {"split:left:", true, "left", ""},   {"split:right:shoot", true, "right", "shoot"},
        {"split:right", false, "", ""},      {"split:", false, "", ""},
        {"Split:left:pass", false, "", ""},  {"", false, "", ""},
    };
    for (const auto& row : bindings) {
        Director d;
        d.config.pause_menu.split_binding = std::string(row.binding);
        const auto p = d.active_pause_summary();
        EXPECT_EQ(p.split_binding_active, row.active) << row.binding;
        EXPECT_EQ(p.split_side, row.side) << row.binding;
        EXPECT_EQ(p.split_action, row.action) << row.binding;
        EXPECT_EQ(p.split_section_open, row.active) << row.binding;
    }
    Director capture;
    // Opening the section needs only the prefix, while an active binding needs the side as well.
    // That is why "split:" opens the section and the binding is still reported as inactive.
    capture.toggle_pause_split_binding("split:");
    EXPECT_TRUE(capture.config.pause_menu.pause_menu_open);
    EXPECT_TRUE(capture.config.pause_menu.split_section_open);
    EXPECT_FALSE(capture.active_pause_summary().split_binding_active);
    EXPECT_TRUE(capture.active_pause_summary().split_section_open);
    // Despite its name the call does not close anything here: another binding replaces the text
    // and the section stays open.
    capture.toggle_pause_split_binding("pad:a");
    EXPECT_TRUE(capture.config.pause_menu.split_section_open);
    EXPECT_EQ(capture.config.pause_menu.split_binding, "pad:a");

    // The capacity counts as at least 1 and the used count as at least 0, and the difference does
    // not go below 0. So capacity −5 with nothing used leaves 1 free card, −3 used of 12 leaves
    // 12, and 20 used of 12 leaves 0.
    const struct {
        std::int32_t used, capacity, free;
    } cards[] = {{4, 12, 8}, {20, 12, 0}, {-3, 12, 12}, {0, 0, 1}, {1, -5, 0}, {0, -5, 1}};
    for (const auto& row : cards) {
        Director d;
        d.config.pause_menu.replay_card_used = row.used;
        d.config.pause_menu.replay_card_capacity = row.capacity;
        EXPECT_EQ(d.active_pause_summary().replay_card_free, row.free) << row.used << " " << row.capacity;
    }
}

TEST(MatchLoopLabPauseActions, CompositorFrameSteps) {
    Director d;
    d.step_compositor_frame(6.94);
    // t is a reference into d, so the checks after the second step see the new values without
    // fetching them again.
    const TickLoopConfig& t = d.config.tick_loop;
    EXPECT_DOUBLE_EQ(t.compositor_now_ms, 1013.88);
    EXPECT_DOUBLE_EQ(t.last_present_ms, 1006.94);
    // An admitted frame costs one token: 1.0828 − 1 = 0.0828. The second step adds 16.67 · 0.12 =
    // 2.0004 and pays again, which leaves 1.0832.
    EXPECT_NEAR(t.presentation_tokens, 0.0828, 1e-4);
    // In both steps the deadline is the new clock plus 8.3333 ms: 1013.88 gives 1022.2133 and
    // 1030.55 gives 1038.8833. The old deadline plays no part in these two results.
    EXPECT_NEAR(t.next_deadline_ms, 1022.2133, 1e-4);
    EXPECT_EQ(t.high_refresh_confidence, 6);
    EXPECT_EQ(t.tick_count, 101);
    d.step_compositor_frame(16.67);
    EXPECT_NEAR(t.presentation_tokens, 1.0832, 1e-4);
    // The slow frame takes back only 1 of the confidence, while a fast one adds 3.
    EXPECT_EQ(t.high_refresh_confidence, 5);
    EXPECT_EQ(t.tick_count, 102);
    EXPECT_NEAR(t.next_deadline_ms, 1038.8833, 1e-4);
    // The probe keeps the shortest frame seen, so the slower second frame does not raise it; the
    // compositor delta simply follows the latest frame.
    EXPECT_EQ(t.raf_probe_ms, 6.94);
    EXPECT_EQ(t.compositor_delta_ms, 16.67);

    // A frame time that is not a number counts as the shortest frame: the clock stays a number and the
    // snapshot written afterwards reads back.
    const struct {
        // Frame times are held between 1 and 100 ms before they reach the clock, which only ever
        // adds them up: a single NaN let through would stay in it for good.
        double frame, counted;
    } clamps[] = {{0.2, 1.0},
                  {250.0, 100.0},
                  {-4.0, 1.0},
                  {std::numeric_limits<double>::quiet_NaN(), 1.0},
                  {std::numeric_limits<double>::infinity(), 100.0},
                  {-std::numeric_limits<double>::infinity(), 1.0}};
    for (const auto& row : clamps) {
        Director c;
        const double before = c.config.tick_loop.compositor_now_ms;
        const double probe = c.config.tick_loop.raf_probe_ms;
        c.step_compositor_frame(row.frame);
        // The ordinary second step shows that the clock still counts properly after the odd one.
        c.step_compositor_frame(16.0);
        EXPECT_DOUBLE_EQ(c.config.tick_loop.compositor_now_ms - before, row.counted + 16.0) << row.frame;
        EXPECT_EQ(c.config.tick_loop.raf_probe_ms, std::min({probe, row.counted, 16.0})) << row.frame;
        const auto bytes = c.serialize_binary();
        Director back;
        // The reader refuses a NaN, so a successful read also proves that none got into the stored
        // floats.
        ASSERT_TRUE(back.deserialize_binary(bytes.data(), bytes.size())) << row.frame;
        EXPECT_EQ(back.config, c.config) << row.frame;
    }
}

TEST(MatchLoopLabPauseAudit, DefaultDocumentAndFailedChecks) {
    const nlohmann::json a = nlohmann::json::parse(Director{}.run_audit_json());
    EXPECT_EQ(a["magic"], "QUORMLLP1");
    EXPECT_EQ(a["presetId"], "broadcast120-144hz-live");
    EXPECT_EQ(a["allChecksPassed"], true);
    // A passing audit still carries one note, so an empty list is not the sign of success; look at
    // the flag instead.
    EXPECT_EQ(a["notes"], nlohmann::json::array({"all_4699L_match_loop_lab_pause_invariants_verified"}));
    EXPECT_EQ(a["scheduler"]["verdict"], "render");
    EXPECT_EQ(a["scheduler"]["nextConfidence"], 6);
    EXPECT_EQ(a["scheduler"]["watchdogMs"], 48);
    EXPECT_EQ(a["tick"]["estimatedPhysicsTicks"], 1);
    EXPECT_EQ(a["tick"]["executionBranch"], "live-sim");
    EXPECT_EQ(a["lab"]["fixtureId"], "match:1:2");
    EXPECT_EQ(a["lab"]["pitchPattern"], "stripes");
    EXPECT_EQ(a["lab"]["measuredSlotIndex"], 7);
    EXPECT_EQ(a["pause"]["savedReplaySeconds"], 6.4);
    EXPECT_EQ(a["pause"]["replayCardFree"], 8);
    EXPECT_EQ(a["subTab"], 64);
    EXPECT_EQ(a["wave"], 109);
    EXPECT_EQ(a["totalSourceLinesPorted"], 4699);
    EXPECT_EQ(a.size(), 11u);
    EXPECT_EQ(a["tick"].size(), 7u);
    EXPECT_EQ(a["scheduler"].size(), 9u);
    EXPECT_EQ(a["lab"].size(), 6u);
    EXPECT_EQ(a["pause"].size(), 7u);
    EXPECT_EQ(nlohmann::json::parse(on_preset("kit-lab-split-keyboard-replay").run_audit_json())["tick"]
                                   ["executionBranch"],
              "instant-replay");

    // Attempts are valid from 1 to 150: 0 and 151 share one note, and 150 passes, so that row
    // reports only the empty pad name. The checks do not stop at the first failure, and the notes
    // keep a fixed order, attempts before pad.
    const struct {
        std::int32_t attempts;
        std::string_view device;
        std::vector<std::string> notes;
    } rows[] = {
        {0, "Pad", {"lab_attempt_overflow"}},
        {151, "Pad", {"lab_attempt_overflow"}},
        {150, "", {"empty_gamepad_name"}},
        {0, "", {"lab_attempt_overflow", "empty_gamepad_name"}},
    };
    for (const auto& row : rows) {
        Director d;
        d.config.lab_runner.lab_attempts = row.attempts;
        d.config.pause_menu.gamepad_device_id = std::string(row.device);
        const MatchLoopLabPauseAuditReport r = d.run_audit();
        EXPECT_FALSE(r.all_checks_passed);
        EXPECT_EQ(r.notes, row.notes) << row.attempts;
    }
    Director high;
    // A confidence above the working maximum of 8 is not an audit failure.
    high.config.tick_loop.high_refresh_confidence = 20;
    EXPECT_TRUE(high.run_audit().all_checks_passed);
}

TEST(MatchLoopLabPauseSnapshot, SizesFlagsAndRoundTrips) {
    const std::vector<std::uint8_t> bytes = Director{}.serialize_binary();
    EXPECT_EQ(bytes.size(), 343u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), "QUORMLLP1");
    // magic, three texts ("broadcast120-144hz-live", "broadcast2027", "broadcast120") and four f64.
    const std::size_t flags_at = 9 + 4 + 23 + 4 + 13 + 4 + 12 + 32;
    // 0x2C0 is 0x200 + 0x80 + 0x40, so bits 9, 7 and 6 are set in the default record. Moving a
    // flag to another bit would change what older snapshots mean.
    EXPECT_EQ(u32_at(bytes, flags_at), 0x2C0u);

    Director empty;
    MatchLoopLabPauseConfig& c = empty.config;
    // With its eleven texts empty, the stream shrinks to its fixed part: magic, text lengths and
    // numbers, 177 bytes. The default texts account for the other 166 of the 343. A new field in
    // the format changes both figures.
    for (std::string* text : {&c.preset_id, &c.tick_loop.render_style, &c.tick_loop.graphics_profile,
                              &c.lab_runner.active_lab, &c.lab_runner.set_piece_kind, &c.lab_runner.gk_press_mode,
                              &c.pause_menu.pause_context, &c.pause_menu.keyboard_mode, &c.pause_menu.split_binding,
                              &c.pause_menu.gamepad_device_id, &c.pause_menu.gamepad_status})
        text->clear();
    EXPECT_EQ(empty.serialize_binary().size(), 177u);

    for (const std::string_view id : Director::available_presets()) {
        const Director source = on_preset(id);
        const std::vector<std::uint8_t> snap = source.serialize_binary();
        Director target;
        // The target is edited first, one text and one number, so the comparison shows that the
        // read really overwrites and does not just agree with the defaults.
        target.config.preset_id = "something else";
        target.config.lab_runner.lab_year = 1;
        ASSERT_TRUE(target.deserialize_binary(snap.data(), snap.size())) << id;
        EXPECT_EQ(target, source) << id;
        std::vector<std::uint8_t> longer = snap;
        // Trailing bytes are accepted and ignored.
        longer.insert(longer.end(), {1, 2, 3});
        Director extra;
        ASSERT_TRUE(extra.deserialize_binary(longer.data(), longer.size())) << id;
        EXPECT_EQ(extra, source) << id;
    }
    Director kit;
    const auto kit_bytes = on_preset("kit-lab-split-keyboard-replay").serialize_binary();
    ASSERT_TRUE(kit.deserialize_binary(kit_bytes.data(), kit_bytes.size()));
    // Only the config is stored. The split action and the branch are worked out again from what
    // was read.
    EXPECT_EQ(kit.active_pause_summary().split_action, "shoot");
    EXPECT_EQ(kit.active_tick_summary().execution_branch, "instant-replay");
}

TEST(MatchLoopLabPauseSnapshot, EveryTruncatedPrefixAndBadStreamIsRefusedLeavingTheConfig) {
    const std::vector<std::uint8_t> snap = on_preset("fl-authority-lockstep-pause").serialize_binary();
    const Director before = on_preset("native-role-profile-ab-lab");
    // Each prefix gets a fresh copy, so a partial read at one length cannot hide behind the next.
    // The reader must change the config only once the whole stream has been taken.
    for (std::size_t n = 0; n < snap.size(); ++n) {
        Director d = before;
        EXPECT_FALSE(d.deserialize_binary(snap.data(), n)) << n;
        EXPECT_EQ(d, before) << n;
    }
    Director d = before;
    // A null pointer is refused even when the stated size would be large enough.
    EXPECT_FALSE(d.deserialize_binary(nullptr, 400));
    std::vector<std::uint8_t> bad = snap;
    bad[8] = '2';
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    // NaN in the first float (compositor_delta_ms, after the magic and three texts).
    bad = snap;
    // The offset skips the magic, the id with its length, and two more texts of 13 and 4
    // characters with theirs. It is tied to this preset; another one needs other lengths.
    const std::size_t first_f64 = 9 + 4 + std::strlen("fl-authority-lockstep-pause") + 4 + 13 + 4 + 4;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(&bad[first_f64], &nan, 8);
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    // One director went through the null, magic and NaN refusals, so this single comparison covers
    // the three of them.
    EXPECT_EQ(d, before);

    // Bits above 13 are ignored; a text of 512 bytes is taken, 513 refused.
    Director big;
    big.config.pause_menu.split_binding = std::string(512, 'x');
    std::vector<std::uint8_t> ok = big.serialize_binary();
    Director read;
    ASSERT_TRUE(read.deserialize_binary(ok.data(), ok.size()));
    EXPECT_EQ(read.config.pause_menu.split_binding.size(), 512u);
    // The writer does not shorten this text, so a binding of 513 bytes is written but cannot be
    // read back. The limit has to be kept before saving. The director still holds the 512 bytes
    // from the good read.
    big.config.pause_menu.split_binding.push_back('y');
    std::vector<std::uint8_t> over = big.serialize_binary();
    EXPECT_FALSE(read.deserialize_binary(over.data(), over.size()));
    EXPECT_EQ(read.config.pause_menu.split_binding.size(), 512u);
    std::vector<std::uint8_t> high_bits = Director{}.serialize_binary();
    const std::size_t flags_at = 9 + 4 + 23 + 4 + 13 + 4 + 12 + 32;
    // This fills the top byte of the flag word, bits 24 to 31. The result equals the default
    // record, so bits without a field neither refuse the stream nor leave a trace.
    high_bits[flags_at + 3] = 0xFF;
    ASSERT_TRUE(read.deserialize_binary(high_bits.data(), high_bits.size()));
    EXPECT_EQ(read, Director{});
}

// Gives the first entity whose name matches exactly, or nullptr if there is none.
const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

// Counts exact tag matches, so a tag that merely starts the same way is left out.
std::size_t tagged_count(const Scene& scene) {
    std::size_t n = 0;
    for (const Entity& e : scene.entities) n += e.tag == Director::kSceneTag ? 1 : 0;
    return n;
}

TEST(MatchLoopLabPauseStaging, TwelveBoxesReplacedOnRestaging) {
    // Three entities are placed by hand: one without the scene tag, one whose tag is a letter
    // short, and one with the exact tag. Only the last goes when the plan is applied, because the
    // tag alone decides what belongs to the preview, not who spawned it.
    Scene scene;
    const std::uint64_t mine = scene.spawn("Mine", Transform64{});
    const std::uint64_t near_tag = scene.spawn("Near", Transform64{});
    scene.get(near_tag)->tag = "JovMatchLoopLabPause3";
    const std::uint64_t by_hand = scene.spawn("Hand", Transform64{});
    scene.get(by_hand)->tag = std::string(Director::kSceneTag);
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(tagged_count(scene), 12u);
    // Lookups go by id because staging removes and adds entities, so pointers taken earlier are
    // not relied on.
    EXPECT_NE(scene.get(mine), nullptr);
    EXPECT_NE(scene.get(near_tag), nullptr);
    EXPECT_EQ(scene.get(by_hand), nullptr);

    const Entity* pillar = named(scene, "MllpPhysicsTickPillar");
    ASSERT_NE(pillar, nullptr);
    // The centre sits at half the height, 0.75 for 1.5, which puts the foot of the pillar on the
    // ground. The replay preset keeps the rule with 0.4 for 0.8, so height and position must be
    // changed together.
    EXPECT_DOUBLE_EQ(pillar->transform.position.y, 0.75);
    EXPECT_FLOAT_EQ(pillar->transform.scale.y, 1.5f);
    EXPECT_EQ(pillar->material.emissive, (Rgb{0.21f, 1.26f, 0.91f}));
    const Entity* column = named(scene, "MllpTokenBucketColumn");
    // The column rises with the refilled tokens of the summary, not with the stored ones: 0.5 +
    // 0.6 · 1.0828 is about 1.1497.
    EXPECT_NEAR(column->transform.position.y, 0.5 + 0.6 * 1.0828, 1e-4);
    EXPECT_EQ(column->material.base_color, (Rgba{0.18f, 0.95f, 0.45f, 1.0f}));
    EXPECT_DOUBLE_EQ(named(scene, "MllpRefreshConfidenceOrb")->transform.position.y, 2.3);
    EXPECT_EQ(named(scene, "MllpLabStageDeck")->material.base_color, (Rgba{0.12f, 0.42f, 0.2f, 1.0f}));
    EXPECT_EQ(named(scene, "MllpRoleSlot7Beacon")->material.base_color, (Rgba{0.98f, 0.8f, 0.15f, 1.0f}));
    EXPECT_EQ(named(scene, "MllpPauseOverlayFrame")->material.roughness, 0.55f);
    EXPECT_EQ(named(scene, "MllpMutationLockShield")->material.base_color, (Rgba{0.22f, 0.88f, 0.52f, 1.0f}));
    // The rack grows with the cards in use. It is 0.92 here with 8 places free and 1.56 in the kit
    // scene with none free; the difference of 0.64 is 0.08 for each place.
    EXPECT_FLOAT_EQ(named(scene, "MllpReplayCardRack")->transform.scale.y, 0.92f);

    Scene kit;
    apply_staging_plan(kit, on_preset("kit-lab-split-keyboard-replay").staging_plan());
    EXPECT_DOUBLE_EQ(named(kit, "MllpPhysicsTickPillar")->transform.position.y, 0.4);
    EXPECT_FLOAT_EQ(named(kit, "MllpPhysicsTickPillar")->transform.scale.y, 0.8f);
    EXPECT_EQ(named(kit, "MllpLabStageDeck")->material.base_color, (Rgba{0.16f, 0.52f, 0.28f, 1.0f}));
    EXPECT_EQ(named(kit, "MllpPauseOverlayFrame")->material.base_color, (Rgba{0.28f, 0.62f, 0.98f, 1.0f}));
    EXPECT_FLOAT_EQ(named(kit, "MllpReplayCardRack")->transform.scale.y, 1.56f);
}

}  // namespace
}  // namespace quor::jov::mllp_test
