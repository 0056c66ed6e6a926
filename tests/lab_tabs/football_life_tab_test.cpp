// The Zuzadere Vivi tab's rules: the physique bands (weight range per height, body-mass index in tenths, the build
// width and the stat deltas), the story buttons over the story director, the training, and the open and sync steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/lab_tabs/football_life_tab.h"
#include "jov/rules/career/player_rpg.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace_groups/football_life_record.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

// The story director, the snapshot and the appearance belong to the fixture and start fresh for
// each test. The lab only refers to them, so what an action does can be read straight from these
// members.
class FootballLifeTab : public testing::LabPageTest {
protected:
    FootballLifeLab lab() { return FootballLifeLab{story, snapshot, appearance}; }
    // The director holds the player's profile, the recorded choices and the trust values. The
    // actions copy what the workspace needs from it into the snapshot.
    jov::StoryCampaignDirector story;
    jov::ZuzadereViviWorkspaceSnapshot snapshot;
    jov::CharacterAppearanceSnapshot appearance;
};

TEST_F(FootballLifeTab, TheWeightRangeFollowsTheHeightAndAStoredWeightIsPulledIn) {
    struct Row {
        int height;
        int lo, hi;
    };
    // The limits agree with a body-mass index of 19 to 27 inside an overall 60 to 95 kg. At 180 cm
    // that gives 61.6 and 87.5, so 62 and 87. At 168 cm the lower limit would be 53.6 and is
    // lifted to 60, and at 190 cm the upper would be 97.5 and is cut to 95.
    for (const Row& row : {Row{168, 60, 76}, Row{180, 62, 87}, Row{190, 69, 95}, Row{198, 75, 95}}) {
        EXPECT_EQ(jov::physique_weight_range_for_height(row.height), (std::pair<std::int32_t, std::int32_t>{row.lo, row.hi}))
            << row.height;
        snapshot.height_cm = row.height;
        snapshot.weight_kg = 40;
        // The return value says whether the weight had to be moved: true for 40 kg, and false
        // further down once the weight already sits on the limit.
        EXPECT_TRUE(hold_story_weight(snapshot));
        EXPECT_EQ(snapshot.weight_kg, row.lo);
        snapshot.weight_kg = 140;
        hold_story_weight(snapshot);
        EXPECT_EQ(snapshot.weight_kg, row.hi);
        EXPECT_FALSE(hold_story_weight(snapshot));
    }
}

TEST_F(FootballLifeTab, ThePhysiqueGivesTheIndexTheBuildAndTheStatDeltas) {
    struct Row {
        int height, weight;
        int bmi;
        const char* deltas;  ///< DRI, FIN, PAS, PAC, STA deltas as the stat line shows them
    };
    // The index is in tenths and cut, not rounded: 60 kg at 1.70 m is 20.76, which gives 207. The
    // last row has no stat text and checks the index and the applied values only.
    const Row rows[] = {
        {180, 75, 231, "(+0) · FIN 60 (+0) · PAS 61 (+0) · PAC 64 (+0) · STA 65 (+0)"},
        {170, 60, 207, "(+2) · FIN 60 (+0) · PAS 61 (+0) · PAC 66 (+2) · STA 66 (+1)"},
        {190, 95, 263, "(-1) · FIN 60 (+0) · PAS 61 (+0) · PAC 61 (-3) · STA 64 (-1)"},
        {198, 95, 242, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.height);
        snapshot.height_cm = row.height;
        snapshot.weight_kg = row.weight;
        EXPECT_EQ(jov::compute_physique_bmi_tenths(row.height, row.weight), row.bmi);
        // The stat line is read before the physique is applied, so the new height and weight must
        // come from the snapshot, as the profile still holds the previous row's body.
        const std::string line = physique_stat_text(snapshot, story.rpg);
        // The null row must be skipped here, since searching a string for a null pointer is
        // undefined.
        if (row.deltas) { EXPECT_NE(line.find(row.deltas), std::string::npos) << line; }
        EXPECT_EQ(apply_football_life_physique(lab()), row.bmi);
        // The expected height repeats the same float division, which is what makes an exact
        // comparison possible.
        EXPECT_EQ(appearance.height_m, static_cast<float>(row.height) / 100.0f);
        EXPECT_EQ(appearance.build_width, physique_build_width(row.bmi));
        EXPECT_EQ(story.rpg.height_cm, row.height);
        EXPECT_EQ(story.rpg.weight_kg, row.weight);
    }
    // The exact check needs the fused form, which rounds once. A separate multiply and add may
    // differ in the last bit. By hand it is 0.96 + 0.0045 * 11 = 1.0095, and the near check below
    // confirms that figure.
    EXPECT_EQ(physique_build_width(231), std::fma(0.0045f, 11.0f, 0.96f));
    EXPECT_NEAR(physique_build_width(231), 1.0095f, 1e-6f);
    // The width is held at both ends, to 0.8 for an index of 0 and to 1.24 for one of 400.
    EXPECT_EQ(physique_build_width(0), 0.8f);
    EXPECT_EQ(physique_build_width(400), 1.24f);

    // Only the snapshot is set back. The profile still holds 198 cm and 95 kg from the last row,
    // so the 23.1 in the summary comes from the snapshot.
    snapshot.height_cm = 180;
    snapshot.weight_kg = 75;
    EXPECT_EQ(physique_summary_text(snapshot, story.rpg), "BMI: 23.1 (19.0–27.0) · OVR: 62 · XP: 0 · 0€");
    EXPECT_EQ(physique_applied_status(snapshot, Language::English).text, "✓ Updated 3D hero physique: 180cm / 75kg (BMI 23.1 · 09:05:03)");
    // Out-of-band values are held on apply.
    snapshot.height_cm = 230;
    snapshot.weight_kg = 30;
    // The height has to be held first, because the weight range depends on it: 230 cm becomes 198,
    // and 30 kg then rises to 75, the lower limit for 198 cm.
    apply_football_life_physique(lab());
    EXPECT_EQ(snapshot.height_cm, 198);
    EXPECT_EQ(snapshot.weight_kg, 75);
}

