#include "jov/workspace_groups/cup_replay_bridge_choreo_route.h"

#include <string>

#include "jov/rules/match_flow/cup_replay_bridge_choreo_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_cup_replay_bridge_choreo_route(const CupReplayBridgeChoreoConfig& group) {
    const CupReplayBridgeChoreoConfig& g = group;
    // The counts and the slide version as the group writes them (and the director plays them): through the
    // config's own normalisers, so the page opened is the cup the document holds.
    const std::string teams = std::to_string(normalize_cup_team_count(g.cup_team_count));
    if (g.preset_id == "cup-32-pad-limit-online-lockstep-blocked")
        return "index.html#game?from=studio&crbc=1&set-piece-stinger=" +
               route_word_as_is(g.stinger_mode, kRestartStingerModes, "auto") +
               "&slide=v" + std::to_string(normalize_sliding_tackle_version(g.sliding_tackle_version));
    if (g.preset_id == "cup-groups-fl-authority-stinger-off-choreo-disabled")
        return "choreoedit.html?from=studio&crbc=1&ball=" +
               route_word_as_is(g.choreo_ball_mode, kChoreoRunnerBallModes, "hand_r") +
               "&ease=" + route_word_as_is(g.choreo_ease, kChoreoRunnerEases, "smooth");
    if (g.preset_id == "cup-league-14w-qa-halftime-override-choreo-explicit")
        return "index.html#league?from=studio&crbc=1&teams=" + teams + "&halftime=" +
               (g.halftime_card_enabled ? "1" : "0");
    return "index.html#cup?from=studio&crbc=1&teams=" + teams + "&humans=" +
           std::to_string(normalize_cup_human_count(g.human_player_count)) +
           "&mode=" + route_word_as_is(g.competition_format, kCupCompetitionFormats, "bracket");
}

}  // namespace quor::jov
