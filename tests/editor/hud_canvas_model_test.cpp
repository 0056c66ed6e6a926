// The HUD canvas as the viewport and the design stage show it: bindings, the six widget drawings, the overlay's
// place and clicks, the stage geometry, snapping and the add buttons, checked through the recording draw sink.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/tools_dock/hud_canvas_model.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/scene/scene.h"

namespace quor::editor {
namespace {

// Checks the HUD canvas rules by calling them with hand-made widgets and comparing the resulting
// text, rectangles and draw commands. A widget's binding is evaluated into a LiveHudSample, a text
// and a bar fraction, and that sample is what render_hud_widget draws. The recording sink lists
// commands in drawing order and keeps them until clear(), so tests pick commands by position and
// clear between drawings. Geometry is measured against a 1280 x 720 canvas, with anchors as
// fractions and sizes in pixels. This helper gives its widgets the value 0.3, which shows through
// wherever a binding does not apply.
HudWidget widget(HudWidgetKind kind, std::string text, std::string binding = {}) {
    HudWidget w;
    w.kind = kind;
    w.text = std::move(text);
    w.binding = std::move(binding);
    w.value = 0.3f;
    return w;
}

TEST(HudCanvasModel, BindingsReadTheirLiveValues) {
    HealthShieldPool pool;
    pool.hp = 50.0f;
    pool.max_hp = 0.0f;  // divides by 1
    pool.shield = 30.0f;
    pool.max_shield = 60.0f;
    Scene no_player;
    BlueprintGraph bp;
    bp.set_variable("lap", 250.0f);
    bp.set_variable("half", 42.5f);
    // The sources hold pointers to the locals above, so those must outlive src. The same src is
    // changed further down to reach the clamps and the vehicle case.
    HudBindingSources src{90.0f, 250, &pool, &no_player, &bp};
    struct Row { std::string text, binding, want_text; float want_value; };
    // The fraction is the live value over a fixed full scale: 90 / 120 fps = 0.75, 250 / 1000
    // points = 0.25, blueprint 42.5 / 100 = 0.425, while lap 250 / 100 is held at 1. A missing
    // blueprint variable reads as 0. An empty binding, a bare "bp:" or a different letter case
    // leaves the widget's own text and 0.3. The "%n%s" row shows that widget text is copied as
    // data and never read as a format.
    const Row rows[] = {
        {"Own", "", "Own", 0.3f},
        {"FPS", "fps", "FPS: 90", 0.75f},
        {"Score", "score", "Score: 250", 0.25f},
        {"HP", "player_hp", "HP  100%", 1.0f},
        {"Shield", "player_shield", "Shield  50%", 0.5f},
        {"Speed", "player_speed", "Speed: 0 km/h", 0.0f},
        {"Lap", "bp:lap", "Lap: 250.0", 1.0f},
        {"Half", "bp:half", "Half: 42.5", 0.425f},
        {"Missing", "bp:none", "Missing: 0.0", 0.0f},
        {"Own", "bp:", "Own", 0.3f},
        {"Own", "FPS", "Own", 0.3f},
        {"Own", "BP:lap", "Own", 0.3f},
        {"%n%s", "fps", "%n%s: 90", 0.75f},
    };
    for (const Row& r : rows) {
        const LiveHudSample s = evaluate_widget_binding(src, widget(HudWidgetKind::Bar, r.text, r.binding));
        EXPECT_EQ(s.text, r.want_text) << r.binding;
        EXPECT_FLOAT_EQ(s.value, r.want_value) << r.binding;
    }
    // Both values lie past their full scales, 500 over 120 and 5000 over 1000, so the fraction has
    // to stop at exactly 1 or a bar would be filled beyond its frame.
    src.fps = 500.0f;
    src.score = 5000;
    EXPECT_EQ(evaluate_widget_binding(src, widget(HudWidgetKind::Bar, "F", "fps")).value, 1.0f);
    EXPECT_EQ(evaluate_widget_binding(src, widget(HudWidgetKind::Bar, "S", "score")).value, 1.0f);

    // With a player vehicle, health and speed come from it.
    Scene with_car;
    const std::uint64_t car = with_car.spawn("Car", Transform64{});
    VehicleComponent v;
    v.health = 30.0f;
    v.max_health = 60.0f;
    // A negative speed is shown by its size: -110 reads as 110 km/h and fills 110 / 220 = 0.5 of
    // the bar.
    v.current_speed_kmh = -110.0f;
    with_car.get(car)->vehicle = v;
    src.scene = &with_car;
    // src still points at the pool, whose 50 hp over a divisor of 1 gave 100% above. Reading 30 /
    // 60 = 50% here proves that the vehicle wins over the pool.
    EXPECT_EQ(evaluate_widget_binding(src, widget(HudWidgetKind::Bar, "HP", "player_hp")).text, "HP  50%");
    const LiveHudSample speed = evaluate_widget_binding(src, widget(HudWidgetKind::Bar, "Speed", "player_speed"));
    EXPECT_EQ(speed.text, "Speed: 110 km/h");
    EXPECT_FLOAT_EQ(speed.value, 0.5f);
}

TEST(HudCanvasModel, TextsAreCutAtNinetyFiveBytesOnACharacterBoundary) {
    // Pool, scene and blueprint are null here; the two bindings used below, fps and score, get by
    // on the numbers alone.
    const HudBindingSources src{60.0f, 7, nullptr, nullptr, nullptr};
    // The limit covers the finished line, not just the widget's own text: 200 letters already fill
    // the 95 bytes, so the ": 60" after them is lost.
    const LiveHudSample ascii = evaluate_widget_binding(src, widget(HudWidgetKind::Label, std::string(200, 'a'), "fps"));
    EXPECT_EQ(ascii.text, std::string(95, 'a'));
    // "ş" is two bytes: 47 of them fill 94 bytes and the 48th would end at byte 96.
    std::string turkish;
    for (int i = 0; i < 60; ++i) turkish += "\xC5\x9F";
    // A plain cut at byte 95 would leave the first half of the 48th letter, which is invalid
    // UTF-8. The cut steps back to byte 94 instead.
    const LiveHudSample cut = evaluate_widget_binding(src, widget(HudWidgetKind::Label, turkish, "score"));
    EXPECT_EQ(cut.text.size(), 94u);
}

TEST(HudCanvasModel, EachKindDrawsItsShapesInItsColours) {
    // Each character measures 7 x 13 in this sink, and every text position expected below is
    // worked out from that.
    RecordingDrawSink sink(7.0f, 13.0f);
    HudWidget bar = widget(HudWidgetKind::Bar, "HP");
    // Channels are multiplied by 255 and the fraction is dropped, not rounded: 0.09 gives 22.95
    // and becomes 22, 0.84 gives 214.2 and becomes 214, and an accent of 0.5 becomes 127.
    bar.bg_color = {0.04f, 0.09f, 0.16f, 0.84f};
    bar.accent_color = {1.0f, 0.5f, 0.0f, 1.0f};
    bar.text_color = {1.0f, 1.0f, 1.0f, 1.0f};
    render_hud_widget(sink, bar, LiveHudSample{"HP", 0.5f}, Vec2{10, 20}, Vec2{214, 46}, false);
    // A bar is drawn as background, fill, outline and text, in that order. The count is asserted
    // because the checks below index into the list and would read past its end if a command were
    // missing.
    ASSERT_EQ(sink.commands().size(), 4u);
    EXPECT_EQ(sink.commands()[0].op, DrawOp::RectFilled);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{10, 22, 40, 214}));
    EXPECT_EQ(sink.commands()[0].rounding, 6.0f);
    // The fill is inset by 2 px on each side, so it runs from x = 10 + 2 to 12 + 100 = 112 and
    // ends at y = 46 - 2 = 44.
    EXPECT_EQ(sink.commands()[1].points[1], (Vec2{112.0f, 44.0f}));  // fill (204 - 4) x 0.5 = 100 wide
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{255, 127, 0, 255}));
    EXPECT_EQ(sink.commands()[2].colour, (Rgba8{255, 127, 0, 216}));  // outline alpha x 0.85
    EXPECT_EQ(sink.commands()[2].thickness, 1.2f);
    EXPECT_EQ(sink.commands()[3].points[0], (Vec2{18.0f, 26.5f}));  // (26 - 13) / 2 below the top
    sink.clear();
    // Here the fill would be 200 x 0.004 = 0.8 px wide, so the background is the one filled
    // rectangle left.
    render_hud_widget(sink, bar, LiveHudSample{"HP", 0.004f}, Vec2{10, 20}, Vec2{214, 46}, false);
    EXPECT_EQ(sink.count(DrawOp::RectFilled), 1u);  // a fill of 1 px or less is not drawn

    sink.clear();
    // The widget has a text, yet a crosshair draws none.
    HudWidget cross = widget(HudWidgetKind::Crosshair, "+");
    render_hud_widget(sink, cross, LiveHudSample{"+", 0.0f}, Vec2{0, 0}, Vec2{28, 28}, false);
    ASSERT_EQ(sink.count(DrawOp::Line), 4u);
    EXPECT_EQ(sink.count(DrawOp::Text), 0u);
    const auto lines = sink.of(DrawOp::Line);
    // The left arm starts 0.42 of the width from the centre, at 14 - 11.76 = 2.24, and stops 3 px
    // short of it at x = 11, which leaves a gap around the dot.
    EXPECT_FLOAT_EQ(lines[0].points[0].x, 14.0f - 28.0f * 0.42f);
    EXPECT_EQ(lines[0].points[1], (Vec2{11.0f, 14.0f}));
    EXPECT_EQ(lines[0].thickness, 1.8f);
    EXPECT_EQ(sink.of(DrawOp::CircleFilled)[0].radius, 2.0f);

    sink.clear();
    HudWidget button = widget(HudWidgetKind::Button, "GO");
    // The last argument marks the widget as selected. That adds two commands after the button's
    // own three: an outline 2 px outside the rectangle and a resize grip that starts 7 px inside
    // the bottom right corner.
    render_hud_widget(sink, button, LiveHudSample{"GO", 0.0f}, Vec2{0, 0}, Vec2{100, 30}, true);
    EXPECT_EQ(sink.commands()[1].colour, (Rgba8{235, 248, 255, 210}));
    // "GO" is 14 x 13 in this sink, so it starts at (100 - 14) / 2 = 43 and (30 - 13) / 2 = 8.5.
    EXPECT_EQ(sink.find_text("GO")->points[0], (Vec2{43.0f, 8.5f}));  // centred
    // The reference points into the sink's list and must not be used after the next clear().
    const DrawCommand& outline = sink.commands()[3];
    EXPECT_EQ(outline.op, DrawOp::Rect);
    EXPECT_EQ(outline.colour, (Rgba8{255, 224, 92, 255}));
    EXPECT_EQ(outline.points[0], (Vec2{-2.0f, -2.0f}));
    EXPECT_EQ(sink.commands()[4].points[0], (Vec2{93.0f, 23.0f}));  // the resize grip

    sink.clear();
    HudWidget panel = widget(HudWidgetKind::Panel, "");
    render_hud_widget(sink, panel, LiveHudSample{"", 0.0f}, Vec2{0, 0}, Vec2{220, 96}, false);
    EXPECT_EQ(sink.count(DrawOp::Text), 0u);
    sink.clear();
    // A kind outside the enum draws nothing at all, not even a background, and takes the general
    // name "Widget".
    HudWidget unknown = widget(static_cast<HudWidgetKind>(9), "x");
    render_hud_widget(sink, unknown, LiveHudSample{"x", 0.0f}, Vec2{0, 0}, Vec2{20, 20}, false);
    EXPECT_TRUE(sink.commands().empty());
    EXPECT_EQ(hud_widget_kind_name(static_cast<HudWidgetKind>(9)), "Widget");
    EXPECT_EQ(hud_widget_kind_name(HudWidgetKind::Badge), "Stat Badge");
}

