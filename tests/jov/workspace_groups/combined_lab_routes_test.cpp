// The mind-training, runtime-host and menu-hub labs' routes: fallbacks on unknown values, the field each route
// follows, and the cup route read from counts as the group writes them.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/career_dev_sim_staff_route.h"
#include "jov/workspace_groups/career_tactics_fl_training_route.h"
#include "jov/workspace_groups/choreo_zavoni_menu_api_route.h"
#include "jov/workspace_groups/contract_hair_launch_penalty_route.h"
#include "jov/workspace_groups/crowd_char_net_globe_route.h"
#include "jov/workspace_groups/cup_replay_bridge_choreo_route.h"
#include "jov/workspace_groups/devtools_diag_anim_editor_route.h"
#include "jov/workspace_groups/figure_hub_builder_facilities_route.h"
#include "jov/workspace_groups/football_life_online_session_route.h"
#include "jov/workspace_groups/graphics_anim_tactical_audio_route.h"
#include "jov/workspace_groups/live_match_runtime_route.h"
#include "jov/workspace_groups/master_host_orchestrator_route.h"
#include "jov/workspace_groups/match_loop_lab_pause_route.h"
#include "jov/workspace_groups/milestones_tactics_boot_probe_route.h"
#include "jov/workspace_groups/mind_manager_tactical_route.h"
#include "jov/workspace_groups/phone_squads_settings_locker_route.h"
#include "jov/workspace_groups/route_menu_pad_dialogue_route.h"
#include "jov/workspace_groups/sound_stadium_mud_pet_route.h"
#include "jov/workspace_groups/training_teamai_route.h"
#include "jov/workspace_groups/trophies_finances_friendly_media_route.h"
#include "tests/jov/workspace_groups/group_forms.h"
#include "tests/jov/workspace_groups/group_test_files.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;

TEST(CombinedLabGroupRules, MindTrainingPresentationRoutesFallBackOnUnknownValues) {
    // One block serves the whole test and is changed step by step. Each builder reads its own
    // group, so the groups do not disturb each other, but within a group earlier changes stay in
    // force for later checks.
    struct {
        MindTrainingPresentationBlock mind_training_presentation;
    } r;
    // The mind-manager link needs both halves of its group: the formation comes from the config,
    // the action and the schema from the shown record.
    auto& mm = r.mind_training_presentation.mind_manager_tactical.config;
    auto& mmr = r.mind_training_presentation.mind_manager_tactical.shown;
    // Text and numbers are handled differently. The unknown action and formation are replaced by
    // baseline and 4-3-3, while the schema number is brought to the near end of its range: 9
    // becomes 5.
    mmr.manager_action = "protect-lead";
    mm.formation_id = "4-1-4-1";
    mmr.target_schema = 9;
    EXPECT_EQ(build_mind_manager_tactical_route(mm, mmr),
              "index.html#game?from=studio&centennial=1&action=baseline&formation=4-3-3&schema=5");
    // The other end of the same range: -1 becomes 3, not 5, so the number is not simply reset to
    // one fixed value. Only the end of the link is compared, because the rest is unchanged from
    // the check before.
    mmr.target_schema = -1;
    EXPECT_TRUE(build_mind_manager_tactical_route(mm, mmr).ends_with("&schema=3"));
    auto& tr = r.mind_training_presentation.training_team_ai_fl.config;
    // ST is not a station and rig is not a model, so target and jov take their place. The role was
    // not touched and shows the default CF, which means one bad field does not reset its
    // neighbours.
    tr.station_id = "ST";
    tr.player_model = "rig";
    EXPECT_EQ(build_training_teamai_fl_route(tr), "index.html#game?from=studio&trAiFl=1&station=target&role=CF&model=jov");
    auto& gfx = r.mind_training_presentation.gfx_anim_tactical_audio.config;
    // Both replacements, broadcast120 and tr, appear beside an untouched role. The profile goes
    // into the link under the name gfx.
    gfx.profile_id = "cinema";
    gfx.language = "de";
    EXPECT_EQ(build_gfx_anim_tactical_audio_route(gfx),
              "index.html#game?from=studio&gata=1&gfx=broadcast120&role=CF&lang=tr");
    auto& cd = r.mind_training_presentation.career_dev_sim_staff.config;
    // The capitalised focus appears in lower case in the link, and the unknown pay period becomes
    // monthly. The style comes from tactical_identity, which keeps its default here.
    cd.dev_focus = "Attack";
    cd.pay_period = "fortnightly";
    EXPECT_EQ(build_career_dev_sim_staff_route(cd),
              "index.html#career-club?from=studio&cdss=1&focus=attack&style=pressing&pay=monthly");
    auto& ss = r.mind_training_presentation.sound_stadium_mud_pet.config;
    // A lower-case club code is accepted and appears in capitals in the link.
    ss.club_code = "abc";
    EXPECT_EQ(build_sound_stadium_mud_pet_route(ss), "index.html#game?from=studio&ssmp=1&mud=heavy&club=ABC&pet=dog");
    // The capitals exist only in the link. Building a route must not alter the config, or opening
    // a link would change what is saved afterwards.
    EXPECT_EQ(ss.club_code, "abc");
    // The mud and pet values join the club code already changed in this group. The link still has
    // heavy and dog, the same as in the check above, so neither the capital H nor the unknown
    // species reaches it.
    ss.mud_intensity = "Heavy";
    ss.pet_species = "fish";
    ss.club_code = "";
    EXPECT_EQ(build_sound_stadium_mud_pet_route(ss), "index.html#game?from=studio&ssmp=1&mud=heavy&club=JOV&pet=dog");
    auto& zv = r.mind_training_presentation.zuzadere_vivi_online_session.config;
    // A known purpose passes through as it is, while the lower-case position comes out as CF. The
    // phase was not set and shows its default.
    zv.session_purpose = "first_1v1";
    zv.position = "cf";
    EXPECT_EQ(build_football_life_online_session_route(zv),
              "index.html#football-life?from=studio&flos=1&pos=CF&purpose=first_1v1&phase=connecting");
    auto& cc = r.mind_training_presentation.crowd_char_net_globe.config;
    // Three fields, three outcomes. V2 appears as v2; trapezoid is not a known architecture, the
    // known name being jov-trapezoid, and gives broadcast-tower; the country key is not replaced
    // but tidied, losing its space and gaining capitals, so de by becomes DEBY.
    cc.crowd_style = "V2";
    cc.goal_architecture = "trapezoid";
    cc.country_key = "de by";
    EXPECT_EQ(build_crowd_char_net_globe_route(cc),
              "index.html#menu?from=studio&ccng=1&crowd=v2&goal=broadcast-tower&country=DEBY");
}

