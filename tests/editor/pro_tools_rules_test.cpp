// The Pro Tools tab's rules without a window: input presets and the profile export, the proximity scan (its own
// first build, stale hits, the row limit, the tag filter), the gameplans and the momentum chart's bars.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/document/studio_document.h"
#include "editor/features/football_features.h"
#include "editor/rules/pro_tools_rules.h"
#include "editor/rules/palette_operations.h"
#include "editor/services/studio_folders.h"
#include "editor/services/studio_gameplay.h"
#include "editor/services/studio_services.h"
#include "editor/texts/ui_texts.h"
#include "editor/views/viewport_view.h"
#include "engine/core/input_map.h"
#include "engine/gameplay/health_shield_pool.h"
#include "engine/gameplay/loot_table.h"
#include "engine/gameplay/player_economy.h"
#include "engine/scene/spatial_hash.h"
#include "jov/match/match_analytics.h"
#include "jov/match/tactics_simulator.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// These tests call the tab's rules on a small set of studio parts, then check the changed data
// together with the toast text the user would see. SetUp empties the scene and the spatial grid
// and puts the camera target at the origin, so entities, hits and distances come only from what a
// test spawns. The grid and the scene are separate: hits may name entities that have since been
// deleted, and the row builder has to look each one up. The momentum chart needs none of this and
// is drawn into a recording sink whose commands are compared.
class ProTools : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testing::test_home();
        s.language = Language::English;
        s.document.scene.clear();
        // A new grid counts as never built, which the first scan in the scan test depends on.
        s.services.spatial_grid = SpatialHashGrid{};
        s.viewport.camera.target = DVec3{0.0, 0.0, 0.0};
    }
    // Places the entity on the x axis, so its distance from the origin is simply x. The tag is set
    // afterwards through the scene, using the id just returned.
    std::uint64_t spawn(const char* name, const char* tag, double x) {
        Transform64 at;
        at.position = DVec3{x, 0.0, 0.0};
        const std::uint64_t id = s.document.scene.spawn(name, at);
        s.document.scene.get(id)->tag = tag;
        return id;
    }
    /// Only the parts the rules read and write, not the whole studio.
    struct Parts {
        StudioServices services;
        StudioDocument document;
        ViewportView viewport;
        StudioGameplay gameplay;
        FootballFeatures features;
        Language language = Language::English;
    } s;
};

TEST_F(ProTools, PresetsApplyAgainAndTheProfileExportOverwritesOneFile) {
    apply_input_preset(s.services, InputPreset::EsdfPro);
    EXPECT_EQ(s.services.input_map.preset, InputPreset::EsdfPro);
    EXPECT_EQ(s.services.log.toast_text, "InputMap -> ESDF Pro");
    // The active preset again: its bindings come back.
    ASSERT_TRUE(s.services.input_map.set_binding(GameAction::MoveForward, "P", ""));
    // Choosing the active preset is not skipped as "no change": it must replace the edited
    // binding, and a fresh map gives the expected set.
    apply_input_preset(s.services, InputPreset::EsdfPro);
    InputMap fresh;
    fresh.apply_preset(InputPreset::EsdfPro);
    EXPECT_EQ(s.services.input_map.bindings, fresh.bindings);

    const std::filesystem::path file = default_projects_dir() / input_profile_path_name();
    // Two rounds write the same path: if the second export did not replace the file, it would read
    // back 0.2 and not 0.3.
    for (const float deadzone : {0.2f, 0.3f}) {
        s.services.input_map.analog_deadzone = deadzone;
        ASSERT_TRUE(export_input_profile(s.services));
        EXPECT_EQ(s.services.log.toast_text, "Saved QUORINPUT1 -> input_profile.quorinput.json");
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        // A new map each round, so the dead zone can only come from the file.
        InputMap back;
        ASSERT_TRUE(back.apply_json(text.str()));
        EXPECT_FLOAT_EQ(back.analog_deadzone, deadzone);
    }
}

