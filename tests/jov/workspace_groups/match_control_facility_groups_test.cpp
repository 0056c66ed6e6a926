// The match, control and facility labs' records: default groups and routes against hand-written texts, round trips, a hostile
// document, the match-length normaliser, and the two record sets sharing one document.
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/ai_v3_decision_audit_route.h"
#include "jov/workspace_groups/camera_emblem_life_route.h"
#include "jov/workspace_groups/career_ops_route.h"
#include "jov/workspace_groups/coach_coverage_route.h"
#include "jov/workspace_groups/facility_decor_route.h"
#include "jov/workspace_groups/facility_mind_route.h"
#include "jov/workspace_groups/gamepad_settlement_route.h"
#include "jov/workspace_groups/goal_net_physics_route.h"
#include "jov/workspace_groups/match_audio_control_palette_route.h"
#include "jov/workspace_groups/match_broadcast_route.h"
#include "jov/workspace_groups/match_handoff_auth_route.h"
#include "jov/workspace_groups/model_save_phone_route.h"
#include "jov/workspace_groups/morale_tutorial_clock_route.h"
#include "jov/workspace_groups/pad_trace_realism_route.h"
#include "jov/workspace_groups/player_motor_perf_route.h"
#include "jov/workspace_groups/player_skill_set_piece_route.h"
#include "jov/workspace_groups/realism_replay_route.h"
#include "jov/workspace_groups/wasm_ffi_gpf_telemetry_route.h"
#include "jov/workspace_groups/workforce_contracts_route.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/jov/workspace_groups/group_test_files.h"


