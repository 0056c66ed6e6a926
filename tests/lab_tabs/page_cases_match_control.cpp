// The page cases of the match control and facility labs (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <string>
#include <vector>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/lab_tabs/ai_v3_decision_audit_tab.h"
#include "editor/lab_tabs/camera_emblem_life_tab.h"
#include "editor/lab_tabs/career_ops_tab.h"
#include "editor/lab_tabs/coach_coverage_tab.h"
#include "editor/lab_tabs/facility_decor_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/match_audio_control_palette_tab.h"
#include "editor/lab_tabs/pad_trace_realism_tab.h"
#include "editor/lab_tabs/player_motor_perf_tab.h"
#include "editor/lab_tabs/player_skill_set_piece_tab.h"
#include "editor/lab_tabs/realism_replay_tab.h"
#include "editor/labs/ai_v3_decision_audit_lab.h"
#include "editor/labs/camera_emblem_life_lab.h"
#include "editor/labs/career_ops_lab.h"
#include "editor/labs/coach_coverage_lab.h"
#include "editor/labs/facility_decor_lab.h"
#include "editor/labs/facility_mind_lab.h"
#include "editor/labs/gamepad_settlement_lab.h"
#include "editor/labs/goal_net_physics_lab.h"
#include "editor/labs/match_audio_control_palette_lab.h"
#include "editor/labs/match_broadcast_lab.h"
#include "editor/labs/match_handoff_auth_lab.h"
#include "editor/labs/model_save_phone_lab.h"
#include "editor/labs/morale_tutorial_clock_lab.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "editor/labs/player_skill_set_piece_lab.h"
#include "editor/labs/realism_replay_lab.h"
#include "editor/labs/wasm_ffi_gpf_telemetry_lab.h"
#include "editor/labs/workforce_contracts_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/online/model_catalogue.h"
#include "jov/workspace_groups/facility_mind_route.h"
#include "jov/workspace_groups/match_handoff_auth_route.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::page_lines;
using lab::testing::press;

/// The row of `item` among the items of the combo labelled `label` (a test failure when there is none).
std::size_t match_control_combo_row(const lab::LabPage& page, std::string_view label, std::string_view item) {
    // The scan stops at the first item equal to the name, so if two rows had the same text the
    // lower one would be taken. A combo that is not on the page skips the loop and ends in the
    // same failure as a missing item.
    if (const auto* combo = lab::testing::find_control<lab::PageCombo>(page, label))
        for (std::size_t i = 0; i < combo->items.size(); ++i)
            if (combo->items[i] == item) return i;
    // ADD_FAILURE marks the test failed but does not stop it. The function still returns row 0, so
    // the caller goes on to pick the first item, and the expectations after it may fail as well.
    // Read this message first, since the later ones can be its consequences.
    ADD_FAILURE() << "no item " << item << " in " << label;
    return 0;
}

/// Picks `item` of the combo labelled `label` on a page built now.
template <class M>
void match_control_pick(LabPageTest& t, std::string_view label, std::string_view item) {
    // One page serves both the row lookup and the pick, so the row counts in the very list that is
    // then used. The page is a named local because the lookup works with pointers into it, which
    // must not outlive it.
    const lab::LabPage p = t.page<M>();
    lab::testing::pick(p, label, match_control_combo_row(p, label, item));
}

// Follows one lab from preset to route. After an edit the case reads two places: the module's
// director, which the controls write, and the workspace group, which must already hold the copy
// without Sync being pressed. The steps build on each other, so the final route depends on the
// edits above it.
void facility_mind_preset_focus_and_campus_stage(LabPageTest& t) {
    using Module = labs::FacilityMindModule;
    // A reference to the module that the built pages act on, so the values read later are live.
    // Copying the module here would leave the expectations looking at the state before the first
    // press.
    Module& m = t.lab<Module>();
    const auto& w = t.features->jov_workspace;
    press(t.page<Module>(), "evening-restaurant-rush");
    EXPECT_EQ(m.director.config.preset_id, "evening-restaurant-rush");
    EXPECT_EQ(w.facility_mind_focus.config.preset_id, "evening-restaurant-rush");
    // The bracketed time can be compared literally because the fixture's clock stands at 09:05:03
    // in these cases. The same stamp opens the status lines compared in the cases below.
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Facility Mind/Business preset: evening-restaurant-rush");
    // A picked focus direction reaches the director and the group at once.
    match_control_pick<Module>(t, "Focus Dir (4)", "up");
    EXPECT_EQ(m.director.config.focus_direction, "up");
    EXPECT_EQ(w.facility_mind_focus.config.focus_direction, "up");
    // The hour slider copies too: the group's hour and opening follow.
    lab::testing::set_slider(t.page<Module>(), "Facility Hour", 23.0);
    EXPECT_EQ(w.facility_mind_focus.config.facility_hour, 23.0);
    // `shown` holds values worked out from the config, so this proves more than a copy: moving the
    // hour to 23 must also have the opening worked out again, here to closed.
    EXPECT_FALSE(w.facility_mind_focus.shown.facility_open);
    // The stage loads the campus (no football venue yet) as one undo step.
    press(t.page<Module>(), "Stage 3D Facility Clock, 4 Businesses & Focus Grid");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    // Two separate counts are held here. The template was loaded once, and the load together with
    // the objects placed on it left a single undo step, so one undo takes the whole stage back.
    EXPECT_EQ(t.template_loads, 1);
    EXPECT_EQ(undo_steps(t.document), 1u);
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    EXPECT_EQ(lines.front(), "JOV 2027 Facility Schedule, Mind Evidence, Club Businesses & 2D Spatial Focus (Sub-Tab 46)");
    EXPECT_TRUE(contains(lines[2], "✓ [09:05:03] Staged 3D facility clock beacon")) << lines[2];
    // Sync sends the group; open shows its route.
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    // ASSERT rather than EXPECT, because the next line indexes the list: with no command recorded,
    // the case ends here instead of reading past the end. It also shows that none of the earlier
    // presses and edits sent a command.
    ASSERT_EQ(t.recorded.commands.size(), 1u);
    EXPECT_EQ(t.recorded.commands[0].first, "apply_facility_mind_focus");
    press(t.page<Module>(), "Open 3D Facility Tour");
    // The expected route is built from the group as it stands now, so it carries the picked
    // direction and the hour. Comparing the whole vector also proves that one route was opened,
    // not several.
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{jov::build_facility_mind_route(w.facility_mind_focus)});
}

