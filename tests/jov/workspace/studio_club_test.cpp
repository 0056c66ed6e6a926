/*
 * Feeds small JSON documents to a workspace and checks what its studio bridge, club override and
 * animation bank groups hold afterwards. Each table row pairs one JSON member with a predicate,
 * and the loop reads it into a new workspace, so a refused value shows up as the default. The
 * colour test calls the two static converters directly and pins their fallback, rounding and
 * clamping. The last test ties the default club override to the sample squad, so a change to the
 * name or short code of one must be made in the other too.
 */
#include <array>
#include <limits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "jov/lab/lab_squads.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;

TEST(StudioClubGroups, FieldsAcceptedByJsonKind) {
    struct Case {
        // Pasted into the document as raw JSON text, so it brings its own quotes and braces and
        // must not end in a comma.
        std::string member;
        std::function<bool(const W&)> holds;
    };
    // Must outlive the table below, because one predicate captures it by reference; its 40 bytes
    // exceed the field's 32-byte cut.
    const std::string forty(40, 'c');
    // Short codes lose characters such as "-", spaces and non-ASCII letters, turn to upper case
    // and stop at four: "fc-b 9x" becomes FCB9 and "Şxç9" becomes X9. With fewer than two
    // characters left, JOV is used. Club names are cut at 48 bytes without splitting a character,
    // so 47 letters followed by a two-byte one end at 47. Colours need "#" and exactly six hex
    // digits, and keep their letter case.
    const Case cases[] = {
        {R"("studioBridge":{"gameSpeedGear":0})", [](const W& w) { return w.studio_bridge.game_speed_gear == 1; }},
        {R"("studioBridge":{"gameSpeedGear":9})", [](const W& w) { return w.studio_bridge.game_speed_gear == 4; }},
        {R"("studioBridge":{"gameSpeedGear":2.7})", [](const W& w) { return w.studio_bridge.game_speed_gear == 2; }},
        {R"("studioBridge":{"gameSpeedGear":"3"})", [](const W& w) { return w.studio_bridge.game_speed_gear == 2; }},
        {R"("studioBridge":{"watchMode":1})", [](const W& w) { return !w.studio_bridge.watch_mode; }},
        {R"("studioBridge":{"watchMode":"true"})", [](const W& w) { return !w.studio_bridge.watch_mode; }},
        {R"("studioBridge":{"watchMode":true,"skipCeremony":true})",
         [](const W& w) { return w.studio_bridge.watch_mode && w.studio_bridge.skip_ceremony; }},
        {R"("studioBridge":{"activeZavoniCategory":""})",
         [](const W& w) { return w.studio_bridge.active_zavoni_category.empty(); }},
        {R"("studioBridge":{"activeZavoniCategory":")" + forty + "\"}",
         [&](const W& w) { return w.studio_bridge.active_zavoni_category == forty.substr(0, 32); }},
        {R"("clubOverride":{"clubName":""})", [](const W& w) { return w.club_override.club_name == "Castelmar"; }},
        {R"("clubOverride":{"clubName":")" + std::string(60, 'x') + "\"}",
         [](const W& w) { return w.club_override.club_name == std::string(48, 'x'); }},
        {R"("clubOverride":{"clubName":")" + std::string(47, 'x') + "\xC5\x9F" + std::string(11, 'x') + "\"}",
         [](const W& w) { return w.club_override.club_name == std::string(47, 'x'); }},
        {R"("clubOverride":{"shortCode":"fc-b 9x"})", [](const W& w) { return w.club_override.short_code == "FCB9"; }},
        {R"("clubOverride":{"shortCode":"ab"})", [](const W& w) { return w.club_override.short_code == "AB"; }},
        {R"("clubOverride":{"shortCode":"a"})", [](const W& w) { return w.club_override.short_code == "JOV"; }},
        {R"("clubOverride":{"shortCode":"--"})", [](const W& w) { return w.club_override.short_code == "JOV"; }},
        {R"("clubOverride":{"shortCode":""})", [](const W& w) { return w.club_override.short_code == "JOV"; }},
        {R"("clubOverride":{"shortCode":"Şxç9"})", [](const W& w) { return w.club_override.short_code == "X9"; }},
        {R"("clubOverride":{"primaryHex":"#ABCDEF"})",
         [](const W& w) { return w.club_override.primary_hex == "#ABCDEF"; }},
        {R"("clubOverride":{"primaryHex":"#abc"})", [](const W& w) { return w.club_override.primary_hex == "#f5f5fa"; }},
        {R"("clubOverride":{"primaryHex":"ABCDEF1"})", [](const W& w) { return w.club_override.primary_hex == "#f5f5fa"; }},
        {R"("clubOverride":{"primaryHex":"#GG0000"})", [](const W& w) { return w.club_override.primary_hex == "#f5f5fa"; }},
        {R"("clubOverride":{"primaryHex":"#12345678"})",
         [](const W& w) { return w.club_override.primary_hex == "#f5f5fa"; }},
        {R"("clubOverride":{"secondaryHex":"#00ff00","accentHex":"#0000FF"})",
         [](const W& w) { return w.club_override.secondary_hex == "#00ff00" && w.club_override.accent_hex == "#0000FF"; }},
        {R"("animationBank":{"totalClips":250000})", [](const W& w) { return w.animation_bank.total_clips == 100000; }},
        {R"("animationBank":{"familiesCount":25000})",
         [](const W& w) { return w.animation_bank.families_count == 10000; }},
        {R"("animationBank":{"totalClips":-1})", [](const W& w) { return w.animation_bank.total_clips == 0; }},
        {R"("animationBank":{"totalClips":12.0})", [](const W& w) { return w.animation_bank.total_clips == 0; }},
        {R"("animationBank":{"totalClips":4294967296})", [](const W& w) { return w.animation_bank.total_clips == 0; }},
        {R"("animationBank":{"locomotionClips":77})",
         [](const W& w) { return w.animation_bank.locomotion_clips == 77; }},
    };
    for (const Case& c : cases) {
        W w;
        // True is expected even for rows whose value is refused: a bad field does not fail the
        // whole document.
        ASSERT_TRUE(w.apply_json(R"({"format":"DUDUDER_IZIVOVEZO_V1",)" + c.member + "}")) << c.member;
        EXPECT_TRUE(c.holds(w)) << c.member;
    }
}

