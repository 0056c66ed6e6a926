// The media, press and sponsors tab's rules: the communications team's quality, the mirror, the social studio's
// lines and publish, the inbox and its filter, the press conference with its clamped deltas and the story re-seed,
// the sponsorship gate, the payload, the push, the two media screens, and the group the lab's copy step writes.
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
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using jov::PressAnswerTone;

class MediaPressTab : public testing::LabPageTest {
protected:
    MediaPressTab() {
        while (club.fire_last_in_role("community-manager")) {
        }
    }
    MediaPressLab lab() { return MediaPressLab{media, club, record, story_group, story, broadcast, banner}; }

    jov::ClubMediaPressDirector media;
    jov::ClubManagementDirector club;
    jov::MediaPressRecord record;
    jov::ZuzadereViviWorkspaceSnapshot story_group;
    jov::StoryCampaignDirector story;
    jov::BroadcastAnalyticsWorkspaceSnapshot broadcast;
    std::string banner = "before";
    MediaPressTabState tab;
};

TEST_F(MediaPressTab, TheCommsQualityIs68WithoutABonus98AtTheCapAnd50FarBelow) {
    struct Row {
        double bonus;
        int quality;
    };
    const Row rows[] = {{0.0, 68},   {0.25, 98},  {0.1, 80},   {0.05, 74},   {-0.1, 56}, {-0.14, 52},
                        {-0.1541, 50}, {-0.16, 50}, {1.0, 98},   {0.26, 98},  {1e300, 98},  {-1e300, 50},
                        {std::numeric_limits<double>::quiet_NaN(), 68}};
    for (const Row& row : rows) EXPECT_EQ(media_comms_quality(row.bonus), row.quality) << row.bonus;

    // The club's staff gives the moderators and the bonus.
    EXPECT_EQ(media_comms(club).moderators, 0);
    EXPECT_EQ(media_comms(club).quality, media_comms_quality(club.aggregated_effect_bonus("fanEngagement")));
    EXPECT_NE(media_reach_line(media, media_comms(club), Language::English).find("(No Moderator)"), std::string::npos);
    ASSERT_TRUE(club.hire_staff("community-manager", 80, 2));
    EXPECT_EQ(media_comms(club).moderators, 1);
    EXPECT_NE(media_reach_line(media, media_comms(club), Language::Turkish).find("(Moderatör Aktif)"), std::string::npos);
}

TEST_F(MediaPressTab, TheMirrorCopiesTheDirectorsSixValuesAndLeavesTheTabsChoicesAlone) {
    ASSERT_TRUE(media.sign_sponsorship("torvex_speed", 10, "ch1_street"));
    media.club_handle = "@kulup";
    media.verified = false;
    media.followers = 123;
    media.latest_headline = "Manşet";
    record.post_type = "announcement";
    record.press_tone = "tactical";
    record.notif_category = "finance";
    record.target_screen = "notifications";
    jov::capture_media_press_record(media, record);
    EXPECT_EQ(record.club_handle, "@kulup");
    EXPECT_FALSE(record.verified);
    EXPECT_EQ(record.followers, 123);
    EXPECT_EQ(record.latest_headline, media.latest_headline);
    EXPECT_EQ(record.unread_notifications, media.unread_notification_count());
    EXPECT_EQ(record.weekly_sponsorship_income, 350);
    EXPECT_EQ(record.post_type, "announcement");
    EXPECT_EQ(record.press_tone, "tactical");
    EXPECT_EQ(record.notif_category, "finance");
    EXPECT_EQ(record.target_screen, "notifications");
}

