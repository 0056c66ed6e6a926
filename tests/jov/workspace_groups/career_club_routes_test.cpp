// The career and club labs' routes: fallbacks and encoding, and the address each lab builds from its record.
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

// Sets record fields directly, calls the route builder of each lab and compares the whole address.
// Since no reader runs, the builders meet values a read document could not leave in a record, and
// must handle them by themselves. Words that choose a page or an option fall back to a fixed one
// when unknown, free names are percent-encoded, and numbers are clamped before they are printed.
// Tables reuse one block and overwrite the fields under test in each row, so fields that are not
// set again keep earlier values. Addresses are compared in full, so parameter order and omitted
// parameters count too.
TEST(CareerClubGroups, RoutesFallBackAndEncode) {
    CareerClubBlock r;
    // The reader would refuse this word, but a direct assignment passes it by, so the builder
    // needs its own check. The unlisted League ends up as scene=league.
    r.competition_kit.format = "League";
    EXPECT_EQ(r.competition_kit.build_competition_launch_route(), "index.html#menu?scene=league&step=setup");
    r.competition_kit.format = "nations";
    EXPECT_EQ(r.competition_kit.build_competition_launch_route(), "index.html#menu?scene=nations&step=setup");

    r.facility_campus.focus_room_id = "";
    EXPECT_EQ(r.facility_campus.build_facility_tour_route(false), "index.html#team-facility?from=studio");
    // The flag decides whether the address names an activity. The same record gives no activity
    // parameter with false and the default one with true.
    EXPECT_EQ(r.facility_campus.build_facility_tour_route(true),
              "index.html#team-facility?from=studio&activity=lower-lounge-foosball");
    // The room name is free text. Its space becomes %20 and not a plus sign.
    r.facility_campus.focus_room_id = "vip lounge";
    r.facility_campus.active_minigame_id = "";
    EXPECT_EQ(r.facility_campus.build_facility_tour_route(true), "index.html#team-facility?from=studio&room=vip%20lounge");

    // A chapter that is not in the list leads to ch1_street, so a stale or mistyped id still opens
    // a chapter.
    r.football_life.chapter_id = "ch9";
    r.football_life.episode_id = "";
    EXPECT_EQ(r.football_life.build_football_life_route(), "index.html#football-life?chapter=ch1_street&episode=");
    r.football_life.chapter_id = "ch3_academy";
    // Without encoding, the ampersand would end the episode value and start a new parameter named
    // b. As %26 it stays part of the value.
    r.football_life.episode_id = "a&b";
    EXPECT_EQ(r.football_life.build_football_life_route(), "index.html#football-life?chapter=ch3_academy&episode=a%26b");

    // Matching is exact, so Store does not open the store page but falls back to the plain career
    // page. The hub word gives that same address.
    const struct {
        const char* screen;
        const char* route;
    } screens[] = {{"finances", "index.html#career-finances"}, {"club", "index.html#career-club"},
                   {"squad", "index.html#career-squad"},       {"store", "index.html#career-store"},
                   {"stadium", "index.html#career-stadium"},   {"training", "index.html#career-training"},
                   {"hub", "index.html#career"},               {"Store", "index.html#career"},
                   {"", "index.html#career"}};
    // The builder's result follows career_screen alone in these rows, so reusing the record
    // between rows is harmless.
    for (const auto& s : screens) {
        r.club_economy.career_screen = s.screen;
        EXPECT_EQ(r.club_economy.build_career_screen_route(), s.route) << s.screen;
    }

    // An unknown variant turns into slash. The ratings switch set on the next line stays off for
    // both addresses, which is why each ends in ratings=0.
    r.broadcast_analytics.stinger_variant = "wipe";
    r.broadcast_analytics.show_ratings_hud = false;
    EXPECT_EQ(r.broadcast_analytics.build_moment_viewer_route(), "moment.html?stinger=slash&ratings=0");
    r.broadcast_analytics.stinger_variant = "shutter";
    EXPECT_EQ(r.broadcast_analytics.build_moment_viewer_route(), "moment.html?stinger=shutter&ratings=0");

    // The fallback is the latency page, which is a page of its own and not an anchor in
    // index.html. CAREER-ONLINE goes there because of its case.
    const struct {
        const char* target;
        const char* route;
    } targets[] = {{"career-online", "index.html#career-online"}, {"CAREER-ONLINE", "online-latency.html"},
                   {"latency", "online-latency.html"}};
    for (const auto& t : targets) {
        r.online_netcode.target_screen = t.target;
        EXPECT_EQ(r.online_netcode.build_online_route(), t.route) << t.target;
    }

    // The word offers is not a short form of incoming-offers; like other unknown words it leads to
    // the transfers page.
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

TEST(CareerClubGroups, StadiumAndMediaRoutes) {
    CareerClubBlock r;
    // An unknown target leads to the tour, whose address also carries where the visitor came from
    // and the page to return to. The career-stadium address has no parameters.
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
    // Both social and the unknown inbox give the social page, so that page is the fallback.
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
    // The word and the page name can differ: league-table opens career-league. The shorter table
    // is not accepted for it and falls back to the career page.
    const struct {
        const char* target;
        const char* route;
    } sims[] = {{"league-table", "index.html#career-league"}, {"fixtures", "index.html#career-fixtures"},
                {"hub", "index.html#career"}, {"table", "index.html#career"}};
    for (const auto& t : sims) {
        r.career_sim.target_screen = t.target;
        EXPECT_EQ(r.career_sim.build_career_sim_route(), t.route) << t.target;
    }
    // Speeds are clamped to 0.10 through 2.00, so 0.05 prints as 0.10 and 3.0 as 2.00. Infinity
    // follows the clamp to the top, while NaN, which has no place in an ordering, takes the lower
    // bound. 0.125 is exact in binary and lies half way between two printed values; the even one,
    // 0.12, is expected. The last two rows show that the calendar address carries neither angle
    // nor speed.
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
    // All three fields are set in each row, so a NaN or an unknown angle from one row does not
    // leak into the next.
    for (const auto& t : replays) {
        r.calendar_replay.target_screen = t.target;
        r.calendar_replay.replay_angle = t.angle;
        r.calendar_replay.replay_speed = t.speed;
        EXPECT_EQ(build_calendar_replay_route(r.calendar_replay), t.route) << t.angle << " " << t.speed;
    }
}

TEST(CareerClubGroups, BuilderAndTacticsRoutes) {
    CareerClubBlock r;
    // Unknown words lead to the builder page. Store with a capital does not count as store.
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
    // The preset is not held to a list here: a name the user made up passes through with its space
    // encoded. A fallback to a known preset would lose it.
    r.tactics_plan_v3.preset_id = "my preset";
    EXPECT_EQ(build_tactics_v3_route(r.tactics_plan_v3), "index.html#career-squad?tactics=v3&preset=my%20preset");
    r.tactics_plan_v3.preset_id = "";
    EXPECT_EQ(build_tactics_v3_route(r.tactics_plan_v3), "index.html#career-squad?tactics=v3&preset=");
}

TEST(CareerClubGroups, ManagerAndAnimationRoutes) {
    CareerClubBlock r;
    r.manager_discipline.last_action = "";
    EXPECT_EQ(build_manager_route(r.manager_discipline), "index.html#game?managerAction=&skip=1");
    // The action is passed on as encoded text and not checked against known actions. The skip=1
    // after it does not depend on the action.
    r.manager_discipline.last_action = "a b";
    EXPECT_EQ(build_manager_route(r.manager_discipline), "index.html#game?managerAction=a%20b&skip=1");

    // Speed is matched against the playback list and not clamped, so 0.8, which is between two
    // entries, becomes 1.00. The amount is clamped to 0 through 1, so 2.0 gives 1.00 and -1.0
    // gives 0.00, and the seed to 0 through 5, so 7 gives 5 and -3 gives 0. In the last row NaN
    // gives a speed of 1.00 but an amount of 0.00, so the two fields have separate fallbacks.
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
        // The clip path is never set here, so this is the record's default clip with its slash
        // encoded as %2F. The prefix must be a std::string, since two character pointers cannot be
        // added.
        EXPECT_EQ(build_anim_editor_route(r.anim_tuning),
                  std::string("cppanimedit.html?clip=shot%2Fshot_right_power.anim") + a.tail)
            << a.speed;
    }
    // The check has a small tolerance: 0.50005 is 0.00005 away from 0.5 and still counts. 0.75
    // lies inside the range but is not in the list, so a plain range check would be wrong.
    const struct {
        float speed;
        bool valid;
    } speeds[] = {{0.25f, true}, {0.5f, true}, {1.0f, true}, {1.5f, true}, {0.50005f, true},
                  {0.75f, false}, {2.0f, false}, {0.0f, false}, {std::numeric_limits<float>::infinity(), false}};
    for (const auto& s : speeds) EXPECT_EQ(is_anim_playback_speed(s.speed), s.valid) << s.speed;
}

