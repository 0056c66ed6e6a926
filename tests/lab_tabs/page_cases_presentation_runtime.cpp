// The page cases of the presentation and runtime/host labs (see page_cases.h); a lab's case names the lab, presses
// and sets its page's controls through the probe and checks what follows.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/career_dev_sim_staff_tab.h"
#include "editor/lab_tabs/career_tactics_fl_training_tab.h"
#include "editor/lab_tabs/crowd_char_net_globe_tab.h"
#include "editor/lab_tabs/devtools_diag_anim_editor_tab.h"
#include "editor/lab_tabs/football_life_online_session_tab.h"
#include "editor/lab_tabs/graphics_anim_tactical_audio_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/live_match_runtime_tab.h"
#include "editor/lab_tabs/master_host_orchestrator_tab.h"
#include "editor/lab_tabs/match_loop_lab_pause_tab.h"
#include "editor/lab_tabs/mind_manager_tactical_tab.h"
#include "editor/lab_tabs/route_menu_pad_dialogue_tab.h"
#include "editor/lab_tabs/sound_stadium_mud_pet_tab.h"
#include "editor/lab_tabs/training_teamai_tab.h"
#include "editor/labs/career_dev_sim_staff_lab.h"
#include "editor/labs/career_tactics_fl_training_lab.h"
#include "editor/labs/crowd_char_net_globe_lab.h"
#include "editor/labs/devtools_diag_anim_editor_lab.h"
#include "editor/labs/football_life_online_session_lab.h"
#include "editor/labs/graphics_anim_tactical_audio_lab.h"
#include "editor/labs/live_match_runtime_lab.h"
#include "editor/labs/master_host_orchestrator_lab.h"
#include "editor/labs/match_loop_lab_pause_lab.h"
#include "editor/labs/mind_manager_tactical_lab.h"
#include "editor/labs/route_menu_pad_dialogue_lab.h"
#include "editor/labs/sound_stadium_mud_pet_lab.h"
#include "editor/labs/training_teamai_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/workspace_groups/live_match_runtime_route.h"
#include "jov/workspace_groups/master_host_orchestrator_route.h"
#include "jov/workspace_groups/route_menu_pad_dialogue_route.h"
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

// Follows a lab without a waiting step: presets and sliders reach the group at once, so the sync
// and route buttons later send what is already there.
void career_dev_sim_staff_presets_sliders_and_actions(LabPageTest& t) {
    using Module = labs::CareerDevSimStaffModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.career_dev_sim_staff.config;
    // Nothing reported before the first action; the header, the summary and both sections' lines are shown.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    // The exact size is asserted before the lines are read by index. With no status line yet, the
    // left section's line stands at index 3; once a status is shown, a page of this layout has
    // seven lines and the same line moves to 4.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("WAVE 103 (SUB-TAB 58) — Career Development", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], career_dev_sim_staff_summary(m.director));
    EXPECT_EQ(lines[3], career_dev_sim_staff_left_line(m.director));
    // A preset reaches the director and the group and is reported.
    press(t.page<Module>(), "medical-recovery-headroom");
    EXPECT_EQ(m.director.config.preset_id, "medical-recovery-headroom");
    EXPECT_EQ(group.preset_id, "medical-recovery-headroom");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Wave 103 preset: medical-recovery-headroom");
    // A slider moves the director, and the group follows at once.
    set_slider(t.page<Module>(), "Uncoached Days (0..60)", 37);
    EXPECT_EQ(m.director.config.uncoached_days, 37);
    EXPECT_EQ(group.uncoached_days, 37);
    set_slider(t.page<Module>(), "Attack-Defense Delta", 2.3);
    // The slider passes its value through a float. 2.3 has no exact form there and comes back as
    // about 2.29999995, so a comparison with plain 2.3 would fail.
    EXPECT_EQ(m.director.config.attack_defense_delta, double(2.3f));
    // The stage loads the stadium as one undo step and builds the rig's twelve boxes.
    press(t.page<Module>(), "Stage 3D Career Dev, Sim & Staff Rig");
    // The document keeps its template as a small number, so the enum value is cast before it is
    // compared.
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    // The template load and the boxes together make a single undo step. As the count covers the
    // whole case, it also shows that the preset and the sliders added none.
    EXPECT_EQ(undo_steps(t.document), 1u);
    EXPECT_EQ(m.tab.status.text,
              "[09:05:03] Staged 3D dev-rate tower, sim shots/rating obelisk, staff/severance vault & headroom meter "
              "(12 objs)");
    // Sync sends the group's payload; open shows the club route.
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    // The payload takes two parts of the workspace group: the settings, and the results worked out
    // from them. Both have to be current when the command is sent.
    EXPECT_EQ(t.recorded.only_command(),
              (std::pair<std::string, std::string>{"apply_career_dev_sim_staff",
                                                   career_dev_sim_staff_payload(group, t.features->jov_workspace.career_dev_sim_staff.shown)}));
    press(t.page<Module>(), "Open Wave 103 Club/Staff Route");
    ASSERT_EQ(t.recorded.routes.size(), 1u);
    // The check is on the start of the route, and the value after "focus=" is left open. The
    // status check below then uses the recorded route itself, whatever that value is.
    EXPECT_EQ(t.recorded.routes[0].rfind("index.html#career-club?from=studio&cdss=1&focus=", 0), 0u);
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Opened route: " + t.recorded.routes[0]);
    // In Turkish, the Turkish labels.
    t.language = Language::Turkish;
    // The pointer is compared within the same expression that builds the page, so a temporary page
    // is enough here. Code that goes on to read the control must keep the page in a variable.
    EXPECT_NE(lab::testing::find_control<lab::PageSlider>(t.page<Module>(), "Oyuncu Yaşı (15..45)"), nullptr);
}

