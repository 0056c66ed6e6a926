#include "jov/workspace_groups/cup_replay_bridge_choreo_route.h"

#include <string>

#include "jov/rules/match_flow/cup_replay_bridge_choreo_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_cup_replay_bridge_choreo_route(const CupReplayBridgeChoreoConfig& group) {
    const CupReplayBridgeChoreoConfig& g = group;
    const std::string teams = std::to_string(is_cup_team_count(g.cup_team_count) ? g.cup_team_count : 16);
    if (g.preset_id == "cup-32-pad-limit-online-lockstep-blocked")
        return "index.html#game?from=studio&crbc=1&set-piece-stinger=" +
               route_word_as_is(g.stinger_mode, kRestartStingerModes, "auto") +
               "&slide=v" + (g.sliding_tackle_version == 1 ? "1" : "2");
    if (g.preset_id == "cup-groups-fl-authority-stinger-off-choreo-disabled")
        return "choreoedit.html?from=studio&crbc=1&ball=" +
               route_word_as_is(g.choreo_ball_mode, kChoreoRunnerBallModes, "hand_r") +
               "&ease=" + route_word_as_is(g.choreo_ease, kChoreoRunnerEases, "smooth");
    if (g.preset_id == "cup-league-14w-qa-halftime-override-choreo-explicit")
        return "index.html#league?from=studio&crbc=1&teams=" + teams + "&halftime=" +
               (g.halftime_card_enabled ? "1" : "0");
    return "index.html#cup?from=studio&crbc=1&teams=" + teams + "&humans=" +
           route_number(g.human_player_count, 1, 4) +
           "&mode=" + route_word_as_is(g.competition_format, kCupCompetitionFormats, "bracket");
}

}  // namespace quor::jov
