/*
 * Checks the launcher table with its mode cycle, and the pool that splits damage between shield
 * and health. Each pool test starts from a fresh HealthShieldPool, which begins with 100 health
 * and 60 shield, and drives it through damage, healing, regeneration or a JSON document. Most
 * float results are compared exactly, so a change in the order of arithmetic inside the pool can
 * fail a test even when the rule stays the same.
 */
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/launcher.h"

#include <string>

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(CombatLauncher, TableRowsAndModeCycle) {
    const auto& orb = launcher_spec(LauncherMode::KineticOrb);
    EXPECT_STREQ(orb.label_tr, "Kinetik Küre");
    EXPECT_EQ(orb.speed, 34.0f);
    EXPECT_EQ(orb.projectile_count, 1);
    const auto& plasma = launcher_spec(LauncherMode::PlasmaBurst);
    EXPECT_STREQ(plasma.label_en, "Plasma Burst (3x)");
    EXPECT_EQ(plasma.spread, 0.07f);
    const auto& cluster = launcher_spec(LauncherMode::ClusterShock);
    EXPECT_EQ(cluster.projectile_count, 5);
    EXPECT_EQ(cluster.mass, 12.0f);
    // A value outside the enum gets the KineticOrb row, while the cycle below sends raw value 4 on
    // to ClusterShock, so the two treat unknown values differently.
    const auto& fallback = launcher_spec(static_cast<LauncherMode>(7));
    EXPECT_STREQ(fallback.label_en, "Kinetic Orb");
    EXPECT_EQ(fallback.mode, LauncherMode::KineticOrb);
    EXPECT_EQ(next_launcher_mode(LauncherMode::KineticOrb), LauncherMode::PlasmaBurst);
    EXPECT_EQ(next_launcher_mode(LauncherMode::ClusterShock), LauncherMode::KineticOrb);
    EXPECT_EQ(next_launcher_mode(static_cast<LauncherMode>(4)), LauncherMode::ClusterShock);
}

TEST(CombatHealthShieldPool, DamageDrainsShieldThenHealth) {
    HealthShieldPool p;
    EXPECT_EQ(p.apply_damage(25.0f), 25.0f);
    EXPECT_EQ(p.hp, 100.0f);
    EXPECT_EQ(p.shield, 35.0f);
    // The shield gives its last 35 and health the other 45, which leaves 100 - 45 = 55.
    EXPECT_EQ(p.apply_damage(80.0f), 80.0f);
    EXPECT_EQ(p.shield, 0.0f);
    EXPECT_EQ(p.hp, 55.0f);
    // The return value is not capped by what was left in the pool: only 55 health remained, yet
    // 500 comes back.
    EXPECT_EQ(p.apply_damage(500.0f), 500.0f);
    EXPECT_EQ(p.hp, 0.0f);
    EXPECT_EQ(p.apply_damage(0.0f), 0.0f);
}

TEST(CombatHealthShieldPool, DeadPoolTakesNothingAndDoesNotRestartDelay) {
    HealthShieldPool p;
    p.hp = 0.0f;
    p.since_damage_sec = 5.0f;
    EXPECT_EQ(p.apply_damage(10.0f), 0.0f);
    EXPECT_EQ(p.since_damage_sec, 5.0f);
    // Regeneration also leaves the quiet time alone at zero health, or it would read 6 here.
    p.step_regen(1.0f);
    EXPECT_EQ(p.since_damage_sec, 5.0f);
    p.heal(20.0f);  // healing works on a dead pool
    EXPECT_EQ(p.hp, 20.0f);
}

TEST(CombatHealthShieldPool, ShieldRegeneratesWholeFrameOnceQuietLongEnough) {
    HealthShieldPool p;
    p.apply_damage(30.0f);
    for (int i = 0; i < 34; ++i) p.step_regen(0.1f);  // about 3.4 s
    EXPECT_EQ(p.shield, 30.0f);
    const float quiet = p.since_damage_sec;
    ASSERT_LT(quiet, 3.5f);
    // Only about 0.15 s of this frame lies past the delay, yet the shield gains 14 * 0.25 = 3.5.
    p.step_regen(0.25f);  // crosses 3.5 s: the whole frame counts
    EXPECT_EQ(p.shield, 30.0f + 14.0f * 0.25f);
    for (int i = 0; i < 100; ++i) p.step_regen(0.1f);
    EXPECT_EQ(p.shield, 60.0f);
}