// Checks that the results shown in the workspace are worked out again when a control moves, and
// that the route and the status line report the same text.
void mind_manager_rebase_schema_and_route(LabPageTest& t) {
    using Module = labs::MindManagerTacticalModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.mind_manager_tactical.config;
    const auto& results = t.features->jov_workspace.mind_manager_tactical.shown;
    press(t.page<Module>(), "schema3-to-5-rebase");
    EXPECT_EQ(results.plan_revision, 9);
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Wave 100 preset: schema3-to-5-rebase");
    // The source schema at its top: no more upgrade, the revision goes out as it is.
    set_slider(t.page<Module>(), "Source Schema (3..5)", 5);
    EXPECT_EQ(m.director.config.source_schema, 5);
    EXPECT_EQ(group.source_schema, 5);
    // The plan revision falls from 9 to 7 when the source schema is moved to 5. No button is
    // pressed in between, so the slider alone has to refresh the results as well as the settings.
    EXPECT_EQ(results.plan_revision, 7);
    set_slider(t.page<Module>(), "Active XI Avg Fatigue", 0.8);
    // 0.8 is not exact in a float, so the expected value takes the same detour through one.
    EXPECT_EQ(m.director.config.squad_fatigue, double(0.8f));
    press(t.page<Module>(), "Open Wave 100 Match Route");
    ASSERT_EQ(t.recorded.routes.size(), 1u);
    EXPECT_EQ(t.recorded.routes[0].rfind("index.html#game?from=studio&centennial=1", 0), 0u) << t.recorded.routes[0];
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Opened route: " + t.recorded.routes[0]);
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    EXPECT_EQ(lines[1], mind_manager_summary(m.director));
    // The page puts the check mark in front of the status when it draws the line; the stored text
    // of this lab doesn't contain it.
    EXPECT_EQ(lines[2], "✓ [09:05:03] Opened route: " + t.recorded.routes[0]);
}

// Uses a preset that leaves the authority unlocked, so that ticking the lock is a real change with
// a visible effect on the results.
void training_teamai_lock_and_knobs(LabPageTest& t) {
    using Module = labs::TrainingTeamaiModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.training_team_ai_fl.config;
    const auto& results = t.features->jov_workspace.training_team_ai_fl.shown;
    press(t.page<Module>(), "freekick-teamai-offside-trap");
    EXPECT_EQ(group.station_id, "freekick");
    EXPECT_FALSE(group.authority_locked);
    // This is the value before the lock: 16 ms here and 0 after the box is ticked. Without it the
    // later check could pass on a result that was 0 all along.
    EXPECT_EQ(results.effective_fixed_frame_ms, 16);
    // The lock reaches the director and the group at once: the fixed frame drops to 0.
    set_check(t.page<Module>(), "FL Runtime Authority Lock (FF=0ms)", true);
    EXPECT_TRUE(m.director.config.authority_locked);
    EXPECT_TRUE(group.authority_locked);
    EXPECT_EQ(results.effective_fixed_frame_ms, 0);
    set_slider(t.page<Module>(), "60s Possession", -1.0);
    // -1.0 is exact in a float, so it needs no cast, unlike values such as 0.8.
    EXPECT_EQ(m.director.config.possession_balance_60s, -1.0);
    set_slider(t.page<Module>(), "Shot Input Buffer (ms)", 420);
    EXPECT_EQ(group.shot_input_buffer_ms, 420);
    press(t.page<Module>(), "Stage 3D Training, TeamAI & FL Rig");
    // Exactly one template load: this stage opens its own scene, where the stage buttons of the
    // menu and hub labs build into the open one.
    EXPECT_EQ(t.template_loads, 1);
    EXPECT_TRUE(contains(m.tab.status.text, "(12 objs)")) << m.tab.status.text;
}

