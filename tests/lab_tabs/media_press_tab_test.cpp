// The media, press and sponsors tab's rules: the communications team's quality, the mirror, the social studio's
// lines and publish, the inbox and its filter, and the press conference's questions (its answers and the rest are in
// media_press_answers_sponsors_tab_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/lab_tabs/media_press_tab.h"
#include "editor/labs/media_press_lab.h"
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

// The rows agree with 68 plus 120 times the bonus, the product cut toward zero and the result held
// to 50 through 98. For 0.1 that is 68 + 12 = 80.
TEST_F(MediaPressTab, TheCommsQualityIs68WithoutABonus98AtTheCapAnd50FarBelow) {
    struct Row {
        double bonus;
        int quality;
    };
    // -0.14 gives -16.8, cut to -16, so 52. -0.1541 gives -18 and lands on 50 by itself, while
    // -0.16 gives -19 and 49 is raised to 50. The huge values must be held before they become an
    // int, and a bonus that is not a number counts as none.
    const Row rows[] = {{0.0, 68},   {0.25, 98},  {0.1, 80},   {0.05, 74},   {-0.1, 56}, {-0.14, 52},
                        {-0.1541, 50}, {-0.16, 50}, {1.0, 98},   {0.26, 98},  {1e300, 98},  {-1e300, 50},
                        {std::numeric_limits<double>::quiet_NaN(), 68}};
    for (const Row& row : rows) EXPECT_EQ(media_comms_quality(row.bonus), row.quality) << row.bonus;

    // The club's staff gives the moderators and the bonus.
    EXPECT_EQ(media_comms(club).moderators, 0);
    // Ties the club path to the plain function above, so the staff's fanEngagement bonus has to be
    // what feeds the quality.
    EXPECT_EQ(media_comms(club).quality, media_comms_quality(club.aggregated_effect_bonus("fanEngagement")));
    EXPECT_NE(media_reach_line(media, media_comms(club), Language::English).find("(No Moderator)"), std::string::npos);
    // Fatal, because the checks after it need the hire. The fixture starts with no one in this
    // role, so the count goes from 0 to 1.
    ASSERT_TRUE(club.hire_staff("community-manager", 80, 2));
    EXPECT_EQ(media_comms(club).moderators, 1);
    EXPECT_NE(media_reach_line(media, media_comms(club), Language::Turkish).find("(Moderatör Aktif)"), std::string::npos);
}

TEST_F(MediaPressTab, TheMirrorCopiesTheDirectorsSixValuesAndLeavesTheTabsChoicesAlone) {
    // Signing comes first, since it may touch the values assigned below; it is also where the 350
    // of weekly income comes from.
    ASSERT_TRUE(media.sign_sponsorship("torvex_speed", 10, "ch1_street"));
    media.club_handle = "@kulup";
    media.verified = false;
    media.followers = 123;
    media.latest_headline = "Manşet";
    // The four choices belong to the tab and have no source in the director. Distinct values are
    // set here so that a mirror which reset them would fail.
    record.post_type = "announcement";
    record.press_tone = "tactical";
    record.notif_category = "finance";
    record.target_screen = "notifications";
    // The copy runs one way, from the director into the record.
    jov::capture_media_press_record(media, record);
    EXPECT_EQ(record.club_handle, "@kulup");
    EXPECT_FALSE(record.verified);
    EXPECT_EQ(record.followers, 123);
    EXPECT_EQ(record.latest_headline, media.latest_headline);
    // The count is worked out from the director's notifications, so the expected value is asked
    // for and not written as a number.
    EXPECT_EQ(record.unread_notifications, media.unread_notification_count());
    EXPECT_EQ(record.weekly_sponsorship_income, 350);
    EXPECT_EQ(record.post_type, "announcement");
    EXPECT_EQ(record.press_tone, "tactical");
    EXPECT_EQ(record.notif_category, "finance");
    EXPECT_EQ(record.target_screen, "notifications");
}