// Holds the rule for the cached impact. It is empty until a page is built, stays through an edit
// that does not touch the shot, and is worked out again when the goal style changes. Keep the
// order: the empty check means something only before the first page.
void goal_net_first_page_simulates_and_picks_follow_their_rule(LabPageTest& t) {
    using Module = labs::GoalNetPhysicsModule;
    Module& m = t.lab<Module>();
    EXPECT_FALSE(m.tab.impact.has_value());
    const lab::LabPage first = t.page<Module>();  // the first page simulates the impact
    ASSERT_TRUE(m.tab.impact.has_value());
    // A copy by value, not a reference. The comparison after the condition pick needs the old
    // result; a reference would compare the cache with itself and pass whatever had happened to
    // it.
    const jov::GoalNetImpactTelemetry impact = *m.tab.impact;
    // The bulge profile is drawn as thirteen bars under its caption.
    const auto* profile = lab::testing::find_control<lab::PageCanvas>(first, "##NetBulgeProfile");
    ASSERT_NE(profile, nullptr);
    RecordingDrawSink sink;
    // The canvas is drawn into a recording sink, so no window is needed: the draw calls are stored
    // and then counted. The place is 300 wide and takes the height the page itself asks for.
    profile->draw(sink, lab::CanvasPlace{Vec2{0.0f, 0.0f}, Vec2{300.0f, profile->height}});
    EXPECT_EQ(sink.texts(), std::vector<std::string>{"Back-Net Bulge Profile (m)"});
    // One filled rectangle is the frame and at most thirteen are bars, hence the limit of 14. A
    // column without a bulge draws no bar, so the exact number depends on the simulation. The
    // lower limit below asks for at least one bar besides the frame.
    EXPECT_LE(sink.count(DrawOp::RectFilled), 14u);  // the frame and a bar per panel column that bulges
    EXPECT_GT(sink.count(DrawOp::RectFilled), 1u);
    // A pitch condition changes the surface alone; the cached impact stays until an action changes the shot.
    match_control_pick<Module>(t, "Pitch Condition (7)", "muddy");
    EXPECT_EQ(m.director.config.pitch_condition, "muddy");
    // The comparison covers the whole telemetry value, so a new simulation that moved a single
    // field would show here. The pick itself did arrive, as the line above proves, which rules out
    // an impact kept because nothing happened.
    EXPECT_EQ(*m.tab.impact, impact);
    press(t.page<Module>(), "Run 585-Vertex Net Cloth Sim");
    EXPECT_TRUE(contains(m.tab.status.text, "Solved 5 panels (")) << m.tab.status.text;
    match_control_pick<Module>(t, "Goal Style (11)", "slim");
    EXPECT_EQ(m.director.config.goal_style, "slim");
    EXPECT_EQ(t.features->jov_workspace.goal_net_physics.config.goal_style, "slim");
    // The expected value is simulated here from the director's present settings, after the style
    // was changed. A cache left over from the former style would differ as soon as the two styles
    // give different results.
    EXPECT_EQ(*m.tab.impact, m.director.simulate_current_net_impact());
    // The sky combo stores the pair picked.
    match_control_pick<Module>(t, "Time of Day / Weather", "night / rain");
    // One row of this combo writes two fields: "night / rain" gives the time of day and the
    // weather. The time is read from the director and the weather from the group, so the two lines
    // cover both halves of the pair and the copy.
    EXPECT_EQ(m.director.config.time_of_day, "night");
    EXPECT_EQ(t.features->jov_workspace.goal_net_physics.config.weather, "rain");
    const lab::LabPage last = t.page<Module>();
    // The count is asserted before the first action is indexed. It also pins the set of actions:
    // one added to this page or taken from it must be entered here.
    ASSERT_EQ(last.actions.size(), 4u);
    EXPECT_EQ(last.actions[0].label, "Run 585-Vertex Net Cloth Sim");  // the run stands before the stage, as it did
}

// Checks a control whose shown unit differs from the stored one, and then the stage in a second
// language. The director keeps metres, while the slider and the group's row give centimetres, so
// each expectation has to be read in its own unit.
void match_broadcast_preset_angle_and_margin(LabPageTest& t) {
    using Module = labs::MatchBroadcastModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.match_broadcast_offside;
    press(t.page<Module>(), "var-marginal-offside");
    EXPECT_EQ(m.director.config.preset_id, "var-marginal-offside");
    EXPECT_EQ(group.config.preset_id, "var-marginal-offside");
    match_control_pick<Module>(t, "Replay Angle (6)", "reverse");
    EXPECT_EQ(m.director.config.replay_angle, "reverse");
    EXPECT_EQ(group.config.replay_angle, "reverse");
    // The margin slider shows centimetres and stores metres, held to its range.
    lab::testing::set_slider(t.page<Module>(), "Offside Margin (cm)", 40.0);
    // 40 on the slider is divided by 100 and stored as 0.4. EXPECT_DOUBLE_EQ allows for the
    // rounding of that division, which an exact comparison might not.
    EXPECT_DOUBLE_EQ(m.director.config.offside_margin_m, 0.4);
    EXPECT_EQ(lab::testing::find_control<lab::PageSlider>(t.page<Module>(), "Offside Margin (cm)")->value, 40.0);
    lab::testing::set_slider(t.page<Module>(), "Offside Margin (cm)", 900.0);
    // 900 cm would be 9 m, beyond the range, so the stored margin stops at 1.8 m, which is 180 cm.
    // Holding the value is part of the control's own change, since nothing else ran between the
    // slider and this line.
    EXPECT_DOUBLE_EQ(m.director.config.offside_margin_m, 1.8);
    // The group holds the margin in the verdict's whole centimetres.
    EXPECT_EQ(std::get<std::int64_t>(
                  jov::group_value(jov::row_named(jov::kMatchBroadcastConfigFields, "offsideMarginM"), group.config)),
              m.director.active_offside_verdict().margin_cm);
    // Controls are found by their visible label. Once the language changes, the next page must be
    // built and pressed by its Turkish text; the English label would no longer match.
    t.language = Language::Turkish;
    press(t.page<Module>(), "3B Yayın Kameraları, VAR Çizgisi & 3G Halı Saha Kur");
    EXPECT_TRUE(contains(m.tab.status.text, "3B sahneye yayın istasyonları")) << m.tab.status.text;
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
}

