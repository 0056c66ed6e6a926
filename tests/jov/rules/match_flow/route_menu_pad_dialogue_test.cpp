// The route, menu, pad and dialogue lab: route rules, menu stepping, pad assignment, dialogue, summaries,
// audit, snapshot and scene preview.
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_director.h"

namespace quor::jov::rmpd_test {
namespace {

using Director = RouteMenuPadDialogueDirector;

// The checks inside use EXPECT rather than ASSERT because an ASSERT macro can only return from a
// void function. A refused id is therefore reported and the test carries on with whatever state
// the director is left in, which a later test pins as unchanged.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

// Three static route helpers run over the same rows, so the rows also show that their route lists
// differ: #game loses its sound flag without being a career entry, while the stadium and facility
// tours are career entries that keep it.
TEST(RouteMenuPadDialogueRules, Routes) {
    const struct {
        std::string_view route, stripped;
        bool career;
        std::string_view tour;
    } rows[] = {
        {"#career-club?sound=off", "#career-club", true, "none"},
        {"#my-squad?a=1&sound=off&&b", "#my-squad?a=1&b", true, "none"},
        {"#career?sound=off&x", "#career?x", true, "none"},
        {"#game?sound=off", "#game?sound=off", false, "none"},
        {"#stadium-tour?sound=off", "#stadium-tour?sound=off", true, "stadium"},
        {"#team-facility?sound=off", "#team-facility?sound=off", true, "facility"},
        {"#career?sound=offline", "#career?sound=offline", true, "none"},
        {"#career?sound=off", "#career", true, "none"},
        {"#career", "#career", true, "none"},
        {"#career-", "#career-", true, "none"},
        {"#careers?sound=off", "#careers?sound=off", false, "none"},
        {"#new-team?x=1", "#new-team?x=1", true, "none"},
        {"#transfer-catalog?", "#transfer-catalog", true, "none"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Director::strip_sound_test_flag(row.route), row.stripped) << row.route;
        EXPECT_EQ(Director::is_career_entry_route(row.route), row.career) << row.route;
        EXPECT_EQ(Director::career_tour_kind(row.route), row.tour) << row.route;
    }
    // The view may come from "preview" or "view", and the text need not have a leading hash part.
    // An unknown word, a missing parameter and an empty route all end in "hub".
    for (const auto& [route, view] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"#x?preview=home", "home"}, {"#x?view=garage", "hub"}, {"#x", "hub"}, {"", "hub"},
             {"#football-life?view=phone&a=1", "phone"}, {"view=development", "development"}})
        EXPECT_EQ(Director::parse_football_life_view(route), view) << route;
}

TEST(RouteMenuPadDialogueRules, MenuToneAndSections) {
    // Matching is case-sensitive: "Career" is not in the list and falls back to "matches".
    // "football-life" is an alias that folds into "career".
    for (const auto& [in, out] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"career", "career"}, {"football-life", "career"}, {"competitions", "competitions"},
             {"Career", "matches"}, {"", "matches"}})
        EXPECT_EQ(normalize_menu_section(in), out) << in;
    // The rows sit on both sides of the two limits: 67 is still good, 68 to 87 is steady, and 88
    // is the first bad value.
    for (const auto& [w, tone] : std::initializer_list<std::pair<std::int32_t, std::string_view>>{
             {87, "steady"}, {88, "bad"}, {67, "good"}, {68, "steady"}})
        EXPECT_EQ(Director::workload_tone_for(w), tone) << w;
    // The sections form a ring, and the starting word is normalised before the step. So "junk"
    // becomes "matches" and moves on to "competitions", and "football-life" starts from "career".
    // A direction of 0 counts as forward, and -7 from "competitions" lands where a single step
    // back would.
    const struct {
        std::string_view from;
        std::int32_t direction;
        std::string_view to;
    } steps[] = {{"career", 1, "matches"},  {"matches", -1, "career"},       {"football-life", 1, "matches"},
                 {"matches", 0, "competitions"}, {"competitions", -7, "matches"}, {"junk", 1, "competitions"}};
    for (const auto& row : steps) {
        Director d;
        d.config.menu_section = std::string(row.from);
        EXPECT_TRUE(d.step_menu_section(row.direction));
        EXPECT_EQ(d.config.menu_section, row.to) << row.from << " " << row.direction;
    }
}

