/*
 * Draws the media and press page and carries out its actions: publishing posts, reading
 * notifications, answering the press, signing sponsors, pushing the state and opening screens. The
 * section builders turn director state into page items whose callbacks run the action functions
 * and pass any resulting status to ctx.report. Publishing, reading, answering and signing change
 * the shared director first and capture it into the workspace record afterwards, because the
 * payload and the route are built from that record. Press answers also move four scores in the
 * story group, and the sponsorship checks read their reputation from the same group. The callbacks
 * keep references to the context, the directors and the tab state, which must outlive the page.
 */
#include "editor/lab_tabs/media_press_tab.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "editor/features/football_features.h"
#include "editor/features/shared_director_access.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/media_press_lab.h"
#include "engine/core/text_util.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/rules/club/club_media.h"
#include "jov/rules/club/media_press_fields.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/rules/common/sample_names.h"
#include "jov/workspace_groups/football_life_record.h"
#include "jov/workspace_groups/media_press_route.h"

namespace quor::editor {
namespace {

using jov::NotificationCategory;
using jov::SocialPostType;
using lab::LabColour;
using lab::LabText;
using lab::pick;

constexpr const auto& kMediaPressFields = jov::kMediaPressRecordFields;

constexpr LabColour kSocialTitleColour{0.28f, 0.92f, 1.00f, 1.0f};
constexpr LabColour kMediaPressChosenColour{0.14f, 0.52f, 0.72f, 1.0f};
constexpr LabColour kPublishColour{0.10f, 0.56f, 0.36f, 1.0f};
constexpr LabColour kPostHeadColour{0.95f, 0.85f, 0.40f, 1.0f};
constexpr LabColour kInboxTitleColour{0.98f, 0.72f, 0.24f, 1.0f};
constexpr LabColour kSuccessColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kMediaPressWarningColour{0.98f, 0.80f, 0.30f, 1.0f};
constexpr LabColour kDangerColour{1.00f, 0.42f, 0.42f, 1.0f};
constexpr LabColour kInfoColour{0.36f, 0.82f, 1.00f, 1.0f};
constexpr LabColour kPressTitleColour{0.84f, 0.58f, 1.00f, 1.0f};
constexpr LabColour kSponsorTitleColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr LabColour kSignedColour{0.10f, 0.50f, 0.32f, 1.0f};

/// The publish message's buffer, its terminating zero included.
constexpr std::size_t kPublishStatusBytes = 180;

// Several of these texts are printf formats, so both languages must take the same arguments in the
// same order. A doubled percent sign prints one: an engagement of 12.5 reads "12.5%" in English
// and "%12.5" in Turkish, where the sign comes first.
constexpr struct {
    LabText social_title{"1. Club Social Media Studio", "1. Kulüp Sosyal Medya Stüdyosu"};
    LabText followers{"followers", "takipçi"};
    LabText reach_line{"Reach: %d · Engagement: %.1f%% · Comms Team Q%d (%s)",
                       "Erişim: %d · Etkileşim: %%%.1f · İletişim Ekibi Q%d (%s)"};
    LabText moderated{"Moderation Active", "Moderatör Aktif"};
    LabText unmoderated{"No Moderator", "Moderatör Yok"};
    LabText publish{"📢 Publish & Push to 3D Lower-Third", "📢 Paylaş & 3B Alt Banda Gönder"};
    LabText published{"✓ Post published: +%d followers · %d reach · %.1f%% eng (%s)",
                      "✓ Gönderi yayınlandı: +%d takipçi · %d erişim · %%%.1f etkileşim (%s)"};
    LabText inbox_title{"2. Club Notifications Inbox (7 Categories)", "2. Kulüp Bildirim Kutusu (7 Kategori)"};
    LabText unread{"unread", "okunmamış"};
    LabText mark_all{"✓ Mark All Read", "✓ Tümünü Okundu İşaretle"};
    LabText marked{"✓ Marked notifications read: ", "✓ Okundu işaretlenen bildirim: "};
    LabText all{"All##Notif", "Tümü##Notif"};
    LabText press_title{"3. Press Conference Q&A", "3. Basın Toplantısı Odası"};
    LabText to_derby{"Derby Q →", "Derbi Sorusu →"};
    LabText to_breakout{"← Breakout Q", "← Çıkış Sorusu"};
    LabText headline{"✓ Press headline published: ", "✓ Basın manşeti yayınlandı: "};
    LabText sponsor_title{"4. 5-Brand Sponsorship Portfolio", "4. 5-Markalı Sponsorluk Portföyü"};
    LabText signed_button{"SIGNED", "İMZALI"};
    LabText sign{"Sign", "İmzala"};
    LabText locked{"Locked", "Kilitli"};
    LabText signed_sponsor{"✓ Signed sponsor: ", "✓ Sponsorluk imzalandı: "};
    LabText refused{"⚠ Need Rep ≥ ", "⚠ Yetersiz şöhret veya bölüm: Rep ≥ "};
    LabText push{"⚡ Push Media & Press Live", "⚡ Medya & Basın Durumunu Gönder"};
    LabText pushed{"✓ Pushed media & press live (rev ", "✓ Medya & Basın durumu canlı oyuna gönderildi (rev "};
    LabText push_failed{"✗ Workspace write failed", "✗ Çalışma alanı yazılamadı"};
} kMediaPressText;

/// One media screen button: its label, screen key and message.
struct MediaScreen {
    // The label is the button's text, the key goes out with the command and into the record, and
    // the message opens the status once the screen was requested.
    LabText label;
    std::string_view screen;
    LabText opened;
};
// The page draws its buttons in this order, and open_media_screen falls back to the first entry's
// message for a key that is not listed.
constexpr MediaScreen kMediaPressScreens[] = {
    {{"📱 Career Social", "📱 Kariyer Sosyal Medya"}, "social", {"✓ Opened Social Feed: ", "✓ Sosyal Medya açıldı: "}},
    {{"🔔 Notifications", "🔔 Bildirimler"}, "notifications", {"✓ Opened Notifications: ", "✓ Bildirimler açıldı: "}},
};

// Copies the picked view into a string because the %s arguments need a zero-terminated c_str().
std::string media_press_str(const LabText& text, Language lang) { return std::string(pick(text, lang)); }

lab::LabStatus media_press_ok_status(const lab::LabMessage& text, Language lang) {
    return lab::status_in_both(true, text, lang);
}

/// The words, then the time in parentheses (the self-drawn tabs' stamp).
std::string media_press_timed(std::string_view words) {
    return lab::stamped(lab::StampPlace::End, words, lab::now_hms());
}

const char* post_type_label(SocialPostType type, Language lang) {
    return is_turkish(lang) ? jov::social_post_type_label_tr(type) : jov::social_post_type_label_en(type);
}

const char* media_press_category_label(NotificationCategory category, Language lang) {
    return is_turkish(lang) ? jov::notification_category_label_tr(category) : jov::notification_category_label_en(category);
}

// Takes 64 bits so that callers can add a delta to a score without overflow, and clamps before the
// cast so the result fits an int: 97 + 5 gives 100 and 3 - 10 gives 0.
int clamp_percent(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, 100)); }

}  // namespace

