// The player's health behind a regenerating shield, saved as QUORCMB1.
#pragma once

#include <string>
#include <string_view>

namespace quor {

/// Health with a shield that takes damage first and regenerates after a quiet period.
struct HealthShieldPool {
    float hp = 100.0f;
    float max_hp = 100.0f;
    float shield = 60.0f;
    float max_shield = 60.0f;
    float regen_delay_sec = 3.5f;
    float regen_rate_per_sec = 14.0f;
    float since_damage_sec = 10.0f;

    /// True while hp is above 0.01.
    bool alive() const { return hp > 0.01f; }
    /// Drains shield then hp; returns the amount, or 0 when nothing was applied (amount <= 0 or dead).
    float apply_damage(float amount);
    /// Raises hp by amount, capped at max_hp; nothing for amount <= 0.
    void heal(float amount);
    /// Raises the shield by amount, capped at max_shield; nothing for amount <= 0.
    void restore_shield(float amount);
    /// Advances the quiet time and regenerates the shield once it reaches the delay; nothing when dead.
    void step_regen(float dt);
    /// Full hp and shield, regeneration ready at once.
    void reset();
    /// The QUORCMB1 document text; never fails.
    std::string to_json_pretty() const;
    /// Applies QUORCMB1 keys in order; false for a bad document (keys before a bad one stay applied).
    bool apply_json(std::string_view text);

    friend bool operator==(const HealthShieldPool&, const HealthShieldPool&) = default;
};

}  // namespace quor
