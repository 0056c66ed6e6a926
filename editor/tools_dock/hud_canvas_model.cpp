/*
 * Draws the game's HUD canvas, both over a rendered image and on the editor's stage, and applies
 * the edits made there. For each visible widget the overlay computes a rectangle, turns the
 * binding into a live text and value, draws the result and collects the events of clicked buttons.
 * Layout is based on a 1280 x 720 canvas, with anchors stored as fractions and sizes in canvas
 * pixels. Stage drawing, dragging and resizing share hud_stage_scale, so mouse movement and drawn
 * size agree. The functions keep no state; edits go straight into the widget or canvas passed in.
 */
#include "editor/tools_dock/hud_canvas_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "editor/draw_kit/row_flow.h"
#include "engine/core/text_util.h"
#include "engine/gameplay/blueprint.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/scene/scene.h"

namespace quor::editor {
namespace {

constexpr std::size_t kHudTextBytes = 95;
constexpr Rgba8 kHudHighlight{255, 224, 92, 255};

// NaN is handled apart because std::clamp would pass it through into the sizes drawn.
float hud_unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

/// The formatted text cut to what the widget's 96-byte buffer holds, never inside a character.
std::string hud_text(const char* fmt, const std::string& label, double value) {
    // The first call only measures. The buffer then gets one byte more for the terminator, which
    // the later resize drops again.
    const int n = std::snprintf(nullptr, 0, fmt, label.c_str(), value);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), fmt, label.c_str(), value);
    out.resize(static_cast<std::size_t>(n));
    return std::string(detail::utf8_truncate(out, kHudTextBytes));
}

Rgba8 hud_widget_colour(const HudColor& c, float alpha_scale = 1.0f) {
    // The factor multiplies the widget's own alpha: 0.8 with a factor of 0.55 draws at 0.44.
    return rgba8_from_unit(c[0], c[1], c[2], c[3] * alpha_scale);
}

Vec2 hud_offset(Vec2 a, Vec2 b) { return Vec2{a.x + b.x, a.y + b.y}; }

/// The player's vehicle, when the scene has an active player entity that has one.
const VehicleComponent* hud_player_vehicle(const Scene* scene) {
    if (scene == nullptr) return nullptr;
    const std::optional<std::uint64_t> id = scene->active_player_entity();
    if (!id) return nullptr;
    const Entity* e = scene->get(*id);
    return (e != nullptr && e->vehicle) ? &*e->vehicle : nullptr;
}

}  // namespace

LiveHudSample evaluate_widget_binding(const HudBindingSources& src, const HudWidget& w) {
    // The sample starts as the widget's own text and value, so an empty or unknown binding shows
    // them unchanged.
    LiveHudSample s{w.text, w.value};
    const std::string& b = w.binding;
    if (b.empty()) return s;
    const std::string& label = w.text;
    if (b == "fps") {
        // A bar is full at 120 FPS, so 60 gives 0.5; the text prints the rate without that limit.
        s.value = hud_unit(src.fps / 120.0f);
        s.text = hud_text("%s: %.0f", label, src.fps);
    } else if (b == "score") {
        // Full at 1000 points: 250 gives 0.25. The lower end is not cut here, but a bar clamps the
        // value again when it is drawn.
        s.value = std::min(static_cast<float>(src.score) / 1000.0f, 1.0f);
        s.text = std::string(detail::utf8_truncate(label + ": " + std::to_string(src.score), kHudTextBytes));
    } else if (b == "player_hp") {
        // A player with a vehicle shows the vehicle's health, and the health pool counts only
        // without one. Raising the maximum to at least 1 keeps a zero maximum from dividing by
        // zero.
        if (const VehicleComponent* v = hud_player_vehicle(src.scene)) {
            s.value = hud_unit(v->health / std::max(v->max_health, 1.0f));
        } else {
            s.value = src.health != nullptr ? hud_unit(src.health->hp / std::max(src.health->max_hp, 1.0f)) : 0.0f;
        }
        // The percentage comes from the clamped value and so stays within 0 to 100: 45 of 60 with
        // the label "HP" reads "HP  75%".
        s.text = hud_text("%s  %.0f%%", label, static_cast<double>(s.value) * 100.0);
    } else if (b == "player_shield") {
        // The shield is taken from the pool even when the player has a vehicle.
        s.value = src.health != nullptr ? hud_unit(src.health->shield / std::max(src.health->max_shield, 1.0f)) : 0.0f;
        s.text = hud_text("%s  %.0f%%", label, static_cast<double>(s.value) * 100.0);
    } else if (b == "player_speed") {
        const VehicleComponent* v = hud_player_vehicle(src.scene);
        // The sign is dropped, so reversing shows a positive speed. The bar is full at 220 km/h,
        // while the text goes on counting.
        const float speed = v != nullptr ? std::fabs(v->current_speed_kmh) : 0.0f;
        s.value = std::min(speed / 220.0f, 1.0f);
        s.text = hud_text("%s: %.0f km/h", label, speed);
    } else if (b.size() > 3 && b.compare(0, 3, "bp:") == 0) {
        // The variable's name is what follows "bp:"; the bare prefix is too short for this branch
        // and keeps the widget's own text. A value of 45 fills 0.45 of a bar and prints as "45.0".
        const float v = src.blueprint != nullptr ? src.blueprint->get_variable(std::string_view(b).substr(3), 0.0f)
                                                 : 0.0f;
        s.value = hud_unit(v / 100.0f);
        s.text = hud_text("%s: %.1f", label, v);
    }
    return s;
}