// Covers check boxes that write more than their own field. `c` and `group` are references, so each
// line reads the state after the latest edit; the expectations are tied to their place in the
// sequence.
void match_handoff_check_boxes_carry_their_side_effects(LabPageTest& t) {
    using Module = labs::MatchHandoffAuthModule;
    const auto& c = t.lab<Module>().director.config;
    const auto& group = t.features->jov_workspace.match_handoff_auth.config;
    lab::testing::set_slider(t.page<Module>(), "Career Generation", 1);
    // The generation is set to 1 first because the creation intent below is made from it:
    // generation 1 gives "intent-gen-1". Another generation here would need another text there.
    EXPECT_EQ(c.career_generation, 1);
    EXPECT_EQ(group.career_generation, 1);
    // The career id and the creation intent stand apart: clearing the id writes the intent of the generation.
    lab::testing::set_check(t.page<Module>(), "Existing Career ID (XOR)", false);
    EXPECT_FALSE(c.has_career_id);
    EXPECT_EQ(c.career_id, 0);
    EXPECT_EQ(c.create_intent, "intent-gen-1");
    EXPECT_FALSE(group.has_career_id);
    lab::testing::set_check(t.page<Module>(), "Existing Career ID (XOR)", true);
    // Ticking the box again gives id 104 and empties the intent, the reverse of what clearing it
    // did. At each point one of the two is set and the other is blank, which is the rule the
    // label's XOR names.
    EXPECT_EQ(c.career_id, 104);
    EXPECT_TRUE(c.create_intent.empty());
    // Clearing the telemetry clears the statistics, never the events.
    lab::testing::set_check(t.page<Module>(), "Telemetry Valid", false);
    EXPECT_FALSE(c.telemetry_valid);
    EXPECT_FALSE(c.stats_present);
    // This line guards against clearing too much. The statistics go with the telemetry flag, but
    // the events are a field of their own and must still be present afterwards.
    EXPECT_TRUE(c.events_present);
    EXPECT_FALSE(group.telemetry_valid);
    lab::testing::set_slider(t.page<Module>(), "Final Fatigue", 1.0);
    EXPECT_EQ(c.final_fatigue, 1.0);
    EXPECT_EQ(group.final_fatigue, 1.0);
    press(t.page<Module>(), "training-handoff-guard");
    EXPECT_EQ(group.preset_id, "training-handoff-guard");
    press(t.page<Module>(), "Stage 3D Status, Handoff Gate & Gen Authority");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    press(t.page<Module>(), "Open Handoff / Authority Route");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{jov::build_match_handoff_auth_route(
                                     group, t.features->jov_workspace.match_handoff_auth.shown)});
}

// Works through controls whose stored form is not what the page shows: a check box that stores a
// view name, and a combo row that stands for a catalogue entry with two keys. The group is a
// reference and is read after each edit.
void model_save_phone_corrupt_primary_and_locale(LabPageTest& t) {
    using Module = labs::ModelSavePhoneModule;
    const auto& group = t.features->jov_workspace.model_save_phone;
    lab::testing::set_check(t.page<Module>(), "Simulate Corrupt Primary -> Backup Self-Heal", true);
    EXPECT_TRUE(group.simulate_corrupt_primary);
    match_control_pick<Module>(t, "Phone Locale (4)", "es");
    EXPECT_EQ(group.phone_locale, "es");
    // The back view check box stores the view, the model combo a catalogue entry's category and id together.
    lab::testing::set_check(t.page<Module>(), "Back Kit View (Player/Ref)", true);
    EXPECT_EQ(t.lab<Module>().director.config.model_view, "back");
    lab::testing::pick(t.page<Module>(), "3D Model (24)", 1);
    // Row 1 of the combo is compared with entry 1 of the catalogue, so the combo has to list the
    // entries in catalogue order. Sorting or filtering the rows on the page alone would break this
    // match.
    const auto& entry = jov::all_game_model_catalog_entries()[1];
    EXPECT_EQ(t.lab<Module>().director.config.model_id, entry.id);
    EXPECT_EQ(t.lab<Module>().director.config.model_category, entry.category_id);
    // The group takes its model id from the evaluated route, not straight from the director's
    // config. Comparing with the evaluation keeps the check right even where the two ids differ.
    EXPECT_EQ(group.model_id, t.lab<Module>().director.evaluate_model_route().model_id);
    EXPECT_EQ(lab::testing::page_labels(t.page<Module>()).back(), "Open Model Viewer Screen");
}

// Goes through the lab from an untouched page to its route. The two presets are applied in a fixed
// order: the first gives the role AM, the second CM, and the route at the end expects the role of
// the one applied last.
void wasm_ffi_gpf_presets_sliders_shadow_and_actions(LabPageTest& t) {
    using Module = labs::WasmFfiGpfTelemetryModule;
    Module& m = t.lab<Module>();
    auto& config = m.director.config;
    const auto& group = t.features->jov_workspace.wasm_ffi_gpf.config;
    const auto& shown = t.features->jov_workspace.wasm_ffi_gpf.shown;
    EXPECT_EQ(lab::testing::page_lines(t.page<Module>()).size(), 6u);  // no status line before the first action
    press(t.page<Module>(), "force-field-support-mid");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Sub-Tab 54 preset: force-field-support-mid");
    EXPECT_EQ(group.role, "AM");
    press(t.page<Module>(), "v3-telemetry-full-ffi");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Sub-Tab 54 preset: v3-telemetry-full-ffi");
    EXPECT_EQ(group.role, "CM");
    // The distance slider at its left end holds 0.5 m; the group's time follows at once.
    const lab::LabPage p = t.page<Module>();
    // `p` is kept in a variable because `distance` points into it. Searching a temporary page
    // would leave the pointer dangling by the time `lo` is read.
    const auto* distance = lab::testing::find_control<lab::PageSlider>(p, "Distance to Ball (m)");
    ASSERT_NE(distance, nullptr);
    EXPECT_EQ(distance->lo, 0.5);
    lab::testing::set_slider(p, "Distance to Ball (m)", distance->lo);
    EXPECT_EQ(config.distance_to_ball_m, 0.5);
    // Nobody sets this time directly. It is derived from the distance, so reading 20 ms right
    // after the slider moved to 0.5 m proves that the group's shown values were worked out again,
    // not just its config.
    EXPECT_EQ(shown.usual_time_ms, 20.0f);
    lab::testing::set_slider(t.page<Module>(), "Active Attacking Runners (0..3)", 3);
    EXPECT_EQ(config.active_runner_count, 3);
    EXPECT_EQ(group.active_runner_count, 3);
    lab::testing::set_check(t.page<Module>(), "Referee v2 Offside Shadow Judge", false);
    EXPECT_FALSE(config.offside_shadow_enabled);
    EXPECT_FALSE(group.offside_shadow_enabled);
    // Staged with the cage loaded: the cage stays.
    t.load(ProjectTemplate::FiveVsFiveCage);
    press(t.page<Module>(), "Stage 3D WASM Telemetry, BallPredictor & Offside Trap");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    // Zero shows that the stage loaded no template of its own, and also that the fixture's own
    // load above is not counted. With the campus lab's stage, further down, the same count is 1
    // although its template was loaded beforehand too.
    EXPECT_EQ(t.template_loads, 0);
    EXPECT_TRUE(contains(m.tab.status.text, "(12 objs)")) << m.tab.status.text;
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    EXPECT_EQ(t.recorded.saves, 1);
    EXPECT_TRUE(contains(m.tab.status.text, "Synced Sub-Tab 54")) << m.tab.status.text;
    press(t.page<Module>(), "Open WASM GPF Match Route");
    // The route is written out in full, so its parameters and their order are both held. The role
    // is CM from the second preset; the edits to the distance, the runners and the shadow judge
    // leave no mark of their own in this text.
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#game?from=studio&gpf=1&role=CM&strategy=mid&gfr=5"});
}

