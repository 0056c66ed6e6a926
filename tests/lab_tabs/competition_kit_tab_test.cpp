// The tournaments and kits tab headless: the kit forge's clash line, automatic kits, presets and colour texts,
// the drawn kit card, the 3D dressing and the kit push; the competition engine's format and count buttons, seed,
// draws, simulations and their messages, the hub, the next fixture, the progress line and the bracket lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/features/football_operations.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/competition_kit_tab.h"
#include "editor/labs/competition_kit_lab.h"
#include "editor/services/renderer_link.h"
#include "engine/world/scene_templates.h"
#include "engine/world/team_kit.h"
#include "jov/rules/career/competition.h"
#include "tests/editor/upload_recorder.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;
using testing::RecordedLink;

// Exercises the kit and competition actions without a window or a graphics device. Kit actions
// edit the colour texts in the workspace group, and the payload, the card and the 3D dressing are
// then read from them. Competition actions edit the format, team count and seed in the same group,
// and a rebuild turns these into the director's teams and fixtures. That order matters: after an
// edit the director keeps its old competition until something rebuilds it, so many tests call the
// rebuild themselves before they simulate or read fixtures.
class CompetitionKitTab : public LabPageTest {
public:
    // Starts with no clubs in the catalogue, so the team counts expected below must hold without
    // any club loaded.
    CompetitionKitTab() { features->jov_club_catalog.clubs.clear(); }
    jov::CompetitionKitWorkspaceSnapshot& group() { return features->jov_workspace.competition_kit; }
    jov::CompetitionDirector& director() { return features->shared->competition_director; }
    CompetitionKitTabState& tab() { return LabPageTest::lab<labs::CompetitionKitModule>().tab; }
    // A lab with no renderer and no stage target of its own, which is all the sync test needs; the
    // dressing test builds its lab with both.
    CompetitionKitLab kits() { return CompetitionKitLab{football_stage(), nullptr}; }

    // Shared by the actions of one test. Where ok matters, the test first sets it to false, so a
    // true value must come from the action.
    lab::LabStatus status_;
};

// The document stores its template as a byte, so the enum is converted before the two are
// compared.
constexpr std::uint8_t kit_tpl(ProjectTemplate t) { return static_cast<std::uint8_t>(t); }

TEST_F(CompetitionKitTab, PayloadsListTheirKeysInByteOrder) {
    group().away_pattern = 40;  // sent as stored, never clamped
    // Not a valid colour, yet it must reach the payload unchanged: the payload sends the stored
    // text and does not pass it through a parser.
    group().home_shirt_hex = "#ZZZ";
    // In byte order a name comes before a longer name that starts with it, so awayPattern precedes
    // awayPatternHex. At the first difference the lower letter wins, which puts awayShirtHex
    // before awayShortsHex.
    EXPECT_EQ(kit_design_payload(group()),
              "{\"autoResolveClash\":true,\"awayPattern\":40,\"awayPatternHex\":\"#38bdf8\",\"awayShirtHex\":\"#0f172a\","
              "\"awayShortsHex\":\"#1e293b\",\"awaySocksHex\":\"#0f172a\",\"homePattern\":5,\"homePatternHex\":"
              "\"#fdb912\",\"homeShirtHex\":\"#ZZZ\",\"homeShortsHex\":\"#ffffff\",\"homeSocksHex\":\"#a90432\"}");
    group().format = "knockout";
    group().team_count = 12;
    // The competition payload carries just the format and the count; the seed and the label stay
    // in the workspace.
    EXPECT_EQ(competition_mode_payload(group()), "{\"format\":\"knockout\",\"teamCount\":12}");
}

TEST_F(CompetitionKitTab, TheClashLineReadsTheSameVerdictInBothLanguages) {
    struct Row {
        std::uint32_t home, away;
        bool turkish;
        const char* text;
        bool clash;
    };
    // Equal colours have a contrast of 0, below the limit of 320, and clash. White against black
    // gives 824 and passes. The verdict words stay Turkish in both languages, and only the
    // contrast label is translated.
    const Row rows[] = {
        {0xA90432, 0xA90432, false, "⚠ FORMA ÇAKIŞMASI! Contrast: 0 / 320", true},
        {0xA90432, 0xA90432, true, "⚠ FORMA ÇAKIŞMASI! Kontrast: 0 / 320", true},
        {0xFFFFFF, 0x000000, false, "✓ Çakışma Yok Contrast: 824 / 320", false},
        {0xFFFFFF, 0x000000, true, "✓ Çakışma Yok Kontrast: 824 / 320", false},
    };
    for (const Row& row : rows) {
        const lab::StatusLine line = kit_contrast_line(row.home, row.away, language_of(row.turkish));
        EXPECT_EQ(line.text, row.text);
        EXPECT_EQ(line.colour, row.clash ? (lab::LabColour{1.0f, 0.36f, 0.36f, 1.0f})
                                         : (lab::LabColour{0.34f, 0.96f, 0.66f, 1.0f}));
    }
}

