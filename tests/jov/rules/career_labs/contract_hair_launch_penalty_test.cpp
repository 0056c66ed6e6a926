// The contract, hair, launch and penalty lab: rules, actions, preset summaries, the "CHLP1" snapshot and the
// preview.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_director.h"
#include "tests/jov/rules/career_labs/career_labs_test_support.h"

namespace quor::jov {
namespace {


// Inputs sit on both sides of each threshold, so a change from "at least" to "more than" in a
// static rule fails here instead of surfacing as a slightly different preset summary.
TEST(ContractHairLaunchPenaltyRules, ContractAndHairRules) {
    // Money goes to the nearest ten with halves going up: 11825 becomes 11830, while 4.9 drops to
    // 0. Negative, NaN and infinite input all give 0. A finite value too big for an int saturates
    // at 2147483640, the largest multiple of ten that a 32-bit int can hold, so the result stays a
    // multiple of ten even at the limit.
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::round_money_10(11825.0), 11830);
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::round_money_10(4.9), 0);
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::round_money_10(-50.0), 0);
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::round_money_10(std::nan("")), 0);
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::round_money_10(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::round_money_10(1e300), 2147483640);
    const struct {
        int age, years;
    } ages[] = {{22, 4}, {23, 3}, {29, 3}, {30, 2}, {33, 2}, {34, 1}, {-4, 4}};
    for (const auto& a : ages) EXPECT_EQ(ContractHairLaunchPenaltyDirector::preferred_duration_for_age(a.age), a.years) << a.age;
    const struct {
        int overall;
        // Each role starts at its lower bound: 85 is already "star", 76 "important" and 67
        // "rotation", with 66 falling through to "prospect".
        std::string_view role;
    } roles[] = {{85, "star"}, {84, "important"}, {76, "important"}, {75, "rotation"}, {67, "rotation"},
                 {66, "prospect"}};
    for (const auto& r : roles) EXPECT_EQ(ContractHairLaunchPenaltyDirector::expected_role_for_overall(r.overall), r.role) << r.overall;
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::role_minutes_percent("Star"), 24);
    // The brush is clamped before scaling. 3 and 6 give the same 0.0108 m, which is 0.0018 m per
    // pixel from a floor of 6. At that scale the 0.0864 m for 100 corresponds to 48 pixels, so the
    // upper end is clamped as well.
    EXPECT_DOUBLE_EQ(ContractHairLaunchPenaltyDirector::hair_brush_to_meters(3), 0.0108);
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::hair_brush_to_meters(3), ContractHairLaunchPenaltyDirector::hair_brush_to_meters(6));
    EXPECT_DOUBLE_EQ(ContractHairLaunchPenaltyDirector::hair_brush_to_meters(100), 0.0864);
    // A stroke continues for jumps from zero up to, but not including, 122.88. Negative zero has
    // to pass because it compares equal to zero, while NaN must break the stroke instead of
    // joining two unrelated points.
    EXPECT_TRUE(ContractHairLaunchPenaltyDirector::hair_uv_stroke_continuous(0.0));
    EXPECT_TRUE(ContractHairLaunchPenaltyDirector::hair_uv_stroke_continuous(-0.0));
    EXPECT_TRUE(ContractHairLaunchPenaltyDirector::hair_uv_stroke_continuous(122.87));
    EXPECT_FALSE(ContractHairLaunchPenaltyDirector::hair_uv_stroke_continuous(122.88));
    EXPECT_FALSE(ContractHairLaunchPenaltyDirector::hair_uv_stroke_continuous(-1.0));
    EXPECT_FALSE(ContractHairLaunchPenaltyDirector::hair_uv_stroke_continuous(std::nan("")));
    // The bound is strict: a hit at exactly 1.5 is refused and 1.51 is accepted.
    EXPECT_FALSE(ContractHairLaunchPenaltyDirector::hair_head_hit_valid(1.5));
    EXPECT_TRUE(ContractHairLaunchPenaltyDirector::hair_head_hit_valid(1.51));
    // Pitch is limited to -0.5 through 1.3. NaN would slip through a plain min/max clamp or come
    // out at one of its ends, so it has its own result, 0.04.
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::hair_clamp_cam_pitch(1.8), 1.3);
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::hair_clamp_cam_pitch(-0.8), -0.5);
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::hair_clamp_cam_pitch(std::nan("")), 0.04);
    EXPECT_TRUE(ContractHairLaunchPenaltyDirector::hair_tool_is_shape("cylinder"));
    EXPECT_FALSE(ContractHairLaunchPenaltyDirector::hair_tool_is_shape("Box"));
}

