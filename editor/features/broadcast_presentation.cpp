// The broadcast analytics carried into the viewport's heads-up lines: the lower-third banner, the scoreboard and
// the 3D shot map.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "editor/features/football_operations.h"
#include "editor/views/viewport_view.h"
#include "engine/core/text_util.h"
#include "jov/match/match_records.h"

namespace quor::editor {

// Turns the analytics engine's current figures into what the viewport shows. The apply step first
// refreshes the workspace snapshot from the engine, then builds the banner from that snapshot, so
// text and stored figures agree; the scoreboard takes its goals straight from the engine.
std::string broadcast_hud_banner(const jov::BroadcastAnalyticsWorkspaceSnapshot& b) {
    const char* format = "%s  |  xG %.2f - %.2f  |  MVP: %s (%.1f)";
    const auto fill = [&](char* out, std::size_t size) {
        return std::snprintf(out, size, format, b.lower_third_headline.c_str(), static_cast<double>(b.home_xg),
                             static_cast<double>(b.away_xg), b.mvp_name.c_str(), static_cast<double>(b.mvp_rating));
    };
    // A null buffer of size 0 writes nothing and returns the length needed, without the
    // terminator; hence the extra byte below.
    const int length = fill(nullptr, 0);
    if (length <= 0) return {};
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    fill(text.data(), text.size());
    return std::string(detail::utf8_truncate(std::string_view(text.data(), static_cast<std::size_t>(length)), 127));
}

void apply_broadcast_hud_to_viewport(FootballFeatures& features, ViewportView& viewport) {
    const jov::BroadcastAnalyticsEngine& engine = features.broadcast_analytics_engine;
    jov::BroadcastAnalyticsWorkspaceSnapshot& b = features.jov_workspace.broadcast_analytics;
    b.home_xg = engine.home.xg;
    b.away_xg = engine.away.xg;
    // With no MVP, the snapshot keeps its earlier name and rating, and the banner prints those.
    if (const std::optional<jov::RatedPlayerLine> mvp = engine.match_mvp()) {
        b.mvp_name = mvp->name;
        b.mvp_rating = static_cast<float>(mvp->rating);
    }
    features.broadcast_hud.show_lower_third = b.show_lower_third;
    // Must follow the copies above, since the banner reads only the snapshot.
    features.broadcast_hud.lower_third_text = broadcast_hud_banner(b);
    // Clamped while still an int: cast directly, 256 goals would wrap to 0 and -1 to 255.
    features.match_score.home = static_cast<std::uint8_t>(std::clamp(engine.home.goals, 0, int{jov::kJovMostGoals}));
    features.match_score.away = static_cast<std::uint8_t>(std::clamp(engine.away.goals, 0, int{jov::kJovMostGoals}));
    viewport.show_xg_shot_map = b.show_shot_map;
}

}  // namespace quor::editor