void gfx_anim_var_cancel_and_preset(LabPageTest& t) {
    using Module = labs::GraphicsAnimTacticalAudioModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.gfx_anim_tactical_audio.config;
    // The flag is copied by value before the box is set. Reading it from the director afterwards
    // would give the new value and make the comparisons below meaningless.
    const bool cancel = m.director.config.var_cancel_active;
    set_check(t.page<Module>(), "VAR Offside Goal Chain Cancel", !cancel);
    EXPECT_EQ(m.director.config.var_cancel_active, !cancel);
    EXPECT_EQ(group.var_cancel_active, !cancel);
    press(t.page<Module>(), "classic-low-fallback");
    EXPECT_EQ(group.preset_id, "classic-low-fallback");
    set_slider(t.page<Module>(), "Announcer Priority (1..10)", 7);
    EXPECT_EQ(m.director.config.priority, 7);
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    // The comparison takes in the command's name and its whole payload, made from the group's
    // settings and results after the preset and the slider.
    EXPECT_EQ(t.recorded.only_command(),
              (std::pair<std::string, std::string>{"apply_gfx_anim_tactical_audio",
                                                   gata_payload(group, t.features->jov_workspace.gfx_anim_tactical_audio.shown)}));
    // Under the status line, each section's heading over its line.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    // Seven lines: the header, the summary, the status, then a heading and a line for each of the
    // two sections. That places the left line at 4 and the right one at 6.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], "✓ [09:05:03] Synced Wave 102 (Sub-Tab 57) to live QuorJOV");
    EXPECT_EQ(lines[4], gata_left_line(m.director));
    EXPECT_EQ(lines[6], gata_right_line(m.director));
}

// Covers the difference between a stored fraction and a slider that works in whole numbers,
// besides the mute box that reaches the group at once.
void sound_stadium_mute_loyalty_and_sync(LabPageTest& t) {
    using Module = labs::SoundStadiumMudPetModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.sound_stadium_mud_pet.config;
    const bool muted = m.director.config.runtime_muted;
    set_check(t.page<Module>(), "Runtime Muted", !muted);
    EXPECT_EQ(m.director.config.runtime_muted, !muted);
    EXPECT_EQ(group.runtime_muted, !muted);
    // The loyalty slider shows the loyalty cut to a whole number and stores the whole number it is moved to.
    m.director.config.pet_loyalty = 77.6;
    // One page is kept for the whole check, so the slider's shown value, its integer flag and the
    // later move all belong to the page built while the loyalty was 77.6.
    const lab::LabPage p = t.page<Module>();
    const auto* loyalty = lab::testing::find_control<lab::PageSlider>(p, "Pet Loyalty (0..100)");
    ASSERT_NE(loyalty, nullptr);
    // The shown value is cut and not rounded: 77.6 becomes 77, where rounding would give 78.
    EXPECT_EQ(loyalty->value, 77.0);
    EXPECT_TRUE(loyalty->integer);
    EXPECT_EQ(m.director.config.pet_loyalty, 77.6);  // building the page moves nothing
    set_slider(p, "Pet Loyalty (0..100)", 40);
    EXPECT_EQ(m.director.config.pet_loyalty, 40.0);
    // The result in the workspace is compared with the director's summary of the active facility,
    // not with the setting of 40, because the summary may be worked out from more than that
    // setting.
    EXPECT_EQ(t.features->jov_workspace.sound_stadium_mud_pet.shown.pet_loyalty,
              m.director.active_facility_pet_summary().loyalty);
    press(t.page<Module>(), "extreme-mud-ducked-var");
    EXPECT_EQ(group.preset_id, "extreme-mud-ducked-var");
    press(t.page<Module>(), "Open Wave 104 Stadium/Pitch Route");
    EXPECT_EQ(t.recorded.routes.size(), 1u);
}