TEST(CombinedLabGroupRules, RuntimeHostDevtoolsRoutesFollowTheirChoosingField) {
    // Each row pairs a function that sets up a block and builds one link with the link it must
    // give. Most rows change just the fields that matter, so the rest of each link shows default
    // values.
    const struct {
        // The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer. They receive the block by non-const reference because they change it before
        // building the link.
        std::string (*route)(RuntimeHostDevtoolsBlock&);
        const char* expected;
    } cases[] = {
        {[](RuntimeHostDevtoolsBlock& w) { w.route_menu_pad_dialogue.config.route.route_kind = "career"; return build_route_menu_pad_dialogue_route(w.route_menu_pad_dialogue.config); },
         "index.html#team-facility?from=studio&rmpd=1&locale=tr&slots=2"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // The street page takes a side size and a slot count, each brought into range: 9
             // becomes 6 and 0 becomes 1. This link has no locale, unlike the career and menu
             // links.
             auto& r = w.route_menu_pad_dialogue.config;
             r.route.route_kind = "street";
             r.route.street_side_size = 9;
             r.gamepad_slot_count = 0;
             return build_route_menu_pad_dialogue_route(r);
         },
         "index.html#game?from=studio&rmpd=1&street=1&size=6&slots=1"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // The kind is compared with its case. Career with a capital does not open the team
             // facility as the first row does but goes to the menu, where the unknown section
             // becomes matches and the unknown locale tr.
             auto& r = w.route_menu_pad_dialogue.config;
             r.route.route_kind = "Career";
             r.menu_section = "settings";
             r.dialogue_locale = "de";
             return build_route_menu_pad_dialogue_route(r);
         },
         "index.html#menu?from=studio&rmpd=1&section=matches&locale=tr&slots=2"},
        {[](RuntimeHostDevtoolsBlock& w) { w.route_menu_pad_dialogue.config.route.route_kind = "game"; return build_route_menu_pad_dialogue_route(w.route_menu_pad_dialogue.config); },
         "index.html#menu?from=studio&rmpd=1&section=matches&locale=tr&slots=2"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // The online flag is looked at before the tutorial preset. Set together, they give
             // the online match link with no step in it; the next row, with the preset alone,
             // gives the training page.
             auto& r = w.live_match_runtime;
             r.online_career_live = true;
             r.preset_id = "online-pause-tutorial-complete";
             return build_live_match_runtime_route(r);
         },
         "index.html#game?from=studio&lmrt=1&online=1&formation=4-3-3&v3=2"},
        {[](RuntimeHostDevtoolsBlock& w) { w.live_match_runtime.preset_id = "online-pause-tutorial-complete"; return build_live_match_runtime_route(w.live_match_runtime); },
         "index.html#training?from=studio&lmrt=1&tutorial=1&step=beat_defender"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // The tutorial preset leads to the training page only while steps remain. With 16
             // steps completed the same preset opens the ordinary match, though the link still
             // names the current step.
             auto& r = w.live_match_runtime;
             r.preset_id = "online-pause-tutorial-complete";
             r.tutorial_completed_steps = 16;
             return build_live_match_runtime_route(r);
         },
         "index.html#game?from=studio&lmrt=1&formation=4-3-3&v3=2&step=beat_defender"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // Three values that the route does not know. The mode is not brought to the near end
             // of a range: 7 gives 2, the same number that the rows with an untouched mode show.
             auto& r = w.live_match_runtime;
             r.ai_v3_mode = 7;
             r.formation = "4-1-4-1";
             r.tutorial_step_id = "Shot";
             return build_live_match_runtime_route(r);
         },
         "index.html#game?from=studio&lmrt=1&formation=4-3-3&v3=2&step=beat_defender"},
        {[](RuntimeHostDevtoolsBlock& w) { w.match_loop_lab_pause.tick_loop.online_lockstep_active = true; return build_match_loop_lab_pause_route(w.match_loop_lab_pause); },
         "index.html#game?from=studio&mllp=1&gfx=broadcast120&fps=120&online=1"},
        {[](RuntimeHostDevtoolsBlock& w) { w.match_loop_lab_pause.preset_id = "native-role-profile-ab-lab"; return build_match_loop_lab_pause_route(w.match_loop_lab_pause); },
         "cppmatch.html?from=studio&mllp=1&lab=tactical-phase&gfx=broadcast120"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // The lab page is chosen by the preset, and the lab and the graphics profile then
             // come from their own fields. The row above leaves those fields alone and shows
             // tactical-phase and broadcast120.
             auto& r = w.match_loop_lab_pause;
             r.preset_id = "kit-lab-split-keyboard-replay";
             r.lab_runner.active_lab = "kit-lab";
             r.tick_loop.graphics_profile = "high";
             return build_match_loop_lab_pause_route(r);
         },
         "cppmatch.html?from=studio&mllp=1&lab=kit-lab&gfx=high"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // A negative frame limit becomes 0, not the 120 that an untouched config shows, while
             // the unknown profile medium goes back to broadcast120.
             auto& r = w.match_loop_lab_pause;
             r.tick_loop.max_fps = -5;
             r.tick_loop.graphics_profile = "medium";
             return build_match_loop_lab_pause_route(r);
         },
         "index.html#game?from=studio&mllp=1&gfx=broadcast120&fps=0"},
        {[](RuntimeHostDevtoolsBlock& w) { w.devtools_diag_anim_editor.preset_id = "mirrored-symmetry-clip-editor"; return build_devtools_diag_anim_editor_route(w.devtools_diag_anim_editor); },
         "cppanimedit.html?from=studio&ddae=1&mirror=0&speed=1&aiMotion=1&aiMotionSeed=3"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // Mirror and speed are carried over from the config. The speed is printed as short as
             // possible: 0.25 here, and plain 1 without a decimal point in the row above.
             auto& r = w.devtools_diag_anim_editor;
             r.preset_id = "mirrored-symmetry-clip-editor";
             r.playback_speed = 0.25;
             r.tuning.mirrored_view = true;
             return build_devtools_diag_anim_editor_route(r);
         },
         "cppanimedit.html?from=studio&ddae=1&mirror=1&speed=0.25&aiMotion=1&aiMotionSeed=3"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // A speed above one passes unchanged too, so the fraction is neither rounded nor
             // limited to one.
             auto& r = w.devtools_diag_anim_editor;
             r.preset_id = "mirrored-symmetry-clip-editor";
             r.playback_speed = 1.5;
             return build_devtools_diag_anim_editor_route(r);
         },
         "cppanimedit.html?from=studio&ddae=1&mirror=0&speed=1.5&aiMotion=1&aiMotionSeed=3"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // Turning naturalness off is written as the word off, not as 0. The seed is still
             // worked out and still kept at 1 or more, so style 0 gives seed 1 even though the
             // motion is off.
             auto& r = w.devtools_diag_anim_editor;
             r.debug.naturalness_enabled = false;
             r.debug.naturalness_style = 0;
             return build_devtools_diag_anim_editor_route(r);
         },
         "index.html#game?from=studio&ddae=1&aiMotion=off&aiMotionSeed=1&defAudit=1"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // The preset picks the football-life page. The unknown view becomes hub and the
             // unknown locale tr, while the position keeps its default.
             auto& r = w.master_host_orchestrator;
             r.preset_id = "fl-first-1v1-shot-complete";
             r.football_life.active_view = "arena";
             r.football_life.locale = "de";
             return build_master_host_orchestrator_route(r);
         },
         "index.html#football-life?from=studio&mho=1&view=hub&pos=CF&locale=tr"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // The other preset of the same lab opens the career page, with season and week
             // brought into range from both sides: season 0 becomes 1 and week 75 becomes 60.
             auto& r = w.master_host_orchestrator;
             r.preset_id = "online-lockstep-career-401";
             r.career_season = 0;
             r.career_week = 75;
             return build_master_host_orchestrator_route(r);
         },
         "index.html#career?from=studio&mho=1&season=1&week=60&online=1"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // The third page of this lab. Here none and aborted are both known values and reach
             // the link as they stand, so none is not treated as a missing purpose.
             auto& r = w.master_host_orchestrator;
             r.preset_id = "startup-aborted-career-retry";
             r.fl_training_purpose = "none";
             r.engine_startup_state = "aborted";
             return build_master_host_orchestrator_route(r);
         },
         "cppmatch.html?from=studio&mho=1&purpose=none&startup=aborted"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // Nine substitutions become 5, the number that the perturbed record in the group
             // tests also uses for this field.
             auto& r = w.career_tactics_fl_training.config;
             r.preset_id = "release-clause-subcap-pending";
             r.subs_used = 9;
             return build_career_tactics_fl_training_route(r);
         },
         "index.html#game?from=studio&ctft=1&tab=lineup&formation=4-3-3&subs=5"},
        {[](RuntimeHostDevtoolsBlock& w) { w.career_tactics_fl_training.config.preset_id = "insurance-lapsed-429-quota-unavailable"; return build_career_tactics_fl_training_route(w.career_tactics_fl_training.config); },
         "index.html#training?from=studio&ctft=1&type=1v1&focus=finishing"},
        {[](RuntimeHostDevtoolsBlock& w) {
             // The stored hash becomes the page of the link, placed directly after index.html.
             // Round 0 becomes 1 and a sell-on share of 40 becomes 25. A hash that the route does
             // not know, as in the following row, gives the career-transfers page instead, so its
             // own question mark and ampersand never become part of the link.
             auto& r = w.career_tactics_fl_training.config;
             r.preset_id = "agent-dispute-loan-injury-hold";
             r.transfer_route = "#my-squad";
             r.negotiation_round = 0;
             r.sell_on_pct = 40;
             return build_career_tactics_fl_training_route(r);
         },
         "index.html#my-squad?from=studio&ctft=1&round=1&sellOn=25"},
        {[](RuntimeHostDevtoolsBlock& w) { w.career_tactics_fl_training.config.transfer_route = "#x?a=b&c"; return build_career_tactics_fl_training_route(w.career_tactics_fl_training.config); },
         "index.html#career-transfers?from=studio&ctft=1&round=2&sellOn=15"},
    };
    for (const auto& c : cases) {
        // A fresh block for each row, made inside the loop. The rows change their block, so a
        // shared one would make the result depend on their order.
        RuntimeHostDevtoolsBlock w;
        // The call does both jobs, changing the block and building the link. There is no extra
        // message, but the expected link in the failure output is enough to find the row.
        EXPECT_EQ(c.route(w), c.expected);
    }
}

