// The heads-up display as data: widgets placed by a normalised anchor and a pixel size.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

/// What a HUD widget draws.
enum class HudWidgetKind : std::uint8_t { Label = 0, Bar = 1, Button = 2, Panel = 3, Crosshair = 4, Badge = 5 };

/// RGBA colour of a widget, four 32-bit floats.
using HudColor = std::array<float, 4>;

/// One widget of the HUD layout.
struct HudWidget {
    std::uint32_t id = 0;
    HudWidgetKind kind = HudWidgetKind::Label;
    std::string name;
    std::string text;
    float norm_x = 0.0f;
    float norm_y = 0.0f;
    float width_px = 160.0f;
    float height_px = 32.0f;
    float value = 0.8f;
    std::string binding;
    std::string blueprint_event;
    HudColor bg_color{0.04f, 0.09f, 0.16f, 0.84f};
    HudColor accent_color{0.22f, 0.82f, 1.0f, 1.0f};
    HudColor text_color{0.94f, 0.97f, 1.0f, 1.0f};
    bool visible = true;

    friend bool operator==(const HudWidget&, const HudWidget&) = default;
};

/// Where a widget lies on a canvas, in canvas pixels (x, y the top-left corner).
struct HudRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const HudRect&, const HudRect&) = default;
};

/// A scene's HUD: widgets in drawing order, a visibility flag and the id the next widget receives.
struct HudCanvasLayout {
    std::vector<HudWidget> widgets;
    bool visible = true;
    std::uint32_t next_id = 1;

    /// Appends a widget with anchor held to 0..0.98 and size to 24..960 x 16..540; returns its id, or 0
    /// (nothing added) once the id counter is exhausted.
    std::uint32_t add_widget(HudWidgetKind kind, std::string name, std::string text, float norm_x, float norm_y,
                             float width_px, float height_px);
    /// Removes the widget with that id keeping the order of the rest; false when there is none.
    bool remove_widget(std::uint32_t id);
    /// First widget with that id, or null; valid until the list changes.
    HudWidget* find_widget(std::uint32_t id);
    /// Read-only form of find_widget; null when there is none.
    const HudWidget* find_widget(std::uint32_t id) const;
    /// Removes every widget and restarts ids at 1; the visibility flag stays.
    void clear();

    /// The widget's rectangle on a canvas of the given size, always wholly inside it; cannot fail.
    static HudRect compute_widget_rect(const HudWidget& widget, float canvas_width, float canvas_height);
    /// Health, shield, score, action button and crosshair preset.
    static HudCanvasLayout action_rpg_hud();
    /// Speedometer and frame-rate preset.
    static HudCanvasLayout racing_telemetry_hud();

    /// The QUORHUD1 document; always valid JSON.
    std::string to_json_pretty() const;
    /// A layout read from a QUORHUD1 document; none when the text is not a usable document. Never throws.
    static std::optional<HudCanvasLayout> from_json(std::string_view text);

    friend bool operator==(const HudCanvasLayout&, const HudCanvasLayout&) = default;
};

}  // namespace quor
