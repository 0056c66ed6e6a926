// The media, press and sponsors tab's answers and the rest: the press conference's clamped deltas and the story
// re-seed, the sponsorship gate, the payload, the push, the two media screens, and the group the lab's copy step
// writes (the fixture is in media_press_tab_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/media_press_tab.h"
#include "editor/labs/workspace_lab_settings.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/rules/club/club_media.h"
#include "jov/rules/club/media_press_record.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/football_life_record.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/media_press_tab_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using jov::PressAnswerTone;
using testing::MediaPressTab;

// An answer changes the four values in the story group, and the story director is then given the
// results. Both are checked in each row, since a missed re-seed would leave the director on its
// old numbers.
TEST_F(MediaPressTab, AnAnswerAddsItsDeltasHeldTo0Through100AndReseedsTheStory) {
    struct Row {
        const char* question;
        PressAnswerTone tone;
        int trust, reputation, chemistry, morale;  // before
        int trust_after, reputation_after, chemistry_after, morale_after;
        const char* tone_id;
    };
    // Row one: trust 98 + 12 = 110 is held to 100 and chemistry goes 50 + 5 = 55. Row two:
    // chemistry 2 - 3 = -1 is held to 0, while reputation 95 + 12 = 107 and morale 97 + 8 = 105
    // both stop at 100.
    const Row rows[] = {
        // tactical on the title question: chemistry +5, trust +12
        {"q_title_race", PressAnswerTone::Tactical, 98, 10, 50, 80, 100, 10, 55, 80, "tactical"},
        // ambitious on the title question: chemistry -3, reputation +12, morale +8
        {"q_title_race", PressAnswerTone::Ambitious, 50, 95, 2, 97, 50, 100, 0, 100, "ambitious"},
        // humble on the scout question: chemistry +8, trust +5
        {"q_scout_discovery", PressAnswerTone::Humble, 0, 0, 99, 0, 5, 0, 100, 0, "humble"},
        // a value outside 0..100 from a pulled workspace comes back inside
        {"q_scout_discovery", PressAnswerTone::Ambitious, -20, 500, 0, 0, 0, 100, 0, 5, "ambitious"},
    };
    story_group.chapter_id = "ch3_academy";
    story_group.episode_id = "ep_3_1";
    for (const Row& row : rows) {
        // All four are set again for each row because the previous answer wrote into this same
        // group; otherwise the deltas would add up from row to row.
        story_group.coach_trust = row.trust;
        story_group.fan_reputation = row.reputation;
        story_group.team_chemistry = row.chemistry;
        story_group.player_morale = row.morale;
        const auto status = answer_media_press(lab(), row.question, row.tone, Language::English);
        // The result is optional and empty on a refusal, so it has to be checked before the text
        // is read through it.
        ASSERT_TRUE(status.has_value()) << row.question;
        EXPECT_EQ(story_group.coach_trust, row.trust_after) << row.tone_id;
        EXPECT_EQ(story_group.fan_reputation, row.reputation_after) << row.tone_id;
        EXPECT_EQ(story_group.team_chemistry, row.chemistry_after) << row.tone_id;
        EXPECT_EQ(story_group.player_morale, row.morale_after) << row.tone_id;
        EXPECT_EQ(record.press_tone, row.tone_id);
        // The director gets the held values, not the raw sums: 100 for the first row's trust,
        // never 110.
        EXPECT_EQ(story.coach_trust, row.trust_after);
        EXPECT_EQ(story.fan_reputation, row.reputation_after);
        EXPECT_EQ(story.team_chemistry, row.chemistry_after);
        EXPECT_EQ(story.player_morale, row.morale_after);
        EXPECT_EQ(status->text.rfind("✓ Press headline published: ", 0), 0u);
        // The ending is 11 bytes: a space, two brackets and the eight characters of the time. The
        // headline between prefix and ending is left open here and checked further down.
        EXPECT_EQ(status->text.substr(status->text.size() - 11), " (09:05:03)");
    }
    // Answering again applies the deltas again.
    story_group.coach_trust = 50;
    // Nothing marks a question as used, so 50 becomes 62 and then 74.
    answer_media_press(lab(), "q_title_race", PressAnswerTone::Tactical, Language::Turkish);
    answer_media_press(lab(), "q_title_race", PressAnswerTone::Tactical, Language::Turkish);
    EXPECT_EQ(story_group.coach_trust, 74);
    // The headline carries the sample name where the question shows "{NAME}"; in the language asked.
    EXPECT_EQ(banner, "Kaan: 'ÖN ALAN PRESİYLE HİÇBİR SAVUNMA BİZİ DURDURAMAZ!'");
    // One headline is kept in three places: the banner, the media director and the record. They
    // have to carry the same text after an answer.
    EXPECT_EQ(media.latest_headline, banner);
    EXPECT_EQ(record.latest_headline, banner);
    // The question itself keeps its mark; the name is put in only when a text is made for showing,
    // so the stored question can serve any name.
    EXPECT_NE(std::string(shown_press_question(1).question_en).find("{NAME}"), std::string::npos);
    // The language argument picks the headline as well as the status wording, and the status
    // quotes the same headline the banner gets.
    const auto en = answer_media_press(lab(), "q_scout_discovery", PressAnswerTone::Humble, Language::English);
    ASSERT_TRUE(en.has_value());
    EXPECT_EQ(en->text, "✓ Press headline published: Kaan: 'VICTORY BELONGS TO THE TEAM, NOT JUST ME!' (09:05:03)");
    EXPECT_EQ(banner, "Kaan: 'VICTORY BELONGS TO THE TEAM, NOT JUST ME!'");
}

