// The media, press and sponsors tab's fixture: its lab over directors and records of its own, a club without a
// community manager and the tab's own choices (built in media_press_tab_fixture.cpp).
#pragma once

#include <string>

#include "editor/lab_tabs/media_press_tab.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/rules/club/club_media.h"
#include "jov/rules/club/media_press_record.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/football_life_record.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor::testing {

class MediaPressTab : public LabPageTest {
protected:
    MediaPressTab();
    ~MediaPressTab() override;
    MediaPressLab lab();

    jov::ClubMediaPressDirector media;
    jov::ClubManagementDirector club;
    jov::MediaPressRecord record;
    jov::ZuzadereViviWorkspaceSnapshot story_group;
    jov::StoryCampaignDirector story;
    jov::BroadcastAnalyticsWorkspaceSnapshot broadcast;
    std::string banner = "before";
    MediaPressTabState tab;
};

}  // namespace quor::editor::testing