// Checks a rule between two fields, the rating and the potential, and a stage that loads its
// template again. `config` is a non-const reference because the case writes a starting potential
// itself instead of relying on the preset's.
void workforce_preset_clause_and_ovr(LabPageTest& t) {
    using Module = labs::WorkforceContractsModule;
    auto& config = t.lab<Module>().director.config;
    press(t.page<Module>(), "agent-clause-audit");
    EXPECT_EQ(config.preset_id, "agent-clause-audit");
    EXPECT_EQ(t.features->jov_workspace.workforce_contracts.preset_id, "agent-clause-audit");
    // The old flag is copied out before the box is changed. `config` is a reference, so reading
    // the flag again after the edit would give the new value and the comparison would say nothing.
    const bool clause = config.release_clause_triggered;
    lab::testing::set_check(t.page<Module>(), "Release Clause Triggered", !clause);
    EXPECT_EQ(config.release_clause_triggered, !clause);
    // The OVR slider raises the potential to the rating, never lowers it.
    config.potential = 80;
    lab::testing::set_slider(t.page<Module>(), "Procedural OVR", 90);
    EXPECT_EQ(config.overall, 90);
    // The potential started at 80. An OVR of 90 is above it, so the potential rises to 90. The
    // next move to 60 lies below 90, so the potential stays at 90 while the slider goes down.
    EXPECT_EQ(config.potential, 90);
    lab::testing::set_slider(t.page<Module>(), "Procedural OVR", 60);
    EXPECT_EQ(config.potential, 90);
    // The stage builds the club campus afresh, also when it shows.
    t.load(ProjectTemplate::ClubFacilityCampus);
    press(t.page<Module>(), "Stage 3D Workforce, Scout & Contract Vault");
    EXPECT_EQ(t.template_loads, 1);
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
}

// Typed numbers can lie outside the range, unlike a dragged value, so both ends are tried: 25
// becomes 19 and -3 becomes 0. The preset comes after them and the route after the preset, so the
// route shows the preset's "classic" pad.
void gamepad_settlement_goals_held_preset_and_open(LabPageTest& t) {
    using Module = labs::GamepadSettlementModule;
    Module& m = t.lab<Module>();
    const auto& settlement = m.director.config.settlement;
    const auto& group = t.features->jov_workspace.gamepad_friendly_settlement.config;
    const auto& shown = t.features->jov_workspace.gamepad_friendly_settlement.shown;
    // Typed goals are held to 0..19 before they reach the director; the copy follows.
    lab::testing::set_number(t.page<Module>(), "Home", 25);
    EXPECT_EQ(settlement.home_goals, 19);
    EXPECT_EQ(shown.settlement_outcome, "recorded");  // 19-2 in the cup needs no shoot-out
    lab::testing::set_number(t.page<Module>(), "Away", -3);
    EXPECT_EQ(settlement.away_goals, 0);
    press(t.page<Module>(), "career-away-classic");
    EXPECT_EQ(group.movement_mode, "dpad");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Gamepad/Settlement preset: career-away-classic");
    press(t.page<Module>(), "Open Controls & Cup Screen");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#menu?scene=exhibition&gamepad=classic"});
    // With a status and a reversed fixture, the Turkish page shows the status as it was written.
    t.language = Language::Turkish;
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    // The page needs at least three lines before the status at index 2 can be read. The status was
    // written while the language was English, and it is looked for in that wording on the Turkish
    // page.
    ASSERT_GT(lines.size(), 2u);
    EXPECT_TRUE(contains(lines[2], "[09:05:03] Opened Controls/Cup screen: index.html#menu?")) << lines[2];
}

// Uses a button, a combo, a slider and a check box, with no preset and no Sync anywhere. Whatever
// reaches the group must therefore have been copied by the control's own change.
void morale_tutorial_minute_button_and_step_reach_the_group(LabPageTest& t) {
    using Module = labs::MoraleTutorialClockModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.morale_tutorial_clock;
    press(t.page<Module>(), "12m");
    EXPECT_EQ(m.director.config.match_length_minutes, 12);
    EXPECT_EQ(group.match_length_minutes, 12);
    match_control_pick<Module>(t, "Active Tutorial Step", "through_pass");
    EXPECT_EQ(m.director.config.active_tutorial_step, "through_pass");
    EXPECT_EQ(group.active_tutorial_step, "through_pass");
    // A slider and a check box copy at once as well; edits report nothing.
    lab::testing::set_slider(t.page<Module>(), "Radial Deadzone", 0.3);
    // The group holds this as a float, hence the `f`: 0.3 narrowed to float is about 0.300000012,
    // which is not equal to the double 0.3. Without the suffix the exact comparison would fail
    // although the copy is right.
    EXPECT_EQ(group.input_deadzone, 0.3f);
    lab::testing::set_check(t.page<Module>(), "Second Half (45+)", !m.director.config.second_half);
    EXPECT_EQ(group.second_half, m.director.config.second_half);
    // The minute button counts as an edit here too: it was pressed first in this case, and the
    // status is still empty at the end.
    EXPECT_TRUE(m.tab.status.text.empty());
}

using lab::testing::find_control;
using lab::testing::pick;
using lab::testing::set_check;
using lab::testing::set_slider;

