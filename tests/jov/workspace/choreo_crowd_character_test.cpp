/*
 * Checks how the choreography, crowd tifo and character studio groups take JSON values, and what
 * the snapshots build from their fields. The table test puts each row's member into a minimal
 * document, applies it to a new workspace and asks the row's predicate about the result. The
 * second test sets fields by hand to see the route text that comes out, then ties the default
 * banner code to the squad it belongs to and calls the banner sanitizer on its own.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "jov/lab/lab_squads.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;

// Refused values leave the default, numbers beyond a range go to its end, and a few words are
// mapped: the ball mode "hands" is stored as "hand_r".
TEST(ChoreoCrowdCharacterGroups, FieldsAcceptedByJsonKind) {
    struct Case {
        std::string member;
        std::function<bool(const W&)> holds;
    };
    // Longer than the 64 bytes an id may hold. The first row's predicate captures it by reference,
    // so it has to outlive the table.
    const std::string seventy(70, 'k');
    // Order matters in the text rows. An id is cut to 64 bytes before its characters are checked,
    // so the space in " tail" is gone by then, while "a b" is refused. A banner code drops other
    // characters before it is cut to six: "ab-12 cd!" gives AB12CD, where cutting first would
    // leave AB12.
    const Case cases[] = {
        {R"("choreography":{"activeId":")" + seventy + "\"}",
         [&](const W& w) { return w.choreography.active_id == seventy.substr(0, 64); }},
        {R"("choreography":{"activeId":"a b"})", [](const W& w) { return w.choreography.active_id == "ball_place_freekick"; }},
        {R"("choreography":{"activeId":"a.b"})", [](const W& w) { return w.choreography.active_id == "ball_place_freekick"; }},
        {R"("choreography":{"activeId":""})", [](const W& w) { return w.choreography.active_id == "ball_place_freekick"; }},
        {R"("choreography":{"activeId":")" + std::string(64, 'q') + " tail\"}",
         [](const W& w) { return w.choreography.active_id == std::string(64, 'q'); }},
        {R"("choreography":{"type":"ANIM"})", [](const W& w) { return w.choreography.type == "scene"; }},
        {R"("choreography":{"type":"anim"})", [](const W& w) { return w.choreography.type == "anim"; }},
        {R"("choreography":{"ballMode":"hands"})", [](const W& w) { return w.choreography.ball_mode == "hand_r"; }},
        {R"("choreography":{"ballMode":"HEAD"})", [](const W& w) { return w.choreography.ball_mode == "ground"; }},
        {R"("choreography":{"ballMode":"both_hands"})", [](const W& w) { return w.choreography.ball_mode == "both_hands"; }},
        {R"("choreography":{"speedScale":3})", [](const W& w) { return w.choreography.speed_scale == 2.5f; }},
        {R"("choreography":{"speedScale":0})", [](const W& w) { return w.choreography.speed_scale == 0.25f; }},
        {R"("choreography":{"speedScale":1e39})", [](const W& w) { return w.choreography.speed_scale == 0.25f; }},
        {R"("choreography":{"sideSign":-7})", [](const W& w) { return w.choreography.side_sign == -1; }},
        {R"("choreography":{"sideSign":0})", [](const W& w) { return w.choreography.side_sign == 1; }},
        {R"("choreography":{"sideSign":-1.0})", [](const W& w) { return w.choreography.side_sign == 1; }},
        {R"("choreography":{"phaseCount":0})", [](const W& w) { return w.choreography.phase_count == 1; }},
        {R"("choreography":{"phaseCount":40})", [](const W& w) { return w.choreography.phase_count == 32; }},
        {R"("choreography":{"phaseCount":3.0})", [](const W& w) { return w.choreography.phase_count == 3; }},
        {R"("choreography":{"phaseCount":-1})", [](const W& w) { return w.choreography.phase_count == 3; }},
        {R"("choreography":{"durationSec":0})", [](const W& w) { return w.choreography.duration_sec == 0.1f; }},
        {R"("choreography":{"durationSec":100})", [](const W& w) { return w.choreography.duration_sec == 60.0f; }},
        {R"("crowdTifo":{"bannerCode":"abcdefgh"})", [](const W& w) { return w.crowd_tifo.banner_code == "ABCDEF"; }},
        {R"("crowdTifo":{"bannerCode":"x-y"})", [](const W& w) { return w.crowd_tifo.banner_code == "XY"; }},
        {R"("crowdTifo":{"bannerCode":"ab-12 cd!"})", [](const W& w) { return w.crowd_tifo.banner_code == "AB12CD"; }},
        {R"("crowdTifo":{"bannerCode":"!!!"})", [](const W& w) { return w.crowd_tifo.banner_code == "CAS"; }},
        {R"("crowdTifo":{"density":0.1})", [](const W& w) { return w.crowd_tifo.density == 0.35f; }},
        {R"("crowdTifo":{"density":2})", [](const W& w) { return w.crowd_tifo.density == 1.0f; }},
        {R"("crowdTifo":{"pattern":"center_crest","waveMode":"wave"})",
         [](const W& w) { return w.crowd_tifo.pattern == "center_crest" && w.crowd_tifo.wave_mode == "cheer_random"; }},
        {R"("crowdTifo":{"primaryHex":"#AbCdEf","awayHex":"#12345","accentHex":"123456","secondaryHex":"#12345g"})",
         [](const W& w) {
             // Each colour is judged alone. The first is kept in its mixed case; the others fail
             // for five digits, a missing mark and a letter that is not hexadecimal, and keep
             // their defaults.
             return w.crowd_tifo.primary_hex == "#AbCdEf" && w.crowd_tifo.away_hex == "#dc242e" &&
                    w.crowd_tifo.accent_hex == "#f5cc38" && w.crowd_tifo.secondary_hex == "#1e3a8a";
         }},
        {R"("crowdTifo":"CAS","characterStudio":{"beardStyle":"goatee"})",
         [](const W& w) { return w.crowd_tifo == CrowdTifoSnapshot{} && w.character_studio.beard_style == "goatee"; }},
        {R"("characterStudio":{"shirtNumber":0})", [](const W& w) { return w.character_studio.shirt_number == 1; }},
        {R"("characterStudio":{"shirtNumber":120})", [](const W& w) { return w.character_studio.shirt_number == 99; }},
        {R"("characterStudio":{"shirtNumber":7.0})", [](const W& w) { return w.character_studio.shirt_number == 10; }},
        {R"("characterStudio":{"hairStyle":"horseshoe","heightM":3,"buildWidth":0.5})",
         [](const W& w) {
             // Both numbers lie outside their ranges and stop at the nearer end, 3 at 2.06 and 0.5
             // at 0.85.
             return w.character_studio.hair_style == "horseshoe" && w.character_studio.height_m == 2.06f &&
                    w.character_studio.build_width == 0.85f;
         }},
        {R"("characterStudio":{"hairStyle":"Short","beardStyle":"braid"})",
         [](const W& w) { return w.character_studio.hair_style == "short" && w.character_studio.beard_style == "none"; }},
    };
    for (const Case& c : cases) {
        // A new workspace for each row, since a refused value can only be told by the default
        // still being there.
        W w;
        // The row text goes into the failure message because the predicate by itself reports no
        // more than false. This check ends the test at the first rejected document, while the next
        // one lets later rows run.
        ASSERT_TRUE(w.apply_json(R"({"format":"DUDUDER_IZIVOVEZO_V1",)" + c.member + "}")) << c.member;
        EXPECT_TRUE(c.holds(w)) << c.member;
    }
}

// The fields are set directly here, so the route has to bring them into shape: shirt 0 is written
// as 1, 150 as 99, and the space in the hair style as %20.
TEST(ChoreoCrowdCharacterGroups, RouteAndDefaults) {
    CharacterAppearanceSnapshot c;
    EXPECT_EQ(c.build_character_studio_route(), "character-studio.html?hair=short&beard=none&shirt=10");
    c.shirt_number = 0;
    c.hair_style = "long wave";
    EXPECT_EQ(c.build_character_studio_route(), "character-studio.html?hair=long%20wave&beard=none&shirt=1");
    c.shirt_number = 150;
    EXPECT_EQ(c.build_character_studio_route(), "character-studio.html?hair=long%20wave&beard=none&shirt=99");
    // The default code is a literal elsewhere in these tests, so this catches the squad's short
    // code and the snapshot drifting apart.
    EXPECT_EQ(CrowdTifoSnapshot{}.banner_code, ClubSquad::castelmar_5star().short_code);
    // The sanitizer returns an empty text when nothing usable is left. Keeping the previous code,
    // as the "!!!" row above expects, is up to the reader that calls it.
    EXPECT_EQ(sanitize_banner_code("!!!"), "");
}

}  // namespace
}  // namespace quor::jov
