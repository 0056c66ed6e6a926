// The workspace document's words and kept values: every listed word read as given and its near misses not, the
// dribbling profile read before its numbers, and a read into a filled document keeping what the text leaves out.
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

// Drives one table through the reader: each listed word is put into a fresh document as JSON text,
// and the field it lands in must hold that exact word. The same path then runs with slightly wrong
// spellings, which must leave the field at its fresh value.
TEST(WorkspaceDocument, EveryListedWordIsReadAsGivenAndItsNearMissesAreNot) {
    struct Case {
        std::string group;
        std::string key;
        // Points at the list held by the snapshot type itself, so a word added there is tested
        // here without touching the table.
        std::span<const std::string_view> words;
        // Returns the field as a string of its own, because the document it is taken from is a
        // local of the read lambda below and is gone once that lambda returns.
        std::function<std::string(const W&)> read;
    };
    using Ball = BallTrainingWorkspaceSnapshot;
    using Camera = CameraRigWorkspaceSnapshot;
    const Case cases[] = {
        {"tacticsV3", "formation", kKnownFormations, [](const W& w) { return w.tactics_v3.formation; }},
        {"broadcastAtmosphere", "cameraPreset", BroadcastAtmosphereSnapshot::kCameraPresets,
         [](const W& w) { return w.broadcast_atmosphere.camera_preset; }},
        {"broadcastAtmosphere", "timeOfDay", BroadcastAtmosphereSnapshot::kTimesOfDay,
         [](const W& w) { return w.broadcast_atmosphere.time_of_day; }},
        {"broadcastAtmosphere", "weather", BroadcastAtmosphereSnapshot::kWeathers,
         [](const W& w) { return w.broadcast_atmosphere.weather; }},
        {"setPieceScenario", "kind", SetPieceScenarioSnapshot::kKinds,
         [](const W& w) { return w.set_piece_scenario.kind; }},
        {"audioMix", "commentaryLang", AudioMixSnapshot::kCommentaryLangs,
         [](const W& w) { return w.audio_mix.commentary_lang; }},
        {"audioMix", "musicTheme", AudioMixSnapshot::kMusicThemes, [](const W& w) { return w.audio_mix.music_theme; }},
        {"replayMoment", "kind", ReplayMomentSnapshot::kKinds, [](const W& w) { return w.replay_moment.kind; }},
        {"replayMoment", "cameraAngle", ReplayMomentSnapshot::kCameraAngles,
         [](const W& w) { return w.replay_moment.camera_angle; }},
        {"graphicsProfile", "renderStyle", GraphicsProfileSnapshot::kRenderStyles,
         [](const W& w) { return w.graphics_profile.render_style; }},
        {"graphicsProfile", "shadowQuality", GraphicsProfileSnapshot::kShadowQualities,
         [](const W& w) { return w.graphics_profile.shadow_quality; }},
        {"graphicsProfile", "profile", GraphicsProfileSnapshot::kProfiles,
         [](const W& w) { return w.graphics_profile.profile; }},
        {"venuePreset", "venue", VenueMatchPresetSnapshot::kVenues, [](const W& w) { return w.venue_preset.venue; }},
        {"choreography", "ballMode", ChoreographyWorkspaceSnapshot::kBallModes,
         [](const W& w) { return w.choreography.ball_mode; }},
        {"crowdTifo", "pattern", CrowdTifoSnapshot::kPatterns, [](const W& w) { return w.crowd_tifo.pattern; }},
        {"crowdTifo", "waveMode", CrowdTifoSnapshot::kWaveModes, [](const W& w) { return w.crowd_tifo.wave_mode; }},
        {"characterStudio", "hairStyle", CharacterAppearanceSnapshot::kHairStyles,
         [](const W& w) { return w.character_studio.hair_style; }},
        {"characterStudio", "beardStyle", CharacterAppearanceSnapshot::kBeardStyles,
         [](const W& w) { return w.character_studio.beard_style; }},
        {"studioAudio", "announcerLanguage", StudioAudioProfileSnapshot::kAnnouncerLanguages,
         [](const W& w) { return w.studio_audio.announcer_language; }},
        {"cameraRig", "context", Camera::kContexts, [](const W& w) { return w.camera_rig.context; }},
        {"cameraRig", "mode", Camera::kModes, [](const W& w) { return w.camera_rig.mode; }},
        {"cameraRig", "preset", Camera::kPresets, [](const W& w) { return w.camera_rig.preset; }},
        {"cameraRig", "shotCameraMode", Camera::kShotCameraModes,
         [](const W& w) { return w.camera_rig.shot_camera_mode; }},
        {"ballTraining", "ballStyle", Ball::kBallStyles, [](const W& w) { return w.ball_training.ball_style; }},
        {"ballTraining", "trainingScenario", Ball::kTrainingScenarios,
         [](const W& w) { return w.ball_training.training_scenario; }},
        {"ballTraining", "streetVenue", Ball::kStreetVenues, [](const W& w) { return w.ball_training.street_venue; }},
        {"ballTraining", "streetGoalSize", Ball::kStreetGoalSizes,
         [](const W& w) { return w.ball_training.street_goal_size; }},
    };
    // Builds a group with a single key, such as "broadcastAtmosphere":{"weather":"fog"}, and
    // applies it to a new document, so nothing carries over from one word to the next. The apply
    // must succeed for near misses too: an unknown word is passed over and does not refuse the
    // whole document.
    const auto read = [](const Case& c, std::string_view text) {
        W w;
        nlohmann::json group = nlohmann::json::object();
        group[c.key] = text;
        EXPECT_TRUE(w.apply_json(doc("\"" + c.group + "\":" + group.dump()))) << c.group << "." << c.key;
        return c.read(w);
    };
    for (const Case& c : cases) {
        // The value of an untouched document, which is what a refused word has to leave behind.
        const std::string start = c.read(W{});
        for (const std::string_view word : c.words) {
            EXPECT_EQ(read(c, word), word) << c.group << "." << c.key;
            std::string upper(word);
            // toupper needs a value that fits an unsigned char; a negative char passed straight in
            // would be undefined behaviour.
            for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            // For "fog" these are "FOG", "fog ", " fog" and "fo", so matching must respect case,
            // must not trim spaces and must not accept a prefix.
            const std::string near_misses[] = {upper, std::string(word) + " ", " " + std::string(word),
                                               std::string(word.substr(0, word.size() - 1))};
            for (const std::string& miss : near_misses) {
                // A formation such as "5-3-2" equals its own upper case, so it would be read as a
                // valid word and then be wrongly compared with the fresh value.
                if (miss == word) continue;  // a word without letters has no upper case
                // This relies on the lists: if one word were another word less its last letter,
                // the cut form would be valid and this check would fail.
                EXPECT_EQ(read(c, miss), start) << c.group << "." << c.key << " '" << miss << "'";
            }
        }
    }
}

