/*
 * Exercises the HUD widget list, whose widgets come from add_widget, a preset or a JSON document.
 * The counter next_id links most of the tests: adding takes ids from it, clear resets it, and the
 * reader rebuilds it from the ids it meets, because the text does not carry it. Pixel rectangles
 * depend only on a widget and the canvas size, so they are checked without a layout.
 */
#include "engine/scene/hud_canvas.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(HudCanvasLayout, AddWidgetHoldsAnchorAndSize) {
    HudCanvasLayout layout;
    // The anchors 1.2 and -0.5 are held to 0.98 and 0, and the 10 by 1000 size to 24 by 540. The
    // value 0.8 is no argument but what a new widget starts with.
    const auto id = layout.add_widget(HudWidgetKind::Panel, "p", "t", 1.2f, -0.5f, 10.0f, 1000.0f);
    ASSERT_EQ(id, 1u);
    const HudWidget* w = layout.find_widget(id);
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->norm_x, 0.98f);
    EXPECT_FLOAT_EQ(w->norm_y, 0.0f);
    EXPECT_FLOAT_EQ(w->width_px, 24.0f);
    EXPECT_FLOAT_EQ(w->height_px, 540.0f);
    EXPECT_FLOAT_EQ(w->value, 0.8f);
    EXPECT_EQ(layout.next_id, 2u);
}

TEST(HudCanvasLayout, RectStaysInsideTheCanvas) {
    HudWidget w;
    w.norm_x = 0.98f;
    w.norm_y = 0.98f;
    w.width_px = 300;
    w.height_px = 100;
    // 0.98 * 1280 is about 1254, and 300 more pixels would pass the right edge, so x moves back to
    // 1280 - 300 = 980; y likewise becomes 720 - 100 = 620.
    EXPECT_EQ(HudCanvasLayout::compute_widget_rect(w, 1280, 720), (HudRect{980, 620, 300, 100}));

    HudWidget small;
    small.norm_x = 0.5f;
    small.norm_y = 0.0f;
    small.width_px = 100;
    small.height_px = 10;
    // The width comes down only to 64 and the height rises to 14. The result is wider than the
    // canvas, yet x stays at 0 instead of becoming 32 - 64 = -32.
    EXPECT_EQ(HudCanvasLayout::compute_widget_rect(small, 32, 32), (HudRect{0, 0, 64, 14}));
}

TEST(HudCanvasLayout, ClearRestartsIdsAndKeepsVisibility) {
    HudCanvasLayout layout;
    layout.visible = false;
    for (int i = 0; i < 3; ++i) layout.add_widget(HudWidgetKind::Label, "a", "b", 0, 0, 50, 50);
    EXPECT_TRUE(layout.remove_widget(2));
    EXPECT_FALSE(layout.remove_widget(2));
    // The counter goes back too, so the next id is 1 and not 4, while the hidden state survives.
    layout.clear();
    EXPECT_TRUE(layout.widgets.empty());
    EXPECT_FALSE(layout.visible);
    EXPECT_EQ(layout.add_widget(HudWidgetKind::Label, "a", "b", 0, 0, 50, 50), 1u);
}

TEST(HudCanvasLayout, PresetsHaveTheirWidgets) {
    const auto rpg = HudCanvasLayout::action_rpg_hud();
    ASSERT_EQ(rpg.widgets.size(), 5u);
    EXPECT_EQ(rpg.widgets[0].name, "Health Bar");
    EXPECT_EQ(rpg.widgets[0].binding, "player_hp");
    EXPECT_EQ(rpg.widgets[3].blueprint_event, "J");
    EXPECT_EQ(rpg.widgets[3].kind, HudWidgetKind::Button);
    EXPECT_EQ(rpg.widgets[4].accent_color, (HudColor{0.22f, 0.82f, 1.0f, 1.0f}));
    EXPECT_EQ(rpg.widgets[2].accent_color, (HudColor{1.0f, 0.8f, 0.24f, 1.0f}));
    EXPECT_EQ(rpg.next_id, 6u);
    const auto racing = HudCanvasLayout::racing_telemetry_hud();
    ASSERT_EQ(racing.widgets.size(), 2u);
    EXPECT_EQ(racing.widgets[1].name, "FPS Counter");
    EXPECT_EQ(racing.widgets[1].binding, "fps");
}

