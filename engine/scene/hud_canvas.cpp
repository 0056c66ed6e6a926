/*
 * Keeps a heads-up display as a list of widgets and moves it between memory, screen rectangles and
 * JSON text. Values are held to their ranges where widgets enter, in add_widget and from_json,
 * while compute_widget_rect applies its own limits because the fields can also be written
 * directly. The presets are constant tables run through add_widget, so they follow the same id and
 * range rules as widgets added by hand. Ids come from a counter that is not saved; from_json works
 * it out again from the largest id it reads.
 */
#include "engine/scene/hud_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "engine/core/math.h"

namespace quor {
namespace {

// Holds v to lo..hi; NaN counts as lo so a stored value is always in range.
float hud_hold(float v, float lo, float hi) {
    // The test has to come first: every comparison with NaN is false, so std::max and std::min
    // below would hand the NaN back unchanged.
    if (std::isnan(v)) return lo;
    return std::min(std::max(v, lo), hi);
}

// What the reader stores for an absent member; the writer puts it for a non-finite number.
constexpr float kDefaultNormX = 0.05f;
// These are the reader's defaults and differ from HudWidget's own initialisers, which start the
// anchor at 0 and the value at 0.8.
constexpr float kDefaultNormY = 0.05f;
constexpr float kDefaultWidthPx = 160.0f;
constexpr float kDefaultHeightPx = 32.0f;
constexpr float kDefaultValue = 0.75f;

// JSON has no NaN or infinity, so a number that is not finite is replaced before it reaches the
// document.
double hud_num(float v, float def) { return finite_or(v, def); }

// Each channel falls back separately, so one NaN in a colour leaves the other three as they are.
nlohmann::json color_to_json(const HudColor& c, const HudColor& def) {
    return nlohmann::json::array(
        {hud_num(c[0], def[0]), hud_num(c[1], def[1]), hud_num(c[2], def[2]), hud_num(c[3], def[3])});
}

// Throws the library's type error for a non-number, as the reader treats every wrong type.
float hud_read_float(const nlohmann::json& j) { return narrow_to_float(j.get<double>()); }

// Leaves `out` untouched when the key is absent or is not an array of four. A non-numeric element
// throws instead, which makes from_json reject the whole document. The channels are not held to
// 0..1.
void read_color(const nlohmann::json& obj, const char* key, HudColor& out) {
    if (!obj.contains(key)) return;
    const auto& v = obj.at(key);
    if (!v.is_array() || v.size() != 4) return;
    HudColor c{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& e = v.at(i);
        if (!e.is_number()) throw nlohmann::json::type_error::create(302, "colour element must be a number", &e);
        c[i] = narrow_to_float(e.get<double>());
    }
    out = c;
}

}  // namespace

// Id 0 is the failure result and is never given to a widget, so callers can test the return value
// directly. The new widget goes to the end of the list and is therefore last in drawing order.
std::uint32_t HudCanvasLayout::add_widget(HudWidgetKind kind, std::string name, std::string text, float norm_x,
                                          float norm_y, float width_px, float height_px) {
    // A counter stuck at the top (a document held the largest id) would hand out a duplicate.
    if (next_id == 0 || find_widget(next_id)) return 0;
    HudWidget w;
    w.id = next_id;
    // The counter stops at 4294967295 instead of wrapping to 0. That id is handed out once, and
    // while its widget exists the check above finds it and refuses further widgets.
    if (next_id < std::numeric_limits<std::uint32_t>::max()) ++next_id;
    w.kind = kind;
    w.name = std::move(name);
    w.text = std::move(text);
    // An anchor of 1.2 is stored as 0.98 and a width of 10 as 24. The reader accepts slightly
    // smaller sizes, from 20 by 14.
    w.norm_x = hud_hold(norm_x, 0.0f, 0.98f);
    w.norm_y = hud_hold(norm_y, 0.0f, 0.98f);
    w.width_px = hud_hold(width_px, 24.0f, 960.0f);
    w.height_px = hud_hold(height_px, 16.0f, 540.0f);
    widgets.push_back(std::move(w));
    return widgets.back().id;
}

// The counter is not lowered, and the erase shifts later widgets, so pointers obtained from
// find_widget must not be used afterwards.
bool HudCanvasLayout::remove_widget(std::uint32_t id) {
    const auto it = std::find_if(widgets.begin(), widgets.end(), [id](const HudWidget& w) { return w.id == id; });
    if (it == widgets.end()) return false;
    widgets.erase(it);
    return true;
}

HudWidget* HudCanvasLayout::find_widget(std::uint32_t id) {
    for (auto& w : widgets)
        if (w.id == id) return &w;
    return nullptr;
}

const HudWidget* HudCanvasLayout::find_widget(std::uint32_t id) const {
    for (const auto& w : widgets)
        if (w.id == id) return &w;
    return nullptr;
}

// Ids start over, so an id remembered from before the call may later name a different widget.
void HudCanvasLayout::clear() {
    widgets.clear();
    next_id = 1;
}

// Both axes follow the same rule: fix the extent, then pull the corner back until the extent fits.
// With an anchor of 0.9, a width of 210 and a canvas of 1000, the anchor gives 900, but the corner
// becomes min(900, 790) = 790.
HudRect HudCanvasLayout::compute_widget_rect(const HudWidget& widget, float canvas_width, float canvas_height) {
    auto axis = [](float anchor, float size, float min_size, float canvas, float& corner, float& extent) {
        // A canvas that is NaN or below 64 counts as 64. Since that exceeds both minimum sizes,
        // the extent can meet its minimum and still fit.
        canvas = std::isnan(canvas) ? 64.0f : std::max(canvas, 64.0f);
        extent = std::min(std::isnan(size) ? min_size : std::max(size, min_size), canvas);
        // The product can be NaN even with a valid anchor, as with 0 times an infinite canvas; the
        // corner is then 0.
        const float pos = anchor * canvas;
        if (std::isnan(pos) || pos < 0.0f)
            corner = 0.0f;
        else
            corner = std::min(pos, std::max(canvas - extent, 0.0f));
    };
    HudRect r;
    axis(widget.norm_x, widget.width_px, 20.0f, canvas_width, r.x, r.width);
    axis(widget.norm_y, widget.height_px, 14.0f, canvas_height, r.y, r.height);
    return r;
}

namespace {

// One preset widget. `accent` is applied only when `custom_accent` is set; otherwise the widget
// keeps HudWidget's default, so the empty accent of the crosshair row is never used.
struct PresetRow {
    HudWidgetKind kind;
    const char* name;
    const char* text;
    float norm_x, norm_y, width_px, height_px;
    const char* binding;
    const char* blueprint_event;
    bool custom_accent;
    HudColor accent;
};

// Row order is drawing order and also sets the ids, here 1 to 5.
constexpr PresetRow kActionRpgRows[] = {
    {HudWidgetKind::Bar, "Health Bar", "HP", 0.025f, 0.03f, 210, 26, "player_hp", "", true, {0.2f, 0.9f, 0.46f, 1}},
    {HudWidgetKind::Bar, "Shield Bar", "SHIELD", 0.025f, 0.085f, 210, 22, "player_shield", "", true,
     {0.24f, 0.78f, 1, 1}},
    {HudWidgetKind::Badge, "Score Badge", "SCORE", 0.78f, 0.03f, 168, 32, "score", "", true, {1, 0.8f, 0.24f, 1}},
    {HudWidgetKind::Button, "Action Pulse", "TRIGGER (J)", 0.78f, 0.86f, 152, 34, "", "J", true,
     {0.68f, 0.36f, 1, 1}},
    {HudWidgetKind::Crosshair, "Center Aim", "+", 0.49f, 0.48f, 28, 28, "", "", false, {}},
};

constexpr PresetRow kRacingRows[] = {
    {HudWidgetKind::Badge, "Speedometer", "SPEED", 0.03f, 0.84f, 195, 38, "player_speed", "", true,
     {0.22f, 0.92f, 1, 1}},
    {HudWidgetKind::Badge, "FPS Counter", "FPS", 0.84f, 0.03f, 120, 28, "fps", "", true, {0.34f, 0.96f, 0.64f, 1}},
};

template <std::size_t N>
HudCanvasLayout build_preset(const PresetRow (&rows)[N]) {
    HudCanvasLayout layout;
    for (const auto& row : rows) {
        const auto id =
            layout.add_widget(row.kind, row.name, row.text, row.norm_x, row.norm_y, row.width_px, row.height_px);
        // No null check is needed: a fresh layout counts from 1, so add_widget cannot return 0 for
        // these few rows. The pointer is used only before the next add, which may move the
        // widgets.
        HudWidget* w = layout.find_widget(id);
        w->binding = row.binding;
        w->blueprint_event = row.blueprint_event;
        if (row.custom_accent) w->accent_color = row.accent;
    }
    return layout;
}

}  // namespace

HudCanvasLayout HudCanvasLayout::action_rpg_hud() { return build_preset(kActionRpgRows); }

HudCanvasLayout HudCanvasLayout::racing_telemetry_hud() { return build_preset(kRacingRows); }

// The id counter is not written. After adding widgets 1, 2 and 3 and removing 3, the counter
// stands at 4, but a layout read back from the text continues at 3.
std::string HudCanvasLayout::to_json_pretty() const {
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORHUD1";
    doc["visible"] = visible;
    auto list = nlohmann::json::array();
    // Supplies fallback colours only; the other numbers fall back to the constants at the top,
    // which the reader also uses.
    const HudWidget d;
    for (const auto& w : widgets) {
        nlohmann::json o = nlohmann::json::object();
        o["accent_color"] = color_to_json(w.accent_color, d.accent_color);
        o["bg_color"] = color_to_json(w.bg_color, d.bg_color);
        o["binding"] = w.binding;
        o["blueprint_event"] = w.blueprint_event;
        o["height_px"] = hud_num(w.height_px, kDefaultHeightPx);
        o["id"] = static_cast<std::uint64_t>(w.id);
        o["kind"] = static_cast<int>(w.kind);
        o["name"] = w.name;
        o["norm_x"] = hud_num(w.norm_x, kDefaultNormX);
        o["norm_y"] = hud_num(w.norm_y, kDefaultNormY);
        o["text"] = w.text;
        o["text_color"] = color_to_json(w.text_color, d.text_color);
        o["value"] = hud_num(w.value, kDefaultValue);
        o["visible"] = w.visible;
        o["width_px"] = hud_num(w.width_px, kDefaultWidthPx);
        list.push_back(std::move(o));
    }
    doc["widgets"] = std::move(list);
    return detail::json_dump_pretty(doc);
}

// Reading is all or nothing: a widget that is not an object, or a member that raises a type error,
// discards the whole layout. Absent members take defaults, and out-of-range numbers are held
// rather than refused.
std::optional<HudCanvasLayout> HudCanvasLayout::from_json(std::string_view text) {
    try {
        const auto root = detail::json_parse_bounded(text);
        if (!root.is_object() || !root.contains("widgets") || !root.at("widgets").is_array()) return std::nullopt;
        HudCanvasLayout layout;
        layout.visible = root.contains("visible") ? root.at("visible").get<bool>() : true;
        std::uint32_t largest = 0;
        for (const auto& e : root.at("widgets")) {
            if (!e.is_object()) return std::nullopt;
            HudWidget w;
            std::uint32_t id = 0;
            if (e.contains("id")) {
                const auto v = detail::json_to_u64_saturating(e.at("id"));
                if (!v) throw nlohmann::json::type_error::create(302, "id must be a number", &e);
                // Narrowing after the minimum keeps a large id from wrapping: 5000000000 becomes
                // 4294967295.
                id = static_cast<std::uint32_t>(std::min<std::uint64_t>(*v, std::numeric_limits<std::uint32_t>::max()));
            }
            // An absent or zero id takes one more than the largest seen so far. Ids 7, absent, 3
            // are read as 7, 8, 3, and the counter then starts at 9.
            if (id == 0) id = largest < std::numeric_limits<std::uint32_t>::max() ? largest + 1 : largest;
            largest = std::max(largest, id);
            w.id = id;
            std::int64_t kind = 0;
            if (e.contains("kind")) {
                const auto v = detail::json_to_i64_saturating(e.at("kind"));
                if (!v) throw nlohmann::json::type_error::create(302, "kind must be a number", &e);
                kind = *v;
            }
            // The range is tested on the 64-bit value, before the cast to the one-byte enum;
            // otherwise 257 would turn into 1, a Bar.
            w.kind = (kind < 0 || kind > 5) ? HudWidgetKind::Label : static_cast<HudWidgetKind>(kind);
            w.name = e.contains("name") ? e.at("name").get<std::string>() : std::string("Widget");
            w.text = e.contains("text") ? e.at("text").get<std::string>() : std::string();
            w.norm_x = hud_hold(e.contains("norm_x") ? hud_read_float(e.at("norm_x")) : kDefaultNormX, 0.0f, 0.98f);
            w.norm_y = hud_hold(e.contains("norm_y") ? hud_read_float(e.at("norm_y")) : kDefaultNormY, 0.0f, 0.98f);
            w.width_px =
                hud_hold(e.contains("width_px") ? hud_read_float(e.at("width_px")) : kDefaultWidthPx, 20.0f, 960.0f);
            w.height_px =
                hud_hold(e.contains("height_px") ? hud_read_float(e.at("height_px")) : kDefaultHeightPx, 14.0f, 540.0f);
            w.value = hud_hold(e.contains("value") ? hud_read_float(e.at("value")) : kDefaultValue, 0.0f, 1.0f);
            w.binding = e.contains("binding") ? e.at("binding").get<std::string>() : std::string();
            w.blueprint_event =
                e.contains("blueprint_event") ? e.at("blueprint_event").get<std::string>() : std::string();
            read_color(e, "bg_color", w.bg_color);
            read_color(e, "accent_color", w.accent_color);
            read_color(e, "text_color", w.text_color);
            w.visible = e.contains("visible") ? e.at("visible").get<bool>() : true;
            layout.widgets.push_back(std::move(w));
        }
        // An empty list gives 1. With the largest possible id in use the counter stays on it,
        // which add_widget recognises as exhausted.
        layout.next_id = largest < std::numeric_limits<std::uint32_t>::max() ? largest + 1 : largest;
        return layout;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace quor
