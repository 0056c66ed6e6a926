// Waves 100, 107 and 113: default groups and routes against hand-written texts, round trips of default and
// fully non-default records, a hostile document per record set, and the sets sharing one document.
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/jov/workspace_groups/group_forms.h"
#include "tests/jov/workspace_groups/group_test_files.h"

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

namespace quor::jov {
namespace {

using nlohmann::json;

/// The three combined-lab record sets together, each with its writer and reader.
struct CombinedLabGroups {
    // The seven groups of this block each come as a config that the lab works from plus a shown
    // record of displayed results, so one JSON group is filled from two structs. The block after
    // it does this for two of its six groups, and the last block keeps the config alone.
    MindTrainingPresentationBlock mind_training_presentation;
    RuntimeHostDevtoolsBlock runtime_host_devtools;
    MenuHubClubScreenBlock menu_hub_club_screen;
    // Equality goes down through every member, so one EXPECT_EQ covers three whole sets. Floats
    // compare by value, and a NaN is unequal even to itself, so a record holding NaN can't be
    // checked this way; the non-finite test looks at the written text instead.
    bool operator==(const CombinedLabGroups&) const = default;
};

// The three overloads share one name so that the round-trip template can call the right writer
// from the block's type alone. A new record set needs its own overload here and in read_into
// before it can use that template.
std::string written(const MindTrainingPresentationBlock& r) {
    // An empty object as the start means the text holds just what this one writer adds, which is
    // what lets the tests count groups and compare the whole text with a stored file.
    json d = json::object();
    group_test::write_mind_training_presentation_groups(d, r);
    return group_test::print(d);
}
std::string written(const RuntimeHostDevtoolsBlock& r) {
    json d = json::object();
    group_test::write_runtime_host_devtools_groups(d, r);
    return group_test::print(d);
}
std::string written(const MenuHubClubScreenBlock& r) {
    json d = json::object();
    group_test::write_menu_hub_club_screen_groups(d, r);
    return group_test::print(d);
}
// Reading changes the record in place rather than returning a new one. What the record held before
// therefore matters: a field the document does not give keeps its old value, and the tests choose
// their starting record with that in mind.
void read_into(const json& d, MindTrainingPresentationBlock& r) { group_test::read_mind_training_presentation_groups(d, r); }
void read_into(const json& d, RuntimeHostDevtoolsBlock& r) { group_test::read_runtime_host_devtools_groups(d, r); }
void read_into(const json& d, MenuHubClubScreenBlock& r) { group_test::read_menu_hub_club_screen_groups(d, r); }

// One valid non-default value in every field.
CombinedLabGroups late_perturbed() {
    // Starts from defaults and then overwrites. Each value has to meet two conditions: it differs
    // from the field's default as written, or the loops in the round-trip test fail for that key,
    // and the reader stores it unchanged, or the record read back is not equal. A field added to a
    // group must also be given a value here.
    CombinedLabGroups w;
    {
        auto& c = w.mind_training_presentation.mind_manager_tactical.config;
        c.preset_id = "schema3-to-5-rebase";
        // Forty characters, which the reader must keep in full: a cut to a shorter length would
        // make the record read back differ from this one.
        c.signal_name = std::string(40, 's');
        c.player_stat = 40;
        c.source_schema = 3;
        c.formation_id = "5-3-2";
        // Filled by position, so the values must follow the declaration order of the shown struct;
        // two neighbouring floats swapped would still compile. Eleven values here and five config
        // fields above make the 16 fields the count test expects for mindManagerTactical.
        w.mind_training_presentation.mind_manager_tactical.shown = {0.0f, 1.0f, -0.5f, "improve-attack", "protect-structure",
                                                                      1.0f, 0.68f, 1.15f, 0.01f, 4, 999999};
    }
    {
        auto& c = w.mind_training_presentation.training_team_ai_fl.config;
        c.preset_id = "freekick-teamai-offside-trap";
        c.station_id = "free-practice";
        c.role = "GK";
        c.player_model = "fullbody";
        c.authority_locked = false;
        c.shot_input_buffer_ms = 600;
        c.zavoni_kicks_version = 1;
        // A fraction with an exact binary form, so it shows whether the value stays fractional on
        // the way through the text without any rounding question.
        c.full_sprint_touch_scale = 1.125;
        c.defence_jockey_gap_m = 4.0;
        c.forced_shot_type = 4;
        c.tracking_replay_active = true;
        c.saved_replay_slots = 32;
        c.crowd_spectators = 120000;
        // Five shown values after thirteen config fields give the 18 that the count test expects
        // of trainingTeamAiFl.
        w.mind_training_presentation.training_team_ai_fl.shown = {"continuous", 1.0f, 20.0f, 0.0f, 100};
    }
    {
        auto& c = w.mind_training_presentation.gfx_anim_tactical_audio.config;
        c.preset_id = "ultra-cinematic-4k-grade";
        c.profile_id = "custom";
        c.render_style = "classic";
        c.color_style = "neutral";
        c.shadow_map_size = 4096;
        // The colon is part of the key and has to come back from the text as it stands.
        c.clip_key = "autogen:locomotion_sprint_turn";
        c.scope_id = 14;
        c.joint_id = 12;
        c.target_role = "GK";
        c.press_trigger_mask = 15;
        c.language = "tr-browser";
        c.priority = 1;
        c.var_cancel_active = true;
        w.mind_training_presentation.gfx_anim_tactical_audio.shown = {1.0f, 120000, -18.0f, 0.2f, 0.88f};
    }
    {
        auto& c = w.mind_training_presentation.career_dev_sim_staff.config;
        c.preset_id = "uncoached-regression-severance";
        c.dev_focus = "goalkeeper";
        c.dev_intensity = "rest";
        c.player_age = 45;
        c.uncoached_days = 365;
        c.tactical_identity = "possession";
        // The literal is split because a hex escape takes in as many hex digits as follow it.
        // Written in one piece, the e of the second half would join the 87 and make a value too
        // large for one char. The two escaped bytes form one UTF-8 character, so this field also
        // carries text outside ASCII through writer and reader.
        c.staff_role_id = "Head of \xC3\x87" "ekirdek";
        c.pay_period = "annual";
        c.staff_quality = 42;
        // Several of these floats, such as 2.39f and 0.18f, have no exact binary form. The round
        // trip compares with plain equality, so the text must carry enough digits for the reader
        // to arrive at the very same float.
        w.mind_training_presentation.career_dev_sim_staff.shown = {2.39f, 66.0f, 4.2f, 19.0f, 3.5f, 12, 1.28f, 1.0f, 0.18f, 200};
    }
    {
        auto& c = w.mind_training_presentation.sound_stadium_mud_pet.config;
        c.preset_id = "clean-training-bullseye";
        c.runtime_muted = true;
        c.announcer_ducked = true;
        c.club_code = "ABC";
        c.mud_intensity = "extreme";
        c.pet_species = "other";
        c.pet_adopted = false;
        // Integers and floats are mixed in this positional list: three floats, six integers, then
        // two floats. With the seven config fields that makes 18.
        w.mind_training_presentation.sound_stadium_mud_pet.shown = {0.5f, 1.0f, 0.74f, 32, 16777216, 16, 64, 512, 0, 15.0f, 20.0f};
    }
    {
        auto& c = w.mind_training_presentation.zuzadere_vivi_online_session.config;
        c.preset_id = "cas-supersede-import-race";
        c.position = "CMF";
        c.home_tier = "penthouse";
        c.corrupt_v7_fail_closed = true;
        c.session_purpose = "weekly_objective";
        c.physics_tick_budget = 360000;
        c.verification_status = "verification_unavailable";
        c.repository_status = "authentication-required";
        c.profile_revision = 9999;
        c.supersede_active_session = true;
        c.resolved_import_race = true;
        c.online_mode = "ai";
        c.online_phase = "expired";
        c.online_end_reason = "live_disabled";
        c.heartbeat_silence_ms = 90000;
        c.peer_rtt_ms = 1000;
        // Sixteen config fields and these five make 21, the largest group of this block.
        w.mind_training_presentation.zuzadere_vivi_online_session.shown = {"corrupt-v7-failclosed", 10000000, false,
                                                                             false, false};
    }
    {
        auto& c = w.mind_training_presentation.crowd_char_net_globe.config;
        c.preset_id = "neighborhood-scrap-torn-net";
        c.crowd_style = "v1";
        c.ad_boards_hd = false;
        c.club_code = "JOV";
        c.slogan_variant = 4;
        c.shirt_number = 99;
        c.custom_hair_mask_version = 999;
        c.goal_architecture = "jov-trapezoid";
        c.net_weave = "braided";
        // Hyphen, underscore and digit all have to survive reading, since the record must come
        // back equal. The country route has its own treatment of characters, which the route tests
        // show on a key with a space in it.
        c.country_key = "DE-BY_1";
        c.using_photo_texture = false;
        // Latitude is held in the config while its partner target_lon_deg is in the shown record,
        // where it is the one float of the list below.
        c.target_lat_deg = -75.0;
        w.mind_training_presentation.crowd_char_net_globe.shown = {true, true, 1000, 180.0f, false};
    }
    {
        auto& c = w.runtime_host_devtools.route_menu_pad_dialogue.config;
        c.preset_id = "career-facility-staff-fire";
        // The route fields sit in a nested struct of the config, yet the written group counts them
        // with the others: 18 config fields and three shown ones give 21.
        c.route.route_kind = "football-life";
        c.route.tournament_mode = "nations-cup";
        c.route.street_side_size = 6;
        c.menu_section = "career";
        c.character_slide_index = 2;
        c.reduced_motion = true;
        c.gamepad_slot_count = 12;
        c.gamepad_preset = "custom";
        c.movement_mode = "dpad";
        c.read_only_test = true;
        c.dialogue_locale = "zh";
        c.dialogue_view = "encourage";
        c.dialogue_approach = "challenge";
        c.staff_morale = 0;
        c.staff_workload = 100;
        // A negative number that is valid here. The reader must keep the sign and not raise the
        // value to zero.
        c.contract_months_delta = -12;
        c.contract_pay_percent = 90;
        w.runtime_host_devtools.route_menu_pad_dialogue.shown = {"development", false, 999};
    }
    // The labs whose record is their director's config: every group field away from its default, in the form the
    // group holds it; the config's other fields keep their defaults.
    LiveMatchRuntimeConfig& lm = w.runtime_host_devtools.live_match_runtime;
    // This record is the config itself, with no shown part, so the reference writes straight into
    // the block. The 18 assignments that follow match the 18 fields counted for liveMatchRuntime.
    lm.preset_id = "online-pause-tutorial-complete";
    lm.ai_v3_mode = 0;
    lm.match_step = 100000;
    lm.match_phase = 3;
    lm.football_life_session = true;
    lm.online_career_live = true;
    // Minus one has to come back as minus one, like engine_finalized_episodes and hub_career_id
    // further down; a reader that lifted negatives to zero would fail the round trip.
    lm.set_piece_mode = -1;
    lm.goal_celebration_active = true;
    lm.inside_goal_replay_active = true;
    lm.real_broadcast_live = true;
    lm.formation = "4-2-3-1";
    lm.plan_revision = 9999;
    lm.substitutions_used = 5;
    lm.w12_sub_board_enabled = false;
    lm.fl_owner_sub_blocked = true;
    lm.tutorial_step_id = "pressured_through_pass";
    lm.tutorial_completed_steps = 16;
    lm.tutorial_action_successes = 3;
    MatchLoopLabPauseConfig& ml = w.runtime_host_devtools.match_loop_lab_pause;
    ml.preset_id = "kit-lab-split-keyboard-replay";
    ml.tick_loop.render_style = "classic";
    ml.tick_loop.graphics_profile = "low";
    // Zero is a value of its own for this field, not a sign that it is unset, so the reader must
    // store it over whatever the record held.
    ml.tick_loop.max_fps = 0;
    ml.tick_loop.fixed_frame_ms = 50.0;
    ml.tick_loop.football_life_authority = true;
    ml.tick_loop.online_lockstep_active = true;
    ml.tick_loop.instant_replay_active = true;
    ml.tick_loop.paused = true;
    ml.tick_loop.high_refresh_confidence = 8;
    ml.lab_runner.active_lab = "goalkeeper-press";
    ml.lab_runner.role_profile_defensive = true;
    ml.lab_runner.kit_lab_artificial = true;
    ml.pause_menu.pause_menu_open = true;
    ml.pause_menu.gameplay_mutations_locked = true;
    ml.pause_menu.keyboard_mode = "split";
    ml.pause_menu.saved_replay_frames = 1800;
    ml.pause_menu.replay_card_used = 12;
    DevtoolsDiagAnimEditorConfig& dt = w.runtime_host_devtools.devtools_diag_anim_editor;
    dt.preset_id = "gameplay-lab-conflict-locked";
    // Two panel_open flags exist in this config, one under tuning and one under debug. Both are
    // turned off here, and both must appear under separate keys for the group to reach its 19
    // fields.
    dt.tuning.panel_open = false;
    dt.tuning.target_kind = "scope";
    dt.tuning.clip_source = 2;
    dt.tuning.mirrored_view = true;
    dt.tuning.symmetry_pair_write = false;
    dt.tuning.active_joint = 12;
    dt.tuning.undo_depth = 32;
    dt.debug.panel_open = false;
    dt.debug.function_code = 14;
    dt.debug.phase_code = 7;
    dt.debug.naturalness_enabled = false;
    dt.debug.naturalness_style = 5;
    dt.debug.profile_dirty = true;
    dt.debug.profile_conflict = true;
    dt.defense_audit_enabled = false;
    dt.defense_phase = 1;
    dt.current_frame = 600;
    dt.playback_speed = 0.25;
    MasterHostOrchestratorConfig& mh = w.runtime_host_devtools.master_host_orchestrator;
    mh.preset_id = "startup-aborted-career-retry";
    mh.fl_training_purpose = "none";
    mh.native_step = 100000;
    mh.reload_invalidated = true;
    mh.shot_outcome_matched = true;
    mh.quiet_pause_leases = 8;
    mh.engine_startup_state = "starting";
    mh.engine_local_celebrations = "skipped";
    mh.engine_online_lockstep = true;
    mh.engine_finalized_episodes = -1;
    mh.engine_valid_slot_mask = 63;
    // The view, tab, position, locale and two status fields of the nested part add six to the
    // eleven above, and the four career fields below bring the group to 21.
    mh.football_life.active_view = "story_dialog";
    mh.football_life.active_hub_tab = "transfers";
    mh.football_life.position = "CMF";
    mh.football_life.locale = "zh";
    mh.football_life.training_return_status = "";
    mh.football_life.reward_verification_available = false;
    mh.career_season = 99;
    mh.career_week = 60;
    mh.career_sync_http_status = 503;
    mh.career_online_pyramid = true;
    {
        auto& c = w.runtime_host_devtools.career_tactics_fl_training.config;
        c.preset_id = "insurance-lapsed-429-quota-unavailable";
        c.transfer_route = "#career-incoming-offers";
        c.negotiation_round = 4;
        c.installment_count = 6;
        c.sell_on_pct = 0;
        c.release_clause_triggered = true;
        c.insurance_status = "premium-overdue";
        c.agent_mandate_status = "";
        c.tactics_tab = "environment";
        c.formation = "5-3-2";
        c.is_pre_game = true;
        c.layout_version = 1;
        c.subs_used = 5;
        c.session.purpose = "practice_1v1";
        c.session.focus = "pace";
        c.session.activity = "free-practice";
        c.session.verify_status = "verification_rejected";
        c.session.http_status = 0;
        c.honour_kind = "continental-cup";
        c.clause_type = "goals";
        c.clause_status = "due";
        c.loan_days_elapsed = 365;
        c.loan_active_injury = true;
        // The single shown field of this group. Named rather than filled by position, it leaves
        // other members of the shown record at their defaults and completes the 24 fields of
        // careerTacticsFlTraining.
        w.runtime_host_devtools.career_tactics_fl_training.shown.upfront_percent = 25;
    }
    // The labs whose record is their director's config: every group field away from its default, in the form
    // the group holds it; the config's other fields keep their defaults.
    ChoreoZavoniMenuApiConfig& z = w.menu_hub_club_screen.choreo_zavoni_menu_api;
    z.preset_id = "setpieces-online-422-rejected";
    // Sixty-four characters, as for club_name below, and 48 for the draft id and the figure mesh
    // name. The reader must keep these lengths whole, so a lower length limit in a reader shows up
    // as a failed round trip.
    z.choreo_key = std::string(64, 'k');
    z.choreo_variant_index = 15;
    z.choreo_bone_mode = true;
    z.choreo_auto_loop = false;
    z.zavoni_library_mode = "setpieces";
    z.zavoni_category = "tackle-reaction";
    z.zavoni_mirror = true;
    z.zavoni_celebration_pending = true;
    z.menu.scene = "audio";
    z.menu.tactics_tab = "environment";
    z.menu.club_id = "";
    z.menu.club_name = std::string(64, 'n');
    z.menu.draft_id = std::string(48, 'd');
    z.career_api_authenticated = false;
    z.career_api_http_status = 503;
    z.career_api_per_page = 100;
    z.career_api_severity = "danger";
    FigureHubBuilderFacilitiesConfig& f = w.menu_hub_club_screen.figure_hub_builder_facilities;
    f.preset_id = "figure-boots-local-hub-place-only";
    f.figure_mesh_name = std::string(48, 'm');
    f.gk_archetype = "penalty_center";
    f.figure_loop = false;
    f.hub_career_id = -1;
    f.hub_revision = 99999;
    f.hub_season_sync_state = "schedule_incomplete";
    f.hub_stored_receipts = 96;
    f.builder_owned_count = 32;
    f.builder_primary_kit_index = 7;
    f.builder_secondary_kit_index = 0;
    f.builder_name_error_kind = "similar_taken";
    f.facilities_target_id = "console";
    f.facilities_club_budget = 9999999;
    f.facilities_termination_due = 0;
    f.facilities_vacancy_days = 90;
    MilestonesTacticsBootProbeConfig& m = w.menu_hub_club_screen.milestones_tactics_boot_probe;
    m.preset_id = "tactics-transient-rain-probe";
    m.weekly_drill_id = "drill_rondo";
    m.medical_treatment_id = "hyperbaric_chamber";
    m.fatigue_pct = 100;
    m.balance = 1000000;
    m.formation = "5-3-2";
    m.defensive_depth = 1;
    m.player_ovr = 0;
    m.out_of_position = true;
    m.route_mode = "fl_recovery";
    m.draft_corrupted = true;
    m.frame_perf_frames = 7200;
    m.roster_mismatches = 16;
    m.cadence_ticks = 100000;
    // Kept as a fraction below 90, the number the non-finite test expects for an infinite value,
    // so the two cases cannot be confused.
    m.inspect_fov_deg = 89.5;
    m.rain_intensity = 2.0;
    PhoneSquadsSettingsLockerConfig& p = w.menu_hub_club_screen.phone_squads_settings_locker;
    p.preset_id = "locker-risk-pep-talk-es-phone";
    p.phone_locale = "zh";
    p.phone_active_app = "notifications";
    p.phone_unread = 999;
    p.phone_social_available = false;
    p.squads.tactical_identity = "direct";
    p.squads.player_position = "CDM";
    p.squads.player_ovr = 99;
    p.squads.view_mode = "list";
    p.home_shirt_hex = "#000000";
    // Lower-case hex digits must come back lower-case; a reader that changed the case of colours
    // would break the equality check.
    p.home_shorts_hex = "#abcdef";
    p.kit_palette_changed = true;
    p.offline_ai_friendly = true;
    p.team_chemistry = 0;
    p.coach_trust = 100;
    p.teammate_id = "playmaker_lirbo";
    ContractHairLaunchPenaltyConfig& h = w.menu_hub_club_screen.contract_hair_launch_penalty;
    h.preset_id = "free-agent-hair-clear-route-recover-watch-only";
    h.squad_role = "rotation";
    h.weekly_wage = 500000;
    h.duration_years = 5;
    h.free_agent = true;
    h.hair.base_mode = "short";
    h.hair.active_tool = "removePart";
    h.hair.brush_px = 48;
    h.hair.part_count = 64;
    h.launch.native_lab = "tactical-phase";
    h.launch.side_select_mode = "versus";
    h.launch.online_career_live = true;
    h.launch.fl_authority = true;
    h.penalty_role = "save";
    h.player_score = 20;
    h.opponent_score = 20;
    h.sudden_death = true;
    TrophiesFinancesFriendlyMediaConfig& t = w.menu_hub_club_screen.trophies_finances_friendly_media;
    t.preset_id = "trophies-complete-hof-doc-premiere-national";
    t.trophies_unlocked = 7;
    t.milestone_badges = 8;
    t.ballon_dor_rank = 5;
    t.afterlife_path = "director";
    t.season_gross = 50000000;
    // Set to zero on purpose of contrast with a default that must differ: the round-trip test
    // rejects any value equal to the default, so zero here also tells that the default is
    // something else.
    t.season_expense_2 = 0;
    t.server_tour_lock = true;
    t.expense_409_pending = true;
    t.friendly_status = "expired";
    t.friendly_role = "challenger";
    t.friendly_entry_fee = 10000;
    t.friendly_status_code = 599;
    t.media_chapter_id = "ch6_national";
    t.fan_reputation = 100;
    t.fan_post_id = "post_night_training";
    t.doc_premiere = true;
    CupReplayBridgeChoreoConfig& c = w.menu_hub_club_screen.cup_replay_bridge_choreo;
    c.preset_id = "cup-league-14w-qa-halftime-override-choreo-explicit";
    // Counts, slide version and the rest must be ones the group writes as they are. The cup route
    // replaces a count such as 12 teams, so a number like that would not survive as the value set
    // here.
    c.cup_team_count = 32;
    c.human_player_count = 4;
    c.competition_format = "league";
    c.p1_team_rating = 100;
    c.stinger_mode = "curtain";
    c.foul_replay_enabled = false;
    c.halftime_card_enabled = false;
    c.restart_cut_style = 2;
    c.online_lockstep_lock = true;
    c.fl_authority_lock = true;
    c.sliding_tackle_version = 1;
    c.joint_tuning_active = false;
    c.choreo_ease = "linear";
    c.choreo_ball_mode = "both_hands";
    c.choreo_left_foot_mirror = true;
    c.choreo_phase_disabled = true;
    return w;
}

// Both sides of each check are complete texts, so key order, number format and spacing count as
// well as values. Changing a default or the printer means changing the stored file with it.
TEST(CombinedLabGroups, DefaultGroupsAndRoutesMatchTheHandWrittenTexts) {
    const CombinedLabGroups w;
    EXPECT_EQ(written(w.mind_training_presentation), group_test::golden("mind_training_presentation_default.json"));
    EXPECT_EQ(written(w.runtime_host_devtools), group_test::golden("runtime_host_devtools_default.json"));
    EXPECT_EQ(written(w.menu_hub_club_screen), group_test::golden("menu_hub_club_screen_default.json"));
    // Twenty links are joined, one to a line, in the order of the groups within the three blocks.
    // The stored file has the same order and a closing newline, so a link added or moved here must
    // move there too. The first builder is the one that takes the shown record beside its config;
    // the first seven get their config directly, the other thirteen get it through held_form, the
    // form in which the group holds it.
    const std::string routes = build_mind_manager_tactical_route(w.mind_training_presentation.mind_manager_tactical.config,
                                                                    w.mind_training_presentation.mind_manager_tactical.shown) + "\n" +
                               build_training_teamai_fl_route(w.mind_training_presentation.training_team_ai_fl.config) + "\n" +
                               build_gfx_anim_tactical_audio_route(w.mind_training_presentation.gfx_anim_tactical_audio.config) + "\n" +
                               build_career_dev_sim_staff_route(w.mind_training_presentation.career_dev_sim_staff.config) + "\n" +
                               build_sound_stadium_mud_pet_route(w.mind_training_presentation.sound_stadium_mud_pet.config) + "\n" +
                               build_football_life_online_session_route(w.mind_training_presentation.zuzadere_vivi_online_session.config) + "\n" +
                               build_crowd_char_net_globe_route(w.mind_training_presentation.crowd_char_net_globe.config) + "\n" +
                               build_route_menu_pad_dialogue_route(group_test::held_form(w.runtime_host_devtools.route_menu_pad_dialogue.config)) + "\n" +
                               build_live_match_runtime_route(group_test::held_form(w.runtime_host_devtools.live_match_runtime)) + "\n" +
                               build_match_loop_lab_pause_route(group_test::held_form(w.runtime_host_devtools.match_loop_lab_pause)) + "\n" +
                               build_devtools_diag_anim_editor_route(group_test::held_form(w.runtime_host_devtools.devtools_diag_anim_editor)) + "\n" +
                               build_master_host_orchestrator_route(group_test::held_form(w.runtime_host_devtools.master_host_orchestrator)) + "\n" +
                               build_career_tactics_fl_training_route(group_test::held_form(w.runtime_host_devtools.career_tactics_fl_training.config)) + "\n" +
                               build_choreo_zavoni_menu_api_route(group_test::held_form(w.menu_hub_club_screen.choreo_zavoni_menu_api)) + "\n" +
                               build_figure_hub_builder_facilities_route(group_test::held_form(w.menu_hub_club_screen.figure_hub_builder_facilities)) + "\n" +
                               build_milestones_tactics_boot_probe_route(group_test::held_form(w.menu_hub_club_screen.milestones_tactics_boot_probe)) + "\n" +
                               build_phone_squads_settings_locker_route(group_test::held_form(w.menu_hub_club_screen.phone_squads_settings_locker)) + "\n" +
                               build_contract_hair_launch_penalty_route(group_test::held_form(w.menu_hub_club_screen.contract_hair_launch_penalty)) + "\n" +
                               build_trophies_finances_friendly_media_route(group_test::held_form(w.menu_hub_club_screen.trophies_finances_friendly_media)) +
                               "\n" + build_cup_replay_bridge_choreo_route(group_test::held_form(w.menu_hub_club_screen.cup_replay_bridge_choreo)) + "\n";
    // One comparison covers all twenty links, and the differing line in the failure output tells
    // which builder changed.
    EXPECT_EQ(routes, group_test::golden("combined_lab_default_routes.txt"));
}

// The table states by hand how many fields each group has, so a field that slips into or out of a
// writer is noticed even when writer and reader agree with each other.
TEST(CombinedLabGroups, GroupsHoldTheirDocumentedFieldCounts) {
    const CombinedLabGroups w;
    const struct {
        std::string text;
        std::vector<std::pair<std::string, std::size_t>> groups;
    } group_sets[] = {
        {written(w.mind_training_presentation),
         {{"mindManagerTactical", 16}, {"trainingTeamAiFl", 18}, {"gfxAnimTacticalAudio", 18}, {"careerDevSimStaff", 19},
          {"soundStadiumMudPet", 18}, {"zuzadereViviOnlineSession", 21}, {"crowdCharNetGlobe", 17}}},
        {written(w.runtime_host_devtools),
         {{"routeMenuPadDialogue", 21}, {"liveMatchRuntime", 18}, {"matchLoopLabPause", 18},
          {"devtoolsDiagAnimEditor", 19}, {"masterHostOrchestrator", 21}, {"careerTacticsFlTraining", 24}}},
        {written(w.menu_hub_club_screen),
         {{"choreoZavoniMenuApi", 18}, {"figureHubBuilderFacilities", 16}, {"milestonesTacticsBootProbe", 16},
          {"phoneSquadsSettingsLocker", 16}, {"contractHairLaunchPenalty", 17}, {"trophiesFinancesFriendlyMedia", 17},
          {"cupReplayBridgeChoreo", 17}}},
    };
    std::size_t fields = 0;
    for (const auto& group_set : group_sets) {
        const json d = group_test::parse(group_set.text);
        // The exact size together with the contains check below pins the set of groups: a surplus
        // group fails here, a renamed one fails there. It must be an ASSERT, since the rest of the
        // loop relies on it.
        ASSERT_EQ(d.size(), group_set.groups.size());
        for (const auto& [key, count] : group_set.groups) {
            // The document is const, and looking up a missing key in a const nlohmann object is
            // not allowed, so the test has to stop here before the lookup on the next line.
            ASSERT_TRUE(d.contains(key)) << key;
            EXPECT_EQ(d[key].size(), count) << key;
            // Adds the expected count from the table, not the measured one. The sum is therefore a
            // check on the table itself.
            fields += count;
        }
    }
    // The three sets come to 127, 121 and 117 fields: for the first, 16 + 18 + 18 + 19 + 18 + 21 +
    // 17 = 127. Anyone who edits a count in the table has to change this total as well.
    EXPECT_EQ(fields, 365u);
}

// Works for any block that has overloads of written and read_into, a copy constructor and
// equality.
template <class Wave>
void expect_round_trips(const Wave& defaults, const Wave& perturbed) {
    // Goes both ways, default over perturbed and perturbed over default. Reading into the opposite
    // record is what gives the check its force: a field missed by the writer or the reader keeps
    // the value of the other record and makes the result unequal. Reading into a fresh record
    // would hide such a miss whenever the source held the default.
    for (const auto& [from, into] : {std::pair{defaults, perturbed}, std::pair{perturbed, defaults}}) {
        const std::string text = written(from);
        Wave read = into;
        read_into(group_test::parse(text), read);
        // Config fields that no group writes hold their defaults in both records, so they do not
        // disturb this equality, and it says nothing about them.
        EXPECT_EQ(read, from);
        // Writing once more shows that what the reader stored prints to the same text, so saving a
        // loaded document repeatedly does not make it drift.
        EXPECT_EQ(written(read), text);
    }
}

TEST(CombinedLabGroups, RoundTripsReproduceEveryField) {
    const CombinedLabGroups defaults;
    const CombinedLabGroups perturbed = late_perturbed();
    // Every field of the perturbed records differs from its default, so a field a writer or reader misses shows.
    const json d = group_test::parse(written(defaults.mind_training_presentation)), p = group_test::parse(written(perturbed.mind_training_presentation));
    // Walks the keys found in the default text and looks each one up in the perturbed text. Both
    // come from the same writer, which is why the lookup in the const document can count on
    // finding the key. The failure message names group and key, for example
    // careerDevSimStaff.staffQuality.
    for (const auto& [group, fields] : d.items())
        for (const auto& [key, value] : fields.items()) EXPECT_NE(value, p[group][key]) << group << "." << key;
    const json d7 = group_test::parse(written(defaults.runtime_host_devtools)), p7 = group_test::parse(written(perturbed.runtime_host_devtools));
    for (const auto& [group, fields] : d7.items())
        for (const auto& [key, value] : fields.items()) EXPECT_NE(value, p7[group][key]) << group << "." << key;
    const json d13 = group_test::parse(written(defaults.menu_hub_club_screen)), p13 = group_test::parse(written(perturbed.menu_hub_club_screen));
    for (const auto& [group, fields] : d13.items())
        for (const auto& [key, value] : fields.items()) EXPECT_NE(value, p13[group][key]) << group << "." << key;

    // Runs after the difference checks because it depends on them: where two records agree on a
    // field, neither direction of the round trip can notice that the field was missed.
    expect_round_trips(defaults.mind_training_presentation, perturbed.mind_training_presentation);
    expect_round_trips(defaults.runtime_host_devtools, perturbed.runtime_host_devtools);
    expect_round_trips(defaults.menu_hub_club_screen, perturbed.menu_hub_club_screen);
}

// Each set has a stored input and a stored result. The reader works on a default record, so any
// field it leaves alone appears in the result with its default value, and the expected file has to
// list those fields too.
TEST(CombinedLabGroups, HostileDocumentsReadToTheHandDerivedGroups) {
    MindTrainingPresentationBlock mind_training_presentation;
    read_into(group_test::parse(group_test::golden("mind_training_presentation_hostile.json")), mind_training_presentation);
    // The result is checked through the writer, not field by field. A failure may thus come from
    // either side; the round-trip test helps to tell which.
    EXPECT_EQ(written(mind_training_presentation), group_test::golden("mind_training_presentation_hostile_expected.json"));
    RuntimeHostDevtoolsBlock runtime_host_devtools;
    read_into(group_test::parse(group_test::golden("runtime_host_devtools_hostile.json")), runtime_host_devtools);
    EXPECT_EQ(written(runtime_host_devtools), group_test::golden("runtime_host_devtools_hostile_expected.json"));
    MenuHubClubScreenBlock menu_hub_club_screen;
    read_into(group_test::parse(group_test::golden("menu_hub_club_screen_hostile.json")), menu_hub_club_screen);
    EXPECT_EQ(written(menu_hub_club_screen), group_test::golden("menu_hub_club_screen_hostile_expected.json"));
}

TEST(CombinedLabGroups, EveryFamilyOnOneRootReadsAndWritesOnlyItsOwnGroups) {
    const CombinedLabGroups perturbed = late_perturbed();
    json document = json::object();
    // Two other families go in first, with default records, so that the three sets have neighbours
    // on the same root.
    group_test::write_career_club_groups(document, CareerClubBlock{});
    group_test::write_match_control_facility_groups(document, MatchControlFacilityBlock{});
    // Taken between the two older writers and the three under test, so the count does not depend
    // on how many groups the older families have.
    const std::size_t older = document.size();
    group_test::write_mind_training_presentation_groups(document, perturbed.mind_training_presentation);
    group_test::write_runtime_host_devtools_groups(document, perturbed.runtime_host_devtools);
    group_test::write_menu_hub_club_screen_groups(document, perturbed.menu_hub_club_screen);
    // The sum holds only if none of the twenty new keys meets an older key or another new one. A
    // shared key would overwrite instead of adding, and the size would fall short.
    EXPECT_EQ(document.size(), older + 7u + 6u + 7u);

    // Each reader fills its own records only.
    CombinedLabGroups read;
    // The readers run one at a time on the same full document, and after each the sets not yet
    // read are compared with defaults. All groups in the document are perturbed, so a reader that
    // strayed into another set would leave a visible mark.
    read_into(document, read.mind_training_presentation);
    EXPECT_EQ(read.mind_training_presentation, perturbed.mind_training_presentation);
    EXPECT_EQ(read.runtime_host_devtools, RuntimeHostDevtoolsBlock{});
    EXPECT_EQ(read.menu_hub_club_screen, MenuHubClubScreenBlock{});
    read_into(document, read.runtime_host_devtools);
    EXPECT_EQ(read.runtime_host_devtools, perturbed.runtime_host_devtools);
    EXPECT_EQ(read.menu_hub_club_screen, MenuHubClubScreenBlock{});
    read_into(document, read.menu_hub_club_screen);
    EXPECT_EQ(read, perturbed);
    CareerClubBlock career;
    MatchControlFacilityBlock recent;
    // The older readers run on the document that now holds the perturbed groups as well. Their own
    // groups were written from defaults, so getting defaults back means nothing of the new groups
    // reached them.
    group_test::read_career_club_groups(document, career);
    group_test::read_match_control_facility_groups(document, recent);
    EXPECT_EQ(career, CareerClubBlock{});
    EXPECT_EQ(recent, MatchControlFacilityBlock{});

    // Each writer replaces only its own keys, whatever the others wrote.
    json again = document;
    // Writes defaults over groups that were perturbed. Every field of those six groups changes,
    // which is what makes the inequality below certain for a writer that replaces its keys.
    group_test::write_runtime_host_devtools_groups(again, RuntimeHostDevtoolsBlock{});
    for (const auto& [key, value] : document.items()) {
        // The six names are the groups of the runtime-host block. A group added to that block has
        // to be added to this list, or the other branch will demand that it stayed the same.
        if (key == "routeMenuPadDialogue" || key == "liveMatchRuntime" || key == "matchLoopLabPause" ||
            key == "devtoolsDiagAnimEditor" || key == "masterHostOrchestrator" || key == "careerTacticsFlTraining")
            EXPECT_NE(again[key], value) << key;
        else
            EXPECT_EQ(again[key], value) << key;
    }
}

TEST(CombinedLabGroups, RootsAndGroupsThatAreNotObjectsChangeNothing) {
    const CombinedLabGroups perturbed = late_perturbed();
    // Covers an array, a string, null, a number and an array that has a group inside its first
    // element. The last one makes sure that a reader does not go looking below a root of the wrong
    // kind.
    for (const char* root : {"[]", "\"text\"", "null", "7", "[{\"mindManagerTactical\": {\"playerStat99\": 50}}]"}) {
        // Starts from the perturbed record, not from defaults, so a reader that answered a bad
        // root by resetting its groups is caught along with one that stored something.
        CombinedLabGroups w = perturbed;
        read_into(group_test::parse(root), w.mind_training_presentation);
        read_into(group_test::parse(root), w.runtime_host_devtools);
        read_into(group_test::parse(root), w.menu_hub_club_screen);
        EXPECT_EQ(w, perturbed) << root;
    }
    // Five values of the wrong kind and one empty object. The empty object is a proper group with
    // no fields, and it too must leave the record as it was.
    for (const char* value : {"null", "[]", "\"x\"", "3", "true", "{}"}) {
        json document = json::object();
        // Seven groups out of twenty, with at least two from each set. The remaining groups are
        // missing from the document altogether, so each pass also checks that an absent group
        // changes nothing.
        for (const char* key : {"mindManagerTactical", "careerDevSimStaff", "crowdCharNetGlobe", "liveMatchRuntime",
                                "careerTacticsFlTraining", "choreoZavoniMenuApi", "cupReplayBridgeChoreo"})
            document[key] = group_test::parse(value);
        CombinedLabGroups w = perturbed;
        read_into(document, w.mind_training_presentation);
        read_into(document, w.runtime_host_devtools);
        read_into(document, w.menu_hub_club_screen);
        EXPECT_EQ(w, perturbed) << value;
    }
    // A partly read group keeps the rest of its values.
    CombinedLabGroups w = perturbed;
    // The reader stores 94 for the 100 given here. The value is neither taken as it is nor
    // dropped, which would have left the 42 of the perturbed record.
    read_into(group_test::parse(R"({"careerDevSimStaff": {"staffQuality": 100}})"), w.mind_training_presentation);
    // A copy of the perturbed config with one field changed, so the comparison also proves that
    // the other eight written config fields were left alone.
    CareerDevSimStaffConfig expected = perturbed.mind_training_presentation.career_dev_sim_staff.config;
    expected.staff_quality = 94;
    EXPECT_EQ(w.mind_training_presentation.career_dev_sim_staff.config, expected);
}

// JSON has no notation for infinity or NaN, so a writer must put some finite number in their
// place. The numbers expected here are the ones that reading would store, so a record does not
// change again after a save and a load.
TEST(CombinedLabGroups, NonFiniteFloatsAreWrittenAsTheValueTheReaderStores) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    CombinedLabGroups w;
    // The five fields take both infinities and NaN. The replacement depends on the field and not
    // only on the kind of value: positive infinity becomes -0.5 in appliedDelta but 90 in
    // probeInspectFov, and NaN becomes 34 or 0.
    w.mind_training_presentation.mind_manager_tactical.shown.applied_delta = inf;
    w.mind_training_presentation.career_dev_sim_staff.shown.home_possession_pct = nan;
    w.mind_training_presentation.crowd_char_net_globe.shown.target_lon_deg = -inf;
    w.menu_hub_club_screen.milestones_tactics_boot_probe.inspect_fov_deg = inf;
    w.menu_hub_club_screen.milestones_tactics_boot_probe.rain_intensity = nan;
    const json d100 = group_test::parse(written(w.mind_training_presentation));
    // Plain equality on doubles is fine here, as -0.5, 34, -180, 90 and 0 all have exact binary
    // forms.
    EXPECT_EQ(d100["mindManagerTactical"]["appliedDelta"].get<double>(), -0.5);
    EXPECT_EQ(d100["careerDevSimStaff"]["homePossessionPct"].get<double>(), 34.0);
    EXPECT_EQ(d100["crowdCharNetGlobe"]["targetLonDeg"].get<double>(), -180.0);
    const json d113 = group_test::parse(written(w.menu_hub_club_screen));
    EXPECT_EQ(d113["milestonesTacticsBootProbe"]["probeInspectFov"].get<double>(), 90.0);
    EXPECT_EQ(d113["milestonesTacticsBootProbe"]["probeRainIntensity"].get<double>(), 0.0);
    // A JSON printer such as nlohmann's turns a non-finite number into null. Searching the whole
    // text finds one in any field, not just in the five set above.
    EXPECT_EQ(written(w.mind_training_presentation).find("null"), std::string::npos);
    EXPECT_EQ(written(w.menu_hub_club_screen).find("null"), std::string::npos);
}

}  // namespace
}  // namespace quor::jov
