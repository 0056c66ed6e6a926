// The gamepad and friendly-settlement lab: ring, catalogues, mapping, identity, colours, projection,
// settlement, presets, audit and scene preview.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/gamepad_settlement_director.h"

namespace quor::jov::gfs_test {
namespace {

using Director = GamepadFriendlySettlementDirector;

// Uses EXPECT rather than ASSERT because a function that returns a value cannot hold an ASSERT,
// which returns without one. When the id is refused the test is marked failed but goes on with
// whatever state the refused call left.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

TEST(GamepadSettlementRules, RingCataloguesLabelsAndMapping) {
    // A requested capacity of 0 is raised to 1, so a push has a slot to go to. The second push
    // then replaces the first, and the drain holds serial 2 alone.
    BoundedGameplayEventRing zero(0);
    EXPECT_EQ(zero.capacity(), 1u);
    zero.push({"kick", 1, "", "", 0, ""});
    zero.push({"kick", 2, "", "", 0, ""});
    const auto one = zero.drain();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].serial, 2);
    // The drain above took the event out, so a second one finds nothing. Draining is a hand-over,
    // not a peek.
    EXPECT_TRUE(zero.drain().empty());
    BoundedGameplayEventRing ring(32);
    // With 40 pushes into 32 slots the oldest 8 are overwritten, which leaves serials 9 to 40,
    // oldest first.
    for (int s = 1; s <= 40; ++s) ring.push({"kick", s, "", "", 0, ""});
    const auto kept = ring.drain();
    ASSERT_EQ(kept.size(), 32u);
    EXPECT_EQ(kept.front().serial, 9);
    EXPECT_EQ(kept.back().serial, 40);

    EXPECT_EQ(all_gamepad_actions().size(), 11u);
    EXPECT_EQ(all_gamepad_presets().size(), 3u);
    // The literal is split after \xB1 because a hex escape takes in as many hex digits as follow
    // it, and the next letter, c, is one. Joined, the two would be read as a single escape.
    EXPECT_EQ(all_gamepad_presets()[0].label, "Ak\xC4\xB1" "c\xC4\xB1 D\xC3\xBCzen");
    // Lookup is case-sensitive. "Classic" and the empty id both fall back to the technical preset,
    // while "classic" matches its own entry and brings the dpad mode.
    EXPECT_EQ(canonical_gamepad_preset("Classic").id, "technical");
    EXPECT_EQ(canonical_gamepad_preset("").id, "technical");
    EXPECT_EQ(canonical_gamepad_preset("classic").movement_mode, "dpad");
    // Indices outside the named range, such as -1 and 16, print as B followed by the number. The
    // escaped bytes are the UTF-8 forms of the up arrow for 12 and the right arrow for 15.
    for (const auto& [i, label] : std::initializer_list<std::pair<std::int32_t, std::string_view>>{
             {-1, "B-1"}, {16, "B16"}, {12, "\xE2\x86\x91"}, {0, "A"}, {9, "START"}, {15, "\xE2\x86\x92"}})
        EXPECT_EQ(gamepad_button_label(i), label) << i;

    const GamepadButtonMapping technical = canonical_gamepad_preset("technical").buttons;
    // Actions absent from the input keep their technical button, so an empty list gives back the
    // whole technical table. The later cases therefore start from that table and change just the
    // slots they expect to move.
    EXPECT_EQ(normalize_gamepad_mapping({}), technical);
    GamepadButtonMapping expected = technical;
    expected.buttons[7] = 31;  // slide
    expected.buttons[2] = 0;   // cross
    // "tackle" and "lob" are accepted as other names for slide and cross. Buttons are held to 0 to
    // 31, so 40 becomes 31 and -3 becomes 0. The unknown action "jump" is dropped without
    // disturbing the rest.
    EXPECT_EQ(normalize_gamepad_mapping({{"tackle", 40}, {"lob", -3}, {"jump", 5}}), expected);
    // Starts again from the technical table, since the previous case changed slots 7 and 2.
    expected = technical;
    expected.buttons[8] = 11;
    expected.buttons[9] = 3;
    expected.buttons[10] = 2;
    // "Pass" with a capital P changes nothing, because action names are matched by exact case. The
    // other three land in slots 8, 9 and 10, in the order they are listed.
    EXPECT_EQ(normalize_gamepad_mapping({{"switch_player", 11}, {"restart", 3}, {"skill", 2}, {"Pass", 7}}), expected);
}

