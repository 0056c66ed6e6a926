// The crowd and character lab tab headless: the seat-lettering preview and its contrast line, the style tables and
// the Randomize generator, and its buttons over the fixture's football stage (crowd, player, studio route, sync with its
// commands and one page script).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/lab_tabs/crowd_char_tab.h"
#include "editor/labs/crowd_char_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/workspace/character_studio_fields.h"
#include "jov/workspace/choreo_crowd_character_snapshots.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;
using testing::RecordedLink;

// The actions take the lab, which refers to the workspace groups, and a separate status to fill
// in. Tests change the groups through tifo() and look(), run an action, then compare the group,
// status_ and the toast.
class CrowdCharTab : public LabPageTest {
public:
    // Made afresh for each action, with a callback that keeps the last toast's text in the
    // fixture. The callback captures this, so the lab must not outlive the test object.
    CrowdCharLab lab() {
        return CrowdCharLab{football_stage(),
                            features->jov_workspace.crowd_tifo,
                            features->jov_workspace.character_studio,
                            nullptr,
                            nullptr,
                            [this](const lab::LabStatus& s) { toast_ = s.text; }};
    }
    jov::CrowdTifoSnapshot& tifo() { return features->jov_workspace.crowd_tifo; }
    jov::CharacterAppearanceSnapshot& look() { return features->jov_workspace.character_studio; }
    const std::string& toast() const { return toast_; }

    // Kept apart from toast_ because an action reports through both, and the tests check that the
    // two texts agree.
    lab::LabStatus status_;
    std::string toast_;
};

// The base colour comes first in the arguments but is stored as the secondary one. Leaving the
// pattern out gives the enumerator with value zero, whose background is the diagonal checked in
// the lettering test.
CrowdTifoSpec spec_of(TifoRgb base, TifoRgb primary, TifoRgb accent, CrowdTifoPattern pattern = {}) {
    CrowdTifoSpec spec;
    spec.secondary_rgb = base;
    spec.primary_rgb = primary;
    spec.accent_rgb = accent;
    spec.pattern = pattern;
    return spec;
}

TEST_F(CrowdCharTab, TheLetterColourFallsBackAndTheContrastLineSaysWhetherItReads) {
    struct Row {
        TifoRgb base, primary, accent;
        TifoRgb letter;
        const char* line;
        bool readable;
    };
    const TifoRgb white{1, 1, 1}, green{0, 0.97f, 0}, black{0, 0, 0}, yellow{1, 0.9f, 0.1f};
    // In the first two rows all three colours are equal, so accent and primary have a contrast of
    // 1:1 with the base and a fallback letter is used: dark on white, near-white on the green. The
    // ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so white on black gives
    // 1.05 / 0.05 = 21.
    const Row rows[] = {
        {white, white, white, {0.09f, 0.125f, 0.114f}, "WCAG 2.1 Contrast Ratio: 16.67:1 (Readable ✓)", true},
        {green, green, green, {0.957f, 0.961f, 0.949f}, "WCAG 2.1 Contrast Ratio: 1.34:1 (Low)", false},
        {black, white, yellow, yellow, nullptr, true},  // the accent first when it reads
        {black, white, black, white, "WCAG 2.1 Contrast Ratio: 21.00:1 (Readable ✓)", true},  // then the primary
    };
    for (const Row& r : rows) {
        const CrowdTifoSpec spec = spec_of(r.base, r.primary, r.accent);
        const TifoRgb letter = tifo_letter_colour(spec);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(letter[i], r.letter[i], 1e-4f) << i;
        const lab::StatusLine line = tifo_contrast_line(spec, Language::English);
        // A null line means that the row checks just the letter colour and the tint.
        if (r.line != nullptr) { EXPECT_EQ(line.text, r.line); }
        EXPECT_EQ(line.colour, r.readable ? (lab::LabColour{0.34f, 0.96f, 0.66f, 1.0f})
                                          : (lab::LabColour{1.0f, 0.68f, 0.28f, 1.0f}));
    }
    // The language changes the words but not the ratio, which is the same 1.34 as in the English
    // row.
    EXPECT_EQ(tifo_contrast_line(spec_of(green, green, green), Language::Turkish).text, "WCAG 2.1 Kontrast Oranı: 1.34:1 (Düşük)");
}