std::string_view hud_widget_kind_name(HudWidgetKind kind) {
    static constexpr std::array<std::string_view, 6> kNames = {"Label (Text)", "Progress Bar", "Button (Blueprint)",
                                                              "Glass Panel",  "Crosshair",    "Stat Badge"};
    // The names must stay in the order of the enum, since its value is the index.
    const auto i = static_cast<std::size_t>(kind);
    return i < kNames.size() ? kNames[i] : std::string_view("Widget");
}

void render_hud_widget(DrawSink& sink, const HudWidget& w, const LiveHudSample& sample, Vec2 min, Vec2 max,
                       bool highlight) {
    const float width = max.x - min.x;
    const float h = max.y - min.y;
    const float line = sink.line_height();
    const Rgba8 text = hud_widget_colour(w.text_color);
    // A kind outside these cases draws no body, but can still get the highlight below.
    switch (w.kind) {
        case HudWidgetKind::Label:
            sink.rect_filled(min, max, hud_widget_colour(w.bg_color, 0.55f), 5.0f);
            // The text is centred by height, yet starts at least 2 px down: with a line of 20, a
            // height of 30 gives an offset of 5 and a height of 20 gives 2 instead of 0.
            sink.text(Vec2{min.x + 8.0f, min.y + std::max((h - line) * 0.5f, 2.0f)}, text, sample.text);
            break;
        case HudWidgetKind::Bar: {
            sink.rect_filled(min, max, hud_widget_colour(w.bg_color), 6.0f);
            // The fill keeps 2 px from each side, so a 200 px bar at 0.5 is filled for 98 px and a
            // full one ends at max.x - 2. A widget narrower than 4 px would give a negative
            // length, hence the floor of 0.
            const float f = std::max((width - 4.0f) * hud_unit(sample.value), 0.0f);
            if (f > 1.0f)
                sink.rect_filled(Vec2{min.x + 2.0f, min.y + 2.0f}, Vec2{min.x + 2.0f + f, max.y - 2.0f},
                                 hud_widget_colour(w.accent_color), 4.0f);
            // Drawn after the fill so that the outline lies on top of it.
            sink.rect(min, max, hud_widget_colour(w.accent_color, 0.85f), 6.0f, 1.2f);
            sink.text(Vec2{min.x + 8.0f, min.y + std::max((h - line) * 0.5f, 1.0f)}, text, sample.text);
            break;
        }
        case HudWidgetKind::Button: {
            sink.rect_filled(min, max, hud_widget_colour(w.accent_color, 0.85f), 7.0f);
            sink.rect(min, max, Rgba8{235, 248, 255, 210}, 7.0f, 1.5f);
            const Vec2 t = sink.text_size(sample.text);
            // Text larger than the button keeps its left and top margin and runs over on the far
            // side.
            sink.text(Vec2{min.x + std::max((width - t.x) * 0.5f, 6.0f), min.y + std::max((h - t.y) * 0.5f, 2.0f)}, text,
                      sample.text);
            break;
        }
        case HudWidgetKind::Panel:
            sink.rect_filled(min, max, hud_widget_colour(w.bg_color), 8.0f);
            sink.rect(min, max, hud_widget_colour(w.accent_color), 8.0f, 1.4f);
            if (!sample.text.empty()) sink.text(hud_offset(min, Vec2{10.0f, 7.0f}), text, sample.text);
            break;
        case HudWidgetKind::Crosshair: {
            const Vec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
            // Arms run from 3 px to `a` px from the centre. The floor of 6 keeps them longer than
            // that gap; a 28 x 28 widget gets 11.76.
            const float a = std::max(std::min(width, h) * 0.42f, 6.0f);
            const Rgba8 accent = hud_widget_colour(w.accent_color);
            sink.line(Vec2{c.x - a, c.y}, Vec2{c.x - 3.0f, c.y}, accent, 1.8f);
            sink.line(Vec2{c.x + 3.0f, c.y}, Vec2{c.x + a, c.y}, accent, 1.8f);
            sink.line(Vec2{c.x, c.y - a}, Vec2{c.x, c.y - 3.0f}, accent, 1.8f);
            sink.line(Vec2{c.x, c.y + 3.0f}, Vec2{c.x, c.y + a}, accent, 1.8f);
            sink.circle_filled(c, 2.0f, text, 0);
            break;
        }
        case HudWidgetKind::Badge:
            sink.rect_filled(min, max, hud_widget_colour(w.bg_color), 7.0f);
            sink.rect_filled(min, Vec2{min.x + 4.5f, max.y}, hud_widget_colour(w.accent_color), 2.0f);
            sink.rect(min, max, hud_widget_colour(w.accent_color), 7.0f, 1.2f);
            // The 12 px indent clears the 4.5 px accent strip on the left.
            sink.text(Vec2{min.x + 12.0f, min.y + std::max((h - line) * 0.5f, 2.0f)}, text, sample.text);
            break;
    }
    if (highlight) {
        sink.rect(Vec2{min.x - 2.0f, min.y - 2.0f}, Vec2{max.x + 2.0f, max.y + 2.0f}, kHudHighlight, 5.0f, 2.0f);
        // A 9 px square that covers the lower right corner and ends flush with the outline, 2 px
        // outside the widget.
        sink.rect_filled(Vec2{max.x - 7.0f, max.y - 7.0f}, Vec2{max.x + 2.0f, max.y + 2.0f}, kHudHighlight, 2.0f);
    }
}