TEST_F(MediaPressTab, HeadersAndPostRowsInBothLanguages) {
    media.followers = 14800;
    // The check mark stands for the verified flag; the Turkish header below, taken after the flag
    // is cleared, has none.
    EXPECT_EQ(media_header(media, Language::English), "1. Club Social Media Studio (@jov_fc ✓ · 14800 followers)");
    media.verified = false;
    EXPECT_EQ(media_header(media, Language::Turkish), "1. Kulüp Sosyal Medya Stüdyosu (@jov_fc · 14800 takipçi)");
    media.total_reach = 5000;
    // With no posts there is nothing to average, and the line has to show 0.0 and not the result
    // of a division by zero.
    media.posts.clear();
    EXPECT_EQ(media_reach_line(media, MediaComms{0, 68}, Language::English),
              "Reach: 5000 · Engagement: 0.0% · Comms Team Q68 (No Moderator)");
    // Turkish puts the percent sign before the number. The team is passed in by hand, so the line
    // is tested apart from any club's staff.
    EXPECT_EQ(media_reach_line(media, MediaComms{2, 98}, Language::Turkish),
              "Erişim: 5000 · Etkileşim: %0.0 · İletişim Ekibi Q98 (Moderatör Aktif)");

    jov::SocialMediaPost p;
    p.type = jov::SocialPostType::PlayerOfMatch;
    p.quality = 77;
    p.follower_gain = 41;
    p.text = "100% %s %n";  // outside text, shown as it is
    // The comments add up: 3 positive, 2 negative and 1 hidden make 6.
    p.likes = 10, p.comments = 6, p.positive_comments = 3, p.negative_comments = 2, p.hidden_comments = 1, p.shares = 4;
    struct Row {
        bool turkish;
        const char* head;
    };
    for (const Row& row : {Row{false, "[Player of the Match] Q77 · +41 takipçi"}, Row{true, "[Maçın Oyuncusu] Q77 · +41 takipçi"}}) {
        const std::vector<std::string> lines = media_post_lines(p, language_of(row.turkish));
        // Always asked for as three lines: the head with type, quality and gain, the post's own
        // text, and the counts.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], row.head);
        // The percent marks come out unchanged, so the text must be passed as data and never used
        // as a format string.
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
    // Index 9 is past the last type and publishes as an announcement, like 3; -4 publishes as a
    // match result, like 0. An empty caption is not refused but replaced by a standard text.
    const Row rows[] = {{0, "Derbi galibiyeti!", jov::SocialPostType::MatchResult, "Derbi galibiyeti!"},
                        {3, "", jov::SocialPostType::Announcement, "JOV 2027 Kulüp Paylaşımı"},
                        {9, "Duyuru", jov::SocialPostType::Announcement, "Duyuru"},
                        {-4, "Haber", jov::SocialPostType::MatchResult, "Haber"}};
    for (const Row& row : rows) {
        tab.selected_post_type = row.selected;
        tab.post_caption = row.caption;
        const lab::LabStatus status = publish_media_post(lab(), tab, Language::English);
        // Fatal, because front() needs an element.
        ASSERT_FALSE(media.posts.empty());
        // The newest post is at the front, so this is the one just published.
        const jov::SocialMediaPost& post = media.posts.front();
        EXPECT_EQ(post.type, row.type) << row.selected;
        EXPECT_EQ(post.text, row.text);
        // The banner and the broadcast's lower third take the post's final text, which for the
        // empty caption is the standard one.
        EXPECT_EQ(banner, row.text);
        EXPECT_EQ(broadcast.lower_third_headline, row.text);
        EXPECT_EQ(record.followers, media.followers);
        EXPECT_TRUE(status.ok);
        // The figures are read from the post, so the test fixes the wording and the rounding to
        // one decimal but not how reach is worked out. A doubled percent sign prints one.
        EXPECT_EQ(status.text, lab::format_text("✓ Post published: +%d followers · %d reach · %.1f%% eng (09:05:03)",
                                                post.follower_gain, post.reach, post.engagement_pct));
    }
    tab.post_caption = "Tur";
    const lab::LabStatus tr = publish_media_post(lab(), tab, Language::Turkish);
    // Fetched again after publishing, because the new post has taken the front place.
    const jov::SocialMediaPost& post = media.posts.front();
    // The first two percent signs print one and the third starts the number, so an engagement of
    // 4.2 would read %4.2.
    EXPECT_EQ(tr.text, lab::format_text("✓ Gönderi yayınlandı: +%d takipçi · %d erişim · %%%.1f etkileşim (09:05:03)",
                                        post.follower_gain, post.reach, post.engagement_pct));
}

TEST_F(MediaPressTab, PostTypeAndFilterButtonsSetTheTabAndTheGroup) {
    // The order is the buttons' order: index 2 has to write "club_news".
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
    // -1 stands for no filter and is written as "all"; 0 through 6 are the seven categories. The
    // tab keeps the number and the record keeps the id.
    const Row rows[] = {{-1, -1, "all"},     {0, 0, "contract"}, {1, 1, "scouting"}, {2, 2, "squad"},
                        {3, 3, "match"},     {4, 4, "finance"},  {5, 5, "facility"}, {6, 6, "system"}};
    for (const Row& row : rows) {
        press_notification_filter(tab, record, row.filter);
        EXPECT_EQ(tab.notification_filter, row.shown);
        EXPECT_EQ(record.notif_category, row.id);
    }
    // The notifications the director starts with are removed, so the counts below depend only on
    // the three pushed here.
    media.notifications.clear();
    media.push_notification(jov::NotificationCategory::Finance, jov::NotificationSeverity::Success, "a", "");
    media.push_notification(jov::NotificationCategory::Match, jov::NotificationSeverity::Danger, "b", "");
    media.push_notification(jov::NotificationCategory::Finance, jov::NotificationSeverity::Warning, "c", "");
    EXPECT_EQ(filtered_notifications(media, -1).size(), 3u);
    // 4 is finance in the table above. The match notification pushed between the two finance ones
    // has to drop out without disturbing their order.
    const auto finance = filtered_notifications(media, 4);
    ASSERT_EQ(finance.size(), 2u);
    EXPECT_EQ(finance[0]->title, "c");  // list order, newest first
    EXPECT_EQ(finance[1]->title, "a");
    // A category with no notifications gives an empty list, not the full one.
    EXPECT_TRUE(filtered_notifications(media, 6).empty());

    struct Line {
        jov::NotificationSeverity severity;
        lab::LabColour colour;
    };
    // The last row uses a severity value outside the named ones and expects the Info colour, so an
    // unknown value still gets a readable line.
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
        // The text is the same for all severities; only the colour tells them apart. The %s in the
        // title stays as written, and the brackets around the expected line protect its comma from
        // the macro.
        EXPECT_EQ(notification_title_line(item, Language::Turkish), (lab::StatusLine{"[Scout] Rapor %s", line.colour}));
    }
    // Only the category label changes with the language, from Scout to Scouting; the title is
    // shown as stored.
    EXPECT_EQ(notification_title_line(item, Language::English).text, "[Scouting] Rapor %s");
}

