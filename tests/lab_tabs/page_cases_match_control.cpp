// The page cases of the match control and facility labs (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <string>
#include <vector>

#include "editor/lab_tabs/ai_v3_audit_tab.h"
#include "editor/lab_tabs/audio_palette_tab.h"
#include "editor/lab_tabs/camera_emblem_tab.h"
#include "editor/lab_tabs/career_ops_tab.h"
#include "editor/lab_tabs/coach_coverage_tab.h"
#include "editor/lab_tabs/facility_decor_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/ai_v3_audit_lab.h"
#include "editor/labs/audio_palette_lab.h"
#include "editor/labs/camera_emblem_lab.h"
#include "editor/labs/career_ops_lab.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/facility_decor_lab.h"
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

void coach_coverage_controls_flight_switch_and_route(LabPageTest& t) {
    using Module = labs::CoachCoverageModule;
    Module& m = t.lab<Module>();
    const jov::CoachCoverageConfig& config = m.director.config;
    const auto& group = t.features->jov_workspace.coach_coverage;
    press(t.page<Module>(), "gegenpress");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied coach & coverage preset: gegenpress");
    // The summary is drawn in the verdict's colour.
    const lab::LabPage built = t.page<Module>();
    ASSERT_EQ(built.summary.size(), 1u);
    EXPECT_EQ(built.summary[0].colour, coach_coverage_colour(m.director.evaluate_current_coverage()));
    const bool narrow = config.narrowAttackingWidth;
    set_check(t.page<Module>(), "Narrow Attacking Width (Requires FB Overlap)", !narrow);
    EXPECT_NE(config.narrowAttackingWidth, narrow);
    EXPECT_EQ(group.narrow_attacking_width, config.narrowAttackingWidth);
    EXPECT_EQ(group.coverage_violations, m.director.evaluate_current_coverage().violationCount);
    ASSERT_EQ(config.ballFlightModel, "realistic");
    press(t.page<Module>(), "BallFlight: realistic (1) -> engine (0)");
    EXPECT_EQ(group.ball_flight_model, "engine");
    press(t.page<Module>(), "BallFlight: engine (0) -> realistic (1)");
    EXPECT_EQ(group.ball_flight_model, "realistic");
    // A style picked in its combo is copied at once.
    pick(t.page<Module>(), "Build-Up Play", 3);
    EXPECT_EQ(config.buildUpPlay, "long-ball");
    EXPECT_EQ(group.build_up_play, "long-ball");
    // The depth slider runs over 1..100 and holds a typed value to it.
    const lab::LabPage depth_page = t.page<Module>();
    const lab::PageSlider* depth = find_control<lab::PageSlider>(depth_page, "Defensive Depth (1-100)");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->lo, 1.0);
    EXPECT_EQ(depth->hi, 100.0);
    EXPECT_FALSE(depth->typed_free);
    depth->change(100);
    EXPECT_EQ(config.defensiveDepth, 100);
    EXPECT_EQ(group.defensive_depth, 100);
    press(t.page<Module>(), "Stage 3D Coverage Zones");
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "(6 pads)")) << m.tab.status.text;
    press(t.page<Module>(), "Open Tactics & Match");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#career-squad?tactics=v3&physics=realistic&depth=100"});
}

void camera_emblem_preset_combos_and_sliders(LabPageTest& t) {
    using Module = labs::CameraEmblemModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.camera_emblem_life;
    press(t.page<Module>(), "life-rpg-cap");
    EXPECT_EQ(m.director.config.preset_id, "life-rpg-cap");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied camera/emblem/RPG preset: life-rpg-cap");
    // The summary, the target line, the development and receipt lines, each under its section.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], camera_emblem_summary(m.director));
    EXPECT_EQ(lines[4], camera_emblem_target_line(m.director));
    EXPECT_EQ(lines[6], camera_emblem_development_line(m.director));
    EXPECT_EQ(lines[7], camera_emblem_receipts_line(m.director));
    // A mode picked in its combo reaches the director and the group at once.
    const std::string mode = jov::all_canonical_camera_modes()[2].id;
    ASSERT_NE(m.director.config.camera_mode_id, mode);
    pick(t.page<Module>(), "Camera Mode (13)", 2);
    EXPECT_EQ(m.director.config.camera_mode_id, mode);
    EXPECT_EQ(group.camera_mode_id, mode);
    pick(t.page<Module>(), "Badge Symbol (40)", 1);
    EXPECT_EQ(m.director.config.emblem.symbol, jov::all_team_logo_symbols()[1]);
    EXPECT_EQ(group.emblem_symbol, jov::all_team_logo_symbols()[1]);
    // The field scale slider copies at once.
    set_slider(t.page<Module>(), "Field Scale (Street)", 0.5);
    EXPECT_EQ(group.field_scale, 0.5f);
}