TEST(CombatHealthShieldPool, HealCapsAndResetReadiesRegen) {
    HealthShieldPool p;
    p.apply_damage(100.0f);
    p.heal(500.0f);
    EXPECT_EQ(p.hp, 100.0f);
    p.restore_shield(-5.0f);
    EXPECT_EQ(p.shield, 0.0f);
    p.restore_shield(500.0f);
    EXPECT_EQ(p.shield, 60.0f);
    p.apply_damage(70.0f);
    p.reset();
    EXPECT_EQ(p.hp, 100.0f);
    EXPECT_EQ(p.shield, 60.0f);
    // 4.5 s is past the default delay of 3.5 s, so a reset pool can regenerate without waiting.
    EXPECT_EQ(p.since_damage_sec, 4.5f);
}

TEST(CombatHealthShieldPool, DocumentRoundTripLeavesQuietTimeOut) {
    HealthShieldPool p;
    p.max_hp = 150.0f;
    p.hp = 80.5f;
    p.shield = 12.25f;
    p.regen_rate_per_sec = 0.8f;
    const std::string text = p.to_json_pretty();
    EXPECT_EQ(text.find("since_damage_sec"), std::string::npos);
    // The float 0.8 is widened to double for writing, which brings out the extra digits.
    EXPECT_NE(text.find("\"regen_rate_per_sec\": 0.800000011920929"), std::string::npos);
    HealthShieldPool back;
    back.since_damage_sec = 1.0f;
    ASSERT_TRUE(back.apply_json(text));
    p.since_damage_sec = 1.0f;
    EXPECT_EQ(back, p);
}

struct PoolDocCase {
    const char* text;
    bool ok;
    float max_hp, hp, max_shield, shield, delay, rate;
};

TEST(CombatHealthShieldPool, ReaderAppliesKeysInOrderWithClamps) {
    // max_hp is applied before hp whatever their order in the text: with hp 250 and max_hp 200 the
    // pool ends at 200, not at the default cap of 100. Lowering a maximum also pulls the current
    // value down, as max_hp 0 gives 1 and 1.
    const PoolDocCase cases[] = {
        {R"({"format": "QUORCMB1", "max_hp": 0})", true, 1, 1, 60, 60, 3.5f, 14},
        {R"({"format": "QUORCMB1", "regen_delay_sec": 0, "regen_rate_per_sec": -3})", true, 100, 100, 60, 60, 0.2f, 0},
        {R"({"format": "QUORCMB1", "hp": 250, "max_hp": 200})", true, 200, 200, 60, 60, 3.5f, 14},
        {R"({"format": "QUORCMB1", "hp": -5, "max_shield": -1, "shield": 9})", true, 100, 0, 0, 0, 3.5f, 14},
        // a bad key stops the read; the keys before it stay applied
        {R"({"format": "QUORCMB1", "max_hp": 300, "shield": "full"})", false, 300, 100, 60, 60, 3.5f, 14},
        {R"({"format": "QUORCMB2", "max_hp": 300})", false, 100, 100, 60, 60, 3.5f, 14},
        {R"({"max_hp": 300})", false, 100, 100, 60, 60, 3.5f, 14},
        {"{", false, 100, 100, 60, 60, 3.5f, 14},
    };
    for (const auto& c : cases) {
        HealthShieldPool p;
        EXPECT_EQ(p.apply_json(c.text), c.ok) << c.text;
        EXPECT_EQ(p.max_hp, c.max_hp) << c.text;
        EXPECT_EQ(p.hp, c.hp) << c.text;
        EXPECT_EQ(p.max_shield, c.max_shield) << c.text;
        EXPECT_EQ(p.shield, c.shield) << c.text;
        EXPECT_EQ(p.regen_delay_sec, c.delay) << c.text;
        EXPECT_EQ(p.regen_rate_per_sec, c.rate) << c.text;
    }
}

}  // namespace
}  // namespace quor