TEST_F(MediaPressTab, MarkingReadLowersTheUnreadCountAtOnceAndMarkAllReportsZeroToo) {
    const int unread = media.unread_notification_count();
    // Two unread are needed so that marking one still leaves something for the mark-all step.
    ASSERT_GE(unread, 2);
    // The id is kept by value, so it does not depend on the list after the call.
    const std::uint32_t first = media.notifications.front().id;
    mark_media_notification_read(lab(), first);
    // The record is read here and the director's header next, so both have to follow the same
    // press with no copy step between them.
    EXPECT_EQ(record.unread_notifications, unread - 1);
    EXPECT_EQ(media_inbox_header(media, Language::English),
              "2. Club Notifications Inbox (7 Categories) (" + std::to_string(unread - 1) + " unread)");

    lab::LabStatus status = mark_all_media_notifications_read(lab(), Language::English);
    // The number is how many this press marked, not how many exist: from 2 unread, one was marked
    // above and the text says 1.
    EXPECT_EQ(status.text, "✓ Marked notifications read: " + std::to_string(unread - 1) + " (09:05:03)");
    EXPECT_EQ(record.unread_notifications, 0);
    // A second press finds nothing left to mark and still counts as a success, reporting 0.
    status = mark_all_media_notifications_read(lab(), Language::Turkish);
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(status.text, "✓ Okundu işaretlenen bildirim: 0 (09:05:03)");
    EXPECT_EQ(media_inbox_header(media, Language::Turkish), "2. Kulüp Bildirim Kutusu (7 Kategori) (0 okunmamış)");
}

TEST_F(MediaPressTab, ThePressConferenceStartsOnTheSecondQuestionAndSwitches) {
    EXPECT_EQ(tab.press_question_index, 1);
    EXPECT_STREQ(shown_press_question(tab.press_question_index).id, "q_title_race");
    // The label names the question the button leads to, not the one on show, so it changes with
    // each switch.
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
    // The switch acts like 1 minus the index, which turns 1 into 0 and 0 into 1. For the lowest
    // int that would be 2147483649, more than an int can hold, so the result is held at the
    // largest one.
    tab.press_question_index = std::numeric_limits<int>::min();
    switch_press_question(tab);
    EXPECT_EQ(tab.press_question_index, std::numeric_limits<int>::max());

    const jov::PressQuestion& q = shown_press_question(1);
    // The journalist comes from the question in both languages, while the outlet's name is
    // translated.
    EXPECT_EQ(press_header(q, Language::English), "3. Press Conference Q&A (" + std::string(q.journalist) + " · Senior Football Review)");
    EXPECT_EQ(press_header(q, Language::Turkish), "3. Basın Toplantısı Odası (" + std::string(q.journalist) + " · Kıdemli Taktik Masası)");
    // The arguments are in the order chemistry, trust, reputation, morale. A zero is shown as +0,
    // so all four always appear.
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
        // The page takes its language from the fixture, so this and the question index have to be
        // set before the page is built.
        language = row.lang;
        // The page is drawn from the module's own tab state; setting the fixture's separate tab
        // member would not change what it shows.
        LabPageTest::lab<labs::MediaPressModule>().tab.press_question_index = row.question;
        const std::vector<std::string> lines = lab::testing::page_lines(page<labs::MediaPressModule>());
        // A whole line has to match, quotation marks included, so a question that was cut or
        // joined with other text would fail.
        EXPECT_NE(std::find(lines.begin(), lines.end(), row.shown), lines.end()) << row.shown;
        // Looks at every line of the page, not just the question, so the mark must not be left in
        // any other text either.
        for (const std::string& line : lines) EXPECT_EQ(line.find("{NAME}"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace quor::editor