TEST_F(CompetitionKitTab, AutoAwayKeepsThePatternWhileTheThirdKitResetsIt) {
    struct Row {
        bool third;
        bool turkish;
        const char* message;
        std::int32_t pattern_after;
    };
    const Row rows[] = {
        {false, false, "✓ Generated high-contrast away kit (09:05:03)", 7},
        {false, true, "✓ Yüksek kontrastlı deplasman forması üretildi (09:05:03)", 7},
        {true, false, "✓ Generated alternate 3rd kit (09:05:03)", 0},
        {true, true, "✓ 3. alternatif forma üretildi (09:05:03)", 0},
    };
    for (const Row& row : rows) {
        group() = jov::CompetitionKitWorkspaceSnapshot{};
        // A pattern other than 0 tells the two actions apart: the automatic away kit keeps 7, the
        // third kit ends at 0.
        group().away_pattern = 7;
        group().home_shirt_hex = "#ffffff";
        group().home_shorts_hex = "#ffffff";
        group().away_shirt_hex = "#fefefe";  // a clash
        // Worked out before the action runs, from the same colours the group holds. The third kit
        // starts from both shirts, the away kit from the home shirt, the home shorts and the
        // pattern to keep.
        const TeamKitDesign expected = row.third ? compute_auto_third_kit(0xFFFFFF, 0xFEFEFE, {})
                                                 : compute_auto_away_kit(0xFFFFFF, 0xFFFFFF, 7);
        status_ = lab::LabStatus{false, ""};
        if (row.third)
            generate_third_kit(group(), status_, language_of(row.turkish));
        else
            auto_fix_away_kit(group(), status_, language_of(row.turkish));
        EXPECT_EQ(status_.text, row.message);
        EXPECT_TRUE(status_.ok);
        EXPECT_EQ(group().away_pattern, row.pattern_after);
        EXPECT_EQ(group().away_shirt_hex, format_kit_hex(expected.shirt_hex));
        EXPECT_EQ(group().away_shorts_hex, format_kit_hex(expected.shorts_hex));
        EXPECT_EQ(group().away_socks_hex, format_kit_hex(expected.socks_hex));
        EXPECT_EQ(group().away_pattern_hex, format_kit_hex(expected.pattern_hex));
        // The home shirt is the input of both actions and must come out as it was.
        EXPECT_EQ(group().home_shirt_hex, "#ffffff");
    }
}

// A preset's accent is its fourth colour: it becomes the pattern colour of the edited side, which the kit push,
// the kit card and the 3D kit textures all read.
TEST_F(CompetitionKitTab, APresetsAccentIsItsFourthColour) {
    struct Row {
        const char* preset;
        bool away;
        const char* pattern;
    };
    // The accent is either near-black or white here. Black and red shirts get white; yellow,
    // white, lilac and sky blue get the dark one. The sides are mixed so that both are covered.
    const Row rows[] = {
        {"Canary Yellow", false, "#111827"}, {"Obsidian Black", true, "#ffffff"}, {"Pure White", false, "#111827"},
        {"Crimson Red", true, "#ffffff"},    {"Soft Lilac", false, "#111827"},    {"Sky Blue", true, "#111827"},
    };
    const auto& presets = all_jov_kit_presets();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.preset);
        // Finds the row by its English label, so reordering the preset list does not break the
        // test; the distance from the start is the index the action needs.
        const auto it = std::find_if(presets.begin(), presets.end(),
                                     [&](const JovKitPreset& p) { return p.label_en == row.preset; });
        ASSERT_NE(it, presets.end());
        group() = jov::CompetitionKitWorkspaceSnapshot{};
        apply_kit_colour_preset(group(), row.away, static_cast<std::size_t>(it - presets.begin()));
        EXPECT_EQ(*kit_colour_texts(group(), row.away).pattern, row.pattern);
        // The same accent is followed through the stored text, the design used for drawing and the
        // payload key of the edited side.
        EXPECT_EQ(studio_kit_design(group(), row.away).pattern_hex, parse_kit_hex(row.pattern, 0));
        const std::string key = row.away ? "\"awayPatternHex\":\"" : "\"homePatternHex\":\"";
        EXPECT_NE(kit_design_payload(group()).find(key + row.pattern + "\""), std::string::npos);
    }
}