TEST_F(MediaPressTab, AnAnswerTheDirectorRefusesChangesNothing) {
    struct Row {
        const char* question;
        PressAnswerTone tone;
    };
    // Each row has one bad part. The first two pair a valid tone with an unknown or empty question
    // id; the third pairs a known question with a tone value that is refused.
    const Row rows[] = {{"q_unknown", PressAnswerTone::Humble},
                        {"", PressAnswerTone::Tactical},
                        {"q_title_race", static_cast<PressAnswerTone>(3)}};
    // Copies, not references: they have to keep the old state while the calls below work on the
    // originals.
    const jov::ZuzadereViviWorkspaceSnapshot group_before = story_group;
    const jov::MediaPressRecord record_before = record;
    const std::size_t notifications = media.notifications.size();
    // The same copies serve all rows, so a change made by an early row would fail the later ones
    // too.
    for (const Row& row : rows) {
        EXPECT_FALSE(answer_media_press(lab(), row.question, row.tone, Language::English).has_value()) << row.question;
        EXPECT_EQ(story_group, group_before);
        EXPECT_EQ(record, record_before);
        // "before" is the text the fixture gives the banner, so a refused answer must not have
        // published a headline.
        EXPECT_EQ(banner, "before");
        EXPECT_EQ(media.notifications.size(), notifications);
    }
}

TEST_F(MediaPressTab, SponsorshipsSignWhenReputationAndChapterAllowAndLockedOnesRefuse) {
    // Exactly the first deal's limit of 10, which shows that the limit itself is enough.
    story_group.fan_reputation = 10;
    story_group.chapter_id = "ch1_street";
    const auto deals = jov::all_sponsorship_deals();
    // Fatal, because the deals are used by index from here on.
    ASSERT_EQ(deals.size(), 5u);
    EXPECT_EQ(sponsor_button(lab(), deals[0]), SponsorButton::Sign);
    // This deal needs a reputation of 40 and the chapter ch2_scout, and the group has neither.
    EXPECT_EQ(sponsor_button(lab(), deals[1]), SponsorButton::Locked);
    EXPECT_EQ(sponsorship_deal_line(deals[0]), "TORVEX Velocity · +2500€ / +350€hf (Rep≥10)");
    EXPECT_EQ(sponsorship_header(lab(), Language::English), "4. 5-Brand Sponsorship Portfolio (0€/hf · Rep 10 · ch1_street)");

    lab::LabStatus status = sign_media_sponsorship(lab(), deals[1], Language::English);  // a Locked press
    // The press is answered with the deal's two conditions instead of being ignored, and the
    // income checked below stays at 0.
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.text, "⚠ Need Rep ≥ 40 & ch2_scout (09:05:03)");
    EXPECT_EQ(record.weekly_sponsorship_income, 0);
    status = sign_media_sponsorship(lab(), deals[1], Language::Turkish);
    EXPECT_EQ(status.text, "⚠ Yetersiz şöhret veya bölüm: Rep ≥ 40 & ch2_scout (09:05:03)");

    status = sign_media_sponsorship(lab(), deals[0], Language::English);
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.text, "✓ Signed sponsor: TORVEX Velocity (+2500€ · +350€/hf · 09:05:03)");
    // Only the deal's second amount counts as weekly income; the 2500 paid on signing appears in
    // the status but not here.
    EXPECT_EQ(record.weekly_sponsorship_income, 350);
    // The button state is worked out on each call, so the signing shows at once without a refresh
    // step.
    EXPECT_EQ(sponsor_button(lab(), deals[0]), SponsorButton::Signed);
    EXPECT_EQ(sponsorship_header(lab(), Language::Turkish), "4. 5-Markalı Sponsorluk Portföyü (350€/hf · Rep 10 · ch1_street)");
    // Refusing a second signing keeps the deal from being counted twice. The total at the end of
    // the test depends on it.
    EXPECT_FALSE(sign_media_sponsorship(lab(), deals[0], Language::English).ok);  // already signed

    // Reputation enough but the chapter too early; then both enough.
    story_group.fan_reputation = 60;
    // Reputation 60 no longer stands in the way, so the chapter alone keeps this deal locked.
    EXPECT_EQ(sponsor_button(lab(), deals[2]), SponsorButton::Locked);
    story_group.chapter_id = "ch3_academy";
    // Only the chapter has changed since the last check, which isolates it as the condition that
    // opened the deal.
    EXPECT_EQ(sponsor_button(lab(), deals[2]), SponsorButton::Sign);
    status = sign_media_sponsorship(lab(), deals[2], Language::Turkish);
    EXPECT_EQ(status.text, "✓ Sponsorluk imzalandı: AeroGlobal Airways (+15000€ · +2200€/hf · 09:05:03)");
    // The sum over both signed deals: 350 + 2200 = 2550.
    EXPECT_EQ(record.weekly_sponsorship_income, 2550);
}