// Checks boxes that stand for a text setting: ticking or unticking one has to store the matching
// word, not a flag.
void crowd_globe_text_boxes_and_stage(LabPageTest& t) {
    using Module = labs::CrowdCharNetGlobeModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.crowd_char_net_globe.config;
    // The torn net box stores the scrap architecture, and unticked the broadcast tower.
    const bool torn = ccng_torn_net_ticked(m.director.config);
    set_check(t.page<Module>(), "Torn Scrap Net (5 Holes)", !torn);
    EXPECT_EQ(m.director.config.goal_architecture, torn ? "broadcast-tower" : "neighborhood-scrap");
    EXPECT_EQ(t.features->jov_workspace.crowd_char_net_globe.shown.damaged_net, !torn);
    set_check(t.page<Module>(), "Crowd V2 Single Atlas (256x128)", false);
    EXPECT_EQ(m.director.config.crowd_style, "v1");
    EXPECT_EQ(group.crowd_style, "v1");
    set_check(t.page<Module>(), "HD 2048x128 LED Hoardings", false);
    EXPECT_FALSE(group.ad_boards_hd);
    set_slider(t.page<Module>(), "Back Shirt Number (1..99)", 23);
    EXPECT_EQ(group.shirt_number, 23);
    press(t.page<Module>(), "retro-aframe-tokyo-globe");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Wave 106 preset: retro-aframe-tokyo-globe");
    press(t.page<Module>(), "Stage 3D Crowd Atlas, UV4 Kit, Goal Net & Globe");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(contains(m.tab.status.text, "Staged 3D Crowd v2 atlas")) << m.tab.status.text;
}

// Checks that results follow a control in both directions, then runs sync, route and stage in one
// go. The status is replaced by each reported action, so its text is compared before the next
// press.
void fl_session_preset_forbidden_flag_sync_and_route(LabPageTest& t) {
    using Module = labs::FootballLifeOnlineSessionModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.zuzadere_vivi_online_session.config;
    EXPECT_TRUE(m.tab.status.text.empty());  // no line before the first action
    EXPECT_EQ(t.page<Module>().presets.labels.size(), 4u);
    press(t.page<Module>(), "cas-supersede-import-race");
    EXPECT_EQ(m.director.config.preset_id, "cas-supersede-import-race");
    EXPECT_EQ(group.preset_id, "cas-supersede-import-race");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Applied Wave 105 preset: cas-supersede-import-race");
    // A control change copies the results at once.
    const auto& results = t.features->jov_workspace.zuzadere_vivi_online_session.shown;
    // The validity has to be copied out here: the results are held by reference and change with
    // the next box. The copy lets the check after unticking ask for the former value, whether that
    // was true or false.
    const bool route_valid = results.live_route_valid;
    set_check(t.page<Module>(), "Forbidden Flag (assertLiveRoute)", true);
    EXPECT_TRUE(m.director.config.live_route_forbidden);
    EXPECT_FALSE(results.live_route_valid);
    set_check(t.page<Module>(), "Forbidden Flag (assertLiveRoute)", false);
    EXPECT_EQ(results.live_route_valid, route_valid);
    set_slider(t.page<Module>(), "Peer RTT (ms)", 120);
    EXPECT_EQ(group.peer_rtt_ms, 120);
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    EXPECT_EQ(t.recorded.saves, 1);
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Synced Wave 105 (Historic Sub-Tab 60) to live QuorJOV");
    EXPECT_EQ(t.recorded.only_command().first, "apply_football_life_online_session");
    press(t.page<Module>(), "Open Wave 105 FL/Online Route");
    ASSERT_EQ(t.recorded.routes.size(), 1u);
    EXPECT_EQ(t.recorded.routes[0].rfind("index.html#football-life?from=studio&flos=1&", 0), 0u);
    press(t.page<Module>(), "Stage 3D FL Vault, Authority, CAS & Online Barrier");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
}