TEST_F(FootballLifeTab, ChaptersEpisodesTonesAndTheLastEpisode) {
    // Choosing a known chapter also moves the selection to its first episode, which is why the
    // first row below is the selected one.
    choose_story_chapter(snapshot, "ch3_academy");
    EXPECT_EQ(snapshot.episode_id, "ep_3_1_locker_room_rivalry");
    EXPECT_EQ(story_chapter_line(snapshot, Language::English), "Ch 3: U-17 Youth League (15 - 17)");
    const std::vector<StoryEpisodeRow> rows = story_episode_rows(lab(), Language::English);
    // The rows are indexed up to 2 below, so a shorter list has to end the test here.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "○ #08 [Dialogue] Locker Room Rivalry (+250 XP)");
    EXPECT_TRUE(rows[0].selected);
    EXPECT_EQ(rows[2].label, "○ #10 [Match] U-17 Regional Cup Final (+600 XP)");
    EXPECT_EQ(story_episode_kind_label("clutch_moment", Language::Turkish), "Kritik An");
    EXPECT_EQ(story_episode_kind_label("cutscene", Language::English), "Dialogue");

    // A chapter the table does not know keeps the episode; its line is not shown.
    choose_story_chapter(snapshot, "ch9_unknown");
    EXPECT_EQ(snapshot.episode_id, "ep_3_1_locker_room_rivalry");
    EXPECT_FALSE(story_chapter_line(snapshot, Language::English).has_value());

    choose_story_chapter(snapshot, "ch1_street");
    // The choice is stored under the episode id joined with the tone, with the tone as its value.
    // The trust and morale it changes in the director are copied back to the snapshot, as the next
    // checks show.
    const lab::LabStatus tone = record_story_tone(lab(), 3, Language::English);
    EXPECT_EQ(tone.text, "✓ Recorded dialogue tone: Humble (09:05:03)");
    EXPECT_EQ(story.choices.at("ep_1_1_street_kickoff_humble"), "humble");
    EXPECT_EQ(snapshot.coach_trust, story.coach_trust);
    EXPECT_EQ(snapshot.player_morale, story.player_morale);

    // The episode is set by hand, skipping the chapter's earlier ones, and completing it still
    // works. It wins the first trophy and moves the selection on to the next episode.
    snapshot.episode_id = "ep_1_3_street_tournament";
    const auto done = complete_story_episode(lab(), Language::Turkish);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->text, "✓ Bölüm tamamlandı · Kupa: 1/7 (09:05:03)");
    EXPECT_EQ(snapshot.episode_id, "ep_1_4_scout_watching");
    // The first pair counts completed episodes and the second trophies, so one finished tournament
    // shows as 1/19 and 1/7.
    EXPECT_EQ(story_title_text(story, Language::English), "1. Zuzadere Vivi Story Director (1/19 · 1/7 Trophies)");
    EXPECT_EQ(story_trophy_lines(story, Language::English)[0].text, " 🏆 Neighborhood Street Derby Cup");
    EXPECT_EQ(story_trophy_lines(story, Language::English)[1].text.rfind(" 🔒 ", 0), 0u);

    // The last episode stays selected; an unknown one changes nothing and reports nothing.
    snapshot.episode_id = "ep_6_3_world_stage_final";
    ASSERT_TRUE(complete_story_episode(lab(), Language::English).has_value());
    EXPECT_EQ(snapshot.episode_id, "ep_6_3_world_stage_final");
    // The chapter was last chosen as ch1_street and only the episode was changed by hand, so
    // completing it is what brings the chapter into line.
    EXPECT_EQ(snapshot.chapter_id, "ch6_national_pride");
    snapshot.episode_id = "ep_9_9_nowhere";
    // A full copy is kept so that the equality check covers every compared field of the snapshot
    // and not just the selection.
    const jov::ZuzadereViviWorkspaceSnapshot before = snapshot;
    EXPECT_FALSE(complete_story_episode(lab(), Language::English).has_value());
    EXPECT_EQ(snapshot, before);

    // The reset puts the selection back to the first chapter and episode, and the snapshot's trust
    // again matches the director's.
    reset_story(lab());
    EXPECT_EQ(snapshot.chapter_id, "ch1_street");
    EXPECT_EQ(snapshot.episode_id, "ep_1_1_street_kickoff");
    EXPECT_EQ(snapshot.coach_trust, story.coach_trust);
}

