/*
 * Checks the JSON audit documents of three presentation directors, built either from a named
 * preset or from a configuration set by hand. One table pairs each option with its default preset
 * and the function that builds its document. A document is then compared as raw text with a golden
 * document, or parsed back and read field by field. Since the figure tests read the same
 * documents, an intended change of output can touch both kinds of check. Tests that set director
 * fields directly cover unknown names, non-finite numbers and text that JSON has to escape.
 */
#include "jov/rules/presentation/camera_emblem_life_director.h"
#include "jov/rules/presentation/match_audio_control_palette_director.h"
#include "jov/rules/presentation/match_broadcast_director.h"
#include "tests/jov/golden_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace quor::jov {
namespace {

// One golden comparison: the option picks the builder and, without its two leading dashes, is
// passed on with the preset to find the golden document.
struct GoldenRow {
    const char* option;
    const char* preset;
};

// Four presets for each of the three options. A new preset is compared with a golden document only
// once it has a row here, since no test asks the directors which presets they know.
constexpr GoldenRow kGoldenRows[] = {
    {"--audio-palette-audit", "derby-broadcast"},
    {"--audio-palette-audit", "penalty-drama"},
    {"--audio-palette-audit", "local-2p-cup"},
    {"--audio-palette-audit", "neon-cyber-custom"},
    {"--camera-emblem-audit", "tele-derby"},
    {"--camera-emblem-audit", "player-cam-street"},
    {"--camera-emblem-audit", "analyst-tactics"},
    {"--camera-emblem-audit", "life-rpg-cap"},
    {"--match-broadcast-audit", "goal-celebration-box-high"},
    {"--match-broadcast-audit", "var-marginal-offside"},
    {"--match-broadcast-audit", "w12-post-goal-silence"},
    {"--match-broadcast-audit", "halisaha-3g-turf-audit"},
};

// The presentation directors' audit documents by option, with their default presets.
struct PresentationAudit {
    // Has to equal the option in the golden rows character for character, because the lookup
    // compares whole strings.
    std::string_view option;
    std::string_view default_argument;
    // A plain function pointer, which lets the table be constexpr and needs no director object in
    // the test.
    std::string (*build)(std::string_view);
};

// The default given here must be the preset the builder itself falls back to, or the fallback test
// fails. It also has to start with a lower-case ASCII letter, because that test makes a capital of
// it by arithmetic.
constexpr PresentationAudit kPresentationAudits[] = {
    {"--audio-palette-audit", "derby-broadcast", &audio_palette_audit_document},
    {"--camera-emblem-audit", "tele-derby", &camera_emblem_audit_document},
    {"--match-broadcast-audit", "goal-celebration-box-high", &match_broadcast_audit_document},
};

// Searches by exact text and returns a reference into the constant table, so the reference stays
// valid for the whole run. An unknown name marks the test as failed and yields the first row, so
// callers need no null check, but the document they then get is the audio palette one.
const PresentationAudit& option_of(std::string_view name) {
    for (const auto& o : kPresentationAudits)
        if (o.option == name) return o;
    // ADD_FAILURE doesn't leave the function, so unlike the fatal macros it can be used where a
    // value must be returned.
    ADD_FAILURE() << "no option " << name;
    return kPresentationAudits[0];
}

// Reads the printed text back through the JSON library, so the figure tests see what a reader of
// the document would see. Malformed text makes parse throw, which GoogleTest reports as a failure
// of the calling test.
nlohmann::json parsed(const std::string& option, const std::string& preset) {
    return nlohmann::json::parse(option_of(option).build(preset));
}

TEST(PresentationAudits, EveryPresetMatchesItsGoldenDocumentByteForByte) {
    for (const auto& row : kGoldenRows) {
        const std::string doc = option_of(row.option).build(row.preset);
        // substr(2) drops the dashes: "--audio-palette-audit" becomes "audio-palette-audit". The
        // view points into a string literal, so it outlives the call.
        testing::expect_matches_golden(std::string_view(row.option).substr(2), row.preset, doc);
        // The builders leave off the final line break, so a caller that wants one has to add it.
        EXPECT_NE(doc.back(), '\n');
    }
}

TEST(PresentationAudits, UnknownOrCaseChangedPresetsPrintTheDefaultDocument) {
    for (const auto& o : kPresentationAudits) {
        const std::string def = o.build(o.default_argument);
        // The whole text is compared, so the fallback must also print the default's own presetId
        // and not echo the name it was given.
        EXPECT_EQ(o.build("Bogus"), def) << o.option;
        EXPECT_EQ(o.build(""), def) << o.option;
        std::string upper(o.default_argument);
        // Shifts a lower-case ASCII letter to its capital: 'd' - 'a' + 'A' is 'D', which gives
        // "Derby-broadcast".
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        EXPECT_EQ(o.build(upper), def) << o.option;
    }
}

TEST(AudioPaletteAudit, DerbyBroadcastFigures) {
    const auto d = parsed("--audio-palette-audit", "derby-broadcast");
    EXPECT_EQ(d["format"], "QUORAUDIOPAL1");
    EXPECT_EQ(d["presetId"], "derby-broadcast");
    EXPECT_EQ(d["w12AudioDsp"]["cueId"], "net_ripple");
    // Doubles are compared exactly, which works only while the document prints enough digits for
    // parsing to give the same double back.
    EXPECT_EQ(d["w12AudioDsp"]["power01"], 0.86);
    EXPECT_EQ(d["w12AudioDsp"]["cooldownMs"], 1500.0);
    EXPECT_EQ(d["w12AudioDsp"]["sampleCount"], 26866u);
    EXPECT_EQ(d["refereeWhistle"]["cue"], "foul");
    EXPECT_EQ(d["refereeWhistle"]["burstCount"], 1u);
    EXPECT_EQ(d["refereeWhistle"]["frequencyHz"], 2280.0);
    EXPECT_EQ(d["refereeWhistle"]["vibratoDepthHz"], 275.0);
    EXPECT_EQ(d["refereeWhistle"]["peak"], 0.14);
    EXPECT_EQ(d["refereeWhistle"]["totalDurationS"], 0.62);
    // 27342 samples over 0.62 s is 44100 per second, so the count and the duration above have to
    // change together.
    EXPECT_EQ(d["refereeWhistle"]["sampleCount"], 27342u);
    EXPECT_EQ(d["competitionControl"]["complete"], true);
    EXPECT_EQ(d["competitionControl"]["controllerCount"], 1u);
    EXPECT_EQ(d["competitionControl"]["connectedGamepads"], 1);
    EXPECT_EQ(d["competitionControl"]["reverseSides"], false);
    const auto& p = d["colorPalette"];
    EXPECT_EQ(p["id"], "emerald");
    // The name is spelled as UTF-8 bytes. A hex escape runs on as long as hex digits follow; the
    // letters after these escapes (m, t and i) are not hex digits, so the literal needs no
    // splitting.
    EXPECT_EQ(p["name"], "Z\xc3\xbcmr\xc3\xbct Ye\xc5\x9fili");
    EXPECT_EQ(p["accent"], "#35d875");
    EXPECT_EQ(p["accentInk"], "#032016");
    EXPECT_EQ(p["bg"], "#04100d");
    EXPECT_EQ(p["homeShirt"], "#059669");
    EXPECT_EQ(p["awayShirt"], "#0f172a");
    EXPECT_EQ(p["gkShirt"], "#00bcd4");
    EXPECT_EQ(d["voiceEnvironment"]["selectedLang"], "tr-TR");
    EXPECT_EQ(d["voiceEnvironment"]["finishTailMs"], 113);
    // names are written as raw UTF-8, never as \u escapes
    const std::string text = audio_palette_audit_document("derby-broadcast");
    // Once parsed, a string is the same whether the text held raw bytes or escapes, so this has to
    // be searched for in the text itself.
    EXPECT_NE(text.find("\"name\": \"Z\xc3\xbcmr\xc3\xbct Ye\xc5\x9fili\""), std::string::npos);
    EXPECT_EQ(text.find("\\u"), std::string::npos);
}

TEST(AudioPaletteAudit, NeonCustomPaletteAndUnknownWhistleOrLanguage) {
    const auto d = parsed("--audio-palette-audit", "neon-cyber-custom");
    const auto& p = d["colorPalette"];
    EXPECT_EQ(p["id"], "custom");
    EXPECT_EQ(p["name"], "\xc3\x96zel Palet");
    EXPECT_EQ(p["accent"], "#22d3ee");
    EXPECT_EQ(p["accentInk"], "#050a08");
    EXPECT_EQ(p["bg"], "#03101a");
    EXPECT_EQ(p["homeShirt"], "#22d3ee");
    EXPECT_EQ(p["awayShirt"], "#ffffff");
    EXPECT_EQ(p["gkShirt"], "#f43f5e");
    EXPECT_EQ(d["refereeWhistle"]["burstCount"], 2u);
    EXPECT_EQ(d["refereeWhistle"]["totalDurationS"], 0.98);

    MatchAudioControlPaletteDirector director;
    // "siren" is not a known cue. The document reports the cue used in its place, "restart", and
    // not the configured text.
    director.config.whistle_cue = "siren";
    director.config.announcer_lang = "es";
    director.config.voice_gender = "male";
    auto doc = nlohmann::json::parse(director.to_audio_palette_audit_json());
    EXPECT_EQ(doc["refereeWhistle"]["cue"], "restart");
    EXPECT_EQ(doc["refereeWhistle"]["frequencyHz"], 2500.0);
    // 6174 samples are 0.14 s at 44100 per second.
    EXPECT_EQ(doc["refereeWhistle"]["sampleCount"], 6174u);
    EXPECT_EQ(doc["voiceEnvironment"]["selectedVoice"], "Diego");
    // The document is built from the configuration as it stands at the call, so the same director
    // can be changed and asked again. Zero gain gives no samples at all, not a buffer of silence.
    director.config.output_gain = 0.0;
    doc = nlohmann::json::parse(director.to_audio_palette_audit_json());
    EXPECT_EQ(doc["refereeWhistle"]["sampleCount"], 0u);
    EXPECT_EQ(doc["w12AudioDsp"]["sampleCount"], 0u);
}

TEST(AudioPaletteAudit, HostileConfigurationTextStillGivesAReadableDocument) {
    MatchAudioControlPaletteDirector director;
    director.apply_preset("neon-cyber-custom");
    // The bytes 0xff and 0xfe can't occur in UTF-8, and the quote would end the string early if it
    // were copied unescaped. The parser rejects both, so the parse below succeeds only if the
    // writer has dealt with them.
    director.config.custom_accent = "\xff\xfe\"}";
    director.config.w12_power = std::numeric_limits<double>::quiet_NaN();
    director.config.output_gain = std::numeric_limits<double>::infinity();
    const std::string text = director.to_audio_palette_audit_json();
    // JSON has no NaN or infinity, and the library writes them as null, so the word must not turn
    // up anywhere. The NaN power is replaced by 1.0.
    EXPECT_EQ(text.find("null"), std::string::npos);
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc["w12AudioDsp"]["power01"], 1.0);
}