TEST_F(CrowdCharTab, SeatColoursFollowEachPattern) {
    // Three different colours, so a wrong cell shows which colour was taken in place of the right
    // one.
    const TifoRgb base{0, 0, 0}, primary{0, 0, 1}, accent{1, 1, 1};
    struct Cell {
        CrowdTifoPattern pattern;
        int r, k;
        TifoRgb want;
    };
    // Many cells sit on both sides of an edge. Columns 3 and 4 part two stripes four seats wide,
    // and rows 3 and 4 two bands four rows deep. The checker cells fit blocks of two rows by three
    // columns: row 1, column 2 is still in the first block, while row 2 or column 3 starts
    // another. The crest goes from accent to primary to base as the cell moves away from row 5,
    // column 20.
    const Cell cells[] = {
        {CrowdTifoPattern::VerticalStripes, 0, 3, primary},  {CrowdTifoPattern::VerticalStripes, 0, 4, base},
        {CrowdTifoPattern::VerticalStripes, 5, 8, primary},  {CrowdTifoPattern::VerticalStripes, 5, 15, base},
        {CrowdTifoPattern::HorizontalBands, 3, 0, primary},  {CrowdTifoPattern::HorizontalBands, 4, 0, base},
        {CrowdTifoPattern::HorizontalBands, 8, 20, accent},  {CrowdTifoPattern::HorizontalBands, 11, 41, accent},
        {CrowdTifoPattern::CheckerMosaic, 0, 0, primary},    {CrowdTifoPattern::CheckerMosaic, 1, 2, primary},
        {CrowdTifoPattern::CheckerMosaic, 2, 0, base},       {CrowdTifoPattern::CheckerMosaic, 0, 3, base},
        {CrowdTifoPattern::CheckerMosaic, 2, 3, primary},    {CrowdTifoPattern::CenterCrest, 5, 20, accent},
        {CrowdTifoPattern::CenterCrest, 5, 15, primary},     {CrowdTifoPattern::CenterCrest, 5, 10, base},
        {CrowdTifoPattern::CenterCrest, 2, 20, primary},     {CrowdTifoPattern::CenterCrest, 0, 20, base},
        {CrowdTifoPattern::CenterCrest, 3, 20, accent},      {CrowdTifoPattern::CenterCrest, 11, 0, base},
        {CrowdTifoPattern::MexicanWave, 0, 0, accent},       {CrowdTifoPattern::MexicanWave, 0, 1, base},
        {CrowdTifoPattern::MexicanWave, 0, 2, primary},      {CrowdTifoPattern::MexicanWave, 7, 9, accent},
        {static_cast<CrowdTifoPattern>(9), 0, 4, primary},   // past the last pattern: the wave's cells
    };
    for (const Cell& c : cells) {
        const CrowdTifoSpec spec = spec_of(base, primary, accent, c.pattern);
        EXPECT_EQ(tifo_seat_colour(spec, accent, c.r, c.k), c.want)
            << static_cast<int>(c.pattern) << " r" << c.r << " k" << c.k;
    }
}