// Each word normaliser gives every word of its list back unchanged (the group's round trip rests on it) and any
// other text as its list's first word; the numbers keep their range and map the rest as the summaries do.
TEST(RouteMenuPadDialogueRules, NormalisersKeepTheirListsAndMapTheRest) {
    // One row pairs a normaliser with the list it must accept, one text outside that list and the
    // expected fallback. The "Career", "DPAD" and "main " rows show that neither letter case nor
    // trailing blanks are forgiven.
    const struct {
        std::string (*normalise)(std::string_view);
        std::span<const std::string_view> words;
        std::string_view other, fallback;
    } lists[] = {
        {&normalize_rmpd_route_kind, kRmpdRouteKinds, "Career", "menu"},
        {&normalize_rmpd_football_life_view, kRmpdFootballLifeViews, "garage", "hub"},
        {&normalize_menu_section, kRmpdMenuSections, "settings", "matches"},
        {&normalize_rmpd_gamepad_preset, kRmpdGamepadPresets, "", "default"},
        {&normalize_rmpd_movement_mode, kRmpdMovementModes, "DPAD", "analog"},
        {&normalize_rmpd_dialogue_locale, kRmpdDialogueLocales, "de", "tr"},
        {&normalize_rmpd_dialogue_view, kRmpdDialogueViews, "main ", "main"},
        {&normalize_rmpd_dialogue_approach, kRmpdDialogueApproaches, "shout", "inspire"},
    };
    for (const auto& list : lists) {
        for (const std::string_view word : list.words) EXPECT_EQ(list.normalise(word), word);
        EXPECT_EQ(list.normalise(list.other), list.fallback) << list.other;
    }
    // Side sizes 2, 3 and 6 stay as they are and the other inputs here become 3. The slide is a
    // remainder by 3 kept non-negative: C++ gives -4 % 3 as -1, and adding 3 yields 2. The largest
    // 32-bit value leaves 1, so the wrapping must not overflow there.
    const struct {
        std::int32_t in, side, slide;
    } numbers[] = {{-4, 3, 2}, {-3, 3, 0}, {-1, 3, 2}, {0, 3, 0}, {1, 3, 1}, {2, 2, 2},
                   {3, 3, 0},  {6, 6, 0},  {7, 3, 1},  {9, 3, 0}, {2147483647, 3, 1}};
    for (const auto& n : numbers) {
        EXPECT_EQ(normalize_street_side_size(n.in), n.side) << n.in;
        EXPECT_EQ(wrap_character_slide_index(n.in), n.slide) << n.in;
    }
}

// What the lab shows beside its config: the life view the route resolves (a life route's own), the soundtrack
// widget on the menu route only and the swaps, never negative.
TEST(RouteMenuPadDialogueRules, ShownValuesFollowTheRouteAndTheSwaps) {
    // The "Menu" row depends on normalising first: the unknown kind becomes "menu", which turns
    // the widget on, and "garage" becomes "hub". In the fourth row the life route carries no view,
    // so the result is "hub" and the configured "phone" is ignored.
    const struct {
        std::string_view kind, hash, view;
        std::int32_t swaps;
        RouteMenuPadDialogueShown shown;
    } rows[] = {
        {"menu", "#menu", "phone", 3, {"phone", true, 3}},
        {"Menu", "#menu", "garage", -5, {"hub", true, 0}},
        {"football-life", "#football-life?view=development", "phone", 0, {"development", false, 0}},
        {"football-life", "#football-life", "phone", 7, {"hub", false, 7}},
        {"career", "#career", "home", 2147483647, {"home", false, 2147483647}},
    };
    for (const auto& row : rows) {
        Director d;
        d.config.route.route_kind = std::string(row.kind);
        d.config.route.route_hash = std::string(row.hash);
        d.config.route.football_life_view = std::string(row.view);
        d.config.swap_count = row.swaps;
        EXPECT_EQ(d.shown(), row.shown) << row.kind << " " << row.hash;
    }
    // The values derived from a default config must equal a default-built result struct, so the
    // defaults on the two sides have to change together.
    EXPECT_EQ(Director{}.shown(), RouteMenuPadDialogueShown{});
}

