/*
 * Gives the calendar and replay tests their access to the fixture's features. Each lab() or view()
 * call builds a new bundle over the same objects, so what an action changes through one bundle is
 * seen through calendar(), recorder() and group(), which return references to them.
 */
#include "tests/lab_tabs/calendar_replay_tab_fixture.h"

namespace quor::editor::testing {

CalendarReplayLab CalendarReplayTab::lab() {
    FootballFeatures& f = *features;
    // The initialisers are matched by position, so they must follow the member order of
    // CalendarReplayLab.
    return CalendarReplayLab{f.shared->career_calendar,     f.replay, f.jov_workspace.calendar_replay,
                             f.jov_workspace.replay_moment, f.shared->player_development,
                             f.jov_workspace.player_development,
                             f.shared->stadium_architect_director, f.shared->career_match_sim};
}

ReplayView CalendarReplayTab::view() { return ReplayView{document.scene, viewport.camera}; }

jov::CareerCalendarDirector& CalendarReplayTab::calendar() { return features->shared->career_calendar; }

jov::ReplayRecorder& CalendarReplayTab::recorder() { return features->replay; }

jov::CalendarReplayRecord& CalendarReplayTab::group() { return features->jov_workspace.calendar_replay; }

}  // namespace quor::editor::testing
