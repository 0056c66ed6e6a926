// The live-match runtime lab: presets, actions, rule tables, summaries, audit, snapshot and scene preview.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"

namespace quor::jov::lmrt_test {
namespace {

using Director = LiveMatchRuntimeDirector;

// The check inside is non-fatal: an unknown id is reported with its text, and the test goes on
// with the default record, because a refused call changes nothing. Pass only ids the director
// knows, or the caller's later checks fail for an unrelated reason.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

// Takes four bytes, lowest first, so the result does not depend on the byte order of the machine
// running the test. Each byte is widened before the shift; a bare uint8_t would promote to int,
// and 0xFF shifted by 24 would reach the sign bit. There is no range check, so pos + 3 must lie
// inside the buffer.
std::uint32_t u32_at(const std::vector<std::uint8_t>& b, std::size_t pos) {
    return static_cast<std::uint32_t>(b[pos]) | static_cast<std::uint32_t>(b[pos + 1]) << 8 |
           static_cast<std::uint32_t>(b[pos + 2]) << 16 | static_cast<std::uint32_t>(b[pos + 3]) << 24;
}

TEST(LiveMatchRuntimeDirector, PresetsAndActions) {
    Director d;
    // Two fields are moved off their defaults on purpose. Comparing copy with d then shows that a
    // refused id leaves even an edited record alone, and the later comparison with Director{}
    // shows that a known id replaces the whole record, stray values included.
    d.config.goal_ball_speed = 99.0;
    d.config.formation = "x";
    // Ids are matched exactly, so a capital V is enough to miss.
    for (const std::string_view bad : {"V3-derby-broadcast-live", "", "unknown"}) {
        Director copy = d;
        EXPECT_FALSE(copy.apply_preset(bad)) << bad;
        EXPECT_EQ(copy, d) << bad;
    }
    EXPECT_TRUE(d.apply_preset("v3-derby-broadcast-live"));
    EXPECT_EQ(d, Director{});
    d.config.match_step = 10;
    d.reset();
    EXPECT_EQ(d, Director{});
    for (const std::string_view id : Director::available_presets()) EXPECT_EQ(on_preset(id).config.preset_id, id);

    // The step stops at zero instead of going negative. The +50 that follows gives exactly 50,
    // which shows that the rest of the −5000 was not kept as a debt.
    d.advance_manager_step(-5000);
    EXPECT_EQ(d.config.match_step, 0);
    d.advance_manager_step(50);
    EXPECT_EQ(d.config.match_step, 50);

    // One value seeds both counters, because a substitution raises both by one and holds both at
    // five: 4 becomes 5, 5 stays 5. A negative start is not lifted to zero first, so −2 becomes
    // −1.
    const struct {
        std::int32_t before, after;
    } counters[] = {{5, 5}, {4, 5}, {-2, -1}, {1, 2}};
    for (const auto& row : counters) {
        Director s;
        s.config.substitutions_used = row.before;
        s.config.board_queue_length = row.before;
        // At the cap the call still returns true and still writes the two board numbers, so a true
        // result does not mean that a counter moved.
        EXPECT_TRUE(s.trigger_w12_substitution(10, 23));
        EXPECT_EQ(s.config.substitutions_used, row.after) << row.before;
        EXPECT_EQ(s.config.board_queue_length, row.after) << row.before;
        EXPECT_EQ(s.config.board_off_number, 10);
        EXPECT_EQ(s.config.board_on_number, 23);
    }
    // A refusal is all or nothing. The whole record is compared, so neither a counter nor a board
    // number may change when the call returns false.
    Director locked = on_preset("fl-v3-journal-owner-locked");
    const Director before = locked;
    EXPECT_FALSE(locked.trigger_w12_substitution(10, 23));
    EXPECT_EQ(locked, before);
}

TEST(LiveMatchRuntimeRules, TablesAndSeed) {
    // Numbers from 1 to 99 are written as plain digits with no leading zero. Zero, negatives and
    // anything from 100 up give the two dashes.
    for (const auto& [n, text] : std::initializer_list<std::pair<std::int32_t, std::string_view>>{
             {0, "--"}, {1, "1"}, {99, "99"}, {100, "--"}, {-7, "--"}})
        EXPECT_EQ(Director::format_sub_board_number(n), text) << n;
    // In this table a step has a count, a distance in metres, or neither, but not both. The lookup
    // is case-sensitive and gives zero for "Shot" and for the empty id. The tutorial summary
    // differs: there an unknown id falls back to a default step.
    const struct {
        std::string_view id;
        std::int32_t count;
        double distance;
    } steps[] = {{"move", 0, 16.0}, {"sprint", 0, 24.0}, {"dribble", 0, 20.0}, {"shot", 3, 0.0},
                 {"short_pass", 3, 0.0}, {"cross", 2, 0.0}, {"goal", 1, 0.0}, {"one_on_one_goal", 1, 0.0},
                 {"Shot", 0, 0.0}, {"", 0, 0.0}};
    for (const auto& row : steps) {
        EXPECT_EQ(Director::tutorial_action_target(row.id), row.count) << row.id;
        EXPECT_EQ(Director::tutorial_movement_target_m(row.id), row.distance) << row.id;
    }
    EXPECT_EQ(Director::celebration_seed_for(48.0, 1.5), 1);
    EXPECT_EQ(Director::celebration_seed_for(50.2, 1.4), 1);
    EXPECT_EQ(Director::celebration_seed_for(0.0, 0.0), 0);
    // The sign has to go before the remainder is taken: in C++ −7 % 3 is −1, while 7 % 3 is 1. The
    // seed picks the first celebration stage, so it must not be negative.
    EXPECT_EQ(Director::celebration_seed_for(-1.0, 0.0), 1);  // −7.3 → −7 → 7 mod 3
}

TEST(LiveMatchRuntimeSummaries, DefaultPreset) {
    // A director with no preset applied already holds the default preset, so these figures pin
    // that preset as well as the summaries. Any edit to the default record shows up here first.
    const Director d;
    const auto m = d.active_manager_summary();
    EXPECT_EQ(m.mode_label, "active-v3");
    EXPECT_TRUE(m.active_v3);
    EXPECT_TRUE(m.manager_controls_side);
    EXPECT_TRUE(m.evaluation_window_open);
    EXPECT_FALSE(m.half_time_talk_due);
    EXPECT_TRUE(m.fl_journal_permitted);
    EXPECT_DOUBLE_EQ(m.match_progress, 0.6);
    EXPECT_EQ(m.committed_plan_changes, 2);
    const auto c = d.active_camera_summary();
    EXPECT_TRUE(c.kickoff_intro_active);
    EXPECT_DOUBLE_EQ(c.kickoff_eased, 0.875);
    EXPECT_EQ(c.restart_cut_state, "off");
    EXPECT_EQ(c.set_piece_camera_label, "free-kick-behind");
    EXPECT_EQ(c.celebration_seed, 1);
    // −1 stands for no stage, since 0 is a real stage in the rotation. The seed above is worked
    // out even when no stage is showing.
    EXPECT_EQ(c.celebration_stage, -1);
    EXPECT_DOUBLE_EQ(c.inside_goal_behind_line_m, 0.94);
    EXPECT_EQ(c.inside_goal_post_sign, -1);
    EXPECT_EQ(c.inside_goal_shake_amplitude_m, 0.0);
    const auto t = d.active_tactics_summary();
    EXPECT_EQ(t.formation, "4-3-3");
    EXPECT_EQ(t.next_plan_revision, 5);
    EXPECT_EQ(t.substitutions_used, 1);
    EXPECT_TRUE(t.w12_sub_board_active);
    EXPECT_EQ(t.formatted_off_number, "9");
    EXPECT_EQ(t.formatted_on_number, "19");
    // This is the cycle for two queued boards; the queue table further down gives the same 8650 ms
    // for a length of 2.
    EXPECT_EQ(t.total_board_cycle_ms, 8650);
    EXPECT_EQ(t.online_tactics_verdict, "offline");
    const auto u = d.active_tutorial_summary();
    EXPECT_EQ(u.step_id, "beat_defender");
    EXPECT_EQ(u.target_count, 2);
    // Half of a target of 2 means one success so far.
    EXPECT_DOUBLE_EQ(u.step_progress, 0.5);
    EXPECT_TRUE(u.step_qualified_now);
    EXPECT_EQ(u.rearm_window_sec, 0.9);
    EXPECT_EQ(u.completed_steps, 9);
    EXPECT_FALSE(u.tutorial_complete);
}

TEST(LiveMatchRuntimeSummaries, OtherPresets) {
    {
        const Director d = on_preset("inside-goal-shake-celebration");
        EXPECT_EQ(d.active_manager_summary().mode_label, "v2-legacy");
        EXPECT_TRUE(d.active_manager_summary().half_time_talk_due);
        const auto c = d.active_camera_summary();
        EXPECT_EQ(c.set_piece_camera_label, "off");
        EXPECT_EQ(c.celebration_stage, 1);
        // The shake table below gives the same amplitude for 0.18 s, and the staging test turns it
        // into the height of the shake rig. A change to the decay therefore has to be carried
        // through three places.
        EXPECT_NEAR(c.inside_goal_shake_amplitude_m, 0.092416, 1e-12);
        EXPECT_EQ(c.inside_goal_post_sign, -1);
        EXPECT_EQ(d.active_tactics_summary().next_plan_revision, 3);
        const auto u = d.active_tutorial_summary();
        EXPECT_EQ(u.step_id, "one_on_one_goal");
        // Qualifying and progress are separate answers: this step qualifies at the moment while
        // its progress is still 0.
        EXPECT_TRUE(u.step_qualified_now);
        EXPECT_EQ(u.step_progress, 0.0);
    }
    {
        const Director d = on_preset("fl-v3-journal-owner-locked");
        EXPECT_EQ(d.active_camera_summary().restart_cut_state, "tele-hard-cut");
        EXPECT_EQ(d.active_camera_summary().set_piece_camera_label, "far-fk-broadcast");
        const auto t = d.active_tactics_summary();
        // This is the preset in which trigger_w12_substitution refuses to act, and the summary
        // reports the block. The board cycle is still worked out, at 4200 ms for a single board.
        EXPECT_TRUE(t.fl_owner_sub_blocked);
        EXPECT_EQ(t.total_board_cycle_ms, 4200);
        EXPECT_EQ(t.next_plan_revision, 6);
        const auto u = d.active_tutorial_summary();
        EXPECT_TRUE(u.step_qualified_now);
        EXPECT_DOUBLE_EQ(u.step_progress, 0.5);
    }
    {
        const Director d = on_preset("online-pause-tutorial-complete");
        const auto m = d.active_manager_summary();
        EXPECT_EQ(m.mode_label, "online-locked");
        EXPECT_FALSE(m.manager_controls_side);
        EXPECT_FALSE(m.evaluation_window_open);
        EXPECT_EQ(d.active_camera_summary().set_piece_camera_label, "corner-behind");
        const auto t = d.active_tactics_summary();
        // The dashes mean an off number outside 1 to 99. With no active board the cycle is 0 ms,
        // although the on number of this preset is a valid 23, as its audit note shows.
        EXPECT_EQ(t.formatted_off_number, "--");
        EXPECT_FALSE(t.w12_sub_board_active);
        EXPECT_EQ(t.total_board_cycle_ms, 0);
        EXPECT_EQ(t.online_tactics_verdict, "accepted");
        const auto u = d.active_tutorial_summary();
        EXPECT_TRUE(u.is_movement_step);
        // 24 m is the sprint distance from the step table, so this step is measured by distance
        // and not by a count.
        EXPECT_EQ(u.target_distance_m, 24.0);
        EXPECT_EQ(u.step_progress, 1.0);
        EXPECT_TRUE(u.step_qualified_now);
        EXPECT_EQ(u.completed_steps, 16);
        EXPECT_TRUE(u.tutorial_complete);
        EXPECT_EQ(u.rearm_window_sec, 1.4);
    }
}

TEST(LiveMatchRuntimeSummaries, CameraThresholds) {
    // The intro runs from 0 s up to, but not including, 2.4 s. Inside it the ease is 1 − (1 −
    // t/2.4)³: at 1.2 s that is 1 − 0.125 = 0.875. Outside it, negative times included, the value
    // is 1.0, the end of the move, so code that looks only at the eased value does not jump back
    // to the start.
    const struct {
        double kickoff;
        bool active;
        double eased;
    } kickoffs[] = {{2.4, false, 1.0}, {0.0, true, 0.0}, {1.2, true, 0.875}, {-0.1, false, 1.0}};
    for (const auto& row : kickoffs) {
        Director d;
        d.config.kickoff_elapsed_s = row.kickoff;
        EXPECT_EQ(d.active_camera_summary().kickoff_intro_active, row.active) << row.kickoff;
        EXPECT_DOUBLE_EQ(d.active_camera_summary().kickoff_eased, row.eased) << row.kickoff;
    }
    // Each limit belongs to the later state: 0.549 s still holds and 0.55 s releases. With the
    // live broadcast flag the hold lasts longer, up to 1.3 s, and then ends in a hard cut instead
    // of a release.
    const struct {
        bool real;
        double elapsed;
        std::string_view state;
    } cuts[] = {{false, 0.549, "holding"}, {false, 0.55, "releasing"}, {false, 2.1, "off"},
                {true, 1.299, "holding"},  {true, 1.3, "tele-hard-cut"}};
    for (const auto& row : cuts) {
        Director d;
        d.config.restart_cut_active = true;
        d.config.real_broadcast_live = row.real;
        d.config.restart_elapsed_s = row.elapsed;
        EXPECT_EQ(d.active_camera_summary().restart_cut_state, row.state) << row.elapsed;
    }
    // Stages start at 3.5 s and begin with the seed, then step on modulo three: seed 1 gives 1,
    // then 2, then 0. An inactive celebration gives −1 whatever the clock says.
    const struct {
        bool active;
        double elapsed;
        std::int32_t stage;
    } stages[] = {{true, 3.5, 1}, {true, 6.5, 2}, {true, 10.0, 0}, {true, 3.49, -1}, {false, 5.0, -1}};
    for (const auto& row : stages) {
        Director d;  // seed 1
        d.config.goal_celebration_active = row.active;
        d.config.celebration_elapsed_s = row.elapsed;
        EXPECT_EQ(d.active_camera_summary().celebration_stage, row.stage) << row.elapsed;
    }
    // The shake fades as 0.16 · (1 − t/0.75)². At 0.18 s that is 0.16 · 0.76² = 0.16 · 0.5776 =
    // 0.092416. It starts at full strength at exactly 0 s and is gone at 0.75 s; a negative time
    // counts as not started.
    const struct {
        double elapsed, amplitude;
    } shakes[] = {{0.75, 0.0}, {-0.01, 0.0}, {0.0, 0.16}, {0.18, 0.092416}};
    for (const auto& row : shakes) {
        Director d;
        d.config.inside_goal_replay_active = true;
        d.config.net_shake_active = true;
        d.config.net_shake_elapsed_s = row.elapsed;
        EXPECT_NEAR(d.active_camera_summary().inside_goal_shake_amplitude_m, row.amplitude, 1e-12) << row.elapsed;
    }
    // Speeds far outside play still give a camera depth close to the goal line: 0.7 m for a
    // negative speed and 1.55 m for 50. The default preset lies between them at 0.94 m.
    for (const auto& [speed, depth] : std::initializer_list<std::pair<double, double>>{{-3.0, 0.7}, {50.0, 1.55}}) {
        Director d;
        d.config.goal_ball_speed = speed;
        EXPECT_DOUBLE_EQ(d.active_camera_summary().inside_goal_behind_line_m, depth);
    }
}

TEST(LiveMatchRuntimeSummaries, TacticsAndTutorialEdges) {
    // The first board takes 4200 ms and each further one 4450 ms, so two take 8650 ms. The queue
    // counts as five at most: 4200 + 4 · 4450 = 22000, which is what a length of 7 gives. A
    // negative length gives 0.
    for (const auto& [queue, ms] : std::initializer_list<std::pair<std::int32_t, std::int32_t>>{
             {7, 22000}, {1, 4200}, {-1, 0}, {2, 8650}}) {
        Director d;
        d.config.board_queue_length = queue;
        EXPECT_EQ(d.active_tactics_summary().total_board_cycle_ms, ms) << queue;
    }
    // An unknown formation or step id is replaced in the summary only. The summaries can be called
    // on a const director, so the odd text stays in the config.
    Director f;
    f.config.formation = "4-1-4-1";
    f.config.tutorial_step_id = "Shot";
    EXPECT_EQ(f.active_tactics_summary().formation, "4-3-3");
    EXPECT_EQ(f.active_tutorial_summary().step_id, "beat_defender");
    // Progress is capped at 1.0, which is also the answer for a zero or negative length, so no
    // division by zero can surface. The match length stops growing with the units: ten times as
    // many, 50 against 5, lowers progress only from 0.6 to 0.15.
    for (const auto& [units, progress] : std::initializer_list<std::pair<std::int32_t, double>>{
             {0, 1.0}, {-3, 1.0}, {50, 1800.0 / 12000.0}, {5, 0.6}}) {
        Director d;
        d.config.match_length_units = units;
        EXPECT_DOUBLE_EQ(d.active_manager_summary().match_progress, progress) << units;
    }
    // The shown count is held between 0 and 16 and leaves skipped steps out, yet completion adds
    // them: 9 + 7 = 16 is complete while still showing 9, and 9 + 6 = 15 is not.
    const struct {
        std::int32_t completed, skipped, shown;
        bool complete;
    } tut[] = {{16, 0, 16, true}, {9, 7, 9, true}, {20, 0, 16, true}, {9, 6, 9, false}, {-4, 0, 0, false}};
    for (const auto& row : tut) {
        Director d;
        d.config.tutorial_completed_steps = row.completed;
        d.config.tutorial_skipped_steps = row.skipped;
        EXPECT_EQ(d.active_tutorial_summary().completed_steps, row.shown) << row.completed;
        EXPECT_EQ(d.active_tutorial_summary().tutorial_complete, row.complete) << row.completed;
    }
}

TEST(LiveMatchRuntimeAudit, NotesAndDocument) {
    const LiveMatchRuntimeAuditReport r = Director{}.run_audit();
    EXPECT_TRUE(r.all_checks_passed);
    // The order of the notes is part of the contract: manager, camera, tactics, tutorial. A later
    // check picks the tactics note by its index 2.
    EXPECT_EQ(r.notes, (std::vector<std::string>{"Mgr:active-v3 cadence=OPEN", "Cam:free-kick-behind cut=off",
                                                 "Tac:4-3-3 rev=5 sub=9->19", "Tut:beat_defender done=9/16"}));
    const nlohmann::json a = nlohmann::json::parse(Director{}.run_audit_json());
    EXPECT_EQ(a["magic"], "QUORLMRT1");
    EXPECT_EQ(a["presetId"], "v3-derby-broadcast-live");
    EXPECT_EQ(a["totalSourceLinesPorted"], 3780);
    EXPECT_EQ(a["allChecksPassed"], true);
    // The sizes catch a key that is added or dropped without its own check here.
    EXPECT_EQ(a.size(), 9u);
    EXPECT_EQ(a["camera"].size(), 11u);
    EXPECT_EQ(a["manager"].size(), 8u);
    EXPECT_EQ(a["tactics"].size(), 9u);
    EXPECT_EQ(a["tutorial"].size(), 9u);
    for (const std::string_view id : Director::available_presets())
        EXPECT_TRUE(on_preset(id).run_audit().all_checks_passed) << id;
    // The three dashes are the "--" of an absent number followed by the arrow "->".
    EXPECT_EQ(on_preset("online-pause-tutorial-complete").run_audit().notes[2], "Tac:4-4-2 rev=5 sub=--->23");
    // The raw text is searched because the parser treats 1 and 1.0 as equal. Only the text shows
    // that a whole number is still written with its decimal part.
    EXPECT_NE(on_preset("inside-goal-shake-celebration").run_audit_json().find("\"kickoffEased\": 1.0"),
              std::string::npos);
}

TEST(LiveMatchRuntimeSnapshot, LayoutSizesAndRoundTrips) {
    const std::vector<std::uint8_t> def = Director{}.serialize_binary();
    EXPECT_EQ(def.size(), 170u);
    EXPECT_EQ(u32_at(def, 9), 1u);
    // p is the first byte after the preset id: 9 bytes of magic, 4 of version and 4 of text length
    // make 17, and the default id has 23 characters. Fixed offsets from p hold for any id, but p
    // itself moves with its length.
    const std::size_t p = 17 + 23;
    EXPECT_EQ(u32_at(def, p + 20), 0xFFFFFFFFu);  // manager_aux −1
    EXPECT_EQ(u32_at(def, p + 44), 1200u);         // kickoff 1.2 s
    for (const std::string_view id : Director::available_presets()) {
        const Director source = on_preset(id);
        const auto bytes = source.serialize_binary();
        // The target starts from a different preset, so a field that the reader forgets to set
        // keeps a foreign value and breaks the comparison.
        Director target = on_preset("inside-goal-shake-celebration");
        ASSERT_TRUE(target.deserialize_binary(bytes.data(), bytes.size())) << id;
        // Fields that are not stored come back as fixed values, neither those of the source nor
        // those of the target. A new config field that stays out of the stream needs its line
        // here.
        Director expected = source;
        expected.config.restart_elapsed_s = 0.0;  // not stored
        expected.config.far_free_kick = false;
        expected.config.goal_scored = false;
        expected.config.parried_rebound_window = false;
        expected.config.sprint_value = 6.0;
        expected.config.stick_magnitude = 0.92;
        expected.config.defender_distance_m = 3.4;
        expected.config.celebration_seed_a = 48.0;
        expected.config.celebration_seed_b = 1.5;
        expected.config.goal_ball_lateral = 1.2;
        EXPECT_EQ(target, expected) << id;
    }
    // Distances are stored as whole centimetres, with halves rounded away from zero: 0.125 m is
    // 12.5, stored as 13 and read back as 0.13. −13 appears as 0xFFFFFFF3 in two's complement.
    const struct {
        double metres;
        std::uint32_t stored;
        double back;
    } distances[] = {{24.5, 2450, 24.5}, {0.125, 13, 0.13}, {-0.125, 0xFFFFFFF3u, -0.13}};
    for (const auto& row : distances) {
        Director d;
        d.config.movement_distance_m = row.metres;
        const auto bytes = d.serialize_binary();
        // The distance is the last word of the stream, so counting from the end works whatever the
        // text lengths are.
        EXPECT_EQ(u32_at(bytes, bytes.size() - 4), row.stored) << row.metres;
        Director back;
        ASSERT_TRUE(back.deserialize_binary(bytes.data(), bytes.size()));
        EXPECT_DOUBLE_EQ(back.config.movement_distance_m, row.back);
    }
    Director longer;
    // The writer cuts the id to 256 bytes, the longest the reader takes, so an overlong id loses
    // its tail but the snapshot still reads back.
    longer.config.preset_id = std::string(300, 'p');
    const auto cut = longer.serialize_binary();
    EXPECT_EQ(cut.size(), 170u - 23u + 256u);
    Director back;
    ASSERT_TRUE(back.deserialize_binary(cut.data(), cut.size()));
    EXPECT_EQ(back.config.preset_id, std::string(256, 'p'));
}

TEST(LiveMatchRuntimeSnapshot, RefusedStreamsLeaveTheConfig) {
    const auto bytes = on_preset("fl-v3-journal-owner-locked").serialize_binary();
    Director before;
    // goal_scored is not stored, and a successful read clears it. Its survival shows that a
    // refused stream did not touch even the fields outside the format.
    before.config.goal_scored = true;
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        Director d = before;
        EXPECT_FALSE(d.deserialize_binary(bytes.data(), n)) << n;
        EXPECT_EQ(d, before) << n;
    }
    Director d = before;
    auto bad = bytes;
    // Byte 9 is the low byte of the version and byte 8 the last character of the magic; either one
    // being different refuses the stream.
    bad[9] = 2;
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    bad = bytes;
    bad[8] = '2';
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    bad = bytes;
    // The length is little-endian, 1 + 1 · 256 = 257, one more than the longest id the reader
    // takes.
    bad[13] = 1;  // length 257
    bad[14] = 1;
    bad[15] = 0;
    bad[16] = 0;
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    EXPECT_EQ(d, before);
    auto extra = bytes;
    // Bytes after the last field are ignored, so a longer buffer is accepted.
    extra.insert(extra.end(), {7, 7});
    ASSERT_TRUE(d.deserialize_binary(extra.data(), extra.size()));
    EXPECT_FALSE(d.config.goal_scored);
    // Flag words with every bit set read back as every boolean true.
    Director all;
    auto flags = all.serialize_binary();
    const std::size_t p = 17 + 23;
    // q skips 64 bytes of fields and the five characters of the formation text. The third flag
    // word lies behind that text, so its offset moves if the default formation changes length.
    const std::size_t q = p + 64 + 5;
    // Seventeen booleans share three 32-bit words, so setting every bit also sets bits that have
    // no field. The reader has to ignore those rather than refuse the stream.
    for (const std::size_t at : {p + 28, p + 56, q + 24}) std::memset(&flags[at], 0xFF, 4);
    ASSERT_TRUE(all.deserialize_binary(flags.data(), flags.size()));
    const auto& c = all.config;
    for (const bool b : {c.manager_control_forced, c.v3_control_blocked, c.online_career_live, c.football_life_session,
                         c.fl_journal_v3_permitted, c.half_time_talk_done, c.kickoff_intro_enabled,
                         c.restart_cut_active, c.real_broadcast_live, c.goal_celebration_active,
                         c.inside_goal_replay_active, c.net_shake_active, c.w12_sub_board_enabled,
                         c.fl_owner_sub_blocked, c.online_tactics_session, c.tactics_request_expired,
                         c.tactics_player_present})
        EXPECT_TRUE(b);
}

// Returns the first entity with exactly this name, or nullptr. The pointer leads into the scene's
// own list, so look it up again after the scene has been staged anew.
const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(LiveMatchRuntimeStaging, TwelveBoxesFollowTheSummaries) {
    Scene scene;
    const std::uint64_t cased = scene.spawn("a", Transform64{});
    // These two tags differ from the scene tag by the case of one letter and by one extra letter.
    // Both entities must survive, since staging may remove only exact matches.
    scene.get(cased)->tag = "JovLiveMatchRuntime3d";
    const std::uint64_t longer = scene.spawn("b", Transform64{});
    scene.get(longer)->tag = "JovLiveMatchRuntime3DX";
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // Staging again replaces the earlier boxes; without the removal the count below would be 24.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    std::size_t tagged = 0;
    for (const Entity& e : scene.entities) tagged += e.tag == Director::kSceneTag ? 1 : 0;
    EXPECT_EQ(tagged, 12u);
    EXPECT_NE(scene.get(cased), nullptr);
    EXPECT_NE(scene.get(longer), nullptr);
    const Entity* beacon = named(scene, "Lmrt_ManagerV3CadenceBeacon");
    EXPECT_FLOAT_EQ(beacon->transform.scale.y, 2.6f);
    EXPECT_EQ(beacon->material.emissive, (Rgb{0.24f * 2.0f, 0.94f * 2.0f, 0.58f * 2.0f}));
    EXPECT_EQ(named(scene, "Lmrt_HalfTimeTalkTower")->material.roughness, 0.55f);
    // The rig is 1.4 high plus 8 times the shake amplitude. With no shake that leaves 1.4; the
    // goal preset adds 8 · 0.092416 and reaches 2.139328.
    EXPECT_FLOAT_EQ(named(scene, "Lmrt_InsideGoalNetShakeRig")->transform.scale.y, 1.4f);
    // The bar is 0.6 + 1.8 · completed/16: 9 steps give 0.6 + 1.0125 = 1.6125, and all 16 give the
    // 2.4 expected in the online scene.
    EXPECT_FLOAT_EQ(named(scene, "Lmrt_TutorialProgressBar")->transform.scale.y, 1.6125f);
    EXPECT_EQ(named(scene, "Lmrt_TutorialProgressBar")->material.emissive[0], 0.28f * 1.7f);
    EXPECT_FLOAT_EQ(named(scene, "Lmrt_TutorialReboundTimer")->transform.scale.y, 1.3f);

    Scene goal;
    apply_staging_plan(goal, on_preset("inside-goal-shake-celebration").staging_plan());
    EXPECT_NEAR(named(goal, "Lmrt_InsideGoalNetShakeRig")->transform.scale.y, 2.139328, 1e-5);
    // In these scenes roughness marks the state of a box: 0.25 when lit, 0.55 when idle, as on the
    // half-time tower above.
    EXPECT_EQ(named(goal, "Lmrt_InsideGoalNetShakeRig")->material.roughness, 0.25f);
    EXPECT_FLOAT_EQ(named(goal, "Lmrt_GoalCelebrationCrane")->transform.scale.y, 2.8f);
    EXPECT_FLOAT_EQ(named(goal, "Lmrt_ManagerV3CadenceBeacon")->transform.scale.y, 1.4f);
    EXPECT_EQ(named(goal, "Lmrt_ManagerV3CadenceBeacon")->material.roughness, 0.25f);

    Scene online;
    apply_staging_plan(online, on_preset("online-pause-tutorial-complete").staging_plan());
    EXPECT_EQ(named(online, "Lmrt_OnlinePauseGate")->material.roughness, 0.25f);
    EXPECT_FLOAT_EQ(named(online, "Lmrt_TutorialProgressBar")->transform.scale.y, 2.4f);
    EXPECT_EQ(named(online, "Lmrt_TutorialProgressBar")->material.emissive[0], 0.32f * 2.4f);
    EXPECT_FLOAT_EQ(named(online, "Lmrt_TutorialReboundTimer")->transform.scale.y, 2.1f);

}

}  // namespace
}  // namespace quor::jov::lmrt_test
