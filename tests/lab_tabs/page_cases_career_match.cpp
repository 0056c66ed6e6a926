// The page cases of the career labs of the match and squad (see page_cases.h); a lab's case names the lab, presses and
// sets its page's controls through the probe and checks what follows.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/lab_tabs/character_motion_tab.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/lab_tabs/match_labs_tab.h"
#include "editor/lab_tabs/stadium_architect_tab.h"
#include "editor/lab_tabs/transfer_scout_tab.h"
#include "editor/labs/anim_tuning_lab.h"
#include "editor/labs/character_motion_lab.h"
#include "editor/labs/match_labs_lab.h"
#include "editor/labs/online_netcode_lab.h"
#include "editor/labs/play_style_adapter_lab.h"
#include "editor/labs/set_piece_probe_lab.h"
#include "editor/labs/stadium_architect_lab.h"
#include "editor/labs/street_match_lab.h"
#include "editor/labs/tactics_v3_lab.h"
#include "editor/labs/transfer_scout_lab.h"
#include "editor/services/studio_gameplay.h"
#include "engine/scene/scene.h"
#include "engine/world/scene_templates.h"
#include "engine/world/stadium_architect.h"
#include "jov/rules/club/transfer_scouting.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/rules/match_ai/online_tactical_pause.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/tactics/play_styles.h"
#include "jov/rules/tactics/tactical_plan_director.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/lab_tabs/page_cases.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::testing {
namespace {

using lab::testing::press;

// The mirror toggle and a pick of the joint combo reach the tab state (the group takes the toggle at the next copy),
// a pose the director and the group.
void anim_tuning_toggles_joint_and_pose(LabPageTest& t) {
    using Module = labs::AnimTuningModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.anim_tuning;
    lab::testing::set_check(t.page<Module>(), "Mirror (Left Foot)", true);
    EXPECT_TRUE(m.tab.mirrored);
    EXPECT_FALSE(group.mirrored);  // taken at the next copy
    lab::testing::pick(t.page<Module>(), "Active Joint", 4);
    EXPECT_EQ(m.tab.joint, 4);
    EXPECT_EQ(lab::testing::find_control<lab::PageCombo>(t.page<Module>(), "Active Joint")->items[4],
              anim_joint_item(4, Language::English));
    press(t.page<Module>(), "GK Full Dive");
    EXPECT_TRUE(group.mirrored);
    EXPECT_GT(m.director.active_offset_count(), 0);
    EXPECT_TRUE(contains(m.tab.status.text, "Applied 3D Skeleton pose: GK Full Dive")) << m.tab.status.text;
    // An axis slider edits the joint through the director: one undo entry, the group follows.
    lab::testing::set_slider(t.page<Module>(), "Roll (Y rad)", 0.25);
    EXPECT_EQ(m.director.undo_history.size(), 2u);
    EXPECT_EQ(group.active_offsets, m.director.active_offset_count());
    // The window sliders move one bound each, the others stay.
    const jov::TuningWindowRange before = m.director.state.window;
    lab::testing::set_slider(t.page<Module>(), "Feather", 0.125);
    EXPECT_DOUBLE_EQ(m.director.state.window.fade, 0.125);
    EXPECT_DOUBLE_EQ(m.director.state.window.start, before.start);
    EXPECT_EQ(group.window_feather, 0.125f);
    // The AI class combo stores the class one above the row.
    lab::testing::pick(t.page<Module>(), "AI Motion Class (13)", 8);
    EXPECT_EQ(m.director.state.ai_motion_class, 9);
    EXPECT_EQ(group.ai_motion_class, 9);
}

// A keeper archetype pick and an aerial kind button set their modes in the group; the chosen kind is highlighted.
void character_motion_kinds_and_archetype_set_the_mode(LabPageTest& t) {
    using Module = labs::CharacterMotionModule;
    const auto& group = t.features->jov_workspace.character_motion_morph;
    lab::testing::pick(t.page<Module>(), "GK Archetype (8)", 7);  // high_parry
    EXPECT_EQ(group.mode, "gk_dive_ik");
    EXPECT_EQ(group.gk_archetype, "high_parry");
    press(t.page<Module>(), "scissor");
    EXPECT_EQ(group.mode, "aerial_strike");
    EXPECT_EQ(group.aerial_kind, "scissor");
    const lab::LabPage p = t.page<Module>();
    EXPECT_TRUE(lab::testing::find_control<lab::PageButton>(p, "scissor")->highlight.has_value());
    EXPECT_FALSE(lab::testing::find_control<lab::PageButton>(p, "volley")->highlight.has_value());
    // A facial slider goes through the rig (held to -1..1) into the group.
    lab::testing::set_slider(p, "smile (#106)", 0.75);
    EXPECT_FLOAT_EQ(group.smile_weight, 0.75f);
    // The target state combo stores the id picked and the group follows.
    lab::testing::pick(t.page<Module>(), "Target State", 4);
    EXPECT_EQ(t.lab<Module>().director.config.state, "jump_header");
    EXPECT_EQ(group.anim_state, "jump_header");
}

// The audit case and the run context each have a "wide" button, and both answer; the lab kinds, the defensive mode,
// the measured slot, a gameplay preset picked by name and the keeper line reach the director and the group; the stage
// loads the stadium and the open shows the role-profile route.
void match_labs_both_wide_buttons_and_the_controls(LabPageTest& t) {
    using Module = labs::MatchLabsModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.match_labs;
    press(t.page<Module>(), "counter##case");
    press(t.page<Module>(), "central##ctx");
    EXPECT_EQ(group.audit_case, jov::TacticalAuditCase::Counter);
    EXPECT_EQ(group.run_context, jov::TacticalRunContext::Central);
    press(t.page<Module>(), "wide##ctx");
    EXPECT_EQ(m.director.run_context, jov::TacticalRunContext::Wide);
    EXPECT_EQ(group.run_context, jov::TacticalRunContext::Wide);
    EXPECT_EQ(group.audit_case, jov::TacticalAuditCase::Counter);
    press(t.page<Module>(), "wide##case");
    EXPECT_EQ(group.audit_case, jov::TacticalAuditCase::Wide);
    press(t.page<Module>(), "role-profile");
    EXPECT_EQ(group.lab_kind, jov::NativeMatchLabKind::RoleProfile);
    EXPECT_EQ(t.page<Module>().presets.current, 1u);  // the active kind is highlighted
    lab::testing::set_check(t.page<Module>(), "Defense Role-Profile Mode (counter-outlet)", true);
    EXPECT_TRUE(group.role_profile_defensive);
    lab::testing::set_slider(t.page<Module>(), "Measured Slot (0-10)", 0);
    EXPECT_EQ(m.tab.measured_slot, 0);
    const lab::LabPage shown = t.page<Module>();
    const lab::PageCombo* presets = lab::testing::find_control<lab::PageCombo>(shown, "Gameplay Preset (10)");
    ASSERT_NE(presets, nullptr);
    std::size_t quick = presets->items.size();
    for (std::size_t i = 0; i < presets->items.size(); ++i)
        if (presets->items[i] == "Hızlı tepki") quick = i;
    lab::testing::pick(shown, "Gameplay Preset (10)", quick);
    EXPECT_EQ(group.gameplay_preset, "Hızlı tepki");
    lab::testing::set_slider(t.page<Module>(), "GK Line Distance Bias", 2.0);
    EXPECT_EQ(m.director.gk_line_distance_bias, 2.0);
    EXPECT_EQ(group.gk_line_distance_bias, 2.0f);
    press(t.page<Module>(), "Stage Lab in 3D");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    press(t.page<Module>(), "Open Native Match Lab");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"cppmatch.html?lab=role-profile&phase=defense"});
}