TEST(GamepadSettlementRules, RingKeepsTheNewestInOrderThroughWrapsAndDrains) {
    // Pushes of serials 1, 2, ... with a drain after each listed count; each drain holds the newest
    // `capacity` serials pushed since the drain before, oldest first.
    struct Case {
        std::size_t capacity;
        // Each number is one round of pushes followed by a drain. A 0 drains a ring that has
        // received nothing since the last drain, and rounds above the capacity force a wrap from
        // wherever the previous round left off.
        std::vector<int> pushes_before_drain;
    };
    for (const Case& c : std::vector<Case>{{1, {3, 1, 0}},
                                           {3, {2, 3, 4, 7, 1}},
                                           {4, {9, 0, 4, 13}},
                                           {5, {5, 6, 5}}}) {
        BoundedGameplayEventRing ring(c.capacity);
        // Runs on across the rounds of one case, so an event left over from before a drain would
        // show up as a serial that is too low.
        int serial = 0;
        for (const int pushes : c.pushes_before_drain) {
            const int first = serial + 1;
            // The serial is also stored as text in the event. Comparing the two after the drain
            // shows that the string moved with its own record when a slot was reused.
            for (int i = 0; i < pushes; ++i) ring.push({"kick", ++serial, "", "", 0, std::to_string(serial)});
            std::vector<int> expected;
            // The lower bound is the later of the round's first serial and the oldest one that
            // still fits. With capacity 3 and serials 6 to 9 in a round, that is max(6, 7), so 7,
            // 8 and 9 are expected. After zero pushes the first serial exceeds the last and the
            // list stays empty. The cast keeps the subtraction signed while the serial is still
            // below the capacity.
            for (int s = std::max(first, serial - static_cast<int>(c.capacity) + 1); s <= serial; ++s)
                expected.push_back(s);
            std::vector<int> got;
            for (const auto& e : ring.drain()) {
                got.push_back(e.serial);
                EXPECT_EQ(e.set_piece, std::to_string(e.serial));
            }
            EXPECT_EQ(got, expected) << "capacity " << c.capacity << " after " << serial << " pushes";
        }
    }
}

TEST(GamepadSettlementRules, IdentityStorageAndColours) {
    // The repeated id makes position matter. An identity is the id plus the number of earlier pads
    // with the same id, so index 2 becomes pad-x with occurrence 1.
    const std::vector<std::string> pads{"pad-x", "pad-y", "pad-x"};
    EXPECT_EQ(gamepad_identity_of(pads, 2), (GamepadIdentitySpec{"pad-x", 1}));
    EXPECT_EQ(gamepad_identity_of(pads, 1), (GamepadIdentitySpec{"pad-y", 0}));
    // An index outside the list, or a pad whose id is blank, has no identity at all.
    EXPECT_FALSE(gamepad_identity_of(pads, 3).has_value());
    EXPECT_FALSE(gamepad_identity_of(pads, -1).has_value());
    EXPECT_FALSE(gamepad_identity_of({"", "a"}, 0).has_value());
    // An occurrence that no longer exists is pulled to the nearest one that does: 5 resolves to
    // the last pad-x at index 2, and -4 to the first at index 0. An empty or absent id gives -1
    // instead of some other pad.
    EXPECT_EQ(resolve_gamepad_identity_index(pads, {"pad-x", 5}), 2);
    EXPECT_EQ(resolve_gamepad_identity_index(pads, {"pad-x", -4}), 0);
    EXPECT_EQ(resolve_gamepad_identity_index(pads, {"", 0}), -1);
    EXPECT_EQ(resolve_gamepad_identity_index(pads, {"pad-z", 0}), -1);
    // The slot is limited before it goes into the key, so 15 is stored under 11 and -2 under 0.
    EXPECT_EQ(gamepad_identity_storage_key(15), "velquist.selectedGamepadId.11");
    EXPECT_EQ(gamepad_selected_storage_key(-2), "velquist.selectedGamepadIndex.0");

    // Outer blanks, one leading # and then a 0x prefix are stripped before the hex digits are
    // read. Short values are plain numbers, so "#ff" is 0x0000FF and not a doubled shorthand.
    // Eight digits are accepted but saturate at 0xFFFFFF, while nine digits, a non-hex letter, a
    // second # or no digits at all give the fallback.
    const struct {
        std::string_view text;
        std::uint32_t color;
    } colours[] = {{"  #0X1a2B3c\t", 0x1A2B3C}, {"#12345678", 0xFFFFFF}, {"#ff", 0x0000FF}, {"#", 0xABCDEF},
                   {"0x", 0xABCDEF},         {"123456789", 0xABCDEF}, {"#fg0000", 0xABCDEF}, {"", 0xABCDEF},
                   {" \t ", 0xABCDEF},       {"dc2626", 0xDC2626},    {"##12", 0xABCDEF}};
    // 0xABCDEF is the fallback handed in by the caller. No valid row produces it, so a row that
    // fell back cannot be mistaken for one that parsed.
    for (const auto& row : colours) EXPECT_EQ(parse_friendly_color_value(row.text, 0xABCDEF), row.color) << row.text;
}