// A plain substring test, case sensitive; an empty `part` is found at position 0 and gives true.
// The cases use it where the rest of a status line holds text they do not want to fix.
bool match_control_contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Starts with values that a float cannot hold exactly, to catch a page that writes its controls
// back while being built. After that, a preset and two sliders check the ordinary path, and the
// stage comes last.
void ai_v3_audit_preset_sliders_and_stage(LabPageTest& t) {
    using Module = labs::AiV3DecisionAuditModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.ai_v3_decision_audit;
    // Built with no input, the double inputs stay bit for bit what they were (no write-back through a float).
    m.director.config.career_load = 0.1;
    m.director.config.anchor_radius = 0.14;
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    // The exact comparison is the point of this line. Had the page passed 0.1 through a float, the
    // config would now hold about 0.1000000015 and differ in its last digits. A tolerant
    // comparison could let that through.
    EXPECT_EQ(m.director.config.career_load, 0.1);
    EXPECT_EQ(m.director.config.anchor_radius, 0.14);
    ASSERT_EQ(lines.size(), 6u);  // header, summary, two headings with their lines
    EXPECT_EQ(lines[1], ai_v3_audit_summary(m.director));
    EXPECT_EQ(lines[3], ai_v3_audit_left_line(m.director));
    EXPECT_EQ(lines[5], ai_v3_audit_right_line(m.director));
    press(t.page<Module>(), "drill-throughball-debug");
    EXPECT_EQ(m.director.config.preset_id, "drill-throughball-debug");
    EXPECT_EQ(group.config.form_value, 3);
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Sub-Tab 53 preset: drill-throughball-debug");
    // The anchor radius at its right end: the input and the group hold 0.35; the form at its left end.
    set_slider(t.page<Module>(), "Anchor Radius (0.02..0.35)", 0.35);
    // A moved slider does go through a float, unlike a page that is merely built. The nearest
    // float to 0.35 is about 0.349999994, and that is what the config holds, so the expected value
    // is the float widened to double and not 0.35 itself.
    EXPECT_DOUBLE_EQ(m.director.config.anchor_radius, static_cast<double>(0.35f));
    EXPECT_EQ(std::get<double>(
                  jov::group_value(jov::row_named(jov::kAiV3DecisionAuditConfigFields, "anchorRadius"), group.config)),
              static_cast<double>(0.35f));
    set_slider(t.page<Module>(), "Form (1..8 -> Sharpness)", 1);
    EXPECT_EQ(m.director.config.form_value, 1);
    EXPECT_EQ(group.config.form_value, 1);
    press(t.page<Module>(), "Stage 3D AI V3 Decision, Cone & Lanes");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "(12 objs)")) << m.tab.status.text;
}

// Covers a button whose label tells its own state, besides the usual controls. Later steps use
// what earlier ones left: the route at the end contains the flight model switched back and the
// depth set last.
void coach_coverage_controls_flight_switch_and_route(LabPageTest& t) {
    using Module = labs::CoachCoverageModule;
    Module& m = t.lab<Module>();
    const jov::CoachCoverageConfig& config = m.director.config;
    const auto& group = t.features->jov_workspace.coach_coverage.config;
    const auto& shown = t.features->jov_workspace.coach_coverage.shown;
    press(t.page<Module>(), "gegenpress");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied coach & coverage preset: gegenpress");
    // The summary is drawn in the verdict's colour.
    const lab::LabPage built = t.page<Module>();
    ASSERT_EQ(built.summary.size(), 1u);
    EXPECT_EQ(built.summary[0].colour, coach_coverage_colour(m.director.evaluate_current_coverage()));
    const bool narrow = config.narrowAttackingWidth;
    set_check(t.page<Module>(), "Narrow Attacking Width (Requires FB Overlap)", !narrow);
    // `narrow` is a copy of the flag from before the edit, while `config` is a live reference. The
    // lines after this one check the group twice: the copied input, and the violation count that
    // has to be worked out again from it.
    EXPECT_NE(config.narrowAttackingWidth, narrow);
    EXPECT_EQ(group.narrowAttackingWidth, config.narrowAttackingWidth);
    EXPECT_EQ(shown.coverage_violations, m.director.evaluate_current_coverage().violationCount);
    // The next press looks for a label that names the present model and the one it switches to. If
    // the preset left another model, that button would not exist under this name, so the case
    // stops here with a clear reason.
    ASSERT_EQ(config.ballFlightModel, "realistic");
    press(t.page<Module>(), "BallFlight: realistic (1) -> engine (0)");
    EXPECT_EQ(group.ballFlightModel, "engine");
    // The label has turned round after the first press, so a new page is built to find it.
    // Pressing both directions shows that the switch goes back and forth and that the group
    // follows each time.
    press(t.page<Module>(), "BallFlight: engine (0) -> realistic (1)");
    EXPECT_EQ(group.ballFlightModel, "realistic");
    // A style picked in its combo is copied at once.
    pick(t.page<Module>(), "Build-Up Play", 3);
    EXPECT_EQ(config.buildUpPlay, "long-ball");
    EXPECT_EQ(group.buildUpPlay, "long-ball");
    // The depth slider runs over 1..100.
    const lab::LabPage depth_page = t.page<Module>();
    const lab::PageSlider* depth = find_control<lab::PageSlider>(depth_page, "Defensive Depth (1-100)");
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->lo, 1.0);
    EXPECT_EQ(depth->hi, 100.0);
    // Calls the slider's own change handler from the page that was looked up above. The handler
    // writes to the live module, so the config and the group show 100 without another page being
    // built.
    depth->change(100);
    EXPECT_EQ(config.defensiveDepth, 100);
    EXPECT_EQ(group.defensiveDepth, 100);
    press(t.page<Module>(), "Stage 3D Coverage Zones");
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "(6 pads)")) << m.tab.status.text;
    press(t.page<Module>(), "Open Tactics & Match");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#career-squad?tactics=v3&physics=realistic&depth=100"});
}

// Applies a preset, reads the page's text lines, then changes one control of each sort. The later
// values are meant to differ from the preset's, so that a copy is seen to happen.
void camera_emblem_preset_combos_and_sliders(LabPageTest& t) {
    using Module = labs::CameraEmblemLifeModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.camera_emblem_life.config;
    press(t.page<Module>(), "life-rpg-cap");
    EXPECT_EQ(m.director.config.preset_id, "life-rpg-cap");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied camera/emblem/RPG preset: life-rpg-cap");
    // The summary, the target line, the development and receipt lines, each under its section.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    // Eight lines: header, summary, status, a heading with the target line, then a heading with
    // the development and receipts lines. The status is there because a preset was pressed; on a
    // page without one, the indices from the third line on would move down by one.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], camera_emblem_summary(m.director));
    EXPECT_EQ(lines[4], camera_emblem_target_line(m.director));
    EXPECT_EQ(lines[6], camera_emblem_development_line(m.director));
    EXPECT_EQ(lines[7], camera_emblem_receipts_line(m.director));
    // A mode picked in its combo reaches the director and the group at once.
    const std::string mode = jov::all_canonical_camera_modes()[2].id;
    // Makes sure that the picked mode is not the one already set. If the preset had chosen the
    // same mode, the two expectations after the pick would pass even if the combo did nothing.
    ASSERT_NE(m.director.config.camera_mode_id, mode);
    pick(t.page<Module>(), "Camera Mode (13)", 2);
    EXPECT_EQ(m.director.config.camera_mode_id, mode);
    EXPECT_EQ(group.camera_mode_id, mode);
    pick(t.page<Module>(), "Badge Symbol (40)", 1);
    EXPECT_EQ(m.director.config.emblem.symbol, jov::all_team_logo_symbols()[1]);
    EXPECT_EQ(group.emblem.symbol, jov::all_team_logo_symbols()[1]);
    // The field scale slider copies at once.
    set_slider(t.page<Module>(), "Field Scale (Street)", 0.5);
    EXPECT_EQ(group.field_scale, 0.5);
}