TEST_F(ProTools, TheScanBuildsItsIndexOnceAndSkipsStaleHits) {
    EXPECT_EQ(scan_tag_filter(0), "");
    EXPECT_EQ(scan_tag_filter(3), "Destructible");
    // The index is clamped to the list: -4 acts as 0, the empty tag that means no filter, and 99
    // as the last entry.
    EXPECT_EQ(scan_tag_filter(-4), "");
    EXPECT_EQ(scan_tag_filter(99), "Light");

    std::vector<std::uint64_t> props;
    // The crates stand at x = 1, 3, 5 and so on up to 19; the lamp at 3.5 falls between the second
    // and the third.
    for (int i = 0; i < 10; ++i) props.push_back(spawn("Crate", "Prop", 2.0 * i + 1.0));
    const std::uint64_t lamp = spawn("Lamp", "Light", 3.5);
    spawn("Far", "Prop", 400.0);
    // Never built: the first scan builds it.
    std::vector<SpatialHit> hits = run_proximity_scan(s.services.spatial_grid, s.document.scene, DVec3{}, 45.0f, 0);
    EXPECT_EQ(s.services.spatial_grid.stats().indexed, 12u);
    // Twelve entities are indexed, but the one at 400 is outside the radius of 45, leaving ten
    // crates and the lamp.
    EXPECT_EQ(hits.size(), 11u);
    std::vector<ScanRow> rows = scan_rows(hits, s.document.scene);
    ASSERT_EQ(rows.size(), 8u) << "at most eight rows";
    EXPECT_EQ(rows[0].id, props[0]);
    // Rows come nearest first. The escaped bytes are the UTF-8 form of the dash, and the distance
    // has one decimal.
    EXPECT_EQ(rows[0].text, "#" + std::to_string(props[0]) + " Crate [Prop] \xE2\x80\x94 1.0m");

    // Deleted since the build: skipped and not counted toward the eight.
    for (int i = 0; i < 4; ++i) s.document.scene.remove(props[static_cast<std::size_t>(i)]);
    hits = run_proximity_scan(s.services.spatial_grid, s.document.scene, DVec3{}, 45.0f, 0);
    rows = scan_rows(hits, s.document.scene);
    // The crates at 1, 3, 5 and 7 are gone, so six crates and the lamp remain, and the lamp at 3.5
    // is now the nearest.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].id, lamp);
    for (const ScanRow& row : rows) EXPECT_NE(s.document.scene.get(row.id), nullptr);

    // Only lights; then all hits stale: no rows.
    hits = run_proximity_scan(s.services.spatial_grid, s.document.scene, DVec3{}, 45.0f, 5);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, lamp);
    s.document.scene.remove(lamp);
    // The same hit list is used after the lamp is deleted, so the check falls to scan_rows and not
    // to a new scan.
    EXPECT_TRUE(scan_rows(hits, s.document.scene).empty());

    // The explicit rebuild drops the five deleted entities: six crates and the far one are left.
    // The texts are built from the grid's own figures.
    rebuild_spatial_index(s.document, s.services);
    const SpatialHashStats& stats = s.services.spatial_grid.stats();
    EXPECT_EQ(s.services.log.toast_text, "SpatialHashGrid: " + std::to_string(stats.indexed) + " entities in " +
                                             std::to_string(stats.cells) + " cells");
    // The hit count is passed in by the caller; it is not part of the grid's statistics.
    EXPECT_EQ(scan_stats_line(stats, 3), "Indexed: " + std::to_string(stats.indexed) + " | Cells: " +
                                             std::to_string(stats.cells) + " | MaxBucket: " +
                                             std::to_string(stats.max_bucket) + " | Hits: 3");

    // Index 6 is one of the crates that were not removed, so the id still names a live entity.
    focus_scan_hit(s.document, s.services, s.viewport, props[6]);
    ASSERT_TRUE(s.document.selected_entity);
    EXPECT_EQ(*s.document.selected_entity, props[6]);
}

TEST_F(ProTools, GameplansAreCommentedInTheLanguage) {
    s.features.match_clock = 1800.0;
    for (const Language language : {Language::English, Language::Turkish}) {
        s.language = language;
        // The commentary grows across both rounds, so each is measured against its own starting
        // count.
        const std::size_t before = s.features.commentary.entries.size();
        apply_home_gameplan(s.features, s.services, s.language, 3);
        const std::string label(jov::jov_tactical_preset_label(3, is_turkish(language)));
        // Only the label follows the language; the words before it stay in English.
        EXPECT_EQ(s.services.log.toast_text, "JOV Home Gameplan -> " + label);
        ASSERT_EQ(s.features.commentary.entries.size(), before + 1);
        EXPECT_DOUBLE_EQ(s.features.commentary.entries.back().clock_sec, 1800.0);
    }
    // The label above is compared with the function's own result, so this line pins one real text.
    EXPECT_EQ(std::string(jov::jov_tactical_preset_label(3, false)), "Fortress Block 4-2-3-1");
}

