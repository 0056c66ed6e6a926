// The studio's three built-in plugins (the football game manager, the arena builder and the humanoid
// articulation rig), their command tables and the reply data the editor's handlers answer with.
#pragma once

#include <span>
#include <string_view>

#include "plugins/plugin_manager.h"

namespace quor {

inline constexpr std::string_view kGameManagerPluginId = "com.marlowind.plugin.jov2027";
inline constexpr std::string_view kArenaBuilderPluginId = "com.marlowind.plugin.pro_arena_builder";
inline constexpr std::string_view kArticulationPluginId = "com.marlowind.plugin.humanoid_articulation";

/// One declared command: id, titles and descriptions (Turkish first in each pair).
struct BuiltinCommandText {
    std::string_view id;
    std::string_view title_tr;
    std::string_view title_en;
    std::string_view description_tr;
    std::string_view description_en;
};

/// A game-manager command that brings a lab sub-tab (numbered from 1) to the front.
struct BuiltinLabOpener {
    int sub_tab;
    std::string_view command;
    std::string_view tab_id;
    std::string_view reply_en;
    std::string_view reply_tr;
};

/// An arena-builder staging command and its reply prefixes (the count and " objs)" follow).
struct BuiltinStagingReply {
    std::string_view command;
    std::string_view prefix_en;
    std::string_view prefix_tr;
};

std::span<const BuiltinCommandText> builtin_game_manager_commands();  ///< 75, category "JOV Plugin"
std::span<const BuiltinCommandText> builtin_arena_commands();         ///< 53, category "Arena Builder"
std::span<const BuiltinCommandText> builtin_rig_commands();           ///< 4, category "Rig Plugin"
std::span<const BuiltinLabOpener> builtin_lab_openers();              ///< 70, sub-tabs 5..74
std::span<const BuiltinStagingReply> builtin_staging_replies();       ///< 39, in declaration order

/// The three manifests as the program builds them, in registration order.
PluginManifest builtin_game_manager_manifest();
PluginManifest builtin_arena_builder_manifest();
PluginManifest builtin_articulation_manifest();

/// Registers the three built-in plugins, enabled, in the order game manager, arena builder, rig.
void register_builtin_studio_plugins(PluginManager& manager);

}  // namespace quor