TEST_F(MediaPressTab, ThePayloadListsItsTenKeysSorted) {
    // The quote inside the handle has to be escaped in the payload, or it would end the JSON
    // string early.
    record.club_handle = "@a\"b";
    record.latest_headline = "Manşet";
    // The whole text is compared, so key order, number and boolean forms and escaping are all
    // fixed. The values not set above are the record's defaults.
    EXPECT_EQ(media_press_payload(record),
              "{\"clubHandle\":\"@a\\\"b\",\"followers\":14800,\"latestHeadline\":\"Manşet\",\"notifCategory\":\"all\","
              "\"postType\":\"match_result\",\"pressTone\":\"humble\",\"targetScreen\":\"social\","
              "\"unreadNotifications\":2,\"verified\":true,\"weeklySponsorshipIncome\":0}");
}

TEST_F(MediaPressTab, ThePushMirrorsFirstAndQueuesWhateverTheSaveDid) {
    struct Row {
        bool save_ok;
        bool turkish;
        bool ok;
        const char* text;
    };
    // The revision appears only in the success texts; after a failed write the status gives the
    // failure alone.
    const Row rows[] = {{true, false, true, "✓ Pushed media & press live (rev 7 · 09:05:03)"},
                        {true, true, true, "✓ Medya & Basın durumu canlı oyuna gönderildi (rev 7 · 09:05:03)"},
                        {false, false, false, "✗ Workspace write failed"},
                        {false, true, false, "✗ Çalışma alanı yazılamadı"}};
    for (const Row& row : rows) {
        testing::RecordedLink rec;
        rec.save_ok = row.save_ok;
        // Makes the record stale before each push, so the equality below can hold only if the push
        // mirrored the director. The director lives through the loop, so the count grows by 5 each
        // time.
        media.followers += 5;
        // The revision comes from a callable, here a fixed 7, which makes the status text
        // predictable.
        const lab::LabStatus status = push_media_press(lab(), rec.link(), [] { return 7u; }, language_of(row.turkish));
        EXPECT_EQ(status.ok, row.ok);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(rec.saves, 1);
        EXPECT_EQ(record.followers, media.followers);  // mirrored before the payload
        // Checked for the failed saves too: the command is queued either way, and only the status
        // tells the difference.
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_media_press");
        // The record is mirrored before the payload is made, so building the payload again from it
        // gives the same text.
        EXPECT_EQ(rec.commands[0].second, media_press_payload(record));
    }
}

