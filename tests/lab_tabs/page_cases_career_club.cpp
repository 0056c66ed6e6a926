// The page cases of the career labs of the club (see page_cases.h); a lab's case names the lab, presses and sets its
// page's controls through the probe and checks what follows.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/broadcast_analytics_tab.h"
#include "editor/lab_tabs/calendar_replay_tab.h"
#include "editor/lab_tabs/career_sim_tab.h"
#include "editor/lab_tabs/club_builder_tab.h"
#include "editor/lab_tabs/club_economy_tab.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/lab_tabs/facility_tab.h"
#include "editor/lab_tabs/football_life_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/manager_discipline_tab.h"
#include "editor/lab_tabs/media_press_tab.h"
#include "editor/labs/broadcast_analytics_lab.h"
#include "editor/labs/calendar_replay_lab.h"
#include "editor/labs/career_sim_lab.h"
#include "editor/labs/club_builder_lab.h"
#include "editor/labs/club_economy_lab.h"
#include "editor/labs/development_budget_lab.h"
#include "editor/labs/facility_lab.h"
#include "editor/labs/football_life_lab.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/media_press_lab.h"
#include "engine/world/facility_campus.h"
#include "jov/match/broadcast_stinger.h"
#include "jov/match/replay_recorder.h"
#include "jov/rules/career/career_calendar.h"
#include "jov/rules/career/career_match_sim.h"
#include "jov/rules/career/player_rpg.h"
#include "jov/rules/career/story_campaign.h"
#include "jov/rules/club/club_builder.h"
#include "jov/rules/club/club_media.h"
#include "jov/rules/club/staff_hierarchy.h"
#include "jov/rules/club/staff_roles.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "jov/workspace/studio_club_snapshots.h"
#include "jov/workspace_groups/career_sim_record.h"
#include "jov/workspace_groups/development_budget_record.h"
#include "jov/workspace_groups/football_life_record.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::press;

// The case runs as one story on one fixture, so a later step sees what the earlier presses left.
// The page is asked for again after a change, because an LabPage held by value shows the state it
// was built from.
void manager_brain_scenario_cards_and_lock(LabPageTest& t) {
    using Module = labs::ManagerDisciplineModule;
    // A reference, so the director and tab fields checked below are read live after every press,
    // without fetching the lab again.
    Module& m = t.lab<Module>();
    // A scenario preset evaluates at once and reports the decision.
    press(t.page<Module>(), "0-2 Chase Game");
    EXPECT_TRUE(contains(m.tab.status.text, "Evaluated Manager V3 scenario -> ")) << m.tab.status.text;
    // The yellow card lands on the selected starter and reaches the group.
    press(t.page<Module>(), "Yellow Card");
    EXPECT_EQ(m.director.yellows, 1);
    // The same card is counted in two places: the lab's director and the workspace group that Sync
    // sends. A press that updated just one of them would fail here.
    EXPECT_EQ(t.features->jov_workspace.manager_discipline.yellow_cards, 1);
    // The owner lock's check box carries the striker's name and takes the lock.
    const lab::LabPage p = t.page<Module>();
    // The label holds a player's name and so is not spelled out here. The walk finds it by its
    // fixed part, and the full text then serves to set the check box and to read it back.
    std::string lock_label;
    lab::testing::walk_page(p, [&](const lab::PageItem& item) {
        if (const auto* c = std::get_if<lab::PageCheck>(&item.what); c && contains(c->label, "Owner Sub Lock"))
            lock_label = c->label;
    });
    // An empty label means that no check box matched; stopping here keeps the steps below from
    // looking for a control with no name.
    ASSERT_FALSE(lock_label.empty());
    lab::testing::set_check(p, lock_label, true);
    EXPECT_TRUE(lab::testing::find_control<lab::PageCheck>(t.page<Module>(), lock_label)->value);
    EXPECT_EQ(m.director.owner_locked_player_id, "p10");
    // The whole text is compared, time stamp included, so this holds only while the fixture's
    // clock gives 09:05:03.
    EXPECT_EQ(m.tab.status.text, "[09:05:03] Owner substitution lock enabled: p10");
    // The mean-fatigue slider moves the peak with it.
    lab::testing::set_slider(t.page<Module>(), "Mean Fatigue", 0.5);
    // The slider sets the mean and the evidence reports the peak: a mean of 0.5 gives a peak of
    // 0.62, which is 0.12 above it. The tolerance absorbs floating point rounding.
    EXPECT_NEAR(m.tab.evidence.peak_fatigue, 0.62, 1e-6);
    // Sync sends the group's payload.
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    // An assertion that ends the case, since the next line indexes the first command and would
    // read past an empty list. It also shows that the presses before Sync sent nothing.
    ASSERT_EQ(t.recorded.commands.size(), 1u);
    EXPECT_EQ(t.recorded.commands[0].first, "apply_manager_discipline");
    // The stage loads the stadium (no football venue yet) as one undo step and colours the home players.
    press(t.page<Module>(), "Apply Cards/Fatigue to 3D");
    EXPECT_EQ(t.template_loads, 1);
    // Loading the template and colouring the players must share one undo step, so that a single
    // undo takes back the whole press.
    EXPECT_EQ(undo_steps(t.document), 1u);
    EXPECT_TRUE(contains(m.tab.status.text, "Applied discipline & fatigue to 3D pitch (")) << m.tab.status.text;
    EXPECT_EQ(lab::testing::page_lines(t.page<Module>()).front(),
              "JOV 2027 Manager Brain V3, 3-Sub Lineup & Referee Discipline Lab (Live 3D Pitch)");
}