TEST(CameraEmblemAudit, KeysAreInLibraryOrderWithTheTrainingObjectLast) {
    const std::string text = camera_emblem_audit_document("tele-derby");
    // Finds a key at the outermost level only: it must follow a line break and exactly two spaces,
    // so a nested key that is indented further doesn't match. A missing key gives npos, the
    // largest size_t.
    const auto pos = [&](const char* key) { return text.find(std::string("\n  \"") + key + "\":"); };
    // The library keeps object keys sorted, and these five names are in alphabetical order, so
    // renaming a key can move it.
    EXPECT_LT(pos("cameraGeometry"), pos("clubEmblem"));
    EXPECT_LT(pos("clubEmblem"), pos("format"));
    EXPECT_LT(pos("format"), pos("presetId"));
    EXPECT_LT(pos("presetId"), pos("zuzadereViviRpg"));
    // A missing last key would satisfy the comparison above, npos being larger than any position,
    // so its presence needs a check of its own.
    EXPECT_NE(pos("zuzadereViviRpg"), std::string::npos);
}

TEST(CameraEmblemAudit, TeleDerbyFigures) {
    const auto d = parsed("--camera-emblem-audit", "tele-derby");
    EXPECT_EQ(d["format"], "QUORCAMEMBLEM1");
    EXPECT_EQ(d["presetId"], "tele-derby");
    const auto& c = d["cameraGeometry"];
    EXPECT_EQ(c["modeId"], "broadcast");
    EXPECT_EQ(c["modeCount"], 13u);
    EXPECT_EQ(c["eye"][0], 17.064);
    // Figures written to seven decimals are compared within half a unit of the last one; those
    // that end on a short decimal are compared exactly.
    EXPECT_NEAR(c["eye"][1].get<double>(), 30.4417943, 5e-8);
    EXPECT_NEAR(c["eye"][2].get<double>(), 61.7695324, 5e-8);
    EXPECT_EQ(c["target"][1], 0.2);
    EXPECT_NEAR(c["target"][2].get<double>(), 19.5987730, 5e-8);
    // The figures fit a base of 26 degrees plus 0.13 per unit of ball speed: 26 + 18 × 0.13 =
    // 28.34.
    EXPECT_DOUBLE_EQ(c["resolvedFovDeg"].get<double>(), 28.34);
    EXPECT_EQ(c["trackingScale"], 1.0);
    EXPECT_NEAR(c["radarClearanceM"].get<double>(), 8.2755730, 5e-8);
    // The length of the vector from eye to target, whose parts are about 0.99, 30.24 and 42.17.
    EXPECT_NEAR(c["eyeToTargetDistM"].get<double>(), 51.9029785, 5e-8);
    EXPECT_EQ(c["fieldScale"], 1.0);
    const auto& e = d["clubEmblem"];
    EXPECT_EQ(e["shape"], "crown-shield");
    EXPECT_EQ(e["symbol"], "lion");
    EXPECT_EQ(e["primary"], "#dc2626");
    EXPECT_EQ(e["secondary"], "#fbbf24");
    EXPECT_EQ(e["shapeCount"], 40u);
    EXPECT_EQ(e["symbolCount"], 40u);
    // The fallback pair differs between presets: crest and star here, diamond and lightning for
    // the street preset.
    EXPECT_EQ(e["fallbackShape"], "crest");
    EXPECT_EQ(e["fallbackSymbol"], "star");
    EXPECT_EQ(e["svgBytes"], 362u);
    const auto& z = d["zuzadereViviRpg"];
    EXPECT_EQ(z["initialStat"], 78);
    EXPECT_EQ(z["finalStat"], 79);
    EXPECT_EQ(z["finalMastery"], 99);
    EXPECT_EQ(z["masteryGain"], 114);
    EXPECT_EQ(z["statGain"], 1);
    EXPECT_EQ(z["monthlyStatPoints"], 2);
    EXPECT_EQ(z["monthlyCapReached"], true);
    EXPECT_EQ(z["sprintReceipts"], 6);
    EXPECT_EQ(z["distanceReceipts"], 4);
    EXPECT_EQ(z["fatigueAfterSession"], 29);
    EXPECT_EQ(z["xpGain"], 175);
    EXPECT_EQ(z["girlfriendMood"], "supportive");
}

