// The page cases of the match control and facility labs (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/pad_trace_tab.h"
#include "editor/lab_tabs/player_motor_tab.h"
#include "editor/lab_tabs/skill_setpiece_tab.h"
#include "editor/labs/pad_trace_lab.h"
#include "editor/labs/player_motor_lab.h"
#include "editor/labs/skill_setpiece_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace_groups/match_control_facility_groups.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::find_control;
using lab::testing::page_lines;
using lab::testing::pick;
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

void player_motor_doubles_wait_and_clicks_reach_the_group(LabPageTest& t) {
    using Module = labs::PlayerMotorModule;
    Module& m = t.lab<Module>();
    auto& d = m.director;
    d.target_speed_mps = 0.1;
    d.turn_angle_deg = 33.3;
    d.opponent_distance_m = 0.7;
    d.rendezvous_distance_m = 2.1;
    d.target_p95_frame_ms = 8.1;
    // A page built (and its lines read) leaves the doubles as they are; a moved slider writes only its own.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], player_motor_summary(evaluate_player_motor(d)));
    EXPECT_EQ(lines[3], player_motor_duel_line(evaluate_player_motor(d)));
    EXPECT_EQ(lines[5], player_motor_probe_line(d, evaluate_player_motor(d)));
    set_slider(t.page<Module>(), "Turn Angle (°)", 90.0);
    EXPECT_EQ(d.turn_angle_deg, 90.0);
    EXPECT_EQ(d.target_speed_mps, 0.1);
    EXPECT_EQ(d.opponent_distance_m, 0.7);
    EXPECT_EQ(d.rendezvous_distance_m, 2.1);
    EXPECT_EQ(d.target_p95_frame_ms, 8.1);

    const auto& group = t.features->jov_workspace.player_motor_perf;
    press(t.page<Module>(), "close-control-pivot");
    EXPECT_EQ(group.preset_id, "close-control-pivot");
    EXPECT_EQ(m.tab.status.text.find("Applied PlayerMotor/Perf preset: close-control-pivot"), 11u);
    set_slider(t.page<Module>(), "Target P95 Frame (ms)", 18.0);
    EXPECT_EQ(d.target_p95_frame_ms, 18.0);
    EXPECT_FALSE(group.meets120_fps_budget);
    // The pocket combo shows the mode and copies the one picked.
    const lab::PageCombo* pocket = find_control<lab::PageCombo>(t.page<Module>(), "Dribble Pocket (4)");
    ASSERT_NE(pocket, nullptr);
    EXPECT_EQ(pocket->preview, d.dribble_mode);
    pick(t.page<Module>(), "Dribble Pocket (4)", 3);
    EXPECT_EQ(group.dribble_mode, "shield");
    press(t.page<Module>(), "Stage 3D Capsules, Carry Arc & 120 FPS Beacon");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    press(t.page<Module>(), "Open PlayerMotor Lab");
    ASSERT_EQ(t.recorded.routes.size(), 1u);
    EXPECT_EQ(t.recorded.routes[0].rfind("playermotor.html?preset=close-control-pivot&dribble=shield", 0), 0u)
        << t.recorded.routes[0];
}

void skill_setpiece_stats_held_and_buttons_reach_the_group(LabPageTest& t) {
    using Module = labs::SkillSetpieceModule;
    Module& m = t.lab<Module>();
    const auto& stats = m.director.config.stats;
    const auto& group = t.features->jov_workspace.player_skill_set_piece;
    press(t.page<Module>(), "stopper-cb");
    EXPECT_EQ(group.archetype_preset, "stopper-cb");
    EXPECT_EQ(group.role, "DF");
    EXPECT_EQ(m.tab.status.text.find("Applied player skill archetype: stopper-cb"), 11u);
    set_slider(t.page<Module>(), "Dribbling (40-99)", 40);
    EXPECT_EQ(stats.dribbling, 40);
    EXPECT_EQ(group.dribbling_stat, 40);
    // A value past the range (typed) is held to it too.
    set_slider(t.page<Module>(), "Finishing (40-99)", 150);
    EXPECT_EQ(stats.finishing, 99);
    EXPECT_EQ(group.finishing_stat, 99);
    // The routine combo shows the routine; a pick reaches the group with its first taker.
    const lab::PageCombo* routine = find_control<lab::PageCombo>(t.page<Module>(), "Set-Piece Routine (6)");
    ASSERT_NE(routine, nullptr);
    EXPECT_EQ(routine->preview, m.director.config.routine);
    pick(t.page<Module>(), "Set-Piece Routine (6)", 4);
    EXPECT_EQ(group.active_routine, "penalty");
    pick(t.page<Module>(), "Set-Piece Routine (6)", 3);
    // Under the summary: the mastery, abilities, intent, takers and rules lines of the two sections.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    ASSERT_EQ(lines.size(), 10u);
    const SkillSetPieceEvaluation e = evaluate_skill_setpiece(m.director);
    EXPECT_EQ(lines[4], skill_mastery_line(e.dribble));
    EXPECT_EQ(lines[7], skill_intent_line(e.intent));
    EXPECT_EQ(lines[8], skill_takers_line(e.takers, Language::English));
    EXPECT_EQ(lines[9], skill_rules_line());

    press(t.page<Module>(), "Stage 3D Skill Radar & Takers");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(contains(m.tab.status.text, "(13 objs)")) << m.tab.status.text;
    press(t.page<Module>(), "Open Squad & Set-Pieces");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#career-squad?setpiece=free-kick-long&role=DF"});
}

constexpr PageCase kMatchControlCases[] = {
    {"pad trace: the seats, the authority schema, the route and the stage", pad_trace_seats_schema_and_route},
    {"player motor: the doubles wait for their slider, a preset, the pocket, the stage and the route",
     player_motor_doubles_wait_and_clicks_reach_the_group},
    {"skill & set pieces: a preset, the stats held to 40..99, the routine, the stage and the route",
     skill_setpiece_stats_held_and_buttons_reach_the_group},
};

}  // namespace

std::span<const PageCase> match_control_page_cases() { return kMatchControlCases; }

}  // namespace quor::editor::testing