TEST_F(CompetitionKitTab, PresetsAndColourEditorsWriteTheEditedSideOnly) {
    const auto& presets = all_jov_kit_presets();
    for (const bool away : {false, true}) {
        group() = jov::CompetitionKitWorkspaceSnapshot{};
        // A copy of the untouched group, from which the expected result is built further down.
        const jov::CompetitionKitWorkspaceSnapshot before = group();
        apply_kit_colour_preset(group(), away, 3);
        // Holds pointers to the four texts of one side, so reading through them gives what the
        // group contains now.
        const KitColourTexts edited = kit_colour_texts(group(), away);
        EXPECT_EQ(*edited.shirt, format_kit_hex(presets[3].shirt_hex));
        EXPECT_EQ(*edited.shorts, format_kit_hex(presets[3].shorts_hex));
        EXPECT_EQ(*edited.socks, format_kit_hex(presets[3].socks_hex));
        // The preset's pattern colour is not stored directly. It first goes through the contrast
        // rule against the shirt, which may replace it, so the expectation has to do the same.
        EXPECT_EQ(*edited.pattern, format_kit_hex(resolve_contrast_pattern_hex(presets[3].shirt_hex, presets[3].pattern_hex)));
        // The other side and both pattern indexes stay.
        jov::CompetitionKitWorkspaceSnapshot other = before;
        *kit_colour_texts(other, away).shirt = *edited.shirt;
        *kit_colour_texts(other, away).shorts = *edited.shorts;
        *kit_colour_texts(other, away).socks = *edited.socks;
        *kit_colour_texts(other, away).pattern = *edited.pattern;
        // The expected group is the old one with four texts replaced. Comparing everything catches
        // a write to the other side or to a pattern index.
        EXPECT_EQ(group(), other);
    }
    // A row past the 22 presets changes nothing.
    const jov::CompetitionKitWorkspaceSnapshot before = group();
    apply_kit_colour_preset(group(), true, 22);
    EXPECT_EQ(group(), before);

    // The old text is replaced without being read, so an invalid colour can be overwritten.
    std::string text = "garbage";
    store_kit_colour(text, {1.0f, 0.0f, 0.5f});
    // 0.5 x 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(text, "#ff0080");
    store_kit_colour(text, {2.0f, -1.0f, 0.0f});
    // Channels outside 0 to 1 are limited first: 2.0 becomes ff and -1.0 becomes 00.
    EXPECT_EQ(text, "#ff0000");
    // Compares addresses, not values: the caller must get the group's own field, because a change
    // made to a copy would be lost.
    EXPECT_EQ(&kit_pattern_field(group(), true), &group().away_pattern);
    EXPECT_EQ(&kit_pattern_field(group(), false), &group().home_pattern);
}