// In most of these labs the preset decides which page opens, so many rows set it first and then
// one field which that page carries. A field set without its preset would not show, as the other
// pages leave it out.
TEST(CombinedLabGroupRules, MenuHubClubScreenRoutesFollowTheirChoosingField) {
    const struct {
        std::string (*route)(MenuHubClubScreenBlock&);
        // Whole links are compared, so a parameter that appears on the wrong page fails as surely
        // as a wrong value. Numbers outside their range go to the near end: -3 per page becomes 1,
        // 40 owned parts become 32, 60 frames become 128, a brush of 3 becomes 6, a fee of 12000
        // becomes 10000 and a reputation of -3 becomes 0.
        const char* expected;
    } cases[] = {
        {[](MenuHubClubScreenBlock& w) { w.choreo_zavoni_menu_api.preset_id = "bone-edit-running-v3-tactics-draft"; w.choreo_zavoni_menu_api.menu.scene = "arcade"; return build_choreo_zavoni_menu_api_route(w.choreo_zavoni_menu_api); },
         "index.html#menu?from=studio&czma=1&scene=standard&tab=lineup&zavoni=zavoni"},
        {[](MenuHubClubScreenBlock& w) { w.choreo_zavoni_menu_api.preset_id = "setpieces-online-422-rejected"; w.choreo_zavoni_menu_api.career_api_per_page = -3; return build_choreo_zavoni_menu_api_route(w.choreo_zavoni_menu_api); },
         "index.html#career-notifications?from=studio&czma=1&perPage=1"},
        {[](MenuHubClubScreenBlock& w) { w.choreo_zavoni_menu_api.choreo_key = "a b"; w.choreo_zavoni_menu_api.choreo_bone_mode = true; return build_choreo_zavoni_menu_api_route(w.choreo_zavoni_menu_api); },
         "choreoedit.html?from=studio&czma=1&choreo=ball_place_freekick&bone=1"},
        {[](MenuHubClubScreenBlock& w) { w.figure_hub_builder_facilities.preset_id = "figure-one-on-one-builder-cap32"; w.figure_hub_builder_facilities.builder_owned_count = 40; return build_figure_hub_builder_facilities_route(w.figure_hub_builder_facilities); },
         "index.html#career-builder?from=studio&fhbf=1&owned=32"},
        {[](MenuHubClubScreenBlock& w) { w.figure_hub_builder_facilities.preset_id = "figure-gk-mirror-kit-clash"; w.figure_hub_builder_facilities.gk_archetype = "penalty_center"; return build_figure_hub_builder_facilities_route(w.figure_hub_builder_facilities); },
         "character-studio.html?from=studio&fhbf=1&gk=penalty_center"},
        {[](MenuHubClubScreenBlock& w) { w.figure_hub_builder_facilities.preset_id = "figure-gk-mirror-kit-clash"; w.figure_hub_builder_facilities.gk_archetype = "Dive"; return build_figure_hub_builder_facilities_route(w.figure_hub_builder_facilities); },
         "character-studio.html?from=studio&fhbf=1&gk=dive"},
        {[](MenuHubClubScreenBlock& w) { w.figure_hub_builder_facilities.preset_id = "figure-boots-local-hub-place-only"; w.figure_hub_builder_facilities.facilities_target_id = "moon"; return build_figure_hub_builder_facilities_route(w.figure_hub_builder_facilities); },
         "index.html#career-club?from=studio&fhbf=1&facility=stadium"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.route_mode = "training"; w.milestones_tactics_boot_probe.frame_perf_frames = 60; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#training?from=studio&mtbp=1&frames=128"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.route_mode = "fl_recovery"; w.milestones_tactics_boot_probe.weekly_drill_id = "drill_rondo"; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#football-life?view=development&mtbp=1&drill=drill_rondo"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.route_mode = "fl_recovery"; w.milestones_tactics_boot_probe.weekly_drill_id = "drill_x"; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#football-life?view=development&mtbp=1&drill=drill_freekick"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.route_mode = "menu"; w.milestones_tactics_boot_probe.formation = "4-1-4-1"; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#menu?from=studio&mtbp=1&formation=4-3-3"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.preset_id = "tactics-transient-rain-probe"; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#game?from=studio&mtbp=1&formation=4-3-3&cadence=120"},
        {[](MenuHubClubScreenBlock& w) { w.phone_squads_settings_locker.preset_id = "locker-risk-pep-talk-es-phone"; w.phone_squads_settings_locker.team_chemistry = 140; return build_phone_squads_settings_locker_route(w.phone_squads_settings_locker); },
         "index.html#football-life?view=locker&pssl=1&chem=100"},
        {[](MenuHubClubScreenBlock& w) { w.phone_squads_settings_locker.preset_id = "all-white-classic-auto-third-kit"; w.phone_squads_settings_locker.phone_active_app = "mail"; return build_phone_squads_settings_locker_route(w.phone_squads_settings_locker); },
         "index.html#team-facility?from=studio&pssl=1&app=home"},
        {[](MenuHubClubScreenBlock& w) { w.phone_squads_settings_locker.preset_id = "phone-badge99-kit-clash-blocked"; w.phone_squads_settings_locker.phone_locale = "zh"; return build_phone_squads_settings_locker_route(w.phone_squads_settings_locker); },
         "index.html#career-settings?from=studio&pssl=1&locale=zh"},
        {[](MenuHubClubScreenBlock& w) { w.contract_hair_launch_penalty.preset_id = "contract-review-online-live-sudden-death"; w.contract_hair_launch_penalty.sudden_death = true; return build_contract_hair_launch_penalty_route(w.contract_hair_launch_penalty); },
         "index.html#team-facility?from=studio&chlp=1&minigame=consolePenalty&sd=1"},
        {[](MenuHubClubScreenBlock& w) { w.contract_hair_launch_penalty.preset_id = "free-agent-hair-clear-route-recover-watch-only"; w.contract_hair_launch_penalty.hair.active_tool = "cone"; w.contract_hair_launch_penalty.hair.brush_px = 3; return build_contract_hair_launch_penalty_route(w.contract_hair_launch_penalty); },
         "character-studio.html?from=studio&chlp=1&hairTool=cone&brush=6"},
        {[](MenuHubClubScreenBlock& w) { w.contract_hair_launch_penalty.preset_id = "contract-rejected-hair-strip-versus-blocked"; w.contract_hair_launch_penalty.squad_role = "captain"; return build_contract_hair_launch_penalty_route(w.contract_hair_launch_penalty); },
         "index.html#career-transfers?from=studio&chlp=1&role=star"},
        {[](MenuHubClubScreenBlock& w) { w.trophies_finances_friendly_media.preset_id = "finances-sim-lock-409-friendly-terminal-422"; w.trophies_finances_friendly_media.expense_409_pending = true; return build_trophies_finances_friendly_media_route(w.trophies_finances_friendly_media); },
         "index.html#career-finances?from=studio&tffm=1&locked=1"},
        {[](MenuHubClubScreenBlock& w) { w.trophies_finances_friendly_media.preset_id = "finances-sim-lock-409-friendly-terminal-422"; return build_trophies_finances_friendly_media_route(w.trophies_finances_friendly_media); },
         "index.html#career-finances?from=studio&tffm=1&locked=0"},
        {[](MenuHubClubScreenBlock& w) { auto& r = w.trophies_finances_friendly_media; r.preset_id = "friendly-retryable-429-draw-refund-academy"; r.friendly_status = "pending"; r.friendly_entry_fee = 12000; return build_trophies_finances_friendly_media_route(r); },
         "index.html#career-online?from=studio&tffm=1&status=in_progress&fee=10000"},
        {[](MenuHubClubScreenBlock& w) { auto& r = w.trophies_finances_friendly_media; r.preset_id = "trophies-complete-hof-doc-premiere-national"; r.media_chapter_id = "ch9"; r.fan_reputation = -3; return build_trophies_finances_friendly_media_route(r); },
         "index.html#football-life?view=media&tffm=1&chapter=ch5_league_glory&rep=0"},
        {[](MenuHubClubScreenBlock& w) { w.cup_replay_bridge_choreo.cup_team_count = 12; w.cup_replay_bridge_choreo.human_player_count = 9; return build_cup_replay_bridge_choreo_route(w.cup_replay_bridge_choreo); },
         "index.html#cup?from=studio&crbc=1&teams=8&humans=1&mode=bracket"},
        {[](MenuHubClubScreenBlock& w) { w.cup_replay_bridge_choreo.preset_id = "cup-32-pad-limit-online-lockstep-blocked"; return build_cup_replay_bridge_choreo_route(w.cup_replay_bridge_choreo); },
         "index.html#game?from=studio&crbc=1&set-piece-stinger=auto&slide=v2"},
        {[](MenuHubClubScreenBlock& w) { w.cup_replay_bridge_choreo.preset_id = "cup-32-pad-limit-online-lockstep-blocked"; w.cup_replay_bridge_choreo.sliding_tackle_version = 1; return build_cup_replay_bridge_choreo_route(w.cup_replay_bridge_choreo); },
         "index.html#game?from=studio&crbc=1&set-piece-stinger=auto&slide=v1"},
        {[](MenuHubClubScreenBlock& w) { w.cup_replay_bridge_choreo.preset_id = "cup-32-pad-limit-online-lockstep-blocked"; w.cup_replay_bridge_choreo.sliding_tackle_version = 7; return build_cup_replay_bridge_choreo_route(w.cup_replay_bridge_choreo); },
         "index.html#game?from=studio&crbc=1&set-piece-stinger=auto&slide=v1"},
        {[](MenuHubClubScreenBlock& w) { auto& r = w.cup_replay_bridge_choreo; r.preset_id = "cup-groups-fl-authority-stinger-off-choreo-disabled"; r.choreo_ball_mode = "pocket"; r.choreo_ease = ""; return build_cup_replay_bridge_choreo_route(r); },
         "choreoedit.html?from=studio&crbc=1&ball=hand_r&ease=smooth"},
        {[](MenuHubClubScreenBlock& w) { auto& r = w.cup_replay_bridge_choreo; r.preset_id = "cup-league-14w-qa-halftime-override-choreo-explicit"; r.halftime_card_enabled = false; return build_cup_replay_bridge_choreo_route(r); },
         "index.html#league?from=studio&crbc=1&teams=16&halftime=0"},
    };
    // The cup rows do not follow the near-end pattern. Nine human players give 1 and not 4, a
    // count that the group tests use as valid, and twelve teams give 8. Slide version 7 gives v1
    // although an untouched config gives v2, so an unknown version does not mean the default one.
    for (const auto& c : cases) {
        // Made anew for each row for the same reason as in the test above: several rows set a
        // preset, and a preset left over from an earlier row would send the next one to another
        // page.
        MenuHubClubScreenBlock w;
        EXPECT_EQ(c.route(w), c.expected);
    }
}

// The cup route opens the cup the document holds: for every count and slide version, in range or not, the route
// of the config is the route of the config as its group writes it, on each of the presets that read them.
TEST(CombinedLabGroupRules, TheCupRouteReadsCountsAsTheGroupWritesThem) {
    // Goes through the whole preset list, so a preset added there is covered without a change
    // here. Presets whose page shows no count pass too, as both links are then alike.
    for (const std::string_view preset : kCupReplayBridgeChoreoPresetIds) {
        // The list mixes negative numbers, zero, counts that a cup can have and numbers between
        // them, such as 12, which lies between 8 and 16. With fourteen numbers for each preset, a
        // rule that differs in just one spot is likely to be met.
        for (const std::int32_t n : {-4, 0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 16, 32, 64}) {
            CupReplayBridgeChoreoConfig c;
            c.preset_id = std::string(preset);
            // One number goes into three fields that have different rules. Thus 32 is a team count
            // the group keeps, while the same 32 is far outside the slide versions, and each pass
            // mixes good and bad values.
            c.cup_team_count = n;
            c.human_player_count = n;
            c.sliding_tackle_version = n;
            // Both sides come from the same builder, so this proves agreement and not the right
            // wording; the fixed links in the table above take care of that. If the builder and
            // the group writer replaced 12 teams by different counts, the link would open another
            // cup than the one saved, and this check would fail.
            EXPECT_EQ(build_cup_replay_bridge_choreo_route(c),
                      build_cup_replay_bridge_choreo_route(group_test::held_form(c)))
                << preset << " " << n;
        }
    }
}

}  // namespace
}  // namespace quor::jov