// A formation, a play style box (Turkish names with the English category) on the focused player, the squad button and
// the squad route.
void playstyle_adapter_formation_boxes_squad_and_route(LabPageTest& t) {
    using Module = labs::PlayStyleAdapterModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.play_style_adapter;
    EXPECT_EQ(m.tab.focus, 6u);
    press(t.page<Module>(), "4-4-2");
    EXPECT_EQ(m.director.formation, "4-4-2");
    EXPECT_EQ(group.formation, "4-4-2");
    EXPECT_EQ(m.tab.status.text.find("Updated adapter formation (3-CB preserved): 4-4-2"), 11u);
    EXPECT_EQ(t.page<Module>().presets.current, 1u);

    t.language = Language::Turkish;
    const jov::PlayStyleDef& style = jov::all_play_styles()[0];
    const std::size_t before = m.director.squad[6].play_styles.size();
    lab::testing::set_check(t.page<Module>(), std::string(style.label_tr) + " [" + style.category + "]", true);
    EXPECT_NE(m.director.squad[6].play_styles.size(), before);
    EXPECT_EQ(group.active_play_style_count, static_cast<int>(m.director.squad[6].play_styles.size()));
    EXPECT_TRUE(contains(m.tab.status.text, style.name)) << m.tab.status.text;

    press(t.page<Module>(), "3B Stadyum Kadrosuna Uygula");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_TRUE(contains(m.tab.status.text, "(11 HomePlayer)")) << m.tab.status.text;
    press(t.page<Module>(), "Kadro Ekranında Aç");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#career-squad?formation=4-4-2"});
    // The lineup table lists the eleven slots.
    const lab::LabPage p = t.page<Module>();
    const lab::PageTable* lineup = lab::testing::find_control<lab::PageTable>(p, "AffinityTbl");
    ASSERT_NE(lineup, nullptr);
    EXPECT_EQ(lineup->rows.size(), 11u);
    EXPECT_EQ(lineup->columns[1].header, "Oyuncu");
}