TEST(GamepadSettlementRules, ProjectionAndSettlement) {
    // Several bad inputs at once: a blank name, a shirt colour that is not hex, and a strength
    // that is not a number. The shirt takes the default green even though a readable primary
    // colour is present, and the strength becomes 3.
    FriendlyTeamSnapshotSpec red{"c", "", {{"shirt", "red"}, {"primary", "#00ff00"}}, std::nan(""), 13};
    const ProjectedFriendlyClub p = project_friendly_team_snapshot(red);
    EXPECT_EQ(p.club_name, "Friendly FC");
    EXPECT_EQ(p.shirt_color, 0x167447u);
    EXPECT_EQ(p.socks_color, 0x167447u);
    EXPECT_EQ(p.strength_1_to_5, 3.0);
    EXPECT_EQ(p.final_roster_size, 18);
    // The roster is filled up to 18, so 13 players need 5 fillers.
    EXPECT_EQ(p.filler_count, 5);
    EXPECT_EQ(p.first_filler_id, "friendly-fill-c-0");
    // Strength 60 maps to 1 and 88 to 5, with 95 held at 5 and 0.2 raised to 1. A roster of -4
    // counts as empty and gets 18 fillers, while 55 is cut to 40 and needs none.
    const struct {
        double strength, projected;
        std::int32_t roster, size, fillers;
    } rows[] = {{95.0, 5.0, -4, 18, 18}, {0.2, 1.0, 55, 40, 0}, {88.0, 5.0, 18, 18, 0}, {60.0, 1.0, 13, 18, 5}};
    for (const auto& row : rows) {
        const auto q = project_friendly_team_snapshot({"", "Named", {}, row.strength, row.roster});
        EXPECT_DOUBLE_EQ(q.strength_1_to_5, row.projected) << row.strength;
        EXPECT_EQ(q.final_roster_size, row.size) << row.roster;
        EXPECT_EQ(q.filler_count, row.fillers) << row.roster;
    }
    // With no club id, the filler ids are built from the club name instead.
    EXPECT_EQ(project_friendly_team_snapshot({"", "Named", {}, 3.0, 2}).first_filler_id, "friendly-fill-Named-0");

    // The first two rows share a 1-1 score and differ in stage: the group draw is recorded without
    // a winner, the semi-final asks for a shoot-out. Once a shoot-out is given, side 0 wins only
    // with the higher count, so 5-4 gives 0 and 4-4 gives 1.
    const struct {
        MatchSettlementInput in;
        bool knockout;
        std::string_view outcome;
        // The winner is 0 for home, 1 for away and -1 for nobody, counted in fixture order. In the
        // reversed row a played 3-1 is stored as 1-3, so the winner is 1. Negative goals are
        // stored as 0.
        std::int32_t winner, fixture_home, fixture_away;
        bool reversed, notify, report;
    } settle[] = {
        {{"nations-cup", "group", false, true, false, 1, 1, false, 0, 0}, false, "recorded", -1, 1, 1, false, false,
         false},
        {{"nations-cup", "semi", false, true, false, 1, 1, false, 0, 0}, true, "needs-shootout", -1, 1, 1, false,
         false, false},
        {{"cup", "", false, true, false, 2, 2, true, 4, 4}, true, "recorded", 1, 2, 2, false, true, false},
        {{"cup", "", false, true, false, 2, 2, true, 5, 4}, true, "recorded", 0, 2, 2, false, true, false},
        {{"cup", "", false, true, false, 3, 1, false, 0, 0}, true, "recorded", 0, 3, 1, false, true, false},
        {{"exhibition", "", true, false, false, 3, 1, false, 0, 0}, false, "recorded", 1, 1, 3, true, false, false},
        {{"exhibition", "", false, true, false, 3, 2, false, 0, 0}, false, "reported", 0, 3, 2, false, false, true},
        {{"league", "", false, true, false, -2, 1, false, 0, 0}, false, "recorded", 1, 0, 1, false, false, false},
    };
    for (const auto& row : settle) {
        const PlayedMatchSettlement s = evaluate_played_match_settlement(row.in);
        EXPECT_EQ(s.is_knockout, row.knockout) << row.in.match_type;
        EXPECT_EQ(s.outcome, row.outcome) << row.in.match_type;
        EXPECT_EQ(s.winner_side, row.winner) << row.in.match_type;
        EXPECT_EQ(s.fixture_home_goals, row.fixture_home) << row.in.match_type;
        EXPECT_EQ(s.fixture_away_goals, row.fixture_away) << row.in.match_type;
        EXPECT_EQ(s.reversed_for_fixture, row.reversed) << row.in.match_type;
        EXPECT_EQ(s.notify_cup_ended, row.notify) << row.in.match_type;
        EXPECT_EQ(s.report_browser_match, row.report) << row.in.match_type;
    }
}