TEST(HudCanvasModel, OverlayDrawsVisibleWidgetsAtPixelSizeAndFiresButtonsUnderTheClick) {
    HudCanvasLayout canvas;
    const HudBindingSources src{};
    RecordingDrawSink sink;
    EXPECT_TRUE(draw_hud_canvas_overlay(sink, canvas, src, Vec2{0, 0}, Vec2{800, 600}, Vec2{1, 1}).empty());
    EXPECT_TRUE(sink.commands().empty());  // no widgets
    // The bar is added first and widgets are drawn in that order, so the first recorded command is
    // its background.
    const std::uint32_t bar = canvas.add_widget(HudWidgetKind::Bar, "Bar", "HP", 0.5f, 0.5f, 200.0f, 26.0f);
    const std::uint32_t a = canvas.add_widget(HudWidgetKind::Button, "A", "A", 0.1f, 0.1f, 100.0f, 40.0f);
    const std::uint32_t b = canvas.add_widget(HudWidgetKind::Button, "B", "B", 0.1f, 0.1f, 100.0f, 40.0f);
    // This button lies under the same click but gets no event, so it must add nothing to the fired
    // list, not even an empty string.
    const std::uint32_t silent = canvas.add_widget(HudWidgetKind::Button, "C", "C", 0.1f, 0.1f, 100.0f, 40.0f);
    canvas.find_widget(a)->blueprint_event = "J";
    canvas.find_widget(b)->blueprint_event = "K";
    (void)silent;
    const Vec2 origin{100, 50};
    // The click lands on the buttons' shared top-left corner (edges count).
    const auto fired = draw_hud_canvas_overlay(sink, canvas, src, origin, Vec2{800, 600}, Vec2{180, 110});
    // The click is at 100 + 0.1 x 800 = 180 and 50 + 0.1 x 600 = 110. Overlapping buttons all
    // fire, in the order they were added, rather than just the topmost one.
    EXPECT_EQ(fired, (std::vector<std::string>{"J", "K"}));
    const DrawCommand& bar_fill = sink.commands()[0];
    // The anchor is scaled to the image and shifted by its origin: 100 + 0.5 x 800 = 500 and 50 +
    // 0.5 x 600 = 350.
    EXPECT_EQ(bar_fill.points[0], (Vec2{500, 350}));
    // On an image smaller than the 1280 x 720 canvas the canvas is scaled to it, as the design stage shows it.
    EXPECT_FLOAT_EQ(bar_fill.points[1].x, 500.0f + 200.0f * 800.0f / 1280.0f);
    EXPECT_FLOAT_EQ(bar_fill.points[1].y, 350.0f + 26.0f * 600.0f / 720.0f);
    sink.clear();
    // Without a click position the overlay just draws. The same bar now starts at 100 + 800 = 900
    // and 50 + 450 = 500.
    draw_hud_canvas_overlay(sink, canvas, src, origin, Vec2{1600, 900}, std::nullopt);
    EXPECT_EQ(sink.commands()[0].points[0], (Vec2{900, 500}));
    EXPECT_EQ(sink.commands()[0].points[1], (Vec2{1100, 526}));  // 200 x 26 px on an image at least the canvas's size
    sink.clear();
    EXPECT_TRUE(draw_hud_canvas_overlay(sink, canvas, src, origin, Vec2{800, 600}, std::nullopt).empty());
    // One pixel left of the shared edge misses all three buttons.
    EXPECT_TRUE(draw_hud_canvas_overlay(sink, canvas, src, origin, Vec2{800, 600}, Vec2{179, 110}).empty());
    canvas.find_widget(bar)->visible = false;
    sink.clear();
    draw_hud_canvas_overlay(sink, canvas, src, origin, Vec2{800, 600}, std::nullopt);
    EXPECT_EQ(sink.find_text("HP"), nullptr);
    canvas.visible = false;
    sink.clear();
    // The same click fired two events above; hiding the whole canvas stops the events as well as
    // the drawing.
    EXPECT_TRUE(draw_hud_canvas_overlay(sink, canvas, src, origin, Vec2{800, 600}, Vec2{180, 110}).empty());
    EXPECT_TRUE(sink.commands().empty());
}