// Covers a lab with a button that can refuse. The same substitution is tried with the owner lock
// on and then off, and the group's count tells whether it took effect.
void live_match_runtime_lock_steps_phase_and_presets(LabPageTest& t) {
    using Module = labs::LiveMatchRuntimeModule;
    Module& m = t.lab<Module>();
    const auto& c = m.director.config;
    const auto& group = t.features->jov_workspace.live_match_runtime;
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    EXPECT_EQ(lines[2], "Built-in Live Match Presets:");  // the caption under the summary
    set_check(t.page<Module>(), "FL Owner Sub Protection", true);
    EXPECT_TRUE(c.fl_owner_sub_blocked);
    EXPECT_TRUE(group.fl_owner_sub_blocked);
    // The count is copied before the refused press, as the group is a live reference. It has to be
    // the same after the refusal and one higher after the accepted press.
    const int subs = group.substitutions_used;
    press(t.page<Module>(), "Queue W12 Sub (#10->#23)");
    // A refusal shows in the status flag as well as in the text, and the count below must not
    // move.
    EXPECT_FALSE(m.tab.status.ok);
    EXPECT_EQ(m.tab.status.text, "[09:05:03] ✗ Blocked: Zuzadere Vivi owner cannot be subbed.");
    EXPECT_EQ(group.substitutions_used, subs);
    // The lock has to be taken off again before the second try, or the same button would be
    // refused once more.
    set_check(t.page<Module>(), "FL Owner Sub Protection", false);
    press(t.page<Module>(), "Queue W12 Sub (#10->#23)");
    EXPECT_TRUE(m.tab.status.ok);
    EXPECT_EQ(group.substitutions_used, subs + 1);
    const int step = c.match_step;
    press(t.page<Module>(), "Advance +50 Steps (Cadence)");
    press(t.page<Module>(), "Advance +50 Steps (Cadence)");
    // Two presses of 50 steps add up to 100, counted from the value copied before the first. A
    // press that started again from an old step would leave the group at 50.
    EXPECT_EQ(group.match_step, step + 100);
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Match step: " + std::to_string(step + 100));
    set_slider(t.page<Module>(), "Match Phase (0..3)", 3);
    EXPECT_EQ(group.match_phase, 3);
    press(t.page<Module>(), "inside-goal-shake-celebration");
    EXPECT_EQ(group.preset_id, "inside-goal-shake-celebration");
    EXPECT_EQ(t.page<Module>().presets.current, live_match_runtime_current_preset(m.director));
    press(t.page<Module>(), "Stage in 3D Scene (12 Entities)");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    press(t.page<Module>(), "Run Audit (QUORLMRT1)");
    EXPECT_EQ(m.tab.status.text, "[09:05:03] ✓ QUORLMRT1 audit passed (3,780 lines ported).");
    press(t.page<Module>(), "Open Route in QuorJOV");
    ASSERT_EQ(t.recorded.routes.size(), 1u);
    // The expected route is built from the group's fields at this point, after the phase and
    // preset changes, so the opened route has to reflect the latest settings.
    EXPECT_EQ(t.recorded.routes[0],
              jov::build_live_match_runtime_route(jov::group_form(jov::kLiveMatchRuntimeConfigFields, group)));
}

// Checks the section button, a preset, a slider and then the actions. The slot count is set after
// the preset, so that the preset can't overwrite it before it is checked.
void route_menu_pad_section_preset_audit_and_actions(LabPageTest& t) {
    using Module = labs::RouteMenuPadDialogueModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.route_menu_pad_dialogue.config;
    press(t.page<Module>(), "R1 Next Section");
    // One step forward from the section the lab starts in has to reach "competitions", so this
    // check depends on the starting section and on the order of the sections.
    EXPECT_EQ(group.menu_section, "competitions");
    press(t.page<Module>(), "cup-knockout-4pad-swap");
    EXPECT_EQ(m.director.config.preset_id, "cup-knockout-4pad-swap");
    EXPECT_EQ(group.preset_id, "cup-knockout-4pad-swap");
    set_slider(t.page<Module>(), "Active Slot Count", 1);
    EXPECT_EQ(group.gamepad_slot_count, 1);
    press(t.page<Module>(), "Run Audit (QUORRMPD1)");
    EXPECT_TRUE(contains(m.tab.status.text, "✓ QUORRMPD1 audit passed")) << m.tab.status.text;
    press(t.page<Module>(), "Sync Live to QuorJOV");
    // The total of one save says that the section step, the preset, the slider and the audit
    // before the sync did not save.
    EXPECT_EQ(t.recorded.saves, 1);
    EXPECT_EQ(t.recorded.only_command().first, "apply_route_menu_pad_dialogue");
    press(t.page<Module>(), "Open Route in QuorJOV");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{jov::build_route_menu_pad_dialogue_route(
                                     jov::group_form(jov::kRouteMenuPadDialogueConfigFields, group))});
    press(t.page<Module>(), "Stage in 3D Scene (12 Entities)");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
}

