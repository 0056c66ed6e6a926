// The workspace document's fields: each read by its JSON kind, and the text fields that accept only their words.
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

// Each row reads one member into a new workspace, so a value of the wrong JSON kind shows as the
// field's default: 0.22 for the drag, 50 for the slider and 0 for the counters. A number of the
// right kind but outside the range is moved to a bound instead of being refused.
TEST(WorkspaceDocument, FieldsAcceptedByJsonKind) {
    // Floats are compared through their widened values, integers exactly.
    struct Case {
        std::string member;
        // One return type serves fields of several kinds. A float, a 32-bit integer and a flag all
        // convert to double without loss, so the comparison below stays exact.
        std::function<double(const W&)> read;
        double expected;
    };
    // Rounds the literal to float before widening it, just as the field does. The double 0.3 and
    // the widened 0.3f differ, so a plain 0.3 as the expected value would fail.
    const auto f = [](float v) { return static_cast<double>(v); };
    // The largest float is about 3.4e38, so 1e39 becomes infinite and falls to the minimum 0.05,
    // while 1e30 is still finite and is held to the maximum 0.55. For integers the low 32 bits are
    // taken before the range: 4294967338 is 2^32 + 42 and gives 42, and 4294967299 gives 3 goals
    // instead of the cap 99. Large floating numbers do not wrap, so 1e300 on a slider gives 100.
    // For the counters, 2.0 and 1e2 are floating numbers to the parser, although their values are
    // whole.
    const Case cases[] = {
        // 32-bit floats: any number, rounded to float, held to the range; not finite as a float → the minimum
        {R"("ball":{"dragCoeffBase":1})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.55f)},
        {R"("ball":{"dragCoeffBase":"0.3"})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.22f)},
        {R"("ball":{"dragCoeffBase":1e300})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.05f)},
        {R"("ball":{"dragCoeffBase":1e39})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.05f)},
        {R"("ball":{"dragCoeffBase":1e30})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.55f)},
        {R"("ball":{"dragCoeffBase":-1e39})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.05f)},
        {R"("ball":{"dragCoeffBase":0.3})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.3f)},
        {R"("ball":{"dragCoeffBase":true})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.22f)},
        {R"("ball":{"dragCoeffBase":null})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.22f)},
        {R"("ai":{"shotMaxDistM":10})", [](const W& w) { return w.ai.shot_max_dist_m; }, 14.0},
        {R"("referee":{"offsideToleranceM":-1})", [](const W& w) { return w.referee.offside_tolerance_m; }, 0.0},
        {R"("broadcastAtmosphere":{"cameraHeightM":100})",
         [](const W& w) { return w.broadcast_atmosphere.camera_height_m; }, 38.0},
        {R"("broadcastAtmosphere":{"cameraHeightM":2})",
         [](const W& w) { return w.broadcast_atmosphere.camera_height_m; }, 8.0},
        {R"("broadcastAtmosphere":{"cameraHeightM":"20"})",
         [](const W& w) { return w.broadcast_atmosphere.camera_height_m; }, 18.0},
        {R"("broadcastAtmosphere":{"cameraZoom":1e40})",
         [](const W& w) { return w.broadcast_atmosphere.camera_zoom; }, f(0.6f)},
        // model: only strings; "classic" and "engine" set the classic flag, anything else clears it
        {R"("ball":{"model":"engine"})", [](const W& w) { return w.ball.model; }, 1},
        {R"("ball":{"model":"classic"})", [](const W& w) { return w.ball.model; }, 1},
        {R"("ball":{"model":"Classic"})", [](const W& w) { return w.ball.model; }, 0},
        {R"("ball":{"model":1})", [](const W& w) { return w.ball.model; }, 0},
        // signed sliders: cut toward zero, low 32 bits of integers, held to 1..100
        {R"("tacticsV3":{"defensiveWidth":0})", [](const W& w) { return w.tactics_v3.defensive_width; }, 1},
        {R"("tacticsV3":{"defensiveWidth":250})", [](const W& w) { return w.tactics_v3.defensive_width; }, 100},
        {R"("tacticsV3":{"defensiveWidth":55.9})", [](const W& w) { return w.tactics_v3.defensive_width; }, 55},
        {R"("tacticsV3":{"defensiveWidth":-3})", [](const W& w) { return w.tactics_v3.defensive_width; }, 1},
        {R"("tacticsV3":{"defensiveWidth":2.9})", [](const W& w) { return w.tactics_v3.defensive_width; }, 2},
        {R"("tacticsV3":{"defensiveWidth":4294967338})", [](const W& w) { return w.tactics_v3.defensive_width; }, 42},
        {R"("tacticsV3":{"defensiveWidth":1e300})", [](const W& w) { return w.tactics_v3.defensive_width; }, 100},
        {R"("tacticsV3":{"defensiveWidth":-1e300})", [](const W& w) { return w.tactics_v3.defensive_width; }, 1},
        {R"("tacticsV3":{"defensiveWidth":"7"})", [](const W& w) { return w.tactics_v3.defensive_width; }, 50},
        // unsigned: only unsigned integers, low 32 bits, then the cap
        {R"("tacticsV3":{"rosterFingerprint":7})", [](const W& w) { return w.tactics_v3.roster_fingerprint; }, 7},
        {R"("tacticsV3":{"rosterFingerprint":-5})", [](const W& w) { return w.tactics_v3.roster_fingerprint; }, 0},
        {R"("tacticsV3":{"rosterFingerprint":3.5})", [](const W& w) { return w.tactics_v3.roster_fingerprint; }, 0},
        {R"("matchTelemetry":{"homeGoals":150})", [](const W& w) { return w.match_telemetry.home_goals; }, 99},
        {R"("matchTelemetry":{"homeGoals":-1})", [](const W& w) { return w.match_telemetry.home_goals; }, 0},
        {R"("matchTelemetry":{"homeGoals":2.0})", [](const W& w) { return w.match_telemetry.home_goals; }, 0},
        {R"("matchTelemetry":{"homeGoals":1e2})", [](const W& w) { return w.match_telemetry.home_goals; }, 0},
        {R"("matchTelemetry":{"homeGoals":4294967296})", [](const W& w) { return w.match_telemetry.home_goals; }, 0},
        {R"("matchTelemetry":{"homeGoals":4294967299})", [](const W& w) { return w.match_telemetry.home_goals; }, 3},
        {R"("matchTelemetry":{"matchMinute":121})", [](const W& w) { return w.match_telemetry.match_minute; }, 120},
        {R"("matchTelemetry":{"homePasses":10000})", [](const W& w) { return w.match_telemetry.home_passes; }, 9999},
        // a group that is not an object is skipped whole, and the rest is still read
        {R"("ball":[],"ai":{"shotMaxDistM":30})", [](const W& w) { return w.ai.shot_max_dist_m; }, 30.0},
        {R"("ball":"x","referee":{"strictness":0.5})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.22f)},
    };
    for (const Case& c : cases) {
        // A new workspace for every row keeps one row's value from hiding that the next one was
        // refused.
        W w;
        // The document as a whole must be accepted even when the row's field is not. The assertion
        // ends the test at once, because the reads below would mean nothing after a failed parse.
        ASSERT_TRUE(w.apply_json(doc(c.member))) << c.member;
        // Exact equality works for the floats because both sides went through the same rounding to
        // float.
        EXPECT_EQ(c.read(w), c.expected) << c.member;
    }
}

// The word fields compare the whole text with its case: "4-4-2 " with a trailing space and "TELE"
// both give the default, even though "tele" is known. The last event summary is free text that is
// only cut to length.
TEST(WorkspaceDocument, TextFieldsAcceptOnlyTheirWords) {
    struct Case {
        std::string member;
        std::function<std::string(const W&)> read;
        std::string expected;
    };
    // The summary is held to 120 bytes, not characters. In the last row 119 letters and a two-byte
    // letter make 121 bytes; a cut at 120 would leave half a letter and invalid UTF-8, so the
    // whole letter goes and 119 bytes stay.
    const Case cases[] = {
        {R"("tacticsV3":{"formation":"4-2-3-1"})", [](const W& w) { return w.tactics_v3.formation; }, "4-2-3-1"},
        {R"("tacticsV3":{"formation":"4-4-1-1"})", [](const W& w) { return w.tactics_v3.formation; }, "4-4-1-1"},
        {R"("tacticsV3":{"formation":"4-4-2 "})", [](const W& w) { return w.tactics_v3.formation; }, "4-3-3"},
        {R"("tacticsV3":{"formation":"4-2-2-2"})", [](const W& w) { return w.tactics_v3.formation; }, "4-3-3"},
        {R"("tacticsV3":{"formation":"442"})", [](const W& w) { return w.tactics_v3.formation; }, "4-3-3"},
        {R"("broadcastAtmosphere":{"cameraPreset":"TELE"})",
         [](const W& w) { return w.broadcast_atmosphere.camera_preset; }, "broadcast"},
        {R"("broadcastAtmosphere":{"cameraPreset":"tele"})",
         [](const W& w) { return w.broadcast_atmosphere.camera_preset; }, "tele"},
        {R"("broadcastAtmosphere":{"weather":"snow"})", [](const W& w) { return w.broadcast_atmosphere.weather; },
         "snow"},
        {R"("broadcastAtmosphere":{"weather":"hail"})", [](const W& w) { return w.broadcast_atmosphere.weather; },
         "clear"},
        {R"("broadcastAtmosphere":{"timeOfDay":"sunset"})",
         [](const W& w) { return w.broadcast_atmosphere.time_of_day; }, "sunset"},
        {R"("matchTelemetry":{"lastEventSummary":")" + std::string(200, 'e') + "\"}",
         [](const W& w) { return w.match_telemetry.last_event_summary; }, std::string(120, 'e')},
        {R"("matchTelemetry":{"lastEventSummary":")" + std::string(119, 'e') + "\xC5\x9F\"}",
         [](const W& w) { return w.match_telemetry.last_event_summary; }, std::string(119, 'e')},
    };
    for (const Case& c : cases) {
        W w;
        ASSERT_TRUE(w.apply_json(doc(c.member))) << c.member;
        EXPECT_EQ(c.read(w), c.expected) << c.member;
    }
    W w;
    // A non-empty start shows that the empty text was really stored. Here an empty string is a
    // value in its own right, unlike in the word fields, where a text outside the list gives the
    // default.
    w.match_telemetry.last_event_summary = "goal";
    ASSERT_TRUE(w.apply_json(doc(R"("matchTelemetry":{"lastEventSummary":""})")));
    EXPECT_EQ(w.match_telemetry.last_event_summary, "");
}

}  // namespace
}  // namespace quor::jov