TEST(HudCanvasModel, StageGeometryScalesWidgetsNeverBelowTheirMinimum) {
    const HudStage wide = hud_stage(Vec2{10, 20}, Vec2{800, 400});
    // The stage keeps 4 px free on each side and has a 16:9 shape. Here height is the limit: 400 -
    // 8 = 392, and the width of about 697 that follows fits into 792, so the rest is split evenly
    // left and right.
    EXPECT_FLOAT_EQ(wide.size.y, 392.0f);
    EXPECT_FLOAT_EQ(wide.size.x, 392.0f * 1.7777778f);
    EXPECT_FLOAT_EQ(wide.origin.y, 24.0f);
    EXPECT_FLOAT_EQ(wide.origin.x, 10.0f + (800.0f - wide.size.x) * 0.5f);
    const HudStage tall = hud_stage(Vec2{0, 0}, Vec2{408, 600});
    // Now width is the limit: 408 - 8 = 400, which gives 400 x 9 / 16 = 225. The stage starts at
    // (4, 187.5), used again below.
    EXPECT_EQ(tall.size.x, 400.0f);
    EXPECT_EQ(tall.size.y, 225.0f);
    const HudStage tiny = hud_stage(Vec2{0, 0}, Vec2{300, 40});
    // Only 32 px of height would remain, so the stage is held at 80 even though that is taller
    // than the area given.
    EXPECT_EQ(tiny.size.y, 80.0f);

    HudWidget w;
    w.norm_x = 0.5f;
    w.norm_y = 0.25f;
    w.width_px = 200.0f;
    w.height_px = 26.0f;
    const HudStageRect r = hud_stage_widget_rect(tall, w);
    EXPECT_EQ(r.min, (Vec2{4.0f + 200.0f, 187.5f + 56.25f}));  // stage origin plus the scaled corner
    // Sizes shrink by 400 / 1280 = 0.3125, so 200 px become 62.5.
    EXPECT_FLOAT_EQ(r.max.x - r.min.x, 62.5f);
    EXPECT_FLOAT_EQ(r.max.y - r.min.y, 14.0f);  // 26 x 0.3125 is below the 14 px floor
}