TEST(RouteMenuPadDialoguePads, AssignRepairAndEdges) {
    Director d;  // two slots on pads 0 and 1
    // Pad 1 is held by slot 1, so slot 0 takes it and slot 1 receives pad 0 in return. Handing the
    // old pad back is what keeps the assignments unique, and it counts as one swap.
    EXPECT_TRUE(d.assign_pad_to_slot_atomic(0, 1));
    EXPECT_EQ(d.config.slot_pads[0], 1);
    EXPECT_EQ(d.config.slot_pads[1], 0);
    EXPECT_EQ(d.config.swap_count, 1);
    // Assigning the pad a slot already holds succeeds but is not a swap, so the counter stays at
    // 1.
    EXPECT_TRUE(d.assign_pad_to_slot_atomic(0, 1));
    EXPECT_EQ(d.config.swap_count, 1);
    // A refused assignment must leave the whole director as it was, not just the pads. Slot 2
    // fails because only two slots are in effect, and pad 12 because it lies past the accepted
    // range.
    const Director before = d;
    for (const auto& [slot, pad] : std::initializer_list<std::pair<std::int32_t, std::int32_t>>{
             {2, 0}, {-1, 0}, {0, 12}, {0, -1}}) {
        EXPECT_FALSE(d.assign_pad_to_slot_atomic(slot, pad)) << slot << " " << pad;
        EXPECT_EQ(d, before);
    }
    // Only slots in effect take part in a swap. Slot 5 keeps its 5 although slot 1 now has the
    // same number, and this duplicate is allowed because slot 5 is outside the count.
    Director beyond;  // pad 5 held only by slot 5, beyond the two effective slots
    EXPECT_TRUE(beyond.assign_pad_to_slot_atomic(1, 5));
    EXPECT_EQ(beyond.config.slot_pads[1], 5);
    EXPECT_EQ(beyond.config.slot_pads[5], 5);
    EXPECT_EQ(beyond.config.slot_pads[0], 0);

    // Repair walks the slots in order and the first holder wins. Slot 0 keeps pad 3, slot 1
    // repeats it and gets the lowest free pad, 0, and slot 2 holds the out-of-range 15 and gets
    // the next free one, 1. Before the repair both the pad summary and the audit must report the
    // problem.
    Director repair;
    repair.config.gamepad_slot_count = 3;
    repair.config.slot_pads[0] = 3;
    repair.config.slot_pads[1] = 3;
    repair.config.slot_pads[2] = 15;
    EXPECT_FALSE(repair.active_gamepad_summary().unique_assignments_valid);
    EXPECT_FALSE(repair.run_audit().all_checks_passed);
    repair.ensure_unique_gamepad_selections();
    EXPECT_EQ(repair.config.slot_pads[0], 3);
    EXPECT_EQ(repair.config.slot_pads[1], 0);
    EXPECT_EQ(repair.config.slot_pads[2], 1);
    EXPECT_TRUE(repair.active_gamepad_summary().unique_assignments_valid);

    // The count in effect is clamped to 1 through 12, while the config keeps the raw number.
    for (const auto& [count, effective] : std::initializer_list<std::pair<std::int32_t, std::int32_t>>{
             {0, 1}, {-4, 1}, {13, 12}, {12, 12}}) {
        Director s;
        s.config.gamepad_slot_count = count;
        EXPECT_EQ(s.active_gamepad_summary().slot_count, effective) << count;
    }
    const Director cup = on_preset("cup-knockout-4pad-swap");
    EXPECT_EQ((std::vector<std::int32_t>(cup.config.slot_pads.begin(), cup.config.slot_pads.begin() + 4)),
              (std::vector<std::int32_t>{2, 1, 0, 3}));
    EXPECT_EQ(cup.config.swap_count, 1);

    // A rising edge is a bit set now and clear before: going from 1 to 5 adds the value 4, which
    // is button 2. Bit 17 is outside the buttons looked at and gives -1, as do an unarmed remap
    // and an unchanged state. With bits 0 and 16 newly set, the lowest is reported.
    const struct {
        bool armed;
        std::uint32_t previous, current;
        std::int32_t button;
    } edges[] = {{true, 1, 5, 2}, {true, 0, 1u << 17, -1}, {false, 0, 5, -1}, {true, 5, 5, -1}, {true, 0, 0x10001, 0}};
    for (const auto& row : edges) {
        Director e;
        e.config.remap_armed = row.armed;
        e.config.previous_buttons = row.previous;
        e.config.current_buttons = row.current;
        EXPECT_EQ(e.detect_rising_edge_button(), row.button) << row.current;
    }
}