// Maps the staff bonus to a quality from 50 to 98, with 68 for no bonus. A bonus of 0.125 scales
// to 15 and gives 83, 0.25 scales to 30 and reaches the top at 98, and -0.2 scales to -24 and
// gives the floor of 50. NaN counts as no bonus.
int media_comms_quality(double bonus) {
    // Held before the cast: a bonus far outside the staff's range must not overflow the integer.
    const double scaled = std::isnan(bonus) ? 0.0 : std::clamp(bonus * 120.0, -1000.0, 1000.0);
    // The cast drops the fraction towards zero, so a scaled 14.9 counts as 14 and -0.9 as 0.
    const int q = static_cast<int>(scaled);
    // The two limits join without a jump: -18 + 68 is already 50, and anything above 30 is held to
    // 30 before the 68 is added.
    return q < -18 ? 50 : std::min(q, 30) + 68;
}

// Worked out afresh from the club at each call, so publishing uses the staff assigned at the
// press, even if the reach line on the page was built earlier.
MediaComms media_comms(const jov::ClubManagementDirector& club) {
    return MediaComms{club.assigned_count("community-manager"),
                      media_comms_quality(club.aggregated_effect_bonus("fanEngagement"))};
}

std::string media_header(const jov::ClubMediaPressDirector& m, Language tr) {
    return lab::format_text("%s (%s%s · %d %s)", media_press_str(kMediaPressText.social_title, tr).c_str(),
                            m.club_handle.c_str(), m.verified ? " ✓" : "", m.followers,
                            media_press_str(kMediaPressText.followers, tr).c_str());
}