TEST(HudCanvasModel, MoveResizeAndSnap) {
    struct Row { float in, out; };
    // Anchors snap to the nearest multiple of 0.05 and an exact half goes up: 0.425 / 0.05 = 8.5
    // becomes 9 steps, or 0.45, while 0.42 is 8.4 steps and falls to 0.4.
    const Row rows[] = {{0.43f, 0.45f}, {0.425f, 0.45f}, {0.42f, 0.4f},  {0.024f, 0.0f},
                        {0.025f, 0.05f}, {0.96f, 0.95f}, {0.0f, 0.0f}, {0.975f, 1.0f}};
    for (const Row& r : rows) EXPECT_FLOAT_EQ(hud_snap_anchor(r.in), r.out) << r.in;

    const HudStage stage{Vec2{0, 0}, Vec2{640, 360}};  // half the canvas
    HudWidget w;
    w.norm_x = 0.4f;
    w.norm_y = 0.9f;
    w.width_px = 200.0f;
    w.height_px = 30.0f;
    // Drags arrive in stage pixels and become fractions of the stage: 64 / 640 adds 0.1 to x,
    // while 72 / 360 would take y to 1.1 and is stopped at 0.96, so part of the canvas stays below
    // the anchor.
    hud_move_widget(w, stage, Vec2{64.0f, 72.0f});
    EXPECT_FLOAT_EQ(w.norm_x, 0.5f);
    EXPECT_FLOAT_EQ(w.norm_y, 0.96f);  // held
    hud_move_widget(w, stage, Vec2{-1000.0f, 0.0f});
    EXPECT_EQ(w.norm_x, 0.0f);
    // Sizes are kept in canvas pixels, so a drag on this half-size stage counts double: 10 px add
    // 20 and 5 px add 10.
    hud_resize_widget(w, stage, Vec2{10.0f, 5.0f});
    EXPECT_FLOAT_EQ(w.width_px, 220.0f);
    EXPECT_FLOAT_EQ(w.height_px, 40.0f);
    // The sides are limited separately: the width stops at its minimum of 24 and the height at its
    // maximum of 540.
    hud_resize_widget(w, stage, Vec2{-500.0f, 900.0f});
    EXPECT_EQ(w.width_px, 24.0f);
    EXPECT_EQ(w.height_px, 540.0f);
}

