// The club's public face: social posts with a fixed reach and engagement model, a notification inbox, a
// press conference of two questions and five sponsorship deals gated by reputation and story chapter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

enum class SocialPostType : std::uint8_t { MatchResult = 0, PlayerOfMatch = 1, ClubNews = 2, Announcement = 3 };
enum class PressAnswerTone : std::uint8_t { Humble = 0, Ambitious = 1, Tactical = 2 };
enum class NotificationCategory : std::uint8_t { Contract = 0, Scouting = 1, Squad = 2, Match = 3, Finance = 4, Facility = 5, System = 6 };
enum class NotificationSeverity : std::uint8_t { Info = 0, Success = 1, Warning = 2, Danger = 3 };

struct SponsorshipDeal {
    const char* id;
    const char* brand_name;
    const char* label_tr;
    const char* label_en;
    const char* color_hex;
    int required_reputation;
    const char* required_chapter_id;
    int required_chapter_rank;
    int signing_bonus;
    int weekly_income;
};

struct PressAnswerOption {
    const char* id;
    PressAnswerTone tone;
    const char* label_tr;
    const char* label_en;
    const char* headline_tr;
    const char* headline_en;
    int chemistry_delta, trust_delta, reputation_delta, morale_delta;
};

struct PressQuestion {
    const char* id;
    std::string_view journalist;
    const char* outlet_tr;
    const char* outlet_en;
    const char* topic_tr;
    const char* topic_en;
    const char* question_tr;
    const char* question_en;
    int order;
    std::array<PressAnswerOption, 3> answers;
};

struct PressAnswerResult {
    bool answered = false;
    std::string answer_id;
    std::uint8_t tone = 0;
    std::string headline_tr, headline_en;
    int chemistry_delta = 0, trust_delta = 0, reputation_delta = 0, morale_delta = 0;
};

struct SocialMediaPost {
    int id = 0;
    SocialPostType type = SocialPostType::ClubNews;
    std::string text;
    int reach = 0, impressions = 0, likes = 0, comments = 0, shares = 0, follower_gain = 0;
    int quality = 70;
    double engagement_pct = 0.0;
    int positive_comments = 0, neutral_comments = 0, negative_comments = 0, hidden_comments = 0;
};

struct ClubNotificationItem {
    std::uint32_t id = 0;
    NotificationCategory category = NotificationCategory::System;
    NotificationSeverity severity = NotificationSeverity::Info;
    std::string title, body;
    bool read = false;
};

/// The five deals in table order.
std::span<const SponsorshipDeal> all_sponsorship_deals();
/// The deal with exactly that id, or none.
std::optional<SponsorshipDeal> find_sponsorship_deal(std::string_view id);
/// The two press questions.
std::span<const PressQuestion> all_press_questions();
/// The text with every "{NAME}" replaced by the player's name (the sample first name when the name is empty), as
/// a question is shown and a headline published; a name that itself holds "{NAME}" is not filled again.
std::string fill_press_name(std::string_view text, std::string_view player_name);
/// Rank 1..6 of a story chapter id (unknown ids rank 1).
int story_chapter_rank(std::string_view chapter_id);
/// Id of the post type ("club_news" for values outside 0..3).
const char* social_post_type_id(SocialPostType type);
const char* social_post_type_label_tr(SocialPostType type);
const char* social_post_type_label_en(SocialPostType type);
/// Id of the tone ("humble" for values outside 0..2).
const char* press_tone_id(PressAnswerTone tone);
/// Id of the category ("system" for values outside 0..5).
const char* notification_category_id(NotificationCategory category);
const char* notification_category_label_tr(NotificationCategory category);
const char* notification_category_label_en(NotificationCategory category);
/// Id of the severity ("info" for values outside 0..3).
const char* notification_severity_id(NotificationSeverity severity);

/// Most posts and notifications kept.
inline constexpr std::size_t kMediaPostCap = 32;
inline constexpr std::size_t kMediaNotificationCap = 48;

class ClubMediaPressDirector {
public:
    std::string club_handle = "@jov_fc";
    bool verified = true;
    int followers = 14800;
    int last_follower_gain = 320;
    int total_reach = 0;
    int sponsorship_bonus_total = 0;
    int next_post_id = 1;
    int next_notification_id = 1;
    std::string latest_headline = "JOV 2027 \xE2\x80\x94 Kulüp Medya Merkezi Hazır";
    std::vector<SocialMediaPost> posts;
    std::vector<std::string> signed_sponsorships;
    std::vector<ClubNotificationItem> notifications;

    ClubMediaPressDirector();
    /// Handle, followers and counters to their defaults, then the sample post and two notifications.
    void reset_defaults();
    /// Publishes at the front of the feed; counters saturate at the int range.
    SocialMediaPost publish_post(SocialPostType type, std::string text, int quality, bool moderator, bool viral);
    /// Adds an unread notification at the front (at most 48 kept); returns its id.
    std::uint32_t push_notification(NotificationCategory category, NotificationSeverity severity, std::string title,
                                    std::string body);
    /// The answer of the tone with the name filled in; an unknown question or tone gives the empty result.
    PressAnswerResult answer_press_question(std::string_view question_id, PressAnswerTone tone,
                                            std::string_view player_name);
    /// True when the deal exists, is unsigned, and reputation and chapter rank suffice.
    bool can_sign_sponsorship(std::string_view deal_id, int reputation, std::string_view chapter_id) const;
    bool is_sponsorship_signed(std::string_view deal_id) const;
    /// Signs an allowed deal, publishing its announcement and notification; false otherwise.
    bool sign_sponsorship(std::string_view deal_id, int reputation, std::string_view chapter_id);
    /// Weekly income of the signed deals.
    int total_weekly_sponsorship_income() const;
    /// Marks an unread notification read; false when already read or unknown.
    bool mark_notification_read(std::uint32_t id);
    /// Marks every notification read; returns how many changed.
    int mark_all_notifications_read();
    int unread_notification_count() const;
    double average_engagement_pct() const;
};

}  // namespace quor::jov
