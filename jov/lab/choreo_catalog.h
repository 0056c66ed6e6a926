// The choreography definitions of the web game's choreography editor: ids, kinds, phases and durations
// read from its definitions file, with twelve built-in entries standing in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

struct JovChoreoCatalogEntry {
    std::string id;
    std::string kind = "scene";  ///< "anim" for a micro-pose, else "scene"
    std::vector<std::string> phases;
    float duration_s = 0.8f;
    std::int32_t bones_count = 0;
    bool has_retime = false;
    bool uses_ball = false;
};

struct JovChoreoCatalog {
    std::vector<JovChoreoCatalogEntry> entries;
    bool loaded_from_disk = false;

    JovChoreoCatalog();
    void load_builtin_fallback();
    /// Reads "CHOREO_DEFS"; replaces the entries only when at least one definition was read.
    std::size_t parse_ts_definitions(std::string_view text);
    std::size_t load_from_quorjov_root(const std::filesystem::path& root);
    std::size_t scene_count() const;
    std::size_t anim_pose_count() const;
    const JovChoreoCatalogEntry* find(std::string_view id) const;
    /// "choreoedit.html?choreo=<id>" for a plain id of 1..80 bytes, else "choreoedit.html".
    static std::string build_editor_route(std::string_view id);
};

}  // namespace quor::jov