TEST(GamepadSettlementDirector, PresetsEvaluationsAndAudit) {
    Director d = on_preset("nations-group-draw");
    // A refused id does not keep the current scenario. The director goes back to its defaults, so
    // a caller that wants the old state must save it first.
    EXPECT_FALSE(d.apply_preset("CUP-SHOOTOUT-TECH"));
    EXPECT_EQ(d, Director{});
    const struct {
        std::string_view preset, pad, movement, name;
        std::uint32_t shirt, shorts, socks, gk;
        double strength;
        std::int32_t fillers;
        std::string_view outcome;
        // These are the oldest and newest serials left in a ring of 32, so first is last minus 31.
        // For 40 events that is 9 to 40.
        std::int32_t winner, first, last;
    } rows[] = {
        {"cup-shootout-tech", "technical", "analog", "Dada VA", 0x167447, 0xF5F7F5, 0x167447, 0xFFB000, 25.0 / 7.0, 5,
         "needs-shootout", -1, 9, 40},
        {"friendly-online-fluid", "fluid", "analog", "Bosphorus FC", 0x0284C7, 0xF8FAFC, 0x0284C7, 0xF59E0B, 4.0, 4,
         "reported", 0, 17, 48},
        {"career-away-classic", "classic", "dpad", "Tessaro United", 0xB91C1C, 0xFBBF24, 0xB91C1C, 0x10B981,
         31.0 / 7.0, 0, "recorded", 1, 5, 36},
        {"nations-group-draw", "technical", "analog", "T\xC3\xBCrkiye XI", 0xDC2626, 0xFFFFFF, 0xDC2626, 0xFFB000,
         26.0 / 7.0, 2, "recorded", -1, 1, 32},
    };
    for (const auto& row : rows) {
        const Director p = on_preset(row.preset);
        EXPECT_EQ(p.evaluate_gamepad_preset().id, row.pad);
        EXPECT_EQ(p.evaluate_gamepad_preset().movement_mode, row.movement);
        const auto club = p.evaluate_friendly_projection();
        EXPECT_EQ(club.club_name, row.name);
        EXPECT_EQ(club.shirt_color, row.shirt) << row.preset;
        EXPECT_EQ(club.shorts_color, row.shorts) << row.preset;
        EXPECT_EQ(club.socks_color, row.socks) << row.preset;
        EXPECT_EQ(club.gk_shirt_color, row.gk) << row.preset;
        EXPECT_EQ(club.gk_shorts_color, 0x7A4F00u) << row.preset;
        // Strengths such as 25/7 have no exact binary form, so a tiny tolerance keeps the check
        // independent of the order of the arithmetic.
        EXPECT_NEAR(club.strength_1_to_5, row.strength, 1e-12) << row.preset;
        EXPECT_EQ(club.filler_count, row.fillers) << row.preset;
        EXPECT_EQ(p.evaluate_settlement().outcome, row.outcome) << row.preset;
        EXPECT_EQ(p.evaluate_settlement().winner_side, row.winner) << row.preset;
        // Both outputs start at 0, which is no expected serial, so a call that failed to write
        // them would be noticed.
        std::int32_t first = 0, last = 0;
        EXPECT_EQ(p.simulate_progress_ring_overflow(first, last), 32u);
        EXPECT_EQ(first, row.first) << row.preset;
        EXPECT_EQ(last, row.last) << row.preset;
    }
    // The event count is held to 1 to 128. Zero and -3 both push one event, and 500 pushes 128, of
    // which 97 to 128 survive.
    for (const auto& [count, kept, first, last] :
         std::initializer_list<std::tuple<std::int32_t, std::uint64_t, std::int32_t, std::int32_t>>{
             {0, 1, 1, 1}, {-3, 1, 1, 1}, {500, 32, 97, 128}}) {
        Director r;
        r.config.progress_event_count = count;
        std::int32_t f = 0, l = 0;
        EXPECT_EQ(r.simulate_progress_ring_overflow(f, l), kept);
        EXPECT_EQ(f, first);
        EXPECT_EQ(l, last);
    }
    // An unknown pad preset falls back to technical for its id, but the movement mode still comes
    // from the configuration and not from the fallback.
    Director turbo;
    turbo.config.gamepad_preset = "turbo";
    turbo.config.movement_mode = "dpad";
    EXPECT_EQ(turbo.evaluate_gamepad_preset().id, "technical");
    EXPECT_EQ(turbo.evaluate_gamepad_preset().movement_mode, "dpad");

    const nlohmann::json def = nlohmann::json::parse(Director{}.to_gamepad_settlement_audit_json());
    EXPECT_EQ(def["format"], "QUORGAMEPADSETTLE1");
    // Compared exactly, so the JSON must print enough digits to read back as the same double.
    EXPECT_EQ(def["friendlyProjection"]["strength1To5"], 3.5714285714285716);
    EXPECT_EQ(def["friendlyProjection"]["gkShirtHex"], "#ffb000");
    EXPECT_EQ(def["friendlyProjection"]["firstFillerId"], "friendly-fill-club_anka-0");
    EXPECT_EQ(def["gamepadInput"]["crossLabel"], "B");
    EXPECT_EQ(def["gamepadInput"]["shootLabel"], "X");
    EXPECT_EQ(def["gamepadInput"]["actionCount"], 11);
    EXPECT_EQ(def["gamepadInput"]["storageKey"], "velquist.selectedGamepadId.0");
    EXPECT_EQ(def["progressRing"]["capacity"], 32);
    const nlohmann::json fluid = nlohmann::json::parse(on_preset("friendly-online-fluid").to_gamepad_settlement_audit_json());
    // The fluid preset swaps the two labels that the default gives to cross and shoot.
    EXPECT_EQ(fluid["gamepadInput"]["crossLabel"], "X");
    EXPECT_EQ(fluid["gamepadInput"]["shootLabel"], "B");
    // This preset's outcome is "reported", yet the flag is false. The two are separate results and
    // one cannot be derived from the other.
    EXPECT_EQ(fluid["matchSettlement"]["reportBrowserMatch"], false);
    // The audit prints limited values, not the raw configuration: slot 40 becomes 11 and -3
    // connected pads become 0. The storage key is built from the limited slot too.
    Director clamp;
    clamp.config.active_slot = 40;
    clamp.config.connected_slots = -3;
    const nlohmann::json c = nlohmann::json::parse(clamp.to_gamepad_settlement_audit_json());
    EXPECT_EQ(c["gamepadInput"]["activeSlot"], 11);
    EXPECT_EQ(c["gamepadInput"]["connectedSlots"], 0);
    EXPECT_EQ(c["gamepadInput"]["storageKey"], "velquist.selectedGamepadId.11");
}