/// Whether the page has a control labelled `label`.
bool presentation_runtime_page_has(const lab::LabPage& page, const std::string& label) {
    // The labels are compared whole, so a text that differs by a single character counts as
    // absent. The caller has to pass the label in the language the page was built in.
    const std::vector<std::string> labels = lab::testing::page_labels(page);
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// Separates three kinds of step: controls that change the director, a stage that leaves the group
// alone, and buttons that copy. The check box changed early on is the marker that shows when the
// copy happens.
void master_host_controls_wait_and_buttons_copy(LabPageTest& t) {
    using Module = labs::MasterHostOrchestratorModule;
    Module& m = t.lab<Module>();
    const auto& d = m.director;
    const auto& group = t.features->jov_workspace.master_host_orchestrator;
    EXPECT_EQ(page_lines(t.page<Module>())[2], kMasterHostReadyNote);  // nothing pressed yet
    press(t.page<Module>(), "online-lockstep-career-401");
    EXPECT_EQ(d.config.preset_id, "online-lockstep-career-401");
    EXPECT_EQ(group.career_sync_http_status, 401);
    EXPECT_EQ(t.page<Module>().presets.current, master_host_current_preset(d));
    press(t.page<Module>(), "+200 Training Steps");
    // 1600 after a press of +200 means that the preset has to leave the step at 1400. A change to
    // the preset's step has to be carried over to both expectations.
    EXPECT_EQ(d.config.native_step, 1600);
    EXPECT_EQ(group.native_step, 1600);
    set_check(t.page<Module>(), "Online League Pyramid", false);  // a control writes the director only
    EXPECT_FALSE(d.config.career_online_pyramid);
    // The group still holds true from the last button while the director is already false. This
    // gap is what the stage must leave open and the send must close.
    EXPECT_TRUE(group.career_online_pyramid);
    pick(t.page<Module>(), "FL Position", 4);
    EXPECT_EQ(d.config.football_life.position, "CMF");
    // The stage builds into whatever scene is loaded and copies nothing.
    const std::uint8_t template_before = t.document.current_template;
    press(t.page<Module>(), "3B Sahneye Kur (12 Nesne)");
    EXPECT_EQ(t.document.current_template, template_before);
    EXPECT_EQ(t.template_loads, 0);
    EXPECT_EQ(m.tab.status.text, "✓ 3B WebGPU sahnesi kuruldu [09:05:03] -> JovMasterHostOrchestrator3D (12 nesne)");
    EXPECT_TRUE(group.career_online_pyramid);
    press(t.page<Module>(), "Canli Oyuna Gonder (Workspace + Komut)");
    EXPECT_EQ(t.recorded.saves, 1);
    // The send closes the gap: the box and the picked position both arrive, and the payload below
    // is made from the group after that copy.
    EXPECT_FALSE(group.career_online_pyramid);
    EXPECT_EQ(group.football_life.position, "CMF");
    EXPECT_EQ(t.recorded.only_command(),
              (std::pair<std::string, std::string>{"apply_master_host_orchestrator", master_host_payload(group)}));
    press(t.page<Module>(), "QUORMHO1 Denetimi Kos");
    EXPECT_EQ(m.tab.status.text.rfind("✓ QUORMHO1 GECTI [09:05:03] ", 0), 0u) << m.tab.status.text;
    press(t.page<Module>(), "Canli JOV Rotasini Ac");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{jov::build_master_host_orchestrator_route(
                                     jov::group_form(jov::kMasterHostConfigFields, group))});
    // The last line of the page is the third of this lab's summary lines, where the menu and hub
    // labs end with their second.
    EXPECT_EQ(page_lines(t.page<Module>()).back(), master_host_summary_lines(d)[2]);
}