// The picked view's data() serves as the format, which works because the texts are whole literals
// ending in a zero; a view of part of a string would not do. One moderator is enough for the
// "active" wording.
std::string media_reach_line(const jov::ClubMediaPressDirector& m, const MediaComms& comms, Language tr) {
    return lab::format_text(
        pick(kMediaPressText.reach_line, tr).data(), m.total_reach, m.average_engagement_pct(), comms.quality,
        media_press_str(comms.moderators > 0 ? kMediaPressText.moderated : kMediaPressText.unmoderated, tr).c_str());
}

// The order is fixed: social_section takes the lines by index as heading, body and counters, so
// there must be at least three and a new line belongs at the end.
std::vector<std::string> media_post_lines(const jov::SocialMediaPost& p, Language tr) {
    // "takipçi" and "gizlendi" read the same in both languages.
    return {lab::format_text("[%s] Q%d · +%d takipçi", post_type_label(p.type, tr), p.quality, p.follower_gain),
            p.text,
            lab::format_text("❤ %d · 💬 %d (+%d/-%d · %d gizlendi) · 🔁 %d", p.likes, p.comments, p.positive_comments,
                             p.negative_comments, p.hidden_comments, p.shares)};
}

// The tab keeps the number as given, while the record gets the id of the type clamped to 0..3. A 7
// would thus be stored as 7 in the tab, with the id of type 3 in the record, and
// publish_media_post clamps the tab's number the same way.
void press_media_post_type(MediaPressTabState& tab, jov::MediaPressRecord& record, int type) {
    tab.selected_post_type = type;
    record.post_type = jov::social_post_type_id(static_cast<SocialPostType>(std::clamp(type, 0, 3)));
}

// Although lab is const, its members are references, so this still changes the director, the
// record, the banner and the broadcast group.
lab::LabStatus publish_media_post(const MediaPressLab& lab, const MediaPressTabState& tab, Language tr) {
    const MediaComms comms = media_comms(lab.club);
    const auto type = static_cast<SocialPostType>(std::clamp(tab.selected_post_type, 0, 3));
    const jov::SocialMediaPost post =
        lab.media.publish_post(type, tab.post_caption, comms.quality, comms.moderators > 0, tab.post_viral);
    // The post's text goes to two places, the live banner and the broadcast group's lower-third
    // headline. The capture stands after publish_post so that the record is taken from a director
    // that already has the new post.
    lab.banner = post.text;
    lab.broadcast.lower_third_headline = post.text;
    jov::capture_media_press_record(lab.media, lab.record);
    // Builds the message for whichever language it is asked for. The cut is counted in bytes, not
    // letters: of the 180, one is kept for the terminating zero and 179 remain for the words, and
    // Turkish letters such as "ı" take two each.
    const auto text = [&](Language l) -> std::string {
        const std::string words = lab::format_text(pick(kMediaPressText.published, l).data(), post.follower_gain,
                                                   post.reach, post.engagement_pct, lab::now_hms().c_str());
        return std::string(detail::utf8_truncate(words, kPublishStatusBytes - 1));
    };
    return media_press_ok_status(text, tr);
}

// The unread count covers the whole inbox, whichever category filter is chosen.
std::string media_inbox_header(const jov::ClubMediaPressDirector& m, Language tr) {
    return lab::format_text("%s (%d %s)", media_press_str(kMediaPressText.inbox_title, tr).c_str(),
                            m.unread_notification_count(), media_press_str(kMediaPressText.unread, tr).c_str());
}

// The marking happens once, outside the message lambda, which may be run per language; inside it,
// a second run would count notifications that are already read.
lab::LabStatus mark_all_media_notifications_read(const MediaPressLab& lab, Language tr) {
    const int n = lab.media.mark_all_notifications_read();
    jov::capture_media_press_record(lab.media, lab.record);
    return media_press_ok_status(
        [&](Language l) -> std::string {
            return media_press_timed(media_press_str(kMediaPressText.marked, l) + std::to_string(n));
        },
        tr);
}

// Gives no status, so the report line keeps its last message; the capture still brings the record
// up to date.
void mark_media_notification_read(const MediaPressLab& lab, std::uint32_t id) {
    lab.media.mark_notification_read(id);
    jov::capture_media_press_record(lab.media, lab.record);
}

