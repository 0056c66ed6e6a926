#include "jov/workspace_groups/calendar_replay_route.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/career/calendar_replay_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {

std::string build_calendar_replay_route(const CalendarReplayRecord& group) {
    if (group.target_screen != "moment") return "index.html#career-calendar";
    const std::string_view angle =
        detail::is_listed(kCalendarReplayAngles, group.replay_angle) ? std::string_view(group.replay_angle) : "broadcast";
    // A speed that is not a number would print as "nan": it takes the lower bound like a too-slow one.
    const float speed = std::isnan(group.replay_speed) ? 0.1f : std::clamp(group.replay_speed, 0.1f, 2.0f);
    return "moment.html?angle=" + detail::percent_encode(angle) +
           "&speed=" + detail::format_fixed2(static_cast<double>(speed));
}

}  // namespace quor::jov