TEST(ContractHairLaunchPenaltyRules, LaunchAndPenaltyRules) {
    const struct {
        std::string_view route;
        bool match;
    } routes[] = {{"#game", true},     {"#game?x=1", true},      {"#training", true}, {"#training?a", true},
                  {"#gamex", false},   {"#Game", false},         {"", false},         {"x#game", false},
                  {"#trainingx", false}, {"#game?draft=match-42", true}};
    for (const auto& r : routes) EXPECT_EQ(ContractHairLaunchPenaltyDirector::is_jov_match_route(r.route), r.match) << r.route;
    // Seats are recognised by the "keyboard-" prefix, hyphen included. A bare "keyboard-" beside a
    // pad still owns the full keyboard, but "keyboard" without the hyphen counts as no keyboard at
    // all.
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::resolve_keyboard_share("keyboard-left", "keyboard-right"), "split");
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::resolve_keyboard_share("keyboard-", "pad-1"), "full");
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::resolve_keyboard_share("keyboard", "none"), "none");
    // The goal edge itself is in, so 1.0 and -1.0 are not misses. Each axis is tested on its own
    // and a NaN coordinate never counts as outside: with x as NaN, y alone decides, giving a miss
    // at 1.5 and none at 0.5.
    EXPECT_FALSE(ContractHairLaunchPenaltyDirector::penalty_shot_missed(1.0, -1.0));
    EXPECT_TRUE(ContractHairLaunchPenaltyDirector::penalty_shot_missed(1.0000001, 0.0));
    EXPECT_TRUE(ContractHairLaunchPenaltyDirector::penalty_shot_missed(std::nan(""), 1.5));
    EXPECT_FALSE(ContractHairLaunchPenaltyDirector::penalty_shot_missed(std::nan(""), 0.5));
    // The expected values run from 0.31 to 0.49. The last two calls differ only in the third
    // argument: 3.0 gives the top value and -1.0 falls back to 0.31, so out-of-range input cannot
    // push the threshold past either end.
    EXPECT_DOUBLE_EQ(ContractHairLaunchPenaltyDirector::penalty_player_kick_save_threshold(0.0, -0.2, 0.0), 0.31);
    EXPECT_DOUBLE_EQ(ContractHairLaunchPenaltyDirector::penalty_player_kick_save_threshold(0.27, 0.0, 0.0), 0.31);
    EXPECT_DOUBLE_EQ(ContractHairLaunchPenaltyDirector::penalty_player_kick_save_threshold(0.9, 0.0, 3.0), 0.49);
    EXPECT_DOUBLE_EQ(ContractHairLaunchPenaltyDirector::penalty_player_kick_save_threshold(0.9, 0.0, -1.0), 0.31);
    // The round depends on the role as well as the kick count, and it does not drop below 1 while
    // regulation is still running, as the call with two kicks shows.
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::penalty_sudden_death_round(6, "kick"), 2);
    EXPECT_EQ(ContractHairLaunchPenaltyDirector::penalty_sudden_death_round(2, "save"), 1);
    // Arguments are player score, opponent score, player kicks, opponent kicks and the sudden
    // death flag. At 3-0 after three kicks each, the opponent has two of five regulation kicks
    // left and cannot catch up, so play ends early. In sudden death a level 5-5 continues, and 6-5
    // with equal kicks ends it.
    EXPECT_TRUE(ContractHairLaunchPenaltyDirector::penalty_should_finish(3, 0, 3, 3, false));
    EXPECT_FALSE(ContractHairLaunchPenaltyDirector::penalty_should_finish(5, 5, 5, 5, true));
    EXPECT_TRUE(ContractHairLaunchPenaltyDirector::penalty_should_finish(6, 5, 6, 6, true));
}

