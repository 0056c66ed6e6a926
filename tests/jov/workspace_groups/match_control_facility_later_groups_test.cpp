// The match, control and facility groups from the audio palette on: one field read at a time against the value its rule
// gives, the routes with their fallbacks, and the text rules these groups share.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/ai_v3_decision_audit_route.h"
#include "jov/workspace_groups/camera_emblem_life_route.h"
#include "jov/workspace_groups/career_ops_route.h"
#include "jov/workspace_groups/facility_decor_route.h"
#include "jov/workspace_groups/facility_mind_route.h"
#include "jov/workspace_groups/gamepad_settlement_route.h"
#include "jov/workspace_groups/match_audio_control_palette_route.h"
#include "jov/workspace_groups/match_broadcast_route.h"
#include "jov/workspace_groups/match_handoff_auth_route.h"
#include "jov/workspace_groups/model_save_phone_route.h"
#include "jov/workspace_groups/pad_trace_realism_route.h"
#include "jov/workspace_groups/player_motor_perf_route.h"
#include "jov/workspace_groups/wasm_ffi_gpf_telemetry_route.h"
#include "jov/workspace_groups/workforce_contracts_route.h"
#include "tests/jov/workspace_groups/group_test_files.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;

// The value a default workspace holds for `key` of `group` after reading {group: {key: value}}, as written.
json later_read_one(const char* group, const char* key, const json& value) {
    // A fresh block holds the defaults, so a value the reader turns down shows up later as the
    // group's default. For example, the text "0.5" for w12Power comes back as the number 0.86.
    MatchControlFacilityBlock records;
    // Nested braces build objects here because nlohmann::json treats a list of two-element entries
    // whose first element is a string as key and value. The result is a document with one group
    // holding one key; the reader has to cope with the absence of the other groups.
    group_test::read_match_control_facility_groups(json{{group, json{{key, value}}}}, records);
    json document = json::object();
    // The value is fetched from the written document rather than from the record, so a case covers
    // both directions: the key must be known to the reader and to the writer, under the same
    // spelling.
    group_test::write_match_control_facility_groups(document, records);
    // at() throws on a missing key, whereas operator[] on this non-const object would insert a
    // null. A misspelled group or key therefore stops the test with an exception instead of
    // producing a null to compare.
    return document.at(group).at(key);
}

// Floats are written widened, so an expected decimal is compared as the float it names.
bool later_same_value(const json& written, const json& expected) {
    // A float such as 7.6 widened to double is about 7.5999999, which differs from the double
    // parsed from "7.6". Narrowing both sides gives the same float again. The path is chosen by
    // the expected text: "20.0" parses as a float and comes here, "20" parses as an integer and
    // does not.
    if (expected.is_number_float() && written.is_number())
        return static_cast<float>(written.get<double>()) == static_cast<float>(expected.get<double>());
    // Texts, booleans and integers are compared exactly. nlohmann::json compares numbers by value
    // across its signed and unsigned kinds, so a written signed 4 equals the unsigned 4 that the
    // parser makes of "4". An expected float against a written text also lands here and is
    // unequal.
    return written == expected;
}

// One row of a field table. Both values are JSON text so that a row can state the type as well as
// the value: "1" is a number, "\"1\"" a string and "true" a switch. The pointers are not owned;
// the rows use string literals, which live as long as the program.
struct LaterGroupFieldCase {
    // Group and key are used twice, to build the document that is read and to look up the result
    // in the one that is written.
    const char* group;
    const char* key;
    // Being text, this can carry numbers that a float field could not, such as 1e39, or an integer
    // of 64 bits. The conversion to the field's own type is then left entirely to the reader under
    // test.
    const char* input;     // JSON text
    // Write a decimal point when the field is a float: it is what makes later_same_value compare
    // at float precision. Without it, an expected value with an inexact float form could not be
    // matched, and with it an integer field would lose exact comparison.
    const char* expected;  // JSON text of the value written afterwards
};

// Runs the rows independently: later_read_one makes a new block per row, so the order of rows does
// not matter and a key may appear in as many rows as needed.
void check_field_cases(const std::vector<LaterGroupFieldCase>& cases) {
    for (const LaterGroupFieldCase& c : cases) {
        const json written = later_read_one(c.group, c.key, group_test::parse(c.input));
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. The message
        // names the group, key, input and both values, because the reported source line is the
        // same for all rows.
        EXPECT_TRUE(later_same_value(written, group_test::parse(c.expected)))
            << c.group << "." << c.key << " " << c.input << " gave " << group_test::dumped(written) << ", expected " << c.expected;
    }
}