std::vector<std::string> draw_hud_canvas_overlay(DrawSink& sink, const HudCanvasLayout& canvas,
                                                 const HudBindingSources& sources, Vec2 origin, Vec2 size,
                                                 std::optional<Vec2> click) {
    std::vector<std::string> fired;
    if (!canvas.visible || canvas.widgets.empty()) return fired;
    // Canvas order is drawing order, so later widgets cover earlier ones.
    for (const HudWidget& w : canvas.widgets) {
        if (!w.visible) continue;
        const HudStageRect r = hud_image_widget_rect(origin, size, w);
        const Vec2 min = r.min;
        const Vec2 max = r.max;
        render_hud_widget(sink, w, evaluate_widget_binding(sources, w), min, max, false);
        // The click is tested against the same rectangle that was drawn, edges included. The
        // search does not stop at the first hit: overlapping buttons each add their event, in
        // canvas order, and running the events is left to the caller.
        if (w.kind == HudWidgetKind::Button && !w.blueprint_event.empty() && click && click->x >= min.x &&
            click->x <= max.x && click->y >= min.y && click->y <= max.y)
            fired.push_back(w.blueprint_event);
    }
    return fired;
}

HudStage hud_stage(Vec2 cursor, Vec2 available) {
    // Width is tried first, with 4 px free on each side and a 16:9 height. An area of 808 x 600
    // gives a stage of 800 x 450, offset by 4 and 75.
    float sw = available.x - 8.0f;
    float sh = sw * 0.5625f;
    if (sh > available.y - 8.0f) {
        // Too tall for the area, so the height decides instead: 808 x 308 gives 300 high and about
        // 533 wide. The floor of 80 can make the stage larger than a very low area.
        sh = std::max(available.y - 8.0f, 80.0f);
        sw = sh * 1.7777778f;
    }
    return HudStage{Vec2{cursor.x + (available.x - sw) * 0.5f, cursor.y + (available.y - sh) * 0.5f}, Vec2{sw, sh}};
}