// Checks first that a silent page is silent in both languages, then that edits are copied before a
// button is pressed. The hub comes last because its status line shows the focus picked earlier.
void career_ops_preset_focus_sliders_and_hub(LabPageTest& t) {
    using Module = labs::CareerOpsModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.career_ops_staff_ticket.config;
    for (const Language lang : {Language::English, Language::Turkish}) {
        t.language = lang;
        const lab::LabPage first = t.page<Module>();
        // The page has a status entry from the start, but its text is empty, and the helper turns
        // such an entry into no line. Both halves are checked: the entry exists, and nothing is
        // shown for it.
        ASSERT_TRUE(first.status.has_value());
        EXPECT_TRUE(first.status->text.empty());  // no line before the first action
        EXPECT_FALSE(lab::page_status_line(*first.status).has_value());
    }
    // The loop ends in Turkish. The labels pressed from here on are English, so the language has
    // to be set back before the next page is built.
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
    // Both ends come from the config, not from constants, so a preset with other price limits
    // moves the slider's range with it. The direct change to 14 below then goes through the same
    // handler a user's drag would.
    EXPECT_EQ(ticket->lo, double(m.director.config.min_ticket_price));
    EXPECT_EQ(ticket->hi, double(m.director.config.max_ticket_price));
    ticket->change(14);
    EXPECT_EQ(group.ticket_price, 14);
    set_slider(t.page<Module>(), "Negotiation Round (1..4)", 3);
    EXPECT_EQ(group.negotiation_round, 3);
    press(t.page<Module>(), "Open Career Hub");
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "flFocus=stamina")) << m.tab.status.text;
}

// Besides picks that are copied, this covers a stored id that the catalogue does not know. The bad
// id is written straight into the config, since the combo offers no such row.
void facility_decor_combos_sliders_and_campus_stage(LabPageTest& t) {
    using Module = labs::FacilityDecorModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.facility_decor_lineup;
    pick(t.page<Module>(), "Euro Locale (4)", 3);
    EXPECT_EQ(m.director.config.language, "zh");
    EXPECT_EQ(group.config.language, "zh");
    // An unknown stored accessory shows the catalogue's first; a pick stores the id and copies.
    m.director.config.accessory_id = "no-such-item";
    const lab::LabPage built = t.page<Module>();
    const lab::PageCombo* accessory = find_control<lab::PageCombo>(built, "Desk Accessory (13)");
    ASSERT_NE(accessory, nullptr);
    EXPECT_EQ(accessory->preview, jov::all_facility_desk_accessories().front().id);
    // The preview and the selected row must agree on the fallback: both point at the first entry.
    // The real pick that follows takes row 2, so its result cannot be mistaken for the fallback.
    EXPECT_EQ(accessory->selected, std::optional<std::size_t>(0));
    accessory->pick(2);
    EXPECT_EQ(m.director.config.accessory_id, jov::all_facility_desk_accessories()[2].id);
    EXPECT_EQ(group.shown.accessory_id, jov::all_facility_desk_accessories()[2].id);
    set_slider(t.page<Module>(), "Player Morale", 12);
    EXPECT_EQ(group.config.morale_value, 12);
    // The arrow is derived from the morale value. It is compared with the director's own
    // evaluation instead of a fixed word, so a change of the thresholds does not break the case as
    // long as both sides use the same rule.
    EXPECT_EQ(group.shown.morale_arrow, m.director.evaluate_morale_arrow().arrow);
    // The stage builds on the club campus.
    press(t.page<Module>(), "Stage 3D 4-Floor Slabs, Desk Item & Morale Pillar");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "Staged 3D 4-floor slabs, desk accessory")) << m.tab.status.text;
}

// Tests when the sound is synthesised: on the first page, on the button and on a new event, but
// not on each page build. The page is built in both languages first, so that neither one skips
// filling the cache.
void audio_palette_synthesises_once_and_controls_copy(LabPageTest& t) {
    using Module = labs::MatchAudioControlPaletteModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.audio_control_palette.config;
    for (const Language lang : {Language::English, Language::Turkish}) {
        t.language = lang;
        t.page<Module>();
    }
    t.language = Language::English;
    ASSERT_TRUE(m.tab.w12.has_value());  // filled by the first page
    // Plants a marker in the cache. A page that synthesised again would overwrite the cue id, so
    // finding "cached" after the next build proves that the stored result was used.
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
    // The button replaces the marker with a real cue, so an explicit press does run the synthesis
    // again. This is the counterpart to the check above, where building a page had to leave it
    // alone.
    EXPECT_EQ(m.tab.w12->cue_id, "net_ripple");
    EXPECT_TRUE(match_control_contains(m.tab.status.text, "Synthesized: W12=")) << m.tab.status.text;
    set_check(t.page<Module>(), "Away Human", true);
    EXPECT_TRUE(group.away_human);
    pick(t.page<Module>(), "W12 Audio Event (6)", 1);
    // The pick alone renews the cache, with no press of the synth button. Had the cache been kept,
    // the cue would still read "net_ripple" from the press above while the group already named
    // "header".
    EXPECT_EQ(m.tab.w12->cue_id, "header");  // its cache afresh
    EXPECT_EQ(group.w12_cue, "header");
    press(t.page<Module>(), "penalty-drama");
    EXPECT_EQ(group.preset_id, "penalty-drama");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied audio & palette preset: penalty-drama");
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    EXPECT_EQ(t.recorded.only_command().first, "apply_audio_control_palette");
}