// Three outcomes are told apart. A number outside the range goes to the nearer bound, a fraction
// given to an integer field is cut before the range is applied, and a number too large for a float
// goes to the lower bound, not the upper one. So resolvedFovDeg 90 becomes 68, while 1e39 becomes
// 20.
TEST(MatchControlFacilityLaterGroups, NumbersAreCutClampedOrSentToTheirLowerBound) {
    // Rows usually come in pairs, one past either end of a range. For accessoryPriceEur, 29.9 is
    // cut to 29 and then raised to the minimum of 30. 1e39 and 1e300 fit a double but exceed the
    // largest float, about 3.4e38. The big integers are picked to expose wrapping: 4294967301 is
    // 2^32 + 5, which would wrap to an acceptable 5, but the field must read 12000000. A range
    // changed in a group's reader needs its rows here changed too.
    check_field_cases({
        {"audioControlPalette", "w12Power", "1.5", "1.0"},
        {"audioControlPalette", "w12Power", "-0.2", "0.0"},
        {"audioControlPalette", "w12Power", "1e39", "0.0"},
        {"audioControlPalette", "w12Power", "\"0.5\"", "0.86"},
        {"audioControlPalette", "connectedGamepads", "9", "4"},
        {"audioControlPalette", "connectedGamepads", "-3", "0"},
        {"cameraEmblemLife", "resolvedFovDeg", "10", "20.0"},
        {"cameraEmblemLife", "resolvedFovDeg", "90", "68.0"},
        {"cameraEmblemLife", "resolvedFovDeg", "1e39", "20.0"},
        {"cameraEmblemLife", "radarClearanceM", "25", "20.0"},
        {"cameraEmblemLife", "radarClearanceM", "1e39", "0.0"},
        {"cameraEmblemLife", "fieldScale", "0.1", "0.4"},
        {"cameraEmblemLife", "fieldScale", "2", "1.0"},
        {"cameraEmblemLife", "fieldScale", "1e39", "0.4"},
        {"cameraEmblemLife", "monthlyStatPoints", "5", "2"},
        {"cameraEmblemLife", "monthlyStatPoints", "-1", "0"},
        {"gamepadFriendlySettlement", "activeSlot", "12", "11"},
        {"gamepadFriendlySettlement", "activeSlot", "-1", "0"},
        {"gamepadFriendlySettlement", "connectedSlots", "20", "12"},
        {"gamepadFriendlySettlement", "friendlyRosterSize", "11", "18"},
        {"gamepadFriendlySettlement", "friendlyRosterSize", "64", "40"},
        {"gamepadFriendlySettlement", "friendlyStrength", "0", "1.0"},
        {"gamepadFriendlySettlement", "friendlyStrength", "7.5", "5.0"},
        {"gamepadFriendlySettlement", "friendlyStrength", "1e39", "1.0"},
        {"modelSavePhone", "saveSchemaVersion", "0", "1"},
        {"modelSavePhone", "saveSchemaVersion", "-4", "1"},
        {"modelSavePhone", "saveSchemaVersion", "150", "99"},
        {"playerMotorPerf", "targetSpeedMps", "9", "7.6"},
        {"playerMotorPerf", "targetSpeedMps", "-1", "0.0"},
        {"playerMotorPerf", "turnAngleDeg", "270", "180.0"},
        {"playerMotorPerf", "pocketDistanceM", "0.2", "0.34"},
        {"playerMotorPerf", "pocketDistanceM", "1.2", "0.95"},
        {"playerMotorPerf", "frameP95Ms", "0.5", "1.0"},
        {"playerMotorPerf", "frameP95Ms", "120", "50.0"},
        {"playerMotorPerf", "ballLaunchSpeedMps", "55", "40.0"},
        {"playerMotorPerf", "finalDuelDistanceM", "7", "5.0"},
        {"playerMotorPerf", "targetSpeedMps", "1e39", "0.0"},
        {"playerMotorPerf", "turnAngleDeg", "1e39", "0.0"},
        {"playerMotorPerf", "finalDuelDistanceM", "1e39", "0.0"},
        {"playerMotorPerf", "pocketDistanceM", "1e39", "0.34"},
        {"playerMotorPerf", "ballLaunchSpeedMps", "1e39", "0.0"},
        {"playerMotorPerf", "frameP95Ms", "1e39", "1.0"},
        {"facilityMindFocus", "previewHour", "30", "23.99"},
        {"facilityMindFocus", "previewHour", "-2", "0.0"},
        {"facilityMindFocus", "previewHour", "1e39", "0.0"},
        {"facilityMindFocus", "businessNetWeekly", "60000", "50000.0"},
        {"facilityMindFocus", "businessNetWeekly", "-9000", "-5000.0"},
        {"facilityMindFocus", "businessNetWeekly", "1e39", "-5000.0"},
        {"facilityMindFocus", "petLoyalty", "150", "100"},
        {"facilityMindFocus", "petLoyalty", "-3", "0"},
        {"facilityMindFocus", "petLoyalty", "42.7", "42"},
        {"facilityDecorLineup", "nearestFloorY", "12", "11.76"},
        {"facilityDecorLineup", "nearestFloorY", "-1", "0.0"},
        {"facilityDecorLineup", "nearestFloorY", "1e39", "0.0"},
        // A height between floors is kept as read, as its 32-bit float (the lab shows the floor nearest to it).
        {"facilityDecorLineup", "nearestFloorY", "5", "5.0"},
        {"facilityDecorLineup", "nearestFloorY", "9.9", "9.899999618530273"},
        {"facilityDecorLineup", "nearestFloorY", "2.5", "2.5"},
        {"facilityDecorLineup", "nearestFloorY", "0.5", "0.5"},
        {"facilityDecorLineup", "nearestFloorY", "4.35", "4.349999904632568"},
        {"facilityDecorLineup", "nearestFloorY", "11.76", "11.760000228881836"},
        {"facilityDecorLineup", "accessoryPriceEur", "10", "30"},
        {"facilityDecorLineup", "accessoryPriceEur", "25000", "20000"},
        {"facilityDecorLineup", "accessoryPriceEur", "29.9", "30"},
        {"facilityDecorLineup", "moraleValue", "101", "100"},
        {"facilityDecorLineup", "moraleValue", "-1", "0"},
        {"matchBroadcastOffside", "stationFovDeg", "1", "2.4"},
        {"matchBroadcastOffside", "stationFovDeg", "45", "30.0"},
        {"matchBroadcastOffside", "stationFovDeg", "1e39", "2.4"},
        {"matchBroadcastOffside", "offsideMarginCm", "-250", "-200"},
        {"matchBroadcastOffside", "offsideMarginCm", "600", "500"},
        {"matchBroadcastOffside", "offsideMarginCm", "-50", "-50"},
        {"matchBroadcastOffside", "offsideBodyPart", "11", "10"},
        {"matchBroadcastOffside", "offsideBodyPart", "-1", "0"},
        {"matchBroadcastOffside", "turfRollCount", "1", "2"},
        {"matchBroadcastOffside", "turfRollCount", "9", "8"},
        {"matchBroadcastOffside", "turfStagedBytes", "1000", "65536"},
        {"matchBroadcastOffside", "turfStagedBytes", "5000000", "4194304"},
        {"careerOpsStaffTicket", "roleFit", "1.5", "1.25"},
        {"careerOpsStaffTicket", "roleFit", "-0.2", "0.0"},
        {"careerOpsStaffTicket", "roleFit", "1e39", "0.0"},
        {"careerOpsStaffTicket", "attackStrengthMult", "1.1", "1.032"},
        {"careerOpsStaffTicket", "attackStrengthMult", "0.5", "0.968"},
        {"careerOpsStaffTicket", "attackStrengthMult", "1e39", "0.968"},
        {"careerOpsStaffTicket", "ticketPrice", "0", "1"},
        {"careerOpsStaffTicket", "ticketPrice", "250", "100"},
        {"careerOpsStaffTicket", "projectedAttendance", "150000", "120000"},
        {"careerOpsStaffTicket", "projectedRevenue", "-5", "0"},
        {"careerOpsStaffTicket", "projectedRevenue", "20000000", "12000000"},
        {"careerOpsStaffTicket", "negotiationRound", "0", "1"},
        {"careerOpsStaffTicket", "negotiationRound", "5", "4"},
        {"careerOpsStaffTicket", "upfrontPct", "10", "25"},
        {"careerOpsStaffTicket", "upfrontPct", "120", "100"},
        {"padTraceRealism", "traceShotMask", "16", "15"},
        {"padTraceRealism", "traceShotMask", "-1", "0"},
        {"padTraceRealism", "traceShotMask", "10", "10"},
        {"padTraceRealism", "realismScore", "120", "100.0"},
        {"padTraceRealism", "realismScore", "-5", "0.0"},
        {"padTraceRealism", "realismScore", "1e39", "0.0"},
        {"matchHandoffAuth", "clipSource", "7", "2"},
        {"matchHandoffAuth", "clipSource", "-1", "0"},
        {"matchHandoffAuth", "clipSource", "1.9", "1"},
        {"matchHandoffAuth", "playedSteps", "-5", "0"},
        {"matchHandoffAuth", "playedSteps", "400000", "360000"},
        {"matchHandoffAuth", "gameDurationSteps", "0", "1"},
        {"matchHandoffAuth", "careerGeneration", "0", "1"},
        {"matchHandoffAuth", "careerGeneration", "12000", "9999"},
        {"matchHandoffAuth", "finalFatigue", "-0.5", "0.0"},
        {"matchHandoffAuth", "finalFatigue", "1.7", "1.0"},
        {"matchHandoffAuth", "finalFatigue", "1e300", "0.0"},
        {"workforceContracts", "staffEffectStrength", "2", "1.3"},
        {"workforceContracts", "staffEffectStrength", "0", "0.7"},
        {"workforceContracts", "staffEffectStrength", "1e300", "0.7"},
        {"workforceContracts", "agentCareerSuccessRate", "150", "100.0"},
        {"workforceContracts", "agentCareerSuccessRate", "-1", "0.0"},
        {"workforceContracts", "agentCareerSuccessRate", "1e300", "0.0"},
        {"workforceContracts", "agentReputationDelta", "-10", "-6"},
        {"workforceContracts", "agentReputationDelta", "-6", "-6"},
        {"workforceContracts", "agentReputationDelta", "12", "8"},
        {"workforceContracts", "installmentIntervalDays", "0", "1"},
        {"workforceContracts", "installmentIntervalDays", "400", "365"},
        {"workforceContracts", "contractDurationYears", "0", "1"},
        {"workforceContracts", "contractDurationYears", "9", "5"},
        {"workforceContracts", "injuryInsurancePercent", "95", "90"},
        {"workforceContracts", "injuryInsurancePercent", "-3", "0"},
        {"aiV3DecisionAudit", "overrideReasonCode", "9", "8"},
        {"aiV3DecisionAudit", "overrideReasonCode", "-1", "0"},
        {"aiV3DecisionAudit", "runnerCount", "0", "1"},
        {"aiV3DecisionAudit", "runnerCount", "6", "5"},
        {"aiV3DecisionAudit", "formValue", "0", "1"},
        {"aiV3DecisionAudit", "throughAimConeDeg", "1", "2.0"},
        {"aiV3DecisionAudit", "throughAimConeDeg", "40", "24.0"},
        {"aiV3DecisionAudit", "assignmentLane", "-1", "-0.75"},
        {"aiV3DecisionAudit", "assignmentLane", "1", "0.75"},
        {"aiV3DecisionAudit", "anchorRadius", "0", "0.02"},
        {"aiV3DecisionAudit", "anchorAuthority", "0.9", "0.85"},
        {"aiV3DecisionAudit", "carryPressureReachM", "1e300", "0.3"},
        {"aiV3DecisionAudit", "throughAimConeDeg", "1e300", "2.0"},
        {"aiV3DecisionAudit", "initialEnergy", "1e300", "0.76"},
        {"aiV3DecisionAudit", "expressionScore", "1e300", "0.72"},
        {"aiV3DecisionAudit", "assignmentLane", "1e300", "-0.75"},
        {"aiV3DecisionAudit", "anchorRadius", "1e300", "0.02"},
        {"aiV3DecisionAudit", "anchorAuthority", "1e300", "0.0"},
        {"wasmFfiGpf", "gfrVersion", "0", "1"},
        {"wasmFfiGpf", "gfrVersion", "7", "5"},
        {"wasmFfiGpf", "activeRunnerCount", "-2", "0"},
        {"wasmFfiGpf", "activeRunnerCount", "4", "3"},
        {"wasmFfiGpf", "maxVelocityMps", "2", "4.0"},
        {"wasmFfiGpf", "maxVelocityMps", "12", "10.0"},
        {"wasmFfiGpf", "usualTimeMs", "20000", "15000.0"},
        {"wasmFfiGpf", "usualTimeMs", "-5", "0.0"},
        {"wasmFfiGpf", "forceFieldSpeedMps", "9", "8.0"},
        {"wasmFfiGpf", "offsideTrapXM", "60", "55.0"},
        {"wasmFfiGpf", "offsideTrapXM", "-70", "-55.0"},
        {"wasmFfiGpf", "offsideTrapXM", "1e300", "-55.0"},
        {"wasmFfiGpf", "compressedXM", "1e300", "-55.0"},
        {"wasmFfiGpf", "maxVelocityMps", "1e300", "4.0"},
        {"wasmFfiGpf", "tiredFactor", "1e300", "0.0"},
        {"wasmFfiGpf", "mindset", "-1e300", "0.0"},
        // Integers beyond any 32-bit value still clamp to the upper bound.
        {"matchBroadcastOffside", "turfStagedBytes", "18446744073709551615", "4194304"},
        {"careerOpsStaffTicket", "projectedRevenue", "4294967301", "12000000"},
        {"workforceContracts", "agentReputationDelta", "-1e300", "-6"},
    });
}

