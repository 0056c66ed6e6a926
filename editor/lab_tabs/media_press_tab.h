// The media, press and sponsors tab (sub-tab 23): the club's social media studio (posts whose caption goes to the
// broadcast lower-third), the notification inbox with its seven categories, the press conference whose answers move
// the story's relationship values and re-seed the story campaign, and the five sponsorship deals gated by
// reputation and story chapter; the media state pushed to the web game as "apply_media_press" and its two media
// screens opened with "open_media_screen". It reports on the studio's shared status line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/lab_kit.h"
#include "editor/labs/media_press_lab.h"

namespace quor::jov {
class ClubMediaPressDirector;
class ClubManagementDirector;
class StoryCampaignDirector;
struct ClubNotificationItem;
struct PressQuestion;
struct SocialMediaPost;
struct SponsorshipDeal;
struct MediaPressRecord;
struct ZuzadereViviWorkspaceSnapshot;
struct BroadcastAnalyticsWorkspaceSnapshot;
enum class PressAnswerTone : std::uint8_t;
}  // namespace quor::jov

namespace quor::editor {

/// The caption field's buffer, its terminating zero included.
inline constexpr std::size_t kMediaCaptionBytes = 140;

/// What the tab acts on: the media director, the club's staff (read), the media group's record, the story group and
/// the story campaign it re-seeds, the broadcast group's lower-third headline and the viewport's broadcast banner.
struct MediaPressLab {
    jov::ClubMediaPressDirector& media;
    const jov::ClubManagementDirector& club;
    jov::MediaPressRecord& record;
    jov::ZuzadereViviWorkspaceSnapshot& story_group;
    jov::StoryCampaignDirector& story;
    jov::BroadcastAnalyticsWorkspaceSnapshot& broadcast;
    std::string& banner;
};

/// The communications team's quality for a fan engagement bonus: 50 when bonus × 120 (truncated) is below -18, else
/// that held to at most 30, plus 68. A bonus that is not a number counts as 0.
int media_comms_quality(double fan_engagement_bonus);
/// The team as the club's staff makes it: its community managers and its quality.
struct MediaComms {
    int moderators = 0;
    int quality = 68;
};
MediaComms media_comms(const jov::ClubManagementDirector& club);

// "The mirror" below: the group record takes the director's handle, verified flag, followers, headline, unread
// count and weekly sponsorship income (jov::capture_media_press_record); the post type, press tone, filter and
// screen stay.

/// "1. Club Social Media Studio (@jov_fc ✓ · 14800 followers)".
std::string media_header(const jov::ClubMediaPressDirector& media, Language lang);
/// "Reach: r · Engagement: e% · Comms Team Qq (No Moderator)".
std::string media_reach_line(const jov::ClubMediaPressDirector& media, const MediaComms& comms, Language lang);
/// The three lines of one post in the feed: "[type] Qq · +n takipçi", the text, and the reactions line.
std::vector<std::string> media_post_lines(const jov::SocialMediaPost& post, Language lang);

/// A post type button: the tab's type and the group's id.
void press_media_post_type(MediaPressTabState& tab, jov::MediaPressRecord& record, int type);
/// Publish: the post (type held to 0..3, the caption, the team's quality and moderation, the viral switch), its text
/// as the banner and the lower-third headline, the mirror; "✓ Post published: +f followers · r reach · e% eng (time)".
lab::LabStatus publish_media_post(const MediaPressLab& lab, const MediaPressTabState& tab, Language lang);

/// "2. Club Notifications Inbox (7 Categories) (n unread)".
std::string media_inbox_header(const jov::ClubMediaPressDirector& media, Language lang);
/// "Mark All Read": every notification read, the mirror; "✓ Marked notifications read: n (time)", 0 too.
lab::LabStatus mark_all_media_notifications_read(const MediaPressLab& lab, Language lang);
/// "●": that notification read and the mirror; no message.
void mark_media_notification_read(const MediaPressLab& lab, std::uint32_t id);
/// A filter button: -1 ("all") or a category 0..6 and its id.
void press_notification_filter(MediaPressTabState& tab, jov::MediaPressRecord& record, int filter);
/// The notifications the filter shows, in list order: all of them for a negative filter.
std::vector<const jov::ClubNotificationItem*> filtered_notifications(const jov::ClubMediaPressDirector& media,
                                                                    int filter);
/// A notification row: "[category] title" in the severity's colour.
lab::StatusLine notification_title_line(const jov::ClubNotificationItem& item, Language lang);

/// The question shown: the second for an index above 0, else the first.
const jov::PressQuestion& shown_press_question(int press_question_index);
/// "3. Press Conference Q&A (reporter · outlet)".
std::string press_header(const jov::PressQuestion& question, Language lang);
/// The switch button's label: "Derby Q →" while the first question shows, "← Breakout Q" while the second does.
std::string_view press_switch_label(int press_question_index, Language lang);
/// The switch: the index becomes 1 minus itself.
void switch_press_question(MediaPressTabState& tab);
/// "Chem +8 · Trust +5 · Rep +0 · Mor +6".
std::string press_answer_deltas(int chemistry, int trust, int reputation, int morale);
/// An answer: when the director accepts it, the tone into the group, the deltas added to the story group (each held
/// to 0..100), the story campaign re-seeded, the headline in the language as the banner, the mirror and "✓ Press
/// headline published: headline (time)"; none, with nothing changed, when it does not.
std::optional<lab::LabStatus> answer_media_press(const MediaPressLab& lab, std::string_view question_id,
                                                 jov::PressAnswerTone tone, Language lang);

/// "4. 5-Brand Sponsorship Portfolio (w€/hf · Rep r · chapter)".
std::string sponsorship_header(const MediaPressLab& lab, Language lang);
/// What a deal's button shows.
enum class SponsorButton : std::uint8_t { Signed, Sign, Locked };
SponsorButton sponsor_button(const MediaPressLab& lab, const jov::SponsorshipDeal& deal);
/// "Brand · +bonus€ / +weekly€hf (Rep≥r)".
std::string sponsorship_deal_line(const jov::SponsorshipDeal& deal);
/// A Sign or Locked press: signed (the mirror, "✓ Signed sponsor: …") or refused ("⚠ Need Rep ≥ r & chapter (time)",
/// ok flag clear, nothing changed).
lab::LabStatus sign_media_sponsorship(const MediaPressLab& lab, const jov::SponsorshipDeal& deal, Language lang);

/// The push payload of the media group from its record: its ten rows, as the group writes them.
std::string media_press_payload(const jov::MediaPressRecord& record);
/// Push: the mirror, the workspace saved, "apply_media_press" queued whatever the save did; "✓ Pushed media & press
/// live (rev n · time)" or "✗ Workspace write failed".
lab::LabStatus push_media_press(const MediaPressLab& lab, const lab::LabLiveLink& link,
                                const std::function<std::uint32_t()>& revision, Language lang);
/// A media screen ("social" or "notifications"): the group's target screen, the workspace saved (its result unused),
/// "open_media_screen" queued with the screen, the group's route shown; "✓ Opened Social Feed: route (time)" /
/// "✓ Opened Notifications: …".
lab::LabStatus open_media_screen(const MediaPressLab& lab, const lab::LabLiveLink& link, std::string_view screen,
                                 Language lang);

}  // namespace quor::editor