namespace quor::jov {
namespace {

using nlohmann::json;

// Starts from an empty object, so the text holds this block's groups and nothing else and can be
// compared with a golden file as a whole.
std::string recent_written(const MatchControlFacilityBlock& records) {
    json document = json::object();
    group_test::write_match_control_facility_groups(document, records);
    return group_test::print(document);
}

// One valid non-default value in every field.
MatchControlFacilityBlock recent_perturbed() {
    // Every value set below has to pass the writer and the reader unchanged, or the round-trip
    // test fails. The route tests quote several of them (the depth of 1, "corner-right-attack",
    // "hex"), so a change here may need a matching change there.
    MatchControlFacilityBlock r;
    auto& mt = r.morale_tutorial_clock;
    mt.season = 99;
    mt.week = 52;
    mt.fixture_id = std::string(64, 'x');
    // Must be one of the lengths nearest_match_length returns; an odd number would come back from
    // the reader as a neighbouring length.
    mt.match_length_minutes = 12;
    mt.second_half = true;
    mt.match_state = "halftime";
    mt.tutorial_completed = 16;
    mt.active_tutorial_step = "pressured_through_pass";
    mt.input_deadzone = 0.4f;
    mt.input_response_rate = 2.0f;
    mt.show_heavy_rain_puddles = false;
    // Such records have two parts, config and shown, but one JSON group: the nine config values
    // and two shown values set here are the 11 fields counted for coachCoverage below.
    auto& cc = r.coach_coverage.config;
    cc.clubName = std::string(48, 'k');
    // An empty manager name is a value to keep, while an empty clubName in a document is ignored
    // and leaves the earlier name.
    cc.managerName = "";
    r.coach_coverage.shown.personality_slug = "counter_master";
    cc.defensiveStyle = "drop-back";
    cc.defensiveDepth = 1;
    cc.buildUpPlay = "long-ball";
    cc.chanceCreation = "direct-passing";
    cc.narrowAttackingWidth = true;
    cc.ballFlightModel = "engine";
    cc.uniformPattern = 13;
    r.coach_coverage.shown.coverage_violations = 9;
    auto& rr = r.realism_replay;
    rr.profile_id = "park-the-bus";
    rr.real_timebase = true;
    rr.overall_score = 0.5f;
    rr.probe_shot_x = 105.0f;
    // This is the lower bound of the field, the value that 1e300 on reading and NaN on writing
    // also end at.
    rr.probe_shot_y = -34.0f;
    rr.probe_is_header = true;
    rr.probe_pass_kind = 6;
    rr.replay_angle = "behindGoal";
    // The largest count the reader gives: 4294967301 in a document also becomes 4.
    rr.replay_loops = 4;
    rr.var_offside_depth_m = 49.5f;
    rr.haptic_event = "sprint_stride";
    rr.haptic_intensity = 0.01f;
    // Eight config values and four shown ones make up the 12 fields of playerSkillSetPiece.
    auto& ps = r.player_skill_set_piece.config;
    auto& shown = r.player_skill_set_piece.shown;
    ps.preset = "sweeper-gk";
    ps.role = "GK";
    ps.primary_position = "GK";
    shown.overall = 40;
    ps.stats.dribbling = 99;
    ps.stats.tight_possession = 41;
    ps.stats.finishing = 40;
    ps.stats.low_pass = 98;
    shown.touch_length_scale = 1.48f;
    ps.routine = "corner-right-attack";
    shown.primary_taker_id = std::string(32, 'i');
    shown.has_playstyle_plus = false;
    auto& gn = r.goal_net_physics.config;
    auto& gn_shown = r.goal_net_physics.shown;
    gn.preset_id = "futsal-street-low";
    gn.goal_style = "championship";
    gn.net_system = "hex";
    gn.contact_panel = "top";
    gn.shot_kind = "finesse";
    gn_shown.shot_speed_mps = 5.0f;
    gn.ball_physics_id = "power-heavy";
    gn.pitch_condition = "muddy-extreme";
    gn.pitch_style = std::string(24, 'p');
    gn.grass_style = "g";
    gn.pitch_line_color = "orange";
    gn.time_of_day = "night";
    gn.weather = "rain-heavy";
    gn_shown.peak_pocket_bulge_m = 2.0f;
    gn_shown.floodlights_active = false;
    auto& ac = r.audio_control_palette.config;
    auto& acs = r.audio_control_palette.shown;
    ac.preset_id = "neon-cyber-custom";
    ac.w12_cue = "header";
    ac.w12_power = 0.25f;
    ac.whistle_cue = "triple";
    ac.announcer_lang = "tr-browser";
    ac.voice_gender = "neutral";
    ac.home_human = false;
    ac.away_human = true;
    ac.connected_gamepads = 4;
    acs.reverse_sides = true;
    acs.control_complete = false;
    ac.palette_id = "console_pro";
    acs.accent_hex = "#ABCDEF";
    // Not a hex colour, yet it must survive the round trip: this field is not held to the rule of
    // six hex digits.
    acs.bg_hex = "#zz0000";
    auto& ce = r.camera_emblem_life.config;
    auto& ces = r.camera_emblem_life.shown;
    ce.preset_id = "player-cam-street";
    ce.camera_mode_id = "manager-wide";
    ces.resolved_fov_deg = 68.0f;
    ces.radar_clearance_m = 0.5f;
    // The field is a double but the value is the float 0.4f widened, about 0.400000006. A plain
    // 0.4 would be a different number, and the round trip compares exactly.
    ce.field_scale = static_cast<double>(0.4f);
    ce.emblem.shape = std::string(27, 'a') + "-";
    ce.emblem.symbol = "Eagle9";
    ce.emblem.primary = "#000000";
    ce.emblem.secondary = "#FFFFFF";
    ces.monthly_stat_points = 2;
    ces.monthly_cap_reached = true;
    ce.coach_hired = false;
    ce.doctor_hired = false;
    auto& gf = r.gamepad_friendly_settlement.config;
    auto& gfs = r.gamepad_friendly_settlement.shown;
    gf.preset_id = "friendly-online-fluid";
    gf.gamepad_preset = "custom";
    gf.movement_mode = "dpad";
    gf.active_slot = 11;
    gf.connected_slots = 12;
    // Cleared first, because the loop appends and would otherwise extend the default name.
    gf.friendly.club_name.clear();
    for (int i = 0; i < 24; ++i) gf.friendly.club_name += "\xC3\x87";  // 48 bytes of two-byte letters
    gfs.friendly_strength = 1.0f;
    gfs.friendly_roster_size = 40;
    gf.settlement.match_type = "nations-cup";
    gf.settlement.nations_stage = "group";
    gfs.is_knockout = false;
    gfs.settlement_outcome = "reported";
    gf.settlement.online_match = true;
    // This record has no config and shown parts; its fields lie directly in it, as in the motor,
    // morale clock, realism and workforce records.
    auto& ms = r.model_save_phone;
    ms.preset_id = "match-player-back";
    ms.model_category = "goalNets";
    ms.model_id = std::string(36, 'm');
    ms.model_view = "back";
    ms.squad_team_id = "team_1";
    ms.squad_player_id = std::string(32, 'p');
    ms.save_slot = std::string(28, 's');
    ms.save_schema_version = 99;
    ms.simulate_corrupt_primary = true;
    ms.phone_locale = "zh";
    ms.phone_app = "notifications";
    ms.pre_match_glyph = "key";
    auto& pm = r.player_motor_perf;
    pm.preset_id = "capsule-collision-duel";
    pm.dribble_mode = "shield";
    pm.target_speed_mps = 0.0f;
    pm.turn_angle_deg = 180.0f;
    pm.gait = "idle";
    pm.pivot_active = true;
    pm.capsule_separated = true;
    pm.final_duel_distance_m = 5.0f;
    pm.pocket_distance_m = 0.34f;
    pm.ball_launch_speed_mps = 40.0f;
    pm.frame_p95_ms = 50.0f;
    pm.meets120_fps_budget = false;
    auto& fm = r.facility_mind_focus.config;
    auto& fms = r.facility_mind_focus.shown;
    fm.preset_id = "gamepad-spatial-grid";
    fm.facility_hour = static_cast<double>(23.99f);
    fms.day_period = "evening";
    fms.facility_open = false;
    fm.pet_loyalty = 0;
    fms.pet_block_reason = "cooldown";
    fms.market_reputation = 100;
    fms.keeper_handling100 = 1;
    fm.business_id = "youth-center";
    fms.business_status = "out-of-stock";
    fms.business_net_weekly = -5000.0f;
    fm.focus_direction = "down";
    // The space and the slash would fail the identifier rule, so this field has to be read as
    // freer text.
    fms.focus_target_id = "a b/c";
    auto& fd = r.facility_decor_lineup.config;
    auto& fds = r.facility_decor_lineup.shown;
    fd.preset_id = "fnv-name-guard-audit";
    fd.probe_world_y = static_cast<double>(11.76f);
    fds.accessory_id = "Desk_Lamp-2";
    fds.surface_id = std::string(36, 's');
    fds.placement_fits = false;
    fds.accessory_price_eur = 20000;
    fd.morale_value = 0;
    fds.morale_arrow = "strong_down";
    fd.language = "zh";
    // Mixed case has to come back as written; the reader does not fold it.
    fds.name_fingerprint = "DeadBeef";
    auto& mb = r.match_broadcast_offside.config;
    auto& mbs = r.match_broadcast_offside.shown;
    mb.preset_id = "halisaha-3g-turf-audit";
    mb.station_id = "pitchside-low";
    mb.replay_angle = "trail";
    mbs.station_fov_deg = 30.0f;
    mb.offside_margin_m = -2.0;
    mb.body_part = 0;
    mbs.offside_marginal = false;
    mb.commentary_cue = "backPass";
    mbs.commentary_allowed = false;
    mbs.turf_roll_count = 8;
    mbs.turf_staged_bytes = 65536;
    auto& co = r.career_ops_staff_ticket.config;
    auto& cos = r.career_ops_staff_ticket.shown;
    co.preset_id = "fl-session-verify-retry";
    co.dev_focus = "goalkeeper";
    cos.role_fit = 0.0f;
    cos.attack_strength_mult = 0.968f;
    co.ticket_price = 100;
    cos.recommended_ticket_price = 1;
    cos.projected_attendance = 120000;
    cos.projected_revenue = 12000000;
    co.negotiation_round = 4;
    cos.upfront_pct = 25;
    co.training_focus = "stamina";
    cos.refresh_mode = "background";
    auto& pt = r.pad_trace_realism.config;
    auto& pts = r.pad_trace_realism.shown;
    pt.preset_id = "replay-authority-v1-legacy";
    pt.second_seat_human = false;
    pts.keyboard_mode = "solo";
    pts.pad_stalled = false;
    pt.trace_version = 1;
    pt.trace_purpose = "weekly_objective";
    pt.shot_mask = 0;
    pts.aim_stick_valid = false;
    pts.realism_score = 0.5f;
    pt.replay_schema_version = 1;
    pts.replay_player_model = "fullbody";
    pts.authority_valid = false;
    auto& mh = r.match_handoff_auth.config;
    auto& mhs = r.match_handoff_auth.shown;
    mh.preset_id = "training-handoff-guard";
    mhs.game_mode = "Penalty";
    mhs.clip_source = 0;
    mh.handoff_mode = "training";
    mh.match_outcome = "aborted";
    mh.post_match_action = "team-selection";
    mh.telemetry_valid = false;
    // The played steps far exceed the duration of 1 set next: the two fields are not checked
    // against each other, so both must come back as they are.
    mh.played_steps = 360000;
    mh.game_duration_steps = 1;
    mh.final_fatigue = 1.0;
    mh.career_generation = 9999;
    mh.has_career_id = false;
    mh.mutation_path = "/api/career.v2/match";
    mhs.authority_valid = false;
    auto& wc = r.workforce_contracts;
    wc.preset_id = "workforce-medical-board";
    wc.department = "communications";
    wc.domain = "analysis";
    wc.pay_period = "hourly";
    // Another float widened to double, here about 0.699999988, so that writing and reading
    // reproduce it exactly.
    wc.effect_strength = static_cast<double>(0.7f);
    wc.nationality = "gb";
    wc.position = "LWF";
    wc.style_hint = "defending";
    wc.transfer_status = "expired";
    wc.squad_role = "prospect";
    wc.medical_status = "failed";
    wc.installment_interval_days = 365;
    wc.contract_years = 1;
    wc.agent_success_rate = 100.0;
    wc.agent_reputation_delta = -6;
    wc.injury_insurance_percent = 0;
    auto& ai = r.ai_v3_decision_audit.config;
    auto& ais = r.ai_v3_decision_audit.shown;
    ai.preset_id = "wonderkid-decision-profile";
    ai.override_reason_code = 8;
    ai.controller_mode = 0;
    ai.kick_context = "fresh-reception";
    ai.shot_reaction_role = "ignored-teammate";
    ai.match_phase = 2;
    ai.drill_reject_reason = 6;
    ais.carry_pressure_reach_m = 1.1f;
    ais.through_aim_cone_deg = 2.0f;
    ai.forced_shot_type = 4;
    // A single character, where the other choices in this record are texts or numbers.
    ai.condition_grade = 'E';
    ai.form_value = 1;
    ais.initial_energy = 1.0f;
    ais.expression_score = 0.72f;
    ai.delivery = "shot";
    ai.assignment_duty = "safety";
    ais.assignment_lane = 0.75f;
    ai.anchor_radius = static_cast<double>(0.35f);
    ai.anchor_authority = 0.0;
    ai.runner_count = 1;
    auto& wg = r.wasm_ffi_gpf.config;
    auto& wgs = r.wasm_ffi_gpf.shown;
    wg.preset_id = "force-field-support-mid";
    wg.gfr_replay_version = 1;
    wg.active_runner_count = 0;
    wg.offside_shadow_enabled = false;
    wg.exact_replay_restore = false;
    wg.tired_factor = 1.0;
    wg.physical_velocity = 0.0;
    wgs.max_velocity_mps = 10.0f;
    wgs.usual_time_ms = 15000.0f;
    wgs.need_defend_move = false;
    wg.role = "GK";
    wgs.strategy_kind = "off";
    wgs.mindset = 0.0f;
    wg.offside_trap_line_x_m = -55.0;
    wgs.compressed_xm = 55.0f;
    wgs.force_field_speed_mps = 8.0f;
    return r;
}

// Pins both outputs of an untouched block: the printed document and the route of each record.
TEST(MatchControlFacilityGroups, DefaultGroupsAndRoutesMatchTheHandWrittenTexts) {
    const MatchControlFacilityBlock r;
    EXPECT_EQ(recent_written(r), group_test::golden("match_control_facility_default.json"));
    // One route per line, 19 in all, in the order of the golden file; a builder moved or added
    // here needs the same change in that file. Most builders take the config part or the whole
    // record, while the pad trace, match handoff and wasm ones take config and shown separately.
    const std::string routes = build_tutorial_bootstrap_route(r.morale_tutorial_clock) + "\n" +
                               build_coach_coverage_route(r.coach_coverage.config) + "\n" +
                               build_realism_match_route(r.realism_replay) + "\n" +
                               build_skill_setpiece_route(r.player_skill_set_piece.config) + "\n" +
                               build_goal_net_route(r.goal_net_physics.config) + "\n" +
                               build_audio_palette_route(r.audio_control_palette.config) + "\n" +
                               build_camera_emblem_route(r.camera_emblem_life.config) + "\n" +
                               build_gamepad_settlement_route(r.gamepad_friendly_settlement.config) + "\n" +
                               build_model_viewer_route(r.model_save_phone) + "\n" +
                               build_player_motor_route(r.player_motor_perf) + "\n" +
                               build_facility_mind_route(r.facility_mind_focus) + "\n" +
                               build_facility_decor_route(r.facility_decor_lineup) + "\n" +
                               build_match_broadcast_route(r.match_broadcast_offside.config) + "\n" +
                               build_career_ops_route(r.career_ops_staff_ticket.config) + "\n" +
                               build_pad_trace_realism_route(r.pad_trace_realism.config, r.pad_trace_realism.shown) + "\n" +
                               build_match_handoff_auth_route(r.match_handoff_auth.config, r.match_handoff_auth.shown) + "\n" +
                               build_workforce_contracts_route(r.workforce_contracts) + "\n" +
                               build_ai_v3_decision_audit_route(r.ai_v3_decision_audit.config) + "\n" +
                               build_wasm_ffi_gpf_route(r.wasm_ffi_gpf.config, r.wasm_ffi_gpf.shown) + "\n";
    EXPECT_EQ(routes, group_test::golden("match_control_facility_default_routes.txt"));
}

// Guards the shape of the document, not its values: a field added to or dropped from a group
// changes that group's size and fails here under the group's key.
TEST(MatchControlFacilityGroups, WritesNineteenGroupsOfTheirOwnFieldCounts) {
    json document = json::object();
    group_test::write_match_control_facility_groups(document, MatchControlFacilityBlock{});
    const std::vector<std::pair<const char*, std::size_t>> groups = {
        {"moraleTutorialClock", 11}, {"coachCoverage", 11},        {"realismReplay", 12},
        {"playerSkillSetPiece", 12}, {"goalNetPhysics", 15},       {"audioControlPalette", 14},
        {"cameraEmblemLife", 13},    {"gamepadFriendlySettlement", 13}, {"modelSavePhone", 12},
        {"playerMotorPerf", 12},     {"facilityMindFocus", 13},    {"facilityDecorLineup", 10},
        {"matchBroadcastOffside", 11}, {"careerOpsStaffTicket", 12}, {"padTraceRealism", 12},
        {"matchHandoffAuth", 14},    {"workforceContracts", 16},   {"aiV3DecisionAudit", 20},
        {"wasmFfiGpf", 16}};
    // Catches a surplus group; a missing one makes the at() call in the last loop throw.
    EXPECT_EQ(document.size(), groups.size());
    std::size_t fields = 0;
    for (const auto& [key, count] : groups) fields += count;
    EXPECT_EQ(groups.size(), 19u);
    // The sum is pinned as a literal too, so a changed count in the table needs this number
    // changed as well: 11 + 11 + 12 for the first row, and so on up to 249.
    EXPECT_EQ(fields, 249u);
    for (const auto& [key, count] : groups) EXPECT_EQ(document.at(key).size(), count) << key;
}

// Equality of the records and of their printed text are both checked, since a value could be lost
// on reading or altered on a second write.
TEST(MatchControlFacilityGroups, RoundTripsReproduceEveryField) {
    const MatchControlFacilityBlock defaults;
    const MatchControlFacilityBlock perturbed = recent_perturbed();
    // Runs both ways, each time reading into the opposite record. A field the reader skips would
    // keep the target's old value, which differs from the source, and so be noticed.
    for (const auto& [from, into] : {std::pair{defaults, perturbed}, std::pair{perturbed, defaults}}) {
        json document = json::object();
        group_test::write_match_control_facility_groups(document, from);
        MatchControlFacilityBlock read = into;
        // The document goes through its printed text and back, so number formatting and parsing
        // are part of the trip, not just the tree in memory.
        group_test::read_match_control_facility_groups(group_test::parse(group_test::print(document)), read);
        EXPECT_EQ(read, from);
        EXPECT_EQ(recent_written(read), group_test::print(document));
    }
}

// The document is read onto a default block, so wherever the reader refuses a value the expected
// text shows the default, and wherever it clamps or cuts, the adjusted value.
TEST(MatchControlFacilityGroups, HostileDocumentReadsToTheHandDerivedGroups) {
    MatchControlFacilityBlock r;
    group_test::read_match_control_facility_groups(group_test::parse(group_test::golden("match_control_facility_hostile.json")), r);
    EXPECT_EQ(recent_written(r), group_test::golden("match_control_facility_hostile_expected.json"));
}

// Two blocks write into one document and are then read back one at a time, to show that neither
// direction crosses into the other block's keys.
TEST(MatchControlFacilityGroups, CareerAndMatchControlFamiliesOnOneRootReadAndWriteOnlyTheirOwnGroups) {
    json document = json::object();
    group_test::write_career_club_groups(document, CareerClubBlock{});
    group_test::write_match_control_facility_groups(document, recent_perturbed());
    // 40 keys: had the two blocks a key in common, the second writer would have replaced it and
    // the count would be lower.
    EXPECT_EQ(document.size(), 21u + 19u);

    // Reading these groups never touches career records, and the other way round.
    CareerClubBlock career;
    // Set apart from the defaults that the document holds, so that a read of the career groups
    // becomes visible.
    career.competition_kit.format = "cup";
    career.competition_kit.team_count = 32;
    const CareerClubBlock career_before = career;
    MatchControlFacilityBlock recent;
    group_test::read_match_control_facility_groups(document, recent);
    // The match groups arrive complete although the document also carries 21 career groups.
    EXPECT_EQ(recent, recent_perturbed());
    EXPECT_EQ(career, career_before);
    group_test::read_career_club_groups(document, career);
    // The cup format and the 32 teams are gone: the document was written from a default career
    // block, and reading it restores those defaults.
    EXPECT_EQ(career, CareerClubBlock{});
    EXPECT_EQ(recent, recent_perturbed());

    // Each writer replaces only its own keys.
    json again = document;
    // The career block equals the defaults again by now, so writing it must reproduce the document
    // exactly, with the perturbed match groups beside it untouched.
    group_test::write_career_club_groups(again, career);
    EXPECT_EQ(again, document);
}

// The results are 4, 6, 8, 10 and 12. An odd number lies midway between two of them, and the table
// settles each tie: 5 goes down to 4, 7 up to 8, 9 down to 8, 11 down to 10. Neither always
// rounding up nor always down reproduces this, so keep the rows when changing the function.
TEST(MatchControlFacilityGroups, MatchLengthTakesTheNearestAllowedLengthWithoutOverflow) {
    // The two extremes guard the distance computation: subtracting 4 from INT32_MIN in plain int
    // would overflow, which is undefined behaviour in C++.
    const struct {
        int minutes, length;
    } cases[] = {{5, 4},   {6, 6},  {7, 8},  {9, 8},         {11, 10},       {100, 12},
                 {-3, 4},  {0, 4},  {12, 12}, {INT32_MIN, 4}, {INT32_MAX, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(nearest_match_length(c.minutes), c.length) << c.minutes;
    // The same rule reached through the reader. Numbers outside the int range saturate first and
    // then take the nearest length, so 1e300 gives 12; 7.9 gives 8 whether it is cut to 7 or
    // rounded to 8.
    const struct {
        const char* value;
        int length;
    } read_cases[] = {{"7.9", 8}, {"1e300", 12}, {"-1e300", 4}, {"18446744073709551615", 12}, {"\"10\"", 6}};
    for (const auto& c : read_cases) {
        MatchControlFacilityBlock r;
        // 6 is expected by the string row alone, where it means that the field was not written.
        r.morale_tutorial_clock.match_length_minutes = 6;
        group_test::read_match_control_facility_groups(
            group_test::parse(std::string(R"({"moraleTutorialClock": {"matchLengthMinutes": )") + c.value + "}}"), r);
        EXPECT_EQ(r.morale_tutorial_clock.match_length_minutes, c.length) << c.value;
    }
}

// Each row applies one field to a fresh default block, so a refused value is recognised by the
// default: the string "7" for the depth leaves 64, and an empty clubName leaves "Dada VA".
TEST(MatchControlFacilityGroups, ReadingRulesOfSingleFields) {
    // These integers are cut, not rounded: week 7.9 gives 7, and season -0.5 ends at 1. The long
    // manager name is 2 + 45 + 2 = 49 bytes in UTF-8, one over the limit of 48, so its last
    // two-byte letter is dropped whole and 47 bytes remain. For probeShotY, 1e300 overflows float
    // and takes the lower bound of -34.
    const struct {
        const char* group;
        const char* body;
        // A lambda without captures converts to this plain function pointer, which lets each row
        // compare a field of a different type.
        bool (*check)(const MatchControlFacilityBlock&);
    } cases[] = {
        {"moraleTutorialClock", R"({"fixtureId": ""})", [](const MatchControlFacilityBlock& r) { return r.morale_tutorial_clock.fixture_id == "lg-w12-cm-cv"; }},
        {"moraleTutorialClock", R"({"season": -0.5})", [](const MatchControlFacilityBlock& r) { return r.morale_tutorial_clock.season == 1; }},
        {"moraleTutorialClock", R"({"week": 7.9})", [](const MatchControlFacilityBlock& r) { return r.morale_tutorial_clock.week == 7; }},
        {"moraleTutorialClock", R"({"matchState": "replay"})", [](const MatchControlFacilityBlock& r) { return r.morale_tutorial_clock.match_state == "replay"; }},
        {"coachCoverage", R"({"defensiveDepth": 64.9})", [](const MatchControlFacilityBlock& r) { return r.coach_coverage.config.defensiveDepth == 64; }},
        {"coachCoverage", R"({"defensiveDepth": "7"})", [](const MatchControlFacilityBlock& r) { return r.coach_coverage.config.defensiveDepth == 64; }},
        {"coachCoverage", R"({"clubName": ""})", [](const MatchControlFacilityBlock& r) { return r.coach_coverage.config.clubName == "Dada VA"; }},
        {"coachCoverage", "{\"managerName\": \"" "\\u00c7" "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRS" "\\u00e7" "\"}",
         [](const MatchControlFacilityBlock& r) { return r.coach_coverage.config.managerName == "\xc3\x87" "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRS"; }},
        {"realismReplay", R"({"replayAngle": "behindGoal"})", [](const MatchControlFacilityBlock& r) { return r.realism_replay.replay_angle == "behindGoal"; }},
        {"realismReplay", R"({"probeShotY": 1e300})", [](const MatchControlFacilityBlock& r) { return r.realism_replay.probe_shot_y == -34.0f; }},
        {"realismReplay", R"({"replayLoops": 4294967301})", [](const MatchControlFacilityBlock& r) { return r.realism_replay.replay_loops == 4; }},
    };
    for (const auto& c : cases) {
        MatchControlFacilityBlock r;
        // The document has a single group, so the other records of the block keep their defaults.
        group_test::read_match_control_facility_groups(json{{c.group, group_test::parse(c.body)}}, r);
        EXPECT_TRUE(c.check(r)) << c.group << " " << c.body;
    }
    // A group that is not an object leaves only its own record unchanged.
    MatchControlFacilityBlock r = recent_perturbed();
    // The block starts perturbed, with 4 replay loops; ending at 1 shows that the null group did
    // not stop the groups after it from being read.
    group_test::read_match_control_facility_groups(group_test::parse(R"({"coachCoverage": null, "realismReplay": {"replayLoops": 1}})"), r);
    EXPECT_EQ(r.coach_coverage, recent_perturbed().coach_coverage);
    EXPECT_EQ(r.realism_replay.replay_loops, 1);
}

// The route builders do their own checking: the values are set directly on the record, without the
// reader, and an unknown one is replaced in the URL by a fallback.
TEST(MatchControlFacilityGroups, RoutesFallBack) {
    MatchControlFacilityBlock r = recent_perturbed();
    // The club in this URL does not come from coach_coverage, whose clubName is 48 letters k here;
    // the builder receives the tutorial record alone. The space is percent-encoded as %20.
    EXPECT_EQ(build_tutorial_bootstrap_route(r.morale_tutorial_clock),
              "index.html#training?type=tutorial&tutorial=1&club=Dada%20VA");
    EXPECT_EQ(build_coach_coverage_route(r.coach_coverage.config), "index.html#career-squad?tactics=v3&physics=engine&depth=1");
    // Choices match with exact case, so "Engine" falls back to realistic, and the depth of 500 is
    // clamped to 100.
    r.coach_coverage.config.ballFlightModel = "Engine";
    r.coach_coverage.config.defensiveDepth = 500;
    EXPECT_EQ(build_coach_coverage_route(r.coach_coverage.config),
              "index.html#career-squad?tactics=v3&physics=realistic&depth=100");
    EXPECT_EQ(build_realism_match_route(r.realism_replay),
              "index.html#game?realism=1&profile=park-the-bus&replayAngle=behindGoal");
    EXPECT_EQ(build_skill_setpiece_route(r.player_skill_set_piece.config),
              "index.html#career-squad?setpiece=corner-right-attack&role=GK");
    // "gk" differs from the valid "GK" in case alone and still becomes FW; "corner" is just the
    // beginning of a valid routine and becomes free-kick-near.
    r.player_skill_set_piece.config.role = "gk";
    r.player_skill_set_piece.config.routine = "corner";
    EXPECT_EQ(build_skill_setpiece_route(r.player_skill_set_piece.config),
              "index.html#career-squad?setpiece=free-kick-near&role=FW");
    EXPECT_EQ(build_goal_net_route(r.goal_net_physics.config),
              "index.html#game?goalStyle=championship&netSystem=hex&time=night&weather=rain-heavy");
    // Four bad values at once, each replaced on its own: broadcast, balanced, afternoon and sunny.
    r.goal_net_physics.config.goal_style = "arena";
    r.goal_net_physics.config.net_system = "Hex";
    r.goal_net_physics.config.time_of_day = "dusk";
    r.goal_net_physics.config.weather = "fog";
    EXPECT_EQ(build_goal_net_route(r.goal_net_physics.config),
              "index.html#game?goalStyle=broadcast&netSystem=balanced&time=afternoon&weather=sunny");
    r.realism_replay.profile_id = "arcade";
    // One letter of case separates this from "behindGoal" above, and the route falls back to
    // broadcast.
    r.realism_replay.replay_angle = "behindgoal";
    EXPECT_EQ(build_realism_match_route(r.realism_replay),
              "index.html#game?realism=1&profile=wyscout-pro&replayAngle=broadcast");
}

// Printed as null, such a number would be ignored by the reader and the field would silently keep
// its earlier value; writing a bound keeps the document numeric.
TEST(MatchControlFacilityGroups, NonFiniteFractionsAreWrittenAsTheirLowerBound) {
    MatchControlFacilityBlock r;
    r.realism_replay.probe_shot_y = std::numeric_limits<float>::quiet_NaN();
    // Positive infinity also takes the lower bound, not the upper one, as too-large numbers do on
    // reading.
    r.morale_tutorial_clock.input_response_rate = std::numeric_limits<float>::infinity();
    json document = json::object();
    group_test::write_match_control_facility_groups(document, r);
    // Compared as numbers in the tree, before printing; -34 and 2 are exact in float and double,
    // so no tolerance is needed.
    EXPECT_EQ(document["realismReplay"]["probeShotY"], -34.0);
    EXPECT_EQ(document["moraleTutorialClock"]["inputResponseRate"], 2.0);
}

}  // namespace
}  // namespace quor::jov
