// Each shared director by itself (editor/features/shared_directors.h), for a page that reads one or two of them: the
// page includes this and the headers of the directors it reads, not the header that holds all of them.
#pragma once

namespace quor {
class StadiumArchitectDirector;
}

namespace quor::jov {
class CareerCalendarDirector;
class CareerMatchSimDirector;
class ClubBuilderDirector;
class ClubManagementDirector;
class ClubMediaPressDirector;
class CompetitionDirector;
class LockstepNetcodeSimulator;
class OnlineTacticalPauseDirector;
class PlayerDevelopmentDirector;
class StoryCampaignDirector;
class TacticalPlanV3Director;
class TransferScoutDirector;
}  // namespace quor::jov

namespace quor::editor {

struct SharedDirectors;

jov::LockstepNetcodeSimulator& shared_lockstep_netcode_simulator(SharedDirectors& shared);
jov::OnlineTacticalPauseDirector& shared_online_tactical_pause_director(SharedDirectors& shared);
StadiumArchitectDirector& shared_stadium_architect_director(SharedDirectors& shared);
jov::TacticalPlanV3Director& shared_tactical_plan_v3_director(SharedDirectors& shared);
jov::ClubBuilderDirector& shared_club_builder_director(SharedDirectors& shared);
jov::ClubMediaPressDirector& shared_club_media_press_director(SharedDirectors& shared);
jov::CompetitionDirector& shared_competition_director(SharedDirectors& shared);
jov::CareerMatchSimDirector& shared_career_match_sim(SharedDirectors& shared);
jov::CareerCalendarDirector& shared_career_calendar(SharedDirectors& shared);
jov::PlayerDevelopmentDirector& shared_player_development(SharedDirectors& shared);
jov::StoryCampaignDirector& shared_story_campaign(SharedDirectors& shared);
jov::ClubManagementDirector& shared_club_management(SharedDirectors& shared);
jov::TransferScoutDirector& shared_transfer_scout(SharedDirectors& shared);

}  // namespace quor::editor