TEST(ContractHairLaunchPenaltyDirector, PresetSummaries) {
    // Figures in one row depend on each other. First-year commitment is the immediate cost plus 52
    // weeks of wage: in the first row 1313000 - 585000 = 728000, or 52 times 14000. The decision
    // follows score against threshold: 1.149 over 0.99 is accepted, and 0.969 just under 1.001
    // goes to review. A score or distance of -1.0 means the row does not pin that value.
    const struct {
        std::string_view id;
        int wage, bonus, immediate, first_year, minutes, duration;
        std::string_view role;
        double score, threshold;
        std::string_view decision, branch, keyboard;
        bool blocked, watch, local, hidden, missed;
        double distance, reach;
        bool sudden;
        int round;
        bool finished;
    } rows[] = {
        {"contract-hair-launch-penalty-ok", 11820, 73280, 585000, 1313000, 86, 3, "star", 1.149, 0.99, "accepted",
         "handed-off-match", "full", false, false, false, false, false, 1.5762, 0.409, false, 1, false},
        {"contract-rejected-hair-strip-versus-blocked", 10130, 70910, 370000, 692400, 48, 3, "important", -1.0, 1.012,
         "rejected", "handed-off-match", "full", true, false, false, false, false, 0.0666, 0.575, false, 1, true},
        {"contract-review-online-live-sudden-death", 8080, 51710, 362000, 746800, 72, 4, "important", 0.969, 1.001,
         "review", "online-career-live", "split", false, false, true, true, false, -1.0, 0.43, true, 1, false},
        {"free-agent-hair-clear-route-recover-watch-only", 3140, 17580, 22000, 209200, 48, 1, "rotation", 1.115,
         0.968, "accepted", "recover-route", "none", false, true, false, false, true, 1.2576, 0.2, false, 1, false},
    };
    for (const auto& r : rows) {
        // A new director for each row keeps one preset's state from leaking into the next.
        ContractHairLaunchPenaltyDirector d;
        ASSERT_TRUE(d.apply_preset(r.id));
        const auto c = d.active_contract_summary();
        EXPECT_EQ(c.requested_wage, r.wage) << r.id;
        EXPECT_EQ(c.requested_signing_bonus, r.bonus) << r.id;
        EXPECT_EQ(c.immediate_cost, r.immediate) << r.id;
        EXPECT_EQ(c.first_year_commitment, r.first_year) << r.id;
        EXPECT_EQ(c.promised_minutes_pct, r.minutes) << r.id;
        EXPECT_EQ(c.preferred_duration, r.duration) << r.id;
        EXPECT_EQ(c.expected_role, r.role) << r.id;
        // The tolerance is half a unit in the table's last decimal, because the scores are listed
        // to three places. The keeper distance below uses 5e-5 for its four places in the same
        // way.
        if (r.score > 0) { EXPECT_NEAR(c.acceptance_score, r.score, 5e-4) << r.id; }
        EXPECT_NEAR(c.acceptance_threshold, r.threshold, 1e-9) << r.id;
        EXPECT_EQ(c.decision, r.decision) << r.id;
        const auto l = d.active_launch_summary();
        EXPECT_EQ(l.launch_branch, r.branch) << r.id;
        EXPECT_EQ(l.keyboard_share, r.keyboard) << r.id;
        EXPECT_EQ(l.seat_plan_blocked, r.blocked) << r.id;
        EXPECT_EQ(l.watch_only, r.watch) << r.id;
        EXPECT_EQ(l.local_multiplayer, r.local) << r.id;
        EXPECT_EQ(l.hair_editor_hidden, r.hidden) << r.id;
        const auto p = d.active_penalty_summary();
        EXPECT_EQ(p.shot_missed, r.missed) << r.id;
        if (r.distance > 0) { EXPECT_NEAR(p.keeper_distance, r.distance, 5e-5) << r.id; }
        EXPECT_NEAR(p.save_reach, r.reach, 1e-12) << r.id;
        EXPECT_EQ(p.sudden_death_active, r.sudden) << r.id;
        EXPECT_EQ(p.sudden_death_round, r.round) << r.id;
        EXPECT_EQ(p.shootout_finished, r.finished) << r.id;
        // The audit has to pass for the rejected, blocked and missed-shot rows too, so a bad
        // outcome for the player does not count as a failed check.
        EXPECT_TRUE(d.run_audit().all_checks_passed) << r.id;
    }
}

