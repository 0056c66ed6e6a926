/*
 * Checks how the venue preset, stadium environment and v3 flag groups are read from JSON, written
 * back and turned into a live route. The table tests start from a workspace that already holds
 * values, so they can tell a kept value from a reset one. The route tests compare whole strings,
 * which fixes the order of the parameters as well as their content. The flag tests follow one
 * record through reading, capping, writing and routing, where names that are not valid flags drop
 * out at each stage.
 */
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/lab/lab_squads.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;
using V = VenueMatchPresetSnapshot;
using S = StadiumEnvironmentSnapshot;

TEST(VenueStadiumGroups, FieldsAcceptedByJsonKind) {
    struct Case {
        std::string member;
        std::function<bool(const W&)> holds;
    };
    // Builds a row for one text field of the stadium group. Key and value are pasted in unescaped,
    // so they must hold no quotes or backslashes. The inner lambda copies the check, since the
    // parameter is gone once the helper returns.
    const auto stadium = [](const char* key, const char* value, std::function<bool(const S&)> check) {
        return Case{std::string(R"("stadiumEnvironment":{")") + key + "\":\"" + value + "\"}",
                    [check](const W& w) { return check(w.stadium_environment); }};
    };
    // A text the stadium group does not know resets the field to its default rather than keeping
    // the old value: "evening" turns the preloaded "night" into "afternoon". Some words are
    // translated instead, such as "herringbone" to "diagonal" or "snow" to "snow-normal". For the
    // team size, 9 ends at 11, while -5 is refused and leaves the preloaded 7.
    const Case cases[] = {
        {R"("venuePreset":{"venue":"Stadium"})", [](const W& w) { return w.venue_preset.venue == "stadium"; }},
        {R"("venuePreset":{"venue":"turf-court"})", [](const W& w) { return w.venue_preset.venue == "turf-court"; }},
        {R"("venuePreset":{"teamSize":9})", [](const W& w) { return w.venue_preset.team_size == 11; }},
        {R"("venuePreset":{"teamSize":-5})", [](const W& w) { return w.venue_preset.team_size == 7; }},
        {R"("venuePreset":{"teamSize":5})", [](const W& w) { return w.venue_preset.team_size == 5; }},
        {R"("venuePreset":{"homeClub":""})", [](const W& w) { return w.venue_preset.home_club == "Castelmar"; }},
        {R"("venuePreset":{"awayClub":")" + std::string(60, 'a') + "\"}",
         [](const W& w) { return w.venue_preset.away_club == std::string(48, 'a'); }},
        {R"("venuePreset":{"nightFloodlights":true,"v3AeroBall":false,"v3MindSignals":"no"})",
         [](const W& w) {
             // "no" is a string and not a JSON boolean, so the mind signals flag stays on.
             return w.venue_preset.night_floodlights && !w.venue_preset.v3_aero_ball && w.venue_preset.v3_mind_signals;
         }},
        stadium("pitchStyle", "herringbone", [](const S& s) { return s.pitch_style == "diagonal"; }),
        stadium("pitchStyle", "crosshatch", [](const S& s) { return s.pitch_style == "classic"; }),
        stadium("pitchStyle", "diamonds", [](const S& s) { return s.pitch_style == "wide-checker"; }),
        stadium("pitchStyle", "Wide", [](const S& s) { return s.pitch_style == "broadcast"; }),
        stadium("pitchStyle", "triple-stripe", [](const S& s) { return s.pitch_style == "triple-stripe"; }),
        stadium("weather", "clear", [](const S& s) { return s.weather == "sunny"; }),
        stadium("weather", "snow", [](const S& s) { return s.weather == "snow-normal"; }),
        stadium("grassStyle", "northern", [](const S& s) { return s.grass_style == "mediterranean"; }),
        stadium("goalNetSystem", "", [](const S& s) { return s.goal_net_system == "balanced"; }),
        stadium("goalStyle", "championship", [](const S& s) { return s.goal_style == "championship"; }),
        stadium("timeOfDay", "evening", [](const S& s) { return s.time_of_day == "afternoon"; }),
        {R"("stadiumEnvironment":{"netTension":5,"netDamping":0.1,"weather":3})",
         [](const W& w) {
             // 5 is held to the upper bound 2.0 and 0.1 to the lower bound 0.4. A number is no
             // text at all, so the weather keeps the preloaded "rain" and is not reset as an
             // unknown word would be.
             return w.stadium_environment.net_tension == 2.0f && w.stadium_environment.net_damping == 0.4f &&
                    w.stadium_environment.weather == "rain";
         }},
    };
    for (const Case& c : cases) {
        W w;
        // These three values differ from the defaults, so a row can show whether a refused value
        // left the field alone or reset it.
        w.venue_preset.team_size = 7;
        w.stadium_environment.weather = "rain";
        w.stadium_environment.time_of_day = "night";
        ASSERT_TRUE(w.apply_json(R"({"format":"DUDUDER_IZIVOVEZO_V1",)" + c.member + "}")) << c.member;
        EXPECT_TRUE(c.holds(w)) << c.member;
    }
}

