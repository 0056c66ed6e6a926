// The career and club labs' records: default groups and routes against hand-written texts, round trips of default
// and non-default records, a hostile document, and the per-group reading rules.
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/anim_tuning_route.h"
#include "jov/workspace_groups/calendar_replay_route.h"
#include "jov/workspace_groups/career_sim_record.h"
#include "jov/workspace_groups/character_motion_route.h"
#include "jov/workspace_groups/club_builder_route.h"
#include "jov/workspace_groups/club_economy_record.h"
#include "jov/workspace_groups/competition_kit_record.h"
#include "jov/workspace_groups/development_budget_record.h"
#include "jov/workspace_groups/facility_record.h"
#include "jov/workspace_groups/football_life_record.h"
#include "jov/workspace_groups/manager_discipline_route.h"
#include "jov/workspace_groups/match_labs_route.h"
#include "jov/workspace_groups/media_press_route.h"
#include "jov/workspace_groups/play_style_adapter_route.h"
#include "jov/workspace_groups/set_piece_probe_route.h"
#include "jov/workspace_groups/stadium_architect_route.h"
#include "jov/workspace_groups/street_match_route.h"
#include "jov/workspace_groups/tactics_v3_route.h"
#include "jov/workspace_groups/transfer_scout_record.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/rules/common/group_read.h"
#include "tests/jov/workspace_groups/group_test_files.h"