TEST_F(CompetitionKitTab, TheCardDrawsATorsoOfPatternCellsAndClipsTheSocks) {
    // An input of 100 gives a card wider than the input, 125, while 410 gives 200.
    EXPECT_FLOAT_EQ(kit_card_width(100.0f), 125.0f);
    EXPECT_FLOAT_EQ(kit_card_width(410.0f), 200.0f);
    struct Row {
        std::int32_t pattern;
        bool sleeve_in_pattern;
    };
    // Pattern 12 is the one here that colours a sleeve. -3 and 40 are outside the 14 patterns and
    // must still draw a complete card with plain sleeves.
    for (const Row row : {Row{12, true}, Row{0, false}, Row{5, false}, Row{-3, false}, Row{40, false}}) {
        SCOPED_TRACE(row.pattern);
        TeamKitDesign kit;
        kit.shirt_hex = 0x102030;
        kit.pattern_hex = 0xF0E0D0;  // far from the shirt: shown as it is
        kit.shorts_hex = 0x00FF00;
        kit.socks_hex = 0x0000FF;
        kit.pattern_index = row.pattern;
        RecordingDrawSink sink;
        draw_kit_preview_card(sink, Vec2{100.0f, 50.0f}, 200.0f, 132.0f, kit, "HOME KIT");
        const auto& c = sink.commands();
        // Guards the reads of the first three commands; the check on the number of quads does the
        // same for the sleeves.
        ASSERT_GE(c.size(), 3u);
        EXPECT_EQ(c[0].op, DrawOp::RectFilled);
        EXPECT_EQ(c[0].colour, (Rgba8{10, 22, 36, 220}));
        EXPECT_EQ(c[2].text, "HOME KIT");
        const auto quads = std::count_if(c.begin(), c.end(), [](const DrawCommand& d) { return d.op == DrawOp::QuadFilled; });
        ASSERT_EQ(quads, 2);
        // The indexes depend on the drawing order: 0 to 2 are the card and its title, 3 and 4 the
        // sleeves, 5 to 324 the torso cells, and 325 the outline. A command added near the start
        // moves all of the later ones.
        const DrawCommand& right_sleeve = c[4];
        EXPECT_EQ(right_sleeve.op, DrawOp::QuadFilled);
        EXPECT_EQ(right_sleeve.colour, row.sleeve_in_pattern ? (Rgba8{0xF0, 0xE0, 0xD0, 255}) : (Rgba8{0x10, 0x20, 0x30, 255}));
        // The left sleeve keeps the shirt colour in all rows, so pattern 12 changes the right one
        // alone.
        EXPECT_EQ(c[3].colour, (Rgba8{0x10, 0x20, 0x30, 255}));
        // 16 x 20 cells between the sleeves and the torso outline.
        for (std::size_t i = 5; i < 5 + 320; ++i) EXPECT_EQ(c[i].op, DrawOp::RectFilled);
        // The outline comes after the cells, since cells drawn later would cover it.
        EXPECT_EQ(c[5 + 320].op, DrawOp::Rect);
        // Torso 68 wide (0.44 x 200 is more), centred: its first cell starts at 166.
        EXPECT_FLOAT_EQ(c[5].points[0].x, 166.0f);
        // The card's top is at 50, so the torso starts 26 below it.
        EXPECT_FLOAT_EQ(c[5].points[0].y, 76.0f);
        // The socks end at the card's 124, not 18.48 below their top.
        const DrawCommand& sock = c.back();
        EXPECT_EQ(sock.colour, (Rgba8{0, 0, 255, 255}));
        // The card's top at 50 plus 124 gives 174, which is 8 above its lower edge at 182.
        EXPECT_FLOAT_EQ(sock.points[1].y, 174.0f);
    }
}

TEST_F(CompetitionKitTab, DressLoadsTheStadiumOnlyOffAFootballVenueAndShowsTheScene) {
    struct Row {
        ProjectTemplate before, after;
        bool turkish;
    };
    // Only the city is replaced by the stadium. The cage is a football venue too and stays, so
    // dressing does not throw away a pitch that is already loaded.
    const Row rows[] = {{ProjectTemplate::OpenWorldCity, ProjectTemplate::FootballStadium, false},
                        {ProjectTemplate::FiveVsFiveCage, ProjectTemplate::FiveVsFiveCage, true},
                        {ProjectTemplate::FootballStadium, ProjectTemplate::FootballStadium, false}};
    for (const Row& row : rows) {
        load(row.before);
        // Starts in the live view, so the check below proves that dressing brings the scene
        // forward.
        live_view = true;
        // Takes the place of the graphics device and writes down the names of uploaded textures in
        // order, which lets the test check uploads without a GPU.
        testing::UploadRecorder device;
        const RendererLink renderer{&device, nullptr, nullptr};
        lab::LabStageTarget target = stage_target();
        const std::size_t n = dress_3d_squad(CompetitionKitLab{football_stage(), &renderer, &target}, status_,
                                             language_of(row.turkish));
        EXPECT_GT(n, 0u);
        EXPECT_EQ(document.current_template, kit_tpl(row.after));
        EXPECT_FALSE(live_view);
        // One texture for each side, home first; the players share them, so the number of uploads
        // does not grow with n.
        EXPECT_EQ(device.uploads, (std::vector<std::string>{"jov_kit_home", "jov_kit_away"}));
        // The number in the message must be the returned player count, so the text is built from n
        // and not fixed.
        EXPECT_EQ(status_.text, row.turkish ? "✓ 14-desen PBR forma GPU'ya yüklendi (" + std::to_string(n) + " oyuncu · 09:05:03)"
                                            : "✓ Uploaded 14-pattern PBR kits to GPU (" + std::to_string(n) + " players · 09:05:03)");
    }
}

