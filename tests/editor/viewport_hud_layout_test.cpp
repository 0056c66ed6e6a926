// Where the viewport's boxes sit over the scene image: one layout places every box that is up, each at its home or
// moved along its edge past what is placed already, so that no two boxes overlap, none covers the scene's HUD
// widgets and all lie inside the image, at every size from the viewport's smallest to a whole window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/club_matchup.h"
#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/operations/viewport_texts.h"
#include "editor/overlays/viewport_hud_plan.h"
#include "editor/rules/modular_lab_rules.h"
#include "editor/rules/viewport_hud_layout.h"
#include "editor/tools_dock/hud_canvas_model.h"
#include "jov/lab/lab_squads.h"
#include "jov/match/commentary_feed.h"
#include "engine/scene/hud_canvas.h"
#include "engine/world/scene_templates.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

std::string text_of(const UiRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
}

std::string name_of(HudBox box) { return std::string(hud_box_home(box).name); }

float seven_per_char(std::string_view text) {
    return 7.0f * static_cast<float>(std::count_if(text.begin(), text.end(),
                                                   [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// Every placed box inside the image, no two overlapping and none over a fixed rect; a box that is not wanted is
/// never placed. Returns the number of boxes placed.
std::size_t expect_sound_layout(const HudLayout& layout, Vec2 o, Vec2 size, const std::vector<HudBoxWanted>& wanted,
                                const std::vector<UiRect>& fixed, const std::string& what) {
    std::size_t placed = 0;
    for (const HudBoxHome& home : hud_box_homes()) {
        const std::optional<UiRect>& r = layout[home.box];
        const bool asked = std::any_of(wanted.begin(), wanted.end(), [&](const HudBoxWanted& w) { return w.box == home.box; });
        if (!r) continue;
        ++placed;
        EXPECT_TRUE(asked) << what << ": " << home.name << " placed unasked";
        EXPECT_GE(r->x, o.x) << what << ": " << home.name << " " << text_of(*r);
        EXPECT_GE(r->y, o.y) << what << ": " << home.name << " " << text_of(*r);
        EXPECT_LE(r->x + r->width, o.x + size.x) << what << ": " << home.name << " " << text_of(*r);
        EXPECT_LE(r->y + r->height, o.y + size.y) << what << ": " << home.name << " " << text_of(*r);
        EXPECT_GT(r->width, 0.0f) << what << ": " << home.name;
        for (const UiRect& f : fixed)
            EXPECT_FALSE(hud_boxes_overlap(*r, f)) << what << ": " << home.name << " over a HUD widget at " << text_of(f);
        for (const HudBoxHome& other : hud_box_homes()) {
            if (other.box <= home.box || !layout[other.box]) continue;
            EXPECT_FALSE(hud_boxes_overlap(*r, *layout[other.box]))
                << what << ": " << home.name << " " << text_of(*r) << " and " << other.name << " " << text_of(*layout[other.box]);
        }
    }
    return placed;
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
        for (const UiRect& t : row.taken) EXPECT_FALSE(hud_boxes_overlap(moved, t)) << row.what << ": " << text_of(t);
    }
}

// Each box's home along its edge, as its drawer always drew it on a roomy image.
TEST(ViewportHudLayout, EveryBoxStartsAtItsHome) {
    const Vec2 o{100, 50}, size{1600, 1000};
    struct Row {
        HudBox box;
        UiRect home;
    };
    const Row rows[] = {
        {HudBox::PhotoModeLine, {114, 62, 330, 28}},
        {HudBox::ReplayBadge, {100 + 1600 - 270, 62, 256, 28}},
        {HudBox::Scoreboard, {114, 62, 470, 30}},
        {HudBox::PlayerLine, {114, 50 + 1000 - 44, 540, 32}},
        {HudBox::LowerThird, {114, 50 + 1000 - 82, 420, 28}},
        {HudBox::Minimap, {100 + 1600 - 210, 50 + 1000 - 142, 196, 128}},
        {HudBox::Radar, {100 + 1600 - 166, 50 + 1000 - 166, 152, 152}},
        {HudBox::LauncherCard, {114, 62, 286, 34}},
        {HudBox::QuestTracker, {114, 102, 278, 34}},
        {HudBox::AchievementCard, {100 + 1600 - 292, 66, 276, 54}},
        {HudBox::TimeTrialPanel, {100 + 1600 - 246, 102, 232, 62}},
        {HudBox::ComboCard, {100 + 1600 - 202, 134, 186, 56}},
        {HudBox::WaveBanner, {100 + 800 - 142, 62, 284, 32}},
        {HudBox::ShootoutBoard, {100 + 800 - 185, 50 + 1000 - 76, 370, 58}},
        {HudBox::Toast, {100 + 800 - 190, 64, 380, 30}},
        {HudBox::CommentaryTicker, {100 + 800 - 150, 50 + 1000 - 42, 300, 28}},
    };
    for (const Row& row : rows) {
        const UiRect r = hud_box_at_home(row.box, o, size);
        EXPECT_EQ(text_of(r), text_of(row.home)) << name_of(row.box);
        const std::vector<HudBoxWanted> alone = {{row.box}};
        const HudLayout layout = layout_hud_boxes(o, size, alone, {});
        ASSERT_TRUE(layout[row.box]) << name_of(row.box);
        EXPECT_EQ(text_of(*layout[row.box]), text_of(row.home)) << name_of(row.box) << " alone";
    }
}

TEST(ViewportHudLayout, TheToastGoesBelowTheTopCardsItWouldCover) {
    const Vec2 o{100, 50};
    struct Row {
        const char* what;
        float width;
        bool scoreboard;
        bool achievement;
        bool launcher;
        float y;  // below the image's top edge
    };
    const Row rows[] = {
        {"wide image, both cards", 1600, true, true, false, 14},  // toast 610..990 meets neither
        {"no cards", 900, false, false, false, 14},
        {"scoreboard", 900, true, false, false, 12 + 30 + 6},     // toast 260..640, scoreboard 14..484
        {"achievement card", 900, false, true, false, 16 + 54 + 6},  // card 608..884
        {"both", 900, true, true, false, 16 + 54 + 6},
        {"narrow image, scoreboard", 600, true, false, false, 48},
        {"the launcher card in play", 600, false, false, true, 12 + 34 + 6},  // card 14..300, toast 110..490
    };
    for (const Row& row : rows) {
        const Vec2 size{row.width, 500};
        std::vector<HudBoxWanted> wanted = {{HudBox::Toast, 380}};
        if (row.scoreboard) wanted.push_back({HudBox::Scoreboard, scoreboard_width_for(200)});
        if (row.achievement) wanted.push_back({HudBox::AchievementCard});
        if (row.launcher) wanted.push_back({HudBox::LauncherCard});
        const HudLayout layout = layout_hud_boxes(o, size, wanted, {});
        ASSERT_TRUE(layout[HudBox::Toast]) << row.what;
        const UiRect toast = *layout[HudBox::Toast];
        EXPECT_EQ(toast.x, o.x + row.width / 2 - 190) << row.what;
        EXPECT_EQ(toast.y - o.y, row.y) << row.what;
        EXPECT_EQ(toast.width, 380.0f) << row.what;
        EXPECT_EQ(toast.height, 30.0f) << row.what;
        expect_sound_layout(layout, o, size, wanted, {}, row.what);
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
        std::vector<HudBoxWanted> wanted = {{HudBox::CommentaryTicker, commentary_ticker_width_for(300)}};
        if (row.player_line) wanted.push_back({HudBox::PlayerLine});
        if (row.lower_third) wanted.push_back({HudBox::LowerThird});
        const HudLayout layout = layout_hud_boxes(o, size, wanted, {});
        ASSERT_TRUE(layout[HudBox::CommentaryTicker]) << row.what;
        const UiRect ticker = *layout[HudBox::CommentaryTicker];
        EXPECT_EQ(ticker.x, o.x + (row.width - 328) / 2) << row.what;
        EXPECT_EQ(o.y + size.y - ticker.y, row.bottom) << row.what;
        EXPECT_EQ(ticker.width, 328.0f) << row.what;
    }
    // A text wider than the image minus 40 keeps its box at that width.
    const std::vector<HudBoxWanted> long_line = {{HudBox::CommentaryTicker, commentary_ticker_width_for(900)}};
    EXPECT_EQ(layout_hud_boxes(o, Vec2{400, 300}, long_line, {})[HudBox::CommentaryTicker]->width, 360.0f);
}

// Every box up at once, with and without HUD widgets where the scene puts its own (the action preset's bars top
// left, its score badge top right, its button bottom right, the crosshair in the middle), over images from the
// viewport's smallest to a whole window: no two boxes overlap, none covers a widget, all lie inside the image.
// Where the image has room for all of them, all are shown.
TEST(ViewportHudLayout, EveryBoxFitsWithoutOverlapAtEverySize) {
    std::vector<HudBoxWanted> all;
    for (const HudBoxHome& home : hud_box_homes()) all.push_back({home.box});
    for (HudBoxWanted& w : all) {
        if (w.box == HudBox::Scoreboard) w.width = scoreboard_width_for(seven_per_char("HOME 2 - 1 AWAY | 67:12 | xG 1.4 - 0.6 | Possession 54%"));
        if (w.box == HudBox::Toast) w.width = toast_width_for(seven_per_char("Scene saved: quick_save_slot_1.quorscene"));
        if (w.box == HudBox::CommentaryTicker) w.width = commentary_ticker_width_for(700);
        if (w.box == HudBox::QuestTracker) w.height = 34 + 18 * 3;
    }
    // The boxes that are up together in one state of the studio: edit mode, play mode and photo mode.
    const auto only = [&](std::initializer_list<HudBox> boxes) {
        std::vector<HudBoxWanted> out;
        for (const HudBoxWanted& w : all)
            if (std::find(boxes.begin(), boxes.end(), w.box) != boxes.end()) out.push_back(w);
        return out;
    };
    using B = HudBox;
    struct State {
        const char* what;
        std::vector<HudBoxWanted> wanted;
    };
    const State states[] = {
        {"every box", all},
        {"football edit", only({B::CameraPreviewBar, B::ReplayBadge, B::Scoreboard, B::LowerThird, B::Minimap, B::QuestTracker,
                                B::AchievementCard, B::ComboCard, B::LevelBrushHint, B::ShootoutBoard, B::Toast,
                                B::CommentaryTicker})},
        {"football play", only({B::PlayerLine, B::LowerThird, B::Minimap, B::LauncherCard, B::QuestTracker, B::AchievementCard,
                                B::ComboCard, B::GravityGrabBanner, B::Toast, B::CommentaryTicker})},
        {"play elsewhere", only({B::PlayerLine, B::Radar, B::LauncherCard, B::QuestTracker, B::AchievementCard, B::TimeTrialPanel,
                                 B::ComboCard, B::WaveBanner, B::GravityGrabBanner, B::Toast})},
        {"photo mode", only({B::PhotoModeLine, B::ReplayBadge, B::WaveBanner, B::ShootoutBoard, B::TimeTrialPanel, B::Toast})},
    };
    const HudCanvasLayout preset = HudCanvasLayout::action_rpg_hud();
    const Vec2 o{30, 90};
    const float widths[] = {300, 320, 350, 420, 461, 520, 700, 900, 1200, 1480, 1600};
    const float heights[] = {130, 160, 200, 261, 320, 420, 560, 700, 900, 1000};
    for (const State& state : states) {
        for (const bool widgets : {false, true}) {
            for (const float w : widths) {
                for (const float h : heights) {
                    const Vec2 size{w, h};
                    std::vector<UiRect> fixed;
                    if (widgets) {
                        for (const HudWidget& widget : preset.widgets) {
                            const HudStageRect r = hud_image_widget_rect(o, size, widget);
                            fixed.push_back(UiRect{r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y});
                        }
                    }
                    const std::string what = std::string(state.what) + (widgets ? " with HUD widgets " : " ") +
                                             std::to_string(int(w)) + "x" + std::to_string(int(h));
                    const HudLayout layout = layout_hud_boxes(o, size, state.wanted, fixed);
                    const std::size_t placed = expect_sound_layout(layout, o, size, state.wanted, fixed, what);
                    if (!widgets && w >= 1200 && h >= 700 && state.wanted.size() < all.size()) {
                        EXPECT_EQ(placed, state.wanted.size()) << what << ": a box was left out with room for all";
                    }
                }
            }
        }
    }
}

// The layout the studio draws, from its own state: over the stadium in edit and play mode with every card up and
// the scene's HUD widgets, at the viewport sizes of the window from 800 x 560 up: sound, and the toast never hidden
// under the "[Q]" launcher card or the scoreboard.
TEST(ViewportHudLayout, TheStudiosBoxesFitOverTheStadiumAtEverySize) {
    (void)testing::test_home();
    EditorState s;
    s.load_template(ProjectTemplate::FootballStadium);
    s.gameplay.achievements.banner = s.gameplay.achievements.defs.front();
    s.gameplay.combo.count = 4;
    s.features.broadcast_hud.show_lower_third = true;
    s.features.broadcast_hud.lower_third_text = "Lower third";
    s.features.broadcast_hud.show_scoreboard = true;
    s.features.broadcast_hud.show_radar = true;
    s.viewport.show_commentary = true;
    s.features.commentary.entries.push_back(jov::JovCommentaryEntry{65.0, 1, 0, "Uzun bir yorum satiri", "A long line of commentary"});
    s.toast("Quick save written to slot 1");
    s.document.scene.hud_canvas = HudCanvasLayout::action_rpg_hud();
    const Vec2 o{20, 80};
    for (const std::uint8_t play : {std::uint8_t{0}, std::uint8_t{1}}) {
        s.document.play_state = play;
        for (const Vec2 size : {Vec2{330, 170}, Vec2{350, 300}, Vec2{520, 330}, Vec2{700, 420}, Vec2{900, 545}, Vec2{1480, 900}}) {
            const std::vector<HudBoxWanted> up = viewport_hud_boxes_up(s, size, seven_per_char);
            const std::vector<UiRect> widgets = viewport_hud_widget_rects(s, o, size);
            EXPECT_EQ(widgets.size(), s.document.scene.hud_canvas.widgets.size());
            const HudLayout layout = viewport_hud_layout(s, o, size, seven_per_char);
            const std::string what = "play " + std::to_string(int(play)) + " " + std::to_string(int(size.x)) + "x" +
                                     std::to_string(int(size.y));
            expect_sound_layout(layout, o, size, up, widgets, what);
            const auto wanted = [&](HudBox b) {
                return std::any_of(up.begin(), up.end(), [&](const HudBoxWanted& w) { return w.box == b; });
            };
            EXPECT_EQ(wanted(HudBox::LauncherCard), play != 0) << what;
            EXPECT_EQ(wanted(HudBox::Scoreboard), play == 0) << what;  // play shows the player line instead
            EXPECT_TRUE(wanted(HudBox::Toast)) << what;
            if (size.x >= 700) { EXPECT_TRUE(layout[HudBox::Toast]) << what << ": the toast found no room"; }
        }
    }
}

// The modular lab's match run over the stadium while its demo match plays: the lab's result is the lower third's
// line, the demo match keeps its own score on the scoreboard, and with the match's boxes up no box covers another.
TEST(ViewportHudLayout, TheLabsMatchResultOverTheDemoMatchCoversNoBox) {
    (void)testing::test_home();
    EditorState s;
    s.language = Language::English;
    s.load_template(ProjectTemplate::FootballStadium);
    s.features.broadcast_hud.show_lower_third = true;
    s.features.broadcast_hud.show_scoreboard = true;
    s.features.broadcast_hud.show_radar = true;
    s.viewport.show_commentary = true;
    s.features.commentary.entries.push_back(jov::JovCommentaryEntry{0.0, 1, 0, "Basla", "[00:00] Kickoff! Live 11v11 action is underway"});
    apply_jov_club_matchup(s, jov::ClubSquad::castelmar_5star(), jov::ClubSquad::lowmere_1star(), nullptr);
    run_lab_tab_match(s.features, s.services);
    EXPECT_EQ(s.features.broadcast_hud.lower_third_text,
              s.features.jov_workspace.match_telemetry.format_scoreboard_headline("CAS", "LOW"));
    EXPECT_NE(scoreboard_text(s).find("CAS 0 - 0 LOW"), std::string::npos) << scoreboard_text(s);
    const Vec2 o{20, 80};
    for (const Vec2 size : {Vec2{330, 170}, Vec2{520, 330}, Vec2{700, 420}, Vec2{780, 500}, Vec2{900, 545}, Vec2{1480, 900}}) {
        const std::vector<HudBoxWanted> up = viewport_hud_boxes_up(s, size, seven_per_char);
        const HudLayout layout = viewport_hud_layout(s, o, size, seven_per_char);
        const std::string what = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
        expect_sound_layout(layout, o, size, up, viewport_hud_widget_rects(s, o, size), what);
        if (size.x >= 700) {
            for (const HudBox b : {HudBox::Scoreboard, HudBox::LowerThird, HudBox::Minimap, HudBox::Toast, HudBox::CommentaryTicker})
                EXPECT_TRUE(layout[b]) << what << ": " << name_of(b) << " left out";
        }
    }
}

TEST(ViewportHudLayout, ATextTooLongForItsBoxEndsInAnEllipsis) {
    struct Row {
        std::string_view text;
        float width;
        std::string fitted;
    };
    const Row rows[] = {
        {"Scoreboard", 70, "Scoreboard"},  // exactly fits
        {"Scoreboard", 69, "Scoreboa\xE2\x80\xA6"},
        {"Scoreboard", 7, "\xE2\x80\xA6"},
        {"Scoreboard", 6, ""},
        {"BA\xC5\x9E" "ARIM A\xC3\x87ILDI", 28, "BA\xC5\x9E\xE2\x80\xA6"},  // cut after a whole letter
        {"IST 1 - 0 ANK", 49, "IST 1\xE2\x80\xA6"},                            // no space before the ellipsis
        {"", 0, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(text_fitted_to_width(row.text, row.width, seven_per_char), row.fitted) << row.text << " in " << row.width;
}

// A box wider than the image leaves between its margins is narrowed to it, never cut at the image's edge: the
// 800 x 560 window's viewport is about 350 wide.
TEST(ViewportHudLayout, ABoxWiderThanTheImageIsNarrowedToItsMargins) {
    const Vec2 o{0, 0}, size{350, 300};
    const std::vector<HudBoxWanted> wanted = {{HudBox::Scoreboard, scoreboard_width_for(560)},
                                              {HudBox::CommentaryTicker, commentary_ticker_width_for(640)}};
    const HudLayout layout = layout_hud_boxes(o, size, wanted, {});
    ASSERT_TRUE(layout[HudBox::Scoreboard]);
    ASSERT_TRUE(layout[HudBox::CommentaryTicker]);
    EXPECT_EQ(text_of(*layout[HudBox::Scoreboard]), text_of(UiRect{14, 12, 322, 30}));
    EXPECT_EQ(text_of(*layout[HudBox::CommentaryTicker]), text_of(UiRect{20, 300 - 42, 310, 28}));
    // A picture of a set size does not shrink: the minimap is left out of an image too narrow for it.
    const std::vector<HudBoxWanted> map = {{HudBox::Minimap}};
    EXPECT_FALSE(layout_hud_boxes(o, Vec2{220, 300}, map, {})[HudBox::Minimap]);
    EXPECT_TRUE(layout_hud_boxes(o, Vec2{224, 300}, map, {})[HudBox::Minimap]);
}

}  // namespace
}  // namespace quor::editor
