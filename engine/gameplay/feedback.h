// Frame-level feedback around gameplay: rising world texts, timed ground marks and a hit combo counter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace quor {

/// One rising world-space text ("+500", a pickup name).
struct FloatingTextItem {
    DVec3 position;
    std::string text;
    Vec3 color;
    float age = 0.0f;
    float lifetime = 0.0f;
    float rise_speed = 2.6f;
};

/// Short-lived world texts, at most kMaxItems in emission order.
class FloatingTextSystem {
public:
    /// Most texts held at once; emitting past it drops the oldest.
    static constexpr std::size_t kMaxItems = 48;
    /// Shortest lifetime a text gets.
    static constexpr float kMinLifetime = 0.2f;
    /// Rise speed of every text, metres per second.
    static constexpr float kRiseSpeed = 2.6f;

    /// Adds a text (oldest dropped when full); never fails.
    void emit(const DVec3& position, std::string text, const Vec3& color, float lifetime);
    /// Ages and raises the texts and drops the expired ones; dt at or below 0 does nothing.
    void step(float dt);
    /// The live texts, oldest first.
    const std::vector<FloatingTextItem>& items() const { return items_; }

private:
    std::vector<FloatingTextItem> items_;
};

/// Kind of a ground mark; picks its colour.
enum class DecalKind : std::uint8_t { Scorch = 0, SkidMark = 1, PalePaint = 2, CyanGlow = 3, MagentaGlow = 4 };

/// One timed ground mark.
struct DecalMark {
    DVec3 position;
    float size = 1.0f;
    float angle = 0.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
    std::array<float, 4> color{};
    DecalKind kind = DecalKind::Scorch;
};

/// Colour (r, g, b, opacity) of a decal kind; values outside the table get the fallback colour.
std::array<float, 4> decal_kind_color(DecalKind kind);

/// Bounded queue of ground marks, oldest first.
class DecalBuffer {
public:
    /// Most marks held; emitting past it drops the oldest.
    std::size_t max_marks = 160;

    /// Adds a mark with size held to 0.3..24 and lifetime to 0.5..120; never fails.
    void emit(const DVec3& position, DecalKind kind, float size, float lifetime, float angle);
    /// Ages the marks and drops the expired ones; dt at or below 0 does nothing.
    void step(float dt);
    /// The live marks, oldest first.
    const std::deque<DecalMark>& marks() const { return marks_; }
    /// Drops every mark.
    void clear() { marks_.clear(); }

private:
    std::deque<DecalMark> marks_;
};

/// Hit counter with a growing score multiplier; its owner decides when a combo ends.
struct ComboTracker {
    std::uint32_t count = 0;
    std::uint32_t best = 0;
    std::uint32_t total_score = 0;
    float timer = 0.0f;
    float window = 5.0f;
    std::string last_label;

    /// Counts a hit and returns the points awarded (points times the multiplier, truncated).
    std::uint32_t add_hit(std::uint32_t points, std::string label);
};

}  // namespace quor
