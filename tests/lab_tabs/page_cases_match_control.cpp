// The page cases of the match control and facility labs (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/facility_mind_lab.h"
#include "jov/workspace_groups/match_control_facility_groups.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::page_lines;
using lab::testing::press;

/// The row of `item` among the items of the combo labelled `label` (a test failure when there is none).
std::size_t match_control_combo_row(const lab::LabPage& page, std::string_view label, std::string_view item) {
    if (const auto* combo = lab::testing::find_control<lab::PageCombo>(page, label))
        for (std::size_t i = 0; i < combo->items.size(); ++i)
            if (combo->items[i] == item) return i;
    ADD_FAILURE() << "no item " << item << " in " << label;
    return 0;
}

/// Picks `item` of the combo labelled `label` on a page built now.
template <class M>
void match_control_pick(LabPageTest& t, std::string_view label, std::string_view item) {
    const lab::LabPage p = t.page<M>();
    lab::testing::pick(p, label, match_control_combo_row(p, label, item));
}

void facility_mind_preset_focus_and_campus_stage(LabPageTest& t) {
    using Module = labs::FacilityMindModule;
    Module& m = t.lab<Module>();
    const auto& w = t.features->jov_workspace;
    press(t.page<Module>(), "evening-restaurant-rush");
    EXPECT_EQ(m.director.config.preset_id, "evening-restaurant-rush");
    EXPECT_EQ(w.facility_mind_focus.preset_id, "evening-restaurant-rush");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Facility Mind/Business preset: evening-restaurant-rush");
    // A picked focus direction reaches the director and the group at once.
    match_control_pick<Module>(t, "Focus Dir (4)", "up");
    EXPECT_EQ(m.director.config.focus_direction, "up");
    EXPECT_EQ(w.facility_mind_focus.focus_direction, "up");
    // The hour slider copies too: the group's hour and opening follow.
    lab::testing::set_slider(t.page<Module>(), "Facility Hour", 23.0);
    EXPECT_EQ(w.facility_mind_focus.preview_hour, 23.0f);
    EXPECT_FALSE(w.facility_mind_focus.facility_open);
    // The stage loads the campus (no football venue yet) as one undo step.
    press(t.page<Module>(), "Stage 3D Facility Clock, 4 Businesses & Focus Grid");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_EQ(t.template_loads, 1);
    EXPECT_EQ(t.undo_steps, 1);
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    EXPECT_EQ(lines.front(), "JOV 2027 Facility Schedule, Mind Evidence, Club Businesses & 2D Spatial Focus (Sub-Tab 46)");
    EXPECT_TRUE(contains(lines[2], "✓ [09:05:03] Staged 3D facility clock beacon")) << lines[2];
    // Sync sends the group; open shows its route.
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    ASSERT_EQ(t.recorded.commands.size(), 1u);
    EXPECT_EQ(t.recorded.commands[0].first, "apply_facility_mind_focus");
    press(t.page<Module>(), "Open 3D Facility Tour");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{w.facility_mind_focus.build_facility_mind_route()});
}

constexpr PageCase kMatchControlCases[] = {
    {"facility mind: preset, focus pick, hour, campus stage, sync and open", facility_mind_preset_focus_and_campus_stage},
};

}  // namespace

std::span<const PageCase> match_control_page_cases() { return kMatchControlCases; }

}  // namespace quor::editor::testing