TEST_F(CrowdCharTab, AThreeLetterCodeIsLetteredInColumns4To37AndRows2To8) {
    const TifoRgb base{0, 0, 0}, primary{0, 0, 1}, accent{1, 1, 1};
    CrowdTifoSpec spec = spec_of(base, primary, accent);
    spec.banner_code = "JOV";
    // The minima start above the highest index of the 12 by 42 grid and the maxima below zero, so
    // the first lettered seat sets all four.
    int min_k = 99, max_k = -1, min_r = 99, max_r = -1, lit = 0;
    for (int r = 0; r < 12; ++r) {
        for (int k = 0; k < 42; ++k) {
            const TifoRgb c = tifo_seat_colour(spec, accent, r, k);
            // The accent is passed as the letter colour and this background does not use it, so an
            // accent seat is a seat of a letter.
            if (c == accent) {
                ++lit;
                min_k = std::min(min_k, k), max_k = std::max(max_k, k);
                min_r = std::min(min_r, r), max_r = std::max(max_r, r);
            } else {
                // Seats outside the letters keep the background: primary where row plus column
                // divides by 7, such as row 0, column 7, and base elsewhere.
                EXPECT_EQ(c, (r + k) % 7 == 0 ? primary : base) << r << "," << k;
            }
        }
    }
    // Checked first because without a lettered seat the bounds below would still hold their
    // starting values.
    EXPECT_GT(lit, 0);
    // Columns 4 to 37 leave four free seats on either side of the 42, so the code is centred.
    EXPECT_EQ(min_k, 4);
    EXPECT_EQ(max_k, 37);
    EXPECT_EQ(min_r, 2);
    EXPECT_EQ(max_r, 8);

    // Drawn: 504 square seats, the front row at the bottom, 0.8-pixel gaps.
    RecordingDrawSink sink;
    // A width of 420 over 42 columns gives 10 pixels a seat. The corners below give a row height
    // of 6, so the 12 rows are 72 high and row 0 starts 66 below the top.
    draw_tifo_seat_preview(sink, Vec2{10, 20}, 420.0f, spec);
    const auto seats = sink.of(DrawOp::RectFilled);
    ASSERT_EQ(seats.size(), 504u);
    // The total equals the number of filled rectangles, so the preview draws nothing else, such as
    // a frame or text.
    EXPECT_EQ(sink.commands().size(), 504u);
    const DrawCommand& front_left = seats[0];  // r 0, k 0
    EXPECT_FLOAT_EQ(front_left.points[0].x, 10.0f);
    EXPECT_FLOAT_EQ(front_left.points[0].y, 20.0f + 66.0f);
    EXPECT_FLOAT_EQ(front_left.points[1].x, 10.0f + 10.0f - 0.8f);
    EXPECT_FLOAT_EQ(front_left.points[1].y, 20.0f + 72.0f - 0.8f);
    EXPECT_EQ(front_left.rounding, 0.0f);
    EXPECT_EQ(front_left.colour, (Rgba8{0, 0, 255, 255}));  // (0 + 0) is a multiple of 7
    // Seats are drawn row by row from the front, so row r, column k is at index r * 42 + k and
    // this is the last one.
    EXPECT_FLOAT_EQ(seats[11 * 42 + 41].points[0].y, 20.0f);  // the back row on top
    EXPECT_FLOAT_EQ(seats[11 * 42 + 41].points[1].x, 430.0f - 0.8f);
    // The preview takes the available width less 8 pixels but at least 1: 500 gives 492, while 4
    // would give -4 and is raised to 1.
    EXPECT_EQ(tifo_preview_width(500.0f), 492.0f);
    EXPECT_EQ(tifo_preview_width(100.0f), 92.0f);
    EXPECT_EQ(tifo_preview_width(4.0f), 1.0f);
}