TEST_F(CompetitionKitTab, SyncDressesInPlaceSavesAndQueuesWhateverTheSaveDid) {
    for (const bool save_ok : {true, false}) {
        // A scene that is not a football venue: dressing from the button would load the stadium
        // here, but sync must leave it in place.
        load(ProjectTemplate::OpenWorldCity);
        RecordedLink rec;
        rec.save_ok = save_ok;
        status_ = lab::LabStatus{false, ""};
        // The return value passes on the result of the save. The status below is the same in both
        // passes, so a caller that needs to know about the save has to use this value.
        EXPECT_EQ(sync_kits_live(kits(), rec.link(), status_, Language::English), save_ok);
        EXPECT_EQ(document.current_template, kit_tpl(ProjectTemplate::OpenWorldCity));  // no template load
        // The load made by the test itself is not counted, so 0 means that sync asked for no
        // template.
        EXPECT_EQ(template_loads, 0);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0].first, "apply_kit_design");
        // The queued text equals the payload of the group as it stands after the sync.
        EXPECT_EQ(rec.commands[0].second, kit_design_payload(group()));
        EXPECT_TRUE(status_.ok);
        EXPECT_EQ(status_.text, "✓ Pushed kit design to QuorJOV workspace (09:05:03)");
    }
}

TEST_F(CompetitionKitTab, StageLabelsAndTeamCountChoices) {
    struct Row {
        const char* stage;
        const char* en;
        const char* tr;
    };
    // The last row shows that stage names are case-sensitive: "Final" is not "final" and falls
    // back to the league label.
    const Row rows[] = {{"final", "FINAL", "FİNAL"},          {"group", "Group", "Grup"},
                        {"quarterFinal", "Quarter-Final", "Çeyrek Final"}, {"roundOf32", "Round of 32", "Son 32"},
                        {"roundOf16", "Round of 16", "Son 16"}, {"semiFinal", "Semi-Final", "Yarı Final"},
                        {"league", "League", "Lig"},          {"Final", "League", "Lig"}};
    for (const Row& row : rows) {
        EXPECT_EQ(competition_stage_label(row.stage, Language::English), row.en);
        EXPECT_EQ(competition_stage_label(row.stage, Language::Turkish), row.tr);
    }
    // Sizes depend on the format: a league has 8 or 16 teams, a cup has powers of two from 4 to
    // 32.
    EXPECT_EQ(std::vector<int>(team_count_choices("league").begin(), team_count_choices("league").end()),
              (std::vector<int>{8, 16}));
    EXPECT_EQ(std::vector<int>(team_count_choices("cup").begin(), team_count_choices("cup").end()),
              (std::vector<int>{4, 8, 16, 32}));
    // An empty list means there is no count to choose. "League" with a capital lands here as well,
    // since the format is matched exactly.
    for (const char* other : {"nations", "knockout", "nations-cup", "League", ""}) EXPECT_TRUE(team_count_choices(other).empty());
}

TEST_F(CompetitionKitTab, FormatButtonsSetTheNameAndCountThenRebuild) {
    struct Row {
        const char* format;
        int count_before;
        int count_after;
        const char* label;
        jov::CompetitionFormat built;
        std::size_t teams;
    };
    // The count held before is not valid for the new format and is moved to one that is: 20
    // becomes 16 and 3 becomes 8 for a league, 5 becomes 4 for a cup, and nations is 8 even when
    // 32 was stored.
    const Row rows[] = {{"league", 20, 16, "JOV ELIT LIG", jov::CompetitionFormat::League, 16},
                        {"cup", 5, 4, "JOV KUPASI", jov::CompetitionFormat::Cup, 4},
                        {"nations", 32, 8, "JOV ULUSLAR KUPASI", jov::CompetitionFormat::Nations, 8},
                        {"league", 3, 8, "JOV ELIT LIG", jov::CompetitionFormat::League, 8}};
    for (const Row& row : rows) {
        group().team_count = row.count_before;
        press_competition_format(*features, row.format);
        EXPECT_EQ(group().format, row.format);
        EXPECT_EQ(group().team_count, row.count_after);
        EXPECT_EQ(group().competition_label, row.label);
        // The director is read without another call, so the press itself must have rebuilt the
        // competition from the updated group.
        EXPECT_EQ(director().format, row.built);
        EXPECT_EQ(director().name, row.label);
        EXPECT_EQ(director().teams.size(), row.teams);
    }
    press_competition_format(*features, "cup");
    // Pressed after switching back to cup, because 32 is not a choice for a league.
    press_team_count(*features, 32);
    EXPECT_EQ(group().team_count, 32);
    EXPECT_EQ(director().teams.size(), 32u);
}