// Flags are added on top of one another so that each step shows which branch wins. The order
// proved is native lab, then live online career, then fl-authority, which still beats a handed-off
// match. The menu fallback appears when none of them applies and the route is not a match route.
TEST(ContractHairLaunchPenaltyDirector, LaunchBranchesAndSeats) {
    ContractHairLaunchPenaltyDirector d;
    d.config.launch.match_handed_off = false;
    d.config.launch.route = "#menu";
    EXPECT_EQ(d.active_launch_summary().launch_branch, "fallback-menu");
    d.config.launch.native_lab = "kit";
    EXPECT_EQ(d.active_launch_summary().launch_branch, "native-lab");
    d.config.launch.match_handed_off = true;
    d.config.launch.online_career_live = true;
    EXPECT_EQ(d.active_launch_summary().launch_branch, "native-lab");
    d.config.launch.native_lab = "none";
    d.config.launch.fl_authority = true;
    EXPECT_EQ(d.active_launch_summary().launch_branch, "online-career-live");
    d.config.launch.online_career_live = false;
    EXPECT_EQ(d.active_launch_summary().launch_branch, "fl-authority");
    // Resetting the whole director drops the launch flags set above, so the seat checks start from
    // defaults. With an empty home seat in "coop", side select is not allowed, yet the plan counts
    // as neither blocked nor watch-only.
    d = ContractHairLaunchPenaltyDirector{};
    d.config.launch.side_select_mode = "coop";
    d.config.launch.home_seat_input = "";
    const auto l = d.active_launch_summary();
    EXPECT_FALSE(l.side_select_allowed);
    EXPECT_FALSE(l.seat_plan_blocked);
    EXPECT_FALSE(l.watch_only);
}

