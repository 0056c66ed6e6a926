// Where the viewport's boxes sit over the scene image: the toast gives way downwards to the cards along the top
// edge, the commentary ticker upwards to the lines along the bottom edge, and neither covers a fixed box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/operations/viewport_texts.h"
#include "editor/rules/viewport_hud_layout.h"
#include "engine/world/scene_templates.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

bool overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string text_of(const UiRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
}

TEST(ViewportHudLayout, GiveWayMovesPastWhatItOverlapsOnly) {
    const UiRect box{100, 20, 50, 30};
    struct Row {
        const char* what;
        std::vector<UiRect> taken;
        bool downward;
        float y;
    };
    const Row rows[] = {
        {"nothing taken", {}, true, 20},
        {"beside it", {{151, 0, 40, 100}}, true, 20},
        {"touching its right edge", {{150, 0, 40, 100}}, true, 20},
        {"touching its bottom edge", {{100, 50, 40, 10}}, true, 20},
        {"one box", {{120, 10, 100, 30}}, true, 46},
        {"the lower of two it overlaps", {{120, 10, 100, 30}, {60, 15, 50, 55}}, true, 76},
        {"a box it meets after moving", {{120, 10, 100, 30}, {60, 50, 50, 20}}, true, 76},
        {"a box left behind does not count", {{120, 10, 100, 30}, {60, 0, 50, 12}}, true, 46},
        {"upwards", {{120, 40, 100, 30}}, false, 4},
        {"upwards past two", {{120, 40, 100, 30}, {60, 0, 50, 10}}, false, -36},
    };
    for (const Row& row : rows) {
        const UiRect moved = give_way(box, row.taken, row.downward);
        EXPECT_EQ(moved.y, row.y) << row.what;
        EXPECT_EQ(moved.x, box.x) << row.what;
        EXPECT_EQ(moved.width, box.width) << row.what;
        EXPECT_EQ(moved.height, box.height) << row.what;
        for (const UiRect& t : row.taken) EXPECT_FALSE(overlap(moved, t)) << row.what << ": " << text_of(t);
    }
}

TEST(ViewportHudLayout, TheToastGoesBelowTheTopCardsItWouldCover) {
    const Vec2 o{100, 50};
    struct Row {
        const char* what;
        float width;
        bool scoreboard;
        bool achievement;
        float y;  // below the image's top edge
    };
    const Row rows[] = {
        {"wide image, both cards", 1600, true, true, 14},       // toast 610..990 meets neither
        {"no cards", 900, false, false, 14},
        {"scoreboard", 900, true, false, 12 + 30 + 6},          // toast 260..640, scoreboard 14..484
        {"achievement card", 900, false, true, 16 + 54 + 6},    // card 608..884
        {"both", 900, true, true, 16 + 54 + 6},
        {"narrow image, scoreboard", 600, true, false, 48},
    };
    for (const Row& row : rows) {
        const Vec2 size{row.width, 500};
        std::vector<UiRect> taken;
        if (row.scoreboard) taken.push_back(scoreboard_box(o, 200));
        if (row.achievement) taken.push_back(achievement_card_box(o, size));
        const UiRect toast = toast_box(o, size, 380, taken);
        EXPECT_EQ(toast.x, o.x + row.width / 2 - 190) << row.what;
        EXPECT_EQ(toast.y - o.y, row.y) << row.what;
        EXPECT_EQ(toast.width, 380.0f) << row.what;
        EXPECT_EQ(toast.height, 30.0f) << row.what;
    }
}

TEST(ViewportHudLayout, TheTickerGoesAboveTheBottomLinesItWouldLieUnder) {
    const Vec2 o{100, 50};
    struct Row {
        const char* what;
        float width;
        bool player_line;
        bool lower_third;
        float bottom;  // the ticker's top edge above the image's bottom edge
    };
    const Row rows[] = {
        {"wide image", 2000, true, true, 42},                  // ticker 836..1164, the lines end at 554
        {"no lines", 900, false, false, 42},
        {"player line", 900, true, false, 44 + 6 + 28},        // ticker 286..614, line 14..554
        {"player line and lower third", 900, true, true, 82 + 6 + 28},
        {"lower third alone", 900, false, true, 42},           // at 54..82 above the image's bottom, clear of it
    };
    for (const Row& row : rows) {
        const Vec2 size{row.width, 500};
        std::vector<UiRect> taken;
        if (row.player_line) taken.push_back(player_line_box(o, size));
        if (row.lower_third) taken.push_back(lower_third_box(o, size));
        const UiRect ticker = commentary_ticker_box(o, size, 300, taken);
        EXPECT_EQ(ticker.x, o.x + (row.width - 328) / 2) << row.what;
        EXPECT_EQ(o.y + size.y - ticker.y, row.bottom) << row.what;
        EXPECT_EQ(ticker.width, 328.0f) << row.what;
    }
    // A text wider than the image minus 40 keeps its box at that width.
    EXPECT_EQ(commentary_ticker_box(o, Vec2{400, 300}, 900, {}).width, 360.0f);
}