// Follows the tick loop and pause settings through a lab whose controls wait. The first copy is
// made by the route button, so the route has to carry the values set just before.
void match_loop_controls_wait_and_the_cap_offers_only_the_kept_caps(LabPageTest& t) {
    using Module = labs::MatchLoopLabPauseModule;
    Module& m = t.lab<Module>();
    const auto& c = m.director.config;
    const auto& group = t.features->jov_workspace.match_loop_lab_pause;
    EXPECT_EQ(m.tab.status.text.rfind("✓ Hazir — 64. Alt Sekme", 0), 0u);
    // The frame cap offers the five caps the group keeps, and no other: a cap the file could not hold is never set.
    const lab::LabPage p = t.page<Module>();
    const auto* cap = find_control<lab::PageCombo>(p, "Max FPS Cap");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->items, (std::vector<std::string>{"0", "30", "60", "90", "120"}));
    // Index 4 is the entry "120", the cap the lab starts with. The pick below takes index 2, which
    // is "60" in the list just checked.
    EXPECT_EQ(cap->selected, std::optional<std::size_t>(4));
    pick(p, "Max FPS Cap", 2);
    EXPECT_EQ(c.tick_loop.max_fps, 60);
    EXPECT_EQ(group.tick_loop.max_fps, 120);  // no copy yet
    // The combo is looked up on a new page, because the page held above was built with the old cap
    // and still shows it.
    EXPECT_EQ(find_control<lab::PageCombo>(t.page<Module>(), "Max FPS Cap")->preview, "60");
    set_slider(t.page<Module>(), "Compositor Delta (ms)", 65.0);
    EXPECT_EQ(c.tick_loop.compositor_delta_ms, 65.0);
    // The one slider sets two values: the frame callback interval has to follow the compositor
    // delta, here 65 ms for both.
    EXPECT_EQ(c.tick_loop.raf_interval_ms, 65.0);
    pick(t.page<Module>(), "Keyboard Mode", 1);
    EXPECT_EQ(c.pause_menu.keyboard_mode, "split");
    EXPECT_EQ(group.pause_menu.keyboard_mode, "single");
    press(t.page<Module>(), "Canli JOV Rotasini Ac");
    EXPECT_EQ(group.tick_loop.max_fps, 60);
    EXPECT_EQ(group.pause_menu.keyboard_mode, "split");
    // The cap of 60 picked earlier appears as "fps=60". The group still held 120 before this
    // press, so the copy has to come before the route is built.
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#game?from=studio&mllp=1&gfx=broadcast120&fps=60"});
    press(t.page<Module>(), "Step 144Hz Frame (+6.94ms)");
    // One frame at 144 Hz lasts 1000 / 144, about 6.94 ms. The button stores that number directly,
    // so it is compared as a plain double, without the float step of the sliders.
    EXPECT_EQ(c.tick_loop.compositor_delta_ms, 6.94);
    EXPECT_EQ(m.tab.status.text.rfind("✓ 144Hz kare islendi [", 0), 0u) << m.tab.status.text;
    press(t.page<Module>(), "Capture Split-Right Shoot Bind");
    EXPECT_TRUE(group.pause_menu.pause_menu_open);
    press(t.page<Module>(), "QUORMLLP1 Denetimi Kos");
    EXPECT_EQ(m.tab.status.text.rfind("✓ QUORMLLP1 GECTI [", 0), 0u);
    press(t.page<Module>(), "native-role-profile-ab-lab");
    EXPECT_EQ(group.preset_id, "native-role-profile-ab-lab");
}

// Checks pairs of settings that have to move together, in the tuning part and in the clip editor,
// and the button that steps a frame and copies.
void devtools_mirror_follows_at_once_and_the_frame_step_copies(LabPageTest& t) {
    using Module = labs::DevtoolsDiagAnimEditorModule;
    Module& m = t.lab<Module>();
    jov::DevtoolsDiagAnimEditorConfig& c = m.director.config;
    c.tuning.mirrored_view = true;
    (void)t.page<Module>();
    EXPECT_TRUE(c.editor_mirrored_view);  // the clip editor follows as the page is built
    set_check(t.page<Module>(), "Mirrored View (L<->R Swap)", false);
    EXPECT_FALSE(c.tuning.mirrored_view);
    EXPECT_FALSE(c.editor_mirrored_view);
    set_check(t.page<Module>(), "Symmetry Pair Write", true);
    EXPECT_TRUE(c.editor_symmetry_write);
    pick(t.page<Module>(), "Defense Audit Phase", 1);
    EXPECT_EQ(c.defense_phase, 1);
    // One pick writes two settings, the defense phase and the sample phase. Writing just one of
    // them would let the two drift apart.
    EXPECT_EQ(c.sample_phase, 1);
    // The frame is copied before the press because the director moves on with it. The expected
    // value wraps at the end of the clip: with 30 frames, 29 goes to 0 and not to 30.
    const int frame = c.current_frame;
    press(t.page<Module>(), "Kare Ilerlet (+1 Wrap)");
    EXPECT_EQ(t.features->jov_workspace.devtools_diag_anim_editor.current_frame, (frame + 1) % c.frame_count);
    // The phase was picked before the frame button and is found in the group now, so the button
    // copies more than the frame it steps.
    EXPECT_EQ(t.features->jov_workspace.devtools_diag_anim_editor.defense_phase, 1);
    press(t.page<Module>(), "QUORDDAE1 Denetimi Kos");
    EXPECT_EQ(m.tab.status.text.rfind("✓ QUORDDAE1 GECTI [09:05:03] ", 0), 0u) << m.tab.status.text;
}