void career_ops_preset_focus_sliders_and_hub(LabPageTest& t) {
    using Module = labs::CareerOpsModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.career_ops_staff_ticket;
    for (const Language lang : {Language::English, Language::Turkish}) {
        t.language = lang;
        const lab::LabPage first = t.page<Module>();
        ASSERT_TRUE(first.status.has_value());
        EXPECT_TRUE(first.status->text.empty());  // no line before the first action
        EXPECT_FALSE(lab::page_status_line(*first.status).has_value());
    }
    t.language = Language::English;
    press(t.page<Module>(), "staff-specialist-attack");
    EXPECT_EQ(m.director.config.preset_id, "staff-specialist-attack");
    EXPECT_EQ(group.preset_id, "staff-specialist-attack");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Career Ops preset: staff-specialist-attack");
    // A focus picked in its combo is copied with the change, before any button.
    pick(t.page<Module>(), "FL Training Focus (5)", 4);
    EXPECT_EQ(m.director.config.training_focus, "stamina");
    EXPECT_EQ(group.training_focus, "stamina");
    pick(t.page<Module>(), "Dev Focus (4)", 3);
    EXPECT_EQ(group.dev_focus, "goalkeeper");
    // The ticket slider runs over the settings' range and copies at once.
    const lab::LabPage built = t.page<Module>();
    const lab::PageSlider* ticket = find_control<lab::PageSlider>(built, "Ticket Price (€)");
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->lo, double(m.director.config.min_ticket_price));
    EXPECT_EQ(ticket->hi, double(m.director.config.max_ticket_price));
    ticket->change(14);
    EXPECT_EQ(group.ticket_price, 14);
    set_slider(t.page<Module>(), "Negotiation Round (1..4)", 3);
    EXPECT_EQ(group.negotiation_round, 3);
    press(t.page<Module>(), "Open Career Hub");
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "flFocus=stamina")) << m.tab.status.text;
}

void facility_decor_combos_sliders_and_campus_stage(LabPageTest& t) {
    using Module = labs::FacilityDecorModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.facility_decor_lineup;
    pick(t.page<Module>(), "Euro Locale (4)", 3);
    EXPECT_EQ(m.director.config.language, "zh");
    EXPECT_EQ(group.money_locale, "zh");
    // An unknown stored accessory shows the catalogue's first; a pick stores the id and copies.
    m.director.config.accessory_id = "no-such-item";
    const lab::LabPage built = t.page<Module>();
    const lab::PageCombo* accessory = find_control<lab::PageCombo>(built, "Desk Accessory (13)");
    ASSERT_NE(accessory, nullptr);
    EXPECT_EQ(accessory->preview, jov::all_facility_desk_accessories().front().id);
    EXPECT_EQ(accessory->selected, std::optional<std::size_t>(0));
    accessory->pick(2);
    EXPECT_EQ(m.director.config.accessory_id, jov::all_facility_desk_accessories()[2].id);
    EXPECT_EQ(group.accessory_id, jov::all_facility_desk_accessories()[2].id);
    set_slider(t.page<Module>(), "Player Morale", 12);
    EXPECT_EQ(group.morale_value, 12);
    EXPECT_EQ(group.morale_arrow, m.director.evaluate_morale_arrow().arrow);
    // The stage builds on the club campus.
    press(t.page<Module>(), "Stage 3D 4-Floor Slabs, Desk Item & Morale Pillar");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "Staged 3D 4-floor slabs, desk accessory")) << m.tab.status.text;
}

void audio_palette_synthesises_once_and_controls_copy(LabPageTest& t) {
    using Module = labs::AudioPaletteModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.audio_control_palette;
    for (const Language lang : {Language::English, Language::Turkish}) {
        t.language = lang;
        t.page<Module>();
    }
    t.language = Language::English;
    ASSERT_TRUE(m.tab.w12.has_value());  // filled by the first page
    m.tab.w12->cue_id = "cached";
    const lab::LabPage built = t.page<Module>();
    EXPECT_EQ(m.tab.w12->cue_id, "cached");  // not per page
    // The envelope is drawn as a canvas as wide as its region.
    const lab::PageCanvas* envelope = find_control<lab::PageCanvas>(built, "##W12WaveEnv");
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->width, 0.0f);
    EXPECT_EQ(envelope->height, 48.0f);
    // The synth button is the first action, before the column frame's stage, sync and open.
    ASSERT_EQ(built.actions.size(), 4u);
    EXPECT_EQ(built.actions[0].label, "Synth W12 + Whistle PCM (44.1kHz)");
    EXPECT_EQ(built.actions[1].label, "Stage 3D Audio & Theme Rig");
    press(t.page<Module>(), "Synth W12 + Whistle PCM (44.1kHz)");
    EXPECT_EQ(m.tab.w12->cue_id, "net_ripple");
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "Synthesized: W12=")) << m.tab.status.text;
    set_check(t.page<Module>(), "Away Human", true);
    EXPECT_TRUE(group.away_human);
    pick(t.page<Module>(), "W12 Audio Event (6)", 1);
    EXPECT_EQ(m.tab.w12->cue_id, "header");  // its cache afresh
    EXPECT_EQ(group.w12_cue, "header");
    press(t.page<Module>(), "penalty-drama");
    EXPECT_EQ(group.preset_id, "penalty-drama");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied audio & palette preset: penalty-drama");
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    EXPECT_EQ(t.recorded.only_command().first, "apply_audio_control_palette");
}

constexpr PageCase kMatchControlCases[] = {
    {"AI V3 audit: no write-back unmoved, a preset, two sliders at their ends and the stage",
     ai_v3_audit_preset_sliders_and_stage},
    {"coach & coverage: a preset, the narrow box, the flight switch, a style, the depth, stage and open",
     coach_coverage_controls_flight_switch_and_route},
    {"camera & emblem: a preset, the lines, the mode and symbol combos, the field scale",
     camera_emblem_preset_combos_and_sliders},
    {"career ops: no line at first, a preset, the two focuses, the ticket and round, the hub",
     career_ops_preset_focus_sliders_and_hub},
    {"facility decor: the locale, an unknown accessory and its pick, the morale and the campus stage",
     facility_decor_combos_sliders_and_campus_stage},
    {"audio palette: the caches fill once, synth, the human box, an event, a preset and sync",
     audio_palette_synthesises_once_and_controls_copy},
};

}  // namespace

std::span<const PageCase> match_control_page_cases() { return kMatchControlCases; }

}  // namespace quor::editor::testing
