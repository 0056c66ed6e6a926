// The web game's Zavoni animation clips, read from its developer tools' TypeScript catalogues (six
// built-in clips stand in), with the animation bank summary and the clip preview routes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "jov/lab/animation_bank_snapshot.h"

namespace quor::jov {

enum class ZavoniCategory : std::uint8_t {
    Goalkeeper = 0,
    Celebration = 1,
    Locomotion = 2,
    Ball = 3,
    Sliding = 4,
    Tackle = 5,
    Other = 6,
};

ZavoniCategory zavoni_category_from_id(std::string_view id);
std::string_view zavoni_category_label(ZavoniCategory category, bool turkish);

struct ZavoniClipEntry {
    std::string id;
    std::string label;
    ZavoniCategory category = ZavoniCategory::Other;
    std::string family;
    std::string clip_path;
    std::uint32_t native_frame_count = 100;
    std::uint32_t native_fps = 100;
    std::uint32_t contact_frame = 0;
    bool has_contact_frame = false;
    bool looped = false;
    float speed_mps = 0.0f;
};

struct JovZavoniCatalog {
    std::vector<ZavoniClipEntry> items;
    bool loaded_from_disk = false;

    /// Appends the clip objects of a catalogue text (scanned from its first "["); returns how many.
    std::size_t parse_ts_catalog_text(std::string_view text);
    const ZavoniClipEntry* find(std::string_view id) const;
    void load_builtin_core();
    std::size_t load_from_quorjov_root(const std::filesystem::path& root);
    std::size_t count_in_category(ZavoniCategory category) const;
    std::size_t contact_marked_count() const;
    std::size_t looped_count() const;
    AnimationBankSnapshot to_animation_bank_snapshot() const;
    /// "character-studio.html?zavoni=<id>" or "cppanimedit.html?clip=<clip path>", percent-encoded.
    static std::string build_preview_route(const ZavoniClipEntry& clip, bool character_studio);
};

}  // namespace quor::jov
