/*
 * Hands out one director at a time from the SharedDirectors object the caller passes in. Each
 * function returns a reference to a member, so nothing is created or copied, and a change made
 * through one reference is seen through every other reference to that member. The references stay
 * valid only as long as that object lives.
 */
#include "editor/features/shared_directors.h"

#include "editor/features/shared_director_access.h"

namespace quor::editor {

// The full struct definition is needed here to name its members; callers get by with forward
// declarations, as they pass and receive references only.
jov::LockstepNetcodeSimulator& shared_lockstep_netcode_simulator(SharedDirectors& shared) {
    return shared.lockstep_netcode_simulator;
}
jov::OnlineTacticalPauseDirector& shared_online_tactical_pause_director(SharedDirectors& shared) {
    return shared.online_tactical_pause_director;
}
StadiumArchitectDirector& shared_stadium_architect_director(SharedDirectors& shared) {
    return shared.stadium_architect_director;
}
jov::TacticalPlanV3Director& shared_tactical_plan_v3_director(SharedDirectors& shared) {
    return shared.tactical_plan_v3_director;
}
jov::ClubBuilderDirector& shared_club_builder_director(SharedDirectors& shared) { return shared.club_builder_director; }
jov::ClubMediaPressDirector& shared_club_media_press_director(SharedDirectors& shared) {
    return shared.club_media_press_director;
}
jov::CompetitionDirector& shared_competition_director(SharedDirectors& shared) { return shared.competition_director; }
jov::CareerMatchSimDirector& shared_career_match_sim(SharedDirectors& shared) { return shared.career_match_sim; }
jov::CareerCalendarDirector& shared_career_calendar(SharedDirectors& shared) { return shared.career_calendar; }
jov::PlayerDevelopmentDirector& shared_player_development(SharedDirectors& shared) { return shared.player_development; }
jov::StoryCampaignDirector& shared_story_campaign(SharedDirectors& shared) { return shared.story_campaign; }
jov::ClubManagementDirector& shared_club_management(SharedDirectors& shared) { return shared.club_management; }
jov::TransferScoutDirector& shared_transfer_scout(SharedDirectors& shared) { return shared.transfer_scout; }

}  // namespace quor::editor