// Uses values outside a slider's range, then the seats and the schema, and reads what the group
// derives from them. The route is checked in Turkish; its text is the same in any language because
// it is an address and not a label.
void pad_trace_seats_schema_and_route(LabPageTest& t) {
    using Module = labs::PadTraceRealismModule;
    Module& m = t.lab<Module>();
    auto& config = m.director.config;
    const auto& shown = t.features->jov_workspace.pad_trace_realism.shown;
    // Values below a slider's range are shown but left alone until the slider moves.
    config.pass_completion = 0.1;
    config.goals_per_match = 2.7;
    const lab::LabPage pass_page = t.page<Module>();
    const lab::PageSlider* pass = find_control<lab::PageSlider>(pass_page, "Pass Completion");
    ASSERT_NE(pass, nullptr);
    // The slider shows the value after a float conversion, about 0.1000000015, while the config
    // keeps the exact 0.1. Comparing both tells the displayed value from the stored one.
    EXPECT_EQ(pass->value, static_cast<double>(0.1f));
    EXPECT_EQ(config.pass_completion, 0.1);
    EXPECT_EQ(config.goals_per_match, 2.7);
    // The header, the summary and both sections' fixed lines; nothing reported yet.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], pad_trace_summary(m.director));
    EXPECT_EQ(lines[3], pad_trace_limits_line());
    EXPECT_EQ(lines[5], pad_trace_metrics_line());

    // The box must be ticked beforehand, otherwise clearing it would change nothing. With the
    // second seat no longer human, the derived keyboard mode becomes "solo", and the route below
    // carries that as kb=solo.
    ASSERT_TRUE(config.second_seat_human);
    set_check(t.page<Module>(), "Second Seat Human", false);
    EXPECT_FALSE(config.second_seat_human);
    EXPECT_EQ(shown.keyboard_mode, "solo");
    set_slider(t.page<Module>(), "Authority Schema (v1/v2)", 1);
    EXPECT_EQ(config.replay_schema_version, 1);
    // Schema 1 makes the derived player model "fullbody", which comes back in the route as
    // model=fullbody. Both parameters are thus traced from a control through the group to the
    // opened address.
    EXPECT_EQ(shown.replay_player_model, "fullbody");
    t.language = Language::Turkish;
    set_check(t.page<Module>(), "P2 Pad", true);  // the same label in Turkish
    EXPECT_TRUE(config.seat1_has_pad);
    press(t.page<Module>(), "Maç / Gerçekçilik Rotasını Aç");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#game?from=studio&kb=solo&traceV=2&model=fullbody"});
    press(t.page<Module>(), "3B Kol Rıhtımı, Nişan İzi & Gerçekçilik Podyumu Kur");
    EXPECT_EQ(t.template_loads, 1);
    EXPECT_TRUE(contains(m.tab.status.text, "otorite kapısı kuruldu (")) << m.tab.status.text;
}

// Sets five doubles directly, builds a page and moves one slider. Most of the chosen numbers have
// no exact float, so a write-back of a neighbour's value would show under exact comparison.
void player_motor_doubles_wait_and_clicks_reach_the_group(LabPageTest& t) {
    using Module = labs::PlayerMotorPerfModule;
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
    // The lines are compared with the same helpers that take the evaluation, so the wording can
    // change in one place. What this fixes is which line stands where and that it was made from
    // the present director.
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
    // 11 is the length of the stamp "[09:05:03] " with its space: ten characters and one blank.
    // The message must start right after it, and what follows the preset's name is left open.
    EXPECT_EQ(m.tab.status.text.find("Applied PlayerMotor/Perf preset: close-control-pivot"), 11u);
    set_slider(t.page<Module>(), "Target P95 Frame (ms)", 18.0);
    EXPECT_EQ(d.target_p95_frame_ms, 18.0);
    // At 120 frames a second, one frame has 1000 / 120, about 8.3 ms. A target of 18 ms is well
    // over that, so the group's flag has to turn false as soon as the slider moves.
    EXPECT_FALSE(group.meets120_fps_budget);
    // The pocket combo shows the mode and copies the one picked.
    const lab::LabPage pocket_page = t.page<Module>();
    const lab::PageCombo* pocket = find_control<lab::PageCombo>(pocket_page, "Dribble Pocket (4)");
    ASSERT_NE(pocket, nullptr);
    EXPECT_EQ(pocket->preview, d.dribble_mode);
    pick(t.page<Module>(), "Dribble Pocket (4)", 3);
    EXPECT_EQ(group.dribble_mode, "shield");
    press(t.page<Module>(), "Stage 3D Capsules, Carry Arc & 120 FPS Beacon");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    press(t.page<Module>(), "Open PlayerMotor Lab");
    ASSERT_EQ(t.recorded.routes.size(), 1u);
    // `rfind` with position 0 looks only at the start of the string, so this is a "starts with"
    // test. The preset and the picked pocket are held, and any further parameters may vary.
    EXPECT_EQ(t.recorded.routes[0].rfind("playermotor.html?preset=close-control-pivot&dribble=shield", 0), 0u)
        << t.recorded.routes[0];
}