TEST(ContractHairLaunchPenaltyDirector, ActionsAndPresets) {
    ContractHairLaunchPenaltyDirector d;
    EXPECT_EQ(d.config, ContractHairLaunchPenaltyConfig{});
    const ContractHairLaunchPenaltyConfig fresh = d.config;
    // Preset ids match by exact case, and a failed lookup must leave the config as it was.
    EXPECT_FALSE(d.apply_preset("CONTRACT-HAIR-LAUNCH-PENALTY-OK"));
    EXPECT_FALSE(d.apply_preset(""));
    EXPECT_EQ(d.config, fresh);
    const struct {
        int from, to;
    } wages[] = {{14000, 15400}, {0, 110}, {499999, 500000}, {INT32_MAX, 500000}};
    for (const auto& w : wages) {
        d.config.weekly_wage = w.from;
        EXPECT_EQ(d.bump_contract_wage_10pct(), w.to) << w.from;
    }
    const struct {
        int from, to;
    } parts[] = {{63, 64}, {64, 64}, {-5, -4}};
    for (const auto& p : parts) {
        d.config.hair.part_count = p.from;
        EXPECT_EQ(d.add_hair_part_at_crown(), p.to) << p.from;
    }
    // A full regulation: the player scores every kick and the opponent misses every one: 3-0 after three each.
    d.config.penalty_role = "kick";
    d.config.player_score = d.config.opponent_score = d.config.player_kicks = d.config.opponent_kicks = 0;
    d.config.sudden_death = false;
    // Each recorded kick hands the turn to the other side. Starting from "kick", the first call of
    // a pair is the player's and the second the opponent's; an even number of calls brings the
    // role back to "kick", which the next shootout relies on.
    for (int i = 0; i < 3; ++i) {
        d.record_penalty_kick(true);
        d.record_penalty_kick(false);
    }
    EXPECT_EQ(d.config.player_score, 3);
    EXPECT_TRUE(d.active_penalty_summary().shootout_finished);
    // Five goals each latch sudden death after the opponent's fifth kick; then 6-5 ends it in round 2.
    d.config.player_score = d.config.opponent_score = d.config.player_kicks = d.config.opponent_kicks = 0;
    for (int i = 0; i < 5; ++i) {
        d.record_penalty_kick(true);
        // This runs after the player's kick only. On the last pass the score is 5-4 with one
        // opponent kick left, so the latch must still be off.
        EXPECT_FALSE(d.config.sudden_death);
        d.record_penalty_kick(true);
    }
    EXPECT_TRUE(d.config.sudden_death);
    d.record_penalty_kick(true);
    d.record_penalty_kick(false);
    EXPECT_EQ(d.config.player_score, 6);
    const auto p = d.active_penalty_summary();
    EXPECT_TRUE(p.shootout_finished);
    EXPECT_EQ(p.sudden_death_round, 2);
    // Recording goes on after the shootout has finished. Fifty alternating calls add 25 to each
    // side, which would take both counts to 31, but kicks and scores stop at 20.
    for (int i = 0; i < 50; ++i) d.record_penalty_kick(true);
    EXPECT_EQ(d.config.player_kicks, 20);
    EXPECT_EQ(d.config.opponent_score, 20);
    // Any role other than "kick" is treated as the opponent's turn: the opponent's count goes from
    // 3 to 4 and the turn passes to the player. The call returns true for a missed kick, so its
    // result does not say whether a goal was scored.
    d.config.penalty_role = "dive";
    const int kicks = d.config.opponent_kicks = 3;
    EXPECT_TRUE(d.record_penalty_kick(false));
    EXPECT_EQ(d.config.opponent_kicks, kicks + 1);
    EXPECT_EQ(d.config.penalty_role, "kick");
}

TEST(ContractHairLaunchPenaltyAudit, DocumentOfTheDefaultPreset) {
    ContractHairLaunchPenaltyDirector d;
    const std::string text = d.run_audit_json();
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["format"], "QUORCHLP1");
    EXPECT_EQ(doc["wave"], 117);
    EXPECT_EQ(doc["totalSourceLinesPorted"], 3060);
    EXPECT_EQ(doc["hair"]["maskSize"], 1024);
    EXPECT_EQ(doc["hair"]["brushPx"], 18);
    // This is the default brush of 18 pixels at 0.0018 m each. It is compared exactly, so noise in
    // the printed digits would fail.
    EXPECT_EQ(doc["hair"]["partSizeM"], 0.0324);
    EXPECT_EQ(doc["launch"]["lineupHoldMs"], 1150);
    EXPECT_EQ(doc["penalty"]["regulationKicks"], 5);
    EXPECT_EQ(doc["contract"]["decision"], "accepted");
    // Exact sizes catch a key added to or lost from a section, even one whose value is not checked
    // here.
    EXPECT_EQ(doc["contract"].size(), 10u);
    EXPECT_EQ(doc["hair"].size(), 10u);
    EXPECT_EQ(doc["launch"].size(), 9u);
    EXPECT_EQ(doc["penalty"].size(), 11u);
    std::vector<std::string> keys;
    for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"allChecksPassed", "contract", "format", "hair", "launch", "penalty",
                                              "presetId", "totalSourceLinesPorted", "wave"}));
    // The parsed object iterates in sorted key order whatever the text looked like, so the order
    // actually written has to be checked on the raw string.
    EXPECT_LT(text.find("\"allChecksPassed\""), text.find("\"contract\""));
    // JSON has no notation for NaN or infinity. Non-finite config values must still produce text
    // that a strict parser accepts.
    d.config.demand_factor = std::nan("");
    d.config.shot_x = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(nlohmann::json::accept(d.run_audit_json()));
}