TEST(HudCanvasModel, AddButtonsMakeTheirWidgets) {
    HudCanvasLayout canvas;
    const auto& buttons = hud_add_buttons();
    EXPECT_EQ(buttons[2].english, "+ Button");
    std::vector<std::uint32_t> ids;
    for (const HudAddButton& b : buttons) ids.push_back(hud_add_widget(canvas, b));
    // Lookups wait until every widget has been added. The canvas keeps its widgets in a vector,
    // and growing a vector moves its elements, which would leave earlier pointers dangling.
    const HudWidget* first = canvas.find_widget(ids[0]);
    const HudWidget* third = canvas.find_widget(ids[2]);
    EXPECT_FLOAT_EQ(first->norm_x, 0.08f);
    EXPECT_FLOAT_EQ(first->norm_y, 0.12f);
    EXPECT_EQ(third->kind, HudWidgetKind::Button);
    EXPECT_EQ(third->name, "Action Button");
    EXPECT_EQ(third->text, "ACTION (J)");
    EXPECT_EQ(third->blueprint_event, "J");
    EXPECT_TRUE(first->blueprint_event.empty());
    EXPECT_EQ(canvas.find_widget(ids[5])->width_px, 28.0f);
}

// Anchors are given as fractions of the canvas and sizes in pixels, matching the fields they fill.
HudWidget widget_at(float x, float y, float w, float h) {
    HudWidget widget;
    widget.norm_x = x;
    widget.norm_y = y;
    widget.width_px = w;
    widget.height_px = h;
    return widget;
}