// Both version fields accept 1 and 2, and other numbers go to the nearer of the two. 1.9 gives 1
// and 2.5 gives 2, so fractions are cut, not rounded. 2^64 - 1 must give 2; wrapped to a signed
// 32-bit integer it would be -1 and end up as 1.
TEST(MatchControlFacilityLaterGroups, VersionsBecomeOneOrTwo) {
    const struct {
        const char* input;
        // The result is the same for both version fields and for either starting value, so one
        // number per input is enough.
        int version;
    } cases[] = {{"0", 1}, {"1", 1}, {"-4", 1}, {"1.9", 1}, {"-1e300", 1},
                 {"2", 2}, {"3", 2}, {"2.5", 2}, {"99", 2}, {"18446744073709551615", 2}};
    for (const auto& c : cases) {
        // Starting from 1 and from 2 rules out a reader that ignores the input: whatever the
        // expected version is, one of the two passes begins with the other one and has to change
        // it.
        for (const int before : {1, 2}) {
            // A new block per pass keeps the result of the previous input from serving as the
            // starting value of the next.
            MatchControlFacilityBlock r;
            // The record is set directly, bypassing the reader, so the starting value does not
            // depend on the rule being tested.
            r.pad_trace_realism.config.trace_version = before;
            r.pad_trace_realism.config.replay_schema_version = before;
            // Parsing keeps the kind of number written in the case: "1.9" arrives as a floating
            // value and 18446744073709551615 as an unsigned 64-bit integer. A C++ int in the table
            // could hold neither.
            const json value = group_test::parse(c.input);
            // One read carries the value for both keys, yet the fields are checked separately
            // below, so a mix-up where one key fed both fields is not what this catches; a field
            // left at its starting value is.
            group_test::read_match_control_facility_groups(
                json{{"padTraceRealism", {{"traceVersion", value}, {"replaySchemaVersion", value}}}}, r);
            // The JSON keys traceVersion and replaySchemaVersion land in trace_version and
            // replay_schema_version of the same config.
            EXPECT_EQ(r.pad_trace_realism.config.trace_version, c.version) << c.input;
            EXPECT_EQ(r.pad_trace_realism.config.replay_schema_version, c.version) << c.input;
        }
    }
}