// Returns the first entity with this name, or null. The pointer refers to the scene's own storage,
// and callers dereference it directly, so they must ask for names that the plan creates.
const Entity* named(const Scene& scene, std::string_view name) {
    for (const Entity& e : scene.entities)
        if (e.name == name) return &e;
    return nullptr;
}

TEST(GamepadSettlementStaging, ElevenEntitiesFollowTheEvaluations) {
    Scene scene;
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 11u);
    // Staging again replaces the earlier entities. If it added to them, the tag count below would
    // be 22.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 11u);
    std::size_t tagged = 0;
    for (const Entity& e : scene.entities) tagged += e.tag == Director::kSceneTag ? 1 : 0;
    EXPECT_EQ(tagged, 11u);
    // Docks are numbered from 1 and slots from 0, so the default active slot lights dock 1. Dock 2
    // has the colour of a connected pad that is not active.
    EXPECT_EQ(named(scene, "JovGamepadDock_Slot1")->material.base_color, (Rgba{0.2f, 0.96f, 0.65f, 1.0f}));
    EXPECT_EQ(named(scene, "JovGamepadDock_Slot2")->material.base_color, (Rgba{0.28f, 0.78f, 1.0f, 1.0f}));
    EXPECT_EQ(named(scene, "JovGamepadDock_Slot3")->material.roughness, 0.55f);
    EXPECT_EQ(named(scene, "JovSettlement_Arch")->material.base_color, (Rgba{1.0f, 0.58f, 0.16f, 1.0f}));
    EXPECT_EQ(named(scene, "JovSettlement_TrophyBeacon")->material.roughness, 0.25f);
    EXPECT_DOUBLE_EQ(named(scene, "JovGamepadDock_Slot6")->transform.position.x, 15.0);

    Scene n;
    apply_staging_plan(n, on_preset("nations-group-draw").staging_plan());
    EXPECT_EQ(named(n, "JovSettlement_Arch")->material.base_color, (Rgba{0.24f, 0.95f, 0.58f, 1.0f}));
    EXPECT_EQ(named(n, "JovSettlement_TrophyBeacon")->material.base_color, (Rgba{0.45f, 0.65f, 0.95f, 1.0f}));
    Scene f;
    apply_staging_plan(f, on_preset("friendly-online-fluid").staging_plan());
    // The shirt colour 0x0284C7 is split into its three bytes, and each is divided by 255.
    EXPECT_EQ(named(f, "JovFriendlyKit_Shirt")->material.base_color,
              (Rgba{0x02 / 255.0f, 0x84 / 255.0f, 0xC7 / 255.0f, 1.0f}));
    // Slot -3 is treated as 0 and lights dock 1. Slot 9 is a valid slot but has no dock among the
    // six, so none is lit as active. Forty connected pads fill the six docks and no more.
    const struct {
        std::int32_t active, connected;
        int lit_active;  // dock index 1..6 lit as active, 0 for none
        int connected_docks;
    } docks[] = {{-3, 2, 1, 2}, {9, 2, 0, 2}, {0, 40, 1, 6}};
    for (const auto& row : docks) {
        Director s;
        s.config.active_slot = row.active;
        s.config.connected_slots = row.connected;
        Scene sc;
        apply_staging_plan(sc, s.staging_plan());
        for (int i = 1; i <= 6; ++i) {
            const Entity* dock = named(sc, "JovGamepadDock_Slot" + std::to_string(i));
            const bool active = i == row.lit_active;
            // Active takes precedence over connected. In the first row dock 1 is both and shows
            // the active colour, dock 2 shows connected, and docks 3 to 6 stay idle.
            const bool connected = !active && i <= row.connected_docks;
            const Rgba expected = active      ? Rgba{0.2f, 0.96f, 0.65f, 1.0f}
                                  : connected ? Rgba{0.28f, 0.78f, 1.0f, 1.0f}
                                              : Rgba{0.25f, 0.28f, 0.34f, 1.0f};
            EXPECT_EQ(dock->material.base_color, expected) << row.active << " dock " << i;
        }
    }
}

}  // namespace
}  // namespace quor::jov::gfs_test