// Any negative filter means all categories and is stored as -1, the value the "All" button
// compares with to be highlighted. From 0 up, the record's category is held to 6, the last one: a
// 9 gives the id of category 6.
void press_notification_filter(MediaPressTabState& tab, jov::MediaPressRecord& record, int filter) {
    tab.notification_filter = filter < 0 ? -1 : filter;
    record.notif_category =
        filter < 0 ? "all" : jov::notification_category_id(static_cast<NotificationCategory>(std::min(filter, 6)));
}

// Keeps the inbox order and returns pointers into m.notifications, which hold only until that list
// is changed; use them at once and store ids instead.
std::vector<const jov::ClubNotificationItem*> filtered_notifications(const jov::ClubMediaPressDirector& m, int filter) {
    std::vector<const jov::ClubNotificationItem*> shown;
    for (const jov::ClubNotificationItem& n : m.notifications)
        if (filter < 0 || static_cast<int>(n.category) == filter) shown.push_back(&n);
    return shown;
}

// Success, warning and danger have colours of their own; any other severity keeps the info colour
// set at the start.
lab::StatusLine notification_title_line(const jov::ClubNotificationItem& n, Language tr) {
    LabColour colour = kInfoColour;
    switch (n.severity) {
        case jov::NotificationSeverity::Success: colour = kSuccessColour; break;
        case jov::NotificationSeverity::Warning:
            colour = kMediaPressWarningColour;
            break;
        case jov::NotificationSeverity::Danger: colour = kDangerColour; break;
        default: break;
    }
    return lab::StatusLine{lab::format_text("[%s] %s", media_press_category_label(n.category, tr), n.title.c_str()),
                           colour};
}

// Any index above 0 means the second question and anything else the first, so an odd stored index
// never reads past the pair. The list must hold at least two questions.
const jov::PressQuestion& shown_press_question(int index) {
    const auto questions = jov::all_press_questions();
    return questions[index > 0 ? 1 : 0];
}

std::string press_header(const jov::PressQuestion& q, Language tr) {
    return lab::format_text("%s (%s · %s)", media_press_str(kMediaPressText.press_title, tr).c_str(),
                            std::string(q.journalist).c_str(), is_turkish(tr) ? q.outlet_tr : q.outlet_en);
}

// Names the question the button leads to, not the one on show: at index 0 it offers the derby
// question, at index 1 the way back.
std::string_view press_switch_label(int index, Language tr) {
    return pick(index > 0 ? kMediaPressText.to_breakout : kMediaPressText.to_derby, tr);
}

// Flips sides for any stored index: 0 and 1 swap, and a stray 5 becomes -4, which shows the first
// question, then 5 again, which shows the second. From INT32_MIN the result would be 2147483649
// and is held to INT32_MAX, still the second.
void switch_press_question(MediaPressTabState& tab) {
    // 1 minus the index, computed wide: an index far below 0 must not overflow.
    tab.press_question_index = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(1 - static_cast<std::int64_t>(tab.press_question_index), INT32_MIN, INT32_MAX));
}

// The + flag prints a sign for gains and zero too: 3, -2, 0 and 5 read "Chem +3 · Trust -2 · Rep
// +0 · Mor +5".
std::string press_answer_deltas(int chemistry, int trust, int reputation, int morale) {
    return lab::format_text("Chem %+d · Trust %+d · Rep %+d · Mor %+d", chemistry, trust, reputation, morale);
}