TEST_F(FootballLifeTab, TrainingCopiesTheFlagsAndReportsTheSession) {
    snapshot.training_focus = "pace";
    snapshot.has_coach = true;
    snapshot.has_doctor = true;
    // The twin is a copy of the profile taken before the training. It runs the same session on its
    // own, so the expected gains are worked out by the profile's rules and not written down as
    // numbers.
    jov::PlayerRpgProfile twin = story.rpg;
    // The action copies the coach and doctor flags into the profile before it trains, so the twin
    // needs both set before its own session. The snapshot's has_doctor becomes has_physician in
    // the profile.
    twin.has_coach = true;
    twin.has_physician = true;
    const jov::MasteryAwardResult expected = twin.run_training_session("pace");
    const lab::LabStatus status = run_story_training(lab(), Language::English);
    EXPECT_TRUE(story.rpg.has_coach);
    EXPECT_TRUE(story.rpg.has_physician);
    EXPECT_EQ(status.text, "✓ Trained (pace): +" + std::to_string(expected.mastery_gained) + " mastery, +" +
                               std::to_string(expected.permanent_points_gained) + " permanent stat · Monthly " +
                               std::to_string(expected.monthly_stat_gains) + "/2 (09:05:03)");
    // Equal mastery shows that the action ran exactly one session on the real profile, with the
    // same flags as the twin.
    EXPECT_EQ(story.rpg.mastery, twin.mastery);
    EXPECT_EQ(story_training_line(story, Language::English), "Monthly Stat Cap: " + std::to_string(twin.monthly_stat_gains) +
                                                     " / 2 · Fatigue: " + std::to_string(twin.fatigue) + "% · Skill Pts: 0");
    EXPECT_EQ(story_mastery_overlay(lab(), 3, Language::Turkish).rfind("Hız (", 0), 0u);
}

TEST_F(FootballLifeTab, OpenAndSyncSendTheGroupAndTheSyncReportsAFailedSave) {
    EXPECT_EQ(football_life_payload(snapshot),
              R"({"chapterId":"ch1_street","coachTrust":50,"episodeId":"ep_1_1_street_kickoff","fanReputation":10,)"
              R"("hasCoach":false,"hasDoctor":false,"heightCm":180,"playerMorale":80,"teamChemistry":50,)"
              R"("trainingFocus":"dribbling","weightKg":75})");
    // The command is queued in both passes. A failed save changes the flag and the text but does
    // not stop the push.
    for (const bool save_ok : {true, false}) {
        testing::RecordedLink rec;
        rec.save_ok = save_ok;
        const lab::LabStatus status = sync_football_life(lab(), rec.link(), Language::English);
        EXPECT_EQ(status.ok, save_ok);
        EXPECT_EQ(status.text, save_ok ? "✓ Pushed Zuzadere Vivi workspace to QuorJOV (09:05:03)" : "✗ Workspace write failed");
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{"apply_football_life", football_life_payload(snapshot)}));
    }
    testing::RecordedLink rec;
    // Opening behaves differently from the sync: the save is tried once and fails, yet the status
    // still reports the opened route.
    rec.save_ok = false;
    lab::LabStatus status;
    const std::string route = open_football_life(lab(), rec.link(), status, Language::Turkish);
    EXPECT_EQ(route, "index.html#football-life?chapter=ch1_street&episode=ep_1_1_street_kickoff");
    EXPECT_EQ(status.text, "✓ Zuzadere Vivi rotası açıldı: " + route + " (09:05:03)");
    EXPECT_EQ(rec.saves, 1);
    ASSERT_EQ(rec.commands.size(), 1u);
    // Opening sends just the chapter and the episode, the same two values the route carries, where
    // the sync sends the whole group.
    EXPECT_EQ(rec.commands[0].second, R"({"chapterId":"ch1_street","episodeId":"ep_1_1_street_kickoff"})");
    EXPECT_EQ(rec.routes, std::vector<std::string>{route});
}

}  // namespace
}  // namespace quor::editor
