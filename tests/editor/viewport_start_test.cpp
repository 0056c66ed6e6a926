// When the viewport's renderer sets up and first draws while the studio starts: at once without a shader warm-up,
// in the first frame too; beside a running one the set-up waits for its first renderer and the drawing for all of it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "editor/rules/viewport_start.h"

namespace quor::editor {
namespace {

struct StartRow {
    bool set_up_pending, warm_up_running, warm_up_set_up_cached, first_frame_done;
    bool set_up, draw;
};

// Every state the start can be in.
constexpr StartRow kStartRows[] = {
    // No warm-up running: set up whenever pending (the first frame too), draw.
    {true, false, false, false, true, true},
    {true, false, false, true, true, true},
    {true, false, true, false, true, true},
    {true, false, true, true, true, true},
    {false, false, false, false, false, true},
    {false, false, false, true, false, true},
    {false, false, true, false, false, true},
    {false, false, true, true, false, true},
    // A warm-up running: no drawing; the set-up once a frame showed the studio and the warm-up's first renderer
    // cached the views' compiles.
    {true, true, false, false, false, false},
    {true, true, false, true, false, false},
    {true, true, true, false, false, false},
    {true, true, true, true, true, false},
    {false, true, false, false, false, false},
    {false, true, false, true, false, false},
    {false, true, true, false, false, false},
    {false, true, true, true, false, false},
};

TEST(ViewportStart, TheRendererSetsUpAndDrawsAtOnceWithoutAWarmUpAndAfterItsCompilesBesideOne) {
    for (const StartRow& row : kStartRows) {
        ViewportStartState state;
        state.set_up_pending = row.set_up_pending;
        state.warm_up_running = row.warm_up_running;
        state.warm_up_set_up_cached = row.warm_up_set_up_cached;
        state.first_frame_done = row.first_frame_done;
        const ViewportStartStep step = viewport_start_step(state);
        std::ostringstream row_text;  // a bool streams as 1 or 0
        row_text << "pending " << row.set_up_pending << ", running " << row.warm_up_running << ", cached "
                 << row.warm_up_set_up_cached << ", first frame done " << row.first_frame_done;
        const std::string what = row_text.str();
        EXPECT_EQ(step.set_up, row.set_up) << what;
        EXPECT_EQ(step.draw, row.draw) << what;
        // A set-up never runs when none is pending.
        if (!row.set_up_pending) { EXPECT_FALSE(step.set_up) << what; }
    }
}

// The first size follows the layout: a wider window gives a wider viewport, photo mode the whole host, and the
// pixel scale multiplies both sides.
TEST(ViewportStart, TheFirstImagesSizeIsTheViewportWindowBelowItsTitleBar) {
    const UiRect window{0, 0, 1480, 920};
    const float frame_height = 21.0f;
    const ViewportTargetSize panels = first_viewport_target_size(window, frame_height, 1.0f, false);
    const UiRect area = build_default_dock_layout(dock_host_rect(window, frame_height))[std::size_t(DockArea::Viewport)];
    EXPECT_EQ(panels.width, std::uint32_t(area.width));
    EXPECT_EQ(panels.height, std::uint32_t(area.height - frame_height));
    const ViewportTargetSize photo = first_viewport_target_size(window, frame_height, 1.0f, true);
    const UiRect host = dock_host_rect(window, frame_height);
    EXPECT_EQ(photo.width, std::uint32_t(host.width));
    EXPECT_EQ(photo.height, std::uint32_t(host.height - frame_height));
    const ViewportTargetSize doubled = first_viewport_target_size(window, frame_height, 2.0f, false);
    EXPECT_EQ(doubled.width, std::uint32_t(area.width * 2.0f));
    EXPECT_EQ(doubled.height, std::uint32_t((area.height - frame_height) * 2.0f));
    const ViewportTargetSize tiny = first_viewport_target_size(UiRect{0, 0, 80, 60}, frame_height, 1.0f, false);
    EXPECT_GE(tiny.width, 64u);
    EXPECT_GE(tiny.height, 64u);
}

}  // namespace
}  // namespace quor::editor