TEST_F(CompetitionKitTab, TheSeedIsAtLeastOneAndOnlyADrawRebuilds) {
    struct Row {
        std::uint32_t typed, stored;
    };
    // Zero is raised to 1; the largest 32-bit value is kept as typed.
    for (const Row row : {Row{0, 1}, Row{1, 1}, Row{77, 77}, Row{0xFFFFFFFFu, 0xFFFFFFFFu}}) {
        store_competition_seed(group(), row.typed);
        EXPECT_EQ(group().seed, row.stored);
    }
    group().seed = 10;
    // Builds a competition from seed 10, so the next check can tell an edited seed from one that
    // was used.
    ASSERT_TRUE(rebuild_competition_from_workspace(*features));
    store_competition_seed(group(), 500);
    EXPECT_EQ(director().seed, 10u);  // the edit alone leaves the competition
    // A draw raises the stored seed by one before it rebuilds, so 500 gives 501 in both the group
    // and the director. Pressing it again therefore uses a different seed.
    new_competition_draw(*features, status_, Language::English);
    EXPECT_EQ(group().seed, 501u);
    EXPECT_EQ(director().seed, 501u);
    EXPECT_EQ(status_.text, "✓ Drew new tournament bracket (56 fixtures · 09:05:03)");  // 8 teams, two legs
    group().format = "cup";
    group().seed = 0xFFFFFFFFu;  // the next draw wraps past the largest seed to 1
    new_competition_draw(*features, status_, Language::Turkish);
    EXPECT_EQ(group().seed, 1u);
    EXPECT_EQ(director().seed, 1u);
    // The count is still 8, and a knockout of 8 teams has 4 + 2 + 1 = 7 matches.
    EXPECT_EQ(status_.text, "✓ Turnuva kurası çekildi (7 maç · 09:05:03)");
}

TEST_F(CompetitionKitTab, SimulationsReportTheirScoresCountsAndChampion) {
    // With no competition at all: nothing ready, 0 matches, no champion.
    simulate_one_fixture(director(), status_);
    EXPECT_EQ(status_.text, "");
    simulate_competition_round(director(), status_, Language::English);
    EXPECT_EQ(status_.text, "✓ Simulated round (0 matches · 09:05:03)");
    simulate_to_champion(director(), status_, Language::Turkish);
    // Without a champion the name is shown as a question mark, so the line can be made even when
    // the director has no teams.
    EXPECT_EQ(status_.text, "🏆 Şampiyon: ? (0 maç · 09:05:03)");

    group().format = "cup";
    // Four teams make the smallest cup: two semi-finals and a final, three matches in all, which
    // the counts below use up one by one.
    group().team_count = 4;
    ASSERT_TRUE(rebuild_competition_from_workspace(*features));
    // The id is copied before the match is played. Afterwards the next ready fixture is another
    // one, so the played match has to be found again by its id.
    const std::string first_id = director().next_ready_fixture()->id;
    simulate_one_fixture(director(), status_);
    const jov::CompetitionFixture& f = *director().find_fixture(first_id);
    ASSERT_TRUE(f.played);
    // The score depends on the simulation, so the expected text is put together from the recorded
    // fixture, with the penalty mark only when it was decided that way.
    EXPECT_EQ(status_.text, "✓ " + director().find_team(f.home_team_id)->short_code + " " + std::to_string(f.home_goals) +
                                "-" + std::to_string(f.away_goals) + " " + director().find_team(f.away_team_id)->short_code +
                                (f.decided_on_penalties ? " [PEN]" : "") + " (09:05:03)");
    simulate_competition_round(director(), status_, Language::English);
    EXPECT_EQ(status_.text, "✓ Simulated round (1 matches · 09:05:03)");  // the other semi-final
    simulate_to_champion(director(), status_, Language::English);
    ASSERT_FALSE(director().champion_team_id.empty());
    // One semi-final was played alone and the other as the round, so just the final is left and
    // the count is 1.
    EXPECT_EQ(status_.text, "🏆 Champion: " + director().find_team(director().champion_team_id)->name + " (1 matches · 09:05:03)");
    // Nothing is ready any more: the next single simulation leaves the message.
    const std::string last = status_.text;
    simulate_one_fixture(director(), status_);
    EXPECT_EQ(status_.text, last);
}

