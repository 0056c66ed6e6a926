// The football rule-model directors no lab holds alone: the shared career, club and match state that several labs
// read and write, each default constructed. The labs' own directors live in their modules (editor/labs/).
#pragma once

#include "engine/world/stadium_architect.h"
#include "jov/rules/career/career_calendar.h"
#include "jov/rules/career/career_match_sim.h"
#include "jov/rules/career/competition.h"
#include "jov/rules/career/player_development.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/rules/club/club_builder.h"
#include "jov/rules/club/club_media.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/rules/club/transfer_scouting.h"
#include "jov/rules/match_ai/lockstep_netcode.h"
#include "jov/rules/match_ai/online_tactical_pause.h"
#include "jov/rules/tactics/tactical_plan_director.h"

namespace quor::editor {

/// The shared directors of the studio, by name: the state no registry row names, read and written by several labs.
struct SharedDirectors {
    quor::jov::LockstepNetcodeSimulator lockstep_netcode_simulator;
    quor::jov::OnlineTacticalPauseDirector online_tactical_pause_director;
    quor::StadiumArchitectDirector stadium_architect_director;
    quor::jov::TacticalPlanV3Director tactical_plan_v3_director;
    quor::jov::ClubBuilderDirector club_builder_director;
    quor::jov::ClubMediaPressDirector club_media_press_director;
    /// The studio competition (league, knockout cup or nations cup) the tournaments lab rebuilds and plays.
    quor::jov::CompetitionDirector competition_director;

    // The career division season, calendar, squad development and story, the club's hired staff (the one staff the
    // club economy lab hires into, the career labs read bonuses from and the stadium architect's maintenance asks
    // for its groundskeepers) and the transfer market's budget, squad and shortlist, shared by the career labs.
    quor::jov::CareerMatchSimDirector career_match_sim;
    quor::jov::CareerCalendarDirector career_calendar;
    quor::jov::PlayerDevelopmentDirector player_development;
    quor::jov::StoryCampaignDirector story_campaign;
    quor::jov::ClubManagementDirector club_management;
    quor::jov::TransferScoutDirector transfer_scout;
};

}  // namespace quor::editor