TEST(Dialogue, DecisionsCashAndGuard) {
    // Rows differ from a neighbour in one input to pin the limits. Pay of 91 is reviewed where 90
    // is rejected, and 5 months instead of 6 turns an acceptance into a review. Morale of 39
    // rejects an offer whose pay and months would otherwise be accepted, so low morale takes
    // precedence.
    const struct {
        std::int32_t pay, months, morale;
        std::string_view decision;
    } decisions[] = {{91, 0, 40, "review"}, {90, 0, 40, "rejected"}, {110, 6, 50, "accepted"},
                     {110, 5, 50, "review"}, {110, 6, 39, "rejected"}};
    for (const auto& row : decisions) {
        Director d;
        d.config.contract_pay_percent = row.pay;
        d.config.contract_months_delta = row.months;
        d.config.staff_morale = row.morale;
        EXPECT_EQ(d.active_dialogue_summary().contract_decision, row.decision) << row.pay << " " << row.months;
    }
    // The twelve-month option opens at 371 days, one more than the 370 that still refuses it. The
    // six-month option has its own lower limit, not met by 188.
    const struct {
        std::int32_t days;
        bool twelve, six;
    } days[] = {{371, true, true}, {370, false, true}, {188, false, false}};
    for (const auto& row : days) {
        Director d;
        d.config.contract_days_remaining = row.days;
        EXPECT_EQ(d.active_dialogue_summary().shorten12_allowed, row.twelve) << row.days;
        EXPECT_EQ(d.active_dialogue_summary().shorten6_allowed, row.six) << row.days;
    }
    // The amount due stops at zero: a credit larger than the debt does not turn it negative.
    Director cash;
    cash.config.cash_credit = -500;
    EXPECT_EQ(cash.active_dialogue_summary().cash_due_now, 138000);
    cash.config.cash_credit = 1000000;
    EXPECT_EQ(cash.active_dialogue_summary().cash_due_now, 0);
    // A workload outside the normal range still gets a tone, and the summary shows -5 as 0 rather
    // than passing the raw config value through.
    Director load;
    load.config.staff_workload = 150;
    EXPECT_EQ(load.active_dialogue_summary().workload_tone, "bad");
    load.config.staff_workload = -5;
    EXPECT_EQ(load.active_dialogue_summary().workload_tone, "good");
    EXPECT_EQ(load.active_dialogue_summary().workload, 0);

    // The two calls build on each other: the first leaves a stale callback that the guard must
    // block, and the second has to recover from that state, after which the guard is valid and the
    // callback session stands at 3.
    Director guard;
    guard.advance_dialogue_session(true);
    EXPECT_TRUE(guard.active_dialogue_summary().stale_async_blocked);
    guard.advance_dialogue_session(false);
    EXPECT_TRUE(guard.active_dialogue_summary().operation_guard_valid);
    EXPECT_EQ(guard.config.callback_session, 3);
}

