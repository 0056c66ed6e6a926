// The match tuning and broadcast telemetry snapshots: profile ids and presets, blends, roster fingerprints, the
// camera rig, telemetry from a lab report and the scoreboard headline.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/lab/lab_match.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/jov/workspace/workspace_test_kit.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;
using workspace_test::doc;

// Checks the id rule first and then the rows that ids select. An accepted id does not need a row
// of its own.
TEST(MatchTuningSnapshots, ProfileIdsAndPresets) {
    struct Case {
        const char* id;
        bool valid;
    };
    // The cases mark the edges: v4 and v34 pass while v3 and v35 fail. One leading zero is
    // allowed, two are not, and the letter must be a small v.
    for (const Case c : {Case{"v4", true}, Case{"v34", true}, Case{"v04", true}, Case{"v29", true}, Case{"v3", false},
                         Case{"v35", false}, Case{"V25", false}, Case{"v2a", false}, Case{"", false}, Case{"v", false},
                         Case{"v004", false}, Case{"w25", false}})
        EXPECT_EQ(DribblingTuningSnapshot::is_valid_profile_id(c.id), c.valid) << c.id;

    // An empty id yields the v29 row, which is not the same as a default snapshot: the spring is
    // 5.2 in the row and 3.6 in the default.
    const DribblingTuningSnapshot fallback = DribblingTuningSnapshot::preset_by_id("");
    EXPECT_EQ(fallback.profile_id, "v29");
    EXPECT_EQ(fallback.tether_spring, 5.2f);
    EXPECT_EQ(DribblingTuningSnapshot{}.tether_spring, 3.6f);
    const DribblingTuningSnapshot v4 = DribblingTuningSnapshot::preset_by_id("v4");
    EXPECT_EQ(v4.low_speed_ball_offset, 0.43f);
    EXPECT_EQ(v4.sprint_ball_offset, 1.34f);
    const DribblingTuningSnapshot v25 = DribblingTuningSnapshot::preset_by_id("v25");
    EXPECT_EQ(v25.knock_chase_gain, 0.48f);
    EXPECT_EQ(v25.ballistic_touch_model, 0.9f);
    EXPECT_EQ(DribblingTuningSnapshot::preset_by_id("v34").run_ball_offset, 0.69f);
    EXPECT_EQ(DribblingTuningSnapshot::preset_by_id("v12").run_ball_offset, 0.7f);
}

// The weight is held between 0 and 1, so 2 gives exactly b and -1 exactly a, id included. NaN
// counts as 0 and cannot spread into the numbers.
TEST(MatchTuningSnapshots, Blend) {
    const DribblingTuningSnapshot a = DribblingTuningSnapshot::preset_by_id("v4");
    const DribblingTuningSnapshot b = DribblingTuningSnapshot::preset_by_id("v25");
    EXPECT_EQ(blend_dribbling_tuning(a, b, 2.0f), b);
    EXPECT_EQ(blend_dribbling_tuning(a, b, -1.0f), a);
    EXPECT_EQ(blend_dribbling_tuning(a, b, std::numeric_limits<float>::quiet_NaN()), a);
    const DribblingTuningSnapshot half = blend_dribbling_tuning(a, b, 0.5f);
    // An id cannot be mixed, so it switches at the middle: 0.5 already takes the id of b, while
    // 0.49 keeps that of a.
    EXPECT_EQ(half.profile_id, "v25");
    // Halfway from 0.43 to 0.34 is about 0.385. The expected value uses a fused multiply-add,
    // which rounds once; a separate multiply and add could differ in the last bit and fail this
    // exact comparison.
    EXPECT_EQ(half.low_speed_ball_offset, std::fmaf(0.34f - 0.43f, 0.5f, 0.43f));
    EXPECT_EQ(blend_dribbling_tuning(a, b, 0.49f).profile_id, "v4");
}

TEST(MatchTuningSnapshots, RosterFingerprint) {
    using T = TacticsV3Snapshot;
    // Fixed results: any change to the hash or to how entries are joined shows up here, and an
    // empty roster has a fingerprint other than zero.
    EXPECT_EQ(T::compute_roster_fingerprint({"a", "b"}), 0x294C7DD6u);
    EXPECT_EQ(T::compute_roster_fingerprint({}), 0x811C9DC5u);
    EXPECT_EQ(T::compute_roster_fingerprint({"1:Keeper"}), 1168078076u);
    EXPECT_EQ(T::compute_roster_fingerprint({"1:Keeper", "9:Striker"}), 469492385u);
    // Entries are set apart by '|', so two empty entries feed the hash the same bytes as one entry
    // that is itself "|".
    EXPECT_EQ(T::compute_roster_fingerprint({"", ""}), T::compute_roster_fingerprint({"|"}));
}

