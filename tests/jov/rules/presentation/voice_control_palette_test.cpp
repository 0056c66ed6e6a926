/*
 * Pins three independent rule sets through hand-written inputs and expected values. Voice tests
 * turn a free-text gender word into a canonical one and use it to pick a speech voice for a
 * language. Control tests feed two sides, a human count and a list of connected pads into the
 * planner and read back bindings, side reversal and completeness. Palette tests check the built-in
 * table field by field and as one hash, then hex parsing, which decides the ink of derived
 * palettes, and finally lookup by id. The tests share no mutable state, so they can run in any
 * order.
 */
#include "jov/rules/presentation/broadcast_palette.h"

#include "jov/rules/common/fnv1a.h"
#include "jov/rules/presentation/competition_control_plan.h"
#include "jov/rules/presentation/player_voice.h"

#include <gtest/gtest.h>

namespace quor::jov {
namespace {

// Lowering touches ASCII letters and leaves other bytes alone, so "KADIN" becomes "kadin" while
// the spelling with the two-byte dotless i has to match as a word of its own. One extra non-ASCII
// letter at either end makes the word unknown, and unknown or empty text gives "neutral".
TEST(PlayerVoice, GenderWordsAreTrimmedAndAsciiLowered) {
    struct Row {
        const char* text;
        const char* gender;
    } rows[] = {
        {"  Kad\xc4\xb1n ", "female"}, {"KADIN", "female"}, {"WOMAN", "female"}, {"f", "female"}, {"girl", "female"},
        {"\tMale\r\n", "male"},        {"Erkek", "male"},   {"M", "male"},       {"boy", "male"},
        {"", "neutral"},               {"KADIN\xc4\xb1", "neutral"}, {"\xc4\xb0kadin", "neutral"}, {"robot", "neutral"},
    };
    for (const auto& r : rows) EXPECT_EQ(normalize_player_voice_gender(r.text), r.gender) << r.text;
    // Vertical tab and form feed count as whitespace too. The bytes c3 9c stay as they are; a
    // Unicode-aware lowering would turn them into c3 bc.
    EXPECT_EQ(ascii_lower_trim("\v\f AbC\xc3\x9c \n"), "abc\xc3\x9c");
}

TEST(PlayerVoice, ChainIsTheFixedRecord) {
    const auto& chain = canonical_player_voice_environment();
    EXPECT_EQ(chain.high_pass_hz, 115.0);
    EXPECT_EQ(chain.dry_gain, 0.92);
    EXPECT_EQ(chain.compressor_ratio, 2.4);
    EXPECT_EQ(chain.early_reflection_1_pan, -0.22);
    EXPECT_EQ(chain.finish_tail_ms, 113);
    // Equal addresses show that each call returns a reference to the same record, not a fresh
    // copy.
    EXPECT_EQ(&chain, &canonical_player_voice_environment());
}

// Voices are picked by looking for these fragments in their names. If one list's fragment
// contained one from the other list, a single name could count for both genders, so containment is
// checked in both directions for each pair.
TEST(PlayerVoice, FragmentListsNeverMatchTheOtherGender) {
    for (auto f : female_voice_name_fragments())
        for (auto m : male_voice_name_fragments()) {
            EXPECT_EQ(std::string(f).find(m), std::string::npos) << f << " " << m;
            EXPECT_EQ(std::string(m).find(f), std::string::npos) << f << " " << m;
        }
    EXPECT_EQ(female_voice_name_fragments().size(), 10u);
    EXPECT_EQ(male_voice_name_fragments().size(), 10u);
}

TEST(PlayerVoice, ChoosesByLanguageThenGenderFragment) {
    // Bora comes before Defne and Harriet before Oliver, so a result that is not the first of its
    // language proves that the fragment match decided. " TR-tr " needs trimming and case folding
    // before it counts as Turkish, and the language "e" is too short to count as English.
    const std::vector<SpeechVoiceCandidate> voices = {
        {"Bora Neural", " TR-tr "}, {"Defne Neural", "tr-TR"}, {"Harriet", "en-GB"}, {"Oliver", "en-US"}, {"X", "e"}};
    EXPECT_EQ(select_speech_voice_candidate(voices, "tr-browser", "female")->name, "Defne Neural");
    EXPECT_EQ(select_speech_voice_candidate(voices, "tr", "male")->name, "Bora Neural");
    // neutral takes the first voice of the language even though a later one matches a fragment
    EXPECT_EQ(select_speech_voice_candidate(voices, "tr", "neutral")->name, "Bora Neural");
    // "TR" and "de" are English modes
    EXPECT_EQ(select_speech_voice_candidate(voices, "TR", "male")->name, "Oliver");
    // The gender argument is normalised as well: "kadin" is accepted in place of "female".
    EXPECT_EQ(select_speech_voice_candidate(voices, "de", "kadin")->name, "Harriet");
    // no match: the first voice of the language
    EXPECT_EQ(select_speech_voice_candidate({{"Zed", "es-MX"}, {"Ana", "es-ES"}}, "es", "female")->name, "Zed");
    const std::vector<SpeechVoiceCandidate> english = {{"Harriet", "en-GB"}};
    // With no voice in the wanted language the result is empty; a voice of another language is not
    // substituted. Callers have to test the optional before reading it.
    EXPECT_FALSE(select_speech_voice_candidate(english, "tr-browser", "female").has_value());
    EXPECT_FALSE(select_speech_voice_candidate({{"Tiny", "e"}}, "en", "male").has_value());
}

// Fixes the gamepad order to 0, 1, 2, 3, so pad slot n looks up gamepad n and a test needs to vary
// just the sides, the human count and the connected list.
CompetitionControlPlan plan(bool home_human, std::int32_t home_slot, bool away_human, std::int32_t away_slot,
                            std::int32_t humans, std::vector<bool> connected) {
    return plan_competition_match_controls({home_human, home_slot}, {away_human, away_slot}, humans, connected,
                                           {0, 1, 2, 3});
}

// Side 0 is home. The lone human arrives on the away side, so the planner reverses the sides and
// binds side 0. No pad is connected, hence gamepad -1 with the keyboard flag set, and that still
// counts as a complete plan.
TEST(CompetitionControl, SingleAwayHumanIsSeatedAtHomeWithTheKeyboard) {
    const auto p = plan(false, 0, true, 0, 1, {false, false, false, false});
    EXPECT_TRUE(p.reverse_sides);
    EXPECT_TRUE(p.home.human);
    EXPECT_FALSE(p.away.human);
    ASSERT_EQ(p.bindings.size(), 1u);
    EXPECT_EQ(p.bindings[0].side, 0);
    EXPECT_EQ(p.bindings[0].pad_slot, 0);
    EXPECT_EQ(p.bindings[0].gamepad, -1);
    EXPECT_TRUE(p.bindings[0].keyboard);
    EXPECT_TRUE(p.complete);
    EXPECT_EQ(p.connected_gamepads, 0);
}

TEST(CompetitionControl, OnlySlotZeroFallsBackToTheKeyboard) {
    // Slot 0 finds gamepad 0. Slot 1 finds gamepad 1 disconnected and gets no binding at all, so
    // one binding stands against two humans and the plan is incomplete.
    const auto p = plan(true, 0, true, 1, 2, {true, false});
    ASSERT_EQ(p.bindings.size(), 1u);
    EXPECT_EQ(p.bindings[0].gamepad, 0);
    EXPECT_FALSE(p.bindings[0].keyboard);
    EXPECT_FALSE(p.complete);
    EXPECT_EQ(p.connected_gamepads, 1);
}

TEST(CompetitionControl, SlotsAreHeldForTheGamepadButRecordedAsGiven) {
    // For the lookup the slot is held to 0..3: 7 reads entry 3 and -4 reads entry 0, both
    // connected here. The binding still reports 7 and -4.
    const auto p = plan(true, 7, true, -4, 2, {true, false, false, true});
    ASSERT_EQ(p.bindings.size(), 2u);
    EXPECT_EQ(p.bindings[0].pad_slot, 7);
    EXPECT_EQ(p.bindings[0].gamepad, 3);
    EXPECT_EQ(p.bindings[1].pad_slot, -4);
    EXPECT_EQ(p.bindings[1].gamepad, 0);
    EXPECT_TRUE(p.complete);
}

TEST(CompetitionControl, NoHumansIsCompleteAndTwoHumansNeverSwap) {
    const auto none = plan(false, 0, false, 1, 0, {});
    EXPECT_TRUE(none.bindings.empty());
    EXPECT_TRUE(none.complete);
    // The human count blocks the reversal: away is the one human side, as in the single-player
    // case, but the count is 2. One binding against a count of 2 also leaves the plan incomplete.
    const auto two = plan(false, 0, true, 1, 2, {true, true});
    EXPECT_FALSE(two.reverse_sides);
    ASSERT_EQ(two.bindings.size(), 1u);
    EXPECT_EQ(two.bindings[0].side, 1);
    EXPECT_FALSE(two.complete);
    // gamepad index beyond the connected list is not connected
    const auto short_list = plan_competition_match_controls({true, 1}, {false, 0}, 1, {true}, {0, 5, 2, 3});
    EXPECT_TRUE(short_list.bindings.empty());
}

TEST(BroadcastPalette, NineBuiltInsWithRawUtf8Names) {
    const auto& all = all_broadcast_color_palettes();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[0].id, "emerald");
    // A hex escape in a C++ literal takes in every hex digit that follows it. These names work
    // unsplit because the letter after each escape is not one of a to f.
    EXPECT_EQ(all[0].name, "Z\xc3\xbcmr\xc3\xbct Ye\xc5\x9fili");
    EXPECT_EQ(all[0].kit.gk_trim, "#006064");
    EXPECT_EQ(all[8].id, "modern_emerald");
    EXPECT_EQ(all[8].kit.away_socks, "#059669");
    EXPECT_EQ(all[4].name, "Alt\xc4\xb1n Kehribar");
}

// Every field of every palette, "|"-joined per palette and line-joined, against the reference figures.
TEST(BroadcastPalette, TableMatchesTheReferenceTableByteForByte) {
    // Each palette gives 17 fields and 16 bars, and nine palettes need 8 line breaks, so 152 of
    // the 1292 bytes are separators. The order of the pointer list is part of the hash.
    std::string all;
    for (const auto& p : all_broadcast_color_palettes()) {
        if (!all.empty()) all += '\n';
        const auto& k = p.kit;
        for (const std::string* f : {&p.id, &p.name, &p.accent, &p.accent_light, &p.accent_ink, &p.bg, &p.bg_deep,
                                     &k.home_shirt, &k.home_trim, &k.home_shorts, &k.home_socks, &k.away_shirt,
                                     &k.away_trim, &k.away_shorts, &k.away_socks, &k.gk_shirt, &k.gk_trim}) {
            // Compares addresses, not text, so the bar is left out before the id field alone, even
            // if another field held the same string.
            if (f != &p.id) all += '|';
            all += *f;
        }
    }
    EXPECT_EQ(all.size(), 1292u);
    EXPECT_EQ(fnv1a_u32(all), 0x6bc8ef1cu);
}

// Characters that are not hex digits are dropped before counting: "1D-4E-D8" leaves six digits.
// Three digits are doubled, so a1b reads as aa, 11, bb, or 170, 17, 187. The other counts tried
// here (0, 5 and 7) give 16, 185, 129, which is #10b981.
TEST(BroadcastPalette, HexParsingKeepsDigitsOnly) {
    struct Row {
        const char* text;
        Rgb8 rgb;
    } rows[] = {
        {"#1d4ed8", {29, 78, 216}}, {"1D-4E-D8", {29, 78, 216}}, {"FFF", {255, 255, 255}}, {"#a1b", {170, 17, 187}},
        {"#12345", {16, 185, 129}}, {"#1234567", {16, 185, 129}}, {"zzz", {16, 185, 129}}, {"", {16, 185, 129}},
    };
    for (const auto& r : rows) EXPECT_EQ(parse_hex_rgb(r.text), r.rgb) << r.text;
}

TEST(BroadcastPalette, CustomPaletteInkFollowsTheAccentLuminance) {
    EXPECT_EQ(derive_custom_color_palette("#fbbf24", "#000000", "#111111").accent_ink, "#050a08");
    EXPECT_EQ(derive_custom_color_palette("#10b981", "", "").accent_ink, "#ffffff");
    EXPECT_EQ(derive_custom_color_palette("FFF", "", "").accent_ink, "#050a08");
    // The accent text is kept as given, since just an empty string is replaced by a default. The
    // ink comes from the parsed colour, and "zzz" parses to the fallback green, which takes white
    // ink.
    const auto junk = derive_custom_color_palette("zzz", "", "");
    EXPECT_EQ(junk.accent, "zzz");
    EXPECT_EQ(junk.accent_ink, "#ffffff");
    const auto d = derive_custom_color_palette("", "", "");
    EXPECT_EQ(d.id, "custom");
    EXPECT_EQ(d.name, "\xc3\x96zel Palet");
    EXPECT_EQ(d.accent, "#10b981");
    EXPECT_EQ(d.bg, "#05120e");
    EXPECT_EQ(d.bg_deep, "#05120e");
    EXPECT_EQ(d.accent_light, "#34d399");
    EXPECT_EQ(d.kit.home_shirt, "#10b981");
    EXPECT_EQ(d.kit.home_socks, "#34d399");
    EXPECT_EQ(d.kit.away_trim, "#05120e");
    EXPECT_EQ(d.kit.away_socks, "#10b981");
    EXPECT_EQ(d.kit.gk_shirt, "#34d399");
    EXPECT_EQ(d.kit.gk_trim, "#05120e");
}

TEST(BroadcastPalette, ResolutionIsExactAndFallsBackToEmerald) {
    EXPECT_EQ(resolve_color_palette_by_id("Emerald", "", "", "").id, "emerald");
    EXPECT_EQ(resolve_color_palette_by_id("", "", "", "").id, "emerald");
    // A built-in id ignores the custom colours: ruby keeps its own accent although "#fff" is
    // passed.
    EXPECT_EQ(resolve_color_palette_by_id("ruby", "#fff", "", "").accent, "#f43f5e");
    // The arguments after the id are accent, background and light accent; the goalkeeper shirt
    // takes the light accent.
    EXPECT_EQ(resolve_color_palette_by_id("custom", "#22d3ee", "#03101a", "#f43f5e").kit.gk_shirt, "#f43f5e");
}

}  // namespace
}  // namespace quor::jov