TEST_F(ProTools, UpgradesCostTheirTierAndReapplyEveryValue) {
    PlayerEconomy& economy = s.gameplay.economy;
    HealthShieldPool& pool = s.gameplay.player_health;
    economy = PlayerEconomy{};
    pool = HealthShieldPool{};
    pool.shield = 50.0f;
    EXPECT_EQ(shop_title(140, Language::English), "Player Upgrade Shop (QUORECON1) \xE2\x80\x94 140 CR");
    economy.credits = 140;
    EXPECT_EQ(upgrade_button_label(economy, UpgradeKind::MaxShield, Language::English),
              "Max Shield (+20) [Lv 0/5] \xE2\x80\x94 150 CR");
    // With 140 credits against a price of 150, neither the credits nor the maximum may change.
    EXPECT_EQ(buy_upgrade(s.services, s.gameplay, s.language, UpgradeKind::MaxShield), UpgradeOutcome::TooFewCredits);
    EXPECT_EQ(s.services.log.toast_text, "Not enough credits \xE2\x80\x94 clear waves or collect loot!");
    EXPECT_EQ(economy.credits, 140u);
    EXPECT_FLOAT_EQ(pool.max_shield, 60.0f);

    economy.credits = 150;
    // Credits equal to the price are enough and leave 0.
    EXPECT_EQ(buy_upgrade(s.services, s.gameplay, s.language, UpgradeKind::MaxShield), UpgradeOutcome::Bought);
    EXPECT_EQ(economy.credits, 0u);
    EXPECT_FLOAT_EQ(pool.max_shield, 80.0f);
    // The current shield grows with its maximum: 50 + 20 = 70.
    EXPECT_FLOAT_EQ(pool.shield, 70.0f);
    EXPECT_EQ(s.services.log.toast_text, "Upgraded: Max Shield (+20)");

    // Turbo raises no value of its own, yet every value follows the tiers again and the pool is topped up.
    economy.tiers = {2, 3, 4, 0};
    economy.credits = 150;
    pool.hp = 10.0f;
    // A deliberately wrong speed: the purchase must work it out from the tier, not add to what is
    // there.
    s.gameplay.projectile_speed = 1.0f;
    s.language = Language::Turkish;
    EXPECT_EQ(buy_upgrade(s.services, s.gameplay, s.language, UpgradeKind::VehicleTurbo), UpgradeOutcome::Bought);
    EXPECT_FLOAT_EQ(pool.max_shield, 100.0f);
    EXPECT_FLOAT_EQ(pool.max_hp, 175.0f);
    // The top-up adds 25 to the current health, 10 + 25 = 35, and does not fill the pool to its
    // new maximum.
    EXPECT_FLOAT_EQ(pool.hp, 35.0f);
    EXPECT_FLOAT_EQ(s.gameplay.projectile_speed, 34.0f * 1.6f);
    EXPECT_EQ(s.services.log.toast_text, std::string("Upgraded: ") + upgrade_kind_label(UpgradeKind::VehicleTurbo, true));

    // The top tier: the maximum label, and a press does nothing at all.
    economy.tiers[1] = 5;
    economy.credits = 5000;
    // Cleared so that any message from the refused press would be seen.
    s.services.log.toast_text.clear();
    EXPECT_EQ(upgrade_button_label(economy, UpgradeKind::MaxHealth, Language::English), "Max Health (+25) [MAX]");
    EXPECT_EQ(buy_upgrade(s.services, s.gameplay, s.language, UpgradeKind::MaxHealth), UpgradeOutcome::AtMaximum);
    EXPECT_TRUE(s.services.log.toast_text.empty());
    EXPECT_EQ(economy.credits, 5000u);
}