TEST_F(CompetitionKitTab, TheHubSavesQueuesAndOpensTheFormatsRoute) {
    struct Row {
        const char* format;
        int count;
        const char* route;
        const char* payload;
    };
    // Only the scene part of the route depends on the format: cup has its own, and knockout opens
    // the league scene. The payload still names the format as it is stored.
    const Row rows[] = {{"cup", 8, "index.html#menu?scene=cup&step=setup", "{\"format\":\"cup\",\"teamCount\":8}"},
                        {"knockout", 4, "index.html#menu?scene=league&step=setup", "{\"format\":\"knockout\",\"teamCount\":4}"}};
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = false;  // the failed save does not stop the hub
        group().format = row.format;
        group().team_count = row.count;
        // The returned route, the one given to the link and the one in the message must be the
        // same, although the save failed.
        EXPECT_EQ(open_competition_hub(group(), rec.link(), status_, Language::English), row.route);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{"open_competition_mode", row.payload}));
        EXPECT_EQ(rec.routes, (std::vector<std::string>{row.route}));
        EXPECT_EQ(status_.text, std::string("✓ Opened QuorJOV competition route: ") + row.route + " (09:05:03)");
    }
    // The temporary recorder lives until the end of this statement, which covers the whole call.
    // The group still holds the knockout row, hence the league scene in the text below.
    open_competition_hub(group(), RecordedLink{}.link(), status_, Language::Turkish);
    EXPECT_EQ(status_.text, "✓ QuorJOV turnuva rotası açıldı: index.html#menu?scene=league&step=setup (09:05:03)");
}

TEST_F(CompetitionKitTab, PlayNextFixtureNeedsAReadyFixtureWithKnownTeams) {
    int launches = 0;
    const auto launch = [&] { ++launches; };
    // Without a ready fixture the answer is false and the launch callback is not called, which the
    // counter confirms later.
    EXPECT_FALSE(play_next_fixture(*features, launch));  // no competition yet
    ASSERT_TRUE(rebuild_competition_from_workspace(*features));
    const jov::CompetitionFixture& next = *director().next_ready_fixture();
    // The names are copied as text, so they can be compared with the venue's clubs after the call
    // whatever happens to the director's own data.
    const std::string home = director().find_team(next.home_team_id)->name;
    const std::string away = director().find_team(next.away_team_id)->name;
    // Starts from the other venue, so that the change to "stadium" can be seen.
    features->jov_workspace.venue_preset.venue = "turf-court";
    EXPECT_TRUE(play_next_fixture(*features, launch));
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(features->jov_workspace.venue_preset.venue, "stadium");
    EXPECT_EQ(features->jov_workspace.venue_preset.home_club, home);
    EXPECT_EQ(features->jov_workspace.venue_preset.away_club, away);
    EXPECT_FALSE(director().fixtures.front().played);  // the fixture is not recorded

    // A team id the director does not know: nothing changes.
    director().fixtures.front().home_team_id = "nobody";
    // Sets the other venue again, so a partly applied launch would show. The team lookup has to
    // come before any write to the venue preset.
    features->jov_workspace.venue_preset.venue = "turf-court";
    EXPECT_FALSE(play_next_fixture(*features, launch));
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(features->jov_workspace.venue_preset.venue, "turf-court");

    // The rebuild replaces the unknown team id, so the refusal below is due to the played fixtures
    // alone.
    ASSERT_TRUE(rebuild_competition_from_workspace(*features));
    director().simulate_all_remaining();
    EXPECT_FALSE(play_next_fixture(*features, launch));
    EXPECT_EQ(launches, 1);
}

TEST_F(CompetitionKitTab, TheFirstFrameBuildsTheCompetitionOnceAndARefusedGroupIsNotRetried) {
    // this-> is needed because the new variable already hides the method of the same name in its
    // own initialiser.
    CompetitionKitTabState& tab = this->tab();
    ASSERT_TRUE(director().teams.empty());
    // An empty team list is the sign that nothing has been built yet, so this call builds the
    // default league of 8.
    rebuild_competition_when_empty(*features, tab);
    ASSERT_EQ(director().teams.size(), 8u);
    // Plays one match as a marker: a second build would set the count of finished fixtures back to
    // 0.
    director().simulate_next_fixture();
    rebuild_competition_when_empty(*features, tab);
    EXPECT_EQ(director().completed_fixture_count(), 1u);  // a held competition is kept

    director() = jov::CompetitionDirector{};
    // Records the current group as refused, as if its build had failed. The call compares the
    // whole group with this copy and does not try again while they are equal, which avoids a
    // failing build on every frame.
    tab.refused = group();
    rebuild_competition_when_empty(*features, tab);
    EXPECT_TRUE(director().teams.empty());  // the same group that was refused
    // Any difference from the refused copy is enough for a new try, and a successful build clears
    // the copy.
    group().seed = 99;
    rebuild_competition_when_empty(*features, tab);
    EXPECT_EQ(director().teams.size(), 8u);
    EXPECT_FALSE(tab.refused.has_value());
}

