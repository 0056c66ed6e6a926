/*
 * Keeps hp and shield within their limits under damage, healing and time, and converts the pool to
 * and from JSON. since_damage_sec links the two sides: a hit sets it to 0 and step_regen counts it
 * up until the shield may refill. It is not written to the document, so loading leaves it as it
 * was.
 */
#include "engine/gameplay/health_shield_pool.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/gameplay/document_fields.h"

namespace quor {

namespace doc = detail::doc;
using nlohmann::json;

float HealthShieldPool::apply_damage(float amount) {
    if (!(amount > 0.0f) || !alive()) return 0.0f;
    since_damage_sec = 0.0f;
    float rest = amount;
    // With shield 60 and hp 100, a hit of 75 empties the shield and leaves hp at 85. The return
    // value is the full 75, even when hp runs out first.
    if (shield > 0.0f) {
        const float absorbed = std::min(rest, shield);
        shield -= absorbed;
        rest -= absorbed;
    }
    if (rest > 0.0f) hp = std::max(hp - rest, 0.0f);
    return amount;
}

void HealthShieldPool::heal(float amount) {
    if (!(amount > 0.0f)) return;
    hp = std::min(hp + amount, max_hp);
}

void HealthShieldPool::restore_shield(float amount) {
    if (!(amount > 0.0f)) return;
    shield = std::min(shield + amount, max_shield);
}

void HealthShieldPool::step_regen(float dt) {
    if (!(dt > 0.0f) || !alive()) return;
    since_damage_sec += dt;
    // The frame that reaches the delay already regenerates for its whole dt.
    if (since_damage_sec >= regen_delay_sec && shield < max_shield)
        shield = std::min(shield + regen_rate_per_sec * dt, max_shield);
}

void HealthShieldPool::reset() {
    hp = max_hp;
    shield = max_shield;
    since_damage_sec = regen_delay_sec + 1.0f;
}

std::string HealthShieldPool::to_json_pretty() const {
    const json root = {
        {"format", "QUORCMB1"},
        {"hp", doc::num(hp)},
        {"max_hp", doc::num(max_hp, 1.0f)},
        {"max_shield", doc::num(max_shield)},
        {"regen_delay_sec", doc::num(regen_delay_sec, 0.2f)},
        {"regen_rate_per_sec", doc::num(regen_rate_per_sec)},
        {"shield", doc::num(shield)},
    };
    return detail::json_dump_pretty(root);
}

bool HealthShieldPool::apply_json(std::string_view text) {
    try {
        const json root = detail::json_parse_bounded(text);
        if (!root.is_object() || doc::text(root, "format", "") != "QUORCMB1") return false;
        // Each maximum is read before its value, which is clamped against the new limit: max_hp 50
        // with hp 80 loads as 50. The lower bound of 1 keeps the clamp range valid.
        max_hp = std::max(doc::f32(root, "max_hp", max_hp), 1.0f);
        hp = std::clamp(doc::f32(root, "hp", hp), 0.0f, max_hp);
        max_shield = std::max(doc::f32(root, "max_shield", max_shield), 0.0f);
        shield = std::clamp(doc::f32(root, "shield", shield), 0.0f, max_shield);
        regen_delay_sec = std::max(doc::f32(root, "regen_delay_sec", regen_delay_sec), 0.2f);
        regen_rate_per_sec = std::max(doc::f32(root, "regen_rate_per_sec", regen_rate_per_sec), 0.0f);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quor