TEST(ContractHairLaunchPenaltySnapshot, DefaultSizeLayoutAndRoundTrips) {
    const auto bytes = ContractHairLaunchPenaltyDirector{}.serialize_binary();
    // Layout: five bytes of magic, a four-byte id length at 5, the 31-character id from 9 to 39,
    // then three ints at 40, 44 and 48 and the free-agent byte at 52. Offsets after the id move
    // with its length, and so does the total of 316.
    ASSERT_EQ(bytes.size(), 316u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "CHLP1");
    EXPECT_EQ(career_labs_test::i32_at(bytes, 5), 31);
    EXPECT_EQ(std::string(bytes.begin() + 9, bytes.begin() + 40), "contract-hair-launch-penalty-ok");
    EXPECT_EQ(career_labs_test::i32_at(bytes, 40), 24);
    EXPECT_EQ(career_labs_test::i32_at(bytes, 44), 86);
    EXPECT_EQ(career_labs_test::i32_at(bytes, 48), 500000);
    EXPECT_EQ(bytes[52], 0);
    for (const std::string& id : ContractHairLaunchPenaltyDirector::available_presets()) {
        ContractHairLaunchPenaltyDirector src, dst;
        ASSERT_TRUE(src.apply_preset(id));
        // The target is loaded with a different preset first. Otherwise a load that returned true
        // without writing anything could still compare equal.
        ASSERT_TRUE(dst.apply_preset(id == ContractHairLaunchPenaltyDirector::available_presets()[0] ? ContractHairLaunchPenaltyDirector::available_presets()[1]
                                                                           : ContractHairLaunchPenaltyDirector::available_presets()[0]));
        const auto b = src.serialize_binary();
        ASSERT_TRUE(dst.deserialize_binary(b.data(), b.size())) << id;
        EXPECT_EQ(dst.config, src.config) << id;
    }
}