TEST_F(MediaPressTab, HeadersAndPostRowsInBothLanguages) {
    media.followers = 14800;
    EXPECT_EQ(media_header(media, Language::English), "1. Club Social Media Studio (@jov_fc ✓ · 14800 followers)");
    media.verified = false;
    EXPECT_EQ(media_header(media, Language::Turkish), "1. Kulüp Sosyal Medya Stüdyosu (@jov_fc · 14800 takipçi)");
    media.total_reach = 5000;
    media.posts.clear();
    EXPECT_EQ(media_reach_line(media, MediaComms{0, 68}, Language::English),
              "Reach: 5000 · Engagement: 0.0% · Comms Team Q68 (No Moderator)");
    EXPECT_EQ(media_reach_line(media, MediaComms{2, 98}, Language::Turkish),
              "Erişim: 5000 · Etkileşim: %0.0 · İletişim Ekibi Q98 (Moderatör Aktif)");

    jov::SocialMediaPost p;
    p.type = jov::SocialPostType::PlayerOfMatch;
    p.quality = 77;
    p.follower_gain = 41;
    p.text = "100% %s %n";  // outside text, shown as it is
    p.likes = 10, p.comments = 6, p.positive_comments = 3, p.negative_comments = 2, p.hidden_comments = 1, p.shares = 4;
    struct Row {
        bool turkish;
        const char* head;
    };
    for (const Row& row : {Row{false, "[Player of the Match] Q77 · +41 takipçi"}, Row{true, "[Maçın Oyuncusu] Q77 · +41 takipçi"}}) {
        const std::vector<std::string> lines = media_post_lines(p, language_of(row.turkish));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], row.head);
        EXPECT_EQ(lines[1], "100% %s %n");
        EXPECT_EQ(lines[2], "❤ 10 · 💬 6 (+3/-2 · 1 gizlendi) · 🔁 4");  // "gizlendi" in English too
    }
}

TEST_F(MediaPressTab, PublishingPutsTheCaptionOnTheBannerAndTheLowerThirdAndMirrors) {
    struct Row {
        int selected;
        const char* caption;
        jov::SocialPostType type;
        const char* text;
    };
    const Row rows[] = {{0, "Derbi galibiyeti!", jov::SocialPostType::MatchResult, "Derbi galibiyeti!"},
                        {3, "", jov::SocialPostType::Announcement, "JOV 2027 Kulüp Paylaşımı"},
                        {9, "Duyuru", jov::SocialPostType::Announcement, "Duyuru"},
                        {-4, "Haber", jov::SocialPostType::MatchResult, "Haber"}};
    for (const Row& row : rows) {
        tab.selected_post_type = row.selected;
        tab.post_caption = row.caption;
        const lab::LabStatus status = publish_media_post(lab(), tab, Language::English);
        ASSERT_FALSE(media.posts.empty());
        const jov::SocialMediaPost& post = media.posts.front();
        EXPECT_EQ(post.type, row.type) << row.selected;
        EXPECT_EQ(post.text, row.text);
        EXPECT_EQ(banner, row.text);
        EXPECT_EQ(broadcast.lower_third_headline, row.text);
        EXPECT_EQ(record.followers, media.followers);
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, lab::format_text("✓ Post published: +%d followers · %d reach · %.1f%% eng (09:05:03)",
                                                post.follower_gain, post.reach, post.engagement_pct));
    }
    tab.post_caption = "Tur";
    const lab::LabStatus tr = publish_media_post(lab(), tab, Language::Turkish);
    const jov::SocialMediaPost& post = media.posts.front();
    EXPECT_EQ(tr.text, lab::format_text("✓ Gönderi yayınlandı: +%d takipçi · %d erişim · %%%.1f etkileşim (09:05:03)",
                                        post.follower_gain, post.reach, post.engagement_pct));
}

