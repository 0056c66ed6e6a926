/*
 * Keeps three independent pieces of player feedback: rising texts, ground decals and a hit combo.
 * Texts and decals share one life cycle: emit cleans the values and bounds the list, and step ages
 * the entries and drops those that have reached their lifetime. The combo tracker turns a run of
 * hits into a growing score multiplier.
 */
#include "engine/gameplay/feedback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quor {

namespace {

struct DecalColorRow {
    DecalKind kind;
    std::array<float, 4> color;
};

constexpr DecalColorRow kDecalColors[] = {
    {DecalKind::Scorch, {0.09f, 0.08f, 0.08f, 0.85f}},
    {DecalKind::SkidMark, {0.11f, 0.11f, 0.13f, 0.70f}},
    {DecalKind::PalePaint, {0.96f, 0.98f, 1.00f, 0.92f}},
    {DecalKind::CyanGlow, {0.22f, 0.92f, 1.00f, 0.88f}},
    {DecalKind::MagentaGlow, {0.92f, 0.30f, 1.00f, 0.84f}},
};
constexpr std::array<float, 4> kDecalFallbackColor{0.10f, 0.10f, 0.12f, 0.85f};

// NaN-safe clamp: a NaN argument takes the lower bound.
float hold(float v, float lo, float hi) {
    // Any comparison with NaN is false, so the negated test catches it here.
    if (!(v >= lo)) return lo;
    return v > hi ? hi : v;
}

}  // namespace

void FloatingTextSystem::emit(const DVec3& position, std::string text, const Vec3& color, float lifetime) {
    // Items are appended in emission order, so the front one is the oldest and makes room when the
    // list is full.
    if (items_.size() >= kMaxItems) items_.erase(items_.begin());
    FloatingTextItem item;
    item.position = position;
    item.text = std::move(text);
    item.color = color;
    item.age = 0.0f;
    item.lifetime = std::max(lifetime, kMinLifetime);
    // std::max returns its first argument when that is NaN, so the line above lets NaN through.
    // Such an item would never satisfy the age test in step and would never expire.
    if (!(item.lifetime == item.lifetime)) item.lifetime = kMinLifetime;  // NaN
    item.rise_speed = kRiseSpeed;
    items_.push_back(std::move(item));
}

void FloatingTextSystem::step(float dt) {
    // Written so that NaN is refused along with zero and negative times; a NaN age would never
    // reach the lifetime.
    if (!(dt > 0.0f)) return;
    for (auto& item : items_) {
        item.age += dt;
        item.position.y += static_cast<double>(dt * item.rise_speed);
    }
    std::erase_if(items_, [](const FloatingTextItem& item) { return item.age >= item.lifetime; });
}

std::array<float, 4> decal_kind_color(DecalKind kind) {
    for (const auto& row : kDecalColors) {
        if (row.kind == kind) return row.color;
    }
    // Reached for a kind without a row in the table, so a new kind still draws in a dark default
    // colour.
    return kDecalFallbackColor;
}

void DecalBuffer::emit(const DVec3& position, DecalKind kind, float size, float lifetime, float angle) {
    DecalMark mark;
    mark.position = position;
    mark.size = hold(size, 0.3f, 24.0f);
    mark.lifetime = hold(lifetime, 0.5f, 120.0f);
    mark.angle = angle;
    mark.age = 0.0f;
    mark.color = decal_kind_color(kind);
    mark.kind = kind;
    // The trim that follows loops, so after max_marks is lowered a single emit brings the buffer
    // down to the new limit, oldest marks first.
    marks_.push_back(mark);
    while (marks_.size() > max_marks) marks_.pop_front();
}

void DecalBuffer::step(float dt) {
    if (!(dt > 0.0f) || marks_.empty()) return;
    for (auto& mark : marks_) mark.age += dt;
    std::erase_if(marks_, [](const DecalMark& mark) { return mark.age >= mark.lifetime; });
}

std::uint32_t ComboTracker::add_hit(std::uint32_t points, std::string label) {
    count += 1;
    best = std::max(best, count);
    // Each hit refills the whole window; time left over from the previous hit is not added.
    timer = window;
    last_label = std::move(label);
    // The first hit pays 1x, the second 1.5x and the third 2x, up to 10x from the 19th on. Testing
    // count first keeps count - 1 from going below zero.
    const float multiplier = count < 2 ? 1.0f : 1.0f + 0.5f * static_cast<float>(std::min<std::uint32_t>(count - 1, 18));
    const double awarded_d = static_cast<double>(multiplier) * static_cast<double>(points);
    // The limit is tested before the cast, since converting a double too large for the type is
    // undefined. The cast drops fractions: 15 points at 1.5x award 22.
    const std::uint32_t awarded =
        awarded_d >= 4294967295.0 ? 4294967295u : static_cast<std::uint32_t>(awarded_d);
    // Saturate rather than wrap the running score.
    total_score = awarded > 4294967295u - total_score ? 4294967295u : total_score + awarded;
    return awarded;
}

}  // namespace quor
