// The media and press lab's workspace group record: what the club's media director shows of its social account
// (handle, verified mark, followers, latest headline, unread notifications, weekly sponsorship income) and the
// lab's own choices (post type, press tone, inbox filter, the web game's screen), one member and one row each.
// The director keeps its values among its own state; the two steps below fill the record from it and give it back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

class ClubMediaPressDirector;

/// The post types the group names.
inline constexpr std::string_view kMediaPostTypes[] = {"match_result", "player_of_match", "announcement", "club_news"};
/// The press conference's answer tones.
inline constexpr std::string_view kMediaPressTones[] = {"humble", "tactical", "ambitious"};
/// The inbox filters: every notification, or one category.
inline constexpr std::string_view kMediaNotifCategories[] = {"all",      "match",   "squad",    "contract",
                                                             "scouting", "finance", "facility", "system"};
/// The web game's media screens.
inline constexpr std::string_view kMediaScreens[] = {"social", "notifications", "football-life"};

/// Whether a text is a club handle: "@" and at least one more byte, each an ASCII letter, digit, "." or "_".
bool is_club_handle(std::string_view text);

struct MediaPressRecord {
    std::string club_handle = "@jov_fc";
    bool verified = true;
    std::int32_t followers = 14800;
    std::string post_type = "match_result";  ///< the lab's own, not the director's
    std::string press_tone = "humble";       ///< the tone of the last answer the lab gave
    std::string notif_category = "all";      ///< the lab's own inbox filter
    std::int32_t unread_notifications = 2;
    std::int32_t weekly_sponsorship_income = 0;
    std::string latest_headline = "JOV 2027 \xe2\x80\x94 Kul\xc3\xbc" "p Medya & Bas\xc4\xb1n Merkezi";
    std::string target_screen = "social";  ///< the screen the lab last opened; the lab's own

    friend bool operator==(const MediaPressRecord&, const MediaPressRecord&) = default;
};

/// The record takes the director's handle, verified mark, followers, latest headline, unread count and weekly
/// sponsorship income; the post type, tone, filter and screen stay.
void capture_media_press_record(const ClubMediaPressDirector& director, MediaPressRecord& record);
/// The director takes the record's handle and verified mark as they are and its followers (a negative count as 0);
/// the rest is what the director shows or the lab's own.
void take_media_press_record(const MediaPressRecord& record, ClubMediaPressDirector& director);

}  // namespace quor::jov