TEST(VenueStadiumGroups, RoutesAndPresets) {
    V v;
    v.home_club = "North FC";
    v.away_club = "R\xC3\xADo Azul";
    // Names are percent-encoded byte by byte: the space becomes %20 and the two UTF-8 bytes of "í"
    // become %C3%AD. Gear 2 adds no speed parameter, whereas gear 3 below does.
    EXPECT_EQ(v.build_live_route(false, false, 2), "index.html#game?home=North%20FC&away=R%C3%ADo%20Azul&physics=realistic");
    EXPECT_EQ(v.build_live_route(false, false, 3), "index.html#game?home=North%20FC&away=R%C3%ADo%20Azul&physics=realistic&speed=3");
    V court;
    court.venue = "turf-court";
    court.team_size = 7;
    court.v3_aero_ball = false;
    court.v3_mind_signals = false;
    // The first argument adds watch=1, the second skip=1, and the third is the speed gear, held to
    // 1..4, so 6 is written as 4.
    EXPECT_EQ(court.build_live_route(true, false, 6),
              "index.html#game?street=1&venue=turf-court&size=7&physics=engine&mindSignals=off&watch=1&speed=4");
    // 11 is a size the record can hold, but the turf-court route falls back to size=5.
    court.team_size = 11;
    EXPECT_EQ(court.build_live_route(false, true, 0),
              "index.html#game?street=1&venue=turf-court&size=5&physics=engine&mindSignals=off&skip=1&speed=1");
    V empty;
    // An empty home club is replaced while the route is built, so no empty home parameter is
    // written.
    empty.home_club.clear();
    EXPECT_EQ(empty.build_live_route(false, false, 2), "index.html#game?home=Castelmar&away=FC%20Corvana&physics=realistic");
    EXPECT_EQ(V{}.home_club, ClubSquad::castelmar_5star().name);
    EXPECT_EQ(V{}.away_club, ClubSquad::fc_corvana_5star().name);

    EXPECT_EQ(S{}.build_query_fragment(), "pitch=broadcast&grass=stadium&condition=pristine&lineColor=white&weather=sunny&"
                                          "timeOfDay=afternoon&goalStyle=broadcast&goalNet=balanced");
    // Names must match in full: "winter" is not taken for "winter_snow" and gives the default
    // record.
    EXPECT_EQ(S::preset_by_name("winter"), S{});
    EXPECT_EQ(S::preset_by_name("velora_night").goal_style, "championship");
    EXPECT_EQ(S::preset_by_name("velora_night").net_tension, 1.15f);
    EXPECT_EQ(S::preset_by_name("derby_rain").weather, "rain-heavy");
    EXPECT_EQ(S::preset_by_name("retro_mud").net_tension, 0.72f);
    EXPECT_EQ(S::preset_by_name("winter_snow").goal_net_system, "tight");
    // Every preset survives a round trip: its texts are all kept forms.
    for (const char* name : {"velora_night", "derby_rain", "retro_mud", "winter_snow"}) {
        W w;
        w.stadium_environment = S::preset_by_name(name);
        // Starts from the defaults, so the preset values that differ from them can only have come
        // through the text.
        W back;
        ASSERT_TRUE(back.apply_json(w.to_json_pretty()));
        EXPECT_EQ(back.stadium_environment, w.stadium_environment) << name;
    }
}