TEST(RouteMenuPadDialogueSummaries, PresetsAndGate) {
    const Director def;
    // The notes are compared as a whole vector, so their order (route, menu, pad, dialogue), their
    // count and their exact wording are all part of the contract.
    EXPECT_EQ(def.run_audit().notes,
              (std::vector<std::string>{"Route:menu hash=#menu", "Menu:01 / 03 char=player", "Pad:2slots swaps=0",
                                        "Dialogue:tr/main tone=good"}));
    EXPECT_TRUE(def.run_audit().all_checks_passed);
    const Director street = on_preset("street-3v3-live-pad-test");
    EXPECT_EQ(street.active_gamepad_summary().remap_edge_button, 2);
    EXPECT_TRUE(street.active_gamepad_summary().live_test_exit_triggered);
    EXPECT_TRUE(street.active_menu_summary().scroll_locked);
    EXPECT_TRUE(street.active_menu_summary().swipe_would_advance);
    EXPECT_EQ(street.active_menu_summary().active_character_key, "youngPlayer");
    EXPECT_EQ(street.active_dialogue_summary().contract_decision, "review");
    EXPECT_EQ(street.active_dialogue_summary().workload_tone, "steady");
    const Director cup = on_preset("cup-knockout-4pad-swap");
    EXPECT_EQ(cup.active_menu_summary().progress_label, "02 / 03");
    EXPECT_EQ(cup.active_menu_summary().shoulder_step_delta, 1);
    EXPECT_EQ(cup.active_dialogue_summary().cash_due_now, 223000);
    EXPECT_TRUE(cup.active_route_summary().match_launch_allowed);
    const Director career = on_preset("career-facility-staff-fire");
    const auto route = career.active_route_summary();
    EXPECT_EQ(route.route_kind, "career");
    EXPECT_EQ(route.career_tour_kind, "facility");
    // The sound flag survives in the resolved hash because the facility tour is one of the routes
    // from which it is not stripped.
    EXPECT_EQ(route.resolved_hash, "#team-facility?from=career&return=career-club&sound=off");
    EXPECT_EQ(career.active_dialogue_summary().workload_tone, "bad");
    EXPECT_EQ(career.active_dialogue_summary().contract_decision, "rejected");
    EXPECT_TRUE(career.active_dialogue_summary().stale_async_blocked);

    // League and cup plans need at least one human and enough pads for them, but five humans are
    // satisfied by four pads, so the requirement tops out there. "penalty" and the unknown "bogus"
    // pass with no humans and no pads.
    const struct {
        std::string_view mode;
        std::int32_t humans, pads;
        bool complete;
    } gates[] = {{"league", 2, 1, false}, {"league", 5, 4, true}, {"cup", 0, 4, false},
                 {"penalty", 0, 0, true}, {"bogus", 0, 0, true},  {"nations-cup", 2, 2, true}};
    for (const auto& row : gates) {
        Director d;
        d.config.route.tournament_mode = std::string(row.mode);
        d.config.route.plan_human_count = row.humans;
        d.config.route.plan_pad_count = row.pads;
        EXPECT_EQ(d.active_route_summary().control_plan_complete, row.complete) << row.mode << row.humans;
    }
    // The redirect takes over the resolved hash, even though the default route is otherwise
    // untouched.
    Director redirect;
    redirect.config.route.friendly_redirect = true;
    EXPECT_EQ(redirect.active_route_summary().resolved_hash, "#menu?online-friendly=1");
    // The index wraps before the key is chosen: -1 becomes slide 2 and 4 becomes slide 1.
    for (const auto& [slide, key] : std::initializer_list<std::pair<std::int32_t, std::string_view>>{
             {-1, "youngPlayer"}, {4, "headCoach"}, {0, "player"}}) {
        Director d;
        d.config.character_slide_index = slide;
        EXPECT_EQ(d.active_menu_summary().active_character_key, key) << slide;
    }
    // Holding both shoulder buttons cancels out to 0 instead of favouring one side.
    for (const auto& [l1, r1, delta] : std::initializer_list<std::tuple<bool, bool, std::int32_t>>{
             {true, true, 0}, {true, false, -1}, {false, true, 1}, {false, false, 0}}) {
        Director d;
        d.config.l1_held = l1;
        d.config.r1_held = r1;
        EXPECT_EQ(d.active_menu_summary().shoulder_step_delta, delta);
    }
    // The document is const, and reading a missing key through the const operator[] of
    // nlohmann::json is undefined. Absent keys are therefore tested with contains.
    const nlohmann::json doc = nlohmann::json::parse(street.run_audit_json());
    EXPECT_EQ(doc["presetId"], "street-3v3-live-pad-test");
    EXPECT_EQ(doc["gamepad"]["presetId"], "alternate");
    EXPECT_EQ(doc["magic"], "QUORRMPD1");
    EXPECT_EQ(doc["totalSourceLinesPorted"], 3098);
    EXPECT_FALSE(doc["route"].contains("friendlyRedirect"));
    EXPECT_FALSE(doc["menu"].contains("characterIndex"));
    EXPECT_FALSE(doc["gamepad"].contains("buttonCount"));

    // The director starts from a non-default preset, so a failed lookup that reset or partly
    // filled the config would show up in the comparison.
    Director unknown = on_preset("career-facility-staff-fire");
    const Director kept = unknown;
    EXPECT_FALSE(unknown.apply_preset("Home-matches-dual-pad"));
    EXPECT_EQ(unknown, kept);
}

