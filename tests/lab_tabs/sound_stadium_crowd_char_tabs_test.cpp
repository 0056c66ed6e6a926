// The sound, stadium, mud and pet tab and the crowd, character, net and globe tab headless: their audio state and
// loyalty slider rules, the two check boxes bound to texts, the copies of the summaries and the payloads.
#include <gtest/gtest.h>

#include <string>

#include "editor/lab_tabs/crowd_char_net_globe_tab.h"
#include "editor/lab_tabs/sound_stadium_mud_pet_tab.h"
#include "editor/labs/crowd_char_net_globe_lab.h"
#include "editor/labs/sound_stadium_mud_pet_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_fields.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::contains;
using testing::RecordedLink;

// Each test edits a director's config, runs the lab's copy step, then checks what the workspace
// group, the results, the text lines and the payload hold. The director is the source and the
// workspace record is a copy that goes stale until the next copy, so an edit must be followed by a
// copy before the record or results are read. The summaries and the left and right lines take the
// director itself. Presses and syncs run against the page fixture's status and a recording link,
// so nothing leaves the process.
class SoundStadiumCrowdCharTabs : public testing::LabPageTest {
public:
    // Builds a new lab value on each call, yet an edit made through one call is seen by the next,
    // because the value refers to the shared director and workspace instead of owning copies.
    SoundStadiumMudPetLab ssmp() {
        return SoundStadiumMudPetLab{labs->director<jov::SoundStadiumMudPetDirector>(),
                                     features->jov_workspace.sound_stadium_mud_pet.config,
                                     features->jov_workspace.sound_stadium_mud_pet.shown};
    }
    /// The copy step of the sound lab's actions (the open button copies, then shows the route).
    void copy_ssmp_group() {
        // The link and status are throwaway locals: callers want only the copying, and the tab's
        // own status stays as the test left it.
        RecordedLink rec;
        lab::LabStatus status;
        (void)lab::open_column_lab(ssmp_steps(ssmp()), status, rec.link(), Language::English);
    }
    /// The sound lab's settings as its group writes them.
    jov::SoundStadiumMudPetConfig ssmp_group() {
        // Reads the workspace config through the field table, not the director, so it shows what
        // the last copy step left there.
        return jov::group_form(jov::kSoundStadiumMudPetConfigFields, features->jov_workspace.sound_stadium_mud_pet.config);
    }
    // The director, record and results here are shared between calls in the same way as in ssmp().
    CrowdCharNetGlobeLab ccng() {
        return CrowdCharNetGlobeLab{labs->director<jov::CrowdCharNetGlobeDirector>(),
                                    features->jov_workspace.crowd_char_net_globe.config,
                                    features->jov_workspace.crowd_char_net_globe.shown};
    }
    /// The copy step of the crowd lab's actions (the open button copies, then shows the route).
    void copy_ccng_group() {
        RecordedLink rec;
        lab::LabStatus status;
        (void)lab::open_column_lab(ccng_steps(ccng()), status, rec.link(), Language::English);
    }
    /// The crowd lab's settings as its group writes them.
    jov::CrowdCharNetGlobeConfig ccng_group() {
        // Needs copy_ccng_group() first, or it returns the values from before the edit.
        return jov::group_form(jov::kCrowdCharNetGlobeConfigFields, features->jov_workspace.crowd_char_net_globe.config);
    }
};

TEST_F(SoundStadiumCrowdCharTabs, MutingWinsOverDuckingAndSilencesTheCrowd) {
    struct Row {
        bool muted, ducked;
        const char* shown;
    };
    // All four combinations are listed; the first row is the one that proves precedence, since
    // both flags are set and MUTED must show.
    const Row rows[] = {{true, true, "MUTED"}, {true, false, "MUTED"}, {false, true, "DUCK"}, {false, false, "LIVE"}};
    for (const Row& row : rows) {
        EXPECT_EQ(ssmp_audio_state(row.muted, row.ducked), row.shown);
        ssmp().director.config.runtime_muted = row.muted;
        ssmp().director.config.announcer_ducked = row.ducked;
        // The bracket before the word and the text after it pin the whole word at its place in the
        // summary.
        EXPECT_TRUE(contains(ssmp_summary(ssmp().director), std::string("(") + row.shown + ") Clang="));
        copy_ssmp_group();
        EXPECT_EQ(ssmp().record.runtime_muted, row.muted);
        // Exact float comparison is fine here because muting must give zero itself, not a small
        // volume. The unmuted rows make no claim about the level.
        if (row.muted) { EXPECT_EQ(ssmp().results.crowd_loop_volume, 0.0f); }
    }
}