TEST(CameraEmblemAudit, OtherPresetsFigures) {
    auto d = parsed("--camera-emblem-audit", "player-cam-street");
    EXPECT_EQ(d["cameraGeometry"]["modeId"], "player");
    // Ball x 12, less 1.2 to the carrier and 7.1 of standoff, is 3.7. Each step rounds, hence the
    // small tolerance.
    EXPECT_NEAR(d["cameraGeometry"]["eye"][0].get<double>(), 3.7, 1e-12);
    EXPECT_EQ(d["cameraGeometry"]["eye"][1], 3.95);
    EXPECT_NEAR(d["cameraGeometry"]["eye"][2].get<double>(), 6.25, 1e-12);
    EXPECT_NEAR(d["cameraGeometry"]["resolvedFovDeg"].get<double>(), 55.82, 1e-12);
    EXPECT_EQ(d["cameraGeometry"]["radarClearanceM"], 0.0);
    EXPECT_EQ(d["cameraGeometry"]["fieldScale"], 0.58);
    EXPECT_EQ(d["clubEmblem"]["svgBytes"], 270u);
    EXPECT_EQ(d["clubEmblem"]["fallbackShape"], "diamond");
    EXPECT_EQ(d["clubEmblem"]["fallbackSymbol"], "lightning");
    EXPECT_EQ(d["zuzadereViviRpg"]["finalStat"], 75);
    EXPECT_EQ(d["zuzadereViviRpg"]["finalMastery"], 25);
    EXPECT_EQ(d["zuzadereViviRpg"]["monthlyCapReached"], false);
    EXPECT_EQ(d["zuzadereViviRpg"]["fatigueAfterSession"], 40);
    EXPECT_EQ(d["zuzadereViviRpg"]["xpGain"], 125);

    // The variable is assigned anew for each preset, so a check has to stay in the block of the
    // document it describes.
    d = parsed("--camera-emblem-audit", "analyst-tactics");
    EXPECT_NEAR(d["cameraGeometry"]["eye"][0].get<double>(), -3.03824, 1e-12);
    EXPECT_DOUBLE_EQ(d["cameraGeometry"]["resolvedFovDeg"].get<double>(), 53.86);
    EXPECT_EQ(d["clubEmblem"]["svgBytes"], 317u);
    EXPECT_EQ(d["clubEmblem"]["fallbackShape"], "diamond");
    EXPECT_EQ(d["zuzadereViviRpg"]["finalStat"], 84);

    d = parsed("--camera-emblem-audit", "life-rpg-cap");
    EXPECT_EQ(d["cameraGeometry"]["modeId"], "wide");
    EXPECT_NEAR(d["cameraGeometry"]["radarClearanceM"].get<double>(), 8.3059917, 5e-8);
    EXPECT_EQ(d["clubEmblem"]["svgBytes"], 273u);
    EXPECT_EQ(d["clubEmblem"]["fallbackShape"], "crest");
    EXPECT_EQ(d["zuzadereViviRpg"]["masteryGain"], 109);
}