// On the 5v5 cage a preset and a slider stage the arc again as they go, without a template load; the typed contact
// frame and the mirrored foot reach the probe and the group; the open shows the corner's route.
void setpiece_probe_restages_on_the_venue_and_probes(LabPageTest& t) {
    using Module = labs::SetPieceProbeModule;
    Module& m = t.lab<Module>();
    const auto& group = t.features->jov_workspace.set_piece_probe;
    t.document.current_template = static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage);
    t.document.scene = build_project_template(ProjectTemplate::FiveVsFiveCage, t.streamer);
    const auto arc_end = [&]() -> const Entity* {
        for (const Entity& e : t.document.scene.entities)
            if (e.name == "SetPieceArc_23") return &e;
        return nullptr;
    };
    EXPECT_EQ(arc_end(), nullptr);  // nothing staged by building the page alone
    press(t.page<Module>(), "Corner (4)");
    EXPECT_EQ(group.kind, "corner");
    ASSERT_NE(arc_end(), nullptr);
    EXPECT_EQ(arc_end()->transform.position, m.director.compute_arc().samples[23]);
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    lab::testing::set_slider(t.page<Module>(), "Sidespin (rad/s)", 60.0);
    EXPECT_EQ(m.director.config.sidespin_rad_s, 60.0);
    EXPECT_EQ(group.sidespin_rad_s, 60.0f);
    EXPECT_EQ(arc_end()->transform.position, m.director.compute_arc().samples[23]);
    EXPECT_EQ(t.template_loads, 0);

    lab::testing::set_number(t.page<Module>(), "Contact Frame", 3);
    EXPECT_EQ(m.tab.contact_frame, 3);
    lab::testing::set_number(t.page<Module>(), "Contact Frame", -8);  // held to 0..
    EXPECT_EQ(m.tab.contact_frame, 0);
    lab::testing::set_number(t.page<Module>(), "Contact Frame", 3);
    lab::testing::set_check(t.page<Module>(), "Mirrored (Right Support)", true);
    EXPECT_TRUE(m.tab.mirrored);
    press(t.page<Module>(), "Verify 13-Frame Sole Probe (<=3mm)");
    EXPECT_EQ(m.director.probe.first_frame, 0);
    EXPECT_EQ(m.director.probe.last_frame, 12);
    EXPECT_TRUE(contains(m.tab.status.text, "✓ Support sole [0..12] (right)")) << m.tab.status.text;
    EXPECT_EQ(group.contact_frame, 3);
    press(t.page<Module>(), "Open Native Set-Piece Lab");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"cppmatch.html?lab=set-piece&kind=corner"});
}