TEST_F(MediaPressTab, PostTypeAndFilterButtonsSetTheTabAndTheGroup) {
    const char* types[] = {"match_result", "player_of_match", "club_news", "announcement"};
    for (int t = 0; t < 4; ++t) {
        press_media_post_type(tab, record, t);
        EXPECT_EQ(tab.selected_post_type, t);
        EXPECT_EQ(record.post_type, types[t]);
    }
    struct Row {
        int filter;
        int shown;
        const char* id;
    };
    const Row rows[] = {{-1, -1, "all"},     {0, 0, "contract"}, {1, 1, "scouting"}, {2, 2, "squad"},
                        {3, 3, "match"},     {4, 4, "finance"},  {5, 5, "facility"}, {6, 6, "system"}};
    for (const Row& row : rows) {
        press_notification_filter(tab, record, row.filter);
        EXPECT_EQ(tab.notification_filter, row.shown);
        EXPECT_EQ(record.notif_category, row.id);
    }
    media.notifications.clear();
    media.push_notification(jov::NotificationCategory::Finance, jov::NotificationSeverity::Success, "a", "");
    media.push_notification(jov::NotificationCategory::Match, jov::NotificationSeverity::Danger, "b", "");
    media.push_notification(jov::NotificationCategory::Finance, jov::NotificationSeverity::Warning, "c", "");
    EXPECT_EQ(filtered_notifications(media, -1).size(), 3u);
    const auto finance = filtered_notifications(media, 4);
    ASSERT_EQ(finance.size(), 2u);
    EXPECT_EQ(finance[0]->title, "c");  // list order, newest first
    EXPECT_EQ(finance[1]->title, "a");
    EXPECT_TRUE(filtered_notifications(media, 6).empty());

    struct Line {
        jov::NotificationSeverity severity;
        lab::LabColour colour;
    };
    const Line lines[] = {{jov::NotificationSeverity::Success, {0.34f, 0.96f, 0.66f, 1.0f}},
                          {jov::NotificationSeverity::Warning, {0.98f, 0.80f, 0.30f, 1.0f}},
                          {jov::NotificationSeverity::Danger, {1.0f, 0.42f, 0.42f, 1.0f}},
                          {jov::NotificationSeverity::Info, {0.36f, 0.82f, 1.0f, 1.0f}},
                          {static_cast<jov::NotificationSeverity>(9), {0.36f, 0.82f, 1.0f, 1.0f}}};
    jov::ClubNotificationItem item;
    item.category = jov::NotificationCategory::Scouting;
    item.title = "Rapor %s";
    for (const Line& line : lines) {
        item.severity = line.severity;
        EXPECT_EQ(notification_title_line(item, Language::Turkish), (lab::StatusLine{"[Scout] Rapor %s", line.colour}));
    }
    EXPECT_EQ(notification_title_line(item, Language::English).text, "[Scouting] Rapor %s");
}

TEST_F(MediaPressTab, MarkingReadLowersTheUnreadCountAtOnceAndMarkAllReportsZeroToo) {
    const int unread = media.unread_notification_count();
    ASSERT_GE(unread, 2);
    const std::uint32_t first = media.notifications.front().id;
    mark_media_notification_read(lab(), first);
    EXPECT_EQ(record.unread_notifications, unread - 1);
    EXPECT_EQ(media_inbox_header(media, Language::English),
              "2. Club Notifications Inbox (7 Categories) (" + std::to_string(unread - 1) + " unread)");

    lab::LabStatus status = mark_all_media_notifications_read(lab(), Language::English);
    EXPECT_EQ(status.text, "✓ Marked notifications read: " + std::to_string(unread - 1) + " (09:05:03)");
    EXPECT_EQ(record.unread_notifications, 0);
    status = mark_all_media_notifications_read(lab(), Language::Turkish);
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.text, "✓ Okundu işaretlenen bildirim: 0 (09:05:03)");
    EXPECT_EQ(media_inbox_header(media, Language::Turkish), "2. Kulüp Bildirim Kutusu (7 Kategori) (0 okunmamış)");
}

