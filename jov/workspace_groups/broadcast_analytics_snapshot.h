// The broadcast analytics lab's workspace record: the stinger between replays, the overlays and the match's xG and
// man of the match, with the words its text fields take (stated once, for the validators and the group's rows) and
// its route builder.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// The wipe shapes of the stinger between replays.
inline constexpr std::string_view kBroadcastStingerVariants[] = {"slash", "split", "shutter", "diamond"};
/// The pitch the shot map is drawn on: a stadium's or a five-a-side court's.
inline constexpr std::string_view kBroadcastVenueModes[] = {"stadium", "halisaha"};

/// Broadcast analytics lab: the stinger between replays, the overlays and the match's xG and man of the match.
struct BroadcastAnalyticsWorkspaceSnapshot {
    std::string stinger_variant = "slash";
    bool stinger_auto_cycle = true;
    int stinger_hold_ms = 120;
    bool show_shot_map = true;
    bool show_ratings_hud = true;
    bool show_lower_third = true;
    std::string lower_third_headline = "JOV 2027 LIVE \xe2\x80\x94 MATCH ANALYTICS & xG";
    std::string venue_mode = "stadium";
    float home_xg = 1.42f;
    float away_xg = 0.78f;
    std::string mvp_name = "Kaynar";
    float mvp_rating = 8.0f;

    /// "slash", "split", "shutter" or "diamond".
    static bool is_valid_stinger_variant(std::string_view variant);
    /// "stadium" or "halisaha".
    static bool is_valid_venue_mode(std::string_view mode);
    /// "moment.html?stinger=<variant>&ratings=<1|0>", an invalid variant giving "slash".
    std::string build_moment_viewer_route() const;

    bool operator==(const BroadcastAnalyticsWorkspaceSnapshot&) const = default;
};

}  // namespace quor::jov