// A preset, the side size, the throw-ins, a goal size and a pitch condition reach the director and the group; the
// stage builds the formation on the cage; the open shows the setup route of what was set.
void street_match_controls_combos_stage_and_route(LabPageTest& t) {
    using Module = labs::StreetMatchModule;
    Module& m = t.lab<Module>();
    const auto& c = m.director.config;
    const auto& group = t.features->jov_workspace.street_match;
    press(t.page<Module>(), "futsal");
    EXPECT_EQ(group.venue_id, "street-cage");
    lab::testing::set_slider(t.page<Module>(), "Outfield / Side (1-6)", 1);
    EXPECT_EQ(c.side_size_outfield, 1);
    EXPECT_EQ(group.side_size_outfield, 1);
    lab::testing::set_check(t.page<Module>(), "Throw-Ins (Off = Wall Rebound)", true);
    EXPECT_TRUE(group.throw_ins);
    press(t.page<Module>(), "full");
    EXPECT_EQ(group.goal_size, "full");
    const lab::LabPage shown = t.page<Module>();
    const lab::PageCombo* pitch = lab::testing::find_control<lab::PageCombo>(shown, "Pitch Condition (7)");
    ASSERT_NE(pitch, nullptr);
    std::size_t muddy = pitch->items.size();
    for (std::size_t i = 0; i < pitch->items.size(); ++i)
        if (pitch->items[i] == "muddy-extreme") muddy = i;
    lab::testing::pick(shown, "Pitch Condition (7)", muddy);
    EXPECT_EQ(c.pitch_condition, "muddy-extreme");
    EXPECT_EQ(group.pitch_condition, "muddy-extreme");
    press(t.page<Module>(), "Stage in 3D Halı Saha");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FiveVsFiveCage));
    EXPECT_TRUE(contains(m.tab.status.text, " entities)")) << m.tab.status.text;
    press(t.page<Module>(), "Open Street Setup");
    EXPECT_EQ(t.recorded.routes,
              std::vector<std::string>{"index.html#street?step=setup&size=1&gk=1&venue=street-cage&goalSize=full&"
                                       "mode=player&offside=0&throwIns=1"});
}

// A preset reaches the shared plan director and names itself in the group; a moment button, a slot row, an
// instruction value (kept apart from the same value of the other rows) and the duty combo act on the plan; the sync
// saves the workspace.
void tactics_v3_preset_moment_slot_instruction_and_sync(LabPageTest& t) {
    using Module = labs::TacticsV3Module;
    Module& m = t.lab<Module>();
    const auto& director = t.features->shared->tactical_plan_v3_director;
    const auto& group = t.features->jov_workspace.tactics_plan_v3;
    press(t.page<Module>(), "Gegenpress");
    EXPECT_EQ(group.preset_id, "gegenpress");
    jov::TacticalPlanV3Director gegenpress;
    gegenpress.apply_tactical_preset("gegenpress");
    EXPECT_EQ(director.instruction_values, gegenpress.instruction_values);
    EXPECT_TRUE(contains(m.tab.status.text, "Loaded Tactics V3 preset: Gegenpress")) << m.tab.status.text;

    press(t.page<Module>(), "Settled Defence");
    EXPECT_EQ(m.tab.moment, jov::TacticalMacroMomentV3::SettledDefence);
    EXPECT_EQ(group.active_moment, "settled-defence");

    press(t.page<Module>(), "slot-03");
    EXPECT_EQ(m.tab.selected_slot, 2u);
    EXPECT_TRUE(contains(t.page<Module>().sections.front().heading, "(Selected: slot-03)"));
    lab::testing::pick(t.page<Module>(), "Duty", 0);
    EXPECT_EQ(director.slots[2].duty, jov::TacticalDutyV3::Defend);
    const std::string tempo = director.team_instruction_value("tempo") == "fast" ? "patient" : "fast";
    press(t.page<Module>(), tempo + "##tempo");
    EXPECT_EQ(director.team_instruction_value("tempo"), tempo);
    EXPECT_EQ(group.tempo, tempo);
    EXPECT_EQ(m.tab.status.text, "[09:05:03] tempo = " + tempo);

    press(t.page<Module>(), "Sync DUDUDER_IZIVOVEZO_V1");
    EXPECT_EQ(t.recorded.saves, 1);
    EXPECT_EQ(t.recorded.only_command().first, "apply_tactics_v3_schema5");
    EXPECT_TRUE(contains(m.tab.status.text, "Synced Tactics V3 Schema-5 to live game.")) << m.tab.status.text;
}