Vec2 hud_stage_scale(const HudStage& stage) {
    // A stage of 640 x 360 gives 0.5 on both axes. The floor of 0.1 also matters to
    // hud_resize_widget, which divides by this scale.
    return Vec2{std::max(stage.size.x / 1280.0f, 0.1f), std::max(stage.size.y / 720.0f, 0.1f)};
}

HudStageRect hud_stage_widget_rect(const HudStage& stage, const HudWidget& widget) {
    const HudRect r = HudCanvasLayout::compute_widget_rect(widget, 1280.0f, 720.0f);
    const Vec2 k = hud_stage_scale(stage);
    const Vec2 min{stage.origin.x + k.x * r.x, stage.origin.y + k.y * r.y};
    // The minimum size extends the rectangle to the right and down, leaving its corner in place.
    // At a scale of 0.5 a 28 x 28 widget becomes 18 x 14.
    const Vec2 max{min.x + std::max(k.x * r.width, 18.0f), min.y + std::max(k.y * r.height, 14.0f)};
    return HudStageRect{min, max};
}

HudStageRect hud_image_widget_rect(Vec2 origin, Vec2 size, const HudWidget& widget) {
    constexpr float kCanvasW = 1280.0f, kCanvasH = 720.0f;
    // The canvas scaled to the image as the stage scales it, but without the stage's floor (there so that a widget
    // stays big enough to grab), which would make neighbours overlap on a small image.
    const HudRect c = HudCanvasLayout::compute_widget_rect(widget, kCanvasW, kCanvasH);
    const Vec2 k = hud_stage_scale(HudStage{origin, size});
    HudStageRect out{Vec2{origin.x + k.x * c.x, origin.y + k.y * c.y},
                     Vec2{origin.x + k.x * (c.x + c.width), origin.y + k.y * (c.y + c.height)}};
    const HudRect r = HudCanvasLayout::compute_widget_rect(widget, size.x, size.y);
    // From the canvas size upwards the layout is computed for the real image size and not scaled.
    // Each axis decides for itself: an image of 1600 x 600 takes x from this layout and y from the
    // scaled one.
    if (size.x >= kCanvasW) {
        out.min.x = origin.x + r.x;
        out.max.x = out.min.x + r.width;
    }
    if (size.y >= kCanvasH) {
        out.min.y = origin.y + r.y;
        out.max.y = out.min.y + r.height;
    }
    return out;
}

namespace {
enum class HudStageText : std::uint8_t { EmptyHint };
/// The room the empty stage's hint keeps from the stage's sides.
constexpr float kHintMargin = 8.0f;
}  // namespace