// Fields have separate text rules: a length limit, a set of permitted bytes, a fixed list of words
// or a fixed form. Text that breaks the rule is replaced as a whole by the default, not shortened
// or repaired, so a 29-byte emblemShape gives "crown-shield" and not its first 28 bytes.
TEST(MatchControlFacilityLaterGroups, TextsPassOnlyTheirOwnRule) {
    // Exactly at the emblemShape limit: these 28 letters pass, and one more byte makes the text
    // too long.
    const std::string l28(28, 'L');
    // The limit of 36 shared by modelId, accessoryId and surfaceId; the last of them is tested on
    // the failing side, with 37.
    const std::string id36(36, 'i');
    // The leading slash counts toward the limit: 1 + 95 makes 96 bytes, the longest mutationPath
    // that passes here.
    const std::string slash96 = "/" + std::string(95, 'p');
    // Shows that the club name limit counts bytes, not characters. 24 two-byte characters make 48
    // bytes and pass; a 25th makes 50 and fails, although 25 characters would be well under 48.
    const std::string two_byte_24 = [] {
        std::string s;
        // The two bytes are the UTF-8 form of one character. Hex escapes fix the bytes regardless
        // of the encoding in which the source file is saved.
        for (int i = 0; i < 24; ++i) s += "\xC3\xA7";
        return s;
    }();
    // Texts built at run time: {group, key, input, value written afterwards}.
    const struct {
        // Text cases need no type spelled out, so this table holds plain strings instead of the
        // JSON text used by LaterGroupFieldCase.
        const char* group;
        const char* key;
        // An owning string, since most of these texts are put together at run time. A const char*
        // into such a temporary would dangle once the table was initialised.
        std::string input;
        std::string expected;
    } built[] = {
        {"cameraEmblemLife", "emblemShape", l28, l28},
        {"cameraEmblemLife", "emblemShape", l28 + "x", "crown-shield"},
        {"gamepadFriendlySettlement", "friendlyClubName", std::string(48, 'f'), std::string(48, 'f')},
        {"gamepadFriendlySettlement", "friendlyClubName", std::string(49, 'f'), "Dada VA"},
        {"gamepadFriendlySettlement", "friendlyClubName", two_byte_24, two_byte_24},
        {"gamepadFriendlySettlement", "friendlyClubName", two_byte_24 + "\xC3\xA7", "Dada VA"},
        {"modelSavePhone", "modelId", id36, id36},
        {"modelSavePhone", "modelId", id36 + "i", "club-bus-luxury"},
        {"modelSavePhone", "squadPlayerId", std::string(32, 'p'), std::string(32, 'p')},
        {"modelSavePhone", "squadPlayerId", std::string(33, 'p'), "p10"},
        {"modelSavePhone", "saveSlot", std::string(28, 's'), std::string(28, 's')},
        {"modelSavePhone", "saveSlot", std::string(29, 's'), "career"},
        {"facilityMindFocus", "focusTargetId", std::string(32, 't'), std::string(32, 't')},
        {"facilityMindFocus", "focusTargetId", std::string(33, 't'), "btn-right"},
        {"facilityDecorLineup", "accessoryId", id36, id36},
        {"facilityDecorLineup", "surfaceId", id36 + "i", "president-executive"},
        {"matchHandoffAuth", "mutationPath", slash96, slash96},
        {"matchHandoffAuth", "mutationPath", slash96 + "p", "/api/online-career/match/start"},
    };
    // The string converts to a JSON string value directly, without quoting or parsing, so the
    // bytes built above reach the reader unchanged. Exact equality is enough because no floats are
    // involved.
    for (const auto& c : built)
        EXPECT_EQ(later_read_one(c.group, c.key, c.input), json(c.expected)) << c.group << "." << c.key << " " << c.input;

    // Word lists are matched with their case: phoneLocale takes "zh" but turns "ZH" into "tr".
    // procCountryCode is different, as it lowers "GB" to "gb" and accepts two letters such as
    // "de". Colours need seven characters with a leading "#", but "#zzzzzz" passes, so their
    // digits are not tested, while nameFingerprint wants exactly eight hex digits and keeps their
    // case. An underscore is fine in modelId but not in emblemShape, and focusTargetId even takes
    // spaces. For switches, 0 and "false" leave the default true; a JSON false is what turns one
    // off.
    check_field_cases({
        {"audioControlPalette", "accentHex", "\"#35d87\"", "\"#35d875\""},
        {"audioControlPalette", "accentHex", "\"x35d8750\"", "\"#35d875\""},
        {"audioControlPalette", "bgHex", "\"#zzzzzz\"", "\"#zzzzzz\""},
        {"audioControlPalette", "announcerLang", "\"TR\"", "\"tr\""},
        {"audioControlPalette", "announcerLang", "\"de\"", "\"tr\""},
        {"audioControlPalette", "announcerLang", "\"tr-browser\"", "\"tr-browser\""},
        {"audioControlPalette", "paletteId", "\"console_pro\"", "\"console_pro\""},
        {"cameraEmblemLife", "emblemShape", "\"\"", "\"crown-shield\""},
        {"cameraEmblemLife", "emblemShape", "\"crown_shield\"", "\"crown-shield\""},
        {"cameraEmblemLife", "emblemSymbol", "\"red lion\"", "\"lion\""},
        {"cameraEmblemLife", "emblemSymbol", "\"l\u00e9o\"", "\"lion\""},
        {"cameraEmblemLife", "emblemSymbol", "\"Eagle-2\"", "\"Eagle-2\""},
        {"cameraEmblemLife", "emblemPrimary", "\"#dc262\"", "\"#dc2626\""},
        {"cameraEmblemLife", "emblemSecondary", "\"fbbf24#\"", "\"#fbbf24\""},
        {"cameraEmblemLife", "cameraModeId", "\"manager-wide\"", "\"manager-wide\""},
        {"gamepadFriendlySettlement", "friendlyClubName", "\"\"", "\"Dada VA\""},
        {"gamepadFriendlySettlement", "movementMode", "\"Analog\"", "\"analog\""},
        {"gamepadFriendlySettlement", "movementMode", "\"dpad\"", "\"dpad\""},
        {"gamepadFriendlySettlement", "nationsStage", "\"finals\"", "\"final\""},
        {"gamepadFriendlySettlement", "settlementOutcome", "\"recorded later\"", "\"needs-shootout\""},
        {"modelSavePhone", "modelId", "\"club.bus\"", "\"club-bus-luxury\""},
        {"modelSavePhone", "modelId", "\"club bus\"", "\"club-bus-luxury\""},
        {"modelSavePhone", "modelId", "\"b\u00fcs\"", "\"club-bus-luxury\""},
        {"modelSavePhone", "modelId", "\"club_bus_2\"", "\"club_bus_2\""},
        {"modelSavePhone", "phoneLocale", "\"trk\"", "\"tr\""},
        {"modelSavePhone", "phoneLocale", "\"ZH\"", "\"tr\""},
        {"modelSavePhone", "phoneLocale", "\"zh\"", "\"zh\""},
        {"modelSavePhone", "modelCategory", "\"goal-nets\"", "\"clubVehicles\""},
        {"modelSavePhone", "modelCategory", "\"goalNets\"", "\"goalNets\""},
        {"playerMotorPerf", "gait", "\"run\"", "\"run\""},
        {"playerMotorPerf", "gait", "\"idle\"", "\"idle\""},
        {"playerMotorPerf", "gait", "\"Run\"", "\"sprint\""},
        {"facilityMindFocus", "dayPeriod", "\"noon\"", "\"morning\""},
        {"facilityMindFocus", "dayPeriod", "\"Morning\"", "\"morning\""},
        {"facilityMindFocus", "businessStatus", "\"paused\"", "\"active\""},
        {"facilityMindFocus", "businessStatus", "\"out-of-stock\"", "\"out-of-stock\""},
        {"facilityMindFocus", "focusTargetId", "\"\"", "\"btn-right\""},
        {"facilityMindFocus", "focusTargetId", "\"btn up left\"", "\"btn up left\""},
        {"facilityDecorLineup", "accessoryId", "\"desk lamp\"", "\"luxury-executive-computer\""},
        {"facilityDecorLineup", "accessoryId", "\"desk.lamp\"", "\"luxury-executive-computer\""},
        {"facilityDecorLineup", "accessoryId", "\"desk/lamp\"", "\"luxury-executive-computer\""},
        {"facilityDecorLineup", "accessoryId", "\"l\u00e2mpa\"", "\"luxury-executive-computer\""},
        {"facilityDecorLineup", "accessoryId", "\"Desk-Lamp\"", "\"Desk-Lamp\""},
        {"facilityDecorLineup", "nameFingerprint", "\"deadbeef\"", "\"deadbeef\""},
        {"facilityDecorLineup", "nameFingerprint", "\"DEADBEEF\"", "\"DEADBEEF\""},
        {"facilityDecorLineup", "nameFingerprint", "\"deadbee\"", "\"00000000\""},
        {"facilityDecorLineup", "nameFingerprint", "\"deadbeef0\"", "\"00000000\""},
        {"facilityDecorLineup", "nameFingerprint", "\"deadbeeg\"", "\"00000000\""},
        {"facilityDecorLineup", "moneyLocale", "\"de\"", "\"tr\""},
        {"facilityDecorLineup", "moneyLocale", "\"TR\"", "\"tr\""},
        {"facilityDecorLineup", "moraleArrow", "\"strong_down\"", "\"strong_down\""},
        {"facilityDecorLineup", "moraleArrow", "\"flat\"", "\"strong_up\""},
        {"matchBroadcastOffside", "replayAngle", "\"behindgoal\"", "\"behindGoal\""},
        {"matchBroadcastOffside", "replayAngle", "\"trail\"", "\"trail\""},
        {"matchBroadcastOffside", "commentaryCue", "\"goal\"", "\"save\""},
        {"matchBroadcastOffside", "commentaryCue", "\"backPass\"", "\"backPass\""},
        {"careerOpsStaffTicket", "devFocus", "\"defence\"", "\"attack\""},
        {"careerOpsStaffTicket", "devFocus", "\"Attack\"", "\"attack\""},
        {"careerOpsStaffTicket", "refreshMode", "\"background\"", "\"background\""},
        {"careerOpsStaffTicket", "refreshMode", "\"lazy\"", "\"reuse\""},
        {"padTraceRealism", "keyboardMode", "\"P2-FULL\"", "\"p2-full\""},
        {"padTraceRealism", "keyboardMode", "\"split\"", "\"split\""},
        {"padTraceRealism", "replayPlayerModel", "\"fullbody\"", "\"fullbody\""},
        {"padTraceRealism", "replayPlayerModel", "\"full-body\"", "\"jov\""},
        {"matchHandoffAuth", "gameMode", "\"normal\"", "\"Normal\""},
        {"matchHandoffAuth", "gameMode", "\"Penalty\"", "\"Penalty\""},
        {"matchHandoffAuth", "mutationPath", "\"\"", "\"/api/online-career/match/start\""},
        {"matchHandoffAuth", "mutationPath", "\"api/match\"", "\"/api/online-career/match/start\""},
        {"matchHandoffAuth", "mutationPath", "\"/api/../admin\"", "\"/api/online-career/match/start\""},
        {"matchHandoffAuth", "mutationPath", "\"/api/v1.2/match.start\"", "\"/api/v1.2/match.start\""},
        {"workforceContracts", "procCountryCode", "\"GB\"", "\"gb\""},
        {"workforceContracts", "procCountryCode", "\"de\"", "\"de\""},
        {"workforceContracts", "procCountryCode", "\"Gb\"", "\"gb\""},
        {"workforceContracts", "procCountryCode", "\"gbr\"", "\"tr\""},
        {"workforceContracts", "procCountryCode", "\"g1\"", "\"tr\""},
        {"workforceContracts", "procCountryCode", "\"g\"", "\"tr\""},
        {"workforceContracts", "procCountryCode", "\"\"", "\"tr\""},
        {"workforceContracts", "procCountryCode", "\"\u00e7\"", "\"tr\""},
        {"workforceContracts", "procPosition", "\"cf\"", "\"CF\""},
        {"workforceContracts", "procPosition", "\"ST\"", "\"CF\""},
        {"workforceContracts", "procPosition", "\"LWF\"", "\"LWF\""},
        {"workforceContracts", "staffPayPeriod", "\"HOURLY\"", "\"annual\""},
        {"workforceContracts", "staffPayPeriod", "\"hourly\"", "\"hourly\""},
        {"aiV3DecisionAudit", "conditionGrade", "\"F\"", "\"B\""},
        {"aiV3DecisionAudit", "conditionGrade", "\"b\"", "\"B\""},
        {"aiV3DecisionAudit", "conditionGrade", "\"AB\"", "\"B\""},
        {"aiV3DecisionAudit", "conditionGrade", "\"E\"", "\"E\""},
        {"aiV3DecisionAudit", "zavoniKickContext", "\"Match-history\"", "\"match-history\""},
        {"aiV3DecisionAudit", "zavoniKickContext", "\"fresh-reception\"", "\"fresh-reception\""},
        {"wasmFfiGpf", "role", "\"DMF\"", "\"CM\""},
        {"wasmFfiGpf", "role", "\"cm\"", "\"CM\""},
        {"wasmFfiGpf", "role", "\"DM\"", "\"DM\""},
        {"wasmFfiGpf", "strategyKind", "\"defensive\"", "\"mid\""},
        {"wasmFfiGpf", "strategyKind", "\"MID\"", "\"mid\""},
        // Switches take JSON booleans only.
        {"facilityMindFocus", "facilityOpen", "\"false\"", "true"},
        {"facilityMindFocus", "facilityOpen", "0", "true"},
        {"matchHandoffAuth", "telemetryValid", "1", "true"},
        {"matchHandoffAuth", "telemetryValid", "\"false\"", "true"},
        {"wasmFfiGpf", "needDefendMove", "0", "true"},
        {"wasmFfiGpf", "needDefendMove", "false", "false"},
    });
}

