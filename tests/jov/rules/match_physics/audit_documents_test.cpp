/*
 * Checks the audit documents of four match physics directors, as JSON text and as parsed values. A
 * table pairs each golden folder with a builder and its preset list; two tests walk it, one
 * against the golden files and one for the fallback to the first preset. The later tests parse
 * single documents and check chosen fields, or set fields on a director and call its writer
 * directly. Some checks search the raw text instead, because parsing hides how a number was
 * printed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include <nlohmann/json.hpp>

#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/pad_trace_realism_director.h"
#include "jov/rules/match_physics/player_motor_director.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"
#include "jov/rules/match_physics/realism_card.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

using nlohmann::json;

// The match physics directors' audit documents: golden folder, builder, presets (the default first).
struct MatchPhysicsAudit {
    std::string_view folder;
    std::string (*build)(std::string_view);
    // Must not be empty: the fallback test reads element 0 as the document that an unknown id has
    // to give.
    std::span<const std::string_view> presets;
};

// A preset added to one of these id arrays is picked up by the golden test without an edit here,
// so its golden document has to be added along with it.
const MatchPhysicsAudit kMatchPhysicsAudits[] = {
    {"realism-score-audit", &realism_audit_document, kRealismPresetIds},
    {"goal-net-audit", &goal_net_audit_document, kGoalNetPresetIds},
    {"player-motor-audit", &player_motor_audit_document, kPlayerMotorPresetIds},
    {"pad-trace-realism-audit", &pad_trace_realism_audit_document, kPadTracePresetIds},
};

TEST(AuditDocuments, EveryPresetMatchesItsGoldenDocument) {
    for (const auto& row : kMatchPhysicsAudits)
        for (const std::string_view preset : row.presets)
            testing::expect_matches_golden(row.folder, preset, row.build(preset));
}

TEST(AuditDocuments, UnknownOrCaseChangedPresetGivesTheDefaultDocument) {
    for (const auto& row : kMatchPhysicsAudits) {
        const std::string fallback = row.build(row.presets[0]);
        EXPECT_EQ(row.build("Bogus"), fallback) << row.folder;
        EXPECT_EQ(row.build(""), fallback) << row.folder;
        std::string upper(row.presets[0]);
        // Lowers the code of ASCII letters by 32, so 'a' (97) becomes 'A' (65), while hyphens and
        // digits stay. The result differs from the real id only in case, which shows that ids are
        // matched case-sensitively.
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        EXPECT_EQ(row.build(upper), fallback) << row.folder;
        // The documents end without a newline, so a golden file must not gain one. Calling back()
        // also needs a non-empty document.
        EXPECT_NE(fallback.back(), '\n');
    }
}

// Collects the member names of an object. The json type keeps its members sorted by name, so the
// result is alphabetical and says nothing about the order in the printed text. Calling key()
// throws for an array, so pass objects only.
std::vector<std::string> keys(const json& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

TEST(AuditDocuments, RealismDocumentOfANewDirector) {
    const json d = json::parse(realism_audit_document("wyscout-pro"));
    // The expected names have to be in alphabetical order, and the comparison covers the complete
    // list, so an extra or missing top-level key fails.
    EXPECT_EQ(keys(d), (std::vector<std::string>{"cardChecksumAll", "format", "hapticsAndStride", "populationModelsV1",
                                                 "profile", "realTimebase", "reference", "replayDirector", "scores"}));
    EXPECT_EQ(d["format"], "QUORREALISM1");
    EXPECT_EQ(d["reference"], "wyscout.v1");
    EXPECT_EQ(d["cardChecksumAll"].get<std::uint32_t>(), wyscout_v1_card_checksum());
    // The parser stores a non-negative whole number as unsigned, so this fails if the checksum is
    // written with a minus sign or a decimal point.
    EXPECT_TRUE(d["cardChecksumAll"].is_number_unsigned());
    const json& s = d["scores"];
    for (const char* k : {"overall", "decision", "shape", "press", "stats"})
        EXPECT_NEAR(s[k].get<double>(), 100.0, 1e-9);
    // Comparing json numbers ignores their type, so 29.0 would equal 29 below. This separate check
    // makes sure the count is printed as an integer.
    EXPECT_TRUE(s["scoredMetrics"].is_number_integer());
    EXPECT_EQ(s["scoredMetrics"], 29);
    EXPECT_EQ(s["totalMetrics"], 32);
    EXPECT_EQ(s["inPlayMinPerMatch"], 6.0);
    EXPECT_NEAR(s["releaseDwellMedianS"].get<double>(), 0.92788, 5e-6);
    const json& m = d["populationModelsV1"];
    EXPECT_EQ(m["shotX"], 93.0);
    EXPECT_NEAR(m["shotDistanceM"].get<double>(), 12.7138, 5e-5);
    EXPECT_NEAR(m["goalAngleRad"].get<double>(), 0.5349, 5e-5);
    EXPECT_EQ(m["penaltyXg"], 0.7264325323475046);
    EXPECT_EQ(m["passKind"], "simple");
    const json& r = d["replayDirector"];
    EXPECT_EQ(r["orbitYaw"], 1.5707963267948966);
    // A list of two plain strings builds an array, not a key and value pair, so the order of the
    // replay angles is compared too.
    EXPECT_EQ(r["plan"], json({"broadcast", "insideGoal"}));
    EXPECT_EQ(r["varHoldSeconds"], 2.2);
    EXPECT_DOUBLE_EQ(r["varOrbitDistanceM"].get<double>(), 49.6);
    const json& h = d["hapticsAndStride"];
    EXPECT_EQ(h["strideStepM"], 1.48);
    // The reverse of the count check: the duration has to be printed with a fraction or exponent,
    // even if its value is whole.
    EXPECT_TRUE(h["durationMs"].is_number_float());
    const std::string text = realism_audit_document("wyscout-pro");
    // Scores are printed with all their digits. The tolerance of 1e-9 above would also accept a
    // rounded 100.0, so the text itself is searched.
    EXPECT_NE(text.find("100.00000000000001"), std::string::npos);
    // The search on the left includes the checksum value, the one on the right only the key. Equal
    // offsets mean that both presets write the same checksum at the same place; if the value
    // differed, the left side would be npos and could not match.
    EXPECT_EQ(realism_audit_document("arcade-chaos").find("\"cardChecksumAll\": " +
                                                          std::to_string(wyscout_v1_card_checksum())),
              text.find("\"cardChecksumAll\""));

    const json lb = json::parse(realism_audit_document("long-ball-direct"));
    EXPECT_EQ(lb["realTimebase"], true);
    // The default preset gives 6.0 for this same field, so the value depends on the preset.
    EXPECT_EQ(lb["scores"]["inPlayMinPerMatch"], 55.0);
    EXPECT_EQ(lb["replayDirector"]["plan"], json({"trail", "low", "insideGoal"}));
}

TEST(AuditDocuments, GoalNetDocumentOfTheDefaultAndWetPresets) {
    const json d = json::parse(goal_net_audit_document("power-top-bins"));
    EXPECT_EQ(keys(d), (std::vector<std::string>{"atmosphere", "ballSurfacePhysics", "clothImpact", "format",
                                                 "goalStyle", "netSystem", "presetId"}));
    EXPECT_EQ(d["goalStyle"]["architecture"], "broadcast-tower");
    EXPECT_EQ(d["goalStyle"]["depthAtImpactM"], 1.2837234042553192);
    EXPECT_EQ(d["goalStyle"]["goalHeightM"], 2.5755555555555554);
    const json& c = d["clothImpact"];
    EXPECT_DOUBLE_EQ(c["shotSpeedMps"].get<double>(), 43.0755);
    // The same speed in other units: 43.0755 * 3.6 = 155.0718. The tolerance absorbs rounding in
    // the multiplication.
    EXPECT_NEAR(c["shotSpeedKmh"].get<double>(), 155.0718, 1e-9);
    EXPECT_EQ(c["impactEnergy01"], 1.0);
    EXPECT_EQ(c["totalVertices"], 585);
    EXPECT_EQ(c["activePanelCount"], 5);
    EXPECT_NEAR(c["peakBackDispM"].get<double>(), 0.9340296844662579, 1e-9);
    const json& b = d["ballSurfacePhysics"];
    EXPECT_TRUE(b["massGrams"].is_number_integer());
    EXPECT_EQ(b["rollDragAt12Mps"], 0.5993333333333333);
    EXPECT_NEAR(b["bouncePlanarDamping"].get<double>(), 0.721, 5e-4);
    EXPECT_EQ(d["atmosphere"]["skyTopHex"], "#4c8ec1");
    EXPECT_EQ(d["atmosphere"]["sunElevationDeg"], 19.719018827950308);

    const json wet = json::parse(goal_net_audit_document("wet-finesse-curl"));
    EXPECT_EQ(wet["clothImpact"]["contactPanel"], "side");
    // The vertex count equals that of the default preset, although the contact panel here is the
    // side one.
    EXPECT_EQ(wet["clothImpact"]["totalVertices"], 585);
    EXPECT_EQ(wet["ballSurfacePhysics"]["pitchLineHex"], "#fff1c7");
}

TEST(AuditDocuments, GoalNetShotKindIsWrittenAsConfigured) {
    GoalNetPhysicsAtmosphereDirector d;
    d.config.shot_kind = "normal";
    const json doc = json::parse(d.to_goal_net_audit_json());
    EXPECT_EQ(doc["clothImpact"]["shotKind"], "normal");
    // Writing the document must not change what the next call writes, even though the first call
    // may have run the simulation.
    EXPECT_EQ(d.to_goal_net_audit_json(), d.to_goal_net_audit_json());
}

TEST(AuditDocuments, PlayerMotorDocumentUsesTheSchemaHeadKey) {
    const json d = json::parse(player_motor_audit_document("sprint-carry-arc"));
    EXPECT_EQ(keys(d),
              (std::vector<std::string>{"ballCarry", "collision", "framePerf", "motor", "presetId", "schema"}));
    EXPECT_EQ(d["schema"], "QUORMOTORPERF1");
    // The four sizes pin the number of fields in each section. A field added to the document fails
    // here until its count is raised.
    EXPECT_EQ(keys(d["motor"]).size(), 9u);
    EXPECT_EQ(keys(d["collision"]).size(), 8u);
    EXPECT_EQ(keys(d["ballCarry"]).size(), 11u);
    EXPECT_EQ(keys(d["framePerf"]).size(), 8u);
    EXPECT_EQ(d["motor"]["walkJogRunSprintMps"], json({1.7, 3.6, 5.3, 7.6}));
    EXPECT_EQ(d["collision"]["tieBreakAngleRad"], 5.09);
    EXPECT_EQ(d["collision"]["iterations"], 3);
    EXPECT_EQ(d["ballCarry"]["pocketDistanceM"], 0.95);
    EXPECT_EQ(d["ballCarry"]["contactIntervalSec"], 0.42);
    EXPECT_EQ(d["framePerf"]["sampleCount"], 20);
    EXPECT_EQ(d["framePerf"]["counterCount"], 32);
    EXPECT_EQ(d["framePerf"]["acceptanceRunIdValid"], true);
    const json duel = json::parse(player_motor_audit_document("capsule-collision-duel"));
    EXPECT_EQ(duel["ballCarry"]["pocketMode"], "shield");
    EXPECT_EQ(duel["collision"]["hardCapsuleSeparated"], true);
    EXPECT_NEAR(duel["collision"]["finalDistanceM"].get<double>(), 0.68, 1e-12);
    EXPECT_EQ(duel["framePerf"]["meets120FpsBudget"], false);

    // An id with upper-case hex digits counts as invalid. Setting the flag back to true and
    // comparing whole documents then proves that the id influences nothing else, and that a new
    // director matches the "sprint-carry-arc" preset.
    PlayerMotorBallPerfDirector upper;
    upper.acceptance_run_id = "7A3E4C21-9B1F-4D8A-A6C0-1F2E3D4C5B6A";
    json changed = json::parse(upper.to_player_motor_perf_audit_json());
    EXPECT_EQ(changed["framePerf"]["acceptanceRunIdValid"], false);
    changed["framePerf"]["acceptanceRunIdValid"] = true;
    EXPECT_EQ(changed, d);
}

TEST(AuditDocuments, PadTraceDocumentOfANewDirector) {
    const json d = json::parse(pad_trace_realism_audit_document("local-2p-split-watch"));
    EXPECT_EQ(keys(d), (std::vector<std::string>{"format", "localPadRoster", "nativeActionTrace", "presetId",
                                                 "realismReferenceLitV0", "replayAuthoritySchema"}));
    EXPECT_EQ(d["localPadRoster"]["keyboardMode"], "p2-full");
    EXPECT_EQ(d["localPadRoster"]["effectiveLimitMs"], 500);
    EXPECT_EQ(d["localPadRoster"]["stalled"], true);
    EXPECT_EQ(d["nativeActionTrace"]["aimStickX"], 0.75);
    EXPECT_EQ(d["nativeActionTrace"]["aimWindowOpen"], true);
    EXPECT_EQ(d["nativeActionTrace"]["purpose"], "first_1v1");
    EXPECT_EQ(d["realismReferenceLitV0"]["compositeScore"], 99.0);
    // Written as a product so that the test gets the same double as the same multiplication in the
    // director; a rounded 2.511 might differ in the last bit.
    EXPECT_EQ(d["realismReferenceLitV0"]["goalsCompressedTarget"], 2.7 * 0.93);
    EXPECT_EQ(d["realismReferenceLitV0"]["scoredMetricCount"], 29);
    EXPECT_EQ(d["realismReferenceLitV0"]["tempoBand"], json({1.0, 1.4}));
    EXPECT_EQ(d["replayAuthoritySchema"]["firstError"], "");
    EXPECT_EQ(d["replayAuthoritySchema"]["playerSkeleton"], "jov_player");
    // Parsed, 99 and 99.0 compare equal, so only the text can show that the decimal point is kept.
    EXPECT_NE(pad_trace_realism_audit_document("local-2p-split-watch").find("\"compositeScore\": 99.0"),
              std::string::npos);

    const json legacy = json::parse(pad_trace_realism_audit_document("replay-authority-v1-legacy"));
    EXPECT_EQ(legacy["nativeActionTrace"]["aimStickY"], 0.0);
    EXPECT_EQ(legacy["nativeActionTrace"]["aimStickValidForVersion"], false);
    EXPECT_EQ(legacy["replayAuthoritySchema"]["playerModel"], "fullbody");

    PadTraceRealismAuthorityDirector wide;
    // The expected limits fit four heartbeat intervals with a floor of 500: 200 gives 800, the
    // default 120 would give 480 and is raised to 500, and a negative interval also ends at 500.
    wide.config.heartbeat_interval_ms = 200;
    EXPECT_EQ(json::parse(wide.to_pad_trace_realism_audit_json())["localPadRoster"]["effectiveLimitMs"], 800);
    wide.config.heartbeat_interval_ms = -40;
    EXPECT_EQ(json::parse(wide.to_pad_trace_realism_audit_json())["localPadRoster"]["effectiveLimitMs"], 500);
}

// JSON has no notation for NaN or infinity, and nlohmann's writer prints null for them. Each
// director gets such values in several fields and its text is searched for that word, so no string
// in these documents may contain it either.
TEST(AuditDocuments, NonFiniteFieldsNeverPrintAsNull) {
    MatchRealismReplayHapticsDirector realism;
    realism.probe_shot_x = NAN;
    realism.haptic_intensity = INFINITY;
    realism.var_offside_depth_m = NAN;
    const std::string r = realism.to_realism_audit_json();
    EXPECT_EQ(r.find("null"), std::string::npos);
    // A NaN shot position is replaced by 93.0, the value the default preset document shows. The
    // other replaced fields are checked only for the absence of null.
    EXPECT_EQ(json::parse(r)["populationModelsV1"]["shotX"], 93.0);

    GoalNetPhysicsAtmosphereDirector net;
    net.config.shot_power01 = NAN;
    net.config.impact_height_m = -INFINITY;
    net.config.impact_lateral_m = NAN;
    EXPECT_EQ(net.to_goal_net_audit_json().find("null"), std::string::npos);

    PlayerMotorBallPerfDirector motor;
    motor.target_speed_mps = NAN;
    motor.opponent_distance_m = INFINITY;
    motor.rendezvous_distance_m = NAN;
    EXPECT_EQ(motor.to_player_motor_perf_audit_json().find("null"), std::string::npos);

    PadTraceRealismAuthorityDirector pad;
    pad.config.pass_completion = NAN;
    pad.config.ppda = INFINITY;
    EXPECT_EQ(pad.to_pad_trace_realism_audit_json().find("null"), std::string::npos);
}

}  // namespace
}  // namespace quor::jov