TEST(RouteMenuPadDialogueSnapshot, SizesRoundTripsAndRefusals) {
    const auto def = Director{}.serialize_binary();
    // The size covers the default texts too, so changing the length of a default word changes this
    // number.
    EXPECT_EQ(def.size(), 291u);
    Director empty;
    RouteMenuPadDialogueConfig& c = empty.config;
    // Clearing the eleven texts removes their 70 characters and leaves their length fields, hence
    // 291 - 70 = 221. It also shows that writing stores the texts as they are: normalising them
    // first would put words back in.
    for (std::string* t : {&c.preset_id, &c.route.route_kind, &c.route.route_hash, &c.route.tournament_mode,
                           &c.route.football_life_view, &c.menu_section, &c.gamepad_preset, &c.movement_mode,
                           &c.dialogue_locale, &c.dialogue_view, &c.dialogue_approach})
        t->clear();
    EXPECT_EQ(empty.serialize_binary().size(), 221u);

    for (const std::string_view id : Director::available_presets()) {
        const Director source = on_preset(id);
        const auto bytes = source.serialize_binary();
        // The target begins as a different preset, so for the other ids a field that loading
        // forgets to restore keeps its old value and breaks the equality.
        Director target = on_preset("street-3v3-live-pad-test");
        ASSERT_TRUE(target.deserialize_binary(bytes.data(), bytes.size())) << id;
        EXPECT_EQ(target, source) << id;
    }
    const auto cup = on_preset("cup-knockout-4pad-swap").serialize_binary();
    const Director before = on_preset("career-facility-staff-fire");
    // A snapshot cut at any length, including zero, must be refused with the director unchanged.
    // Loading therefore cannot write into the live config before the whole input has been read.
    for (std::size_t n = 0; n < cup.size(); ++n) {
        Director d = before;
        EXPECT_FALSE(d.deserialize_binary(cup.data(), n)) << n;
        EXPECT_EQ(d, before) << n;
    }
    Director d = before;
    auto bad = cup;
    // Offset 8 is the last of the nine magic bytes, and offset 9 begins the four-byte version.
    // Both are checked, and the same director is used for both refusals so that one comparison
    // covers them.
    bad[8] = '2';
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    bad = cup;
    bad[9] = 2;
    EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size()));
    EXPECT_EQ(d, before);
    // Bytes after the last field are tolerated, so a caller may pass a buffer longer than the
    // snapshot.
    auto extra = cup;
    extra.push_back(0);
    ASSERT_TRUE(d.deserialize_binary(extra.data(), extra.size()));

    // The swipe is stored as a whole number, with halves rounded away from zero: 47.5 becomes 48
    // and -47.5 becomes -48. The advance check runs on the loaded value, where a distance of 48
    // either way is enough and 47 is not.
    const struct {
        double swipe, back;
        bool advance;
    } swipes[] = {{-64.0, -64.0, true}, {47.5, 48.0, true}, {47.4, 47.0, false}, {-47.5, -48.0, true}};
    for (const auto& row : swipes) {
        Director s;
        s.config.swipe_delta_x = row.swipe;
        const auto bytes = s.serialize_binary();
        Director back;
        ASSERT_TRUE(back.deserialize_binary(bytes.data(), bytes.size()));
        EXPECT_EQ(back.config.swipe_delta_x, row.back) << row.swipe;
        EXPECT_EQ(back.active_menu_summary().swipe_would_advance, row.advance) << row.swipe;
    }

    // A text of 256 characters is the longest that loads. Writing does not enforce the limit, so
    // one more character still produces a snapshot, and it is the reader that refuses it.
    Director texts;
    texts.config.route.route_hash = std::string(256, 'h');
    auto ok = texts.serialize_binary();
    Director back;
    ASSERT_TRUE(back.deserialize_binary(ok.data(), ok.size()));
    EXPECT_EQ(back, texts);
    texts.config.route.route_hash.push_back('h');
    auto over = texts.serialize_binary();
    EXPECT_FALSE(back.deserialize_binary(over.data(), over.size()));

    // Slots 0 and 1 both hold pad 0 in the snapshot. Loading repairs the repeat instead of
    // refusing it: slot 0 keeps its pad and slot 1 gets the lowest free one, 1.
    Director repeat;
    repeat.config.slot_pads[1] = 0;
    auto rep = repeat.serialize_binary();
    Director repaired;
    ASSERT_TRUE(repaired.deserialize_binary(rep.data(), rep.size()));
    EXPECT_EQ(repaired.config.slot_pads[1], 1);

    // Route flags: bits above bit 4 read as clear. The route flag word follows the magic, the version,
    // five texts and four integers.
    auto flags = Director{}.serialize_binary();
    // Each text takes a four-byte length plus its characters, so the sum is 86 for the default
    // config. The character counts 21, 4, 5, 4 and 3 belong to the default words and must follow
    // if those words change.
    const std::size_t route_flags_at = 9 + 4 + (4 + 21) + (4 + 4) + (4 + 5) + (4 + 4) + (4 + 3) + 16;
    EXPECT_EQ(flags[route_flags_at], 0x11);  // street_goalkeeper and launch_ready
    // 0xE0 sets bits 5 to 7 and the next byte sets bits 8 to 15, leaving the five known flags
    // clear. The load must succeed and simply ignore the rest.
    flags[route_flags_at] = 0xE0;
    flags[route_flags_at + 1] = 0xFF;
    Director cleared;
    ASSERT_TRUE(cleared.deserialize_binary(flags.data(), flags.size()));
    EXPECT_FALSE(cleared.config.route.street_goalkeeper);
    EXPECT_FALSE(cleared.config.route.launch_ready);
    EXPECT_FALSE(cleared.config.route.friendly_redirect);
}