TEST(ContractHairLaunchPenaltySnapshot, RefusalsAndClamps) {
    const auto bytes = ContractHairLaunchPenaltyDirector{}.serialize_binary();
    ContractHairLaunchPenaltyDirector d;
    ASSERT_TRUE(d.apply_preset("free-agent-hair-clear-route-recover-watch-only"));
    // One comparison at the end covers every refusal below, so a load must be all or nothing. Many
    // truncated inputs fail only after earlier fields have been read, and none of those may reach
    // the config.
    const ContractHairLaunchPenaltyConfig before = d.config;
    for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(d.deserialize_binary(bytes.data(), n)) << n;
    for (std::size_t k = 0; k < 5; ++k) {
        auto bad = bytes;
        // Flipping this bit changes the case of the letters, so "cHLP1" must be refused just like
        // any other wrong magic.
        bad[k] ^= 0x20;
        EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size())) << k;
    }
    ContractHairLaunchPenaltyDirector nan_src;
    // Writing accepts non-finite numbers; reading refuses the whole snapshot. Even the camera
    // pitch, which has a clamp rule of its own, is not repaired when it is infinite.
    nan_src.config.keeper_skill = std::nan("");
    auto nan_bytes = nan_src.serialize_binary();
    EXPECT_FALSE(d.deserialize_binary(nan_bytes.data(), nan_bytes.size()));
    nan_src.config.keeper_skill = 0.5;
    nan_src.config.hair.cam_pitch = -std::numeric_limits<double>::infinity();
    nan_bytes = nan_src.serialize_binary();
    EXPECT_FALSE(d.deserialize_binary(nan_bytes.data(), nan_bytes.size()));
    auto long_id = bytes;
    // This overwrites the first byte of the id length. 129 is one more than the longest id
    // accepted, and the 128-character case further down shows the limit itself loading.
    long_id[5] = 129;
    EXPECT_FALSE(d.deserialize_binary(long_id.data(), long_id.size()));
    EXPECT_EQ(d.config, before);

    // A pointer to member lets one loop cover several int fields. Out-of-range ints are pulled to
    // the nearest bound rather than refused, unlike non-finite doubles: an age of 99 comes back as
    // 45 and 3 as 16. The wage and score limits are the same 500000 and 20 that the actions stop
    // at.
    const struct {
        int ContractHairLaunchPenaltyConfig::*member;
        int stored, loaded;
    } clamps[] = {
        {&ContractHairLaunchPenaltyConfig::age, 99, 45},         {&ContractHairLaunchPenaltyConfig::age, 3, 16},
        {&ContractHairLaunchPenaltyConfig::duration_years, 0, 1}, {&ContractHairLaunchPenaltyConfig::duration_years, -2, 1},
        {&ContractHairLaunchPenaltyConfig::weekly_wage, 600000, 500000},
        {&ContractHairLaunchPenaltyConfig::player_score, 25, 20},
        {&ContractHairLaunchPenaltyConfig::market_value, -1, 0},
    };
    for (const auto& c : clamps) {
        ContractHairLaunchPenaltyDirector src;
        src.config.*c.member = c.stored;
        const auto b = src.serialize_binary();
        ContractHairLaunchPenaltyDirector dst;
        ASSERT_TRUE(dst.deserialize_binary(b.data(), b.size()));
        EXPECT_EQ(dst.config.*c.member, c.loaded) << c.stored;
    }
    ContractHairLaunchPenaltyDirector big;
    // Large but finite, so it has to come back unchanged; the shot position has no range clamp on
    // load.
    big.config.shot_x = 1e308;
    big.config.preset_id = std::string(128, 'c');
    auto b = big.serialize_binary();
    // The offset is 9 bytes of header, 128 of id and three four-byte ints. Any non-zero byte reads
    // as true.
    b[9 + 128 + 12] = 7;  // free_agent
    // Extra bytes after the last field are tolerated, whereas a single missing byte is refused.
    b.push_back(0x42);
    ASSERT_TRUE(d.deserialize_binary(b.data(), b.size()));
    EXPECT_EQ(d.config.shot_x, 1e308);
    EXPECT_TRUE(d.config.free_agent);
    EXPECT_EQ(d.config.preset_id.size(), 128u);
    big.config.preset_id = std::string(300, 'c');
    // An over-long id is cut to 128 characters on writing, so the size equals the earlier snapshot
    // without its one appended byte. This keeps the writer from producing an id that the reader
    // would reject.
    EXPECT_EQ(big.serialize_binary().size(), b.size() - 1);
    // The remaining ten bytes are zero. The magic is right and the id length reads as 0, but only
    // six bytes follow, so the data runs out in the second int.
    const std::uint8_t fifteen[15] = {'C', 'H', 'L', 'P', '1'};
    EXPECT_FALSE(d.deserialize_binary(fifteen, sizeof fifteen));
}

