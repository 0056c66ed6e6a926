/*
 * Gives the media and press tests a club without a community manager and a lab over the fixture's
 * own objects.
 */
#include "tests/lab_tabs/media_press_tab_fixture.h"

namespace quor::editor::testing {

MediaPressTab::MediaPressTab() {
    // Repeats until the call reports nobody left to remove, however many the club starts with.
    while (club.fire_last_in_role("community-manager")) {
    }
}

MediaPressTab::~MediaPressTab() = default;

MediaPressLab MediaPressTab::lab() { return MediaPressLab{media, club, record, story_group, story, broadcast, banner}; }

}  // namespace quor::editor::testing