TEST_F(MediaPressTab, ThePressConferenceStartsOnTheSecondQuestionAndSwitches) {
    EXPECT_EQ(tab.press_question_index, 1);
    EXPECT_STREQ(shown_press_question(tab.press_question_index).id, "q_title_race");
    EXPECT_EQ(press_switch_label(tab.press_question_index, Language::English), "← Breakout Q");
    switch_press_question(tab);
    EXPECT_EQ(tab.press_question_index, 0);
    EXPECT_STREQ(shown_press_question(tab.press_question_index).id, "q_scout_discovery");
    EXPECT_EQ(press_switch_label(tab.press_question_index, Language::English), "Derby Q →");
    EXPECT_EQ(press_switch_label(tab.press_question_index, Language::Turkish), "Derbi Sorusu →");
    switch_press_question(tab);
    EXPECT_EQ(press_switch_label(tab.press_question_index, Language::Turkish), "← Çıkış Sorusu");
    // Any index at or below 0 shows the first question; the switch never overflows.
    for (const int index : {0, -1, -50, std::numeric_limits<int>::min()})
        EXPECT_STREQ(shown_press_question(index).id, "q_scout_discovery") << index;
    tab.press_question_index = std::numeric_limits<int>::min();
    switch_press_question(tab);
    EXPECT_EQ(tab.press_question_index, std::numeric_limits<int>::max());

    const jov::PressQuestion& q = shown_press_question(1);
    EXPECT_EQ(press_header(q, Language::English), "3. Press Conference Q&A (" + std::string(q.journalist) + " · Senior Football Review)");
    EXPECT_EQ(press_header(q, Language::Turkish), "3. Basın Toplantısı Odası (" + std::string(q.journalist) + " · Kıdemli Taktik Masası)");
    EXPECT_EQ(press_answer_deltas(-3, 0, 12, 8), "Chem -3 · Trust +0 · Rep +12 · Mor +8");
}

// The shown question names the player the published headline names, in both languages.
TEST_F(MediaPressTab, TheShownQuestionNamesThePlayerTheHeadlinesName) {
    struct Row {
        Language lang;
        int question;
        const char* shown;
    };
    for (const Row& row :
         {Row{Language::English, 1,
              "\"Kaan, your decisive actions changed the entire tempo of the match. Are you now ready to carry this team "
              "to the championship?\""},
          Row{Language::Turkish, 1,
              "\"Kaan, sahadaki liderliğin maçın kaderini değiştirdi. Artık bu takımı şampiyonluğa taşıyacak başrol "
              "olduğunu söyleyebilir miyiz?\""},
          Row{Language::English, 0,
              "\"Kaan, scouts from major leagues were watching you today. Did that extra pressure affect your decisions "
              "on the pitch?\""},
          Row{Language::Turkish, 0,
              "\"Kaan, bugün tribünde seni izleyen önemli gözlemciler vardı. Bu ekstra baskı sahadaki kararlarını nasıl "
              "etkiledi?\""}}) {
        language = row.lang;
        LabPageTest::lab<labs::MediaPressModule>().tab.press_question_index = row.question;
        const std::vector<std::string> lines = lab::testing::page_lines(page<labs::MediaPressModule>());
        EXPECT_NE(std::find(lines.begin(), lines.end(), row.shown), lines.end()) << row.shown;
        for (const std::string& line : lines) EXPECT_EQ(line.find("{NAME}"), std::string::npos) << line;
    }
}

