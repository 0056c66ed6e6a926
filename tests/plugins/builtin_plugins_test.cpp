/*
 * Registers the built-in studio plugins in a fresh PluginManager and pins what results: record
 * order, flags, capability masks, command texts, routes and settings. The command tables are also
 * compared with each other and with the jov director registry, because a lab is listed in several
 * places that must agree by position. Director rows sit behind the plugin's own rows, so their
 * start is searched for before the lists are walked side by side. The last two tests switch
 * plugins off and register them again to see which state survives.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/directors/director_registry.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor {
namespace {

TEST(BuiltinPlugins, ThreeRecordsInOrderEnabledAndActive) {
    PluginManager pm;
    register_builtin_studio_plugins(pm);
    ASSERT_EQ(pm.plugins.size(), 3u);
    const std::string_view ids[] = {kGameManagerPluginId, kArenaBuilderPluginId, kArticulationPluginId};
    const std::size_t command_counts[] = {75, 53, 4};
    const char* categories[] = {"JOV Plugin", "Arena Builder", "Rig Plugin"};
    const std::uint32_t masks[] = {0x15F, 0x0C4, 0x160};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& r = pm.plugins[i];
        EXPECT_EQ(r.manifest.id, ids[i]);
        EXPECT_TRUE(r.enabled);
        EXPECT_TRUE(r.manifest.builtin);
        EXPECT_TRUE(r.plugin);
        EXPECT_EQ(r.last_status, "Active");
        EXPECT_EQ(r.command_calls, 0u);
        EXPECT_EQ(r.manifest.capabilities, masks[i]);
        EXPECT_TRUE(r.manifest.dependencies.empty());
        ASSERT_EQ(r.manifest.commands.size(), command_counts[i]);
        // A set drops repeated ids, so its size equals the row count exactly when no command id
        // occurs twice within the plugin.
        std::set<std::string> unique;
        for (const auto& c : r.manifest.commands) {
            EXPECT_EQ(c.category, categories[i]);
            EXPECT_FALSE(c.title_tr.empty());
            EXPECT_FALSE(c.title_en.empty());
            EXPECT_FALSE(c.description_tr.empty());
            EXPECT_FALSE(c.description_en.empty());
            unique.insert(c.id);
        }
        EXPECT_EQ(unique.size(), command_counts[i]);
    }
    // Names come out from the lowest bit up: 0x15F has bits 0 to 4, 6 and 8 set, which gives seven
    // names. Bits 5 and 7 are clear, so runtime_tick and procedural_asset are absent.
    EXPECT_EQ(capability_mask_to_names(0x15F),
              (std::vector<std::string>{"studio_tab", "live_viewport", "scene_template", "workspace_sync",
                                        "build_pipeline", "command_action", "diagnostics"}));
    EXPECT_EQ(capability_mask_to_names(0x0C4),
              (std::vector<std::string>{"scene_template", "command_action", "procedural_asset"}));
    EXPECT_EQ(capability_mask_to_names(0x160),
              (std::vector<std::string>{"runtime_tick", "command_action", "diagnostics"}));
}

// Some rows are pinned by index and others by pattern, so moving a row can break a check even when
// its text is well formed. Indexes start at 0 but the row numbers in the loops start at 1:
// commands[40] is row 41, and its title carries Tab 40.
TEST(BuiltinPlugins, CommandRowsHoldTheirFixedTexts) {
    const auto gm = builtin_game_manager_manifest();
    EXPECT_EQ(gm.commands[0].id, "open_game_manager");
    EXPECT_EQ(gm.commands[9].id, "open_stadium_lab");
    EXPECT_EQ(gm.commands[9].title_en, "Open Stadium, Pitch & Net Lab");
    EXPECT_EQ(gm.commands[40].title_en, "Open 3D Goal Net Physics, Ball-Surface & Pitch Lighting Lab (Tab 40!)");
    EXPECT_EQ(gm.commands[74].id, "open_cup_replay_bridge_choreo_lab");
    EXPECT_EQ(gm.commands[74].title_tr,
              "Kupa Kurulumu, Yayın/Tekrar, Motor Köprüsü & Koreografi Aç (74. Sekme ★ · 120K+ Sub-1K ★)");
    // Lab openers: English titles begin "Open ", Turkish descriptions end "yönet"; tab markers on rows
    // 41, 46 and from 51 on hold the row number minus one, the lab's sub-tab.
    for (std::size_t row = 10; row <= gm.commands.size(); ++row) {
        const auto& c = gm.commands[row - 1];
        EXPECT_EQ(c.title_en.rfind("Open ", 0), 0u) << c.id;
        EXPECT_TRUE(c.description_tr.ends_with("yönet")) << c.id;
        const bool marked = row == 41 || row == 46 || row >= 51;
        // The closing bracket is left out because more text can follow the number, as in "(Tab
        // 40!)". Comparing the search result with `marked` tests both directions: row 41 must
        // contain "(Tab 40", row 42 must not contain "(Tab 41".
        const std::string marker = "(Tab " + std::to_string(row - 1);
        EXPECT_EQ(c.title_en.find(marker) != std::string::npos, marked) << c.id;
        const std::string tr_marker = "(" + std::to_string(row - 1) + ". Sekme";
        EXPECT_EQ(c.title_tr.find(tr_marker) != std::string::npos, marked) << c.id;
    }
    const auto arena = builtin_arena_builder_manifest();
    EXPECT_EQ(arena.commands[0].id, "load_hali_saha_3d");
    EXPECT_EQ(arena.commands[14].title_en, "Stage 3D Free-Kick Wall & Magnus Arc");
    EXPECT_EQ(arena.commands[52].id, "stage_cup_replay_bridge_choreo_3d");
    // These are byte counts, not letter counts: in UTF-8 a letter such as ö takes two.
    EXPECT_EQ(arena.description_tr.size(), 456u);
    EXPECT_EQ(arena.description_en.size(), 452u);
    for (std::size_t row = 15; row <= 53; ++row) {
        const auto& c = arena.commands[row - 1];
        EXPECT_EQ(c.title_en.rfind("Stage ", 0), 0u) << c.id;
        EXPECT_EQ(c.description_en.rfind("Stage ", 0), 0u) << c.id;
        EXPECT_TRUE(c.title_tr.ends_with(" Kur")) << c.id;
    }
    const auto rig = builtin_articulation_manifest();
    EXPECT_EQ(rig.commands[0].title_en, "Toggle Secondary Rig Articulation");
    EXPECT_EQ(rig.commands[3].id, "stage_aerial_gk_pose_3d");
    EXPECT_EQ(builtin_lab_openers().size(), 70u);
    // Every lab's command row stands at its sub-tab, the openers in bar order: a lab of either kind added after
    // the last takes the next row and moves none.
    int previous = 0;
    for (const BuiltinLabOpener& opener : builtin_lab_openers()) {
        // With `previous` starting at 0 the first sub-tab must be at least 1, as index 0 belongs
        // to open_game_manager. Strictly rising values also rule out two openers sharing a
        // sub-tab.
        EXPECT_GT(opener.sub_tab, previous) << opener.command;
        previous = opener.sub_tab;
        ASSERT_LT(static_cast<std::size_t>(opener.sub_tab), gm.commands.size()) << opener.command;
        EXPECT_EQ(gm.commands[static_cast<std::size_t>(opener.sub_tab)].id, opener.command);
    }
    EXPECT_EQ(builtin_staging_replies().size(), 39u);
}

TEST(BuiltinPlugins, DirectorRowsFollowThePluginsOwnRowsInRegistryOrder) {
    const auto& registry = jov::director_registry();
    const auto commands = builtin_game_manager_commands();
    const auto openers = builtin_lab_openers();
    const auto arena = builtin_arena_commands();
    const auto replies = builtin_staging_replies();
    ASSERT_GE(commands.size(), registry.size());
    ASSERT_GE(openers.size(), registry.size());
    // The plugin's own labs before the directors' (one added later follows them, at the next sub-tab).
    const auto first_director = [&](const auto& rows, auto name) {
        // Without a match this yields the list's size, and the ASSERT_LE checks below then stop
        // the test. The registry must not be empty, as its first entry is the one searched for.
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return name(row) == registry.front().lab.command; });
        return static_cast<std::size_t>(at - rows.begin());
    };
    const std::size_t own_commands = first_director(commands, [](const BuiltinCommandText& c) { return c.id; });
    const std::size_t own_openers = first_director(openers, [](const BuiltinLabOpener& o) { return o.command; });
    ASSERT_LE(own_commands + registry.size(), commands.size());
    ASSERT_LE(own_openers + registry.size(), openers.size());
    EXPECT_EQ(commands[own_commands - 1].id, "open_tactics_v3_lab");
    EXPECT_EQ(openers[own_openers - 1].sub_tab, 28);
    std::size_t staged = 0;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const jov::DirectorEntry& d = registry[i];
        EXPECT_EQ(commands[own_commands + i].id, d.lab.command);
        EXPECT_EQ(commands[own_commands + i].title_en, d.lab.palette.title_en);
        EXPECT_EQ(openers[own_openers + i].command, d.lab.command);
        EXPECT_EQ(openers[own_openers + i].sub_tab, d.lab.sub_tab);
        EXPECT_EQ(openers[own_openers + i].tab_id, d.lab.window_id);
        // A director without a staging command has no reply row, so `staged` stays put while i
        // moves on. If the first director had none, the one at i = 1 would be compared with
        // replies[0].
        if (d.staging_command.empty()) continue;
        ASSERT_LT(staged, replies.size());
        EXPECT_EQ(replies[staged].command, d.staging_command);
        EXPECT_EQ(replies[staged].prefix_tr, d.staging.staged.tr);
        ++staged;
    }
    ASSERT_EQ(staged, replies.size());
    ASSERT_GE(arena.size(), staged);
    for (std::size_t i = 0; i < staged; ++i)
        EXPECT_EQ(arena[arena.size() - staged + i].id, replies[i].command) << "staging commands close the arena list";
    // With 39 replies and a list of 53 commands, the staging block takes indexes 14 to 52 and this
    // row is index 13, the last before it.
    EXPECT_EQ(arena[arena.size() - staged - 1].id, "capture_3d_replay_clip");
    EXPECT_EQ(commands.data(), builtin_game_manager_commands().data()) << "built once";
}

TEST(BuiltinPlugins, RoutesAndSettings) {
    const auto gm = builtin_game_manager_manifest();
    ASSERT_EQ(gm.routes.size(), 10u);
    EXPECT_EQ(gm.routes[3].id, "stadium_derby");
    // The route is pinned by its start, a parameter name and its end, which leaves the values of
    // home and away open; a raw space in either would fail the check below.
    EXPECT_EQ(gm.routes[3].route.rfind("index.html#game?home=", 0), 0u);
    EXPECT_NE(gm.routes[3].route.find("&away="), std::string::npos);
    EXPECT_TRUE(gm.routes[3].route.ends_with("&skip=1"));
    EXPECT_EQ(gm.routes[3].route.find(' '), std::string::npos);
    EXPECT_EQ(gm.routes[6].group, "labs");
    std::vector<std::string> keys;
    for (const auto& [k, v] : gm.settings) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"auto_sync_live_game", "default_graphics_profile", "default_render_style",
                                              "default_venue"}));
}

// Switching off the other two plugins leaves the tabs alone, and switching off the Game Manager
// takes all three away. The built-in manifests have no dependencies, so no switch here cascades to
// another plugin.
TEST(BuiltinPlugins, TabsFollowTheGameManagerOnly) {
    PluginManager pm;
    register_builtin_studio_plugins(pm);
    for (const char* tab : {"jov_game_manager", "jov_modular_lab", "jov_bridge"}) EXPECT_TRUE(pm.is_tab_enabled(tab));
    EXPECT_FALSE(pm.is_tab_enabled("plugins"));
    pm.set_enabled(std::string(kArenaBuilderPluginId), false);
    pm.set_enabled(std::string(kArticulationPluginId), false);
    EXPECT_TRUE(pm.is_tab_enabled("jov_game_manager"));
    EXPECT_TRUE(pm.is_enabled(kGameManagerPluginId));
    pm.set_enabled(std::string(kGameManagerPluginId), false);
    for (const char* tab : {"jov_game_manager", "jov_modular_lab", "jov_bridge"}) EXPECT_FALSE(pm.is_tab_enabled(tab));
    const auto r = pm.dispatch_command(kArticulationPluginId, "toggle_articulation", "");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Plugin is disabled: Humanoid Secondary Articulation Rig");
}

// Registering again under the same ids updates the existing records instead of adding three more.
// The earlier off switch carries over, but the setting goes from 0.2 back to 1.0, so a caller that
// registers twice has to reapply changed settings.
TEST(BuiltinPlugins, SecondRegistrationResetsSettingsButKeepsFlags) {
    PluginManager pm;
    register_builtin_studio_plugins(pm);
    pm.set_enabled(std::string(kArticulationPluginId), false);
    pm.set_setting(kArticulationPluginId, "intensity", "0.2");
    register_builtin_studio_plugins(pm);
    ASSERT_EQ(pm.plugins.size(), 3u);
    EXPECT_FALSE(pm.is_enabled(kArticulationPluginId));
    EXPECT_EQ(pm.get_setting(kArticulationPluginId, "intensity", ""), "1.0");
}

}  // namespace
}  // namespace quor
