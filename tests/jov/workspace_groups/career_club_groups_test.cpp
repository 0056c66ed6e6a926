// The career and club labs' records: default groups and routes against hand-written texts, round trips of default
// and non-default records, a hostile document, and documents and groups that are not objects.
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

// Checks the reader and the writer of the whole career and club block against each other and
// against stored texts. One helper prints a block as a fresh document; the other builds a block
// whose values differ from the defaults. Stored texts pin what the defaults and the hostile
// document must give, while the round trips and the malformed documents compare records directly.
// The changed block serves both as the source and as the state before a read, because a field that
// is skipped or wrongly reset shows up only if the old and new values differ. A new field
// therefore needs a value in career_perturbed, a new count and new stored text.
std::string career_written(const CareerClubBlock& records) {
    json document = json::object();
    group_test::write_career_club_groups(document, records);
    return group_test::print(document);
}

// One valid non-default value in every field.
CareerClubBlock career_perturbed() {
    // Values must be ones the reader accepts unchanged, or the round trip fails. They must also
    // differ from the defaults, or a field that the reader or writer forgets goes unnoticed.
    // Several sit at the end of a range to show that the end itself is allowed.
    CareerClubBlock r;
    auto& ck = r.competition_kit;
    ck.format = "cup";
    ck.team_count = 32;
    // This is above 2147483647, the largest signed 32-bit value, so a seed that passes through an
    // int on its way to or from JSON would not come back.
    ck.seed = 4000000000u;
    // The literal is split because a hex escape takes as many hex digits as follow, and the a of
    // "ay" is one. Unsplit, \x87a would be read as a single escape that does not fit a char.
    ck.competition_label = "Kupa \xc3\x87" "ay";
    ck.home_pattern = 13;
    ck.away_pattern = 0;
    ck.home_shirt_hex = "#000001";
    // The colours mix upper and lower case digits and leading zeros. They must return letter for
    // letter, so a reader that normalised the case would fail here.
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
    // The active floor is a larger number than unlocked_floors and must still come back as 3, so
    // the reader may not limit one field by the other.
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
    // 0.1 has no exact binary form. The value is widened to double, printed, parsed and narrowed
    // again, and must end as the same float, so the printed text has to keep enough digits.
    ba.home_xg = 0.1f;
    ba.away_xg = 15.0f;
    ba.mvp_name = "Soykan";
    // 3.5 is also what the writer puts in place of a non-finite rating, so this value lies exactly
    // on the lower bound and must pass.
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
    // All 120 characters must survive, so the headline's length limit cannot be lower than that.
    // The 40, 36 and 48 character texts further down do the same for their fields.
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
    // The largest 32-bit value must pass without wrapping or being clamped.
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
    // A name made of three spaces must come back as it is, so the reader may neither trim it nor
    // replace it with the default.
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
    // The speed has to be one that is_anim_playback_speed accepts; a value between the listed
    // ones, such as 0.75, is not valid.
    at.speed = 1.5f;
    at.mirrored = true;
    at.symmetry = false;
    at.ai_motion_enabled = false;
    at.ai_motion_amount = 0.3f;
    // 5 is the top of the seed range: the animation route turns a seed of 7 into 5.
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
    // The lower end of the signed spin range, the same number the writer uses for a non-finite
    // spin.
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
    // The role profile address carries neither the audit case nor the run context, the player
    // count or the seed. Those fields are still stored in the record and must round trip whatever
    // the lab kind is.
    ml.lab_kind = NativeMatchLabKind::RoleProfile;
    ml.audit_case = TacticalAuditCase::OffsideLine;
    ml.run_context = TacticalRunContext::Central;
    ml.gameplay_preset = std::string(40, 'g');
    ml.role_profile_defensive = true;
    // Both this count and the seed below are the highest the match lab route lets through: it
    // turns 42 players into 10 and a seed of 12345678 into 9999999.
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
    // Equal to the value written for a non-finite power, so it tests that the lower bound is
    // included. As a float it is not exact either, like 0.33f below.
    cm.aerial_power = 0.35f;
    cm.gk_archetype = "penalty_center";
    cm.gk_phase = "recover";
    cm.gk_progress = 0.0f;
    cm.smile_weight = -1.0f;
    cm.mouth_open_weight = 0.33f;
    return r;
}

TEST(CareerClubGroups, DefaultGroupsMatchTheHandWrittenText) {
    // The comparison is on text, so key names and number formatting count as well as values. The
    // round trips cannot replace it: a key renamed in both the reader and the writer would pass
    // them and fail here.
    EXPECT_EQ(career_written(CareerClubBlock{}), group_test::golden("career_default.json"));
}