TEST(HudCanvasModel, ANewWidgetGoesToTheFirstFreePlace) {
    struct Row {
        const char* what;
        std::vector<HudWidget> there;
        Vec2 anchor;
    };
    // The search goes along a row before moving down. The 960 px bar blocks up to 968 with the
    // gap, so the first free start is 0.78 x 1280 = 998.4. Panels 540 px high block up to 548, so
    // the next free row is 0.77 x 720 = 554.4. On the full canvas, four widgets mean four steps of
    // 0.05 from the start, which gives (0.28, 0.32).
    const Row rows[] = {
        {"empty canvas", {}, {0.08f, 0.12f}},
        {"beside a label", {widget_at(0.08f, 0.12f, 190, 30)}, {0.28f, 0.12f}},  // 102..292 taken, 8 px apart
        {"past a wide bar", {widget_at(0.0f, 0.12f, 960, 30)}, {0.78f, 0.12f}},
        {"below two big panels", {widget_at(0, 0, 960, 540), widget_at(0.7f, 0, 960, 540)}, {0.08f, 0.77f}},
        {"in the one free corner",
         {widget_at(0, 0, 960, 540), widget_at(0.7f, 0, 960, 540), widget_at(0, 0.75f, 960, 540)},
         {0.78f, 0.77f}},
        // Nothing free: the steps from (0.08, 0.12), one per widget there.
        {"full canvas",
         {widget_at(0, 0, 960, 540), widget_at(0.7f, 0, 960, 540), widget_at(0, 0.75f, 960, 540),
          widget_at(0.7f, 0.75f, 960, 540)},
         {0.28f, 0.32f}},
    };
    for (const Row& row : rows) {
        HudCanvasLayout canvas;
        // The list is set directly, so the widgets stand exactly where the row puts them, overlaps
        // included.
        canvas.widgets = row.there;
        const Vec2 at = hud_free_anchor(canvas, 190, 30);
        EXPECT_NEAR(at.x, row.anchor.x, 1e-5f) << row.what;
        EXPECT_NEAR(at.y, row.anchor.y, 1e-5f) << row.what;
    }
}