TEST_F(MediaPressTab, AnAnswerAddsItsDeltasHeldTo0Through100AndReseedsTheStory) {
    struct Row {
        const char* question;
        PressAnswerTone tone;
        int trust, reputation, chemistry, morale;  // before
        int trust_after, reputation_after, chemistry_after, morale_after;
        const char* tone_id;
    };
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
        story_group.coach_trust = row.trust;
        story_group.fan_reputation = row.reputation;
        story_group.team_chemistry = row.chemistry;
        story_group.player_morale = row.morale;
        const auto status = answer_media_press(lab(), row.question, row.tone, Language::English);
        ASSERT_TRUE(status.has_value()) << row.question;
        EXPECT_EQ(story_group.coach_trust, row.trust_after) << row.tone_id;
        EXPECT_EQ(story_group.fan_reputation, row.reputation_after) << row.tone_id;
        EXPECT_EQ(story_group.team_chemistry, row.chemistry_after) << row.tone_id;
        EXPECT_EQ(story_group.player_morale, row.morale_after) << row.tone_id;
        EXPECT_EQ(record.press_tone, row.tone_id);
        EXPECT_EQ(story.coach_trust, row.trust_after);
        EXPECT_EQ(story.fan_reputation, row.reputation_after);
        EXPECT_EQ(story.team_chemistry, row.chemistry_after);
        EXPECT_EQ(story.player_morale, row.morale_after);
        EXPECT_EQ(status->text.rfind("✓ Press headline published: ", 0), 0u);
        EXPECT_EQ(status->text.substr(status->text.size() - 11), " (09:05:03)");
    }
    // Answering again applies the deltas again.
    story_group.coach_trust = 50;
    answer_media_press(lab(), "q_title_race", PressAnswerTone::Tactical, Language::Turkish);
    answer_media_press(lab(), "q_title_race", PressAnswerTone::Tactical, Language::Turkish);
    EXPECT_EQ(story_group.coach_trust, 74);
    // The headline carries the sample name where the question shows "{NAME}"; in the language asked.
    EXPECT_EQ(banner, "Kaan: 'ÖN ALAN PRESİYLE HİÇBİR SAVUNMA BİZİ DURDURAMAZ!'");
    EXPECT_EQ(media.latest_headline, banner);
    EXPECT_EQ(record.latest_headline, banner);
    EXPECT_NE(std::string(shown_press_question(1).question_en).find("{NAME}"), std::string::npos);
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
    const Row rows[] = {{"q_unknown", PressAnswerTone::Humble},
                        {"", PressAnswerTone::Tactical},
                        {"q_title_race", static_cast<PressAnswerTone>(3)}};
    const jov::ZuzadereViviWorkspaceSnapshot group_before = story_group;
    const jov::MediaPressRecord record_before = record;
    const std::size_t notifications = media.notifications.size();
    for (const Row& row : rows) {
        EXPECT_FALSE(answer_media_press(lab(), row.question, row.tone, Language::English).has_value()) << row.question;
        EXPECT_EQ(story_group, group_before);
        EXPECT_EQ(record, record_before);
        EXPECT_EQ(banner, "before");
        EXPECT_EQ(media.notifications.size(), notifications);
    }
}

TEST_F(MediaPressTab, SponsorshipsSignWhenReputationAndChapterAllowAndLockedOnesRefuse) {
    story_group.fan_reputation = 10;
    story_group.chapter_id = "ch1_street";
    const auto deals = jov::all_sponsorship_deals();
    ASSERT_EQ(deals.size(), 5u);
    EXPECT_EQ(sponsor_button(lab(), deals[0]), SponsorButton::Sign);
    EXPECT_EQ(sponsor_button(lab(), deals[1]), SponsorButton::Locked);
    EXPECT_EQ(sponsorship_deal_line(deals[0]), "TORVEX Velocity · +2500€ / +350€hf (Rep≥10)");
    EXPECT_EQ(sponsorship_header(lab(), Language::English), "4. 5-Brand Sponsorship Portfolio (0€/hf · Rep 10 · ch1_street)");

    lab::LabStatus status = sign_media_sponsorship(lab(), deals[1], Language::English);  // a Locked press
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.text, "⚠ Need Rep ≥ 40 & ch2_scout (09:05:03)");
    EXPECT_EQ(record.weekly_sponsorship_income, 0);
    status = sign_media_sponsorship(lab(), deals[1], Language::Turkish);
    EXPECT_EQ(status.text, "⚠ Yetersiz şöhret veya bölüm: Rep ≥ 40 & ch2_scout (09:05:03)");

    status = sign_media_sponsorship(lab(), deals[0], Language::English);
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.text, "✓ Signed sponsor: TORVEX Velocity (+2500€ · +350€/hf · 09:05:03)");
    EXPECT_EQ(record.weekly_sponsorship_income, 350);
    EXPECT_EQ(sponsor_button(lab(), deals[0]), SponsorButton::Signed);
    EXPECT_EQ(sponsorship_header(lab(), Language::Turkish), "4. 5-Markalı Sponsorluk Portföyü (350€/hf · Rep 10 · ch1_street)");
    EXPECT_FALSE(sign_media_sponsorship(lab(), deals[0], Language::English).ok);  // already signed

    // Reputation enough but the chapter too early; then both enough.
    story_group.fan_reputation = 60;
    EXPECT_EQ(sponsor_button(lab(), deals[2]), SponsorButton::Locked);
    story_group.chapter_id = "ch3_academy";
    EXPECT_EQ(sponsor_button(lab(), deals[2]), SponsorButton::Sign);
    status = sign_media_sponsorship(lab(), deals[2], Language::Turkish);
    EXPECT_EQ(status.text, "✓ Sponsorluk imzalandı: AeroGlobal Airways (+15000€ · +2200€/hf · 09:05:03)");
    EXPECT_EQ(record.weekly_sponsorship_income, 2550);
}