TEST(CareerClubGroups, DefaultRoutesMatchTheHandWrittenList) {
    // A const block makes the compiler check that building an address does not change the record.
    const CareerClubBlock r;
    // The 21 records give 22 lines, because the facility tour is built without and with its
    // activity. The order is fixed by the stored list, and each address ends in a newline, the
    // last one included, so the stored text must end in one too.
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
    // The table is kept by hand and not derived from the records, so adding or dropping a field
    // fails until someone confirms the new count.
    const std::vector<std::pair<const char*, std::size_t>> groups = {
        {"competitionKit", 15}, {"facilityCampus", 8}, {"zuzadereVivi", 11}, {"clubEconomy", 16},
        {"broadcastAnalytics", 12}, {"onlineNetcode", 10}, {"transferScout", 7},
        {"stadiumArchitect", 9},    {"mediaPress", 10},    {"playerDevelopment", 7},
        {"careerSim", 6},           {"calendarReplay", 6}, {"clubBuilder", 8},
        {"tacticsPlanV3", 9},       {"managerDiscipline", 7}, {"animTuning", 12},
        {"setPieceProbe", 9},       {"playStyleAdapter", 6},  {"matchLabs", 9},
        {"streetMatch", 11},        {"characterMotionMorph", 13}};
    // This catches a group that the writer adds and the table does not list; the loop at the end
    // visits listed groups only.
    EXPECT_EQ(document.size(), groups.size());
    std::size_t fields = 0;
    for (const auto& [key, count] : groups) fields += count;
    EXPECT_EQ(groups.size(), 21u);
    // The total guards the table itself. If a count is raised from 15 to 16 along with the code,
    // the sum becomes 202 and this line still asks for the change to be confirmed.
    EXPECT_EQ(fields, 201u);
    // at() throws on a missing group, while operator[] would insert a null and hide the missing
    // key behind a wrong size.
    for (const auto& [key, count] : groups) EXPECT_EQ(document.at(key).size(), count) << key;
}

TEST(CareerClubGroups, RoundTripsReproduceEveryField) {
    const CareerClubBlock defaults;
    const CareerClubBlock perturbed = career_perturbed();
    // If the changed block equalled the defaults, both directions below would pass without proving
    // anything. The assertion stops the test in that case, judging by one record as a sample.
    ASSERT_NE(perturbed.competition_kit, defaults.competition_kit);
    // Defaults read into a changed workspace, and a changed workspace read into defaults.
    for (const auto& [from, into] : {std::pair{defaults, perturbed}, std::pair{perturbed, defaults}}) {
        json document = json::object();
        group_test::write_career_club_groups(document, from);
        // The target starts with the opposite values. A field the reader skips keeps its old value
        // and differs from the source, whichever of the two blocks is being read.
        CareerClubBlock read = into;
        // Going through printed text and a parse, and not handing over the document itself, brings
        // number formatting and text escaping into the test.
        group_test::read_career_club_groups(group_test::parse(group_test::print(document)), read);
        EXPECT_EQ(read, from);
        // Writing the block that was read must give the same text again, so saving after a load
        // does not alter the groups.
        EXPECT_EQ(career_written(read), group_test::print(document));
    }
}

TEST(CareerClubGroups, WriterLeavesOtherKeysAndReaderOtherRecordsAlone) {
    // The top-level format key has the same name as a field inside competitionKit. The writer must
    // put its own format inside the group and leave this one alone.
    json document = {{"format", "DUDUDER_IZIVOVEZO_V1"}, {"moraleTutorialClock", {{"x", 1}}}};
    group_test::write_career_club_groups(document, CareerClubBlock{});
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the macro argument at the comma.
    EXPECT_EQ(document.at("moraleTutorialClock"), (json{{"x", 1}}));
    EXPECT_EQ(document.at("format"), "DUDUDER_IZIVOVEZO_V1");
    // 21 groups plus the two keys that were there before make 23.
    EXPECT_EQ(document.size(), 23u);
}

TEST(CareerClubGroups, HostileDocumentReadsToTheHandDerivedGroups) {
    CareerClubBlock r;
    // The read starts from defaults, so wherever the hostile document's value is refused the
    // expected text holds the default.
    group_test::read_career_club_groups(group_test::parse(group_test::golden("career_hostile.json")), r);
    EXPECT_EQ(career_written(r), group_test::golden("career_hostile_expected.json"));
}

TEST(CareerClubGroups, NonObjectDocumentsAndGroupsLeaveRecordsUnchanged) {
    const CareerClubBlock perturbed = career_perturbed();
    // The first three documents are not objects, the fourth is an object without groups, and the
    // rest hold groups of the wrong type: null, array, string, number and boolean.
    for (const char* text : {"null", "[]", "\"competitionKit\"", "{}", R"({"competitionKit": null})",
                             R"({"competitionKit": [1]})", R"({"competitionKit": "cup", "clubEconomy": 3})",
                             R"({"facilityCampus": true, "zuzadereVivi": 1.5})"}) {
        // Starting from the changed block matters. With a default block, a reader that reset a
        // malformed group to its defaults would look the same as one that left it alone.
        CareerClubBlock r = perturbed;
        group_test::read_career_club_groups(group_test::parse(text), r);
        EXPECT_EQ(r, perturbed) << text;
    }
    // One malformed group does not stop the others.
    CareerClubBlock r = perturbed;
    group_test::read_career_club_groups(group_test::parse(R"({"competitionKit": null, "clubEconomy": {"month": 3}})"), r);
    // The null group keeps its changed values while the month next to it goes from 12 to 3, so the
    // reader handles the groups independently.
    EXPECT_EQ(r.competition_kit, perturbed.competition_kit);
    EXPECT_EQ(r.club_economy.month, 3);
}

}  // namespace
}  // namespace quor::jov