TEST(CareerClubGroups, MatchStreetAndStudioRoutes) {
    CareerClubBlock r;
    // The name is a reference into the block, so the assignments below and the reset further down
    // change r itself.
    auto& sp = r.set_piece_probe;
    sp.kind = "corner";
    sp.side = "away";
    sp.hold = true;
    // A wall band is set, yet the corner address has no wall parameter. The free kick below does
    // have one.
    sp.wall_band = "close";
    EXPECT_EQ(build_setpiece_lab_route(sp), "cppmatch.html?lab=set-piece&kind=corner&side=away&hold=1");
    // Assigning a new record clears the corner, side and hold values at once. The address that
    // follows has no side or hold parameter, so these appear only when they differ from the
    // defaults.
    sp = SetPieceProbeRecord{};
    sp.wall_band = "own half";
    EXPECT_EQ(build_setpiece_lab_route(sp), "cppmatch.html?lab=set-piece&kind=free-kick&wall=own%20half");

    // 5-4-1 has the form of a formation but is not one the adapter offers, so it becomes 4-3-3.
    // Having the right form is not enough.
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
    // Each kind takes just the parameters it uses. The kit row sets the defensive flag and
    // out-of-range numbers, and none of them reach its address; the flag adds phase=defense for
    // the role profile alone. For the tactical phase, players are clamped to 1 through 10, so 42
    // gives 10 and 0 gives 1, and the seed to 0 through 9999999, so -1 gives 0 and 12345678 gives
    // the top.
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
        // All six fields are written in each row, so a row's result does not depend on the rows
        // before it.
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
    // Sizes are clamped to 1 through 6: 9 gives 6 here and -2 gives 1 below. The unknown venue and
    // goal size take turf-court and small.
    sm.side_size_outfield = 9;
    sm.venue_id = "beach";
    sm.goal_size = "huge";
    sm.goalkeeper_enabled = false;
    sm.throw_ins = true;
    // Neither the ball nor the weather appears in the expected address. They belong to the record
    // only, so changing them must not alter the link.
    sm.ball_physics_id = "futsal";
    sm.weather_id = "rain";
    EXPECT_EQ(build_street_setup_route(sm),
              "index.html#street?step=setup&size=6&gk=0&venue=turf-court&goalSize=small&mode=player&offside=0&throwIns=1");
    // The goalkeeper and throw-in switches are not set again, so gk=0 and throwIns=1 carry over
    // from the first half.
    sm.side_size_outfield = -2;
    sm.venue_id = "street-cage";
    sm.goal_size = "mini";
    sm.control_mode = "team";
    sm.offside = true;
    EXPECT_EQ(build_street_setup_route(sm),
              "index.html#street?step=setup&size=1&gk=0&venue=street-cage&goalSize=mini&mode=team&offside=1&throwIns=1");

    auto& cm = r.character_motion_morph;
    // The preset is a free name and is encoded, while the aerial kind must be in a list: the
    // unknown overhead becomes bicycle. The listed kick_save passes unchanged.
    cm.morph_preset = "goal roar";
    cm.anim_state = "";
    cm.aerial_kind = "overhead";
    cm.gk_archetype = "kick_save";
    // Four fields make up this address. The mode, the progress values and the face weights are
    // stored in the record but are not sent to the studio page.
    EXPECT_EQ(build_character_motion_route(cm),
              "character-studio.html?morphPreset=goal%20roar&animState=&aerial=bicycle&gkArchetype=kick_save");
}

}  // namespace
}  // namespace quor::jov