// Checks that stats are held to 40..99 in the director and the group alike. It then follows a
// routine to the route, which also needs the role that the preset set at the beginning.
void skill_setpiece_stats_held_and_buttons_reach_the_group(LabPageTest& t) {
    using Module = labs::PlayerSkillSetPieceModule;
    Module& m = t.lab<Module>();
    const auto& stats = m.director.config.stats;
    const auto& group = t.features->jov_workspace.player_skill_set_piece.config;
    press(t.page<Module>(), "stopper-cb");
    EXPECT_EQ(group.preset, "stopper-cb");
    EXPECT_EQ(group.role, "DF");
    EXPECT_EQ(m.tab.status.text.find("Applied player skill archetype: stopper-cb"), 11u);
    set_slider(t.page<Module>(), "Dribbling (40-99)", 40);
    EXPECT_EQ(stats.dribbling, 40);
    EXPECT_EQ(group.stats.dribbling, 40);
    // A value past the range (typed) is held to it too.
    set_slider(t.page<Module>(), "Finishing (40-99)", 150);
    // 150 lies above the range and is stored as 99. The group must show 99 as well, which means
    // the copy is taken after the value has been held and not before.
    EXPECT_EQ(stats.finishing, 99);
    EXPECT_EQ(group.stats.finishing, 99);
    // The routine combo shows the routine; a pick reaches the group with its first taker.
    const lab::LabPage routine_page = t.page<Module>();
    const lab::PageCombo* routine = find_control<lab::PageCombo>(routine_page, "Set-Piece Routine (6)");
    ASSERT_NE(routine, nullptr);
    EXPECT_EQ(routine->preview, m.director.config.routine);
    pick(t.page<Module>(), "Set-Piece Routine (6)", 4);
    // Row 4 gives "penalty". Row 3 is picked right afterwards, and that second pick is what the
    // lines and the route at the end are based on: "free-kick-long".
    EXPECT_EQ(group.routine, "penalty");
    pick(t.page<Module>(), "Set-Piece Routine (6)", 3);
    // Under the summary: the mastery, abilities, intent, takers and rules lines of the two sections.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    ASSERT_EQ(lines.size(), 10u);
    // Evaluated from the director after the last pick and compared with a page built from the same
    // state. An edit put between the two would make the expected lines belong to another setting.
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

// Combines the write-back check with combos that store a number or a name, and ends with stage,
// route and Sync. Sync stands last, so the single recorded command also proves that no earlier
// step sent one.
void realism_replay_doubles_wait_and_clicks_reach_the_group(LabPageTest& t) {
    using Module = labs::RealismReplayModule;
    Module& m = t.lab<Module>();
    auto& d = m.director;
    d.probe_shot_x = 93.3;
    d.probe_shot_y = 0.1;
    d.var_offside_depth_m = 14.1;
    d.haptic_intensity = 0.1;
    // A page built (and its lines read) leaves the doubles as they are; a moved slider writes only its own.
    const lab::LabPage first = t.page<Module>();
    const std::vector<std::string> lines = page_lines(first);
    ASSERT_EQ(lines.size(), 9u);
    const RealismReplayEvaluation e = evaluate_realism_replay(d);
    EXPECT_EQ(lines[1], realism_summary(e.report, Language::English));
    // The colour is read from the same page the lines came from, and `at(0)` throws if the summary
    // is empty instead of reading past its end.
    EXPECT_EQ(first.summary.at(0).colour, realism_score_colour(e.report.overall));
    EXPECT_EQ(lines[3], realism_xg_line(e.open_play_xg, e.free_kick_xg));
    EXPECT_EQ(lines[8], realism_rumble_line(e.haptic, d.stride_speed_mps));
    EXPECT_EQ(d.probe_shot_x, 93.3);
    EXPECT_EQ(d.probe_shot_y, 0.1);
    EXPECT_EQ(d.var_offside_depth_m, 14.1);
    EXPECT_EQ(d.haptic_intensity, 0.1);
    set_slider(t.page<Module>(), "VAR Offside Depth", 20.0);
    EXPECT_EQ(d.var_offside_depth_m, 20.0);
    EXPECT_EQ(d.probe_shot_x, 93.3);
    EXPECT_EQ(d.haptic_intensity, 0.1);

    const auto& group = t.features->jov_workspace.realism_replay;
    // The group keeps this depth as a float. 20 is exact in both types, so the plain comparison
    // works here, where a value such as 14.1 would need the float form.
    EXPECT_EQ(group.var_offside_depth_m, 20.0f);
    press(t.page<Module>(), "park-the-bus");
    EXPECT_EQ(group.profile_id, "park-the-bus");
    EXPECT_EQ(m.tab.status.text.find("Applied Wyscout realism profile: park-the-bus"), 11u);
    // The case depends on the preset shooting a header: only then is clearing the box a change
    // that can be seen in the director and the group. A preset without it would stop the case
    // here.
    ASSERT_TRUE(d.probe_is_header);  // the preset shoots a header
    set_check(t.page<Module>(), "Header Shot", false);
    EXPECT_FALSE(d.probe_is_header);
    EXPECT_FALSE(group.probe_is_header);
    // The pass kind combo shows the kind's name; a kind past the seven shows none picked.
    match_control_pick<Module>(t, "Wyscout Pass Kind (0-6)", "cross");
    // The combo shows names but stores the kind's number, and "cross" is row 5. The name is looked
    // up by the helper, so the number is what this line proves.
    EXPECT_EQ(group.probe_pass_kind, 5);
    d.probe_pass_kind = 9;
    const lab::LabPage kind_page = t.page<Module>();
    const lab::PageCombo* kind = find_control<lab::PageCombo>(kind_page, "Wyscout Pass Kind (0-6)");
    ASSERT_NE(kind, nullptr);
    // 9 is written straight into the director, since the combo has no such row. No row may be
    // marked then, unlike the unknown accessory of the decor lab, which falls back to the first
    // one.
    EXPECT_FALSE(kind->selected.has_value());
    // Puts the valid kind back before the next edit, so that the rest of the case, with its
    // copies, stage and route, does not run on the out-of-range number.
    d.probe_pass_kind = 5;
    match_control_pick<Module>(t, "Haptic Event", "header");
    EXPECT_EQ(group.haptic_event, "header");
    match_control_pick<Module>(t, "Replay Camera (7 Angles)", "behindGoal");
    EXPECT_EQ(group.replay_angle, "behindGoal");
    press(t.page<Module>(), "Stage 3D xG Heatmap & Replay Orbit");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    press(t.page<Module>(), "Open Realism Match");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#game?realism=1&profile=park-the-bus&replayAngle=behindGoal"});
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    ASSERT_EQ(t.recorded.commands.size(), 1u);
    EXPECT_EQ(t.recorded.commands[0].first, "apply_realism_replay");
}

// Pairs a readable name with the function to run. The case functions are local to this file, so a
// new one is reached from outside only once it has a row here. The array's size is deduced, so
// adding a row needs no count to be changed.
constexpr PageCase kMatchControlCases[] = {
    {"facility mind: preset, focus pick, hour, campus stage, sync and open", facility_mind_preset_focus_and_campus_stage},
    {"gamepad settlement: typed goals held to 0..19, a preset, the controls and cup route, the page in Turkish",
     gamepad_settlement_goals_held_preset_and_open},
    {"goal net: the first page simulates, a condition keeps the impact, run and style re-simulate, the sky pair",
     goal_net_first_page_simulates_and_picks_follow_their_rule},
    {"match broadcast: preset, replay angle, the margin slider in centimetres, the stage in Turkish",
     match_broadcast_preset_angle_and_margin},
    {"match handoff: the generation slider, both check boxes with their side effects, fatigue, preset, stage, open",
     match_handoff_check_boxes_carry_their_side_effects},
    {"morale tutorial: a minute button, the tutorial step, a slider and a check box reach the group at once",
     morale_tutorial_minute_button_and_step_reach_the_group},
    {"model save phone: the corrupt primary heals, a locale, the back view and a catalogue entry",
     model_save_phone_corrupt_primary_and_locale},
    {"wasm ffi gpf: presets, the distance and runner sliders, the shadow judge, stage on the cage, sync and open",
     wasm_ffi_gpf_presets_sliders_shadow_and_actions},
    {"workforce: preset, the release clause, the OVR slider and the campus built afresh",
     workforce_preset_clause_and_ovr},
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
    {"pad trace: the seats, the authority schema, the route and the stage", pad_trace_seats_schema_and_route},
    {"player motor: the doubles wait for their slider, a preset, the pocket, the stage and the route",
     player_motor_doubles_wait_and_clicks_reach_the_group},
    {"skill & set pieces: a preset, the stats held to 40..99, the routine, the stage and the route",
     skill_setpiece_stats_held_and_buttons_reach_the_group},
    {"realism & replay: the doubles wait for their slider, a preset, the header box, the combos, stage, open, sync",
     realism_replay_doubles_wait_and_clicks_reach_the_group},
};

}  // namespace

// The span merely points at the table and copies nothing. The table has static storage, so the
// span stays valid for the whole run and callers may keep it.
std::span<const PageCase> match_control_page_cases() { return kMatchControlCases; }

}  // namespace quor::editor::testing
