// The cup, replay, bridge and choreography lab: rule functions, presets, actions, summaries, audit,
// snapshot and scene preview.
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"

namespace quor::jov::crbc_test {
namespace {

using Director = CupReplayBridgeChoreoDirector;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Uses EXPECT because a fatal ASSERT returns without a value and cannot be used in a function that
// returns one. If the id is refused the test goes on with the director as it stands, and the
// message names the id.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

TEST(CupReplayBridgeChoreoRules, CupNumbers) {
    // A team count outside the accepted sizes becomes 8 and is not moved to the nearest one: 12
    // and 64 both give 8.
    for (const auto& [in, out] : std::initializer_list<std::pair<std::int32_t, std::int32_t>>{
             {12, 8}, {4, 4}, {32, 32}, {0, 8}, {64, 8}})
        EXPECT_EQ(normalize_cup_team_count(in), out) << in;
    // Too many humans also means the default, so 5 gives 1 and not the 4 that a clamp would give.
    for (const auto& [in, out] : std::initializer_list<std::pair<std::int32_t, std::int32_t>>{
             {0, 1}, {1, 1}, {4, 4}, {5, 1}})
        EXPECT_EQ(normalize_cup_human_count(in), out) << in;
    // Non-finite ratings take the default 75, so infinity does not become 100. Finite ones are
    // rounded and held to 1..100: 1.5 gives 2. The 1e12 row needs the limit applied before the
    // conversion, since a double too large for the integer type has no defined result.
    const struct {
        double in;
        std::int32_t out;
    } ratings[] = {{kNan, 75}, {kInf, 75}, {-kInf, 75}, {0.4, 1}, {-7, 1}, {100.5, 100}, {1e12, 100}, {1.5, 2}};
    for (const auto& row : ratings) EXPECT_EQ(Director::clamp_cup_rating(row.in), row.out) << row.in;
    // Stars move in half steps, and the pairs 64/65 and 92/93 sit on either side of a step. Halves
    // are exact in binary, so plain equality is enough.
    const struct {
        std::int32_t rating;
        double stars;
    } stars[] = {{57, 1.0}, {64, 1.0}, {65, 1.5}, {68, 1.5}, {75, 2.5}, {87, 4.0}, {92, 4.5}, {93, 5.0}};
    for (const auto& row : stars) EXPECT_EQ(Director::compute_cup_star_rating(row.rating), row.stars) << row.rating;
    // The argument is the number of matches in the round, not teams: a 16-team cup opens with 8
    // matches and is labelled "roundOf16". A count that fits no named round gives the plain
    // "round".
    for (const auto& [m, label] : std::initializer_list<std::pair<std::int32_t, std::string_view>>{
             {1, "final"}, {2, "semifinal"}, {4, "quarterfinal"}, {8, "roundOf16"}, {16, "roundOf32"}, {3, "round"}})
        EXPECT_EQ(Director::cup_round_label(m), label) << m;
    // The count is normalized first, so 10 teams become 8 and play 2 * (8 - 1) = 14 weeks. 16 is
    // kept and gives 2 * 15 = 30.
    EXPECT_EQ(Director::league_double_round_weeks(10), 14);
    EXPECT_EQ(Director::league_double_round_weeks(16), 30);
}

TEST(CupReplayBridgeChoreoRules, ReplayAndBridge) {
    // Without a transition the answer is a plain cut, even in curtain mode. With one, curtain mode
    // draws a curtain either way and the position flag picks which kind, while auto needs the
    // position flag as well.
    const struct {
        std::string_view mode;
        bool transition, position;
        std::string_view kind;
        bool curtain;
    } kinds[] = {{"curtain", true, true, "positionCurtain", true}, {"curtain", true, false, "forcedCurtain", true},
                 {"curtain", false, true, "restartCut", false},    {"auto", true, true, "positionCurtain", true},
                 {"off", true, true, "restartCut", false},         {"auto", true, false, "restartCut", false}};
    for (const auto& row : kinds) {
        EXPECT_EQ(Director::restart_transition_kind(row.mode, row.transition, row.position), row.kind) << row.mode;
        // The yes-or-no answer must agree with the kind: it is true for exactly the two curtain
        // kinds, so a change to one function needs the same change in the other.
        EXPECT_EQ(Director::restart_wants_curtain(row.mode, row.transition, row.position), row.curtain) << row.mode;
    }
    EXPECT_FALSE(Director::restart_stinger_enabled("off"));
    // The match is exact, so "Off" does not switch the stinger off.
    EXPECT_TRUE(Director::restart_stinger_enabled("Off"));
    // The style advances by one and wraps at three, without being normalized first: 4 gives 5 % 3
    // = 2, and -1 gives 0.
    for (const auto& [in, out] : std::initializer_list<std::pair<std::int32_t, std::int32_t>>{
             {-1, 0}, {5, 0}, {4, 2}, {0, 1}, {2, 0}})
        EXPECT_EQ(Director::next_restart_cut_style(in), out) << in;
    EXPECT_EQ(Director::clamp_banner_duration_ms(400), 400);
    // There is a floor of 400 but no ceiling at this size, so a very long banner passes through
    // unchanged.
    EXPECT_EQ(Director::clamp_banner_duration_ms(100000), 100000);
    EXPECT_EQ(Director::clamp_banner_duration_ms(0), 400);
    // A nonzero last argument suppresses the card with no flag set. The first flag also does, but
    // the second cancels it, and the fifth suppresses the card again even then.
    EXPECT_TRUE(Director::halftime_card_suppressed(false, false, false, false, false, 1));
    EXPECT_TRUE(Director::halftime_card_suppressed(true, false, false, false, false, 0));
    EXPECT_FALSE(Director::halftime_card_suppressed(true, true, false, false, false, 0));
    EXPECT_TRUE(Director::halftime_card_suppressed(true, true, false, false, true, 0));
    // Zero, negative and NaN scales become the neutral 1.0, so a bad value neither stops nor
    // reverses time. The fixed frame below falls back to 0.0 instead.
    EXPECT_EQ(Director::normalize_speed_scale(0.0), 1.0);
    EXPECT_EQ(Director::normalize_speed_scale(-2.0), 1.0);
    EXPECT_EQ(Director::normalize_speed_scale(kNan), 1.0);
    EXPECT_EQ(Director::normalize_fixed_frame_ms(-1.0), 0.0);
    EXPECT_EQ(Director::normalize_fixed_frame_ms(kInf), 0.0);
    EXPECT_EQ(normalize_sliding_tackle_version(9), 1);
    // NaN becomes an even split, while finite values are held to 0..100.
    EXPECT_EQ(Director::clamp_possession_percent(kNan), 50.0);
    EXPECT_EQ(Director::clamp_possession_percent(112.0), 100.0);
    EXPECT_EQ(Director::clamp_possession_percent(-3.0), 0.0);
}

TEST(CupReplayBridgeChoreoRules, Choreography) {
    // Progress is held to 0..1 before easing, but infinity counts as 0 and not as finished. "out"
    // at 0.5 is 1 - 0.5² = 0.75, and "smooth" at 0.25 is 0.25² * (3 - 0.5) = 0.15625. An unknown
    // name such as "Out" is linear.
    const struct {
        double t;
        std::string_view ease;
        double out;
    } eases[] = {{kInf, "smooth", 0.0}, {2.0, "out", 1.0}, {0.5, "linear", 0.5}, {0.5, "out", 0.75},
                 {0.25, "smooth", 0.15625}, {-1.0, "out", 0.0}, {kNan, "linear", 0.0}, {0.3, "Out", 0.3}};
    for (const auto& row : eases) EXPECT_DOUBLE_EQ(Director::apply_choreo_ease(row.t, row.ease), row.out) << row.ease;
    // An empty frame range with zero rate and zero speed must not divide by zero; it gives the
    // shortest computed phase, 0.05 s.
    EXPECT_EQ(Director::compute_choreo_phase_duration(false, false, 0.0, 10, 10, 0, 0.0), 0.05);
    // Duration is frames over rate over speed: 45 / 30 / 1.5 = 1.0. A speed close to zero counts
    // as 1, which gives 1.5.
    EXPECT_DOUBLE_EQ(Director::compute_choreo_phase_duration(false, false, 0.0, 0, 45, 30, 1.5), 1.0);
    EXPECT_DOUBLE_EQ(Director::compute_choreo_phase_duration(false, false, 0.0, 0, 45, 30, 0.00005), 1.5);
    // The sign of the speed is dropped, so -2 plays 30 frames at 30 per second in 0.5 s.
    EXPECT_DOUBLE_EQ(Director::compute_choreo_phase_duration(false, false, 0.0, 10, 40, 30, -2.0), 0.5);
    // The first flag outranks an explicit duration of 5 s. Without it the explicit value is used,
    // and a negative or NaN one becomes 0.0, below the 0.05 floor that applies to computed
    // durations.
    EXPECT_EQ(Director::compute_choreo_phase_duration(true, true, 5.0, 0, 45, 30, 1.0), 0.0001);
    EXPECT_EQ(Director::compute_choreo_phase_duration(false, true, -5.0, 0, 45, 30, 1.0), 0.0);
    EXPECT_EQ(Director::compute_choreo_phase_duration(false, true, kNan, 0, 45, 30, 1.0), 0.0);
    // A recognized kind wins, so "prop" holds even for the id "player2". Otherwise the start of
    // the id decides: "ballboy" is a ball, while "pla" is too short to match and becomes a prop.
    // "Ball" is not a recognized kind, so that row is settled by its id.
    const struct {
        std::string_view kind, id, out;
    } kinds[] = {{"", "players_all", "player"}, {"", "ballboy", "ball"}, {"", "pla", "prop"},
                 {"Ball", "ball", "ball"},      {"prop", "player2", "prop"}, {"", "", "prop"}};
    for (const auto& row : kinds) EXPECT_EQ(Director::resolve_choreo_element_kind(row.kind, row.id), row.out) << row.id;
    EXPECT_FALSE(Director::is_choreo_ball_attached(""));
    EXPECT_FALSE(Director::is_choreo_ball_attached("ground"));
    EXPECT_TRUE(Director::is_choreo_ball_attached("Free"));
    // The height has a floor of -1.2 and lets 9.0 through, so a player can be raised well off the
    // ground.
    EXPECT_EQ(Director::clamp_choreo_player_y(kNan), 0.0);
    EXPECT_EQ(Director::clamp_choreo_player_y(-2.5), -1.2);
    EXPECT_EQ(Director::clamp_choreo_player_y(9.0), 9.0);
    EXPECT_EQ(Director::resolve_choreo_def_source(false, false, false), "none");
    // Two sources are present and "localStorage" is reported, so it outranks the other one.
    EXPECT_EQ(Director::resolve_choreo_def_source(true, false, true), "localStorage");
}

TEST(CupReplayBridgeChoreoDirector, PresetsActionsAndSummaries) {
    Director d;
    // This copy shows that a refused preset changes nothing. The id differs from a real one by its
    // capital letter alone.
    const Director kept = d;
    EXPECT_FALSE(d.apply_preset("Cup-replay-bridge-choreo-ok"));
    EXPECT_EQ(d, kept);

    // 12 is not an accepted size, so it is normalized to 8 first and the cycle then moves on to
    // 16.
    d.config.cup_team_count = 12;
    EXPECT_EQ(d.cycle_cup_team_count(), 16);
    d.config.cup_team_count = 32;
    // Wrapping from 32 to 4 leaves fewer places than the 28 selected teams, so the selection is
    // cut to 4. When the cup grows again to 8, the selection stays at 4.
    d.config.selected_team_count = 28;
    EXPECT_EQ(d.cycle_cup_team_count(), 4);
    EXPECT_EQ(d.config.selected_team_count, 4);
    EXPECT_EQ(d.cycle_cup_team_count(), 8);
    EXPECT_EQ(d.config.selected_team_count, 4);
    EXPECT_EQ(d.advance_restart_cut_style(), 2);
    EXPECT_EQ(d.config.restart_cut_style, 2);
    EXPECT_TRUE(d.toggle_choreo_left_foot_mirror());
    EXPECT_FALSE(d.toggle_choreo_left_foot_mirror());

    // Expected summaries for each preset, in the order cup, replay, bridge, choreography. Rounds
    // are the base-2 logarithm of the team count, so 32 gives 5. League weeks are 0 except in the
    // league preset, where 8 teams give 14. The second row sits on several limits at once: banner
    // 400, possession 100 and player height -1.2.
    const struct {
        std::string_view preset;
        std::int32_t teams, humans;
        bool limit;
        std::int32_t rounds;
        std::string_view label;
        std::int32_t weeks;
        double stars;
        bool ready;
        std::string_view kind;
        bool foul, suppressed;
        std::int32_t next_cut, banner;
        bool career, gameplay, tuning;
        double possession;
        bool rng;
        double duration, eased;
        std::string_view element;
        double y, side;
        std::string_view source;
    } rows[] = {
        {"cup-replay-bridge-choreo-ok", 16, 2, false, 4, "roundOf16", 0, 4.0, true, "positionCurtain", true, false, 2,
         1800, false, true, true, 58.5, true, 1.0, 0.5, "player", 0.35, 0.6, "server"},
        {"cup-32-pad-limit-online-lockstep-blocked", 32, 2, true, 5, "roundOf32", 0, 5.0, false, "forcedCurtain", true,
         true, 0, 400, true, false, false, 100.0, true, 0.5, 0.75, "ball", -1.2, -0.8, "localStorage"},
        {"cup-groups-fl-authority-stinger-off-choreo-disabled", 8, 1, false, 3, "quarterfinal", 0, 2.5, true,
         "restartCut", false, true, 1, 900, false, false, true, 46.0, false, 0.0001, 0.25, "prop", 0.0, 0.0,
         "builtin"},
        {"cup-league-14w-qa-halftime-override-choreo-explicit", 8, 2, false, 3, "quarterfinal", 14, 1.0, true,
         "restartCut", false, false, 1, 1200, false, true, false, 50.0, true, 2.4, 0.15625, "prop", 0.9, 0.4, "none"},
    };
    for (const auto& row : rows) {
        // The director is const, so the four summaries and the audit are worked out from the
        // config without changing it.
        const Director p = on_preset(row.preset);
        EXPECT_EQ(p.config.preset_id, row.preset);
        const auto cup = p.active_cup_summary();
        EXPECT_EQ(cup.normalized_team_count, row.teams) << row.preset;
        EXPECT_EQ(cup.effective_human_count, row.humans) << row.preset;
        EXPECT_EQ(cup.controller_limit_notice, row.limit) << row.preset;
        EXPECT_EQ(cup.round_count, row.rounds) << row.preset;
        EXPECT_EQ(cup.opening_round_label, row.label) << row.preset;
        EXPECT_EQ(cup.league_weeks, row.weeks) << row.preset;
        EXPECT_EQ(cup.star_rating, row.stars) << row.preset;
        EXPECT_EQ(cup.setup_ready, row.ready) << row.preset;
        const auto replay = p.active_replay_summary();
        EXPECT_EQ(replay.transition_kind, row.kind) << row.preset;
        EXPECT_EQ(replay.foul_replay_triggered, row.foul) << row.preset;
        EXPECT_EQ(replay.halftime_suppressed, row.suppressed) << row.preset;
        EXPECT_EQ(replay.next_cut_style, row.next_cut) << row.preset;
        EXPECT_EQ(replay.clamped_banner_ms, row.banner) << row.preset;
        const auto bridge = p.active_bridge_summary();
        EXPECT_EQ(bridge.can_activate_online_career, row.career) << row.preset;
        EXPECT_EQ(bridge.gameplay_mutations_allowed, row.gameplay) << row.preset;
        EXPECT_EQ(bridge.effective_joint_tuning, row.tuning) << row.preset;
        EXPECT_EQ(bridge.clamped_possession_pct, row.possession) << row.preset;
        EXPECT_EQ(bridge.rng_audit_valid, row.rng) << row.preset;
        const auto choreo = p.active_choreo_summary();
        // Duration and easing come out of arithmetic and get a few units of rounding room; held or
        // copied values are compared exactly.
        EXPECT_DOUBLE_EQ(choreo.phase_duration_sec, row.duration) << row.preset;
        EXPECT_DOUBLE_EQ(choreo.eased_progress, row.eased) << row.preset;
        EXPECT_EQ(choreo.resolved_element_kind, row.element) << row.preset;
        EXPECT_EQ(choreo.clamped_player_y, row.y) << row.preset;
        EXPECT_EQ(choreo.mirrored_move_side, row.side) << row.preset;
        EXPECT_EQ(choreo.def_source, row.source) << row.preset;
        // The audit passes for the blocked preset too, although its setup is not ready, so it does
        // not judge whether a cup can start.
        EXPECT_TRUE(p.run_audit().all_checks_passed) << row.preset;
    }
    EXPECT_EQ(on_preset("cup-replay-bridge-choreo-ok").active_bridge_summary().normalized_fixed_frame_ms, 16.6667);
}

TEST(CupReplayBridgeChoreoAudit, DocumentAndEditedValues) {
    const std::string text = Director{}.run_audit_json();
    const nlohmann::json a = nlohmann::json::parse(text);
    EXPECT_EQ(a["format"], "QUORCRBC1");
    EXPECT_EQ(a["wave"], 119);
    EXPECT_EQ(a["totalSourceLinesPorted"], 2597);
    EXPECT_EQ(a["presetId"], "cup-replay-bridge-choreo-ok");
    EXPECT_EQ(a.size(), 9u);
    // nlohmann::json keeps object keys sorted, so this is the first key by alphabet and says
    // nothing about the order in the text.
    EXPECT_EQ(a["bridge"].begin().key(), "canActivateOnlineCareer");
    // Searched in the raw text because a parsed 1 and 1.0 compare equal. These checks hold the
    // number spelling and the space after the colon.
    EXPECT_NE(text.find("\"phaseDurationSec\": 1.0"), std::string::npos);
    EXPECT_NE(text.find("\"normalizedFixedFrameMs\": 16.6667"), std::string::npos);
    EXPECT_NE(text.find("\"starRating\": 4.0"), std::string::npos);
    Director d;
    // These inputs are out of range, yet the audit passes because the summaries normalize them
    // first. Rating 0 becomes 1 and earns 1.0 star, NaN possession becomes 50, and the default 16
    // teams in a league play 30 weeks.
    d.config.banner_duration_ms = 0;
    d.config.p1_team_rating = 0;
    d.config.possession_percent = kNan;
    d.config.competition_format = "league";
    const auto r = d.run_audit();
    EXPECT_TRUE(r.all_checks_passed);
    EXPECT_EQ(r.cup.league_weeks, 30);
    EXPECT_EQ(r.cup.star_rating, 1.0);
    EXPECT_EQ(r.bridge.clamped_possession_pct, 50.0);
}

TEST(CupReplayBridgeChoreoSnapshot, SizesRoundTripsAndRefusals) {
    const auto def = Director{}.serialize_binary();
    EXPECT_EQ(def.size(), 234u);
    Director empty;
    auto& c = empty.config;
    for (std::string* t : {&c.preset_id, &c.competition_format, &c.stinger_mode, &c.choreo_ease, &c.choreo_ball_mode,
                           &c.choreo_element_id, &c.choreo_element_kind})
        t->clear();
    // Each string is stored as a four-byte count and its characters, so clearing all seven removes
    // 234 - 177 = 57 characters and keeps the counts. A new field changes both totals.
    EXPECT_EQ(empty.serialize_binary().size(), 177u);
    for (const std::string_view id : Director::available_presets()) {
        const Director source = on_preset(id);
        const auto bytes = source.serialize_binary();
        // Starts from a different preset, so a field the reader forgot would keep its old value
        // and break the comparison, unless both presets agree on it.
        Director target = on_preset("cup-league-14w-qa-halftime-override-choreo-explicit");
        ASSERT_TRUE(target.deserialize_binary(bytes.data(), bytes.size())) << id;
        EXPECT_EQ(target, source) << id;
        // Bytes after the last field are ignored, so a snapshot may sit at the front of a longer
        // buffer.
        auto longer = bytes;
        longer.insert(longer.end(), {1, 2, 3, 4});
        Director extra;
        ASSERT_TRUE(extra.deserialize_binary(longer.data(), longer.size()));
        EXPECT_EQ(extra, source);
    }
    const auto b = on_preset("cup-32-pad-limit-online-lockstep-blocked").serialize_binary();
    const Director before = on_preset("cup-groups-fl-authority-stinger-off-choreo-disabled");
    // Tries each cut from 0 bytes up to one short of the full size. Refusal must leave the
    // director untouched, so a reader cannot write fields straight into it as they arrive.
    for (std::size_t n = 0; n < b.size(); ++n) {
        Director d = before;
        EXPECT_FALSE(d.deserialize_binary(b.data(), n)) << n;
        EXPECT_EQ(d, before) << n;
    }
    Director d = before;
    auto bad = b;
    // Byte 4 is the last of the five-byte mark, and byte 5 below is the lowest byte of the
    // four-byte word after it. Changing either one is enough for refusal.
    bad[4] = '2';
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    bad = b;
    bad[5] = 2;
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    // The writer stores a NaN as it is and the reader refuses it, so a director with such a value
    // can be saved but not loaded back. The summaries would have turned it into 50.
    Director nan_source;
    nan_source.config.possession_percent = kNan;
    const auto nan_bytes = nan_source.serialize_binary();
    EXPECT_FALSE(d.deserialize_binary(nan_bytes.data(), nan_bytes.size()));
    EXPECT_EQ(d, before);

    Director wide;
    // The writer cuts a long string to 128 characters, the most the reader accepts, so its output
    // can still be loaded.
    wide.config.stinger_mode = std::string(200, 's');
    const auto cut = wide.serialize_binary();
    Director back;
    ASSERT_TRUE(back.deserialize_binary(cut.data(), cut.size()));
    EXPECT_EQ(back.config.stinger_mode, std::string(128, 's'));
    // A stored count of 129 is refused even with the bytes present; 128 is taken.
    Director exact;
    exact.config.preset_id = std::string(128, 'p');
    auto bytes = exact.serialize_binary();
    ASSERT_TRUE(back.deserialize_binary(bytes.data(), bytes.size()));
    // Offset 9 follows the five-byte mark and the four-byte word and is the low byte of the preset
    // id's count. The characters start at 13, so the extra one goes in at 13 + 128, right after
    // the last.
    bytes[9] = 129;
    bytes.insert(bytes.begin() + 13 + 128, 'p');
    EXPECT_FALSE(back.deserialize_binary(bytes.data(), bytes.size()));
    Director seven;
    seven.config.cup_team_count = 7;
    const auto seven_bytes = seven.serialize_binary();
    ASSERT_TRUE(back.deserialize_binary(seven_bytes.data(), seven_bytes.size()));
    // Loading keeps the raw 7, and normalizing to 8 happens when the summary is made. The stored
    // config therefore survives a round trip unchanged.
    EXPECT_EQ(back.config.cup_team_count, 7);
    EXPECT_EQ(back.active_cup_summary().normalized_team_count, 8);
    // The choreography flag word is read from its lowest byte only.
    auto flags = Director{}.serialize_binary();
    // Adds up the fields in front of the flag word, 143 bytes in all. Each (4 + n) is a string's
    // count and length in the default config, such as the 27 characters of the preset id, so a
    // longer default or a new earlier field moves this offset.
    const std::size_t choreo_flags_at = 5 + 4 + (4 + 27) + 20 + (4 + 7) + 4 + (4 + 4) + 4 + 16 + 4 + 4 + 24 + 8;
    EXPECT_EQ(flags[choreo_flags_at], 0x30);  // server and built-in
    // Sets bits in the second byte of the word; the loaded director must still equal a default
    // one.
    flags[choreo_flags_at + 1] = 0xFF;
    ASSERT_TRUE(back.deserialize_binary(flags.data(), flags.size()));
    EXPECT_EQ(back, Director{});
}

// Returns the first entity with this name as a pointer into the scene, or null if there is none.
// The tests use the result without a check, so a renamed box stops the run here and does not show
// up as a failed comparison.
const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(CupReplayBridgeChoreoStaging, TwelveBoxesFollowTheSummaries) {
    Scene scene;
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // Applying the plan a second time must replace the boxes and not add to them; the tag count
    // below confirms that 12 remain.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    std::size_t tagged = 0;
    for (const Entity& e : scene.entities) tagged += e.tag == Director::kSceneTag ? 1 : 0;
    EXPECT_EQ(tagged, 12u);
    EXPECT_FLOAT_EQ(named(scene, "Crbc_CupBracketPodium")->transform.scale.y, 2.6f);
    EXPECT_EQ(named(scene, "Crbc_CupBracketPodium")->material.base_color, (Rgba{0.18f, 0.85f, 0.56f, 1.0f}));
    EXPECT_FLOAT_EQ(named(scene, "Crbc_CupHumanTower")->transform.scale.y, 2.6f);
    EXPECT_FLOAT_EQ(named(scene, "Crbc_CupStarBeacon")->transform.scale.y, 3.6f);
    EXPECT_FLOAT_EQ(named(scene, "Crbc_ChoreoTimelineRail")->transform.scale.x, 1.8f);
    // The marker sits at 5.5 + 2 * side: a side of 0.6 gives 6.7 here, and -0.8 gives 3.9 for the
    // preset below.
    EXPECT_NEAR(named(scene, "Crbc_ChoreoMirrorMarker")->transform.position.x, 6.7, 1e-6);

    Scene b;
    // This preset reaches the other colours: its summaries report the controller limit and refuse
    // gameplay changes.
    apply_staging_plan(b, on_preset("cup-32-pad-limit-online-lockstep-blocked").staging_plan());
    EXPECT_EQ(named(b, "Crbc_CupHumanTower")->material.base_color, (Rgba{0.96f, 0.62f, 0.16f, 1.0f}));
    EXPECT_EQ(named(b, "Crbc_StingerCurtain")->material.emissive, (Rgb{0.28f, 1.76f, 1.92f}));
    EXPECT_EQ(named(b, "Crbc_BridgeAuthorityGate")->material.base_color, (Rgba{0.92f, 0.24f, 0.32f, 1.0f}));
    EXPECT_EQ(named(b, "Crbc_ChoreoBallOrb")->material.roughness, 0.55f);
    EXPECT_NEAR(named(b, "Crbc_ChoreoMirrorMarker")->transform.position.x, 3.9, 1e-6);
    EXPECT_EQ(named(b, "Crbc_ChoreoMirrorMarker")->material.base_color, (Rgba{0.96f, 0.44f, 0.78f, 1.0f}));
    // The height starts as a float and is widened, and a widened 1.1f is not the double 1.1, so
    // the expected value takes the same route.
    EXPECT_DOUBLE_EQ(named(b, "Crbc_ChoreoBallOrb")->transform.position.y, static_cast<double>(1.1f));

    Scene c;
    apply_staging_plan(c, on_preset("cup-groups-fl-authority-stinger-off-choreo-disabled").staging_plan());
    // A phase of 0.0001 s still gives a rail 0.6 long, so the box stays visible.
    EXPECT_FLOAT_EQ(named(c, "Crbc_ChoreoTimelineRail")->transform.scale.x, 0.6f);
    Director long_phase;
    // The explicit flag must be set as well, or the duration would be worked out from the frames
    // and the 10 s ignored. Ten times the default phase takes the rail from 1.8 to just 4.5.
    long_phase.config.choreo_explicit_duration = true;
    long_phase.config.choreo_duration_sec = 10.0;
    Scene l;
    apply_staging_plan(l, long_phase.staging_plan());
    EXPECT_FLOAT_EQ(named(l, "Crbc_ChoreoTimelineRail")->transform.scale.x, 4.5f);
}

}  // namespace
}  // namespace quor::jov::crbc_test
