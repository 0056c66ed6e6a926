// The broadcast analytics lab tab: a 2D pitch on which a click records a shot with the venue's xG model, the
// teams' totals and the rated players with the match MVP, the broadcast stinger played over the 3D viewport, the
// viewport's broadcast HUD, and the push of the broadcast group to the web game ("apply_broadcast_analytics") and
// its moment viewer. It reports on the studio's shared status line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/draw_kit/draw_sink.h"
#include "editor/labs/broadcast_analytics_lab.h"
#include "editor/labs/lab_kit.h"
#include "jov/match/broadcast_analytics.h"

namespace quor::jov {
class BroadcastStingerDirector;
struct BroadcastAnalyticsWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

struct FootballFeatures;
struct ViewportView;

/// What the tab acts on: the football features (the analytics engine, the stinger director, the broadcast group and
/// HUD, the workspace revision), the viewport whose shot map follows the group and the live game view a 3D action
/// turns off (either none: left alone).
struct BroadcastAnalyticsLab {
    FootballFeatures& features;
    ViewportView* viewport = nullptr;
    bool* live_view = nullptr;
};

// --- the shot pitch -------------------------------------------------------------------------------------------

/// The canvas height in pixels.
inline constexpr float kBroadcastPitchHeight = 148.0f;
/// The canvas width for the room left in the column: that room less 8 pixels, at least 260.
float broadcast_pitch_width(float available);
/// The pitch of the venue: exactly "halisaha" gives the 44 x 24 m small-sided pitch, anything else the stadium's.
jov::PitchDimensionsSpec broadcast_venue_pitch(std::string_view venue_mode);
/// The drawn penalty box's width: W x min(0.34 x half length, 16.5) / (2 x half length).
float broadcast_penalty_box_width(float width, const jov::PitchDimensionsSpec& pitch);
/// The pitch point (x, z in metres) under a canvas pixel, held to the pitch.
Vec2 broadcast_pitch_point(Vec2 mouse, Vec2 origin, float width, const jov::PitchDimensionsSpec& pitch);
/// A shot dot's radius: 4 + 11 x xG held to 4..13.
float broadcast_shot_radius(float xg);
/// The canvas at `origin`, `width` wide: grass, mowing stripes, lines, the penalty boxes, then each shot's dot and
/// ring placed with the venue pitch.
void draw_broadcast_shot_pitch(DrawSink& sink, Vec2 origin, float width, const jov::PitchDimensionsSpec& pitch,
                               std::span<const jov::ShotEventRecord> shots);

// --- texts ---------------------------------------------------------------------------------------------------

/// A team's pass completion in percent (single precision), 0 with no pass attempted.
float broadcast_pass_percent(const jov::BroadcastTeamTotals& team);
/// The left header: title, goals and xG of both teams.
std::string broadcast_pitch_header(const jov::BroadcastAnalyticsEngine& engine, Language lang);
/// The two totals lines (plain, then dim), home value first in each pair.
std::string broadcast_totals_line(const jov::BroadcastAnalyticsEngine& engine);
std::string broadcast_detail_line(const jov::BroadcastAnalyticsEngine& engine);
/// "· MVP: <name> (<first three characters of the rating in fixed notation>)", empty without an MVP.
std::string broadcast_mvp_suffix(const std::optional<jov::RatedPlayerLine>& mvp);
/// The colour of a rating: gold from 8.0, green from 7.0, blue from 6.0, red below.
Rgba8 broadcast_rating_colour(double rating);
/// A ratings row: the coloured part ("★"/"●" and the rating) and the plain part after it.
struct BroadcastRatingRow {
    std::string rating;
    Rgba8 colour;
    std::string details;
};
BroadcastRatingRow broadcast_rating_row(const jov::RatedPlayerLine& line, bool mvp);
/// The stinger header: title, phase, the transition count.
std::string broadcast_stinger_header(const jov::BroadcastStingerDirector& stinger, Language lang);

// --- actions -------------------------------------------------------------------------------------------------

/// The commands the tab sends.
inline constexpr std::string_view kBroadcastAnalyticsCommand = "apply_broadcast_analytics";
inline constexpr std::string_view kMomentViewerCommand = "open_moment_viewer";
/// Their payloads, from the broadcast group.
std::string broadcast_analytics_payload(const jov::BroadcastAnalyticsWorkspaceSnapshot& broadcast);
std::string moment_viewer_payload(const jov::BroadcastAnalyticsWorkspaceSnapshot& broadcast);

/// A click on the pitch at (x, z) metres: the shot recorded for the chosen side's number 9 with the chosen outcome,
/// header height and minute (the next one 3 later, 90 at most), the HUD applied; status. Returns the shot.
jov::ShotEventRecord record_broadcast_shot(const BroadcastAnalyticsLab& lab, BroadcastAnalyticsTabState& tab,
                                           Vec2 point, lab::LabStatus& status, Language lang);
/// Reset button: the sample derby, the HUD applied; status.
void reset_broadcast_derby(const BroadcastAnalyticsLab& lab, lab::LabStatus& status, Language lang);
/// Clear button: no shots or players, the HUD applied; the status stays.
void clear_broadcast_analytics(const BroadcastAnalyticsLab& lab);
/// A variant button: the group's variant, and the stinger's while it is idle.
void pick_broadcast_stinger_variant(const BroadcastAnalyticsLab& lab, std::uint8_t variant);
/// Play button: the variant (the next one other than the group's with auto-cycle), cover then reveal with the
/// group's hold, the 3D view shown; status.
void play_broadcast_stinger(const BroadcastAnalyticsLab& lab, lab::LabStatus& status, Language lang);
/// Instant cut button: the group's variant, covered at once, the 3D view shown; no status.
void cut_broadcast_stinger(const BroadcastAnalyticsLab& lab);
/// Apply button: the HUD applied, the 3D view shown; status.
void apply_broadcast_hud(const BroadcastAnalyticsLab& lab, lab::LabStatus& status, Language lang);
/// Push button: the HUD applied, the workspace saved, the command queued whatever the save did; status (the save's
/// result). Returns the save's result.
bool push_broadcast_live(const BroadcastAnalyticsLab& lab, const lab::LabLiveLink& link, lab::LabStatus& status,
                         Language lang);
/// Moment viewer button: the workspace saved, the command queued, the route shown; status. Returns the route.
std::string open_broadcast_moment_viewer(const BroadcastAnalyticsLab& lab, const lab::LabLiveLink& link,
                                         lab::LabStatus& status, Language lang);

}  // namespace quor::editor