// Calls the path rule directly, so a path is judged true or false without a default standing in
// for it. The rule matters because a path beginning with two slashes is resolved by browsers as a
// host name followed by a path, which would send the request to another server.
TEST(MatchControlFacilityLaterGroups, MutationPathStaysOnTheGamesOwnServer) {
    const struct {
        // A std::string because one case contains a NUL. That case passes an explicit length;
        // constructed from the literal alone, the string would end at the NUL and be just "/api/".
        std::string path;
        // Backslashes are refused since browsers read them as slashes in web addresses, and
        // control bytes since URL parsers may drop them. Two dots in a row are refused even inside
        // "/.../x", but a single dot segment as in "/a/./b" is accepted, as are the dots in
        // "/api/v1.2/match.start" above.
        bool taken;
    } cases[] = {
        {"/api/online-career/match/start", true},
        {"/", true},
        {"//evil.example/api", false},
        {"/api\\..\\admin", false},
        {"/api\\match", false},
        {"/api/\nmatch", false},
        {std::string("/api/\0match", 10), false},
        {"/api/\x7Fmatch", false},
        {"/api/..", false},
        {"/.../x", false},
        {"/a/./b", true},
        {"/api/ma%2e%2e/x", true},  // an encoded dot is a plain byte to the server's own router
    };
    // Compares against the expected flag, so the accepted paths are tested as strictly as the
    // refused ones; a rule that refused everything would fail on "/".
    for (const auto& c : cases)
        EXPECT_EQ(is_same_site_path(c.path), c.taken) << group_test::dumped(json(c.path));
}