TEST_F(SoundStadiumCrowdCharTabs, ThePetIsSentAsTheDirectorNormalisesItAndTheLoyaltyKeepsItsFraction) {
    // A fractional value is chosen so that any write-back of a rounded loyalty into the config
    // would show.
    ssmp().director.config.pet_loyalty = 77.6;
    copy_ssmp_group();
    const jov::FacilityPetSummary pet = ssmp().director.active_facility_pet_summary();
    // The result must equal the loyalty of the director's own pet summary, so the expected value
    // follows the director's rule instead of repeating it here.
    EXPECT_EQ(ssmp().results.pet_loyalty, pet.loyalty);
    EXPECT_EQ(ssmp_group().pet_species, pet.species);
    EXPECT_EQ(ssmp().director.config.pet_loyalty, 77.6);  // nothing moved: the fraction stays
    EXPECT_TRUE(contains(ssmp_right_line(ssmp().director), pet.idempotency_key_valid ? "Key:OK" : "Key:BAD"));
    // Pressing a preset also refreshes the workspace record: the id is read from the record with
    // no copy step in between.
    for (std::size_t row = 0; row < 4; ++row) {
        lab::press_column_preset(ssmp_steps(ssmp()), LabPageTest::lab<labs::SoundStadiumMudPetModule>().tab.status, row, Language::English);
        EXPECT_EQ(ssmp().record.preset_id, jov::SoundStadiumMudPetDirector::kPresetIds[row]);
    }
    // Built from default values, so the expected text does not depend on the presets pressed
    // above.
    const std::string payload = ssmp_payload(jov::SoundStadiumMudPetConfig{}, jov::SoundStadiumMudPetResults{});
    // rfind with position 0 is a prefix test. The keys stand in alphabetical order, which the two
    // fragments below rely on as well.
    EXPECT_EQ(payload.rfind("{\"announcerDucked\":false,\"clubCode\":", 0), 0u) << payload;
    // The long number is the float 1.45 widened to double and printed in full; storing the field
    // as a double would change this text.
    EXPECT_TRUE(contains(payload, "\"crowdIntensity\":1.4500000476837158,\"crowdLoopVolume\":"));
    EXPECT_TRUE(contains(payload, "\"petLoyalty\":78,\"petMoraleBonus\":6.5,\"petSpecies\":\"dog\""));
    RecordedLink rec;
    EXPECT_TRUE(lab::sync_column_lab(ssmp_steps(ssmp()), LabPageTest::lab<labs::SoundStadiumMudPetModule>().tab.status, rec.link(), Language::English));
    // ASSERT stops the test here, because indexing an empty command list would be undefined.
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_sound_stadium_mud_pet");
    EXPECT_EQ(LabPageTest::lab<labs::SoundStadiumMudPetModule>().tab.status.text, "[09:05:03] Synced Wave 104 (Sub-Tab 59) to live QuorJOV");
}

TEST_F(SoundStadiumCrowdCharTabs, TheTwoTextCheckBoxesStoreTheirIds) {
    // The reference outlives the temporary lab because the config belongs to the director, so
    // later edits through c reach every new ccng().
    jov::CrowdCharNetGlobeConfig& c = ccng().director.config;
    c.crowd_style = "v2";
    EXPECT_TRUE(ccng_crowd_v2_ticked(c));
    copy_ccng_group();
    // The trailing space closes the number, so a longer one starting with the same digits would
    // not match.
    EXPECT_TRUE(contains(ccng_left_line(ccng().director), "Texels:32768 "));
    set_ccng_crowd_v2(c, false);
    EXPECT_EQ(c.crowd_style, "v1");
    EXPECT_TRUE(contains(ccng_left_line(ccng().director), "Texels:721044 "));
    // The match is case sensitive: "V2" counts as unticked although "v2" is ticked.
    c.crowd_style = "V2";
    EXPECT_FALSE(ccng_crowd_v2_ticked(c));

    c.ad_boards_hd = false;
    // No copy is needed between the two board sizes, as the summary reads the director's config
    // directly.
    EXPECT_TRUE(contains(ccng_summary(ccng().director), " 1024x64) "));
    c.ad_boards_hd = true;
    EXPECT_TRUE(contains(ccng_summary(ccng().director), " 2048x128) "));
    copy_ccng_group();
    // The payload is made from the record, so this check depends on the copy just before it.
    EXPECT_TRUE(contains(ccng_payload(ccng().record, ccng().results), "\"adBoardsHd\":true"));

    set_ccng_torn_net(c, true);
    EXPECT_EQ(c.goal_architecture, "neighborhood-scrap");
    EXPECT_TRUE(ccng_torn_net_ticked(c));
    copy_ccng_group();
    EXPECT_TRUE(ccng().results.damaged_net);
    EXPECT_TRUE(contains(ccng_right_line(ccng().director), " tris(3 ropes)"));
    // Starts from a third id, neither the torn one nor the default, to show that unticking stores
    // "broadcast-tower" whatever was there before.
    c.goal_architecture = "championship";
    set_ccng_torn_net(c, false);
    EXPECT_EQ(c.goal_architecture, "broadcast-tower");
}