TEST_F(MediaPressTab, TheMediaScreensSaveQueueTheLiteralScreenAndOpenTheRoute) {
    struct Row {
        const char* screen;
        bool turkish;
        const char* route;
        const char* text;
    };
    const Row rows[] = {
        {"social", false, "index.html#career-social", "✓ Opened Social Feed: index.html#career-social (09:05:03)"},
        {"notifications", true, "index.html#career-notifications",
         "✓ Bildirimler açıldı: index.html#career-notifications (09:05:03)"},
        {"notifications", false, "index.html#career-notifications",
         "✓ Opened Notifications: index.html#career-notifications (09:05:03)"},
        {"social", true, "index.html#career-social", "✓ Sosyal Medya açıldı: index.html#career-social (09:05:03)"}};
    for (const Row& row : rows) {
        testing::RecordedLink rec;
        rec.save_ok = false;  // the screens open whatever the save did
        const lab::LabStatus status = open_media_screen(lab(), rec.link(), row.screen, language_of(row.turkish));
        // Unlike the push, this status stays good after a failed save, because it reports the
        // opened route.
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, row.text);
        // The chosen screen is stored in the record as well as sent.
        EXPECT_EQ(record.target_screen, row.screen);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        // The command carries only the screen, not the whole record. The extra brackets keep the
        // commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(rec.commands[0],
                  (std::pair<std::string, std::string>{"open_media_screen",
                                                       std::string("{\"targetScreen\":\"") + row.screen + "\"}"}));
        // Comparing the whole list also shows that exactly one route was opened.
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
    }
}

// The lab's copy step (run by its buttons before they push) writes the group from the media director; the lab's own
// choices stay, and a pull gives the director the handle, the mark and the followers back.
TEST_F(MediaPressTab, TheCopyStepWritesTheGroupFromTheDirectorAndThePullGivesItsThreeValuesBack) {
    // The copy step reads the studio's shared director, so this test works on that one and not on
    // the fixture's own media object.
    jov::ClubMediaPressDirector& studio_media = features->shared->club_media_press_director;
    jov::MediaPressRecord& group = features->jov_workspace.media_press;
    // Both choices are moved off their defaults, humble and social, so a copy step that reset them
    // would be noticed.
    group.press_tone = "tactical";
    group.target_screen = "notifications";
    // Signing comes before the assignments below because its own post and notification could
    // change the values they set.
    ASSERT_TRUE(studio_media.sign_sponsorship("torvex_speed", 10, "ch1_street"));  // it posts and notifies too
    studio_media.club_handle = "@quor.fc";
    studio_media.verified = false;
    studio_media.followers = 777;
    studio_media.latest_headline = "Manşet";
    // The step writes into this copy, and the checks read what was written there.
    jov::JovProjectWorkspace written = features->jov_workspace;
    capture_workspace_labs(*labs, *features->shared, written);
    // Going through the JSON text checks the key names and stored forms as well as the values.
    const nlohmann::json w = nlohmann::json::parse(written.to_json_pretty())["mediaPress"];
    EXPECT_EQ(w["clubHandle"], "@quor.fc");
    EXPECT_EQ(w["verified"], false);
    EXPECT_EQ(w["followers"], 777);
    EXPECT_EQ(w["latestHeadline"], "Manşet");
    // Compared with the director's own count and not a fixed number, since the signing above added
    // a notification.
    EXPECT_EQ(w["unreadNotifications"], studio_media.unread_notification_count());
    EXPECT_EQ(w["weeklySponsorshipIncome"], 350);
    EXPECT_EQ(w["pressTone"], "tactical");
    EXPECT_EQ(w["targetScreen"], "notifications");
    // Never set in this test, so the default has to come through the copy unchanged.
    EXPECT_EQ(w["postType"], "match_result");

    // The pull: handle, mark and followers (a negative count as 0); what the director shows is its own.
    jov::MediaPressRecord pulled = written.media_press;
    pulled.club_handle = "@jov.b";
    pulled.verified = true;
    pulled.followers = -4;
    // This headline and the count of 500 below are values a new director would not have, so taking
    // them over by mistake would show.
    pulled.latest_headline = "ignored";
    pulled.unread_notifications = 500;
    // A new director has only its defaults, which lets the last two checks compare against another
    // new one.
    jov::ClubMediaPressDirector fresh;
    jov::take_media_press_record(pulled, fresh);
    EXPECT_EQ(fresh.club_handle, "@jov.b");
    EXPECT_TRUE(fresh.verified);
    EXPECT_EQ(fresh.followers, 0);
    EXPECT_EQ(fresh.latest_headline, jov::ClubMediaPressDirector{}.latest_headline);
    EXPECT_EQ(fresh.unread_notification_count(), jov::ClubMediaPressDirector{}.unread_notification_count());
}

}  // namespace
}  // namespace quor::editor