TEST_F(ProTools, LootNamesItsRarityAndTheComparisonCountsChanges) {
    struct Row {
        std::uint8_t rarity;
        const char* word;
    };
    // Values past the four known rarities, 4 and 255 here, fall back to COMMON.
    for (const Row row : {Row{0, "COMMON"}, Row{1, "RARE"}, Row{2, "EPIC"}, Row{3, "LEGENDARY"}, Row{4, "COMMON"},
                          Row{255, "COMMON"}})
        EXPECT_EQ(loot_rarity_word(row.rarity), row.word);
    // With a single entry the result is known whatever the seed, so the exact toast can be
    // compared.
    s.gameplay.loot_table.entries = {LootDropEntry{"nitro_cell", 1, 110, 1.0f, 1}};
    s.gameplay.economy.credits = 0;
    const std::uint32_t seed = s.gameplay.loot_seed;
    roll_shop_loot(s.services, s.gameplay);
    EXPECT_EQ(s.services.log.toast_text, "[RARE] +1 nitro_cell (+110 CR)");
    EXPECT_EQ(s.gameplay.economy.credits, 110u);
    EXPECT_NE(s.gameplay.loot_seed, seed) << "every roll moves the seed on";

    // Without a baseline there is nothing to compare with: the call returns false and leaves no
    // diff behind.
    s.document.diff_snapshot.reset();
    s.document.scene_diff.reset();
    EXPECT_FALSE(diff_live_scene(s.document, s.services, s.language));
    EXPECT_EQ(s.services.log.toast_text, "Capture a baseline snapshot first.");
    EXPECT_FALSE(s.document.scene_diff);

    const std::uint64_t a = spawn("A", "Prop", 0.0);
    const std::uint64_t b = spawn("B", "Prop", 5.0);
    capture_scene_snapshot(s.document, s.services);
    EXPECT_EQ(s.services.log.toast_text, "Scene snapshot captured (2 entities)");
    // Capturing also stores a diff at once, with every count at zero.
    ASSERT_TRUE(s.document.scene_diff);
    EXPECT_EQ(scene_diff_line(*s.document.scene_diff), "+0 Added | -0 Removed | ~0 Moved | *0 Modified");

    s.document.scene.get(a)->transform.position.x = 9.0;
    s.document.scene.remove(b);
    spawn("C", "Prop", 1.0);
    // The environment counts as one change beside the entities: one added, one removed, one moved
    // and the fog make 4. In the line it shows as "Env!".
    s.document.scene.environment.fog_density += 0.5f;
    ASSERT_TRUE(diff_live_scene(s.document, s.services, s.language));
    EXPECT_EQ(s.services.log.toast_text, "SceneDiff: 4 changes");
    EXPECT_EQ(scene_diff_line(*s.document.scene_diff), "+1 Added | -1 Removed | ~1 Moved | *0 Modified | Env!");
}

TEST(ProToolsMomentum, BarsStepByTheSamplesAndHoldTheirHeight) {
    struct StepRow {
        float width;
        std::size_t samples;
        float step;
    };
    // The step is the width divided by the samples, held between 2 and 30: 360 / 3 = 120 becomes
    // 30, 360 / 30 = 12 and 180 / 48 = 3.75 stay, and 60 / 48 = 1.25 becomes 2.
    for (const StepRow row : {StepRow{360.0f, 3, 30.0f}, StepRow{360.0f, 30, 12.0f}, StepRow{180.0f, 48, 3.75f},
                              StepRow{60.0f, 48, 2.0f}})
        EXPECT_FLOAT_EQ(momentum_bar_step(row.width, row.samples), row.step) << row.samples;

    // One value above the range, one negative and one zero, to cover the clamp and both
    // directions.
    const std::vector<jov::JovMomentumSample> samples = {{0.0, 1.7f}, {0.0, -0.5f}, {0.0, 0.0f}};
    RecordingDrawSink sink;
    draw_momentum_chart(sink, Vec2{10.0f, 100.0f}, 360.0f, samples);
    // Background, middle line and one bar per sample; the zero sample is drawn too.
    ASSERT_EQ(sink.commands().size(), 5u);
    EXPECT_EQ(sink.commands()[0].colour, (Rgba8{12, 20, 32, 210}));
    EXPECT_EQ(sink.commands()[1].points[0], (Vec2{10.0f, 117.0f}));
    // 1.7 draws like 1.0: 14.96 px up from the middle line, the bar 28 px wide at step 30.
    const DrawCommand& up = sink.commands()[2];
    EXPECT_EQ(up.colour, (Rgba8{56, 218, 255, 220}));
    EXPECT_FLOAT_EQ(up.points[0].x, 11.0f);
    EXPECT_FLOAT_EQ(up.points[0].y, 117.0f - 14.96f);
    EXPECT_FLOAT_EQ(up.points[1].x, 39.0f);
    const DrawCommand& down = sink.commands()[3];
    EXPECT_EQ(down.colour, (Rgba8{255, 102, 86, 220}));
    // The second bar starts one step further on: 10 + 30 + 1 = 41.
    EXPECT_FLOAT_EQ(down.points[0].x, 41.0f);
    // A negative sample hangs below the middle line at 117, and half the value gives half the
    // height: 14.96 / 2 = 7.48.
    EXPECT_FLOAT_EQ(down.points[1].y, 117.0f + 7.48f);
}

}  // namespace
}  // namespace quor::editor