TEST(CameraEmblemAudit, ConfiguredTextIsWrittenAsGivenAndNonFiniteNumbersAsDefaults) {
    CameraGeometryEmblemLifeDirector director;
    director.config.camera_mode_id = "drone";
    director.config.emblem.primary = "&&";
    director.config.field_scale = std::numeric_limits<double>::quiet_NaN();
    director.config.tuning.height = std::numeric_limits<double>::infinity();
    const std::string text = director.to_camera_emblem_audit_json();
    EXPECT_EQ(text.find("null"), std::string::npos);
    const auto d = nlohmann::json::parse(text);
    // "drone" is none of the thirteen camera modes, yet it is repeated as configured, whereas an
    // unknown whistle cue is replaced by the one used.
    EXPECT_EQ(d["cameraGeometry"]["modeId"], "drone");
    EXPECT_EQ(d["cameraGeometry"]["fieldScale"], 1.0);
    EXPECT_EQ(d["clubEmblem"]["primary"], "&&");
    // Ten characters stand in place of seven, once, so the count is 362 + 3 = 365.
    EXPECT_EQ(d["clubEmblem"]["svgBytes"], 365u);  // counted escaped: "&amp;&amp;" in place of "#dc2626"
}

TEST(MatchBroadcastAudit, PresetFigures) {
    auto d = parsed("--match-broadcast-audit", "goal-celebration-box-high");
    EXPECT_EQ(d["format"], "QUORMATCHBROADCAST1");
    EXPECT_EQ(d["goalDirector"]["planLength"], 6);
    EXPECT_EQ(d["goalDirector"]["stationId"], "box-high");
    EXPECT_EQ(d["goalDirector"]["stationEye"], nlohmann::json::parse("[35.5, 45.0, 10.5]"));
    EXPECT_EQ(d["goalDirector"]["replayAngle"], "behindGoal");
    EXPECT_EQ(d["goalDirector"]["replayEye"], nlohmann::json::parse("[72.5, -5.0, 11.5]"));
    EXPECT_EQ(d["offsideV2"]["marginCm"], 23);
    EXPECT_EQ(d["offsideV2"]["marginM"], 0.23);
    EXPECT_EQ(d["offsideV2"]["isMarginal"], true);
    EXPECT_EQ(d["offsideV2"]["bodyPartTr"], "sa\xc4\x9f ayak");
    EXPECT_EQ(d["offsideV2"]["runUpDriver"], "marginal_run_up");
    EXPECT_EQ(d["offsideV2"]["verdictTitle"], "VAR \xc2\xb7 OFSAYT \xc2\xb7 +23 cm \xc2\xb7 sa\xc4\x9f ayak");
    EXPECT_EQ(d["commentaryW12"]["cueKind"], "save");
    EXPECT_EQ(d["commentaryW12"]["allowed"], true);
    EXPECT_EQ(d["commentaryW12"]["reason"], "emit_ok");
    EXPECT_EQ(d["commentaryW12"]["priority"], 8);
    EXPECT_EQ(d["commentaryW12"]["cooldownMs"], 5000);
    EXPECT_EQ(d["commentaryW12"]["globalGapMs"], 2000);
    EXPECT_EQ(d["artificialTurf"]["rollShadeAtProbe"], 1.058);
    EXPECT_EQ(d["artificialTurf"]["onRollSeam"], false);
    // The sum of the four turf images: 786486 + 262282 + 262282 + 98358.
    EXPECT_EQ(d["artificialTurf"]["totalStagedBytes"], 1409408);

    d = parsed("--match-broadcast-audit", "w12-post-goal-silence");
    EXPECT_EQ(d["goalDirector"]["planLength"], 5);
    EXPECT_EQ(d["commentaryW12"]["reason"], "post_goal_silence");
    EXPECT_EQ(d["commentaryW12"]["allowed"], false);
    EXPECT_EQ(d["artificialTurf"]["onRollSeam"], true);
    // In double arithmetic 0.942 - 0.145 lands just below 0.797. The text search that follows
    // makes sure the writer prints every digit needed to get that double back, not a rounded
    // 0.797.
    EXPECT_EQ(d["artificialTurf"]["rollShadeAtProbe"], 0.7969999999999999);
    EXPECT_NE(match_broadcast_audit_document("w12-post-goal-silence").find("\"rollShadeAtProbe\": 0.7969999999999999"),
              std::string::npos);

    d = parsed("--match-broadcast-audit", "var-marginal-offside");
    EXPECT_EQ(d["goalDirector"]["planLength"], 5);
    EXPECT_EQ(d["goalDirector"]["stationId"], "corner-low");
    EXPECT_EQ(d["goalDirector"]["replayAngle"], "low");
    EXPECT_EQ(d["commentaryW12"]["cueKind"], "nearPost");
}

TEST(MatchBroadcastAudit, UnknownStationIsReportedAsGivenAtThePitchsidePosition) {
    MatchBroadcastOffsideTurfDirector director;
    // A raw control byte is not allowed inside a JSON string, so the parse succeeds only if it was
    // escaped. The first check then shows that it comes back unchanged.
    director.config.station_id = "blimp\x01";
    const auto d = nlohmann::json::parse(director.to_match_broadcast_audit_json());
    EXPECT_EQ(d["goalDirector"]["stationId"], "blimp\x01");
    // These arguments have to describe the same scene as the director's default configuration; if
    // those defaults change, this call must follow.
    const auto side = compute_goal_director_station_eye("pitchside-low", 52.5, 34, 1, 1, 41.5, 6.5);
    EXPECT_EQ(d["goalDirector"]["stationEye"][0], side.eye_x);
    EXPECT_EQ(d["goalDirector"]["stationEye"][1], side.eye_lateral);
    EXPECT_EQ(d["goalDirector"]["stationEye"][2], 2.35);
}

}  // namespace
}  // namespace quor::jov