// A profile id brings in a whole row of numbers, and single numbers given beside it must win over
// that row, whatever their order in the text.
TEST(WorkspaceDocument, DribblingProfileIsReadBeforeItsNumbers) {
    W w;
    // The number stands before the id on purpose. A reader that followed the text order would set
    // the spring to 8 and then lose it to the v25 row.
    ASSERT_TRUE(w.apply_json(doc(R"("dribbling":{"tetherSpring":8,"profileId":"v25"})")));
    DribblingTuningSnapshot expected = DribblingTuningSnapshot::preset_by_id("v25");
    expected.tether_spring = 8.0f;
    // Compares the whole snapshot, so the id and the other v25 numbers must have arrived along
    // with the spring of 8.
    EXPECT_EQ(w.dribbling, expected);

    // A refused id must change neither the stored id nor the row, while the number beside it is
    // still read.
    for (const char* invalid : {"v35", "v3", "V25", "v2a", "", "v100"}) {
        W k;
        // A marker set before the read: if a bad id loaded some fallback row, that row would
        // replace this value.
        k.dribbling.knock_chase_gain = 0.25f;
        ASSERT_TRUE(k.apply_json(doc(std::string(R"("dribbling":{"ballAutonomy":0.5,"profileId":")") + invalid + "\"}")));
        // Built from a default snapshot plus the two expected changes, so the comparison also
        // shows that the bad id was not stored.
        DribblingTuningSnapshot kept;
        kept.knock_chase_gain = 0.25f;
        kept.ball_autonomy = 0.5f;
        EXPECT_EQ(k.dribbling, kept) << invalid;
    }
    // "v04" is accepted and kept as written, but it does not select the "v4" row, whose low speed
    // offset is 0.43. A spring of 5.2 shows that a row was loaded, since a default snapshot has
    // 3.6.
    W z;
    ASSERT_TRUE(z.apply_json(doc(R"("dribbling":{"profileId":"v04"})")));
    EXPECT_EQ(z.dribbling.profile_id, "v04");
    EXPECT_EQ(z.dribbling.low_speed_ball_offset, 0.32f);  // the shared row, not the "v4" row
    EXPECT_EQ(z.dribbling.tether_spring, 5.2f);
}

// Applying a text merges into the document rather than resetting it. Three kinds of gap are
// covered: a key missing from a group that is present, a group missing altogether, and a key whose
// value has the wrong type.
TEST(WorkspaceDocument, ReadingIntoAFilledDocumentKeepsWhatTheTextLeavesOut) {
    W w;
    w.ball.gravity_mps2 = 7.0f;  // not in the document
    w.ai.shot_base_bias = 0.1f;
    w.referee.yellow_severity = 0.3f;
    w.broadcast_atmosphere.weather = "fog";
    // The number 7 where a word belongs does not fail the read; the field keeps its earlier value
    // and the rest of the text is still applied.
    ASSERT_TRUE(w.apply_json(doc(R"("ball":{"magnusScale":0.1},"broadcastAtmosphere":{"weather":7})")));
    EXPECT_EQ(w.ball.gravity_mps2, 7.0f);
    EXPECT_EQ(w.ai.shot_base_bias, 0.1f);
    EXPECT_EQ(w.referee.yellow_severity, 0.3f);
    EXPECT_EQ(w.ball.magnus_scale, 0.1f);
    // The value set above must remain, not the one a fresh document starts with.
    EXPECT_EQ(w.broadcast_atmosphere.weather, "fog");
}

}  // namespace
}  // namespace quor::jov