TEST_F(SoundStadiumCrowdCharTabs, ShirtNumbersAndSloganVariantsAreSentAsTheDirectorHoldsThem) {
    jov::CrowdCharNetGlobeConfig& c = ccng().director.config;
    struct Row {
        int shirt, slogan;
        int sent_shirt, sent_slogan;
    };
    // Shirts are held to 1 through 99, so 0 becomes 1 and 150 becomes 99. Slogan 7 becomes 2, as a
    // remainder by five gives, while 4 and 0 pass unchanged.
    const Row rows[] = {{0, 7, 1, 2}, {150, 4, 99, 4}, {10, 0, 10, 0}};
    for (const Row& row : rows) {
        c.shirt_number = row.shirt;
        c.slogan_variant = row.slogan;
        copy_ccng_group();
        // The corrected numbers must reach the group, the payload and the summary alike, so all
        // three are checked for each row.
        EXPECT_EQ(ccng_group().shirt_number, row.sent_shirt) << row.shirt;
        EXPECT_EQ(ccng_group().slogan_variant, row.sent_slogan) << row.slogan;
        const std::string payload = ccng_payload(ccng().record, ccng().results);
        EXPECT_TRUE(contains(payload, "\"shirtNumber\":" + std::to_string(row.sent_shirt) + ",")) << payload;
        EXPECT_TRUE(contains(payload, "\"sloganVariant\":" + std::to_string(row.sent_slogan) + ",")) << payload;
        EXPECT_TRUE(contains(ccng_summary(ccng().director), "Char:#" + std::to_string(row.sent_shirt) + "("));
    }
    // The status keeps only the last press, so the text below belongs to row 3.
    for (std::size_t row = 0; row < 4; ++row) lab::press_column_preset(ccng_steps(ccng()), LabPageTest::lab<labs::CrowdCharNetGlobeModule>().tab.status, row, Language::English);
    EXPECT_EQ(LabPageTest::lab<labs::CrowdCharNetGlobeModule>().tab.status.text, "[09:05:03] Applied Wave 106 preset: retro-aframe-tokyo-globe");
    // Loads another template first, so that finding the football stadium afterwards proves the
    // staging switched it.
    stage_target().load_template(ProjectTemplate::OpenWorldCity);
    lab::LabStageTarget target = stage_target();
    const std::size_t n = lab::stage_column_lab(ccng_steps(ccng()), LabPageTest::lab<labs::CrowdCharNetGlobeModule>().tab.status, target, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(LabPageTest::lab<labs::CrowdCharNetGlobeModule>().tab.status.text,
              "[09:05:03] Staged 3D Crowd v2 atlas, LED board, UV4 shirt/skin, goal net & Blue Marble globe (" +
                  std::to_string(n) + " objs)");
    RecordedLink rec;
    // A failed save makes the sync return false, but the command is still queued with the full
    // payload.
    rec.save_ok = false;
    EXPECT_FALSE(lab::sync_column_lab(ccng_steps(ccng()), LabPageTest::lab<labs::CrowdCharNetGlobeModule>().tab.status, rec.link(), Language::English));
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_crowd_char_net_globe");
    // The expected payload is rebuilt from the current record and results, so it follows the
    // preset pressed last.
    EXPECT_EQ(rec.commands[0].second, ccng_payload(ccng().record, ccng().results));
}

}  // namespace
}  // namespace quor::editor