namespace quor::jov {
namespace {

using nlohmann::json;

std::string career_written(const CareerClubBlock& records) {
    json document = json::object();
    group_test::write_career_club_groups(document, records);
    return group_test::print(document);
}

// One valid non-default value in every field.
CareerClubBlock career_perturbed() {
    CareerClubBlock r;
    auto& ck = r.competition_kit;
    ck.format = "cup";
    ck.team_count = 32;
    ck.seed = 4000000000u;
    ck.competition_label = "Kupa \xc3\x87" "ay";
    ck.home_pattern = 13;
    ck.away_pattern = 0;
    ck.home_shirt_hex = "#000001";
    ck.home_shorts_hex = "#00000A";
    ck.home_socks_hex = "#0000b0";
    ck.home_pattern_hex = "#C00000";
    ck.away_shirt_hex = "#d00000";
    ck.away_shorts_hex = "#E0E0E0";
    ck.away_socks_hex = "#f0f0f0";
    ck.away_pattern_hex = "#123456";
    ck.auto_resolve_clash = false;
    auto& fc = r.facility_campus;
    fc.unlocked_floors = 2;
    fc.active_floor = 3;
    fc.cutaway_floor = 0;
    fc.show_roof = true;
    fc.include_training_pitch = false;
    fc.president_office_tier = "ultra";
    fc.focus_room_id = "gym_2";
    fc.active_minigame_id = "roof-darts";
    auto& fl = r.football_life;
    fl.chapter_id = "ch6_national_pride";
    fl.episode_id = "ep-6";
    fl.height_cm = 168;
    fl.weight_kg = 95;
    fl.training_focus = "finishing";
    fl.coach_trust = 0;
    fl.fan_reputation = 100;
    fl.team_chemistry = 1;
    fl.player_morale = 99;
    fl.has_coach = true;
    fl.has_doctor = true;
    auto& ce = r.club_economy;
    ce.division_level = 1;
    ce.month = 12;
    ce.stadium_capacity = 2000;
    ce.ticket_price = 40;
    ce.team_overall = 40;
    ce.opponent_strength = 5;
    ce.live_mascot_count = 4;
    ce.active_department = "communications";
    ce.focus_role_id = "kit_manager";
    ce.career_screen = "hub";
    ce.has_stadium = false;
    ce.has_training_ground = true;
    ce.has_club_market = false;
    ce.has_club_restaurant = true;
    ce.has_sponsorships = true;
    ce.has_youth_center = true;
    auto& ba = r.broadcast_analytics;
    ba.stinger_variant = "diamond";
    ba.stinger_auto_cycle = false;
    ba.stinger_hold_ms = 1000;
    ba.show_shot_map = false;
    ba.show_ratings_hud = false;
    ba.show_lower_third = false;
    ba.lower_third_headline = "Derbi \xc3\xb6zeti";
    ba.venue_mode = "halisaha";
    ba.home_xg = 0.1f;
    ba.away_xg = 15.0f;
    ba.mvp_name = "Soykan";
    ba.mvp_rating = 3.5f;
    auto& on = r.online_netcode;
    on.impairment_preset = "congested_3g";
    on.base_rtt_ms = 449.9f;
    on.jitter_ms = 0.0f;
    on.packet_loss_pct = 24.99f;
    on.input_delay_frames = 6;
    on.clock_sync_enabled = false;
    on.network_scope = "direct-lan";
    on.control_mode = "manager";
    on.side = "away";
    on.target_screen = "career-online";
    auto& ts = r.transfer_scout;
    ts.scout_role_id = "international-scout";
    ts.scout_quality = 99;
    ts.base_accuracy_pct = 40;
    ts.base_candidate_capacity = 20;
    ts.region_focus = "south-america";
    ts.transfer_budget = 10000000;
    ts.market_screen = "incoming-offers";
    auto& sa = r.stadium_architect;
    sa.seat_capacity = 2000;
    sa.seat_color_hex = "#ABCDEF";
    sa.line_quality = 0;
    sa.mascot_nw = "";
    sa.mascot_ne = "live-lion";
    sa.mascot_sw = "static-eagle";
    sa.mascot_se = "";
    sa.budget = 10000000;
    sa.target_route = "career-stadium";
    auto& mp = r.media_press;
    mp.club_handle = "@dada.va";
    mp.verified = false;
    mp.followers = 50000000;
    mp.post_type = "club_news";
    mp.press_tone = "ambitious";
    mp.notif_category = "facility";
    mp.unread_notifications = 999;
    mp.weekly_sponsorship_income = 1000000;
    mp.latest_headline = std::string(120, 'h');
    mp.target_screen = "football-life";
    auto& pd = r.player_development;
    pd.focus = "goalkeeper";
    pd.intensity = "intense";
    pd.coach_temperament = "disciplinarian";
    pd.has_training_ground = false;
    pd.has_gym = true;
    pd.render_lod_bias = 2.2f;
    pd.target_screen = "development";
    auto& cs = r.career_sim;
    cs.division_level = 5;
    cs.home_identity = "direct";
    cs.away_identity = "balanced";
    cs.matchday = 38;
    cs.seed = UINT32_MAX;
    cs.target_screen = "league-table";
    auto& cr = r.calendar_replay;
    cr.season = 25;
    cr.total_matchdays = 6;
    cr.elapsed_days = 10000;
    cr.replay_angle = "spider_cam";
    cr.replay_speed = 0.1f;
    cr.target_screen = "moment";
    auto& cb = r.club_builder;
    cb.club_name = "   ";
    cb.home_shirt_hex = "#111111";
    cb.home_shorts_hex = "#222222";
    cb.away_shirt_hex = "#333333";
    cb.third_shirt_hex = "#444444";
    cb.starting_budget = 50000000;
    cb.owned_count = 0;
    cb.target_screen = "settings";
    auto& tp = r.tactics_plan_v3;
    tp.active_moment = "defensive-transition";
    tp.preset_id = "low_block_counter";
    tp.focus_archetype = std::string(40, 'q');
    tp.tempo = "fast";
    tp.line_height = "high";
    tp.pressing_intensity = "all-out";
    tp.passing_directness = "direct";
    tp.offside_trap = true;
    auto& md = r.manager_discipline;
    md.last_action = "request-substitution-review";
    md.evidence_quality = 0.1f;
    md.cooldown_ms = 180000;
    md.substitutions_used = 3;
    md.yellow_cards = 11;
    md.red_cards = 5;
    md.owner_sub_locked = true;
    auto& at = r.anim_tuning;
    at.clip_path = "run/sprint.v2.anim";
    at.speed = 1.5f;
    at.mirrored = true;
    at.symmetry = false;
    at.ai_motion_enabled = false;
    at.ai_motion_amount = 0.3f;
    at.ai_motion_seed = 5;
    at.ai_motion_class = 13;
    at.window_start = 0.25f;
    at.window_end = 0.75f;
    at.window_feather = 0.5f;
    at.active_offsets = 39;
    auto& sp = r.set_piece_probe;
    sp.kind = "corner";
    sp.side = "away";
    sp.wall_band = "own-half";
    sp.keeper_restart = "flanks";
    sp.wall_count = 0;
    sp.launch_speed_mps = 40.0f;
    sp.sidespin_rad_s = -60.0f;
    sp.contact_frame = 180;
    sp.hold = true;
    auto& ps = r.play_style_adapter;
    ps.formation = "3-5-2";
    ps.focus_playing_style = std::string(24, 'x') + std::string(12, 'y');
    ps.focus_play_style = "Power Header \xc3\xa7";
    ps.active_play_style_count = 30;
    ps.total_affinity_cost = 66;
    ps.preserve_squad_order = true;
    auto& ml = r.match_labs;
    ml.lab_kind = NativeMatchLabKind::RoleProfile;
    ml.audit_case = TacticalAuditCase::OffsideLine;
    ml.run_context = TacticalRunContext::Central;
    ml.gameplay_preset = std::string(40, 'g');
    ml.role_profile_defensive = true;
    ml.players_in_box = 10;
    ml.audit_seed = 9999999;
    ml.target_speed = 24;
    ml.gk_line_distance_bias = -1.25f;
    auto& sm = r.street_match;
    sm.side_size_outfield = 1;
    sm.goalkeeper_enabled = false;
    sm.venue_id = "street-stadium";
    sm.goal_size = "full";
    sm.control_mode = "team";
    sm.use_football_life_player = true;
    sm.offside = true;
    sm.throw_ins = true;
    sm.ball_physics_id = "retro-leather";
    sm.pitch_condition = "muddy-extreme";
    sm.weather_id = "snow-heavy";
    auto& cm = r.character_motion_morph;
    cm.mode = "facial_morph";
    cm.morph_preset = "youth_prodigy";
    cm.from_anim_state = "idle";
    cm.anim_state = std::string(48, 'z');
    cm.anim_once = false;
    cm.aerial_kind = "half_volley";
    cm.aerial_progress = 1.0f;
    cm.aerial_power = 0.35f;
    cm.gk_archetype = "penalty_center";
    cm.gk_phase = "recover";
    cm.gk_progress = 0.0f;
    cm.smile_weight = -1.0f;
    cm.mouth_open_weight = 0.33f;
    return r;
}

TEST(CareerClubGroups, DefaultGroupsMatchTheHandWrittenText) {
    EXPECT_EQ(career_written(CareerClubBlock{}), group_test::golden("career_default.json"));
}

TEST(CareerClubGroups, DefaultRoutesMatchTheHandWrittenList) {
    const CareerClubBlock r;
    const std::string routes = r.competition_kit.build_competition_launch_route() + "\n" +
                               r.facility_campus.build_facility_tour_route(false) + "\n" +
                               r.facility_campus.build_facility_tour_route(true) + "\n" +
                               r.football_life.build_football_life_route() + "\n" +
                               r.club_economy.build_career_screen_route() + "\n" +
                               r.broadcast_analytics.build_moment_viewer_route() + "\n" +
                               r.online_netcode.build_online_route() + "\n" +
                               r.transfer_scout.build_transfer_route() + "\n" +
                               build_stadium_route(r.stadium_architect) + "\n" +
                               build_media_route(r.media_press) + "\n" +
                               r.player_development.build_training_route() + "\n" +
                               r.career_sim.build_career_sim_route() + "\n" +
                               build_calendar_replay_route(r.calendar_replay) + "\n" +
                               build_club_builder_route(r.club_builder) + "\n" +
                               build_tactics_v3_route(r.tactics_plan_v3) + "\n" +
                               build_manager_route(r.manager_discipline) + "\n" +
                               build_anim_editor_route(r.anim_tuning) + "\n" +
                               build_setpiece_lab_route(r.set_piece_probe) + "\n" +
                               build_adapter_route(r.play_style_adapter) + "\n" +
                               build_match_lab_route(r.match_labs) + "\n" +
                               build_street_setup_route(r.street_match) + "\n" +
                               build_character_motion_route(r.character_motion_morph) + "\n";
    EXPECT_EQ(routes, group_test::golden("career_default_routes.txt"));
}

TEST(CareerClubGroups, EveryGroupHasItsFieldCount) {
    json document = json::object();
    group_test::write_career_club_groups(document, CareerClubBlock{});
    const std::vector<std::pair<const char*, std::size_t>> groups = {
        {"competitionKit", 15}, {"facilityCampus", 8}, {"zuzadereVivi", 11}, {"clubEconomy", 16},
        {"broadcastAnalytics", 12}, {"onlineNetcode", 10}, {"transferScout", 7},
        {"stadiumArchitect", 9},    {"mediaPress", 10},    {"playerDevelopment", 7},
        {"careerSim", 6},           {"calendarReplay", 6}, {"clubBuilder", 8},
        {"tacticsPlanV3", 9},       {"managerDiscipline", 7}, {"animTuning", 12},
        {"setPieceProbe", 9},       {"playStyleAdapter", 6},  {"matchLabs", 9},
        {"streetMatch", 11},        {"characterMotionMorph", 13}};
    EXPECT_EQ(document.size(), groups.size());
    std::size_t fields = 0;
    for (const auto& [key, count] : groups) fields += count;
    EXPECT_EQ(groups.size(), 21u);
    EXPECT_EQ(fields, 201u);
    for (const auto& [key, count] : groups) EXPECT_EQ(document.at(key).size(), count) << key;
}

TEST(CareerClubGroups, RoundTripsReproduceEveryField) {
    const CareerClubBlock defaults;
    const CareerClubBlock perturbed = career_perturbed();
    ASSERT_NE(perturbed.competition_kit, defaults.competition_kit);
    // Defaults read into a changed workspace, and a changed workspace read into defaults.
    for (const auto& [from, into] : {std::pair{defaults, perturbed}, std::pair{perturbed, defaults}}) {
        json document = json::object();
        group_test::write_career_club_groups(document, from);
        CareerClubBlock read = into;
        group_test::read_career_club_groups(group_test::parse(group_test::print(document)), read);
        EXPECT_EQ(read, from);
        EXPECT_EQ(career_written(read), group_test::print(document));
    }
}

TEST(CareerClubGroups, WriterLeavesOtherKeysAndReaderOtherRecordsAlone) {
    json document = {{"format", "DUDUDER_IZIVOVEZO_V1"}, {"moraleTutorialClock", {{"x", 1}}}};
    group_test::write_career_club_groups(document, CareerClubBlock{});
    EXPECT_EQ(document.at("moraleTutorialClock"), (json{{"x", 1}}));
    EXPECT_EQ(document.at("format"), "DUDUDER_IZIVOVEZO_V1");
    EXPECT_EQ(document.size(), 23u);
}

TEST(CareerClubGroups, HostileDocumentReadsToTheHandDerivedGroups) {
    CareerClubBlock r;
    group_test::read_career_club_groups(group_test::parse(group_test::golden("career_hostile.json")), r);
    EXPECT_EQ(career_written(r), group_test::golden("career_hostile_expected.json"));
}

TEST(CareerClubGroups, NonObjectDocumentsAndGroupsLeaveRecordsUnchanged) {
    const CareerClubBlock perturbed = career_perturbed();
    for (const char* text : {"null", "[]", "\"competitionKit\"", "{}", R"({"competitionKit": null})",
                             R"({"competitionKit": [1]})", R"({"competitionKit": "cup", "clubEconomy": 3})",
                             R"({"facilityCampus": true, "zuzadereVivi": 1.5})"}) {
        CareerClubBlock r = perturbed;
        group_test::read_career_club_groups(group_test::parse(text), r);
        EXPECT_EQ(r, perturbed) << text;
    }
    // One malformed group does not stop the others.
    CareerClubBlock r = perturbed;
    group_test::read_career_club_groups(group_test::parse(R"({"competitionKit": null, "clubEconomy": {"month": 3}})"), r);
    EXPECT_EQ(r.competition_kit, perturbed.competition_kit);
    EXPECT_EQ(r.club_economy.month, 3);
}

TEST(CareerClubGroups, TeamCountIsHeldToTheFormatWheneverTheGroupIsPresent) {
    const struct {
        const char* stored_format;
        int stored_count;
        const char* group;
        const char* format;
        int count;
    } cases[] = {
        {"league", 16, R"({"format": "nations"})", "nations", 8},
        {"cup", 4, R"({"format": "league"})", "league", 8},
        {"cup", 5, R"({})", "cup", 4},
        {"league", 8, R"({"teamCount": 12})", "league", 16},
        {"league", 16, R"({"teamCount": 11})", "league", 8},
        {"league", 8, R"({"teamCount": 11.5})", "league", 16},
        {"cup", 8, R"({"teamCount": 6})", "cup", 4},
        {"cup", 8, R"({"teamCount": 7})", "cup", 8},
        {"cup", 8, R"({"teamCount": 13})", "cup", 16},
        {"cup", 8, R"({"teamCount": 24})", "cup", 16},
        {"cup", 8, R"({"teamCount": 25})", "cup", 32},
        {"cup", 8, R"({"teamCount": -3})", "cup", 4},
        {"cup", 8, R"({"teamCount": 1e300})", "cup", 32},
        {"cup", 32, R"({"format": "League", "teamCount": "12"})", "cup", 32},
        {"league", 4, R"({"format": "League"})", "league", 8},
        {"cup", 8, R"({"format": "league", "teamCount": 20})", "league", 16},
    };
    for (const auto& c : cases) {
        CareerClubBlock r;
        r.competition_kit.format = c.stored_format;
        r.competition_kit.team_count = c.stored_count;
        group_test::read_career_club_groups(json{{"competitionKit", group_test::parse(c.group)}}, r);
        EXPECT_EQ(r.competition_kit.format, c.format) << c.group;
        EXPECT_EQ(r.competition_kit.team_count, c.count) << c.group;
    }
}

TEST(CareerClubGroups, NormaliserTakesAnyIntAndAnyFormatText) {
    const struct {
        const char* format;
        int count, result;
    } cases[] = {{"nations", 32, 8}, {"league", 12, 16}, {"league", INT32_MIN, 8}, {"", INT32_MAX, 32},
                 {"cup", INT32_MIN, 4}, {"knockout", 12, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(CompetitionKitWorkspaceSnapshot::normalize_team_count(c.format, c.count), c.result)
            << c.format << " " << c.count;
}

TEST(CareerClubGroups, ReadingRulesOfSingleFields) {
    // {group, document of that group, check}
    const struct {
        const char* group;
        const char* body;
        bool (*check)(const CareerClubBlock&);
    } cases[] = {
        {"competitionKit", R"({"seed": 2027.0})", [](const CareerClubBlock& r) { return r.competition_kit.seed == 2027u; }},
        {"competitionKit", R"({"seed": -1})", [](const CareerClubBlock& r) { return r.competition_kit.seed == 2027u; }},
        {"competitionKit", R"({"homePattern": 20})", [](const CareerClubBlock& r) { return r.competition_kit.home_pattern == 13; }},
        {"competitionKit", R"({"competitionLabel": ""})", [](const CareerClubBlock& r) { return r.competition_kit.competition_label == "JOV ELIT LIG"; }},
        {"facilityCampus", R"({"unlockedFloors": 4.4})", [](const CareerClubBlock& r) { return r.facility_campus.unlocked_floors == 4; }},
        {"facilityCampus", R"({"unlockedFloors": 9})", [](const CareerClubBlock& r) { return r.facility_campus.unlocked_floors == 4; }},
        {"facilityCampus", R"({"activeFloor": -1})", [](const CareerClubBlock& r) { return r.facility_campus.active_floor == 0; }},
        {"facilityCampus", R"({"cutawayFloor": 2.5})", [](const CareerClubBlock& r) { return r.facility_campus.cutaway_floor == 3; }},
        {"facilityCampus", R"({"presidentOfficeTier": "premium"})", [](const CareerClubBlock& r) { return r.facility_campus.president_office_tier == "normal"; }},
        {"facilityCampus", R"({"presidentOfficeTier": "basic"})", [](const CareerClubBlock& r) { return r.facility_campus.president_office_tier == "basic"; }},
        {"zuzadereVivi", R"({"chapterId": "ch5_league_glory"})", [](const CareerClubBlock& r) { return r.football_life.chapter_id == "ch5_league_glory"; }},
        {"zuzadereVivi", R"({"heightCm": 150})", [](const CareerClubBlock& r) { return r.football_life.height_cm == 168; }},
        {"zuzadereVivi", R"({"heightCm": 175.5})", [](const CareerClubBlock& r) { return r.football_life.height_cm == 176; }},
        {"zuzadereVivi", R"({"weightKg": 59.4})", [](const CareerClubBlock& r) { return r.football_life.weight_kg == 60; }},
        {"zuzadereVivi", R"({"playerMorale": 100.4})", [](const CareerClubBlock& r) { return r.football_life.player_morale == 100; }},
        {"zuzadereVivi", R"({"episodeId": "ep 1"})", [](const CareerClubBlock& r) { return r.football_life.episode_id == "ep_1_1_street_kickoff"; }},
        {"clubEconomy", R"({"month": 12.49})", [](const CareerClubBlock& r) { return r.club_economy.month == 12; }},
        {"clubEconomy", R"({"month": 13})", [](const CareerClubBlock& r) { return r.club_economy.month == 12; }},
        {"clubEconomy", R"({"stadiumCapacity": 2500})", [](const CareerClubBlock& r) { return r.club_economy.stadium_capacity == 2000; }},
        {"clubEconomy", R"({"stadiumCapacity": 1199.5})", [](const CareerClubBlock& r) { return r.club_economy.stadium_capacity == 1200; }},
        {"clubEconomy", R"({"teamOverall": 100})", [](const CareerClubBlock& r) { return r.club_economy.team_overall == 99; }},
        {"clubEconomy", R"({"liveMascotCount": 5})", [](const CareerClubBlock& r) { return r.club_economy.live_mascot_count == 4; }},
        {"clubEconomy", R"({"activeDepartment": "finance"})", [](const CareerClubBlock& r) { return r.club_economy.active_department == "technical"; }},
        {"clubEconomy", R"({"focusRoleId": "a/b"})", [](const CareerClubBlock& r) { return r.club_economy.focus_role_id == "head-coach"; }},
        {"clubEconomy", R"({"careerScreen": "hub"})", [](const CareerClubBlock& r) { return r.club_economy.career_screen == "hub"; }},
        {"broadcastAnalytics", R"({"stingerHoldMs": -20})", [](const CareerClubBlock& r) { return r.broadcast_analytics.stinger_hold_ms == 0; }},
        {"broadcastAnalytics", R"({"stingerHoldMs": 119.5})", [](const CareerClubBlock& r) { return r.broadcast_analytics.stinger_hold_ms == 120; }},
        {"broadcastAnalytics", R"({"homeXg": -0.2})", [](const CareerClubBlock& r) { return r.broadcast_analytics.home_xg == 0.0f; }},
        {"broadcastAnalytics", R"({"homeXg": 2})", [](const CareerClubBlock& r) { return r.broadcast_analytics.home_xg == 2.0f; }},
        {"broadcastAnalytics", R"({"mvpRating": 10.5})", [](const CareerClubBlock& r) { return r.broadcast_analytics.mvp_rating == 10.0f; }},
        {"broadcastAnalytics", R"({"mvpRating": 1e39})", [](const CareerClubBlock& r) { return r.broadcast_analytics.mvp_rating == 3.5f; }},
        {"broadcastAnalytics", R"({"stingerVariant": "diamond"})", [](const CareerClubBlock& r) { return r.broadcast_analytics.stinger_variant == "diamond"; }},
        {"broadcastAnalytics", R"({"venueMode": "Stadium"})", [](const CareerClubBlock& r) { return r.broadcast_analytics.venue_mode == "stadium"; }},
        {"onlineNetcode", R"({"baseRttMs": -10})", [](const CareerClubBlock& r) { return r.online_netcode.base_rtt_ms == 0.0f; }},
        {"onlineNetcode", R"({"baseRttMs": 1e39})", [](const CareerClubBlock& r) { return r.online_netcode.base_rtt_ms == 0.0f; }},
        {"onlineNetcode", R"({"jitterMs": 500})", [](const CareerClubBlock& r) { return r.online_netcode.jitter_ms == 120.0f; }},
        {"onlineNetcode", R"({"packetLossPct": 30})", [](const CareerClubBlock& r) { return r.online_netcode.packet_loss_pct == 25.0f; }},
        {"onlineNetcode", R"({"inputDelayFrames": 0})", [](const CareerClubBlock& r) { return r.online_netcode.input_delay_frames == 1; }},
        {"onlineNetcode", R"({"inputDelayFrames": 2.4})", [](const CareerClubBlock& r) { return r.online_netcode.input_delay_frames == 2; }},
        {"onlineNetcode", R"({"inputDelayFrames": true})", [](const CareerClubBlock& r) { return r.online_netcode.input_delay_frames == 3; }},
        {"onlineNetcode", R"({"clockSyncEnabled": false})", [](const CareerClubBlock& r) { return !r.online_netcode.clock_sync_enabled; }},
        {"onlineNetcode", R"({"side": "away"})", [](const CareerClubBlock& r) { return r.online_netcode.side == "away"; }},
        {"onlineNetcode", R"({"side": "neutral"})", [](const CareerClubBlock& r) { return r.online_netcode.side == "home"; }},
        {"onlineNetcode", R"({"impairmentPreset": "custom"})", [](const CareerClubBlock& r) { return r.online_netcode.impairment_preset == "custom"; }},
        {"transferScout", R"({"scoutQuality": 10})", [](const CareerClubBlock& r) { return r.transfer_scout.scout_quality == 40; }},
        {"transferScout", R"({"scoutQuality": 73.5})", [](const CareerClubBlock& r) { return r.transfer_scout.scout_quality == 74; }},
        {"transferScout", R"({"baseAccuracyPct": 99})", [](const CareerClubBlock& r) { return r.transfer_scout.base_accuracy_pct == 95; }},
        {"transferScout", R"({"baseCandidateCapacity": 25})", [](const CareerClubBlock& r) { return r.transfer_scout.base_candidate_capacity == 20; }},
        {"transferScout", R"({"transferBudget": -100})", [](const CareerClubBlock& r) { return r.transfer_scout.transfer_budget == 0; }},
        {"transferScout", R"({"transferBudget": "85000"})", [](const CareerClubBlock& r) { return r.transfer_scout.transfer_budget == 85000; }},
        {"transferScout", R"({"regionFocus": "south-america"})", [](const CareerClubBlock& r) { return r.transfer_scout.region_focus == "south-america"; }},
        {"stadiumArchitect", R"({"seatColorHex": "#15805C"})", [](const CareerClubBlock& r) { return r.stadium_architect.seat_color_hex == "#15805C"; }},
        {"stadiumArchitect", R"({"seatCapacity": "1200"})", [](const CareerClubBlock& r) { return r.stadium_architect.seat_capacity == 1200; }},
        {"stadiumArchitect", R"({"lineQuality": 99.5})", [](const CareerClubBlock& r) { return r.stadium_architect.line_quality == 100; }},
        {"stadiumArchitect", R"({"mascotSe": "static-eagle"})", [](const CareerClubBlock& r) { return r.stadium_architect.mascot_se == "static-eagle"; }},
        {"stadiumArchitect", R"({"mascotSe": 3})", [](const CareerClubBlock& r) { return r.stadium_architect.mascot_se == "live-eagle"; }},
        {"stadiumArchitect", R"({"targetRoute": "career-stadium"})", [](const CareerClubBlock& r) { return r.stadium_architect.target_route == "career-stadium"; }},
        {"mediaPress", R"({"clubHandle": "@jov.fc"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov.fc"; }},
        {"mediaPress", R"({"clubHandle": "@"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", R"({"clubHandle": "jov_fc"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", R"({"clubHandle": "@a-b"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", R"({"clubHandle": "@a b"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", "{\"clubHandle\": \"@kul\u00fcp\"}", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", R"({"followers": 14800.5})", [](const CareerClubBlock& r) { return r.media_press.followers == 14801; }},
        {"mediaPress", R"({"followers": -5})", [](const CareerClubBlock& r) { return r.media_press.followers == 0; }},
        {"mediaPress", R"({"verified": false})", [](const CareerClubBlock& r) { return !r.media_press.verified; }},
        {"mediaPress", R"({"notifCategory": "contracts"})", [](const CareerClubBlock& r) { return r.media_press.notif_category == "all"; }},
        {"mediaPress", R"({"latestHeadline": ""})", [](const CareerClubBlock& r) { return r.media_press.latest_headline.size() == 42; }},
        {"playerDevelopment", R"({"renderLodBias": 0})", [](const CareerClubBlock& r) { return r.player_development.render_lod_bias == 0.4f; }},
        {"playerDevelopment", R"({"renderLodBias": 3})", [](const CareerClubBlock& r) { return r.player_development.render_lod_bias == 2.2f; }},
        {"playerDevelopment", R"({"renderLodBias": 1.5})", [](const CareerClubBlock& r) { return r.player_development.render_lod_bias == 1.5f; }},
        {"playerDevelopment", R"({"renderLodBias": "1.0"})", [](const CareerClubBlock& r) { return r.player_development.render_lod_bias == 1.0f; }},
        {"playerDevelopment", R"({"coachTemperament": "balanced"})", [](const CareerClubBlock& r) { return r.player_development.coach_temperament == "balanced"; }},
        {"playerDevelopment", R"({"hasGym": true})", [](const CareerClubBlock& r) { return r.player_development.has_gym; }},
        {"careerSim", R"({"divisionLevel": 2.5})", [](const CareerClubBlock& r) { return r.career_sim.division_level == 3; }},
        {"careerSim", R"({"matchday": -1})", [](const CareerClubBlock& r) { return r.career_sim.matchday == 0; }},
        {"careerSim", R"({"seed": 4294967297})", [](const CareerClubBlock& r) { return r.career_sim.seed == 1u; }},
        {"careerSim", R"({"seed": 2027.5})", [](const CareerClubBlock& r) { return r.career_sim.seed == 2027u; }},
        {"careerSim", R"({"homeIdentity": "direct"})", [](const CareerClubBlock& r) { return r.career_sim.home_identity == "direct"; }},
        {"calendarReplay", R"({"totalMatchdays": 37.5})", [](const CareerClubBlock& r) { return r.calendar_replay.total_matchdays == 38; }},
        {"calendarReplay", R"({"elapsedDays": -1})", [](const CareerClubBlock& r) { return r.calendar_replay.elapsed_days == 0; }},
        {"calendarReplay", R"({"replaySpeed": 0})", [](const CareerClubBlock& r) { return r.calendar_replay.replay_speed == 0.1f; }},
        {"calendarReplay", R"({"replaySpeed": 1e39})", [](const CareerClubBlock& r) { return r.calendar_replay.replay_speed == 0.1f; }},
        {"calendarReplay", R"({"replaySpeed": "0.5"})", [](const CareerClubBlock& r) { return r.calendar_replay.replay_speed == 0.35f; }},
        {"calendarReplay", R"({"replayAngle": "goal_line"})", [](const CareerClubBlock& r) { return r.calendar_replay.replay_angle == "goal_line"; }},
        {"calendarReplay", R"({"targetScreen": "moment"})", [](const CareerClubBlock& r) { return r.calendar_replay.target_screen == "moment"; }},
        {"clubBuilder", R"({"clubName": ""})", [](const CareerClubBlock& r) { return r.club_builder.club_name == "Quor Athletic FC"; }},
        {"clubBuilder", R"({"startingBudget": 2.5})", [](const CareerClubBlock& r) { return r.club_builder.starting_budget == 3; }},
        {"clubBuilder", R"({"startingBudget": 12.4})", [](const CareerClubBlock& r) { return r.club_builder.starting_budget == 12; }},
        {"clubBuilder", R"({"startingBudget": 60000000})", [](const CareerClubBlock& r) { return r.club_builder.starting_budget == 50000000; }},
        {"clubBuilder", R"({"ownedCount": 40})", [](const CareerClubBlock& r) { return r.club_builder.owned_count == 32; }},
        {"clubBuilder", R"({"ownedCount": -1})", [](const CareerClubBlock& r) { return r.club_builder.owned_count == 0; }},
        {"clubBuilder", R"({"homeShirtHex": 1234567})", [](const CareerClubBlock& r) { return r.club_builder.home_shirt_hex == "#16a34a"; }},
        {"clubBuilder", R"({"targetScreen": "settings"})", [](const CareerClubBlock& r) { return r.club_builder.target_screen == "settings"; }},
        {"tacticsPlanV3", R"({"activeMoment": "defensive-transition"})", [](const CareerClubBlock& r) { return r.tactics_plan_v3.active_moment == "defensive-transition"; }},
        {"tacticsPlanV3", R"({"presetId": "low_block_counter"})", [](const CareerClubBlock& r) { return r.tactics_plan_v3.preset_id == "low_block_counter"; }},
        {"tacticsPlanV3", R"({"focusArchetype": ""})", [](const CareerClubBlock& r) { return r.tactics_plan_v3.focus_archetype == "advanced-forward"; }},
        {"tacticsPlanV3", R"({"pressingIntensity": "all-out"})", [](const CareerClubBlock& r) { return r.tactics_plan_v3.pressing_intensity == "all-out"; }},
        {"tacticsPlanV3", R"({"offsideTrap": 1})", [](const CareerClubBlock& r) { return !r.tactics_plan_v3.offside_trap; }},
        {"managerDiscipline", R"({"evidenceQuality": -0.2})", [](const CareerClubBlock& r) { return r.manager_discipline.evidence_quality == 0.0f; }},
        {"managerDiscipline", R"({"evidenceQuality": 1.4})", [](const CareerClubBlock& r) { return r.manager_discipline.evidence_quality == 1.0f; }},
        {"managerDiscipline", R"({"cooldownMs": 0})", [](const CareerClubBlock& r) { return r.manager_discipline.cooldown_ms == 30000; }},
        {"managerDiscipline", R"({"cooldownMs": 30000.9})", [](const CareerClubBlock& r) { return r.manager_discipline.cooldown_ms == 30000; }},
        {"managerDiscipline", R"({"substitutionsUsed": -1})", [](const CareerClubBlock& r) { return r.manager_discipline.substitutions_used == 0; }},
        {"managerDiscipline", R"({"lastAction": "request-substitution-review"})", [](const CareerClubBlock& r) { return r.manager_discipline.last_action == "request-substitution-review"; }},
        {"animTuning", R"({"clipPath": ""})", [](const CareerClubBlock& r) { return r.anim_tuning.clip_path == "shot/shot_right_power.anim"; }},
        {"animTuning", R"({"clipPath": "a..b"})", [](const CareerClubBlock& r) { return r.anim_tuning.clip_path == "shot/shot_right_power.anim"; }},
        {"animTuning", R"({"clipPath": "run/jog.anim"})", [](const CareerClubBlock& r) { return r.anim_tuning.clip_path == "run/jog.anim"; }},
        {"animTuning", R"({"speed": 0.50005})", [](const CareerClubBlock& r) { return r.anim_tuning.speed == 0.50005f; }},
        {"animTuning", R"({"speed": 2})", [](const CareerClubBlock& r) { return r.anim_tuning.speed == 1.0f; }},
        {"animTuning", R"({"speed": "1"})", [](const CareerClubBlock& r) { return r.anim_tuning.speed == 1.0f; }},
        {"animTuning", R"({"speed": 1e300})", [](const CareerClubBlock& r) { return r.anim_tuning.speed == 1.0f; }},
        {"animTuning", R"({"aiMotionAmount": -1})", [](const CareerClubBlock& r) { return r.anim_tuning.ai_motion_amount == 0.0f; }},
        {"animTuning", R"({"aiMotionAmount": 1e300})", [](const CareerClubBlock& r) { return r.anim_tuning.ai_motion_amount == 0.0f; }},
        {"animTuning", R"({"aiMotionClass": 20})", [](const CareerClubBlock& r) { return r.anim_tuning.ai_motion_class == 13; }},
        {"animTuning", R"({"activeOffsets": 50})", [](const CareerClubBlock& r) { return r.anim_tuning.active_offsets == 39; }},
        {"animTuning", R"({"windowStart": 1})", [](const CareerClubBlock& r) { return r.anim_tuning.window_start == 0.99f; }},
        {"animTuning", R"({"windowStart": -0.5})", [](const CareerClubBlock& r) { return r.anim_tuning.window_start == 0.0f; }},
        {"animTuning", R"({"windowStart": 1e300})", [](const CareerClubBlock& r) { return r.anim_tuning.window_start == 0.0f; }},
        {"animTuning", R"({"windowEnd": 0})", [](const CareerClubBlock& r) { return r.anim_tuning.window_end == 0.01f; }},
        {"animTuning", R"({"windowEnd": 1e300})", [](const CareerClubBlock& r) { return r.anim_tuning.window_end == 0.01f; }},
        {"animTuning", R"({"windowEnd": 1.5})", [](const CareerClubBlock& r) { return r.anim_tuning.window_end == 1.0f; }},
        {"animTuning", R"({"windowStart": 0.5, "windowEnd": 0.2})", [](const CareerClubBlock& r) { return r.anim_tuning.window_end == 0.5f + 0.01f; }},
        {"setPieceProbe", R"({"kind": "throw-in"})", [](const CareerClubBlock& r) { return r.set_piece_probe.kind == "throw-in"; }},
        {"setPieceProbe", R"({"wallCount": 7})", [](const CareerClubBlock& r) { return r.set_piece_probe.wall_count == 6; }},
        {"setPieceProbe", R"({"launchSpeedMps": 55})", [](const CareerClubBlock& r) { return r.set_piece_probe.launch_speed_mps == 40.0f; }},
        {"setPieceProbe", R"({"sidespinRadS": -1e300})", [](const CareerClubBlock& r) { return r.set_piece_probe.sidespin_rad_s == -60.0f; }},
        {"setPieceProbe", R"({"sidespinRadS": 75})", [](const CareerClubBlock& r) { return r.set_piece_probe.sidespin_rad_s == 60.0f; }},
        {"setPieceProbe", R"({"contactFrame": 400})", [](const CareerClubBlock& r) { return r.set_piece_probe.contact_frame == 180; }},
        {"setPieceProbe", R"({"keeperRestart": "flanks"})", [](const CareerClubBlock& r) { return r.set_piece_probe.keeper_restart == "flanks"; }},
        {"playStyleAdapter", R"({"formation": "4-3-3 "})", [](const CareerClubBlock& r) { return r.play_style_adapter.formation == "4-3-3"; }},
        {"playStyleAdapter", R"({"formation": "4-4-2"})", [](const CareerClubBlock& r) { return r.play_style_adapter.formation == "4-4-2"; }},
        {"playStyleAdapter", R"({"activePlayStyleCount": 2.9})", [](const CareerClubBlock& r) { return r.play_style_adapter.active_play_style_count == 2; }},
        {"playStyleAdapter", R"({"totalAffinityCost": 12.7})", [](const CareerClubBlock& r) { return r.play_style_adapter.total_affinity_cost == 12; }},
        {"playStyleAdapter", R"({"activePlayStyleCount": "5"})", [](const CareerClubBlock& r) { return r.play_style_adapter.active_play_style_count == 3; }},
        {"matchLabs", R"({"auditSeed": -5})", [](const CareerClubBlock& r) { return r.match_labs.audit_seed == 0; }},
        {"matchLabs", R"({"auditSeed": 2027.6})", [](const CareerClubBlock& r) { return r.match_labs.audit_seed == 2027; }},
        {"matchLabs", R"({"playersInBox": 3.9})", [](const CareerClubBlock& r) { return r.match_labs.players_in_box == 3; }},
        {"matchLabs", R"({"gkLineDistanceBias": 1e300})", [](const CareerClubBlock& r) { return r.match_labs.gk_line_distance_bias == -2.0f; }},
        {"matchLabs", R"({"gkLineDistanceBias": 2.5})", [](const CareerClubBlock& r) { return r.match_labs.gk_line_distance_bias == 2.0f; }},
        {"matchLabs", R"({"gkLineDistanceBias": 0.75})", [](const CareerClubBlock& r) { return r.match_labs.gk_line_distance_bias == 0.75f; }},
        {"matchLabs", R"({"runContext": "Central"})", [](const CareerClubBlock& r) { return r.match_labs.run_context == TacticalRunContext::Wide; }},
        {"matchLabs", R"({"labKind": "goalkeeper-press"})", [](const CareerClubBlock& r) { return r.match_labs.lab_kind == NativeMatchLabKind::GoalkeeperPress; }},
        {"streetMatch", R"({"sideSize": 5.8})", [](const CareerClubBlock& r) { return r.street_match.side_size_outfield == 5; }},
        {"streetMatch", R"({"sideSize": -4})", [](const CareerClubBlock& r) { return r.street_match.side_size_outfield == 1; }},
        {"streetMatch", R"({"weatherId": "snow-light"})", [](const CareerClubBlock& r) { return r.street_match.weather_id == "snow-light"; }},
        {"streetMatch", R"({"pitchCondition": "muddy-heavy"})", [](const CareerClubBlock& r) { return r.street_match.pitch_condition == "muddy-heavy"; }},
        {"characterMotionMorph", R"({"aerialPower": 0})", [](const CareerClubBlock& r) { return r.character_motion_morph.aerial_power == 0.35f; }},
        {"characterMotionMorph", R"({"smileWeight": -1e300})", [](const CareerClubBlock& r) { return r.character_motion_morph.smile_weight == -1.0f; }},
        {"characterMotionMorph", R"({"animState": "scissor_kick"})", [](const CareerClubBlock& r) { return r.character_motion_morph.anim_state == "scissor_kick"; }},
        {"characterMotionMorph", R"({"gkPhase": "land"})", [](const CareerClubBlock& r) { return r.character_motion_morph.gk_phase == "land"; }},
        {"transferScout", R"({"marketScreen": "incoming-offers"})", [](const CareerClubBlock& r) { return r.transfer_scout.market_screen == "incoming-offers"; }},
    };
    for (const auto& c : cases) {
        CareerClubBlock r;
        group_test::read_career_club_groups(json{{c.group, group_test::parse(c.body)}}, r);
        EXPECT_TRUE(c.check(r)) << c.group << " " << c.body;
    }
}

TEST(CareerClubGroups, RoutesFallBackAndEncode) {
    CareerClubBlock r;
    r.competition_kit.format = "League";
    EXPECT_EQ(r.competition_kit.build_competition_launch_route(), "index.html#menu?scene=league&step=setup");
    r.competition_kit.format = "nations";
    EXPECT_EQ(r.competition_kit.build_competition_launch_route(), "index.html#menu?scene=nations&step=setup");

    r.facility_campus.focus_room_id = "";
    EXPECT_EQ(r.facility_campus.build_facility_tour_route(false), "index.html#team-facility?from=studio");
    EXPECT_EQ(r.facility_campus.build_facility_tour_route(true),
              "index.html#team-facility?from=studio&activity=lower-lounge-foosball");
    r.facility_campus.focus_room_id = "vip lounge";
    r.facility_campus.active_minigame_id = "";
    EXPECT_EQ(r.facility_campus.build_facility_tour_route(true), "index.html#team-facility?from=studio&room=vip%20lounge");

    r.football_life.chapter_id = "ch9";
    r.football_life.episode_id = "";
    EXPECT_EQ(r.football_life.build_football_life_route(), "index.html#football-life?chapter=ch1_street&episode=");
    r.football_life.chapter_id = "ch3_academy";
    r.football_life.episode_id = "a&b";
    EXPECT_EQ(r.football_life.build_football_life_route(), "index.html#football-life?chapter=ch3_academy&episode=a%26b");

    const struct {
        const char* screen;
        const char* route;
    } screens[] = {{"finances", "index.html#career-finances"}, {"club", "index.html#career-club"},
                   {"squad", "index.html#career-squad"},       {"store", "index.html#career-store"},
                   {"stadium", "index.html#career-stadium"},   {"training", "index.html#career-training"},
                   {"hub", "index.html#career"},               {"Store", "index.html#career"},
                   {"", "index.html#career"}};
    for (const auto& s : screens) {
        r.club_economy.career_screen = s.screen;
        EXPECT_EQ(r.club_economy.build_career_screen_route(), s.route) << s.screen;
    }

    r.broadcast_analytics.stinger_variant = "wipe";
    r.broadcast_analytics.show_ratings_hud = false;
    EXPECT_EQ(r.broadcast_analytics.build_moment_viewer_route(), "moment.html?stinger=slash&ratings=0");
    r.broadcast_analytics.stinger_variant = "shutter";
    EXPECT_EQ(r.broadcast_analytics.build_moment_viewer_route(), "moment.html?stinger=shutter&ratings=0");

    const struct {
        const char* target;
        const char* route;
    } targets[] = {{"career-online", "index.html#career-online"}, {"CAREER-ONLINE", "online-latency.html"},
                   {"latency", "online-latency.html"}};
    for (const auto& t : targets) {
        r.online_netcode.target_screen = t.target;
        EXPECT_EQ(r.online_netcode.build_online_route(), t.route) << t.target;
    }

    const struct {
        const char* screen;
        const char* route;
    } markets[] = {{"scouting", "index.html#career-scouting"}, {"incoming-offers", "index.html#career-incoming-offers"},
                   {"squad", "index.html#career-squad"},       {"transfers", "index.html#career-transfers"},
                   {"offers", "index.html#career-transfers"}};
    for (const auto& m : markets) {
        r.transfer_scout.market_screen = m.screen;
        EXPECT_EQ(r.transfer_scout.build_transfer_route(), m.route) << m.screen;
    }
}

TEST(CareerClubGroups, StadiumSizesSnapToTheFourCapacities) {
    const struct {
        const char* value;
        int seats;
    } cases[] = {{"749", 600},   {"749.5", 900},  {"750", 900},  {"1049", 900}, {"1050", 1200}, {"1599", 1200},
                 {"1600", 2000}, {"50000", 2000}, {"-5", 600},   {"1e300", 2000}, {"-1e300", 600},
                 {"18446744073709551615", 2000}};
    for (const auto& c : cases) {
        CareerClubBlock r;
        group_test::read_career_club_groups(group_test::parse(std::string(R"({"stadiumArchitect": {"seatCapacity": )") +
                                                        c.value + "}}"),
                                            r);
        EXPECT_EQ(r.stadium_architect.seat_capacity, c.seats) << c.value;
    }
    EXPECT_EQ(normalize_stadium_capacity(INT32_MIN), 600);
    EXPECT_EQ(normalize_stadium_capacity(INT32_MAX), 2000);
}

TEST(CareerClubGroups, StadiumAndMediaRoutes) {
    CareerClubBlock r;
    const struct {
        const char* target;
        const char* route;
    } stadium[] = {{"career-stadium", "index.html#career-stadium"},
                   {"tour", "index.html#stadium-tour?from=career&return=career-stadium"},
                   {"Career-Stadium", "index.html#stadium-tour?from=career&return=career-stadium"}};
    for (const auto& t : stadium) {
        r.stadium_architect.target_route = t.target;
        EXPECT_EQ(build_stadium_route(r.stadium_architect), t.route) << t.target;
    }
    const struct {
        const char* target;
        const char* route;
    } media[] = {{"notifications", "index.html#career-notifications"},
                 {"football-life", "index.html#football-life"},
                 {"social", "index.html#career-social"},
                 {"inbox", "index.html#career-social"}};
    for (const auto& t : media) {
        r.media_press.target_screen = t.target;
        EXPECT_EQ(build_media_route(r.media_press), t.route) << t.target;
    }
}

TEST(CareerClubGroups, TrainingSimAndCalendarRoutes) {
    CareerClubBlock r;
    r.player_development.target_screen = "development";
    EXPECT_EQ(r.player_development.build_training_route(), "index.html#career-development");
    const struct {
        const char* target;
        const char* route;
    } sims[] = {{"league-table", "index.html#career-league"}, {"fixtures", "index.html#career-fixtures"},
                {"hub", "index.html#career"}, {"table", "index.html#career"}};
    for (const auto& t : sims) {
        r.career_sim.target_screen = t.target;
        EXPECT_EQ(r.career_sim.build_career_sim_route(), t.route) << t.target;
    }
    const struct {
        const char* target;
        const char* angle;
        float speed;
        const char* route;
    } replays[] = {
        {"moment", "broadcast", 0.35f, "moment.html?angle=broadcast&speed=0.35"},
        {"moment", "broadcast", 0.05f, "moment.html?angle=broadcast&speed=0.10"},
        {"moment", "broadcast", 3.0f, "moment.html?angle=broadcast&speed=2.00"},
        {"moment", "broadcast", std::numeric_limits<float>::quiet_NaN(), "moment.html?angle=broadcast&speed=0.10"},
        {"moment", "broadcast", std::numeric_limits<float>::infinity(), "moment.html?angle=broadcast&speed=2.00"},
        {"moment", "Broadcast", 1.0f, "moment.html?angle=broadcast&speed=1.00"},
        {"moment", "tactical_high", 1.0f, "moment.html?angle=tactical_high&speed=1.00"},
        {"moment", "goal_line", 0.125f, "moment.html?angle=goal_line&speed=0.12"},
        {"calendar", "goal_line", 1.0f, "index.html#career-calendar"},
        {"Moment", "goal_line", 1.0f, "index.html#career-calendar"},
    };
    for (const auto& t : replays) {
        r.calendar_replay.target_screen = t.target;
        r.calendar_replay.replay_angle = t.angle;
        r.calendar_replay.replay_speed = t.speed;
        EXPECT_EQ(build_calendar_replay_route(r.calendar_replay), t.route) << t.angle << " " << t.speed;
    }
}

TEST(CareerClubGroups, TacticsSchemaVersionIsSetOnlyWhenTheGroupIsAnObject) {
    const struct {
        const char* document;
        int version;
    } cases[] = {{R"({"tacticsPlanV3": {}})", 5},          {R"({"tacticsPlanV3": {"schemaVersion": 9}})", 5},
                 {R"({"tacticsPlanV3": null})", 3},        {R"({"tacticsPlanV3": [5]})", 3},
                 {R"({})", 3}};
    for (const auto& c : cases) {
        CareerClubBlock r;
        r.tactics_plan_v3.schema_version = 3;
        group_test::read_career_club_groups(group_test::parse(c.document), r);
        EXPECT_EQ(r.tactics_plan_v3.schema_version, c.version) << c.document;
        r.tactics_plan_v3.schema_version = 5;
        EXPECT_EQ(r.tactics_plan_v3, TacticsV3Record{}) << c.document;
    }
}

TEST(CareerClubGroups, BuilderAndTacticsRoutes) {
    CareerClubBlock r;
    const struct {
        const char* target;
        const char* route;
    } builder[] = {{"store", "index.html#career-store"},
                   {"settings", "index.html#career-settings"},
                   {"builder", "index.html#career-builder"},
                   {"", "index.html#career-builder"},
                   {"Store", "index.html#career-builder"}};
    for (const auto& t : builder) {
        r.club_builder.target_screen = t.target;
        EXPECT_EQ(build_club_builder_route(r.club_builder), t.route) << t.target;
    }
    r.tactics_plan_v3.preset_id = "my preset";
    EXPECT_EQ(build_tactics_v3_route(r.tactics_plan_v3), "index.html#career-squad?tactics=v3&preset=my%20preset");
    r.tactics_plan_v3.preset_id = "";
    EXPECT_EQ(build_tactics_v3_route(r.tactics_plan_v3), "index.html#career-squad?tactics=v3&preset=");
}

TEST(CareerClubGroups, ManagerAndAnimationRoutes) {
    CareerClubBlock r;
    r.manager_discipline.last_action = "";
    EXPECT_EQ(build_manager_route(r.manager_discipline), "index.html#game?managerAction=&skip=1");
    r.manager_discipline.last_action = "a b";
    EXPECT_EQ(build_manager_route(r.manager_discipline), "index.html#game?managerAction=a%20b&skip=1");

    const struct {
        float speed, amount;
        int seed;
        const char* tail;
    } anims[] = {
        {0.8f, 0.65f, 0, "&speed=1.00&mirror=0&aiMotion=1&aiMotionAmount=0.65&aiMotionSeed=0"},
        {0.50005f, 2.0f, 7, "&speed=0.50&mirror=0&aiMotion=1&aiMotionAmount=1.00&aiMotionSeed=5"},
        {1.5f, -1.0f, -3, "&speed=1.50&mirror=0&aiMotion=1&aiMotionAmount=0.00&aiMotionSeed=0"},
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), 2,
         "&speed=1.00&mirror=0&aiMotion=1&aiMotionAmount=0.00&aiMotionSeed=2"},
    };
    for (const auto& a : anims) {
        r.anim_tuning.speed = a.speed;
        r.anim_tuning.ai_motion_amount = a.amount;
        r.anim_tuning.ai_motion_seed = a.seed;
        EXPECT_EQ(build_anim_editor_route(r.anim_tuning),
                  std::string("cppanimedit.html?clip=shot%2Fshot_right_power.anim") + a.tail)
            << a.speed;
    }
    const struct {
        float speed;
        bool valid;
    } speeds[] = {{0.25f, true}, {0.5f, true}, {1.0f, true}, {1.5f, true}, {0.50005f, true},
                  {0.75f, false}, {2.0f, false}, {0.0f, false}, {std::numeric_limits<float>::infinity(), false}};
    for (const auto& s : speeds) EXPECT_EQ(is_anim_playback_speed(s.speed), s.valid) << s.speed;
}

TEST(CareerClubGroups, MatchStreetAndStudioRoutes) {
    CareerClubBlock r;
    auto& sp = r.set_piece_probe;
    sp.kind = "corner";
    sp.side = "away";
    sp.hold = true;
    sp.wall_band = "close";
    EXPECT_EQ(build_setpiece_lab_route(sp), "cppmatch.html?lab=set-piece&kind=corner&side=away&hold=1");
    sp = SetPieceProbeRecord{};
    sp.wall_band = "own half";
    EXPECT_EQ(build_setpiece_lab_route(sp), "cppmatch.html?lab=set-piece&kind=free-kick&wall=own%20half");

    const struct {
        const char* formation;
        const char* route;
    } formations[] = {{"3-5-2", "index.html#career-squad?formation=3-5-2"},
                      {"5-4-1", "index.html#career-squad?formation=4-3-3"},
                      {"", "index.html#career-squad?formation=4-3-3"}};
    for (const auto& f : formations) {
        r.play_style_adapter.formation = f.formation;
        EXPECT_EQ(build_adapter_route(r.play_style_adapter), f.route) << f.formation;
    }

    using Kind = NativeMatchLabKind;
    using Case = TacticalAuditCase;
    using Context = TacticalRunContext;
    const struct {
        Kind kind;
        bool defensive;
        int players, seed;
        Case audit_case;
        Context context;
        const char* route;
    } labs[] = {
        {Kind::Kit, true, 42, -1, Case::Wide, Context::Central, "cppmatch.html?lab=kit"},
        {Kind::SetPiece, false, 5, 1, Case::Wide, Context::Wide, "cppmatch.html?lab=set-piece&kind=free-kick"},
        {Kind::RoleProfile, false, 5, 1, Case::Wide, Context::Wide, "cppmatch.html?lab=role-profile"},
        {Kind::RoleProfile, true, 5, 1, Case::Wide, Context::Wide, "cppmatch.html?lab=role-profile&phase=defense"},
        {Kind::GoalkeeperPress, false, 5, 1, Case::Wide, Context::Wide, "cppmatch.html?lab=goalkeeper-press"},
        {Kind::TacticalPhase, false, 42, -1, Case::Counter, Context::Central,
         "cppmatch.html?lab=tactical-phase&case=counter&run-context=central&players-in-box=10&seed=0"},
        {Kind::TacticalPhase, false, 5, 1, Case::OffsideLine, Context::WideLoose,
         "cppmatch.html?lab=tactical-phase&case=offside-line&run-context=wide-loose&players-in-box=5&seed=1"},
        // a kind, case or context past its list is the first of it
        {static_cast<Kind>(7), false, 0, 12345678, static_cast<Case>(9), static_cast<Context>(3),
         "cppmatch.html?lab=tactical-phase&case=settled&run-context=wide&players-in-box=1&seed=9999999"},
    };
    for (const auto& l : labs) {
        auto& ml = r.match_labs;
        ml.lab_kind = l.kind;
        ml.role_profile_defensive = l.defensive;
        ml.players_in_box = l.players;
        ml.audit_seed = l.seed;
        ml.audit_case = l.audit_case;
        ml.run_context = l.context;
        EXPECT_EQ(build_match_lab_route(ml), l.route) << static_cast<int>(l.kind);
    }

    auto& sm = r.street_match;
    sm.side_size_outfield = 9;
    sm.venue_id = "beach";
    sm.goal_size = "huge";
    sm.goalkeeper_enabled = false;
    sm.throw_ins = true;
    sm.ball_physics_id = "futsal";
    sm.weather_id = "rain";
    EXPECT_EQ(build_street_setup_route(sm),
              "index.html#street?step=setup&size=6&gk=0&venue=turf-court&goalSize=small&mode=player&offside=0&throwIns=1");
    sm.side_size_outfield = -2;
    sm.venue_id = "street-cage";
    sm.goal_size = "mini";
    sm.control_mode = "team";
    sm.offside = true;
    EXPECT_EQ(build_street_setup_route(sm),
              "index.html#street?step=setup&size=1&gk=0&venue=street-cage&goalSize=mini&mode=team&offside=1&throwIns=1");

    auto& cm = r.character_motion_morph;
    cm.morph_preset = "goal roar";
    cm.anim_state = "";
    cm.aerial_kind = "overhead";
    cm.gk_archetype = "kick_save";
    EXPECT_EQ(build_character_motion_route(cm),
              "character-studio.html?morphPreset=goal%20roar&animState=&aerial=bicycle&gkArchetype=kick_save");
}

TEST(CareerClubGroups, NonFiniteFractionsAreWrittenAsTheirLowerBound) {
    CareerClubBlock r;
    r.broadcast_analytics.home_xg = std::numeric_limits<float>::quiet_NaN();
    r.broadcast_analytics.mvp_rating = std::numeric_limits<float>::infinity();
    r.online_netcode.jitter_ms = -std::numeric_limits<float>::infinity();
    r.player_development.render_lod_bias = std::numeric_limits<float>::quiet_NaN();
    r.calendar_replay.replay_speed = std::numeric_limits<float>::infinity();
    r.anim_tuning.speed = std::numeric_limits<float>::quiet_NaN();
    r.anim_tuning.window_end = std::numeric_limits<float>::quiet_NaN();
    r.anim_tuning.window_start = std::numeric_limits<float>::infinity();
    r.set_piece_probe.sidespin_rad_s = std::numeric_limits<float>::infinity();
    r.match_labs.gk_line_distance_bias = std::numeric_limits<float>::quiet_NaN();
    r.character_motion_morph.aerial_power = -std::numeric_limits<float>::infinity();
    json document = json::object();
    group_test::write_career_club_groups(document, r);
    EXPECT_EQ(document["broadcastAnalytics"]["homeXg"], 0.0);
    EXPECT_EQ(document["broadcastAnalytics"]["mvpRating"], 3.5);
    EXPECT_EQ(document["onlineNetcode"]["jitterMs"], 0.0);
    EXPECT_EQ(document["playerDevelopment"]["renderLodBias"], static_cast<double>(0.4f));
    EXPECT_EQ(document["calendarReplay"]["replaySpeed"], static_cast<double>(0.1f));
    EXPECT_EQ(document["animTuning"]["speed"], 1.0);
    EXPECT_EQ(document["animTuning"]["windowEnd"], 1.0);
    EXPECT_EQ(document["animTuning"]["windowStart"], 0.0);
    EXPECT_EQ(document["setPieceProbe"]["sidespinRadS"], -60.0);
    EXPECT_EQ(document["matchLabs"]["gkLineDistanceBias"], -2.0);
    EXPECT_EQ(document["characterMotionMorph"]["aerialPower"], static_cast<double>(0.35f));
    EXPECT_EQ(group_test::print(document).find("null"), std::string::npos);
}

// Each word field reads every word of its list as given and refuses a near miss (another case), and the record's
// validator accepts exactly the same words: the group's rule and the validator read one list.
TEST(CareerClubGroups, WordFieldsTakeTheirListAndTheValidatorAgrees) {
    const struct {
        const char* group;
        const char* key;
        std::vector<std::string> words;
        const char* refused;
        bool (*valid)(std::string_view);
    } cases[] = {
        {"competitionKit", "format", {"league", "cup", "nations"}, "Cup", [](std::string_view w) { return detail::is_listed(kCompetitionKitFormats, w); }},
        {"facilityCampus", "presidentOfficeTier", {"normal", "basic", "ultra"}, "Ultra", [](std::string_view w) { return detail::is_listed(kFacilityPresidentTiers, w); }},
        {"zuzadereVivi", "chapterId", {"ch1_street", "ch2_scout", "ch3_academy", "ch4_senior_debut", "ch5_league_glory", "ch6_national_pride"}, "CH1_STREET", [](std::string_view w) { return detail::is_listed(kFootballLifeChapterIds, w); }},
        {"zuzadereVivi", "trainingFocus", {"pace", "passing", "stamina", "dribbling", "finishing"}, "Pace", [](std::string_view w) { return detail::is_listed(kFootballLifeTrainingFocuses, w); }},
        {"clubEconomy", "activeDepartment", {"board", "medical", "technical", "operations", "recruitment", "communications"}, "Board", [](std::string_view w) { return detail::is_listed(kClubEconomyDepartments, w); }},
        {"clubEconomy", "careerScreen", {"hub", "club", "squad", "store", "stadium", "finances", "training"}, "Hub", [](std::string_view w) { return detail::is_listed(kClubEconomyCareerScreens, w); }},
        {"transferScout", "scoutRoleId", {"chief-scout", "youth-scout", "regional-scout", "international-scout"}, "Chief-Scout", [](std::string_view w) { return detail::is_listed(kTransferScoutRoles, w); }},
        {"transferScout", "regionFocus", {"global", "turkey", "europe", "africa", "south-america"}, "Europe", [](std::string_view w) { return detail::is_listed(kTransferScoutRegionFocuses, w); }},
        {"transferScout", "marketScreen", {"squad", "scouting", "transfers", "incoming-offers"}, "Transfers", [](std::string_view w) { return detail::is_listed(kTransferScoutMarketScreens, w); }},
        {"playerDevelopment", "focus", {"attack", "defense", "physical", "goalkeeper"}, "Attack", [](std::string_view w) { return detail::is_listed(kPlayerDevelopmentFocusAreas, w); }},
        {"playerDevelopment", "intensity", {"rest", "light", "balanced", "intense"}, "Balanced", [](std::string_view w) { return detail::is_listed(kPlayerDevelopmentIntensities, w); }},
        {"playerDevelopment", "coachTemperament", {"mentor", "balanced", "specialist", "disciplinarian"}, "Mentor", [](std::string_view w) { return detail::is_listed(kPlayerDevelopmentTemperaments, w); }},
        {"playerDevelopment", "targetScreen", {"training", "development"}, "Training", [](std::string_view w) { return detail::is_listed(kPlayerDevelopmentTargets, w); }},
        {"careerSim", "homeIdentity", {"balanced", "possession", "pressing", "counter", "direct"}, "Direct", [](std::string_view w) { return detail::is_listed(kCareerSimIdentities, w); }},
        {"careerSim", "awayIdentity", {"balanced", "possession", "pressing", "counter", "direct"}, "Pressing", [](std::string_view w) { return detail::is_listed(kCareerSimIdentities, w); }},
        {"careerSim", "targetScreen", {"hub", "fixtures", "league-table"}, "Fixtures", [](std::string_view w) { return detail::is_listed(kCareerSimTargets, w); }},
        {"onlineNetcode", "impairmentPreset", {"lan_zero", "fiber_eu", "wifi_home", "mobile_4g", "intercontinental", "congested_3g", "custom"}, "Custom", &OnlineNetcodeWorkspaceSnapshot::is_valid_preset},
        {"onlineNetcode", "networkScope", {"direct-lan", "configured-relay"}, "direct_lan", &OnlineNetcodeWorkspaceSnapshot::is_valid_network_scope},
        {"onlineNetcode", "controlMode", {"player", "manager"}, "Manager", &OnlineNetcodeWorkspaceSnapshot::is_valid_control_mode},
        {"onlineNetcode", "side", {"home", "away"}, "Away", nullptr},
        {"onlineNetcode", "targetScreen", {"latency", "career-online"}, "Latency", &OnlineNetcodeWorkspaceSnapshot::is_valid_target_screen},
        {"broadcastAnalytics", "stingerVariant", {"slash", "split", "shutter", "diamond"}, "Diamond", &BroadcastAnalyticsWorkspaceSnapshot::is_valid_stinger_variant},
        {"broadcastAnalytics", "venueMode", {"stadium", "halisaha"}, "Halisaha", &BroadcastAnalyticsWorkspaceSnapshot::is_valid_venue_mode},
    };
    for (const auto& c : cases) {
        const json defaults = [] {
            json d = json::object();
            group_test::write_career_club_groups(d, CareerClubBlock{});
            return d;
        }();
        for (const std::string& word : c.words) {
            CareerClubBlock r;
            group_test::read_career_club_groups(json{{c.group, {{c.key, word}}}}, r);
            json document = json::object();
            group_test::write_career_club_groups(document, r);
            EXPECT_EQ(document[c.group][c.key], word) << c.group << " " << c.key;
            if (c.valid) {
                EXPECT_TRUE(c.valid(word)) << word;
            }
        }
        CareerClubBlock r;
        group_test::read_career_club_groups(json{{c.group, {{c.key, c.refused}}}}, r);
        json document = json::object();
        group_test::write_career_club_groups(document, r);
        EXPECT_EQ(document[c.group][c.key], defaults[c.group][c.key]) << c.group << " " << c.key;
        if (c.valid) {
            EXPECT_FALSE(c.valid(c.refused)) << c.refused;
        }
    }
}

TEST(CareerClubGroups, AUtf8CutLabelPrintsAndReloadsIdentically) {
    CareerClubBlock r;
    group_test::read_career_club_groups(
        json{{"competitionKit", {{"competitionLabel", std::string(47, 'x') + "\xc3\xa7"}}}}, r);
    EXPECT_EQ(r.competition_kit.competition_label, std::string(47, 'x'));
    json document = json::object();
    group_test::write_career_club_groups(document, r);
    const std::string strict = document.dump(2);  // strict printing: raises on an invalid UTF-8 text
    CareerClubBlock again;
    group_test::read_career_club_groups(group_test::parse(strict), again);
    EXPECT_EQ(again, r);
}

}  // namespace
}  // namespace quor::jov