TEST_F(CompetitionKitTab, ProgressAndBracketLines) {
    ASSERT_TRUE(rebuild_competition_from_workspace(*features));
    lab::StatusLine line = competition_progress_line(director(), Language::English);
    // 8 teams playing each other twice give 8 x 7 = 56 matches.
    EXPECT_EQ(line.text, "JOV ELIT LIG · 0 / 56 matches completed");
    EXPECT_EQ(competition_progress_line(director(), Language::Turkish).text, "JOV ELIT LIG · 0 / 56 maç tamamlandı");
    director().simulate_all_remaining();
    line = competition_progress_line(director(), Language::Turkish);
    // Copied here because the team list is cleared further down.
    const std::string champion = director().find_team(director().champion_team_id)->name;
    EXPECT_EQ(line.text, "🏆 ŞAMPİYON: " + champion + " (56/56)");
    EXPECT_EQ(line.colour, (lab::LabColour{1.0f, 0.86f, 0.28f, 1.0f}));
    director().teams.clear();  // a champion the director no longer knows shows by its id
    EXPECT_EQ(competition_progress_line(director(), Language::English).text,
              "🏆 CHAMPION: " + director().champion_team_id + " (56/56)");

    group().format = "cup";
    group().team_count = 4;
    ASSERT_TRUE(rebuild_competition_from_workspace(*features));
    std::vector<CompetitionLine> cup = knockout_cup_lines(director(), Language::English);
    // Two headings, two semi-finals and the final make five lines, and the indexes below rely on
    // that order.
    ASSERT_EQ(cup.size(), 5u);
    EXPECT_EQ(cup[0].text, "--- Semi-Final ---");
    EXPECT_TRUE(cup[1].dim);
    EXPECT_EQ(cup[3].text, "--- FINAL ---");
    // The finalists are unknown until both semi-finals are played, so both places show TBD and the
    // line is dim.
    EXPECT_EQ(cup[4].text, "  TBD vs TBD");
    EXPECT_TRUE(cup[4].dim);
    director().simulate_all_remaining();
    cup = knockout_cup_lines(director(), Language::Turkish);
    EXPECT_EQ(cup[3].text, "--- FİNAL ---");
    // The final is the last fixture of a cup, and the last line of the bracket belongs to it.
    const jov::CompetitionFixture& final_match = director().fixtures.back();
    const std::string score = std::to_string(final_match.home_goals) + "-" + std::to_string(final_match.away_goals);
    EXPECT_NE(cup[4].text.find(score), std::string::npos);
    EXPECT_FALSE(cup[4].dim);
    // Works in both directions: the penalty part must be there after a shoot-out and missing
    // otherwise, whichever way this simulated final went.
    EXPECT_EQ(cup[4].text.find(" (P ") != std::string::npos, final_match.decided_on_penalties);

    group().format = "nations";
    ASSERT_TRUE(rebuild_competition_from_workspace(*features));
    const std::vector<CompetitionLine> nations = nations_cup_lines(director(), Language::English);
    ASSERT_GE(nations.size(), 11u);
    EXPECT_EQ(nations[0].text, "Group A");
    EXPECT_EQ(nations[5].text, "Group B");
    const lab::LabColour green{0.36f, 0.96f, 0.68f, 1.0f}, grey{0.78f, 0.84f, 0.90f, 1.0f};
    // The colour follows the place in the table: the first two rows are green and the other two
    // grey, even before a match is played.
    EXPECT_EQ(*nations[1].colour, green);
    EXPECT_EQ(*nations[2].colour, green);
    EXPECT_EQ(*nations[3].colour, grey);
    EXPECT_EQ(*nations[4].colour, grey);
    EXPECT_EQ(nations[1].text.rfind(" 1. ", 0), 0u);
    // With nothing played all values are zero, and the middle one keeps its plus sign even then.
    EXPECT_NE(nations[1].text.find("  O:0  AV:+0  P:0"), std::string::npos);
    EXPECT_TRUE(nations[10].separator);
}

}  // namespace
}  // namespace quor::editor