// The two tests differ on the underscore: "a_b" is an identifier but not letters, digits and
// hyphens. Spaces, dots and bytes from 0x80 up fail both. The lone 0x80 matters because char may
// be signed, which makes such a byte negative and unfit to pass straight to functions like
// std::isalnum.
TEST(MatchControlFacilityLaterGroups, CharacterTestsAdmitOnlyTheirBytes) {
    const struct {
        std::string text;
        // Expected answers are kept per function rather than as one flag, because the underscore
        // row needs them to disagree.
        bool letter_digit_hyphen;
        bool identifier;
    } cases[] = {
        {"crown-shield-2", true, true}, {"ABC-xyz-09", true, true}, {"a_b", false, true},
        {"a b", false, false},          {"a.b", false, false},      {"\xC3\xA7", false, false},
        {"\x80", false, false},         {"-", true, true},
    };
    // Both functions see the same text, so a change that widens one of them by mistake shows up
    // next to the answer of the other.
    for (const auto& c : cases) {
        EXPECT_EQ(detail::is_letter_digit_hyphen(c.text), c.letter_digit_hyphen) << c.text;
        // 36 is also the length at which modelId still passes in the text cases, with 37 failing.
        // The samples here are far shorter, so their bytes decide the answer and not their length.
        EXPECT_EQ(detail::is_identifier(c.text, 36), c.identifier) << c.text;
    }
    // Covers the full set of digits in both letter cases, in line with nameFingerprint taking
    // "deadbeef" as well as "DEADBEEF".
    EXPECT_TRUE(detail::is_hex_digits("0123456789abcdefABCDEF"));
    // The "x" of a number prefix is not a hex digit, so a prefixed number is refused as a whole.
    EXPECT_FALSE(detail::is_hex_digits("0x12"));
}