TEST(StudioClubGroups, ColourConversions) {
    using C = ClubOverrideSnapshot;
    // 0x80 is 128, so the middle channel is 128/255 and not 0.5.
    EXPECT_EQ(C::hex_to_rgb01("#ff8000"), (std::array<float, 3>{1.0f, 128.0f / 255.0f, 0.0f}));
    EXPECT_EQ(C::hex_to_rgb01("#FF8000"), C::hex_to_rgb01("#ff8000"));
    EXPECT_EQ(C::hex_to_rgb01("red"), (std::array<float, 3>{0.96f, 0.96f, 0.98f}));
    // The fallback gives 0.96 * 255 = 244.8 and 0.98 * 255 = 249.9; rounding to nearest makes them
    // 245 and 250, hence f5 and fa, where cutting would give f4 and f9.
    EXPECT_EQ(C::rgb01_to_hex(C::hex_to_rgb01("red")), "#f5f5fa");
    // 1.2 is held to ff and -1.0 to 00, while 0.5 scales to 127.5 and rounds up to 128, which is
    // 80 in hex.
    EXPECT_EQ(C::rgb01_to_hex({1.2f, 0.5f, -1.0f}), "#ff8000");
    EXPECT_EQ(C::rgb01_to_hex({0.0f, 0.0f, 1.0f}), "#0000ff");
    // Comparisons with NaN are false, so a clamp has to treat it deliberately; the channel is
    // expected to become 00.
    EXPECT_EQ(C::rgb01_to_hex({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f}), "#000000");
    EXPECT_EQ(C::rgb01_to_hex(C::hex_to_rgb01("#1e3a8a")), "#1e3a8a");
}

TEST(StudioClubGroups, DefaultClubIsTheFirstSampleClub) {
    const ClubSquad squad = ClubSquad::castelmar_5star();
    EXPECT_EQ(ClubOverrideSnapshot{}.club_name, squad.name);
    EXPECT_EQ(ClubOverrideSnapshot{}.short_code, squad.short_code);
}

}  // namespace
}  // namespace quor::jov