// Two of each widget added one after another lie on the canvas and apart from each other, on the canvas and on a
// stage a quarter of its size, where each is drawn at least 18 x 14.
TEST(HudCanvasModel, AddedWidgetsDoNotPileUp) {
    HudCanvasLayout canvas;
    // The second round has to find places around everything from the first, which is where copies
    // would land on each other.
    for (int round = 0; round < 2; ++round)
        for (const HudAddButton& b : hud_add_buttons()) ASSERT_NE(hud_add_widget(canvas, b), 0u);
    const HudStage stage{Vec2{10, 20}, Vec2{320, 180}};
    for (std::size_t i = 0; i < canvas.widgets.size(); ++i) {
        const HudRect a = HudCanvasLayout::compute_widget_rect(canvas.widgets[i], 1280, 720);
        EXPECT_LE(canvas.widgets[i].norm_x * 1280 + canvas.widgets[i].width_px, 1280.0f) << i;
        EXPECT_LE(canvas.widgets[i].norm_y * 720 + canvas.widgets[i].height_px, 720.0f) << i;
        const HudStageRect sa = hud_stage_widget_rect(stage, canvas.widgets[i]);
        for (std::size_t j = i + 1; j < canvas.widgets.size(); ++j) {
            const HudRect b = HudCanvasLayout::compute_widget_rect(canvas.widgets[j], 1280, 720);
            // Being apart along one axis is enough, but on the canvas it takes a gap of at least 8
            // px.
            EXPECT_TRUE(a.x + a.width + 8 <= b.x || b.x + b.width + 8 <= a.x || a.y + a.height + 8 <= b.y ||
                        b.y + b.height + 8 <= a.y)
                << i << " and " << j << " overlap on the canvas";
            // The canvas gap alone does not settle this. At a quarter of the size 8 px shrink to
            // 2, while a widget 28 px wide would be 7 and is raised to 18, so it grows towards its
            // neighbour. Touching edges are allowed here.
            const HudStageRect sb = hud_stage_widget_rect(stage, canvas.widgets[j]);
            EXPECT_TRUE(sa.max.x <= sb.min.x || sb.max.x <= sa.min.x || sa.max.y <= sb.min.y || sb.max.y <= sa.min.y)
                << i << " and " << j << " overlap on the small stage";
        }
    }
}

TEST(HudCanvasModel, StageBackgroundGridAndHint) {
    RecordingDrawSink sink;
    draw_hud_stage_background(sink, HudStage{Vec2{0, 0}, Vec2{400, 225}}, true, Language::English);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{9, 17, 30, 255}));
    // The grid is 16 faint lines and 2 brighter ones, counted by colour below.
    EXPECT_EQ(sink.count(DrawOp::Line), 18u);
    EXPECT_EQ(sink.in_colour(Rgba8{56, 189, 248, 60}).size(), 2u);
    EXPECT_EQ(sink.in_colour(Rgba8{45, 72, 108, 36}).size(), 16u);
    // The hint (469 px in 7-px characters) is wider than the stage less its margins: two centred lines, the pair
    // centred in height.
    EXPECT_EQ(sink.count(DrawOp::Text), 2u);
    const DrawCommand* first = sink.find_text("Add '+ Label / + Bar / + Button' above or pick a");
    const DrawCommand* second = sink.find_text("starter HUD preset");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The first line has 48 characters, so it starts at (400 - 48 x 7) / 2 = 32, and the 18 of the
    // second give 137. Together they are 26 px high, so they start at (225 - 26) / 2 = 99.5, with
    // the second 13 px lower.
    EXPECT_EQ(first->points[0].x, 32.0f);
    EXPECT_EQ(first->points[0].y, 99.5f);
    EXPECT_EQ(second->points[0].x, 137.0f);
    EXPECT_EQ(second->points[0].y, 112.5f);
    // A stage wide enough keeps it on one line in its middle.
    sink.clear();
    draw_hud_stage_background(sink, HudStage{Vec2{0, 0}, Vec2{800, 450}}, true, Language::English);
    EXPECT_EQ(sink.count(DrawOp::Text), 1u);
    const DrawCommand* whole = sink.find_text("Add '+ Label / + Bar / + Button' above or pick a starter HUD preset");
    ASSERT_NE(whole, nullptr);
    // 67 characters are 469 px wide: (800 - 469) / 2 = 165.5, and (450 - 13) / 2 = 218.5.
    EXPECT_EQ(whole->points[0].x, 165.5f);
    EXPECT_EQ(whole->points[0].y, 218.5f);
    sink.clear();
    draw_hud_stage_background(sink, HudStage{Vec2{0, 0}, Vec2{400, 225}}, false, Language::Turkish);
    EXPECT_EQ(sink.count(DrawOp::Text), 0u);
}