// Over the stadium, in edit mode with the scoreboard and in play with the player line, with an achievement card
// and the lower third shown, at image widths from narrow to wide: the toast and the ticker cover no fixed box.
TEST(ViewportHudLayout, TheToastAndTheTickerCoverNoFixedBoxOfTheStadium) {
    (void)testing::test_home();
    EditorState s;
    s.load_template(ProjectTemplate::FootballStadium);
    s.gameplay.achievements.banner = s.gameplay.achievements.defs.front();
    s.features.broadcast_hud.show_lower_third = true;
    s.features.broadcast_hud.lower_third_text = "Lower third";
    s.features.broadcast_hud.show_scoreboard = true;
    const auto width = [](std::string_view text) { return 7.0f * static_cast<float>(text.size()); };
    for (const std::uint8_t play : {std::uint8_t{0}, std::uint8_t{1}}) {
        s.document.play_state = play;
        for (const float w : {520.0f, 700.0f, 900.0f, 1200.0f, 1600.0f}) {
            const Vec2 o{20, 80}, size{w, 420};
            const std::vector<UiRect> fixed = viewport_fixed_hud_boxes(s.features, s.document, s.viewport, s.gameplay,
                                                                       true, o, size, width(scoreboard_text(s)));
            EXPECT_GE(fixed.size(), 3u) << "play " << int(play) << " width " << w;
            const UiRect toast = toast_box(o, size, 380, fixed);
            const UiRect ticker = commentary_ticker_box(o, size, 260, fixed);
            for (const UiRect& f : fixed) {
                EXPECT_FALSE(overlap(toast, f)) << "play " << int(play) << " width " << w << " toast over " << text_of(f);
                EXPECT_FALSE(overlap(ticker, f)) << "play " << int(play) << " width " << w << " ticker under " << text_of(f);
            }
        }
    }
}

// The minimap (a football scene) or the radar (play mode elsewhere) is a fixed box while the image shows it, so a
// ticker of any length goes above it instead of running under it.
TEST(ViewportHudLayout, TheTickerDoesNotRunUnderTheMinimap) {
    (void)testing::test_home();
    EditorState s;
    s.load_template(ProjectTemplate::FootballStadium);
    s.features.broadcast_hud.show_radar = true;
    s.features.broadcast_hud.show_scoreboard = true;
    s.features.broadcast_hud.show_lower_third = true;
    s.features.broadcast_hud.lower_third_text = "Lower third";
    struct Row {
        Vec2 size;
        bool football;
        std::uint8_t play;
        bool map_shown;
    };
    const Row rows[] = {
        {{900, 560}, true, 0, true},   {{700, 420}, true, 0, true},  {{1600, 900}, true, 1, true},
        {{461, 261}, true, 0, true},   {{460, 560}, true, 0, false}, {{900, 260}, true, 0, false},
        {{900, 560}, false, 1, true},  {{900, 560}, false, 0, false},  // the radar shows in play mode only
    };
    const Vec2 o{30, 90};
    for (const Row& row : rows) {
        s.document.play_state = row.play;
        const UiRect map = row.football ? minimap_box(o, row.size) : radar_box(o, row.size);
        const std::vector<UiRect> fixed =
            viewport_fixed_hud_boxes(s.features, s.document, s.viewport, s.gameplay, row.football, o, row.size, 300);
        const bool listed = std::any_of(fixed.begin(), fixed.end(), [&](const UiRect& f) {
            return f.x == map.x && f.y == map.y && f.width == map.width && f.height == map.height;
        });
        const std::string what = std::to_string(int(row.size.x)) + "x" + std::to_string(int(row.size.y)) +
                                 (row.football ? " football" : " radar") + " play " + std::to_string(row.play);
        EXPECT_EQ(listed, row.map_shown) << what;
        if (!row.football) continue;  // the ticker is a football overlay
        for (const float text : {120.0f, 400.0f, 700.0f, 2000.0f}) {
            const UiRect ticker = commentary_ticker_box(o, row.size, text, fixed);
            if (row.map_shown) { EXPECT_FALSE(overlap(ticker, map)) << what << " text " << text << ": " << text_of(ticker); }
            for (const UiRect& f : fixed) EXPECT_FALSE(overlap(ticker, f)) << what << " text " << text << " under " << text_of(f);
        }
    }
    s.features.broadcast_hud.show_radar = false;
    s.document.play_state = 0;
    const std::vector<UiRect> without = viewport_fixed_hud_boxes(s.features, s.document, s.viewport, s.gameplay, true, o,
                                                                 Vec2{900, 560}, 300);
    const UiRect map = minimap_box(o, Vec2{900, 560});
    for (const UiRect& f : without) EXPECT_FALSE(f.x == map.x && f.y == map.y) << "minimap listed with the radar off";
}

}  // namespace
}  // namespace quor::editor