// Returns nothing when the director does not take the answer, and then leaves the record, story
// group and banner as they were. Otherwise the answer's deltas are applied to the story group and
// the campaign director is set from the result.
std::optional<lab::LabStatus> answer_media_press(const MediaPressLab& lab, std::string_view question_id,
                                                 jov::PressAnswerTone tone, Language tr) {
    const jov::PressAnswerResult r = lab.media.answer_press_question(question_id, tone, jov::kSamplePressFallbackName);
    if (!r.answered) return std::nullopt;
    lab.record.press_tone = jov::press_tone_id(static_cast<jov::PressAnswerTone>(r.tone));
    jov::ZuzadereViviWorkspaceSnapshot& g = lab.story_group;
    // Each sum is formed in 64 bits and held to 0..100, so a large delta stops at the edge: a
    // trust of 97 with +5 ends at 100, and a later -5 starts from there and gives 95.
    g.coach_trust = clamp_percent(std::int64_t{g.coach_trust} + r.trust_delta);
    g.fan_reputation = clamp_percent(std::int64_t{g.fan_reputation} + r.reputation_delta);
    g.team_chemistry = clamp_percent(std::int64_t{g.team_chemistry} + r.chemistry_delta);
    g.player_morale = clamp_percent(std::int64_t{g.player_morale} + r.morale_delta);
    // Must follow the four updates, since it hands the campaign the group's finished scores; run
    // earlier, it would leave the campaign one answer behind. Chapter and episode are passed back
    // unchanged.
    lab.story.set_state_from_workspace(g.chapter_id, g.episode_id, g.coach_trust, g.fan_reputation, g.team_chemistry,
                                       g.player_morale);
    // The banner takes one language, the one on show, while the status text below can be made in
    // either.
    const std::string& headline = is_turkish(tr) ? r.headline_tr : r.headline_en;
    lab.banner = headline;
    jov::capture_media_press_record(lab.media, lab.record);
    return media_press_ok_status(
        [&](Language l) -> std::string {
            return media_press_timed(media_press_str(kMediaPressText.headline, l) +
                                     (is_turkish(l) ? r.headline_tr : r.headline_en));
        },
        tr);
}

// Shows the reputation and chapter that the signing check uses, so a locked deal can be compared
// with the heading directly.
std::string sponsorship_header(const MediaPressLab& lab, Language tr) {
    return lab::format_text("%s (%d€/hf · Rep %d · %s)", media_press_str(kMediaPressText.sponsor_title, tr).c_str(),
                            lab.media.total_weekly_sponsorship_income(), lab.story_group.fan_reputation,
                            lab.story_group.chapter_id.c_str());
}

// The signed test comes first, so a deal once signed stays "Signed" even if the reputation later
// drops below what it asked for.
SponsorButton sponsor_button(const MediaPressLab& lab, const jov::SponsorshipDeal& deal) {
    if (lab.media.is_sponsorship_signed(deal.id)) return SponsorButton::Signed;
    return lab.media.can_sign_sponsorship(deal.id, lab.story_group.fan_reputation, lab.story_group.chapter_id)
               ? SponsorButton::Sign
               : SponsorButton::Locked;
}

std::string sponsorship_deal_line(const jov::SponsorshipDeal& d) {
    return lab::format_text("%s · +%d€ / +%d€hf (Rep≥%d)", d.brand_name, d.signing_bonus, d.weekly_income,
                            d.required_reputation);
}

// Signing is decided here at the press, not by the button's state, which dates from when the page
// was built. A refusal reports the needed reputation and chapter and skips the capture.
lab::LabStatus sign_media_sponsorship(const MediaPressLab& lab, const jov::SponsorshipDeal& d, Language tr) {
    if (!lab.media.sign_sponsorship(d.id, lab.story_group.fan_reputation, lab.story_group.chapter_id))
        return lab::status_in_both(
            false,
            [&](Language l) -> std::string {
                return media_press_str(kMediaPressText.refused, l) + std::to_string(d.required_reputation) + " & " +
                       d.required_chapter_id + " (" + lab::now_hms() + ")";
            },
            tr);
    jov::capture_media_press_record(lab.media, lab.record);
    return media_press_ok_status(
        [&](Language l) -> std::string {
            return media_press_str(kMediaPressText.signed_sponsor, l) + d.brand_name + " (+" +
                   std::to_string(d.signing_bonus) + "€ · +" + std::to_string(d.weekly_income) + "€/hf · " +
                   lab::now_hms() + ")";
        },
        tr);
}

std::string media_press_payload(const jov::MediaPressRecord& record) {
    return lab::rows_payload(kMediaPressFields, record);
}

// The revision comes as a callable so that the message can show the number at the time it is asked
// for, not the one from when the page was built.
lab::LabStatus push_media_press(const MediaPressLab& lab, const lab::LabLiveLink& link,
                                const std::function<std::uint32_t()>& revision, Language tr) {
    return lab::self_drawn_push(
        link, "apply_media_press", [&lab] { jov::capture_media_press_record(lab.media, lab.record); },
        [&lab] { return media_press_payload(lab.record); }, revision, kMediaPressText.pushed,
        kMediaPressText.push_failed, tr);
}