using F = V3FlagOverridesSnapshot;
using Overrides = std::map<std::string, bool>;
using Names = std::vector<std::string>;

std::string with_v3_flags(const std::string& group) {
    return R"({"format":"DUDUDER_IZIVOVEZO_V1","v3Flags":)" + group + "}";
}

// All three parts are non-empty, so anything left over from before a read is visible.
F filled_flags() {
    F f;
    f.overrides = {{"v3-epv", true}, {"v3-through", false}};
    f.home_off = {"carry"};
    f.away_off = {"runs"};
    return f;
}

TEST(V3FlagsGroup, ReadingStartsFromAnEmptyRecord) {
    struct Case {
        std::string group;
        Overrides overrides;
        Names home_off;
        Names away_off;
    };
    const std::string longest = "v3-" + std::string(61, 'a');  // 64 bytes: the longest accepted name
    // An override needs a lower-case name that starts with "v3-" and goes on after it, at most 64
    // bytes long, and a JSON boolean as its value. Side lists are more lenient: "v3-Carry" is
    // lowered and loses its prefix to become "carry", which makes the later "carry" and "CARRY"
    // duplicates that are dropped. First appearance decides the order, and entries that are not
    // strings are passed over.
    const Case cases[] = {
        {"{}", {}, {}, {}},
        {R"({"overrides":[],"homeOff":"carry","awayOff":{"runs":true}})", {}, {}, {}},
        {R"({"overrides":{"v3-abc":true,"v3-ok":false,"v3-":true,"v3":false,"V3-caps":true,"x3-epv":true,)"
         R"("v3-str":"on","v3-num":1,"v3-nul":null,"v3-bad name":true,"v3-\u00e7ap":true,")" + longest +
             R"(":true,")" + longest + R"(a":true}})",
         {{"v3-abc", true}, {"v3-ok", false}, {longest, true}}, {}, {}},
        {R"({"homeOff":["v3-Carry","carry","CARRY",7,null,"v3-","bad name",{"a":1},["x"],"gk-depth","\u00e7ap"],)"
         R"("awayOff":["v3-runs","v3-runs"]})",
         {}, {"carry", "gk-depth"}, {"runs"}},
        {R"({"overrides":{"v3-epv":false},"awayOff":["structure"]})", {{"v3-epv", false}}, {}, {"structure"}},
    };
    for (const Case& c : cases) {
        W w;
        // Filled before each read, so the "{}" row proves that an object clears all three parts
        // even when it names none of them.
        w.v3_flags = filled_flags();
        ASSERT_TRUE(w.apply_json(with_v3_flags(c.group))) << c.group;
        EXPECT_EQ(w.v3_flags.overrides, c.overrides) << c.group;
        EXPECT_EQ(w.v3_flags.home_off, c.home_off) << c.group;
        EXPECT_EQ(w.v3_flags.away_off, c.away_off) << c.group;
    }
    // A group that is not an object is skipped whole, and a missing group leaves the record as it was.
    for (const char* text : {R"({"format":"DUDUDER_IZIVOVEZO_V1","v3Flags":[]})",
                             R"({"format":"DUDUDER_IZIVOVEZO_V1","v3Flags":"off"})",
                             R"({"format":"DUDUDER_IZIVOVEZO_V1"})"}) {
        W w;
        w.v3_flags = filled_flags();
        ASSERT_TRUE(w.apply_json(text)) << text;
        EXPECT_EQ(w.v3_flags, filled_flags()) << text;
    }
}