TEST(ContractHairLaunchPenaltyPreview, TwelveTaggedBoxesPerPreset) {
    Scene scene;
    // Two entities carry the lab's exact tag; the other three have a shortened tag, an empty one
    // and an unrelated one. Staging must replace only the first two, leaving 3 old entities plus
    // 12 new ones, which makes 15. A second run gives 15 again because the previous boxes are
    // replaced, not added to.
    for (const char* tag : {"JovContractHairLaunchPenalty3D", "JovContractHairLaunchPenalty3D",
                            "JovContractHairLaunchPenalty3", "", "Prop"})
        scene.get(scene.spawn_mesh("Old", Transform64{}, MeshRef{}, MaterialPbr{}))->tag = tag;
    ContractHairLaunchPenaltyDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(scene.entities.size(), 15u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(career_labs_test::tagged(scene, ContractHairLaunchPenaltyDirector::kSceneTag).size(), 12u);
    EXPECT_EQ(scene.entities.size(), 15u);
    // Boxes are looked up by name on every use. Each staging replaces them, so a result kept from
    // before the next apply would refer to an old box.
    const auto box = [&](std::string_view name) { return career_labs_test::named(scene, name); };
    EXPECT_FLOAT_EQ(box("ChlpContractVerdictBeacon")->material.base_color[1], 0.94f);
    EXPECT_FLOAT_EQ(box("ChlpHairSculptHead")->material.roughness, 0.55f);
    EXPECT_FLOAT_EQ(box("ChlpHairPartOrb")->transform.scale.x, 0.9536f);
    EXPECT_FLOAT_EQ(box("ChlpSeatHomePod")->material.roughness, 0.25f);
    EXPECT_FLOAT_EQ(box("ChlpSeatAwayPod")->material.roughness, 0.55f);
    // Ball and keeper positions mirror the penalty summary. Here they are 1.65 apart in x, in line
    // with the keeper distance of 1.5762; in the rejected preset they are only 0.055 apart, where
    // the distance is 0.0666.
    EXPECT_NEAR(box("ChlpPenaltyBallTarget")->transform.position.x, 6.992, 1e-9);
    EXPECT_NEAR(box("ChlpPenaltyBallTarget")->transform.position.y, 1.52, 1e-9);
    EXPECT_NEAR(box("ChlpPenaltyKeeperDive")->transform.position.x, 5.342, 1e-9);
    EXPECT_FLOAT_EQ(box("ChlpPenaltySuddenDeathTotem")->material.roughness, 0.55f);

    ASSERT_TRUE(d.apply_preset("contract-rejected-hair-strip-versus-blocked"));
    apply_staging_plan(scene, d.staging_plan());
    // The beacon is checked on the channel that tells the verdicts apart: green 0.94 for accepted,
    // red 0.98 for rejected and green 0.72 for review.
    EXPECT_FLOAT_EQ(box("ChlpContractVerdictBeacon")->material.base_color[0], 0.98f);
    EXPECT_FLOAT_EQ(box("ChlpHairPartOrb")->transform.scale.x, 1.4072f);
    EXPECT_FLOAT_EQ(box("ChlpHairPartOrb")->material.base_color[1], 0.55f);
    EXPECT_NEAR(box("ChlpLaunchRouteGate")->material.emissive[0], 1.536f, 1e-5);
    EXPECT_NEAR(box("ChlpPenaltyBallTarget")->transform.position.x, 6.31, 1e-9);
    EXPECT_NEAR(box("ChlpPenaltyBallTarget")->transform.position.y, 1.22, 1e-9);
    EXPECT_NEAR(box("ChlpPenaltyKeeperDive")->transform.position.x, 6.365, 1e-9);

    ASSERT_TRUE(d.apply_preset("contract-review-online-live-sudden-death"));
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_FLOAT_EQ(box("ChlpContractVerdictBeacon")->material.base_color[1], 0.72f);
    EXPECT_NEAR(box("ChlpHairSculptHead")->material.emissive[0], 1.33f, 1e-5);
    EXPECT_FLOAT_EQ(box("ChlpHairPartOrb")->transform.scale.x, 1.7096f);
    // Pod finish follows the seats. The away pod goes from 0.55 to 0.25 in this local multiplayer
    // preset, and the home pod goes the other way in the watch-only preset below.
    EXPECT_FLOAT_EQ(box("ChlpSeatAwayPod")->material.roughness, 0.25f);
    EXPECT_NEAR(box("ChlpPenaltySuddenDeathTotem")->material.emissive[0], 1.568f, 1e-5);

    ASSERT_TRUE(d.apply_preset("free-agent-hair-clear-route-recover-watch-only"));
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_FLOAT_EQ(box("ChlpHairPartOrb")->transform.scale.x, 0.6512f);
    EXPECT_FLOAT_EQ(box("ChlpSeatHomePod")->material.roughness, 0.55f);
    EXPECT_FLOAT_EQ(box("ChlpPenaltyBallTarget")->material.base_color[0], 0.96f);
    EXPECT_NEAR(box("ChlpPenaltyBallTarget")->transform.position.x, 7.432, 1e-9);
    EXPECT_NEAR(box("ChlpPenaltyBallTarget")->transform.position.y, 1.34, 1e-9);
    EXPECT_NEAR(box("ChlpPenaltyKeeperDive")->transform.position.x, 6.2, 1e-9);
    // After several presets staged into the same scene there are still exactly twelve tagged
    // boxes, so switching presets leaves none behind.
    EXPECT_EQ(career_labs_test::tagged(scene, ContractHairLaunchPenaltyDirector::kSceneTag).size(), 12u);
}

}  // namespace
}  // namespace quor::jov