TEST(HudCanvasLayout, DocumentRoundTripsAndOmitsNextId) {
    auto layout = HudCanvasLayout::action_rpg_hud();
    layout.visible = false;
    layout.widgets[1].value = 0.1f;
    const std::string text = layout.to_json_pretty();
    EXPECT_EQ(text.find("next_id"), std::string::npos);
    EXPECT_NE(text.find("\"format\": \"QUORHUD1\""), std::string::npos);
    EXPECT_NE(text.find("0.10000000149011612"), std::string::npos);
    const auto back = HudCanvasLayout::from_json(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, layout);
    EXPECT_EQ(back->to_json_pretty(), text);
}

TEST(HudCanvasLayout, ReaderFillsIdsAndHoldsValues) {
    // Ids are settled in one forward pass: a missing id and id 0 both take the counter's next
    // number, and a given id moves the counter past itself, so 7 leaves it at 8.
    const auto a = HudCanvasLayout::from_json(R"({"widgets":[{}, {"id":0}, {"id":7}]})");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->widgets.size(), 3u);
    EXPECT_EQ(a->widgets[0].id, 1u);
    EXPECT_EQ(a->widgets[1].id, 2u);
    EXPECT_EQ(a->widgets[2].id, 7u);
    EXPECT_EQ(a->next_id, 8u);
    EXPECT_TRUE(a->visible);
    EXPECT_EQ(a->widgets[0].name, "Widget");
    EXPECT_FLOAT_EQ(a->widgets[0].norm_x, 0.05f);
    EXPECT_FLOAT_EQ(a->widgets[0].width_px, 160.0f);
    EXPECT_FLOAT_EQ(a->widgets[0].value, 0.75f);

    // Kind 9 falls back to Label, width 5 rises to 20 (add_widget stops at 24), and a colour of
    // three numbers leaves the default in place.
    const auto b = HudCanvasLayout::from_json(
        R"({"widgets":[{"id":5,"kind":9,"width_px":5,"bg_color":[1,1,1]}, {"id":0}]})");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->widgets[0].id, 5u);
    EXPECT_EQ(b->widgets[1].id, 6u);
    EXPECT_EQ(b->widgets[0].kind, HudWidgetKind::Label);
    EXPECT_FLOAT_EQ(b->widgets[0].width_px, 20.0f);
    EXPECT_EQ(b->widgets[0].bg_color, (HudColor{0.04f, 0.09f, 0.16f, 0.84f}));

    // A huge or negative id cannot wrap the counter.
    const auto c = HudCanvasLayout::from_json(R"({"widgets":[{"id":-3}, {"id":1e30}]})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->widgets[0].id, 1u);
    EXPECT_EQ(c->widgets[1].id, 4294967295u);
    EXPECT_EQ(c->next_id, 4294967295u);

    // With the counter exhausted, adding refuses instead of repeating an id.
    HudCanvasLayout full = *c;
    EXPECT_EQ(full.add_widget(HudWidgetKind::Label, "a", "b", 0, 0, 50, 50), 0u);
    EXPECT_EQ(full.widgets.size(), 2u);
    // The top number alone is no refusal: here 4294967295 is still unused and is handed out once,
    // whereas in full a widget already holds it.
    HudCanvasLayout last;
    last.next_id = 4294967294u;
    EXPECT_EQ(last.add_widget(HudWidgetKind::Label, "a", "b", 0, 0, 50, 50), 4294967294u);
    EXPECT_EQ(last.add_widget(HudWidgetKind::Label, "a", "b", 0, 0, 50, 50), 4294967295u);
    EXPECT_EQ(last.add_widget(HudWidgetKind::Label, "a", "b", 0, 0, 50, 50), 0u);
    EXPECT_EQ(last.widgets.size(), 2u);
}

TEST(HudCanvasLayout, ReaderRefusesUnusableDocuments) {
    // A value of the wrong type refuses the whole document, unlike the out-of-range numbers above,
    // which are only held.
    const char* bad[] = {
        "not json",
        "[]",
        R"({"format":"QUORHUD1"})",
        R"({"widgets":{}})",
        R"({"widgets":[3]})",
        R"({"widgets":[{"name":5}]})",
        R"({"widgets":[{"accent_color":[1,"x",1,1]}]})",
        R"({"widgets":[], "visible": 1})",
    };
    for (const char* text : bad) EXPECT_FALSE(HudCanvasLayout::from_json(text).has_value()) << text;
    EXPECT_TRUE(HudCanvasLayout::from_json(R"({"widgets":[]})").has_value());
}

}  // namespace
}  // namespace quor