// A group whose value is an array, text, null, number or boolean must be skipped without an
// exception and without resetting the record to its defaults.
TEST(MatchControlFacilityLaterGroups, GroupsThatAreNotObjectsChangeNothing) {
    MatchControlFacilityBlock r;
    // "GK" is neither the default role, "CM", nor the "DM" offered in the values below. A reset
    // and an accidental read would therefore both be visible as a change.
    r.wasm_ffi_gpf.config.role = "GK";
    r.wasm_ffi_gpf.config.gfr_replay_version = 3;
    // The copy must be taken after the two assignments above and before the first read. Comparing
    // whole blocks, not just the two fields, lets the check notice a change that lands in another
    // group.
    const MatchControlFacilityBlock before = r;
    // The first two values are the tempting ones: an array that contains a proper group object,
    // and a string whose content is the text of one. Neither may be opened to get at the role
    // inside.
    for (const char* value : {R"([{"role": "DM"}])", R"("{\"role\": \"DM\"}")", "null", "7", "true"}) {
        // The same record is used for all five values. This works because each read is expected to
        // leave it equal to the copy, so the next one starts from the same state.
        group_test::read_match_control_facility_groups(json{{"wasmFfiGpf", group_test::parse(value)}}, r);
        EXPECT_EQ(r, before) << value;
    }
    // Unknown keys of a group are ignored; the known ones are read.
    group_test::read_match_control_facility_groups(group_test::parse(R"({"wasmFfiGpf": {"roles": "DM", "gfrVersion": 4}})"), r);
    // "roles" is close to the real key but not equal to it, so it is ignored and the role set at
    // the start of the test remains.
    EXPECT_EQ(r.wasm_ffi_gpf.config.role, "GK");
    // 4 lies within the range of 1 to 5 that the number cases show for gfrVersion, so it replaces
    // the 3 set above as it is. The JSON key and the field have different names.
    EXPECT_EQ(r.wasm_ffi_gpf.config.gfr_replay_version, 4);
}

// Route builders get their records straight from code here, not through the reader, so they may
// meet values the reader would have refused. They must then put in a fallback of their own. Each
// block gives one builder invalid values and valid ones, and the results are compared together at
// the end.
TEST(MatchControlFacilityLaterGroups, RoutesUseValidValuesOrTheirFallbacks) {
    // Pairs of built route and expected route. A route is built when it is added, so changing the
    // same config afterwards does not affect the earlier entries; fields not set again carry over
    // to the next route.
    std::vector<std::pair<std::string, std::string>> routes;
    {
        MatchAudioControlPaletteConfig a;
        // None of these three values is accepted: the unknown palette gives "emerald", the empty
        // whistle "foul" and the language "de" gives "tr".
        a.palette_id = "teal";
        a.whistle_cue = "";
        a.announcer_lang = "de";
        routes.emplace_back(build_audio_palette_route(a), "index.html#game?palette=emerald&whistle=foul&lang=tr");
        a.palette_id = "console_pro";
        a.whistle_cue = "restart";
        a.announcer_lang = "es";
        routes.emplace_back(build_audio_palette_route(a),
                            "index.html#game?palette=console_pro&whistle=restart&lang=es");
        // Changes the language alone, so the palette and whistle of the previous route must come
        // out again unchanged.
        a.announcer_lang = "tr-browser";
        routes.emplace_back(build_audio_palette_route(a),
                            "index.html#game?palette=console_pro&whistle=restart&lang=tr-browser");
    }
    {
        CameraEmblemLifeConfig c;
        c.camera_mode_id = "drone";
        // An empty shape takes the fallback, as the unknown camera "drone" does with "broadcast".
        c.emblem.shape = "";
        routes.emplace_back(build_camera_emblem_route(c),
                            "index.html#football-life?camera=broadcast&shape=crown-shield");
        c.camera_mode_id = "manager-wide";
        // A shape with a space is kept and percent-encoded as %20. The builder is more lenient
        // than the reader, whose rule for emblem texts refuses spaces; the encoding is what keeps
        // such a text whole inside the query.
        c.emblem.shape = "round shield";
        routes.emplace_back(build_camera_emblem_route(c),
                            "index.html#football-life?camera=manager-wide&shape=round%20shield");
    }
    {
        GamepadFriendlySettlementConfig g;
        // The match type supplies the scene part of the route, while the unknown preset "pro"
        // becomes "technical".
        g.settlement.match_type = "nations-cup";
        g.gamepad_preset = "pro";
        routes.emplace_back(build_gamepad_settlement_route(g), "index.html#menu?scene=nations-cup&gamepad=technical");
        g.settlement.match_type = "Cup";
        g.gamepad_preset = "fluid";
        routes.emplace_back(build_gamepad_settlement_route(g), "index.html#menu?scene=cup&gamepad=fluid");
    }
    {
        ModelViewerSavePhoneConfig m;
        // The config spells categories in camel case and the route with hyphens, so "goalNets" has
        // to be translated to "goal-nets" and is not copied.
        m.model_category = "goalNets";
        m.model_id = "";
        m.model_view = "side";
        routes.emplace_back(build_model_viewer_route(m),
                            "index.html#models?category=goal-nets&model=club-bus-luxury&view=front");
        m.model_category = "referees";
        // Model ids are encoded rather than checked against a list, so the space becomes %20. An
        // empty id, as in the route before, is replaced by "club-bus-luxury".
        m.model_id = "ref 1";
        m.model_view = "back";
        routes.emplace_back(build_model_viewer_route(m), "index.html#models?category=referees&model=ref%201&view=back");
        // The spelling used in routes is not valid in the config: "goal-nets" falls back to
        // "club-vehicles". "Back" with a capital falls back to "front" too, while the model id set
        // earlier stays in the route.
        m.model_category = "goal-nets";
        m.model_view = "Back";
        routes.emplace_back(build_model_viewer_route(m),
                            "index.html#models?category=club-vehicles&model=ref%201&view=front");
    }
    {
        PlayerMotorPerfRecord p;
        // Both values are known and pass unchanged; the pair after them shows the fallback preset
        // for "x". The framePerf=1 at the end appears in both routes whatever the preset.
        p.preset_id = "frame-budget-120fps";
        p.dribble_mode = "shield";
        routes.emplace_back(build_player_motor_route(p),
                            "playermotor.html?preset=frame-budget-120fps&dribble=shield&framePerf=1");
        p.preset_id = "x";
        p.dribble_mode = "Sprint";
        routes.emplace_back(build_player_motor_route(p),
                            "playermotor.html?preset=sprint-carry-arc&dribble=sprint&framePerf=1");
    }
    {
        FacilityMindFocusGroupRecord f;
        // This route draws on both halves of the record, the period from shown and the business
        // from config. "noon" and "bakery" are unknown and become "morning" and "club-market".
        f.shown.day_period = "noon";
        f.config.business_id = "bakery";
        routes.emplace_back(build_facility_mind_route(f),
                            "index.html#team-facility?from=studio&period=morning&business=club-market");
        f.shown.day_period = "night";
        f.config.business_id = "youth-center";
        routes.emplace_back(build_facility_mind_route(f),
                            "index.html#team-facility?from=studio&period=night&business=youth-center");
    }
    {
        FacilityDecorGroupRecord d;
        // Empty texts are replaced, but "oak desk" is kept and encoded although it contains a
        // space. The second route empties the surface as well, so both fallbacks appear together.
        d.shown.accessory_id = "";
        d.shown.surface_id = "oak desk";
        routes.emplace_back(build_facility_decor_route(d),
                            "index.html#team-facility?from=studio&decor=luxury-executive-computer&surface=oak%20desk");
        d.shown.surface_id = "";
        routes.emplace_back(build_facility_decor_route(d),
                            "index.html#team-facility?from=studio&decor=luxury-executive-computer&"
                            "surface=president-executive");
    }
    {
        MatchBroadcastOffsideTurfConfig b;
        b.station_id = "roof";
        // The match is case-sensitive, and the fallback happens to be the same angle in its proper
        // spelling, "behindGoal". The next route uses "trail" to show that a valid angle is really
        // passed on.
        b.replay_angle = "behindgoal";
        routes.emplace_back(build_match_broadcast_route(b),
                            "index.html#game?from=studio&station=box-high&replay=behindGoal");
        b.station_id = "main";
        b.replay_angle = "trail";
        routes.emplace_back(build_match_broadcast_route(b), "index.html#game?from=studio&station=main&replay=trail");
    }
    {
        CareerOpsStaffTicketSessionConfig c;
        // "defence" and "speed" are not accepted words, so the route carries "attack" and
        // "dribbling". The two focus fields go to separate parameters, focus and flFocus.
        c.dev_focus = "defence";
        c.training_focus = "speed";
        routes.emplace_back(build_career_ops_route(c), "index.html#career?from=studio&focus=attack&flFocus=dribbling");
        c.dev_focus = "goalkeeper";
        c.training_focus = "stamina";
        routes.emplace_back(build_career_ops_route(c),
                            "index.html#career?from=studio&focus=goalkeeper&flFocus=stamina");
    }
    {
        PadTraceRealismAuthorityConfig p;
        // The version comes from the config, but the keyboard and model come from the shown
        // values, so this builder takes two arguments.
        PadTraceShown ps;
        // The builder does not clamp as the reader does. Reading a version of 0 gives 1, as
        // VersionsBecomeOneOrTwo shows, whereas an invalid 0 in the record gives traceV=2 in the
        // route.
        p.trace_version = 0;
        ps.keyboard_mode = "shared";
        ps.replay_player_model = "skeleton";
        routes.emplace_back(build_pad_trace_realism_route(p, ps), "index.html#game?from=studio&kb=p2-full&traceV=2&model=jov");
        p.trace_version = 1;
        ps.keyboard_mode = "split";
        ps.replay_player_model = "fullbody";
        routes.emplace_back(build_pad_trace_realism_route(p, ps),
                            "index.html#game?from=studio&kb=split&traceV=1&model=fullbody");
    }
    {
        MatchHandoffAuthDirectorConfig h;
        MatchHandoffAuthShown hs;
        hs.game_mode = "normal";
        // The generation is clamped to 1 through 9999 here as well: 0 and -5 give gen=1, and 20000
        // gives gen=9999.
        h.career_generation = 0;
        routes.emplace_back(build_match_handoff_auth_route(h, hs),
                            "index.html#game?from=studio&gameMode=Normal&outcome=completed&gen=1");
        // The handoff mode chooses the page before the query: "training" leads to #training
        // instead of #game.
        h.handoff_mode = "training";
        hs.game_mode = "ThrowIn";
        h.match_outcome = "aborted";
        h.career_generation = 20000;
        routes.emplace_back(build_match_handoff_auth_route(h, hs),
                            "index.html#training?from=studio&gameMode=ThrowIn&outcome=aborted&gen=9999");
        // With a capital the mode is not recognised and the route returns to #game. The game mode
        // "ThrowIn" is left from the previous route and must still appear, so one invalid field
        // does not reset the others.
        h.handoff_mode = "Training";
        h.match_outcome = "draw";
        h.career_generation = -5;
        routes.emplace_back(build_match_handoff_auth_route(h, hs),
                            "index.html#game?from=studio&gameMode=ThrowIn&outcome=completed&gen=1");
    }
    {
        WorkforceContractsConfig w;
        // An empty department, a position outside the list and an unknown squad role are replaced
        // independently, by "technical", "CF" and "star".
        w.department = "";
        w.position = "ST";
        w.squad_role = "captain";
        routes.emplace_back(build_workforce_contracts_route(w),
                            "index.html#career?from=studio&dept=technical&pos=CF&role=star");
        w.department = "communications";
        w.position = "LWF";
        w.squad_role = "prospect";
        routes.emplace_back(build_workforce_contracts_route(w),
                            "index.html#career?from=studio&dept=communications&pos=LWF&role=prospect");
    }
    {
        AiV3TacticalDecisionAuditConfig a;
        // The grade is a single char, not a string, so the builder has to check it before it is
        // put into the route. 'Z' gives cond=B.
        a.condition_grade = 'Z';
        a.delivery = "lob";
        a.assignment_duty = "";
        routes.emplace_back(build_ai_v3_decision_audit_route(a),
                            "index.html#game?from=studio&aiV3Audit=1&delivery=near&duty=runner&cond=B");
        // A NUL char is a value of its own and not an empty text. Added to a std::string it would
        // become a byte inside the route, so it has to take the fallback "B" like any other
        // unknown grade.
        a.condition_grade = '\0';
        routes.emplace_back(build_ai_v3_decision_audit_route(a),
                            "index.html#game?from=studio&aiV3Audit=1&delivery=near&duty=runner&cond=B");
        // 'E' is valid, as it is for the conditionGrade key in the text cases. The delivery and
        // duty are set to known words too, so this route uses no fallback.
        a.condition_grade = 'E';
        a.delivery = "shot";
        a.assignment_duty = "safety";
        routes.emplace_back(build_ai_v3_decision_audit_route(a),
                            "index.html#game?from=studio&aiV3Audit=1&delivery=shot&duty=safety&cond=E");
    }
    {
        WasmFfiGpfTelemetryConfig g;
        WasmFfiGpfShown gs;
        // Unlike the trace version, this one is clamped: 0 gives gfr=1 and 9 gives gfr=5, the same
        // bounds the reader applies to gfrVersion.
        g.gfr_replay_version = 0;
        g.role = "DMF";
        // Strategy words are matched in lower case, so "MID" is not taken as written; the route
        // shows "mid", which is also what the reader gives for it.
        gs.strategy_kind = "MID";
        routes.emplace_back(build_wasm_ffi_gpf_route(g, gs), "index.html#game?from=studio&gpf=1&role=CM&strategy=mid&gfr=1");
        g.gfr_replay_version = 9;
        g.role = "DM";
        gs.strategy_kind = "off";
        routes.emplace_back(build_wasm_ffi_gpf_route(g, gs), "index.html#game?from=studio&gpf=1&role=DM&strategy=off&gfr=5");
    }
    // Comparing after all routes are built lets a mismatch in one group leave the others checked.
    // The failure prints both texts, and the page and parameters in them tell which builder is
    // meant.
    for (const auto& [route, expected] : routes) EXPECT_EQ(route, expected);
}

}  // namespace
}  // namespace quor::jov