TEST_F(MediaPressTab, ThePayloadListsItsTenKeysSorted) {
    record.club_handle = "@a\"b";
    record.latest_headline = "Manşet";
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
    const Row rows[] = {{true, false, true, "✓ Pushed media & press live (rev 7 · 09:05:03)"},
                        {true, true, true, "✓ Medya & Basın durumu canlı oyuna gönderildi (rev 7 · 09:05:03)"},
                        {false, false, false, "✗ Workspace write failed"},
                        {false, true, false, "✗ Çalışma alanı yazılamadı"}};
    for (const Row& row : rows) {
        testing::RecordedLink rec;
        rec.save_ok = row.save_ok;
        media.followers += 5;
        const lab::LabStatus status = push_media_press(lab(), rec.link(), [] { return 7u; }, language_of(row.turkish));
        EXPECT_EQ(status.ok, row.ok);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(rec.saves, 1);
        EXPECT_EQ(record.followers, media.followers);  // mirrored before the payload
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_media_press");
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
        EXPECT_TRUE(status.ok);
        EXPECT_EQ(status.text, row.text);
        EXPECT_EQ(record.target_screen, row.screen);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0],
                  (std::pair<std::string, std::string>{"open_media_screen",
                                                       std::string("{\"targetScreen\":\"") + row.screen + "\"}"}));
        EXPECT_EQ(rec.routes, std::vector<std::string>{row.route});
    }
}

// The lab's copy step (run by its buttons before they push) writes the group from the media director; the lab's own
// choices stay, and a pull gives the director the handle, the mark and the followers back.
TEST_F(MediaPressTab, TheCopyStepWritesTheGroupFromTheDirectorAndThePullGivesItsThreeValuesBack) {
    jov::ClubMediaPressDirector& studio_media = features->shared->club_media_press_director;
    jov::MediaPressRecord& group = features->jov_workspace.media_press;
    group.press_tone = "tactical";
    group.target_screen = "notifications";
    ASSERT_TRUE(studio_media.sign_sponsorship("torvex_speed", 10, "ch1_street"));  // it posts and notifies too
    studio_media.club_handle = "@quor.fc";
    studio_media.verified = false;
    studio_media.followers = 777;
    studio_media.latest_headline = "Manşet";
    jov::JovProjectWorkspace written = features->jov_workspace;
    capture_workspace_labs(*labs, *features->shared, written);
    const nlohmann::json w = nlohmann::json::parse(written.to_json_pretty())["mediaPress"];
    EXPECT_EQ(w["clubHandle"], "@quor.fc");
    EXPECT_EQ(w["verified"], false);
    EXPECT_EQ(w["followers"], 777);
    EXPECT_EQ(w["latestHeadline"], "Manşet");
    EXPECT_EQ(w["unreadNotifications"], studio_media.unread_notification_count());
    EXPECT_EQ(w["weeklySponsorshipIncome"], 350);
    EXPECT_EQ(w["pressTone"], "tactical");
    EXPECT_EQ(w["targetScreen"], "notifications");
    EXPECT_EQ(w["postType"], "match_result");

    // The pull: handle, mark and followers (a negative count as 0); what the director shows is its own.
    jov::MediaPressRecord pulled = written.media_press;
    pulled.club_handle = "@jov.b";
    pulled.verified = true;
    pulled.followers = -4;
    pulled.latest_headline = "ignored";
    pulled.unread_notifications = 500;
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
