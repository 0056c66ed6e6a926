// The studio preferences document ("QUORPREFS1", kept in "studio_prefs.json") as plain values: the studio
// gathers them from its parts before writing and hands what was read back to them, so the document is
// read and written without a studio.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::editor {

/// The bus keys in document order (master, sound effects, ambience, engine, music) and the gain a missing
/// key gives.
inline constexpr std::array<std::string_view, 5> kStudioPrefsBusKeys = {"bus_master", "bus_sfx", "bus_ambience",
                                                                        "bus_engine", "bus_music"};
inline constexpr std::array<float, 5> kStudioPrefsBusFallbacks = {1.0f, 0.9f, 0.8f, 0.75f, 0.55f};
/// A bus gain is held to 0..kStudioPrefsMaxBusGain (the mixer's range).
inline constexpr float kStudioPrefsMaxBusGain = 1.5f;

/// What the document holds.
struct StudioPrefs {
    bool turkish = false;
    std::uint8_t workspace_mode = 0;  ///< 0..2
    std::uint8_t gizmo_space = 0;     ///< 0..1
    bool snap_enabled = false;
    bool show_debug_gizmos = false;
    bool show_tactical_overlay = false;
    std::string last_project_root;  ///< written when not empty
    std::array<float, 5> bus_gains = kStudioPrefsBusFallbacks;
    bool has_renderer = false;  ///< the renderer's keys are written and read only with it
    bool ssao_enabled = false;
    bool dof_enabled = false;
    bool god_rays_enabled = false;
    float bloom_strength = 0.0f;
    std::uint8_t color_grade = 0;  ///< 0..4

    friend bool operator==(const StudioPrefs&, const StudioPrefs&) = default;
};

/// The document: two-space indented, keys in byte order.
std::string studio_prefs_json(const StudioPrefs& prefs);

/// Applies a document's keys one by one onto `prefs`: false when the text is no JSON object, or at the first
/// value of a type that does not convert, keeping what was applied before. An integer out of its range is
/// skipped, a missing bus key gives its fallback gain, and a bus gain is held to the mixer's range.
bool apply_studio_prefs_json(std::string_view text, StudioPrefs& prefs);

}  // namespace quor::editor
