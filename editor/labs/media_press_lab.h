// The media, press and sponsors lab as a module: its place in the bar, the post being written, the inbox filter and
// the press question shown, and its page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/club/media_press_fields.h"
#include "jov/rules/club/media_press_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The caption a new post starts with.
inline constexpr std::string_view kMediaFirstCaption = "Derbi galibiyetiyle taraftarımızı coşturduk! #JOV2027";

/// The lab's own values for the life of the process (never saved).
struct MediaPressTabState {
    std::int32_t selected_post_type = 0;  ///< 0..3
    std::string post_caption{kMediaFirstCaption};
    bool post_viral = false;
    std::int32_t notification_filter = -1;  ///< -1 for all, else a category 0..6
    std::int32_t press_question_index = 1;  ///< above 0: the second question, else the first
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MediaPressModule {
    static constexpr LabPlace place{23, "Media, Press & Sponsors", "Medya, Basın & Sponsor"};
    static constexpr auto group = lab::shared_record_group(
        jov::kMediaPressGroup, &jov::JovProjectWorkspace::media_press,
        &jov::take_media_press_record, &jov::capture_media_press_record,
        [](auto& shared) -> auto& { return shared.club_media_press_director; });
    MediaPressTabState tab;
    /// Builds the page (editor/lab_tabs/media_press_tab.cpp): it reports on the studio's shared status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