TEST_F(CrowdCharTab, RandomizeFollowsItsGeneratorAndTouchesOnlyHairBeardAndHeight) {
    // Values set by hand before the copy is taken, so that a press which reset build, hair colour
    // or shirt number to a default would be noticed.
    look().build_width = 1.07f;
    look().hair_hex = "#123456";
    look().shirt_number = 77;
    const jov::CharacterAppearanceSnapshot before = look();
    struct Press {
        const char* hair;
        const char* beard;
        float height;
    };
    const Press presses[] = {{"afro", "heavy", 1.80f}, {"receding", "full", 1.91f}, {"topknot", "full", 1.78f}};
    // A reference to the tab's own generator state, which each press moves on. The expected looks
    // therefore hold just for this seed and in this order.
    std::uint32_t& rng = LabPageTest::lab<labs::CrowdCharModule>().tab.char_rng;
    EXPECT_EQ(rng, 0x00562027u);
    for (const Press& p : presses) {
        randomize_character(look(), rng);
        EXPECT_EQ(look().hair_style, p.hair);
        EXPECT_EQ(look().beard_style, p.beard);
        EXPECT_NEAR(look().height_m, p.height, 1e-5f);
        EXPECT_EQ(look().build_width, before.build_width);
        EXPECT_EQ(look().hair_hex, before.hair_hex);
        EXPECT_EQ(look().skin_hex, before.skin_hex);
        EXPECT_EQ(look().boots_hex, before.boots_hex);
        EXPECT_EQ(look().shirt_number, 77u);
    }
    // Many presses: every style one the workspace takes, heights 1.70..1.97.
    for (int i = 0; i < 500; ++i) {
        // Goes on from the state the three presses left, so the run is the same each time the test
        // is started.
        randomize_character(look(), rng);
        EXPECT_TRUE(jov::CharacterAppearanceSnapshot::is_valid_hair_style(look().hair_style)) << look().hair_style;
        EXPECT_TRUE(jov::CharacterAppearanceSnapshot::is_valid_beard_style(look().beard_style));
        // The small margin allows for float rounding at the ends of the range.
        EXPECT_GE(look().height_m, 1.70f - 1e-5f);
        EXPECT_LE(look().height_m, 1.97f + 1e-5f);
    }
    // The combos offer stored ids only; an id outside them shows as itself.
    EXPECT_EQ(std::size(jov::kCharacterBeardLabels), 6u);
    for (const auto& [held, lang, shown] : {std::tuple{"curtains", Language::Turkish, "Perde (90'lar)"},
                                            std::tuple{"ducktail", Language::English, "ducktail"}}) {
        look().hair_style = held;
        // Set before the page is built, because both the combo's label and the text it shows
        // follow the language.
        language = lang;
        const lab::LabPage built = page<labs::CrowdCharModule>();
        const auto* hair = lab::testing::find_control<lab::PageCombo>(
            built, lang == Language::English ? "Hair Style (21)" : "Saç Stili (21)");
        ASSERT_NE(hair, nullptr);
        // A stored id shows its translated label, while ducktail is not in the list and so appears
        // unchanged instead of as the first item.
        EXPECT_EQ(hair->preview, shown) << held;
    }
}

TEST_F(CrowdCharTab, TheStandTextIsSanitisedAndPullTakesTheClubsButNotTheAccent) {
    struct Typed {
        const char* typed;
        const char* code;
    };
    // Characters other than letters and digits are dropped, the rest is put in capitals and cut to
    // six. The first two inputs leave nothing and fall back to JOV; "a-b c1" loses its dash and
    // space and becomes ABC1.
    for (const Typed& t : {Typed{"", "JOV"}, Typed{"...", "JOV"}, Typed{"gs", "GS"}, Typed{"abcdefg", "ABCDEF"},
                           Typed{"a-b c1", "ABC1"}}) {
        edit_tifo_banner(tifo(), t.typed);
        EXPECT_EQ(tifo().banner_code, t.code) << t.typed;
    }
    jov::ClubSquad home = jov::ClubSquad::castelmar_5star(), away = jov::ClubSquad::lowmere_1star();
    // The home club's code goes through the same clean-up as typed text, so the dash is lost and
    // the letters become capitals.
    home.short_code = "ca-s1";
    // The 0.5 tests the rounding: 0.5 * 255 is 127.5, which must become 128, or 80 in hex. The
    // away kit's 0.2 gives exactly 51, or 33.
    home.kit_color = Vec3{1.0f, 0.0f, 0.5f};
    away.kit_color = Vec3{0.0f, 0.2f, 1.0f};
    // Two colours that neither kit has, so that overwriting either of them would show.
    tifo().accent_hex = "#010203";
    tifo().secondary_hex = "#0a0b0c";
    pull_tifo_club_colours(tifo(), home, away);
    EXPECT_EQ(tifo().banner_code, "CAS1");
    EXPECT_EQ(tifo().primary_hex, "#ff0080");
    EXPECT_EQ(tifo().away_hex, "#0033ff");
    EXPECT_EQ(tifo().accent_hex, "#010203");
    EXPECT_EQ(tifo().secondary_hex, "#0a0b0c");
}