TEST(BroadcastTelemetrySnapshots, CameraRigSunAndFog) {
    using S = BroadcastAtmosphereSnapshot;
    struct Case {
        const char* preset;
        float zoom;
        float distance, pitch, fov;
    };
    // Zoom changes the distance but not the pitch or the field of view. The tele rows show that
    // limits apply at the ends: 35 times 2 is 70 but 92 times 0.6 is 55.2, so plain division does
    // not explain both. An unknown preset gets the broadcast rig, and a NaN zoom counts as 0.6,
    // which turns 46 into about 76.7.
    const Case cases[] = {
        {"tele", 2.0f, 35.0f, 0.56f, 42.0f},     {"pro", 1.6f, 14.0f, 0.24f, 60.0f},
        {"tele", 0.6f, 92.0f, 0.56f, 42.0f},     {"broadcast", 1.0f, 46.0f, 0.49f, 48.0f},
        {"unknown", 1.0f, 46.0f, 0.49f, 48.0f},  {"dynamic", 1.0f, 34.0f, 0.42f, 54.0f},
        {"end_to_end", 1.0f, 40.0f, 0.46f, 52.0f},
        {"broadcast", std::numeric_limits<float>::quiet_NaN(), 46.0f / 0.6f, 0.49f, 48.0f},
    };
    for (const Case& c : cases) {
        const BroadcastCameraRig rig = S::camera_rig_for_preset(c.preset, c.zoom);
        EXPECT_EQ(rig.distance_m, c.distance) << c.preset << " " << c.zoom;
        EXPECT_EQ(rig.pitch_rad, c.pitch) << c.preset;
        EXPECT_EQ(rig.fov_deg, c.fov) << c.preset;
    }
    EXPECT_EQ(S::sun_hours_for_time_of_day("night"), 22.4f);
    EXPECT_EQ(S::sun_hours_for_time_of_day("sunset"), 18.2f);
    // Words are matched by exact case, so "Night" is unknown and gets 14.5 instead of 22.4.
    EXPECT_EQ(S::sun_hours_for_time_of_day("Night"), 14.5f);
    EXPECT_EQ(S::fog_density_for_weather("clear"), 0.001f);
    EXPECT_EQ(S::fog_density_for_weather("rain"), 0.0026f);
    EXPECT_EQ(S::fog_density_for_weather("snow"), 0.0032f);
    EXPECT_EQ(S::fog_density_for_weather("fog"), 0.0046f);
}

// Builds lab reports by hand and checks the values derived from them, with several inputs placed
// outside the range the snapshot keeps.
TEST(BroadcastTelemetrySnapshots, TelemetryFromALabReport) {
    struct Case {
        std::uint8_t hg, ag;
        std::uint32_t hs, as, hp, ap;
        float possession, bookmark;
        std::uint32_t saves;
    };
    // Possession is the home share of passes: 150 of 200 gives 75, no passes at all give 50, and
    // the extremes stop at 5 and 95. Saves are shots less goals, so 13 shots and 3 goals give 10,
    // and 3 shots with 5 goals give 0 rather than a negative count. The bookmark is 12.5 once
    // there is a goal.
    const Case cases[] = {
        {0, 0, 4, 2, 0, 0, 50.0f, 0.0f, 6},
        {1, 0, 4, 2, 300, 0, 95.0f, 12.5f, 5},
        {0, 0, 1, 1, 0, 300, 5.0f, 0.0f, 2},
        {3, 2, 2, 1, 100, 100, 50.0f, 12.5f, 0},  // more goals than shots
        {2, 1, 8, 5, 150, 50, 75.0f, 12.5f, 10},
    };
    for (const Case& c : cases) {
        ModularLabMatchReport r;
        r.home_goals = c.hg;
        r.away_goals = c.ag;
        r.home_shots = c.hs;
        r.away_shots = c.as;
        r.home_passes = c.hp;
        r.away_passes = c.ap;
        // A finite value that is too large is cut to 20, whereas infinity becomes 0 and not the
        // upper limit.
        r.home_xg = 25.0f;
        r.away_xg = std::numeric_limits<float>::infinity();
        r.last_ai_explanation = std::string(150, 'x');
        const MatchTelemetrySnapshot t = MatchTelemetrySnapshot::from_lab_report(r);
        EXPECT_EQ(t.match_minute, 90u);
        EXPECT_EQ(t.home_possession_pct, c.possession);
        EXPECT_EQ(t.replay_bookmark_sec, c.bookmark);
        EXPECT_EQ(t.saves, c.saves);
        EXPECT_EQ(t.home_xg, 20.0f);
        EXPECT_EQ(t.away_xg, 0.0f);
        // The 150 letters of the explanation are cut to 120.
        EXPECT_EQ(t.last_event_summary, std::string(120, 'x'));
    }
}

TEST(BroadcastTelemetrySnapshots, ScoreboardHeadline) {
    MatchTelemetrySnapshot t;
    t.home_goals = 2;
    t.away_goals = 1;
    t.match_minute = 90;
    t.home_xg = 1.5f;
    t.away_xg = 0.8f;
    // Expected goals are printed with two decimals, so 1.5 appears as 1.50.
    EXPECT_EQ(t.format_scoreboard_headline("Castelmar", "Corvana"), "Castelmar 2 - 1 Corvana (90' | xG 1.50-0.80)");
    // A name of 300 letters does not stretch the headline, which stops at 159 bytes.
    EXPECT_EQ(t.format_scoreboard_headline(std::string(300, 'h'), "a").size(), 159u);
}

}  // namespace
}  // namespace quor::jov