// Follows a shot from the page's choices through the engine into the workspace group, then the
// overlay settings from the group into the HUD. The venue, side and outcome have to be pressed
// before the canvas click, because the click records a shot with whatever is chosen at that
// moment.
void broadcast_shot_stinger_hud_and_push(LabPageTest& t) {
    using Module = labs::BroadcastAnalyticsModule;
    FootballFeatures& f = *t.features;
    jov::BroadcastAnalyticsEngine& engine = f.broadcast_analytics_engine;
    const jov::BroadcastAnalyticsWorkspaceSnapshot& group = f.jov_workspace.broadcast_analytics;
    // The small pitch, the away side and a save; a click at the canvas's left edge is the pitch's left end.
    press(t.page<Module>(), "Halı Saha 44x24m");
    EXPECT_EQ(group.venue_mode, "halisaha");
    press(t.page<Module>(), "← Away");
    press(t.page<Module>(), "Saved");
    // Built after the three choices and kept in a variable, because the canvas pointer found below
    // points into this page and must not outlive it.
    const lab::LabPage p = t.page<Module>();
    EXPECT_TRUE(lab::testing::find_item(p, "[Halı Saha 44x24m]") != nullptr);  // the chosen venue in brackets
    const auto* pitch = lab::testing::find_control<lab::PageCanvas>(p, "##BroadcastShotPitchCanvas");
    ASSERT_NE(pitch, nullptr);
    EXPECT_EQ(pitch->height, kBroadcastPitchHeight);
    // Counted beforehand so that the check is on the one shot added, whatever number of shots the
    // engine starts with.
    const std::size_t shots = engine.shots.size();
    // The canvas is placed at x 10 and is 400 wide, so a click at 10.5 lies half a pixel inside
    // its left edge. On a 44 m pitch that is about 0.055 m from the end at -22, well within the
    // 0.2 m allowed below.
    lab::testing::click_canvas(p, "##BroadcastShotPitchCanvas", {{10.0f, 20.0f}, {400.0f, kBroadcastPitchHeight}},
                               {10.5f, 94.0f});
    ASSERT_EQ(engine.shots.size(), shots + 1);
    // Team 1 and outcome 1 are what the Away and Saved presses chose; a click that ignored the
    // page's choices would show up here.
    EXPECT_EQ(engine.shots.back().team, 1);
    EXPECT_EQ(engine.shots.back().outcome, 1);
    EXPECT_NEAR(engine.shots.back().x, -22.0f, 0.2f);
    EXPECT_EQ(engine.shots.back().minute, 74);
    // Searching backwards from position 0 and finding a match at 0 means that the text begins with
    // this prefix. The file uses this form wherever the rest of a message holds values that the
    // case does not pin down.
    EXPECT_EQ(t.studio_status.text.rfind("✓ Shot recorded (Batu Selvi): xG ", 0), 0u) << t.studio_status.text;
    // Compared exactly on purpose: the group has to carry the engine's own total and not one that
    // was rounded or worked out separately.
    EXPECT_EQ(group.away_xg, engine.away.xg);

    // The stinger plays over the 3D view; the lower-third switch alone leaves the viewport until the HUD is applied.
    t.live_view = true;
    press(t.page<Module>(), "🎬 Play Stinger on 3D Viewport");
    EXPECT_EQ(f.broadcast_stinger_director.phase, static_cast<std::uint8_t>(jov::StingerPhase::Cover));
    EXPECT_FALSE(t.live_view);
    lab::testing::set_check(t.page<Module>(), "Lower-Third Banner", false);
    // Two states are told apart here: the switch writes the workspace group at once, while the HUD
    // drawn over the view keeps its old value until the Apply press copies it across.
    EXPECT_FALSE(group.show_lower_third);
    EXPECT_TRUE(f.broadcast_hud.show_lower_third);
    press(t.page<Module>(), "📺 Apply to 3D Broadcast HUD");
    EXPECT_FALSE(f.broadcast_hud.show_lower_third);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Updated 3D Broadcast HUD & Scorebug (", 0), 0u);

    press(t.page<Module>(), "⚡ Push Live to QuorJOV");
    // The count covers the whole case, so a value of 1 also proves that none of the earlier
    // presses saved.
    EXPECT_EQ(t.recorded.saves, 1);
    EXPECT_EQ(t.recorded.only_command().first, "apply_broadcast_analytics");
    press(t.page<Module>(), "Clear");
    EXPECT_TRUE(engine.shots.empty());
    EXPECT_EQ(lab::testing::page_lines(t.page<Module>()).front(), "Broadcast, Ratings & xG");
}

/// How many buttons of the page carry a label that holds `part`.
std::size_t career_club_buttons_with(const lab::LabPage& page, std::string_view part) {
    // Counts by substring, so the part may sit in the visible text or in the id after the ##
    // marks. An empty part would match every button visited. Buttons of table rows are not
    // counted, as they are strings inside a PageTable and need career_club_row_buttons.
    std::size_t n = 0;
    lab::testing::walk_page(page, [&](const lab::PageItem& item) {
        if (const auto* b = std::get_if<lab::PageButton>(&item.what); b && b->label.find(part) != std::string::npos)
            ++n;
    });
    return n;
}

// Covers the two halves of one lab, the career calendar and the replay recorder. Both live in the
// shared features and not in the page, so the references taken here show the effect of each press
// directly.
void calendar_days_replay_capture_and_bookmarks(LabPageTest& t) {
    using Module = labs::CalendarReplayModule;
    jov::CareerCalendarDirector& calendar = t.features->shared->career_calendar;
    jov::ReplayRecorder& replay = t.features->replay;
    // Emptied first because the Play press further down has to meet a recorder with no frames; a
    // clip left in it would start to play.
    replay.clear();
    press(t.page<Module>(), "Reset");
    EXPECT_EQ(calendar.state.elapsed_day, 0);
    press(t.page<Module>(), "+7 Days (1 Round)");
    EXPECT_EQ(calendar.state.elapsed_day, 7);
    EXPECT_EQ(t.features->jov_workspace.calendar_replay.elapsed_days, 7);
    press(t.page<Module>(), "+1 Day");
    // The advances add up: 7 days from the round and 1 more make 8. The Turkish reset at the end
    // needs this non-zero day to have something to undo.
    EXPECT_EQ(calendar.state.elapsed_day, 8);

    // The visible word changes between Play and Pause with the state, while the part from ###
    // stays the same. The case therefore has to name the word that the page shows at this point.
    press(t.page<Module>(), "Play###ReplayPlayPause");
    EXPECT_FALSE(replay.playing);  // nothing captured yet
    press(t.page<Module>(), "Capture 4s 3D Goal Clip");
    // The exact frame count pins the clip's length and its sampling rate together, so a change to
    // either one has to be matched here.
    EXPECT_EQ(replay.frames.size(), 121u);
    EXPECT_TRUE(replay.playing);
    // Capturing also switches the document to the football stadium, a side effect on the project
    // that goes beyond the recorder.
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    // The clip's own bookmarks, each a button of its own.
    EXPECT_EQ(career_club_buttons_with(t.page<Module>(), "##bm"), replay.bookmarks.size());
    // The clip's own bookmarks have labels of another form, so the Moment button found after the
    // next press can only be the one that was added by hand.
    EXPECT_EQ(career_club_buttons_with(t.page<Module>(), "Moment #"), 0u);
    press(t.page<Module>(), "Pause###ReplayPlayPause");
    EXPECT_TRUE(replay.paused);
    press(t.page<Module>(), "+ Add Bookmark");
    // The visible number counts from 1 and the id from 0: the clip brings three bookmarks, so the
    // added one is the fourth and reads Moment #4 with the id bm3.
    EXPECT_EQ(career_club_buttons_with(t.page<Module>(), "Moment #4##bm3"), 1u);
    press(t.page<Module>(), "Spider Cam");
    EXPECT_EQ(replay.angle, 4);
    EXPECT_EQ(t.features->jov_workspace.calendar_replay.replay_angle, "spider_cam");
    press(t.page<Module>(), "Moment #4##bm3");
    // Jumping to a bookmark must not resume playback: the recorder was paused before the press and
    // has to stay paused after it.
    EXPECT_TRUE(replay.paused);
    press(t.page<Module>(), "Stop");
    EXPECT_FALSE(replay.playing);
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    EXPECT_EQ(t.lab<Module>().tab.status.text, "[09:05:03] Synced Calendar & Replay settings to live game.");
    press(t.page<Module>(), "Moment Viewer (moment.html)");
    EXPECT_EQ(t.features->jov_workspace.calendar_replay.target_screen, "moment");

    t.language = Language::Turkish;
    press(t.page<Module>(), "Sıfırla");
    EXPECT_EQ(calendar.state.elapsed_day, 0);
}

/// The labels of the page's table row buttons that begin with `prefix`.
std::vector<std::string> career_club_row_buttons(const lab::LabPage& page, std::string_view prefix) {
    // The labels are copied out as strings, because callers pass a temporary page that is gone
    // once the call's statement ends. They keep the order of the tables and rows, which lets a
    // caller compare the whole list.
    std::vector<std::string> out;
    lab::testing::walk_page(page, [&](const lab::PageItem& item) {
        if (const auto* t = std::get_if<lab::PageTable>(&item.what))
            for (const lab::PageTableRow& row : t->rows)
                if (row.button.rfind(prefix, 0) == 0) out.push_back(row.button);
    });
    return out;
}

// Credits and drafts are tested before the reset and the identity after it, since Reset Draft puts
// the credits back to 0 and the owned count back to 4.
void club_builder_packs_drafts_filters_screens_and_identity(LabPageTest& t) {
    using Module = labs::ClubBuilderModule;
    jov::ClubBuilderDirector& director = t.features->shared->club_builder_director;
    const jov::ClubBuilderRecord& group = t.features->jov_workspace.club_builder;
    const ClubBuilderTabState& tab = t.lab<Module>().tab;
    // A page may have no status at all or one with an empty text; both count as nothing reported
    // yet.
    EXPECT_FALSE(t.page<Module>().status.has_value() &&
                 !t.page<Module>().status->text.empty());  // none before an action
    press(t.page<Module>(), "Claim##legend-pack");
    EXPECT_EQ(director.approved_credits, 440000);
    EXPECT_EQ(director.credit_orders, 1);
    EXPECT_TRUE(contains(tab.status.text, "Claimed credit package: +440000")) << tab.status.text;
    press(t.page<Module>(), "Draft##bld-mid-1");
    EXPECT_TRUE(director.is_owned("bld-mid-1"));
    // Four owned to begin with plus the one drafted make 5; the reset further down returns the
    // count to 4.
    EXPECT_EQ(group.owned_count, 5);
    const std::vector<std::string> drafts = career_club_row_buttons(t.page<Module>(), "Draft##");
    EXPECT_EQ(std::count(drafts.begin(), drafts.end(), "Draft##bld-mid-1"), 0);  // left the list
    // Picks by position in the list, not by name, so the order of the role choices matters to this
    // step and to the filtered list checked after it.
    lab::testing::pick(t.page<Module>(), "Role", 1);
    EXPECT_EQ(tab.role, 1);
    // "bld-gk-1": the other keeper is owned.
    EXPECT_EQ(career_club_row_buttons(t.page<Module>(), "Draft##"), (std::vector<std::string>{"Draft##bld-gk-1"}));
    press(t.page<Module>(), "Store (#career-store)");
    EXPECT_EQ(group.target_screen, "store");
    // Drops the time stamp in front: the bracketed 09:05:03 takes 10 characters and the space
    // after it 1, which makes 11. A text shorter than that would make substr throw.
    EXPECT_EQ(tab.status.text.substr(11), "Opened live route: index.html#career-store");
    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    EXPECT_TRUE(contains(tab.status.text, "Synced Club Builder & Store state to live game.")) << tab.status.text;
    press(t.page<Module>(), "Reset Draft");
    EXPECT_EQ(director.approved_credits, 0);
    EXPECT_EQ(group.owned_count, 4);

    // The name field: the director takes a typed text unless it is empty.
    lab::testing::set_text(t.page<Module>(), "Club Name", "");
    // Clearing the field leaves the previous name standing, so the club never ends up nameless
    // while the user is retyping it.
    EXPECT_EQ(director.identity.club_name, "Quor Athletic FC");
    lab::testing::set_text(t.page<Module>(), "Club Name", "Kuzey SK");
    EXPECT_EQ(director.identity.club_name, "Kuzey SK");

    press(t.page<Module>(), "Apply Club Identity to 3D Squad");
    EXPECT_EQ(t.matchups.size(), 1u);
    // The identity has to arrive in two places, the home squad of the lab and the club override of
    // the workspace, and both are compared with the director as the source.
    EXPECT_EQ(t.features->lab_home_squad.name, director.identity.club_name);
    EXPECT_EQ(t.features->jov_workspace.club_override.primary_hex, director.identity.home_shirt_hex);
    EXPECT_TRUE(contains(tab.status.text, "Applied club identity in 3D: ")) << tab.status.text;
}

// The button labels of this page contain live staff counts, so the case builds them with the
// page's own label functions. Each label has to be worked out right before its press, as a hire or
// a reset changes the counts.
void club_economy_departments_chart_hire_and_result(LabPageTest& t) {
    using Module = labs::ClubEconomyModule;
    auto& staff = t.features->shared->club_management;
    auto& group = t.features->jov_workspace.club_economy;
    // Taken by position, while the count and the forest below are asked for by the id medical.
    // Entry 2 must stay the medical department, or the label would mix two departments and match
    // no button.
    const jov::StaffDepartmentDef& medical = jov::all_staff_departments()[2];
    press(t.page<Module>(),
          staff_department_button_label(medical, staff.department_staff_count("medical"), Language::English));
    EXPECT_EQ(group.active_department, "medical");
    // Choosing a department also moves the focus to a role in it, so that a hire made next cannot
    // land on a role of the department shown before.
    EXPECT_EQ(group.focus_role_id, "club-doctor");
    const jov::StaffHierarchyForest forest = jov::build_builtin_staff_department_forest("medical");
    // Guards the access to the second node below. The second is used because pressing it has to
    // move the focus away from the one the department set.
    ASSERT_GE(forest.nodes.size(), 2u);
    const jov::StaffHierarchyNode& second = forest.nodes[1];
    press(t.page<Module>(),
          staff_org_row(second, staff.assigned_count(second.role_id), Language::English) + "##" + second.role_id);
    EXPECT_EQ(group.focus_role_id, second.role_id);
    // Read before the hire, so the check is on the increase by one and does not depend on how many
    // the starter staff has in this role.
    const int before = staff.assigned_count(second.role_id);
    press(t.page<Module>(), "+ Hire Role");
    EXPECT_EQ(staff.assigned_count(second.role_id), before + 1);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Hired staff: " + second.role_id + " (", 0), 0u) << t.studio_status.text;
    EXPECT_TRUE(t.studio_status.ok);
    press(t.page<Module>(), "Loss (0-2)");
    EXPECT_EQ(t.lab<Module>().tab.sim_result_mode, 2);
    press(t.page<Module>(), "Reset Starter");
    // The reset restores the starter staff of 7, which drops the person hired above.
    EXPECT_EQ(staff.members.size(), 7u);
    // The economy's sliders and switches edit the group itself.
    lab::testing::set_slider(t.page<Module>(), "Division", 2);
    lab::testing::set_check(t.page<Module>(), "Youth Center", true);
    EXPECT_EQ(group.division_level, 2);
    EXPECT_TRUE(group.has_youth_center);
    press(t.page<Module>(), "⚡ Push Economy to Live Game");
    EXPECT_EQ(t.recorded.only_command().first, "apply_club_economy");
    // Div 2 in the message comes from the slider moved above, so the push has to read the group as
    // edited and not the values the page opened with.
    EXPECT_EQ(t.studio_status.text.rfind("✓ Pushed club economy live (Div 2 · Net ", 0), 0u) << t.studio_status.text;
}

// Works on the second player throughout: the presses after the selection act on the slot that
// sel_idx names, so the selection has to come first.
void development_trains_resolves_a_concern_audits_and_pushes(LabPageTest& t) {
    using Module = labs::DevelopmentBudgetModule;
    jov::PlayerDevelopmentDirector& dev = t.features->shared->player_development;
    jov::PlayerDevelopmentWorkspaceSnapshot& group = t.features->jov_workspace.player_development;
    DevelopmentTabState& tab = t.lab<Module>().tab;
    // A precondition of the case: without a concern at the start, the check after the Monitor
    // press would pass even if the press did nothing.
    ASSERT_TRUE(dev.slots[1].workload_concern);
    press(t.page<Module>(), development_player_button_label(dev.slots[1], 1));
    EXPECT_EQ(tab.sel_idx, 1);
    press(t.page<Module>(), "Defense");
    // Each choice is checked twice, as an enum in the selected player's slot and as a text id in
    // the group, since the two have to agree.
    EXPECT_EQ(dev.slots[1].focus, jov::DevelopmentFocus::Defense);
    EXPECT_EQ(group.focus, "defense");
    press(t.page<Module>(), "Rest");
    EXPECT_EQ(dev.slots[1].intensity, jov::TrainingIntensity::Rest);
    EXPECT_EQ(group.intensity, "rest");
    // The present value is read and then inverted, so the step makes a real change whichever way
    // the gym starts.
    const bool gym = group.has_gym;
    lab::testing::set_check(t.page<Module>(), "Gym (+12% Physical)", !gym);
    EXPECT_EQ(group.has_gym, !gym);

    press(t.page<Module>(), "👁 Monitor");
    EXPECT_FALSE(dev.slots[1].workload_concern);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Monitoring player: ", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "▶ +14 Days Training Camp");
    EXPECT_EQ(dev.days_simulated, 14);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Simulated +14d camp · Breakthroughs: ", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "⚽ Match Win (90')");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Applied 90' Win deltas (", 0), 0u) << t.studio_status.text;

    // Shows that no audit ran earlier, so the budget found after the press comes from that press.
    EXPECT_FALSE(t.plugins.last_render_budget.has_value());
    press(t.page<Module>(), "📊 Audit Active 3D Scene Render Budget");
    ASSERT_TRUE(t.plugins.last_render_budget.has_value());
    EXPECT_EQ(t.studio_status.text.rfind("✓ Render Budget [", 0), 0u) << t.studio_status.text;
    lab::testing::set_slider(t.page<Module>(), "GPU LOD Bias", 1.5);
    // 1.5 has an exact binary form, so the slider's value can be compared with the float without a
    // tolerance.
    EXPECT_EQ(group.render_lod_bias, 1.5f);
    press(t.page<Module>(), "⚡ Push Dev & LOD Live");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Pushed development & LOD live (rev ", 0), 0u) << t.studio_status.text;
    // After the push the headless render settings hold the same bias as the group, so both sides
    // run with one value.
    EXPECT_EQ(group.render_lod_bias, tab.headless_render.lod_bias);
    press(t.page<Module>(), "📈 Development");
    EXPECT_EQ(group.target_screen, "development");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Opened Development: index.html#career-development (", 0), 0u)
        << t.studio_status.text;

    t.language = Language::Turkish;
    press(t.page<Module>(), "Hafif");
    EXPECT_EQ(group.intensity, "light");

    // The squad shrinks below the selection: the last player is selected; an empty squad leaves the GPU section.
    tab.sel_idx = 3;
    dev.slots.resize(2);
    (void)t.page<Module>();
    // Building the page is what corrects the selection, without any press: index 3 with two
    // players left becomes 1, the last valid index.
    EXPECT_EQ(tab.sel_idx, 1);
    dev.slots.clear();
    // Cleared so that the result checked below must come from the Turkish button and not from the
    // audit made earlier.
    t.plugins.last_render_budget.reset();
    press(t.page<Module>(), "📊 Aktif 3B Sahne Render Bütçesini Denetle");
    EXPECT_TRUE(t.plugins.last_render_budget.has_value());
}

void facility_plan_floors_furniture_and_minigame(LabPageTest& t) {
    using Module = labs::FacilityModule;
    // Starts from another template so that the switch to the campus on the plan click can be seen.
    t.load_template(ProjectTemplate::FootballStadium);
    auto& campus = t.features->jov_workspace.facility_campus;
    press(t.page<Module>(), "1st (4+2 Terraces)");
    EXPECT_EQ(campus.active_floor, 1);
    EXPECT_EQ(campus.cutaway_floor, 1);
    // A click on the lounge in the plan loads the campus and flies there; the plan names the room under the pointer.
    const lab::LabPage p = t.page<Module>();
    // Points into the page held above, which therefore has to stay alive until the last use of the
    // canvas.
    const auto* canvas = lab::testing::find_control<lab::PageCanvas>(p, "##FacilityFloorplanCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->height, kFacilityPlanHeight);
    // Any position and size would do as long as the rectangle, the tooltip and the click all share
    // it: the room's rectangle is computed from the same origin and width.
    const lab::CanvasPlace place{{20.0f, 30.0f}, {400.0f, kFacilityPlanHeight}};
    // Copied out of the lookup and dereferenced at once, so the id must name a room in the table.
    const FacilityRoomSpec lounge = *find_facility_room("lower-player-lounge");
    const PlanRect r = facility_room_rect(FacilityPlan{place.origin, place.size.x}, lounge);
    // The middle of the room is the point furthest from its walls, so rounding at the edges cannot
    // move the click into a neighbouring room.
    const Vec2 centre{(r.min.x + r.max.x) * 0.5f, (r.min.y + r.max.y) * 0.5f};
    ASSERT_TRUE(canvas->tooltip);
    EXPECT_EQ(canvas->tooltip(place, lab::CanvasInput{centre, true, false, false}),
              facility_room_tooltip(lounge, Language::English));
    // The point 0, 0 lies left of and above the canvas, which starts at 20, 30, so no room is
    // under it and the text is empty.
    EXPECT_EQ(canvas->tooltip(place, lab::CanvasInput{{0.0f, 0.0f}, true, false, false}), "");
    lab::testing::click_canvas(p, "##FacilityFloorplanCanvas", place, centre);
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::ClubFacilityCampus));
    EXPECT_EQ(campus.focus_room_id, "lower-player-lounge");
    EXPECT_TRUE(t.viewport.camera_flight.active);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Flew 3D camera to room: Player Games Lounge (", 0), 0u)
        << t.studio_status.text;

    press(t.page<Module>(), "Sofa");
    // The new piece becomes the selected entity, which is how the case finds it; the assertion
    // guards the dereference on the next line.
    ASSERT_TRUE(t.document.selected_entity.has_value());
    EXPECT_EQ(t.document.scene.get(*t.document.selected_entity)->tag, "FacilityFloor1");
    press(t.page<Module>(), "ultra");
    EXPECT_EQ(campus.president_office_tier, "ultra");
    // The list control takes a position, so the id is turned into one by counting the entries
    // before it. This way the table can be reordered without changing the case.
    std::size_t billiards = 0;
    for (const FacilityMinigameSpec& game : all_facility_minigames()) {
        if (game.id == "lower-lounge-billiards") break;
        ++billiards;
    }
    lab::testing::pick(t.page<Module>(), "Lounge Minigame (11)", billiards);
    EXPECT_EQ(campus.active_minigame_id, "lower-lounge-billiards");
    press(t.page<Module>(), "🏢 Load 4-Story 3D Club Campus (WebGPU)");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Loaded 4-story 33-room 3D club campus (", 0), 0u);
    press(t.page<Module>(), "↗ Sync Facility Config to Workspace");
    EXPECT_EQ(t.recorded.only_command().first, "apply_facility_campus");
}

// Uses the story director and the workspace group side by side: the director keeps progress,
// choices and the hero's profile, and the group keeps what is selected on the page. The checks
// switch between them to show that a press carries over.
void football_life_chapters_episodes_tones_physique_and_training(LabPageTest& t) {
    using Module = labs::FootballLifeModule;
    jov::StoryCampaignDirector& story = t.features->shared->story_campaign;
    jov::ZuzadereViviWorkspaceSnapshot& group = t.features->jov_workspace.football_life;
    press(t.page<Module>(), "Ch 2");
    EXPECT_EQ(group.chapter_id, "ch2_scout");
    // Choosing a chapter also selects an episode of it, so the selected episode cannot belong to
    // another chapter.
    EXPECT_EQ(group.episode_id, "ep_2_1_trials_day");
    press(t.page<Module>(), "○ #06 [Clutch] 1v1 Keeper Trial Finish (+300 XP)");
    EXPECT_EQ(group.episode_id, "ep_2_2_one_on_one_trial");
    press(t.page<Module>(), "✓ Complete Episode");
    EXPECT_TRUE(story.is_episode_completed("ep_2_2_one_on_one_trial"));
    // Completing an episode moves the selection on to the next one, from 2_2 to 2_3, and the tone
    // pressed below is then recorded for 2_3.
    EXPECT_EQ(group.episode_id, "ep_2_3_acceptance_call");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Completed episode · Trophies: 0/7 (", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "Tactical");
    // The choice is stored under the episode's id with the tone added at the end, so the key shows
    // both which episode was answered and how.
    EXPECT_EQ(story.choices.count("ep_2_3_acceptance_call_tactical"), 1u);
    EXPECT_EQ(group.coach_trust, story.coach_trust);

    // Written straight into the group, past the slider's limits, as a loaded workspace could do;
    // building the page has to bring it down to 87.
    group.weight_kg = 120;  // pulled into the height's range by the next page
    (void)t.page<Module>();
    EXPECT_EQ(group.weight_kg, 87);
    // A taller hero: the weight is held to the new height's range and both reach the profile.
    group.weight_kg = 62;
    lab::testing::set_slider(t.page<Module>(), "Height (cm)", 190);
    // The weight of 62 is below what a height of 190 cm allows, so it is raised to that height's
    // lower limit of 69 in the same step.
    EXPECT_EQ(group.weight_kg, 69);
    EXPECT_EQ(story.rpg.height_cm, 190);
    EXPECT_EQ(story.rpg.weight_kg, 69);
    // The height goes first because it decides the range of the weight; 87 is then set against the
    // range for 180 cm.
    lab::testing::set_slider(t.page<Module>(), "Height (cm)", 180);
    lab::testing::set_slider(t.page<Module>(), "Weight (kg)", 87);
    press(t.page<Module>(), "🧍 Apply Physique to 3D Hero");
    // Centimetres in the story become metres in the character studio: 180 turns into 1.8.
    EXPECT_EQ(t.features->jov_workspace.character_studio.height_m, 1.8f);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Updated 3D hero physique: 180cm / 87kg (BMI 26.8 · ", 0), 0u)
        << t.studio_status.text;
    press(t.page<Module>(), "Pace");
    EXPECT_EQ(group.training_focus, "pace");
    lab::testing::set_check(t.page<Module>(), "Personal Coach (+30 Mastery)", true);
    EXPECT_TRUE(story.rpg.has_coach);
    press(t.page<Module>(), "🏋 Run Training");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Trained (pace): +", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "↗ Sync Zuzadere Vivi State Live");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Pushed Zuzadere Vivi workspace to QuorJOV (", 0), 0u)
        << t.studio_status.text;
    press(t.page<Module>(), "Reset");
    EXPECT_EQ(group.episode_id, "ep_1_1_street_kickoff");

    t.language = Language::Turkish;
    press(t.page<Module>(), "Bölüm 6");
    EXPECT_EQ(group.chapter_id, "ch6_national_pride");
}

// The press answer and the sponsor deals both reach into the football life story, so that group is
// put into a known state before any press.
void media_publishes_answers_signs_filters_and_pushes(LabPageTest& t) {
    using Module = labs::MediaPressModule;
    FootballFeatures& f = *t.features;
    jov::MediaPressRecord& group = f.jov_workspace.media_press;
    jov::ZuzadereViviWorkspaceSnapshot& story = f.jov_workspace.football_life;
    const MediaPressTabState& tab = t.lab<Module>().tab;
    // A low reputation in the first chapter makes sure that some deals are locked; the deal tried
    // below needs 40 and the second chapter.
    story.fan_reputation = 10;
    story.chapter_id = "ch1_street";
    press(t.page<Module>(), "Official Announcement");
    EXPECT_EQ(group.post_type, "announcement");
    press(t.page<Module>(), "📢 Publish & Push to 3D Lower-Third");
    EXPECT_EQ(f.broadcast_hud.lower_third_text, "Derbi galibiyetiyle taraftarımızı coşturduk! #JOV2027");
    EXPECT_EQ(f.jov_workspace.broadcast_analytics.lower_third_headline, f.broadcast_hud.lower_third_text);
    // New posts go to the front of the list, so the first entry is the one just published.
    EXPECT_EQ(f.shared->club_media_press_director.posts.front().type, jov::SocialPostType::Announcement);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Post published: +", 0), 0u) << t.studio_status.text;

    press(t.page<Module>(), "← Breakout Q");
    EXPECT_EQ(tab.press_question_index, 0);
    // Kept from before the answer: the humble tone adds 5, and both the group and the story
    // campaign have to show the new value.
    const int trust = story.coach_trust;
    press(t.page<Module>(), "Focus on the Team");
    EXPECT_EQ(group.press_tone, "humble");
    EXPECT_EQ(story.coach_trust, trust + 5);
    EXPECT_EQ(f.shared->story_campaign.coach_trust, story.coach_trust);
    // The answer replaces the headline that the published post had put on the lower third.
    EXPECT_EQ(f.broadcast_hud.lower_third_text, "Kaan: 'VICTORY BELONGS TO THE TEAM, NOT JUST ME!'");

    // Each deal's button carries its id; the first locked deal needs reputation 40.
    std::vector<std::string> locked, open;
    // Sorts the deals by the word in front of the ## marks. The labels are copied because the page
    // walked here is a temporary.
    lab::testing::walk_page(t.page<Module>(), [&](const lab::PageItem& item) {
        if (const auto* b = std::get_if<lab::PageButton>(&item.what)) {
            if (b->label.rfind("Locked##", 0) == 0) locked.push_back(b->label);
            if (b->label.rfind("Sign##", 0) == 0) open.push_back(b->label);
        }
    });
    // Both lists have to hold something before front is called on them; calling it on an empty
    // vector is undefined behaviour.
    ASSERT_FALSE(locked.empty());
    ASSERT_FALSE(open.empty());
    press(t.page<Module>(), locked.front());
    // A locked deal still has a button that can be pressed; the refusal shows in the status, which
    // is marked as not ok and names the requirement.
    EXPECT_FALSE(t.studio_status.ok);
    EXPECT_EQ(t.studio_status.text.rfind("⚠ Need Rep ≥ 40 & ch2_scout (", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), open.front());
    EXPECT_EQ(open.front(), "Sign##torvex_speed");
    EXPECT_TRUE(f.shared->club_media_press_director.is_sponsorship_signed("torvex_speed"));
    EXPECT_EQ(group.weekly_sponsorship_income, 350);

    press(t.page<Module>(), "Finance");
    EXPECT_EQ(group.notif_category, "finance");
    // The filter is kept twice, as a position in the tab and as an id in the group, and one press
    // has to set both.
    EXPECT_EQ(tab.notification_filter, 4);
    press(t.page<Module>(), "✓ Mark All Read");
    EXPECT_EQ(group.unread_notifications, 0);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Marked notifications read: ", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "⚡ Push Media & Press Live");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Pushed media & press live (rev ", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "📱 Career Social");
    EXPECT_EQ(group.target_screen, "social");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Opened Social Feed: index.html#career-social (", 0), 0u)
        << t.studio_status.text;

    t.language = Language::Turkish;
    // The word Locked and its two ## marks take 8 characters, so substr leaves the deal's bare id,
    // which is then put behind the Turkish word.
    press(t.page<Module>(), "Kilitli##" + locked.front().substr(8));
    EXPECT_EQ(t.studio_status.text.rfind("⚠ Yetersiz şöhret veya bölüm: Rep ≥ 40 & ch2_scout (", 0), 0u)
        << t.studio_status.text;
    press(t.page<Module>(), "Tümü##Notif");
    EXPECT_EQ(group.notif_category, "all");
}

// The division comes first because choosing one restarts the competition; the matchday counts
// below start from that reset.
void career_sim_matchdays_a_derby_and_its_screens(LabPageTest& t) {
    using Module = labs::CareerSimModule;
    jov::CareerMatchSimDirector& sim = t.features->shared->career_match_sim;
    jov::CareerSimWorkspaceSnapshot& group = t.features->jov_workspace.career_sim;
    press(t.page<Module>(), "Lig 4##DivBtn4");
    EXPECT_EQ(sim.division, 4);
    EXPECT_EQ(group.division_level, 4);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Reset division: JOV Regional League (", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "▶ Sim 1 Matchday (4 Matches)");
    EXPECT_EQ(sim.matchday, 1);
    press(t.page<Module>(), "⏩ +5 Matchdays");
    // One matchday from the single step and five from the longer one make 6.
    EXPECT_EQ(group.matchday, 6);
    // The same playing styles are offered for both sides, so the id tells them apart: HId for the
    // home side and AId for the away side, followed by the style's position.
    press(t.page<Module>(), "Counter-Attack##HId3");
    EXPECT_EQ(group.home_identity, "counter");
    press(t.page<Module>(), "Direct Play##AId4");
    EXPECT_EQ(group.away_identity, "direct");
    press(t.page<Module>(), "⚡ Quick Derby Sim (Poisson + 30 Metrics)");
    // Guards the call of front below. The newest report is expected there, and the banner on the
    // HUD has to be the one built from it.
    ASSERT_FALSE(sim.reports.empty());
    EXPECT_EQ(t.features->broadcast_hud.lower_third_text, career_derby_banner(sim.reports.front()));
    EXPECT_EQ(t.studio_status.text.rfind("✓ Derby sim: ", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "📅 Fixtures");
    EXPECT_EQ(group.target_screen, "fixtures");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Opened Fixtures: index.html#career-fixtures (", 0), 0u)
        << t.studio_status.text;
    press(t.page<Module>(), "⚡ Push Career Sim Live");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Pushed career sim live (rev ", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "↺ Reset Season");
    EXPECT_EQ(sim.matchday, 0);
    // Resetting the season takes the matchday from 6 back to 0 but keeps the chosen division.
    EXPECT_EQ(sim.division, 4);

    t.language = Language::Turkish;
    press(t.page<Module>(), "Kontra Atak##AId3");  // the same ids in Turkish
    EXPECT_EQ(group.away_identity, "counter");
}

// The functions above have internal linkage and are reached through this table, so a new case runs
// only once it has an entry here. An entry pairs the text that names the case with a plain
// function pointer.
constexpr PageCase kCareerClubCases[] = {
    {"manager brain: scenario, cards, the owner lock, fatigue, sync and stage", manager_brain_scenario_cards_and_lock},
    {"broadcast: a clicked shot, the stinger, the HUD switches, push and clear", broadcast_shot_stinger_hud_and_push},
    {"calendar & replay: day advances, capture, playback, bookmarks, sync and the moment screen",
     calendar_days_replay_capture_and_bookmarks},
    {"club builder: packs, drafts, the role filter, screens, sync, reset, the name and the identity",
     club_builder_packs_drafts_filters_screens_and_identity},
    {"club economy: a department, a chart row, a hire, the result, the reset, settings and the push",
     club_economy_departments_chart_hire_and_result},
    {"development: a player, focus, intensity, the gym, a concern, camp, match, audit, push and screen",
     development_trains_resolves_a_concern_audits_and_pushes},
    {"facility: a floor, a room clicked on the plan, furniture, the office tier, the minigame, load and sync",
     facility_plan_floors_furniture_and_minigame},
    {"story: chapters, an episode, a tone, the physique held to the height, training, sync and reset",
     football_life_chapters_episodes_tones_physique_and_training},
    {"media: a post, a press answer, a locked and a signed sponsor, the inbox, push and the social screen",
     media_publishes_answers_signs_filters_and_pushes},
    {"career simulator: a division, matchdays, identities, a derby, the fixtures screen, push and reset",
     career_sim_matchdays_a_derby_and_its_screens},
};

}  // namespace

// The span refers to an array with static storage, so it stays valid for the whole run, and its
// length follows the table without a separate count.
std::span<const PageCase> career_club_page_cases() { return kCareerClubCases; }

}  // namespace quor::editor::testing