TEST_F(CrowdCharTab, PayloadsCarryTheGroupsAsTheyStand) {
    // Written straight into the group, past the clean-up that editing does, so the lower case must
    // reach the payload.
    tifo().banner_code = "ab";  // sent as it stands
    // Comparing the whole string fixes the key order and number format too. The long decimals are
    // floats widened to double: 0.92f prints as 0.9200000166893005.
    EXPECT_EQ(crowd_tifo_payload(tifo()),
              R"({"accentHex":"#f5cc38","awayHex":"#dc242e","bannerCode":"ab","density":0.9200000166893005,)"
              R"("pattern":"club_lettering","primaryHex":"#f5f5fa","secondaryHex":"#1e3a8a","waveMode":"cheer_random"})");
    EXPECT_EQ(character_payload(look(), true),
              R"({"beardStyle":"none","bootsHex":"#18d4ff","buildWidth":1.0,"hairHex":"#241914","hairStyle":"short",)"
              R"("heightM":1.809999942779541,"openStudio":true,"shirtNumber":10,"skinHex":"#d8a47f"})");
    EXPECT_NE(character_payload(look(), false).find(R"("openStudio":false)"), std::string::npos);
}

// The payloads are the groups as the document writes them, from the same rows: a key, a range or a value form that
// the page typed again beside the rows would part them.
TEST_F(CrowdCharTab, PayloadsAreTheGroupsAsTheDocumentWritesThem) {
    tifo().banner_code = "gs 1905!";
    tifo().density = 0.41f;
    look().height_m = 1.93f;
    look().shirt_number = 7;
    // The second value is not a number. Payload and document must treat it alike, whatever form
    // they give it.
    for (const float density : {0.41f, std::numeric_limits<float>::quiet_NaN()}) {
        tifo().density = density;
        // Both sides are parsed before they are compared, so the indentation of the pretty
        // document does not matter.
        const nlohmann::json doc = nlohmann::json::parse(features->jov_workspace.to_json_pretty());
        EXPECT_EQ(nlohmann::json::parse(crowd_tifo_payload(tifo())), doc["crowdTifo"]) << density;
        nlohmann::json character = nlohmann::json::parse(character_payload(look(), true));
        EXPECT_EQ(character["openStudio"], true);
        // This flag belongs to the command and not to the stored group, so it is checked and then
        // removed before the two are compared.
        character.erase("openStudio");
        EXPECT_EQ(character, doc["characterStudio"]);
    }
}

TEST_F(CrowdCharTab, TheCrowdButtonsRebuildTheStadiumCrowdAndReport) {
    // Starts on another template to show that the button itself brings in the football stadium.
    load_template(ProjectTemplate::FiveVsFiveCage);
    // Left unclean on purpose: the status must show GS1905, with the space and the exclamation
    // mark gone.
    tifo().banner_code = "gs 1905!";
    const std::size_t n = apply_tifo_to_stadium(lab(), status_, Language::English);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_EQ(status_.text, "✓ Updated 3D stadium crowd tifo: " + std::to_string(n) + " GPU instances [GS1905] (09:05:03)");
    EXPECT_TRUE(status_.ok);
    EXPECT_EQ(toast(), status_.text);
    const std::size_t fans = start_tifo_mexican_wave(lab(), status_, Language::Turkish);
    EXPECT_EQ(tifo().wave_mode, "mexican_wave");  // kept: the combo and the next sync show it
    EXPECT_EQ(status_.text, "✓ 360° Meksika Dalgası aktif: " + std::to_string(fans) + " GPU fans (09:05:03)");
    EXPECT_EQ(toast(), status_.text);
}

TEST_F(CrowdCharTab, ThePlayerButtonReportsTheScaleOrTheMissingPlayer) {
    load_template(ProjectTemplate::FootballStadium);
    look().hair_style = "afro";
    look().beard_style = "goatee";
    EXPECT_TRUE(apply_character_to_player(lab(), status_, Language::English));
    EXPECT_EQ(status_.text, "✓ Updated 3D player height/build: afro / goatee (09:05:03)");
    EXPECT_EQ(toast(), status_.text);
    // The scene is emptied and the remembered player entity cleared with it, so neither a search
    // nor the old handle can lead to a player.
    document.scene = Scene{};
    features->appearance_entity.reset();
    EXPECT_FALSE(apply_character_to_player(lab(), status_, Language::Turkish));
    EXPECT_FALSE(status_.ok);
    EXPECT_EQ(status_.text, "✗ Sahnede oyuncu bulunamadı");
    EXPECT_EQ(toast(), status_.text);
}

TEST_F(CrowdCharTab, TheStudioOpensWithEncodedStylesAndTheSyncSendsBothCommandsInOneScript) {
    RecordedLink rec;
    // The space, ampersand and equals sign would break up the query if left raw, so they must come
    // out as %20, %26 and %3D. The shirt number 0 set next is raised to 1 in the route.
    look().hair_style = "a b&c=1";
    look().shirt_number = 0;
    const std::string route = open_character_studio(lab(), rec.link(), status_, Language::English);
    EXPECT_EQ(route, "character-studio.html?hair=a%20b%26c%3D1&beard=none&shirt=1");
    EXPECT_EQ(rec.routes, (std::vector<std::string>{route}));
    // Opening the studio sends its command without saving the workspace.
    EXPECT_EQ(rec.saves, 0);
    ASSERT_EQ(rec.commands.size(), 1u);
    EXPECT_EQ(rec.commands[0].first, "apply_character_appearance");
    // The flag is true here and false in the sync below, which is how the one command serves both
    // actions.
    EXPECT_EQ(rec.commands[0].second, character_payload(look(), true));
    EXPECT_EQ(status_.text, "✓ Opened Character Studio: " + route + " (09:05:03)");
    EXPECT_TRUE(rec.scripts.empty());

    look().hair_style = "bun";
    tifo().banner_code = "O'K";  // a quote the page script must escape
    // Crosses page shown or hidden with save passed or failed. The script must depend on the first
    // alone, and the result and status on the second.
    for (const bool shown : {false, true}) {
        for (const bool save_ok : {true, false}) {
            RecordedLink sync;
            sync.game_shown = shown;
            sync.save_ok = save_ok;
            EXPECT_EQ(sync_crowd_character(lab(), sync.link(), status_, Language::English), save_ok);
            // Both commands are expected even when the save fails, with the tifo first.
            ASSERT_EQ(sync.commands.size(), 2u);
            EXPECT_EQ(sync.commands[0].first, "apply_crowd_tifo");
            EXPECT_EQ(sync.commands[0].second, crowd_tifo_payload(tifo()));
            EXPECT_EQ(sync.commands[1].first, "apply_character_appearance");
            EXPECT_EQ(sync.commands[1].second, character_payload(look(), false));
            EXPECT_EQ(status_.ok, save_ok);
            EXPECT_EQ(status_.text, save_ok ? "✓ Synced Tifo [O'K] & Karakter (bun) eşitlendi (rev " +
                                                  std::to_string(features->workspace_revision) + " · 09:05:03)"
                                            : std::string("✗ Workspace save failed"));
            EXPECT_EQ(toast(), status_.text);
            ASSERT_EQ(sync.scripts.size(), shown ? 1u : 0u);
            if (!shown) continue;
            // The && chain does nothing while the page's control object is absent. The comma joins
            // both calls into one expression, and the outer brackets keep the second call behind
            // the same guard, since a comma binds more loosely than &&.
            EXPECT_EQ(sync.scripts[0],
                      "window.QuorJOV && window.QuorJOV.studioControl && (window.QuorJOV.studioControl.execute("
                      "'apply_crowd_tifo', JSON.parse('" + lab::escape_single_quoted(sync.commands[0].second) +
                          "')),window.QuorJOV.studioControl.execute('apply_character_appearance', JSON.parse('" +
                          lab::escape_single_quoted(sync.commands[1].second) + "')))");
            // Inside the single-quoted script text a bare apostrophe would end the string early.
            // The script engine removes these backslashes, so JSON.parse receives plain quotes and
            // O'K.
            EXPECT_NE(sync.scripts[0].find(R"(\"bannerCode\":\"O\'K\")"), std::string::npos);
        }
    }
    lab::LabStatus tr;
    RecordedLink ok;
    sync_crowd_character(lab(), ok.link(), tr, Language::Turkish);
    // The comparison stops before the revision number, so it does not depend on how many syncs ran
    // earlier.
    EXPECT_EQ(tr.text.rfind("✓ Tifo [O'K] & Karakter (bun) eşitlendi (rev ", 0), 0u);
}

}  // namespace
}  // namespace quor::editor