void draw_hud_stage_background(DrawSink& sink, const HudStage& stage, bool empty, Language language) {
    const Vec2 o = stage.origin;
    const Vec2 end{o.x + stage.size.x, o.y + stage.size.y};
    sink.rect_filled(o, end, Rgba8{9, 17, 30, 255}, 6.0f);
    for (int k = 1; k <= 9; ++k) {
        // The lines divide the stage into tenths, and the fifth one marks the middle in a brighter
        // colour.
        const Rgba8 colour = k == 5 ? Rgba8{56, 189, 248, 60} : Rgba8{45, 72, 108, 36};
        const float x = o.x + stage.size.x * static_cast<float>(k) / 10.0f;
        const float y = o.y + stage.size.y * static_cast<float>(k) / 10.0f;
        sink.line(Vec2{x, o.y}, Vec2{x, end.y}, colour, 1.0f);
        sink.line(Vec2{o.x, y}, Vec2{end.x, y}, colour, 1.0f);
    }
    sink.rect(o, end, Rgba8{56, 189, 248, 130}, 6.0f, 1.4f);
    if (!empty) return;
    static constexpr auto kHint = text_table<HudStageText>({
        {HudStageText::EmptyHint, "Add '+ Label / + Bar / + Button' above or pick a starter HUD preset",
         "Yukar\xC4\xB1" "dan '+ Etiket / + Bar / + Buton' ekleyin veya haz\xC4\xB1r HUD \xC5\x9F" "ablonu se\xC3\xA7in"},
    });
    // The hint breaks into centred lines where the stage is narrower than it.
    const std::string_view hint = kHint(HudStageText::EmptyHint, language);
    const auto measure = [&sink](std::string_view t) { return sink.text_size(t).x; };
    const std::vector<std::string_view> lines = wrapped_lines(hint, stage.size.x - 2.0f * kHintMargin, measure);
    const float line_height = sink.line_height();
    // The whole block of lines is centred, so its top depends on how many lines the wrapping gave.
    float y = o.y + (stage.size.y - line_height * static_cast<float>(lines.size())) * 0.5f;
    for (const std::string_view line : lines) {
        sink.text(Vec2{o.x + (stage.size.x - measure(line)) * 0.5f, y}, Rgba8{130, 155, 185, 190}, line);
        y += line_height;
    }
}

// Rounds to steps of 0.05: 0.37 becomes 7.4 steps, then 7, then 0.35. hud_move_widget does not
// snap by itself, so a caller that wants the grid applies this as well.
float hud_snap_anchor(float anchor) { return std::round(anchor * 20.0f) / 20.0f; }

void hud_move_widget(HudWidget& widget, const HudStage& stage, Vec2 mouse_delta) {
    const auto moved = [](float anchor, float delta, float extent) {
        // The movement becomes a fraction of the stage: 40 px on an 800 px stage adds 0.05.
        // Treating an extent below 1 as 1 avoids dividing by zero.
        const float v = anchor + delta / std::max(extent, 1.0f);
        // A NaN result keeps the old anchor, as std::clamp would store the NaN in the widget. The
        // limit of 0.96 holds the anchor short of the far edge.
        return std::isnan(v) ? anchor : std::clamp(v, 0.0f, 0.96f);
    };
    widget.norm_x = moved(widget.norm_x, mouse_delta.x, stage.size.x);
    widget.norm_y = moved(widget.norm_y, mouse_delta.y, stage.size.y);
}

void hud_resize_widget(HudWidget& widget, const HudStage& stage, Vec2 mouse_delta) {
    const Vec2 k = hud_stage_scale(stage);
    const auto grown = [](float size, float delta, float scale, float lo, float hi) {
        // Dividing by the scale turns screen pixels into canvas pixels, so the dragged corner
        // follows the mouse: at a scale of 0.5, a drag of 30 px adds 60.
        const float v = size + delta / scale;
        return std::isnan(v) ? size : std::clamp(v, lo, hi);
    };
    widget.width_px = grown(widget.width_px, mouse_delta.x, k.x, 24.0f, 960.0f);
    widget.height_px = grown(widget.height_px, mouse_delta.y, k.y, 16.0f, 540.0f);
}