// Widgets that lie apart on the canvas lie apart over the viewport image too, at every image size: where the image
// is smaller than the canvas it shows the canvas as the design stage does; where it is larger the widgets keep their
// pixel size and only their anchors spread out.
TEST(HudCanvasModel, WidgetsApartOnTheCanvasStayApartOverTheImage) {
    HudCanvasLayout added;
    for (const HudAddButton& b : hud_add_buttons()) hud_add_widget(added, b);
    for (const HudAddButton& b : hud_add_buttons()) hud_add_widget(added, b);
    // The array copies its canvases, so both rounds of adding must be finished before this line.
    const HudCanvasLayout canvases[] = {HudCanvasLayout::action_rpg_hud(), HudCanvasLayout::racing_telemetry_hud(), added};
    // 1000 x 900 and 1600 x 500 are smaller than the canvas along one side only, and 900 x 560 has
    // a different shape, so the two axes scale by different amounts.
    const Vec2 sizes[] = {{400, 225}, {640, 360}, {900, 560}, {1000, 900}, {1280, 720}, {1600, 500}, {1920, 1080}};
    const auto apart = [](Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
        return a1.x <= b0.x || b1.x <= a0.x || a1.y <= b0.y || b1.y <= a0.y;
    };
    const Vec2 origin{40, 70};
    for (std::size_t c = 0; c < std::size(canvases); ++c) {
        const std::vector<HudWidget>& ws = canvases[c].widgets;
        for (const Vec2 size : sizes) {
            SCOPED_TRACE("canvas " + std::to_string(c) + " at " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
            for (const HudWidget& w : ws) {
                const HudStageRect r = hud_image_widget_rect(origin, size, w);
                const HudRect px = HudCanvasLayout::compute_widget_rect(w, size.x, size.y);
                // At least the canvas's size along a side: the pixel size and the anchor scaled to the image.
                if (size.x >= 1280.0f) { EXPECT_NEAR(r.max.x - r.min.x, px.width, 0.001f) << w.name; }
                if (size.y >= 720.0f) { EXPECT_FLOAT_EQ(r.min.y, origin.y + px.y) << w.name; }
                // Smaller along both: the canvas scaled to the image, its corner where the stage of the image's
                // size puts it.
                if (size.x < 1280.0f && size.y < 720.0f) {
                    const HudRect on_canvas = HudCanvasLayout::compute_widget_rect(w, 1280.0f, 720.0f);
                    // Just the corner is compared with the stage. The stage raises small widgets
                    // to 18 x 14, whereas the image rectangle is checked below against plain
                    // scaling without that floor.
                    EXPECT_EQ(r.min, hud_stage_widget_rect(HudStage{origin, size}, w).min) << w.name;
                    EXPECT_NEAR(r.max.x - r.min.x, on_canvas.width * size.x / 1280.0f, 0.001f) << w.name;
                    EXPECT_NEAR(r.max.y - r.min.y, on_canvas.height * size.y / 720.0f, 0.001f) << w.name;
                }
            }
            for (std::size_t i = 0; i < ws.size(); ++i)
                for (std::size_t j = i + 1; j < ws.size(); ++j) {
                    const HudRect a = HudCanvasLayout::compute_widget_rect(ws[i], 1280.0f, 720.0f);
                    const HudRect b = HudCanvasLayout::compute_widget_rect(ws[j], 1280.0f, 720.0f);
                    // Pairs that already overlap on the canvas are skipped, because the rule
                    // promises nothing about them.
                    if (!apart({a.x, a.y}, {a.x + a.width, a.y + a.height}, {b.x, b.y}, {b.x + b.width, b.y + b.height}))
                        continue;
                    const HudStageRect ra = hud_image_widget_rect(origin, size, ws[i]);
                    const HudStageRect rb = hud_image_widget_rect(origin, size, ws[j]);
                    EXPECT_TRUE(apart(ra.min, ra.max, rb.min, rb.max)) << ws[i].name << " and " << ws[j].name;
                }
        }
    }
}

}  // namespace
}  // namespace quor::editor
