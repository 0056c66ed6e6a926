// The contents of one save slot (a whole game in progress) and its QUORSAVE1 document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace quor {

/// File stem of a slot: lower-case ASCII letters, digits, '-' and '_' (a space becomes one '_'), at most 40;
/// "quicksave" when nothing is left.
std::string sanitize_save_slot_name(std::string_view name);

/// One saved game; the four embedded documents are kept as opaque text.
struct SaveSlotPayload {
    std::string slot_name = "quicksave";
    std::string scene_name;
    std::uint8_t template_id = 0;
    std::int64_t saved_unix_sec = 0;  ///< 0 means not yet stamped
    double elapsed_sec = 0.0;
    std::uint32_t mission_score = 0;
    float health_hp = 100.0f;
    float health_shield = 100.0f;
    std::uint32_t combo_score = 0;
    std::uint32_t combo_best = 0;
    bool weather_director_enabled = false;
    float weather_cycle_sec = 0.0f;
    DVec3 camera_target;
    float camera_distance = 18.0f;
    float camera_yaw = 0.55f;
    float camera_pitch = 0.36f;
    std::string scene_json;
    std::string inventory_json;
    std::string quests_json;
    std::string achievements_json;

    /// The QUORSAVE1 document text (slot name cleaned); never fails.
    std::string to_json_pretty() const;
    /// A payload from QUORSAVE1; empty with the JSON library's message or
    /// "Invalid save slot format (expected QUORSAVE1)" in error.
    static std::optional<SaveSlotPayload> from_json(std::string_view text, std::string* error = nullptr);

    friend bool operator==(const SaveSlotPayload&, const SaveSlotPayload&) = default;
};

}  // namespace quor