// Returns the first entity with that name, pointing at the element in the scene itself rather than
// a copy, or null if there is none.
const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(RouteMenuPadDialogueStaging, TwelveBoxesFollowTheSummaries) {
    Scene scene;
    const std::uint64_t prefix = scene.spawn("p", Transform64{});
    // This entity carries a different, longer tag and must outlive both applications of the plan,
    // so clearing old boxes has to compare the whole tag.
    scene.get(prefix)->tag = "JovRouteMenuPadDialogue3DExtra";
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // Applying the plan again must replace the earlier boxes. If it only added new ones, the count
    // of tagged entities below would be 24 instead of 12.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    std::size_t tagged = 0;
    for (const Entity& e : scene.entities) tagged += e.tag == Director::kSceneTag ? 1 : 0;
    EXPECT_EQ(tagged, 12u);
    EXPECT_NE(scene.get(prefix), nullptr);
    EXPECT_EQ(named(scene, "Rmpd_RoutePortalGate")->material.base_color, (Rgba{0.18f, 0.88f, 0.62f, 1.0f}));
    EXPECT_FLOAT_EQ(named(scene, "Rmpd_CareerTourRail")->transform.scale.y, 1.0f);
    // Two deck sections are compared because the difference in roughness, 0.25 against 0.55, is
    // what sets one apart from the other.
    EXPECT_EQ(named(scene, "Rmpd_MenuDeckSection_1")->material.roughness, 0.25f);
    EXPECT_EQ(named(scene, "Rmpd_MenuDeckSection_2")->material.roughness, 0.55f);
    EXPECT_FLOAT_EQ(named(scene, "Rmpd_GamepadSwapBridge")->transform.scale.y, 0.8f);
    EXPECT_FLOAT_EQ(named(scene, "Rmpd_GamepadLiveTestGauge")->transform.scale.y, 1.2f);
    // Positions are doubles and scales are floats, so the two checks use different macros and
    // literal types. The bar's height is 1.2 times its position: 1.74 * 1.2 = 2.088.
    const Entity* bar = named(scene, "Rmpd_StaffWorkloadBar");
    EXPECT_DOUBLE_EQ(bar->transform.position.y, 1.74);
    EXPECT_FLOAT_EQ(bar->transform.scale.y, 2.088f);
    EXPECT_FLOAT_EQ(named(scene, "Rmpd_StaffContractPillar")->transform.scale.y, 2.3f);
    EXPECT_FLOAT_EQ(named(scene, "Rmpd_StaffOperationGuard")->transform.scale.y, 1.4f);

    // Compared with the default scene, the live test that triggers its exit raises the gauge from
    // 1.2 to 2.6.
    Scene street;
    apply_staging_plan(street, on_preset("street-3v3-live-pad-test").staging_plan());
    EXPECT_EQ(named(street, "Rmpd_GamepadSwapBridge")->material.roughness, 0.25f);
    EXPECT_FLOAT_EQ(named(street, "Rmpd_GamepadLiveTestGauge")->transform.scale.y, 2.6f);
    Scene cup;
    apply_staging_plan(cup, on_preset("cup-knockout-4pad-swap").staging_plan());
    EXPECT_FLOAT_EQ(named(cup, "Rmpd_GamepadSlotBank")->transform.scale.y, 1.6f);
    // One recorded swap lifts the bridge from the default 0.8 to 1.1, so this height depends on
    // the preset's swap count.
    EXPECT_FLOAT_EQ(named(cup, "Rmpd_GamepadSwapBridge")->transform.scale.y, 1.1f);
    EXPECT_DOUBLE_EQ(named(cup, "Rmpd_MenuDeckSection_2")->transform.position.y, 1.1);
    Scene career;
    apply_staging_plan(career, on_preset("career-facility-staff-fire").staging_plan());
    EXPECT_FLOAT_EQ(named(career, "Rmpd_CareerTourRail")->transform.scale.y, 2.2f);
    EXPECT_DOUBLE_EQ(named(career, "Rmpd_MenuDeckSection_3")->transform.position.y, 1.1);
    // The career preset has a "bad" workload tone, a rejected contract and a blocked stale
    // callback. They appear here as the red bar, the pillar lowered from 2.3 to 0.9 and the guard
    // raised from 1.4 to 2.5.
    EXPECT_EQ(named(career, "Rmpd_StaffWorkloadBar")->material.base_color, (Rgba{0.96f, 0.26f, 0.26f, 1.0f}));
    EXPECT_FLOAT_EQ(named(career, "Rmpd_StaffContractPillar")->transform.scale.y, 0.9f);
    EXPECT_FLOAT_EQ(named(career, "Rmpd_StaffOperationGuard")->transform.scale.y, 2.5f);
}

}  // namespace
}  // namespace quor::jov::rmpd_test
