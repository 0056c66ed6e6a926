// The page cases of the match control and facility labs (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <string>
#include <vector>

#include "editor/lab_tabs/ai_v3_audit_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/ai_v3_audit_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace_groups/match_control_facility_groups.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::page_lines;
using lab::testing::press;
using lab::testing::set_slider;

bool match_control_contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void ai_v3_audit_preset_sliders_and_stage(LabPageTest& t) {
    using Module = labs::AiV3DecisionAuditModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.ai_v3_decision_audit;
    // Built with no input, the double inputs stay bit for bit what they were (no write-back through a float).
    m.director.config.career_load = 0.1;
    m.director.config.anchor_radius = 0.14;
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    EXPECT_EQ(m.director.config.career_load, 0.1);
    EXPECT_EQ(m.director.config.anchor_radius, 0.14);
    ASSERT_EQ(lines.size(), 6u);  // header, summary, two headings with their lines
    EXPECT_EQ(lines[1], ai_v3_audit_summary(m.director));
    EXPECT_EQ(lines[3], ai_v3_audit_left_line(m.director));
    EXPECT_EQ(lines[5], ai_v3_audit_right_line(m.director));
    press(t.page<Module>(), "drill-throughball-debug");
    EXPECT_EQ(m.director.config.preset_id, "drill-throughball-debug");
    EXPECT_EQ(group.form_value, 3);
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Sub-Tab 53 preset: drill-throughball-debug");
    // The anchor radius at its right end: the input and the group hold 0.35; the form at its left end.
    set_slider(t.page<Module>(), "Anchor Radius (0.02..0.35)", 0.35);
    EXPECT_DOUBLE_EQ(m.director.config.anchor_radius, static_cast<double>(0.35f));
    EXPECT_EQ(group.anchor_radius, 0.35f);
    set_slider(t.page<Module>(), "Form (1..8 -> Sharpness)", 1);
    EXPECT_EQ(m.director.config.form_value, 1);
    EXPECT_EQ(group.form_value, 1);
    press(t.page<Module>(), "Stage 3D AI V3 Decision, Cone & Lanes");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "(12 objs)")) << m.tab.status.text;
}

constexpr PageCase kMatchControlCases[] = {
    {"AI V3 audit: no write-back unmoved, a preset, two sliders at their ends and the stage",
     ai_v3_audit_preset_sliders_and_stage},
};

}  // namespace

std::span<const PageCase> match_control_page_cases() { return kMatchControlCases; }

}  // namespace quor::editor::testing