TEST(V3FlagsGroup, OverridesAndSideListsAreCapped) {
    // 200 valid entries written in reverse, with skipped entries among them: the first 128 in key order stay.
    std::string members;
    for (int i = 199; i >= 0; --i) {
        char name[16];
        // The zero padding makes byte order equal number order; without it "v3-f10" would sort
        // before "v3-f9".
        std::snprintf(name, sizeof name, "v3-f%03d", i);
        members += std::string(members.empty() ? "" : ",") + "\"" + name + "\":" + (i % 2 ? "true" : "false");
        // Two entries per index that must not count: a valid flag name with a string value, and a
        // boolean under a name without "v3-". If they used up places, the cap would be reached
        // before v3-f127.
        members += std::string(",\"") + name + "x\":\"on\",\"v" + std::to_string(i) + "\":true";
    }
    std::string home;
    // Thirty names against a cap of 24. The list keeps its written order and ends at m23; sorted
    // by bytes, the 24th name would be m3.
    for (int i = 0; i < 30; ++i) home += std::string(home.empty() ? "" : ",") + "\"m" + std::to_string(i) + "\"";
    W w;
    ASSERT_TRUE(w.apply_json(with_v3_flags(R"({"overrides":{)" + members + R"(},"homeOff":[)" + home + "]}")));
    ASSERT_EQ(w.v3_flags.overrides.size(), 128u);
    EXPECT_EQ(w.v3_flags.overrides.begin()->first, "v3-f000");
    EXPECT_FALSE(w.v3_flags.overrides.begin()->second);
    EXPECT_EQ(w.v3_flags.overrides.rbegin()->first, "v3-f127");
    EXPECT_TRUE(w.v3_flags.overrides.rbegin()->second);
    ASSERT_EQ(w.v3_flags.home_off.size(), 24u);
    EXPECT_EQ(w.v3_flags.home_off.front(), "m0");
    EXPECT_EQ(w.v3_flags.home_off.back(), "m23");
    EXPECT_TRUE(w.v3_flags.away_off.empty());
}

TEST(V3FlagsGroup, WritingAndTheLiveRoute) {
    W w;
    w.v3_flags = F::preset_by_name("home_vs_away_ab");
    w.v3_flags.overrides["bad"] = true;  // not a flag name: neither written nor routed
    w.v3_flags.home_off = {"carry", "gk-depth"};
    const std::string text = w.to_json_pretty();
    EXPECT_NE(text.find("  \"v3Flags\": {\n"
                        "    \"awayOff\": [\n      \"structure\",\n      \"runs\"\n    ],\n"
                        "    \"homeOff\": [\n      \"carry\",\n      \"gk-depth\"\n    ],\n"
                        "    \"overrides\": {\n      \"v3-runs\": true,\n      \"v3-structure\": true\n    }\n"
                        "  },\n"),
              std::string::npos)
        << text;
    W back;
    ASSERT_TRUE(back.apply_json(text));
    // The text left this entry out, so it has to go before the two records can be equal.
    w.v3_flags.overrides.erase("bad");
    EXPECT_EQ(back.v3_flags, w.v3_flags);

    V v;
    v.home_club = "North FC";
    v.away_club = "R\xC3\xADo Azul";
    const std::string plain = "index.html#game?home=North%20FC&away=R%C3%ADo%20Azul&physics=realistic";
    // Overrides come first in key order, then the home list and the away list, each joined with
    // dots in its stored order.
    EXPECT_EQ(v.build_live_route(false, false, 2, &w.v3_flags),
              plain + "&v3-runs=on&v3-structure=on&v3-home-off=carry.gk-depth&v3-away-off=structure.runs");
    // The flag fragment goes after watch and speed, at the very end of the route.
    EXPECT_EQ(v.build_live_route(true, false, 3, &w.v3_flags),
              plain + "&watch=1&speed=3&v3-runs=on&v3-structure=on&v3-home-off=carry.gk-depth&v3-away-off=structure.runs");
    // Overrides whose fragment is empty add nothing, not even the "&".
    F only_bad;
    only_bad.overrides["v3"] = false;
    const F none;
    EXPECT_EQ(v.build_live_route(false, false, 2, &none), plain);
    EXPECT_EQ(v.build_live_route(false, false, 2, &only_bad), plain);
    // The flags argument may be null, which gives the same route as an empty record.
    EXPECT_EQ(v.build_live_route(false, false, 2, nullptr), plain);
}

}  // namespace
}  // namespace quor::jov
