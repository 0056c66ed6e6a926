/*
 * Drives a newly built media director through its public calls and reads back its fields, so the
 * tests pin both the returned results and the state left behind. Posts and notifications grow at
 * the front, which is why checks right after a call look at front(). Signing a sponsor also adds a
 * post and a notification; answering a press question changes the headline and the notifications.
 * The last test walks the press table itself.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/club/club_media.h"

namespace quor::jov {
namespace {

// The engagement share follows from the counts: 1380 likes + 248 comments + 142 shares = 1770,
// over a reach of 21738, is 8.14 percent. The 248 comments are 179 + 42 + 27; the 13 hidden ones
// are not a fourth part of that sum.
TEST(ClubMedia, ConstructorSamplePostAndInbox) {
    ClubMediaPressDirector d;
    ASSERT_EQ(d.posts.size(), 1u);
    const SocialMediaPost& p = d.posts.front();
    EXPECT_EQ(p.id, 1);
    EXPECT_EQ(p.reach, 21738);
    EXPECT_EQ(p.impressions, 30868);
    EXPECT_EQ(p.likes, 1380);
    EXPECT_EQ(p.comments, 248);
    EXPECT_EQ(p.positive_comments, 179);
    EXPECT_EQ(p.neutral_comments, 42);
    EXPECT_EQ(p.negative_comments, 27);
    EXPECT_EQ(p.hidden_comments, 13);
    EXPECT_EQ(p.shares, 142);
    EXPECT_EQ(p.quality, 76);
    EXPECT_EQ(p.follower_gain, 495);
    EXPECT_NEAR(p.engagement_pct, 8.14, 0.005);
    EXPECT_EQ(d.followers, 15295);
    EXPECT_EQ(d.total_reach, 21738);
    EXPECT_EQ(d.latest_headline, "Derbi zaferi! 2-1 skorla 3 puan kulübümüzün!");
    EXPECT_EQ(d.unread_notification_count(), 2);
    EXPECT_EQ(d.notifications.front().id, 2u);
    EXPECT_EQ(d.notifications.front().category, NotificationCategory::Finance);
    EXPECT_EQ(d.next_post_id, 2);
    EXPECT_EQ(d.next_notification_id, 3);
    // Marking reports real changes only: an unknown id gives false, the bulk call counts the
    // entries it turned from unread to read, and an entry already read gives false.
    EXPECT_FALSE(d.mark_notification_read(99));
    EXPECT_EQ(d.mark_all_notifications_read(), 2);
    EXPECT_EQ(d.mark_all_notifications_read(), 0);
    EXPECT_FALSE(d.mark_notification_read(2));
}

TEST(ClubMedia, PostMinimumsTrimsAndSaturation) {
    ClubMediaPressDirector d;
    // With no followers the reach comes out at 1200 and the other counts at small positive values
    // rather than zero; impressions are 1.42 times the reach, 1704. The quality passed as 10 is
    // raised to 40.
    d.followers = 0;
    const SocialMediaPost p = d.publish_post(SocialPostType::ClubNews, "", 10, false, false);
    EXPECT_EQ(p.reach, 1200);
    EXPECT_EQ(p.impressions, 1704);
    EXPECT_EQ(p.likes, 40);
    EXPECT_EQ(p.comments, 8);
    EXPECT_EQ(p.shares, 5);
    EXPECT_EQ(p.follower_gain, 15);
    EXPECT_EQ(p.quality, 40);
    EXPECT_EQ(p.text, "JOV 2027 Kulüp Paylaşımı");
    // With the constructor's post and the one above, 42 posts have been made by the end of this
    // loop. The list stops at the cap with the newest in front, so trimming has to take from the
    // old end.
    for (int i = 0; i < 40; ++i) d.publish_post(SocialPostType::ClubNews, "x" + std::to_string(i), 70, false, false);
    EXPECT_EQ(d.posts.size(), kMediaPostCap);
    EXPECT_EQ(d.posts.front().text, "x39");
    for (int i = 0; i < 50; ++i) d.push_notification(NotificationCategory::System, NotificationSeverity::Info, "t", "b");
    EXPECT_EQ(d.notifications.size(), kMediaNotificationCap);
    ClubMediaPressDirector viral;
    // Enough reach is added here to pass the largest 32-bit int, 2147483647. The total must stop
    // at that value, since signed overflow is undefined in C++ and could turn the counts negative.
    for (int i = 0; i < 400; ++i) viral.publish_post(SocialPostType::Announcement, "v", 99, true, true);
    EXPECT_EQ(viral.total_reach, 2147483647);
    EXPECT_GT(viral.followers, 0);
    EXPECT_GT(viral.posts.front().reach, 0);
    EXPECT_EQ(ClubMediaPressDirector{}.average_engagement_pct(), ClubMediaPressDirector{}.posts.front().engagement_pct);
}

TEST(ClubMedia, SponsorshipsAndPress) {
    ClubMediaPressDirector d;
    // Two gates must both open: the number must reach the deal's minimum (10 passes, 9 does not)
    // and the story chapter must allow the deal, which even 99 cannot replace.
    EXPECT_TRUE(d.can_sign_sponsorship("torvex_speed", 10, "ch1_street"));
    EXPECT_FALSE(d.can_sign_sponsorship("torvex_speed", 9, "ch1_street"));
    EXPECT_FALSE(d.can_sign_sponsorship("kyrin_energy", 99, "ch1_street"));
    EXPECT_FALSE(d.can_sign_sponsorship("kyrin_energy", 99, "nowhere"));
    ASSERT_TRUE(d.sign_sponsorship("torvex_speed", 10, "ch1_street"));
    // Taken after the first signing, to show that a refused repeat leaves neither a post nor a
    // notification behind.
    const auto posts = d.posts.size();
    const auto notes = d.notifications.size();
    EXPECT_FALSE(d.sign_sponsorship("torvex_speed", 10, "ch1_street"));
    EXPECT_EQ(d.posts.size(), posts);
    EXPECT_EQ(d.notifications.size(), notes);
    ASSERT_TRUE(d.sign_sponsorship("solan_ambassador", 60, "ch3_academy"));
    EXPECT_EQ(d.posts.front().quality, 94);
    EXPECT_EQ(d.posts.front().text, "Yeni Sponsorluk Anlaşması: AeroGlobal Airways (+2200€/hf)!");
    EXPECT_EQ(d.notifications.front().body, "İmza bonusu +15000€ · Haftalık +2200€");
    ASSERT_TRUE(d.sign_sponsorship("luxury_watch", 70, "ch6_national_pride"));
    EXPECT_EQ(d.sponsorship_bonus_total, 2500 + 15000 + 35000);
    EXPECT_EQ(d.total_weekly_sponsorship_income(), 350 + 2200 + 5000);

    const PressAnswerResult r = d.answer_press_question("q_title_race", PressAnswerTone::Tactical, "Deniz");
    EXPECT_TRUE(r.answered);
    EXPECT_EQ(r.chemistry_delta, 5);
    EXPECT_EQ(r.trust_delta, 12);
    EXPECT_EQ(r.headline_tr, "Deniz: 'ÖN ALAN PRESİYLE HİÇBİR SAVUNMA BİZİ DURDURAMAZ!'");
    EXPECT_EQ(d.latest_headline, r.headline_tr);
    EXPECT_EQ(d.notifications.front().title, "Basın Toplantısı Manşeti");
    const auto before = d.notifications.size();
    EXPECT_FALSE(d.answer_press_question("q_title_race", static_cast<PressAnswerTone>(3), "x").answered);
    EXPECT_FALSE(d.answer_press_question("q_other", PressAnswerTone::Humble, "x").answered);
    EXPECT_EQ(d.notifications.size(), before);
    // The name is itself the placeholder, so a fill that read its own output again would never
    // finish.
    const PressAnswerResult loop = d.answer_press_question("q_scout_discovery", PressAnswerTone::Humble, "{NAME}");
    EXPECT_EQ(loop.headline_en, "{NAME}: 'VICTORY BELONGS TO THE TEAM, NOT JUST ME!'");
    EXPECT_EQ(story_chapter_rank("ch1_street"), 1);
    EXPECT_STREQ(social_post_type_id(static_cast<SocialPostType>(8)), "club_news");
    EXPECT_STREQ(notification_category_label_en(static_cast<NotificationCategory>(9)), "System");
}

// Every text of the press table a user can see, filled as it is shown: no placeholder is left in any of them, in
// either language, and the player's name (or the sample name) stands where the table holds "{NAME}".
TEST(ClubMedia, EveryShownPressTextIsFilledInBothLanguages) {
    const auto texts = [](const PressQuestion& q) {
        std::vector<std::string_view> all{q.outlet_tr, q.outlet_en, q.topic_tr, q.topic_en, q.question_tr, q.question_en};
        for (const PressAnswerOption& a : q.answers)
            all.insert(all.end(), {a.label_tr, a.label_en, a.headline_tr, a.headline_en});
        return all;
    };
    // Counts the fills that were checked; without it, a table that had lost its placeholders would
    // pass by taking the continue each time.
    std::size_t named = 0;
    for (const PressQuestion& q : all_press_questions())
        for (const std::string_view text : texts(q))
            for (const std::string_view name : {std::string_view("Deniz"), std::string_view()}) {
                const std::string shown = fill_press_name(text, name);
                EXPECT_EQ(shown.find('{'), std::string::npos) << q.id << ": " << shown;
                if (text.find("{NAME}") == std::string_view::npos) {
                    EXPECT_EQ(shown, text);
                    continue;
                }
                ++named;
                EXPECT_NE(shown.find(name.empty() ? "Kaan" : "Deniz"), std::string::npos) << shown;
            }
    // The two questions and their six headlines, each in two languages, each with both names.
    EXPECT_EQ(named, (2 + 6) * 2 * 2u);
    EXPECT_EQ(fill_press_name("{NAME} & {NAME}", "Ada"), "Ada & Ada");
    EXPECT_EQ(fill_press_name("{NAME}.", "{NAME}"), "{NAME}.") << "a name is put in once, never read again";
    EXPECT_EQ(fill_press_name("{NAM", "Ada"), "{NAM");
}

}  // namespace
}  // namespace quor::jov
