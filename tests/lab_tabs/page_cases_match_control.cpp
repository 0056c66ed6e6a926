// The page cases of the match control and facility labs (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/pad_trace_tab.h"
#include "editor/labs/pad_trace_lab.h"
#include "jov/workspace_groups/match_control_facility_groups.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::find_control;
using lab::testing::page_lines;
using lab::testing::press;
using lab::testing::set_check;
using lab::testing::set_slider;

void pad_trace_seats_schema_and_route(LabPageTest& t) {
    using Module = labs::PadTraceRealismModule;
    Module& m = t.lab<Module>();
    auto& config = m.director.config;
    const auto& group = t.features->jov_workspace.pad_trace_realism;
    // Values below a slider's range are shown but left alone until the slider moves.
    config.pass_completion = 0.1;
    config.goals_per_match = 2.7;
    const lab::PageSlider* pass = find_control<lab::PageSlider>(t.page<Module>(), "Pass Completion");
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->value, static_cast<double>(0.1f));
    EXPECT_EQ(config.pass_completion, 0.1);
    EXPECT_EQ(config.goals_per_match, 2.7);
    // The header, the summary and both sections' fixed lines; nothing reported yet.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], pad_trace_summary(m.director));
    EXPECT_EQ(lines[3], pad_trace_limits_line());
    EXPECT_EQ(lines[5], pad_trace_metrics_line());

    ASSERT_TRUE(config.second_seat_human);
    set_check(t.page<Module>(), "Second Seat Human", false);
    EXPECT_FALSE(config.second_seat_human);
    EXPECT_EQ(group.keyboard_mode, "solo");
    set_slider(t.page<Module>(), "Authority Schema (v1/v2)", 1);
    EXPECT_EQ(config.replay_schema_version, 1);
    EXPECT_EQ(group.replay_player_model, "fullbody");
    t.language = Language::Turkish;
    set_check(t.page<Module>(), "P2 Pad", true);  // the same label in Turkish
    EXPECT_TRUE(config.seat1_has_pad);
    press(t.page<Module>(), "Maç / Gerçekçilik Rotasını Aç");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#game?from=studio&kb=solo&traceV=2&model=fullbody"});
    press(t.page<Module>(), "3B Kol Rıhtımı, Nişan İzi & Gerçekçilik Podyumu Kur");
    EXPECT_EQ(t.template_loads, 1);
    EXPECT_TRUE(contains(m.tab.status.text, "otorite kapısı kuruldu (")) << m.tab.status.text;
}

constexpr PageCase kMatchControlCases[] = {
    {"pad trace: the seats, the authority schema, the route and the stage", pad_trace_seats_schema_and_route},
};

}  // namespace

std::span<const PageCase> match_control_page_cases() { return kMatchControlCases; }

}  // namespace quor::editor::testing