// Every report goes to the studio's status line: a preset, a burst (the counter moves on), the lobby's bracketed
// choice under a fixed id, the pause machine's four buttons, the latency probe's route, the push with the workspace
// revision, and the loopback test over the studio's packer (with its toast).
void netcode_bursts_lobby_pause_probe_push_and_loopback(LabPageTest& t) {
    using Module = labs::OnlineNetcodeModule;
    Module& m = t.lab<Module>();
    jov::OnlineNetcodeWorkspaceSnapshot& n = t.features->jov_workspace.online_netcode;
    const jov::OnlineTacticalPauseDirector& pause = t.features->shared->online_tactical_pause_director;
    EXPECT_FALSE(t.page<Module>().status.has_value());  // no status line of its own
    press(t.page<Module>(), "4G Mobile (88ms)");
    EXPECT_EQ(n.impairment_preset, "mobile_4g");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Simulated network preset: 4G Mobile (88ms) (", 0), 0u) << t.studio_status.text;
    EXPECT_EQ(lab::testing::find_control<lab::PageCanvas>(t.page<Module>(), "##RttSparkline")->height, 66.0f);

    press(t.page<Module>(), "▶ Run 250-Frame (5s) Lockstep Burst");
    EXPECT_EQ(m.tab.frame_counter, 1700);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Lockstep burst: Median ", 0), 0u) << t.studio_status.text;

    const auto labels = [&] { return lab::testing::page_labels(t.page<Module>()); };
    const auto has = [](const std::vector<std::string>& all, const std::string& label) {
        return std::find(all.begin(), all.end(), label) != all.end();
    };
    EXPECT_TRUE(has(labels(), "[Relay/ICE]###lobby0"));
    press(t.page<Module>(), "Direct LAN###lobby1");
    EXPECT_EQ(n.network_scope, "direct-lan");
    EXPECT_TRUE(has(labels(), "[Direct LAN]###lobby1"));
    EXPECT_TRUE(has(labels(), "Relay/ICE###lobby0"));

    press(t.page<Module>(), "1. Request Pause");
    EXPECT_EQ(t.studio_status.text, "✓ Tactical pause queued (enters on next stoppage)");
    press(t.page<Module>(), "2. Enter Pause (30s)");
    EXPECT_EQ(pause.phase, jov::TacticalPausePhase::Paused);
    press(t.page<Module>(), "3. Commit Both");
    EXPECT_EQ(pause.phase, jov::TacticalPausePhase::Resuming);
    press(t.page<Module>(), "4. Resume");
    EXPECT_EQ(pause.phase, jov::TacticalPausePhase::Idle);

    n.target_screen = "career-online";
    press(t.page<Module>(), "🧪 Open Latency Probe");
    EXPECT_EQ(n.target_screen, "latency");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"online-latency.html"});
    EXPECT_EQ(t.studio_status.text.rfind("✓ Opened latency lab: online-latency.html (", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "⚡ Push Netcode Config Live");
    EXPECT_TRUE(contains(t.studio_status.text, "mobile_4g · rev " + std::to_string(t.features->workspace_revision)))
        << t.studio_status.text;

    // Without the studio's gameplay parts the loopback button does nothing; with them it runs over the scene.
    press(t.page<Module>(), "📡 QUORNET1 Delta Loopback");
    EXPECT_TRUE(t.toasts.empty());
    StudioGameplay gameplay;
    LabPageContext ctx = t.context();
    ctx.gameplay = &gameplay;
    lab::LabPage page;
    m.page(ctx, page);
    press(page, "📡 QUORNET1 Delta Loopback");
    ASSERT_EQ(t.toasts.size(), 1u);
    EXPECT_EQ(t.toasts[0].rfind("QUORNET1 PASS | Full: ", 0), 0u) << t.toasts[0];
    EXPECT_EQ(t.studio_status.text.rfind("✓ QUORNET1 Delta CRC32: ", 0), 0u) << t.studio_status.text;
}

