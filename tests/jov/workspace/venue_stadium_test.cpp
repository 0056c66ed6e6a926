#include <functional>
#include <string>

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
    const auto stadium = [](const char* key, const char* value, std::function<bool(const S&)> check) {
        return Case{std::string(R"("stadiumEnvironment":{")") + key + "\":\"" + value + "\"}",
                    [check](const W& w) { return check(w.stadium_environment); }};
    };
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
             return w.stadium_environment.net_tension == 2.0f && w.stadium_environment.net_damping == 0.4f &&
                    w.stadium_environment.weather == "rain";
         }},
    };
    for (const Case& c : cases) {
        W w;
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
    EXPECT_EQ(v.build_live_route(false, false, 2), "index.html#game?home=North%20FC&away=R%C3%ADo%20Azul&physics=realistic");
    EXPECT_EQ(v.build_live_route(false, false, 3), "index.html#game?home=North%20FC&away=R%C3%ADo%20Azul&physics=realistic&speed=3");
    V court;
    court.venue = "turf-court";
    court.team_size = 7;
    court.v3_aero_ball = false;
    court.v3_mind_signals = false;
    EXPECT_EQ(court.build_live_route(true, false, 6),
              "index.html#game?street=1&venue=turf-court&size=7&physics=engine&mindSignals=off&watch=1&speed=4");
    court.team_size = 11;
    EXPECT_EQ(court.build_live_route(false, true, 0),
              "index.html#game?street=1&venue=turf-court&size=5&physics=engine&mindSignals=off&skip=1&speed=1");
    V empty;
    empty.home_club.clear();
    EXPECT_EQ(empty.build_live_route(false, false, 2), "index.html#game?home=Castelmar&away=FC%20Corvana&physics=realistic");
    EXPECT_EQ(V{}.home_club, ClubSquad::castelmar_5star().name);
    EXPECT_EQ(V{}.away_club, ClubSquad::fc_corvana_5star().name);

    EXPECT_EQ(S{}.build_query_fragment(), "pitch=broadcast&grass=stadium&condition=pristine&lineColor=white&weather=sunny&"
                                          "timeOfDay=afternoon&goalStyle=broadcast&goalNet=balanced");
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
        W back;
        ASSERT_TRUE(back.apply_json(w.to_json_pretty()));
        EXPECT_EQ(back.stadium_environment, w.stadium_environment) << name;
    }
}

}  // namespace
}  // namespace quor::jov
