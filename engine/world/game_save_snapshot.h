// The open world's quick save: the player's pose and car health, mission progress, wanted stars,
// time of day and weather, with its JSON file form.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace quor {

class Scene;
class MissionTracker;
class WantedSystem;

/// One quick save. The file form is a JSON object with sorted keys and "version": 1.
struct GameSaveSnapshot {
    std::uint32_t version = 1;
    DVec3 player_pos;
    Quat player_rot;
    float vehicle_health = 100.0f;
    std::uint32_t mission_score = 0;
    std::uint64_t mission_index = 0;
    std::uint8_t wanted_stars = 0;
    float time_of_day = 15.25f;  ///< hours
    std::uint8_t weather = 0;    ///< the scene's weather preset index

    /// The state of the active player entity, the tracker, the wanted level and the environment.
    static GameSaveSnapshot capture(const Scene& scene, const MissionTracker& tracker, const WantedSystem& wanted);
    /// Puts the saved state back: player pose and health, mission, a rebuilt wanted level with its
    /// cruisers, time of day and weather index.
    void apply_to(Scene& scene, MissionTracker& tracker, WantedSystem& wanted) const;

    /// Two-space JSON with sorted keys; never fails.
    std::string to_json() const;
    /// None for text that is not a save: not JSON, not an object, without "player_pos" or "player_rot",
    /// a short array or a value of the wrong type. Missing optional keys take their defaults.
    static std::optional<GameSaveSnapshot> from_json(std::string_view text);

    /// Writes to_json atomically; false with a one-line reason in `error`.
    bool save_atomic(const std::filesystem::path& path, std::string* error = nullptr) const;
    /// None when the file cannot be read, is larger than any save, or is not a save.
    static std::optional<GameSaveSnapshot> load_from(const std::filesystem::path& path);
    /// quicksave.json in the app data folder (`app_data_folder`: ~/.local/share/QuorGameStudio on Linux,
    /// ~/Library/Application Support/QuorGameStudio on macOS), with the current folder as home when HOME is
    /// unset. Creates nothing.
    static std::filesystem::path default_save_path();
    /// The file a quick load reads for `path`: `path`, or for a file of the app data folder that is missing,
    /// the same file in the folder earlier versions used on this platform when only that one exists.
    static std::filesystem::path save_to_read(const std::filesystem::path& path);
};

}  // namespace quor