using lab::testing::page_lines;
using lab::testing::set_slider;

void transfer_scout_roles_search_selection_sign_and_wages(LabPageTest& t) {
    using Module = labs::TransferScoutModule;
    Module& m = t.lab<Module>();
    auto& market = t.features->shared->transfer_scout;
    auto& group = t.features->jov_workspace.transfer_scout;
    // Two sections, the contracts beside the scouting; no status line of its own.
    {
        const lab::LabPage page = t.page<Module>();
        EXPECT_EQ(page.header.text, "Transfers, Contracts & Scout");
        ASSERT_EQ(page.sections.size(), 2u);
        EXPECT_EQ(page.sections[0].heading.rfind("1. Scouting Network & Shortlist Reports (", 0), 0u);
        EXPECT_EQ(page.sections[1].heading, contracts_header(market, Language::English));
        EXPECT_FALSE(page.status.has_value());
    }
    press(t.page<Module>(), "Intl");
    EXPECT_EQ(group.scout_role_id, "international-scout");
    press(t.page<Module>(), "🔍 Run Scouting Search");
    EXPECT_EQ(m.tab.scout_seed, 2027067u);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Generated scouting report: ", 0), 0u) << t.studio_status.text;
    ASSERT_GE(market.candidates.size(), 2u);
    press(t.page<Module>(), shortlist_row(market.candidates[1], false));
    EXPECT_EQ(m.tab.selected_cand_idx, 1);
    // The selected candidate's gate line is shown above the sign button.
    const std::vector<std::string> lines = page_lines(t.page<Module>());
    EXPECT_NE(std::find(lines.begin(), lines.end(), candidate_gate_line(market.candidates[1], Language::English).text),
              lines.end());
    const std::size_t squad = market.squad.size();
    press(t.page<Module>(), "✍️ Sign / Transfer Candidate");
    EXPECT_EQ(market.owns_player(market.candidates[1].id), market.squad.size() == squad + 1);
    EXPECT_EQ(group.transfer_budget, market.transfer_budget);
    const int budget = group.transfer_budget, wages = market.total_weekly_wages();
    press(t.page<Module>(), "💶 Pay Weekly Wages");
    EXPECT_EQ(group.transfer_budget, budget - wages);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Paid weekly player wages: -" + std::to_string(wages) + "€ (", 0), 0u)
        << t.studio_status.text;
    press(t.page<Module>(), "Reset Starter Squad");
    EXPECT_EQ(group.transfer_budget, 85000);
    set_slider(t.page<Module>(), "Transfer Budget (€)", 120000);
    EXPECT_EQ(group.transfer_budget, 120000);
    EXPECT_EQ(market.transfer_budget, 120000);
    // The push and a screen reach the live game and report.
    press(t.page<Module>(), "⚡ Push Transfer/Scout Live");
    EXPECT_EQ(t.recorded.only_command(),
              (std::pair<std::string, std::string>{"apply_transfer_scout", transfer_scout_payload(group)}));
    EXPECT_EQ(t.studio_status.text.rfind("✓ Pushed transfer/scout live (international-scout · rev ", 0), 0u)
        << t.studio_status.text;
    press(t.page<Module>(), "Offers");
    EXPECT_EQ(group.market_screen, "incoming-offers");
    EXPECT_EQ(t.recorded.routes, std::vector<std::string>{"index.html#career-incoming-offers"});
    EXPECT_TRUE(t.studio_status.ok);
}

void stadium_architect_filter_build_and_preset(LabPageTest& t) {
    using Module = labs::StadiumArchitectModule;
    Module& m = t.lab<Module>();
    const auto& d = t.features->shared->stadium_architect_director;
    press(t.page<Module>(), "Capacity");
    EXPECT_EQ(m.tab.category, static_cast<int>(StadiumUpgradeCategory::Capacity));
    press(t.page<Module>(), "NE");
    EXPECT_EQ(m.tab.corner, 1);
    // The first capacity item not yet bought, bought at once; its button becomes the active mark.
    std::string first;
    std::string first_label;
    for (const StadiumUpgradeItemDef& item : stadium_catalog_shown(m.tab.category))
        if (!d.is_item_active(item.id)) {
            first = std::string(item.id);
            first_label = std::string(item.label_en);
            break;
        }
    ASSERT_FALSE(first.empty());
    press(t.page<Module>(), "Build##" + first);
    EXPECT_TRUE(d.is_item_active(first));
    EXPECT_EQ(t.studio_status.text.rfind("✓ Stadium upgrade applied/queued: " + first_label, 0), 0u)
        << t.studio_status.text;
    const std::vector<std::string> labels = lab::testing::page_labels(t.page<Module>());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "ACTIVE##" + first), labels.end());
    // A queued project shows the two project buttons.
    lab::testing::set_check(t.page<Module>(), "Instant", false);
    EXPECT_FALSE(m.tab.instant);
    press(t.page<Module>(), "Mascots");
    press(t.page<Module>(), "Build##mascot-live-eagle");
    ASSERT_FALSE(d.projects.empty());
    press(t.page<Module>(), "✓ Finish All");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Completed stadium projects: 1", 0), 0u) << t.studio_status.text;
    EXPECT_EQ(d.state.mascots[1].mascot_id, "live-eagle");
    press(t.page<Module>(), "2000 Elite Preset");
    EXPECT_EQ(t.document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(d.state.seat_capacity, 2000);
    EXPECT_EQ(t.studio_status.text.rfind("✓ Built 2,000-seat Elite 3D stadium (", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "🏟 Build Upgrades into 3D WebGPU Stadium");
    EXPECT_EQ(t.studio_status.text.rfind("✓ Upgraded 3D stadium: Tier 4 · ", 0), 0u) << t.studio_status.text;
    press(t.page<Module>(), "🚶 3D President Tour");
    ASSERT_EQ(t.recorded.routes.size(), 1u);
    EXPECT_EQ(t.features->jov_workspace.stadium_architect.target_route, "tour");
}

constexpr PageCase kCareerMatchCases[] = {
    {"anim tuning: the mirror toggle, the joint combo, a pose, an axis, a window bound and the AI class",
     anim_tuning_toggles_joint_and_pose},
    {"character motion: an archetype, an aerial kind, a facial weight and the target state",
     character_motion_kinds_and_archetype_set_the_mode},
    {"match labs: both wide buttons, the lab kinds, the role mode, the slot, a gameplay preset, stage and open",
     match_labs_both_wide_buttons_and_the_controls},
    {"playstyle adapter: a formation, a play style box in Turkish, the squad button and the route",
     playstyle_adapter_formation_boxes_squad_and_route},
    {"set-piece probe: restaged on the cage by a preset and a slider, the typed contact frame, the foot and the probe",
     setpiece_probe_restages_on_the_venue_and_probes},
    {"street match: a preset, the side size, the throw-ins, a goal size, a pitch condition, stage and the route",
     street_match_controls_combos_stage_and_route},
    {"tactics v3: a preset, a moment, a slot, its duty, an instruction value and sync",
     tactics_v3_preset_moment_slot_instruction_and_sync},
    {"netcode: a preset, a burst, the lobby, the pause machine, the probe, the push and the loopback",
     netcode_bursts_lobby_pause_probe_push_and_loopback},
    {"transfers & scout: a role, the search, a row, the signing, wages, the budget, the push and a screen",
     transfer_scout_roles_search_selection_sign_and_wages},
    {"stadium architect: a category, a corner, a build and its active mark, a queued mascot finished, the elite preset, "
     "the 3D build and the tour",
     stadium_architect_filter_build_and_preset},
};

}  // namespace

std::span<const PageCase> career_match_page_cases() { return kCareerMatchCases; }

}  // namespace quor::editor::testing