// Checks a control that appears only while its condition holds, a button that counts up, and a
// pick that waits for the send.
void career_tactics_hides_the_injury_days_and_counts_substitutions(LabPageTest& t) {
    using Module = labs::CareerTacticsFlTrainingModule;
    Module& m = t.lab<Module>();
    jov::CareerTacticsFlTrainingConfig& c = m.director.config;
    EXPECT_EQ(m.tab.status.text, kCareerTacticsReadyNote);
    // The injury and its length are written directly so that the slider is there at the start.
    // Without that first positive check, a slider missing for any other reason would look like
    // correct hiding.
    c.loan_active_injury = true;
    c.injury_days = 75;
    EXPECT_TRUE(presentation_runtime_page_has(t.page<Module>(), "Sakatlik Suresi (Gun)"));
    set_check(t.page<Module>(), "Kiralik Aktif Sakatlik (>=60g Bloke)", false);
    EXPECT_FALSE(presentation_runtime_page_has(t.page<Module>(), "Sakatlik Suresi (Gun)"));
    // Hiding the slider must not clear the setting: the 75 days are still stored and would be
    // there again if the box were ticked.
    EXPECT_EQ(c.injury_days, 75);
    // These writes put the lab after kick-off with one substitution used, so the press has a known
    // result: 2 in the group and "toplam=2" in the status.
    c.is_pre_game = false;
    c.subs_used = 1;
    press(t.page<Module>(), "Oyuncu Degisikligi +1");
    EXPECT_EQ(t.features->jov_workspace.career_tactics_fl_training.config.subs_used, 2);
    EXPECT_EQ(m.tab.status.text, "✓ Degisiklik kaydedildi [09:05:03] toplam=2");
    pick(t.page<Module>(), "Taktik Dizilisi", 2);
    EXPECT_EQ(c.formation, "3-5-2");
    EXPECT_EQ(t.features->jov_workspace.career_tactics_fl_training.config.formation, "4-3-3");  // waits for an action
    press(t.page<Module>(), "Canli Oyuna Gonder (Workspace + Komut)");
    // The send brings the formation over from the director, which ends the wait checked above,
    // where the group still had "4-3-3".
    EXPECT_EQ(t.features->jov_workspace.career_tactics_fl_training.config.formation, "3-5-2");
    EXPECT_EQ(t.recorded.only_command().first, "apply_career_tactics_fl_training");
}

// Lists the cases under the names they are reported by. A function that isn't entered here is not
// part of what the accessor returns.
constexpr PageCase kPresentationRuntimeCases[] = {
    {"career dev, sim & staff: presets, sliders, stage, sync and open", career_dev_sim_staff_presets_sliders_and_actions},
    {"mind & manager: the rebase preset, the source schema and the match route", mind_manager_rebase_schema_and_route},
    {"training & team AI: the freekick preset, the authority lock and the knobs", training_teamai_lock_and_knobs},
    {"graphics & announcer: the VAR cancel box, a preset and sync", gfx_anim_var_cancel_and_preset},
    {"sound, stadium, mud & pet: the mute box and the whole-number loyalty", sound_stadium_mute_loyalty_and_sync},
    {"crowd, net & globe: the two text boxes, a slider, a preset and the stage", crowd_globe_text_boxes_and_stage},
    {"session: a preset, the forbidden flag, sync, the route and the stage", fl_session_preset_forbidden_flag_sync_and_route},
    {"live match runtime: the owner lock, the steps, the phase, presets and actions",
     live_match_runtime_lock_steps_phase_and_presets},
    {"route, menu & pad: the section step, a preset, the slots, the audit and the actions",
     route_menu_pad_section_preset_audit_and_actions},
    {"master host: the controls write the director, the buttons and actions copy", master_host_controls_wait_and_buttons_copy},
    {"match loop: the controls wait for a button, the cap offers the kept caps", match_loop_controls_wait_and_the_cap_offers_only_the_kept_caps},
    {"dev tools: the mirror follows at once, the frame step copies", devtools_mirror_follows_at_once_and_the_frame_step_copies},
    {"career tactics: the injury days only with the injury, the substitution count",
     career_tactics_hides_the_injury_days_and_counts_substitutions},
};

}  // namespace

// The array turns into a span that takes its length from the array's type, so adding an entry
// needs no count to be updated. The data has static storage and outlives the caller's use.
std::span<const PageCase> presentation_runtime_page_cases() { return kPresentationRuntimeCases; }

}  // namespace quor::editor::testing