const std::array<HudAddButton, 6>& hud_add_buttons() {
    using K = HudWidgetKind;
    // Each row holds the English and Turkish button captions, then the kind, name, text, width and
    // height that hud_add_widget gives the new widget.
    static constexpr std::array<HudAddButton, 6> kButtons = {{
        {"+ Label", "+ Etiket", K::Label, "Label", "Mission Objective", 190.0f, 30.0f},
        {"+ Bar", "+ Bar", K::Bar, "Health Bar", "HP", 200.0f, 26.0f},
        {"+ Button", "+ Buton", K::Button, "Action Button", "ACTION (J)", 148.0f, 34.0f},
        {"+ Panel", "+ Panel", K::Panel, "Glass Panel", "Status", 220.0f, 96.0f},
        {"+ Badge", "+ Rozet", K::Badge, "Score Badge", "SCORE", 150.0f, 30.0f},
        {"+ Aim", "+ Ni\xC5\x9F" "angah", K::Crosshair, "Crosshair", "+", 28.0f, 28.0f},
    }};
    return kButtons;
}

Vec2 hud_free_anchor(const HudCanvasLayout& canvas, float width, float height) {
    constexpr float kCanvasW = 1280.0f, kCanvasH = 720.0f;
    const auto footprint = [](float x, float y, float w, float h) {
        return HudRect{x - kHudPlacementGap, y - kHudPlacementGap, std::max(w, kHudPlacementMinWidth) + 2 * kHudPlacementGap,
                       std::max(h, kHudPlacementMinHeight) + 2 * kHudPlacementGap};
    };
    std::vector<HudRect> taken;
    // Hidden widgets take up room too, because they may be shown again later.
    for (const HudWidget& w : canvas.widgets) {
        const HudRect r = HudCanvasLayout::compute_widget_rect(w, kCanvasW, kCanvasH);
        taken.push_back(footprint(r.x, r.y, r.width, r.height));
    }
    const auto apart = [](const HudRect& a, const HudRect& b) {
        // Rectangles that merely touch count as apart, hence <= and not <.
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
    };
    // Sizes are cut to the canvas, since a widget larger than it could fit at no anchor.
    const float w = std::max(std::min(width, kCanvasW), 0.0f), h = std::max(std::min(height, kCanvasH), 0.0f);
    // Integer steps, so every anchor is exactly start + k x 0.05.
    for (int row = 0; 0.12f + 0.05f * row <= 0.98f; ++row) {
        const float ny = 0.12f + 0.05f * static_cast<float>(row);
        // Rows further down would reach even lower, so the search can end here; the column test
        // below does the same for one row.
        if (ny * kCanvasH + std::max(h, kHudPlacementMinHeight) > kCanvasH) break;
        for (int col = 0; 0.08f + 0.05f * col <= 0.98f; ++col) {
            const float nx = 0.08f + 0.05f * static_cast<float>(col);
            if (nx * kCanvasW + std::max(w, kHudPlacementMinWidth) > kCanvasW) break;
            // Compared without the gap on this side: the gap around the others keeps them apart.
            const HudRect mine{nx * kCanvasW, ny * kCanvasH, std::max(w, kHudPlacementMinWidth),
                               std::max(h, kHudPlacementMinHeight)};
            if (std::all_of(taken.begin(), taken.end(), [&](const HudRect& t) { return apart(mine, t); }))
                return Vec2{nx, ny};
        }
    }
    // With no free place left, the widget goes on a diagonal of six steps chosen by the widget
    // count, where it may overlap others. Eight widgets give step 2, so the anchor is 0.18, 0.22.
    const float e = static_cast<float>(canvas.widgets.size() % 6) * 0.05f;
    return Vec2{0.08f + e, 0.12f + e};
}

std::uint32_t hud_add_widget(HudCanvasLayout& canvas, const HudAddButton& b) {
    // The anchor is found before the widget is added, or the new widget would block its own place.
    const Vec2 at = hud_free_anchor(canvas, b.width, b.height);
    const std::uint32_t id = canvas.add_widget(b.kind, std::string(b.name), std::string(b.text), at.x, at.y, b.width,
                                               b.height);
    if (id != 0 && b.kind == HudWidgetKind::Button) {
        // The overlay skips buttons with an empty event, so a new button gets one from the start.
        // An id of 0 means nothing was added and there is no widget to look up.
        if (HudWidget* w = canvas.find_widget(id)) w->blueprint_event = "J";
    }
    return id;
}

}  // namespace quor::editor