lab::LabStatus open_media_screen(const MediaPressLab& lab, const lab::LabLiveLink& link, std::string_view screen,
                                 Language tr) {
    // Has to be stored before the call below, because the route is built from the record and would
    // otherwise name the screen opened last.
    lab.record.target_screen = std::string(screen);
    // Decides only the wording: an unlisted key gets the social message, while the key itself is
    // still stored and sent as given.
    const MediaScreen* shown = &kMediaPressScreens[0];
    for (const MediaScreen& s : kMediaPressScreens)
        if (s.screen == screen) shown = &s;
    return lab::open_self_drawn_screen(
        link, "open_media_screen", screen,
        [&lab] { return jov::build_media_route(jov::group_form(kMediaPressFields, lab.record)); }, shown->opened, tr);
}

// --- the page ----------------------------------------------------------------------------------------------------

namespace {

void social_section(LabPageContext& ctx, const MediaPressLab& lab, MediaPressTabState& tab, lab::LabPage& page,
                    Language tr) {
    const MediaComms comms = media_comms(lab.club);
    lab::PageItems& s = page.section(media_header(lab.media, tr), kSocialTitleColour);
    s.dim(media_reach_line(lab.media, comms, tr));
    for (int type = 0; type <= 3; ++type) {
        if (type > 0) s.same_line();
        // The init-capture binds to the workspace record behind lab.record, not to the local lab,
        // so the callback may run after this function has returned.
        s.small_button(
            post_type_label(static_cast<SocialPostType>(type), tr),
            [&tab, &record = lab.record, type] { press_media_post_type(tab, record, type); },
            tab.selected_post_type == type ? std::optional(kMediaPressChosenColour) : std::nullopt);
    }
    s.text_input("##SocialCaption", "", tab.post_caption, kMediaCaptionBytes);
    s.same_line().check("Viral", tab.post_viral);
    // Caption, type and viral flag are read from the tab at the press, so text typed after the
    // page was built is included.
    s.button(
        media_press_str(kMediaPressText.publish, tr),
        [&ctx, lab, &tab, tr] { ctx.report(publish_media_post(lab, tab, tr)); }, kPublishColour);

    lab::PageItems& feed = s.child("SocialPostsChild", 94.0f);
    for (const jov::SocialMediaPost& post : lab.media.posts) {
        const std::vector<std::string> lines = media_post_lines(post, tr);
        feed.coloured(lines[0], kPostHeadColour);
        feed.line(lines[1]);
        feed.dim(lines[2]);
        feed.separator();
    }
}

void inbox_section(LabPageContext& ctx, const MediaPressLab& lab, MediaPressTabState& tab, lab::LabPage& page,
                   Language tr) {
    lab::PageItems& s = page.section(media_inbox_header(lab.media, tr), kInboxTitleColour);
    s.small_button(media_press_str(kMediaPressText.mark_all, tr),
                   [&ctx, lab, tr] { ctx.report(mark_all_media_notifications_read(lab, tr)); });
    // Starts at -1 for the "All" button and runs on through categories 0 to 6, the same range
    // press_notification_filter maps to ids.
    for (int filter = -1; filter <= 6; ++filter) {
        if (filter != -1 && filter != 3) s.same_line();  // two lines of four
        const std::string label = filter < 0
                                      ? media_press_str(kMediaPressText.all, tr)
                                      : media_press_category_label(static_cast<NotificationCategory>(filter), tr);
        s.small_button(
            label, [&tab, &record = lab.record, filter] { press_notification_filter(tab, record, filter); },
            tab.notification_filter == filter ? std::optional(kMediaPressChosenColour) : std::nullopt);
    }
    lab::PageItems& list = s.child("ClubNotifChild", 84.0f);
    for (const jov::ClubNotificationItem* n : filtered_notifications(lab.media, tab.notification_filter)) {
        if (!n->read) {
            // The id after ## keeps the labels of equal dots distinct. The callback holds the id
            // by value, not the pointer, because the inbox may have changed by the time of the
            // press.
            list.small_button("●##" + std::to_string(n->id),
                              [lab, id = n->id] { mark_media_notification_read(lab, id); });
            list.same_line();
        }
        const lab::StatusLine title = notification_title_line(*n, tr);
        list.coloured(title.text, title.colour);
        list.dim("  " + n->body);
    }
}

void press_section(LabPageContext& ctx, const MediaPressLab& lab, MediaPressTabState& tab, lab::LabPage& page,
                   Language tr) {
    const jov::PressQuestion& q = shown_press_question(tab.press_question_index);
    lab::PageItems& s = page.section(press_header(q, tr), kPressTitleColour);
    s.small_button(std::string(press_switch_label(tab.press_question_index, tr)),
                   [&tab] { switch_press_question(tab); });
    // The question names the player the answers' headlines name.
    s.line("\"" + jov::fill_press_name(is_turkish(tr) ? q.question_tr : q.question_en, jov::kSamplePressFallbackName) +
           "\"");
    for (const jov::PressAnswerOption& a : q.answers) {
        // The id is copied into a string and the tone by value, so the button does not lean on the
        // loop's variables. An answer that is not taken reports nothing and the earlier message
        // stays.
        s.small_button(is_turkish(tr) ? a.label_tr : a.label_en,
                       [&ctx, lab, id = std::string(q.id), tone = a.tone, tr] {
                           if (const auto status = answer_media_press(lab, id, tone, tr)) ctx.report(*status);
                       });
        s.same_line().dim(press_answer_deltas(a.chemistry_delta, a.trust_delta, a.reputation_delta, a.morale_delta));
    }
}

void sponsors_section(LabPageContext& ctx, const MediaPressLab& lab, lab::LabPage& page, Language tr) {
    lab::PageItems& s = page.section(sponsorship_header(lab, tr), kSponsorTitleColour);
    lab::PageItems& deals = s.child("SponsorshipDealsChild", 114.0f);
    for (const jov::SponsorshipDeal& deal : jov::all_sponsorship_deals()) {
        const std::string id = std::string("##") + deal.id;
        // Captures the deal by reference and runs at a later press, so the deals must live on
        // beyond this loop.
        const auto sign = [&ctx, lab, &deal, tr] { ctx.report(sign_media_sponsorship(lab, deal, tr)); };
        // The deal's line, then its button: where the button no longer fits beside it, it goes under its own deal.
        deals.line(sponsorship_deal_line(deal));
        deals.same_line();
        switch (sponsor_button(lab, deal)) {
            case SponsorButton::Signed:
                deals.small_button(media_press_str(kMediaPressText.signed_button, tr) + id, {},
                                   kSignedColour);  // pressing it does nothing
                break;
            case SponsorButton::Sign:
                deals.small_button(media_press_str(kMediaPressText.sign, tr) + id, sign, kMediaPressChosenColour);
                break;
            case SponsorButton::Locked:
                // A locked deal keeps the sign callback, so pressing it runs the check again and
                // either reports what is required or signs, if the conditions have been met since.
                // Only the highlight colour is left out.
                deals.small_button(media_press_str(kMediaPressText.locked, tr) + id, sign);
                break;
        }
    }
}

}  // namespace

