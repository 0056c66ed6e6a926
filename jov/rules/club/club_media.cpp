/*
 * Runs a club's media desk: posts, notifications, press answers and sponsorship deals, all held in
 * one ClubMediaPressDirector. Fixed tables supply the deals and questions, and free functions look
 * them up or turn enum values into texts. Signing a deal checks the gates, records the id and then
 * goes through publish_post and push_notification, so it also moves followers, reach and the
 * headline. A press answer sets the headline and pushes a notification, but hands its deltas back
 * to the caller. Since each post's reach grows from the current follower count, the order of posts
 * affects the numbers.
 */
#include "jov/rules/club/club_media.h"
#include "jov/rules/club/media_press_record.h"

#include <algorithm>
#include <cmath>

#include "jov/rules/common/sample_names.h"
#include "jov/rules/common/saturating.h"

namespace quor::jov {

namespace {

// The chapter is stored as an id and as a rank, and signing compares the rank, so the two must
// agree with story_chapter_rank. The last two numbers are the signing bonus and the weekly income.
constexpr SponsorshipDeal kDeals[] = {
    {"torvex_speed", "TORVEX Velocity", "Resmi Krampon Sponsorluğu", "Official Footwear Deal", "#e74c3c", 10,
     "ch1_street", 1, 2500, 350},
    {"kyrin_energy", "Apex Energy Partner", "Performans & Enerji İçeceği", "Hydration & Nutrition", "#f39c12", 40,
     "ch2_scout", 2, 6000, 850},
    {"solan_ambassador", "AeroGlobal Airways", "Küresel Havayolu Marka Elçisi", "Global Travel Ambassador", "#2980b9",
     55, "ch3_academy", 3, 15000, 2200},
    {"luxury_watch", "Chrono Prestige Genève", "İsviçre Lüks Saat Ortaklığı", "Swiss Luxury Timepiece", "#8e44ad", 70,
     "ch4_senior_debut", 4, 35000, 5000},
    {"jov_cover_star", "JOV 2027 Cover Icon", "Dünya Çapında Oyun Kapak Yıldızı", "Worldwide Video Game Cover",
     "#27ae60", 85, "ch5_league_glory", 5, 100000, 15000},
};

// The answers of a question must stand in the order of the PressAnswerTone values, because
// answer_press_question picks them by that number and does not look at their tone field. The four
// closing numbers are the chemistry, trust, reputation and morale deltas.
constexpr PressQuestion kQuestions[] = {
    {"q_scout_discovery", kSamplePressJournalistScout, "Ulusal Spor Gazetesi", "National Sports Daily", "Çıkış Maçı",
     "Breakout Match",
     "{NAME}, bugün tribünde seni izleyen önemli gözlemciler vardı. Bu ekstra baskı sahadaki kararlarını nasıl "
     "etkiledi?",
     "{NAME}, scouts from major leagues were watching you today. Did that extra pressure affect your decisions on "
     "the pitch?",
     0,
     {{{"c_scout_humble", PressAnswerTone::Humble, "Takım Önceliğimdir", "Focus on the Team",
        "{NAME}: 'ZAFER BENİM DEĞİL, BÜTÜN TAKIMINDIR!'", "{NAME}: 'VICTORY BELONGS TO THE TEAM, NOT JUST ME!'", 8, 5, 0,
        0},
       {"c_scout_ambitious", PressAnswerTone::Ambitious, "Büyük Sahneler İçin Doğdum", "Born for the Big Stage",
        "{NAME}'DEN MEYDAN OKUMA: 'BASKI BENİ DAHA DA GÜÇLENDİRİYOR!'",
        "{NAME} DARES CRITICS: 'PRESSURE ONLY FUELS MY AMBITION!'", -2, 0, 10, 5},
       {"c_scout_tactical", PressAnswerTone::Tactical, "Taktik Plana Sadık Kaldım", "Executed the Gameplan",
        "{NAME}: 'RAKİBİ HOCAMIZIN PLANIYLA ÇÖZDÜK!'", "{NAME}: 'WE BROKE THEM DOWN EXACTLY AS PLANNED!'", 4, 10, 0,
        0}}}},
    {"q_title_race", kSamplePressJournalistTitle, "Kıdemli Taktik Masası", "Senior Football Review",
     "Derbi & Şampiyonluk Masası", "Post-Match Derby",
     "{NAME}, sahadaki liderliğin maçın kaderini değiştirdi. Artık bu takımı şampiyonluğa taşıyacak başrol olduğunu "
     "söyleyebilir miyiz?",
     "{NAME}, your decisive actions changed the entire tempo of the match. Are you now ready to carry this team to "
     "the championship?",
     1,
     {{{"c_title_humble", PressAnswerTone::Humble, "Adım Adım İlerliyoruz", "Step by Step",
        "{NAME}: 'EGOMUZ YOK, ŞAMPİYONLUK İÇİN KENETLENDİK!'", "{NAME}: 'NO EGO, JUST UNITY UNTIL THE FINAL WHISTLE!'",
        10, 6, 0, 0},
       {"c_title_ambitious", PressAnswerTone::Ambitious, "Kupayı Kaldıracağız", "We Will Lift the Cup",
        "{NAME}'DEN ŞAMPİYONLUK SÖZÜ: 'BURAYA TARİH YAZMAYA GELDİM!'",
        "{NAME} PROMISES TROPHY: 'I AM HERE TO WRITE HISTORY!'", -3, 0, 12, 8},
       {"c_title_tactical", PressAnswerTone::Tactical, "Pres ve Alan Hakimiyeti", "High-Press Mastery",
        "{NAME}: 'ÖN ALAN PRESİYLE HİÇBİR SAVUNMA BİZİ DURDURAMAZ!'",
        "{NAME}: 'HIGH PRESS TRANSITIONS MAKE US UNSTOPPABLE!'", 5, 12, 0, 0}}}},
};

struct PostTypeRow {
    const char* id;
    const char* tr;
    const char* en;
    double reach;
};
constexpr PostTypeRow kPostTypes[4] = {{"match_result", "Maç Sonucu", "Match Result", 1.35},
                                       {"player_of_match", "Maçın Oyuncusu", "Player of the Match", 1.25},
                                       {"club_news", "Kulüp Haberi", "Club News", 1.0},
                                       {"announcement", "Resmi Duyuru", "Official Announcement", 1.45}};
// A value past 3 would read beyond the table, so it is treated as club news, which has the neutral
// reach of 1.0.
const PostTypeRow& post_type_row(SocialPostType type) {
    const auto v = static_cast<std::size_t>(type);
    return kPostTypes[v <= 3 ? v : 2];
}

// These three arrays run parallel in NotificationCategory order; a new category needs an entry in
// each and a wider bound in category_index.
constexpr const char* kCategoryIds[7] = {"contract", "scouting", "squad", "match", "finance", "facility", "system"};
constexpr const char* kCategoryTr[7] = {"Sözleşme", "Scout", "Kadro", "Maç", "Finans", "Tesis", "Sistem"};
constexpr const char* kCategoryEn[7] = {"Contract", "Scouting", "Squad", "Match", "Finance", "Facility", "System"};
std::size_t category_index(NotificationCategory c) {
    const auto v = static_cast<std::size_t>(c);
    return v <= 5 ? v : 6;
}

// The 64-bit result of a rounded double, then saturated to int (NaN gives 0).
int rounded_int(double v) { return round_to_i32(v); }

}  // namespace

std::span<const SponsorshipDeal> all_sponsorship_deals() { return kDeals; }

// Compares the text, not the pointer, and returns a copy whose strings still point at static
// literals, so it can outlive the caller's id.
std::optional<SponsorshipDeal> find_sponsorship_deal(std::string_view id) {
    for (const SponsorshipDeal& d : kDeals)
        if (id == d.id) return d;
    return std::nullopt;
}

std::span<const PressQuestion> all_press_questions() { return kQuestions; }

std::string fill_press_name(std::string_view text, std::string_view player_name) {
    static constexpr std::string_view kPlaceholder = "{NAME}";
    const std::string_view name = player_name.empty() ? kSamplePressFallbackName : player_name;
    std::string filled(text);
    std::size_t pos = 0;
    while ((pos = filled.find(kPlaceholder, pos)) != std::string::npos) {
        filled.replace(pos, kPlaceholder.size(), name);
        pos += name.size();  // continue after the inserted name, so a name holding "{NAME}" cannot loop
    }
    return filled;
}

// The first chapter's id has no branch of its own: it gets rank 1 through the same fallback as an
// unknown or empty id, which is enough for a deal of rank 1.
int story_chapter_rank(std::string_view chapter_id) {
    if (chapter_id == "ch2_scout") return 2;
    if (chapter_id == "ch3_academy") return 3;
    if (chapter_id == "ch4_senior_debut") return 4;
    if (chapter_id == "ch5_league_glory") return 5;
    if (chapter_id == "ch6_national_pride") return 6;
    return 1;
}

const char* social_post_type_id(SocialPostType type) { return post_type_row(type).id; }
const char* social_post_type_label_tr(SocialPostType type) { return post_type_row(type).tr; }
const char* social_post_type_label_en(SocialPostType type) { return post_type_row(type).en; }

const char* press_tone_id(PressAnswerTone tone) {
    switch (tone) {
        case PressAnswerTone::Ambitious: return "ambitious";
        case PressAnswerTone::Tactical: return "tactical";
        default: return "humble";
    }
}

const char* notification_category_id(NotificationCategory category) { return kCategoryIds[category_index(category)]; }
const char* notification_category_label_tr(NotificationCategory category) {
    return kCategoryTr[category_index(category)];
}
const char* notification_category_label_en(NotificationCategory category) {
    return kCategoryEn[category_index(category)];
}

const char* notification_severity_id(NotificationSeverity severity) {
    switch (severity) {
        case NotificationSeverity::Success: return "success";
        case NotificationSeverity::Warning: return "warning";
        case NotificationSeverity::Danger: return "danger";
        default: return "info";
    }
}

// Replaces the member initializers at once, so a new director starts in the same state as one that
// was reset.
ClubMediaPressDirector::ClubMediaPressDirector() { reset_defaults(); }

// Counters and lists are set before the sample post because publish_post reads the followers and
// the next id. That post then changes them: it reaches 21738 people and gains 495 followers, so a
// reset ends with 15295 followers, next_post_id 2 and the post's text as headline.
void ClubMediaPressDirector::reset_defaults() {
    club_handle = "@jov_fc";
    verified = true;
    followers = 14800;
    last_follower_gain = 0;
    total_reach = 0;
    sponsorship_bonus_total = 0;
    next_post_id = 1;
    next_notification_id = 1;
    latest_headline = "JOV 2027 \xE2\x80\x94 Kulüp Medya & Basın Merkezi";
    posts.clear();
    signed_sponsorships.clear();
    notifications.clear();
    publish_post(SocialPostType::MatchResult, "Derbi zaferi! 2-1 skorla 3 puan kulübümüzün!", 76, true, false);
    push_notification(NotificationCategory::Scouting, NotificationSeverity::Info, "Yeni Scout Raporu",
                      "Güney Amerika ve Avrupa izleme listesi güncellendi.");
    push_notification(NotificationCategory::Finance, NotificationSeverity::Success, "Maç Günü Bilet Hasılatı",
                      "İç saha derbisi tam kapasiteye ulaştı.");
}

// Derives the numbers in a chain: quality and followers give reach, reach gives interactions,
// comments split into moods, and reach again gives new followers. There is no randomness, so equal
// input and follower count give equal figures. The director's totals are updated last, which means
// a post is measured against the followers from before it.
SocialMediaPost ClubMediaPressDirector::publish_post(SocialPostType type, std::string text, int quality_in,
                                                     bool moderator, bool viral) {
    SocialMediaPost p;
    p.id = next_post_id;
    next_post_id = add_sat_i32(next_post_id, 1);
    p.type = type;
    p.text = text.empty() ? std::string("JOV 2027 Kulüp Paylaşımı") : std::move(text);
    const int q = std::clamp(quality_in, 35, 99);
    // Two qualities are in play from here: q without the viral bonus drives reach, engagement and
    // moods, while the stored one drives the follower gain. A viral 82 is stored as 94.
    p.quality = std::clamp(viral ? q + 12 : q, 40, 100);
    const double f = followers;
    const double multiplier = post_type_row(type).reach;
    const double v = viral ? 2.1 : 1.0;
    // The 1200 floor applies before the type and viral factors, so even with no followers an
    // ordinary announcement reaches 1.45 * 1200 = 1740. Quality 76 with 14800 followers gives
    // 1.088 * 14800 * 1.35, or 21738 for a match result.
    p.reach = rounded_int(multiplier * v * std::max((q * 0.008 + 0.48) * f, 1200.0));
    p.impressions = rounded_int(p.reach * 1.42);
    const double e = std::clamp((q - 50) * 0.0014 + 0.045 + (viral ? 0.035 : 0.0), 0.03, 0.28);
    // For that reach and quality 76 the rate is 0.0814, about 1769 interactions, split into 1380
    // likes, 248 comments and 142 shares. The minimums below keep a small post from showing zeros.
    const double interactions = e * p.reach;
    p.likes = std::max(rounded_int(interactions * 0.78), 40);
    p.comments = std::max(rounded_int(interactions * 0.14), 8);
    p.shares = std::max(rounded_int(interactions * 0.08), 5);
    // Measured from the final counts rather than from the rate, so the minimums and rounding show
    // up in it: 1770 of 21738 is about 8.14 percent.
    p.engagement_pct = p.reach >= 1 ? (static_cast<double>(p.likes) + p.comments + p.shares) * 100.0 / p.reach : 0.0;
    // Better posts and a moderator shift comments from negative to positive. At quality 76 with a
    // moderator the parts are 0.72 and 0.108, so 248 comments split into 179 positive and 27
    // negative; neutral takes the remaining 42, which makes the three add up.
    const double positive = std::clamp((q - 60) * 0.005 + 0.54 + (moderator ? 0.1 : 0.0), 0.35, 0.88);
    const double negative = std::clamp((q - 60) * (-0.002) + 0.2 - (moderator ? 0.06 : 0.0), 0.04, 0.35);
    p.positive_comments = rounded_int(positive * p.comments);
    p.negative_comments = rounded_int(negative * p.comments);
    p.neutral_comments = std::max(p.comments - p.positive_comments - p.negative_comments, 0);
    // Hidden comments are a separate figure and are not taken off the negative ones; 27 negative
    // give 13 hidden.
    p.hidden_comments = moderator ? std::max(p.negative_comments / 2, 1) : 0;
    // A moderator raises the gain by 15 percent and going without one lowers it by 8. Every post
    // wins at least 15 followers, so followers never fall through publishing.
    p.follower_gain =
        std::max(rounded_int(((p.quality - 50) * 0.0003 + 0.012) * p.reach * (moderator ? 1.15 : 0.92)), 15);
    followers = add_sat_i32(followers, p.follower_gain);
    last_follower_gain = p.follower_gain;
    total_reach = add_sat_i32(total_reach, p.reach);
    latest_headline = p.text;
    // Newest first, so the resize drops the oldest posts from the back. Here p is copied because
    // it is also returned.
    posts.insert(posts.begin(), p);
    if (posts.size() > kMediaPostCap) posts.resize(kMediaPostCap);
    return p;
}

// The item is moved into the list, so its id is read back from the front, which the trim at the
// back cannot remove. Ids keep rising as old items drop out, until the counter saturates.
std::uint32_t ClubMediaPressDirector::push_notification(NotificationCategory category, NotificationSeverity severity,
                                                        std::string title, std::string body) {
    ClubNotificationItem item;
    item.id = static_cast<std::uint32_t>(next_notification_id);
    next_notification_id = add_sat_i32(next_notification_id, 1);
    item.category = category;
    item.severity = severity;
    item.title = std::move(title);
    item.body = std::move(body);
    notifications.insert(notifications.begin(), std::move(item));
    if (notifications.size() > kMediaNotificationCap) notifications.resize(kMediaNotificationCap);
    return notifications.front().id;
}

// An unknown question or tone returns before anything changes. Otherwise the Turkish headline
// becomes the latest one and the body of a notification, while the deltas are left for the caller
// to apply. No record of the answer is kept, so asking again publishes it again.
PressAnswerResult ClubMediaPressDirector::answer_press_question(std::string_view question_id, PressAnswerTone tone,
                                                                std::string_view player_name) {
    const auto t = static_cast<std::size_t>(tone);
    const PressQuestion* question = nullptr;
    for (const PressQuestion& q : kQuestions)
        if (question_id == q.id) question = &q;
    // The tone indexes an array of three answers, so a larger value has to be turned away before
    // the lookup.
    if (!question || t > 2) return {};
    const PressAnswerOption& a = question->answers[t];
    PressAnswerResult r;
    r.answered = true;
    r.answer_id = a.id;
    r.tone = static_cast<std::uint8_t>(t);
    r.headline_tr = fill_press_name(a.headline_tr, player_name);
    r.headline_en = fill_press_name(a.headline_en, player_name);
    r.chemistry_delta = a.chemistry_delta;
    r.trust_delta = a.trust_delta;
    r.reputation_delta = a.reputation_delta;
    r.morale_delta = a.morale_delta;
    latest_headline = r.headline_tr;
    push_notification(NotificationCategory::Match, NotificationSeverity::Info, "Basın Toplantısı Manşeti", r.headline_tr);
    return r;
}

bool ClubMediaPressDirector::is_sponsorship_signed(std::string_view deal_id) const {
    return std::find(signed_sponsorships.begin(), signed_sponsorships.end(), deal_id) != signed_sponsorships.end();
}

bool ClubMediaPressDirector::can_sign_sponsorship(std::string_view deal_id, int reputation,
                                                  std::string_view chapter_id) const {
    const std::optional<SponsorshipDeal> deal = find_sponsorship_deal(deal_id);
    // The deal is tested first because the later conditions read through it. Reaching a limit
    // exactly is enough: reputation 40 in ch2_scout qualifies for the second deal.
    return deal && !is_sponsorship_signed(deal_id) && reputation >= deal->required_reputation &&
           story_chapter_rank(chapter_id) >= deal->required_chapter_rank;
}

// A refused deal leaves the state untouched. An accepted one is recorded first, which blocks a
// second signing and so a second bonus; the dereference is valid because the check has already
// found the deal.
bool ClubMediaPressDirector::sign_sponsorship(std::string_view deal_id, int reputation, std::string_view chapter_id) {
    if (!can_sign_sponsorship(deal_id, reputation, chapter_id)) return false;
    const SponsorshipDeal deal = *find_sponsorship_deal(deal_id);
    signed_sponsorships.emplace_back(deal_id);
    sponsorship_bonus_total = add_sat_i32(sponsorship_bonus_total, deal.signing_bonus);
    // The announcement counts as viral from a signing bonus of 15000 up, which covers the last
    // three deals of the table. It also replaces the latest headline.
    publish_post(SocialPostType::Announcement,
                 std::string("Yeni Sponsorluk Anlaşması: ") + deal.brand_name + " (+" +
                     std::to_string(deal.weekly_income) + "€/hf)!",
                 82, true, deal.signing_bonus >= 15000);
    push_notification(NotificationCategory::Contract, NotificationSeverity::Success,
                      std::string("Sponsorluk İmzalandı: ") + deal.brand_name,
                      "İmza bonusu +" + std::to_string(deal.signing_bonus) + "€ · Haftalık +" +
                          std::to_string(deal.weekly_income) + "€");
    return true;
}

// The signed ids are a public list, so one without a deal in the table is skipped rather than
// trusted to exist. All five deals together bring 350 + 850 + 2200 + 5000 + 15000 = 23400 a week.
int ClubMediaPressDirector::total_weekly_sponsorship_income() const {
    std::int64_t sum = 0;
    for (const std::string& id : signed_sponsorships)
        if (const auto deal = find_sponsorship_deal(id)) sum += deal->weekly_income;
    return saturate_i32(sum);
}

// The result says whether the state changed, not whether the notification exists, so a second call
// for the same id gives false.
bool ClubMediaPressDirector::mark_notification_read(std::uint32_t id) {
    for (ClubNotificationItem& n : notifications)
        if (n.id == id) {
            if (n.read) return false;
            n.read = true;
            return true;
        }
    return false;
}

int ClubMediaPressDirector::mark_all_notifications_read() {
    int n = 0;
    for (ClubNotificationItem& item : notifications)
        if (!item.read) {
            item.read = true;
            ++n;
        }
    return n;
}

int ClubMediaPressDirector::unread_notification_count() const {
    return static_cast<int>(std::count_if(notifications.begin(), notifications.end(),
                                          [](const ClubNotificationItem& n) { return !n.read; }));
}

// A plain mean over the posts still kept, at most 32, with no weighting by reach; the early return
// avoids dividing by zero on an empty feed.
double ClubMediaPressDirector::average_engagement_pct() const {
    if (posts.empty()) return 0.0;
    double sum = 0.0;
    for (const SocialMediaPost& p : posts) sum += p.engagement_pct;
    return sum / static_cast<double>(posts.size());
}

// Unread count and weekly income are computed at this moment, so the record goes stale once a
// notification or deal changes and has to be captured again.
void capture_media_press_record(const ClubMediaPressDirector& director, MediaPressRecord& record) {
    record.club_handle = director.club_handle;
    record.verified = director.verified;
    record.followers = director.followers;
    record.latest_headline = director.latest_headline;
    record.unread_notifications = director.unread_notification_count();
    record.weekly_sponsorship_income = director.total_weekly_sponsorship_income();
}

// Takes back the handle, verified flag and followers, with a negative count held to 0. Headline,
// unread count and income are not read from the record, and posts, deals and notifications stay as
// they were, so this does not undo a reset.
void take_media_press_record(const MediaPressRecord& record, ClubMediaPressDirector& director) {
    director.club_handle = record.club_handle;
    director.verified = record.verified;
    director.followers = std::max(record.followers, 0);
}

}  // namespace quor::jov
