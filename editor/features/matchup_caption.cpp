/*
 * Reads the club codes and match-up line out of the football features as one caption, and writes
 * such a caption back.
 */
#include "editor/features/matchup_caption.h"

#include "editor/features/football_features.h"

namespace quor::editor {

SceneCaption matchup_caption(const FootballFeatures& features) {
    const BroadcastHudState& hud = features.broadcast_hud;
    return SceneCaption{hud.home_code, hud.away_code, features.matchup_lower_third};
}

void show_matchup_caption(FootballFeatures& features, const SceneCaption& caption, std::uint8_t scene_template) {
    BroadcastHudState& hud = features.broadcast_hud;
    // Taken before the remembered line is overwritten below, because comparing the two is what
    // tells a match-up line from text the user typed.
    const bool matchup_line_shown =
        !features.matchup_lower_third.empty() && hud.lower_third_text == features.matchup_lower_third;
    if (!caption.line.empty())
        hud.lower_third_text = caption.line;
    else if (matchup_line_shown)
        hud.lower_third_text = std::string(venue_lower_third(scene_template));
    features.matchup_lower_third = caption.line;
    hud.home_code = caption.home_code;
    hud.away_code = caption.away_code;
}

}  // namespace quor::editor