void labs::MediaPressModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const Language tr = ctx.language;
    FootballFeatures& f = ctx.features;
    // The members are filled by position, so this list has to follow the order in which
    // MediaPressLab declares them. The directors come from the shared context, so changes made
    // here are seen by whatever else uses them.
    const MediaPressLab lab{shared_club_media_press_director(ctx.shared), shared_club_management(ctx.shared),
                            ctx.workspace.media_press,           ctx.workspace.football_life,
                            shared_story_campaign(ctx.shared),            ctx.workspace.broadcast_analytics,
                            f.broadcast_hud.lower_third_text};
    page.header = {std::string(is_turkish(tr) ? place.tr : place.en), lab::LineStyle::Coloured, kSocialTitleColour};
    social_section(ctx, lab, tab, page, tr);
    inbox_section(ctx, lab, tab, page, tr);
    press_section(ctx, lab, tab, page, tr);
    sponsors_section(ctx, lab, page, tr);
    page.action(
        media_press_str(kMediaPressText.push, tr),
        [&ctx, lab, tr] {
            // Reads ctx.workspace_revision through a lambda, so a revision raised by the push
            // itself can appear in the message.
            ctx.report(push_media_press(
                lab, ctx.link, [&ctx] { return ctx.workspace_revision; }, tr));
        },
        kPublishColour);
    for (const MediaScreen& screen : kMediaPressScreens)
        page.action(media_press_str(screen.label, tr),
                    [&ctx, lab, key = screen.screen, tr] { ctx.report(open_media_screen(lab, ctx.link, key, tr)); });
}

}  // namespace quor::editor
